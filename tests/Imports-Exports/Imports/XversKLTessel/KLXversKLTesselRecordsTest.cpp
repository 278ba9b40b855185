// The record decoders of the older format: surnames, places, individuals,
// unions, events and person links read from blocks the fixture writer lays
// out, and the damaged blocks they refuse.

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRecords.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
#include "support/KLXversKLTesselWriter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

using namespace KLXversKLTesselRecords;
using Writer = KLXversKLTesselWriter;

namespace
{

// Wraps bytes as a block without going through a file. The number counts from 0 as in the index,
// while error messages count from 1.
KLXversKLTesselBlock blockOf(const QByteArray &bytes, qsizetype number = 0)
{
    return { number, bytes };
}

// The particle "d'" is joined to the name without a space and "de" with one. An empty particle
// adds nothing, not even a space. The match is exact in case: "D'" is not taken for "d'" and gets
// the space.
TEST(KLXversKLTesselRecords, JoinsSurnameParticles)
{
    struct Case {
        const char *particule;
        const char *nom;
    };
    const Case cases[] = {
        { "d'", "d'Aubry" },
        { "de", "de Aubry" },
        { "", "Aubry" },
        { "D'", "D' Aubry" },
    };
    for (const Case &each : cases) {
        const QByteArray bytes = Writer::nom({ .codeID = 7,
            .nomSeul = QStringLiteral("Aubry"),
            .particule = QString::fromUtf8(each.particule) });
        const KLResult<Nom> nom = decodeNom(blockOf(bytes));
        ASSERT_TRUE(nom.ok()) << each.particule;
        EXPECT_EQ(nom.value().nom, QString::fromUtf8(each.nom));
        EXPECT_EQ(nom.value().codeID, 7);
        // The fixture gives no note, and the decoder answers with an empty string, not an error.
        EXPECT_EQ(nom.value().note, QString());
    }
}

TEST(KLXversKLTesselRecords, ReadsSurnameAndPlacePrincipalsAndNotes)
{
    const KLResult<Nom> variante = decodeNom(blockOf(Writer::nom({ .codeID = 8,
        .principal = 7,
        .uppercaseByUser = true,
        .nomSeul = QStringLiteral("Lefèvre"),
        .note = QStringLiteral("Née à Évreux") })));
    ASSERT_TRUE(variante.ok());
    // The attachment is the identifier of the principal surname. A record that has no principal,
    // like the one below, holds 0.
    EXPECT_EQ(variante.value().rattachement, 7);
    EXPECT_TRUE(variante.value().uppercaseByUser);
    EXPECT_EQ(variante.value().nom, QStringLiteral("Lefèvre"));
    EXPECT_EQ(variante.value().note, QStringLiteral("Née à Évreux"));
    const KLResult<Nom> principal
        = decodeNom(blockOf(Writer::nom({ .codeID = 7, .nomSeul = QStringLiteral("Lefebvre") })));
    ASSERT_TRUE(principal.ok());
    EXPECT_EQ(principal.value().rattachement, 0);
    EXPECT_FALSE(principal.value().uppercaseByUser);

    // Each text has its own value, so two fields read in the wrong order would show. The accented
    // letters also check that the texts pass through the Mac Roman decoding.
    const KLResult<Lieu> lieu = decodeLieu(blockOf(Writer::lieu({ .codeID = 20,
        .principal = 21,
        .ville = QStringLiteral("Évreux"),
        .codeLieu = QStringLiteral("27229"),
        .departement = QStringLiteral("Eure"),
        .region = QStringLiteral("Normandie"),
        .pays = QStringLiteral("France"),
        .note = QStringLiteral("Préfecture") })));
    ASSERT_TRUE(lieu.ok());
    EXPECT_EQ(lieu.value().codeID, 20);
    EXPECT_EQ(lieu.value().rattachement, 21);
    EXPECT_EQ(lieu.value().ville, QStringLiteral("Évreux"));
    EXPECT_EQ(lieu.value().codeLieu, QStringLiteral("27229"));
    EXPECT_EQ(lieu.value().departement, QStringLiteral("Eure"));
    EXPECT_EQ(lieu.value().region, QStringLiteral("Normandie"));
    EXPECT_EQ(lieu.value().pays, QStringLiteral("France"));
    EXPECT_EQ(lieu.value().note, QStringLiteral("Préfecture"));
    // Only the country is given. The empty texts laid out before it must still be stepped over, or
    // "France" would turn up in another field.
    const KLResult<Lieu> seul
        = decodeLieu(blockOf(Writer::lieu({ .codeID = 21, .pays = QStringLiteral("France") })));
    ASSERT_TRUE(seul.ok());
    EXPECT_EQ(seul.value().rattachement, 0);
    EXPECT_EQ(seul.value().ville, QString());
    EXPECT_EQ(seul.value().pays, QStringLiteral("France"));
    EXPECT_EQ(seul.value().note, QString());
}

TEST(KLXversKLTesselRecords, ListsEachPrincipalOnce)
{
    KLXversKLTessel converter(
        QStringLiteral("/tmp/Famille"), 1, QStringLiteral("/tmp/Famille.kmw/Famille.kinloom"));
    EXPECT_EQ(converter.fileName(), QStringLiteral("Famille"));
    // The second 7 is dropped as already listed and the 0 is dropped because it means "no
    // principal". What remains keeps the order of first arrival: 7, then 9.
    for (const qint64 principal : { 7, 7, 0, 9 })
        converter.addMasterNom(principal);
    // Places have a list of their own, so 21 does not appear among the surnames.
    converter.addMasterLieu(21);
    converter.addMasterLieu(21);
    EXPECT_EQ(converter.masterNoms(), (QList<qint64> { 7, 9 }));
    EXPECT_EQ(converter.masterLieux(), QList<qint64> { 21 });
}

TEST(KLXversKLTesselRecords, ReadsIndividuals)
{
    // The flags are set in turn, with marque and ficheComplete left false between the three that
    // are true, so a flag read from its neighbour's byte is caught. The two stamps also differ,
    // which would show creation and modification being swapped.
    Writer::Individu written { .codeID = 40,
        .codeUnionParents = 30,
        .sexe = 'F',
        .codeNom = 7,
        .creation = 86400,
        .modification = 3661,
        .signaturePlusUn = 3,
        .sansPosterite = true,
        .confidentiel = true,
        .ficheCoherente = true,
        .prenoms = QStringLiteral("Marie Thérèse"),
        .suffixe = QStringLiteral("Jr"),
        .surnom = QStringLiteral("Mimi"),
        .profession = QStringLiteral("Lingère"),
        .titre = QStringLiteral("Dame"),
        .numero = QStringLiteral("12") };
    // Two of the ten free fields are filled, with a gap between them and empty ones after. If the
    // decoder skipped an empty text instead of keeping its place, "Trois" would land in the second
    // field and not the fourth.
    written.champs.at(0) = QStringLiteral("Champ zéro");
    written.champs.at(3) = QStringLiteral("Trois");
    const KLResult<Individu> read = decodeIndividu(blockOf(Writer::individu(written)));
    ASSERT_TRUE(read.ok());
    const Individu &individu = read.value();
    EXPECT_EQ(individu.codeID, 40);
    EXPECT_EQ(individu.codeUnionParents, 30);
    // The stored code is a capital letter and the decoded one is in lower case.
    EXPECT_EQ(individu.sexe, 'f');
    EXPECT_EQ(individu.codeNom, 7);
    EXPECT_EQ(individu.dateCreation, QStringLiteral("1904-01-02 00:00:00 +0000"));
    EXPECT_EQ(individu.dateModification, QStringLiteral("1904-01-01 01:01:01 +0000"));
    // The file stores the signature plus one, so 3 is read as 2. A stored 0 becomes -1, which
    // leaves 0 free as a real value.
    EXPECT_EQ(individu.signature, 2);
    EXPECT_TRUE(individu.sansPosterite);
    EXPECT_FALSE(individu.marque);
    EXPECT_TRUE(individu.confidentiel);
    EXPECT_FALSE(individu.ficheComplete);
    EXPECT_TRUE(individu.ficheCoherente);
    EXPECT_EQ(individu.prenoms, QStringLiteral("Marie Thérèse"));
    EXPECT_EQ(individu.suffixe, QStringLiteral("Jr"));
    EXPECT_EQ(individu.surnom, QStringLiteral("Mimi"));
    EXPECT_EQ(individu.profession, QStringLiteral("Lingère"));
    EXPECT_EQ(individu.titre, QStringLiteral("Dame"));
    EXPECT_EQ(individu.numero, QStringLiteral("12"));
    std::array<QString, 10> champs;
    champs.at(0) = QStringLiteral("Champ zéro");
    champs.at(3) = QStringLiteral("Trois");
    EXPECT_EQ(individu.champs, champs);
}

TEST(KLXversKLTesselRecords, MapsIndividualCodes)
{
    struct Case {
        char sexe;
        quint8 signaturePlusUn;
        qint64 expectedSexe;
        int expectedSignature;
    };
    // Only the capitals M and F are shown to be recognised. A small 'm', a '?' and a zero byte all
    // become '?'. The signature byte is unsigned before one is taken off: 255 gives 254 and not
    // -2.
    const Case cases[] = {
        { 'M', 0, 'm', -1 },
        { 'F', 1, 'f', 0 },
        { 'm', 255, '?', 254 },
        { '?', 2, '?', 1 },
        { '\0', 0, '?', -1 },
    };
    for (const Case &each : cases) {
        const KLResult<Individu> read = decodeIndividu(blockOf(
            Writer::individu({ .codeID = 1, .sexe = each.sexe, .signaturePlusUn = each.signaturePlusUn })));
        ASSERT_TRUE(read.ok());
        // The character is printed as a number because the zero byte would not be readable in a
        // failure message.
        EXPECT_EQ(read.value().sexe, each.expectedSexe) << int(each.sexe);
        EXPECT_EQ(read.value().signature, each.expectedSignature) << int(each.signaturePlusUn);
        EXPECT_EQ(read.value().codeUnionParents, 0);
        // A stamp of 0 is not treated as a missing date. It is written out as the first second of
        // 1904.
        EXPECT_EQ(read.value().dateCreation, QStringLiteral("1904-01-01 00:00:00 +0000"));
        EXPECT_EQ(read.value().dateModification, QStringLiteral("1904-01-01 00:00:00 +0000"));
    }
}

TEST(KLXversKLTesselRecords, MapsUnionKinds)
{
    struct Case {
        quint32 kind;
        std::optional<int> typeUnion;
    };
    // The stored kinds are mapped through a table, not copied: 0 and 1 both give 0, 2 and 5 both
    // give 5, and 4 gives 2. A kind outside the table gives no value, which stays distinct from
    // type 0.
    const Case cases[] = {
        { 0, 0 },
        { 1, 0 },
        { 2, 5 },
        { 3, 3 },
        { 4, 2 },
        { 5, 5 },
        { 6, 6 },
        { 7, std::nullopt },
        { 9, std::nullopt },
        { 0xFFFFFFFF, std::nullopt },
    };
    for (const Case &each : cases) {
        const KLResult<Union> read = decodeUnion(
            blockOf(Writer::union_({ .codeID = 30, .epouxID = 1, .epouseID = 2, .kind = each.kind })));
        // An unknown kind does not make the block damaged: the decoding succeeds and the
        // identifiers below are still read.
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().codeID, 30);
        EXPECT_EQ(read.value().epouxID, 1);
        EXPECT_EQ(read.value().epouseID, 2);
        EXPECT_EQ(read.value().typeUnion, each.typeUnion) << each.kind;
    }
}

