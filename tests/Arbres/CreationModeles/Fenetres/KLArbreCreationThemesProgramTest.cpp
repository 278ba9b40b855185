// The three theme designers in the program as the executable wires it: a
// tree window's canvas opens them with Ctrl+Shift+T, G and E on a designer
// machine only; each builds its sample tree, follows its zoom and tells
// which boxes an action changes.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationTraitController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreEventailCreationController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreGraphiqueCreationThemesController.h"
#include "Arbres/CreationModeles/KLArbreCreationStyle.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLScriptedServices.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QToolButton>
#include <functional>

namespace
{

// openTree gives this address to the application controller as the host's own and, for a designer
// machine, also writes it into the KLDesignerMachines default. Keeping it in one constant makes
// the two sides match, and that match is what lets the keys open a designer.
const QString kMachine = QStringLiteral("0a:1b:2c:3d:4e:5f");

// Walks the open window controllers and returns the first one that casts to Controller and is not
// closed, or null. A base class matches any designer derived from it, so
// openDesigner<KLArbreCreationBaseController> finds whichever of the three is open. The pointer is
// borrowed: tests that outlive the designer keep it in a QPointer.
template <class Controller> Controller *openDesigner()
{
    for (KLWindowController *controller : KLWindowController::openControllers())
        if (auto *found = qobject_cast<Controller *>(controller); found && !found->isClosed())
            return found;
    return nullptr;
}

} // namespace

// Each test runs with its own empty data folder, its own record of alerts and a cleared list of
// designer machines, so themes and contents written by one test cannot show up in the lists of the
// next.
class KLArbreCreationThemesProgramTest : public KLArbreNewTreeOnProgram
{
protected:
    // The environment variable is changed before the base set-up, so that whatever the base starts
    // already sees the temporary folder. The designer list is cleared afterwards, which makes the
    // machine an ordinary one until openTree(true) says otherwise.
    void SetUp() override
    {
        // A failed ASSERT leaves just the function it stands in. In SetUp, googletest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(m_home.isValid());
        m_previousHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        KLArbreNewTreeOnProgram::SetUp();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLDesignerMachines"));
    }
    // Undoes the set-up in reverse: the designer list goes while the program still stands, then
    // the base closes the program, and the data folder is given back last so that closing still
    // works on the temporary one.
    void TearDown() override
    {
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLDesignerMachines"));
        KLArbreNewTreeOnProgram::TearDown();
        // A variable that was not set before comes back as an empty one, which the XDG base
        // directory rules treat in the same way as an unset one.
        qputenv("XDG_DATA_HOME", m_previousHome);
    }

    // A theme of the user's for the tree type, a copy of a built-in one (a
    // path under the built-in themes), or a file that does not read.
    static void addUserTheme(int type, const QString &name, const QString &builtIn = {})
    {
        // The folder depends on the tree type, so a theme added for the complete ancestry appears
        // in the classic designer's list and one added for the fan in the fan's. Call it before
        // the designer opens, or the list has to be read again.
        const QString folder = KLVTL_URL::urlDirUserArbresThemes(type).toLocalFile();
        // In a fresh data folder the themes folder does not exist yet. A failure here ends this
        // helper alone and the calling test goes on, with the failure recorded.
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".plist");
        // With no built-in source the file holds an empty plist element. It has a valid name, so
        // the theme list offers it, but loading it fails, which is what the test of an unreadable
        // theme needs.
        if (builtIn.isEmpty()) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<plist/>");
            return;
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/data/Arbres/Modeles/plist/Themes/") + builtIn, target));
        // QFile::copy also copies the permissions, and a Qt resource is read-only. Without this
        // the copy could not be opened for writing when a theme is saved again under the same
        // name.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The pop-up as text: titles, "-" for a separator.
    static QStringList titles(const QComboBox *popup)
    {
        // QComboBox::insertSeparator marks its entry with the word "separator" in the accessible
        // description role, which is how it is told from an entry with an empty title. Each entry
        // gives one string, so an index in the result is also an index in the pop-up and can be
        // compared with basculeTheme or indexOfSeparator.
        QStringList out;
        for (int i = 0; i < popup->count(); ++i)
            out << (popup->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
                    ? QStringLiteral("-")
                    : popup->itemText(i));
        return out;
    }

    // The program on the family file with a tree window of its complete
    // ancestry, the machine a designer one or not.
    void openTree(bool designerMachine)
    {
        // openNewTree fills the tree member, which press uses afterwards. The host address and the
        // designer list are set once the window is open, and before any key is sent.
        openNewTree(4, tree);
        ASSERT_TRUE(tree);
        program->controller().setHostMACAddress(kMachine);
        // The address is set for both kinds of machine; this list alone makes the difference. With
        // openTree(false) it stays as SetUp left it, without an entry.
        if (designerMachine)
            KLUserDefaults::standardUserDefaults().setObject(
                QStringList { kMachine }, QStringLiteral("KLDesignerMachines"));
    }

    // Ctrl+Shift and the key on the tree window's canvas.
    void press(Qt::Key key) const
    {
        // The event goes straight to the scroll view through sendEvent, which runs the handler
        // before it returns. A test can therefore look for the designer on the line after press,
        // without running the event loop.
        KLArbreScrollView *view = tree->scrollArbre();
        view->setFocus();
        view->overlay()->setFocus();
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(view, &event);
    }

    // The first box of the generation and sex, selected, its generation
    // given content models where the theme has none.
    static KLArbreCaseIndividuView *selectFirst(
        KLArbreCreationBaseController &designer, qint64 generation, qint64 sexe)
    {
        // Content models are created before the box is picked, because the tests go on to
        // dereference contenuForGeneration for both sexes of this generation.
        withContents(*designer.currentTheme(), generation);
        for (const auto &box : designer.arbre()->arrCasesIndi())
            if (box->generation() == generation && box->sexe() == sexe) {
                // This marks the box alone: boxes selected earlier stay selected and the designer
                // is not told. A test that needs the controls refreshed calls
                // selectionInArbreChangedWithLastSelectedCase itself. Null comes back when no box
                // has that generation and sex.
                box->setSelected(true);
                return box.get();
            }
        return nullptr;
    }

    // Fills in just what is null, so content that the theme already has keeps its values. The
    // theme-wide men's content is included because the women's alignment action of a template
    // designer writes there too. The generation must have its settings object already.
    static void withContents(KLArbreTheme &theme, qint64 generation)
    {
        const auto params = theme.generationParamsForNumGeneration(generation);
        ASSERT_TRUE(params);
        if (!params->contenuHomme())
            params->setContenuHomme(std::make_shared<KLArbreCaseContenu>());
        if (!params->contenuFemme())
            params->setContenuFemme(std::make_shared<KLArbreCaseContenu>());
        if (!theme.contenuHomme())
            theme.setContenuHomme(std::make_shared<KLArbreCaseContenu>());
    }

    // Gives the boxes as raw pointers in the tree's own order. The tree keeps ownership, so the
    // list is good as long as the tree holds these boxes. Tests compare such lists with ==, which
    // is sensitive to the order.
    static QList<KLArbreCaseIndividuView *> boxes(const KLArbre &arbre)
    {
        QList<KLArbreCaseIndividuView *> out;
        for (const auto &box : arbre.arrCasesIndi())
            out << box.get();
        return out;
    }

    // Stands in for the alert windows: each alert is recorded in requests, where tests read its
    // texts and count, and answer sets a reply in advance. An empty list at the end of a test
    // therefore proves that no alert came up.
    KLScriptedAlertService alerts;
    // Set by openTree and not owned here.
    KLArbreWindowController *tree = nullptr;

private:
    // Destroyed with the fixture, after TearDown, so the folder and the files in it are removed
    // once the program has been closed.
    QTemporaryDir m_home;
    QByteArray m_previousHome;
};

// The same three key presses as on a designer machine, but without an entry in the list. The base
// class in the lookup covers all three designers at once, and the empty alert list shows that the
// refusal is silent.
TEST_F(KLArbreCreationThemesProgramTest, OutsideTheDesignerModeTheKeysOpenNothing)
{
    openTree(false);
    for (Qt::Key key : { Qt::Key_T, Qt::Key_G, Qt::Key_E })
        press(key);
    EXPECT_FALSE(openDesigner<KLArbreCreationBaseController>());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// The order of the keys matters. G is pressed twice to see the replacement, E then shows that the
// fan does not replace the illustrated designer, and T comes last because the classic designer
// becomes the modal window until it is validated.
TEST_F(
    KLArbreCreationThemesProgramTest, TheKeysOpenTheThreeDesignersAndANewTemplateDesignerReplacesTheEarlier)
{
    openTree(true);

    press(Qt::Key_G);
    // The QPointer turns null when the controller is deleted. This is how the test sees, right
    // after the second G, that the first designer has really been destroyed and not just hidden.
    QPointer<KLArbreGraphiqueCreationThemesController> graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique);
    EXPECT_TRUE(graphique->window()->isVisible());
    EXPECT_EQ(graphique->window()->objectName(), QStringLiteral("CreationThemesArbreGraphique"));
    ASSERT_TRUE(graphique->arbre());
    EXPECT_TRUE(graphique->arbre()->isLoaded());
    EXPECT_FALSE(graphique->arbre()->arrCasesIndi().isEmpty());
    // A template designer opens on the "Nouveau" entry, with a theme that can be saved straight
    // away.
    EXPECT_EQ(graphique->popThemes()->currentText(), QStringLiteral("Nouveau"));
    EXPECT_TRUE(graphique->btnCreerTheme()->isEnabled());
    // The canvas shows the sample tree, also once built again.
    EXPECT_EQ(graphique->vueArbre()->arbre(), graphique->arbre());
    // loadArbre may put another tree in place, so both sides are fetched again after the call. A
    // canvas still holding the former tree would fail the comparison.
    graphique->loadArbre();
    EXPECT_EQ(graphique->vueArbre()->arbre(), graphique->arbre());

    press(Qt::Key_G);
    EXPECT_FALSE(graphique) << "the earlier illustrated designer is gone";
    // Looked up after the first one is known to be gone, since openDesigner returns the first
    // match and could not tell the two apart.
    auto *second = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->window()->isVisible());

    press(Qt::Key_E);
    auto *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail);
    EXPECT_EQ(eventail->window()->objectName(), QStringLiteral("CreationThemesArbreEventail"));
    ASSERT_TRUE(eventail->arbre());
    EXPECT_TRUE(eventail->arbre()->isLoaded());
    EXPECT_FALSE(eventail->arbre()->arrCasesIndi().isEmpty());
    // Both template designers stay open side by side.
    EXPECT_TRUE(openDesigner<KLArbreGraphiqueCreationThemesController>());

    // The designers opened by G and E have windows of their own, so the tree window is made active
    // again before the next key. setActiveWindow does it at once, without waiting for the window
    // system.
    tree->window()->activateWindow();
    QApplication::setActiveWindow(tree->window());
    press(Qt::Key_T);
    QPointer<KLArbreCreationThemesController> classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique);
    EXPECT_EQ(classique->window()->objectName(), QStringLiteral("CreationThemesArbre"));
    // Unlike the two template designers, the classic one runs as the modal window of KLFauxModal.
    // Tests that open it call validateWindow before they end, or leave that to their fixture's
    // TearDown.
    EXPECT_EQ(KLFauxModal::modalWindow(), classique->window());
    ASSERT_TRUE(classique->arbre());
    EXPECT_TRUE(classique->arbre()->isLoaded());
    // Three generations: the centre person, the parents and grandparents.
    EXPECT_EQ(classique->textFieldAscendance()->text(), QStringLiteral("3"));
    EXPECT_EQ(classique->textFieldDescendance()->text(), QStringLiteral("3"));
    // 1 + 2 + 4 boxes for three generations. The descendance field shows 3 as well but adds no box
    // to this ancestry tree.
    EXPECT_EQ(classique->arbre()->arrCasesIndi().size(), 7);
    EXPECT_TRUE(classique->btnCreerTheme()->isEnabled());
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no under-development notice";

    // Closing schedules the controller for deletion. No event loop runs here, so the deferred
    // deletions are sent by hand; after that the QPointer is null and no modal window is left.
    classique->validateWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(classique);
    EXPECT_FALSE(KLFauxModal::modalWindow());
}

// Checks first how the boxes are split between the two lists, then how the joint box and the
// control that sent an action decide which of the lists is edited.
TEST_F(KLArbreCreationThemesProgramTest, TheClassicDesignerEditsTheWomenOrAllTheOthers)
{
    openTree(true);
    press(Qt::Key_T);
    KLArbreCreationThemesController *classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->arbre());
    const QList<KLArbreCaseIndividuView *> all = boxes(*classique->arbre());
    for (KLArbreCaseIndividuView *box : all) {
        EXPECT_FALSE(box->selectable());
        EXPECT_TRUE(
            (box->sexe() == 'f' ? classique->arrCasesFemme() : classique->arrCasesHomme()).contains(box));
    }
    // Each box was found in the list of its sex, and the sizes add up to the total, so no box is
    // in both lists. With 7 boxes the women are the mother and two grandmothers, 3 in all, which
    // leaves 4 men including the centre person.
    EXPECT_EQ(classique->arrCasesHomme().size() + classique->arrCasesFemme().size(), all.size());
    EXPECT_EQ(classique->arrCasesFemme().size(), 3);

    // One row: the state of the joint check box, the control taken as the sender, and the sides
    // that should then be edited.
    struct Case {
        const char *name;
        bool joint;
        QObject *control;
        bool hommes;
        bool femmes;
    };
    // The joint box wins over the sender: a women's control still edits both sides. Without it, a
    // control inside the men's tab view, or that tab view itself, edits the men. Everything else
    // edits the women, including a control outside both tabs and a null sender.
    for (const Case &c : {
             Case { "joint box", true, classique->popPolicesFemmes(), true, true },
             Case { "a men's tab control", false, classique->popPolicesHomme(), true, false },
             Case { "the men's tab view itself", false, classique->tabViewCasesHomme(), true, false },
             Case { "a women's tab control", false, classique->popPolicesFemmes(), false, true },
             Case { "a control in neither tab", false, classique->popThemes(), false, true },
             Case { "no control", false, nullptr, false, true },
         }) {
        // Set in each round because the check box keeps its state from the row before.
        // checkChangeHommesEtFemmes then works out the two flags that casesEditees reads.
        classique->btnChangeParamsHommeEtFemme()->setChecked(c.joint);
        classique->checkChangeHommesEtFemmes(c.control);
        EXPECT_EQ(classique->changeHommes(), c.hommes) << c.name;
        EXPECT_EQ(classique->changeFemmes(), c.femmes) << c.name;
        // The men come before the women in the expected list, as the comparison also checks the
        // order.
        QList<KLArbreCaseIndividuView *> expected;
        if (c.hommes)
            expected += classique->arrCasesHomme();
        if (c.femmes)
            expected += classique->arrCasesFemme();
        EXPECT_EQ(classique->casesEditees(), expected) << c.name;
    }
    classique->validateWindow();
}

