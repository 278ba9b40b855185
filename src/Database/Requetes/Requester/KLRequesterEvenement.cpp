// The frame, the column step and the result step of the event search.

#include "Database/Requetes/Requester/KLRequesterEvenement.h"

#include "Database/Requetes/Requester/KLSearchClauses.h"

namespace
{

using KLSearchClauses::joinOnce;

// Builds the SQL that turns the filtered event identifiers into result rows. The column step
// writes a select list and its joins over the filter view, and raises m_isFiltreSurIndividu when a
// column belongs to the owner of an event. The result step reads the column view directly while
// that flag is down, and through three selections over individuals and unions when it is up.
// sortKey() supplies the text pieces of each sort type. The filter step has to come first, because
// it creates the view read here and clears the flag.
bool isOwnerColumn(int type)
{
    // These are the types whose sort keys below set ownerColumn; the two places must agree, or the
    // result step would look for owner columns without reading the owner.
    return type == 108 || type == 109 || type == 118 || type == 119;
}

// One sort key of the result step: the flag added to the selection, the
// ordering item, and what the owner union selects for it.
struct SortKey {
    // Appended as it stands to the select list, so it carries its own leading comma; empty when
    // the key needs no flag.
    QString flag;
    // Has no "Order By" and no comma of its own: executeResults() adds them, as a key may come
    // first or later.
    QString item;
    // The order of a compound select can only name result columns, so the union has to select what
    // the item sorts on. Starts with a comma too.
    QString extra;
    // Makes the result step select the owner's identifier once, as codeIndi.
    bool ownerColumn = false;
    // Set when item or extra reads the alias noms, which exists only once the surname join is
    // added.
    bool surnameJoin = false;
};

// A key that puts empty values last in both directions: the flag ascending,
// then the column in the requested direction.
SortKey emptyLast(const QString &flag, const QString &test, const QString &column, const QString &direction)
{
    // The flag is 1 for an empty value and 0 otherwise, whatever its name suggests, so ascending
    // puts filled values first. A descending date key gives "hasDate ASC, DateTri DESC": latest
    // dates first, undated events still at the end.
    return { QStringLiteral(", (%1) %2").arg(test, flag),
        QStringLiteral("%1 ASC, %2 %3").arg(flag, column, direction), QStringLiteral(", ") + column };
}

SortKey emptyTextLast(const QString &flag, const QString &column, const QString &direction)
{
    // length() of a NULL is NULL, so the ISNULL half is what brings the flag to 1 for it. The
    // whole test is put in parentheses by emptyLast().
    return emptyLast(flag, QStringLiteral("length(%1) = 0 OR %1 ISNULL").arg(column), column, direction);
}

SortKey sortKey(int type, const QString &direction)
{
    // For columns whose empty values need no special place: the value alone decides the order.
    auto plain = [&direction](const QString &column) {
        return SortKey { {}, column + QLatin1Char(' ') + direction, QStringLiteral(", ") + column };
    };
    switch (type) {
    case 101:
        return emptyLast(QStringLiteral("hasDate"), QStringLiteral("ifnull(DateTri,0.0) = 0.0"),
            QStringLiteral("DateTri"), direction);
    case 102:
        // The direction applies to TriTypeUCD only; EventType breaks ties in ascending order.
        return { {}, QStringLiteral("TriTypeUCD %1, EventType").arg(direction),
            QStringLiteral(", TriTypeUCD, EventType") };
    case 103:
        return plain(QStringLiteral("codeLieu"));
    case 104:
        return emptyTextLast(QStringLiteral("hasVille"), QStringLiteral("VilleUCD"), direction);
    case 105:
        return emptyTextLast(QStringLiteral("hasDepartement"), QStringLiteral("DepartementUCD"), direction);
    case 106:
        return emptyTextLast(QStringLiteral("hasRegion"), QStringLiteral("RegionUCD"), direction);
    case 107:
        return emptyTextLast(QStringLiteral("hasPays"), QStringLiteral("PaysUCD"), direction);
    case 108:
        return { {}, QStringLiteral("noms.NomTri ") + direction, QStringLiteral(", noms.Nom, noms.NomTri"),
            true, true };
    case 109:
        return { {}, QStringLiteral("indi.PrenomsUCD ") + direction,
            QStringLiteral(", indi.Prenoms, indi.PrenomsUCD"), true, false };
    case 110:
        // A single blank counts as empty here, besides the zero-length text.
        return emptyLast(QStringLiteral("hasSubdivision"),
            QStringLiteral("length(SubdivisionUCD) = 0 OR SubdivisionUCD = ' '"),
            QStringLiteral("SubdivisionUCD"), direction);
    case 111:
        return plain(QStringLiteral("TriTitreUCD"));
    case 112:
        return plain(QStringLiteral("NombreTemoinsEvent"));
    case 113:
        return plain(QStringLiteral("NombreSourcesEvent"));
    case 114:
        return plain(QStringLiteral("NombreMediasEvent"));
    case 115:
        // The flag alone, in the requested direction.
        return { QStringLiteral(", (CodeNoteEvent > 0) hasNote"), QStringLiteral("hasNote ") + direction,
            {} };
    case 116:
        return plain(QStringLiteral("JourDeLAnnee"));
    case 117:
        return plain(QStringLiteral("rattachementLieu"));
    case 118:
        return { {}, QStringLiteral("codeNom ") + direction, QStringLiteral(", noms.CodeID as codeNom"), true,
            true };
    case 119:
        return { {}, QStringLiteral("rattachementNom ") + direction,
            QStringLiteral(", noms.Rattachement as rattachementNom"), true, true };
    case 120:
        return emptyTextLast(QStringLiteral("hasCodeLieu"), QStringLiteral("CodeLieuUCD"), direction);
    default:
        // Not reached for a checked search, as verifieFiltreAndColonne() admits sort types 101 to
        // 120 only. An empty item in the order would leave a dangling comma.
        return {};
    }
}

} // namespace

