/*
 * Drives the GEDCOM import window from the opening of a file to its end, with real files and
 * scripted alerts. Two tests check the state table and the end text without a window; the others
 * open one, let the preparation run, press a button or close it, and look at the response and the
 * family file. Reading, importing and copying media run on a worker that needs the document lock.
 * Tests that act in the middle of such work hold that lock, and release it before they wait for
 * the end, since the worker cannot finish without it.
 */
#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"

#include "Database/Objets DB/KLMediaImportCandidates.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace
{

using State = KLImportGedcomWindowState::State;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Counts the posts of one notification.
struct Posts {
    explicit Posts(const QString &name)
    {
        KLNotificationCenter::defaultCenter().addObserver(
            &receiver, name, nullptr, [this](const KLNotification &n) {
                ++count;
                senders << n.sender;
            });
    }
    // The lambda holds this object's address, so the centre must forget it before the object goes.
    ~Posts() { KLNotificationCenter::defaultCenter().removeObserver(&receiver); }
    QObject receiver;
    int count = 0;
    QList<const void *> senders;
};

class KLImportGedcomWindowTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        // The window holds on to the document, which the base class takes down next.
        window.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // The head lines land inside the HEAD record, so they have to be of level 1 or deeper, and
    // each piece must end with its own line feed. With the default name a second call overwrites
    // the first file.
    QString ged(const QByteArray &head, const QByteArray &records, const char *name = "file.ged")
    {
        const QString path = root.filePath(QLatin1String(name));
        writeFile(path, "0 HEAD\n1 CHAR UTF-8\n" + head + records + "0 TRLR\n");
        return path;
    }
    // Opens the window on the file and waits for the end of its preparation.
    void openOn(const QString &path)
    {
        window = std::make_unique<KLImportGedcomWindow>(familyDocument(), path);
        window->open([this](int r) { response = r; });
        // The file is read once the window is up: only the cancel can be pressed.
        EXPECT_EQ(window->state().state(), State::Preparing);
        EXPECT_FALSE(window->launchButton()->isEnabled());
        EXPECT_TRUE(window->cancelButton()->isEnabled());
        // The preparation can end as Ready or as NotValid; the caller checks which. A failure here
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(klWaitFor([this] { return window->state().state() != State::Preparing; }));
        QCoreApplication::processEvents();
    }
    // A cancel while the worker is held up: the window shows that it stops,
    // and waits for the worker.
    void cancelWhileHeldUp()
    {
        // The caller has to hold the document lock: otherwise the worker could finish first and
        // the checks below would depend on timing.
        window->cancelButton()->click();
        EXPECT_EQ(window->state().state(), State::Stopping);
        EXPECT_FALSE(window->cancelButton()->isEnabled());
        QCoreApplication::processEvents();
        EXPECT_FALSE(response) << "the window waits for the worker";
    }
    // An import of thousands of persons under the sanitizers on a busy
    // machine can take several seconds.
    bool waitForEnd()
    {
        return klWaitFor([this] { return response.has_value(); }, 60000);
    }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    std::unique_ptr<KLImportGedcomWindow> window;
    // Empty until the window ends. A test that opens several files has to reset it between them,
    // or the next wait would be over at once.
    std::optional<int> response;
};

// A file of some thousands of persons, with a place each.
QByteArray manyPersons(int count)
{
    QByteArray records;
    for (int i = 1; i <= count; ++i)
        records += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME Jean" + QByteArray::number(i)
            + " /Martin/\n1 BIRT\n2 PLAC Lyon\n";
    return records;
}

// The place has three parts separated by commas, and the tests of the place panel rely on Lyon
// being the first.
const QByteArray kTwoPersons = "0 @I1@ INDI\n1 NAME Jean \"Jojo\" /Martin/\n1 BIRT\n2 PLAC Lyon,69123,Rhone\n"
                               "0 @I2@ INDI\n1 NAME Anne /Martin/\n";

} // namespace

TEST(KLImportGedcomWindowStateTest, ButtonsAndPanelFollowTheState)
{
    struct Case {
        State state;
        bool launch;
        bool cancel;
        bool panel; // when the file asks for it
    };
    // Launching is possible from Ready and Aborted alone. Stopping is the one state that refuses
    // the cancel, because a cancel is already under way.
    const Case cases[] = {
        { State::Preparing, false, true, false },
        { State::Ready, true, true, true },
        { State::NotValid, false, true, false },
        { State::Running, false, true, true },
        { State::Stopping, false, false, true },
        { State::Finished, false, true, true },
        { State::Aborted, true, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.state));
        KLImportGedcomWindowState s;
        s.setState(c.state);
        EXPECT_EQ(s.launchEnabled(), c.launch);
        EXPECT_EQ(s.cancelEnabled(), c.cancel);
        EXPECT_EQ(s.placeOrderShown(true), c.panel);
        EXPECT_FALSE(s.placeOrderShown(false));
    }
}

