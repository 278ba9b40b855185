// The name texts of a person: first names in their display case, the usual
// first name, formats and layouts with particle, prefix, suffix and
// nickname, the settings' order, the identifier prefix, the usual-name menu
// and the styled first names.
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLNameDictionaries.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

const QStringList kSettings { QStringLiteral("KLPrefsOrderNomPrenom"), QStringLiteral("KLPrefsCasePrenom"),
    QStringLiteral("KLPrefsCaseNom") };

class KLIndividuNoms : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        m_moreau = surname(QStringLiteral("de Moreau"));
        // Entries of the first-name dictionary, as saving persons makes them.
        for (const char *name : { "pierre", "paul", "louis" }) {
            KLPrenom prenom(&doc());
            prenom.setPrenom(QString::fromLatin1(name));
            ASSERT_TRUE(prenom.savePrenom().ok());
        }
    }
    void TearDown() override
    {
        for (const QString &key : kSettings)
            KLUserDefaults::standardUserDefaults().removeObjectForKey(key);
        KLAppController::setShowIndiIdInNoyau(false);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    qint64 surname(const QString &text)
    {
        KLNom nom(&doc());
        nom.setNom(text);
        EXPECT_TRUE(nom.saveNom().ok());
        return nom.codeID();
    }
    qint64 prenomID(const QString &text)
    {
        KLPrenom probe(&doc());
        probe.setPrenom(text);
        return KLRequeteNoms(&doc()).codeIDPrenomWithoutCreation(probe);
    }
    // A person of the document, not saved: no first-name link is made.
    KLIndividu person(const QString &prenoms, qint64 sexe = KLIndividu::kSexeMasculin)
    {
        KLIndividu p(&doc());
        p.setCodeNom(m_moreau);
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        p.setPrenomUsuelID(0);
        return p;
    }
    static void setting(const char *key, qint64 value)
    {
        KLUserDefaults::standardUserDefaults().setInteger(value, QString::fromLatin1(key));
    }

    KLScopedAppSupport appSupport;
    qint64 m_moreau = 0;
};

struct FirstNamesCase {
    const char *typed;
    const char *withCase; // strPrenomsWithCase
    const char *first; // _strPremierPrenom
    const char *format3;
};

TEST_F(KLIndividuNoms, FirstNamesInTheirDisplayCaseWithCommentsAndExceptions)
{
    const FirstNamesCase cases[] = {
        { "pierre paul", "Pierre Paul", "Pierre", "Pierre P." },
        { "pierre louis paul", "Pierre Louis Paul", "Pierre", "Pierre L. P." },
        // Comments stay as typed and are no first names.
        { "pierre (dit le Grand) paul", "Pierre (dit le Grand) Paul", "Pierre", "Pierre P." },
        // A comment left open runs to the end of the text; the first first
        // name and the initials still see the words in it.
        { "pierre (paul", "Pierre (paul", "Pierre", "Pierre P." },
        { "\"pierre\" paul", "\"Pierre\" Paul", "Pierre", "Pierre P." },
        { "  pierre ,  paul  ", "  Pierre ,  Paul  ", "Pierre", "Pierre P." },
        // Case exceptions keep their spelling and give no initial.
        { "louis xiv", "Louis XIV", "Louis", "Louis" },
        { "jean de paul", "Jean de Paul", "Jean", "Jean P." },
        { "xiv louis", "XIV Louis", "Xiv", "XIV L." },
        // A name missing from the dictionary keeps its initial as typed.
        { "pierre zébulon", "Pierre Zébulon", "Pierre", "Pierre z." },
        { "jean-baptiste marie-claire", "Jean-baptiste Marie-claire", "Jean-baptiste", "Jean-baptiste m." },
        { "", "", "", "" },
    };
    for (const FirstNamesCase &c : cases) {
        const KLIndividu p = person(QString::fromUtf8(c.typed));
        EXPECT_EQ(p.strPrenomsWithCase(), QString::fromUtf8(c.withCase)) << c.typed;
        EXPECT_EQ(p._strPremierPrenom(), QString::fromUtf8(c.first)) << c.typed;
        EXPECT_EQ(p.strPrenomWithFormat(1, false), QString::fromUtf8(c.first)) << c.typed;
        EXPECT_EQ(p.strPrenomWithFormat(3, false), QString::fromUtf8(c.format3)) << c.typed;
        EXPECT_EQ(p.strPrenomWithFormat(0, false), QString::fromUtf8(c.withCase)) << c.typed;
    }
}

