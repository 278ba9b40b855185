// The notes, citations and repositories of each record come out as many as
// the file they were imported from gave: a reader of the export counts the
// same for each owner. Notes joined into one owner's note go out apart
// again; a note that only reads like joined notes stays one.

#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"

#include <QMap>

namespace
{

// What a reader counts for one level-0 record.
struct OwnerCounts {
    int notes = 0;
    int citations = 0;
    // Each repository of a source, by name, with its call number.
    QStringList repositories;

    bool operator==(const OwnerCounts &other) const = default;
};

void PrintTo(const OwnerCounts &c, std::ostream *os)
{
    *os << "{notes " << c.notes << ", citations " << c.citations << ", repositories "
        << c.repositories.join(QStringLiteral("; ")).toStdString() << "}";
}

struct GedcomLine {
    int level;
    QString reference;
    QString tag;
    QString value;
};

QList<GedcomLine> parse(const QString &text)
{
    QList<GedcomLine> lines;
    for (const QString &raw : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        static const QRegularExpression line(QStringLiteral("^(\\d+) (?:(@[^@]+@) )?(\\S+) ?(.*)$"));
        if (const auto m = line.match(raw); m.hasMatch())
            lines << GedcomLine { m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4) };
    }
    return lines;
}

// The counts by record: a person by its name, a family by its place among
// the families, a source by its title, a repository by its name. The
// citations of a note record are those of the owners of its text, those of
// a media record of the owners linked to it.
// Repositories are named through their records; a source's other
// repositories, which a file of 5.5 names at the end of its note ("REPO: "
// and "CALN: " lines), count as its repositories, and a note that only names
// them as no note.
QMap<QString, OwnerCounts> countsByOwner(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    const QList<GedcomLine> lines = parse(QString::fromUtf8(file.readAll()));
    QHash<QString, QString> repositoryNames;
    // The citations of a note or media record count for each owner of its
    // text, or linked to it.
    QHash<QString, int> recordCitations;
    QString record;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const GedcomLine &line = lines.at(k);
        if (line.level == 0)
            record = line.tag == QLatin1String("NOTE") || line.tag == QLatin1String("OBJE") ? line.reference
                                                                                            : QString();
        else if (!record.isEmpty() && line.tag == QLatin1String("SOUR"))
            ++recordCitations[record];
        if (line.level == 0 && line.tag == QLatin1String("REPO") && k + 1 < lines.size()
            && lines.at(k + 1).tag == QLatin1String("NAME"))
            repositoryNames.insert(line.reference, lines.at(k + 1).value);
    }
    QMap<QString, OwnerCounts> counts;
    QString owner;
    OwnerCounts current;
    int families = 0;
    const auto close = [&] {
        if (!owner.isEmpty())
            counts.insert(owner, current);
        owner.clear();
        current = {};
    };
    QString head;
    for (const GedcomLine &line : lines) {
        if (line.level == 0) {
            close();
            head = line.tag;
            if (head == QLatin1String("FAM"))
                owner = QStringLiteral("FAM %1").arg(++families);
            continue;
        }
        if (head != QLatin1String("INDI") && head != QLatin1String("FAM") && head != QLatin1String("SOUR")
            && head != QLatin1String("REPO"))
            continue;
        if (line.level == 1 && head == QLatin1String("REPO") && line.tag == QLatin1String("NAME"))
            owner = QStringLiteral("REPO ") + line.value;
        // The repositories that a source's note names.
        const bool noteLine = line.tag == QLatin1String("NOTE") || line.tag == QLatin1String("TEXT")
            || line.tag == QLatin1String("CONT");
        if (head == QLatin1String("SOUR") && noteLine && line.value.startsWith(QLatin1String("REPO: "))) {
            current.repositories << line.value.mid(6);
            if (line.tag != QLatin1String("CONT"))
                continue;
        } else if (head == QLatin1String("SOUR") && line.tag == QLatin1String("CONT")
            && line.value.startsWith(QLatin1String("CALN: ")) && !current.repositories.isEmpty()) {
            current.repositories.last() += QStringLiteral(", ") + line.value.mid(6);
        }
        if (line.level == 1 && head == QLatin1String("INDI") && line.tag == QLatin1String("NAME")
            && !owner.startsWith(QLatin1String("INDI")))
            owner = QStringLiteral("INDI ") + QString(line.value).remove(u' ');
        if (line.level == 1 && head == QLatin1String("SOUR") && line.tag == QLatin1String("TITL"))
            owner = QStringLiteral("SOUR ") + line.value;
        if (line.tag == QLatin1String("NOTE")
            || (head == QLatin1String("SOUR") && line.level == 1 && line.tag == QLatin1String("TEXT"))) {
            ++current.notes;
            current.citations += recordCitations.value(line.value);
        } else if (line.tag == QLatin1String("SOUR")) {
            ++current.citations;
        } else if (line.tag == QLatin1String("OBJE") && line.value.startsWith(u'@')) {
            current.citations += recordCitations.value(line.value);
        } else if (line.tag == QLatin1String("REPO"))
            current.repositories << repositoryNames.value(line.value, line.value);
        else if (line.tag == QLatin1String("NAME") && line.level == 2 && !current.repositories.isEmpty())
            current.repositories.last() = line.value;
        else if (line.tag == QLatin1String("CALN") && !current.repositories.isEmpty())
            current.repositories.last() += QStringLiteral(", ") + line.value;
    }
    close();
    return counts;
}

