// The GEDCOM export's behaviour: line splitting, who goes out, character
// sets, the media folder, cancel and failure safety.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Imports-Exports/Exports/GEDCOM/KLGedcomLineWriter.h"
#include "Imports-Exports/Exports/KLExportSelection.h"

#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QFileInfo>

#include <limits>

namespace
{

// --- Lines -------------------------------------------------------------------------------------

struct SplitCase {
    const char *name;
    QString value;
    QStringList pieces;
};

TEST(KLGedcomLineWriterTest, SplitsLongValuesBetweenCharactersThatAreNotSpaces)
{
    const QString x200(200, QLatin1Char('x'));
    const QString smile = QStringLiteral("\U0001F600");
    const SplitCase cases[] = {
        { "short", QStringLiteral("abc"), { QStringLiteral("abc") } },
        { "exactly 200", x200, { x200 } },
        { "201 without spaces", x200 + QLatin1Char('y'), { x200, QStringLiteral("y") } },
        { "450 without spaces", QString(450, QLatin1Char('z')),
            { QString(200, QLatin1Char('z')), QString(200, QLatin1Char('z')),
                QString(50, QLatin1Char('z')) } },
        // Spaces at the cut go with the next piece, after a character.
        { "spaces at the cut",
            QString(197, QLatin1Char('a')) + QStringLiteral("   ") + QString(30, QLatin1Char('b')),
            { QString(196, QLatin1Char('a')), QStringLiteral("a   ") + QString(30, QLatin1Char('b')) } },
        // A pair is never split.
        { "surrogate pair at the cut", QString(199, QLatin1Char('a')) + smile + QStringLiteral("bb"),
            { QString(199, QLatin1Char('a')), smile + QStringLiteral("bb") } },
        // Nor a letter and its marks (o with a ring above has no composed form).
        { "letter with two marks at the cut",
            QString(198, QLatin1Char('a')) + QStringLiteral("o\u030A\u0323bb"),
            { QString(198, QLatin1Char('a')), QStringLiteral("o\u030A\u0323bb") } },
        { "marks at the cut without a space",
            QString(199, QLatin1Char('a')) + QStringLiteral("o\u030A") + QString(10, QLatin1Char('b')),
            { QString(199, QLatin1Char('a')), QStringLiteral("o\u030A") + QString(10, QLatin1Char('b')) } },
        { "letter of marks longer than a piece", QStringLiteral("a") + QString(250, QChar(0x0301)),
            { QStringLiteral("a") + QString(199, QChar(0x0301)), QString(51, QChar(0x0301)) } },
    };
    for (const SplitCase &c : cases) {
        const QStringList pieces = KLGedcomLineWriter::splitForConc(c.value);
        EXPECT_EQ(pieces, c.pieces) << c.name;
        EXPECT_EQ(pieces.join(QString()), c.value) << c.name;
    }
}

TEST(KLGedcomLineWriterTest, WritesNotesWithContAndConcAndDoublesAt)
{
    KLGedcomLineWriter w;
    w.textLines(1, u"NOTE", QStringLiteral("one @ two\r\n\n") + QString(201, QLatin1Char('x')));
    EXPECT_EQ(w.text(),
        QStringLiteral("1 NOTE one @@ two\r\n2 CONT \r\n2 CONT ") + QString(200, QLatin1Char('x'))
            + QStringLiteral("\r\n2 CONC x\r\n"));
}

TEST(KLGedcomLineWriterTest, ValuesWithLineBreaksGoOnContLines)
{
    const QString long201(201, QLatin1Char('x'));
    const struct {
        const char *name;
        bool longLine;
        QString value;
        QString written;
    } cases[] = {
        { "line", false, QStringLiteral("Grippe\nespagnole"),
            QStringLiteral("2 CAUS Grippe\r\n3 CONT espagnole\r\n") },
        { "carriage return and line feed", false, QStringLiteral("a\r\nb"),
            QStringLiteral("2 CAUS a\r\n3 CONT b\r\n") },
        { "long line", true, QStringLiteral("a\n") + long201,
            QStringLiteral("2 CAUS a\r\n3 CONT ") + QString(200, QLatin1Char('x'))
                + QStringLiteral("\r\n3 CONC x\r\n") },
    };
    for (const auto &c : cases) {
        KLGedcomLineWriter w;
        if (c.longLine)
            w.longLine(2, u"CAUS", c.value);
        else
            w.line(2, u"CAUS", c.value);
        EXPECT_EQ(w.text(), c.written) << c.name;
    }
}

TEST(KLGedcomLineWriterTest, WritesPointersAndLevelsInPlace)
{
    KLGedcomLineWriter w;
    w.record('I', 12, u"INDI");
    w.pointer(1, u"FAMS", 'F', 9007199254740993);
    w.pointer(2, u"SOUR", u"@S0@");
    w.line(11, u"NOTE", QStringLiteral("a@b"));
    EXPECT_EQ(w.text(),
        QStringLiteral("0 @I12@ INDI\r\n1 FAMS @F9007199254740993@\r\n2 SOUR @S0@\r\n11 NOTE a@@b\r\n"));
}

// A long value is cut into CONC pieces before "@" is doubled: every piece
// doubles its own, and the pieces put together give the value back.
TEST(KLGedcomLineWriterTest, DoublesAtInEveryPieceOfALongValue)
{
    const QString value = QString(150, QLatin1Char('a')) + QStringLiteral("@x ")
        + QString(230, QLatin1Char('b')) + QStringLiteral("c@d") + QString(180, QLatin1Char('e'))
        + QStringLiteral("@");
    for (const bool note : { false, true }) {
        KLGedcomLineWriter w;
        if (note)
            w.textLines(1, u"NOTE", value);
        else
            w.longLine(1, u"TITL", value);
        QStringList lines = w.text().split(QStringLiteral("\r\n"));
        lines.removeLast();
        ASSERT_EQ(lines.size(), 3) << note;
        QString joined;
        for (const QString &line : std::as_const(lines)) {
            const QString piece = line.section(QLatin1Char(' '), 2);
            EXPECT_FALSE(QString(piece).remove(QStringLiteral("@@")).contains(QLatin1Char('@')))
                << qPrintable(line);
            joined += QString(piece).replace(QStringLiteral("@@"), QStringLiteral("@"));
        }
        EXPECT_EQ(joined, value) << note;
        EXPECT_TRUE(lines.at(1).startsWith(QLatin1String("2 CONC "))) << note;
        EXPECT_TRUE(lines.at(2).startsWith(QLatin1String("2 CONC "))) << note;
    }
}

// A calendar escape is part of the date's grammar, not text: its "@" stay
// single; any other "@" of a date is doubled.
TEST(KLGedcomLineWriterTest, DatesKeepTheirCalendarEscapes)
{
    const struct {
        const char *value, *written;
    } cases[] = {
        { "@#DJULIAN@ 1 MAR 1700", "@#DJULIAN@ 1 MAR 1700" },
        { "@#DFRENCH R@ 12 VEND 2", "@#DFRENCH R@ 12 VEND 2" },
        { "BET @#DJULIAN@ 1700 AND @#DGREGORIAN@ 1710", "BET @#DJULIAN@ 1700 AND @#DGREGORIAN@ 1710" },
        { "INT 1850 (a@b)", "INT 1850 (a@@b)" },
        { "@#DJULIAN", "@@#DJULIAN" },
        { "12 MAR 1850", "12 MAR 1850" },
    };
    for (const auto &c : cases) {
        KLGedcomLineWriter w;
        w.dateLine(2, u"DATE", QString::fromUtf8(c.value));
        EXPECT_EQ(w.text(), QStringLiteral("2 DATE ") + QString::fromUtf8(c.written) + QStringLiteral("\r\n"))
            << c.value;
    }
}

// Most dates skip the date engine: whatever their form, the DATE value is
// the one the engine gives.
TEST(KLExportGedcomDatesTest, EveryFormGivesTheDateEnginesValue)
{
    QStringList dates { QStringLiteral("29 FEB 1600"), QStringLiteral("31 DEC 1999"),
        QStringLiteral("30 FEB 1900"), QStringLiteral("29 FEB 1900"), QStringLiteral("29 FEB 2000"),
        QStringLiteral("29 FEB 1804"), QStringLiteral("31 APR 1850"), QStringLiteral("05 MAR 1850"),
        QStringLiteral("0 MAR 1850"), QStringLiteral("16 mar 1573"), QStringLiteral("16 MARS 1573"),
        QStringLiteral("10000"), QStringLiteral("0850"), QStringLiteral("BET 1613 AND 1619"),
        QStringLiteral("BET 1619 AND 1613"), QStringLiteral("FROM 1 MAR 1700 TO 1710"), QStringLiteral("ABT"),
        QStringLiteral("ABT  1850"), QStringLiteral("INT 1850 (vers)"), QStringLiteral("1850 (texte)"),
        QStringLiteral("@#DJULIAN@ 1 MAR 1700"), QStringLiteral("@#DFRENCH R@ 12 VEND an II"),
        QStringLiteral("1 MAR 1700 BC"), QStringLiteral("phrase libre"), QStringLiteral("1850 ") };
    for (const char *qualifier :
        { "", "ABT ", "CAL ", "EST ", "BEF ", "AFT ", "@#DJULIAN@ ", "@#DJULIAN@ ABT ", "@#DJULIAN@ BEF " }) {
        for (const int year : { 1, 9, 10, 99, 100, 999, 1000, 1199, 1200, 1300, 1500, 1573, 1580, 1581, 1582,
                 1583, 1752, 1900, 2024, 2999, 3000, 9999 }) {
            const QString q = QString::fromLatin1(qualifier);
            dates << q + QString::number(year) << q + QStringLiteral("JAN %1").arg(year);
            for (const char *month :
                { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" })
                for (const int day : { 1, 9, 10, 28, 29, 30, 31, 32 })
                    dates << q + QStringLiteral("%1 %2 %3").arg(day).arg(QLatin1String(month)).arg(year);
        }
    }
    // Ranges between days, months and years, in either order, of either
    // calendar, qualified or not.
    const QStringList halves { QStringLiteral("1 JAN 1700"), QStringLiteral("31 DEC 1699"),
        QStringLiteral("15 JUN 1700"), QStringLiteral("29 FEB 1700"), QStringLiteral("1 MAR 1582"),
        QStringLiteral("1 MAR 1583"), QStringLiteral("31 DEC 2999"), QStringLiteral("1 JAN 3000"),
        QStringLiteral("JUN 1700"), QStringLiteral("1700"), QStringLiteral("DEC 1699"),
        QStringLiteral("1699"), QStringLiteral("1701"), QStringLiteral("JAN 1701"),
        QStringLiteral("FEB 1700"), QStringLiteral("ABT 1 JAN 1700"), QStringLiteral("@#DJULIAN@ 1 JAN 1700"),
        QStringLiteral("05 JAN 1700"), QStringLiteral("1 JAN 1700 ") };
    for (const QString &first : halves) {
        for (const QString &second : halves)
            dates << QStringLiteral("BET %1 AND %2").arg(first, second);
    }
    dates << QStringLiteral("BET 1 JAN 1700") << QStringLiteral("BET 1 JAN 1700 AND")
          << QStringLiteral("BET 1 JAN 1700 AND 2 JAN 1700 AND 3 JAN 1700")
          << QStringLiteral("BET  1 JAN 1700 AND 2 JAN 1700")
          << QStringLiteral("BET 1 JAN 1700  AND 2 JAN 1700");
    for (const QString &date : std::as_const(dates))
        EXPECT_EQ(KLExportGedcom::dateGedcom(date, true), KLExportGedcom::dateGedcomByEngine(date, true))
            << qPrintable(date);
}

// With the dates in the Gregorian calendar, only whole days are converted: a
// Julian year or month goes out in the Julian calendar, so that it stands for
// the same days. With the setting off, dates go out as stored, a date that
// the date engine reads as Julian for coming before the reform behind the
// Julian escape (a date without escape is Gregorian in GEDCOM).
TEST(KLExportGedcomDatesTest, OnlyWholeDaysAreConverted)
{
    struct Case {
        const char *stored, *gregorian, *asStored;
    };
    // clang-format off
    const Case cases[] = {
        { "ABT 1536", "@#DJULIAN@ ABT 1536", "@#DJULIAN@ ABT 1536" },
        { "MAY 1536", "@#DJULIAN@ MAY 1536", "@#DJULIAN@ MAY 1536" },
        { "BET 1530 AND 1540", "@#DJULIAN@ BET 1530 AND 1540", "@#DJULIAN@ BET 1530 AND 1540" },
        { "BET 1 JAN 1530 AND 1540", "@#DJULIAN@ BET 1 JAN 1530 AND 1540",
          "@#DJULIAN@ BET 1 JAN 1530 AND 1540" },
        { "@#DJULIAN@ MAY 1700", "@#DJULIAN@ MAY 1700", "@#DJULIAN@ MAY 1700" },
        { "12 MAR 1536", "@#DGREGORIAN@ 22 MAR 1536", "@#DJULIAN@ 12 MAR 1536" },
        { "@#DJULIAN@ 1 MAR 1700", "12 MAR 1700", "@#DJULIAN@ 1 MAR 1700" },
        { "FROM 1 JAN 1530 TO 10 JAN 1530", "@#DGREGORIAN@ FROM 11 JAN 1530 TO 20 JAN 1530",
          "@#DJULIAN@ FROM 1 JAN 1530 TO 10 JAN 1530" },
        { "INT 1536 (the plague year)", "INT @#DJULIAN@ 1536 (the plague year)",
          "INT @#DJULIAN@ 1536 (the plague year)" },
        { "11 FEB 1731/32", "22 FEB 1732", "11 FEB 1731/32" },
        { "44 B.C.", "@#DJULIAN@ 44 B.C.", "@#DJULIAN@ 44 B.C." },
        { "@#DFRENCH R@ 1 VEND 3", "22 SEP 1794", "@#DFRENCH R@ 1 VEND 3" },
        { "@#DFRENCH R@ VEND an III", "@#DFRENCH R@ VEND 3", "@#DFRENCH R@ VEND 3" },
        { "@#DHEBREW@ NSN 5500", "@#DHEBREW@ NSN 5500", "@#DHEBREW@ NSN 5500" },
        { "12 MAR 1850 (acte)", "12 MAR 1850", "12 MAR 1850" },
        { "(during the war)", "(during the war)", "(during the war)" },
        { "Abt. 1885", "Abt. 1885", "Abt. 1885" },
        { "abt 1885-1890", "abt 1885-1890", "abt 1885-1890" },
    };
    // clang-format on
    for (const Case &c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(KLExportGedcom::dateGedcom(stored, true), QString::fromUtf8(c.gregorian)) << c.stored;
        EXPECT_EQ(KLExportGedcom::dateGedcom(stored, false), QString::fromUtf8(c.asStored)) << c.stored;
        // Whatever is written stands for the days the stored date stands for.
        for (const bool gregorian : { true, false })
            EXPECT_DOUBLE_EQ(KLDate::sdnFromGedcom(KLExportGedcom::dateGedcom(stored, gregorian), QString()),
                KLDate::sdnFromGedcom(stored, QString()))
                << c.stored << " gregorian " << gregorian;
    }
}

// A range between two months of one year goes out with the year after each
// month, which other programs read as the same months; a text that is no date
// (a keyword that no date goes with, the mark of a calculated or estimated
// date after a year) goes out as it stands, in both settings, and reads back
// the same.
TEST(KLExportGedcomDatesTest, RangesOfOneYearAndPhrasesReadBackTheSame)
{
    struct Case {
        const char *stored, *gregorian, *asStored;
    };
    // clang-format off
    const Case cases[] = {
        { "BET JUN AND DEC 1900", "BET JUN 1900 AND DEC 1900", "BET JUN AND DEC 1900" },
        { "BET 1 JUN AND 30 SEP 1900", "BET 1 JUN 1900 AND 30 SEP 1900", "BET 1 JUN AND 30 SEP 1900" },
        { "FROM MAR TO OCT 1901", "FROM MAR 1901 TO OCT 1901", "FROM MAR TO OCT 1901" },
        { "@#DGREGORIAN@ BET JUN AND DEC 1500", "@#DGREGORIAN@ BET JUN 1500 AND DEC 1500",
          "@#DGREGORIAN@ BET JUN AND DEC 1500" },
        { "BEF  14(c)", "BEF  14(c)", "BEF  14(c)" },
        { "ABT 1850 (e)", "ABT 1850 (e)", "ABT 1850 (e)" },
        { "BEF 14 <>", "BEF 14 <>", "BEF 14 <>" },
        { "10 AND", "10 AND", "10 AND" },
        { "BET DEC AND JUN 1900", "BET DEC AND JUN 1900", "BET DEC AND JUN 1900" },
    };
    // clang-format on
    for (const Case &c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(KLExportGedcom::dateGedcom(stored, true), QString::fromUtf8(c.gregorian)) << c.stored;
        EXPECT_EQ(KLExportGedcom::dateGedcom(stored, false), QString::fromUtf8(c.asStored)) << c.stored;
        for (const bool gregorian : { true, false }) {
            const QString written = KLExportGedcom::dateGedcom(stored, gregorian);
            EXPECT_DOUBLE_EQ(
                KLDate::sdnFromGedcom(written, QString()), KLDate::sdnFromGedcom(stored, QString()))
                << c.stored << " gregorian " << gregorian;
            // Written again, it is written the same.
            EXPECT_EQ(KLExportGedcom::dateGedcom(written, gregorian), written) << c.stored;
        }
    }
}

// --- Who goes out ------------------------------------------------------------------------------

TEST(KLIndividusAExporterTest, LeavesOutOnlyWhatItsFlagsSay)
{
    KLDate::setAujourdhui(QDate(2024, 6, 15));
    KLIndividusAExporter f;
    const double limit = f.limiteNaissanceTri();
    const double exactly = KLDate::sdnFromGedcom(QStringLiteral("15 JUN 1949"), QString());
    const double dayLater = KLDate::sdnFromGedcom(QStringLiteral("16 JUN 1949"), QString());
    EXPECT_EQ(limit, exactly);
    struct Case {
        const char *name;
        KLIndividusAExporter::Personne p;
        bool fresh, noYoung, noMarked, noConfidential, noSecondary;
    } cases[] = {
        { "plain", {}, true, true, true, true, true },
        { "marked", { true, false, false, 1e11 }, true, true, false, true, true },
        { "confidential", { false, true, false, 1e11 }, true, true, true, false, true },
        { "secondary", { false, false, true, 1e11 }, true, true, true, true, false },
        { "born exactly 75 years ago", { false, false, false, exactly }, true, true, true, true, true },
        { "born a day later", { false, false, false, dayLater }, true, false, true, true, true },
        { "undated", { false, false, false, 1e11 }, true, true, true, true, true },
    };
    for (const Case &c : cases) {
        KLIndividusAExporter noYoung;
        noYoung.withMoinsDeXAns = false;
        KLIndividusAExporter noMarked;
        noMarked.withIndiMarques = false;
        KLIndividusAExporter noConfidential;
        noConfidential.withIndiConfidentiels = false;
        KLIndividusAExporter noSecondary;
        noSecondary.withIndiSecondaires = false;
        EXPECT_EQ(f.inclut(c.p), c.fresh) << c.name;
        EXPECT_EQ(noYoung.inclut(c.p), c.noYoung) << c.name;
        EXPECT_EQ(noMarked.inclut(c.p), c.noMarked) << c.name;
        EXPECT_EQ(noConfidential.inclut(c.p), c.noConfidential) << c.name;
        EXPECT_EQ(noSecondary.inclut(c.p), c.noSecondary) << c.name;
    }
    KLDate::setAujourdhui(QDate());
}

TEST(KLIndividusAExporterTest, MasksConfidentialPersonsByTheOption)
{
    for (int option = 0; option <= 3; ++option) {
        KLIndividusAExporter f;
        f.parametreIndiConfidentiels = option;
        const auto m = f.masque(true);
        EXPECT_EQ(m.prenomsRemplaces, option == 1 || option == 3) << option;
        EXPECT_EQ(m.nomRemplace, option == 3) << option;
        EXPECT_EQ(m.detailsRetenus, option != 0) << option;
        EXPECT_FALSE(f.masque(false).detailsRetenus) << option;
    }
}

class KLExportSelectionTest : public KLExportGedcomFixture
{
protected:
    QList<qint64> chosen(const KLExportKinloomPrefs &prefs, int scope, qint64 root)
    {
        auto db = KLDatabase::databaseWithPath(familyDocument().workingCopyPath());
        EXPECT_TRUE(db->openReadOnly());
        auto s = KLExportSelection::choisir(&familyDocument(), db, prefs, scope, root);
        db->close();
        EXPECT_TRUE(s.ok()) << qPrintable(s.error().detail);
        return s.value().individus;
    }
};

// Filter 9 of the search and the rule agree at the boundary: the same
// persons go out of a whole-file export (search) and of a branch (rule).
TEST_F(KLExportSelectionTest, WholeFileFiltersAgreeWithTheRule)
{
    const double exactly = KLDate::sdnFromGedcom(QStringLiteral("15 JUN 1949"), QString());
    const double dayLater = KLDate::sdnFromGedcom(QStringLiteral("16 JUN 1949"), QString());
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET MainEventNaissanceTri = ? WHERE CodeID = 5"), { exactly }));
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET MainEventNaissanceTri = ? WHERE CodeID = 7"), { dayLater }));
    struct Case {
        const char *name;
        std::function<void(KLExportKinloomPrefs &)> set;
        QList<qint64> ids;
    } cases[] = {
        { "everybody", {}, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "no young", [](KLExportKinloomPrefs &p) { p.exporteIndisMoinsXxxAns = false; },
            { 1, 2, 3, 4, 5, 6 } },
        { "no marked", [](KLExportKinloomPrefs &p) { p.exporteIndisMarques = false; },
            { 1, 2, 3, 5, 6, 7, 8 } },
        { "no confidential", [](KLExportKinloomPrefs &p) { p.exporteIndisConfidentiels = false; },
            { 1, 3, 4, 5, 6, 7, 8 } },
        { "no secondary", [](KLExportKinloomPrefs &p) { p.exporteIndisSecondaires = false; },
            { 1, 2, 4, 5, 6, 7, 8 } },
    };
    for (const Case &c : cases) {
        KLExportKinloomPrefs p = klAllOn();
        if (c.set)
            c.set(p);
        EXPECT_EQ(chosen(p, 0, 1), c.ids) << c.name;
        // The rule person by person gives the same set.
        const KLIndividusAExporter rule = KLIndividusAExporter::fromExportPrefs(p);
        QList<qint64> byRule;
        auto rs = familyConnection()->executeQuery(
            QStringLiteral("SELECT CodeID, Marque, Confidentiel, Secondaire, MainEventNaissanceTri FROM "
                           "Individus ORDER BY CodeID"));
        while (rs && rs->next()) {
            const KLIndividusAExporter::Personne person { rs->intForColumnIndex(1) != 0,
                rs->intForColumnIndex(2) != 0, rs->intForColumnIndex(3) != 0, rs->doubleForColumnIndex(4) };
            if (rule.inclut(person))
                byRule << rs->longLongIntForColumnIndex(0);
        }
        EXPECT_EQ(byRule, c.ids) << c.name;
    }
}

// Who is in: the persons chosen and no one else, whether the identifiers
// are close together (a table of bits) or far apart (a set).
TEST(KLExportSelectionIndexTest, ContainsTheChosenPersonsAlone)
{
    const QList<QList<qint64>> cases { {}, { 1, 2, 7 }, { 3, 5'000'000'000LL }, { 2, 1 << 22 } };
    for (const QList<qint64> &chosen : cases) {
        KLExportSelection selection;
        selection.individus = chosen;
        selection.indexe();
        for (const qint64 id : chosen)
            EXPECT_TRUE(selection.contient(id)) << id;
        for (const qint64 id : { qint64(0), qint64(-1), qint64(4), qint64(8), qint64(1 << 22) + 1,
                 5'000'000'001LL, qint64(std::numeric_limits<qint64>::max()) })
            EXPECT_EQ(selection.contient(id), chosen.contains(id)) << id;
    }
    EXPECT_FALSE(KLExportSelection {}.contient(1));
}

// A pedigree of five generations above 20 and three below it.
TEST_F(KLExportSelectionTest, BranchesKeepTheirGenerationsAndTheRootOnce)
{
    QString sql;
    // 20's ancestors by Sosa number: person 1000 + n has parents 1000 + 2n and 1000 + 2n + 1.
    for (int n = 1; n < 16; ++n)
        sql += QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, CodePere, CodeMere) VALUES (%1, 1, %2, %3);\n")
                   .arg(1000 + n)
                   .arg(n < 8 ? 1000 + 2 * n : 0)
                   .arg(n < 8 ? 1000 + 2 * n + 1 : 0);
    // Descendants of 1001: 1100, then 1101, then 1102.
    sql += QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, CodePere) VALUES (1100, 1, 1001), (1101, 1, 1100), "
        "(1102, 1, 1101);\n");
    seed(sql);
    KLExportKinloomPrefs p = klAllOn();
    p.nbGenCollateraux = 0;
    p.exporteTemoins = p.exporteIndisLies = false;
    p.nbGenAsc = 3;
    p.nbGenDesc = 2;
    EXPECT_EQ(chosen(p, 1, 1001), (QList<qint64> { 1001, 1002, 1003, 1004, 1005, 1006, 1007 }));
    EXPECT_EQ(chosen(p, 2, 1001), (QList<qint64> { 1001, 1100 }));
    EXPECT_EQ(chosen(p, 3, 1001), (QList<qint64> { 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1100 }));
    p.nbGenAsc = 1;
    EXPECT_EQ(chosen(p, 1, 1001), (QList<qint64> { 1001 }));
    // Collaterals: one generation of the other descendants of each ancestor.
    p.nbGenAsc = 2;
    p.nbGenCollateraux = 1;
    EXPECT_EQ(chosen(p, 1, 1100), (QList<qint64> { 1001, 1100 }));
    // The spouses come too; the filter applies to the branch.
    p = klAllOn();
    p.exporteTemoins = p.exporteIndisLies = false;
    p.nbGenCollateraux = 0;
    EXPECT_EQ(chosen(p, 2, 4), (QList<qint64> { 4, 5, 6 }));
    p.exporteIndisMarques = false;
    EXPECT_EQ(chosen(p, 2, 4), (QList<qint64> { 5, 6 }));
    // Witnesses and linked persons of the ancestors.
    p = klAllOn();
    p.nbGenCollateraux = 0;
    EXPECT_EQ(chosen(p, 1, 1), (QList<qint64> { 1, 2, 5, 7 }));
    // A link counts from both ends: Lucien (1), godfather of Anne's husband,
    // comes with her descendants; with scope 3 the descendants take their
    // spouses only, the ancestors the linked persons.
    EXPECT_EQ(chosen(p, 2, 4), (QList<qint64> { 1, 4, 5, 6 }));
    EXPECT_EQ(chosen(p, 3, 6), (QList<qint64> { 1, 2, 4, 5, 6, 7 }));
    // An unknown root exports nobody.
    EXPECT_TRUE(chosen(p, 1, 99999).isEmpty());
}

// --- Writing -----------------------------------------------------------------------------------

TEST_F(KLExportGedcomFixture, ExportsOfAllScopesWriteEachRecordOnce)
{
    for (int scope = 0; scope <= 3; ++scope) {
        ASSERT_TRUE(run(klAllOn(), scope, 3).ok()) << scope;
        const QStringList l = lines();
        EXPECT_EQ(l.count(QStringLiteral("0 @I3@ INDI")), 1) << scope;
        // Jean's parents' union, but in the export of his descendants.
        EXPECT_EQ(l.count(QStringLiteral("0 @F100@ FAM")), scope == 2 ? 0 : 1) << scope;
        // Every pointer leads to a record of the file.
        QSet<QString> records;
        for (const QString &line : l)
            if (line.startsWith(QLatin1String("0 @")))
                records.insert(line.section(QLatin1Char(' '), 1, 1));
        for (const QString &line : l) {
            const QString value = line.section(QLatin1Char(' '), 2);
            if (value.startsWith(QLatin1Char('@')) && value.endsWith(QLatin1Char('@'))
                && !value.startsWith(QLatin1String("@@"))) {
                EXPECT_TRUE(records.contains(value)) << scope << qPrintable(line);
            }
        }
    }
}

TEST_F(KLExportGedcomFixture, SameInputGivesTheSameBytes)
{
    ASSERT_TRUE(run(klAllOn(), 0, 1, 2, QStringLiteral("a.ged")).ok());
    ASSERT_TRUE(run(klAllOn(), 0, 1, 2, QStringLiteral("b.ged")).ok());
    EXPECT_EQ(text(QStringLiteral("a.ged")), text(QStringLiteral("b.ged")));
}

TEST_F(KLExportGedcomFixture, AnEightBitSetKeepsItsCharactersOrGivesUtf8)
{
    KLExportKinloomPrefs p = klAllOn();
    p.exporteNotes = false;
    // Windows-1252 holds every character of the family but for the note.
    auto r = run(p, 0, 1, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().encoding, QStringLiteral("windows-1252"));
    EXPECT_TRUE(r.value().encodingChangeMessage.isEmpty());
    QByteArray bytes = readFile(outDir + QStringLiteral("/family.ged"));
    EXPECT_TRUE(bytes.contains("\r\n1 CHAR ANSI\r\n"));
    EXPECT_TRUE(bytes.contains("Finist\xe8re"));
    r = run(p, 0, 1, 0);
    ASSERT_TRUE(r.ok());
    bytes = readFile(outDir + QStringLiteral("/family.ged"));
    EXPECT_TRUE(bytes.contains("\r\n1 CHAR MACINTOSH\r\n"));
    EXPECT_TRUE(bytes.contains("Finist\x8fre"));

    // A character that neither set holds makes the file UTF-8, said in the header.
    seed(QStringLiteral("UPDATE Individus SET Surnom = 'Łucja ☃' WHERE CodeID = 5;"));
    for (const int caracteres : { 0, 1 }) {
        r = run(p, 0, 1, caracteres);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value().encoding, QStringLiteral("UTF-8"));
        EXPECT_TRUE(r.value().encodingChangeMessage.contains(QStringLiteral("Ł")))
            << qPrintable(r.value().encodingChangeMessage);
        const QString t = text();
        EXPECT_TRUE(t.contains(QStringLiteral("\r\n1 CHAR UTF-8\r\n")));
        EXPECT_TRUE(t.contains(QStringLiteral("2 NICK Łucja ☃")));
        EXPECT_TRUE(t.contains(QStringLiteral("Finistère")));
    }
}

TEST_F(KLExportGedcomFixture, MediaGoToTheirFolderUnderNamesOfTheirOwn)
{
    const QString package = familyDocument().packagePath();
    for (const auto &[id, bytes] :
        { std::pair { 700, QByteArray("first") }, std::pair { 701, QByteArray("second") } }) {
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("%1/Media/#%2").arg(package).arg(id)));
        writeFile(QStringLiteral("%1/Media/#%2/a.jpg").arg(package).arg(id), bytes);
    }
    KLExportKinloomPrefs p = klAllOn();
    p.exporteMediasFolder = true;
    p.donneesPrivees = true;
    auto r = run(p);
    ASSERT_TRUE(r.ok()) << qPrintable(r.error().detail);
    EXPECT_EQ(r.value().mediaFolder, outDir + QStringLiteral("/family-Media"));
    EXPECT_FALSE(r.value().mediaFolderRenamed);
    EXPECT_EQ(readFile(outDir + QStringLiteral("/family-Media/a.jpg")), QByteArray("first"));
    EXPECT_EQ(readFile(outDir + QStringLiteral("/family-Media/a.jpg#701.jpg")), QByteArray("second"));
    EXPECT_EQ(r.value().missingMedia, QStringList { QStringLiteral("noext") });
    const QStringList l = lines();
    EXPECT_EQ(l.count(QStringLiteral("2 FILE family-Media/a.jpg")), 2); // Lucien and Anne share it
    EXPECT_EQ(l.count(QStringLiteral("2 FILE family-Media/a.jpg#701.jpg")), 1);
    EXPECT_EQ(QDir(outDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { QStringLiteral("family-Media"), QStringLiteral("family.ged") }));

    // The name is held now: the next export takes another and says so.
    r = run(p);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.value().mediaFolderRenamed);
    EXPECT_EQ(r.value().mediaFolder, outDir + QStringLiteral("/family-Media-2"));
    EXPECT_TRUE(lines().contains(QStringLiteral("2 FILE family-Media-2/a.jpg")));
}

