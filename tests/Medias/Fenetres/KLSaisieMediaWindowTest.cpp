/*
 * Drives the strip and one edit window through their own buttons and fields, then checks the
 * widgets, the rows read back with SQL and the answers the delegate received. Each test starts
 * with a fresh family file; pictures are written to a folder beside it, saved as media and handed
 * to open(), which keeps the window in a member until it is reset or replaced. File panels, alerts
 * and desktop opening are scripted objects that record their requests, so a panel's answer has to
 * be queued before the click that asks for it. To see what the file holds, the tests read a column
 * or build a new KLMedia from the code ID.
 */
#include <cmath>
// The missing-file strip and the media edit window driven offscreen on a
// family file made from the shipped scripts: when the strip shows, where the
// media view stands beside it, what OK and Cancel store and tell the owner,
// the names a replacement file gives, the date check, notices of other
// documents, the zoom and what the effects and the open commands read.
#include "Medias/Fenetres/KLSaisieMediaModalWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Medias/Fenetres/KLBandeletteMediaController.h"
#include "Medias/Fenetres/KLMediaEffectsWindow.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLMediaRecords.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// Stands for the owner of the window and keeps the answers in order, so a test can tell no answer
// (an empty list) from a single false and from an answer given twice. It does not close the
// window, which is why a test can go on reading it after OK or Cancel.
struct RecordingOwner : KLSaisieMediaDelegate {
    void didEditMediaWithChange(bool changed) override { answers.append(changed); }
    QList<bool> answers;
};

class KLSaisieMediaWindowTest : public KLShippedFamilyFileFixture
{
protected:
    // The base comes first because root and the family document are its work. The ASSERTs keep the
    // test body from running without a document or without the folder the pictures go to.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        files = root.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(files));
    }
    void TearDown() override
    {
        // The window was built on a pointer to the document, so it has to go before the base tears
        // the document down.
        window.reset();
        // Objects given to deleteLater() wait for an event loop, and none runs here. Sending the
        // deferred deletes now destroys them while the document still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    QString file(const QString &name) const { return files + QLatin1Char('/') + name; }
    // Writes a plain one-colour picture as PNG whatever extension the name has. A failed save is
    // reported but the path is returned all the same, so later checks of the test may fail too.
    QString makePicture(const QString &name, int width = 400, int height = 300)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(120, 160, 200));
        const QString path = file(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // A media of the file, saved (package copy and thumbnail made when the
    // file is there).
    KLMedia newMedia(const QString &path) { return klSavedMedia(doc(), path); }
    // The returned pointer is borrowed from the window member and ends at the next open() or
    // reset. The delegate is a raw pointer: an owner local to a loop must outlive the window, so
    // those loops reset the window before the pass ends.
    KLSaisieMediaModalWinController *open(const KLMedia &media, KLSaisieMediaDelegate *delegate)
    {
        window = std::make_unique<KLSaisieMediaModalWinController>(&doc(), media, delegate);
        // The size is set before showing, so every test starts with the same room for the media.
        // At 800 x 700 the media area is large enough for the strip to appear when the stored file
        // is missing.
        window->window()->resize(800, 700);
        window->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        return window.get();
    }
    // Dumps both tables because the text of a note is stored apart from the media row. Equal lists
    // before and after an action mean that neither table changed.
    QStringList stored() { return dumpTable(QStringLiteral("Medias")) + dumpTable(QStringLiteral("Notes")); }
    // The name is put into the SQL as it stands, so it must be a column of Medias. The value comes
    // back as text, hence comparisons with "1" and "0" for the privacy flag.
    QString column(qint64 codeID, const char *name)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Medias WHERE CodeID = %2").arg(QLatin1String(name)).arg(codeID));
    }

    QString files;
    KLScriptedFileChooser chooser;
    KLScriptedDesktopServices desktop;
    RecordingOwner owner;
    // Declared last, so it is destroyed first even without the reset in TearDown, while the owner
    // and the scripted objects above still exist.
    std::unique_ptr<KLSaisieMediaModalWinController> window;
};

