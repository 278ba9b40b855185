// Golden files of the GEDCOM import: each small file of golden/ imported into
// a new family file, the records dumped by natural keys with the import's
// log, against the file's expected dump. Run with KL_WRITE_GOLDEN=1 to
// rewrite the expected dumps after a deliberate change, then review them.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "support/KLFamilyFileFixture.h"

#include <QFile>

namespace
{

const QString goldenDir = QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Imports/GEDCOM/golden/");

struct GoldenCase {
    const char *file;
    const char *expected;
    const char *decoding;
};

void PrintTo(const GoldenCase &c, std::ostream *os)
{
    *os << c.file;
}

QStringList logLines(const KLGedcomLog &log)
{
    QStringList lines;
    for (const KLGedcomLogEntry &entry : log) {
        if (entry.key == QLatin1String("KLLOC_GEDCOM_LOG_DECODING"))
            continue; // checked apart: files of one dump differ in it
        lines << QStringLiteral("LOG %1|%2|%3").arg(entry.line).arg(entry.key, entry.argument);
    }
    return lines;
}

class KLImportGedcomGoldenTest : public KLShippedFamilyFileFixture,
                                 public ::testing::WithParamInterface<GoldenCase>
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
};

// Codes by name, so that the expected files do not depend on the order of the enumeration.
static QString codeName(KLErrorCode code)
{
    switch (code) {
    case KLErrorCode::GedcomUnreadable:
        return QStringLiteral("GedcomUnreadable");
    case KLErrorCode::GedcomInvalid:
        return QStringLiteral("GedcomInvalid");
    case KLErrorCode::ImportCancelled:
        return QStringLiteral("ImportCancelled");
    default:
        return QString::number(int(code));
    }
}

// The dump of one import into the document: its records, or the error that
// stopped it, then its log; and the set the file was read in.
QStringList importedDump(const QString &file, MyDocument &document, QString *decoding = nullptr)
{
    KLImportGedcom importer(goldenDir + file, &document);
    QStringList actual;
    const auto prepared = importer.prepareImport();
    if (!prepared) {
        actual << QStringLiteral("ERROR %1 %2").arg(codeName(prepared.code()), prepared.error().messageKey);
    } else {
        const auto imported = importer.import();
        if (!imported)
            actual
                << QStringLiteral("ERROR %1 %2").arg(codeName(imported.code()), imported.error().messageKey);
        actual << KLGedcomImportDump::dump(document.connection());
    }
    actual << logLines(importer.log());
    // Media paths are resolved against the file's folder, wherever the tests are.
    actual.replaceInStrings(goldenDir, QStringLiteral("<folder>/"));
    if (decoding)
        *decoding = KLGedcomDecoder::charsetName(importer.decodingInfo().charset);
    return actual;
}

