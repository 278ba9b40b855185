/*
 * Checks KLKeyedArchive by round trips and by hand-made texts. Archives filled through the encode
 * methods are turned into XML or binary bytes or written to a file, then read back through fromXml
 * or readFile and compared. The helpers archiveText, uid and arrayObject build archive texts
 * directly, so that the reader also meets input the writer would not produce, while topEntries
 * reads written XML with a plain stream reader. Reading and writing both answer with a KLResult,
 * whose value is taken after ok() has been checked or whose error code is compared. The tests
 * share no state: each builds its own archives and, where it needs files, its own temporary
 * folder.
 */
#include "Outils/Categories/KLKeyedArchive.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

#include <sys/stat.h>

namespace
{

// An archive text of the given object table and top dictionary (XML of their contents).
QByteArray archiveText(const QByteArray &objects, const QByteArray &top)
{
    // The table opens with the $null string, which takes index 0, so the first object passed in is
    // number 1. With one string as objects, uid(1) names that string and uid(2) is already out of
    // range. Both arguments go in as raw XML without escaping, which lets the tests place
    // malformed or foreign elements in them.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<plist version=\"1.0\"><dict>"
                      "<key>$archiver</key><string>NSKeyedArchiver</string>"
                      "<key>$objects</key><array><string>$null</string>")
        + objects + "</array><key>$top</key><dict>" + top
        + "</dict><key>$version</key><integer>100000</integer></dict></plist>";
}

// A reference in XML form: a dictionary whose single key CF$UID holds an index into $objects. The
// index is written as given, so uid(-1) makes a negative reference on purpose.
QByteArray uid(int index)
{
    return "<dict><key>CF$UID</key><integer>" + QByteArray::number(index) + "</integer></dict>";
}

// An array object whose elements are the given references.
QByteArray arrayObject(const QList<int> &references)
{
    // The references may repeat or point to objects that come later: arrayObject({ 3, 3 }) lists
    // object 3 twice. An object does not carry its own number, so callers must count its place in
    // the table themselves.
    QByteArray items;
    for (int r : references)
        items += uid(r);
    return "<dict><key>NS.objects</key><array>" + items + "</array></dict>";
}

} // namespace

