/*
 * Drives the preferences window with clicks, keys and direct writes to the defaults, then checks
 * that the controls, the stored preferences and the application database agree. Values travel both
 * ways: a control writes its key, and a write from elsewhere shows in the control. The exception
 * lists come from the database when the window is built, so a test that saves a list first calls
 * open() again to see it. The fixture therefore connects the database before the window is made,
 * and drops the window before the rest is taken down. The last test reaches the window through the
 * application's own command instead.
 */
#include "Application/Fenetres/KLPrefsWinController.h"
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppControllerFixture.h"
#include "MainDocument/KLDocumentServices.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLReferenceData.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace
{

// Auto-save timers that count their starts.
class CountingTimer : public KLDocumentTimer
{
public:
    explicit CountingTimer(int &starts)
        : m_starts(starts)
    {
    }
    // The callback is dropped, so no auto-save ever runs during a test; only the interval, the
    // active state and the number of starts are kept.
    void start(qint64 intervalMs, std::function<void()>) override
    {
        m_interval = intervalMs;
        m_active = true;
        ++m_starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    qint64 intervalMs() const override { return m_interval; }

private:
    // A reference, so that the timers made by one maker add to a single count, which belongs to
    // the test.
    int &m_starts;
    qint64 m_interval = 0;
    bool m_active = false;
};

using Kind = KLPrefsExceptionList::Kind;

// The preferences window over a fresh copy of the application database's
// template, shown in the middle of the screen.
class KLPrefsWinControllerTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        // If the connection fails, the assertion leaves SetUp before open(), so no window is built
        // without its database.
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        open();
    }
    void TearDown() override
    {
        // The window holds on to the controller and the defaults, so it goes before the base
        // fixture releases them.
        prefs.reset();
        // The maker is static and outlives the test, while the one set below captures a local
        // counter of its test; left in place, it would be called with that counter gone.
        KLDocumentTimer::setMaker({});
        KLAppControllerFixture::TearDown();
    }

    // Replaces the window with a newly built one. The old window is destroyed first, so that two
    // of them never follow the same defaults at once.
    void open()
    {
        prefs.reset();
        prefs = std::make_unique<KLPrefsWinController>(*controller, *defaults);
        KLWindow *window = prefs->window();
        QRect frame = window->frameGeometry();
        frame.moveCenter(window->screen()->availableGeometry().center());
        window->move(frame.topLeft());
        window->show();
    }

    // Finds the control bound to a key and checks its type. A function that returns a value cannot
    // use ASSERT, so a wrong key or type is reported here but still returns null, and callers test
    // the pointer before using it.
    template <typename Control> Control *control(const char *key)
    {
        auto *found = qobject_cast<Control *>(prefs->controlForKey(QString::fromLatin1(key)));
        EXPECT_NE(found, nullptr) << key;
        return found;
    }

    // Types the text into the editor of the exception table's current row
    // and ends the edit with Return.
    void typeException(Kind kind, const QString &typed)
    {
        QTableWidget *table = prefs->exceptionTable(kind);
        // An edit must already be open on the current row, started by the add or edit button. The
        // assertion ends only this helper, not the test that called it.
        auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
        ASSERT_NE(editor, nullptr) << "no edit in progress";
        // Typing replaces the selected text. With an empty string no key is sent, so the entry
        // keeps what the editor showed, which is nothing for a row just added.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The table ends the edit on its next turn of the event loop.
        ASSERT_TRUE(klWaitFor([table] { return table->indexWidget(table->currentIndex()) == nullptr; }));
    }

    QStringList shown(Kind kind) const
    {
        QStringList texts;
        QTableWidget *table = prefs->exceptionTable(kind);
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, 0)->text();
        return texts;
    }

    std::unique_ptr<KLPrefsWinController> prefs;
};

} // namespace

