// The illustrated designer's placement tools in the program as the
// executable wires it: opened from a tree window with Ctrl+Shift+G on a
// designer machine, its template boxes nudged, sized, remembered, aligned,
// distributed and rotated, and its controls arranged around a portrait or a
// landscape page.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreEventailCreationController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreGraphiqueCreationThemesController.h"
#include "Arbres/CreationModeles/KLArbreCreationPlacement.h"
#include "Arbres/CreationModeles/KLArbreCreationSauvegarde.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLScriptedServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace
{

// Used twice in the set-up, as the address of this host and as the entry in the list of designer
// machines; the two must be equal.
const QString kDesignerMachine = QStringLiteral("0a:1b:2c:3d:4e:5f");

// A widget's rectangle in its window, y downwards.
QRect inWindow(const QWidget *w)
{
    // Maps the widget's corner to its window so that widgets with different parents can be
    // compared. QRect's bottom and right are one pixel inside the edge, so rectangles that merely
    // touch pass the >= checks below.
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The user's data folder (user themes) in a private folder for one test.
class PrivateDataHome
{
public:
    // The old value is already saved when this body runs, because member initialisers come first.
    PrivateDataHome() { qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path())); }
    // The variable is put back before the members go, so it no longer points at the temporary
    // folder when that is deleted.
    ~PrivateDataHome() { qputenv("XDG_DATA_HOME", m_previous); }
    PrivateDataHome(const PrivateDataHome &) = delete;
    PrivateDataHome &operator=(const PrivateDataHome &) = delete;
    bool isValid() const { return m_dir.isValid(); }

private:
    QByteArray m_previous = qgetenv("XDG_DATA_HOME");
    QTemporaryDir m_dir;
};

} // namespace

// Opens a tree window and then the illustrated designer from it, and offers helpers to pick boxes
// and drive pop-ups. The private data folder is a member, so it is in place before the set-up
// starts the program.
class KLArbreGraphiquePlacementProgramTest : public KLArbreNewTreeOnProgram
{
protected:
    void SetUp() override
    {
        // Checked before the program starts, so that no test runs on without its private folder.
        ASSERT_TRUE(m_home.isValid());
        KLArbreNewTreeOnProgram::SetUp();
        openNewTree(4, m_tree);
        ASSERT_TRUE(m_tree);
        // Both the address and the list have to be set before the shortcut is sent, since the key
        // press below is what opens the designer.
        program->controller().setHostMACAddress(kDesignerMachine);
        KLUserDefaults::standardUserDefaults().setObject(
            QStringList { kDesignerMachine }, QStringLiteral("KLDesignerMachines"));
        designer = openDesigner<KLArbreGraphiqueCreationThemesController>(Qt::Key_G);
        ASSERT_TRUE(designer && designer->arbre() && designer->currentTheme());
    }

    // Ctrl+Shift and the key on the tree window's canvas; the designer it
    // opened, its beeps counted.
    template <class Designer> Designer *openDesigner(Qt::Key key)
    {
        // Sends the shortcut as a key event and then looks among the open controllers for one of
        // the type asked for. The event is handled before sendEvent returns, so no wait is needed;
        // the result is null if none was opened.
        KLArbreScrollView *view = m_tree->scrollArbre();
        view->setFocus();
        view->overlay()->setFocus();
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(view, &event);
        Designer *opened = nullptr;
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *found = qobject_cast<Designer *>(controller))
                opened = found;
        // Every designer opened this way adds to the same counter, so a test with two designers
        // counts the beeps of both.
        if (opened)
            opened->setBeeper([this] { ++beeps; });
        return opened;
    }
    void TearDown() override
    {
        // The list of designer machines is removed so that the next test does not start with it.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLDesignerMachines"));
        KLArbreNewTreeOnProgram::TearDown();
    }

    // The boxes of generation g in the order the generation stores them; the list is empty if the
    // tree has no such generation. The pointers belong to the tree, so they must be fetched again
    // after it is rebuilt.
    QList<KLArbreCaseIndividuView *> generation(qint64 g) const
    {
        QList<KLArbreCaseIndividuView *> out;
        const KLArbreGeneration *row = designer->arbre()->generationByNumber(g);
        for (qsizetype i = 0; row && i < row->arrayCases().size(); ++i)
            out << row->caseAtIndex(i);
        return out;
    }

    void select(const QList<KLArbreCaseIndividuView *> &cases) const { select(*designer, cases); }
    // Deselects everything first, so the selection is exactly the list given and an empty list
    // clears it. Taking the base controller lets the fan designer use it too.
    static void select(const KLArbreCreationBaseController &on, const QList<KLArbreCaseIndividuView *> &cases)
    {
        on.arbre()->selection()->deselectAllCases();
        for (KLArbreCaseIndividuView *c : cases)
            c->setSelected(true);
    }

    // Does what a user's choice does: sets the index, then emits activated, which QComboBox does
    // not send for a change made by code.
    static void choose(QComboBox *pop, int index)
    {
        pop->setCurrentIndex(index);
        emit pop->activated(index);
    }

    KLScriptedAlertService alerts;
    KLArbreGraphiqueCreationThemesController *designer = nullptr;
    // Counts refused actions, such as remembering with no box or with two.
    int beeps = 0;

