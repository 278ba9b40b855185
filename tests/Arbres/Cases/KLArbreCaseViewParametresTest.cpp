// Box parameters: each code changes its setting on the box's look, content,
// text frames or link, and answers the record that undoes it; the relative
// size, the rotation, the gradient swap, the content models by name, unknown
// codes and cached renderings.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace
{

using Champ = KLArbreFrameContenuChamp;
using Box = KLArbreCaseIndividuView;

// Names of two content models. The tests load them with caseContenuWithName and pass them as the
// value of code 230, after SetUp has pointed the user data folder at a fresh, empty directory.
const QString kCondense = QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE");
const QString kNoms = QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS");

// Builds the map that changeParametre takes. A default-constructed value is invalid, so its key is
// left out altogether: change(50) holds the code alone, while change(50, 0) holds a code and a
// zero. The tests on missing values depend on that difference.
QVariantMap change(int code, const QVariant &value = QVariant())
{
    QVariantMap made { { KLArbreCaseView::kCleTypeParam, code } };
    if (value.isValid())
        made.insert(KLArbreCaseView::kCleNewValue, value);
    return made;
}

// A person box that keeps a rendering of itself, as fan boxes do.
class CachedBox : public KLArbreCaseIndividuView
{
public:
    using KLArbreCaseIndividuView::KLArbreCaseIndividuView;
    // Emptying the image is what makes cachePDF().isNull() true afterwards, and the counter lets a
    // test tell one call from none or several.
    void removeCache() override
    {
        setCachePDF(QImage());
        ++removals;
    }
    int removals = 0;
};

// Sets up a tree whose theme holds a look and a content for men, with start values known to the
// tests. loaded() makes boxes on that tree. The tests send them changes through changeParametre,
// then read the setting back and feed the returned record in again to undo it. Boxes and contents
// are registered in lists so that TearDown can invalidate them before the tree.
class KLArbreCaseViewParametresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Content models are looked for in a user folder of the test's own.
        ASSERT_TRUE(m_home.isValid());
        // The old value is saved before the variable is overwritten, since it belongs to the whole
        // process and other tests run in it too.
        m_previousHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));

        auto theme = std::make_shared<KLArbreTheme>();
        auto look = std::make_shared<KLArbreCaseApparence>();
        // The start values of the look and the content must differ from the new values in the
        // table of EachCodeChangesItsSettingAndItsRecordRestoresIt, for instance 1 here against 2
        // there for code 1. The fractional ones, such as 2.5, are exact in single precision, so a
        // record that stores a float can still be compared exactly with them.
        look->setTypeFond(1);
        look->setCouleurFond(Qt::yellow);
        look->setCouleurGradientUn(Qt::red);
        look->setCouleurGradientDeux(Qt::blue);
        look->setAngleGradient(30);
        look->setModeleImageFond(QStringLiteral("Parchemin"));
        look->setTypeBordure(1);
        look->setTypeLigneBordure(1);
        look->setLargeurBordure(2.5);
        look->setCouleurBordure(Qt::black);
        look->setModeleCadreVectoriel(QStringLiteral("Ficelle"));
        look->setLargeurCadre(8);
        look->setRotationAngle(0);
        theme->setCaseApparenceHomme(look);

        auto content = KLArbreCaseContenu::initWithDefaultValues();
        content->setNomCaseContenu(QStringLiteral("Mon contenu"));
        content->setNomPolice(QStringLiteral("DejaVu Sans"));
        content->setCouleurPolice(Qt::black);
        content->setTailleRelativePolice(1.5);
        content->setAlignement(0);
        content->setOrdreNomPrenoms(0);
        content->setFormatNom(0);
        content->setShowPrefixe(false);
        content->setShowSuffixe(false);
        content->setFormatPrenom(0);
        content->setShowSurnom(false);
        content->setShowNumero(false);
        content->setFormatIntitule(0);
        content->setFormatLieu(0);
        content->setShowSubdivision(false);
        content->setFormatDate(0);
        content->setDatesEnGregorien(false);
        content->setHasPhoto(false);
        content->setPositionPhoto(0);
        // Starts at a nonzero type so that the tests can change it to 0 and check that the 2 comes
        // back.
        content->setTypeCadrePhoto(2);
        content->setTaillePhoto(40);
        content->setCouleurBordureLignePhoto(Qt::darkGray);
        content->setLargeurBordureLignePhoto(1.5);
        content->setModeleCadrePhoto(QStringLiteral("Ovale"));
        // The name comes before the first names, in keeping with order 0 set above.
        // TheFramesShowTheNewFormats expects this same list again after going to order 1 and back.
        content->contenuIndividu()->changeAndOrderChampsWithArray(
            { Champ::eFieldNom, Champ::eFieldPrenoms, Champ::eFieldNaisDateLieu });
        theme->setContenuHomme(content);
        // Comes after the theme has been given the content. Boxes loaded later still show these
        // settings, as the name "Mon contenu" in AContentModelIsAppliedByName confirms.
        content->invalidate();

        KLArbreInfo infos;
        infos.setTypeArbre(0);
        infos.setDefaultTheme(theme);
        tree = std::make_unique<KLArbre>(nullptr, &host, infos);
    }
    void TearDown() override
    {
        // Boxes go first because they were built with a plain pointer to the tree, which has to be
        // alive while they are invalidated.
        for (const auto &box : boxes)
            box->invalidate();
        for (const auto &content : contents)
            content->invalidate();
        // The tree is null when the assertion at the start of SetUp fails: GoogleTest then skips
        // the test body but still calls TearDown.
        if (tree)
            tree->invalidate();
        // If the variable was not set before, this leaves it empty on Unix, which the XDG
        // specification treats the same as unset.
        qputenv("XDG_DATA_HOME", m_previousHome);
    }

    // A loaded person box of the tree, for "de Martin" (particle "de "),
    // with a link view.
    template <typename T = Box> std::shared_ptr<T> loaded()
    {
        auto who = std::make_shared<KLIndividuArbre>();
        who->setCodeID(10);
        // Selects the men's look and content, the two that SetUp puts in the theme. A person of
        // another sex would not start from the values the tests expect.
        who->setSexe('m');
        who->setNomArbre(
            KLNom::initWithCoder({ { QStringLiteral("KLArchiver_Nom_Nom"), QStringLiteral("de MARTIN") },
                { QStringLiteral("KLArchiver_Nom_Particule"), QStringLiteral("de ") } }));
        who->setPrenoms(QStringLiteral("Jean"));
        auto box = std::make_shared<T>(QRectF(0, 0, 100, 60), tree.get());
        box->setCaseID(1);
        // The person has to be set before loadCase, which fills the box and its frame from that
        // person and the theme.
        box->setMainIndi(who);
        box->loadCase(false);
        // The link is added by hand so that codes 300 to 303 have something to change. link()
        // dereferences it without a check.
        box->setCaseTrait(std::make_shared<KLArbreTraitView>(QRectF(), tree.get()));
        boxes.append(box);
        return box;
    }
    // Registers a content that a test made or loaded itself, so that TearDown invalidates it. A
    // null content is passed through unregistered, which lets the caller assert on the result.
    std::shared_ptr<KLArbreCaseContenu> keep(std::shared_ptr<KLArbreCaseContenu> content)
    {
        if (content)
            contents.append(content);
        return content;
    }

    QTemporaryDir m_home;
    QByteArray m_previousHome;
    // Declared before the tree, which keeps its address: members are destroyed in reverse order,
    // so the host outlives the tree, and the tree outlives the lists of boxes and contents below.
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> tree;
    QList<std::shared_ptr<KLArbreCaseView>> boxes;
    QList<std::shared_ptr<KLArbreCaseContenu>> contents;
};