// In a template designer the boxes changed are those of the edited sex in the generations that
// have a selected box of that sex. The test goes from no selection to a man of generation 3, then
// to the root with its sex switched.
TEST_F(KLArbreCreationThemesProgramTest, ATemplateDesignerChangesTheEditedSexOfTheSelectedGenerations)
{
    openTree(true);
    press(Qt::Key_G);
    KLArbreGraphiqueCreationThemesController *graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->arbre());
    EXPECT_EQ(graphique->textFieldAscendance()->text(), QStringLiteral("4"));
    EXPECT_EQ(graphique->stepperAscendance()->value(), 4);
    KLArbre &arbre = *graphique->arbre();
    const QList<KLArbreCaseIndividuView *> all = boxes(arbre);
    // Four generations give 1 + 2 + 4 + 8 = 15 boxes, numbered from generation 0 for the root to
    // generation 3 for the last.
    ASSERT_EQ(all.size(), 15);

    // No selection: no box and no generation.
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesHomme());
    EXPECT_TRUE(graphique->indexesGenerationsToChange().empty());
    EXPECT_TRUE(graphique->arrayCasesToChange().isEmpty());

    // One man of generation 3, the men edited: every man of generation 3.
    KLArbreCaseIndividuView *homme3 = nullptr;
    // The first match is kept, so a single box is selected and the widening to its whole
    // generation comes from the designer.
    for (KLArbreCaseIndividuView *box : all)
        if (!homme3 && box->generation() == 3 && box->sexe() == 'm')
            homme3 = box;
    ASSERT_TRUE(homme3);
    homme3->setSelected(true);
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesHomme());
    // One selected box yields the set { 3 }. The list that follows holds the 4 men among the 8
    // boxes of that generation, in tree order.
    EXPECT_EQ(graphique->indexesGenerationsToChange(), (std::set<qint64> { 3 }));
    QList<KLArbreCaseIndividuView *> expected;
    for (KLArbreCaseIndividuView *box : all)
        if (box->generation() == 3 && box->sexe() == 'm')
            expected << box;
    EXPECT_EQ(graphique->arrayCasesToChange(), expected);
    // The women's side of the same selection changes nothing.
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesFemmes());
    EXPECT_TRUE(graphique->arrayCasesToChange().isEmpty());
    // Cleared so that the root is the one selected box in the next part.
    homme3->setSelected(false);

    // The root alone, the women edited: generation 0, the root shown as a
    // man left as it is until it is shown as a woman.
    KLArbreCaseIndividuView *racine = graphique->caseRacine();
    ASSERT_TRUE(racine);
    racine->setSelected(true);
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesFemmes());
    EXPECT_EQ(graphique->indexesGenerationsToChange(), (std::set<qint64> { 0 }));
    EXPECT_TRUE(graphique->arrayCasesToChange().isEmpty());
    // Button 1 of the group stands for the woman. Clicking it changes the sex of the root box
    // itself, so the root moves from the men's side to the women's.
    graphique->radioSexePC()->button(1)->click();
    EXPECT_EQ(racine->sexe(), 'f');
    // Called again with the same women's control after the change of sex; the same selection now
    // gives the root as a box to change.
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesFemmes());
    EXPECT_EQ(graphique->arrayCasesToChange(), (QList<KLArbreCaseIndividuView *> { racine }));
}

// The zoom runs both ways: the slider drives the tree's scale, and zoomChanged and zoomMiniChanged
// bring the tree's values back to the slider. The slider counts in percent, the tree in factors,
// so 150 is 1.5 and 0.5 is 50.
TEST_F(KLArbreCreationThemesProgramTest, TheZoomSliderAndTheBoxSizeFieldsFollowTheSampleTree)
{
    openTree(true);
    press(Qt::Key_G);
    KLArbreGraphiqueCreationThemesController *graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->arbre());
    QSlider *slider = graphique->sliderZoom();
    // The range is widened first, because a QSlider limits a value to its maximum and 150 could
    // otherwise be cut.
    slider->setMaximum(400);
    slider->setValue(150);
    EXPECT_DOUBLE_EQ(graphique->currentZoom(), 1.5);
    EXPECT_NEAR(graphique->arbre()->centrageZoom()->scale(), 1.5, 1e-9);
    EXPECT_EQ(slider->value(), 150);
    graphique->zoomChanged(0.5F);
    EXPECT_EQ(slider->value(), 50);
    // The smallest zoom the tree reports becomes the slider's minimum: 0.1 gives 10.
    graphique->zoomMiniChanged(0.1F);
    EXPECT_EQ(slider->minimum(), 10);

    KLArbreCaseIndividuView *box = graphique->caseRacine();
    ASSERT_TRUE(box);
    // The expected texts work out as follows: 128 less 28 is 100, and 100 points of 1/72 inch are
    // 35.28 mm; 88 less 28 is 60, which is 21.17 mm. The 28 is twice the 14 that the template
    // margin test takes off each side of a box. The steppers hold whole numbers, hence 35 and 21.
    box->setFrame(QRectF(10, 20, 128, 88));
    graphique->selectionInArbreChangedWithLastSelectedCase(box);
    EXPECT_EQ(graphique->tfLargeurCase()->text(), QStringLiteral("35.28"));
    EXPECT_EQ(graphique->tfHauteurCase()->text(), QStringLiteral("21.17"));
    EXPECT_EQ(graphique->stepLargeurCase()->value(), 35);
    EXPECT_EQ(graphique->stepHauteurCase()->value(), 21);
}

// The shift button depends on the selection, and the designer looks at the selection when it is
// told of a change. Each step therefore selects first and then calls
// selectionInArbreChangedWithLastSelectedCase.
TEST_F(KLArbreCreationThemesProgramTest, TheFanDesignerShiftsABranchOnlyOutsideTheRootGeneration)
{
    openTree(true);
    press(Qt::Key_E);
    KLArbreEventailCreationController *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail && eventail->arbre());
    EXPECT_EQ(eventail->tfGenAscendance()->text(), QStringLiteral("4"));
    KLArbreCaseIndividuView *racine = eventail->caseRacine();
    ASSERT_TRUE(racine);
    EXPECT_EQ(racine->sexe(), 'm');
    KLArbreCaseIndividuView *other = nullptr;
    // The loop has no break, so this ends on the last box of generation 2. Any box of that
    // generation would do.
    for (const auto &box : eventail->arbre()->arrCasesIndi())
        if (box->generation() == 2)
            other = box.get();
    ASSERT_TRUE(other);

    racine->setSelected(true);
    eventail->selectionInArbreChangedWithLastSelectedCase(racine);
    EXPECT_FALSE(eventail->btnDecalage()->isEnabled());
    racine->setSelected(false);
    other->setSelected(true);
    eventail->selectionInArbreChangedWithLastSelectedCase(other);
    EXPECT_TRUE(eventail->btnDecalage()->isEnabled());
    // The other box is still selected here. Adding the root to the selection is enough to switch
    // the button off again.
    racine->setSelected(true);
    eventail->selectionInArbreChangedWithLastSelectedCase(racine);
    EXPECT_FALSE(eventail->btnDecalage()->isEnabled());
}

// The classic designer's whole-tree settings, open on the sample tree.
class KLArbreCreationReglagesTest : public KLArbreCreationThemesProgramTest
{
protected:
    // Opens the classic designer on top of the common set-up. The checks at the end let the
    // helpers below dereference the tree and the theme without testing them each time.
    void SetUp() override
    {
        KLArbreCreationThemesProgramTest::SetUp();
        openTree(true);
        press(Qt::Key_T);
        classique = openDesigner<KLArbreCreationThemesController>();
        ASSERT_TRUE(classique && classique->arbre() && classique->currentTheme());
    }
    // The modal designer is closed before the base takes the program down. The test for null
    // covers a designer that has already been deleted.
    void TearDown() override
    {
        if (classique)
            classique->validateWindow();
        KLArbreCreationThemesProgramTest::TearDown();
    }
    // The options belong to the sample tree, while theme() is the model that gets saved. A setting
    // made in the designer has to reach both, which is why most tests here read the two side by
    // side.
    KLArbreInfo &options() const { return classique->arbre()->infos(); }
    // Dereferences the current theme at each call. A reference kept across the loading of another
    // theme would point to the former one.
    KLArbreTheme &theme() const { return *classique->currentTheme(); }
    KLUndoManager &undoer() const { return *classique->arbre()->undoer(); }

    // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand, as leaving
    // the field or pressing Enter would do.
    void typeOpacity(const QString &text) const
    {
        classique->textOmbreOpacity()->setText(text);
        emit classique->textOmbreOpacity()->editingFinished();
    }

    // Turns null if a test closes the designer and its deletion is carried out, which TearDown
    // checks.
    QPointer<KLArbreCreationThemesController> classique;
};

// Follows one value through its forms: the text "55" becomes the factor 0.55 in the options and
// the theme, then comes back as 55 in the field and the stepper.
TEST_F(KLArbreCreationReglagesTest, TheOpacityFieldSendsItsPercentWithinBoundsAndShowsItBack)
{
    typeOpacity(QStringLiteral("55"));
    EXPECT_NEAR(options().shadowOpacity(), 0.55, 1e-6);
    EXPECT_NEAR(theme().shadowOpacity(), 0.55, 1e-6);
    EXPECT_EQ(classique->textOmbreOpacity()->text(), QStringLiteral("55"));
    EXPECT_EQ(classique->stepOmbreOpacity()->value(), 55);

    // 150 percent lies above the upper bound, so 1.0 is stored and the field is corrected to 100.
    // The stepper is brought to 100 as well, which is why one step down gives 99 and a factor of
    // 0.99.
    typeOpacity(QStringLiteral("150"));
    EXPECT_NEAR(options().shadowOpacity(), 1.0, 1e-6);
    EXPECT_NEAR(theme().shadowOpacity(), 1.0, 1e-6);
    EXPECT_EQ(classique->textOmbreOpacity()->text(), QStringLiteral("100"));

    // The stepper sends its own value.
    classique->stepOmbreOpacity()->btnMoins()->click();
    EXPECT_NEAR(options().shadowOpacity(), 0.99, 1e-6);
    EXPECT_NEAR(theme().shadowOpacity(), 0.99, 1e-6);
    EXPECT_EQ(classique->textOmbreOpacity()->text(), QStringLiteral("99"));
}

// Shows the fallback for a tree without a width, and that the slider can be used just while the
// switch is on.
TEST_F(KLArbreCreationReglagesTest, FixedWidthTakes150WhenTheOptionsHaveNoneAndItsSliderFollowsTheSwitch)
{
    // The options are changed directly, which does not move any control, so updateControls has to
    // be called before the controls are read.
    options().setHasLargeurCasesFixe(false);
    options().setLargeurCaseFixe(0);
    classique->updateControls();
    EXPECT_FALSE(classique->sliderLargeurTailleFixe()->isEnabled());

    // The click turns the option on and finds a width of 0, which is replaced by 150. The slider
    // takes this value within its range of 120 to 500, and the three labels show the same numbers
    // as whole texts.
    classique->cbCasesLargeurFixe()->click();
    EXPECT_TRUE(options().hasLargeurCasesFixe());
    EXPECT_DOUBLE_EQ(options().largeurCaseFixe(), 150);
    EXPECT_TRUE(theme().hasLargeurCasesFixe());
    EXPECT_TRUE(classique->sliderLargeurTailleFixe()->isEnabled());
    EXPECT_DOUBLE_EQ(classique->sliderLargeurTailleFixe()->doubleValue(), 150);
    EXPECT_DOUBLE_EQ(classique->sliderLargeurTailleFixe()->doubleMinimum(), 120);
    EXPECT_DOUBLE_EQ(classique->sliderLargeurTailleFixe()->doubleMaximum(), 500);
    EXPECT_EQ(classique->labelCurrentLargeurFixe()->text(), QStringLiteral("150"));
    EXPECT_EQ(classique->labelMinLargeurFixe()->text(), QStringLiteral("120"));
    EXPECT_EQ(classique->labelMaxLargeurFixe()->text(), QStringLiteral("500"));

    classique->cbCasesLargeurFixe()->click();
    EXPECT_FALSE(options().hasLargeurCasesFixe());
    EXPECT_FALSE(classique->sliderLargeurTailleFixe()->isEnabled());
}

// Setting an option to the value it already has must not add an undo step, yet the theme may
// differ from the options and still has to be written.
TEST_F(KLArbreCreationReglagesTest, AnEqualValueLeavesNoUndoStepButStillWritesTheThemeAndRefreshes)
{
    const bool ombre = options().hasShadow();
    // The theme is given the opposite value on purpose. If the action stopped as soon as it saw an
    // equal option, the theme would keep this wrong value and the check at the end would fail.
    theme().setHasShadow(!ombre);
    classique->cbOmbre()->setChecked(!ombre);
    // Read after the preparation and just before the action, so the comparison covers the action
    // alone.
    const bool couldUndo = undoer().canUndo();
    classique->cbOmbre()->setChecked(ombre);
    // Called directly, since setChecked does not emit clicked. The check box already shows the
    // value that the options hold.
    classique->changeHasShadow();
    EXPECT_EQ(undoer().canUndo(), couldUndo);
    EXPECT_EQ(theme().hasShadow(), ombre);
    EXPECT_EQ(classique->cbOmbre()->isChecked(), ombre);
}

// The theme is not a setting of the tree, so an undo has to put it back along with the options and
// the slider. The test reads all three after the undo.
TEST_F(KLArbreCreationReglagesTest, UndoingATreeSettingGivesTheThemeItsValueBack)
{
    const double avant = options().shadowAngle();
    // Picks a value that differs from the present one: 45 if the angle is 90, otherwise 90. An
    // equal value would leave no undo step and nothing to undo.
    const double apres = avant == 90 ? 45 : 90;
    // The theme starts from the same angle as the options, so one expected value serves for both
    // after the undo.
    theme().setShadowAngle(avant);
    classique->sliderOmbreAngle()->setDoubleValue(apres);
    classique->changeShadowAngle();
    EXPECT_DOUBLE_EQ(options().shadowAngle(), apres);
    EXPECT_DOUBLE_EQ(theme().shadowAngle(), apres);
    ASSERT_TRUE(undoer().canUndo());

    undoer().undo();
    EXPECT_DOUBLE_EQ(options().shadowAngle(), avant);
    EXPECT_DOUBLE_EQ(theme().shadowAngle(), avant);
    EXPECT_DOUBLE_EQ(classique->sliderOmbreAngle()->doubleValue(), avant);
}

// This action stores its option without refreshing the other controls.
TEST_F(KLArbreCreationReglagesTest, PrintingEmptyLinesLeavesTheOtherControlsAsTheyAre)
{
    // A marker that no action has read, as editingFinished is not sent. A full refresh would write
    // the real opacity over it, so finding "7" at the end proves that none took place.
    classique->textOmbreOpacity()->setText(QStringLiteral("7"));
    const bool avant = options().imprimerLignesVides();
    classique->cbImprimerLignesVides()->click();
    EXPECT_EQ(options().imprimerLignesVides(), !avant);
    EXPECT_EQ(theme().imprimerLignesVides(), !avant);
    EXPECT_EQ(classique->textOmbreOpacity()->text(), QStringLiteral("7"));
}

// 0.25 is shown as 25, while 1.2 would be 120 and is shown as 100. The limit applies to the
// display: the stored 1.2 is still there after the refresh, which shows that filling the controls
// does not write their values back.
TEST_F(KLArbreCreationReglagesTest, TheRefreshShowsTheOpacityAsAPercentOfAtMost100)
{
    struct Case {
        double opacite;
        const char *texte;
    };
    for (const Case &c : { Case { 0.25, "25" }, Case { 1.2, "100" } }) {
        options().setShadowOpacity(c.opacite);
        classique->updateControls();
        EXPECT_EQ(classique->textOmbreOpacity()->text(), QString::fromLatin1(c.texte));
        EXPECT_EQ(classique->stepOmbreOpacity()->value(), QString::fromLatin1(c.texte).toInt());
    }
    // The refresh sends no action.
    EXPECT_NEAR(options().shadowOpacity(), 1.2, 1e-6);
}

// The fan's background settings go into the theme and the tree directly, without an undo step.
TEST_F(KLArbreCreationThemesProgramTest, TheFanDesignerWritesItsBackgroundIntoTheThemeWithoutUndo)
{
    openTree(true);
    press(Qt::Key_E);
    KLArbreEventailCreationController *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail && eventail->currentTheme());
    QComboBox *images = eventail->popImagesFond();
    ASSERT_EQ(images->count(), 2);
    images->setCurrentIndex(1);
    // QComboBox emits activated for a choice made by the user and not for setCurrentIndex, so
    // tests set the index and then emit the signal themselves. The theme stores the text of the
    // entry as the name of the image.
    emit images->activated(1);
    EXPECT_EQ(eventail->currentTheme()->strImageFondArbre(), images->itemText(1));
    EXPECT_FALSE(eventail->arbre()->imageFond().isNull());

    // The fan's tree may have no undo manager, which counts here as nothing to undo. The state is
    // read after the image was chosen, so the comparison at the end covers the background switch.
    const bool couldUndo = eventail->arbre()->undoer() && eventail->arbre()->undoer()->canUndo();
    for (bool fond : { false, true }) {
        // The box is first set to the opposite state and then clicked, so each round ends on the
        // wanted value whatever the starting state was.
        eventail->cbArbreHasFond()->setChecked(!fond);
        eventail->cbArbreHasFond()->click();
        EXPECT_EQ(eventail->currentTheme()->arbreHasFond(), fond);
        EXPECT_EQ(eventail->arbre()->infos().arbreHasFond(), fond);
    }
    EXPECT_EQ(eventail->arbre()->undoer() && eventail->arbre()->undoer()->canUndo(), couldUndo);
}