TEST(KLXversKLTesselRecords, ReadsEvents)
{
    // Each text differs from the others, so two of them read in the wrong order would fail. The
    // date field supplies two results, the date text and the time text.
    const KLResult<Evenement> read = decodeEvenement(blockOf(Writer::evenement({ .typePlusUn = 5,
        .codeProprietaire = 40,
        .codeID = 50,
        .codeLieu = 20,
        .date = Writer::date(14, 7, 1789, 'G', 0, 10, 30),
        .acte = 2,
        .prive = true,
        .titre = QStringLiteral("Décès"),
        .note = QStringLiteral("Acte 12"),
        .ageLui = QStringLiteral("45"),
        .ageElle = QStringLiteral("40"),
        .cause = QStringLiteral("Fièvre"),
        .subdivision = QStringLiteral("Rue Haute") })));
    ASSERT_TRUE(read.ok());
    const Evenement &evenement = read.value();
    // Like the signature of an individual, the event type is stored plus one: 5 is read as 4.
    EXPECT_EQ(evenement.eventType, 4);
    EXPECT_EQ(evenement.codeProprietaire, 40);
    EXPECT_EQ(evenement.codeID, 50);
    EXPECT_EQ(evenement.codeLieu, 20);
    EXPECT_EQ(evenement.dateGed, QStringLiteral("14 JUL 1789"));
    EXPECT_EQ(evenement.timeGed, QStringLiteral("10:30"));
    EXPECT_EQ(evenement.rechercheActe, 2);
    EXPECT_TRUE(evenement.prive);
    EXPECT_EQ(evenement.titre, QStringLiteral("Décès"));
    EXPECT_EQ(evenement.note, QStringLiteral("Acte 12"));
    EXPECT_EQ(evenement.ageLui, QStringLiteral("45"));
    EXPECT_EQ(evenement.ageElle, QStringLiteral("40"));
    EXPECT_EQ(evenement.cause, QStringLiteral("Fièvre"));
    EXPECT_EQ(evenement.subdivision, QStringLiteral("Rue Haute"));
}