// Tells the table test how to compare a setting and which QVariant type the record must hold.
// Colour and String share the default branch, where the value is compared without a separate type
// check.
enum class Kind { Int, Float, Bool, Colour, String };

// One row of the table: the code to send, the new value, and a reader that fetches the setting
// from the live box, so the same row serves before the change, after it and after the undo.
struct Case {
    int code;
    Kind kind;
    QVariant value;
    // The setting as the box holds it now.
    std::function<QVariant(const Box &)> read;
};

// Needs a box that has a look, as those from loaded() do; the pointer is not checked.
const KLArbreCaseApparence &look(const Box &box)
{
    return *box.apparence();
}

// Read through the person frame, so that the frames are seen to take it.
const KLArbreCaseContenu &text(const Box &box)
{
    return *box.frameIndi()->caseContenu();
}

const KLArbreTraitView &link(const Box &box)
{
    return *box.caseTrait();
}

// Runs change, undo and redo record for one code after another on a single box. Each undo brings
// the box back to its start value before the next code is tried.
TEST_F(KLArbreCaseViewParametresTest, EachCodeChangesItsSettingAndItsRecordRestoresIt)
{
    // Float rows use 0.1 because it has no exact binary form: read back from single precision it
    // is about 0.1000000015, so a setting stored straight from the double would fail the
    // comparison. Codes 6 and 230 have tests of their own, since their records do not simply carry
    // the old value of one setting. Row 205 reads a bool as 1 or 0 because its record carries an
    // int.
    const Case cases[] = {
        { 0, Kind::Float, 0.1, [](const Box &b) { return b.tailleRelative(); } },
        { 1, Kind::Int, 2, [](const Box &b) { return look(b).typeFond(); } },
        { 2, Kind::Colour, QColor(Qt::green), [](const Box &b) { return look(b).couleurFond(); } },
        { 3, Kind::Colour, QColor(1, 2, 3), [](const Box &b) { return look(b).couleurGradientUn(); } },
        { 4, Kind::Colour, QColor(4, 5, 6), [](const Box &b) { return look(b).couleurGradientDeux(); } },
        { 5, Kind::Float, 0.1, [](const Box &b) { return look(b).angleGradient(); } },
        { 7, Kind::String, QStringLiteral("Nature"), [](const Box &b) { return look(b).modeleImageFond(); } },
        { 50, Kind::Int, 2, [](const Box &b) { return look(b).typeBordure(); } },
        { 51, Kind::Int, 3, [](const Box &b) { return look(b).typeLigneBordure(); } },
        { 52, Kind::Float, 0.1, [](const Box &b) { return look(b).largeurBordure(); } },
        { 53, Kind::Colour, QColor(Qt::magenta), [](const Box &b) { return look(b).couleurBordure(); } },
        { 54, Kind::String, QStringLiteral("Corde"),
            [](const Box &b) { return look(b).modeleCadreVectoriel(); } },
        { 55, Kind::Float, 0.1, [](const Box &b) { return look(b).largeurCadre(); } },
        { 100, Kind::Float, 0.1, [](const Box &b) { return look(b).rotationAngle(); } },
        { 200, Kind::Int, 1, [](const Box &b) { return text(b).ordreNomPrenoms(); } },
        { 201, Kind::Int, 2, [](const Box &b) { return text(b).formatNom(); } },
        { 202, Kind::Bool, true, [](const Box &b) { return text(b).showPrefixe(); } },
        { 203, Kind::Bool, true, [](const Box &b) { return text(b).showSuffixe(); } },
        { 204, Kind::Int, 2, [](const Box &b) { return text(b).formatPrenom(); } },
        { 205, Kind::Int, 1, [](const Box &b) { return text(b).showSurnom() ? 1 : 0; } },
        { 206, Kind::Bool, true, [](const Box &b) { return text(b).showNumero(); } },
        { 208, Kind::Int, 1, [](const Box &b) { return text(b).formatIntitule(); } },
        { 209, Kind::Int, 2, [](const Box &b) { return text(b).formatLieu(); } },
        { 210, Kind::Bool, true, [](const Box &b) { return text(b).showSubdivision(); } },
        { 211, Kind::Int, 3, [](const Box &b) { return text(b).formatDate(); } },
        { 212, Kind::Bool, true, [](const Box &b) { return text(b).datesEnGregorien(); } },
        { 240, Kind::Float, 0.1, [](const Box &b) { return text(b).tailleRelativePolice(); } },
        { 241, Kind::Colour, QColor(Qt::darkRed), [](const Box &b) { return text(b).couleurPolice(); } },
        { 242, Kind::String, QStringLiteral("DejaVu Serif"),
            [](const Box &b) { return text(b).nomPolice(); } },
        { 243, Kind::Int, 2, [](const Box &b) { return int(text(b).alignement()); } },
        { 270, Kind::Bool, true, [](const Box &b) { return text(b).hasPhoto(); } },
        { 271, Kind::Int, 2, [](const Box &b) { return text(b).positionPhoto(); } },
        { 272, Kind::Int, 0, [](const Box &b) { return text(b).typeCadrePhoto(); } },
        { 273, Kind::Float, 0.1, [](const Box &b) { return text(b).taillePhoto(); } },
        { 274, Kind::Colour, QColor(Qt::cyan),
            [](const Box &b) { return text(b).couleurBordureLignePhoto(); } },
        { 275, Kind::Float, 0.1, [](const Box &b) { return text(b).largeurBordureLignePhoto(); } },
        { 276, Kind::String, QStringLiteral("Rond"),
            [](const Box &b) { return text(b).modeleCadrePhoto(); } },
        { 300, Kind::Int, 2, [](const Box &b) { return link(b).typeTrait(); } },
        { 301, Kind::Int, 3, [](const Box &b) { return link(b).styleTrait(); } },
        { 302, Kind::Float, 0.1, [](const Box &b) { return link(b).epaisseur(); } },
        { 303, Kind::Colour, QColor(Qt::darkGreen), [](const Box &b) { return link(b).couleur(); } },
    };
    const auto box = loaded();
    // The text settings are read through the person frame, so this makes sure that the frame and
    // the box share one content before the loop relies on it.
    ASSERT_EQ(box->frameIndi()->caseContenu(), box->contenu());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QVariant before = c.read(*box);
        // If the old and new values were equal, a code that did nothing would pass all the checks
        // below.
        ASSERT_NE(before, c.value) << "the case must change something";
        const QVariantMap record = box->changeParametre(change(c.code, c.value));

        // The new value, floats at single precision.
        if (c.kind == Kind::Float)
            EXPECT_EQ(c.read(*box).toDouble(), double(c.value.toFloat()));
        else
            EXPECT_EQ(c.read(*box), c.value);

        // The record names the box and the code and carries the old value.
        EXPECT_EQ(KLArbreCaseView::caseViewOfRecord(record), box.get());
        EXPECT_EQ(record.value(KLArbreCaseView::kCleTypeParam), c.code);
        // Checked before the value is read, since value() on a missing key returns an invalid
        // QVariant without any error.
        ASSERT_TRUE(record.contains(KLArbreCaseView::kCleNewValue));
        const QVariant old = record.value(KLArbreCaseView::kCleNewValue);
        // The stored type is checked as well as the value, because numeric QVariants of different
        // types can compare equal: a double in place of the float would otherwise go unnoticed.
        switch (c.kind) {
        case Kind::Float:
            EXPECT_EQ(old.typeId(), QMetaType::Float);
            EXPECT_EQ(old.toDouble(), before.toDouble());
            break;
        case Kind::Int:
            EXPECT_EQ(old.typeId(), QMetaType::Int);
            EXPECT_EQ(old, before);
            break;
        case Kind::Bool:
            EXPECT_EQ(old.typeId(), QMetaType::Bool);
            EXPECT_EQ(old, before);
            break;
        default:
            EXPECT_EQ(old, before);
        }

        // Applying the record undoes the change and answers the redo.
        const QVariantMap redo = box->changeParametre(record);
        // Compared as text, which gives a common form for ints, bools, floats, colours and strings
        // whatever type the setter went through.
        EXPECT_EQ(c.read(*box).toString(), before.toString());
        EXPECT_EQ(KLArbreCaseView::caseViewOfRecord(redo), box.get());
        if (c.kind == Kind::Float)
            EXPECT_EQ(redo.value(KLArbreCaseView::kCleNewValue).toDouble(), double(c.value.toFloat()));
        else
            EXPECT_EQ(redo.value(KLArbreCaseView::kCleNewValue), c.value);
    }
}

