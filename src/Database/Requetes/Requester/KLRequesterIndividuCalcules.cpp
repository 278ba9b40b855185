// The computed sets of the individual search: the tables that filters 100
// to 102 fill before the filter view is built, and the post-filters of an
// identifier result. The post-filters work on sets of identifiers held in
// temporary tables, with the persons' flags and birth dates tested in SQL.

#include "Database/Requetes/Requester/KLRequesterIndividu.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLAscendanceMaker.h"
#include "Database/Requetes/Requester/KLDescendanceMaker.h"
#include "Database/Requetes/Requester/KLWorkTable.h"
#include "Dates/KLDate.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"

#include <QHash>

#include <sqlite3.h>

namespace
{

// The fallback serves for a missing key alone. A key that is present with a value that does not
// convert to a number gives 0.
qint64 optionInteger(const QVariantMap &options, const char *key, qint64 absent)
{
    const auto found = options.constFind(QLatin1String(key));
    return found == options.cend() ? absent : found->toLongLong();
}

// As with the integers, the fallback applies when the key is missing, and a stored value is
// converted by QVariant's own rules.
bool optionBool(const QVariantMap &options, const char *key, bool absent)
{
    const auto found = options.constFind(QLatin1String(key));
    return found == options.cend() ? absent : found->toBool();
}

// A date with a day, a month and a year and no qualifier of approximation.
bool isExactDate(const QString &dateGed)
{
    // Tested before parsing, so that a date with a qualifier is refused even when its day, month
    // and year are all given.
    if (dateGed.isEmpty() || KLDate::isDateGedcomApproximative(dateGed))
        return false;
    KLDate date;
    date.initWithGedcom(dateGed, QString());
    return date.day() != 0 && date.month() != 0 && date.year() != 0;
}

// The identifiers of a list value; none when one of its items is not an
// integer.
std::optional<QList<qint64>> integerList(const QVariant &value)
{
    // A typed list is taken as it is; a general list is converted item by item. An empty list of
    // either type is valid and gives an empty list, which is different from the refusal of any
    // other type.
    if (value.metaType() == QMetaType::fromType<QList<qint64>>())
        return value.value<QList<qint64>>();
    if (value.metaType() != QMetaType::fromType<QVariantList>())
        return std::nullopt;
    QList<qint64> ids;
    for (const QVariant &item : value.toList()) {
        bool ok = false;
        const qint64 id = item.toLongLong(&ok);
        // One bad item refuses the whole list: 12, "abc", 15 gives no list at all, not 12 and 15.
        if (!ok)
            return std::nullopt;
        ids << id;
    }
    return ids;
}

} // namespace

// --- The filter stage -------------------------------------------------------------------

void KLRequesterIndividu::prepareFiltresCalcule()
{
    // Settings of an earlier run must not reach this one, so everything returns to its default
    // before the loop: no root, no post-filter, nobody excluded. Zero in a root means that no such
    // filter has been met, which beginComputedTable() and the column view both test.
    m_codeIDIndiAscendance = 0;
    m_codeIDIndiDescendance = 0;
    m_nbCollateraux = 0;
    m_withConjoint = m_withTemoins = m_withIndiLies = false;
    m_withIndiMarques = m_withIndiConfidentiels = m_withIndiSecondaires = true;
    m_ageMinimum = 0;
    m_needToFiltreIndiIncoherent = false;
    m_needToFiltreEnfantConcuHorsMariage = false;
    for (const KLFiltre &filtre : std::as_const(m_listeFiltres)) {
        // Tested before each filter, so that a failed one stops the work and its error is not
        // replaced by a later one.
        if (hasError())
            return;
        switch (filtre.getTypeFiltre()) {
        case 100:
            prepareAscendance(filtre);
            break;
        case 101:
            prepareDescendance(filtre);
            break;
        case 102:
            prepareRechercheDansArray(filtre);
            break;
        default:
            break;
        }
    }
}

