// The command messages: each command's exact text, well-formed for an
// outside XML reader, read back by the service's parser; escaping, names
// reduced to the 8-bit set, the payload kinds and the version check.
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

using namespace KLSynchroMessages;

// Taken from the service's constant, so the rows pin what follows the header, not its wording.
const QString H = QLatin1String(kHeader);

// One row serves two tests: built is compared with expected, then read by two XML readers. The
// label tells rows of the same command apart.
struct Golden {
    const char *what;
    QString built;
    QString expected;
    int commande;
};

std::vector<Golden> goldens()
{
    // Already markup, so the builders must insert it as it stands: rows 2, 3 and 5 expect its
    // quotes and brackets unescaped just before the closing params tag. The empty block of row 4
    // adds nothing.
    const QString block
        = QStringLiteral("<dicoDataFile value='Famille.kinloom' timeIntervalModif='1700000000.000000' "
                         "size='4096'/><sizeFileTotale value='4096'/>");
    Avancement avancement;
    avancement.nombreFichierEnCours = 2;
    avancement.nombreFichierTotal = 5;
    // Above 4,294,967,295 on purpose: cut to 32 bits it would come out as 705032704 in rows 6 and
    // 7. The total of 6,000,000,000 guards its own field the same way.
    avancement.tailleFichierEnCours = 5'000'000'000ULL;
    avancement.tailleDone = 1024;
    avancement.tailleTotaleFichierSynchro = 6'000'000'000ULL;
    // A QVariantMap iterates by key, which would put lstIndividus before nombreIndividus. Row 10
    // expects the opposite, so the builder has to fix the order itself. The count goes out as a
    // plain 3, the interval with six decimals.
    QVariantMap summary { { QStringLiteral("dateModif"),
                              QStringLiteral("5|VTL_SEP|3|VTL_SEP|2024|VTL_SEP|14|VTL_SEP|7") },
        { QStringLiteral("nombreIndividus"), 3 },
        { QStringLiteral("lstIndividus"), QStringLiteral("DUPONT <Jean>") },
        { QStringLiteral("timeIntervalModif"), 1709647620.5 } };
    // Rows 2 and 4 come from one builder, whose boolean picks the command: true gives 2, false
    // gives 4. A null GUID still yields a guid element, with an empty value. An empty summary map
    // is how a file is reported as not found. In row 11 the version received, 1.1, goes into
    // version, and the accepted one into versionDistante.
    return {
        { "1",
            xmlForDemandeEnvoieSynchroForFichier(
                QStringLiteral("/home/u/Famille.kmw"), QStringLiteral("G-1")),
            H
                + "<params><version value='1.000000'/><commande value='1'/><nomFichier "
                  "value='/home/u/Famille.kmw'/>"
                  "<guid value='G-1'/></params>",
            1 },
        { "2",
            xmlForReponseDemandeSynchro(QStringLiteral("/var/mobile/Famille.kmw"), 3, true, QString(), block),
            H
                + "<params><version value='1.000000'/><commande value='2'/><nomFichier "
                  "value='/var/mobile/Famille.kmw'/>"
                  "<reponse value='3'/><guid value=''/>"
                + block + "</params>",
            2 },
        { "3",
            xmlForDemandeReceptionSynchroForFichier(
                QStringLiteral("/home/u/Famille.kmw"), QStringLiteral("G-1"), block),
            H
                + "<params><version value='1.000000'/><commande value='3'/><nomFichier "
                  "value='/home/u/Famille.kmw'/>"
                  "<guid value='G-1'/>"
                + block + "</params>",
            3 },
        { "4 without a block",
            xmlForReponseDemandeSynchro(
                QStringLiteral("/home/u/Famille.kmw"), 3, false, QStringLiteral("G-1"), QString()),
            H
                + "<params><version value='1.000000'/><commande value='4'/><nomFichier "
                  "value='/home/u/Famille.kmw'/>"
                  "<reponse value='3'/><guid value='G-1'/></params>",
            4 },
        { "5", xmlForInformationSynchro(QStringLiteral("/home/u/Famille.kmw"), QStringLiteral("G-1"), block),
            H
                + "<params><version value='1.000000'/><commande value='5'/><nomFichier "
                  "value='/home/u/Famille.kmw'/>"
                  "<guid value='G-1'/>"
                + block + "</params>",
            5 },
        { "6", xmlForDemandeEnvoieFichier(6, QStringLiteral("/var/mobile/A&B.kmw"), avancement, QString()),
            H
                + "<params><version value='1.000000'/><commande value='6'/><nomFichier "
                  "value='/var/mobile/A&#38;B.kmw'/>"
                  "<nombreFichierEnCours value='2'/><nombreFichierTotal value='5'/><tailleFichierEnCours "
                  "value='5000000000'/>"
                  "<tailleDone value='1024'/><tailleTotaleFichierSynchro value='6000000000'/><folderMedia "
                  "value=''/></params>",
            6 },
        { "7",
            xmlForDemandeEnvoieFichier(
                7, QStringLiteral("/var/mobile/Famille.kmw"), avancement, QStringLiteral("#12/Jean’s.jpg")),
            H
                + "<params><version value='1.000000'/><commande value='7'/><nomFichier "
                  "value='/var/mobile/Famille.kmw'/>"
                  "<nombreFichierEnCours value='2'/><nombreFichierTotal value='5'/><tailleFichierEnCours "
                  "value='5000000000'/>"
                  "<tailleDone value='1024'/><tailleTotaleFichierSynchro value='6000000000'/>"
                  "<folderMedia value='#12/Jean&#130;s.jpg'/></params>",
            7 },
        { "8",
            xmlForFinSynchro(3, QStringLiteral("2024-03-05 14:07:00 +0100"),
                QStringLiteral("/home/u/L'arbre.kmw"), QStringLiteral("/var/mobile/L'arbre.kmw"),
                1709647620.25),
            H
                + "<params><version value='1.000000'/><commande value='8'/><causeFin value='3'/>"
                  "<dateSynchro value='2024-03-05 14:07:00 +0100'/><localPath "
                  "value='/home/u/L&#39;arbre.kmw'/>"
                  "<distantPath value='/var/mobile/L&#39;arbre.kmw'/><timeIntervalModif "
                  "value='1709647620.250000'/></params>",
            8 },
        { "9", xmlForDemandeInformationForFile(QStringLiteral("/home/u/\"Grand\" <père>.kmw")),
            H
                + "<params><version value='1.000000'/><commande value='9'/>"
                  "<pathFile value='/home/u/&#34;Grand&#34; &#60;père&#62;.kmw'/></params>",
            9 },
        { "10 found", xmlForSendInformationForFile(summary),
            H
                + "<params><version value='1.000000'/><commande value='10'/><fichierTrouve value='1'/>"
                  "<dateModif value='5|VTL_SEP|3|VTL_SEP|2024|VTL_SEP|14|VTL_SEP|7'/><nombreIndividus "
                  "value='3'/>"
                  "<lstIndividus value='DUPONT &#60;Jean&#62;'/><timeIntervalModif "
                  "value='1709647620.500000'/></params>",
            10 },
        { "10 not found", xmlForSendInformationForFile({}),
            H
                + "<params><version value='1.000000'/><commande value='10'/><fichierTrouve "
                  "value='0'/></params>",
            10 },
        { "11", xmlForBadVersion(1.1, 9),
            H
                + "<params><version value='1.100000'/><commande value='11'/><commandeDemande value='9'/>"
                  "<versionDistante value='1.000000'/></params>",
            11 },
    };
}

