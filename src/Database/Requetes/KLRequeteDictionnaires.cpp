/*
 * Searches the dictionaries of first names, surnames, professions, places, sources and media, and
 * returns lists of entry identifiers. A parameter map is first turned into a KLDictionarySearch by
 * fromParams, which may refuse it; arrayCodeIDWithParams then assembles conditions, order and
 * limit into one statement. The table and column names come from the fixed Shape of the
 * dictionary, and the searched texts, identifiers and limits are bound as values. SQL fragments
 * travel with their values as KLSqlClause, so the two must be joined in the same order throughout.
 * pageRows is the second step for a list: it takes identifiers and fetches what a row shows.
 */
#include "Database/Requetes/KLRequeteDictionnaires.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDebug>

namespace
{

using KLRecordAccess::id;

// What the statements of one dictionary name.
struct Shape {
    QString table;
    // The column of the searched text, and the one of the order by text.
    QString texte;
    // Differs from texte for surnames alone, which are searched by NomUCD but sorted by NomTri.
    QString ordre;
    // The table whose rows use an entry, its column that points at it, and
    // a column of it that is never null in a stored row.
    QString usingTable;
    // Compared with the entry's CodeID to find the entries that no row uses.
    QString usingColumn;
    // True where entries can be joined in a group of variants through the Rattachement column.
    // Code must check it before naming that column.
    bool groups;
};

// The dictionary's enumerator is the index, so the rows below must stay in the order of
// KLDictionnaire, and a new dictionary needs its row at the same place. The table is static, so
// the returned reference stays valid.
const Shape &shape(KLDictionnaire d)
{
    static const Shape shapes[] = {
        { QStringLiteral("Prenoms"), QStringLiteral("PrenomUCD"), QStringLiteral("PrenomUCD"),
            QStringLiteral("LiensPrenoms"), QStringLiteral("XrefPrenom"), true },
        { QStringLiteral("Noms"), QStringLiteral("NomUCD"), QStringLiteral("NomTri"),
            QStringLiteral("Individus"), QStringLiteral("CodeNom"), true },
        { QStringLiteral("Professions"), QStringLiteral("NomProfessionUCD"),
            QStringLiteral("NomProfessionUCD"), QStringLiteral("LiensProfessionsIndi"),
            QStringLiteral("ProfessionPtr"), true },
        { QStringLiteral("Lieux"), QStringLiteral("VilleUCD"), QStringLiteral("VilleUCD"),
            QStringLiteral("Evenements"), QStringLiteral("CodeLieu"), true },
        { QStringLiteral("Sources"), QStringLiteral("TitreUCD"), QStringLiteral("TitreUCD"),
            QStringLiteral("LiensSources"), QStringLiteral("XrefSource"), false },
        { QStringLiteral("Medias"), QStringLiteral("FileNameUCD"), QStringLiteral("FileNameUCD"),
            QStringLiteral("LiensMedias"), QStringLiteral("XrefMedia"), false },
    };
    return shapes[int(d)];
}

// Begins with a space because it is appended straight to a column name.
const QString likeEscape = QStringLiteral(" LIKE ? ESCAPE '\\'");

// A LIKE test of each column against one pattern, joined by OR, in
// parentheses when there are several.
KLSqlClause anyColumnLike(const QStringList &columns, const QString &pattern)
{
    KLSqlClause clause;
    QStringList tests;
    // The pattern is bound once for each column, as each test has its own "?": three columns give
    // three equal values.
    for (const QString &column : columns) {
        tests << column + likeEscape;
        clause.values << pattern;
    }
    // Callers join this clause with AND, which binds tighter than OR. Without the parentheses only
    // the last column's test would be tied to the other conditions.
    clause.sql = tests.size() > 1 ? QLatin1Char('(') + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')')
                                  : tests.join(QString());
    return clause;
}

