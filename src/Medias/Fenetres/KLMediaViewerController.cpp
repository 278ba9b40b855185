/*
 * Keeps the list of media linked to one owner record, shows the selected one as a framed picture,
 * and runs the bar, slideshow, drops and link changes around it. A new owner or a change
 * notification leads to loadMedias; the selection index is then settled, and showSelectedMedia
 * decodes and frames the picture and has updateBinding refresh the bar. Operations that change
 * links read the list again and post a notification so that other strips do the same. The view can
 * be destroyed before the controller and invalidate() can drop the document, so methods test for
 * both before using them.
 */
#include "Medias/Fenetres/KLMediaViewerController.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Medias/KLLastMediasFolder.h"
#include "Medias/KLMediaDrag.h"

#include "Application/Fenetres/KLMediaMenuBuilder.h"
#include "Application/KLAppController.h"
#include "Application/KLDocumentRegistry.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLSaisieMediasWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLHudView.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Medias/Fenetres/KLSlideshowController.h"
#include "Medias/Fenetres/KLSlideshowView.h"
#include "Medias/KLMediaListe.h"
#include "Outils/Categories/KLImageCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace
{

// Posted with the strip's view as sender on a click in it (the entry
// windows observe their own strip's).
constexpr QLatin1String kMediaViewerMouseDown("KLMediaViewerControllerMouseDown");
// Posted with the strip as sender once it made a media the principal image.
constexpr QLatin1String kMediaPrincipalNeedLoad("KLMediaPrincipalNeedLoad");

// The framed picture: its margin and borders.
constexpr float kDiapoMarge = 8;
constexpr float kDiapoWhiteBorder = 2;
constexpr float kDiapoBlackBorder = 0;

// The bar: at most this wide, and this much narrower than a small picture.
constexpr double kHudMaxWidth = 220;
constexpr double kHudSideRoom = 7;
// The pointer has to stay in the zone this long before the bar appears: exitZoneHud sets a flag
// that makes the pending showHud(true) do nothing.
constexpr int kShowHudDelayMs = 200;
constexpr int kRerenderDelayMs = 300;
// Short pause between a click on an arrow and the display, during which further clicks still move
// the index.
constexpr int kShowSelectionDelayMs = 50;
constexpr int kDiaporamaFadeMs = 300;

QString localized(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Read once: every strip of every record without media shows one of them.
QImage placeholderImage(const QString &name)
{
    // A picture that cannot be read is stored as a null image too, so the warning comes once per
    // name. Each call for a name returns the same shared image with the same cacheKey, which lets
    // loadDiapoForImageView skip framing it again. The table has no lock, so it must stay on one
    // thread.
    static QHash<QString, QImage> read;
    const auto found = read.constFind(name);
    if (found != read.constEnd())
        return *found;
    QImage image(QStringLiteral(":/data/Images/") + name + QStringLiteral(".png"));
    if (image.isNull())
        qWarning("KLMediaViewerController: missing picture %s", qPrintable(name));
    read.insert(name, image);
    return image;
}

// Turns the strip's type into the kind of record the media window edits. Type 0 and any number not
// listed count as an individual, so a new type needs its own case here.
KLMediaOwner::Kind ownerKind(int typeViewer)
{
    switch (typeViewer) {
    case 1:
        return KLMediaOwner::Kind::Union;
    case 2:
        return KLMediaOwner::Kind::Evenement;
    case 3:
        return KLMediaOwner::Kind::Nom;
    case 4:
        return KLMediaOwner::Kind::Prenom;
    case 5:
        return KLMediaOwner::Kind::Source;
    case 6:
        return KLMediaOwner::Kind::Profession;
    case 7:
        return KLMediaOwner::Kind::Lieu;
    default:
        return KLMediaOwner::Kind::Individu;
    }
}

} // namespace

// --- Set-up -----------------------------------------------------------------------------

KLMediaViewerController::KLMediaViewerController(
    MyDocument &document, int typeViewer, QWidget *host, bool inModalWindow)
    : m_document(&document)
    , m_typeViewer(typeViewer)
    , m_inModalWindow(inModalWindow)
    , m_medias(std::make_shared<KLMediaListe>())
{
    // The view comes before the observers, and m_medias is already made in the initializer list
    // because buildSlideshow and updateBinding read it.
    buildView(host);
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, KLDatabaseHasChanged, nullptr,
        [this](const KLNotification &notification) { onDatabaseChanged(notification.userInfo); });
    // Another strip, or this one, has changed a principal image. Only the strips of the main
    // window follow, and only for their own document; a notification without a URL is taken as
    // meant for all. This moves the index alone: the display follows with the KLDatabaseHasChanged
    // that clickPrincipal posts next.
    center.addObserver(this, kMediaPrincipalNeedLoad, nullptr, [this](const KLNotification &notification) {
        if (!m_document || !isMainWindowStrip())
            return;
        const QUrl url = notification.documentURL();
        if (!url.isEmpty() && url != m_document->fileURL())
            return;
        selectImagePrincipale();
    });
}

// Observers go first so that no notification reaches a strip half taken down. Deleting the view
// makes it emit viewDestroying, so viewGone still runs here and clears the widget pointers; if the
// host took the view earlier, the pointer is null and the delete does nothing.
KLMediaViewerController::~KLMediaViewerController()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    if (m_document)
        m_document->forgetQuickLookClient(this);
    if (m_hudAnimation)
        m_hudAnimation->stop();
    m_mediasWindow.reset();
    // The strip's view goes with it (or went before with its host).
    delete m_view.data();
}

// Hides the edit and slideshow buttons. The flag is stored as well, but the buttons must exist for
// the hiding to work, which is why buildView calls this after creating them.
void KLMediaViewerController::initInModalWindow()
{
    m_inModalWindow = true;
    if (m_btnEdit)
        m_btnEdit->hide();
    if (m_btnDiaporama)
        m_btnDiaporama->hide();
}

// Compares this strip with the ones the document's subsystems hold; the one in saisieParenteCtrl
// is reached only when that controller exists. Any other strip, such as one in an entry window,
// gives false.
bool KLMediaViewerController::isMainWindowStrip() const
{
    if (!m_document)
        return false;
    const KLDocumentSubsystems &subsystems = m_document->subsystems();
    return subsystems.pcMediaCtrl.get() == this || subsystems.saisieIndiMediaCtrl.get() == this
        || (subsystems.saisieParenteCtrl && subsystems.saisieParenteCtrl->saisieZOVMediaController() == this);
}

