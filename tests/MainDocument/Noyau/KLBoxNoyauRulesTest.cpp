// The decisions of a family-core person box: payloads, reading a drag,
// entering and dropping, context menus and the union area.
#include "MainDocument/Noyau/KLBoxNoyauRules.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QTemporaryDir>

#include <memory>

using namespace KLBoxNoyauRules;

namespace
{

// Gives a test its own directory holding two family files and a link to the first, so paths can be
// compared as real files and not just as texts. GoogleTest builds a new fixture object for every
// test, so nothing written here carries over.
class KLBoxNoyauRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on paths
        // that were never made.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Famille.kinloom"));
        other = dir.filePath(QStringLiteral("Autre.kinloom"));
        // Opening for writing is enough to create the files. They stay empty, yet the drags naming
        // them are expected to be read, so the expectations rest on the files existing and not on
        // their content.
        for (const QString &p : { path, other }) {
            QFile file(p);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The link has to come after the loop, once its target exists, since the test of
        // well-formed drags reads the first file through it.
        ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("Lien.kinloom"))));
    }
    // Stores the bytes as they are, which lets a case carry payloads that are broken or of an
    // unknown type.
    static std::unique_ptr<QMimeData> withData(const QString &type, const QByteArray &bytes)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(type, bytes);
        return data;
    }
    // The element types survive into the JSON: "7" becomes a text and 7 a number. The case with
    // numbers instead of texts depends on that difference.
    static QByteArray array(const QJsonArray &entries) { return QJsonDocument(entries).toJson(); }

    // Removes the directory and its files when the fixture is destroyed, so no TearDown is needed.
    QTemporaryDir dir;
    QString path;
    QString other;
};

TEST_F(KLBoxNoyauRulesTest, TheDraggedMotherCarriesHerIdentifierTheFilesPathAndHerBoxType)
{
    QMimeData data;
    // The box type travels as its decimal text, here "4" for kMere, and the identifier as "42".
    // Reading the same data back below must restore both as numbers.
    writeCase(&data, 42, path, kMere);
    ASSERT_EQ(data.formats(), QStringList { QStringLiteral("KLDragCaseNoyau") });
    const QJsonArray entries = QJsonDocument::fromJson(data.data(QStringLiteral("KLDragCaseNoyau"))).array();
    EXPECT_EQ(entries, (QJsonArray { QStringLiteral("42"), path, QStringLiteral("4") }));

    const std::optional<DragLu> read = lireDrag(&data, path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->caseNoyau);
    EXPECT_EQ(read->codeID, 42);
    EXPECT_EQ(read->draggedType, kMere);
}

TEST_F(KLBoxNoyauRulesTest, IdentifiersKeepTheirFullWidth)
{
    // This is 2^53 + 1, the first whole number a double cannot hold. An identifier passed through
    // a double, as a JSON number may be, would come back as 9007199254740992 and fail the
    // comparison.
    const qint64 big = Q_INT64_C(9007199254740993);
    QMimeData data;
    writeCase(&data, big, path, kLigneEnfant);
    const std::optional<DragLu> read = lireDrag(&data, path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->codeID, big);
}

