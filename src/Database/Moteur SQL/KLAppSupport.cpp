/*
 * Brings the application database into a usable state and shares its connection.
 * connectDbPreferencesApplication copies the template when nothing is at the path, then
 * openConnexion opens the file, publishes the connection and checks it; a damaged file is renamed
 * with its journals, replaced by the template and checked again. supprimePreferencesApplication
 * removes the file and goes through the same path. performTransaction wraps work in a transaction
 * and then empties the remembered spellings, as a change of connection does. m_connexionMutex
 * guards only the pointer, while transactions run under the connection's own lock.
 */
#include "Database/Moteur SQL/KLAppSupport.h"

#include "Database/Moteur SQL/KLAppDatabaseCheck.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

namespace
{

// Files SQLite keeps beside a database while it writes it.
const char *const kSidecarSuffixes[] = { "-journal", "-wal", "-shm" };

// Something, even a dangling link, is at the path.
bool itemExists(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone; the second test makes a
    // dangling link count as present.
    return info.exists() || info.isSymLink();
}

void alertDamaged(const QString &messageKey, const QString &informativeKey, const QString &argument)
{
    KLAlertService::open(KLAlertRequest::Style::Warning, KLStringCat::localizedStringForKey(messageKey),
        KLStringCat::localizedStringForKey(informativeKey).arg(argument));
}

} // namespace

KLAppSupport::KLAppSupport()
    : KLAppSupport(KLVTL_URL::urlDatabaseApplication().toLocalFile())
{
}

KLAppSupport::KLAppSupport(const QString &databasePath)
    : m_databasePath(databasePath)
{
}

KLAppSupport::~KLAppSupport() = default;

std::shared_ptr<KLDatabase> KLAppSupport::connexionAppBase() const
{
    // The caller receives its own shared reference, so the object outlives a replacement made
    // meanwhile by another thread, though it may then be closed.
    QMutexLocker locker(&m_connexionMutex);
    return m_connexion;
}

void KLAppSupport::setConnexionAppBase(std::shared_ptr<KLDatabase> connexion)
{
    QMutexLocker locker(&m_connexionMutex);
    m_connexion = std::move(connexion);
    // Takes m_spellingsMutex while m_connexionMutex is held; code holding the spellings mutex must
    // therefore not ask for the connection, or two threads could block each other.
    forgetExceptionSpellings();
}

QString KLAppSupport::databasePath() const
{
    return m_databasePath;
}

QString KLAppSupport::templatePath()
{
    return KLVTL_URL::pathForResource(QStringLiteral("internalDb"), QStringLiteral("sqlite"));
}

bool KLAppSupport::connectDbPreferencesApplication(bool saveVersionIfCopied)
{
    bool copied = false;
    // Whatever is at the path is left alone here. If the copy fails, openConnexion finds no file
    // and gives false.
    if (!m_databasePath.isEmpty() && !itemExists(m_databasePath))
        copied = copyTemplate();
    return openConnexion(copied, saveVersionIfCopied);
}

bool KLAppSupport::openConnexion(bool copiedFromTemplate, bool saveVersionIfCopied)
{
    // Opening never makes an empty database in place of the template.
    std::shared_ptr<KLDatabase> connexion = KLDatabase::databaseWithPath(m_databasePath);
    connexion->setBusyRetryTimeout(50000);
    // A missing file or a folder is not opened; the connection stays closed and the state below
    // becomes Unavailable.
    if (QFileInfo(m_databasePath).isFile())
        connexion->open();
    if (const std::shared_ptr<KLDatabase> previous = connexionAppBase(); previous && previous != connexion)
        previous->close();
    // Published before the check and left in place, closed, after a failure: users have to test
    // isOpen() as well as null.
    setConnexionAppBase(connexion);

    // A file that does not open counts as Unavailable, not Damaged, so it is neither renamed nor
    // replaced.
    KLAppDatabaseCheck::State state = connexion->isOpen() ? KLAppDatabaseCheck::check(*connexion)
                                                          : KLAppDatabaseCheck::State::Unavailable;
    if (state == KLAppDatabaseCheck::State::Damaged) {
        // Closed before the rename, since Windows refuses to rename a file that SQLite holds open;
        // the same object is opened again on the new copy.
        connexion->close();
        const QString aside = putDamagedDatabaseAside();
        // The order matters: without a successful rename no template is written over the damaged
        // file. The new copy is checked too, so an unusable template ends in the first alert.
        if (aside.isEmpty() || !copyTemplate() || !connexion->open()
            || KLAppDatabaseCheck::check(*connexion) != KLAppDatabaseCheck::State::Sound) {
            connexion->close();
            alertDamaged(QStringLiteral("KLLOC_APPDB_IRREPARABLE"),
                QStringLiteral("KLLOC_APPDB_IRREPARABLE_INFO"),
                QDir::toNativeSeparators(QFileInfo(m_databasePath).absolutePath()));
            state = KLAppDatabaseCheck::State::Unavailable;
        } else {
            alertDamaged(QStringLiteral("KLLOC_APPDB_REMPLACEE"),
                QStringLiteral("KLLOC_APPDB_REMPLACEE_INFO"), QDir::toNativeSeparators(aside));
            state = KLAppDatabaseCheck::State::Sound;
            // The replacement counts as a copy, so the running version is recorded in it below.
            copiedFromTemplate = true;
        }
    }

    if (state != KLAppDatabaseCheck::State::Sound) {
        connexion->close();
        qWarning().noquote() << QStringLiteral("Impossible de se connecter à la base de l'application.");
        return false;
    }
    if (copiedFromTemplate && saveVersionIfCopied)
        saveVersion(currentVersionApplication());
    return true;
}

