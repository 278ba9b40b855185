// Loads of tree charts from the file of 100,000 persons through the tree
// person loader: a grouped descendancy of about 10,000 boxes and an
// ascendancy of 14 generations, each with its search of the query engine,
// its boxes, rows, unions and links. The floor runs the same search and
// then, for each of its rows, the statements a box reads (the person's row
// with first name, media and Sosa number, the surname, the main birth and
// death events and their places, and in the descendancy the person's unions
// with each spouse's row and the marriage event with its place; in the
// ascendancy the union of each couple) directly on a connection of its own,
// each statement prepared once, in one read transaction, every value of
// their rows read.
#include "support/KLBenchArbres.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"

#include <QFile>
#include <QHash>

#include <sqlite3.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace
{

using namespace KLBenchArbres;

// --- The measures: a tree loaded through the loader -------------------------------------------------

qint64 s_seen = 0;

void measureTree(benchmark::State &state, bool ascendance)
{
    document().setCentrePersonNavigation(&centre());
    centre().id = ascendance ? subjects().deepest : subjects().ancestor;
    for (auto _ : state) {
        KLArbre arbre(nullptr, nullptr, treeOptions(ascendance ? 0 : 17));
        const auto start = KLBenchClock::now();
        const auto loaded = ascendance ? arbre.indisLoader()->loadCasesIndividusAscendance()
                                       : arbre.indisLoader()->loadCasesIndividusDescendance();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!loaded.ok())
            klBenchFail(QStringLiteral("the load failed: ") + loaded.error().detail);
        s_seen += arbre.arrCasesIndi().size();
        arbre.invalidate();
    }
    document().setCentrePersonNavigation(nullptr);
}

// --- The floor: the same search, then each box's statements ------------------------------------

class Raw
{
public:
    Raw()
    {
        const QByteArray path = QFile::encodeName(document().workingCopyPath());
        if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot open the working copy"));
        sqlite3_exec(m_db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    }
    ~Raw()
    {
        for (sqlite3_stmt *s : m_statements)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("%1: %2").arg(
                QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(m_db))));
        m_statements.push_back(s);
        return s;
    }

private:
    sqlite3 *m_db = nullptr;
    std::vector<sqlite3_stmt *> m_statements;
};

struct BoxFloor {
    Raw raw;
    // The person's row as a box reads it: with the person's number for the
    // file's root person, or for a spouse with the lowest Sosa number.
#define KL_PERSON_COLUMNS                                                                                    \
    "SELECT i.CodeID, i.CodePere, i.CodeMere, i.CodeNom, i.Prenoms, i.Profession, i.Sexe, i.Numero, "        \
    "i.Prefixe, i.Suffixe, i.Surnom, i.Confidentiel, i.Marque, i.Secondaire, i.Titre, "                      \
    "i.CodeMainEventDeces, i.CodeMainEventNaissance, p.Prenom, lp.Usuel, lm.XrefMedia, lm.MediaPrincipal, "  \
    "m.Private"
#define KL_PERSON_SOURCES                                                                                    \
    " FROM Individus i LEFT JOIN LiensPrenoms lp ON i.CodeID = lp.XrefIndividu LEFT JOIN Prenoms p ON "      \
    "lp.XrefPrenom = p.CodeID LEFT JOIN LiensMedias lm ON i.CodeID = lm.XrefProprietaire LEFT JOIN "         \
    "Medias m ON lm.XrefMedia = m.CodeID"
    sqlite3_stmt *person = raw.prepare(KL_PERSON_COLUMNS
        ", sd.SosaNum, sd.Multiple" KL_PERSON_SOURCES
        " LEFT JOIN NumerosSosa sd ON sd.CodeIndi = i.CodeID AND sd.CodeDeCujus = (SELECT Num1Sosa FROM "
        "Preferences) WHERE i.CodeID = ? ORDER BY lp.Usuel DESC, lp.CodeID DESC, lm.MediaPrincipal DESC, "
        "lm.CodeID, sd.CodeID LIMIT 1");
    sqlite3_stmt *spouse = raw.prepare(
        KL_PERSON_COLUMNS ", s.SosaNum" KL_PERSON_SOURCES
                          " LEFT JOIN NumerosSosa s ON i.CodeID = s.CodeIndi WHERE i.CodeID = ? "
                          "ORDER BY lp.Usuel DESC, lp.CodeID DESC, lm.MediaPrincipal DESC, "
                          "lm.CodeID, s.SosaNum LIMIT 1");
#undef KL_PERSON_COLUMNS
#undef KL_PERSON_SOURCES
    int eventPlaceColumn = -1;
    sqlite3_stmt *surname = raw.prepare("SELECT * FROM Noms WHERE CodeID = ?");
    sqlite3_stmt *event = raw.prepare("SELECT * FROM Evenements WHERE CodeID = ?");
    sqlite3_stmt *place = raw.prepare("SELECT * FROM Lieux WHERE CodeID = ?");
    sqlite3_stmt *unions = raw.prepare(
        "SELECT u.CodeID, u.Epoux, u.Epouse, u.TypeUnion, (SELECT e.CodeID FROM Evenements e WHERE "
        "e.CodeProprietaire = u.CodeID AND e.EventType IN (59,61,68,69) ORDER BY (e.DateTri = 0.0), "
        "(e.EventType != 61), (e.EventType != 68), (e.EventType != 69), e.DateTri, e.CodeID LIMIT 1), "
        "(u.MainEventMariageTri = 0.0) hasDate FROM Unions u WHERE u.Epoux = ?1 OR u.Epouse = ?1 "
        "ORDER BY hasDate, u.MainEventMariageTri, u.CodeID");
    sqlite3_stmt *unionOrder = raw.prepare("SELECT idOrdreUnions FROM OrdreUnions WHERE idOrdreUnions IN "
                                           "(SELECT value FROM json_each(?)) ORDER BY rowid");
    sqlite3_stmt *couple = raw.prepare("SELECT CodeID, TypeUnion FROM Unions WHERE (Epoux = ?1 AND Epouse = "
                                       "?2) OR (Epoux = ?2 AND Epouse = ?1)");

