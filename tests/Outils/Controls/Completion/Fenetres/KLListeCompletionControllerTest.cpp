// The completion controller on real fields: when the candidates load, what
// a chosen row writes into a text field or a table cell, where the focus
// goes, and what the host is told.
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Completion/KLCompletionFixture.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// A host that records its call-backs, and what the file held at that time.
class RecordingHost : public QObject, public KLCompletionHost
{
public:
    // The probe is optional: an empty std::function tests false in the call-back, which then
    // records only the call itself.
    explicit RecordingHost(std::function<QString()> probe = {})
        : m_probe(std::move(probe))
    {
    }
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override
    {
        // The probe below runs inside the call-back, so it sees the file as it is when the host is
        // told, not as it is once the test has finished. That is what lets a test check the order
        // of the two.
        calls << std::pair { field, idSelectedElt };
        if (m_probe)
            probed << m_probe();
    }
    QList<std::pair<QObject *, qint64>> calls;
    QStringList probed;

private:
    std::function<QString()> m_probe;
};

// Sets up two line edits in an active window, with a zero pause so that rows can be read straight
// after a load. The controller is given pointers to the host and the field, both declared before
// it; members are destroyed in reverse order, so it goes first.
class KLListeCompletionControllerTest : public KLCompletionFixture
{
protected:
    void SetUp() override
    {
        KLCompletionFixture::SetUp();
        // The factor is static and outlives the test, so TearDown puts it back to 1. Tests that
        // need the real pause set it themselves.
        KLCompletionTimer::setDelayFactor(0);
        form.setLayout(new QVBoxLayout);
        // The order of these two fields matters: the focus tests expect Tab to lead from the first
        // to the second.
        form.layout()->addWidget(field = new QLineEdit);
        form.layout()->addWidget(next = new QLineEdit);
        form.show();
        form.activateWindow();
        // A widget reports hasFocus() only while its window is active, so without this wait the
        // focus checks would depend on the window system's timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        field->setFocus();
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLAddedLieuInFile, nullptr, [this](const KLNotification &) {
                addedLieuPosts++;
                // Posted before the host is told.
                addedBeforeCallBack = host.calls.isEmpty();
            });
    }
    void TearDown() override
    {
        // The observer's lambda captures this test object, so it has to leave the shared centre
        // before the object is destroyed.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLCompletionTimer::setDelayFactor(1);
        KLCompletionFixture::TearDown();
    }

    // Types the text with the caret at the end and lets the controller load.
    void type(const QString &text, int kind)
    {
        // setText() leaves the caret behind the last character, and the completion of first names
        // depends on the caret. The text must therefore be set before the load is requested.
        field->setText(text);
        controller.loadCompletionsForField(field, kind, &familyDocument(), &host, nullptr);
    }

    // A surname of the fixture as the file shows it (the user's letter case).
    QString surname(const char *nom)
    {
        // The search compares the stored surname, while the result is the displayed one. Expected
        // values built this way hold whatever letter case the user's settings give to surnames.
        const QString wanted = QString::fromUtf8(nom);
        for (qint64 id : nomIds) {
            KLNom found(id, &familyDocument());
            if (found.nom() == wanted)
                return found.strNom();
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so an unknown surname still
        // needs a value to return.
        ADD_FAILURE() << nom;
        return {};
    }

    QWidget form;
    QLineEdit *field = nullptr;
    QLineEdit *next = nullptr;
    // Counts the rows for "Pierre" in the file's first names at each call-back; "1" means the name
    // had already been inserted when the host was told.
    RecordingHost host { [this] {
        return scalar(
            familyConnection(), QStringLiteral("SELECT count(*) FROM Prenoms WHERE Prenom = 'Pierre'"));
    } };
    KLListeCompletionController controller;
    KLNotificationCenter::Token token = 0;
    int addedLieuPosts = 0;
    bool addedBeforeCallBack = false;
};

