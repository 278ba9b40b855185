/*
 * Finds the files of missing media for a document, starting either from one media or from a folder
 * the user picks. Each entry method records its mode, media and paths in members, runs a file
 * chooser and, unless the user stops there, leads to the waiting overlay. From then on the
 * overlay's animationDidStop signal drives the work: the end of the show starts runSearch(), the
 * end of the hide drops the overlay and finishes. Since the members carry the state between these
 * steps, one operation has to end before the next begins.
 */
#include "Medias/Fenetres/KLMediasLocaterController.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Database/Objets DB/KLMedia.h"
#include "Medias/KLMediasLocaterSearch.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace
{

// The same two names arrive from a real fade and from fadeEndsLater(), so animationDidStop()
// handles both in one way.
const QString kDidShow = QStringLiteral("KLHudAttenteDidShow");
const QString kDidHide = QStringLiteral("KLHudAttenteDidHide");

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The texts of the path mode's question, with the program's own fallback
// when the table lacks the key.
QString locOr(const char *key, const char *fallback)
{
    // Only a null text brings in the fallback; a key whose text is empty but not null keeps it.
    // The fallback is read as UTF-8 because it may hold accents.
    const QString text = KLLocalizer::instance().text(KLLocalizer::tableLocalizable(), QLatin1String(key));
    return text.isNull() ? QString::fromUtf8(fallback) : text;
}

QString lastComponent(const QString &path)
{
    // "a/b/c.jpg" has its last slash at 3, so mid(4) gives "c.jpg". Without a slash lastIndexOf()
    // returns -1 and mid(0) gives the whole string; a path ending in a slash gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Lets the overlay and the windows repaint during a search; the user's
// clicks and keys wait for its end, so that nothing closes the document
// under it.
void pumpEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents, int(KLMediasLocaterSearch::kPumpIntervalMs));
}

} // namespace

KLMediasLocaterController::KLMediasLocaterController(MyDocument &document, Timings timings)
    : m_document(document)
    , m_timings(timings)
{
}

KLMediasLocaterController::~KLMediasLocaterController()
{
    // The destructor is defined here because the header only forward-declares the overlay's class,
    // and unique_ptr needs the complete type to delete it.
    if (m_panelSpinningHUD)
        m_panelSpinningHUD->close();
}

std::unique_ptr<KLMediasLocater> KLMediasLocaterController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLMediasLocaterController>(document, m_timings);
}

bool KLMediasLocaterController::panelShouldEnablePath(const QString &path) const
{
    if (m_admit)
        return true;
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    // With "/x/Photo.JPG" missing, "photo.jpg" passes in whatever folder it lies. In folder mode
    // the stored path is empty, so the name is empty too and plain files are refused.
    const QString missing = lastComponent(m_currentImagePath);
    return !missing.isEmpty() && QString::compare(info.fileName(), missing, Qt::CaseInsensitive) == 0;
}

void KLMediasLocaterController::changeMode(int index)
{
    m_admit = index == 1;
}

// --- Path mode ----------------------------------------------------------------------------

void KLMediasLocaterController::locateMediaWithMedia(const KLMedia &media)
{
    m_localizeWithFolder = false;
    // The pop-up starts on its first item, so the filter must forget a choice made in an earlier
    // panel.
    m_admit = false;
    m_currentImagePath = media.originalFilePath();
    m_currentMediaID = media.codeID();
    const QString name = lastComponent(m_currentImagePath);
    const QString extension = QFileInfo(name).suffix();

    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFile;
    request.title = loc("KLLOC_LOCALISATION_MEDIAS_TITLE");
    // One pass: a "%" in the file name stays as it is.
    request.message = loc("KLLOC_LOCALISATION_MEDIAS_MESSAGE").arg(name);
    request.acceptsPath = [this](const QString &path) { return panelShouldEnablePath(path); };
    request.accessory.items
        = QStringList { loc("KLLOC_OPENPANEL_LE_MEDIA"), loc("KLLOC_OPENPANEL_TOUS_MEDIAS") };
    request.accessory.changed = [this](int index) { changeMode(index); };
    // The name filters and acceptsPath work together: for "photo.jpg" item 0 lists "*.jpg" and
    // item 1 lists "*". A name without an extension gets "*" in both cases, and the path test
    // alone narrows the choice.
    request.accessory.nameFiltersFor = [extension](int index) {
        if (index == 1 || extension.isEmpty())
            return QStringList { QStringLiteral("*") };
        return QStringList { QStringLiteral("*.") + extension };
    };
    request.nameFilters = request.accessory.nameFiltersFor(0);

    const QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty()) {
        end();
        return;
    }
    KLAlertRequest question;
    question.style = KLAlertRequest::Style::Warning;
    question.messageText = locOr("KLLOC_LOCALISATION_RECHERCHE_MEDIA", "xxxRecherche de média");
    question.informativeText = locOr("KLLOC_LOCALISATION_AUTRES_MEDIA",
        "xxxVoulez-vous que Kinloom recherche tous les médias non trouvés ?");
    question.defaultButton = locOr("KLLOC_OUI_CAP", "xxxOui");
    question.alternateButton = locOr("KLLOC_NON_CAP", "xxxNon");
    question.otherButton = locOr("KLLOC_ANNULER", "xxxAnnuler");
    QPointer<KLMediasLocaterController> self(this);
    // The ID and the chosen path are copied into the answer, which may come when the members have
    // moved on; the QPointer covers a controller destroyed in the meantime.
    const qint64 mediaID = m_currentMediaID;
    KLAlertService::open(question, [self, mediaID, chosen](KLAlertButton button) {
        if (self)
            self->answerOtherMedia(int(button), mediaID, chosen);
    });
}

