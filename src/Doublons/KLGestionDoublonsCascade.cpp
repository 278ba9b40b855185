#include "Doublons/KLGestionDoublonsCascade.h"

#include "Dates/KLDate.h"
#include "Doublons/KLGestionDoublonsLecture.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

double annees(double nombre)
{
    return nombre * KLDate::dayPerFourYears() / 4 * KLDate::minutesPerDay();
}

void calculeTolerances(KLGestionDoublonsReglages &r)
{
    r.toleranceNaissance = annees(6);
    r.toleranceDeces = annees(6);
    r.limiteDureeVie = annees(100);
    r.distanceUnion = annees(80);
    r.ecartDateGenerale = annees(100);
    r.distanceDateExacte = 30 * KLDate::minutesPerDay();
}

} // namespace

KLGestionDoublonsReglages::KLGestionDoublonsReglages()
{
    calculeTolerances(*this);
}

KLGestionDoublonsReglages KLGestionDoublonsReglages::lus()
{
    const KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    auto v = [&](const char *key) { return int(d.integerForKey(QString::fromLatin1(key))); };
    KLGestionDoublonsReglages r;
    r.filiationDirecte = v("KLPrefsDoublonsFiliationDirecte");
    r.parents1Identique = v("KLPrefsDoublonsParents1Identique");
    r.parents2Identique = v("KLPrefsDoublonsParents2Identique");
    r.dateDebutVie = v("KLPrefsDoublonsDateDebutVie");
    r.dateFinVie = v("KLPrefsDoublonsDateFinVie");
    r.debutVieCroiseFinVie = v("KLPrefsDoublonsDateDebutVieCroiseDateFinVie");
    r.debutVieCroiseFinVieEcart = v("KLPrefsDoublonsDateDebutVieCroiseDateFinVieEcart");
    r.sexeDifferents = v("KLPrefsDoublonsSexeDifferents");
    r.patronymeDifferents = v("KLPrefsDoublonsPatronymeDifferents");
    r.prenomsDifferents = v("KLPrefsDoublonsPrenomsDifferents");
    r.debutVieCroiseUnion = v("KLPrefsDoublonsDateDebutVieCroiseDateUnion");
    r.finVieCroiseUnion = v("KLPrefsDoublonsDateFinVieCroiseDateUnion");
    r.dateUnion = v("KLPrefsDoublonsDateUnion");
    r.parents1NonSimilaire = v("KLPrefsDoublonsParents1NonSimilaire");
    r.parents2NonSimilaire = v("KLPrefsDoublonsParents2NonSimilaire");
    r.conjointAucunSimilaire = v("KLPrefsDoublonsConjointAucunSimilaire");
    r.enfantAucunSimilaire = v("KLPrefsDoublonsEnfantAucunSimilaire");
    r.dateGenerale = v("KLPrefsDoublonsDateGenerale");
    r.datesExactes = v("KLPrefsDoublonsDateExactes");
    r.aucuneInformations = v("KLPrefsDoublonsAucuneInformations");
    calculeTolerances(r);
    return r;
}

KLGestionDoublonsCompteurs &KLGestionDoublonsCompteurs::operator+=(const KLGestionDoublonsCompteurs &other)
{
    nbComparaisonTotale += other.nbComparaisonTotale;
    nbComparaisonMemeIndi += other.nbComparaisonMemeIndi;
    nbDoublonsTrouve += other.nbDoublonsTrouve;
    for (size_t i = 0; i < nbCompare.size(); ++i)
        nbCompare[i] += other.nbCompare[i];
    return *this;
}

qint64 KLGestionDoublonsCascade::compareSuite(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using Critere = qint64 (KLGestionDoublonsCascade::*)(
        KLGestionDoublonsDescIndi &, KLGestionDoublonsDescIndi &, qint64);
    static constexpr Critere criteres[] = {
        &KLGestionDoublonsCascade::CompareNomIndi2,
        &KLGestionDoublonsCascade::ComparePrenomsIndi2,
        &KLGestionDoublonsCascade::CompareDateUnionDateDebutVieIndi2,
        &KLGestionDoublonsCascade::CompareDateUnionDateFinVieIndi2,
        &KLGestionDoublonsCascade::CompareDateUnionDateUnionIndi2,
        &KLGestionDoublonsCascade::CompareParentsIndi2,
        &KLGestionDoublonsCascade::CompareConjointsIndi2,
        &KLGestionDoublonsCascade::CompareEnfantsIndi2,
        &KLGestionDoublonsCascade::CompareDateGeneraleIndiIndi2,
        &KLGestionDoublonsCascade::CompareLienRecursifIndi2,
        &KLGestionDoublonsCascade::CompareDateExacteIndi2,
    };
    int critere = 5;
    for (Critere c : criteres) {
        if ((p = (this->*c)(a, b, p)) <= 0)
            return sortie(critere);
        ++critere;
    }
    ++m_compteurs.nbDoublonsTrouve;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareNomIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsNomWithDoc(*m_lecture);
    b.majInformationsNomWithDoc(*m_lecture);
    if (a.idNom == b.idNom || (a.idNomMaitre > 0 && a.idNomMaitre == b.idNomMaitre))
        return p;
    return p - m_r.patronymeDifferents;
}

