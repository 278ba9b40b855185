// the dictionary's commands
#include "Medias/Fenetres/KLDicoMediasWindowController.h"

#include "Database/Objets DB/KLMedia.h"

#include <QMimeData>

void KLDicoMediasWindowController::newMedia() { }

void KLDicoMediasWindowController::newMediasFolder() { }

std::optional<KLMedia> KLDicoMediasWindowController::createMedia(const QString &path)
{
    Q_UNUSED(path);
    return std::nullopt;
}

void KLDicoMediasWindowController::showAddedMedia(const std::optional<KLMedia> &media)
{
    Q_UNUSED(media);
}

void KLDicoMediasWindowController::extractMedias() { }

void KLDicoMediasWindowController::removeMedia() { }

void KLDicoMediasWindowController::removeUnused() { }

void KLDicoMediasWindowController::removeUnfinded() { }

void KLDicoMediasWindowController::localiserMedias() { }

void KLDicoMediasWindowController::popUpNotification() { }

void KLDicoMediasWindowController::textViewDidChangeSelection() { }

void KLDicoMediasWindowController::didDoubleClick()
{
    editMedia();
}

void KLDicoMediasWindowController::didEditMediaWithChange(bool changed)
{
    Q_UNUSED(changed);
}

void KLDicoMediasWindowController::retourSaisieLieu(qint64 codeID)
{
    Q_UNUSED(codeID);
}

void KLDicoMediasWindowController::retourSaisieNom(qint64 codeID)
{
    Q_UNUSED(codeID);
}

void KLDicoMediasWindowController::retourSaisiePrenom(qint64 codeID)
{
    Q_UNUSED(codeID);
}

void KLDicoMediasWindowController::retourSaisieSource(const std::optional<QVariantMap> &retour)
{
    Q_UNUSED(retour);
}

void KLDicoMediasWindowController::retourSaisieProfession(qint64 codeID, bool changed)
{
    Q_UNUSED(codeID);
    Q_UNUSED(changed);
}

QMimeData *KLDicoMediasWindowController::writeRowsWithIndexes(const QList<int> &rows) const
{
    Q_UNUSED(rows);
    return nullptr;
}

QMenu *KLDicoMediasWindowController::menuForSelectedMedia()
{
    return nullptr;
}

QMenu *KLDicoMediasWindowController::menuForBackground()
{
    return nullptr;
}

void KLDicoMediasWindowController::extract1media(const QString &path)
{
    Q_UNUSED(path);
}

void KLDicoMediasWindowController::togglePreviewPanel() { }

void KLDicoMediasWindowController::replaceMedia() { }

void KLDicoMediasWindowController::showSheetPickReplace() { }

void KLDicoMediasWindowController::rechercheReplace() { }

void KLDicoMediasWindowController::loadVignetteReplace() { }

void KLDicoMediasWindowController::endSheetPickReplace() { }

void KLDicoMediasWindowController::doubleClicListeReplace(int row)
{
    Q_UNUSED(row);
}

void KLDicoMediasWindowController::cancelSheetPickReplace() { }

void KLDicoMediasWindowController::sheetDidEndReplace(int returnCode)
{
    Q_UNUSED(returnCode);
}

void KLDicoMediasWindowController::removeMedia(KLImageBrowserView *view)
{
    Q_UNUSED(view);
    removeMedia();
}

void KLDicoMediasWindowController::togglePreviewPanel(KLImageBrowserView *view)
{
    Q_UNUSED(view);
    togglePreviewPanel();
}

QMimeData *KLDicoMediasWindowController::writeItems(KLImageBrowserView *view, const QList<int> &rows)
{
    Q_UNUSED(view);
    return writeRowsWithIndexes(rows);
}

Qt::DropAction KLDicoMediasWindowController::validateBrowserDrop(
    KLImageBrowserView *view, const QDropEvent *event)
{
    Q_UNUSED(view);
    Q_UNUSED(event);
    return Qt::IgnoreAction;
}

void KLDicoMediasWindowController::browserDragExited(KLImageBrowserView *view)
{
    Q_UNUSED(view);
}

void KLDicoMediasWindowController::performBrowserDrop(
    KLImageBrowserView *view, const QDropEvent *event, int dropIndex)
{
    Q_UNUSED(view);
    Q_UNUSED(event);
    Q_UNUSED(dropIndex);
}

int KLDicoMediasWindowController::numberOfPreviewItems() const
{
    return 0;
}

QString KLDicoMediasWindowController::previewItemPath(int index) const
{
    Q_UNUSED(index);
    return {};
}

int KLDicoMediasWindowController::currentPreviewItemIndex() const
{
    return 0;
}

void KLDicoMediasWindowController::setPreviewPanel(KLPreviewPanel *panel)
{
    m_previewPanel = panel;
}
