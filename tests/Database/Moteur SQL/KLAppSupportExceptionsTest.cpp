/*
 * Checks the three lists of exception words, for names, first names and places, from the built-in
 * words through the tables to the lookups. A load fills an empty table from the built-in list, a
 * save replaces the whole list, and the lookups take an upper-case word and give back its stored
 * spelling or a null string. Most tests connect an owner first and then work on its tables, so the
 * order of loads and saves decides what a lookup finds. The last test reads while a second thread
 * rewrites the same list through the same owner.
 */
#include "KLAppSupportFixture.h"

#include "support/KLTestSupport.h"

#include <QStringList>

#include <atomic>
#include <thread>

namespace
{

using KLAppSupportExceptionsTest = KLAppSupportFixture;

// Reads the first column of a query directly, past the load methods, to show what the table really
// holds. Rows keep the order of the query; a query that fails gives an empty list.
QStringList storedColumn(const KLAppSupport &support, const QString &sql)
{
    QStringList values;
    std::unique_ptr<KLResultSet> rs = support.connexionAppBase()->executeQuery(sql);
    while (rs && rs->next())
        values << rs->stringForColumnIndex(0);
    return values;
}

// Needs no fixture: the built-in lists are static and are read without any database.
TEST(KLAppSupportBuiltinListsTest, listsHoldTheirWordsInOrder)
{
    const QStringList &noms = KLAppSupport::exceptionsNomsIntegrees();
    ASSERT_EQ(noms.size(), 38);
    EXPECT_EQ(noms.first(), QStringLiteral("af"));
    // The trailing space belongs to the built-in word; it disappears when the word is stored.
    EXPECT_EQ(noms.at(17), QStringLiteral("di "));
    EXPECT_EQ(noms.last(), QStringLiteral("zur"));

    const QStringList &prenoms = KLAppSupport::exceptionsPrenomsIntegrees();
    ASSERT_EQ(prenoms.size(), 125);
    // Roman numerals 1 to 25 fill positions 0 to 24, so the numeral n stands at n - 1: IX at 8,
    // XIV at 13, XXV at 24.
    EXPECT_EQ(prenoms.mid(0, 4), QStringList({ "I", "II", "III", "IV" }));
    EXPECT_EQ(prenoms.at(8), QStringLiteral("IX"));
    EXPECT_EQ(prenoms.at(13), QStringLiteral("XIV"));
    EXPECT_EQ(prenoms.at(24), QStringLiteral("XXV"));
    // The English ordinal n stands at 24 + n: 1st at 25, 11th at 35, 21st at 45. The slices below
    // cover the endings that break the pattern, 11th to 13th against 21st to 23rd.
    EXPECT_EQ(prenoms.mid(25, 4), QStringList({ "1st", "2nd", "3rd", "4th" }));
    EXPECT_EQ(prenoms.mid(35, 3), QStringList({ "11th", "12th", "13th" }));
    EXPECT_EQ(prenoms.mid(45, 5), QStringList({ "21st", "22nd", "23rd", "24th", "25th" }));
    EXPECT_EQ(prenoms.at(50), QStringLiteral("1er"));
    EXPECT_EQ(prenoms.at(51), QStringLiteral("1\u00e8re"));
    EXPECT_EQ(prenoms.at(88), QStringLiteral("y"));
    EXPECT_EQ(prenoms.at(89), QStringLiteral("enfant"));
    // The plain numbers run from 0 to 25, with n at 97 + n, hence 25 at 122. The two quotation
    // marks after them complete the 125 entries.
    EXPECT_EQ(prenoms.at(97), QStringLiteral("0"));
    EXPECT_EQ(prenoms.at(122), QStringLiteral("25"));
    EXPECT_EQ(prenoms.mid(123), QStringList({ QStringLiteral("\u201c"), QStringLiteral("\u201d") }));

    // Four blocks of 25 begin at 0, 25, 50 and 75. The short form "2e" to "25e" then has only 24
    // entries, at 98 + n from 100 to 123, because "1er" already stands at 75. The remaining 44
    // words, 124 to 167, make up the 168.
    const QStringList &lieux = KLAppSupport::exceptionsLieuxIntegrees();
    ASSERT_EQ(lieux.size(), 168);
    EXPECT_EQ(lieux.at(24), QStringLiteral("XXV"));
    EXPECT_EQ(lieux.mid(25, 3), QStringList({ "Ier", "IIe", "IIIe" }));
    EXPECT_EQ(lieux.at(49), QStringLiteral("XXVe"));
    EXPECT_EQ(lieux.at(50), QStringLiteral("1st"));
    EXPECT_EQ(
        lieux.mid(75, 3), QStringList({ "1er", QStringLiteral("2\u00e8me"), QStringLiteral("3\u00e8me") }));
    EXPECT_EQ(lieux.at(99), QStringLiteral("25\u00e8me"));
    EXPECT_EQ(lieux.at(100), QStringLiteral("2e"));
    EXPECT_EQ(lieux.at(123), QStringLiteral("25e"));
    EXPECT_EQ(lieux.at(124), QStringLiteral("\u00e0"));
    EXPECT_EQ(lieux.last(), QStringLiteral("y"));
}

TEST_F(KLAppSupportExceptionsTest, emptyTablesAreFilledFromTheBuiltinLists)
{
    auto support = connected();
    EXPECT_EQ(scalar(*support, QStringLiteral("SELECT COUNT(*) FROM ExceptionsNoms")), 0);

    // This call does two things: it returns the words and writes them to the table, which the
    // count below confirms.
    const QStringList noms = support->loadExceptionsNoms();
    EXPECT_EQ(noms.size(), 38);
    EXPECT_EQ(noms.at(17), QStringLiteral("di"));
    EXPECT_EQ(scalar(*support, QStringLiteral("SELECT COUNT(*) FROM ExceptionsNoms")), 38);
    EXPECT_EQ(support->loadExceptionsPrenoms().size(), 125);
    EXPECT_EQ(support->loadExceptionsLieux().size(), 168);

    // The start-up store of each load gives the same rows back.
    ASSERT_TRUE(support->performTransaction([&](KLDatabase &) {
        // The saves run inside a transaction that is already open, so they must work nested. The
        // && chain stops at the first failure and hands false to performTransaction.
        return support->saveExceptionsNoms(support->loadExceptionsNoms())
            && support->saveExceptionsPrenoms(support->loadExceptionsPrenoms())
            && support->saveExceptionsLieux(support->loadExceptionsLieux());
    }));
    EXPECT_EQ(support->loadExceptionsNoms(), noms);
    EXPECT_EQ(scalar(*support, QStringLiteral("SELECT COUNT(*) FROM ExceptionsPrenoms")), 125);
}

TEST_F(KLAppSupportExceptionsTest, storingDropsRepeatsThenTrimsAndSkipsBlanks)
{
    auto support = connected();
    // Repeats are dropped before trimming, so the order of steps shows in the result: the second
    // plain "de" goes, while " de" is still a different word and is trimmed to "de" afterwards.
    // That leaves two "de". The blank and null entries vanish, and "\tvan " is stored as "van".
    ASSERT_TRUE(support->saveExceptionsNoms(
        { QStringLiteral("de"), QStringLiteral(" de"), QStringLiteral("de"), QStringLiteral("   "), QString(),
            QStringLiteral("\tvan "), QStringLiteral("d'"), QStringLiteral("l\u00e8s") }));
    EXPECT_EQ(
        support->loadExceptionsNoms(), QStringList({ "de", "de", "van", "d'", QStringLiteral("l\u00e8s") }));
    // ExceptionUC is the upper-case form with its diacritics, ExceptionUCD the same without them:
    // "lès" gives "LÈS" here and "LES" below. Sorting by rowid gives the order of insertion.
    EXPECT_EQ(storedColumn(*support, QStringLiteral("SELECT ExceptionUC FROM ExceptionsNoms ORDER BY rowid")),
        QStringList({ "DE", "DE", "VAN", "D'", QStringLiteral("L\u00c8S") }));
    EXPECT_EQ(
        storedColumn(*support, QStringLiteral("SELECT ExceptionUCD FROM ExceptionsNoms ORDER BY rowid")),
        QStringList({ "DE", "DE", "VAN", "D'", "LES" }));
    // The other lists are untouched.
    EXPECT_EQ(scalar(*support, QStringLiteral("SELECT COUNT(*) FROM ExceptionsLieux")), 0);
}

struct Lookup {
    const char *kind; // "noms", "prenoms" or "lieux"
    const char *word;
    const char *expected; // nullptr: none
};

void PrintTo(const Lookup &l, std::ostream *os)
{
    *os << l.kind << " \"" << l.word << '"';
}

class KLAppSupportLookupTest : public KLAppSupportFixture, public ::testing::WithParamInterface<Lookup>
{
};

TEST_P(KLAppSupportLookupTest, looksTheUpperCaseWordUp)
{
    const Lookup &l = GetParam();
    auto support = connected();
    // The loads fill the tables first. A lookup does not do this itself and finds nothing in an
    // empty table.
    support->loadExceptionsNoms();
    support->loadExceptionsPrenoms();
    support->loadExceptionsLieux();
    const QString word = QString::fromUtf8(l.word);
    const QString kind = QString::fromUtf8(l.kind);
    // Any kind other than "noms" and "prenoms" goes to the places, so a misspelt kind in the table
    // would search the wrong list.
    const QString found = kind == QLatin1String("noms") ? support->strExceptionNomForExceptionUC(word)
        : kind == QLatin1String("prenoms")              ? support->strExceptionPrenomForExceptionUC(word)
                                                        : support->strExceptionLieuForExceptionUC(word);
    // A missing word must give a null string, not merely an empty one; callers can tell the two
    // apart.
    if (l.expected)
        EXPECT_EQ(found, QString::fromUtf8(l.expected));
    else
        EXPECT_TRUE(found.isNull()) << found.toStdString();
}

// Lower-case "de" is found but "dénommé" is not, although "DÉNOMMÉ" is: only ASCII letters are
// matched without regard to case. Callers must therefore pass the word already in upper case. "D_"
// would find "DE" if the underscore were a wildcard.
INSTANTIATE_TEST_SUITE_P(Words, KLAppSupportLookupTest,
    ::testing::Values(Lookup { "noms", "DE", "de" }, Lookup { "noms", "de", "de" },
        Lookup { "noms", "DI", "di" }, Lookup { "noms", "D'", "d'" }, Lookup { "noms", "DALL'", "dall'" },
        Lookup { "noms", "VON", "von" }, Lookup { "noms", "DUPONT", nullptr }, Lookup { "noms", "", nullptr },
        Lookup { "prenoms", "D\u00c9NOMM\u00c9", "d\u00e9nomm\u00e9" },
        Lookup { "prenoms", "d\u00e9nomm\u00e9", nullptr }, Lookup { "prenoms", "XIV", "XIV" },
        Lookup { "prenoms", "1ST", "1st" }, Lookup { "prenoms", "A.K.A.", "a.k.a." },
        Lookup { "lieux", "L\u00c8S", "l\u00e8s" }, Lookup { "lieux", "SUR", "sur" },
        Lookup { "lieux", "IIE", "IIe" },
        // The user's "%" and "_" are no wildcards.
        Lookup { "noms", "%", nullptr }, Lookup { "noms", "D_", nullptr }, Lookup { "lieux", "S%", nullptr },
        Lookup { "prenoms", "SHORT_FOR", nullptr }));

TEST_F(KLAppSupportExceptionsTest, wildcardCharactersMatchThemselves)
{
    auto support = connected();
    ASSERT_TRUE(support->saveExceptionsNoms(
        { QStringLiteral("100%"), QStringLiteral("a_b"), QStringLiteral("x\\y") }));
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("100%")), QStringLiteral("100%"));
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("A_B")), QStringLiteral("a_b"));
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("X\\Y")), QStringLiteral("x\\y"));
    // The stored "100%" must be matched whole, so its beginning alone is not enough. Likewise
    // "AXB" below would hit "a_b" if the underscore stood for any character.
    EXPECT_TRUE(support->strExceptionNomForExceptionUC(QStringLiteral("100")).isNull());
    EXPECT_TRUE(support->strExceptionNomForExceptionUC(QStringLiteral("AXB")).isNull());
    // Quotes reach the database as values, not as SQL.
    ASSERT_TRUE(support->saveExceptionsNoms({ QStringLiteral("x'); DROP TABLE ExceptionsNoms; --") }));
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("X'); DROP TABLE EXCEPTIONSNOMS; --")),
        QStringLiteral("x'); DROP TABLE ExceptionsNoms; --"));
}