    // Steps through the statement for one identifier; the first row's
    // integer columns (0 for the others). Every value of the row is read, a
    // text or a blob as its bytes.
    std::vector<qint64> one(sqlite3_stmt *s, qint64 id)
    {
        std::vector<qint64> values;
        sqlite3_bind_int64(s, 1, id);
        if (sqlite3_step(s) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(s);
            values.reserve(columns);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    values.push_back(sqlite3_column_int64(s, c));
                    break;
                case SQLITE_FLOAT:
                    s_seen += sqlite3_column_double(s, c) > 0;
                    values.push_back(0);
                    break;
                case SQLITE_TEXT:
                    s_seen += sqlite3_column_text(s, c) ? sqlite3_column_bytes(s, c) : 0;
                    values.push_back(0);
                    break;
                case SQLITE_BLOB:
                    s_seen += sqlite3_column_blob(s, c) ? sqlite3_column_bytes(s, c) : 0;
                    values.push_back(0);
                    break;
                default:
                    values.push_back(0);
                }
            }
        }
        sqlite3_reset(s);
        return values;
    }
    // The event and its place.
    void readEvent(qint64 id)
    {
        if (id <= 0)
            return;
        if (eventPlaceColumn < 0) {
            for (int c = 0; c < sqlite3_column_count(event); ++c)
                if (QByteArrayView(sqlite3_column_name(event, c)) == "CodeLieu")
                    eventPlaceColumn = c;
        }
        const auto row = one(event, id);
        if (eventPlaceColumn >= 0 && eventPlaceColumn < int(row.size()) && row[eventPlaceColumn] > 0)
            one(place, row[eventPlaceColumn]);
    }
    // What a box's person reads: its row, surname, main events and places.
    qint64 readPerson(sqlite3_stmt *s, qint64 id)
    {
        const auto row = one(s, id);
        if (row.size() < 17)
            return 0;
        one(surname, row[3]);
        readEvent(row[16]);
        readEvent(row[15]);
        return row[0];
    }
    // The spouses of a person of a descendancy, each read as a person with
    // the union's main marriage event and its place; the stored order of
    // the unions of a person married more than once.
    void readSpouses(qint64 id)
    {
        sqlite3_bind_int64(unions, 1, id);
        std::vector<std::pair<qint64, qint64>> spouses;
        QByteArray ids = "[";
        while (sqlite3_step(unions) == SQLITE_ROW) {
            const qint64 epoux = sqlite3_column_int64(unions, 1);
            spouses.emplace_back(
                epoux == id ? sqlite3_column_int64(unions, 2) : epoux, sqlite3_column_int64(unions, 4));
            if (ids.size() > 1)
                ids += ',';
            ids += QByteArray::number(sqlite3_column_int64(unions, 0));
        }
        sqlite3_reset(unions);
        if (spouses.size() > 1) {
            ids += ']';
            sqlite3_bind_text(unionOrder, 1, ids.constData(), int(ids.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(unionOrder) == SQLITE_ROW)
                s_seen += sqlite3_column_int64(unionOrder, 0);
            sqlite3_reset(unionOrder);
        }
        for (const auto &[other, mariage] : spouses) {
            if (other > 0) {
                readPerson(spouse, other);
                readEvent(mariage);
            }
        }
    }
    void readCouple(qint64 father, qint64 mother)
    {
        sqlite3_bind_int64(couple, 1, father);
        sqlite3_bind_int64(couple, 2, mother);
        if (sqlite3_step(couple) == SQLITE_ROW)
            s_seen += sqlite3_column_int64(couple, 1);
        sqlite3_reset(couple);
    }
};

