// The person-entry fields of a real main window with the program's entry
// formatters and completion lists: what typing leaves in a field, what a
// chosen completion saves, and the centre person's user-defined fields.
#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLNom.h"
#include "MainDocument/Fenetres/MyDocumentWindowFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Completion/Fenetres/KLCompletionListFrame.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Fenetres/KLSaisieSubsystemFactory.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

namespace
{

// Runs on a family of two: Jean, the centre person, without a surname, and Marie, who bears the
// only surname seeded here. The completion test relies on that difference.
class MyDocumentSaisieIndiFieldsTest : public MyDocumentWindowFixture
{
protected:
    // The completion delay and list frame are set before the base SetUp(), so they are in place
    // when the window comes up.
    void SetUp() override
    {
        KLCompletionTimer::setDelayFactor(0);
        KLCompletionListFrame::install();
        MyDocumentWindowFixture::SetUp();
        // A failed ASSERT in the base SetUp() only returns from that function. Without this test
        // the next line would look for widgets in a window that may not exist.
        if (HasFatalFailure())
            return;
        child<QTabWidget>("mainTabView")->setCurrentIndex(1);
        QApplication::processEvents();
        ASSERT_EQ(doc().navigation()->indiCentralID(), jean);
    }
    // The base SetUp() gets here before it returns, so jean and marie hold real ids, not 0, when
    // the rest of SetUp() compares them.
    void seedFamily() override
    {
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = klNewPerson(doc(), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        ASSERT_TRUE(KLIndividu(marie, &doc()).setBNomSave(QStringLiteral("Marchand")).ok());
        // Making Jean number 1 is what brings the window up centred on him, as SetUp() asserts.
        seed(QStringLiteral("UPDATE Preferences SET Num1Sosa = %1;").arg(jean));
        seed(QStringLiteral(
            "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Baptism' WHERE NumOrdre = 2;"
            "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Burial' WHERE NumOrdre = 7;"));
    }
    // The factories, the delay factor and the surname setting are shared by the whole process.
    // They are put back after the window has been torn down, so that the next test does not
    // inherit them.
    void TearDown() override
    {
        MyDocumentWindowFixture::TearDown();
        KLWindowController::setCompletionListFactory({});
        KLListeCompletionController::setListViewFactory({});
        KLCompletionTimer::setDelayFactor(1);
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsCaseNom"));
    }
    // Gives null when the window has no completion controller or one of another type, so check it
    // before use.
    KLListeCompletionController *completion()
    {
        return dynamic_cast<KLListeCompletionController *>(controller()->completionsController());
    }
    // Types into the field, its text replaced, as the user's keystrokes.
    void typeInto(KLTextField *field, const QString &text)
    {
        // Keystrokes sent before the focus arrives could miss the field's editing, hence the wait.
        // The ASSERT only leaves this helper; the calling test carries on.
        field->setFocus();
        ASSERT_TRUE(klWaitFor([&] { return field->hasFocus(); }));
        field->selectAll();
        // keyClicks sends one event per character, so the entry formatter sees each partial text.
        // The first key replaces the selected old content.
        QTest::keyClicks(field, text);
    }
    // Reads the database directly, so a value that is merely displayed does not pass for a stored
    // one. The name goes into the SQL as it is and must be a column of Individus.
    QString column(const QString &name, qint64 id)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = %2").arg(name).arg(id));
    }

    qint64 jean = 0;
    qint64 marie = 0;
};

TEST_F(MyDocumentSaisieIndiFieldsTest, TypedSurnamesTakeTheLetterCaseOfTheSetting)
{
    // Setting 0 leaves the text as typed, 1 puts it all in capitals and 2 raises the first letter.
    // The setting changes between rounds while the window stays open, so it must take effect
    // without rebuilding the field.
    const struct {
        int caseSetting;
        const char *typed;
        const char *shown;
    } cases[] = {
        { 0, "McDonald", "McDonald" },
        { 1, "McDonald", "MCDONALD" },
        { 2, "mcdonald", "Mcdonald" },
    };
    KLTextField *nom = child<KLTextField>("textFieldSaisieNom");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caseSetting);
        KLUserDefaults::standardUserDefaults().setInteger(c.caseSetting, QStringLiteral("KLPrefsCaseNom"));
        typeInto(nom, QString::fromUtf8(c.typed));
        EXPECT_EQ(nom->text(), QString::fromUtf8(c.shown));
        QTest::keyClick(nom, Qt::Key_Escape);
    }
}

TEST_F(MyDocumentSaisieIndiFieldsTest, TheSexFieldKeepsOneLetterAndRefusesOthers)
{
    KLTextField *sexe = child<KLTextField>("textFieldSaisieSexe");
    // The f is accepted and the z refused. The size check catches a second letter, and the
    // comparison catches a z that replaced the f. Both sides are upper-cased, so the case shown is
    // left open.
    typeInto(sexe, QStringLiteral("fz"));
    EXPECT_EQ(sexe->text().size(), 1);
    EXPECT_EQ(sexe->text().toUpper(), KLIndividu::stringBySexe(KLIndividu::kSexeFeminin).toUpper());
}