TEST(KLXversKLTesselRecords, MapsEventCodesAndCutsTextsWithoutANote)
{
    struct Case {
        quint8 typePlusUn;
        quint8 acte;
        int eventType;
        int rechercheActe;
    };
    // Type bytes run from 0, read as -1, up to 255, read as 254. For the act search 0 and 1 are
    // kept, as is the 2 of the test above, while 3 and 255 fall back to 0 without an error.
    const Case cases[] = {
        { 0, 0, -1, 0 },
        { 1, 1, 0, 1 },
        { 5, 3, 4, 0 },
        { 255, 255, 254, 0 },
    };
    for (const Case &each : cases) {
        const KLResult<Evenement> read
            = decodeEvenement(blockOf(Writer::evenement({ .typePlusUn = each.typePlusUn,
                .codeID = 50,
                .acte = each.acte,
                .titre = QStringLiteral("T"),
                .ageLui = QStringLiteral("30"),
                .ageElle = QStringLiteral("28"),
                .cause = QStringLiteral("C"),
                .subdivision = QStringLiteral("S") })));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().eventType, each.eventType);
        EXPECT_EQ(read.value().rechercheActe, each.rechercheActe);
        // No note: the four texts after it follow the title.
        EXPECT_EQ(read.value().note, QString());
        EXPECT_EQ(read.value().titre, QStringLiteral("T"));
        EXPECT_EQ(read.value().ageLui, QStringLiteral("30"));
        EXPECT_EQ(read.value().ageElle, QStringLiteral("28"));
        EXPECT_EQ(read.value().cause, QStringLiteral("C"));
        EXPECT_EQ(read.value().subdivision, QStringLiteral("S"));
        // The fixture leaves its date unset, and the decoder answers with an empty date text.
        EXPECT_EQ(read.value().dateGed, QString());
    }
}

