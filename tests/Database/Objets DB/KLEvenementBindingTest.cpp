// The bound edit fields of an event: the typed date with its comment, the
// announcements before and after the save, undo, failed saves, the
// consistency watch of the owner or the spouses, and the ages written on a
// record that give a calculated birth.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dates/CV5Date.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLTextFieldRules.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLCoherenceRulesDouble.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Gives the tests below a family document with one couple: a husband who died in 1900 and a civil
// marriage without a date, owned by the union and not by a spouse. The identifiers of the union
// and the two events are fixed, so the tests can name the rows directly in SQL, while those of the
// spouses come from klNewPerson during the set-up.
class KLEvenementBindingTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The day and month order belongs to KLDate as a whole and not to the document, so the
        // former one is read before it is changed and put back in TearDown. Otherwise the tests
        // that run next in the same process would read typed dates day first.
        m_order = CV5Date::OrdreJourMois();
        KLDate::initDateWithOrder(1); // day first
        husband = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        wife = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        // The spouses must exist before this row, which stores their identifiers, and the marriage
        // event below takes the union's identifier as its owner.
        seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (%1, %2, %3);")
                 .arg(couple)
                 .arg(husband)
                 .arg(wife));
        ASSERT_TRUE(klInsertEvent(doc(), death, husband, KLEvenement::kDeces, QStringLiteral("1900")));
        ASSERT_TRUE(klInsertEvent(doc(), marriage, couple, KLEvenement::kMariageCivil, QString()));
        // The set-up ends its turn here, so that the first edit of a test starts in a turn of its
        // own.
        klEndTurn();
    }
    void TearDown() override
    {
        KLDate::initDateWithOrder(m_order);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Reads the row and not the record in memory, so a test sees what was really saved. The value
    // comes back as text, which is why numbers are compared with texts such as "72".
    QString eventColumn(const QString &column, qint64 event)
    {
        return value(QStringLiteral("SELECT %1 FROM Evenements WHERE CodeID = %2").arg(column).arg(event));
    }
    // The date of a person's birth events, "" without one.
    QString births(qint64 person)
    {
        // GROUP_CONCAT gives NULL when no row matches, hence the IFNULL. With several births the
        // dates are joined by a bar, so an unexpected second birth makes a comparison with a
        // single date fail.
        return value(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(DateGed, '|'), '') FROM Evenements "
                                    "WHERE CodeProprietaire = %1 AND EventType = 4")
                         .arg(person));
    }
    qint64 undoCount() { return doc().undoManager()->compteur(); }

    const qint64 couple = 500;
    const qint64 death = 600;
    const qint64 marriage = 601;
    qint64 husband = 0;
    qint64 wife = 0;

private:
    int m_order = 0;
};

// The notifications of one edit, in order, with their URL.
struct Posts {
    // Observes from construction to destruction, so the place where a Posts is declared decides
    // which edits it counts. The observers hold the address of this object, which therefore must
    // not be copied or moved while they are registered.
    Posts()
    {
        auto &center = KLNotificationCenter::defaultCenter();
        tokens << center.addObserver(KLDatabaseWillChange, nullptr,
            [this](const KLNotification &) { names << QStringLiteral("will"); });
        tokens << center.addObserver(KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
            names << QStringLiteral("has");
            url = n.documentURL();
        });
    }
    // Without this removal, a notification posted later would call a lambda that writes into a
    // destroyed object. The as_const keeps the loop from detaching the Qt list.
    ~Posts()
    {
        for (const auto token : std::as_const(tokens))
            KLNotificationCenter::defaultCenter().removeObserver(token);
    }
    QList<KLNotificationCenter::Token> tokens;
    QStringList names;
    QUrl url;
};

