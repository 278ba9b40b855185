// The owner's media window driven offscreen on a family file made from the
// shipped scripts: what it shows of the current media and how previous,
// next and the thumbnails move through the list, which notices reload it,
// what its date, privacy and comment store, and the edit window that a
// thumbnail's double click opens over it.
#include "Medias/Fenetres/KLSaisieMediasWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Medias/KLImageBrowserModel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace
{

using Kind = KLMediaOwner::Kind;

// Drives one media window over a fresh family file with three seeded people, and checks what it
// shows against both its model and the stored rows. A test attaches media first and opens the
// window afterwards, because the list is read on opening and later only follows a change notice, a
// change of owner or a new showing. Alerts and database reads come from the base fixture. The
// window works on the fixture's document, so it has to go before that document does.
class KLSaisieMediasWindowTest : public KLShippedFamilyFileFixture
{
protected:
    // Fixed codes let the tests name owners by number: 10 is Jean, 11 Anne and 12 Paul. If the
    // document can't be created, the fatal assertion skips the seeding, and GoogleTest then
    // doesn't run the test body.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES "
                            "(10, 'Jean', 109), (11, 'Anne', 102), (12, 'Paul', 109);"));
    }
    void TearDown() override
    {
        // The window, and what it left to delete, before the document.
        window.reset();
        // Objects given to deleteLater wait for an event loop, and none runs between here and the
        // base TearDown. Sending the posted DeferredDelete events with a null receiver destroys
        // them now, while the document they may refer to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }
    // Outside files lie in the test's folder, beside the package.
    QString file(const QString &name) const { return root.filePath(name); }
    QString picture(const QString &name, QColor colour = QColor(200, 80, 40))
    {
        return klPicture(file(name), QSize(120, 90), colour);
    }
    qint64 attach(qint64 owner, const QString &path) { return klAttachMedia(doc(), owner, path); }
    // The window must be exposed before it is returned: thumbnail rectangles and simulated clicks
    // depend on a finished layout. The wait is only an EXPECT, so a failed exposure is reported
    // and the test goes on.
    KLSaisieMediasWinController *open(qint64 owner, qint64 index = 0)
    {
        window = std::make_unique<KLSaisieMediasWinController>(
            &doc(), KLMediaOwner { Kind::Individu, owner }, index);
        window->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        return window.get();
    }
    QString caption() const { return window->ui().labelPosition->text(); }
    // Anything but exactly one selected thumbnail gives -1, which no valid media index equals, so
    // an empty or a multiple selection fails the comparisons made with it.
    int selectedRow() const
    {
        const QModelIndexList rows = window->ui().mediasBrowser->selectionModel()->selectedIndexes();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
    // Reads the stored row past the window and its model. The column name is put into the SQL as
    // text, since an identifier can't be a bound value, so it must be a real column of Medias. An
    // unset column compares equal to QString(), as Qt treats null and empty strings as equal.
    QString column(qint64 codeID, const char *name)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Medias WHERE CodeID = %2").arg(QLatin1String(name)).arg(codeID));
    }

    KLScriptedFileChooser chooser;
    // Reset in TearDown rather than left to the destructor: members die only after the base
    // TearDown has run, which would be too late for a window built on the document.
    std::unique_ptr<KLSaisieMediasWinController> window;
};