// A title equal to the name of its type adds nothing and is dropped. "Naissance à domicile" says
// more than "Naissance", so it is kept whole, with the type's name still in it. When the type has
// no name, nothing is kept, even if the title has text.
TEST(KLXversKLTesselRecords, KeepsATitleThatSaysMoreThanItsType)
{
    struct Case {
        const char *titre;
        const char *strType;
        const char *kept;
    };
    const Case cases[] = {
        { "Naissance", "Naissance", "" },
        { "Naissance à domicile", "Naissance", "Naissance à domicile" },
        { "Un titre", "", "" },
        { "", "Naissance", "" },
    };
    for (const Case &each : cases)
        EXPECT_EQ(titreConserve(QString::fromUtf8(each.titre), QString::fromUtf8(each.strType)),
            QString::fromUtf8(each.kept))
            << each.titre;
}

TEST(KLXversKLTesselRecords, ReadsPersonLinksCommentFirst)
{
    const KLResult<LienIndividu> role = decodeLienEvt(blockOf(Writer::lienEvt({ .code = 4,
        .codeID = 60,
        .xrefOrigine = 50,
        .xrefDestination = 40,
        .commentaire = QStringLiteral("Présent"),
        .titre = QStringLiteral("Témoin") })));
    ASSERT_TRUE(role.ok());
    // A role at an event is moved into a range of its own: code 4 becomes 104. That keeps it apart
    // from a link between two persons, where code 4 stays 4, though both decoders fill the same
    // result type.
    EXPECT_EQ(role.value().typeLienIndividu, 104);
    EXPECT_EQ(role.value().codeID, 60);
    EXPECT_EQ(role.value().xrefOrigine, 50);
    EXPECT_EQ(role.value().xrefDestination, 40);
    EXPECT_EQ(role.value().commentaire, QStringLiteral("Présent"));
    EXPECT_EQ(role.value().titre, QStringLiteral("Témoin"));

    // The comment is 300 bytes long, more than a one-byte length can express. Cut to one byte,
    // that length would be 300 - 256 = 44.
    const KLResult<LienIndividu> lien = decodeLienIndi(blockOf(Writer::lienIndi({ .code = 3,
        .codeID = 61,
        .xrefOrigine = 40,
        .xrefDestination = 41,
        .commentaire = QString(300, QLatin1Char('c')),
        .titre = QStringLiteral("Parrain") })));
    ASSERT_TRUE(lien.ok());
    EXPECT_EQ(lien.value().typeLienIndividu, 3);
    EXPECT_EQ(lien.value().xrefOrigine, 40);
    EXPECT_EQ(lien.value().xrefDestination, 41);
    // A comment of a person link may pass 255 bytes: its length has four.
    EXPECT_EQ(lien.value().commentaire, QString(300, QLatin1Char('c')));
    // The title is still found after the long comment, which shows that the reader moved on by the
    // full 300 bytes.
    EXPECT_EQ(lien.value().titre, QStringLiteral("Parrain"));
}

