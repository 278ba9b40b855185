/*
 * Drives the place entry dialog through its fields, buttons, result list and map notifications,
 * then checks the alerts, the stored rows, the media links and the answers sent to the owner. A
 * typical test opens a dialog on a place, edits it with type() and calls validateModalWindow().
 * The owner's answer and the change notice land in the same log, so comparing that list also
 * checks their order. Searches answer later through the event loop, so tests that need results
 * poll with a deadline instead of reading them straight after the call.
 */
#include "Dictionnaires/Fenetres/KLSaisieLieuWinController.h"

#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dictionnaires/Fenetres/KLEntryDialogFixture.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLCarteFixture.h"
#include "support/KLReferenceData.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace
{

using Tag = KLSaisieLieuRules::Tag;

// Hears the place dialog's answers in the fixture's log and closes it.
class KLRecordingPlaceOwner : public KLSaisieLieuOwner
{
public:
    // Keeps a reference to the log, not a copy, so the log must outlive this owner.
    explicit KLRecordingPlaceOwner(KLRecordingEntryOwner &log)
        : m_log(log)
    {
    }
    void retourSaisieLieu(qint64 codeID) override
    {
        m_log.log << QStringLiteral("lieu %1").arg(codeID);
        // The answer is logged before the closing hook runs, and the hook may be unset: calling an
        // empty std::function would throw.
        if (m_log.closeDialog)
            m_log.closeDialog();
    }

private:
    // Shared with the fixture so that place answers and "changed" entries form one ordered list.
    KLRecordingEntryOwner &m_log;
};

// Gives each test two stored places: Rennes with coordinates, and Brest with 0 for both, whose
// coordinate fields therefore open empty.
class KLSaisieLieuTest : public KLEntryDialogFixture
{
protected:
    void SetUp() override
    {
        // place() writes through familyDocument(), so the base set-up has to come first.
        KLEntryDialogFixture::SetUp();
        rennes = place(QStringLiteral("Rennes"), QStringLiteral("35000"), QStringLiteral("Ille-et-Vilaine"),
            48.1173, -1.6778);
        brest = place(
            QStringLiteral("Brest"), QStringLiteral("29200"), QStringLiteral("Finistère"), 0, 0, true);
    }

    // Saves a place directly, without the dialog, and returns the identifier read after saving.
    // Region and country are fixed, so places made here can differ only in town, code, county,
    // coordinates and the flag.
    qint64 place(const QString &ville, const QString &code, const QString &departement, double lat,
        double lon, bool byHand = false)
    {
        KLLieu lieu(&familyDocument());
        lieu.setVille(ville);
        lieu.setCodeLieu(code);
        lieu.setDepartement(departement);
        lieu.setRegion(QStringLiteral("Bretagne"));
        lieu.setPays(QStringLiteral("France"));
        lieu.setLatitude(lat);
        lieu.setLongitude(lon);
        lieu.setLocalised(byHand);
        // An ASSERT macro returns without a value and cannot be used in a function returning
        // qint64, hence EXPECT; after a failed save the identifier is still returned.
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }
    // The caller owns the dialog, and dropping the pointer destroys it. The owner and the closing
    // hook are attached before opening, so they are in place for whatever answer follows.
    std::unique_ptr<KLSaisieLieuWinController> open(qint64 codeID)
    {
        auto dialog = std::make_unique<KLSaisieLieuWinController>(familyDocument(), codeID);
        dialog->setOriginOwner(&placeOwner);
        closeOnAnswer(*dialog);
        dialog->openModalFirstLevel();
        return dialog;
    }
    // Types the text into the field and leaves it as Return does.
    static void type(KLSaisieLieuWinController &dialog, int tag, const QString &text)
    {
        KLTextField *field = dialog.textField(tag);
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Reads the place back as one text, in the order of the field tags. printf fixes six decimals,
    // so a stored -1.6778 reads "-1.677800". A NULL in any column would make the whole result
    // NULL, because SQL concatenation passes it on. arg() replaces only %1: the "%.6f" parts have
    // no digit after the percent sign and stay as they are.
    QString row(qint64 codeID)
    {
        return value(
            QStringLiteral("SELECT Ville || '|' || CodeLieu || '|' || Departement || '|' || Region || '|' "
                           "|| Pays || '|' || printf('%.6f', Latitude) || '|' || printf('%.6f', Longitude) "
                           "FROM Lieux WHERE CodeID = %1")
                .arg(codeID));
    }
    qint64 places() { return count(QStringLiteral("SELECT count(*) FROM Lieux")); }
    // Runs the search of the text and waits for its answer.
    static bool search(KLSaisieLieuWinController &dialog, const QString &text)
    {
        // The loop stops as soon as the result list is not empty, or after five seconds. A list
        // that is already filled would end the wait at once, so use this on a dialog without
        // earlier results. qWait keeps events running; without it the answer could not arrive.
        dialog.textFieldRecherche()->setText(text);
        dialog.rechercher();
        QDeadlineTimer deadline(5000);
        while (dialog.resultats().isEmpty() && !deadline.hasExpired())
            QTest::qWait(10);
        return !dialog.resultats().isEmpty();
    }
    static void selectRow(KLSaisieLieuWinController &dialog, int row) { dialog.tableView()->selectRow(row); }
    static QStringList texts(KLSaisieLieuWinController &dialog)
    {
        QStringList shown;
        // The index in the list equals the tag, so callers can write at(Tag::Departement) or
        // mid(Tag::Latitude). A new order of tags would change the expected lists too.
        for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag)
            shown << dialog.textField(tag)->text();
        return shown;
    }
    static QStringList placeholders(KLSaisieLieuWinController &dialog)
    {
        QStringList shown;
        for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag)
            shown << dialog.textField(tag)->placeholderText();
        return shown;
    }
    void postClick(const void *sender, const QString &lat, const QString &lon)
    {
        // The sender is the map that was clicked, which is how a dialog tells its own clicks from
        // another's. The coordinates travel as text.
        KLNotificationCenter::defaultCenter().post(QStringLiteral("coordChanged"), sender,
            { { QStringLiteral("latitude"), lat }, { QStringLiteral("longitude"), lon } });
    }

    // The shown form of a place's part.
    QString shown(qint64 codeID, QString (KLLieu::*part)() const)
    {
        // Loads the place afresh from the document, so the expected text does not come from the
        // dialog under test.
        return (KLLieu(codeID, &familyDocument()).*part)();
    }

    // As members, these two exist before SetUp() runs and last until after TearDown().
    KLScopedReferenceData reference;
    KLScopedCarte carte;
    // The base class's owner is built before the members of this class, so the reference is valid
    // here.
    KLRecordingPlaceOwner placeOwner { owner };
    qint64 rennes = 0;
    qint64 brest = 0;
};

