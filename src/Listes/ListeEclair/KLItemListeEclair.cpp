/*
 * Adds up the events of one pair of surname and place: counts by event type, a span of years, and
 * the distinct individuals and events. A type is first turned into a rank, and the rank picks the
 * counter to raise; columns then read the counters back, alone or summed. Items are sorted by an
 * optional group text and then by a column. The sort settings are read from the left-hand item, so
 * items sorted together must hold the same ones.
 */
#include "Listes/ListeEclair/KLItemListeEclair.h"

#include <algorithm>

#include "Outils/Categories/KLStringCat.h"

namespace
{

QString initiale(const QString &text)
{
    return text.isEmpty() ? QString() : text.left(1);
}

int signe(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

KLItemListeEclair::KLItemListeEclair(qint64 idNom, qint64 idLieu)
    : m_idNom(idNom)
    , m_idLieu(idLieu)
{
}

const KLItemListeEclair::TextesLieu &KLItemListeEclair::textesLieu() const
{
    // One shared empty object serves the items without place texts, so the reference returned
    // stays valid and callers need no null test.
    static const TextesLieu vides;
    return m_textesLieu ? *m_textesLieu : vides;
}

QString KLItemListeEclair::description() const
{
    // The place line passes its texts to arg() in one call, so a "%1" inside a place name is not
    // taken for a placeholder. That form takes strings, hence QString::number().
    return QStringLiteral("idNom : %1 (%2)\n").arg(m_idNom).arg(m_nomStr)
        + QStringLiteral("idLieu : %1 (%2 - %3 - %4 - %5 - %6)\n")
              .arg(QString::number(m_idLieu), villeLieuUCD(), codeLieuUCD(), departementLieu(), regionLieu(),
                  paysLieu())
        + QStringLiteral("Année debut : %1 | Année fin : %2\n").arg(m_anneeDebut).arg(m_anneeFin)
        + QStringLiteral("N : %1, B : %2, D : %3, I : %4, Autres : %5\n")
              .arg(m_nbNaissance)
              .arg(m_nbBapteme)
              .arg(m_nbDeces)
              .arg(m_nbInhumation)
              .arg(m_nbAutresEventIndividuel)
        + QStringLiteral("M : %1, MR : %2, C : %3, AU : %4, Autres : %5\n")
              .arg(m_nbMariage)
              .arg(m_nbMariageReligieux)
              .arg(m_nbContratMariage)
              .arg(m_nbAutreUnion)
              .arg(m_nbAutresEventUnion)
        + QStringLiteral("Individus : %1\n").arg(m_lstIndi.size());
}

bool KLItemListeEclair::insertProprietaireIndi(qint64 codeIndi)
{
    // A linear search keeps the identifiers distinct, in order of arrival. The size of this list
    // is the number of individuals in column 16.
    if (std::find(m_lstIndi.begin(), m_lstIndi.end(), codeIndi) != m_lstIndi.end())
        return false;
    m_lstIndi.push_back(codeIndi);
    return true;
}

// False means that the event was already held, which lets a caller count it once.
bool KLItemListeEclair::insertEvent(qint64 codeEvent)
{
    if (hasEvent(codeEvent))
        return false;
    m_lstEvent.push_back(codeEvent);
    return true;
}

bool KLItemListeEclair::hasEvent(qint64 codeEvent) const
{
    return std::find(m_lstEvent.begin(), m_lstEvent.end(), codeEvent) != m_lstEvent.end();
}

// Types below 53 get ranks 0 to 4 and the others 5 to 9, the last rank of each half taking what
// has no rank of its own: 12 gives 2, 20 gives 4, 61 gives 5 and 53 gives 9.
int KLItemListeEclair::rangType(qint64 type)
{
    if (type < 53) {
        switch (type) {
        case 4:
            return 0;
        case 8:
            return 1;
        case 12:
            return 2;
        case 6:
            return 3;
        default:
            return 4;
        }
    }
    switch (type) {
    case 61:
        return 5;
    case 68:
        return 6;
    case 59:
        return 7;
    case 69:
        return 8;
    default:
        return 9;
    }
}

void KLItemListeEclair::ajouteNombre(int rang, qint64 nombre)
{
    // The pointers follow the ranks of rangType(): type 12 has rank 2 and so raises m_nbDeces. A
    // change of order in one must be made in the other. A rank outside the table is ignored.
    qint32 *const compteurs[kNombreRangs] = { &m_nbNaissance, &m_nbBapteme, &m_nbDeces, &m_nbInhumation,
        &m_nbAutresEventIndividuel, &m_nbMariage, &m_nbMariageReligieux, &m_nbContratMariage, &m_nbAutreUnion,
        &m_nbAutresEventUnion };
    if (rang >= 0 && rang < kNombreRangs)
        *compteurs[rang] += qint32(nombre);
}

// A year of 0 means none yet. The start needs its own test for it, as no valid year is below 0,
// while the end gives way to any positive year. Starting from 0 and 0, the years 1850, 0 and 1790
// give 1850–1850, no change, then 1790–1850.
void KLItemListeEclair::elargitAnnees(qint32 &debut, qint32 &fin, qint64 annee)
{
    if (annee <= 0)
        return;
    if (debut == 0 || annee < debut)
        debut = qint32(annee);
    if (annee > fin)
        fin = qint32(annee);
}

// Columns 7 and 10 each total the two before them, and 17 totals 11 to 14, so these events appear
// in two columns. Union events of other types are left out of 17 and counted in 15 with the other
// individual events. An unknown column gives 0 for every item, which makes them equal in a sort.
qint64 KLItemListeEclair::nombreColonne(int typeColonne) const
{
    switch (typeColonne) {
    case 3:
        return m_anneeDebut;
    case 4:
        return m_anneeFin;
    case 5:
        return m_nbNaissance;
    case 6:
        return m_nbBapteme;
    case 7:
        return m_nbNaissance + m_nbBapteme;
    case 8:
        return m_nbDeces;
    case 9:
        return m_nbInhumation;
    case 10:
        return m_nbDeces + m_nbInhumation;
    case 11:
        return m_nbMariage;
    case 12:
        return m_nbMariageReligieux;
    case 13:
        return m_nbContratMariage;
    case 14:
        return m_nbAutreUnion;
    case 15:
        return m_nbAutresEventIndividuel + m_nbAutresEventUnion;
    case 16:
        return qint64(m_lstIndi.size());
    case 17:
        return m_nbMariage + m_nbMariageReligieux + m_nbContratMariage + m_nbAutreUnion;
    default:
        return 0;
    }
}

QString KLItemListeEclair::texteGroupe(int groupe) const
{
    switch (groupe) {
    case kDepartement:
        return departementLieu();
    case kRegion:
        return regionLieu();
    case kPays:
        return paysLieu();
    case kInitialeVille:
        return initiale(villeLieuUCD());
    case kInitialeNom:
        return initiale(m_nomStr);
    default:
        return {};
    }
}

QString KLItemListeEclair::texteGroupeTri(int groupe) const
{
    // The range test needs kRegion to lie between the two bounds. Initials are compared without
    // this conversion.
    if (groupe >= kDepartement && groupe <= kPays)
        return KLStringCat::upperCaseNoDiacritic(texteGroupe(groupe));
    return texteGroupe(groupe);
}

int KLItemListeEclair::compareChaineVideAtTheEnd(
    const QString &chaine1, const QString &chaine2, bool ordreAsc)
{
    // Decided before the direction is applied, so empty texts come last in both: "" against
    // "Paris" gives 1 whether ascending or not. Two empty texts are equal.
    if (chaine1.isEmpty() != chaine2.isEmpty())
        return chaine1.isEmpty() ? 1 : -1;
    const int c = chaine1.compare(chaine2, Qt::CaseInsensitive);
    const int r = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return ordreAsc ? r : -r;
}

int KLItemListeEclair::compare(const KLItemListeEclair &other) const
{
    // Groups are compared in ascending order whatever m_sortAsc says; the direction acts only
    // inside a group. Without a group setting the column alone decides.
    if (m_ordreTri1 != kAucun) {
        const int groupe
            = compareChaineVideAtTheEnd(texteGroupeTri(m_ordreTri1), other.texteGroupeTri(m_ordreTri1), true);
        if (groupe != 0)
            return groupe;
    }
    return compareColonne(other);
}

int KLItemListeEclair::compareColonne(const KLItemListeEclair &other) const
{
    switch (m_ordreTri2) {
    case 0:
        return 0;
    case 1:
        return compareChaineVideAtTheEnd(codeLieuUCD(), other.codeLieuUCD(), m_sortAsc);
    case 2:
        return compareChaineVideAtTheEnd(villeLieuUCD(), other.villeLieuUCD(), m_sortAsc);
    case 3:
        return compareChaineVideAtTheEnd(m_nomStr, other.m_nomStr, m_sortAsc);
    default: {
        // Sort criteria are one above the column numbers: criterion 6 compares column 5, the
        // births. A year of 0 is compared as a number, so undated items come first in ascending
        // order, unlike empty texts.
        const int r = signe(nombreColonne(m_ordreTri2 - 1), other.nombreColonne(m_ordreTri2 - 1));
        return m_sortAsc ? r : -r;
    }
    }
}
