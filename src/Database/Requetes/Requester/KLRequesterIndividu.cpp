/*
 * Builds the two last SQL stages of a search over individuals: a temporary view that adds the
 * requested columns to the filtered identifiers, then the sorted and limited SELECT that reads it.
 * The column stage joins tables to the actual view and gives the next view its column names; the
 * result stage sorts by those same names, so the two switches on the column type must stay in
 * step. Both depend on the type ranges accepted by verifieFiltreAndColonne() and on the ancestry
 * and descendancy roots set while the computed filters are prepared. Results reduced to
 * identifiers finally go through applyPostFilters().
 */
#include "Database/Requetes/Requester/KLRequesterIndividu.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Dates/KLDate.h"

namespace
{

// The sort value of a missing main birth or death date.
QString noDate()
{
    // The same literal goes into the ifnull() of the column view and into the equality test of the
    // sort, so a missing date is recognised there by exact comparison.
    return KLSqlLiteral::real(kNoDateSortValue);
}

// The no-first-name marker of "Individus.PrenomsUCD".
QString noPrenoms()
{
    // Four characters U+00FF. The sort compares the whole column value with this string, so a
    // change of its length or character would stop the match.
    return QString(4, QChar(0xFF));
}

// The number runs from 0 to 12: column types 20 to 29 give 0 to 9 and types 37 to 39 give 10 to
// 12, so type 38 reads "Champ11".
QString userField(int number)
{
    return QStringLiteral("Champ") + QString::number(number);
}

} // namespace

KLRequesterIndividu::KLRequesterIndividu(
    MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection)
    : KLRequester(document, tousLesFiltres, std::move(connection))
{
    // The number ends each table name, so requesters with different numbers can work on one
    // connection without touching each other's temporary tables.
    const QString number = QString::number(mNumeroRequester());
    // Pairs each member with the stem of its name, so that naming a table and registering it
    // happen in one loop. A new work table needs an entry here.
    const std::pair<QString *, const char *> tables[] = { { &m_nomTableAscendance, "Ascendance_Requester" },
        { &m_nomTableDescendance, "Descendance_Requester" },
        { &m_nomTableRechercheDansArray, "Recherche_Array" }, { &m_nomTableSetA, "EnsembleA_Requester" },
        { &m_nomTableSetB, "EnsembleB_Requester" }, { &m_nomTableSetC, "EnsembleC_Requester" } };
    for (const auto &[name, stem] : tables) {
        *name = QLatin1String(stem) + number;
        // Registration is what lets free() drop the table; a table left out would stay on the
        // connection.
        addWorkTable(*name);
    }
}

double KLRequesterIndividu::sortValueYearsBeforeToday(qint64 years)
{
    // Delegated so that the age filters and the exclusion by minimum age count years in the same
    // way.
    return KLPersonExclusion::sortValueYearsBeforeToday(years);
}

QString KLRequesterIndividu::ageOperator(int comparison)
{
    switch (comparison) {
    case 0:
        return QStringLiteral("<=");
    case 1:
        return QStringLiteral(">");
    case 2:
        return QStringLiteral("=");
    default:
        return {};
    }
}

bool KLRequesterIndividu::verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const
{
    for (const KLFiltre &filtre : m_listeFiltres) {
        // The cast turns a negative type into a very large number, which then fails the range
        // tests below without a test of its own.
        const auto t = static_cast<unsigned>(filtre.getTypeFiltre());
        // Above 199 the subtraction cannot wrap. For example 204 passes (4 is at most 25 and 204
        // is below 205), 210 falls in the refused block 205 to 214, 215 passes again, and 226
        // fails because 26 exceeds 25. Types 70 to 99 and 103 to 199 fail in the first branch.
        const bool accepted = t <= 199 ? (t < 70 || (t >= 100 && t <= 102))
                                       : (t - 200 <= 25 && t != 202 && (t < 205 || t > 214));
        if (!accepted)
            return false;
    }
    for (const KLColonne &colonne : m_listeColonnes) {
        if (static_cast<unsigned>(colonne.getTypeColonne()) > 39)
            return false;
    }
    // Sort keys are checked as strictly as columns because the default branch of executeResults()
    // turns any type it does not list into a user field number, without a range check.
    for (const KLColonneTri &key : tri) {
        if (static_cast<unsigned>(key.mTypeColonne()) > 39)
            return false;
    }
    return true;
}

