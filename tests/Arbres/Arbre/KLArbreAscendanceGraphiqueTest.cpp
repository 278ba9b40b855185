#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"

#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Requetes/Requester/KLPedigreeFixture.h"
#include "KLArbreLayoutFixture.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLRecordingArbreHost.h"

#include "support/KLArbreTestPersons.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr double kMarge = 56.692;

// A template theme of the given number of generations: one box of a fixed
// size per Sosa number, stored at a place of its own on the page.
std::shared_ptr<KLArbreTheme> themeAvecModele(int generations, int format = 0, quint64 orientation = 0)
{
    auto theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeIllustre);
    theme->setTaillePapierArbresGraphiques(format);
    theme->setOrientationPapierArbresGraphiques(orientation);
    QList<std::shared_ptr<KLArbreCaseView>> boxes;
    for (qint64 id = 1; id < (qint64(1) << generations); ++id) {
        const qint64 g = static_cast<qint64>(std::floor(std::log2(static_cast<double>(id))));
        auto box = std::make_shared<KLFixedBox>(nullptr, id, g, QSizeF(60, 30));
        const QRectF stored(5.0 * static_cast<double>(id), 100.0 * static_cast<double>(g), 60, 30);
        box->setArchivedFrame(stored);
        box->setFrame(stored);
        boxes << box;
    }
    theme->setArrayCasesGraphiques(boxes);
    return theme;
}

KLArbreInfo optionsFor(int type, const std::shared_ptr<KLArbreTheme> &theme, qint64 generations)
{
    KLArbreInfo infos;
    infos.setTypeArbre(type);
    infos.setDefaultTheme(theme);
    infos.setEtendue({ generations, 0 });
    infos.setArbreHasCadre(true);
    return infos;
}

TEST(KLArbreAscendanceGraphique, MadeByKindNumberWithoutOuterFrame)
{
    KLRecordingArbreHost host;
    for (const int type : { 2, 15 }) {
        auto arbre = KLArbre::arbreForType(nullptr, &host, optionsFor(type, nullptr, 3));
        auto *graphique = dynamic_cast<KLArbreAscendanceGraphique *>(arbre.get());
        ASSERT_TRUE(graphique) << type;
        EXPECT_FALSE(graphique->isTemplate());
        EXPECT_FALSE(graphique->isArchivedFile());
        EXPECT_FALSE(graphique->infos().arbreHasCadre());
        arbre->invalidate();
    }
}

// The frames of the boxes of a generation, in order.
QList<QRectF> framesOfRow(const KLArbre &arbre, qint64 row)
{
    QList<QRectF> frames;
    for (const auto &box : arbre.generationByNumber(row)->arrayCases())
        frames << box->tempFrame();
    return frames;
}