TEST_F(KLIndividuNoms, LetterCasesFollowTheSettingsAndTheFixedSpellings)
{
    KLIndividu p = person(QStringLiteral("pierre paul"));
    setting("KLPrefsCasePrenom", 1);
    setting("KLPrefsCaseNom", 2);
    EXPECT_EQ(p.strNomPrenomsWithPrefsOrder(false), QStringLiteral("de Moreau PIERRE PAUL"));
    setting("KLPrefsCasePrenom", 0);
    setting("KLPrefsCaseNom", 0);
    EXPECT_EQ(p.strNomPrenomsWithPrefsOrder(false), QStringLiteral("de Moreau pierre paul"));

    // A spelling the user fixed is shown as stored whatever the setting.
    setting("KLPrefsCasePrenom", 2);
    KLPrenom paul(prenomID(QStringLiteral("paul")), &doc());
    paul.setPrenom(QStringLiteral("PaUL"));
    paul.setUppercaseByUser(true);
    ASSERT_TRUE(paul.savePrenom().ok());
    EXPECT_EQ(p.strPrenomsWithCase(), QStringLiteral("Pierre PaUL"));
    // Its initial is not raised either.
    EXPECT_EQ(
        person(QStringLiteral("pierre paul")).strPrenomWithFormat(3, false), QStringLiteral("Pierre p."));
}

