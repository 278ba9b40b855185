#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Arbres/Arbre/KLArbreCaseSaisieMaker.h"

#include <QList>
#include <QPointer>

#include <memory>

class KLArbreCaseSaisieEtat;
class KLArbreCaseView;
class KLArbreOngletSaisieController;
class QPushButton;
class QTabWidget;

// The box text dialog (layout "SaisieCaseArbre"): one tab per text frame
// of a person box, in the order of the box's frames (the person's in the
// tab the layout prepares, then one per union), where the user types over
// the texts of the box's fields or puts back those built from the family
// file. It is fake-modal over the tree window, opened with open() and a
// completion: validation writes the typed texts into the box's fields and
// answers the copies of the fields it changed, taken before; cancelling
// (the button, Escape, the close button, or the tree window closing)
// changes nothing. The tree rebuilds the box and registers the undo.
class KLArbreCaseSaisieWindowController : public KLWindowController
{
    Q_OBJECT
public:
    using Resultat = KLArbreCaseSaisieMaker::Resultat;
    using Completion = KLArbreCaseSaisieMaker::Completion;

    explicit KLArbreCaseSaisieWindowController(QObject *parent = nullptr);
    ~KLArbreCaseSaisieWindowController() override;

    // Makes the tabs of a box, once; any box but a person's gets none.
    void initialLoading(KLArbreCaseView *caseView);
    // Centred on the screen, the dialog opens as the application's modal
    // window over the owner's window (a dialog over a modal window opens
    // above it); done hears once how it closed.
    void open(QWidget *owner, Completion done);
    void centreWindow();

    // The buttons' actions.
    void validateModalWindow();
    void cancelModalWindow();
    // Escape cancels.
    bool canProceedEvent(QEvent *event) override;

    bool caseModified() const { return m_caseModified; }
    void setCaseModified(bool modified) { m_caseModified = modified; }
    const KLArbreCaseSaisieMaker::Modifications &arrayModifs() const { return m_arrayModifs; }
    void setArrayModifs(const KLArbreCaseSaisieMaker::Modifications &modifs) { m_arrayModifs = modifs; }

    QTabWidget *mainTabView() const { return m_mainTabView; }
    QPushButton *btnValider() const { return m_btnValider; }
    QPushButton *btnAnnuler() const { return m_btnAnnuler; }
    const QList<KLArbreOngletSaisieController *> &arrayOngletsParams() const { return m_arrayOngletsParams; }
    // The box being edited (held weakly: none once it is gone).
    KLArbreCaseView *currentCase() const { return m_currentCase.lock().get(); }
    const KLArbreCaseSaisieEtat *etat() const { return m_etat.get(); }

    // Opens one dialog per box for the tree; each dialog deletes itself
    // once it has answered.
    class Maker : public KLArbreCaseSaisieMaker
    {
    public:
        void openSaisieCase(KLArbreCaseIndividuView &caseView, Completion done) override;
    };

protected:
    void invalidate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadOngletForFrame(qsizetype index);
    void donneFocus();
    void finish(const Resultat &resultat);

    QTabWidget *m_mainTabView = nullptr;
    QPushButton *m_btnValider = nullptr;
    QPushButton *m_btnAnnuler = nullptr;
    std::weak_ptr<KLArbreCaseView> m_currentCase;
    std::unique_ptr<KLArbreCaseSaisieEtat> m_etat;
    QList<KLArbreOngletSaisieController *> m_arrayOngletsParams;
    bool m_caseModified = false;
    KLArbreCaseSaisieMaker::Modifications m_arrayModifs;
    Completion m_done;
    bool m_secondLevel = false;
    bool m_finished = false;
    QMetaObject::Connection m_ownerClosed;
};
