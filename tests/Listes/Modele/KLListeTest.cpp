/*
 * Checks the behaviour shared by the lists, first on the static groupings and row container with
 * rows made by hand, then on a real family document. A small concrete list, KLListeEssai, supplies
 * the requester and countable cells, so that searches and the cell cache can be observed. Direct
 * searches fill the rows at once; worker searches hand them back through the event loop, and the
 * tests wait on the queue and the loop separately to tell the two stages apart. The document tests
 * share preferences whose people filter is changed in place, and they run at a fixed current date.
 */
#include "Listes/KLListe.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QThreadPool>

namespace
{

// Imitates a row of a query result, with the identifier as text like the other values. A CodeID
// already present in values would be replaced.
QVariantMap row(qint64 codeID, const QVariantMap &values)
{
    QVariantMap r = values;
    r.insert(QStringLiteral("CodeID"), QString::number(codeID));
    return r;
}

// Rows with just the column the date grouping reads; an empty string stands for an undated record.
QVariantList dated(const QList<QPair<qint64, QString>> &rows)
{
    QVariantList out;
    for (const auto &[codeID, date] : rows)
        out.append(row(codeID, { { QStringLiteral("DateGed"), date } }));
    return out;
}

// Short forms that show which caption was chosen: "Y1873" for a single year, "1870-1879" for a
// span and "?" for an unknown date.
KLListeIntitulesDates captions()
{
    return { QStringLiteral("Y%1"), QStringLiteral("%1-%2"), QStringLiteral("?") };
}

// Starts from an empty container on each call, so results for different settings can be compared
// directly.
QStringList byDate(const QVariantList &rows, qint64 setting)
{
    KLListeLignes lignes;
    KLListe::groupementParDate(rows, setting, captions(), lignes);
    return lignes.description();
}

std::unique_ptr<KLListePreferences> prefsIndividus()
{
    auto prefs = KLListePreferences::create(
        nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 1, 1);
    // The fixture's filtre() dereferences this object, so it has to be there before any test
    // touches the people filter.
    prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    return prefs;
}

// A kind of list over the individuals that searches in the engine's order
// and counts the cells it builds.
class KLListeEssai : public KLListe
{
public:
    KLListeEssai(MyDocument *document, qint64 racine)
        : KLListe(document, racine)
    {
    }
    int typeListe() const override { return 1; }
    int typeOptions() const override { return 1; }
    KLListeFabriqueRequester fabriqueRequester() const override
    {
        MyDocument *document = mainDocument();
        // The connection is chosen by whoever calls the factory. The lambda holds only the
        // document pointer, not the list, so the document has to outlive the factory.
        return [document](std::shared_ptr<KLDatabase> connexion) -> std::unique_ptr<KLRequester> {
            return std::make_unique<KLRequesterIndividu>(document, true, std::move(connexion));
        };
    }
    KLListeCellule contentForCell(int typeColonne, qsizetype, qint64 codeId, const QList<int> &,
        const KLListePreferences &, const QFont &) override
    {
        ++cellsBuilt;
        KLListeCellule cell;
        // The text names both coordinates, as in "12:3" for person 12 in column 3, so a cell
        // served for the wrong row or column is noticed.
        cell.texte = KLAttributedString(QStringLiteral("%1:%2").arg(codeId).arg(typeColonne));
        return cell;
    }
    // Grows only when a cell is really built; a cell served from the cache leaves it unchanged.
    int cellsBuilt = 0;
};

// Counts the ends of searches and keeps the last answer.
struct Ends {
    // The connection captures this object's address, so it must not be copied or moved, and no
    // search may end after it is gone. The list is the context object, so the connection ends with
    // the list.
    explicit Ends(KLListe *liste)
    {
        QObject::connect(liste, &KLListe::rechercheDidEnd, liste, [this](bool ok) {
            ++count;
            last = ok;
        });
    }
    int count = 0;
    bool last = false;
};

} // namespace

// --- Groupings over fake rows -------------------------------------------------------------