private:
    PrivateDataHome m_home;
    KLArbreWindowController *m_tree = nullptr;
};

TEST_F(KLArbreGraphiquePlacementProgramTest,
    TheToolsSitInALeftColumnForAPortraitPageAndInATopRowForALandscapeOne)
{
    ASSERT_TRUE(designer->boxOutils());
    QWidget *hommes = designer->tabViewCasesHomme();
    QWidget *femmes = designer->tabViewCasesFemme();
    QWidget *outils = designer->boxOutils();
    QWidget *arbre = designer->vueArbre();
    QWidget *contenu = designer->window()->centralWidget();
    // Widgets are moved by the event loop after a change of layout, so positions are waited for,
    // up to a limit, before being compared.
    const auto settled = [&](auto condition) { return klWaitFor(condition, kWaitMs); };

    // Portrait: the women's tabs under the men's, the tools under them,
    // the sample tree at their right.
    EXPECT_EQ(designer->popFormat()->currentIndex(), 0);
    // Once this holds the column has been laid out, and the other positions can be read directly.
    ASSERT_TRUE(settled([&] { return inWindow(femmes).top() >= inWindow(hommes).bottom(); }));
    EXPECT_EQ(inWindow(femmes).left(), inWindow(hommes).left());
    EXPECT_GE(inWindow(outils).top(), inWindow(femmes).bottom());
    EXPECT_GE(inWindow(arbre).left(), inWindow(hommes).right());
    EXPECT_GT(inWindow(arbre).height(), contenu->height() / 2);
    // Reads the page from the sample tree and not from the theme, to show that the choice of
    // format reaches the tree itself.
    const auto pageEnLargeur = [this] {
        const QSizeF page = designer->arbre()->frame100PerCent().size();
        return page.width() > page.height();
    };
    EXPECT_FALSE(pageEnLargeur());

    // Landscape: a row at the top, the tree under it across the window.
    choose(designer->popFormat(), 1);
    EXPECT_EQ(designer->currentTheme()->orientationPapierArbresGraphiques(), 1U);
    EXPECT_TRUE(pageEnLargeur()) << "the sample tree lies on a landscape page";
    // Climbs from the men's tabs to the scroll area that holds them, whose rectangle is the
    // visible row; if there is none the climb ends at null and the assertion stops the test.
    const QWidget *rangee = hommes->parentWidget();
    while (rangee && !qobject_cast<const QScrollArea *>(rangee))
        rangee = rangee->parentWidget();
    ASSERT_TRUE(rangee);
    // Waits for both moves, the tabs side by side and the tree below, since reading after only one
    // could catch a layout half done.
    ASSERT_TRUE(settled([&] {
        return inWindow(femmes).left() >= inWindow(hommes).right()
            && inWindow(arbre).top() >= inWindow(rangee).bottom();
    }));
    EXPECT_EQ(inWindow(femmes).top(), inWindow(hommes).top());
    EXPECT_GE(inWindow(outils).left(), inWindow(femmes).right());
    EXPECT_EQ(inWindow(outils).top(), inWindow(hommes).top());
    EXPECT_GE(inWindow(arbre).top(), inWindow(rangee).bottom()) << "the tree under the row";
    // Up to 20 pixels of the window's width may be lost beside the tree.
    EXPECT_GE(inWindow(arbre).width(), contenu->width() - 20);
    EXPECT_GT(inWindow(arbre).height(), contenu->height() / 3);

    // And back to a column.
    choose(designer->popFormat(), 0);
    EXPECT_EQ(designer->currentTheme()->orientationPapierArbresGraphiques(), 0U);
    EXPECT_FALSE(pageEnLargeur());
    // Both the column and the tree's place beside it must come back, so a return to portrait
    // undoes the whole landscape layout.
    EXPECT_TRUE(settled([&] {
        return inWindow(femmes).top() >= inWindow(hommes).bottom()
            && inWindow(arbre).left() >= inWindow(hommes).right();
    }));
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no under-development notice";
}

