// The decoders of repositories, sources, citations, notes and media of the
// older format, and the folders its media files are given.

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRecords.h"
#include "support/KLXversKLTesselWriter.h"

#include <gtest/gtest.h>

using namespace KLXversKLTesselRecords;
using Writer = KLXversKLTesselWriter;

namespace
{

// Wraps the bytes of one encoded record so that a test can hand them straight to a decoder, with
// no file around them. The leading member is 0 for each block, so no expectation here rests on it.
KLXversKLTesselBlock blockOf(const QByteArray &bytes)
{
    return { 0, bytes };
}

// isAddress is derived while decoding. A record with a name and nothing else gives false, and one
// more text beside the name, here a note, is enough to give true. The name itself lands in
// nomsIndividus in both cases.
TEST(KLXversKLTesselSources, ReadsRepositoriesAndTellsANameOnlyOneApart)
{
    const KLResult<Repository> full = decodeRepository(blockOf(Writer::repository({ .codeID = 70,
        .nom = QStringLiteral("Archives de l'Eure"),
        .adresse1 = QStringLiteral("2 rue de Verdun"),
        .adresse2 = QStringLiteral("BP 1"),
        .ville = QStringLiteral("Évreux"),
        .tel = QStringLiteral("02 32 00 00 00"),
        .pageWeb = QStringLiteral("archives.eure.fr"),
        .email = QStringLiteral("ad@eure.fr"),
        .note = QStringLiteral("Fermé le lundi") })));
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full.value().codeID, 70);
    EXPECT_EQ(full.value().nomsIndividus, QStringLiteral("Archives de l'Eure"));
    EXPECT_EQ(full.value().adresse1, QStringLiteral("2 rue de Verdun"));
    EXPECT_EQ(full.value().adresse2, QStringLiteral("BP 1"));
    EXPECT_EQ(full.value().ville, QStringLiteral("Évreux"));
    EXPECT_EQ(full.value().tel, QStringLiteral("02 32 00 00 00"));
    EXPECT_EQ(full.value().pageWeb, QStringLiteral("archives.eure.fr"));
    EXPECT_EQ(full.value().email, QStringLiteral("ad@eure.fr"));
    EXPECT_EQ(full.value().note, QStringLiteral("Fermé le lundi"));
    EXPECT_TRUE(full.value().isAddress);

    const KLResult<Repository> nameOnly
        = decodeRepository(blockOf(Writer::repository({ .codeID = 71, .nom = QStringLiteral("Mairie") })));
    ASSERT_TRUE(nameOnly.ok());
    EXPECT_EQ(nameOnly.value().nomsIndividus, QStringLiteral("Mairie"));
    EXPECT_FALSE(nameOnly.value().isAddress);
    // The note is the last text given to the full record above. Setting it alone shows that the
    // flag does not depend on a street or a town being present.
    const KLResult<Repository> withNote = decodeRepository(blockOf(
        Writer::repository({ .codeID = 72, .nom = QStringLiteral("Mairie"), .note = QStringLiteral("N") })));
    ASSERT_TRUE(withNote.ok());
    EXPECT_TRUE(withNote.value().isAddress);
}

// A repository that is only a name is no address, but the sources of the
// second pass still take its name from the converter's table.
TEST(KLXversKLTesselSources, ARepositoryThatIsANameNamesItsSources)
{
    // The converter serves here as the holder of the repository table. No conversion is started,
    // so nothing in this test depends on the two paths.
    KLXversKLTessel converter(
        QStringLiteral("/tmp/Famille"), 1, QStringLiteral("/tmp/Famille.kmw/Famille.kinloom"));
    const KLResult<Repository> repository = decodeRepository(
        blockOf(Writer::repository({ .codeID = 71, .nom = QStringLiteral("Mairie de Vernon") })));
    ASSERT_TRUE(repository.ok());
    EXPECT_FALSE(repository.value().isAddress);
    // The table goes from repository id to name, and decodeSource looks the name up while it
    // decodes. The entry must therefore be in place before the source is read. It is inserted
    // although isAddress is false; skipping name-only repositories would leave their sources
    // without a name.
    converter.repositories().insert(repository.value().codeID, repository.value().nomsIndividus);
    // Type 4 is one of the types that keep their repository; with type 2, 3, 6 or 7 the name would
    // stay empty even with id 71 in the table.
    const KLResult<Source> source = decodeSource(
        blockOf(Writer::source({ .codeID = 80, .type = 4, .repositoryID = 71 })), converter.repositories());
    ASSERT_TRUE(source.ok());
    // The id is kept beside the resolved name, so a later step can still tell which repository was
    // meant.
    EXPECT_EQ(source.value().repositoryID, 71);
    EXPECT_EQ(source.value().repository, QStringLiteral("Mairie de Vernon"));
}

