// The box parameter commands of a tree window on a family file: each
// command reaches every selected box under its own code, one undo gives
// every box its own value back, nothing selected changes nothing, and the
// refresh of the palettes and sheets runs in its order after the changes
// that ask for it.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLLieu.h"

#include <gtest/gtest.h>

#include <QColor>

#include <functional>

namespace
{

using Step = KLArbreWindowController::InterfaceStep;
using R = KLArbreCasesRequete;

// The full refresh, six steps in the order they must run: the common values come first because the
// palettes show them, the preview comes last.
const QList<Step> kRefresh { Step::ValeursCommunes, Step::PaletteCases, Step::PaletteArbre,
    Step::PaletteImpression, Step::FeuillesFenetre, Step::Vignette };

// Each test builds its own window, and the recorder writes the interface steps it sees into the
// steps member.
class KLArbreWindowCasesTest : public KLArbreWindowFixture
{
protected:
    // A complete ascendancy of four generations, each change its own undo step.
    KLArbreWindowController *window()
    {
        // Null when the window could not be built, so the callers assert on the result before
        // using it.
        KLArbreWindowController *made = built(KLArbre::kTypeAscendanceComplet, 3);
        if (made) {
            // Without this, changes made within one event could fall into a single undo group, and
            // the tests that count one step per command would fail.
            made->arbre()->undoer()->setGroupsByEvent(false);
            // Installed after the window is built, so the steps of the load itself do not reach
            // the list.
            made->setInterfaceRecorder([this](Step step) { steps << step; });
        }
        return made;
    }

    // Borrowed pointers, in the order of the tree's own list; the tree keeps the ownership.
    static QList<KLArbreCaseView *> boxes(const KLArbreWindowController &w)
    {
        QList<KLArbreCaseView *> out;
        for (const auto &box : w.arbre()->arrCasesIndi())
            out << box.get();
        return out;
    }

    // The values the selected boxes have in common, keyed by parameter code. A code on which they
    // differ is missing, and key -1 holds the number of selected boxes.
    static QHash<int, QVariant> shared(const KLArbreWindowController &w)
    {
        return w.arbre()->selection()->dicValeursCommunes();
    }

    // The first model of a list (none when the list is empty).
    static QString firstModel(const KLArbreModelList &list)
    {
        // A list may hold blank names, which are no use as a model to apply, so they are passed
        // over.
        for (const QString &name : list.names) {
            if (!name.isEmpty())
                return name;
        }
        return {};
    }

    // Filled by the recorder and never emptied by it: a test clears it just before the command it
    // wants to observe.
    QList<Step> steps;
};

// Runs a table of commands over all the boxes. A value appears among the common values only if the
// selected boxes agree on it, so one lookup per command shows that each of them was reached.
TEST_F(KLArbreWindowCasesTest, EveryCommandReachesTheSelectedBoxesUnderItsCode)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    w->arbre()->selection()->selectCases(boxes(*w));

    // The name, date and place commands take no argument and read this sheet. What they store is
    // not always the sheet's number: titles 3 become 6, dates 3 become 4, and places go through
    // KLLieu::formatLieuByMenuIndex(). A checked box becomes true.
    R::FeuilleFormat feuille;
    feuille.ordreNomPrenoms = 1;
    feuille.formatNoms = 2;
    feuille.formatPrenoms = 1;
    feuille.formatIntitules = 3;
    feuille.formatLieux = 1;
    feuille.formatDates = 3;
    feuille.prefixe = Qt::Checked;
    feuille.suffixe = Qt::Checked;
    feuille.surnom = Qt::Checked;
    feuille.numero = Qt::Checked;
    feuille.subdivision = Qt::Checked;
    feuille.gregorien = Qt::Checked;
    // The sheet is captured by reference, so the reader must not be called once this test has
    // returned.
    w->setFormatSheetReader([&feuille] { return feuille; });