KLRequesterEvenement::KLRequesterEvenement(
    MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection)
    : KLRequester(document, tousLesFiltres, std::move(connection))
{
}

// The parameter is not used: the view has the same columns either way, and executeResults()
// narrows the selection to CodeID when only identifiers are wanted.
void KLRequesterEvenement::executeColonnesWithOnlyID(bool)
{
    // Comes first and gives the view its CodeID column, which the result step selects by that
    // name.
    QString select = QStringLiteral("SELECT event.CodeID");
    // Without a filter, the events are read straight from their table
    // rather than looked up once more by identifier.
    const bool tous = actualVueIs(QStringLiteral("SELECT Evenements.CodeID FROM Evenements"));
    // The text compared above has to match what the filter step writes when it has no condition,
    // which is also the case with owner filters alone. If the two drift apart, the rows stay the
    // same but go through this extra join.
    QString joins
        = tous ? QString() : QStringLiteral("LEFT OUTER JOIN Evenements event ON vue.CodeID = event.CodeID");
    // An outer join keeps the events that have no place. Going through joinOnce lets several place
    // columns ask for the same alias.
    auto joinPlace = [&joins] {
        joinOnce(joins, QStringLiteral("lieu"),
            QStringLiteral(" LEFT OUTER JOIN Lieux lieu ON event.CodeLieu = lieu.CodeID"));
    };
    for (const KLColonne &colonne : std::as_const(m_listeColonnes)) {
        const int type = colonne.getTypeColonne();
        const bool indexed = colonne.isIndexed();
        // The twin is the column that sorting reads. A key on VilleUCD, for instance, finds it in
        // the view only if column 104 was asked for as indexed.
        auto add = [&](const QString &item, const QString &twin = {}) {
            select += item;
            if (indexed)
                select += twin;
        };
        auto addPlace = [&](const QString &item, const QString &twin = {}) {
            add(item, twin);
            joinPlace();
        };
        switch (type) {
        case 101:
            // A NULL date becomes 0.0 in the twin, the value that sort key 101 treats as undated.
            add(QStringLiteral(", event.DateGed"), QStringLiteral(", ifnull(event.DateTri,0.0) as DateTri"));
            break;
        case 102:
            add(QStringLiteral(", event.EventType"), QStringLiteral(", event.TriTypeUCD"));
            break;
        case 103:
            add(QStringLiteral(", event.CodeLieu as codeLieu"));
            break;
        case 104:
            // An event without a place has NULL in the joined columns; the twin turns that into an
            // empty text, which emptyTextLast() sends to the end.
            addPlace(
                QStringLiteral(", lieu.Ville"), QStringLiteral(", ifnull(lieu.VilleUCD,'') as VilleUCD"));
            break;
        case 105:
            addPlace(QStringLiteral(", lieu.Departement"),
                QStringLiteral(", ifnull(lieu.DepartementUCD,'') as DepartementUCD"));
            break;
        case 106:
            addPlace(
                QStringLiteral(", lieu.Region"), QStringLiteral(", ifnull(lieu.RegionUCD,'') as RegionUCD"));
            break;
        case 107:
            addPlace(QStringLiteral(", lieu.Pays"), QStringLiteral(", ifnull(lieu.PaysUCD,'') as PaysUCD"));
            break;
        case 110:
            add(QStringLiteral(", event.Subdivision"), QStringLiteral(", event.SubdivisionUCD"));
            break;
        case 111:
            add(QStringLiteral(", event.EventType"), QStringLiteral(", event.TriTitreUCD"));
            break;
        case 112:
            add(QStringLiteral(", event.NombreTemoins as NombreTemoinsEvent"));
            break;
        case 113:
            add(QStringLiteral(", event.NombreSources as NombreSourcesEvent"));
            break;
        case 114:
            add(QStringLiteral(", event.NombreMedias as NombreMediasEvent"));
            break;
        case 115:
            // The code itself is kept here; whether there is a note is worked out by the flag of
            // sort key 115.
            add(QStringLiteral(", event.CodeNote as CodeNoteEvent"));
            break;
        case 116:
            add(QStringLiteral(", event.JourDeLAnnee"));
            break;
        case 117:
            addPlace(QStringLiteral(", lieu.Rattachement as rattachementLieu"));
            break;
        case 120:
            addPlace(QStringLiteral(", lieu.CodeLieu as CodeLieuStr"),
                QStringLiteral(", ifnull(lieu.CodeLieuUCD,'') as CodeLieuUCD"));
            break;
        default:
            // The owner's columns come from the owner union.
            if (isOwnerColumn(type))
                m_isFiltreSurIndividu = true;
            break;
        }
    }
    // The owner union joins on this column. The test stands after the loop because an owner column
    // may have raised the flag there, even when no owner filter did.
    if (m_isFiltreSurIndividu)
        select += QStringLiteral(", event.CodeProprietaire");
    if (tous)
        createColumnViewOn(select, QStringLiteral("Evenements event") + joins);
    else
        createColumnView(select, joins);
}