// --- The strip ----------------------------------------------------------------------------------

TEST_F(KLSaisieMediaWindowTest, TheStripShowsOnlyForAMissingStoredFileInALargeAreaOrOverTheNotFoundPicture)
{
    // A real picture whose outside file went away (its package copy stays).
    KLMedia moved = newMedia(makePicture(QStringLiteral("moved.png")));
    ASSERT_TRUE(QFile::remove(moved.originalFilePath()));
    // Never copied: it shows the not-found picture.
    KLMedia lost = newMedia(file(QStringLiteral("never-there.jpg")));
    // Copies of a QImage that share their data have the same cache key, so this proves that the
    // very not-found picture is shown and not merely one that looks like it.
    ASSERT_EQ(lost.fullImage().cacheKey(), KLMedia::notFoundImage().cacheKey());
    // Its outside file is there, its package copy is not.
    KLMedia here = newMedia(makePicture(QStringLiteral("here.png")));
    // A second object for the same row as here. Removing the package folder through it affects
    // both, and the outside file, which is still there, is what keeps the strip hidden in both of
    // their cases.
    KLMedia unpacked(here.codeID(), &doc());
    ASSERT_TRUE(QDir(unpacked.folderPathInPackage()).removeRecursively());
    unpacked.deleteVignette();

    QWidget host;
    auto *column = new QVBoxLayout(&host);
    KLBandeletteMediaController strip(&doc());
    column->addWidget(strip.view());
    host.show();
    EXPECT_FALSE(strip.view()->isVisibleTo(&host)) << "hidden when made";

    // The limit is 320 on either side and is strict: 320 x 320 hides the strip, 321 x 320 and 320
    // x 321 show it. The not-found picture shows it even at 10 x 10. The rows run in order on one
    // strip, so "small again" also checks that a visible strip is hidden.
    const struct {
        const char *what;
        KLMedia *media;
        QSizeF area;
        bool shown;
    } cases[] = {
        { "moved, 320 x 320", &moved, { 320, 320 }, false },
        { "moved, 321 wide", &moved, { 321, 320 }, true },
        { "moved, 321 high", &moved, { 320, 321 }, true },
        { "moved, small again", &moved, { 100, 80 }, false },
        { "not-found picture, tiny", &lost, { 10, 10 }, true },
        { "not-found picture, large", &lost, { 900, 700 }, true },
        { "stored file there, large", &here, { 900, 700 }, false },
        { "stored file there, not-found picture", &unpacked, { 10, 10 }, false },
        { "no media", nullptr, { 900, 700 }, false },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(strip.useBandeletteMedia(c.media, QRectF(QPointF(), c.area)), c.shown) << c.what;
        EXPECT_EQ(strip.view()->isVisibleTo(&host), c.shown) << c.what;
        // The strip keeps the media it was given even when it stays hidden; a null media clears
        // it.
        EXPECT_EQ(strip.leMedia().has_value(), c.media != nullptr) << c.what;
    }
}