TEST_F(KLPrefsWinControllerTest, TheToolbarTagChoosesThePanelAndOtherTagsGiveTheGeneralOne)
{
    EXPECT_EQ(prefs->currentPanel(), KLPrefsState::panelGeneral);
    EXPECT_TRUE(prefs->toolbarItem(KLPrefsState::panelGeneral)->isChecked());
    // Tags 3, 6 and 1 each follow a tag with a panel of its own, so falling back to the general
    // panel is a real change each time and not a window left as it was.
    const struct {
        int tag;
        KLPrefsState::Panel panel;
    } cases[] = {
        { 2, KLPrefsState::panelAffichage },
        { 3, KLPrefsState::panelGeneral },
        { 4, KLPrefsState::panelCoherence },
        { 5, KLPrefsState::panelExceptions },
        { 6, KLPrefsState::panelGeneral },
        { 7, KLPrefsState::panelRegion },
        { 8, KLPrefsState::panelSaisie },
        { 1, KLPrefsState::panelGeneral },
    };
    for (const auto &c : cases) {
        prefs->changePanel(c.tag);
        EXPECT_EQ(prefs->currentPanel(), c.panel) << "tag " << c.tag;
        // Goes through all the panels, not just the expected one, to prove that the former panel
        // is hidden and its toolbar item unchecked. This relies on the panel values being
        // consecutive.
        for (int p = KLPrefsState::panelGeneral; p <= KLPrefsState::panelSaisie; ++p) {
            const auto panel = KLPrefsState::Panel(p);
            EXPECT_EQ(prefs->panel(panel)->isVisible(), panel == c.panel)
                << "tag " << c.tag << " panel " << p;
            EXPECT_EQ(prefs->toolbarItem(panel)->isChecked(), panel == c.panel);
        }
    }
    // The toolbar's own items.
    prefs->toolbarItem(KLPrefsState::panelRegion)->trigger();
    EXPECT_EQ(prefs->currentPanel(), KLPrefsState::panelRegion);
}

TEST_F(KLPrefsWinControllerTest, ChangingPanelKeepsTheTopEdgeAndTheCentreOfTheWindow)
{
    KLWindow *window = prefs->window();
    const QRect screen = window->screen()->availableGeometry();
    // Starts centred and a little below the top, so that the window can grow on both sides without
    // being pushed back by the edge of the screen.
    window->move(screen.center().x() - window->frameGeometry().width() / 2, screen.top() + 40);
    for (const int tag : { 2, 5, 1, 8, 4, 7 }) {
        const QRect before = window->frameGeometry();
        const QSize panelBefore = prefs->panel(prefs->currentPanel())->size();
        prefs->changePanel(tag);
        const QRect after = window->frameGeometry();
        const QSize panelAfter = prefs->panel(prefs->currentPanel())->size();
        // Asserted because a window moved back inside the screen would no longer obey the centring
        // rule checked below.
        ASSERT_TRUE(screen.contains(after)) << "tag " << tag;
        // The frame and toolbar around the panel keep their size, so the window must grow or
        // shrink by exactly the difference between the two panels.
        EXPECT_EQ(after.size() - before.size(), panelAfter - panelBefore) << "tag " << tag;
        EXPECT_EQ(after.top(), before.top()) << "tag " << tag;
        // Half the change of width on each side (the odd point on the right).
        EXPECT_EQ(before.left() - after.left(), (after.width() - before.width()) / 2) << "tag " << tag;
    }
}

TEST_F(KLPrefsWinControllerTest, APanelThatWouldLeaveTheScreenIsMovedBackInside)
{
    KLWindow *window = prefs->window();
    const QRect screen = window->screen()->availableGeometry();
    // At the right edge of the screen: the wider panel cannot grow there.
    window->move(screen.right() - window->frameGeometry().width() - 2, screen.top() + 40);
    const int top = window->frameGeometry().top();
    // Growing by half on each side would carry the right edge past the screen, as only a few
    // points are free there.
    prefs->changePanel(5);
    const QRect after = window->frameGeometry();
    EXPECT_TRUE(screen.contains(after));
    // The correction is sideways only; the top edge stays where it was.
    EXPECT_EQ(after.top(), top);
    // The panel gets its full size: the window is moved to fit, not made narrower.
    EXPECT_EQ(prefs->panel(KLPrefsState::panelExceptions)->size(),
        prefs->panel(KLPrefsState::panelExceptions)->sizeHint());
}

