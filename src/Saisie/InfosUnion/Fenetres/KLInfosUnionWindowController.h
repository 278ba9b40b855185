#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLInfosUnionWindowContract.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Saisie/InfosUnion/KLInfosUnionModel.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class KLTextField;
class QComboBox;
class QLabel;
class QPushButton;

// The union-information window, over the layout "InfosUnion": opened by
// the document when a person is dropped on the spouse area, it asks for the
// union's type and its main event (kind, date, place) and saves nothing. OK
// or Return answer the document with MyDocument::retourInfosUnion(true) once
// every field has let its editing end (a date the program reads, a place the
// completion list settled); Cancel or Escape answer false. The document reads
// the values, closes the window and drops it.
class KLInfosUnionWindowController : public KLWindowController, public KLCompletionHost
{
    Q_OBJECT
public:
    KLInfosUnionWindowController(MyDocument *document, qint64 idConjoint, const QString &commentaire);
    ~KLInfosUnionWindowController() override;

    KLInfosUnionModel &model() { return m_model; }
    const KLInfosUnionModel &model() const { return m_model; }

    // The values the document reads.
    qint64 idConjoint() const { return m_model.idConjoint(); }
    QString dateUnion() const;
    qint64 idLieuUnion() const { return m_model.idLieuUnion(); }
    int indexTypeUnion() const;
    int indexTypeEvent() const;

    // The controls, for the tests and the screens.
    QLabel *textFieldCommentaire() const { return m_commentaire; }
    QLabel *imgViewBandeau() const { return m_bandeau; }
    QLabel *imgViewBandeauBas() const { return m_bandeauBas; }
    KLTextField *textFieldDate() const { return m_date; }
    KLTextField *textFieldLieu() const { return m_lieu; }
    QLabel *textFieldLieuComplet() const { return m_lieuComplet; }
    QLabel *labelDayOfWeek() const { return m_dayOfWeek; }
    QComboBox *popTypeUnion() const { return m_popTypeUnion; }
    QComboBox *popTypeEvent() const { return m_popTypeEvent; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnAnnuler() const { return m_annuler; }

    // The layout's actions. Each answers the document once.
    void validateModalWindow();
    void cancelModalWindow();
    // Who hears the answer: the document's retourInfosUnion unless set.
    void setAnswerReceiver(std::function<void(bool validated)> receiver) { m_receiver = std::move(receiver); }

    // Return and Enter validate, Escape cancels, once the completion list
    // has let the key through.
    bool canProceedEvent(QEvent *event) override;
    // The completion list settled the place field on a place (0: none).
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;

    // The window of the document's main window, its owner.
    QWidget *ownerWindow() const;

    // Makes the window for the document.
    class Maker : public KLInfosUnionWindowMaker
    {
    public:
        std::unique_ptr<KLInfosUnionWindow> make(
            MyDocument &document, qint64 conjointID, const QString &comment) override;
    };

protected:
    void invalidate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildInfosUnion();
    void controlTextDidChange(KLTextField *field);
    void controlTextDidEndEditing(KLTextField *field);
    bool placeMayEndEditing();
    void showLieu();
    void answer(bool validated);
    KLListeCompletionController *completion() const;

    QPointer<MyDocument> m_document;
    KLInfosUnionModel m_model;
    // Why each field last lost the focus: another window coming forward or a
    // pop-up that is not the window's own leaves its editing going on.
    QHash<QObject *, Qt::FocusReason> m_focusOutReason;
    bool m_answered = false;
    std::function<void(bool)> m_receiver;

    QLabel *m_commentaire = nullptr;
    QLabel *m_bandeau = nullptr;
    QLabel *m_bandeauBas = nullptr;
    KLTextField *m_date = nullptr;
    KLTextField *m_lieu = nullptr;
    QLabel *m_lieuComplet = nullptr;
    QLabel *m_dayOfWeek = nullptr;
    QComboBox *m_popTypeUnion = nullptr;
    QComboBox *m_popTypeEvent = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_annuler = nullptr;
};
