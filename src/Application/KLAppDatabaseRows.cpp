/*
 * Runs single statements on the application database. Reads keep the connection lock from the
 * query until the row set is closed, while runUpdate() goes through the support object's
 * transaction, which hands its own database to updateRows().
 */
#include "Application/KLAppDatabaseRows.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <QDebug>

namespace
{

std::shared_ptr<KLDatabase> appDatabase()
{
    KLAppSupport *support = KLAppController::appSupport();
    std::shared_ptr<KLDatabase> db = support ? support->connexionAppBase() : nullptr;
    return db && db->isOpen() ? db : nullptr;
}

} // namespace

bool KLAppDatabaseRows::forEachRow(const QString &sql, const QVariantList &values,
    const std::function<void(KLResultSet &)> &row, bool firstOnly)
{
    const std::shared_ptr<KLDatabase> db = appDatabase();
    if (!db)
        return false;
    // Stays in scope until return, so the row callbacks run before it is released; a slow callback
    // keeps the connection that long.
    const auto lock = db->lockConnection();
    std::unique_ptr<KLResultSet> rs = db->executeQuery(sql, values);
    if (!rs)
        return false;
    while (rs->next()) {
        row(*rs);
        if (firstOnly)
            break;
    }
    rs->close();
    return true;
}

bool KLAppDatabaseRows::updateRows(KLDatabase &db, const QString &sql, const QVariantList &values)
{
    if (!db.executeUpdate(sql, values)) {
        qWarning().noquote() << "Application database: update failed:" << sql << db.lastErrorMessage();
        return false;
    }
    // Read straight after the update it counts for. Zero rows still gives true, so a missing row
    // does not report failure to the surrounding transaction.
    if (db.changes() == 0)
        qWarning().noquote() << "Application database: no row to update:" << sql << values;
    return true;
}

bool KLAppDatabaseRows::runUpdate(const QString &sql, const QVariantList &values)
{
    KLAppSupport *support = KLAppController::appSupport();
    return support
        && support->performTransaction([&](KLDatabase &db) { return updateRows(db, sql, values); });
}
