// The media dictionary window on a small family file: the grid and the list
// in step, the sort pop-up, the selection by identifier, the database-change
// notices it takes and those it leaves, the date checks, the privacy box and
// the uses with their double clicks.
#include "Medias/Fenetres/KLDicoMediasWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLMedia.h"
#include "Dictionnaires/Fenetres/KLSaisieLieuWinController.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Medias/KLDicoMediasFixture.h"
#include "Medias/KLImageBrowserModel.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLScriptedWarningPresenter.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace
{

using Ids = QList<qint64>;

// Checks the window's state through its own accessors while rows, filters, fields and notices
// change under it. SetUp opens it on the fixture's document, where it starts with four media
// listed. The tests then act on one part, the grid, the list, a field or the table itself, and
// verify that the others followed. Stored values are read by SQL or through a fresh KLMedia, so
// that what the window shows is compared with what the file holds.
class KLDicoMediasWindowControllerTest : public KLDicoMediasFixture
{
protected:
    void SetUp() override
    {
        KLDicoMediasFixture::SetUp();
        w = std::make_unique<KLDicoMediasWindowController>(&doc());
        w->window()->show();
    }
    // The window is destroyed first and the deferred deletions are run at once, so that nothing
    // released with deleteLater() is still alive when the base teardown starts.
    void TearDown() override
    {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLDicoMediasFixture::TearDown();
    }
    // Reads the identifiers from the grid's items, in their order, to compare them with the list's
    // arrayMedias().
    Ids gridIds() const
    {
        Ids ids;
        for (const KLImageObjectItem &item : w->mediaPaths())
            ids << item.codeIDMedia();
        return ids;
    }
    qint64 selected() const { return w->leMedia() ? w->leMedia()->codeID() : 0; }
    // Gives the row of the grid's selected item, or -1 unless exactly one is selected, so an empty
    // and a multiple selection both fail a comparison with a row.
    int gridSelection() const
    {
        const QModelIndexList items = w->mediasBrowser()->selectionModel()->selectedIndexes();
        return items.size() == 1 ? items.first().row() : -1;
    }
    // Goes through the list's row, so the media must be listed under the current filters. A failed
    // assertion leaves this helper and not the calling test, but it is still reported as a
    // failure.
    void select(qint64 codeID)
    {
        const int row = int(w->arrayMedias().indexOf(codeID));
        ASSERT_GE(row, 0) << codeID;
        w->selectRow(row);
        ASSERT_EQ(selected(), codeID);
    }
    // The sender is the fixture and not a document, so info is what can tell the window which
    // document changed.
    void post(const QVariantMap &info)
    {
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, this, info);
    }

    std::unique_ptr<KLDicoMediasWindowController> w;
};