TEST_F(KLArbreCaseViewParametresTest, TheFramesShowTheNewFormats)
{
    const auto box = loaded();
    // The field is looked up again at each call, so the test keeps no pointer to a field across a
    // change that may rebuild the frame.
    const auto nom
        = [&box] { return box->frameIndi()->contenu()->champWithType(Champ::eFieldNom)->texteStringValue(); };
    EXPECT_EQ(nom(), QStringLiteral("de MARTIN"));
    // Format 1 moves the particle behind the name: "de MARTIN" becomes "MARTIN, de".
    box->changeParametre(change(201, 1));
    EXPECT_EQ(nom(), QStringLiteral("MARTIN, de"));

    // Only the name and the first names trade places; the birth field stays third.
    box->changeParametre(change(200, 1));
    EXPECT_EQ(box->frameIndi()->contenu()->arrChampsVisibles(),
        (QList<int> { Champ::eFieldPrenoms, Champ::eFieldNom, Champ::eFieldNaisDateLieu }));
    box->changeParametre(change(200, 0));
    EXPECT_EQ(box->frameIndi()->contenu()->arrChampsVisibles(),
        (QList<int> { Champ::eFieldNom, Champ::eFieldPrenoms, Champ::eFieldNaisDateLieu }));
}

TEST_F(KLArbreCaseViewParametresTest, TheRelativeSizeGrowsTheUsersFrameByTheDifference)
{
    const auto box = loaded();
    box->setUserModifiedFrame(QRectF(5, 6, 100, 60));
    // The size goes from 0 to 4, so the width becomes 100 + 4 and the height 60 + 4, while the
    // corner stays at (5, 6).
    box->changeTailleRelative(4);
    EXPECT_EQ(box->userModifiedFrame(), QRectF(5, 6, 104, 64));

    // The frame grows by the difference and not by the new size: 12 - 4 = 8, so 104 x 64 becomes
    // 112 x 72. The record carries the former size 4, and applying it takes the same 8 off again.
    const QVariantMap record = box->changeParametre(change(0, 12));
    EXPECT_EQ(box->tailleRelative(), 12);
    EXPECT_EQ(box->userModifiedFrame(), QRectF(5, 6, 112, 72));
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue).toDouble(), 4);

    box->changeParametre(record);
    EXPECT_EQ(box->tailleRelative(), 4);
    EXPECT_EQ(box->userModifiedFrame(), QRectF(5, 6, 104, 64));
}