qint64 KLGestionDoublonsCascade::ComparePrenomsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsPrenomWithDoc(*m_lecture);
    b.majInformationsPrenomWithDoc(*m_lecture);
    static const QList<qint64> aucun;
    const QList<qint64> &la = a.arrayIdPrenom ? *a.arrayIdPrenom : aucun;
    const QList<qint64> &lb = b.arrayIdPrenom ? *b.arrayIdPrenom : aucun;
    // The shorter list (B's when both are as long) looked up in the other.
    const bool bCourte = lb.size() <= la.size();
    const QList<qint64> &courte = bCourte ? lb : la;
    const QList<qint64> &autre = bCourte ? la : lb;
    qsizetype trouves = 0;
    for (qint64 cle : courte)
        if (autre.contains(cle))
            ++trouves;
    if (trouves == 0)
        return p - m_r.prenomsDifferents;
    if (trouves == autre.size())
        return p;
    return p - m_r.prenomsDifferents / 5;
}

qint64 KLGestionDoublonsCascade::comparePresUnions(
    double date, KLGestionDoublonsDescIndi &autre, int penalite)
{
    autre.majInformationsDatesUnionsWithDoc(*m_lecture);
    if (autre.arrayDateUnionTri)
        for (double tri : *autre.arrayDateUnionTri)
            if (ecartSuperieur(date, tri, m_r.distanceUnion))
                return penalite;
    return 0;
}

qint64 KLGestionDoublonsCascade::CompareDateUnionDateDebutVieIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if (KLGestionDoublonsDescIndi::estDatee(a.dateNaissanceTri))
        if (const qint64 pen = comparePresUnions(a.dateNaissanceTri, b, m_r.debutVieCroiseUnion))
            return p - pen;
    if (KLGestionDoublonsDescIndi::estDatee(b.dateNaissanceTri))
        return p - comparePresUnions(b.dateNaissanceTri, a, m_r.debutVieCroiseUnion);
    return p;
}

qint64 KLGestionDoublonsCascade::CompareDateUnionDateFinVieIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if (KLGestionDoublonsDescIndi::estDatee(a.dateDecesTri))
        if (const qint64 pen = comparePresUnions(a.dateDecesTri, b, m_r.finVieCroiseUnion))
            return p - pen;
    if (KLGestionDoublonsDescIndi::estDatee(b.dateDecesTri))
        return p - comparePresUnions(b.dateDecesTri, a, m_r.finVieCroiseUnion);
    return p;
}

qint64 KLGestionDoublonsCascade::CompareDateUnionDateUnionIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsDatesUnionsWithDoc(*m_lecture);
    b.majInformationsDatesUnionsWithDoc(*m_lecture);
    if (!a.arrayDateUnionTri || !b.arrayDateUnionTri)
        return p;
    for (double x : *a.arrayDateUnionTri)
        for (double y : *b.arrayDateUnionTri)
            if (ecartSuperieur(x, y, m_r.distanceUnion))
                return p - m_r.dateUnion;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareParentsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    int similaires = 2;
    qint64 penalites = 0;
    auto ligne = [&](qint64 idA, qint64 idB, const std::shared_ptr<const KLGestionDoublonsDescIndi> &parentA,
                     const std::shared_ptr<const KLGestionDoublonsDescIndi> &parentB) {
        if (idA <= 0 || idB <= 0) {
            penalites += m_r.aucuneInformations;
            return;
        }
        if (!parentA || !parentB || !parentA->isSimilaireToDescIndi(*parentB))
            --similaires;
        if ((parentB && (parentB->idPereIndi == a.idIndi || parentB->idMereIndi == a.idIndi))
            || (parentA && (parentA->idPereIndi == b.idIndi || parentA->idMereIndi == b.idIndi)))
            penalites += m_r.filiationDirecte;
    };
    if (a.idPereIndi > 0 && b.idPereIndi > 0) {
        a.majInformationsPereWithDoc(*m_lecture);
        b.majInformationsPereWithDoc(*m_lecture);
    }
    ligne(a.idPereIndi, b.idPereIndi, a.pere, b.pere);
    if (a.idMereIndi > 0 && b.idMereIndi > 0) {
        a.majInformationsMereWithDoc(*m_lecture);
        b.majInformationsMereWithDoc(*m_lecture);
    }
    ligne(a.idMereIndi, b.idMereIndi, a.mere, b.mere);
    if (similaires == 1)
        penalites += m_r.parents1NonSimilaire;
    else if (similaires == 0)
        penalites += m_r.parents2NonSimilaire;
    return p - penalites;
}

