// The main tabs and the identity fields of a document's window on a small
// form of the window's widgets: a tab switch refused while an edit cannot
// end, the identity split put back when the person entry is shown, the
// fields saving the centre person with undo and showing it again.
#include "MainDocument/Fenetres/MyDocumentTabsController.h"

#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLBackgroundView.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace
{

// The widgets of the main window that the tabs use, by their names.
struct TabsForm {
    // Builds the widget tree the controller is installed on. The object names must match those the
    // code under test looks up, so renaming one here detaches that widget from the tests without a
    // compile error.
    TabsForm()
    {
        root.resize(800, 500);
        auto *layout = new QVBoxLayout(&root);
        vueFond = new KLBackgroundView(&root);
        vueFond->setObjectName(QStringLiteral("vueFond"));
        layout->addWidget(vueFond);
        auto *inner = new QVBoxLayout(vueFond);
        tabView = new QTabWidget(vueFond);
        tabView->setObjectName(QStringLiteral("mainTabView"));
        inner->addWidget(tabView);
        // The order fixes the indexes used by the tests: 1 is the page that receives the person
        // entry, and 3 is the last tab.
        for (const char *title : { "core", "person", "grouped", "tree" })
            tabView->addTab(new QWidget, QLatin1String(title));

        QWidget *entry = tabView->widget(1);
        split = new KLSplitView(Qt::Horizontal, entry);
        split->setObjectName(QStringLiteral("splitSaisieIndiIdentite"));
        // The page has no layout, so the split keeps this size until something sets another; the
        // divider positions in the tests, 170 and 175, lie within these 700 pixels.
        split->setGeometry(0, 0, 700, 300);
        auto *media = new QWidget;
        infos = new KLView;
        infos->setObjectName(QStringLiteral("vueSaisieIndiInfosIndi"));
        split->addSubview(media);
        split->addSubview(infos);
        auto *fields = new QVBoxLayout(infos);
        for (const char *name : { "textFieldSaisiePrefixe", "textFieldSaisieNom", "textFieldSaisieSuffixe",
                 "textFieldSaisiePrenom", "textFieldSaisieSexe", "textFieldSaisieSurnom",
                 "textFieldSaisieProfession", "textFieldSaisieTitre", "textFieldSaisieNumero" }) {
            auto *field = new KLTextField(infos);
            field->setObjectName(QLatin1String(name));
            fields->addWidget(field);
        }
        auto *unions = new QTableView(infos);
        unions->setObjectName(QStringLiteral("tableviewSaisieUnions"));
        fields->addWidget(unions);
    }
    // Gives null when no KLTextField under root has the name. The tests use the result unchecked,
    // so a name must be one of those listed in the constructor.
    KLTextField *field(const char *name) { return root.findChild<KLTextField *>(QLatin1String(name)); }

    // Held by value, so destroying the form also destroys the child widgets; the pointers below
    // are borrowed and must not be deleted.
    QWidget root;
    KLBackgroundView *vueFond = nullptr;
    QTabWidget *tabView = nullptr;
    KLSplitView *split = nullptr;
    KLView *infos = nullptr;
};

// Each test starts with two saved persons, Jean Martin with the suffix "fils" and Louise without
// one, an empty undo stack, and the form showing tab 0.
class MyDocumentTabsControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        doc().setHiddenMainWindow(true);
        doc().windowControllerDidLoadNib();
        // Later code dereferences factory.last without a check, so setup stops here if no fake
        // window was made.
        ASSERT_TRUE(factory.last);
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        louise = klNewPerson(doc(), QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        KLIndividu person(jean, &doc());
        ASSERT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
        ASSERT_TRUE(person.setBSuffixeSave(QStringLiteral("fils")).ok());
        klEndTurn();
        // Creating the two persons and saving the surname must not count as steps, so that an undo
        // in a test takes back only what that test typed.
        doc().undoManager()->removeAllActions();

        form = std::make_unique<TabsForm>();
        form->root.show();
        // Keyboard focus reaches a widget only in an active window. Without this, typed keys and
        // the focus changes that end an edit could go missing.
        form->root.activateWindow();
        QApplication::setActiveWindow(&form->root);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form->root));
        // The person entry laid out once, as the window has it when built.
        form->tabView->setCurrentIndex(1);
        QApplication::processEvents();
        form->split->adjustSubviews();
        // Back to another tab before the controller is installed, so a test decides itself when
        // the person entry is shown.
        form->tabView->setCurrentIndex(0);
        tabs = MyDocumentTabsController::install(&form->root, doc());
        // Connects the fake window to this controller, which lets the document's own calls, such
        // as afficheOngletSuivant, move the tabs of the form.
        factory.last->tabsView = tabs;
    }
    void TearDown() override
    {
        // The order matters: the fake window drops its pointer first, then the form goes, and only
        // then does the base fixture tear down the document, which could otherwise reach a
        // controller whose widgets are gone.
        factory.last->tabsView = nullptr;
        form.reset();
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    // Reads the stored value by SQL rather than through KLIndividu, so a test sees what was
    // written and not what an object holds. The name is pasted into the statement and must be a
    // column of Individus.
    QString column(const QString &name, qint64 id)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = %2").arg(name).arg(id));
    }
    // Types the text over the field's whole text and presses Return.
    void type(KLTextField *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Sends a real mouse click to the middle of the tab, so the switch takes the user's path,
    // where it can be refused before the index changes.
    void clickTab(int index)
    {
        QTabBar *bar = form->tabView->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    KLFakeWindowFactory factory;
    std::unique_ptr<TabsForm> form;
    MyDocumentTabsController *tabs = nullptr;
    qint64 jean = 0;
    qint64 louise = 0;
};

TEST_F(MyDocumentTabsControllerTest, ATabSwitchIsAskedForAndThePersonEntryGetsItsIdentityZoneBack)
{
    // A width other than the 175 expected later, so the test can tell a zone put back from one
    // that was never touched.
    form->split->setPosition(170, 0);
    ASSERT_EQ(form->split->subviewFrames().at(0).width(), 170);

    // Three routes are tried while leaving is refused: a click, Ctrl+Tab and the document's
    // next-tab call. Each must leave index 0 and the width of 170 alone.
    factory.last->refusesLeave = true;
    clickTab(1);
    EXPECT_EQ(form->tabView->currentIndex(), 0) << "refused while the edit cannot end";
    QTest::keyClick(form->tabView, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->tabView->currentIndex(), 0);
    doc().afficheOngletSuivant();
    EXPECT_EQ(form->tabView->currentIndex(), 0);
    EXPECT_EQ(form->split->subviewFrames().at(0).width(), 170);

    factory.last->refusesLeave = false;
    clickTab(1);
    EXPECT_EQ(form->tabView->currentIndex(), 1);
    EXPECT_TRUE(doc().isOngletSaisieIndiSelected());
    EXPECT_EQ(form->split->subviewFrames().at(0).width(), 175) << "the switch by the user is refreshed";

    doc().afficheOngletSuivant();
    EXPECT_EQ(form->tabView->currentIndex(), 2);
    // From index 2 the first call goes to 3 and the second finds no further tab, so the index
    // neither wraps to 0 nor runs past the end.
    doc().afficheOngletSuivant();
    doc().afficheOngletSuivant();
    EXPECT_EQ(form->tabView->currentIndex(), 3) << "nothing after the last tab";
}

TEST_F(MyDocumentTabsControllerTest, ATypedSurnameIsSavedWithUndoAndTheFieldsFollowTheCentrePerson)
{
    form->tabView->setCurrentIndex(1);
    nav().loadPCWithCodeID(jean, false);
    KLTextField *nom = form->field("textFieldSaisieNom");
    // Compared with what KLIndividu returns instead of a literal, so the check holds whatever form
    // the surname is given in there.
    EXPECT_EQ(nom->text(), KLIndividu(jean, &doc()).bNomSave());
    EXPECT_EQ(form->field("textFieldSaisieSuffixe")->text(), QStringLiteral("fils"));
    EXPECT_EQ(form->field("textFieldSaisiePrenom")->text(), QStringLiteral("Jean"));
    // The person row holds the code of a row in Noms, not the surname itself. The code is kept to
    // check that undo returns to the very same row.
    const QString martin = column(QStringLiteral("CodeNom"), jean);

    // The trailing space is deliberate: the row in Noms must read "Durand", so the text is trimmed
    // before it is stored.
    type(nom, QStringLiteral("Durand "));
    klEndTurn();
    const QString durand = column(QStringLiteral("CodeNom"), jean);
    EXPECT_NE(durand, martin);
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT Nom FROM Noms WHERE CodeID = %1").arg(durand)),
        QStringLiteral("Durand"));
    EXPECT_EQ(nom->text(), KLIndividu(jean, &doc()).bNomSave());
    ASSERT_TRUE(doc().undoManager()->canUndo());

    // No person is loaded again after this, so the field can show the old surname only if the undo
    // itself refreshes it.
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(column(QStringLiteral("CodeNom"), jean), martin);
    EXPECT_EQ(nom->text(), KLIndividu(jean, &doc()).bNomSave()) << "the field shows the surname put back";

    // Another centre person: every field shows that person.
    nav().loadPCWithCodeID(louise, false);
    EXPECT_EQ(form->field("textFieldSaisiePrenom")->text(), QStringLiteral("Louise"));
    // Louise was given no suffix, so a "fils" left over from Jean would be caught here.
    EXPECT_TRUE(form->field("textFieldSaisieSuffixe")->text().isEmpty());
    EXPECT_EQ(nom->text(), KLIndividu(louise, &doc()).bNomSave());

    // Leaving a field without typing in it writes nothing.
    const qint64 steps = doc().undoManager()->compteur();
    form->field("textFieldSaisieSurnom")->setFocus();
    form->field("textFieldSaisieTitre")->setFocus();
    klEndTurn();
    EXPECT_EQ(doc().undoManager()->compteur(), steps);
}

