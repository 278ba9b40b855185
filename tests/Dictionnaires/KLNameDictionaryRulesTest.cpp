// What the surname and first-name dictionaries decide without a window, on
// the fixture's family file: the search form of a typed text and the
// searches it makes, the variant commands an entry allows, the checks of a
// renamed name and the replacement of one entry by another.
#include "Dictionnaires/KLNameDictionaryRules.h"

#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Dictionnaires/KLDicoNamesBrowsers.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLNameDictionaries.h"
#include "support/KLNameDictionaryFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLNameDictionaryRules;
using Ids = QList<qint64>;
using A = Availability;

// Adds to the shared fixture one helper that queries as a window would: it folds the typed text
// first, then runs the dictionary request on the result. Tests of replacements and checks use the
// same family document through doc().
class KLNameDictionaryRulesTest : public KLNameDictionaryFixture
{
protected:
    MyDocument &doc() { return familyDocument(); }

    // The list of a dictionary window for a typed text, as the windows ask it.
    Ids search(KLDictionnaire d, const QString &typed, bool beginsWith, bool variantes = true,
        bool onlyNonUsed = false)
    {
        KLDictionarySearch s;
        // Folding depends on the dictionary. The surname text "o'n" reaches the request as "O N",
        // while a first-name text keeps its punctuation. Without this step the lower case, accents
        // and apostrophes of the cases below would be sent as typed.
        s.texte = foldSearchText(d, typed);
        // 1 asks for texts with a word starting with the search, 0 for texts containing it
        // anywhere.
        s.typeRecherche = beginsWith ? 1 : 0;
        s.showVariantes = variantes;
        s.onlyNonUsed = onlyNonUsed;
        // The order is fixed because the tests compare whole lists, so the same identifiers in
        // another order would fail.
        s.orderBy = KLDictionarySearch::OrderBy::Texte;
        return KLRequeteDictionnaires(&doc()).arrayCodeIDWithParams(d, s);
    }
};

// Both dictionaries lose case and accents, so "Lefèvre" becomes "LEFEVRE". They differ on
// apostrophes and hyphens: each becomes one space in a surname ("d'Arc" gives "D ARC") and stays
// in a first name ("D'ARC").
TEST(KLNameDictionaryRulesFold, SurnamesTurnPunctuationIntoSpacesFirstNamesKeepIt)
{
    struct Case {
        KLDictionnaire d;
        const char *typed;
        const char *folded;
    } cases[] = {
        { KLDictionnaire::Noms, "d'Arc", "D ARC" },
        { KLDictionnaire::Noms, "martin-dupont", "MARTIN DUPONT" },
        { KLDictionnaire::Noms, "Lefèvre", "LEFEVRE" },
        { KLDictionnaire::Prenoms, "jean-pierre", "JEAN-PIERRE" },
        { KLDictionnaire::Prenoms, "J.-P. é", "J.-P. E" },
        { KLDictionnaire::Prenoms, "d'Arc", "D'ARC" },
    };
    // The literals hold accented letters as UTF-8 bytes, hence fromUtf8 on both sides of the
    // comparison.
    for (const Case &c : cases)
        EXPECT_EQ(foldSearchText(c.d, QString::fromUtf8(c.typed)), QString::fromUtf8(c.folded)) << c.typed;
}

// A replacement as a name dictionary makes it: through its browser, in one
// transaction with the old entry's leaving of its group.
KLResult<void> replaceIn(KLDictionnaire dictionnaire, qint64 oldID, qint64 newID, MyDocument &document)
{
    // The two dictionaries have separate browsers, so the choice is made here and the tests name
    // only the dictionary. A refusal or a failure comes back in the result, to be read with ok().
    if (dictionnaire == KLDictionnaire::Noms)
        return KLDicoNomsBrowser(&document).replaceEntry(oldID, newID);
    return KLDicoPrenomsBrowser(&document).replaceEntry(oldID, newID);
}

