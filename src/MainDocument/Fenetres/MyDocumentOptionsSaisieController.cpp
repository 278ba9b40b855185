/*
 * Joins the widgets of the person-entry tab to the document: what the user does in them becomes a
 * call on MyDocument. The constructor does all the wiring, looking widgets up by object name under
 * the root, so they must exist by then to be attached. In the other direction the document calls
 * this object as its options host, and the layout requests are passed on to m_layoutHost, which
 * may be null. The entry helpers are likewise handed to m_entryFields. The object is a child of
 * the root, and its destructor withdraws it from the document.
 */
#include "MainDocument/Fenetres/MyDocumentOptionsSaisieController.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/Fenetres/MyDocumentEntryFields.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace
{

// Posted by a media strip's view (the sender) on a mouse press in it.
constexpr QLatin1String kMediaViewerMouseDown("KLMediaViewerControllerMouseDown");

} // namespace

// The result is owned by root through Qt's parent link, so the caller keeps the pointer only for
// use and does not delete it.
MyDocumentOptionsSaisieController *MyDocumentOptionsSaisieController::install(
    QWidget *root, MyDocument &document)
{
    return new MyDocumentOptionsSaisieController(root, document);
}

MyDocumentOptionsSaisieController::MyDocumentOptionsSaisieController(QWidget *root, MyDocument &document)
    : QObject(root)
    , m_root(root)
    , m_document(document)
{
    // A host that is already registered keeps its place. This controller then still serves its own
    // widgets, but the document's host calls go to the other one.
    if (!m_document.optionsSaisieIndiHost())
        m_document.setOptionsSaisieIndiHost(this);
    m_document.loadOptionsSaisieIndi();
    attachOptionsButton();
    // Created even when one or both fields are missing, in which case null is passed on. The
    // forwarding methods below rely on this and use m_entryFields without a check.
    m_entryFields = new MyDocumentEntryFields(m_document,
        m_root->findChild<KLTextField *>(QStringLiteral("textFieldSaisiePrenom")),
        m_root->findChild<KLTextField *>(QStringLiteral("textFieldSaisieProfession")), this);
    attachViews();
    observeMediaStrips();
}

MyDocumentOptionsSaisieController::~MyDocumentOptionsSaisieController()
{
    // Only its own registration is withdrawn. If another host holds the place, clearing it here
    // would cut that one off from the document.
    if (m_document.optionsSaisieIndiHost() == this)
        m_document.setOptionsSaisieIndiHost(nullptr);
}

// --- Options pop-up ----------------------------------------------------------------------------