TEST(KLImportGedcomWindowStateTest, EndTextNamesPlacesDecodingAndDroppedLinesWithoutReadingThemAsFormats)
{
    KLImportGedcomReport report;
    report.localizedPlaces = 12;
    // The name carries a place marker on purpose. Filling in the numbers after the pieces were
    // joined would replace it, so 3 dropped lines would turn it into "UTF-8 3".
    report.decoding = QStringLiteral("UTF-8 %1");
    // Compared whole, so no sentence about dropped lines may appear as long as their number has
    // not been set.
    EXPECT_EQ(KLImportGedcomWindowState::endText(report),
        text("KLLOC_IMPORT_GEDCOM_OPERATION").arg(12) + QLatin1Char('\n')
            + text("KLLOC_IMPORT_GEDCOM_DECODAGE").arg(QStringLiteral("UTF-8 %1")));
    report.droppedLines = 3;
    EXPECT_TRUE(KLImportGedcomWindowState::endText(report).endsWith(
        text("KLLOC_IMPORT_GEDCOM_LIGNES_IGNOREES").arg(3)));
}

TEST_F(KLImportGedcomWindowTest, APreparedFileIsReadyWithItsNameAndCounts)
{
    openOn(ged("1 SOUR OTHER\n", kTwoPersons));
    EXPECT_EQ(window->state().state(), State::Ready);
    EXPECT_TRUE(window->launchButton()->isEnabled());
    EXPECT_TRUE(window->cancelButton()->isEnabled());
    EXPECT_EQ(window->fileName(), QStringLiteral("file.ged"));
    const QProgressBar *bar = window->progressBar();
    // A progress bar whose minimum and maximum are both 0 shows a busy indicator, so a maximum
    // above 0 means that a share can be shown.
    EXPECT_GT(bar->maximum(), 0) << "determinate once the file is read";
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLImportGedcomWindowTest, ThePlacePanelShowsForTheSoftwareThatAsksAndGrowsTheWindowInPlace)
{
    struct Case {
        const char *software;
        bool panel;
        int sixthRow;
    };
    // Only GENEATIQUE changes the code preset in the sixth row, 6 in place of 5; the panel itself
    // is shown for three of the four.
    const Case cases[] = {
        { "OTHER", false, 5 },
        { "GENEATIQUE", true, 6 },
        { "MacFamilyTree", true, 5 },
        { "KINLOOM 12", true, 5 },
    };
    std::optional<int> heightWithout;
    std::optional<int> heightWith;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.software);
        response.reset();
        openOn(ged("1 SOUR " + QByteArray(c.software) + "\n", kTwoPersons));
        QDialog *dialog = window->dialog();
        // isVisibleTo asks whether the box would show with its dialog, so the answer does not
        // depend on the dialog being on the screen.
        EXPECT_EQ(window->placeOrderBox()->isVisibleTo(dialog), c.panel);
        ASSERT_EQ(window->placeRows()->rowCount(), 6);
        // Column 0 carries the field code under UserRole, and column 1 shows the matching part of
        // a place from the file.
        EXPECT_EQ(window->placeRows()->index(5, 0).data(Qt::UserRole).toInt(), c.sixthRow);
        EXPECT_EQ(window->placeRows()->index(0, 1).data().toString(), QStringLiteral("Lyon"));
        (c.panel ? heightWith : heightWithout) = dialog->height();
        window.reset();
    }
    ASSERT_TRUE(heightWith && heightWithout);
    EXPECT_GT(*heightWith, *heightWithout);
}

TEST_F(KLImportGedcomWindowTest, ThePanelKeepsTheWindowWhereItIs)
{
    window
        = std::make_unique<KLImportGedcomWindow>(familyDocument(), ged("1 SOUR GENEATIQUE\n", kTwoPersons));
    window->dialog()->move(200, 150);
    window->open([this](int r) { response = r; });
    // Position and height are read while the file is still being prepared, before the panel can
    // appear; showing it must then change the height and leave the position.
    const QPoint before = window->dialog()->pos();
    const int heightBefore = window->dialog()->height();
    ASSERT_TRUE(klWaitFor([this] { return window->state().state() == State::Ready; }));
    EXPECT_EQ(window->dialog()->pos(), before);
    EXPECT_GT(window->dialog()->height(), heightBefore);
}

