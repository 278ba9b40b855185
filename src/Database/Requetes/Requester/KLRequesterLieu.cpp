/*
 * Turns place search filters into SQL conditions, gathers the matching identifiers in a temporary
 * view, then reads the requested columns back in the requested order. Filter, column and sort
 * codes are checked against the supported ones by one method, and the later steps branch on those
 * same codes. The filter step builds the view of identifiers, the column step joins it back to the
 * places table, and the result step selects from a view named by nomNextVue().
 */
#include "Database/Requetes/Requester/KLRequesterLieu.h"

#include "Database/Requetes/Requester/KLSearchClauses.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Outils/Categories/KLStringCat.h"

KLRequesterLieu::KLRequesterLieu(
    MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection)
    : KLRequester(document, tousLesFiltres, std::move(connection))
{
}

QString KLRequesterLieu::strSQLRechercheAlphabetiqueSurChampLieu(
    int champ, const QString &texte, int typeComparaison, bool withVariantes)
{
    // Callers recognise a rejected field number by the empty string, as any accepted number yields
    // at least a pair of parentheses.
    if (champ < 0 || champ > 5)
        return {};
    const QString v = KLStringCat::upperCaseNoDiacritic(texte);
    QString test;
    if (typeComparaison == 5 || typeComparaison == 4)
        test = QStringLiteral("LIKE ")
            + KLSqlLiteral::text(KLStringCat::sqlStringForSearchType(
                v, typeComparaison == 5 ? KLStringCat::SearchContains : KLStringCat::SearchBeginsWith));
    else
        test = QStringLiteral("= ") + KLSqlLiteral::text(v);
    // The order must follow the field numbers, which start at 1: field 2 reads columns[1], the
    // department.
    static const char *const columns[] = { "Lieux.VilleUCD", "Lieux.DepartementUCD", "Lieux.RegionUCD",
        "Lieux.PaysUCD", "Lieux.CodeLieuUCD" };
    QStringList tests;
    for (int field = 1; field <= 5; ++field) {
        if (champ == 0 || champ == field)
            tests << QLatin1String(columns[field - 1]) + QLatin1Char(' ') + test;
    }
    QString expression = tests.join(QStringLiteral(" OR "));
    // AND binds tighter than OR, so without these parentheses the "AND Rattachement > 0" added
    // below would apply only to the last of the five tests.
    if (tests.size() > 1)
        expression = QLatin1Char('(') + expression + QLatin1Char(')');
    QString condition = QLatin1Char('(') + expression;
    // Inside the subquery, "Lieux" means its own FROM table, so the same expression can be reused
    // unchanged. The "> 0" test matters: a match whose Rattachement is 0 would otherwise bring in
    // every place that has 0 there.
    if (withVariantes)
        condition += QStringLiteral(" OR Lieux.Rattachement IN ( SELECT Rattachement FROM Lieux WHERE %1 AND "
                                    "Rattachement > 0)")
                         .arg(expression);
    return condition + QLatin1Char(')');
}

// Empty lists pass, since a single unsupported code is what makes the result false.
bool KLRequesterLieu::verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const
{
    for (const KLFiltre &filtre : m_listeFiltres) {
        if (filtre.getTypeFiltre() < 500 || filtre.getTypeFiltre() > 502)
            return false;
    }
    for (const KLColonne &colonne : m_listeColonnes) {
        if (colonne.getTypeColonne() != 400 && colonne.getTypeColonne() != 401)
            return false;
    }
    for (const KLColonneTri &key : tri) {
        if (key.mTypeColonne() != 400 && key.mTypeColonne() != 401)
            return false;
    }
    return true;
}

qint64 KLRequesterLieu::executeFiltresChampPropre(QList<KLFiltre> &filtres)
{
    QStringList conditions;
    for (KLFiltre &filtre : filtres) {
        const int code = filtre.getTypeComparaison();
        filtre.setIsTraite(true);
        switch (filtre.getTypeFiltre()) {
        case 500: {
            const QVariantMap &options = filtre.getOption();
            // A missing option gives 0, so the text is searched in all five fields; a missing
            // "withVariantes" likewise reads as false.
            const int champ = options.value(QStringLiteral("champRecherche"), 0).toInt();
            const QString condition
                = strSQLRechercheAlphabetiqueSurChampLieu(champ, filtre.getValeurFiltre().toString(), code,
                    options.value(QStringLiteral("withVariantes")).toBool());
            // A refused filter adds no condition, and the loop goes on with the remaining filters.
            if (condition.isEmpty())
                refuseFilter(filtre, QStringLiteral("the place field is 0 (all) to 5"));
            else
                conditions << condition;
            break;
        }
        case 501:
            // The single arg() call fills all three "%1" with the same person identifier: once as
            // owner of the event, twice as either spouse of the union owning it.
            if (code == 2)
                conditions << QStringLiteral("Lieux.CodeID in (SELECT CodeLieu FROM Evenements WHERE "
                                             "CodeProprietaire = %1 UNION SELECT "
                                             "CodeLieu FROM Evenements INNER JOIN Unions ON "
                                             "Evenements.CodeProprietaire = Unions.CodeID "
                                             "WHERE Epoux = %1 OR Epouse = %1)")
                                  .arg(KLSqlLiteral::integer(filtre.getValeurFiltre().toLongLong()));
            break;
        case 502:
            if (code == 2)
                conditions << QStringLiteral("Lieux.CodeID not in (SELECT CodeLieu FROM Evenements)");
            break;
        default:
            break;
        }
    }
    const QString where = KLSearchClauses::where(conditions, tousLesFiltres());
    // Both values go through one arg() call, so a "%1" typed in the searched text is not taken for
    // a placeholder; chained calls would replace it.
    doRequeteSQL(QStringLiteral("CREATE TEMPORARY VIEW %1 AS SELECT DISTINCT(Lieux.CodeID) FROM Lieux%2")
                     .arg(nomNextVue(), where));
    return filtres.size();
}

// VilleUCD is selected only for an indexed column 401, and executeResults sorts on that name, so a
// sort by town depends on it.
void KLRequesterLieu::executeColonnesWithOnlyID(bool)
{
    QString select = QStringLiteral("SELECT lieu.CodeID");
    for (const KLColonne &colonne : std::as_const(m_listeColonnes)) {
        if (colonne.getTypeColonne() == 401) {
            select += QStringLiteral(", lieu.Ville");
            if (colonne.isIndexed())
                select += QStringLiteral(", lieu.VilleUCD");
        }
    }
    createColumnView(select, QStringLiteral("LEFT OUTER JOIN Lieux lieu ON vue.CodeID = lieu.CodeID"));
}

QVariantList KLRequesterLieu::executeResults(const QList<KLColonneTri> &tri, bool withOnlyID)
{
    QString order;
    // Every code other than 400 sorts by town, which relies on verifieFiltreAndColonne admitting
    // only 400 and 401.
    for (const KLColonneTri &key : tri)
        KLSearchClauses::appendOrder(order,
            key.mTypeColonne() == 400 ? QStringLiteral("CodeID") : QStringLiteral("VilleUCD"), key.mTriAsc());
    // The format has no space between "%2" and "%3", so the clause brings its own; with no sort
    // key nothing is added.
    if (!order.isEmpty())
        order.prepend(QLatin1Char(' '));
    return selectRows(
        QStringLiteral("SELECT %1 FROM %2%3")
            .arg(withOnlyID ? QStringLiteral("CodeID") : QStringLiteral("*"), nomNextVue(), order),
        withOnlyID);
}
