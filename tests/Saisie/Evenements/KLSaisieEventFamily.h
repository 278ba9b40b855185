#pragma once

// A man with three unions and the events of his life and of two of his
// unions, for the event panel.

#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

class KLSaisieEventFamily : public KLShippedFamilyFileFixture
{
protected:
    // Events of 10, in the order the panel lists them.
    static constexpr qint64 kJulien = 101; // a Julian date of 1699 (Gregorian 1700)
    static constexpr qint64 kNaissance = 100; // his birth, 1820
    static constexpr qint64 kMariage1 = 110; // civil marriage of union 21, 1845
    static constexpr qint64 kVers1850 = 104; // an event about 1850
    static constexpr qint64 kMariage2 = 111; // civil marriage of union 22, 1852
    static constexpr qint64 kDeces = 102; // his death, 1880
    static constexpr qint64 kInhumation = 103; // his burial, 1890

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // 10 (a man) married 5, 6 and 7 (unions 21, 22, 23, in that order).
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES "
            "(10, 1, 'Jean', 109), (5, 1, 'Anne', 102), (6, 1, 'Berthe', 102), (7, 1, 'Claire', 102);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
            "(21, 10, 5, 1), (22, 10, 6, 2), (23, 10, 7, 1);"));
        ASSERT_TRUE(klInsertEvent(doc(), kJulien, 10, 13, QStringLiteral("@#DJULIAN@ 25 DEC 1699")));
        ASSERT_TRUE(klInsertEvent(doc(), kNaissance, 10, 4, QStringLiteral("1820")));
        ASSERT_TRUE(klInsertEvent(doc(), kMariage1, 21, 61, QStringLiteral("1845")));
        ASSERT_TRUE(klInsertEvent(doc(), kVers1850, 10, 13, QStringLiteral("ABT 1850")));
        ASSERT_TRUE(klInsertEvent(doc(), kMariage2, 22, 61, QStringLiteral("1852")));
        ASSERT_TRUE(klInsertEvent(doc(), kDeces, 10, 12, QStringLiteral("1880")));
        ASSERT_TRUE(klInsertEvent(doc(), kInhumation, 10, 6, QStringLiteral("1890")));
        seed(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = 100, CodeMainEventDeces = 102, "
                            "MainEventNaissanceTri = (SELECT DateTri FROM Evenements WHERE CodeID = 100), "
                            "MainEventDecesTri = (SELECT DateTri FROM Evenements WHERE CodeID = 102) "
                            "WHERE CodeID = 10;"));
        nav().loadPCWithCodeID(10, false);
        ASSERT_EQ(nav().unions().size(), 3);
    }

    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    int unionIndex(qint64 unionID) { return nav().indexOfUnionWithUnionID(unionID); }
};