TEST_F(KLArbreGraphiquePlacementProgramTest, TheSizeFieldsSizeTheSelectedBoxesUntilTheLockTurnsThemOff)
{
    const QList<KLArbreCaseIndividuView *> g2 = generation(2);
    ASSERT_EQ(g2.size(), 4);
    select({ g2[0], g2[1] });
    // The first box shows what the fields change, the third, left out of the selection, what they
    // must not.
    const QRectF avant0 = g2[0]->frame();
    const QRectF avant2 = g2[2]->frame();

    // Leaving a field that was not edited changes nothing.
    emit designer->tfLargeurCase()->editingFinished();
    EXPECT_EQ(g2[0]->frame(), avant0);
    // The old text is selected so that the typed digits replace it.
    designer->tfLargeurCase()->selectAll();
    QTest::keyClicks(designer->tfLargeurCase(), QStringLiteral("50"));
    QTest::keyClick(designer->tfLargeurCase(), Qt::Key_Return);
    // Fields are in millimetres and frames in points, with 28 added: 50 * 72 / 25.4 is 141.73, and
    // with 28 gives 169.73.
    EXPECT_NEAR(g2[0]->frame().width(), 169.7, 0.05);
    EXPECT_NEAR(g2[1]->frame().width(), 169.7, 0.05);
    // The box grows from its top left corner, and its height is left alone.
    EXPECT_EQ(g2[0]->frame().topLeft(), avant0.topLeft());
    EXPECT_DOUBLE_EQ(g2[0]->frame().height(), avant0.height());
    EXPECT_EQ(g2[2]->frame(), avant2) << "a box not selected keeps its size";
    EXPECT_EQ(designer->stepLargeurCase()->value(), 50);

    // The stepper sizes the other dimension, its field following.
    designer->stepHauteurCase()->setValue(30);
    emit designer->stepHauteurCase()->valueChanged(30);
    // By the same rule 30 mm gives 85.04 + 28, about 113.04.
    EXPECT_NEAR(g2[1]->frame().height(), 30 * 72 / 25.4 + 28, 1e-6);
    EXPECT_EQ(designer->tfHauteurCase()->text(), QStringLiteral("30"));

    const QList<QWidget *> tailles { designer->tfLargeurCase(), designer->stepLargeurCase(),
        designer->tfHauteurCase(), designer->stepHauteurCase() };
    designer->cbVerrouiller()->click();
    EXPECT_TRUE(designer->currentTheme()->verrouillerArbreGraphique());
    // The lock covers both fields and both steppers, so neither way of sizing stays open.
    for (QWidget *w : tailles)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // A locked layout does not move.
    const QRectF verrouille = g2[0]->frame();
    // The arrow is still clicked while locked: the frame has to stay the same whether or not the
    // button reacts.
    designer->btnMoveRight()->click();
    EXPECT_EQ(g2[0]->frame(), verrouille);

    designer->cbVerrouiller()->click();
    EXPECT_FALSE(designer->currentTheme()->verrouillerArbreGraphique());
    for (QWidget *w : tailles)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // The lock is the theme's: the refresh shows a locked theme as locked.
    designer->currentTheme()->setVerrouillerArbreGraphique(true);
    designer->updateControls();
    EXPECT_TRUE(designer->cbVerrouiller()->isChecked());
    EXPECT_FALSE(designer->tfLargeurCase()->isEnabled());
}