namespace
{

using Action = KLArbreCreationApparence::Action;

// Collects the look object of each box, in the order given. The boxes keep ownership, so the
// pointers are for immediate use.
QList<KLArbreCaseApparence *> looks(const QList<KLArbreCaseIndividuView *> &boxes)
{
    QList<KLArbreCaseApparence *> out;
    for (KLArbreCaseIndividuView *box : boxes)
        out << box->apparence().get();
    return out;
}

} // namespace

// Runs a table of look actions sent from the women's controls and checks four places for each: the
// women's boxes, the women's model in the theme, the women's control, and the men's side, which
// must not move.
TEST_F(KLArbreCreationReglagesTest, ALookActionChangesTheEditedSidesBoxesThemeModelAndControls)
{
    // The argument false gives the women's controls and true the men's. The structures belong to
    // the designer and are used by reference.
    const KLArbreCreationControlesApparence &femmes = classique->controlesApparence(false);
    const KLArbreCreationControlesApparence &hommes = classique->controlesApparence(true);
    ASSERT_FALSE(classique->arrCasesFemme().isEmpty());
    ASSERT_FALSE(classique->cadresCaseDisponibles().isEmpty());
    // The last frame model is taken together with its index, because the action sends an index
    // while the theme stores the name.
    const QString cadre = classique->cadresCaseDisponibles().last();
    const int dernier = static_cast<int>(classique->cadresCaseDisponibles().size()) - 1;
    // A row holds the action, the value it should store, how to read that value from a look, and
    // how each side's control shows it. QVariant lets numbers, colours and names share one table.
    struct Case {
        const char *name;
        std::function<void()> send;
        QVariant expected;
        std::function<QVariant(const KLArbreCaseApparence &)> read;
        std::function<QVariant()> shownFemmes;
        std::function<QVariant()> shownHommes;
    };
    // The signals are emitted without moving the pop-up or the slider first. A control that shows
    // the new value afterwards was therefore set by the designer's own refresh.
    const QList<Case> cases {
        { "fill kind", [&] { emit femmes.popRemplissage->activated(2); }, 2,
            [](const KLArbreCaseApparence &a) { return a.typeFond(); },
            [&] { return femmes.tabRemplissage->currentIndex(); },
            [&] { return hommes.tabRemplissage->currentIndex(); } },
        { "plain colour", [&] { femmes.colorCaseUnie->chooseColor(QColor(1, 2, 3)); }, QColor(1, 2, 3),
            [](const KLArbreCaseApparence &a) { return a.couleurFond(); },
            [&] { return femmes.colorCaseUnie->color(); }, [&] { return hommes.colorCaseUnie->color(); } },
        { "border width", [&] { emit femmes.sliderLargBordure->doubleValueChanged(3.5); }, 3.5,
            [](const KLArbreCaseApparence &a) { return a.largeurBordure(); },
            [&] { return femmes.sliderLargBordure->doubleValue(); },
            [&] { return hommes.sliderLargBordure->doubleValue(); } },
        { "frame model", [&] { emit femmes.popModeleCadreCase->activated(dernier); }, cadre,
            [](const KLArbreCaseApparence &a) { return a.modeleCadreVectoriel(); },
            [&] { return femmes.popModeleCadreCase->currentText(); },
            [&] { return hommes.popModeleCadreCase->currentText(); } },
    };
    for (const Case &c : cases) {
        // The men's control and model are read just before each action, as earlier rows and the
        // theme itself decide what they hold.
        const QVariant menShownBefore = c.shownHommes();
        const QVariant menModelBefore = c.read(*theme().caseApparenceHomme());
        c.send();
        for (KLArbreCaseApparence *look : looks(classique->arrCasesFemme()))
            EXPECT_EQ(c.read(*look), c.expected) << c.name;
        EXPECT_EQ(c.read(*theme().caseApparenceFemme()), c.expected) << c.name;
        EXPECT_EQ(c.shownFemmes(), c.expected) << c.name;
        // The men's side is left as it was.
        EXPECT_EQ(c.read(*theme().caseApparenceHomme()), menModelBefore) << c.name;
        EXPECT_EQ(c.shownHommes(), menShownBefore) << c.name;
    }

    // A link action writes the side's link model and its boxes' links.
    emit femmes.popTypeTrait->activated(2);
    EXPECT_EQ(theme().caseTraitFemme()->typeTrait(), 2);
    EXPECT_EQ(femmes.popTypeTrait->currentIndex(), 2);
    // A box may have no link to draw, and such a box is passed over. The ones that have a link
    // must carry the new kind.
    for (KLArbreCaseIndividuView *box : classique->arrCasesFemme())
        if (box->caseTrait()) {
            EXPECT_EQ(box->caseTrait()->typeTrait(), 2);
        }

    // With the joint box a men's control changes both sides.
    classique->btnChangeParamsHommeEtFemme()->setChecked(true);
    // The joint box makes this men's control write both models. The women's colour well follows
    // too, although it was not the one used.
    hommes.colorBordure->chooseColor(QColor(9, 8, 7));
    EXPECT_EQ(theme().caseApparenceHomme()->couleurBordure(), QColor(9, 8, 7));
    EXPECT_EQ(theme().caseApparenceFemme()->couleurBordure(), QColor(9, 8, 7));
    EXPECT_EQ(femmes.colorBordure->color(), QColor(9, 8, 7));
}

// After a look action the boxes stand where a sizing of every box and a
// full layout put them, whether they are sized to their texts or of a fixed
// width (which the layout measures them to itself).
TEST_F(KLArbreCreationReglagesTest, ALookActionLeavesTheBoxesWhereAFullSizingAndLayoutPutThem)
{
    // Both sides are edited so that each action touches the whole tree. After the action the
    // geometry is recorded, then everything is sized and laid out again, and the two records must
    // be equal.
    classique->btnChangeParamsHommeEtFemme()->setChecked(true);
    KLArbre &arbre = *classique->arbre();
    // Three rectangles per box: the temporary frame, the frame and the needed size. The size is
    // wrapped in a rectangle at the origin so that one list can hold them all.
    const auto geometry = [&arbre] {
        QList<QRectF> out;
        for (const auto &box : arbre.arrCasesIndi())
            out << box->tempFrame() << box->frame() << QRectF(QPointF(), box->tailleNecessaire());
        return out;
    };
    const KLArbreCreationControlesApparence &hommes = classique->controlesApparence(true);
    // The actions run one after the other on the same tree, each starting from the result of the
    // one before, so the first fill kind tried is replaced again by the last.
    const QList<std::function<void()>> actions { [&] { emit hommes.popRemplissage->activated(2); },
        [&] { emit hommes.popBordureLigne->activated(1); },
        [&] { emit hommes.popRemplissage->activated(1); } };
    for (const bool fixe : { false, true }) {
        // The switch is clicked just when its state differs from the one wanted, because a click
        // toggles it.
        if (options().hasLargeurCasesFixe() != fixe)
            classique->cbCasesLargeurFixe()->click();
        ASSERT_EQ(options().hasLargeurCasesFixe(), fixe);
        for (qsizetype i = 0; i < actions.size(); ++i) {
            actions[i]();
            const QList<QRectF> afterAction = geometry();
            // The reference is made in this order: the revision of the measures moves on, the
            // boxes are sized, and then the full list of cases is passed to the layout as changed.
            // A box that the action had left with an old size or place would come out different
            // here.
            KLArbreRevisionMesures::avance();
            arbre.autoSize();
            QVariantList changes;
            for (KLArbreCaseView *box : arbre.arrayCases())
                changes.append(QVariant::fromValue(box));
            arbre.construireArbreApresChangement(changes);
            EXPECT_EQ(afterAction, geometry()) << "fixed width " << fixe << ", action " << i;
        }
    }
}

// Covers two points of the fill controls: the border controls go away for an image fill on that
// side alone, and the swap button is its own inverse.
TEST_F(KLArbreCreationReglagesTest, ImageFillHidesOnlyThatSidesBorderAndTwoSwapsGiveTheColoursBack)
{
    const KLArbreCreationControlesApparence &femmes = classique->controlesApparence(false);
    const KLArbreCreationControlesApparence &hommes = classique->controlesApparence(true);
    emit hommes.popRemplissage->activated(1);
    // Kind 3 is the image fill. isHidden is used and not isVisible, as it tells whether the view
    // itself was hidden, even when its tab page is not the one in front.
    emit femmes.popRemplissage->activated(3);
    EXPECT_TRUE(femmes.vueBordure->isHidden());
    EXPECT_FALSE(hommes.vueBordure->isHidden());
    emit femmes.popRemplissage->activated(1);
    EXPECT_FALSE(femmes.vueBordure->isHidden());

    femmes.color1Gradient->chooseColor(QColor(10, 20, 30));
    femmes.color2Gradient->chooseColor(QColor(200, 100, 50));
    // Gathers the two colours from the controls, the theme's model and then each box, so a single
    // comparison after the second swap covers all the places where they are stored.
    const auto colours = [&] {
        QList<QColor> out { femmes.color1Gradient->color(), femmes.color2Gradient->color(),
            theme().caseApparenceFemme()->couleurGradientUn(),
            theme().caseApparenceFemme()->couleurGradientDeux() };
        for (KLArbreCaseApparence *look : looks(classique->arrCasesFemme()))
            out << look->couleurGradientUn() << look->couleurGradientDeux();
        return out;
    };
    const QList<QColor> before = colours();
    // After one swap the first colour is the former second, (200, 100, 50), and the second is (10,
    // 20, 30), in the controls and in the theme alike.
    femmes.btnSwapGradient->click();
    EXPECT_EQ(femmes.color1Gradient->color(), QColor(200, 100, 50));
    EXPECT_EQ(theme().caseApparenceFemme()->couleurGradientUn(), QColor(200, 100, 50));
    EXPECT_EQ(theme().caseApparenceFemme()->couleurGradientDeux(), QColor(10, 20, 30));
    femmes.btnSwapGradient->click();
    EXPECT_EQ(colours(), before);
}

TEST_F(KLArbreCreationReglagesTest, TheRefreshShowsTheThemesLooksAndFixedWidthSide)
{
    // Theme and options are written directly, without any action, so what the controls show
    // afterwards can come from updateControls alone. The two sides get different kinds, 2 and 0,
    // to show that each tab reads its own model.
    theme().caseApparenceFemme()->setTypeFond(2);
    theme().caseApparenceHomme()->setTypeFond(0);
    options().setHasLargeurCasesFixe(true);
    options().setLargeurCaseFixe(150);
    classique->updateControls();
    EXPECT_EQ(classique->controlesApparence(false).popRemplissage->currentIndex(), 2);
    EXPECT_EQ(classique->controlesApparence(false).tabRemplissage->currentIndex(), 2);
    EXPECT_EQ(classique->controlesApparence(true).tabRemplissage->currentIndex(), 0);
    EXPECT_EQ(classique->labelCurrentLargeurFixe()->text(), QStringLiteral("150"));
    EXPECT_TRUE(classique->sliderLargeurTailleFixe()->isEnabled());
}

// Uses the men's gradient angle to show what an action does with and without a selection in a
// template designer.
TEST_F(KLArbreCreationThemesProgramTest,
    TheFanDesignerShowsTheGradientAngleWholeAndChangesOnlySelectedGenerations)
{
    openTree(true);
    press(Qt::Key_E);
    KLArbreEventailCreationController *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail && eventail->currentTheme());
    const KLArbreCreationControlesApparence &hommes = eventail->controlesApparence(true);
    // Controls that a designer does not have are null in its structure, so code that serves
    // several designers has to test such a pointer before using it.
    EXPECT_FALSE(hommes.popImageFond) << "the fan designer has no box image";
    ASSERT_TRUE(hommes.tfAngleGradient);
    KLArbreTheme &theme = *eventail->currentTheme();
    // The men's angles of all generations are kept from before the first action, for comparison
    // after it and again at the end.
    QList<double> angles;
    for (qint64 g = 0; g < theme.nombreGenerations(); ++g)
        angles << theme.apparenceForGeneration(g, 'm')->angleGradient();

    // No box selected: only the controls change.
    emit hommes.sliderAngleGradient->doubleValueChanged(45.7);
    // The slider keeps 45.7 while the field shows the whole part, 45 and not the rounded 46. With
    // no box selected the theme's generations all keep their angle.
    EXPECT_DOUBLE_EQ(hommes.sliderAngleGradient->doubleValue(), 45.7);
    EXPECT_EQ(hommes.tfAngleGradient->text(), QStringLiteral("45"));
    for (qint64 g = 0; g < theme.nombreGenerations(); ++g)
        EXPECT_DOUBLE_EQ(theme.apparenceForGeneration(g, 'm')->angleGradient(), angles[g]);

    // A man of generation 2 selected: that generation's men's look.
    KLArbreCaseIndividuView *man = nullptr;
    for (const auto &box : eventail->arbre()->arrCasesIndi())
        if (!man && box->generation() == 2 && box->sexe() == 'm')
            man = box.get();
    ASSERT_TRUE(man);
    man->setSelected(true);
    // One selected man is enough for the whole generation: 30 goes into the men's look of
    // generation 2 and into the box's own look, while generation 1 keeps its value.
    emit hommes.sliderAngleGradient->doubleValueChanged(30);
    EXPECT_DOUBLE_EQ(theme.apparenceForGeneration(2, 'm')->angleGradient(), 30);
    EXPECT_DOUBLE_EQ(man->apparence()->angleGradient(), 30);
    EXPECT_DOUBLE_EQ(theme.apparenceForGeneration(1, 'm')->angleGradient(), angles[1]);
}

// The rotation sliders show the look of a generation, which is clear just when the selection lies
// within a single one.
TEST_F(KLArbreCreationThemesProgramTest, TheIllustratedRefreshShowsTheRotationOfTheOneSelectedGeneration)
{
    openTree(true);
    press(Qt::Key_G);
    KLArbreGraphiqueCreationThemesController *graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->currentTheme());
    KLArbreTheme &theme = *graphique->currentTheme();
    // Stored as 90 and shown further down as 270, which is 360 less 90. The women's 0 stays 0 and
    // does not become 360.
    theme.apparenceForGeneration(2, 'm')->setRotationAngle(90);
    theme.apparenceForGeneration(2, 'f')->setRotationAngle(0);
    // The men's content too, without which the women's controls stay.
    const auto params = theme.generationParamsForNumGeneration(2);
    ASSERT_TRUE(params);
    if (!params->contenuHomme())
        params->setContenuHomme(std::make_shared<KLArbreCaseContenu>());
    QList<KLArbreCaseIndividuView *> g2;
    QList<KLArbreCaseIndividuView *> g3;
    for (const auto &box : graphique->arbre()->arrCasesIndi()) {
        if (box->generation() == 2)
            g2 << box.get();
        if (box->generation() == 3)
            g3 << box.get();
    }
    ASSERT_FALSE(g2.isEmpty());
    ASSERT_FALSE(g3.isEmpty());

    // Two generations: the per-sex controls keep what they show.
    graphique->sliderRotationHommme()->setDoubleValue(5);
    // 5 is neither of the values expected from the theme, so it shows whether the refresh has
    // written to the sliders.
    graphique->sliderRotationFemme()->setDoubleValue(5);
    g2.first()->setSelected(true);
    g3.first()->setSelected(true);
    // With generations 2 and 3 both selected there is no single rotation to show, and the men's
    // slider keeps the 5.
    graphique->selectionInArbreChangedWithLastSelectedCase(g3.first());
    EXPECT_DOUBLE_EQ(graphique->sliderRotationHommme()->doubleValue(), 5);

    // One generation: the men's look then the women's.
    g3.first()->setSelected(false);
    // Generation 3 has been deselected, so the refresh now finds one generation and reads both of
    // its looks.
    graphique->selectionInArbreChangedWithLastSelectedCase(g2.first());
    EXPECT_DOUBLE_EQ(graphique->sliderRotationHommme()->doubleValue(), 270);
    EXPECT_DOUBLE_EQ(graphique->sliderRotationFemme()->doubleValue(), 0);
}