// The surname condition on the key form: the surname or one of its words
// begins with the text (1), or contains it (0).
KLSqlClause surnameCondition(const QString &prefix, const QString &texte, int typeRecherche)
{
    // The typed text is brought to the key form before it is compared with the key column.
    const QString key = KLStringCat::stringUCD(texte);
    const QString column = prefix + QStringLiteral("NomUCD");
    if (typeRecherche == KLStringCat::SearchContains)
        return { column + likeEscape,
            { KLStringCat::sqlLikePatternForSearchType(key, KLStringCat::SearchContains) } };
    // A leading space marks the start of a later word: "DUPONT" finds "DUPONT" and "DUPONTEL" by
    // the first test and "LE DUPONT" by the second. Any type other than contains ends up here, so
    // callers that take a type from outside check it first.
    return { QStringLiteral("(%1%2 OR %1%2)").arg(column, likeEscape),
        { KLStringCat::sqlLikePatternForSearchType(key, KLStringCat::SearchBeginsWith),
            KLStringCat::sqlLikePatternForSearchType(QLatin1Char(' ') + key, KLStringCat::SearchContains) } };
}

// Columns come out in the order of the list, not of the bits. A mask with none of the listed bits
// gives an empty list, which the callers must handle.
QStringList prefixed(
    const QString &prefix, std::initializer_list<std::pair<int, const char *>> fields, int champs)
{
    QStringList columns;
    for (const auto &[flag, column] : fields)
        if (champs & flag)
            columns << prefix + QLatin1String(column);
    return columns;
}

// A stamp "yyyy-MM-dd HH:mm:ss +hhmm" as an instant (a Julian day in UTC),
// so that stamps written under different offsets compare as moments.
QString stampInstant(const QString &column)
{
    // Characters 1 to 19 are the local time, 21 the sign, 22-23 the hours and 24-25 the minutes of
    // the offset. "2024-03-01 12:00:00 +0200" gives 12:00 minus 120 / 1440 of a day, which is
    // 10:00 UTC. The 1440.0 keeps the division real; with an integer the offset would be cut to
    // whole days.
    return QStringLiteral(
        "(julianday(substr(%1, 1, 19)) - (CASE substr(%1, 21, 1) WHEN '-' THEN -1 ELSE 1 END) "
        "* (CAST(substr(%1, 22, 2) AS INTEGER) * 60 + CAST(substr(%1, 24, 2) AS INTEGER)) "
        "/ 1440.0)")
        .arg(column);
}

// The text condition of a search on the columns of the prefix.
KLSqlClause textCondition(KLDictionnaire d, const KLDictionarySearch &search, const QString &prefix)
{
    // An absent text is treated as an empty one.
    const QString texte = search.texte.value_or(QString());
    switch (d) {
    case KLDictionnaire::Noms:
        return surnameCondition(prefix, texte, search.typeRecherche);
    case KLDictionnaire::Lieux: {
        // The filter adds the dot itself, so the one that ends the prefix is cut off: "Lieux."
        // becomes "Lieux" and "v." becomes "v".
        const KLSqlClause c = KLRequeteDictionnaires::strFiltreLieuWithString(
            texte, prefix.chopped(prefix.isEmpty() ? 0 : 1), search.typeRecherche, search.champsLieu);
        // A text without a field to search matches nothing.
        return c.sql.isEmpty() ? KLSqlClause { QStringLiteral("0"), {} } : c;
    }
    case KLDictionnaire::Sources: {
        KLSqlClause c = KLRequeteDictionnaires::strFiltreSourcesWithString(
            texte, prefix.chopped(prefix.isEmpty() ? 0 : 1), search.typeRecherche, search.champsSource);
        // As for places, the constant 0 is false in SQL. An empty clause would instead leave a
        // hole between two ANDs.
        return c.sql.isEmpty() ? KLSqlClause { QStringLiteral("0"), {} } : c;
    }
    case KLDictionnaire::Medias: {
        const QString pattern = KLStringCat::sqlLikePatternForSearchType(texte, search.typeRecherche);
        switch (search.mediaMatch) {
        case KLDictionarySearch::MediaMatch::FilePath:
            return anyColumnLike({ prefix + QStringLiteral("FilePath") }, pattern);
        case KLDictionarySearch::MediaMatch::FileNameAndDate:
            return anyColumnLike(
                { prefix + QStringLiteral("FileNameUCD"), prefix + QStringLiteral("DateGed") }, pattern);
        case KLDictionarySearch::MediaMatch::FileName:
            return anyColumnLike({ prefix + QStringLiteral("FileNameUCD") }, pattern);
        }
        return {};
    }
    default:
        // First names and professions have one searched column, named by their shape.
        return anyColumnLike({ prefix + shape(d).texte },
            KLStringCat::sqlLikePatternForSearchType(texte, search.typeRecherche));
    }
}