TEST(KLXversKLTesselRecords, MapsRoleAndLinkCodes)
{
    struct Case {
        quint8 code;
        std::optional<int> role;
        std::optional<int> link;
    };
    // As a role, a code from this table becomes 100 plus itself, except 0 and 7, which both become
    // 110, and codes from 10 up, which have no role. As a link, a code up to 15 stands for itself,
    // except 1, which becomes 12. The two mappings must therefore not be swapped.
    const Case cases[] = {
        { 0, 110, 0 },
        { 1, 101, 12 },
        { 2, 102, 2 },
        { 4, 104, 4 },
        { 6, 106, 6 },
        { 7, 110, 7 },
        { 8, 108, 8 },
        { 9, 109, 9 },
        { 10, std::nullopt, 10 },
        { 11, std::nullopt, 11 },
        { 12, std::nullopt, 12 },
        { 15, std::nullopt, 15 },
        { 16, std::nullopt, std::nullopt },
        { 255, std::nullopt, std::nullopt },
    };
    // The mapping functions are checked alone and again through the decoders, so a decoder that
    // used the wrong one of the two would fail. A code without a meaning leaves the type unset,
    // and the block still decodes.
    for (const Case &each : cases) {
        EXPECT_EQ(typeLienForRole(each.code), each.role) << int(each.code);
        EXPECT_EQ(typeLienForLink(each.code), each.link) << int(each.code);
        const KLResult<LienIndividu> role
            = decodeLienEvt(blockOf(Writer::lienEvt({ .code = each.code, .codeID = 1 })));
        ASSERT_TRUE(role.ok());
        EXPECT_EQ(role.value().typeLienIndividu, each.role);
        const KLResult<LienIndividu> lien
            = decodeLienIndi(blockOf(Writer::lienIndi({ .code = each.code, .codeID = 1 })));
        ASSERT_TRUE(lien.ok());
        EXPECT_EQ(lien.value().typeLienIndividu, each.link);
    }
}

// A decoder's answer reduced to its error, for the table of damaged blocks.
using Decoder = std::function<KLError(const KLXversKLTesselBlock &)>;
// The decoders return different result types, so they can't share a table column as they are. This
// wraps one in a function that keeps its error alone, with T deduced from the pointer passed in.
// It also asks a successful result for its error, and the test relies on isError() being false
// then. A decoder that takes a second argument does not fit this pointer type and needs its own
// lambda.
template <typename T> Decoder errorOf(KLResult<T> (*decode)(const KLXversKLTesselBlock &))
{
    return [decode](const KLXversKLTesselBlock &block) { return decode(block).error(); };
}

// Patches a length field in place, high byte first. The four bytes must already exist in the
// array.
void put32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
}