TEST_F(KLBoxNoyauRulesTest, OnlyWellFormedDragsOfThisVeryFileAreRead)
{
    const QString caseType = QStringLiteral("KLDragCaseNoyau");
    const QString palette = QStringLiteral("KLDragPaletteIndis");
    // This path and the dotted one differ from the document's path as texts but lead to the same
    // file. A plain comparison of strings would refuse both.
    const QString link = dir.filePath(QStringLiteral("Lien.kinloom"));
    const QString dotted = dir.path() + QStringLiteral("/./Famille.kinloom");
    struct Case {
        const char *what;
        QString type;
        QByteArray bytes;
        bool read;
    };
    // A box payload needs three texts (identifier, path, box type) and a palette payload two. The
    // refused rows mostly spoil one part of an accepted one, so a failure points at the check
    // concerned: { "7", path, "12" } is read, while "14" or "x" as the type is not.
    const Case cases[] = {
        { "a box of this file", caseType, array({ "7", path, "12" }), true },
        { "the same file through a link", caseType, array({ "7", link, "12" }), true },
        { "the same file by a relative part", palette, array({ "7", dotted }), true },
        { "a palette person of this file", palette, array({ "7", path }), true },
        { "another family file", caseType, array({ "7", other, "12" }), false },
        { "a palette person of another file", palette, array({ "7", other }), false },
        { "a file that does not exist", palette, array({ "7", dir.filePath("Absent.kinloom") }), false },
        { "no path", palette, array({ "7", "" }), false },
        { "identifier 0", palette, array({ "0", path }), false },
        { "a negative identifier", palette, array({ "-3", path }), false },
        { "an identifier that is no number", palette, array({ "7; DROP TABLE Individus", path }), false },
        { "a box without its type", caseType, array({ "7", path }), false },
        { "a box type out of range", caseType, array({ "7", path, "14" }), false },
        { "a box type that is no number", caseType, array({ "7", path, "x" }), false },
        { "numbers instead of texts", caseType, array({ 7, path, 12 }), false },
        { "no array", caseType, QByteArray("{\"a\":1}"), false },
        { "garbage", palette, QByteArray("\x01\x02"), false },
        { "an unknown type", QStringLiteral("text/plain"), array({ "7", path }), false },
    };
    for (const Case &c : cases) {
        const auto data = withData(c.type, c.bytes);
        EXPECT_EQ(lireDrag(data.get(), path).has_value(), c.read) << c.what;
    }
    EXPECT_FALSE(lireDrag(nullptr, path));
    // The payload is one that is read when the document's path is given, so the refusal below can
    // come from the empty document path alone.
    const auto data = withData(palette, array({ "7", path }));
    EXPECT_FALSE(lireDrag(data.get(), QString())) << "a document without a file reads nothing";
}

TEST_F(KLBoxNoyauRulesTest, ABoxPayloadIsPreferredToAPalettePayloadOfTheSameDrag)
{
    QMimeData data;
    // The two payloads name different persons, 5 and 9, so the identifier read back tells which
    // one was used. The palette's is written first, so taking the first format found would give 5.
    KLIndividuDrag::write(&data, QStringLiteral("KLDragFavori"), 5, path);
    writeCase(&data, 9, path, kPere);
    const std::optional<DragLu> read = lireDrag(&data, path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->caseNoyau);
    EXPECT_EQ(read->codeID, 9);

    // A broken box payload is not made good by the palette's.
    data.setData(QStringLiteral("KLDragCaseNoyau"), QByteArray("[]"));
    // The text [] is valid JSON but lacks the three entries. The payload for person 5 is still in
    // the data, and falling back to it would act on a person other than the one whose box was
    // dragged.
    EXPECT_FALSE(lireDrag(&data, path));
}

