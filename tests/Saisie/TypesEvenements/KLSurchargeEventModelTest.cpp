// The type-override panel's rules: the label it keeps, and what validating
// it does to one event or to every event of a type entry, with undo and the
// document's announcement.
#include "Saisie/TypesEvenements/KLSurchargeEventModel.h"
#include "Outils/Categories/KLStringCat.h"

#include "Database/Requetes/KLRequeteEvenements.h"
#include "Saisie/TypesEvenements/KLTypesEvenementsFamily.h"

#include <gtest/gtest.h>

namespace
{

// Fixture that records who announced each change of its own document, so a case can check the
// stored rows, the undo steps and the announcements of one edit together. The posts pile up over a
// whole case; a case that wants to judge one later edit clears them first.
class KLSurchargeEventModelTest : public KLTypesEvenementsFamily
{
protected:
    void SetUp() override
    {
        KLTypesEvenementsFamily::SetUp();
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                if (n.documentURL() == doc().fileURL())
                    posts << n.sender;
            });
    }
    void TearDown() override
    {
        // The handler captures this fixture and calls doc(), so it is removed before the base
        // class tears down.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLTypesEvenementsFamily::TearDown();
    }
    QList<const void *> posts;
    KLNotificationCenter::Token token = 0;
    // Only the address counts: it is passed to the model as the sender and looked for again in
    // posts.
    const int sender = 0;
};

