#include "Dictionnaires/Fenetres/KLSaisieSourceMediaPanel.h"

#include "Application/Fenetres/KLMediaMenuBuilder.h"
#include "Application/KLAppController.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceMediaWidgets.h"
#include "Dictionnaires/KLSourceMediaPosition.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLBandeletteMediaController.h"
#include "Medias/KLImageObjectItem.h"
#include "Medias/KLLastMediasFolder.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QUrl>

#include <cmath>

namespace
{

QString localized(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QImage noMediaImage()
{
    static const QImage image(QStringLiteral(":/data/Images/")
        + QLatin1String(KLSaisieSourceMediaPanel::kNoMediaImage) + QStringLiteral(".png"));
    return image;
}

// The sliders hold hundredths of the scale.
int sliderValue(double scale)
{
    return int(std::lround(scale * 100));
}

// The preview panel stands at least this large.
constexpr QSize kPreviewMinimumSize(320, 250);

} // namespace

// The widgets the panel works with, guarded against the dialog's deleting them.
struct KLSaisieSourceMediaPanel::Widgets {
    QPointer<QTabWidget> layouts;
    QPointer<KLView> views[2];
    QPointer<QAbstractButton> previous[2], next[2], add[2], edit[2], remove[2], scale1[2], preview[2];
    QPointer<QCheckBox> prive[2], principal[2];
    QPointer<QLabel> counter[2];
    QPointer<QSlider> sliders[2];
    // What each band stands beside: the view's scroll area, or the view.
    QPointer<QWidget> displays[2];
    QPointer<KLBandeletteMediaController> bands[2];
};

KLSaisieSourceMediaPanel::KLSaisieSourceMediaPanel(MyDocument &document, qint64 sourceID,
    const KLSaisieSourceMediaWidgets &widgets, QWidget *dialogWindow, QObject *parent)
    : QObject(parent)
    , m_document(&document)
    , m_sourceID(sourceID)
    , m_w(std::make_unique<Widgets>())
    , m_window(dialogWindow)
{
    Widgets &w = *m_w;
    w.layouts = widgets.tabViewTranscription;
    const KLSaisieSourceMediaLayoutWidgets *layouts[2] = { &widgets.horizontal, &widgets.vertical };
    for (int i = 0; i < 2; ++i) {
        const KLSaisieSourceMediaLayoutWidgets &one = *layouts[i];
        w.views[i] = one.vueMedia;
        w.previous[i] = one.btnPrev;
        w.next[i] = one.btnNext;
        w.add[i] = one.btnAdd;
        w.edit[i] = one.btnEdit;
        w.remove[i] = one.btnSupr;
        w.prive[i] = one.btnMediaPrive;
        w.principal[i] = one.btnMediaPrincipal;
        w.counter[i] = one.labelXxxOnXxx;
        w.sliders[i] = one.sliderZoom;
        w.scale1[i] = one.btnZoom100;
        w.preview[i] = one.btnPreview;
    }

    for (int i = 0; i < 2; ++i) {
        if (KLView *view = w.views[i]) {
            view->setADelegate(this);
            view->setAcceptsDrop(true);
            view->setAcceptDrops(true);
            view->setMouseTracking(true);
            view->installEventFilter(this);
        }
        const auto on = [this](QAbstractButton *button, auto slot) {
            if (button)
                connect(button, &QAbstractButton::clicked, this, slot);
        };
        on(w.previous[i], [this] { previousMedia(); });
        on(w.next[i], [this] { nextMedia(); });
        on(w.add[i], [this] { newMedia(); });
        on(w.edit[i], [this] { editMedia(); });
        on(w.remove[i], [this] { removeMedia(); });
        on(w.scale1[i], [this] { centP100Zoom(); });
        on(w.preview[i], [this] { togglePreviewPanel(); });
        if (QCheckBox *box = w.prive[i])
            connect(box, &QCheckBox::clicked, this, [this](bool checked) { mediaPrive(checked); });
        if (QCheckBox *box = w.principal[i])
            connect(box, &QCheckBox::clicked, this, [this, box] { clickPrincipal(box); });
        if (QSlider *slider = w.sliders[i])
            connect(slider, &QSlider::valueChanged, this, [this, slider] { changeZoom(slider); });
        // The missing-file band of each view, hidden until a media needs it,
        // placed under the view's scroll area.
        if (KLView *view = w.views[i]) {
            QWidget *display = view;
            for (QWidget *up = view->parentWidget(); up; up = up->parentWidget())
                if (qobject_cast<QScrollArea *>(up)) {
                    display = up;
                    break;
                }
            QWidget *holder = display->parentWidget();
            auto *box = holder ? qobject_cast<QBoxLayout *>(holder->layout()) : nullptr;
            const int at = box ? box->indexOf(display) : -1;
            if (at >= 0) {
                auto *band = new KLBandeletteMediaController(&document, this);
                box->insertWidget(at + 1, band->view());
                w.bands[i] = band;
                w.displays[i] = display;
                display->installEventFilter(this);
            }
        }
    }
    if (w.layouts)
        connect(w.layouts, &QTabWidget::currentChanged, this, [this](int index) { layoutSelected(index); });
    if (m_window)
        m_window->installEventFilter(this);

    KLNotificationCenter::defaultCenter().addObserver(this, KLDatabaseHasChanged, nullptr,
        [this](const KLNotification &notification) { onDatabaseChanged(notification.userInfo); });

    // The views zoom within their sliders' range.
    for (int i = 0; i < 2; ++i) {
        if (!w.views[i] || !w.sliders[i])
            continue;
        w.views[i]->setMinimumScale(w.sliders[i]->minimum() / 100.0);
        w.views[i]->setMaximumScale(w.sliders[i]->maximum() / 100.0);
    }

    loadMedias();
    // The dialog opens on the source's main image.
    QList<bool> principal;
    for (const KLLienMedia &lien : std::as_const(m_liens))
        principal.append(lien.mediaPrincipal());
    const qint64 main = KLSourceMediaPosition::lastPrincipal(principal);
    if (main > 0) {
        m_mediaIndex = main;
        loadMedias();
    }

    slidersFollowViews();
}

KLSaisieSourceMediaPanel::~KLSaisieSourceMediaPanel()
{
    invalidate();
}

void KLSaisieSourceMediaPanel::invalidate()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    m_zoomCursor.pop();
    if (m_mediaModal) {
        m_mediaModal->closeModalSecondLevel();
        m_mediaModal->invalidate();
        m_mediaModal.reset();
    }
    // The shared preview panel outlives the dialog.
    if (KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel()) {
        if (m_previewPanel == panel)
            panel->closePanel();
        if (m_window && panel->parentWidget() == m_window)
            panel->setParent(nullptr, Qt::Tool);
    }
    if (m_document)
        m_document->forgetQuickLookClient(this);
    m_previewPanel = nullptr;
    for (const QPointer<KLView> &view : m_w->views)
        if (view) {
            view->invalidate();
            view->removeEventFilter(this);
        }
    if (m_window)
        m_window->removeEventFilter(this);
}