// Cancels the run at its n-th step.
class CancelAt : public KLProgressMonitor
{
public:
    explicit CancelAt(qint64 n)
        : m_n(n)
    {
    }

protected:
    void didStep() override
    {
        if (++m_steps == m_n)
            cancel();
    }

private:
    qint64 m_n;
    qint64 m_steps = 0;
};

TEST_F(KLExportGedcomFixture, ACancelAtAnyRecordLeavesNothingAndKeepsAnOldFile)
{
    const QString package = familyDocument().packagePath();
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#700")));
    writeFile(package + QStringLiteral("/Media/#700/a.jpg"), "x");
    writeFile(outDir + QStringLiteral("/family.ged"), "old");
    KLExportKinloomPrefs p = klAllOn();
    p.exporteMediasFolder = true;
    // 8 persons, 3 unions, 2 sources, 1 media copied: every step cancels.
    for (qint64 n = 1; n <= 14; ++n) {
        CancelAt progress(n);
        KLExportGedcom writer(&familyDocument(), nullptr, &progress);
        writer.setGedcomFilePath(outDir + QStringLiteral("/family.ged"));
        writer.setOptions(p);
        writer.setScope(0, 1);
        const auto r = writer.exportGedcom();
        ASSERT_FALSE(r.ok()) << n;
        EXPECT_EQ(r.code(), KLErrorCode::ExportCancelled) << n;
        EXPECT_EQ(readFile(outDir + QStringLiteral("/family.ged")), QByteArray("old")) << n;
        EXPECT_EQ(QDir(outDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("family.ged") })
            << n;
    }
}

