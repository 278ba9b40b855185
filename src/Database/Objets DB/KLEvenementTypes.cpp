// The class operations of KLEvenement on type codes: sets, menus, names,
// abbreviations, symbols and the type lists of a document.
#include "Database/Objets DB/KLEvenement.h"

#include "Database/Requetes/KLRequeteEvenements.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QMutex>
#include <QSet>

#include <algorithm>
#include <array>
#include <map>

namespace
{

// The keys are plain ASCII, so Latin-1 reads them exactly; displayed text with other characters
// goes through sign(), which reads UTF-8.
QString localized(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

qint64 userInteger(const char *key)
{
    return KLUserDefaults::standardUserDefaults().integerForKey(QString::fromLatin1(key));
}

// What a major type shows: its abbreviation key, its graphic symbol (a key
// of the string tables when localised is set) and its text symbol (likewise).
struct MajorTypeSigns {
    qint64 type;
    const char *abbreviationKey;
    const char *graphic;
    bool graphicLocalized;
    const char *text;
    bool textLocalized;
};

// The eight types here are those of typesEvenementsMajeurs(), and both lists must change together:
// a major type without a row would be shown as a minor one. The array size must equal the number
// of rows, since a spare row would be zero-filled and signsOf(0) would return it with null
// strings.
constexpr std::array<MajorTypeSigns, 8> majorTypeSigns { {
    { 4, "KL_LOC_ABREVIATION_NAISSANCE", "°", false, "°", false },
    { 8, "KL_LOC_ABREVIATION_BAPTEME", "KL_LOC_SYMBOLE_BAPTEME", true, "~~", false },
    { 12, "KL_LOC_ABREVIATION_DECES", "†", false, "+", false },
    { 6, "KL_LOC_ABREVIATION_INHUMATION", "(†)", false, "[]", false },
    { 59, "KL_LOC_ABREVIATION_CONTRAT_MARIAGE", "KL_LOC_SYMBOLE_MARIAGE_CONTRAT", true,
        "KL_LOC_SYMBOLE_MARIAGE_CONTRAT", true },
    { 61, "KL_LOC_ABREVIATION_MARIAGE", "KL_LOC_SYMBOLE_MARIAGE_CIVIL", true, "oo", false },
    { 68, "KL_LOC_ABREVIATION_MARIAGE_RELIGIEUX", "KL_LOC_SYMBOLE_MARIAGE_RELIGIEUX", true, "ooR", false },
    { 69, "KL_LOC_ABREVIATION_MAIN_EVENT_UNION", "KL_LOC_SYMBOLE_MAIN_EVENT_UNION", true, "oo", false },
} };

// Returns a pointer into the constant table, valid for the whole run and not to be freed, or null
// for a type that is not major. Callers use the null to choose between a bullet and an empty text.
const MajorTypeSigns *signsOf(qint64 type)
{
    for (const MajorTypeSigns &signs : majorTypeSigns)
        if (signs.type == type)
            return &signs;
    return nullptr;
}

QString sign(const char *value, bool localizedKey)
{
    return localizedKey ? localized(value) : QString::fromUtf8(value);
}

const QString bullet = QStringLiteral("\u2022");

// The codes of a kind that can be offered: 0 to 38 or 54 to 69, without 36
// and 37.
QList<qint64> offeredCodes(bool indiEvents)
{
    // Codes come out in ascending order, and the stable sort of menuTousEvenements() relies on
    // that to put the lower code first among equal titles.
    QList<qint64> codes;
    const qint64 first = indiEvents ? 0 : KLEvenement::kPremierTypeUnion;
    const qint64 last = indiEvents ? KLEvenement::kDernierTypeIndividu : KLEvenement::kDernierTypeUnion;
    for (qint64 code = first; code <= last; ++code)
        if (code != 36 && code != 37)
            codes << code;
    return codes;
}

} // namespace

bool KLEvenement::isMajorEventType(qint64 type)
{
    return typesEvenementsMajeurs().contains(type);
}

bool KLEvenement::isLDSEventType(qint64 type)
{
    return typesEvenementsLDS().contains(type);
}

// The setting holds a position in the menu, not a type code, so it goes through the menu mapping.
// Any value other than 1 gives the birth type; the death default works in the same way, and the
// union default falls back to civil marriage.
qint64 KLEvenement::defaultMainEventNaissanceType()
{
    return typeEvenementMajeurNaissanceByMenuIndex(userInteger("KLPrefsDefaultEventNaissance"));
}

qint64 KLEvenement::defaultMainEventDecesType()
{
    return typeEvenementMajeurDecesByMenuIndex(userInteger("KLPrefsDefaultEventDeces"));
}

qint64 KLEvenement::defaultMainEventUnionType()
{
    return typeEvenementMajeurUnionByMenuIndex(userInteger("KLPrefsDefaultEventUnion"));
}

const QList<qint64> &KLEvenement::typesEvenementsMajeurs()
{
    // This list is the individual list followed by the union list, written out separately: a type
    // added to one of those must be added here too, or isMajorEventType() will not know it.
    static const QList<qint64> types { 4, 8, 12, 6, 59, 61, 68, 69 };
    return types;
}

const QList<qint64> &KLEvenement::typesEvenementsMajeursIndi()
{
    static const QList<qint64> types { 4, 8, 12, 6 };
    return types;
}

const QList<qint64> &KLEvenement::typesEvenementsMajeursUnion()
{
    // menuTousEvenements() shows the types in this order, while
    // calculeTableauxTypesEvenementsForDocument() uses an order of its own for unions.
    static const QList<qint64> types { 59, 61, 68, 69 };
    return types;
}

QList<qint64> KLEvenement::typesEvenementsLDS()
{
    // The first four codes lie in the individual range and 63 in the union range, so the last
    // section of a type menu has four lines for individuals and one for unions.
    return { 0, 11, 14, 22, 63 };
}

qint64 KLEvenement::typeEvenementMajeurNaissanceByMenuIndex(qint64 index)
{
    return index == 1 ? kBapteme : kNaissance;
}

qint64 KLEvenement::indexMenuEvenementsMajeursNaissanceByType(qint64 type)
{
    return type == kBapteme ? 1 : 0;
}

qint64 KLEvenement::typeEvenementMajeurDecesByMenuIndex(qint64 index)
{
    return index == 1 ? kInhumation : kDeces;
}

qint64 KLEvenement::indexMenuEvenementsMajeursDecesByType(qint64 type)
{
    return type == kInhumation ? 1 : 0;
}

// The inverse of indexMenuEvenementsMajeursUnionByType(): index 2 gives kContratMariage, which
// gives 2 again. A position outside 1 to 3 falls back to the civil marriage, so a stray setting
// still yields a major type.
qint64 KLEvenement::typeEvenementMajeurUnionByMenuIndex(qint64 index)
{
    switch (index) {
    case 1:
        return kMariageReligieux;
    case 2:
        return kContratMariage;
    case 3:
        return kAutreUnion;
    default:
        return kMariageCivil;
    }
}

qint64 KLEvenement::indexMenuEvenementsMajeursUnionByType(qint64 type)
{
    switch (type) {
    case kMariageReligieux:
        return 1;
    case kContratMariage:
        return 2;
    case kAutreUnion:
        return 3;
    default:
        return 0;
    }
}

// Turns a menu position into a style of strSymbolForEventType(). Positions 0 to 3 give 2, 1, 0 and
// 6; any other gives 3, a style for which that method returns an empty text.
int KLEvenement::typeSymboleGenealogiqueByMenuIndex(qint64 index)
{
    switch (index) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 0;
    case 3:
        return 6;
    default:
        return 3;
    }
}