// For "verne" as a word start, LaVerne and DeLaVerne match because VERNE begins one of their
// words. Laverne is a single word, so it appears only in a "contains" search, or when variants are
// shown, as the principal of that group. In the same way "o'n" finds the two names folded to "O
// NEIL", while "ONE" finds Oneil alone.
TEST_F(KLNameDictionaryRulesTest, SearchesByTextModeKindVariantsAndUse)
{
    const auto N = KLDictionnaire::Noms;
    const auto P = KLDictionnaire::Prenoms;
    struct Case {
        const char *name;
        KLDictionnaire d;
        const char *typed;
        bool beginsWith;
        bool variantes;
        bool onlyNonUsed;
        // Identifiers in the order the request must return them, not just as a set.
        Ids expected;
    } cases[] = {
        { "a word start inside DE LA VERNE", N, "verne", true, false, false, { LaVerne, DeLaVerne } },
        { "the word start brings its group", N, "verne", true, true, false, { LaVerne, DeLaVerne, Laverne } },
        { "contains", N, "VERNE", false, false, false, { LaVerne, DeLaVerne, Laverne } },
        { "an apostrophe is a space", N, "o'n", true, false, false, { OEspaceNeil, OApostropheNeil } },
        { "without a separator", N, "ONE", true, false, false, { Oneil } },
        { "a hyphen is a space for surnames", N, "martin-d", true, false, false, { MartinDupont } },
        { "accents folded", N, "eluard", true, false, false, { Eluard } },
        { "a variant brings its principal", N, "dupond", true, true, false, { Dupond, Dupont } },
        { "nobody bears them", N, "", true, true, true, { DuBois, Durand, Leroy, Tabouret } },
        { "first name start, hyphen kept", P, "jean-", true, false, false, { JeanPierre } },
        { "second part only in contains", P, "pierre", true, false, false, { Pierre } },
        { "second part, contains", P, "PIERRE", false, false, false, { JeanPierre, Pierre } },
        { "a hyphen matches only a hyphen", P, "marie anne", false, false, false, {} },
        // Élise and Elise fold alike: the identifier orders them.
        { "accent folded", P, "eli", true, false, false, { EliseAccent, Elise } },
        { "a first-name group", P, "jehan", true, true, false, { Jean, Jehan } },
        { "first names nobody bears", P, "", true, true, true, { Elise, Pierre } },
    };
    // The row's name is printed on failure, and EXPECT lets the remaining rows run after one
    // fails.
    for (const Case &c : cases) {
        const Ids found = search(c.d, QString::fromUtf8(c.typed), c.beginsWith, c.variantes, c.onlyNonUsed);
        EXPECT_EQ(found, c.expected) << c.name;
    }
    // The total counts the surnames of the fixture's file. A surname added there changes this
    // number, and also the 17 replacement targets expected further down.
    EXPECT_EQ(search(N, QString(), false).size(), 20) << "an empty text lists every surname";
}

// The role comes from comparing an entry's identifier with the one it is attached to: 7 with 0
// stands alone, 7 with 7 is the principal of its group, 8 with 7 is a variant of 7, and 0 with 0
// is no entry. The last two commands of a row act on a selected variant, so they need both a group
// and a selection.
TEST(KLNameDictionaryRulesVariants, CommandsFollowTheEntrysRole)
{
    struct Case {
        qint64 codeID;
        qint64 rattachement;
        // Whether a line of the variants list is selected. It changes the commands of a principal
        // or a variant, but not those of an entry standing alone.
        bool varianteSelected;
        Role role;
        VariantCommands commands;
    } cases[] = {
        // No entry: adding needs one; replacing says why it cannot.
        { 0, 0, false, Role::Aucun, { A::Disabled, A::Refused, A::Disabled, A::Disabled } },
        { 7, 0, false, Role::Seul, { A::Enabled, A::Enabled, A::Disabled, A::Disabled } },
        // An entry alone has no variants list, whatever the selection says.
        { 7, 0, true, Role::Seul, { A::Enabled, A::Enabled, A::Disabled, A::Disabled } },
        { 7, 7, false, Role::Principal, { A::Enabled, A::Refused, A::Disabled, A::Disabled } },
        { 7, 7, true, Role::Principal, { A::Enabled, A::Refused, A::Enabled, A::Enabled } },
        { 8, 7, false, Role::Variante, { A::Enabled, A::Enabled, A::Disabled, A::Disabled } },
        { 8, 7, true, Role::Variante, { A::Enabled, A::Enabled, A::Enabled, A::Enabled } },
    };
    for (const Case &c : cases) {
        // The computed role, not the expected one, is passed on to variantCommands, so each row
        // covers the whole path from the two identifiers to the commands.
        const Role role = roleOf(c.codeID, c.rattachement);
        EXPECT_EQ(role, c.role) << c.codeID << "/" << c.rattachement;
        EXPECT_EQ(variantCommands(role, c.varianteSelected), c.commands)
            << c.codeID << "/" << c.rattachement << " selected " << c.varianteSelected;
    }
}

