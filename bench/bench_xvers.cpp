// Conversion of a file of the older format: the generated family of 100,000
// persons (KLBenchFamily) written as an older-format file by the tests'
// fixture writer (surnames, places, persons, unions, events, sources,
// citations and notes), converted into a new family file by
// KLXversKLTessel::lanceConversion, against a floor of the same rows written
// the plainest way: the older file read whole into memory (kept to the end,
// as the conversion keeps it mapped), then, in one transaction, a prepared
// INSERT loop writing as many rows per table as the conversion wrote (its
// own rows, read back in chunks outside the time) into a database with the
// same tables and indexes but no triggers.
//
// Each run is a child process of its own, so that its peak memory (the
// resident set that wait4 reports) is its own; the runs of the conversion
// and of the floor alternate. Two lines are printed: time and peak memory,
// each beside its floor, with the goals.
//
// Usage: bench_xvers [--reps=N] [--persons=N] [--verbose]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRawInserts.h"
#include "support/KLBenchRunner.h"
#include "support/KLXversKLTesselWriter.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequete.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
#include "Outils/Categories/KLEightBitCharset.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// Both goals are ratios to the floor's median: with a floor of 2 s, a conversion of 8 s is just at
// the limit.
constexpr double kTimeGoal = 4.0;
constexpr double kMemoryGoal = 3.0;
// In the name of the cached file: a change of what is written makes a new one.
constexpr int kOlderFileVersion = 1;

using Writer = KLXversKLTesselWriter;

// --- The older file ------------------------------------------------------------------------------

QString text(KLResultSet &rs, int column)
{
    return rs.stringForColumnIndex(column);
}

// Codes are read as 64-bit integers and cut to the 32 bits that the writer's records take.
quint32 id(KLResultSet &rs, int column)
{
    return quint32(rs.longLongIntForColumnIndex(column));
}

// The date record of a GEDCOM phrase: its first date, day, month and year.
QByteArray dateRecord(const QString &dateGed)
{
    // An event without a date gets 22 zero bytes, and the parser is not called for it.
    if (dateGed.isEmpty())
        return QByteArray(22, '\0');
    KLDate date;
    date.initWithGedcom(dateGed, QString());
    // The pair comes month first, while the writer's date takes the day first.
    const auto [month, day] = date.monthAndDay();
    return Writer::date(day, month, date.year());
}