bool KLAppSupport::copyTemplate() const
{
    const QString source = templatePath();
    if (source.isEmpty())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // SQLite takes a zero-byte file for a valid empty database, so an empty template is refused
    // before anything is touched.
    if (bytes.isEmpty())
        return false;
    // Journals left by a database that is no longer there would be played
    // back into the new one.
    for (const char *suffix : kSidecarSuffixes)
        QFile::remove(m_databasePath + QLatin1String(suffix));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves no partial database at the path.
    QSaveFile out(m_databasePath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return KLFileHandleCat::commitSaveFile(out);
}

QString KLAppSupport::putDamagedDatabaseAside() const
{
    const QFileInfo info(m_databasePath);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    // internalDb.sqlite becomes internalDb-damaged-STAMP.sqlite; if that name is taken within the
    // same second, -1, then -2 follows the stamp.
    for (int n = 0;; ++n) {
        aside = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-damaged-")
            + stamp + (n ? QStringLiteral("-%1").arg(n) : QString()) + QLatin1Char('.') + info.suffix();
        if (!itemExists(aside))
            break;
    }
    if (!QFile::rename(m_databasePath, aside))
        return {};
    // The journals belong to the damaged file and go with it.
    for (const char *suffix : kSidecarSuffixes) {
        // The suffix goes after the whole new name, as in "x.sqlite-wal", where SQLite looks for
        // it when the renamed file is opened. A journal that cannot be moved is removed, so that
        // it is not applied to the new database.
        const QString sidecar = m_databasePath + QLatin1String(suffix);
        if (itemExists(sidecar) && !QFile::rename(sidecar, aside + QLatin1String(suffix)))
            QFile::remove(sidecar);
    }
    return aside;
}

bool KLAppSupport::closeConnexion()
{
    const std::shared_ptr<KLDatabase> connexion = connexionAppBase();
    // Having no connection counts as closed.
    return !connexion || connexion->close();
}

void KLAppSupport::supprimePreferencesApplication()
{
    KLUserDefaults::standardUserDefaults().removeAllStoredValues();

    if (m_databasePath.isEmpty() || !QFileInfo(m_databasePath).isFile())
        return;
    // Closed first, so that no journal of the old file outlives it.
    const std::shared_ptr<KLDatabase> previous = connexionAppBase();
    if (!closeConnexion())
        return;
    if (!QFile::remove(m_databasePath)) {
        // The file is still there, so the connection closed above is opened on it again.
        if (previous)
            previous->open();
        return;
    }
    for (const char *suffix : kSidecarSuffixes)
        QFile::remove(m_databasePath + QLatin1String(suffix));
    // Other threads find no connection while the new file is being made.
    setConnexionAppBase(nullptr);
    if (connectDbPreferencesApplication(true))
        saveVersion(currentVersionApplication());
}

void KLAppSupport::supprimeBookmarks() { }

bool KLAppSupport::performTransaction(const std::function<bool(KLDatabase &)> &work) const
{
    // The caller may already hold the connection's lock, as loadExceptions does, so
    // lockConnection() must be re-entrant within a thread.
    const std::shared_ptr<KLDatabase> connexion = connexionAppBase();
    if (!connexion || !connexion->isOpen())
        return false;
    // The spellings found before are forgotten before another thread can
    // read the lists again, whatever the work changed.
    const auto lock = connexion->lockConnection();
    bool done = false;
    {
        // The inner block ends the transaction, rolling back what was not committed, before the
        // spellings are forgotten.
        KLTransaction tx(connexion);
        done = tx && work(*connexion) && tx.commit();
    }
    forgetExceptionSpellings();
    return done;
}
