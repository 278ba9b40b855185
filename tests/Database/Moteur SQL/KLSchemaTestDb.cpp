/*
 * Opens a SQLite database through the C library and runs the schema scripts on it, then reads back
 * what they made as plain numbers, text, query plans and column lists. Queries go through one
 * helper that prepares a statement, steps over its rows and finalises it, so no statement stays
 * open between calls. Failures are reported as gtest failures on the current test, and no error
 * code is returned. A separate table of expected names and column orders gives the schema to
 * compare with.
 */
#include "KLSchemaTestDb.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

namespace KLSchemaTest
{

// A file that does not open only records a failure, and the function goes on to return an empty
// string. EXPECT is used because ASSERT returns without a value and does not compile in a function
// that returns one.
QString readResource(const QString &resourcePath)
{
    QFile file(resourcePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resourcePath.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The database lives in memory and belongs to this connection alone, so two objects never see each
// other's tables and everything vanishes when the object is destroyed.
SqliteDb::SqliteDb()
{
    EXPECT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
}

// sqlite3_open expects UTF-8, hence the conversion. The temporary byte array lasts until the end
// of the full expression, long enough for the call.
SqliteDb::SqliteDb(const QString &path)
{
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_db), SQLITE_OK);
}

// A statement prepared through handle() must be finalised before this runs, because sqlite3_close
// refuses to close a connection that still has one. Closing a null handle does nothing.
SqliteDb::~SqliteDb()
{
    sqlite3_close(m_db);
}

void SqliteDb::runScript(const QString &resourcePath)
{
    const QString script = readResource(resourcePath);
    // An empty script would run without error in sqlite3_exec, so it is refused here. ASSERT
    // leaves this method only: the caller carries on with its next line.
    ASSERT_FALSE(script.isEmpty()) << resourcePath.toStdString();
    char *error = nullptr;
    // sqlite3_exec runs the statements of the script one after another and stops at the first
    // error. What ran before it stays in place unless the script opened a transaction.
    const int rc = sqlite3_exec(m_db, script.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << resourcePath.toStdString() << ": " << (error ? error : "");
    // The message is allocated by SQLite and must go back through sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(error);
}

// The order matters: indexes and triggers need their tables, and the first rows come last, so they
// are inserted with the triggers already active. A script that fails does not stop the ones after
// it.
void SqliteDb::runNewFileScripts(const QString &language)
{
    runScript(QStringLiteral(":/data/Schema/createTables.txt"));
    runScript(QStringLiteral(":/data/Schema/createIndexes.txt"));
    runScript(QStringLiteral(":/data/Schema/createTriggers.txt"));
    // The language is a folder name: "fr" gives :/data/Schema/fr/initializeNewFile.txt.
    runScript(QStringLiteral(":/data/Schema/%1/initializeNewFile.txt").arg(language));
}

// Takes one statement or several separated by semicolons. Rows that they return are dropped, since
// no callback is passed.
void SqliteDb::exec(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
}

namespace
{

// Runs a query and hands each row's statement to the callback.
template <typename F> void eachRow(sqlite3 *db, const QString &sql, F &&onRow)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // A length of -1 reads up to the terminating zero. Only the first statement of the text is
    // compiled; anything after its semicolon is ignored.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), -1, &stmt, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << sqlite3_errmsg(db);
    // When preparation fails SQLite leaves the statement null, so there is nothing to finalise and
    // the callback is never called. The readers below then return their starting value.
    if (rc != SQLITE_OK)
        return;
    // The callback must take what it needs at once: the text pointers of a row are valid only
    // until the next step.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        onRow(stmt);
    sqlite3_finalize(stmt);
}

// One column of every row of a query, as text.
QStringList textColumn(sqlite3 *db, const QString &sql, int column = 0)
{
    QStringList values;
    eachRow(db, sql, [&](sqlite3_stmt *s) {
        // fromUtf8 copies the bytes before the statement moves on. A NULL column comes as a null
        // pointer and becomes a null string, so it still counts as one entry in the list.
        values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)));
    });
    return values;
}

} // namespace

// Reads the first column. With several rows the last one wins; no row, or an SQL NULL, gives 0, so
// a test that expects 0 cannot tell these apart.
qint64 SqliteDb::integer(const QString &sql)
{
    qint64 value = 0;
    eachRow(m_db, sql, [&](sqlite3_stmt *s) { value = sqlite3_column_int64(s, 0); });
    return value;
}

