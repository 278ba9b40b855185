#include "Outils/Plateforme/Fenetres/KLQtFileChooser.h"
#include "Outils/Plateforme/KLGuiThread.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

std::unique_ptr<QFileDialog> KLQtFileChooser::dialogFor(const KLFileChooserRequest &request, QWidget *parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.directory);
    dialog->setWindowModality(Qt::ApplicationModal);
    using Mode = KLFileChooserRequest::Mode;
    switch (request.mode) {
    case Mode::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case Mode::OpenFiles:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Mode::OpenFolder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
        break;
    case Mode::SaveFile:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!request.fileName.isEmpty())
            dialog->selectFile(request.fileName);
        break;
    }
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    dialog->setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);

    if (!request.message.isEmpty()) {
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        auto *label = new QLabel(request.message, dialog.get());
        label->setObjectName(QStringLiteral("klChooserMessage"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout()))
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    }
    return dialog;
}

QStringList KLQtFileChooser::choose(const KLFileChooserRequest &request)
{
    auto show = [&request] {
        // A window that goes away during the choice deletes the panel with it: a cancel.
        const QPointer<QFileDialog> dialog = dialogFor(request, QApplication::activeWindow()).release();
        const bool accepted = dialog->exec() == QDialog::Accepted;
        if (!dialog)
            return QStringList();
        const QStringList chosen = accepted ? dialog->selectedFiles() : QStringList();
        delete dialog.data();
        return chosen;
    };
    return KLGuiThread::run(show);
}