TEST_F(KLDicoMediasWindowControllerTest, GridAndListShowTheSameMediaWithSelectionsInStep)
{
    // Checks the model's consistency as it changes, so it is created before the first action and
    // lives until the end of the test.
    QAbstractItemModelTester listTester(w->listModel());
    // The name indicator starts ascending: Z to A.
    EXPECT_EQ(w->arrayMedias(), (Ids { Delta, Cedre, Beta, Alpha }));
    EXPECT_EQ(gridIds(), w->arrayMedias());
    // The text gives the media shown, then the total: "4/4" here, and "1/4" when a search leaves
    // one.
    EXPECT_EQ(w->strXxxOnXxx(), QStringLiteral("4/4 ") + loc("KLLOC_MEDIA_PL"));
    EXPECT_EQ(
        w->window()->findChild<QLabel *>(QStringLiteral("toolBarItemStrXXXonXXX"))->text(), w->strXxxOnXxx());
    EXPECT_EQ(selected(), Delta);
    EXPECT_EQ(gridSelection(), 0);

    // A choice in the grid selects the row; a row selects the grid's item.
    w->mediasBrowser()->selectionModel()->setCurrentIndex(
        w->browserModel()->index(3), QItemSelectionModel::ClearAndSelect);
    // Row 3 is Alpha in this Z to A order, and row 2 is Beta. The two directions are tried on
    // different rows, so a selection that did not move would be noticed.
    EXPECT_EQ(w->selectedRow(), 3);
    EXPECT_EQ(selected(), Alpha);
    w->selectRow(2);
    EXPECT_EQ(gridSelection(), 2);
    EXPECT_EQ(selected(), Beta);

    // The list's cells and the detail pane.
    const QModelIndex name = w->listModel()->index(3, KLDicoMediasWindowController::ColFileName);
    EXPECT_EQ(name.data().toString(), QStringLiteral("alpha"));
    EXPECT_EQ(
        w->listModel()->index(2, KLDicoMediasWindowController::ColPrive).data(Qt::CheckStateRole).toInt(),
        int(Qt::Checked));
    // The pane describes Beta, selected above through row 2. Being a sound, it has a size in
    // kilobytes but a dash for its image size. Cedre, whose copy is missing, has a dash for the
    // file size as well.
    EXPECT_EQ(w->bFileType(), QStringLiteral("mp3"));
    EXPECT_EQ(w->bFileSize(), QStringLiteral("0 ") + loc("KLLOC_ABREVIATION_KILO_OCTET"));
    EXPECT_EQ(w->bImageSize(), QStringLiteral("-"));
    select(Cedre);
    EXPECT_EQ(w->bFileSize(), QStringLiteral("-"));

    // The mode switch.
    w->switchButtonGrille(1);
    EXPECT_EQ(w->listeBrowserTabView()->currentIndex(), 1);
    w->switchButtonGrille(0);
    EXPECT_EQ(w->listeBrowserTabView()->currentIndex(), 0);
}

TEST_F(KLDicoMediasWindowControllerTest, TheSortPopUpReversesTheOrderEachTime)
{
    // The window opens from Z to A, so the first choice of the name item already reverses it to A
    // to Z, and the second brings the opening order back.
    w->triByDateName(0);
    EXPECT_EQ(w->arrayMedias(), (Ids { Alpha, Beta, Cedre, Delta }));
    w->triByDateName(0);
    EXPECT_EQ(w->arrayMedias(), (Ids { Delta, Cedre, Beta, Alpha }));
    // By date: dated media first in both directions.
    w->triByDateName(1);
    EXPECT_EQ(w->arrayMedias(), (Ids { Delta, Alpha, Cedre, Beta }));
    EXPECT_EQ(w->triByDateNamePopUp()->currentIndex(), 1);
    w->triByDateName(1);
    // Only the three dated media are reversed: Delta, Alpha, Cedre becomes Cedre, Alpha, Delta.
    // Beta has no date and stays last both times, where a plain reversal of the list would have
    // put it first.
    EXPECT_EQ(w->arrayMedias(), (Ids { Cedre, Alpha, Delta, Beta }));
    EXPECT_EQ(gridIds(), w->arrayMedias());
    // A header click by name puts the pop-up back on its name item.
    w->sortByColumn(KLDicoMediasWindowController::ColFileName, Qt::DescendingOrder);
    // The pop-up had been left on the date item, at index 1, so 0 shows that the header click
    // moved it.
    EXPECT_EQ(w->triByDateNamePopUp()->currentIndex(), 0);
    // A descending indicator gives A to Z, the counterpart of the ascending one that opens on Z to
    // A.
    EXPECT_EQ(w->arrayMedias(), (Ids { Alpha, Beta, Cedre, Delta }));
}