    using W = KLArbreWindowController;
    // One row of the table: the label shown on failure, the command, the code it must write and
    // the value expected under that code.
    struct Case {
        const char *name;
        std::function<void(W &)> command;
        int code;
        QVariant expected;
    };
    const QString image = firstModel(w->arrayImagesCasesDisponibles());
    const QString cadre = firstModel(w->arrayCadreCasesDisponibles());
    const QString cadrePhoto = firstModel(w->arrayCadrePhotoDisponibles());
    // Seven different colours, so that a command writing under another command's code cannot pass
    // by coincidence.
    const QColor c1(200, 10, 20), c2(10, 200, 20), c3(10, 20, 200), c4(90, 90, 9), c5(1, 2, 3), c6(7, 8, 9),
        c7(50, 60, 70);
    // Sizes, widths and angles are expected as float because 1.3 as a double and 1.3 as a float
    // are not the same number.
    std::vector<Case> cases {
        { "size", [](W &x) { x.changeTailleRelativeCase(1.3); }, 0, float(1.3) },
        { "fill", [](W &x) { x.changeTypeFond(2); }, 1, 2 },
        { "plain colour", [&](W &x) { x.changeColorCaseUnie(c1); }, 2, c1 },
        { "gradient one", [&](W &x) { x.changeColorGradientUn(c2); }, 3, c2 },
        { "gradient two", [&](W &x) { x.changeColorGradientDeux(c3); }, 4, c3 },
        { "gradient angle", [](W &x) { x.changeAngleGradient(33.3); }, 5, float(33.3) },
        { "border", [](W &x) { x.changeTypeBordure(1); }, 50, 1 },
        { "border line", [](W &x) { x.changeTypeLigneBordure(2); }, 51, 2 },
        { "border width", [](W &x) { x.changeLargeurBordure(2.7); }, 52, float(2.7) },
        { "border colour", [&](W &x) { x.changeCouleurBordure(c4); }, 53, c4 },
        { "frame width", [](W &x) { x.changeLargeurCadreCase(6.1); }, 55, float(6.1) },
        { "rotation", [](W &x) { x.changeRotationAngle(12.5); }, 100, float(12.5) },
        { "name order", [](W &x) { x.changeOrdreNomPrenoms(); }, 200, 1 },
        { "surname", [](W &x) { x.changeFormatNoms(); }, 201, 2 },
        { "prefix", [](W &x) { x.changeShowPrefixe(); }, 202, true },
        { "suffix", [](W &x) { x.changeShowSuffixe(); }, 203, true },
        { "first names", [](W &x) { x.changeFormatPrenoms(); }, 204, 1 },
        { "nickname", [](W &x) { x.changeShowSurnom(); }, 205, true },
        { "number", [](W &x) { x.changeShowNumero(); }, 206, true },
        { "titles", [](W &x) { x.changeFormatIntitules(); }, 208, 6 },
        { "places", [](W &x) { x.changeFormatLieux(); }, 209, KLLieu::formatLieuByMenuIndex(1) },
        { "subdivision", [](W &x) { x.changeShowSubdivision(); }, 210, true },
        { "dates", [](W &x) { x.changeFormatDates(); }, 211, 4 },
        { "gregorian", [](W &x) { x.changeDatesGregorien(); }, 212, true },
        { "font size", [](W &x) { x.changeTaillePolice(1.4); }, 240, float(1.4) },
        { "font colour", [&](W &x) { x.changeCouleurPolice(c5); }, 241, c5 },
        { "font", [](W &x) { x.changePolice(QStringLiteral("DejaVu Serif")); }, 242,
            QStringLiteral("DejaVu Serif") },
        { "alignment", [](W &x) { x.changeAlignement(2u); }, 243, 2 },
        { "photo", [](W &x) { x.changeHasPhoto(true); }, 270, true },
        { "photo position", [](W &x) { x.changePositionPhoto(1); }, 271, 1 },
        { "photo frame kind", [](W &x) { x.changeTypeBordurePhoto(1); }, 272, 1 },
        { "photo size", [](W &x) { x.changeTaillePhoto(0.6); }, 273, float(0.6) },
        { "photo border colour", [&](W &x) { x.changeCouleurBordurePhoto(c6); }, 274, c6 },
        { "photo border width", [](W &x) { x.changeLargeurBordurePhoto(1.6); }, 275, float(1.6) },
        { "link kind", [](W &x) { x.changeTypeTrait(1); }, 300, 1 },
        { "link style", [](W &x) { x.changeStyleTrait(2); }, 301, 2 },
        { "link width", [](W &x) { x.changeLargeurTrait(3.2); }, 302, float(3.2) },
        { "link colour", [&](W &x) { x.changeCouleurTrait(c7); }, 303, c7 },
    };
    // Model names depend on what is available at run time, so these three rows are added only when
    // there is a name to apply. The check after them still fails the test if one is missing.
    if (!image.isEmpty())
        cases.push_back({ "image", [&](W &x) { x.changeImageCaseWithName(image); }, 7, image });
    if (!cadre.isEmpty())
        cases.push_back({ "frame", [&](W &x) { x.changeCadreCaseWithName(cadre); }, 54, cadre });
    if (!cadrePhoto.isEmpty())
        cases.push_back(
            { "photo frame", [&](W &x) { x.changeCadrePhotoWithName(cadrePhoto); }, 276, cadrePhoto });
    EXPECT_FALSE(image.isEmpty() || cadre.isEmpty() || cadrePhoto.isEmpty());

