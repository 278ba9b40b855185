/*
 * Keeps the state behind the synchronisation window of one family file: the rows of network peers
 * and disks, the text about the selected one, the direction of the pass and which buttons are
 * active. setUp reads the local description, subscribes to the service and loads the rows. select
 * then asks a peer for its description, receiveDescription turns the answer into a direction, and
 * lance hands that direction to the service. The selection is an index into m_lignes, while
 * answers and rebuilt lists are matched by the server key of the row.
 */
#include "Synchronisation/KLSynchronisationFenetre.h"

#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLVolumeMountWatcher.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLSynchronisation.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cmath>

namespace
{

QString klText(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Separates the persons of a list as well as the parts of a modification date.
const char *const kSep = "|VTL_SEP|";

// A time of a description, cut to whole seconds toward zero.
qint64 seconds(double time)
{
    return qint64(std::trunc(time));
}

// What a description shows of its persons, whatever a peer sends: the five
// changed last, as the description of a local file holds them, each cut to
// a line's length.
constexpr int kIndividusMontres = 5;
// Counted in UTF-16 units, ellipsis included: an entry of 150 units becomes 99 units and the
// ellipsis, 100 in all.
constexpr int kLongueurIndividu = 100;

// Reads from the front and stops after five entries, however many a peer sent. An empty list gives
// one empty entry, not an empty result.
QStringList individusMontres(const QString &liste)
{
    QStringList entries;
    const QLatin1String sep(kSep);
    qsizetype from = 0;
    while (entries.size() < kIndividusMontres) {
        const qsizetype at = liste.indexOf(sep, from);
        QString entry = liste.mid(from, at < 0 ? -1 : at - from);
        if (entry.size() > kLongueurIndividu) {
            qsizetype cut = kLongueurIndividu - 1;
            // A character outside the basic plane takes two units. If the last unit kept is the
            // first half of such a pair, the cut moves back by one, so that no lone half stands
            // before the ellipsis.
            if (entry.at(cut - 1).isHighSurrogate())
                --cut;
            entry = entry.left(cut) + QChar(0x2026);
        }
        entries.append(entry);
        if (at < 0)
            break;
        from = at + sep.size();
    }
    return entries;
}

} // namespace

KLSynchronisationFenetre::KLSynchronisationFenetre(
    KLSynchronisation &service, KLUserDefaults &defaults, const QString &pathFile)
    : m_service(service)
    , m_defaults(defaults)
    , m_pathFile(pathFile)
    , m_fileOnExternalDisk(service.isPathOnExternalDisk(pathFile))
{
}

KLSynchronisationFenetre::~KLSynchronisationFenetre()
{
    stop();
}

// The callbacks registered in setUp capture this, so they have to be gone before the object is;
// the destructor therefore runs this too.
void KLSynchronisationFenetre::stop()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    m_mountWatcher.reset();
}

void KLSynchronisationFenetre::setUp()
{
    m_service.setCheminLocalFile(m_pathFile);
    m_nomLocal = localServiceName();
    const QVariantMap description = m_service.dicoDescriptionForFile(m_pathFile);
    m_descriptionLocal = descriptionStrForDico(description);
    // Read here and not again by loadListes: later answers are compared with this time. It is set
    // before the subscription that can bring an answer.
    m_timeIntervalModifFichierEnCours
        = description.value(QStringLiteral("timeIntervalModif"), 0.0).toDouble();
    aucuneSelection();
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(
        this, KLListeSynchroHasChanged, &m_service, [this](const KLNotification &) { loadListes(); });
    center.addObserver(this, KLSynchroReceiveDescription, &m_service,
        [this](const KLNotification &notification) { receiveDescription(notification.userInfo); });
    // Volumes mounted, unmounted or renamed rebuild the lists.
    if (!m_service.mountTable().isEmpty()) {
        m_mountWatcher = std::make_unique<KLVolumeMountWatcher>(m_service.mountTable());
        connect(m_mountWatcher.get(), &KLVolumeMountWatcher::volumeMounted, this, [this] { loadListes(); });
        connect(m_mountWatcher.get(), &KLVolumeMountWatcher::volumeUnmounted, this, [this] { loadListes(); });
        connect(m_mountWatcher.get(), &KLVolumeMountWatcher::volumeRenamed, this, [this] { loadListes(); });
    }
    // On the first call m_lignes is still empty, so nothing is remembered and this ends in
    // select(-1), whose changed signal gives the view its first state.
    loadListes();
}

QString KLSynchronisationFenetre::localServiceName() const
{
    // The label of the volume that holds the file comes first; a volume without one falls back to
    // the service's own name.
    const QStorageInfo storage(QFileInfo(m_pathFile).absolutePath());
    if (storage.isValid() && !storage.name().isEmpty())
        return storage.name();
    return m_service.localServiceName();
}