// A word looked up once is known again at once, and the lookup follows
// every change of the lists: a save, a statement of any transaction, a new
// connection.
TEST_F(KLAppSupportExceptionsTest, lookupsFollowEveryChangeOfTheLists)
{
    auto support = connected();
    ASSERT_TRUE(support->saveExceptionsNoms({ QStringLiteral("van") }));
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("VAN")), QStringLiteral("van"));
    // Asks for a word before it is stored. If this miss were remembered past the next save, the
    // lookup of "TER" after it would wrongly stay null.
    EXPECT_TRUE(support->strExceptionNomForExceptionUC(QStringLiteral("TER")).isNull());
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("VAN")), QStringLiteral("van"));

    ASSERT_TRUE(support->saveExceptionsNoms({ QStringLiteral("ter") }));
    EXPECT_TRUE(support->strExceptionNomForExceptionUC(QStringLiteral("VAN")).isNull());
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("TER")), QStringLiteral("ter"));

    // Changes only the Exception column. ExceptionUC is still "TER", so the same key finds the row
    // and must now give the new spelling "Ter".
    ASSERT_TRUE(support->performTransaction([](KLDatabase &db) {
        return db.executeUpdate(QStringLiteral("UPDATE ExceptionsNoms SET Exception = 'Ter'"));
    }));
    EXPECT_EQ(support->strExceptionNomForExceptionUC(QStringLiteral("TER")), QStringLiteral("Ter"));

    support->loadExceptionsLieux();
    EXPECT_EQ(support->strExceptionLieuForExceptionUC(QStringLiteral("SUR")), QStringLiteral("sur"));
    // A second connection to the same file empties the table behind the owner's back. "SUR" was
    // found just before, so the null result after the switch shows that no answer is carried over
    // from the former connection.
    std::shared_ptr<KLDatabase> other = KLDatabase::databaseWithPath(support->databasePath());
    ASSERT_TRUE(other->open());
    ASSERT_TRUE(other->executeUpdate(QStringLiteral("DELETE FROM ExceptionsLieux")));
    support->setConnexionAppBase(other);
    EXPECT_TRUE(support->strExceptionLieuForExceptionUC(QStringLiteral("SUR")).isNull());
}

