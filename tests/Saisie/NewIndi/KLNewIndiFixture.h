/*
 * Gives each test its own family document, holding five persons and one union whose IDs stay in
 * the fields at the end of the class. The order of the setup matters: the base class first, then
 * the document, then the persons, and last the union, which needs the IDs of two of them. Tests
 * read records back through these IDs.
 */
#pragma once

// A small family for the quick entry of a person: the Martin couple with
// their son Louis, and a few persons to choose among.

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

class KLNewIndiFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        pierre = person(QStringLiteral("Martin"), QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
        marie = person(QStringLiteral("Durand"), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        louis = person(QStringLiteral("Martin"), QStringLiteral("Louis"), KLIndividu::kSexeMasculin);
        jeanne = person(QStringLiteral("Martinez"), QStringLiteral("Jeanne"), KLIndividu::kSexeFeminin);
        andre = person(QStringLiteral("Bernard"), QStringLiteral("André"), KLIndividu::kSexeMasculin);
        KLUnion couple(&doc());
        couple.setEpouxID(pierre);
        couple.setEpouseID(marie);
        // A failure ends SetUp here, and Google Test then skips the test body.
        ASSERT_TRUE(couple.saveUnionWithoutUndo().ok());
        unionID = couple.codeID();
    }
    MyDocument &doc() { return familyDocument(); }
    qint64 person(const QString &nom, const QString &prenoms, qint64 sexe)
    {
        KLSaisieRapidePersonne p;
        p.nom = nom;
        p.prenoms = prenoms;
        p.sexe = sexe;
        const KLResult<qint64> made = p.createIndividu(&doc());
        EXPECT_TRUE(made.ok());
        // The fatal ASSERT macros cannot be used in a function that returns a value, so a failed
        // creation is only recorded and yields 0.
        return made.ok() ? made.value() : 0;
    }
    KLIndividu indi(qint64 codeID) { return KLIndividu(codeID, &doc()); }
    int count(const QString &sql) { return scalar(familyConnection(), sql).toInt(); }
    int temporaryMediaLinks()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = -1"));
    }
    // Adds one link of the temporary owner -1 and one of Pierre's, so that a test can tell a
    // targeted removal from one that empties the table.
    void seedTemporaryMedia()
    {
        seed(familyConnection(),
            QStringLiteral(
                "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7001, 50, -1), "
                "(7002, 51, %1);")
                .arg(pierre));
    }

    qint64 pierre = 0, marie = 0, louis = 0, jeanne = 0, andre = 0, unionID = 0;
};