// Goes back from style to position. Positions 0 to 3 survive the round trip, and style 3 comes
// back as 5, like the other styles that have no line of their own (4, 5 and 7).
qint64 KLEvenement::indexMenuSymbolesGenealogiquesByType(int style)
{
    switch (style) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 0;
    case 6:
        return 3;
    default:
        return 5;
    }
}

QString KLEvenement::strTypeEvenement(qint64 type, bool capitale)
{
    // The code is written as a 32-bit integer, as the keys have always been.
    const QString code = QString::number(qint32(type));
    // Type 12 gives the key KLLOC_EVENT_TYPE_12_CAP when capitale is set, else
    // KLLOC_EVENT_TYPE_12.
    return KLStringCat::localizedStringForKey(capitale ? QStringLiteral("KLLOC_EVENT_TYPE_%1_CAP").arg(code)
                                                       : QStringLiteral("KLLOC_EVENT_TYPE_%1").arg(code));
}

// The puce flag matters only for a type without a row in the table: it then gets a bullet instead
// of an empty text.
QString KLEvenement::strMainEventTypeAbrege(qint64 type, bool puce)
{
    if (const MajorTypeSigns *signs = signsOf(type))
        return localized(signs->abbreviationKey);
    return puce ? bullet : QString();
}

// Styles 0 and 1 are words followed by a suffix, 2 and 4 graphic symbols, 6 and 7 text symbols.
// Styles 4, 5 and 7 fall back to a bullet for minor types, while 2 and 6 give nothing. Type 12 is
// "†" in styles 2 and 4 and "+" in 6 and 7; a type outside the table, such as 20, is a bullet in 4
// and 7.
QString KLEvenement::strSymbolForEventType(qint64 type, int style)
{
    const MajorTypeSigns *signs = signsOf(type);
    switch (style) {
    case 0:
        return strTypeEvenement(type, true) + localized("KL_LOC_ABREVIATION_EVENT_2PTS");
    case 1:
        // The suffix is added even when the abbreviation is empty, so a minor type shows the
        // suffix alone.
        return strMainEventTypeAbrege(type, false) + localized("KL_LOC_ABREVIATION_EVENT_2PTS");
    case 5:
        return strMainEventTypeAbrege(type, true);
    case 2:
    case 4:
        if (signs)
            return sign(signs->graphic, signs->graphicLocalized);
        return style == 4 ? bullet : QString();
    case 6:
    case 7:
        if (signs)
            return sign(signs->text, signs->textLocalized);
        return style == 7 ? bullet : QString();
    default:
        return QString();
    }
}