TEST_F(KLPrefsWinControllerTest, BoundControlsWriteTheirKeyAndFollowOutsideChanges)
{
    auto *sound = control<QCheckBox>("KLPrefsAlerteSonore");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isChecked());
    sound->click();
    EXPECT_TRUE(defaults->boolForKey(QStringLiteral("KLPrefsAlerteSonore")));
    // Written straight to the defaults, behind the control's back, to test the other direction.
    defaults->setBool(false, QStringLiteral("KLPrefsAlerteSonore"));
    EXPECT_FALSE(sound->isChecked());
    // Showing a value written elsewhere never writes it back.
    EXPECT_FALSE(defaults->boolForKey(QStringLiteral("KLPrefsAlerteSonore")));

    auto *caseNom = control<QComboBox>("KLPrefsCaseNom");
    ASSERT_NE(caseNom, nullptr);
    EXPECT_EQ(caseNom->currentIndex(), 1);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so emitting it
    // stands for picking the third entry. What is stored is the index.
    caseNom->activated(2);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsCaseNom")), 2);
    defaults->setInteger(0, QStringLiteral("KLPrefsCaseNom"));
    EXPECT_EQ(caseNom->currentIndex(), 0);

    auto *font = control<QComboBox>("KLAppFontName");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->currentText(), QStringLiteral("Lucida Grande")); // stored, though not installed
    ASSERT_GT(font->count(), 1);
    font->activated(1);
    // Unlike the list above, this one stores the text of the entry and not its index.
    EXPECT_EQ(defaults->stringForKey(QStringLiteral("KLAppFontName")), font->itemText(1));
}