// Whole texts are compared, so element order, quotes and decimals all count. EXPECT lets one run
// list each row that differs.
TEST(KLSynchroMessages, EachCommandIsWrittenExactly)
{
    for (const Golden &golden : goldens())
        EXPECT_EQ(golden.built, golden.expected) << golden.what;
}

// Two independent readers must agree: xmllint, which knows nothing of this program, and the
// service's parser.
TEST(KLSynchroMessages, EachCommandIsWellFormedXmlReadBackWithItsCommand)
{
    // Empty when the tool is not on the PATH. The test then fails rather than passing without its
    // outside check.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint is missing: scripts/install-deps installs libxml2-utils";
    QTemporaryDir dir;
    for (const Golden &golden : goldens()) {
        // Each row overwrites the same file, so it has to be truncated: after the longer "10
        // found", the bytes left behind "10 not found" would follow its closing tag and make it
        // malformed.
        const QString path = dir.filePath(QStringLiteral("message.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(golden.built.toUtf8());
        // Closing flushes QFile's buffer; xmllint is another process and could otherwise read an
        // empty or partial file.
        file.close();
        QProcess lint;
        lint.start(xmllint, { QStringLiteral("--noout"), path });
        ASSERT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0) << golden.what << ": " << lint.readAllStandardError().toStdString();

        KLXMLParserSynchro parser(golden.built.toUtf8());
        EXPECT_TRUE(parser.parse()) << golden.what;
        EXPECT_EQ(parser.dicoTag().value(QStringLiteral("commande")).toInt(), golden.commande) << golden.what;
        // Row 11 carries 1.100000, the other rows 1.000000, so one comparison checks both answers:
        // accepted exactly when the command is not 11.
        EXPECT_TRUE(isAcceptedVersion(parser.dicoTag()) == (golden.commande != 11)) << golden.what;
    }
}

TEST(KLSynchroMessages, CommandNames)
{
    EXPECT_EQ(typeCommandeString(1), QStringLiteral("ecsCanReceptionSynchro"));
    EXPECT_EQ(typeCommandeString(6), QStringLiteral("ecsDemandeFichierDonnes"));
    EXPECT_EQ(typeCommandeString(11), QStringLiteral("ecsErreurVersion"));
    // 0 and 12 lie just outside the range 1 to 11. Null is asked for, which is stricter than
    // empty: QString("") is not null.
    EXPECT_TRUE(typeCommandeString(0).isNull());
    EXPECT_TRUE(typeCommandeString(12).isNull());
}

// Three outcomes are pinned: fewer than 65 bytes are discarded, 65 or more that begin with the
// header are a message, and 65 or more that begin otherwise are a data file.
TEST(KLSynchroMessages, PayloadsAreToldByTheirFirst65Bytes)
{
    const QByteArray header(kHeader);
    // An ASSERT, since left(64) below is one byte short only if the header is 65 long.
    ASSERT_EQ(header.size(), 65);
    EXPECT_EQ(payloadKind(header.left(64)), Payload::Discard);
    EXPECT_EQ(payloadKind(QByteArray(4, '\0')), Payload::Discard);
    EXPECT_EQ(payloadKind(header), Payload::Message);
    EXPECT_EQ(payloadKind(header + "<params/>"), Payload::Message);
    // The first, a middle and the last byte: a comparison that stopped one byte early would take
    // the change at 64 for a message.
    for (const int at : { 0, 30, 64 }) {
        QByteArray changed = header;
        changed[at] = 'X';
        EXPECT_EQ(payloadKind(changed), Payload::DataFile) << at;
    }
    // Padded to 100 bytes to get past the length rule; its 15 characters alone would be discarded.
    EXPECT_EQ(payloadKind(QByteArray("SQLite format 3").leftJustified(100, '\0')), Payload::DataFile);
}

// The version counts as a number, so "1", "1.0" and "1.000000" are the same. Only that value
// passes: 0.9 is refused like 1.1, and so is text that is no number.
TEST(KLSynchroMessages, VersionsAcceptedAndRefused)
{
    const struct {
        QVariant version;
        bool accepted;
    } cases[] = {
        { QStringLiteral("1.000000"), true },
        { QStringLiteral("1"), true },
        { QStringLiteral("1.0"), true },
        { QStringLiteral("1.1"), false },
        { QStringLiteral("0.9"), false },
        { QStringLiteral("one"), false },
        { QStringLiteral(""), false },
        { QVariant(), false },
    };
    for (const auto &c : cases) {
        QVariantMap tags { { QStringLiteral("commande"), QStringLiteral("1") } };
        // An invalid QVariant adds no version tag at all, a case apart from the row whose tag is
        // present but empty.
        if (c.version.isValid())
            tags.insert(QStringLiteral("version"), c.version);
        EXPECT_EQ(isAcceptedVersion(tags), c.accepted) << c.version.toString().toStdString();
    }
    // The refusal carries the version received and names the refused command.
    KLXMLParserSynchro parser(xmlForBadVersion(0, 1).toUtf8());
    ASSERT_TRUE(parser.parse());
    EXPECT_EQ(parser.dicoTag().value(QStringLiteral("version")), QStringLiteral("0.000000"));
    EXPECT_EQ(parser.dicoTag().value(QStringLiteral("commandeDemande")), QStringLiteral("1"));
    EXPECT_EQ(parser.dicoTag().value(QStringLiteral("versionDistante")), QStringLiteral("1.000000"));
}

// Each row is run both ways. Since & is itself escaped, a typed "&#60;" goes out as "&#38;#60;"
// and must come back as typed. The inverse therefore has to work in one pass: scanning its own
// result again would turn it into "<".
TEST(KLSynchroMessages, EscapingAndItsInverse)
{
    // The typographic quote travels as reference 130, which a plain XML reader takes for the
    // control character U+0082; the inverse has to give the quote back.
    const struct {
        QString text;
        QString escaped;
    } cases[] = {
        { QStringLiteral("a & <b>"), QStringLiteral("a &#38; &#60;b&#62;") },
        { QStringLiteral("l'\"x\""), QStringLiteral("l&#39;&#34;x&#34;") },
        { QStringLiteral("Jean’s"), QStringLiteral("Jean&#130;s") },
        { QStringLiteral("&#60;"), QStringLiteral("&#38;#60;") },
        { QStringLiteral("&#38;"), QStringLiteral("&#38;#38;") },
        { QString(), QString() },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(echappeXMLFromString(c.text), c.escaped) << c.text.toStdString();
        EXPECT_EQ(dechappeXMLFromString(c.escaped), c.text) << c.text.toStdString();
    }
}

TEST(KLSynchroMessages, NamesGoOutReducedToThe8BitSet)
{
    // "ł" and "中" lie outside the set; "é", "€" and "’" lie inside it.
    const QString written = xmlForDemandeInformationForFile(QStringLiteral("/home/u/Łódź 中 é€’.kmw"));
    KLXMLParserSynchro parser(written.toUtf8());
    ASSERT_TRUE(parser.parse());
    const QString received = parser.dicoTag().value(QStringLiteral("pathFile")).toString();
    // What replaces a letter outside the set is left open, only the letter itself must be gone.
    // The checks on the start and the end fix what has to survive.
    EXPECT_FALSE(received.contains(QChar(0x0141)));
    EXPECT_FALSE(received.contains(QChar(0x4E2D)));
    EXPECT_TRUE(received.startsWith(QStringLiteral("/home/u/"))) << received.toStdString();
    EXPECT_TRUE(received.endsWith(QStringLiteral(" é€’.kmw"))) << received.toStdString();
    // Texts that are not names keep their characters.
    const QString summary
        = xmlForSendInformationForFile({ { QStringLiteral("lstIndividus"), QStringLiteral("Łukasz") },
            { QStringLiteral("timeIntervalModif"), 0.0 } });
    // Looked for in the raw XML, not in parsed tags; the name holds nothing that needs escaping,
    // so it appears as it is.
    EXPECT_TRUE(summary.contains(QStringLiteral("Łukasz")));
}

} // namespace
