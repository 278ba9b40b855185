#pragma once

#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLNavigationPadState.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <array>

class KLGestionPalettes;
class QToolButton;

// The navigation palette of a document's main window: a pad of five picture
// buttons around the centre person (father top left, mother top right,
// spouses bottom left, children bottom right, siblings in the middle over
// their inner corners). A click makes the father, the mother, the selected
// spouse, the selected child or the next sibling the centre person; a
// secondary click on the spouses, children or siblings button offers every
// person of that group. The pad follows the document's navigation through
// its signals, whatever moved the centre person.
class KLPaletteNavigationController : public KLExpandablePaletteController
{
    Q_OBJECT
public:
    static KLExpandablePaletteController *make(KLGestionPalettes *manager);

    KLPaletteNavigationController(MyDocument *document, KLGestionPalettes *manager);
    ~KLPaletteNavigationController() override;

    KLIndiNavigation *navigation() const { return m_navigation; }
    QWidget *vueBoutons() const { return m_pad; }
    QToolButton *button(KLNavigationPadState::Button which) const { return m_buttons[size_t(which)]; }
    // The menu of the group's persons (spouses, children, siblings); null
    // for a button without one. The menus are built when first asked for
    // after a move, since a move seldom opens one.
    QMenu *menuOfButton(KLNavigationPadState::Button which);

    // The text of the pad's tool tip at a point of the pad.
    QString toolTipAt(const QPoint &padPoint) const;
    // The menu of a secondary click at a point of the pad: the siblings',
    // spouses' or children's menu under the point, an empty menu elsewhere.
    // The menu belongs to the palette.
    QMenu *contextualMenuAt(const QPoint &padPoint);

    void invalidate() override;
    void activationPourFauxModal(bool active) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void buildMenus();
    QMenu *menuWithEntries(const QList<KLNavigationPadState::MenuEntry> &entries);
    void didSelectMenuItem(qint64 codeID);

    QPointer<MyDocument> m_document;
    QPointer<KLIndiNavigation> m_navigation;
    QWidget *m_pad = nullptr;
    std::array<QToolButton *, KLNavigationPadState::kButtonCount> m_buttons {};
    std::array<QPointer<QMenu>, KLNavigationPadState::kButtonCount> m_menus {};
    QPointer<QMenu> m_emptyMenu;
    KLNavigationPadState m_state;
    // The menus show the navigation of the last refresh.
    bool m_menusBuilt = false;
    bool m_fauxModal = false;
};