class KLExportGedcomNotesTest : public KLShippedFamilyFileFixture,
                                public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
};

// Notes and citations under every structure the grammar allows them in
// (names and their pieces, aliases, family links, addresses, media, person
// links, change dates, a family's partners and their ages at an event, a
// source's data), and a source with several repositories.
TEST_P(KLExportGedcomNotesTest, EachOwnerKeepsItsNotesCitationsAndRepositories)
{
    const QString original = KLGedcomGoldenImports::folder() + QString::fromLatin1(GetParam());
    ASSERT_TRUE(KLGedcomGoldenImports::importInto(familyDocument(), original));
    const QString exported = root.filePath(QStringLiteral("export.ged"));
    const auto written = KLGedcomGoldenImports::exportTo(familyDocument(), exported);
    ASSERT_TRUE(written.ok()) << qPrintable(written.error().detail);

    const QMap<QString, OwnerCounts> before = countsByOwner(original);
    const QMap<QString, OwnerCounts> after = countsByOwner(exported);
    // A citation without pointer cites a source record of its own there.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << qPrintable(it.key());
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, KLExportGedcomNotesTest,
    ::testing::Values("notes-owners.ged", "repositories.ged", "citations-owners.ged", "peer-records.ged"),
    [](const ::testing::TestParamInfo<const char *> &info) {
        return KLGedcomGoldenImports::testName(info.param);
    });

// The lines of the records whose level-0 line begins so, in their order.
QStringList recordsOf(const QStringList &lines, QStringView head)
{
    QStringList out;
    bool in = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("0 ")))
            in = line.startsWith(head);
        if (in)
            out << line;
    }
    return out;
}

// A note of the family file goes out as the notes it was joined from; a line
// "---" that the user typed splits nothing.
TEST_F(KLExportGedcomFixture, JoinedNotesGoOutApartAndTypedSeparatorsStay)
{
    struct Case {
        QString note;
        QStringList written;
    };
    const QString typed = KLNote::kSeparateurNotes;
    const QString joined = KLGedcomNoteParts::kSeparator;
    const Case cases[] = {
        { QStringLiteral("One") + joined + QStringLiteral("Two\nlines") + joined + QStringLiteral("Three"),
            { "1 NOTE One", "1 NOTE Two", "2 CONT lines", "1 NOTE Three" } },
        { QStringLiteral("Before") + typed + QStringLiteral("After"),
            { "1 NOTE Before", "2 CONT ", "2 CONT ---", "2 CONT ", "2 CONT After" } },
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Notes SET Note = ?, NoteRTF = '' WHERE CodeID = 1000"), { c.note }));
        ASSERT_TRUE(run(klAllOn()).ok());
        QStringList notes;
        for (const QString &line : record(QStringLiteral("0 @I1@ INDI"))) {
            if (line.startsWith(QLatin1String("1 NOTE")) || line.startsWith(QLatin1String("2 CONT"))
                || line.startsWith(QLatin1String("2 CONC")))
                notes << line;
        }
        EXPECT_EQ(notes, c.written) << qPrintable(c.note);
    }
}