TEST_F(KLIndividuNoms, CapitalisedFirstNamesKeepTheCapitalsTheUserTyped)
{
    setting("KLPrefsCasePrenom", 2);
    struct ShownCase {
        const char *typed;
        const char *shown; // strPrenomsWithCase
        const char *first; // strPrenomUsuel
    };
    const ShownCase cases[] = {
        { "George_III", "George_III", "George_III" },
        { "edward_VII", "Edward_VII", "Edward_VII" },
        { "Reuss-Ebersdorf louis", "Reuss-Ebersdorf Louis", "Reuss-Ebersdorf" },
        { "Amy ed's wife", "Amy Ed's Wife", "Amy" },
        { "JEAN pierre", "JEAN Pierre", "JEAN" },
        { "o'brien d'Artagnan", "O'Brien D'Artagnan", "O'Brien" },
        // Exceptions keep their own spelling.
        { "louis xiv", "Louis XIV", "Louis" },
    };
    for (const ShownCase &c : cases) {
        const KLIndividu p = person(QString::fromUtf8(c.typed));
        EXPECT_EQ(p.strPrenomsWithCase(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(p.strPrenomUsuel(), QString::fromUtf8(c.first)) << c.typed;
    }
    EXPECT_EQ(person(QStringLiteral("George_III")).strNomPrenomsWithPrefsOrder(false),
        QStringLiteral("de MOREAU George_III"));

    // A first name the dictionary holds is shown as typed too.
    KLPrenom george(&doc());
    ASSERT_TRUE(george.changePrenomAndUppercaseByUserWithSaisie(QStringLiteral("George_III"), true).ok());
    EXPECT_EQ(KLPrenom(george.codeID(), &doc()).strPrenomWithCase(), QStringLiteral("George_III"));
}

TEST_F(KLIndividuNoms, TheUsualFirstNameAndItsQuotes)
{
    KLIndividu p = person(QStringLiteral("Pierre, Paul"));
    EXPECT_EQ(p.strPrenomUsuel(), QStringLiteral("Pierre"));
    EXPECT_EQ(p.strPrenomsUsuelGuillemets(), QStringLiteral("Pierre, Paul"));
    p.setPrenomUsuelID(prenomID(QStringLiteral("Paul")));
    EXPECT_EQ(p.strPrenomUsuel(), QStringLiteral("Paul"));
    EXPECT_EQ(p.strPrenomWithFormat(2, false), QStringLiteral("Paul"));
    // Every piece followed by a space, the empty one after the comma too.
    EXPECT_EQ(p.strPrenomsUsuelGuillemets(), QStringLiteral("Pierre  \"Paul\""));
    EXPECT_EQ(p.strNomPrenomUsuel(), QStringLiteral("de MOREAU Paul"));
}

struct LayoutCase {
    int layout;
    bool prefixe, suffixe, surnom;
    const char *expected;
};

TEST_F(KLIndividuNoms, FullNamesInTheFourLayouts)
{
    KLIndividu p = person(QStringLiteral("pierre paul"));
    p.setPrefixe(QStringLiteral("Dr"));
    p.setSuffixe(QStringLiteral("Jr"));
    p.setSurnom(QStringLiteral("le Grand"));
    const LayoutCase cases[] = {
        { 0, false, false, false, "Pierre Paul de MOREAU" },
        { 1, false, false, false, "MOREAU, Pierre Paul de " },
        { 2, false, false, false, "MOREAU (Pierre Paul de)" },
        { 3, false, false, false, "de MOREAU Pierre Paul" },
        { 7, false, false, false, "Pierre Paul de MOREAU" },
        { 0, true, true, false, "Dr Pierre Paul de MOREAU Jr" },
        { 1, true, true, false, "Dr MOREAU Jr, Pierre Paul de " },
        { 0, false, false, true, "Pierre Paul called le Grand de MOREAU" },
        { 2, false, true, true, "MOREAU Jr (Pierre Paul called le Grand de)" },
    };
    for (const LayoutCase &c : cases) {
        EXPECT_EQ(
            p.strNomWithFormat(c.layout, c.prefixe, c.suffixe, 0, c.surnom), QString::fromUtf8(c.expected))
            << c.layout;
        EXPECT_EQ(p.attStrNomWithFontSize(12, c.layout, c.prefixe, c.suffixe, 0, c.surnom).string(),
            QString::fromUtf8(c.expected))
            << c.layout;
    }
    EXPECT_EQ(p.strNomWithFormat(3, false, false, 3, false), QStringLiteral("de MOREAU Pierre P."));
    EXPECT_EQ(p.strNomSuffixe(), QStringLiteral("de MOREAU Jr"));
    EXPECT_EQ(p.strPrefixNomSuffixe(), QStringLiteral("Dr de MOREAU Jr"));
    EXPECT_EQ(p.strPrefixPrenomsSurnom(), QStringLiteral("Dr Pierre Paul called le Grand"));

    // A surname without particle: layout 2 closes right after the first names.
    KLIndividu q = person(QStringLiteral("anne"), KLIndividu::kSexeFeminin);
    q.setCodeNom(surname(QStringLiteral("Martin")));
    q.setSurnom(QStringLiteral("  Nanette "));
    EXPECT_EQ(q.strNomWithFormat(2, false, false, 0, false), QStringLiteral("MARTIN (Anne)"));
    EXPECT_EQ(q.strNomWithFormat(0, false, false, 0, true), QStringLiteral("Anne called   Nanette  MARTIN"));
    EXPECT_EQ(q.attStrDitSurnom(QTextCharFormat()).string(), QStringLiteral("called Nanette"));

    // No first names: layout 0 keeps its space.
    KLIndividu none = person(QString());
    EXPECT_EQ(none.strNomWithFormat(0, false, false, 0, false), QStringLiteral(" de MOREAU"));
    EXPECT_EQ(none.strNomPrenoms(), QStringLiteral("de MOREAU"));
    EXPECT_EQ(none.strPrenomUsuel(), QString());
}

TEST_F(KLIndividuNoms, TheNicknameWordInFrenchAgreesWithTheSex)
{
    KLScopedLanguage french(QStringLiteral("fr"));
    KLIndividu p = person(QStringLiteral("anne"), KLIndividu::kSexeFeminin);
    p.setSurnom(QStringLiteral("Nanette"));
    EXPECT_EQ(p.strPrenomWithFormat(0, true), QStringLiteral("Anne dite Nanette"));
    p.setSexe(KLIndividu::kSexeMasculin);
    EXPECT_EQ(p.strPrenomWithFormat(0, true), QStringLiteral("Anne dit Nanette"));
    p.setPrenoms(QString());
    EXPECT_EQ(p.strPrenomWithFormat(0, true), QStringLiteral("dit Nanette"));
}

TEST_F(KLIndividuNoms, OrderOfTheSettingsAndTheIdentifierPrefix)
{
    KLIndividu p = person(QStringLiteral("pierre paul"));
    p.setCodeID(12);
    p.setCodePere(3);
    p.setCodeMere(4);
    p.setCodeUnionParents(7);
    p.setSuffixe(QStringLiteral("Jr"));
    EXPECT_EQ(p.strNomPrenoms(), QStringLiteral("de MOREAU Pierre Paul"));
    setting("KLPrefsOrderNomPrenom", 1);
    EXPECT_EQ(p.strNomPrenoms(), QStringLiteral("Pierre Paul de MOREAU"));
    EXPECT_EQ(p.strNomPrenomsWithPrefsOrder(false), QStringLiteral("de MOREAU Pierre Paul"));

    KLAppController::setShowIndiIdInNoyau(true);
    EXPECT_EQ(p.strNomPrenoms(), QStringLiteral("12-3-4-7 - Pierre Paul de MOREAU"));
    EXPECT_EQ(p.strNomSuffixe(), QStringLiteral("de MOREAU Jr"));
    EXPECT_EQ(p.attributedStrPrenomsWithFontSize(12, false, false, false, false, false).string(),
        QStringLiteral("12-3-4-7 - Pierre Paul"));
    setting("KLPrefsOrderNomPrenom", 0);
    EXPECT_EQ(p.strNomSuffixe(), QStringLiteral("12-3-4-7 - de MOREAU Jr"));
    EXPECT_EQ(p.attributedStrPrenomsWithFontSize(12, false, false, false, false, false).string(),
        QStringLiteral("Pierre Paul"));
}

TEST_F(KLIndividuNoms, ProfessionAndTitle)
{
    KLIndividu p = person(QStringLiteral("pierre"));
    p.setProfession(QStringLiteral("notaire"));
    p.setTitre(QStringLiteral("maire"));
    EXPECT_EQ(p.strProfessionTitre(), QStringLiteral("notaire - maire"));
    p.setProfession(QString());
    EXPECT_EQ(p.strProfessionTitre(), QStringLiteral("maire"));
    p.setProfession(QStringLiteral("%2 notaire"));
    p.setTitre(QStringLiteral("%1"));
    EXPECT_EQ(p.strProfessionTitre(), QStringLiteral("%2 notaire - %1"));
}

TEST_F(KLIndividuNoms, TheMenuOfUsualFirstNames)
{
    EXPECT_TRUE(person(QStringLiteral("pierre")).menuPrenomUsuel().isEmpty());
    KLIndividu p = person(QStringLiteral("pierre paul gaspard"));
    auto menu = p.menuPrenomUsuel();
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu[0].tag, -1);
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_EQ(menu[0].title.string(), QStringLiteral("Usual first name:"));
    EXPECT_TRUE(menu[1].separator);
    EXPECT_EQ(menu[2].title.string(), QStringLiteral("Pierre"));
    EXPECT_EQ(menu[2].tag, 0);
    EXPECT_TRUE(menu[2].marked);
    // A missing first name is added to the dictionary.
    const qint64 gaspard = prenomID(QStringLiteral("gaspard"));
    EXPECT_GT(gaspard, 0);
    EXPECT_EQ(menu[4].tag, gaspard);
    EXPECT_FALSE(menu[4].marked);

    p.setPrenomUsuelID(gaspard);
    menu = p.menuPrenomUsuel();
    EXPECT_FALSE(menu[2].marked);
    EXPECT_TRUE(menu[4].marked);
}

// The ranges of the text that carry an underline.
QStringList underlined(const KLAttributedString &text)
{
    QStringList parts;
    for (const auto &range : text.formats()) {
        if (range.format.fontUnderline())
            parts << text.string().mid(range.start, range.length);
    }
    return parts;
}

TEST_F(KLIndividuNoms, TheUsualFirstNameIsUnderlinedOutsideTheComments)
{
    KLIndividu p = person(QStringLiteral("pierre paul"));
    p.setPrenomUsuelID(prenomID(QStringLiteral("paul")));
    KLAttributedString all = p.attributedStrPrenomsWithFontSize(12, false, false, false, false, false);
    EXPECT_EQ(all.string(), QStringLiteral("Pierre Paul"));
    EXPECT_EQ(underlined(all), QStringList { QStringLiteral("Paul") });
    KLAttributedString one = p.attributedStrPrenomsWithFontSize(12, true, false, false, false, false);
    EXPECT_EQ(one.string(), QStringLiteral("Paul"));
    EXPECT_EQ(underlined(one), QStringList { QStringLiteral("Paul") });

    // The first first name as usual: underlined only when asked.
    p.setPrenomUsuelID(prenomID(QStringLiteral("pierre")));
    EXPECT_TRUE(
        underlined(p.attributedStrPrenomsWithFontSize(12, false, false, false, false, false)).isEmpty());
    EXPECT_EQ(underlined(p.attributedStrPrenomsWithFontSize(12, false, true, false, false, false)),
        QStringList { QStringLiteral("Pierre") });
    EXPECT_EQ(p.attributedStrPrenomsWithFontSize(12, true, false, false, false, false).string(),
        QStringLiteral("Pierre"));

    // Typed in another case, and once inside a comment.
    KLIndividu q = person(QStringLiteral("Pierre (dit paul) PAUL (paul"));
    q.setPrenomUsuelID(prenomID(QStringLiteral("paul")));
    KLAttributedString text = q.attributedStrPrenomsWithFontSize(12, false, false, true, true, false);
    EXPECT_EQ(text.string(), QStringLiteral("Pierre (dit paul) Paul (paul"));
    EXPECT_EQ(underlined(text), QStringList { QStringLiteral("Paul") });
    EXPECT_EQ(text.formatAt(0).font().pointSizeF(), 12);

    // One first name: never underlined; a prefix and a nickname around it.
    KLIndividu single = person(QStringLiteral("pierre"));
    single.setPrefixe(QStringLiteral("Dr"));
    single.setSurnom(QStringLiteral("Pierrot"));
    KLAttributedString s = single.attributedStrPrenomsWithFontSize(12, false, true, true, true, false);
    EXPECT_EQ(s.string(), QStringLiteral("Dr Pierre called Pierrot"));
    EXPECT_TRUE(underlined(s).isEmpty());
    single.setSurnom(QStringLiteral("   "));
    EXPECT_EQ(single.attributedStrPrenomsWithFontSize(12, false, true, true, true, false).string(),
        QStringLiteral("Dr Pierre"));
}

TEST_F(KLIndividuNoms, ANameHoldingPlaceholdersStaysAsTyped)
{
    KLIndividu p = person(QStringLiteral("%1"));
    p.setSurnom(QStringLiteral("%2"));
    EXPECT_EQ(p.strPrenomWithFormat(0, true), QStringLiteral("%1 called %2"));
    p.setPrenoms(QString());
    EXPECT_EQ(p.strPrenomWithFormat(0, true), QStringLiteral("called %2"));
}

// While a memo lives the name texts are those read afresh, each word by its
// own form; once it ends, a renamed surname is read again.
TEST_F(KLIndividuNoms, NameTextsKeptWhileAMemoLivesAreReadAfreshOnceItEnds)
{
    const KLIndividu pierre = person(QStringLiteral("pierre louis xiv"));
    const KLIndividu paul = person(QStringLiteral("paul (dit pierre)"));
    const QString pierreText = pierre.strNomPrenomsDatesCourtes(false);
    const QString paulText = paul.strNomPrenomsDatesCourtes(false);
    const QString surnameBefore = pierre.strNom();
    {
        const KLNameTextMemo memo;
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(pierre.strNomPrenomsDatesCourtes(false), pierreText) << pass;
            EXPECT_EQ(paul.strNomPrenomsDatesCourtes(false), paulText) << pass;
        }
    }
    KLNom nom(m_moreau, &doc());
    nom.setNom(QStringLiteral("Durand"));
    ASSERT_TRUE(nom.saveNom().ok());
    EXPECT_NE(pierre.strNom(), surnameBefore);
    EXPECT_EQ(pierre.strNom(), KLNom(m_moreau, &doc()).strNom());
}

