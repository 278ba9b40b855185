// The three theme designers in the program as the executable wires it: a
// tree window's canvas opens them with Ctrl+Shift+T, G and E on a designer
// machine only; each builds its sample tree, follows its zoom and tells
// which boxes an action changes.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"
#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreEventailCreationController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreGraphiqueCreationThemesController.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLScriptedServices.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace
{

const QString kMachine = QStringLiteral("0a:1b:2c:3d:4e:5f");

template <class Controller> Controller *openDesigner()
{
    for (KLWindowController *controller : KLWindowController::openControllers())
        if (auto *found = qobject_cast<Controller *>(controller); found && !found->isClosed())
            return found;
    return nullptr;
}

} // namespace

class KLArbreCreationThemesProgramTest : public KLArbreNewTreeOnProgram
{
protected:
    void SetUp() override
    {
        KLArbreNewTreeOnProgram::SetUp();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLDesignerMachines"));
    }
    void TearDown() override
    {
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLDesignerMachines"));
        KLArbreNewTreeOnProgram::TearDown();
    }

    // The program on the family file with a tree window of its complete
    // ancestry, the machine a designer one or not.
    void openTree(bool designerMachine)
    {
        openNewTree(4, tree);
        ASSERT_TRUE(tree);
        program->controller().setHostMACAddress(kMachine);
        if (designerMachine)
            KLUserDefaults::standardUserDefaults().setObject(
                QStringList { kMachine }, QStringLiteral("KLDesignerMachines"));
    }

    // Ctrl+Shift and the key on the tree window's canvas.
    void press(Qt::Key key) const
    {
        KLArbreScrollView *view = tree->scrollArbre();
        view->setFocus();
        view->overlay()->setFocus();
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(view, &event);
    }

    static QList<KLArbreCaseIndividuView *> boxes(const KLArbre &arbre)
    {
        QList<KLArbreCaseIndividuView *> out;
        for (const auto &box : arbre.arrCasesIndi())
            out << box.get();
        return out;
    }

    KLScriptedAlertService alerts;
    KLArbreWindowController *tree = nullptr;
};

