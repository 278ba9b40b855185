/*
 * Creates a family document before each test, saves the twenty persons into it, then sets each
 * row's birth sort key and modification date by direct SQL. The inserting helpers fill two hashes
 * as they go, and the lookup helpers read the first of them to turn first names into CodeIDs and
 * back. Everything goes through the open document, so SetUp has to run before a helper is used.
 * First names alone serve as keys, so a person added to the table needs one that no other person
 * has.
 */
#pragma once

// A family file of twenty persons for the individuals palette: four
// surnames, births spread over two centuries (two undated), last changes
// in an order of their own, each person saved through its record.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <QHash>
#include <QList>
#include <QString>

class KLListeIndisFixture : public KLShippedFamilyFileFixture
{
protected:
    struct Person {
        const char *nom;
        const char *prenoms;
        qint64 sexe;
        double naissanceTri; // 0: undated
        // Each day from 1 to 20 January is used once, so sorting on this text gives one order
        // without ties.
        const char *modification;
    };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        static const Person persons[] = {
            { "Martin", "Jean", 'M', 2400000, "2020-01-05 10:00:00" },
            { "Martin", "Anne", 'F', 2410000, "2020-01-03 10:00:00" },
            { "Martin", "Paul", 'M', 2420000, "2020-01-19 10:00:00" },
            { "Martin", "Marie", 'F', 0, "2020-01-11 10:00:00" },
            { "Martin", "Louis", 'M', 2405000, "2020-01-02 10:00:00" },
            { "Bernard", "Claire", 'F', 2395000, "2020-01-20 10:00:00" },
            { "Bernard", "Henri", 'M', 2398000, "2020-01-07 10:00:00" },
            { "Bernard", "Lucie", 'F', 2415000, "2020-01-13 10:00:00" },
            { "Bernard", "Pierre", 'M', 2422000, "2020-01-01 10:00:00" },
            { "Bernard", "Jeanne", 'F', 2402000, "2020-01-16 10:00:00" },
            { "Durand", "Émile", 'M', 2390000, "2020-01-09 10:00:00" },
            { "Durand", "Rose", 'F', 2411000, "2020-01-14 10:00:00" },
            { "Durand", "Victor", 'M', 2418000, "2020-01-04 10:00:00" },
            { "Durand", "Alice", 'F', 0, "2020-01-18 10:00:00" },
            { "Durand", "Jules", 'M', 2401000, "2020-01-08 10:00:00" },
            { "Lefèvre", "Camille", 'F', 2409000, "2020-01-12 10:00:00" },
            { "Lefèvre", "Albert", 'M', 2403000, "2020-01-06 10:00:00" },
            { "Lefèvre", "Berthe", 'F', 2416000, "2020-01-17 10:00:00" },
            { "Lefèvre", "Gaston", 'M', 2412000, "2020-01-10 10:00:00" },
            { "Lefèvre", "Odette", 'F', 2421000, "2020-01-15 10:00:00" },
        };
        for (const Person &p : persons) {
            const qint64 codeID = person(QString::fromUtf8(p.nom), QString::fromUtf8(p.prenoms), p.sexe);
            // person() reports failure as 0; stopping here keeps that 0 out of ids.
            ASSERT_GT(codeID, 0);
            ids.insert(QString::fromUtf8(p.prenoms), codeID);
            // Marie and Alice skip this update and keep whatever birth key the save left.
            if (p.naissanceTri != 0) {
                ASSERT_TRUE(db()->executeUpdate(
                    QStringLiteral("UPDATE Individus SET MainEventNaissanceTri = ? WHERE CodeID = ?"),
                    { p.naissanceTri, QVariant::fromValue(codeID) }));
            }
            // Written after the save, so that the fixed date is the one that stays in the row.
            ASSERT_TRUE(db()->executeUpdate(
                QStringLiteral("UPDATE Individus SET DateModification = ? WHERE CodeID = ?"),
                { QString::fromLatin1(p.modification), QVariant::fromValue(codeID) }));
        }
    }

    std::shared_ptr<KLDatabase> db() { return familyDocument().connection(); }

    // Returns the CodeID of a surname, asking the database once per text: the five Martins cost
    // one query. A failure is cached as 0 too, so a second call does not retry.
    qint64 surname(const QString &text)
    {
        if (surnames.contains(text))
            return surnames.value(text);
        KLNom nom(&familyDocument());
        nom.setNom(text);
        const auto id = KLRequeteNoms(&familyDocument()).codeIDNom(nom);
        EXPECT_TRUE(id.ok()) << qPrintable(id.error().detail);
        surnames.insert(text, id.ok() ? id.value() : 0);
        return surnames.value(text);
    }

    // ASSERT macros need a void function, so a failed save is recorded with EXPECT and returned as
    // 0.
    qint64 person(const QString &nom, const QString &prenoms, qint64 sexe)
    {
        KLIndividu p(&familyDocument());
        p.setCodeNom(surname(nom));
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        const auto saved = p.saveIndividu();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return saved.ok() ? p.codeID() : 0;
    }

    // The first names of the persons of the list, in its order.
    QStringList prenomsOf(const QList<qint64> &codeIDs)
    {
        QStringList names;
        // Reverse lookup by value; an identifier that is not in ids shows up as "?" in the
        // compared list.
        for (const qint64 codeID : codeIDs)
            names << ids.key(codeID, QStringLiteral("?"));
        return names;
    }

    QList<qint64> idsOf(const QStringList &prenoms)
    {
        QList<qint64> list;
        // An unknown first name adds 0 instead of being skipped, so both lists keep the same
        // length.
        for (const QString &p : prenoms)
            list << ids.value(p);
        return list;
    }

    // Lists the CodeIDs whose flag column is 1, joined by commas as in "3,7,12". A column name
    // cannot be a bound parameter, so it is pasted into the SQL: pass a literal name. The ordered
    // subquery is there to feed the identifiers in ascending order.
    QString flagsOf(const QString &column)
    {
        return scalar(db(),
            QStringLiteral("SELECT group_concat(CodeID) FROM (SELECT CodeID FROM Individus WHERE %1 = 1 "
                           "ORDER BY CodeID)")
                .arg(column));
    }

    QHash<QString, qint64> ids;
    QHash<QString, qint64> surnames;
};
