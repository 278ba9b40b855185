// The reference databases on the files the build generates: their
// availability, first names and professions, localisation of places against
// the gazetteer, and the place searches and completion lists.
#include "Database/Moteur SQL/KLSharedData.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLReferenceData.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

namespace
{

// Tests share one set of reference databases, because it is costly to make for each. What
// KLSharedData answers is compared with rows read from the gazetteer over a separate connection,
// so the expected values do not come from the code being tested.
class KLSharedDataTest : public ::testing::Test
{
protected:
    // gtest calls this once before the first test of the suite and TearDownTestSuite once after
    // the last. data() may be used only between the two.
    static void SetUpTestSuite() { s_reference = new KLScopedReferenceData; }
    static void TearDownTestSuite()
    {
        delete s_reference;
        s_reference = nullptr;
    }

    // Returns the same instance to every test, so a test that changes the language or a preference
    // has to put it back for the next one.
    KLSharedData &data() { return s_reference->data(); }

    // The rows of a query on the gazetteer, read directly.
    static std::shared_ptr<KLDatabase> gazetteer()
    {
        // Opened on first use and kept for the rest of the run. It is opened read-only, so a query
        // in a test cannot alter the generated file.
        static std::shared_ptr<KLDatabase> db = [] {
            auto opened = KLDatabase::databaseWithPath(
                KLScopedReferenceData::generatedPath(QStringLiteral("dataLieuxKinloom.sqlite")));
            opened->openReadOnly();
            return opened;
        }();
        return db;
    }
    // Returns the first column of every row, in the order of the query. A query that fails gives
    // no result set and therefore an empty list, which is why callers check for rows before using
    // first().
    static QList<qint64> ids(const QString &sql, const QVariantList &values = {})
    {
        QList<qint64> result;
        auto rs = gazetteer()->executeQuery(sql, values);
        while (rs && rs->next())
            result << rs->longLongIntForColumnIndex(0);
        return result;
    }
    // The coordinates of the one gazetteer town of that name in that department.
    static KLPlaceParts town(const QString &nomUCD, const QString &departementUCD)
    {
        KLPlaceParts expected;
        // The department is joined on its own code together with those of the region and country,
        // so that equal codes elsewhere do not match. Both names must be in search form, such as
        // "PUY DE DOME". Only the first row is read, and no match leaves the coordinates as a new
        // KLPlaceParts has them.
        auto rs = gazetteer()->executeQuery(
            QStringLiteral("SELECT c.latitude, c.longitude FROM communes c JOIN lieuxAdmin2 d ON "
                           "d.codeLieuxAdmin2 = c.codeLieuxAdmin2 AND d.codeLieuxAdmin1 = c.codeLieuxAdmin1 "
                           "AND d.codePays = c.codePays WHERE c.nomUCD = ? AND d.nomUCD = ?"),
            { nomUCD, departementUCD });
        if (rs && rs->next()) {
            expected.latitude = rs->doubleForColumnIndex(0);
            expected.longitude = rs->doubleForColumnIndex(1);
        }
        return expected;
    }