TEST_F(KLImportGedcomWindowTest, AnInvalidFileLeavesOnlyTheCancelWhichAborts)
{
    const QString path = root.filePath(QStringLiteral("bad.ged"));
    // Written directly, because ged() would add the HEAD and TRLR records that this file has to
    // lack.
    writeFile(path, "0 @I1@ INDI\n1 NAME Jean /Martin/\n");
    openOn(path);
    EXPECT_EQ(window->state().state(), State::NotValid);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_ANALYSE_GEDCOM"));
    EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_GEDCOM_INVALIDE"));
    EXPECT_FALSE(window->launchButton()->isEnabled());
    EXPECT_TRUE(window->cancelButton()->isEnabled());
    window->launchButton()->click();
    EXPECT_FALSE(response);
    window->cancelButton()->click();
    EXPECT_EQ(response, KLModalResponseAbort);
}

TEST_F(KLImportGedcomWindowTest, TheQuoteModeReachesTheImport)
{
    struct Case {
        int item;
        const char *given;
        const char *nickname;
    };
    // Both passes import into the same family file, so each uses another given name and the query
    // finds its own person. The argument fills %1 and leaves the last percent sign as the
    // wildcard: the first pass searches for 'Pierre%'. Item 0 stores no nickname, item 1 stores
    // Polo.
    for (const Case c : { Case { 0, "Pierre", "" }, Case { 1, "Paul", "Polo" } }) {
        SCOPED_TRACE(c.item);
        response.reset();
        openOn(ged("1 SOUR OTHER\n", "0 @I1@ INDI\n1 NAME " + QByteArray(c.given) + " \"Polo\" /Martin/\n"));
        window->firstNameMode()->setCurrentIndex(c.item);
        window->launchButton()->click();
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(response, KLModalResponseStop);
        EXPECT_EQ(value(QStringLiteral("SELECT coalesce(Surnom, '') FROM Individus WHERE Prenoms LIKE '%1%'")
                            .arg(QLatin1String(c.given))),
            QLatin1String(c.nickname));
        window.reset();
    }
}

TEST_F(KLImportGedcomWindowTest, AFieldCodeBeingEditedAtLaunchIsTaken)
{
    openOn(ged("1 SOUR GENEATIQUE\n", kTwoPersons));
    QTableView *table = window->placeTable();
    const QModelIndex first = window->placeRows()->index(0, 0);
    table->setCurrentIndex(first);
    table->edit(first);
    auto *editor = qobject_cast<QComboBox *>(table->indexWidget(first));
    // Where the view does not give the editor for the index, it is looked for among the children
    // of the viewport, the parent that item views give their editors.
    if (!editor)
        editor = table->viewport()->findChild<QComboBox *>();
    ASSERT_NE(editor, nullptr);
    // The town part goes to the country, the choice still open in its editor.
    editor->setCurrentIndex(editor->findData(4));
    // The editor is still open when the button is pressed; the launch has to take its choice into
    // the rows before the import uses the field order.
    window->launchButton()->click();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(window->placeRows()->index(0, 0).data(Qt::UserRole).toInt(), 4);
    // With its code changed from the town to 4, the first part of Lyon,69123,Rhone is stored as
    // the country.
    EXPECT_EQ(
        value(QStringLiteral("SELECT Pays FROM Lieux WHERE Pays <> '' LIMIT 1")), QStringLiteral("Lyon"));
}