// The generated family of that many persons as an older-format file.
bool writeOlderFile(const QString &path, int persons, QString *error)
{
    const QString package = KLBenchFamily::cachedPackage(persons);
    const auto db = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(package));
    // The package comes from a cache that other runs use too, so it is opened for reading only.
    if (!db->openReadOnly()) {
        *error = QStringLiteral("cannot read ") + package;
        return false;
    }
    Writer writer;
    // Runs one query and hands its rows over one at a time; the calls below differ only in their
    // columns and in the record they build. The indexes passed to text() and id() follow the order
    // of the SELECT, so a change there has to be made in both.
    const auto each = [&](const char *sql, const std::function<void(KLResultSet &)> &add) {
        auto rs = db->executeQuery(QString::fromLatin1(sql));
        while (rs && rs->next())
            add(*rs);
    };
    each("SELECT CodeID, Epoux, Epouse FROM Unions ORDER BY CodeID", [&](KLResultSet &rs) {
        writer.add(Writer::union_({ .codeID = id(rs, 0), .epouxID = id(rs, 1), .epouseID = id(rs, 2) }));
    });
    each("SELECT CodeID, Nom FROM Noms ORDER BY CodeID",
        [&](KLResultSet &rs) { writer.add(Writer::nom({ .codeID = id(rs, 0), .nomSeul = text(rs, 1) })); });
    each("SELECT CodeID, Ville, CodeLieu, Departement, Region, Pays FROM Lieux ORDER BY CodeID",
        [&](KLResultSet &rs) {
            writer.add(Writer::lieu({ .codeID = id(rs, 0),
                .ville = text(rs, 1),
                .codeLieu = text(rs, 2),
                .departement = text(rs, 3),
                .region = text(rs, 4),
                .pays = text(rs, 5) }));
        });
    // The older format links a person to the parents' union, not to each parent, so the union is
    // looked up from the pair. Father 12 with mother 0 finds the union that has exactly 12 and 0.
    // When both are 0, or no union fits, ifnull gives 0. LIMIT 1 keeps one union if several join
    // the same pair.
    each("SELECT i.CodeID, ifnull((SELECT u.CodeID FROM Unions u WHERE u.Epoux = i.CodePere AND u.Epouse = "
         "i.CodeMere AND (i.CodePere != 0 OR i.CodeMere != 0) LIMIT 1), 0), i.Sexe, i.CodeNom, i.Prenoms, "
         "i.Profession, i.Surnom, i.Titre FROM Individus i ORDER BY i.CodeID",
        [&](KLResultSet &rs) {
            const qint64 sexe = rs.longLongIntForColumnIndex(2);
            // Sexe holds a character code: 102 ('f') becomes 'F', 109 ('m') becomes 'M', any other
            // value '?'. The two times are the same for everyone, so the file does not depend on
            // the day it is made. They are unsigned because 3,153,600,000 and 3,468,960,000 go
            // beyond an int but fit 32 bits.
            writer.add(Writer::individu({ .codeID = id(rs, 0),
                .codeUnionParents = id(rs, 1),
                .sexe = sexe == 'f' ? 'F'
                    : sexe == 'm'   ? 'M'
                                    : '?',
                .codeNom = id(rs, 3),
                .creation = 3600u * 24u * 365u * 100u,
                .modification = 3600u * 24u * 365u * 110u,
                .signaturePlusUn = 1,
                .prenoms = text(rs, 4),
                .surnom = text(rs, 6),
                .profession = text(rs, 5),
                .titre = text(rs, 7) }));
        });
    each("SELECT EventType, CodeProprietaire, CodeID, CodeLieu, DateGed, Subdivision, Cause FROM Evenements "
         "ORDER BY CodeID",
        [&](KLResultSet &rs) {
            // The record keeps the type plus one, as typePlusUn says: event type 0 is written as
            // 1.
            writer.add(Writer::evenement({ .typePlusUn = quint8(rs.longLongIntForColumnIndex(0) + 1),
                .codeProprietaire = id(rs, 1),
                .codeID = id(rs, 2),
                .codeLieu = id(rs, 3),
                .date = dateRecord(text(rs, 4)),
                .cause = text(rs, 6),
                .subdivision = text(rs, 5) }));
        });
    each("SELECT CodeID, TypeSource, Titre, Document, Cote, Auteur FROM Sources ORDER BY CodeID",
        [&](KLResultSet &rs) {
            // The type is shifted by one here as well. Author and shelf mark are read as columns 5
            // and 4, in the reverse of the SELECT's order.
            writer.add(Writer::source({ .codeID = id(rs, 0),
                .type = quint8(rs.longLongIntForColumnIndex(1) + 1),
                .nature = 1,
                .titre = text(rs, 2),
                .document = text(rs, 3),
                .auteur = text(rs, 5),
                .cote = text(rs, 4) }));
        });
    each("SELECT CodeID, XrefSource, XrefProprietaire, Citation FROM LiensSources ORDER BY CodeID",
        [&](KLResultSet &rs) {
            writer.add(Writer::lienSource({ .codeID = id(rs, 0),
                .xrefSource = id(rs, 1),
                .xrefProprietaire = id(rs, 2),
                .citation = text(rs, 3) }));
        });
    // Notes are handed over as bytes already encoded in Mac Roman, unlike the other texts, which
    // go to the writer as strings. A character that the charset lacks does not survive. The
    // charset is looked up once and kept.
    static const KLEightBitCharset *const macRoman
        = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
    each("SELECT CodeProprietaire, CodeID, Note FROM Notes ORDER BY CodeID", [&](KLResultSet &rs) {
        writer.add(Writer::note({ .codeProprietaire = id(rs, 0),
            .codeID = id(rs, 1),
            .texte = macRoman->encodeLossy(text(rs, 2)) }));
    });
    // Read from the database while it is still open; the root person below is too, and falls back
    // to 0 when Preferences has no value.
    writer.highestID = quint32(KLRequete::maxCodeIDToutesTables(*db));
    writer.sosaRoot
        = quint32(db->int64ForQuery(QStringLiteral("SELECT Num1Sosa FROM Preferences")).value_or(0));
    db->close();
    if (!writer.write(path)) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