// Builds the widgets in two layers that fill the same view: the picture with its bar, and the
// slideshow area, hidden at first. Neither the layers nor the bar are in a layout;
// viewFrameChanged places them by hand, which allows the bar to slide and the layers to overlap.
void KLMediaViewerController::buildView(QWidget *host)
{
    m_view = new KLMediaViewer();
    m_view->setObjectName(QStringLiteral("MediaViewer"));
    m_view->setMinimumSize(120, 90);

    m_vueVisualisation = new QWidget(m_view);
    m_vueVisualisation->setObjectName(QStringLiteral("vueVisualisation"));
    m_imageView = new KLImageView(m_vueVisualisation);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setAlignment(Qt::AlignCenter);
    m_imageView->setADelegate(this);
    m_imageView->installEventFilter(this);

    m_hudView = new KLHudView(m_vueVisualisation);
    m_hudView->setObjectName(QStringLiteral("hudView"));
    auto *bar = new QHBoxLayout(m_hudView);
    bar->setContentsMargins(2, 3, 2, 3);
    bar->setSpacing(1);
    // Each cell starts as a child of the bar and reports its clicks to this controller, where
    // didClickInImageView tells the cells apart by pointer.
    auto button
        = [this](const char *image, const char *name, const char *tip, int width = KLHudButtonCell::kSize) {
              auto *cell = new KLHudButtonCell(QLatin1String(image), m_hudView, width);
              cell->setObjectName(QLatin1String(name));
              cell->setToolTip(localized(tip));
              cell->setADelegate(this);
              return cell;
          };
    m_btnAdd = button("HudAjouter.png", "imgBtnAdd", "KLLOC_MEDIASTRIP_AJOUTER");
    m_btnRemove = button("HudRetirer.png", "imgBtnRemove", "KLLOC_MEDIASTRIP_RETIRER");
    m_btnEdit = button("HudEditer.png", "imgBtnEdit", "KLLOC_MEDIASTRIP_EDITER");
    m_btnPrincipal = button("HudPrincipale.png", "imgBtnPrincipal", "KLLOC_IMAGE_ATTRIBUER_PRINCIPALE");
    bar->addWidget(m_btnAdd);
    bar->addWidget(m_btnRemove);
    bar->addWidget(m_btnEdit);
    bar->addWidget(m_btnPrincipal);
    bar->addStretch(1);

    m_vueNavigateur = new QWidget(m_hudView);
    m_vueNavigateur->setObjectName(QStringLiteral("vueNavigateur"));
    auto *navigator = new QHBoxLayout(m_vueNavigateur);
    navigator->setContentsMargins(0, 0, 0, 0);
    navigator->setSpacing(0);
    m_btnPrevious = button(
        "HudPrecedent.png", "imgBtnPrevious", "KLLOC_MEDIASTRIP_PRECEDENT", KLHudButtonCell::kArrowWidth);
    m_btnNext
        = button("HudSuivant.png", "imgBtnNext", "KLLOC_MEDIASTRIP_SUIVANT", KLHudButtonCell::kArrowWidth);
    m_nbMediasLabel = new QLabel(m_vueNavigateur);
    m_nbMediasLabel->setObjectName(QStringLiteral("bHudNbMedias"));
    m_nbMediasLabel->setAlignment(Qt::AlignCenter);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(9);
    m_nbMediasLabel->setFont(labelFont);
    m_nbMediasLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_nbMediasLabel->setMinimumWidth(26);
    // Adding the arrows to this layout moves them from the bar to the navigator widget, so they
    // are shown, hidden and placed with it.
    navigator->addWidget(m_btnPrevious);
    navigator->addWidget(m_nbMediasLabel);
    navigator->addWidget(m_btnNext);
    bar->addWidget(m_vueNavigateur);
    m_btnDiaporama = button("HudDiaporama.png", "imgBtnDiaporama", "KLLOC_MEDIASTRIP_DIAPORAMA");
    bar->addWidget(m_btnDiaporama);
    m_hudView->setFixedHeight(KLHudView::kHeight);
    m_hudView->hide();

    m_vueDiaporama = new QWidget(m_view);
    m_vueDiaporama->setObjectName(QStringLiteral("vueDiaporama"));
    m_vueDiaporama->hide();
    buildSlideshow();

    connect(m_view, &KLMediaViewer::enterZoneHud, this, &KLMediaViewerController::enterZoneHud);
    connect(m_view, &KLMediaViewer::exitZoneHud, this, &KLMediaViewerController::exitZoneHud);
    connect(m_view, &KLMediaViewer::enterDiaporama, this, &KLMediaViewerController::enterDiaporama);
    connect(m_view, &KLMediaViewer::exitDiaporama, this, &KLMediaViewerController::exitDiaporama);
    connect(m_view, &KLMediaViewer::mouseDownInView, this,
        [this] { KLNotificationCenter::defaultCenter().post(kMediaViewerMouseDown, m_view.data()); });
    connect(m_view, &KLMediaViewer::viewDestroying, this, &KLMediaViewerController::viewGone);
    // The filter is how resizes of the view reach viewFrameChanged.
    m_view->installEventFilter(this);

    if (m_inModalWindow)
        initInModalWindow();

    // Adding the view to the host's layout makes the host its parent and owner. Without a host the
    // view has no parent, and the controller's destructor deletes it. A host without a layout gets
    // one without margins, so the strip fills it.
    if (host) {
        QLayout *layout = host->layout();
        if (!layout) {
            layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(m_view);
    }
    updateBinding();
    viewFrameChanged();
}

// Runs from the view's destructor, while the child widgets still exist. The event filters are
// removed so that the teardown sends nothing more here, and the pointers are cleared because later
// calls rely on null to know that the widgets are gone.
void KLMediaViewerController::viewGone()
{
    // The host went first: the strip keeps its data and shows nothing more.
    if (m_hudAnimation)
        m_hudAnimation->stop();
    // The slideshow lets go of its view while the view is whole.
    delete m_slideController;
    m_slideController = nullptr;
    if (m_imageView)
        m_imageView->removeEventFilter(this);
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = nullptr;
    m_vueVisualisation = nullptr;
    m_vueDiaporama = nullptr;
    m_imageView = nullptr;
    m_hudView = nullptr;
    m_btnAdd = m_btnRemove = m_btnEdit = m_btnPrincipal = nullptr;
    m_btnPrevious = m_btnNext = m_btnDiaporama = nullptr;
    m_vueNavigateur = nullptr;
    m_nbMediasLabel = nullptr;
    m_slideView = nullptr;
}

void KLMediaViewerController::buildSlideshow()
{
    auto *view = new KLSlideshowView(m_vueDiaporama);
    view->setObjectName(QStringLiteral("slideshowView"));
    m_slideView = view;
    m_slideController = new KLSlideshowController(view, this);
    m_slideController->setAssetCollection(m_medias);
}

// The type decides which placeholder stands for an empty list, so the display is redone, but only
// once an owner has been given.
void KLMediaViewerController::setTypeViewer(int typeViewer)
{
    m_typeViewer = typeViewer;
    if (m_hasOwner)
        showSelectedMedia();
}

// A strip with no accepted types refuses drops at the widget, before any validation is asked for.
void KLMediaViewerController::changeDragTypes(const QStringList &types)
{
    KLMediaViewerInterface::changeDragTypes(types);
    if (m_imageView)
        m_imageView->setAcceptDrops(!types.isEmpty());
}

// Cuts the strip off from its document. The media window, slideshow and preview client are dealt
// with while m_document is still set. The owner is cleared through the base class because this
// class's setProprietaire returns at once without a document and would leave the old owner in
// place.
void KLMediaViewerController::invalidate()
{
    if (m_mediasWindow) {
        m_mediasWindow->close();
        m_mediasWindow.reset();
    }
    stopSlideshow();
    if (m_document)
        m_document->forgetQuickLookClient(this);
    m_document = nullptr;
    m_secondary = nullptr;
    m_hasOwner = false;
    KLMediaViewerInterface::setProprietaire(0);
    if (m_imageView)
        m_imageView->invalidate();
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

void KLMediaViewerController::setScheduler(Scheduler scheduler)
{
    m_scheduler = std::move(scheduler);
}

// The default timer is bound to this object and does not fire once it is destroyed. A scheduler
// that was set has no such tie, which is why callers capture a QPointer instead of this.
void KLMediaViewerController::schedule(int milliseconds, std::function<void()> fn)
{
    if (m_scheduler) {
        m_scheduler(milliseconds, std::move(fn));
        return;
    }
    QTimer::singleShot(milliseconds, this, std::move(fn));
}

// --- Owner and display --------------------------------------------------------------------

void KLMediaViewerController::setProprietaire(qint64 codeID)
{
    if (!m_document)
        return;
    // Must be read before loadMedias replaces the list that the index refers to.
    qint64 remembered = 0;
    if (m_selectionIndex > 0 && m_selectionIndex < m_medias->count())
        remembered = m_medias->mediaAtIndex(m_selectionIndex).codeID();
    KLMediaViewerInterface::setProprietaire(codeID);
    m_hasOwner = true;
    loadMedias();
    m_selectionIndex = 0;
    if (remembered != 0) {
        const qsizetype found = m_medias->indexOfMediaId(remembered);
        if (found >= 0)
            m_selectionIndex = found;
        else
            selectImagePrincipale();
    } else {
        selectImagePrincipale();
    }
    showSelectedMedia();
    handListToSlideshow();
    updateBinding();
}

// Reads the owner's media into a new list object instead of changing the old one, then hands it to
// the slideshow, which would otherwise go on playing the previous list. Does not touch
// m_selectionIndex: the caller settles it, and showSelectedMedia brings it into range.
void KLMediaViewerController::loadMedias()
{
    QList<KLMedia> medias;
    const qint64 owner = proprietaire();
    // The same owner again while the family file is as it was (the centre
    // person is given to the strips twice on a move): the list stays.
    const FileStamp stamp = fileStamp();
    // A stamp that is not valid never matches, so without a connection the list is made again. On
    // a match the list object stays the same and the slideshow needs no new one.
    if (m_medias && m_loadedOwner == owner && stamp.valid() && stamp == m_loadedStamp) {
        if (m_btnRemove)
            m_btnRemove->setEnabled(m_medias->count() > 0);
        return;
    }
    m_loadedOwner = owner;
    m_loadedStamp = stamp;
    if (m_document && owner != 0) {
        // One statement for the whole list: the owner's links and their media.
        medias = KLRequeteMedias(m_document).loadMediasWithTriForProprietaireID(owner);
    }
    m_medias = std::make_shared<KLMediaListe>(medias);
    if (m_btnRemove)
        m_btnRemove->setEnabled(!medias.isEmpty());
    // The slideshow plays the list shown; a playing one preloads it again.
    if (m_slideController)
        m_slideController->setAssetCollection(m_medias);
    // Pictures are prepared ahead only while the slideshow is on screen; otherwise showDiaporama
    // starts that work.
    if (m_vueDiaporama && !m_vueDiaporama->isHidden())
        startPreloading();
}

// Sets the index only; the caller has to show it. Without a document or an owner, or when the
// principal media is not in the list (indexOfMediaId below 0), the first media is taken.
void KLMediaViewerController::selectImagePrincipale()
{
    const qint64 owner = proprietaire();
    if (!m_document || owner == 0) {
        m_selectionIndex = 0;
        return;
    }
    const qint64 principal = KLRequeteMedias(m_document).firstMediaIDToShowForProprietaireID(owner);
    const qsizetype found = m_medias->indexOfMediaId(principal);
    m_selectionIndex = found < 0 ? 0 : found;
}

// Reads again and goes back to the principal image, for changes that may have altered which one
// that is.
void KLMediaViewerController::reload()
{
    loadMedias();
    selectImagePrincipale();
    showSelectedMedia();
}

// Keeps the position, not the media: after an insertion before it, the same index can name another
// media.
void KLMediaViewerController::reloadKeepingSelection()
{
    loadMedias();
    showSelectedMedia();
}

// A notification without a document URL counts for every strip; one with a URL counts only when it
// is this document's. This strip's own notifyNeedsReload also arrives here, and loadMedias then
// keeps the list if the stamp has not moved.
void KLMediaViewerController::onDatabaseChanged(const QVariantMap &userInfo)
{
    if (!m_document || !m_hasOwner)
        return;
    // Another document changed.
    const QUrl url = userInfo.value(KLDOCUMENT_URL).toUrl();
    if (userInfo.contains(KLDOCUMENT_URL) && url != m_document->fileURL())
        return;
    reloadKeepingSelection();
}

// An owner of 0 or less means that nothing is selected, and this is tested before the type: type 1
// with owner 0 gives kNoMediaNoSelection, not kNoMediaUnion.
QString KLMediaViewerController::placeholderNameFor(qint64 owner, int typeViewer)
{
    if (owner <= 0)
        return QLatin1String(kNoMediaNoSelection);
    switch (typeViewer) {
    case 0:
        return QLatin1String(kNoMedia);
    case 1:
        return QLatin1String(kNoMediaUnion);
    default:
        return QLatin1String(kNoMediaNoMan);
    }
}

// Central step of the display: brings the index into range, obtains the picture or a placeholder,
// frames it and refreshes the bar. With a list cut from 5 to 3 and index 4, index 2 is shown; with
// an empty list the index goes to -1 and then to 0.
void KLMediaViewerController::showSelectedMedia()
{
    const qsizetype count = m_medias->count();
    // A reload may have shortened the list: its last media is shown.
    if (m_selectionIndex >= count)
        m_selectionIndex = count - 1;
    if (m_selectionIndex < 0)
        m_selectionIndex = 0;
    if (count > 0) {
        const KLMedia &media = m_medias->mediaAtIndex(m_selectionIndex);
        // The same media with the same file stamps keeps its decoded picture.
        const bool unchanged = !m_currentImage.isNull() && m_placeholderName.isEmpty() && m_currentMedia
            && m_currentMedia->codeID() == media.codeID()
            && m_currentMedia->dateModifFile() == media.dateModifFile()
            && m_currentMedia->dateModification() == media.dateModification()
            && m_currentMedia->originalFilePath() == media.originalFilePath();
        if (!unchanged) {
            // A media whose picture cannot be decoded shows the not-found image, so the strip does
            // not go on showing the previous media.
            m_currentImage = m_medias->imageAtIndex(m_selectionIndex);
            if (m_currentImage.isNull())
                m_currentImage = KLMedia::notFoundImage();
        }
        m_placeholderName.clear();
    } else {
        m_placeholderName = placeholderNameFor(proprietaire(), m_typeViewer);
        m_currentImage = placeholderImage(m_placeholderName);
    }
    loadDiapoForImageView();
    updateBinding();
}

// The index counts from 0 and the text from 1: index 2 of 12 gives "3 / 12". From the tenth media
// on the spaces are dropped, as in "10/12", which keeps the text short in the narrow label.
QString KLMediaViewerController::hudNbMediasText(qint64 index, qint64 count)
{
    if (index >= 9)
        return QStringLiteral("%1/%2").arg(index + 1).arg(count);
    if (count <= 0)
        return QStringLiteral("0 / 0");
    return QStringLiteral("%1 / %2").arg(index + 1).arg(count);
}

// Derives the state of the bar, the tooltip and m_currentMedia from the list and the index, so it
// has to run after either changes. With 3 media and index 2 the text is "3 / 3", previous is
// enabled and next is not. Between a click on an arrow and the delayed display, m_currentMedia
// still names the media on screen, and that is the one removeMedia and clickPrincipal act on.
void KLMediaViewerController::updateBinding()
{
    const qsizetype count = m_medias ? m_medias->count() : 0;
    const qint64 index = std::max<qint64>(m_selectionIndex, 0);
    m_hasMedia = count > 0;
    m_hasMedias = count > 1;
    m_hudNbMedias = hudNbMediasText(index, count);
    m_enablePrevious = index > 0;
    m_enableNext = index < count - 1;
    m_enablePrincipal = false;
    if (count == 0 || index >= count) {
        m_currentMedia.reset();
        m_toolTip.clear();
    } else {
        m_currentMedia = m_medias->mediaAtIndex(index);
        // The button is offered only for an image whose link to this owner exists and is not yet
        // the principal one; the tooltip below tells the two states apart.
        if (m_currentMedia->isImage() && m_document) {
            const qint64 lien
                = KLRequeteMedias(m_document).lienMediaIdForMedia(m_currentMedia->codeID(), proprietaire());
            if (lien != 0)
                m_enablePrincipal = !KLLienMedia(lien, m_document).mediaPrincipal();
        }
        m_toolTip = m_currentMedia->strTooltipComplet();
    }
    // The label and the buttons are created together and cleared together in viewGone, so testing
    // the label covers them all.
    if (m_nbMediasLabel) {
        m_nbMediasLabel->setText(m_hudNbMedias);
        m_btnPrevious->setEnabled(m_enablePrevious);
        m_btnNext->setEnabled(m_enableNext);
        m_btnPrincipal->setEnabled(m_enablePrincipal);
        m_btnPrincipal->setToolTip(localized(m_enablePrincipal ? "KLLOC_IMAGE_ATTRIBUER_PRINCIPALE"
                                                               : "KLLOC_IMAGE_ATTRIBUER_DEJA_PRINCIPALE"));
        m_btnRemove->setEnabled(count > 0);
    }
    emit bindingChanged();
}

void KLMediaViewerController::refresh()
{
    loadDiapoForImageView();
}

// Frames the current picture at the size of the picture area. While another window holds the faux
// modal state nothing is redrawn; the old frame stays until a later call.
void KLMediaViewerController::loadDiapoForImageView()
{
    if (isBehindFauxModal() || m_currentImage.isNull() || !m_imageView)
        return;
    // The same picture at the same size is framed already.
    const QSize size = m_imageView->size();
    // Scaling and framing are repeated only for another picture or another size. If framing gives
    // no image, the method returns before the key and size are stored, so the next call tries
    // again.
    if (m_bMedia.isNull() || m_framedKey != m_currentImage.cacheKey() || m_framedSize != size) {
        const QImage framed = KLImageCat::diapoWithImage(
            m_currentImage, size, kDiapoMarge, kDiapoWhiteBorder, kDiapoBlackBorder);
        if (framed.isNull())
            return;
        m_bMedia = framed;
        m_framedKey = m_currentImage.cacheKey();
        m_framedSize = size;
        m_imageView->setPixmap(QPixmap::fromImage(m_bMedia));
    }
    ++m_renderCount;
}

// Lets loadMedias recognise that nothing was written since the last read. Without a document or a
// connection it returns a default stamp.
KLMediaViewerController::FileStamp KLMediaViewerController::fileStamp() const
{
    const std::shared_ptr<KLDatabase> &db = m_document ? m_document->connection() : nullptr;
    if (!db)
        return {};
    return { db->totalChanges(), db->dataVersion() };
}

// Tells the strips of this document to read their lists again. This strip observes the same name,
// so callers that want a particular selection set the index after this call.
void KLMediaViewerController::notifyNeedsReload()
{
    if (!m_document)
        return;
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, this, { { KLDOCUMENT_URL, m_document->fileURL() } });
}

// --- Clicks ------------------------------------------------------------------------------

void KLMediaViewerController::didClickInImageView(KLImageView *view)
{
    emit mouseDownInMediaViewer();
    KLNotificationCenter::defaultCenter().post(kMediaViewerMouseDown, m_view.data());
    if (view == m_btnAdd)
        menuForButtonAdd();
    else if (view == m_btnRemove && m_btnRemove->isEnabled())
        removeMedia();
    else if (view == m_btnEdit)
        editMedia();
    else if (view == m_btnPrevious)
        clickPrevious();
    else if (view == m_btnNext)
        clickNext();
    else if (view == m_btnDiaporama)
        showDiaporama();
    else if (view == m_btnPrincipal)
        clickPrincipal();
}

// On the picture a double click opens the editor. On a button it counts as one more click, so fast
// clicking on an arrow advances each time instead of losing every second press. A strip inside a
// modal window ignores double clicks.
void KLMediaViewerController::didDoubleClick(KLImageView *view)
{
    if (m_view && KLFauxModal::isModalWindow(m_view->window()))
        return;
    if (view == m_imageView) {
        if (m_medias->count() > 0)
            editMedia();
        return;
    }
    didClickInImageView(view);
}

// The index has moved already; only the display waits. After three quick clicks three calls are
// pending, each showing the index as it is by then, and the later ones find the media unchanged
// and skip decoding.
void KLMediaViewerController::showSelectedMediaLater()
{
    QPointer<KLMediaViewerController> self(this);
    schedule(kShowSelectionDelayMs, [self] {
        if (self)
            self->showSelectedMedia();
    });
}

void KLMediaViewerController::clickPrevious()
{
    if (m_view)
        m_view->update();
    if (m_selectionIndex > 0)
        --m_selectionIndex;
    showSelectedMediaLater();
}

// Stops at the last media: with 3 media, index 2 stays 2. clickPrevious likewise stops at 0, so
// the index does not wrap round.
void KLMediaViewerController::clickNext()
{
    if (m_selectionIndex + 1 < m_medias->count())
        ++m_selectionIndex;
    showSelectedMediaLater();
}

// --- Media operations ----------------------------------------------------------------------

void KLMediaViewerController::menuForButtonAdd()
{
    if (!m_view)
        return;
    if (!m_menuAdd) {
        m_menuAdd = new QMenu(m_view);
        m_menuAdd->setObjectName(QStringLiteral("menuBtnAdd"));
        QAction *dictionary = m_menuAdd->addAction(localized("KLLOC_MEDIAS_GLISSER_DEPUIS_MEDIAFICHIER"));
        connect(dictionary, &QAction::triggered, this, &KLMediaViewerController::dicoMedias);
        QAction *files = m_menuAdd->addAction(localized("KLLOC_MEDIAS_CHOISIR_SUR_DISQUE"));
        connect(files, &QAction::triggered, this, &KLMediaViewerController::newMedia);
    }
    m_menuAdd->popup(m_btnAdd->mapToGlobal(QPoint(10, 10)));
}

void KLMediaViewerController::dicoMedias()
{
    if (!m_document)
        return;
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    m_document->dicoMedias();
}

// A file that cannot become a media is logged and gives no value. Callers skip it and go on with
// the other files.
std::optional<KLMedia> KLMediaViewerController::createMedia(const QString &path)
{
    if (!m_document)
        return std::nullopt;
    KLResult<KLMedia> media = KLMedia::initWithFilePath(path, m_document);
    if (!media) {
        qWarning("KLMediaViewerController: no media for %s", qPrintable(path));
        return std::nullopt;
    }
    return media.takeValue();
}

// Links the chosen files to the owner that was current when the method began. A file already
// linked is not linked twice; it only becomes the one to select. The last file handled without
// failure decides the selection.
void KLMediaViewerController::newMedia()
{
    const qint64 owner = proprietaire();
    if (!m_document || owner == 0)
        return;
    const QStringList paths = KLLastMediasFolder::chooseMediaFiles(KLFileChooserRequest::Mode::OpenFiles);
    // The document is tested again because invalidate() may have cleared it while the files were
    // being chosen.
    if (paths.isEmpty() || !m_document)
        return;

    KLUndoManager *undo = m_document->undoManager();
    // One group spans the loop, so the links of several files belong together in the undo history.
    // Failures inside the loop use continue, never return, so that the group is closed.
    undo->beginUndoGrouping();
    qint64 target = m_selectionIndex;
    KLRequeteMedias requete(m_document);
    for (const QString &path : paths) {
        const std::optional<KLMedia> media = createMedia(path);
        if (!media || media->codeID() == 0)
            continue;
        if (requete.lienMediaIdForMedia(media->codeID(), owner) != 0) {
            const qsizetype found = m_medias->indexOfMediaId(media->codeID());
            target = found >= 0 ? found : m_medias->count();
        } else {
            KLLienMedia lien(m_document);
            lien.setXrefMedia(media->codeID());
            lien.setXrefProprietaire(owner);
            if (const auto saved = lien.saveLienMediaWithUndo(); !saved)
                continue;
            // The list is not read again inside the loop, so this is the position just past the
            // old list: with 3 media it is 3, however many files were added. showSelectedMedia
            // brings it back into range if the list turns out shorter.
            target = m_medias->count();
        }
    }
    undo->endUndoGrouping();
    reload();
    notifyNeedsReload();
    // Set after reload() and the notification, since reload() puts the index on the principal
    // image.
    m_selectionIndex = target;
    showSelectedMedia();
}

// Adds one link and nothing else: neither the list nor the display is refreshed, so a caller can
// add several and finish once, as dropFiles does with finishDrop. Zero codes and media already
// linked are ignored; a failed save is only logged.
void KLMediaViewerController::addMediaByCode(qint64 mediaID)
{
    const qint64 owner = proprietaire();
    if (!m_document || owner == 0 || mediaID == 0)
        return;
    if (m_medias->indexOfMediaId(mediaID) >= 0)
        return;
    // Linked since the list was read (the same file twice in one drop).
    if (KLRequeteMedias(m_document).lienMediaIdForMedia(mediaID, owner) != 0)
        return;
    KLLienMedia lien(m_document);
    lien.setXrefMedia(mediaID);
    lien.setXrefProprietaire(owner);
    if (const auto saved = lien.saveLienMediaWithUndo(); !saved)
        qWarning(
            "KLMediaViewerController: the media %lld could not be linked", static_cast<long long>(mediaID));
}

// Removes the link between the media and this owner. With an existing link the user is asked first
// and the work is done in the answer; without one the strip merely catches up with the database.
void KLMediaViewerController::removeMedia()
{
    const qint64 owner = proprietaire();
    if (!m_document || owner == 0 || !m_currentMedia)
        return;
    const KLMedia media = *m_currentMedia;
    const qint64 lien = KLRequeteMedias(m_document).lienMediaIdForMedia(media.codeID(), owner);
    QPointer<KLMediaViewerController> self(this);
    // The answer may come after the strip was destroyed or invalidated, hence both tests. The link
    // is captured by value, so the one the user was asked about is deleted even if the selection
    // has moved since.
    auto detach = [self, lien] {
        if (!self || !self->m_document)
            return;
        if (lien != 0)
            (void)KLRequeteMedias(self->m_document).deleteLienMedia(lien, true);
        self->loadMedias();
        // The media before the removed one is shown: from index 3 the strip goes to 2. At index 0
        // it stays there and shows the media that moved up.
        if (self->m_selectionIndex > 0)
            --self->m_selectionIndex;
        self->showSelectedMedia();
        self->notifyNeedsReload();
    };
    if (lien == 0) {
        detach();
        return;
    }
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    request.messageText = localized("KLLOC_DETACHELINK_MEDIA_MESS");
    request.informativeText = localized("KLLOC_DETACHELINK_MEDIA_INFO").arg(media.fileName());
    request.defaultButton = QStringLiteral("OK");
    request.alternateButton = localized("KLLOC_ANNULER");
    KLAlertService::open(request, [detach](KLAlertButton button) {
        if (button == KLAlertButton::Default)
            detach();
    });
}

// m_enablePrincipal is tested here as well as on the button, so a media that is no image or is
// principal already is left alone by any path that leads here.
void KLMediaViewerController::clickPrincipal()
{
    const qint64 owner = proprietaire();
    if (!m_enablePrincipal || !m_document || owner == 0 || !m_currentMedia)
        return;
    (void)m_document->makeMediaImagePrincipale(m_currentMedia->codeID(), owner, false);
    // This goes out before the reload notification, so that the main window's strips have moved
    // their index to the new principal image when they are told to show their lists again.
    // Observers run code of their own, so the document is tested again afterwards.
    KLNotificationCenter::defaultCenter().post(
        kMediaPrincipalNeedLoad, this, { { KLDOCUMENT_URL, m_document->fileURL() } });
    if (!m_document)
        return;
    reloadKeepingSelection();
    notifyNeedsReload();
    if (m_document)
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
}

// Opens the media window on the selected media, or turns the one already open to the present owner
// and position, so that a strip has at most one. Without a window maker nothing opens.
void KLMediaViewerController::editMedia()
{
    const qint64 owner = proprietaire();
    if (!m_document || owner == 0 || m_medias->count() == 0)
        return;
    showHud(false);
    const KLMediaOwner shown { ownerKind(m_typeViewer), owner };
    if (m_mediasWindow) {
        m_mediasWindow->changeOwner(shown, m_selectionIndex);
    } else {
        KLSaisieMediasWindowMaker *maker = KLSaisieMediasWindowMaker::current();
        if (!maker)
            return;
        m_mediasWindow = maker->make(*m_document, shown, m_selectionIndex);
        if (!m_mediasWindow)
            return;
        m_firstTimeEdition = true;
    }
    m_mediasWindow->show();
}

// After a change the principal image is shown, since the edit may have altered the list or its
// principal; without one the position is kept.
void KLMediaViewerController::didEditMediaWithChange(bool changed)
{
    if (changed)
        reload();
    else
        reloadKeepingSelection();
    notifyNeedsReload();
}

void KLMediaViewerController::localisation()
{
    if (m_document && m_currentMedia)
        m_document->locateMedia(&*m_currentMedia);
}

// --- Context menu and preview ------------------------------------------------------------

bool KLMediaViewerController::respondsToMediaAction(const QString &action) const
{
    return action == KLMediaActions::togglePreviewPanel || action == KLMediaActions::localisation
        || action == KLMediaActions::newMedia || action == KLMediaActions::removeMedia
        || action == KLMediaActions::extract1media;
}

void KLMediaViewerController::performMediaAction(const QString &action, const QString &mediaPath)
{
    if (action == KLMediaActions::togglePreviewPanel)
        togglePreviewPanel();
    else if (action == KLMediaActions::localisation)
        localisation();
    else if (action == KLMediaActions::newMedia)
        newMedia();
    else if (action == KLMediaActions::removeMedia)
        removeMedia();
    else if (action == KLMediaActions::extract1media && !mediaPath.isEmpty())
        if (KLAppController *application = KLAppController::shared())
            application->extract1mediaWithPath(mediaPath);
}

// Works without a current media too: the paths are then empty and the menu builder decides what to
// offer.
void KLMediaViewerController::showContextMenu(const QPoint &globalPosition)
{
    KLAppController *application = KLAppController::shared();
    if (!application || !m_imageView)
        return;
    const QString path = m_currentMedia ? m_currentMedia->filePathInPackage() : QString();
    const QString original = m_currentMedia ? m_currentMedia->originalFilePath() : QString();
    QMenu *menu
        = KLMediaMenuBuilder::menuForMedia(*application, *this, path, QString(), original, m_imageView);
    if (!menu)
        return;
    // popup() returns before a choice is made, so the menu cannot be deleted here. A new one is
    // built for each request and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// A visible panel is closed whatever this strip shows. Opening needs a current media whose file
// exists. The panel is given this strip as its client, which is why the destructor and
// invalidate() call forgetQuickLookClient.
void KLMediaViewerController::togglePreviewPanel()
{
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    if (panel && panel->isVisible()) {
        panel->closePanel();
        return;
    }
    if (!panel || !m_document || !m_currentMedia || !QFileInfo::exists(m_currentMedia->filePathInPackage()))
        return;
    panel->togglePreviewPanel(*m_document, this);
}

int KLMediaViewerController::numberOfPreviewItems() const
{
    return m_currentMedia ? 1 : 0;
}

// The index is ignored because numberOfPreviewItems never returns more than 1. The path is asked
// of the database by media code instead of being taken from m_currentMedia.
QString KLMediaViewerController::previewItemPath(int index) const
{
    (void)index;
    if (!m_document || !m_currentMedia)
        return {};
    return KLRequeteMedias(m_document).selectFilePathMediaForMediaID(m_currentMedia->codeID());
}

// --- Drops -----------------------------------------------------------------------------

qint64 KLMediaViewerController::mediaIDForDroppedPath(const QString &path)
{
    if (!m_document)
        return 0;
    return KLRequeteMedias(m_document).codeIDMediaForFile(path);
}

int KLMediaViewerController::numberOfDoublon(const QList<qint64> &mediaIDs)
{
    if (!m_document || mediaIDs.isEmpty())
        return 0;
    return KLRequeteMedias(m_document).numberOfDoublonsMedias(mediaIDs);
}

bool KLMediaViewerController::acceptsTypesOf(const QMimeData *data) const
{
    const QStringList types = dragTypes();
    for (const QString &format : data->formats())
        if (types.contains(format))
            return true;
    return false;
}

// Decides on media dragged within the program and on files. Dragged media are accepted only from
// this document's own file, files only while this document is the front one. A drag carrying both
// formats is judged as media, since that test comes first.
Qt::DropAction KLMediaViewerController::validateData(const QMimeData *data) const
{
    if (!m_document || proprietaire() == 0 || !data || isBehindFauxModal())
        return Qt::IgnoreAction;
    if (data->hasFormat(QLatin1String(KLMediaDrag::kTypeDragMedias)))
        return KLIndividuDrag::isSameFile(
                   KLMediaDrag::documentPath(data).value_or(QString()), m_document->fileURL().toLocalFile())
            ? Qt::CopyAction
            : Qt::IgnoreAction;
    if (data->hasUrls()) {
        KLAppController *application = KLAppController::shared();
        MyDocument *front = application ? application->documents().currentDoc() : nullptr;
        return front == m_document ? Qt::CopyAction : Qt::IgnoreAction;
    }
    return Qt::IgnoreAction;
}

Qt::DropAction KLMediaViewerController::validateMediaDrop(const QMimeData *data)
{
    return validateData(data);
}

// Formats other than media and files are passed to m_secondary. The document, owner and modal
// tests are repeated here because that path does not go through validateData, which makes them
// itself.
Qt::DropAction KLMediaViewerController::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    const QMimeData *data = sender ? sender->mimeData() : nullptr;
    if (!data || !acceptsTypesOf(data))
        return Qt::IgnoreAction;
    if (data->hasFormat(QLatin1String(KLMediaDrag::kTypeDragMedias)) || data->hasUrls())
        return validateData(data);
    if (m_secondary && m_document && proprietaire() != 0 && !isBehindFauxModal())
        return m_secondary->validateDropOnView(view, sender);
    return Qt::IgnoreAction;
}

// Handles files only; a drop without URLs returns false and changes nothing.
bool KLMediaViewerController::didDropMedia(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    return dropFiles(data);
}

// Files are linked here; other data is performed by m_secondary. The strip then reads its list
// again and selects the last media, which is what finishDrop does for false and -1.
void KLMediaViewerController::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    const QMimeData *data = sender ? sender->mimeData() : nullptr;
    if (!data)
        return;
    if (data->hasUrls()) {
        dropFiles(data);
        return;
    }
    // Taking the focus away ends an edit in progress before the drop is performed. That can run
    // other handlers, so document and owner are tested only afterwards.
    if (m_imageView && m_imageView->window())
        if (QWidget *focus = m_imageView->window()->focusWidget())
            focus->clearFocus();
    if (!m_document || proprietaire() == 0)
        return;
    if (m_secondary)
        m_secondary->didDropOnView(view, sender);
    finishDrop(false, -1);
}

