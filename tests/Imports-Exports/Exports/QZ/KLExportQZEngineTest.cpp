// The export engine on a small family: who and what goes out, each record
// once, masking, the options, and the script run by the sqlite3 shell.
#include "Imports-Exports/Exports/QZ/KLExportQZTestSupport.h"

#include "MainDocument/KLIndiNavigation.h"

namespace
{

// Three generations around Pierre MORVAN (1): his confidential wife Marie
// (2), their son Jean (3000000000, an identifier beyond 32 bits) married
// to Anne (4), and Paul (5), Jean's son. A free union, a marriage, a
// person's event of type 38, a witness of type 107 and one of 101, a person
// link, a note of two lines, a surname with double quotes, a source and a
// private source, a private event, media on Pierre.
const char *kFamille = R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (10, 'MORVAN', 'MORVAN	MORVAN'),
  (11, 'LE "GALL"', 'GALL	"GALL"	LE '), (12, 'TANGUY', 'TANGUY	TANGUY');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Profession, Numero, Suffixe, Surnom, Titre,
  CodeMainEventNaissance, CodeMainEventDeces, MainEventNaissanceTri, CodeNote)
  VALUES (1, 10, 'Pierre', 109, 'Cultivateur', 'A1', 'Jr', 'Pierrot', 'Comte', 200, 201, 2396852.5, 900);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Confidentiel, Profession, Numero, Suffixe, Surnom,
  Titre, CodeMainEventNaissance, MainEventNaissanceTri, CodeNote)
  VALUES (2, 11, 'Marie', 102, 1, 'Couturière', 'B2', 'Sr', 'Mimi', 'Dame', 202, 2397000.5, 901);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, CodeUnionParents, Filiation)
  VALUES (3000000000, 10, 'Jean', 109, 1, 2, 100, 2);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (4, 12, 'Anne', 102);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, CodeUnionParents)
  VALUES (5, 10, 'Paul', 109, 3000000000, 4, 101);
INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion, CodeMainEventMariage, MainEventMariageTri)
  VALUES (100, 1, 2, 5, 210, 2404000.5), (101, 3000000000, 4, 4, 211, 2420000.5);
INSERT INTO Lieux (CodeID, Ville, Pays, VilleUCD, PaysUCD) VALUES (300, 'Brest', 'France', 'BREST', 'FRANCE');
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, DateGed, DateTri) VALUES
  (200, 1, 4, 300, '12 MAR 1850', 2396852.5), (201, 1, 12, 300, '1 JAN 1920', 2422325.5),
  (202, 2, 4, 300, '1 JAN 1851', 2397000.5), (203, 1, 38, 0, '', 0),
  (210, 100, 61, 300, '1 JUN 1870', 2404000.5), (211, 101, 68, 300, '', 2420000.5),
  (212, 100, 54, 0, '', 0);
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Prive, CodeLieu) VALUES (204, 1, 24, 1, 301);
INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (301, 'Secret', 'SECRET');
INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre, Commentaire) VALUES
  (400, 200, 3000000000, 107, 'Parrain', ''), (401, 200, 4, 101, '', 'vu'),
  (402, 1, 3000000000, 8, '', ''), (403, 2, 1, 2, '', '');
INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (900, 1, 1, 'Ligne 1
Ligne 2'), (901, 2, 1, 'Note de Marie');
INSERT INTO Sources (CodeID, Titre, SourcePrivee) VALUES (500, 'Registre', 0), (502, 'Secret', 1);
INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire, Citation) VALUES
  (501, 500, 200, 'page 3'), (503, 502, 201, 'page 9'), (504, 500, 201, 'page 4');
INSERT INTO Medias (CodeID, FileName, DateGed, Private) VALUES (600, 'portrait.jpg', '1890', 0),
  (602, 'cache.jpg', '', 1);
INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal) VALUES (601, 600, 1, 1),
  (603, 602, 1, 0), (604, 600, 500, 0);
UPDATE Preferences SET Num1Sosa = 1;
)SQL";

} // namespace