int KLEvenement::calculeJourDansLAnneeWithMois(int mois, int jour)
{
    // Days elapsed before each month, with February counted as 29 days, so that a given day and
    // month has the same number in every year: 1 March is 60 + 1 = 61 and 31 December is 335 + 31
    // = 366. Zero is left to mean an invalid month or day.
    static constexpr std::array<int, 12> before { 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335 };
    if (mois < 1 || mois > 12 || jour < 1 || jour > 31)
        return 0;
    return before.at(size_t(mois - 1)) + jour;
}

int KLEvenement::nombreDeJourDansLeMois(int mois)
{
    switch (mois) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // February has 29 days here, in agreement with the table of
        // calculeJourDansLAnneeWithMois().
        return 29;
    default:
        return 0;
    }
}

// Works in two passes: the first creates one group per code, in order of first appearance, with
// its untitled entry; the second adds the titled entries. With addRootElement, (5, "A"), (3, ""),
// (5, "B") gives group 5 with "", "A", "B", then group 3 with "". Without it, group 5 holds only
// "A" and "B".
KLEventTypeGroups KLEvenement::arrayGroupedEventTypes(
    const QList<KLEventCoupleTypeSurcharge> &entries, bool addRootElement)
{
    KLEventTypeGroups groups;
    QHash<qint64, qsizetype> groupOfCode;
    for (const KLEventCoupleTypeSurcharge &entry : entries) {
        if (groupOfCode.contains(entry.eventType()))
            continue;
        // The position is recorded before the group is appended, so size() is the index it is
        // about to take. An index stays valid when the list grows, which a pointer would not.
        groupOfCode.insert(entry.eventType(), groups.size());
        KLEventTypeGroup group { entry.eventType(), {} };
        // The whole input is searched, so an untitled entry heads its group even when it comes
        // after titled ones. Further untitled entries of the same code are dropped.
        const auto untitled = std::find_if(entries.cbegin(), entries.cend(),
            [&](const auto &e) { return e.eventType() == entry.eventType() && e.surcharge().isEmpty(); });
        if (untitled != entries.cend()) {
            group.entries << *untitled;
        } else if (addRootElement) {
            // The made-up head is a copy of the first titled entry of the code, so it keeps that
            // entry's flags and loses only the title.
            KLEventCoupleTypeSurcharge head = entry;
            head.setSurcharge(QString());
            group.entries << head;
        }
        groups << group;
    }
    for (const KLEventCoupleTypeSurcharge &entry : entries)
        if (!entry.surcharge().isEmpty())
            groups[groupOfCode.value(entry.eventType())].entries << entry;
    return groups;
}

KLEventTypeGroups KLEvenement::arraySortedEventTypes(const QList<qint64> &codes)
{
    struct Named {
        QString key;
        qint64 code;
    };
    QList<qint64> ascending = codes;
    // Sorting comes first because std::unique removes only neighbouring duplicates; it also sets
    // the ascending order that the stable sort below keeps for equal names.
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    QList<Named> named;
    for (const qint64 code : ascending)
        named << Named { KLStringCat::upperCaseNoDiacritic(strTypeEvenement(code, true)), code };
    // Case and diacritics are ignored; two identical names keep the lower
    // code first.
    std::stable_sort(named.begin(), named.end(),
        [](const Named &a, const Named &b) { return QString::localeAwareCompare(a.key, b.key) < 0; });
    KLEventTypeGroups groups;
    for (const Named &n : named)
        groups << KLEventTypeGroup { n.code, { KLEventCoupleTypeSurcharge(n.code, QString()) } };
    return groups;
}