QString cachedOlderFile(int persons)
{
    const QString data = KLBenchEnvironment::dataFolder();
    // Everything that decides the content is in the name: the number of persons, the version of
    // this writer and that of the family generator. For 100,000 persons it begins with
    // older-100000-v1-g.
    const QString name = QStringLiteral("older-%1-v%2-g%3.gkx")
                             .arg(persons)
                             .arg(kOlderFileVersion)
                             .arg(KLBenchFamily::kGeneratorVersion);
    const QString path = data + QLatin1Char('/') + name;
    // A file of that name is taken without a look inside, which is why a half-written one must
    // never bear it.
    if (QFileInfo(path).isFile())
        return path;
    // Written aside, then moved into place whole.
    const QString fresh
        = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("older")) + QLatin1Char('/') + name;
    QString error;
    if (!writeOlderFile(fresh, persons, &error))
        klBenchFail(error);
    QDir().mkpath(data);
    // The copy is the second try when the rename is refused; the run stops only if both fail.
    if (!QFile::rename(fresh, path) && !QFile::copy(fresh, path))
        klBenchFail(QStringLiteral("cannot move the older file into ") + data);
    return path;
}

// --- Child: the conversion ---------------------------------------------------------------------

class SilentProgress : public KLXversKLTesselProgress
{
public:
    // Swallows the notices and never cancels, so the conversion runs to its end and the time holds
    // no display work.
    void setProgressbarMaxValue(double) override { }
    void setProgressbarCurrentValue(double) override { }
    void showWaiting(const QString &) override { }
    bool isCancelled() const override { return false; }
};

int convertChild(const QString &older, const QString &out, const QString &keep)
{
    const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("convert"));
    // The rows a new family file holds before anything is written.
    std::map<QString, qint64> before;
    {
        // A new family file may already contain rows. Counting them first lets madeRows() tell
        // those from the rows that the conversion wrote.
        const auto empty = KLDatabaseFiler::CreateDBWithPath(folder + QStringLiteral("/empty.kinloom"));
        if (!empty)
            klBenchFail(QStringLiteral("cannot make a family file in ") + folder);
        before = KLBenchRawInserts::tableCounts(empty);
        empty->close();
    }
    const QString database = folder + QStringLiteral("/Converted.kmw/Converted.kinloom");
    SilentProgress progress;
    const auto start = KLBenchClock::now();
    {
        // The inner block ends before the clock is read, so the converter's destructor is part of
        // the time.
        KLXversKLTessel converter(older, 1, database);
        if (const auto converted = converter.lanceConversion(progress); !converted)
            klBenchFail(QStringLiteral("conversion failed: ") + converted.error().messageKey
                + QStringLiteral(" ") + converted.error().detail);
    }
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);

    // The counts are taken from the file on disk, through a new connection, once the converter is
    // gone.
    const auto db = KLDatabase::databaseWithPath(database);
    if (!db->openReadOnly())
        klBenchFail(QStringLiteral("cannot read ") + database);
    const auto after = KLBenchRawInserts::tableCounts(db);
    db->close();
    QFile result(out);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        klBenchFail(QStringLiteral("cannot write ") + out);
    // The report has one name and value per line, followed by the rows made per table. From the
    // first run the floor receives this same file as its table list. The presence of Individus is
    // tested first because at() throws on a missing key; 0 is reported then.
    result.write(
        QStringLiteral("seconds %1\npersons %2\n")
            .arg(seconds, 0, 'g', 9)
            .arg(after.count(QStringLiteral("Individus")) ? after.at(QStringLiteral("Individus")) : 0)
            .toUtf8());
    result.write(KLBenchRawInserts::madeRows(before, after));
    result.close();
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite, so an earlier copy has to go first. The database was
        // closed above, so the file is complete when it is copied.
        QFile::remove(keep);
        if (!QFile::copy(database, keep))
            klBenchFail(QStringLiteral("cannot keep the converted rows"));
    }
    return 0;
}

// --- Child: the floor -------------------------------------------------------------------------

int floorChild(const QString &older, const QString &out, const QString &rows, const QString &tablesFile)
{
    // The older file read whole, kept to the end.
    QByteArray bytes;
    // The buffer is declared outside the callback, so the whole older file stays in memory while
    // the rows are written and counts in the peak of this process.
    const double seconds = KLBenchRawInserts::writeFloor(rows, tablesFile, [&] {
        QFile file(older);
        if (!file.open(QIODevice::ReadOnly))
            klBenchFail(QStringLiteral("cannot read ") + older);
        bytes = file.readAll();
    });
    // Also catches a file cut short: anything smaller than the header is refused.
    if (bytes.size() < Writer::kHeaderSize)
        klBenchFail(QStringLiteral("the older file is empty"));
    QFile result(out);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        klBenchFail(QStringLiteral("cannot write ") + out);
    result.write(QStringLiteral("seconds %1\nbytes %2\n").arg(seconds, 0, 'g', 9).arg(bytes.size()).toUtf8());
    return 0;
}

} // namespace