// Unlike the upper-case lookup, this test ignores the case of accented letters too, yet keeps the
// accents: "IÈRE" and "ière" match, "Iere" does not. An "e" followed by a combining grave accent
// counts as "è", and a null string is never an exception. No load comes first, so the method has
// to obtain the list by itself.
TEST_F(KLAppSupportExceptionsTest, firstNameTestIgnoresCaseAndKeepsDiacritics)
{
    auto support = connected();
    struct Case {
        QString word;
        bool expected;
    };
    const Case cases[] = { { QStringLiteral("I\u00c8RE"), true }, { QStringLiteral("i\u00e8re"), true },
        { QStringLiteral("Iere"), false }, { QStringLiteral("xiv"), true }, { QStringLiteral("DIT"), true },
        { QStringLiteral("Marie"), false }, { QStringLiteral("\u201c"), true },
        { QStringLiteral("Ie\u0300re"), true }, { QString(), false } };
    for (const Case &c : cases)
        EXPECT_EQ(support->isExceptionPrenoms(c.word), c.expected) << c.word.toStdString();

    // The test follows the stored list.
    ASSERT_TRUE(support->saveExceptionsPrenoms({ QStringLiteral("Marie") }));
    EXPECT_TRUE(support->isExceptionPrenoms(QStringLiteral("MARIE")));
    // The save replaced the list rather than adding to it, so "dit", accepted above, is no longer
    // known.
    EXPECT_FALSE(support->isExceptionPrenoms(QStringLiteral("dit")));
}

