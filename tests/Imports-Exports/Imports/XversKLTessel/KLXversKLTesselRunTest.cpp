// The conversion run of a file of the older format into a new family file:
// the file the run makes (identifiers, counter, root person, completion),
// its progress, a fixture converted whole against its expected dump, and
// the damaged files, cancels and destinations that leave nothing behind.
// Run with KL_WRITE_GOLDEN=1 to rewrite the expected dump after a
// deliberate change, then review it.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLXversKLTesselWriter.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QtEndian>

namespace
{

using Writer = KLXversKLTesselWriter;

// The folder comes from a macro set by the build, so the dump is found whatever the working
// directory, and a rewrite goes to the same path that the comparison reads.
const QString kExpected = QStringLiteral(
    KINLOOM_TEST_DATA_DIR "/Imports-Exports/Imports/XversKLTessel/golden/converted.expected");

// What a window hears of a run: the totals it begins with, the count after
// each step, the labels and how many steps came before each; cancels once
// the count reaches the step that the test names.
class Recorder : public KLProgressMonitor
{
public:
    // One entry for each time the run begins, so a size of 1 shows that no second range was
    // started.
    QList<qint64> totals;
    QList<qint64> steps;
    QStringList labels;
    // Parallel to labels: the entry at an index is the number of steps already recorded when the
    // label at that index was set.
    QList<qsizetype> stepsBeforeLabel;
    // Negative means that the recorder leaves the run alone.
    qint64 cancelAtStep = -1;

protected:
    void didBegin() override { totals << totalSteps(); }
    void didStep() override
    {
        // The count is recorded before the cancel, so the last entry of steps includes the step
        // that set it off. The test is "at or above" because the count may rise by more than one
        // and jump over the step named.
        steps << stepsDone();
        if (cancelAtStep >= 0 && stepsDone() >= cancelAtStep)
            cancel();
    }
    void didChangeLabel() override
    {
        labels << label();
        stepsBeforeLabel << steps.size();
    }
};

// Gives each test an older file and a destination folder side by side under root, and runs the
// converter from one to the other. Keeping them apart means that whatever shows up in the
// destination folder was put there by the run or by the test itself.
class KLXversKLTesselRunTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, as the destination folder is built under its root.
        KLShippedFamilyFileFixture::SetUp();
        // Just the folder that will hold the package is made; the package itself is left to the
        // converter.
        ASSERT_TRUE(QDir().mkpath(destinationFolder()));
    }

    QString destinationFolder() const { return root.filePath(QStringLiteral("Converted")); }
    QString destinationPackage() const { return destinationFolder() + QStringLiteral("/Famille.kmw"); }
    // The package Famille.kmw is a folder, and the database is a file inside it. The converter is
    // given the path of the database, while messages and folder listings show the name of the
    // package.
    QString destinationDatabase() const { return destinationPackage() + QStringLiteral("/Famille.kinloom"); }

    // The same path is used on each call, so a test that converts several times replaces its older
    // file each time.
    QString writeOlderFile(const QByteArray &bytes)
    {
        const QString path = root.filePath(QStringLiteral("Famille"));
        writeFile(path, bytes);
        return path;
    }

    KLResult<QString> convert(const QString &olderFile, Recorder &recorder)
    {
        // A new converter for each run, so nothing of an earlier run carries over. It is gone when
        // this returns: a test that needs its report has to build its own.
        KLXversKLTessel converter(olderFile, 1, destinationDatabase());
        return converter.lanceConversion(recorder);
    }
    KLResult<QString> convert(const Writer &writer, Recorder &recorder)
    {
        return convert(writeOlderFile(writer.bytes()), recorder);
    }

    Database converted()
    {
        // The handle is kept in the fixture so that TearDown can close it, even when the test
        // stops early on a failed ASSERT.
        m_converted = KLDatabase::databaseWithPath(destinationDatabase());
        // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
        // function that returns one.
        EXPECT_TRUE(m_converted->openReadOnly());
        return m_converted;
    }

    void TearDown() override
    {
        // Null when the test never opened a converted file. The database is closed before the base
        // class tears down, so that no handle is open on a file under root by then.
        if (m_converted)
            m_converted->close();
        KLShippedFamilyFileFixture::TearDown();
    }

    // Everything in the destination folder, hidden entries included.
    QStringList destinationEntries() const
    {
        // Hidden entries count because a working file left behind under a name with a leading dot
        // would otherwise go unseen.
        return QDir(destinationFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    Database m_converted;
};

// The smallest valid file: a header and no blocks. What the header holds must still reach
// Preferences, the highest identifier 5000 giving a next one of 5001.
TEST_F(KLXversKLTesselRunTest, OneEntryGivesAnEmptyFileWithItsCounterAndRoot)
{
    Writer writer;
    writer.highestID = 5000;
    writer.sosaRoot = 12;
    Recorder recorder;
    const KLResult<QString> result = convert(writer, recorder);
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    EXPECT_EQ(result.value(), destinationDatabase());
    const Database db = converted();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")), QStringLiteral("5001"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Num1Sosa FROM Preferences")), QStringLiteral("12"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("0"));
    EXPECT_TRUE(QFileInfo(destinationPackage() + QStringLiteral("/Media")).isDir());
    // No block, but the final update has its steps, under its text.
    ASSERT_EQ(recorder.totals.size(), 1);
    EXPECT_GT(recorder.totals.first(), 0);
    ASSERT_FALSE(recorder.steps.isEmpty());
    EXPECT_EQ(recorder.steps.last(), recorder.totals.first());
    EXPECT_EQ(recorder.labels,
        QStringList { KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_KINLOOM_FICHIER_MAJ")) });
    // Nothing is left beside the new package.
    EXPECT_EQ(destinationEntries(), QStringList { QStringLiteral("Famille.kmw") });
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// One range covers the whole run: the passes, the unions and persons
// written after them, and the final update; the count only rises and
// reaches the total once the new package is in place.
TEST_F(KLXversKLTesselRunTest, TheProgressCoversEveryStepAndEndsAtItsTotal)
{
    // The identifiers interlock: the unions name spouses 400 and 401, 402 and 403, up to 418 and
    // 419, which are just the 20 persons added below, and event 600 + k belongs to person 400 + k.
    Writer writer;
    for (quint32 k = 0; k < 10; ++k)
        writer.add(Writer::union_({ .codeID = 100 + k, .epouxID = 400 + 2 * k, .epouseID = 401 + 2 * k }));
    for (quint32 k = 0; k < 3; ++k)
        writer.add(Writer::repository({ .codeID = 200 + k, .nom = QStringLiteral("Archives %1").arg(k) }));
    writer.add(Writer::nom({ .codeID = 300, .nomSeul = QStringLiteral("Aubry") }));
    for (quint32 k = 0; k < 20; ++k) {
        writer.add(
            Writer::individu({ .codeID = 400 + k, .codeNom = 300, .prenoms = QStringLiteral("P%1").arg(k) }));
        writer.add(Writer::evenement({ .typePlusUn = 2, .codeProprietaire = 400 + k, .codeID = 600 + k }));
    }
    // Blocks of two codes the converter has no rows for, so that the count below shows which of
    // them takes a step: one does and the other does not.
    writer.add(Writer::Block("xxxx", 8).bytes()); // skipped, not counted
    writer.add(Writer::Block("\xBDtac", 8).bytes()); // not converted, counted
    Recorder recorder;
    ASSERT_TRUE(convert(writer, recorder).ok());

    ASSERT_EQ(recorder.totals.size(), 1);
    const qint64 total = recorder.totals.first();
    ASSERT_FALSE(recorder.steps.isEmpty());
    // Strictly rising: a step that reports the same count twice fails here, as does one that goes
    // back.
    for (qsizetype k = 1; k < recorder.steps.size(); ++k)
        ASSERT_GT(recorder.steps.at(k), recorder.steps.at(k - 1)) << k;
    EXPECT_EQ(recorder.steps.last(), total);
    EXPECT_LT(recorder.steps.at(recorder.steps.size() - 2), total);
    // Before the final update: the 10 unions and 3 repositories of the
    // first pass; the repositories again, the surname, the 20 events and
    // the task in the second; then the 10 unions and the 20 persons as they
    // are written, a step each.
    ASSERT_EQ(recorder.labels,
        QStringList { KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_KINLOOM_FICHIER_MAJ")) });
    const qsizetype before = recorder.stepsBeforeLabel.first();
    // That makes 68 steps. The repositories appear twice, 3 in the 13 of the first pass and 3
    // again in the second, so moving work between the passes changes this sum.
    EXPECT_EQ(before, 13 + 3 + 1 + 20 + 1 + 10 + 20);
    // With 68 entries recorded and the last of them equal to 68, every step so far counted exactly
    // one.
    EXPECT_EQ(recorder.steps.at(before - 1), before);
    // The final update moves on in steps of its own up to the total.
    EXPECT_GE(recorder.steps.size() - before, 4);
    // At least 50 are left for the final update, so the total here is 118 or more. Together with
    // the line above, this allows its steps to advance by several at once.
    EXPECT_GE(total - recorder.steps.at(before - 1), 20 + 20 + 10);
    // Repositories that hold only their name are no addresses.
    EXPECT_EQ(scalar(converted(), QStringLiteral("SELECT count(*) FROM Adresses")), QStringLiteral("0"));
}

// A formatted note that the note reader refuses (its groups nest too deep)
// keeps its characters as plain text, and the log counts it; one it reads
// stays formatted.
TEST_F(KLXversKLTesselRunTest, AFormattedNoteTheReaderRefusesIsKeptAsPlainTextAndCounted)
{
    // The note is in Mac Roman, where 8f is è, and has 300 nested groups. The font table and the
    // starred destination must vanish from the text, and the \par must become a line end.
    const QByteArray deep = "{\\rtf1\\mac{\\fonttbl{\\f0 Geneva;}}{\\*\\generator Ecrit;}Premi\\'8fre "
        + QByteArray(300, '{') + "ligne" + QByteArray(300, '}') + "\\par seconde}";
    Writer writer;
    writer.add(Writer::individu({ .codeID = 10, .prenoms = QStringLiteral("Jean") }));
    writer.add(Writer::note({ .codeProprietaire = 10, .codeID = 50, .texte = deep }));
    writer.add(Writer::note({ .codeProprietaire = 10, .codeID = 51, .texte = "{\\rtf1\\ansi Lisible}" }));
    const QString older = writeOlderFile(writer.bytes());
    // Built here and not through convert(), because the report is read from the converter after
    // the run.
    KLXversKLTessel converter(older, 1, destinationDatabase());
    Recorder recorder;
    const KLResult<QString> result = converter.lanceConversion(recorder);
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    const Database db = converted();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Note FROM Notes WHERE CodeID = 50")),
        QStringLiteral("Première ligne\nseconde"));
    // ifnull makes a missing value and an empty one look alike, so either passes: what counts is
    // that no formatted text is stored beside the plain one.
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT ifnull(NoteRTF, '') FROM Notes WHERE CodeID = 50")), QString());
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT Note FROM Notes WHERE CodeID = 51")), QStringLiteral("Lisible"));
    // The counterpart: note 51 has its formatted text stored as well as the plain one, so the
    // fallback is not applied to notes that can be read.
    EXPECT_FALSE(scalar(db, QStringLiteral("SELECT NoteRTF FROM Notes WHERE CodeID = 51")).isEmpty());

    // Only note 50 is counted, and so the log has two lines: one for that note and one for the
    // count.
    EXPECT_EQ(converter.report().notesKeptAsText, 1);
    const QStringList log = converter.report().log;
    ASSERT_EQ(log.size(), 2);
    // The note by its number and its record of the file (the second block),
    // then the count.
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("50"))) << log.at(0).toStdString();
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("2"))) << log.at(0).toStdString();
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("plain text"))) << log.at(0).toStdString();
    EXPECT_TRUE(log.at(1).endsWith(QStringLiteral(": 1."))) << log.at(1).toStdString();
}

