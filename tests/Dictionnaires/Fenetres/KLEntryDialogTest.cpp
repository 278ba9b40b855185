#include "Dictionnaires/Fenetres/KLEntryDialog.h"

#include "Application/KLUndoManager.h"
#include "Dictionnaires/Fenetres/KLEntryDialogFixture.h"
#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"
#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"
#include "Dictionnaires/Fenetres/KLSaisieProfessionWinController.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QTextEdit>

namespace
{

// The frame shared by the dialogs, shown on the first-name dialog.
class KLEntryDialogTest : public KLEntryDialogFixture
{
protected:
    void SetUp() override
    {
        KLEntryDialogFixture::SetUp();
        pierre = idOf("Prenoms", "Prenom", QStringLiteral("Pierre"));
        ASSERT_GT(pierre, 0);
    }
    static void type(KLSaisiePrenomWinController &dialog, const QString &text)
    {
        dialog.textFieldPrenom()->setText(text);
        QTest::keyClick(dialog.textFieldPrenom(), Qt::Key_Return);
    }
    qint64 pierre = 0;
};

TEST_F(KLEntryDialogTest, FrameHoldsTheStripAndThePanes)
{
    KLSaisiePrenomWinController dialog(familyDocument(), pierre);
    ASSERT_NE(dialog.mediasController(), nullptr);
    EXPECT_TRUE(dialog.mediasController()->isInModalWindow());
    EXPECT_EQ(dialog.mediasController()->typeViewer(), 4);
    EXPECT_TRUE(dialog.mediasController()->noMediaNoMan());
    EXPECT_EQ(dialog.splitMain()->minimumSizes(), (QMap<int, int> { { 0, 320 }, { 1, 220 } }));
    EXPECT_EQ(dialog.mainField(), dialog.textFieldPrenom());
    EXPECT_EQ(dialog.window()->windowTitle(), loc("KLLOC_DICOEDIT_TITRE_PRENOM"));
    EXPECT_EQ(dialog.btnCancel()->text(), loc("KLLOC_ANNULER"));
}

// Cancel brings back exactly the links of the opening (identifiers, media,
// main flag) and none of those added meanwhile; nothing else is written.
TEST_F(KLEntryDialogTest, CancelRestoresTheLinksExactly)
{
    attach(800, 50, pierre);
    attach(801, 51, pierre);
    seed(QStringLiteral("UPDATE LiensMedias SET MediaPrincipal = 1 WHERE CodeID = 801;"));
    const QString opening = liens(pierre);
    KLSaisiePrenomWinController dialog(familyDocument(), pierre);
    dialog.setOriginOwner(&owner);
    ASSERT_EQ(dialog.initialLiensMedia().size(), 2);
    // The strip detaches one, attaches another, moves the main picture.
    seed(QStringLiteral(
        "DELETE FROM LiensMedias WHERE CodeID = 800; UPDATE LiensMedias SET MediaPrincipal = 0;"));
    attach(802, 52, pierre);
    attach(803, 52, -4);
    type(dialog, QStringLiteral("Pierrot"));
    dialog.cancelModalWindow();
    EXPECT_EQ(liens(pierre), opening);
    EXPECT_EQ(opening, QStringLiteral("800:50:0,801:51:1"));
    EXPECT_EQ(liens(-4), QString());
    EXPECT_EQ(owner.log, QStringList { QStringLiteral("prenom 0") });
    EXPECT_EQ(KLPrenom(pierre, &familyDocument()).prenom(), QStringLiteral("Pierre"));
}

// Undo and redo of the dialog put values back into the controls and the
// entry, so that validation writes what the dialog shows; the document's
// own undo stays as it was.
TEST_F(KLEntryDialogTest, UndoAndRedoReachTheEntry)
{
    const qint64 documentUndo = familyDocument().undoManager()->compteur();
    KLSaisiePrenomWinController dialog(familyDocument(), pierre);
    dialog.setOriginOwner(&owner);
    KLUndoManager *undo = dialog.undoer();
    EXPECT_EQ(dialog.undoManager(), undo);

    // Ending an edit without a change, or choosing the same item, registers nothing.
    QTest::keyClick(dialog.textFieldPrenom(), Qt::Key_Return);
    emit dialog.popUpSexe()->activated(dialog.popUpSexe()->currentIndex());
    klEndTurn();
    EXPECT_FALSE(undo->canUndo());

    type(dialog, QStringLiteral("Pierrot"));
    klEndTurn();
    QTest::mouseClick(dialog.checkBoxUppercaseByUser(), Qt::LeftButton);
    klEndTurn();
    EXPECT_TRUE(dialog.lePrenom().uppercaseByUser());

    undo->undo();
    EXPECT_FALSE(dialog.checkBoxUppercaseByUser()->isChecked());
    EXPECT_FALSE(dialog.lePrenom().uppercaseByUser());
    undo->undo();
    EXPECT_EQ(dialog.textFieldPrenom()->text(), QStringLiteral("Pierre"));
    EXPECT_EQ(dialog.lePrenom().prenom(), QStringLiteral("Pierre"));
    undo->redo();
    EXPECT_EQ(dialog.textFieldPrenom()->text(), QStringLiteral("Pierrot"));
    EXPECT_EQ(dialog.lePrenom().prenom(), QStringLiteral("Pierrot"));
    undo->undo();

    dialog.validateModalWindow();
    EXPECT_EQ(owner.log.first(), QStringLiteral("prenom %1").arg(pierre));
    EXPECT_EQ(KLPrenom(pierre, &familyDocument()).prenom(), QStringLiteral("Pierre"));
    EXPECT_FALSE(KLPrenom(pierre, &familyDocument()).uppercaseByUser());
    EXPECT_EQ(familyDocument().undoManager()->compteur(), documentUndo);
}

// Closing the window from its title bar cancels: the owner is told, and the
// fake-modal state ends with the owner's close.
TEST_F(KLEntryDialogTest, ClosingTheWindowCancels)
{
    attach(800, 50, pierre);
    KLSaisiePrenomWinController dialog(familyDocument(), pierre);
    dialog.setOriginOwner(&owner);
    closeOnAnswer(dialog);
    dialog.openModalFirstLevel();
    ASSERT_TRUE(KLWindowController::fauxModalEnCours());
    seed(QStringLiteral("DELETE FROM LiensMedias;"));
    dialog.window()->close();
    EXPECT_EQ(owner.log, QStringList { QStringLiteral("prenom 0") });
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(liens(pierre), QStringLiteral("800:50:0"));

    // Without an owner the window goes all the same.
    KLSaisiePrenomWinController alone(familyDocument(), pierre);
    alone.window()->show();
    alone.window()->close();
    EXPECT_TRUE(alone.isClosed());
}

// A text that the field's formatter refuses stops validation with the
// format alert; its second button puts the stored text back.
TEST_F(KLEntryDialogTest, RefusedTextShowsTheFormatAlert)
{
    KLSaisiePrenomWinController dialog(familyDocument(), pierre);
    dialog.setOriginOwner(&owner);
    QRegularExpressionValidator letters(QRegularExpression(QStringLiteral("[A-Za-z]+")));
    dialog.textFieldPrenom()->setValidator(&letters);
    dialog.textFieldPrenom()->setText(QStringLiteral("Pierre2"));
    alerts.answer(KLAlertButton::Alternate);
    dialog.validateModalWindow();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.last().messageText, loc("KLLOC_ERREUR_FORMAT"));
    EXPECT_EQ(alerts.requests.last().informativeText, loc("KLLOC_NOM_EXISTE"));
    EXPECT_EQ(alerts.requests.last().alternateButton, loc("KLLOC_ANNUL_FORMAT"));
    EXPECT_EQ(dialog.textFieldPrenom()->text(), QStringLiteral("Pierre"));
    EXPECT_TRUE(owner.log.isEmpty());