// The seven fields carry the tags of their keys; an existing place shows its
// parts and coordinates; the results model passes the model checks.
TEST_F(KLSaisieLieuTest, OpensOnThePlaceWithItsTaggedFields)
{
    auto dialog = open(rennes);
    EXPECT_EQ(dialog->codeIdOrigine(), rennes);
    EXPECT_EQ(texts(*dialog),
        (QStringList { "Rennes", "35000", "Ille-et-Vilaine", shown(rennes, &KLLieu::bindRegion),
            shown(rennes, &KLLieu::bindPays), "48.117300", "-1.677800" }))
        << "the display forms of the file";
    for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag)
        EXPECT_EQ(dialog->textField(tag)->property("tag").toInt(), tag);
    // No result row is selected yet, so there is nothing to complete or replace from.
    EXPECT_FALSE(dialog->btnCompleter()->isEnabled());
    EXPECT_FALSE(dialog->btnRemplacer()->isEnabled());
    EXPECT_EQ(dialog->splitPlace()->count(), 3);
    // Checks the model when constructed and again on the model's later change signals.
    QAbstractItemModelTester tester(dialog->tableView()->model());

    // A place with a longitude only counts as located: its fields stay.
    auto half = open(place(QStringLiteral("Vitré"), {}, {}, 0, 12.5, true));
    EXPECT_EQ(half->textField(Tag::Longitude)->text(), QStringLiteral("12.500000"));
    // With 0 in both coordinates, as for Brest, the field would be empty. The longitude of 12.5
    // makes the zero latitude a real value, so it is printed.
    EXPECT_EQ(half->textField(Tag::Latitude)->text(), QStringLiteral("0.000000"));
}

// Validation: the empty alert keeps the dialog open, even with coordinates.
TEST_F(KLSaisieLieuTest, AnEmptyPlaceIsRefused)
{
    auto dialog = open(KLSaisieLieuWindowMaker::kNouveauLieu);
    type(*dialog, Tag::Latitude, QStringLiteral("48.1"));
    type(*dialog, Tag::Longitude, QStringLiteral("-1.6"));
    // Three blanks must count as no town, or the place would pass validation.
    type(*dialog, Tag::Ville, QStringLiteral("   "));
    // Counted after typing and just before validating, so the comparison covers the refused save
    // alone.
    const qint64 before = places();
    dialog->validateModalWindow();
    EXPECT_EQ(lastAlert(), loc("KLLOC_LIEU_VIDE") + " | " + loc("KLLOC_LIEU_VIDE_MSG"));
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(places(), before);
}