// By a text column, then the entry's text; those without the column's
// text last in both directions when asked.
QString byColumnThenText(const QString &column, const QString &dir, const QString &text, bool emptyLast)
{
    if (!emptyLast)
        return column + dir + QStringLiteral(", ") + text + dir;
    // The first key is 0 for a filled text and 1 for an empty or null one, and its ASC is fixed,
    // so blank entries stay at the end whichever way dir points. For a null text length gives
    // null, hence the separate ISNULL test.
    return QStringLiteral("(length(%1) = 0 OR %1 ISNULL) ASC, %1%2, %3%2").arg(column, dir, text);
}

// Returns the sort keys without the words ORDER BY; an empty string means no order was asked for.
// An order that does not suit the dictionary mostly falls back on the order by text, as the
// branches below show.
QString orderClause(KLDictionnaire d, const KLDictionarySearch &search)
{
    const Shape &s = shape(d);
    const QString t = s.table + QLatin1Char('.');
    const QString dir = search.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    const QString texte = t + s.ordre + dir;
    switch (search.orderBy) {
    case KLDictionarySearch::OrderBy::None:
        return {};
    case KLDictionarySearch::OrderBy::Texte:
        return texte;
    case KLDictionarySearch::OrderBy::Note:
        // NOT EXISTS is 0 for an entry with a note, so ascending order puts those first. The
        // direction applies to that key only; within each half the texts run upwards.
        return QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM Notes WHERE Notes.CodeProprietaire = %1CodeID)%2, %3")
            .arg(t, dir, t + s.ordre);
    case KLDictionarySearch::OrderBy::Media:
        return QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM LiensMedias WHERE LiensMedias.XrefProprietaire = %1CodeID)%2, %3")
            .arg(t, dir, t + s.ordre);
    case KLDictionarySearch::OrderBy::Variante:
        // The comparison is 0 for an entry that belongs to a group and 1 for one on its own, so
        // ascending order lists the grouped entries first.
        return s.groups ? QStringLiteral("(%1Rattachement = 0)%2, %3").arg(t, dir, t + s.ordre) : texte;
    case KLDictionarySearch::OrderBy::Ville:
        return QStringLiteral("(length(%1VilleUCD) = 0 OR %1VilleUCD ISNULL) ASC, %1VilleUCD%2").arg(t, dir);
    case KLDictionarySearch::OrderBy::DateUtilisation:
        // Stamps are compared as instants, since their texts would sort wrongly across different
        // offsets.
        return (d == KLDictionnaire::Sources || d == KLDictionnaire::Medias)
            ? stampInstant(t + QStringLiteral("DateUtilisation")) + dir
            : texte;
    case KLDictionarySearch::OrderBy::CodeID:
        return t + QStringLiteral("CodeID") + dir;
    case KLDictionarySearch::OrderBy::VilleCodeLieu:
        return d == KLDictionnaire::Lieux ? QStringLiteral("%1VilleUCD%2, %1CodeLieuUCD%2").arg(t, dir)
                                          : texte;
    case KLDictionarySearch::OrderBy::LieuCode:
    case KLDictionarySearch::OrderBy::LieuDepartement:
    case KLDictionarySearch::OrderBy::LieuRegion:
    case KLDictionarySearch::OrderBy::LieuPays: {
        if (d != KLDictionnaire::Lieux)
            return texte;
        static const char *const columns[] = { "CodeLieuUCD", "DepartementUCD", "RegionUCD", "PaysUCD" };
        // The offset from LieuCode picks the column: LieuCode gives 0 and "CodeLieuUCD". The four
        // enumerators must stay consecutive and in the order of the array.
        const int i = int(search.orderBy) - int(KLDictionarySearch::OrderBy::LieuCode);
        return byColumnThenText(t + QLatin1String(columns[i]), dir, t + s.ordre, search.emptyTextsLast);
    }
    case KLDictionarySearch::OrderBy::LieuLatitude:
    case KLDictionarySearch::OrderBy::LieuLongitude: {
        if (d != KLDictionnaire::Lieux)
            return texte;
        const QString column = t
            + (search.orderBy == KLDictionarySearch::OrderBy::LieuLatitude ? QStringLiteral("Latitude")
                                                                           : QStringLiteral("Longitude"));
        // The cast makes the comparison numeric; as texts, "10" would sort before "9".
        return QStringLiteral("CAST(%1 AS REAL)%2, %3%2").arg(column, dir, t + s.ordre);
    }
    case KLDictionarySearch::OrderBy::SourceDocument:
    case KLDictionarySearch::OrderBy::SourceAuteur:
    case KLDictionarySearch::OrderBy::SourceCote: {
        if (d != KLDictionnaire::Sources)
            return texte;
        static const char *const columns[] = { "DocumentUCD", "AuteurUCD", "CoteUCD" };
        // Relies on the three source enumerators being consecutive and in the order of the array,
        // as with the places above.
        const int i = int(search.orderBy) - int(KLDictionarySearch::OrderBy::SourceDocument);
        return byColumnThenText(t + QLatin1String(columns[i]), dir, t + s.ordre, search.emptyTextsLast);
    }
    }
    return {};
}