    // Owned by the suite: made in SetUpTestSuite, deleted and reset to null in TearDownTestSuite.
    static KLScopedReferenceData *s_reference;
};

KLScopedReferenceData *KLSharedDataTest::s_reference = nullptr;

// The arguments run from the smallest division to the largest: town, department, region, country.
// The place code and the coordinates are left untouched. The literals hold accented letters, hence
// fromUtf8.
KLPlaceParts place(const char *ville, const char *departement, const char *region, const char *pays)
{
    KLPlaceParts parts;
    parts.ville = QString::fromUtf8(ville);
    parts.departement = QString::fromUtf8(departement);
    parts.region = QString::fromUtf8(region);
    parts.pays = QString::fromUtf8(pays);
    return parts;
}

TEST_F(KLSharedDataTest, BothGeneratedFilesAreAvailable)
{
    EXPECT_TRUE(data().availability(KLSharedData::Base::Application).ok());
    EXPECT_TRUE(data().availability(KLSharedData::Base::Lieux).ok());
    EXPECT_NE(data().connexionDbApplication(), nullptr);
    EXPECT_NE(data().connexionDbLieux(), nullptr);
}

// Uses TEST and not the fixture, since it builds its own instances on bad paths. Four kinds of
// unusable file must all lead to the same error code and to empty answers from the lookups.
TEST(KLSharedDataFilesTest, AMissingOrDamagedFileIsReportedAndFindsNothing)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.sqlite"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes do not begin with the SQLite header, so the file exists but cannot be read as
        // a database. The enclosing block closes it before it is used.
        file.write(QByteArray(8192, 'x'));
    }
    // A database of another kind: opens, but lacks the tables.
    const QString foreign = dir.filePath(QStringLiteral("foreign.sqlite"));
    {
        auto db = KLDatabase::databaseWithPath(foreign);
        ASSERT_TRUE(db->open());
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE Prenoms (ind INTEGER)")));
    }
    struct Case {
        QString path;
        const char *what;
    };
    const Case cases[]
        = { { QString(), "no path" }, { dir.filePath(QStringLiteral("absent.sqlite")), "absent" },
              { damaged, "not a database" }, { foreign, "missing tables" } };
    for (const Case &c : cases) {
        // The same bad path serves for both bases, so each fault is tried on the application data
        // and on the places.
        KLSharedData shared(c.path, c.path);
        for (const auto base : { KLSharedData::Base::Application, KLSharedData::Base::Lieux }) {
            const KLResult<void> available = shared.availability(base);
            EXPECT_EQ(available.code(), KLErrorCode::ReferenceDataUnavailable) << c.what;
            // The error carries exactly one argument for its message.
            EXPECT_EQ(available.error().arguments.size(), 1) << c.what;
        }
        EXPECT_EQ(shared.connexionDbLieux(), nullptr) << c.what;
        EXPECT_FALSE(shared.prenomFromBasePartageeWithString(QStringLiteral("Jean"))) << c.what;
        EXPECT_TRUE(shared.arrayIdProfessionsInSharedDbWithString(QStringLiteral("CU")).isEmpty()) << c.what;
        KLPlaceParts paris = place("Paris", "", "", "France");
        // True does not mean that the place was found, only that it named something to look for.
        // The latitude that stays at 0 shows that nothing was located.
        EXPECT_TRUE(shared.localiseLieu(paris)) << c.what;
        EXPECT_EQ(paris.latitude, 0.0) << c.what;
        EXPECT_FALSE(shared.lieuFromBaseCommunesId(1)) << c.what;
        EXPECT_TRUE(shared.chargeListePaysACommunes().isEmpty()) << c.what;
    }
    // One file missing leaves the other usable.
    KLSharedData half(KLScopedReferenceData::generatedPath(QStringLiteral("data_Kinloom.sqlite")), QString());
    // The first path is the application base and the second the places, so only the empty one is
    // reported as unavailable.
    EXPECT_TRUE(half.availability(KLSharedData::Base::Application).ok());
    EXPECT_FALSE(half.availability(KLSharedData::Base::Lieux).ok());
    EXPECT_TRUE(half.prenomFromBasePartageeWithString(QStringLiteral("Jean")));
}

TEST_F(KLSharedDataTest, FirstNamesAreFoundByTheirKeyWithTheirSex)
{
    struct Case {
        const char *typed;
        const char *expected; // null: not found
        qint64 sexe;
    };
    // The typed text is matched whatever its case, accents or outer spaces: " JEAN " finds Jean.
    // An unknown name and an empty text both give no record.
    const Case cases[] = {
        { "hélène", "Hélène", 102 },
        { " JEAN ", "Jean", 109 },
        { "jean-baptiste", "Jean-Baptiste", 109 },
        { "Camille", "Camille", 63 },
        { "Zzqxw", nullptr, 0 },
        { "", nullptr, 0 },
    };
    for (const Case &c : cases) {
        const auto found = data().prenomFromBasePartageeWithString(QString::fromUtf8(c.typed));
        if (!c.expected) {
            EXPECT_FALSE(found) << c.typed;
            continue;
        }
        // A fatal check, because the lines below dereference the result.
        ASSERT_TRUE(found) << c.typed;
        // Several spellings share one key (Helene, Hélène): one of them comes back.
        EXPECT_EQ(KLStringCat::upperCaseNoDiacritic(found->prenom),
            KLStringCat::upperCaseNoDiacritic(QString::fromUtf8(c.expected)))
            << c.typed;
        EXPECT_EQ(found->sexeDefaut, c.sexe) << c.typed;
        // The identifier of the record found must lead back to the same spelling, so both ways of
        // reading a first name agree.
        EXPECT_EQ(data().prenomFromBasePartageeId(found->ind).prenom, found->prenom);
    }
    // The lookup by identifier returns a plain record and not an optional, so an unknown
    // identifier is recognised by ind being 0.
    EXPECT_EQ(data().prenomFromBasePartageeId(-5).ind, 0);

    // Completion: every name that begins with the text, and no other.
    const QList<qint64> marie = data().arrayIdPrenomInSharedDbWithString(QStringLiteral("marie-c"));
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(marie.isEmpty());
    for (const qint64 ind : marie)
        EXPECT_TRUE(KLStringCat::upperCaseNoDiacritic(data().prenomFromBasePartageeId(ind).prenom)
                        .startsWith(QStringLiteral("MARIE-C")));
    // An empty text begins every name, yet it completes to nothing and not to the whole list.
    EXPECT_TRUE(data().arrayIdPrenomInSharedDbWithString(QString()).isEmpty());
}