TEST_F(KLDicoMediasWindowControllerTest, ASearchKeepsTheSelectionOrTakesTheFirstRow)
{
    // Beta is not the first row, so keeping it under "ta", which matches Delta and Beta, differs
    // from falling back on row 0. The search "del" then hides it, and Delta, the first row left,
    // takes its place.
    select(Beta);
    w->searchField()->setText(QStringLiteral("ta"));
    EXPECT_EQ(w->arrayMedias(), (Ids { Delta, Beta }));
    EXPECT_EQ(selected(), Beta);
    w->searchField()->setText(QStringLiteral("del"));
    EXPECT_EQ(selected(), Delta);
    EXPECT_EQ(w->strXxxOnXxx(), QStringLiteral("1/4 ") + loc("KLLOC_MEDIA_PL"));
    w->searchField()->setText(QStringLiteral("nothing"));
    EXPECT_TRUE(w->arrayMedias().isEmpty());
    EXPECT_TRUE(w->mediaPaths().isEmpty());
    // With no row left there is no media object at all, so code that reads leMedia() has to allow
    // for null. The text on its uses is emptied too.
    EXPECT_EQ(w->leMedia(), nullptr);
    EXPECT_TRUE(w->txtFieldNombreUtilisations()->text().isEmpty());
    // The missing files: the list and the grid agree.
    w->searchField()->clear();
    w->filtreUnfinded();
    EXPECT_EQ(w->arrayMedias(), (Ids { Cedre }));
    EXPECT_EQ(gridIds(), (Ids { Cedre }));
}

TEST_F(KLDicoMediasWindowControllerTest, SelectingAnIdentifierClearsTheFiltersThatHideIt)
{
    w->searchField()->setText(QStringLiteral("alp"));
    w->filtreType()->setCurrentIndex(1);
    // Applies both filters together before the check that Alpha alone is left.
    w->recherche();
    ASSERT_EQ(w->arrayMedias(), (Ids { Alpha }));
    w->selectMediaWithId(Alpha);
    EXPECT_EQ(w->searchField()->text(), QStringLiteral("alp")) << "a listed media keeps the search";
    // Beta is hidden by the search "alp", so selecting it must empty the field and put both
    // pop-ups back on item 0. Alpha, just before, was already listed and left the search as it
    // was.
    w->selectMediaWithId(Beta);
    EXPECT_TRUE(w->searchField()->text().isEmpty());
    EXPECT_EQ(w->filtreType()->currentIndex(), 0);
    EXPECT_EQ(w->filtreExtension()->currentIndex(), 0);
    EXPECT_EQ(selected(), Beta);
    EXPECT_EQ(gridSelection(), int(w->arrayMedias().indexOf(Beta)));
    // An identifier no media has: the filters go, nothing more.
    w->filtreExtension()->setCurrentIndex(2);
    w->recherche();
    // The filters are cleared before the media is known to be absent, so an unknown identifier
    // still brings the four media back.
    w->selectMediaWithId(4242);
    EXPECT_EQ(w->filtreExtension()->currentIndex(), 0);
    EXPECT_EQ(w->arrayMedias().size(), 4);
}