TEST_F(KLExportGedcomFixture, EventLinesStayWellFormed)
{
    // A time whose date was cleared, a cause and a title on two lines.
    seed(
        QStringLiteral("UPDATE Evenements SET DateGed = '' WHERE CodeID = 200;"
                       "UPDATE Evenements SET Cause = 'Grippe' || char(10) || 'espagnole' WHERE CodeID = 201;"
                       "UPDATE Individus SET Titre = 'Comte' || char(10) || 'de Brest' WHERE CodeID = 1;"));
    ASSERT_TRUE(run(klAllOn()).ok());
    const QStringList l = record(QStringLiteral("0 @I1@ INDI"));
    const QString t = l.join(QLatin1Char('\n'));
    EXPECT_FALSE(t.contains(QStringLiteral(" TIME "))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("2 CAUS Grippe\n3 CONT espagnole\n"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("1 TITL Comte\n2 CONT de Brest\n"))) << qPrintable(t);
}

// A child is listed by the union it belongs to: two single-parent unions of
// one man each keep their own children.
TEST_F(KLExportGedcomFixture, UnionsListTheirOwnChildren)
{
    seed(QStringLiteral(
        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (104, 7, 0, 0);"
        "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeUnionParents) VALUES "
        "(9, 4, 'Hervé', 109, 7, 103), (10, 4, 'Jeanne', 102, 7, 104);"));
    ASSERT_TRUE(run(klAllOn()).ok());
    const auto children = [this](const char *head) {
        return record(QString::fromLatin1(head)).filter(QRegularExpression(QStringLiteral("^1 CHIL ")));
    };
    EXPECT_EQ(children("0 @F103@ FAM"), QStringList { QStringLiteral("1 CHIL @I9@") });
    EXPECT_EQ(children("0 @F104@ FAM"), QStringList { QStringLiteral("1 CHIL @I10@") });
    EXPECT_TRUE(record(QStringLiteral("0 @I7@ INDI")).contains(QStringLiteral("1 FAMS @F104@")));
    EXPECT_TRUE(record(QStringLiteral("0 @I10@ INDI")).contains(QStringLiteral("1 FAMC @F104@")));
}

