/*
 * Turns the preferences into filters and sort keys, folds the engine's rows into the rows of the
 * list, and gives the texts of name cells and group rows. preparerRecherche ties the sort and the
 * fold together: the grouping key sorts first, so the rows of a group arrive one after the other
 * and a fold only has to watch for a change. The folds are static and get everything as arguments,
 * captions included. They fill two row arrays, with and without repetitions, and the cell methods
 * get theirs from arrayOfResultats.
 */
#include "Listes/ListeIndividus/KLListeIndividus.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// The engine columns of a list column type, in order (the individuals
// requester's numbering); empty for a type the list cannot sort on.
QList<int> colonnesMoteur(int typeColonne, qint64 groupement)
{
    switch (typeColonne) {
    case KLListeIndividu::kSosa:
        return { 1 };
    case KLListeIndividu::kSexe:
        return { 9 };
    case KLListeIndividu::kNomPrenom:
        // Under the surname grouping, key 11 has already been added by
        // colonneATrierWithPreferences, so only 12 is left to add.
        return groupement == 0 ? QList<int> { 12 } : QList<int> { 11, 12 };
    case KLListeIndividu::kDateNaissance:
        // Empty here means "already sorted by the grouping", not "cannot be sorted";
        // recupereArrayColonne tells the two cases apart.
        return groupement == 1 ? QList<int> {} : QList<int> { 13 };
    case KLListeIndividu::kLieuNaissance:
        return { 14 };
    case KLListeIndividu::kDateDeces:
        return { 15 };
    case KLListeIndividu::kLieuDeces:
        return { 16 };
    case KLListeIndividu::kAgeDeces:
        return { 31 };
    case KLListeIndividu::kProfession:
        return { 18 };
    case KLListeIndividu::kNumero:
        return { 19 };
    case KLListeIndividu::kTitre:
        return { 17 };
    case KLListeIndividu::kEnfants:
        return { 33 };
    case KLListeIndividu::kUnions:
        return { 32 };
    case KLListeIndividu::kMedias:
        return { 34 };
    case KLListeIndividu::kNote:
        return { 35 };
    case KLListeIndividu::kCauseDeces:
        return { 30 };
    default:
        break;
    }
    // Ten types map onto 20 to 29: kChamp0 + 3 gives 23. The run must stop there, since 30 is the
    // cause of death.
    if (typeColonne >= KLListeIndividu::kChamp0 && typeColonne < KLListeIndividu::kChamp0 + 10)
        return { 20 + typeColonne - KLListeIndividu::kChamp0 };
    // The later fields start again at 37, above the numbers used by the other columns: kChamp10 +
    // 2 gives 39.
    if (typeColonne >= KLListeIndividu::kChamp10 && typeColonne <= KLListeIndividu::kDerniereColonne)
        return { 37 + typeColonne - KLListeIndividu::kChamp10 };
    return {};
}

// Walks the engine's rows in order, skipping rows without identifier and
// those the grouping leaves out; the grouping appends its group entries to
// both arrays before the row that opens a group.
template <typename Groupe> KLListeResultat construit(const QVariantList &rows, Groupe groupe)
{
    KLListeResultat r;
    // The extra eighth leaves room for group rows; it is only an estimate, and the arrays may end
    // up longer.
    r.lignesAvecRepetitions.reserve(rows.size() + rows.size() / 8);
    r.lignes.reserve(rows.size() + rows.size() / 8);
    qint64 precedent = 0;
    bool premier = true;
    for (const QVariant &value : rows) {
        const QVariantMap row = value.toMap();
        const qint64 codeID = KLListe::entier(row, QStringLiteral("CodeID"));
        // The identifier is tested first, so a row without one never reaches the grouping and
        // cannot open a group. The grouping runs before the record is appended because it writes
        // the group row that must stand above it.
        if (codeID <= 0 || !groupe(row, r))
            continue;
        r.lignesAvecRepetitions.appendRecord(codeID);
        // Only a repetition that directly follows the same individual is dropped: identifiers 5,
        // 5, 8 give three records in the first array, two in the second, and a count of 2.
        if (premier || codeID != precedent) {
            r.lignes.appendRecord(codeID);
            ++r.nbElement;
        }
        precedent = codeID;
        premier = false;
    }
    return r;
}

} // namespace

KLListeIndividus::KLListeIndividus(MyDocument *document, qint64 idObjetRacine)
    : KLListeIndividu(document, idObjetRacine)
{
}

bool KLListeIndividus::canDoTriOnTableColumn(qint64 typeColonne) const
{
    // These ranges must agree with colonnesMoteur: a type accepted here without an engine column
    // there is reported as a programming error when the search is prepared.
    return typeColonne == kSosa || (typeColonne >= kSexe && typeColonne <= kAgeDeces)
        || (typeColonne >= kProfession && typeColonne <= kDerniereColonne);
}

// --- Filters ------------------------------------------------------------------------------