// Works as integer() does, with the same 0 for no row and for NULL.
double SqliteDb::real(const QString &sql)
{
    double value = 0;
    eachRow(m_db, sql, [&](sqlite3_stmt *s) { value = sqlite3_column_double(s, 0); });
    return value;
}

// The last row wins, as in integer(). No row gives a null QString.
QString SqliteDb::text(const QString &sql)
{
    const QStringList values = textColumn(m_db, sql);
    return values.isEmpty() ? QString() : values.last();
}

QString SqliteDb::plan(const QString &sql)
{
    // Column 3 of EXPLAIN QUERY PLAN holds the readable detail, after the two node numbers and an
    // unused column. The query is only planned, not run, and each step of the plan becomes one
    // line.
    return textColumn(m_db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, 3).join(QLatin1Char('\n'));
}

QStringList SqliteDb::userTables()
{
    return textColumn(m_db,
        QStringLiteral("SELECT name, type FROM pragma_table_list WHERE schema = 'main' "
                       "AND type IN ('table', 'virtual') AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                       "ORDER BY name"));
}

QStringList SqliteDb::columns(const QString &table)
{
    // The table name goes between single quotes, so it must not contain one. An unknown table
    // gives an empty list. Sorting by cid keeps the declared order, and table_info leaves out
    // hidden columns, such as those of virtual tables.
    return textColumn(
        m_db, QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table));
}

// The order is part of the file format: an older file is compared column by
// column.
const QMap<QString, QStringList> &expectedTables()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QMap<QString, QStringList> tables = [] {
        QMap<QString, QStringList> t;
        // Ends with a comma so that the table's own columns can follow directly.
        const QString stamps = QStringLiteral("DateCreation,DateModification,");
        // Splits without trimming or dropping empty parts: "CodeID,Titre" gives two names, but a
        // stray space or a trailing comma would become part of the expected schema.
        auto cols = [](const QString &text) { return text.split(QLatin1Char(',')); };
        // The two date columns are not next to each other in this table, so stamps cannot be used
        // and they are written out.
        t[QStringLiteral("Preferences")] = cols(
            QStringLiteral("DatabaseVersion,UserField,GUID,VersionText,DateCreation,Signature,LastModifier,"
                           "DateModification,NextID,Num1Sosa,LocalisationEvent,LastRevision"));
        QString individus = QStringLiteral("CodeID,") + stamps
            + QStringLiteral(
                "CodeNom,CodeUnionParents,CodePere,CodeMere,Sexe,NomTri,Prenoms,PrenomsUCD,Prefixe,"
                "Suffixe,Surnom,Titre,Profession,PrefixeUCD,SuffixeUCD,SurnomUCD,TitreUCD,"
                "ProfessionUCD,Numero,SansPosterite,SansAlliance,Signature,Filiation,Marque,"
                "Confidentiel,Secondaire,FicheComplete,FicheCoherente,");
        // Adds thirteen columns, Champ0 to Champ12, each with its trailing comma so that
        // MainEventNaissanceTri can follow.
        for (int n = 0; n <= 12; ++n)
            individus += QStringLiteral("Champ%1,").arg(n);
        individus
            += QStringLiteral("MainEventNaissanceTri,MainEventDecesTri,CodeMainEventNaissance,"
                              "CodeMainEventDeces,AgeAuDecesTri,NombreEnfants,NombreUnions,NombreMedias,"
                              "CodeNote");
        t[QStringLiteral("Individus")] = cols(individus);
        t[QStringLiteral("IndividusFullText")]
            = cols(QStringLiteral("XrefIndividu,PrenomsUCD,ProfessionUCD"));
        t[QStringLiteral("Unions")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("Epoux,Epouse,TypeUnion,TypeUnionUCD,StatutUnion,"
                             "Confidentiel,Marque,MainEventMariageTri,"
                             "CodeMainEventMariage,AgeUnionEpouxTri,"
                             "AgeUnionEpouseTri,NombreEnfants,NombreMedias,CodeNote"));
        t[QStringLiteral("Evenements")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral(
                "CodeProprietaire,CodeRepository,EventType,CodeLieu,DateTri,DateGed,TimeGed,"
                "JourDeLAnnee,Subdivision,SubdivisionUCD,Titre,TitreUCD,ShowInTypesList,AgeSurActe,"
                "AgeLui,AgeElle,Cause,CauseUCD,RechercheActe,Prive,TriTypeUCD,TriTitreUCD,CodeNote,"
                "NombreMedias,NombreSources,NombreTemoins"));
        t[QStringLiteral("Lieux")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("Ville,CodeLieu,Departement,Region,Pays,Latitude,"
                             "Longitude,VilleUCD,CodeLieuUCD,DepartementUCD,"
                             "RegionUCD,PaysUCD,Rattachement,UppercaseByUser"));
        t[QStringLiteral("Noms")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("Nom,NomTri,NomUCD,Rattachement,UppercaseByUser"));
        t[QStringLiteral("Prenoms")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("Prenom,PrenomUCD,SexeDefaut,Rattachement,UppercaseByUser"));
        t[QStringLiteral("LiensPrenoms")]
            = cols(QStringLiteral("CodeID,") + stamps + QStringLiteral("XrefIndividu,XrefPrenom,Usuel"));
        t[QStringLiteral("Professions")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("NomProfession,NomProfessionUCD,Rattachement"));
        // This link table has no date columns, so stamps is left out, as in several tables below.
        t[QStringLiteral("LiensProfessionsIndi")] = cols(QStringLiteral("CodeID,IndiPtr,ProfessionPtr"));
        t[QStringLiteral("Sources")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral(
                "TypeSource,NatureActe,Certitude,SourcePrivee,DateGED,Titre,Document,Cote,Archivage,"
                "Numero,Auteur,Repository,TitreUCD,DocumentUCD,CoteUCD,ArchivageUCD,NumeroUCD,"
                "AuteurUCD,RepositoryUCD,Email,Url,DateUtilisation"));
        t[QStringLiteral("LiensSources")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("XrefSource,XrefProprietaire,TypeProprietaire,Citation"));
        t[QStringLiteral("Medias")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("DateGed,DateTri,MediaIntegre,FilePath,FilePathUCD,"
                             "FileName,FileNameUCD,CodeGUID,Private,DateModifFile,"
                             "DateUtilisation"));
        t[QStringLiteral("MediasVignette")] = cols(QStringLiteral("CodeID,Vignette"));
        t[QStringLiteral("LiensMedias")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("XrefMedia,XrefProprietaire,MediaPrincipal,Cadre,Ordre"));
        t[QStringLiteral("Notes")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("CodeProprietaire,TypeNote,Note,NoteRTF,NotePrivee"));
        t[QStringLiteral("LiensIndividus")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("XrefOrigine,XrefDestination,TypeLienIndividu,TagType,Commentaire,Age,Titre"));
        t[QStringLiteral("Adresses")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("NomsIndividus,Adresse1,Adresse2,CodePostal,Ville,Departement,Pays,Adresse1bis,"
                             "Adresse2bis,CodePostalbis,Villebis,Departementbis,Paysbis,Adresse2Activee,Tel,"
                             "TelPro,TelPortable,Fax,Email,Email2,PageWeb,Private"));
        t[QStringLiteral("LiensAdresses")] = cols(QStringLiteral("IndiPtr,AdressePtr"));
        t[QStringLiteral("Taches")] = cols(QStringLiteral("CodeID,") + stamps
            + QStringLiteral("Titre,Description,Priorite,TacheRealisee,DateEcheanceGed,DateAlerteGed"));
        t[QStringLiteral("LiensTachesAdresses")] = cols(QStringLiteral("CodeID,TachePtr,AdressesPtr"));
        t[QStringLiteral("LiensTachesIndis")] = cols(QStringLiteral("TachePtr,IndisPtr"));
        t[QStringLiteral("Favoris")] = cols(QStringLiteral("CodeID,XrefIndividu,Titre"));
        t[QStringLiteral("OrdreEnfants")] = cols(QStringLiteral("idOrdreEnfants"));
        t[QStringLiteral("OrdreUnions")] = cols(QStringLiteral("idOrdreUnions"));
        t[QStringLiteral("ChampsUtilisateur")] = cols(QStringLiteral("NumOrdre,Intitule,Tag,InUse"));
        t[QStringLiteral("DoublonsExclus")] = cols(QStringLiteral("XrefIndividu1,XrefIndividu2"));
        t[QStringLiteral("NumerosSosa")]
            = cols(QStringLiteral("CodeID,CodeIndi,SosaNum,Multiple,FirstSosaNum,Generation,CodeDeCujus"));
        t[QStringLiteral("NumerosDescendance")] = cols(QStringLiteral(
            "CodeID,CodeIndi,NumDescendance,Multiple,FirstNumDescendance,Generation,CodeIDIndiBase"));
        t[QStringLiteral("Redactions")] = cols(QStringLiteral("CodeID"));
        t[QStringLiteral("Transactions")] = cols(QStringLiteral("Do"));
        return t;
    }();
    return tables;
}

} // namespace KLSchemaTest
