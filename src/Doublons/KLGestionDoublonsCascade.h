#pragma once

#include "Doublons/KLGestionDoublonsDescIndi.h"

#include <QtGlobal>

#include <array>
#include <cmath>

class KLGestionDoublonsLecture;

// The penalties of the duplicate criteria, read from the settings at the
// start of each search, and the fixed tolerances in minutes.
struct KLGestionDoublonsReglages {
    int filiationDirecte = 100;
    int parents1Identique = 70;
    int parents2Identique = 30;
    int dateDebutVie = 80;
    int dateFinVie = 80;
    int debutVieCroiseFinVie = 100;
    int debutVieCroiseFinVieEcart = 80;
    int sexeDifferents = 100;
    int patronymeDifferents = 80;
    int prenomsDifferents = 100;
    int debutVieCroiseUnion = 70;
    int finVieCroiseUnion = 70;
    int dateUnion = 70;
    int parents1NonSimilaire = 20;
    int parents2NonSimilaire = 70;
    int conjointAucunSimilaire = 20;
    int enfantAucunSimilaire = 20;
    int dateGenerale = 100;
    int datesExactes = 40;
    int aucuneInformations = 17;

    double toleranceNaissance = 0;
    double toleranceDeces = 0;
    double limiteDureeVie = 0;
    double distanceUnion = 0;
    double ecartDateGenerale = 0;
    double distanceDateExacte = 0;

    // The defaults' values (tolerances computed).
    KLGestionDoublonsReglages();
    // The "KLPrefsDoublons…" settings as they stand.
    static KLGestionDoublonsReglages lus();
};

// The six fields of the list query, packed for the pairs' first criteria.
struct KLGestionDoublonsColonnes {
    qint64 idIndi = 0;
    qint64 idPereIndi = 0;
    qint64 idMereIndi = 0;
    qint64 sexeIndi = 0;
    double dateNaissanceTri = 0;
    double dateDecesTri = 0;

    static KLGestionDoublonsColonnes of(const KLGestionDoublonsDescIndi &d)
    {
        return { d.idIndi, d.idPereIndi, d.idMereIndi, d.sexeIndi, d.dateNaissanceTri, d.dateDecesTri };
    }
};

// The counters of a search: pairs compared, pairs of one person with itself,
// pairs kept, and the pairs each criterion dropped.
struct KLGestionDoublonsCompteurs {
    qint64 nbComparaisonTotale = 0;
    qint64 nbComparaisonMemeIndi = 0;
    qint64 nbDoublonsTrouve = 0;
    // By criterion, 1 to 16 at indexes 0 to 15.
    std::array<qint64, 16> nbCompare {};

    KLGestionDoublonsCompteurs &operator+=(const KLGestionDoublonsCompteurs &other);
    bool operator==(const KLGestionDoublonsCompteurs &other) const = default;
};

// The sixteen criteria applied to one pair, side A under test and side B.
// Each subtracts its penalties from the running likelihood; the pair is
// dropped as soon as it is 0 or less. Criteria 1 to 5 read only the columns
// of the list query; the others load what they need through the search's
// reader. One cascade per thread: it holds the thread's counters.
class KLGestionDoublonsCascade
{
public:
    KLGestionDoublonsCascade(const KLGestionDoublonsReglages &reglages, KLGestionDoublonsLecture *lecture)
        : m_r(reglages)
        , m_lecture(lecture)
    {
    }

    // Compares the pair and counts the outcome; the likelihood left when the
    // pair is kept, else 0.
    qint64 compare(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b)
    {
        const qint64 p = compareColonnes(KLGestionDoublonsColonnes::of(a), KLGestionDoublonsColonnes::of(b));
        return p > 0 ? compareSuite(a, b, p) : 0;
    }
    // Criteria 1 to 5 (after the count and the same-person test): the
    // likelihood left, or 0 when the pair was dropped (and counted).
    qint64 compareColonnes(const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b)
    {
        ++m_compteurs.nbComparaisonTotale;
        if (a.idIndi == b.idIndi) {
            ++m_compteurs.nbComparaisonMemeIndi;
            return 0;
        }
        qint64 p = 100;
        if ((p = CompareFiliationDirecteIndi2(a, b, p)) <= 0)
            return sortie(0);
        if ((p = CompareDateDebutVieIndi2(a, b, p)) <= 0)
            return sortie(1);
        if ((p = CompareDateFinVieIndi2(a, b, p)) <= 0)
            return sortie(2);
        if ((p = CompareDateCroiseesDebutFinVieIndi2(a, b, p)) <= 0)
            return sortie(3);
        if ((p = CompareSexeIndi2(a, b, p)) <= 0)
            return sortie(4);
        return p;
    }
    // Criteria 6 to 16 from the likelihood left by the first five: the
    // likelihood left when the pair is kept (and counted), else 0.
    qint64 compareSuite(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);

