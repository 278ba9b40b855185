// The filter step of the event search, and the owner conditions that its
// result step applies.

#include "Database/Requetes/Requester/KLRequesterEvenement.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Database/Requetes/Requester/KLSearchClauses.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QRegularExpression>

namespace
{

// Checks the types asked of an event search and turns its filters into SQL conditions, in two
// groups. Conditions on the event go into the one filter view made by executeFiltresChampPropre().
// Filters on the owner only raise m_isFiltreSurIndividu there; the result step later calls
// ownerCondition() for each filter and places the text in its owner union. An empty condition
// means that the filter adds no restriction, while a comparison or value that cannot be used is
// recorded through refuseFilter().
bool isOwnerFilter(int type)
{
    switch (type) {
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
    case 211:
    case 213:
    case 214:
        return true;
    default:
        return false;
    }
}

// Numbers reach the SQL text through this and real(), because a view takes no bound parameters.
QString num(qint64 value)
{
    return KLSqlLiteral::integer(value);
}

QString real(double value)
{
    return KLSqlLiteral::real(value);
}

// The event types of filter 204: a text of integers separated by commas
// (blanks allowed), or a list of numbers. Empty when the value holds
// anything else or no type at all.
QStringList eventTypes(const QVariant &value)
{
    QStringList items;
    // Only a QVariantList is read item by item; a value of another type goes through its text.
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        for (const QVariant &item : value.toList())
            items << item.toString();
    } else {
        // An empty text splits into one empty item, which does not read as a number, so it is
        // refused like "4,,7".
        items = value.toString().split(QLatin1Char(','));
    }
    QStringList types;
    for (const QString &item : std::as_const(items)) {
        bool ok = false;
        const qint64 type = item.trimmed().toLongLong(&ok);
        // One unreadable item rejects the whole list, rather than searching on part of it.
        if (!ok)
            return {};
        // The number is written anew from its value, so nothing of the caller's text enters the
        // statement: " 12, 7" becomes "12" and "7".
        types << num(type);
    }
    return types;
}

} // namespace

bool KLRequesterEvenement::verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const
{
    for (const KLFiltre &filtre : m_listeFiltres) {
        const int type = filtre.getTypeFiltre();
        // Owner types 3 to 11 lie outside the range and need the list; 211, 213 and 214 satisfy
        // both tests. A new filter type needs a place here and in one of the two condition
        // methods.
        if (!isOwnerFilter(type) && (type < 200 || type > 214))
            return false;
    }
    for (const KLColonne &colonne : m_listeColonnes) {
        if (colonne.getTypeColonne() < 101 || colonne.getTypeColonne() > 120)
            return false;
    }
    for (const KLColonneTri &key : tri) {
        // Sort types share the numbering of the columns, and sortKey() has a case for each of
        // these twenty values.
        if (key.mTypeColonne() < 101 || key.mTypeColonne() > 120)
            return false;
    }
    return true;
}

qint64 KLRequesterEvenement::executeFiltresChampPropre(QList<KLFiltre> &filtres)
{
    // Cleared before the loop so that an owner filter since removed no longer counts. The column
    // step runs after this one and raises the flag again if an owner column asks for it.
    m_isFiltreSurIndividu = false;
    QString from = QStringLiteral("FROM Evenements");
    QStringList conditions;
    // By reference, since each filter is marked as processed in the list itself.
    for (KLFiltre &filtre : filtres) {
        const int type = filtre.getTypeFiltre();
        if (isOwnerFilter(type)) {
            m_isFiltreSurIndividu = true;
            // The age comparison is checked here although its condition is written in the result
            // step: ownerCondition() is const and cannot record an error.
            if (type == 9 && KLRequesterIndividu::ageOperator(filtre.getTypeComparaison()).isEmpty())
                refuseFilter(filtre, QStringLiteral("the age of the event's owner"));
        } else {
            const QString condition = eventCondition(filtre, from);
            // An empty text must stay out of the list, or it would leave an AND or OR with nothing
            // beside it.
            if (!condition.isEmpty())
                conditions << condition;
        }
        filtre.setIsTraite(true);
    }
    // Owner filters are not in this list. With them alone the view holds all the events, and the
    // column step can recognise its text and read the table directly.
    const QString where = KLSearchClauses::where(conditions, tousLesFiltres());
    // The place join is on the place's identifier: each event comes once,
    // and the view needs no DISTINCT (which would keep the database from
    // reading the events straight through the views that follow).
    doRequeteSQL(QStringLiteral("CREATE TEMPORARY VIEW %1 AS SELECT Evenements.CodeID %2%3")
                     .arg(nomNextVue(), from, where));
    // The whole list counts as consumed, since each filter was marked above, so nothing is left
    // for the second stage of the filter loop.
    return filtres.size();
}