// The tests read the script in two ways: as text, row by row, through the helpers below, or as a
// database after the shell has run it.
class KLExportQZEngineTest : public KLExportQZFixture
{
protected:
    void SetUp() override
    {
        KLExportQZFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The seed is a plain char literal with accented letters, so it has to be read as UTF-8.
        seed(QString::fromUtf8(kFamille));
    }
    // The first column of each row of the table.
    QStringList ids(const char *table) const
    {
        // A row starts with a double quote, so cutting it at the quotes leaves an empty piece 0
        // and the first value as piece 1: "10","MORVAN" gives 10. Repeats are kept, which lets the
        // tests count them.
        QStringList out;
        for (const QString &row : rows(table))
            out << row.section(QLatin1Char('"'), 1, 1);
        return out;
    }
    QString rowOf(const char *table, const QString &id) const
    {
        // The closing quote is part of what is compared, so that asking for 2 does not find 200.
        // An identifier that is not there gives a null string.
        for (const QString &row : rows(table))
            if (row.startsWith(QLatin1Char('"') + id + QLatin1Char('"')))
                return row;
        return QString();
    }
    // The centre person is the starting point of the scopes other than the whole file, so a test
    // has to set it before the run.
    void centre(qint64 codeID) { familyDocument().navigation()->loadPCWithCodeID(codeID, false); }
};