TEST_F(KLAppSupportExceptionsTest, editedListsSurviveARestart)
{
    {
        auto support = connected();
        QStringList lieux = support->loadExceptionsLieux();
        // One word goes and one comes, so the size stays 168 after the restart; the checks on the
        // last word and on "sur" are what prove the edit.
        lieux.removeAll(QStringLiteral("sur"));
        lieux << QStringLiteral("aan");
        ASSERT_TRUE(support->saveExceptionsLieux(lieux));
        ASSERT_TRUE(support->saveExceptionsNoms({ QStringLiteral("ben"), QStringLiteral("de") }));
        support->connexionAppBase()->close();
    }
    auto support = connected();
    // A table that already has rows is not topped up with the built-in words: two were saved, two
    // come back.
    EXPECT_EQ(support->loadExceptionsNoms(), QStringList({ "ben", "de" }));
    const QStringList lieux = support->loadExceptionsLieux();
    EXPECT_EQ(lieux.size(), 168);
    EXPECT_EQ(lieux.last(), QStringLiteral("aan"));
    EXPECT_FALSE(lieux.contains(QStringLiteral("sur")));
    EXPECT_EQ(support->strExceptionLieuForExceptionUC(QStringLiteral("AAN")), QStringLiteral("aan"));
    EXPECT_TRUE(support->strExceptionLieuForExceptionUC(QStringLiteral("SUR")).isNull());
    EXPECT_TRUE(support->strExceptionNomForExceptionUC(QStringLiteral("VAN")).isNull());
}