// The order shows where a text breaks two rules: "Jean (Jeannot)" has both a parenthesis and a
// space, and the parenthesis is what gets reported. Then come separators (space, comma, quotation
// marks, even a trailing space), reserved words, and last the duplicates. A reserved word counts
// only as the whole name: "de" is refused but "Jean-de" is accepted.
TEST_F(KLNameDictionaryRulesTest, FirstNameChecksInTheirOrder)
{
    // Supplies the application database from which checkPrenom learns the reserved words. It must
    // live as long as the checks that receive its address.
    KLScopedAppSupport support;
    struct Case {
        const char *text;
        // The entry being renamed, which does not count as its own duplicate: "PIERRE" is accepted
        // for Pierre, but "Pierre" is refused when the current entry is 0, since no entry is then
        // left out.
        qint64 current;
        // Holds a localization key, except for the marker "exception", which stands for a title
        // built with the typed text.
        const char *titre; // empty: accepted
        const char *message;
    } cases[] = {
        { "", Pierre, "KLLOC_DICO_PRENOMS", "KLLOC_PRENOM_NON_VIDE" },
        { "Jean (Jeannot)", Pierre, "KLLOC_DICO_PRENOMS", "KLLOC_PRENOM_ERREUR_PARENTHESE" },
        { "Jean Paul", Pierre, "KLLOC_PRENOM_MULTIPLE", "KLLOC_PRENOM_MULTIPLE_MSG" },
        { "Jean,Paul", Pierre, "KLLOC_PRENOM_MULTIPLE", "KLLOC_PRENOM_MULTIPLE_MSG" },
        { "\u201CPaul\u201D", Pierre, "KLLOC_PRENOM_MULTIPLE", "KLLOC_PRENOM_MULTIPLE_MSG" },
        { "\"Paul", Pierre, "KLLOC_PRENOM_MULTIPLE", "KLLOC_PRENOM_MULTIPLE_MSG" },
        { "Paul ", Pierre, "KLLOC_PRENOM_MULTIPLE", "KLLOC_PRENOM_MULTIPLE_MSG" },
        { "Paul-Henri", Pierre, "", "" },
        { "J.-P.", Pierre, "", "" },
        { "de", Pierre, "exception", "KLLOC_PRENOM_MULTIPLE_MSG" },
        { "XII", Pierre, "exception", "KLLOC_PRENOM_MULTIPLE_MSG" },
        { "Jean-de", Pierre, "", "" },
        { "jean", Pierre, "KLLOC_PRENOM_EXISTE", "KLLOC_DUPLICATE_PRENOM_MSG" },
        { "JEHAN", Pierre, "KLLOC_PRENOM_EXISTE", "KLLOC_DUPLICATE_PRENOM_MSG" },
        // Its own text in another case.
        { "PIERRE", Pierre, "", "" },
        // Élise exists: an accented capital in another case is another name.
        { "élise", Pierre, "", "" },
        { "Pierre", 0, "KLLOC_PRENOM_EXISTE", "KLLOC_DUPLICATE_PRENOM_MSG" },
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto refusal = checkPrenom(doc(), c.current, text, &support.support());
        // An empty title marks an accepted text. The row ends here because there is no refusal to
        // look into.
        if (!*c.titre) {
            EXPECT_FALSE(refusal) << c.text;
            continue;
        }
        // ASSERT rather than EXPECT, since the lines below read through the optional and an empty
        // one must not be dereferenced.
        ASSERT_TRUE(refusal) << c.text;
        // The title for a reserved word has a place for the word itself, so for "XII" the expected
        // title is the localized pattern with XII put in.
        const QString titre = QByteArray(c.titre) == "exception"
            ? KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PRENOM_EXCEPTION")).arg(text)
            : KLStringCat::localizedStringForKey(QLatin1String(c.titre));
        EXPECT_EQ(refusal->titre, titre) << c.text;
        EXPECT_EQ(refusal->message, KLStringCat::localizedStringForKey(QLatin1String(c.message))) << c.text;
    }
    // The same "de" was refused above with the database present, so the refusal comes from that
    // database and not from a list in the code.
    EXPECT_TRUE(checkPrenom(doc(), Pierre, QStringLiteral("de"), nullptr) == std::nullopt)
        << "without an application database no word is reserved";
}

