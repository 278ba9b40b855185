#pragma once

// A family of twenty-two persons around a centre person, built through the
// records' own saves, for the links and navigation palettes.
//
//   grandparents gpp + gmp (father's side), gpm + gmm (mother's side)
//   father (gpp, gmp), uncle (gpp, gmp); mother (gpm, gmm), aunt (gpm, gmm)
//   cousinU (child of uncle), cousinA1 and cousinA2 (children of aunt)
//   centre (father, mother), sister (father, mother), halfBrother (father only)
//   centre married wife (her parents wifeFather, wifeMother); their child son, whose child grandson
//   sister's child nieceS; halfBrother's child nephewH, his wife halfWife
//   A friendship link between centre and uncle; sister is witness of the
//   marriage of centre and wife; a link of the kind "other" titled "Mentor"
//   from mentor to centre.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"

#include <gtest/gtest.h>

struct KLLiensFamily {
    qint64 gpp = 0, gmp = 0, gpm = 0, gmm = 0;
    qint64 father = 0, mother = 0, uncle = 0, aunt = 0;
    qint64 cousinU = 0, cousinA1 = 0, cousinA2 = 0;
    qint64 centre = 0, sister = 0, halfBrother = 0;
    qint64 wife = 0, wifeFather = 0, wifeMother = 0;
    qint64 son = 0, grandson = 0, nieceS = 0, nephewH = 0, halfWife = 0, mentor = 0;
    qint64 marriage = 0, marriageEvent = 0;
    qint64 friendLink = 0, witnessRole = 0, mentorLink = 0;

    static qint64 person(
        MyDocument &document, const QString &prenoms, qint64 sexe, qint64 pere = 0, qint64 mere = 0)
    {
        KLIndividu individu(&document);
        individu.setCodeNom(1);
        individu.setPrenoms(prenoms);
        individu.setSexe(sexe);
        individu.setCodePere(pere);
        individu.setCodeMere(mere);
        const auto saved = individu.saveIndividu();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return individu.codeID();
    }
    static qint64 couple(MyDocument &document, qint64 epoux, qint64 epouse)
    {
        KLUnion u(&document);
        u.setEpouxID(epoux);
        u.setEpouseID(epouse);
        const auto saved = u.saveUnionWithoutUndo();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return u.codeID();
    }
    static qint64 link(
        MyDocument &document, qint64 origine, qint64 destination, qint64 type, const QString &titre = {})
    {
        KLLienIndividu lien(&document);
        lien.setXrefOrigine(origine);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(type);
        lien.setTitre(titre);
        const auto saved = lien.saveLienIndividu();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return lien.codeID();
    }

    void build(MyDocument &d)
    {
        const qint64 m = KLIndividu::kSexeMasculin, f = KLIndividu::kSexeFeminin;
        gpp = person(d, QStringLiteral("Albert"), m);
        gmp = person(d, QStringLiteral("Berthe"), f);
        gpm = person(d, QStringLiteral("Charles"), m);
        gmm = person(d, QStringLiteral("Denise"), f);
        father = person(d, QStringLiteral("Emile"), m, gpp, gmp);
        uncle = person(d, QStringLiteral("Fernand"), m, gpp, gmp);
        mother = person(d, QStringLiteral("Gisele"), f, gpm, gmm);
        aunt = person(d, QStringLiteral("Helene"), f, gpm, gmm);
        cousinU = person(d, QStringLiteral("Ivan"), m, uncle, 0);
        cousinA1 = person(d, QStringLiteral("Jeanne"), f, 0, aunt);
        cousinA2 = person(d, QStringLiteral("Karl"), m, 0, aunt);
        centre = person(d, QStringLiteral("Louis"), m, father, mother);
        sister = person(d, QStringLiteral("Marie"), f, father, mother);
        halfBrother = person(d, QStringLiteral("Noel"), m, father, 0);
        wifeFather = person(d, QStringLiteral("Oscar"), m);
        wifeMother = person(d, QStringLiteral("Paule"), f);
        wife = person(d, QStringLiteral("Rose"), f, wifeFather, wifeMother);
        son = person(d, QStringLiteral("Simon"), m, centre, wife);
        grandson = person(d, QStringLiteral("Theo"), m, son, 0);
        nieceS = person(d, QStringLiteral("Ursule"), f, 0, sister);
        nephewH = person(d, QStringLiteral("Victor"), m, halfBrother, 0);
        halfWife = person(d, QStringLiteral("Yvonne"), f);
        mentor = person(d, QStringLiteral("Zoe"), f);

        marriage = couple(d, centre, wife);
        couple(d, halfBrother, halfWife);

        KLEvenement event(&d);
        event.setCodeProprietaire(marriage);
        event.setEventType(KLEvenement::kMariageCivil);
        const auto saved = event.saveEvenement();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        marriageEvent = event.codeID();

        friendLink = link(d, centre, uncle, KLLienIndividu::kAmi);
        witnessRole = link(d, marriageEvent, sister, KLLienIndividu::kTemoin);
        mentorLink = link(d, mentor, centre, KLLienIndividu::kAutreIndi, QStringLiteral("Mentor"));
    }
};