QString KLSynchronisationFenetre::baseName() const
{
    return QFileInfo(m_pathFile).completeBaseName();
}

// --- Rows ------------------------------------------------------------------------------

QString KLSynchronisationFenetre::texteLigne(int row) const
{
    if (row < 0 || row >= m_lignes.size())
        return QString();
    const Ligne &ligne = m_lignes.at(row);
    switch (ligne.code) {
    case kEntree:
        return m_service.serviceNameForServerKey(ligne.infos.displayName());
    case kTeteServeurs:
        return klText("KLLOC_SYNCHRONISATION_LISTE_SERVEURS_TITLE");
    case kAucunServeur:
        return klText("KLLOC_SYNCHRONISATION_NO_SERVEURS_TITLE");
    case kTeteVolumes:
        return klText("KLLOC_SYNCHRONISATION_LISTE_VOLUMES_TITLE");
    case kAucunVolume:
        return klText("KLLOC_SYNCHRONISATION_NO_VOLUMES_TITLE");
    case kFichierSurDisque:
        return klText("KLLOC_SYNCHRONISATION_FILE_ON_EXTERNAL_DISK").arg(baseName());
    // kFinServeurs, the row that closes the group of servers, has no text.
    default:
        return QString();
    }
}

bool KLSynchronisationFenetre::isGroupRow(int row) const
{
    if (row < 0 || row >= m_lignes.size())
        return false;
    const int code = m_lignes.at(row).code;
    return code == kTeteServeurs || code == kTeteVolumes;
}

bool KLSynchronisationFenetre::isMessageRow(int row) const
{
    if (row < 0 || row >= m_lignes.size())
        return false;
    const int code = m_lignes.at(row).code;
    return code == kAucunServeur || code == kAucunVolume || code == kFichierSurDisque;
}

bool KLSynchronisationFenetre::isSelectable(int row) const
{
    // Also guards the uses of m_selection as an index: -1, headings, messages and the closing row
    // are refused.
    return row >= 0 && row < m_lignes.size() && m_lignes.at(row).code == kEntree;
}

void KLSynchronisationFenetre::loadListes()
{
    // The key is remembered, not the index, since rows move: with no network peer and one disk,
    // the disk is row 4 (heading, message, closing row, heading, entry); with two peers it is row
    // 5.
    const QString remembered
        = isSelectable(m_selection) ? m_lignes.at(m_selection).infos.serverName() : QString();
    const auto code = [](int value) {
        Ligne ligne;
        ligne.code = value;
        return ligne;
    };
    QList<Ligne> lignes { code(kTeteServeurs) };
    const QList<KLSynchroVolumeInfos> servers = m_service.listeOfServer();
    for (const KLSynchroVolumeInfos &infos : servers)
        lignes.append({ kEntree, infos });
    if (servers.isEmpty())
        lignes.append(code(kAucunServeur));
    lignes.append(code(kFinServeurs));
    lignes.append(code(kTeteVolumes));
    // Decided in the constructor, so mounts do not change it. A family file that lies on an
    // external disk itself gets a message in place of the list of disks.
    if (m_fileOnExternalDisk) {
        lignes.append(code(kFichierSurDisque));
    } else {
        const QList<KLSynchroVolumeInfos> volumes = m_service.listeOfVolumesForFileAtPath(m_pathFile);
        for (const KLSynchroVolumeInfos &infos : volumes)
            lignes.append({ kEntree, infos });
        if (volumes.isEmpty())
            lignes.append(code(kAucunVolume));
    }
    m_lignes = lignes;
    // Cleared before listesChanged, so that a view reading the state during that signal does not
    // meet an old index into the new rows.
    m_selection = -1;
    int found = -1;
    for (int row = 0; row < m_lignes.size() && !remembered.isEmpty(); ++row) {
        if (m_lignes.at(row).code == kEntree && m_lignes.at(row).infos.serverName() == remembered) {
            found = row;
            break;
        }
    }
    emit listesChanged();
    if (found >= 0) {
        // The peer is still listed: its text, direction and buttons stay, and no new description
        // is asked for. An answer still awaited is accepted, being matched by key.
        m_selection = found;
        emit changed();
    } else {
        // Nothing kept selected: the state of no selection.
        select(-1);
    }
}

// --- Selection and answers ------------------------------------------------------------------

void KLSynchronisationFenetre::boutons(bool envoyer, bool recevoir, bool synchroniser)
{
    m_envoyerActif = envoyer;
    m_recevoirActif = recevoir;
    m_synchroniserActif = synchroniser;
}

