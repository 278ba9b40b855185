/*
 * Checks place searches along their two routes: a web request, answered here by a canned HTTP
 * server, and the gazetteer, which answers when no web address is set. The address lives in the
 * standard user defaults shared by the whole process, so the fixture sets it before each test and
 * clears it afterwards. On both routes the result reaches a callback after search() has returned,
 * so the tests wait for it. A web reply that fails in any of the ways tried here still calls back,
 * with an empty list.
 */
#include "Dictionnaires/KLPlaceSearchService.h"

#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLCannedHttpServer.h"
#include "support/KLReferenceData.h"
#include "support/KLWaitFor.h"

#include <QElapsedTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>

namespace
{

const QString searchKey = QStringLiteral("SearchLieu");

// Reduces the places to their town names, in order, so a whole answer can be compared at once.
QStringList villes(const QList<KLLieu> &lieux)
{
    QStringList names;
    for (const KLLieu &lieu : lieux)
        names << lieu.ville();
    return names;
}

class KLPlaceSearchServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no search is sent when
        // the server could not start.
        ASSERT_TRUE(server.isListening());
        KLWebAddresses::setAddressForKey(KLUserDefaults::standardUserDefaults(), searchKey, server.address());
    }
    void TearDown() override
    {
        // Clears the address so that it does not outlive the fixture: the gazetteer tests need
        // searchUrl() to be empty.
        KLWebAddresses::setAddressForKey(KLUserDefaults::standardUserDefaults(), searchKey, QString());
    }
    // Runs one search to its answer.
    std::optional<QList<KLLieu>> searchFor(const QString &text)
    {
        // The optional tells "no answer yet" from "answered with no place", which is an empty list
        // inside it.
        std::optional<QList<KLLieu>> answer;
        service.search(text, [&answer](QList<KLLieu> lieux) { answer = std::move(lieux); });
        // The callback must not run during the call itself, so a caller can finish its own work
        // before the answer comes.
        EXPECT_FALSE(answer) << "answered inside search()";
        klWaitFor([&answer] { return answer.has_value(); }, 10000);
        return answer;
    }

    KLCannedHttpServer server;
    KLPlaceSearchService service;
};

TEST_F(KLPlaceSearchServiceTest, WebRepliesGiveTheirPlacesInOrderAndBadOnesNone)
{
    struct Case {
        const char *name;
        int status;
        QByteArray body;
        QStringList villes;
        QStringList pays;
    };
    // The place comes first and is well formed, followed by a 2 MiB comment. A reader that merely
    // stopped at its size limit would still return Paris, whereas the whole reply must be refused.
    QByteArray oversized = "<r><lieu ville=\"Paris\"/><!--" + QByteArray(2 * 1024 * 1024, 'x') + "--></r>";
    const QList<Case> cases {
        { "two places", 200,
            "<?xml version=\"1.0\"?><reponse><lieu ville=\"Beaumont\" pays=\"France\"/>"
            "<lieu ville=\"Beaumont\" pays=\"Belgique\"/></reponse>",
            { "Beaumont", "Beaumont" }, { "France", "Belgique" } },
        { "none", 200, "<reponse/>", {}, {} },
        { "malformed", 200, "<reponse><lieu ville=\"Beaumont\"", {}, {} },
        { "oversized", 200, oversized, {}, {} },
        { "error status", 500, "<reponse><lieu ville=\"Beaumont\"/></reponse>", {}, {} },
    };
    // The same service and server serve every row, so a bad reply must not disturb the next
    // search. The status 500 row carries a readable place to show that the status alone discards
    // the body.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.status = c.status;
        server.body = c.body;
        const auto answer = searchFor(QStringLiteral("Beaumont"));
        // A bad reply must still produce an answer; only its list is empty.
        ASSERT_TRUE(answer);
        EXPECT_EQ(villes(*answer), c.villes);
        QStringList pays;
        for (const KLLieu &lieu : *answer)
            pays << lieu.pays();
        EXPECT_EQ(pays, c.pays);
    }
}