TEST(KLListeGroupements, RunBreaksOpenAGroupAtEachChangeOfKey)
{
    const QString town = QStringLiteral("codeLieu");
    // The keys run 5, 5, empty, 0, 5. Empty and 0 both mean no place and share one group, while
    // the last 5 opens a second group for the same town.
    const QVariantList towns = { row(1, { { town, QStringLiteral("5") } }),
        row(2, { { town, QStringLiteral("5") } }), row(3, { { town, QString() } }),
        row(4, { { town, QStringLiteral("0") } }), row(5, { { town, QStringLiteral("5") } }) };
    KLListeLignes lignes;
    KLListe::groupementParVille(towns, lignes);
    // Non-adjacent identical keys open separate groups; no place gives one
    // group with an empty caption.
    EXPECT_EQ(lignes.description(), QStringList({ "#-5", "1", "2", "[]", "3", "4", "#-5", "5" }));
    EXPECT_TRUE(lignes.isGroupRow(0));
    // A town group carries its place identifier negated, which is why description() shows "#-5".
    EXPECT_EQ(lignes.codeIdAt(0), -5);
    EXPECT_TRUE(lignes.isGroupRow(3));
    EXPECT_EQ(lignes.codeIdAt(3), 0);
    EXPECT_FALSE(lignes.isGroupRow(1));

    // The key is PaysUCD, where a trailing space makes no difference, so rows 1 and 2 stay
    // together. The caption is Pays of the first row in the run: "France", not "FRANCE".
    const QVariantList countries = { row(1,
                                         { { QStringLiteral("PaysUCD"), QStringLiteral("FRANCE") },
                                             { QStringLiteral("Pays"), QStringLiteral("France") } }),
        row(2,
            { { QStringLiteral("PaysUCD"), QStringLiteral("FRANCE ") },
                { QStringLiteral("Pays"), QStringLiteral("FRANCE") } }),
        row(3, { { QStringLiteral("PaysUCD"), QString() }, { QStringLiteral("Pays"), QString() } }),
        row(4, { { QStringLiteral("PaysUCD"), QString() }, { QStringLiteral("Pays"), QString() } }) };
    lignes.clear();
    KLListe::groupementParPays(countries, lignes);
    EXPECT_EQ(lignes.description(), QStringList({ "[France]", "1", "2", "[]", "3", "4" }));

    const QVariantList unions = { row(7, { { QStringLiteral("TypeUnion"), QStringLiteral("1") } }),
        row(8, { { QStringLiteral("TypeUnion"), QStringLiteral("2") } }) };
    lignes.clear();
    KLListe::groupementParTypeUnion(unions, lignes);
    // The expected captions come from the same function as the real ones, so the check does not
    // depend on the wording of the union types.
    EXPECT_EQ(lignes.description(),
        QStringList({ "[" + KLUnion::strAdjForTypeUnion(1) + "]", "7",
            "[" + KLUnion::strAdjForTypeUnion(2) + "]", "8" }));
    // A caption is a group row whatever it begins with.
    EXPECT_TRUE(lignes.isGroupRow(0));
    // A text caption has no record behind it, so its identifier is 0.
    EXPECT_EQ(lignes.codeIdAt(0), 0);

    lignes.clear();
    // Plain identifiers and full rows can be mixed; both end up as simple record rows.
    KLListe::pasDeGroupement({ QVariant(qint64(4)), QVariant(qint64(2)), row(9, {}) }, lignes);
    EXPECT_EQ(lignes.description(), QStringList({ "4", "2", "9" }));

    lignes.clear();
    KLListe::groupementParIndividu({}, lignes);
    EXPECT_TRUE(lignes.isEmpty());
}