TEST_F(KLExportQZEngineTest, TheShellRunsTheScriptAndEachRecordIsThereOnce)
{
    KLExportKinloomPrefs prefs = klQZAllOn();
    // klQZAllOn leaves private data out. It is added here so that the private event, source and
    // medium, with the place 301 used only by that event, are expected as well.
    prefs.donneesPrivees = true;
    ASSERT_TRUE(run(prefs).ok());
    const QString db = root.path() + QStringLiteral("/oracle.sqlite");
    ASSERT_EQ(runInShell(db), QString());
    auto oracle = KLDatabase::databaseWithPath(db);
    ASSERT_TRUE(oracle->open());
    // Each query returns one value, compared as text. In the lists of identifiers the inner ORDER
    // BY settles the order, so a record lost or written twice changes the string.
    struct Case {
        const char *sql;
        const char *expected;
    };
    // The later cases follow codes and owners into the target's form. Filiation 2 becomes 3, union
    // types 5 and 4 become 1 and 0, event type 38 becomes 15, and witness roles 107 and 101 become
    // 23 and 17. Event 210 belongs to union 100, so its family pointer is 100 and its person
    // pointer 0. The surname with quotes is split into its particle and its main part.
    const Case cases[] = {
        { "SELECT group_concat(IndiID) FROM (SELECT IndiID FROM Individus ORDER BY IndiID)",
            "1,2,4,5,3000000000" },
        { "SELECT group_concat(NomID) FROM (SELECT NomID FROM Noms ORDER BY NomID)", "10,11,12" },
        { "SELECT group_concat(FamilleID) FROM (SELECT FamilleID FROM Familles ORDER BY 1)", "100,101" },
        { "SELECT group_concat(EvenementID) FROM (SELECT EvenementID FROM Evenements ORDER BY 1)",
            "200,201,202,203,204,210,211,212" },
        { "SELECT group_concat(LieuID) FROM (SELECT LieuID FROM Lieux ORDER BY 1)", "300,301" },
        { "SELECT group_concat(TemoinID) FROM (SELECT TemoinID FROM Temoins ORDER BY 1)", "400,401" },
        { "SELECT group_concat(LienIndiID) FROM (SELECT LienIndiID FROM LiensIndis ORDER BY 1)", "402,403" },
        { "SELECT group_concat(SourceID) FROM (SELECT SourceID FROM Sources ORDER BY 1)", "500,502" },
        { "SELECT group_concat(LienSourceID) FROM (SELECT LienSourceID FROM LiensSources ORDER BY 1)",
            "501,503,504" },
        { "SELECT group_concat(MediaID) FROM (SELECT MediaID FROM Medias ORDER BY 1)", "600,602" },
        { "SELECT group_concat(LienMediaID) FROM (SELECT LienMediaID FROM LiensMedias ORDER BY 1)",
            "601,603,604" },
        { "SELECT COUNT(*) FROM Preferences", "1" },
        // Values as they were read back.
        { "SELECT Nom FROM Noms WHERE NomID = 11", "\"GALL\"" },
        { "SELECT Particule FROM Noms WHERE NomID = 11", "LE " },
        { "SELECT NoteIndi FROM Individus WHERE IndiID = 1", "Ligne 1\nLigne 2" },
        { "SELECT FamilleParentPtr FROM Individus WHERE IndiID = 5", "101" },
        { "SELECT Filiation FROM Individus WHERE IndiID = 3000000000", "3" },
        { "SELECT TypeUnion FROM Familles WHERE FamilleID = 100", "1" },
        { "SELECT TypeUnion FROM Familles WHERE FamilleID = 101", "0" },
        { "SELECT TypeEvenement FROM Evenements WHERE EvenementID = 203", "15" },
        { "SELECT FamillePtr || '/' || IndiPtr FROM Evenements WHERE EvenementID = 210", "100/0" },
        { "SELECT group_concat(Relation) FROM (SELECT Relation FROM Temoins ORDER BY TemoinID)", "23,17" },
        { "SELECT Year FROM Medias WHERE MediaID = 600", "1890" },
        { "SELECT DestPtr FROM LiensMedias WHERE LienMediaID = 604", "500" },
    };
    // EXPECT rather than ASSERT, so that one wrong value does not hide the others; the query is
    // printed with the failure.
    for (const Case &c : cases)
        EXPECT_EQ(scalar(oracle, QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
    oracle->close();
}

TEST_F(KLExportQZEngineTest, RootOfTheScriptFollowsTheScope)
{
    // Anne is the centre while the family's Sosa 1 is Pierre, so the two possible roots cannot be
    // confused.
    centre(4);
    ASSERT_TRUE(run(klQZAllOn(), 0).ok());
    // Piece 3 between the quotes is the row's second value, the root. For the whole file it is the
    // Sosa 1 person and the centre is ignored.
    EXPECT_EQ(rows("Preferences").value(0).section(QLatin1Char('"'), 3, 3), QStringLiteral("1"));
    ASSERT_TRUE(run(klQZAllOn(), 1).ok());
    // With the ancestor scope the same column holds the centre person.
    EXPECT_EQ(rows("Preferences").value(0).section(QLatin1Char('"'), 3, 3), QStringLiteral("4"));
}

TEST_F(KLExportQZEngineTest, BothWaysWriteTheCentreAndSpousesOnce)
{
    // Jean has both parents and a son, so the walk up and the walk down each start from him and
    // each may meet his wife Anne.
    centre(3000000000);
    ASSERT_TRUE(run(klQZAllOn(), 3).ok());
    const QStringList persons = ids("Individus");
    EXPECT_EQ(persons.count(QStringLiteral("3000000000")), 1);
    EXPECT_EQ(persons.count(QStringLiteral("4")), 1);
    // Pierre can be reached only upwards and Paul only downwards. Finding both shows that the two
    // walks took place, so the counts of one above mean something.
    EXPECT_TRUE(persons.contains(QStringLiteral("1")));
    EXPECT_TRUE(persons.contains(QStringLiteral("5")));
    // The union of Jean and Anne, met through both, is there once with its event once.
    EXPECT_EQ(ids("Familles").count(QStringLiteral("101")), 1);
    // An event written each time its union is met would appear twice here, even with the union
    // itself written once.
    EXPECT_EQ(ids("Evenements").count(QStringLiteral("211")), 1);
}

TEST_F(KLExportQZEngineTest, APlaceOfTenEventsIsOneRow)
{
    // Adds events 700 to 709 for Anne, all at place 300, which the family's own events use
    // already.
    QString sql;
    for (int i = 0; i < 10; ++i)
        sql += QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu) "
                              "VALUES (%1, 4, 26, 300);\n")
                   .arg(700 + i);
    seed(sql);
    ASSERT_TRUE(run(klQZAllOn()).ok());
    // The place is written for the first event that needs it and not again for the others.
    EXPECT_EQ(ids("Lieux").count(QStringLiteral("300")), 1);
}

