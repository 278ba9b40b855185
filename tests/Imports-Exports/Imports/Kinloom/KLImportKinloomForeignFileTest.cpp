// Another family file is outside input: whatever its rows and its schema
// hold, nothing of it reaches into the records of the open file, beyond what
// the merge of equal entries does. Each case crafts the other file's database
// with raw SQL (its declared types edited through the schema table, a
// generated column, identifiers beyond range, a long value, linked media
// folders) and imports it.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Imports-Exports/Imports/Kinloom/KLImportKinloom.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

// The open file: two persons (18 and 19) of one surname.
const char *const kTarget = R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (10, 'MORVAN', 'MORVAN');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (18, 10, 'Anna', 102), (19, 10, 'Pierre', 101);
UPDATE Preferences SET NextID = 20;
)SQL";

// The other file: Yann (2) and his daughter Mona (3), with a note, a media
// and its link.
const char *const kSource = R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (1, 'LE GALL', 'LE GALL');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (2, 1, 'Yann', 101), (3, 1, 'Mona', 102);
UPDATE Individus SET CodePere = 2 WHERE CodeID = 3;
INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (4, 3, 1, 'Née à Quimper');
INSERT INTO Medias (CodeID, FileName, FilePath) VALUES (5, 'a.jpg', '/photos/a.jpg');
INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (6, 5, 2);
UPDATE Preferences SET NextID = 7;
)SQL";

// Edits the declared type of a column in the schema table, as a hand editor
// of the file could; the rows stay as they are.
QString retype(const char *table, const char *from, const char *to)
{
    return QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, '%2', '%3') "
                          "WHERE type = 'table' AND name = '%1'; PRAGMA writable_schema = OFF;")
        .arg(QLatin1String(table), QLatin1String(from), QLatin1String(to));
}

struct Crafted {
    const char *name;
    // Statements run one after the other, each on a connection of its own
    // (a schema edit takes effect on the next one).
    QStringList steps;
    const char *refusal; // the key of the message (none: refused as damaged)
};

class KLImportKinloomForeignFileTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QString::fromUtf8(kTarget));
    }

    // A package made by the program, its database then edited step by step.
    QString makeSource(const QString &name, const QStringList &steps = {})
    {
        const QString package = root.path() + QLatin1Char('/') + name + QStringLiteral(".kmw");
        const QString working = root.path() + QLatin1Char('/') + name + QStringLiteral("-working.kinloom");
        auto created = KLDatabaseFiler::CreateNewFamilyFile(package, working);
        EXPECT_TRUE(created.ok());
        if (!created)
            return {};
        Database db = created.takeValue();
        seed(db, QString::fromUtf8(kSource));
        EXPECT_TRUE(KLDatabaseFiler::SaveFiler(package, working, db).ok());
        db->close();
        QFile::remove(working);
        for (const QString &step : steps) {
            Database edited = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(package));
            EXPECT_TRUE(edited->open());
            seed(edited, step);
            edited->close();
        }
        return package;
    }

    KLResult<KLImportKinloomReport> import(const QString &package)
    {
        KLImportKinloom engine(&familyDocument(), package);
        if (auto opened = engine.beginConnection(); !opened)
            return opened.error();
        return engine.importKinloom();
    }

    // The open file's counter, which the next import takes as its offset.
    qint64 offset() { return scalar(familyConnection(), QStringLiteral("SELECT NextID FROM Preferences")).toLongLong(); }
    QString targetPackage() { return familyDocument().packagePath(); }
};

TEST_F(KLImportKinloomForeignFileTest, ASoundFileComesWhole)
{
    const auto result = import(makeSource(QStringLiteral("Sound")));
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT CodePere FROM Individus WHERE CodeID = 23")),
        QStringLiteral("22"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT CodeProprietaire FROM Notes WHERE CodeID = 24")),
        QStringLiteral("23"));
}

