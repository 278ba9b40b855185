/*
 * Searches, stores and renders the rows and columns common to the lists of individuals. A search
 * sends each fetched row through AjoutIndividu, which fills a repeated and a reduced row table at
 * once; appliqueResultat keeps the repeated one here and hands the rest to KLListe. For display,
 * arrayOfResultats picks the table from the columns shown, contentForCell finds from a row's place
 * in its run which union it stands for, and texteColonne makes the text, withholding private or
 * confidential data. A row index therefore has a meaning only together with its list of columns.
 */
#include "Listes/KLListeIndividu.h"

#include "Listes/KLListeCommun.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

KLAttributedString plain(const QString &text)
{
    return KLAttributedString(text);
}

// Preferences without a people filter read as 0, and texteColonne withholds cells of a
// confidential individual only above 0.
int parametreConfidentiels(const KLListePreferences &prefs)
{
    return prefs.individusAExporter() ? prefs.individusAExporter()->parametreIndiConfidentiels : 0;
}

// The user field of a column type: 0 to 12, or -1.
int champOfColonne(int typeColonne)
{
    // User fields occupy two separate blocks of types. The first stops before 29, which is
    // kEnfants: 28 gives 9, and 29 belongs to neither block. In the second, 35 gives 35 - 34 + 10
    // = 11. listeColonneToShow does the reverse calculation, so the two must change together.
    if (typeColonne >= KLListeIndividu::kChamp0 && typeColonne < KLListeIndividu::kChamp0 + 10)
        return typeColonne - KLListeIndividu::kChamp0;
    if (typeColonne >= KLListeIndividu::kChamp10 && typeColonne <= KLListeIndividu::kDerniereColonne)
        return typeColonne - KLListeIndividu::kChamp10 + 10;
    return -1;
}

} // namespace

KLListeIndividu::KLListeIndividu(MyDocument *document, qint64 idObjetRacine)
    : KLListe(document, idObjetRacine)
{
}

KLListeFabriqueRequester KLListeIndividu::fabriqueRequester() const
{
    return fabriqueRequesterDe<KLRequesterIndividu>();
}

// --- Rows ---------------------------------------------------------------------------------

void KLListeIndividu::AjoutIndividu::operator()(qint64 codeID, KLListeResultat &r)
{
    // Identifiers 12, 12, 15, 12 give four repeated rows, the reduced rows 12, 15, 12 and a count
    // of 3: the rows of one individual must arrive next to each other to count once. premier lets
    // the first row through whatever precedent starts with.
    r.lignesAvecRepetitions.appendRecord(codeID);
    if (premier || codeID != precedent) {
        r.lignes.appendRecord(codeID);
        ++r.nbElement;
    }
    precedent = codeID;
    premier = false;
}

KLListeRecherche KLListeIndividu::preparerRecherche(
    const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    KLListeRecherche plan = KLListe::preparerRecherche(descriptors, prefs);
    // Each call of constructeur makes a row handler with its own AjoutIndividu, so the last
    // identifier of one run is not compared with the first of the next. The handler is mutable
    // because each row updates that state.
    plan.constructeur = [] {
        return [ajout = AjoutIndividu()](
                   const QVariant &row, KLListeResultat &out) mutable { ajout(row.toLongLong(), out); };
    };
    return plan;
}

void KLListeIndividu::appliqueResultat(KLListeResultat resultat)
{
    // The repeated rows are taken out first, because the next call gives the whole result away.
    m_lignesAvecRepetitions = std::move(resultat.lignesAvecRepetitions);
    KLListe::appliqueResultat(std::move(resultat));
}

// Replaces the repeated rows only; a caller that changes the individuals has to set the reduced
// rows as well.
void KLListeIndividu::setMArrayCodesIdResultatsWithDuplicationConjoints(KLListeLignes lignes)
{
    m_lignesAvecRepetitions = std::move(lignes);
    viderCache();
}

bool KLListeIndividu::needDuplicationConjoints(const QList<int> &colonnes)
{
    for (int type : colonnes) {
        // Relies on the union types being consecutive: a type numbered among them would also
        // switch the list to repeated rows.
        if (type >= kConjoint && type <= kMereConjoint)
            return true;
    }
    return false;
}

const KLListeLignes &KLListeIndividu::arrayOfResultats(const QList<int> &colonnes) const
{
    return needDuplicationConjoints(colonnes) ? m_lignesAvecRepetitions : mArrayCodesIdResultats();
}

// --- Filters ------------------------------------------------------------------------------