TEST_F(KLArbreGraphiquePlacementProgramTest, EachArrowNudgesTheSelectedBoxesThatWay)
{
    KLArbreCaseIndividuView *box = generation(2).at(1);
    KLArbreCaseIndividuView *other = generation(2).at(2);
    select({ box });
    const QRectF depart = other->frame();
    struct Case {
        QToolButton *bouton;
        int dx; // sign of the move in the canvas, y downwards
        int dy;
    };
    // Each click is compared with the position just before it, so the moves may add up from one
    // case to the next; only the direction is checked, not the distance.
    for (const Case &c : { Case { designer->btnMoveLeft(), -1, 0 }, Case { designer->btnMoveRight(), 1, 0 },
             Case { designer->btnMoveTop(), 0, -1 }, Case { designer->btnMoveBottom(), 0, 1 } }) {
        const QPointF avant = box->frame().topLeft();
        c.bouton->click();
        const QPointF apres = box->frame().topLeft();
        // Gives 1, 0 or -1, taking anything within 1e-9 of zero as no move: for -5 it is 0 - 1,
        // that is -1.
        const auto signe = [](double v) { return (v > 1e-9) - (v < -1e-9); };
        EXPECT_EQ(signe(apres.x() - avant.x()), c.dx) << c.bouton->objectName().toStdString();
        EXPECT_EQ(signe(apres.y() - avant.y()), c.dy) << c.bouton->objectName().toStdString();
    }
    // The neighbour in the same generation was not selected and must not have followed.
    EXPECT_EQ(other->frame(), depart);
}

TEST_F(KLArbreGraphiquePlacementProgramTest, RememberingNeedsOneBoxAndAligningFollowsTheReadingDirection)
{
    const QList<KLArbreCaseIndividuView *> g3 = generation(3);
    ASSERT_EQ(g3.size(), 8);
    // Each box gets its own x and y, box 2 at (210, 54) and box 5 at (510, 75), so a mixed-up box
    // or coordinate shows.
    for (int i = 0; i < g3.size(); ++i)
        g3[i]->setFrame(QRectF(10 + 100 * i, 40 + 7 * i, 90, 60));
    // Copies of the frames, taken at once, since the boxes themselves are about to move.
    const QList<QRectF> depart = [&] {
        QList<QRectF> out;
        for (const auto *c : g3)
            out << c->frame();
        return out;
    }();

    // Nothing remembered yet: aligning does nothing.
    select({ g3[1], g3[2] });
    designer->btnAligneSelection()->click();
    EXPECT_EQ(g3[1]->frame(), depart[1]);

    // No box, or two, only beep.
    select({});
    designer->btnMemoriseCase()->click();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(designer->rectCaseMemorisee(), QRectF());
    // Unlike the other boxes in place and in size, so that a box aligned on it can be told from
    // one left alone.
    const QRectF memoire(500, 300, 120, 80);
    g3[0]->setFrame(memoire);
    select({ g3[0] });
    designer->btnMemoriseCase()->click();
    EXPECT_EQ(designer->rectCaseMemorisee(), memoire);
    select({ g3[0], g3[3] });
    designer->btnMemoriseCase()->click();
    // A refused attempt keeps the rectangle remembered before.
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(designer->rectCaseMemorisee(), memoire);

    struct Case {
        int sens;
        const char *nom;
    };
    for (const Case &c :
        { Case { 1, "a column: the remembered x" }, Case { 0, "a row: the remembered y" } }) {
        // Puts back the boxes the previous case moved. The count starts at 1 because box 0 keeps
        // the remembered frame.
        for (int i = 1; i < g3.size(); ++i)
            g3[i]->setFrame(depart[i]);
        designer->currentTheme()->setSensLectureArbreGraphique(c.sens);
        select({ g3[2], g3[5] });
        designer->btnAligneSelection()->click();
        for (const int i : { 2, 5 }) {
            // Alignment takes the remembered size and one remembered coordinate. Box 2 starts at
            // (210, 54): with direction 1 it goes to (500, 54), with direction 0 to (210, 300),
            // and it is 120 by 80 both times.
            const QRectF r = g3[i]->frame();
            EXPECT_EQ(r.size(), memoire.size()) << c.nom;
            EXPECT_DOUBLE_EQ(r.x(), c.sens == 0 ? depart[i].x() : memoire.x()) << c.nom;
            EXPECT_DOUBLE_EQ(r.y(), c.sens == 0 ? memoire.y() : depart[i].y()) << c.nom;
        }
        // Box 4 lies between the two selected ones in the stored order, so this also rules out
        // aligning a whole range.
        EXPECT_EQ(g3[4]->frame(), depart[4]) << c.nom;
    }
}