void KLRequesterIndividu::executeColonnesWithOnlyID(bool withOnlyID)
{
    // The filter view is on the left of the outer join, and the further joins are outer joins too,
    // so a person who has no birth event, place or Sosa number keeps its row, with null in those
    // columns.
    QString select = QStringLiteral("SELECT indi.CodeID");
    QString joins = QStringLiteral("LEFT OUTER JOIN Individus indi ON vue.CodeID = indi.CodeID");
    // A root of -1, set when the person of the filter is not in the file, also counts as present:
    // its table exists but is empty, so the joined columns are null.
    const bool withAsc = m_codeIDIndiAscendance != 0;
    const bool withDesc = m_codeIDIndiDescendance != 0;
    // Several columns can need the same table: birth date and birth place both ask for
    // "eventNaiss". The alias is searched with a space on each side, so each join text must write
    // it that way; joining it twice would make its column names ambiguous.
    auto joinOnce = [&joins](const QString &alias, const QString &join) {
        if (!joins.contains(QLatin1Char(' ') + alias + QLatin1Char(' ')))
            joins += join;
    };
    auto joinAsc = [&] {
        joinOnce(QStringLiteral("asc"),
            QStringLiteral(" LEFT OUTER JOIN temp.%1 asc ON indi.CodeID = asc.CodeIndi")
                .arg(m_nomTableAscendance));
    };
    auto joinDesc = [&] {
        joinOnce(QStringLiteral("desc"),
            QStringLiteral(" LEFT OUTER JOIN temp.%1 desc ON indi.CodeID = desc.CodeIndi")
                .arg(m_nomTableDescendance));
    };
    auto joinNaiss = [&] {
        joinOnce(QStringLiteral("eventNaiss"),
            QStringLiteral(
                " LEFT OUTER JOIN Evenements eventNaiss ON indi.CodeMainEventNaissance = eventNaiss.CodeID"));
    };
    auto joinDeces = [&] {
        joinOnce(QStringLiteral("eventDeces"),
            QStringLiteral(
                " LEFT OUTER JOIN Evenements eventDeces ON indi.CodeMainEventDeces = eventDeces.CodeID"));
    };
    for (const KLColonne &colonne : std::as_const(m_listeColonnes)) {
        const int type = colonne.getTypeColonne();
        const bool indexed = colonne.isIndexed();
        switch (type) {
        case 0:
            break;
        case 1:
            // With an ancestry the number comes from the computed table and sorts by
            // "SosaNumDansAscendance". Otherwise it comes from "NumerosSosa", where a person
            // without a number gives null, which the sort tests for.
            if (withAsc) {
                select += QStringLiteral(", asc.SosaNum as SosaAscNum, asc.SosaNumDansAscendance");
                joinAsc();
            } else {
                select += QStringLiteral(", numSosa.SosaNum");
                joinOnce(QStringLiteral("numSosa"),
                    QStringLiteral(" LEFT OUTER JOIN NumerosSosa numSosa ON indi.CodeID = numSosa.CodeIndi"));
            }
            break;
        case 2:
        case 3:
        case 4:
            // These values exist in the computed table alone, so without filter 100 the column is
            // left out of the view.
            if (withAsc) {
                select += type == 2 ? QStringLiteral(", asc.Generation as GenerationAsc")
                    : type == 3     ? QStringLiteral(", asc.Multiple as SosaMultipleAsc")
                                    : QStringLiteral(", asc.FirstSosaNum as FirstSosaNumAsc");
                joinAsc();
            }
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            // As for the ancestry columns, nothing is added without filter 101. Type 6 brings a
            // second column, "codeIDDesc", because its sort orders persons within a generation by
            // it.
            if (withDesc) {
                select += type == 5 ? QStringLiteral(", desc.NumDescendance as numDesc")
                    : type == 6
                    ? QStringLiteral(", desc.Generation as generationDesc, desc.CodeID as codeIDDesc")
                    : type == 7 ? QStringLiteral(", desc.Multiple as multipleDesc")
                                : QStringLiteral(", desc.FirstNumDescendance as firstNumDesc");
                joinDesc();
            }
            break;
        case 9:
            select += QStringLiteral(", indi.Sexe");
            break;
        case 10:
            select += QStringLiteral(", indi.CodeNom");
            break;
        case 11:
            // The sort uses "NomTri" from the person's own row, so a search for identifiers can do
            // without the join to "Noms".
            if (!withOnlyID) {
                select += QStringLiteral(", noms.Nom");
                joinOnce(QStringLiteral("noms"),
                    QStringLiteral(" LEFT OUTER JOIN Noms noms ON indi.CodeNom = noms.CodeID"));
            }
            if (indexed)
                select += QStringLiteral(", indi.NomTri");
            break;
        case 12:
            select += QStringLiteral(", indi.Prenoms");
            if (indexed)
                select += QStringLiteral(", indi.PrenomsUCD");
            break;
        case 13:
            if (!withOnlyID) {
                select += QStringLiteral(", eventNaiss.DateGed as DateNaissance");
                joinNaiss();
            }
            // The sort value is on the person's own row too and needs no event join. The
            // replacement for null gives persons without a birth date the value that the sort then
            // moves to the end.
            if (indexed)
                select += QStringLiteral(", ifnull(indi.MainEventNaissanceTri,%1) as DateNaissanceTri")
                              .arg(noDate());
            break;
        case 14:
            select += QStringLiteral(", lieuNaiss.Ville as VilleNaissance");
            // An empty string instead of null matters to the sort: length('') = 0 gives 1, whereas
            // length(NULL) = 0 gives null, which SQLite would place before the filled values.
            if (indexed)
                select += QStringLiteral(", ifnull(lieuNaiss.VilleUCD,'') as VilleNaissanceTri");
            // The event join must come before the place join, whose ON condition refers to
            // "eventNaiss".
            joinNaiss();
            joinOnce(QStringLiteral("lieuNaiss"),
                QStringLiteral(" LEFT OUTER JOIN Lieux lieuNaiss ON eventNaiss.CodeLieu = lieuNaiss.CodeID"));
            break;
        case 15:
            if (!withOnlyID) {
                select += QStringLiteral(", eventDeces.DateGed as DateDeces");
                joinDeces();
            }
            if (indexed)
                select += QStringLiteral(", ifnull(indi.MainEventDecesTri,%1) as DateDecesTri").arg(noDate());
            break;
        case 16:
            select += QStringLiteral(", lieuDeces.Ville as VilleDeces");
            if (indexed)
                select += QStringLiteral(", ifnull(lieuDeces.VilleUCD,'') as VilleDecesTri");
            // Same order as for the birth place: the death event first, then the place that hangs
            // on it.
            joinDeces();
            joinOnce(QStringLiteral("lieuDeces"),
                QStringLiteral(" LEFT OUTER JOIN Lieux lieuDeces ON eventDeces.CodeLieu = lieuDeces.CodeID"));
            break;
        case 17:
            select += QStringLiteral(", indi.Titre");
            if (indexed)
                select += QStringLiteral(", indi.TitreUCD");
            break;
        case 18:
            select += QStringLiteral(", indi.Profession");
            if (indexed)
                select += QStringLiteral(", indi.ProfessionUCD");
            break;
        case 19:
            select += QStringLiteral(", indi.Numero");
            break;
        case 30:
            select += QStringLiteral(", eventDeces.Cause as CauseDeces");
            if (indexed)
                select += QStringLiteral(", ifnull(eventDeces.CauseUCD,'') as CauseDecesTri");
            joinDeces();
            break;
        case 31:
            select += QStringLiteral(", indi.AgeAuDecesTri");
            break;
        case 32:
            select += QStringLiteral(", indi.NombreUnions");
            break;
        case 33:
            select += QStringLiteral(", indi.NombreEnfants");
            break;
        case 34:
            select += QStringLiteral(", indi.NombreMedias");
            break;
        case 35:
            select += QStringLiteral(", indi.CodeNote");
            break;
        case 36:
            select += QStringLiteral(", indi.DateModification");
            break;
        default:
            // Two separate type ranges share one run of fields: 20 gives "Champ0", 29 gives
            // "Champ9", 37 gives "Champ10" and 39 gives "Champ12". executeResults() repeats this
            // mapping and must agree with it.
            if (type >= 20 && type <= 29)
                select += QStringLiteral(", indi.") + userField(type - 20);
            else if (type >= 37 && type <= 39)
                select += QStringLiteral(", indi.") + userField(type - 27);
            break;
        }
    }
    // The view is created without IF NOT EXISTS, so one left under this name by an earlier run
    // would make the statement fail.
    dropNextVue();
    const QString sql = QStringLiteral("CREATE TEMPORARY VIEW %1 AS %2 FROM %3 vue %4")
                            .arg(nomNextVue(), select, nomActualVue(), joins);
    runStatement(sql);
}