void KLListeIndividu::initialiseListeFiltres()
{
    KLListe::initialiseListeFiltres();
    // The same test governs the people filters in initialiseFiltresWithPreferences, so pane 1 and
    // those filters are present or absent together.
    if (!isListeMakeWithIndiArray())
        appendFiltrePane(false, 1);
    appendFiltrePane(false, 3);
}

void KLListeIndividu::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListe::initialiseFiltresWithPreferences(prefs);
    // Added without a condition, unlike the people filters below, so it applies whatever the
    // preferences say.
    addFiltre(KLFiltre(10, 2, 1));
    if (!isListeMakeWithIndiArray())
        KLListeCommun::ajouteFiltresPersonnes(*this, prefs);
}

// --- Cells --------------------------------------------------------------------------------

int KLListeIndividu::symboleDate(const KLListePreferences &prefs)
{
    if (!prefs.optionDateWithSymbole())
        return 3;
    return prefs.optionFormatSymboleGenealogique() == 1 ? 6 : 2;
}

bool KLListeIndividu::isEvenementMasque(
    const std::optional<KLEvenement> &event, const KLListePreferences &prefs)
{
    // An absent event, or one without a positive identifier, counts as not masked, so callers that
    // go on to read the event test its presence themselves.
    return event && event->codeID() > 0 && event->prive() && !prefs.filtreDonneesPrivees();
}

// Builds a cell from r, the row's place in its run: 0 on the individual's first row, 1 on the
// second. The row must be an index into the table that arrayOfResultats returns for these same
// colonnes, otherwise r is counted in the wrong table.
KLListeCellule KLListeIndividu::contentForCell(int typeColonne, qsizetype row, qint64 codeId,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    KLListeCellule cell;
    KLIndividu individu(codeId, mainDocument());
    const int r = arrayOfResultats(colonnes).repetitionAt(row);
    if (typeColonne == kNote) {
        cell.showImage = r == 0;
        cell.etat = individu.hasNote();
        return cell;
    }
    // Union columns are filled on each row of a run, r choosing the union, so this block has to
    // come before the one that blanks repeated rows.
    if (typeColonne >= kConjoint && typeColonne <= kMereConjoint) {
        cell.texte = texteColonne(typeColonne, individu, r, row, colonnes, prefs, font);
        const QList<qint64> conjoints = individu.conjoints();
        // An individual without a partner has r 0 and an empty list, hence the bound; the cell
        // then gets no hintCodeID.
        if (r < conjoints.size() && typeColonne != kDateUnion && typeColonne != kLieuUnion) {
            KLIndividu conjoint(conjoints.at(r), mainDocument());
            if (typeColonne == kConjoint)
                cell.hintCodeID = conjoint.codeID();
            else if (const auto parent = typeColonne == kPereConjoint ? conjoint.pere() : conjoint.mere())
                cell.hintCodeID = parent->codeID();
        }
        return cell;
    }
    // Past the first row of a run the individual's own columns stay empty, and the name column
    // shows the union's rank counted from 1: the second row has r 1 and passes 2.
    if (r > 0) {
        if (typeColonne == kNomPrenom)
            cell.texte = attributedStringForUnion(r + 1);
        return cell;
    }
    cell.texte = texteColonne(typeColonne, individu, 0, row, colonnes, prefs, font);
    if (typeColonne == kNomPrenom) {
        cell.hintCodeID = individu.codeID();
    } else if (typeColonne == kPere || typeColonne == kMere) {
        if (const auto parent = typeColonne == kPere ? individu.pere() : individu.mere())
            cell.hintCodeID = parent->codeID();
    }
    return cell;
}

// Takes the repeat index from the caller and blanks nothing: with forNum 1 the name column still
// gives the full name.
KLAttributedString KLListeIndividu::stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    KLIndividu individu(codeId, mainDocument());
    return texteColonne(typeColonne, individu, forNum, row, colonnes, prefs, font);
}