// Links the dropped local files to the owner. Returns false when there is no document, owner or
// local file, and true otherwise, even if no file could be made into a media.
bool KLMediaViewerController::dropFiles(const QMimeData *data)
{
    // Pending edits end first.
    if (m_imageView && m_imageView->window())
        if (QWidget *focus = m_imageView->window()->focusWidget())
            focus->clearFocus();
    const qint64 owner = proprietaire();
    if (!m_document || owner == 0)
        return false;
    QStringList paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    if (paths.isEmpty())
        return false;

    KLRequeteMedias requete(m_document);
    // Media codes linked to the owner, read from the database instead of the displayed list. Codes
    // are added as the loop goes, so a file given twice in one drop is linked the first time and
    // recognised as linked the second time.
    QSet<qint64> linked;
    for (const qint64 lien : requete.liensMediaIdForProprietaire(owner))
        linked.insert(KLLienMedia(lien, m_document).xrefMedia());
    bool created = false;
    qint64 remembered = -1;
    QList<qint64> alreadyLinked;
    for (const QString &path : paths) {
        if (KLAppController::isDirectoryNotPackageForPath(path)) {
            created = false;
            remembered = m_currentMedia ? m_currentMedia->codeID() : -1;
            continue;
        }
        // Zero means that no media is known for the file. Known and linked files are set aside,
        // known files without a link are only linked, and unknown ones are first created as media.
        const qint64 found = mediaIDForDroppedPath(path);
        if (found != 0 && linked.contains(found)) {
            if (!alreadyLinked.contains(found))
                alreadyLinked.append(found);
        } else if (found != 0) {
            addMediaByCode(found);
            linked.insert(found);
        } else if (const std::optional<KLMedia> media = createMedia(path); media && media->codeID() != 0) {
            addMediaByCode(media->codeID());
            linked.insert(media->codeID());
            created = true;
        }
    }
    if (numberOfDoublon(alreadyLinked) > 0) {
        for (const qint64 identifier : alreadyLinked) {
            remembered = identifier;
            KLMedia media(identifier, m_document);
            media.updateMediaWithFilePath(media.originalFilePath());
        }
    } else {
        for (const qint64 identifier : alreadyLinked) {
            remembered = identifier;
            addMediaByCode(identifier);
        }
    }
    finishDrop(created, remembered);
    return true;
}

