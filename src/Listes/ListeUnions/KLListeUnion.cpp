/*
 * Lists the unions that have both partners, grouped by type, by place, by period of the date, or
 * not at all. The same grouping settings choose the first sort keys and the break that writes the
 * group rows, and the two must stay matched. preparerRecherche puts the sort keys and a factory of
 * folds in the plan; a fold turns the engine's rows into group rows and unions listed once. The
 * cell methods then read each union from the family file by its identifier, an identifier of zero
 * or less standing for a group row.
 */
#include "Listes/ListeUnions/KLListeUnion.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Database/Requetes/Requester/KLRequesterUnion.h"
#include "Listes/KLListeCommun.h"
#include "Listes/KLListeIndividu.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListeRuptures.h"
#include "Outils/Categories/KLStringCat.h"

#include <QSet>

#include <array>
#include <optional>

namespace
{

// The caption keys of the columns, by type; the short caption's key adds
// "_COURT".
constexpr std::array<const char *, 12> kClesColonnes = {
    "KLLOC_LISTES_COLONNE_UNION_TYPE",
    "KLLOC_LISTES_COLONNE_UNION_DATE",
    "KLLOC_LISTES_COLONNE_UNION_LIEU",
    "KLLOC_LISTES_COLONNE_UNION_ENFANTS",
    "KLLOC_LISTES_COLONNE_UNION_MEDIAS",
    "KLLOC_LISTES_COLONNE_UNION_NOTES",
    "KLLOC_LISTES_COLONNE_UNION_EPOUX_SOSA",
    "KLLOC_LISTES_COLONNE_UNION_EPOUX_NOM",
    "KLLOC_LISTES_COLONNE_UNION_EPOUX_AGE",
    "KLLOC_LISTES_COLONNE_UNION_EPOUSE_SOSA",
    "KLLOC_LISTES_COLONNE_UNION_EPOUSE_NOM",
    "KLLOC_LISTES_COLONNE_UNION_EPOUSE_AGE",
};

// Both ends are included. This test guards the arithmetic of colonneMoteur and the cell texts
// against an unknown type.
bool colonneValide(int typeColonne)
{
    return typeColonne >= 0 && typeColonne <= KLListeUnion::kDerniereColonne;
}

// Gives the function that writes the group row when a row's key calls for one. Any other setting
// gives an empty function, which the fold tests before calling, so the unions come ungrouped.
KLListeRupture groupePourSettings(
    qint64 groupement, qint64 lieu, qint64 duree, const KLListeIntitulesDates &intitules)
{
    switch (groupement) {
    case 0:
        // The break works on the integer type; the caption is built from it only when a group row
        // is written.
        return KLListeRuptures::surEntier(QStringLiteral("TypeUnion"),
            [](qint64 key, KLListeLignes &o) { o.appendIntitule(KLUnion::strAdjForTypeUnion(int(key))); });
    case 1:
        return KLListeRuptures::surLieu(lieu);
    case 2:
        return KLListeRuptures::surPeriode(duree, intitules);
    default:
        return {};
    }
}

KLAttributedString plain(const QString &text)
{
    return KLAttributedString(text);
}

} // namespace

KLListeUnion::KLListeUnion(MyDocument *document, qint64 idObjetRacine)
    : KLListe(document, idObjetRacine)
{
}

KLListeFabriqueRequester KLListeUnion::fabriqueRequester() const
{
    return fabriqueRequesterDe<KLRequesterUnion>();
}

bool KLListeUnion::canDoTriOnTableColumn(qint64 typeColonne) const
{
    // Compared as qint64 rather than through colonneValide, whose int parameter could cut a large
    // value down to a valid one.
    return typeColonne >= 0 && typeColonne <= kDerniereColonne;
}

bool KLListeUnion::isIndividuExclu(KLIndividu &, const KLListePreferences &) const
{
    return false;
}

// --- Filters ------------------------------------------------------------------------------

void KLListeUnion::initialiseListeFiltres()
{
    KLListe::initialiseListeFiltres();
    appendFiltrePane(true, 200);
    appendFiltrePane(true, 5);
    appendFiltrePane(false, 101);
    appendFiltrePane(false, 103);
}

void KLListeUnion::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListe::initialiseFiltresWithPreferences(prefs);
    // Couples only: a union with a missing partner is never listed.
    addFiltre(KLFiltre(400, 2, false));
    addFiltresLimitationDatesWithPreferences(prefs);
    addFiltresLimitationLieuxWithPreferences(prefs);
    addFiltresLimitationPorteurSosaWithPreferences(prefs);
}

// --- Search -------------------------------------------------------------------------------

QList<int> KLListeUnion::colonneATrierWithPreferences(const KLListePreferences &prefs)
{
    // The settings must mean the same as in groupePourSettings, so that the engine brings the
    // unions of one group together.
    switch (prefs.filtreUnionGroupement()) {
    case 0:
        return { 300 };
    case 1:
        switch (prefs.filtreGroupementLieu()) {
        case 0:
            // The town level needs two keys: 103 orders the rows that are equal on 104. The wider
            // levels sort on one key each.
            return { 104, 103 };
        case 1:
            return { 105 };
        case 2:
            return { 106 };
        case 3:
            return { 107 };
        default:
            return {};
        }
    case 2:
        return { 101 };
    default:
        return {};
    }
}

