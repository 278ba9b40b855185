/*
 * Holds the decisions behind editing a box's content lines, working on plain lists, numbers and
 * names passed in by the caller. One static table feeds both the catalogue order and the label
 * keys, and drops check new types against it. A drag goes from a format to a Glisse, its payload
 * is read back as a number, and deposer then validates everything again before changing the list.
 * Refused edits return an empty optional and leave the list as it was. Attribute and format
 * conversions come in pairs, one for writing and one for showing, that have to stay in step.
 */
#include "Arbres/CreationModeles/KLArbreCreationContenu.h"

#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFileInfo>
#include <QHash>

namespace KLArbreCreationContenu
{

namespace
{

struct Ligne {
    int type;
    const char *cle;
};

// The lines in catalogue order.
const QList<Ligne> &lignesCatalogue()
{
    // The order is the one shown, not numeric: 16 follows 2 and 10 comes before 9, so a type can't
    // be used as an index into this list.
    static const QList<Ligne> lignes = {
        { 0, "KLLOC_CREATION_CONTENU_LIGNE_0" },
        { 1, "KLLOC_CREATION_CONTENU_LIGNE_1" },
        { 2, "KLLOC_CREATION_CONTENU_LIGNE_2" },
        { 16, "KLLOC_CREATION_CONTENU_LIGNE_16" },
        { 3, "KLLOC_CREATION_CONTENU_LIGNE_3" },
        { 4, "KLLOC_CREATION_CONTENU_LIGNE_4" },
        { 5, "KLLOC_CREATION_CONTENU_LIGNE_5" },
        { 6, "KLLOC_CREATION_CONTENU_LIGNE_6" },
        { 7, "KLLOC_CREATION_CONTENU_LIGNE_7" },
        { 8, "KLLOC_CREATION_CONTENU_LIGNE_8" },
        { 10, "KLLOC_CREATION_CONTENU_LIGNE_10" },
        { 9, "KLLOC_CREATION_CONTENU_LIGNE_9" },
        { 11, "KLLOC_CREATION_CONTENU_LIGNE_11" },
        { 12, "KLLOC_CREATION_CONTENU_LIGNE_12" },
        { 13, "KLLOC_CREATION_CONTENU_LIGNE_13" },
        { 14, "KLLOC_CREATION_CONTENU_LIGNE_14" },
        { 15, "KLLOC_CREATION_CONTENU_LIGNE_15" },
        { 50, "KLLOC_CREATION_CONTENU_LIGNE_50" },
        { 51, "KLLOC_CREATION_CONTENU_LIGNE_51" },
        { 52, "KLLOC_CREATION_CONTENU_LIGNE_52" },
        { 53, "KLLOC_CREATION_CONTENU_LIGNE_53" },
        { 54, "KLLOC_CREATION_CONTENU_LIGNE_54" },
        { 55, "KLLOC_CREATION_CONTENU_LIGNE_55" },
        { 56, "KLLOC_CREATION_CONTENU_LIGNE_56" },
        { 100, "KLLOC_CREATION_CONTENU_SEPARATEUR_1" },
        { 101, "KLLOC_CREATION_CONTENU_SEPARATEUR_2" },
        { 102, "KLLOC_CREATION_CONTENU_SEPARATEUR_3" },
        { 103, "KLLOC_CREATION_CONTENU_SEPARATEUR_4" },
        { 104, "KLLOC_CREATION_CONTENU_SEPARATEUR_5" },
        { 105, "KLLOC_CREATION_CONTENU_SEPARATEUR_6" },
        { kLigneUnion, "KLLOC_CREATION_CONTENU_LIGNE_UNION" },
    };
    return lignes;
}

// The upper bound is exclusive, so an empty list rejects every row.
bool dansLaListe(int ligne, qsizetype nombre)
{
    return ligne >= 0 && ligne < nombre;
}

} // namespace

const QList<int> &catalogue()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<int> types = [] {
        QList<int> out;
        for (const Ligne &ligne : lignesCatalogue())
            out.append(ligne.type);
        return out;
    }();
    return types;
}

QString cleLibelle(int type)
{
    static const QHash<int, QString> cles = [] {
        QHash<int, QString> out;
        for (const Ligne &ligne : lignesCatalogue())
            out.insert(ligne.type, QLatin1String(ligne.cle));
        return out;
    }();
    return cles.value(type, QStringLiteral("KLLOC_CREATION_CONTENU_LIGNE_INCONNUE"));
}

QString libelle(int type)
{
    return KLStringCat::localizedStringForKey(cleLibelle(type));
}