QList<QVariantMap> searchRows(bool ascendance)
{
    KLRequesterIndividu requester(&document(), true);
    QVariantMap options;
    if (ascendance) {
        options = { { QStringLiteral("indiDeCujus"), document().deCujusID() },
            { QStringLiteral("nombreMaxGeneration"), kAscendanceGenerations },
            { QStringLiteral("typeAscendance"), 0 } };
        requester.addFiltre(KLFiltre(100, 2, subjects().deepest, options));
        requester.addColonnes(
            { KLColonne(2, true), KLColonne(1, true), KLColonne(3, true), KLColonne(4, true) });
    } else {
        options = { { QStringLiteral("indiRacineID"), subjects().ancestor },
            { QStringLiteral("numerotationPelissier"), false },
            { QStringLiteral("nombreMaxGeneration"), subjects().descendanceGenerations },
            { QStringLiteral("typeDescendance"), 0 } };
        requester.addFiltre(KLFiltre(101, 2, subjects().ancestor, options));
        requester.addColonnes({ KLColonne(6, true), KLColonne(1, true), KLColonne(5, true),
            KLColonne(7, true), KLColonne(8, true) });
    }
    const auto rows = ascendance ? requester.resultRows({ KLColonneTri(2, true), KLColonneTri(1, true) })
                                 : requester.resultRows({ KLColonneTri(6, true), KLColonneTri(5, true) });
    requester.free();
    if (!rows.ok())
        klBenchFail(QStringLiteral("the search failed: ") + rows.error().detail);
    return rows.value();
}

void floorTree(benchmark::State &state, bool ascendance)
{
    BoxFloor floor;
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const QList<QVariantMap> rows = searchRows(ascendance);
        qint64 previousSosa = 0;
        qint64 previousPerson = 0;
        // One read transaction, as the loader reads.
        floor.raw.exec("BEGIN");
        for (const QVariantMap &row : rows) {
            const qint64 id = row.value(QStringLiteral("CodeID")).toLongLong();
            floor.readPerson(floor.person, id);
            if (ascendance) {
                const qint64 sosa = row.value(QStringLiteral("SosaNumDansAscendance")).toLongLong();
                if (previousSosa % 2 == 0 && sosa == previousSosa + 1)
                    floor.readCouple(previousPerson, id);
                previousSosa = sosa;
                previousPerson = id;
            } else {
                floor.readSpouses(id);
            }
        }
        floor.raw.exec("COMMIT");
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += rows.size();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();
    subjects();

    KLBenchPair descendance;
    descendance.title = "grouped descendancy tree of about 10,000 boxes loaded, 100k persons";
    descendance.floorTitle = "the same search, then each box's statements prepared once";
    descendance.goal = 1.5;
    descendance.measure = [](benchmark::State &state) { measureTree(state, false); };
    descendance.floor = [](benchmark::State &state) { floorTree(state, false); };
    descendance.repetitions = 5;
    descendance.unit = "/tree";

    KLBenchPair ascendance = descendance;
    ascendance.title = "ascendancy tree of 14 generations loaded, 100k persons";
    ascendance.measure = [](benchmark::State &state) { measureTree(state, true); };
    ascendance.floor = [](benchmark::State &state) { floorTree(state, true); };
    return klBenchRun(argc, argv, { descendance, ascendance });
}