// Each line says what the family file holds: defaults, numbers the user did
// not give and the text that stands for a missing surname are not written.
TEST_F(KLExportGedcomFixture, WritesOnlyWhatTheFamilyFileHolds)
{
    const QString sansNom = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
    // The entry for a missing surname made while the program ran in the
    // other language.
    const QString autreSansNom = KLLocalizer::textInLanguage(
        KLLocalizer::tableLocalizable(), QStringLiteral("KLLOC_SANS_NOM"), QStringLiteral("fr"));
    ASSERT_NE(autreSansNom, sansNom);
    seed(QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (5, '%1', '%1'), (6, '%2', '%2');"
                        "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) "
                        "VALUES (11, 5, 'Pedro III of Castile', 109), (12, 6, 'Inès', 102);")
             .arg(sansNom, autreSansNom));
    ASSERT_TRUE(run(klAllOn()).ok());
    const struct {
        const char *record, *line;
        bool written;
    } cases[] = {
        // Filiation 0 is the default, any other is written.
        { "0 @I1@ INDI", "1 _FIL LEGITIMATE_CHILD", false },
        { "0 @I2@ INDI", "1 _FIL NATURAL_CHILD", true },
        // The root has no number of its own.
        { "0 @I1@ INDI", "1 REFN 1", false },
        { "0 @I3@ INDI", "1 REFN A12", true },
        // A marriage is the default status, a divorce is not.
        { "0 @F100@ FAM", "1 _UST MARRIED", false },
        { "0 @F101@ FAM", "1 _UST DIVORCED", true },
        { "0 @I11@ INDI", "1 NAME Pedro III of Castile//", true },
        { "0 @I11@ INDI", "2 SURN ", true },
        { "0 @I12@ INDI", "1 NAME Inès//", true },
        { "0 @I12@ INDI", "2 SURN ", true },
        // A place without subdivision ends with its last field; a
        // subdivision follows the town and its code.
        { "0 @I1@ INDI", "2 PLAC Brest,29200,Finistère,Bretagne  Ouest,France,", true },
        { "0 @I1@ INDI", "2 PLAC Brest,29200,Kerlouan,Finistère,Bretagne  Ouest,France", true },
    };
    for (const auto &c : cases)
        EXPECT_EQ(record(QString::fromUtf8(c.record)).contains(QString::fromUtf8(c.line)), c.written)
            << c.record << " / " << c.line;
    EXPECT_EQ(lines().filter(QRegularExpression(QStringLiteral("^1 REFN "))).size(), 1);
    EXPECT_TRUE(lines().filter(sansNom).isEmpty());
    EXPECT_TRUE(lines().filter(autreSansNom).isEmpty());
    EXPECT_TRUE(
        lines().filter(QRegularExpression(QStringLiteral("^\\d+ (_FIL|_UST|PLAC) .*\\s$"))).isEmpty());
}