std::optional<int> ajouterLigne(QList<int> &lignes, std::optional<int> type, int selectionnee)
{
    if (!type)
        return std::nullopt;
    // With three lines, row 2 selected gives 3, which appends; a selection of -1 or 3 gives 0,
    // which inserts at the top. Nothing stops a type from appearing twice.
    const int ligne = dansLaListe(selectionnee, lignes.size()) ? selectionnee + 1 : 0;
    lignes.insert(ligne, *type);
    return ligne;
}

std::optional<int> retirerLigne(QList<int> &lignes, int selectionnee)
{
    if (!dansLaListe(selectionnee, lignes.size()))
        return std::nullopt;
    lignes.removeAt(selectionnee);
    // Removing row 3 selects 2 and removing row 0 selects 0. Zero also comes back when the only
    // line was removed, and then no row matches it.
    return selectionnee > 0 ? selectionnee - 1 : 0;
}

Glisse glisseDesFormats(const QStringList &formats)
{
    // The internal type is tested first, so a drag carrying both types counts as a move.
    if (formats.contains(kDragInterne))
        return Glisse::Interne;
    if (formats.contains(kDragCatalogue))
        return Glisse::Catalogue;
    return Glisse::Aucun;
}

QString formatDeGlisse(Glisse glisse)
{
    switch (glisse) {
    case Glisse::Catalogue:
        return kDragCatalogue;
    case Glisse::Interne:
        return kDragInterne;
    case Glisse::Aucun:
        break;
    }
    return {};
}

QByteArray donneesGlisse(qint64 valeur)
{
    // Decimal text, which valeurGlisse parses back.
    return QByteArray::number(valeur);
}

std::optional<qint64> valeurGlisse(const QByteArray &donnees)
{
    bool ok = false;
    const qint64 valeur = donnees.toLongLong(&ok);
    // Empty, non-numeric or out-of-range data ends here, which keeps a failure distinct from a
    // real 0, itself a valid row and type.
    if (!ok)
        return std::nullopt;
    return valeur;
}

bool depotAcceptable(Glisse glisse, int ligneDepot, qsizetype nombreLignes)
{
    // The drop row may equal the line count, unlike a selected row, because dropping below the
    // last line is allowed.
    return glisse != Glisse::Aucun && ligneDepot >= 0 && ligneDepot <= nombreLignes;
}

std::optional<int> deposer(QList<int> &lignes, Glisse glisse, qint64 valeur, int ligneDepot)
{
    if (!depotAcceptable(glisse, ligneDepot, lignes.size()))
        return std::nullopt;
    if (glisse == Glisse::Interne) {
        // The second test catches numbers that change when narrowed to int: 4294967297 would
        // become 1 and pass for a real row.
        if (!dansLaListe(int(valeur), lignes.size()) || valeur != qint64(int(valeur)))
            return std::nullopt;
        const int depart = int(valeur);
        // Taking the line out shifts the rows below it up by one. In A B C D, moving row 0 to drop
        // row 2 gives 1, hence B A C D; moving row 3 to drop row 1 stays 1, hence A D B C.
        const int arrivee = depart < ligneDepot ? ligneDepot - 1 : ligneDepot;
        lignes.insert(arrivee, lignes.takeAt(depart));
        return arrivee;
    }
    // Here the number is a line type, not a row, so it is checked against the catalogue; the
    // narrowing test is the same as for a move.
    if (!catalogue().contains(int(valeur)) || valeur != qint64(int(valeur)))
        return std::nullopt;
    lignes.insert(ligneDepot, int(valeur));
    return ligneDepot;
}

// The written forms have to match what etatLigne reads back: a non-zero obliqueness for italic and
// exactly 1 for underline.
Changement changement(Attribut attribut, double valeur)
{
    const bool on = valeur != 0;
    switch (attribut) {
    case Attribut::Gras:
        return { KLArbreFrameContenuChamp::kBoldAttributeName, on };
    case Attribut::Italique:
        return { KLArbreChampAttributs::kObliquenessAttributeName, on ? kObliquiteItalique : 0.0 };
    case Attribut::Souligne:
        return { KLArbreChampAttributs::kUnderlineStyleAttributeName, qint64(on ? 1 : 0) };
    case Attribut::Taille:
        return { KLArbreFrameContenuChamp::kSizeAttributeName, valeur };
    case Attribut::Eclaircissement:
        return { KLArbreFrameContenuChamp::kLightenColorAttributeName, valeur };
    case Attribut::LargeurSeparateur:
        return { KLArbreFrameContenuChamp::kSeparatorWidthAttributeName, valeur };
    }
    return {};
}

