// The look of a tree box: its defaults, copies, gradient swap, archive (and
// damaged archives), and the built-in model lists and menus.
#include "Arbres/Cases/KLArbreCaseApparence.h"

#include "Arbres/Cases/KLDessin.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

// Checks KLArbreCaseApparence through its accessors against literal values, so that a changed
// default, a forgotten field or a loosened reading rule shows as a failed comparison. The archive
// tests send a look through encodeWithCoder, XML text, a parse limited to the class named here,
// and initWithCoder. Further tests damage single keys or whole texts on the way and check what the
// decoder falls back to. The list tests switch the language for each round and compare the names
// in order, as the order follows the translated texts.
const QStringList kAccepted { KLArbreCaseApparence::kClassName };

// Takes the look by plain reference because encoding may change it: a look without a frame model
// is given one while it is written. The checks here are EXPECT and not ASSERT, since a fatal
// assertion can only stand in a function that returns void.
KLArbreCaseApparence readBack(KLArbreCaseApparence &look)
{
    KLKeyedArchive file;
    file.encodeObject(QStringLiteral("root"), look.encodeWithCoder());
    // Going through the XML text, and not just from one archive object to the next, also covers
    // what writing numbers and colours as text could lose.
    const KLResult<QByteArray> xml = file.toXml();
    EXPECT_TRUE(xml.ok()) << xml.error().detail.toStdString();
    const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(xml.value(), kAccepted);
    EXPECT_TRUE(read.ok()) << read.error().detail.toStdString();
    const std::optional<KLKeyedArchive> object = read.value().decodeObject(QStringLiteral("root"), kAccepted);
    EXPECT_TRUE(object);
    // Without a readable object the caller gets the look of an empty archive, so its own
    // comparisons fail next to the failure reported above.
    return KLArbreCaseApparence::initWithCoder(object.value_or(KLKeyedArchive()));
}

// Keeps the order of the names, so that the text at an index belongs to the name at the same
// index.
QStringList displayTexts(const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts.append(KLStringCat::localizedStringForKey(name));
    return texts;
}

} // namespace

TEST(KLArbreCaseApparence, ANewAppearanceHasTheDefaultLook)
{
    const KLArbreCaseApparence look;
    EXPECT_EQ(look.typeFond(), KLArbreCaseApparence::kTypeFondCouleur);
    EXPECT_EQ(look.couleurFond(), QColor(255, 255, 237, 255));
    EXPECT_EQ(look.couleurGradientUn(), QColor(230, 230, 230, 255));
    EXPECT_EQ(look.couleurGradientDeux(), QColor(255, 255, 255, 255));
    EXPECT_EQ(look.angleGradient(), 90);
    EXPECT_EQ(look.modeleImageFond(), QStringLiteral("KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ"));
    EXPECT_EQ(look.typeBordure(), KLArbreCaseApparence::kTypeBordureLigne);
    EXPECT_EQ(look.typeLigneBordure(), KLArbreCaseApparence::kTypeLigneCarree);
    EXPECT_EQ(look.largeurBordure(), 1);
    EXPECT_EQ(look.couleurBordure(), QColor(25, 50, 90, 255));
    EXPECT_EQ(look.largeurCadre(), 5);
    EXPECT_EQ(look.modeleCadreVectoriel(), QStringLiteral("PhotoDentelle"));
    EXPECT_EQ(look.rotationAngle(), 0);
    EXPECT_FALSE(look.decalageBranche());
    EXPECT_EQ(look.decalageAxe(), 0);
    EXPECT_FALSE(look.cadreVectoriel());
    EXPECT_FALSE(look.imageFond());

    // Back to the defaults: the caches go, the branch shift stays.
    KLArbreCaseApparence changed;
    // Each value set from here on differs from its default, otherwise the checks after
    // defaultParams() would pass without any reset.
    changed.setTypeFond(3);
    changed.setModeleCadreVectoriel(QStringLiteral("Ficelle"));
    // An empty frame still counts as a cached one: cadreVectoriel() tests true once it is set, as
    // the copy test shows. The later EXPECT_FALSE therefore proves that the reset dropped it.
    changed.setCadreVectoriel(KLVectorCadre());
    changed.setDecalageBranche(true);
    changed.setDecalageAxe(45);
    changed.defaultParams();
    EXPECT_EQ(changed.typeFond(), 1);
    EXPECT_EQ(changed.modeleCadreVectoriel(), QStringLiteral("PhotoDentelle"));
    EXPECT_FALSE(changed.cadreVectoriel());
    EXPECT_TRUE(changed.decalageBranche());
    EXPECT_EQ(changed.decalageAxe(), 45);
}