// The runs of the statements on a connection whose texts hold each of
// some words, counted while it lives (one tracer per connection).
class StatementRuns
{
public:
    StatementRuns(const std::shared_ptr<KLDatabase> &db, std::vector<std::string> words)
        : m_db(db)
        , m_words(std::move(words))
        , m_counts(m_words.size(), 0)
    {
        sqlite3_trace_v2(m_db->sqliteHandle(), SQLITE_TRACE_STMT, &StatementRuns::traced, this);
    }
    ~StatementRuns() { sqlite3_trace_v2(m_db->sqliteHandle(), 0, nullptr, nullptr); }
    // The counts, in the order of the words.
    const std::vector<int> &counts() const { return m_counts; }

private:
    static int traced(unsigned, void *self, void *statement, void *)
    {
        auto *runs = static_cast<StatementRuns *>(self);
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        for (size_t i = 0; sql && i < runs->m_words.size(); ++i)
            runs->m_counts[i] += std::strstr(sql, runs->m_words[i].c_str()) != nullptr;
        return 0;
    }
    std::shared_ptr<KLDatabase> m_db;
    std::vector<std::string> m_words;
    std::vector<int> m_counts;
};

// The usual first name of a person and its text, the file's root person and
// the Sosa numbers are read once while a memo lives, and are those read
// afresh; once it ends, a change is read.
TEST_F(KLIndividuNoms, UsualFirstNamesAndSosaNumbersAreReadOnceWhileAMemoLives)
{
    KLIndividu saved = person(QStringLiteral("pierre paul"));
    saved.setPrenomUsuelID(prenomID(QStringLiteral("paul")));
    ASSERT_TRUE(saved.saveIndividu().ok());
    const qint64 id = saved.codeID();
    ASSERT_GT(id, 0);
    seed(QStringLiteral(
        "UPDATE Preferences SET Num1Sosa = %1;"
        "INSERT INTO NumerosSosa (CodeIndi, CodeDeCujus, SosaNum, Multiple) VALUES (%1, %1, 1, 0);")
             .arg(id));
    // Each reader is a new record, as a card makes one for each time it
    // names a person.
    const auto read = [&] {
        const KLIndividu p(id, &doc());
        return std::make_pair(p.strPrenomUsuel(), p.numSosa());
    };
    const auto afresh = read();
    EXPECT_EQ(afresh, std::make_pair(QStringLiteral("Paul"), qint64(1)));
    {
        const KLNameTextMemo memo;
        const StatementRuns runs(familyConnection(), { "LiensPrenoms", "Num1Sosa", "NumerosSosa" });
        for (int pass = 0; pass < 3; ++pass)
            EXPECT_EQ(read(), afresh) << pass;
        EXPECT_EQ(runs.counts(), (std::vector<int> { 1, 1, 1 }));
    }
    {
        const StatementRuns runs(familyConnection(), { "LiensPrenoms", "Num1Sosa", "NumerosSosa" });
        read();
        read();
        EXPECT_EQ(runs.counts(), (std::vector<int> { 2, 2, 2 })) << "without a memo each record reads again";
    }
    seed(QStringLiteral("UPDATE Preferences SET Num1Sosa = 0;"));
    KLIndividu renamed(id, &doc());
    renamed.setPrenomUsuelID(prenomID(QStringLiteral("pierre")));
    ASSERT_TRUE(renamed.saveIndividu().ok());
    EXPECT_EQ(read(), std::make_pair(QStringLiteral("Pierre"), qint64(0)));
}