TEST(KLListeGroupements, PeriodsFollowTheSettingAndLeaveEmptyPeriodsOut)
{
    const QVariantList rows = dated({ { 1, QStringLiteral("12 MAR 1873") }, { 2, QStringLiteral("1877") },
        { 3, QStringLiteral("ABT 1881") }, { 4, QString() } });
    // Setting 2 groups by decades: 1873 and 1877 share one, and "ABT 1881" counts by its year.
    // Undated records close the list.
    EXPECT_EQ(byDate(rows, 2), QStringList({ "[1870-1879]", "1", "2", "[1880-1889]", "3", "[?]", "4" }));
    EXPECT_EQ(byDate(rows, 0), QStringList({ "[Y1873]", "1", "[Y1877]", "2", "[Y1881]", "3", "[?]", "4" }));
    // An unknown setting groups by single years.
    EXPECT_EQ(byDate(rows, 7), byDate(rows, 0));
    // Setting 1 uses five-year periods, which parts 1873 (1870-1874) from 1877 (1875-1879).
    EXPECT_EQ(byDate(rows, 1),
        QStringList({ "[1870-1874]", "1", "[1875-1879]", "2", "[1880-1884]", "3", "[?]", "4" }));
    // Setting 3 uses quarter centuries, so the break falls between 1874 and 1875; setting 4 below
    // uses whole centuries.
    EXPECT_EQ(byDate(rows, 3), QStringList({ "[1850-1874]", "1", "[1875-1899]", "2", "3", "[?]", "4" }));
    EXPECT_EQ(byDate(rows, 4), QStringList({ "[1800-1899]", "1", "2", "3", "[?]", "4" }));
    EXPECT_TRUE(byDate({}, 2).isEmpty());
    // Several undated rows share one caption; a text that is no date is unknown.
    EXPECT_EQ(byDate(dated({ { 5, QString() }, { 6, QStringLiteral("not a date") } }), 2),
        QStringList({ "[?]", "5", "6" }));
}

TEST(KLListeGroupements, PeriodsUseTheGregorianYearOfEveryCalendar)
{
    const QString republican = QStringLiteral("@#DFRENCH R@ 1 VEND an XII");
    const QString hebrew = QStringLiteral("@#DHEBREW@ 1 TSH 5634");
    // Taken as written, the years XII and 5634 would fall far from their neighbours. Converted, 1
    // Vendémiaire XII lies in 1803 and 1 Tishri 5634 in 1873.
    EXPECT_EQ(KLListe::anneeGregorienne(republican), 1803);
    EXPECT_EQ(KLListe::anneeGregorienne(hebrew), 1873);
    const QVariantList rows = dated(
        { { 1, QStringLiteral("1801") }, { 2, republican }, { 3, QStringLiteral("1870") }, { 4, hebrew } });
    // A group opens at each change of key, so rows 1 and 2 share a decade only if 1801 and the
    // converted 1803 give the same one.
    EXPECT_EQ(byDate(rows, 2), QStringList({ "[1800-1809]", "1", "2", "[1870-1879]", "3", "4" }));
}

TEST(KLListeGroupements, TheShippedCaptionsReplaceEveryPlaceholder)
{
    const KLListeIntitulesDates shipped = KLListeIntitulesDates::localises();
    EXPECT_EQ(shipped.intitulePeriode(1870, 1879), QStringLiteral("1870 to 1879"));
    // Equal bounds select the single-year caption instead of a span from a year to itself.
    EXPECT_EQ(shipped.intitulePeriode(1873, 1873), QStringLiteral("Year 1873"));
    EXPECT_EQ(shipped.inconnues, QStringLiteral("Unknown dates"));
    // Each form repeats %1, so replacing just the first occurrence would leave a placeholder in
    // the text.
    KLListeIntitulesDates twice { QStringLiteral("%1/%1"), QStringLiteral("%1..%2 (%1)"), QString() };
    EXPECT_EQ(twice.intitulePeriode(1900, 1900), QStringLiteral("1900/1900"));
    EXPECT_EQ(twice.intitulePeriode(1900, 1909), QStringLiteral("1900..1909 (1900)"));
}