QString KLRequesterEvenement::eventCondition(const KLFiltre &filtre, QString &from)
{
    const int type = filtre.getTypeFiltre();
    const int code = filtre.getTypeComparaison();
    const QVariant &value = filtre.getValeurFiltre();
    switch (type) {
    case 200:
        // Comparison 2 is the equality; another code leaves the filter without effect instead of
        // refusing it.
        return code == 2 ? QStringLiteral("Evenements.Prive = ") + num(value.toLongLong()) : QString();
    case 201:
        return code == 2 ? QStringLiteral("Evenements.RechercheActe = ") + num(value.toLongLong())
                         : QString();
    case 202:
        if (code != 2)
            return {};
        // An undated event may hold NULL or 0.0, and ifnull() brings both to 0.0. A true value
        // asks for dated events, a false one for undated events.
        return QStringLiteral("ifnull(Evenements.DateTri,0.0) %1 0.0")
            .arg(value.toBool() ? QStringLiteral("!=") : QStringLiteral("="));
    case 203: {
        const QString op = KLSearchClauses::dateOperator(code);
        if (op.isEmpty()) {
            refuseFilter(filtre, QStringLiteral("the date of an event"));
            return {};
        }
        // A NULL date is compared as 0.0; without ifnull() the test would be NULL and could not
        // hold under any ordinary comparison.
        return QStringLiteral("ifnull(Evenements.DateTri,0.0) %1 %2")
            .arg(op, real(KLSearchClauses::dateSortValue(value)));
    }
    case 204: {
        if (code != 2 && code != 3) {
            refuseFilter(filtre, QStringLiteral("the types of an event"));
            return {};
        }
        const QStringList types = eventTypes(value);
        if (types.isEmpty()) {
            refuseFilter(filtre, QStringLiteral("event types are integers separated by commas"));
            return {};
        }
        // Comparison 2 with the value "4, 12" gives "Evenements.EventType IN (4, 12)"; comparison
        // 3 gives NOT IN with the same list.
        return QStringLiteral("Evenements.EventType %1 (%2)")
            .arg(code == 2 ? QStringLiteral("IN") : QStringLiteral("NOT IN"),
                types.join(QStringLiteral(", ")));
    }
    case 205:
        if (code != 2)
            return {};
        // A place code of 0 means that the event has no place.
        return QStringLiteral("Evenements.CodeLieu %1 0")
            .arg(value.toBool() ? QStringLiteral("!=") : QStringLiteral("="));
    case 206:
    case 207:
    case 208:
    case 209:
    case 210:
        // The five place filters share this join, so it is added through joinOnce: a second copy
        // under the same name would make the Lieux columns ambiguous.
        KLSearchClauses::joinOnce(from, QStringLiteral("Lieux"),
            QStringLiteral(" INNER JOIN Lieux ON Evenements.CodeLieu = Lieux.CodeID"));
        return QStringLiteral("Lieux.") + KLSearchClauses::placeFieldTest(type, code, value.toString());
    case 212: {
        bool ok = false;
        const qint64 day = value.toLongLong(&ok);
        // A missing option reads as 0, which asks for the exact day.
        const qint64 precision = filtre.getOption().value(QStringLiteral("withPrecision")).toLongLong();
        if (!ok || day < 1 || day > 366 || precision < 0) {
            refuseFilter(filtre, QStringLiteral("a day of the year is 1 to 366, its precision 0 or more"));
            return {};
        }
        if (precision == 0)
            return QStringLiteral("Evenements.JourDeLAnnee = ") + num(day);
        // The span runs forward from the day. Day 100 with precision 5 covers 100 to 105. Day 360
        // with precision 10 would reach 370, so it takes the form below: from 360 on, or up to 4.
        if (day + precision <= 366)
            return QStringLiteral("(Evenements.JourDeLAnnee >= %1 AND Evenements.JourDeLAnnee <= %2)")
                .arg(num(day), num(day + precision));
        // The span wraps past the end of the year; undated days (0) never pass.
        return QStringLiteral("((Evenements.JourDeLAnnee >= %1 OR Evenements.JourDeLAnnee <= %2) AND "
                              "Evenements.JourDeLAnnee != 0)")
            .arg(num(day), num(day + precision - 366));
    }
    default:
        // 211, 213 and 214 are owner filters; nothing else passes the check.
        return {};
    }
}