// The owners from which a person reaches media: the person, its unions,
// the events of both, the places of those events and the sources cited on
// them. One bound value per "?", all the person.
const QString personOwners = QStringLiteral(
    "SELECT ? UNION SELECT CodeID FROM Unions WHERE Epoux = ? OR Epouse = ? "
    "UNION SELECT CodeID FROM personEvents UNION SELECT CodeLieu FROM personEvents WHERE CodeLieu > 0 "
    "UNION SELECT XrefSource FROM LiensSources WHERE XrefProprietaire IN (SELECT CodeID FROM personEvents)");
// Goes in front of the SELECT and names the events of the person and of its unions. Its three "?"
// are the first of the statement, so the person must be bound three times before any other value.
const QString personEventsCte = QStringLiteral(
    "WITH personEvents AS (SELECT CodeID, CodeLieu FROM Evenements WHERE CodeProprietaire = ? "
    "OR CodeProprietaire IN (SELECT CodeID FROM Unions WHERE Epoux = ? OR Epouse = ?)) ");

} // namespace

// Gives no value when a number or the order is not acceptable. Absent keys are not an error and
// leave the defaults of KLDictionarySearch in place.
std::optional<KLDictionarySearch> KLDictionarySearch::fromParams(KLDictionnaire d, const QVariantMap &params)
{
    KLDictionarySearch search;
    auto number = [&](const QString &key, std::optional<qint64> &out) {
        // A missing key counts as success and leaves the optional empty, so "not given" stays
        // distinct from 0.
        if (!params.contains(key))
            return true;
        bool ok = false;
        const QVariant v = params.value(key);
        const qint64 n = v.toLongLong(&ok);
        // A double passes only when it is whole: 2.0 is taken as 2, while 2.5 differs from its
        // converted value and is refused.
        if (!ok || (v.metaType().id() == QMetaType::Double && v.toDouble() != double(n)))
            return false;
        out = n;
        return true;
    };
    static const char *const prefixes[] = { "Prenom", "Nom", "Profession", "Lieu", "Source", "Media" };
    // The key prefixes are in the order of KLDictionnaire too, as the enumerator is the index.
    const QString name = QLatin1String(prefixes[int(d)]);
    // The place and source keys say "BeginsWith", the others "BeginWith".
    const bool beginsWithS = d == KLDictionnaire::Lieux || d == KLDictionnaire::Sources;
    const QString begins
        = name + (beginsWithS ? QStringLiteral("TriBeginsWith") : QStringLiteral("TriBeginWith"));
    const QString contains = name + QStringLiteral("TriContains");
    // When both keys are given, contains wins for places and sources, and begins-with wins for the
    // other dictionaries.
    if (params.contains(begins) && !(beginsWithS && params.contains(contains))) {
        search.texte = params.value(begins).toString();
        search.typeRecherche = KLStringCat::SearchBeginsWith;
    } else if (params.contains(contains)) {
        search.texte = params.value(contains).toString();
        search.typeRecherche = KLStringCat::SearchContains;
    }
    // For these flags the presence of the key is what counts; its value is not read.
    search.showVariantes = params.contains(QStringLiteral("ShowVariantes"));
    search.onlyNonUsed = params.contains(QStringLiteral("OnlyNonUsed"));
    search.prive = params.contains(QStringLiteral("Private"));
    // Only media read "LastMedias"; the other dictionaries look for "LastSources". One bad number
    // refuses the whole search rather than running it without that restriction.
    if (!number(QStringLiteral("Limit"), search.limit)
        || !number(QStringLiteral("OnePerson"), search.onePerson)
        || !number(d == KLDictionnaire::Medias ? QStringLiteral("LastMedias") : QStringLiteral("LastSources"),
            search.derniers))
        return std::nullopt;
    // The file path takes precedence when both keys are given.
    if (params.contains(QStringLiteral("SearchFilePath")))
        search.mediaMatch = MediaMatch::FilePath;
    else if (params.contains(QStringLiteral("SearchFileNameAndDate")))
        search.mediaMatch = MediaMatch::FileNameAndDate;
    // A begins-with text on media names alone filters nothing.
    if (d == KLDictionnaire::Medias && search.typeRecherche == KLStringCat::SearchBeginsWith
        && search.mediaMatch == MediaMatch::FileName)
        search.texte.reset();
    const QVariantMap lieu = params.value(QStringLiteral("ParamsLieu")).toMap();
    if (params.contains(QStringLiteral("ParamsLieu"))) {
        const std::pair<const char *, int> keys[]
            = { { "Ville", LieuVille }, { "Departement", LieuDepartement }, { "Region", LieuRegion },
                  { "Pays", LieuPays }, { "CodeLieu", LieuCode }, { "LieuGlobal", LieuGlobal } };
        // Once the key is present, the fields named in the inner map replace the default mask. An
        // inner map that names none leaves 0, and a non-empty text then matches no place.
        search.champsLieu = 0;
        for (const auto &[key, flag] : keys)
            if (lieu.contains(QLatin1String(key)))
                search.champsLieu |= flag;
    }
    const QVariantMap source = params.value(QStringLiteral("ParamsSource")).toMap();
    if (params.contains(QStringLiteral("ParamsSource"))) {
        const std::pair<const char *, int> keys[]
            = { { "TitreUCD", SourceTitre }, { "DocumentUCD", SourceDocument }, { "CoteUCD", SourceCote },
                  { "ArchiveUCD", SourceArchive }, { "NumeroUCD", SourceNumero }, { "Auteur", SourceAuteur },
                  { "RepositoryUCD", SourceRepository }, { "SourceGlobale", SourceGlobale } };
        // Works as for places: only the keys of the inner map count. They are not all column
        // names, so the mask stands between them and the columns that strFiltreSourcesWithString
        // picks.
        search.champsSource = 0;
        for (const auto &[key, flag] : keys)
            if (source.contains(QLatin1String(key)))
                search.champsSource |= flag;
    }
    if (params.contains(QStringLiteral("OrderBy"))) {
        const QVariant v = params.value(QStringLiteral("OrderBy"));
        // The value must hold the enum itself. A text or a plain integer is refused, so the ORDER
        // BY is put together only from the names known to orderClause.
        if (v.metaType() != QMetaType::fromType<OrderBy>())
            return std::nullopt;
        search.orderBy = v.value<OrderBy>();
    }
    search.descending = params.contains(QStringLiteral("OrderDescending"));
    return search;
}

