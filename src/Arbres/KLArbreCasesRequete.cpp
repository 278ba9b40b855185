/*
 * Translates in both directions between the window's controls and the box parameters. Going out,
 * each builder wraps a value in the type the boxes read and asks rafraichitInterface whether the
 * palettes must follow. For the format sheet, codesModifies compares the state at opening with the
 * current one, and depuisFeuilleFormat turns a code into its change. Coming back,
 * affichageFeuilles and ligneModele read the shared values and answer none where nothing is
 * shared. The functions keep no state between calls.
 */
#include "Arbres/KLArbreCasesRequete.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"

KLArbreCasesRequete::Requete KLArbreCasesRequete::flottant(int code, double value)
{
    // The variant holds a float, so 0.1 read back as a double is about 0.100000001; compare such
    // values with a tolerance or as floats.
    const QVariant valeur { float(value) };
    return { code, valeur, rafraichitInterface(code, valeur) };
}

KLArbreCasesRequete::Requete KLArbreCasesRequete::entier(int code, qint64 value)
{
    // The boxes read their kinds, styles and formats as plain integers.
    const QVariant valeur { int(value) };
    return { code, valeur, rafraichitInterface(code, valeur) };
}

KLArbreCasesRequete::Requete KLArbreCasesRequete::booleen(int code, bool value)
{
    const QVariant valeur { value };
    return { code, valeur, rafraichitInterface(code, valeur) };
}

KLArbreCasesRequete::Requete KLArbreCasesRequete::couleur(int code, const QColor &value)
{
    // QColor belongs to Qt GUI while QVariant belongs to Qt Core, which has no constructor for it;
    // hence fromValue.
    const QVariant valeur = QVariant::fromValue(value);
    return { code, valeur, rafraichitInterface(code, valeur) };
}

KLArbreCasesRequete::Requete KLArbreCasesRequete::nom(int code, const QString &value)
{
    const QVariant valeur { value };
    return { code, valeur, rafraichitInterface(code, valeur) };
}

KLArbreCasesRequete::Requete KLArbreCasesRequete::intervertirGradient()
{
    // The invalid variant marks the absence of a value, and the flag matches what
    // rafraichitInterface answers for this code.
    return { kIntervertirGradient, QVariant(), false };
}

bool KLArbreCasesRequete::rafraichitInterface(int code, const QVariant &value)
{
    // The four model codes refresh whatever their value. The photo frame kind depends on it:
    // entier(kTypeCadrePhoto, 2) sets the flag, while a value of 1 does not.
    switch (code) {
    case kModeleImageFond:
    case kModeleCadreVectoriel:
    case kContenu:
    case kModeleCadrePhoto:
        return true;
    case kTypeCadrePhoto:
        return value.toInt() == kTypeCadrePhotoRafraichissant;
    default:
        return false;
    }
}

// --- The format sheet ---------------------------------------------------------------------------

namespace
{

// A check box is on only in its "on" state; a mixed one is off.
bool allume(Qt::CheckState state)
{
    return state == Qt::Checked;
}

} // namespace

// The order of this list is the order codesModifies answers in. A code added here also needs a
// case in depuisFeuilleFormat and in valeurFeuilleFormat: without the latter both states give
// none, compare equal, and the change goes unnoticed.
const QList<int> &KLArbreCasesRequete::codesFeuilleFormat()
{
    static const QList<int> codes { kOrdreNomPrenoms, kFormatNom, kShowPrefixe, kShowSuffixe, kFormatPrenom,
        kShowSurnom, kShowNumero, kFormatIntitule, kFormatLieu, kShowSubdivision, kFormatDate,
        kDatesEnGregorien };
    return codes;
}

std::optional<KLArbreCasesRequete::Requete> KLArbreCasesRequete::depuisFeuilleFormat(
    int code, const FeuilleFormat &feuille)
{
    switch (code) {
    case kOrdreNomPrenoms:
        // Indexes are not checked: a pop-up left at -1 would be sent as -1 here. Codes taken from
        // codesModifies leave out a pop-up that was at -1 on opening and still is.
        return entier(code, feuille.ordreNomPrenoms);
    case kFormatNom:
        return entier(code, feuille.formatNoms);
    case kShowPrefixe:
        return booleen(code, allume(feuille.prefixe));
    case kShowSuffixe:
        return booleen(code, allume(feuille.suffixe));
    case kFormatPrenom:
        return entier(code, feuille.formatPrenoms);
    case kShowSurnom:
        return booleen(code, allume(feuille.surnom));
    case kShowNumero:
        return booleen(code, allume(feuille.numero));
    case kFormatIntitule:
        // The pop-up's index is a position in the menu, not the stored type; affichageFeuilles
        // makes the opposite conversion.
        return entier(code, KLEvenement::typeSymboleGenealogiqueByMenuIndex(feuille.formatIntitules));
    case kFormatLieu:
        return entier(code, KLLieu::formatLieuByMenuIndex(feuille.formatLieux));
    case kShowSubdivision:
        return booleen(code, allume(feuille.subdivision));
    case kFormatDate:
        // Date formats start at 1 where the menu starts at 0, so index 3 is sent as 4.
        return entier(code, formatDateForMenuIndex(feuille.formatDates));
    case kDatesEnGregorien:
        return booleen(code, allume(feuille.gregorien));
    default:
        return std::nullopt;
    }
}