void KLListeIndividus::initialiseListeFiltres()
{
    KLListeIndividu::initialiseListeFiltres();
    appendFiltrePane(true, 4);
    // A list made over a given set does without these two panes, as its search returns before the
    // preference filters below are added.
    if (!isListeMakeWithIndiArray()) {
        appendFiltrePane(true, 2);
        appendFiltrePane(true, 5);
    }
}

void KLListeIndividus::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListeIndividu::initialiseFiltresWithPreferences(prefs);
    // A set that is present but empty still takes this branch: the filter then holds no
    // identifier, and the sex and Sosa preferences stay ignored.
    if (const auto &set = arrayOfCodeIdIndiToShow()) {
        QVariantList ids;
        ids.reserve(set->size());
        for (qint64 id : *set)
            ids.append(id);
        addFiltre(KLFiltre(102, 2, ids));
        return;
    }
    // Any value other than 1 or 2 adds no filter, so both sexes are listed.
    if (prefs.filtreSexe() == 1)
        addFiltre(KLFiltre(0, 2, KLIndividu::kSexeMasculin));
    else if (prefs.filtreSexe() == 2)
        addFiltre(KLFiltre(0, 2, KLIndividu::kSexeFeminin));
    addFiltresLimitationPorteurSosaWithPreferences(prefs);
}

// --- Search -------------------------------------------------------------------------------

QList<int> KLListeIndividus::colonneATrierWithPreferences(const KLListePreferences &prefs)
{
    // The values must keep the same meaning as in preparerRecherche: a fold run on rows not sorted
    // by its own key would open the same group several times.
    switch (prefs.filtreIndividuGroupement()) {
    case 0:
        return { 11 };
    case 1:
        return { 13 };
    default:
        return {};
    }
}

void KLListeIndividus::recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
    const KLListePreferences &prefs, const QList<KLListeTri> &descriptors)
{
    colonnes.clear();
    tri.clear();
    for (int colonne : colonneATrierWithPreferences(prefs))
        addColonneTri(colonne, true, colonnes, tri);
    if (!descriptors.isEmpty()) {
        // Only the first descriptor counts. With the surname grouping and the name column
        // descending, the keys are 11 ascending, then 12 descending.
        bool ok = false;
        const int type = descriptors.first().key.toInt(&ok);
        const QList<int> moteur = ok ? colonnesMoteur(type, prefs.filtreIndividuGroupement()) : QList<int> {};
        // Under the birth grouping the birth key is first already.
        const bool dejaTriee = ok && type == kDateNaissance && prefs.filtreIndividuGroupement() == 1;
        // A key that is not a number also ends here, since dejaTriee needs ok. The search still
        // goes on, sorted by the grouping key alone.
        if (moteur.isEmpty() && !dejaTriee)
            reportProgrammingError(QStringLiteral("recupereArrayColonne (KLListeIndividu) : colonne non traitée !"));
        for (int colonne : moteur)
            addColonneTri(colonne, descriptors.first().ascending, colonnes, tri);
    }
    // Column 10 goes into the columns but not into tri, so it has no effect on the order.
    colonnes.append(KLColonne(10, false));
}

KLListeRecherche KLListeIndividus::preparerRecherche(
    const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    KLListeRecherche plan = KLListeIndividu::preparerRecherche(descriptors, prefs);
    recupereArrayColonne(plan.colonnes, plan.tri, prefs, descriptors);
    // The folds read CodeNom or DateNaissance from the rows, so identifiers alone would not be
    // enough.
    plan.withOnlyID = false;
    const qint64 groupement = prefs.filtreIndividuGroupement();
    if (groupement == 0) {
        plan.construireLignes = &groupementParNom;
    } else if (groupement == 1) {
        const qint64 duree = prefs.filtreGroupementDate();
        // The captions and the duration are taken now and captured by value, so the fold needs
        // neither the preferences nor a localisation lookup when it runs.
        const KLListeIntitulesDates intitules = KLListeIntitulesDates::localises();
        plan.construireLignes = [duree, intitules](const QVariantList &rows) {
            return groupementParNaissance(rows, duree, intitules);
        };
    } else {
        plan.construireLignes = &pasDeGroupementIndividus;
    }
    return plan;
}

KLListeResultat KLListeIndividus::pasDeGroupementIndividus(const QVariantList &rows)
{
    // Accepts each row and writes no group entry, so the result holds individuals only.
    return construit(rows, [](const QVariantMap &, KLListeResultat &) { return true; });
}

KLListeResultat KLListeIndividus::groupementParNom(const QVariantList &rows)
{
    // Starting at 0, which no accepted surname has, makes the first accepted row open a group. The
    // lambda may hold this by reference because construit has finished with it before returning.
    qint64 precedent = 0;
    return construit(rows, [&precedent](const QVariantMap &row, KLListeResultat &r) {
        const qint64 codeNom = entier(row, QStringLiteral("CodeNom"));
        // Refusing the row keeps the individual out of both arrays and out of the count.
        if (codeNom <= 0)
            return false;
        // Surnames 7, 7, 9 give group 7, two records, group 9, one record. Both arrays get the
        // group row, so each can be displayed by itself.
        if (codeNom != precedent) {
            r.lignesAvecRepetitions.appendGroupe(codeNom);
            r.lignes.appendGroupe(codeNom);
        }
        precedent = codeNom;
        return true;
    });
}