TEST(KLXversKLTesselSources, ReadsSources)
{
    const QHash<qint64, QString> repositories { { 71, QStringLiteral("Mairie") } };
    // Several values change on the way through: type 1 becomes 0, nature 6 becomes 2, and the
    // document is joined with its continuation. The title holds the same word as the document,
    // which shows that only the document takes the continuation.
    const KLResult<Source> read = decodeSource(blockOf(Writer::source({ .codeID = 80,
                                                   .date = Writer::date(3, 5, 1802),
                                                   .type = 1,
                                                   .nature = 6,
                                                   .repositoryID = 71,
                                                   .certitude = 3,
                                                   .prive = true,
                                                   .titre = QStringLiteral("Registre"),
                                                   .document = QStringLiteral("Registre"),
                                                   .auteur = QStringLiteral("Le curé"),
                                                   .cote = QStringLiteral("E 12"),
                                                   .suite = QStringLiteral("Acte"),
                                                   .archivage = QStringLiteral("Boîte 3"),
                                                   .commentaire = QStringLiteral("Voir registre"),
                                                   .email = QStringLiteral("a@b.fr"),
                                                   .url = QStringLiteral("https://b.fr") })),
        repositories);
    ASSERT_TRUE(read.ok());
    const Source &source = read.value();
    EXPECT_EQ(source.codeID, 80);
    // Day, month and year come out as a GEDCOM date, with the English month abbreviation in
    // capitals: 3, 5, 1802 gives 3 MAY 1802.
    EXPECT_EQ(source.dateGED, QStringLiteral("3 MAY 1802"));
    EXPECT_EQ(source.typeSource, 0);
    // The same mapping is checked code by code through natureActeForOlderCode further down, where
    // 6 also gives 2.
    EXPECT_EQ(source.natureActe, 2);
    EXPECT_EQ(source.repository, QStringLiteral("Mairie"));
    EXPECT_EQ(source.certitude, 3);
    EXPECT_TRUE(source.sourcePrivee);
    EXPECT_EQ(source.titre, QStringLiteral("Registre"));
    EXPECT_EQ(source.document, QStringLiteral("Registre - Acte"));
    EXPECT_EQ(source.auteur, QStringLiteral("Le curé"));
    EXPECT_EQ(source.cote, QStringLiteral("E 12"));
    EXPECT_EQ(source.archivage, QStringLiteral("Boîte 3"));
    EXPECT_EQ(source.commentaire, QStringLiteral("Voir registre"));
    EXPECT_EQ(source.email, QStringLiteral("a@b.fr"));
    EXPECT_EQ(source.url, QStringLiteral("https://b.fr"));
}

// The separator is written only between two texts that are both present. A lone document or a lone
// continuation stands by itself, with no dash before or after it, and two empty texts give an
// empty one.
TEST(KLXversKLTesselSources, JoinsTheDocumentAndItsContinuation)
{
    struct Case {
        const char *document;
        const char *suite;
        const char *joined;
    };
    const Case cases[] = {
        { "", "Acte", "Acte" },
        { "Registre", "Acte", "Registre - Acte" },
        { "Registre", "", "Registre" },
        { "", "", "" },
    };
    for (const Case &each : cases) {
        // The e-mail is set while the comment is left out, so a decoder that lost its place at the
        // missing comment would show it by a wrong e-mail. The repository table is empty because
        // these records name no repository.
        const KLResult<Source> read = decodeSource(blockOf(Writer::source({ .codeID = 80,
                                                       .document = QString::fromUtf8(each.document),
                                                       .suite = QString::fromUtf8(each.suite),
                                                       .email = QStringLiteral("e") })),
            {});
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().document, QString::fromUtf8(each.joined))
            << each.document << "|" << each.suite;
        // Without a comment, the texts after it follow the archive.
        EXPECT_EQ(read.value().commentaire, QString());
        EXPECT_EQ(read.value().email, QStringLiteral("e"));
    }
}

