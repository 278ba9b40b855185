#include "MainDocument/Fenetres/MyDocumentOptionsSaisieController.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentOptionsSaisieRules.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/Fenetres/KLPrenomUsuelMenu.h"
#include "Outils/Controls/Fenetres/KLProfessionTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace
{

// Posted by a media strip's view (the sender) on a mouse press in it.
constexpr QLatin1String kMediaViewerMouseDown("KLMediaViewerControllerMouseDown");

// The distance from the inner button's right end to the menu's left edge.
constexpr int kPrenomUsuelMenuInset = 20;

} // namespace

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
    if (!m_document.optionsSaisieIndiHost())
        m_document.setOptionsSaisieIndiHost(this);
    m_document.loadOptionsSaisieIndi();
    attachOptionsButton();
    attachPrenomField();
    attachProfessionField();
    attachViews();
    observeMediaStrips();
}

MyDocumentOptionsSaisieController::~MyDocumentOptionsSaisieController()
{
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
    if (m_optionsButton->icon().isNull())
        m_optionsButton->setIcon(QIcon::fromTheme(QStringLiteral("preferences-system")));
    m_optionsButton->setPopupMode(QToolButton::InstantPopup);
    m_optionsButton->setToolTip(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE")));
    QMenu *menu = m_optionsButton->menu();
    if (!menu) {
        menu = new QMenu(m_optionsButton);
        m_optionsButton->setMenu(menu);
    }
    connect(menu, &QMenu::aboutToShow, this, &MyDocumentOptionsSaisieController::fillOptionsMenu);
    connect(menu, &QMenu::triggered, this, [this](QAction *action) {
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

// --- Usual first name -----------------------------------------------------------------------------

void MyDocumentOptionsSaisieController::attachPrenomField()
{
    m_prenomField = m_root->findChild<KLTextField *>(QStringLiteral("textFieldSaisiePrenom"));
    if (m_prenomField)
        m_prenomField->setButtonImage(QStringLiteral("go-down"), [this] { openMenuPrenomUsuel(); });
}

QPoint MyDocumentOptionsSaisieController::prenomUsuelMenuPosition(const QSize &buttonSize)
{
    return QPoint(buttonSize.width() - kPrenomUsuelMenuInset, buttonSize.height());
}

void MyDocumentOptionsSaisieController::openMenuPrenomUsuel()
{
    // The first names being typed are saved before the menu reads them.
    if (m_root) {
        if (QWidget *focus = m_root->window()->focusWidget())
            focus->clearFocus();
    }
    const QList<KLPrenomUsuelMenuItem> items = m_document.menuPrenomUsuel();
    if (items.isEmpty())
        return;
    delete m_prenomUsuelMenu;
    m_prenomUsuelMenu = new QMenu(m_prenomField ? static_cast<QWidget *>(m_prenomField) : m_root.data());
    KLPrenomUsuelMenu::fill(m_prenomUsuelMenu, items);
    connect(m_prenomUsuelMenu, &QMenu::triggered, this,
        [this](QAction *action) { m_document.didSelectPrenomUsuel(action->data().toLongLong()); });
    QWidget *anchor = m_prenomField && m_prenomField->innerButton()
        ? static_cast<QWidget *>(m_prenomField->innerButton())
        : m_prenomField.data();
    if (anchor)
        m_prenomUsuelMenu->popup(anchor->mapToGlobal(prenomUsuelMenuPosition(anchor->size())));
}

// --- Profession ------------------------------------------------------------------------------------

void MyDocumentOptionsSaisieController::attachProfessionField()
{
    m_professionField = m_root->findChild<KLTextField *>(QStringLiteral("textFieldSaisieProfession"));
    if (!m_professionField)
        return;
    m_professionField->setButtonImage(
        QStringLiteral("list-add"), [this] { addSelectedTextToDicoProfession(); });
    if (!qobject_cast<KLProfessionTextField *>(m_professionField))
        return;
    // Bursts of changes (a reload, each typed key) underline once.
    connect(m_professionField, &QLineEdit::textChanged, this, [this] {
        if (std::exchange(m_underlinesPending, true))
            return;
        QTimer::singleShot(0, this, [this] {
            m_underlinesPending = false;
            refreshProfessionUnderlines();
        });
    });
    refreshProfessionUnderlines();
}

void MyDocumentOptionsSaisieController::refreshProfessionUnderlines()
{
    auto *field = qobject_cast<KLProfessionTextField *>(m_professionField);
    if (!field || !m_document.connection())
        return;
    field->setUnderlinedRanges(
        MyDocumentOptionsSaisieRules::underlinedRanges(m_document.attStrWithStringProfession(field->text())));
}

void MyDocumentOptionsSaisieController::addSelectedTextToDicoProfession()
{
    KLTextField *field = m_professionField;
    if (!field)
        return;
    const KLRange selection { field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(),
        field->hasSelectedText() ? field->selectionLength() : 0 };
    const MyDocumentOptionsSaisieRules::TrimmedSelection trimmed
        = MyDocumentOptionsSaisieRules::trimmedWithSelection(field->text(), selection);
    if (trimmed.text != field->text()) {
        field->setText(trimmed.text);
        field->setSelection(int(trimmed.selection.location), int(trimmed.selection.length));
    }
    QPointer<KLTextField> guarded(field);
    m_document.addSelectedTextToDicoProfession(trimmed.text, trimmed.selection, [this, guarded](bool added) {
        if (!added || !guarded)
            return;
        guarded->deselect();
        guarded->setCursorPosition(int(guarded->text().size()));
        refreshProfessionUnderlines();
    });
}

// --- Clicks in the tab ----------------------------------------------------------------------------

void MyDocumentOptionsSaisieController::attachViews()
{
    auto *tabs = m_root->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
    QWidget *page = tabs ? tabs->widget(1) : nullptr;
    if (!page)
        return;
    for (KLView *view : page->findChildren<KLView *>()) {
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
    KLNotificationCenter::defaultCenter().addObserver(
        this, kMediaViewerMouseDown, nullptr, [this](const KLNotification &notification) {
            // Only the strips of this window; the sender is compared, never used.
            if (!m_root)
                return;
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
    return m_layoutHost && m_layoutHost->eventPanelHasRubriquesMasquees(shownRubriques);
}

QObject *MyDocumentOptionsSaisieController::sheetOwnerWindow()
{
    return m_root ? m_root->window() : nullptr;
}
