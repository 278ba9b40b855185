// Reading received messages into the service's dictionary, and what a
// hostile peer may send instead.
#include "Synchronisation/KLXMLParserSynchro.h"
#include "Synchronisation/KLSynchroMessages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <atomic>

namespace
{

// Wraps the given elements in the header and one params root. The text is taken as a C string, so
// it ends at its first null byte: data with nulls inside cannot go through here. The root counts
// as an element too, which matters where a test works at the bound on elements.
QByteArray msg(const char *params)
{
    return QByteArray(KLSynchroMessages::kHeader) + "<params>" + params + "</params>";
}

TEST(KLXMLParserSynchro, ElementsIntoTheDictionary)
{
    // The four media elements check the grouping by their value: the third has the value of the
    // first and takes its place, and the one without a value has no key to stand under. The
    // element without attributes gives nothing to store.
    KLXMLParserSynchro parser(
        msg("<version value='1.000000'/><commande value='5'/><nomFichier other='/a.kmw'/>"
            "<dicoDataFile value='a.kinloom' timeIntervalModif='10.000000' size='-1073741824'/>"
            "<media value='#1' timeIntervalModif='1.0' name='a.jpg' size='3'/>"
            "<media value='#2' timeIntervalModif='2.0' name='b.jpg' size='4'/>"
            "<media value='#1' timeIntervalModif='3.0' name='c.jpg' size='5'/>"
            "<media name='novalue.jpg' size='1'/><empty/>"
            "<commande value='6'/><sizeFileTotale value='12'/>"));
    // An assertion rather than an expectation, since what follows reads the dictionary and a
    // failed parse leaves that empty.
    ASSERT_TRUE(parser.parse());
    const QVariantMap tags = parser.dicoTag();
    EXPECT_EQ(tags.value(QStringLiteral("version")), QStringLiteral("1.000000"));
    // A later element of a name replaces the earlier one.
    EXPECT_EQ(tags.value(QStringLiteral("commande")), QStringLiteral("6"));
    // One attribute: its text, whatever its name.
    EXPECT_EQ(tags.value(QStringLiteral("nomFichier")), QStringLiteral("/a.kmw"));
    // An element with several attributes becomes a map from attribute name to text. Values are not
    // converted: the negative size comes back exactly as it was written.
    const QVariantMap data = tags.value(QStringLiteral("dicoDataFile")).toMap();
    EXPECT_EQ(data.size(), 3);
    EXPECT_EQ(data.value(QStringLiteral("size")), QStringLiteral("-1073741824"));
    // The media are gathered under a key of their own, dicoMedia, each by its value attribute.
    // Four elements sent with "#1", "#2", "#1" and none leave two entries.
    const QVariantMap media = tags.value(QStringLiteral("dicoMedia")).toMap();
    ASSERT_EQ(media.size(), 2);
    EXPECT_EQ(
        media.value(QStringLiteral("#1")).toMap().value(QStringLiteral("name")), QStringLiteral("c.jpg"));
    // The value that serves as key stays in the inner map as well: value, timeIntervalModif, name
    // and size make four.
    EXPECT_EQ(media.value(QStringLiteral("#2")).toMap().size(), 4);
    EXPECT_FALSE(tags.contains(QStringLiteral("empty")));
    EXPECT_FALSE(tags.contains(QStringLiteral("params")));
    EXPECT_FALSE(tags.contains(QStringLiteral("media")));
}

TEST(KLXMLParserSynchro, CharacterReferencesAndTheCompanionsQuote)
{
    // Reference 130 is expected back as the typographic quote, not as the control character of
    // that number. "&#38;#60;" must be decoded once: 38 is the ampersand, so the result is the
    // text "&#60;" and not a "<".
    KLXMLParserSynchro parser(msg("<nomFichier value='/a/Jean&#130;s &#38;#60; &#60;x&#62; &#39;.kmw'/>"));
    ASSERT_TRUE(parser.parse());
    const QString name = parser.dicoTag().value(QStringLiteral("nomFichier")).toString();
    EXPECT_EQ(name, QStringLiteral("/a/Jean’s &#60; <x> '.kmw"));
    // The service unescapes received names once more: "&#60;" sent escaped stays as sent.
    EXPECT_EQ(KLSynchroMessages::dechappeXMLFromString(QStringLiteral("&#38;#60;")), QStringLiteral("&#60;"));
}

TEST(KLXMLParserSynchro, HostileOrBrokenXmlIsDiscardedWhole)
{
    // Each case is a whole document after the header. Several put a well-formed commande before
    // the error, so a parser that kept what it had read up to there would fail the check for an
    // empty dictionary.
    const char *const cases[] = {
        // A document type, with or without declarations of entities.
        "<!DOCTYPE params><params><commande value='1'/></params>",
        "<!DOCTYPE params [<!ENTITY a 'aaaa'>]><params><commande value='&a;'/></params>",
        "<!DOCTYPE params [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><params><commande value='&x;'/></params>",
        ("<!DOCTYPE params [<!ENTITY a 'x'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>]><params><c "
         "value='&b;'/></params>"),
        // Entities never declared, errors of form, a cut message.
        "<params><commande value='1'/><nomFichier value='&unknown;'/></params>",
        "<params><commande value='1'/><nomFichier value='a'></params>",
        "<params><commande value='1'/><nomFichier value='a",
        "<params><commande value='1'/></params><params/>",
        "<params><commande value='1' value='2'/></params>",
    };
    for (const char *text : cases) {
        // The cases bring their own root, because a document type has to stand before it. That is
        // why the header is joined on here instead of through msg.
        KLXMLParserSynchro parser(QByteArray(KLSynchroMessages::kHeader) + text);
        EXPECT_FALSE(parser.parse()) << text;
        EXPECT_TRUE(parser.dicoTag().isEmpty()) << text;
    }
    // More elements than a message holds, however small each is.
    QByteArray many;
    // Each media gets its own number, so none replaces another and the size of dicoMedia tells how
    // many were read. With the root this makes exactly kMaxElements, the last count that passes.
    for (int i = 0; i < KLXMLParserSynchro::kMaxElements - 1; ++i) // and "params"
        many += "<media value='#" + QByteArray::number(i) + "'/>";
    KLXMLParserSynchro atBound(msg(many.constData()));
    EXPECT_TRUE(atBound.parse());
    EXPECT_EQ(atBound.dicoTag().value(QStringLiteral("dicoMedia")).toMap().size(),
        KLXMLParserSynchro::kMaxElements - 1);
    // One element more gives kMaxElements + 1 with the root. The message is refused whole, so the
    // media read before the bound was passed must be gone as well.
    KLXMLParserSynchro overBound(msg((many + "<a value='1'/>").constData()));
    EXPECT_FALSE(overBound.parse());
    EXPECT_TRUE(overBound.dicoTag().isEmpty());

    // Bytes that are not UTF-8.
    KLXMLParserSynchro binary(msg("<nomFichier value='\xff\xfe'/>"));
    // The bytes 0xFF and 0xFE occur in no UTF-8 sequence, so this cannot be taken for a character
    // cut in two.
    EXPECT_FALSE(binary.parse());
    EXPECT_TRUE(binary.dicoTag().isEmpty());
}

TEST(KLXMLParserSynchro, PayloadFilesToldApartAndRead)
{
    QTemporaryDir dir;
    // Writes the bytes under the given name and returns the path. The QFile is local, so it is
    // flushed and closed when the lambda returns, before the reader opens the same path.
    const auto payload = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    using KLSynchroMessages::Payload;
    // The text comes from the service's own writer, so this also checks that writer and reader
    // agree on pathFile.
    const auto message = KLXMLParserSynchro::readPayloadFile(payload(
        "message", KLSynchroMessages::xmlForDemandeInformationForFile(QStringLiteral("/a.kmw")).toUtf8()));
    EXPECT_EQ(message.kind, Payload::Message);
    EXPECT_EQ(message.dicoTag.value(QStringLiteral("pathFile")), QStringLiteral("/a.kmw"));

    // The 4-byte length that comes before each message and file.
    EXPECT_EQ(KLXMLParserSynchro::readPayloadFile(payload("length", QByteArray("\x40\0\0\0", 4))).kind,
        Payload::Discard);
    // The 15 characters are padded with nulls to 200 bytes. A data file is told by its content and
    // its dictionary stays empty, since there is no message to read in it.
    const auto data = KLXMLParserSynchro::readPayloadFile(
        payload("data", QByteArray("SQLite format 3").leftJustified(200, '\0')));
    EXPECT_EQ(data.kind, Payload::DataFile);
    EXPECT_TRUE(data.dicoTag.isEmpty());
    // The header at the start is enough to make this a message, even though its XML is refused.
    // The caller then gets the kind Message with an empty dictionary, and must not take the kind
    // alone as proof that there is something to act on.
    const auto hostile = KLXMLParserSynchro::readPayloadFile(
        payload("hostile", msg("") + "<!DOCTYPE p [<!ENTITY a 'a'>]><p v='&a;'/>"));
    EXPECT_EQ(hostile.kind, Payload::Message);
    EXPECT_TRUE(hostile.dicoTag.isEmpty());
    EXPECT_EQ(
        KLXMLParserSynchro::readPayloadFile(dir.filePath(QStringLiteral("absent"))).kind, Payload::Discard);
    // A directory is no payload either: the path exists, but there is no file to read.
    EXPECT_EQ(KLXMLParserSynchro::readPayloadFile(dir.path()).kind, Payload::Discard);
    // The link points to the message read with success above, so the refusal can come from nothing
    // but the link itself.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("message")), dir.filePath(QStringLiteral("link"))));
    EXPECT_EQ(
        KLXMLParserSynchro::readPayloadFile(dir.filePath(QStringLiteral("link"))).kind, Payload::Discard);
}

// A device that gives one byte at a time, as a slow peer's file might come
// in pieces: every state of the reading crosses a boundary somewhere.
class BytewiseDevice : public QIODevice
{
public:
    // Opens itself, so the parser gets a device ready to read. Unbuffered keeps QIODevice from
    // collecting bytes in a buffer of its own and handing them on in larger pieces.
    explicit BytewiseDevice(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Sequential means that there is no size or seeking to rely on: the reader has to go by what
    // each read gives.
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_position >= m_bytes.size(); }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position; }

protected:
    // Gives one byte however many are asked for, and 0 once the bytes are used up. A reader that
    // took a short read for the end of the message would stop after the first byte.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_position >= m_bytes.size() || maxSize <= 0)
            return 0;
        *data = m_bytes.at(m_position++);
        return 1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

// What a message of the protocol can hold: four attributes on an element,
// counted where the reader would count them (not inside values, comments,
// instructions or character data), whole or read a byte at a time; the
// names no message has are left out.
TEST(KLXMLParserSynchro, MessagesBeyondTheProtocolsShapeAreRefusedWhole)
{
    // The names run from a0 to a59999 without a repeat. A repeated name would be an error of form,
    // and the refusal would then not show that the count is kept.
    QByteArray many = "<nomFichier";
    for (int i = 0; i < 60'000; ++i)
        many += " a" + QByteArray::number(i) + "='1'";
    many += "/>";
    struct Case {
        const char *what;
        QByteArray params;
        bool accepted;
    } cases[] = {
        { "four attributes", "<media value='#1' timeIntervalModif='1.0' name='a.jpg' size='3'/>", true },
        { "five", "<media value='#1' timeIntervalModif='1.0' name='a.jpg' size='3' extra='x'/>", false },
        { "five on an element no message has", "<x a='1' b='2' c='3' d='4' e='5'/>", false },
        { "five, after a value that holds a closing bracket",
            "<dicoDataFile value='>' timeIntervalModif='1' size='2' b='3' c='4'/>", false },
        { "five, the last one spaced out", "<x a='1' b='2' c='3' d='4' e\n = '5'/>", false },
        { "sixty thousand", many, false },
        { "signs of equality in values, quoted either way",
            "<media value='#1=2=3' timeIntervalModif=\"1=0\" name='a=b=c=d=e.jpg' size='3'/>", true },
        { "and in a comment, an instruction and character data",
            "<!-- a=1 b=2 c=3 d=4 e=5 'x --><?note a=1 b=2 c=3 d=4 e=5 '?><![CDATA[a=1 b=2 c=3 d=4 e=5 ' "
            "<x>]]>"
            "<commande value='1'/>",
            true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = msg(c.params.constData());
        // Three results have to agree for each case: what parse returns, whether the dictionary is
        // empty, and whether a reason is given.
        KLXMLParserSynchro whole(bytes);
        EXPECT_EQ(whole.parse(), c.accepted);
        EXPECT_EQ(whole.dicoTag().isEmpty(), !c.accepted);
        EXPECT_EQ(whole.refus().isEmpty(), c.accepted) << whole.refus().toStdString();
        // The reason must speak of attributes, which shows that the message fell to the count and
        // not to some other error.
        if (!c.accepted) {
            EXPECT_TRUE(whole.refus().contains(QStringLiteral("attributes"))) << whole.refus().toStdString();
        }
        BytewiseDevice device(bytes);
        // Built on no bytes, as the message comes from the device given to parse. The braces
        // matter: with parentheses around QByteArray() the line would declare a function.
        KLXMLParserSynchro pieces { QByteArray() };
        EXPECT_EQ(pieces.parse(device), c.accepted);
        EXPECT_EQ(pieces.dicoTag(), whole.dicoTag());
    }

    // The largest shape: every element of the protocol, with its most
    // attributes, in one message.
    const QByteArray largest = msg(
        "<version value='1.000000'/><commande value='5'/><nomFichier value='/a/F.kmw'/><guid value='G'/>"
        "<reponse value='3'/><dicoDataFile value='F.kinloom' timeIntervalModif='1.000000' size='10'/>"
        "<media value='#1' timeIntervalModif='1.000000' name='a.jpg' size='3'/>"
        "<sizeFileTotale value='13'/><nombreFichierEnCours value='0'/><nombreFichierTotal value='2'/>"
        "<tailleFichierEnCours value='10'/><tailleDone value='0'/><tailleTotaleFichierSynchro value='13'/>"
        "<folderMedia value='#1/a.jpg'/><causeFin value='3'/><dateSynchro value='d'/><localPath value='/l'/>"
        "<distantPath value='/d'/><timeIntervalModif value='1.000000'/><pathFile value='/p'/>"
        "<fichierTrouve value='1'/><dateModif value='m'/><nombreIndividus value='4'/>"
        "<lstIndividus value='x'/><commandeDemande value='9'/><versionDistante value='1.000000'/>"
        "<marque value='not of the protocol'/><autre a='1' b='2'/>");
    KLXMLParserSynchro parser(largest);
    ASSERT_TRUE(parser.parse()) << parser.refus().toStdString();
    const QVariantMap tags = parser.dicoTag();
    // The message holds 26 elements of the protocol. The media entry goes under dicoMedia instead
    // of its own name, so the count stays 26, and the two foreign elements add nothing.
    EXPECT_EQ(tags.size(), 26) << "every element of the protocol but media, and dicoMedia";
    EXPECT_EQ(tags.value(QStringLiteral("dicoMedia")).toMap().value(QStringLiteral("#1")).toMap().size(), 4);
    EXPECT_EQ(tags.value(QStringLiteral("dicoDataFile")).toMap().size(), 3);
    // A foreign name with one attribute or two is passed over without harm to the rest, unlike one
    // with five, which costs the whole message.
    EXPECT_FALSE(tags.contains(QStringLiteral("marque")));
    EXPECT_FALSE(tags.contains(QStringLiteral("autre")));
}

// The references a peer may write are read as before: the named ones, the
// decimal and the hexadecimal, also across pieces; the quote of the
// companion's own reference comes back as it wrote it.
TEST(KLXMLParserSynchro, ReferencesAreDecodedWholeOrInPieces)
{
    // Covers the five named references, then 65 (A) in decimal and 42 (B) in hexadecimal, the
    // companion's 130, and an escaped ampersand that must not start a second decoding.
    const QByteArray bytes
        = msg("<nomFichier value='&apos;&amp;&lt;&gt;&quot; &#65;&#x42; &#130; &#38;#60;'/>");
    KLXMLParserSynchro whole(bytes);
    ASSERT_TRUE(whole.parse());
    const QString expected = QStringLiteral("'&<>\" AB ’ &#60;");
    EXPECT_EQ(whole.dicoTag().value(QStringLiteral("nomFichier")).toString(), expected);
    // Read this way a reference such as "&#130;" arrives in six pieces, so the decoder has to keep
    // its state from one read to the next.
    BytewiseDevice device(bytes);
    KLXMLParserSynchro pieces { QByteArray() };
    ASSERT_TRUE(pieces.parse(device));
    EXPECT_EQ(pieces.dicoTag().value(QStringLiteral("nomFichier")).toString(), expected);
}

// A reading abandoned (the service gone) is a message discarded.
TEST(KLXMLParserSynchro, AnAbandonedReadingDiscardsTheMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("message"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(KLSynchroMessages::xmlForDemandeInformationForFile(QStringLiteral("/a.kmw")).toUtf8());
    // QFile buffers what is written. Without the close the reader could find an empty file, which
    // would not be told as a message.
    file.close();
    // Already set before the reading starts, so the outcome does not hang on timing.
    const std::atomic<bool> abandoned { true };
    const auto read = KLXMLParserSynchro::readPayloadFile(path, &abandoned);
    // The kind is still told, but the dictionary is empty and the reason is filled in, as for a
    // message refused for its content.
    EXPECT_EQ(read.kind, KLSynchroMessages::Payload::Message);
    EXPECT_TRUE(read.dicoTag.isEmpty());
    EXPECT_FALSE(read.refus.isEmpty());
    // The same file with the flag down reads normally, so the empty dictionary above came from the
    // flag and not from the file.
    const std::atomic<bool> kept { false };
    EXPECT_FALSE(KLXMLParserSynchro::readPayloadFile(path, &kept).dicoTag.isEmpty());
}

} // namespace