TEST_F(KLArbreGraphiquePlacementProgramTest,
    DistributingSpreadsTheSelectedGenerationsPastTheParentsInStoredOrder)
{
    const QList<KLArbreCaseIndividuView *> g1 = generation(1);
    const QList<KLArbreCaseIndividuView *> g2 = generation(2);
    const QList<KLArbreCaseIndividuView *> g3 = generation(3);
    ASSERT_EQ(g3.size(), 8);
    // Generation 3 from x = 0 to x = 700, its middle boxes anywhere.
    const double ailleurs[] = { 0, 650, 20, 480, 90, 300, 140, 700 };
    for (int i = 0; i < 8; ++i)
        g3[i]->setFrame(QRectF(ailleurs[i], 30 + i, 50, 40));
    g1[0]->setFrame(QRectF(0, 500, 50, 40));
    g1[1]->setFrame(QRectF(333, 520, 50, 40));
    const QRectF g2avant = g2[1]->frame();
    designer->currentTheme()->setSensLectureArbreGraphique(0);

    // A woman of generation 3 and the parents selected, whatever their sex.
    KLArbreCaseIndividuView *femme = nullptr;
    // Takes the first woman found; one selected box must be enough to spread her whole generation,
    // men included.
    for (KLArbreCaseIndividuView *c : g3)
        if (!femme && c->sexe() == 'f')
            femme = c;
    ASSERT_TRUE(femme);
    select({ femme, g1[0], g1[1] });
    designer->btnRepartirCases()->click();
    for (int i = 0; i < 8; ++i) {
        // The ends are 0 and 700 with seven gaps, so the step is 100: box 1 goes from 650 to 100
        // and box 2 from 20 to 200.
        EXPECT_DOUBLE_EQ(g3[i]->frame().x(), 100.0 * i) << i;
        EXPECT_DOUBLE_EQ(g3[i]->frame().y(), 30 + i) << "the other coordinate stays";
        EXPECT_EQ(g3[i]->frame().size(), QSizeF(50, 40));
    }
    EXPECT_DOUBLE_EQ(g1[1]->frame().x(), 333) << "the parents are not spread";
    EXPECT_EQ(g2[1]->frame(), g2avant) << "a generation not selected stays";

    // Any other reading direction spreads along y.
    designer->currentTheme()->setSensLectureArbreGraphique(1);
    // The y values are 0, 17, 68 and 900. Spread over three gaps of 300 they become 0, 300, 600
    // and 900, while x stays at 5 * i.
    for (int i = 0; i < 4; ++i)
        g2[i]->setFrame(QRectF(5 * i, i == 3 ? 900 : 17 * i * i, 50, 40));
    select({ g2[2] });
    designer->btnRepartirCases()->click();
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(g2[i]->frame().y(), 300.0 * i) << i;
        EXPECT_DOUBLE_EQ(g2[i]->frame().x(), 5 * i) << i;
    }
}

TEST_F(
    KLArbreGraphiquePlacementProgramTest, TheRotationSliderStoresItsAngleTurnedRoundInTheEditedBoxesAndModels)
{
    KLArbreTheme &theme = *designer->currentTheme();
    const QList<KLArbreCaseIndividuView *> g2 = generation(2);
    // One selected man stands for the men of his generation: the checks below expect all of them
    // to turn, and the women to stay.
    KLArbreCaseIndividuView *homme = nullptr;
    for (KLArbreCaseIndividuView *c : g2)
        if (!homme && c->sexe() == 'm')
            homme = c;
    ASSERT_TRUE(homme);
    select({ homme });
    KLArbreDoubleSlider *slider = designer->sliderRotationHommme();
    struct Case {
        double degres;
        double stocke;
    };
    // The stored angle is the slider's taken from 360, so 30 becomes 330; 0 stays 0 and does not
    // become 360.
    for (const Case &c : { Case { 30, 330 }, Case { 0, 0 } }) {
        slider->setDoubleValue(c.degres);
        emit slider->doubleValueChanged(c.degres);
        for (KLArbreCaseIndividuView *box : g2) {
            const double attendu = box->sexe() == 'm' ? c.stocke : 0;
            EXPECT_DOUBLE_EQ(box->frameCenterRotation(), attendu) << c.degres;
        }
        // The theme's model for this generation and sex must agree with the boxes; the other sex
        // and the next generation keep 0.
        EXPECT_DOUBLE_EQ(theme.apparenceForGeneration(2, 'm')->rotationAngle(), c.stocke);
        EXPECT_DOUBLE_EQ(theme.apparenceForGeneration(2, 'f')->rotationAngle(), 0);
        EXPECT_DOUBLE_EQ(theme.apparenceForGeneration(3, 'm')->rotationAngle(), 0);
        EXPECT_DOUBLE_EQ(slider->doubleValue(), c.degres) << "the slider keeps its own angle";
    }

    // Both sides together: both sliders show the angle.
    designer->btnChangeParamsHommeEtFemme()->setChecked(true);
    slider->setDoubleValue(45);
    emit slider->doubleValueChanged(45);
    EXPECT_DOUBLE_EQ(designer->sliderRotationFemme()->doubleValue(), 45);
    EXPECT_DOUBLE_EQ(theme.apparenceForGeneration(2, 'f')->rotationAngle(), 315);
}

