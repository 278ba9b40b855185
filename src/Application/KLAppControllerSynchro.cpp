// The user's side of the synchronisation with the companion application:
// the synchronise command, a progress window for every pass whoever
// started it, the end-of-pass alert and the opening of a received file.
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLProgressBarState.h"
#include "Application/KLSynchronisationService.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLVolumeMountWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

KLSynchronisationService::~KLSynchronisationService() = default;

namespace
{

QString klText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The title and message keys of an end cause.
QPair<QString, QString> endTexts(int cause)
{
    static const char *const kMessages[] = {
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_SYNCHROENCOURS",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ANNULE",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_OK",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ERREUR",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_JAMAISSYNCHRO",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_DEJASYNCHRO",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIERMANQUANT",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_CONNEXIONPERDUE",
        "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIEROUVERT",
        "KLLOC_SYNCHRONISATION_MAUVAISE_VERSION",
        "KLLOC_SYNCHRONISATION_ESPACE_INSUFFISANT",
    };
    const QString title = klText(cause == KLSynchronisationService::kCauseOk
            ? "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_OK"
            : "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_PASOK");
    const int count = int(std::size(kMessages));
    return { title, cause >= 1 && cause <= count ? klText(kMessages[cause - 1]) : QString() };
}

// True when the file lies inside the folder (its real path under the
// folder's real path followed by "/"); a missing folder holds nothing.
bool isInsideFolder(const QString &path, const QString &folder)
{
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realPath = QFileInfo(path).canonicalFilePath();
    return !realFolder.isEmpty() && !realPath.isEmpty() && realPath.startsWith(realFolder + QLatin1Char('/'));
}

} // namespace

void KLAppController::observeSynchronisation()
{
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, KLSynchroStart, nullptr, &KLAppController::startSynchronisation);
    center.addObserver(this, KLSynchroAvance, nullptr, &KLAppController::avanceSynchronisation);
    center.addObserver(this, KLSynchroFinished, nullptr, &KLAppController::finSynchronisation);
}

bool KLAppController::majMenuSauvegardeEnLigne()
{
    QFile file(KLVTL_URL::urlDirPreferencesVTL().toLocalFile() + QStringLiteral("/loginServices.txt"));
    const bool sauvegarder = file.open(QIODevice::ReadOnly)
        && QString::fromUtf8(file.readAll()).contains(QLatin1String("SAUVEGARDEINTERNET"));
    m_services.showOnlineBackupMenus(sauvegarder);
    return sauvegarder;
}

void KLAppController::synchroniseFileAtPath(const QString &path)
{
    if (MyDocument *front = currentDoc())
        front->endEditingInWindow();
    m_documentEnCoursDEdition = nullptr;
    QList<MyDocument *> documents;
    for (MyDocument *document : m_registry.documents()) {
        if (document->documentUrl().toLocalFile() == path)
            documents << document;
    }
    synchroniseDocuments(path, documents);
}

// The documents of the file one after the other (each may ask whether to
// save), then the synchronisation window.
void KLAppController::synchroniseDocuments(const QString &path, QList<MyDocument *> documents)
{
    if (documents.isEmpty()) {
        if (!m_synchro)
            return;
        m_synchroWindowUp = true;
        m_synchro->openSynchronisationWindow(path, [this] {
            // A window that ends without a pass leaves its document as it is:
            // a pass that starts later closes none.
            m_synchroWindowUp = false;
            m_documentEnCoursDEdition = nullptr;
        });
        return;
    }
    MyDocument *document = documents.takeFirst();
    const auto next = [this, path, documents, document] {
        if (m_registry.contains(document))
            m_documentEnCoursDEdition = document;
        synchroniseDocuments(path, documents);
    };
    // The document's own test of unsaved changes, as closing it asks.
    if (!document->isDocumentEdited()) {
        next();
        return;
    }
    KLAlertService::confirm(KLAlertRequest::Style::Informational,
        klText("KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_TITLE"),
        klText("KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_MSG"), klText("KLLOC_OUI_CAP"),
        klText("KLLOC_NON_CAP"), [this, document, next](bool save) {
            // "No", or a save that failed (its alert was shown), cancels.
            if (!save || !m_registry.contains(document) || !document->saveFiler()) {
                m_documentEnCoursDEdition = nullptr;
                return;
            }
            next();
        });
}

void KLAppController::startSynchronisation(const KLNotification &notification)
{
    // The document of the synchronisation window, taken before the window
    // goes (its end forgets it). It closes for the pass, and its file
    // opens again when the pass ends, whatever the end.
    MyDocument *document = std::exchange(m_documentEnCoursDEdition, nullptr);
    if (m_synchroWindowUp && m_synchro) {
        m_synchroWindowUp = false;
        m_synchro->cancelSynchronisationWindow();
    }
    m_fichierFermeParSynchro.clear();
    if (document && m_registry.contains(document)) {
        m_fichierFermeParSynchro = document->documentUrl().toLocalFile();
        m_registry.removeDocument(document);
    }
    const QVariantMap &info = notification.userInfo;
    if (isDocumentOpenedAtPath(info.value(QStringLiteral("pathFile")).toString())) {
        if (m_synchro)
            m_synchro->stoppeSynchroWithEtat(KLSynchronisationService::kCauseFichierOuvert);
        return;
    }
    if (m_progressBarSychro)
        m_progressBarSychro->close();
    m_progressBarSychro = m_services.makeProgressBarWindow();
    m_progressBarSychro->setBorderlessModalPanel();
    KLProgressBarState &state = m_progressBarSychro->state();
    state.setTitle(klText("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_TITLE"));
    const QString serviceName = info.value(QStringLiteral("serviceName")).toString();
    // The peer's name goes into the text as it stands, in one pass.
    state.setMessage(info.contains(QStringLiteral("recevoir"))
            ? klText("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_PARCOURSFICHIER")
            : klText("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_ATTENTEVALIDATION").arg(serviceName));
    state.setModeIndeterminate();
    // The user can end the pass from its first moment, in either mode.
    state.showCancelWithAction([this] { annuleSynchroEnCours(); });
    state.beginNow();
    // A pass that a peer started only asks for attention briefly: the user
    // did not ask for it and may be away.
    m_services.requestUserAttention(serviceName.isEmpty());
    // The panel has no menu bar: the quit is heard on it all the same.
    m_progressBarSychro->takesQuitCommand();
    m_progressBarSychro->orderFront();
}

