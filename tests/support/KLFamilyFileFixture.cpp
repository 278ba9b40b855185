/*
 * Builds family files in a temporary folder and reads them back as text for comparison. SetUp()
 * writes the small scripts and points the search path at them, or leaves the path empty for the
 * shipped ones; newFamilyDatabase() and createFamilyDocument() then build from whichever is in
 * use. makePackage() and makeFamilyPackage() run only the SQL they are given, without the index
 * and trigger scripts. The search path belongs to the whole process, so it is reset both before
 * and after a test.
 */
#include "support/KLFamilyFileFixture.h"

#include "Database/Moteur SQL/KLDatabaseSchema.h"

namespace
{

const QString kScriptsSearchPath = QStringLiteral("kinloomscripts");

QString rowText(KLResultSet &rs)
{
    QStringList values;
    // A row (1, 'Martin', NULL) becomes 1|Martin|NULL.
    for (int i = 0; i < rs.columnCount(); ++i)
        values.append(rs.columnIndexIsNull(i) ? QStringLiteral("NULL") : rs.stringForColumnIndex(i));
    return values.join(QLatin1Char('|'));
}

} // namespace

QByteArray KLFamilyFileFixture::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty bytes as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void KLFamilyFileFixture::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed assertion leaves only this function; the caller carries on, with the test marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QString KLFamilyFileFixture::scalar(const Database &db, const QString &sql)
{
    auto rs = db->executeQuery(sql);
    if (!rs || !rs->next())
        return QStringLiteral("<none>");
    return rs->stringForColumnIndex(0);
}

void KLFamilyFileFixture::seed(const Database &db, const QString &sql)
{
    // Stops here on a null connection, which the next line would dereference; a failing script is
    // only reported and the test goes on.
    ASSERT_TRUE(db);
    EXPECT_EQ(db->executeScript(sql), 0) << sql.toStdString();
}

QStringList KLFamilyFileFixture::dumpTable(const Database &db, const QString &table)
{
    QStringList rows;
    // The explicit order keeps dumps comparable between files. A query that fails gives an empty
    // list, as an empty table does.
    auto rs = db->executeQuery(
        QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(KLDatabaseSchema::quotedIdentifier(table)));
    while (rs && rs->next())
        rows.append(rowText(*rs));
    return rows;
}

QStringList KLFamilyFileFixture::dump(const Database &db)
{
    // The names are gathered first, so the catalogue query is finished before the tables are read.
    // A table without rows adds no line; compare dumpCatalogue() to see that it exists.
    QStringList tables;
    if (auto rs = db->executeQuery(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
        while (rs->next())
            tables.append(rs->stringForColumnIndex(0));
    }
    QStringList lines;
    for (const QString &table : std::as_const(tables)) {
        for (const QString &row : dumpTable(db, table))
            lines.append(table + QLatin1Char(':') + row);
    }
    return lines;
}

QStringList KLFamilyFileFixture::dumpFile(const QString &path)
{
    auto db = KLDatabase::databaseWithPath(path);
    // Opened read-only so that dumping cannot alter the file under test. The marker line keeps a
    // failed opening apart from a database without rows, which gives an empty list.
    if (!db->openReadOnly())
        return { QStringLiteral("unreadable") };
    return dump(db);
}

QStringList KLFamilyFileFixture::dumpCatalogue(const Database &db)
{
    QStringList lines;
    if (auto rs
        = db->executeQuery(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))) {
        while (rs->next())
            lines << rs->stringForColumnIndex(0) + QLatin1Char(' ') + rs->stringForColumnIndex(1)
                    + QLatin1Char(' ') + rs->stringForColumnIndex(2);
    }
    return lines;
}

KLFamilyFileFixture::Database KLFamilyFileFixture::newFamilyDatabase(const QString &path, bool initialRows)
{
    Database db = KLDatabase::databaseWithPath(path);
    EXPECT_TRUE(db->open()) << path.toStdString();
    // Tables come first because the indexes and triggers name them. The initial rows go in last,
    // with the triggers already active. Failures are reported without stopping, and the connection
    // is returned open.
    EXPECT_TRUE(KLDatabaseSchema::CreateTables(db));
    EXPECT_TRUE(KLDatabaseSchema::CreateIndexes(db));
    EXPECT_TRUE(KLDatabaseSchema::CreateTriggers(db));
    if (initialRows) {
        EXPECT_TRUE(KLDatabaseSchema::InitializeNewFile(db));
    }
    return db;
}

