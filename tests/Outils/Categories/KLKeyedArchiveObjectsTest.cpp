/*
 * Checks keyed archives that hold objects with a class name, in memory, as XML text and in files.
 * Archives are built with the encode methods, written with toXml, read with fromXml and compared,
 * while malformed texts are put together by the small helpers below. Two barriers are tested
 * throughout: the reader refuses a text holding a class its caller did not name, and each decode
 * call names the classes it accepts once more. Fonts, colours and pictures are also checked as
 * single values, where an unsound value must read as missing.
 */
#include "Outils/Categories/KLKeyedArchive.h"

#include "support/KLHostilePictures.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace
{

// The class of most test objects. kCadre is the second class, needed to show that accepting one
// does not accept the other.
const QString kCase = QStringLiteral("KLTestCase");
const QString kCadre = QStringLiteral("KLTestCadre");

// Puts the given fragments into a complete archive text. "$null" takes index 0 of "$objects", so
// the first object passed in has index 1, the next one index 2, and so on. Nothing is checked or
// escaped, which is what lets the tests write broken archives.
QByteArray archiveText(const QByteArray &objects, const QByteArray &top)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<plist version=\"1.0\"><dict>"
                      "<key>$archiver</key><string>NSKeyedArchiver</string>"
                      "<key>$objects</key><array><string>$null</string>")
        + objects + "</array><key>$top</key><dict>" + top
        + "</dict><key>$version</key><integer>100000</integer></dict></plist>";
}

// A reference is a dictionary with the one key "CF$UID", whose integer is an index into
// "$objects".
QByteArray uid(int index)
{
    return "<dict><key>CF$UID</key><integer>" + QByteArray::number(index) + "</integer></dict>";
}

// The entry that the "$class" of an object refers to. It takes up an index of "$objects" like the
// objects themselves, so its place in the text matters.
QByteArray classDescription(const QByteArray &name)
{
    return "<dict><key>$classes</key><array><string>" + name
        + "</string><string>NSObject</string></array><key>$classname</key><string>" + name
        + "</string></dict>";
}

// An object whose "$class" is the reference given, with extra entries.
QByteArray objectWithClass(int classReference, const QByteArray &entries = {})
{
    return "<dict>" + entries + "<key>$class</key>" + uid(classReference) + "</dict>";
}

// An archive needs a class name to be written as an object inside another one.
KLKeyedArchive object(const QString &className)
{
    KLKeyedArchive archive;
    archive.setClassName(className);
    return archive;
}

QByteArray png(const QImage &image)
{
    return KLHostilePictures::encoded(image, "PNG");
}

using KLHostilePictures::pngClaiming;

} // namespace