// Read together while a memo lives, a person's usual first name and Sosa
// number are those read apart without one, whichever is asked first: a
// usual first name whose entry is gone, one spelt as the user fixed it,
// none; a number for another root, none, no root.
TEST_F(KLIndividuNoms, UsualFirstNamesAndSosaNumbersReadTogetherAreThoseReadApart)
{
    const auto saved = [&](const char *prenoms, const char *usuel) {
        KLIndividu p = person(QString::fromLatin1(prenoms));
        if (usuel)
            p.setPrenomUsuelID(prenomID(QString::fromLatin1(usuel)));
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    };
    const qint64 usual = saved("pierre paul", "paul");
    const qint64 fixedCase = saved("louis pierre", "pierre");
    const qint64 gone = saved("pierre louis", "louis");
    const qint64 none = saved("paul louis", nullptr);
    seed(QStringLiteral("UPDATE Prenoms SET Prenom = 'PiErre', UppercaseByUser = 1 WHERE CodeID = %1;"
                        "DELETE FROM Prenoms WHERE CodeID = %2;"
                        "UPDATE Preferences SET Num1Sosa = %3;"
                        "INSERT INTO NumerosSosa (CodeIndi, CodeDeCujus, SosaNum, Multiple) VALUES "
                        "(%3, %3, 1, 0), (%4, %3, 3, 1), (%4, %5, 7, 0);")
             .arg(prenomID(QStringLiteral("pierre")))
             .arg(prenomID(QStringLiteral("louis")))
             .arg(usual)
             .arg(gone)
             .arg(none));
    const auto read = [&](qint64 id, bool sosaFirst) {
        const KLIndividu p(id, &doc());
        QString text;
        qint64 sosa = 0;
        if (sosaFirst)
            sosa = p.numSosa();
        text = p.strPrenomUsuel() + QLatin1Char('|') + p.strPrenomsUsuelGuillemets();
        if (!sosaFirst)
            sosa = p.numSosa();
        return QStringLiteral("%1|%2|%3").arg(text).arg(sosa).arg(p.sosaMultiple());
    };
    const struct {
        qint64 id;
        const char *expected;
    } cases[] = {
        { usual, "Paul|pierre paul|1|0" },
        { fixedCase, "PiErre|louis pierre|0|0" },
        // The first first name in its entry's spelling.
        { gone, "PiErre|pierre louis|3|1" },
        { none, "Paul|Paul Louis|0|0" },
    };
    for (const int root : { 1, 0 }) {
        if (root == 0)
            seed(QStringLiteral("UPDATE Preferences SET Num1Sosa = 0;"));
        for (const auto &c : cases) {
            const QString apart = read(c.id, false);
            if (root == 1) {
                EXPECT_EQ(apart, QString::fromUtf8(c.expected)) << qPrintable(apart);
            }
            for (const bool sosaFirst : { false, true }) {
                const KLNameTextMemo memo;
                EXPECT_EQ(read(c.id, sosaFirst), apart) << qPrintable(apart) << sosaFirst << root;
                EXPECT_EQ(read(c.id, !sosaFirst), apart) << qPrintable(apart) << sosaFirst << root;
            }
        }
    }
}

