#pragma once

// A family file with persons and unions written straight into its tables,
// for the walks and computed sets of the individual search; today is 15
// June 2024.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Dates/KLDate.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QDate>

#include <initializer_list>

class KLPedigreeFixture : public KLShippedFamilyFileFixture
{
protected:
    struct Person {
        qint64 id;
        char sexe;
        qint64 pere = 0;
        qint64 mere = 0;
        qint64 nom = 1;
    };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLDate::setAujourdhui(QDate(2024, 6, 15));
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        KLDate::setAujourdhui(QDate());
        KLShippedFamilyFileFixture::TearDown();
    }

    void run(const QString &sql, const QVariantList &values = {})
    {
        EXPECT_TRUE(familyConnection()->executeUpdate(sql, values))
            << qPrintable(sql) << ": " << qPrintable(familyConnection()->lastErrorMessage());
    }
    void addPersons(std::initializer_list<Person> persons)
    {
        for (const Person &p : persons)
            run(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, Prenoms) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                { p.id, p.nom, int(p.sexe), p.pere, p.mere, QStringLiteral("P%1").arg(p.id) });
    }
    void addUnion(qint64 id, qint64 epoux, qint64 epouse)
    {
        run(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (?, ?, ?)"),
            { id, epoux, epouse });
    }
    // The person's main birth, as an event and on the person's row.
    void setBirth(qint64 person, qint64 eventID, const QString &dateGed)
    {
        const double tri = KLDate::sdnFromGedcom(dateGed, QString());
        run(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) "
                           "VALUES (?, ?, 4, ?, ?)"),
            { eventID, person, dateGed, tri });
        run(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = ?, MainEventNaissanceTri = ? WHERE "
                           "CodeID = ?"),
            { eventID, tri, person });
    }
    void setFlag(qint64 person, const char *column)
    {
        run(QStringLiteral("UPDATE Individus SET %1 = 1 WHERE CodeID = ?").arg(QLatin1String(column)),
            { person });
    }

    // The rows of a search with one filter, its columns and sort keys; each
    // row reduced to the values of the keys, joined by "|".
    QStringList rowsOf(const QList<KLFiltre> &filtres, const QList<KLColonne> &colonnes,
        const QList<KLColonneTri> &tri, const QStringList &keys)
    {
        KLRequesterIndividu requester(&familyDocument(), true);
        requester.addFiltres(filtres);
        requester.addColonnes(colonnes);
        const auto rows = requester.resultRows(tri);
        EXPECT_TRUE(rows.ok()) << qPrintable(rows.error().detail);
        requester.free();
        QStringList result;
        for (const QVariantMap &row : rows.value()) {
            QStringList values;
            for (const QString &key : keys)
                values << row.value(key).toString();
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }
    // The identifiers of a search, in the order it gives them.
    KLResult<QList<qint64>> idsOf(const QList<KLFiltre> &filtres, const QList<KLColonneTri> &tri = {})
    {
        KLRequesterIndividu requester(&familyDocument(), true);
        requester.addFiltres(filtres);
        requester.addColonne({ 0, false });
        auto ids = requester.resultIDs(tri);
        requester.free();
        return ids;
    }
};
