// The box text dialog in the program as the executable wires it: in a
// complete ancestry made from the Document menu's New Tree item, a double
// click on a person box opens the dialog (not the under-development
// alert); a validated change shows in the box and the tree's undo takes it
// back.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreCaseSaisieWindowController.h"
#include "Arbres/Fenetres/KLArbreOngletSaisieController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace
{

class KLArbreCaseSaisieProgramTest : public KLArbreNewTreeOnProgram
{
protected:
    static KLArbreCaseSaisieWindowController *dialog()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *found = qobject_cast<KLArbreCaseSaisieWindowController *>(controller))
                return found;
        return nullptr;
    }

    // Two clicks in a row on the middle of a box, as the mouse gives them.
    static void doubleClick(KLArbreWindowController &tree, const KLArbreCaseView &box)
    {
        KLArbreScrollView *view = tree.scrollArbre();
        const QPoint p = view->mapFromScene(view->canvas()->mapToScene(box.frame().center()));
        for (int i = 0; i < 2; ++i) {
            for (const auto &[type, buttons] : { std::pair { QEvent::MouseButtonPress, Qt::LeftButton },
                     std::pair { QEvent::MouseButtonRelease, Qt::NoButton } }) {
                QMouseEvent event(type, p, view->viewport()->mapToGlobal(p), Qt::LeftButton,
                    Qt::MouseButtons(buttons), Qt::NoModifier);
                QApplication::sendEvent(view->viewport(), &event);
            }
        }
    }
};

TEST_F(KLArbreCaseSaisieProgramTest, ADoubleClickOnABoxOpensTheTextDialogWhoseChangeTheTreeUndoes)
{
    KLArbreWindowController *tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, tree));
    ASSERT_TRUE(tree);
    KLArbreCaseIndividuView *box = tree->arbre()->caseIndividuById(2);
    ASSERT_TRUE(box && box->mainIndi() && box->mainIndi()->codeID() == 2);
    const auto field = [box](qsizetype index) {
        qsizetype row = -1;
        const auto &contenu = *box->frameIndi()->contenu();
        for (qsizetype i = 0; i < contenu.nombreChamps(); ++i) {
            if (contenu.champAtIndex(i) && !contenu.champAtIndex(i)->isSeparator() && ++row == index)
                return contenu.champAtIndex(i);
        }
        return std::shared_ptr<KLArbreFrameContenuChamp>();
    };
    ASSERT_TRUE(field(0));
    const QString before = field(0)->texteStringValue();

    doubleClick(*tree, *box);
    KLArbreCaseSaisieWindowController *d = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return (d = dialog()) && d->window()->isVisible(); }, kWaitMs));
    const QString underDevelopment = text("KL_LOC_DEV_EN_COURS");
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
    EXPECT_EQ(d->currentCase(), box);
    ASSERT_FALSE(d->arrayOngletsParams().isEmpty());
    ASSERT_FALSE(d->arrayOngletsParams().first()->arrayFields().isEmpty());
    KLTextField *first = d->arrayOngletsParams().first()->arrayFields().first();
    EXPECT_EQ(first->text(), before);

    const QString typed = before + QStringLiteral(" (dit le Jeune)");
    first->setFocus();
    first->end(false);
    QTest::keyClicks(first, QStringLiteral(" (dit le Jeune)"));
    QTest::mouseClick(d->btnValider(), Qt::LeftButton);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(field(0)->texteStringValue(), typed);
    EXPECT_TRUE(field(0)->modified());
    // The click goes on once the dialog has closed: the box is selected.
    EXPECT_TRUE(box->selected());

    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(tree->arbre()->undoer()->canUndo());
    tree->arbre()->undoer()->undo();
    EXPECT_EQ(field(0)->texteStringValue(), before);
}

} // namespace
