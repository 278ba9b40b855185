/*
 * Opens the page setup and print dialogs of a tree chart without blocking, and hands the outcome
 * to the chart's KLArbreImpression when they finish. Both functions return the open dialog, or
 * null when there is nothing to show; the dialog deletes itself after finishing, so callers must
 * not keep the pointer beyond that.
 */
#include "Arbres/Arbre/Fenetres/KLArbreImpressionController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace
{
void openWindowModal(QDialog *dialog)
{
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}
} // namespace

QDialog *KLArbreImpressionController::runPageLayout(KLArbre &arbre, QWidget *window)
{
    KLArbreImpression *impression = arbre.impression();
    if (!impression)
        return nullptr;
    const QPageLayout ancien = impression->pageLayoutPourEdition();
    // The dialog holds only a plain pointer to the printer; the copy captured by the lambda keeps
    // it alive until the dialog is gone.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(ancien);
    auto *dialog = new QPageSetupDialog(printer.get(), window);
    // The tree may go away while the dialog is open; the expired token then keeps the lambda from
    // using a dangling impression.
    const std::weak_ptr<void> jeton = impression->jetonVie();
    QObject::connect(
        dialog, &QDialog::finished, dialog, [dialog, printer, impression, jeton, ancien](int result) {
            if (!jeton.expired())
                impression->pageLayoutDidEnd(result == QDialog::Accepted, printer->pageLayout(), ancien);
            dialog->deleteLater();
        });
    openWindowModal(dialog);
    return dialog;
}

QDialog *KLArbreImpressionController::print(KLArbre &arbre, QWidget *window)
{
    KLArbreImpression *impression = arbre.impression();
    if (!impression)
        return nullptr;
    // Loaded before the page grid is read. A grid of 3 by 2 gives pages 1 to 6; an empty one opens
    // no dialog.
    impression->loadPrintInfo();
    const QSize grille = impression->nbPagesImpression();
    const int pages = grille.width() > 0 && grille.height() > 0 ? grille.width() * grille.height() : 0;
    if (pages <= 0)
        return nullptr;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The chart prints in points (see KLArbreImpression::printPages).
    printer->setResolution(72);
    printer->setPageLayout(impression->printInfoEnVigueur().layout);
    printer->setFromTo(1, pages);
    auto *dialog = new QPrintDialog(printer.get(), window);
    dialog->setMinMax(1, pages);
    const std::weak_ptr<void> jeton = impression->jetonVie();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, printer, impression, jeton](int result) {
        if (result == QDialog::Accepted && !jeton.expired()) {
            // The dialog's page numbers are used only for an explicit range; any other choice
            // passes 1 and 0.
            const bool range = printer->printRange() == QPrinter::PageRange;
            impression->printPages(*printer, range ? printer->fromPage() : 1, range ? printer->toPage() : 0);
        }
        dialog->deleteLater();
    });
    openWindowModal(dialog);
    return dialog;
}
