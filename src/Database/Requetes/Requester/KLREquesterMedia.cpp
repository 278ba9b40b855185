/*
 * Searches the media by turning filters, columns and sort keys into SQL. executeFiltresChampPropre
 * creates a temporary view of the media ids that pass the filters, executeColonnesWithOnlyID joins
 * the requested columns to those ids, and executeResults reads the rows in the order of the sort
 * keys. The three steps depend on each other through the column names in the views, so a name
 * changed in one must be changed in the next. verifieFiltreAndColonne checks that the codes lie in
 * the ranges these steps handle.
 */
#include "Database/Requetes/Requester/KLREquesterMedia.h"

#include "Database/Requetes/Requester/KLSearchClauses.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// Values are written into the SQL as literals, because SQLite does not accept bound parameters
// inside a view.
QString num(qint64 value)
{
    return KLSqlLiteral::integer(value);
}

// The file-name test of a kind of file: 0 images, 1 sounds, 2 videos, 3
// every other file (videos of the later formats count as both), 5 private;
// empty for all files (4) and any other value.
QString fileKindCondition(qint64 kind)
{
    static const QStringList images = { "jpg", "jpeg", "jpe", "pdf", "png", "gif", "bmp" };
    static const QStringList sounds = { "wav", "mp3", "wma" };
    static const QStringList videos = { "mpg", "wmv", "avi", "mov", "mp4", "mpv", "3gp", "m4v", "flv" };
    // For "jpg" this gives FileName LIKE '%.jpg'. SQLite's LIKE ignores the case of ASCII letters
    // by default, so "PHOTO.JPG" matches too.
    auto patterns = [](const QStringList &extensions, const QString &test, const QString &joiner) {
        QStringList items;
        for (const QString &extension : extensions)
            items << QStringLiteral("FileName %1 '%.%2'").arg(test, extension);
        return QLatin1Char('(') + items.join(joiner) + QLatin1Char(')');
    };
    switch (kind) {
    case 0:
        return patterns(images, QStringLiteral("LIKE"), QStringLiteral(" OR "));
    case 1:
        return patterns(sounds, QStringLiteral("LIKE"), QStringLiteral(" OR "));
    case 2:
        return patterns(videos, QStringLiteral("LIKE"), QStringLiteral(" OR "));
    case 3:
        // The NOT LIKE tests must be joined with AND: with OR, a ".jpg" file would pass because it
        // does not end in ".png".
        return patterns(images + QStringList { "mpg", "wmv", "avi" } + sounds, QStringLiteral("NOT LIKE"),
            QStringLiteral(" AND "));
    case 5:
        return QStringLiteral("(Private = 1)");
    default:
        return {};
    }
}

// The media of a person p: of the person, its events, its unions, their
// events, the places of both kinds of events, and the sources cited on them.
QString personMediaCondition(qint64 person)
{
    // The selects do not test what kind of record owns a link; the joins on CodeID decide it. They
    // therefore count on ids that are not shared between persons, unions, events, places and
    // sources.
    const QString p = num(person);
    const QString unionText = QStringLiteral(" UNION SELECT LiensMedias.XrefMedia FROM LiensMedias");
    const QString eventJoin
        = QStringLiteral(" INNER JOIN Evenements ON Evenements.CodeID = LiensMedias.XrefProprietaire");
    const QString unionOfEvent
        = QStringLiteral(" INNER JOIN Unions ON Unions.CodeID = Evenements.CodeProprietaire");
    // The person may be on either side of the union.
    const QString spouse = QStringLiteral(" WHERE (Epoux = %1 OR Epouse = %1)").arg(p);
    const QString placeJoins
        = QStringLiteral(" INNER JOIN Lieux ON Lieux.CodeID = LiensMedias.XrefProprietaire"
                         " INNER JOIN Evenements ON Evenements.CodeLieu = Lieux.CodeID");
    const QString sourceJoins
        = QStringLiteral(" INNER JOIN Sources ON Sources.CodeID = LiensMedias.XrefProprietaire"
                         " INNER JOIN LiensSources ON Sources.CodeID = LiensSources.XrefSource"
                         " INNER JOIN Evenements ON Evenements.CodeID = LiensSources.XrefProprietaire");
    const QString ownEvent = QStringLiteral(" WHERE Evenements.CodeProprietaire = ") + p;
    // The selects follow in this order: the person's own links, its events, its unions, the events
    // of the unions, the places of both kinds of events, then the sources of both. UNION drops a
    // media found by several of them.
    return QStringLiteral(
               "Medias.CodeID IN (SELECT LiensMedias.XrefMedia FROM LiensMedias WHERE XrefProprietaire = ")
        + p + unionText + eventJoin + ownEvent + unionText
        + QStringLiteral(" INNER JOIN Unions ON Unions.CodeID = LiensMedias.XrefProprietaire") + spouse
        + unionText + eventJoin + unionOfEvent + spouse + unionText + placeJoins + ownEvent + unionText
        + placeJoins + unionOfEvent + spouse + unionText + sourceJoins + ownEvent + unionText + sourceJoins
        + unionOfEvent + spouse + QLatin1Char(')');
}

