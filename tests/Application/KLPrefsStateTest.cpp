/*
 * Checks the logic behind the preferences window without opening one: panel choice and window
 * geometry, auto-save minutes, numbering, date order and the country list. The static functions
 * are tested on plain values; the others go through a KLPrefsState built on the fixture's
 * controller and defaults, and the tests then read the stored keys back. Posted catches the
 * notifications that tell views to reload, and CountingTimer stands in for the documents' timers
 * so that no time has to pass. The timer maker and the date order are shared by the whole process,
 * so TearDown() sets them again after each test.
 */
#include "Application/KLPrefsState.h"
#include "Application/KLAppControllerFixture.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLDocumentServices.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <gtest/gtest.h>

namespace
{

// Records the notifications of one name while it lives.
class Posted
{
public:
    // The null passed as sender does not narrow the observation: the tests below receive notes
    // with a null sender and notes with a local variable's address. The callback captures this, so
    // the object must stay at one address while it is registered.
    explicit Posted(const QString &name)
    {
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            name, nullptr, [this](const KLNotification &n) { notes.append(n); });
    }
    // Without the removal, a later post would call a lambda whose object is gone.
    ~Posted() { KLNotificationCenter::defaultCenter().removeObserver(m_token); }
    QList<KLNotification> notes;

private:
    KLNotificationCenter::Token m_token = 0;
};

// Auto-save timers that record how often they were started.
class CountingTimer : public KLDocumentTimer
{
public:
    // The list holds plain pointers and owns nothing. The timers belong to whoever received them
    // from the maker, so the pointers are good only while those owners live.
    explicit CountingTimer(QList<CountingTimer *> &made) { made.append(this); }
    // The callback is dropped, so a started timer fires no save during a test; only the interval
    // and the number of starts are kept.
    void start(qint64 intervalMs, std::function<void()>) override
    {
        interval = intervalMs;
        active = true;
        ++starts;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    qint64 intervalMs() const override { return interval; }
    qint64 interval = 0;
    bool active = false;
    // stop() leaves this count alone, so it covers the whole life of the timer and tells a
    // restarted timer from a newly made one.
    int starts = 0;
};

class KLPrefsStateTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        state = std::make_unique<KLPrefsState>(*controller, *defaults);
    }
    void TearDown() override
    {
        // The maker installed by the auto-save test captures that test's local list by reference,
        // and the list is gone by now. A document making a timer later would write into it.
        KLDocumentTimer::setMaker({});
        // The date test leaves order 0 in force in KLDate; order 1, which reads the month first,
        // is put back for the tests that follow.
        KLDate::initDateWithOrder(1);
        // The state was built from the fixture's controller and defaults, so it goes before the
        // base class tears those down.
        state.reset();
        KLAppControllerFixture::TearDown();
    }
    std::unique_ptr<KLPrefsState> state;
};

} // namespace

TEST(KLPrefsStatePanels, EachTagShowsItsPanelAndUnknownTagsTheGeneralOne)
{
    // Tags 3 and 6 lie inside the range 1 to 8 but have no panel of their own, so they give the
    // general one, as 0, -1 and 9 do.
    const struct {
        int tag;
        KLPrefsState::Panel panel;
    } cases[] = {
        { 1, KLPrefsState::panelGeneral },
        { 2, KLPrefsState::panelAffichage },
        { 3, KLPrefsState::panelGeneral },
        { 4, KLPrefsState::panelCoherence },
        { 5, KLPrefsState::panelExceptions },
        { 6, KLPrefsState::panelGeneral },
        { 7, KLPrefsState::panelRegion },
        { 8, KLPrefsState::panelSaisie },
        { 0, KLPrefsState::panelGeneral },
        { -1, KLPrefsState::panelGeneral },
        { 9, KLPrefsState::panelGeneral },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLPrefsState::panelForTag(c.tag), c.panel) << "tag " << c.tag;
    // Every panel's toolbar item leads back to it.
    for (int p = KLPrefsState::panelGeneral; p <= KLPrefsState::panelSaisie; ++p) {
        // Casting the counter relies on the panel values being consecutive; a gap in the
        // enumeration would test a value that names no panel.
        const auto panel = KLPrefsState::Panel(p);
        EXPECT_EQ(KLPrefsState::panelForTag(KLPrefsState::tagForPanel(panel)), panel);
    }
}

