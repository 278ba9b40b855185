// Reading received messages into the service's dictionary, and what a
// hostile peer may send instead.
#include "Synchronisation/KLXMLParserSynchro.h"
#include "Synchronisation/KLSynchroMessages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace
{

QByteArray msg(const char *params)
{
    return QByteArray(KLSynchroMessages::kHeader) + "<params>" + params + "</params>";
}

TEST(KLXMLParserSynchro, ElementsIntoTheDictionary)
{
    KLXMLParserSynchro parser(
        msg("<version value='1.000000'/><commande value='5'/><nomFichier other='/a.kmw'/>"
            "<dicoDataFile value='a.kinloom' timeIntervalModif='10.000000' size='-1073741824'/>"
            "<media value='#1' timeIntervalModif='1.0' name='a.jpg' size='3'/>"
            "<media value='#2' timeIntervalModif='2.0' name='b.jpg' size='4'/>"
            "<media value='#1' timeIntervalModif='3.0' name='c.jpg' size='5'/>"
            "<media name='novalue.jpg' size='1'/><empty/>"
            "<commande value='6'/><sizeFileTotale value='12'/>"));
    ASSERT_TRUE(parser.parse());
    const QVariantMap tags = parser.dicoTag();
    EXPECT_EQ(tags.value(QStringLiteral("version")), QStringLiteral("1.000000"));
    // A later element of a name replaces the earlier one.
    EXPECT_EQ(tags.value(QStringLiteral("commande")), QStringLiteral("6"));
    // One attribute: its text, whatever its name.
    EXPECT_EQ(tags.value(QStringLiteral("nomFichier")), QStringLiteral("/a.kmw"));
    const QVariantMap data = tags.value(QStringLiteral("dicoDataFile")).toMap();
    EXPECT_EQ(data.size(), 3);
    EXPECT_EQ(data.value(QStringLiteral("size")), QStringLiteral("-1073741824"));
    const QVariantMap media = tags.value(QStringLiteral("dicoMedia")).toMap();
    ASSERT_EQ(media.size(), 2);
    EXPECT_EQ(
        media.value(QStringLiteral("#1")).toMap().value(QStringLiteral("name")), QStringLiteral("c.jpg"));
    EXPECT_EQ(media.value(QStringLiteral("#2")).toMap().size(), 4);
    EXPECT_FALSE(tags.contains(QStringLiteral("empty")));
    EXPECT_FALSE(tags.contains(QStringLiteral("params")));
    EXPECT_FALSE(tags.contains(QStringLiteral("media")));
}

TEST(KLXMLParserSynchro, CharacterReferencesAndTheCompanionsQuote)
{
    KLXMLParserSynchro parser(msg("<nomFichier value='/a/Jean&#130;s &#38;#60; &#60;x&#62; &#39;.kmw'/>"));
    ASSERT_TRUE(parser.parse());
    const QString name = parser.dicoTag().value(QStringLiteral("nomFichier")).toString();
    EXPECT_EQ(name, QStringLiteral("/a/Jean’s &#60; <x> '.kmw"));
    // The service unescapes received names once more: "&#60;" sent escaped stays as sent.
    EXPECT_EQ(KLSynchroMessages::dechappeXMLFromString(QStringLiteral("&#38;#60;")), QStringLiteral("&#60;"));
}

TEST(KLXMLParserSynchro, HostileOrBrokenXmlIsDiscardedWhole)
{
    const char *const cases[] = {
        // A document type, with or without declarations of entities.
        "<!DOCTYPE params><params><commande value='1'/></params>",
        "<!DOCTYPE params [<!ENTITY a 'aaaa'>]><params><commande value='&a;'/></params>",
        "<!DOCTYPE params [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><params><commande value='&x;'/></params>",
        "<!DOCTYPE params [<!ENTITY a 'x'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>]><params><c "
        "value='&b;'/></params>",
        // Entities never declared, errors of form, a cut message.
        "<params><commande value='1'/><nomFichier value='&unknown;'/></params>",
        "<params><commande value='1'/><nomFichier value='a'></params>",
        "<params><commande value='1'/><nomFichier value='a",
        "<params><commande value='1'/></params><params/>",
        "<params><commande value='1' value='2'/></params>",
    };
    for (const char *text : cases) {
        KLXMLParserSynchro parser(QByteArray(KLSynchroMessages::kHeader) + text);
        EXPECT_FALSE(parser.parse()) << text;
        EXPECT_TRUE(parser.dicoTag().isEmpty()) << text;
    }
    // More elements than a message holds, however small each is.
    QByteArray many;
    for (int i = 0; i < KLXMLParserSynchro::kMaxElements - 1; ++i) // and "params"
        many += "<media value='#" + QByteArray::number(i) + "'/>";
    KLXMLParserSynchro atBound(msg(many.constData()));
    EXPECT_TRUE(atBound.parse());
    EXPECT_EQ(atBound.dicoTag().value(QStringLiteral("dicoMedia")).toMap().size(),
        KLXMLParserSynchro::kMaxElements - 1);
    KLXMLParserSynchro overBound(msg((many + "<a value='1'/>").constData()));
    EXPECT_FALSE(overBound.parse());
    EXPECT_TRUE(overBound.dicoTag().isEmpty());

    // Bytes that are not UTF-8.
    KLXMLParserSynchro binary(msg("<nomFichier value='\xff\xfe'/>"));
    EXPECT_FALSE(binary.parse());
    EXPECT_TRUE(binary.dicoTag().isEmpty());
}

TEST(KLXMLParserSynchro, PayloadFilesToldApartAndRead)
{
    QTemporaryDir dir;
    const auto payload = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    using KLSynchroMessages::Payload;
    const auto message = KLXMLParserSynchro::readPayloadFile(payload(
        "message", KLSynchroMessages::xmlForDemandeInformationForFile(QStringLiteral("/a.kmw")).toUtf8()));
    EXPECT_EQ(message.kind, Payload::Message);
    EXPECT_EQ(message.dicoTag.value(QStringLiteral("pathFile")), QStringLiteral("/a.kmw"));

    // The 4-byte length that comes before each message and file.
    EXPECT_EQ(KLXMLParserSynchro::readPayloadFile(payload("length", QByteArray("\x40\0\0\0", 4))).kind,
        Payload::Discard);
    const auto data = KLXMLParserSynchro::readPayloadFile(
        payload("data", QByteArray("SQLite format 3").leftJustified(200, '\0')));
    EXPECT_EQ(data.kind, Payload::DataFile);
    EXPECT_TRUE(data.dicoTag.isEmpty());
    const auto hostile = KLXMLParserSynchro::readPayloadFile(
        payload("hostile", msg("") + "<!DOCTYPE p [<!ENTITY a 'a'>]><p v='&a;'/>"));
    EXPECT_EQ(hostile.kind, Payload::Message);
    EXPECT_TRUE(hostile.dicoTag.isEmpty());
    EXPECT_EQ(
        KLXMLParserSynchro::readPayloadFile(dir.filePath(QStringLiteral("absent"))).kind, Payload::Discard);
    EXPECT_EQ(KLXMLParserSynchro::readPayloadFile(dir.path()).kind, Payload::Discard);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("message")), dir.filePath(QStringLiteral("link"))));
    EXPECT_EQ(
        KLXMLParserSynchro::readPayloadFile(dir.filePath(QStringLiteral("link"))).kind, Payload::Discard);
}

} // namespace