// The table of the records that link filters 300 to 306 look for.
QString linkedTable(int type)
{
    // The position is the filter type less 300: type 303 takes index 3, "Lieux". A type outside
    // 300 to 306 would read beyond the table, so the caller turns 307 into 300 first.
    static const char *const tables[]
        = { "Individus", "Sources", "Unions", "Lieux", "Evenements", "Noms", "Prenoms" };
    return QLatin1String(tables[type - 300]);
}

} // namespace

KLREquesterMedia::KLREquesterMedia(
    MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection)
    : KLRequester(document, tousLesFiltres, std::move(connection))
{
}

// One code out of range refuses the whole search: filters run from 300 to 312, columns and sort
// keys from 200 to 207.
bool KLREquesterMedia::verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const
{
    for (const KLFiltre &filtre : m_listeFiltres) {
        if (filtre.getTypeFiltre() < 300 || filtre.getTypeFiltre() > 312)
            return false;
    }
    for (const KLColonne &colonne : m_listeColonnes) {
        if (colonne.getTypeColonne() < 200 || colonne.getTypeColonne() > 207)
            return false;
    }
    for (const KLColonneTri &key : tri) {
        if (key.mTypeColonne() < 200 || key.mTypeColonne() > 207)
            return false;
    }
    return true;
}

qint64 KLREquesterMedia::executeFiltresChampPropre(QList<KLFiltre> &filtres)
{
    QString from = QStringLiteral("FROM Medias");
    QStringList conditions;
    qint64 consumed = 0;
    for (KLFiltre &filtre : filtres) {
        const int type = filtre.getTypeFiltre();
        const int code = filtre.getTypeComparaison();
        const QVariant &value = filtre.getValeurFiltre();
        // The rank is taken before the count goes up, so the first filter gets 0. It makes the
        // aliases unique, which two filters on the same table need.
        const QString rank = num(consumed);
        // A filter is marked and counted even when it adds no condition, as with file kind 4,
        // which stands for all files.
        filtre.setIsTraite(true);
        ++consumed;
        if (type == 310) {
            // Callers pass the folded text; folding again changes nothing.
            const QString v = KLStringCat::upperCaseNoDiacritic(value.toString());
            // Code 5 searches inside the name and code 4 at its start; any other code asks for the
            // whole name.
            if (code == 5 || code == 4)
                conditions << QStringLiteral("Medias.FileNameUCD LIKE ")
                        + KLSqlLiteral::text(KLStringCat::sqlStringForSearchType(
                            v, code == 5 ? KLStringCat::SearchContains : KLStringCat::SearchBeginsWith));
            else
                conditions << QStringLiteral("Medias.FileNameUCD = ") + KLSqlLiteral::text(v);
            continue;
        }
        // The remaining types know only the comparison "equal"; with another code they add nothing
        // to the query.
        if (code != 2)
            continue;
        if (type <= 307) {
            const QString table = type == 307 ? linkedTable(300) : linkedTable(type);
            const QString alias = table.toLower() + rank;
            // The inner join is itself the filter: a media without a link to such a record drops
            // out. Type 303 with rank 1 joins LiensMedias as liens1 and Lieux as lieux1.
            from += QStringLiteral(
                " INNER JOIN LiensMedias liens%1 ON Medias.CodeID = liens%1.XrefMedia INNER JOIN "
                "%2 %3 ON liens%1.XrefProprietaire = %3.CodeID")
                        .arg(rank, table, alias);
            // Types 300 to 306 accept any linked record of their table; 307 also asks for one
            // given person.
            if (type == 307)
                conditions << QStringLiteral("%1.CodeID = %2").arg(alias, num(value.toLongLong()));
            continue;
        }
        QString condition;
        switch (type) {
        case 308:
            condition = fileKindCondition(value.toLongLong());
            break;
        case 309:
            condition = QStringLiteral("Medias.CodeID not in (SELECT XRefMedia FROM LiensMedias)");
            break;
        case 311:
            condition = QStringLiteral("Medias.DateUtilisation > 0");
            break;
        case 312:
            condition = personMediaCondition(value.toLongLong());
            break;
        default:
            break;
        }
        if (!condition.isEmpty())
            conditions << condition;
    }
    const QString where = KLSearchClauses::where(conditions, tousLesFiltres());
    // A media linked to several records comes out of the joins several times, hence the DISTINCT.
    // The three parts go in with a single arg call, so a % inside a LIKE pattern is not taken for
    // a place marker.
    doRequeteSQL(QStringLiteral("CREATE TEMPORARY VIEW %1 AS SELECT DISTINCT(Medias.CodeID) %2%3")
                     .arg(nomNextVue(), from, where));
    return consumed;
}

