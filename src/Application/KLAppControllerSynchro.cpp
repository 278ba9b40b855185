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

#include <cmath>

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
        m_synchro->openSynchronisationWindow(path, [this] { m_synchroWindowUp = false; });
        return;
    }
    MyDocument *document = documents.takeFirst();
    const auto next = [this, path, documents, document] {
        if (m_registry.contains(document))
            m_documentEnCoursDEdition = document;
        synchroniseDocuments(path, documents);
    };
    if (!document->undoManager() || document->undoManager()->compteur() == 0) {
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
    if (m_synchroWindowUp && m_synchro) {
        m_synchroWindowUp = false;
        m_synchro->cancelSynchronisationWindow();
    }
    if (m_documentEnCoursDEdition) {
        MyDocument *document = m_documentEnCoursDEdition;
        m_documentEnCoursDEdition = nullptr;
        if (m_registry.contains(document))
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
    state.beginNow();
    // A pass that a peer started only asks for attention briefly: the user
    // did not ask for it and may be away.
    m_services.requestUserAttention(serviceName.isEmpty());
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
    const qint64 enCours = info.value(QStringLiteral("nombreFichierEnCours")).toLongLong();
    const qint64 total = info.value(QStringLiteral("nombreFichierTotal")).toLongLong();
    if (enCours == 0)
        state.setModeDeterminateWithMaxValue(1000, [this] { annuleSynchroEnCours(); });
    const quint64 size = info.value(QStringLiteral("tailleTotaleFichierSynchro")).toULongLong();
    const quint64 done = info.value(QStringLiteral("tailleDone")).toULongLong();
    // Per mille of the bytes; nothing to send counts as nothing done.
    const qint64 perMille = size == 0 ? 0 : qint64(double(done) / double(size) * 1000.0);
    if (perMille != qint64(state.value()))
        state.setProgress(double(perMille));
    const auto media = [&](const char *key) {
        return klText(key).arg(QString::number(enCours - 1), QString::number(total - 1));
    };
    if (etat == KLSynchronisationService::kEtatEmission) {
        state.setMessage(enCours == 0
                ? klText("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_EMISSION")
                : media("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_EMISSION"));
    } else if (etat == KLSynchronisationService::kEtatReception) {
        state.setMessage(enCours == 0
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
    KLAlertService::open(request, [this, localPath](KLAlertButton) {
        if (!localPath.isEmpty())
            openKinloomURL(QUrl::fromLocalFile(localPath));
    });
}

void KLAppController::annuleSynchroEnCours()
{
    if (m_synchro)
        m_synchro->stoppeSynchroWithEtat(KLSynchronisationService::kCauseAnnule);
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