void KLRequesterIndividu::readSharedOptions(const QVariantMap &options)
{
    // The value already held serves as the fallback, so when a search has both an ancestry and a
    // descendancy, the second filter changes just the options it names. If the first sets
    // "withConjoint" to true and the second does not mention it, it stays true.
    m_withIndiMarques = optionBool(options, "withIndiMarques", m_withIndiMarques);
    m_withIndiConfidentiels = optionBool(options, "withIndiConfidentiels", m_withIndiConfidentiels);
    m_withIndiSecondaires = optionBool(options, "withIndiSecondaires", m_withIndiSecondaires);
    m_ageMinimum = optionInteger(options, "ageMinimum", m_ageMinimum);
    m_withConjoint = optionBool(options, "withConjoint", m_withConjoint);
    m_withTemoins = optionBool(options, "withTemoins", m_withTemoins);
    m_withIndiLies = optionBool(options, "withIndiLies", m_withIndiLies);
}

// Common start of filters 100 and 101. An empty answer covers two cases for the caller: an error,
// already recorded, or a person who is not in the file, which is no error and leaves an empty
// table.
std::optional<qint64> KLRequesterIndividu::beginComputedTable(
    const KLFiltre &f, qint64 &root, const QStringList &createTable)
{
    // The root is non-zero once a filter of this type has got past its table creation, even at -1
    // for an unknown person, so a second one in the same search is refused before it can empty the
    // table of the first.
    if (root != 0) {
        invalidFilter(
            f, QStringLiteral("a search takes the ancestry and the descendancy of one individual only"));
        return std::nullopt;
    }
    bool ok = false;
    const qint64 individu = f.getValeurFiltre().toLongLong(&ok);
    if (!ok) {
        invalidFilter(f, QStringLiteral("the value is not an identifier"));
        return std::nullopt;
    }
    // The table is made again, empty, also for a person not in the file.
    if (!runStatements(createTable))
        return std::nullopt;
    // Read before the person is looked up, so that the options for spouses, witnesses and
    // exclusions hold even when the person is unknown.
    readSharedOptions(f.getOption());
    // Set before the lookup: from here on the column view joins the computed table, which now
    // exists, whether or not the person is found.
    root = -1;
    if (connexion()
            ->int64ForQuery(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = ?"), { individu })
            .value_or(0)
        == 0)
        return std::nullopt;
    root = individu;
    return individu;
}

void KLRequesterIndividu::prepareAscendance(const KLFiltre &f)
{
    const QVariantMap &options = f.getOption();
    const auto individu = beginComputedTable(
        f, m_codeIDIndiAscendance, KLAscendanceMaker::createTableStatements(m_nomTableAscendance));
    // This option belongs to the ancestry filter alone. It is read before the early return, so an
    // unknown person does not lose the degree asked for.
    m_nbCollateraux = optionInteger(options, "collateraux", m_nbCollateraux);
    if (!individu)
        return;
    KLAscendanceMaker maker(
        mainDocument(), static_cast<int>(optionInteger(options, "typeAscendance", 0)), connexion());
    // The exclusion settings passed here are those that beginComputedTable() has just read from
    // this filter, so that call has to come first.
    const KLError failed = maker.calculeAscendanceWithIndividuID(*individu,
        optionInteger(options, "indiDeCujus", 0), optionInteger(options, "nombreMaxGeneration", 0),
        optionBool(options, "repeatImplexe", false) ? 1 : 0, m_withIndiMarques, m_withIndiConfidentiels,
        m_withIndiSecondaires, m_ageMinimum, m_nomTableAscendance);
    if (failed.isError())
        setError(failed);
}

void KLRequesterIndividu::prepareDescendance(const KLFiltre &f)
{
    const QVariantMap &options = f.getOption();
    const auto individu = beginComputedTable(
        f, m_codeIDIndiDescendance, KLDescendanceMaker::createTableStatements(m_nomTableDescendance));
    // The table is already there and empty, so the filter view and the column view can still join
    // it.
    if (!individu)
        return;
    // The search never walks a descendant's line twice.
    KLDescendanceMaker maker(
        mainDocument(), static_cast<int>(optionInteger(options, "typeDescendance", 0)), connexion());
    const KLError failed = maker.calculeDescendanceWithIndividuID(*individu,
        optionInteger(options, "indiRacineID", 0), optionBool(options, "numerotationPelissier", false),
        optionInteger(options, "nombreMaxGeneration", 0), 0, m_withIndiMarques, m_withIndiConfidentiels,
        m_withIndiSecondaires, m_ageMinimum, m_nomTableDescendance);
    if (failed.isError())
        setError(failed);
}

void KLRequesterIndividu::prepareRechercheDansArray(const KLFiltre &f)
{
    const auto ids = integerList(f.getValeurFiltre());
    if (!ids) {
        invalidFilter(f, QStringLiteral("the value is not a list of identifiers"));
        return;
    }
    // A failure is recorded by fillIdTable() itself, so its answer is not needed here. An empty
    // list leaves an empty table, which matches nobody.
    fillIdTable(m_nomTableRechercheDansArray, *ids);
}

// --- Statements on the work tables ----------------------------------------------------------

bool KLRequesterIndividu::runStatements(const QStringList &statements)
{
    // Stops at the first failure; the statements run before it are not undone here.
    for (const QString &sql : statements) {
        if (!runStatement(sql))
            return false;
    }
    return true;
}

bool KLRequesterIndividu::runBound(const QString &sql, const QVariantList &values)
{
    if (connexion()->executeUpdate(sql, values))
        return true;
    // The message is read straight after the failed call, before another statement on the
    // connection can replace it.
    setError(klError(
        KLErrorCode::SearchFailed, {}, connexion()->lastErrorMessage() + QStringLiteral(" — ") + sql));
    return false;
}

// Also used with an empty list, to make an empty table that later statements fill.
bool KLRequesterIndividu::fillIdTable(const QString &table, const QList<qint64> &ids)
{
    if (!runStatements(KLWorkTable::createStatements(table, QStringLiteral("CodeID integer PRIMARY KEY"))))
        return false;
    QList<QVariantList> rows;
    rows.reserve(ids.size());
    for (const qint64 id : ids)
        rows.append(QVariantList { id });
    // The column is the primary key, so OR IGNORE lets repeated identifiers through without an
    // error: 5, 5, 7 leaves the two rows 5 and 7.
    const KLError failed = KLWorkTable::insertRows(connexion(),
        QStringLiteral("INSERT OR IGNORE INTO temp.%1 (CodeID) VALUES (?)").arg(table), rows, table);
    if (!failed.isError())
        return true;
    setError(failed);
    return false;
}

QList<qint64> KLRequesterIndividu::idsOfQuery(const QString &sql, const QVariantList &values)
{
    QList<qint64> ids;
    // The callback reads the first column, so a query passed here must select the identifier
    // first.
    const bool ok = connexion()->executeForEachRow(sql, values, [&ids](sqlite3_stmt *statement) {
        ids.append(sqlite3_column_int64(statement, 0));
        return true;
    });
    if (ok)
        return ids;
    // Rows already read are dropped and an empty list is returned. An empty answer can thus mean
    // no match or a failure, and callers tell them apart with hasError().
    setError(klError(
        KLErrorCode::SearchFailed, {}, connexion()->lastErrorMessage() + QStringLiteral(" — ") + sql));
    return {};
}

// --- The post-filters -------------------------------------------------------------------------

KLPersonExclusion KLRequesterIndividu::exclusion() const
{
    // Built from the present settings at each call, so it must be used after the options of the
    // filters have been read.
    return KLPersonExclusion(
        m_withIndiMarques, m_withIndiConfidentiels, m_withIndiSecondaires, m_ageMinimum, false);
}

bool KLRequesterIndividu::isIndividuExclu(KLIndividu &individu) const
{
    return exclusion().excludes(individu);
}

// Walks down from the given persons one generation per round, in SQL. With root 1, parents 10 and
// 11 and their other child 12, degree 1 starts from 10 and 11 and reaches 1 and 12, giving 1, 10,
// 11, 12 when nobody is excluded. Degree 2 then adds the children of 1 and of 12.
QList<qint64> KLRequesterIndividu::calculeCollateraux(const QList<qint64> &ids, qint64 degre)
{
    const KLSqlClause kept = exclusion().keptCondition(QStringLiteral("i"));
    bool withBase = false;
    QList<qint64> others;
    for (const qint64 id : ids) {
        // The root is held back from the starting set, so its own children are not taken in the
        // first round, and it is put back at the end without the exclusion test.
        if (id == m_codeIDIndiAscendance)
            withBase = true;
        else
            others << id;
    }
    // The set found, the persons reached last and the next ones.
    const QString &found = m_nomTableSetA;
    // These two names are copies because they are swapped after each round, while the set found
    // keeps its table throughout.
    QString reached = m_nomTableSetB;
    QString next = m_nomTableSetC;
    // The next table first serves to hold the starting identifiers; the first round empties it
    // before using it for children.
    if (!fillIdTable(next, others) || !fillIdTable(found, {}) || !fillIdTable(reached, {}))
        return {};
    // Starting persons who are excluded are dropped here, so their descendants are not reached
    // through them. The values bound belong to the placeholders inside the exclusion condition.
    if (!runBound(QStringLiteral("INSERT INTO temp.%1 SELECT i.CodeID FROM Individus i WHERE i.CodeID IN "
                                 "(SELECT CodeID FROM temp.%2) AND %3")
                      .arg(found, next, kept.sql),
            kept.values)
        || !runBound(QStringLiteral("INSERT INTO temp.%1 SELECT CodeID FROM temp.%2").arg(reached, found)))
        return {};
    for (qint64 d = 1; d <= degre; ++d) {
        // The NOT IN test keeps out persons already found, for instance through both parents or
        // through several lines of descent. It also lets the later copy into the found set use a
        // plain INSERT without breaking the primary key.
        if (!runBound(QStringLiteral("DELETE FROM temp.") + next)
            || !runBound(
                QStringLiteral("INSERT INTO temp.%1 SELECT i.CodeID FROM Individus i WHERE (i.CodePere "
                               "IN (SELECT CodeID FROM temp.%2) OR i.CodeMere IN (SELECT CodeID FROM "
                               "temp.%2)) AND i.CodeID NOT IN (SELECT CodeID FROM temp.%3) AND %4")
                    .arg(next, reached, found, kept.sql),
                kept.values))
            return {};
        // The count is that of the latest INSERT, so this test must directly follow it. With no
        // new person, further rounds could find none either, and a very large degree ends early.
        if (connexion()->changes() == 0)
            break;
        if (!runBound(QStringLiteral("INSERT INTO temp.%1 SELECT CodeID FROM temp.%2").arg(found, next)))
            return {};
        // The persons just reached become the parents of the next round, and the older table is
        // emptied and used again.
        std::swap(reached, next);
    }
    // The root may already have been reached as a child of its parents, hence OR IGNORE.
    if (withBase
        && !runBound(QStringLiteral("INSERT OR IGNORE INTO temp.%1 (CodeID) VALUES (?)").arg(found),
            { m_codeIDIndiAscendance }))
        return {};
    return idsOfQuery(QStringLiteral("SELECT CodeID FROM temp.%1 ORDER BY CodeID").arg(found));
}

// Adds the other spouse of each union in which a kept person takes part. With a union of 3 and 8,
// the input 3 gives 3 and 8, or 3 alone if 8 is excluded.
QList<qint64> KLRequesterIndividu::calculeConjoint(const QList<qint64> &ids)
{
    const KLSqlClause kept = exclusion().keptCondition(QStringLiteral("i"));
    const QString &given = m_nomTableSetA;
    const QString &keptSet = m_nomTableSetB;
    // The exclusion is applied to the given persons first, so that an excluded person brings in no
    // spouse.
    if (!fillIdTable(given, ids) || !fillIdTable(keptSet, {})
        || !runBound(QStringLiteral("INSERT INTO temp.%1 SELECT i.CodeID FROM Individus i WHERE i.CodeID IN "
                                    "(SELECT CodeID FROM temp.%2) AND %3")
                         .arg(keptSet, given, kept.sql),
            kept.values))
        return {};
    // Each side of a union is looked up from the other, and values not above 0 stand for no
    // spouse. UNION removes persons found twice, and ORDER BY 1 sorts the combined result. The
    // exclusion condition appears once in the text, so its values are bound once.
    return idsOfQuery(
        QStringLiteral(
            "SELECT CodeID FROM temp.%1 UNION SELECT i.CodeID FROM Individus i WHERE %2 AND i.CodeID "
            "IN (SELECT u.Epouse FROM Unions u WHERE u.Epoux IN (SELECT CodeID FROM temp.%1) AND "
            "u.Epouse > 0 UNION SELECT u.Epoux FROM Unions u WHERE u.Epouse IN (SELECT CodeID FROM "
            "temp.%1) AND u.Epoux > 0) ORDER BY 1")
            .arg(keptSet, kept.sql),
        kept.values);
}

QList<qint64> KLRequesterIndividu::calculeTemoinsEtIndiLies(const QList<qint64> &ids)
{
    const KLSqlClause kept = exclusion().keptCondition(QStringLiteral("i"));
    const QString &given = m_nomTableSetA;
    const QString &keptSet = m_nomTableSetB;
    // Both searches below start from the kept set while their finds go into this separate table. A
    // witness found by the first therefore does not bring in the persons linked to that witness.
    const QString &result = m_nomTableSetC;
    if (!fillIdTable(given, ids) || !fillIdTable(keptSet, {}) || !fillIdTable(result, {})
        || !runBound(QStringLiteral("INSERT INTO temp.%1 SELECT i.CodeID FROM Individus i WHERE i.CodeID IN "
                                    "(SELECT CodeID FROM temp.%2) AND %3")
                         .arg(keptSet, given, kept.sql),
            kept.values)
        || !runBound(QStringLiteral("INSERT INTO temp.%1 SELECT CodeID FROM temp.%2").arg(result, keptSet)))
        return {};
    // Template shared by both additions: target table, exclusion condition, subquery of
    // candidates. OR IGNORE is needed because a witness or a linked person may already be in the
    // result.
    const QString add
        = QStringLiteral("INSERT OR IGNORE INTO temp.%1 SELECT i.CodeID FROM Individus i WHERE %2 "
                         "AND i.CodeID IN (%3)");
    // Holders of a role (witness and the like) in an event of a kept person
    // or of a union in which a kept person is a spouse.
    if (m_withTemoins
        && !runBound(
            add.arg(result, kept.sql,
                QStringLiteral(
                    "SELECT l.XrefDestination FROM Evenements e JOIN LiensIndividus l ON e.CodeID = "
                    "l.XrefOrigine WHERE l.TypeLienIndividu > 100 AND e.CodeProprietaire IN (SELECT "
                    "CodeID FROM temp.%1) UNION SELECT l.XrefDestination FROM Evenements e JOIN "
                    "LiensIndividus l ON e.CodeID = l.XrefOrigine JOIN Unions u ON e.CodeProprietaire "
                    "= u.CodeID WHERE l.TypeLienIndividu > 100 AND (u.Epoux IN (SELECT CodeID FROM "
                    "temp.%1) OR u.Epouse IN (SELECT CodeID FROM temp.%1))")
                    .arg(keptSet)),
            kept.values))
        return {};
    // Both ends of each link between persons that touches a kept person,
    // when neither end is missing.
    const QString link
        = QStringLiteral("l.TypeLienIndividu < 100 AND l.XrefOrigine > 0 AND l.XrefDestination > 0 AND "
                         "(l.XrefOrigine IN (SELECT CodeID FROM temp.%1) OR l.XrefDestination IN (SELECT "
                         "CodeID FROM temp.%1))")
              .arg(keptSet);
    // The subquery offers both ends of a link, so the kept person itself comes back and is ignored
    // as already present. The link condition stands in both halves of the UNION, since each half
    // reads the table on its own.
    if (m_withIndiLies
        && !runBound(add.arg(result, kept.sql,
                         QStringLiteral("SELECT l.XrefOrigine FROM LiensIndividus l WHERE %1 UNION SELECT "
                                        "l.XrefDestination FROM LiensIndividus l WHERE %1")
                             .arg(link)),
            kept.values))
        return {};
    return idsOfQuery(QStringLiteral("SELECT CodeID FROM temp.%1 ORDER BY CodeID").arg(result));
}

QList<qint64> KLRequesterIndividu::filtreIndiIncoherent(const QList<qint64> &ids)
{
    QList<qint64> result;
    for (const qint64 id : ids) {
        // One controller is made and freed per person, which makes the cost grow with the list;
        // this stage therefore gains from running after the SQL stages and on identifiers alone.
        KLControleurCoherence controleur(id, mainDocument(), false);
        if (!controleur.isIndividuPrincipalCoherent())
            result << id;
        controleur.free();
    }
    return result;
}

QList<qint64> KLRequesterIndividu::filtreEnfantConcuHorsMariage(const QList<qint64> &ids)
{
    const QString &given = m_nomTableSetA;
    if (!fillIdTable(given, ids))
        return {};
    // Collects the matching persons in whatever order the query gives them; the order of the
    // result is restored from the input list afterwards.
    QSet<qint64> exact;
    // The inner joins leave out persons without a birth event, a parents' union or a marriage
    // event for that union. Null dates become empty strings, which isExactDate() refuses.
    const QString sql = QStringLiteral(
        "SELECT i.CodeID, ifnull(naissance.DateGed, ''), ifnull(mariage.DateGed, '') FROM Individus i JOIN "
        "Evenements naissance ON naissance.CodeID = i.CodeMainEventNaissance JOIN Unions u ON u.CodeID = "
        "i.CodeUnionParents JOIN Evenements mariage ON mariage.CodeID = u.CodeMainEventMariage WHERE "
        "i.CodeID IN "
        "(SELECT CodeID FROM temp.%1) AND i.CodeMainEventNaissance != 0 AND u.CodeMainEventMariage != 0")
                            .arg(given);
    const bool ok = connexion()->executeForEachRow(sql, {}, [&exact](sqlite3_stmt *statement) {
        auto text = [statement](int column) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                sqlite3_column_bytes(statement, column));
        };
        // Tested here and not in the query because the rule needs the GEDCOM date parsed.
        if (isExactDate(text(1)) && isExactDate(text(2)))
            exact.insert(sqlite3_column_int64(statement, 0));
        return true;
    });
    if (!ok) {
        setError(klError(
            KLErrorCode::SearchFailed, {}, connexion()->lastErrorMessage() + QStringLiteral(" — ") + sql));
        return {};
    }
    QList<qint64> result;
    // Going through the input list, not the set, keeps the order of the previous stage.
    for (const qint64 id : ids) {
        if (exact.contains(id))
            result << id;
    }
    return result;
}