// --- Reload and controls ------------------------------------------------------------------

void KLSaisieSourceMediaPanel::onDatabaseChanged(const QVariantMap &userInfo)
{
    if (!m_document)
        return;
    // Another family file changed.
    if (userInfo.contains(KLDOCUMENT_URL) && userInfo.value(KLDOCUMENT_URL).toUrl() != m_document->fileURL())
        return;
    loadMedias();
}

void KLSaisieSourceMediaPanel::loadMedias()
{
    if (!m_document)
        return;
    KLRequeteMedias requete(m_document);
    QList<KLLienMedia> liens;
    for (const qint64 codeID :
        requete.arrayCodeIDLiensMediasWithParams({ { QStringLiteral("Proprietaire"), m_sourceID } }))
        liens.append(KLLienMedia(codeID, m_document));
    m_liens = liens;
    const qint64 count = m_liens.size();
    m_mediaIndex = KLSourceMediaPosition::afterReload(m_mediaIndex, count);
    if (count > 0) {
        if (!m_lockMaj) {
            m_leMedia.emplace(m_liens.at(m_mediaIndex).xrefMedia(), m_document);
            showCurrent();
        }
    } else {
        m_leMedia.reset();
        showPlaceholder();
    }
    m_lockMaj = false;
    m_counter = KLSourceMediaPosition::counterText(m_mediaIndex, count);
    for (const QPointer<QLabel> &label : m_w->counter)
        if (label)
            label->setText(m_counter);
    verifCountMedia();
    emit panelChanged();
}