// Unlike the edit window, which waits for OK, the strip writes the new path to the Medias row
// during the click itself. The 600 x 400 area is over the limit, so the strip is showing when its
// buttons are used.
TEST_F(KLSaisieMediaWindowTest, TheStripReplacesTheFileAtOnceAndLocatesThroughTheDocument)
{
    KLMedia moved = newMedia(makePicture(QStringLiteral("moved.png")));
    ASSERT_TRUE(QFile::remove(moved.originalFilePath()));
    QWidget host;
    auto *rows = new QVBoxLayout(&host);
    KLBandeletteMediaController strip(&doc());
    rows->addWidget(strip.view());
    ASSERT_TRUE(strip.useBandeletteMedia(&moved, QRectF(0, 0, 600, 400)));

    // A cancelled panel changes nothing.
    strip.replaceButton()->click();
    // No answer is queued yet, so the panel is recorded as asked and comes back cancelled.
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(column(moved.codeID(), "FilePath"), moved.originalFilePath());

    const QString found = makePicture(QStringLiteral("found.png"));
    chooser.answer(found);
    strip.replaceButton()->click();
    EXPECT_EQ(column(moved.codeID(), "FilePath"), found);
    EXPECT_EQ(chooser.requests.last().title,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIA_CHOISIR_FICHIER_POUR_REMPLACER")));

    // Without a locater installed the document says the command is not ready.
    const qsizetype before = alerts.requests.size();
    // Compared with the count taken just before, so alerts from earlier steps do not matter.
    strip.locateButton()->click();
    EXPECT_EQ(alerts.requests.size(), before + 1);
}

// --- OK and Cancel ------------------------------------------------------------------------------

TEST_F(KLSaisieMediaWindowTest, AnUnchangedOkTellsFalseAndWritesNothingWithOrWithoutANote)
{
    for (const bool withNote : { false, true }) {
        SCOPED_TRACE(withNote ? "with a note" : "without a note");
        KLMedia media = newMedia(makePicture(QStringLiteral("scan.png")));
        // Gives the window a stored date to show. If OK wrote it back in another form, the dumps
        // taken before and after would differ.
        media.setDateGed(QStringLiteral("12 MAR 1901"));
        ASSERT_TRUE(klShown(media.saveMedia()));
        if (withNote) {
            ASSERT_TRUE(
                media.note().setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Grand-père"))).ok());
        }
        // Lets work queued by the saves above run before the snapshot, so that it is not mistaken
        // for something the window did.
        QCoreApplication::processEvents();
        const QStringList before = stored();
        // The undo counter is read as well as the tables, since an OK that changes nothing must
        // not leave an undo step either.
        const qint64 count = doc().undoManager()->compteur();

        RecordingOwner answers;
        open(media, &answers)->buttonOK()->click();
        EXPECT_EQ(answers.answers, QList<bool> { false });
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(doc().undoManager()->compteur(), count);
        // The window still points to answers, which ends with this pass of the loop.
        window.reset();
    }
}

TEST_F(KLSaisieMediaWindowTest, PrivacyAloneSavesTheMediaOnceWithUndoAndKeepsTheNote)
{
    KLMedia media = newMedia(makePicture(QStringLiteral("scan.png")));
    ASSERT_TRUE(media.note().setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Au dos : 1901"))).ok());
    QCoreApplication::processEvents();
    // Read through a new object to make sure the note is in the file before the window opens;
    // otherwise the later check that it is kept would prove little.
    ASSERT_EQ(KLMedia(media.codeID(), &doc()).note().atStrNote().string(), QStringLiteral("Au dos : 1901"));
    KLSaisieMediaModalWinController *edit = open(media, &owner);
    EXPECT_EQ(edit->textViewComment()->toPlainText(), QStringLiteral("Au dos : 1901"));
    const qint64 count = doc().undoManager()->compteur();

    // The flag starts at 0, so one click sets it to 1 and is the only edit made before OK.
    edit->buttonPriv()->click();
    edit->buttonOK()->click();
    EXPECT_EQ(owner.answers, QList<bool> { true });
    EXPECT_EQ(column(media.codeID(), "Private"), QStringLiteral("1"));
    EXPECT_EQ(KLMedia(media.codeID(), &doc()).note().atStrNote().string(), QStringLiteral("Au dos : 1901"));
    // One undo step, which puts the flag back.
    EXPECT_GT(doc().undoManager()->compteur(), count);
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    EXPECT_EQ(column(media.codeID(), "Private"), QStringLiteral("0"));
    // A single undo empties the stack. This shows that OK registered one step, and also that
    // making the media and its note beforehand left none.
    EXPECT_FALSE(doc().undoManager()->canUndo());
}

// A null delegate is accepted. The privacy click alone is enough to make OK save when there is an
// owner, yet here neither button changes a row.
TEST_F(KLSaisieMediaWindowTest, WithoutADelegateOkAndCancelDoNothing)
{
    KLMedia media = newMedia(makePicture(QStringLiteral("scan.png")));
    const QStringList before = stored();
    KLSaisieMediaModalWinController *edit = open(media, nullptr);
    edit->buttonPriv()->click();
    edit->buttonOK()->click();
    edit->buttonCancel()->click();
    EXPECT_EQ(stored(), before);
}

TEST_F(KLSaisieMediaWindowTest, AnInvalidDateIsRefusedWithItsAlertAndNothingIsStored)
{
    KLMedia media = newMedia(makePicture(QStringLiteral("scan.png")));
    const QStringList before = stored();
    KLSaisieMediaModalWinController *edit = open(media, &owner);
    edit->textFieldDate()->setText(QStringLiteral("45 brumaire de l'an rien"));
    edit->buttonOK()->click();
    // Waits because the alert may be requested after the click has returned.
    ASSERT_TRUE(klWaitFor([this] { return !alerts.requests.isEmpty(); }));
    // The refused text must be quoted to the user; either of the alert's two texts may carry it.
    EXPECT_TRUE(alerts.requests.last().informativeText.contains(QStringLiteral("brumaire"))
        || alerts.requests.last().messageText.contains(QStringLiteral("brumaire")));
    EXPECT_TRUE(owner.answers.isEmpty()) << "the window stays open";
    EXPECT_EQ(stored(), before);

    // A date that reads is stored as its GEDCOM phrase.
    edit->textFieldDate()->setText(QStringLiteral("1905"));
    // The same window is used again, so a refused date must leave it able to accept a corrected
    // one.
    edit->buttonOK()->click();
    EXPECT_EQ(owner.answers, QList<bool> { true });
    EXPECT_EQ(column(media.codeID(), "DateGed"), QStringLiteral("1905"));
}

// --- Replacement --------------------------------------------------------------------------------

TEST_F(KLSaisieMediaWindowTest, AReplacementFileNamesTheWindowAndIsAppliedOnlyOnOk)
{
    // The suffix test depends on case: scan.jpg becomes "scan" with its pixel size, while scan.JPG
    // keeps its suffix and gets "-". The name with %1 would be damaged if it passed through a
    // QString::arg() chain as part of the pattern.
    const struct {
        const char *file;
        const char *name;
        const char *pixels;
    } cases[] = {
        { "scan.jpg", "scan", "64 x 48" },
        { "scan.JPG", "scan.JPG", "-" },
        { "100%1 scan.jpg", "100%1 scan", "64 x 48" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        KLMedia media = newMedia(makePicture(QStringLiteral("old.png")));
        const QString original = media.originalFilePath();
        // The bytes are kept as well as the path, because a package copy could be overwritten
        // without its path changing.
        const QByteArray copy = readFile(media.filePathInPackage());
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString replacement = file(QString::fromUtf8(c.file));
        // The format is named, so the content is JPEG for each of these names, whatever the case
        // of the suffix.
        ASSERT_TRUE(picture.save(replacement, "JPEG"));

        RecordingOwner answers;
        KLSaisieMediaModalWinController *edit = open(media, &answers);
        chooser.answer(replacement);
        edit->buttonReplace()->click();
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(edit->tfNomMedia()->text(), name);
        EXPECT_EQ(edit->tfTitreMedia()->text(), name);
        EXPECT_EQ(edit->window()->windowTitle(),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAISIE_MEDIA_TITRE_FENETRE")) + " - "
                + name);
        EXPECT_EQ(edit->tfCheminOriginal()->text(), replacement);
        // The new picture is already loaded before OK, and this holds for scan.JPG too, although
        // its pixel size is given as "-".
        EXPECT_EQ(edit->imageReplacement().size(), QSize(64, 48));
        EXPECT_EQ(edit->bImageSize(), QString::fromLatin1(c.pixels));

        // Cancel: the media keeps its file.
        edit->buttonCancel()->click();
        // Cancel answers false even though a replacement was chosen.
        EXPECT_EQ(answers.answers, QList<bool> { false });
        EXPECT_EQ(column(media.codeID(), "FilePath"), original);
        EXPECT_EQ(readFile(KLMedia(media.codeID(), &doc()).filePathInPackage()), copy);
        window.reset();
    }

    // OK: the file is replaced.
    KLMedia media = newMedia(makePicture(QStringLiteral("old.png")));
    // Another size than the default 400 x 300, so the replacement is a different picture from
    // old.png.
    const QString replacement = makePicture(QStringLiteral("new.png"), 50, 40);
    KLSaisieMediaModalWinController *edit = open(media, &owner);
    chooser.answer(replacement);
    edit->buttonReplace()->click();
    edit->buttonOK()->click();
    EXPECT_EQ(owner.answers, QList<bool> { true });
    EXPECT_EQ(column(media.codeID(), "FilePath"), replacement);
}

TEST_F(KLSaisieMediaWindowTest, TheBandGivesTheSizeOfThePackageCopyInWholeKilobytes)
{
    const QString notes = file(QStringLiteral("notes.txt"));
    // 1023 bytes is one short of a kilobyte of 1024, so whole division gives 0 where rounding
    // would give 1.
    writeFile(notes, QByteArray(1023, 'a'));
    KLMedia media = newMedia(notes);
    KLSaisieMediaModalWinController *edit = open(media, &owner);
    EXPECT_EQ(edit->bFileType(), QStringLiteral("txt"));
    EXPECT_EQ(edit->bFileSize(),
        QStringLiteral("0 ")
            + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ABREVIATION_KILO_OCTET")));
    // A text file has no pixel size, so the band shows a dash.
    EXPECT_EQ(edit->bImageSize(), QStringLiteral("-"));
}

// --- Layout, notices, zoom, effects, opening ----------------------------------------------------

TEST_F(KLSaisieMediaWindowTest, TheMediaViewLeavesRoomForTheStripOnlyWhileItShows)
{
    KLMedia moved = newMedia(makePicture(QStringLiteral("moved.png")));
    ASSERT_TRUE(QFile::remove(moved.originalFilePath()));
    KLMedia here = newMedia(makePicture(QStringLiteral("here.png")));

    for (const bool missing : { true, false }) {
        SCOPED_TRACE(missing ? "stored file missing" : "stored file there");
        KLSaisieMediaModalWinController *edit = open(missing ? moved : here, &owner);
        // Layout is finished through posted events; geometry read earlier could be that of the
        // window before it was laid out.
        QCoreApplication::processEvents();
        // rect() starts at 0,0 and geometry() is relative to the parent, so the comparisons below
        // take the three views to be direct children of this area.
        const QRect area = edit->resizeViewBandelette()->rect();
        const QRect media = edit->scrollView()->geometry();
        const QRect strip = edit->vueBandelette()->geometry();
        const QRect buttons = edit->viewButton()->geometry();
        EXPECT_EQ(edit->bandeletteController()->view()->isVisibleTo(edit->window()), missing);
        EXPECT_EQ(edit->vueBandelette()->isVisibleTo(edit->window()), missing);
        // The button row along the foot, the media from the top down.
        EXPECT_EQ(buttons.bottom(), area.bottom());
        EXPECT_EQ(media.top(), area.top());
        EXPECT_EQ(media.width(), area.width());
        if (missing) {
            EXPECT_GT(strip.height(), 0);
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. A view with top
            // 0 and height 500 has bottom 499, and the one touching it begins at 500.
            EXPECT_EQ(media.bottom() + 1, strip.top()) << "the media ends where the strip begins";
            EXPECT_EQ(strip.bottom() + 1, buttons.top()) << "the strip sits on the button row";
        } else {
            EXPECT_EQ(media.bottom() + 1, buttons.top()) << "the media fills down to the buttons";
        }
        // Growing the window keeps the order.
        edit->window()->resize(900, 800);
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->viewButton()->geometry().bottom(), edit->resizeViewBandelette()->rect().bottom());
        // The view just under the media is the strip while it shows, otherwise the button row.
        EXPECT_EQ(edit->scrollView()->geometry().bottom() + 1,
            (missing ? edit->vueBandelette() : edit->viewButton())->geometry().top());
        window.reset();
    }
}

TEST_F(KLSaisieMediaWindowTest, OnlyChangesOfItsOwnDocumentReloadTheMedia)
{
    KLMedia media = newMedia(makePicture(QStringLiteral("scan.png")));
    KLSaisieMediaModalWinController *edit = open(media, &owner);
    // Another window saves the media's date, then its notice comes.
    const auto saveDate = [&](const char *date) {
        // Saving through a separate object leaves the window's own media with its old date, so a
        // new date there can only have come from a reload.
        KLMedia other(media.codeID(), &doc());
        other.setDateGed(QString::fromLatin1(date));
        ASSERT_TRUE(klShown(other.saveMedia()));
    };
    saveDate("1900");
    const auto post = [](const QVariantMap &info) {
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, info);
    };
    // The notice differs from the next one only by its document URL; the file it names need not
    // exist.
    post({ { KLDOCUMENT_URL, QUrl::fromLocalFile(root.filePath(QStringLiteral("Autre.kmw"))) } });
    EXPECT_EQ(edit->leMedia()->dateGed(), QString()) << "another document's change";
    post({ { KLDOCUMENT_URL, doc().fileURL() } });
    EXPECT_EQ(edit->leMedia()->dateGed(), QStringLiteral("1900"));
    saveDate("1901");
    post({});
    EXPECT_EQ(edit->leMedia()->dateGed(), QStringLiteral("1901")) << "no document named: this one's";
    // The values of the opening stay: OK finds nothing changed.
    edit->buttonOK()->click();
    // The date was empty when the window opened and the reloads brought 1901. OK still answers
    // false, so a date brought in by a reload does not count as the user's edit.
    EXPECT_EQ(owner.answers, QList<bool> { false });
}

TEST_F(KLSaisieMediaWindowTest, TheZoomStopsAtFourAndTheSliderFollowsTheView)
{
    KLMedia media = newMedia(makePicture(QStringLiteral("scan.png")));
    KLSaisieMediaModalWinController *edit = open(media, &owner);
    // A maximum over the limit is cut down to it, so 9.5 is kept as 4.0, and zoomMax() then goes
    // to that value.
    edit->setBZoomMax(9.5);
    EXPECT_DOUBLE_EQ(edit->bZoomMax(), 4.0);
    edit->zoomMax();
    EXPECT_DOUBLE_EQ(edit->vueMedia()->scale(), 4.0);
    EXPECT_EQ(edit->sliderZoom()->value(), edit->sliderZoom()->maximum());
    edit->zoomMini();
    // The slider counts in hundredths of the scale: its minimum divided by 100 is the smallest
    // scale, and a scale of 2.0 stands at 200.
    EXPECT_DOUBLE_EQ(edit->vueMedia()->scale(), edit->sliderZoom()->minimum() / 100.0);
    // A zoom of the view itself moves the slider.
    edit->vueMedia()->changeZoom(2.0);
    EXPECT_EQ(edit->sliderZoom()->value(), 200);
}

TEST_F(KLSaisieMediaWindowTest, TheMediaIsShownWholeInTheWindowsRoomUntilTheUserZooms)
{
    // Wider and higher than the 800 x 700 window, so it has to be scaled down to be seen whole.
    KLMedia media = newMedia(makePicture(QStringLiteral("grand.png"), 1200, 900));
    KLSaisieMediaModalWinController *edit = open(media, &owner);
    const auto fitted = [&] {
        // Resizing and fitting may go through posted events, so these run before the scale is
        // read.
        QCoreApplication::processEvents();
        return edit->vueMedia()->scale();
    };
    const double first = fitted();
    // The whole picture in the room, not the least zoom of the slider.
    EXPECT_GT(first, edit->sliderZoom()->minimum() / 100.0 + 0.01);
    // first * 1200 is the width of the picture as shown; the extra pixel allows for rounding.
    EXPECT_LE(first * 1200, edit->vueMedia()->parentWidget()->width() + 1);
    // The slider holds whole percents, so it takes the nearest one: a scale of 0.634 would stand
    // at 63.
    EXPECT_EQ(edit->sliderZoom()->value(), int(std::lround(first * 100)));
    // A larger window gives it more room.
    edit->window()->resize(edit->window()->width() + 300, edit->window()->height() + 200);
    EXPECT_GT(fitted(), first);
    // Once the user zooms, a resize keeps the user's zoom.
    edit->zoomMax();
    edit->window()->resize(edit->window()->width() - 200, edit->window()->height() - 100);
    // The window is now 900 wide, where fitting a picture 1200 wide would give 0.75 at most. A
    // scale still at 4.0 shows that the resize did not fit it again.
    EXPECT_DOUBLE_EQ(fitted(), 4.0);
}

TEST_F(KLSaisieMediaWindowTest, EffectsAndDoubleClickReadThePackageCopyAndOpenReadsTheStoredFile)
{
    KLMedia media = newMedia(makePicture(QStringLiteral("scan.png"), 120, 90));
    // The stored path names a file of another machine.
    media.setOriginalFilePath(QStringLiteral("/elsewhere/scan.png"));
    // From here the two paths part: the stored one leads nowhere while the package copy is still
    // there. This lets the checks below tell which of them each command reads.
    ASSERT_TRUE(klShown(media.saveMedia()));
    KLSaisieMediaModalWinController *edit = open(KLMedia(media.codeID(), &doc()), &owner);
    ASSERT_EQ(edit->leMedia()->originalFilePath(), QStringLiteral("/elsewhere/scan.png"));

    edit->buttonEffects()->click();
    EXPECT_TRUE(edit->windowEffects()->isVisible());
    EXPECT_EQ(edit->windowEffects()->original().size(), QSize(120, 90));
    EXPECT_FALSE(edit->windowEffects()->sliderSepia()->isEnabled());
    EXPECT_EQ(edit->windowEffects()->preview(), edit->windowEffects()->original());
    // Ticking the box tones the preview at once. The comparison below first converts the original
    // to the preview's format, because QImages of different formats are unequal even when they
    // look alike.
    edit->windowEffects()->cbSepia()->click();
    EXPECT_TRUE(edit->windowEffects()->sliderSepia()->isEnabled());
    // The preview is toned; the picture itself is left as it was.
    EXPECT_NE(edit->windowEffects()->preview(),
        edit->windowEffects()->original().convertToFormat(edit->windowEffects()->preview().format()));
    EXPECT_EQ(edit->windowEffects()->preview().size(), QSize(120, 90));
    edit->windowEffects()->closeButton()->click();
    EXPECT_FALSE(edit->windowEffects()->isVisible());
    // Closing also clears the box, so a setting does not carry over to the next time the effects
    // are shown.
    EXPECT_FALSE(edit->windowEffects()->cbSepia()->isChecked());

    edit->didDoubleClickInView(edit->vueMedia());
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_EQ(desktop.openedUrls.first().toLocalFile(), KLMedia(media.codeID(), &doc()).filePathInPackage());
    // The stored file is not there: nothing opens.
    edit->buttonOpen()->click();
    // The count stays at 1: the button looks for the stored path and does not fall back on the
    // package copy.
    EXPECT_EQ(desktop.openedUrls.size(), 1);
}

} // namespace
