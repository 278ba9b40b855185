/*
 * Turns a search over unions into SQL text in three steps: the filters become a temporary view of
 * union codes, the columns become a select with the joins they need, and the sort keys become
 * flags and an ORDER BY. Type numbers tie the steps together, since a sort key reads columns that
 * the column step put in its select. A join is added when the first filter or column needs it. The
 * support check refuses numbers that the later switches do not handle.
 */
#include "Database/Requetes/Requester/KLRequesterUnion.h"

#include "Database/Requetes/Requester/KLSearchClauses.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"

namespace
{

using KLSearchClauses::appendOrder;
using KLSearchClauses::joinOnce;

// The ranges match the cases of the switches in executeColonnesWithOnlyID and executeResults, so a
// new number has to be added in all three places. 101 and 103 pass, 102 does not.
bool isUnionColumn(int type)
{
    return type == 101 || (type >= 103 && type <= 107) || (type >= 300 && type <= 309);
}

QString num(qint64 value)
{
    return KLSqlLiteral::integer(value);
}

} // namespace

KLRequesterUnion::KLRequesterUnion(
    MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection)
    : KLRequester(document, tousLesFiltres, std::move(connection))
{
}

// One unsupported filter, column or sort key is enough for false; empty lists pass.
bool KLRequesterUnion::verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const
{
    for (const KLFiltre &filtre : m_listeFiltres) {
        const int type = filtre.getTypeFiltre();
        if (type != 8 && type != 202 && type != 203 && (type < 205 || type > 210) && type != 400)
            return false;
    }
    for (const KLColonne &colonne : m_listeColonnes) {
        if (!isUnionColumn(colonne.getTypeColonne()))
            return false;
    }
    for (const KLColonneTri &key : tri) {
        if (!isUnionColumn(key.mTypeColonne()))
            return false;
    }
    return true;
}

// Gathers the conditions and the tables they need, then creates the view in a single statement.
// The returned count is that of the filters handed in, including those that added no condition.
qint64 KLRequesterUnion::executeFiltresChampPropre(QList<KLFiltre> &filtres)
{
    QString from = QStringLiteral("FROM Unions");
    QStringList conditions;
    // Filter 205 and the place filters share this join. A second Evenements without an alias would
    // make its column names ambiguous.
    auto joinEvent = [&from] {
        joinOnce(from, QStringLiteral("Evenements"),
            QStringLiteral(" INNER JOIN Evenements ON Unions.CodeMainEventMariage = Evenements.CodeID"));
    };
    for (KLFiltre &filtre : filtres) {
        const int type = filtre.getTypeFiltre();
        const int code = filtre.getTypeComparaison();
        const QVariant &value = filtre.getValeurFiltre();
        // Marked before any test, so a filter that ends up adding no condition is marked too.
        filtre.setIsTraite(true);
        if (type == 203) {
            // An empty operator means a comparison other than 0, 1 or 2; the filter is then
            // refused, since the condition would have no operator.
            const QString op = KLSearchClauses::dateOperator(code);
            if (op.isEmpty())
                refuseFilter(filtre, QStringLiteral("the date of the marriage"));
            else
                conditions << QStringLiteral("ifnull(Unions.MainEventMariageTri,0.0) %1 %2")
                                  .arg(op, KLSqlLiteral::real(KLSearchClauses::dateSortValue(value)));
            continue;
        }
        if (type >= 206 && type <= 210) {
            // Lieux is reached through the event's CodeLieu, so the event join has to come first
            // in the text.
            joinEvent();
            joinOnce(from, QStringLiteral("Lieux"),
                QStringLiteral(" INNER JOIN Lieux ON Evenements.CodeLieu = Lieux.CodeID"));
            // placeFieldTest starts with a bare column name, which the prefix completes: type 206
            // with comparison 4 gives "Lieux.VilleUCD LIKE ...".
            conditions << QStringLiteral("Lieux.")
                    + KLSearchClauses::placeFieldTest(type, code, value.toString());
            continue;
        }
        if (code != 2)
            continue;
        switch (type) {
        case 8:
            // Two aliases of one table let each spouse be tested separately; the outer joins keep
            // a union where just one of them has a number.
            joinOnce(from, QStringLiteral("sosaEpoux"),
                QStringLiteral(
                    " LEFT OUTER JOIN NumerosSosa sosaEpoux ON Unions.Epoux = sosaEpoux.CodeIndi"));
            joinOnce(from, QStringLiteral("sosaEpouse"),
                QStringLiteral(
                    " LEFT OUTER JOIN NumerosSosa sosaEpouse ON Unions.Epouse = sosaEpouse.CodeIndi"));
            // Both uses of %1 receive the same root. The outer parentheses hold the OR together
            // when the conditions are joined with AND.
            conditions << QStringLiteral("((sosaEpoux.CodeDeCujus = %1 AND sosaEpoux.SosaNum is not null) OR "
                                         "(sosaEpouse.CodeDeCujus = %1 AND sosaEpouse.SosaNum is not null))")
                              .arg(num(value.toLongLong()));
            break;
        case 202:
            // True asks for a dated marriage, false for an undated one; a null sort value counts
            // as 0.0 and so as undated.
            conditions << QStringLiteral("ifnull(Unions.MainEventMariageTri,0.0) %1 0.0")
                              .arg(value.toBool() ? QStringLiteral("!=") : QStringLiteral("="));
            break;
        case 205:
            joinEvent();
            conditions << QStringLiteral("Evenements.CodeLieu %1 0")
                              .arg(value.toBool() ? QStringLiteral("!=") : QStringLiteral("="));
            break;
        case 400:
            // False keeps the couples with both partners known; true adds no condition.
            if (!value.toBool())
                conditions << QStringLiteral("(Unions.Epoux > 0 AND Unions.Epouse > 0)");
            break;
        default:
            break;
        }
    }
    const QString where = KLSearchClauses::where(conditions, tousLesFiltres());
    // SQLite accepts no bound parameters in a view, so the values stand in the text as literals.
    // One arg() call with three texts replaces in a single pass, which leaves a "%2" inside a
    // searched name as it is. DISTINCT is needed because NumerosSosa may hold several rows for one
    // person.
    doRequeteSQL(QStringLiteral("CREATE TEMPORARY VIEW %1 AS SELECT DISTINCT(Unions.CodeID) %2%3")
                     .arg(nomNextVue(), from, where));
    return filtres.size();
}