void KLSaisieSourceMediaPanel::showCurrent()
{
    const QImage image = m_leMedia->fullImage();
    m_toolTip = m_leMedia->strTooltipComplet();
    m_placeholderName.clear();
    ++m_imageLoads;
    for (int i = 0; i < 2; ++i) {
        if (KLView *view = m_w->views[i]) {
            view->setImage(image);
            view->setToolTip(m_toolTip);
        }
        activeBandelette(i);
    }
}

void KLSaisieSourceMediaPanel::showPlaceholder()
{
    m_toolTip.clear();
    m_placeholderName = QLatin1String(kNoMediaImage);
    ++m_imageLoads;
    for (int i = 0; i < 2; ++i) {
        if (KLView *view = m_w->views[i]) {
            view->setImage(noMediaImage());
            view->setToolTip(QString());
        }
        activeBandelette(i);
    }
}

void KLSaisieSourceMediaPanel::activeBandelette(int layoutIndex)
{
    KLBandeletteMediaController *band = m_w->bands[layoutIndex];
    KLView *view = m_w->views[layoutIndex];
    if (!band)
        return;
    // The band offers to relink the current media when its file is missing.
    QWidget *area = m_w->displays[layoutIndex] ? m_w->displays[layoutIndex].data() : view;
    const QRectF display = area ? QRectF(area->rect()) : QRectF();
    band->useBandeletteMedia(m_leMedia ? &*m_leMedia : nullptr, display);
}

KLBandeletteMediaController *KLSaisieSourceMediaPanel::bandeletteController(int layoutIndex) const
{
    return layoutIndex >= 0 && layoutIndex < 2 ? m_w->bands[layoutIndex].data() : nullptr;
}

void KLSaisieSourceMediaPanel::verifCountMedia()
{
    const qint64 count = m_liens.size();
    const bool isImage = m_leMedia && m_leMedia->isImage();
    const bool principal
        = m_mediaIndex >= 0 && m_mediaIndex < count && m_liens.at(m_mediaIndex).mediaPrincipal();
    const KLSourceMediaPosition::Controls shown
        = KLSourceMediaPosition::controls(m_mediaIndex, count, isImage, principal);
    const auto enable = [](const QPointer<QAbstractButton> &button, bool enabled) {
        if (button)
            button->setEnabled(enabled);
    };
    for (int i = 0; i < 2; ++i) {
        enable(m_w->previous[i], shown.previous);
        enable(m_w->next[i], shown.next);
        enable(m_w->edit[i], shown.media);
        enable(m_w->remove[i], shown.media);
        if (QCheckBox *box = m_w->prive[i]) {
            box->setEnabled(shown.media);
            if (shown.media && m_leMedia)
                box->setChecked(m_leMedia->prive());
        }
        if (QCheckBox *box = m_w->principal[i]) {
            box->setEnabled(shown.principalEnabled);
            if (shown.media)
                box->setChecked(shown.principalChecked);
        }
    }
}

void KLSaisieSourceMediaPanel::layoutSelected(int layoutIndex)
{
    if (layoutIndex >= 0 && layoutIndex < 2)
        if (KLView *view = m_w->views[layoutIndex])
            view->reloadImage();
}

// --- Commands ------------------------------------------------------------------------------

void KLSaisieSourceMediaPanel::nextMedia()
{
    if (m_mediaIndex < 0 || m_mediaIndex >= m_liens.size() - 1)
        return;
    ++m_mediaIndex;
    loadMedias();
    slidersFollowViews();
}

void KLSaisieSourceMediaPanel::previousMedia()
{
    if (m_mediaIndex <= 0)
        return;
    --m_mediaIndex;
    loadMedias();
    slidersFollowViews();
}

void KLSaisieSourceMediaPanel::mediaPrive(bool prive)
{
    if (!m_document || !m_leMedia)
        return;
    m_lockMaj = true;
    // A save that fails keeps the former flag, which the boxes show again.
    if (const KLResult<void> saved = m_leMedia->setBPriveSave(prive); !saved) {
        m_lockMaj = false;
        verifCountMedia();
        KLFamilyFileAlerts::show(saved.error());
    }
}

