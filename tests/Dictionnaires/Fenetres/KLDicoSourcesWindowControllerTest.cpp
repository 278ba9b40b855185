// The source dictionary window on a small family file: what it shows, its
// searches, the private box, the detail fields' checks and saves, the
// completion's focus chain, the source dialog's return, the uses and their
// navigation, the replacement sheet and the removal of unused sources.
#include "Dictionnaires/Fenetres/KLDicoSourcesWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLSource.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLSourceUsesModel.h"
#include "Dictionnaires/KLSourcesFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace
{

using Ids = QList<qint64>;
using Field = KLDicoSourcesBrowser::Field;

// Expected texts go through the same string table as the window, so the tests do not depend on the
// language in use.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The window is driven directly on the fixture's document, without the program around it. The list
// answers at once but the detail of a source arrives later, so select() and SetUp() wait for it
// before fields or uses are read. Ids fixed by the fixture appear as bare numbers in places: the
// register is 1, the deed 3 and the archives 4.
class KLDicoSourcesWindowControllerTest : public KLSourcesFixture
{
protected:
    void SetUp() override
    {
        KLSourcesFixture::SetUp();
        // The controller is built on the document that the base class has just prepared, so the
        // base SetUp() has to come first.
        w = std::make_unique<KLDicoSourcesWindowController>(&doc());
        w->window()->show();
        waitForDetail();
    }
    void waitForDetail()
    {
        // A failed ASSERT leaves this helper but not the test that called it; the failure is
        // recorded and the test goes on.
        ASSERT_TRUE(klWaitFor([this] { return !w->detailPending(); })) << "the detail of the source";
    }
    void TearDown() override
    {
        // The window goes before the document it refers to. Objects released with deleteLater()
        // wait for an event loop, which is not running here, so their deletion is forced before
        // the base class takes the document down.
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLSourcesFixture::TearDown();
    }
    // The form's widgets, by name.
    struct Form {
        QWidget *window;
        template <class T> T *get(const char *name) const
        {
            // A widget that is missing or of another type is reported under its name, and null is
            // returned. The names are those set on the window's widgets, so renaming one there
            // breaks the lookup here.
            T *found = window->findChild<T *>(QLatin1String(name));
            EXPECT_TRUE(found) << name;
            return found;
        }
    };
    Form form() const { return { w->window() }; }
    void select(qint64 codeID)
    {
        // rowOf() gives -1 for a source that the current search hides or that is gone, so such a
        // source cannot be selected through this helper.
        const int row = w->browser()->rowOf(codeID);
        ASSERT_GE(row, 0) << codeID;
        // The selection goes through the table, as a user's would. The current entry changes at
        // once, which the next line checks, while the fields and uses follow later.
        form().get<QTableView>("tableViewListeSources")->setCurrentIndex(w->model()->index(row, 2));
        ASSERT_EQ(w->currentEntry().codeID, codeID);
        waitForDetail();
    }
    KLAlertRequest lastAlert() const
    {
        // With no alert recorded an empty request is returned, so a comparison fails normally
        // instead of reading past the list.
        return alerts.requests.isEmpty() ? KLAlertRequest {} : alerts.requests.last();
    }
    // Types into a detail field and ends its editing.
    bool edit(Field which, const QString &text)
    {
        // The field takes the focus before its text changes, as when a user types. The result is
        // the window's verdict: true when the text is accepted, false when it is refused and the
        // field must be corrected.
        KLTextField *field = w->field(which);
        field->setFocus();
        field->setText(text);
        return w->fieldEditingFinished(which);
    }
    QString stored(const char *column, qint64 codeID)
    {
        // The value is read from the file by SQL, so a test sees what was really saved and not
        // what the window shows. The column name is put into the statement as it is, hence the
        // fixed names passed by the tests.
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Sources WHERE CodeID = %2")
                .arg(QLatin1String(column))
                .arg(codeID));
    }

    std::unique_ptr<KLDicoSourcesWindowController> w;
};

