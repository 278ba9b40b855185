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

QString KLItemListeEclair::description() const
{
    return QStringLiteral("idNom : %1 (%2)\n").arg(m_idNom).arg(m_nomStr)
        + QStringLiteral("idLieu : %1 (%2 - %3 - %4 - %5 - %6)\n")
              .arg(QString::number(m_idLieu), m_villeLieuUCD, m_codeLieuUCD, m_departementLieu, m_regionLieu,
                  m_paysLieu)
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
    if (std::find(m_lstIndi.begin(), m_lstIndi.end(), codeIndi) != m_lstIndi.end())
        return false;
    m_lstIndi.push_back(codeIndi);
    return true;
}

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

void KLItemListeEclair::compteType(qint64 type)
{
    if (type < 53) {
        switch (type) {
        case 4:
            ++m_nbNaissance;
            break;
        case 8:
            ++m_nbBapteme;
            break;
        case 12:
            ++m_nbDeces;
            break;
        case 6:
            ++m_nbInhumation;
            break;
        default:
            ++m_nbAutresEventIndividuel;
            break;
        }
        return;
    }
    switch (type) {
    case 61:
        ++m_nbMariage;
        break;
    case 68:
        ++m_nbMariageReligieux;
        break;
    case 59:
        ++m_nbContratMariage;
        break;
    case 69:
        ++m_nbAutreUnion;
        break;
    default:
        ++m_nbAutresEventUnion;
        break;
    }
}

void KLItemListeEclair::compteAnnee(qint64 annee)
{
    if (annee <= 0)
        return;
    if (m_anneeDebut == 0 || annee < m_anneeDebut)
        m_anneeDebut = annee;
    if (annee > m_anneeFin)
        m_anneeFin = annee;
}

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
        return m_departementLieu;
    case kRegion:
        return m_regionLieu;
    case kPays:
        return m_paysLieu;
    case kInitialeVille:
        return initiale(m_villeLieuUCD);
    case kInitialeNom:
        return initiale(m_nomStr);
    default:
        return {};
    }
}

QString KLItemListeEclair::texteGroupeTri(int groupe) const
{
    if (groupe >= kDepartement && groupe <= kPays)
        return KLStringCat::upperCaseNoDiacritic(texteGroupe(groupe));
    return texteGroupe(groupe);
}

int KLItemListeEclair::compareChaineVideAtTheEnd(
    const QString &chaine1, const QString &chaine2, bool ordreAsc)
{
    if (chaine1.isEmpty() != chaine2.isEmpty())
        return chaine1.isEmpty() ? 1 : -1;
    const int c = chaine1.compare(chaine2, Qt::CaseInsensitive);
    const int r = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return ordreAsc ? r : -r;
}

int KLItemListeEclair::compare(const KLItemListeEclair &other) const
{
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
        return compareChaineVideAtTheEnd(m_codeLieuUCD, other.m_codeLieuUCD, m_sortAsc);
    case 2:
        return compareChaineVideAtTheEnd(m_villeLieuUCD, other.m_villeLieuUCD, m_sortAsc);
    case 3:
        return compareChaineVideAtTheEnd(m_nomStr, other.m_nomStr, m_sortAsc);
    default: {
        const int r = signe(nombreColonne(m_ordreTri2 - 1), other.nombreColonne(m_ordreTri2 - 1));
        return m_sortAsc ? r : -r;
    }
    }
}