void KLSaisieSourceMediaPanel::clickPrincipal(QObject *sender)
{
    if (auto *box = qobject_cast<QCheckBox *>(sender))
        box->setEnabled(false);
    if (!m_document || !m_leMedia || m_mediaIndex < 0 || m_mediaIndex >= m_liens.size())
        return;
    const KLLienMedia &lien = m_liens.at(m_mediaIndex);
    if (const KLResult<void> changed
        = KLRequeteMedias(m_document).changeImagePrincipale(lien.xrefMedia(), lien.xrefProprietaire(), false);
        !changed) {
        verifCountMedia();
        KLFamilyFileAlerts::show(changed.error());
        return;
    }
    m_document->updateChangeCount(MyDocument::ChangeKind::Done);
    m_lockMaj = true;
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, this, { { KLDOCUMENT_URL, m_document->fileURL() } });
}

void KLSaisieSourceMediaPanel::newMedia()
{
    if (!m_document)
        return;
    const QStringList paths = KLLastMediasFolder::chooseMediaFiles(KLFileChooserRequest::Mode::OpenFile);
    if (paths.isEmpty() || !m_document)
        return;
    const QString path = paths.first();

    KLRequeteMedias requete(m_document);
    if (const qint64 known = requete.codeIDMediaForFile(path);
        known > 0 && requete.lienMediaIdForMedia(known, m_sourceID) != 0) {
        const KLMedia media(known, m_document);
        KLAlertRequest alert;
        alert.style = KLAlertRequest::Style::Informational;
        alert.messageText = localized("KLLOC_USED_LIENMEDIA_MESS");
        alert.informativeText
            = localized("KLLOC_USED_LIENMEDIA_SOURCE_INFO")
                  .replace(QStringLiteral("%1"), media.fileName())
                  .replace(QStringLiteral("%2"), m_sourceTitle ? m_sourceTitle() : QString());
        alert.defaultButton = QStringLiteral("OK");
        KLAlertService::open(alert, [](KLAlertButton) {});
        return;
    }
    // The media found or made for the file and its link, in one undo group,
    // all or nothing: a failure leaves neither and is told.
    if (const KLResult<qint64> added = requete.addLiensMediaforProprietaire(m_sourceID, { path }); !added) {
        KLFamilyFileAlerts::show(added.error());
        return;
    }
    // The new link is listed last.
    m_mediaIndex = m_liens.size();
    loadMedias();
}

void KLSaisieSourceMediaPanel::editMedia()
{
    if (!m_document || quickEntryInProgress())
        return;
    if (m_mediaIndex == -1 || !m_leMedia)
        return;
    if (!m_mediaModal) {
        KLSaisieMediaWindowMaker *maker = KLSaisieMediaWindowMaker::current();
        if (!maker) {
            qWarning("KLSaisieSourceMediaPanel: no edit window of a media");
            return;
        }
        m_mediaModal = maker->make(*m_document, *m_leMedia, this);
        if (!m_mediaModal)
            return;
        m_mediaModal->openModalSecondLevelWithOwner(m_window);
    }
    m_mediaModal->show();
}

void KLSaisieSourceMediaPanel::didEditMediaWithChange(bool changed)
{
    if (m_mediaModal) {
        m_mediaModal->closeModalSecondLevel();
        m_mediaModal->invalidate();
        m_mediaModal.reset();
    }
    if (changed && m_document)
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
}

void KLSaisieSourceMediaPanel::removeMedia()
{
    if (!m_document || !m_leMedia || m_mediaIndex < 0 || m_mediaIndex >= m_liens.size())
        return;
    const qint64 lien = m_liens.at(m_mediaIndex).codeID();
    KLAlertRequest alert;
    alert.style = KLAlertRequest::Style::Critical;
    alert.messageText = localized("KLLOC_DETACHELINK_MEDIA_MESS");
    alert.informativeText = localized("KLLOC_DETACHELINK_MEDIA_INFO").arg(m_leMedia->fileName());
    alert.defaultButton = QStringLiteral("OK");
    alert.alternateButton = localized("KLLOC_ANNULER");
    QPointer<KLSaisieSourceMediaPanel> self(this);
    KLAlertService::open(alert, [self, lien](KLAlertButton button) {
        if (button != KLAlertButton::Default || !self || !self->m_document)
            return;
        if (const KLResult<void> deleted = KLRequeteMedias(self->m_document).deleteLienMedia(lien, true);
            !deleted) {
            // Nothing was deleted: the media stays where it was.
            KLFamilyFileAlerts::show(deleted.error());
            self->loadMedias();
            return;
        }
        if (self->m_mediaIndex > 0)
            --self->m_mediaIndex;
        self->loadMedias();
    });
}

