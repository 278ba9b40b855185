#pragma once

#include "Dates/KLDate.h"

#include <QList>
#include <QString>

// What the duplicate search compares of one individual: its identifiers and
// those of its parents, its sex, its main dates, its surname and first names
// with their variant groups, the dates of its unions, its spouses and
// children, its exact birth and death dates and the persons already linked
// to it as duplicates. The data access fills it a few fields at a time
// (KLRequeteIndividus, duplicate detection support); an empty field is one
// not read yet.
struct KLGestionDoublonsDescIndi {
    qint64 idIndi = 0;
    qint64 idPereIndi = 0;
    qint64 idMereIndi = 0;
    qint64 sexeIndi = 0; // the sex code; 0 where it was not read (spouses, children)
    double dateNaissanceTri = 0;
    double dateDecesTri = 0;
    qint64 idNom = 0;
    qint64 idNomMaitre = 0; // the surname's variant group, 0 when alone
    QString nomUCD;
    QString prenomsUCD;
    // One entry per first-name link: its group when it has one, else the
    // first name itself.
    QList<qint64> arrayIdPrenom;
    QList<double> arrayDateUnionTri;
    QList<KLGestionDoublonsDescIndi> arrayOfDescIndiConjoints;
    QList<KLGestionDoublonsDescIndi> arrayOfDescIndiEnfants;
    KLDate dateNaissance;
    KLDate dateDeces;
    QList<qint64> arrayOfIdIndiDoublon;
};