TEST(KLKeyedArchiveObjects, NestedObjectsArraysAndValuesComeBack)
{
    // A half transparent colour and a single yellow pixel make the comparison notice lost
    // transparency or moved pixels.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 128));
    picture.setPixelColor(1, 1, Qt::yellow);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(11.5);
    font.setBold(true);
    font.setItalic(true);

    KLKeyedArchive frame = object(kCadre);
    frame.encodeString(QStringLiteral("KLArchiver_Nom"), QStringLiteral("Cadre_Or"));
    frame.encodeFloat(QStringLiteral("KLArchiver_Largeur"), 12.3f);
    frame.encodeData(QStringLiteral("KLArchiver_Image"), KLKeyedArchive::imageToValue(picture).toByteArray());

    KLKeyedArchive inner = object(kCase);
    inner.encodeInt(QStringLiteral("Niveau"), 2);
    KLKeyedArchive box = object(kCase);
    box.encodeInt(QStringLiteral("KLArchiver_Type"), 3);
    box.encodeBool(QStringLiteral("KLArchiver_Vrai"), true);
    box.encodeColor(QStringLiteral("KLArchiver_Couleur"), QColor(25, 50, 90));
    box.encodeFont(QStringLiteral("KLArchiver_Police"), font);
    box.encodeObject(QStringLiteral("KLArchiver_Cadre"), frame);
    // The same object twice and one without entries: equal elements must not be merged, and an
    // empty object must not be dropped.
    box.encodeObjectArray(QStringLiteral("KLArchiver_Cases"), { inner, inner, object(kCase) });
    box.encodeDictionary(QStringLiteral("KLArchiver_Dico"),
        { { QStringLiteral("cadre"), QVariant::fromValue(frame) },
            { QStringLiteral("couleur"), KLKeyedArchive::colorToValue(Qt::red) },
            { QStringLiteral("police"), KLKeyedArchive::fontToValue(font) } });
    // A number beside an object, to see below what an array of objects does with an element of
    // another kind.
    box.encodeArray(QStringLiteral("KLArchiver_Melange"), { qint64(1), QVariant::fromValue(inner) });

    // The outermost archive has no class name, as it is the holder of the top entries and not an
    // object itself.
    KLKeyedArchive file;
    file.encodeObject(QStringLiteral("root"), box);
    file.encodeInt(QStringLiteral("Version"), 1);
    const KLResult<QByteArray> xml = file.toXml();
    ASSERT_TRUE(xml.ok()) << xml.error().detail.toStdString();
    // Written as the keyed-archive form writes objects.
    // Written as the keyed-archive form writes objects: one class description
    // a class (KLTestCase, KLTestCadre, NSArray, NSDictionary).
    EXPECT_EQ(xml.value().count("<key>$classname</key>"), 4);
    // The box and the three elements of its array are all of this class, yet they share one
    // description, which holds the name twice.
    EXPECT_EQ(xml.value().count("<string>KLTestCase</string>"), 2) << "in $classes and $classname";

    // Both classes must be named although only one is at the root, since the frame lies inside the
    // box.
    const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(xml.value(), { kCase, kCadre });
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    EXPECT_EQ(read.value().kindForKey(QStringLiteral("root")), KLKeyedArchive::Kind::Object);
    const std::optional<KLKeyedArchive> back = read.value().decodeObject(QStringLiteral("root"), { kCase });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->className(), kCase);
    // Compares the whole tree at once; the checks that follow show that the typed methods read the
    // same contents.
    EXPECT_EQ(*back, box);

    EXPECT_EQ(back->decodeInteger(QStringLiteral("KLArchiver_Type")), 3);
    EXPECT_EQ(back->decodeColor(QStringLiteral("KLArchiver_Couleur")), QColor(25, 50, 90));
    const std::optional<QFont> fontBack = back->decodeFont(QStringLiteral("KLArchiver_Police"));
    ASSERT_TRUE(fontBack);
    EXPECT_EQ(fontBack->family(), font.family());
    EXPECT_EQ(fontBack->pointSizeF(), 11.5);
    EXPECT_TRUE(fontBack->bold());
    EXPECT_TRUE(fontBack->italic());
    EXPECT_FALSE(fontBack->underline());

    const std::optional<KLKeyedArchive> frameBack
        = back->decodeObject(QStringLiteral("KLArchiver_Cadre"), { kCadre });
    ASSERT_TRUE(frameBack);
    // 12.3 has no exact binary form, so an exact match shows that the text keeps enough digits to
    // give the same float again.
    EXPECT_EQ(frameBack->decodeFloat(QStringLiteral("KLArchiver_Largeur")), 12.3f);
    const std::optional<QImage> pictureBack
        = KLKeyedArchive::imageFromValue(frameBack->value(QStringLiteral("KLArchiver_Image")));
    ASSERT_TRUE(pictureBack);
    // QImage finds two pictures different when their formats differ, so the decoded one is brought
    // to the format of the original first.
    EXPECT_EQ(pictureBack->convertToFormat(QImage::Format_ARGB32), picture);

    const std::optional<QList<KLKeyedArchive>> boxes
        = back->decodeObjectArray(QStringLiteral("KLArchiver_Cases"), { kCase });
    ASSERT_TRUE(boxes);
    ASSERT_EQ(boxes->size(), 3);
    EXPECT_EQ(boxes->at(1).decodeInteger(QStringLiteral("Niveau")), 2);
    EXPECT_TRUE(boxes->at(2).keys().isEmpty());

    const QVariantMap dico = back->value(QStringLiteral("KLArchiver_Dico")).toMap();
    // An object inside a dictionary comes back as an archive within the QVariant, and a colour or
    // a font as the value that its own function reads.
    EXPECT_EQ(dico.value(QStringLiteral("cadre")).value<KLKeyedArchive>(), frame);
    EXPECT_EQ(KLKeyedArchive::colorFromValue(dico.value(QStringLiteral("couleur"))), QColor(Qt::red));
    EXPECT_EQ(KLKeyedArchive::fontFromValue(dico.value(QStringLiteral("police")))->family(), font.family());
    // Elements that are not objects are skipped from arrays of objects.
    EXPECT_EQ(back->decodeObjectArray(QStringLiteral("KLArchiver_Melange"), { kCase })->size(), 1);
}