// Surnames are compared in a folded form: "de la VERNE" collides with the existing De La Verne
// when Laverne is renamed. The current entry is left out of the comparison, so Durand may become
// "DURAND".
TEST_F(KLNameDictionaryRulesTest, SurnameChecksRefuseEmptyAndFoldedDuplicates)
{
    struct Case {
        const char *text;
        qint64 current;
        const char *message; // empty: accepted
    } cases[] = {
        { "", Leroy, "KLLOC_NOM_NON_VIDE" },
        { "DURAND", Leroy, "KLLOC_DUPLICATE_NOM_MSG" },
        { "de la VERNE", Laverne, "KLLOC_DUPLICATE_NOM_MSG" },
        { "DURAND", Durand, "" },
        { "Leroi", Leroy, "" },
    };
    for (const Case &c : cases) {
        const auto refusal = checkNom(doc(), c.current, QString::fromUtf8(c.text));
        // An empty message marks an accepted name, with no refusal to compare.
        if (!*c.message) {
            EXPECT_FALSE(refusal) << c.text;
            continue;
        }
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(refusal->message, KLStringCat::localizedStringForKey(QLatin1String(c.message))) << c.text;
    }
    // Spaces are not trimmed away by the emptiness rule.
    const auto spaces = checkNom(doc(), Leroy, QStringLiteral("   "));
    // Passes if the blank name is accepted or refused for another reason. Only the message for an
    // empty name is ruled out, and testing !spaces first keeps the dereference from reaching an
    // empty optional.
    EXPECT_TRUE(!spaces || spaces->message != KLStringCat::localizedStringForKey("KLLOC_NOM_NON_VIDE"));
}

// A principal cannot be a target because other entries are attached to it. Variants can, whichever
// group they belong to.
TEST_F(KLNameDictionaryRulesTest, ReplacementTargetsLeaveOutTheCurrentEntryAndEveryPrincipal)
{
    // The candidates the surname dictionary offers, every surname searched.
    const Ids targets = KLDicoNomsBrowser(&doc()).replaceCandidates(DeLaVerne, QString());
    EXPECT_FALSE(targets.contains(DeLaVerne));
    EXPECT_FALSE(targets.contains(Laverne));
    EXPECT_FALSE(targets.contains(Dupont));
    EXPECT_TRUE(targets.contains(LaVerne)) << "a variant of the current entry's own group";
    EXPECT_TRUE(targets.contains(Dupond)) << "a variant of another group";
    // Of the 20 surnames, three are left out: DeLaVerne as the current entry, and the principals
    // Laverne and Dupont. That gives 20 - 3 = 17.
    EXPECT_EQ(targets.size(), 17);
}