TEST(KLArbreCaseApparence, CopiesCarryTheLookButNeitherCachesNorBranchShift)
{
    // Every field gets a value other than its default, for example an angle of 30 against 90 and a
    // frame width of 8 against 5. A field left out of the copying would come out with its default
    // and be noticed.
    KLArbreCaseApparence look;
    look.setTypeFond(KLArbreCaseApparence::kTypeFondGradient);
    look.setCouleurFond(Qt::red);
    look.setCouleurGradientUn(Qt::green);
    look.setCouleurGradientDeux(Qt::blue);
    look.setAngleGradient(30);
    look.setModeleImageFond(QStringLiteral("KLLOC_ARBRE_FOND_CASE_NATURE"));
    look.setTypeBordure(KLArbreCaseApparence::kTypeBordureCadre);
    look.setTypeLigneBordure(KLArbreCaseApparence::kTypeLigneArrondie);
    look.setLargeurBordure(2.5);
    look.setCouleurBordure(Qt::magenta);
    look.setLargeurCadre(8);
    look.setModeleCadreVectoriel(QStringLiteral("Ficelle"));
    look.setRotationAngle(15);
    look.setDecalageBranche(true);
    look.setDecalageAxe(200);
    look.setCadreVectoriel(KLVectorCadre());
    // The image has no content; what matters is that the pointer is set, so that a copy sharing it
    // would be caught.
    look.setImageFond(std::make_shared<const KLNinePartsBitmapImage>());

    // One set of expectations serves the copy constructor, copyWithZone() and assignment, which
    // must agree. A field added to the look has to be set above and checked here, or a copy that
    // loses it goes unnoticed.
    const auto expectCopy = [&look](const KLArbreCaseApparence &copy) {
        EXPECT_EQ(copy.typeFond(), 2);
        EXPECT_EQ(copy.couleurFond(), QColor(Qt::red));
        EXPECT_EQ(copy.couleurGradientUn(), QColor(Qt::green));
        EXPECT_EQ(copy.couleurGradientDeux(), QColor(Qt::blue));
        EXPECT_EQ(copy.angleGradient(), 30);
        EXPECT_EQ(copy.modeleImageFond(), look.modeleImageFond());
        EXPECT_EQ(copy.typeBordure(), 2);
        EXPECT_EQ(copy.typeLigneBordure(), 1);
        EXPECT_EQ(copy.largeurBordure(), 2.5);
        EXPECT_EQ(copy.couleurBordure(), QColor(Qt::magenta));
        EXPECT_EQ(copy.largeurCadre(), 8);
        EXPECT_EQ(copy.modeleCadreVectoriel(), QStringLiteral("Ficelle"));
        EXPECT_EQ(copy.rotationAngle(), 15);
        EXPECT_FALSE(copy.decalageBranche());
        EXPECT_EQ(copy.decalageAxe(), 0);
        EXPECT_FALSE(copy.cadreVectoriel());
        EXPECT_FALSE(copy.imageFond());
    };
    expectCopy(KLArbreCaseApparence(look));
    expectCopy(*look.copyWithZone());
    // The target starts with a branch shift and a cached frame of its own. Assignment must clear
    // both, not merely refrain from copying those of the source.
    KLArbreCaseApparence assigned;
    assigned.setDecalageBranche(true);
    assigned.setCadreVectoriel(KLVectorCadre());
    assigned = look;
    expectCopy(assigned);
    // The original keeps its own.
    EXPECT_TRUE(look.decalageBranche());
    EXPECT_TRUE(look.cadreVectoriel());

    // One swap turns green and blue into blue and green, and a second one brings the first order
    // back.
    look.swapGradientColors();
    EXPECT_EQ(look.couleurGradientUn(), QColor(Qt::blue));
    EXPECT_EQ(look.couleurGradientDeux(), QColor(Qt::green));
    look.swapGradientColors();
    EXPECT_EQ(look.couleurGradientUn(), QColor(Qt::green));
    // The angle is replaced, not added to: 15 becomes 33, not 48.
    look.changeRotationAngle(33);
    EXPECT_EQ(look.rotationAngle(), 33);
}