QVariantList KLRequesterEvenement::executeResults(const QList<KLColonneTri> &tri, bool withOnlyID)
{
    // CodeID or * must stay the first item: the union puts the view's name in front of the list,
    // and so qualifies that item alone.
    QString select = withOnlyID ? QStringLiteral("CodeID") : QStringLiteral("*");
    QString order;
    QString extras;
    QString ownerJoins;
    for (const KLColonneTri &key : tri) {
        const SortKey k
            = sortKey(key.mTypeColonne(), key.mTriAsc() ? QStringLiteral("ASC") : QStringLiteral("DESC"));
        select += k.flag;
        // Ascending keys 104 then 103 give " Order By hasVille ASC, VilleUCD ASC, codeLieu ASC". A
        // key that does not order still adds its flag and its extra columns.
        if (key.isOrdonne())
            order += (order.isEmpty() ? QStringLiteral(" Order By ") : QStringLiteral(", ")) + k.item;
        extras += k.extra;
        // Keys 108 and 109 together need the identifier only once; the search in the text prevents
        // a second one.
        if (k.ownerColumn && !extras.contains(QStringLiteral(" codeIndi")))
            extras += QStringLiteral(", indi.CodeID as codeIndi");
        if (k.surnameJoin)
            joinOnce(ownerJoins, QStringLiteral("noms"),
                QStringLiteral(" LEFT OUTER JOIN Noms noms ON indi.CodeNom = noms.CodeID"));
    }
    // createColumnView() does not move the chain on, so the next name is still that of the column
    // view just built.
    const QString view = nomNextVue();
    // With a single select, the order can name the view's columns directly and the extras are not
    // needed.
    if (!m_isFiltreSurIndividu)
        return selectRowsOrdered(QStringLiteral("SELECT %1 FROM %2").arg(select, view), order, withOnlyID);

    QStringList ownerConditions;
    int rank = 0;
    // The Sosa numbers, first-name and profession links may give a person
    // more than one row.
    bool oneRowPerOwner = true;
    // The rank counts event filters as well, though they yield no condition here; it only has to
    // differ from one filter to the next. The joins are completed in this loop, before the
    // selections are put together.
    for (const KLFiltre &filtre : std::as_const(m_listeFiltres)) {
        const QString condition = ownerCondition(filtre, rank++, ownerJoins);
        if (!condition.isEmpty())
            ownerConditions << condition;
        const int type = filtre.getTypeFiltre();
        if (type == 8 || type == 213 || type == 214)
            oneRowPerOwner = false;
    }
    const QString where = KLSearchClauses::where(ownerConditions, tousLesFiltres());
    // With the owner's identifier among the columns, the three selections
    // cannot give one row twice (identifiers are unique across the tables,
    // and the wife's selection leaves out a union whose wife is its husband)
    // as long as each owner gives one row: they are simply put together,
    // without the cost of merging identical rows.
    const bool disjoint = oneRowPerOwner && extras.contains(QStringLiteral(" codeIndi"));
    const QString notTwice = QStringLiteral("unions.Epouse IS NOT unions.Epoux");
    // IS NOT also holds when the husband is NULL, where != would give NULL and lose the wife's
    // row. The 7 characters skipped are " WHERE ", and the parentheses keep an OR between the
    // owner conditions from escaping the added AND.
    const QString wifeWhere = !disjoint ? where
        : where.isEmpty()               ? QStringLiteral(" WHERE ") + notTwice
                                        : QStringLiteral(" WHERE (%1) AND %2").arg(where.mid(7), notTwice);
    // For event 40 of a union between persons 12 and 15, selecting codeIndi gives two distinct
    // rows. Without any owner column both rows are alike, and UNION merges them into one.
    const QString join = disjoint ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
    const QString head = QStringLiteral("SELECT %1.%2%3 FROM %1").arg(view, select, extras);
    // The inner join keeps only events whose owner is an individual; those of unions find no match
    // and come from the two other selections.
    const QString byIndividual
        = QStringLiteral("%1 INNER JOIN individus indi ON (%2.CodeProprietaire = indi.CodeID)%3%4")
              .arg(head, view, ownerJoins, where);
    // The unions come first, so that the database can leave out the other
    // events before it looks up their places.
    const QString spouseHead
        = QStringLiteral("SELECT %1.%2%3 FROM Unions unions INNER JOIN %1").arg(view, select, extras);
    // %5 is the spouse column, so one text serves for husband and wife.
    const QString bySpouse = QStringLiteral("%1 ON (%2.CodeProprietaire = unions.CodeID) "
                                            "INNER JOIN individus indi ON (unions.%5 = indi.CodeID)%3%4");
    // The selections share one column list, as a compound select requires, and the order is
    // applied to their combined rows.
    const QString sql = byIndividual + join
        + bySpouse.arg(spouseHead, view, ownerJoins, where, QStringLiteral("Epoux")) + join
        + bySpouse.arg(spouseHead, view, ownerJoins, wifeWhere, QStringLiteral("Epouse"));
    return selectRowsOrdered(sql, order, withOnlyID);
}