void KLSynchronisationFenetre::aucuneSelection()
{
    // Leaves m_selection alone and emits nothing: select does both itself, and setUp can call this
    // before there are rows.
    m_attente = false;
    m_nomDistant = klText("KLLOC_SYNCHRONISATION_AUCUNE_SELECTION");
    m_descriptionDistant.clear();
    boutons(false, false, false);
    m_etatBoutons = kAucunSens;
}

void KLSynchronisationFenetre::select(int row)
{
    if (!isSelectable(row)) {
        m_selection = -1;
        aucuneSelection();
        emit changed();
        return;
    }
    m_selection = row;
    // A copy, because a receiver of changed or the request below may lead to loadListes, which
    // replaces m_lignes.
    const KLSynchroVolumeInfos infos = m_lignes.at(row).infos;
    m_nomDistant = m_service.serviceNameForServerKey(infos.displayName());
    m_descriptionDistant = klText("KLLOC_SYNCHRONISATION_ATTENTE_DESCRIPTION");
    m_attente = true;
    boutons(false, false, false);
    emit changed();
    // Comes last: for a disk the answer reaches receiveDescription before this call returns, and a
    // waiting state set afterwards would overwrite it.
    m_service.demandeDescriptionForFile(m_pathFile, infos.serverName());
}

// The first test that matches decides: the version, then for a disk the format and content of its
// copy, then equal dates, then a missing file, and last the comparison with the recorded pass.
void KLSynchronisationFenetre::receiveDescription(const QVariantMap &userInfo)
{
    if (!isSelectable(m_selection))
        return;
    const QString server = m_lignes.at(m_selection).infos.serverName();
    // After a move from one row to another, a late answer for the first is dropped here, and
    // m_attente stays set until the second one answers.
    if (userInfo.value(QStringLiteral("serverKey")).toString() != server)
        return; // the answer of another peer
    m_attente = false;
    const double distant = userInfo.value(QStringLiteral("timeIntervalModif"), 0.0).toDouble();
    // Emits changed at its end, so m_descriptionDistant must be assigned before the call. A
    // negative etat keeps the direction as it was.
    const auto done = [this](int etat, bool envoyer, bool recevoir, bool synchroniser) {
        if (etat >= 0)
            m_etatBoutons = etat;
        boutons(envoyer, recevoir, synchroniser);
        emit changed();
    };
    if (userInfo.contains(QStringLiteral("badVersion"))) {
        const double versionDistante = userInfo.value(QStringLiteral("versionDistante")).toDouble();
        m_descriptionDistant = KLSynchroMessages::kVersion > versionDistante
            ? klText("KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_ANCIEN")
            : klText("KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_NOUVEAU");
        done(-1, false, false, false);
        return;
    }
    const bool volume = m_service.isUsbDrive(server);
    if (volume) {
        const QString folder = KLVTL_URL::urlDirKinloomSyncOnVolume(server, QString()).toLocalFile();
        const QString copy = QDir(folder).filePath(QFileInfo(m_pathFile).fileName());
        // Tested on the disk itself, before the counts and dates of the answer: a copy in this
        // format may be replaced by sending, but receiving it is not offered.
        if (KLDatabaseFiler::IsKinloomPCFile(KLVTL_URL::pathDatabaseFromPathFile(copy))) {
            QString text;
            // The map passed on holds just the date, so the number of persons and their list are
            // left out of the text.
            if (userInfo.contains(QStringLiteral("dateModif")))
                text = descriptionStrForDico(
                    { { QStringLiteral("dateModif"), userInfo.value(QStringLiteral("dateModif")) } });
            m_descriptionDistant
                = text + klText("KLLOC_SYNCHRONISATION_FICHIER_PC_NON_COMPATIBLE").arg(baseName());
            done(kEnvoyer, true, false, true);
            return;
        }
        // An absent count reads as 0 and is shown as a disk never synchronised with. Network peers
        // skip this test.
        if (userInfo.value(QStringLiteral("nombreIndividus")).toInt() <= 0) {
            m_descriptionDistant = klText("KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO_USB");
            done(kEnvoyer, true, false, true);
            return;
        }
    }
    // Fractions are dropped before the comparison: 5000.9 and 5000.2 both become 5000.
    if (datesQuasiEgales(seconds(m_timeIntervalModifFichierEnCours), seconds(distant))) {
        m_descriptionDistant = klText("KLLOC_SYNCHRONISATION_FICHIER_DEJA_SYNCHRO");
        done(kAucunSens, false, false, false);
        return;
    }
    // An answer without this key counts as not found, whereas descriptionStrForDico says so only
    // when the key is present.
    if (userInfo.value(QStringLiteral("fichierTrouve")).toInt() == 0) {
        m_descriptionDistant = volume ? klText("KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO_USB")
                                      : klText("KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO");
        done(kEnvoyer, true, false, true);
        return;
    }
    m_descriptionDistant = descriptionStrForDico(userInfo);
    // Passes are recorded under the peer's service name (a disk's key is its
    // name), not under the key of the connection that reaches it now.
    const double last = KLSynchroRecords::timeIntervalForLastSynchro(
        m_defaults, m_pathFile, m_service.serviceNameForServerKey(server));
    // Both sides are compared with the last recorded pass. If the record and the distant time are
    // both 1000 and the local time is far later, only localChanged holds and the direction is
    // kEnvoyer. Changes on both sides give kChoisir; the remaining cases, neither side changed
    // included, give kRecevoir.
    const bool distantChanged = !datesQuasiEgales(seconds(last), seconds(distant));
    const bool localChanged = !datesQuasiEgales(seconds(last), seconds(m_timeIntervalModifFichierEnCours));
    const int etat = distantChanged && localChanged ? kChoisir : localChanged ? kEnvoyer : kRecevoir;
    // The buttons are active even for kChoisir; lance then returns kAlerteSens until changeSens
    // has picked a side.
    done(etat, true, true, true);
}