void KLAppController::avanceSynchronisation(const KLNotification &notification)
{
    if (!m_progressBarSychro)
        return;
    KLProgressBarState &state = m_progressBarSychro->state();
    const QVariantMap &info = notification.userInfo;
    const int etat = info.value(QStringLiteral("etat")).toInt();
    if (etat == KLSynchronisationService::kEtatParcoursFichier) {
        state.setMessage(klText("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_PARCOURSFICHIER"));
        m_progressBarSychro->orderFront();
        return;
    }
    // Files done (the data file first, then the media) of the files of the pass.
    const qint64 enCours = info.value(QStringLiteral("nombreFichierEnCours")).toLongLong();
    const qint64 total = info.value(QStringLiteral("nombreFichierTotal")).toLongLong();
    constexpr double kPerMille = 1000.0;
    // The bar turns determinate with the first progress, whichever file it
    // tells of; the cancel stays.
    if (state.indeterminate() || state.maximum() != kPerMille)
        state.setModeDeterminateWithMaxValue(kPerMille, [this] { annuleSynchroEnCours(); });
    const quint64 size = info.value(QStringLiteral("tailleTotaleFichierSynchro")).toULongLong();
    const quint64 done = info.value(QStringLiteral("tailleDone")).toULongLong();
    // Per mille of the bytes; nothing to send counts as nothing done.
    const qint64 perMille = size == 0 ? 0 : qint64(double(done) / double(size) * kPerMille);
    if (perMille != qint64(state.value()))
        state.setProgress(double(perMille));
    // Once the data file is done, the media in transfer is the one after the
    // media done: media 1 of 1 while the only media comes, and so on; the
    // last one stays shown once it is done. A pass without media tells of
    // the data file throughout.
    const qint64 medias = total - 1;
    const bool donnees = enCours <= 0 || medias <= 0;
    const auto media = [&](const char *key) {
        return klText(key).arg(QString::number(std::min(enCours, medias)), QString::number(medias));
    };
    if (etat == KLSynchronisationService::kEtatEmission) {
        state.setMessage(donnees
                ? klText("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_EMISSION")
                : media("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_EMISSION"));
    } else if (etat == KLSynchronisationService::kEtatReception) {
        state.setMessage(donnees
                ? klText("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_RECEPTION")
                : media("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_RECEPTION"));
    }
    m_progressBarSychro->orderFront();
}

void KLAppController::finSynchronisation(const KLNotification &notification)
{
    if (m_progressBarSychro) {
        m_progressBarSychro->fermeFenetreModale();
        m_progressBarSychro->close();
        m_progressBarSychro.reset();
    }
    const QString ferme = std::exchange(m_fichierFermeParSynchro, QString());
    // A pass the quit stopped: the program is going, nothing to tell or open.
    if (m_synchroStoppedForQuit)
        return;
    const QVariantMap &info = notification.userInfo;
    const auto [title, message] = endTexts(info.value(QStringLiteral("cause")).toInt());
    // A received file is opened only from the service's own folder.
    QString localPath = info.value(QStringLiteral("localPath")).toString();
    if (!localPath.isEmpty() && !(m_synchro && isInsideFolder(localPath, m_synchro->receiveFolder())))
        localPath.clear();
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = title;
    request.informativeText = message;
    // After the alert the user is back at a family file: the one received,
    // else the one the pass closed, as it is now on disk; with neither, or
    // when neither opens, at the home page.
    KLAlertService::open(request, [this, localPath, ferme](KLAlertButton) {
        const bool opened = !localPath.isEmpty() && openKinloomURL(QUrl::fromLocalFile(localPath));
        if (!opened && !ferme.isEmpty() && ferme != localPath && QFileInfo::exists(ferme))
            openKinloomURL(QUrl::fromLocalFile(ferme));
        if (m_registry.documents().isEmpty())
            m_services.showHomePage();
    });
}

void KLAppController::annuleSynchroEnCours()
{
    if (m_synchro)
        m_synchro->stoppeSynchroWithEtat(KLSynchronisationService::kCauseAnnule);
}

void KLAppController::stopSynchronisationForQuit()
{
    m_synchroStoppedForQuit = true;
    annuleSynchroEnCours();
}

void KLAppController::didReceiveVolumeMountNotification()
{
    if (m_synchro)
        m_synchro->synchroniseDemarrage();
}

void KLAppController::startVolumeMountWatch(const QString &mountTable)
{
    m_volumeWatcher = std::make_unique<KLVolumeMountWatcher>(mountTable);
    connect(m_volumeWatcher.get(), &KLVolumeMountWatcher::volumeMounted, this,
        &KLAppController::didReceiveVolumeMountNotification);
    didReceiveVolumeMountNotification();
}

std::unique_ptr<KLProgressBarWindowHandle> KLAppController::makeProgressBarWindow()
{
    return m_services.makeProgressBarWindow();
}