TEST_F(KLArbreCaseViewParametresTest, TheRotationTurnsTheBoxAndItsFigures)
{
    const auto box = loaded();
    box->setTempFrame(QRectF(0, 0, 100, 60));
    // Works out the figures for the unrotated box first, as a base to compare with. After the
    // changes below the test does not call it again, so changeParametre has to refresh them
    // itself.
    box->calculeCoordsAvecRotation();
    EXPECT_DOUBLE_EQ(box->hauteurCaseAvecRotation(), 60);

    const QVariantMap record = box->changeParametre(change(100, 270));
    EXPECT_EQ(box->apparence()->rotationAngle(), 270);
    EXPECT_EQ(box->frameCenterRotation(), 270);
    // A quarter turn: the box is as tall as it was wide.
    EXPECT_NEAR(box->hauteurCaseAvecRotation(), 100, 1e-9);
    // The turned box measures 60 by 100 where it was 100 by 60, so the offsets are 60 - 100 = -40
    // in width and 100 - 60 = 40 in height. A tolerance is used because the cosine of 270 degrees
    // is not exactly zero in floating point.
    EXPECT_NEAR(box->offsetLargeurAvecRotation(), -40, 1e-9);
    EXPECT_NEAR(box->offsetHauteurAvecRotation(), 40, 1e-9);
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue).toDouble(), 0);

    box->changeParametre(record);
    EXPECT_EQ(box->frameCenterRotation(), 0);
    EXPECT_DOUBLE_EQ(box->hauteurCaseAvecRotation(), 60);
    EXPECT_EQ(box->offsetHauteurAvecRotation(), 0);
}

