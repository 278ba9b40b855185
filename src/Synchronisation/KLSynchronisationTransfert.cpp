// The transfer of a pass: the receiver asks for the data file, then for
// each changed media, one at a time, and gathers them in a temporary copy
// of the package; the sender serves each request with its file. Once all
// have come, the received database is checked and the copy takes the
// target's place, the old files kept aside until the new ones stand.
#include "Synchronisation/KLSynchronisation.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLStringCatEncodings.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroLog.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroPeers.h"
#include "Synchronisation/KLSynchroRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUuid>

#include <cmath>

using namespace KLSynchroMessages;

namespace
{

// The largest payload the transport takes unannounced.
constexpr quint64 kFrameBound = 64ULL * 1024 * 1024;

// Cleaning the path first drops a trailing slash, so "/a/b.ext/" gives "b.ext" where QFileInfo
// alone would give an empty name.
QString lastComponent(const QString &path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

QString mediaFolderOf(const QString &package)
{
    return KLVTL_URL::urlFolderMediasFromPathFile(package).toLocalFile();
}

// A size of a description (written in 32 bits, which may read negative).
quint64 sizeOf(const QVariantMap &entry)
{
    // Read as signed, then cut to the low 32 bits: "-2147483648" becomes 2147483648 and "-1"
    // becomes 4294967295. A missing or unreadable size gives 0, so only an empty file can match it
    // later.
    const qint64 size = entry.value(QStringLiteral("size")).toString().toLongLong();
    return quint64(size) & 0xFFFFFFFFULL;
}

void setTime(const QString &path, const QVariantMap &entry)
{
    // The description holds seconds and the file call takes milliseconds, so 1.5 becomes 1500. A
    // value that is missing, does not parse or reads as infinite or NaN leaves the file's own time
    // in place.
    bool ok = false;
    const double seconds = entry.value(QStringLiteral("timeIntervalModif")).toString().toDouble(&ok);
    if (ok && std::isfinite(seconds))
        KLFileCopy::setModificationTime(path, qint64(seconds * 1000.0));
}

// The tables a family database cannot go without, each a table, as the
// catalogue tells (nothing of the file runs).
bool hasFamilyTables(const std::shared_ptr<KLDatabase> &db)
{
    static const char *const tables[] = { "Preferences", "Individus", "Unions", "Evenements", "Medias" };
    for (const char *table : tables) {
        // The table name is bound as a parameter. A query without a result counts as 0, so a
        // catalogue that cannot be read refuses the database just as a missing table does.
        const std::optional<qint64> found = db->int64ForQuery(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
            { QString::fromLatin1(table) });
        if (found.value_or(0) != 1)
            return false;
    }
    return true;
}

// The names the received database gives its media, by "#" folder.
QMap<QString, QString> mediaNames(const QString &databasePath)
{
    // CodeID 12 is filed under "#12", the form of the media folder names. A database that does not
    // open gives an empty map, and the caller then renames nothing.
    QMap<QString, QString> names;
    auto db = KLDatabase::databaseWithPath(databasePath);
    if (!db->openReadOnly())
        return names;
    if (auto rows = db->executeQuery(QStringLiteral("SELECT CodeID, FileName FROM Medias"))) {
        while (rows->next())
            names.insert(QLatin1Char('#') + rows->stringForColumnIndex(0), rows->stringForColumnIndex(1));
        rows->close();
    }
    db->close();
    return names;
}

} // namespace

// Gives the description of the media at the head of the waiting list, or an empty map when none
// waits. The head stays the same from the request for a media until its file is in place, so both
// ends of the exchange read the same entry.
QVariantMap KLSynchronisation::mediaEnAttente() const
{
    if (m_mediasEnAttente.isEmpty())
        return {};
    // A shared copy: the description of thousands of media stays as it is.
    return m_xmlDataWithFileToAsk.value(QStringLiteral("dicoMedia"))
        .toMap()
        .value(m_mediasEnAttente.first())
        .toMap();
}

QString KLSynchronisation::dossierReceptions()
{
    const QString temporary = KLVTL_URL::folderTemporary();
    return temporary.isEmpty() ? QString() : temporary + QStringLiteral("Receptions");
}

// Clears the whole reception folder, including discarded folders whose removal in the background
// did not finish. It must not run during a reception, whose temporary copy lives there. The test
// for an empty path matters: an empty QDir means the current directory, which would be removed
// instead.
void KLSynchronisation::supprimeReceptionsPerdues()
{
    const QString folder = dossierReceptions();
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

// --- Receiving -------------------------------------------------------------------------

void KLSynchronisation::receptionInfoToSynchroSuite()
{
    // An empty target is how a cancelled choice of folder arrives here, and also a disk on which
    // no place was found. Both end the pass as cancelled before anything is written.
    if (m_cheminSynchro.isEmpty()) {
        termineSynchro(kCauseAnnule);
        return;
    }
    // Tested here for every route, since a target found through a record or the guid has not
    // passed through the folder question and its own test.
    if (m_documentOuvert && m_documentOuvert(m_cheminSynchro)) {
        termineSynchro(kCauseFichierOuvert);
        return;
    }
    const QString guid = m_dicoSynchro.value(QStringLiteral("guid")).toString();
    if (!guid.isEmpty()) {
        const QString key = QStringLiteral("KLPrefsSynchronisationGUID");
        QVariantMap record = m_defaults.dictionaryForKey(key);
        // The first path recorded for a guid is kept: a later pass to another place does not
        // replace it.
        if (!record.contains(guid)) {
            record.insert(guid, m_cheminSynchro);
            m_defaults.setObject(record, key);
        }
    }
    const QString folder = dossierReceptions();
    if (folder.isEmpty()) {
        termineSynchro(kCauseErreur);
        return;
    }
    // The temporary copy bears the target's name, so a stopped pass may have left a folder there.
    // It is emptied first because deplaceFichierTemp brings in every "#" folder it finds, and
    // stale media would go into the target with the new ones.
    m_cheminSynchroTemporaire = QDir(folder).filePath(lastComponent(m_cheminSynchro));
    QDir(m_cheminSynchroTemporaire).removeRecursively();
    if (!QDir().mkpath(m_cheminSynchroTemporaire)) {
        termineSynchro(kCauseErreur);
        return;
    }

    const QVariantMap medias = m_dicoSynchro.value(QStringLiteral("dicoMedia")).toMap();
    const bool hasData = m_dicoSynchro.contains(QStringLiteral("dicoDataFile"));
    // The data file counts as one: with three changed media the total is 4. The count received
    // also tells which file is due, 0 meaning the data file and anything above it a media.
    m_nbFichierTotal = (hasData ? 1 : 0) + medias.size();
    m_nbFichierRecu = 0;
    m_tailleTotaleFichierSynchro
        = m_dicoSynchro.value(QStringLiteral("sizeFileTotale")).toString().toULongLong();
    m_tailleDone = 0;
    m_tailleFichierEnCours = 0;
    // Media come with the data file only, each "#folder" and name one entry.
    if (!medias.isEmpty() && !hasData) {
        // With media alone, the first file to come would be stored as the database, because a
        // count of 0 stands for the data file.
        termineSynchro(kCauseErreur);
        return;
    }
    for (auto it = medias.cbegin(); it != medias.cend(); ++it) {
        // Folder and name are later joined into paths under the temporary copy, so both must be
        // plain base names. The whole list is checked before the first request, and one bad entry
        // ends the pass.
        const QString name
            = KLSynchroNames::receivedName(it.value().toMap().value(QStringLiteral("name")).toString());
        if (!it.key().startsWith(QLatin1Char('#')) || !KLSynchroNames::isBaseName(it.key())
            || !KLSynchroNames::isBaseName(name)) {
            termineSynchro(kCauseErreur);
            return;
        }
    }
    // The description is kept apart from m_dicoSynchro, and the later steps read this copy. The
    // waiting list follows the map's key order, which is that of text: "#10" is asked for before
    // "#2".
    m_xmlDataWithFileToAsk = m_dicoSynchro;
    m_mediasEnAttente = medias.keys();
    if (m_nbFichierTotal > 0) {
        demandeFichierToClient(m_ipMachineEnCoursSynchro);
        return;
    }
    // Nothing is to be fetched, so the pass ends without termineReception and the target is not
    // touched. The record is still filled in, with kNoSynchroTime in place of a data file's time.
    m_xmlDataWithFileToAsk.insert(QStringLiteral("dateSynchro"), KLDateCat::currentSqlDateTime());
    m_xmlDataWithFileToAsk.insert(QStringLiteral("localPath"), m_cheminSynchro);
    m_xmlDataWithFileToAsk.insert(QStringLiteral("distantPath"),
        KLSynchroNames::receivedName(m_dicoSynchro.value(QStringLiteral("nomFichier")).toString()));
    m_xmlDataWithFileToAsk.insert(QStringLiteral("timeIntervalModif"), KLSynchroRecords::kNoSynchroTime);
    QDir(m_cheminSynchroTemporaire).removeRecursively();
    m_issueAttestee = kCauseDejaSynchro;
    termineSynchro(kCauseDejaSynchro);
}

// One step of the reception: it asks for the next file, or finishes when the count is reached. It
// runs once after the description and again after each file stored, so one request is out at a
// time. With a total of 3 it asks at counts 0, 1 and 2 and finishes at 3.
void KLSynchronisation::demandeFichierToClient(const QString &key)
{
    if (!canDoSynchronisationWithClient(key))
        return;
    const QString nomFichier
        = KLSynchroNames::receivedName(m_xmlDataWithFileToAsk.value(QStringLiteral("nomFichier")).toString());
    if (m_nbFichierRecu >= m_nbFichierTotal) {
        // The outcome is attested only after the copy has taken the target's place. A refused
        // database or a failed move ends the pass with an error instead.
        if (!termineReception()) {
            termineSynchro(kCauseErreur);
            return;
        }
        m_issueAttestee = kCauseOk;
        m_xmlDataWithFileToAsk.insert(QStringLiteral("dateSynchro"), KLDateCat::currentSqlDateTime());
        m_xmlDataWithFileToAsk.insert(QStringLiteral("localPath"), m_cheminSynchro);
        m_xmlDataWithFileToAsk.insert(QStringLiteral("distantPath"), nomFichier);
        const QVariantMap data = m_xmlDataWithFileToAsk.value(QStringLiteral("dicoDataFile")).toMap();
        m_xmlDataWithFileToAsk.insert(QStringLiteral("timeIntervalModif"),
            data.value(QStringLiteral("timeIntervalModif"), 0.0).toString().toDouble());
        termineSynchro(kCauseOk);
        return;
    }
    int commande = ecsDemandeFichierDonnes;
    QString folderMedia;
    // The data file goes first, and media follow from the waiting list. A media is asked for as
    // its folder and name together, such as "#12/photo.jpg", which sendFichierMedia splits again.
    if (m_nbFichierRecu > 0) {
        if (m_mediasEnAttente.isEmpty()) {
            termineSynchro(kCauseErreur);
            return;
        }
        const QVariantMap entry = mediaEnAttente();
        commande = ecsDemandeFichierMedia;
        folderMedia = m_mediasEnAttente.first() + QLatin1Char('/')
            + KLSynchroNames::receivedName(entry.value(QStringLiteral("name")).toString());
        m_tailleFichierEnCours = sizeOf(entry);
    } else {
        // A disk has no peer to answer requests one by one, so its copy is launched as a whole at
        // the moment the data file would be asked for.
        if (isUsbDrive(key)) {
            lanceCopieDisque(key);
            return;
        }
        m_tailleFichierEnCours = sizeOf(m_xmlDataWithFileToAsk.value(QStringLiteral("dicoDataFile")).toMap());
    }
    // The state is set before the wait is restarted, because restartAttentePair decides from the
    // state whether to run the timer. It must also stand before the file comes:
    // receiveFichierDonnees discards a file that arrives in another state.
    m_etatSynchro = kEtatReception;
    restartAttentePair();
    // The panel tells of the file awaited from the moment it is asked for.
    relayAvancement(0, m_ipMachineEnCoursSynchro, m_etatSynchro);
    // A file above the bound of 67108864 bytes is announced to the transport before the request
    // leaves, so that the expectation stands when the file arrives. The cast to 32 bits loses
    // nothing, as sizeOf has already cut the size to that width.
    if (m_serverStub && m_tailleFichierEnCours > kFrameBound)
        m_serverStub->expectFileWithSizeFromClient(
            quint32(m_tailleFichierEnCours), m_ipMachineEnCoursSynchro);
    // The counters travel with the request and the sender adopts them in prendCompteursDemande, so
    // both sides show the same progress.
    Avancement avancement;
    avancement.nombreFichierEnCours = int(m_nbFichierRecu);
    avancement.nombreFichierTotal = int(m_nbFichierTotal);
    avancement.tailleFichierEnCours = m_tailleFichierEnCours;
    avancement.tailleDone = m_tailleDone;
    avancement.tailleTotaleFichierSynchro = m_tailleTotaleFichierSynchro;
    sendXml(xmlForDemandeEnvoieFichier(commande, nomFichier, avancement, folderMedia),
        serverKeyForClientIP(m_ipMachineEnCoursSynchro));
}

// Takes charge of the file at path: it is either moved into the temporary copy or removed, on
// every way out. What the file is comes from the count and the waiting list, not from its name.
void KLSynchronisation::receiveFichierDonnees(const QString &path, const QString &clientKey)
{
    // A file that comes late, for a pass that has ended or changed direction, is dropped without
    // ending the current pass.
    if (!canDoSynchronisationWithClient(clientKey) || m_envoieServer || m_etatSynchro != kEtatReception
        || m_cheminSynchroTemporaire.isEmpty()) {
        QFile::remove(path);
        return;
    }
    const quint64 size = quint64(QFileInfo(path).size());
    QString destination;
    QVariantMap entry;
    QString folder;
    if (m_nbFichierRecu == 0) {
        entry = m_xmlDataWithFileToAsk.value(QStringLiteral("dicoDataFile")).toMap();
        destination = KLVTL_URL::pathDatabaseFromPathFile(m_cheminSynchroTemporaire);
    } else {
        if (m_mediasEnAttente.isEmpty()) {
            QFile::remove(path);
            return;
        }
        folder = m_mediasEnAttente.first();
        entry = mediaEnAttente();
        const QString media = QDir(mediaFolderOf(m_cheminSynchroTemporaire)).filePath(folder);
        // The media's folder is emptied first so that it holds the new file and nothing else.
        QDir(media).removeRecursively();
        QDir().mkpath(media);
        destination = QDir(media).filePath(
            KLSynchroNames::receivedName(entry.value(QStringLiteral("name")).toString()));
    }
    // A file of another size than announced is not the one asked for.
    if (size != sizeOf(entry)) {
        QFile::remove(path);
        termineSynchro(kCauseErreur);
        return;
    }
    // QFile::rename does not replace an existing file, so the destination must be free.
    QFile::remove(destination);
    if (!QFile::rename(path, destination)) {
        QFile::remove(path);
        termineSynchro(kCauseErreur);
        return;
    }
    // The time is set after the move, on the file in its final form, so that the copy carries the
    // time of the peer's file and not that of the transfer.
    setTime(destination, entry);
    // The head of the list goes only now that its file is stored, since its entry was needed for
    // the path, the size and the time. The next call of demandeFichierToClient then finds the
    // following media at the head.
    if (!folder.isEmpty())
        m_mediasEnAttente.removeFirst();
    ++m_nbFichierRecu;
    // The announced size was found equal to the real one above, so it can be added as it is. It is
    // then reset so as not to count twice: 1000 done and 250 in progress become 1250 and 0.
    m_tailleDone += m_tailleFichierEnCours;
    m_tailleFichierEnCours = 0;
    KLNotificationCenter::defaultCenter().post(KLSynchroAvance, this,
        { { QStringLiteral("etat"), m_etatSynchro },
            { QStringLiteral("nombreFichierTotal"), m_nbFichierTotal },
            { QStringLiteral("nombreFichierEnCours"), m_nbFichierRecu },
            { QStringLiteral("tailleTotaleFichierSynchro"), m_tailleTotaleFichierSynchro },
            { QStringLiteral("tailleDone"), m_tailleDone } });
    demandeFichierToClient(clientKey);
}

// Works on the temporary copy alone until its last step, so a refusal at any check leaves the
// target as it was.
bool KLSynchronisation::termineReception()
{
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(m_cheminSynchroTemporaire);
    // The received database takes the target's place only once it is known
    // to open as a family file: checked as an open checks one (its program
    // tables tables, a version not above this program's, sound), within the
    // bounds of a check, and holding the family tables.
    const KLSynchroDescription::CheckBounds bounds { m_delaiVerification, {} };
    if (const KLResult<qint64> checked = KLSynchroDescription::checkFamilyDatabase(database, bounds);
        !checked) {
        qCWarning(klSynchroLog, "The received family file from %s is refused (%s)",
            qPrintable(m_ipMachineEnCoursSynchro), qPrintable(checked.error().detail));
        return false;
    }
    {
        // Opened a second time, read-only, just for the tables. It is closed before
        // deplaceFichierTemp renames the file, so that no connection of this method is left on a
        // database that moves.
        auto db = KLDatabase::databaseWithPath(database);
        if (!db->openReadOnly())
            return false;
        const bool tables = hasFamilyTables(db);
        db->close();
        if (!tables)
            return false;
    }
    // A media that came under its reduced name takes the full name the
    // database gives it.
    const QMap<QString, QString> names = mediaNames(database);
    const QDir medias(mediaFolderOf(m_cheminSynchroTemporaire));
    for (const QString &folder : medias.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // A folder the database does not know gives an empty name. The name comes from the
        // received database and becomes a file name here, so anything but a base name is passed
        // over.
        const QString full = names.value(folder);
        if (!KLSynchroNames::isBaseName(full))
            continue;
        const QDir media(medias.filePath(folder));
        for (const QString &name : media.entryList(QDir::Files | QDir::Hidden)) {
            // Only a file whose name is exactly the reduced form of the full name is renamed.
            // Should the rename fail, the file keeps its reduced name and the reception goes on.
            if (name != full && KLStringCat::convertMacRomanToUTF8(full) == name)
                QFile::rename(media.filePath(name), media.filePath(full));
        }
    }
    return deplaceFichierTemp();
}

// Every move is undone, last first, on any failure: the target then holds
// what it held before.
bool KLSynchronisation::deplaceFichierTemp()
{
    // The order is what allows a return: the old database and media step aside, the new ones come
    // in, and the old ones are deleted once every move has succeeded.
    const QString target = m_cheminSynchro;
    const QString temporary = m_cheminSynchroTemporaire;
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(target);
    const QString old = database + QStringLiteral(".old");
    int step = 0;
    // The hook makes a chosen step fail: it receives 0 for the first step, 1 for the next, and so
    // on. Without a hook no step fails this way and the counter stays at 0.
    auto fails = [&] { return m_placementFault && m_placementFault(step++); };
    QList<std::pair<QString, QString>> moves; // from, to
    bool createdTarget = false;
    bool asides = false;
    // A move is listed only once it has succeeded, so undo does not try to reverse one that did
    // not happen.
    auto move = [&](const QString &from, const QString &to) {
        if (fails() || !QFile::rename(from, to))
            return false;
        moves.append({ from, to });
        return true;
    };
    // The moves are reversed before any folder is removed, so received files return to the
    // temporary copy before a newly created target is deleted. For an older target rmdir is used
    // because it removes an empty folder only: an old media that could not go back is not deleted
    // with it. The result is false so that a failing step can return it directly.
    auto undo = [&] {
        for (auto it = moves.crbegin(); it != moves.crend(); ++it)
            QFile::rename(it->second, it->first);
        if (createdTarget)
            QDir(target).removeRecursively();
        else
            QDir().rmdir(mediaFolderOf(target) + QStringLiteral("/.~old"));
        return false;
    };

    if (!QFileInfo::exists(target)) {
        if (fails())
            return false;
        KLVTL_URL::createPackageAtPath(target);
        // Set before the result is tested, so that undo also removes a package that was only
        // partly created.
        createdTarget = true;
        if (!QFileInfo(target).isDir())
            return undo();
    }
    const QString targetMedia = mediaFolderOf(target);
    if (fails() || !QDir().mkpath(targetMedia))
        return undo();
    if (QFileInfo::exists(database)) {
        // A leftover ".old" file would make the rename fail, so it goes first.
        QFile::remove(old);
        if (!move(database, old))
            return undo();
    }
    // The target's media folders that the copy brings move aside first,
    // into one folder of the package that goes whole at the end.
    const QString trash = targetMedia + QStringLiteral("/.~old");
    // Emptied for the same reason: a folder left there under the same name would block the move
    // aside.
    QDir(trash).removeRecursively();
    const QDir received(mediaFolderOf(temporary));
    const QStringList folders = received.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // With "#1" and "#2" in the target and "#2" and "#3" in the copy, the old "#2" moves aside,
    // the new "#2" and "#3" come in, and "#1" stays where it is. Media the copy does not bring are
    // thus kept.
    QStringList brought;
    for (const QString &folder : folders) {
        if (!folder.startsWith(QLatin1Char('#')))
            continue;
        brought.append(folder);
        const QString existing = QDir(targetMedia).filePath(folder);
        if (!QFileInfo::exists(existing))
            continue;
        // The folder for old media is made at the first one that needs it. The flag then spares
        // the later turns and tells the end whether there is a folder to discard.
        if (!asides && !QDir().mkpath(trash))
            return undo();
        asides = true;
        if (!move(existing, QDir(trash).filePath(folder)))
            return undo();
    }
    // The database's place is free by now, either because none was there or because it moved to
    // ".old".
    if (!move(KLVTL_URL::pathDatabaseFromPathFile(temporary), database))
        return undo();
    for (const QString &folder : brought) {
        if (!move(received.filePath(folder), QDir(targetMedia).filePath(folder)))
            return undo();
    }
    // From here nothing is undone: every new file is in place, so the old copies can go. A failure
    // to delete them does not change the result.
    QFile::remove(old);
    if (asides)
        jetteDossier(trash);
    jetteDossier(temporary);
    return true;
}

// A folder of old copies leaves its place at once and is removed on a
// thread of the pool: thousands of old media folders do not hold the end.
void KLSynchronisation::jetteDossier(const QString &folder)
{
    // The new name is unique, so several discarded folders can wait side by side. It lies in the
    // reception folder, so supprimeReceptionsPerdues will clear it if the program ends before the
    // removal does.
    const QString receptions = dossierReceptions();
    const QString discarded
        = QDir(receptions).filePath(QStringLiteral("~") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The rename can fail, for instance when the package lies on another volume than the temporary
    // folder. The old copies are then removed on the spot, and the caller waits.
    if (receptions.isEmpty() || !QDir().rename(folder, discarded)) {
        QDir(folder).removeRecursively();
        return;
    }
    // The task holds its own copy of the path and uses no member, so it may outlive this object.
    QThreadPool::globalInstance()->start([discarded] { QDir(discarded).removeRecursively(); });
}

// --- Sending ---------------------------------------------------------------------------

bool KLSynchronisation::isFichierEnCours(const QString &nomFichier) const
{
    // The peer's file name serves only for comparison: the senders build the path they serve from
    // m_cheminLocalFile. With no file in the pass, no request matches.
    if (m_cheminLocalFile.isEmpty())
        return false;
    if (QDir::cleanPath(nomFichier) == QDir::cleanPath(m_cheminLocalFile))
        return true;
    // The same file may be named by another path, so the canonical forms, with symbolic links
    // resolved, are compared as well.
    const QString found = KLSynchroNames::fileForReceivedPath(nomFichier);
    return !found.isEmpty()
        && QFileInfo(found).canonicalFilePath() == QFileInfo(m_cheminLocalFile).canonicalFilePath();
}

// The sender takes over the counters of the request it serves and shows
// them.
void KLSynchronisation::prendCompteursDemande()
{
    // The numbers are those the receiver sent with its request, so the count is of files it
    // already holds: 0 when it asks for the data file. A missing or unreadable number gives 0.
    m_nbFichierTotal = m_dicoSynchro.value(QStringLiteral("nombreFichierTotal")).toString().toLongLong();
    m_nbFichierRecu = m_dicoSynchro.value(QStringLiteral("nombreFichierEnCours")).toString().toLongLong();
    m_tailleTotaleFichierSynchro
        = m_dicoSynchro.value(QStringLiteral("tailleTotaleFichierSynchro")).toString().toULongLong();
    m_tailleDone = m_dicoSynchro.value(QStringLiteral("tailleDone")).toString().toULongLong();
    relayAvancement(0, m_ipMachineEnCoursSynchro, m_etatSynchro);
}

// Answers the request that opens the transfer. It moves the pass to kEtatEmission, which
// sendFichierMedia requires, so the data file has to be asked for before any media.
void KLSynchronisation::sendFichierDonnees(const QString &clientKey)
{
    if (!canDoSynchronisationWithClient(clientKey) || !m_envoieServer)
        return;
    m_etatSynchro = kEtatEmission;
    restartAttentePair();
    prendCompteursDemande();
    // A request naming another file than that of the pass leaves the path empty, and the pass then
    // ends with an error.
    const QString path = isFichierEnCours(KLSynchroNames::receivedName(
                             m_dicoSynchro.value(QStringLiteral("nomFichier")).toString()))
        ? KLSynchroNames::servedDataFilePath(m_cheminLocalFile)
        : QString();
    if (path.isEmpty()) {
        termineSynchro(kCauseErreur);
        return;
    }
    // Taken before the send and compared after it, so that a pass ended or replaced in the
    // meantime does not receive this one's attested outcome.
    const quint64 passe = m_passe;
    const QString serverKey = serverKeyForClientIP(m_ipMachineEnCoursSynchro);
    sendFileAtPath(echappeXMLFromString(path), serverKey);
    // The peer's word that it placed the copy stands once it has had the
    // data file.
    if (passe == m_passe && m_etatSynchro == kEtatEmission && QFileInfo(path).isFile()
        && connectedServers().contains(serverKey))
        m_issueAttestee = kCauseOk;
}

void KLSynchronisation::sendFichierMedia(const QString &clientKey)
{
    // A media asked for before the data file, or once the pass has left the sending state, is
    // ignored without an answer.
    if (!canDoSynchronisationWithClient(clientKey) || !m_envoieServer || m_etatSynchro != kEtatEmission)
        return;
    prendCompteursDemande();
    // Splits the "#folder/name" text made by demandeFichierToClient. A text that gives no entry
    // leaves the path empty and ends the pass, like a request for another family file.
    const std::optional<KLSynchroNames::MediaEntry> entry = KLSynchroNames::mediaEntry(
        KLSynchroNames::receivedName(m_dicoSynchro.value(QStringLiteral("folderMedia")).toString()));
    QString path;
    if (entry
        && isFichierEnCours(
            KLSynchroNames::receivedName(m_dicoSynchro.value(QStringLiteral("nomFichier")).toString())))
        path = KLSynchroNames::servedMediaPath(m_cheminLocalFile, *entry);
    if (path.isEmpty()) {
        termineSynchro(kCauseErreur);
        return;
    }
    sendFileAtPath(echappeXMLFromString(path), serverKeyForClientIP(m_ipMachineEnCoursSynchro));
}