TEST_F(KLImportGedcomWindowTest, AFinishedImportReportsItsPlacesAndAsksNothingWithoutMedia)
{
    Posts ended(KLImportDidEnd);
    Posts changed(QStringLiteral("KLDatabaseHasChanged"));
    openOn(ged("1 SOUR OTHER\n", kTwoPersons));
    window->launchButton()->click();
    EXPECT_EQ(window->state().state(), State::Running);
    EXPECT_FALSE(window->launchButton()->isEnabled());
    EXPECT_TRUE(window->cancelButton()->isEnabled());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(response, KLModalResponseStop);
    EXPECT_FALSE(window->isImportCancelled());
    ASSERT_EQ(alerts.requests.size(), 1) << "the end alert alone";
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_IMPORT_GEDCOM"));
    EXPECT_TRUE(alerts.requests[0].informativeText.startsWith(
        text("KLLOC_IMPORT_GEDCOM_OPERATION").arg(KLRequeteLieux(&familyDocument()).getLocalisedPlaces())));
    EXPECT_TRUE(alerts.requests[0].informativeText.contains(QStringLiteral("UTF-8")));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("2"));
    EXPECT_EQ(window->progressBar()->value(), 100) << "full once the file is ready";
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count, 1);
    // The numbering tells its own change; the import's is left to the
    // document, once the window has closed.
    const auto *sosa = familyDocument().sosaMaker();
    // No post at all is accepted too: the loop forbids only those from a sender other than the
    // numbering.
    for (const void *sender : changed.senders)
        EXPECT_EQ(sender, sosa);
}

// The engine reports every record: the window shows the counts and the
// share as its bar moves by whole percents, not in a queued update per
// record, and ends on the final counts.
TEST_F(KLImportGedcomWindowTest, TheRunIsShownByWholePercentsAndEndsOnTheFinalCounts)
{
    openOn(ged("1 SOUR OTHER\n", manyPersons(3000)));
    // Qt delivers a queued call as a MetaCall event, so this filter counts the queued updates that
    // reach the window. It returns false to let each event go on to its receiver.
    struct QueuedCalls : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MetaCall)
                ++count;
            return false;
        }
    } calls;
    window->installEventFilter(&calls);
    QSignalSpy values(window->progressBar(), &QProgressBar::valueChanged);
    window->launchButton()->click();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(response, KLModalResponseStop);
    // One update for each of the 3000 records would go far past this limit, which leaves some room
    // over the 100 percents.
    EXPECT_LE(calls.count, 120) << "about one update a percent";
    EXPECT_GT(values.count(), 10) << "the bar moves";
    const auto *totals = window->dialog()->findChild<QLabel *>(QStringLiteral("labelTotaux"));
    ASSERT_TRUE(totals);
    // The file has 3000 person records and no record of another kind, hence 3000 twice and four
    // zeros.
    EXPECT_EQ(totals->text(),
        text("KLLOC_IMPORT_GEDCOM_AVANCEMENT").arg(3000).arg(3000).arg(0).arg(0).arg(0).arg(0));
}

TEST_F(KLImportGedcomWindowTest, TheMediaFoundAreListedAndTheSecondAnswerCopiesNothing)
{
    writeFile(
        root.filePath(QStringLiteral("photo.jpg")), QByteArray("\xFF\xD8\xFF\xE0 not much of a picture", 25));
    const QString path = ged("1 SOUR OTHER\n",
        "0 @I1@ INDI\n1 NAME Jean /Martin/\n1 OBJE\n2 FILE photo.jpg\n2 FORM jpg\n"
        "1 OBJE\n2 FILE gone.jpg\n2 FORM jpg\n");
    openOn(path);
    alerts.answer(KLAlertButton::Default); // the end alert
    alerts.answer(KLAlertButton::Alternate); // no copy
    window->launchButton()->click();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(response, KLModalResponseStop);
    ASSERT_EQ(alerts.requests.size(), 2);
    const QString list = alerts.requests[1].informativeText;
    // The list gives the path with symbolic links resolved, which differs from the plain one where
    // the temporary folder is reached through a link.
    EXPECT_TRUE(
        list.contains(text("KLLOC_IMPORT_GEDCOM_MEDIA_TROUVE")
                          .arg(QFileInfo(root.filePath(QStringLiteral("photo.jpg"))).canonicalFilePath())))
        << list.toStdString();
    EXPECT_TRUE(list.contains(text("KLLOC_IMPORT_GEDCOM_MEDIA_MANQUANT").arg(QStringLiteral("gone.jpg"))))
        << list.toStdString();
    EXPECT_EQ(alerts.requests[1].defaultButton, text("KLLOC_OUI_CAP"));
}