// The records a reader names again (a person, an event, its place, a
// source and a citation of it), the citations of an owner and its note are
// read once while a memo lives, each new record then the one read afresh;
// once the connection writes, what was kept is read again, and without a
// memo every record reads its row.
// A person with an event at a place, cited twice from one source and once
// from another, for the tests of records kept while a memo lives.
struct CitedEvent {
    KLIndividu person;
    KLLieu lieu;
    KLEvenement event;
    KLSource source;
    KLSource autre;
    KLLienSource citation;
    KLLienSource seconde;
    KLLienSource troisieme;
};

CitedEvent citedEvent(MyDocument &document, KLIndividu person)
{
    CitedEvent made { std::move(person), KLLieu(&document), KLEvenement(&document), KLSource(&document),
        KLSource(&document), KLLienSource(&document), KLLienSource(&document), KLLienSource(&document) };
    EXPECT_TRUE(made.person.saveIndividu().ok());
    made.lieu.setVille(QStringLiteral("Lyon"));
    EXPECT_TRUE(made.lieu.saveLieu().ok());
    made.event.setCodeProprietaire(made.person.codeID());
    made.event.setEventType(4);
    made.event.setCodeLieu(made.lieu.codeID());
    made.event.setCause(QStringLiteral("before"));
    EXPECT_TRUE(made.event.saveEvenement().ok());
    made.source.setTitre(QStringLiteral("Parish book"));
    EXPECT_TRUE(made.source.saveSource().ok());
    made.autre.setTitre(QStringLiteral("Census"));
    EXPECT_TRUE(made.autre.saveSource().ok());
    for (auto [citation, source] : { std::pair { &made.citation, &made.source },
             std::pair { &made.seconde, &made.autre }, std::pair { &made.troisieme, &made.source } }) {
        citation->setXrefProprietaire(made.event.codeID());
        citation->setXrefSource(source->codeID());
        EXPECT_TRUE(citation->saveLienSource().ok());
    }
    return made;
}