TEST(KLXversKLTesselSources, MapsSourceTypesNaturesAndRepositories)
{
    struct Case {
        quint8 type;
        // No value means that the older code has no counterpart: 0, 14 and 255 give none, which is
        // different from type 0, the result for code 1.
        std::optional<int> typeSource;
        // Whether the name must come through. The record carries id 71 and the table knows it in
        // each case, so an empty name is due to the type alone.
        bool hasRepository;
    };
    // The mapping cannot be reduced to a subtraction. Codes 1 to 4, 6 and 7 lose one, but 8 and 9
    // both give 9, 10 stays 10, 11 goes down to 7, and 12 and 13 share 11. Because of those shared
    // results the older code cannot be recovered from typeSource.
    const Case cases[] = {
        { 0, std::nullopt, true },
        { 1, 0, true },
        { 2, 1, false },
        { 3, 2, false },
        { 4, 3, true },
        { 6, 5, false },
        { 7, 6, false },
        { 8, 9, true },
        { 9, 9, true },
        { 10, 10, true },
        { 11, 7, true },
        { 12, 11, true },
        { 13, 11, true },
        { 14, std::nullopt, true },
        { 255, std::nullopt, true },
    };
    const QHash<qint64, QString> repositories { { 71, QStringLiteral("Mairie") } };
    for (const Case &each : cases) {
        const KLResult<Source> read = decodeSource(
            blockOf(Writer::source({ .codeID = 80, .type = each.type, .repositoryID = 71 })), repositories);
        ASSERT_TRUE(read.ok());
        // The type is a quint8, which a stream would print as a character; the cast makes a
        // failure show the number.
        EXPECT_EQ(read.value().typeSource, each.typeSource) << int(each.type);
        EXPECT_EQ(read.value().repository, each.hasRepository ? QStringLiteral("Mairie") : QString())
            << int(each.type);
    }
    // A repository that the first pass did not meet names none.
    const KLResult<Source> unknown = decodeSource(
        blockOf(Writer::source({ .codeID = 80, .type = 1, .repositoryID = 99 })), repositories);
    ASSERT_TRUE(unknown.ok());
    // Qt compares a null and an empty string as equal, so this accepts either of them.
    EXPECT_EQ(unknown.value().repository, QString());

    // Codes 2, 3 and 4 fall together on 4. The out-of-range 200 gives 5, as do 0 and 7, so an
    // unexpected byte still gets a nature instead of failing.
    const std::pair<quint8, int> natures[]
        = { { 0, 5 }, { 1, 3 }, { 2, 4 }, { 3, 4 }, { 4, 4 }, { 5, 0 }, { 6, 2 }, { 7, 5 }, { 200, 5 } };
    for (const auto &[code, nature] : natures)
        EXPECT_EQ(natureActeForOlderCode(code), nature) << int(code);
}

TEST(KLXversKLTesselSources, ReadsCitationsAndNotes)
{
    const KLResult<LienSource> citation = decodeLienSource(blockOf(Writer::lienSource({ .codeID = 90,
        .xrefSource = 80,
        .xrefProprietaire = 50,
        .citation = QStringLiteral("Folio 12 verso") })));
    ASSERT_TRUE(citation.ok());
    EXPECT_EQ(citation.value().codeID, 90);
    EXPECT_EQ(citation.value().xrefSource, 80);
    EXPECT_EQ(citation.value().xrefProprietaire, 50);
    // The 2 is not among the values handed to the writer above.
    EXPECT_EQ(citation.value().typeProprietaire, 2);
    EXPECT_EQ(citation.value().citation, QStringLiteral("Folio 12 verso"));

    // The length is given because the text holds null bytes, at which a plain C string would end:
    // 5 bytes for the first word, 1 null, 4 letters, 2 nulls, 4 letters make 16. Byte 8E reads as
    // é, as in Mac Roman, and each null becomes one space, so the two nulls leave two spaces
    // before Jean.
    const KLResult<Note> note = decodeNote(blockOf(Writer::note({ .codeProprietaire = 30,
        .codeID = 91,
        .prive = true,
        .texte = QByteArray("Mari\x8E\0avec\0\0Jean", 16) })));
    ASSERT_TRUE(note.ok());
    EXPECT_EQ(note.value().codeProprietaire, 30);
    EXPECT_EQ(note.value().codeID, 91);
    EXPECT_TRUE(note.value().notePrivee);
    EXPECT_EQ(note.value().texte, QStringLiteral("Marié avec  Jean"));
    // Text that is RTF comes out with its braces and control words intact, the code page word with
    // its 0 included. Leaving prive out of the record also shows that the note is then not
    // private.
    const KLResult<Note> rtf
        = decodeNote(blockOf(Writer::note({ .codeID = 92, .texte = "{\\rtf1\\ansi\\ansicpg0 x}" })));
    ASSERT_TRUE(rtf.ok());
    EXPECT_EQ(rtf.value().texte, QStringLiteral("{\\rtf1\\ansi\\ansicpg0 x}"));
    EXPECT_FALSE(rtf.value().notePrivee);
}