// A place that duplicates another: an alert, nothing written, the media as
// they were when the dialog opened and the temporary links gone, then the
// answer with the edited identifier.
TEST_F(KLSaisieLieuTest, ADuplicateEndsAsACancelForTheMedia)
{
    // Linked before the dialog opens, so link 800 belongs to the state that must come back.
    attach(800, 50, rennes);
    {
        auto dialog = open(rennes);
        // While the dialog is open, link 801 is added and 800 is deleted. Undoing both leaves
        // "800:50:0" alone in the final check.
        attach(801, 51, rennes);
        seed(QStringLiteral("DELETE FROM LiensMedias WHERE CodeID = 800"));
        // Region and country already match, so these three edits make Rennes equal to Brest. The
        // coordinates still differ, 48.1173 against 0, which shows that they do not count for a
        // duplicate.
        type(*dialog, Tag::Ville, QStringLiteral("Brest"));
        type(*dialog, Tag::CodeLieu, QStringLiteral("29200"));
        type(*dialog, Tag::Departement, QStringLiteral("Finistère"));
        dialog->validateModalWindow();
        EXPECT_EQ(lastAlert(), loc("KLLOC_LIEU_EXISTE") + " | " + loc("KLLOC_DUPLICATE_LIEU_MSG"));
        EXPECT_TRUE(dialog->isClosed());
    }
    EXPECT_EQ(owner.log, QStringList { QStringLiteral("lieu %1").arg(rennes) }) << "nothing announced";
    EXPECT_EQ(liens(rennes), QStringLiteral("800:50:0"));
    EXPECT_EQ(
        row(rennes), QStringLiteral("Rennes|35000|Ille-et-Vilaine|Bretagne|France|48.117300|-1.677800"));

    // A new place equal to a place of the file: its pending media go.
    owner.log.clear();
    auto fresh = open(KLSaisieLieuWindowMaker::kNouveauLieu);
    // The new place has no row yet, so its pending media hang on -5, the same number the owner
    // receives below.
    attach(802, 52, -5);
    // The lower case is deliberate: "rennes" must still be recognised as the stored "Rennes".
    type(*fresh, Tag::Ville, QStringLiteral("rennes"));
    type(*fresh, Tag::CodeLieu, QStringLiteral("35000"));
    type(*fresh, Tag::Departement, QStringLiteral("Ille-et-Vilaine"));
    type(*fresh, Tag::Region, QStringLiteral("Bretagne"));
    type(*fresh, Tag::Pays, QStringLiteral("France"));
    fresh->validateModalWindow();
    EXPECT_EQ(owner.log, QStringList { QStringLiteral("lieu -5") });
    EXPECT_EQ(liens(-5), QString());
}

// Nothing changed: the answer and nothing written or posted. The note's
// text, its privacy, a coordinate or the user's letter-case flag each make
// a change; the flag saves on every validation.
TEST_F(KLSaisieLieuTest, UnchangedPostsNothingAndEveryFieldCounts)
{
    const qint64 edited = familyDocument().checkEdited();
    // The temporary pointer lives until the end of the full expression, so the dialog still exists
    // while it validates.
    open(rennes)->validateModalWindow();
    EXPECT_EQ(owner.log, QStringList { QStringLiteral("lieu %1").arg(rennes) });
    EXPECT_EQ(familyDocument().checkEdited(), edited);

    const auto changed = QStringList { QStringLiteral("lieu %1").arg(rennes), QStringLiteral("changed 1") };
    struct Case {
        const char *what;
        std::function<void(KLSaisieLieuWinController &)> edit;
    };
    // The order matters, because the cases work on the same stored place. The last one edits
    // nothing: it saves only because the case before it stored the letter-case flag.
    const Case cases[] = {
        { "note text",
            [](KLSaisieLieuWinController &d) {
                d.textViewComment()->setPlainText(QStringLiteral("Sur la Vilaine"));
            } },
        { "note privacy", [](KLSaisieLieuWinController &d) { d.leLieu().note().setNotePrivee(true); } },
        { "a coordinate",
            [](KLSaisieLieuWinController &d) { type(d, Tag::Latitude, QStringLiteral("48,2")); } },
        { "letter case",
            [](KLSaisieLieuWinController &d) {
                QTest::mouseClick(d.checkBoxUppercaseByUser(), Qt::LeftButton);
            } },
        { "letter case again", [](KLSaisieLieuWinController &) {} },
    };
    for (const Case &c : cases) {
        owner.log.clear();
        // A fresh dialog per case starts from what the previous case saved, so only the current
        // edit can count as a change.
        auto dialog = open(rennes);
        c.edit(*dialog);
        dialog->validateModalWindow();
        EXPECT_EQ(owner.log, changed) << c.what;
    }
    EXPECT_TRUE(KLLieu(rennes, &familyDocument()).uppercaseByUser());
    // The latitude was typed as "48,2": the decimal comma is accepted and stored as 48.2.
    EXPECT_EQ(
        row(rennes), QStringLiteral("Rennes|35000|Ille-et-Vilaine|Bretagne|France|48.200000|-1.677800"));
    // The note from the first case must survive the four saves that follow it.
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 6")
                        .arg(rennes)),
        QStringLiteral("Sur la Vilaine"));
}