// The classic list has an ascendance section and a descendance section, and basculeTheme gives the
// index of the second heading. A theme's kind follows from which side of that index its entry is
// on.
TEST_F(KLArbreCreationThemesProgramTest,
    TheClassicListHoldsBothSectionsAndADescendanceThemeCanBeTriedAsAscendance)
{
    // Placed before the designer opens, since the list is filled at opening.
    addUserTheme(KLArbre::kTypeAscendanceComplet, QStringLiteral("Mien"),
        QStringLiteral("Ascendance/Complet/KLLOC_ARBRE_THEME_MODERNE.plist"));
    openTree(true);
    press(Qt::Key_T);
    KLArbreCreationThemesController *classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->currentTheme());
    QComboBox *themes = classique->popThemes();
    const QStringList shown = titles(themes);
    const qsizetype bascule = classique->basculeTheme();
    ASSERT_GT(bascule, 0);
    EXPECT_EQ(shown.first(), text("KLLOC_CREATION_THEMES_ASCENDANCE_TITRE"));
    EXPECT_EQ(shown[bascule], text("KLLOC_CREATION_THEMES_DESCENDANCE_TITRE"));
    // The two entries just before the second heading are separators. The user's theme comes before
    // them, in the ascendance section.
    EXPECT_EQ(shown.mid(bascule - 2, 2), (QStringList { "-", "-" }));
    EXPECT_TRUE(shown.mid(0, bascule).contains(QStringLiteral("Mien")));
    // The first ascendance theme is loaded.
    EXPECT_EQ(themes->currentIndex(), 1);
    EXPECT_EQ(classique->currentTheme()->typeArbre(), KLArbre::kTypeAscendanceComplet);

    // A descendance theme while the kind pop-up shows ascendance.
    themes->setCurrentIndex(static_cast<int>(bascule + 1));
    // Index bascule + 1 is the first theme under the descendance heading. It is loaded under its
    // own name, but its tree type stays that of the ascendance shown in the kind pop-up, and no
    // alert is raised.
    emit themes->activated(static_cast<int>(bascule + 1));
    EXPECT_EQ(classique->currentTheme()->typeArbre(), KLArbre::kTypeAscendanceComplet);
    EXPECT_EQ(classique->currentTheme()->nom(),
        themes->itemData(static_cast<int>(bascule + 1), Qt::UserRole).toString());
    EXPECT_TRUE(alerts.requests.isEmpty());
    classique->validateWindow();
}

// A theme that cannot be read must leave both the current theme and the tree in place, whether it
// was chosen in the list or met again by a rebuild.
TEST_F(KLArbreCreationThemesProgramTest, AnUnreadableThemeAlertsAndLeavesTheThemeInUse)
{
    addUserTheme(KLArbre::kTypeAscendanceComplet, QStringLiteral("Abîmé"));
    openTree(true);
    press(Qt::Key_T);
    KLArbreCreationThemesController *classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->currentTheme());
    // The shared pointer keeps the former theme alive, so an equal pointer later on really means
    // the same object and not a new one at the same address.
    const std::shared_ptr<KLArbreTheme> before = classique->currentTheme();
    QComboBox *themes = classique->popThemes();
    // Entries are looked up by their user data, which holds the theme's name, and not by the title
    // shown.
    const int broken = themes->findData(QStringLiteral("Abîmé"), Qt::UserRole);
    ASSERT_GT(broken, 0);
    themes->setCurrentIndex(broken);
    emit themes->activated(broken);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Abîmé")));
    EXPECT_EQ(classique->currentTheme(), before);
    // A rebuild stops there too.
    const KLArbre *arbre = classique->arbre();
    // The pop-up still stands on the unreadable entry, so the rebuild tries it again. That gives
    // the second alert and leaves the same tree.
    classique->loadArbre();
    EXPECT_EQ(classique->arbre(), arbre);
    EXPECT_EQ(alerts.requests.size(), 2);
    classique->validateWindow();
}

// Goes through a built-in fan theme, which has several declinations listed in a second pop-up.
// Choosing the theme loads its first declination, and another can then be picked there.
TEST_F(KLArbreCreationThemesProgramTest, TheFanListEndsItsBuiltInThemesAndListsTheDeclinationsOfOne)
{
    openTree(true);
    press(Qt::Key_E);
    KLArbreEventailCreationController *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail);
    QComboBox *themes = eventail->popThemes();
    // With no theme of the user's there is no separator, and the index then equals the number of
    // entries. Code using it as a position has to compare it with the count first.
    EXPECT_EQ(eventail->indexOfSeparator(), themes->count());
    EXPECT_FALSE(titles(themes).contains(text("KLLOC_CREATION_THEMES_APP_SUPPORT")));
    EXPECT_EQ(themes->currentText(), QStringLiteral("Nouveau"));
    EXPECT_FALSE(eventail->popDeclinaisons()->isEnabled());

    // The user data holds the key of the theme and not its translated title, so the lookup does
    // not depend on the language.
    const int demi = themes->findData(QStringLiteral("KLLOC_ARBRE_EVENTAIL_DEMI"), Qt::UserRole);
    ASSERT_GT(demi, 0);
    themes->setCurrentIndex(demi);
    emit themes->activated(demi);
    QComboBox *declinaisons = eventail->popDeclinaisons();
    EXPECT_TRUE(declinaisons->isEnabled());
    EXPECT_EQ(declinaisons->count(), 3);
    EXPECT_EQ(declinaisons->currentIndex(), 0);
    EXPECT_EQ(eventail->currentTheme()->nom(), declinaisons->itemData(0, Qt::UserRole).toString());
    // While a built-in theme is chosen, the number of generations cannot be edited.
    EXPECT_FALSE(eventail->tfGenAscendance()->isEnabled());

    // A rebuild keeps the declination chosen.
    declinaisons->setCurrentIndex(2);
    emit declinaisons->activated(2);
    const QString chosen = declinaisons->itemData(2, Qt::UserRole).toString();
    EXPECT_EQ(eventail->currentTheme()->nom(), chosen);
    // The rebuild reads the choice in the second pop-up again. Had it gone back to the first
    // entry, the index would be 0 and the theme's name another one.
    eventail->loadArbre();
    EXPECT_EQ(declinaisons->currentIndex(), 2);
    EXPECT_EQ(eventail->currentTheme()->nom(), chosen);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// With a theme of the user's the list goes on after the built-in part: a separator at
// indexOfSeparator, a heading, then the user's entries.
TEST_F(KLArbreCreationThemesProgramTest, TheFanListShowsTheUsersThemesAfterItsSeparatorAndLoadsThemDirectly)
{
    addUserTheme(KLArbre::kTypeEventail, QStringLiteral("Mien"),
        QStringLiteral("Ascendance/Eventail/KLLOC_ARBRE_EVENTAIL_DEMI/KLLOC_ARBRE_4G_A4.plist"));
    openTree(true);
    press(Qt::Key_E);
    KLArbreEventailCreationController *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail);
    QComboBox *themes = eventail->popThemes();
    const QStringList shown = titles(themes);
    const qsizetype separator = eventail->indexOfSeparator();
    ASSERT_LT(separator, shown.size());
    EXPECT_EQ(shown[separator], QStringLiteral("-"));
    EXPECT_EQ(shown[separator + 1], text("KLLOC_CREATION_THEMES_APP_SUPPORT"));
    EXPECT_EQ(shown.last(), QStringLiteral("Mien"));
    // The user's theme is the last entry. It is loaded straight from its file, so the pop-up of
    // declinations has nothing to offer and is disabled.
    const int mine = themes->count() - 1;
    themes->setCurrentIndex(mine);
    emit themes->activated(mine);
    EXPECT_FALSE(eventail->popDeclinaisons()->isEnabled());
    // The copy keeps the name written in it.
    EXPECT_EQ(eventail->currentTheme()->nom(), QStringLiteral("KLLOC_ARBRE_4G_A4"));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// Saving a built-in theme raises a notice, fills in some values of the theme, writes the file and
// then lists and loads the copy. Saving that copy again goes without the notice.
TEST_F(KLArbreCreationThemesProgramTest, SavingABuiltInClassicThemeAnnouncesItCompletesItAndListsTheCopy)
{
    openTree(true);
    // The folder is made beforehand because the data folder is new and the scripted chooser
    // answers with a path inside it.
    const QString folder = KLVTL_URL::urlDirUserArbresThemes(KLArbre::kTypeAscendanceComplet).toLocalFile();
    ASSERT_TRUE(QDir().mkpath(folder));
    press(Qt::Key_T);
    KLArbreCreationThemesController *classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->currentTheme());
    // The theme saved, kept beyond the load of its copy.
    const std::shared_ptr<KLArbreTheme> edited = classique->currentTheme();
    KLArbreTheme &theme = *edited;
    ASSERT_TRUE(theme.contenuHomme() && theme.contenuFemme());
    // Values picked to show what the save adjusts: the men's photo size of 30 becomes 50, the
    // women's 31 is left, and the spacing of 40 between generations becomes 50.
    theme.contenuHomme()->setTaillePhoto(30);
    theme.contenuFemme()->setTaillePhoto(31);
    theme.setEspaceEntreGenerations(40);
    // The title of the chosen entry is what the file chooser should propose as a name. It is read
    // now because the save changes the choice.
    const QString proposed = classique->popThemes()->currentText();

    KLScriptedFileChooser chooser;
    chooser.answer(folder + QStringLiteral("/Autre.plist"));
    classique->btnCreerTheme()->click();
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].fileName, proposed);
    ASSERT_GE(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_CREATION_THEMES_AVIS_INTEGRES"));
    EXPECT_TRUE(alerts.requests[0].informativeText.contains(folder + QStringLiteral("/monTheme.plist")));
    EXPECT_DOUBLE_EQ(theme.contenuHomme()->taillePhoto(), 50);
    EXPECT_DOUBLE_EQ(theme.contenuFemme()->taillePhoto(), 31);
    EXPECT_DOUBLE_EQ(theme.espaceEntreGenerations(), 50);

    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Autre.plist")));
    // After the save the list is read again and the new file's entry chosen. The loaded theme
    // takes its name from the file, "Autre".
    EXPECT_EQ(classique->popThemes()->currentText(), QStringLiteral("Autre"));
    EXPECT_EQ(classique->currentTheme()->nom(), QStringLiteral("Autre"));

    // The user's theme saved again: no notice.
    const qsizetype notices = alerts.requests.size();
    // The same path again, so the existing file is written over. The count of alerts taken just
    // before must not grow.
    chooser.answer(folder + QStringLiteral("/Autre.plist"));
    classique->btnCreerTheme()->click();
    EXPECT_EQ(chooser.requests.last().fileName, QStringLiteral("Autre"));
    EXPECT_EQ(alerts.requests.size(), notices);
    classique->validateWindow();
}

// While a template is being saved, its boxes are moved to positions on the page; when the save
// does not go through they have to return to where they stood in the tree.
TEST_F(KLArbreCreationThemesProgramTest, TheIllustratedDesignerSavesItsBoxesOnThePageAndPutsThemBackOnCancel)
{
    openTree(true);
    press(Qt::Key_G);
    KLArbreGraphiqueCreationThemesController *graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->arbre() && graphique->currentTheme());
    const QString folder
        = KLVTL_URL::urlDirUserArbresThemes(graphique->infosArbre().typeArbre()).toLocalFile();
    ASSERT_TRUE(QDir().mkpath(folder));
    KLArbre &arbre = *graphique->arbre();
    // The box stands at (120, 80) and the page begins at (20, 30), so the position to save is
    // (100, 50).
    arbre.setOffsetGaucheArbreTailleFixe(20);
    arbre.setOffsetHautArbreTailleFixe(30);
    KLArbreCaseIndividuView *box = graphique->caseRacine();
    ASSERT_TRUE(box);
    box->setFrame(QRectF(120, 80, 60, 40));

    // "Nouveau" proposed, no built-in notice, the naming notice; the
    // reserved name is refused and the box goes back.
    KLScriptedFileChooser chooser;
    QRectF atSave;
    // The handler runs while the chooser would be open, that is in the middle of the save, which
    // is the moment when the moved frame can be seen. It answers with the name "Nouveau", which
    // the designer does not accept.
    chooser.setHandler([&](const KLFileChooserRequest &request) {
        atSave = box->frame();
        return QStringList { request.directory + QStringLiteral("/Nouveau.plist") };
    });
    graphique->btnCreerTheme()->click();
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].fileName, QStringLiteral("Nouveau"));
    EXPECT_EQ(atSave.topLeft(), QPointF(100, 50));
    // The naming notice comes first and the refusal of the name second. The box is then back at
    // (120, 80) and the folder is still empty.
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_CREATION_THEMES_AVIS_NOMMAGE"));
    EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_CREATION_THEMES_AVIS_NOMMAGE_EXEMPLE"));
    EXPECT_EQ(box->frame().topLeft(), QPointF(120, 80));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());

    // A name for the resources: the file takes the part after "$$".
    chooser.setHandler([&](const KLFileChooserRequest &request) {
        // The part before "$$" becomes the theme's graphic tree name and the part after it the
        // file name. "KLLOC_ARBRE_FRENE $$ KLLOC_ARBRE_4G_A4" is thus written as
        // KLLOC_ARBRE_4G_A4.plist.
        return QStringList { request.directory
            + QStringLiteral("/KLLOC_ARBRE_FRENE $$ KLLOC_ARBRE_4G_A4.plist") };
    });
    graphique->btnCreerTheme()->click();
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/KLLOC_ARBRE_4G_A4.plist")));
    // Read back from the file by name and type, so the graphic tree name checked next is the one
    // that was written and not the one in the designer's memory.
    const std::shared_ptr<KLArbreTheme> saved = KLArbreTheme::themeWithName(
        QStringLiteral("KLLOC_ARBRE_4G_A4"), graphique->infosArbre().typeArbre(), std::nullopt);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nomArbreGraphique(), QStringLiteral("KLLOC_ARBRE_FRENE"));
    EXPECT_EQ(graphique->popThemes()->currentText(), QStringLiteral("KLLOC_ARBRE_4G_A4"));
}

// The margin is 14 on each side: a box at (10, 10) of 200 by 100 becomes (24, 24) of 172 by 72,
// that is 200 less 28 and 100 less 28.
TEST_F(KLArbreCreationThemesProgramTest, TheTemplateMarginComesOffEveryTemplateBox)
{
    openTree(true);
    press(Qt::Key_G);
    KLArbreGraphiqueCreationThemesController *graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->arbre() && graphique->currentTheme());
    // The test keeps a share in the box it hands to the theme, so it can read the new frame from
    // its own pointer.
    auto box = std::make_shared<KLArbreCaseIndividuView>();
    box->setFrame(QRectF(10, 10, 200, 100));
    graphique->currentTheme()->setArrayCasesGraphiques(QList<std::shared_ptr<KLArbreCaseView>> { box });
    graphique->test();
    EXPECT_EQ(box->frame(), QRectF(24, 24, 172, 72));
    // The call also selects all the cases of the tree, which the two equal sizes show.
    EXPECT_EQ(
        graphique->arbre()->selection()->selectedCases().size(), graphique->arbre()->arrayCases().size());
}

// The default theme comes from a button and not from the list, so no entry may seem to be chosen
// afterwards.
TEST_F(KLArbreCreationThemesProgramTest, ADefaultThemeFromItsButtonLeavesNoThemeChosen)
{
    openTree(true);
    press(Qt::Key_E);
    KLArbreEventailCreationController *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail && eventail->currentTheme());
    const std::shared_ptr<KLArbreTheme> before = eventail->currentTheme();
    eventail->btnThemeParDefaut()->click();
    EXPECT_NE(eventail->currentTheme(), before);
    EXPECT_TRUE(eventail->popThemes()->currentText().isEmpty());
    ASSERT_TRUE(eventail->arbre());
    // The new theme is also handed to the tree as its default theme; the same object is expected
    // in both places.
    EXPECT_EQ(eventail->arbre()->infos().defaultTheme(), eventail->currentTheme());
}

