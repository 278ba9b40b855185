// The search by number without its window: who a number finds in each tab,
// the parent walk to implex ancestors, the tab kept from one opening to the
// next, and what confirming does to the document.
#include "MainDocument/RechercheNumero/KLRechercheNumero.h"

#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

// Records where the document is told to go.
class RecordingNavigation : public KLCentrePersonNavigation
{
public:
    qint64 indiCentralCodeID() const override { return centre; }
    // The move takes effect at once, so indiCentralCodeID() answers with the last person asked
    // for.
    void loadPCWithCodeID(qint64 codeID, bool keepSelection) override
    {
        centre = codeID;
        kept = keepSelection;
        ++loads;
    }
    void removeIndiFromHisto(qint64, qint64) override { }

    qint64 centre = 0;
    // Starts at true so that a false read later proves a load passed it.
    bool kept = true;
    // Tells "not moved" from "moved to the same person", which centre alone cannot show.
    int loads = 0;
};

// Cut to 32 bits it would become 705032704, an identifier no seeded person has, so a narrowing
// anywhere on the way shows as a wrong result.
constexpr qint64 kGrandMere = 5000000000LL; // above 2^32: identifiers stay 64-bit

// Runs the search on a real family file, but with the document's navigation replaced by the
// recording one, so that a confirmed search can be observed without a main window. posts counts
// the change notices of this document.
class KLRechercheNumeroTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // 10 the root; 20 and 30 its parents; 40 and the grandmother the
        // father's parents; the grandmother is also the mother's mother
        // (Sosa 5 and 7), the mother's father is unknown (Sosa 6).
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, Numero) VALUES "
            "(10, 1, 'Racine', 109, 20, 30, ''), (20, 1, 'Pere', 109, 40, 5000000000, ''), "
            "(30, 1, 'Mere', 102, 0, 5000000000, ''), (40, 1, 'GrandPere', 109, 0, 0, ''), "
            "(5000000000, 1, 'GrandMere', 102, 0, 0, ''), "
            "(50, 1, 'Cent23', 109, 0, 0, '123'), (51, 1, 'Douze', 109, 0, 0, '12'), "
            "(60, 1, 'AB', 109, 0, 0, 'AB1'), (61, 1, 'Pourcent', 109, 0, 0, 'A%1'), "
            "(62, 1, 'Souligne', 102, 0, 0, 'A_2'), (63, 1, 'Lettres', 102, 0, 0, 'r-7b');"
            "UPDATE Preferences SET Num1Sosa = 10;"
            "INSERT INTO NumerosSosa (CodeID, CodeIndi, SosaNum, Multiple, FirstSosaNum, Generation, "
            "CodeDeCujus) VALUES (900, 10, 1, 0, 1, 1, 10), (901, 20, 2, 0, 2, 2, 10), "
            "(902, 30, 3, 0, 3, 2, 10), (903, 40, 4, 0, 4, 3, 10), (904, 5000000000, 5, 1, 5, 3, 10),"
            "(905, 51, 12, 0, 12, 4, 99);"));
        // The document is given a pointer to a member of this fixture, so TearDown must take it
        // back before the fixture goes.
        doc().setCentrePersonNavigation(&navigation);
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                if (n.documentURL() == doc().fileURL())
                    ++posts;
            });
    }
    void TearDown() override
    {
        // The observer refers to this fixture and would be called on a destroyed object if it
        // stayed registered.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        doc().setCentrePersonNavigation(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }

    RecordingNavigation navigation;
    int posts = 0;
    KLNotificationCenter::Token token = 0;
};

// Sosa numbering gives the father of n the number 2n and the mother 2n+1. The seeded table has no
// row for 7, so it is reached from the root: 7 is the mother of 3, and 3 the mother of 1, which
// leads from 10 to 30 to the grandmother. The same walk for 6 stops at a father of 0, and so does
// 8, the father of 4.
TEST_F(KLRechercheNumeroTest, FindsByUserNumberOrSosaNumber)
{
    using O = KLRechercheNumero::Onglet;
    // For "12", person 50 also qualifies with '123' and has the lower identifier, so an exact
    // number must win over the order of identifiers. Person 60, numbered 'AB1', is there for the
    // wildcards: if "%" or "_" were taken as patterns, "A%" and "A_" would match it too, with a
    // lower identifier than the one expected.
    const struct {
        QString text;
        O onglet;
        // 0 stands for nobody.
        qint64 expected;
    } cases[] = {
        // User numbers: the beginning of the number, the exact one first.
        { "12", O::OngletNumero, 51 },
        { "123", O::OngletNumero, 50 },
        { "1", O::OngletNumero, 50 }, // both begin with 1: the lowest identifier
        { "1234", O::OngletNumero, 0 },
        { "R-7", O::OngletNumero, 63 }, // letters, in either case
        // "%" and "_" are the characters typed, not wildcards.
        { "A%", O::OngletNumero, 61 },
        { "A_", O::OngletNumero, 62 },
        { "%", O::OngletNumero, 0 },
        { "_", O::OngletNumero, 0 },
        { "", O::OngletNumero, 0 }, // nothing typed finds nobody
        // Sosa numbers of the root person.
        { "1", O::OngletSosa, 10 },
        { " +2", O::OngletSosa, 20 },
        { "3 ", O::OngletSosa, 30 },
        { "5", O::OngletSosa, kGrandMere },
        { "7", O::OngletSosa, kGrandMere }, // the implex second number, through the parents
        { "6", O::OngletSosa, 0 }, // the mother's father is unknown
        { "8", O::OngletSosa, 0 }, // beyond the known ancestors
        { "12", O::OngletSosa, 0 }, // a number of another root person
        { "4abc", O::OngletSosa, 40 }, // the leading digits
        { "abc", O::OngletSosa, 0 },
        { "0", O::OngletSosa, 0 },
        { "-2", O::OngletSosa, 0 },
        { "99999999999999999999999", O::OngletSosa, 0 },
    };
    const KLRechercheNumero recherche(&doc());
    for (const auto &c : cases) {
        const KLResult<qint64> found = recherche.findByNumber(c.text, c.onglet);
        // Finding nobody is a successful result holding 0; a result that is not ok is a failed
        // search and stops the test.
        ASSERT_TRUE(found.ok()) << c.text.toStdString();
        EXPECT_EQ(found.value(), c.expected) << c.text.toStdString() << " in tab " << c.onglet;
    }
}