TEST(KLArbreCaseApparence, TheArchiveKeepsTheLookAtSinglePrecision)
{
    KLArbreCaseApparence look;
    look.setTypeFond(KLArbreCaseApparence::kTypeFondImage);
    look.setCouleurFond(QColor(12, 34, 56, 78));
    look.setCouleurGradientUn(QColor(200, 100, 0));
    look.setCouleurGradientDeux(QColor(0, 100, 200));
    // 12.3 has no exact binary form, and its single and double precision values differ, at about
    // 12.30000019 for the float. A value such as 12.5 would come back equal either way and prove
    // nothing about the precision.
    look.setAngleGradient(12.3);
    look.setModeleImageFond(QStringLiteral("KLLOC_ARBRE_FOND_CASE_PAPIER"));
    look.setTypeBordure(KLArbreCaseApparence::kTypeBordureAucune);
    look.setTypeLigneBordure(KLArbreCaseApparence::kTypeLigneArrondie);
    look.setCouleurBordure(QColor(1, 2, 3));
    look.setLargeurBordure(0.1);
    look.setLargeurCadre(7.7);
    look.setModeleCadreVectoriel(QStringLiteral("Rococo"));
    look.setRotationAngle(12.3);
    look.setDecalageBranche(true);
    look.setDecalageAxe(-33.3);
    // Set before encoding so that the check on the look read back shows the cached frame is not
    // archived.
    look.setCadreVectoriel(KLVectorCadre());

    const KLKeyedArchive object = look.encodeWithCoder();
    EXPECT_EQ(object.className(), KLArbreCaseApparence::kClassName);
    // Thirteen fields of the look plus the two of the branch shift make 15. The shift is archived
    // although copies leave it out, while the cached frame and image have no key.
    EXPECT_EQ(object.keys().size(), 15) << "every key on every save";
    // The fill colours are nested archives, the border colour is the colour itself.
    EXPECT_EQ(
        object.kindForKey(QStringLiteral("KLArchiver_Arbre_CaseCouleurFond")), KLKeyedArchive::Kind::Data);
    EXPECT_EQ(object.kindForKey(QStringLiteral("KLArchiver_Arbre_CaseCouleurBordure")),
        KLKeyedArchive::Kind::String);

    const KLArbreCaseApparence back = readBack(look);
    EXPECT_EQ(back.typeFond(), 3);
    // rgba() compares the colours at eight bits a channel, whereas QColor's own comparison also
    // looks at the finer 16-bit channels.
    EXPECT_EQ(back.couleurFond().rgba(), QColor(12, 34, 56, 78).rgba());
    EXPECT_EQ(back.couleurGradientUn().rgba(), QColor(200, 100, 0).rgba());
    EXPECT_EQ(back.couleurGradientDeux().rgba(), QColor(0, 100, 200).rgba());
    EXPECT_EQ(back.angleGradient(), double(12.3f));
    EXPECT_EQ(back.modeleImageFond(), QStringLiteral("KLLOC_ARBRE_FOND_CASE_PAPIER"));
    EXPECT_EQ(back.typeBordure(), 0);
    EXPECT_EQ(back.typeLigneBordure(), 1);
    EXPECT_EQ(back.couleurBordure().rgba(), QColor(1, 2, 3).rgba());
    EXPECT_EQ(back.largeurBordure(), double(0.1f));
    EXPECT_EQ(back.largeurCadre(), double(7.7f));
    EXPECT_EQ(back.modeleCadreVectoriel(), QStringLiteral("Rococo"));
    EXPECT_EQ(back.rotationAngle(), double(12.3f));
    // Guards the narrowing itself: this fails if the angle is ever stored in double precision,
    // which would change the written files.
    EXPECT_NE(back.rotationAngle(), 12.3);
    EXPECT_TRUE(back.decalageBranche());
    EXPECT_EQ(back.decalageAxe(), double(-33.3f));
    EXPECT_FALSE(back.cadreVectoriel());

    // A look without a frame model takes and writes "PhotoDentelle".
    KLArbreCaseApparence unnamed;
    unnamed.setModeleCadreVectoriel(QString());
    // Encoding fills in the missing name on the look itself as well as in the archive, which is
    // why the look cannot be const.
    const KLKeyedArchive written = unnamed.encodeWithCoder();
    EXPECT_EQ(unnamed.modeleCadreVectoriel(), QStringLiteral("PhotoDentelle"));
    EXPECT_EQ(written.decodeString(QStringLiteral("KLArchiver_Arbre_CaseModeleCadre")),
        QStringLiteral("PhotoDentelle"));
}