namespace
{

// Whether some relative of A is similar to some relative of B; none on a
// side: no information.
enum class Proches { AucuneInformation, Similaires, Differents };

Proches compareProches(const std::optional<QList<KLGestionDoublonsDescIndi>> &a,
    const std::optional<QList<KLGestionDoublonsDescIndi>> &b)
{
    if (!a || !b || a->isEmpty() || b->isEmpty())
        return Proches::AucuneInformation;
    for (const KLGestionDoublonsDescIndi &x : *a)
        for (const KLGestionDoublonsDescIndi &y : *b)
            if (x.isSimilaireToDescIndi(y))
                return Proches::Similaires;
    return Proches::Differents;
}

} // namespace

qint64 KLGestionDoublonsCascade::compareProchesIndi2(const std::optional<QList<KLGestionDoublonsDescIndi>> &a,
    const std::optional<QList<KLGestionDoublonsDescIndi>> &b, int penalite, qint64 p) const
{
    switch (compareProches(a, b)) {
    case Proches::AucuneInformation:
        return p - m_r.aucuneInformations;
    case Proches::Differents:
        return p - penalite;
    case Proches::Similaires:
        break;
    }
    return p;
}

qint64 KLGestionDoublonsCascade::CompareConjointsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsConjointsWithDoc(*m_lecture);
    b.majInformationsConjointsWithDoc(*m_lecture);
    return compareProchesIndi2(
        a.arrayOfDescIndiConjoints, b.arrayOfDescIndiConjoints, m_r.conjointAucunSimilaire, p);
}

qint64 KLGestionDoublonsCascade::CompareEnfantsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsEnfantsWithDoc(*m_lecture);
    b.majInformationsEnfantsWithDoc(*m_lecture);
    return compareProchesIndi2(
        a.arrayOfDescIndiEnfants, b.arrayOfDescIndiEnfants, m_r.enfantAucunSimilaire, p);
}

qint64 KLGestionDoublonsCascade::CompareDateGeneraleIndiIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using D = KLGestionDoublonsDescIndi;
    a.majInformationsDateGenerale(*m_lecture);
    b.majInformationsDateGenerale(*m_lecture);
    const double ga = a.dateGeneraleIndi;
    const double gb = b.dateGeneraleIndi;
    auto incompatible = [&](double g, const D &autre) {
        if (g <= 0)
            return false;
        if (D::estDatee(autre.dateNaissanceTri) && g < autre.dateNaissanceTri - m_r.toleranceNaissance)
            return true;
        return D::estDatee(autre.dateDecesTri) && g > autre.dateDecesTri + m_r.toleranceDeces;
    };
    if (incompatible(ga, b) || incompatible(gb, a)
        || (ga > 0 && gb > 0 && ecartSuperieur(ga, gb, m_r.ecartDateGenerale)))
        return p - m_r.dateGenerale;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareLienRecursifIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if (m_lecture->estDescendantDe(a.idIndi, b.idIndi) || m_lecture->estDescendantDe(b.idIndi, a.idIndi))
        return p - m_r.filiationDirecte;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareDateExacteIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using D = KLGestionDoublonsDescIndi;
    auto exacte = [](const std::optional<KLDate> &date) {
        return date && date->isValide() && !KLDate::isDateGedcomApproximative(date->dateGed());
    };
    const bool naissances = D::estDatee(a.dateNaissanceTri) && D::estDatee(b.dateNaissanceTri);
    const bool deces = D::estDatee(a.dateDecesTri) && D::estDatee(b.dateDecesTri);
    if (!naissances && !deces)
        return p;
    a.majInformationsDateExacte(*m_lecture);
    b.majInformationsDateExacte(*m_lecture);
    if (naissances && exacte(a.dateNaissance) && exacte(b.dateNaissance)
        && ecartSuperieur(a.dateNaissanceTri, b.dateNaissanceTri, m_r.distanceDateExacte))
        return p - m_r.datesExactes;
    if (deces && exacte(a.dateDeces) && exacte(b.dateDeces)
        && ecartSuperieur(a.dateDecesTri, b.dateDecesTri, m_r.distanceDateExacte))
        return p - m_r.datesExactes;
    return p;
}
