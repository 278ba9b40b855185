#include "Dictionnaires/Fenetres/KLSaisieSourceMediaPanel.h"

#include "MainDocument/MyDocument.h"
#include "Medias/KLImageObjectItem.h"

#include <QWidget>

// The widgets the panel works with, guarded against the dialog's deleting them.
struct KLSaisieSourceMediaPanel::Widgets {
};

KLSaisieSourceMediaPanel::KLSaisieSourceMediaPanel(MyDocument &document, qint64 sourceID,
    const KLSaisieSourceMediaWidgets &widgets, QWidget *dialogWindow, QObject *parent)
    : QObject(parent)
    , m_document(&document)
    , m_sourceID(sourceID)
    , m_w(std::make_unique<Widgets>())
    , m_window(dialogWindow)
{
    (void)widgets;
}

KLSaisieSourceMediaPanel::~KLSaisieSourceMediaPanel() = default;

void KLSaisieSourceMediaPanel::loadMedias() { }
void KLSaisieSourceMediaPanel::verifCountMedia() { }
void KLSaisieSourceMediaPanel::layoutSelected(int layoutIndex)
{
    (void)layoutIndex;
}
void KLSaisieSourceMediaPanel::invalidate() { }
void KLSaisieSourceMediaPanel::nextMedia() { }
void KLSaisieSourceMediaPanel::previousMedia() { }
void KLSaisieSourceMediaPanel::mediaPrive(bool prive)
{
    (void)prive;
}
void KLSaisieSourceMediaPanel::clickPrincipal(QObject *sender)
{
    (void)sender;
}
void KLSaisieSourceMediaPanel::newMedia() { }
void KLSaisieSourceMediaPanel::editMedia() { }
void KLSaisieSourceMediaPanel::didEditMediaWithChange(bool changed)
{
    (void)changed;
}
void KLSaisieSourceMediaPanel::removeMedia() { }
void KLSaisieSourceMediaPanel::reloadAfterDD(qint64 mediaID)
{
    (void)mediaID;
}
void KLSaisieSourceMediaPanel::localisation() { }
void KLSaisieSourceMediaPanel::openDicoMedias() { }
void KLSaisieSourceMediaPanel::showPaletteMedias() { }
void KLSaisieSourceMediaPanel::changeZoom(QObject *slider)
{
    (void)slider;
}
void KLSaisieSourceMediaPanel::centP100Zoom() { }
void KLSaisieSourceMediaPanel::updateZoomCursor(Qt::KeyboardModifiers modifiers)
{
    (void)modifiers;
}
void KLSaisieSourceMediaPanel::togglePreviewPanel() { }
std::unique_ptr<KLImageObjectItem> KLSaisieSourceMediaPanel::previewItem(int index) const
{
    (void)index;
    return nullptr;
}
void KLSaisieSourceMediaPanel::viewDidZoom(KLView *view, float scale)
{
    (void)view;
    (void)scale;
}
QMenu *KLSaisieSourceMediaPanel::contextualMenuForEvent(QContextMenuEvent *event, KLView *view)
{
    (void)event;
    (void)view;
    return nullptr;
}
Qt::DropAction KLSaisieSourceMediaPanel::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    (void)view;
    (void)sender;
    return Qt::IgnoreAction;
}
void KLSaisieSourceMediaPanel::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    (void)view;
    (void)sender;
}
int KLSaisieSourceMediaPanel::numberOfPreviewItems() const
{
    return 0;
}
QString KLSaisieSourceMediaPanel::previewItemPath(int index) const
{
    (void)index;
    return {};
}
void KLSaisieSourceMediaPanel::setPreviewPanel(KLPreviewPanel *panel)
{
    m_previewPanel = panel;
}
bool KLSaisieSourceMediaPanel::respondsToMediaAction(const QString &action) const
{
    (void)action;
    return false;
}
void KLSaisieSourceMediaPanel::performMediaAction(const QString &action, const QString &mediaPath)
{
    (void)action;
    (void)mediaPath;
}
bool KLSaisieSourceMediaPanel::eventFilter(QObject *watched, QEvent *event)
{
    return QObject::eventFilter(watched, event);
}
void KLSaisieSourceMediaPanel::onDatabaseChanged(const QVariantMap &userInfo)
{
    (void)userInfo;
}
void KLSaisieSourceMediaPanel::showCurrent() { }
void KLSaisieSourceMediaPanel::showPlaceholder() { }
void KLSaisieSourceMediaPanel::slidersFollowViews() { }
void KLSaisieSourceMediaPanel::popZoomCursor() { }
bool KLSaisieSourceMediaPanel::mouseInsideMediaView() const
{
    return false;
}