    dialog.textFieldPrenom()->setText(QString());
    dialog.validateModalWindow();
    EXPECT_EQ(alerts.requests.last().informativeText, loc("KLLOC_NOM_NON_VIDE"));
    EXPECT_EQ(dialog.textFieldPrenom()->text(), QString()) << "the default button keeps the text";
    EXPECT_TRUE(owner.log.isEmpty());
    dialog.textFieldPrenom()->setValidator(nullptr);
}

// A dialog destroyed while open (its opener going first) closes as its
// opener's close would: no call reaches the entry's dialog once it is gone,
// and the fake-modal state ends.
TEST_F(KLEntryDialogTest, DestroyingAnOpenDialogClosesIt)
{
    const qint64 nom = idOf("Noms", "Nom", QStringLiteral("Martin"));
    const qint64 profession = idOf("Professions", "NomProfession", QStringLiteral("laboureur"));
    ASSERT_GT(nom, 0);
    ASSERT_GT(profession, 0);
    const std::function<std::unique_ptr<KLEntryDialog>()> makers[] = {
        [&] { return std::make_unique<KLSaisieNomWinController>(familyDocument(), nom); },
        [&] { return std::make_unique<KLSaisiePrenomWinController>(familyDocument(), pierre); },
        [&] { return std::make_unique<KLSaisieProfessionWinController>(familyDocument(), profession); },
    };
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<KLEntryDialog> dialog = makers[i]();
        dialog->openModalFirstLevelWithOwner(nullptr);
        ASSERT_TRUE(KLWindowController::fauxModalEnCours()) << i;
        dialog.reset();
        EXPECT_FALSE(KLWindowController::fauxModalEnCours()) << i;
    }
}

// Outside openers get the dialog through its maker; dropping the handle in
// the answer to a button closes the dialog and deletes it afterwards.
TEST_F(KLEntryDialogTest, MakerHandleEndsTheDialogSafely)
{
    KLSaisiePrenomWinController::Maker maker;
    std::unique_ptr<KLSaisiePrenomWindow> handle
        = maker.make(familyDocument(), KLSaisiePrenomWindowMaker::kNouveau);
    ASSERT_TRUE(handle);
    handle->setOriginOwner(&owner);
    handle->openModalFirstLevel();
    KLSaisiePrenomWinController *dialog = nullptr;
    for (KLWindowController *controller : KLWindowController::openControllers())
        if (auto *d = qobject_cast<KLSaisiePrenomWinController *>(controller))
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    QPointer<KLSaisiePrenomWinController> watched(dialog);
    owner.closeDialog = [&handle] {
        handle->closeModalFirstLevel();
        handle.reset();
    };
    QTest::mouseClick(dialog->btnCancel(), Qt::LeftButton);
    EXPECT_EQ(owner.log, QStringList { QStringLiteral("prenom 0") });
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

} // namespace