// Generating a new theme's boxes on A4 portrait for 5 generations, rows
// stacked from the root at the bottom to the oldest generation at the top.
TEST(KLArbreAscendanceGraphique, NewThemeBoxesInRowsOnA4)
{
    for (const int format : { 0, 7 }) { // any code outside 1 to 4 is A4
        SCOPED_TRACE(format);
        KLRecordingArbreHost host;
        auto theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeIllustre);
        theme->setTaillePapierArbresGraphiques(format);
        auto look = std::make_shared<KLArbreCaseApparence>();
        look->setTypeFond(2);
        look->setTypeBordure(1);
        theme->setCaseApparenceHomme(look);
        theme->setContenuHomme(std::make_shared<KLArbreCaseContenu>());
        KLArbreAscendanceGraphique arbre(nullptr, &host, optionsFor(15, theme, 5), true);
        EXPECT_TRUE(arbre.loadCasesIndividus().ok());

        const double rw = 210 * 72 / 25.4 - 2 * kMarge;
        ASSERT_EQ(arbre.arrCasesIndi().size(), 31);
        ASSERT_EQ(arbre.arrayGenerations().size(), 5);
        EXPECT_EQ(host.cases.size(), 31);
        for (qsizetype i = 0; i < 31; ++i) {
            const auto &box = arbre.arrCasesIndi()[i];
            EXPECT_EQ(box->caseID(), i + 1);
            EXPECT_EQ(box->generation(), static_cast<qint64>(std::log2(static_cast<double>(i + 1))));
            EXPECT_DOUBLE_EQ(box->tempFrame().height(), 124);
            EXPECT_EQ(box->frame(), box->tempFrame());
            EXPECT_TRUE(box->selectable());
            EXPECT_TRUE(box->drawCaseId());
            EXPECT_TRUE(box->drawBordureWhenSelected());
            EXPECT_EQ(box->sexe(), box->caseID() == 1 || box->caseID() % 2 == 0 ? 'm' : 'f');
            // The theme's male look without background or border.
            ASSERT_TRUE(box->apparence());
            EXPECT_EQ(box->apparence()->typeFond(), 0);
            EXPECT_EQ(box->apparence()->typeBordure(), 0);
            EXPECT_NE(box->apparence(), look);
            EXPECT_NE(box->contenu(), theme->contenuHomme());
        }
        EXPECT_EQ(look->typeFond(), 2);

        const QList<QRectF> racine = framesOfRow(arbre, 0);
        ASSERT_EQ(racine.size(), 1);
        EXPECT_DOUBLE_EQ(racine[0].width(), 200);
        EXPECT_NEAR(racine[0].center().x(), kMarge + rw / 2, 1e-9);
        // Parents: two boxes 200 wide, with equal gaps.
        const QList<QRectF> parents = framesOfRow(arbre, 1);
        const double gap = (rw - 400) / 3;
        EXPECT_NEAR(parents[0].left(), kMarge + gap, 1e-9);
        EXPECT_NEAR(parents[1].left() - parents[0].right(), gap, 1e-9);
        // From the grandparents on the boxes fill the width, side by side.
        for (qint64 g = 2; g < 5; ++g) {
            const QList<QRectF> row = framesOfRow(arbre, g);
            ASSERT_EQ(row.size(), 1 << g);
            EXPECT_NEAR(row.first().left(), kMarge, 1e-9) << g;
            EXPECT_NEAR(row.last().right(), kMarge + rw, 1e-9) << g;
            for (qsizetype i = 1; i < row.size(); ++i)
                EXPECT_NEAR(row[i].left(), row[i - 1].right(), 1e-9);
        }
        // Each generation lies above the one before it, with equal gaps
        // between rows and at the page's top and bottom edges.
        const double rh = 297 * 72 / 25.4 - 2 * kMarge;
        const double rowGap = (rh - 5 * 124) / 6;
        EXPECT_NEAR(racine[0].bottom(), kMarge + rh - rowGap, 1e-9);
        for (qint64 g = 1; g < 5; ++g)
            EXPECT_NEAR(framesOfRow(arbre, g - 1)[0].top() - framesOfRow(arbre, g)[0].bottom(), rowGap, 1e-9);
        EXPECT_NEAR(framesOfRow(arbre, 4)[0].top(), kMarge + rowGap, 1e-9);
        arbre.invalidate();
    }
}

// Read side by side, the root's column stands 30 points left of the margin
// and the later columns go right; a column's boxes shrink to fit the
// page's height.
TEST(KLArbreAscendanceGraphique, NewThemeBoxesInColumns)
{
    KLRecordingArbreHost host;
    auto theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeIllustre);
    theme->setSensLectureArbreGraphique(1);
    theme->setOrientationPapierArbresGraphiques(1);
    KLArbreAscendanceGraphique arbre(nullptr, &host, optionsFor(15, theme, 4), true);
    EXPECT_TRUE(arbre.loadCasesIndividus().ok());

    const double rw = 297 * 72 / 25.4 - 2 * kMarge; // landscape
    const double rh = 210 * 72 / 25.4 - 2 * kMarge;
    const double colGap = (rw - 4 * 120) / 5;
    ASSERT_EQ(arbre.arrCasesIndi().size(), 15);
    EXPECT_NEAR(framesOfRow(arbre, 0)[0].left(), kMarge - 30, 1e-9);
    for (qint64 g = 1; g < 4; ++g)
        EXPECT_NEAR(
            framesOfRow(arbre, g)[0].left() - framesOfRow(arbre, g - 1)[0].left(), colGap + 120, 1e-9);
    for (const auto &box : arbre.arrCasesIndi())
        EXPECT_DOUBLE_EQ(box->tempFrame().width(), 120);
    // 74.4 high: 4 boxes fit the height with gaps, 8 do not and fill it.
    const QList<QRectF> trois = framesOfRow(arbre, 2);
    EXPECT_DOUBLE_EQ(trois[0].height(), 120 * 0.62);
    EXPECT_NEAR(trois[0].top() - kMarge, (rh - 4 * 74.4) / 5, 1e-9);
    const QList<QRectF> quatre = framesOfRow(arbre, 3);
    EXPECT_NEAR(quatre.first().top(), kMarge, 1e-9);
    EXPECT_NEAR(quatre.last().bottom(), kMarge + rh, 1e-9);
    arbre.invalidate();
}