// A source's other repositories and the notes of its repositories, which
// the import keeps in its note, go out as repository records with their
// notes; the source names the others at the end of its note, as GEDCOM 5.5
// gives a source one REPO line. Lines that only begin alike stay in the note.
// A person's note is read once a run for its record: the next run of the
// same writer writes the note as it is then.
TEST_F(KLExportGedcomFixture, TheNextRunOfAWriterWritesThePersonsNoteAsItIsThen)
{
    KLExportGedcom writer(&familyDocument());
    writer.setGedcomFilePath(outDir + QStringLiteral("/family.ged"));
    writer.setOptions(klAllOn());
    writer.setScope(0, 1);
    writer.setCaracteres(2);
    for (const QString &note : { QStringLiteral("First text"), QStringLiteral("Second text") }) {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Notes SET Note = ?, NoteRTF = '' WHERE CodeID = 1000"), { note }));
        ASSERT_TRUE(writer.exportGedcom().ok());
        const QStringList lines = record(QStringLiteral("0 @I1@ INDI"));
        EXPECT_TRUE(lines.contains(QStringLiteral("1 NOTE ") + note)) << qPrintable(lines.join('\n'));
        EXPECT_EQ(lines.filter(QStringLiteral(" text")).size(), 1) << qPrintable(lines.join('\n'));
    }
}

TEST_F(KLExportGedcomFixture, ASourcesRepositoriesGoOutAsRecordsNamedInItsNote)
{
    struct Case {
        QString note;
        QStringList written;
        QStringList repositories;
    };
    const QString typed = KLNote::kSeparateurNotes;
    const QString joined = KLGedcomNoteParts::kSeparator;
    const Case cases[] = {
        // As the import keeps them: its own repository's note, then the others.
        { QStringLiteral("Registre") + joined + QStringLiteral("REPO NOTE: Open on Mondays") + joined
                + QStringLiteral(
                    "REPO: Mairie\nCALN: 12\nREPO NOTE: Ask for the key\nat the desk\nREPO: Diocèse"),
            { "1 REPO @R1@", "2 CALN 3 E 12", "3 MEDI Microfilm", "1 TEXT Registre", "2 CONT ", "2 CONT ---",
                "2 CONT ", "2 CONT REPO: Mairie", "2 CONT CALN: 12", "2 CONT REPO: Diocèse" },
            { "0 @R1@ REPO", "1 NAME Archives du Finistère", "1 NOTE Open on Mondays", "0 @R2@ REPO",
                "1 NAME Mairie", "1 NOTE Ask for the key", "2 CONT at the desk", "0 @R3@ REPO",
                "1 NAME Diocèse" } },
        // Named at the end of the note, as an earlier import kept them.
        { QStringLiteral("Registre") + typed + QStringLiteral("REPO: Mairie\nCALN: 12"),
            { "1 REPO @R1@", "2 CALN 3 E 12", "3 MEDI Microfilm", "1 TEXT Registre", "2 CONT ", "2 CONT ---",
                "2 CONT ", "2 CONT REPO: Mairie", "2 CONT CALN: 12" },
            { "0 @R1@ REPO", "1 NAME Archives du Finistère", "0 @R2@ REPO", "1 NAME Mairie" } },
        { QStringLiteral("REPO: Mairie\nin the text"),
            { "1 REPO @R1@", "2 CALN 3 E 12", "3 MEDI Microfilm", "1 TEXT REPO: Mairie",
                "2 CONT in the text" },
            { "0 @R1@ REPO", "1 NAME Archives du Finistère" } },
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Notes SET Note = ?, NoteRTF = '' WHERE CodeID = 1005"), { c.note }));
        ASSERT_TRUE(run(klAllOn()).ok());
        QStringList written;
        for (const QString &line : record(QStringLiteral("0 @S500@ SOUR"))) {
            if (line.startsWith(QLatin1String("1 REPO")) || line.startsWith(QLatin1String("2 CALN"))
                || line.startsWith(QLatin1String("3 MEDI")) || line.startsWith(QLatin1String("1 TEXT"))
                || line.startsWith(QLatin1String("1 NOTE")) || line.startsWith(QLatin1String("2 CONT")))
                written << line;
        }
        EXPECT_EQ(written, c.written) << qPrintable(c.note);
        EXPECT_EQ(recordsOf(lines(), u"0 @R"), c.repositories) << qPrintable(c.note);
    }
}