TEST_F(KLListeCompletionControllerTest, TheCandidatesLoadAfterThePauseExceptEventLabelsWhichLoadAtOnce)
{
    // Undoes the zero pause of SetUp, so that the request for "Mar" is still waiting when the rows
    // are counted.
    KLCompletionTimer::setDelayFactor(1);
    type(QStringLiteral("Mar"), 2);
    // The pause has not passed: nothing is asked yet.
    EXPECT_EQ(controller.nbRangsTotal(), 0);
    controller.invalidate();

    // Both titles begin with "A" but differ in event type. Typing "a" for kind 28 must give
    // "Accord" first, which shows that the kinds do not share their labels.
    seed(
        QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Titre, TitreUCD) VALUES "
                       "(950, 1, 20, 'Apprentissage', 'APPRENTISSAGE'), "
                       "(951, 1, 60, 'Accord', 'ACCORD');"));
    // The factor is still 1 here. Rows that can be read at once prove that this kind does not wait
    // for the pause.
    type(QStringLiteral("ap"), 27);
    EXPECT_EQ(controller.nbRangsTotal(), 1);
    EXPECT_EQ(controller.rowText(0), QStringLiteral("Apprentissage"));
    type(QStringLiteral("a"), 28);
    EXPECT_EQ(controller.rowText(0), QStringLiteral("Accord"));
}

// Return, Tab or the end of editing within the pause after the last key:
// the candidates of the text as it stands load first, never the older ones.
TEST_F(KLListeCompletionControllerTest, AKeyOrTheEndOfEditingWithinThePauseActsOnTheCurrentText)
{
    // Reads the rows afresh at each call, so the same lambda serves before and after a gesture.
    const auto rows = [this] {
        QStringList texts;
        for (qint64 r = 0; r < controller.nbRangsTotal(); ++r)
            texts << controller.rowText(r);
        return texts;
    };
    const QStringList lamar { surname("Lamartine") };
    const std::vector<std::function<void()>> gestes = {
        [this] { controller.transfertKeyDown(Qt::Key_Return); },
        [this] { controller.transfertKeyDown(Qt::Key_Tab); },
        [this] { controller.textFieldShouldEndEditing(field); },
        [this] { controller.canEndEditing(); },
    };
    for (size_t i = 0; i < gestes.size(); ++i) {
        SCOPED_TRACE(i);
        // Each round needs old rows under a new text. The zero pause loads "Lamar" at once, then
        // the real pause holds back "Marti", so the field and the rows disagree until the gesture.
        KLCompletionTimer::setDelayFactor(0);
        type(QStringLiteral("Lamar"), 2);
        ASSERT_EQ(rows(), lamar);
        KLCompletionTimer::setDelayFactor(1);
        type(QStringLiteral("Marti"), 2);
        // Still the candidates of "Lamar" during the pause.
        EXPECT_EQ(rows(), lamar);
        gestes[i]();
        // "Marti" begins "Martin" but stands only in the middle of "Lamartine". The second name
        // would therefore be present only if the older rows had survived.
        EXPECT_TRUE(rows().contains(surname("Martin")));
        EXPECT_FALSE(rows().contains(surname("Lamartine")));
        controller.invalidate();
    }
    // Another key within the pause leaves the pause alone.
    KLCompletionTimer::setDelayFactor(0);
    type(QStringLiteral("Lamar"), 2);
    KLCompletionTimer::setDelayFactor(1);
    type(QStringLiteral("Marti"), 2);
    // The Down key moves within the list and chooses nothing, so it must not force the load: the
    // rows of "Lamar" stay.
    controller.transfertKeyDown(Qt::Key_Down);
    EXPECT_EQ(rows(), lamar);
    controller.invalidate();
}