KLRequeteDictionnaires::KLRequeteDictionnaires(MyDocument *document)
    : KLRequete(document)
{
}

// --- Dictionary searches ----------------------------------------------------------------

QList<qint64> KLRequeteDictionnaires::arrayCodeIDWithParams(KLDictionnaire d, const QVariantMap &params)
{
    const auto search = KLDictionarySearch::fromParams(d, params);
    if (!search) {
        qWarning("Refused: a dictionary search whose order or numbers are not the program's own");
        // A refused search returns the same empty list as one without matches; only the warning
        // tells them apart.
        return {};
    }
    return arrayCodeIDWithParams(d, *search);
}

// Gathers the conditions with their values, joins them by AND, then adds order and limit. The
// values must follow the "?" from left to right: first those of the WITH part, then those of the
// conditions, last the limit.
QList<qint64> KLRequeteDictionnaires::arrayCodeIDWithParams(
    KLDictionnaire d, const KLDictionarySearch &search)
{
    const Shape &s = shape(d);
    const QString t = s.table + QLatin1Char('.');
    QString sql = QStringLiteral("SELECT %1CodeID FROM %2").arg(t, s.table);
    QList<KLSqlClause> conditions;
    // A missing or empty text adds no condition, so the other restrictions alone decide what is
    // listed.
    if (search.texte && !search.texte->isEmpty()) {
        KLSqlClause match = textCondition(d, search, t);
        if (search.showVariantes && s.groups) {
            // Every member of a group that holds a match.
            const KLSqlClause inner = textCondition(d, search, QStringLiteral("v."));
            // If a matching entry has Rattachement 12, the entries with Rattachement 12 are listed
            // with it. Zero means no group, so both > 0 tests are needed; without them one
            // ungrouped match would bring in all ungrouped entries. The alias v keeps the inner
            // columns apart from the outer ones.
            match.sql
                = QStringLiteral("(%1 OR (%2Rattachement > 0 AND %2Rattachement IN (SELECT v.Rattachement "
                                 "FROM %3 v WHERE %4 AND v.Rattachement > 0)))")
                      .arg(match.sql, t, s.table, inner.sql);
            // The text is tested twice in the condition, so its values are added a second time,
            // outer test first.
            match.values << inner.values;
        }
        conditions << match;
    }
    if (search.onlyNonUsed)
        conditions << KLSqlClause { QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE %1.%2 = %3CodeID)")
                                        .arg(s.usingTable, s.usingColumn, t),
            {} };
    const bool withDates = d == KLDictionnaire::Sources || d == KLDictionnaire::Medias;
    if (withDates && search.prive)
        conditions << KLSqlClause { d == KLDictionnaire::Sources ? QStringLiteral("Sources.SourcePrivee = 1")
                                                                 : QStringLiteral("Medias.Private = 1"),
            {} };
    // Leaves out entries with a null use date. Asking for the latest ones sets no order by itself:
    // which entries remain under the limit depends on search.orderBy.
    if (withDates && search.derniers)
        conditions << KLSqlClause { t + QStringLiteral("DateUtilisation > 0"), {} };
    QString with;
    QVariantList values;
    if (withDates && search.onePerson) {
        const QVariant person = id(*search.onePerson);
        with = personEventsCte;
        // Nothing has been added to values before this point, which keeps these three in front for
        // the WITH part.
        values << person << person << person;
        if (d == KLDictionnaire::Sources)
            conditions << KLSqlClause { QStringLiteral(
                                            "Sources.CodeID IN (SELECT XrefSource FROM LiensSources "
                                            "WHERE XrefProprietaire IN (SELECT CodeID FROM personEvents))"),
                {} };
        else
            conditions << KLSqlClause {
                QStringLiteral(
                    "Medias.CodeID IN (SELECT XrefMedia FROM LiensMedias WHERE XrefProprietaire IN (%1))")
                    .arg(personOwners),
                { person, person, person }
            };
    }
    QStringList tests;
    // Text and values are taken in the same pass, which keeps each value beside its "?".
    for (const KLSqlClause &c : conditions) {
        tests << c.sql;
        values << c.values;
    }
    if (!tests.isEmpty())
        sql += QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
    // CodeID settles ties, so entries with equal texts keep a stable order and a limit cuts at the
    // same place each time. With no order asked for, the clause is left out altogether.
    if (const QString order = orderClause(d, search); !order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order + QStringLiteral(", ") + t + QStringLiteral("CodeID");
    // The count of latest entries replaces the general limit when both are set.
    const std::optional<qint64> limit = search.derniers ? search.derniers : search.limit;
    if (limit) {
        sql += QStringLiteral(" LIMIT ?");
        values << id(*limit);
    }
    return KLRecordAccess::codeIDs(connection(), with + sql, values);
}