// Shared end of both kinds of drop. A newly created media, or nothing to remember (-1), selects
// the last entry: with 5 media, index 4. Otherwise the remembered media is looked up, with the
// last entry as fallback. An empty list gives -1, which showSelectedMedia turns into 0.
void KLMediaViewerController::finishDrop(bool created, qint64 remembered)
{
    loadMedias();
    // Comes before the count and the index are taken, because the notification also reaches this
    // strip and can replace m_medias.
    notifyNeedsReload();
    const qsizetype count = m_medias->count();
    if (created || remembered == -1) {
        m_selectionIndex = count - 1;
    } else {
        const qsizetype found = m_medias->indexOfMediaId(remembered);
        m_selectionIndex = found < 0 ? count - 1 : found;
    }
    showSelectedMedia();
}

// --- The bar ------------------------------------------------------------------------------

std::pair<double, double> KLMediaViewerController::hudPlacement(double pictureWidth)
{
    const double width = std::min(pictureWidth - kHudSideRoom, kHudMaxWidth);
    return { (pictureWidth - width) / 2, width };
}

// True while a faux modal window is up and this strip is not inside it. A strip whose view is gone
// counts as behind.
bool KLMediaViewerController::isBehindFauxModal() const
{
    return KLFauxModal::fauxModalEnCours() && !(m_view && KLFauxModal::isModalWindow(m_view->window()));
}