TEST_F(KLSurchargeEventModelTest, LabelKeptForTheTypedText)
{
    const QString residence = KLEvenement::strTypeEvenement(7, false);
    struct Case {
        QString typed;
        QString expected;
    };
    // An empty result means that the event keeps no label of its own. The typed text is trimmed,
    // then compared with the type's name whatever the case, so "  Service militaire " gives
    // "Service militaire" while the name of type 7 in capitals gives nothing.
    const QList<Case> cases {
        { QStringLiteral("  Service militaire "), QStringLiteral("Service militaire") },
        { residence, QString() },
        { residence.toUpper(), QString() },
        { QStringLiteral(" ") + residence + QStringLiteral(" "), QString() },
        { QString(), QString() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLSurchargeEventModel::newLabel(7, c.typed), c.expected) << qPrintable(c.typed);
    // Without its accents the type's own name is still no label.
    const QString bapteme = KLEvenement::strTypeEvenement(8, false);
    EXPECT_EQ(KLSurchargeEventModel::newLabel(8, KLStringCat::upperCaseNoDiacritic(bapteme)), QString());

    // Both arguments count: type 4 disables the box only while it has no label, and type 7 leaves
    // it enabled even without one.
    EXPECT_FALSE(KLSurchargeEventModel::isCheckBoxEnabled(4, QString()));
    EXPECT_TRUE(KLSurchargeEventModel::isCheckBoxEnabled(4, QStringLiteral("ondoiement")));
    EXPECT_TRUE(KLSurchargeEventModel::isCheckBoxEnabled(7, QString()));
    // A label is shown with a capital, "census" as "Census"; without a label the type's own name
    // takes its place.
    EXPECT_EQ(KLSurchargeEventModel::displayName(7, QStringLiteral("census")), QStringLiteral("Census"));
    EXPECT_EQ(KLSurchargeEventModel::displayName(7, QString()), KLEvenement::strTypeEvenement(7, true));
    EXPECT_TRUE(KLSurchargeEventModel::title(7, QStringLiteral("census")).contains(QStringLiteral("Census")));
}

TEST_F(KLSurchargeEventModelTest, OneEventRetypedWithOneUndoStep)
{
    const qint64 p = person(QStringLiteral("Anne"));
    const qint64 e = event(p, 7, {}, true);
    // A second event of the same person and type, to show that applyToEvent changes only the event
    // whose id it gets.
    const qint64 other = event(p, 7, {}, true);
    klEndTurn();

    // Nothing changed: nothing saved, nothing announced.
    auto same = KLSurchargeEventModel::applyToEvent(&doc(), e, 7, QString(), true, p, &sender);
    // The result answers two questions: ok() whether the call succeeded, value() whether it
    // changed anything. An edit without effect is a success holding false.
    ASSERT_TRUE(same.ok());
    EXPECT_FALSE(same.value());
    EXPECT_TRUE(posts.isEmpty());

    auto changed
        = KLSurchargeEventModel::applyToEvent(&doc(), e, 9, QStringLiteral(" Service "), false, p, &sender);
    ASSERT_TRUE(changed.ok()) << qPrintable(changed.error().detail);
    EXPECT_TRUE(changed.value());
    EXPECT_EQ(typeAndLabel(e), QStringLiteral("9:Service"));
    EXPECT_FALSE(shownInMenus(e)) << "the flag goes to the events of the new type and label";
    EXPECT_TRUE(shownInMenus(other));
    // Comparing the whole list checks the number of announcements as well as their sender.
    EXPECT_EQ(posts, (QList<const void *> { &sender }));
    klEndTurn();

    ASSERT_TRUE(undo().canUndo());
    undo().undo();
    klEndTurn();
    // typeAndLabel() reads a NULL title as empty, so "7:" holds for an event without a label
    // however that is stored.
    EXPECT_EQ(typeAndLabel(e), QStringLiteral("7:"));
    EXPECT_EQ(typeAndLabel(other), QStringLiteral("7:"));

    // The event of a person cannot take a union's type.
    EXPECT_FALSE(KLSurchargeEventModel::applyToEvent(&doc(), e, 61, QString(), true, p, &sender).ok());
    EXPECT_EQ(typeAndLabel(e), QStringLiteral("7:"));
    // No event, or one gone: nothing.
    auto none = KLSurchargeEventModel::applyToEvent(&doc(), 0, 9, QString(), true, p, &sender);
    // An id of 0 is a success that changed nothing, unlike the refused type above, which is an
    // error.
    EXPECT_TRUE(none.ok() && !none.value());
}

TEST_F(KLSurchargeEventModelTest, RelabelChangesEveryPersonsEventsInOneUndoStep)
{
    const qint64 anne = person(QStringLiteral("Anne"));
    const qint64 paul = person(QStringLiteral("Paul"));
    // The events differ from the entry in one respect each: a2 in case, p1 and untouched in label,
    // otherType in type. Only a difference of case may still match.
    const qint64 a1 = event(anne, 7, QStringLiteral("Recensement"), true);
    const qint64 a2 = event(anne, 7, QStringLiteral("recensement"), true); // a case variant
    const qint64 p1 = event(paul, 7, QStringLiteral("Recensé"), true); // an accent variant
    const qint64 untouched = event(paul, 7, QStringLiteral("Militaire"), true);
    const qint64 otherType = event(paul, 9, QStringLiteral("Recensement"), true);
    klEndTurn();
    const qint64 counter = undo().compteur();

    const KLEventCoupleTypeSurcharge entry(7, QStringLiteral("Recensement"));
    auto relabelled
        = KLSurchargeEventModel::applyToEntry(&doc(), entry, 10, QStringLiteral("Census "), &sender);
    ASSERT_TRUE(relabelled.ok()) << qPrintable(relabelled.error().detail);
    EXPECT_TRUE(relabelled.value());
    // Two events change but one announcement is posted: it goes with the edit, not with each row.
    EXPECT_EQ(posts.size(), 1);
    for (const qint64 e : { a1, a2 })
        EXPECT_EQ(typeAndLabel(e), QStringLiteral("10:Census")) << e;
    EXPECT_EQ(typeAndLabel(p1), QStringLiteral("7:Recensé"))
        << "a label that folds differently (RECENSE) is another label";
    EXPECT_EQ(typeAndLabel(untouched), QStringLiteral("7:Militaire"));
    EXPECT_EQ(typeAndLabel(otherType), QStringLiteral("9:Recensement"));
    EXPECT_GT(undo().compteur(), counter);
    klEndTurn();

    // One undo gives every event its own former label back.
    posts.clear();
    undo().undo();
    klEndTurn();
    EXPECT_EQ(typeAndLabel(a1), QStringLiteral("7:Recensement"));
    // The small r returns, so the undo must restore each row's own text; writing the entry's
    // "Recensement" back to both would lose it.
    EXPECT_EQ(typeAndLabel(a2), QStringLiteral("7:recensement"));
    EXPECT_FALSE(posts.isEmpty()) << "the undo is announced";
    // One undo empties the stack: both rows were one step, and event() saves without undo unless
    // asked, so the preparation left none.
    EXPECT_FALSE(undo().canUndo());
    // And one redo relabels again.
    undo().redo();
    klEndTurn();
    EXPECT_EQ(typeAndLabel(a1), QStringLiteral("10:Census"));
    EXPECT_EQ(typeAndLabel(a2), QStringLiteral("10:Census"));

    // Accent variants are one label too.
    const qint64 p2 = event(paul, 7, QStringLiteral("RECENSE"), true);
    klEndTurn();
    // The type stays 7 and the new label differs from the entry's only in case, yet this is a real
    // edit: "RECENSE" and "recensé" fold alike, so p2 takes the spelling "Recensé" that p1 already
    // has.
    ASSERT_TRUE(KLSurchargeEventModel::applyToEntry(&doc(),
        KLEventCoupleTypeSurcharge(7, QStringLiteral("recensé")), 7, QStringLiteral("Recensé"), &sender)
                    .ok());
    EXPECT_EQ(typeAndLabel(p1), QStringLiteral("7:Recensé"));
    EXPECT_EQ(typeAndLabel(p2), QStringLiteral("7:Recensé"));

    // The same type and label: nothing.
    posts.clear();
    auto same = KLSurchargeEventModel::applyToEntry(&doc(),
        KLEventCoupleTypeSurcharge(7, QStringLiteral("Militaire")), 7, QStringLiteral("Militaire"), &sender);
    EXPECT_TRUE(same.ok() && !same.value());
    EXPECT_TRUE(posts.isEmpty());
}

TEST_F(KLSurchargeEventModelTest, RelabelToAMajorTypeResolvesTheOwnersMainEvents)
{
    const qint64 anne = person(QStringLiteral("Anne"));
    const qint64 e = event(anne, 7, QStringLiteral("Naissance présumée"), true);
    klEndTurn();
    ASSERT_TRUE(KLSurchargeEventModel::applyToEntry(
        &doc(), KLEventCoupleTypeSurcharge(7, QStringLiteral("Naissance présumée")), 4, QString(), &sender)
                    .ok());
    EXPECT_EQ(typeAndLabel(e), QStringLiteral("4:"));
    // applyToEntry gets no person, so it has to reach the owner from the event and make it the
    // main event in the owner's row. Changing the event's type alone would leave this column
    // behind.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = %1").arg(anne)),
        QString::number(e));
    klEndTurn();
    undo().undo();
    klEndTurn();
    EXPECT_EQ(typeAndLabel(e), QStringLiteral("7:Naissance présumée"));
    // The check asks only that the column no longer names this event, not which empty value it
    // returns to.
    EXPECT_NE(scalar(familyConnection(),
                  QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = %1").arg(anne)),
        QString::number(e));
}

} // namespace