TEST_F(KLDicoMediasWindowControllerTest, TakesTheChangesOfItsOwnDocumentOnly)
{
    // The row is added behind the window's back. The list stays at 4 until the window takes a
    // notice and reads the table again, so its size tells which notices were taken.
    seed(QStringLiteral(
        "INSERT INTO Medias (CodeID, FileName, FileNameUCD) VALUES (14, 'eta.png', 'ETA.PNG');"));
    post({ { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")) } });
    EXPECT_EQ(w->arrayMedias().size(), 4) << "another document's change";
    doc().setLockMaj(true);
    post({});
    // Unlocking does not replay the notice missed meanwhile: the list is still at 4 on the next
    // line.
    doc().setLockMaj(false);
    EXPECT_EQ(w->arrayMedias().size(), 4) << "a change while updates are locked";
    // Chosen before the reload to show that the selection follows the media's identifier when the
    // list is rebuilt.
    select(Beta);
    post({});
    EXPECT_EQ(w->arrayMedias().size(), 5) << "a change that names no document";
    EXPECT_EQ(selected(), Beta);
    // A notice naming this document finds the list already at 5, and reading the table again must
    // not add a row twice.
    post({ { KLDOCUMENT_URL, doc().fileURL() } });
    EXPECT_EQ(w->arrayMedias().size(), 5);
}

TEST_F(KLDicoMediasWindowControllerTest, DatesWarnInTheFutureAndAreRefusedWhenInvalid)
{
    select(Alpha);
    // Worked out from today's date, so that the year is still in the future whenever the test
    // runs.
    const QString future = QString::number(QDate::currentDate().year() + 5);
    KLScriptedWarningPresenter warnings;
    // Valid is the value returned. Alerts and warns are two separate channels: an invalid date
    // raises an alert, while a future one is accepted and gives a warning.
    struct Case {
        QString text;
        bool valid;
        bool alerts;
        bool warns;
    };
    // An empty text is valid, as a media may have no date, and spaces around a year are accepted.
    // "zz 1900" is refused although it contains a year.
    const Case cases[] = { { future, true, false, true }, { QStringLiteral("zz 1900"), false, true, false },
        { QString(), true, false, false }, { QStringLiteral(" 1901 "), true, false, false } };
    for (const Case &c : cases) {
        // Both lists grow from case to case, so each case compares with the sizes it started from.
        const qsizetype before = alerts.requests.size();
        const qsizetype warned = warnings.warnings.size();
        EXPECT_EQ(w->isSaisieValide(c.text), c.valid) << c.text.toStdString();
        EXPECT_EQ(alerts.requests.size() > before, c.alerts) << c.text.toStdString();
        EXPECT_EQ(warnings.warnings.size() > warned, c.warns) << c.text.toStdString();
    }
    // A valid date typed in the field is saved; an invalid one is not and
    // keeps the document from being left.
    KLTextField *date = w->textFieldDate();
    date->setText(QStringLiteral("1901"));
    emit date->editingFinished();
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT DateGed FROM Medias WHERE CodeID = 10")),
        QStringLiteral("1901"));
    // False means that the document may be left. It turns true while the field holds "zz 1900",
    // although the stored date is still the valid 1901: the answer depends on the field's text and
    // not on the record.
    EXPECT_FALSE(w->cancelLeave());
    date->setText(QStringLiteral("zz 1900"));
    emit date->editingFinished();
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT DateGed FROM Medias WHERE CodeID = 10")),
        QStringLiteral("1901"));
    EXPECT_TRUE(w->cancelLeave());
    // A future date warns again each time the document asks.
    date->setText(future);
    // The future date is set without ending the edit, so the warnings counted from here come from
    // cancelLeave() itself. Two calls give two warnings, and both let the document be left.
    const qsizetype before = warnings.warnings.size();
    EXPECT_FALSE(w->cancelLeave());
    EXPECT_FALSE(w->cancelLeave());
    EXPECT_EQ(warnings.warnings.size(), before + 2);
}

TEST_F(KLDicoMediasWindowControllerTest, ThePrivacyBoxMarksTheFileChangedWithoutUndoOrNotice)
{
    int notices = 0;
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    const auto token
        = center.addObserver(KLDatabaseHasChanged, nullptr, [&](const KLNotification &) { ++notices; });
    // The file must start unchanged, or the later check that the box marked it as changed would
    // prove nothing.
    ASSERT_FALSE(doc().isDocumentEdited());
    const int row = int(w->arrayMedias().indexOf(Alpha));
    EXPECT_TRUE(w->togglePrive(row));
    // The lambda refers to the local counter, so the observer is removed once the action is over.
    center.removeObserver(token);
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Private FROM Medias WHERE CodeID = 10")),
        QStringLiteral("1"));
    EXPECT_EQ(
        w->listModel()->index(row, KLDicoMediasWindowController::ColPrive).data(Qt::CheckStateRole).toInt(),
        int(Qt::Checked));
    // The window opens on Delta, so finding Alpha here shows that pressing the box in a row also
    // leaves that row selected.
    EXPECT_EQ(selected(), Alpha);
    EXPECT_TRUE(doc().isDocumentEdited());
    // The change reaches the file and marks it as edited, but leaves no undo step and posts no
    // notice. Code that needs to know of it cannot rely on either.
    EXPECT_FALSE(doc().undoManager()->canUndo());
    EXPECT_EQ(notices, 0);
    // Row 99 is past the end of the list. The method answers false, as it does when the file
    // refuses the write.
    EXPECT_FALSE(w->togglePrive(99));
}