KLListeResultat KLListeIndividus::groupementParNaissance(
    const QVariantList &rows, qint64 filtreGroupementDate, const KLListeIntitulesDates &intitules)
{
    KLListePeriodes periodes(filtreGroupementDate, intitules);
    return construit(rows, [&periodes](const QVariantMap &row, KLListeResultat &r) {
        // A caption comes back only for a row that needs one above it. Unlike the surname fold,
        // this one refuses no row, so an individual without a birth date stays listed.
        if (const auto intitule = periodes.groupe(row.value(QStringLiteral("DateNaissance")).toString())) {
            r.lignesAvecRepetitions.appendIntitule(*intitule);
            r.lignes.appendIntitule(*intitule);
        }
        return true;
    });
}

// --- Cells --------------------------------------------------------------------------------

KLAttributedString KLListeIndividus::stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    // A group row (printing asks for its caption) is told by its entry,
    // never by reading the family file.
    const KLListeLignes &lignes = arrayOfResultats(colonnes);
    // The sign of codeId cannot tell a group row here, since a surname's identifier is positive
    // like an individual's. A row outside the array is handled as an individual.
    if (row >= 0 && row < lignes.size() && lignes.isGroupRow(row))
        return KLAttributedString(intituleForGroupRowWithCodeId(lignes.codeIdAt(row), row, prefs, colonnes));
    return KLListeIndividu::stringForCol(typeColonne, codeId, forNum, row, colonnes, prefs, font);
}

KLAttributedString KLListeIndividus::texteColonne(int typeColonne, KLIndividu &individu, int forNum,
    qsizetype row, const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    if (typeColonne == kNomPrenom && prefs.filtreIndividuGroupement() == 0)
        return prenomsSousNom(individu, row, colonnes, prefs, font);
    return KLListeIndividu::texteColonne(typeColonne, individu, forNum, row, colonnes, prefs, font);
}

KLAttributedString KLListeIndividus::prenomsSousNom(KLIndividu &individu, qsizetype row,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    // The surname is in the group row; the first names of an individual
    // with several unions come on its first row only.
    const KLListeLignes &lignes = arrayOfResultats(colonnes);
    // The previous row must be checked for being a group row: its identifier is a surname's and
    // could equal this individual's by chance, which would blank the first names.
    if (row >= 1 && row < lignes.size() && !lignes.isGroupRow(row - 1)
        && lignes.codeIdAt(row - 1) == individu.codeID())
        return {};
    // Without an export in progress p is 0, and a confidential individual is then written like the
    // others.
    const int p = prefs.individusAExporter() ? prefs.individusAExporter()->parametreIndiConfidentiels : 0;
    KLAttributedString texte;
    // Values 1 and 3 replace the first names by the confidential caption; 2 keeps them but imposes
    // format 1 over the user's choice.
    if (individu.confidentiel() && (p == 3 || p == 1))
        texte = KLAttributedString(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDUS_CONFIDENTIEL")));
    else if (individu.confidentiel() && p == 2)
        texte = KLAttributedString(individu.strPrenomWithFormat(1, false));
    else if (prefs.formatPrenom() != 0)
        texte = KLAttributedString(individu.strPrenomWithFormat(prefs.formatPrenom(), prefs.optionWithSurnom()));
    else
        texte = individu.attributedStrPrenomsWithFontSize(10, false, false, false, prefs.optionWithSurnom(), false);
    return avecStyleSexe(texte, individu.sexe(), prefs, font);
}

QString KLListeIndividus::intituleForGroupRowWithCodeId(
    qint64 codeId, qsizetype row, const KLListePreferences &, const QList<int> &colonnes)
{
    // Period rows have identifier 0 and keep their caption in the row itself; any other identifier
    // is a surname's.
    if (codeId == 0)
        return arrayOfResultats(colonnes).intituleAt(row);
    // The surname may have gone from the family file since the search, so its presence is checked
    // before it is read; the caption is then empty.
    if (!mainDocument() || !KLRequete(mainDocument()).isCodeIDInTable(QStringLiteral("Noms"), codeId))
        return {};
    return KLNom(codeId, mainDocument()).strNom();
}

QHash<int, QString> KLListeIndividus::modifIntituleColonneApresRecherche(
    const QList<int> &colonnes, const KLListePreferences &) const
{
    QHash<int, QString> titres;
    // The grouping is not consulted: the name column takes its short caption after any search that
    // shows it.
    if (colonnes.contains(kNomPrenom))
        titres.insert(kNomPrenom, intituleCourtForTypeColonne(kNomPrenom));
    return titres;
}