// The counterpart of the look test for texts: each action is sent from the women's side and
// checked on the boxes, the theme, the controls and the untouched men's side.
TEST_F(KLArbreCreationReglagesTest, ATextActionChangesTheEditedSidesBoxesThemeModelAndControls)
{
    const KLArbreCreationControlesTexte &femmes = classique->controlesTexte(false);
    const KLArbreCreationControlesTexte &hommes = classique->controlesTexte(true);
    QComboBox *polices = classique->popPolicesFemmes();
    ASSERT_GT(polices->count(), 1);
    const QString police = polices->itemText(polices->count() - 1);
    ASSERT_FALSE(classique->arrCasesFemme().isEmpty());
    // Here shown takes the structure of controls as an argument, so one function reads the women's
    // side and the men's side.
    struct Case {
        const char *name;
        std::function<void()> send;
        QVariant expected;
        std::function<QVariant(const KLArbreCaseContenu &)> read;
        std::function<QVariant(const KLArbreCreationControlesTexte &)> shown;
    };
    // Converted so that the QVariant holds the same type as the expected value in the table.
    const auto alignement = [](const KLArbreCaseContenu &c) { return qulonglong(c.alignement()); };
    const auto segment
        = [](const KLArbreCreationControlesTexte &t) { return t.segAlignment->currentIndex(); };
    const QList<Case> cases {
        { "font", [&] { emit polices->activated(polices->count() - 1); }, police,
            [](const KLArbreCaseContenu &c) { return c.nomPolice(); },
            [&](const KLArbreCreationControlesTexte &t) {
                // The font pop-up is not part of the structure, so the address of the structure
                // tells which side is asked for. This works because controlesTexte gives back a
                // reference to the same object each time.
                return (&t == &femmes ? polices : classique->popPolicesHomme())->currentText();
            } },
        { "relative size", [&] { emit femmes.sliderPolice->doubleValueChanged(1.5); }, 1.5,
            [](const KLArbreCaseContenu &c) { return c.tailleRelativePolice(); },
            [](const KLArbreCreationControlesTexte &t) { return t.sliderPolice->doubleValue(); } },
        { "colour", [&] { femmes.colorPolice->chooseColor(QColor(1, 2, 3)); }, QColor(1, 2, 3),
            [](const KLArbreCaseContenu &c) { return c.couleurPolice(); },
            [](const KLArbreCreationControlesTexte &t) { return t.colorPolice->color(); } },
        // Centre is code 2 and right code 1.
        { "centre", [&] { emit femmes.segAlignment->activated(1); }, qulonglong(2), alignement,
            [&](const KLArbreCreationControlesTexte &t) { return qulonglong(segment(t) == 1 ? 2 : 99); } },
        { "right", [&] { emit femmes.segAlignment->activated(2); }, qulonglong(1), alignement,
            [&](const KLArbreCreationControlesTexte &t) { return qulonglong(segment(t) == 2 ? 1 : 99); } },
    };
    // The segments and the stored codes are in a different order: segment 1 stores 2 and segment 2
    // stores 1. The shown functions turn the expected segment into its code and any other into 99,
    // which no expected code equals.
    for (const Case &c : cases) {
        const QVariant menShownBefore = c.shown(hommes);
        const QVariant menModelBefore = c.read(*theme().contenuHomme());
        c.send();
        for (KLArbreCaseIndividuView *box : classique->arrCasesFemme())
            EXPECT_EQ(c.read(*box->contenu()), c.expected) << c.name;
        EXPECT_EQ(c.read(*theme().contenuFemme()), c.expected) << c.name;
        EXPECT_EQ(c.shown(femmes), c.expected) << c.name;
        EXPECT_EQ(c.read(*theme().contenuHomme()), menModelBefore) << c.name;
        EXPECT_EQ(c.shown(hommes), menShownBefore) << c.name;
    }

    // With the joint box a men's control changes both sides.
    classique->btnChangeParamsHommeEtFemme()->setChecked(true);
    // From the men's side with the joint box on: both models take 0.75 and the women's slider
    // follows.
    emit hommes.sliderPolice->doubleValueChanged(0.75);
    EXPECT_DOUBLE_EQ(theme().contenuHomme()->tailleRelativePolice(), 0.75);
    EXPECT_DOUBLE_EQ(theme().contenuFemme()->tailleRelativePolice(), 0.75);
    EXPECT_DOUBLE_EQ(femmes.sliderPolice->doubleValue(), 0.75);
}

// The pop-up of contents has two sections, split at basculeContenu, and a name is read as
// ascendance or descendance content according to the section of its entry.
TEST_F(KLArbreCreationReglagesTest, AContentIsReadInTheSectionOfItsEntryAndOneThatDoesNotReadOnlyBeeps)
{
    int beeps = 0;
    // Replaces the sound by a counter. It refers to a local variable, so it is meant for use
    // within this test.
    classique->setBeeper([&beeps] { ++beeps; });
    QComboBox *contenus = classique->controlesTexte(false).popContenu;
    const int bascule = static_cast<int>(classique->basculeContenu());
    ASSERT_GT(bascule, 0);
    QStringList descendance;
    for (int i = bascule; i < contenus->count(); ++i)
        descendance << contenus->itemData(i, Qt::UserRole).toString();
    // An ascendance content that descendance trees do not have.
    int ascendance = -1;
    // Looks for the first named entry of the ascendance section whose name does not occur below
    // the split. Entries without a name, such as headings, are passed over.
    for (int i = 0; i < bascule && ascendance < 0; ++i) {
        const QString nom = contenus->itemData(i, Qt::UserRole).toString();
        if (!nom.isEmpty() && !descendance.contains(nom))
            ascendance = i;
    }
    ASSERT_GE(ascendance, 0);
    const QString nom = contenus->itemData(ascendance, Qt::UserRole).toString();

    contenus->setCurrentIndex(ascendance);
    emit contenus->activated(ascendance);
    EXPECT_EQ(beeps, 0);
    // Choosing a content stores its name in the theme, replaces the content model with the one
    // read and gives the boxes of that side the same content.
    EXPECT_EQ(theme().nomContenuFemme(), nom);
    EXPECT_EQ(theme().contenuFemme()->nomCaseContenu(), nom);
    EXPECT_EQ(contenus->currentIndex(), ascendance);
    for (KLArbreCaseIndividuView *box : classique->arrCasesFemme())
        EXPECT_EQ(box->contenu()->nomCaseContenu(), nom);
    EXPECT_NE(theme().nomContenuHomme(), QString()) << "the men keep their own content";

    // The same name below the descendance heading is read as a descendance
    // content: none, so a beep and nothing changes.
    const QString hommesAvant = theme().nomContenuHomme();
    // The new entry is added at the end, so it belongs to the descendance section although it
    // carries a name that is known for ascendance alone.
    contenus->addItem(QStringLiteral("x"), nom);
    contenus->setCurrentIndex(contenus->count() - 1);
    // A font that marks the present model. If the failed reading still replaced the content, this
    // name would be lost; one beep and the unchanged name show that the action stopped early.
    theme().contenuFemme()->setNomPolice(QStringLiteral("Marque"));
    emit contenus->activated(contenus->count() - 1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(theme().contenuFemme()->nomPolice(), QStringLiteral("Marque"));
    EXPECT_EQ(theme().nomContenuHomme(), hommesAvant);
}

// Two actions of the women's side in the illustrated designer: the reset of the text size, which
// stays on its side, and the alignment, which also reaches one model of the men.
TEST_F(KLArbreCreationThemesProgramTest, TheIllustratedResetAndAlignmentFollowTheirSideAndTheMensThemeModel)
{
    openTree(true);
    press(Qt::Key_G);
    KLArbreGraphiqueCreationThemesController *graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->currentTheme());
    KLArbreTheme &theme = *graphique->currentTheme();
    KLArbreCaseIndividuView *femme = selectFirst(*graphique, 2, 'f');
    ASSERT_TRUE(femme);
    const KLArbreCreationControlesTexte &femmes = graphique->controlesTexte(false);
    const KLArbreCreationControlesTexte &hommes = graphique->controlesTexte(true);
    ASSERT_TRUE(femmes.btnResetTaille && femmes.labelTailleRelative);

    emit femmes.sliderPolice->doubleValueChanged(0.5);
    // The factor is shown with two decimals, 0.50 here and 1.00 after the reset.
    EXPECT_EQ(femmes.labelTailleRelative->text(), QStringLiteral("0.50"));
    EXPECT_DOUBLE_EQ(theme.contenuForGeneration(2, 'f')->tailleRelativePolice(), 0.5);
    // A text no refresh would produce. It is still there after the women's reset, so the men's
    // label was not written.
    hommes.labelTailleRelative->setText(QStringLiteral("men"));
    const double menSize = theme.contenuForGeneration(2, 'm')->tailleRelativePolice();
    femmes.btnResetTaille->click();
    EXPECT_EQ(femmes.labelTailleRelative->text(), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(femmes.sliderPolice->doubleValue(), 1.0);
    EXPECT_DOUBLE_EQ(theme.contenuForGeneration(2, 'f')->tailleRelativePolice(), 1.0);
    EXPECT_DOUBLE_EQ(femme->contenu()->tailleRelativePolice(), 1.0);
    EXPECT_EQ(hommes.labelTailleRelative->text(), QStringLiteral("men"));
    EXPECT_DOUBLE_EQ(theme.contenuForGeneration(2, 'm')->tailleRelativePolice(), menSize);

    // The women's alignment also sets the theme's men's model, not the
    // men's generation model.
    theme.contenuHomme()->setAlignement(0);
    theme.contenuForGeneration(2, 'm')->setAlignement(0);
    // Segment 2 stores the code 1. Both men's models were set to 0 just before, so it can be seen
    // which of them follows: the theme-wide one does, the one of generation 2 does not.
    emit femmes.segAlignment->activated(2);
    EXPECT_EQ(theme.contenuForGeneration(2, 'f')->alignement(), 1u);
    EXPECT_EQ(theme.contenuHomme()->alignement(), 1u);
    EXPECT_EQ(theme.contenuForGeneration(2, 'm')->alignement(), 0u);
}

// Covers the text and photo settings as the fan treats them, with a man of generation 2 selected.
TEST_F(KLArbreCreationThemesProgramTest, TheFanLineSpacingIsAPercentFactorAndItsPhotoFrameActionsDoNothing)
{
    openTree(true);
    press(Qt::Key_E);
    KLArbreEventailCreationController *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail && eventail->currentTheme());
    KLArbreTheme &theme = *eventail->currentTheme();
    KLArbreCaseIndividuView *homme = selectFirst(*eventail, 2, 'm');
    ASSERT_TRUE(homme);
    const KLArbreCreationControlesTexte &hommes = eventail->controlesTexte(true);
    ASSERT_TRUE(hommes.tfInterligne && hommes.popModeTexte);
    EXPECT_TRUE(hommes.btnResetTaille);

    // The field holds a percentage and the content a factor, so 120 is stored as 1.2 in the
    // generation's model and in the box, and the field still shows 120.
    hommes.tfInterligne->setText(QStringLiteral("120"));
    emit hommes.tfInterligne->editingFinished();
    EXPECT_EQ(hommes.tfInterligne->text(), QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(theme.contenuForGeneration(2, 'm')->facteurInterligne(), 1.2);
    EXPECT_DOUBLE_EQ(homme->contenu()->facteurInterligne(), 1.2);

    emit hommes.popModeTexte->activated(1);
    EXPECT_EQ(theme.contenuForGeneration(2, 'm')->modeTexteEventail(), 1);
    EXPECT_EQ(homme->contenu()->modeTexteEventail(), 1);
    EXPECT_EQ(hommes.popModeTexte->currentIndex(), 1);

    // The frame actions do nothing in the fan; its other photo actions store.
    const KLArbreCreationControlesPhoto &photo = eventail->controlesPhoto(true);
    // The fan has no pop-up of photo frame models, so this pointer is null here.
    EXPECT_FALSE(photo.popModeleCadrePhoto);
    const auto modele = theme.contenuForGeneration(2, 'm');
    // The frame type is read before the action, since the content may have been loaded from a
    // theme or created with its defaults.
    const int type = modele->typeCadrePhoto();
    const int typeBox = homme->contenu()->typeCadrePhoto();

    photo.popCadrePhoto->setCurrentIndex(2);
    // The action is sent as for a real choice, but the model, the box and the page of the frame
    // tab all keep their state.
    emit photo.popCadrePhoto->activated(2);
    EXPECT_EQ(modele->typeCadrePhoto(), type);
    EXPECT_EQ(homme->contenu()->typeCadrePhoto(), typeBox);
    EXPECT_EQ(photo.tabViewCadrePhoto->currentIndex(), 0);

    // The width of the photo's border line is not one of the frame actions and is stored as usual,
    // in the model, the box and the slider.
    emit photo.sliderPhotoBordure->doubleValueChanged(2.5);
    EXPECT_DOUBLE_EQ(modele->largeurBordureLignePhoto(), 2.5);
    EXPECT_DOUBLE_EQ(homme->contenu()->largeurBordureLignePhoto(), 2.5);
    EXPECT_DOUBLE_EQ(photo.sliderPhotoBordure->doubleValue(), 2.5);
}

// Follows the photo actions of the classic designer: the photo switch, the frame type, and the
// frame model that goes with type 2.
TEST_F(KLArbreCreationReglagesTest, ADrawnPhotoFrameAppliesTheModelOfTheSidesPopUpAndMixedMeansNoPhoto)
{
    const KLArbreCreationControlesPhoto &femmes = classique->controlesPhoto(false);
    const KLArbreCreationControlesPhoto &hommes = classique->controlesPhoto(true);
    ASSERT_TRUE(femmes.popModeleCadrePhoto && hommes.popModeleCadrePhoto);
    const QStringList modeles = classique->cadresPhotoDisponibles();
    ASSERT_GE(modeles.size(), 2);
    ASSERT_FALSE(classique->arrCasesFemme().isEmpty());
    // Reads type and model as a pair, because one action writes both and they have to be checked
    // together.
    const auto typeEtModele = [](const KLArbreCaseContenu &c) {
        return std::make_pair(c.typeCadrePhoto(), c.modeleCadrePhoto());
    };

    // The mixed state switches the photo off.
    theme().contenuFemme()->setHasPhoto(true);
    // A state that is neither on nor off. The signal is emitted by hand, as a real click would
    // first move the box to its next state.
    femmes.cbHasPhoto->setTristate(true);
    femmes.cbHasPhoto->setCheckState(Qt::PartiallyChecked);
    emit femmes.cbHasPhoto->clicked();
    EXPECT_FALSE(theme().contenuFemme()->hasPhoto());
    for (KLArbreCaseIndividuView *box : classique->arrCasesFemme())
        EXPECT_FALSE(box->contenu()->hasPhoto());

    // Type 2 from the women's tab: the women's model pop-up's model too.
    const auto hommesAvant = typeEtModele(*theme().contenuHomme());
    const int ongletHommes = hommes.tabViewCadrePhoto->currentIndex();
    femmes.popModeleCadrePhoto->setCurrentIndex(1);
    femmes.popCadrePhoto->setCurrentIndex(2);
    // The model pop-up was set to entry 1 without sending its own action. Choosing type 2 reads
    // it, so the women's model and boxes get the pair of 2 and that model.
    emit femmes.popCadrePhoto->activated(2);
    const auto attendu = std::make_pair(2, modeles[1]);
    EXPECT_EQ(typeEtModele(*theme().contenuFemme()), attendu);
    for (KLArbreCaseIndividuView *box : classique->arrCasesFemme())
        EXPECT_EQ(typeEtModele(*box->contenu()), attendu);
    EXPECT_EQ(femmes.tabViewCadrePhoto->currentIndex(), 2);
    EXPECT_EQ(typeEtModele(*theme().contenuHomme()), hommesAvant);
    EXPECT_EQ(hommes.tabViewCadrePhoto->currentIndex(), ongletHommes);

    // Types 0 and 1 keep the stored model.
    femmes.popModeleCadrePhoto->setCurrentIndex(0);
    // The pop-up now stands on entry 0, but with types 1 and 0 it is not read: the stored model is
    // still the second one, and just the type and the tab page change.
    for (int type : { 1, 0 }) {
        femmes.popCadrePhoto->setCurrentIndex(type);
        emit femmes.popCadrePhoto->activated(type);
        EXPECT_EQ(typeEtModele(*theme().contenuFemme()), std::make_pair(type, modeles[1]));
        EXPECT_EQ(femmes.tabViewCadrePhoto->currentIndex(), type);
    }

    // From the men's pop-up with the joint box: both sides, the men's model.
    classique->btnChangeParamsHommeEtFemme()->setChecked(true);
    // The women's model pop-up ends on entry 0 as well, since the refresh shows the model that the
    // joint action has stored for the women.
    hommes.popModeleCadrePhoto->setCurrentIndex(0);
    hommes.popCadrePhoto->setCurrentIndex(2);
    emit hommes.popCadrePhoto->activated(2);
    EXPECT_EQ(typeEtModele(*theme().contenuHomme()), std::make_pair(2, modeles[0]));
    EXPECT_EQ(typeEtModele(*theme().contenuFemme()), std::make_pair(2, modeles[0]));
    EXPECT_EQ(femmes.popModeleCadrePhoto->currentIndex(), 0);
}

// The text and photo controls after a theme is loaded: each side shows the
// values of its content model in the loaded theme.
namespace
{

// The values of one side in two forms: what the content stores, and for alignment and line spacing
// also what the controls show for it.
struct TexteEtPhoto {
    double taille;
    QColor couleur;
    quint64 alignement;
    int segment; // the alignment control's segment for that code
    double interligne;
    // The line spacing as the fan's field shows it, the factor times 100: 1.25 is "125" and 1.5 is
    // "150".
    QString interligneAffiche;
    int modeTexte;
    bool photo;
    int position;
    double taillePhoto;
    int cadre;
    QColor couleurLigne;
};

// The men's and women's samples differ in each field, so a designer that mixed up the sides or
// showed a default would fail at the control concerned.
const TexteEtPhoto kHommes { 1.5, QColor(10, 20, 30), 1, 2, 1.25, QStringLiteral("125"), 2, true, 2, 80, 1,
    QColor(200, 0, 0) };
const TexteEtPhoto kFemmes { 0.75, QColor(40, 50, 60), 2, 1, 1.5, QStringLiteral("150"), 1, false, 1, 60, 2,
    QColor(0, 0, 200) };

// Writes the sample straight into a content model, without actions, so the controls know nothing
// of it. The segment and the displayed line spacing are results of these values and are not
// stored.
void ecrire(KLArbreCaseContenu &contenu, const TexteEtPhoto &v, const QString &modeleCadre)
{
    contenu.setTailleRelativePolice(v.taille);
    contenu.setCouleurPolice(v.couleur);
    contenu.setAlignement(v.alignement);
    contenu.setFacteurInterligne(v.interligne);
    contenu.setModeTexteEventail(v.modeTexte);
    contenu.setHasPhoto(v.photo);
    contenu.setPositionPhoto(v.position);
    contenu.setTaillePhoto(v.taillePhoto);
    contenu.setTypeCadrePhoto(v.cadre);
    contenu.setCouleurBordureLignePhoto(v.couleurLigne);
    contenu.setModeleCadrePhoto(modeleCadre);
}

// Reads the controls of one side and compares them with the sample. The same function serves the
// three designers, so the parts that some of them do not have are tested for first.
void attendre(const KLArbreCreationBaseController &designer, bool hommes, const TexteEtPhoto &v,
    const QString &modeleCadre, bool eventail)
{
    // Adds the side to each failure message below, as both sides are checked by the same lines.
    SCOPED_TRACE(hommes ? "men" : "women");
    const KLArbreCreationControlesTexte &t = designer.controlesTexte(hommes);
    EXPECT_DOUBLE_EQ(t.sliderPolice->doubleValue(), v.taille);
    if (t.labelTailleRelative) {
        EXPECT_EQ(t.labelTailleRelative->text(), QString::number(v.taille, 'f', 2));
    }
    EXPECT_EQ(t.colorPolice->color(), v.couleur);
    EXPECT_EQ(t.segAlignment->currentIndex(), v.segment);
    // The line spacing and text mode controls are read for the fan alone, so callers for the other
    // two designers pass false.
    if (eventail) {
        EXPECT_EQ(t.tfInterligne->text(), v.interligneAffiche);
        EXPECT_EQ(t.popModeTexte->currentIndex(), v.modeTexte);
    }
    const KLArbreCreationControlesPhoto &p = designer.controlesPhoto(hommes);
    EXPECT_EQ(p.cbHasPhoto->checkState(), v.photo ? Qt::Checked : Qt::Unchecked);
    EXPECT_EQ(p.segPositionPhoto->currentIndex(), v.position);
    EXPECT_DOUBLE_EQ(p.sliderPhoto->doubleValue(), v.taillePhoto);
    EXPECT_EQ(p.popCadrePhoto->currentIndex(), v.cadre);
    EXPECT_EQ(p.tabViewCadrePhoto->currentIndex(), v.cadre);
    EXPECT_EQ(p.colorPhotoBordure->color(), v.couleurLigne);
    if (p.popModeleCadrePhoto) {
        EXPECT_EQ(p.popModeleCadrePhoto->currentText(), modeleCadre);
    }
}

// An entry of the content pop-up that it does not show now.
int autreContenu(const QComboBox *popup)
{
    // Goes from the last entry down to index 1, leaving out the current one and those without a
    // name, such as headings and separators. It gives -1 when no other content is listed, which
    // the callers check.
    for (int i = popup->count() - 1; i > 0; --i)
        if (i != popup->currentIndex() && !popup->itemData(i, Qt::UserRole).toString().isEmpty())
            return i;
    return -1;
}

} // namespace

// These tests change a theme, save it and load it again, so the controls are checked after a real
// reading from a file and not against the objects that the test has written to.
class KLArbreCreationRefreshTest : public KLArbreCreationThemesProgramTest
{
protected:
    // The designer's theme saved as a user's theme of that name, the theme
    // list read again and that theme chosen in it.
    static void saveAndChoose(KLArbreCreationBaseController &designer, const QString &name)
    {
        // Kept in a shared pointer so that the last check compares two living objects. After this
        // function the designer has another theme, and references to the former one must not be
        // used any more.
        const std::shared_ptr<KLArbreTheme> theme = designer.currentTheme();
        ASSERT_TRUE(QDir().mkpath(KLVTL_URL::urlDirUserArbresThemes(theme->typeArbre()).toLocalFile()));
        const KLResult<QString> written = theme->archiveTheme(name, false);
        ASSERT_TRUE(written && !written.value().isEmpty());
        // The list was filled before the file existed and has to be read again for the new entry
        // to be found by its title.
        designer.loadListeThemes();
        QComboBox *themes = designer.popThemes();
        const int index = themes->findText(name);
        ASSERT_GE(index, 0);
        themes->setCurrentIndex(index);
        emit themes->activated(index);
        ASSERT_NE(designer.currentTheme(), theme) << "the theme read from its file";
    }

    // A template theme's generation given odd text and photo values, saved,
    // loaded and one of its boxes selected.
    void checkTemplate(KLArbreCreationGabaritController &designer, bool eventail)
    {
        constexpr qint64 g = 2;
        // Both sexes of the generation need a content model before the samples can be written into
        // them.
        withContents(*designer.currentTheme(), g);
        KLArbreTheme &avant = *designer.currentTheme();
        // The fan has no photo frame model to choose, so an empty name is written and the check
        // leaves it out.
        const QString modele = eventail ? QString() : designer.cadresPhotoDisponibles().value(1);
        ecrire(*avant.contenuForGeneration(g, 'm'), kHommes, modele);
        ecrire(*avant.contenuForGeneration(g, 'f'), kFemmes, modele);
        QComboBox *contenus = designer.controlesTexte(true).popContenu;
        const int autre = autreContenu(contenus);
        ASSERT_GE(autre, 0);
        // The content name is set to an entry the pop-up does not show, so the pop-up has to move
        // when the saved theme is loaded.
        avant.contenuForGeneration(g, 'm')->setNomCaseContenu(
            contenus->itemData(autre, Qt::UserRole).toString());
        saveAndChoose(designer, QStringLiteral("Reglages"));

        KLArbreCaseIndividuView *box = nullptr;
        for (const auto &b : designer.arbre()->arrCasesIndi())
            if (!box && b->generation() == g)
                box = b.get();
        ASSERT_TRUE(box);
        // A template designer shows the values of the selected generation. One box of either sex
        // is enough for both sides to be filled, and the boxes are looked up after the load
        // because the tree may be another one.
        box->setSelected(true);
        designer.selectionInArbreChangedWithLastSelectedCase(box);
        attendre(designer, true, kHommes, modele, eventail);
        attendre(designer, false, kFemmes, modele, eventail);
        EXPECT_EQ(contenus->currentIndex(), autre);
        EXPECT_TRUE(alerts.requests.isEmpty());
    }
};

TEST_F(KLArbreCreationRefreshTest, TheClassicDesignerShowsTheLoadedThemesTextAndPhotoOfEachSide)
{
    openTree(true);
    press(Qt::Key_T);
    QPointer<KLArbreCreationThemesController> classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->currentTheme());
    // A reference into the theme before it is saved; it is not used after saveAndChoose.
    KLArbreTheme &avant = *classique->currentTheme();
    const QString modele = classique->cadresPhotoDisponibles().value(1);
    ASSERT_FALSE(modele.isEmpty());
    ecrire(*avant.contenuHomme(), kHommes, modele);
    ecrire(*avant.contenuFemme(), kFemmes, modele);
    QComboBox *contenus = classique->controlesTexte(false).popContenu;
    const int autre = autreContenu(contenus);
    ASSERT_GE(autre, 0);
    // The classic designer keeps one content per sex for the whole tree, so the name goes into the
    // theme itself and not into a generation.
    avant.setNomContenuFemme(contenus->itemData(autre, Qt::UserRole).toString());
    saveAndChoose(*classique, QStringLiteral("Reglages"));

    attendre(*classique, true, kHommes, modele, false);
    attendre(*classique, false, kFemmes, modele, false);
    EXPECT_EQ(contenus->currentText(), contenus->itemText(autre));
    EXPECT_TRUE(alerts.requests.isEmpty());
    classique->validateWindow();
}

