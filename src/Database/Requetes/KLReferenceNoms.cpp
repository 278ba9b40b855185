/*
 * Answers lookups of first names and professions from one read-only SQLite connection shared by
 * the whole process. Each query takes the lock of the single Reference, gets the connection, which
 * is opened at the first need, and keeps the lock until its rows are read. setDatabasePath drops
 * that connection under the same lock, so the next query opens the new file.
 */
#include "Database/Requetes/KLReferenceNoms.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace
{

struct Reference {
    QMutex lock;
    QString path;
    // Set by the first attempt, whatever its outcome, so a file that cannot be opened is tried and
    // warned about once, until setDatabasePath clears the flag.
    bool tried = false;
    std::shared_ptr<KLDatabase> db;
};

Reference &reference()
{
    static Reference ref;
    return ref;
}

// The open connection, opened on first use; null when the file cannot be
// read. The caller holds the lock for the statement and its rows.
std::shared_ptr<KLDatabase> connection(Reference &ref)
{
    if (!ref.tried) {
        ref.tried = true;
        const QString path = ref.path.isEmpty()
            ? KLVTL_URL::pathForInstalledFile(QStringLiteral("data_Kinloom.sqlite"))
            : ref.path;
        if (!path.isEmpty()) {
            auto db = KLDatabase::databaseWithPath(path);
            if (db->openReadOnly())
                ref.db = db;
            else
                qWarning().noquote() << "The reference database cannot be read:" << path;
        }
    }
    return ref.db;
}

// Spaces around the text and its case do not count: " f " gives 'f'. Other texts, the empty one
// included, give '?'.
qint64 sexeForReference(const QString &text)
{
    const QString sexe = text.trimmed().toUpper();
    if (sexe == QLatin1String("M"))
        return 'm';
    if (sexe == QLatin1String("F"))
        return 'f';
    return '?';
}

} // namespace

namespace KLReferenceNoms
{

std::optional<Prenom> prenomFromBasePartagee(const QString &text)
{
    const QString key = KLStringCat::upperCaseNoDiacritic(text);
    if (key.isEmpty())
        return std::nullopt;
    Reference &ref = reference();
    // Declared before rs, so that the result set is destroyed while the lock is still held.
    QMutexLocker locker(&ref.lock);
    const auto db = connection(ref);
    if (!db)
        return std::nullopt;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT Prenom, Sexe FROM Prenoms WHERE Recherche = ? LIMIT 1"), { key });
    if (!rs || !rs->next())
        return std::nullopt;
    return Prenom { KLStringCat::unEscapeSQL(rs->stringForColumnIndex(0)),
        sexeForReference(KLStringCat::unEscapeSQL(rs->stringForColumnIndex(1))) };
}

QList<std::pair<QString, QString>> professions(const QString &language)
{
    QList<std::pair<QString, QString>> rows;
    Reference &ref = reference();
    QMutexLocker locker(&ref.lock);
    const auto db = connection(ref);
    if (!db)
        return rows;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT profession, Recherche FROM Professions WHERE locale = ? ORDER BY rowid"),
        { language });
    // A failed query leaves rs null and the list empty, as for a language without rows.
    while (rs && rs->next())
        rows.append({ KLStringCat::unEscapeSQL(rs->stringForColumnIndex(0)),
            KLStringCat::unEscapeSQL(rs->stringForColumnIndex(1)) });
    return rows;
}

void setDatabasePath(const QString &path)
{
    Reference &ref = reference();
    QMutexLocker locker(&ref.lock);
    if (ref.db)
        ref.db->close();
    ref.db.reset();
    ref.path = path;
    // Without this the next query would get the null connection left by the reset.
    ref.tried = false;
}

} // namespace KLReferenceNoms