void KLREquesterMedia::executeColonnesWithOnlyID(bool)
{
    // CodeID is selected in every case, so column 200 needs no branch below. The outer join adds
    // columns without removing ids.
    QString select = QStringLiteral("SELECT media.CodeID");
    QString joins = QStringLiteral("LEFT OUTER JOIN Medias media ON vue.CodeID = media.CodeID");
    for (const KLColonne &colonne : std::as_const(m_listeColonnes)) {
        switch (colonne.getTypeColonne()) {
        case 201:
            select += QStringLiteral(", media.FileName");
            break;
        case 202:
            select += QStringLiteral(", media.FileNameUCD");
            break;
        case 203:
            select += QStringLiteral(", media.DateGed");
            // DateTri is what a sort on column 203 reads, so that column must be indexed when the
            // results are sorted by date; a missing value becomes 0.0.
            if (colonne.isIndexed())
                select += QStringLiteral(", ifnull(media.DateTri,0.0) as DateTri");
            break;
        case 204:
            select += QStringLiteral(", media.MediaIntegre");
            break;
        case 205:
            select += QStringLiteral(", notes.Note");
            KLSearchClauses::joinOnce(joins, QStringLiteral("notes"),
                QStringLiteral(" LEFT OUTER JOIN Notes notes ON vue.CodeID = notes.CodeProprietaire"));
            break;
        case 206:
            select += QStringLiteral(", media.Private");
            break;
        case 207:
            select += QStringLiteral(", media.DateUtilisation");
            break;
        default:
            break;
        }
    }
    createColumnView(select, joins);
}

QVariantList KLREquesterMedia::executeResults(const QList<KLColonneTri> &tri, bool withOnlyID)
{
    QString flag;
    QString order;
    // Keys are appended in list order, so the first one decides and the later ones settle ties.
    for (const KLColonneTri &key : tri) {
        const bool asc = key.mTriAsc();
        switch (key.mTypeColonne()) {
        case 200:
            KLSearchClauses::appendOrder(order, QStringLiteral("CodeID"), asc);
            break;
        // Both name columns sort on FileNameUCD, which only column 202 brings into the view.
        case 201:
        case 202:
            KLSearchClauses::appendOrder(order, QStringLiteral("FileNameUCD"), asc);
            break;
        case 203:
            // Undated media after the dated ones, in both directions.
            flag = QStringLiteral(", (ifnull(DateTri,0.0) = 0.0) hasDate");
            // hasDate is 0 for a dated media and 1 for an undated one, so it sorts ascending
            // whatever the direction of the key, and it must come before DateTri.
            KLSearchClauses::appendOrder(order, QStringLiteral("hasDate"), true);
            KLSearchClauses::appendOrder(order, QStringLiteral("DateTri"), asc);
            break;
        case 204:
            KLSearchClauses::appendOrder(order, QStringLiteral("MediaIntegre"), asc);
            break;
        case 205:
            KLSearchClauses::appendOrder(order, QStringLiteral("Note"), asc);
            break;
        case 206:
            KLSearchClauses::appendOrder(order, QStringLiteral("Private"), asc);
            break;
        case 207:
            KLSearchClauses::appendOrder(order, QStringLiteral("DateUtilisation"), asc);
            break;
        default:
            break;
        }
    }
    // The query text below has no space between the view's name and the order.
    if (!order.isEmpty())
        order.prepend(QLatin1Char(' '));
    // The hasDate flag is added behind these columns, so CodeID and FileName keep their positions
    // with or without a date sort.
    const QString select = withOnlyID ? QStringLiteral("CodeID") : QStringLiteral("CodeID, FileName");
    return selectRows(
        QStringLiteral("SELECT %1%2 FROM %3%4").arg(select, flag, nomNextVue(), order), withOnlyID);
}
