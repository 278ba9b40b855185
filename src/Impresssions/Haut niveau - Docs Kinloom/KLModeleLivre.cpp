/*
 * Saves, loads and bounds the book's own fields on top of what the card model base handles. Saving
 * and loading must agree on each key name, and both take the unit of lengths from the setting in
 * force when they run. Loading gives the fields that are never written a fixed value, then ends
 * with the bounds, so that out-of-range numbers from an archive do not stay in the model.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFicheArchive.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLUnites.h"

#include <algorithm>
#include <cmath>

using namespace KLModeleFicheArchive;

QList<KLModeleFicheBloc> KLModeleLivre::blocsLivreDescendance()
{
    return {
        { QStringLiteral("couverture"), true, QStringLiteral("KLLOC_DOC_BLOC_COUVERTURE") },
        { QStringLiteral("descendance"), true, QStringLiteral("KLLOC_DOC_BLOC_DESC") },
        { QStringLiteral("photos"), true, QStringLiteral("KLLOC_DOC_BLOC_PHOTOS") },
    };
}

void KLModeleLivre::archive(KLKeyedArchive &a) const
{
    KLModeleFiche::archive(a);
    const bool cm = uniteLocaleEstCentimetre();
    a.encodeBool(QStringLiteral("limitNbGen"), m_limitNbGen);
    // The setter stores any 64-bit value as given; once borneValeurs has run, the count is at most
    // 99 and the cast loses nothing.
    a.encodeInt(QStringLiteral("maxGenerations"), qint32(m_maxGenerations));
    a.encodeBool(QStringLiteral("withCouvTitre"), m_withCouvTitre);
    a.encodeString(QStringLiteral("couvTitre"), m_couvTitre);
    a.encodeBool(QStringLiteral("withCouvSsTitre"), m_withCouvSsTitre);
    a.encodeString(QStringLiteral("couvSsTitre"), m_couvSsTitre);
    a.encodeBool(QStringLiteral("withCouvAuteur"), m_withCouvAuteur);
    a.encodeString(QStringLiteral("couvAuteur"), m_couvAuteur);
    a.encodeBool(QStringLiteral("withCouvImage"), m_withCouvImage);
    a.encodeString(QStringLiteral("couvImgPath"), m_couvImgPath);
    a.encodeBool(QStringLiteral("withPersonnesLiees"), m_withPersonnesLiees);
    a.encodeBool(QStringLiteral("withDureeUnions"), m_withDureeUnions);
    a.encodeBool(QStringLiteral("withDureeVeuvages"), m_withDureeVeuvages);
    a.encodeBool(QStringLiteral("withConsanguinite"), m_withConsanguinite);
    a.encodeInt(QStringLiteral("degreConsanguinite"), qint32(m_degreConsanguinite));
    a.encodeBool(QStringLiteral("withExtinctionBranches"), m_withExtinctionBranches);
    // Writes both "reliureCm" and "reliureInch", so the model still loads with the right length
    // after the user changes unit.
    encodeLongueur(a, QStringLiteral("reliure"), m_reliure, cm);
    encodeLongueur(a, QStringLiteral("colSpace"), m_colSpace, cm);
    a.encodeBool(QStringLiteral("deuxColonnes"), m_deuxColonnes);
}

void KLModeleLivre::unarchive(const KLKeyedArchive &a)
{
    // The base load comes first so that the labels and block list set below have the last word.
    KLModeleFiche::unarchive(a);
    const bool cm = uniteLocaleEstCentimetre();
    setWithEtiquettes(false);
    // Only kind 5 has its blocks replaced here; kind 4 keeps the list the base left.
    if (typeFiche() == 5)
        setArrayListeBlocs(blocsLivreDescendance());
    m_limitNbGen = flag(a, QStringLiteral("limitNbGen"));
    m_maxGenerations = int32(a, QStringLiteral("maxGenerations"));
    // archive() does not write these fields, so they are set outright; otherwise an object loaded
    // twice would keep choices from its earlier use.
    m_withIndisSecondaires = true;
    m_withIndisMarques = true;
    m_withIndisConfidentiels = true;
    m_lvlConfidentiels = 0;
    m_withDedicace = true;
    m_withRemerciements = true;
    m_withIntroduction = true;
    m_withCouvTitre = flag(a, QStringLiteral("withCouvTitre"));
    m_couvTitre = a.decodeString(QStringLiteral("couvTitre")).value_or(QString());
    m_withCouvSsTitre = flag(a, QStringLiteral("withCouvSsTitre"));
    m_couvSsTitre = a.decodeString(QStringLiteral("couvSsTitre")).value_or(QString());
    m_withCouvAuteur = flag(a, QStringLiteral("withCouvAuteur"));
    m_couvAuteur = a.decodeString(QStringLiteral("couvAuteur")).value_or(QString());
    m_withCouvImage = flag(a, QStringLiteral("withCouvImage"));
    m_couvImgPath = a.decodeString(QStringLiteral("couvImgPath")).value_or(QString());
    m_withPersonnesLiees = flag(a, QStringLiteral("withPersonnesLiees"));
    m_withDureeUnions = flag(a, QStringLiteral("withDureeUnions"));
    m_withDureeVeuvages = flag(a, QStringLiteral("withDureeVeuvages"));
    m_withConsanguinite = flag(a, QStringLiteral("withConsanguinite"));
    m_degreConsanguinite = int32(a, QStringLiteral("degreConsanguinite"));
    m_withExtinctionBranches = flag(a, QStringLiteral("withExtinctionBranches"));
    m_reliure = decodeLongueur(a, QStringLiteral("reliure"), cm);
    m_colSpace = decodeLongueur(a, QStringLiteral("colSpace"), cm);
    m_deuxColonnes = flag(a, QStringLiteral("deuxColonnes"));
    // The qualified name bypasses virtual dispatch: the bounds of a further subclass would not run
    // from here.
    KLModeleLivre::borneValeurs();
}

void KLModeleLivre::borneValeurs()
{
    KLModeleFiche::borneValeurs();
    // NaN, infinities and negatives become 0 before std::min sees them, since a NaN as its first
    // argument would come straight back.
    const auto sure = [](double value) { return std::isfinite(value) && value > 0 ? value : 0.0; };
    // If the text is 17 wide without binding and the minimum side is 3, a margin of 20 is cut to
    // 14. The inner max keeps the limit at 0 when the page is already too narrow.
    m_reliure = std::min(sure(m_reliure),
        std::max(0.0, largeurTexteUnite(0) - pointsEnUniteLocale(kTexteCoteMin)));
    // Uses the margin just bounded, so it must come second: a remaining width of 3 allows a column
    // space of 1.5.
    m_colSpace = std::min(sure(m_colSpace), largeurTexteUnite(m_reliure) / 2);
    m_maxGenerations = std::clamp<qint64>(m_maxGenerations, 0, kMaxGenerationsMax);
    m_degreConsanguinite = std::clamp<qint64>(m_degreConsanguinite, 0, kDegreConsanguiniteMax);
}
