#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLListesWindowContract.h"
#include "MainDocument/RechercheNumero/KLRechercheNumero.h"

#include <QPointer>

class MyDocument;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The search-by-number window ("rechercheNum"): a tab for the user number
// and one for the Sosa number, each with its field, over Cancel and OK. OK
// goes to the person found and closes the window, or tells the user that
// nobody carries the number and stays open. Either way out goes through the
// document (closeRechercheParNumero), which opened the window.
class KLRechercheNumeroController : public KLWindowController
{
    Q_OBJECT
public:
    explicit KLRechercheNumeroController(MyDocument *document);
    ~KLRechercheNumeroController() override;

    MyDocument *mainDocument() const { return m_recherche.mainDocument(); }
    void setMainDocument(MyDocument *document) { m_recherche.setMainDocument(document); }

    QTabWidget *TVNumR() const { return m_tabs; }
    QWidget *TVINumRech() const { return m_tabNumero; }
    QWidget *TVINumSosa() const { return m_tabSosa; }
    QLineEdit *TFNumRech() const { return m_numero; }
    QLineEdit *TFNumSosa() const { return m_sosa; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

    // The buttons' actions.
    void valider();
    void annuler();
    // Ends the editing in the window and has the document close it.
    void fermeture();

    class Maker : public KLRechercheNumeroWindowMaker
    {
    public:
        std::unique_ptr<KLRechercheNumeroWindow> make(MyDocument &document) override;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowDidLoad();
    void tabDidChange(int index);

    KLRechercheNumero m_recherche;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_tabNumero = nullptr;
    QWidget *m_tabSosa = nullptr;
    QLineEdit *m_numero = nullptr;
    QLineEdit *m_sosa = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_closing = false;
};