TEST_F(KLSaisieMediasWindowTest, ItShowsTheCurrentMediaAndWalksThroughTheListByButtonsAndThumbnails)
{
    attach(10, picture(QStringLiteral("a.png")));
    writeFile(file(QStringLiteral("acte.pdf")), QByteArray(1500, 'x'));
    attach(10, file(QStringLiteral("acte.pdf")));
    // This file is never written, so the third media is a record without a file; the "-" expected
    // as its size further down comes from that.
    attach(10, file(QStringLiteral("absent.jpg")));
    open(10);
    // Checks the model's own signals and indexes through each step and owner change below. As a
    // local it is gone before TearDown destroys the window that owns the model.
    QAbstractItemModelTester tester(window->browserModel());
    const KLSaisieMediaUi &ui = window->ui();
    EXPECT_EQ(window->window()->windowTitle(), window->model().currentTitles().windowTitle);
    EXPECT_TRUE(window->window()->windowTitle().endsWith(window->model().titreOwner()));
    ASSERT_EQ(window->browserModel()->rowCount(), 3);
    EXPECT_EQ(caption(), QStringLiteral("1/3"));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_FALSE(ui.btnPrevious->isEnabled());
    EXPECT_TRUE(ui.btnNext->isEnabled());
    EXPECT_TRUE(ui.vueMedia->hasImage()) << "the large view shows the picture";
    EXPECT_TRUE(ui.scrollView->isVisibleTo(window->window()));

    // Each step shows the model's media and facts, and selects its thumbnail.
    for (const char *expected : { "2/3", "3/3" }) {
        // Starting from 1/3, two clicks reach 2/3 and 3/3. The caption is compared with fixed
        // text, the other fields with the model, so a step that moves the model but not the
        // display fails here, and so does the reverse.
        QTest::mouseClick(ui.btnNext, Qt::LeftButton);
        SCOPED_TRACE(expected);
        EXPECT_EQ(caption(), QLatin1String(expected));
        EXPECT_EQ(selectedRow(), window->model().currentMediaIndex());
        EXPECT_EQ(ui.textTaille->text(), window->model().bFileSize());
        EXPECT_EQ(ui.textDimensions->text(), window->model().bImageSize());
        EXPECT_EQ(ui.textType->text(), window->model().bFileType());
    }
    EXPECT_TRUE(ui.btnPrevious->isEnabled());
    EXPECT_FALSE(ui.btnNext->isEnabled());
    EXPECT_EQ(ui.textTaille->text(), QStringLiteral("-")) << "the missing file";

    // A click on the first thumbnail makes it current.
    KLImageBrowserView *browser = ui.mediasBrowser;
    // After the walk to the last media the first thumbnail may be scrolled out of sight. Its
    // rectangle is in viewport coordinates, so without this scroll the click could land outside
    // the viewport.
    browser->scrollTo(window->browserModel()->index(0));
    const QRect first = browser->visualRect(window->browserModel()->index(0));
    ASSERT_TRUE(first.isValid());
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(caption(), QStringLiteral("1/3"));
    EXPECT_EQ(window->model().currentMediaIndex(), 0);
    EXPECT_FALSE(ui.btnPrevious->isEnabled());

    // Another owner with one media, in the same window: 1/1, both buttons off.
    attach(11, picture(QStringLiteral("anne.png")));
    // Index 4 lies beyond the only media of this owner, yet the caption has to read 1/1: a
    // starting index that is too large is brought back into the list.
    window->changeOwner({ Kind::Individu, 11 }, 4);
    EXPECT_EQ(caption(), QStringLiteral("1/1"));
    EXPECT_FALSE(ui.btnPrevious->isEnabled());
    EXPECT_FALSE(ui.btnNext->isEnabled());
    EXPECT_TRUE(window->window()->windowTitle().contains(QLatin1String("Anne")));

    // An owner without media: nothing to show, nothing to edit.
    window->changeOwner({ Kind::Individu, 12 }, 0);
    EXPECT_EQ(window->browserModel()->rowCount(), 0);
    EXPECT_TRUE(ui.labelAucunMedia->isVisibleTo(window->window()));
    EXPECT_FALSE(ui.scrollView->isVisibleTo(window->window()));
    // The three states are joined by "or" inside EXPECT_FALSE, so a single enabled control is
    // enough to fail.
    EXPECT_FALSE(ui.textFieldDate->isEnabled() || ui.cbPrive->isEnabled() || ui.btnNext->isEnabled());
}

TEST_F(KLSaisieMediasWindowTest, NoticesOfAnotherDocumentLeaveTheListAndTheOwnDocumentsReloadIt)
{
    attach(10, picture(QStringLiteral("a.png")));
    open(10);
    ASSERT_EQ(window->browserModel()->rowCount(), 1);
    // Attached behind the window's back: the row is in the file, but the list stays at one until a
    // notice arrives.
    attach(10, picture(QStringLiteral("b.png")));
    KLNotificationCenter &centre = KLNotificationCenter::defaultCenter();
    // The notice carries the URL of another family file, which is how the window tells that it
    // isn't concerned.
    centre.post(KLDatabaseHasChanged, this,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(root.filePath(QStringLiteral("Autre.kinloom"))) } });
    EXPECT_EQ(window->browserModel()->rowCount(), 1);
    EXPECT_EQ(caption(), QStringLiteral("1/1"));
    // Without a URL the notice counts as the window's own. The rows are read right after the post,
    // with no event loop turn between, so the reload has to happen inside the post itself.
    centre.post(KLDatabaseHasChanged, this);
    EXPECT_EQ(window->browserModel()->rowCount(), 2);
    EXPECT_EQ(caption(), QStringLiteral("1/2"));
    EXPECT_TRUE(window->ui().btnNext->isEnabled());

    // Hidden, it reads nothing until it shows again.
    window->window()->close();
    ASSERT_FALSE(window->window()->isVisible());
    attach(10, picture(QStringLiteral("c.png")));
    centre.post(KLDatabaseHasChanged, this);
    EXPECT_EQ(window->browserModel()->rowCount(), 2);
    window->window()->show();
    // Showing the window catches up on the notice it let pass while hidden: the third picture is
    // there at once, without another post.
    EXPECT_EQ(window->browserModel()->rowCount(), 3);
    EXPECT_EQ(caption(), QStringLiteral("1/3"));
}

