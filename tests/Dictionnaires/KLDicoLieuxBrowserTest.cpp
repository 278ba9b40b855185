// The browsing of the place dictionary without a window: the folded
// search over the five texts, the column orders, the list cells, uses and
// statistics, variants, replacement and unused places.
#include "Dictionnaires/KLDicoLieuxBrowser.h"

#include "Dictionnaires/KLLieuxFixture.h"

namespace
{

using Ids = QList<qint64>;
using OrderBy = KLDictionarySearch::OrderBy;

// Adds a browser on the seeded document. The numbers expected below are seeded ids: 1 is Paris, 2
// Paris 1er, 3 St-Denis, 4 L'Isle-Adam, 5 the place without a town and 6 Lyon.
class KLDicoLieuxBrowserTest : public KLLieuxFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: the browser is given the address of the document that the base
        // sets up.
        KLLieuxFixture::SetUp();
        browser = std::make_unique<KLDicoLieuxBrowser>(&doc());
    }
    // Sets the three criteria on each call, so nothing is carried over from the search before. The
    // sort order is not among them and stays as last set. The ids come back in list order.
    Ids search(const QString &text, bool beginsWith, bool onlyNonUsed = false)
    {
        browser->setBeginsWith(beginsWith);
        browser->setSearchText(text);
        browser->setOnlyNonUsed(onlyNonUsed);
        browser->recherche();
        return browser->identifiers();
    }
    std::unique_ptr<KLDicoLieuxBrowser> browser;
};

TEST_F(KLDicoLieuxBrowserTest, SearchesFoldTheTextAsThePlacesSearchColumns)
{
    struct Case {
        const char *name;
        QString text;
        bool beginsWith;
        Ids expected;
    } cases[] = {
        { "an empty text lists all by town, townless last", QString(), false, { 4, 6, 1, 2, 3, 5 } },
        { "St stands for Saint", QStringLiteral("st denis"), true, { 3 } },
        { "Saint with a hyphen", QStringLiteral("Saint-Denis"), true, { 3 } },
        { "an apostrophe typed", QStringLiteral("l'isle"), true, { 4 } },
        { "the apostrophe left out", QStringLiteral("lisle"), true, { 4 } },
        { "contains finds a department", QStringLiteral("oise"), false, { 4 } },
        { "begins with does not", QStringLiteral("oise"), true, {} },
        { "a region brings the whole group", QStringLiteral("ile de"), true, { 1, 2 } },
        { "accents folded", QStringLiteral("rhône"), true, { 6 } },
    };
    // "st denis" and "Saint-Denis" both find place 3, stored as "St-Denis": the typed text and the
    // stored one are brought to the same form before they are compared.
    for (const Case &c : cases)
        EXPECT_EQ(search(c.text, c.beginsWith), c.expected) << c.name;
    // Lyon alone has no event.
    EXPECT_EQ(search(QString(), false, true), Ids({ 6 }));
    // The search before left only unused places listed, so the full list is asked for again before
    // the counter is read.
    search(QString(), false);
    EXPECT_EQ(browser->strXxxOnXxx(), QStringLiteral("6/6"));
}

TEST_F(KLDicoLieuxBrowserTest, EveryColumnSortsWithEmptyValuesLastAndCoordinatesAsNumbers)
{
    // Descending is not the ascending list read backwards: for towns 4, 6, 1, 2, 3, 5 becomes 3,
    // 2, 1, 6, 4, 5, with the townless place 5 last both times. A missing latitude is not moved to
    // the end: place 3 has none and comes before 6, 1 and 4.
    struct Case {
        const char *name;
        OrderBy orderBy;
        bool descending;
        Ids expected;
    } cases[] = {
        { "town, townless last", OrderBy::Ville, false, { 4, 6, 1, 2, 3, 5 } },
        { "town descending, townless still last", OrderBy::Ville, true, { 3, 2, 1, 6, 4, 5 } },
        { "place code, empty last", OrderBy::LieuCode, true, { 3, 2, 1, 6, 4, 5 } },
        { "country, empty last", OrderBy::LieuPays, false, { 4, 6, 1, 2, 3, 5 } },
        { "latitude as numbers, unlocated among them", OrderBy::LieuLatitude, false, { 5, 2, 3, 6, 1, 4 } },
        { "longitude descending", OrderBy::LieuLongitude, true, { 6, 3, 1, 4, 2, 5 } },
    };
    for (const Case &c : cases) {
        // The order is set before the search, which is what builds the list that the ids are read
        // from.
        browser->setOrder(c.orderBy, c.descending);
        EXPECT_EQ(search(QString(), false), c.expected) << c.name;
    }
}

