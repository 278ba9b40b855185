// The place dictionary window on a small family file: the list and its
// cells, the detail fields and their checks as editing ends, showing a
// given place, removal, replacement, the map tab and the histogram's titles.
#include "Dictionnaires/Fenetres/KLDicoLieuxWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "Dictionnaires/KLDicoLieuxBrowser.h"
#include "Dictionnaires/KLDicoLieuxUsesModel.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLLieuxFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/KLSaisieFormatter.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"

#include "support/KLCarteFixture.h"
#include "support/KLWaitFor.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace
{

using Champ = KLDicoLieuxWindowController::Champ;

// Expected texts come from the same string table as the window's, so the tests do not depend on
// the language in use.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Each test gets a new window on the fixture's file, already shown and with its first detail
// loaded. Places are named by the fixture's constants, but some queries write the identifiers out:
// 1 is Paris, 2 Paris 1er, 4 L'Isle-Adam, 5 Morbihan and 6 Lyon. Changing the fixture's numbering
// means changing those queries too.
class KLDicoLieuxWindowControllerTest : public KLLieuxFixture
{
protected:
    void SetUp() override
    {
        KLLieuxFixture::SetUp();
        w = std::make_unique<KLDicoLieuxWindowController>(&doc());
        w->window()->show();
        waitForDetail();
    }
    // The detail of a place arrives after the selection itself, so anything that reads the fields,
    // the uses or the histogram must wait here first.
    void waitForDetail()
    {
        ASSERT_TRUE(klWaitFor([this] { return !w->detailPending(); })) << "the detail of the place";
    }
    void TearDown() override
    {
        // The window goes before the fixture's document, which it was built on. No event loop is
        // running at this point, so objects given to deleteLater() would outlive the test unless
        // their deletion events are sent by hand.
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLLieuxFixture::TearDown();
    }
    const KLDictionaryWindow::Frame &f() const { return w->frame(); }
    void select(qint64 codeID)
    {
        const int row = w->browser()->rowOf(codeID);
        ASSERT_GE(row, 0) << codeID;
        // The current place changes at once, as the assertion on the next line requires; only its
        // detail is awaited. The row must come from the browser, because it moves with sorting and
        // searching.
        f().list->setCurrentIndex(w->model()->index(row, 3));
        ASSERT_EQ(w->leLieu().codeID(), codeID);
        waitForDetail();
    }
    // Types a text into a field and leaves it: true when the text was taken.
    bool leave(Champ champ, const QString &text)
    {
        // setText() does not go through the field's validator, so texts that could not be typed,
        // such as "north", still reach the check. The check is called directly and does not depend
        // on the focus really moving.
        QLineEdit *edit = w->field(champ);
        edit->setFocus();
        edit->setText(text);
        return w->controlTextShouldEndEditing(champ);
    }
    // Reads the column past the window and its place object, to show what was truly saved. An SQL
    // null also reads as 0 here.
    double stored(const char *column, qint64 codeID)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Lieux WHERE CodeID = %2").arg(QLatin1String(column)).arg(codeID))
            .toDouble();
    }
    std::unique_ptr<KLDicoLieuxWindowController> w;
};