void KLEvenement::calculeTableauxTypesEvenementsForDocument(MyDocument *document, bool indiEvents,
    bool onlyUsed, KLEventTypeGroups &majorEvents, KLEventTypeGroups &usedEvents,
    KLEventTypeGroups &unusedEvents, KLEventTypeGroups &unusedLDSEvents)
{
    majorEvents.clear();
    usedEvents.clear();
    unusedEvents.clear();
    unusedLDSEvents.clear();

    // Major types in the order of the main-event menus.
    const QList<qint64> majors = indiEvents ? typesEvenementsMajeursIndi() : QList<qint64> { 61, 68, 59, 69 };
    // Every major type of the kind gets a group headed by its untitled entry, whether or not the
    // document uses it.
    for (const qint64 code : majors)
        majorEvents << KLEventTypeGroup { code, { KLEventCoupleTypeSurcharge(code, QString()) } };

    // One pass over the events of the kind gives the labels of the major
    // types and the other types in use, in the order of the query.
    const auto inUse = KLRequeteEvenements(document)
                           .eventsTypesInDocument(indiEvents ? KLRequeteEvenements::IndividualEventTypes
                                                             : KLRequeteEvenements::UnionEventTypes,
                               onlyUsed)
                           .value_or(QList<KLEventCoupleTypeSurcharge>());
    // A query that failed counts as an empty list: nothing is then in use, and all the minor types
    // end up in the two unused lists.
    QList<KLEventCoupleTypeSurcharge> otherInUse;
    for (const KLEventCoupleTypeSurcharge &entry : inUse) {
        if (!majors.contains(entry.eventType())) {
            otherInUse << entry;
            continue;
        }
        // The untitled entry is already at the head of the group, so adding it again would show
        // the type twice.
        if (entry.surcharge().isEmpty())
            continue;
        for (KLEventTypeGroup &group : majorEvents)
            if (group.eventType == entry.eventType())
                group.entries << entry;
    }

    // With onlyUsed, a type whose events all bear titles still gets an untitled head for its
    // group.
    usedEvents = arrayGroupedEventTypes(otherInUse, onlyUsed);

    QSet<qint64> used;
    for (const KLEventTypeGroup &group : usedEvents)
        used.insert(group.eventType);
    QList<qint64> plain;
    QList<qint64> lds;
    // A code in use is left out of both unused lists. For unions, code 63 thus appears in
    // usedEvents when the document has it, else in unusedLDSEvents.
    for (const qint64 code : offeredCodes(indiEvents)) {
        if (isMajorEventType(code) || used.contains(code))
            continue;
        (isLDSEventType(code) ? lds : plain) << code;
    }
    unusedEvents = arraySortedEventTypes(plain);
    unusedLDSEvents = arraySortedEventTypes(lds);
}

const QList<KLEventTypeMenuItem> &KLEvenement::menuTousEvenements(bool indiEvents)
{
    // Lays out the menu as major types, separator, other types by title, separator, LDS types by
    // title. For unions the codes 54 to 69 split into 4 major types, 11 others and 1 LDS type, so
    // the menu has 18 lines with its separators.
    auto build = [](bool indi) {
        QList<KLEventTypeMenuItem> items;
        auto item = [](qint64 code) {
            return KLEventTypeMenuItem { false, code, strTypeEvenement(code, true) };
        };
        for (const qint64 code : indi ? typesEvenementsMajeursIndi() : typesEvenementsMajeursUnion())
            items << item(code);
        // A separator carries type 0, which is also a real code on offer, so a reader must test
        // the separator flag before using the type.
        items << KLEventTypeMenuItem { true, 0, QString() };
        QList<KLEventTypeMenuItem> plain;
        QList<KLEventTypeMenuItem> lds;
        for (const qint64 code : offeredCodes(indi)) {
            if (isMajorEventType(code))
                continue;
            (isLDSEventType(code) ? lds : plain) << item(code);
        }
        // A plain comparison: case and diacritics count.
        auto byTitle
            = [](const KLEventTypeMenuItem &a, const KLEventTypeMenuItem &b) { return a.title < b.title; };
        std::stable_sort(plain.begin(), plain.end(), byTitle);
        std::stable_sort(lds.begin(), lds.end(), byTitle);
        items << plain;
        items << KLEventTypeMenuItem { true, 0, QString() };
        items << lds;
        return items;
    };
    // Built once per kind and language and kept (a map keeps the places of
    // its values, so the answer stays valid).
    static QMutex guard;
    static std::map<std::pair<QString, bool>, const QList<KLEventTypeMenuItem>> built;
    // The lock is held during the build, so simultaneous first calls build the menu once. QMutex
    // is not recursive by default: nothing called from build may come back into this method, or it
    // would block on itself.
    const QMutexLocker locker(&guard);
    // The titles are localized, so the language is part of the key; after a change of language a
    // new menu is built, and references to the former one remain valid because nothing is erased.
    const std::pair<QString, bool> key { KLLocalizer::instance().language(), indiEvents };
    auto found = built.find(key);
    if (found == built.end())
        found = built.emplace(key, build(indiEvents)).first;
    return found->second;
}
