/*
 * Before each test, fills a new family document with places saved through the record classes and
 * keeps their ids in members for the tests to compare with. One event and one note are tied to
 * those ids, so the places must be saved first. Tests derive their expected counts from this set,
 * so another place here changes them.
 */
#pragma once

// A family file of a few places saved through the place records: Saint-Malo
// in Ille-et-Vilaine (used by an event), Brest, Nantes and Saint-Brieuc (no
// event uses them), and Paris with a note. Tests add a
// second Saint-Malo where they need two.

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

class KLPlacesFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // The base class must be set up before the document is created. The records below all take
        // that document.
        ASSERT_TRUE(createFamilyDocument());
        saintMalo = place(QStringLiteral("Saint-Malo"), QStringLiteral("35400"),
            QStringLiteral("Ille-et-Vilaine"), QStringLiteral("Bretagne"));
        brest = place(QStringLiteral("Brest"), QStringLiteral("29200"), QStringLiteral("Finistère"),
            QStringLiteral("Bretagne"));
        nantes = place(QStringLiteral("Nantes"), QStringLiteral("44000"), QStringLiteral("Loire-Atlantique"),
            QStringLiteral("Pays de la Loire"));
        saintBrieuc = place(QStringLiteral("Saint-Brieuc"), QStringLiteral("22000"),
            QStringLiteral("Côtes-d'Armor"), QStringLiteral("Bretagne"));
        paris = place(QStringLiteral("Paris"), QStringLiteral("75056"), QStringLiteral("Paris"),
            QStringLiteral("Île-de-France"));
        const qint64 anne = klNewPerson(familyDocument(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        KLEvenement e(&familyDocument());
        e.setCodeProprietaire(anne);
        e.setEventType(4);
        // The event makes Saint-Malo a used place, which the filter for unused places leaves out.
        e.setCodeLieu(saintMalo);
        ASSERT_TRUE(e.saveEvenement().ok());
        // The note is written by SQL with the new id of Paris as its owner.
        seed(QStringLiteral(
            "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (9001, %1, 6, 'Capitale');")
                 .arg(paris));
        klEndTurn();
    }

    qint64 place(const QString &ville, const QString &code, const QString &departement, const QString &region)
    {
        KLLieu lieu(&familyDocument());
        lieu.setVille(ville);
        lieu.setCodeLieu(code);
        lieu.setDepartement(departement);
        lieu.setRegion(region);
        lieu.setPays(QStringLiteral("France"));
        lieu.setLocalised(true);
        const auto saved = lieu.saveLieu();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one. The error text is read on failure alone.
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return lieu.codeID();
    }
    // Same town and region as the first, but another code and department, so a search by town
    // finds two places.
    qint64 secondSaintMalo()
    {
        return place(QStringLiteral("Saint-Malo"), QStringLiteral("56000"), QStringLiteral("Morbihan"),
            QStringLiteral("Bretagne"));
    }
    qint64 placeCount()
    {
        return scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Lieux")).toLongLong();
    }

    // Zero until SetUp() has saved the places.
    qint64 saintMalo = 0, brest = 0, nantes = 0, saintBrieuc = 0, paris = 0;
};
