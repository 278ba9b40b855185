/*
 * Builds synthetic family files of a given number of persons, keeps them as packages in the data
 * folder, and hands them to benchmarks as open documents, as scratch copies or as single person
 * rows. cachedPackage returns the package already there or has generate make it: a Generator
 * writes the dictionaries, makes persons, unions, parents and events in memory, then writes those
 * inside one transaction. Its steps share one random stream and one identifier counter, so their
 * order decides the content. Any change to that content needs a new kGeneratorVersion, or packages
 * already in the data folder go on being served. Documents opened here stay open until the
 * environment runs its cleanups, so a KLBenchEnvironment must exist first.
 */
#include "support/KLBenchFamily.h"

#include "support/KLBenchDates.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFiles.h"
#include "support/KLBenchNames.h"
#include "support/KLBenchPersons.h"
#include "support/KLBenchRandom.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

using namespace KLBenchNames;
using namespace KLBenchPersons;

namespace
{

// An INSERT prepared once and run for every row of a table, values bound by
// position: null, integers, reals and texts.
class Insert
{
public:
    // Table and column names go into the SQL as they are, without quoting, so they must be plain
    // identifiers. Two columns A and B of table T give INSERT INTO T (A,B) VALUES (?,?).
    Insert(sqlite3 *db, const QString &table, const QStringList &columns)
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                                   .toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot prepare %1: %2")
                            .arg(QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(db))));
        // Kept for the error messages of run() only; the connection belongs to the caller.
        m_db = db;
        m_count = int(columns.size());
    }
    // The statement has to be finalized before its connection closes, so an Insert must not
    // outlive the document it writes to.
    ~Insert() { sqlite3_finalize(m_statement); }
    // A copy would finalize the same statement a second time.
    Insert(const Insert &) = delete;
    Insert &operator=(const Insert &) = delete;

    // Values are matched to columns by position alone. A failure ends the program through
    // klBenchFail, so callers have no result to check.
    void run(const QVariantList &values)
    {
        // Bindings survive sqlite3_reset, so a row that is too short would silently repeat the
        // last values of the row before it.
        if (values.size() != m_count)
            klBenchFail(QStringLiteral("a row of %1 values for %2 columns").arg(values.size()).arg(m_count));
        for (int i = 0; i < m_count; ++i) {
            const QVariant &v = values[i];
            int rc = SQLITE_OK;
            // The type held by the variant picks the binding. Identifiers have to arrive as int or
            // qint64: an unsigned 64-bit value would fall through to the default case and be
            // stored as NULL.
            switch (v.typeId()) {
            case QMetaType::QString: {
                const QString text = v.toString();
                // The length is in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes SQLite
                // take its own copy, which it needs because text is gone before the statement
                // runs. A null QString still has the type QString, so it is stored as empty text
                // and not as NULL.
                rc = sqlite3_bind_text16(
                    m_statement, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Double:
                rc = sqlite3_bind_double(m_statement, i + 1, v.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(m_statement, i + 1, v.toLongLong());
                break;
            default:
                rc = sqlite3_bind_null(m_statement, i + 1);
                break;
            }
            if (rc != SQLITE_OK)
                klBenchFail(QStringLiteral("cannot bind: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
        }
        // An INSERT returns no rows, so a successful one is done after a single step.
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            klBenchFail(QStringLiteral("cannot insert: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
        // Without the reset, SQLite would refuse to bind the values of the next row.
        sqlite3_reset(m_statement);
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    int m_count = 0;
};

// --- The family ---------------------------------------------------------------

struct Union {
    qint64 id = 0;
    int husband = -1, wife = -1; // person indexes, -1 for none
    // Year its events are dated around. makeUnions sorts by it, and makeParents searches by it for
    // the parents of a child.
    int year = 0;
    // Identifier of the marriage, or of the contract when there is no marriage event; 0 when there
    // is neither.
    qint64 mainEvent = 0;
    // Sort value of the main event. It stays 0 when that event is missing or undated, whereas a
    // person without a date gets 1e11.
    double tri = 0;
    // Children given to this union so far; makeParents stops at 12.
    int children = 0;
    // Identifier reserved by writeUnions for a note that writeNotes writes later; 0 for no note.
    qint64 note = 0;
};

// Event types and the sort keys of their English names.
struct EventKind {
    int type;
    const char *key;
};
// Events point to these objects, and writeEvents recognizes a death by comparing with the address
// of kDeath, so a copy of a kind would not be recognized.
constexpr EventKind kBirth { 4, "BIRTH" }, kBaptism { 8, "BAPTISM" }, kDeath { 12, "DEATH" },
    kBurial { 6, "BURIAL" }, kResidence { 30, "RESIDENCE" }, kContract { 59, "MARRIAGE CONTRACT" },
    kMarriage { 61, "CIVIL MARRIAGE" }, kDivorce { 55, "DIVORCE" };

// The owner is the identifier of a person or of a union. An undated event has an empty phrase and
// a sort value of 0.
struct Event {
    qint64 id;
    qint64 owner;
    const EventKind *kind;
    qint64 place;
    KLBenchDates::Phrase date;
    double tri;
};

class Generator
{
public:
    // The seed depends on the number of persons alone, so each size has its own sequence of draws.
    // firstId is the first identifier free in the new file.
    Generator(sqlite3 *db, int persons, qint64 firstId)
        : m_db(db)
        , m_random(0x4B4C4D57ull * 1000003ull + quint64(persons))
        , m_persons(persons)
        , m_next(firstId)
    {
    }

    // The order matters. The dictionaries give the identifiers that later rows refer to; unions
    // need the persons, and parents need the sorted unions. Person and union rows carry child
    // counts and sort values, so they wait for makeParents and makeEvents. Notes come after the
    // persons and unions that reserve their identifiers.
    void run()
    {
        writeDictionaries();
        makePersons();
        makeUnions();
        makeParents();
        makeEvents();
        writePersons();
        writeUnions();
        writeEvents();
        writeCitations();
        writeNotes();
        writeFirstNameLinks();
        writeFullText();
    }

    // First identifier still free. It is final only after run(), when generate stores it as the
    // counter of the file.
    qint64 nextId() const { return m_next; }
    // Meaningful after run() only: citations and notes are counted while they are written.
    QString summary() const
    {
        return QStringLiteral("%1 persons, %2 unions, %3 events, %4 citations, %5 notes")
            .arg(m_people.size())
            .arg(m_unions.size())
            .arg(m_events.size())
            .arg(m_citations)
            .arg(m_notes);
    }

private:
    // One counter serves every table, so a person and a union never share an identifier, and the
    // owner column of an event can hold either.
    qint64 allocate() { return m_next++; }

    void writeDictionaries()
    {
        const int surnames = surnameCount(m_persons);
        Insert noms(m_db, QStringLiteral("Noms"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("Nom"), QStringLiteral("NomTri"), QStringLiteral("NomUCD") });
        for (int i = 0; i < surnames; ++i) {
            const Surname s = surname(i);
            // Each identifier list is filled in the order of its dictionary, so one index finds
            // both the identifier here and the text in surname(); writePersons relies on this.
            m_surnameIds.push_back(allocate());
            noms.run({ m_surnameIds.back(), stamp(m_random, 2004), stamp(m_random, 2018), s.written(),
                s.sortForm(), KLStringCat::stringUCD(s.written()) });
        }

        Insert prenoms(m_db, QStringLiteral("Prenoms"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("Prenom"), QStringLiteral("PrenomUCD"), QStringLiteral("SexeDefaut") });
        for (int i = 0; i < maleNameCount(); ++i) {
            m_maleNameIds.push_back(allocate());
            // The value 109 goes with the male names and 102 with the female ones, the same values
            // that makeUnions and writeFirstNameLinks compare Person::sex with.
            prenoms.run({ m_maleNameIds.back(), stamp(m_random, 2004), stamp(m_random, 2018), maleName(i),
                folded(maleName(i)), 109 });
        }
        for (int i = 0; i < femaleNameCount(); ++i) {
            m_femaleNameIds.push_back(allocate());
            prenoms.run({ m_femaleNameIds.back(), stamp(m_random, 2004), stamp(m_random, 2018), femaleName(i),
                folded(femaleName(i)), 102 });
        }

        Insert professions(m_db, QStringLiteral("Professions"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("NomProfession"), QStringLiteral("NomProfessionUCD") });
        for (int i = 0; i < professionCount(); ++i) {
            m_professionIds.push_back(allocate());
            professions.run({ m_professionIds.back(), stamp(m_random, 2004), stamp(m_random, 2018),
                profession(i), folded(profession(i)) });
        }

        // One place for 40 persons, but at least 150: 1,000 persons get 150 places, 10,000 get
        // 250.
        const int places = std::max(150, m_persons / 40);
        Insert lieux(m_db, QStringLiteral("Lieux"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("Ville"), QStringLiteral("CodeLieu"), QStringLiteral("Departement"),
                QStringLiteral("Region"), QStringLiteral("Pays"), QStringLiteral("Latitude"),
                QStringLiteral("Longitude"), QStringLiteral("VilleUCD"), QStringLiteral("CodeLieuUCD"),
                QStringLiteral("DepartementUCD"), QStringLiteral("RegionUCD"), QStringLiteral("PaysUCD") });
        for (int i = 0; i < places; ++i) {
            const Place p = KLBenchNames::place(i);
            // One draw decides both coordinates, so a place has a latitude and a longitude or 0.0
            // for both. The values of a braced list are evaluated from left to right, which keeps
            // the draws below in a fixed order.
            const bool located = m_random.chance(0.8);
            m_placeIds.push_back(allocate());
            lieux.run({ m_placeIds.back(), stamp(m_random, 2004), stamp(m_random, 2018), p.town, p.code,
                p.department, p.region, p.country, located ? 43.0 + m_random.real() * 7.0 : 0.0,
                located ? -4.0 + m_random.real() * 11.0 : 0.0, placeKey(p.town), p.code,
                placeKey(p.department), placeKey(p.region), placeKey(p.country) });
        }

        // One source for 60 persons, but at least 40: 6,000 persons get 100.
        const int sources = std::max(40, m_persons / 60);
        Insert sourcesInsert(m_db, QStringLiteral("Sources"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("TypeSource"), QStringLiteral("NatureActe"), QStringLiteral("Titre"),
                QStringLiteral("Document"), QStringLiteral("Cote"), QStringLiteral("Archivage"),
                QStringLiteral("Auteur"), QStringLiteral("TitreUCD"), QStringLiteral("DocumentUCD"),
                QStringLiteral("CoteUCD"), QStringLiteral("ArchivageUCD"), QStringLiteral("AuteurUCD"),
                QStringLiteral("DateUtilisation") });
        for (int i = 0; i < sources; ++i) {
            const Source source = KLBenchNames::source(i);
            m_sourceIds.push_back(allocate());
            sourcesInsert.run({ m_sourceIds.back(), stamp(m_random, 2004), stamp(m_random, 2018),
                source.kind == 4 ? 8 : 0, m_random.chance(0.6) ? 0 : 5, source.title, source.document,
                source.cote, source.archive, source.author, folded(source.title), folded(source.document),
                folded(source.cote), folded(source.archive), folded(source.author), stamp(m_random, 2020) });
        }
    }

    // Spreads the persons evenly over 420 years by index: of 1,000 persons, number 0 falls in
    // 1580, number 500 in 1790 and number 999 in 1999. m_people is therefore roughly in order of
    // birth, which makeUnions and makeParents depend on.
    int yearOf(int index) const { return 1580 + int(420.0 * double(index) / double(std::max(1, m_persons))); }

    void makePersons()
    {
        // The vector keeps this size from here on, so the person indexes held by unions stay
        // valid.
        m_people.resize(size_t(m_persons));
        for (int i = 0; i < m_persons; ++i) {
            Person &p = m_people[size_t(i)];
            p.id = allocate();
            chooseDetails(m_random, p, std::min(2015, yearOf(i) + m_random.between(-8, 8)));
        }
    }

    // Walks the men once, looks for a wife near each of them in the list, then gives a few
    // unmarried women a union of their own.
    void makeUnions()
    {
        // One flag for each person, set by addUnion. It keeps a woman from being chosen twice; a
        // man is visited only once and may still marry two times.
        std::vector<char> married(m_people.size(), 0);
        // Distance in the list, not in years: 300 places span about 1.3 years of yearOf among
        // 100,000 persons, but 126 years among 1,000.
        const int window = 300;
        for (int i = 0; i < m_persons; ++i) {
            Person &man = m_people[size_t(i)];
            if (man.sex != 109 || man.birthYear > 1995)
                continue;
            // Of all men who reach this draw, about 66.5% marry once (0.70 × 0.95), 3.5% twice and
            // 30% not at all.
            const int marriages = m_random.chance(0.70) ? (m_random.chance(0.05) ? 2 : 1) : 0;
            for (int k = 0; k < marriages; ++k) {
                int wife = -1;
                for (int attempt = 0; attempt < 12 && wife < 0; ++attempt) {
                    // Near either end of the list the clamp turns outside positions into the first
                    // or last person. The draw may also hit the man himself, whom the test of the
                    // sex rejects.
                    const int j = std::clamp(i + m_random.between(-window, window), 0, m_persons - 1);
                    if (m_people[size_t(j)].sex == 102 && !married[size_t(j)])
                        wife = j;
                }
                // When no wife is found in 12 tries, nine times in ten the marriage is dropped;
                // otherwise the union is made with the husband alone.
                if (wife < 0 && m_random.chance(0.9))
                    continue;
                addUnion(i, wife, married);
            }
        }
        // Mothers alone.
        for (int j = 0; j < m_persons; ++j) {
            // Wives chosen in the first loop are already flagged, so a lone mother has no other
            // union.
            if (m_people[size_t(j)].sex == 102 && !married[size_t(j)] && m_people[size_t(j)].birthYear < 1995
                && m_random.chance(0.02))
                addUnion(-1, j, married);
        }
        // makeParents needs this order for its binary search. Sorting moves the unions, so no
        // index or pointer to one may be kept from before this point; persons refer to a union by
        // its identifier.
        std::sort(
            m_unions.begin(), m_unions.end(), [](const Union &a, const Union &b) { return a.year < b.year; });
    }

    // Either spouse may be -1, but one must be given, since the year is counted from a birth.
    void addUnion(int husband, int wife, std::vector<char> &married)
    {
        Union u;
        u.id = allocate();
        u.husband = husband;
        u.wife = wife;
        int born = 0;
        for (int spouse : { husband, wife }) {
            if (spouse >= 0) {
                // The younger spouse decides: births in 1800 and 1806 put the union between 1828
                // and 1841, so neither is under 22.
                born = std::max(born, m_people[size_t(spouse)].birthYear);
                married[size_t(spouse)] = 1;
            }
        }
        u.year = born + m_random.between(22, 35);
        m_unions.push_back(u);
        // A lone parent has a row in Unions, but it does not count in the number of unions of that
        // person.
        if (husband >= 0 && wife >= 0) {
            ++m_people[size_t(husband)].unions;
            ++m_people[size_t(wife)].unions;
        }
    }

    // Gives most persons a union as parents, chosen among those of the 18 years before the birth,
    // and takes the surname from it. Both parents are at least 22 at the union and the child is
    // born in a later year, so nobody can become their own ancestor.
    void makeParents()
    {
        // The years of m_unions in the same order, so a position found here is also the index of
        // the union.
        std::vector<int> years;
        years.reserve(m_unions.size());
        for (const Union &u : m_unions)
            years.push_back(u.year);
        const int surnames = surnameCount(m_persons);
        for (Person &child : m_people) {
            // Drawn for everyone first; it remains the surname of a person left without parents.
            child.surname = m_random.skewed(surnames);
            if (!m_random.chance(0.82))
                continue;
            // The range covers the years from birth - 18 to birth - 1: a child born in 1850 gets a
            // union of 1832 to 1849. The year of birth itself is left out.
            const auto from = std::lower_bound(years.begin(), years.end(), child.birthYear - 18);
            const auto to = std::lower_bound(years.begin(), years.end(), child.birthYear);
            // Both searches end at the same position when no union falls in these years, as for
            // the earliest persons.
            if (from >= to)
                continue;
            // A few tries for a union that is not full already.
            Union *chosen = nullptr;
            for (int attempt = 0; attempt < 3 && !chosen; ++attempt) {
                Union &u = m_unions[size_t(from - years.begin()) + size_t(m_random.below(int(to - from)))];
                if (u.children < 12)
                    chosen = &u;
            }
            // After three full unions the child stays without parents, even if another union in
            // the range has room.
            if (!chosen)
                continue;
            Union &u = *chosen;
            child.unionParents = u.id;
            ++u.children;
            if (u.husband >= 0) {
                Person &father = m_people[size_t(u.husband)];
                child.father = father.id;
                // The father must already have his final surname. He has, as long as birth years
                // are those makePersons drew: he is at least 23 years older, the two shifts of up
                // to 8 years can hide 16 of these, so yearOf places him at least 7 years earlier
                // and thus before the child in the list.
                child.surname = father.surname;
                // Counted for the person as well as for the union, so a man married twice has the
                // sum of both unions.
                ++father.children;
            }
            if (u.wife >= 0) {
                Person &mother = m_people[size_t(u.wife)];
                child.mother = mother.id;
                // The mother's surname is used only when the union has no husband.
                if (u.husband < 0)
                    child.surname = mother.surname;
                ++mother.children;
            }
        }
    }

    qint64 somePlace()
    {
        // The result is an identifier, not an index; 0 means that the event has no place.
        return m_random.chance(0.85) ? m_placeIds[size_t(m_random.skewed(int(m_placeIds.size())))] : 0;
    }

    // An event of the owner in about that year; gives its sort value.
    const Event &addEvent(qint64 owner, const EventKind &kind, int year, double datedChance)
    {
        Event e { allocate(), owner, &kind, somePlace(), {}, 0 };
        if (m_random.chance(datedChance)) {
            e.date = KLBenchDates::phraseForYear(m_random, year);
            // The sort value is computed from the phrase itself and not from the requested year,
            // so it agrees with the date text stored beside it.
            e.tri = KLDate::sdnFromGedcom(e.date.dateGed, e.date.timeGed);
        }
        m_events.push_back(e);
        // The reference points into the vector and holds only until the next event is added.
        return m_events.back();
    }

    // The identifier and sort value of an event made by chance (0 and 0
    // when it is not made).
    struct Made {
        // Not 0 as soon as the event exists, even if it is undated and tri is 0.
        qint64 id = 0;
        double tri = 0;
    };
    Made maybeEvent(double chance, qint64 owner, const EventKind &kind, int year, double datedChance)
    {
        if (!m_random.chance(chance))
            return {};
        // The two values are copied out at once, because the next event may move the vector's
        // storage.
        const Event &e = addEvent(owner, kind, year, datedChance);
        return { e.id, e.tri };
    }

    void makeEvents()
    {
        for (Person &p : m_people) {
            const Made birth = maybeEvent(0.9, p.id, kBirth, p.birthYear, 0.93);
            const Made baptism = maybeEvent(0.3, p.id, kBaptism, p.birthYear, 0.95);
            // Both keep the identifier 0 for a person without a recorded death, which the choice
            // below reads as no event.
            Made death, burial;
            if (m_random.chance(p.birthYear < 1930 ? 0.58 : 0.12)) {
                const int year = std::min(2020, p.birthYear + m_random.skewed(60) + m_random.between(0, 40));
                death = maybeEvent(1, p.id, kDeath, year, 0.9);
                burial = maybeEvent(0.3, p.id, kBurial, year, 0.95);
            }
            maybeEvent(0.05, p.id, kResidence, p.birthYear + m_random.between(20, 50), 0.8);
            // The baptism replaces a missing birth, not an undated one: a person with an undated
            // birth and a dated baptism keeps the birth as main event and has no known birth date.
            const Made &born = birth.id ? birth : baptism;
            p.mainBirth = born.id;
            // The value 1e11 marks an unknown date. A plain 0 would put these persons first in an
            // ascending sort, and writeUnions tests for the mark before it computes an age.
            p.birthTri = born.tri > 0 ? born.tri : 1e11;
            const Made &died = death.id ? death : burial;
            p.mainDeath = died.id;
            p.deathTri = died.tri > 0 ? died.tri : 1e11;
        }
        for (Union &u : m_unions) {
            const Made marriage = maybeEvent(0.85, u.id, kMarriage, u.year, 0.92);
            const Made contract = maybeEvent(0.08, u.id, kContract, u.year, 0.95);
            maybeEvent(0.01, u.id, kDivorce, u.year + m_random.between(2, 20), 0.9);
            const Made &main = marriage.id ? marriage : contract;
            u.mainEvent = main.id;
            // Remains 0 without a date, and the age computation in writeUnions checks for that.
            u.tri = main.tri;
        }
    }

    QString noteText()
    {
        QStringList sentences;
        const int count = m_random.between(1, 7);
        for (int i = 0; i < count; ++i)
            sentences << sentence(m_random);
        return sentences.join(QLatin1Char(' '));
    }

    void writePersons()
    {
        // Notes are written after their owners; their identifiers are taken now.
        for (Person &p : m_people) {
            // Reserved for all persons before the first row is written, so these identifiers form
            // one unbroken run.
            if (m_random.chance(0.07))
                p.note = allocate();
        }
        // The two counts are added here because personRow uses the same basic columns without
        // them. They must stay in the order in which the values are appended below.
        Insert insert(m_db, QStringLiteral("Individus"),
            individuColumns()
                + QStringList { QStringLiteral("NombreEnfants"), QStringLiteral("NombreUnions") });
        for (const Person &p : m_people) {
            QVariantList values = individuValues(p, m_surnameIds[size_t(p.surname)], surname(p.surname));
            values << p.children << p.unions;
            insert.run(values);
        }
    }

    void writeUnions()
    {
        Insert insert(m_db, QStringLiteral("Unions"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("Epoux"), QStringLiteral("Epouse"), QStringLiteral("TypeUnion"),
                QStringLiteral("TypeUnionUCD"), QStringLiteral("MainEventMariageTri"),
                QStringLiteral("CodeMainEventMariage"), QStringLiteral("AgeUnionEpouxTri"),
                QStringLiteral("AgeUnionEpouseTri"), QStringLiteral("NombreEnfants") });
        for (Union &u : m_unions) {
            // Age at the union, as a difference of sort values. It is 0.0 when the spouse, the
            // date of the union or the birth date is unknown; without the last test, the 1e11 mark
            // would give a huge negative age.
            const auto age = [&](int spouse) {
                if (spouse < 0 || u.tri <= 0 || m_people[size_t(spouse)].birthTri >= 1e11)
                    return 0.0;
                return u.tri - m_people[size_t(spouse)].birthTri;
            };
            // Reserving the identifier inside the loop is early enough, since writeNotes runs
            // later.
            if (m_random.chance(0.03))
                u.note = allocate();
            // The index -1 of a missing spouse becomes the identifier 0 in the row.
            insert.run({ u.id, stamp(m_random, 2004), stamp(m_random, 2018),
                u.husband >= 0 ? m_people[size_t(u.husband)].id : 0,
                u.wife >= 0 ? m_people[size_t(u.wife)].id : 0, 0, QStringLiteral("MARRIAGE"), u.tri,
                u.mainEvent, age(u.husband), age(u.wife), u.children });
        }
    }

    void writeEvents()
    {
        Insert insert(m_db, QStringLiteral("Evenements"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("CodeProprietaire"), QStringLiteral("EventType"), QStringLiteral("CodeLieu"),
                QStringLiteral("DateTri"), QStringLiteral("DateGed"), QStringLiteral("TimeGed"),
                QStringLiteral("JourDeLAnnee"), QStringLiteral("Subdivision"),
                QStringLiteral("SubdivisionUCD"), QStringLiteral("AgeSurActe"), QStringLiteral("Cause"),
                QStringLiteral("CauseUCD"), QStringLiteral("RechercheActe"), QStringLiteral("TriTypeUCD"),
                QStringLiteral("TriTitreUCD") });
        for (const Event &e : m_events) {
            const QString subdivision = m_random.chance(0.05) ? hamlet(m_random) : QString();
            // The draw comes after the test of the kind, so only deaths use up a random number
            // here; swapping the two would shift every later draw.
            const QString age = e.kind == &kDeath && m_random.chance(0.3)
                ? QString::number(m_random.between(1, 95)) + QStringLiteral(" ans")
                : QString();
            const QString cause
                = e.kind == &kDeath && m_random.chance(0.03) ? QStringLiteral("Fièvre") : QString();
            // The day of the year is 0 unless the phrase is an exact date. The key of the kind
            // fills both sort columns, as generated events have no title of their own.
            insert.run({ e.id, stamp(m_random, 2004), stamp(m_random, 2018), e.owner, e.kind->type, e.place,
                e.tri, e.date.dateGed, e.date.timeGed, KLBenchDates::dayOfYear(e.date.day, e.date.month),
                subdivision, folded(subdivision), age, cause, folded(cause), m_random.chance(0.05) ? 1 : 0,
                QLatin1String(e.kind->key), QLatin1String(e.kind->key) });
        }
    }

    void writeCitations()
    {
        Insert insert(m_db, QStringLiteral("LiensSources"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("XrefSource"), QStringLiteral("XrefProprietaire"),
                QStringLiteral("TypeProprietaire"), QStringLiteral("Citation") });
        for (const Event &e : m_events) {
            // About 305 events in 1,000 get a citation, and none gets more than one.
            if (!m_random.chance(0.305))
                continue;
            const QString citation = QStringLiteral("Acte n° %1, folio %2%3")
                                         .arg(m_random.between(1, 250))
                                         .arg(m_random.between(1, 120))
                                         .arg(m_random.chance(0.5) ? QStringLiteral(" verso") : QString());
            insert.run({ allocate(), stamp(m_random, 2004), stamp(m_random, 2018),
                m_sourceIds[size_t(m_random.skewed(int(m_sourceIds.size())))], e.id, 0, citation });
            ++m_citations;
        }
    }

    void writeNotes()
    {
        Insert insert(m_db, QStringLiteral("Notes"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("CodeProprietaire"), QStringLiteral("TypeNote"), QStringLiteral("Note") });
        for (const Person &p : m_people) {
            // The row must use the identifier reserved earlier, not a new one. The type column is
            // 0 for the note of a person and 1 for that of a union.
            if (p.note) {
                insert.run({ p.note, stamp(m_random, 2004), stamp(m_random, 2018), p.id, 0, noteText() });
                ++m_notes;
            }
        }
        for (const Union &u : m_unions) {
            if (u.note) {
                insert.run({ u.note, stamp(m_random, 2004), stamp(m_random, 2018), u.id, 1, noteText() });
                ++m_notes;
            }
        }
    }

    // Writes the links to professions as well as those to first names, one row for each.
    void writeFirstNameLinks()
    {
        Insert links(m_db, QStringLiteral("LiensPrenoms"),
            { QStringLiteral("CodeID"), QStringLiteral("DateCreation"), QStringLiteral("DateModification"),
                QStringLiteral("XrefIndividu"), QStringLiteral("XrefPrenom"), QStringLiteral("Usuel") });
        Insert professions(m_db, QStringLiteral("LiensProfessionsIndi"),
            { QStringLiteral("CodeID"), QStringLiteral("IndiPtr"), QStringLiteral("ProfessionPtr") });
        for (const Person &p : m_people) {
            // The indexes in firstNames count within the list of the person's own sex, so the
            // wrong list would link other names.
            const std::vector<qint64> &ids = p.sex == 102 ? m_femaleNameIds : m_maleNameIds;
            for (size_t i = 0; i < p.firstNames.size(); ++i) {
                // The link takes the dates of its person instead of drawing new ones. Only the
                // first of the names can be marked in the Usuel column.
                links.run({ allocate(), p.created, p.modified, p.id, ids[size_t(p.firstNames[i])],
                    i == 0 && m_random.chance(0.3) ? 1 : 0 });
            }
            for (int n : p.professions) {
                // A negative index is an empty slot and gives no row.
                if (n >= 0)
                    professions.run({ allocate(), p.id, m_professionIds[size_t(n)] });
            }
        }
    }

    // Fills the search table with the folded names and professions. The person's identifier is
    // also the docid, so a match leads straight to the row in Individus.
    void writeFullText()
    {
        Insert insert(m_db, QStringLiteral("IndividusFullText"),
            { QStringLiteral("docid"), QStringLiteral("XrefIndividu"), QStringLiteral("PrenomsUCD"),
                QStringLiteral("ProfessionUCD") });
        for (const Person &p : m_people)
            insert.run({ p.id, p.id, folded(firstNamesText(p)), folded(professionText(p)) });
    }

    // Borrowed from the document that generate holds open; it is not closed here.
    sqlite3 *m_db;
    KLBenchRandom m_random;
    int m_persons;
    qint64 m_next;
    // Identifiers by dictionary index, filled by writeDictionaries and not changed afterwards.
    std::vector<qint64> m_surnameIds, m_maleNameIds, m_femaleNameIds, m_professionIds, m_placeIds,
        m_sourceIds;
    std::vector<Person> m_people;
    std::vector<Union> m_unions;
    std::vector<Event> m_events;
    int m_citations = 0;
    int m_notes = 0;
};

QString packageName(int persons)
{
    // With a generator version of 3, 5,000 persons give family-5000-g3.kmw.
    return QStringLiteral("family-%1-g%2.kmw").arg(persons).arg(KLBenchFamily::kGeneratorVersion);
}

} // namespace

// Returns false with a reason when the document, the counter, the transaction or the save fails;
// error may be null. A row that cannot be inserted does not return here but ends the program. The
// package path should be a scratch one, since a failed run may leave a partial file there.
bool KLBenchFamily::generate(const QString &packagePath, int persons, QString *error)
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    MyDocument document;
    if (!document.createFamilyFile(QUrl::fromLocalFile(packagePath)))
        return failed(QStringLiteral("cannot create ") + packagePath);
    const std::shared_ptr<KLDatabase> db = document.connection();
    qint64 firstId = 0;
    // The result set lives only within this statement, so the read is over before the transaction
    // begins.
    if (auto rs = db->executeQuery(QStringLiteral("SELECT NextID FROM Preferences")); rs && rs->next())
        firstId = rs->longLongIntForColumnIndex(0);
    // Still 0 when the query fails or finds no row.
    if (firstId < 1)
        return failed(QStringLiteral("no identifier counter in the new file"));
    // Bulk writing of the generator only: the file keeps no trace of them.
    db->executeUpdate(QStringLiteral("PRAGMA temp_store = MEMORY"));
    // A negative size is in KiB: 262,144 KiB are 256 MiB of page cache.
    db->executeUpdate(QStringLiteral("PRAGMA cache_size = -262144"));

    QElapsedTimer timer;
    timer.start();
    Generator generator(db->sqliteHandle(), persons, firstId);
    {
        // One transaction for all rows; otherwise SQLite would commit after each INSERT, which is
        // very slow for a large family.
        KLTransaction tx(db);
        if (!tx)
            return failed(QStringLiteral("cannot begin the transaction"));
        generator.run();
        // Read after run(), when the counter is past the last identifier given out, and stored in
        // the same transaction as the rows, so the two cannot disagree in the file.
        if (!db->executeUpdate(QStringLiteral("UPDATE Preferences SET NextID = ?"), { generator.nextId() }))
            return failed(QStringLiteral("cannot write the counter"));
        if (!tx.commit())
            return failed(QStringLiteral("cannot commit: ") + db->lastErrorMessage());
    }
    // Comes after the commit, so that the saved package has all the rows.
    if (!document.saveFiler())
        return failed(QStringLiteral("cannot save ") + packagePath);
    // Taken while the document is still open, as the path is asked of the document.
    const qint64 bytes = QFileInfo(document.databasePath()).size();
    document.close();
    std::fprintf(stderr, "generated %s: %s, %.1f MB, in %.1f s\n",
        qPrintable(QFileInfo(packagePath).fileName()), qPrintable(generator.summary()), double(bytes) / 1e6,
        double(timer.elapsed()) / 1e3);
    return true;
}

QString KLBenchFamily::cachedPackage(int persons)
{
    const QString data = KLBenchEnvironment::dataFolder();
    const QString package = data + QLatin1Char('/') + packageName(persons);
    // A package is a folder, and its presence alone counts as a finished one; its content is not
    // checked.
    if (QFileInfo(package).isDir())
        return package;
    // Built aside, then moved into place whole: an interrupted generation
    // leaves no package that looks finished.
    const QString building = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("generate"));
    const QString fresh = building + QLatin1Char('/') + packageName(persons);
    QString error;
    if (!generate(fresh, persons, &error))
        klBenchFail(error);
    // The rename needs source and target on one file system, which holds because the scratch
    // folder is made beside the data folder.
    if (!QDir().rename(fresh, package))
        klBenchFail(QStringLiteral("cannot move the generated file into ") + data);
    // Files of the same size made by other versions of the generator.
    const QStringList older
        = QDir(data).entryList({ QStringLiteral("family-%1-g*.kmw").arg(persons) }, QDir::Dirs);
    // The pattern has "-g" right after the number, so cleaning up for 1,000 persons does not touch
    // the package of 10,000.
    for (const QString &name : older) {
        if (name != packageName(persons))
            QDir(data + QLatin1Char('/') + name).removeRecursively();
    }
    return package;
}

namespace
{

// The document of that many persons kept in the map, opened from the
// package the maker gives when it is not there yet, closed when the program
// ends.
MyDocument &openedOnce(std::map<int, MyDocument *> &opened, int persons, QString (*package)(int))
{
    // A size not seen yet gets a null pointer here. References into a std::map survive other
    // insertions, so this one stays valid while the package is made.
    MyDocument *&document = opened[persons];
    if (!document) {
        document = new MyDocument;
        const QString path = package(persons);
        if (!document->readFromURL(QUrl::fromLocalFile(path)))
            klBenchFail(QStringLiteral("cannot open ") + path);
        // The map is captured by reference, so it must outlive the environment; both callers pass
        // a static one. The entry is erased along with the document, so no dangling pointer is
        // left behind.
        KLBenchEnvironment::instance().atExit([&opened, persons] {
            delete opened[persons];
            opened.erase(persons);
        });
    }
    return *document;
}

} // namespace

MyDocument &KLBenchFamily::openedPackage(int persons)
{
    // Separate from the map of openedScratchCopy, so the cached package and a copy of the same
    // size can be open side by side.
    static std::map<int, MyDocument *> opened;
    return openedOnce(opened, persons, &cachedPackage);
}

const std::vector<qint64> &KLBenchFamily::openedPackagePersons(int persons)
{
    // Filled at the first call for a size and then left alone, so the returned reference stays
    // good for the rest of the run.
    static std::map<int, std::vector<qint64>> read;
    std::vector<qint64> &ids = read[persons];
    if (ids.empty()) {
        // The query asks for no order, so callers should not count on one.
        auto rs = openedPackage(persons).connection()->executeQuery(
            QStringLiteral("SELECT CodeID FROM Individus"));
        while (rs && rs->next())
            ids.push_back(rs->longLongIntForColumnIndex(0));
        // An empty list also means "not read yet", and a failed query ends up here too.
        if (ids.empty())
            klBenchFail(QStringLiteral("no person"));
    }
    return ids;
}

// Each call makes a new folder and a new copy, after generating the package if it is not cached.
QString KLBenchFamily::scratchCopy(int persons)
{
    return KLBenchFiles::copyPackage(
        cachedPackage(persons), KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("copy")));
}

KLBenchFamily::Row KLBenchFamily::personRow(int index, qint64 codeID)
{
    // Seeded by the index alone, so a row does not depend on which rows were asked for before it,
    // and codeID does not influence the draws. The multiplier is odd, so two different indexes
    // never give the same seed.
    KLBenchRandom random(0x5EED0000ull + quint64(index) * 0x9E3779B97F4A7C15ull);
    Person p;
    p.id = codeID;
    const int year = random.between(1600, 2000);
    chooseDetails(random, p, year);
    // Drawn from as many surnames as a family of kLarge persons has.
    p.surname = random.skewed(surnameCount(kLarge));
    // An exact birth date, and a death for most of the older persons.
    const int month = random.between(1, 12), day = random.between(1, 28);
    // Sort values count minutes, so the day number is multiplied by the minutes of a day. Days
    // stop at 28 above, so the date exists in every month.
    p.birthTri = double(CV5Date::GregorienVersSdn(year, month, day)) * KLDate::minutesPerDay();
    // Up to 32,850 days (90 × 365) after the birth: 10,000 days add 14,400,000 minutes. Otherwise
    // deathTri keeps its initial value.
    if (year < 1930 && random.chance(0.6))
        p.deathTri = p.birthTri + double(random.between(0, 90 * 365)) * 1440.0;
    // The generator numbers the surnames first, so surname i has the identifier firstId + i; 1 +
    // p.surname is that value for a counter starting at 1.
    return { individuColumns(), individuValues(p, 1 + p.surname, surname(p.surname)) };
}

MyDocument &KLBenchFamily::openedScratchCopy(int persons)
{
    // The copy is made once for each size and then shared, so changes by one benchmark are seen by
    // the next that asks for the same size.
    static std::map<int, MyDocument *> opened;
    return openedOnce(opened, persons, &scratchCopy);
}

// Draws count JPEG pictures, saves each as a media of the document and links it to the owner.
// Width and height must both be at least 6, since the remainders below would otherwise divide by
// zero.
void KLBenchFamily::attachGeneratedPictures(MyDocument &document, qint64 owner, int count, QSize size)
{
    // A new folder for each call, so the file names of two calls cannot collide.
    const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("photos"));
    KLRequeteMedias requete(&document);
    const int width = size.width();
    const int height = size.height();
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_RGB32);
        // The hue moves on by 7 degrees for each picture and comes back to the first only after
        // 360 of them; picture 52 has hue 4. The ellipse takes the opposite hue.
        image.fill(QColor::fromHsv((i * 7) % 360, 120, 200));
        QPainter painter(&image);
        painter.setBrush(QColor::fromHsv((i * 7 + 180) % 360, 200, 120));
        // The radii vary with i but stay below half of each side, so the ellipse fits: at 1600 ×
        // 1200 they run from 200 to 499 and from 150 to 349.
        painter.drawEllipse(
            QPoint(width / 2, height / 2), width / 8 + i % (width * 3 / 16), height / 8 + i % (height / 6));
        // Painting has to be finished before the image is saved.
        painter.end();
        const QString path = QStringLiteral("%1/photo-%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        if (!image.save(path, "JPG", 85))
            klBenchFail(QStringLiteral("a picture could not be written"));
        KLMedia media(&document);
        media.setOriginalFilePath(path);
        // The media is saved first, because the link needs its identifier.
        if (!media.saveMedia() || !requete.addLienMediaforProprietaire(owner, media.codeID()))
            klBenchFail(QStringLiteral("a media could not be added"));
    }
}