// Follows everything that points at the old surname: the persons, their sort text, the notes and
// the group. Each must be moved or undone when the entry is deleted, or it would refer to a
// missing row.
TEST_F(KLNameDictionaryRulesTest, ReplacingASurnameMovesItsBearersAndDeletesItInOneGo)
{
    // Gives Dupond a note of its own, so the test can see the note change owner rather than
    // disappear with the entry.
    seed(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (5001, %1, 4, "
                        "'from Dupond');")
             .arg(Dupond));
    // The starting count. Dupond's one bearer, person 3014, brings it from 2 to 3 at the end of
    // this replacement.
    EXPECT_EQ(bearers(doc(), KLDictionnaire::Noms, Martin), 2);
    ASSERT_TRUE(replaceIn(KLDictionnaire::Noms, Dupond, Martin, doc()).ok());
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Noms WHERE CodeID = %1").arg(Dupond)), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT CodeNom FROM Individus WHERE CodeID = 3014")), Martin);
    // A person keeps a copy of the surname's sort text, which must follow the new surname. It is
    // compared with the Noms row, so no spelling is fixed here.
    EXPECT_EQ(text(QStringLiteral("SELECT NomTri FROM Individus WHERE CodeID = 3014")),
        text(QStringLiteral("SELECT NomTri FROM Noms WHERE CodeID = %1").arg(Martin)));
    EXPECT_EQ(number(QStringLiteral("SELECT CodeProprietaire FROM Notes WHERE CodeID = 5001")), Martin);
    // Dupont was attached to itself as principal. With its only variant gone it must return to 0,
    // the value of an entry standing alone.
    EXPECT_EQ(rattachementNom(Dupont), 0) << "the group of two is dissolved";
    EXPECT_EQ(bearers(doc(), KLDictionnaire::Noms, Martin), 3);
    // A variant of a larger group: the group goes on.
    ASSERT_TRUE(replaceIn(KLDictionnaire::Noms, DeLaVerne, Bouvier, doc()).ok());
    // This group had three members, so two remain after DeLaVerne leaves, and both stay attached
    // to Laverne.
    EXPECT_EQ(rattachementNom(LaVerne), Laverne);
    EXPECT_EQ(rattachementNom(Laverne), Laverne);
    EXPECT_EQ(rattachementNom(Bouvier), 0) << "the target keeps its role";
    EXPECT_EQ(bearers(doc(), KLDictionnaire::Noms, Bouvier), 4);
}

// First names are stored as text in each person's row, so replacing an entry means rewriting that
// text and not just changing an identifier. Persons 3006 and 3014 both bore Jehan.
TEST_F(KLNameDictionaryRulesTest, ReplacingAFirstNameRewritesTheBearersTexts)
{
    ASSERT_TRUE(replaceIn(KLDictionnaire::Prenoms, Jehan, Marie, doc()).ok());
    EXPECT_EQ(text(QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 3006")), "Marie");
    EXPECT_EQ(text(QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 3014")), "Marie");
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Prenoms WHERE CodeID = %1").arg(Jehan)), 0);
    EXPECT_EQ(rattachementPrenom(Jean), 0) << "Jean's group of two is dissolved";
    EXPECT_EQ(bearers(doc(), KLDictionnaire::Prenoms, Marie), 6);
}

// Five refusals in a row: a principal as the old entry in either dictionary, a principal as the
// target, an entry replaced by itself, and a target identifier that does not exist.
TEST_F(KLNameDictionaryRulesTest, PrincipalsAreRefusedOnEitherSideAndNothingChanges)
{
    // The dump is compared as a whole after all five attempts, so a write left behind by any of
    // them would show, in whichever table it was made.
    const QStringList before = dump(familyConnection());
    EXPECT_FALSE(replaceIn(KLDictionnaire::Noms, Laverne, Martin, doc()).ok()) << "principal replaced";
    EXPECT_FALSE(replaceIn(KLDictionnaire::Noms, Martin, Dupont, doc()).ok()) << "principal target";
    EXPECT_FALSE(replaceIn(KLDictionnaire::Prenoms, Jean, Marie, doc()).ok());
    EXPECT_FALSE(replaceIn(KLDictionnaire::Noms, Martin, Martin, doc()).ok());
    EXPECT_FALSE(replaceIn(KLDictionnaire::Noms, Martin, 99999, doc()).ok());
    EXPECT_EQ(dump(familyConnection()), before);
}

// Forces a failure at the deletion step to show that changes already made to bearers, notes and
// group do not survive it.
TEST_F(KLNameDictionaryRulesTest, AFailedDeletionRollsTheWholeReplacementBack)
{
    // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves the transaction open
    // with its earlier changes. Restoring the rest is therefore up to the replacement's own
    // rollback.
    seed(QStringLiteral("CREATE TRIGGER refuseDeletion BEFORE DELETE ON Noms BEGIN SELECT RAISE(ABORT, "
                        "'refused'); END;"));
    // Taken once the trigger exists, so only the replacement stands between the two dumps.
    const QStringList before = dump(familyConnection());
    const auto result = replaceIn(KLDictionnaire::Noms, Dupond, Martin, doc());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(dump(familyConnection()), before) << "bearers, group and notes as they were";
    // The old entry is back in its group too, still attached to Dupont.
    EXPECT_EQ(rattachementNom(Dupond), Dupont);
}

} // namespace