// A new place: its media move to it, the document is marked changed, the
// owner hears before the notice. Untouched zero coordinates come from the
// gazetteer; coordinates the user emptied stay 0.
TEST_F(KLSaisieLieuTest, SavedPlacesAndTheirCoordinates)
{
    auto dialog = open(KLSaisieLieuWindowMaker::kNouveauLieu);
    attach(810, 50, -5);
    type(*dialog, Tag::Ville, QStringLiteral("Saint-Malo"));
    type(*dialog, Tag::Departement, QStringLiteral("Ille-et-Vilaine"));
    const qint64 edited = familyDocument().checkEdited();
    dialog->validateModalWindow();
    const qint64 malo = idOf("Lieux", "Ville", QStringLiteral("Saint-Malo"));
    // Stops the test here if no row was found, since the checks below need a real identifier.
    ASSERT_GT(malo, 0);
    EXPECT_EQ(owner.log, (QStringList { QStringLiteral("lieu %1").arg(malo), QStringLiteral("changed 1") }));
    // Link 810 keeps its own identifier and now belongs to the new place instead of -5.
    EXPECT_EQ(liens(malo), QStringLiteral("810:50:0"));
    EXPECT_EQ(liens(-5), QString());
    // One validation raises the counter by exactly one, although it writes both the place and its
    // media.
    EXPECT_EQ(familyDocument().checkEdited(), edited + 1);
    EXPECT_NEAR(KLLieu(malo, &familyDocument()).latitude(), 48.65, 0.05) << "located from the gazetteer";

    owner.log.clear();
    // Rennes starts with real coordinates, so clearing the two fields is an edit and not an
    // untouched zero.
    auto emptied = open(rennes);
    type(*emptied, Tag::Latitude, QString());
    type(*emptied, Tag::Longitude, QString());
    emptied->validateModalWindow();
    EXPECT_EQ(row(rennes), QStringLiteral("Rennes|35000|Ille-et-Vilaine|Bretagne|France|0.000000|0.000000"));
}

// A click on the dialog's own map writes its point with six decimals in
// single precision, saved with the place; another map's click is ignored.
TEST_F(KLSaisieLieuTest, AMapClickIsStored)
{
    auto dialog = open(brest);
    // Both dialogs are open together and can hear the same notification, so only the sender
    // separates them.
    auto other = open(rennes);
    postClick(other->map(), QStringLiteral("1.0"), QStringLiteral("1.0"));
    EXPECT_EQ(dialog->textField(Tag::Latitude)->text(), QString());
    EXPECT_FALSE(dialog->coordChanged());
    postClick(dialog->map(), QStringLiteral("48.390394"), QStringLiteral("-4.486076"));
    EXPECT_TRUE(dialog->coordChanged());
    // Single precision cannot hold 48.390394 exactly: the nearest value prints as "48.390392", and
    // that is what the field must show. The expected text goes through the same float conversion
    // instead of repeating the posted digits.
    EXPECT_EQ(dialog->textField(Tag::Latitude)->text(), QString::number(double(48.390394f), 'f', 6));
    EXPECT_EQ(dialog->leLieu().latitude(), 0.0) << "the place takes it at validation";
    dialog->validateModalWindow();
    EXPECT_EQ(row(brest),
        QStringLiteral("Brest|29200|Finistère|Bretagne|France|%1|%2")
            .arg(QString::number(double(48.390394f), 'f', 6), QString::number(double(-4.486076f), 'f', 6)));
}