TEST_F(KLArbreCreationRefreshTest, TheIllustratedDesignerShowsTheLoadedGenerationsTextAndPhoto)
{
    openTree(true);
    press(Qt::Key_G);
    auto *graphique = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->currentTheme());
    checkTemplate(*graphique, false);
}

TEST_F(KLArbreCreationRefreshTest, TheFanDesignerShowsTheLoadedGenerationsTextLineSpacingAndPhoto)
{
    openTree(true);
    press(Qt::Key_E);
    auto *eventail = openDesigner<KLArbreEventailCreationController>();
    ASSERT_TRUE(eventail && eventail->currentTheme());
    checkTemplate(*eventail, true);
}

// The link-line designer opens from the classic designer's button, over it,
// and closes back to it.
TEST_F(KLArbreCreationReglagesTest, TheLinkButtonOpensTheLinkDesignerOverTheClassicDesigner)
{
    ASSERT_TRUE(classique->btnCreerTrait()->isEnabled());
    classique->btnCreerTrait()->click();
    QPointer<KLArbreCreationTraitController> trait = openDesigner<KLArbreCreationTraitController>();
    ASSERT_TRUE(trait);
    EXPECT_TRUE(trait->window()->isVisible());
    // The button is disabled while the link designer is open, so a second one cannot be started
    // from it, and is enabled again once that one has closed.
    EXPECT_FALSE(classique->btnCreerTrait()->isEnabled()) << "the classic designer waits for it";
    EXPECT_EQ(trait->popTraitsDispos()->count(), 0);
    EXPECT_DOUBLE_EQ(trait->sliderLargeur()->doubleValue(), 1);

    // Saving and then validating with nothing drawn closes the link designer without a notice. The
    // test accepts a controller that is already deleted or one that is closed and waiting for its
    // deletion.
    trait->btnEnregistrer()->click();
    trait->btnValider()->click();
    EXPECT_TRUE(!trait || trait->isClosed());
    EXPECT_TRUE(classique->btnCreerTrait()->isEnabled());
    EXPECT_FALSE(classique->isClosed());
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no notice, nothing under development";

    // Open again, it goes with the classic designer.
    classique->btnCreerTrait()->click();
    trait = openDesigner<KLArbreCreationTraitController>();
    ASSERT_TRUE(trait);
    // Closing the classic designer with the link designer still open has to take both down and
    // leave no modal state behind.
    classique->validateWindow();
    EXPECT_TRUE(!trait || trait->isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

// --- The classic designer's box-content sheet -----------------------------------------------

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuLignes.h"

#include <QDialog>
#include <QTableView>

namespace
{

// The visible lines of a content, or an empty list when there is no content or no part for the
// person, so tests can compare contents without testing for null.
QList<int> lignesDe(const std::shared_ptr<KLArbreCaseContenu> &contenu)
{
    return contenu && contenu->contenuIndividu() ? contenu->contenuIndividu()->arrChampsVisibles()
                                                 : QList<int> {};
}

// Makes the user's folder for contents and returns its path. It has to exist before a scripted
// file chooser answers with a path inside it.
QString dossierContenus()
{
    const QString folder = KLVTL_URL::urlDirUserArbresContenus(0).toLocalFile();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// The sheet works on the designer's own tree and theme. Closing it without having saved a content
// leaves the designer as it was and asks nothing.
TEST_F(KLArbreCreationThemesProgramTest, TheContentButtonOpensTheSheetAndClosingWithoutSavingAsksNothing)
{
    openTree(true);
    press(Qt::Key_T);
    KLArbreCreationThemesController *classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->arbre());
    ASSERT_TRUE(classique->btnCreerContenu()->isEnabled());

    classique->btnCreerContenu()->click();
    KLArbreCreationContenuController *sheet = classique->contenuController();
    ASSERT_TRUE(sheet);
    QDialog *window = sheet->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), QStringLiteral("CreationContenusArbre"));
    // Modal to its parent window, so it blocks the classic designer and not the whole program.
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(window->parentWidget(), classique->window());
    EXPECT_EQ(sheet->arbre(), classique->arbre());
    EXPECT_EQ(sheet->currentTheme(), classique->currentTheme());
    // The sample box is drawn with the theme's men's content.
    ASSERT_TRUE(sheet->vignette());
    EXPECT_EQ(
        sheet->vignette()->contenu()->nomPolice(), classique->currentTheme()->contenuHomme()->nomPolice());
    const int contenus = classique->controlesTexte(true).popContenu->count();
    ASSERT_FALSE(sheet->arrayVisiblesLines().isEmpty());
    // isVisibleTo asks whether the view would show with the window, so the answer does not depend
    // on the window being on screen.
    EXPECT_FALSE(sheet->vueSliderSeparateur()->isVisibleTo(window));
    sheet->selectionnerLigne(0);
    EXPECT_EQ(sheet->selectedTypesChamp(), QList<int> { sheet->arrayVisiblesLines().first() });
    EXPECT_EQ(sheet->textContenuLighten()->text(), QStringLiteral("1.00"));

    sheet->btnValidate()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(alerts.requests.isEmpty());
    // The count is the same as before the sheet was opened, as nothing was saved that would have
    // to be listed.
    EXPECT_EQ(classique->controlesTexte(true).popContenu->count(), contenus);

    // Each opening has a new sheet.
    classique->btnCreerContenu()->click();
    EXPECT_NE(classique->contenuController(), sheet);
    EXPECT_TRUE(classique->contenuController()->window()->isVisible());
    classique->contenuController()->validate();
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// Once a content has been saved, closing the sheet asks whether to change the theme. The answer No
// must leave the lists, the theme and the files alone.
TEST_F(KLArbreCreationThemesProgramTest, AfterASavedContentTheAnswerNoChangesNothing)
{
    KLScriptedFileChooser chooser;
    openTree(true);
    press(Qt::Key_T);
    KLArbreCreationThemesController *classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->currentTheme());
    const std::shared_ptr<KLArbreTheme> theme = classique->currentTheme();
    // The visible lines are copied before the sheet opens, to compare the theme's contents with
    // them after the answer.
    const QList<int> hommes = lignesDe(theme->contenuHomme());
    const QList<int> femmes = lignesDe(theme->contenuFemme());
    const int themeIndex = classique->popThemes()->currentIndex();

    classique->btnCreerContenu()->click();
    KLArbreCreationContenuController *sheet = classique->contenuController();
    ASSERT_TRUE(sheet);
    sheet->tvContenuAvalaibleLines()->selectRow(0);
    // With no visible line selected the added line has no neighbour to go by, and it takes the
    // first place, as the next test checks.
    sheet->tvContenuVisibleLines()->clearSelection();
    sheet->addLineContenu();
    chooser.answer(dossierContenus() + QStringLiteral("/Famille.plist"));
    sheet->createNewContenu();
    // Set by the save. It is what makes the closing of the sheet ask its question.
    ASSERT_TRUE(sheet->contenuChanged());
    // The reply is set before the button is clicked, because the question is asked and answered
    // within that click. Alternate is the button with the title "No".
    alerts.answer(KLAlertButton::Alternate);
    sheet->btnValidate()->click();

    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &question = alerts.requests[0];
    EXPECT_EQ(question.messageText, QStringLiteral("Do you want to save the changes in the current theme?"));
    EXPECT_EQ(question.defaultButton, QStringLiteral("Yes"));
    EXPECT_EQ(question.alternateButton, QStringLiteral("No"));
    // The lists are not filled again, the theme neither changed nor written.
    EXPECT_EQ(classique->controlesTexte(true).popContenu->findData(QStringLiteral("Famille")), -1);
    EXPECT_EQ(classique->currentTheme(), theme);
    EXPECT_EQ(lignesDe(theme->contenuHomme()), hommes);
    EXPECT_EQ(lignesDe(theme->contenuFemme()), femmes);
    EXPECT_EQ(classique->popThemes()->currentIndex(), themeIndex);
    EXPECT_TRUE(QDir(KLVTL_URL::urlDirUserArbresThemes(0).toLocalFile())
                    .entryList({ QStringLiteral("*.plist") }, QDir::Files)
                    .isEmpty());
}

// Follows the answer Yes to its end: the lists are filled again, the selected contents go into the
// theme, and the theme is written for the user and loaded from there.
TEST_F(
    KLArbreCreationThemesProgramTest, TheAnswerYesPutsTheChosenContentsInTheThemeAndLoadsTheUsersThemeWritten)
{
    KLScriptedFileChooser chooser;
    openTree(true);
    press(Qt::Key_T);
    KLArbreCreationThemesController *classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique && classique->currentTheme());
    QComboBox *popHommes = classique->controlesTexte(true).popContenu;
    QComboBox *popFemmes = classique->controlesTexte(false).popContenu;
    QComboBox *themes = classique->popThemes();
    // The title becomes the name of the file written. The index is that of the built-in entry, to
    // be told later from the user's entry with the same title.
    const QString titre = themes->currentText();
    const int integre = themes->currentIndex();

    // A model of the user's saved; the women's list has no selection.
    classique->btnCreerContenu()->click();
    KLArbreCreationContenuController *sheet = classique->contenuController();
    ASSERT_TRUE(sheet);
    chooser.answer(dossierContenus() + QStringLiteral("/Famille.plist"));
    sheet->createNewContenu();
    // Taking the selection away shows that the refill gives the women's list a current entry
    // again, whose content then goes into the theme.
    popFemmes->setCurrentIndex(-1);
    // No reply is set this time, and what follows is the effect of Yes, the default button.
    sheet->btnValidate()->click();
    ASSERT_EQ(alerts.requests.size(), 1);

    // Both names come from the entries selected after the refill, which lists the new model.
    EXPECT_GE(popHommes->findData(QStringLiteral("Famille")), 0);
    ASSERT_GE(popFemmes->currentIndex(), 0);
    const QString nomFemmes = popFemmes->currentData(Qt::UserRole).toString();
    // The content is read afresh by its name, as a measure for the lines in the theme, and is cut
    // with invalidate once it has been compared.
    const std::shared_ptr<KLArbreCaseContenu> modeleFemmes
        = KLArbreCaseContenu::caseContenuWithName(nomFemmes, 0);
    ASSERT_TRUE(modeleFemmes);
    EXPECT_EQ(lignesDe(classique->currentTheme()->contenuFemme()), lignesDe(modeleFemmes));
    modeleFemmes->invalidate();
    // The theme is written under its entry's title among the user's themes,
    // and that entry, not the built-in one, is selected and loaded.
    EXPECT_TRUE(QFile::exists(KLVTL_URL::urlDirUserArbresThemes(0).toLocalFile() + QLatin1Char('/') + titre
        + QStringLiteral(".plist")));
    EXPECT_EQ(themes->currentText(), titre);
    EXPECT_EQ(themes->currentData(Qt::UserRole).toString(), titre);
    // The user's entry lies after the built-in one and before the descendance heading, so it
    // belongs to the ascendance section.
    EXPECT_GT(themes->currentIndex(), integre);
    EXPECT_LT(themes->currentIndex(), classique->basculeTheme());
    EXPECT_TRUE(classique->arbre()->isLoaded());

    // The men use the user's model; the sheet writes it again with one more
    // line: the men's content model of the theme takes it.
    const int famille = popHommes->findData(QStringLiteral("Famille"));
    // The men are given the user's content through the pop-up, which makes it the content the
    // sheet writes over in the next steps.
    popHommes->setCurrentIndex(famille);
    emit popHommes->activated(famille);
    classique->btnCreerContenu()->click();
    sheet = classique->contenuController();
    QComboBox *modeles = sheet->popContenusDispos();
    modeles->setCurrentIndex(modeles->findData(QStringLiteral("Famille")));
    sheet->selectContenu();
    // The row is found through the catalogue, which has the same order as the list of available
    // lines, so the test does not depend on where field 13 stands.
    sheet->tvContenuAvalaibleLines()->selectRow(int(KLArbreCreationContenu::catalogue().indexOf(13)));
    sheet->tvContenuVisibleLines()->clearSelection();
    sheet->addLineContenu();
    const QList<int> lignes = sheet->arrayVisiblesLines();
    // The new line is first because no visible line was selected when it was added.
    ASSERT_EQ(lignes.first(), 13);
    // The same file name, so the existing content is written over. The theme still refers to it by
    // name and must take the new lines, not the ones it had read before.
    chooser.answer(dossierContenus() + QStringLiteral("/Famille.plist"));
    sheet->createNewContenu();
    sheet->btnValidate()->click();
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(lignesDe(classique->currentTheme()->contenuHomme()), lignes);
    EXPECT_EQ(popHommes->currentData(Qt::UserRole).toString(), QStringLiteral("Famille"));
}