TEST_F(KLDicoLieuxWindowControllerTest, ListsEveryPlaceTownlessLastWithItsCells)
{
    EXPECT_EQ(
        w->window()->windowTitle(), doc().displayName() + QStringLiteral(" - ") + loc("KLLOC_DICO_LIEUX"));
    EXPECT_EQ(f().counter->text(), QStringLiteral("6/6"));
    // The order is by town, and Morbihan comes last because it has no town, only a department.
    EXPECT_EQ(
        w->browser()->identifiers(), (QList<qint64> { IsleAdam, Lyon, Paris, Paris1er, StDenis, Morbihan }));
    EXPECT_EQ(w->leLieu().codeID(), IsleAdam);
    EXPECT_EQ(w->field(Champ::Ville)->text(), QStringLiteral("L'Isle-Adam"));
    // A latitude of 0: a single space in the field, an empty cell.
    select(StDenis);
    // The same zero is shown in two ways: one space in the field, nothing in the list's cell.
    // Comparing either with the other's text would fail.
    EXPECT_EQ(w->field(Champ::Latitude)->text(), QStringLiteral(" "));
    const int latitude = 8;
    EXPECT_EQ(w->model()->index(w->browser()->rowOf(StDenis), latitude).data().toString(), QString());
    EXPECT_EQ(w->model()->index(w->browser()->rowOf(Paris), latitude).data().toString(),
        QStringLiteral("48.850000"));
    // The events of the place and their caption.
    select(Paris);
    EXPECT_EQ(w->usesModel()->identifiers(), (QList<qint64> { 301, 300 }));
    EXPECT_EQ(w->usesCaption()->text(),
        loc("KLLOC_LIEU_NOMBRE_UTILISATIONS_PLURIEL").arg(w->leLieu().strLieuComplet(), QStringLiteral("2")));
    EXPECT_EQ(f().principal->text(), QStringLiteral("Paris"));
    // Sorting by latitude descending: numbers, highest first.
    f().list->horizontalHeader()->setSortIndicator(latitude, Qt::DescendingOrder);
    EXPECT_EQ(w->browser()->identifiers().first(), IsleAdam);
    // Sorting moves the rows but not the selection: Paris stays current although L'Isle-Adam is
    // now on the first row.
    EXPECT_EQ(w->leLieu().codeID(), Paris);
}