// Choosing in the completion list: a file place or a gazetteer town fills
// the fields and keeps the edited identifier; county, region and country
// move the focus on.
TEST_F(KLSaisieLieuTest, CompletionChoicesKeepTheIdentifierAndMoveTheFocus)
{
    auto dialog = open(brest);
    dialog->window()->show();
    // A positive identifier chooses a place of the file. Its texts are copied into the place being
    // edited, which stays Brest, so validating would still write Brest's row.
    dialog->completionDidChangeField(dialog->textField(Tag::Ville), rennes);
    EXPECT_EQ(dialog->leLieu().codeID(), brest);
    EXPECT_EQ(texts(*dialog).mid(0, 3), (QStringList { "Rennes", "35000", "Ille-et-Vilaine" }));
    // focusWidget() reports the window's own focus child, so the check does not depend on the
    // window being active on the desktop.
    EXPECT_EQ(dialog->window()->focusWidget(), dialog->textField(Tag::CodeLieu));

    const auto shared = KLSharedData::sharedData();
    const QList<qint64> towns
        = shared ? shared->listeDesCommunesWithoutPays(QStringLiteral("Saint-Malo")) : QList<qint64>();
    // EXPECT followed by a test of the list reports missing gazetteer data, yet still lets the
    // focus checks below run.
    EXPECT_FALSE(towns.isEmpty());
    if (!towns.isEmpty()) {
        const auto town = shared->lieuFromBaseCommunesId(towns.first());
        // The minus sign marks a gazetteer town, as opposed to a place of the file.
        dialog->completionDidChangeField(-towns.first());
        EXPECT_EQ(dialog->leLieu().codeID(), brest);
        EXPECT_EQ(dialog->leLieu().ville(), town ? town->ville : QString());
        EXPECT_NE(dialog->textField(Tag::Latitude)->text(), QStringLiteral("0.000000"));
    }

    struct Move {
        int from;
        QWidget *to;
    };
    // Follows the chain county, region, country, note. The identifier passed is 0, and only the
    // place where the focus lands is checked.
    for (const Move &m : { Move { Tag::Departement, dialog->textField(Tag::Region) },
             Move { Tag::Region, dialog->textField(Tag::Pays) },
             Move { Tag::Pays, dialog->textViewComment() } }) {
        dialog->textField(m.from)->setFocus();
        dialog->completionDidChangeField(dialog->textField(m.from), 0);
        EXPECT_EQ(dialog->window()->focusWidget(), m.to) << m.from;
    }
}

// Return and the keypad's Enter search; Tab only leaves the field.
TEST_F(KLSaisieLieuTest, ReturnAndEnterSearchTabDoesNot)
{
    auto dialog = open(KLSaisieLieuWindowMaker::kNouveauLieu);
    dialog->window()->show();
    KLTextField *field = dialog->textFieldRecherche();
    field->setFocus();
    field->setText(QStringLiteral("Saint-Malo"));
    QTest::keyClick(field, Qt::Key_Tab);
    // Gives a search wrongly started by Tab time to deliver before the list is checked.
    QTest::qWait(50);
    EXPECT_TRUE(dialog->resultats().isEmpty());
    for (const auto &[key, modifier] :
        { std::pair { Qt::Key_Return, Qt::NoModifier }, std::pair { Qt::Key_Enter, Qt::KeypadModifier } }) {
        field->setFocus();
        QTest::keyClick(field, key, modifier);
        QDeadlineTimer deadline(5000);
        while (dialog->resultats().isEmpty() && !deadline.hasExpired())
            QTest::qWait(10);
        // first() on an empty list is invalid, so the test must stop here when nothing arrived.
        ASSERT_FALSE(dialog->resultats().isEmpty()) << key;
        EXPECT_EQ(dialog->tableView()->model()->data(dialog->tableView()->model()->index(0, 0)).toString(),
            KLSaisieLieuRules::resultRowText(dialog->resultats().first()));
    }
}