QVariantList KLRequesterIndividu::executeResults(const QList<KLColonneTri> &tri, bool withOnlyID)
{
    QString select = withOnlyID ? QStringLiteral("CodeID") : QStringLiteral("*");
    QString order;
    for (const KLColonneTri &key : tri) {
        const int type = key.mTypeColonne();
        const QString direction = key.mTriAsc() ? QStringLiteral("ASC") : QStringLiteral("DESC");
        QString flag;
        QString item;
        // The flag is 1 for an empty value and is sorted ascending whatever the direction asked,
        // so empty values come last both ways. The direction is added after the item and so
        // reaches the column alone: type 17 descending becomes "hasTitre ASC, TitreUCD DESC".
        auto emptyLast = [&](const QString &flagName, const QString &column) {
            flag = QStringLiteral(", (length(%1) = 0) %2").arg(column, flagName);
            item = QStringLiteral("%1 ASC, %2").arg(flagName, column);
        };
        switch (type) {
        case 0:
            item = QStringLiteral("CodeID");
            break;
        case 1:
            if (m_codeIDIndiAscendance != 0) {
                item = QStringLiteral("SosaNumDansAscendance");
            } else {
                // The flag is 1 for a person without a number, which puts such persons after the
                // numbered ones in both directions.
                flag = QStringLiteral(", (SosaNum ISNULL) hasNumSosa");
                item = QStringLiteral("hasNumSosa ASC, SosaNum");
            }
            break;
        case 2:
            item = QStringLiteral("GenerationAsc");
            break;
        case 3:
            item = QStringLiteral("SosaMultipleAsc");
            break;
        case 4:
            item = QStringLiteral("FirstSosaNumAsc");
            break;
        case 5:
            item = QStringLiteral("numDesc");
            break;
        case 6:
            // Generations stay in ascending order; the direction asked applies to "codeIDDesc"
            // within each generation.
            item = QStringLiteral("generationDesc ASC, codeIDDesc");
            break;
        case 7:
            item = QStringLiteral("multipleDesc");
            break;
        case 8:
            item = QStringLiteral("firstNumDesc");
            break;
        case 9:
            item = QStringLiteral("Sexe");
            break;
        case 10:
            item = QStringLiteral("CodeNom");
            break;
        case 11:
            item = QStringLiteral("NomTri");
            break;
        case 12:
            // A missing first name is stored as a marker, not as an empty string, so the length
            // test of emptyLast() would not find it.
            flag = QStringLiteral(", (PrenomsUCD = %1) hasPrenom").arg(KLSqlLiteral::text(noPrenoms()));
            item = QStringLiteral("hasPrenom ASC, PrenomsUCD");
            break;
        case 13:
            flag = QStringLiteral(", (DateNaissanceTri = %1) hasDateNaissance").arg(noDate());
            item = QStringLiteral("hasDateNaissance, DateNaissanceTri");
            break;
        case 14:
            emptyLast(QStringLiteral("hasVilleNaissance"), QStringLiteral("VilleNaissanceTri"));
            break;
        case 15:
            flag = QStringLiteral(", (DateDecesTri = %1) hasDateDeces").arg(noDate());
            item = QStringLiteral("hasDateDeces ASC, DateDecesTri");
            break;
        case 16:
            emptyLast(QStringLiteral("hasVilleDeces"), QStringLiteral("VilleDecesTri"));
            break;
        case 17:
            emptyLast(QStringLiteral("hasTitre"), QStringLiteral("TitreUCD"));
            break;
        case 18:
            emptyLast(QStringLiteral("hasProfession"), QStringLiteral("ProfessionUCD"));
            break;
        case 19:
            emptyLast(QStringLiteral("hasNumero"), QStringLiteral("Numero"));
            break;
        case 30:
            emptyLast(QStringLiteral("hasCause"), QStringLiteral("CauseDecesTri"));
            break;
        case 31:
            // An age of 0.0 is handled as no age and goes last.
            flag = QStringLiteral(", (AgeAuDecesTri = 0.0) hasDateDeces");
            item = QStringLiteral("hasDateDeces ASC, AgeAuDecesTri");
            break;
        case 32:
            item = QStringLiteral("NombreUnions");
            break;
        case 33:
            item = QStringLiteral("NombreEnfants");
            break;
        case 34:
            item = QStringLiteral("NombreMedias");
            break;
        case 35:
            // Here the direction applies to the flag itself: ascending lists persons with a note
            // first, descending those without.
            flag = QStringLiteral(", (CodeNote = 0) hasNote");
            item = QStringLiteral("hasNote");
            break;
        case 36:
            item = QStringLiteral("DateModification");
            break;
        default: {
            // Reached by types 20 to 29 and 37 to 39, given the earlier range check; type 24 sorts
            // on "Champ4".
            const int field = type <= 29 ? type - 20 : type - 27;
            emptyLast(QStringLiteral("has") + userField(field), userField(field));
            break;
        }
        }
        // The flags are selected as extra columns after the requested ones, so that ORDER BY can
        // name them.
        select += flag;
        // Keys are joined in the order given, the first being the most significant. Surname
        // ascending then birth date descending gives " Order By NomTri ASC, hasDateNaissance,
        // DateNaissanceTri DESC".
        order += (order.isEmpty() ? QStringLiteral(" Order By ") : QStringLiteral(", ")) + item
            + QLatin1Char(' ') + direction;
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2%3").arg(select, nomNextVue(), order);
    // Zero means no limit. The unsigned maximum is capped at the largest signed value, because a
    // negative LIMIT would mean no limit to SQLite. The limit counts rows before the post-filters,
    // which can add or remove persons.
    if (mNombreMaxiResultats() != 0)
        sql += QStringLiteral(" LIMIT ")
            + KLSqlLiteral::integer(static_cast<qint64>(
                std::min<quint64>(mNombreMaxiResultats(), std::numeric_limits<qint64>::max())));
    const QVariantList rows = selectRows(sql, withOnlyID);
    // The post-filters work on bare identifiers, so full rows are returned as they are; after an
    // error nothing further is run on the connection.
    if (!withOnlyID || hasError())
        return rows;
    return applyPostFilters(rows);
}