TEST_P(KLImportGedcomGoldenTest, ImportsTheExpectedRecords)
{
    const GoldenCase &c = GetParam();
    QString decoding;
    const QStringList actual = importedDump(QString::fromLatin1(c.file), familyDocument(), &decoding);
    EXPECT_EQ(decoding, QString::fromLatin1(c.decoding));

    const QString expectedPath = goldenDir + QString::fromLatin1(c.expected);
    if (qEnvironmentVariableIsSet("KL_WRITE_GOLDEN")) {
        QFile out(expectedPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile in(expectedPath);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << qPrintable(expectedPath);
    QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    // As text, so that a failure shows the lines that differ.
    EXPECT_EQ(actual.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(CharacterSets, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "names-utf8.ged", "names.expected", "UTF-8" },
        GoldenCase { "names-utf8-bom.ged", "names.expected", "UTF-8" },
        GoldenCase { "names-utf8-trailing-space.ged", "names.expected", "UTF-8" },
        GoldenCase { "names-utf16le.ged", "names.expected", "UTF-16LE" },
        GoldenCase { "names-utf16le-bom.ged", "names.expected", "UTF-16LE" },
        GoldenCase { "names-utf16be.ged", "names.expected", "UTF-16BE" },
        GoldenCase { "names-utf16be-bom.ged", "names.expected", "UTF-16BE" },
        GoldenCase { "names-windows1252.ged", "names.expected", "windows-1252" },
        GoldenCase { "names-windows1252-nochar.ged", "names.expected", "windows-1252" },
        GoldenCase { "names-cp850.ged", "names.expected", "IBM850" },
        GoldenCase { "names-macroman.ged", "names.expected", "macintosh" },
        GoldenCase { "ansel.ged", "ansel.expected", "ANSEL" },
        GoldenCase { "utf8-damaged.ged", "utf8-damaged.expected", "UTF-8" }));

// One file written in every set (golden/make-charsets.py): ANSEL, UTF-8
// and UTF-16 composed and decomposed, CONC lines cut inside words and inside
// a letter and its diacritics, and its ASCII subset in ASCII, ANSEL, UTF-8
// and UTF-16.
const GoldenCase kCharsetVariants[] = {
    { "charset-ansel.ged", "charset.expected", "ANSEL" },
    { "charset-ansel-lf.ged", "charset.expected", "ANSEL" },
    { "charset-utf8.ged", "charset.expected", "UTF-8" },
    { "charset-utf8-nfd.ged", "charset.expected", "UTF-8" },
    { "charset-utf8-bom.ged", "charset.expected", "UTF-8" },
    { "charset-utf16le.ged", "charset.expected", "UTF-16LE" },
    { "charset-utf16le-bom.ged", "charset.expected", "UTF-16LE" },
    { "charset-utf16be.ged", "charset.expected", "UTF-16BE" },
    { "charset-utf16be-bom.ged", "charset.expected", "UTF-16BE" },
    { "charset-ascii.ged", "charset-ascii.expected", "windows-1252" },
    { "charset-ascii-ansel.ged", "charset-ascii.expected", "ANSEL" },
    { "charset-ascii-utf8.ged", "charset-ascii.expected", "UTF-8" },
    { "charset-ascii-utf16le.ged", "charset-ascii.expected", "UTF-16LE" },
};

INSTANTIATE_TEST_SUITE_P(
    CharacterSetVariants, KLImportGedcomGoldenTest, ::testing::ValuesIn(kCharsetVariants));

// The variants of one data set against each other, whatever their expected
// dump says: each line that one set reads apart from the first file's.
class KLImportGedcomCharsetVariantsTest : public KLShippedFamilyFileFixture
{
};

TEST_F(KLImportGedcomCharsetVariantsTest, EveryCharacterSetOfOneFileGivesTheSameDump)
{
    QHash<QString, QStringList> first; // by expected dump
    int n = 0;
    for (const GoldenCase &c : kCharsetVariants) {
        SCOPED_TRACE(c.file);
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(url(root.filePath(QStringLiteral("V%1.kmw").arg(++n)))));
        const QStringList dump = importedDump(QString::fromLatin1(c.file), document);
        document.close();
        const QString key = QString::fromLatin1(c.expected);
        if (!first.contains(key)) {
            first.insert(key, dump);
            continue;
        }
        const QStringList &reference = first.value(key);
        QStringList differing;
        for (const QString &line : dump)
            if (!reference.contains(line))
                differing << QStringLiteral("+ ") + line;
        for (const QString &line : reference)
            if (!dump.contains(line))
                differing << QStringLiteral("- ") + line;
        EXPECT_EQ(differing, QStringList()) << qPrintable(differing.join(QLatin1Char('\n')));
        EXPECT_EQ(dump, reference);
    }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "lines-lf.ged", "lines.expected", "UTF-8" },
        GoldenCase { "lines-cr.ged", "lines.expected", "UTF-8" },
        GoldenCase { "lines-crlf.ged", "lines.expected", "UTF-8" }));

INSTANTIATE_TEST_SUITE_P(TagFamilies, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "families.ged", "families.expected", "UTF-8" },
        GoldenCase { "single-parent-unions.ged", "single-parent-unions.expected", "UTF-8" },
        GoldenCase { "uncited-source-age.ged", "uncited-source-age.expected", "UTF-8" }));

// What the reader keeps and what it names in the log: the trailer ends the
// file, a note record's text is its own, continuations join every value,
// every line not read is logged once, control characters enter no text.
INSTANTIATE_TEST_SUITE_P(Reading, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "trailer-garbage.ged", "trailer-garbage.expected", "UTF-8" },
        GoldenCase { "note-record-nested.ged", "note-record-nested.expected", "UTF-8" },
        GoldenCase { "continuations.ged", "continuations.expected", "UTF-8" },
        GoldenCase { "unread-lines.ged", "unread-lines.expected", "UTF-8" },
        GoldenCase { "control-chars.ged", "control-chars.expected", "UTF-8" }));

INSTANTIATE_TEST_SUITE_P(RecordBuilders, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "citations-owners.ged", "citations-owners.expected", "UTF-8" },
        GoldenCase { "families-partial.ged", "families-partial.expected", "UTF-8" },
        GoldenCase { "famc-choice.ged", "famc-choice.expected", "UTF-8" },
        GoldenCase { "famc-kinds.ged", "famc-kinds.expected", "UTF-8" },
        GoldenCase { "addresses-persons.ged", "addresses-persons.expected", "UTF-8" },
        GoldenCase { "addresses-residence.ged", "addresses-residence.expected", "UTF-8" },
        GoldenCase { "relations-links.ged", "relations-links.expected", "UTF-8" },
        GoldenCase { "asso-relations.ged", "asso-relations.expected", "UTF-8" },
        GoldenCase { "same-spouses.ged", "same-spouses.expected", "UTF-8" },
        GoldenCase { "notes-many.ged", "notes-many.expected", "UTF-8" },
        GoldenCase { "notes-owners.ged", "notes-owners.expected", "UTF-8" }));