void KLSaisieSourceMediaPanel::reloadAfterDD(qint64 mediaID)
{
    loadMedias();
    // The dropped media becomes the current one.
    for (qsizetype index = m_liens.size() - 1; index >= 0; --index)
        if (m_liens.at(index).xrefMedia() == mediaID) {
            m_mediaIndex = index;
            break;
        }
    loadMedias();
}

void KLSaisieSourceMediaPanel::localisation()
{
    if (m_document && m_leMedia)
        m_document->locateMedia(&*m_leMedia);
}

bool KLSaisieSourceMediaPanel::quickEntryInProgress() const
{
    if (!m_document || !m_document->saisieFlashEnCours())
        return false;
    KLAppController::saisieEnCours();
    return true;
}

void KLSaisieSourceMediaPanel::openDicoMedias()
{
    if (m_document && !quickEntryInProgress())
        m_document->dicoMedias();
}

void KLSaisieSourceMediaPanel::showPaletteMedias()
{
    if (m_document && !quickEntryInProgress())
        m_document->showPaletteMedias();
}

// --- Zoom ------------------------------------------------------------------------------------

void KLSaisieSourceMediaPanel::changeZoom(QObject *slider)
{
    for (int i = 0; i < 2; ++i)
        if (slider && slider == m_w->sliders[i] && m_w->views[i])
            m_w->views[i]->changeZoom(m_w->sliders[i]->value() / 100.0, false);
}

void KLSaisieSourceMediaPanel::centP100Zoom()
{
    for (int i = 0; i < 2; ++i)
        if (QSlider *slider = m_w->sliders[i]) {
            const QSignalBlocker blocker(slider);
            slider->setValue(100);
        }
    for (int i = 0; i < 2; ++i)
        changeZoom(m_w->sliders[i]);
}

void KLSaisieSourceMediaPanel::viewDidZoom(KLView *view, float scale)
{
    for (int i = 0; i < 2; ++i)
        if (view && view == m_w->views[i] && m_w->sliders[i]) {
            // The view zoomed itself: its slider follows without zooming it again.
            const QSignalBlocker blocker(m_w->sliders[i]);
            m_w->sliders[i]->setValue(sliderValue(scale));
        }
}

void KLSaisieSourceMediaPanel::slidersFollowViews()
{
    for (int i = 0; i < 2; ++i)
        if (m_w->views[i] && m_w->sliders[i]) {
            const QSignalBlocker blocker(m_w->sliders[i]);
            m_w->sliders[i]->setValue(sliderValue(m_w->views[i]->scale()));
        }
}

bool KLSaisieSourceMediaPanel::mouseInsideMediaView() const
{
    for (const QPointer<KLView> &view : m_w->views)
        if (view && view->mouseInside())
            return true;
    return false;
}

void KLSaisieSourceMediaPanel::updateZoomCursor(Qt::KeyboardModifiers modifiers)
{
    m_zoomCursor.update(modifiers, mouseInsideMediaView());
}

bool KLSaisieSourceMediaPanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        updateZoomCursor(static_cast<QKeyEvent *>(event)->modifiers());
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        // After the view noted whether the pointer is inside it.
        if (watched == m_w->views[0] || watched == m_w->views[1])
            QMetaObject::invokeMethod(
                this, [this] { updateZoomCursor(QGuiApplication::queryKeyboardModifiers()); },
                Qt::QueuedConnection);
        break;
    case QEvent::Resize:
        for (int i = 0; i < 2; ++i)
            if (watched == m_w->displays[i])
                activeBandelette(i);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// --- Context menu ---------------------------------------------------------------------------

