/*
 * Passes each loader on to the search's reader, and computes two things from the parts it fills:
 * whether two people look alike by name, and a person's general date. That date comes in two forms
 * that follow the same order. calculeDateGenerale only reads what is already loaded, while
 * chaineDateGenerale loads one part at a time through the reader and stops at the first date
 * found.
 */
#include "Doublons/KLGestionDoublonsDescIndi.h"

#include "Doublons/KLGestionDoublonsLecture.h"

using Lecture = KLGestionDoublonsLecture;

void KLGestionDoublonsDescIndi::majInformationsNomWithDoc(Lecture &doc)
{
    doc.remplit(Lecture::Noms, *this);
}

void KLGestionDoublonsDescIndi::majInformationsPrenomWithDoc(Lecture &doc)
{
    doc.remplit(Lecture::Prenoms, *this);
}

void KLGestionDoublonsDescIndi::majInformationsDatesUnionsWithDoc(Lecture &doc)
{
    doc.remplit(Lecture::DatesUnions, *this);
}

void KLGestionDoublonsDescIndi::majInformationsPereWithDoc(Lecture &doc)
{
    doc.remplit(Lecture::Parents, *this);
}

// The father and the mother belong to one part, so this call and the one for the father fill both;
// after either, the other has nothing left to read.
void KLGestionDoublonsDescIndi::majInformationsMereWithDoc(Lecture &doc)
{
    doc.remplit(Lecture::Parents, *this);
}

void KLGestionDoublonsDescIndi::majInformationsConjointsWithDoc(Lecture &doc)
{
    doc.remplit(Lecture::Conjoints, *this);
}

void KLGestionDoublonsDescIndi::majInformationsEnfantsWithDoc(Lecture &doc)
{
    doc.remplit(Lecture::Enfants, *this);
}

void KLGestionDoublonsDescIndi::majInformationsDateGenerale(Lecture &doc)
{
    doc.remplit(Lecture::DatesGenerales, *this);
}

void KLGestionDoublonsDescIndi::majInformationsDateExacte(Lecture &doc)
{
    doc.remplit(Lecture::DatesExactes, *this);
}

// The surname test comes first and is cheap: entries 12 and 15 in group 40 both give key 40 and go
// on to the first names. A list that is absent or empty shares nothing, so the answer is then
// false.
bool KLGestionDoublonsDescIndi::isSimilaireToDescIndi(const KLGestionDoublonsDescIndi &other) const
{
    if (cleNom() != other.cleNom())
        return false;
    static const QList<qint64> aucun;
    const QList<qint64> &a = arrayIdPrenom ? *arrayIdPrenom : aucun;
    const QList<qint64> &b = other.arrayIdPrenom ? *other.arrayIdPrenom : aucun;
    const QList<qint64> &courte = a.size() <= b.size() ? a : b;
    const QList<qint64> &longue = a.size() <= b.size() ? b : a;
    for (qint64 cle : courte)
        if (longue.contains(cle))
            return true;
    return false;
}

namespace
{

// The birth, else the death, of a relative; 0 when neither is dated.
double dateDeProche(const KLGestionDoublonsDescIndi &proche)
{
    if (KLGestionDoublonsDescIndi::estDatee(proche.dateNaissanceTri))
        return proche.dateNaissanceTri;
    if (KLGestionDoublonsDescIndi::estDatee(proche.dateDecesTri))
        return proche.dateDecesTri;
    return 0;
}

double premiereDateDeProches(const std::optional<QList<KLGestionDoublonsDescIndi>> &proches)
{
    if (!proches)
        return 0;
    for (const KLGestionDoublonsDescIndi &p : *proches)
        if (const double date = dateDeProche(p); date != 0)
            return date;
    return 0;
}

} // namespace

// The two arguments stand for the reader's event dates. A dateEvenement of 0 or less skips that
// step, and dateTemoin is returned as given when nothing else is dated, so the caller chooses the
// value that means none.
double KLGestionDoublonsDescIndi::calculeDateGenerale(double dateEvenement, double dateTemoin) const
{
    if (estDatee(dateNaissanceTri))
        return dateNaissanceTri;
    if (estDatee(dateDecesTri))
        return dateDecesTri;
    if (arrayDateUnionTri && !arrayDateUnionTri->isEmpty())
        return arrayDateUnionTri->first();
    if (dateEvenement > 0)
        return dateEvenement;
    if (const double date = premiereDateDeProches(arrayOfDescIndiConjoints); date != 0)
        return date;
    // A parent without a light descriptor, or without dates, passes to the
    // next step.
    if (idPereIndi >= 1 && pere)
        if (const double date = dateDeProche(*pere); date != 0)
            return date;
    if (idMereIndi >= 1 && mere)
        if (const double date = dateDeProche(*mere); date != 0)
            return date;
    if (const double date = premiereDateDeProches(arrayOfDescIndiEnfants); date != 0)
        return date;
    return dateTemoin;
}

double KLGestionDoublonsDescIndi::chaineDateGenerale(Lecture &doc)
{
    // Each step reads only when the steps before it found nothing.
    if (estDatee(dateNaissanceTri) || estDatee(dateDecesTri))
        return calculeDateGenerale(-1, -1);
    majInformationsDatesUnionsWithDoc(doc);
    if (arrayDateUnionTri && !arrayDateUnionTri->isEmpty())
        return calculeDateGenerale(-1, -1);
    const double evenement = doc.dateEvenementIndividuel(*this);
    if (evenement > 0)
        return evenement;
    majInformationsConjointsWithDoc(doc);
    if (const double date = premiereDateDeProches(arrayOfDescIndiConjoints); date != 0)
        return date;
    majInformationsPereWithDoc(doc);
    // Birth, death, unions, own event and spouses have all failed by now, so this call mainly
    // looks at the parents. The final 0 marks "nothing found" and lets the chain go on to the
    // children.
    const double parents = calculeDateGenerale(-1, 0);
    if (parents != 0)
        return parents;
    majInformationsEnfantsWithDoc(doc);
    if (const double date = premiereDateDeProches(arrayOfDescIndiEnfants); date != 0)
        return date;
    return doc.dateEvenementTemoin(*this);
}
