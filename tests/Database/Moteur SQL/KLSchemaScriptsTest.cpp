// The schema scripts shipped with the program, run whole on a bare SQLite
// connection: tables and columns, defaults, indexes, the full-text table and
// the triggers that keep derived columns current.
#include "KLSchemaTestDb.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

namespace
{

using KLSchemaTest::expectedTables;
using KLSchemaTest::SqliteDb;

// The parameter is the language code that picks the scripts to run.
class KLSchemaScriptsLanguageTest : public ::testing::TestWithParam<QString>
{
};

TEST_P(KLSchemaScriptsLanguageTest, NewFileHasEveryTableColumnAndTheSettingsRow)
{
    SqliteDb db;
    db.runNewFileScripts(GetParam());

    const QStringList tables = db.userTables();
    // The count is compared as well as the names: with each expected table found below, equal
    // counts leave no room for an extra one.
    EXPECT_EQ(tables.size(), expectedTables().size()) << tables.join(QLatin1Char(' ')).toStdString();
    for (auto it = expectedTables().cbegin(); it != expectedTables().cend(); ++it) {
        EXPECT_TRUE(tables.contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(db.columns(it.key()), it.value()) << it.key().toStdString();
    }

    EXPECT_EQ(db.text(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(*) FROM Preferences")), 1);
    EXPECT_EQ(db.integer(QStringLiteral("SELECT DatabaseVersion FROM Preferences")), 22);
    EXPECT_GE(db.integer(QStringLiteral("SELECT NextID FROM Preferences")), 1);
    EXPECT_EQ(db.integer(QStringLiteral("SELECT Num1Sosa FROM Preferences")), 0);
    EXPECT_EQ(db.integer(QStringLiteral("SELECT LastRevision FROM Preferences")), 0);
    // The three texts are joined so that one comparison covers them: a single character in one of
    // them would show.
    EXPECT_EQ(
        db.text(QStringLiteral("SELECT UserField || LocalisationEvent || GUID FROM Preferences")), QString());

    // The thirteen user-defined fields, labelled in the file's language.
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(DISTINCT NumOrdre) FROM ChampsUtilisateur "
                                        "WHERE NumOrdre BETWEEN 0 AND 12")),
        13);
    // The labels count from 1 and NumOrdre from 0: number 0 is "Champ 1" and number 12 is "Champ
    // 13".
    const QString first
        = GetParam() == QLatin1String("fr") ? QStringLiteral("Champ 1") : QStringLiteral("Field 1");
    const QString last
        = GetParam() == QLatin1String("fr") ? QStringLiteral("Champ 13") : QStringLiteral("Field 13");
    EXPECT_EQ(db.text(QStringLiteral("SELECT Intitule FROM ChampsUtilisateur WHERE NumOrdre = 0")), first);
    EXPECT_EQ(db.text(QStringLiteral("SELECT Intitule FROM ChampsUtilisateur WHERE NumOrdre = 12")), last);
    EXPECT_EQ(
        db.integer(QStringLiteral("SELECT COUNT(*) FROM ChampsUtilisateur WHERE InUse != 0 OR Tag != ''")),
        0);
}

INSTANTIATE_TEST_SUITE_P(Languages, KLSchemaScriptsLanguageTest,
    ::testing::Values(QStringLiteral("en"), QStringLiteral("fr")),
    [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

TEST(KLSchemaScripts, EveryColumnHasADefaultThatTheQueriesExpect)
{
    SqliteDb db;
    db.runNewFileScripts(QStringLiteral("en"));

    // A row written with nothing but its key holds no NULL anywhere (the dumps
    // stop at the first NULL) except the thumbnail's data.
    for (auto it = expectedTables().cbegin(); it != expectedTables().cend(); ++it) {
        const QString &table = it.key();
        // Preferences already has its single row from the scripts, and a second would disturb the
        // queries that read it without a condition. The full-text table is a virtual one, whose
        // columns take no defaults.
        if (table == QLatin1String("IndividusFullText") || table == QLatin1String("Preferences"))
            continue;
        // Each column that is not named takes its default, and here none is named. The rows stay
        // in place: the queries further down read them.
        db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
        for (const QString &column : it.value()) {
            if (table == QLatin1String("MediasVignette") && column == QLatin1String("Vignette"))
                continue;
            // The count covers the rows written by the scripts as well as the new one, so a NULL
            // in either is reported with its table and column.
            EXPECT_EQ(
                db.integer(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL").arg(table, column)), 0)
                << table.toStdString() << "." << column.toStdString();
        }
    }

    // The value is a double so that integer and real columns share one list. The numbers used are
    // whole and below 2^53, so they can be compared exactly.
    struct Expected {
        const char *sql;
        double value;
    };
    // These queries need no condition, because each of their tables holds one row: the one
    // inserted above or, for Preferences, the row of the scripts. The unset value is not the same
    // everywhere: two sort columns of Individus start at 100000000000 and others at 0, so a query
    // that looks for unset rows must use the value of its own column.
    const Expected cases[] = {
        { "SELECT MainEventNaissanceTri FROM Individus", 100000000000.0 },
        { "SELECT MainEventDecesTri FROM Individus", 100000000000.0 },
        { "SELECT AgeAuDecesTri FROM Individus", 0 },
        { "SELECT Sexe FROM Individus", 63 },
        { "SELECT MainEventMariageTri FROM Unions", 0 },
        { "SELECT AgeUnionEpouxTri + AgeUnionEpouseTri FROM Unions", 0 },
        { "SELECT DateTri FROM Evenements", 0 },
        { "SELECT JourDeLAnnee FROM Evenements", 0 },
        { "SELECT ShowInTypesList FROM Evenements", 1 },
        { "SELECT NatureActe FROM Sources", 5 },
        { "SELECT DateTri FROM Medias", 0 },
        { "SELECT Latitude + Longitude FROM Lieux", 0 },
        { "SELECT NextID FROM Preferences", 1 },
    };
    for (const Expected &c : cases)
        EXPECT_EQ(db.real(QString::fromLatin1(c.sql)), c.value) << c.sql;

    // Texts default to the empty text, which the queries compare with ''.
    EXPECT_EQ(
        db.integer(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE NomTri = '' AND Numero = ''")), 1);
    // length() of a NULL is NULL, which does not equal 0, so this counts the row only if it holds
    // a real empty text.
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(*) FROM Lieux WHERE length(VilleUCD) = 0")), 1);
    // SQLite orders any text after any number, so an empty text as the default of a numeric column
    // would be counted here as greater than 0.
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(*) FROM Sources WHERE DateUtilisation > 0")), 0);
}

TEST(KLSchemaScripts, NullValuesTakeTheDefaultAndQuotedNumbersCompareAsNumbers)
{
    SqliteDb db;
    db.runNewFileScripts(QStringLiteral("en"));

    // A DEFAULT clause by itself serves a column that is left out; a NULL given in so many words
    // would be stored. The columns must therefore replace it themselves. Joining with || gives
    // NULL as soon as one side is NULL, so the single text "text:0" proves both columns.
    db.exec(QStringLiteral("INSERT INTO Noms (CodeID, Nom, Rattachement) VALUES (5, NULL, NULL)"));
    EXPECT_EQ(db.text(QStringLiteral("SELECT typeof(Nom) || ':' || Rattachement FROM Noms WHERE CodeID = 5")),
        QStringLiteral("text:0"));
    // The same rule must hold when an existing row is changed, not just when it is inserted.
    db.exec(QStringLiteral("UPDATE Noms SET NomUCD = NULL WHERE CodeID = 5"));
    EXPECT_EQ(
        db.text(QStringLiteral("SELECT typeof(NomUCD) FROM Noms WHERE CodeID = 5")), QStringLiteral("text"));

    // Statements compare numeric columns with quoted literals.
    db.exec(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe) VALUES (7, 5, '102')"));
    // The numbers are quoted on purpose. A column with a numeric type turns '2451545.5' into a
    // number as it stores it.
    db.exec(QStringLiteral(
        "INSERT INTO Evenements (CodeID, DateTri, JourDeLAnnee) VALUES (8, '2451545.5', '60')"));
    db.exec(QStringLiteral("INSERT INTO LiensIndividus (CodeID, TypeLienIndividu) VALUES (9, 107)"));
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE Sexe = '102'")), 1);
    // The column's numeric type turns '0.0' into the number 0 before comparing, so an event whose
    // DateTri is 0 would be left out. Compared as texts, "0" and "0.0" would differ and that event
    // would be counted.
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE DateTri != '0.0'")), 1);
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE JourDeLAnnee = '60'")), 1);
    // Here the value was stored from a plain number and is looked for as a quoted one. In a column
    // without a type, a number never equals a text in SQLite, and nothing would be found.
    EXPECT_EQ(
        db.integer(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus WHERE TypeLienIndividu = '107'")), 1);

    // Identifiers keep their whole 64-bit value.
    db.exec(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, CodePere) VALUES (9007199254740993, 5, "
                           "9223372036854775807)"));
    // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold: passing
    // through one would turn it into 9007199254740992. The other value is the largest signed
    // 64-bit integer.
    EXPECT_EQ(db.integer(QStringLiteral("SELECT CodePere FROM Individus WHERE CodeID = 9007199254740993")),
        Q_INT64_C(9223372036854775807));
}

TEST(KLSchemaScripts, LookupsJoinsAndRangesUseAnIndex)
{
    SqliteDb db;
    db.runNewFileScripts(QStringLiteral("en"));

    // These are the lookups that must not read a whole table: by owner, by parent, by range of
    // names or dates, and both ways through the link tables. A lookup that comes to need an index
    // belongs in this list, so that dropping the index later makes the test fail.
    const char *queries[] = {
        "SELECT CodeID FROM Individus WHERE CodeNom = 3",
        "SELECT CodeID FROM Individus WHERE CodeUnionParents = 3",
        "SELECT CodeID FROM Individus WHERE CodePere = 3",
        "SELECT CodeID FROM Individus WHERE CodeMere = 3",
        "SELECT CodeID FROM Individus WHERE MainEventNaissanceTri BETWEEN 1 AND 2",
        "SELECT CodeID FROM Individus WHERE NomTri >= 'DUP' AND NomTri <= 'DUQ'",
        "SELECT CodeID FROM Individus WHERE DateModification >= '2020-01-01 00:00:00'",
        "SELECT CodeID FROM Unions WHERE Epoux = 3",
        "SELECT CodeID FROM Unions WHERE Epouse = 3",
        "SELECT CodeID FROM Evenements WHERE CodeProprietaire = 3 AND EventType IN (4,8)",
        "SELECT CodeID FROM Evenements WHERE CodeLieu = 3",
        "SELECT CodeID FROM Evenements WHERE DateTri >= 1.0 AND DateTri <= 2.0",
        "SELECT CodeID FROM Evenements WHERE TitreUCD >= 'A' AND TitreUCD <= 'B'",
        "SELECT CodeID FROM Lieux WHERE VilleUCD = 'PARIS'",
        "SELECT CodeID FROM Lieux WHERE Rattachement = 3",
        "SELECT CodeID FROM Noms WHERE NomTri = 'X'",
        "SELECT CodeID FROM Noms WHERE NomUCD >= 'DUP' AND NomUCD <= 'DUQ'",
        "SELECT CodeID FROM Prenoms WHERE PrenomUCD = 'JEAN'",
        "SELECT CodeID FROM LiensPrenoms WHERE XrefIndividu = 3",
        "SELECT CodeID FROM LiensPrenoms WHERE XrefPrenom = 3",
        "SELECT CodeID FROM Professions WHERE NomProfessionUCD = 'X'",
        "SELECT CodeID FROM LiensProfessionsIndi WHERE IndiPtr = 3",
        "SELECT CodeID FROM LiensProfessionsIndi WHERE ProfessionPtr = 3",
        "SELECT CodeID FROM Sources WHERE AuteurUCD >= 'A' AND AuteurUCD <= 'B'",
        "SELECT CodeID FROM LiensSources WHERE XrefSource = 3",
        "SELECT CodeID FROM LiensSources WHERE XrefProprietaire = 3",
        "SELECT CodeID FROM Medias WHERE FilePath = '/a'",
        "SELECT CodeID FROM Medias WHERE FilePathUCD = '/A'",
        "SELECT CodeID FROM LiensMedias WHERE XrefMedia = 3",
        "SELECT CodeID FROM LiensMedias WHERE XrefProprietaire = 3",
        "SELECT CodeID FROM Notes WHERE CodeProprietaire = 3",
        "SELECT CodeID FROM LiensIndividus WHERE XrefOrigine = 3",
        "SELECT CodeID FROM LiensIndividus WHERE XrefDestination = 3",
        "SELECT AdressePtr FROM LiensAdresses WHERE IndiPtr = 3",
        "SELECT IndiPtr FROM LiensAdresses WHERE AdressePtr = 3",
        "SELECT CodeID FROM LiensTachesAdresses WHERE TachePtr = 3",
        "SELECT IndisPtr FROM LiensTachesIndis WHERE TachePtr = 3",
        "SELECT TachePtr FROM LiensTachesIndis WHERE IndisPtr = 3",
        "SELECT CodeID FROM Favoris WHERE XrefIndividu = 3",
        "SELECT Intitule FROM ChampsUtilisateur WHERE NumOrdre = 3",
        "SELECT XrefIndividu1 FROM DoublonsExclus WHERE XrefIndividu2 = 3",
        "SELECT SosaNum FROM NumerosSosa WHERE CodeIndi = 3 AND CodeDeCujus = 4",
        "SELECT CodeIndi FROM NumerosSosa WHERE SosaNum > 5 AND CodeDeCujus = 4 ORDER BY SosaNum LIMIT 1",
    };
    for (const char *query : queries) {
        // The tables are nearly empty, which does not matter: without the statistics that ANALYZE
        // gathers, SQLite chooses its plan from the schema and the query, not from the number of
        // rows.
        const QString plan = db.plan(QString::fromLatin1(query));
        // Three wordings are accepted. A covering index is written "USING COVERING INDEX", which
        // does not contain "USING INDEX", and a search by row id names the primary key.
        EXPECT_TRUE(plan.contains(QLatin1String("USING INDEX"))
            || plan.contains(QLatin1String("COVERING INDEX")) || plan.contains(QLatin1String("PRIMARY KEY")))
            << query << "\n"
            << plan.toStdString();
    }

    // The sequences keep their row order: no index may reorder them.
    EXPECT_EQ(db.integer(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                        "AND tbl_name IN ('OrdreEnfants', 'OrdreUnions')")),
        0);
    // Inserted out of order on purpose: 30, 10, 20 is neither rising nor falling, so a sort in
    // either direction would show.
    for (int id : { 30, 10, 20 })
        db.exec(QStringLiteral("INSERT INTO OrdreEnfants VALUES (%1)").arg(id));
    // Reading the table from end to end gives the rows as they were inserted. With an index on the
    // column, or with the column as integer primary key, the IN list would be looked up value by
    // value in rising order and give 10,20,30.
    EXPECT_EQ(db.text(QStringLiteral("SELECT group_concat(idOrdreEnfants) FROM OrdreEnfants "
                                     "WHERE idOrdreEnfants IN (10,20,30)")),
        QStringLiteral("30,10,20"));
}

TEST(KLSchemaScripts, FullTextRowIsFoundByThePersonsIdentifier)
{
    SqliteDb db;
    db.runNewFileScripts(QStringLiteral("en"));

    // The person's identifier is written twice, as docid, which is the row id of a full-text
    // table, and as XrefIndividu, an ordinary column. The two must stay equal for a person to be
    // reached by docid. The value 2^53 + 1 also shows that it does not pass through a double.
    db.exec(
        QStringLiteral("INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                       "VALUES (9007199254740993, 9007199254740993, 'JEAN PIERRE (PIERROT)', 'LABOUREUR')"));
    db.exec(QStringLiteral("INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                           "VALUES (12, 12, 'MARIE', '')"));

    // Updating one person's row reaches it by row id, not by a scan.
    const QString byId
        = db.plan(QStringLiteral("UPDATE IndividusFullText SET PrenomsUCD = 'X' WHERE docid = 12"));
    const QString scan
        = db.plan(QStringLiteral("UPDATE IndividusFullText SET PrenomsUCD = 'X' WHERE XrefIndividu = 12"));
    // The two updates aim at the same row, and only the condition differs. If their plans were
    // equal, the docid would bring nothing over a scan.
    EXPECT_NE(byId, scan);
    // For a virtual table the plan gives the number of the strategy chosen by the module. In
    // SQLite's full-text module, 1 is the lookup by docid and 0 the scan of the whole table.
    EXPECT_TRUE(byId.contains(QLatin1String("INDEX 1:"))) << byId.toStdString();

    // The MATCH forms of the searches: prefix, whole word, and the contains
    // form, which the module reads as a prefix.
    const char *matches[][2] = {
        { "PIER*", "9007199254740993" },
        { "PIERRE", "9007199254740993" },
        { "*PIER*", "9007199254740993" },
        { "PIERROT", "9007199254740993" },
        { "MAR*", "12" },
        { "LABOUREUR", "" },
    };
    // The first row holds JEAN, PIERRE and PIERROT, the last in parentheses that the module does
    // not count as part of the word. LABOUREUR stands in ProfessionUCD of that same row, so a
    // search limited to PrenomsUCD must not find it.
    for (const auto &m : matches) {
        // group_concat would list each row found, so the expected text also proves that the other
        // person does not match.
        EXPECT_EQ(db.text(QStringLiteral("SELECT group_concat(XrefIndividu) FROM IndividusFullText "
                                         "WHERE PrenomsUCD MATCH '%1'")
                              .arg(QString::fromLatin1(m[0]))),
            QString::fromLatin1(m[1]))
            << m[0];
    }
    EXPECT_EQ(
        db.text(QStringLiteral("SELECT docid FROM IndividusFullText WHERE XrefIndividu = 9007199254740993")),
        QStringLiteral("9007199254740993"));
}

TEST(KLSchemaScripts, TriggersKeepCountersAndNotePointersCurrent)
{
    SqliteDb db;
    db.runNewFileScripts(QStringLiteral("en"));

    // A link or a note names its owner by identifier alone, with no table beside it. Person 1,
    // union 2 and event 3 therefore have different numbers, so that each link below reaches a
    // single owner.
    db.exec(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom) VALUES (1, 50)"));
    db.exec(QStringLiteral("INSERT INTO Unions (CodeID, Epoux) VALUES (2, 1)"));
    db.exec(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (3, 1, 4)"));

    // Gives the derived columns as one text: media/note for the person, the same for the union,
    // then media/note/sources/witnesses for the event. CodeNote is the identifier of the note and
    // not a count. If one of the three rows were missing, the whole text would be NULL.
    auto counters = [&db]() {
        return db.text(QStringLiteral(
            "SELECT (SELECT NombreMedias || '/' || CodeNote FROM Individus WHERE CodeID = 1) || ' ' || "
            "(SELECT NombreMedias || '/' || CodeNote FROM Unions WHERE CodeID = 2) || ' ' || "
            "(SELECT NombreMedias || '/' || CodeNote || '/' || NombreSources || '/' || NombreTemoins "
            "FROM Evenements WHERE CodeID = 3)"));
    };
    EXPECT_EQ(counters(), QStringLiteral("0/0 0/0 0/0/0/0"));

    db.exec(
        QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (10, 9, 1)"));
    // The same media is linked a second time to the same person. The links are counted, not the
    // distinct media, so the person gets to 2.
    db.exec(
        QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (11, 9, 1)"));
    db.exec(
        QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (12, 9, 3)"));
    db.exec(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (20, 2)"));
    db.exec(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (21, 3)"));
    db.exec(
        QStringLiteral("INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (30, 8, 3)"));
    // The event is the origin of the link and the person its destination. The event's
    // NombreTemoins goes up for this row.
    db.exec(
        QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                       "VALUES (40, 3, 1, 106)"));
    // A type-100 row and a person link are not witnesses of the event.
    db.exec(
        QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                       "VALUES (41, 3, 1, 100)"));
    db.exec(
        QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                       "VALUES (42, 1, 3, 5)"));
    // The person has links 10 and 11, the union has note 20, and the event has link 12, note 21,
    // source link 30 and witness 40. Rows 41 and 42 have added nothing.
    EXPECT_EQ(counters(), QStringLiteral("2/0 0/20 1/21/1/1"));

    // Moving and removing links and notes.
    db.exec(QStringLiteral("UPDATE LiensMedias SET XrefProprietaire = 2 WHERE CodeID = 11"));
    // A move concerns two owners: note 20 must leave the union, whose pointer goes back to 0, and
    // appear on the person.
    db.exec(QStringLiteral("UPDATE Notes SET CodeProprietaire = 1 WHERE CodeID = 20"));
    // The link stays, but its type changes from 106 to 100, so the event loses its witness without
    // any row being deleted.
    db.exec(QStringLiteral("UPDATE LiensIndividus SET TypeLienIndividu = 100 WHERE CodeID = 40"));
    // Link 11 went from the person to the union, so each now has one media. The person points to
    // note 20, and the event keeps its media, note and source but has no witness left.
    EXPECT_EQ(counters(), QStringLiteral("1/20 1/0 1/21/1/0"));
    // A DELETE without a condition still fires the triggers row by row: SQLite empties a table in
    // one go only when it has none. The three owners must all come back to 0.
    db.exec(QStringLiteral("DELETE FROM LiensMedias"));
    db.exec(QStringLiteral("DELETE FROM Notes WHERE CodeID = 21"));
    db.exec(QStringLiteral("DELETE FROM LiensSources"));
    // Note 20 was not deleted, so the person still points to it.
    EXPECT_EQ(counters(), QStringLiteral("0/20 0/0 0/0/0/0"));

    // Links made for an owner that is written afterwards (an entry window's
    // temporary owner re-pointed, or an import) are counted when it arrives.
    db.exec(
        QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (13, 9, 60)"));
    // Owner 60 is in no table yet. The row must be accepted all the same, so a foreign key on the
    // owner would break this order of work.
    db.exec(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (22, 60)"));
    db.exec(
        QStringLiteral("INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (31, 8, 60)"));
    // The 7 is wrong on purpose: the count given with the new row must give way to the number of
    // links that are really waiting for it.
    db.exec(
        QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, NombreMedias) VALUES (60, 1, 7)"));
    // One media link, note 22 and one source link were waiting for event 60, hence 1/22/1. A
    // trigger that merely added to the given value would show 8 as the first number.
    EXPECT_EQ(db.text(QStringLiteral("SELECT NombreMedias || '/' || CodeNote || '/' || NombreSources "
                                     "FROM Evenements WHERE CodeID = 60")),
        QStringLiteral("1/22/1"));
}

} // namespace