// Looks of other colours, one after the other, each write and read back
// their own colours, kept as the archive of each colour.
TEST(KLArbreCaseApparence, EachLookKeepsItsOwnColours)
{
    // The first and third colours differ by one step of alpha, 78 against 79, and the first comes
    // back at the end. The fourth is finer than eight bits: 0.25 is stored as 16384 of 65535,
    // while the 8-bit value 64 widens to 64 * 257 = 16448.
    const QColor colours[] = { QColor(12, 34, 56, 78), QColor(200, 100, 0), QColor(12, 34, 56, 79),
        QColor::fromRgbF(0.25, 0.5, 1, 1), QColor(12, 34, 56, 78) };
    // The second round meets each colour again after all the others, so an archive kept for one
    // colour and handed out for another would show.
    for (int round = 0; round < 2; ++round) {
        for (const QColor &colour : colours) {
            KLArbreCaseApparence look;
            look.setCouleurFond(colour);
            // A second, different colour in the same look makes a mix-up between the two fields
            // visible as well.
            look.setCouleurGradientUn(colour.darker());
            // The nested data of a fill colour is a whole archive in XML with the colour under
            // "root". Building it separately allows a comparison byte for byte.
            KLKeyedArchive expected;
            expected.encodeColor(QStringLiteral("root"), colour);
            const KLKeyedArchive object = look.encodeWithCoder();
            EXPECT_EQ(object.value(QStringLiteral("KLArchiver_Arbre_CaseCouleurFond")).toByteArray(),
                expected.toXml().value());
            const KLArbreCaseApparence back = readBack(look);
            // Compared at 16 bits a channel, so the 0.25 of the fourth colour must not be rounded
            // to its 8-bit neighbour on the way.
            EXPECT_EQ(back.couleurFond().rgba64(), colour.rgba64());
            EXPECT_EQ(back.couleurGradientUn().rgba(), colour.darker().rgba());
        }
    }
}