TEST_F(KLExportQZEngineTest, OptionsLeaveOutWhatTheySay)
{
    {
        SCOPED_TRACE("sources off");
        // Each block starts from a fresh set of options and changes one choice, so a missing row
        // can be put down to that choice.
        KLExportKinloomPrefs prefs = klQZAllOn();
        prefs.exporteSources = false;
        ASSERT_TRUE(run(prefs).ok());
        EXPECT_TRUE(rows("Sources").isEmpty());
        EXPECT_TRUE(rows("LiensSources").isEmpty());
        // The source's media go with the source.
        EXPECT_FALSE(ids("LiensMedias").contains(QStringLiteral("604")));
    }
    {
        SCOPED_TRACE("private data off");
        // The plain set of options is enough here, since it already leaves private data out.
        ASSERT_TRUE(run(klQZAllOn()).ok());
        EXPECT_FALSE(ids("Evenements").contains(QStringLiteral("204")));
        // Place 301 is not private in itself. It stays out because the private event 204 is the
        // only one to use it.
        EXPECT_FALSE(ids("Lieux").contains(QStringLiteral("301")));
        EXPECT_FALSE(ids("LiensSources").contains(QStringLiteral("503")));
        EXPECT_FALSE(ids("Sources").contains(QStringLiteral("502")));
        EXPECT_FALSE(ids("Medias").contains(QStringLiteral("602")));
        // Links 503 and 504 hang on the same event 201. The first goes because its source is
        // private, so it is the source that decides and not the event.
        EXPECT_TRUE(ids("LiensSources").contains(QStringLiteral("504")));
    }
    {
        SCOPED_TRACE("minor events off");
        KLExportKinloomPrefs prefs = klQZAllOn();
        prefs.exporteMinorEvents = false;
        ASSERT_TRUE(run(prefs).ok());
        const QStringList events = ids("Evenements");
        EXPECT_FALSE(events.contains(QStringLiteral("203")));
        EXPECT_FALSE(events.contains(QStringLiteral("212")));
        // Events 210 and 211 are the main events of their unions and stay, while 203 and 212,
        // which are main events of nobody, go.
        EXPECT_TRUE(events.contains(QStringLiteral("210")));
        EXPECT_TRUE(events.contains(QStringLiteral("211")));
    }
    {
        SCOPED_TRACE("witnesses off");
        KLExportKinloomPrefs prefs = klQZAllOn();
        // Witnesses and person links are two separate options in the record, so both have to be
        // turned off.
        prefs.exporteTemoins = prefs.exporteIndisLies = false;
        ASSERT_TRUE(run(prefs).ok());
        EXPECT_TRUE(rows("Temoins").isEmpty());
        EXPECT_TRUE(rows("LiensIndis").isEmpty());
    }
}