TEST(KLXversKLTesselSources, ReadsMediaAttachmentsKeysAndBaseNames)
{
    struct Case {
        quint8 attache;
        bool prive;
        bool principal;
    };
    // The values cannot be read as a plain bit mask. 1 is principal, 2 is private and 3 is both,
    // which would fit, but 4 is private as well although it does not contain the bit of 2.
    const Case cases[] = { { 0, false, false }, { 1, false, true }, { 2, true, false }, { 3, true, true },
        { 4, true, false } };
    for (const Case &each : cases) {
        // The two key parts are the largest unsigned 16-bit and 32-bit values. Reading either as
        // signed would put -1 into cleDossier in place of 65535 or 4294967295.
        const KLResult<Media> read = decodeMedia(blockOf(Writer::media({ .codeID = 100,
            .xrefProprietaire = 40,
            .cle1 = 65535,
            .cle2 = 4294967295U,
            .attache = each.attache,
            .date = Writer::date(1, 1, 1900),
            .commentaire = QStringLiteral("Portrait"),
            .fileName = QStringLiteral("jean.jpg") })));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().prive, each.prive) << int(each.attache);
        EXPECT_EQ(read.value().mediaPrincipal, each.principal) << int(each.attache);
        EXPECT_EQ(read.value().codeID, 100);
        EXPECT_EQ(read.value().xrefProprietaire, 40);
        EXPECT_EQ(read.value().cleDossier, QStringLiteral("65535-4294967295"));
        EXPECT_EQ(read.value().dateGed, QStringLiteral("1 JAN 1900"));
        EXPECT_EQ(read.value().commentaire, QStringLiteral("Portrait"));
        EXPECT_EQ(read.value().fileName, QStringLiteral("jean.jpg"));
    }

    // Only what follows the last slash, backslash or colon is kept, so a path in a record cannot
    // steer a file out of its folder: ../../.ssh/id_rsa gives id_rsa. The names . and .. stand for
    // folders, and Photos/ has nothing after its separator, so these become empty.
    const std::pair<const char *, const char *> names[] = {
        { "jean.jpg", "jean.jpg" },
        { "../../.ssh/id_rsa", "id_rsa" },
        { "/etc/passwd", "passwd" },
        { "Disque:Photos:jean.jpg", "jean.jpg" },
        { "C:\\Photos\\jean.jpg", "jean.jpg" },
        { "..", "" },
        { ".", "" },
        { "Photos/", "" },
        { "", "" },
    };
    for (const auto &[name, base] : names) {
        EXPECT_EQ(mediaBaseName(QString::fromUtf8(name)), QString::fromUtf8(base)) << name;
        // The same names go through the decoder too, which shows that decodeMedia applies the
        // reduction itself and that callers receive the base name.
        const KLResult<Media> read
            = decodeMedia(blockOf(Writer::media({ .codeID = 100, .fileName = QString::fromUtf8(name) })));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().fileName, QString::fromUtf8(base)) << name;
        EXPECT_EQ(read.value().commentaire, QString());
    }
}

// folderForKey remembers the keys it has met, so the order of the calls matters. The first key
// gets the base folder itself; a new key after it gets Images and its rank. 1-11 comes second and
// gives Images 2, and 2-10 comes third and gives Images 3.
TEST(KLXversKLTesselSources, GivesEachMediaKeyItsFolder)
{
    KLXversKLTessel converter(
        QStringLiteral("/tmp/Famille"), 1, QStringLiteral("/dest/Famille.kmw/Famille.kinloom"));
    const QString base = QStringLiteral("/dest");
    EXPECT_EQ(converter.folderForKey(QStringLiteral("1-10"), base), QStringLiteral("/dest"));
    EXPECT_EQ(converter.folderForKey(QStringLiteral("1-11"), base), QStringLiteral("/dest/Images 2"));
    EXPECT_EQ(converter.folderForKey(QStringLiteral("1-10"), base), QStringLiteral("/dest"));
    EXPECT_EQ(converter.folderForKey(QStringLiteral("2-10"), base), QStringLiteral("/dest/Images 3"));
    // Asked again after a third key has been added, 1-11 keeps its folder; a rank taken from the
    // current number of keys would have moved it.
    EXPECT_EQ(converter.folderForKey(QStringLiteral("1-11"), base), QStringLiteral("/dest/Images 2"));
    // Six entries would mean that repeated questions were stored too; the repeats of 1-10 and 1-11
    // add nothing.
    EXPECT_EQ(converter.dicoDossiersParentsMedias().size(), 3);
}

} // namespace