// What the family file holds goes out: the age on a record, sources that
// nothing cites, unions without partners known by their events or their
// children, and the citations of a person and of a union, written as those
// of an event are.
TEST_F(KLExportGedcomFixture, WritesEverythingTheFamilyFileHolds)
{
    seed(QStringLiteral(
        "UPDATE Evenements SET AgeSurActe = '69 ans' WHERE CodeID = 201;"
        "INSERT INTO Sources (CodeID, Titre) VALUES (503, 'Jamais citée');"
        "INSERT INTO Sources (CodeID, Titre, SourcePrivee) VALUES (504, 'Privée jamais citée', 1);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (105, 0, 0, 0);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) "
        "VALUES (210, 105, 61, '1900', 2415021.5);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (106, 0, 0, 0);"
        "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodeUnionParents) VALUES (12, 4, 'Enora', "
        "102, 106);"
        "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire, TypeProprietaire, Citation) VALUES "
        "(406, 500, 1, 1, 'p. 7'), (407, 502, 100, 1, '');"));
    ASSERT_TRUE(run(klAllOn()).ok());
    const QString lucien = record(QStringLiteral("0 @I1@ INDI")).join(QLatin1Char('\n'));
    EXPECT_TRUE(lucien.contains(QStringLiteral("1 DEAT\n2 DATE 1920\n2 PLAC Brest,29200,Finistère,Bretagne  "
                                               "Ouest,France,\n2 AGE 69 ans\n")))
        << qPrintable(lucien);
    EXPECT_TRUE(lucien.contains(QStringLiteral("\n1 SOUR @S500@\n2 PAGE p. 7\n1 "))) << qPrintable(lucien);
    const QString marriage = record(QStringLiteral("0 @F100@ FAM")).join(QLatin1Char('\n'));
    EXPECT_TRUE(marriage.contains(QStringLiteral("\n1 SOUR @S502@\n1 "))) << qPrintable(marriage);
    EXPECT_EQ(record(QStringLiteral("0 @F105@ FAM")),
        (QStringList {
            QStringLiteral("0 @F105@ FAM"), QStringLiteral("1 MARR"), QStringLiteral("2 DATE 1900") }));
    // A union without partners goes with its children.
    EXPECT_EQ(record(QStringLiteral("0 @F106@ FAM")),
        (QStringList { QStringLiteral("0 @F106@ FAM"), QStringLiteral("1 CHIL @I12@") }));
    EXPECT_TRUE(record(QStringLiteral("0 @I12@ INDI")).contains(QStringLiteral("1 FAMC @F106@")));
    EXPECT_TRUE(record(QStringLiteral("0 @S503@ SOUR")).contains(QStringLiteral("1 TITL Jamais citée")));
    EXPECT_TRUE(record(QStringLiteral("0 @S504@ SOUR")).isEmpty());
    // A branch takes the sources its records cite, nothing more.
    ASSERT_TRUE(run(klAllOn(), 2, 4).ok());
    EXPECT_TRUE(record(QStringLiteral("0 @S503@ SOUR")).isEmpty());
    EXPECT_TRUE(record(QStringLiteral("0 @F105@ FAM")).isEmpty());
}