// Order in the older file is free: a block may refer to one that comes later. Each reference here
// points forward on purpose, and the checks look at what can be filled in only once everything has
// been read.
TEST_F(KLXversKLTesselRunTest, CompletesWhatThePassesLeaveOpen)
{
    Writer writer;
    writer.highestID = 10; // below the identifiers the file uses
    // The children and their events before their parents' union, a person
    // before her surname entry.
    writer.add(Writer::individu(
        { .codeID = 501, .codeUnionParents = 900, .codeNom = 700, .prenoms = QStringLiteral("Jeanne") }));
    // The event's text becomes a row of Notes for which the older file gives no identifier, so the
    // converter has to find a free one.
    writer.add(Writer::evenement({ .typePlusUn = 5,
        .codeProprietaire = 501,
        .codeID = 601,
        .date = Writer::date(2, 3, 1850),
        .note = QStringLiteral("Née au bourg") }));
    writer.add(Writer::nom({ .codeID = 700, .nomSeul = QStringLiteral("Aubry") }));
    writer.add(Writer::individu({ .codeID = 502, .codeNom = 700, .prenoms = QStringLiteral("Pierre") }));
    writer.add(
        Writer::individu({ .codeID = 503, .sexe = 'F', .codeNom = 700, .prenoms = QStringLiteral("Marie") }));
    // Comes after the child 501 who names it as her parents' union, so her father and mother can't
    // be known when she is read.
    writer.add(Writer::union_({ .codeID = 900, .epouxID = 502, .epouseID = 503 }));
    // Sources whose comment is joined to their note at the end.
    writer.add(Writer::source({ .codeID = 800,
        .titre = QStringLiteral("Registre"),
        .commentaire = QStringLiteral("Voir registre") }));
    writer.add(Writer::source(
        { .codeID = 801, .titre = QStringLiteral("Acte"), .commentaire = QStringLiteral("Voir registre") }));
    writer.add(Writer::note({ .codeProprietaire = 801, .codeID = 802, .texte = "Copie" }));
    Recorder recorder;
    const KLResult<QString> result = convert(writer, recorder);
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    const Database db = converted();

    EXPECT_EQ(dumpTable(db, QStringLiteral("Individus")).size(), 3);
    // Union 900 has 502 as husband and 503 as wife, and the child gets them as father and mother
    // although the union was read after her.
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT CodePere || ',' || CodeMere FROM Individus WHERE CodeID = 501")),
        QStringLiteral("502,503"));
    // The sort name depends on the surname entry, which comes after person 501 and before the
    // other two; none of the three may be left without one.
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT count(*) FROM Individus WHERE NomTri = '' OR NomTri IS NULL")),
        QStringLiteral("0"));
    // The comment stands first, then a line of dashes, then the note that was there. A source
    // without a note gets the comment alone, with no dashes. The inner query is ordered so that
    // source 800 comes before 801 in the joined text.
    EXPECT_EQ(
        scalar(db,
            QStringLiteral("SELECT group_concat(Note, '|') FROM (SELECT Note FROM Notes WHERE "
                           "CodeProprietaire IN (800, 801) AND TypeNote = 7 ORDER BY CodeProprietaire)")),
        QStringLiteral("Voir registre|Voir registre\n------\nCopie"));
    // The note made from the event's text took an identifier of its own,
    // and the counter ends above every identifier written.
    const qint64 noteID
        = scalar(db, QStringLiteral("SELECT CodeID FROM Notes WHERE TypeNote = 3")).toLongLong();
    // The header says 10 but the blocks go up to 900. Numbering from the header alone would give
    // the new note 11, and later ones could run into identifiers already in use.
    EXPECT_GT(noteID, 900);
    const qint64 highest = scalar(db,
        QStringLiteral("SELECT max(CodeID) FROM (SELECT CodeID FROM Notes UNION ALL SELECT "
                       "CodeID FROM Individus UNION ALL SELECT CodeID FROM Unions)"))
                               .toLongLong();
    // Strictly greater, since NextID is the next identifier to hand out: if it equalled the
    // highest one, the first record added to the new file would clash.
    EXPECT_GT(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")).toLongLong(), highest);
    // The main birth of the child is its event, though written before her.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 501")),
        QStringLiteral("601"));
}