TEST(KLKeyedArchiveObjects, ObjectsOfClassesNotAcceptedAreRefused)
{
    // One object nested in another and one array of mixed classes, so that both ways of holding an
    // object meet the check.
    KLKeyedArchive file;
    KLKeyedArchive box = object(kCase);
    box.encodeObject(QStringLiteral("cadre"), object(kCadre));
    file.encodeObject(QStringLiteral("root"), box);
    file.encodeObjectArray(QStringLiteral("liste"), { object(kCase), object(kCadre), object(kCase) });
    const QByteArray xml = file.toXml().value();

    // The reader that names no class, or not all of them, refuses the text.
    for (const QStringList &accepted : { QStringList(), QStringList { kCase }, QStringList { kCadre } }) {
        // None of these lists covers the text, which holds both classes. Naming only kCase fails
        // because of the nested frame, and naming only kCadre fails at the root already.
        SCOPED_TRACE(accepted.join(QLatin1Char(',')).toStdString());
        const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(xml, accepted);
        EXPECT_EQ(read.code(), KLErrorCode::FileOpenFailed);
        EXPECT_FALSE(read.error().detail.isEmpty());
    }

    // Reading with both classes does not hand out either of them at every key: asking for a kCadre
    // at "root", where a kCase lies, still gives nothing.
    const KLKeyedArchive read = KLKeyedArchive::fromXml(xml, { kCase, kCadre }).value();
    EXPECT_FALSE(read.decodeObject(QStringLiteral("root"), { kCadre }));
    EXPECT_FALSE(read.decodeObject(QStringLiteral("absent"), { kCase }));
    EXPECT_FALSE(read.decodeObject(QStringLiteral("liste"), { kCase })) << "an array is not an object";
    EXPECT_FALSE(read.decodeObjectArray(QStringLiteral("root"), { kCase })) << "an object is not an array";
    // Elements of other classes are left out without failing the array: two of the three are
    // kCase. With no accepted class the result is an empty list, which is not the same as a
    // missing one.
    EXPECT_EQ(read.decodeObjectArray(QStringLiteral("liste"), { kCase })->size(), 2);
    EXPECT_EQ(read.decodeObjectArray(QStringLiteral("liste"), {})->size(), 0);

    // Today's archives read as before without classes.
    KLKeyedArchive plain;
    // No classes are passed when this text is read, which is enough for an archive that holds only
    // plain values.
    plain.encodeInt(QStringLiteral("TypeListe"), 4);
    EXPECT_TRUE(KLKeyedArchive::fromXml(plain.toXml().value()).ok());

    // Too long an array of objects is not handed back.
    KLKeyedArchive many;
    // One element more than the bound. Encoding does not report it; the limit shows when the array
    // is asked for.
    many.encodeObjectArray(QStringLiteral("liste"),
        QList<KLKeyedArchive>(KLKeyedArchive::kMaxObjectArrayCount + 1, object(kCase)));
    EXPECT_FALSE(many.decodeObjectArray(QStringLiteral("liste"), { kCase }));
}

TEST(KLKeyedArchiveObjects, ObjectsThatCannotBeReadBackAreNotWritten)
{
    // Wraps an object kMaxDepth + 1 times, each new one holding the former, so the innermost lies
    // beyond the depth allowed.
    KLKeyedArchive deep = object(kCase);
    for (int i = 0; i < KLKeyedArchive::kMaxDepth + 1; ++i) {
        KLKeyedArchive outer = object(kCase);
        outer.encodeObject(QStringLiteral("enfant"), deep);
        deep = outer;
    }
    KLKeyedArchive withDollarKey = object(kCase);
    // Encoding takes this key without complaint and the refusal comes from toXml. In the text,
    // "$class" is the key that holds the reference to an object's class.
    withDollarKey.encodeInt(QStringLiteral("$class"), 1);
    KLKeyedArchive nan = object(kCase);
    nan.encodeDouble(QStringLiteral("x"), std::nan(""));

    // All of these can be built in memory, so the writer is the one that must refuse them. Names
    // such as "NSArray" belong to the form itself and cannot serve as the class of an object.
    const std::pair<const char *, KLKeyedArchive> cases[] = {
        { "no class name", KLKeyedArchive() },
        { "a class name of the form's own", object(QStringLiteral("NSArray")) },
        { "a class name beginning with $", object(QStringLiteral("$null")) },
        { "a key beginning with $", withDollarKey },
        { "nested too deeply", deep },
        { "a number that is not finite", nan },
    };
    for (const auto &[name, nested] : cases) {
        SCOPED_TRACE(name);
        KLKeyedArchive file;
        // Each case is tried under a key and again inside an array, so that neither way of nesting
        // gets round the checks.
        file.encodeObject(QStringLiteral("root"), nested);
        EXPECT_EQ(file.toXml().code(), KLErrorCode::ExportWriteFailed);
        KLKeyedArchive inArray;
        inArray.encodeObjectArray(QStringLiteral("liste"), { nested });
        EXPECT_EQ(inArray.toXml().code(), KLErrorCode::ExportWriteFailed);
    }
}