// Sets both display options once, rebuilds the tree and looks at the boxes again, so the options
// have to be kept outside the boxes and given to the new ones.
TEST_F(KLArbreGraphiquePlacementProgramTest, BoxNumbersAndTheHighlightColourReachEveryBoxAlsoAfterARebuild)
{
    designer->cbShowId()->click();
    const QColor rouge(200, 20, 20);
    designer->colorSelection()->chooseColor(rouge);
    for (const auto &box : designer->arbre()->arrCasesIndi()) {
        EXPECT_TRUE(box->drawCaseId());
        EXPECT_EQ(box->couleurBordureWhenSelectedInCreationArbreGraphique(), rouge);
    }
    designer->loadArbre();
    // Without boxes the loop below would check nothing and still pass.
    ASSERT_FALSE(designer->arbre()->arrCasesIndi().isEmpty());
    for (const auto &box : designer->arbre()->arrCasesIndi()) {
        EXPECT_TRUE(box->drawCaseId());
        EXPECT_EQ(box->couleurBordureWhenSelectedInCreationArbreGraphique(), rouge);
    }
    // A second click on the same check box turns the numbers off again.
    designer->cbShowId()->click();
    for (const auto &box : designer->arbre()->arrCasesIndi())
        EXPECT_FALSE(box->drawCaseId());
}

TEST_F(KLArbreGraphiquePlacementProgramTest, TheKindAndPaperPopUpsSetTheTreeAndTheTheme)
{
    choose(designer->popTaillePapier(), 2);
    EXPECT_EQ(designer->currentTheme()->taillePapierArbresGraphiques(), 2);
    // The index in the pop-up is not the type itself: entry 1 gives type 15 and entry 0 gives type
    // 2.
    choose(designer->popTypeArbre(), 1);
    EXPECT_EQ(designer->infosArbre().typeArbre(), 15);
    // After the change of kind the theme pop-up must stand on the entry for a new theme.
    EXPECT_EQ(designer->popThemes()->currentText(), QStringLiteral("Nouveau"));
    choose(designer->popTypeArbre(), 0);
    EXPECT_EQ(designer->infosArbre().typeArbre(), 2);
}

TEST_F(KLArbreGraphiquePlacementProgramTest, TheFanDesignerRemembersOneSelectedSectorOnly)
{
    // A second designer, opened from the same tree window; the search by type tells it from the
    // one opened in the set-up.
    auto *eventail = openDesigner<KLArbreEventailCreationController>(Qt::Key_E);
    ASSERT_TRUE(eventail && eventail->arbre());
    const auto &cases = eventail->arbre()->arrCasesIndi();
    // Sectors 1 and 2 are used below, so at least three are needed.
    ASSERT_GE(cases.size(), 3);
    EXPECT_EQ(eventail->rectCaseMemorisee(), QRectF());
    select(*eventail, { cases[1].get() });
    eventail->btnMemoriseCase()->click();
    EXPECT_EQ(eventail->rectCaseMemorisee(), cases[1]->frame());
    select(*eventail, { cases[1].get(), cases[2].get() });
    eventail->btnMemoriseCase()->click();
    // The single beep comes from the attempt with two sectors; remembering one sector made none.
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(eventail->rectCaseMemorisee(), cases[1]->frame());
}

