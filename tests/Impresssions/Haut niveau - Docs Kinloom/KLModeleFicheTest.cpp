/*
 * Checks how the choices of a card or book model are stored for the user, read back and brought
 * into range. Loading by name and kind copies the shipped model to the user's folder on first use,
 * or when the copy there is stale or damaged; later loads read that copy and a save replaces it.
 * Several tests therefore load once to create the file, edit it as a keyed archive, and load again
 * into a second object. Lengths follow the unit in the user defaults, a setting shared by the
 * tests, which the fixture sets before each one and clears afterwards with the user's folder.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "KLModelesFichesIntegres.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

namespace
{

// A model's name serves twice: as the base name of its files and as the key of the text shown to
// the user.
const QString kClassique = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");
const QString kSobre = QStringLiteral("KLLOC_DOC_MODELE_SOBRE");

// Changes the setting for the whole process. Models loaded afterwards read and give their lengths
// in this unit, so a test that switches must do so before it loads.
void setUnite(const char *unite)
{
    KLUserDefaults::standardUserDefaults().setObject(
        QString::fromLatin1(unite), QLatin1String(kKLMeasurementUnitsKey));
}

// Where the user's copy belongs. The file is there only once a load has made it.
QString userPath(const QString &nom, qint32 type)
{
    return KLModeleFiche::pathModeleUtilisateur(nom, type);
}

// Reports an unreadable file and returns an empty archive. The function returns a value, so it
// cannot use ASSERT; the caller goes on and its own checks on the keys fail in turn.
KLKeyedArchive lireFichier(const QString &path)
{
    KLResult<KLKeyedArchive> lu = KLKeyedArchive::readFile(path);
    EXPECT_TRUE(lu.ok()) << path.toStdString() << " " << lu.error().detail.toStdString();
    return lu.ok() ? lu.takeValue() : KLKeyedArchive();
}

// Writes the bytes as they are, past the archive writer, to make files that writer would never
// give: cut off, empty or too large.
void ecrireFichier(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Changes the user's copy of a model as stored.
void retoucher(const QString &path, const std::function<void(KLKeyedArchive &)> &change)
{
    // The whole archive is read, changed and written back, so every key the change does not touch
    // keeps its stored value and a case alters just what it names.
    KLKeyedArchive archive = lireFichier(path);
    change(archive);
    ASSERT_TRUE(archive.writeFile(path).ok());
}

// Kinds 4 and 5 are books, whose class has fields a card lacks, such as the binding margin and the
// column space. A book loaded as a plain card would leave those untested.
std::unique_ptr<KLModeleFiche> nouveauModele(qint32 type)
{
    if (type == 4 || type == 5)
        return std::make_unique<KLModeleLivre>();
    return std::make_unique<KLModeleFiche>();
}

// The stored form of a model, as its own writer gives it.
KLKeyedArchive archiveDe(const KLModeleFiche &modele)
{
    // Gives two models a form that can be compared whole, without a getter for each field.
    KLKeyedArchive archive;
    modele.archive(archive);
    return archive;
}

// Gives every test the same start: centimetres as the unit and, after the previous test, no user
// copies.
class KLModeleFicheTest : public testing::Test
{
protected:
    // The lengths expected below are in centimetres unless a test changes the unit itself.
    void SetUp() override { setUnite("Centimeters"); }
    void TearDown() override
    {
        // Removes the whole user documents folder of the application, not just the files a test
        // made, so that the next test meets a first use again.
        QDir(KLVTL_URL::urlDirUserAppSupportDocuments().toLocalFile()).removeRecursively();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
    }
};

} // namespace

// The name becomes part of a path, so one that climbs out of the folder or starts with a dot is
// refused before any file is touched. The model still takes the name and kind it was given, and
// the category that goes with the kind, but its choices stay empty.
TEST_F(KLModeleFicheTest, AnEmptyOrUnsafeNameSetsTheKindAndCategoryAndReadsNothing)
{
    struct Case {
        QString nom;
        qint32 type;
        qint32 categorie;
    };
    // Kinds 0 and 5 give category 0, kinds 6 and 7 give 1, and kind 10 gives 2. The last case has
    // a proper name, but kind 7 has no model to read.
    const Case cases[] = {
        { QString(), 0, 0 },
        { QString(), 5, 0 },
        { QString(), 6, 1 },
        { QString(), 10, 2 },
        // The dialogs' placeholder kind, taken unsigned, is no individual kind.
        { QString(), -1, 1 },
        { QStringLiteral("../../KLLOC_DOC_MODELE_CLASSIQUE"), 0, 0 },
        { QStringLiteral(".cache"), 0, 0 },
        { kClassique, 7, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nom.toStdString() + " " + std::to_string(c.type));
        KLModeleFiche modele;
        bool copie = false;
        modele.InitModele(c.nom, c.type);
        // The return value is true even though nothing was read. A caller sees it from the empty
        // block list and font name, not from the result.
        EXPECT_TRUE(modele.loadModele(c.nom, c.type, &copie));
        EXPECT_FALSE(copie);
        EXPECT_EQ(modele.typeFiche(), c.type);
        EXPECT_EQ(modele.catFiche(), c.categorie);
        EXPECT_EQ(modele.nomModele(), c.nom);
        EXPECT_TRUE(modele.arrayListeBlocs().isEmpty());
        EXPECT_TRUE(modele.fontName().isEmpty());
        // The refusal covers writing too: the name is held by the model, yet a save with it must
        // fail.
        EXPECT_FALSE(modele.saveModele().ok());
    }
    // Nothing was written in any model folder.
    QDir fiches(KLVTL_URL::urlDirUserAppSupportDocuments().toLocalFile() + QStringLiteral("/Fiches"));
    // The folder may not exist at all, which is as good as an empty one.
    EXPECT_TRUE(
        !fiches.exists() || fiches.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name).isEmpty());
    // The place that "../../" reaches from a folder two levels below the documents folder.
    EXPECT_FALSE(QFileInfo::exists(KLVTL_URL::urlDirUserAppSupportDocuments().toLocalFile()
        + QStringLiteral("/KLLOC_DOC_MODELE_CLASSIQUE.plist")));
}

// The flag tells the caller that a copy has just been made. It is raised by the load that writes
// the file and left alone by those that find it.
TEST_F(KLModeleFicheTest, TheFirstUseCopiesTheShippedModelAndSaysSoOnce)
{
    const QString path = userPath(kClassique, 0);
    ASSERT_FALSE(QFileInfo::exists(path));

    KLModeleFiche modele;
    bool copie = false;
    modele.loadModele(kClassique, 0, &copie);
    EXPECT_TRUE(copie);
    EXPECT_TRUE(QFileInfo(path).isFile());
    // Stops here on an empty list, since first() below needs at least one block.
    ASSERT_FALSE(modele.arrayListeBlocs().isEmpty());
    EXPECT_EQ(modele.arrayListeBlocs().first().code, QStringLiteral("individu"));
    EXPECT_EQ(modele.fontName(), QStringLiteral("Arial"));
    // The user's copy is an ordinary file of the user, which a save replaces.
    EXPECT_TRUE(QFileInfo(path).isWritable());

    // A font the shipped model does not have. If the next load gives Garamond and not Arial, it
    // has read the user's file.
    modele.setFontName(QStringLiteral("Garamond"));
    ASSERT_TRUE(modele.saveModele().ok());
    // Lowered by hand, because a load does not lower it.
    copie = false;
    KLModeleFiche encore;
    encore.loadModele(kClassique, 0, &copie);
    EXPECT_FALSE(copie);
    EXPECT_EQ(encore.fontName(), QStringLiteral("Garamond"));

    // A flag the caller had set stays set.
    copie = true;
    // The user's file is found, so nothing is copied, and the flag keeps the value it had. One
    // flag can thus be passed to several loads and tell whether any of them made a copy.
    encore.loadModele(kClassique, 0, &copie);
    EXPECT_TRUE(copie);
}

// A copy is either kept whole or replaced whole. Each case alters a fresh copy, loads it again and
// looks at three things: the flag, the values in memory and the file on disk.
TEST_F(KLModeleFicheTest, AStaleOrDamagedCopyIsReplacedByTheShippedModel)
{
    struct Case {
        const char *what;
        std::function<void(const QString &)> damage;
        bool replaced;
    };
    // Besides its own change, each edit puts the font "Mine" in the file. After the reload the
    // font then tells which file was read: "Mine" if the copy was kept, "Times New Roman" if the
    // shipped model took its place.
    const auto change = [](std::function<void(KLKeyedArchive &)> f) {
        return [f](const QString &path) {
            retoucher(path, [&](KLKeyedArchive &a) {
                a.encodeString(QStringLiteral("fontName"), QStringLiteral("Mine"));
                f(a);
            });
        };
    };
    // For content that is no archive. No font mark can be set here, and none is needed, as these
    // cases all end in a replacement.
    const auto bytes
        = [](QByteArray content) { return [content](const QString &path) { ecrireFichier(path, content); }; };
    // Puts another block list in an otherwise good file, so that the list alone decides.
    const auto blocs = [&](QVariantList liste) {
        return change([liste](KLKeyedArchive &a) { a.encodeArray(QStringLiteral("listeBlocs"), liste); });
    };
    // The current version is 126: a copy at 125 or without a version is stale, one at 127 is kept.
    // A block is three values, a text code, a flag and a text label, and one malformed block
    // condemns the file instead of being dropped. The sizes tried are one over the limit, for the
    // bytes and for the blocks. An integer 1 is accepted as a flag, so the last case is kept.
    const Case cases[] = {
        { "current version", change([](KLKeyedArchive &) {}), false },
        { "version 125", change([](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("version"), 125); }),
            true },
        { "no version", change([](KLKeyedArchive &a) { a.remove(QStringLiteral("version")); }), true },
        { "a newer version", change([](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("version"), 127); }),
            false },
        { "no bordureComplete",
            change([](KLKeyedArchive &a) { a.remove(QStringLiteral("bordureComplete")); }), true },
        { "garbage", bytes("<?xml version=\"1.0\"?><plist><dict><key>version"), true },
        { "empty", bytes(QByteArray()), true },
        { "oversized", bytes(QByteArray(KLKeyedArchive::kMaxFileBytes + 1, ' ')), true },
        { "a block of two values", blocs({ QVariantList { QStringLiteral("chrono"), true } }), true },
        { "a block with a text flag",
            blocs({ QVariantList { QStringLiteral("chrono"), QStringLiteral("oui"), QStringLiteral("K") } }),
            true },
        { "a block with a number code", blocs({ QVariantList { qint64(3), true, QStringLiteral("K") } }),
            true },
        { "a block that is a text", blocs({ QStringLiteral("chrono") }), true },
        { "a block list that is a text", change([](KLKeyedArchive &a) {
             a.encodeString(QStringLiteral("listeBlocs"), QStringLiteral("x"));
         }),
            true },
        { "too many blocks",
            blocs(QVariantList(KLModeleFiche::kMaxBlocs + 1,
                QVariantList { QStringLiteral("notes"), true, QStringLiteral("KLLOC_DOC_BLOC_NOTES") })),
            true },
        { "an integer flag",
            blocs({ QVariantList { QStringLiteral("chrono"), qint64(1), QStringLiteral("K") } }), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = userPath(kSobre, 6);
        KLModeleFiche modele;
        // Makes the good copy that the case then damages. This first model also keeps the shipped
        // block list, to compare with after the replacement.
        modele.loadModele(kSobre, 6, nullptr);
        c.damage(path);

        bool copie = false;
        KLModeleFiche relu;
        relu.loadModele(kSobre, 6, &copie);
        EXPECT_EQ(copie, c.replaced);
        if (c.replaced) {
            EXPECT_EQ(relu.fontName(), QStringLiteral("Times New Roman"));
            EXPECT_EQ(relu.arrayListeBlocs(), modele.arrayListeBlocs());
            // The file is read again by itself: the replacement must reach the disk, or every
            // later load would meet the same bad copy.
            const KLKeyedArchive fichier = lireFichier(path);
            EXPECT_EQ(fichier.decodeInteger(QStringLiteral("version")), KLModeleFiche::kVersionModele);
            EXPECT_EQ(fichier.decodeString(QStringLiteral("fontName")), QStringLiteral("Times New Roman"));
        } else {
            EXPECT_EQ(relu.fontName(), QStringLiteral("Mine"));
        }
        // Without this the next case would start from the file this one left, and its first load
        // would make no new copy.
        QFile::remove(path);
    }
}

// When the copy cannot be written, the choices still come from the shipped model. The flag stays
// down because no copy was made.
TEST_F(KLModeleFicheTest, APlaceTheCopyCannotGoToStillGivesTheShippedChoices)
{
    const QString path = userPath(kClassique, 2);
    // A folder under the file's own name, which blocks both the copy and the save.
    ASSERT_TRUE(QDir().mkpath(path));
    KLModeleFiche modele;
    bool copie = false;
    modele.loadModele(kClassique, 2, &copie);
    EXPECT_FALSE(copie);
    EXPECT_EQ(modele.fontName(), QStringLiteral("Arial"));
    EXPECT_FALSE(modele.arrayListeBlocs().isEmpty());
    EXPECT_FALSE(modele.saveModele().ok());
    // The failed save must not have removed what stood in its way.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A number out of range is corrected in memory and does not make the file stale, unlike a wrong
// version or a malformed block. Each case edits a fresh copy and checks what a second model reads
// from it.
TEST_F(KLModeleFicheTest, ValuesOutOfRangeAreBroughtBackIntoRange)
{
    struct Case {
        const char *what;
        std::function<void(KLKeyedArchive &)> change;
        std::function<void(const KLModeleFiche &)> check;
    };
    // The font size is held between 6 and 72, and a missing one also ends at 6. The border
    // thickness is an even number from 0 to 8: 3 goes down to 2 and 7 to 6, while 40 stops at 8
    // and -5 at 0.
    const Case cases[] = {
        { "font size 2", [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("fontSize"), 2); },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.fontSize(), 6); } },
        { "font size 500", [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("fontSize"), 500); },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.fontSize(), 72); } },
        { "no font size", [](KLKeyedArchive &a) { a.remove(QStringLiteral("fontSize")); },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.fontSize(), 6); } },
        { "thickness 3", [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("epaisseurBordures"), 3); },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.epaisseurBordures(), 2); } },
        { "thickness 7", [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("epaisseurBordures"), 7); },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.epaisseurBordures(), 6); } },
        { "thickness 40", [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("epaisseurBordures"), 40); },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.epaisseurBordures(), 8); } },
        { "thickness -5", [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("epaisseurBordures"), -5); },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.epaisseurBordures(), 0); } },
        { "paper 10 by 2000",
            [](KLKeyedArchive &a) {
                // The paper is in points even under a key that ends in Cm. Each side is bounded by
                // itself: 10 rises to the minimum of 72 and 2000 is left as it is.
                a.encodeString(QStringLiteral("taillePapierCm"), QStringLiteral("{10, 2000}"));
            },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.taillePapier(), QSizeF(72, 2000)); } },
        { "paper -3 by 0",
            [](KLKeyedArchive &a) {
                a.encodeString(QStringLiteral("taillePapierCm"), QStringLiteral("{-3, 0}"));
            },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.taillePapier(), QSizeF(72, 72)); } },
        { "paper that is no size",
            [](KLKeyedArchive &a) {
                // What is not a finite number goes to the minimum side. The huge but finite sides
                // tried further down go to the maximum of 14400.
                a.encodeString(QStringLiteral("taillePapierCm"), QStringLiteral("{nan, 1e999}"));
            },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.taillePapier(), QSizeF(72, 72)); } },
        { "a top margin of 1e9 cm",
            [](KLKeyedArchive &a) { a.encodeFloat(QStringLiteral("margeTopCm"), 1e9F); },
            [](const KLModeleFiche &m) {
                // The bottom margin and the text's room keep their share of the page.
                EXPECT_LT(m.margeTop() + m.margeBottom(), m.taillePapier().height() * 2.54 / 72 - 2.54 + 1e-6);
                // The shipped page is 842 points high, or 29.70 cm. Keeping 2.54 cm for the text
                // leaves 27.16 cm for both margins together, and the huge top margin takes nearly
                // all of it without pushing the bottom one below zero.
                EXPECT_GT(m.margeTop(), 20);
                EXPECT_GE(m.margeBottom(), 0);
            } },
        { "left and right margins of 15 cm",
            [](KLKeyedArchive &a) {
                // Together 20 cm, more than the page can give: 595 points are 20.99 cm, less 2.54
                // cm for the text leaves 18.45 cm. Both margins shrink by the same factor, to
                // about 13.84 and 4.61 cm, so the ratio of three to one remains.
                a.encodeFloat(QStringLiteral("margeLeftCm"), 15);
                a.encodeFloat(QStringLiteral("margeRightCm"), 5);
            },
            [](const KLModeleFiche &m) {
                const double across = m.taillePapier().width() * 2.54 / 72;
                EXPECT_NEAR(m.margeLeft() + m.margeRight(), across - 2.54, 1e-6);
                EXPECT_NEAR(m.margeLeft(), 3 * m.margeRight(), 1e-6);
            } },
        { "huge paper",
            [](KLKeyedArchive &a) {
                a.encodeString(QStringLiteral("taillePapierCm"), QStringLiteral("{1e300, 9e18}"));
            },
            [](const KLModeleFiche &m) { EXPECT_EQ(m.taillePapier(), QSizeF(14400, 14400)); } },
        { "format codes the pop-ups do not offer",
            [](KLKeyedArchive &a) {
                // A code outside the choices offered falls back to a fixed one and not to the
                // nearest: 12 and -2 both give 0. For the orientation that fixed choice is 1.
                a.encodeInt64(QStringLiteral("formatDates"), 12);
                a.encodeInt64(QStringLiteral("formatPrenoms"), 4);
                a.encodeInt64(QStringLiteral("formatNomPrenom"), -2);
                a.encodeInt64(QStringLiteral("formatLieux"), 99);
                a.encodeInt64(QStringLiteral("orientationPapier"), 7);
            },
            [](const KLModeleFiche &m) {
                EXPECT_EQ(m.formatDates(), 0);
                EXPECT_EQ(m.formatPrenoms(), 0);
                EXPECT_EQ(m.formatNomPrenom(), 0);
                EXPECT_EQ(m.formatLieux(), 0);
                EXPECT_EQ(m.orientationPapier(), 1);
            } },
        { "the last codes offered",
            [](KLKeyedArchive &a) {
                // The upper ends of the two ranges, which must pass unchanged. Together with the 4
                // tried above for the first names, this shows that their limit lies exactly after
                // 3.
                a.encodeInt64(QStringLiteral("formatDates"), 8);
                a.encodeInt64(QStringLiteral("formatPrenoms"), 3);
            },
            [](const KLModeleFiche &m) {
                EXPECT_EQ(m.formatDates(), 8);
                EXPECT_EQ(m.formatPrenoms(), 3);
            } },
        { "a colour of three parts",
            [](KLKeyedArchive &a) {
                // A stored colour has four parts, the last being the opacity. With three it is no
                // colour, and the model holds an invalid one rather than a guess.
                a.encodeString(QStringLiteral("couleurHomme"), QStringLiteral("1|0|0"));
            },
            [](const KLModeleFiche &m) { EXPECT_FALSE(m.clrHomme().isValid()); } },
        { "a text of another kind", [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("fontName"), 12); },
            [](const KLModeleFiche &m) { EXPECT_TRUE(m.fontName().isEmpty()); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = userPath(kClassique, 0);
        KLModeleFiche modele;
        modele.loadModele(kClassique, 0, nullptr);
        retoucher(path, c.change);
        bool copie = false;
        KLModeleFiche relu;
        relu.loadModele(kClassique, 0, &copie);
        // The correction must come from the reading itself. If the file had been replaced, the
        // shipped values would pass for corrected ones.
        EXPECT_FALSE(copie);
        c.check(relu);
        // Lets the next case start from a new copy of the shipped model.
        QFile::remove(path);
    }
}

// A book model's own lengths and counts are bounded as the card's: a
// binding margin and a column space that fit beside the margins, and the
// generations and consanguinity degree the dialog offers.
TEST_F(KLModeleFicheTest, BookValuesOutOfRangeAreBroughtBackIntoRange)
{
    // Kind 4 is a book, so the file also holds the keys edited below.
    const QString path = userPath(kClassique, 4);
    {
        // Loaded just to have the user's copy written. The model itself is not used.
        KLModeleLivre livre;
        livre.loadModele(kClassique, 4, nullptr);
    }
    retoucher(path, [](KLKeyedArchive &a) {
        // Far beyond any page, but finite in single precision, so that it is stored as a number
        // and reaches the bounds as one.
        a.encodeFloat(QStringLiteral("reliureCm"), 1e30F);
        a.encodeFloat(QStringLiteral("colSpaceCm"), 1e30F);
        a.encodeInt(QStringLiteral("maxGenerations"), 2000000000);
        a.encodeInt(QStringLiteral("degreConsanguinite"), -7);
    });
    KLModeleLivre relu;
    relu.loadModele(kClassique, 4, nullptr);
    const double across = relu.taillePapier().width() * 2.54 / 72;
    // The binding margin counts with the left and right margins. The three together may take the
    // width of the page less 2.54 cm, here 20.99 - 2.54 = 18.45 cm.
    EXPECT_NEAR(relu.margeLeft() + relu.margeRight() + relu.reliure(), across - 2.54, 1e-6);
    // The space between columns may take half of the text's width. With only 2.54 cm left for the
    // text, that is 1.27 cm.
    EXPECT_NEAR(relu.colSpace(), 2.54 / 2, 1e-6);
    // Generations stay between 0 and 99 and the degree between 0 and 20. The two rounds try both
    // ends of each: 2000000000 gives 99 and -1 gives 0, then -7 gives 0 and 300 gives 20.
    EXPECT_EQ(relu.maxGenerations(), 99);
    EXPECT_EQ(relu.degreConsanguinite(), 0);

    retoucher(path, [](KLKeyedArchive &a) {
        a.encodeFloat(QStringLiteral("reliureCm"), 1);
        a.encodeFloat(QStringLiteral("colSpaceCm"), 500);
        a.encodeInt(QStringLiteral("maxGenerations"), -1);
        a.encodeInt(QStringLiteral("degreConsanguinite"), 300);
    });
    // The same object is loaded again, so the values of the first round must all give way to those
    // of the file.
    relu.loadModele(kClassique, 4, nullptr);
    EXPECT_FLOAT_EQ(float(relu.reliure()), 1.0F);
    // A binding margin of 1 cm fits and is kept. The limit of the column space is then half of
    // what the margins and that centimetre leave, and it must be worked out after them.
    EXPECT_NEAR(relu.colSpace(), (across - relu.margeLeft() - relu.margeRight() - 1) / 2, 1e-6);
    EXPECT_EQ(relu.maxGenerations(), 0);
    EXPECT_EQ(relu.degreConsanguinite(), 20);
}

// Lengths that are no number, however they were set, come out finite.
TEST_F(KLModeleFicheTest, LengthsThatAreNoNumberAreBounded)
{
    // These values come through the setters and not from a file, so the bounds are applied by
    // calling borneValeurs directly. A comparison with NaN is false, so a plain minimum and
    // maximum could let it through.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    KLModeleLivre m;
    m.setTaillePapier(QSizeF(inf, nan));
    m.setMargeTop(nan);
    m.setMargeBottom(-inf);
    m.setMargeLeft(inf);
    m.setMargeRight(1);
    m.setReliure(inf);
    m.setColSpace(nan);
    m.borneValeurs();
    // An infinite side goes to the minimum and not to the maximum, just like one that is no
    // number.
    EXPECT_EQ(m.taillePapier(), QSizeF(KLModeleFiche::kPapierCoteMin, KLModeleFiche::kPapierCoteMin));
    for (double value : { m.margeTop(), m.margeBottom(), m.margeLeft(), m.margeRight(), m.reliure(), m.colSpace() })
        EXPECT_TRUE(std::isfinite(value) && value >= 0) << value;
    // The function takes its lengths in points, in the order top, right, bottom, left and then the
    // binding, while the getters give them in the user's unit. Hence the conversion of each one
    // and the order of the arguments.
    EXPECT_TRUE(KLModeleFiche::margesLaissentLeTexte(m.taillePapier(), m.orientationPapier(),
        uniteLocaleEnPoints(m.margeTop()), uniteLocaleEnPoints(m.margeRight()),
        uniteLocaleEnPoints(m.margeBottom()), uniteLocaleEnPoints(m.margeLeft()),
        uniteLocaleEnPoints(m.reliure())));
}

// A save writes the lengths under keys for both units, and a load takes those of the current
// setting. A user can therefore change the unit without the page changing size.
TEST_F(KLModeleFicheTest, LengthsSavedInOneUnitReadBackInTheOther)
{
    KLModeleLivre livre;
    livre.loadModele(kClassique, 4, nullptr);
    // In centimetres, the unit set by the fixture. The 2.54 given to the binding is exactly one
    // inch.
    livre.setMargeTop(2.0);
    livre.setMargeLeft(1.0);
    livre.setReliure(2.54);
    livre.setColSpace(0.5);
    ASSERT_TRUE(livre.saveModele().ok());

    setUnite("Inches");
    KLModeleLivre enPouces;
    enPouces.loadModele(kClassique, 4, nullptr);
    // The exact value shows how it is stored: 2 cm divided by 2.54 and kept in single precision,
    // about 0.787 inch.
    EXPECT_DOUBLE_EQ(enPouces.margeTop(), double(float(2.0 / 2.54)));
    EXPECT_NEAR(enPouces.margeTop(), 0.787, 0.0005);
    EXPECT_NEAR(enPouces.margeLeft(), 1.0 / 2.54, 1e-6);
    EXPECT_NEAR(enPouces.reliure(), 1.0, 1e-6);
    EXPECT_NEAR(enPouces.colSpace(), 0.5 / 2.54, 1e-6);
    // The paper is in points whatever the unit.
    EXPECT_EQ(enPouces.taillePapier(), livre.taillePapier());

    // The way back: one inch, saved under the other setting, must read as 2.54 cm.
    enPouces.setMargeBottom(1.0);
    ASSERT_TRUE(enPouces.saveModele().ok());
    setUnite("Centimeters");
    KLModeleLivre enCm;
    enCm.loadModele(kClassique, 4, nullptr);
    EXPECT_NEAR(enCm.margeBottom(), 2.54, 1e-5);
    // This margin was not touched in inches, yet it was converted there and back in single
    // precision, so the tolerance is wider than for one conversion.
    EXPECT_NEAR(enCm.margeTop(), 2.0, 1e-5);
}

// In a file without the key of the union status, a couple card takes that status from the user
// fields key, which is then cleared. Kinds 6 and 8 are the couple cards here. For kinds 0 and 2
// the old key keeps its own meaning.
TEST_F(KLModeleFicheTest, CoupleCardsTakeTheUnionStatusFromTheOldUserFieldsKey)
{
    struct Case {
        qint32 type;
        bool statutStocke;
        bool rubriques;
        bool statut;
    };
    // The old key is true in every file. Kind 6 without the new key therefore reads as status true
    // and user fields false, and kind 0 the other way round. With the new key stored as false,
    // both are taken as they stand.
    const Case cases[] = {
        { 6, false, false, true },
        { 8, false, false, true },
        { 0, false, true, false },
        { 2, false, true, false },
        // A file that has the key keeps both.
        { 6, true, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.statutStocke ? " with the key" : " without the key"));
        KLModeleFiche modele;
        modele.loadModele(kClassique, c.type, nullptr);
        retoucher(userPath(kClassique, c.type), [&](KLKeyedArchive &a) {
            a.encodeBool(QStringLiteral("withRubriquesPerso"), true);
            // The shipped model may already hold the key, so it has to be removed for the cases
            // without it and not merely left unset.
            if (c.statutStocke)
                a.encodeBool(QStringLiteral("withStatutUnion"), false);
            else
                a.remove(QStringLiteral("withStatutUnion"));
        });
        KLModeleFiche relu;
        relu.loadModele(kClassique, c.type, nullptr);
        EXPECT_EQ(relu.withRubriquesPerso(), c.rubriques);
        EXPECT_EQ(relu.withStatutUnion(), c.statut);
    }
}

// Some choices are not the user's in a book: whatever was set and saved, a load puts them back to
// fixed values.
TEST_F(KLModeleFicheTest, BooksLoadWithTheirFixedChoices)
{
    for (qint32 type : { 4, 5 }) {
        SCOPED_TRACE(type);
        KLModeleLivre livre;
        livre.InitModele(kClassique, type);
        // Kept before the list is changed below, to check the shipped model as well as the
        // reloaded one.
        const QList<KLModeleFicheBloc> blocsIntegres = livre.arrayListeBlocs();
        livre.setArrayListeBlocs({ { QStringLiteral("sommaire"), false, QStringLiteral("K") },
            { QStringLiteral("couverture"), false, QStringLiteral("KLLOC_DOC_BLOC_COUVERTURE") } });
        // Each value from here on is the opposite of the fixed one, or differs from it, so that a
        // load which kept it would fail below.
        livre.setWithEtiquettes(true);
        livre.setWithDedicace(false);
        livre.setWithRemerciements(false);
        livre.setWithIntroduction(false);
        livre.setWithIndisSecondaires(false);
        livre.setWithIndisMarques(false);
        livre.setWithIndisConfidentiels(false);
        livre.setLvlConfidentiels(3);
        ASSERT_TRUE(livre.saveModele().ok());

        KLModeleLivre relu;
        relu.InitModele(kClassique, type);
        // The descendants' book has a fixed block list, which replaces the two blocks saved above.
        // The ancestors' book, kind 4, gives back the list the user chose.
        if (type == 5) {
            EXPECT_EQ(relu.arrayListeBlocs(), KLModeleLivre::blocsLivreDescendance());
            EXPECT_EQ(blocsIntegres, KLModeleLivre::blocsLivreDescendance());
        } else {
            EXPECT_EQ(relu.arrayListeBlocs(), livre.arrayListeBlocs());
        }
        EXPECT_FALSE(relu.withEtiquettes());
        EXPECT_TRUE(relu.withDedicace());
        EXPECT_TRUE(relu.withRemerciements());
        EXPECT_TRUE(relu.withIntroduction());
        EXPECT_TRUE(relu.withIndisSecondaires());
        EXPECT_TRUE(relu.withIndisMarques());
        EXPECT_TRUE(relu.withIndisConfidentiels());
        EXPECT_EQ(relu.lvlConfidentiels(), 0);
    }
}

TEST_F(KLModeleFicheTest, AResetRemovesOnlyTheUsersCopy)
{
    // A model with a name and a kind that was never loaded or saved. The reset has no file to
    // remove, and must neither fail nor create one.
    KLModeleFiche jamais;
    jamais.setNomModele(kSobre);
    jamais.setTypeFiche(8);
    jamais.resetModele();
    const QString dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(8).toLocalFile();
    EXPECT_TRUE(QDir(dossier).entryList(QDir::Files).isEmpty());

    KLModeleFiche modele;
    modele.loadModele(kSobre, 8, nullptr);
    modele.setFontSize(30);
    ASSERT_TRUE(modele.saveModele().ok());
    KLModeleFiche autre;
    // Leaves a second copy in the same folder, which the reset of the other model must spare.
    autre.loadModele(kClassique, 8, nullptr);

    modele.resetModele();
    EXPECT_FALSE(QFileInfo::exists(userPath(kSobre, 8)));
    EXPECT_TRUE(QFileInfo::exists(userPath(kClassique, 8)));
    // The shipped file must remain, as the next load copies from it.
    EXPECT_TRUE(QFileInfo::exists(KLModeleFiche::pathModeleIntegre(kSobre, 8)));
    bool copie = false;
    // The object is moved to another kind and an empty name, so the load must go by its arguments
    // and not by what the model held before.
    modele.setTypeFiche(0);
    modele.setNomModele(QString());
    modele.loadModele(kSobre, 8, &copie);
    EXPECT_TRUE(copie);
    // The shipped size: the 30 saved earlier went away with the user's copy.
    EXPECT_EQ(modele.fontSize(), 11);
}

// Sets the fields, saves, reads into a new object and compares. Kind 0 covers the card and kind 5
// the book, whose fixed choices are given their fixed values here, as any other would not come
// back.
TEST_F(KLModeleFicheTest, EveryFieldRoundTrips)
{
    for (qint32 type : { 0, 5 }) {
        SCOPED_TRACE(type);
        std::unique_ptr<KLModeleFiche> modele = nouveauModele(type);
        modele->loadModele(kClassique, type, nullptr);
        KLModeleFiche &m = *modele;
        // For kind 5 the list has to be the fixed one, since a load imposes it and another list
        // would make the comparison fail.
        m.setArrayListeBlocs(type == 5
                ? KLModeleLivre::blocsLivreDescendance()
                : QList<KLModeleFicheBloc> {
                    { QStringLiteral("individu"), true, QStringLiteral("KLLOC_DOC_BLOC_INDIVIDU") },
                    { QStringLiteral("chrono"), false, QStringLiteral("KLLOC_DOC_BLOC_CHRONO") } });
        m.setTaillePapier(QSizeF(612, 792.5));
        m.setOrientationPapier(1);
        m.setMargeTop(1.25);
        m.setMargeBottom(2.5);
        m.setMargeLeft(0.75);
        m.setMargeRight(3.0);
        m.setFontName(QStringLiteral("Gill Sans"));
        m.setFontSize(13);
        m.setClrText(QColor::fromRgbF(0.1F, 0.2F, 0.3F, 0.5F));
        m.setAfficheTitre(false);
        m.setTitre(QStringLiteral("Famille Dupré"));
        m.setAfficheDate(false);
        m.setAfficheNumPage(false);
        m.setAfficheAuteur(true);
        m.setAuteur(QStringLiteral("Élise"));
        m.setClrHomme(QColor(1, 2, 3));
        m.setClrFemme(QColor(4, 5, 6));
        m.setClrImplexe(QColor(7, 8, 9));
        m.setClrSosa(QColor(10, 11, 12));
        m.setClrTitres(QColor(13, 14, 15));
        m.setClrBandeaux(QColor(16, 17, 18));
        m.setClrCases(QColor(19, 20, 21));
        // An invalid colour stands for none. It must come back invalid, not as black.
        m.setClrBordures(QColor());
        m.setEpaisseurBordures(6);
        // The negation makes the value differ from the shipped one whatever that is. A field that
        // was not stored would come back with the shipped value and be noticed.
        m.setBordureComplete(!m.bordureComplete());
        m.setFormatPrenoms(3);
        m.setWithSurnom(true);
        m.setFormatNomPrenom(2);
        m.setWithQualite(true);
        m.setWithSuffixe(true);
        m.setFormatDates(8);
        m.setDatesGregorien(true);
        m.setWithSymboles(true);
        m.setFormatLieux(4);
        m.setWithSubdivision(true);
        m.setWithImages(!m.withImages());
        m.setWithFiliation(!m.withFiliation());
        m.setWithSignature(!m.withSignature());
        m.setWithEtiquettes(false);
        m.setWithRubriquesPerso(true);
        m.setWithNumeros(!m.withNumeros());
        m.setWithTemoins(!m.withTemoins());
        m.setWithSources(!m.withSources());
        m.setWithNotesEvents(!m.withNotesEvents());
        m.setEventsCroises(!m.eventsCroises());
        m.setEventsMineurs(!m.eventsMineurs());
        m.setConjointsEnfants(!m.conjointsEnfants());
        m.setDescendanceEnfants(!m.descendanceEnfants());
        m.setDonneesPrivees(!m.donneesPrivees());
        m.setWithEvtsVides(!m.withEvtsVides());
        m.setWithRemariages(!m.withRemariages());
        m.setWithNotesIndis(!m.withNotesIndis());
        m.setWithTitre(!m.withTitre());
        m.setWithProfession(!m.withProfession());
        m.setWithStatutUnion(true);
        m.setPosNotes(QStringLiteral("end"));
        // Set through the same object, so that the card's fields and the book's go into one file
        // in one save.
        if (auto *livre = dynamic_cast<KLModeleLivre *>(&m)) {
            livre->setLimitNbGen(true);
            livre->setMaxGenerations(17);
            livre->setWithCouvTitre(false);
            livre->setCouvTitre(QStringLiteral("Les Dupré"));
            livre->setWithCouvSsTitre(true);
            livre->setCouvSsTitre(QStringLiteral("1700-1900"));
            livre->setWithCouvAuteur(false);
            livre->setCouvAuteur(QStringLiteral("É. D."));
            livre->setWithCouvImage(true);
            livre->setCouvImgPath(QStringLiteral("/tmp/couverture.jpg"));
            livre->setWithPersonnesLiees(false);
            livre->setWithDureeUnions(false);
            livre->setWithDureeVeuvages(true);
            livre->setWithConsanguinite(true);
            livre->setDegreConsanguinite(9);
            livre->setWithExtinctionBranches(false);
            livre->setReliure(1.75);
            livre->setColSpace(0.25);
            livre->setDeuxColonnes(true);
        }
        ASSERT_TRUE(m.saveModele().ok());

        std::unique_ptr<KLModeleFiche> relu = nouveauModele(type);
        relu->InitModele(kClassique, type);
        // One comparison covers every field that is written. A field missing from the writer would
        // be missing on both sides and go unseen, so some values are also compared through their
        // getters.
        EXPECT_EQ(archiveDe(*relu), archiveDe(m));
        EXPECT_EQ(relu->clrText(), m.clrText());
        EXPECT_FALSE(relu->clrBordures().isValid());
        EXPECT_EQ(relu->taillePapier(), QSizeF(612, 792.5));

        // The keys and kinds of the stored form.
        const KLKeyedArchive fichier = lireFichier(userPath(kClassique, type));
        // A round trip alone would not notice a key renamed in both the writer and the reader.
        // These names and kinds are fixed here because files already saved by users depend on
        // them.
        const std::map<QString, KLKeyedArchive::Kind> cles = {
            { QStringLiteral("version"), KLKeyedArchive::Kind::Integer },
            { QStringLiteral("categorie"), KLKeyedArchive::Kind::Integer },
            { QStringLiteral("type"), KLKeyedArchive::Kind::Integer },
            { QStringLiteral("listeBlocs"), KLKeyedArchive::Kind::Array },
            { QStringLiteral("taillePapierCm"), KLKeyedArchive::Kind::String },
            { QStringLiteral("taillePapierInch"), KLKeyedArchive::Kind::String },
            { QStringLiteral("margeRightInch"), KLKeyedArchive::Kind::Real },
            { QStringLiteral("couleurTextes"), KLKeyedArchive::Kind::String },
            { QStringLiteral("withNotes"), KLKeyedArchive::Kind::Bool },
            { QStringLiteral("bordureComplete"), KLKeyedArchive::Kind::Bool },
            { QStringLiteral("posNotes"), KLKeyedArchive::Kind::String },
        };
        for (const auto &[cle, kind] : cles)
            EXPECT_EQ(fichier.kindForKey(cle), kind) << cle.toStdString();
        // The paper under the key of the other unit: the same points, not converted to inches.
        EXPECT_EQ(fichier.decodeString(QStringLiteral("taillePapierInch")), QStringLiteral("{612, 792.5}"));
        // Red, green, blue and opacity, each from 0 to 1 with six decimals.
        EXPECT_EQ(fichier.decodeString(QStringLiteral("couleurTextes")),
            QStringLiteral("0.100000|0.200000|0.300000|0.500000"));
        // An invalid colour is stored by leaving its key out.
        EXPECT_FALSE(fichier.contains(QStringLiteral("couleurBordures")));
        if (type == 5) {
            EXPECT_EQ(fichier.decodeInteger(QStringLiteral("maxGenerations")), 17);
            EXPECT_EQ(fichier.kindForKey(QStringLiteral("reliureInch")), KLKeyedArchive::Kind::Real);
            // A choice that is fixed in books is not written, as a load would not heed it.
            EXPECT_FALSE(fichier.contains(QStringLiteral("withDedicace")));
        }
    }
}

// Checks the shipped set from both sides: every model of the table has its file, its texts and its
// picture, and the folders hold no picture or file beyond those of the table.
TEST_F(KLModeleFicheTest, EveryShippedModelLoadsInBothUnits)
{
    std::map<qint32, int> parType;
    for (const KLModeleFicheIntegre &integre : modelesFichesIntegres()) {
        ++parType[integre.typeFiche];
        const QString path = KLModeleFiche::pathModeleIntegre(integre.nom, integre.typeFiche);
        SCOPED_TRACE(path.toStdString());
        ASSERT_FALSE(path.isEmpty());
        const KLKeyedArchive fichier = lireFichier(path);
        // Written as a number on purpose: when the current version moves on, the shipped files
        // have to follow, or each fresh copy would be stale at once.
        EXPECT_EQ(fichier.decodeInteger(QStringLiteral("version")), 126);
        EXPECT_TRUE(fichier.contains(QStringLiteral("bordureComplete")));
        // The name the dialogs show, and the labels of the blocks, have their texts.
        EXPECT_FALSE(KLStringCat::localizedStrDocForKey(integre.nom).startsWith(QStringLiteral("xxx")));
        for (const KLModeleFicheBloc &bloc : integre.modele->arrayListeBlocs())
            EXPECT_FALSE(
                KLStringCat::localizedStrDocForKey(bloc.cleLibelle).startsWith(QStringLiteral("xxx")))
                << bloc.cleLibelle.toStdString();
        // The picture shares the model's name and folder.
        EXPECT_FALSE(QImage(KLVTL_URL::pathForResource(integre.nom, QStringLiteral("png"),
                                KLVTL_URL::pathSubDirResourcesImpressionsFiches(integre.typeFiche)))
                         .isNull());

        for (const char *unite : { "Centimeters", "Inches" }) {
            SCOPED_TRACE(unite);
            setUnite(unite);
            std::unique_ptr<KLModeleFiche> modele = nouveauModele(integre.typeFiche);
            bool copie = false;
            modele->loadModele(integre.nom, integre.typeFiche, &copie);
            // True for both units, since the reset at the end of the loop removes the copy made
            // for the first.
            EXPECT_TRUE(copie);
            ASSERT_GE(modele->arrayListeBlocs().size(), 3);
            for (const KLModeleFicheBloc &bloc : modele->arrayListeBlocs()) {
                EXPECT_FALSE(bloc.code.isEmpty());
                EXPECT_TRUE(bloc.cleLibelle.startsWith(QStringLiteral("KLLOC_DOC_BLOC_")));
            }
            if (integre.typeFiche == 4 || integre.typeFiche == 5) {
                // The third block of a book must be the photos. The assertion on the size above
                // makes the index valid.
                EXPECT_EQ(modele->arrayListeBlocs().at(2).code, QStringLiteral("photos"));
            }
            // The table's own models are in centimetres whatever the setting, so the expected
            // margin is divided by 2.54 for inches.
            const double attendu = std::strcmp(unite, "Centimeters") == 0 ? integre.modele->margeTop()
                                                                          : integre.modele->margeTop() / 2.54;
            EXPECT_NEAR(modele->margeTop(), attendu, 1e-6);
            EXPECT_EQ(modele->taillePapier(), QSizeF(595, 842));
            EXPECT_GE(modele->fontSize(), 6);
            EXPECT_EQ(modele->posNotes(), QStringLiteral("foot"));
            modele->resetModele();
        }
    }
    // Models for each kind, eleven in all. A model added to the table or taken from it has to be
    // entered here too.
    const std::map<qint32, int> attendus
        = { { 0, 2 }, { 2, 2 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 2 }, { 8, 2 } };
    EXPECT_EQ(parType, attendus);
    // Every model picture of a kind folder has its model.
    for (const auto &[type, nombre] : attendus) {
        const QDir dossier(KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
            + KLVTL_URL::pathSubDirResourcesImpressionsFiches(type));
        // Counting is enough: each model was found to have its picture and file above, so an equal
        // number leaves no room for a stray one.
        EXPECT_EQ(dossier.entryList({ QStringLiteral("*.png") }, QDir::Files).size(), nombre) << type;
        EXPECT_EQ(dossier.entryList({ QStringLiteral("*.plist") }, QDir::Files).size(), nombre) << type;
    }
}

TEST_F(KLModeleFicheTest, TheCommittedModelsAreWhatTheGeneratorWrites)
{
    // The generator is started under the other unit on purpose. What it writes must not depend on
    // the user's setting, and it must give that setting back.
    setUnite("Inches");
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ASSERT_TRUE(ecrireModelesFichesIntegres(out.path()).ok());
    // The unit setting is left as it was.
    EXPECT_FALSE(uniteLocaleEstCentimetre());
    for (const KLModeleFicheIntegre &integre : modelesFichesIntegres()) {
        const QString sub = KLVTL_URL::pathSubDirResourcesImpressionsFiches(integre.typeFiche);
        QFile ecrit(
            out.path() + QLatin1Char('/') + sub + QLatin1Char('/') + integre.nom + QStringLiteral(".plist"));
        QFile integreFichier(KLModeleFiche::pathModeleIntegre(integre.nom, integre.typeFiche));
        ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
        ASSERT_TRUE(integreFichier.open(QIODevice::ReadOnly)) << integre.nom.toStdString();
        // Compared byte for byte, so a shipped file edited by hand, or a change in the table
        // without a new run of the generator, fails here.
        EXPECT_EQ(ecrit.readAll(), integreFichier.readAll())
            << sub.toStdString() << "/" << integre.nom.toStdString() << ": run tools/fiches again";
    }
}