// A small file of every kind, converted whole, against its expected dump.
Writer fixtureFile()
{
    // The expected dump is made from these exact values, so a change to any of them calls for a
    // new dump. Several blocks refer to later ones on purpose, such as surname 2 to its principal
    // 3 and person 11 to union 30.
    Writer writer;
    writer.highestID = 2000;
    writer.sosaRoot = 11;
    // Repository 40 has a town, a telephone and a note, while 41 below has only its name, the case
    // that the progress test shows to make no address.
    writer.add(Writer::repository({ .codeID = 40,
        .nom = QStringLiteral("Archives de l'Eure"),
        .ville = QStringLiteral("Évreux"),
        .tel = QStringLiteral("02 32 00 00 00"),
        .note = QStringLiteral("Fermées le lundi") }));
    writer.add(Writer::repository({ .codeID = 41, .nom = QStringLiteral("Mairie") }));
    writer.add(
        Writer::nom({ .codeID = 1, .nomSeul = QStringLiteral("Aubry"), .particule = QStringLiteral("d'") }));
    writer.add(Writer::nom({ .codeID = 2, .principal = 3, .nomSeul = QStringLiteral("Lefèvre") }));
    writer.add(Writer::nom(
        { .codeID = 3, .nomSeul = QStringLiteral("Lefebvre"), .note = QStringLiteral("Forme ancienne") }));
    // Shares the principal 3 with surname 2, but is read after that principal and not before it,
    // so both orders are covered.
    writer.add(Writer::nom(
        { .codeID = 4, .principal = 3, .uppercaseByUser = true, .nomSeul = QStringLiteral("Lefeuvre") }));
    writer.add(Writer::lieu({ .codeID = 20,
        .ville = QStringLiteral("Évreux"),
        .codeLieu = QStringLiteral("27229"),
        .departement = QStringLiteral("Eure"),
        .region = QStringLiteral("Normandie"),
        .pays = QStringLiteral("France") }));
    writer.add(Writer::lieu({ .codeID = 21,
        .principal = 20,
        .ville = QStringLiteral("Evreux"),
        .note = QStringLiteral("Graphie sans accent") }));
    // Of the four free fields the first and the last are filled and the two between are empty, so
    // a conversion that closed up the gaps would show in the dump.
    writer.add(Writer::individu({ .codeID = 11,
        .codeUnionParents = 30,
        .sexe = 'M',
        .codeNom = 1,
        .creation = 86400,
        .modification = 3661,
        .signaturePlusUn = 2,
        .marque = true,
        .prenoms = QStringLiteral("Jean Pierre"),
        .profession = QStringLiteral("Laboureur"),
        .champs = { QStringLiteral("Conscrit"), {}, {}, QStringLiteral("Classe 1870") } }));
    writer.add(Writer::individu({ .codeID = 12,
        .sexe = 'M',
        .codeNom = 2,
        .prenoms = QStringLiteral("Louis"),
        .titre = QStringLiteral("Maître") }));
    writer.add(Writer::individu({ .codeID = 13,
        .sexe = 'F',
        .codeNom = 4,
        .confidentiel = true,
        .prenoms = QStringLiteral("Anne"),
        .surnom = QStringLiteral("Nanette") }));
    // The odd person out: a sex that is neither M nor F, and 0 in place of a surname identifier.
    writer.add(
        Writer::individu({ .codeID = 14, .sexe = 'x', .codeNom = 0, .prenoms = QStringLiteral("Enfant") }));
    writer.add(Writer::evenement({ .typePlusUn = 5,
        .codeProprietaire = 11,
        .codeID = 50,
        .codeLieu = 20,
        .date = Writer::date(14, 7, 1850),
        .acte = 2,
        .titre = QStringLiteral("Naissance au bourg"),
        .note = QStringLiteral("Acte 12"),
        .cause = {},
        .subdivision = QStringLiteral("Saint-Taurin") }));
    // The date has 0 where the others give a day, so a date that isn't complete goes through the
    // conversion too.
    writer.add(Writer::evenement({ .typePlusUn = 13,
        .codeProprietaire = 12,
        .codeID = 51,
        .codeLieu = 21,
        .date = Writer::date(0, 3, 1900, 'G', 4),
        .prive = true,
        .cause = QStringLiteral("Fièvre") }));
    // Belongs to union 30 and not to a person, and is read before that union. It is the event that
    // carries an age for each of the spouses.
    writer.add(Writer::evenement({ .typePlusUn = 62,
        .codeProprietaire = 30,
        .codeID = 52,
        .date = Writer::date(2, 1, 1849, 'G', 0, 9, 5),
        .ageLui = QStringLiteral("25"),
        .ageElle = QStringLiteral("20") }));
    writer.add(Writer::evenement(
        { .typePlusUn = 0, .codeProprietaire = 13, .codeID = 53, .titre = QStringLiteral("Départ") }));
    writer.add(Writer::union_({ .codeID = 30, .epouxID = 12, .epouseID = 13, .kind = 4 }));
    // A union with a single spouse: no wife is named, and the conversion must do without her.
    writer.add(Writer::union_({ .codeID = 31, .epouxID = 12, .kind = 9 }));
    // Has a comment here and a note, 93, further down, so the joining of the two is part of the
    // expected dump.
    writer.add(Writer::source({ .codeID = 60,
        .date = Writer::date(14, 7, 1850),
        .type = 4,
        .nature = 1,
        .repositoryID = 40,
        .certitude = 3,
        .titre = QStringLiteral("État civil d'Évreux"),
        .document = QStringLiteral("Registre"),
        .auteur = QStringLiteral("Maire"),
        .cote = QStringLiteral("4E 12"),
        .suite = QStringLiteral("Acte"),
        .archivage = QStringLiteral("Salle 2"),
        .commentaire = QStringLiteral("Voir registre"),
        .url = QStringLiteral("https://archives.example") }));
    writer.add(Writer::source({ .codeID = 61,
        .type = 2,
        .nature = 0,
        .repositoryID = 41,
        .prive = true,
        .titre = QStringLiteral("Registre paroissial") }));
    writer.add(Writer::lienSource(
        { .codeID = 70, .xrefSource = 60, .xrefProprietaire = 50, .citation = QStringLiteral("Folio 3") }));
    writer.add(Writer::lienEvt({ .code = 4,
        .codeID = 80,
        .xrefOrigine = 50,
        .xrefDestination = 12,
        .commentaire = QStringLiteral("Oncle"),
        .titre = QStringLiteral("Témoin") }));
    writer.add(Writer::lienIndi({ .code = 1,
        .codeID = 81,
        .xrefOrigine = 11,
        .xrefDestination = 13,
        .commentaire = QStringLiteral("Marraine") }));
    // The length is given because the text holds a zero byte: 9 letters, the zero and 4 letters
    // make 14. Without it, QByteArray would stop at the zero and the note would lose its end.
    writer.add(
        Writer::note({ .codeProprietaire = 11, .codeID = 90, .texte = QByteArray("Laboureur\0aise", 14) }));
    writer.add(Writer::note({ .codeProprietaire = 30, .codeID = 91, .prive = true, .texte = "Contrat" }));
    // The owner is event 52; with the notes around it, a person, a union, an event and a source
    // each own one.
    writer.add(Writer::note({ .codeProprietaire = 52, .codeID = 92, .texte = "Banns" }));
    writer.add(Writer::note({ .codeProprietaire = 60, .codeID = 93, .texte = "Copie" }));
    writer.add(Writer::media({ .codeID = 100,
        .xrefProprietaire = 11,
        .cle1 = 1,
        .cle2 = 7,
        .attache = 3,
        .date = Writer::date(1, 1, 1900),
        .commentaire = QStringLiteral("Portrait"),
        .fileName = QStringLiteral("jean.jpg") }));
    // The name climbs out of its folder, and the one of media 102 below begins with a volume name
    // and a colon. The stored paths must lie in the destination folder all the same.
    writer.add(Writer::media({ .codeID = 101,
        .xrefProprietaire = 30,
        .cle1 = 2,
        .cle2 = 7,
        .attache = 2,
        .fileName = QStringLiteral("../../noces.jpg") }));
    writer.add(Writer::media({ .codeID = 102,
        .xrefProprietaire = 50,
        .cle1 = 1,
        .cle2 = 7,
        .fileName = QStringLiteral("Disque:acte.png") }));
    // Written as raw bytes: the code begins with 0xBD, the Ω of Mac Roman, followed by three
    // letters.
    writer.add(Writer::Block("\xBDmel", 30).bytes());
    return writer;
}