TEST_F(KLArbreGraphiquePlacementProgramTest, BoxesLaidOutWithTheToolsStayThroughANewPageAndAreSavedThere)
{
    const QList<KLArbreCaseIndividuView *> g2 = generation(2);
    const QList<KLArbreCaseIndividuView *> g3 = generation(3);
    ASSERT_EQ(g2.size(), 4);
    ASSERT_EQ(g3.size(), 8);
    // Direction 0 spreads along x and aligns on y, which the steps below count on.
    designer->currentTheme()->setSensLectureArbreGraphique(0);

    // Nudged: the last box of generation 2 right, then its first down.
    select({ g2[3] });
    // Forty nudges move the last box far enough that the even spacing of its row has to change.
    for (int i = 0; i < 40; ++i)
        designer->btnMoveRight()->click();
    select({ g2[0] });
    designer->btnMoveBottom()->click();
    // Distributed: generation 2's middle boxes follow the moved last one.
    const double milieuAvant = g2[1]->frame().x();
    // The first box is still selected, which picks generation 2. The inner boxes sit at thirds
    // between the ends, so moving the last by some distance moves the second box's slot by a third
    // of it.
    designer->btnRepartirCases()->click();
    ASSERT_NE(g2[1]->frame().x(), milieuAvant);
    // Sized, remembered and aligned.
    select({ g3[0] });
    designer->tfLargeurCase()->selectAll();
    QTest::keyClicks(designer->tfLargeurCase(), QStringLiteral("40"));
    QTest::keyClick(designer->tfLargeurCase(), Qt::Key_Return);
    designer->stepHauteurCase()->setValue(25);
    emit designer->stepHauteurCase()->valueChanged(25);
    // The sized box is still the only one selected, as remembering requires.
    designer->btnMemoriseCase()->click();
    select({ g3[5] });
    designer->btnAligneSelection()->click();
    ASSERT_EQ(g3[5]->frame().size(), g3[0]->frame().size());

    // The frames of all boxes after the tools have been used, in the tree's order; each later
    // comparison goes by index.
    QList<QRectF> poses;
    for (const auto &box : designer->arbre()->arrCasesIndi())
        poses << box->frame();
    // Asks the designer for its tree and boxes at each call, so the comparison still holds if a
    // change of page replaces them.
    const auto enPlace = [&](const char *apres) {
        const auto &cases = designer->arbre()->arrCasesIndi();
        for (qsizetype i = 0; i < cases.size(); ++i)
            EXPECT_EQ(cases[i]->frame(), poses[i]) << apres << ", box " << cases[i]->caseID();
    };
    choose(designer->popFormat(), 1);
    enPlace("landscape");
    choose(designer->popTaillePapier(), 1);
    enPlace("another paper");
    choose(designer->popFormat(), 0);
    enPlace("portrait again");

    // The save writes the boxes where they were put, relative to the page.
    const QPointF offset(
        designer->arbre()->offsetGaucheArbreTailleFixe(), designer->arbre()->offsetHautArbreTailleFixe());
    // Saved frames are measured from the tree's offset on the page, so each one is the box's frame
    // less that offset: with an offset of (20, 10), a box at (500, 300) is saved at (480, 290).
    KLArbreCreationSauvegarde::preparerGabarit(
        *designer->currentTheme(), designer->arbre()->arrCasesIndi(), offset);
    // A theme without a template gives an empty list, which the size check then reports. The
    // reference keeps the temporary list alive to the end of the test.
    const auto &gabarit = designer->currentTheme()->arrayCasesGraphiques().value_or(
        QList<std::shared_ptr<KLArbreCaseView>> {});
    ASSERT_EQ(gabarit.size(), poses.size());
    for (qsizetype i = 0; i < gabarit.size(); ++i)
        EXPECT_EQ(gabarit[i]->archivedFrame(), poses[i].translated(-offset)) << i;
}