// A person link goes out as ASSO with its relation in the record of the
// person it does not describe, so that a reader takes "RELA Adoptive parent"
// for the pointed person; a person's every address goes out in the address
// structure of a residence with its phones, then its e-mails, fax and web
// page.
TEST_F(KLExportGedcomFixture, WritesPersonLinksAndAddressesAsAPeerReadsThem)
{
    seed(QStringLiteral(
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre) VALUES "
        "(450, 5, 7, 16, ''), (451, 5, 3, 0, ''), (452, 5, 6, 15, 'Parrain');"
        "INSERT INTO Adresses (CodeID, NomsIndividus, Adresse1, Ville, Departement, Tel, TelPro, "
        "TelPortable, "
        "Fax, Email, Email2, PageWeb) VALUES (902, '', '5 quai C', 'Morlaix', 'Finistère', 'T1', 'T2', 'T3', "
        "'F1', 'a@x.org', 'b@x.org', 'https://w.org');"
        "INSERT INTO LiensAdresses (IndiPtr, AdressePtr) VALUES (5, 902);"));
    ASSERT_TRUE(run(klAllOn()).ok());
    const QString yves = record(QStringLiteral("0 @I5@ INDI")).join(QLatin1Char('\n'));
    const QString pierre = record(QStringLiteral("0 @I7@ INDI")).join(QLatin1Char('\n'));
    EXPECT_TRUE(pierre.contains(QStringLiteral("\n1 ASSO @I5@\n2 TYPE INDI\n2 RELA Adoptive parent\n")))
        << qPrintable(pierre);
    EXPECT_FALSE(yves.contains(QStringLiteral("1 ASSO @I7@"))) << qPrintable(yves);
    // A link of no kind has no relation; another link has its own words.
    EXPECT_TRUE(yves.contains(QStringLiteral("\n1 ASSO @I3@\n2 TYPE INDI\n1 "))) << qPrintable(yves);
    EXPECT_TRUE(yves.contains(QStringLiteral("\n1 ASSO @I6@\n2 TYPE INDI\n2 RELA Parrain\n")))
        << qPrintable(yves);
    EXPECT_TRUE(yves.contains(QStringLiteral(
        "\n1 RESI\n2 ADDR 5 quai C\n3 ADR1 5 quai C\n3 CITY Morlaix\n3 STAE Finistère\n2 PHON T1\n2 PHON T2\n"
        "2 PHON T3\n2 EMAIL a@@x.org\n2 EMAIL b@@x.org\n2 FAX F1\n2 WWW https://w.org")))
        << qPrintable(yves);
}