// A new place whose town was typed in a place field lists its answers at once.
TEST_F(KLSaisieLieuTest, ANewTownIsSearchedAtOnce)
{
    auto dialog = open(KLSaisieLieuWindowMaker::kNouveauLieu);
    KLLieu typed(&familyDocument());
    // Carries the new-place identifier, so the dialog treats the typed town as unsaved.
    typed.setCodeID(KLSaisieLieuWindowMaker::kNouveauLieu);
    typed.setVille(QStringLiteral("Saint-Malo"));
    dialog->setLeLieu(typed);
    // The search text was filled in by setLeLieu(); the test never calls rechercher() itself.
    EXPECT_EQ(dialog->textFieldRecherche()->text(), QStringLiteral("Saint-Malo"));
    QDeadlineTimer deadline(5000);
    while (dialog->resultats().isEmpty() && !deadline.hasExpired())
        QTest::qWait(10);
    EXPECT_FALSE(dialog->resultats().isEmpty());
}

// Complete previews and fills only the fields that were empty; Replace
// previews and overwrites all seven; leaving after a click keeps the values;
// both keep the identifier.
TEST_F(KLSaisieLieuTest, CompleteFillsEmptyFieldsReplaceAllSeven)
{
    // Town, code, region and country are filled, while the county and coordinates are empty. The
    // code 99999 shows the difference between the buttons: Complete must keep it and Replace must
    // overwrite it.
    const qint64 bare = place(QStringLiteral("Saint-Malo"), QStringLiteral("99999"), {}, 0, 0, true);
    auto dialog = open(bare);
    ASSERT_TRUE(search(*dialog, QStringLiteral("Saint-Malo")));
    selectRow(*dialog, 0);
    ASSERT_TRUE(dialog->btnCompleter()->isEnabled());
    // Copied, so the expected values do not depend on what the dialog does with its list later.
    const KLLieu result = dialog->resultats().first();
    const QStringList values = KLSaisieLieuRules::fieldValues(result);

    // Sent straight to the buttons, which simulates hovering without moving the real pointer.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    const QStringList before = texts(*dialog);
    QStringList previews;
    QStringList completed;
    // Builds both expectations from the state before hovering. For the code, the preview is empty
    // and the completed text stays "99999"; for the empty county, both are the value of the
    // result.
    for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag) {
        previews << (before.at(tag).isEmpty() ? values.at(tag) : QString());
        completed << (before.at(tag).isEmpty() ? values.at(tag) : before.at(tag));
    }
    ASSERT_EQ(before.at(Tag::Departement), QString()) << "the fixture leaves fields empty";
    QCoreApplication::sendEvent(dialog->btnCompleter(), &enter);
    EXPECT_EQ(texts(*dialog), before);
    EXPECT_EQ(placeholders(*dialog), previews) << "previews in the empty fields only";
    EXPECT_EQ(
        dialog->textField(Tag::Departement)->palette().color(QPalette::PlaceholderText), QColor(Qt::blue));
    // Leaving without a click must remove the preview and change no text.
    QCoreApplication::sendEvent(dialog->btnCompleter(), &leave);
    EXPECT_EQ(placeholders(*dialog), QStringList(7, QString()));
    EXPECT_EQ(texts(*dialog), before);

    // Hovers again because the previous leave cleared the preview; a real click also comes between
    // an enter and a leave.
    QCoreApplication::sendEvent(dialog->btnCompleter(), &enter);
    dialog->completerLieu();
    QCoreApplication::sendEvent(dialog->btnCompleter(), &leave);
    EXPECT_EQ(texts(*dialog), completed) << "kept after leaving";
    EXPECT_EQ(dialog->leLieu().codeID(), bare);

    QCoreApplication::sendEvent(dialog->btnRemplacer(), &enter);
    // Qt draws a placeholder only in an empty field, so previewing a replacement has to blank the
    // texts first.
    EXPECT_EQ(texts(*dialog), QStringList(7, QString()));
    EXPECT_EQ(placeholders(*dialog), values);
    dialog->remplacerLieu();
    QCoreApplication::sendEvent(dialog->btnRemplacer(), &leave);
    const KLLieu &replaced = dialog->leLieu();
    // The five text fields show the bind forms of the place, which may differ from the raw result;
    // the last two entries, the coordinates, are taken from the values as they are.
    EXPECT_EQ(texts(*dialog),
        (QStringList { replaced.bindVille(), replaced.bindCodeLieu(), replaced.bindDepartement(),
             replaced.bindRegion(), replaced.bindPays() }
            + values.mid(Tag::Latitude)))
        << "the replacement's display forms";
    EXPECT_EQ(dialog->leLieu().codeID(), bare);
    dialog->validateModalWindow();
    // The row holds the raw values, not the display forms. Converting to std::string makes a
    // mismatch readable in the GoogleTest output.
    EXPECT_EQ(row(bare).toStdString(), values.join(QLatin1Char('|')).toStdString());
}

} // namespace