// --- Fan geometry and the copy and paste of a generation's style ---------------------------

namespace
{

// The sector of the generation with the smallest Sosa number.
KLArbreCaseIndiEventail *firstSector(const KLArbre &arbre, qint64 generation)
{
    // The cast passes over boxes that are not sectors of the fan. The lowest number is searched
    // for because the order of the boxes in the tree is not relied on. Null comes back when the
    // generation has no sector.
    KLArbreCaseIndiEventail *found = nullptr;
    for (const auto &box : arbre.arrCasesIndi())
        if (auto *sector = dynamic_cast<KLArbreCaseIndiEventail *>(box.get());
            sector && sector->generation() == generation && (!found || sector->caseID() < found->caseID()))
            found = sector;
    return found;
}

// The angle the outermost generation's sectors span.
double outerSpan(const KLArbre &arbre)
{
    // Finds the highest generation number first, then the lowest start and the highest end among
    // the sectors of that generation. The difference is the opening of the whole fan.
    qint64 last = 0;
    for (const auto &box : arbre.arrCasesIndi())
        last = std::max(last, box->generation());
    // Starting values far outside any angle, so the first sector replaces both.
    double from = 1e9;
    double to = -1e9;
    for (const auto &box : arbre.arrCasesIndi())
        if (auto *sector = dynamic_cast<KLArbreCaseIndiEventail *>(box.get());
            sector && box->generation() == last) {
            from = std::min(from, sector->angleDepart());
            to = std::max(to, sector->angleArrivee());
        }
    return to - from;
}

// Enters a text as the user would: setText alone does not send editingFinished, and it is that
// signal which starts the action.
void type(QLineEdit *field, const QString &text)
{
    field->setText(text);
    emit field->editingFinished();
}

} // namespace

// Opens the fan designer for the tests of its geometry. They recognise a build by its effect on a
// box that was put out of place beforehand.
class KLArbreEventailGeometrieTest : public KLArbreCreationThemesProgramTest
{
protected:
    void SetUp() override
    {
        KLArbreCreationThemesProgramTest::SetUp();
        openTree(true);
        press(Qt::Key_E);
        eventail = openDesigner<KLArbreEventailCreationController>();
        ASSERT_TRUE(eventail && eventail->arbre() && eventail->currentTheme());
    }
    KLArbreTheme &theme() const { return *eventail->currentTheme(); }

    // A box put out of place, which a build puts back.
    KLArbreCaseIndividuView *misplace() const
    {
        // A frame of 1 by 1 at (1, 1), which no layout would give. If it is still there after an
        // action, nothing was built; if it has changed, the fan was laid out again with the same
        // box objects.
        KLArbreCaseIndividuView *box = firstSector(*eventail->arbre(), 2);
        box->setFrame(QRectF(1, 1, 1, 1));
        return box;
    }

    QPointer<KLArbreEventailCreationController> eventail;
};