// Sends one value of each sort through toXml and fromXml and compares the kinds as well as the
// values, since a number that came back as another kind could still convert to the right value.
TEST(KLKeyedArchive, EveryKindOfValueComesBack)
{
    KLKeyedArchive archive;
    archive.encodeInt(QStringLiteral("Int"), -42);
    archive.encodeInt64(QStringLiteral("Int64"), Q_INT64_C(9000000000123));
    archive.encodeFloat(QStringLiteral("Float"), 1.1f);
    archive.encodeDouble(QStringLiteral("Double"), -0.125);
    archive.encodeBool(QStringLiteral("Oui"), true);
    archive.encodeBool(QStringLiteral("Non"), false);
    // The markup characters and quotes have to survive the XML escaping, and the trailing $null
    // must stay ordinary text rather than be taken for the null object.
    archive.encodeString(QStringLiteral("Texte"), QStringLiteral("Élise <&> \"Côte\" $null"));
    // A null QString compares equal to an empty one, so the check further down accepts either. The
    // key itself must still be there: an absent string would decode to no value at all.
    archive.encodeString(QStringLiteral("Vide"), QString());
    archive.encodeStringList(
        QStringLiteral("Colonnes"), { QStringLiteral("12-25.000000"), QStringLiteral("13-75.000000") });
    archive.encodeArray(
        QStringLiteral("Nombres"), { qint64(1), 2.5, true, QStringLiteral("x"), QVariantList { qint64(3) } });
    archive.encodeStringList(QStringLiteral("ListeVide"), {});
    const QVariantMap nested { { QStringLiteral("a"), qint64(1) },
        { QStringLiteral("b"), QVariantMap { { QStringLiteral("c"), QStringLiteral("deep") } } },
        { QStringLiteral("d"), QVariantList { QStringLiteral("e") } } };
    archive.encodeDictionary(QStringLiteral("Dico"), nested);
    // The length is given because the first byte is zero: measured as a C string, this literal
    // would have length 0.
    archive.encodeData(QStringLiteral("Octets"), QByteArray("\x00\x01\xff", 3));
    archive.encodeColor(QStringLiteral("Couleur"), QColor::fromRgbF(0.25, 0.5, 1, 1));

    const KLResult<QByteArray> xml = archive.toXml();
    // ASSERT leaves the test on failure, so value() below is reached only with a result that holds
    // one.
    ASSERT_TRUE(xml.ok()) << xml.error().detail.toStdString();
    const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(xml.value());
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    const KLKeyedArchive &back = read.value();

    // Compares the keys in the order keys() gives them, before any single value is looked at.
    EXPECT_EQ(back.keys(), archive.keys());
    using Kind = KLKeyedArchive::Kind;
    EXPECT_EQ(back.kindForKey(QStringLiteral("Int")), Kind::Integer);
    EXPECT_EQ(back.decodeInteger(QStringLiteral("Int")), -42);
    EXPECT_EQ(back.decodeInteger(QStringLiteral("Int64")), Q_INT64_C(9000000000123));
    EXPECT_EQ(back.kindForKey(QStringLiteral("Float")), Kind::Real);
    // The real comes back as a double and is narrowed before comparing. As a double, 1.1f is about
    // 1.10000002, which differs from the double 1.1; narrowing either of them gives 1.1f again.
    EXPECT_EQ(float(*back.decodeReal(QStringLiteral("Float"))), 1.1f);
    EXPECT_EQ(back.decodeReal(QStringLiteral("Double")), -0.125);
    EXPECT_EQ(back.kindForKey(QStringLiteral("Oui")), Kind::Bool);
    EXPECT_EQ(back.decodeBool(QStringLiteral("Oui")), true);
    EXPECT_EQ(back.decodeBool(QStringLiteral("Non")), false);
    EXPECT_EQ(back.decodeString(QStringLiteral("Texte")), QStringLiteral("Élise <&> \"Côte\" $null"));
    EXPECT_EQ(back.decodeString(QStringLiteral("Vide")), QString());
    EXPECT_EQ(back.decodeStringList(QStringLiteral("Colonnes")),
        QStringList({ QStringLiteral("12-25.000000"), QStringLiteral("13-75.000000") }));
    EXPECT_EQ(back.value(QStringLiteral("Nombres")),
        QVariant(QVariantList { qint64(1), 2.5, true, QStringLiteral("x"), QVariantList { qint64(3) } }));
    // An empty list must come back as a present, empty list. If the key were lost, the decoder
    // would return an empty optional, which does not equal QStringList().
    EXPECT_EQ(back.decodeStringList(QStringLiteral("ListeVide")), QStringList());
    EXPECT_EQ(back.kindForKey(QStringLiteral("Dico")), Kind::Dictionary);
    EXPECT_EQ(back.value(QStringLiteral("Dico")).toMap(), nested);
    EXPECT_EQ(back.value(QStringLiteral("Octets")).toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(back.decodeColor(QStringLiteral("Couleur")), QColor::fromRgbF(0.25, 0.5, 1, 1));
    // A colour is stored as text, its four components with six decimals joined by bars, so the
    // string reading of the same key works too.
    EXPECT_EQ(
        back.decodeString(QStringLiteral("Couleur")), QStringLiteral("0.250000|0.500000|1.000000|1.000000"));
}

// Fixes which conversions the typed readings allow: numbers and booleans turn into one another
// when nothing is lost that matters to the caller, while text, numbers and lists do not mix. A
// refusal is an empty optional, not a default value.
TEST(KLKeyedArchive, TypedReadingsRefuseAnotherKind)
{
    // Only S goes through the object table, as object 1. The numbers and the boolean stand
    // directly in $top.
    const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(archiveText("<string>texte</string>",
        "<key>S</key>" + uid(1)
            + "<key>I</key><integer>3</integer><key>R</key><real>2.5</real>"
              "<key>W</key><real>4</real><key>B</key><true/>"));
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    const KLKeyedArchive &a = read.value();
    EXPECT_FALSE(a.decodeInteger(QStringLiteral("S")).has_value());
    EXPECT_FALSE(a.decodeBool(QStringLiteral("S")).has_value());
    EXPECT_FALSE(a.decodeColor(QStringLiteral("S")).has_value()) << "not four pieces";
    EXPECT_FALSE(a.decodeString(QStringLiteral("I")).has_value());
    EXPECT_FALSE(a.decodeStringList(QStringLiteral("S")).has_value());
    // A real reads as an integer only if it is whole: 2.5 is refused here, while the real 4 under
    // W gives 4 on the next line.
    EXPECT_FALSE(a.decodeInteger(QStringLiteral("R")).has_value()) << "not whole";
    EXPECT_EQ(a.decodeInteger(QStringLiteral("W")), 4);
    EXPECT_EQ(a.decodeReal(QStringLiteral("I")), 3.0);
    // A number other than zero reads as true, so 3 does; in the other direction true reads as 1.
    EXPECT_EQ(a.decodeBool(QStringLiteral("I")), true);
    EXPECT_EQ(a.decodeInteger(QStringLiteral("B")), 1);
    EXPECT_FALSE(a.decodeInteger(QStringLiteral("Absent")).has_value());
    // An absent key has a kind of its own, which tells it apart from a key whose value merely does
    // not fit the reading.
    EXPECT_EQ(a.kindForKey(QStringLiteral("Absent")), KLKeyedArchive::Kind::Absent);
}

// The encode calls accept these values without reporting anything. The failure appears when the
// whole archive is converted, so a caller has to check the result of toXml rather than expect an
// error from an encode method.
TEST(KLKeyedArchive, ValuesItCannotHoldAreNotWritten)
{
    KLKeyedArchive archive;
    archive.encodeArray(QStringLiteral("Dates"), { QDateTime::currentDateTime() });
    EXPECT_EQ(archive.toXml().code(), KLErrorCode::ExportWriteFailed);

    QVariant deep = QStringLiteral("leaf");
    // Each turn adds one list around the leaf, so the value has kMaxDepth + 1 lists, just past the
    // nesting bound.
    for (int i = 0; i < KLKeyedArchive::kMaxDepth + 1; ++i)
        deep = QVariantList { deep };
    KLKeyedArchive tooDeep;
    tooDeep.encodeArray(QStringLiteral("Deep"), deep.toList());
    EXPECT_EQ(tooDeep.toXml().code(), KLErrorCode::ExportWriteFailed);

    KLKeyedArchive nan;
    nan.encodeDouble(QStringLiteral("NaN"), std::nan(""));
    EXPECT_EQ(nan.toXml().code(), KLErrorCode::ExportWriteFailed);
}

// Each text here breaks one or more of the rules of the reader, which must answer with
// FileOpenFailed and a detail instead of a partly filled archive. The texts past the bounds are
// built first, the short ones stand in the table below.
TEST(KLKeyedArchive, UnsoundTextsAreUnreadable)
{
    // Forty arrays written inside one another in a single object: the nesting is in the XML
    // itself, with no reference involved.
    QByteArray deepPlist = "<string>x</string>";
    for (int i = 0; i < 40; ++i)
        deepPlist = "<array>" + deepPlist + "</array>";
    // A chain of arrays each holding the next one.
    QByteArray chain;
    // Object i refers to object i + 1 and object 40 is the string, so 39 arrays nest through
    // references although each of them is flat in the XML. Bounding the XML depth alone would let
    // this through.
    for (int i = 1; i <= 40; ++i)
        chain += i < 40 ? arrayObject({ i + 1 }) : QByteArray("<string>end</string>");
    // Arrays each holding the next one twice: few objects, 2^30 values.
    QByteArray doubling;
    // Objects 1 to 29 are arrays and object 30 is the integer. Each level doubles the visits: 1,
    // 2, 4 and so on up to 2^29 integers. The 30 levels are as deep as an archive that
    // SharedObjectsNestWhereverTheyStand reads successfully, so it is the number of values that
    // has to stop this one.
    for (int i = 1; i <= 30; ++i)
        doubling += i < 30 ? arrayObject({ i + 1, i + 1 }) : QByteArray("<integer>1</integer>");
    QByteArray manyObjects;
    // None of these objects is referred to from $top, so the bound must apply to the table itself
    // and not just to what the keys reach.
    for (int i = 0; i < KLKeyedArchive::kMaxObjects + 1; ++i)
        manyObjects += "<true/>";
    // The entity b stands for ten times a, that is 100 characters from a few bytes; further levels
    // would multiply in the same way.
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\">"
                              "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                              "<plist version=\"1.0\"><string>&b;</string></plist>";

    // The name is shown on failure through SCOPED_TRACE. The truncated text keeps 120 bytes: the
    // header, the opening tags and the archiver entry take 118, so the cut falls two characters
    // into the key tag of $objects. In the out-of-range case the table holds $null and one string,
    // which makes 1 the last valid index. The unpaired dictionary has one key and no value, and
    // the large text passes the limit because its markup comes on top of kMaxFileBytes characters.
    const std::pair<const char *, QByteArray> cases[] = {
        { "empty", QByteArray() },
        { "not XML", "garbage \x01\x02" },
        { "truncated", archiveText("<string>x</string>", "<key>K</key>" + uid(1)).left(120) },
        { "a plist without an archive", "<plist version=\"1.0\"><dict><key>K</key><true/></dict></plist>" },
        { "another archiver", archiveText("", "").replace("NSKeyedArchiver", "Other") },
        { "another root element", "<html><body/></html>" },
        { "entities", laughs },
        { "an unknown element", archiveText("<date>2020-01-01T00:00:00Z</date>", "<key>K</key>" + uid(1)) },
        { "an integer that does not read", archiveText("", "<key>K</key><integer>12a</integer>") },
        { "a real that is not finite", archiveText("", "<key>K</key><real>nan</real>") },
        { "a key without its value", archiveText("", "<key>K</key>") },
        { "two values in the plist", archiveText("", "") + "<string>x</string>" },
        { "a reference out of range", archiveText("<string>x</string>", "<key>K</key>" + uid(2)) },
        { "a negative reference", archiveText("", "<key>K</key>" + uid(-1)) },
        { "a reference to itself", archiveText(arrayObject({ 1 }), "<key>K</key>" + uid(1)) },
        { "a cycle of two", archiveText(arrayObject({ 2 }) + arrayObject({ 1 }), "<key>K</key>" + uid(1)) },
        { "nested too deeply", archiveText(deepPlist, "<key>K</key>" + uid(1)) },
        { "references nested too deeply", archiveText(chain, "<key>K</key>" + uid(1)) },
        { "too many values", archiveText(doubling, "<key>K</key>" + uid(1)) },
        { "too many objects", archiveText(manyObjects, "") },
        { "an object of another class",
            archiveText("<dict><key>NS.rgb</key><data>AA==</data></dict>", "<key>K</key>" + uid(1)) },
        { "unpaired dictionary",
            archiveText(
                "<dict><key>NS.keys</key><array>" + uid(0) + "</array><key>NS.objects</key><array/></dict>",
                "<key>K</key>" + uid(1)) },
        { "too large",
            archiveText("<string>" + QByteArray(int(KLKeyedArchive::kMaxFileBytes), 'x') + "</string>", "") },
    };
    for (const auto &[name, text] : cases) {
        SCOPED_TRACE(name);
        const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(text);
        EXPECT_EQ(read.code(), KLErrorCode::FileOpenFailed);
        // The code is the same for all the cases, so the detail is what tells a caller about the
        // cause; it must not be empty.
        EXPECT_FALSE(read.error().detail.isEmpty());
    }

    // Shared objects are fine as long as nothing leads back: a string used twice.
    const KLResult<KLKeyedArchive> shared = KLKeyedArchive::fromXml(archiveText(
        "<string>x</string>" + arrayObject({ 1, 1 }), "<key>A</key>" + uid(2) + "<key>B</key>" + uid(1)));
    ASSERT_TRUE(shared.ok()) << shared.error().detail.toStdString();
    // Object 2 lists object 1 twice and the key B names it a third time. A cycle check must
    // therefore look at the objects currently being unfolded, not at all those seen before, or
    // this text would be refused.
    EXPECT_EQ(shared.value().decodeStringList(QStringLiteral("A")),
        QStringList({ QStringLiteral("x"), QStringLiteral("x") }));
    // A key naming the null object is absent.
    const KLResult<KLKeyedArchive> null = KLKeyedArchive::fromXml(archiveText("", "<key>N</key>" + uid(0)));
    ASSERT_TRUE(null.ok());
    // Index 0 is a valid reference, so the text reads, but the key that holds it is left out of
    // the archive.
    EXPECT_FALSE(null.value().contains(QStringLiteral("N")));
}

// Covers writeFile and readFile on the file system: a plain file, a link, things that must be
// refused, and writes that fail. It relies on mkfifo, so it needs a POSIX system.
TEST(KLKeyedArchive, FilesAreWrittenWholeAndOnlyRegularFilesRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Liste.kdx"));
    KLKeyedArchive archive;
    archive.encodeFloat(QStringLiteral("Version"), 1.1f);
    archive.encodeInt64(QStringLiteral("TypeListe"), 4);
    ASSERT_TRUE(archive.writeFile(path).ok());
    const KLResult<KLKeyedArchive> read = KLKeyedArchive::readFile(path);
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    EXPECT_EQ(read.value().decodeInteger(QStringLiteral("TypeListe")), 4);

    // A link to a regular file is read as the file.
    const QString link = dir.filePath(QStringLiteral("Lien.kdx"));
    // The first argument is the target and the second the name of the new link.
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_TRUE(KLKeyedArchive::readFile(link).ok());

    const QString fifo = dir.filePath(QStringLiteral("Tube.kdx"));
    // Opening a pipe for reading normally waits for a writer, and there is none here. A reader
    // that opened it in the ordinary way before checking its type would hang the test rather than
    // fail it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("Gros.kdx"));
    {
        // The block closes the file before readFile looks at it. Resizing gives it the size, one
        // byte over the limit, without writing any content.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(KLKeyedArchive::kMaxFileBytes + 1));
    }
    const QString garbage = dir.filePath(QStringLiteral("Abime.kdx"));
    {
        // The block matters here too: the bytes written are buffered and reach the disk for
        // certain only once the file is closed.
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<plist version=\"1.0\"><dict><key>");
    }
    for (const QString &refused :
        { dir.path(), fifo, big, garbage, dir.filePath(QStringLiteral("Absent.kdx")) }) {
        SCOPED_TRACE(refused.toStdString());
        const KLResult<KLKeyedArchive> result = KLKeyedArchive::readFile(refused);
        EXPECT_EQ(result.code(), KLErrorCode::FileOpenFailed);
        // The argument of the error is the bare file name, without its folder, also when the path
        // names the folder itself.
        EXPECT_EQ(result.error().arguments, QStringList { QFileInfo(refused).fileName() });
    }

    // A failed write leaves the former file whole.
    const QString missingFolder = dir.filePath(QStringLiteral("absent/Liste.kdx"));
    // The parent folder does not exist, and writeFile reports that instead of creating it.
    EXPECT_EQ(archive.writeFile(missingFolder).code(), KLErrorCode::ExportWriteFailed);
    KLKeyedArchive unwritable;
    unwritable.encodeArray(QStringLiteral("Dates"), { QDateTime::currentDateTime() });
    // The target already holds the archive written above. Since the conversion fails on the date,
    // the file must not have been emptied or replaced by then, which the next line checks by
    // reading it again.
    EXPECT_EQ(unwritable.writeFile(path).code(), KLErrorCode::ExportWriteFailed);
    EXPECT_TRUE(KLKeyedArchive::readFile(path).ok());
}