// Builds the select list and the joins side by side, one column at a time. The flag is ignored,
// because executeResults may sort on these columns even when it returns codes alone.
void KLRequesterUnion::executeColonnesWithOnlyID(bool)
{
    QString select = QStringLiteral("SELECT u.CodeID");
    // The text starts with a join, so createColumnView has to put a source named vue ahead of it.
    // Outer joins keep a union whose event, place or spouse is missing.
    QString joins = QStringLiteral("LEFT OUTER JOIN Unions u ON vue.CodeID = u.CodeID");
    auto join = [&joins](const char *alias, const char *text) {
        joinOnce(joins, QLatin1String(alias), QLatin1String(text));
    };
    // The event comes first because the place is found through event.CodeLieu. Columns 101 and 104
    // together still give one event join.
    auto joinPlace = [&join] {
        join("event", " LEFT OUTER JOIN Evenements event ON u.CodeMainEventMariage = event.CodeID");
        join("lieu", " LEFT OUTER JOIN Lieux lieu ON event.CodeLieu = lieu.CodeID");
    };
    // Individus goes in first, since the name and the number are found through its columns. With
    // columns 305 then 304, the first call adds epoux and nomEpoux, the second numSosaEpoux alone.
    auto joinSpouse = [&join](bool husband, bool sosa, bool name) {
        if (husband) {
            join("epoux", " LEFT OUTER JOIN Individus epoux ON u.Epoux = epoux.CodeID");
            if (sosa)
                join("numSosaEpoux",
                    " LEFT OUTER JOIN NumerosSosa numSosaEpoux ON epoux.CodeID = numSosaEpoux.CodeIndi");
            if (name)
                join("nomEpoux", " LEFT OUTER JOIN Noms nomEpoux ON epoux.CodeNom = nomEpoux.CodeID");
        } else {
            join("epouse", " LEFT OUTER JOIN Individus epouse ON u.Epouse = epouse.CodeID");
            if (sosa)
                join("numSosaEpouse",
                    " LEFT OUTER JOIN NumerosSosa numSosaEpouse ON epouse.CodeID = numSosaEpouse.CodeIndi");
            if (name)
                join("nomEpouse", " LEFT OUTER JOIN Noms nomEpouse ON epouse.CodeNom = nomEpouse.CodeID");
        }
    };
    for (const KLColonne &colonne : std::as_const(m_listeColonnes)) {
        const bool indexed = colonne.isIndexed();
        // The twin is the form that executeResults sorts on, and it is added for an indexed column
        // only. A column without a twin is sorted on the item itself.
        auto add = [&](const char *item, const char *twin = "") {
            select += QLatin1String(item);
            if (indexed)
                select += QLatin1String(twin);
        };
        switch (colonne.getTypeColonne()) {
        case 101:
            // A sort on 101 reads DateTri, so it needs this column to be present and indexed.
            add(", event.DateGed", ", ifnull(event.DateTri,0.0) as DateTri");
            join("event", " LEFT OUTER JOIN Evenements event ON u.CodeMainEventMariage = event.CodeID");
            break;
        case 103:
            add(", lieu.CodeID as codeLieu");
            joinPlace();
            break;
        case 104:
            add(", lieu.Ville", ", ifnull(lieu.VilleUCD,'') as VilleUCD");
            joinPlace();
            break;
        case 105:
            add(", lieu.Departement", ", ifnull(lieu.DepartementUCD,'') as DepartementUCD");
            joinPlace();
            break;
        case 106:
            add(", lieu.Region", ", ifnull(lieu.RegionUCD,'') as RegionUCD");
            joinPlace();
            break;
        case 107:
            add(", lieu.Pays", ", ifnull(lieu.PaysUCD,'') as PaysUCD");
            joinPlace();
            break;
        case 300:
            add(", u.TypeUnion", ", u.TypeUnionUCD");
            break;
        case 301:
            add(", u.NombreEnfants");
            break;
        case 302:
            add(", u.NombreMedias");
            break;
        case 303:
            add(", u.CodeNote");
            break;
        case 304:
            add(", numSosaEpoux.SosaNum as SosaNumEpoux");
            joinSpouse(true, true, false);
            break;
        case 305:
            // The sort on 305 uses the aliases nomEpouxTri and prenomEpouxUCD, so a renaming has
            // to be made in both methods.
            add(", nomEpoux.Nom as nomEpoux, epoux.Prenoms as prenomEpoux",
                ", nomEpoux.NomTri as nomEpouxTri, epoux.PrenomsUCD as prenomEpouxUCD");
            joinSpouse(true, false, true);
            break;
        case 306:
            add(", u.AgeUnionEpouxTri");
            break;
        case 307:
            add(", numSosaEpouse.SosaNum as SosaNumEpouse");
            joinSpouse(false, true, false);
            break;
        case 308:
            add(", nomEpouse.Nom as nomEpouse, epouse.Prenoms as prenomEpouse",
                ", nomEpouse.NomTri as nomEpouseTri, epouse.PrenomsUCD as prenomEpouseUCD");
            joinSpouse(false, false, true);
            break;
        case 309:
            add(", u.AgeUnionEpouseTri");
            break;
        default:
            break;
        }
    }
    createColumnView(select, joins);
}