TEST_F(MyDocumentSaisieIndiFieldsTest, AChosenSurnameIsWrittenAndSavedWhenTheFieldIsLeft)
{
    KLTextField *nom = child<KLTextField>("textFieldSaisieNom");
    // "Marc" is the beginning of Marie's surname, which gives the list at least one row to offer.
    typeInto(nom, QStringLiteral("Marc"));
    KLListeCompletionController *list = completion();
    ASSERT_TRUE(list);
    ASSERT_TRUE(klWaitFor([&] { return list->isListVisible(); })) << "the list opens under the field";
    EXPECT_EQ(list->currentTextField(), nom);
    ASSERT_GE(list->nbRangsTotal(), 1);

    // The window hands the arrow and Return typed in the field to the list:
    // the field gets the row and the focus goes on, which saves it.
    QTest::keyClick(nom, Qt::Key_Down);
    QTest::keyClick(nom, Qt::Key_Return);
    // Leaving the field is what saves, so the record must not be read before the focus has gone.
    ASSERT_TRUE(klWaitFor([&] { return !nom->hasFocus(); }));
    EXPECT_FALSE(list->isListVisible());
    KLIndividu saved(jean, &doc());
    EXPECT_EQ(KLNom(saved.codeNom(), &doc()).nom(), QStringLiteral("Marchand"));
    EXPECT_EQ(saved.codeNom(), KLIndividu(marie, &doc()).codeNom()) << "the same surname entry";
}

TEST_F(MyDocumentSaisieIndiFieldsTest, FirstNamesAreComposedWhenTheFieldIsLeft)
{
    KLTextField *prenom = child<KLTextField>("textFieldSaisiePrenom");
    // The acute accent is typed as a character of its own before the e. The five characters become
    // four once the field is left, both on screen and in the record.
    typeInto(prenom, QStringLiteral("Ren\u00B4e"));
    QTest::keyClick(prenom, Qt::Key_Return);
    EXPECT_EQ(prenom->text(), QStringLiteral("René"));
    EXPECT_EQ(KLIndividu(jean, &doc()).prenoms(), QStringLiteral("René"));
}

TEST_F(MyDocumentSaisieIndiFieldsTest, TheUserFieldsInUseAreShownAndStoredForTheCentrePerson)
{
    // The fields are in the user-defined fields tab of the family core.
    child<QTabWidget>("mainTabView")->setCurrentIndex(0);
    child<QTabWidget>("tabMilieu")->setCurrentIndex(1);
    QApplication::processEvents();
    auto *scroll = child<QScrollArea>("scrollChampsUtils");
    ASSERT_TRUE(scroll && scroll->widget());
    QList<QLabel *> shown;
    for (QLabel *label : scroll->widget()->findChildren<QLabel *>()) {
        // Labels of fields not in use exist but are hidden. isVisibleTo() tells them apart without
        // depending on whether the window itself is showing.
        if (label->isVisibleTo(scroll->widget()))
            shown << label;
    }
    ASSERT_EQ(shown.size(), 2);
    QStringList labels { shown[0]->text(), shown[1]->text() };
    labels.sort();
    EXPECT_EQ(labels, (QStringList { QStringLiteral("Baptism"), QStringLiteral("Burial") }));
    // Kept as the heading of a person without values. It must change once Jean has one, and return
    // to exactly this text for Marie.
    const QString heading = child<QLabel>("bandeauChampsUtils")->text();

    auto *burial = scroll->widget()->findChild<KLTextField *>(QStringLiteral("tfSaisie7"));
    ASSERT_TRUE(burial);
    // Field tfSaisie7 matches NumOrdre 7 and column Champ7. The spaces around the word are dropped
    // before it is stored.
    typeInto(burial, QStringLiteral("  Rouen "));
    QTest::keyClick(burial, Qt::Key_Return);
    EXPECT_EQ(column(QStringLiteral("Champ7"), jean), QStringLiteral("Rouen"));
    ASSERT_TRUE(klWaitFor([&] { return child<QLabel>("bandeauChampsUtils")->text() != heading; }))
        << "the heading is marked once the person holds a value";

    // Another centre person shows its own values.
    doc().navigation()->loadPCWithCodeID(marie, false);
    // The same widget now serves Marie: the fields are refilled for a new centre person, so Jean's
    // "Rouen" must not remain.
    EXPECT_TRUE(burial->text().isEmpty());
    EXPECT_EQ(child<QLabel>("bandeauChampsUtils")->text(), heading);
}

} // namespace
