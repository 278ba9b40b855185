/*
 * Drives an event's source list through its real widgets and checks what reaches the owner. The
 * fixture builds the list on a recording owner, gives it an event and a person, and puts its main
 * view in a shown window, so clicks, focus and modal levels act as in use. A test allows adding,
 * opens the picker with the add button, selects a source there and confirms; the choice returns to
 * the list, which appends a row and calls the owner. Assertions look at both ends of that path:
 * widgets and rows on one side, the owner's records and counters on the other.
 */
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/KLPickSourceModel.h"
#include "Saisie/Sources/KLSourcesFixture.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Keeps what the list reports and does nothing with it. Since no citation is written to the
// database here, rows added through the picker never get a record number, and a removal reports 0.
class RecordingOwner : public KLSourceEventOwner
{
public:
    explicit RecordingOwner(MyDocument *document)
        : document(document)
    {
    }
    MyDocument *mainDocument() const override { return document; }
    void didChooseNewSource(const KLSourceChoice &choice) override { chosen << choice.codeID; }
    void removeLienSource(qint64 codeID) override { removed << codeID; }
    void didEditSource(const KLSourceEdit &edit) override { edits << edit.citation; }
    void enableControls() override { ++enabled; }
    void positionneVues() override { ++positioned; }

    // Borrowed from the fixture and never deleted here. This object outlives the list that calls
    // it, because TearDown() resets the list first.
    MyDocument *document;
    QList<qint64> chosen;
    QList<qint64> removed;
    QStringList edits;
    int enabled = 0;
    int positioned = 0;
};

// A window holding the list, as an owner's layout does.
class HostController : public KLWindowController
{
public:
    explicit HostController(QWidget *list)
    {
        auto *window = new KLWindow;
        setWindow(window);
        auto *root = new QWidget(window);
        auto *layout = new QVBoxLayout(root);
        // The layout reparents the view into this window. The stretch after it takes the spare
        // height, so the list is not pulled out to fill the window.
        layout->addWidget(list);
        layout->addStretch(1);
        window->setCentralWidget(root);
        awakeFromNib();
        window->resize(520, 360);
        // Shown at once, because keyboard focus takes effect only in a visible window and the
        // citation test needs it.
        window->show();
    }
};

class KLSourceEventControllerTest : public KLSourcesFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: the owner, the event and the person below are all built on its
        // document.
        KLSourcesFixture::SetUp();
        owner = std::make_unique<RecordingOwner>(&familyDocument());
        list = std::make_unique<KLSourceEventController>(owner.get(), true);
        list->setCurrentEvent(KLEvenement(naissance, &familyDocument()));
        const KLIndividu person(anne, &familyDocument());
        list->setEventOwner(&person);
        host = std::make_unique<HostController>(list->mainView());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp(): the list is invalidated while its view and
        // window still exist, then the window goes, then the list.
        list->invalidate();
        host->close();
        host.reset();
        list.reset();
        // Objects given to deleteLater() die only when their DeferredDelete event is handled, and
        // no event loop runs between tests. They are flushed here, before the base takes down the
        // document they may refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLSourcesFixture::TearDown();
    }
    // Opens the picker and chooses the row of the source.
    void pick(qint64 codeID)
    {
        // Needs adding to be allowed, since a click on a disabled button does nothing. A failing
        // ASSERT leaves only this helper and not the test that called it, so callers check the
        // rows, the buttons or the selection afterwards.
        QTest::mouseClick(list->btnAddSource(), Qt::LeftButton);
        // The click returns while the picker is still open, so its modal level does not block and
        // the test can go on driving it.
        KLPickSourceController *picker = list->pickSourceWinCtrl();
        ASSERT_TRUE(picker);
        ASSERT_TRUE(picker->model()->selectSource(codeID));
        QTest::mouseClick(picker->btnOK(), Qt::LeftButton);
    }

    std::unique_ptr<RecordingOwner> owner;
    std::unique_ptr<KLSourceEventController> list;
    std::unique_ptr<HostController> host;
};