TEST_F(KLDicoSourcesWindowControllerTest, ShowsTheSourcesTheirDetailAndUses)
{
    // The tester watches the model for as long as the test runs and ends the run at the first
    // inconsistency, so the selections below exercise the model too.
    QAbstractItemModelTester tester(w->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(
        w->window()->windowTitle(), doc().displayName() + QStringLiteral(" - ") + loc("KLLOC_DICO_SOURCES"));
    EXPECT_EQ(w->model()->columnCount(), 7);
    // The archives come first because their title is empty; the register, first by id, comes last.
    EXPECT_EQ(w->browser()->identifiers(), (Ids { 4, 3, 5, 2, 1 }));
    EXPECT_EQ(form().get<QLabel>("itemMenuSearch")->text(), QStringLiteral("5/5"));
    // The first row: a source without title has no uses caption.
    EXPECT_EQ(w->currentEntry().codeID, Archives);
    EXPECT_EQ(form().get<KLTextField>("textFieldRepository")->text(), QStringLiteral("Archives de Paray"));
    EXPECT_TRUE(form().get<QLabel>("txtFieldNombreUtilisations")->text().isEmpty());
    // The caption takes the title and the number of uses. Three uses take the plural string, while
    // one and zero take the singular.
    struct Case {
        qint64 source;
        QString caption;
        int uses;
    } cases[] = {
        { Registre, loc("KLLOC_SOURCE_NOMBRE_UTILISATIONS_PLURIEL").arg("Registre paroissial").arg(3), 3 },
        { Recensement, loc("KLLOC_SOURCE_NOMBRE_UTILISATIONS").arg("Recensement").arg(1), 1 },
        // Cited by a person only: no event.
        { Acte, loc("KLLOC_SOURCE_NOMBRE_UTILISATIONS").arg("Acte notarié").arg(0), 0 },
    };
    for (const Case &c : cases) {
        // select() waits for the detail, so the caption and the uses belong to the same source
        // when they are compared.
        select(c.source);
        EXPECT_EQ(form().get<QLabel>("txtFieldNombreUtilisations")->text(), c.caption) << c.source;
        EXPECT_EQ(w->usesModel()->rowCount(), c.uses) << c.source;
    }
    select(Registre);
    EXPECT_EQ(form().get<KLTextField>("textFieldNom")->text(), QStringLiteral("Registre paroissial"));
    EXPECT_EQ(form().get<KLTextField>("textFieldDocument")->text(), QStringLiteral("Baptêmes"));
    EXPECT_EQ(form().get<KLTextField>("textFieldCote")->text(), QStringLiteral("GG 12"));
    EXPECT_EQ(form().get<KLTextField>("textFieldAuteur")->text(), QStringLiteral("Curé Martin"));
    // The uses: by date, read as they are shown.
    EXPECT_EQ(w->usesModel()->identifiers(), (Ids { 301, 302, 300 }));
    // The model counts the rows it has really read; with three uses, more than three would mean
    // that some were read twice.
    EXPECT_EQ(w->usesModel()->rowsRead() <= 3, true);
}

TEST_F(KLDicoSourcesWindowControllerTest, SearchesInEitherModeAndShowsAGivenSource)
{
    // In mode 0 "martin" finds the register, whose author is Curé Martin, so this search looks
    // beyond the title and ignores case. Setting the text is enough to filter the list.
    w->searchFieldMenu(0);
    form().get<QLineEdit>("searchField")->setText(QStringLiteral("martin"));
    EXPECT_EQ(w->browser()->identifiers(), (Ids { Registre }));
    EXPECT_EQ(form().get<QLabel>("itemMenuSearch")->text(), QStringLiteral("1/5"));
    w->searchFieldMenu(1);
    form().get<QLineEdit>("searchField")->setText(QStringLiteral("mari"));
    EXPECT_EQ(w->browser()->identifiers(), (Ids { Bans }));
    // A source that the search hides: the search is cleared.
    w->selectSourceById(Recensement);
    // The census does not match "mari", so showing it needs the whole list back: the field is
    // emptied and all five rows return.
    EXPECT_TRUE(form().get<QLineEdit>("searchField")->text().isEmpty());
    EXPECT_EQ(w->browser()->rowCount(), 5);
    EXPECT_EQ(w->currentEntry().codeID, Recensement);
    // An unknown one changes nothing more.
    w->selectSourceById(99);
    EXPECT_EQ(w->currentEntry().codeID, Recensement);
}

TEST_F(KLDicoSourcesWindowControllerTest, ThePrivateBoxTogglesAtOnce)
{
    const int row = w->browser()->rowOf(Registre);
    // Column 3 shows the private flag as a check state.
    const QModelIndex box = w->model()->index(row, 3);
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    w->togglePrivee(row);
    EXPECT_EQ(stored("SourcePrivee", Registre), QStringLiteral("1"));
    // The index is asked for again rather than reusing box, because the toggle may have reloaded
    // the model and made the old index stale.
    EXPECT_EQ(w->model()->index(row, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The flag is written directly to the file and leaves nothing to undo.
    EXPECT_FALSE(doc().undoManager()->canUndo());
    w->togglePrivee(row);
    EXPECT_EQ(stored("SourcePrivee", Registre), QStringLiteral("0"));
}

// A flag the file refuses is told, and the box still shows the stored flag.
TEST_F(KLDicoSourcesWindowControllerTest, APrivateFlagTheFileRefusesIsToldAndTheBoxStays)
{
    const int row = w->browser()->rowOf(Registre);
    // The whole content of the file is kept as text, so any change at all would show in the
    // comparison, not just one to this flag.
    const QStringList before = dump(familyConnection());
    // The trigger aborts every update of Sources and so stands in for a file that refuses the
    // write. Being temporary, it exists for this connection alone, so it has to be created on the
    // one that the window writes through.
    seed(familyConnection(),
        QStringLiteral("CREATE TEMP TRIGGER refused BEFORE UPDATE ON Sources "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    w->togglePrivee(row);
    // The trigger is dropped before the file is compared again, so the dump is taken in the same
    // conditions as the first.
    seed(familyConnection(), QStringLiteral("DROP TRIGGER refused;"));
    EXPECT_EQ(dump(familyConnection()), before);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(lastAlert().messageText, loc("KLLOC_DICO_ECHEC"));
    EXPECT_EQ(w->model()->index(row, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // A refused write must not leave the document marked as modified.
    EXPECT_FALSE(doc().isDocumentEdited());
}

TEST_F(KLDicoSourcesWindowControllerTest, DetailFieldsAreCheckedThenSaved)
{
    // The last text of a source cannot go: the alert comes 0.2 s later.
    select(Archives);
    // Alerts are counted from here, since the recorder keeps those already raised.
    const qsizetype before = alerts.requests.size();
    // The archives have no title and only their repository as text, so emptying it would leave a
    // source with nothing to show. The refusal is returned at once, before the alert appears,
    // which the next check relies on.
    EXPECT_FALSE(edit(Field::Repository, QString()));
    EXPECT_EQ(alerts.requests.size(), before);
    ASSERT_TRUE(klWaitFor([&] { return alerts.requests.size() == before + 1; }));
    EXPECT_EQ(lastAlert().messageText, loc("KLLOC_SOURCE_VIDE"));
    EXPECT_EQ(stored("Repository", Archives), QStringLiteral("Archives de Paray"));
    // The focus is back in the refused field, so the user can correct it.
    EXPECT_TRUE(form().get<KLTextField>("textFieldRepository")->hasFocus());
    // Clearing a title while an author is set is saved at once.
    select(Registre);
    EXPECT_TRUE(edit(Field::Titre, QString()));
    // The register still has its author, so unlike the archives it can lose a title.
    EXPECT_TRUE(stored("Titre", Registre).isEmpty());
    EXPECT_TRUE(edit(Field::Cote, QStringLiteral("GG 13")));
    EXPECT_EQ(stored("Cote", Registre), QStringLiteral("GG 13"));
    // An invalid date keeps the focus and refuses leaving; a valid one is taken.
    const qsizetype beforeDate = alerts.requests.size();
    // Unlike the empty source, a bad date raises its alert during the call, so nothing is waited
    // for.
    EXPECT_FALSE(edit(Field::Date, QStringLiteral("zz 1900")));
    EXPECT_GT(alerts.requests.size(), beforeDate);
    EXPECT_TRUE(stored("DateGED", Registre).isEmpty());
    // True means that leaving is refused. It lasts until a valid date is entered: after "1900" the
    // same call gives false.
    EXPECT_TRUE(w->cancelLeave());
    EXPECT_TRUE(edit(Field::Date, QStringLiteral("1900")));
    EXPECT_FALSE(stored("DateGED", Registre).isEmpty());
    EXPECT_FALSE(w->cancelLeave());
    // An empty date is valid.
    EXPECT_TRUE(edit(Field::Date, QString()));
    EXPECT_TRUE(stored("DateGED", Registre).isEmpty());
}

TEST_F(KLDicoSourcesWindowControllerTest, ACompletionMovesTheFocusAlongTheChain)
{
    select(Registre);
    // Each case names the field whose completion was chosen and the widget that must have the
    // focus next. The chain ends in the comment, which is a QTextEdit, hence the plain QWidget
    // pointer.
    struct Case {
        Field chosen;
        QWidget *expected;
    } cases[] = {
        { Field::Titre, form().get<KLTextField>("textFieldDocument") },
        { Field::Cote, form().get<KLTextField>("textFieldAuteur") },
        { Field::Url, form().get<KLTextField>("textFieldArchivage") },
        { Field::Archivage, form().get<QTextEdit>("textViewComment") },
    };
    for (const Case &c : cases) {
        // The field must own the focus first, as the completion moves it on from there.
        w->field(c.chosen)->setFocus();
        w->completionDidChangeField(w->field(c.chosen), 0);
        // focusWidget() gives the window's own focus child even when the window is not active, so
        // the result does not depend on the desktop.
        EXPECT_EQ(w->window()->focusWidget(), c.expected) << int(c.chosen);
    }
    // The date is outside the chain: no field keeps the focus.
    form().get<KLTextField>("textFieldDate")->setFocus();
    w->completionDidChangeField(form().get<KLTextField>("textFieldDate"), 0);
    EXPECT_FALSE(form().get<KLTextField>("textFieldDate")->hasFocus());
}

TEST_F(KLDicoSourcesWindowControllerTest, TheAddressButtonsShowOnlyForAText)
{
    select(Registre);
    // The buttons must exist before their visibility is asked for.
    ASSERT_TRUE(form().get<KLTextField>("textFieldUrl")->hasButton());
    ASSERT_TRUE(form().get<KLTextField>("textFieldEmail")->hasButton());
    // The register has no address, so the button starts hidden. isHidden() reads the button's own
    // state, whereas isVisible() would also depend on its parents.
    EXPECT_TRUE(form().get<KLTextField>("textFieldUrl")->innerButton()->isHidden());
    form().get<KLTextField>("textFieldUrl")->setText(QStringLiteral("   "));
    // Spaces alone count as no text.
    EXPECT_TRUE(form().get<KLTextField>("textFieldUrl")->innerButton()->isHidden());
    form().get<KLTextField>("textFieldUrl")->setText(QStringLiteral("archives.example"));
    EXPECT_FALSE(form().get<KLTextField>("textFieldUrl")->innerButton()->isHidden());
    // Each field rules its own button: typing a web address does not reveal the one for mail.
    EXPECT_TRUE(form().get<KLTextField>("textFieldEmail")->innerButton()->isHidden());
}

TEST_F(KLDicoSourcesWindowControllerTest, TheSourceDialogOpensAndItsReturnSelects)
{
    KLSaisieSourceWinController::Maker maker;
    // The maker is installed for the length of this test. It is declared before the installer, so
    // it is destroyed after it and the installed pointer never outlives its object.
    KLInstalledWindowMaker<KLSaisieSourceWindowMaker> installed(&maker);
    select(Registre);
    QTest::mouseClick(form().get<QPushButton>("btnNew"), Qt::LeftButton);
    // The window counts as busy with a dialog until retourSaisieSource() is called. No real dialog
    // is answered here, so the test plays its part by adding the row and calling the return
    // itself.
    ASSERT_TRUE(KLWindowController::fauxModalEnCours());
    // What the dialog does on OK: the source exists, then it answers.
    seed(QStringLiteral("INSERT INTO Sources (CodeID, Titre, TitreUCD) VALUES (30, 'Zeta', 'ZETA');"));
    // An answer with a CodeID means OK, and the row must already be in the file, because the
    // window reloads its list to select it.
    w->retourSaisieSource(QVariantMap { { QStringLiteral("CodeID"), qint64(30) } });
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(w->currentEntry().codeID, 30);
    EXPECT_EQ(form().get<KLTextField>("textFieldNom")->text(), QStringLiteral("Zeta"));
    // A new source that the search excludes: row 0.
    form().get<QLineEdit>("searchField")->setText(QStringLiteral("re"));
    QTest::mouseClick(form().get<QPushButton>("btnNew"), Qt::LeftButton);
    seed(QStringLiteral("INSERT INTO Sources (CodeID, Titre, TitreUCD) VALUES (31, 'Omega', 'OMEGA');"));
    w->retourSaisieSource(QVariantMap { { QStringLiteral("CodeID"), qint64(31) } });
    // "Omega" does not contain "re", so source 31 has no row in the filtered list and the
    // selection falls back to the first one.
    EXPECT_EQ(w->browser()->selectedRow(), 0);
    // Edit, then cancel: the selection stays.
    select(Registre);
    QTest::mouseClick(form().get<QPushButton>("btnEdit"), Qt::LeftButton);
    ASSERT_TRUE(KLWindowController::fauxModalEnCours());
    // An empty answer means Cancel: it still ends the dialog's state but names no source to
    // select.
    w->retourSaisieSource(std::nullopt);
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(w->currentEntry().codeID, Registre);
}

TEST_F(KLDicoSourcesWindowControllerTest, ADoubleClickOnAUseGoesToItsEventEvenDuringAQuickEntry)
{
    select(Registre);
    // Row 0 is event 301, the first by date, and its person is 101, the centre expected below.
    form().get<QTableView>("tableViewListeUtilisations")->selectRow(0);
    // Another row than the selected one: nothing.
    w->doubleClicListeUtilisations(1);
    EXPECT_NE(doc().navigation()->indiCentralID(), 101);
    // A quick entry is made to look open while the jump is asked for; it must not hold the
    // navigation back.
    doc().setNewIndiWinController(std::make_unique<KLNewIndiWindow>());
    w->doubleClicListeUtilisations(0);
    EXPECT_EQ(doc().navigation()->indiCentralID(), 101);
    doc().setNewIndiWinController(nullptr);
}

TEST_F(KLDicoSourcesWindowControllerTest, ReplacementThroughItsSheet)
{
    // The sheet takes its subject from the selection, so the source to be replaced is selected
    // first.
    select(Recensement);
    w->showSheetPickReplace();
    ASSERT_TRUE(w->replaceSheet());
    EXPECT_EQ(w->replaceSheet()->caption()->text(),
        loc("KLLOC_SOURCES_REMPLACEMENT_PAR_SOURCE").arg(QStringLiteral("Recensement")));
    // The first sheet is ended before another source is selected, so that the next call opens one
    // for the register.
    w->replaceSheet()->cancelSheet();
    select(Registre);
    w->showSheetPickReplace();
    KLDictionaryPickSheet *sheet = w->replaceSheet();
    ASSERT_TRUE(sheet);
    // The caption joins title and document when both are set; the census has a title alone and
    // shows just that.
    EXPECT_EQ(sheet->caption()->text(),
        loc("KLLOC_SOURCES_REMPLACEMENT_PAR_SOURCE").arg(QStringLiteral("Registre paroissial / Baptêmes")));
    // Every other source, then a match in the repository only.
    EXPECT_EQ(sheet->model()->identifiers(), (Ids { 4, 3, 5, 2 }));
    // "paray" occurs in the repository "Archives de Paray" and in none of the other sources, so
    // one row is left for the choice below.
    sheet->searchField()->setText(QStringLiteral("paray"));
    sheet->recherche();
    ASSERT_EQ(sheet->model()->identifiers(), (Ids { Archives }));
    // OK without a row does nothing.
    sheet->endSheet();
    // The sheet stays open, so a choice can still be made after the refused OK.
    EXPECT_FALSE(sheet->isFinished());
    sheet->table()->selectRow(0);
    // OK replaces the register by the archives: source 1 is deleted, its citations pass to source
    // 4, and the list selects the source that took its place.
    sheet->endSheet();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sources WHERE CodeID = 1")), 0);
    EXPECT_EQ(w->browser()->rowOf(Registre), -1);
    EXPECT_EQ(w->currentEntry().codeID, Archives);
    waitForDetail();
    // These are the register's three uses in the same order, now listed under the archives, so no
    // citation was lost.
    EXPECT_EQ(w->usesModel()->identifiers(), (Ids { 301, 302, 300 }));
}

// A replacement the file refuses is told, and both sources stay as they
// were, with their citations.
TEST_F(KLDicoSourcesWindowControllerTest, AReplacementTheFileRefusesIsToldAndChangesNothing)
{
    select(Registre);
    const QStringList before = dump(familyConnection());
    // Deleting the replaced source is just one part of a replacement. Refusing that part shows
    // whether the rest is taken back: a citation already moved to the census would make the two
    // dumps differ.
    seed(familyConnection(),
        QStringLiteral("CREATE TEMP TRIGGER refused BEFORE DELETE ON Sources "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    w->showSheetPickReplace();
    KLDictionaryPickSheet *sheet = w->replaceSheet();
    ASSERT_TRUE(sheet);
    // The row is found by id in the sheet's own list, which leaves out the source being replaced
    // and so is numbered differently from the window's.
    sheet->table()->selectRow(sheet->model()->identifiers().indexOf(Recensement));
    sheet->endSheet();
    seed(familyConnection(), QStringLiteral("DROP TRIGGER refused;"));
    EXPECT_EQ(dump(familyConnection()), before);
    // One failure gives one alert, not one for each citation.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(lastAlert().messageText, loc("KLLOC_DICO_ECHEC"));
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_DICO_ECHEC_MSG"));
    EXPECT_GE(w->browser()->rowOf(Registre), 0);
}

// At its default size the replacement sheet shows every column whole, each
// at least as wide as its title, in both languages.
TEST_F(KLDicoSourcesWindowControllerTest, TheReplacementSheetShowsEveryColumnWhole)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // The language is set before the window is built, so the column titles are created in it.
        // This is why the test makes its own controller instead of using w.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLDicoSourcesWindowController dico(&doc());
        dico.window()->show();
        dico.showSheetPickReplace();
        KLDictionaryPickSheet *sheet = dico.replaceSheet();
        ASSERT_TRUE(sheet);
        // The column widths are final only once the sheet has been laid out on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        QTableView *table = sheet->table();
        const QHeaderView *header = table->horizontalHeader();
        ASSERT_EQ(header->count(), 7);
        for (int c = 0; c < header->count(); ++c) {
            SCOPED_TRACE(c);
            // The size hint is the width that the title needs.
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
            // The right edge of a column is its position plus its width: one at 300 that is 100
            // wide needs a viewport of at least 400. No column may call for scrolling.
            EXPECT_LE(
                header->sectionViewportPosition(c) + header->sectionSize(c), table->viewport()->width());
        }
        // The sheet is ended before its window closes, as the controller is destroyed at the end
        // of this pass.
        sheet->cancelSheet();
        dico.close();
    }
}

TEST_F(KLDicoSourcesWindowControllerTest, RemovalOfUnusedSourcesKeepsAPersonsSource)
{
    // The menu is filled when it is about to show, so the signal is sent by hand to get its action
    // without opening a popup.
    emit w->sourcesOptionsMenu()->aboutToShow();
    ASSERT_EQ(w->sourcesOptionsMenu()->actions().size(), 1);
    EXPECT_EQ(
        w->sourcesOptionsMenu()->actions().first()->text(), loc("KLLOC_SOURCE_OPTION_SUPPRIMER_INUTILISE"));
    // The alternate button declines. The first request therefore announces two unused sources and
    // leaves all five in place; the second, made without setting an answer again, removes them and
    // leaves three.
    alerts.answer(KLAlertButton::Alternate);
    w->sourcesOptionsMenu()->actions().first()->trigger();
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_REMOVE_UNUSED_SOURCE_MSG").arg(2));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sources")), 5);
    w->removeUnused();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sources")), 3);
    // Source 3 is the deed, which a person cites but no event does. Its list of uses is empty, yet
    // it counts as used and must survive.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sources WHERE CodeID = 3")), 1);
    EXPECT_EQ(w->browser()->rowCount(), 3);
    // None left: a warning only.
    w->removeUnused();
    EXPECT_EQ(lastAlert().style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_REMOVE_NO_UNUSED_SOURCE_MSG"));
}

TEST_F(KLDicoSourcesWindowControllerTest, RemovalSelectsANeighbourAndIgnoresOtherFiles)
{
    select(Archives);
    QTest::mouseClick(form().get<QPushButton>("btnRemove"), Qt::LeftButton);
    // The message names the source by its title, which is empty for the archives.
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_REMOVE_SOURCE_MSG").arg(QString()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sources WHERE CodeID = 4")), 0);
    // The deed was the row just below the archives, so the selection moves there instead of being
    // lost.
    EXPECT_EQ(w->currentEntry().codeID, Acte);
    // The row is added without telling the window, so the count of 4 below changes only when the
    // window decides to reload.
    seed(QStringLiteral("INSERT INTO Sources (CodeID, Titre, TitreUCD) VALUES (32, 'Zeta', 'ZETA');"));
    // The notification carries the address of another file, and the window compares it with its
    // own document before it reloads.
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kinloom")) } });
    EXPECT_EQ(w->browser()->rowCount(), 4);
    // Nor while the document holds its updates.
    doc().setLockMaj(true);
    doc().postDatabaseHasChanged(nullptr);
    EXPECT_EQ(w->browser()->rowCount(), 4);
    doc().setLockMaj(false);
    // Once the lock is off, the same notification brings in the waiting row: five sources again,
    // with the selection kept on the deed.
    doc().postDatabaseHasChanged(nullptr);
    EXPECT_EQ(w->browser()->rowCount(), 5);
    EXPECT_EQ(w->currentEntry().codeID, Acte);
    // Printing is not provided.
    QTest::mouseClick(form().get<QPushButton>("btnPrint"), Qt::LeftButton);
}

TEST_F(KLDicoSourcesWindowControllerTest, TheNoteIsTheSourcesTranscription)
{
    select(Bans);
    auto *note = form().get<QTextEdit>("textViewComment");
    auto *privee = form().get<QCheckBox>("cbNotePrivee");
    // Without a note there is nothing to mark as private, so the box is disabled until the first
    // text is typed.
    EXPECT_FALSE(privee->isEnabled());
    note->setFocus();
    // The text is typed key by key so that the editor sees real editing and enables the box.
    QTest::keyClicks(note, QStringLiteral("Bans de 1850"));
    EXPECT_TRUE(privee->isEnabled());
    // Moving the focus ends the editing and writes the note. The source is then read afresh from
    // the document, so the check does not rely on the editor's own text.
    w->changeFocus();
    KLSource saved(Bans, &doc());
    ASSERT_TRUE(saved.hasNote());
    EXPECT_EQ(saved.note().atStrNote().string(), QStringLiteral("Bans de 1850"));
    // The list's note mark follows the next search.
    w->recherche();
    // The mark is the decoration of column 0, and the row is looked up again after the search has
    // rebuilt the list.
    EXPECT_FALSE(w->model()->index(w->browser()->rowOf(Bans), 0).data(Qt::DecorationRole).isNull());
    select(Registre);
    // The register has no note, so the editor must be empty: text left over from the previous
    // source could otherwise be saved under this one.
    EXPECT_TRUE(note->toPlainText().isEmpty());
}

} // namespace
