/*
 * Runs a modal dialog that edits a box's texts in tabs and answers once through a completion.
 * initialLoading builds the state and one tab controller per entry of it, then open shows the
 * window and stores the completion. Validation collects the texts of the tabs and passes them to
 * the state, while the cancelling paths give an empty result. Both end in finish, where m_finished
 * blocks a second answer. Load the tabs before centring and opening, since loading changes the
 * window's size.
 */
#include "Arbres/Fenetres/KLArbreCaseSaisieWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreOngletSaisieController.h"
#include "Arbres/KLArbreCaseSaisieEtat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "ui_SaisieCaseArbre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

KLArbreCaseSaisieWindowController::KLArbreCaseSaisieWindowController(QObject *parent)
    : KLWindowController(parent)
{
    auto *window = new KLWindow;
    window->setObjectName(QStringLiteral("SaisieCaseArbre"));
    window->setWindowFlag(Qt::Dialog);
    setWindow(window);
    auto *content = new QWidget(window);
    // The form is a local that only builds the widgets; the pointers needed later are copied to
    // members before it goes.
    Ui::SaisieCaseArbre form;
    form.setupUi(content);
    KLFormLocalizer::localizeForm(content);
    window->setCentralWidget(content);
    window->setWindowTitle(KLFormLocalizer::localized(content->windowTitle()));
    m_mainTabView = form.mainTabView;
    m_btnValider = form.btnValider;
    m_btnAnnuler = form.btnAnnuler;
    connect(
        m_btnValider, &QPushButton::clicked, this, &KLArbreCaseSaisieWindowController::validateModalWindow);
    connect(m_btnAnnuler, &QPushButton::clicked, this, &KLArbreCaseSaisieWindowController::cancelModalWindow);
    // A close from the title bar cancels.
    window->installEventFilter(this);
    awakeFromNib();
}

KLArbreCaseSaisieWindowController::~KLArbreCaseSaisieWindowController()
{
    if (!isClosed())
        close();
}

void KLArbreCaseSaisieWindowController::initialLoading(KLArbreCaseView *caseView)
{
    // The tabs hold the state of the box they were made for: one box per dialog.
    if (m_etat)
        return;
    // A box that no shared_ptr owns gives an empty weak pointer, so currentCase() then answers
    // null.
    m_currentCase = caseView ? caseView->weak_from_this() : std::weak_ptr<KLArbreCaseView>();
    // The state must exist before the loop, because loadOngletForFrame reads its entry from it.
    m_etat = std::make_unique<KLArbreCaseSaisieEtat>(caseView);
    for (qsizetype i = 0; i < m_etat->onglets().size(); ++i)
        loadOngletForFrame(i);
    window()->adjustSize();
}

void KLArbreCaseSaisieWindowController::loadOngletForFrame(qsizetype index)
{
    const KLArbreCaseSaisieEtat::Onglet &onglet = m_etat->onglets().at(index);
    QWidget *page = nullptr;
    // The prepared first tab is used only while it has no layout. The layout set on the page below
    // marks it as taken, so a later entry gets a tab of its own.
    if (onglet.frameIndi && m_mainTabView->count() > 0 && !m_mainTabView->widget(0)->layout()) {
        page = m_mainTabView->widget(0);
    } else {
        page = new QWidget;
        page->setObjectName(QStringLiteral("tabFrame%1").arg(index));
        m_mainTabView->addTab(page, onglet.titre);
    }
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(3, 2, 3, 2);
    auto *controller = new KLArbreOngletSaisieController(*m_etat, index, this, page);
    layout->addWidget(controller->view());
    // donneFocus looks up this list by tab index and validation sends its texts in this order, so
    // it must grow in step with the tabs.
    m_arrayOngletsParams.append(controller);
    // Return in a field validates, as the default button does.
    for (KLTextField *field : controller->arrayFields())
        connect(
            field, &QLineEdit::returnPressed, this, &KLArbreCaseSaisieWindowController::validateModalWindow);
}

void KLArbreCaseSaisieWindowController::centreWindow()
{
    KLWindow *w = window();
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // frameGeometry includes the title bar and borders, and move() places that same outer corner,
    // so the whole window is centred, not just its content.
    QRect frame = w->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    w->move(frame.topLeft());
}