TEST(KLArbreCaseApparence, MissingOrDamagedKeysReadAsTheTableSays)
{
    // Reading an empty archive does not give the look of a new object: the fill type is 0 and not
    // 1, the gradient angle 0 and not 90. Only the fill colours and the frame model fall back to
    // their defaults.
    const KLArbreCaseApparence empty = KLArbreCaseApparence::initWithCoder(KLKeyedArchive());
    EXPECT_EQ(empty.typeFond(), KLArbreCaseApparence::kTypeFondAucun);
    EXPECT_EQ(empty.angleGradient(), 0);
    EXPECT_TRUE(empty.modeleImageFond().isEmpty());
    EXPECT_EQ(empty.typeBordure(), 0);
    EXPECT_EQ(empty.typeLigneBordure(), 0);
    // Unlike the fill colours, a border colour that is missing becomes an invalid QColor and not
    // the default one.
    EXPECT_FALSE(empty.couleurBordure().isValid());
    EXPECT_EQ(empty.largeurBordure(), 0);
    EXPECT_EQ(empty.largeurCadre(), 0);
    EXPECT_EQ(empty.modeleCadreVectoriel(), QStringLiteral("PhotoDentelle"));
    EXPECT_EQ(empty.rotationAngle(), 0);
    EXPECT_FALSE(empty.decalageBranche());
    EXPECT_EQ(empty.decalageAxe(), 0);
    // Fill colours that are missing keep their defaults.
    EXPECT_EQ(empty.couleurFond(), QColor(255, 255, 237));
    EXPECT_EQ(empty.couleurGradientUn(), QColor(230, 230, 230));

    KLArbreCaseApparence look;
    // Red is not the default, so reading the default back shows that the damaged key was refused.
    look.setCouleurFond(Qt::red);
    KLKeyedArchive damaged = look.encodeWithCoder();
    // From here each key is broken in its own way: bytes that are no archive, a string where data
    // is expected, numbers out of range, and a number where a string is expected. The look must
    // still be read, with a fallback for each.
    damaged.encodeData(QStringLiteral("KLArchiver_Arbre_CaseCouleurFond"), QByteArray("<plist>no archive"));
    damaged.encodeString(QStringLiteral("KLArchiver_Arbre_CaseCouleurGradientUn"), QStringLiteral("1|0|0|1"));
    // 2 to the power 40 does not fit a 32-bit int, and the fill type reads as 0, which is
    // kTypeFondAucun.
    damaged.encodeInt64(QStringLiteral("KLArchiver_Arbre_CaseTypeFond"), Q_INT64_C(1) << 40);
    // 1e300 is far above the largest float, about 3.4e38. The angle must read as 0 and not as
    // infinity.
    damaged.encodeDouble(QStringLiteral("KLArchiver_Arbre_CaseRotation"), 1e300);
    // This value is sound and must survive, since a damaged key may not spoil its neighbours.
    damaged.encodeString(QStringLiteral("KLArchiver_Arbre_CaseModeleCadre"), QStringLiteral("Vintage"));
    damaged.encodeInt(QStringLiteral("KLArchiver_Arbre_CaseModeleImageFond"), 4);
    const KLArbreCaseApparence read = KLArbreCaseApparence::initWithCoder(damaged);
    EXPECT_EQ(read.couleurFond(), QColor(255, 255, 237));
    EXPECT_EQ(read.couleurGradientUn(), QColor(230, 230, 230));
    EXPECT_EQ(read.typeFond(), 0);
    EXPECT_EQ(read.rotationAngle(), 0);
    EXPECT_EQ(read.modeleCadreVectoriel(), QStringLiteral("Vintage"));
    EXPECT_TRUE(read.modeleImageFond().isEmpty());

    // A colour's archive is a few hundred bytes: one far longer, which every
    // box of a file could share, is no colour, however sound it is.
    KLKeyedArchive padded;
    // The "root" entry is a proper blue. If the size did not count, the look would read as blue,
    // so getting the default back shows that the length alone refused it.
    padded.encodeString(QStringLiteral("root"), KLKeyedArchive::colorToValue(Qt::blue).toString());
    padded.encodeString(QStringLiteral("padding"), QString(100000, QLatin1Char('x')));
    KLKeyedArchive sharing = look.encodeWithCoder();
    sharing.encodeData(QStringLiteral("KLArchiver_Arbre_CaseCouleurFond"), padded.toXml().value());
    EXPECT_EQ(KLArbreCaseApparence::initWithCoder(sharing).couleurFond(), QColor(255, 255, 237));
}