TEST(KLBoxNoyauEntreeTest, EnteringABoxFollowsTheKindOfDragAndTheRules)
{
    // The fields are whether the drag comes from a box, the person's identifier and the type of
    // the box dragged. A palette person has no box, hence type 0 further down.
    const DragLu enfant { true, 7, kLigneEnfant };
    const DragLu conjoint { true, 5, kLigneConjoint };
    const DragLu gp { true, 4, kGPPaternel };
    const DragLu palette { false, 8, 0 };
    struct Case {
        const char *what;
        DragLu drag;
        qint32 target;
        bool self;
        bool canMove;
        bool canAdd;
        Entree expected;
    };
    // A default Entree stands for a refused drag in the table.
    const Entree none;
    // The two permissions are set so that the deciding one shows. Rows moved within their own list
    // are accepted with both false, so reordering depends on neither. A child row onto a spouse
    // row is refused with canMove false although canAdd is true, and a palette person onto the
    // father box is refused with canAdd false although canMove is true.
    const Case cases[] = {
        { "a child row within the children list", enfant, kLigneEnfant, false, false, false,
            { Qt::MoveAction, true, false, false } },
        { "a child row onto the children frame", enfant, kEnfants, false, false, false,
            { Qt::MoveAction, true, false, false } },
        { "a child row on itself is still a reorder", enfant, kLigneEnfant, true, false, false,
            { Qt::MoveAction, true, false, false } },
        { "a spouse row within the spouses list", conjoint, kLigneConjoint, false, false, false,
            { Qt::MoveAction, true, false, false } },
        { "a child row onto a spouse row that may turn", enfant, kLigneConjoint, false, true, false,
            { Qt::MoveAction, false, true, true } },
        { "a child row onto a spouse row that may not", enfant, kLigneConjoint, false, false, true, none },
        { "a grandfather onto the father box", gp, kPere, false, true, false,
            { Qt::MoveAction, false, true, false } },
        { "a box onto itself", gp, kGPPaternel, true, true, false, none },
        { "a palette person who may be attached", palette, kPere, false, false, true,
            { Qt::CopyAction, false, false, false } },
        { "a palette person onto the children list", palette, kLigneEnfant, false, false, true,
            { Qt::CopyAction, false, false, true } },
        { "a palette person who may not be attached", palette, kPere, false, true, false, none },
        { "a palette person onto the centre person", palette, kPC, false, false, false,
            { Qt::MoveAction, false, true, false } },
        { "a palette drag that started on this box", palette, kPC, true, false, false, none },
    };
    for (const Case &c : cases) {
        int moveAsked = 0;
        int addAsked = 0;
        const Entree got = entree(
            c.drag, c.target, c.self,
            [&](qint64 id, qint32 box) {
                // The rule must receive the dragged person and the type of the box entered, not
                // the type of the box dragged. For the child row over a spouse row that means 7
                // and kLigneConjoint.
                ++moveAsked;
                EXPECT_EQ(id, c.drag.codeID) << c.what;
                EXPECT_EQ(box, c.target) << c.what;
                return c.canMove;
            },
            [&](qint64 id, qint32 box) {
                ++addAsked;
                EXPECT_EQ(id, c.drag.codeID) << c.what;
                EXPECT_EQ(box, c.target) << c.what;
                return c.canAdd;
            });
        EXPECT_EQ(got, c.expected) << c.what;
        // Each kind of drag asks its own rule only.
        EXPECT_EQ(addAsked > 0 && c.drag.caseNoyau, false) << c.what;
        // No call at all passes too, since some drags are settled without asking. What fails is a
        // move rule asked about a palette person, or an add rule asked about a box.
        EXPECT_EQ(moveAsked > 0 && !c.drag.caseNoyau, false) << c.what;
    }
}

TEST(KLBoxNoyauDepotTest, APalettePersonDroppedOnABoxTakesItsRole)
{
    // The number beside AddLien is not the box type: kMere is written as 4 in a drag payload but
    // gives 5 here. A list's frame and its rows must give the same result, as kEnfants and
    // kLigneEnfant both do with 11. The empty entries expect the default result, also for the
    // number 99.
    const std::pair<qint32, DepotPalette> cases[] = {
        { kPere, { DepotPalette::AddLien, 2 } },
        { kMere, { DepotPalette::AddLien, 5 } },
        { kGPPaternel, { DepotPalette::AddLien, 6 } },
        { kGMPaternelle, { DepotPalette::AddLien, 7 } },
        { kGPMaternel, { DepotPalette::AddLien, 8 } },
        { kGMMaternelle, { DepotPalette::AddLien, 9 } },
        { kConjoints, { DepotPalette::AddUnion, 0 } },
        { kLigneConjoint, { DepotPalette::AddUnion, 0 } },
        { kEnfants, { DepotPalette::AddLien, 11 } },
        { kLigneEnfant, { DepotPalette::AddLien, 11 } },
        { kPC, { DepotPalette::DevientPC, 0 } },
        { kNonAssigne, {} },
        { kInutilise, {} },
        { kSaisieUnion, {} },
        { 99, {} },
    };
    for (const auto &[target, expected] : cases)
        EXPECT_EQ(depotPalette(target), expected) << "box type " << target;
}