TEST_F(KLSharedDataTest, ProfessionsAreThoseOfTheApplicationLanguage)
{
    {
        // The block ends the French setting before the English one starts. Both parts use the same
        // instance, so the language has to be taken into account at each call and not just when
        // the instance is made.
        KLScopedLanguage french(QStringLiteral("fr"));
        const auto cure = data().professionFromBasePartageeWithString(QStringLiteral("Curé"));
        // The record holds both forms of the name: the one shown, in lower case with its accent,
        // and the key, in capitals without it.
        ASSERT_TRUE(cure);
        EXPECT_EQ(cure->nomsProfession, QStringLiteral("curé"));
        EXPECT_EQ(cure->nomsProfessionUCD, QStringLiteral("CURE"));
        // Quotes are stored doubled; the lookup and the record give them single.
        const auto maitre = data().professionFromBasePartageeWithString(QStringLiteral("maître d'école"));
        ASSERT_TRUE(maitre);
        EXPECT_EQ(maitre->nomsProfession, QStringLiteral("maître d'école"));
        // The typed prefix contains a single quote, so this also checks that completion copes with
        // the doubled form in the file.
        const QList<qint64> ids = data().arrayIdProfessionsInSharedDbWithString(QStringLiteral("MAITRE D'"));
        EXPECT_TRUE(ids.contains(maitre->ind));
        EXPECT_TRUE(data().professionKeysInSharedDb().contains(QStringLiteral("MAITRE D'ECOLE")));
        EXPECT_EQ(
            data().professionNamesByKeyInSharedDb().value(QStringLiteral("CURE")), QStringLiteral("curé"));
    }
    KLScopedLanguage english(QStringLiteral("en"));
    // The same word that was found in French must be unknown here, which shows that the two lists
    // are not mixed.
    EXPECT_FALSE(data().professionFromBasePartageeWithString(QStringLiteral("curé")));
    const auto farmer = data().professionFromBasePartageeWithString(QStringLiteral("Farmer"));
    ASSERT_TRUE(farmer);
    EXPECT_EQ(farmer->nomsProfession, QStringLiteral("farmer"));
}

TEST_F(KLSharedDataTest, ProfessionCachesStartEmptyAndKeepWhatIsSet)
{
    // Braces are needed: with parentheses, two empty QString() arguments would make this line a
    // function declaration. No file is required, since only the caches are used.
    KLSharedData shared { QString(), QString() };
    // The cache is an optional, so "not loaded yet" differs from a loaded list that is empty.
    // Setting std::nullopt further down brings back the first state.
    EXPECT_FALSE(shared.professionSharedDB());
    shared.setProfessionSharedDB(QStringList { QStringLiteral("CURE") });
    shared.setDicoProfessionToUCD(
        QHash<QString, QString> { { QStringLiteral("CURE"), QStringLiteral("curé") } });
    EXPECT_EQ(shared.professionSharedDB().value_or(QStringList()), QStringList { QStringLiteral("CURE") });
    EXPECT_EQ(shared.dicoProfessionToUCD()->value(QStringLiteral("CURE")), QStringLiteral("curé"));
    shared.setProfessionSharedDB(std::nullopt);
    EXPECT_FALSE(shared.professionSharedDB());
}