// Lists the members of one group by text. Group 0 is turned away, because Rattachement = 0 marks
// the entries that belong to no group.
QList<qint64> KLRequeteDictionnaires::arrayCodeIDVariantes(KLDictionnaire d, qint64 groupe)
{
    const Shape &s = shape(d);
    if (groupe == 0 || !s.groups)
        return {};
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT CodeID FROM %1 WHERE Rattachement = ? ORDER BY %2, CodeID")
            .arg(s.table, s.ordre),
        { id(groupe) });
}

// Finds entries that match the text, belong to no group and are not the given entry itself.
// Dictionaries without groups give an empty list.
QList<qint64> KLRequeteDictionnaires::arrayCodeIDNoVariantes(
    KLDictionnaire d, qint64 codeID, const QString &texte, int typeRecherche)
{
    const Shape &s = shape(d);
    if (!s.groups)
        return {};
    // surnameCondition would treat any other type as begins-with, so such a type is refused here
    // rather than answered with a different search.
    if (d == KLDictionnaire::Noms && typeRecherche != KLStringCat::SearchContains
        && typeRecherche != KLStringCat::SearchBeginsWith) {
        qWarning("Refused: a surname search of a type other than contains or begins with");
        return {};
    }
    KLDictionarySearch search;
    search.texte = texte;
    search.typeRecherche = typeRecherche;
    // The prefix is empty because the statement reads a single table. For places the default field
    // mask applies, as only text and type are set.
    const KLSqlClause match = textCondition(d, search, QString());
    // The excluded identifier comes first, since its "?" stands before those of the text
    // condition.
    QVariantList values { id(codeID) };
    values << match.values;
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral(
            "SELECT CodeID FROM %1 WHERE Rattachement = 0 AND CodeID <> ? AND %2 ORDER BY %3, CodeID")
            .arg(s.table, match.sql, s.ordre),
        values);
}

