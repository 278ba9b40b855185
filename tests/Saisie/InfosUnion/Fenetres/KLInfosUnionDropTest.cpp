// The whole road of a person dropped on the spouses of the family core,
// with the real main window and the real union-information window: the
// window opens over the main window, OK makes the union with its event in
// one undo step, Cancel and a close from the title bar make nothing and let
// the next drop open the window again.
#include "Saisie/InfosUnion/Fenetres/KLInfosUnionWindowController.h"

#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/Fenetres/MyDocumentWindowFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Noyau/KLNoyauTablesController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QWindow>

namespace
{

// Paul is the person on display in each test, and the women are dropped on his spouses. The family
// starts without a union, so the tests can count whole tables.
class KLInfosUnionDropTest : public MyDocumentWindowFixture
{
protected:
    void seedFamily() override
    {
        paul = klNewPerson(doc(), QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        julie = klNewPerson(doc(), QStringLiteral("Julie"), KLIndividu::kSexeFeminin);
        rose = klNewPerson(doc(), QStringLiteral("Rose"), KLIndividu::kSexeFeminin);
        KLLieu lieu(&doc());
        lieu.setVille(QStringLiteral("Saint-Malo"));
        lieu.setPays(QStringLiteral("France"));
        ASSERT_TRUE(lieu.saveLieu().ok());
        saintMalo = lieu.codeID();
    }
    void SetUp() override
    {
        MyDocumentWindowFixture::SetUp();
        // A fatal failure in the base set-up only leaves that function, so it has to be asked for
        // here before the document is used.
        if (HasFatalFailure())
            return;
        doc().navigation()->loadPCWithCodeID(paul, false);
        klEndTurn();
        // The undo stack is emptied once Paul is loaded, so a later undo() can only meet what the
        // test itself did.
        doc().undoManager()->removeAllActions();
    }
    void TearDown() override
    {
        // Objects released with deleteLater() wait for the event loop. Their deletion is forced
        // here, while the document and main window of the base fixture still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyDocumentWindowFixture::TearDown();
    }

    // Drops the person on the spouses table; the window it opened.
    KLInfosUnionWindowController *drop(qint64 codeID)
    {
        // The tables controller lives only for this call, so the window it opens must not depend
        // on it afterwards.
        KLNoyauTablesController tables(doc());
        QMimeData data;
        KLIndividuDrag::write(
            &data, QLatin1String(KLIndividuDrag::kTypePaletteIndis), codeID, doc().packagePath());
        EXPECT_TRUE(tables.externalDrop(KLNoyauTablesController::Table::Unions, &data));
        return shownWindow();
    }
    static KLInfosUnionWindowController *shownWindow()
    {
        // Closed controllers are skipped because one may still be listed after its window has
        // closed. Without that test, a second drop could return the previous window.
        for (KLWindowController *c : KLWindowController::openControllers())
            if (auto *w = qobject_cast<KLInfosUnionWindowController *>(c); w && !w->isClosed())
                return w;
        return nullptr;
    }
    QString sql(const QString &query) { return scalar(familyConnection(), query); }
    qint64 unionWith(qint64 epouse) { return KLRequeteUnions(&doc()).unionIDForEpouxID(paul, epouse); }

    qint64 paul = 0, julie = 0, rose = 0, saintMalo = 0;
};

TEST_F(KLInfosUnionDropTest, OkMakesTheUnionWithItsEventInOneUndoStep)
{
    KLInfosUnionWindowController::Maker maker;
    // The maker is declared before its installer and so destroyed after it, which keeps it alive
    // for as long as it is installed.
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> installed(&maker);
    KLInfosUnionWindowController *w = drop(julie);
    ASSERT_TRUE(w);
    EXPECT_EQ(KLFauxModal::modalWindow(), w->window()) << "the first level";
    // windowHandle() is null until the native window exists, so it is checked before its transient
    // parent is read.
    ASSERT_TRUE(w->window()->windowHandle());
    EXPECT_EQ(w->window()->windowHandle()->transientParent(), controller()->window()->windowHandle());
    EXPECT_EQ(w->textFieldCommentaire()->text(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INFOS_UNION_DE_AVEC"))
            .arg(KLIndividu(paul, &doc()).strNomPrenomsDatesCourtes(true),
                KLIndividu(julie, &doc()).strNomPrenomsDatesCourtes(true)));
    // A second drop while it is up does nothing.
    KLNoyauTablesController tables(doc());
    // This drop carries Rose instead of Julie, so a window that reacted to it would concern
    // another couple. The same controller must stay, listed once.
    QMimeData data;
    KLIndividuDrag::write(&data, QLatin1String(KLIndividuDrag::kTypePaletteIndis), rose, doc().packagePath());
    tables.externalDrop(KLNoyauTablesController::Table::Unions, &data);
    EXPECT_EQ(shownWindow(), w);
    EXPECT_EQ(KLWindowController::openControllers().count(w), 1);

    // The two menus are stored differently: position 5 is read back as TypeUnion 5, whereas
    // position 1 of the event menu is read back as EventType 68.
    w->popTypeUnion()->setCurrentIndex(5);
    w->popTypeEvent()->setCurrentIndex(1);
    w->textFieldDate()->setFocus();
    QTest::keyClicks(w->textFieldDate(), QStringLiteral("12/5/1900"));
    // The completion is reported directly with the code of the place, which must come back as
    // CodeLieu.
    w->completionDidChangeField(w->textFieldLieu(), saintMalo);
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);

    EXPECT_EQ(doc().winInfosUnionController(), nullptr);
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    const qint64 made = unionWith(julie);
    ASSERT_GT(made, 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT TypeUnion FROM Unions WHERE CodeID = %1").arg(made)), "5");
    // The three columns are joined into one text because sql() returns a single value. The
    // expected date goes through the same KLDate conversion as typed text, so the test does not
    // spell out the stored form.
    EXPECT_EQ(sql(QStringLiteral("SELECT EventType || '|' || DateGed || '|' || CodeLieu FROM Evenements "
                                 "WHERE CodeProprietaire = %1")
                      .arg(made)),
        QStringLiteral("68|%1|%2")
            .arg(KLDate::dateTextGedcomFromSaisie(QStringLiteral("12/5/1900")))
            .arg(saintMalo));

    klEndTurn();
    // A single undo() must remove both the union and its event. If they were two steps, one of the
    // counts below would still be 1.
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(unionWith(julie), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Evenements")), "0");
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Unions")), "0");
}

// Julie is dropped three times in one session, so each way of closing is also tested for what it
// leaves to the next drop.
TEST_F(KLInfosUnionDropTest, CancelAndACloseFromTheTitleBarMakeNothing)
{
    KLInfosUnionWindowController::Maker maker;
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> installed(&maker);
    KLInfosUnionWindowController *w = drop(julie);
    ASSERT_TRUE(w);
    w->textFieldDate()->setFocus();
    // A date is typed first, so Escape has real input to discard.
    QTest::keyClicks(w->textFieldDate(), QStringLiteral("1900"));
    QTest::keyClick(w->textFieldDate(), Qt::Key_Escape);
    EXPECT_EQ(doc().winInfosUnionController(), nullptr);
    EXPECT_EQ(unionWith(julie), 0);

    w = drop(julie);
    ASSERT_TRUE(w) << "the next drop opens a new window";
    w->window()->close();
    // After a close from the title bar the document may let go of its controller only later, so
    // this waits, whereas the check after Escape is immediate.
    ASSERT_TRUE(klWaitFor([&] { return doc().winInfosUnionController() == nullptr; }));
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(unionWith(julie), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Unions")), "0");

    w = drop(julie);
    ASSERT_TRUE(w);
    // No menu or field has been touched in this new window. The union is made with type 0, and the
    // 1900 typed before the cancel must not come back as an event.
    QTest::keyClick(w->textFieldDate(), Qt::Key_Return);
    const qint64 made = unionWith(julie);
    ASSERT_GT(made, 0) << "Return with nothing typed makes the union";
    EXPECT_EQ(sql(QStringLiteral("SELECT TypeUnion FROM Unions WHERE CodeID = %1").arg(made)), "0");
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Evenements")), "0") << "without an event";
}

} // namespace
