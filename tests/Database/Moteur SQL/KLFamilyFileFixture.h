#pragma once

// Small family files for tests: schema scripts written into a temporary
// folder (found through the "kinloomscripts" search path), packages made
// from SQL text, and a dump of a database's content for comparisons.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "Outils/Plateforme/KLResult.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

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
protected:
    // Two tables besides the settings row, an index and a trigger.
    static QString createTablesScript()
    {
        return QStringLiteral(
            "CREATE TABLE Preferences (DatabaseVersion integer, UserField text, GUID text, VersionText "
            "text,\n"
            "  DateCreation text, Signature text, LastModifier text, DateModification text,\n"
            "  NextID integer, Num1Sosa integer);\n"
            "CREATE TABLE Individus (CodeID integer PRIMARY KEY, Nom text DEFAULT '', Prenoms text);\n"
            "CREATE TABLE Journal (CodeID integer, Texte text);\n");
    }

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        scripts = root.filePath(QStringLiteral("scripts"));
        QDir().mkpath(scripts + QStringLiteral("/en"));
        QDir().mkpath(scripts + QStringLiteral("/fr"));
        writeFile(scripts + QStringLiteral("/createTables.txt"), createTablesScript().toUtf8());
        writeFile(
            scripts + QStringLiteral("/createIndexes.txt"), "CREATE INDEX IndexNom ON Individus (Nom);\n");
        writeFile(scripts + QStringLiteral("/createTriggers.txt"),
            "CREATE TRIGGER JournalIndividu AFTER INSERT ON Individus BEGIN\n"
            "  INSERT INTO Journal VALUES (NEW.CodeID, 'new; person');\n"
            "END;\n");
        const QByteArray initial = "INSERT INTO Preferences (DatabaseVersion, UserField, NextID, Num1Sosa)\n"
                                   "  VALUES (22, '', 1, 0);\n";
        writeFile(scripts + QStringLiteral("/en/initializeNewFile.txt"), initial);
        writeFile(scripts + QStringLiteral("/fr/initializeNewFile.txt"), initial);
        QDir::setSearchPaths(QStringLiteral("kinloomscripts"), { scripts });
    }

    void TearDown() override { QDir::setSearchPaths(QStringLiteral("kinloomscripts"), {}); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString packagePath(const QString &name) const { return root.filePath(name + QStringLiteral(".kmw")); }

    // A package whose database is built from SQL text (a full family schema
    // with the given settings row when the text is empty).
    QString makePackage(const QString &name, const QString &sql)
    {
        const QString package = packagePath(name);
        QDir().mkpath(package + QStringLiteral("/Media"));
        const QString database = package + QLatin1Char('/') + name + QStringLiteral(".kinloom");
        auto db = KLDatabase::databaseWithPath(database);
        EXPECT_TRUE(db->open());
        EXPECT_EQ(db->executeScript(sql), 0);
        db->close();
        return package;
    }

    // A family database of version 23 with two persons, or of the version
    // given by the settings values.
    QString makeFamilyPackage(const QString &name, const QString &version = QStringLiteral("22, '23'"))
    {
        return makePackage(name,
            createTablesScript()
                + QStringLiteral("INSERT INTO Preferences (DatabaseVersion, UserField, "
                                 "NextID, Num1Sosa) VALUES (%1, 3, 2);"
                                 "INSERT INTO Individus VALUES (1, 'Martin', 'Paul');"
                                 "INSERT INTO Individus VALUES (2, 'Durand', 'Anne');")
                      .arg(version));
    }

    // Every row of every table, in a fixed order, as text.
    static QStringList dump(const std::shared_ptr<KLDatabase> &db)
    {
        QStringList tables;
        if (auto rs = db->executeQuery(
                QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
            while (rs->next())
                tables.append(rs->stringForColumnIndex(0));
        }
        QStringList lines;
        for (const QString &table : std::as_const(tables)) {
            auto rs = db->executeQuery(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            while (rs && rs->next()) {
                QStringList values;
                for (int i = 0; i < rs->columnCount(); ++i)
                    values.append(
                        rs->columnIndexIsNull(i) ? QStringLiteral("NULL") : rs->stringForColumnIndex(i));
                lines.append(table + QLatin1Char(':') + values.join(QLatin1Char('|')));
            }
        }
        return lines;
    }

    static QStringList dumpFile(const QString &path)
    {
        auto db = KLDatabase::databaseWithPath(path);
        if (!db->openReadOnly())
            return { QStringLiteral("unreadable") };
        return dump(db);
    }

    QTemporaryDir root;
    QString scripts;
};