TEST_F(KLArbreGraphiquePlacementProgramTest, ATypedBoxSizeIsAFiniteNumberWithinTheSteppersRange)
{
    KLArbreCaseIndividuView *box = generation(2).at(0);
    select({ box });
    // Read from the stepper, so the test follows the range if it changes.
    const int maximum = designer->stepLargeurCase()->maximum();
    struct Case {
        const char *texte;
        double millimetres; // the width the box then has
    };
    // The order matters: "nan" and "inf" are expected to give the size of the case just before
    // them, the maximum after "1e300" and 0 after "-50", as texts that change nothing. A number
    // out of range is brought to the nearest limit, and a comma serves as decimal sign.
    for (const Case &c : { Case { "40", 40 }, Case { "1e300", double(maximum) },
             Case { "nan", double(maximum) }, Case { "-50", 0 }, Case { "inf", 0 }, Case { "12,5", 12.5 } }) {
        designer->tfLargeurCase()->selectAll();
        QTest::keyClicks(designer->tfLargeurCase(), QString::fromLatin1(c.texte));
        QTest::keyClick(designer->tfLargeurCase(), Qt::Key_Return);
        EXPECT_DOUBLE_EQ(box->frame().width(), KLArbreCreationPlacement::tailleCadre(c.millimetres))
            << c.texte;
        // The stepper holds whole numbers: for 12.5 it shows 13, as qRound rounds halves up, while
        // the box and the field keep 12.5.
        EXPECT_EQ(designer->stepLargeurCase()->value(), qRound(c.millimetres)) << c.texte;
        EXPECT_DOUBLE_EQ(designer->tfLargeurCase()->text().replace(u',', u'.').toDouble(), c.millimetres)
            << c.texte;
    }
}

TEST_F(KLArbreGraphiquePlacementProgramTest, ANewTemplateHasBetweenOneAndTheSteppersMaximumOfGenerations)
{
    auto *eventail = openDesigner<KLArbreEventailCreationController>(Qt::Key_E);
    ASSERT_TRUE(eventail && eventail->arbre());
    struct Case {
        const char *texte;
        int generations;
    };
    // The fan's field shows the count it keeps.
    const int maximum = eventail->stepGenAscendance()->maximum();
    // Counts below 1 become 1 and counts above the maximum become the maximum; 6 is in range and
    // stays, which shows that the limits do not touch ordinary values.
    for (const Case &c :
        { Case { "0", 1 }, Case { "-4", 1 }, Case { "2000000000", maximum }, Case { "6", 6 } }) {
        eventail->tfGenAscendance()->setText(QString::fromLatin1(c.texte));
        // Changing the text from code does not emit editingFinished, so the end of the edit is
        // sent by hand.
        emit eventail->tfGenAscendance()->editingFinished();
        EXPECT_EQ(eventail->tfGenAscendance()->text(), QString::number(c.generations)) << c.texte;
        EXPECT_EQ(eventail->stepGenAscendance()->value(), c.generations) << c.texte;
    }

    // A new template is built with no fewer than one generation, whatever
    // its field holds.
    ASSERT_EQ(designer->popThemes()->currentIndex(), 0);
    for (const char *texte : { "0", "-3" }) {
        designer->textFieldAscendance()->setText(QString::fromLatin1(texte));
        designer->loadArbre();
        ASSERT_TRUE(designer->currentTheme() && designer->arbre()) << texte;
        // A single generation holds a single box, so the theme, the tree's extent and the boxes
        // must all count 1.
        ASSERT_EQ(designer->currentTheme()->arrayGraphiqueGenerationParams().size(), 1) << texte;
        EXPECT_EQ(designer->infosArbre().etendue().ascendance, 1) << texte;
        EXPECT_EQ(designer->arbre()->arrCasesIndi().size(), 1) << texte;
    }
    // And with no more than the stepper allows (the theme's models only:
    // the boxes of that many generations take long to make).
    using Preparer = void (KLArbreCreationGabaritController::*)(int);
    // Reaches a protected method: a derived struct may name it, and the pointer has the base
    // class's type, so it can be called on the designer. No object of this struct is made.
    struct Acces : KLArbreCreationGabaritController {
        static Preparer preparer() { return &Acces::preparerNouveauTheme; }
    };
    KLArbreCreationGabaritController *gabarit = designer;
    (gabarit->*Acces::preparer())(2000000000);
    // Both the theme's models and the extent kept for the tree must stop at this limit, or the two
    // would disagree on the number of generations.
    const int plafond = designer->stepperAscendance()->maximum();
    EXPECT_EQ(designer->currentTheme()->arrayGraphiqueGenerationParams().size(), plafond);
    EXPECT_EQ(designer->infosArbre().etendue().ascendance, plafond);
}