// In an area 200 high with a bar 20 high, the shown frame has its top at 180 and the hidden one at
// 200, outside the parent and so clipped from sight. Reads the widgets directly, so the view must
// exist.
QRect KLMediaViewerController::hudFrame(bool shown) const
{
    const double pictureWidth = m_imageView->width();
    const auto [x, width] = hudPlacement(pictureWidth);
    const double height = m_hudView->height();
    // With y upwards from the bottom of the picture area: hidden just below
    // it, shown on its bottom edge.
    const QRectF yUp(x, shown ? 0 : -height, width, height);
    return KLMediaViewer::fromYUp(yUp, m_vueVisualisation->height());
}

// The running animation is stopped first, or two would set the geometry at once. The new one
// starts from where the bar is at that moment, so reversing midway causes no jump. A bar that is
// not visible, or a duration of 0 or less, is placed directly.
void KLMediaViewerController::moveHud(const QRect &target)
{
    if (m_hudAnimation)
        m_hudAnimation->stop();
    if (m_hudAnimationMs <= 0 || !m_hudView->isVisible()) {
        m_hudView->setGeometry(target);
        return;
    }
    auto *animation = new QPropertyAnimation(m_hudView, "geometry", this);
    animation->setDuration(m_hudAnimationMs);
    animation->setStartValue(m_hudView->geometry());
    animation->setEndValue(target);
    m_hudAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLMediaViewerController::showHud(bool show)
{
    if (!m_view)
        return;
    if (isBehindFauxModal())
        return;
    if (!show) {
        m_hudShown = false;
        moveHud(hudFrame(false));
        QPointer<KLMediaViewerController> self(this);
        // Gives the picture a chance to be framed again after the bar has started to go. The call
        // is cheap if neither picture nor size has changed.
        schedule(kRerenderDelayMs, [self] {
            if (self)
                self->loadDiapoForImageView();
        });
        return;
    }
    // The pointer left the zone during the delay set by enterZoneHud, so the late request is
    // dropped.
    if (m_didExitZoneHud)
        return;
    if (m_hudView->isHidden()) {
        // The first showing starts from the hidden position below the picture; otherwise the bar
        // would slide in from wherever it was last placed.
        m_hudView->setGeometry(hudFrame(false));
        m_hudView->show();
        m_hudView->raise();
    }
    m_hudShown = true;
    moveHud(hudFrame(true));
}

// A hidden picture area means that the slideshow covers the strip, and then no bar is wanted. The
// flag is cleared before the delay starts, so that only an exit during the delay can cancel the
// showing.
void KLMediaViewerController::enterZoneHud()
{
    if (!m_imageView || m_imageView->isHidden() || !m_document || proprietaire() == 0)
        return;
    m_didExitZoneHud = false;
    QPointer<KLMediaViewerController> self(this);
    schedule(kShowHudDelayMs, [self] {
        if (self)
            self->showHud(true);
    });
}

void KLMediaViewerController::exitZoneHud()
{
    if (!m_imageView || m_imageView->isHidden())
        return;
    m_didExitZoneHud = true;
    showHud(false);
}

// Lays out everything that no layout manages. Order matters: the layers get their size first,
// since the picture, the slideshow view, the pointer zones and the bar are derived from it, and
// the picture is framed last, at its new size.
void KLMediaViewerController::viewFrameChanged()
{
    if (!m_view)
        return;
    const QRect whole = m_view->rect();
    m_vueVisualisation->setGeometry(whole);
    m_imageView->setGeometry(m_vueVisualisation->rect());
    m_vueDiaporama->setGeometry(whole);
    if (m_slideView)
        m_slideView->setGeometry(m_vueDiaporama->rect());
    if (m_panelDiaporama)
        m_panelDiaporama->place();
    QRect hudZone = m_vueVisualisation->geometry();
    // The zone stops 3 pixels short of the right edge: in a strip 200 wide it covers 197.
    hudZone.setWidth(hudZone.width() - 3);
    m_view->changeDragTrackingArea(hudZone, m_vueDiaporama->geometry());
    // m_hudShown tells which of the two positions the bar belongs to, so a resize moves it there
    // at once without animation.
    if (!m_hudView->isHidden())
        m_hudView->setGeometry(hudFrame(m_hudShown));
    loadDiapoForImageView();
}

void KLMediaViewerController::repositionneVues()
{
    viewFrameChanged();
}

// Resizes are only observed and pass on to the view. Tooltip and context menu requests on the
// picture are answered here and consumed, so the picture view does not handle them a second time.
bool KLMediaViewerController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize) {
        viewFrameChanged();
    } else if (watched == m_imageView && event->type() == QEvent::ToolTip) {
        // The media's tooltip over the picture, never over the bar.
        auto *help = static_cast<QHelpEvent *>(event);
        const int barBand = KLHudView::kHeight - 2;
        if (!m_toolTip.isEmpty() && help->pos().y() < m_imageView->height() - barBand)
            QToolTip::showText(help->globalPos(), m_toolTip, m_imageView);
        else
            QToolTip::hideText();
        return true;
    } else if (watched == m_imageView && event->type() == QEvent::ContextMenu) {
        showContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- The slideshow ----------------------------------------------------------------------

void KLMediaViewerController::handListToSlideshow()
{
    if (!m_slideController)
        return;
    m_slideController->setAssetCollection(m_medias);
    // The first picture is decoded when the slideshow shows, not at every
    // change of owner while it is hidden.
    if (m_vueDiaporama && !m_vueDiaporama->isHidden()) {
        m_slideController->resetImage();
        m_slideshowNeedsFirstImage = false;
    } else {
        // Leaves the decoding to showDiaporama, which tests this flag before it starts the timer.
        m_slideshowNeedsFirstImage = true;
    }
}

void KLMediaViewerController::stopSlideshow()
{
    // The timer runs only while a slideshow plays.
    if (m_slideController)
        m_slideController->stopSlideshowTimer();
}

// The panel is made on first need and kept; later calls return at once, so both enterDiaporama and
// exitDiaporama can call this before using m_panelDiaporama.
void KLMediaViewerController::loadHudDiaporama()
{
    if (m_panelDiaporama)
        return;
    startPreloading();
    m_panelDiaporama = new KLHudPanelDiaporama(m_vueDiaporama);
    m_panelDiaporama->setObjectName(QStringLiteral("panelHudDiaporama"));
    connect(m_panelDiaporama->closeButton(), &QPushButton::clicked, this,
        &KLMediaViewerController::closeDiaporama);
}

// The size is set before the refresh starts, so the pictures are prepared for the area they will
// fill. The slide view's picture area is preferred; the whole slideshow area serves when there is
// no slide view.
void KLMediaViewerController::startPreloading()
{
    if (!m_vueDiaporama)
        return;
    const QSize size = m_slideView ? m_slideView->pictureAreaSize() : m_vueDiaporama->size();
    m_medias->setPreloadSize(size);
    m_medias->startRefresh();
}

// Starts the timer and preloading, then fades the slideshow in over the picture. Needs a document
// and at least one media. The picture and its bar are hidden, which also keeps enterZoneHud from
// bringing the bar back while the slideshow is up.
void KLMediaViewerController::showDiaporama()
{
    if (!m_view)
        return;
    if (!m_document || m_medias->count() == 0)
        return;
    if (m_slideController && m_slideshowNeedsFirstImage) {
        m_slideController->resetImage();
        m_slideshowNeedsFirstImage = false;
    }
    startSlideshow();
    startPreloading();
    auto *effect = new QGraphicsOpacityEffect(m_vueDiaporama);
    effect->setOpacity(0);
    // The widget takes ownership of the effect and deletes an earlier one. The effect is set at
    // opacity 0 before show(), so the area does not flash fully opaque first.
    m_vueDiaporama->setGraphicsEffect(effect);
    m_vueDiaporama->show();
    m_vueDiaporama->raise();
    auto *fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(kDiaporamaFadeMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QPropertyAnimation::finished, m_vueDiaporama, [this] {
        // The effect goes once the area is opaque (it would slow painting).
        if (m_vueDiaporama)
            m_vueDiaporama->setGraphicsEffect(nullptr);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    m_imageView->hide();
    m_hudView->hide();
    m_hudShown = false;
    // Called directly because the pointer is usually inside the area already: the viewer reported
    // that entry while the area was hidden, when it was ignored, and will not report it again. It
    // must follow show(), since a hidden area makes it return.
    enterDiaporama();
}

// Stops the timer and uncovers the picture. The bar stays hidden, as showDiaporama left it, until
// showHud(true) is called again.
void KLMediaViewerController::closeDiaporama()
{
    if (m_panelDiaporama)
        m_panelDiaporama->hide();
    stopSlideshow();
    if (m_imageView)
        m_imageView->show();
    if (m_vueDiaporama)
        m_vueDiaporama->hide();
}

// The panel is placed before its rectangle is handed to the viewer, which uses it to tell a move
// onto the panel from leaving the area. A rectangle taken earlier would describe the old position.
void KLMediaViewerController::enterDiaporama()
{
    if (!m_view || !m_vueDiaporama || m_vueDiaporama->isHidden())
        return;
    loadHudDiaporama();
    m_panelDiaporama->place();
    m_view->setHudPanelRect(
        QRect(m_panelDiaporama->mapTo(m_view.data(), QPoint(0, 0)), m_panelDiaporama->size()));
    m_panelDiaporama->show();
    m_panelDiaporama->raise();
}

// Hides the close panel only; the slideshow goes on playing.
void KLMediaViewerController::exitDiaporama()
{
    if (!m_vueDiaporama || m_vueDiaporama->isHidden())
        return;
    loadHudDiaporama();
    m_panelDiaporama->hide();
}

void KLMediaViewerController::startSlideshow()
{
    // The first change comes one interval after the start.
    if (m_slideController)
        m_slideController->resetTimer();
}