TEST(KLKeyedArchiveObjects, HostileObjectTextsAreUnreadable)
{
    // Its index depends on where each text places it: 1 in the chain, 2 after a single object, 3
    // after two.
    const QByteArray description = classDescription("KLTestCase");
    // Objects each holding the next one: deeper than the bound.
    QByteArray chain = description;
    // The description is at index 1, so the chain runs over the indexes 2 to 41: forty objects,
    // each referring to the next, and the last one holding nothing. Its root is therefore index 2.
    for (int i = 2; i <= 41; ++i)
        chain += objectWithClass(1, i < 41 ? "<key>enfant</key>" + uid(i + 1) : QByteArray());
    const QByteArray member = "<key>m</key>";

    // To follow a case, count the entries from 1. In "two objects that hold each other" the
    // objects are 1 and 2, each with the other as its member, and the description is 3. Following
    // such references without a check would never end, while an index like 7 or 99 lies past the
    // end of the array.
    const std::pair<const char *, QByteArray> cases[] = {
        { "a class reference out of range", archiveText(objectWithClass(7), "<key>root</key>" + uid(1)) },
        { "a class reference to the null object",
            archiveText(objectWithClass(0), "<key>root</key>" + uid(1)) },
        { "a class reference to the object itself",
            archiveText(objectWithClass(1), "<key>root</key>" + uid(1)) },
        { "a class reference that is a number",
            archiveText("<dict><key>$class</key><integer>2</integer></dict>" + description,
                "<key>root</key>" + uid(1)) },
        { "a class description without its name",
            archiveText(objectWithClass(2) + "<dict><key>$classes</key><array/></dict>",
                "<key>root</key>" + uid(1)) },
        { "an unknown class name",
            archiveText(objectWithClass(2) + classDescription("KLAutreChose"), "<key>root</key>" + uid(1)) },
        { "a class name the form reserves for itself in another shape",
            archiveText(objectWithClass(2) + classDescription("$null"), "<key>root</key>" + uid(1)) },
        { "an object that holds itself",
            archiveText(objectWithClass(2, member + uid(1)) + description, "<key>root</key>" + uid(1)) },
        { "two objects that hold each other",
            archiveText(
                objectWithClass(3, member + uid(2)) + objectWithClass(3, member + uid(1)) + description,
                "<key>root</key>" + uid(1)) },
        { "a member reference out of range",
            archiveText(objectWithClass(2, member + uid(99)) + description, "<key>root</key>" + uid(1)) },
        { "objects nested too deeply", archiveText(chain, "<key>root</key>" + uid(2)) },
        { "an object inside an array of an unknown class",
            archiveText("<dict><key>NS.objects</key><array>" + uid(2) + "</array></dict>" + objectWithClass(3)
                    + classDescription("KLAutreChose"),
                "<key>liste</key>" + uid(1)) },
    };
    for (const auto &[name, text] : cases) {
        SCOPED_TRACE(name);
        const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(text, { kCase });
        // Only KLTestCase is accepted, so KLAutreChose is a well-formed class that this reader
        // does not know.
        EXPECT_EQ(read.code(), KLErrorCode::FileOpenFailed);
        EXPECT_FALSE(read.error().detail.isEmpty());
    }

    // The same shapes done right read: an object and its class description.
    const KLResult<KLKeyedArchive> sound = KLKeyedArchive::fromXml(
        archiveText(
            objectWithClass(2, member + "<integer>5</integer>") + description, "<key>root</key>" + uid(1)),
        { kCase });
    // Shows that the helpers can produce a readable text; without it, the refusals above could
    // come from a mistake in the helpers.
    ASSERT_TRUE(sound.ok()) << sound.error().detail.toStdString();
    EXPECT_EQ(
        sound.value().decodeObject(QStringLiteral("root"), { kCase })->decodeInteger(QStringLiteral("m")), 5);
}