// The further names that the import keeps in a person's note go out as NAMEs
// after its first, with their pieces, and leave its note; a text that only
// looks like them, and the names a private note keeps, stay in the note.
TEST_F(KLExportGedcomFixture, FurtherNamesKeptInTheNoteGoOutAsNames)
{
    struct Case {
        QString note;
        bool privee;
        QStringList written;
    };
    const QString typed = KLNote::kSeparateurNotes;
    const Case cases[] = {
        { QStringLiteral("Own") + typed
                + QStringLiteral(
                    "NAME: Pierre Morvan (TYPE aka, SURN Morvan)\nNAME: Lulu Le Gall Jr (SURN Le "
                    "Gall, NICK Lu)"),
            false,
            { "1 NAME Pierre /Morvan/", "2 TYPE aka", "2 SURN Morvan", "1 NAME Lulu /Le Gall/ Jr",
                "2 SURN Le Gall", "2 NICK Lu", "1 NOTE Own" } },
        { QStringLiteral("NAME: Pierre (a nickname)"), false, { "1 NOTE NAME: Pierre (a nickname)" } },
        { QStringLiteral("NAME: Pierre Morvan (TYPE aka, SURN Morvan)"), true,
            { "1 NOTE NAME: Pierre Morvan (TYPE aka, SURN Morvan)", "2 RESN privacy" } },
    };
    KLExportKinloomPrefs prefs = klAllOn();
    prefs.donneesPrivees = true;
    for (const Case &c : cases) {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Notes SET Note = ?, NoteRTF = '', NotePrivee = ? WHERE CodeID = 1000"),
            { c.note, c.privee ? 1 : 0 }));
        ASSERT_TRUE(run(prefs).ok());
        // The level-1 NAME blocks after the first, and the NOTE blocks.
        QStringList written;
        bool wanted = false;
        int names = 0;
        for (const QString &line : record(QStringLiteral("0 @I1@ INDI"))) {
            if (line.startsWith(QLatin1String("1 "))) {
                names += line.startsWith(QLatin1String("1 NAME ")) ? 1 : 0;
                wanted = (line.startsWith(QLatin1String("1 NAME ")) && names > 1)
                    || line.startsWith(QLatin1String("1 NOTE"));
            }
            if (wanted)
                written << line;
        }
        EXPECT_EQ(written, c.written) << qPrintable(c.note);
    }
}

// A note text that several notes hold whole (a part, compared exactly, of
// the same privacy) goes out once, as a note record that each names; a text
// one note holds stays inline, and a private one is left out with private
// data.
TEST_F(KLExportGedcomFixture, ATextSeveralNotesHoldGoesOutOnceAsARecord)
{
    const QString joined = KLGedcomNoteParts::kSeparator;
    const auto set = [&](qint64 codeID, const QString &note, bool privee) {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Notes SET Note = ?, NoteRTF = '', NotePrivee = ? WHERE CodeID = ?"),
            { note, privee ? 1 : 0, codeID }));
    };
    // The person, its birth and a source share one text; the person's other
    // note, and the same text with another case, are theirs alone.
    set(1000, QStringLiteral("Born at home") + joined + QStringLiteral("Own"), false);
    set(1004, QStringLiteral("Born at home"), false);
    set(1005, QStringLiteral("Born at home"), false);
    set(1003, QStringLiteral("born at home"), false);
    // Jean's private note and Yves' private one.
    set(1002, QStringLiteral("Secret"), true);
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NoteRTF, NotePrivee) "
                       "VALUES (1010, 5, 1, "
                       "'Secret', '', 1)")));

    const auto notesOf = [&](const QString &head) {
        QStringList notes;
        for (const QString &line : record(head)) {
            if (line.contains(QLatin1String(" NOTE")))
                notes << line;
        }
        return notes;
    };
    const auto records = [&] { return recordsOf(lines(), u"0 @NS"); };

    ASSERT_TRUE(run(klAllOn()).ok());
    // Its media's note is theirs alone (another case), and so are its
    // witness's and its link's.
    EXPECT_EQ(notesOf(QStringLiteral("0 @I1@ INDI")),
        QStringList({ "1 NOTE @NS1@", "1 NOTE Own", "3 NOTE Voisin", "2 NOTE @NS1@", "2 NOTE Ami",
            "2 NOTE born at home" }));
    EXPECT_EQ(notesOf(QStringLiteral("0 @S500@ SOUR")), QStringList({ "1 NOTE @NS1@" }));
    EXPECT_EQ(records(), QStringList({ "0 @NS1@ NOTE Born at home" }));
    EXPECT_FALSE(text().contains(QLatin1String("Secret")));

    KLExportKinloomPrefs prefs = klAllOn();
    prefs.donneesPrivees = true;
    ASSERT_TRUE(run(prefs).ok());
    EXPECT_EQ(notesOf(QStringLiteral("0 @I3@ INDI")), QStringList({ "1 NOTE @NS2@" }));
    EXPECT_EQ(notesOf(QStringLiteral("0 @I5@ INDI")), QStringList({ "1 NOTE @NS2@" }));
    EXPECT_EQ(
        records(), QStringList({ "0 @NS1@ NOTE Born at home", "0 @NS2@ NOTE Secret", "1 RESN privacy" }));
}

} // namespace