TEST_F(MyDocumentTabsControllerTest, AMoveBehindAnotherTabIsShownWhenThePersonEntryShows)
{
    form->tabView->setCurrentIndex(1);
    nav().loadPCWithCodeID(jean, false);
    KLTextField *prenom = form->field("textFieldSaisiePrenom");
    EXPECT_EQ(prenom->text(), QStringLiteral("Jean"));

    form->tabView->setCurrentIndex(0);
    // The centre person changes while tab 0 is showing. The fields keep Jean's values, and showing
    // the entry must then bring all of them up to date, not just the first names.
    nav().loadPCWithCodeID(louise, false);
    EXPECT_EQ(prenom->text(), QStringLiteral("Jean")) << "behind another tab, nothing is read";

    form->tabView->setCurrentIndex(1);
    EXPECT_EQ(prenom->text(), QStringLiteral("Louise"));
    EXPECT_EQ(form->field("textFieldSaisieNom")->text(), KLIndividu(louise, &doc()).bNomSave());
    EXPECT_TRUE(form->field("textFieldSaisieSuffixe")->text().isEmpty());
}

TEST_F(MyDocumentTabsControllerTest, FirstNamesAreSavedTrimmedOnlyWhenTheyChanged)
{
    form->tabView->setCurrentIndex(1);
    nav().loadPCWithCodeID(jean, false);
    KLTextField *prenom = form->field("textFieldSaisiePrenom");
    const qint64 steps = doc().undoManager()->compteur();

    // Trimming " Jean  " gives "Jean", which equals the stored value, so nothing is saved and the
    // undo counter stays put.
    type(prenom, QStringLiteral(" Jean  "));
    klEndTurn();
    EXPECT_EQ(doc().undoManager()->compteur(), steps) << "only spaces were added";

    // Two things are tidied here: the space at the end goes, and the double space inside becomes a
    // single one.
    type(prenom, QStringLiteral("Jean  Paul "));
    klEndTurn();
    EXPECT_EQ(column(QStringLiteral("Prenoms"), jean), QStringLiteral("Jean Paul"));
    EXPECT_EQ(prenom->text(), QStringLiteral("Jean Paul"));
    // A single undo leads straight back to "Jean", since the attempt with only spaces left no step
    // in between.
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(column(QStringLiteral("Prenoms"), jean), QStringLiteral("Jean"));

    // Typing in the suffix makes the first names the next field.
    KLTextField *suffixe = form->field("textFieldSaisieSuffixe");
    suffixe->setFocus();
    QTest::keyClicks(suffixe, QStringLiteral("x"));
    EXPECT_EQ(suffixe->nextInFocusChain(), prenom);
}

} // namespace