void MyDocumentOptionsSaisieController::attachOptionsButton()
{
    m_optionsButton = m_root->findChild<QToolButton *>(QStringLiteral("popBtnOptionsIndi"));
    if (!m_optionsButton)
        return;
    m_optionsButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // An icon set in the form wins; the theme's icon only fills an empty button, which would show
    // nothing in icon-only style.
    if (m_optionsButton->icon().isNull())
        m_optionsButton->setIcon(QIcon::fromTheme(QStringLiteral("preferences-system")));
    m_optionsButton->setPopupMode(QToolButton::InstantPopup);
    m_optionsButton->setToolTip(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE")));
    QMenu *menu = m_optionsButton->menu();
    if (!menu) {
        // QToolButton::setMenu does not take ownership, so the button is made the menu's parent
        // and deletes it.
        menu = new QMenu(m_optionsButton);
        m_optionsButton->setMenu(menu);
    }
    // Both connections are made on the menu and not on its actions, because fillOptionsMenu clears
    // and recreates the actions at each opening.
    connect(menu, &QMenu::aboutToShow, this, &MyDocumentOptionsSaisieController::fillOptionsMenu);
    connect(menu, &QMenu::triggered, this, [this](QAction *action) {
        // The chosen mode travels in the action's data as an integer, so whatever fills the menu
        // must set it: an action without data would read as mode 0.
        if (!action->isSeparator())
            m_document.changeModeAffichageSaisieIndi(action->data().toLongLong());
    });
}

void MyDocumentOptionsSaisieController::fillOptionsMenu()
{
    QMenu *menu = m_optionsButton ? m_optionsButton->menu() : nullptr;
    if (!menu)
        return;
    // The modes are read again each time: another document may have chosen.
    menu->clear();
    KLDescribedMenu::fillMenu(menu, m_document.menuOptions());
}

// --- First names and profession ------------------------------------------------------------------

QMenu *MyDocumentOptionsSaisieController::prenomUsuelMenu() const
{
    return m_entryFields->prenomUsuelMenu();
}

QPoint MyDocumentOptionsSaisieController::prenomUsuelMenuPosition(const QSize &buttonSize)
{
    return MyDocumentEntryFields::prenomUsuelMenuPosition(buttonSize);
}

void MyDocumentOptionsSaisieController::openMenuPrenomUsuel()
{
    m_entryFields->openMenuPrenomUsuel();
}

void MyDocumentOptionsSaisieController::addSelectedTextToDicoProfession()
{
    m_entryFields->addSelectedTextToDicoProfession();
}

void MyDocumentOptionsSaisieController::refreshProfessionUnderlines()
{
    m_entryFields->refreshProfessionUnderlines();
}

// --- Clicks in the tab ----------------------------------------------------------------------------

void MyDocumentOptionsSaisieController::attachViews()
{
    auto *tabs = m_root->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
    // QTabWidget::widget gives null for an index out of range, so a tab view with fewer than two
    // pages ends here like a missing one.
    QWidget *page = tabs ? tabs->widget(1) : nullptr;
    if (!page)
        return;
    for (KLView *view : page->findChildren<KLView *>()) {
        // A view that already has a delegate keeps it, and its clicks do not come here. The search
        // runs once, so a view added to the page later has to be given its delegate by whoever
        // adds it.
        if (!view->aDelegate())
            view->setADelegate(this);
    }
}

void MyDocumentOptionsSaisieController::didMouseDownInView(KLView *)
{
    m_document.didMouseDownInView();
}

void MyDocumentOptionsSaisieController::observeMediaStrips()
{
    // No sender is given at registration, since a strip may be created after this point; the
    // callback sorts out which window the post belongs to.
    KLNotificationCenter::defaultCenter().addObserver(
        this, kMediaViewerMouseDown, nullptr, [this](const KLNotification &notification) {
            // Only the strips of this window; the sender is compared, never used.
            if (!m_root)
                return;
            // The children are listed afresh at each post, so strips added or removed since the
            // start are taken into account. Comparing addresses is enough and needs nothing from
            // the sender's type.
            for (const QWidget *widget : m_root->findChildren<QWidget *>()) {
                if (widget == notification.sender) {
                    m_document.mouseDownInMediaViewer();
                    return;
                }
            }
        });
}

// --- Options host -----------------------------------------------------------------------------------

void MyDocumentOptionsSaisieController::changeButeesDynamiquesSplitIndi(bool install)
{
    if (m_layoutHost)
        m_layoutHost->changeButeesDynamiquesSplitIndi(install);
}

void MyDocumentOptionsSaisieController::resizeSplitSaisieIndi()
{
    if (m_layoutHost)
        m_layoutHost->resizeSplitSaisieIndi();
}

void MyDocumentOptionsSaisieController::positionneSaisieIndiDebutWithAnimation(bool animate)
{
    if (m_layoutHost)
        m_layoutHost->positionneSaisieIndiDebutWithAnimation(animate);
}

void MyDocumentOptionsSaisieController::positionneEventPanelWithAnimation(bool animate)
{
    if (m_layoutHost)
        m_layoutHost->positionneEventPanelWithAnimation(animate);
}

bool MyDocumentOptionsSaisieController::eventPanelHasRubriquesMasquees(const QVariantMap &shownRubriques)
{
    // Without a layout host the answer is false: no rubric is reported as hidden.
    return m_layoutHost && m_layoutHost->eventPanelHasRubriquesMasquees(shownRubriques);
}

QObject *MyDocumentOptionsSaisieController::sheetOwnerWindow()
{
    // The top-level window is asked for at each call, so it stays right if the root is moved to
    // another window; null once the root has gone.
    return m_root ? m_root->window() : nullptr;
}