TEST_F(KLExportQZEngineTest, MaskingCodesWithholdAConfidentialPerson)
{
    // A null pointer stands for a replaced value: a null nomPtr means the replacement surname, a
    // null prenoms the confidential text. Code 1 keeps the surname only, 2 keeps surname and given
    // names, and 3 keeps neither.
    struct Case {
        int code;
        const char *nomPtr;
        const char *prenoms;
    };
    for (const Case &c :
        { Case { 1, "11", nullptr }, Case { 2, "11", "Marie" }, Case { 3, nullptr, nullptr } }) {
        SCOPED_TRACE(c.code);
        KLExportKinloomPrefs prefs = klQZAllOn();
        prefs.popupIndisConfidentiels = c.code;
        // The engine is built here rather than through run, because its replacement surname code
        // has to be read after the export.
        KLExportQZ engine(&familyDocument());
        engine.setOptions(prefs);
        engine.setScriptFolder(outDir);
        ASSERT_TRUE(engine.exportQZ().ok());
        // Cutting at the quote, comma, quote between two values gives one piece per column. The
        // first piece keeps its opening quote and the last one the closing characters, which is
        // why column 25 is compared with more than an empty string.
        const QStringList marie = rowOf("Individus", QStringLiteral("2")).split(QStringLiteral("\",\""));
        ASSERT_EQ(marie.size(), 26);
        const QString texte = KLIndividusAExporter::texteConfidentiel();
        if (c.nomPtr)
            EXPECT_EQ(marie.at(2), QLatin1String(c.nomPtr));
        else {
            // Zero would mean that no replacement surname was made, and the row would point to
            // nothing.
            ASSERT_GT(engine.codeNomConfidentiel(), 0);
            EXPECT_EQ(marie.at(2), QString::number(engine.codeNomConfidentiel()));
            // One replacement surname row, before her row.
            const QStringList noms = ids("Noms");
            // Her row points to this surname, so it has to be in the script, and only once however
            // many persons are masked.
            EXPECT_EQ(noms.count(QString::number(engine.codeNomConfidentiel())), 1);
            EXPECT_TRUE(rowOf("Noms", marie.at(2)).contains(texte));
        }
        EXPECT_EQ(marie.at(9), c.prenoms ? QLatin1String(c.prenoms) : texte);
        // Main events and birth value withheld; texts emptied; sex and flags kept.
        EXPECT_EQ(marie.at(3), QStringLiteral("0"));
        // Her real value is 2397000.5. What is written is the fixed 1e11, in full digits, so the
        // birth date cannot be worked out from it.
        EXPECT_EQ(marie.at(5), QStringLiteral("100000000000.000000"));
        // The seed gives Marie a profession, number, suffix, nickname, title and note, so an empty
        // column here comes from the masking and not from missing data.
        for (const int column : { 11, 17, 19, 23, 24 })
            EXPECT_EQ(marie.at(column), QString()) << column;
        EXPECT_EQ(marie.at(25), QStringLiteral("\");"));
        // Her sex, 102 in the family file, is written as 2, and the confidential flag in column 21
        // stays 1.
        EXPECT_EQ(marie.at(12), QStringLiteral("2"));
        EXPECT_EQ(marie.at(21), QStringLiteral("1"));
        // None of her events nor her person links; her union is there, hidden.
        EXPECT_FALSE(ids("Evenements").contains(QStringLiteral("202")));
        EXPECT_FALSE(ids("LiensIndis").contains(QStringLiteral("403")));
        // The union must still be written, since it ties Jean to his parents. Its main event 210
        // and sort value 2404000.5, however, are replaced by zeros because one spouse is
        // confidential.
        const QStringList union100 = rowOf("Familles", QStringLiteral("100")).split(QStringLiteral("\",\""));
        ASSERT_EQ(union100.size(), 9);
        EXPECT_EQ(union100.at(3), QStringLiteral("0"));
        EXPECT_EQ(union100.at(4), QStringLiteral("0.000000"));
        EXPECT_EQ(union100.at(7), QString());
        EXPECT_FALSE(ids("Evenements").contains(QStringLiteral("210")));
    }
}

TEST_F(KLExportQZEngineTest, ACancelledRunKeepsTheEarlierScript)
{
    ASSERT_TRUE(run(klQZAllOn()).ok());
    // The whole file is kept in memory, so that the comparison after the cancel covers every byte
    // and not only the file's existence.
    const QByteArray earlier = bytes();
    KLExportQZ engine(&familyDocument());
    engine.setOptions(klQZAllOn());
    engine.setScriptFolder(outDir);
    QList<double> progress;
    // The callback runs inside exportQZ, which makes the moment of the cancel exact: the first
    // time the value 0 is reported, after the opening -2.
    engine.setProgress([&](double value) {
        progress << value;
        if (value == 0)
            engine.cancelExport();
    });
    const auto result = engine.exportQZ();
    ASSERT_FALSE(result.ok());
    // A cancel comes back as an error with a code of its own, which lets a caller tell it from a
    // failed write.
    EXPECT_EQ(result.error().code, KLErrorCode::ExportCancelled);
    EXPECT_EQ(bytes(), earlier);
    EXPECT_EQ(progress.value(0), -2);
    // -5 closes the series of values even when the run is cancelled, so a listener can rely on it
    // to end its display.
    EXPECT_EQ(progress.last(), -5);
}