TEST(KLListeLignes, RepetitionsRunsAndLookups)
{
    KLListeLignes lignes;
    // The resulting rows are 0 for group 101, 1 to 3 for record 7, 4 for the caption "7", 5 for
    // record 7 again and 6 for record 8.
    lignes.appendGroupe(101);
    lignes.appendRecord(7);
    lignes.appendRecord(7);
    lignes.appendRecord(7);
    lignes.appendIntitule(QStringLiteral("7"));
    lignes.appendRecord(7);
    lignes.appendRecord(8);
    // The repetition is the number of rows just before this one with the same record: none for row
    // 1, two for row 3.
    EXPECT_EQ(lignes.repetitionAt(1), 0);
    EXPECT_EQ(lignes.repetitionAt(3), 2);
    // A caption, even one that reads as a number, breaks the run.
    EXPECT_EQ(lignes.repetitionAt(5), 0);
    EXPECT_TRUE(lignes.isGroupRow(4));
    EXPECT_EQ(lignes.codeIdAt(4), 0);
    // Only adjacent repeats collapse. Rows 1 to 3 become one, but the 7 after the caption stays
    // because a new run starts there.
    EXPECT_EQ(lignes.sansRepetitions().description(), QStringList({ "#101", "7", "[7]", "7", "8" }));
    // Group and caption rows are skipped, while repeated records are kept as often as they occur.
    EXPECT_EQ(lignes.recordIds(), QList<qint64>({ 7, 7, 7, 7, 8 }));
    EXPECT_EQ(lignes.indexOfRecord(8), 6);
    EXPECT_EQ(lignes.indexOfGroupe(101), 0);
    EXPECT_EQ(lignes.indexOfIntitule(QStringLiteral("7")), 4);
    // Each lookup searches its own kind of row: 101 exists as a group, not as a record.
    EXPECT_EQ(lignes.indexOfRecord(101), -1);
    // A row outside the list answers as a group row, so code that asks first does not take it for
    // a person.
    EXPECT_TRUE(lignes.isGroupRow(-1));
    EXPECT_TRUE(lignes.isGroupRow(99));
}

// --- People exclusion and styled texts ------------------------------------------------------

class KLListeModeleTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fixed current date keeps the ages stable: somebody born on 1 January 2014 is 10 in
        // these tests, whenever they run.
        KLDate::setAujourdhui(QDate(2024, 6, 15));
        ASSERT_TRUE(createFamilyDocument());
        liste = KLListe::create<KLListeEssai>(&familyDocument(), 0);
        prefs = prefsIndividus();
    }
    void TearDown() override
    {
        liste->free();
        liste.reset();
        // The date is static and would carry over into other tests, so the fixed value is replaced
        // by a null date.
        KLDate::setAujourdhui(QDate());
        KLShippedFamilyFileFixture::TearDown();
    }
    // Refers to the object held by the preferences, so a change made here is seen by the next call
    // that receives *prefs.
    KLIndividusAExporter &filtre() { return *prefs->individusAExporter(); }

    std::unique_ptr<KLListeEssai> liste;
    std::unique_ptr<KLListePreferences> prefs;
};