TEST_F(KLEvenementBindingTest, ATypedDateIsStoredAsAGedcomPhraseWithItsComment)
{
    struct Case {
        QString typed;
        QString dateGed;
        // The day is numbered as in a leap year, so that a given day and month has the same number
        // in any year: 12 March gives 31 + 29 + 12 = 72, although 1850 has no 29 February. A date
        // without a day, such as "1850", gives 0.
        int jourDeLAnnee;
    };
    const QList<Case> cases {
        { QStringLiteral("12/3/1850 (d'après le registre)"),
            QStringLiteral("12 MAR 1850 (d'après le registre)"), 72 },
        { QStringLiteral("  1850 "), QStringLiteral("1850"), 0 }, { QString(), QString(), 0 },
        { QStringLiteral("pas une date (commentaire)"), QString(),
            0 }, // an invalid date goes with its comment
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        // The record is loaded again for each case, so it starts from the row the former case
        // left: the empty text has to clear the "1850" stored just before it.
        KLEvenement event(death, &doc());
        ASSERT_TRUE(event.setBDateSave(c.typed).ok());
        EXPECT_EQ(eventColumn(QStringLiteral("DateGed"), death), c.dateGed);
        EXPECT_EQ(eventColumn(QStringLiteral("JourDeLAnnee"), death), QString::number(c.jourDeLAnnee));
        // Two truth values are compared: the sort value must be zero exactly when no phrase is
        // stored.
        EXPECT_EQ(eventColumn(QStringLiteral("DateTri"), death).toDouble() == 0, c.dateGed.isEmpty())
            << "the sort value follows the date";
        // The edited record and one loaded from the row must give the same text, so the value in
        // memory cannot differ from the saved one unnoticed.
        EXPECT_EQ(event.bDateSave(), KLEvenement(death, &doc()).strDateLongueWithComment());
        klEndTurn();
    }
}