// In a designer a theme with boxes shows them with the sample person; the
// first layout files them in rows, highest generation first, and centres
// the page in the printed area.
TEST(KLArbreAscendanceGraphique, DesignerShowsTheThemesBoxes)
{
    KLRecordingArbreHost host;
    auto theme = themeAvecModele(3);
    KLArbreAscendanceGraphique arbre(nullptr, &host, optionsFor(15, theme, 3), true);
    EXPECT_TRUE(arbre.loadCasesIndividus().ok());
    ASSERT_EQ(arbre.arrCasesIndi().size(), 7);
    EXPECT_EQ(arbre.arrCasesIndi()[3].get(), (*theme->arrayCasesGraphiques())[3].get());
    for (const auto &box : arbre.arrCasesIndi()) {
        EXPECT_EQ(box->tempFrame(), box->frame());
        EXPECT_EQ(box->arbre(), &arbre);
        EXPECT_TRUE(box->drawCaseId());
        EXPECT_TRUE(box->drawBordureWhenSelected());
        EXPECT_TRUE(box->selectable());
    }
    EXPECT_TRUE(arbre.arrayGenerations().isEmpty());

    arbre.setVueArbre(&host);
    host.setCasesShown({});
    for (const auto &box : arbre.arrCasesIndi())
        host.cases << box.get();
    arbre.construireArbre();
    QList<qint64> rows;
    for (const auto &generation : arbre.arrayGenerations())
        rows << generation->numGeneration();
    EXPECT_EQ(rows, (QList<qint64> { 2, 1, 0 }));
    EXPECT_EQ(arbre.generationByNumber(2)->arrayCases().size(), 4);
    const QPointF offset(arbre.offsetGaucheArbreTailleFixe(), arbre.offsetHautArbreTailleFixe());
    for (const auto &box : arbre.arrCasesIndi()) {
        EXPECT_EQ(box->tempFrame(), box->archivedFrame().translated(offset)) << box->caseID();
        EXPECT_EQ(box->frame(), box->tempFrame());
        EXPECT_FALSE(box->shouldArchiveFrame());
    }
    arbre.invalidate();
}

// Changing the paper orientation gives the page its new size and puts every
// box at its stored place moved by the new offsets, keeping its size.
TEST(KLArbreAscendanceGraphique, OrientationMovesBoxesWithoutResizing)
{
    KLRecordingArbreHost host;
    auto theme = themeAvecModele(3);
    KLArbreAscendanceGraphique arbre(nullptr, &host, optionsFor(15, theme, 3), false);
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
    for (const auto &view : *theme->arrayCasesGraphiques())
        boxes << std::dynamic_pointer_cast<KLArbreCaseIndividuView>(view);
    arbre.setArrCasesIndi(boxes);
    auto row = std::make_shared<KLArbreGeneration>();
    for (const auto &box : boxes)
        row->addCase(box);
    arbre.setArrayGenerations({ row });
    // A box the user made larger keeps that size.
    boxes[2]->setTempFrame(QRectF(0, 0, 90, 45));
    for (const auto &box : boxes)
        host.cases << box.get();
    arbre.calculeTailleArbreAndDisplay(false);
    EXPECT_EQ(host.redisplays, 0);
    const QRectF portrait = arbre.frame100PerCent();
    EXPECT_EQ(portrait.topLeft(), QPointF());
    EXPECT_NEAR(portrait.width(), 210 * 72 / 25.4 - 2 * kMarge, 1e-9);

    theme->setOrientationPapierArbresGraphiques(1);
    arbre.orientationPapierDidChange();
    EXPECT_NEAR(arbre.frame100PerCent().width(), portrait.height(), 1e-9);
    EXPECT_NEAR(arbre.frame100PerCent().height(), portrait.width(), 1e-9);
    const QSizeF imprime = arbre.impression()->printedDocumentScreenSizeUsingFacteurImpression(true);
    EXPECT_DOUBLE_EQ(arbre.offsetGaucheArbreTailleFixe(), (imprime.width() - portrait.height()) / 2);
    EXPECT_DOUBLE_EQ(arbre.offsetHautArbreTailleFixe(), (imprime.height() - portrait.width()) / 2);
    const QPointF offset(arbre.offsetGaucheArbreTailleFixe(), arbre.offsetHautArbreTailleFixe());
    for (const auto &box : boxes) {
        const QSizeF size = box->caseID() == 3 ? QSizeF(90, 45) : QSizeF(60, 30);
        EXPECT_EQ(box->tempFrame(), QRectF(box->archivedFrame().topLeft() + offset, size)) << box->caseID();
        // The view frames follow.
        EXPECT_EQ(box->frame(), box->tempFrame());
    }
    EXPECT_GE(host.redisplays, 1);
    arbre.invalidate();
}

