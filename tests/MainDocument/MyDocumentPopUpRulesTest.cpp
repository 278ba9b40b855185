// The states of the items of the toolbar's pull-downs of additions and
// removals around the centre person.
#include "MainDocument/MyDocumentPopUpRules.h"

#include <gtest/gtest.h>

namespace
{

// Feeds a state of the centre person and the selection to the rules and compares the enabled
// flags, one per item in menu order. An existing parent closes its item for adding and opens the
// one for removing.
TEST(MyDocumentPopUpRulesTest, ThePullDownItemsFollowTheCentrePersonAndTheSelection)
{
    struct Case {
        const char *name;
        MyDocumentValidationState state;
        QList<bool> add;
        QList<bool> remove;
    };
    MyDocumentValidationState none;
    MyDocumentValidationState withFather;
    withFather.centreID = 3;
    withFather.codePere = 1;
    MyDocumentValidationState withMotherAndSelection;
    withMotherAndSelection.centreID = 3;
    withMotherAndSelection.codeMere = 2;
    // Index 0 is a real selection, the first union; the removal flags stay off in the father's
    // row, where the selection is left at its default.
    withMotherAndSelection.selectedUnion = 0;
    withMotherAndSelection.selectedChild = 1;
    const QList<Case> cases = {
        { "no centre person", none, { false, false, false, false }, { false, false, false, false, false } },
        { "a father", withFather, { false, true, true, true }, { true, true, false, false, false } },
        { "a mother, a union and a child", withMotherAndSelection, { true, false, true, true },
            { true, false, true, true, true } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MyDocumentPopUpRules::itemStates(QStringLiteral("popAjouterIndi"), c.state), c.add);
        EXPECT_EQ(MyDocumentPopUpRules::itemStates(QStringLiteral("popSuprimerIndi"), c.state), c.remove);
    }
    // An empty list means that these rules have no say over the menu, which differs from a list of
    // disabled items.
    for (const char *other : { "popDictionnaires", "popRechercher", "popUpPalettesGauche" })
        EXPECT_TRUE(MyDocumentPopUpRules::itemStates(QLatin1String(other), withFather).isEmpty()) << other;
}

} // namespace