namespace
{

// The element name of each top-level key of an archive file and, for a
// reference, the element name and text of the object it names; read with
// a plain stream reader, not through the archive.
struct TopEntry {
    // For a reference this is the word uid rather than the dict element that carries it in the
    // XML, which lets the tests tell references from direct values.
    QString element;
    QString objectElement;
    QString objectText;
};

// Walks the XML once, counting depth by hand: plist is 1, the root dictionary 2, its keys and
// values 3, and the entries of $objects and $top 4. References are kept as indices during the walk
// and looked up afterwards, so the order of $objects and $top in the text does not matter.
QMap<QString, TopEntry> topEntries(const QByteArray &xml, QStringList *rootKeys)
{
    QXmlStreamReader reader(xml);
    QList<std::pair<QString, QString>> objects; // element, text
    QMap<QString, std::pair<QString, QString>> top; // key -> element, uid or text
    // Must equal the number of open elements at each turn of the loop. Reader calls that consume
    // an end tag themselves hide it from the loop, so each of those paths lowers the depth on its
    // own.
    int depth = 0;
    QString rootKey;
    QString topKey;
    bool inObjects = false;
    bool inTop = false;
    // The reader also reports its end after an error, so malformed XML ends the loop; the check
    // after it makes the test fail.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const QString name = reader.name().toString();
            if (depth == 3 && name == QLatin1String("key")) {
                rootKey = reader.readElementText();
                rootKeys->append(rootKey);
                --depth;
                continue;
            }
            // A value of the root dictionary belongs to the key read just before it. It is not
            // consumed here, so its end tag comes back through the loop and lowers the depth
            // there.
            if (depth == 3) {
                inObjects = rootKey == QLatin1String("$objects") && name == QLatin1String("array");
                inTop = rootKey == QLatin1String("$top") && name == QLatin1String("dict");
                continue;
            }
            if (inObjects && depth == 4) {
                // A dictionary is recorded without text and left open: its contents pass by at
                // depth 5 and below, where no branch takes them, and its end tag restores the
                // depth. Other objects are read to their end here. Each object must be appended,
                // the $null string included, as its position in the list is the index references
                // use.
                const QString text = name == QLatin1String("dict")
                    ? QString()
                    : reader.readElementText(QXmlStreamReader::SkipChildElements);
                objects.append({ name, text });
                if (name != QLatin1String("dict"))
                    --depth;
                continue;
            }
            if (inTop && depth == 4 && name == QLatin1String("key")) {
                topKey = reader.readElementText();
                --depth;
                continue;
            }
            if (inTop && depth == 4) {
                if (name == QLatin1String("dict")) {
                    // The calls follow the fixed shape of a reference: enter the key and read past
                    // it, enter the integer and read it, then skip to the end of the enclosing
                    // dictionary. That last step consumes its end tag, hence the decrement shared
                    // with the other branch.
                    reader.readNextStartElement(); // key CF$UID
                    reader.readElementText();
                    reader.readNextStartElement(); // integer
                    top.insert(topKey, { QStringLiteral("uid"), reader.readElementText() });
                    reader.skipCurrentElement();
                } else {
                    // For a boolean the element name is the value itself, and the text is empty.
                    top.insert(topKey, { name, reader.readElementText() });
                }
                --depth;
                continue;
            }
        } else if (reader.isEndElement()) {
            --depth;
            if (depth < 3) {
                inObjects = false;
                inTop = false;
            }
        }
    }
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    QMap<QString, TopEntry> entries;
    for (auto it = top.constBegin(); it != top.constEnd(); ++it) {
        TopEntry entry { it->first, {}, {} };
        if (entry.element == QLatin1String("uid")) {
            const int index = it->second.toInt();
            // An index outside the table leaves the object fields empty, so a comparison in the
            // test fails instead of the lookup.
            if (index >= 0 && index < objects.size()) {
                entry.objectElement = objects.at(index).first;
                entry.objectText = objects.at(index).second;
            }
        }
        entries.insert(it.key(), entry);
    }
    return entries;
}

} // namespace

