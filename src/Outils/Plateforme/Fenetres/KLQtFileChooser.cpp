#include "Outils/Plateforme/Fenetres/KLQtFileChooser.h"
#include "Outils/Plateforme/KLGuiThread.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QThread>

#include <algorithm>
#include <memory>

namespace
{

const char *const kChosenPackage = "klChosenPackage";

bool isPackagePath(const QString &path)
{
    return path.endsWith(QLatin1String(".kmw")) && QFileInfo(path).isDir();
}

// A dialog that chooses a family-file package instead of entering it:
// Open (or Return) on a selected or typed package ends the dialog with that
// package, as a double click does; any other folder is entered as usual.
class KLPackageFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void choosePackage(const QString &package)
    {
        const QString chosen = QDir::cleanPath(QFileInfo(package).absoluteFilePath());
        setProperty(kChosenPackage, chosen);
        // The next panel opens beside the package, not inside it.
        setDirectory(QFileInfo(chosen).absolutePath());
        QFileDialog::done(QDialog::Accepted);
    }

    // A save panel's button keeps its label on a package, which the
    // panel chooses rather than enters (the panel would read "Open" on any
    // folder).
    void keepAcceptLabelOnPackages(const QString &label)
    {
        // The panel's label text of its button is what the button shows now.
        const QString accept = label.isEmpty() ? QFileDialog::tr("&Save") : label;
        const auto keep = [this, accept] {
            if (acceptMode() != QFileDialog::AcceptSave)
                return;
            const QStringList files = selectedFiles();
            if (files.size() != 1 || !isPackagePath(QDir::cleanPath(files.first())))
                return;
            if (auto *buttons = findChild<QDialogButtonBox *>()) {
                if (QPushButton *button = buttons->button(QDialogButtonBox::Save))
                    button->setText(accept);
            }
        };
        // Once the panel has updated the button after a change of the name
        // or of the selection.
        if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            connect(name, &QLineEdit::textChanged, this, keep, Qt::QueuedConnection);
        connect(this, &QFileDialog::currentChanged, this, keep, Qt::QueuedConnection);
        connect(this, &QFileDialog::directoryEntered, this, keep, Qt::QueuedConnection);
        keep();
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1) {
            const QString path = QDir::cleanPath(files.first());
            if (isPackagePath(path)) {
                choosePackage(path);
                return;
            }
        }
        QFileDialog::accept();
    }
};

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

// The request's pop-up under the file list: a change tells the request,
// then the panel filters its files again.
void addAccessory(QFileDialog &dialog, const KLFileChooserRequest::Accessory &accessory)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    auto *choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("klChooserAccessory"));
    choice->addItems(accessory.items);
    const int selected = std::clamp(accessory.selected, 0, int(accessory.items.size()) - 1);
    choice->setCurrentIndex(selected);
    if (accessory.nameFiltersFor)
        dialog.setNameFilters(accessory.nameFiltersFor(selected));
    QFileDialog *raw = &dialog;
    QObject::connect(choice, &QComboBox::currentIndexChanged, raw, [raw, accessory](int index) {
        if (index < 0)
            return;
        if (accessory.changed)
            accessory.changed(index);
        if (accessory.nameFiltersFor)
            raw->setNameFilters(accessory.nameFiltersFor(index));
        if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(raw->proxyModel()))
            proxy->invalidate();
    });
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(choice, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignHCenter);
}

} // namespace

std::unique_ptr<QFileDialog> KLQtFileChooser::dialogFor(const KLFileChooserRequest &request, QWidget *parent)
{
    std::unique_ptr<QFileDialog> dialog;
    if (request.packagesAsFiles)
        dialog = std::make_unique<KLPackageFileDialog>(parent, request.title, request.directory);
    else
        dialog = std::make_unique<QFileDialog>(parent, request.title, request.directory);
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
    if (!request.acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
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
        // A double click enters a folder without going through accept():
        // entering a package chooses it.
        auto *raw = static_cast<KLPackageFileDialog *>(dialog.get());
        QObject::connect(raw, &QFileDialog::directoryEntered, raw, [raw](const QString &directory) {
            if (isPackagePath(directory))
                raw->choosePackage(directory);
        });
        raw->keepAcceptLabelOnPackages(request.acceptLabel);
    }

    if (!request.accessory.items.isEmpty())
        addAccessory(*dialog, request.accessory);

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

QStringList KLQtFileChooser::chosenPaths(const QFileDialog &dialog)
{
    const QString package = dialog.property(kChosenPackage).toString();
    return package.isEmpty() ? dialog.selectedFiles() : QStringList { package };
}

QStringList KLQtFileChooser::choose(const KLFileChooserRequest &request)
{
    auto show = [&request] {
        // A window that goes away during the choice deletes the panel with it: a cancel.
        const QPointer<QFileDialog> dialog = dialogFor(request, QApplication::activeWindow()).release();
        const bool accepted = dialog->exec() == QDialog::Accepted;
        if (!dialog)
            return QStringList();
        const QStringList chosen = accepted ? chosenPaths(*dialog) : QStringList();
        delete dialog.data();
        return chosen;
    };
    return KLGuiThread::run(show);
}

void KLQtFileChooser::chooseThen(const KLFileChooserRequest &request, std::function<void(QStringList)> done)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this, request, done] { chooseThen(request, done); },
            Qt::QueuedConnection);
        return;
    }
    QFileDialog *dialog = dialogFor(request, QApplication::activeWindow()).release();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A window that goes away during the choice deletes the panel with it:
    // the answer is then a cancel.
    auto answered = std::make_shared<bool>(false);
    auto finish = [done, answered](const QStringList &paths) {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(paths);
    };
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, finish](int result) {
        finish(result == QDialog::Accepted ? chosenPaths(*dialog) : QStringList());
    });
    QObject::connect(dialog, &QObject::destroyed, [finish] { finish({}); });
    dialog->open();
}