    // The commands pile up on the same boxes, with no undo in between. The counter must rise by
    // exactly one for each, however many boxes are selected.
    for (const Case &c : cases) {
        const qint64 before = w->arbre()->undoer()->compteur();
        c.command(*w);
        const QHash<int, QVariant> valeurs = shared(*w);
        EXPECT_EQ(valeurs.value(c.code), c.expected) << c.name;
        EXPECT_EQ(w->arbre()->undoer()->compteur(), before + 1) << c.name;
    }
}

TEST_F(KLArbreWindowCasesTest, SwappingTheGradientColoursAndTheContentModel)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    w->arbre()->selection()->selectCases(boxes(*w));
    w->changeColorGradientUn(Qt::red);
    w->changeColorGradientDeux(Qt::blue);
    // The swap has to hold one colour aside: copying the second over the first and then the first
    // over the second would leave blue under both codes.
    w->swapGradientColors();
    EXPECT_EQ(shared(*w).value(3).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(shared(*w).value(4).value<QColor>(), QColor(Qt::red));

    const QString contenu = firstModel(w->arrayContenusDisponibles());
    ASSERT_FALSE(contenu.isEmpty());
    // Drops what the colour commands above have recorded.
    steps.clear();
    w->changeContenuWithName(contenu);
    EXPECT_EQ(shared(*w).value(230).toString(), contenu);
    // Seven steps: the preview redrawn for the change itself, then the full refresh, which ends
    // with the preview again.
    EXPECT_EQ(steps, QList<Step> { Step::Vignette } + kRefresh);
}

TEST_F(KLArbreWindowCasesTest, WithNothingSelectedACommandChangesNothingButThePreviewRedraws)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    // The colour of each box beforehand, in the order of the box list, so that the boxes can be
    // compared one by one at the end.
    QList<QColor> colours;
    for (KLArbreCaseView *box : all)
        colours << box->apparenceLue()->couleurFond();
    w->arbre()->selection()->selectCases({});
    // Both are kept because an empty undo step could show in either the counter or the
    // availability of undo.
    const qint64 before = w->arbre()->undoer()->compteur();
    const bool couldUndo = w->arbre()->undoer()->canUndo();
    steps.clear();

    w->changeColorCaseUnie(QColor(1, 2, 3));
    w->changeFormatDates(); // read from the window's format sheet

    // One preview redraw per command, and no refresh of the palettes.
    EXPECT_EQ(steps, (QList<Step> { Step::Vignette, Step::Vignette }));
    EXPECT_EQ(w->arbre()->undoer()->compteur(), before);
    EXPECT_EQ(w->arbre()->undoer()->canUndo(), couldUndo);
    for (qsizetype i = 0; i < all.size(); ++i)
        EXPECT_EQ(all.at(i)->apparenceLue()->couleurFond(), colours.at(i));
}

TEST_F(KLArbreWindowCasesTest, TwoBoxesOfDifferentColoursShareOneAndOneUndoGivesEachItsOwnBack)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    // Boxes 1 and 2 are used below, so at least three are needed.
    ASSERT_GE(all.size(), 3);
    KLArbreCaseView *a = all.at(1);
    KLArbreCaseView *b = all.at(2);
    KLArbreSelection &selection = *w->arbre()->selection();
    // The boxes are coloured one at a time, which gives them different values before the shared
    // change.
    selection.selectCases({ a });
    w->changeColorCaseUnie(Qt::red);
    selection.selectCases({ b });
    w->changeColorCaseUnie(Qt::blue);
    selection.selectCases({ a, b });
    // Red and blue differ, so code 2 is missing from the common values, while the count under -1
    // is 2.
    EXPECT_FALSE(shared(*w).contains(2));
    EXPECT_EQ(shared(*w).value(-1).toLongLong(), 2);

    // One command over two boxes makes one undo step, which must remember a value per box: red for
    // the first, blue for the second.
    w->changeColorCaseUnie(Qt::green);
    EXPECT_EQ(a->apparenceLue()->couleurFond(), QColor(Qt::green));
    EXPECT_EQ(b->apparenceLue()->couleurFond(), QColor(Qt::green));
    EXPECT_EQ(shared(*w).value(2).value<QColor>(), QColor(Qt::green));

    // The undo refreshes the palettes from the boxes as they are again.
    steps.clear();
    w->arbre()->undoer()->undo();
    EXPECT_EQ(a->apparenceLue()->couleurFond(), QColor(Qt::red));
    EXPECT_EQ(b->apparenceLue()->couleurFond(), QColor(Qt::blue));
    // Only the first six steps are compared, as the undo may record more after them. The size is
    // tested too, so a shorter list fails.
    EXPECT_TRUE(steps.size() >= kRefresh.size() && steps.mid(0, kRefresh.size()) == kRefresh);
    w->arbre()->undoer()->redo();
    EXPECT_EQ(a->apparenceLue()->couleurFond(), QColor(Qt::green));
    EXPECT_EQ(b->apparenceLue()->couleurFond(), QColor(Qt::green));
}

