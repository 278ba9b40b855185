/*
 * Reads and replaces the window frame text saved for a list's path, through a database handle
 * supplied by the caller. Both functions give up at once when the handle is null or closed, and
 * report failure by their return value.
 */
#include "Listes/KLRequeteListesPositions.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"

#include <QDebug>

std::optional<QString> KLRequeteListesPositions::position(
    const std::shared_ptr<KLDatabase> &db, const QString &cheminListe)
{
    if (!db || !db->isOpen())
        return std::nullopt;
    const auto lock = db->lockConnection();
    std::unique_ptr<KLResultSet> rs = db->executeQuery(
        QStringLiteral("SELECT position FROM ListesPositions WHERE cheminListe = ? LIMIT 1"),
        { cheminListe });
    if (!rs)
        return std::nullopt;
    // Set as soon as a row is found, even if its text is empty, so a missing row can be told from
    // an empty frame.
    std::optional<QString> found;
    if (rs->next())
        found = rs->stringForColumn(QStringLiteral("position"));
    rs->close();
    return found;
}

bool KLRequeteListesPositions::savePosition(
    const std::shared_ptr<KLDatabase> &db, const QString &cheminListe, const QString &position)
{
    if (!db || !db->isOpen())
        return false;
    // Opened before the delete, so that a failed insert does not cost the row already removed.
    KLTransaction tx(db);
    if (!tx)
        return false;
    if (!db->executeUpdate(
            QStringLiteral("DELETE FROM ListesPositions WHERE cheminListe = ?"), { cheminListe })
        || !db->executeUpdate(
            QStringLiteral("INSERT INTO ListesPositions (cheminListe, position) VALUES (?, ?)"),
            { cheminListe, position })) {
        qWarning().noquote() << "ListesPositions: the frame was not saved:" << db->lastErrorMessage();
        return false;
    }
    return tx.commit();
}