QString KLRequesterEvenement::ownerCondition(const KLFiltre &filtre, int rank, QString &joins) const
{
    const int type = filtre.getTypeFiltre();
    const int code = filtre.getTypeComparaison();
    // Read once for all the types; a value that is not a number gives 0. Type 11 does not use it.
    const qint64 value = filtre.getValeurFiltre().toLongLong();
    const QString noDate = real(kNoDateSortValue);
    // Handled before the test on comparison 2, because an age takes the comparisons that
    // ageOperator() knows. An owner without a birth date passes as well.
    if (type == 9) {
        // The same bound as the individual search: born on the very day
        // counts as old enough.
        return QStringLiteral(
            "(ifnull(indi.MainEventNaissanceTri,%1) = %1 OR indi.MainEventNaissanceTri %2 %3)")
            .arg(noDate, KLRequesterIndividu::ageOperator(code),
                real(KLRequesterIndividu::sortValueYearsBeforeToday(value)));
    }
    if (code != 2)
        return {};
    // Each filter joins under aliases of its own, so that two filters of one
    // kind never clash.
    auto aliased = [rank](const char *name) { return QLatin1String(name) + num(rank); };
    switch (type) {
    case 3:
        return QStringLiteral("indi.Marque = ") + num(value);
    case 4:
        return QStringLiteral("indi.Confidentiel = ") + num(value);
    case 5:
        return QStringLiteral("indi.Secondaire = ") + num(value);
    // A person with several rows in NumerosSosa comes out several times; executeResults()
    // therefore keeps the merging UNION for this type, as for 213 and 214.
    case 8: {
        const QString sosa = aliased("sosa");
        joins += QStringLiteral(" INNER JOIN NumerosSosa %1 ON indi.CodeID = %1.CodeIndi").arg(sosa);
        return QStringLiteral("%1.CodeDeCujus = %2").arg(sosa, num(value));
    }
    // Passes owners with a birth date and no death date who were born no earlier than the
    // preferred maximum age allows. With a limit of 100, that is 100 years before today. Sexe 102
    // is measured against the women's limit, 109 and 63 against the men's; an owner with another
    // value does not pass.
    case 11: {
        const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        const qint64 women = defaults.integerForKey(QStringLiteral("KLPrefsAgeMaxiAuDecesFemme"));
        const qint64 men = defaults.integerForKey(QStringLiteral("KLPrefsAgeMaxiAuDecesHomme"));
        return QStringLiteral(
            "(ifnull(indi.MainEventDecesTri,%1) = %1 AND ifnull(indi.MainEventNaissanceTri,%1) != "
            "%1 AND ((indi.Sexe = 102 AND indi.MainEventNaissanceTri >= %2) OR ((indi.Sexe = "
            "109 OR indi.Sexe = 63) AND indi.MainEventNaissanceTri >= %3)))")
            .arg(noDate, real(KLRequesterIndividu::sortValueYearsBeforeToday(women)),
                real(KLRequesterIndividu::sortValueYearsBeforeToday(men)));
    }
    case 211: {
        const QString nom = aliased("nom");
        joins += QStringLiteral(" INNER JOIN Noms %1 ON indi.CodeNom = %1.CodeID").arg(nom);
        // Without the option, only the surname itself matches. With it, surname 30 whose
        // Rattachement is 12 also matches the surnames that carry 12. A surname whose Rattachement
        // is 0 has an empty subselect and matches through its CodeID alone.
        if (!filtre.getOption().value(QStringLiteral("withVariantes")).toBool())
            return QStringLiteral("%1.CodeID = %2").arg(nom, num(value));
        // The other surnames of the name's variant group, when it has one.
        return QStringLiteral(
            "(%1.CodeID = %2 OR %1.Rattachement IN (SELECT Rattachement FROM Noms WHERE CodeID "
            "= %2 AND Rattachement > 0))")
            .arg(nom, num(value));
    }
    case 213: {
        const QString lien = aliased("lienPrenom");
        // Joined under its own alias, so two first-name filters can each be met by a different
        // link of the same person.
        joins += QStringLiteral(" INNER JOIN LiensPrenoms %1 ON indi.CodeID = %1.XrefIndividu").arg(lien);
        return QStringLiteral("%1.XrefPrenom = %2").arg(lien, num(value));
    }
    case 214: {
        const QString lien = aliased("lienProfession");
        // Works like the first-name links: one row for each matching profession of the person.
        joins += QStringLiteral(" INNER JOIN LiensProfessionsIndi %1 ON indi.CodeID = %1.IndiPtr").arg(lien);
        return QStringLiteral("%1.ProfessionPtr = %2").arg(lien, num(value));
    }
    default:
        // Event filters end here, because executeResults() passes the complete filter list; their
        // conditions are already in the filter view.
        return {};
    }
}