void KLMediasLocaterController::answerOtherMedia(int button, qint64 mediaID, const QString &chosen)
{
    // Cancel relinks nothing, No relinks just the media asked about, and Yes starts the wide
    // search. Only the last one returns without end(), which then comes from animationDidStop().
    switch (KLAlertButton(button)) {
    case KLAlertButton::Other:
        end();
        return;
    case KLAlertButton::Alternate:
        KLMediasLocaterSearch(m_document).relinkOne(mediaID, chosen);
        end();
        return;
    case KLAlertButton::Default:
        m_chosenPath = chosen;
        showWaitingOverlay();
        return;
    }
}

void KLMediasLocaterController::runSearch()
{
    KLMediasLocaterSearch search(m_document);
    search.relinked = [this](qint64 count) {
        if (!m_panelSpinningHUD)
            return;
        m_panelSpinningHUD->changeLabel(KLMediasLocaterSearch::progressLabel(count));
        // The search holds the event loop, so the label is repainted at once instead of waiting
        // for a paint event.
        if (QLabel *label = m_panelSpinningHUD->labelAttente())
            label->repaint();
    };
    search.pumpEvents = pumpEvents;
    // The count is kept for the folder mode's report, which is built after the overlay has gone.
    m_remplacement = m_localizeWithFolder
        ? search.locateWithFolder(m_chosenPath)
        : search.locateWithPath(m_currentMediaID, m_currentImagePath, m_chosenPath);
}

// --- Folder mode -------------------------------------------------------------------------

void KLMediasLocaterController::locateMediaWithFolder(std::function<void()> done)
{
    // Stored before the panel opens, so that a cancelled choice also reaches the caller through
    // end().
    m_done = std::move(done);
    m_localizeWithFolder = true;
    m_admit = false;
    m_currentImagePath.clear();
    m_currentMediaID = 0;

    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    request.title = loc("KLLOC_LOCALISATION_MEDIAS_FOLDER_TITLE");
    request.acceptsPath = [this](const QString &path) { return panelShouldEnablePath(path); };
    const QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty()) {
        end();
        return;
    }
    m_chosenPath = chosen;
    showWaitingOverlay();
}

// --- The waiting overlay -----------------------------------------------------------------

void KLMediasLocaterController::showWaitingOverlay()
{
    m_panelSpinningHUD = std::make_unique<KLHudAttenteWinController>();
    KLHudAttenteWinController *hud = m_panelSpinningHUD.get();
    hud->changeLabel(loc("KLLOC_ATTENTE_CHERCHE_1MEDIA"));
    if (QWidget *front = QApplication::activeWindow())
        hud->centreOver(front);
    // Connected before the overlay is shown, so that the end of the show cannot be missed; without
    // it the search would not start.
    connect(hud, &KLHudAttenteWinController::animationDidStop, this,
        &KLMediasLocaterController::animationDidStop);
    if (m_timings.fades) {
        hud->showHud();
        return;
    }
    hud->showHudWithoutAnimation();
    fadeEndsLater(kDidShow);
}

void KLMediasLocaterController::fadeEndsLater(const QString &name)
{
    // Emits the overlay's own signal on the next turn, so that the route without fades passes
    // through the same slot. Nothing is emitted if the overlay has been destroyed by then.
    QPointer<KLHudAttenteWinController> hud(m_panelSpinningHUD.get());
    QTimer::singleShot(0, this, [hud, name] {
        if (hud)
            emit hud->animationDidStop(name);
    });
}

void KLMediasLocaterController::animationDidStop(const QString &name)
{
    KLHudAttenteWinController *hud = m_panelSpinningHUD.get();
    if (!hud)
        return;
    if (name == kDidShow) {
        runSearch();
        if (m_timings.fades) {
            hud->hideHud();
            return;
        }
        hud->hideHudWithoutAnimation();
        fadeEndsLater(kDidHide);
        return;
    }
    if (name != kDidHide)
        return;
    // The overlay is inside its own signal: it goes once that has returned.
    hud->close();
    // The overlay lives on until deleteLater() takes effect; cutting the connection keeps a late
    // signal from re-entering this slot.
    disconnect(hud, nullptr, this, nullptr);
    m_panelSpinningHUD.release()->deleteLater();
    if (!m_localizeWithFolder) {
        end();
        return;
    }
    KLAlertRequest report;
    report.style = KLAlertRequest::Style::Informational;
    report.messageText = loc("KLLOC_LOCALISATION_RECHERCHE_MEDIA");
    report.informativeText = KLMediasLocaterSearch::reportText(m_remplacement);
    QPointer<KLMediasLocaterController> self(this);
    KLAlertService::open(report, [self](KLAlertButton) {
        if (self)
            self->end();
    });
}

void KLMediasLocaterController::end()
{
    // The last act: whoever waits may drop the locater.
    std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done();
}