// After a change only the changed boxes size themselves again; every box
// goes back to its stored place on the page.
TEST(KLArbreAscendanceGraphique, ChangeResizesOnlyChangedBoxes)
{
    KLRecordingArbreHost host;
    auto theme = themeAvecModele(2);
    KLArbreAscendanceGraphique arbre(nullptr, &host, optionsFor(2, theme, 2), false);
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
    auto row = std::make_shared<KLArbreGeneration>();
    for (const auto &view : *theme->arrayCasesGraphiques()) {
        boxes << std::dynamic_pointer_cast<KLArbreCaseIndividuView>(view);
        boxes.last()->setTempFrame(QRectF(400, 400, 90, 45));
        row->addCase(boxes.last());
        host.cases << view.get();
    }
    arbre.setArrCasesIndi(boxes);
    arbre.setArrayGenerations({ row });
    arbre.construireArbreApresChangement({ QVariant::fromValue(boxes[1].get()) });
    const QPointF offset(arbre.offsetGaucheArbreTailleFixe(), arbre.offsetHautArbreTailleFixe());
    EXPECT_EQ(boxes[1]->tempFrame(), QRectF(boxes[1]->archivedFrame().topLeft() + offset, QSizeF(60, 30)));
    for (const qsizetype i : { 0, 2 })
        EXPECT_EQ(
            boxes[i]->tempFrame(), QRectF(boxes[i]->archivedFrame().topLeft() + offset, QSizeF(90, 45)));
    arbre.invalidate();
}

using CentrePerson = KLFixedCentrePerson;

// 100 is a great-grandparent of 140 twice: 110 and 111 are his children
// by 101 and 102, and their children 130 and 131 are 140's parents. 150
// has parents 160 and 161 but no known grandparents.
class KLArbreAscendanceGraphiqueLoadTest : public KLPedigreeFixture
{
protected:
    void SetUp() override
    {
        KLPedigreeFixture::SetUp();
        familyDocument().setCentrePersonNavigation(&centre);
        addPersons({ { 100, 'm' }, { 101, 'f' }, { 102, 'f' }, { 110, 'm', 100, 101 }, { 111, 'f', 100, 102 },
            { 120, 'f' }, { 121, 'm' }, { 130, 'm', 110, 120 }, { 131, 'f', 121, 111 },
            { 140, 'm', 130, 131 }, { 160, 'm' }, { 161, 'f' }, { 150, 'f', 160, 161 } });
        addUnion(170, 100, 101);
        addUnion(171, 100, 102);
        addUnion(172, 110, 120);
        addUnion(173, 121, 111);
        addUnion(174, 130, 131);
        addUnion(175, 160, 161);
    }
    void TearDown() override
    {
        if (arbre)
            arbre->invalidate();
        arbre.reset();
        familyDocument().setCentrePersonNavigation(nullptr);
        KLPedigreeFixture::TearDown();
    }
    KLArbreAscendanceGraphique &makeTree(qint64 person, int generations)
    {
        centre.id = person;
        KLArbreInfo infos = optionsFor(15, themeAvecModele(generations), generations);
        infos.setMainDocument(&familyDocument());
        arbre = std::make_unique<KLArbreAscendanceGraphique>(nullptr, &host, infos, false);
        return *arbre;
    }

    CentrePerson centre;
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbreAscendanceGraphique> arbre;
};

