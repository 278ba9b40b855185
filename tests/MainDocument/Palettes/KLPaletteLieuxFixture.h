/*
 * Gives the tests that derive from it a family file with known places, persons and events. SetUp
 * works in order of dependency: places first, then their grouping, then the persons, then the
 * union and the events that refer to both. The identifiers kept in the members are how tests name
 * a row, both in what they ask for and in what they expect. The note and the media link go in as
 * SQL with fixed identifiers, so a test can look for those two rows by number.
 */
#pragma once

// A family file of twenty persons and eight places, built through the
// records' saves: Paris with its variant Lutèce, Sainte-Croix, L'Haÿ-les-Roses,
// Brest, Nantes, and two places no event uses (Lyon, Annecy). Anne was born
// in Paris and married Paul in Brest; Paul was born in Sainte-Croix; other
// persons were born in Nantes and L'Haÿ-les-Roses. Lutèce has a note and a
// media link.

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLUnion.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

class KLPaletteLieuxFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(createFamilyDocument());
        MyDocument &document = doc();
        paris = place(QStringLiteral("Paris"), QStringLiteral("75056"), QStringLiteral("Seine"),
            QStringLiteral("France"));
        lutece = place(QStringLiteral("Lutèce"), {}, {}, QStringLiteral("Gaule"));
        sainteCroix = place(QStringLiteral("Sainte-Croix"), QStringLiteral("01120"), QStringLiteral("Ain"),
            QStringLiteral("France"));
        lhay = place(QStringLiteral("L'Haÿ-les-Roses"), QStringLiteral("94240"),
            QStringLiteral("Val-de-Marne"), QStringLiteral("France"));
        brest = place(QStringLiteral("Brest"), QStringLiteral("29200"), QStringLiteral("Finistère"),
            QStringLiteral("France"));
        nantes = place(QStringLiteral("Nantes"), QStringLiteral("44000"), QStringLiteral("Loire-Atlantique"),
            QStringLiteral("France"));
        lyon = place(QStringLiteral("Lyon"), QStringLiteral("69000"), QStringLiteral("Rhône"),
            QStringLiteral("France"));
        annecy = place(QStringLiteral("Annecy"), QStringLiteral("74000"), QStringLiteral("Haute-Savoie"),
            QStringLiteral("France"));
        // Paris is the principal entry of the group that Lutèce joins.
        group(paris, paris);
        // Both rows now hold Paris's identifier as their rattachement, the principal included.
        // Deleting Lutèce must therefore bring Paris back to 0.
        group(lutece, paris);

        anne = klNewPerson(document, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        paul = klNewPerson(document, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        // Eighteen here, with Anne and Paul, make twenty.
        for (int i = 0; i < 18; ++i)
            others << klNewPerson(document, QStringLiteral("Enfant %1").arg(i + 1));
        event(anne, kNaissance, paris);
        event(paul, kNaissance, sainteCroix);
        KLUnion mariage(&document);
        mariage.setEpouxID(paul);
        mariage.setEpouseID(anne);
        ASSERT_TRUE(mariage.saveUnionWithoutUndo().ok());
        // The marriage belongs to the union's identifier, not to a spouse's: a search by person
        // has to pass through the union to find Brest.
        event(mariage.codeID(), kMariage, brest);
        // Indexes 0, 3, 6, 9, 12 and 15 go to L'Haÿ-les-Roses, the other twelve to Nantes, so both
        // places are in use.
        for (int i = 0; i < others.size(); ++i)
            event(others.at(i), kNaissance, i % 3 == 0 ? lhay : nantes);

        // Both %1 take Lutèce's identifier from the single arg().
        seed(QStringLiteral(
            "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES "
            "(9001, %1, 6, 'Nom romain');"
            "INSERT INTO LiensMedias (CodeID, XrefProprietaire, XrefMedia) VALUES (9002, %1, 77);")
                 .arg(lutece));
        klEndTurn();
    }

    MyDocument &doc() { return familyDocument(); }

    // A failed save is reported by EXPECT, not ASSERT, because the fatal form cannot be used in a
    // function that returns a value.
    qint64 place(const QString &ville, const QString &code, const QString &departement, const QString &pays)
    {
        KLLieu lieu(&doc());
        lieu.setVille(ville);
        lieu.setCodeLieu(code);
        lieu.setDepartement(departement);
        lieu.setPays(pays);
        lieu.setLocalised(true);
        const auto saved = lieu.saveLieu();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return lieu.codeID();
    }
    // Opens the stored place by its identifier and saves it again, so both places must have been
    // saved before.
    void group(qint64 codeID, qint64 principal)
    {
        KLLieu lieu(codeID, &doc());
        lieu.setRattachement(principal);
        lieu.setLocalised(true);
        EXPECT_TRUE(lieu.saveLieu().ok());
    }
    void event(qint64 owner, qint64 type, qint64 lieu)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setCodeLieu(lieu);
        const auto saved = e.saveEvenement();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
    }

    static constexpr qint64 kNaissance = 4;
    static constexpr qint64 kMariage = 59;

    qint64 paris = 0, lutece = 0, sainteCroix = 0, lhay = 0, brest = 0, nantes = 0, lyon = 0, annecy = 0;
    qint64 anne = 0, paul = 0;
    QList<qint64> others;
};