QMenu *KLSaisieSourceMediaPanel::contextualMenuForEvent(QContextMenuEvent *event, KLView *view)
{
    (void)event;
    KLAppController *application = KLAppController::shared();
    if (!application || !m_leMedia || !view)
        return nullptr;
    QMenu *menu = KLMediaMenuBuilder::menuForMedia(
        *application, *this, m_leMedia->filePathInPackage(), QString(), m_leMedia->originalFilePath(), view);
    if (menu)
        menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

bool KLSaisieSourceMediaPanel::respondsToMediaAction(const QString &action) const
{
    return action == KLMediaActions::togglePreviewPanel || action == KLMediaActions::localisation
        || action == KLMediaActions::removeMedia || action == KLMediaActions::newMedia;
}

void KLSaisieSourceMediaPanel::performMediaAction(const QString &action, const QString &mediaPath)
{
    (void)mediaPath;
    if (action == KLMediaActions::togglePreviewPanel)
        togglePreviewPanel();
    else if (action == KLMediaActions::localisation)
        localisation();
    else if (action == KLMediaActions::removeMedia)
        removeMedia();
    else if (action == KLMediaActions::newMedia)
        newMedia();
}

// --- Drops ------------------------------------------------------------------------------------

Qt::DropAction KLSaisieSourceMediaPanel::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    (void)view;
    const QMimeData *data = sender ? sender->mimeData() : nullptr;
    if (!m_document || !data)
        return Qt::IgnoreAction;
    // A drag started from the dialog itself.
    for (const QPointer<KLView> &own : m_w->views)
        if (own && KLViewDragAndDrop::dragComesFrom(sender, own))
            return Qt::IgnoreAction;
    if (auto *source = qobject_cast<QWidget *>(sender->source());
        source && m_window && source->window() == m_window)
        return Qt::IgnoreAction;
    if (data->hasFormat(QLatin1String(KLMediaDrag::kTypeDragMedias))) {
        // Media of another family file.
        const QString from = KLMediaDrag::documentPath(data).value_or(QString());
        if (!KLIndividuDrag::isSameFile(from, m_document->fileURL().toLocalFile()))
            return Qt::IgnoreAction;
        return Qt::CopyAction;
    }
    return data->hasUrls() ? Qt::CopyAction : Qt::IgnoreAction;
}

void KLSaisieSourceMediaPanel::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    const QMimeData *data = sender ? sender->mimeData() : nullptr;
    if (!m_document || !data || validateDropOnView(view, sender) == Qt::IgnoreAction)
        return;
    QStringList paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    if (paths.isEmpty())
        return;
    const KLResult<qint64> last = KLRequeteMedias(m_document).addLiensMediaforProprietaire(m_sourceID, paths);
    if (!last) {
        // None of the dropped files is attached.
        loadMedias();
        KLFamilyFileAlerts::show(last.error());
        return;
    }
    reloadAfterDD(last.value());
}

// --- Preview ----------------------------------------------------------------------------------

void KLSaisieSourceMediaPanel::togglePreviewPanel()
{
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    if (!panel)
        return;
    if (panel->isVisible()) {
        panel->closePanel();
        setPreviewPanel(nullptr);
        return;
    }
    if (!m_document || !m_leMedia || !QFileInfo::exists(m_leMedia->filePathInPackage()))
        return;
    panel->togglePreviewPanel(*m_document, this);
}

void KLSaisieSourceMediaPanel::setPreviewPanel(KLPreviewPanel *panel)
{
    const bool had = m_previewPanel != nullptr;
    m_previewPanel = panel;
    auto *shared = KLPreviewPanelController::sharedPreviewPanel();
    if (panel) {
        panel->setMinimumPanelSize(kPreviewMinimumSize);
        // A tool window of the dialog stands above it, fake-modal as it is.
        if (shared && panel == shared && m_window && shared->parentWidget() != m_window)
            shared->setParent(m_window, Qt::Tool);
        return;
    }
    // Taken back: the panel goes on without the dialog (another client may
    // show it next), and a closed panel gives the front back to the dialog.
    const bool closed = !shared || !shared->isVisible();
    if (shared && m_window && shared->parentWidget() == m_window)
        shared->setParent(nullptr, Qt::Tool);
    if (had && closed && m_window) {
        m_window->raise();
        m_window->activateWindow();
    }
}

int KLSaisieSourceMediaPanel::numberOfPreviewItems() const
{
    return m_leMedia ? 1 : 0;
}

QString KLSaisieSourceMediaPanel::previewItemPath(int index) const
{
    if (index != 0 || !m_document || !m_leMedia)
        return {};
    return KLRequeteMedias(m_document).selectFilePathMediaForMediaID(m_leMedia->codeID());
}

std::unique_ptr<KLImageObjectItem> KLSaisieSourceMediaPanel::previewItem(int index) const
{
    if (index != 0 || !m_document || !m_leMedia)
        return nullptr;
    auto item = std::make_unique<KLImageObjectItem>(m_document);
    item->setCodeIDMedia(m_leMedia->codeID());
    const QString path = previewItemPath(0);
    item->setPath(path);
    item->setTitle(QFileInfo(path).fileName());
    return item;
}