TEST(KLXversKLTesselRecords, RefusesDamagedBlocks)
{
    // The offsets tell the loop below where to do damage in each kind of block. -1 means that the
    // kind has no such field to damage here, and the loop then skips that case. In this table a
    // union has neither of the two lengths.
    struct Kind {
        const char *name;
        QByteArray good;
        Decoder decode;
        // The number of bytes before the texts begin. It can't be derived from the offset of the
        // area length: that field ends the fixed part in most kinds, but in a note it stands at 82
        // of 94.
        qsizetype fixedSize;
        qsizetype areaLengthOffset;
        qsizetype firstLengthOffset; // a one-byte length of a text
    };
    const QString text = QStringLiteral("Texte");
    const Kind kinds[] = {
        { "surname", Writer::nom({ .codeID = 1, .nomSeul = text }), errorOf(decodeNom), 24, 20, 13 },
        { "place", Writer::lieu({ .codeID = 1, .ville = text }), errorOf(decodeLieu), 28, 24, 13 },
        { "individual", Writer::individu({ .codeID = 1, .prenoms = text }), errorOf(decodeIndividu), 70, 66,
            50 },
        { "union", Writer::union_({ .codeID = 1 }), errorOf(decodeUnion), 46, -1, -1 },
        { "event", Writer::evenement({ .codeID = 1, .titre = text }), errorOf(decodeEvenement), 58, 54, 42 },
        { "role", Writer::lienEvt({ .codeID = 1, .titre = text }), errorOf(decodeLienEvt), 24, 20, 18 },
        { "person link", Writer::lienIndi({ .codeID = 1, .titre = text }), errorOf(decodeLienIndi), 28, 24,
            18 },
        { "repository", Writer::repository({ .codeID = 1, .nom = text }), errorOf(decodeRepository), 24, 20,
            8 },
        { "source", Writer::source({ .codeID = 1, .titre = text }),
            [](const KLXversKLTesselBlock &block) { return decodeSource(block, {}).error(); }, 66, 62, 46 },
        { "citation", Writer::lienSource({ .codeID = 1, .citation = text }), errorOf(decodeLienSource), 24,
            20, -1 },
        { "note", Writer::note({ .codeID = 1, .texte = "Texte" }), errorOf(decodeNote), 94, 82, -1 },
        { "media", Writer::media({ .codeID = 1, .fileName = text }), errorOf(decodeMedia), 50, 46, 45 },
    };
    for (const Kind &kind : kinds) {
        // The sound block must decode first, so that an error below comes from the damage and not
        // from the fixture.
        ASSERT_FALSE(kind.decode(blockOf(kind.good)).isError()) << kind.name;
        struct Damage {
            const char *name;
            QByteArray bytes;
            const char *key;
        };
        // One byte less than the fixed part is the largest block that is still too short, such as
        // 45 bytes for a union. It gives the block error, while damage to the lengths or texts
        // gives the text error.
        QList<Damage> damages { { "cut in its fields", kind.good.first(kind.fixedSize - 1),
            "KLLOC_XVERS_ERR_BLOCK" } };
        if (kind.areaLengthOffset >= 0) {
            QByteArray areaPast = kind.good;
            // The true area is what remains after the fixed part, so this declares one byte more
            // than the block holds. It is the smallest overrun, which a bound off by one would let
            // through.
            put32(areaPast, kind.areaLengthOffset, quint32(kind.good.size() - kind.fixedSize + 1));
            QByteArray hugeArea = kind.good;
            // This length catches a sum done in 32 bits. For a surname, 24 + 4294967295 would wrap
            // round to 23, which is less than the size of the block, and the check would pass.
            put32(hugeArea, kind.areaLengthOffset, 0xFFFFFFFF);
            // Here the lengths stay as they were and the bytes are missing: the last one is cut,
            // so the declared area ends one byte past the block.
            damages.append(
                { "cut in its texts", kind.good.first(kind.good.size() - 1), "KLLOC_XVERS_ERR_TEXT" });
            damages.append({ "text area past the block", areaPast, "KLLOC_XVERS_ERR_TEXT" });
            damages.append({ "text area of 4294967295 bytes", hugeArea, "KLLOC_XVERS_ERR_TEXT" });
        }
        if (kind.firstLengthOffset >= 0) {
            QByteArray piecePast = kind.good;
            // The length says 6 for the five bytes of "Texte". The block and its area keep their
            // true sizes, so a check of the area against the block passes and the text has to be
            // measured against the area.
            piecePast[kind.firstLengthOffset] = char(text.size() + 1);
            damages.append({ "a text past its area", piecePast, "KLLOC_XVERS_ERR_TEXT" });
        }
        for (const Damage &damage : damages) {
            // Block number 4 is reported as "5" below, because messages count blocks from 1.
            const KLError error = kind.decode(blockOf(damage.bytes, 4));
            EXPECT_EQ(error.code, KLErrorCode::OlderFormatDamaged) << kind.name << ", " << damage.name;
            EXPECT_EQ(error.messageKey, QString::fromLatin1(damage.key)) << kind.name << ", " << damage.name;
            // The block by its number from 1 and its code.
            EXPECT_EQ(error.arguments.value(0), QStringLiteral("5")) << kind.name << ", " << damage.name;
            // The code is taken from the sound block, which is the same one: the shortest cut
            // leaves 23 bytes and the lowest patched offset is 8, so the first four bytes are
            // untouched.
            EXPECT_EQ(error.arguments.value(1), blockOf(kind.good).code())
                << kind.name << ", " << damage.name;
        }
    }
}

