#include "Outils/Plateforme/Fenetres/KLQtFileChooser.h"
#include "Outils/Plateforme/KLGuiThread.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSortFilterProxyModel>

namespace
{

bool isPackagePath(const QString &path)
{
    return path.endsWith(QLatin1String(".kmw")) && QFileInfo(path).isDir();
}

// Shows family-file packages as files (the view does not open them) and
// lets the request's filter decide which files can be chosen; other
// folders stay visible so that the user can go through them.
class KLPanelFilterModel : public QSortFilterProxyModel
{
public:
    KLPanelFilterModel(bool packagesAsFiles, std::function<bool(const QString &)> accepts, QObject *parent)
        : QSortFilterProxyModel(parent)
        , m_packagesAsFiles(packagesAsFiles)
        , m_accepts(std::move(accepts))
    {
    }

    bool hasChildren(const QModelIndex &parent) const override
    {
        if (m_packagesAsFiles && isPackagePath(pathOf(mapToSource(parent))))
            return false;
        return QSortFilterProxyModel::hasChildren(parent);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const QString path = pathOf(sourceModel()->index(row, 0, parent));
        if (path.isEmpty())
            return true;
        const bool package = m_packagesAsFiles && isPackagePath(path);
        if (QFileInfo(path).isDir() && !package)
            return true;
        return !m_accepts || m_accepts(path);
    }

private:
    QString pathOf(const QModelIndex &index) const
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        return files && index.isValid() ? files->filePath(index) : QString();
    }

    bool m_packagesAsFiles;
    std::function<bool(const QString &)> m_accepts;
};

} // namespace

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

    if (request.packagesAsFiles || request.acceptsPath) {
        // Only the program's own dialog takes a model of ours.
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog->setProxyModel(
            new KLPanelFilterModel(request.packagesAsFiles, request.acceptsPath, dialog.get()));
    }
    if (request.packagesAsFiles) {
        // Replacing a package is the caller's question.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
        // Opening a package chooses it instead of entering it.
        QFileDialog *raw = dialog.get();
        QObject::connect(raw, &QFileDialog::directoryEntered, raw, [raw](const QString &directory) {
            if (!isPackagePath(directory))
                return;
            raw->setProperty("klChosenPackage", directory);
            static_cast<QDialog *>(raw)->done(QDialog::Accepted);
        });
    }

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
        const QString package = dialog->property("klChosenPackage").toString();
        QStringList chosen;
        if (accepted)
            chosen = package.isEmpty() ? dialog->selectedFiles() : QStringList { package };
        delete dialog.data();
        return chosen;
    };
    return KLGuiThread::run(show);
}