// Each geometry field stores its value in the theme and lays the fan out again at once, without
// making a new tree.
TEST_F(KLArbreEventailGeometrieTest, TheGeometryFieldsStoreTheirValueAndBuildTheFanAgain)
{
    const KLArbre *arbre = eventail->arbre();
    const double span = outerSpan(*arbre);
    KLArbreCaseIndividuView *box = misplace();
    // The angle is cut to its whole part, 137, and not rounded to 138. The outer sectors then span
    // nearly that angle, with a tolerance of 1.5 degrees.
    type(eventail->tfAngleAscendance(), QStringLiteral("137.6"));
    EXPECT_DOUBLE_EQ(theme().angleEventailAscendance(), 137);
    EXPECT_EQ(eventail->arbre(), arbre) << "the same fan, built again";
    EXPECT_NE(box->frame(), QRectF(1, 1, 1, 1));
    EXPECT_NE(outerSpan(*arbre), span);
    EXPECT_NEAR(outerSpan(*arbre), 137, 1.5);

    struct Case {
        const char *name;
        QLineEdit *field;
        const char *text;
        // The getter of the theme that belongs to the field, as a pointer to member, so the loop
        // can read a different setting in each row.
        double (KLArbreTheme::*value)() const;
        double stored;
    };
    // The box spacing is cut to a whole number, 12.7 to 12, while the two percentages and the
    // vertical adjustment keep their decimals, and the adjustment may be negative.
    for (const Case &c :
        {
            Case { "box spacing", eventail->tfEspaceCases(), "12.7", &KLArbreTheme::espaceEntreCases, 12 },
            Case { "generation spacing", eventail->tfEspaceGenerations(), "20",
                &KLArbreTheme::espaceEntreGenerations, 20 },
            Case { "margin", eventail->tfMargePerCent(), "7.5", &KLArbreTheme::margeFenetrePourcentage, 7.5 },
            Case { "branch offset", eventail->tfDecalagePerCent(), "4.5",
                &KLArbreTheme::decalageBranchePourcentage, 4.5 },
            Case { "vertical adjustment", eventail->tfAjustementVertical(), "-12.5",
                &KLArbreTheme::ajustementVertical, -12.5 },
        }) {
        box = misplace();
        type(c.field, QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ((theme().*c.value)(), c.stored) << c.name;
        EXPECT_NE(box->frame(), QRectF(1, 1, 1, 1)) << c.name;
    }

    // The percent actions read their own field whatever sent them.
    eventail->tfMargePerCent()->setText(QStringLiteral("9"));
    // The sender passed in is the angle's field, which shows 137. The margin becomes 9 all the
    // same, as the action reads the margin field.
    eventail->changeMarge(eventail->tfAngleAscendance());
    EXPECT_DOUBLE_EQ(theme().margeFenetrePourcentage(), 9);

    // The paper format: the entry's index.
    box = misplace();
    eventail->popTaillePapier()->setCurrentIndex(2);
    emit eventail->popTaillePapier()->activated(2);
    EXPECT_EQ(theme().taillePapierArbresGraphiques(), 2);
    EXPECT_NE(box->frame(), QRectF(1, 1, 1, 1));

    // The refresh shows the theme's values back.
    eventail->updateControls();
    // The fields are filled from the theme, which shows the values as stored: 137 and not the
    // 137.6 that was typed, 12 and not 12.7.
    EXPECT_EQ(eventail->tfAngleAscendance()->text(), QStringLiteral("137"));
    EXPECT_EQ(eventail->tfEspaceCases()->text(), QStringLiteral("12"));
    EXPECT_EQ(eventail->tfMargePerCent()->text(), QStringLiteral("9"));
    EXPECT_EQ(eventail->tfAjustementVertical()->text(), QStringLiteral("-12.5"));
    EXPECT_TRUE(alerts.requests.isEmpty());

    // A build with a new theme shows that theme's values, not the last ones.
    eventail->loadArbre();
    // The list still stands on "Nouveau", so this build starts from a new theme and the fields
    // show its values.
    EXPECT_NE(eventail->tfEspaceCases()->text(), QStringLiteral("12"));
    EXPECT_EQ(
        eventail->tfEspaceCases()->text(), QString::number(static_cast<int>(theme().espaceEntreCases())));
    EXPECT_EQ(eventail->tfAjustementVertical()->text(), QString::number(theme().ajustementVertical()));
}

// The number of generations is read when a tree is built. Changing the field or its stepper
// changes the display and nothing else.
TEST_F(KLArbreEventailGeometrieTest, TheGenerationCountOnlyShowsUntilTheNextBuild)
{
    const KLArbre *arbre = eventail->arbre();
    const qsizetype count = arbre->arrCasesIndi().size();
    EXPECT_EQ(count, 15);
    KLArbreCaseIndividuView *box = misplace();
    // Two steps up from 4 show 6. The typed 5.8 is then cut to 5 and passed on to the stepper, so
    // the two controls agree.
    eventail->stepGenAscendance()->btnPlus()->click();
    eventail->stepGenAscendance()->btnPlus()->click();
    EXPECT_EQ(eventail->tfGenAscendance()->text(), QStringLiteral("6"));
    type(eventail->tfGenAscendance(), QStringLiteral("5.8"));
    EXPECT_EQ(eventail->tfGenAscendance()->text(), QStringLiteral("5"));
    EXPECT_EQ(eventail->stepGenAscendance()->value(), 5);
    EXPECT_EQ(eventail->arbre(), arbre);
    EXPECT_EQ(arbre->arrCasesIndi().size(), count);
    EXPECT_EQ(box->frame(), QRectF(1, 1, 1, 1)) << "nothing built";

    eventail->loadArbre();
    // The next build uses the 5: 1 + 2 + 4 + 8 + 16 = 31 boxes in place of 15.
    EXPECT_EQ(eventail->arbre()->arrCasesIndi().size(), 31);
}

// Changing the kind of fan sets the type in the options, takes a default theme of that type and
// fills the lists again.
TEST_F(KLArbreEventailGeometrieTest, TheKindGoesToTheOptionsAndTheListsAreBuiltAgainForIt)
{
    QComboBox *kinds = eventail->popTypeArbre();
    ASSERT_EQ(kinds->count(), 3);
    // A foreign entry is added to one list and the other is emptied, so that a list which was not
    // filled again would be noticed.
    eventail->popThemes()->addItem(QStringLiteral("stale"));
    eventail->popImagesFond()->clear();

    kinds->setCurrentIndex(2);
    emit kinds->activated(2);
    EXPECT_EQ(eventail->infosArbre().typeArbre(), 18);
    EXPECT_EQ(theme().typeArbre(), 18) << "a default theme of the kind";
    EXPECT_EQ(eventail->popThemes()->currentText(), QStringLiteral("Nouveau"));
    EXPECT_FALSE(titles(eventail->popThemes()).contains(QStringLiteral("stale")));
    QStringList builtIn;
    // The menu description also contains separators, which are left out because they have no title
    // to look for in the pop-up.
    for (const KLMenuItemDescription &item : KLArbreTheme::menuThemesDisponibles(18))
        if (item.kind != KLMenuItemDescription::Kind::Separator)
            builtIn << item.title;
    for (const QString &title : builtIn)
        EXPECT_TRUE(titles(eventail->popThemes()).contains(title)) << title.toStdString();
    EXPECT_EQ(eventail->popImagesFond()->count(), KLArbreTheme::menuImagesFondArbreDisponibles(18).size());

    // The next build is a fan of that kind.
    eventail->loadArbre();
    EXPECT_EQ(eventail->arbre()->infos().typeArbre(), 18);

    // Another entry only lists again.
    kinds->addItem(QStringLiteral("other"));
    // Index 3 lies past the three known kinds. The type stays 18, but the theme list is still
    // filled again and the foreign entry is gone.
    kinds->setCurrentIndex(3);
    eventail->popThemes()->addItem(QStringLiteral("stale"));
    emit kinds->activated(3);
    EXPECT_EQ(eventail->infosArbre().typeArbre(), 18);
    EXPECT_FALSE(titles(eventail->popThemes()).contains(QStringLiteral("stale")));
}

// The offset field and the shift button share one value. The field stores it and builds again; the
// button also marks the selected branch as shifted.
TEST_F(KLArbreEventailGeometrieTest, TheShiftButtonShiftsTheSelectedBranchTheOffsetFieldOnlyStores)
{
    KLArbre &arbre = *eventail->arbre();
    KLArbreCaseIndiEventail *sector = firstSector(arbre, 2);
    ASSERT_TRUE(sector);
    const qint64 id = sector->caseID();
    // Looks the box up by number at each call, so the answer stays right when the boxes have been
    // laid out again. A box or look that does not exist counts as not shifted.
    const auto shifted = [&arbre](qint64 caseId) {
        const KLArbreCaseIndividuView *box = arbre.caseIndividuById(caseId);
        return box && box->apparence() && box->apparence()->decalageBranche();
    };

    // The offset field alone stores and builds again, shifting nothing.
    sector->setSelected(true);
    eventail->selectionInArbreChangedWithLastSelectedCase(sector);
    type(eventail->tfDecalagePerCent(), QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(theme().decalageBranchePourcentage(), 6);
    EXPECT_FALSE(shifted(id));

    ASSERT_TRUE(eventail->btnDecalage()->isEnabled());
    // The text is set without editingFinished, so it is the click on the button that reads the 10
    // and stores it.
    eventail->tfDecalagePerCent()->setText(QStringLiteral("10"));
    eventail->btnDecalage()->click();
    EXPECT_DOUBLE_EQ(theme().decalageBranchePourcentage(), 10);
    // In ancestor numbering the parents of n are 2n and 2n + 1. With 4 as the first number of
    // generation 2, boxes 4, 8 and 9 are shifted, while its neighbour 5 and the root 1 are not.
    for (qint64 branch : { id, 2 * id, 2 * id + 1 })
        EXPECT_TRUE(shifted(branch)) << branch;
    EXPECT_FALSE(shifted(id + 1));
    EXPECT_FALSE(shifted(1));

    // Two sectors selected: the offset is stored, nothing moves.
    KLArbreCaseIndividuView *other = arbre.caseIndividuById(id + 1);
    ASSERT_TRUE(other);
    other->setSelected(true);
    eventail->tfDecalagePerCent()->setText(QStringLiteral("2"));
    // Called directly, so the check does not depend on the state of the button with two sectors
    // selected. The branch shifted before stays shifted.
    eventail->decaleBranche(eventail->btnDecalage());
    EXPECT_DOUBLE_EQ(theme().decalageBranchePourcentage(), 2);
    EXPECT_FALSE(shifted(id + 1));
    EXPECT_TRUE(shifted(id));
}

// The style of a generation, copied and pasted in the template designers.
class KLArbreCreationStyleProgramTest : public KLArbreEventailGeometrieTest
{
protected:
    // Selects the first box of the generation and sex and adds nothing else: other selections stay
    // and no content is created. Null comes back when there is no such box.
    static KLArbreCaseIndividuView *select(
        KLArbreCreationGabaritController &designer, qint64 generation, qint64 sexe)
    {
        for (const auto &box : designer.arbre()->arrCasesIndi())
            if (box->generation() == generation && box->sexe() == sexe) {
                box->setSelected(true);
                return box.get();
            }
        return nullptr;
    }
    // Needed between a copy and a paste, as the generation copied would otherwise stay among the
    // ones pasted to.
    static void deselect(KLArbreCreationGabaritController &designer)
    {
        for (const auto &box : designer.arbre()->arrCasesIndi())
            box->setSelected(false);
    }
    // Generation 3's settings told apart: a rotation and a font per sex.
    static void markGeneration(KLArbreTheme &t, qint64 generation, double rotation)
    {
        const auto params = t.generationParamsForNumGeneration(generation);
        ASSERT_TRUE(params && params->apparenceHomme() && params->apparenceFemme());
        params->apparenceHomme()->changeRotationAngle(rotation);
        // The women's rotation is one more than the men's, for example 30 and 31, so a paste that
        // mixed up the sexes can be seen in the numbers.
        params->apparenceFemme()->changeRotationAngle(rotation + 1);
        for (bool hommes : { true, false }) {
            auto contenu = KLArbreCaseContenu::initWithDefaultValues();
            contenu->setNomPolice(hommes ? QStringLiteral("Hommes") : QStringLiteral("Femmes"));
            // The order of the lines differs from the default one, which shows whether a paste
            // carries the lines over or falls back on a default content.
            contenu->contenuIndividu()->changeAndOrderChampsWithArray(lines());
            // The content replaced is cut, as its settings no longer do it.
            if (const auto &former = hommes ? params->contenuHomme() : params->contenuFemme())
                former->invalidate();
            if (hommes)
                params->setContenuHomme(contenu);
            else
                params->setContenuFemme(contenu);
        }
    }
    // The fan of six generations.
    void sixGenerations() const
    {
        // The field just notes the number; the build that follows makes the six generations and a
        // theme with settings for each of them.
        type(eventail->tfGenAscendance(), QStringLiteral("6"));
        eventail->loadArbre();
        ASSERT_EQ(eventail->currentTheme()->nombreGenerations(), 6);
    }
    static QString font(const KLArbreCaseIndividuView &box) { return box.contenu()->nomPolice(); }
    // The lines of the marked contents: the defaults' first two, swapped.
    static QList<int> lines()
    {
        // The defaults are copied out before the temporary content is cut with invalidate. With
        // fewer than two default lines there is nothing to swap and they are returned as they are.
        const auto contenu = KLArbreCaseContenu::initWithDefaultValues();
        const QList<int> defaults = contenu->contenuIndividu()->arrChampsVisibles();
        contenu->invalidate();
        return defaults.size() < 2 ? defaults : QList<int> { defaults[1], defaults[0] };
    }
    // The program's own clipboard, held by the application controller and shared by the designers.
    // It is not the clipboard of the system.
    static QVariant clipboard() { return KLAppController::shared()->pressePapiers(); }
};

// Runs through the refusals in one go and compares the alerts with a list in the same order. The
// null argument stands for the sender of the action.
TEST_F(KLArbreCreationStyleProgramTest, EachRefusalAlertsAndChangesNothing)
{
    EXPECT_FALSE(clipboard().isValid()) << "empty at start";
    // Holds the settings objects themselves. The equal list at the end shows that none was
    // replaced.
    const QList<std::shared_ptr<KLArbreGenerationParams>> before = theme().arrayGraphiqueGenerationParams();

    eventail->btnCopierStyleGeneration()->click();
    select(*eventail, 3, 'm');
    // Boxes in generations 3 and 2 are now selected, which is too many for a copy. A paste accepts
    // several generations, so the next two alerts are about the clipboard.
    select(*eventail, 2, 'f');
    eventail->copierStyleGeneration(nullptr);
    EXPECT_FALSE(clipboard().isValid());
    eventail->btnCollerStyleGeneration()->click();
    // A value of another type is refused with the same words as an empty clipboard.
    KLAppController::shared()->setPressePapiers(QStringLiteral("not a style"));
    eventail->collerStyleGeneration(nullptr);
    deselect(*eventail);
    KLAppController::shared()->setPressePapiers(QVariant());
    // Here both conditions fail, no selection and an empty clipboard. The expected alert names the
    // selection, so this is tested before the clipboard.
    eventail->collerStyleGeneration(nullptr);

    const QString copy = QStringLiteral("The style of a generation cannot be copied");
    const QString paste = QStringLiteral("The style of a generation cannot be pasted");
    const QString none = QStringLiteral("No generation is selected.");
    const QString empty = QStringLiteral("The clipboard does not hold the style of a generation.");
    const QList<std::pair<QString, QString>> expected { { copy, none },
        { copy, QStringLiteral("Several generations are selected.") }, { paste, empty }, { paste, empty },
        { paste, none } };
    ASSERT_EQ(alerts.requests.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(alerts.requests[i].messageText, expected[i].first) << i;
        EXPECT_EQ(alerts.requests[i].informativeText, expected[i].second) << i;
        EXPECT_EQ(alerts.requests[i].style, KLAlertRequest::Style::Informational);
    }
    EXPECT_EQ(theme().arrayGraphiqueGenerationParams(), before);
}

// Pastes one generation on two others. One selected box per generation is enough, and both sexes
// of each are changed, whichever sex was selected.
TEST_F(KLArbreCreationStyleProgramTest, GenerationThreePastedOnFourAndFiveGivesEachSexItsPart)
{
    sixGenerations();
    markGeneration(theme(), 3, 30);
    // The settings objects of generations 3 and 2 are kept, to check that the paste leaves the
    // source and an unselected generation with the same objects.
    const auto three = theme().generationParamsForNumGeneration(3);
    const auto two = theme().generationParamsForNumGeneration(2);
    select(*eventail, 3, 'f');
    eventail->btnCopierStyleGeneration()->click();
    EXPECT_EQ(KLArbreCreationStyle::reglagesDuPressePapiers(clipboard()), three)
        << "the theme's own settings";

    deselect(*eventail);
    select(*eventail, 4, 'm');
    select(*eventail, 5, 'f');
    // The index is set without sending the action. That the theme holds 1 at the end shows that
    // the paste runs the paper action itself.
    eventail->popTaillePapier()->setCurrentIndex(1);
    eventail->btnCollerStyleGeneration()->click();
    EXPECT_TRUE(alerts.requests.isEmpty());

    for (qint64 g : { 4, 5 }) {
        const auto pasted = theme().generationParamsForNumGeneration(g);
        ASSERT_TRUE(pasted);
        // Each target gets a settings object of its own with its own generation number, so a later
        // edit of generation 4 does not reach 3 or 5.
        EXPECT_NE(pasted, three);
        EXPECT_EQ(pasted->numGeneration(), g);
        EXPECT_DOUBLE_EQ(pasted->apparenceHomme()->rotationAngle(), 30);
        EXPECT_DOUBLE_EQ(pasted->apparenceFemme()->rotationAngle(), 31);
        EXPECT_EQ(pasted->contenuFemme()->nomPolice(), QStringLiteral("Femmes"));
    }
    EXPECT_EQ(theme().generationParamsForNumGeneration(3), three);
    EXPECT_EQ(theme().generationParamsForNumGeneration(2), two);
    int men = 0;
    int women = 0;
    for (const auto &box : eventail->arbre()->arrCasesIndi()) {
        // Marking generation 3 changed the theme alone, so its boxes still have their former font,
        // as have the generations below it.
        if (box->generation() < 4) {
            EXPECT_NE(font(*box), box->sexe() == 'm' ? QStringLiteral("Hommes") : QStringLiteral("Femmes"))
                << box->generation();
            continue;
        }
        const bool man = box->sexe() == 'm';
        (man ? men : women)++;
        EXPECT_EQ(font(*box), man ? QStringLiteral("Hommes") : QStringLiteral("Femmes"));
        EXPECT_DOUBLE_EQ(box->apparence()->rotationAngle(), man ? 30 : 31);
        EXPECT_NE(box->apparence(), theme().apparenceForGeneration(box->generation(), box->sexe()))
            << "a box has its own copy";
    }
    // Generation 4 has 16 boxes and generation 5 has 32, 48 in all, half of them men.
    EXPECT_EQ(men, 24);
    EXPECT_EQ(women, 24);
    // The paper action ran after the paste.
    EXPECT_EQ(theme().taillePapierArbresGraphiques(), 1);
}

// The clipboard refers to the settings of the generation copied and does not freeze them, so what
// counts is their state at the moment of the paste.
TEST_F(KLArbreCreationStyleProgramTest, ALaterEditOfTheCopiedGenerationShowsInTheNextPaste)
{
    sixGenerations();
    markGeneration(theme(), 3, 30);
    select(*eventail, 3, 'm');
    eventail->copierStyleGeneration(nullptr);
    // Changed after the copy: the paste gives 45 and not the 30 that was there when it was copied.
    theme().apparenceForGeneration(3, 'm')->changeRotationAngle(45);
    theme().contenuForGeneration(3, 'f')->setNomPolice(QStringLiteral("Plus tard"));

    deselect(*eventail);
    KLArbreCaseIndividuView *woman = select(*eventail, 5, 'f');
    eventail->collerStyleGeneration(nullptr);
    EXPECT_DOUBLE_EQ(theme().apparenceForGeneration(5, 'm')->rotationAngle(), 45);
    EXPECT_EQ(theme().contenuForGeneration(5, 'f')->nomPolice(), QStringLiteral("Plus tard"));
    EXPECT_EQ(font(*woman), QStringLiteral("Plus tard"));
}

// The clipboard is shared between the two template designers, and the settings in it live on when
// their own designer has been closed.
TEST_F(KLArbreCreationStyleProgramTest, AStyleCopiedInTheIllustratedDesignerPastesInTheFanAndOutlivesIt)
{
    press(Qt::Key_G);
    QPointer<KLArbreGraphiqueCreationThemesController> graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->arbre() && graphique->currentTheme());
    markGeneration(*graphique->currentTheme(), 3, 60);
    select(*graphique, 3, 'm');
    graphique->btnCopierStyleGeneration()->click();
    ASSERT_TRUE(KLArbreCreationStyle::reglagesDuPressePapiers(clipboard()));

    // The selection belongs to the fan's tree. The boxes selected in the illustrated designer have
    // no part in where the paste goes.
    select(*eventail, 2, 'm');
    eventail->btnCollerStyleGeneration()->click();
    EXPECT_DOUBLE_EQ(theme().apparenceForGeneration(2, 'm')->rotationAngle(), 60);
    EXPECT_EQ(theme().contenuForGeneration(2, 'f')->nomPolice(), QStringLiteral("Femmes"));
    for (const auto &box : eventail->arbre()->arrCasesIndi())
        if (box->generation() == 2) {
            EXPECT_EQ(font(*box), box->sexe() == 'm' ? QStringLiteral("Hommes") : QStringLiteral("Femmes"));
        }

    // The illustrated designer and its theme gone, the clipboard still
    // pastes their settings whole.
    graphique->validateWindow();
    // Runs the deferred deletion so that the designer is really gone before the second paste;
    // without it that paste would still find the source alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(graphique);
    deselect(*eventail);
    // Another generation than before, so the values found can come just from the second paste.
    KLArbreCaseIndividuView *man = select(*eventail, 1, 'm');
    eventail->collerStyleGeneration(nullptr);
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_DOUBLE_EQ(theme().apparenceForGeneration(1, 'm')->rotationAngle(), 60);
    EXPECT_EQ(font(*man), QStringLiteral("Hommes"));
    ASSERT_TRUE(man->contenu()->contenuIndividu());
    // The lines have the swapped order set by markGeneration, which shows that the content in the
    // clipboard was still complete when its first owner was gone.
    EXPECT_EQ(man->contenu()->contenuIndividu()->arrChampsVisibles(), lines()) << "the copied lines";
    EXPECT_EQ(theme().contenuForGeneration(1, 'm')->contenuIndividu()->arrChampsVisibles(), lines());
}