TEST_F(KLDicoLieuxBrowserTest, EntriesShowTheirTextsAndCoordinatesOnlyWhenSet)
{
    const KLDictionaryEntry stDenis = browser->loadEntry(StDenis);
    EXPECT_EQ(stDenis.stored, QStringLiteral("St-Denis"));
    EXPECT_EQ(
        stDenis.values.value(QStringLiteral("departement")).toString(), QStringLiteral("Seine-Saint-Denis"));
    // The two coordinates are shown independently: the latitude is not set and gives an empty
    // text, while the longitude is still written, with six decimals.
    EXPECT_EQ(stDenis.values.value(QStringLiteral("latitude")).toString(), QString());
    EXPECT_EQ(stDenis.values.value(QStringLiteral("longitude")).toString(), QStringLiteral("2.360000"));
    EXPECT_TRUE(stDenis.hasNote);
    EXPECT_TRUE(stDenis.hasMedia);
    EXPECT_FALSE(browser->loadEntry(Lyon).hasNote);
    // An id that does not exist gives an entry whose codeID is 0, which is how a caller can tell
    // that nothing was found.
    EXPECT_EQ(browser->loadEntry(999).codeID, 0);
    // The principal caption is the stored town of the principal.
    EXPECT_EQ(browser->principalCaption(browser->loadEntry(Paris1er)), QStringLiteral("Paris"));
    // A place attached to no other gets its own stored town as the caption.
    EXPECT_EQ(browser->principalCaption(browser->loadEntry(IsleAdam)), QStringLiteral("L'Isle-Adam"));
}

TEST_F(KLDicoLieuxBrowserTest, UsesAreTheEventsInDateOrderAndTheChartCountsDatedOnes)
{
    // Event 301 comes before 300, so the order is that of the dates and not of the ids.
    EXPECT_EQ(browser->utilisations(Paris), Ids({ 301, 300 }));
    EXPECT_EQ(browser->utilisations(Lyon), Ids());
    // Id 0 has no uses here, though the chart below takes the same 0 to mean the events without a
    // place.
    EXPECT_EQ(browser->utilisations(0), Ids());
    // This place does have an event, 303, but an undated one, so the chart stays empty.
    EXPECT_EQ(browser->statistique(StDenis).size(), 0);
    EXPECT_EQ(browser->statistique(Morbihan).size(), 2);
    // No place selected: the dated events without place.
    EXPECT_EQ(browser->statistique(0).size(), 1);
}

TEST_F(KLDicoLieuxBrowserTest, VariantCandidatesAreLonePlacesOtherThanTheCurrentOne)
{
    // Paris and Paris 1er are grouped: never offered, in either mode.
    EXPECT_EQ(browser->variantCandidates(IsleAdam, QStringLiteral("PA"), true), Ids());
    EXPECT_EQ(browser->variantCandidates(IsleAdam, QStringLiteral("l'isle"), true), Ids());
    // The text is only put in upper case without diacritics: the apostrophe
    // of the typed text is not dropped as the search columns drop it.
    EXPECT_EQ(browser->variantCandidates(Lyon, QStringLiteral("lisle"), true), Ids({ 4 }));
    // The apostrophe is kept in the typed text but is absent from the column it is compared with,
    // so the exact spelling finds nothing where "lisle" finds place 4.
    EXPECT_EQ(browser->variantCandidates(Lyon, QStringLiteral("l'isle"), true), Ids());
    // The last argument asks for a match at the start. "DENIS" is inside the search text of place
    // 3 but does not begin it, so it is found here and not in the next line.
    EXPECT_EQ(browser->variantCandidates(Lyon, QStringLiteral("DENIS"), false), Ids({ 3 }));
    EXPECT_EQ(browser->variantCandidates(Lyon, QStringLiteral("DENIS"), true), Ids());
    // Adding a variant to a lone place makes it a principal.
    ASSERT_TRUE(browser->addVariante(Lyon, IsleAdam).ok());
    // The first argument became the principal and the second its variant. Both are loaded again,
    // as an entry read earlier would not show the change.
    EXPECT_TRUE(browser->loadEntry(Lyon).isPrincipal());
    EXPECT_TRUE(browser->loadEntry(IsleAdam).isVariante());
    // The caption now follows the new link to Lyon; while it stood alone, this place showed its
    // own town.
    EXPECT_EQ(browser->principalCaption(browser->loadEntry(IsleAdam)), QStringLiteral("Lyon"));
}