TEST_F(KLPrefsWinControllerTest, AConsistencyThresholdIsAnnouncedAndTheResetButtonPutsItBack)
{
    QList<KLNotification> posted;
    // The observer keeps a copy of each notification, so the test can count them.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLPrefsOptionsIncoherenceChanged, nullptr, [&posted](const KLNotification &n) { posted.append(n); });
    auto *age = control<QSpinBox>("KLPrefsAgeMiniAuMariageHomme");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->value(), 15);
    age->setValue(18);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsAgeMiniAuMariageHomme")), 18);
    // Counted before the reset button is used, so the single notification can come only from the
    // change from 15 to 18.
    EXPECT_EQ(posted.size(), 1);

    // The button sits on the consistency panel, which has to be showing for the click to reach it.
    prefs->changePanel(4);
    auto *reset = prefs->panel(KLPrefsState::panelCoherence)
                      ->findChild<QPushButton *>(QStringLiteral("razParametreControleCoherence"));
    ASSERT_NE(reset, nullptr);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsAgeMiniAuMariageHomme")), 15);
    EXPECT_EQ(age->value(), 15);
    // The observer captures the local list by reference, so it must be removed before the list
    // goes out of scope.
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(KLPrefsWinControllerTest, TheMinutesFieldIsClampedAtEachKeystrokeAndTimersRestartWhenEditingEnds)
{
    int starts = 0;
    // Set before the document is created, so that the document's auto-save timer is one of the
    // counting ones.
    KLDocumentTimer::setMaker([&starts] { return std::make_unique<CountingTimer>(starts); });
    MyDocument *document = controller->documents().addDocument(std::make_unique<MyDocument>());
    QLineEdit *field = prefs->textFieldMinute();
    EXPECT_EQ(field->text(), QStringLiteral("15"));

    // For "250", the values 2 and 25 are within range and stay; the third key makes 250, which is
    // cut to 100 at once. A zero is raised to 1, and a letter also ends up as 1.
    const struct {
        const char *typed;
        const char *shown;
        int stored;
    } cases[] = { { "250", "100", 100 }, { "0", "1", 1 }, { "x", "1", 1 }, { "42", "42", 42 } };
    for (const auto &c : cases) {
        field->clear();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsAutoSaveMinute")), c.stored) << c.typed;
    }
    EXPECT_EQ(starts, 0); // typing restarts no timer
    QTest::keyClick(field, Qt::Key_Return);
    // One document is open, so ending the edit starts one timer.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(document->autoSaveTimer()->isActive());

    QTest::mouseClick(prefs->stepperDown(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("41"));
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsAutoSaveMinute")), 41);
    // A click on the stepper is a finished change in itself, so the timer restarts without waiting
    // for Return.
    EXPECT_EQ(starts, 2);
    defaults->setInteger(100, QStringLiteral("KLPrefsAutoSaveMinute"));
    EXPECT_EQ(field->text(), QStringLiteral("100"));
    QTest::mouseClick(prefs->stepperUp(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("100"));
    // At the upper limit the click leaves 100 as it is but still restarts the timer. The write to
    // the defaults just before adds no start of its own, as the count rises by one over both
    // steps.
    EXPECT_EQ(starts, 3);
}

TEST_F(KLPrefsWinControllerTest, TheNumberingAndDateOrderCellsStoreTheirChoice)
{
    defaults->setBool(false, QStringLiteral("KLPrefsNumeroSosa"));
    EXPECT_TRUE(prefs->checkNumerotation()->button(2)->isChecked());
    // One choice is spread over three booleans. After this click only
    // KLPrefsNumeroSosaEtUtilisateur is true, so the click has to settle the other two keys as
    // well.
    QTest::mouseClick(prefs->checkNumerotation()->button(1), Qt::LeftButton);
    EXPECT_FALSE(defaults->boolForKey(QStringLiteral("KLPrefsNumeroSosa")));
    EXPECT_TRUE(defaults->boolForKey(QStringLiteral("KLPrefsNumeroSosaEtUtilisateur")));
    EXPECT_FALSE(defaults->boolForKey(QStringLiteral("KLPrefsNumeroUtilisateur")));
    EXPECT_EQ(KLPrefsState::currentPreferencesNumeros(*defaults), 5);

    EXPECT_TRUE(prefs->dateOrder()->button(1)->isChecked()); // English defaults: month first
    // The id of the button is the integer stored: 0 for the first cell, 1 for the second.
    QTest::mouseClick(prefs->dateOrder()->button(0), Qt::LeftButton);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLJourMoisAnnee")), 0);
    QTest::mouseClick(prefs->dateOrder()->button(1), Qt::LeftButton);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLJourMoisAnnee")), 1);
}

TEST_F(KLPrefsWinControllerTest, ThePrintsFolderChosenIsShown)
{
    EXPECT_EQ(prefs->labelDossierKinloom()->text(), QString());
    const QString folder = path(QStringLiteral("Impressions"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The answer is prepared before the click, because the folder is asked for while the click is
    // being handled.
    chooser.answer(folder);
    QTest::mouseClick(prefs->buttonDossierKinloom(), Qt::LeftButton);
    EXPECT_EQ(prefs->labelDossierKinloom()->text(), folder);
}

TEST_F(KLPrefsWinControllerTest, ExceptionsAddedAndRemovedAreStoredAndShownAfterReopening)
{
    ASSERT_TRUE(controller->saveExceptionsNoms({ QStringLiteral("de"), QStringLiteral("du") }));
    open();
    prefs->changePanel(5);
    EXPECT_EQ(shown(Kind::noms), (QStringList { QStringLiteral("de"), QStringLiteral("du") }));

    QTest::mouseClick(prefs->addExceptionButton(Kind::noms), Qt::LeftButton);
    // The new row appears at once, with its editor open, before anything has been typed.
    EXPECT_EQ(prefs->exceptionTable(Kind::noms)->rowCount(), 3);
    typeException(Kind::noms, QStringLiteral("van der"));
    EXPECT_EQ(controller->loadExceptionsNoms(),
        (QStringList { QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("van der") }));

    // An entry left empty goes away and is never stored.
    QTest::mouseClick(prefs->addExceptionButton(Kind::noms), Qt::LeftButton);
    typeException(Kind::noms, QString());
    EXPECT_EQ(shown(Kind::noms),
        (QStringList { QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("van der") }));
    // The list in the database is checked as well as the table, so an empty entry cannot stay
    // behind in storage.
    EXPECT_EQ(controller->loadExceptionsNoms().size(), 3);

    prefs->exceptionTable(Kind::noms)->selectRow(0);
    QTest::mouseClick(prefs->removeExceptionButton(Kind::noms), Qt::LeftButton);
    EXPECT_EQ(shown(Kind::noms), (QStringList { QStringLiteral("du"), QStringLiteral("van der") }));
    // There is no row before the first, so the selection stays at row 0, which now shows "du".
    EXPECT_EQ(prefs->exceptionTable(Kind::noms)->currentRow(), 0);

    open();
    EXPECT_EQ(shown(Kind::noms), (QStringList { QStringLiteral("du"), QStringLiteral("van der") }));
}

TEST_F(KLPrefsWinControllerTest, RemovingSelectsTheRowBeforeAndNeedsASelection)
{
    const QStringList six { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
        QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f") };
    ASSERT_TRUE(controller->saveExceptionsLieux(six));
    open();
    QTableWidget *table = prefs->exceptionTable(Kind::lieux);
    // A newly built window has no row selected in this table, so both clicks must do nothing.
    QTest::mouseClick(prefs->removeExceptionButton(Kind::lieux), Qt::LeftButton);
    QTest::mouseClick(prefs->editExceptionButton(Kind::lieux), Qt::LeftButton);
    EXPECT_EQ(shown(Kind::lieux), six); // nothing selected: nothing removed or edited
    EXPECT_EQ(table->indexWidget(table->currentIndex()), nullptr);

    table->selectRow(5);
    QTest::mouseClick(prefs->removeExceptionButton(Kind::lieux), Qt::LeftButton);
    // Row 5 was the last of six; after its removal the selection moves to row 4, the one before.
    EXPECT_EQ(table->currentRow(), 4);
    EXPECT_EQ(controller->loadExceptionsLieux().size(), 5);
}

TEST_F(KLPrefsWinControllerTest, EditingAFirstNameSelectsItAndClosingTheWindowCommitsTheEdit)
{
    ASSERT_TRUE(controller->saveExceptionsPrenoms({ QStringLiteral("de"), QStringLiteral("le") }));
    open();
    prefs->changePanel(5);
    QTableWidget *table = prefs->exceptionTable(Kind::prenoms);
    table->selectRow(1);
    QTest::mouseClick(prefs->editExceptionButton(Kind::prenoms), Qt::LeftButton);
    typeException(Kind::prenoms, QStringLiteral("la"));
    EXPECT_EQ(shown(Kind::prenoms), (QStringList { QStringLiteral("de"), QStringLiteral("la") }));
    // The edited entry is still the current one, so the next command acts on the same row.
    EXPECT_EQ(table->currentRow(), 1);

    // An entry being typed when the window closes is stored; the window
    // only hides and is there for the next command.
    QTest::mouseClick(prefs->addExceptionButton(Kind::prenoms), Qt::LeftButton);
    // Typed by hand and not through typeException, whose Return would end the edit before the
    // window closes.
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Marie"));
    prefs->window()->close();
    EXPECT_FALSE(prefs->window()->isVisible());
    EXPECT_FALSE(prefs->isClosed());
    EXPECT_EQ(controller->loadExceptionsPrenoms(),
        (QStringList { QStringLiteral("de"), QStringLiteral("la"), QStringLiteral("Marie") }));
}

TEST_F(KLPrefsWinControllerTest, CheckingACountryTogglesItsCodeInTheCompletionList)
{
    // Made before the window is rebuilt, so that the list of countries is filled from the
    // reference data.
    KLScopedReferenceData reference;
    open();
    QTableWidget *table = prefs->tableViewCompletion();
    ASSERT_GT(table->rowCount(), 10);
    int france = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The rows of the table follow the order of countries(), so the index of the code is also
        // the row to click. Searching by code does not depend on how the country's name is shown.
        if (prefs->state().countries().at(row).code == QLatin1String("FR"))
            france = row;
    }
    ASSERT_GE(france, 0);
    const QString key = QStringLiteral("KLPrefsCompletionLieux");
    defaults->setObject(QStringList { QStringLiteral("FR"), QStringLiteral("BE") }, key);
    QTableWidgetItem *check = table->item(france, 0);
    EXPECT_EQ(check->checkState(), Qt::Checked);

    check->setCheckState(Qt::Unchecked);
    EXPECT_EQ(defaults->stringArrayForKey(key), QStringList { QStringLiteral("BE") });
    check->setCheckState(Qt::Checked);
    // Checking a country adds its code at the end, without restoring its former place: FR, BE
    // becomes BE, then BE, FR.
    EXPECT_EQ(defaults->stringArrayForKey(key), (QStringList { QStringLiteral("BE"), QStringLiteral("FR") }));

    defaults->setObject(QStringList { QStringLiteral("BE") }, key);
    EXPECT_EQ(check->checkState(), Qt::Unchecked);
}

TEST_F(KLPrefsWinControllerTest, ThePreferencesCommandMakesTheWindowOnceAndKeepsItsPanel)
{
    KLAppWindows windows;
    KLAppController appController(windows, *defaults);
    // The window is not built along with the application controller, but on the first command.
    EXPECT_EQ(windows.preferencesWindow(), nullptr);
    appController.preferences();
    KLPrefsWinController *first = windows.preferencesWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->window()->isVisible());
    // The fixture's own preferences window also exists, so this confirms that the new one belongs
    // to the controller that received the command.
    EXPECT_EQ(&first->appController(), &appController);
    EXPECT_EQ(first->currentPanel(), KLPrefsState::panelGeneral);

    first->changePanel(7);
    // Closing only hides this window, so the pointer stays valid and can be compared after the
    // second command.
    first->window()->close();
    EXPECT_FALSE(first->window()->isVisible());
    appController.preferences();
    EXPECT_EQ(windows.preferencesWindow(), first);
    EXPECT_TRUE(first->window()->isVisible());
    // The region panel chosen before closing is still showing: the command brings the window back
    // without resetting it to the general panel.
    EXPECT_EQ(first->currentPanel(), KLPrefsState::panelRegion);
}