TEST(KLKeyedArchiveObjects, RealsThatAreNotFiniteOrOutOfRangeReadAsMissing)
{
    // These values are read straight from memory. They could not all pass through a text, since
    // toXml refuses numbers that are not finite.
    KLKeyedArchive archive;
    archive.encodeDouble(QStringLiteral("nan"), std::nan(""));
    archive.encodeDouble(QStringLiteral("inf"), std::numeric_limits<double>::infinity());
    archive.encodeDouble(QStringLiteral("huge"), 1e300);
    archive.encodeInt(QStringLiteral("entier"), 7);
    archive.encodeFloat(QStringLiteral("float"), 12.3f);
    for (const char *key : { "nan", "inf" }) {
        EXPECT_FALSE(archive.decodeReal(QLatin1String(key))) << key;
        EXPECT_FALSE(archive.decodeFloat(QLatin1String(key))) << key;
    }
    // 1e300 fits a double but is far above the largest float, about 3.4e38. It must read as
    // missing and not turn into infinity.
    EXPECT_EQ(archive.decodeReal(QStringLiteral("huge")), 1e300);
    EXPECT_FALSE(archive.decodeFloat(QStringLiteral("huge")));
    // A whole number is accepted where a float is asked for.
    EXPECT_EQ(archive.decodeFloat(QStringLiteral("entier")), 7.0f);
    EXPECT_EQ(archive.decodeFloat(QStringLiteral("float")), 12.3f);
    EXPECT_FALSE(archive.decodeFloat(QStringLiteral("absent")));
}