TEST_F(KLIndividuNoms, RecordsAreReadOnceWhileAMemoLivesAndAgainOnceTheFileIsWritten)
{
    const CitedEvent made = citedEvent(doc(), person(QStringLiteral("pierre")));
    const KLIndividu &saved = made.person;
    const KLLieu &lieu = made.lieu;
    const KLEvenement &event = made.event;
    const KLSource &source = made.source;
    const KLLienSource &citation = made.citation;

    // What a reader takes of each, read by new records each time.
    const auto read = [&] {
        return QStringList { KLIndividu(saved.codeID(), &doc()).prenoms(),
            KLEvenement(event.codeID(), &doc()).cause(), KLLieu(lieu.codeID(), &doc()).ville(),
            KLSource(source.codeID(), &doc()).titre(),
            QString::number(KLLienSource(citation.codeID(), &doc()).xrefSource()),
            QString::number(KLRequeteSources(&doc()).arrayCodeIDLiensSources(event.codeID()).size()),
            QString::number(KLRequeteNotes(&doc()).codeIDNoteWithProprietaire(event.codeID())) };
    };
    const std::vector<std::string> rows { "FROM Individus WHERE CodeID", "FROM Evenements WHERE CodeID",
        "FROM Lieux WHERE CodeID", "FROM Sources WHERE CodeID", "FROM LiensSources WHERE CodeID",
        "FROM LiensSources WHERE XrefProprietaire", "FROM Notes WHERE CodeProprietaire" };
    const QStringList afresh = read();
    EXPECT_EQ(afresh,
        (QStringList { QStringLiteral("pierre"), QStringLiteral("before"), QStringLiteral("Lyon"),
            QStringLiteral("Parish book"), QString::number(source.codeID()), QStringLiteral("3"),
            QStringLiteral("0") }));
    {
        const KLNameTextMemo memo;
        {
            const StatementRuns runs(familyConnection(), rows);
            for (int pass = 0; pass < 3; ++pass)
                EXPECT_EQ(read(), afresh) << pass;
            EXPECT_EQ(runs.counts(), std::vector<int>(rows.size(), 1));
        }
        // A write on the connection: every kept record is read again.
        KLEvenement changed(event.codeID(), &doc());
        changed.setCause(QStringLiteral("after"));
        ASSERT_TRUE(changed.saveEvenement().ok());
        const StatementRuns runs(familyConnection(), rows);
        EXPECT_EQ(KLEvenement(event.codeID(), &doc()).cause(), QStringLiteral("after"));
        EXPECT_EQ(read().mid(2), afresh.mid(2));
        EXPECT_EQ(runs.counts(), (std::vector<int> { 0, 1, 1, 1, 1, 1, 1 }));
    }
    const StatementRuns runs(familyConnection(), rows);
    read();
    read();
    EXPECT_EQ(runs.counts(), std::vector<int>(rows.size(), 2)) << "without a memo each record reads again";
}

