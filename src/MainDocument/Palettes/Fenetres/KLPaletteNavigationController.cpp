/*
 * Drives a pad of five buttons from the state of a document's KLIndiNavigation. Four signals of
 * the navigation lead to refresh, which recomputes m_state, redraws the buttons and drops the old
 * menus; buildMenus makes new ones when a menu is next asked for. Clicks and menu choices go the
 * other way, into the navigation. Tool tips and secondary clicks arrive through one event filter,
 * which turns their positions into pad coordinates. After invalidate the pad and navigation
 * pointers are null, and the methods that use them return early.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteNavigationController.h"

#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/Fenetres/KLViewCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

namespace
{

using Pad = KLNavigationPadState;

// The pictures of the buttons, read once.
const QIcon &buttonIcon(Pad::Button which)
{
    // Filled on the first call rather than at program start, since pixmaps need a running
    // application object. The names must stand in the order of the Pad::Button values that index
    // the result; kFrames and kButtonNames follow the same order.
    static const std::array<QIcon, Pad::kButtonCount> icons = [] {
        std::array<QIcon, Pad::kButtonCount> loaded;
        const char *names[] = { "Papa.png", "Maman.png", "Copine.png", "Enfants.png", "Freres.png" };
        for (int i = 0; i < Pad::kButtonCount; ++i)
            loaded[size_t(i)] = QIcon(QStringLiteral(":/data/Images/") + QLatin1String(names[i]));
        return loaded;
    }();
    return icons[size_t(which)];
}

// The layout "PaletteNavigation": the pad and its five buttons.
constexpr QSize kPadSize(198, 116);
// The siblings frame covers x 71 to 126 and y 34 to 81, the father's x 22 to 77 and y 6 to 53, so
// they share a corner of 7 by 20 pixels. The other three corners overlap by the same amount, which
// is why stacking and hit order matter below.
constexpr QRect kFrames[Pad::kButtonCount] = {
    QRect(22, 6, 56, 48), // father, top left
    QRect(120, 6, 56, 48), // mother, top right
    QRect(22, 62, 56, 48), // spouses, bottom left
    QRect(120, 62, 56, 48), // children, bottom right
    QRect(71, 34, 56, 48), // siblings, in the middle
};
const char *const kButtonNames[Pad::kButtonCount]
    = { "btnPere", "btnMere", "btnConjoints", "btnEnfants", "btnFratrie" };

} // namespace

// Gives null when the manager is of another class or has no owner or document, because the
// constructor reads the document's navigation without a test.
KLExpandablePaletteController *KLPaletteNavigationController::make(KLGestionPalettes *manager)
{
    auto *mainDoc = qobject_cast<KLGestionPalMainDoc *>(manager);
    MyDocument *document = mainDoc && mainDoc->owner() ? mainDoc->owner()->document() : nullptr;
    if (!document)
        return nullptr;
    return new KLPaletteNavigationController(document, manager);
}

KLPaletteNavigationController::KLPaletteNavigationController(MyDocument *document, KLGestionPalettes *manager)
    : KLExpandablePaletteController(QStringLiteral("KLLOC_PALETTE_NAVIGATION"), manager)
    , m_document(document)
    , m_navigation(document->navigation())
{
    titre()->setText(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTE_NAVIGATION")));

    m_pad = new QWidget;
    m_pad->setObjectName(QStringLiteral("PaletteNavigation"));
    m_pad->resize(kPadSize);
    m_pad->setMinimumSize(kPadSize);
    m_pad->setAutoFillBackground(true);
    for (int i = 0; i < Pad::kButtonCount; ++i) {
        auto *button = new QToolButton(m_pad);
        button->setObjectName(QLatin1String(kButtonNames[i]));
        button->setGeometry(kFrames[i]);
        button->setIconSize(QSize(36, 36));
        button->setAutoRaise(true);
        // Disabled until a refresh finds a navigation to describe; without one, refresh returns
        // early and the buttons stay this way.
        button->setEnabled(false);
        // Events over a button are sent to the button first, so each one is filtered as well as
        // the pad.
        button->installEventFilter(this);
        m_buttons[size_t(i)] = button;
    }
    // The siblings button lies over the inner corners of the four others.
    m_buttons[Pad::kFratrie]->raise();
    m_pad->installEventFilter(this);

    // The navigation is tested at the time of the click, not of the connection, as the QPointer
    // turns null once the navigation is destroyed.
    const auto forward = [this](Pad::Button which, void (KLIndiNavigation::*go)()) {
        connect(m_buttons[size_t(which)], &QToolButton::clicked, this, [this, go] {
            if (m_navigation)
                (m_navigation.data()->*go)();
        });
    };
    forward(Pad::kPere, &KLIndiNavigation::navigateToPere);
    forward(Pad::kMere, &KLIndiNavigation::navigateToMere);
    forward(Pad::kConjoints, &KLIndiNavigation::navigateToSelectedConjoint);
    forward(Pad::kEnfants, &KLIndiNavigation::navigateToSelectedChild);
    forward(Pad::kFratrie, &KLIndiNavigation::navigateToNextSibling);

    setContenuBox(m_pad);
    loadBoxContent(m_pad);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(false);
        view->setMinHeight(130);
    }

    if (m_navigation) {
        // The list works because the four signals have one common type; a signal with other
        // parameters needs its own connect.
        for (auto signal : { &KLIndiNavigation::noyauLoaded, &KLIndiNavigation::unionSelectionChanged,
                 &KLIndiNavigation::selectedUnionChanged, &KLIndiNavigation::childSelectionChanged })
            connect(m_navigation, signal, this, &KLPaletteNavigationController::refresh);
    }
    refresh();
}

KLPaletteNavigationController::~KLPaletteNavigationController() = default;

void KLPaletteNavigationController::invalidate()
{
    // Cut off before the base class tears down, so that no signal of the navigation reaches
    // refresh in the middle of it.
    if (m_navigation)
        disconnect(m_navigation, nullptr, this, nullptr);
    KLExpandablePaletteController::invalidate();
    m_navigation = nullptr;
    m_document = nullptr;
    m_pad = nullptr;
    m_buttons = {};
}

void KLPaletteNavigationController::refresh()
{
    if (!m_navigation || !m_pad)
        return;
    // The state asked for with false serves the buttons; buildMenus asks again with true for the
    // menu entries.
    m_state = Pad::fromNavigation(*m_navigation, false);
    for (int i = 0; i < Pad::kButtonCount; ++i) {
        const auto which = Pad::Button(i);
        const Pad::ButtonState &state = m_state.button(which);
        QToolButton *button = m_buttons[size_t(i)];
        button->setIcon(state.hasImage ? buttonIcon(which) : QIcon());
        // While a fake-modal window is up the pad stays disabled.
        button->setEnabled(state.enabled && !m_fauxModal);
        // Deleted later, not at once: choosing an entry can move the centre person and so lead
        // back here while that menu is still handling its action.
        if (m_menus[size_t(i)])
            m_menus[size_t(i)]->deleteLater();
        m_menus[size_t(i)] = nullptr;
    }
    m_menusBuilt = false;
}

void KLPaletteNavigationController::buildMenus()
{
    if (m_menusBuilt || !m_navigation || !m_pad)
        return;
    // Set before the work and independent of its result, since a null siblings menu is a valid
    // outcome that must not cause a rebuild at each request.
    m_menusBuilt = true;
    const Pad full = Pad::fromNavigation(*m_navigation, true);
    for (const Pad::Button which : { Pad::kConjoints, Pad::kEnfants, Pad::kFratrie }) {
        // Spouses and children get a menu even if it has no entries, siblings only when their
        // button shows a picture. The father and mother slots stay null.
        if (which != Pad::kFratrie || m_state.button(which).hasImage)
            m_menus[size_t(which)] = menuWithEntries(full.button(which).menu);
    }
}

QMenu *KLPaletteNavigationController::menuOfButton(Pad::Button which)
{
    buildMenus();
    return m_menus[size_t(which)];
}

QMenu *KLPaletteNavigationController::menuWithEntries(const QList<Pad::MenuEntry> &entries)
{
    // The pad is the parent, so menus that no refresh has dropped go with it.
    auto *menu = new QMenu(m_pad);
    for (const Pad::MenuEntry &entry : entries) {
        QAction *action = menu->addAction(QIcon(QPixmap::fromImage(entry.icon)), entry.title);
        action->setEnabled(entry.enabled);
        action->setData(entry.codeID);
        // Copied because the entries belong to a local state of buildMenus and are gone when the
        // action fires.
        const qint64 codeID = entry.codeID;
        connect(action, &QAction::triggered, this, [this, codeID] { didSelectMenuItem(codeID); });
    }
    return menu;
}

void KLPaletteNavigationController::didSelectMenuItem(qint64 codeID)
{
    if (m_navigation)
        m_navigation->loadPCWithCodeID(codeID, false);
}

void KLPaletteNavigationController::activationPourFauxModal(bool active)
{
    KLExpandablePaletteController::activationPourFauxModal(active);
    if (!m_pad)
        return;
    // Remembered so that a refresh during the fake-modal window updates the pictures but leaves
    // the buttons disabled.
    m_fauxModal = !active;
    if (!active) {
        QList<QPointer<QWidget>> controls;
        KLViewCat::enableControlsRecursivly(m_pad, false, controls);
        return;
    }
    // Restored from m_state and not from the list filled above, as the centre person may have
    // changed while the pad was disabled.
    for (int i = 0; i < Pad::kButtonCount; ++i)
        m_buttons[size_t(i)]->setEnabled(m_state.enabledAfterFauxModal(Pad::Button(i)));
}

QString KLPaletteNavigationController::toolTipAt(const QPoint &padPoint) const
{
    if (!m_pad)
        return {};
    std::array<QRect, Pad::kButtonCount> frames;
    std::array<bool, Pad::kButtonCount> images {};
    for (int i = 0; i < Pad::kButtonCount; ++i) {
        frames[size_t(i)] = m_buttons[size_t(i)]->geometry();
        images[size_t(i)] = m_state.button(Pad::Button(i)).hasImage;
    }
    // isHidden is true only for a button hidden explicitly, so the answer does not depend on the
    // pad being on screen.
    const QString key = Pad::toolTipKeyAt(padPoint, frames, !m_buttons[Pad::kFratrie]->isHidden(), images);
    return key.isEmpty() ? QString() : KLStringCat::localizedStringForKey(key);
}

QMenu *KLPaletteNavigationController::contextualMenuAt(const QPoint &padPoint)
{
    if (!m_pad)
        return nullptr;
    buildMenus();
    const auto under
        = [&](Pad::Button which) { return m_buttons[size_t(which)]->geometry().contains(padPoint); };
    // Siblings come first as their button lies on top. The point (74, 70) is inside both the
    // siblings and the spouses frames: it gives the siblings menu if there is one, otherwise the
    // test falls through to the spouses.
    if (!m_buttons[Pad::kFratrie]->isHidden() && under(Pad::kFratrie) && m_menus[Pad::kFratrie])
        return m_menus[Pad::kFratrie];
    if (m_state.button(Pad::kConjoints).hasImage && under(Pad::kConjoints))
        return m_menus[Pad::kConjoints];
    if (m_state.button(Pad::kEnfants).hasImage && under(Pad::kEnfants))
        return m_menus[Pad::kEnfants];
    if (!m_emptyMenu)
        m_emptyMenu = new QMenu(m_pad);
    return m_emptyMenu;
}

bool KLPaletteNavigationController::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!m_pad || !widget || (widget != m_pad && widget->parentWidget() != m_pad))
        return KLExpandablePaletteController::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The position is relative to the widget that got the event. A point (5, 5) on the
        // siblings button, placed at (71, 34), becomes (76, 39) on the pad.
        const QString text = toolTipAt(widget->mapTo(m_pad, help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, widget);
        // Handled even without a text, otherwise the event would travel on from a button to the
        // pad.
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        auto *click = static_cast<QContextMenuEvent *>(event);
        if (QMenu *menu = contextualMenuAt(widget->mapTo(m_pad, click->pos())))
            menu->popup(click->globalPos());
        return true;
    }
    return KLExpandablePaletteController::eventFilter(watched, event);
}