TEST(KLArbreCaseApparence, BuiltInModelsAreListedByDisplayTextInEitherLanguage)
{
    // The same ten names are expected in both languages, in the order of their texts in each.
    struct Case {
        const char *language;
        QStringList frames;
    };
    const Case cases[] = {
        { "en",
            { QStringLiteral("Bleu"), QStringLiteral("Palmettes_Bleu"), QStringLiteral("Marron"),
                QStringLiteral("Ethnique"), QStringLiteral("Vert"), QStringLiteral("PhotoDentelle"),
                QStringLiteral("Rococo"), QStringLiteral("Stuc"), QStringLiteral("Ficelle"),
                QStringLiteral("Vintage") } },
        { "fr",
            { QStringLiteral("Bleu"), QStringLiteral("PhotoDentelle"), QStringLiteral("Ethnique"),
                QStringLiteral("Ficelle"), QStringLiteral("Marron"), QStringLiteral("Palmettes_Bleu"),
                QStringLiteral("Rococo"), QStringLiteral("Stuc"), QStringLiteral("Vert"),
                QStringLiteral("Vintage") } },
    };
    // "Étiquette" sorts among the E in French, as "Label" among the L.
    const QStringList images { QStringLiteral("KLLOC_ARBRE_FOND_CASE_ETIQUETTE"),
        QStringLiteral("KLLOC_ARBRE_FOND_CASE_MODERNE"), QStringLiteral("KLLOC_ARBRE_FOND_CASE_NATURE"),
        QStringLiteral("KLLOC_ARBRE_FOND_CASE_PAPIER"),
        QStringLiteral("KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ") };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // Lives until the end of the round, so the lists, texts and menus below are all asked for
        // in one language.
        KLScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(KLArbreCaseApparence::modelesCadresCaseDisponibles(), c.frames)
            << displayTexts(KLArbreCaseApparence::modelesCadresCaseDisponibles())
                   .join(QLatin1Char(','))
                   .toStdString();
        // The images do not depend on the kind of tree, and even -1, which is no kind, gives the
        // full list.
        for (const int typeArbre : { 0, 6, 8, 15, -1 })
            EXPECT_EQ(KLArbreCaseApparence::modelesImageCaseDisponibles(typeArbre), images);
        // A key without a translation comes back with "xxx" in front, so this finds names that
        // lack a text in the current language.
        for (const QString &text : displayTexts(c.frames + images))
            EXPECT_FALSE(text.startsWith(QStringLiteral("xxx"))) << text.toStdString();

        const KLMenuDescription menu = KLArbreCaseApparence::menuCadresCaseDisponibles();
        // Fatal, because the loop below indexes the expected names by the size of the menu.
        ASSERT_EQ(menu.size(), 10);
        for (qsizetype i = 0; i < menu.size(); ++i) {
            EXPECT_EQ(menu.at(i).representedObject, c.frames.at(i));
            EXPECT_EQ(menu.at(i).title, KLStringCat::localizedStringForKey(c.frames.at(i)));
            EXPECT_TRUE(menu.at(i).action.isEmpty());
        }
        const KLMenuDescription imagesMenu = KLArbreCaseApparence::menuImagesFondDisponibles(8);
        ASSERT_EQ(imagesMenu.size(), 5);
        EXPECT_EQ(imagesMenu.first().representedObject, images.first());
    }
    EXPECT_EQ(KLArbreCaseApparence::kTitreMenuCadres, QStringLiteral("Cadres de case"));
    EXPECT_EQ(KLArbreCaseApparence::kTitreMenuImagesFond, QStringLiteral("Images fond"));

    // Each name once, ties in the fold broken by the text and then the name.
    EXPECT_EQ(KLArbreCaseApparence::namesOrderedByDisplayText(
                  { QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b") })
                  .size(),
        3);
}

TEST(KLArbreCaseApparence, EveryBuiltInBackgroundIsANinePartModelOfTheResources)
{
    KLDessin::invalidateClass();
    for (const QString &name : KLArbreCaseApparence::modelesImageCaseDisponibles(0)) {
        SCOPED_TRACE(name.toStdString());
        const auto image = KLDessin::ninePartImageByName(name);
        // The four corners, the four sides and the middle: a single part that failed to load would
        // leave a hole in the drawn box.
        for (const QImage &part :
            { image->imgHautGauche(), image->imgHautDroit(), image->imgBasDroit(), image->imgBasGauche(),
                image->imgHaut(), image->imgDroite(), image->imgBas(), image->imgGauche(), image->imgFond() })
            EXPECT_FALSE(part.isNull());
        EXPECT_GT(image->margeHaut(), 0);
    }
    KLDessin::invalidateClass();
}

TEST(KLArbreCaseApparence, MutatedArchivesDecodeWithoutHarm)
{
    KLArbreCaseApparence look;
    look.setTypeFond(2);
    look.setRotationAngle(12.5);
    look.setDecalageBranche(true);
    KLArbreCaseApparence other;
    // The starting file holds a single object and an array of objects, so the mutations reach both
    // ways of decoding.
    KLKeyedArchive file;
    file.encodeObject(QStringLiteral("root"), look.encodeWithCoder());
    file.encodeObjectArray(
        QStringLiteral("generations"), { other.encodeWithCoder(), look.encodeWithCoder() });
    const QByteArray valid = file.toXml().value();

    // The fixed seed makes a failing round come back on the next run. The standard fixes the
    // generator's numbers but not those of the distribution, so another standard library may
    // produce other texts.
    std::mt19937 random(20261231);
    // Gives an index from 0 to bound - 1. A bound of 0 gives 0, since a distribution whose upper
    // end lies below its lower end is undefined.
    const auto pick = [&random](qsizetype bound) {
        return qsizetype(std::uniform_int_distribution<qint64>(0, qMax<qint64>(0, bound - 1))(random));
    };
    // Numbers too large for 64 bits or for a double, a value that is no number, tags that break
    // the nesting, and well-formed pieces that may land in the wrong place.
    const QList<QByteArray> pieces { "<integer>-1</integer>", "<integer>99999999999999999999</integer>",
        "<real>1e999</real>", "<real>nan</real>", "<dict>", "</dict>", "<array>", "</array>",
        "<key>$class</key>", "<data>////</data>", "<string>KLArbreCaseApparence</string>", "&amp;",
        "<true/>" };
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        // Each round starts again from the valid text, so the damage stays at one to four edits
        // and part of the results can still be parsed.
        QByteArray text = valid;
        const int edits = 1 + int(pick(4));
        for (int e = 0; e < edits; ++e) {
            // Drawn again for every edit, because the edit before may have changed the length.
            const qsizetype at = pick(text.size());
            switch (pick(6)) {
            case 0:
                text[at] = char(pick(256));
                break;
            case 1:
                text.remove(at, 1 + pick(60));
                break;
            case 2:
                // mid() returns a separate copy, so up to 200 bytes of the text can be inserted
                // into the text itself, which repeats keys and whole elements.
                text.insert(at, text.mid(pick(text.size()), 1 + pick(200)));
                break;
            case 3:
                text.truncate(at);
                break;
            case 4:
                text.insert(at, pieces.at(pick(pieces.size())));
                break;
            default: {
                // Another number where a number was: references and values.
                const qsizetype digit = text.indexOf("<integer>", at);
                // "<integer>" is 9 characters long, so the new number lands just before the digits
                // already there: 3 in front of 12 makes 312. The range is -5 to 34. When no such
                // tag follows the position, the edit changes nothing.
                if (digit >= 0)
                    text.insert(digit + 9, QByteArray::number(qint64(pick(40)) - 5));
                break;
            }
            }
        }
        const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(text, kAccepted);
        // A refused text is a proper outcome; the test is about those that are accepted.
        if (!read)
            continue;
        ++readable;
        // Goes through whatever keys are left, since an edit may have renamed "root" or added
        // others.
        for (const QString &key : read.value().keys()) {
            if (const auto object = read.value().decodeObject(key, kAccepted)) {
                KLArbreCaseApparence decoded = KLArbreCaseApparence::initWithCoder(*object);
                KLKeyedArchive again;
                again.encodeObject(QStringLiteral("root"), decoded.encodeWithCoder());
                // Whatever a damaged archive decoded to must be a look that can be saved again.
                EXPECT_TRUE(again.toXml().ok());
            }
            // The same key is also tried as an array. The looks are thrown away, as it is enough
            // that decoding comes to an end.
            if (const auto objects = read.value().decodeObjectArray(key, kAccepted))
                for (const KLKeyedArchive &object : *objects)
                    KLArbreCaseApparence::initWithCoder(object);
        }
    }
    // Some mutations leave a readable text, so the decoding was reached.
    EXPECT_GT(readable, 50);
}
