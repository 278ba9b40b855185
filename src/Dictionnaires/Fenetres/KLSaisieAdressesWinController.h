#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Dictionnaires/KLAdresseEntry.h"
#include "MainDocument/KLSaisieAdresseWindowContract.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class KLDictionaryUsesModel;
class KLTableView;
class MyDocument;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The edit window of one address (layout "SaisieAdresse"): its names, first
// postal address, telephones, fax, e-mails, web page and two flags, and the
// persons linked to it. It has no note and no media. Validation writes the
// address unless another address holds exactly the same fields (an alert
// names it and the window stays open); a changed address is announced and
// marks the document changed. OK closes the window once the address is
// written, Cancel closes it without writing; the document hears of both.
// Field edits are undone by the window's own undo manager.
class KLSaisieAdressesWinController : public KLWindowController
{
    Q_OBJECT
public:
    // Made on the address of the identifier (loaded when not 0).
    KLSaisieAdressesWinController(MyDocument &document, qint64 codeIDAdresse, QObject *parent = nullptr);
    ~KLSaisieAdressesWinController() override;

    const KLAdresse &adresse() const { return m_entry.adresse(); }
    // Shows another address in the fields.
    void setAdresse(const KLAdresse &adresse);
    // The persons linked to the address, in the table's order.
    const QList<qint64> &arrayIndividus() const { return m_arrayIndividus; }
    void setArrayIndividus(const QList<qint64> &individus);
    int numberOfRowsInTableView() const { return int(m_arrayIndividus.size()); }

    // The OK and Cancel buttons.
    void validateModalWindow();
    void cancelModalWindow();

    // The field of an address text, null for the texts the window does not edit.
    QLineEdit *textField(KLAdresse::Texte texte) const { return m_fields.value(texte); }
    QCheckBox *checkBoxAdresse2Activee() const { return m_checkBoxAdresse2Activee; }
    QCheckBox *checkBoxPrive() const { return m_checkBoxPrive; }
    KLTableView *tableViewListeIndividus() const { return m_tableViewListeIndividus; }
    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btnCancel() const { return m_btnCancel; }

    // Over the document's main window.
    void openModalFirstLevel();

    class Maker : public KLSaisieAdresseWindowMaker
    {
    public:
        std::unique_ptr<KLSaisieAdresseWindow> make(MyDocument &document, qint64 codeIDAdresse) override;
    };

protected:
    void invalidate() override;
    void undoerDidUndo(QWidget *control) override;
    void undoerDidRedo(QWidget *control) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initialiseIndividu();
    // The fields into the address.
    void updateBinding();
    void showAdresse();
    void textDidEndEditing(QLineEdit *field);
    // The window goes and the document, which holds it, forgets it.
    void end();

    QPointer<MyDocument> m_document;
    KLAdresseEntry m_entry;
    QList<qint64> m_arrayIndividus;
    QHash<KLAdresse::Texte, QLineEdit *> m_fields;
    // Each field's text as last ended (the undo of an edit goes back to it).
    QHash<QLineEdit *, QString> m_strBeginEditing;
    QCheckBox *m_checkBoxAdresse2Activee = nullptr;
    QCheckBox *m_checkBoxPrive = nullptr;
    KLTableView *m_tableViewListeIndividus = nullptr;
    KLDictionaryUsesModel *m_arrCtrlIndividus = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