TEST_F(KLImportKinloomForeignFileTest, ACraftedFileIsRefusedAndTheOpenFileLeftAsItWas)
{
    const QString setFather = QStringLiteral("UPDATE Individus SET CodePere = '18' WHERE CodeID = 3");
    const QString setOwner = QStringLiteral("UPDATE Notes SET CodeProprietaire = '19' WHERE CodeID = 4");
    // Noms again, its sort key computed from the name as it is read.
    const QString generated = QStringLiteral(
        "PRAGMA legacy_alter_table = ON;"
        "CREATE TABLE NomsX (CodeID INTEGER PRIMARY KEY, DateCreation TEXT, DateModification TEXT, Nom TEXT, "
        "NomTri TEXT GENERATED ALWAYS AS (Nom || hex(zeroblob(500000))) VIRTUAL, Rattachement INTEGER);"
        "INSERT INTO NomsX (CodeID, Nom) SELECT CodeID, Nom FROM Noms; DROP TABLE Noms;"
        "ALTER TABLE NomsX RENAME TO Noms;");
    const QList<Crafted> cases {
        // A father and a note's owner as text, under a declared type that
        // keeps any value (the file's check finds nothing to say), which the
        // open file's INTEGER columns would turn into its own identifiers.
        { "TextFatherUnderABlobType", { retype("Individus", "CodePere INTEGER", "CodePere BLOB"), setFather },
            "KLLOC_IMPORT_KINLOOM_REFUS_STRUCTURE" },
        { "TextNoteOwnerUntyped",
            { retype("Notes", "CodeProprietaire INTEGER", "CodeProprietaire"), setOwner },
            "KLLOC_IMPORT_KINLOOM_REFUS_STRUCTURE" },
        // Under our type, the file's check finds the text.
        { "TextFatherUnderOurType",
            { retype("Individus", "CodePere INTEGER", "CodePere BLOB"), setFather,
                retype("Individus", "CodePere BLOB", "CodePere INTEGER") },
            nullptr },
        { "IdentifierBeyondRange",
            { QStringLiteral("UPDATE Individus SET CodeID = 9223372036854775800 WHERE CodeID = 3") },
            "KLLOC_IMPORT_KINLOOM_REFUS_IDENTIFIANT" },
        { "IdentifierAboveTwoToThe53",
            { QStringLiteral("UPDATE Individus SET CodeID = 9007199254740993 WHERE CodeID = 3") },
            "KLLOC_IMPORT_KINLOOM_REFUS_IDENTIFIANT" },
        { "FatherBeyondRange",
            { QStringLiteral("UPDATE Individus SET CodePere = 9223372036854775800 WHERE CodeID = 3") },
            "KLLOC_IMPORT_KINLOOM_REFUS_LIEN" },
        { "NegativeFather", { QStringLiteral("UPDATE Individus SET CodePere = -19 WHERE CodeID = 3") },
            "KLLOC_IMPORT_KINLOOM_REFUS_LIEN" },
        { "GeneratedSortKey", { generated }, "KLLOC_IMPORT_KINLOOM_REFUS_STRUCTURE" },
        // A note longer than the program writes (9 million characters).
        { "NoteBeyondItsBound", { QStringLiteral("UPDATE Notes SET Note = hex(zeroblob(4500000))") },
            "KLLOC_IMPORT_KINLOOM_REFUS_TAILLE" },
    };
    const QStringList before = dump(familyConnection());
    for (const Crafted &crafted : cases) {
        SCOPED_TRACE(crafted.name);
        const QString package = makeSource(QLatin1String(crafted.name), crafted.steps);
        const auto result = import(package);
        ASSERT_FALSE(result.ok());
        if (crafted.refusal) {
            EXPECT_EQ(result.error().code, KLErrorCode::FileOpenFailed);
            EXPECT_EQ(result.error().messageKey.toStdString(), crafted.refusal) << result.error().detail.toStdString();
            // The alert names the file.
            EXPECT_EQ(result.error().arguments.value(0).toStdString(), QFileInfo(package).fileName().toStdString());
        } else {
            EXPECT_EQ(result.error().code, KLErrorCode::FileDamaged);
        }
        EXPECT_EQ(dump(familyConnection()), before);
        EXPECT_FALSE(QFileInfo::exists(targetPackage() + QStringLiteral("/Media/#25")));
    }
}

TEST_F(KLImportKinloomForeignFileTest, TheRefusalSaysWhichFileWhereAndThatNothingChanged)
{
    const KLError error { KLErrorCode::FileOpenFailed, QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_LIEN"), {},
        { QStringLiteral("Autre.kmw"), QStringLiteral("Individus"), QStringLiteral("CodePere") } };
    const QString shown = KLFamilyFileAlerts::withArguments(
        KLStringCat::localizedStringForKey(error.messageKey), error.arguments);
    const bool french = qEnvironmentVariable("KINLOOM_LANG") == QLatin1String("fr");
    for (const QString &words : { QStringLiteral("Autre.kmw"), QStringLiteral("Individus"), QStringLiteral("CodePere"),
             french ? QStringLiteral("n’a pas été modifié") : QStringLiteral("has not been changed") })
        EXPECT_TRUE(shown.contains(words)) << shown.toStdString();
}

TEST_F(KLImportKinloomForeignFileTest, MediaComeOnlyFromRegularFilesInsideThePackage)
{
    // Outside every package: a folder and a file that must stay there.
    const QString outside = root.path() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/#5")));
    writeFile(outside + QStringLiteral("/#5/a.jpg"), "secret");
    writeFile(outside + QStringLiteral("/a.jpg"), "secret");
    struct Layout {
        const char *name;
        const char *link; // inside the package
        const char *to; // under the outside folder
        const char *folder; // made inside the package first
    };
    for (const Layout &layout : { Layout { "MediaFolder", "Media", "", "" },
             Layout { "NumberedFolder", "Media/#5", "/#5", "Media" },
             Layout { "File", "Media/#5/a.jpg", "/a.jpg", "Media/#5" } }) {
        SCOPED_TRACE(layout.name);
        // A media of its own each time, which the open file does not hold.
        const QString package = makeSource(QLatin1String(layout.name),
            { QStringLiteral("UPDATE Medias SET FilePath = '/photos/%1/a.jpg'").arg(QLatin1String(layout.name)) });
        // The program made an empty media folder; the link takes its place
        // or goes into it.
        QDir(package + QStringLiteral("/Media")).removeRecursively();
        if (*layout.folder) {
            ASSERT_TRUE(QDir().mkpath(package + QLatin1Char('/') + QLatin1String(layout.folder)));
        }
        ASSERT_TRUE(QFile::link(outside + QLatin1String(layout.to), package + QLatin1Char('/') + QLatin1String(layout.link)));
        const qint64 media = 5 + offset();
        const auto result = import(package);
        // A link in the package refuses the file: nothing of it comes, and
        // no file from outside the package.
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().code, KLErrorCode::FileOpenFailed);
        EXPECT_EQ(result.error().messageKey, QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_MEDIA"));
        EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Medias WHERE CodeID = %1").arg(media))
                      .toLongLong(),
            0);
        EXPECT_FALSE(QFileInfo::exists(targetPackage() + QStringLiteral("/Media/#%1").arg(media)));
    }
    EXPECT_EQ(readFile(outside + QStringLiteral("/a.jpg")), QByteArray("secret"));
}

} // namespace