// Reads the written XML without KLKeyedArchive, since a writer and a reader that shared the same
// mistake would still pass a round trip.
TEST(KLKeyedArchive, WrittenFileReadsAsAKeyedArchiveWithoutTheCodec)
{
    KLKeyedArchive archive;
    archive.encodeFloat(QStringLiteral("Version"), 1.1f);
    archive.encodeInt64(QStringLiteral("TypeListe"), 6);
    archive.encodeBool(QStringLiteral("TriAsc"), false);
    archive.encodeString(QStringLiteral("ColonnesTriee"), QStringLiteral("305"));
    archive.encodeStringList(QStringLiteral("Colonnes"), { QStringLiteral("305-50.000000") });
    const KLResult<QByteArray> xml = archive.toXml();
    ASSERT_TRUE(xml.ok());

    EXPECT_TRUE(xml.value().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(xml.value().contains("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""));
    // The float is written with the shortest digits that give it back, not with those of its
    // double, 1.10000002 and more.
    EXPECT_TRUE(xml.value().contains("<real>1.1</real>"));

    QStringList rootKeys;
    const QMap<QString, TopEntry> top = topEntries(xml.value(), &rootKeys);
    // The comparison includes the order of the four root keys.
    EXPECT_EQ(rootKeys,
        QStringList({ QStringLiteral("$archiver"), QStringLiteral("$objects"), QStringLiteral("$top"),
            QStringLiteral("$version") }));
    ASSERT_EQ(top.size(), 5);
    // Numbers and booleans stand directly in $top, while strings and lists go into the object
    // table and leave a reference behind.
    EXPECT_EQ(top.value(QStringLiteral("Version")).element, QStringLiteral("real"));
    EXPECT_EQ(top.value(QStringLiteral("TypeListe")).element, QStringLiteral("integer"));
    EXPECT_EQ(top.value(QStringLiteral("TriAsc")).element, QStringLiteral("false"));
    EXPECT_EQ(top.value(QStringLiteral("ColonnesTriee")).element, QStringLiteral("uid"));
    EXPECT_EQ(top.value(QStringLiteral("ColonnesTriee")).objectElement, QStringLiteral("string"));
    EXPECT_EQ(top.value(QStringLiteral("ColonnesTriee")).objectText, QStringLiteral("305"));
    EXPECT_EQ(top.value(QStringLiteral("Colonnes")).element, QStringLiteral("uid"));
    EXPECT_EQ(top.value(QStringLiteral("Colonnes")).objectElement, QStringLiteral("dict"));
}

// A reader may raise the bounds for large files, never beyond the ceilings:
// an archive of more objects and bytes than the defaults allow reads only
// within bounds that take it, and object arrays take a bound of their own.
TEST(KLKeyedArchive, BoundsCanBeRaisedUpToTheCeilings)
{
    KLKeyedArchive archive;
    QList<KLKeyedArchive> objects;
    for (int i = 0; i < 60000; ++i) {
        KLKeyedArchive object;
        object.setClassName(QStringLiteral("Case"));
        // The number makes each text different, so the size of the archive does not come from
        // repeated values.
        object.encodeString(QStringLiteral("Nom"), QStringLiteral("Case numéro %1 d'un grand arbre").arg(i));
        objects << object;
    }
    archive.encodeObjectArray(QStringLiteral("Cases"), objects);
    const KLResult<QByteArray> xml = archive.toXml();
    ASSERT_TRUE(xml.ok());
    ASSERT_GT(xml.value().size(), KLKeyedArchive::kMaxFileBytes);

    EXPECT_FALSE(KLKeyedArchive::fromXml(xml.value(), { QStringLiteral("Case") }).ok());
    KLKeyedArchive::Limits large;
    // These come to 67,108,864 bytes, 1,048,576 objects, 1,048,576 values and 4,194,304 nodes,
    // enough for the 60000 objects written above.
    large.maxFileBytes = 64 << 20;
    large.maxObjects = 1 << 20;
    large.maxValues = 1 << 20;
    large.maxNodes = 1 << 22;
    const KLResult<KLKeyedArchive> read
        = KLKeyedArchive::fromXml(xml.value(), { QStringLiteral("Case") }, large);
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    // The bounds given to fromXml do not carry over: decodeObjectArray has a default of its own,
    // which 60000 elements exceed. Passing the bound as the third argument takes exactly that
    // many, and one less refuses the array.
    EXPECT_FALSE(read.value().decodeObjectArray(QStringLiteral("Cases"), { QStringLiteral("Case") }));
    const auto cases
        = read.value().decodeObjectArray(QStringLiteral("Cases"), { QStringLiteral("Case") }, 60000);
    ASSERT_TRUE(cases);
    EXPECT_EQ(cases->size(), 60000);
    EXPECT_FALSE(read.value().decodeObjectArray(QStringLiteral("Cases"), { QStringLiteral("Case") }, 59999));

    // Each bound on its own refuses the text.
    for (int which = 0; which < 4; ++which) {
        // Starts again from the generous bounds each time, so a refusal is due to the one bound
        // lowered in this turn. The table holds $null besides the 60000 objects, so 60000 is too
        // few objects.
        KLKeyedArchive::Limits tight = large;
        if (which == 0)
            tight.maxFileBytes = xml.value().size() - 1;
        else if (which == 1)
            tight.maxObjects = 60000;
        else if (which == 2)
            tight.maxValues = 60000;
        else
            tight.maxNodes = 60000;
        EXPECT_FALSE(KLKeyedArchive::fromXml(xml.value(), { QStringLiteral("Case") }, tight).ok()) << which;
    }

    // Asking for more than the ceiling gives the ceiling: a file above
    // 256 MiB is never read.
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("Enorme.kax"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(KLKeyedArchive::kCeilingFileBytes + 1));
    }
    KLKeyedArchive::Limits beyond = large;
    // The cast comes first because shifting a plain int by 40 would overflow it.
    beyond.maxFileBytes = qint64(1) << 40;
    const KLResult<KLKeyedArchive> refused = KLKeyedArchive::readFile(huge, {}, beyond);
    EXPECT_EQ(refused.code(), KLErrorCode::FileOpenFailed);
    // The detail is compared because the code alone proves little: a file without content worth
    // reading would also give FileOpenFailed once read.
    EXPECT_EQ(refused.error().detail, QStringLiteral("the archive is too large"));
}

// Equal values written once read back as written each where it stands, in
// a shorter text.
TEST(KLKeyedArchive, EqualValuesCanBeWrittenOnce)
{
    KLKeyedArchive archive;
    QList<KLKeyedArchive> objects;
    for (int i = 0; i < 50; ++i) {
        KLKeyedArchive object;
        object.setClassName(QStringLiteral("Case"));
        object.encodeDictionary(QStringLiteral("Police"),
            { { QStringLiteral("NSName"), QStringLiteral("Helvetica") },
                { QStringLiteral("NSSize"), 12.5 } });
        // The first element is 0, 1 or 2 and everything else is the same in each object, so the 50
        // objects amount to three distinct ones. Object 4, for instance, equals object 1.
        object.encodeArray(QStringLiteral("Ids"), { qint64(i % 3), qint64(7) });
        object.encodeData(QStringLiteral("Image"), QByteArray(64, 'x'));
        objects << object;
    }
    archive.encodeObjectArray(QStringLiteral("Cases"), objects);
    archive.encodeObjectArray(QStringLiteral("Encore"), objects.mid(0, 2));
    const KLResult<QByteArray> plain = archive.toXml();
    const KLResult<QByteArray> shared = archive.toXml(KLKeyedArchive::Sharing::EqualValues);
    ASSERT_TRUE(plain.ok() && shared.ok());
    EXPECT_LT(shared.value().size() * 5, plain.value().size());
    // The reader is not told that values were shared: a shared value is just an object with
    // several references to it.
    const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(shared.value(), { QStringLiteral("Case") });
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    EXPECT_TRUE(read.value() == KLKeyedArchive::fromXml(plain.value(), { QStringLiteral("Case") }).value());
    EXPECT_EQ(
        read.value().decodeObjectArray(QStringLiteral("Cases"), { QStringLiteral("Case") })->size(), 50);
}

// The binary and the XML forms, with or without shared values, read back
// the same archive; an archive read from the binary form writes the same
// bytes again.
TEST(KLKeyedArchive, BinaryAndXmlFormsReadBackTheSame)
{
    KLKeyedArchive archive;
    archive.encodeInt(QStringLiteral("Int"), -42);
    archive.encodeInt64(QStringLiteral("Int64"), Q_INT64_C(9000000000123));
    archive.encodeFloat(QStringLiteral("Float"), 1.1f);
    archive.encodeBool(QStringLiteral("Oui"), true);
    archive.encodeString(QStringLiteral("Texte"), QStringLiteral("Élise <&> \"Côte\" $null"));
    archive.encodeString(QStringLiteral("Vide"), QString());
    archive.encodeArray(
        QStringLiteral("Nombres"), { qint64(1), 2.5, true, QStringLiteral("x"), QVariantList { qint64(3) } });
    archive.encodeDictionary(QStringLiteral("Dico"),
        { { QStringLiteral("a"), qint64(1) },
            { QStringLiteral("b"), QVariantMap { { QStringLiteral("c"), 0.5 } } } });
    archive.encodeData(QStringLiteral("Octets"), QByteArray("\x00\x01\xff", 3));
    archive.encodeColor(QStringLiteral("Couleur"), QColor::fromRgbF(0.25, 0.5, 1, 1));
    QList<KLKeyedArchive> objects;
    for (int i = 0; i < 20; ++i) {
        KLKeyedArchive object;
        object.setClassName(QStringLiteral("Case"));
        object.encodeInt(QStringLiteral("Id"), i % 5);
        // Lengths run from 0 to 19 with a character outside ASCII. The binary form keeps a length
        // below 15 in the marker byte and writes longer ones separately, so both ways are
        // exercised.
        object.encodeString(QStringLiteral("Nom"), QString(i, QChar(0x263a)));
        objects << object;
    }
    archive.encodeObjectArray(QStringLiteral("Cases"), objects);

    const QStringList accepted { QStringLiteral("Case") };
    // The archive as read from XML, not the one built above, is what the binary readings are
    // compared with.
    const KLResult<KLKeyedArchive> reference = KLKeyedArchive::fromXml(archive.toXml().value(), accepted);
    ASSERT_TRUE(reference.ok()) << reference.error().detail.toStdString();
    for (const auto sharing : { KLKeyedArchive::Sharing::None, KLKeyedArchive::Sharing::EqualValues }) {
        SCOPED_TRACE(int(sharing));
        const KLResult<QByteArray> binary = archive.toData(sharing, KLKeyedArchive::Format::Binary);
        ASSERT_TRUE(binary.ok()) << binary.error().detail.toStdString();
        EXPECT_TRUE(binary.value().startsWith("bplist00"));
        EXPECT_LT(binary.value().size(), archive.toData(sharing, KLKeyedArchive::Format::Xml).value().size());
        // Despite its name, fromXml takes the binary form as well and recognises it from the
        // bytes; no format is passed.
        const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(binary.value(), accepted);
        ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
        EXPECT_TRUE(read.value() == reference.value());
        // Holds only if reading keeps the order of the keys and the kind of each number, and if
        // writing depends on nothing but the values.
        EXPECT_EQ(read.value().toData(sharing, KLKeyedArchive::Format::Binary).value(), binary.value());
    }

    // Written to a file, and bounded by the file-size limit there as well.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.kax"));
    ASSERT_TRUE(
        archive.writeFile(path, KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary).ok());
    const KLResult<KLKeyedArchive> file = KLKeyedArchive::readFile(path, accepted);
    ASSERT_TRUE(file.ok()) << file.error().detail.toStdString();
    EXPECT_TRUE(file.value() == reference.value());
    KLKeyedArchive::Limits tight;
    // One byte less than the file has, so the size alone must cause the refusal.
    tight.maxFileBytes = QFileInfo(path).size() - 1;
    EXPECT_FALSE(KLKeyedArchive::readFile(path, accepted, tight).ok());
}

// An object referred to from several places reads as the same value each
// time, and still counts as nested wherever it stands: met again deeper
// down, beyond the bound, the text is unreadable.
TEST(KLKeyedArchive, SharedObjectsNestWhereverTheyStand)
{
    // Objects 1 to 25: a chain of arrays ending in a string, 25 levels deep.
    QByteArray objects;
    for (int i = 1; i <= 25; ++i)
        objects += i < 25 ? arrayObject({ i + 1 }) : QByteArray("<string>end</string>");
    // 26: an array holding the chain; 27 to 31 and 32 to 41: chains of 5
    // and of 10 arrays leading to it.
    objects += arrayObject({ 1 });
    for (int i = 27; i <= 31; ++i)
        objects += arrayObject({ i < 31 ? i + 1 : 1 });
    for (int i = 32; i <= 41; ++i)
        objects += arrayObject({ i < 41 ? i + 1 : 1 });

    // Counting the string as a level, A reaches 1 + 25 = 26 levels and B 5 + 25 = 30, both within
    // the bound.
    const KLResult<KLKeyedArchive> near
        = KLKeyedArchive::fromXml(archiveText(objects, "<key>A</key>" + uid(26) + "<key>B</key>" + uid(27)));
    ASSERT_TRUE(near.ok()) << near.error().detail.toStdString();
    // Taking the first element removes array 26, which leaves the chain itself; for B the five
    // arrays 27 to 31 have to be removed to reach the same value.
    QVariant a = near.value().value(QStringLiteral("A")).toList().value(0);
    QVariant b = near.value().value(QStringLiteral("B"));
    for (int i = 0; i < 5; ++i)
        b = b.toList().value(0);
    EXPECT_EQ(a, b);
    for (int i = 0; i < 24; ++i)
        a = a.toList().value(0);
    EXPECT_EQ(a, QVariant(QStringLiteral("end")));

    // B now reaches 10 + 25 = 35 levels. The chain was already met under A at an acceptable depth,
    // so a reader that kept the result of the first visit without its height would miss the
    // excess.
    const KLResult<KLKeyedArchive> far
        = KLKeyedArchive::fromXml(archiveText(objects, "<key>A</key>" + uid(26) + "<key>B</key>" + uid(32)));
    EXPECT_EQ(far.code(), KLErrorCode::FileOpenFailed);

    // Values reached twice count twice.
    KLKeyedArchive::Limits limits;
    // Object 26 and its chain make 26 values, which fit into 40; reached from two keys they make
    // 52, which do not. The number of objects in the table is the same either way.
    limits.maxValues = 40;
    const QByteArray twice = archiveText(objects, "<key>A</key>" + uid(26) + "<key>C</key>" + uid(26));
    EXPECT_TRUE(KLKeyedArchive::fromXml(twice, {}, KLKeyedArchive::Limits {}).ok());
    EXPECT_FALSE(KLKeyedArchive::fromXml(twice, {}, limits).ok());
}

// Values that share their storage (copies of one another) are written as
// equal values written apart would be, and nest wherever they stand.
TEST(KLKeyedArchive, CopiesAreWrittenAsEqualValues)
{
    // Each call builds 25 new lists around a new leaf, so two results are equal without sharing
    // storage, unlike copies of one QVariant.
    const auto chain = [] {
        QVariant value = QStringLiteral("leaf");
        for (int i = 0; i < 25; ++i)
            value = QVariantList { value };
        return value;
    };
    const auto object = [](const QString &className) {
        KLKeyedArchive object;
        object.setClassName(className);
        object.encodeString(QStringLiteral("Nom"), QStringLiteral("Élise"));
        object.encodeDictionary(QStringLiteral("Police"), { { QStringLiteral("NSSize"), 12.5 } });
        return object;
    };
    const QVariant shared = chain();
    const KLKeyedArchive sharedObject = object(QStringLiteral("Case"));
    KLKeyedArchive copies;
    copies.encodeArray(QStringLiteral("A"), { shared, shared });
    copies.encodeObjectArray(QStringLiteral("B"), { sharedObject, sharedObject });
    // Encodes the values of the object as a plain dictionary, without its class. The same storage
    // thus appears under B as part of an object and under C and D as a dictionary.
    copies.encodeDictionary(QStringLiteral("C"), sharedObject.values());
    copies.encodeDictionary(QStringLiteral("D"), sharedObject.values());
    KLKeyedArchive apart;
    apart.encodeArray(QStringLiteral("A"), { chain(), chain() });
    apart.encodeObjectArray(
        QStringLiteral("B"), { object(QStringLiteral("Case")), object(QStringLiteral("Case")) });
    apart.encodeDictionary(QStringLiteral("C"), object(QStringLiteral("Case")).values());
    apart.encodeDictionary(QStringLiteral("D"), object(QStringLiteral("Case")).values());
    for (const auto sharing : { KLKeyedArchive::Sharing::None, KLKeyedArchive::Sharing::EqualValues }) {
        for (const auto format : { KLKeyedArchive::Format::Xml, KLKeyedArchive::Format::Binary }) {
            SCOPED_TRACE(int(sharing) * 2 + int(format));
            const KLResult<QByteArray> written = copies.toData(sharing, format);
            ASSERT_TRUE(written.ok()) << written.error().detail.toStdString();
            // The bytes must match in each combination. With Sharing::None in particular, common
            // storage in memory must not lead the writer to share objects in the output.
            EXPECT_EQ(written.value(), apart.toData(sharing, format).value());
        }
    }

    // An object sharing another's values under another class is another object.
    KLKeyedArchive renamed = sharedObject;
    renamed.setClassName(QStringLiteral("Autre"));
    KLKeyedArchive classes;
    classes.encodeObjectArray(QStringLiteral("B"), { sharedObject, renamed });
    const KLResult<KLKeyedArchive> read
        = KLKeyedArchive::fromXml(classes.toXml(KLKeyedArchive::Sharing::EqualValues).value(),
            { QStringLiteral("Case"), QStringLiteral("Autre") });
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    const auto both = read.value().decodeObjectArray(
        QStringLiteral("B"), { QStringLiteral("Case"), QStringLiteral("Autre") });
    ASSERT_TRUE(both && both->size() == 2);
    EXPECT_EQ(both->at(0).className(), QStringLiteral("Case"));
    EXPECT_EQ(both->at(1).className(), QStringLiteral("Autre"));

    // A copy met again deeper down, beyond the bound, makes the archive unwritable.
    QVariant deeper = shared;
    // Eight more lists around the 25 make 33. Under A the same value sits in one list only, 26 in
    // all, and is written first, so its depth has to be counted again when B reaches it.
    for (int i = 0; i < 8; ++i)
        deeper = QVariantList { deeper };
    KLKeyedArchive tooDeep;
    tooDeep.encodeArray(QStringLiteral("A"), { shared });
    tooDeep.encodeArray(QStringLiteral("B"), deeper.toList());
    for (const auto sharing : { KLKeyedArchive::Sharing::None, KLKeyedArchive::Sharing::EqualValues })
        EXPECT_EQ(
            tooDeep.toData(sharing, KLKeyedArchive::Format::Binary).code(), KLErrorCode::ExportWriteFailed);
}

// The binary form is written straight from the archive's values: its bytes
// are those the generic property-list writer makes of the archive's
// property list, for every kind of value, shared or not, in both sharings.
TEST(KLKeyedArchive, BinaryFormIsThePropertyListsBinaryText)
{
    const auto box = [](int i) {
        KLKeyedArchive object;
        object.setClassName(i % 2 ? QStringLiteral("Case") : QStringLiteral("Cadre"));
        object.encodeInt(QStringLiteral("Id"), i % 4);
        // Runs from 2^20 to 2^59 for i up to 39. From i = 12 on the number no longer fits into 32
        // bits, so integers of different widths are written. It also differs for each i, so no two
        // boxes are equal as a whole and sharing works on the values inside them.
        object.encodeInt64(QStringLiteral("Grand"), Q_INT64_C(1) << (20 + i));
        object.encodeInt(QStringLiteral("Négatif"), -i);
        object.encodeFloat(QStringLiteral("Taille"), 0.5F * float(i % 3));
        object.encodeBool(QStringLiteral("Oui"), i % 3 == 0);
        object.encodeString(QStringLiteral("Nom"), i % 5 ? QStringLiteral("Élise ☺") : QString::number(i));
        object.encodeStringList(QStringLiteral("Prénoms"), { QStringLiteral("A"), QString::number(i % 2) });
        // Sixteen or seventeen bytes of one of three letters, which gives six distinct contents
        // over the boxes, each met several times.
        object.encodeData(QStringLiteral("Image"), QByteArray(16 + i % 2, char('a' + i % 3)));
        object.encodeDictionary(QStringLiteral("Police"),
            { { QStringLiteral("NSName"), QStringLiteral("Helvetica") }, { QStringLiteral("NSSize"), 12.5 },
                { QStringLiteral("Vide"), QVariantMap() } });
        object.encodeArray(QStringLiteral("Ids"),
            { qint64(i % 3), 2.5, true, QVariantList(), QVariantList { QStringLiteral("$null") } });
        return object;
    };
    KLKeyedArchive archive;
    // The key and the two values repeat what the archive writes around its contents: the null
    // object, the archiver name and the version number. A writer that merges equal values has to
    // treat them as the generic one does.
    archive.encodeString(QStringLiteral("$null"), QStringLiteral("NSKeyedArchiver"));
    archive.encodeInt(QStringLiteral("Version"), 100000);
    // Negative zero compares equal to zero but has other bits, and Taille holds a plain 0 whenever
    // i is divisible by 3. Merging reals by comparison instead of by their bits would change the
    // output.
    archive.encodeDouble(QStringLiteral("Réel"), -0.0);
    QList<KLKeyedArchive> boxes;
    for (int i = 0; i < 40; ++i)
        boxes << box(i);
    archive.encodeObjectArray(QStringLiteral("Cases"), boxes);
    archive.encodeObjectArray(QStringLiteral("Encore"), boxes.mid(3, 5));
    KLKeyedArchive parent = box(7);
    // box(8) is built anew while boxes.at(8) is a copy from the list, so the parent holds the same
    // value once with separate storage and once with common storage.
    parent.encodeObject(QStringLiteral("Enfant"), box(8));
    parent.encodeObject(QStringLiteral("Même"), boxes.at(8));
    archive.encodeObject(QStringLiteral("Parent"), parent);
    QVariant deep = QStringLiteral("feuille");
    // Each turn puts the previous value and a number into a new list, 20 levels in all. The
    // finished value is then encoded twice in one array.
    for (int i = 0; i < 20; ++i)
        deep = QVariantList { deep, qint64(i) };
    archive.encodeArray(QStringLiteral("Profond"), { deep, deep });
    // An object with a class and no values at all.
    KLKeyedArchive empty;
    empty.setClassName(QStringLiteral("Case"));
    archive.encodeObject(QStringLiteral("Vide"), empty);

    for (const auto sharing : { KLKeyedArchive::Sharing::None, KLKeyedArchive::Sharing::EqualValues }) {
        SCOPED_TRACE(int(sharing));
        const KLResult<QByteArray> direct = archive.toData(sharing, KLKeyedArchive::Format::Binary);
        // Takes the longer way for comparison: the archive becomes a tree of nodes, which the
        // generic writer then turns into bytes.
        const KLResult<KLPropertyListNode> plist = archive.propertyList(sharing);
        ASSERT_TRUE(direct.ok() && plist.ok());
        EXPECT_TRUE(direct.value() == KLPropertyList::write(plist.value(), KLPropertyList::Format::Binary));
        // An archive without any key, the smallest case, must agree between the two writers as
        // well.
        KLKeyedArchive nothing;
        EXPECT_TRUE(nothing.toData(sharing, KLKeyedArchive::Format::Binary).value()
            == KLPropertyList::write(nothing.propertyList(sharing).value(), KLPropertyList::Format::Binary));
    }

    // A value it cannot hold fails the same way in both writers.
    KLKeyedArchive unwritable = archive;
    // The infinity follows a valid element, so the failure is met in the middle of an array, after
    // the other keys copied from the archive.
    unwritable.encodeArray(QStringLiteral("Infini"), { qint64(1), std::numeric_limits<double>::infinity() });
    const KLResult<QByteArray> refused
        = unwritable.toData(KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary);
    EXPECT_EQ(refused.code(), KLErrorCode::ExportWriteFailed);
    EXPECT_EQ(
        refused.error().detail, unwritable.propertyList(KLKeyedArchive::Sharing::EqualValues).error().detail);
}
