#pragma once

// Family files for tests, in a temporary folder of each test: small packages
// made from SQL text with small schema scripts of the fixture's own (found
// through the search path "kinloomscripts"), or a real family file created
// from the schema scripts shipped with the program, as the user creates one;
// rows seeded from SQL text and tables dumped as text for comparisons.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLResult.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// The value of a family-file operation, its error shown the way the
// document shows it (empty or null on failure), so that tests see the
// alerts a user would.
template <typename T> T klShown(KLResult<T> result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
    return result.takeValue();
}
inline bool klShown(const KLResult<void> &result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
    return result.ok();
}

class KLFamilyFileFixture : public ::testing::Test
{
public:
    using Database = std::shared_ptr<KLDatabase>;

    // The schema scripts that family-file operations run during a test: the
    // fixture's small ones, or those shipped with the program.
    enum class Scripts { Small, Shipped };

    static QByteArray readFile(const QString &path);
    // Fails the current test when the file cannot be written whole.
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QUrl url(const QString &path) { return QUrl::fromLocalFile(path); }

    // The first column of the first row as text, "<none>" without a row.
    static QString scalar(const Database &db, const QString &sql);
    // Runs SQL text of several statements; fails the current test when one
    // of them fails.
    static void seed(const Database &db, const QString &sql);
    // The rows of one table in row order, values joined by "|", NULL shown
    // as "NULL".
    static QStringList dumpTable(const Database &db, const QString &table);
    // Every row of every table, tables by name: "<table>:<row>" lines.
    static QStringList dump(const Database &db);
    static QStringList dumpFile(const QString &path);
    // The catalogue: "<type> <name> <sql>" lines by type and name.
    static QStringList dumpCatalogue(const Database &db);

    // A family database at the path, built by the program from the scripts
    // in use: tables, indexes, triggers, and the initial rows of the
    // application language unless told otherwise.
    static Database newFamilyDatabase(const QString &path, bool initialRows = true);

    // The tables of the small scripts: the settings row's table and two
    // tables, an index on one and a trigger between them.
    static QString createTablesScript();

protected:
    explicit KLFamilyFileFixture(Scripts scripts = Scripts::Small);

    void SetUp() override;
    void TearDown() override;

    QString packagePath(const QString &name) const;
    // A package whose database is built from SQL text.
    QString makePackage(const QString &name, const QString &sql);
    // A family database of the small schema with two persons, of version 23
    // or of the version given by the settings values.
    QString makeFamilyPackage(const QString &name, const QString &version = QStringLiteral("22, '23'"));

    // The document of the test, not open until createFamilyDocument().
    MyDocument &familyDocument();
    // Creates a family file in the package of the given name as the user
    // does, from the scripts in use, and opens it in the document of the
    // test.
    bool createFamilyDocument(const QString &name = QStringLiteral("Famille"));
    Database familyConnection() { return familyDocument().connection(); }
    void seed(const QString &sql) { seed(familyConnection(), sql); }
    QStringList dumpTable(const QString &table) { return dumpTable(familyConnection(), table); }

    QTemporaryDir root;
    // The folder of the small scripts (empty with the shipped ones).
    QString scripts;
    KLScriptedAlertService alerts;

private:
    Scripts m_scripts;
    std::unique_ptr<MyDocument> m_document;
};

// The fixture with the schema scripts shipped with the program.
class KLShippedFamilyFileFixture : public KLFamilyFileFixture
{
protected:
    KLShippedFamilyFileFixture()
        : KLFamilyFileFixture(Scripts::Shipped)
    {
    }
};