// Leading spaces are skipped, a sign is accepted and reading stops at the first character that is
// not a digit. With no digit at the start the value is 0, which is no one's Sosa number.
TEST_F(KLRechercheNumeroTest, SosaValueReadsTheLeadingNumber)
{
    EXPECT_EQ(KLRechercheNumero::sosaValue(QStringLiteral("  42x")), 42);
    // The negative value is returned as read; it is the search that finds nobody for it, as with
    // "-2" above.
    EXPECT_EQ(KLRechercheNumero::sosaValue(QStringLiteral("-7")), -7);
    EXPECT_EQ(KLRechercheNumero::sosaValue(QStringLiteral("x42")), 0);
    EXPECT_EQ(KLRechercheNumero::sosaValue(QStringLiteral("9223372036854775807")), 9223372036854775807LL);
    // One more than the largest 64-bit value gives 0 and is not brought down to that maximum, so a
    // number too long cannot pass for a real one.
    EXPECT_EQ(KLRechercheNumero::sosaValue(QStringLiteral("9223372036854775808")), 0);
}

TEST_F(KLRechercheNumeroTest, ConfirmGoesToThePersonFoundAndAnnouncesEveryTime)
{
    const KLRechercheNumero recherche(&doc());
    KLAlertRequest alert;
    // 7 has no row of its own in the table, so confirming also goes through the walk over the
    // parents.
    EXPECT_TRUE(recherche.valider(QStringLiteral("7"), KLRechercheNumero::OngletSosa, &alert));
    EXPECT_EQ(navigation.centre, kGrandMere);
    EXPECT_FALSE(navigation.kept) << "the selections are reset";
    EXPECT_EQ(posts, 1);
    // On success the alert is left untouched, so the caller must go by the returned value.
    EXPECT_TRUE(alert.messageText.isEmpty());

    // On failure the alert is filled in for the caller to show, and the navigation is not called
    // at all.
    EXPECT_FALSE(recherche.valider(QStringLiteral("abc"), KLRechercheNumero::OngletSosa, &alert));
    EXPECT_EQ(navigation.loads, 1) << "nobody found: the centre person stays";
    EXPECT_EQ(posts, 2) << "a failed search announces too";
    EXPECT_EQ(alert.informativeText,
        KLRechercheNumero::alerteNonTrouve(KLRechercheNumero::OngletSosa).informativeText);

    // The same alert object is used again: the text of the Sosa tab must be replaced by that of
    // this tab.
    EXPECT_FALSE(recherche.valider(QStringLiteral("abc"), KLRechercheNumero::OngletNumero, &alert));
    EXPECT_EQ(alert.informativeText,
        KLRechercheNumero::alerteNonTrouve(KLRechercheNumero::OngletNumero).informativeText);
    // Without this difference, the two comparisons above would pass even with the text of the
    // wrong tab.
    EXPECT_NE(KLRechercheNumero::alerteNonTrouve(KLRechercheNumero::OngletNumero).informativeText,
        KLRechercheNumero::alerteNonTrouve(KLRechercheNumero::OngletSosa).informativeText);
    EXPECT_FALSE(alert.informativeText.startsWith(QStringLiteral("xxx"))) << "the texts exist";
    EXPECT_FALSE(alert.messageText.startsWith(QStringLiteral("xxx")));
    EXPECT_EQ(posts, 3);

    EXPECT_TRUE(recherche.valider(QStringLiteral("12"), KLRechercheNumero::OngletNumero, &alert));
    EXPECT_EQ(navigation.centre, 51);
}

// The tab is stored as a boolean, false for the number tab and true for the Sosa tab, and read
// back as a tab. A third tab would not fit in this setting.
TEST_F(KLRechercheNumeroTest, TheTabUsedLastIsKeptAsABoolean)
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    EXPECT_EQ(KLRechercheNumero::ongletSelectionne(), KLRechercheNumero::OngletNumero) << "registered 0";
    KLRechercheNumero::setOngletSelectionne(KLRechercheNumero::OngletSosa);
    EXPECT_EQ(KLRechercheNumero::ongletSelectionne(), KLRechercheNumero::OngletSosa);
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("KLPrefsOngletSelected")));
    // Also puts the default back for the tests that follow, since this fixture's TearDown does not
    // touch the setting.
    KLRechercheNumero::setOngletSelectionne(KLRechercheNumero::OngletNumero);
    EXPECT_EQ(KLRechercheNumero::ongletSelectionne(), KLRechercheNumero::OngletNumero);
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("KLPrefsOngletSelected")));
}

} // namespace