TEST(KLKeyedArchiveObjects, FontsColoursAndPicturesAreReadOnlyWhenSound)
{
    // Fonts.
    const QVariantMap sound = KLKeyedArchive::fontToValue(QFont(QStringLiteral("DejaVu Sans"), 9)).toMap();
    ASSERT_TRUE(KLKeyedArchive::fontFromValue(sound));
    // Gives a copy of the sound font with one entry changed, or removed when the value is an
    // invalid QVariant, which is what {} stands for in the calls below. The sound map itself is
    // never altered.
    auto with = [&sound](const char *key, const QVariant &value) {
        QVariantMap map = sound;
        if (value.isValid())
            map.insert(QLatin1String(key), value);
        else
            map.remove(QLatin1String(key));
        return QVariant(map);
    };
    // Apart from the first, each case differs from the sound font in a single entry, so the
    // refusal can only come from that entry. The types are strict: QVariant would readily convert
    // the text "9" to a number, but it is not taken as a size.
    const std::pair<const char *, QVariant> badFonts[] = {
        { "not a dictionary", QStringLiteral("DejaVu Sans,9") },
        { "no family", with("NSName", {}) },
        { "an empty family", with("NSName", QString()) },
        { "a family too long", with("NSName", QString(300, QLatin1Char('a'))) },
        { "a family that is a number", with("NSName", qint64(3)) },
        { "no size", with("NSSize", {}) },
        { "a size of 0", with("NSSize", 0.0) },
        { "a negative size", with("NSSize", -4.0) },
        { "a size too large", with("NSSize", 1e9) },
        { "a size that is not finite", with("NSSize", std::numeric_limits<double>::infinity()) },
        { "a size that is text", with("NSSize", QStringLiteral("9")) },
        { "a weight out of range", with("Weight", qint64(5000)) },
    };
    for (const auto &[name, value] : badFonts)
        EXPECT_FALSE(KLKeyedArchive::fontFromValue(value)) << name;
    // Fonts read one after the other, equal but for the type of a value or
    // not at all, each read as its own map says.
    const QVariant bold = with("Weight", qint64(700));
    // QVariant finds 700 and 700.0 equal, yet only the integer is a valid weight. A lookup of
    // earlier results by equality alone would confuse the two maps.
    const QVariant boldAsReal = with("Weight", 700.0);
    const QVariant other = KLKeyedArchive::fontToValue(QFont(QStringLiteral("Liberation Serif"), 14));
    const QFont plain(QStringLiteral("DejaVu Sans"), 9);
    QFont underlined = plain;
    underlined.setUnderline(true);
    QFont larger = plain;
    larger.setPointSizeF(9.5);
    // The second round repeats each reading after all the others, so an answer left over from
    // another font would show.
    for (int round = 0; round < 2; ++round) {
        // The plain font comes first and last, with two that differ from it by one property in
        // between: an underline, and a size of 9.5 against 9.
        for (const QFont &font : { plain, underlined, larger, plain }) {
            const QVariantMap value = KLKeyedArchive::fontToValue(font).toMap();
            EXPECT_EQ(value.value(QStringLiteral("Underline")).toBool(), font.underline());
            EXPECT_EQ(value.value(QStringLiteral("NSSize")).toDouble(), font.pointSizeF());
            EXPECT_EQ(KLKeyedArchive::fontFromValue(value)->pointSizeF(), font.pointSizeF());
        }
        EXPECT_EQ(KLKeyedArchive::fontFromValue(bold)->weight(), 700);
        EXPECT_FALSE(KLKeyedArchive::fontFromValue(boldAsReal));
        EXPECT_EQ(KLKeyedArchive::fontFromValue(other)->family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(KLKeyedArchive::fontFromValue(sound)->family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(KLKeyedArchive::fontFromValue(sound)->pointSizeF(), 9);
    }

    // Colours.
    EXPECT_EQ(KLKeyedArchive::colorFromValue(KLKeyedArchive::colorToValue(QColor(25, 50, 90, 255))),
        QColor(25, 50, 90, 255));
    // A missing value, a number and a text: none of them may turn into some default colour.
    for (const QVariant &bad : { QVariant(), QVariant(qint64(1)), QVariant(QStringLiteral("0.1|0.2|0.3")) })
        EXPECT_FALSE(KLKeyedArchive::colorFromValue(bad)) << bad.toString().toStdString();

    // Pictures: PNG data of a sound size; no picture is empty data.
    EXPECT_EQ(KLKeyedArchive::imageToValue(QImage()).toByteArray(), QByteArray());
    // Empty data gives a result that holds a null image, which tells "no picture" from data that
    // cannot be read.
    EXPECT_TRUE(KLKeyedArchive::imageFromValue(QByteArray())->isNull());
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(Qt::blue);
    EXPECT_EQ(KLKeyedArchive::imageFromValue(png(small))->size(), QSize(4, 3));

    // One row at one bit a pixel keeps the picture tiny in memory, though its width is one more
    // than the bound.
    QImage wide(KLKeyedArchive::kMaxImageSide + 1, 1, QImage::Format_Mono);
    wide.fill(0);
    QByteArray bmp;
    {
        // The buffer writes into bmp, and the block ends its life before the bytes are used.
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "BMP");
    }
    // The first case is refused for its type, being text and not data. The BMP is a sound picture
    // and fails by its format alone. The truncated PNG keeps its whole header, as signature and
    // header chunk take 33 of the 40 bytes, so its size looks right and the failure comes from the
    // picture data.
    const std::pair<const char *, QVariant> badPictures[] = {
        { "text", QStringLiteral("iVBORw0KGgo=") },
        { "garbage", QByteArray("\x89PNG garbage", 12) },
        { "a format that is not read", bmp },
        { "a side too long", png(wide) },
        { "a header claiming a huge picture", pngClaiming(60000, 60000) },
        { "a truncated picture", png(small).left(40) },
    };
    for (const auto &[name, value] : badPictures)
        EXPECT_FALSE(KLKeyedArchive::imageFromValue(value)) << name;
}

TEST(KLKeyedArchiveObjects, FilesOfObjectsNameTheClassesTheyAccept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name of the file matters, as the error is expected to carry it.
    const QString path = dir.filePath(QStringLiteral("Theme.plist"));
    KLKeyedArchive theme = object(kCase);
    theme.encodeString(QStringLiteral("nom"), QStringLiteral("Classique"));
    KLKeyedArchive file;
    file.encodeObject(QStringLiteral("root"), theme);
    ASSERT_TRUE(file.writeFile(path).ok());

    // With no class named, the file is refused as the same text would be by fromXml.
    const KLResult<KLKeyedArchive> refused = KLKeyedArchive::readFile(path);
    EXPECT_EQ(refused.code(), KLErrorCode::FileOpenFailed);
    // The error names the file without its folder, which is a temporary path here.
    EXPECT_EQ(refused.error().arguments, QStringList { QStringLiteral("Theme.plist") });
    const KLResult<KLKeyedArchive> read = KLKeyedArchive::readFile(path, { kCase });
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(
        read.value().decodeObject(QStringLiteral("root"), { kCase })->decodeString(QStringLiteral("nom")),
        QStringLiteral("Classique"));
}