TEST_F(KLArbreCaseViewParametresTest, SwappingTheGradientTwiceRestoresIt)
{
    const auto box = loaded();
    // No value is sent: the swap is its own inverse, so sending the code again is enough to undo
    // it.
    QVariantMap record = box->changeParametre(change(6));
    EXPECT_EQ(box->apparence()->couleurGradientUn(), QColor(Qt::blue));
    EXPECT_EQ(box->apparence()->couleurGradientDeux(), QColor(Qt::red));
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue), QString());
    // Shows that the entry is really there as a string, since a missing key would give an invalid
    // QVariant.
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue).typeId(), QMetaType::QString);
    record = box->changeParametre(record);
    EXPECT_EQ(box->apparence()->couleurGradientUn(), QColor(Qt::red));
    EXPECT_EQ(box->apparence()->couleurGradientDeux(), QColor(Qt::blue));
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue), QString());
}

TEST_F(KLArbreCaseViewParametresTest, UnknownCodesAndChangesWithoutCodeChangeNothing)
{
    const auto box = loaded();
    // A size other than 0 and 12, so that an unknown code wrongly handled as code 0 would show up
    // as a changed size.
    box->setTailleRelative(4);
    // Codes lying in gaps or just past a group, such as 207 between 206 and 208, or 304 after 303,
    // plus a negative and a large one.
    for (const int code : { 207, 8, 999, -1, 56, 213, 244, 277, 304 }) {
        SCOPED_TRACE(code);
        const QVariantMap record = box->changeParametre(change(code, 12));
        // The two entries are the box and the code. With no value in the record, applying it again
        // changes nothing either.
        EXPECT_EQ(record.size(), 2);
        EXPECT_EQ(KLArbreCaseView::caseViewOfRecord(record), box.get());
        EXPECT_EQ(record.value(KLArbreCaseView::kCleTypeParam), code);
        EXPECT_FALSE(record.contains(KLArbreCaseView::kCleNewValue));
    }
    EXPECT_EQ(box->tailleRelative(), 4);

    // No code at all: not read as the relative size.
    const QVariantMap record = box->changeParametre({ { KLArbreCaseView::kCleNewValue, 12 } });
    EXPECT_EQ(record.keys(), QStringList { KLArbreCaseView::kCleCaseView });
    EXPECT_EQ(KLArbreCaseView::caseViewOfRecord(record), box.get());
    EXPECT_EQ(box->tailleRelative(), 4);
    EXPECT_EQ(KLArbreCaseView::caseViewOfRecord({}), nullptr);
}