TEST_F(KLListeCompletionControllerTest, AReferenceFirstNameJoinsTheFileBeforeItIsWrittenAndTheFocusStays)
{
    // Only the word before the caret, "Pie", is completed. Row 0 is the heading of the reference
    // list and row 1 its first name, hence the choice of row 1.
    type(QStringLiteral("Louis Pie"), 4);
    ASSERT_EQ(controller.rowText(1), QStringLiteral("\tPierre"));
    controller.doCompletion(1);
    EXPECT_EQ(field->text(), QStringLiteral("Louis Pierre "));
    // A first name is followed by a space and the caret goes behind it, at 13 here, so that
    // another first name can be typed straight away. This is also why the focus stays.
    EXPECT_EQ(field->cursorPosition(), field->text().size());
    EXPECT_TRUE(field->hasFocus());
    ASSERT_EQ(host.calls.size(), 1);
    // The identifier is 0 because a first name is written as text; a place from the file passes
    // its own identifier instead.
    EXPECT_EQ(host.calls.first(), (std::pair<QObject *, qint64> { field, 0 }));
    // The host already finds the name among the file's first names.
    EXPECT_EQ(host.probed, QStringList { QStringLiteral("1") });
    EXPECT_EQ(addedLieuPosts, 0);
}

TEST_F(KLListeCompletionControllerTest, AChosenProfessionKeepsTheWordsBeforeIt)
{
    // The tail "marchand de" begins "marchand de vin", so only that part is replaced and
    // "laboureur" stays in front.
    type(QStringLiteral("laboureur marchand de"), 6);
    ASSERT_EQ(controller.rowText(1), QStringLiteral("\tmarchand de vin"));
    controller.doCompletion(1);
    EXPECT_EQ(field->text(), QStringLiteral("laboureur marchand de vin "));
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(KLListeCompletionControllerTest, OtherKindsWriteTheRowAndMoveToTheNextFieldUnlessTabulationIsPrevented)
{
    type(QStringLiteral("mcd"), 2);
    // The flag serves for one choice only: it reads false after the first completion, and the
    // second one moves the focus again without any reset here.
    controller.setPreventTabulation(true);
    controller.doCompletion(0);
    EXPECT_EQ(field->text(), surname("McDonald"));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_FALSE(controller.preventTabulation());

    type(QStringLiteral("mart"), 2);
    // Surnames have no heading, so rows count from 0: "de Martel" comes first, through its later
    // word, and "Martin" is row 1.
    controller.doCompletion(1);
    EXPECT_EQ(field->text(), surname("Martin"));
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(host.calls.size(), 2);
    EXPECT_EQ(host.calls.last().second, 0);
}

TEST_F(KLListeCompletionControllerTest, AChoiceSkipsWhatTabWouldSkipToReachTheNextField)
{
    // Between the field and the next one Tab reaches: a label, a hidden
    // field, a disabled field and a button that takes no focus by Tab.
    QWidget other;
    auto *layout = new QVBoxLayout(&other);
    auto *first = new QLineEdit;
    auto *label = new QLabel(QStringLiteral("Label"));
    auto *hidden = new QLineEdit;
    auto *disabled = new QLineEdit;
    auto *button = new QPushButton(QStringLiteral("Button"));
    auto *last = new QLineEdit;
    // The casts give the braced list a single element type, which the loop needs. Adding the
    // widgets to the layout also makes them children of the window, which then owns them.
    for (QWidget *widget :
        { static_cast<QWidget *>(first), static_cast<QWidget *>(label), static_cast<QWidget *>(hidden),
            static_cast<QWidget *>(disabled), static_cast<QWidget *>(button), static_cast<QWidget *>(last) })
        layout->addWidget(widget);
    hidden->hide();
    disabled->setEnabled(false);
    button->setFocusPolicy(Qt::ClickFocus);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(KLListeCompletionController::nextTabFocusWidget(first), last);

    first->setFocus();
    first->setText(QStringLiteral("mart"));
    controller.loadCompletionsForField(first, 2, &familyDocument(), &host, nullptr);
    // The next field is already known once the candidates are loaded, before a row is chosen.
    EXPECT_EQ(controller.nextKeyView(), last);
    controller.doCompletion(1);
    EXPECT_EQ(first->text(), surname("Martin"));
    EXPECT_TRUE(last->hasFocus());

    // The remembered field disabled meanwhile gives way to the next one
    // that Tab reaches: back round to the completed field.
    first->setFocus();
    controller.loadCompletionsForField(first, 2, &familyDocument(), &host, nullptr);
    last->setEnabled(false);
    controller.doCompletion(1);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(KLListeCompletionControllerTest, RowsOutsideTheCandidatesChooseNothing)
{
    type(QStringLiteral("Louis Mar"), 4);
    // Four rows that hold no candidate: one before the list, the two headings, and one past the
    // last row. Each must leave both the field and the host untouched.
    for (qint64 row : { qint64(-1), controller.indexTitreFichier(), controller.indexTitreApplication(),
             controller.nbRangsTotal() })
        controller.doCompletion(row);
    EXPECT_EQ(field->text(), QStringLiteral("Louis Mar"));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(KLListeCompletionControllerTest, AChosenFilePlaceHandsItsIdentifierOnAfterTheNotification)
{
    type(QStringLiteral("Quim"), 10);
    // Row 2 is the first place when the new-place line takes row 0 and the file's heading row 1.
    ASSERT_EQ(controller.engine().identifierAt(2), quimper);
    controller.doCompletion(2);
    ASSERT_EQ(host.calls.size(), 1);
    EXPECT_EQ(host.calls.first().second, quimper);
    EXPECT_EQ(addedLieuPosts, 1);
    EXPECT_TRUE(addedBeforeCallBack);
}

TEST_F(KLListeCompletionControllerTest, InATableTheChoiceIsCommittedAndTheNextCellEdits)
{
    QTableWidget table(2, 2);
    // A QTableWidget cell has no item until one is set, and the check on the committed text
    // dereferences item(0, 0).
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            table.setItem(r, c, new QTableWidgetItem(QString()));
    table.show();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    const QModelIndex first = table.model()->index(0, 0);
    table.setCurrentIndex(first);
    table.edit(first);
    auto *editor = qobject_cast<QLineEdit *>(table.indexWidget(first));
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("mart"));
    controller.loadCompletionsForTableView(&table, editor, 2, &familyDocument(), &host, nullptr);
    // The controller notes the cell at load time, since the editor may be gone by the time a row
    // is chosen.
    EXPECT_EQ(controller.lastEditedRow(), 0);
    EXPECT_EQ(controller.lastEditedColumn(), 0);
    ASSERT_EQ(controller.rowText(1), surname("Martin"));
    controller.doCompletion(1);

    // Reads the item and not the editor, so it passes only if the choice was committed to the
    // table's model.
    EXPECT_EQ(table.item(0, 0)->text(), surname("Martin"));
    EXPECT_EQ(table.currentIndex(), table.model()->index(0, 1));
    EXPECT_TRUE(qobject_cast<QLineEdit *>(table.indexWidget(table.model()->index(0, 1))));
    ASSERT_EQ(host.calls.size(), 1);
    // For a table the host receives the table itself, not the short-lived cell editor.
    EXPECT_EQ(host.calls.first().first, &table);
}

TEST_F(KLListeCompletionControllerTest, AChoiceAfterTheCellStoppedEditingEditsItAgain)
{
    QTableWidget table(1, 2);
    table.setItem(0, 0, new QTableWidgetItem(QString()));
    table.setItem(0, 1, new QTableWidgetItem(QString()));
    table.show();
    const QModelIndex first = table.model()->index(0, 0);
    table.setCurrentIndex(first);
    table.edit(first);
    auto *editor = qobject_cast<QLineEdit *>(table.indexWidget(first));
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("mcd"));
    controller.loadCompletionsForTableView(&table, editor, 2, &familyDocument(), &host, nullptr);
    // Keeps the choice in its own cell; otherwise the next cell would open and the check below on
    // the first one would not apply.
    controller.setPreventTabulation(true);
    // The cell's editing ends (a click elsewhere) before the choice.
    table.setCurrentIndex(table.model()->index(0, 1));
    QApplication::processEvents();
    controller.doCompletion(0);
    // The old editor pointer is not used again after the cell has closed. A widget found here
    // means the cell was reopened, with the chosen name in its editor.
    auto *again = qobject_cast<QLineEdit *>(table.indexWidget(first));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), surname("McDonald"));
}

} // namespace
