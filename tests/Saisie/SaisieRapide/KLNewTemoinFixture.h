/*
 * Builds a fresh family file before each test and offers short helpers that read, save and count
 * its records. SetUp creates the document, then four persons, then the couple, then a baptism
 * owned by the son and a civil marriage owned by the union, since the later records need the ids
 * of the earlier ones. A model under test gets the document and the recording controller, which
 * keeps the answers in order for the test to compare. Links and media rows are left to the tests
 * that need them.
 */
#pragma once

// A small family for the witness and person-link entry: a couple with a
// baptism of their son and a marriage, and a few persons to choose.

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLNewTemoinWindowContract.h"
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <functional>

// Records what the window answers.
class KLRecordingTemoinController : public KLNewTemoinController
{
public:
    void didChooseNewTemoin(std::optional<KLLienIndividu> lien) override
    {
        // The answer is stored before the callback runs, so a callback that looks at the list
        // already finds it there. A std::nullopt is stored like any other answer.
        chosen << lien;
        if (onAnswer)
            onAnswer(lien);
    }
    void didEditTemoin(std::optional<KLLienIndividu> lien) override
    {
        edited << lien;
        if (onAnswer)
            onAnswer(lien);
    }
    QString strInfosOwner() const override { return ownerText; }

    QList<std::optional<KLLienIndividu>> chosen;
    QList<std::optional<KLLienIndividu>> edited;
    QString ownerText;
    // May stay empty: both answer methods test it before the call, as calling an empty
    // std::function throws.
    std::function<void(const std::optional<KLLienIndividu> &)> onAnswer;
};

class KLNewTemoinFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        pierre = person(QStringLiteral("Martin"), QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
        marie = person(QStringLiteral("Durand"), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        louis = person(QStringLiteral("Martin"), QStringLiteral("Louis"), KLIndividu::kSexeMasculin);
        andre = person(QStringLiteral("Bernard"), QStringLiteral("André"), KLIndividu::kSexeMasculin);

        KLUnion couple(&doc());
        couple.setEpouxID(pierre);
        couple.setEpouseID(marie);
        ASSERT_TRUE(couple.saveUnionWithoutUndo().ok());
        unionID = couple.codeID();
        // The ids 900 and 901 are fixed here because the tests name these events by number.
        ASSERT_TRUE(klInsertEvent(doc(), 900, louis, KLEvenement::kBapteme, QStringLiteral("12 MAR 1850")));
        ASSERT_TRUE(klInsertEvent(doc(), 901, unionID, KLEvenement::kMariageCivil, QStringLiteral("1848")));
        klEndTurn();
    }
    MyDocument &doc() { return familyDocument(); }
    qint64 person(const QString &nom, const QString &prenoms, qint64 sexe)
    {
        KLSaisieRapidePersonne p;
        p.nom = nom;
        p.prenoms = prenoms;
        p.sexe = sexe;
        const KLResult<qint64> made = p.createIndividu(&doc());
        EXPECT_TRUE(made.ok()) << qPrintable(made.ok() ? QString() : made.error().detail);
        // A failed creation is reported by the non-fatal check above and gives 0, so the caller
        // goes on with an id that names nobody.
        return made.ok() ? made.value() : 0;
    }
    KLEvenement event(qint64 codeID) { return KLEvenement(codeID, &doc()); }
    KLIndividu indi(qint64 codeID) { return KLIndividu(codeID, &doc()); }
    // The origin is an event's id for a witness link and a person's id for a person link.
    qint64 savedLien(qint64 origine, qint64 destination, qint64 type, const QString &titre = {},
        const QString &age = {}, const QString &note = {})
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(origine);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(type);
        lien.setTitre(titre);
        lien.setAge(age);
        lien.setCommentaire(note);
        EXPECT_TRUE(lien.saveLienIndividu().ok());
        return lien.codeID();
    }
    int count(const QString &sql) { return scalar(familyConnection(), sql).toInt(); }
    int temporaryMediaLinks()
    {
        // The owner -2 marks media links attached before their person exists.
        return count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = -2"));
    }
    void seedTemporaryMedia()
    {
        // Two temporary rows and one owned by Pierre: a correct clean-up leaves exactly one row.
        seed(QStringLiteral(
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7001, 50, -2), "
            "(7002, 51, -2), (7003, 52, %1);")
                 .arg(pierre));
    }

    KLRecordingTemoinController controller;
    qint64 pierre = 0, marie = 0, louis = 0, andre = 0, unionID = 0;
};