void KLArbreCaseSaisieWindowController::open(QWidget *owner, Completion done)
{
    // Stored before the window opens, so an answer given from then on finds its completion.
    m_done = std::move(done);
    m_finished = false;
    window()->setWindowModality(Qt::ApplicationModal);
    // The dialog goes with the window it was opened over.
    auto *ownerWindow = owner ? qobject_cast<KLWindow *>(owner->window()) : nullptr;
    // The tie needs an owner window with a controller; without one, the dialog simply has no such
    // connection to drop later.
    if (ownerWindow && ownerWindow->winController()) {
        m_ownerClosed = connect(ownerWindow->winController(), &KLWindowController::closed, this,
            &KLArbreCaseSaisieWindowController::cancelModalWindow);
    }
    // Kept in a member because finish must close at the same level the dialog was opened at.
    m_secondLevel = KLFauxModal::fauxModalEnCours() && ownerWindow;
    if (m_secondLevel)
        openModalSecondLevelWithOwner(ownerWindow);
    else
        openModalFirstLevelWithOwner(owner);
    donneFocus();
}

void KLArbreCaseSaisieWindowController::donneFocus()
{
    // currentIndex is -1 when there are no tabs; the bounds check then leaves no controller and
    // the focus goes to the tab widget.
    const int courant = m_mainTabView->currentIndex();
    KLArbreOngletSaisieController *onglet
        = courant >= 0 && courant < m_arrayOngletsParams.size() ? m_arrayOngletsParams.at(courant) : nullptr;
    if (KLTextField *field = onglet ? onglet->champFocus() : nullptr)
        field->setFocus(Qt::OtherFocusReason);
    else
        // No field is put into editing: the tabs take the keyboard.
        m_mainTabView->setFocus(Qt::OtherFocusReason);
}

void KLArbreCaseSaisieWindowController::validateModalWindow()
{
    // Return in a field and the button both lead here, so a second call after the answer must do
    // nothing.
    if (m_finished)
        return;
    // The field being typed in hands its text over.
    window()->endEditingAndFocus();
    QList<QStringList> textes;
    for (const KLArbreOngletSaisieController *onglet : std::as_const(m_arrayOngletsParams))
        textes << onglet->textes();
    // Without a loaded state there is nothing to write, and the completion gets a default result.
    Resultat resultat = m_etat ? m_etat->valider(textes) : Resultat {};
    setCaseModified(resultat.caseModified);
    setArrayModifs(resultat.arrayModifs);
    finish(resultat);
}

void KLArbreCaseSaisieWindowController::cancelModalWindow()
{
    if (m_finished)
        return;
    finish(Resultat {});
}

void KLArbreCaseSaisieWindowController::finish(const Resultat &resultat)
{
    // Set before closing, so a cancel set off by the closing itself returns at once instead of
    // answering again.
    m_finished = true;
    QObject::disconnect(m_ownerClosed);
    if (m_secondLevel)
        closeModalSecondLevel();
    else
        closeModalFirstLevel();
    // The completion is moved to a local and the member emptied before the call, so it runs once,
    // after the dialog has closed, and may itself change m_done.
    Completion done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(resultat);
}

void KLArbreCaseSaisieWindowController::invalidate()
{
    // Also dropped here for a dialog that ends without passing through finish; disconnecting twice
    // does no harm.
    QObject::disconnect(m_ownerClosed);
    KLWindowController::invalidate();
}

bool KLArbreCaseSaisieWindowController::canProceedEvent(QEvent *event)
{
    // A completion list that is shown takes its keys, Escape included.
    if (!KLWindowController::canProceedEvent(event))
        return false;
    // The type test comes first because the cast to QKeyEvent is valid only for key events.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && !isClosed()) {
        cancelModalWindow();
        return false;
    }
    return true;
}

bool KLArbreCaseSaisieWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The window's own close is refused and turned into a cancel, so finish does the modal closing
    // and the completion is heard. Once the controller is closed, the event passes to the base
    // class.
    if (watched == window() && event->type() == QEvent::Close && !isClosed()) {
        event->ignore();
        cancelModalWindow();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}

void KLArbreCaseSaisieWindowController::Maker::openSaisieCase(
    KLArbreCaseIndividuView &caseView, Completion done)
{
    auto *dialog = new KLArbreCaseSaisieWindowController;
    // Gone once it has answered and the event that ended it is over.
    connect(dialog, &KLWindowController::closed, dialog, &QObject::deleteLater);
    // Loading fits the window to its tabs, so it must come before centring, which uses the final
    // size.
    dialog->initialLoading(&caseView);
    dialog->centreWindow();
    KLArbre *arbre = caseView.arbre();
    // The tree's main controller may not be a window controller; the cast then gives null and the
    // dialog opens without an owner.
    auto *treeWindow = arbre ? dynamic_cast<KLWindowController *>(arbre->mainController()) : nullptr;
    dialog->open(treeWindow ? treeWindow->window() : nullptr, std::move(done));
}