int KLListeUnion::colonneMoteur(int typeColonne)
{
    // These three have numbers of their own; from kEnfants on, the number is computed, kEnfants
    // giving 301 and the next type 302. A type inserted in the middle of the enumeration would
    // therefore shift the engine column of those after it. An unknown type gives 0.
    switch (typeColonne) {
    case kType:
        return 300;
    case kDate:
        return 101;
    case kLieu:
        return 104;
    default:
        break;
    }
    // The counts, the note and the spouses' columns follow in order.
    return colonneValide(typeColonne) ? 301 + typeColonne - kEnfants : 0;
}

void KLListeUnion::recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
    const KLListePreferences &prefs, const QList<KLListeTri> &descriptors)
{
    colonnes.clear();
    tri.clear();
    // Added before the user's key and always ascending, so that the chosen order applies inside
    // each group.
    for (int colonne : colonneATrierWithPreferences(prefs))
        addColonneTri(colonne, true, colonnes, tri);
    // A table without a sort order (a preset saved without one) lists the
    // unions by date, oldest first.
    int type = kDate;
    bool ascending = true;
    if (!descriptors.isEmpty()) {
        bool ok = false;
        type = descriptors.first().key.toInt(&ok);
        ascending = descriptors.first().ascending;
        // The test of ok matters because toInt returns 0 on failure, and 0 passes colonneValide: a
        // bad key would silently sort as column 0.
        if (!ok || !colonneValide(type)) {
            reportProgrammingError(
                QStringLiteral("recupereArrayColonne (KLListeUnion) : colonne non traitée !"));
            // The grouping keys added above stay in place, so the search still runs, without a key
            // for the order inside the groups.
            return;
        }
    }
    addColonneTri(colonneMoteur(type), ascending, colonnes, tri);
}

KLListeRecherche::Constructeur KLListeUnion::constructeurPourGroupement(qint64 filtreUnionGroupement,
    qint64 filtreGroupementLieu, qint64 filtreGroupementDate, const KLListeIntitulesDates &intitules)
{
    // The lambda owns its break and its set of identifiers already met, and both change from row
    // to row, hence mutable. A fold serves one pass only: run again, it would skip the unions of
    // the first pass.
    return [groupe = groupePourSettings(
                filtreUnionGroupement, filtreGroupementLieu, filtreGroupementDate, intitules),
               vues = QSet<qint64>()](const QVariant &value, KLListeResultat &r) mutable {
        const QVariantMap row = value.toMap();
        const qint64 codeID = KLListe::entier(row, QStringLiteral("CodeID"));
        // A spouse with several Sosa numbers brings the union back once per
        // number: it is listed and counted once.
        if (codeID <= 0 || vues.contains(codeID))
            return;
        // The set also catches repeats that are not neighbours: identifiers 12, 15, 12 give two
        // unions and a count of 2.
        vues.insert(codeID);
        // Called only for a union that is kept, and before its record, so a skipped row cannot
        // leave an empty group behind.
        if (groupe)
            groupe(KLListeLigneDictionnaire(row), r.lignes);
        r.lignes.appendRecord(codeID);
        ++r.nbElement;
    };
}

KLListeRecherche KLListeUnion::preparerRecherche(
    const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    KLListeRecherche plan = KLListe::preparerRecherche(descriptors, prefs);
    recupereArrayColonne(plan.colonnes, plan.tri, prefs, descriptors);
    // The breaks read their keys, such as TypeUnion, from the row, so identifiers alone would not
    // be enough.
    plan.withOnlyID = false;
    // The settings are copied into plain values so that the closure below holds no reference to
    // prefs, which may not outlive this call.
    const qint64 groupement = prefs.filtreUnionGroupement();
    const qint64 lieu = prefs.filtreGroupementLieu();
    const qint64 duree = prefs.filtreGroupementDate();
    const KLListeIntitulesDates intitules = KLListeIntitulesDates::localises();
    // The plan gets a factory rather than a fold: each call returns a new one with an empty set of
    // identifiers.
    plan.constructeur = [groupement, lieu, duree, intitules] {
        return constructeurPourGroupement(groupement, lieu, duree, intitules);
    };
    return plan;
}

// --- Cells --------------------------------------------------------------------------------