// An edit in place that the family file refuses is told in an alert; the
// window shows the stored value again, and nothing is marked changed.
TEST_F(KLDicoMediasWindowControllerTest, EditsTheFileRefusesAreToldAndTheStoredValuesShowAgain)
{
    select(Alpha);
    // A stored comment, so that its privacy box can be pressed.
    QTextEdit *comment = w->textViewComment();
    comment->setPlainText(QStringLiteral("Mariage"));
    // Text set from code does not count as typing, so the modified flag is raised by hand before
    // changeFocus(), which saves the comment.
    comment->document()->setModified(true);
    w->changeFocus();
    ASSERT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Notes WHERE Note = 'Mariage'")),
        QStringLiteral("1"));
    // Refreshes the window from the stored data. The comment now exists, so its privacy box is
    // enabled and the click in the cases below has an effect.
    w->majMedias();
    ASSERT_TRUE(w->cbNotePrivee()->isEnabled());
    const int row = int(w->arrayMedias().indexOf(Alpha));
    // Reads the cell anew at each call, so that it gives the state after the edit and not one kept
    // from before.
    const auto privateCell = [&] {
        return w->listModel()
            ->index(row, KLDicoMediasWindowController::ColPrive)
            .data(Qt::CheckStateRole)
            .toInt();
    };
    // Each case names the table whose updates are blocked, the edit to try, and a check that the
    // window is back on the stored value. Comments and their privacy are kept in Notes, the date
    // and the media's own flag in Medias.
    const struct {
        const char *name;
        const char *table;
        std::function<void()> edit;
        std::function<void()> shown;
    } cases[] = {
        { "date", "Medias",
            [&] {
                w->textFieldDate()->setText(QStringLiteral("1901"));
                emit w->textFieldDate()->editingFinished();
            },
            [&] { EXPECT_EQ(w->textFieldDate()->text(), KLMedia(Alpha, &doc()).bDateSave()); } },
        { "comment", "Notes",
            [&] {
                comment->setPlainText(QStringLiteral("Baptême"));
                comment->document()->setModified(true);
                w->changeFocus();
            },
            [&] { EXPECT_EQ(comment->toPlainText(), QStringLiteral("Mariage")); } },
        { "comment privacy", "Notes", [&] { w->cbNotePrivee()->click(); },
            [&] { EXPECT_FALSE(w->cbNotePrivee()->isChecked()); } },
        { "privacy flag", "Medias", [&] { EXPECT_FALSE(w->togglePrive(row)); },
            [&] { EXPECT_EQ(privateCell(), int(Qt::Unchecked)); } },
    };
    // The field must show the stored date before the first case, or its return to that value could
    // not be told from a field that was wrong all along.
    ASSERT_EQ(w->textFieldDate()->text(), KLMedia(Alpha, &doc()).bDateSave());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = dump(familyConnection());
        const qint64 changes = doc().checkEdited();
        alerts.requests.clear();
        // For the comment cases this reads BEFORE UPDATE ON Notes. The trigger is temporary and
        // blocks updates alone, so reading the stored value back still works.
        seed(QStringLiteral("CREATE TEMP TRIGGER refused BEFORE UPDATE ON %1 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                 .arg(QLatin1String(c.table)));
        c.edit();
        // Dropped before the dump and the other checks, and before the next case creates a trigger
        // of the same name.
        seed(QStringLiteral("DROP TRIGGER refused;"));
        EXPECT_EQ(dump(familyConnection()), before);
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_RECORD_SAVE_FAILED"));
        // A refused edit must not move the document's change count, or the file would ask to be
        // saved with nothing new in it.
        EXPECT_EQ(doc().checkEdited(), changes);
        c.shown();
        EXPECT_EQ(selected(), Alpha);
    }
}