TEST(KLXversKLTesselRecords, RefusesAnIdentifierMetTwiceOrNone)
{
    // Keeps the identifiers met so far across blocks, so one object must serve a whole file. A
    // claim succeeds the first time an identifier is seen.
    KLXversKLTesselIdentifiers identifiers;
    const QByteArray nom = Writer::nom({ .codeID = 7 });
    EXPECT_TRUE(identifiers.claim(7, blockOf(nom, 0)).ok());
    EXPECT_TRUE(identifiers.claim(4294967295LL, blockOf(nom, 1)).ok());
    EXPECT_TRUE(identifiers.claim(3, blockOf(nom, 2)).ok());
    // The highest is the largest identifier claimed and not the latest: 3 was claimed after
    // 4294967295.
    EXPECT_EQ(identifiers.highest(), 4294967295LL);

    // The 7 was claimed by a surname and is now claimed by a union. It is refused all the same,
    // since the kinds of record share one set of identifiers. The error names the second block,
    // counted from 1, then its code and the identifier.
    const KLResult<void> twice = identifiers.claim(7, blockOf(Writer::union_({ .codeID = 7 }), 3));
    EXPECT_EQ(twice.code(), KLErrorCode::OlderFormatDamaged);
    EXPECT_EQ(twice.error().messageKey, QStringLiteral("KLLOC_XVERS_ERR_DUPLICATE"));
    EXPECT_EQ(twice.error().arguments,
        (QStringList { QStringLiteral("4"), QStringLiteral("Ωfam"), QStringLiteral("7") }));

    // Large identifiers and those just below them are told apart all the same.
    for (const qint64 large : { 4294967295LL, (qint64(1) << 26) - 1, qint64(1) << 26 }) {
        // 4294967295 was already claimed at the start of the test, so a first claim here would
        // fail. The other two are new and must be accepted once before being refused.
        if (large != 4294967295LL) {
            EXPECT_TRUE(identifiers.claim(large, blockOf(nom, 4)).ok()) << large;
        }
        EXPECT_EQ(identifiers.claim(large, blockOf(nom, 4)).error().messageKey,
            QStringLiteral("KLLOC_XVERS_ERR_DUPLICATE"))
            << large;
    }

    // An identifier of 0 means that the record has none, and it is refused on its first claim. The
    // message then gives just the block's number and code, as there is no identifier to show.
    const KLResult<void> none = identifiers.claim(0, blockOf(nom, 5));
    EXPECT_EQ(none.error().messageKey, QStringLiteral("KLLOC_XVERS_ERR_NO_ID"));
    EXPECT_EQ(none.error().arguments, (QStringList { QStringLiteral("6"), QStringLiteral("Ωnom") }));
    EXPECT_EQ(identifiers.highest(), 4294967295LL);
}

} // namespace

