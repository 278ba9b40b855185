/*
 * Keeps a sorted list of the persons in a chart and answers searches on it. charge() makes one row
 * for each frame that holds a person and sorts the rows once; filtre() returns positions in that
 * list, which lose their meaning at the next charge() or vide(). The folded texts that searches
 * compare are added by plier() at the first search by name, and m_plies records that this is done.
 */
#include "Arbres/KLPaletteArbreIndividusListe.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

// Many persons share a surname or a first name: each text is folded once
// per loading.
class Pliage
{
public:
    // The reference points into the cache, where a later insertion may move the entries: use or
    // copy the text before the next call.
    const QString &plie(const QString &texte)
    {
        auto found = m_plies.constFind(texte);
        if (found == m_plies.constEnd())
            found = m_plies.insert(texte, KLStringCat::upperCaseNoDiacritic(texte));
        return found.value();
    }

private:
    QHash<QString, QString> m_plies;
};

bool commencePar(const QString &texte, const QString &prefixe)
{
    // An exact comparison is enough because callers pass texts that are already folded to capitals
    // without accents.
    return texte.startsWith(prefixe, Qt::CaseSensitive);
}

} // namespace

void KLPaletteArbreIndividusListe::vide()
{
    m_lignes.clear();
    // Resetting the flag makes the next search fold the new rows; left set, their folded texts
    // would stay empty and no name would match.
    m_plies = false;
    m_casesPourIndis.clear();
}

void KLPaletteArbreIndividusListe::charge(const KLArbre *arbre)
{
    // Emptying comes before the null test, so a null tree leaves an empty list rather than the
    // rows of the previous one.
    vide();
    if (!arbre)
        return;
    QList<Ligne> lignes;
    // Two rows per box is only a starting size; a box with more persons makes the list grow.
    lignes.reserve(arbre->arrCasesIndi().size() * 2);
    for (const auto &box : arbre->arrCasesIndi()) {
        if (!box)
            continue;
        for (const auto &frame : box->arrayFrames()) {
            // The cast gives null for a frame of another kind, and the test below then skips it.
            const auto *texte = dynamic_cast<const KLArbreFrameIndividu *>(frame.get());
            // Mixing a shared_ptr with nullptr makes the conditional yield a temporary, which the
            // const reference keeps alive for this pass of the loop.
            const std::shared_ptr<KLIndividuArbre> &individu = texte ? texte->individu() : nullptr;
            if (!individu || individu->codeID() <= 0)
                continue;
            Ligne ligne;
            ligne.individu = individu;
            ligne.codeID = individu->codeID();
            ligne.caseID = box->caseID();
            ligne.sexe = individu->sexe();
            ligne.isConjoint = individu->isConjoint();
            ligne.isRepetition = individu->sosaMultiple() && !individu->firstImplexe();
            // A person without a name keeps an empty nomTri and so sorts before all named ones.
            if (const std::optional<KLNom> &nom = individu->nomArbre())
                ligne.nomTri = nom->nomTri();
            ligne.prenoms = individu->prenoms();
            lignes << std::move(ligne);
            m_casesPourIndis.insert(individu->codeID(), box->caseID());
        }
    }
    // The order is found on indexes, and each row moved once.
    std::vector<qsizetype> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // For rows B, C, A the sorted indexes are 2, 0, 1. Sorting them spares moving whole rows, with
    // their strings, at each exchange.
    std::stable_sort(ordre.begin(), ordre.end(),
        [&lignes](qsizetype a, qsizetype b) { return precede(lignes.at(a), lignes.at(b)); });
    m_lignes.reserve(lignes.size());
    // Each index occurs exactly once, so no row is moved from twice; lignes holds only emptied
    // rows afterwards.
    for (const qsizetype i : ordre)
        m_lignes << std::move(lignes[i]);
}

// Although const, this writes to the rows and the flag, so two searches on the same list must not
// run at once.
void KLPaletteArbreIndividusListe::plier() const
{
    // The searched forms are made at the first search, not when the palette
    // fills, so that a chart's persons show without waiting for them.
    if (m_plies)
        return;
    m_plies = true;
    Pliage pliage;
    for (Ligne &ligne : m_lignes) {
        if (!ligne.individu)
            continue;
        if (const std::optional<KLNom> &nom = ligne.individu->nomArbre()) {
            // With a sort form BOIS and a surname DU BOIS both are kept and either beginning finds
            // the person. If the sort form already starts with the surname, nomPlie stays empty.
            ligne.nomTriPlie = pliage.plie(nom->nomTri());
            // A surname that begins its sort form is searched there alone.
            if (const QString &plie = pliage.plie(nom->nom()); !ligne.nomTriPlie.startsWith(plie))
                ligne.nomPlie = plie;
        }
        const QStringList prenoms = ligne.individu->arrayPrenomsArbre();
        ligne.prenomsPlies.reserve(prenoms.size());
        for (const QString &prenom : prenoms)
            ligne.prenomsPlies << pliage.plie(prenom);
    }
}