TEST_F(KLArbreCreationThemesProgramTest, OutsideTheDesignerModeTheKeysOpenNothing)
{
    openTree(false);
    for (Qt::Key key : { Qt::Key_T, Qt::Key_G, Qt::Key_E })
        press(key);
    EXPECT_FALSE(openDesigner<KLArbreCreationBaseController>());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(
    KLArbreCreationThemesProgramTest, TheKeysOpenTheThreeDesignersAndANewTemplateDesignerReplacesTheEarlier)
{
    openTree(true);

    press(Qt::Key_G);
    QPointer<KLArbreGraphiqueCreationThemesController> graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique);
    EXPECT_TRUE(graphique->window()->isVisible());
    EXPECT_EQ(graphique->window()->objectName(), QStringLiteral("CreationThemesArbreGraphique"));
    ASSERT_TRUE(graphique->arbre());
    EXPECT_TRUE(graphique->arbre()->isLoaded());
    EXPECT_FALSE(graphique->arbre()->arrCasesIndi().isEmpty());
    EXPECT_EQ(graphique->popThemes()->currentText(), QStringLiteral("Nouveau"));
    EXPECT_TRUE(graphique->btnCreerTheme()->isEnabled());

    press(Qt::Key_G);
    EXPECT_FALSE(graphique) << "the earlier illustrated designer is gone";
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

    tree->window()->activateWindow();
    QApplication::setActiveWindow(tree->window());
    press(Qt::Key_T);
    QPointer<KLArbreCreationThemesController> classique = openDesigner<KLArbreCreationThemesController>();
    ASSERT_TRUE(classique);
    EXPECT_EQ(classique->window()->objectName(), QStringLiteral("CreationThemesArbre"));
    EXPECT_EQ(KLFauxModal::modalWindow(), classique->window());
    ASSERT_TRUE(classique->arbre());
    EXPECT_TRUE(classique->arbre()->isLoaded());
    // Three generations: the centre person, the parents and grandparents.
    EXPECT_EQ(classique->textFieldAscendance()->text(), QStringLiteral("3"));
    EXPECT_EQ(classique->textFieldDescendance()->text(), QStringLiteral("3"));
    EXPECT_EQ(classique->arbre()->arrCasesIndi().size(), 7);
    EXPECT_TRUE(classique->btnCreerTheme()->isEnabled());
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no under-development notice";

    classique->validateWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(classique);
    EXPECT_FALSE(KLFauxModal::modalWindow());
}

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
    EXPECT_EQ(classique->arrCasesHomme().size() + classique->arrCasesFemme().size(), all.size());
    EXPECT_EQ(classique->arrCasesFemme().size(), 3);

    struct Case {
        const char *name;
        bool joint;
        QObject *control;
        bool hommes;
        bool femmes;
    };
    for (const Case &c : {
             Case { "joint box", true, classique->popPolicesFemmes(), true, true },
             Case { "a men's tab control", false, classique->popPolicesHomme(), true, false },
             Case { "the men's tab view itself", false, classique->tabViewCasesHomme(), true, false },
             Case { "a women's tab control", false, classique->popPolicesFemmes(), false, true },
             Case { "a control in neither tab", false, classique->popThemes(), false, true },
             Case { "no control", false, nullptr, false, true },
         }) {
        classique->btnChangeParamsHommeEtFemme()->setChecked(c.joint);
        classique->checkChangeHommesEtFemmes(c.control);
        EXPECT_EQ(classique->changeHommes(), c.hommes) << c.name;
        EXPECT_EQ(classique->changeFemmes(), c.femmes) << c.name;
        QList<KLArbreCaseIndividuView *> expected;
        if (c.hommes)
            expected += classique->arrCasesHomme();
        if (c.femmes)
            expected += classique->arrCasesFemme();
        EXPECT_EQ(classique->casesEditees(), expected) << c.name;
    }
    classique->validateWindow();
}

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
    ASSERT_EQ(all.size(), 15);

    // No selection: no box and no generation.
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesHomme());
    EXPECT_TRUE(graphique->indexesGenerationsToChange().empty());
    EXPECT_TRUE(graphique->arrayCasesToChange().isEmpty());

    // One man of generation 3, the men edited: every man of generation 3.
    KLArbreCaseIndividuView *homme3 = nullptr;
    for (KLArbreCaseIndividuView *box : all)
        if (!homme3 && box->generation() == 3 && box->sexe() == 'm')
            homme3 = box;
    ASSERT_TRUE(homme3);
    homme3->setSelected(true);
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesHomme());
    EXPECT_EQ(graphique->indexesGenerationsToChange(), (std::set<qint64> { 3 }));
    QList<KLArbreCaseIndividuView *> expected;
    for (KLArbreCaseIndividuView *box : all)
        if (box->generation() == 3 && box->sexe() == 'm')
            expected << box;
    EXPECT_EQ(graphique->arrayCasesToChange(), expected);
    // The women's side of the same selection changes nothing.
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesFemmes());
    EXPECT_TRUE(graphique->arrayCasesToChange().isEmpty());
    homme3->setSelected(false);

    // The root alone, the women edited: generation 0, the root shown as a
    // man left as it is until it is shown as a woman.
    KLArbreCaseIndividuView *racine = graphique->caseRacine();
    ASSERT_TRUE(racine);
    racine->setSelected(true);
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesFemmes());
    EXPECT_EQ(graphique->indexesGenerationsToChange(), (std::set<qint64> { 0 }));
    EXPECT_TRUE(graphique->arrayCasesToChange().isEmpty());
    graphique->radioSexePC()->button(1)->click();
    EXPECT_EQ(racine->sexe(), 'f');
    graphique->checkChangeHommesEtFemmes(graphique->popPolicesFemmes());
    EXPECT_EQ(graphique->arrayCasesToChange(), (QList<KLArbreCaseIndividuView *> { racine }));
}

TEST_F(KLArbreCreationThemesProgramTest, TheZoomSliderAndTheBoxSizeFieldsFollowTheSampleTree)
{
    openTree(true);
    press(Qt::Key_G);
    KLArbreGraphiqueCreationThemesController *graphique
        = openDesigner<KLArbreGraphiqueCreationThemesController>();
    ASSERT_TRUE(graphique && graphique->arbre());
    QSlider *slider = graphique->sliderZoom();
    slider->setMaximum(400);
    slider->setValue(150);
    EXPECT_DOUBLE_EQ(graphique->currentZoom(), 1.5);
    EXPECT_NEAR(graphique->arbre()->centrageZoom()->scale(), 1.5, 1e-9);
    EXPECT_EQ(slider->value(), 150);
    graphique->zoomChanged(0.5F);
    EXPECT_EQ(slider->value(), 50);
    graphique->zoomMiniChanged(0.1F);
    EXPECT_EQ(slider->minimum(), 10);

    KLArbreCaseIndividuView *box = graphique->caseRacine();
    ASSERT_TRUE(box);
    box->setFrame(QRectF(10, 20, 128, 88));
    graphique->selectionInArbreChangedWithLastSelectedCase(box);
    EXPECT_EQ(graphique->tfLargeurCase()->text(), QStringLiteral("35.28"));
    EXPECT_EQ(graphique->tfHauteurCase()->text(), QStringLiteral("21.17"));
    EXPECT_EQ(graphique->stepLargeurCase()->value(), 35);
    EXPECT_EQ(graphique->stepHauteurCase()->value(), 21);
}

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
    racine->setSelected(true);
    eventail->selectionInArbreChangedWithLastSelectedCase(racine);
    EXPECT_FALSE(eventail->btnDecalage()->isEnabled());
}