// The order of the tests matters: name, sex and note are answered before the confidentiality test,
// so they stay visible for a confidential individual. Row and columns are unnamed because the text
// here depends on neither; overrides receive them too.
KLAttributedString KLListeIndividu::texteColonne(int typeColonne, KLIndividu &individu, int forNum, qsizetype,
    const QList<int> &, const KLListePreferences &prefs, const QFont &font)
{
    if (typeColonne == kNomPrenom)
        return attributedStringForIndividu(&individu, prefs, font);
    if (typeColonne == kSexe) {
        const qint64 sexe = individu.sexe();
        return plain(KLStringCat::localizedStringForKey(sexe == KLIndividu::kSexeMasculin
                ? QStringLiteral("KL_LOC_ABREVIATION_SEXE_MASCULIN")
                : sexe == KLIndividu::kSexeFeminin ? QStringLiteral("KL_LOC_ABREVIATION_SEXE_FEMININ")
                                                   : QStringLiteral("KL_LOC_ABREVIATION_SEXE_INDETERMINE")));
    }
    if (typeColonne == kNote)
        return plain(individu.hasNote() ? QStringLiteral("x") : QString());
    if (typeColonne < 0 || typeColonne > kDerniereColonne || typeColonne == kDescendance)
        return {};
    // Every other column is withheld for a confidential individual shown
    // in part only.
    if (individu.confidentiel() && parametreConfidentiels(prefs) > 0)
        return {};

    const int formatDate = prefs.formatDate();
    const bool gregorien = prefs.optionDateGregorien();
    const int symbole = symboleDate(prefs);
    const int formatLieu = prefs.formatLieu();
    const bool subdivision = prefs.optionWithSubdivision();
    const int champ = champOfColonne(typeColonne);
    if (champ >= 0)
        return plain(individu.champ(champ));

    switch (typeColonne) {
    case kSosa:
        return attributedStringForNumeroSosa(&individu, prefs);
    case kDateNaissance:
    case kLieuNaissance: {
        if (isEvenementMasque(individu.mainEventNaissance(), prefs))
            return {};
        return plain(typeColonne == kDateNaissance
                ? individu.strDateNaissanceWithFormat(formatDate, true, gregorien, symbole)
                : individu.strLieuNaissanceWithFormat(formatLieu, 0, subdivision));
    }
    case kDateDeces:
    case kLieuDeces: {
        if (isEvenementMasque(individu.mainEventDeces(), prefs))
            return {};
        return plain(typeColonne == kDateDeces
                ? individu.strDateDecesWithFormat(formatDate, true, gregorien, symbole)
                : individu.strLieuDecesWithFormat(formatLieu, 0, subdivision));
    }
    case kAgeDeces: {
        const auto deces = individu.mainEventDeces();
        // Presence is tested first because deces is dereferenced below. The birth is tested too,
        // since an age shown beside a death date would roughly reveal when a masked birth took
        // place.
        if (!deces || deces->codeID() <= 0 || isEvenementMasque(deces, prefs)
            || isEvenementMasque(individu.mainEventNaissance(), prefs))
            return {};
        return plain(individu.strAgeAtEvent(*deces, 4));
    }
    case kCauseDeces: {
        const auto deces = individu.mainEventDeces();
        if (!deces || deces->codeID() <= 0 || isEvenementMasque(deces, prefs))
            return {};
        return plain(deces->cause());
    }
    case kPere:
    case kMere: {
        auto parent = typeColonne == kPere ? individu.pere() : individu.mere();
        return parent ? attributedStringForIndividu(&*parent, prefs, font) : KLAttributedString();
    }
    case kConjoint:
    case kPereConjoint:
    case kMereConjoint: {
        const QList<qint64> conjoints = individu.conjoints();
        if (forNum < 0 || forNum >= conjoints.size())
            return {};
        KLIndividu conjoint(conjoints.at(forNum), mainDocument());
        if (typeColonne == kConjoint)
            return attributedStringForIndividu(&conjoint, prefs, font);
        auto parent = typeColonne == kPereConjoint ? conjoint.pere() : conjoint.mere();
        return parent ? attributedStringForIndividu(&*parent, prefs, font) : KLAttributedString();
    }
    case kDateUnion:
    case kLieuUnion: {
        const QList<KLUnion> unions = individu.unions();
        // The same forNum indexes conjoints() in the partner columns, so the cells of a row match
        // when both lists are in the same order.
        if (forNum < 0 || forNum >= unions.size())
            return {};
        const KLUnion &u = unions.at(forNum);
        return plain(typeColonne == kDateUnion
                ? u.strDateMariageWithFormat(formatDate, true, gregorien, symbole)
                : u.strLieuMariageWithFormat(formatLieu, 0, subdivision));
    }
    case kProfession:
        return plain(individu.profession());
    case kNumero:
        return plain(individu.numero());
    case kTitre:
        return plain(individu.titre());
    case kEnfants:
        return plain(QString::number(individu.nombreEnfants()));
    case kUnions:
        return plain(QString::number(individu.nombreUnions()));
    case kMedias:
        return plain(QString::number(individu.nombreMedias()));
    default:
        return {};
    }
}

// --- Column catalogue ---------------------------------------------------------------------