TEST_F(KLDicoLieuxBrowserTest, AReplacementMovesEventsMediaAndNoteAndDissolvesAGroupOfTwo)
{
    // Principals are never offered, nor the current place.
    EXPECT_EQ(browser->replaceCandidates(Paris1er, QStringLiteral("PARIS")), Ids());
    // An empty text lists all that may replace place 3: not 3 itself nor the principal 1, but the
    // variant 2 is allowed, unlike among the variant candidates. The townless place 5 comes first
    // here, not last as in the browser's list.
    EXPECT_EQ(browser->replaceCandidates(StDenis, QString()), Ids({ 5, 4, 6, 2 }));
    // The first argument is the place that goes and the second the one that takes over what it
    // owned.
    ASSERT_TRUE(browser->replaceEntry(StDenis, Lyon).ok());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Lieux WHERE CodeID = 3")), 0);
    // The rows keep their own ids and only their owner changes, so each one is looked up by its
    // seeded id.
    EXPECT_EQ(count(QStringLiteral("SELECT CodeLieu FROM Evenements WHERE CodeID = 303")), Lyon);
    EXPECT_EQ(count(QStringLiteral("SELECT XrefProprietaire FROM LiensMedias WHERE CodeID = 501")), Lyon);
    EXPECT_EQ(count(QStringLiteral("SELECT CodeProprietaire FROM Notes WHERE CodeID = 400")), Lyon);
    // Paris 1er replaced by Lyon: the group of two is gone.
    ASSERT_TRUE(browser->replaceEntry(Paris1er, Lyon).ok());
    // Paris was a principal with one variant. Once that variant is gone its link is back to 0,
    // which makes it a lone place again.
    EXPECT_EQ(browser->loadEntry(Paris).rattachement, 0);
    // Undated events sort by their value 0, first.
    EXPECT_EQ(browser->utilisations(Lyon), Ids({ 303, 302 }));
}

TEST_F(KLDicoLieuxBrowserTest, UnusedPlacesGoAllAtOnce)
{
    struct Case {
        const char *name;
        const char *sql;
        qint64 removed;
    } cases[] = {
        { "none", "UPDATE Evenements SET CodeLieu = 6 WHERE CodeID = 307", 0 },
        { "one", "", 1 },
        { "three", "UPDATE Evenements SET CodeLieu = 0 WHERE CodeLieu IN (3, 4)", 3 },
    };
    for (const Case &c : cases) {
        // Each case deletes places, so the tables are seeded again before the next one. The
        // browser is kept and must read the new rows.
        seedLieux(familyConnection());
        if (*c.sql)
            seed(familyConnection(), QString::fromLatin1(c.sql));
        // As seeded, only Lyon is unused. Giving it event 307 leaves none; taking the place off
        // the events of 3 and 4 leaves 3, 4 and 6, hence three.
        EXPECT_EQ(browser->arrayUnused().size(), c.removed) << c.name;
        KLResult<qint64> done = browser->deleteUnused();
        ASSERT_TRUE(done.ok()) << c.name;
        // The result carries the number of places deleted, which must match the list read just
        // before.
        EXPECT_EQ(done.value(), c.removed) << c.name;
        EXPECT_TRUE(browser->arrayUnused().isEmpty()) << c.name;
    }
}

} // namespace