TEST_F(KLImportGedcomWindowTest, ACancelWhileRunningEndsOnlyWhenTheWorkerHasRolledBack)
{
    openOn(ged("1 SOUR OTHER\n", kTwoPersons));
    {
        // The worker waits for the document before it writes anything.
        QMutexLocker held(&familyDocument().documentLock());
        // Both clicks come while the lock is held, so the cancel is certain to arrive before the
        // worker has written. The block ends before the wait, since the worker needs the lock to
        // reach its end.
        window->launchButton()->click();
        window->cancelButton()->click();
        EXPECT_EQ(window->state().state(), State::Stopping);
        EXPECT_FALSE(window->cancelButton()->isEnabled());
        EXPECT_FALSE(window->launchButton()->isEnabled());
        QCoreApplication::processEvents();
        EXPECT_FALSE(response) << "the window waits for the worker";
        EXPECT_TRUE(window->isImportCancelled());
    }
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(response, KLModalResponseAbort);
    EXPECT_TRUE(window->isImportCancelled());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("0"));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLImportGedcomWindowTest, ClosingAReadyWindowAborts)
{
    openOn(ged("1 SOUR OTHER\n", kTwoPersons));
    window->dialog()->reject();
    // No wait is needed: with no worker busy, the window gives its response inside reject().
    EXPECT_EQ(response, KLModalResponseAbort);
    EXPECT_TRUE(window->isImportCancelled());
}