std::optional<qint64> KLArbreCasesRequete::valeurFeuilleFormat(int code, const FeuilleFormat &feuille)
{
    // The raw indexes are enough here, as the result serves to compare two states of the sheet and
    // not to fill a change.
    switch (code) {
    case kOrdreNomPrenoms:
        return feuille.ordreNomPrenoms;
    case kFormatNom:
        return feuille.formatNoms;
    case kShowPrefixe:
        // The bool becomes 1 or 0. A mixed box counts as 0, so mixed to unchecked is no
        // modification, while mixed to checked is one.
        return allume(feuille.prefixe);
    case kShowSuffixe:
        return allume(feuille.suffixe);
    case kFormatPrenom:
        return feuille.formatPrenoms;
    case kShowSurnom:
        return allume(feuille.surnom);
    case kShowNumero:
        return allume(feuille.numero);
    case kFormatIntitule:
        return feuille.formatIntitules;
    case kFormatLieu:
        return feuille.formatLieux;
    case kShowSubdivision:
        return allume(feuille.subdivision);
    case kFormatDate:
        return feuille.formatDates;
    case kDatesEnGregorien:
        return allume(feuille.gregorien);
    default:
        return std::nullopt;
    }
}

QList<int> KLArbreCasesRequete::codesModifies(const FeuilleFormat &ouverture, const FeuilleFormat &courante)
{
    QList<int> codes;
    for (const int code : codesFeuilleFormat()) {
        // Only the two end states count: a control changed and then put back is not listed.
        if (valeurFeuilleFormat(code, ouverture) != valeurFeuilleFormat(code, courante))
            codes << code;
    }
    return codes;
}

// --- Showing the shared values ------------------------------------------------------------------

KLArbreCasesRequete::AffichageFeuilles KLArbreCasesRequete::affichageFeuilles(
    const QHash<int, QVariant> &valeursCommunes)
{
    // An absent key and an invalid variant both mean that no value is shared, and give none rather
    // than 0, which is a real menu index.
    auto indexDe = [&valeursCommunes](int code) -> std::optional<qint64> {
        const auto found = valeursCommunes.constFind(code);
        if (found == valeursCommunes.cend() || !found->isValid())
            return std::nullopt;
        return found->toLongLong();
    };
    // Keeps a shared false, which unchecks the box, apart from no shared value, which leaves the
    // box as it is.
    auto etatDe = [&valeursCommunes](int code) -> std::optional<bool> {
        const auto found = valeursCommunes.constFind(code);
        if (found == valeursCommunes.cend() || !found->isValid())
            return std::nullopt;
        return found->toBool();
    };

    AffichageFeuilles affichage;
    affichage.ordreNomPrenoms = indexDe(kOrdreNomPrenoms);
    affichage.formatNoms = indexDe(kFormatNom);
    affichage.formatPrenoms = indexDe(kFormatPrenom);
    // The three converted formats go through their conversion only when a value is shared;
    // otherwise the field stays none. A shared date format of 4 shows index 3.
    if (const auto type = indexDe(kFormatIntitule))
        affichage.formatIntitules = KLEvenement::indexMenuSymbolesGenealogiquesByType(int(*type));
    if (const auto format = indexDe(kFormatLieu))
        affichage.formatLieux = KLLieu::indexMenuByFormatLieu(int(*format));
    if (const auto format = indexDe(kFormatDate))
        affichage.formatDates = menuIndexForFormatDate(*format);
    affichage.prefixe = etatDe(kShowPrefixe);
    affichage.suffixe = etatDe(kShowSuffixe);
    affichage.surnom = etatDe(kShowSurnom);
    affichage.numero = etatDe(kShowNumero);
    affichage.subdivision = etatDe(kShowSubdivision);
    affichage.gregorien = etatDe(kDatesEnGregorien);
    return affichage;
}

std::optional<qsizetype> KLArbreCasesRequete::ligneModele(
    const QStringList &noms, const QHash<int, QVariant> &valeursCommunes, int code)
{
    const auto found = valeursCommunes.constFind(code);
    if (found == valeursCommunes.cend() || !found->isValid())
        return std::nullopt;
    // No model is no row, and never the separator's null entry.
    const QString nom = found->toString();
    // Qt treats a null and an empty string as equal, so without this test an empty name would make
    // indexOf stop on the separator.
    if (nom.isEmpty())
        return std::nullopt;
    // The match is exact and case-sensitive, and the first one wins if a name appears twice.
    const qsizetype ligne = noms.indexOf(nom);
    if (ligne < 0)
        return std::nullopt;
    return ligne;
}