TEST_F(KLArbreWindowCasesTest, PhotoFrameKindTwoRefreshesEveryPaletteAndOtherKindsOnlyThePreview)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    w->arbre()->selection()->selectCases(boxes(*w));
    // Cleared before each kind, so that each one is judged on its own single step.
    for (int kind : { 0, 1, 3 }) {
        steps.clear();
        w->changeTypeBordurePhoto(kind);
        EXPECT_EQ(steps, QList<Step> { Step::Vignette }) << kind;
    }
    steps.clear();
    w->changeTypeBordurePhoto(2);
    EXPECT_EQ(shared(*w).value(272).toInt(), 2);
    // Kind 2 gives the preview step and then the six of the full refresh.
    EXPECT_EQ(steps, QList<Step> { Step::Vignette } + kRefresh);
}

TEST_F(KLArbreWindowCasesTest, ASelectionChangeRefreshesInOrderFromTheNewSelection)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    // The common values are read before any palette, from the selection as it is now.
    qint64 countSeen = -1;
    // Replaces the recorder set by window(), so it must go on filling steps itself. It reads the
    // count during the refresh: a refresh started before the selection was updated would see the
    // old number. The starting value of -1 stands for a step that never came.
    w->setInterfaceRecorder([&](Step step) {
        steps << step;
        if (step == Step::ValeursCommunes)
            countSeen = shared(*w).value(-1).toLongLong();
    });
    w->arbre()->selection()->selectAllCases();
    EXPECT_EQ(steps, kRefresh);
    EXPECT_EQ(countSeen, all.size());

    // Releasing the mouse in the tree view asks for the same refresh, even though the selection
    // has not changed since.
    steps.clear();
    w->arbre()->selection()->mouseUpInArbreView();
    EXPECT_EQ(steps, kRefresh);
}

TEST_F(KLArbreWindowCasesTest, AFanBranchOffsetRefreshesThePalettes)
{
    // Built directly, since window() makes another type of tree; the undo and recorder settings
    // are therefore repeated here.
    KLArbreWindowController *w = built(KLArbre::kTypeEventail, 3);
    ASSERT_TRUE(w);
    w->arbre()->undoer()->setGroupsByEvent(false);
    w->setInterfaceRecorder([this](Step step) { steps << step; });
    KLArbreCaseView *pere = w->arbre()->caseIndividuById(2);
    ASSERT_TRUE(pere);
    w->arbre()->selection()->selectCases({ pere });
    // Code 110 tells whether the branch is offset; it starts out false.
    EXPECT_FALSE(shared(*w).value(110).toBool());

    w->decaleBranche();
    EXPECT_TRUE(shared(*w).value(110).toBool());
    // Exactly the full refresh, with no preview step ahead of it as the box parameter commands
    // have. It also shows that selecting the box through selectCases() recorded nothing.
    EXPECT_EQ(steps, kRefresh);

    // Two boxes selected: no branch moves.
    w->arbre()->selection()->selectCases({ pere, w->arbre()->caseIndividuById(3) });
    steps.clear();
    w->decaleBranche();
    EXPECT_TRUE(steps.isEmpty());

    // Its undo refreshes them too.
    w->arbre()->undoer()->undo();
    // Back to a single box, so that the value read is that box's own.
    w->arbre()->selection()->selectCases({ pere });
    EXPECT_FALSE(shared(*w).value(110).toBool());
    EXPECT_EQ(steps, kRefresh);
}

TEST_F(KLArbreWindowCasesTest, ATreeWindowThatIsNotAFanOffsetsNoBranch)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    // Exactly one box is selected, as on the fan where the command works, so the type of tree is
    // the only reason left for nothing to happen.
    w->arbre()->selection()->selectCases({ boxes(*w).at(1) });
    const qint64 before = w->arbre()->undoer()->compteur();
    steps.clear();
    w->decaleBranche();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(w->arbre()->undoer()->compteur(), before);
}

} // namespace