TEST_F(KLArbreCaseViewParametresTest, ValuesOfAnotherKindAndMissingValues)
{
    const auto box = loaded();
    // Numbers given as text or as a bool still read.
    box->changeParametre(change(1, QStringLiteral("3")));
    EXPECT_EQ(box->apparence()->typeFond(), 3);
    // 1.25 is exact in single precision, so the result can be compared with the plain double.
    box->changeParametre(change(52, 1.25f));
    EXPECT_EQ(box->apparence()->largeurBordure(), 1.25);
    box->changeParametre(change(270, 1));
    EXPECT_TRUE(box->contenu()->hasPhoto());
    // An absent value reads as 0 or false.
    box->changeParametre(change(50));
    EXPECT_EQ(box->apparence()->typeBordure(), 0);
    // Follows the change that turned the photo on. The photo is off at the start, so without that
    // step this check would prove nothing.
    box->changeParametre(change(270));
    EXPECT_FALSE(box->contenu()->hasPhoto());
}

TEST_F(KLArbreCaseViewParametresTest, ThePhotoFrameTypeComesBack)
{
    const auto box = loaded();
    ASSERT_EQ(box->contenu()->typeCadrePhoto(), 2);
    const QVariantMap record = box->changeParametre(change(272, 0));
    EXPECT_EQ(box->contenu()->typeCadrePhoto(), 0);
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue), 2);
    box->changeParametre(record);
    EXPECT_EQ(box->contenu()->typeCadrePhoto(), 2);

    const QVariantMap photo = box->changeParametre(change(270, true));
    EXPECT_EQ(photo.value(KLArbreCaseView::kCleNewValue), false);
    box->changeParametre(photo);
    EXPECT_FALSE(box->contenu()->hasPhoto());
}

