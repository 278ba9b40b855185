#pragma once

#include "Outils/Plateforme/KLAlertService.h"

#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

// Alerts as application-modal message boxes. May be called from any thread:
// the box is always shown on the GUI thread.
class KLQtAlertService : public KLAlertService
{
public:
    KLAlertButton runAlert(const KLAlertRequest &request) override;

    // The message box of a request, ready to show. Texts are shown as plain
    // text, never interpreted as markup.
    static std::unique_ptr<QMessageBox> messageBoxFor(
        const KLAlertRequest &request, QWidget *parent = nullptr);
    // Which button of the request a clicked button of that box stands for.
    static KLAlertButton buttonOf(const QAbstractButton *clicked);
};