// A date typed in an event's date field in the English and the French
// interface, down the road the field takes: the field's end of editing
// shows the date in words, that text is saved, and the field shows the
// stored phrase back. A month word is the month in either interface; the
// interface's day and month order decides only between two numbers.
TEST_F(KLEvenementBindingTest, ATypedDateIsStoredAndShownBackInBothInterfaces)
{
    struct Case {
        const char *language;
        const char *typed;
        const char *dateGed; // nullptr: refused, nothing stored
        const char *shown;
        // What the field shows when its editing ends, before the save
        // (nullptr: the text shown back).
        const char *ended = nullptr;
    };
    // clang-format off
    const Case cases[] = {
        // Numbers only: the interface's order.
        { "en", "3/12/1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "12/3/1825", "3 DEC 1825", "December 3, 1825" },
        { "en", "3.12.1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "12/31/1825", "31 DEC 1825", "December 31, 1825" },
        { "en", "31/12/1825", nullptr, "" },
        { "fr", "12/3/1825", "12 MAR 1825", "12 mars 1825" },
        { "fr", "3/12/1825", "3 DEC 1825", "3 décembre 1825" },
        { "fr", "31/12/1825", "31 DEC 1825", "31 décembre 1825" },
        { "fr", "12/31/1825", nullptr, "" },
        // Month words, before or after the day, with and without the comma.
        { "en", "12 MAR 1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "12 Mar 1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "12 March 1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "12 March, 1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "March 12, 1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "March 12 1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "Mar 12, 1825", "12 MAR 1825", "March 12, 1825" },
        { "en", "25 Dec 1825", "25 DEC 1825", "December 25, 1825" },
        { "en", "2 Feb 1825", "2 FEB 1825", "February 2, 1825" },
        { "en", "12 Sep 1825", "12 SEP 1825", "September 12, 1825" },
        { "en", "12 September 1825", "12 SEP 1825", "September 12, 1825" },
        { "en", "12 mars 1825", "12 MAR 1825", "March 12, 1825" },
        { "fr", "12 MAR 1825", "12 MAR 1825", "12 mars 1825" },
        { "fr", "12 mars 1825", "12 MAR 1825", "12 mars 1825" },
        { "fr", "12 Mars 1825", "12 MAR 1825", "12 mars 1825" },
        { "fr", "12 mars, 1825", "12 MAR 1825", "12 mars 1825" },
        { "fr", "March 12, 1825", "12 MAR 1825", "12 mars 1825" },
        { "fr", "12 March 1825", "12 MAR 1825", "12 mars 1825" },
        { "fr", "3 fevrier 1825", "3 FEB 1825", "3 février 1825" },
        { "fr", "1 déc 1825", "1 DEC 1825", "1 décembre 1825" },
        // Partial dates.
        { "en", "Mar 1825", "MAR 1825", "March 1825" },
        { "en", "March, 1825", "MAR 1825", "March 1825" },
        { "en", "1825", "1825", "1825" },
        { "en", "3/1825", "MAR 1825", "March 1825" },
        { "fr", "mars 1825", "MAR 1825", "mars 1825" },
        { "fr", "3/1825", "MAR 1825", "mars 1825" },
        { "fr", "1825", "1825", "1825" },
        // Keywords.
        { "en", "abt 12 Mar 1825", "ABT 12 MAR 1825", "about March 12, 1825" },
        { "en", "about March 12, 1825", "ABT 12 MAR 1825", "about March 12, 1825" },
        { "en", "circa 1825", "ABT 1825", "about 1825" },
        { "en", "bef 12 MAR 1825", "BEF 12 MAR 1825", "before March 12, 1825" },
        { "en", "aft 3/12/1825", "AFT 12 MAR 1825", "after March 12, 1825" },
        { "en", "est 1825", "EST 1825", "estimated 1825" },
        { "en", "between 12 Mar 1825 and 1830", "BET 12 MAR 1825 AND 1830",
            "between March 12, 1825 and 1830" },
        { "en", "bet 3/12/1825 and 4/1/1826", "BET 12 MAR 1825 AND 1 APR 1826",
            "between March 12, 1825 and April 1, 1826" },
        { "en", "1825//1830", "BET 1825 AND 1830", "between 1825 and 1830" },
        { "fr", "vers 12 mars 1825", "ABT 12 MAR 1825", "vers 12 mars 1825" },
        { "fr", "abt 12 MAR 1825", "ABT 12 MAR 1825", "vers 12 mars 1825" },
        { "fr", "avant mars 1825", "BEF MAR 1825", "avant mars 1825" },
        { "fr", "après 12/3/1825", "AFT 12 MAR 1825", "après 12 mars 1825" },
        { "fr", "entre 12 mars 1825 et 1830", "BET 12 MAR 1825 AND 1830",
            "entre 12 mars 1825 et 1830" },
        // The other calendars.
        { "en", "@#DJULIAN@ 12 MAR 1700", "@#DJULIAN@ 12 MAR 1700", "J March 12, 1700" },
        // A date before the reform is Julian: the stored phrase says so.
        { "en", "12 Mar 1500", "@#DJULIAN@ 12 MAR 1500", "J March 12, 1500", "March 12, 1500" },
        { "en", "12 brumaire an II", "@#DFRENCH R@ 12 BRUM an II", "12 brumaire an II" },
        { "en", "@#DHEBREW@ 15 NSN 5600", "@#DHEBREW@ 15 NSN 5600", "H Nisan 15, 5600" },
        { "fr", "@#DJULIAN@ 12 MAR 1700", "@#DJULIAN@ 12 MAR 1700", "J 12 mars 1700" },
        { "fr", "12 brumaire an II", "@#DFRENCH R@ 12 BRUM an II", "12 brumaire an II" },
        { "fr", "@#DHEBREW@ 15 NSN 5600", "@#DHEBREW@ 15 NSN 5600", "H 15 Nisan 5600" },
        // A comment goes with the date.
        { "en", "12 Mar 1825 (register)", "12 MAR 1825 (register)", "March 12, 1825 (register)" },
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.typed);
        // Must be in place before the typed text is read, because it decides the order of the
        // numbers: "3/12/1825" is 12 March in English and 3 December in French, whatever order
        // SetUp chose. It lasts until the end of this pass of the loop.
        KLScopedInterface language(QString::fromLatin1(c.language));
        // Many neighbouring cases expect the same phrase, "12 MAR 1825". Going back to 1900 first
        // makes sure that a save which did nothing cannot pass on the result of the case before.
        ASSERT_TRUE(KLEvenement(death, &doc()).setBDateSave(QStringLiteral("1900")).ok());
        const auto ended = KLTextFieldRules::endEditing(QString::fromUtf8(c.typed), true, false, QString());
        // A refused text stops here, as it would in the field. "31/12/1825" in English would need
        // a month 31, so it is not accepted and no save is tried.
        ASSERT_EQ(ended.accepted(), c.dateGed != nullptr);
        if (ended.accepted()) {
            KLEvenement event(death, &doc());
            // The text saved is the one in words and not the one typed, so it has to be readable
            // in its turn. "3/12/1825" in English becomes "March 12, 1825" in the field, is stored
            // as "12 MAR 1825" and is shown again as "March 12, 1825".
            ASSERT_TRUE(event.setBDateSave(ended.text).ok());
            EXPECT_EQ(eventColumn(QStringLiteral("DateGed"), death), QString::fromUtf8(c.dateGed));
            EXPECT_EQ(KLEvenement(death, &doc()).bDateSave(), QString::fromUtf8(c.shown));
            // The two texts differ for 12 March 1500: the field ends with "March 12, 1500", and
            // the J of the Julian calendar appears only once the stored phrase is shown back.
            EXPECT_EQ(ended.text, QString::fromUtf8(c.ended ? c.ended : c.shown));
        }
        klEndTurn();
    }
}

TEST_F(KLEvenementBindingTest, AnEditIsAnnouncedBeforeAndAfterItsSaveAndUndone)
{
    struct Case {
        const char *column;
        // Holds the call of one setter, so that the same checks of saving, announcing and undoing
        // run over fields of different types: texts, a boolean and a number.
        std::function<KLResult<void>(KLEvenement &)> edit;
        QString stored;
    };
    const QList<Case> cases {
        { "DateGed", [](KLEvenement &e) { return e.setBDateSave(QStringLiteral("3/4/1901")); },
            QStringLiteral("3 APR 1901") },
        { "TimeGed", [](KLEvenement &e) { return e.setBHeureSave(QStringLiteral("14:30")); },
            QStringLiteral("14:30") },
        { "Subdivision", [](KLEvenement &e) { return e.setBSubdivisionSave(QStringLiteral("Ferme")); },
            QStringLiteral("Ferme") },
        { "Cause", [](KLEvenement &e) { return e.setBCauseSave(QStringLiteral("Fièvre")); },
            QStringLiteral("Fièvre") },
        { "AgeSurActe", [](KLEvenement &e) { return e.setBAgeActeSave(QStringLiteral("70 ans")); },
            QStringLiteral("70 ans") },
        { "Prive", [](KLEvenement &e) { return e.setBPriveSave(true); }, QStringLiteral("1") },
        { "RechercheActe", [](KLEvenement &e) { return e.setBRechercherActeSave(2); }, QStringLiteral("2") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // Read before the edit, since the undo at the end of the pass is compared with it.
        const QString former = eventColumn(QString::fromLatin1(c.column), death);
        KLEvenement event(death, &doc());
        // Declared inside the loop and before the edit, so the list starts empty for each case and
        // cannot miss the first announcement.
        Posts posts;
        const qint64 before = undoCount();
        ASSERT_TRUE(c.edit(event).ok());
        // Comparing the whole list also shows that the notice of the finished change has not been
        // posted yet: it comes later, once the turn has ended, and has to be waited for.
        EXPECT_EQ(posts.names, QStringList { QStringLiteral("will") }) << "the coming change at once";
        EXPECT_EQ(eventColumn(QString::fromLatin1(c.column), death), c.stored) << "saved at once";
        klEndTurn();
        ASSERT_TRUE(klWaitFor([&] { return posts.names.size() == 2; }));
        EXPECT_EQ(posts.names.last(), QStringLiteral("has"));
        EXPECT_EQ(posts.url, doc().fileURL());
        // The condition is never true, so this merely lets 250 ms pass. A second change notice
        // arriving late would be caught by the count that follows.
        klWaitFor([] { return false; }, 250);
        EXPECT_EQ(posts.names.size(), 2) << "one change notice per edit, owner follow-ups included";
        // Asks only that the count rose, not by how much, so an edit may register more than one
        // undo action.
        EXPECT_GT(undoCount(), before);

        // Putting the column back also leaves the row as SetUp made it for the next case.
        doc().undoManager()->undo();
        EXPECT_EQ(eventColumn(QString::fromLatin1(c.column), death), former)
            << "undo puts the former value back";
        klEndTurn();
    }
}

TEST_F(KLEvenementBindingTest, AFailedSaveShowsTheStoredValueAndLeavesNoTrace)
{
    KLEvenement event(death, &doc());
    {
        // The change notice of this first, successful edit comes late. It is awaited inside its
        // own block, before the second Posts exists, or it would be counted among the notices of
        // the failed saves.
        Posts first;
        ASSERT_TRUE(event.setBCauseSave(QStringLiteral("Fièvre")).ok());
        ASSERT_TRUE(klWaitFor([&] { return first.names.contains(QStringLiteral("has")); }));
    }
    // The row goes away behind the record, which still holds its identifier and its values. That
    // is what makes the saves below fail with RecordDeleted.
    seed(QStringLiteral("DELETE FROM Evenements WHERE CodeID = %1;").arg(death));
    // Consistent when first asked, inconsistent afterwards: a date edit
    // that was made would be told.
    KLCoherenceRulesDouble rules;
    int asked = 0;
    // The count is kept outside the lambda and taken by reference: calls one to six answer that
    // the person is consistent, and the seventh and later ones that it is not.
    rules.setJudge([&](MyDocument *, qint64, KLCoherenceRulesDouble::Group) { return ++asked <= 6; });
    KLScriptedWarningPresenter warnings;
    Posts posts;
    const qint64 before = undoCount();
    // The alerts are counted further down, one for each of the three failed saves, so earlier ones
    // must not remain in the list.
    alerts.requests.clear();

    EXPECT_EQ(event.setBCauseSave(QStringLiteral("Chute")).code(), KLErrorCode::RecordDeleted);
    // After a failure the record gives up the refused value and shows the last one saved: the
    // cause from the first edit, the date from SetUp and no age at all.
    EXPECT_EQ(event.bCauseSave(), QStringLiteral("Fièvre"));
    EXPECT_EQ(event.setBDateSave(QStringLiteral("1/1/1890")).code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(event.bDateSave(), QStringLiteral("1900"));
    EXPECT_EQ(event.setBAgeActeSave(QStringLiteral("40")).code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(event.bAgeActeSave(), QString());
    EXPECT_EQ(alerts.requests.size(), 3) << "the user is told each time";
    // Time for a late notice or warning to arrive, since the checks that follow expect none.
    klWaitFor([] { return false; }, 300);
    EXPECT_EQ(posts.names, QStringList {})
        << "nothing announced, not even the coming change, that no change notice would close";
    EXPECT_EQ(undoCount(), before);
    // Applied to the death of 1900, an age of 40 would have given a calculated birth in 1860.
    EXPECT_EQ(births(husband), QString()) << "no age applied";
    EXPECT_TRUE(warnings.warnings.isEmpty());
}

TEST_F(KLEvenementBindingTest, ADateOrTimeThatBreaksAConsistentPersonIsTold)
{
    // A person is inconsistent when one of its events (or its unions'
    // events) is dated before 1800 or has a time after 23:00.
    KLCoherenceRulesDouble rules;
    // Counts the offending events in the database at the moment of the call, so the answer changes
    // as soon as an edit is saved. An undated event has the sort value 0 and is left out by the
    // first half of the date test. Times are compared as texts: "23:30" is greater than "23" and
    // "14:30" is not. The limit is written without decimals or exponent to fit into the SQL.
    rules.setJudge([this](MyDocument *, qint64 person, KLCoherenceRulesDouble::Group) {
        return value(QStringLiteral(
                   "SELECT COUNT(*) FROM Evenements e WHERE (e.CodeProprietaire = %1 OR "
                   "e.CodeProprietaire IN (SELECT CodeID FROM Unions WHERE Epoux = %1 OR "
                   "Epouse = %1)) AND ((e.DateTri > 0 AND e.DateTri < %2) OR e.TimeGed > '23')")
                         .arg(person)
                         .arg(KLDate::sdnFromGedcom(QStringLiteral("1800"), QString()), 0, 'f', 0))
            == QStringLiteral("0");
    });
    int checksOpened = 0;
    doc().setConsistencyCheckOpener([&] { ++checksOpened; });
    const QString title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_TITLE"));
    const auto message
        = [](const char *key) { return KLStringCat::localizedStringForKey(QString::fromLatin1(key)); };

    KLScriptedWarningPresenter warnings;
    KLEvenement deces(death, &doc());
    // The person goes from consistent in 1900 to inconsistent in 1750, and this passage is what
    // calls for the warning.
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1750")).ok());
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].title, title);
    EXPECT_EQ(warnings.warnings[0].message, message("KLLOC_COHERENCE_GROWL_ERREUR_DATE_EVENEMENT"));
    ASSERT_TRUE(warnings.warnings[0].clickContext);
    // Plays the user's click on the warning, which must reach the opener given to the document
    // above.
    warnings.warnings[0].clickContext();
    EXPECT_EQ(checksOpened, 1);

    // Already inconsistent: nothing more.
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1740")).ok());
    // This time would break a consistent person by itself, but the date of 1740 has already done
    // so, and the number of warnings stays at one.
    ASSERT_TRUE(deces.setBHeureSave(QStringLiteral("23:30")).ok());
    EXPECT_EQ(warnings.warnings.size(), 1);

    // Consistent again, then a time that breaks it.
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1900")).ok());
    // The date of 1900 alone is not enough, because the time of 23:30 still counts against the
    // person. Only once the time is cleared can 23:45 be a new break.
    ASSERT_TRUE(deces.setBHeureSave(QString()).ok());
    ASSERT_TRUE(deces.setBHeureSave(QStringLiteral("23:45")).ok());
    ASSERT_EQ(warnings.warnings.size(), 2);
    // The message follows the field that was edited: the time here, the date in the first warning.
    EXPECT_EQ(warnings.warnings[1].message, message("KLLOC_COHERENCE_GROWL_ERREUR_HEURE_EVENEMENT"));
    ASSERT_TRUE(deces.setBHeureSave(QString()).ok());

    // A marriage date watches both spouses: the wife alone breaks.
    seed(QStringLiteral("DELETE FROM Evenements WHERE CodeID = %1;").arg(death));
    // The husband stays consistent whatever happens, and the wife becomes inconsistent once the
    // marriage row holds 1850. A check limited to the first spouse would therefore give no
    // warning.
    rules.setJudge([this](MyDocument *, qint64 person, KLCoherenceRulesDouble::Group) {
        return person != wife || eventColumn(QStringLiteral("DateGed"), marriage) != QStringLiteral("1850");
    });
    warnings.warnings.clear();
    KLEvenement mariage(marriage, &doc());
    ASSERT_TRUE(mariage.setBDateSave(QStringLiteral("1850")).ok());
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message, message("KLLOC_COHERENCE_GROWL_ERREUR_DATE_EVENEMENT"));
}

TEST_F(KLEvenementBindingTest, AnAgeOnARecordGivesACalculatedBirthUndoneWithIt)
{
    KLEvenement deces(death, &doc());
    // Closes the turn before the edit, so that the single undo below takes back the age and what
    // came of it, and nothing older.
    klEndTurn();
    ASSERT_TRUE(deces.setBAgeActeSave(QStringLiteral("30")).ok());
    // The birth is the year of the event less the age: 1900 - 30 = 1870, marked CAL as a
    // calculated date.
    EXPECT_EQ(births(husband), QStringLiteral("CAL 1870"));
    // A person without a main birth holds 100000000000 as the sort value. A smaller one shows that
    // the new birth was also made the person's main birth, and not just added to the events.
    EXPECT_EQ(
        value(QStringLiteral("SELECT MainEventNaissanceTri < 100000000000 FROM Individus WHERE CodeID = %1")
                  .arg(husband)),
        QStringLiteral("1"));
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_EQ(births(husband), QString()) << "the age and the birth it gave go together";
    EXPECT_EQ(eventColumn(QStringLiteral("AgeSurActe"), death), QString());

    // With a dated birth nothing changes; an age on the birth itself is only saved.
    ASSERT_TRUE(klInsertEvent(doc(), 602, husband, KLEvenement::kNaissance, QStringLiteral("1860")));
    // The age alone would again give 1870, but the birth of 1860 is there and stays the only one.
    ASSERT_TRUE(KLEvenement(death, &doc()).setBAgeActeSave(QStringLiteral("30")).ok());
    EXPECT_EQ(births(husband), QStringLiteral("1860"));
    // Taken as an age at an event of 1860, the 5 would give 1855. On the birth itself no such sum
    // is made.
    ASSERT_TRUE(KLEvenement(602, &doc()).setBAgeActeSave(QStringLiteral("5")).ok());
    EXPECT_EQ(births(husband), QStringLiteral("1860"));
    EXPECT_EQ(eventColumn(QStringLiteral("AgeSurActe"), 602), QStringLiteral("5"));
}

TEST_F(KLEvenementBindingTest, AgesOnAMarriageActOnTheSpousesTheyAreWrittenFor)
{
    KLEvenement mariage(marriage, &doc());
    // The marriage has no date yet, so there is no year to subtract from, and the ages are merely
    // kept on the event.
    ASSERT_TRUE(mariage.setBAgeLuiSave(QStringLiteral("25")).ok());
    ASSERT_TRUE(mariage.setBAgeElleSave(QStringLiteral("20")).ok());
    EXPECT_EQ(births(husband), QString()) << "an undated marriage gives no birth";
    EXPECT_EQ(births(wife), QString());

    // Dated, the marriage applies both ages.
    ASSERT_TRUE(mariage.setBDateSave(QStringLiteral("1880")).ok());
    EXPECT_EQ(births(husband), QStringLiteral("CAL 1855"));
    EXPECT_EQ(births(wife), QStringLiteral("CAL 1860"));

    // The husband's age acts on him only.
    seed(QStringLiteral(
        "DELETE FROM Evenements WHERE EventType = 4;"
        "UPDATE Individus SET CodeMainEventNaissance = 0, MainEventNaissanceTri = 100000000000;"));
    // 1880 - 26 = 1854 for the husband. The wife's age of 20 is still on the marriage, but editing
    // the other age does not apply it again, so she stays without a birth.
    ASSERT_TRUE(mariage.setBAgeLuiSave(QStringLiteral("26")).ok());
    EXPECT_EQ(births(husband), QStringLiteral("CAL 1854"));
    EXPECT_EQ(births(wife), QString());
}

TEST_F(KLEvenementBindingTest, ThePlaceAndTheRecordSearchAreShownAsTexts)
{
    KLLieu lieu(&doc());
    lieu.setVille(QStringLiteral("Nantes"));
    lieu.setLocalised(true);
    // The place has to be saved before its identifier is handed to the event.
    ASSERT_TRUE(lieu.saveLieu().ok());
    KLEvenement event(death, &doc());
    EXPECT_EQ(event.bStrLieu(), QString());
    // Changes the record in memory without a save, and the text of the place follows at once.
    event.setCodeLieu(lieu.codeID());
    EXPECT_EQ(event.bStrLieu(), KLLieu(lieu.codeID(), &doc()).strLieuComplet());
    // Without this check, two empty texts would satisfy the comparison above.
    EXPECT_FALSE(event.bStrLieu().isEmpty());

    // The last two values lie on either side of the known range of 0 to 2 and must give an empty
    // text, not a neighbour's.
    const struct {
        int status;
        const char *key;
    } cases[] = {
        { 0, "KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE" },
        { 1, "KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE" },
        { 2, "KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE" },
        { 3, nullptr },
        { -1, nullptr },
    };
    for (const auto &c : cases) {
        event.setRechercheActe(c.status);
        EXPECT_EQ(event.strRechercheActe(),
            c.key ? KLStringCat::localizedStringForKey(QString::fromLatin1(c.key)) : QString())
            << c.status;
    }
}

// No double replaces the rules here, so the dates are chosen for what the program's own rules make
// of them: an age of 80 passes, and one of 95 does not.
TEST_F(KLEvenementBindingTest, WithTheProgramsRulesADeathThatBreaksThePersonIsToldOnce)
{
    // Born in 1820 and dead in 1900: consistent.
    ASSERT_TRUE(klInsertEvent(doc(), 602, husband, KLEvenement::kNaissance, QStringLiteral("1 JAN 1820")));
    KLScriptedWarningPresenter warnings;
    KLEvenement deces(death, &doc());
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1/6/1915")).ok()); // dead at 95
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_ERREUR_DATE_EVENEMENT")));
    // Already inconsistent: nothing more.
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1/6/1918")).ok());
    EXPECT_EQ(warnings.warnings.size(), 1);
    // Consistent again, then broken again.
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1/6/1880")).ok());
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1/6/1810")).ok()); // before the birth
    EXPECT_EQ(warnings.warnings.size(), 2);
}

} // namespace