// While the frame and the box share one content, as they do after loading, it cannot be seen which
// of them a code writes to. Giving the frame a copy separates the two: code 203 reaches both, code
// 202 only the frame's, and code 271 both.
TEST_F(KLArbreCaseViewParametresTest, TheSuffixIsSetOnTheBoxContentTheOtherSwitchesThroughTheFrames)
{
    const auto box = loaded();
    // The person frame with a content of its own.
    const auto own = keep(box->contenu()->copy());
    box->frameIndi()->setCaseContenu(own);
    ASSERT_NE(box->frameIndi()->caseContenu(), box->contenu());

    box->changeParametre(change(203, true));
    EXPECT_TRUE(own->showSuffixe());
    EXPECT_TRUE(box->contenu()->showSuffixe());

    box->changeParametre(change(202, true));
    EXPECT_TRUE(own->showPrefixe());
    EXPECT_FALSE(box->contenu()->showPrefixe());

    // The photo settings reach the box content and the frame's.
    box->changeParametre(change(271, 2));
    EXPECT_EQ(own->positionPhoto(), 2);
    EXPECT_EQ(box->contenu()->positionPhoto(), 2);
}

TEST_F(KLArbreCaseViewParametresTest, AContentModelIsAppliedByName)
{
    const auto box = loaded();
    const auto model = keep(KLArbreCaseContenu::caseContenuWithName(kCondense, 0));
    ASSERT_TRUE(model);
    // The model must show other fields than the box does now, or applying it could not be told
    // from doing nothing.
    ASSERT_NE(model->contenuIndividu()->arrChampsVisibles(),
        box->contenu()->contenuIndividu()->arrChampsVisibles());

    // The record holds the former content's name, not its settings, so an undo works only if a
    // model of that name can be loaded.
    QVariantMap record = box->changeParametre(change(230, kCondense));
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue), QStringLiteral("Mon contenu"));
    EXPECT_EQ(box->contenu()->nomCaseContenu(), kCondense);
    EXPECT_EQ(box->contenu()->contenuIndividu()->arrChampsVisibles(),
        model->contenuIndividu()->arrChampsVisibles());
    EXPECT_EQ(box->contenu()->formatDate(), model->formatDate());
    // The font is not part of what a model hands over.
    EXPECT_EQ(box->contenu()->nomPolice(), QStringLiteral("DejaVu Sans"));

    // The former name loads nothing: the content stays as it is.
    const QList<int> shown = box->contenu()->contenuIndividu()->arrChampsVisibles();
    // "Mon contenu" is a name given in SetUp and not a model that can be found. The content keeps
    // its condensed fields and name, and the new record therefore names the condensed model.
    record = box->changeParametre(record);
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue), kCondense);
    EXPECT_EQ(box->contenu()->nomCaseContenu(), kCondense);
    EXPECT_EQ(box->contenu()->contenuIndividu()->arrChampsVisibles(), shown);

    // Another model, then its record: the first model's fields come back.
    const auto names = keep(KLArbreCaseContenu::caseContenuWithName(kNoms, 0));
    ASSERT_TRUE(names);
    ASSERT_NE(names->contenuIndividu()->arrChampsVisibles(), shown);
    record = box->changeParametre(change(230, kNoms));
    EXPECT_EQ(box->contenu()->contenuIndividu()->arrChampsVisibles(),
        names->contenuIndividu()->arrChampsVisibles());
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue), kCondense);
    // This undo succeeds because the recorded name is that of a model that can be loaded, unlike
    // the one above.
    box->changeParametre(record);
    EXPECT_EQ(box->contenu()->nomCaseContenu(), kCondense);
    EXPECT_EQ(box->contenu()->contenuIndividu()->arrChampsVisibles(), shown);
}