TEST_F(KLDicoLieuxWindowControllerTest, CoordinatesAndTextsAreCheckedAsEditingEnds)
{
    select(Paris);
    // The cases run in order on one place, and each starts from what the last one stored. The
    // refused word therefore expects 0.25, left by the decimal point case, and the empty text
    // expects the 0 left by the zeros.
    struct Case {
        const char *name;
        QString text;
        bool taken;
        double latitude;
    } cases[] = {
        { "a decimal comma", QStringLiteral("0,5"), true, 0.5 },
        { "a decimal point", QStringLiteral("0.25"), true, 0.25 },
        { "a word keeps the focus", QStringLiteral("north"), false, 0.25 },
        { "zeros clear the coordinate", QStringLiteral("0,000"), true, 0 },
        { "empty is taken", QString(), true, 0 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(leave(Champ::Latitude, c.text), c.taken) << c.name;
        EXPECT_DOUBLE_EQ(stored("Latitude", Paris), c.latitude) << c.name;
    }
    // A refused coordinate only keeps the focus; unlike the emptied place further down, it raises
    // no alert.
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(w->field(Champ::Latitude)->text(), QString());
    // A text is saved through the place, as its formatter shows it.
    EXPECT_TRUE(leave(Champ::Pays, QStringLiteral("Francia")));
    // The case of the shown text is left to the formatter, so it is compared in capitals. The next
    // check is the strict one: what is stored equals what the field shows, letter for letter.
    EXPECT_EQ(w->field(Champ::Pays)->text().toUpper(), QStringLiteral("FRANCIA"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Pays FROM Lieux WHERE CodeID = 1")),
        w->field(Champ::Pays)->text());
    // Emptying the last part of a place: refused, the alert 0.2 s later.
    select(Morbihan);
    // Makes sure that the department is the only part Morbihan has. With any other part filled in,
    // emptying the department would leave a place that still has a name, and the refusal would not
    // be tested.
    for (const Champ part : { Champ::Ville, Champ::CodeLieu, Champ::Region, Champ::Pays })
        EXPECT_EQ(w->field(part)->text(), QString());
    EXPECT_FALSE(leave(Champ::Departement, QString()));
    // The refusal is immediate but its alert is not, so none may be there yet. The wait that
    // follows must come before last() is called, which is not allowed on an empty list.
    EXPECT_TRUE(alerts.requests.isEmpty());
    ASSERT_TRUE(klWaitFor([this] { return !alerts.requests.isEmpty(); }));
    EXPECT_EQ(alerts.requests.last().messageText, loc("KLLOC_LIEU_VIDE"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Departement FROM Lieux WHERE CodeID = 5")),
        QStringLiteral("Morbihan"));
    // Leaving the document is never refused.
    EXPECT_FALSE(w->cancelLeave());
}

TEST_F(KLDicoLieuxWindowControllerTest, EachFieldTypesItsPartOfTheSelectedPlace)
{
    const struct {
        Champ champ;
        int kind;
    } kinds[] = { { Champ::Ville, 4 }, { Champ::CodeLieu, 5 }, { Champ::Departement, 6 },
        { Champ::Region, 7 }, { Champ::Pays, 8 }, { Champ::Latitude, 10 }, { Champ::Longitude, 10 } };
    select(Lyon);
    for (const auto &k : kinds) {
        KLSaisieFormatter *formatter = w->formatter(k.champ);
        ASSERT_TRUE(formatter) << int(k.champ);
        // The formatter is the field's validator as well, so the rules checked on it here also
        // govern what can be typed.
        EXPECT_EQ(w->field(k.champ)->validator(), formatter);
        EXPECT_EQ(formatter->typeSaisie(), k.kind) << int(k.champ);
        EXPECT_EQ(formatter->mainDocument(), &doc());
        ASSERT_TRUE(formatter->currentLieu());
        EXPECT_EQ(formatter->currentLieu()->codeID(), Lyon);
    }
    // The current place follows the selection.
    select(StDenis);
    // One text field and one coordinate field are enough to show that both sorts of formatter
    // follow the selection and do not keep Lyon.
    EXPECT_EQ(w->formatter(Champ::Ville)->currentLieu()->codeID(), StDenis);
    EXPECT_EQ(w->formatter(Champ::Latitude)->currentLieu()->codeID(), StDenis);
    // A coordinate field refuses a keystroke that makes no number, and lets
    // a decimal comma and a zero on its way stand for the check at the end.
    QLineEdit *latitude = w->field(Champ::Latitude);
    // keyClicks() sends one key at a time through the validator, so each beginning of a text must
    // be allowed too: "0,5" passes by "0" and "0,". If a key is refused, the field ends up
    // different from the text sent, which is what "north" expects.
    for (const auto &[text, typed] : { std::pair { "0,5", true }, std::pair { "0", true },
             std::pair { "0,000", true }, std::pair { "45.5", true }, std::pair { "north", false } }) {
        latitude->setFocus();
        latitude->clear();
        QTest::keyClicks(latitude, QLatin1String(text));
        EXPECT_EQ(latitude->text() == QLatin1String(text), typed) << text;
    }
    latitude->clear();
    QTest::keyClicks(latitude, QStringLiteral("0,000"));
    // QLineEdit emits editingFinished only when the validator finds the text acceptable. Were
    // "0,000" merely allowed as unfinished, the user could type it but the check that clears the
    // coordinate would not run.
    EXPECT_TRUE(latitude->hasAcceptableInput()) << "so that leaving the field runs the check";
}

TEST_F(KLDicoLieuxWindowControllerTest, FormatFocusesTheCommentAndShowsTheFontPanel)
{
    auto *button = w->window()->findChild<QPushButton *>(QStringLiteral("btnFormat"));
    ASSERT_TRUE(button);
    EXPECT_EQ(f().btnFormat, button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(w->formatPanels()->fontPanel());
    EXPECT_TRUE(w->formatPanels()->fontPanel()->isVisible());
    // The panel is the active window; the comment is the window's focus.
    EXPECT_EQ(w->window()->focusWidget(), f().note);
    // Again: the panel stays up.
    w->format();
    EXPECT_TRUE(w->formatPanels()->fontPanel()->isVisible());
}

TEST_F(KLDicoLieuxWindowControllerTest, TheSheetsSearchAndNameThePlaceEachTheirWay)
{
    // Runs a search in whichever sheet is open and returns the identifiers it offers, in row
    // order. The sheet is fetched anew each time, so the same helper works for the variant sheet
    // and then for the replacement sheet.
    const auto offered = [this](const char *text) {
        w->sheet()->searchField()->setText(QLatin1String(text));
        w->sheet()->recherche();
        QList<qint64> ids;
        for (int row = 0; row < w->sheet()->model()->rowCount(); ++row)
            ids << w->sheet()->model()->identifierAt(row);
        return ids;
    };
    // The variant sheet takes the text unfolded: St is not Saint.
    select(Lyon);
    QTest::mouseClick(f().btnAddVariante, Qt::LeftButton);
    ASSERT_TRUE(w->sheet());
    EXPECT_EQ(w->sheet()->caption()->text(), loc("KLLOC_ADD_VARIANTE").arg(QStringLiteral("Lyon")));
    w->sheet()->setBeginsWith(true);
    EXPECT_FALSE(offered("st").contains(StDenis));
    // Shows that St-Denis can be offered by this sheet, so its absence for "st" comes from the way
    // the text is matched.
    EXPECT_TRUE(offered("saint").contains(StDenis));
    w->sheet()->cancelSheet();
    // The replacement sheet folds it, and names the place in full.
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    ASSERT_TRUE(w->sheet());
    EXPECT_EQ(w->sheet()->caption()->text(),
        loc("KLLOC_LIEU_REMPLACEMENT_PAR_LIEU").arg(w->leLieu().strLieuComplet()));
    // The two captions differ only if the full name is more than the town. This keeps the caption
    // check above from passing by chance.
    EXPECT_NE(w->leLieu().strLieuComplet(), QStringLiteral("Lyon"));
    EXPECT_TRUE(offered("st").contains(StDenis));
    w->sheet()->cancelSheet();
}

TEST_F(KLDicoLieuxWindowControllerTest, ShowingAPlaceClearsAHidingSearch)
{
    f().searchField->setText(QStringLiteral("lyon"));
    // The search must really hide St-Denis, or the test would not show that the window clears it.
    ASSERT_EQ(w->browser()->rowCount(), 1);
    w->selectLieuWithId(StDenis);
    EXPECT_EQ(f().searchField->text(), QString());
    EXPECT_EQ(w->leLieu().codeID(), StDenis);
    EXPECT_EQ(f().counter->text(), QStringLiteral("6/6"));
    // An unknown identifier changes nothing.
    w->selectLieuWithId(999);
    EXPECT_EQ(w->leLieu().codeID(), StDenis);
}

TEST_F(KLDicoLieuxWindowControllerTest, RemovalAndReplacementMoveTheSelection)
{
    select(IsleAdam);
    // The answer is set before the click, because the confirmation is asked while the click is
    // being handled.
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_EQ(alerts.requests.last().informativeText, loc("KLLOC_REMOVE_LIEU_MSG").arg("L'Isle-Adam"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Lieux WHERE CodeID = 4")), 0);
    // Lyon followed L'Isle-Adam in the list, so the selection passes to the next row once the
    // place is removed.
    EXPECT_EQ(w->leLieu().codeID(), Lyon);
    // A principal is never replaced.
    select(Paris);
    // Earlier alerts stay in the list, so the tests below count from here: one more for the
    // refused principal, and still only one more after the variant is replaced.
    const qsizetype before = alerts.requests.size();
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    ASSERT_EQ(alerts.requests.size(), before + 1);
    EXPECT_EQ(w->sheet(), nullptr);
    // A variant: replaced at once, its group of two dissolved.
    select(Paris1er);
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    ASSERT_TRUE(w->sheet());
    w->sheet()->searchField()->setText(QStringLiteral("lyon"));
    w->sheet()->table()->selectRow(0);
    w->sheet()->endSheet();
    EXPECT_EQ(alerts.requests.size(), before + 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Lieux WHERE CodeID = 2")), 0);
    // Paris and Paris 1er were a group of two. With the variant gone Paris has nothing left to be
    // the principal of, so its Rattachement goes back to 0. The count() helper serves here to read
    // one number, not to count rows.
    EXPECT_EQ(count(QStringLiteral("SELECT Rattachement FROM Lieux WHERE CodeID = 1")), 0);
    // The event is moved to the new place and not lost with the old one, and the selection follows
    // to Lyon.
    EXPECT_EQ(count(QStringLiteral("SELECT CodeLieu FROM Evenements WHERE CodeID = 302")), Lyon);
    EXPECT_EQ(w->leLieu().codeID(), Lyon);
}

TEST_F(KLDicoLieuxWindowControllerTest, TheMapTabFollowsThePlaceOnlyWhenInFront)
{
    KLScopedCarte carte;
    w->carte()->initialiseCarteWithMap(KLDicoLieuxWindowController::kMapKind, w->leLieu());
    ASSERT_FALSE(w->carte()->connexionKo());
    // Another tab in front: the map is left alone.
    select(Paris);
    // Selecting Paris has not touched the map, whose code is still -1. It is the change of tab
    // below that brings it up to date with the place already selected.
    EXPECT_EQ(w->carteCode(), -1);
    w->mainTabView()->setCurrentIndex(KLDicoLieuxWindowController::kTabCarte);
    EXPECT_EQ(w->carteCode(), KLDicoLieuxWindowController::kCarteAffichee);
    EXPECT_FALSE(w->carte()->isHidden());
    // Latitude 0 with a longitude: the placeholder without message.
    select(StDenis);
    // Here the map tab is already in front, so the selection alone is enough to change the map.
    // The latitude of 0 counts as missing even though there is a longitude.
    EXPECT_EQ(w->carteCode(), KLDicoLieuxWindowController::kCarteSansLatitude);
    EXPECT_TRUE(w->carte()->isHidden());
}

TEST_F(KLDicoLieuxWindowControllerTest, TheHistogramTitleNamesTheTownOrItsAbsence)
{
    // Turns a year into the sortable day number that DateTri holds, written with one decimal so
    // that it can go into the SQL text.
    const auto year
        = [](int y) { return QString::number(KLDate::sdnFromGedcom(QString::number(y), {}), 'f', 1); };
    // Two events of one year at L'Isle-Adam; a townless place without dated event.
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, DateTri) VALUES "
        "(310, 100, 6, 4, %1);"
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD, Pays, PaysUCD) VALUES (7, '', '', 'Chile', 'CHILE');")
             .arg(year(1880)));
    // No arg() is applied to this statement, so the %1 reaches the table as it is and becomes part
    // of Lyon's town name.
    seed(QStringLiteral("UPDATE Lieux SET Ville = 'A%1', VilleUCD = 'A%1' WHERE CodeID = 6;"));
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, DateTri) VALUES "
        "(311, 100, 6, 6, %1);")
             .arg(year(1700)));
    // The rows were changed behind the window's back, so the list is read again; place 7 could not
    // be selected otherwise.
    w->recherche();
    struct Case {
        const char *name;
        qint64 place;
        QString expected;
    } cases[] = {
        { "several years", Paris, loc("KLLOC_LIEU_EVTS_LIES").arg("2", "Paris", "1850", "1900") },
        { "one event", Paris1er, loc("KLLOC_LIEU_EVT_LIE").arg("Paris 1er", "1850") },
        { "no dated event", StDenis, loc("KLLOC_LIEU_NO_EVT_LIE").arg("St-Denis") },
        { "several of one year", IsleAdam,
            loc("KLLOC_LIEU_EVTS_LIES_UNE_DATE").arg("2", "L'Isle-Adam", "1880") },
        { "a town holding %1 stays", Lyon, loc("KLLOC_LIEU_EVT_LIE").arg("A%1", "1700") },
        { "townless, one year twice", Morbihan,
            loc("KLLOC_LIEU_EVTS_LIES_SANS_LIEU").arg("2", "1900", "1900") },
        { "townless without dated event", 7, loc("KLLOC_LIEU_NO_EVT_LIE_SANS_LIEU") },
    };
    for (const Case &c : cases) {
        select(c.place);
        EXPECT_EQ(w->statsTitle(), c.expected) << c.name;
    }
    // No place listed: the dated events without place.
    f().searchField->setText(QStringLiteral("nowhere"));
    waitForDetail();
    // With no row listed the current place has identifier 0, and the title then speaks of the
    // events that have no place: a single dated one, of 1920.
    EXPECT_EQ(w->leLieu().codeID(), 0);
    EXPECT_EQ(w->statsTitle(), loc("KLLOC_LIEU_EVT_LIE_SANS_LIEU").arg("1920"));
}

} // namespace