bool soulignementPossible(int type)
{
    return type != 2 && type != 4 && type != 5;
}

EtatLigne etatLigne(int type, const KLArbreFrameContenuChamp *champ)
{
    EtatLigne etat;
    etat.soulignementActif = soulignementPossible(type);
    etat.separateur = KLArbreFrameContenuChamp::isSeparatorType(type);
    // Without a field, the answer rests on the type alone, and the rest keeps the defaults of
    // EtatLigne.
    if (!champ)
        return etat;
    if (const std::optional<KLArbreChampAttributs> &attributs = champ->attributsChamp()) {
        if (attributs->police) {
            // A font may carry its weight only in its name, so a style or family ending in "Bold"
            // counts too; the match is case-sensitive.
            etat.gras = attributs->police->bold()
                || attributs->police->styleName().endsWith(QLatin1String("Bold"))
                || attributs->police->family().endsWith(QLatin1String("Bold"));
            etat.taille = attributs->police->pointSizeF();
        }
        etat.italique = attributs->obliquite && *attributs->obliquite != 0;
        etat.souligne = attributs->soulignement && *attributs->soulignement == 1;
    }
    // A zero or negative factor is shown as 1, and the same goes for the separator width.
    etat.eclaircissement = champ->lightenFactor() > 0 ? champ->lightenFactor() : 1;
    etat.largeurSeparateur = champ->separatorWidthFactor() > 0 ? champ->separatorWidthFactor() : 1;
    // The field's own answer replaces the one derived from the type above.
    etat.separateur = champ->isSeparator();
    return etat;
}

QString texteNombre(double valeur)
{
    // QString::number ignores the user's locale, so 1.5 gives "1.50" with a point everywhere.
    return QString::number(valeur, 'f', 2);
}

// Inverse of indexFormat, so both change together. Date codes start at 1: index 0 is written as 1
// and shown again as 0.
int codeFormat(Format format, int index)
{
    switch (format) {
    case Format::Prenoms:
        return index;
    case Format::Lieux:
        return KLLieu::formatLieuByMenuIndex(index);
    case Format::Dates:
        return index + 1;
    case Format::Intitules:
        return KLEvenement::typeSymboleGenealogiqueByMenuIndex(index);
    }
    return index;
}

int indexFormat(Format format, const KLArbreCaseContenu &contenu)
{
    switch (format) {
    case Format::Prenoms:
        return contenu.formatPrenom();
    case Format::Lieux:
        return int(KLLieu::indexMenuByFormatLieu(contenu.formatLieu()));
    case Format::Dates:
        return contenu.formatDate() - 1;
    case Format::Intitules:
        return int(KLEvenement::indexMenuSymbolesGenealogiquesByType(contenu.formatIntitule()));
    }
    return -1;
}

std::optional<QString> nomEcrit(const KLResult<QString> &ecrit)
{
    if (!ecrit || ecrit.value().isEmpty())
        return std::nullopt;
    // Only the last extension is cut: "a.b.ext" gives "a.b". A name such as ".ext" leaves nothing
    // and is refused below.
    const QString nom = QFileInfo(ecrit.value()).completeBaseName();
    if (nom.isEmpty())
        return std::nullopt;
    return nom;
}

int indexEntreeUtilisateur(const KLMenuDescription &menu, const QString &nom, qint64 debut, qint64 fin)
{
    // Both bounds are clamped to the menu, so a section reaching outside it is still searched
    // where it overlaps.
    const qint64 bout = std::min<qint64>(fin, menu.size());
    bool apresSeparateur = false;
    for (qint64 i = std::max<qint64>(debut, 0); i < bout; ++i) {
        const KLMenuItemDescription &item = menu[i];
        if (item.kind == KLMenuItemDescription::Kind::Separator)
            apresSeparateur = true;
        else if (apresSeparateur && item.kind == KLMenuItemDescription::Kind::Item
            && item.representedObject == nom)
            return int(i);
    }
    return -1;
}

NomsContenus nomsApresRemplissage(const NomsContenus &avant, const NomsContenus &apres, bool hommesRemplis)
{
    // One empty side is enough to replace both names, including the one that was set: ("A", "")
    // with ("B", "C") after the refill becomes ("B", "C"). If the men's list stayed empty, the
    // earlier pair is kept, blanks included.
    if ((avant.hommes.isEmpty() || avant.femmes.isEmpty()) && hommesRemplis)
        return apres;
    return avant;
}

} // namespace KLArbreCreationContenu
