/*
 * Supplies the union panel with its menus, default selections, section layout, key-view order and
 * drag-and-drop decisions, as free functions that hold no state of their own. Menu builders return
 * label and tag pairs, and the default functions return positions within those same menus. The
 * layout functions work from one Sections value, so what is shown, what Tab reaches and how much
 * height is needed stay in agreement. For a drag, recordOf() takes a preference order, settles on
 * one type and returns a record only if it exists in the given document.
 */
#include "Saisie/FlashUnion/KLFlashUnionRules.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QMimeData>

namespace KLFlashUnionRules
{

namespace
{

QString localized(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

qint64 storedInteger(const char *key)
{
    return KLUserDefaults::standardUserDefaults().integerForKey(QString::fromLatin1(key));
}

// Entries keep the order they are written in, which becomes the menu order; the tag is independent
// of that position.
QList<MenuItem> itemsOfKeys(std::initializer_list<std::pair<const char *, qint64>> entries)
{
    QList<MenuItem> items;
    for (const auto &[key, tag] : entries)
        items << MenuItem { localized(key), tag };
    return items;
}

constexpr char kTypePaletteSources[] = "KLDragPaletteSources";
constexpr char kTypePaletteLieux[] = "KLDragPaletteLieux";

} // namespace

QList<MenuItem> menuTypeUnion()
{
    QList<MenuItem> items;
    // The bounds fix this menu at seven entries, in the index order KLUnion defines; each tag is
    // the union type, not the index.
    for (int index = 0; index <= 6; ++index) {
        const qint64 type = KLUnion::typeUnionByMenuIndex(index);
        items << MenuItem { KLUnion::strForTypeUnion(int(type)), type };
    }
    return items;
}

QList<MenuItem> menuStatutUnion()
{
    return itemsOfKeys({ { "KLLOC_FLASHUNION_STATUT_AUCUN", 0 }, { "KLLOC_FLASHUNION_STATUT_EN_COURS", 1 },
        { "KLLOC_FLASHUNION_STATUT_SEPARES", 2 }, { "KLLOC_FLASHUNION_STATUT_DIVORCES", 3 },
        { "KLLOC_FLASHUNION_STATUT_VEUVAGE", 4 } });
}

QList<MenuItem> menuEventsUnion()
{
    QList<MenuItem> items
        = itemsOfKeys({ { "KLLOC_PREFS_EVENT_UNION_CIVIL", 0 }, { "KLLOC_PREFS_EVENT_UNION_RELIGIEUX", 1 },
            { "KLLOC_PREFS_EVENT_UNION_CONTRAT", 2 }, { "KLLOC_PREFS_EVENT_UNION_AUTRE", 3 } });
    // Up to here the tags are menu positions 0 to 3. Each is replaced in place by the event type
    // for that position, so code reading a tag must not treat it as an index.
    for (MenuItem &item : items)
        item.tag = typeEvenementUnion(int(item.tag));
    return items;
}

QList<MenuItem> menuRechercherActe()
{
    return itemsOfKeys({ { "KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE", 0 },
        { "KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE", 1 },
        { "KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE", 2 } });
}

// Falls back to the first entry for anything outside the menu: with a count of 4, 3 stays 3, while
// 4 and -1 both give 0. The range is tested on the 64-bit value, so the narrowing to int cannot
// wrap a huge stored number into a valid index.
int clampedIndex(qint64 stored, int count)
{
    return stored >= 0 && stored < count ? int(stored) : 0;
}

int defaultTypeUnionIndex()
{
    return clampedIndex(KLUnion::indexMenuTypeUnionByType(0), int(menuTypeUnion().size()));
}

int defaultEventUnionIndex()
{
    // This preference is read as a menu position, unlike the act-search one below, which is read
    // as a tag.
    return clampedIndex(storedInteger("KLPrefsDefaultEventUnion"), int(menuEventsUnion().size()));
}

int defaultActeIndex()
{
    const qint64 tag = storedInteger("KLPrefsDefaultRechercheSource");
    const QList<MenuItem> items = menuRechercherActe();
    // The stored value is matched against tags, so reordering the menu keeps the user's choice; an
    // unknown tag selects the first entry.
    for (int index = 0; index < items.size(); ++index) {
        if (items.at(index).tag == tag)
            return index;
    }
    return 0;
}

Sections sections(const QVariantMap &options, int temoinsCount, int sourcesCount)
{
    Sections shown;
    shown.heure = options.contains(QLatin1String(kOptionHeure));
    shown.ages = options.contains(QLatin1String(kOptionAge));
    shown.subdivision = options.contains(QLatin1String(kOptionSubdivision));
    shown.infos = options.contains(QLatin1String(kOptionInfos));
    // A list that already has entries is shown even when its option is off, so witnesses or
    // citations in memory are never hidden from the user. The same holds for the sources.
    shown.temoins = options.contains(QLatin1String(kOptionTemoins)) || temoinsCount > 0;
    shown.sources = options.contains(QLatin1String(kOptionSources)) || sourcesCount > 0;
    return shown;
}

// Date and place are always present; the optional fields slot in around them. With only the ages
// shown, the order is Date, Lieu, AgeLui, AgeElle.
QList<Field> keyOrder(const Sections &shown)
{
    QList<Field> order { Field::Date };
    if (shown.heure)
        order << Field::Heure;
    order << Field::Lieu;
    if (shown.subdivision)
        order << Field::Subdivision;
    if (shown.ages)
        order << Field::AgeLui << Field::AgeElle;
    return order;
}

// The sections stack in two side-by-side columns, so the taller one decides. With vueUnion 100 and
// vueAges 30 the left needs 130; lists of 80 and 60 need 85 + 65 = 150 on the right, and 150 is
// returned. The time field adds nothing to the height.
double hauteurNecessaire(const Sections &shown, const Heights &heights)
{
    double gauche = heights.vueUnion;
    if (shown.subdivision)
        gauche += heights.vueSubdivision;
    if (shown.ages)
        gauche += heights.vueAges;
    if (shown.infos)
        gauche += heights.vueInfos;
    double droite = 0;
    if (shown.temoins)
        droite += heights.temoins + 5;
    if (shown.sources)
        droite += heights.sources + 5;
    return qMax(gauche, droite);
}

// Stops at the end instead of wrapping: with 5 fields, 3 gives 4, but 4 gives -1, as does an index
// outside the list.
int nextAfterEndEditing(int index, int count)
{
    if (index < 0 || index >= count || index == count - 1)
        return -1;
    return index + 1;
}

// Wraps from the last field to the first: with 5 fields, 4 gives 0. The guard also rejects a count
// of 0 before the modulo could divide by it.
int nextAfterCompletion(int index, int count)
{
    if (index < 0 || index >= count)
        return -1;
    return (index + 1) % count;
}

qint64 typeEvenementUnion(int menuIndex)
{
    return KLEvenement::typeEvenementMajeurUnionByMenuIndex(menuIndex);
}

bool isDateAcceptable(const QString &text)
{
    QString date;
    QString commentaire;
    KLDate::splitDateString(text.trimmed(), date, commentaire);
    // Text whose date part is empty is accepted, so the field may be left blank or hold only a
    // comment.
    if (date.trimmed().isEmpty())
        return true;
    QString affichage;
    return KLDate::isDateStringValide(date, affichage);
}

QStringList dragTypes()
{
    return { QLatin1String(KLIndividuDrag::kTypePaletteIndis), QLatin1String(KLIndividuDrag::kTypeFavori),
        QLatin1String(KLIndividuDrag::kTypePaletteLiens), QStringLiteral("KLDragMedias"),
        QLatin1String(kTypePaletteSources), QLatin1String(kTypePaletteLieux),
        QStringLiteral("text/uri-list") };
}

QStringList validateOrder()
{
    return { QLatin1String(kTypePaletteLieux), QLatin1String(kTypePaletteSources),
        QLatin1String(KLIndividuDrag::kTypeFavori), QLatin1String(KLIndividuDrag::kTypePaletteIndis),
        QLatin1String(KLIndividuDrag::kTypePaletteLiens) };
}

// Holds the same types as validateOrder() but puts persons first. A drag carrying both a person
// and a place therefore resolves to the person with this order and to the place with the other.
QStringList dropOrder()
{
    return { QLatin1String(KLIndividuDrag::kTypePaletteIndis), QLatin1String(KLIndividuDrag::kTypeFavori),
        QLatin1String(KLIndividuDrag::kTypePaletteLiens), QLatin1String(kTypePaletteSources),
        QLatin1String(kTypePaletteLieux) };
}

DropKind kindOfType(const QString &type)
{
    if (KLIndividuDrag::typesByPreference().contains(type))
        return DropKind::Person;
    if (type == QLatin1String(kTypePaletteSources))
        return DropKind::Source;
    if (type == QLatin1String(kTypePaletteLieux))
        return DropKind::Place;
    return DropKind::None;
}

std::optional<Dropped> recordOf(const QMimeData *data, const QStringList &order, MyDocument *document)
{
    if (!data || !document)
        return std::nullopt;
    QString type;
    for (const QString &candidate : order) {
        if (data->hasFormat(candidate)) {
            type = candidate;
            break;
        }
    }
    if (type.isEmpty())
        return std::nullopt;
    // Only the first type present decides: a malformed or foreign payload
    // under it refuses the drag even when a later type would do.
    const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::readFirstOf(data, { type });
    // Record numbers only mean something within their own family file, so a payload from another
    // file is refused before its number is looked up.
    if (!payload || !KLIndividuDrag::isSameFile(payload->path, document->fileURL().toLocalFile()))
        return std::nullopt;
    const qint64 codeID = payload->codeID();
    if (codeID < 1)
        return std::nullopt;
    const DropKind kind = kindOfType(type);
    // The record is looked up because a well-formed number may match nothing in the document. A
    // type of kind None leaves this false and is refused too.
    bool exists = false;
    if (kind == DropKind::Person)
        exists = KLIndividu(codeID, document).isStored();
    else if (kind == DropKind::Source)
        exists = KLSource(codeID, document).isStored();
    else if (kind == DropKind::Place)
        exists = KLLieu(codeID, document).isStored();
    if (!exists)
        return std::nullopt;
    return Dropped { kind, codeID };
}

} // namespace KLFlashUnionRules
