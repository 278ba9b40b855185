/*
 * Opens the page setup and print dialogs on a small tree window and ends them from code, as a user
 * would by closing them. Both calls return while their dialog is still open, so a test can look at
 * it, change its printer or destroy the tree before ending it. The host records the pages it is
 * asked to render, which tells whether anything was printed. A closed dialog is deleted later, so
 * each test delivers the deferred deletions itself and then expects its QPointer to be null.
 */
#include "Arbres/Arbre/Fenetres/KLArbreImpressionController.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

namespace
{

// A tree window with a chart of 1000 × 500 on A4 pages (2 × 1).
struct TreeWindow {
    TreeWindow()
        : defaults(std::make_unique<KLUserDefaults>(dir.filePath(QStringLiteral("settings.ini"))))
    {
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(1);
        infos.setArbreHasCadre(false);
        infos.setImpressionAvecRecouvrement(false);
        tree = std::make_unique<KLArbre>(nullptr, &host, infos);
        tree->impression()->setUserDefaults(defaults.get());
        tree->setFrame100PerCent(QRectF(0, 0, 1000, 500));
        // Comes after the chart's frame and print settings, from which the 2 × 1 pages follow.
        tree->impression()->calculeNombreDePagesNecessaire();
        window.resize(400, 300);
        window.show();
    }

    // Declared first because the constructor takes the settings file's path from it. Members are
    // destroyed in reverse order, so the tree goes before the host and the defaults it points to.
    QTemporaryDir dir;
    std::unique_ptr<KLUserDefaults> defaults;
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> tree;
    QWidget window;
};

TEST(KLArbreImpressionController, PageSetupOpensOnTheWindowAndKeepsNothingUnchanged)
{
    TreeWindow w;
    QPointer<QDialog> dialog = KLArbreImpressionController::runPageLayout(*w.tree, &w.window);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), &w.window);
    // The settings edited became the chart's own.
    ASSERT_TRUE(w.tree->infos().printInfos());
    EXPECT_TRUE(w.tree->infos().printInfos()->isEquivalentTo(KLArbrePrintInfo::defaultPrintInfo().layout));

    dialog->accept();
    // Accepting without a change must leave no undo step and store no print settings for the
    // tree's type.
    EXPECT_FALSE(w.tree->undoer()->canUndo());
    EXPECT_FALSE(w.tree->impression()->printInfoForType());
    // No event loop runs here, so the deferred deletion would otherwise stay in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
}

TEST(KLArbreImpressionController, ADialogClosedAfterItsTreeTouchesNothing)
{
    for (const bool pageSetup : { true, false }) {
        SCOPED_TRACE(pageSetup);
        TreeWindow w;
        QPointer<QDialog> dialog = pageSetup ? KLArbreImpressionController::runPageLayout(*w.tree, &w.window)
                                             : KLArbreImpressionController::print(*w.tree, &w.window);
        ASSERT_TRUE(dialog);
        w.tree->invalidate();
        // The dialog is now open on a tree that is gone; accepting it runs its handlers, which
        // must not reach for the tree. The host is still alive and can show that no page was
        // rendered.
        w.tree.reset();
        dialog->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog);
        EXPECT_TRUE(w.host.rendered.isEmpty());
    }
}

TEST(KLArbreImpressionController, PrintingWritesThePagesOfTheChart)
{
    TreeWindow w;
    w.tree->impression()->setNbPagesImpression({ 0, 0 });
    // With no pages there is nothing to print: null is returned and no dialog opens. The page
    // count is then worked out again for the rest of the test.
    EXPECT_EQ(KLArbreImpressionController::print(*w.tree, &w.window), nullptr);
    w.tree->impression()->calculeNombreDePagesNecessaire();

    QPointer<QDialog> dialog = KLArbreImpressionController::print(*w.tree, &w.window);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    auto *printDialog = qobject_cast<QPrintDialog *>(dialog.data());
    ASSERT_TRUE(printDialog);
    EXPECT_EQ(printDialog->maxPage(), 2);
    // The printer as the dialog would leave it for a file.
    const QString path = w.dir.filePath(QStringLiteral("tree.pdf"));
    printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    printDialog->printer()->setOutputFileName(path);
    printDialog->printer()->setPrintRange(QPrinter::AllPages);
    // Emits the signal alone, which runs the printing but leaves the dialog open with the printer
    // as set above.
    emit dialog->finished(QDialog::Accepted);
    EXPECT_EQ(w.host.rendered.size(), 2);
    // Closes the dialog and emits finished a second time, now as rejected; the count must stay at
    // 2.
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(w.host.rendered.size(), 2);

    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), { path });
    // Also false when pdfinfo cannot be started, so the test needs that tool installed.
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    // The line break right after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
}

} // namespace