// Searches surnames whether or not they belong to a group, unlike arrayCodeIDNoVariantes.
QList<qint64> KLRequeteDictionnaires::arrayCodeIDNomsSearchedString(const QString &texte, int typeRecherche)
{
    if (typeRecherche != KLStringCat::SearchContains && typeRecherche != KLStringCat::SearchBeginsWith) {
        qWarning("Refused: a surname search of a type other than contains or begins with");
        return {};
    }
    const KLSqlClause match = surnameCondition(QString(), texte, typeRecherche);
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT CodeID FROM Noms WHERE %1 ORDER BY NomTri, CodeID").arg(match.sql),
        match.values);
}

// Takes the table name or alias without its dot; an empty one gives bare column names. The result
// is a fragment to be joined into a statement together with its values.
KLSqlClause KLRequeteDictionnaires::strFiltreLieuWithString(
    const QString &texte, const QString &table, int typeRecherche, int champs)
{
    const QString prefix = table.isEmpty() ? QString() : table + QLatin1Char('.');
    using S = KLDictionarySearch;
    const QStringList columns = prefixed(prefix,
        { { S::LieuVille, "VilleUCD" }, { S::LieuDepartement, "DepartementUCD" },
            { S::LieuRegion, "RegionUCD" }, { S::LieuPays, "PaysUCD" }, { S::LieuCode, "CodeLieuUCD" } },
        champs);
    // No field chosen gives an empty clause, and the caller has to decide what that means;
    // textCondition makes it match nothing.
    if (columns.isEmpty())
        return {};
    return anyColumnLike(columns, KLStringCat::sqlLikePatternForSearchType(texte, typeRecherche));
}

KLSqlClause KLRequeteDictionnaires::strFiltreSourcesWithString(
    const QString &texte, const QString &table, int typeRecherche, int champs)
{
    const QString prefix = table.isEmpty() ? QString() : table + QLatin1Char('.');
    using S = KLDictionarySearch;
    // The mask bits select the columns, and the text is tested against each of them with the same
    // pattern.
    const QStringList columns = prefixed(prefix,
        { { S::SourceTitre, "TitreUCD" }, { S::SourceDocument, "DocumentUCD" }, { S::SourceCote, "CoteUCD" },
            { S::SourceArchive, "ArchivageUCD" }, { S::SourceNumero, "NumeroUCD" },
            { S::SourceAuteur, "AuteurUCD" }, { S::SourceRepository, "RepositoryUCD" } },
        champs);
    if (columns.isEmpty())
        return {};
    return anyColumnLike(columns, KLStringCat::sqlLikePatternForSearchType(texte, typeRecherche));
}