TEST(KLPrefsStatePanels, TheWindowKeepsItsTopEdgeAndGrowsEvenlyOnBothSides)
{
    // The frame exceeds its content by 40 in width and 60 in height, and that margin is carried
    // over to the next panel.
    const QRect frame(300, 200, 500, 400); // a 460 x 340 content area
    const QSize content(460, 340);
    // For a 560 x 340 panel the width is 560 + 40 = 600, which is 100 more than before, so left
    // goes from 300 to 250. For 400 x 300 the width is 440, 60 less, so left goes to 330 and the
    // height becomes 300 + 60 = 360.
    const struct {
        QSize panel;
        int left, top, width, height;
    } cases[] = {
        { QSize(560, 340), 250, 200, 600, 400 }, // 100 wider: the left edge moves 50 to the left
        { QSize(460, 380), 300, 200, 500, 440 }, // 40 taller: the top edge stays, the bottom goes down
        { QSize(400, 300), 330, 200, 440, 360 }, // smaller: the left edge comes in by half
        { QSize(461, 340), 300, 200, 501, 400 }, // an odd width: the extra point goes to the right
        { content, 300, 200, 500, 400 },
    };
    for (const auto &c : cases) {
        const QRect next = KLPrefsState::frameForPanel(frame, content, c.panel);
        EXPECT_EQ(next, QRect(c.left, c.top, c.width, c.height))
            << c.panel.width() << "x" << c.panel.height();
        EXPECT_EQ(next.top(), frame.top());
    }
    // Moved back inside the screen: the moved window's edges, the size wanted.
    EXPECT_EQ(KLPrefsState::frameAfterScreenCheck(QRect(-40, 200, 600, 440), QRect(10, 180, 500, 400)),
        QRect(10, 180, 600, 440));
}

TEST(KLPrefsStateAutoSave, TheMinutesTypedAreKeptWithinOneToAHundred)
{
    // The number at the start of the text is read, then held within 1 to 100. "12a" gives 12 and "
    // 7" gives 7, while "a" and the empty text yield no number and end at 1. The 23-digit value
    // must end at the upper limit and not wrap round to a small or negative number.
    const struct {
        const char *typed;
        int minutes;
    } cases[] = {
        { "250", 100 },
        { "0", 1 },
        { "a", 1 },
        { "", 1 },
        { "15", 15 },
        { "100", 100 },
        { "101", 100 },
        { "-5", 1 },
        { "12a", 12 },
        { " 7", 7 },
        { "99999999999999999999999", 100 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLPrefsState::autoSaveMinutesForText(QString::fromLatin1(c.typed)), c.minutes) << c.typed;
}

TEST_F(KLPrefsStateTest, TypedMinutesAreStoredAndEveryOpenDocumentRestartsItsTimer)
{
    // Documents read the interval from the program's own store.
    KLUserDefaults &standard = KLUserDefaults::standardUserDefaults();
    const QString key = QStringLiteral("KLPrefsAutoSaveMinute");
    // The destructor removes the key even when an ASSERT leaves the test early; otherwise the
    // typed minutes would stay in the program's own store for later tests.
    struct Forget {
        KLUserDefaults &store;
        QString key;
        ~Forget() { store.removeObjectForKey(key); }
    } forget { standard, key };
    // The fixture's state writes to another store, which the documents would not read, so this
    // test needs a state of its own.
    KLPrefsState programState(*controller, standard);
    QList<CountingTimer *> timers;
    KLDocumentTimer::setMaker([&timers] { return std::make_unique<CountingTimer>(timers); });
    controller->documents().addDocument(std::make_unique<MyDocument>());
    controller->documents().addDocument(std::make_unique<MyDocument>());

    EXPECT_EQ(programState.changeAutoSaveMinutesText(QStringLiteral("250")), 100);
    EXPECT_EQ(standard.integerForKey(key), 100);
    EXPECT_TRUE(timers.isEmpty()); // typing alone restarts nothing

    programState.restartAutoSaveTimers();
    // One timer per open document. The loops below would pass on an empty list, hence the fatal
    // check.
    ASSERT_EQ(timers.size(), 2);
    for (const CountingTimer *timer : timers) {
        EXPECT_TRUE(timer->active);
        // 100 minutes are 6,000,000 milliseconds.
        EXPECT_EQ(timer->interval, 100 * 60 * 1000);
    }
    programState.changeAutoSaveMinutesText(QStringLiteral("x"));
    programState.restartAutoSaveTimers();
    for (const CountingTimer *timer : timers) {
        // The count reaches 2 on the same two objects: a restart starts the existing timer again.
        // A replacement timer would join the list with a count of 1 and fail here.
        EXPECT_EQ(timer->starts, 2);
        EXPECT_EQ(timer->interval, 60 * 1000);
    }
}

TEST_F(KLPrefsStateTest, TheNumberingChoiceSetsExactlyOneKeyAndReloadsEveryView)
{
    // The position of a key is the tag of its choice, and numeros uses the same positions: tag 1
    // turns on the second key and gives 5.
    const QString keys[] = { QStringLiteral("KLPrefsNumeroSosa"),
        QStringLiteral("KLPrefsNumeroSosaEtUtilisateur"), QStringLiteral("KLPrefsNumeroUtilisateur") };
    const int numeros[] = { 1, 5, 4 };
    for (int tag = 0; tag < 3; ++tag) {
        // Declared inside the loop so that each choice is checked against its own notifications,
        // exactly one per change.
        Posted reloads(KLDatabaseHasChanged);
        state->changeShowNumerotation(tag);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(defaults->boolForKey(keys[k]), k == tag) << "tag " << tag << " key " << k;
        EXPECT_EQ(state->numberingTag(), tag);
        EXPECT_EQ(KLPrefsState::currentPreferencesNumeros(*defaults), numeros[tag]);
        ASSERT_EQ(reloads.notes.size(), 1);
        EXPECT_EQ(reloads.notes.first().sender, nullptr);
    }
}

TEST_F(KLPrefsStateTest, TheNumberingInForceFollowsTheFirstKeyThatIsOn)
{
    // Several keys can be on in the store, and the earliest in this order wins: with the last two
    // on, the result is 5 and tag 1. With none on the number is 0, yet the tag is 2, so the tag
    // alone does not tell this case from the user numbers.
    const struct {
        bool sosa, sosaEtUtilisateur, utilisateur;
        int numeros, tag;
    } cases[] = {
        { true, true, true, 1, 0 }, { false, true, true, 5, 1 }, { false, false, true, 4, 2 },
        { false, false, false, 0, 2 }, // nothing on: the matrix opens on the user numbers
    };
    for (const auto &c : cases) {
        defaults->setBool(c.sosa, QStringLiteral("KLPrefsNumeroSosa"));
        defaults->setBool(c.sosaEtUtilisateur, QStringLiteral("KLPrefsNumeroSosaEtUtilisateur"));
        defaults->setBool(c.utilisateur, QStringLiteral("KLPrefsNumeroUtilisateur"));
        EXPECT_EQ(KLPrefsState::currentPreferencesNumeros(*defaults), c.numeros);
        EXPECT_EQ(state->numberingTag(), c.tag);
    }
}

TEST_F(KLPrefsStateTest, TheDateOrderIsAppliedAndStoredForTheNextStart)
{
    // Day and month are both 12 or less, so the text is a valid date in either order and the
    // result shows which one was applied.
    const QString typed = QStringLiteral("3/12/1850");
    Posted reloads(KLDatabaseHasChanged);
    // Its value is unused; the address serves to recognise the sender in the notifications.
    int sender = 0;

    state->changeDateOrder(1, &sender);
    EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(typed), QStringLiteral("12 MAR 1850"));
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLJourMoisAnnee")), 1);
    EXPECT_EQ(state->dateOrderColumn(), 1);

    state->changeDateOrder(0, &sender);
    EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(typed), QStringLiteral("3 DEC 1850"));
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLJourMoisAnnee")), 0);
    EXPECT_EQ(state->dateOrderColumn(), 0);

    // Another column changes nothing, but the views are told all the same.
    state->changeDateOrder(2, &sender);
    EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(typed), QStringLiteral("3 DEC 1850"));
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLJourMoisAnnee")), 0);
    // Three calls, three notifications: the ignored column 2 is counted too.
    ASSERT_EQ(reloads.notes.size(), 3);
    for (const KLNotification &note : reloads.notes)
        EXPECT_EQ(note.sender, &sender);
}

