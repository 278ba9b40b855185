/*
 * Turns a navigation into flags and menus for the five buttons, and a point of the pad into a tool
 * tip key. fromNavigation() sets the flags first and builds the menus through menuEntries() only
 * on request. toolTipKeyAt() needs no state object: it works from the frames and picture flags its
 * caller passes.
 */
#include "MainDocument/Palettes/KLNavigationPadState.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"

KLNavigationPadState KLNavigationPadState::fromNavigation(const KLIndiNavigation &navigation, bool withMenus)
{
    KLNavigationPadState state;
    const qint64 centreID = navigation.indiCentralID();

    ButtonState &pere = state.m_buttons[kPere];
    pere.hasImage = pere.enabled = navigation.lePere().has_value();
    ButtonState &mere = state.m_buttons[kMere];
    mere.hasImage = mere.enabled = navigation.laMere().has_value();

    ButtonState &conjoints = state.m_buttons[kConjoints];
    conjoints.hasImage = !navigation.unions().isEmpty();
    // A click also needs a selected union: with two unions and an index of -1, the button shows
    // its picture but stays disabled.
    conjoints.enabled = conjoints.hasImage && navigation.indexOfSelectedUnion() >= 0;
    ButtonState &enfants = state.m_buttons[kEnfants];
    enfants.hasImage = enfants.enabled = !navigation.enfants().isEmpty();
    ButtonState &fratrie = state.m_buttons[kFratrie];
    // A list of one person is not a group: sizes 0 and 1 leave the button bare, 2 enables it.
    fratrie.hasImage = fratrie.enabled = navigation.fratrie().size() >= 2;
    if (!withMenus)
        return state;

    QList<KLIndividu> spouses;
    for (const KLCoupleUnionConjoint &couple : navigation.unions())
        spouses << couple.conjoint();
    conjoints.menu = menuEntries(spouses, centreID);
    enfants.menu = menuEntries(navigation.enfants(), centreID);
    // A list of one would otherwise give a menu to a button without a picture.
    if (fratrie.hasImage)
        fratrie.menu = menuEntries(navigation.fratrie(), centreID);
    return state;
}

QList<KLNavigationPadState::MenuEntry> KLNavigationPadState::menuEntries(
    const QList<KLIndividu> &persons, qint64 centreID)
{
    QList<MenuEntry> entries;
    for (const KLIndividu &person : persons) {
        MenuEntry entry;
        entry.codeID = person.codeID();
        entry.title = QStringLiteral("  ") + person.strNomPrenomsDatesCourtes(true);
        entry.icon = person.iconSosa();
        entry.enabled = person.codeID() != centreID;
        entries << entry;
    }
    return entries;
}

QString KLNavigationPadState::toolTipKey(Button which)
{
    switch (which) {
    case kPere:
        return QStringLiteral("KLLOC_PERE_CAP");
    case kMere:
        return QStringLiteral("KLLOC_MERE_CAP");
    case kConjoints:
        return QStringLiteral("KLLOC_CONJOINTS_PL_CAP");
    case kEnfants:
        return QStringLiteral("KLLOC_ENFANT_PL_CAP");
    case kFratrie:
        return QStringLiteral("KLLOC_FRATRIE_CAP");
    }
    return {};
}

QString KLNavigationPadState::toolTipKeyAt(const QPoint &point, const std::array<QRect, kButtonCount> &frames,
    bool siblingsShown, const std::array<bool, kButtonCount> &hasImage)
{
    if (siblingsShown) {
        // For a frame at 0 that is 20 wide, x from 1 to 18 answers here; a point on the border
        // falls through to the frames below.
        if (frames[kFratrie].adjusted(1, 1, -1, -1).contains(point))
            return toolTipKey(kFratrie);
        // Where frames overlap, this order decides, and it differs from the one used without the
        // siblings button. The picture flags are not consulted here.
        for (const Button which : { kPere, kConjoints, kMere, kEnfants }) {
            if (frames[size_t(which)].contains(point))
                return toolTipKey(which);
        }
        return {};
    }
    for (const Button which : { kPere, kMere, kConjoints, kEnfants }) {
        // The first frame hit ends the search, even when its button has no picture and the answer
        // is empty.
        if (frames[size_t(which)].contains(point))
            return hasImage[size_t(which)] ? toolTipKey(which) : QString();
    }
    return {};
}