TEST_F(KLSharedDataTest, NamesAreCleanedIntoTheGazetteerSearchForm)
{
    struct Case {
        const char *text;
        const char *cleaned;
    };
    // Hyphens and apostrophes separate words, one-letter words are dropped, text in parentheses
    // goes and abbreviations are written out. "Ste-Foy-l'Argentière (Rhône)" loses "(Rhône)" and
    // the "l", and Ste becomes SAINTE. "a b c" has only one-letter words, so nothing remains.
    const Case cases[] = {
        { "Villeneuve-d'Ascq", "VILLENEUVE ASCQ" },
        { "Ste-Foy-l'Argentière (Rhône)", "SAINTE FOY ARGENTIERE" },
        { "  St Malo  ", "SAINT MALO" },
        { "L'Haÿ-les-Roses", "HAY LES ROSES" },
        { "a b c", "" },
        { "   ", "" },
        { "", "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(data().traiteChaine(QString::fromUtf8(c.text)), QString::fromUtf8(c.cleaned)) << c.text;
    EXPECT_EQ(data().chargeMotsCles().value(QStringLiteral("STE")), QStringLiteral("SAINTE"));
}

// The search form is the word pass of supprimeMots between the removal of
// comments and a last folding and trimming: on the gazetteer's own names and
// on texts with marks, symbols, surrogates and odd white space.
TEST_F(KLSharedDataTest, SearchFormsAreTheWordPassOfTheFoldedText)
{
    // Rebuilds the search form from its separate steps, to compare with traiteChaine. Parentheses
    // go first, so that their words never reach the word pass, and folding and space removal come
    // last. Blank text returns early as an empty string.
    auto composed = [this](const QString &text) {
        if (KLStringCat::stringByTrimmingWhiteSpace(text).isEmpty())
            return QString();
        return KLStringCat::removeDoubleSpaces(
            KLStringCat::stringUCD(data().supprimeMots(KLStringCat::supprimeParentheses(text))));
    };
    // Chosen for what can upset a pass over single characters: ligatures, a tab and a no-break
    // space, an accent stored as its own character, a surrogate pair, unbalanced parentheses and
    // text of symbols alone.
    QStringList texts { QStringLiteral("St-Jean-de-Luz (Pyr\u00e9n\u00e9es) d'Olonne"),
        QStringLiteral("\u0152uvre  Gde\tRue\u00a0Mts"), QStringLiteral("e\u0301cole \U0001F600 St"),
        QStringLiteral("((Ste)) x) Sts  (open"), QStringLiteral("?? -- '' ,, 12 B 3"),
        QStringLiteral("STES-Gds-ft-mT"), QStringLiteral("\u00df\u00c6\u00d8 Stra\u00dfe") };
    for (const char *table : { "communes", "lieuxAdmin1", "lieuxAdmin2", "pays" }) {
        // Takes about one name in seven, which spreads the sample over each table and keeps the
        // test short. The "% 7" is not taken for a placeholder by arg(), because a space follows
        // the percent sign.
        auto rs = gazetteer()->executeQuery(
            QStringLiteral("SELECT nom FROM %1 WHERE rowid % 7 = 0").arg(QLatin1String(table)));
        while (rs && rs->next())
            texts << rs->stringForColumnIndex(0);
    }
    // The hand-written texts are only seven, so this fails if the gazetteer queries returned
    // little or nothing.
    ASSERT_GT(texts.size(), 1000);
    // The loop stops at the first difference, since one wrong rule could otherwise report
    // thousands of names.
    for (const QString &text : std::as_const(texts))
        ASSERT_EQ(data().traiteChaine(text), composed(text)) << text.toStdString();
}

TEST_F(KLSharedDataTest, PlacesAreLocatedAtTheMostPreciseLevelTheyName)
{
    const KLPlaceParts paris = town(QStringLiteral("PARIS"), QStringLiteral("PARIS"));
    // The expected coordinates come from the gazetteer itself, so they are first checked against
    // the known position of Paris. A query that found nothing or the wrong row would otherwise go
    // unnoticed.
    ASSERT_NEAR(paris.latitude, 48.85, 0.05);
    ASSERT_NEAR(paris.longitude, 2.35, 0.05);
    const KLPlaceParts villeneuve = town(QStringLiteral("VILLENEUVE ASCQ"), QStringLiteral("NORD"));
    ASSERT_NE(villeneuve.latitude, 0.0);
    const KLPlaceParts beaumontPuy = town(QStringLiteral("BEAUMONT"), QStringLiteral("PUY DE DOME"));
    const KLPlaceParts beaumontSavoie = town(QStringLiteral("BEAUMONT"), QStringLiteral("HAUTE SAVOIE"));
    // If the two towns had the same latitude, the cases below could not show that the department
    // decides between them.
    ASSERT_NE(beaumontPuy.latitude, beaumontSavoie.latitude);

    // A town abroad, with its country and first division.
    KLPlaceParts lausanne;
    {
        // town() needs a department, which is not given for this place, so the row is read by
        // country code. The block releases the result set as soon as the values are copied.
        auto rs = gazetteer()->executeQuery(QStringLiteral(
            "SELECT latitude, longitude FROM communes WHERE nomUCD = 'LAUSANNE' AND codePays = 'CH'"));
        ASSERT_TRUE(rs && rs->next());
        lausanne.latitude = rs->doubleForColumnIndex(0);
        lausanne.longitude = rs->doubleForColumnIndex(1);
    }
    KLPlaceParts parisTexas;
    {
        auto rs = gazetteer()->executeQuery(QStringLiteral("SELECT latitude, longitude FROM communes WHERE "
                                                           "nomUCD = 'PARIS' AND codePays = 'US' AND "
                                                           "codeLieuxAdmin1 = 'TX'"));
        ASSERT_TRUE(rs && rs->next());
        parisTexas.latitude = rs->doubleForColumnIndex(0);
        parisTexas.longitude = rs->doubleForColumnIndex(1);
        // There must be a single Paris in Texas, or the expected coordinates would depend on the
        // order of the rows.
        ASSERT_FALSE(rs->next());
    }
    double franceLat = 0;
    {
        auto rs
            = gazetteer()->executeQuery(QStringLiteral("SELECT latitude FROM pays WHERE nomUCD = 'FRANCE'"));
        ASSERT_TRUE(rs && rs->next());
        franceLat = rs->doubleForColumnIndex(0);
    }

    // Each case gives the place, the value that localiseLieu must return and the coordinates it
    // must fill in. A longitude of 0 is not compared, which lets the France case give a latitude
    // only.
    struct Case {
        KLPlaceParts lieu;
        bool tried;
        double latitude; // 0: left without coordinates
        double longitude;
    };
    // The cases go from precise to vague. Beaumont with its department has one answer, and
    // Beaumont with France alone has several, so it stays at 0 although it was tried. "a b" cleans
    // to nothing but still counts as a town that was typed, so Nord is not used in its place. Only
    // a place with no text at all returns false.
    const Case cases[] = {
        { place("Paris", "", "", "France"), true, paris.latitude, paris.longitude },
        { place("paris", "Paris", "", ""), true, paris.latitude, paris.longitude },
        { place("Villeneuve-d'Ascq", "Nord", "", "France"), true, villeneuve.latitude, villeneuve.longitude },
        { place("Villeneuve d’Ascq", "", "", "France"), true, villeneuve.latitude, villeneuve.longitude },
        { place("Beaumont", "Puy-de-Dôme", "", ""), true, beaumontPuy.latitude, beaumontPuy.longitude },
        { place("Beaumont", "Haute-Savoie", "", "France"), true, beaumontSavoie.latitude,
            beaumontSavoie.longitude },
        // Several towns of that name: none is chosen.
        { place("Beaumont", "", "", "France"), true, 0, 0 },
        // A misspelt region: the town is still unique in its country.
        { place("Villeneuve-d'Ascq", "", "Nord-Pas-de-Kalais", "France"), true, villeneuve.latitude,
            villeneuve.longitude },
        { place("Lausanne", "", "Vaud", "Suisse"), true, lausanne.latitude, lausanne.longitude },
        { place("Lausanne", "", "Vaud", "Switzerland"), true, lausanne.latitude, lausanne.longitude },
        // Paris of Texas among the many towns of that name in its country.
        { place("Paris", "", "Texas", "United States"), true, parisTexas.latitude, parisTexas.longitude },
        { place("Paris", "", "", "United States"), true, 0, 0 },
        // A town not found does not fall back on its department.
        { place("Xyzzyville", "Nord", "", "France"), true, 0, 0 },
        { place("a b", "Nord", "", ""), true, 0, 0 },
        { place("", "", "", "France"), true, franceLat, 0 },
        { place("", "", "", ""), false, 0, 0 },
    };
    for (const Case &c : cases) {
        // localiseLieu writes the coordinates into its argument, so it works on a copy and the
        // case stays intact for the messages.
        KLPlaceParts lieu = c.lieu;
        EXPECT_EQ(data().localiseLieu(lieu), c.tried) << c.lieu.ville.toStdString();
        EXPECT_DOUBLE_EQ(lieu.latitude, c.latitude)
            << c.lieu.ville.toStdString() << "/" << c.lieu.departement.toStdString();
        if (c.longitude != 0) {
            EXPECT_DOUBLE_EQ(lieu.longitude, c.longitude) << c.lieu.ville.toStdString();
        }
    }

    // A department, a region.
    KLPlaceParts nord = place("", "Nord", "", "France");
    data().localiseLieu(nord);
    // The tolerance accepts 50.0 to 51.0, enough to tell the department from another part of the
    // country without relying on its exact centre.
    EXPECT_NEAR(nord.latitude, 50.5, 0.5);
    KLPlaceParts bretagne = place("", "", "Bretagne", "");
    data().localiseLieu(bretagne);
    // No country was given here, so a region must be found by its name alone.
    EXPECT_NEAR(bretagne.latitude, 48.2, 0.5);
}

// These lookups take names already in search form, such as "ILLE ET VILAINE", and not typed text.
// The answers tell apart a code, no match and, for a town, a match that has no postcode.
TEST_F(KLSharedDataTest, CodeLookupsAnswerTheirThreeOutcomes)
{
    EXPECT_EQ(data().cherchePays(QStringLiteral("FRANCE")), QStringLiteral("FR"));
    // A country is looked up by name only, so its own code is not accepted. A region, below, may
    // be given either as a name or as its code.
    EXPECT_EQ(data().cherchePays(QStringLiteral("FR")), QString());
    EXPECT_EQ(data().cherchePays(QStringLiteral("NOWHERELAND")), QString());
    EXPECT_EQ(data().chercheRegion(QStringLiteral("BRETAGNE"), QStringLiteral("FR")), QStringLiteral("53"));
    EXPECT_EQ(data().chercheRegion(QStringLiteral("53"), QStringLiteral("FR")), QStringLiteral("53"));
    // The region exists, but not in that country, so the second argument really restricts the
    // search. The department check below does the same with another region's code.
    EXPECT_FALSE(data().chercheRegion(QStringLiteral("BRETAGNE"), QStringLiteral("US")));
    EXPECT_EQ(data().chercheDepartement(QStringLiteral("ILLE ET VILAINE"), QStringLiteral("53"), QString()),
        QStringLiteral("35"));
    EXPECT_FALSE(
        data().chercheDepartement(QStringLiteral("ILLE ET VILAINE"), QStringLiteral("11"), QString()));
    EXPECT_EQ(
        data().chercheCommune(QStringLiteral("SAINT MALO"), QStringLiteral("FR")), QStringLiteral("35400"));
    EXPECT_FALSE(data().chercheCommune(QStringLiteral("XYZZYVILLE"), QString()));
    // Picks a town without a postcode whose namesakes have none either. Otherwise chercheCommune
    // could answer with the postcode of another town of the same name.
    const QList<qint64> noPostcode
        = ids(QStringLiteral("SELECT id FROM communes WHERE codePostal = '' AND nomUCD NOT IN (SELECT nomUCD "
                             "FROM communes WHERE codePostal != '') LIMIT 1"));
    ASSERT_FALSE(noPostcode.isEmpty());
    const auto townWithout = data().lieuFromBaseCommunesId(noPostcode.first());
    ASSERT_TRUE(townWithout);
    // The word "vide" means that the town was found but has no postcode, which differs from the
    // empty result for an unknown town.
    EXPECT_EQ(
        data().chercheCommune(data().traiteChaine(townWithout->ville), QString()), QStringLiteral("vide"));
    // searchCommune gives the number of towns with that exact search name, so it is compared with
    // a count taken directly.
    EXPECT_EQ(data().searchCommune(QStringLiteral("PARIS")),
        ids(QStringLiteral("SELECT count(*) FROM communes WHERE nomUCD = 'PARIS'")).first());
    EXPECT_EQ(data().searchCommune(QString()), 0);
}

TEST_F(KLSharedDataTest, AGazetteerTownBecomesThePartsOfAPlace)
{
    const QList<qint64> malo = ids(QStringLiteral("SELECT id FROM communes WHERE nomUCD = 'SAINT MALO' AND "
                                                  "codePays = 'FR'"));
    // Exactly one row is needed, both for first() and so that the values below belong to a single
    // known town.
    ASSERT_EQ(malo.size(), 1);
    const auto lieu = data().lieuFromBaseCommunesId(malo.first());
    ASSERT_TRUE(lieu);
    EXPECT_EQ(lieu->ville, QStringLiteral("Saint-Malo"));
    EXPECT_EQ(lieu->codeLieu, QStringLiteral("35400"));
    EXPECT_EQ(lieu->departement, QStringLiteral("Ille-et-Vilaine"));
    EXPECT_EQ(lieu->region, QStringLiteral("Bretagne"));
    EXPECT_EQ(lieu->pays, QStringLiteral("France"));
    EXPECT_NEAR(lieu->latitude, 48.65, 0.05);
    // An unknown identifier gives an empty optional here, unlike prenomFromBasePartageeId, which
    // gives a record with ind 0.
    EXPECT_FALSE(data().lieuFromBaseCommunesId(-1));
    // The search list of the other file knows the same town by its five texts.
    EXPECT_GT(data().lieuIdFromBasePartageeWithLieu(*lieu), 0);
    KLPlaceParts other = *lieu;
    // The percent sign has to be compared as an ordinary character. In a LIKE pattern "35%" would
    // match 35400 and find the town; the expected answer is -1, for no match.
    other.codeLieu = QStringLiteral("35%");
    EXPECT_EQ(data().lieuIdFromBasePartageeWithLieu(other), -1);
}

TEST_F(KLSharedDataTest, TownCompletionIsLimitedToTheChosenCountriesAndUsesTheIndex)
{
    // The completion countries are a stored preference shared by the whole program, so the former
    // value is kept and set again on the last line.
    auto &defaults = KLUserDefaults::standardUserDefaults();
    const QVariant former = defaults.objectForKey(QStringLiteral("KLPrefsCompletionLieux"));
    defaults.setObject(
        QStringList { QStringLiteral("FR"), QStringLiteral("BE") }, QStringLiteral("KLPrefsCompletionLieux"));

    // The lists are compared in order, so listeDesCommunes must also sort by the displayed name
    // and not by the search name.
    const QList<qint64> expected
        = ids(QStringLiteral("SELECT id FROM communes WHERE nomUCD LIKE 'VILLENEUVE SA%' AND codePays IN "
                             "('FR','BE') ORDER BY nom"));
    ASSERT_GT(expected.size(), 3);
    // One-letter words are dropped, as in the search names.
    for (const char *typed :
        { "Villeneuve-Sa", "villeneuve sa", "VILLENEUVE  SA (Nord)", "Villeneuve-l'Sa", "Villeneuvé Sa" })
        EXPECT_EQ(data().listeDesCommunes(QString::fromUtf8(typed)), expected) << typed;

    // A prefix that ends in Z: the column compares without regard to case,
    // and the range still holds every town that begins with it.
    const QList<qint64> az = ids(QStringLiteral(
        "SELECT id FROM communes WHERE nomUCD LIKE 'AZ%' AND codePays IN ('FR','BE') ORDER BY nom"));
    ASSERT_FALSE(az.isEmpty());
    // An upper bound made by stepping Z to the next character, '[', would sort below "az" when
    // case is ignored, and the range would then hold nothing. The check above makes sure that
    // there are towns to miss.
    EXPECT_EQ(data().listeDesCommunes(QStringLiteral("az")), az);

    // Every keystroke is answered from the index on the search names.
    const auto statement = data().communesStatement(QStringLiteral("Ma"), { QStringLiteral("FR") });
    ASSERT_TRUE(statement);
    QStringList plan;
    auto rs = gazetteer()->executeQuery(
        QStringLiteral("EXPLAIN QUERY PLAN ") + statement->sql, statement->values);
    while (rs && rs->next())
        plan << rs->stringForColumn(QStringLiteral("detail"));
    EXPECT_TRUE(plan.join(QLatin1Char('\n')).contains(QStringLiteral("USING INDEX communes_nomUCD")))
        << plan.join(QLatin1Char('\n')).toStdString();
    // SCAN in a plan means that a whole table or index is read. Both checks are needed, since a
    // plan may name the index for one step and still scan in another.
    EXPECT_FALSE(plan.join(QLatin1Char('\n')).contains(QStringLiteral("SCAN")))
        << plan.join(QLatin1Char('\n')).toStdString();

    // No completion country, or a text that cleans to nothing: no town.
    EXPECT_TRUE(data().listeDesCommunes(QStringLiteral("a")).isEmpty());
    defaults.setObject(QStringList(), QStringLiteral("KLPrefsCompletionLieux"));
    EXPECT_TRUE(data().listeDesCommunes(QStringLiteral("Paris")).isEmpty());
    defaults.setObject(former, QStringLiteral("KLPrefsCompletionLieux"));
}

TEST_F(KLSharedDataTest, DivisionAndCountryListsBeginWithTheTextWhateverItsCase)
{
    // The typed texts differ in case and stop at different points, before, at and after a hyphen,
    // and each must still lead to the same department.
    for (const char *typed : { "ille", "ILLE-ET", "Ille-et-V" })
        EXPECT_TRUE(data()
                        .arrayDepartementsInSharedDbWithString(QString::fromUtf8(typed))
                        .contains(QStringLiteral("Ille-et-Vilaine")))
            << typed;
    EXPECT_TRUE(
        data().arrayRegionsInSharedDbWithString(QStringLiteral("BRET")).contains(QStringLiteral("Bretagne")));
    // The whole list is compared, so the country must appear once and nothing else may begin with
    // these letters.
    EXPECT_EQ(data().arrayPaysInSharedDbWithString(QStringLiteral("fra")),
        QStringList { QStringLiteral("France") });
    // A complete name counts as its own beginning, so the upper end of the search must not leave
    // it out.
    EXPECT_EQ(data().arrayPaysInSharedDbWithString(QStringLiteral("France")),
        QStringList { QStringLiteral("France") });
    EXPECT_TRUE(data().arrayDepartementsInSharedDbWithString(QString()).isEmpty());
    // A department is not one that merely sorts just after the text.
    for (const QString &name : data().arrayDepartementsInSharedDbWithString(QStringLiteral("cor")))
        EXPECT_TRUE(name.toLower().startsWith(QStringLiteral("cor"))) << name.toStdString();
}

TEST_F(KLSharedDataTest, CountryNamesFollowTheApplicationLanguage)
{
    {
        KLScopedLanguage french(QStringLiteral("fr"));
        // The map goes from country code to name. The English part below asks the same instance
        // again, so names kept from the French call would show up as a failure.
        const auto names = data().chargeListePaysACommunes();
        EXPECT_EQ(names.value(QStringLiteral("US")), QStringLiteral("États-Unis"));
    }
    KLScopedLanguage english(QStringLiteral("en"));
    const auto names = data().chargeListePaysACommunes();
    EXPECT_EQ(names.value(QStringLiteral("US")), QStringLiteral("United States"));
    EXPECT_EQ(names.value(QStringLiteral("FR")), QStringLiteral("France"));
}

// Six threads ask for the shared instance at the same time. Each must get the same object but a
// different database connection, and read the same rows as the main thread.
TEST_F(KLSharedDataTest, EachThreadHasItsOwnConnectionAndOneSharedInstance)
{
    const QList<qint64> expected = data().arrayIdPrenomInSharedDbWithString(QStringLiteral("JEAN"));
    std::vector<std::thread> threads;
    std::atomic<int> same { 0 };
    std::atomic<int> ownConnection { 0 };
    std::atomic<int> right { 0 };
    // Only the address is kept, to be compared and never used. The main thread's connection must
    // exist first, so that there is something to differ from.
    const auto mainConnection = data().connexionDbApplication().get();
    for (int i = 0; i < 6; ++i) {
        // The threads capture local variables by reference, which holds because they are all
        // joined before the test returns. Results go into atomic counters, and the checks are left
        // to the main thread.
        threads.emplace_back([&] {
            const auto shared = KLSharedData::sharedData();
            if (shared.get() == &data())
                ++same;
            if (shared->connexionDbApplication().get() != mainConnection)
                ++ownConnection;
            // A wrong answer returns before right is raised, so right counts only the threads
            // whose twenty readings all matched. Repeating them makes it likelier that the threads
            // really overlap.
            for (int n = 0; n < 20; ++n) {
                if (shared->arrayIdPrenomInSharedDbWithString(QStringLiteral("JEAN")) != expected)
                    return;
            }
            ++right;
        });
    }
    // The counters are final only once every thread has ended, so the joins come before the
    // checks.
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(same, 6);
    EXPECT_EQ(ownConnection, 6);
    EXPECT_EQ(right, 6);
}

} // namespace