TEST_F(KLListeModeleTest, ExclusionFollowsTheFlagsThenTheAge)
{
    const double tenYearsAgo = KLDate::sdnFromGedcom(QStringLiteral("1 JAN 2014"), QString());
    const double longAgo = KLDate::sdnFromGedcom(QStringLiteral("1 JAN 1900"), QString());
    // A "with" flag set to true keeps that kind of person, false leaves it out. The ordinary
    // person passes with all four at false, since none of the kinds applies. An undated person is
    // kept even when the young are left out, because no age can be worked out.
    struct Case {
        const char *what;
        bool marque, confidentiel, secondaire;
        double naissance;
        bool withMarques, withConfidentiels, withSecondaires, withMoinsDeXAns;
        bool exclu;
    } cases[] = {
        { "an ordinary person", false, false, false, longAgo, false, false, false, false, false },
        { "marked, marked left out", true, false, false, longAgo, false, true, true, true, true },
        { "marked, marked kept", true, false, false, longAgo, true, true, true, true, false },
        { "confidential left out", false, true, false, longAgo, true, false, true, true, true },
        { "secondary left out", false, false, true, longAgo, true, true, false, true, true },
        { "young, the young left out", false, false, false, tenYearsAgo, true, true, true, false, true },
        { "young, the young kept", false, false, false, tenYearsAgo, true, true, true, true, false },
        { "undated, the young left out", false, false, false, kNoDateSortValue, true, true, true, false,
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Built without a document: the three flags and the birth sort value set below are all the
        // exclusion is given to work with.
        KLIndividu individu;
        individu.setMarque(c.marque);
        individu.setConfidentiel(c.confidentiel);
        individu.setSecondaire(c.secondaire);
        individu.setMainEventNaissanceTri(c.naissance);
        filtre().withIndiMarques = c.withMarques;
        filtre().withIndiConfidentiels = c.withConfidentiels;
        filtre().withIndiSecondaires = c.withSecondaires;
        filtre().withMoinsDeXAns = c.withMoinsDeXAns;
        // With the limit at 75, the birth in 2014 (age 10) counts as young and the one in 1900
        // (age 124) does not.
        filtre().ageMoinsDeXAns = 75;
        EXPECT_EQ(liste->isIndividuExclu(individu, *prefs), c.exclu);
    }
}

TEST_F(KLListeModeleTest, StyledNamesCarryTheStyleOfTheSex)
{
    const QFont font(QStringLiteral("Sans"), 11);
    const qint64 homme = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 femme = klNewPerson(familyDocument(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    // Created without a sex; the table below expects such a person in the masculine style and
    // colour.
    const qint64 inconnu = klNewPerson(familyDocument(), QStringLiteral("Camille"));
    struct Case {
        qint64 codeID;
        const char *style;
        QColor colour;
    } cases[] = { { homme, "styleHomme", prefs->optionColorHomme() },
        { femme, "styleFemme", prefs->optionColorFemmes() },
        { inconnu, "styleHomme", prefs->optionColorHomme() } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        KLIndividu individu(c.codeID, &familyDocument());
        const KLAttributedString texte = liste->attributedStringForIndividu(&individu, *prefs, font);
        ASSERT_FALSE(texte.isEmpty());
        // Formats are held per character, so each position is checked; a style set on only part of
        // the name would pass a test of the first one.
        for (qsizetype i = 0; i < texte.length(); ++i) {
            EXPECT_EQ(KLListe::styleIdAt(texte, i), QString::fromLatin1(c.style));
            EXPECT_TRUE(texte.formatAt(i).font().bold());
            EXPECT_EQ(texte.formatAt(i).foreground().color(), c.colour);
        }
    }
    EXPECT_TRUE(liste->attributedStringForIndividu(nullptr, *prefs, font).isEmpty());

    // A confidential person shown as the label alone keeps the style.
    KLIndividu secret(femme, &familyDocument());
    secret.setConfidentiel(true);
    // Value 3 replaces the whole name by the label, yet the style still follows the person's sex.
    filtre().parametreIndiConfidentiels = 3;
    const KLAttributedString label = liste->attributedStringForIndividu(&secret, *prefs, font);
    EXPECT_EQ(label.string(), QStringLiteral("Confidential"));
    EXPECT_EQ(KLListe::styleIdAt(label, 0), QStringLiteral("styleFemme"));
    EXPECT_TRUE(label.formatAt(0).font().bold());

    // A person younger than the limit is masked.
    filtre().parametreIndiConfidentiels = 0;
    // False leaves out persons under the age limit, so the birth added next, ten years before the
    // fixed date, makes this one hidden.
    filtre().withMoinsDeXAns = false;
    ASSERT_TRUE(
        klInsertEvent(familyDocument(), 900, homme, KLEvenement::kNaissance, QStringLiteral("1 JAN 2014")));
    // Created after the event was inserted, so that the person is read with the birth date.
    KLIndividu jeune(homme, &familyDocument());
    EXPECT_EQ(
        liste->attributedStringForIndividu(&jeune, *prefs, font).string(), QStringLiteral("Hidden person"));
}

TEST_F(KLListeModeleTest, SosaNumbersAndUnionCaptions)
{
    const qint64 id = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    KLIndividu individu(id, &familyDocument());
    // Set directly on the object, so the test needs no ancestors to number.
    individu.setNumSosa(12);
    individu.setSosaMultiple(false);
    KLAttributedString sosa = KLListe::attributedStringForNumeroSosa(&individu, *prefs);
    EXPECT_EQ(sosa.string(), individu.strSosa());
    EXPECT_EQ(KLListe::styleIdAt(sosa, 0), QStringLiteral("styleSosa"));
    EXPECT_EQ(sosa.formatAt(0).foreground().color(), prefs->optionColorSosa());
    // The number stays the same; being reached through several lines only switches the style and
    // the colour.
    individu.setSosaMultiple(true);
    sosa = KLListe::attributedStringForNumeroSosa(&individu, *prefs);
    EXPECT_EQ(KLListe::styleIdAt(sosa, 0), QStringLiteral("styleImplexe"));
    EXPECT_EQ(sosa.formatAt(0).foreground().color(), prefs->optionColorImplexe());
    EXPECT_TRUE(KLListe::attributedStringForNumeroSosa(nullptr, *prefs).isEmpty());

    // Zero and negative union numbers give no caption at all.
    EXPECT_TRUE(KLListe::attributedStringForUnion(0).isEmpty());
    EXPECT_TRUE(KLListe::attributedStringForUnion(-3).isEmpty());
    const KLAttributedString deux = KLListe::attributedStringForUnion(2);
    EXPECT_EQ(deux.string(), QStringLiteral("     Union 2"));
    // The text begins with five spaces, at 0 to 4, so position 6 lies inside the word "Union".
    EXPECT_TRUE(deux.formatAt(6).fontItalic());
}

// --- Search on a worker, cells on demand ----------------------------------------------------

TEST_F(KLListeModeleTest, TheWorkerSearchGivesTheRowsOfTheDirectOneQueued)
{
    QList<qint64> ids;
    for (int i = 0; i < 5; ++i)
        ids.append(klNewPerson(familyDocument(), QStringLiteral("P%1").arg(i)));
    ASSERT_TRUE(liste->executeRecherche({}, *prefs).ok());
    const QStringList direct = liste->mArrayCodesIdResultats().description();
    EXPECT_EQ(liste->mNbElement(), 5);
    // Emptied so that the rows found later can only come from the worker.
    liste->setMArrayCodesIdResultats({});

    Ends done(liste.get());
    liste->lanceRecherche({}, *prefs);
    EXPECT_TRUE(liste->isRechercheEnCours());
    // Nothing is handed back before the event loop turns.
    familyDocument().queue()->waitForDone();
    EXPECT_TRUE(liste->mArrayCodesIdResultats().isEmpty());
    // Waiting here turns the event loop, which lets the queued result reach the list and the end
    // be signalled.
    ASSERT_TRUE(klWaitFor([&] { return done.count > 0; }, 10000));
    EXPECT_TRUE(done.last);
    EXPECT_FALSE(liste->isRechercheEnCours());
    EXPECT_EQ(liste->mArrayCodesIdResultats().description(), direct);
    EXPECT_EQ(liste->mArrayCodesIdResultats().recordIds().size(), ids.size());
}

TEST_F(KLListeModeleTest, ACancelledOrSupersededSearchIsDropped)
{
    klNewPerson(familyDocument(), QStringLiteral("P"));
    Ends done(liste.get());
    liste->lanceRecherche({}, *prefs);
    liste->annuleRecherche();
    EXPECT_FALSE(liste->isRechercheEnCours());
    // The worker may already have run when the search was cancelled. Letting it finish and then
    // turning the loop gives a late delivery its chance, so a count of 0 means it was dropped, not
    // merely delayed.
    familyDocument().queue()->waitForDone();
    klEndTurn();
    EXPECT_EQ(done.count, 0);
    EXPECT_TRUE(liste->mArrayCodesIdResultats().isEmpty());

    // Two searches in a row: only the second one ends.
    liste->lanceRecherche({}, *prefs);
    // Added between the two searches, so the one that counts has to find both P and Q.
    klNewPerson(familyDocument(), QStringLiteral("Q"));
    liste->lanceRecherche({}, *prefs);
    ASSERT_TRUE(klWaitFor([&] { return done.count > 0; }, 10000));
    // The wait above stops at the first end; this second round would reveal an end still to come
    // from the replaced search.
    familyDocument().queue()->waitForDone();
    klEndTurn();
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(liste->mNbElement(), 2);
}

TEST_F(KLListeModeleTest, CellsAreBuiltOnceUntilSomethingChanges)
{
    klNewPerson(familyDocument(), QStringLiteral("A"));
    klNewPerson(familyDocument(), QStringLiteral("B"));
    ASSERT_TRUE(liste->executeRecherche({}, *prefs).ok());
    const QFont font;
    const QList<int> colonnes = { 3, 4 };
    const qint64 first = liste->mArrayCodesIdResultats().codeIdAt(0);
    EXPECT_EQ(liste->cellule(0, 3, colonnes, *prefs, font).texte.string(), QStringLiteral("%1:3").arg(first));
    // Repeats the cell just built and must not build it again: three requests, two cells.
    liste->cellule(0, 3, colonnes, *prefs, font);
    liste->cellule(0, 4, colonnes, *prefs, font);
    EXPECT_EQ(liste->cellsBuilt, 2);

    // A change of the family file, of the settings or of the font drops them.
    KLNotificationCenter::defaultCenter().post(QString(KLDatabaseHasChanged), nullptr,
        { { QStringLiteral("KLDOCUMENT_URL"), familyDocument().fileURL() } });
    liste->cellule(0, 3, colonnes, *prefs, font);
    EXPECT_EQ(liste->cellsBuilt, 3);
    // The same notification for another file leaves the cache alone, so the count stays at 3.
    KLNotificationCenter::defaultCenter().post(QString(KLDatabaseHasChanged), nullptr,
        { { QStringLiteral("KLDOCUMENT_URL"), QUrl::fromLocalFile(QStringLiteral("/elsewhere.kmw")) } });
    liste->cellule(0, 3, colonnes, *prefs, font);
    EXPECT_EQ(liste->cellsBuilt, 3);
    // Nothing is announced here; the change is noticed through the preferences passed to the next
    // request.
    prefs->setOptionFormatDate(prefs->optionFormatDate() + 1);
    liste->cellule(0, 3, colonnes, *prefs, font);
    EXPECT_EQ(liste->cellsBuilt, 4);
    liste->cellule(0, 3, colonnes, *prefs, QFont(QStringLiteral("Serif"), 20));
    EXPECT_EQ(liste->cellsBuilt, 5);
    // A new search drops the cells too, even with the same settings, font and data.
    ASSERT_TRUE(liste->executeRecherche({}, *prefs).ok());
    liste->cellule(0, 3, colonnes, *prefs, QFont(QStringLiteral("Serif"), 20));
    EXPECT_EQ(liste->cellsBuilt, 6);
}

TEST_F(KLListeModeleTest, LimitationFiltersFollowTheSettings)
{
    prefs->setIsOnlyDateConnue(true);
    prefs->setIsLimitationPeriode(true);
    prefs->setFiltreLimitationDateDebut(1850);
    prefs->setFiltreLimitationDateFin(1860);
    prefs->setIsOnlyLieuConnu(true);
    prefs->setIsLimitationLieu(true);
    prefs->setFiltreLimitationLieuCommencePar(QStringLiteral("Par"));
    // 9 matches no place field, which makes the filter fall back on the town.
    prefs->setFiltreTypeLimitationLieu(9);
    liste->addFiltresLimitationDatesWithPreferences(*prefs);
    liste->addFiltresLimitationLieuxWithPreferences(*prefs);
    const QList<KLFiltre> &f = liste->filtres();
    // Three date filters come first (date known, start, end), then two for places (place known,
    // beginning of the name).
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(f[0].getTypeFiltre(), 202);
    EXPECT_EQ(f[1].getTypeFiltre(), 203);
    EXPECT_EQ(f[1].getTypeComparaison(), 0);
    // The bounds are given as years and widened to whole days, from 1 January 1850 to 31 December
    // 1860, so both end years belong to the period.
    EXPECT_EQ(f[1].getValeurFiltre().value<KLDate>().dateGed(), QStringLiteral("1 JAN 1850"));
    EXPECT_EQ(f[2].getTypeComparaison(), 1);
    EXPECT_EQ(f[2].getValeurFiltre().value<KLDate>().dateGed(), QStringLiteral("31 DEC 1860"));
    EXPECT_EQ(f[3].getTypeFiltre(), 205);
    // An unknown place field searches the town.
    EXPECT_EQ(f[4].getTypeFiltre(), 206);
    EXPECT_EQ(f[4].getTypeComparaison(), 4);
    // The add methods append to what is there, so the list is emptied before the place field
    // changes.
    liste->clearFiltre();
    prefs->setFiltreTypeLimitationLieu(4);
    liste->addFiltresLimitationLieuxWithPreferences(*prefs);
    // Field 4 is a known one and selects its own filter type, 210, instead of the town's 206.
    EXPECT_EQ(liste->filtres().last().getTypeFiltre(), 210);
}
