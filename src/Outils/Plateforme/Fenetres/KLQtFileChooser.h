#pragma once

#include "Outils/Plateforme/KLFileChooser.h"

#include <memory>

class QFileDialog;
class QWidget;

// Open and save panels as file dialogs, shown on the GUI thread.
class KLQtFileChooser : public KLFileChooser
{
public:
    QStringList choose(const KLFileChooserRequest &request) override;
    // The dialog opened modal with open(); no loop of its own.
    void chooseThen(const KLFileChooserRequest &request, std::function<void(QStringList)> done) override;

    // The dialog of a request, ready to show. A request with a message gets the
    // program's own dialog, with the message under the file list.
    static std::unique_ptr<QFileDialog> dialogFor(
        const KLFileChooserRequest &request, QWidget *parent = nullptr);
    // What an accepted dialog of dialogFor chose: the package it ended on,
    // else its selected files.
    static QStringList chosenPaths(const QFileDialog &dialog);
};