// A template of 5 generations for a person with no known grandparents: the
// person and the parents filled, 28 empty boxes that cannot be selected;
// the empty boxes of a row that exists join it, the others stay out of rows.
TEST_F(KLArbreAscendanceGraphiqueLoadTest, UnknownAncestorsKeepEmptyBoxes)
{
    EXPECT_TRUE(makeTree(150, 5).loadArbreFromDocument().ok());
    ASSERT_EQ(arbre->arrCasesIndi().size(), 31);
    EXPECT_EQ(host.cases.size(), 31);
    int vides = 0;
    for (const auto &box : arbre->arrCasesIndi()) {
        ASSERT_TRUE(box->mainIndi()) << box->caseID();
        const qint64 code = box->mainIndi()->codeID();
        EXPECT_EQ(box->arbre(), arbre.get());
        EXPECT_TRUE(box->shouldArchiveFrame());
        if (box->caseID() <= 3) {
            EXPECT_EQ(code, (QList<qint64> { 150, 160, 161 })[box->caseID() - 1]);
            EXPECT_TRUE(box->selectable());
            continue;
        }
        ++vides;
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(box->selectable()) << box->caseID();
        // An empty surname, not the text of an uncited spouse.
        EXPECT_EQ(box->mainIndi()->strNomWithFormat(0, false, false), QString());
        EXPECT_EQ(box->mainIndi()->strNomPrenomsWithPrefsOrder(false).trimmed(), QString());
    }
    EXPECT_EQ(vides, 28);
    EXPECT_EQ(arbre->dicIndividus().size(), 3);
    EXPECT_EQ(arbre->generationByNumber(0)->arrayCases().size(), 1);
    EXPECT_EQ(arbre->generationByNumber(1)->arrayCases().size(), 2);
    EXPECT_FALSE(arbre->generationByNumber(2));
    // Every box shows at its stored place on the page, the page centred,
    // those of the generations no ancestor reached as well as the others.
    const QPointF offset(arbre->offsetGaucheArbreTailleFixe(), arbre->offsetHautArbreTailleFixe());
    EXPECT_GT(offset.y(), 0);
    EXPECT_EQ(arbre->frame100PerCent().size(), KLArbre::rectangleArbrePourFormatPapier(0, 0, true).size());
    const QRectF page(offset, arbre->frame100PerCent().size());
    for (const auto &box : arbre->arrCasesIndi()) {
        EXPECT_EQ(box->frame().topLeft(), box->archivedFrame().topLeft() + offset) << box->caseID();
        EXPECT_TRUE(page.contains(box->frame())) << box->caseID();
    }
}

// An ancestor met twice fills both of his positions; both persons are
// flagged, the first as first implex, and no code is drawn.
TEST_F(KLArbreAscendanceGraphiqueLoadTest, ImplexFillsBothPositions)
{
    EXPECT_TRUE(makeTree(140, 4).loadCasesIndividus().ok());
    const QList<KLArbreCaseIndividuView *> boxes = klBoxesOfPerson(*arbre, 100);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->caseID(), 8);
    EXPECT_EQ(boxes[1]->caseID(), 14);
    EXPECT_TRUE(boxes[0]->mainIndi()->sosaMultiple());
    EXPECT_TRUE(boxes[0]->mainIndi()->firstImplexe());
    EXPECT_TRUE(boxes[1]->mainIndi()->sosaMultiple());
    EXPECT_FALSE(boxes[1]->mainIndi()->firstImplexe());
    for (const auto *box : boxes) {
        EXPECT_TRUE(box->selectable());
        EXPECT_EQ(box->strImplexe(), QString());
    }
    EXPECT_EQ(arbre->generationByNumber(3)->arrayCases().size(), 8);
}

// Ancestors beyond the template's boxes are dropped.
TEST_F(KLArbreAscendanceGraphiqueLoadTest, AncestorsBeyondTheTemplateAreDropped)
{
    KLArbreAscendanceGraphique &tree = makeTree(140, 2);
    tree.infos().setEtendue({ 4, 0 });
    EXPECT_TRUE(tree.loadCasesIndividus().ok());
    ASSERT_EQ(tree.arrCasesIndi().size(), 3);
    QList<qint64> codes;
    for (const auto &box : tree.arrCasesIndi())
        codes << box->mainIndi()->codeID();
    EXPECT_EQ(codes, (QList<qint64> { 140, 130, 131 }));
    EXPECT_TRUE(klBoxesOfPerson(*arbre, 100).isEmpty());
}

} // namespace