// The first key weighs most. Key 104 descending with codes alone gives "SELECT CodeID,
// (length(VilleUCD) = 0 OR VilleUCD ISNULL) hasVille", then the view, then "Order By hasVille ASC,
// VilleUCD DESC".
QVariantList KLRequesterUnion::executeResults(const QList<KLColonneTri> &tri, bool withOnlyID)
{
    // Flags are appended to this list even for codes alone, because the ORDER BY names them by
    // alias.
    QString select = withOnlyID ? QStringLiteral("CodeID") : QStringLiteral("*");
    QString order;
    const QString noPrenoms = KLSqlLiteral::text(QString(4, QChar(0xFF)));
    for (const KLColonneTri &key : tri) {
        const bool asc = key.mTriAsc();
        // The flag of a missing value sorts ascending, before the value.
        auto emptyLast = [&](const QString &flag, const QString &test, const QString &column) {
            // The test gives 0 for a present value and 1 for a missing one, so asc affects the
            // value alone. The parentheses hold a test with OR together as one expression.
            select += QStringLiteral(", (%1) %2").arg(test, flag);
            appendOrder(order, flag, true);
            appendOrder(order, column, asc);
        };
        // The length of null is null, not 0, so null needs a test of its own.
        auto noText
            = [](const QString &column) { return QStringLiteral("length(%1) = 0 OR %1 ISNULL").arg(column); };
        auto noReal
            = [](const QString &column) { return QStringLiteral("ifnull(%1,0.0) = 0.0").arg(column); };
        // The surname leads, so the flag acts within one surname: there, rows whose first name
        // equals the noPrenoms text come last in both directions.
        auto spouseName = [&](const QString &flag, const QString &nom, const QString &prenom) {
            select += QStringLiteral(", (%1 = %2) %3").arg(prenom, noPrenoms, flag);
            appendOrder(order, nom, asc);
            appendOrder(order, flag, true);
            appendOrder(order, prenom, asc);
        };
        switch (key.mTypeColonne()) {
        case 101:
            emptyLast(
                QStringLiteral("hasDate"), noReal(QStringLiteral("DateTri")), QStringLiteral("DateTri"));
            break;
        case 103:
            appendOrder(order, QStringLiteral("codeLieu"), asc);
            break;
        case 104:
            emptyLast(
                QStringLiteral("hasVille"), noText(QStringLiteral("VilleUCD")), QStringLiteral("VilleUCD"));
            break;
        case 105:
            emptyLast(QStringLiteral("hasDepartement"), noText(QStringLiteral("DepartementUCD")),
                QStringLiteral("DepartementUCD"));
            break;
        case 106:
            emptyLast(QStringLiteral("hasRegion"), noText(QStringLiteral("RegionUCD")),
                QStringLiteral("RegionUCD"));
            break;
        case 107:
            emptyLast(
                QStringLiteral("hasPays"), noText(QStringLiteral("PaysUCD")), QStringLiteral("PaysUCD"));
            break;
        case 300:
            appendOrder(order, QStringLiteral("TypeUnionUCD"), asc);
            break;
        case 301:
            appendOrder(order, QStringLiteral("NombreEnfants"), asc);
            break;
        case 302:
            appendOrder(order, QStringLiteral("NombreMedias"), asc);
            break;
        case 303:
            // The flag alone, in the requested direction.
            select += QStringLiteral(", (CodeNote > 0) hasNote");
            // Descending puts the unions with a note, flag 1, first; the note codes themselves do
            // not affect the order.
            appendOrder(order, QStringLiteral("hasNote"), asc);
            break;
        case 304:
            emptyLast(QStringLiteral("hasNumSosaEpoux"), QStringLiteral("SosaNumEpoux ISNULL"),
                QStringLiteral("SosaNumEpoux"));
            break;
        case 305:
            spouseName(QStringLiteral("hasPrenomEpoux"), QStringLiteral("nomEpouxTri"),
                QStringLiteral("prenomEpouxUCD"));
            break;
        case 306:
            emptyLast(QStringLiteral("hasDateUnionEpoux"), noReal(QStringLiteral("AgeUnionEpouxTri")),
                QStringLiteral("AgeUnionEpouxTri"));
            break;
        case 307:
            emptyLast(QStringLiteral("hasNumSosaEpouse"), QStringLiteral("SosaNumEpouse ISNULL"),
                QStringLiteral("SosaNumEpouse"));
            break;
        case 308:
            spouseName(QStringLiteral("hasPrenomEpouse"), QStringLiteral("nomEpouseTri"),
                QStringLiteral("prenomEpouseUCD"));
            break;
        case 309:
            emptyLast(QStringLiteral("hasDateUnionEpouse"), noReal(QStringLiteral("AgeUnionEpouseTri")),
                QStringLiteral("AgeUnionEpouseTri"));
            break;
        default:
            break;
        }
    }
    // appendOrder starts with "Order By" and no blank, which would run into the view name.
    if (!order.isEmpty())
        order.prepend(QLatin1Char(' '));
    return selectRows(QStringLiteral("SELECT %1 FROM %2%3").arg(select, nomNextVue(), order), withOnlyID);
}