// A child in several families, as other programs write them: by PEDI,
// without it, by "_FREL" and "_MREL", by an ADOP event's FAMC, with one
// partner, with kinds the model has no link for, sharing a partner.
INSTANTIATE_TEST_SUITE_P(PeerFamilies, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "peer-families.ged", "peer-families.expected", "windows-1252" }));

// Names: the pieces of a NAME and its sub-lines, further names kept in the
// person's note with their notes and citations, aliases as links or texts.
INSTANTIATE_TEST_SUITE_P(Names, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "names-components.ged", "names-components.expected", "UTF-8" },
        GoldenCase { "names-other.ged", "names-other.expected", "UTF-8" },
        GoldenCase { "names-alia.ged", "names-alia.expected", "UTF-8" },
        GoldenCase { "names-commas.ged", "names-commas.expected", "UTF-8" },
        GoldenCase { "names-nicknames.ged", "names-nicknames.expected", "UTF-8" },
        GoldenCase { "peer-names.ged", "peer-names.expected", "UTF-8" }));

INSTANTIATE_TEST_SUITE_P(Dates, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "dates-55.ged", "dates-55.expected", "UTF-8" },
        GoldenCase { "dates-reform.ged", "dates-reform.expected", "UTF-8" },
        GoldenCase { "dates-ranges.ged", "dates-ranges.expected", "UTF-8" },
        GoldenCase { "dates-keywords-alone.ged", "dates-keywords-alone.expected", "UTF-8" }));

INSTANTIATE_TEST_SUITE_P(Damaged, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "empty.ged", "empty.expected", "windows-1252" },
        GoldenCase { "binary.ged", "binary.expected", "windows-1252" },
        GoldenCase { "no-head.ged", "no-head.expected", "UTF-8" },
        GoldenCase { "no-trailer.ged", "no-trailer.expected", "UTF-8" },
        GoldenCase { "cut.ged", "cut.expected", "UTF-8" },
        GoldenCase { "damaged-structure.ged", "damaged-structure.expected", "UTF-8" }));

// Place texts split by the header's FORM, by a place's own FORM, or read
// from the end (country last, town first) when the file names no form;
// subdivisions of several parts keep their commas; the places of another
// program, with empty parts and more parts than the fields hold.
INSTANTIATE_TEST_SUITE_P(Places, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "places-form.ged", "places-form.expected", "UTF-8" },
        GoldenCase { "places-noform.ged", "places-noform.expected", "UTF-8" },
        GoldenCase { "places-commas.ged", "places-commas.expected", "UTF-8" },
        GoldenCase { "places-order.ged", "places-order.expected", "UTF-8" },
        GoldenCase { "peer-places.ged", "peer-places.expected", "UTF-8" }));

// Media records and inline media: titles kept in the media's note, the
// media's own date apart from its change date, paths from the file's folder.
INSTANTIATE_TEST_SUITE_P(Media, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "media-titles.ged", "media-titles.expected", "UTF-8" }));

// Families with one partner and no child, or with an event and nobody: each
// a union (the export round trip then writes each of them back).
INSTANTIATE_TEST_SUITE_P(Unions, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "unions-alone.ged", "unions-alone.expected", "UTF-8" }));

// Events and attributes the model has no field for, events that only say
// they took place ("Y"), and the events other programs write that a peer
// counts (other programs' tags with a pointer or nothing, a family's census
// and restriction, an EVEN's value, the sealing of a child, a residence
// with its address).
INSTANTIATE_TEST_SUITE_P(EventsAndAttributes, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "attributes.ged", "attributes.expected", "UTF-8" },
        GoldenCase { "attributes-events.ged", "attributes-events.expected", "UTF-8" },
        GoldenCase { "events-y.ged", "events-y.expected", "UTF-8" },
        GoldenCase { "events-order.ged", "events-order.expected", "UTF-8" },
        GoldenCase { "peer-events.ged", "peer-events.expected", "UTF-8" }));

// Sources as the export writes them (TITL and ABBR), notes that point to a
// note record from every kind of owner, everything a citation says, and
// repositories with their notes (one that no source names among them) as
// another program writes them.
INSTANTIATE_TEST_SUITE_P(SourcesAndCitations, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "sources-titl-abbr.ged", "sources-titl-abbr.expected", "UTF-8" },
        GoldenCase { "notes-pointers.ged", "notes-pointers.expected", "UTF-8" },
        GoldenCase { "citations-data.ged", "citations-data.expected", "UTF-8" },
        GoldenCase { "repositories.ged", "repositories.expected", "UTF-8" },
        GoldenCase { "peer-records.ged", "peer-records.expected", "UTF-8" }));

// Further names of a person and texts that only look like the lines that
// keep them, and note records that several records name (a person and a
// source, two persons and a family, a person and an event).
INSTANTIATE_TEST_SUITE_P(PeerNotes, KLImportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "peer-notes.ged", "peer-notes.expected", "UTF-8" }));

} // namespace