void KLSynchronisationFenetre::changeSens(int etat)
{
    // Anything but kEnvoyer becomes kRecevoir, so kChoisir does not outlast this call.
    m_etatBoutons = etat == kEnvoyer ? kEnvoyer : kRecevoir;
    emit changed();
}

KLSynchronisationFenetre::Lancement KLSynchronisationFenetre::lance()
{
    if (!isSelectable(m_selection))
        return kRien;
    if (m_etatBoutons == kChoisir)
        return kAlerteSens;
    // The flag is true to send the local file, false to receive the peer's copy. kLance tells that
    // the request was handed on, not that a pass began: while another one runs, the service just
    // posts the end notice with cause 1.
    m_service.synchroniseFile(
        m_pathFile, m_lignes.at(m_selection).infos.serverName(), m_etatBoutons == kEnvoyer);
    return kLance;
}

QString KLSynchronisationFenetre::titreSynchroniser() const
{
    switch (m_etatBoutons) {
    case kEnvoyer:
        return klText("KLLOC_SYNCHRONISATION_BOUTON_ENVOYER");
    case kRecevoir:
        return klText("KLLOC_SYNCHRONISATION_BOUTON_RECEVOIR");
    // kChoisir and kAucunSens share this title.
    default:
        return klText("KLLOC_SYNCHRONISATION_BOUTON_CHOISIR");
    }
}

QString KLSynchronisationFenetre::descriptionStrForDico(const QVariantMap &dico) const
{
    if (dico.contains(QStringLiteral("fichierTrouve"))
        && dico.value(QStringLiteral("fichierTrouve")).toInt() == 0)
        return klText("KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO");
    const QStringList parts = dico.value(QStringLiteral("dateModif")).toString().split(QLatin1String(kSep));
    // A missing or unreadable part counts as 0, so a short or empty date still gives a text, with
    // zeros in it.
    const auto part = [&parts](int index) { return index < parts.size() ? parts.at(index).toInt() : 0; };
    const bool dayFirst = m_defaults.integerForKey(QStringLiteral("KLJourMoisAnnee")) == 0;
    // The data holds the day first, then the month; they change places when the preference is not
    // 0. Parts 5, 3, 2024, 9, 7 fill the text as 05, 03, 2024, 09, 07, or else as 03, 05, 2024,
    // 09, 07.
    QString text = klText("KLLOC_SYNCHRONISATION_DESC_DATE_MODIF")
                       .arg(dayFirst ? part(0) : part(1), 2, 10, QLatin1Char('0'))
                       .arg(dayFirst ? part(1) : part(0), 2, 10, QLatin1Char('0'))
                       .arg(part(2))
                       .arg(part(3), 2, 10, QLatin1Char('0'))
                       .arg(part(4), 2, 10, QLatin1Char('0'))
        + QStringLiteral("\n\n");
    if (dico.contains(QStringLiteral("nombreIndividus"))) {
        text += klText("KLLOC_SYNCHRONISATION_DESC_NB_INDIVIDU")
                    .arg(dico.value(QStringLiteral("nombreIndividus")).toInt())
            + QLatin1Char('\n') + klText("KLLOC_SYNCHRONISATION_DESC_DERNIER_INDI_MODIFIES");
        // The entries are appended after the last arg call, so a "%1" in a name sent by a peer
        // stays plain text.
        for (const QString &entry : individusMontres(dico.value(QStringLiteral("lstIndividus")).toString()))
            text += QStringLiteral("\n   - ") + entry;
    }
    return text;
}
