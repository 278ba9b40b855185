#pragma once

#include "Outils/Plateforme/KLAlertService.h"

#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

// Alerts as application-modal message boxes, opened without a nested event
// loop: the box is a dialog whose transient parent is the active window, and
// the completion runs when it is answered. May be called from any thread: the
// box is always opened on the GUI thread, and the caller never waits for it.
class KLQtAlertService : public KLAlertService
{
public:
    void openAlert(const KLAlertRequest &request, KLAlertCompletion completion) override;
    // The box shows the request's check box; the completion gets its state.
    void openAlertWithSuppression(
        const KLAlertRequest &request, KLAlertSuppressionCompletion completion) override;

    // The message box of a request, ready to show. Texts are shown as plain
    // text, never interpreted as markup.
    static std::unique_ptr<QMessageBox> messageBoxFor(
        const KLAlertRequest &request, QWidget *parent = nullptr);
    // Which button of the request a clicked button of that box stands for.
    static KLAlertButton buttonOf(const QAbstractButton *clicked);
};