TEST(KLBoxNoyauMenuTest, TheRightClickOpensTheMediaOrTheNavigationMenuByBoxAndPlace)
{
    // Left of the picture's right edge (60) asks for the picture, except on
    // the centre person's box.
    EXPECT_TRUE(asksForMedia(kPere, 3, 59.0, 60.0));
    // The bound is strict: 59 lies on the picture, 60, its right edge, no longer does.
    EXPECT_FALSE(asksForMedia(kPere, 3, 60.0, 60.0));
    EXPECT_FALSE(asksForMedia(kPere, 3, 10.0, std::nullopt)) << "no picture";
    EXPECT_FALSE(asksForMedia(kPC, 3, 10.0, 60.0));
    EXPECT_TRUE(asksForMedia(kLigneEnfant, 3, 10.0, 60.0));
    EXPECT_FALSE(asksForMedia(kSaisieUnion, 3, 10.0, 60.0));

    using K = MenuClicDroit;
    struct Case {
        qint32 type;
        qint64 codeID;
        bool media;
        MenuClicDroit expected;
    };
    // The two flags after the menu kind are set for a spouse row and a child row respectively. The
    // centre person gets the navigation menu even with media true, so menuClicDroit does not rely
    // on asksForMedia having excluded that box. Identifier 0 gives no menu, even on a box that
    // otherwise has one.
    const Case cases[] = {
        { kPere, 3, true, { K::Media, false, false } },
        { kPere, 3, false, { K::Navigation, false, false } },
        { kPC, 3, true, { K::Navigation, false, false } },
        { kLigneConjoint, 3, false, { K::Navigation, true, false } },
        { kLigneEnfant, 3, false, { K::Navigation, false, true } },
        { kGMMaternelle, 3, false, { K::Navigation, false, false } },
        { kPere, 0, false, {} },
        { kNonAssigne, 3, false, {} },
        { kInutilise, 3, false, {} },
        { kConjoints, 3, false, {} },
        { kEnfants, 3, false, {} },
        { kSaisieUnion, 3, true, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(menuClicDroit(c.type, c.codeID, c.media), c.expected) << "box type " << c.type;
}

TEST(KLBoxNoyauPressTest, PressesDragsAndTheUnionArea)
{
    EXPECT_TRUE(isControlClick(Qt::ControlModifier));
    // The keypad bit is ignored while Shift or Alt cancels the match, so neither strict equality
    // with ControlModifier nor a test of its bit alone would satisfy these lines.
    EXPECT_TRUE(isControlClick(Qt::ControlModifier | Qt::KeypadModifier));
    EXPECT_FALSE(isControlClick(Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(isControlClick(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(isControlClick(Qt::NoModifier));

    // The accepted call comes first and the refusals below change one argument at a time, so a
    // failure names the condition that broke.
    EXPECT_TRUE(canStartDrag(true, false, QStringLiteral("42"), kMere));
    EXPECT_FALSE(canStartDrag(false, false, QStringLiteral("42"), kMere)) << "no press";
    EXPECT_FALSE(canStartDrag(true, true, QStringLiteral("42"), kMere)) << "a fake-modal window";
    EXPECT_FALSE(canStartDrag(true, false, QStringLiteral("nil"), kMere)) << "nobody shown";
    EXPECT_FALSE(canStartDrag(true, false, QStringLiteral("42"), kConjoints));
    EXPECT_FALSE(canStartDrag(true, false, QStringLiteral("42"), kEnfants));

    // A shift of (1, 1) is too short while (2, 0) is enough. Both add up to 2, so the sum of the
    // two shifts cannot be the measure. The third point checks that moving left and up counts as
    // well.
    EXPECT_FALSE(isFarEnoughForDrag({ 10, 10 }, { 11, 11 }));
    EXPECT_TRUE(isFarEnoughForDrag({ 10, 10 }, { 12, 10 }));
    EXPECT_TRUE(isFarEnoughForDrag({ 10, 10 }, { 8.5, 8.5 }));

    // The separator's top edge at 30, y downwards: below it is the union.
    EXPECT_TRUE(isInZoneUnion(31, 30.0));
    // A press exactly on the separator's top edge still belongs to the person, not to the union.
    EXPECT_FALSE(isInZoneUnion(30, 30.0));
    EXPECT_FALSE(isInZoneUnion(5, 30.0));
    EXPECT_FALSE(isInZoneUnion(50, std::nullopt)) << "a row without separator";

    EXPECT_EQ(codeIDForTitle(QStringLiteral("nil")), 0);
    EXPECT_EQ(codeIDForTitle(QStringLiteral("42")), 42);
    // Unlike a drag payload, where "-3" is refused, a title may hold a negative identifier, and it
    // too must keep digits that a double would lose.
    EXPECT_EQ(codeIDForTitle(QStringLiteral("-9007199254740993")), Q_INT64_C(-9007199254740993));
}

} // namespace