QString KLFamilyFileFixture::createTablesScript()
{
    // The trigger script and makeFamilyPackage() insert into Journal and Individus by position, so
    // a column added or moved here must be followed there.
    return QStringLiteral(
        "CREATE TABLE Preferences (DatabaseVersion integer, UserField text, GUID text, VersionText "
        "text,\n"
        "  DateCreation text, Signature text, LastModifier text, DateModification text,\n"
        "  NextID integer, Num1Sosa integer);\n"
        "CREATE TABLE Individus (CodeID integer PRIMARY KEY, Nom text DEFAULT '', Prenoms text);\n"
        "CREATE TABLE Journal (CodeID integer, Texte text);\n");
}

KLFamilyFileFixture::KLFamilyFileFixture(Scripts scripts)
    : m_scripts(scripts)
{
}

void KLFamilyFileFixture::SetUp()
{
    ASSERT_TRUE(root.isValid());
    // The program's own scripts, whatever another test pointed at.
    QDir::setSearchPaths(kScriptsSearchPath, {});
    if (m_scripts == Scripts::Shipped)
        return;
    scripts = root.filePath(QStringLiteral("scripts"));
    QDir().mkpath(scripts + QStringLiteral("/en"));
    QDir().mkpath(scripts + QStringLiteral("/fr"));
    writeFile(scripts + QStringLiteral("/createTables.txt"), createTablesScript().toUtf8());
    writeFile(scripts + QStringLiteral("/createIndexes.txt"), "CREATE INDEX IndexNom ON Individus (Nom);\n");
    // The semicolons inside the quoted text and the trigger body do not end the statement, so the
    // script cannot be cut at each semicolon.
    writeFile(scripts + QStringLiteral("/createTriggers.txt"),
        "CREATE TRIGGER JournalIndividu AFTER INSERT ON Individus BEGIN\n"
        "  INSERT INTO Journal VALUES (NEW.CodeID, 'new; person');\n"
        "END;\n");
    const QByteArray initial = "INSERT INTO Preferences (DatabaseVersion, UserField, NextID, Num1Sosa)\n"
                               "  VALUES (22, '', 1, 0);\n";
    // Both languages get the same rows, so the result does not depend on the application language.
    writeFile(scripts + QStringLiteral("/en/initializeNewFile.txt"), initial);
    writeFile(scripts + QStringLiteral("/fr/initializeNewFile.txt"), initial);
    QDir::setSearchPaths(kScriptsSearchPath, { scripts });
}

void KLFamilyFileFixture::TearDown()
{
    // The document goes first, while the search path and the temporary folder it may use are still
    // in place.
    m_document.reset();
    QDir::setSearchPaths(kScriptsSearchPath, {});
}

QString KLFamilyFileFixture::packagePath(const QString &name) const
{
    return root.filePath(name + QStringLiteral(".kmw"));
}

QString KLFamilyFileFixture::makePackage(const QString &name, const QString &sql)
{
    const QString package = packagePath(name);
    // Creates the package folder along with Media; the database opened below needs that folder to
    // exist.
    QDir().mkpath(package + QStringLiteral("/Media"));
    const QString database = package + QLatin1Char('/') + name + QStringLiteral(".kinloom");
    auto db = KLDatabase::databaseWithPath(database);
    EXPECT_TRUE(db->open());
    seed(db, sql);
    // Closed so that the test can open the file through a connection of its own.
    db->close();
    return package;
}

QString KLFamilyFileFixture::makeFamilyPackage(const QString &name, const QString &version)
{
    // The version text fills two columns, so it must hold two values: the default gives VALUES
    // (22, '23', 3, 2), that is DatabaseVersion 22 and UserField '23'. NextID 3 follows the
    // persons 1 and 2. No trigger exists here, so Journal stays empty.
    return makePackage(name,
        createTablesScript()
            + QStringLiteral("INSERT INTO Preferences (DatabaseVersion, UserField, "
                             "NextID, Num1Sosa) VALUES (%1, 3, 2);"
                             "INSERT INTO Individus VALUES (1, 'Martin', 'Paul');"
                             "INSERT INTO Individus VALUES (2, 'Durand', 'Anne');")
                  .arg(version));
}

MyDocument &KLFamilyFileFixture::familyDocument()
{
    // Made on first use, then the same document until TearDown().
    if (!m_document)
        m_document = std::make_unique<MyDocument>();
    return *m_document;
}

bool KLFamilyFileFixture::createFamilyDocument(const QString &name)
{
    return familyDocument().createFamilyFile(url(packagePath(name)));
}