TEST_F(KLAppSupportExceptionsTest, failedStoreKeepsTheFormerList)
{
    auto support = connected();
    ASSERT_TRUE(support->saveExceptionsNoms({ QStringLiteral("de"), QStringLiteral("van") }));
    // A store that cannot insert (a trigger refuses one word) changes nothing.
    ASSERT_TRUE(run(*support,
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ExceptionsNoms WHEN NEW.Exception = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // "von" goes in before "bad" is refused, so the old rows and the new one are both at stake.
    // SQLite's RAISE(ABORT) undoes only the failing statement and leaves the transaction open; the
    // save itself must roll back the rest, which the last check confirms.
    EXPECT_FALSE(support->saveExceptionsNoms({ QStringLiteral("von"), QStringLiteral("bad") }));
    EXPECT_EQ(support->loadExceptionsNoms(), QStringList({ "de", "van" }));
    EXPECT_FALSE(support->connexionAppBase()->inTransaction());
}

TEST_F(KLAppSupportExceptionsTest, aRewriteOnAnotherThreadNeverShowsHalfAList)
{
    auto support = connected();
    // The two lists have equal length and no word in common, so a partial or mixed list equals
    // neither of them.
    QStringList first;
    QStringList second;
    for (int i = 0; i < 40; ++i) {
        first << QStringLiteral("a%1").arg(i);
        second << QStringLiteral("b%1").arg(i);
    }
    ASSERT_TRUE(support->saveExceptionsNoms(first));

    std::atomic<bool> stop { false };
    // The writer only counts its failures; the main thread reports them once the writer has ended.
    std::atomic<int> failures { 0 };
    std::thread writer([&] {
        // Starts with the second list, since the first is already stored, then alternates: even i
        // writes second, odd i writes first. The very first rewrite is thus a real change.
        for (int i = 0; i < 150 && !stop; ++i) {
            if (!support->saveExceptionsNoms(i % 2 ? first : second))
                ++failures;
        }
        // Ends the reading loop below, which would otherwise run forever.
        stop = true;
    });
    int seen = 0;
    while (!stop) {
        // The checks in this loop are EXPECT, not ASSERT: an early return would destroy a thread
        // not yet joined, and that terminates the program.
        const QStringList now = support->loadExceptionsNoms();
        EXPECT_TRUE(now == first || now == second) << now.size() << " words";
        {
            // Under the connection's lock two lookups see the same list.
            const auto lock = support->connexionAppBase()->lockConnection();
            // Without the lock a save could fall between the two lookups, and "A0" from the old
            // list and "B0" from the new one could both be found. With it exactly one of them is
            // null.
            const QString a = support->strExceptionNomForExceptionUC(QStringLiteral("A0"));
            const QString b = support->strExceptionNomForExceptionUC(QStringLiteral("B0"));
            EXPECT_NE(a.isNull(), b.isNull());
        }
        ++seen;
    }
    writer.join();
    EXPECT_EQ(failures, 0);
    // Guards against a pass in which the writer finished before a single read took place.
    EXPECT_GT(seen, 0);
}

} // namespace
