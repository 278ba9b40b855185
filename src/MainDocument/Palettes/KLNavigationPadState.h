#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

class KLIndiNavigation;
class KLIndividu;

// What the navigation pad shows for the centre person: for each of its five
// buttons (father, mother, spouses, children, siblings) whether its group
// is present (the button then shows its picture), whether a click can go
// there, and the menu of the persons of the group.
class KLNavigationPadState
{
public:
    enum Button { kPere, kMere, kConjoints, kEnfants, kFratrie };
    static constexpr int kButtonCount = 5;

    struct MenuEntry {
        qint64 codeID = 0;
        QString title;
        QImage icon;
        bool enabled = true;
    };
    struct ButtonState {
        bool hasImage = false;
        bool enabled = false;
        QList<MenuEntry> menu;
    };

    // The buttons of a navigation's centre person and relatives; without
    // the menus, every menu stays empty (the pad reads them when one opens).
    static KLNavigationPadState fromNavigation(const KLIndiNavigation &navigation, bool withMenus = true);

    const ButtonState &button(Button which) const { return m_buttons[size_t(which)]; }
    // Once a fake-modal window has gone, only the buttons whose group is
    // present come back.
    bool enabledAfterFauxModal(Button which) const { return button(which).hasImage; }

    // One entry per person, in order: "  " then the name with short dates,
    // the Sosa icon; the centre person's own entry is disabled.
    static QList<MenuEntry> menuEntries(const QList<KLIndividu> &persons, qint64 centreID);

    // The key of the tool tip at a point of the pad, from the buttons'
    // frames (in the order of Button). With the siblings button shown the
    // buttons overlap: its frame (less one point all round) names the
    // siblings, and elsewhere the first frame holding the point, tested as
    // father, spouses, mother, children, names its group. With the siblings
    // button hidden a button names its group only while it shows its
    // picture. Empty outside every button.
    static QString toolTipKeyAt(const QPoint &point, const std::array<QRect, kButtonCount> &frames,
        bool siblingsShown, const std::array<bool, kButtonCount> &hasImage);
    // The key of the group of each button.
    static QString toolTipKey(Button which);

private:
    std::array<ButtonState, kButtonCount> m_buttons;
};