TEST_F(KLSourceEventControllerTest, NewListAddsNothingUntilTheOwnerAllowsIt)
{
    // Adding is off until the owner turns it on, while the remove, edit and citation controls
    // depend on there being a row.
    EXPECT_FALSE(list->allowAddSource());
    EXPECT_FALSE(list->btnAddSource()->isEnabled());
    EXPECT_FALSE(list->btnRemoveSource()->isEnabled());
    EXPECT_FALSE(list->tfCommentaire()->isEnabled());
    EXPECT_EQ(list->titleLabel()->text(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SOURCE_PL_CAP")) + QStringLiteral(" (0)"));
    list->setAllowAddSource(true);
    EXPECT_TRUE(list->btnAddSource()->isEnabled());
}

TEST_F(KLSourceEventControllerTest, PickedSourceBecomesTheSelectedLastRow)
{
    list->setAllowAddSource(true);
    QTest::mouseClick(list->btnAddSource(), Qt::LeftButton);
    KLPickSourceController *picker = list->pickSourceWinCtrl();
    ASSERT_TRUE(picker);
    // First level over the main window, titled with the event and the person.
    EXPECT_EQ(KLFauxModal::modalWindow(), picker->window());
    const QString title = picker->window()->windowTitle();
    EXPECT_TRUE(title.contains(KLEvenement(naissance, &familyDocument()).strType())) << qPrintable(title);
    EXPECT_TRUE(title.contains(QStringLiteral("Anne"))) << qPrintable(title);
    EXPECT_TRUE(picker->btnNewSource()->isVisibleTo(picker->window()));
    ASSERT_TRUE(picker->model()->selectSource(livre));
    QTest::mouseClick(picker->btnOK(), Qt::LeftButton);

    // OK ends the picker completely: the list lets go of its controller and no modal level
    // remains, which the next click on the add button relies on.
    EXPECT_FALSE(list->pickSourceWinCtrl());
    EXPECT_EQ(KLFauxModal::modalWindow(), nullptr);
    EXPECT_EQ(owner->chosen, QList<qint64> { livre });
    ASSERT_EQ(list->arrSources().size(), 1);
    EXPECT_EQ(list->tableViewSources()->currentIndex().row(), 0);
    EXPECT_TRUE(list->tfCommentaire()->isEnabled());
    // The field is enabled but empty: a picked source starts with no citation text.
    EXPECT_EQ(list->tfCommentaire()->text(), QString());
    EXPECT_TRUE(list->btnRemoveSource()->isEnabled());
    EXPECT_TRUE(list->btnEditSource()->isEnabled());
    EXPECT_TRUE(list->titleLabel()->text().endsWith(QStringLiteral(" (1)")));

    // The same source again: refused, the list unchanged.
    pick(livre);
    EXPECT_EQ(list->arrSources().size(), 1);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_USED_LIENSOURCE_MESS")));
}

TEST_F(KLSourceEventControllerTest, CancelNewSourceAndClosingThePickerAddNothing)
{
    list->setAllowAddSource(true);
    QTest::mouseClick(list->btnAddSource(), Qt::LeftButton);
    ASSERT_TRUE(list->pickSourceWinCtrl());
    QTest::mouseClick(list->pickSourceWinCtrl()->btnCancel(), Qt::LeftButton);
    EXPECT_FALSE(list->pickSourceWinCtrl());
    // The counter is never reset, so the values 1, 2 and 3 in this test show that each way out of
    // the picker calls the owner exactly once.
    EXPECT_EQ(owner->enabled, 1);

    // New source with no source window installed in this test: its alert shows.
    QTest::mouseClick(list->btnAddSource(), Qt::LeftButton);
    ASSERT_TRUE(list->pickSourceWinCtrl());
    QTest::mouseClick(list->pickSourceWinCtrl()->btnNewSource(), Qt::LeftButton);
    EXPECT_FALSE(list->pickSourceWinCtrl());
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(owner->enabled, 2);
    EXPECT_EQ(KLFauxModal::modalWindow(), nullptr);

    // Closed from its title bar: a cancellation too.
    QTest::mouseClick(list->btnAddSource(), Qt::LeftButton);
    ASSERT_TRUE(list->pickSourceWinCtrl());
    list->pickSourceWinCtrl()->window()->close();
    EXPECT_FALSE(list->pickSourceWinCtrl());
    EXPECT_EQ(owner->enabled, 3);
    EXPECT_TRUE(list->arrSources().isEmpty());
    EXPECT_TRUE(owner->chosen.isEmpty());
}

TEST_F(KLSourceEventControllerTest, PickerOverAFakeModalWindowIsTheSecondLevel)
{
    // With the host window already at the first level, the picker has to stack above it.
    // topWindow() then gives the picker and modalWindow() still the host, whereas in the test
    // above the picker itself was modalWindow().
    host->openModalFirstLevelWithOwner(nullptr);
    ASSERT_TRUE(host->window()->isModalWindow());
    list->setAllowAddSource(true);
    QTest::mouseClick(list->btnAddSource(), Qt::LeftButton);
    ASSERT_TRUE(list->pickSourceWinCtrl());
    EXPECT_EQ(KLFauxModal::topWindow(), list->pickSourceWinCtrl()->window());
    EXPECT_EQ(KLFauxModal::modalWindow(), host->window());
    QTest::mouseClick(list->pickSourceWinCtrl()->btnCancel(), Qt::LeftButton);
    EXPECT_EQ(KLFauxModal::topWindow(), nullptr);
    EXPECT_EQ(KLFauxModal::modalWindow(), host->window());
    // Modal levels are read through static functions, so they belong to the whole program. The one
    // opened here is closed here.
    host->closeModalFirstLevel();
}

TEST_F(KLSourceEventControllerTest, DisclosureHidesTheListAndItsButtons)
{
    list->setAllowAddSource(true);
    // A selected row is needed first: with an empty list the remove and edit buttons would be
    // disabled anyway and the checks after the click would prove nothing.
    pick(registre);
    ASSERT_TRUE(list->btnRemoveSource()->isEnabled());
    const int open = list->hauteurAffichage();

    QTest::mouseClick(list->disclosureButton(), Qt::LeftButton);
    EXPECT_FALSE(list->tableViewSources()->isVisibleTo(list->mainView()));
    EXPECT_FALSE(list->buttonBar()->isVisibleTo(list->mainView()));
    EXPECT_FALSE(list->btnRemoveSource()->isEnabled());
    EXPECT_FALSE(list->btnEditSource()->isEnabled());
    EXPECT_EQ(owner->positioned, 1);
    // Closed, the list reports the height of its title band alone, and the owner is asked once to
    // lay out its views again.
    EXPECT_EQ(list->hauteurAffichage(), list->imageBandeau()->sizeHint().height());
    EXPECT_LT(list->hauteurAffichage(), open);

    // The event panel hides the title band: the list shows whatever the state.
    list->setTitleBandHidden(true);
    EXPECT_TRUE(list->tableViewSources()->isVisibleTo(list->mainView()));
    EXPECT_FALSE(list->imageBandeau()->isVisibleTo(list->mainView()));
}

TEST_F(KLSourceEventControllerTest, CitationTypedInTheFieldReachesTheOwnerOnce)
{
    // Attached before the first row is added, so it follows the model's insert, change and remove
    // signals throughout; Fatal stops the run at the first inconsistency.
    QAbstractItemModelTester tester(list->list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list->setAllowAddSource(true);
    pick(abbe);
    pick(registre);
    ASSERT_EQ(list->tableViewSources()->currentIndex().row(), 1);
    list->tfCommentaire()->setFocus();
    QTest::keyClicks(list->tfCommentaire(), QStringLiteral(" p. 12 "));
    QTest::keyClick(list->tfCommentaire(), Qt::Key_Return);
    // The spaces typed around the text are trimmed before it is compared, stored and reported.
    EXPECT_EQ(owner->edits, QStringList { QStringLiteral("p. 12") });
    EXPECT_EQ(list->arrSources().at(1).lien().citation(), QStringLiteral("p. 12"));
    // Ending the editing again with the same text sends nothing more.
    list->makeEndEditing();
    EXPECT_EQ(owner->edits.size(), 1);

    // Selecting the first row shows its (empty) citation.
    list->tableViewSources()->setCurrentIndex(list->list()->index(0, 0));
    EXPECT_EQ(list->tfCommentaire()->text(), QString());
    // Removing it selects the remaining row.
    QTest::mouseClick(list->btnRemoveSource(), Qt::LeftButton);
    // 0 because the row was never saved. The second row then moves from 1 to 0, and its citation
    // "p. 12" returns to the field.
    EXPECT_EQ(owner->removed, QList<qint64> { 0 });
    EXPECT_EQ(list->tableViewSources()->currentIndex().row(), 0);
    EXPECT_EQ(list->tfCommentaire()->text(), QStringLiteral("p. 12"));
}

} // namespace