KLListeCellule KLListeUnion::contentForCell(int typeColonne, qsizetype row, qint64 codeId,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    KLListeCellule cell;
    // Tested before a KLUnion is built, since a group row has no union to read. The caption is the
    // same whatever the column.
    if (codeId <= 0) {
        cell.texte = plain(intituleForGroupRowWithCodeId(codeId, row, prefs, colonnes));
        return cell;
    }
    const KLUnion u(codeId, mainDocument());
    // The note is shown as an image whose state tells whether there is one, so no text is set.
    if (typeColonne == kNote) {
        cell.showImage = true;
        cell.etat = u.hasNote();
        return cell;
    }
    cell.texte
        = colonneValide(typeColonne) ? texteColonne(typeColonne, u, prefs, font) : KLAttributedString();
    // Only the two name columns carry a spouse's identifier; in the other columns the hint keeps
    // its default.
    if (typeColonne == kEpouxNom)
        cell.hintCodeID = u.epouxID();
    else if (typeColonne == kEpouseNom)
        cell.hintCodeID = u.epouseID();
    return cell;
}

KLAttributedString KLListeUnion::stringForCol(int typeColonne, qint64 codeId, int, qsizetype row,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    // Same convention as contentForCell, so a group row gives its caption here too.
    if (codeId <= 0)
        return plain(intituleForGroupRowWithCodeId(codeId, row, prefs, colonnes));
    if (!colonneValide(typeColonne))
        return {};
    return texteColonne(typeColonne, KLUnion(codeId, mainDocument()), prefs, font);
}

KLAttributedString KLListeUnion::texteColonne(
    int typeColonne, const KLUnion &u, const KLListePreferences &prefs, const QFont &font)
{
    const bool epoux = typeColonne >= kEpouxSosa && typeColonne <= kEpouxAge;
    const bool epouse = typeColonne >= kEpouseSosa && typeColonne <= kEpouseAge;
    // A spouse is read only for the spouse columns. The cases below dereference it without a test,
    // so each of them must fall in one of the two ranges above; this relies on the number, name
    // and age types following each other for each spouse.
    std::optional<KLIndividu> conjoint;
    if (epoux || epouse)
        conjoint.emplace(epoux ? u.epouxID() : u.epouseID(), mainDocument());
    switch (typeColonne) {
    case kType:
        return plain(KLUnion::strAdjForTypeUnion(u.typeUnion()));
    case kDate:
        return plain(u.strDateMariageWithFormat(
            prefs.formatDate(), true, prefs.optionDateGregorien(), KLListeIndividu::symboleDate(prefs)));
    case kLieu:
        return plain(u.strLieuMariageWithFormat(prefs.formatLieu(), 0, prefs.optionWithSubdivision()));
    case kEnfants:
        // Children are counted by couple, not by union: two unions of the same partners show the
        // same number. The count runs a query for each cell.
        return plain(QString::number(
            KLRequeteUnions(mainDocument()).enfantsIdForEpoux(u.epouxID(), u.epouseID(), {}).size()));
    case kMedias:
        // Media, unlike children, are looked up by the identifier of the union itself.
        return plain(
            QString::number(KLRequeteMedias(mainDocument()).mediasForProprietaireID(u.codeID()).size()));
    case kNote:
        // The text counterpart of the image in contentForCell, for callers that can only take a
        // string.
        return plain(u.hasNote() ? QStringLiteral("x") : QString());
    case kEpouxSosa:
    case kEpouseSosa:
        return attributedStringForNumeroSosa(&*conjoint, prefs);
    case kEpouxNom:
    case kEpouseNom:
        return attributedStringForIndividu(&*conjoint, prefs, font);
    case kEpouxAge:
    case kEpouseAge: {
        const KLEvenement mariage = u.mainEventMariage();
        // Without a main marriage event there is no date to measure the age at, and the cell stays
        // empty.
        if (mariage.codeID() <= 0)
            return {};
        return plain(conjoint->strAgeAtEvent(mariage, 4));
    }
    default:
        return {};
    }
}

// --- Column catalogue ---------------------------------------------------------------------

QString KLListeUnion::intituleForTypeColonne(int typeColonne) const
{
    // The type serves as the index into kClesColonnes, so the order of the keys must follow that
    // of the column types.
    return KLListeCommun::intituleColonne(
        kClesColonnes, typeColonne, false, QStringLiteral("intituleForTypeColonne (KLListeUnion)"));
}

QString KLListeUnion::intituleCourtForTypeColonne(int typeColonne) const
{
    // With true, the short caption is asked for: the date column uses
    // KLLOC_LISTES_COLONNE_UNION_DATE_COURT.
    return KLListeCommun::intituleColonne(
        kClesColonnes, typeColonne, true, QStringLiteral("intituleCourtForTypeColonne (KLListeUnion)"));
}

QList<KLListeColonneMenu> KLListeUnion::listeColonneToShow() const
{
    // Each of the twelve captioned types stands in one section; a new type must be added here as
    // well as in kClesColonnes to be offered.
    QList<KLListeColonneMenu> menu;
    appendSectionColonnes(menu, "KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION",
        { kType, kDate, kLieu, kEnfants, kMedias, kNote });
    appendSectionColonnes(
        menu, "KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION_EPOUX", { kEpouxSosa, kEpouxNom, kEpouxAge });
    appendSectionColonnes(
        menu, "KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION_EPOUSE", { kEpouseSosa, kEpouseNom, kEpouseAge });
    return menu;
}