QVariantList KLRequesterIndividu::applyPostFilters(const QVariantList &rows)
{
    // With no post-filter active the rows go back untouched and keep their sort order. A degree of
    // zero or less counts as no collaterals.
    if (m_nbCollateraux <= 0 && !m_withConjoint && !m_withTemoins && !m_withIndiLies
        && !m_needToFiltreIndiIncoherent && !m_needToFiltreEnfantConcuHorsMariage)
        return rows;
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const QVariant &id : rows)
        ids << id.toLongLong();
    // Each stage works on the output of the one before, so the spouses of collaterals are included
    // too. The stages can share the three set tables because each has read its result into memory
    // before the next one refills them.
    if (m_nbCollateraux > 0)
        ids = calculeCollateraux(ids, m_nbCollateraux);
    // A failed stage answers an empty list. The later stages are then skipped, so that the first
    // error is kept and no statement runs on half-filled tables.
    if (!hasError() && m_withConjoint)
        ids = calculeConjoint(ids);
    // One call handles both options, since calculeTemoinsEtIndiLies() tests each of them itself.
    if (!hasError() && (m_withTemoins || m_withIndiLies))
        ids = calculeTemoinsEtIndiLies(ids);
    if (!hasError() && m_needToFiltreIndiIncoherent)
        ids = filtreIndiIncoherent(ids);
    if (!hasError() && m_needToFiltreEnfantConcuHorsMariage)
        ids = filtreEnfantConcuHorsMariage(ids);
    // Converted back so that callers receive the same kind of list whether or not a post-filter
    // ran; after an error it is empty.
    QVariantList result;
    result.reserve(ids.size());
    for (const qint64 id : std::as_const(ids))
        result << QVariant::fromValue(id);
    return result;
}