    const KLGestionDoublonsCompteurs &compteurs() const { return m_compteurs; }

    // The criteria; each returns the likelihood less its penalties.
    qint64 CompareFiliationDirecteIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        if (b.idPereIndi == a.idIndi || b.idMereIndi == a.idIndi || a.idPereIndi == b.idIndi
            || a.idMereIndi == b.idIndi)
            return p - m_r.filiationDirecte;
        const int communs = int(a.idPereIndi > 0 && b.idPereIndi == a.idPereIndi)
            + int(a.idMereIndi > 0 && b.idMereIndi == a.idMereIndi);
        return communs == 0 ? p : p - (communs == 1 ? m_r.parents1Identique : m_r.parents2Identique);
    }
    qint64 CompareDateDebutVieIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        return compareDates(
            a.dateNaissanceTri, b.dateNaissanceTri, m_r.toleranceNaissance, m_r.dateDebutVie, p);
    }
    qint64 CompareDateFinVieIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        return compareDates(a.dateDecesTri, b.dateDecesTri, m_r.toleranceDeces, m_r.dateFinVie, p);
    }
    qint64 CompareDateCroiseesDebutFinVieIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        using D = KLGestionDoublonsDescIndi;
        if (D::estDatee(a.dateNaissanceTri) && D::estDatee(b.dateDecesTri)) {
            if (a.dateNaissanceTri > b.dateDecesTri)
                return p - m_r.debutVieCroiseFinVie;
            if (b.dateDecesTri - a.dateNaissanceTri > m_r.limiteDureeVie)
                return p - m_r.debutVieCroiseFinVieEcart;
        }
        if (D::estDatee(b.dateNaissanceTri) && D::estDatee(a.dateDecesTri)) {
            if (b.dateNaissanceTri > a.dateDecesTri)
                return p - m_r.debutVieCroiseFinVie;
            if (a.dateDecesTri - b.dateNaissanceTri > m_r.limiteDureeVie)
                return p - m_r.debutVieCroiseFinVieEcart;
        }
        return p;
    }
    qint64 CompareSexeIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        if (a.sexeIndi == '?' || b.sexeIndi == '?')
            return p - m_r.aucuneInformations;
        return a.sexeIndi != b.sexeIndi ? p - m_r.sexeDifferents : p;
    }
    qint64 CompareNomIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 ComparePrenomsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateUnionDateDebutVieIndi2(
        KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateUnionDateFinVieIndi2(
        KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateUnionDateUnionIndi2(
        KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareParentsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareConjointsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareEnfantsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateGeneraleIndiIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareLienRecursifIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateExacteIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);

    // Whether two values differ by more than the tolerance, in whole minutes.
    static bool ecartSuperieur(double x, double y, double tolerance)
    {
        return std::trunc(std::fabs(x - y)) > tolerance;
    }

private:
    qint64 sortie(int critere)
    {
        ++m_compteurs.nbCompare[critere];
        return 0;
    }
    // A missing date costs the no-information penalty, two dates too far
    // apart the criterion's.
    qint64 compareDates(double x, double y, double tolerance, int penalite, qint64 p) const
    {
        if (!KLGestionDoublonsDescIndi::estDatee(x) || !KLGestionDoublonsDescIndi::estDatee(y))
            return p - m_r.aucuneInformations;
        return ecartSuperieur(x, y, tolerance) ? p - penalite : p;
    }
    qint64 comparePresUnions(double date, KLGestionDoublonsDescIndi &autre, int penalite);
    // Spouses or children: no information, or none similar.
    qint64 compareProchesIndi2(const std::optional<QList<KLGestionDoublonsDescIndi>> &a,
        const std::optional<QList<KLGestionDoublonsDescIndi>> &b, int penalite, qint64 p) const;

    const KLGestionDoublonsReglages &m_r;
    KLGestionDoublonsLecture *m_lecture;
    KLGestionDoublonsCompteurs m_compteurs;
};