// Adds the tables and columns that this conversion needs checked on top of the shared dump. Linked
// surnames, places and the root person are shown by name and not by identifier. The number passed
// to rows() is the count of columns in the query, so the two must be changed together.
QStringList extraLines(const std::shared_ptr<KLDatabase> &db)
{
    using KLGedcomImportDump::rows;
    // Builds a piece of SQL and not a value: a subquery giving "type:text" for the note whose
    // owner is the column named, or an empty string when there is none. It is always the last
    // column of its query.
    const auto note = [](const char *owner) {
        return QStringLiteral(
            "ifnull((SELECT nt.TypeNote || ':' || nt.Note FROM Notes nt WHERE nt.CodeProprietaire = %1), '')")
            .arg(QLatin1String(owner));
    };
    QStringList out;
    for (const QString &row : rows(db,
             QStringLiteral("SELECT n.Nom, n.NomTri, ifnull((SELECT p.Nom FROM Noms p WHERE p.CodeID = "
                            "n.Rattachement), ''), n.UppercaseByUser, ")
                 + note("n.CodeID") + QStringLiteral(" FROM Noms n"),
             5))
        out << QStringLiteral("NOM ") + row;
    for (const QString &row : rows(db,
             QStringLiteral(
                 "SELECT l.Ville, l.CodeLieu, l.Departement, l.Region, l.Pays, ifnull((SELECT p.Ville "
                 "FROM Lieux p WHERE p.CodeID = l.Rattachement), ''), l.UppercaseByUser, ")
                 + note("l.CodeID") + QStringLiteral(" FROM Lieux l"),
             8))
        out << QStringLiteral("LIEU ") + row;
    for (const QString &row : rows(db,
             QStringLiteral(
                 "SELECT a.NomsIndividus, a.Adresse1, a.Adresse2, a.Ville, a.Tel, a.PageWeb, a.Email, ")
                 + note("a.CodeID") + QStringLiteral(" FROM Adresses a"),
             8))
        out << QStringLiteral("REPO ") + row;
    for (const QString &row : rows(db,
             QStringLiteral("SELECT i.Prenoms, i.NomTri, i.DateCreation, i.DateModification, i.Champ3, "
                            "i.Marque, i.FicheComplete FROM Individus i"),
             7))
        out << QStringLiteral("STAMPS ") + row;
    // Limited to the fields in use, so the unused ones add no lines to the dump.
    for (const QString &row :
        rows(db, QStringLiteral("SELECT NumOrdre, Intitule, Tag FROM ChampsUtilisateur WHERE InUse != 0"), 3))
        out << QStringLiteral("CHAMP ") + row;
    for (const QString &row :
        rows(db, QStringLiteral("SELECT s.Titre, s.Archivage, s.DateGED, s.Email FROM Sources s"), 4))
        out << QStringLiteral("SOUR_MORE ") + row;
    // The root is shown by first names: with 11 in the header, the line must name Jean Pierre.
    for (const QString &row : rows(db,
             QStringLiteral(
                 "SELECT NextID, (SELECT Prenoms FROM Individus WHERE CodeID = Num1Sosa) FROM Preferences"),
             2))
        out << QStringLiteral("PREFS ") + row;
    // The queries set no order, so the lines are sorted to make the result the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(KLXversKLTesselRunTest, ConvertedFixtureEqualsItsExpectedDump)
{
    Recorder recorder;
    const KLResult<QString> result = convert(fixtureFile(), recorder);
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    const Database db = converted();
    QStringList actual = KLGedcomImportDump::dump(db) + extraLines(db);
    // Media paths lie in the destination folder, whatever the folders the
    // older file named.
    actual.replaceInStrings(destinationFolder(), QStringLiteral("<folder>"));
    // Only the presence of the variable counts, not its value: setting it to 0 rewrites the dump
    // as well.
    if (qEnvironmentVariableIsSet("KL_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(kExpected).absolutePath());
        // The file is read back just below, so the comparison says nothing new in a rewriting run:
        // only the difference seen in the dump itself does.
        writeFile(kExpected, (actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    // Skipping empty parts drops the one after the closing line end, which would otherwise be an
    // extra line.
    const QStringList expected
        = QString::fromUtf8(readFile(kExpected)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

void put32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    // The value is stored high byte first, over the four bytes at the offset, which must all lie
    // inside the array as nothing checks it here. data() detaches a shared array, so changing a
    // copy leaves the original bytes as they were.
    qToBigEndian(value, bytes.data() + offset);
}

// Takes one good file, damages it in one way per case, and expects the matching message and an
// untouched destination, first with no package there and then with one.
TEST_F(KLXversKLTesselRunTest, DamagedFilesLeaveNothingAndKeepWhatWasThere)
{
    Writer writer;
    writer.add(Writer::union_({ .codeID = 3, .epouxID = 1, .epouseID = 2 }));
    writer.add(Writer::nom({ .codeID = 4, .nomSeul = QStringLiteral("Aubry") }));
    writer.add(Writer::nom({ .codeID = 5, .nomSeul = QStringLiteral("Lefèvre") }));
    const QByteArray good = writer.bytes();
    const qsizetype indexStart = Writer::kHeaderSize;
    // Three blocks have four index entries of 4 bytes, one more than there are blocks, hence 16.
    const qsizetype dataStart = indexStart + 16;
    // The union block takes 46 bytes. Each surname block has 24 fixed bytes followed by its text,
    // 5 for "Aubry". A change to the writer's layout has to be followed here, or the damage lands
    // on other fields.
    const qsizetype secondBlock = dataStart + 46;
    const qsizetype thirdBlock = secondBlock + 24 + 5;

    QByteArray falling = good;
    // The third entry becomes 40, less than the 46 bytes the first block alone takes, so it falls
    // below the entry before it.
    put32(falling, indexStart + 8, 40);
    QByteArray textPast = good; // the bare name's length past the text area
    // Claims 20 bytes for a name whose text area holds 5.
    textPast[secondBlock + 13] = char(20);
    QByteArray areaPast = good; // the text area's length past the block
    // Claims a text area of 200 bytes in a block of 29. The length takes the last four of the
    // fixed bytes, 20 to 23.
    put32(areaPast, secondBlock + 20, 200);
    QByteArray twice = good;
    // Changes the third block's identifier from 5 to 4, the one the second block has.
    put32(twice, thirdBlock + 4, 4);

    struct Case {
        const char *name;
        QByteArray bytes;
        // When true, a folder is made at the path of the older file and bytes is not used.
        bool folder;
        KLErrorCode code;
        const char *key;
    };
    // The cuts go through the file from front to back, so each stops the reading at a later stage:
    // header, index, fixed part of a block, text. The last one takes off only two bytes, the end
    // of "Lefèvre".
    const Case cases[] = {
        { "empty", QByteArray(), false, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_HEADER" },
        { "a folder", QByteArray(), true, KLErrorCode::OlderFormatUnreadable, "KLLOC_XVERS_ERR_UNREADABLE" },
        { "cut in the header", good.first(700), false, KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_HEADER" },
        { "cut in the index", good.first(indexStart + 6), false, KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_INDEX" },
        { "cut in a block", good.first(secondBlock + 10), false, KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_DATA" },
        { "cut in a text", good.first(good.size() - 2), false, KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_DATA" },
        { "falling index", falling, false, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_ORDER" },
        { "a text past its area", textPast, false, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_TEXT" },
        { "an area past its block", areaPast, false, KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_TEXT" },
        { "an identifier twice", twice, false, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_DUPLICATE" },
    };
    const QString olderFile = root.filePath(QStringLiteral("Famille"));
    for (const bool packageThere : { false, true }) {
        for (const Case &each : cases) {
            SCOPED_TRACE(std::string(each.name) + (packageThere ? ", a package there" : ""));
            // Each case starts from a clean folder, so an entry found afterwards comes from that
            // case and not from an earlier one.
            QDir(destinationFolder()).removeRecursively();
            QDir().mkpath(destinationFolder());
            if (packageThere) {
                QDir().mkpath(destinationPackage());
                // Not a real database, which is enough as only its bytes are compared: a run that
                // fails must leave them alone.
                writeFile(destinationDatabase(), "the family file that was there");
            }
            // The case before may have left a file or a folder at this path, and neither call
            // removes the other kind, so both are needed.
            QFile::remove(olderFile);
            QDir(olderFile).removeRecursively();
            if (each.folder)
                QDir().mkpath(olderFile);
            else
                writeFile(olderFile, each.bytes);
            Recorder recorder;
            const KLResult<QString> result = convert(olderFile, recorder);
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.code(), each.code);
            EXPECT_EQ(result.error().messageKey, QString::fromLatin1(each.key));
            if (packageThere) {
                // The listing shows that no working package stays beside the old one, and the
                // bytes below show that the old one wasn't replaced.
                EXPECT_EQ(destinationEntries(), QStringList { QStringLiteral("Famille.kmw") });
                EXPECT_EQ(readFile(destinationDatabase()), QByteArray("the family file that was there"));
            } else {
                EXPECT_TRUE(destinationEntries().isEmpty()) << destinationEntries().join(' ').toStdString();
            }
        }
    }
    // The block faults name the block, from 1, and its code.
    writeFile(olderFile, twice);
    Recorder recorder;
    const KLResult<QString> result = convert(olderFile, recorder);
    // Third block, its code with 0xBD shown as Ω, and the identifier 4 that it repeats.
    EXPECT_EQ(result.error().arguments,
        (QStringList { QStringLiteral("3"), QStringLiteral("Ωnom"), QStringLiteral("4") }));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLXversKLTesselRunTest, CancelStopsAtTheNextBlockLeavingNothing)
{
    Writer writer;
    // Surnames take one step each, in the second pass alone, so steps 1 to 600 match the 600
    // blocks and the cancels below can be placed by number.
    for (quint32 k = 0; k < 600; ++k)
        writer.add(Writer::nom({ .codeID = 10 + k, .nomSeul = QStringLiteral("Nom %1").arg(k) }));
    QDir().mkpath(destinationPackage());
    writeFile(destinationDatabase(), "kept");
    // Cancelled early in the second pass, at its end, in the final update
    // and at the commit: stopped at the next test, nothing replaced.
    qint64 total = 0;
    {
        // A full run first, as the number of steps in the final update is known only from the
        // total it announces. A missing total reads as 0 and fails the check below.
        Recorder measured;
        ASSERT_TRUE(convert(writer, measured).ok());
        total = measured.totals.value(0);
        ASSERT_GT(total, 602);
        // The measuring run replaced the package, so the old one is put back before the cancelled
        // runs are checked against it.
        QDir(destinationPackage()).removeRecursively();
        QDir().mkpath(destinationPackage());
        writeFile(destinationDatabase(), "kept");
    }
    // The last two depend on the measured total, so they stay within the final stretch if its
    // number of steps changes.
    for (const qint64 step : { qint64(1), qint64(300), qint64(600), total - 2, total - 1 }) {
        SCOPED_TRACE(step);
        Recorder recorder;
        recorder.cancelAtStep = step;
        const KLResult<QString> result = convert(writer, recorder);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.code(), KLErrorCode::ImportCancelled);
        // A cancelled run must not report the total, which stands for a package already in place.
        EXPECT_LT(recorder.steps.last(), total);
        EXPECT_EQ(destinationEntries(), QStringList { QStringLiteral("Famille.kmw") });
        EXPECT_EQ(readFile(destinationDatabase()), QByteArray("kept"));
    }
    // Left alone, the run replaces the package that was there.
    Recorder recorder;
    // The run goes to the same destination as the cancelled ones, so it also shows that none of
    // them left anything that gets in the way.
    ASSERT_TRUE(convert(writer, recorder).ok());
    EXPECT_EQ(scalar(converted(), QStringLiteral("SELECT count(*) FROM Noms WHERE Nom LIKE 'Nom %'")),
        QStringLiteral("600"));
    EXPECT_EQ(destinationEntries(), QStringList { QStringLiteral("Famille.kmw") });
}

TEST_F(KLXversKLTesselRunTest, AFolderThatCannotHoldTheFileGivesTheWriteError)
{
    Writer writer;
    writer.add(Writer::nom({ .codeID = 7, .nomSeul = QStringLiteral("Aubry") }));
    // Two levels are absent, the package and the folder that should hold it. The converter may
    // make the first but not the second.
    const QString absent = root.filePath(QStringLiteral("Absent/Famille.kmw/Famille.kinloom"));
    Recorder recorder;
    const KLResult<QString> result
        = KLXversKLTessel(writeOlderFile(writer.bytes()), 1, absent).lanceConversion(recorder);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.code(), KLErrorCode::FileCreateFailed);
    EXPECT_EQ(result.error().messageKey, QStringLiteral("KLLOC_XVERS_ERR_WRITE"));
    // The message names the package, as the user sees it, and not the database inside it.
    EXPECT_EQ(result.error().arguments, QStringList { QStringLiteral("Famille.kmw") });
    // The absent folder must not have been made on the way to the error.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Absent"))));
}

// The window runs the conversion on a worker thread while its own thread
// goes on: the run's document is made and let go on the GUI thread.
TEST_F(KLXversKLTesselRunTest, RunsOnAWorkerThread)
{
    Writer writer;
    writer.add(Writer::nom({ .codeID = 7, .nomSeul = QStringLiteral("Aubry") }));
    writer.add(Writer::individu({ .codeID = 8, .codeNom = 7, .prenoms = QStringLiteral("Jean") }));
    const QString older = writeOlderFile(writer.bytes());
    Recorder recorder;
    // Starts as an error, so the check below can't pass unless the worker has really stored the
    // result of a run.
    KLResult<QString> result = klError(KLErrorCode::ImportCancelled);
    // The lambda writes to result and recorder by reference. They are read only after wait(), when
    // the worker can no longer touch them.
    std::unique_ptr<QThread> worker(QThread::create([&] { result = convert(older, recorder); }));
    QEventLoop loop;
    // Connected before the start, so the signal can't be missed. The loop lives on this thread, so
    // a worker that ends before exec() still has its quit queued and delivered.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // An event loop and not a bare wait(): work that the run hands to the GUI thread needs this
    // thread to handle events, and with the thread blocked both sides would wait for each other.
    loop.exec();
    // finished is sent just before the thread ends, and a QThread must not be destroyed while it
    // runs.
    worker->wait();
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    EXPECT_EQ(scalar(converted(), QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 8")),
        QStringLiteral("Jean"));
    // The document that the run worked with must be gone from the list of open ones.
    EXPECT_TRUE(MyDocument::openDocuments().isEmpty());
}

TEST_F(KLXversKLTesselRunTest, RefusesTheDestinationOfAnOpenDocument)
{
    // Creates the family file at the destination and leaves its document open during the run,
    // which is what the converter has to notice.
    ASSERT_TRUE(familyDocument().createFamilyFile(url(destinationPackage())));
    // Taken after the creation, so the comparison at the end covers the file just as the open
    // document has it.
    const QByteArray before = readFile(destinationDatabase());
    Writer writer;
    writer.add(Writer::nom({ .codeID = 7, .nomSeul = QStringLiteral("Aubry") }));
    Recorder recorder;
    const KLResult<QString> result = convert(writer, recorder);
    ASSERT_FALSE(result.ok());
    // A code of its own, unlike the damaged and unwritable cases. A package that is merely there
    // is replaced, as the cancel test shows; one that is open is refused.
    EXPECT_EQ(result.code(), KLErrorCode::FileReplacesOpenDatabase);
    EXPECT_EQ(result.error().messageKey, QStringLiteral("KLLOC_XVERS_ERR_DESTINATION_OPEN"));
    EXPECT_EQ(result.error().arguments, QStringList { QStringLiteral("Famille.kmw") });
    EXPECT_EQ(readFile(destinationDatabase()), before);
    EXPECT_EQ(destinationEntries(), QStringList { QStringLiteral("Famille.kmw") });
}

} // namespace