// The program is both parent and child: run with --child= it does one conversion or one floor and
// leaves, otherwise it prepares the files, starts the children and prints.
int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const QString child = klBenchArgument(argc, argv, "--child=");
    const QString older = klBenchArgument(argc, argv, "--older=");
    const QString out = klBenchArgument(argc, argv, "--out=");
    // Decided before any of the parent's work, so that a child's peak memory does not include the
    // making of the older file.
    if (child == QLatin1String("convert"))
        return convertChild(older, out, klBenchArgument(argc, argv, "--keep="));
    if (child == QLatin1String("floor"))
        return floorChild(
            older, out, klBenchArgument(argc, argv, "--rows="), klBenchArgument(argc, argv, "--tables="));

    // A missing, zero, negative or unreadable number falls back to the default, as toInt() gives 0
    // for text that is not a number. The number of persons is treated the same way.
    const int reps = klBenchArgument(argc, argv, "--reps=").toInt() > 0
        ? klBenchArgument(argc, argv, "--reps=").toInt()
        : 3;
    const int persons = klBenchArgument(argc, argv, "--persons=").toInt() > 0
        ? klBenchArgument(argc, argv, "--persons=").toInt()
        : KLBenchFamily::kLarge;
    bool verbose = false;
    // Starts at 1 to pass over the program's name.
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;

    // Made, if need be, before the first child starts; the children only receive its path.
    const QString file = cachedOlderFile(persons);
    const QString folder = environment.newScratchFolder(QStringLiteral("runs"));
    const QString rows = folder + QStringLiteral("/converted.sqlite");
    const QString tables = folder + QStringLiteral("/tables.txt");
    // With keep, the report goes to tables.txt and the converted database to converted.sqlite, the
    // two inputs of every floor. The counted runs report to convert.txt and so leave both
    // untouched.
    const auto convertRun = [&](bool keep) {
        const QString result = keep ? tables : folder + QStringLiteral("/convert.txt");
        QStringList arguments { QStringLiteral("--child=convert"), QStringLiteral("--older=") + file,
            QStringLiteral("--out=") + result };
        if (keep)
            arguments << QStringLiteral("--keep=") + rows;
        const KLBenchChildRun run = klBenchRunChild(arguments, result);
        if (verbose)
            std::fprintf(stderr, "  convert %8.2f s %8.1f MB, %.0f persons\n", run.seconds, run.peakMB,
                run.value("persons"));
        return run;
    };
    // Can only run after a conversion with keep, which leaves the rows and the table list it is
    // given.
    const auto floorRun = [&] {
        const QString result = folder + QStringLiteral("/floor.txt");
        const KLBenchChildRun run
            = klBenchRunChild({ QStringLiteral("--child=floor"), QStringLiteral("--older=") + file,
                                  QStringLiteral("--out=") + result, QStringLiteral("--rows=") + rows,
                                  QStringLiteral("--tables=") + tables },
                result);
        if (verbose)
            std::fprintf(stderr, "  floor   %8.2f s %8.1f MB\n", run.seconds, run.peakMB);
        return run;
    };

    // The first conversion, not counted, leaves the rows the floors write.
    convertRun(true);
    std::vector<double> convertSeconds, convertMB, floorSeconds, floorMB;
    for (int r = 0; r < reps; ++r) {
        KLBenchChildRun a, b;
        // The order changes at every turn: with three repetitions it is conversion, floor, then
        // floor, conversion, then conversion, floor. Neither side gains each time from what the
        // other has left in the system's file cache.
        if (r % 2 == 0) {
            a = convertRun(false);
            b = floorRun();
        } else {
            b = floorRun();
            a = convertRun(false);
        }
        // a is the conversion and b the floor whichever ran first, so the lists never mix the two.
        convertSeconds.push_back(a.seconds);
        convertMB.push_back(a.peakMB);
        floorSeconds.push_back(b.seconds);
        floorMB.push_back(b.peakMB);
    }
    // Whole thousands only: 100,000 gives "100k", and 2,500 would give "2k".
    const std::string title = "Older-format conversion, " + std::to_string(persons / 1000) + "k persons";
    // Medians are taken list by list, so the time and the memory shown need not come from the same
    // run. The joined title is a temporary that lives until the call is over, which is long enough
    // for c_str().
    klBenchPrintLine((title + ", time").c_str(), "read whole, raw INSERTs", klBenchMedian(convertSeconds),
        klBenchMedian(floorSeconds), "s", kTimeGoal);
    klBenchPrintLine((title + ", peak memory").c_str(), "read whole, raw INSERTs", klBenchMedian(convertMB),
        klBenchMedian(floorMB), "MB", kMemoryGoal);
    return 0;
}