// A search that the family file cannot answer is told once while it keeps
// failing, and again after one that succeeded.
TEST_F(KLDicoMediasWindowControllerTest, ASearchTheFileCannotAnswerIsToldOnce)
{
    ASSERT_EQ(w->arrayMedias().size(), 4);
    // The temporary table hides the real one, as SQLite looks in the temp schema first for an
    // unqualified name. The search then fails on columns this table lacks, and the family's data
    // is untouched.
    const auto hideMedias = [this] { seed(QStringLiteral("CREATE TEMP TABLE Medias (Gone);")); };
    hideMedias();
    w->recherche();
    w->recherche();
    // Two failed searches, one alert. The window remembers that it has already told of the
    // failure, which matters since a search can run at each change of the field.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_MEDIAS_ECHEC_RECHERCHE"));
    EXPECT_TRUE(w->arrayMedias().isEmpty());
    seed(QStringLiteral("DROP TABLE temp.Medias;"));
    // A search that succeeds ends the silence: the next failure is told again, which brings the
    // count to 2.
    w->recherche();
    EXPECT_EQ(w->arrayMedias().size(), 4);
    hideMedias();
    w->recherche();
    seed(QStringLiteral("DROP TABLE temp.Medias;"));
    EXPECT_EQ(alerts.requests.size(), 2);
}

TEST_F(KLDicoMediasWindowControllerTest, UsesAreListedAndTheirDoubleClicksOpenTheirRecord)
{
    select(Alpha);
    // Alpha has four uses, which calls for the plural text. Cedre has none, and zero takes the
    // singular one.
    EXPECT_EQ(w->usesModel()->rowCount(), 4);
    EXPECT_EQ(w->txtFieldNombreUtilisations()->text(),
        loc("KLLOC_MEDIAS_NOMBRE_UTILISATIONS_PLURIEL").arg(4).arg(QStringLiteral("alpha")));
    select(Cedre);
    EXPECT_EQ(w->usesModel()->rowCount(), 0);
    EXPECT_EQ(w->txtFieldNombreUtilisations()->text(),
        loc("KLLOC_MEDIAS_NOMBRE_UTILISATIONS").arg(0).arg(QStringLiteral("cedre.pdf")));

    // The event: only on the selected row; it becomes the navigation's target.
    select(Alpha);
    QTableView *uses = w->tableViewListeUtilisations();
    // Row 0 is selected while the double click is reported on row 1, so nothing must open. The
    // same call works once row 1 is selected.
    uses->selectRow(0);
    w->doubleClicListeUtilisations(1);
    EXPECT_NE(doc().navigation()->indiCentralID(), Jean);
    uses->selectRow(1);
    w->doubleClicListeUtilisations(1);
    EXPECT_EQ(doc().navigation()->indiCentralID(), Jean);

    // The place and the source open their entry windows.
    KLSaisieLieuWinController::Maker lieuMaker;
    // Installs a maker for the entry window the double click opens. It is given the address of the
    // maker declared just before, and is destroyed first, so that address stays valid as long as
    // it is installed.
    KLInstalledWindowMaker<KLSaisieLieuWindowMaker> lieu(&lieuMaker);
    uses->selectRow(2);
    w->doubleClicListeUtilisations(2);
    ASSERT_TRUE(w->lieuController());
    // The entry window is closed before the next use is opened, its first modal level ending
    // before the window itself.
    w->lieuController()->closeModalFirstLevel();
    w->lieuController()->close();
    linkToSource(Alpha);
    w->recherche();
    // The new link raises the uses from 4 to 5 once the search has been run again. The count is
    // checked first because the source is then expected on the last row, number 4.
    ASSERT_EQ(w->usesModel()->rowCount(), 5);
    KLSaisieSourceWinController::Maker sourceMaker;
    KLInstalledWindowMaker<KLSaisieSourceWindowMaker> source(&sourceMaker);
    uses->selectRow(4);
    w->doubleClicListeUtilisations(4);
    ASSERT_TRUE(w->sourceController());
    KLSaisieSourceWinController *dialog = nullptr;
    // Looks through the open controllers for the source's entry window, to check below that it was
    // opened on the linked source and not on an empty one.
    for (KLWindowController *controller : KLWindowController::openControllers())
        if (auto *found = qobject_cast<KLSaisieSourceWinController *>(controller))
            dialog = found;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->laSource().codeID(), Registre);
    w->sourceController()->closeModalFirstLevel();
    w->sourceController()->close();
}

} // namespace