TEST_F(KLPlaceSearchServiceTest, AStalledServerIsCutByTheTimeOut)
{
    // The server takes the request but sends nothing, so only the service's own limit of 300 ms
    // can end the search.
    server.answers = false;
    service.setTimeoutMs(300);
    QElapsedTimer clock;
    clock.start();
    const auto answer = searchFor(QStringLiteral("Beaumont"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->isEmpty());
    // The margin above 300 ms is for slow machines, yet it stays well under the 10 seconds
    // searchFor() would wait.
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST_F(KLPlaceSearchServiceTest, TheTextStaysInsideTheLieuValue)
{
    server.body = "<r/>";
    // Each special character could break the address if left as it is: "&" would start a second
    // item, "#" would cut the text off as a fragment, and "+" may be read as a space.
    const QString text = QStringLiteral("Saint-Jean & Marie #2 a+b=c 100% Île");
    ASSERT_TRUE(searchFor(text));
    ASSERT_EQ(server.requests.size(), 1);
    const QUrl asked = server.requests.first();
    const QUrlQuery query(asked);
    EXPECT_EQ(query.queryItems().size(), 1);
    // "+" decoded as a form would: it must have been sent encoded.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lieu"), QUrl::FullyDecoded), text);
    EXPECT_FALSE(asked.toEncoded().contains('#'));
    EXPECT_FALSE(asked.toEncoded().contains('+'));
    EXPECT_EQ(asked.path(), QStringLiteral("/message.php"));
}

TEST_F(KLPlaceSearchServiceTest, ANewSearchCancelsTheLastOne)
{
    server.body = "<r><lieu ville=\"Paris\"/></r>";
    int firstCalls = 0;
    // Not waited for: the next search starts while this one is still pending and must silence its
    // callback for good.
    service.search(QStringLiteral("Lyon"), [&firstCalls](QList<KLLieu>) { ++firstCalls; });
    const auto answer = searchFor(QStringLiteral("Paris"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(villes(*answer), QStringList { "Paris" });
    // cancel() too: nothing answers.
    int cancelledCalls = 0;
    service.search(QStringLiteral("Nantes"), [&cancelledCalls](QList<KLLieu>) { ++cancelledCalls; });
    service.cancel();
    EXPECT_FALSE(service.isSearching());
    // The condition is never true, so the wait lasts its full 300 ms and gives a cancelled search
    // time to call back wrongly.
    klWaitFor([] { return false; }, 300);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(cancelledCalls, 0);
}

TEST(KLPlaceSearchServiceGazetteerTest, WithoutAnAddressTheGazetteerAnswers)
{
    KLScopedReferenceData reference;
    // The precondition of the test: with an address set, the search would go to the web instead.
    ASSERT_TRUE(KLPlaceSearchService::searchUrl(QStringLiteral("Paris")).isEmpty());
    KLPlaceSearchService service;
    std::optional<QList<KLLieu>> answer;
    service.search(
        QStringLiteral("saint-malo"), [&answer](QList<KLLieu> lieux) { answer = std::move(lieux); });
    EXPECT_FALSE(answer);
    ASSERT_TRUE(klWaitFor([&answer] { return answer.has_value(); }));
    ASSERT_FALSE(answer->isEmpty());
    const KLLieu &first = answer->first();
    EXPECT_EQ(first.ville(), "Saint-Malo");
    EXPECT_EQ(first.pays(), "France");
    EXPECT_FALSE(first.departement().isEmpty());
    // A tenth of a degree is enough to recognise the town without tying the test to the exact
    // figures of the data.
    EXPECT_NEAR(first.latitude(), 48.65, 0.1);
    EXPECT_NEAR(first.longitude(), -2.0, 0.1);

    // The exact name first, a country keeps its towns, and the list is bounded.
    const QList<KLLieu> paris = KLPlaceSearchService::searchGazetteer(QStringLiteral("Paris"));
    ASSERT_FALSE(paris.isEmpty());
    EXPECT_EQ(paris.first().ville(), "Paris");
    for (const KLLieu &lieu : KLPlaceSearchService::searchGazetteer(QStringLiteral("Beaumont, Belgique")))
        EXPECT_EQ(lieu.pays(), "Belgique");
    // Two letters match more towns than the list may hold, so the size is exactly the limit.
    EXPECT_EQ(KLPlaceSearchService::searchGazetteer(QStringLiteral("Sa")).size(),
        KLPlaceSearchService::kMaxGazetteerPlaces);
    // A text made only of spaces counts as no search and does not list the gazetteer.
    EXPECT_TRUE(KLPlaceSearchService::searchGazetteer(QStringLiteral("  ")).isEmpty());
}

// A gazetteer that cannot be found gives an empty list, just like a town that is unknown.
TEST(KLPlaceSearchServiceGazetteerTest, WithoutTheGazetteerNothingIsFound)
{
    KLScopedReferenceData missing(
        KLScopedReferenceData::generatedPath(QStringLiteral("data_Kinloom.sqlite")), QString());
    EXPECT_TRUE(KLPlaceSearchService::searchGazetteer(QStringLiteral("Paris")).isEmpty());
}

} // namespace