// Rows come back by ascending CodeID, not in the order of codeIDs, and an identifier listed twice
// or without an entry gives one row or none. Callers should match rows by codeID, not by position.
QList<KLDictionaryPageRow> KLRequeteDictionnaires::pageRows(KLDictionnaire d, const QList<qint64> &codeIDs)
{
    // The entry's columns in a fixed order: text, sort text, search text,
    // sex, case fixed by the user (a constant where the kind has none).
    QString columns;
    QString table;
    switch (d) {
    case KLDictionnaire::Noms:
        table = QStringLiteral("Noms");
        // Each case must supply exactly five expressions, because the reading loop below takes
        // them at positions 2 to 6 and the attachment flags from 7 on.
        columns = QStringLiteral("e.Nom, e.NomTri, e.NomUCD, 0, e.UppercaseByUser");
        break;
    case KLDictionnaire::Prenoms:
        table = QStringLiteral("Prenoms");
        columns = QStringLiteral("e.Prenom, '', e.PrenomUCD, e.SexeDefaut, e.UppercaseByUser");
        break;
    case KLDictionnaire::Professions:
        table = QStringLiteral("Professions");
        columns = QStringLiteral("e.NomProfession, '', e.NomProfessionUCD, 0, 0");
        break;
    // Places, sources and media end here with an empty list.
    default:
        qWarning() << "pageRows: a dictionary without list pages";
        return {};
    }
    const auto db = connection();
    if (!db || codeIDs.isEmpty())
        return {};
    // The attachments as the records' own look-ups find them: any note of
    // the owner, a private one, any media link, one to a private medium.
    const QString sql = QStringLiteral(
        "SELECT e.CodeID, e.Rattachement, %1, "
        "EXISTS (SELECT 1 FROM Notes n WHERE n.CodeProprietaire = e.CodeID), "
        "EXISTS (SELECT 1 FROM Notes n WHERE n.CodeProprietaire = e.CodeID AND n.NotePrivee = 1), "
        "EXISTS (SELECT 1 FROM LiensMedias lm INNER JOIN Medias m ON m.CodeID = lm.XrefMedia "
        "WHERE lm.XrefProprietaire = e.CodeID), "
        "EXISTS (SELECT 1 FROM LiensMedias lm INNER JOIN Medias m ON m.CodeID = lm.XrefMedia "
        "WHERE lm.XrefProprietaire = e.CodeID AND m.Private = 1) "
        "FROM %2 e WHERE e.CodeID IN (SELECT value FROM json_each(?)) ORDER BY e.CodeID")
                            .arg(columns, table);
    // The whole list is bound as one value that json_each unpacks, so the statement has a single
    // "?" however long the page is. In the media tests the inner join means that a link whose
    // medium has no row does not count.
    auto rs = db->executeQuery(sql, { KLRequeteEvenements::boundIdList(codeIDs) });
    QList<KLDictionaryPageRow> rows;
    rows.reserve(codeIDs.size());
    // A query that could not run gives no result set, and the list is returned empty.
    while (rs && rs->next()) {
        KLDictionaryPageRow row;
        row.codeID = rs->longLongIntForColumnIndex(0);
        row.rattachement = rs->longLongIntForColumnIndex(1);
        row.texte = rs->stringForColumnIndex(2);
        row.texteTri = rs->stringForColumnIndex(3);
        row.texteUCD = rs->stringForColumnIndex(4);
        row.sexeDefaut = rs->longLongIntForColumnIndex(5);
        row.uppercaseByUser = rs->boolForColumnIndex(6);
        row.hasNote = rs->boolForColumnIndex(7);
        // Evaluated only when the entry has a note at all, so a private note implies hasNote; the
        // media flags below follow the same rule.
        row.hasNotePrivee = row.hasNote && rs->boolForColumnIndex(8);
        row.hasMedia = rs->boolForColumnIndex(9);
        row.hasMediaPrive = row.hasMedia && rs->boolForColumnIndex(10);
        rows.append(row);
    }
    return rows;
}