TEST_F(KLPrefsStateTest, CountriesAreSortedByNameAndTheirCodesToggledInTheStoredList)
{
    defaults->setObject(
        QStringList { QStringLiteral("FR"), QStringLiteral("BE") }, QStringLiteral("KLPrefsCompletionLieux"));
    // Given out of order, with one name in lower case. The sort ignores case, since a plain
    // comparison would put "belgique" last. The rows become 0 DE, 1 BE, 2 FR, 3 CH, and the row
    // numbers below refer to that order.
    state->setCountries({ { QStringLiteral("FR"), QStringLiteral("France") },
        { QStringLiteral("BE"), QStringLiteral("belgique") },
        { QStringLiteral("DE"), QStringLiteral("Allemagne") },
        { QStringLiteral("CH"), QStringLiteral("Suisse") } });
    QStringList names;
    for (const KLPrefsState::Country &country : state->countries())
        names << country.name;
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("Allemagne"), QStringLiteral("belgique"), QStringLiteral("France"),
            QStringLiteral("Suisse") }));
    EXPECT_FALSE(state->isCountryChecked(0));
    EXPECT_TRUE(state->isCountryChecked(1));

    const QString key = QStringLiteral("KLPrefsCompletionLieux");
    state->toggleCountry(2); // France, in the list: removed
    EXPECT_EQ(defaults->stringArrayForKey(key), QStringList { QStringLiteral("BE") });
    state->toggleCountry(2); // again: appended at the end
    EXPECT_EQ(defaults->stringArrayForKey(key), (QStringList { QStringLiteral("BE"), QStringLiteral("FR") }));
    // The stored list is BE, FR here, so these two calls remove both codes and leave it empty.
    state->toggleCountry(1);
    state->toggleCountry(2);
    EXPECT_TRUE(state->completionCodes().isEmpty());
    EXPECT_FALSE(state->isCountryChecked(1));
    state->toggleCountry(0);
    EXPECT_EQ(state->completionCodes(), QStringList { QStringLiteral("DE") });
    // Rows that do not exist change nothing.
    state->toggleCountry(4);
    // With four countries the valid rows are 0 to 3, so 4 and -1 fall just outside on either side.
    state->toggleCountry(-1);
    EXPECT_EQ(state->completionCodes(), QStringList { QStringLiteral("DE") });
    EXPECT_FALSE(state->isCountryChecked(4));
}

TEST_F(KLPrefsStateTest, NoPrintsFolderShowsTheEmptyText)
{
    EXPECT_EQ(KLPrefsState::printsFolderText(), QString());
}
