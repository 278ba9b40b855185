/*
 * Turns the criteria of the palette into typed filters, hands them to a requester and runs the
 * search. Control goes from rechercher through prepareRequester to filtres, which joins the
 * quick-search filters, those of the active panel and the scope, and colonnesTri adds the columns.
 * The group functions keep no state: they read the criteria, and for the scope the context, so
 * they can be called in isolation. A criterion that is blank or out of range mostly just adds no
 * filter. While the filters are built, an error can come only from filtresCalcules, and it stops
 * the search before the requester receives anything.
 */
#include "MainDocument/Palettes/KLIndividusFiltres.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QtDebug>

#include <utility>

namespace
{

// Passed as the options of a name or profession filter. The search without variants is asked for
// by leaving the key out, not by setting it to false.
QVariantMap withVariantes()
{
    return { { QStringLiteral("withVariantes"), true } };
}

// The filter of a search field: empty or filled by its search type, or its
// text (contains) when there is one.
void addSearchField(
    QList<KLFiltre> &filtres, int type, const KLIndividusSearchValue &search, const QVariantMap &options = {})
{
    // For the types Vide and NonVide the text is ignored, even when the field still holds some.
    // For the other types an empty text adds no filter, so an untouched field does not narrow the
    // search.
    switch (search.typeSearch) {
    case KLIndividusSearchType::Vide:
        filtres << KLFiltre(type, 6, true, options);
        break;
    case KLIndividusSearchType::NonVide:
        filtres << KLFiltre(type, 6, false, options);
        break;
    default:
        if (!search.text.isEmpty())
            filtres << KLFiltre(type, 5, search.text, options);
        break;
    }
}

// A plain integer: its decimal form is exactly the text (no leading zero,
// space or trailing word).
std::optional<qint64> plainInteger(const QString &text)
{
    // The number is written back and compared with the text: "42" gives 42, while "042" reads as
    // 42, is written "42" and is refused. An empty or overflowing text already fails in
    // toLongLong.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || QString::number(value) != text)
        return std::nullopt;
    return value;
}

// Wraps the date in a QVariant, the form in which a filter carries its value. The text must
// already be GEDCOM, such as "1 JAN 1850".
QVariant dateVariant(const QString &gedcom)
{
    return QVariant::fromValue(KLDate().initWithGedcom(gedcom, QString()));
}

// Shared by the date and year checks: both give the same message key, and infoKey alone picks the
// informative text. The typed text is also passed as the argument of the error.
KLError invalidDate(const char *infoKey, const QString &text)
{
    // The typed text goes in as it stands: a "%" in it is never read as a
    // place holder.
    QString info = KLStringCat::localizedStringForKey(QString::fromLatin1(infoKey));
    info.replace(QStringLiteral("%1"), text);
    return klError(
        KLErrorCode::SearchInvalidFilter, QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_MESS"), info, { text });
}

int identityType(int qualite)
{
    // The position in this table is the choice in the criteria: 3 gives type 15, the professions,
    // and 5 gives type 6. Any choice outside 0 to 5 falls back to 12, so the search field still
    // gets a valid type.
    static const int types[] = { 12, 13, 14, 15, 16, 6 };
    return qualite >= 0 && qualite <= 5 ? types[qualite] : 12;
}

// The link-title option of a role or person link: the chosen title, the
// empty title for the plain "other" item, nothing for a built-in type.
QVariantMap surchargeOption(const QString &titre, int tag, int otherTag)
{
    // The title is tested first, so it wins whatever the tag. For the "other" item without a title
    // the key is present with an empty value, which is not the same as the empty map returned for
    // a built-in type.
    if (!titre.isEmpty())
        return { { QStringLiteral("surcharge"), titre } };
    if (tag == otherTag)
        return { { QStringLiteral("surcharge"), QString() } };
    return {};
}

} // namespace

KLIndividusFiltresContexte KLIndividusFiltresContexte::forDocument(
    MyDocument &document, const QList<qint64> &arrayCodesIndi, qint64 nombreIndisTotal)
{
    KLIndividusFiltresContexte contexte;
    // A document without navigation leaves indiCentralID at its default of 0.
    if (KLIndiNavigation *navigation = document.navigation())
        contexte.indiCentralID = navigation->indiCentralID();
    contexte.deCujusID = document.deCujusID();
    contexte.arrayCodesIndi = arrayCodesIndi;
    contexte.nombreIndisTotal = nombreIndisTotal;
    return contexte;
}

namespace KLIndividusFiltres
{

QList<KLFiltre> filtresGeneraux(const KLIndividusCriteresValues &criteres)
{
    QList<KLFiltre> filtres;
    // The surname is tested untrimmed, so spaces alone do make a filter. needsRequester applies
    // the same tests to the surname and first names; change them together.
    if (!criteres.nom.isEmpty())
        filtres << KLFiltre(1, 4, criteres.nom, withVariantes());
    // Entry 0 is a filler for "no choice" and is never read, because the guard below starts at 1.
    // The letters are stored as integers, so the filter receives a character code, for example 109
    // for 'm'.
    static const int sexes[] = { 0, 'm', 'f', '?' };
    if (criteres.sexeIndex >= 1 && criteres.sexeIndex <= 3)
        filtres << KLFiltre(0, 2, sexes[criteres.sexeIndex]);
    // Spaces alone are no first name, but typed ones are handed on as typed.
    if (!KLStringCat::stringByTrimmingWhiteSpace(criteres.prenoms).isEmpty())
        filtres << KLFiltre(2, 4, criteres.prenoms, withVariantes());
    return filtres;
}

QList<KLFiltre> filtresIdentites(const KLIndividusCriteresValues &criteres)
{
    QList<KLFiltre> filtres;
    const int type = identityType(criteres.qualite);
    // Professions have variants in their dictionary; the other identity
    // texts do not.
    addSearchField(filtres, type, criteres.searchQualite, type == 15 ? withVariantes() : QVariantMap());
    // The sections use the consecutive types 23 to 35: section 12 gives 23 + 12 = 35. An index out
    // of range is read as section 0 instead of running into the types after 35.
    const int rubrique
        = criteres.rubriquePerso >= 0 && criteres.rubriquePerso <= 12 ? criteres.rubriquePerso : 0;
    addSearchField(filtres, 23 + rubrique, criteres.searchRubriquesPerso);
    if (criteres.cbIdentiteDivers) {
        // Tags 0 to 6 index this table and pass the yes/no value on as it is. Tag 7 has two filter
        // types: a value below 2 goes to 36, one from 2 up goes to 37, and the value itself is not
        // shifted in either case.
        static const int types[] = { 17, 18, 19, 20, 5, 3, 4 };
        const int valeur = criteres.filiationOuiNon;
        if (criteres.filiation >= 0 && criteres.filiation <= 6)
            filtres << KLFiltre(types[criteres.filiation], 2, valeur);
        else if (criteres.filiation == 7)
            filtres << KLFiltre(valeur >= 2 ? 37 : 36, 2, valeur);
        else
            qWarning("Individuals search: no other identity criterion of tag %d", criteres.filiation);
    }
    addSearchField(filtres, 21, criteres.searchNoteIndi);
    // An unticked box adds no filter, so it does not ask for notes that are not private.
    if (criteres.noteIndiPrivee)
        filtres << KLFiltre(22, 2, true);
    return filtres;
}

QList<KLFiltre> filtresPersonneslies(const KLIndividusCriteresValues &criteres)
{
    QList<KLFiltre> filtres;
    const int relatif = criteres.indiLiesType;
    // The relation indexes both tables below, so it has to be checked before they are read. An
    // unknown one gives no filter at all.
    if (relatif < 0 || relatif > 5)
        return filtres;
    // The two tables run in parallel: relation 2 searches the surname with type 48 and the first
    // name with type 49. A new relation needs an entry in both and a wider range check above.
    static const int noms[] = { 38, 40, 48, 42, 44, 65 };
    static const int prenoms[] = { 39, 41, 49, 43, 45, 66 };
    if (!criteres.indiLiesNom.isEmpty())
        filtres << KLFiltre(noms[relatif], 4, criteres.indiLiesNom, withVariantes());
    if (!criteres.indiLiesPrenom.isEmpty())
        filtres << KLFiltre(prenoms[relatif], 4, criteres.indiLiesPrenom);
    // Relations 2 and 5 alone have a status and a note. Relation 2 holds a menu index that KLUnion
    // turns into a union type, while relation 5 holds the tag of the link type itself.
    if (relatif == 2) {
        if (criteres.cbIndiLiesStatutUnion)
            filtres << KLFiltre(50, 2, KLUnion::typeUnionByMenuIndex(criteres.indiLiesStatutUnionIndex));
        addSearchField(filtres, 51, criteres.searchIndiLiesNoteUnion);
        if (criteres.indiLiesNoteUnionPrivee)
            filtres << KLFiltre(52, 2, true);
    } else if (relatif == 5) {
        if (criteres.cbIndiLiesStatutUnion) {
            // Tag 15 is the plain "other" item here. With it and no title, the filter carries an
            // empty "surcharge"; with another tag and no title, it carries no option.
            const int tag = criteres.indiLiesStatutUnionTag;
            filtres << KLFiltre(67, 2, tag, surchargeOption(criteres.indiLiesStatutUnionTitre, tag, 15));
        }
        addSearchField(filtres, 68, criteres.searchIndiLiesNoteUnion);
    }
    return filtres;
}

QList<KLFiltre> filtresEvenements(const KLIndividusCriteresValues &criteres)
{
    QList<KLFiltre> filtres;
    const KLIndividusEvenementChoisi &evenement = criteres.evenement;
    // Tags 2 to 7 are themselves the value of filter 204. Tag 0 stands for one precise event,
    // whose type and optional title travel in the options. Any other tag, such as 1, adds no event
    // filter, and the remaining fields of the panel can still apply.
    if (evenement.tag >= 2 && evenement.tag <= 7) {
        filtres << KLFiltre(204, 2, evenement.tag);
    } else if (evenement.tag == 0) {
        QVariantMap options { { QStringLiteral("typeEvent"), evenement.eventType } };
        if (!evenement.surcharge.isEmpty())
            options.insert(QStringLiteral("surcharge"), evenement.surcharge);
        filtres << KLFiltre(204, 2, 0, options);
    }
    // Without any event nothing else of the panel applies.
    if (evenement.tag == 4 || !criteres.isChampsEvenementEnabled)
        return filtres;

    if (!criteres.evenementLieu.isEmpty())
        filtres << KLFiltre(215, 5, criteres.evenementLieu);
    if (!criteres.evenementSubdivision.isEmpty())
        filtres << KLFiltre(216, 5, criteres.evenementSubdivision);
    // A text that is not a bare year gives no bound and no error here; verifieAnnee is the
    // function that reports it. Typed as 1900 and 1850, the years are swapped and the search runs
    // from 1 JAN 1850 to 31 DEC 1900. A single year leaves the other side open.
    std::optional<int> debut = anneeSeule(criteres.evenementAnneeDebut);
    std::optional<int> fin = anneeSeule(criteres.evenementAnneeFin);
    if (debut && fin && *fin < *debut)
        std::swap(debut, fin);
    // The lower bound uses the first day of its year and the upper bound the last day, so events
    // of both end years are included.
    if (debut)
        filtres << KLFiltre(203, 0, dateVariant(QStringLiteral("1 JAN %1").arg(*debut)));
    if (fin)
        filtres << KLFiltre(203, 1, dateVariant(QStringLiteral("31 DEC %1").arg(*fin)));
    addSearchField(filtres, 217, criteres.searchEvenementNote);
    if (criteres.evenementNotePrivee)
        filtres << KLFiltre(218, 2, true);

    if (criteres.cbEventDivers) {
        const int valeur = criteres.eventDiversOuiNon;
        // One menu value may cover two filter types, so the value is split, and sometimes shifted,
        // according to its range.
        switch (criteres.eventDivers) {
        case 0:
            // Values 0 to 2 go to type 201 unchanged. From 3 up they go to type 219 and count from
            // 0 again, so 4 becomes 1.
            filtres << (valeur < 3 ? KLFiltre(201, 2, valeur) : KLFiltre(219, 2, valeur - 3));
            break;
        case 1:
            // Values from 100 up are tags of another list and go unshifted to type 221, with a
            // title when one was chosen; 107 is the "other" item of that list.
            if (valeur < 100)
                filtres << KLFiltre(220, 2, valeur);
            else
                filtres << KLFiltre(
                    221, 2, valeur, surchargeOption(criteres.eventDiversOuiNonTitre, valeur, 107));
            break;
        case 2:
            // Values 0 and 1 are passed to type 222. Any higher value becomes type 223 with the
            // fixed value 1.
            filtres << (valeur < 2 ? KLFiltre(222, 2, valeur) : KLFiltre(223, 2, 1));
            break;
        case 3:
            filtres << KLFiltre(200, 2, valeur);
            break;
        case 4:
            // This criterion is a text field, so the yes/no value read above plays no part.
            addSearchField(filtres, 225, criteres.searchEvenementCauseDeces);
            break;
        default:
            qWarning("Individuals search: no other event criterion of tag %d", criteres.eventDivers);
            break;
        }
    }
    // A negative value means that no date format was chosen; 0 is a real choice and does make a
    // filter.
    if (criteres.evenementFormatDate >= 0)
        filtres << KLFiltre(224, 2, criteres.evenementFormatDate);
    return filtres;
}

KLResult<QList<KLFiltre>> filtresCalcules(const KLIndividusCriteresValues &criteres)
{
    QList<KLFiltre> filtres;
    const int champ = criteres.champCalcule;
    const int operateur = criteres.champCalculeOperateur;
    // Fields 1 to 5 map to types 58 to 62, so field 3 gives 57 + 3 = 60. The operator is handed on
    // as it stands, and a text that plainInteger refuses adds neither filter nor error.
    if (champ >= 1 && champ <= 5) {
        if (const auto valeur = plainInteger(criteres.champCalculeValue))
            filtres << KLFiltre(57 + champ, operateur, *valeur);
    } else if (champ == 6 || champ == 7) {
        const int type = champ == 6 ? 63 : 64;
        const KLDate today = KLDate::dateDuJour();
        // The choices 500 to 502 are shortcuts relative to today. They are turned into a date and
        // a real operator, 2 or 7, and never reach the requester themselves. Only 7 and 8 read the
        // typed text.
        switch (operateur) {
        case 500:
            filtres << KLFiltre(type, 2, QVariant::fromValue(today));
            break;
        case 501:
            filtres << KLFiltre(type, 7, QVariant::fromValue(today.dateBySubstractingYear(0, 0, 7)));
            break;
        case 502:
            filtres << KLFiltre(type, 7, QVariant::fromValue(today.dateBySubstractingYear(0, 1, 0)));
            break;
        case 7:
        case 8: {
            const QString &texte = criteres.champCalculeValue;
            // The typed text is first put in the program's date form, then in GEDCOM, the form
            // that initWithGedcom reads.
            const QString gedcom = KLDate::dateTextGedcomFromSaisie(KLDate::dateTextFromSaisie(texte, 7));
            KLDate date = KLDate().initWithGedcom(gedcom, QString());
            date.setIsGedcom(true);
            // Year, month and day must all be known, so "1850" alone is refused with the error. An
            // empty field is no mistake: it fails this test too, but gives neither filter nor
            // error.
            if (!gedcom.isEmpty() && date.year() != 0 && date.month() != 0 && date.day() != 0)
                filtres << KLFiltre(type, operateur, QVariant::fromValue(date));
            else if (!texte.isEmpty())
                return invalidDate("KLLOC_ALERT_DATE_INVALIDE_INFO", texte);
            break;
        }
        default:
            break;
        }
    }
    return filtres;
}

QList<KLFiltre> filtresGenealogiques(const KLIndividusCriteresValues &criteres)
{
    // A choice gives one filter at most, and a value without a case, such as 6, gives none. The
    // filter value differs from case to case (true, false or 0), so the type alone does not define
    // the criterion.
    switch (criteres.critGen) {
    case 0:
        return { KLFiltre(11, 2, true) };
    case 1:
        return { KLFiltre(55, 2, true) };
    case 2:
        return { KLFiltre(53, 2, true) };
    case 3:
        return { KLFiltre(54, 2, 0) };
    case 4:
        return { KLFiltre(57, 2, true) };
    case 5:
        return { KLFiltre(56, 2, false) };
    case 7:
        return { KLFiltre(69, 2, true) };
    default:
        return {};
    }
}

QList<KLFiltre> filtresChoixIndiDansFichier(
    const KLIndividusCriteresValues &criteres, const KLIndividusFiltresContexte &contexte)
{
    // Choices 1 and 2 depend on the centre person and 3 on the root person, as they were when the
    // context was taken; a later change in the document is not seen here.
    switch (criteres.choixIndiDansFichier) {
    case 1:
        return { KLFiltre(100, 2, contexte.indiCentralID) };
    case 2:
        return { KLFiltre(101, 2, contexte.indiCentralID) };
    case 3:
        return { KLFiltre(8, 2, contexte.deCujusID) };
    // Only the sizes are compared: 120 identifiers out of 120 add no filter, 45 out of 120 add one
    // with those 45. This holds as long as the list has no duplicates. An empty list in a file
    // that has individuals still makes a filter.
    case 4:
        // The whole file listed narrows nothing.
        if (contexte.arrayCodesIndi.size() != contexte.nombreIndisTotal)
            return { KLFiltre(102, 2, QVariant::fromValue(contexte.arrayCodesIndi)) };
        return {};
    default:
        return {};
    }
}

KLResult<QList<KLFiltre>> filtres(
    const KLIndividusCriteresValues &criteres, const KLIndividusFiltresContexte &contexte)
{
    QList<KLFiltre> all = filtresGeneraux(criteres);
    // One panel at most contributes, so values left in the other panels have no effect on the
    // search.
    switch (criteres.critere) {
    case 1:
        all << filtresIdentites(criteres);
        break;
    case 2:
        all << filtresPersonneslies(criteres);
        break;
    case 3:
        all << filtresEvenements(criteres);
        break;
    case 4:
        all << filtresGenealogiques(criteres);
        break;
    case 5: {
        auto calcules = filtresCalcules(criteres);
        // The error replaces the whole list: the quick-search filters gathered so far are dropped
        // with it, and no partial search can be run.
        if (!calcules)
            return calcules.error();
        all << calcules.value();
        break;
    }
    default:
        break;
    }
    // With the quick search alone the whole file is searched, whatever the
    // scope shows.
    if (criteres.critere != 0)
        all << filtresChoixIndiDansFichier(criteres, contexte);
    return all;
}

KLIndividusColonnesTri colonnesTri(int tri)
{
    QList<int> types;
    // An unknown order is sorted like order 0, after a warning, so the result still has columns.
    switch (tri) {
    case 1:
        types = { 13, 11, 12, 15 };
        break;
    case 2:
        types = { 36, 11, 12 };
        break;
    default:
        if (tri != 0)
            qWarning("Individuals search: no sort order of tag %d", tri);
        types = { 11, 12, 13, 15 };
        break;
    }
    KLIndividusColonnesTri result;
    // Both lists are filled in the same order, so sort column n matches result column n. The order
    // of the types is the priority of the sort: order 1 sorts by 13 first, then 11. The as_const
    // keeps the loop from detaching the Qt list.
    for (const int type : std::as_const(types)) {
        result.colonnes << KLColonne(type, true);
        // The newest modification first.
        result.tri << KLColonneTri(type, type != 36);
    }
    return result;
}

void addFiltresGeneraux(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres)
{
    requester.addFiltres(filtresGeneraux(criteres));
}

void addFiltresIdentites(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres)
{
    requester.addFiltres(filtresIdentites(criteres));
}

void addFiltresPersonneslies(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres)
{
    requester.addFiltres(filtresPersonneslies(criteres));
}

void addFiltresEvenements(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres)
{
    requester.addFiltres(filtresEvenements(criteres));
}

KLResult<void> addFiltresCalcules(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres)
{
    // The filters are built before the requester is touched, so after an error it holds none of
    // this group.
    auto calcules = filtresCalcules(criteres);
    if (!calcules)
        return calcules.error();
    requester.addFiltres(calcules.value());
    return {};
}

void addFiltresGenealogiques(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres)
{
    requester.addFiltres(filtresGenealogiques(criteres));
}

void addFiltresChoixIndiDansFichier(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres,
    const KLIndividusFiltresContexte &contexte)
{
    requester.addFiltres(filtresChoixIndiDansFichier(criteres, contexte));
}

QList<KLColonneTri> addColonnesTri(KLRequesterIndividu &requester, int tri)
{
    const KLIndividusColonnesTri colonnes = colonnesTri(tri);
    // The columns are replaced, not added to. The sort columns are not stored in the requester:
    // the caller has to pass the returned list to resultIDs, or the order is lost.
    requester.clearColonne();
    requester.addColonnes(colonnes.colonnes);
    return colonnes.tri;
}

KLResult<QList<KLColonneTri>> prepareRequester(KLRequesterIndividu &requester,
    const KLIndividusCriteresValues &criteres, const KLIndividusFiltresContexte &contexte)
{
    // Every filter is computed before the first call on the requester, so an error leaves its
    // filters and columns as they were.
    auto all = filtres(criteres, contexte);
    if (!all)
        return all.error();
    requester.addFiltres(all.value());
    return addColonnesTri(requester, criteres.tri);
}

bool needsRequester(const KLIndividusCriteresValues &criteres)
{
    // An active panel counts even when its fields are empty and it adds no filter.
    return criteres.critere != 0 || !criteres.nom.isEmpty()
        || !KLStringCat::stringByTrimmingWhiteSpace(criteres.prenoms).isEmpty() || criteres.sexeIndex != 0;
}

KLResult<QList<qint64>> rechercher(MyDocument *document, const KLIndividusCriteresValues &criteres,
    const KLIndividusFiltresContexte &contexte, std::shared_ptr<KLDatabase> connection)
{
    KLRequesterIndividu requester(document, true, std::move(connection));
    auto tri = prepareRequester(requester, criteres, contexte);
    if (!tri)
        return tri.error();
    auto found = requester.resultIDs(tri.value());
    // The requester is freed before the result is tested, so this happens whether the query
    // succeeded or failed. The identifiers are taken from found, which outlives it.
    requester.free();
    if (!found)
        return found.error();
    // The removal below uses the same conditions under which filtres adds filter 100 or 101. With
    // the quick search alone the scope is ignored, so the centre person must stay in the result.
    QList<qint64> ids = found.takeValue();
    // The ancestors or descendants of the centre person, without him.
    if (criteres.critere != 0 && (criteres.choixIndiDansFichier == 1 || criteres.choixIndiDansFichier == 2))
        ids.removeAll(contexte.indiCentralID);
    return ids;
}

std::optional<int> anneeSeule(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const KLDate date = KLDate().initWithGedcom(text, QString());
    // A bare year has neither day nor month: "1850" passes, "MAR 1850" is refused because its
    // month is 3.
    if (!date.isValide() || date.day() != 0 || date.month() != 0)
        return std::nullopt;
    // A year that parses but has no positive day number is refused as well, since it cannot be
    // placed on the calendar.
    if (KLDate::sdnFromGedcom(date.dateGed(), QString()) <= 0)
        return std::nullopt;
    return date.year();
}

std::optional<KLError> verifieAnnee(const QString &text)
{
    // Uses the same test as filtresEvenements, so a text accepted here is one that will bound the
    // search, or an empty one that will not.
    if (text.isEmpty() || anneeSeule(text))
        return std::nullopt;
    return invalidDate("KLLOC_ALERT_ANNEE_INVALIDE_INFO", text);
}

} // namespace KLIndividusFiltres