namespace
{

// A small family written to a file, read back block by block through the
// file's index, each block by the decoder of its kind.
TEST(KLXversKLTesselRecords, DecodesTheBlocksOfAWrittenFile)
{
    // The records refer to each other by identifier: the individual 40 bears surname 7 and comes
    // from union 30, and the event 50 belongs to 40 and takes place at 20. The decoders return
    // these numbers as they stand, so persons 41 and 42 can be named without having a block.
    KLXversKLTesselWriter writer;
    writer.highestID = 61;
    writer.sosaRoot = 40;
    writer.add(
        Writer::nom({ .codeID = 7, .nomSeul = QStringLiteral("Aubry"), .particule = QStringLiteral("d'") }));
    writer.add(Writer::individu({ .codeID = 40, .codeUnionParents = 30, .sexe = 'F', .codeNom = 7 }));
    writer.add(Writer::union_({ .codeID = 30, .epouxID = 41, .epouseID = 42, .kind = 4 }));
    writer.add(Writer::lieu({ .codeID = 20, .ville = QStringLiteral("Évreux") }));
    writer.add(Writer::evenement({ .typePlusUn = 1, .codeProprietaire = 40, .codeID = 50, .codeLieu = 20 }));
    writer.add(Writer::lienEvt({ .code = 1, .codeID = 60, .xrefOrigine = 50, .xrefDestination = 41 }));
    writer.add(Writer::lienIndi({ .code = 1, .codeID = 61, .xrefOrigine = 41, .xrefDestination = 40 }));
    // This kind has no case in the switch below, so it tests the path of a block that is delimited
    // and recognised but not decoded.
    writer.add(Writer::Block("ltac", 8).bytes());
    // Declared before the converter, so the folder and the file in it are removed after the
    // converter is gone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Famille"));
    ASSERT_TRUE(writer.write(path));

    KLXversKLTessel converter(path, 1, dir.filePath(QStringLiteral("Famille.kmw/Famille.kinloom")));
    // The file has to be open before its header values and blocks are read. A failure stops the
    // test here.
    ASSERT_TRUE(converter.open().ok());
    // A reference into the converter, valid as long as the converter lives.
    const KLXversKLTesselFile &file = converter.file();
    EXPECT_EQ(file.highestID(), 61);
    EXPECT_EQ(file.sosaRoot(), 40);
    ASSERT_EQ(file.blockCount(), 8);
    // Collects one line of text for each block in file order, so a single comparison at the end
    // checks the order, the kinds and the values.
    QStringList read;
    for (qsizetype k = 0; k < file.blockCount(); ++k) {
        const KLXversKLTesselBlock block = file.block(k);
        // Filled by each case that decodes a record and used after the switch. It starts at 0,
        // which the claim would refuse, so a case that forgot to set it would fail.
        qint64 codeID = 0;
        switch (block.kind()) {
        case KLXversKLTesselKind::Nom: {
            const KLResult<Nom> nom = decodeNom(block);
            ASSERT_TRUE(nom.ok());
            codeID = nom.value().codeID;
            read << nom.value().nom;
            break;
        }
        case KLXversKLTesselKind::Individu: {
            const KLResult<Individu> individu = decodeIndividu(block);
            ASSERT_TRUE(individu.ok());
            codeID = individu.value().codeID;
            read << QStringLiteral("individual of union %1").arg(individu.value().codeUnionParents);
            break;
        }
        case KLXversKLTesselKind::Union: {
            const KLResult<Union> union_ = decodeUnion(block);
            ASSERT_TRUE(union_.ok());
            codeID = union_.value().codeID;
            // An unknown kind would show as -1, which is not one of the mapped union types and
            // could not pass for one.
            read << QStringLiteral("union of %1 and %2, kind %3")
                        .arg(union_.value().epouxID)
                        .arg(union_.value().epouseID)
                        .arg(union_.value().typeUnion.value_or(-1));
            break;
        }
        case KLXversKLTesselKind::Lieu: {
            const KLResult<Lieu> lieu = decodeLieu(block);
            ASSERT_TRUE(lieu.ok());
            codeID = lieu.value().codeID;
            read << lieu.value().ville;
            break;
        }
        case KLXversKLTesselKind::Evenement: {
            const KLResult<Evenement> evenement = decodeEvenement(block);
            ASSERT_TRUE(evenement.ok());
            codeID = evenement.value().codeID;
            read << QStringLiteral("event %1 of %2")
                        .arg(evenement.value().eventType)
                        .arg(evenement.value().codeProprietaire);
            break;
        }
        // Both kinds decode into the same type, so they share a branch, but each needs its own
        // decoder. With code 1, the role gives 101 and the link gives 12.
        case KLXversKLTesselKind::LienEvt:
        case KLXversKLTesselKind::LienIndi: {
            const KLResult<LienIndividu> lien
                = block.kind() == KLXversKLTesselKind::LienEvt ? decodeLienEvt(block) : decodeLienIndi(block);
            ASSERT_TRUE(lien.ok());
            codeID = lien.value().codeID;
            read << QStringLiteral("link %1").arg(lien.value().typeLienIndividu.value_or(-1));
            break;
        }
        default:
            read << block.code();
            // The continue goes on to the next block and skips the claim after the switch. No
            // identifier was read here, and claiming the 0 would be an error.
            continue;
        }
        // Seven blocks reach this line, and the claims also check that their identifiers differ
        // from one another, whatever the kinds.
        EXPECT_TRUE(converter.identifiers().claim(codeID, block).ok());
    }
    // The values have passed through the decoders' mappings: union kind 4 gives 2, the event type
    // byte 1 gives 0, and the particle is joined to its name. The last line is the bare code of
    // the block that was not decoded.
    EXPECT_EQ(read,
        (QStringList { QStringLiteral("d'Aubry"), QStringLiteral("individual of union 30"),
            QStringLiteral("union of 41 and 42, kind 2"), QStringLiteral("Évreux"),
            QStringLiteral("event 0 of 40"), QStringLiteral("link 101"), QStringLiteral("link 12"),
            QStringLiteral("ltac") }));
    // The highest identifier met in the blocks agrees with the 61 that the header declares.
    EXPECT_EQ(converter.identifiers().highest(), 61);
}

} // namespace