QString KLListeIndividu::cleColonne(int typeColonne) const
{
    // Indexed directly by column type, so the entries must follow the enum from kSosa, 0, to
    // kTitre, 18: type 12 yields the key ending in DATE_UNION.
    static const char *const cles[] = { "SOSA", "DESCENDANCE", "SEXE", "NOMPRENOM", "DATE_NAISSANCE",
        "LIEU_NAISSANCE", "DATE_DECES", "LIEU_DECES", "AGE_DECES", "PERE", "MERE", "CONJOINT", "DATE_UNION",
        "LIEU_UNION", "PERE_CONJOINT", "MERE_CONJOINT", "PROFESSION", "NUMERO", "TITRE" };
    if (typeColonne >= 0 && typeColonne <= kTitre)
        return QStringLiteral("KLLOC_LISTES_COLONNE_INDIVIDU_") + QLatin1String(cles[typeColonne]);
    switch (typeColonne) {
    case kEnfants:
        return QStringLiteral("KLLOC_LISTES_COLONNE_INDIVIDU_ENFANTS");
    case kUnions:
        return QStringLiteral("KLLOC_LISTES_COLONNE_INDIVIDU_UNIONS");
    case kMedias:
        return QStringLiteral("KLLOC_LISTES_COLONNE_INDIVIDU_MEDIAS");
    case kNote:
        return QStringLiteral("KLLOC_LISTES_COLONNE_INDIVIDU_NOTES");
    case kCauseDeces:
        return QStringLiteral("KLLOC_LISTES_COLONNE_INDIVIDU_CAUSE_DECES");
    // User field types end up here with an empty key, which is why both caption methods handle
    // them before asking for one.
    default:
        return {};
    }
}

QString KLListeIndividu::intituleForTypeColonne(int typeColonne) const
{
    if (typeColonne < 0 || typeColonne > kDerniereColonne) {
        reportProgrammingError(
            QStringLiteral("intituleForTypeColonne (KLListeIndividu) : colonne non traitée !"));
        return {};
    }
    const int champ = champOfColonne(typeColonne);
    if (champ >= 0)
        return mainDocument() ? KLRequeteAdresses(mainDocument()).intituleChampUtilisateurForOrdre(champ)
                              : QString();
    return KLStringCat::localizedStringForKey(cleColonne(typeColonne));
}

QString KLListeIndividu::intituleCourtForTypeColonne(int typeColonne) const
{
    if (typeColonne < 0 || typeColonne > kDerniereColonne) {
        reportProgrammingError(
            QStringLiteral("intituleCourtForTypeColonne (KLListeIndividu) : colonne non traitée !"));
        return {};
    }
    const int champ = champOfColonne(typeColonne);
    if (champ >= 0)
        return mainDocument() ? KLRequeteAdresses(mainDocument()).intituleChampUtilisateurForOrdre(champ)
                              : QString();
    return KLStringCat::localizedStringForKey(cleColonne(typeColonne) + QStringLiteral("_COURT"));
}

QList<KLListeColonneMenu> KLListeIndividu::listeColonneToShow() const
{
    QList<KLListeColonneMenu> menu;
    auto section = [&menu](const char *cle, std::initializer_list<int> types) {
        appendSectionColonnes(menu, cle, types);
    };
    section("KLLOC_LISTES_COLONNES_SEPARATOR_INFO_PERSO",
        { kSosa, kNumero, kSexe, kNomPrenom, kProfession, kTitre, kEnfants, kUnions, kMedias, kNote });
    section("KLLOC_LISTES_COLONNES_SEPARATOR_EVENEMENT_INDIVIDUEL",
        { kDateNaissance, kLieuNaissance, kDateDeces, kLieuDeces, kAgeDeces, kCauseDeces });
    section("KLLOC_LISTES_COLONNES_SEPARATOR_UNIONS",
        { kConjoint, kDateUnion, kLieuUnion, kPereConjoint, kMereConjoint });
    section("KLLOC_LISTES_COLONNES_SEPARATOR_PARENTS", { kPere, kMere });
    // This section names no fixed types: the document's own fields are appended after it, so it
    // has to stay last.
    section("KLLOC_LISTES_COLONNES_SEPARATOR_CHAMP_UTILISATEUR", {});
    if (mainDocument()) {
        for (const KLPrefsChampUtilisateur &champ :
            KLRequeteAdresses(mainDocument()).loadChampsUtilisateurTexte(true)) {
            const int n = champ.numOrdre();
            // Orders outside 0 to 12 have no column type and are skipped. 9 gives 19 + 9 = 28,
            // while 10 jumps to 34 + 10 - 10 = 34, past the types in between.
            if (n >= 0 && n <= 12)
                menu.append(
                    { KLListeColonneMenu::Sorte::Colonne, {}, n <= 9 ? kChamp0 + n : kChamp10 + n - 10 });
        }
    }
    return menu;
}