namespace
{

// The preparation runs on a worker held up where it takes the document
// lock, once the file is read, decoded and split.
class KLImportGedcomPreparationTest : public KLImportGedcomWindowTest
{
protected:
    // Opens the window, the test holding the document lock, and waits until
    // the preparation stands at the lock with its share shown.
    void openHeldUp()
    {
        // Needs the lock held by the caller; without it the worker would go on and the bar would
        // not rest at 40. The 3000 persons give the first pass enough records to move the bar
        // afterwards.
        window = std::make_unique<KLImportGedcomWindow>(
            familyDocument(), ged("1 SOUR OTHER\n", manyPersons(3000), "many.ged"));
        window->open([this](int r) { response = r; });
        const QProgressBar *bar = window->progressBar();
        ASSERT_TRUE(klWaitFor([bar] { return bar->maximum() == 100 && bar->value() == 40; }))
            << bar->minimum() << " " << bar->maximum() << " " << bar->value();
        EXPECT_EQ(window->state().state(), State::Preparing);
    }
};

// The event loop goes on while the file is read: a timer fires, the bar
// shows the share read, and the first pass moves it on.
TEST_F(KLImportGedcomPreparationTest, TheWindowAnswersWhileTheFileIsRead)
{
    // The spy needs the window's bar, which exists only after openHeldUp, and it is read after the
    // lock's block has ended; the optional allows both.
    std::optional<QSignalSpy> values;
    {
        QMutexLocker held(&familyDocument().documentLock());
        openHeldUp();
        values.emplace(window->progressBar(), &QProgressBar::valueChanged);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(0);
        // A timer of 0 fires whenever the event loop has nothing else waiting, so three ticks show
        // that the loop is not blocked by the preparation.
        EXPECT_TRUE(klWaitFor([&ticks] { return ticks > 2; }));
        EXPECT_TRUE(window->cancelButton()->isEnabled());
        EXPECT_FALSE(window->launchButton()->isEnabled());
    }
    ASSERT_TRUE(klWaitFor([this] { return window->state().state() == State::Ready; }));
    // The bar stood at 40 while the worker was at the lock, so a value strictly between 40 and 100
    // comes from the work done after it.
    const bool firstPassShown = std::any_of(values->begin(), values->end(),
        [](const QList<QVariant> &v) { return v.first().toInt() > 40 && v.first().toInt() < 100; });
    EXPECT_TRUE(firstPassShown) << "the first pass moves the bar";
    // The bar is back at 0 by now, which is why the earlier values were recorded.
    EXPECT_EQ(window->progressBar()->value(), 0) << "ready for the import";
    EXPECT_TRUE(window->launchButton()->isEnabled());
}

// A cancel while the file is read ends the window as aborted once the
// reading has stopped; the family file is as it was and the import
// counter is off.
TEST_F(KLImportGedcomPreparationTest, ACancelDuringThePreparationLeavesTheFamilyFileAsItWas)
{
    const QStringList before = dump(familyConnection());
    {
        QMutexLocker held(&familyDocument().documentLock());
        openHeldUp();
        cancelWhileHeldUp();
    }
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(response, KLModalResponseAbort);
    EXPECT_TRUE(window->isImportCancelled());
    EXPECT_EQ(familyDocument().nextIdForImport(), 0);
    EXPECT_EQ(dump(familyConnection()), before);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// A window that goes while its file is read drops what the reading brings.
TEST_F(KLImportGedcomPreparationTest, AWindowGoneDuringThePreparationDropsItsResult)
{
    const QStringList before = dump(familyConnection());
    {
        QMutexLocker held(&familyDocument().documentLock());
        openHeldUp();
    }
    // The lock is free again at this point; a window that waited for its worker while this thread
    // held the lock would never finish closing.
    window.reset();
    // Delivers whatever the worker may still have queued, so that the checks below would see a
    // late result.
    QCoreApplication::processEvents();
    EXPECT_FALSE(response);
    EXPECT_EQ(familyDocument().nextIdForImport(), 0);
    EXPECT_EQ(dump(familyConnection()), before);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace

namespace
{

// Answers every alert at once but the question of copying the media, which
// waits for the test.
class HeldMediaQuestion : public KLScriptedAlertService
{
public:
    void openAlert(const KLAlertRequest &request, KLAlertCompletion completion) override
    {
        // The question is recognised by its Yes button. It is still added to the requests, and
        // keeping its completion uncalled leaves the import waiting at that point.
        if (request.defaultButton == text("KLLOC_OUI_CAP")) {
            requests.append(request);
            held = std::move(completion);
            return;
        }
        KLScriptedAlertService::openAlert(request, std::move(completion));
    }
    // Empty until the question has been asked; calling it with a button gives the answer.
    KLAlertCompletion held;
};

class KLImportGedcomMediaCopyTest : public KLImportGedcomWindowTest
{
protected:
    // Imports a person with three pictures beside the file, up to the question.
    void importUpToTheQuestion()
    {
        QByteArray records = "0 @I1@ INDI\n1 NAME Jean /Martin/\n";
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = "photo" + QByteArray::number(i) + ".png";
            writeFile(root.filePath(QString::fromLatin1(name)), "png bytes " + name);
            records += "1 OBJE\n2 FILE " + name + "\n2 FORM png\n";
        }
        openOn(ged("1 SOUR OTHER\n", records));
        window->launchButton()->click();
        // The person is in the family file by now; only the copy is still to be decided.
        ASSERT_TRUE(klWaitFor([this] { return bool(question.held); }));
    }
    QStringList packageFiles()
    {
        QStringList files;
        QDirIterator it(familyDocument().packagePath() + QStringLiteral("/Media"), QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QFileInfo(it.next()).fileName();
        // The iterator gives no fixed order, so the names are sorted to compare with a list.
        files.sort();
        return files;
    }
    HeldMediaQuestion question;
};

// The files are copied on a worker: the window answers meanwhile, its bar
// counts the files, and the import ends once they are all in the package.
TEST_F(KLImportGedcomMediaCopyTest, TheMediaAreCopiedWhileTheWindowAnswers)
{
    importUpToTheQuestion();
    // Made after the import has reached the question, so the values it records belong to the copy.
    QSignalSpy values(window->progressBar(), &QProgressBar::valueChanged);
    {
        // The worker waits for the document before it copies anything.
        QMutexLocker held(&familyDocument().documentLock());
        // Answering Yes starts the copy, and the call comes back although the worker is stopped at
        // the lock.
        question.held(KLAlertButton::Default);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(0);
        EXPECT_TRUE(klWaitFor([&ticks] { return ticks > 2; }));
        EXPECT_FALSE(response);
        EXPECT_TRUE(window->cancelButton()->isEnabled());
    }
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(response, KLModalResponseStop);
    EXPECT_EQ(packageFiles(),
        (QStringList {
            QStringLiteral("photo0.png"), QStringLiteral("photo1.png"), QStringLiteral("photo2.png") }));
    // Updates are merged while the GUI thread is busy: a fast copy may show
    // its last share only, never none.
    const bool counted = std::any_of(
        values.begin(), values.end(), [](const QList<QVariant> &v) { return v.first().toInt() > 0; });
    EXPECT_TRUE(counted) << "the bar counts the files";
}

// A cancel during the copy stops it before the next file; the import, which
// was committed, ends as finished.
TEST_F(KLImportGedcomMediaCopyTest, ACancelStopsTheCopyOfTheMedia)
{
    importUpToTheQuestion();
    {
        QMutexLocker held(&familyDocument().documentLock());
        question.held(KLAlertButton::Default);
        cancelWhileHeldUp();
    }
    ASSERT_TRUE(waitForEnd());
    // Stop and not Abort: unlike a cancel while the records are imported, this one undoes nothing.
    EXPECT_EQ(response, KLModalResponseStop);
    // The cancel came while the worker stood before its first file, so none of the three was
    // copied.
    EXPECT_TRUE(packageFiles().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("1"));
}

} // namespace