// A union whose both partners are a child's adoptive parents by links is
// one of its families, after its own: a FAMC line with its pedigree, a CHIL
// line in the union, and no ASSO for those links.
TEST_F(KLExportGedcomFixture, WritesAFamilyThatLinksGiveWholeAsAnotherFamily)
{
    seed(QStringLiteral(
        "UPDATE Individus SET CodeUnionParents = 102, CodePere = 3 WHERE CodeID = 7;"
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre) VALUES "
        "(450, 5, 7, 16, ''), (451, 4, 7, 16, '');"));
    ASSERT_TRUE(run(klAllOn()).ok());
    const QString pierre = record(QStringLiteral("0 @I7@ INDI")).join(QLatin1Char('\n'));
    EXPECT_TRUE(pierre.contains(QStringLiteral("\n1 FAMC @F102@\n1 FAMC @F101@\n2 PEDI adopted")))
        << qPrintable(pierre);
    EXPECT_FALSE(pierre.contains(QStringLiteral("1 ASSO"))) << qPrintable(pierre);
    EXPECT_TRUE(record(QStringLiteral("0 @F101@ FAM")).contains(QStringLiteral("1 CHIL @I7@")));
}

TEST_F(KLExportGedcomFixture, AnUnwritableTargetGivesTheError)
{
    writeFile(outDir + QStringLiteral("/plain"), "a file");
    const auto r = run(klAllOn(), 0, 1, 2, QStringLiteral("plain/family.ged"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.code(), KLErrorCode::ExportWriteFailed);
    EXPECT_EQ(r.error().messageKey, QStringLiteral("KLLOC_EXPORT_GEDCOM_ERR_WRITE"));
    ASSERT_TRUE(QDir().mkpath(outDir + QStringLiteral("/folder.ged")));
    EXPECT_EQ(run(klAllOn(), 0, 1, 2, QStringLiteral("folder.ged")).code(), KLErrorCode::ExportWriteFailed);
}

TEST_F(KLExportGedcomFixture, RunsOnAWorkerWithTheDelegateTold)
{
    struct Delegate : KLExportGedcomDelegate {
        int typeExportBranches() override { return 2; }
        qint64 personnageCentralId() override { return 4; }
        void didSaveGedcom() override { saved = true; }
        void exportDidFinish() override { finished = true; }
        std::atomic<bool> saved { false };
        std::atomic<bool> finished { false };
    } delegate;
    KLUserDefaults::standardUserDefaults().setInteger(2, QStringLiteral("KLExportGedcomCaracteres"));
    KLExportGedcom writer(&familyDocument(), &delegate);
    writer.setGedcomFilePath(outDir + QStringLiteral("/family.ged"));
    writer.setOptions(klAllOn());
    std::atomic<bool> ok { false };
    writer.startExport([&ok](const KLResult<KLExportGedcomReport> &r) { ok = r.ok(); });
    ASSERT_TRUE(writer.waitForExport(120000));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(delegate.saved);
    EXPECT_TRUE(delegate.finished);
    // The descendants of Anne (4): her son, not her mother.
    EXPECT_EQ(record(QStringLiteral("0 @I2@ INDI")), QStringList {});
    EXPECT_FALSE(record(QStringLiteral("0 @I6@ INDI")).isEmpty());
}

TEST_F(KLExportGedcomFixture, AFinishedExportSaysNothingMoreWhenItGoes)
{
    struct Delegate : KLExportGedcomDelegate {
        void progressGedcom(double value) override { last = value; }
        void appShouldAbortImportGedcom() override { ++aborts; }
        std::atomic<double> last { 0 };
        std::atomic<int> aborts { 0 };
    } delegate;
    {
        KLExportGedcom writer(&familyDocument(), &delegate);
        writer.setGedcomFilePath(outDir + QStringLiteral("/family.ged"));
        writer.setOptions(klAllOn());
        writer.setScope(0, 1);
        ASSERT_TRUE(writer.exportGedcom().ok());
        // The last word of a run: it stopped.
        ASSERT_EQ(delegate.last, -5);
        delegate.last = 0;
    }
    EXPECT_EQ(delegate.last, 0);
    EXPECT_EQ(delegate.aborts, 0);
}

// --- Sources and citations -------------------------------------------------------------------

// A citation writes what its text holds, each part once and in its order;
// nothing of its source's (no quality it does not hold).
TEST_F(KLExportGedcomFixture, CitationsWriteOnlyWhatTheyHold)
{
    const struct {
        const char *name;
        const char *citation;
        QStringList lines;
    } cases[] = {
        { "nothing", "", {} },
        { "a page only", "p. 7", { QStringLiteral("2 PAGE p. 7") } },
        { "everything",
            "folio 12 verso\nDATE: 4 MAR 1802\nTEXT: The third of March\nJean, son of Pierre\nQUAY: 2\n"
            "NOTE: Read on microfilm",
            { QStringLiteral("2 PAGE folio 12 verso"), QStringLiteral("2 DATA"),
                QStringLiteral("3 DATE 4 MAR 1802"), QStringLiteral("3 TEXT The third of March"),
                QStringLiteral("4 CONT Jean, son of Pierre"), QStringLiteral("2 QUAY 2"),
                QStringLiteral("2 NOTE Read on microfilm") } },
        { "file order, the page after the quality", "QUAY: 3\nPAGE: p. 40",
            { QStringLiteral("2 QUAY 3"), QStringLiteral("2 PAGE p. 40") } },
        { "a quality GEDCOM has no value for", "QUAY: good", { QStringLiteral("2 NOTE QUAY: good") } },
    };
    for (const auto &c : cases) {
        seed(QStringLiteral("DELETE FROM LiensSources; INSERT INTO LiensSources (CodeID, XrefSource, "
                            "XrefProprietaire, TypeProprietaire, Citation) VALUES (406, 500, 7, 1, '%1');")
                 .arg(QString::fromUtf8(c.citation)));
        ASSERT_TRUE(run(klAllOn()).ok()) << c.name;
        const QStringList pierre = record(QStringLiteral("0 @I7@ INDI"));
        const qsizetype at = pierre.indexOf(QStringLiteral("1 SOUR @S500@"));
        ASSERT_GE(at, 0) << c.name;
        QStringList under;
        for (qsizetype k = at + 1; k < pierre.size() && !pierre.at(k).startsWith(QLatin1String("1 ")); ++k)
            under << pierre.at(k);
        EXPECT_EQ(under, c.lines) << c.name;
    }
}

// A source writes its full title as TITL (its short title when it has no
// full one) and its short title as ABBR only when it says something else; its
// certainty goes in the record.
TEST_F(KLExportGedcomFixture, SourcesWriteATitleAndAnAbbreviationThatDiffers)
{
    seed(QStringLiteral("INSERT INTO Sources (CodeID, Document, Titre) VALUES (503, '', 'Jamais citée'), "
                        "(504, 'Même titre', 'Même titre'), (505, 'Sans abrégé', '');"));
    ASSERT_TRUE(run(klAllOn()).ok());
    const auto titles = [this](const char *head) {
        return record(QString::fromLatin1(head))
            .filter(QRegularExpression(QStringLiteral("^1 (TITL|ABBR|QUAY) ")));
    };
    EXPECT_EQ(titles("0 @S500@ SOUR"),
        (QStringList { QStringLiteral("1 TITL Registre paroissial de Brest"),
            QStringLiteral("1 ABBR BMS Brest"), QStringLiteral("1 QUAY 3") }));
    EXPECT_EQ(titles("0 @S503@ SOUR"), QStringList { QStringLiteral("1 TITL Jamais citée") });
    EXPECT_EQ(titles("0 @S504@ SOUR"), QStringList { QStringLiteral("1 TITL Même titre") });
    EXPECT_EQ(titles("0 @S505@ SOUR"), QStringList { QStringLiteral("1 TITL Sans abrégé") });
}

} // namespace
