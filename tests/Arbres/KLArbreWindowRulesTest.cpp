// What the tree window decides without drawing: the kinds, the generation
// count behind the waiting overlay, titles, the steps of Save and of the
// close question, and the picker lists.

#include "Arbres/KLArbreWindowRules.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLResult.h"

#include <gtest/gtest.h>

namespace
{

// Gives the expected wording through the same lookup by key, so the checks do not depend on the
// language of the strings.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// One row per tree kind. The three flags are independent: 3 has a descendance count yet makes no
// tree, and 2 makes a tree with neither count.
struct KindCase {
    int type;
    bool makesTree;
    bool ascendance;
    bool descendance;
};

TEST(KLArbreWindowRulesTest, KindsThatMakeATreeAndHaveGenerationCounts)
{
    const KindCase cases[] = {
        { 0, true, true, false },
        { 2, true, false, false },
        { 3, false, false, true },
        { 6, true, true, true },
        { 8, true, false, false },
        { 12, true, false, false },
        { 15, true, false, false },
        { 17, true, false, false },
        { 18, true, false, false },
        { 19, false, false, false },
        { 1, false, false, false },
    };
    for (const KindCase &c : cases) {
        EXPECT_EQ(KLArbreWindowRules::makesTree(c.type), c.makesTree) << c.type;
        EXPECT_EQ(KLArbreWindowRules::hasNombreAscendance(c.type), c.ascendance) << c.type;
        EXPECT_EQ(KLArbreWindowRules::hasNombreDescendance(c.type), c.descendance) << c.type;
    }
}

// The two extents are the input, n is the count expected from them for that kind, and overlay
// tells whether that count calls for the waiting overlay.
struct GenerationCase {
    int type;
    qint64 ascendance;
    qint64 descendance;
    qint64 n;
    bool overlay;
};

TEST(KLArbreWindowRulesTest, GenerationCountByKindDecidesTheWaitingOverlay)
{
    // The overlay starts at 4 generations. Kind 6 adds both extents, so 2 + 2 gives 4 and shows
    // it, while 2 + 1 gives 3 and does not. Kind 17 ignores the ascendance of 9 and counts only 3.
    // Kinds 19 and 11 count nothing, so even 10 and 10 stay at 0.
    const GenerationCase cases[] = {
        { 0, 3, 9, 3, false }, // ascendancy only
        { 0, 4, 0, 4, true },
        { 15, 5, 0, 5, true },
        { 8, 4, 0, 4, true },
        { 17, 9, 3, 3, false }, // descendancy only
        { 12, 0, 4, 4, true },
        { 6, 2, 2, 4, true }, // both
        { 6, 2, 1, 3, false },
        { 18, 1, 3, 4, true },
        { 19, 10, 10, 0, false }, // none
        { 11, 10, 10, 0, false },
    };
    for (const GenerationCase &c : cases) {
        // Both values are qint64, so swapping them would still compile; the row for kind 17 would
        // then give 9 instead of 3.
        const KLArbreEtendue etendue { c.ascendance, c.descendance };
        EXPECT_EQ(KLArbreWindowRules::nombreGenerations(c.type, etendue), c.n) << c.type;
        EXPECT_EQ(KLArbreWindowRules::needsWaitingOverlay(c.type, etendue), c.overlay) << c.type;
    }
}

TEST(KLArbreWindowRulesTest, TitlesAndLabels)
{
    EXPECT_EQ(KLArbreWindowRules::titreArbre(0, QStringLiteral("DUPONT Jean")),
        text("KLLOC_ARBRE_WIN_TITLE_ASC_ILLIMITE").arg(QStringLiteral("DUPONT Jean")));
    // A kind without title shows the name alone.
    EXPECT_EQ(
        KLArbreWindowRules::titreArbre(19, QStringLiteral("DUPONT Jean")), QStringLiteral("DUPONT Jean"));
    EXPECT_EQ(KLArbreWindowRules::windowTitle(QStringLiteral("Famille.kmw"), QStringLiteral("T")),
        QStringLiteral("Famille.kmw - T"));
    // The folder and the last extension are dropped, but an earlier dot belongs to the name, so
    // ".v2" stays.
    EXPECT_EQ(KLArbreWindowRules::archiveName(QStringLiteral("/a/b/Mon arbre.v2.kax")),
        QStringLiteral("Mon arbre.v2"));

    // The first figure is the progress and the second the total. Once they meet the label turns to
    // placement; before that it is the creation wording, a space and the progress, here 100,
    // without the total.
    EXPECT_EQ(KLArbreWindowRules::hudLabel(300, 300), text("KLLOC_ARBRE_HUD_PLACEMENT"));
    EXPECT_EQ(KLArbreWindowRules::hudLabel(100, 300), text("KLLOC_ARBRE_HUD_CREATION_CASES") + " 100");
    EXPECT_FALSE(text("KLLOC_ARBRE_HUD_RECHERCHE").startsWith("xxx"));
}

TEST(KLArbreWindowRulesTest, SaveSteps)
{
    using Step = KLArbreWindowRules::SaveStep;
    // With an empty path the answer is SaveAs whether the count is 0 or 3. With a path, the third
    // argument, true for a first save, gives Write even at a count of 0; without it the change
    // count decides.
    const QString path = QStringLiteral("/tmp/a.kax");
    // A tree of the family file without path asks for one first.
    EXPECT_EQ(KLArbreWindowRules::saveStep(false, QString(), false, 0), Step::SaveAs);
    EXPECT_EQ(KLArbreWindowRules::saveStep(false, QString(), false, 3), Step::SaveAs);
    // A first save writes even unchanged.
    EXPECT_EQ(KLArbreWindowRules::saveStep(false, path, true, 0), Step::Write);
    // Unchanged trees that have a path write nothing, changed ones write.
    EXPECT_EQ(KLArbreWindowRules::saveStep(true, path, false, 0), Step::Nothing);
    EXPECT_EQ(KLArbreWindowRules::saveStep(false, path, false, 0), Step::Nothing);
    EXPECT_EQ(KLArbreWindowRules::saveStep(true, path, false, 2), Step::Write);
    // A count of -1 is as much a change as 2; a test for more than zero would skip this save.
    EXPECT_EQ(KLArbreWindowRules::saveStep(true, path, false, -1), Step::Write);

    // The tree's title comes first, then the file name, and a localised default when both are
    // empty, so the proposal is not blank.
    EXPECT_EQ(KLArbreWindowRules::proposedSaveName(QStringLiteral("Titre"), QStringLiteral("Fichier")),
        QStringLiteral("Titre"));
    EXPECT_EQ(KLArbreWindowRules::proposedSaveName(QString(), QStringLiteral("Fichier")),
        QStringLiteral("Fichier"));
    EXPECT_EQ(KLArbreWindowRules::proposedSaveName(QString(), QString()),
        text("KLLOC_ARBRE_SAVE_AS_NOM_ASCENDANCE"));

    EXPECT_EQ(KLArbreWindowRules::withTreeExtension(QStringLiteral("/x/a")), QStringLiteral("/x/a.kax"));
    // The extension is recognised whatever its case and kept as typed. A different one is not
    // replaced: a.txt becomes a.txt.kax.
    EXPECT_EQ(KLArbreWindowRules::withTreeExtension(QStringLiteral("/x/a.KAX")), QStringLiteral("/x/a.KAX"));
    EXPECT_EQ(
        KLArbreWindowRules::withTreeExtension(QStringLiteral("/x/a.txt")), QStringLiteral("/x/a.txt.kax"));
}

TEST(KLArbreWindowRulesTest, CloseQuestionAndAlerts)
{
    const KLAlertRequest question = KLArbreWindowRules::saveQuestion(QStringLiteral("Mon arbre"));
    EXPECT_EQ(question.messageText, text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS"));
    EXPECT_EQ(question.informativeText, text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_INFO").arg("Mon arbre"));
    EXPECT_TRUE(question.informativeText.contains("Mon arbre"));
    EXPECT_EQ(question.defaultButton, text("KLLOC_OUI_CAP"));
    EXPECT_EQ(question.alternateButton, text("KLLOC_NON_CAP"));
    EXPECT_EQ(question.otherButton, text("KLLOC_ANNULER"));
    using Choice = KLArbreWindowRules::CloseChoice;
    // These choices have to agree with the captions checked above: the default button reads yes
    // and saves, the alternate one reads no and discards, the other one cancels and leaves the
    // window open. Changing one side alone would make a button do what another says.
    EXPECT_EQ(KLArbreWindowRules::closeChoice(KLAlertButton::Default), Choice::Save);
    EXPECT_EQ(KLArbreWindowRules::closeChoice(KLAlertButton::Alternate), Choice::Discard);
    EXPECT_EQ(KLArbreWindowRules::closeChoice(KLAlertButton::Other), Choice::StayOpen);

    const KLAlertRequest shown = KLArbreWindowRules::alreadyOpenAlert();
    EXPECT_EQ(shown.messageText, text("KLLOC_KINLOOM_REMPLACE_BASE_MESS"));
    EXPECT_EQ(shown.informativeText, text("KLLOC_KINLOOM_REMPLACE_BASE_ERREUR"));

    // Both errors in this test carry the same code, so messageKey alone makes the difference. This
    // key becomes the alert's message itself, whereas the one in damaged goes to the informative
    // text, under a message that names the file.
    KLError newer;
    newer.code = KLErrorCode::FileOpenFailed;
    newer.messageKey = QStringLiteral("KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS");
    EXPECT_EQ(KLArbreWindowRules::openFailedAlert(QStringLiteral("/r/arbre.kax"), newer).messageText,
        text("KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS"));
    KLError damaged;
    damaged.code = KLErrorCode::FileOpenFailed;
    damaged.messageKey = QStringLiteral("KLLOC_ARBRE_FICHIER_ILLISIBLE");
    // The opening failure names the file and says why.
    const KLAlertRequest unopened
        = KLArbreWindowRules::openFailedAlert(QStringLiteral("/r/arbre.kax"), damaged);
    // Only the last part of the path goes into the message; the folder /r/ is left out.
    EXPECT_EQ(
        unopened.messageText, text("KLLOC_ARBRE_ALERT_ECHEC_OUVERTURE").arg(QStringLiteral("arbre.kax")));
    EXPECT_TRUE(unopened.messageText.contains(QStringLiteral("arbre.kax")));
    EXPECT_EQ(unopened.informativeText, text("KLLOC_ARBRE_FICHIER_ILLISIBLE"));
    EXPECT_TRUE(KLArbreWindowRules::saveFailedAlert(QStringLiteral("/r/arbre.kax"), damaged)
                    .messageText.contains(QStringLiteral("arbre.kax")));

    // A tree the family file could not give: why, by the error's key, else
    // in the database's words without the statement.
    const KLAlertRequest unread = KLArbreWindowRules::loadFailedAlert(
        klError(KLErrorCode::SearchFailed, {}, QStringLiteral("no such table: Individus — SELECT 1")));
    EXPECT_EQ(unread.style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(unread.messageText, text("KLLOC_ARBRE_ALERT_ECHEC_CHARGEMENT"));
    // This error has no key, so its detail is shown, cut before the dash that introduces the
    // statement: " — SELECT 1" is gone.
    EXPECT_EQ(unread.informativeText, QStringLiteral("no such table: Individus"));
    // When there is a key its localised text wins, and the detail "x" does not appear.
    EXPECT_EQ(KLArbreWindowRules::loadFailedAlert(
                  klError(KLErrorCode::SearchFailed, QStringLiteral("KLLOC_REQUESTER_SANS_CONNEXION"), "x"))
                  .informativeText,
        text("KLLOC_REQUESTER_SANS_CONNEXION"));
}

TEST(KLArbreWindowRulesTest, PickerListCells)
{
    // Built-in keys, the separator, the user's names.
    KLArbreModelList contenus;
    contenus.hasUserSection = true;
    // The separator takes a row of its own, held by the null name, so separatorIndex must point at
    // it and rowCount includes it. The name before it is looked up as a key; the one after it is
    // shown as written.
    contenus.names = { QStringLiteral("KLLOC_OUI_CAP"), QString(), QStringLiteral("Mon modèle") };
    contenus.separatorIndex = 1;
    EXPECT_EQ(contenus.rowCount(), 3);
    EXPECT_EQ(contenus.cellText(0, "nom"), text("KLLOC_OUI_CAP"));
    EXPECT_EQ(contenus.cellText(1, "nom"), QStringLiteral("\t--  User  --"));
    EXPECT_EQ(contenus.cellText(2, "nom"), QStringLiteral("Mon modèle"));
    // A column other than "nom" gives an empty text, and so does row 3, the first one past the
    // end, so neither needs a check by the caller.
    EXPECT_EQ(contenus.cellText(0, "autre"), QString());
    EXPECT_EQ(contenus.cellText(3, "nom"), QString());

    // Without separator every name is a built-in one.
    KLArbreModelList sansUtilisateur = contenus;
    sansUtilisateur.names = { QStringLiteral("KLLOC_OUI_CAP"), QStringLiteral("KLLOC_NON_CAP") };
    // The copy still has hasUserSection set and a separatorIndex of 1. Without this reset, row 1
    // would be taken for the separator and not localised.
    sansUtilisateur.separatorIndex = KLArbreModelList::kNoSeparator;
    EXPECT_EQ(sansUtilisateur.cellText(1, "nom"), text("KLLOC_NON_CAP"));

    // Image and frame lists show every entry localised.
    KLArbreModelList images;
    // Neither hasUserSection nor separatorIndex is set here, so the defaults have to be enough for
    // a list without user names.
    images.names = { QStringLiteral("KLLOC_ANNULER") };
    EXPECT_EQ(images.cellText(0, "nom"), text("KLLOC_ANNULER"));

    EXPECT_EQ(KLArbreWindowRules::listeTraits().rowCount(), 0);
}

TEST(KLArbreWindowRulesTest, ContentListOfTheShippedModels)
{
    const KLArbreModelList list = KLArbreWindowRules::listeContenus(0);
    // An assertion that ends the test, because with an empty list the loop below would pass
    // without checking a single row.
    ASSERT_GT(list.rowCount(), 0);
    // The test user has no models of their own: no separator, every row localised.
    EXPECT_EQ(list.separatorIndex, KLArbreModelList::kNoSeparator);
    for (int row = 0; row < list.rowCount(); ++row) {
        // A null name is what holds a separator's place in names, so finding none confirms that no
        // such row slipped in while separatorIndex says there is none.
        EXPECT_FALSE(list.names.at(row).isNull());
        EXPECT_EQ(list.cellText(row, "nom"), KLStringCat::localizedStringForKey(list.names.at(row)));
    }
    EXPECT_GT(KLArbreWindowRules::listeCadresCase().rowCount(), 0);
}

} // namespace