// A single first name is shown plain, whatever the usual first name: its
// styled text reads no usual first name; two first names do.
TEST_F(KLIndividuNoms, ASingleFirstNameIsStyledWithoutReadingTheUsualFirstName)
{
    const auto saved = [&](const char *prenoms) {
        KLIndividu p = person(QString::fromLatin1(prenoms));
        p.setPrenomUsuelID(prenomID(QStringLiteral("paul")));
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    };
    const struct {
        qint64 id;
        const char *text;
        QStringList underlined;
        int reads;
    } cases[] = {
        { saved("paul"), "Paul", {}, 0 },
        { saved("pierre paul"), "Pierre Paul", { QStringLiteral("Paul") }, 1 },
    };
    for (const auto &c : cases) {
        const KLIndividu p(c.id, &doc());
        const StatementRuns runs(familyConnection(), { "LiensPrenoms" });
        const KLAttributedString text
            = p.attributedStrPrenomsWithFontSize(12, false, false, false, false, false);
        EXPECT_EQ(text.string(), QString::fromLatin1(c.text));
        EXPECT_EQ(underlined(text), c.underlined) << c.text;
        EXPECT_EQ(runs.counts(), std::vector<int> { c.reads }) << c.text;
    }
}

// A surname record read again while a memo lives is the one read first,
// with its shown text, until the file is written.
TEST_F(KLIndividuNoms, SurnameRecordsAreReadOnceWhileAMemoLives)
{
    const KLNameTextMemo memo;
    const QString shown = KLNom(m_moreau, &doc()).strNom();
    {
        const StatementRuns runs(familyConnection(), { "FROM Noms WHERE CodeID" });
        for (int pass = 0; pass < 2; ++pass) {
            KLNom nom(m_moreau, &doc());
            EXPECT_TRUE(nom.isStored()) << pass;
            EXPECT_EQ(nom.strNom(), shown) << pass;
        }
        EXPECT_EQ(runs.counts(), std::vector<int> { 0 });
    }
    KLNom renamed(m_moreau, &doc());
    renamed.setNom(QStringLiteral("Durand"));
    ASSERT_TRUE(renamed.saveNom().ok());
    EXPECT_NE(KLNom(m_moreau, &doc()).strNom(), shown);
    EXPECT_EQ(KLNom(m_moreau, &doc()).strNom(), renamed.strNom());
}

// Read in bulk while a memo lives, the events, places, citations, sources
// and notes of several owners are those the reads one at a time give, in
// the same order, an owner without any included; the reads one at a time
// then run no statement of their own.
TEST_F(KLIndividuNoms, RecordsReadInBulkAreThoseReadOneAtATime)
{
    const CitedEvent made = citedEvent(doc(), person(QStringLiteral("pierre")));
    const qint64 sansCitation = made.person.codeID();
    const auto read = [&] {
        QStringList texts { KLEvenement(made.event.codeID(), &doc()).cause(),
            KLLieu(made.lieu.codeID(), &doc()).ville() };
        for (const qint64 owner : { made.event.codeID(), sansCitation }) {
            for (const qint64 lienID : KLRequeteSources(&doc()).arrayCodeIDLiensSources(owner)) {
                const KLLienSource lien(lienID, &doc());
                texts << QString::number(lienID) << KLSource(lien.xrefSource(), &doc()).titre();
            }
            texts << QString::number(KLRequeteNotes(&doc()).codeIDNoteWithProprietaire(owner));
        }
        return texts;
    };
    const QStringList afresh = read();
    EXPECT_EQ(afresh,
        (QStringList { QStringLiteral("before"), QStringLiteral("Lyon"),
            QString::number(made.citation.codeID()), QStringLiteral("Parish book"),
            QString::number(made.seconde.codeID()), QStringLiteral("Census"),
            QString::number(made.troisieme.codeID()), QStringLiteral("Parish book"), QStringLiteral("0"),
            QStringLiteral("0") }));

    const KLNameTextMemo memo;
    {
        const StatementRuns runs(familyConnection(), { "json_each" });
        KLRequeteEvenements(&doc()).loadEvenements({ made.event.codeID() });
        KLRequeteLieux(&doc()).loadLieux({ made.lieu.codeID() });
        KLRequeteSources(&doc()).rememberCitationsAndSources({ made.event.codeID(), sansCitation });
        KLRequeteNotes(&doc()).rememberNotesOfProprietaires({ made.event.codeID(), sansCitation });
        // Events, places, citations, sources, notes: one statement each.
        EXPECT_EQ(runs.counts(), std::vector<int> { 5 });
    }
    const StatementRuns runs(familyConnection(),
        { "FROM Evenements", "FROM Lieux", "FROM LiensSources", "FROM Sources", "FROM Notes" });
    EXPECT_EQ(read(), afresh);
    EXPECT_EQ(runs.counts(), std::vector<int>(5, 0));
}

} // namespace