bool KLPaletteArbreIndividusListe::precede(const Ligne &a, const Ligne &b)
{
    // Texts are compared by character code, not by the rules of a language.
    if (const int c = a.nomTri.compare(b.nomTri); c != 0)
        return c < 0;
    if (const int c = a.prenoms.compare(b.prenoms); c != 0)
        return c < 0;
    // The two numbers settle namesakes, and then one person standing in several boxes: the row for
    // box 4 comes before the row for box 9.
    if (a.codeID != b.codeID)
        return a.codeID < b.codeID;
    return a.caseID < b.caseID;
}

QList<qsizetype> KLPaletteArbreIndividusListe::filtre(const Criteres &criteres) const
{
    // The typed text is folded by the same function as the rows; otherwise small letters or
    // accents would never match.
    const QString prefixe = KLStringCat::upperCaseNoDiacritic(prefixeNom(criteres.nom));
    const QString prenom
        = KLStringCat::upperCaseNoDiacritic(KLStringCat::stringByTrimmingWhiteSpace(criteres.prenoms));
    // Zero means no filter on sex, and it remains for any criterion that none of the branches
    // takes.
    qint64 sexe = 0;
    if (criteres.sexe == SexeHommes)
        sexe = 'm';
    else if (criteres.sexe == SexeFemmes)
        sexe = 'f';
    else if (criteres.sexe >= SexeIndetermine)
        sexe = '?';

    // A search by sex alone does not need the folded texts, so it does not pay for making them.
    if (!prefixe.isEmpty() || !prenom.isEmpty())
        plier();
    QList<qsizetype> gardees;
    gardees.reserve(m_lignes.size());
    for (qsizetype i = 0; i < m_lignes.size(); ++i) {
        const Ligne &ligne = m_lignes.at(i);
        // A row without a name has both forms empty and drops out as soon as a surname is typed.
        if (!prefixe.isEmpty() && !commencePar(ligne.nomTriPlie, prefixe)
            && !commencePar(ligne.nomPlie, prefixe))
            continue;
        if (sexe != 0 && ligne.sexe != sexe)
            continue;
        // One matching first name is enough: MAR finds a person whose names are JEAN and MARIE. A
        // person without first names is left out, as none_of is true for an empty list.
        if (!prenom.isEmpty()
            && std::none_of(ligne.prenomsPlies.cbegin(), ligne.prenomsPlies.cend(),
                [&prenom](const QString &plie) { return commencePar(plie, prenom); }))
            continue;
        // Indexes are added in rising order, so the result keeps the sorting of the list.
        gardees << i;
    }
    return gardees;
}

QString KLPaletteArbreIndividusListe::prefixeNom(const QString &texte)
{
    const QString nom = KLStringCat::stringByTrimmingWhiteSpace(texte);
    if (nom.isEmpty())
        return {};
    KLNom recherche;
    recherche.setNom(nom);
    const QString seul = recherche.nomSeul();
    // When only a particle has been typed nomSeul() is empty; falling back on the particle keeps
    // the search narrowed instead of showing everyone.
    return seul.isEmpty() ? recherche.particule() : seul;
}

QString KLPaletteArbreIndividusListe::texteNombre(qsizetype affichees, qsizetype total)
{
    // The word agrees with the total, not with the number displayed: 1/12 takes the plural, 0/1
    // and 0/0 the singular.
    const QString mot = KLStringCat::localizedStringForKey(
        total < 2 ? QStringLiteral("KLLOC_INDIVIDU") : QStringLiteral("KLLOC_INDIVIDU_PL"));
    return QStringLiteral("%1/%2 %3").arg(affichees).arg(total).arg(mot);
}

QString KLPaletteArbreIndividusListe::description(const KLIndividuArbre &individu)
{
    // The snapshot is detached from the family file: its own surname and
    // main events give the text, in the surname-first order.
    const auto annee = [](const std::optional<KLEvenement> &event) {
        return event ? event->strDateWithFormat(9, true, false, 3, false) : QString();
    };
    const QString nomPrenoms = individu.strNomPrenomsWithPrefsOrder(false);
    const QString naissance = annee(individu.naissanceEvent());
    const QString deces = annee(individu.decesEvent());
    if (naissance.isEmpty() && deces.isEmpty())
        return nomPrenoms;
    // One known date is enough for the brackets, and the other side stays blank: a birth in 1850
    // alone gives (1850-).
    return QStringLiteral("%1 (%2-%3)").arg(nomPrenoms, naissance, deces);
}

QString KLPaletteArbreIndividusListe::descriptionRepetition(
    const QString &description, const QString &codeImplexe)
{
    // Four spaces hold the place of an absent code; a code of 3 gives (3) before the description.
    const QString code
        = codeImplexe.isEmpty() ? QStringLiteral("    ") : QStringLiteral("(%1)").arg(codeImplexe);
    return QStringLiteral("%1 %2").arg(code, description);
}