TEST_F(KLSaisieMediasWindowTest, TheDatePrivacyAndCommentOfTheCurrentMediaAreStored)
{
    const qint64 media = attach(10, picture(QStringLiteral("a.png")));
    open(10);
    const KLSaisieMediaUi &ui = window->ui();

    // A date the field refuses: its alert, and nothing stored.
    ui.textFieldDate->setFocus();
    // Return ends the entry and sets off the check. The alert may come in a later turn of the
    // event loop, hence the wait before the column is read.
    QTest::keyClicks(ui.textFieldDate, QStringLiteral("31/02/18x0"));
    QTest::keyClick(ui.textFieldDate, Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
    EXPECT_EQ(column(media, "DateGed"), QString());

    // Selecting everything makes the new digits replace whatever the refused entry left in the
    // field.
    ui.textFieldDate->selectAll();
    QTest::keyClicks(ui.textFieldDate, QStringLiteral("1890"));
    QTest::keyClick(ui.textFieldDate, Qt::Key_Return);
    // Two separate waits: first for the row to be written, then for the reload to bring the new
    // date into the model.
    ASSERT_TRUE(klWaitFor([&] { return column(media, "DateGed") == QLatin1String("1890"); }))
        << qPrintable(column(media, "DateGed"));
    // The change notice reloads the window on the same media.
    ASSERT_TRUE(klWaitFor([&] { return window->model().currentMedia()->bDate() == QLatin1String("1890"); }));
    EXPECT_EQ(ui.textFieldDate->text(), QStringLiteral("1890"));

    QTest::mouseClick(ui.cbPrive, Qt::LeftButton);
    EXPECT_EQ(column(media, "Private"), QStringLiteral("1"));

    ui.textViewComment->setFocus();
    QTest::keyClicks(ui.textViewComment, QStringLiteral("Photo du mariage"));
    // Nothing is pressed to store the comment; moving the focus to another field ends the editing
    // and writes it.
    ui.textFieldDate->setFocus();
    QCoreApplication::processEvents();
    // A new record object reads the note and the privacy from the document instead of trusting
    // what the window holds. Trimming leaves out white space around the stored text.
    KLMedia stored(media, &doc());
    EXPECT_EQ(stored.note().atStrNote().string().trimmed(), QStringLiteral("Photo du mariage"));
    EXPECT_TRUE(stored.bPrive());
}

// An order the file refuses to write, by a move or a sort, is told in an
// alert with its key, and the window still shows the stored order.
TEST_F(KLSaisieMediasWindowTest, AnOrderTheFileRefusesIsToldAndTheStoredOrderStays)
{
    const qint64 a = attach(10, picture(QStringLiteral("a.png")));
    const qint64 b = attach(10, picture(QStringLiteral("b.png")));
    const qint64 c = attach(10, picture(QStringLiteral("c.png")));
    open(10);
    // Lists the codes in the order the window's model holds them, which is the order shown and not
    // a fresh read of the table.
    const auto order = [this] {
        QList<qint64> medias;
        for (const KLImageObjectItem &item : window->model().items())
            medias << item.codeIDMedia();
        return medias;
    };
    ASSERT_EQ(order(), (QList<qint64> { a, b, c }));
    // Any update that names Ordre now aborts, while reads and other writes still work. A temporary
    // trigger belongs to its connection and never enters the family file.
    seed(QStringLiteral("CREATE TEMP TRIGGER refused BEFORE UPDATE OF Ordre ON LiensMedias "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    // If it were written, the move would bring the third media to the front and give c, a, b. The
    // window must not keep such an order once the write has failed.
    const std::function<void()> commands[] = {
        [this] { window->imageBrowserMoveItemsAtIndexes({ 2 }, 0); },
        [this] { window->clickTriParNom(); },
    };
    for (const auto &command : commands) {
        // Emptied for each command, so that the single alert counted next belongs to this one.
        alerts.requests.clear();
        command();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_RECORD_SAVE_FAILED")));
        EXPECT_EQ(order(), (QList<qint64> { a, b, c }));
        EXPECT_EQ(window->ui().mediasBrowser->model()->rowCount(), 3);
    }
    seed(QStringLiteral("DROP TRIGGER refused;"));
}

} // namespace