TEST_F(KLArbreCaseViewParametresTest, ACachedRenderingIsDroppedAfterAnyCode)
{
    const auto box = loaded<CachedBox>();
    // A look code, a text code and an unknown one: the rendering is dropped even when the code
    // matches no setting. The colour sent with all three only serves as a value.
    for (const int code : { 1, 241, 999 }) {
        SCOPED_TRACE(code);
        QImage rendering(4, 4, QImage::Format_ARGB32);
        rendering.fill(Qt::red);
        // Set again on every pass, because the previous change emptied it.
        box->setCachePDF(rendering);
        box->removals = 0;
        box->changeParametre(change(code, QColor(Qt::red)));
        EXPECT_TRUE(box->cachePDF().isNull());
        EXPECT_EQ(box->removals, 1);
    }
    // Nothing to drop: not called.
    box->removals = 0;
    // The last pass of the loop left the cached image null, so this change finds no rendering and
    // removeCache must not run.
    box->changeParametre(change(1, 2));
    EXPECT_EQ(box->removals, 0);
}

TEST_F(KLArbreCaseViewParametresTest, APersonBoxDropsOnlyItsBackgroundImageAndOnlyForItsModel)
{
    const auto box = loaded();
    // Default-constructed objects are enough, as the test only looks at whether they are still
    // present.
    box->apparence()->setCadreVectoriel(KLVectorCadre());
    box->apparence()->setImageFond(std::make_shared<const KLNinePartsBitmapImage>());
    // Neither a new frame model (54) nor a new background type (1) removes the loaded images. Only
    // code 7, the background image model, clears the background image, and it leaves the vector
    // frame alone.
    box->changeParametre(change(54, QStringLiteral("Corde")));
    box->changeParametre(change(1, 2));
    EXPECT_TRUE(box->apparence()->cadreVectoriel().has_value());
    EXPECT_NE(box->apparence()->imageFond(), nullptr);

    box->changeParametre(change(7, QStringLiteral("Nature")));
    EXPECT_EQ(box->apparence()->imageFond(), nullptr);
    EXPECT_TRUE(box->apparence()->cadreVectoriel().has_value());
}

TEST_F(KLArbreCaseViewParametresTest, ABoxWithoutLinkOrContentIgnoresTheirCodes)
{
    // A plain box that never goes through loadCase, so it has no person, content or link. It is
    // added to the list by hand for TearDown.
    auto box = std::make_shared<KLArbreCaseView>(QRectF(0, 0, 100, 60), tree.get());
    boxes.append(box);
    QVariantMap record = box->changeParametre(change(300, 2));
    // The link type is the exception: without a link its record still carries a 0, whereas the
    // link colour and the other codes tried below leave the value out.
    EXPECT_EQ(record.value(KLArbreCaseView::kCleNewValue), 0);
    record = box->changeParametre(change(303, QColor(Qt::red)));
    EXPECT_FALSE(record.contains(KLArbreCaseView::kCleNewValue));
    record = box->changeParametre(change(242, QStringLiteral("DejaVu Serif")));
    EXPECT_FALSE(record.contains(KLArbreCaseView::kCleNewValue));
    record = box->changeParametre(change(230, kCondense));
    EXPECT_FALSE(record.contains(KLArbreCaseView::kCleNewValue));
    record = box->changeParametre(change(2, QColor(Qt::red)));
    EXPECT_FALSE(record.contains(KLArbreCaseView::kCleNewValue));
    EXPECT_EQ(box->contenu(), nullptr);
}

TEST_F(KLArbreCaseViewParametresTest, TheFieldListTakesTheGivenOrder)
{
    const auto box = loaded();
    // The given list replaces the visible fields as well as ordering them: the birth field, shown
    // until now, is not in it and disappears.
    box->changeAndOrderChampsWithArray({ Champ::eFieldPrenoms, Champ::eFieldNom }, 0);
    EXPECT_EQ(box->contenu()->contenuIndividu()->arrChampsVisibles(),
        (QList<int> { Champ::eFieldPrenoms, Champ::eFieldNom }));
}

} // namespace
