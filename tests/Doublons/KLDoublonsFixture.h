#pragma once

// A family file of a few persons for the duplicate search, and a count of
// the statements run on a connection.
#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <sqlite3.h>

#include <QString>

// Counts the statements that start on the connection while it lives.
class KLStatementCount
{
public:
    explicit KLStatementCount(const std::shared_ptr<KLDatabase> &db)
        : m_db(db)
    {
        sqlite3_trace_v2(db->sqliteHandle(), SQLITE_TRACE_STMT, &KLStatementCount::trace, this);
    }
    ~KLStatementCount() { sqlite3_trace_v2(m_db->sqliteHandle(), 0, nullptr, nullptr); }
    int take()
    {
        const int n = m_count;
        m_count = 0;
        return n;
    }

private:
    static int trace(unsigned, void *self, void *, void *x)
    {
        // Statements of triggers come as comments ("-- ..."): not counted.
        const char *sql = static_cast<const char *>(x);
        if (!sql || sql[0] != '-')
            ++static_cast<KLStatementCount *>(self)->m_count;
        return 0;
    }
    std::shared_ptr<KLDatabase> m_db;
    int m_count = 0;
};

class KLDoublonsFixture : public KLShippedFamilyFileFixture
{
protected:
    // A year in sort-value minutes.
    static constexpr double kAn = 365.25 * 1440;

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri, Rattachement) VALUES "
                            "(1, 'Martin', 'MARTIN', 'MARTIN', 0), (2, 'Dupont', 'DUPONT', 'DUPONT', 2), "
                            "(3, 'Dupond', 'DUPOND', 'DUPOND', 2), (4, 'Morel', 'MOREL', 'MOREL', 0);"
                            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, Rattachement) VALUES "
                            "(21, 'Jean', 'JEAN', 21), (22, 'Jehan', 'JEHAN', 21), (23, 'Paul', 'PAUL', 0), "
                            "(24, 'Marie', 'MARIE', 0), (25, 'Louis', 'LOUIS', 0);"));
    }
    MyDocument &doc() { return familyDocument(); }

    // A person with its surname entry (0: none), first names (ids of
    // Prenoms), sex, and main sort values (0: undated).
    void person(qint64 id, qint64 nom, const QList<qint64> &prenoms, char sexe = 'm', double naissance = 0,
        double deces = 0, qint64 pere = 0, qint64 mere = 0)
    {
        QStringList texts;
        for (qint64 p : prenoms)
            texts << scalar(
                familyConnection(), QStringLiteral("SELECT PrenomUCD FROM Prenoms WHERE CodeID = %1").arg(p));
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, PrenomsUCD, CodePere, CodeMere, "
            "MainEventNaissanceTri, MainEventDecesTri) VALUES (%1, %2, %3, '%4', %5, %6, %7, %8);")
                 .arg(id)
                 .arg(nom)
                 .arg(int(sexe))
                 .arg(texts.join(QLatin1Char(' ')))
                 .arg(pere)
                 .arg(mere)
                 .arg(naissance > 0 ? QString::number(naissance, 'f', 0) : QStringLiteral("100000000000"))
                 .arg(deces > 0 ? QString::number(deces, 'f', 0) : QStringLiteral("100000000000")));
        for (qint64 p : prenoms)
            seed(QStringLiteral("INSERT INTO LiensPrenoms (XrefIndividu, XrefPrenom) VALUES (%1, %2);")
                     .arg(id)
                     .arg(p));
    }
    // The same with what the all-individuals search reads too: the sort
    // form of the surname, the first names' text and full-text row; born
    // in that year.
    void namedPerson(
        qint64 id, qint64 nom, const QList<qint64> &prenoms, char sexe, int annee, qint64 pere = 0)
    {
        person(id, nom, prenoms, sexe, annee * kAn, 0, pere);
        QStringList texts;
        for (qint64 p : prenoms)
            texts << scalar(
                familyConnection(), QStringLiteral("SELECT Prenom FROM Prenoms WHERE CodeID = %1").arg(p));
        seed(QStringLiteral("UPDATE Individus SET NomTri = (SELECT NomTri FROM Noms WHERE CodeID = %2), "
                            "Prenoms = '%3' WHERE CodeID = %1;"
                            "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                            "SELECT CodeID, CodeID, PrenomsUCD, '' FROM Individus WHERE CodeID = %1;")
                 .arg(id)
                 .arg(nom)
                 .arg(texts.join(QLatin1Char(' '))));
    }
    void unionOf(qint64 id, qint64 epoux, qint64 epouse, double mariage = 0)
    {
        seed(QStringLiteral(
            "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES (%1, %2, %3, %4);")
                 .arg(id)
                 .arg(epoux)
                 .arg(epouse)
                 .arg(QString::number(mariage, 'f', 0)));
    }
    // A main birth or death event with its GEDCOM date.
    void mainEvent(qint64 id, qint64 owner, bool naissance, const QString &dateGed, double tri)
    {
        seed(QStringLiteral(
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) VALUES "
            "(%1, %2, %3, '%4', %5); UPDATE Individus SET %6 = %1 WHERE CodeID = %2;")
                 .arg(id)
                 .arg(owner)
                 .arg(naissance ? 4 : 12)
                 .arg(dateGed)
                 .arg(QString::number(tri, 'f', 0))
                 .arg(naissance ? QStringLiteral("CodeMainEventNaissance")
                                : QStringLiteral("CodeMainEventDeces")));
    }
};
