// The filter step of the individual search: every filter becomes part of
// the one statement of the filter view.

#include "Database/Requetes/Requester/KLRequesterIndividu.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLSearchClauses.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

using L = QLatin1String;

// Sort units: minutes; a year is a quarter of four Julian years.
double yearsInSortUnits(qint64 years)
{
    // The four-year day count is divided by 4.0 in floating point, so the quarter day is kept:
    // with the 1461 days of four Julian years, 30 years are 10957.5 days, or 15,778,800 minutes.
    // An integer division would lose six hours a year.
    return double(years) * KLDate::dayPerFourYears() / 4.0 * KLDate::minutesPerDay();
}

// The sort value that stands for a missing date, as SQL text. The conditions below test both "=
// noDate()" and "< noDate()", the second to keep dated events, so this value has to stay above the
// sort value of every real date.
QString noDate()
{
    return KLSqlLiteral::real(kNoDateSortValue);
}

QString num(qint64 value)
{
    return KLSqlLiteral::integer(value);
}

QString real(double value)
{
    return KLSqlLiteral::real(value);
}

// The comparison of a text column with a value: "= 'v'", or LIKE with the
// pattern of the code, its wildcards escaped.
QString textComparison(const QString &value, int code)
{
    // Codes 4 (beginning) and 5 (content) become a LIKE; whatever else arrives here is compared
    // for equality. Callers that accept fewer codes therefore have to reject the others themselves
    // before calling. The result starts with the operator and is appended directly after a column
    // name and a blank.
    if (code == 4 || code == 5)
        return QStringLiteral("LIKE ") + KLSqlLiteral::likePattern(value, code) + KLSqlLiteral::likeEscape();
    return QStringLiteral("= ") + KLSqlLiteral::text(value);
}

// A filter may carry its date as a KLDate or as text. The metatype is tested first, because a
// KLDate passed through toString() would not give the GEDCOM text that the second path reads.
KLDate dateValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<KLDate>())
        return value.value<KLDate>();
    KLDate date;
    date.initWithGedcom(value.toString(), QString());
    return date;
}

// Pads with a zero, 7 giving "07". The dates built from it are compared as text in SQL, where
// "2021-3-05" would sort after "2021-12-01".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// The pieces of the statement while the filters are read. Each list of
// conditions is joined by the connector when the statement is written, so
// that a condition never ends up inside the ON clause of a join.
struct KLRequesterIndividu::Assembly {
    // " AND " or " OR ", with its blanks, set once before the first filter is read and used for
    // the main, event, union and link conditions alike.
    QString connector;
    // Grows by joins that start with a blank, whereas the join texts of events and unions end with
    // one. A new join must follow the habit of the string it is added to, or two SQL words run
    // together.
    QString from = QStringLiteral("FROM Individus");
    QStringList main;
    QString eventJoins;
    QStringList eventConditions;
    // Kept apart from the condition list because an empty list still means something: "has no
    // event at all" sets this flag and eventNegated without adding a condition.
    bool eventWanted = false;
    bool eventNegated = false;
    QString unionJoins;
    QStringList unionConditions;
    bool unionWanted = false;
    // The spouse join cannot sit in unionJoins, since the two halves of the union sub-select join
    // opposite sides of the couple. This flag lets the final assembly write the right join into
    // each half.
    bool spouseJoin = false;
    QStringList linkConditions;
    bool linkWanted = false;
    bool linkedJoin = false;
    bool unionRowView = false;
    // Number of filters handled so far. It is also the suffix of the sosa aliases, so it must grow
    // only after a filter has been completely read.
    qint64 consumed = 0;

    // Adds a join unless the marker already stands in the text as a separate word. The marker must
    // appear in the join between two blanks, otherwise it is not found the next time and the same
    // alias is joined twice, which SQL rejects as ambiguous. The blanks also keep "Medias" from
    // being found inside "LiensMedias".
    static void joinOnce(QString &joins, const QString &marker, const QString &join)
    {
        if (!joins.contains(QLatin1Char(' ') + marker + QLatin1Char(' ')))
            joins += join;
    }
    QString joined(const QStringList &conditions) const { return conditions.join(connector); }
    // " WHERE c1 AND c2", empty without a condition.
    QString where(const QStringList &conditions) const
    {
        return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + joined(conditions);
    }
};

// Records the error and nothing more. The add methods still return true afterwards, so the filter
// counts as handled and the statement is built without its condition; whether a search was valid
// has to be read from the error, not from the count.
void KLRequesterIndividu::invalidFilter(const KLFiltre &f, const QString &what)
{
    setError(klError(KLErrorCode::SearchInvalidFilter, {},
        QStringLiteral("filter %1, comparison %2: %3")
            .arg(f.getTypeFiltre())
            .arg(f.getTypeComparaison())
            .arg(what)));
}

// --- Names, first names and professions ------------------------------------------

QString KLRequesterIndividu::strSQLNomWithFiltre(const KLFiltre &filtre, const QString &nomTable) const
{
    const QString v = KLStringCat::stringUCD(filtre.getValeurFiltre().toString());
    // Held apart from the clause because the variants need the same test a second time, inside
    // their own sub-select.
    QString match;
    switch (filtre.getTypeComparaison()) {
    case 5:
        match = QStringLiteral("NomUCD LIKE ") + KLSqlLiteral::text(QLatin1Char('%') + v + QLatin1Char('%'));
        break;
    // The beginning of a later word counts as well as the beginning of the name: "MARTIN" finds
    // "MARTINEAU" through the first pattern and "SAINT MARTIN" through the second, whose blank
    // before the word keeps "LAMARTINE" out.
    case 4:
        match = QStringLiteral("NomUCD LIKE %1 OR NomUCD LIKE %2")
                    .arg(KLSqlLiteral::text(v + QLatin1Char('%')),
                        KLSqlLiteral::text(QStringLiteral("% ") + v + QLatin1Char('%')));
        break;
    // Equality also serves the codes not listed above; no error is recorded for them here.
    default:
        match = QStringLiteral("NomUCD = ") + KLSqlLiteral::text(v);
        break;
    }
    // The parenthesis of the sub-select is left open so that the variants can still be added to
    // its WHERE; the return closes it.
    QString clause = QStringLiteral("%1.CodeNom IN (SELECT CodeID FROM Noms WHERE %2").arg(nomTable, match);
    // Finds the groups of the matching names, then accepts each name of those groups.
    // "Rattachement > 0" leaves out names without a group, which would otherwise all count as
    // variants of one another through their common 0. The match is put in parentheses because it
    // may hold an OR, and AND binds more tightly.
    if (filtre.getOption().value(QStringLiteral("withVariantes")).toBool())
        clause += QStringLiteral(
            " OR Rattachement IN ( SELECT Rattachement FROM Noms WHERE (%1) AND Rattachement > 0)")
                      .arg(match);
    return clause + QLatin1Char(')');
}

// Not const, unlike its two neighbours, because it may record an error. An empty result means that
// there is no condition to add, and the callers must test for it: an empty entry in a condition
// list would leave a connector with nothing beside it.
QString KLRequesterIndividu::strSQLPrenomWithFiltre(const KLFiltre &filtre, const QString &nomTable)
{
    const int code = filtre.getTypeComparaison();
    if (code != 2 && code != 4 && code != 5) {
        invalidFilter(filtre, QStringLiteral("first names are compared exactly, by beginning or by content"));
        return {};
    }
    // The search key holds letters A to Z, digits and blanks only.
    const QStringList words = KLStringCat::stringUCD(filtre.getValeurFiltre().toString())
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A value made of blanks or punctuation leaves no word. Going on would give "IN ()", which
    // SQLite accepts as an empty set, so that nobody would be found instead of the filter being
    // ignored.
    if (words.isEmpty())
        return {};
    const bool variantes = filtre.getOption().value(QStringLiteral("withVariantes")).toBool();
    // One sub-select per word, joined by INTERSECT. Without variants, "Jean Pierre" gives the
    // persons found for JEAN intersected with those found for PIERRE, so both words are required
    // and their order does not matter.
    QString clause = nomTable + QStringLiteral(".CodeID IN (");
    QString joiner;
    for (const QString &w : words) {
        clause += joiner;
        if (code == 5) {
            // The full-text index matches the beginnings of words only.
            clause += QStringLiteral("SELECT CodeID FROM Individus WHERE PrenomsUCD LIKE ")
                + KLSqlLiteral::text(QLatin1Char('%') + w + QLatin1Char('%'));
        } else {
            // A quoted phrase: the words AND, OR, NOT and NEAR are searched
            // as words.
            const QString phrase
                = QLatin1Char('"') + w + (code == 4 ? QStringLiteral("*\"") : QStringLiteral("\""));
            clause += QStringLiteral("SELECT XrefIndividu FROM IndividusFullText WHERE PrenomsUCD MATCH ")
                + KLSqlLiteral::text(phrase);
        }
        if (variantes) {
            // The table of first names is searched by LIKE, not by the full-text index, so the
            // pattern is built again from the word: JEAN for code 2, JEAN% for code 4 and %JEAN%
            // for code 5.
            QString p = w;
            if (code != 2)
                p += QLatin1Char('%');
            if (code == 5)
                p.prepend(QLatin1Char('%'));
            const QString groups = QStringLiteral(
                "SELECT DISTINCT Rattachement FROM Prenoms WHERE PrenomUCD LIKE %1 AND Rattachement > 0")
                                       .arg(KLSqlLiteral::text(p));
            const QString entries = QStringLiteral(
                "SELECT CodeID FROM Prenoms WHERE Rattachement IN (%1) AND CodeID != Rattachement")
                                        .arg(groups);
            clause += QStringLiteral(" UNION SELECT XrefIndividu FROM LiensPrenoms WHERE XrefPrenom IN (%1)")
                          .arg(entries);
        }
        joiner = QStringLiteral(" INTERSECT ");
    }
    return clause + QLatin1Char(')');
}

QString KLRequesterIndividu::strSQLProfessionWithFiltre(const KLFiltre &filtre, const QString &nomTable) const
{
    const QString a = nomTable;
    const int code = filtre.getTypeComparaison();
    // Code 6 asks whether the field is empty: true finds persons without a profession, false those
    // with one. It returns early because the value is then a yes or no and not a text to fold.
    if (code == 6)
        return filtre.getValeurFiltre().toBool() ? a + QStringLiteral(".ProfessionUCD = ''")
                                                 : a + QStringLiteral(".ProfessionUCD != ''");
    const QString v = KLStringCat::stringUCD(filtre.getValeurFiltre().toString());
    // Opened with a parenthesis that only the return closes, so that the variants join the same
    // group. Without that group, their OR would escape when the filters are connected by AND.
    QString clause;
    QString q;
    if (code == 5) {
        q = QLatin1Char('%') + v + QLatin1Char('%');
        clause = QStringLiteral("(%1.ProfessionUCD LIKE %2").arg(a, KLSqlLiteral::text(q));
    } else if (code == 4) {
        q = v + QLatin1Char('%');
        clause = QStringLiteral("(%1.ProfessionUCD LIKE %2 OR %1.ProfessionUCD LIKE %3)")
                     .arg(a, KLSqlLiteral::text(q),
                         KLSqlLiteral::text(QStringLiteral("% ") + v + QLatin1Char('%')));
        // The closing parenthesis is taken off again, because the return adds one in all three
        // cases.
        clause.chop(1);
    } else {
        q = v;
        clause = QStringLiteral("(%1.ProfessionUCD = %2").arg(a, KLSqlLiteral::text(v));
    }
    // The variants go through the link table between persons and professions, not through the
    // ProfessionUCD text: matching professions give their groups, the groups their entries, and
    // the entries the persons linked to them. A group number of 0 is left out, as it would tie
    // unrelated professions together.
    if (filtre.getOption().value(QStringLiteral("withVariantes")).toBool()) {
        const QString groups = QStringLiteral("SELECT DISTINCT Rattachement FROM Professions WHERE "
                                              "NomProfessionUCD LIKE %1 AND Rattachement > 0")
                                   .arg(KLSqlLiteral::text(q));
        const QString entries
            = QStringLiteral("SELECT CodeID FROM Professions WHERE Rattachement IN (%1) ").arg(groups);
        clause += QStringLiteral(
            " OR %1.CodeID IN (SELECT IndiPtr FROM LiensProfessionsIndi WHERE ProfessionPtr IN (%2))")
                      .arg(a, entries);
    }
    return clause + QLatin1Char(')');
}

// --- The families of filters ---------------------------------------------------------

bool KLRequesterIndividu::addIdentityFilter(Assembly &a, const KLFiltre &f)
{
    // In this family, as in the following ones, true means that the filter type belongs here, even
    // if no condition came of it; false passes the filter on to the next family. Returning false
    // for a known type would leave the filter unmarked.
    const int type = f.getTypeFiltre();
    const int code = f.getTypeComparaison();
    const qint64 value = f.getValeurFiltre().toLongLong();
    QString column;
    switch (type) {
    case 0: {
        if (code != 2)
            return true;
        QString condition = QStringLiteral("(Individus.Sexe = ") + num(value);
        // The option adds the undetermined sex, stored as 63: a search for 102 becomes
        // "(Individus.Sexe = 102 OR Individus.Sexe = 63)". When 63 itself is searched, the second
        // test would only repeat the first.
        if (f.getOption().value(QStringLiteral("withIndetermine")).toBool() && value != 63)
            condition += QStringLiteral(" OR Individus.Sexe = 63");
        a.main << condition + QLatin1Char(')');
        return true;
    }
    case 3:
        column = QStringLiteral("Marque");
        break;
    case 4:
        column = QStringLiteral("Confidentiel");
        break;
    case 5:
        column = QStringLiteral("Secondaire");
        break;
    case 56:
        column = QStringLiteral("FicheCoherente");
        // Assigned and not accumulated: if several filters of type 56 are given, the last one
        // decides.
        m_needToFiltreIndiIncoherent = value == 0;
        break;
    case 17:
        column = QStringLiteral("Filiation");
        break;
    case 18:
        column = QStringLiteral("Signature");
        break;
    case 19:
        column = QStringLiteral("SansPosterite");
        break;
    case 20:
        column = QStringLiteral("SansAlliance");
        break;
    default:
        return false;
    }
    if (code == 2)
        a.main << QStringLiteral("Individus.%1 = %2").arg(column, num(value));
    return true;
}

bool KLRequesterIndividu::addTextFieldFilter(Assembly &a, const KLFiltre &f)
{
    const int type = f.getTypeFiltre();
    QString column;
    // Tells whether the column holds folded text. Numero and the ChampN columns hold the text as
    // entered, so folding the searched value for them would miss entries with small letters or
    // accents.
    bool folded = true;
    if (type == 6) {
        column = QStringLiteral("Numero");
        folded = false;
    } else if (type == 12) {
        column = QStringLiteral("PrefixeUCD");
    } else if (type == 13) {
        column = QStringLiteral("SuffixeUCD");
    } else if (type == 14) {
        column = QStringLiteral("SurnomUCD");
    } else if (type == 16) {
        column = QStringLiteral("TitreUCD");
    } else if (type >= 23 && type <= 35) {
        // The column number is the type less 23: type 23 reads Champ0 and type 35 reads Champ12.
        // The range test above and this offset have to change together.
        column = QStringLiteral("Champ") + QString::number(type - 23);
        folded = false;
    } else {
        return false;
    }
    const int code = f.getTypeComparaison();
    // Emptiness is tested on the column itself, true asking for an empty field. It comes before
    // the comparison codes because the value is then a boolean, not a text.
    if (code == 6) {
        a.main << QStringLiteral("Individus.%1 %2 ''")
                      .arg(column, f.getValeurFiltre().toBool() ? L("=") : L("!="));
    } else if (code == 2 || code == 4 || code == 5) {
        // The folded columns hold the record's own folding of its text,
        // punctuation kept: the searched text is folded the same way.
        const QString text = f.getValeurFiltre().toString();
        a.main << QStringLiteral("Individus.%1 %2")
                      .arg(column,
                          textComparison(folded ? KLStringCat::upperCaseNoDiacritic(text) : text, code));
    } else {
        invalidFilter(f, QStringLiteral("the field ") + column);
    }
    return true;
}

bool KLRequesterIndividu::addNameFilter(Assembly &a, const KLFiltre &f)
{
    static const QString pere
        = QStringLiteral(" INNER JOIN Individus Pere ON Individus.CodePere = Pere.CodeID");
    static const QString mere
        = QStringLiteral(" INNER JOIN Individus Mere ON Individus.CodeMere = Mere.CodeID");
    // A person with three children gives three rows here. Nothing is counted on these rows, and
    // the DISTINCT of the final view reduces them to one.
    static const QString enfant = QStringLiteral(" INNER JOIN Individus Enfant ON (Enfant.CodePere = "
                                                 "Individus.CodeID OR Enfant.CodeMere = Individus.CodeID)");
    // Sharing one parent is enough, so half-brothers and half-sisters are included. The tests
    // against 0 are essential: two persons with an unknown father both hold 0 and would otherwise
    // be taken for siblings. The tests on CodeID keep a person from being their own sibling.
    static const QString frso = QStringLiteral(
        " INNER JOIN Individus FrSo ON ((FrSo.CodePere = Individus.CodePere AND Individus.CodePere != 0 AND "
        "Individus.CodeID != FrSo.CodeID) OR (FrSo.CodeMere = Individus.CodeMere AND Individus.CodeMere != 0 "
        "AND "
        "Individus.CodeID != FrSo.CodeID))");
    const int type = f.getTypeFiltre();
    QString alias;
    const QString *join = nullptr;
    switch (type) {
    case 1:
    case 2:
    case 15:
        alias = QStringLiteral("Individus");
        break;
    case 38:
    case 39:
        alias = QStringLiteral("Pere");
        join = &pere;
        break;
    case 40:
    case 41:
        alias = QStringLiteral("Mere");
        join = &mere;
        break;
    case 42:
    case 43:
        alias = QStringLiteral("Enfant");
        join = &enfant;
        break;
    case 44:
    case 45:
        alias = QStringLiteral("FrSo");
        join = &frso;
        break;
    default:
        return false;
    }
    // The filters on one relative share one join, and so one row. With types 42 and 43 connected
    // by AND, the same child must bear both the name and the first name; two different children do
    // not add up to a match.
    if (join)
        Assembly::joinOnce(a.from, alias, *join);
    if (type == 15) {
        // From 38 on, even types compare the name and odd types the first name: 40 is the mother's
        // name, 41 her first name. The lower bound keeps type 1 out, which is odd but compares a
        // name. A relative added to the switch has to keep this pairing.
        a.main << strSQLProfessionWithFiltre(f, alias);
    } else if (type == 2 || (type > 38 && type % 2 == 1)) {
        const QString clause = strSQLPrenomWithFiltre(f, alias);
        if (!clause.isEmpty())
            a.main << clause;
    } else {
        a.main << strSQLNomWithFiltre(f, alias);
    }
    return true;
}

bool KLRequesterIndividu::addNoteMediaSosaFilter(Assembly &a, const KLFiltre &f)
{
    const int type = f.getTypeFiltre();
    const int code = f.getTypeComparaison();
    const QVariant &value = f.getValeurFiltre();
    // A LEFT JOIN, so that persons without a note stay in the statement and can still be found by
    // another condition when the filters are connected by OR.
    static const QString noteJoin
        = QStringLiteral(" LEFT JOIN Notes nIndi ON Individus.CodeNote = nIndi.CodeID");
    switch (type) {
    case 21:
        if (code == 5) {
            Assembly::joinOnce(a.from, QStringLiteral("Notes"), noteJoin);
            a.main << QStringLiteral("nIndi.Note ") + textComparison(value.toString(), 5);
        } else if (code == 6) {
            // Presence is read from the note's code on the person, 0 meaning none, so this case
            // needs no join.
            a.main << (value.toBool() ? QStringLiteral("Individus.CodeNote = 0")
                                      : QStringLiteral("Individus.CodeNote != 0"));
        } else {
            invalidFilter(f, QStringLiteral("the person's note"));
        }
        return true;
    case 22:
        Assembly::joinOnce(a.from, QStringLiteral("Notes"), noteJoin);
        // For a person without a note the joined column is NULL, and NULL equals neither 0 nor 1:
        // both values of this filter find only persons who have a note.
        a.main << QStringLiteral("nIndi.NotePrivee = ") + num(value.toLongLong());
        return true;
    case 36:
        if (code == 2)
            a.main << QStringLiteral("Individus.NombreMedias %1 0").arg(value.toBool() ? L(">") : L("="));
        return true;
    case 37:
        if (code == 2) {
            // The marker is the table together with its alias, since both words stand side by side
            // in the join. Several media of one person give several rows, which the final DISTINCT
            // reduces.
            Assembly::joinOnce(a.from, QStringLiteral("LiensMedias liensMediaIndi"),
                QStringLiteral(" LEFT JOIN LiensMedias liensMediaIndi ON Individus.CodeID = "
                               "liensMediaIndi.XrefProprietaire "
                               "LEFT JOIN Medias mediaIndi ON liensMediaIndi.XrefMedia = mediaIndi.CodeID"));
            a.main << QStringLiteral("mediaIndi.Private = ") + num(value.toBool() ? 1 : 0);
        }
        return true;
    case 7:
    case 8: {
        if (code != 2)
            return true;
        // Each of these filters gets its own join, so that one person can be tested against two
        // roots at once. The counter changes only after a filter is handled, which makes the alias
        // unique: if the first and third handled filters are of this kind, they use sosa0 and
        // sosa2.
        const QString alias = QStringLiteral("sosa") + num(a.consumed);
        a.from += QStringLiteral(" INNER JOIN NumerosSosa %1 ON Individus.CodeID = %1.CodeIndi").arg(alias);
        // Type 7 asks for one number under one root, type 8 for any number under the root. The
        // pair of tests needs no parentheses, because AND binds more tightly than a connecting OR.
        if (type == 7)
            a.main << QStringLiteral("%1.SosaNum = %2 AND %1.CodeDeCujus = %3")
                          .arg(alias, num(value.toLongLong()),
                              num(f.getOption().value(QStringLiteral("codeDeCujus")).toLongLong()));
        else
            a.main << QStringLiteral("%1.CodeDeCujus = %2").arg(alias, num(value.toLongLong()));
        return true;
    }
    case 100:
        // The inner join is itself the condition: persons absent from the temporary table drop
        // out. Nothing goes into the list of conditions, so the connector has no bearing on this
        // filter. The two following cases work the same way.
        a.from += QStringLiteral(" INNER JOIN temp.%1 asc ON Individus.CodeID = asc.CodeIndi")
                      .arg(mNomTableAscendance());
        return true;
    case 101:
        a.from += QStringLiteral(" INNER JOIN temp.%1 desc ON Individus.CodeID = desc.CodeIndi")
                      .arg(mNomTableDescendance());
        return true;
    case 102:
        // Every filter 102 fills the same table: it is joined once.
        Assembly::joinOnce(a.from, QStringLiteral("rechercheArray"),
            QStringLiteral(" INNER JOIN temp.%1 rechercheArray ON Individus.CodeID = rechercheArray.CodeID")
                .arg(mNomTableRechercheDansArray()));
        return true;
    case 10:
        // Adds no condition. It only asks for the second view at the end, and one true value among
        // several such filters is enough.
        a.unionRowView = a.unionRowView || value.toBool();
        return true;
    default:
        return false;
    }
}

bool KLRequesterIndividu::addAgeCountFilter(Assembly &a, const KLFiltre &f)
{
    const int type = f.getTypeFiltre();
    const int code = f.getTypeComparaison();
    const QVariant &value = f.getValeurFiltre();
    switch (type) {
    case 9: {
        // Born on the very day of the limit counts as old enough, as the
        // individuals filter of the exports has it.
        const QString op = ageOperator(code);
        if (op.isEmpty()) {
            invalidFilter(f, QStringLiteral("the person's age"));
            return true;
        }
        // Persons without a birth date pass whatever the age asked, through the first test. Ages
        // are turned into a limit on the birth date, counted back from today, so the comparison
        // runs on the stored sort value and no age has to be computed in SQL.
        a.main << QStringLiteral(
            "(Individus.MainEventNaissanceTri = %1 OR Individus.MainEventNaissanceTri %2 %3)")
                      .arg(noDate(), op, real(sortValueYearsBeforeToday(value.toLongLong())));
        return true;
    }
    case 11: {
        if (code != 2)
            return true;
        const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        const qint64 women = defaults.integerForKey(QStringLiteral("KLPrefsAgeMaxiAuDecesFemme"));
        const qint64 men = defaults.integerForKey(QStringLiteral("KLPrefsAgeMaxiAuDecesHomme"));
        // Finds persons who may still be living: no death event, a known birth date, and a birth
        // no further back than the greatest age set for their sex. The undetermined sex 63 shares
        // the limit of 109. The test against the missing date is needed because that value is
        // greater than the limits and would pass ">=".
        a.main << QStringLiteral(
            "(Individus.CodeMainEventDeces = 0 AND Individus.MainEventNaissanceTri != %1 AND ( "
            "(Individus.Sexe = 102 AND Individus.MainEventNaissanceTri >= %2) OR "
            "((Individus.Sexe = 109 OR Individus.Sexe = 63) AND Individus.MainEventNaissanceTri >= %3) ))")
                      .arg(noDate(), real(sortValueYearsBeforeToday(women)),
                          real(sortValueYearsBeforeToday(men)));
        return true;
    }
    case 58: {
        // An age of n years covers the span from n to n + 1 years. For 30, the limits are
        // 15,778,800 and 16,304,760 minutes: "older" starts beyond the upper one, "younger" ends
        // below the lower one, and "equal" lies between the two.
        const qint64 n = value.toLongLong();
        const QString lo = real(yearsInSortUnits(n));
        const QString hi = real(yearsInSortUnits(n + 1));
        QString comparison;
        if (code == 0)
            comparison = QStringLiteral("Individus.AgeAuDecesTri > ") + hi;
        else if (code == 1)
            comparison = QStringLiteral("Individus.AgeAuDecesTri < ") + lo;
        else if (code == 2)
            comparison
                = QStringLiteral("Individus.AgeAuDecesTri > %1 AND Individus.AgeAuDecesTri < %2").arg(lo, hi);
        else {
            invalidFilter(f, QStringLiteral("the age at death"));
            return true;
        }
        // Both dates must be known, since an age computed from a missing date means nothing. The
        // outer parentheses keep these tests attached to the comparison when filters are connected
        // by OR.
        a.main << QStringLiteral(
            "(Individus.MainEventNaissanceTri < %1 AND Individus.MainEventDecesTri < %1 AND %2)")
                      .arg(noDate(), comparison);
        return true;
    }
    case 61:
    case 62: {
        const QString column = type == 61 ? QStringLiteral("NombreEnfants") : QStringLiteral("NombreUnions");
        // An empty operator marks a code that cannot apply to a count, and leads to the error
        // below.
        const QString op = code == 0 ? L(">") : code == 1 ? L("<") : code == 2 ? L("=") : L("");
        if (op.isEmpty())
            invalidFilter(f, QStringLiteral("the field ") + column);
        else
            a.main << QStringLiteral("Individus.%1 %2 %3").arg(column, op, num(value.toLongLong()));
        return true;
    }
    case 63:
    case 64: {
        const QString column
            = type == 63 ? QStringLiteral("DateModification") : QStringLiteral("DateCreation");
        // The columns are compared as text with a time part, so a day is written as its first and
        // last second: 5 March 2021 runs from '2021-03-05 00:00:00' to '2021-03-05 23:59:59'. Code
        // 7 takes the start and code 8 the end, which makes both include the day itself.
        const KLDate date = dateValue(value);
        const QString day
            = QStringLiteral("%1-%2-%3").arg(date.year()).arg(twoDigits(date.month()), twoDigits(date.day()));
        const QString from = KLSqlLiteral::text(day + QStringLiteral(" 00:00:00"));
        const QString to = KLSqlLiteral::text(day + QStringLiteral(" 23:59:59"));
        if (code == 7)
            a.main << QStringLiteral("Individus.%1 >= %2").arg(column, from);
        else if (code == 8)
            a.main << QStringLiteral("Individus.%1 <= %2").arg(column, to);
        else if (code == 2)
            a.main << QStringLiteral("(Individus.%1 >= %2 AND Individus.%1 <= %3)").arg(column, from, to);
        else
            invalidFilter(f, QStringLiteral("the field ") + column);
        return true;
    }
    default:
        return false;
    }
}

bool KLRequesterIndividu::addFamilyFilter(Assembly &a, const KLFiltre &f)
{
    const int type = f.getTypeFiltre();
    const bool yes = f.getValeurFiltre().toBool();
    // The types are checked before the comparison: a foreign type must return false and reach the
    // next family, whereas a type of this family with another comparison is consumed without a
    // condition.
    if (type != 53 && type != 55 && type != 57 && type != 69)
        return false;
    if (f.getTypeComparaison() != 2)
        return true;
    switch (type) {
    case 53:
        // A union with an unknown partner holds 0 on that side; the known partner of such a union
        // is the one selected. The value false adds no condition.
        if (yes)
            a.main << QStringLiteral("Individus.CodeID IN (SELECT Epoux FROM Unions WHERE Epouse = 0 UNION "
                                     "SELECT Epouse FROM Unions Where Epoux = 0)");
        break;
    case 55:
        // The two forms are exact opposites: one missing parent is enough for the first, and both
        // must be known for the second. The same holds for type 69, where a single parent, child
        // or union is enough to leave the first form.
        a.main << (yes ? QStringLiteral("(Individus.CodePere = 0 OR Individus.CodeMere = 0)")
                       : QStringLiteral("(Individus.CodePere > 0 AND Individus.CodeMere > 0)"));
        break;
    case 69:
        a.main << (yes ? QStringLiteral(
                       "(Individus.CodePere = 0 AND Individus.CodeMere = 0 AND Individus.NombreEnfants = 0 "
                       "AND Individus.NombreUnions = 0)")
                       : QStringLiteral(
                           "(Individus.CodePere > 0 OR Individus.CodeMere > 0 OR Individus.NombreEnfants > 0 "
                           "OR Individus.NombreUnions > 0)"));
        break;
    case 57:
        if (yes) {
            const qint64 days = KLUserDefaults::standardUserDefaults().integerForKey(
                QStringLiteral("KLPrefsNbJoursEntreDeuxNaissances_Uniques"));
            Assembly::joinOnce(a.from, QStringLiteral("unionParentIndi"),
                QStringLiteral(" LEFT JOIN Unions unionParentIndi ON Individus.CodeUnionParents = "
                               "unionParentIndi.CodeID"));
            // True when the birth falls less than the set number of days after the parents'
            // marriage, births before the marriage included. With a setting of 270, 388,800
            // minutes are subtracted from the birth; a child born 200 days after the wedding then
            // lies before it and is found. Without a parents' union the joined column is NULL and
            // the condition fails.
            a.main << QStringLiteral(
                "(Individus.MainEventNaissanceTri < %1 AND unionParentIndi.MainEventMariageTri > 0 AND "
                "(Individus.MainEventNaissanceTri - %2) < unionParentIndi.MainEventMariageTri)")
                          .arg(noDate(), num(days * 1440));
            m_needToFiltreEnfantConcuHorsMariage = true;
        }
        break;
    }
    return true;
}

bool KLRequesterIndividu::addEventFilter(Assembly &a, const KLFiltre &f)
{
    static const QString roleJoin
        = QStringLiteral("LEFT JOIN LiensIndividus liensIndi ON event.CodeID = liensIndi.XrefOrigine ");
    static const QString noteJoin
        = QStringLiteral("LEFT JOIN Notes noteEvent ON event.CodeNote = noteEvent.CodeID ");
    const int type = f.getTypeFiltre();
    const int code = f.getTypeComparaison();
    const QVariant &value = f.getValeurFiltre();
    // The conditions of this family share one list and one event row. Connected by AND, a type, a
    // date and a place must therefore all hold for the same event, not for three different events
    // of the person.
    QStringList &c = a.eventConditions;
    switch (type) {
    case 204: {
        if (code != 2)
            return true;
        const int kind = value.toInt();
        // Kind 1 stands for no restriction. It returns before eventWanted is set, since the
        // sub-select alone would already leave out persons without an event.
        if (kind == 1)
            return true;
        a.eventWanted = true;
        switch (kind) {
        case 0: {
            QString condition = QStringLiteral("event.EventType = ")
                + num(f.getOption().value(QStringLiteral("typeEvent")).toLongLong());
            // The option narrows the type by the event's title. The searched title is folded
            // because it is compared with the folded column TitreUCD; the parentheses hold the
            // pair together under OR.
            if (f.getOption().contains(QStringLiteral("surcharge")))
                condition = QStringLiteral("(%1 AND event.TitreUCD = %2)")
                                .arg(condition,
                                    KLSqlLiteral::text(KLStringCat::upperCaseNoDiacritic(
                                        f.getOption().value(QStringLiteral("surcharge")).toString())));
            c << condition;
            break;
        }
        case 2:
            c << QStringLiteral("event.EventType < 53");
            break;
        case 3:
            c << QStringLiteral("event.EventType > 53");
            break;
        case 4:
            // Turns the whole sub-select into NOT IN. Alone it finds persons without events,
            // neither their own nor of their unions; with other event filters it finds persons who
            // have no event meeting those conditions.
            a.eventNegated = true;
            break;
        case 5:
            c << QStringLiteral("event.EventType IN (4, 8)");
            break;
        case 6:
            c << QStringLiteral("event.EventType IN (12, 6)");
            break;
        case 7:
            c << QStringLiteral("event.EventType IN (59, 61, 68, 69)");
            break;
        default:
            break;
        }
        return true;
    }
    case 203: {
        a.eventWanted = true;
        const QString sortValue = real(KLDate::sdnFromGedcom(dateValue(value).dateGed(), QString()));
        // Both limits include the day given. The upper one also requires a sort value above zero,
        // because a smaller value would pass "<=" for every date asked.
        if (code == 0)
            c << QStringLiteral("event.DateTri >= ") + sortValue;
        else if (code == 1)
            c << QStringLiteral("(event.DateTri > 0.0 AND event.DateTri <= %1)").arg(sortValue);
        else if (code == 2)
            c << QStringLiteral("event.DateTri = ") + sortValue;
        else
            invalidFilter(f, QStringLiteral("the date of an event"));
        return true;
    }
    case 215: {
        a.eventWanted = true;
        // Each column is compared with the text folded as the place's save
        // folds that column: the names through their search form, the place
        // code as it is.
        const QString text = value.toString();
        // Codes other than 4 and 5 are treated as equality, without an error, unlike in the cases
        // that follow.
        const int like = code == 4 || code == 5 ? code : 2;
        const QString names = textComparison(KLSearchClauses::placeSearchForm(text, false), like);
        const QString placeCode = textComparison(KLSearchClauses::placeSearchForm(text, true), like);
        // Tests the five place columns under a given alias, in parentheses so that the OR chain
        // can stand beside an AND. It is used twice, for the event's own place and for the places
        // searched for variants.
        auto anyColumn = [&](const QString &t) {
            return QStringLiteral("(%1.VilleUCD %2 OR %1.DepartementUCD %2 OR %1.RegionUCD %2 OR "
                                  "%1.PaysUCD %2 OR %1.CodeLieuUCD %3)")
                .arg(t, names, placeCode);
        };
        const QString any = anyColumn(QStringLiteral("Lieux"));
        const QString variants = anyColumn(QStringLiteral("variante"));
        Assembly::joinOnce(a.eventJoins, QStringLiteral("Lieux"),
            QStringLiteral("INNER JOIN Lieux ON event.CodeLieu = Lieux.CodeID "));
        // Variants are included here without an option: a place also matches when another place of
        // its group does. Requiring a group number above 0 keeps places without a group from
        // matching through one another.
        c << QStringLiteral(
            "(%1 OR Lieux.Rattachement IN (SELECT variante.Rattachement FROM Lieux variante WHERE %2 AND "
            "variante.Rattachement > 0))")
                 .arg(any, variants);
        return true;
    }
    case 216:
        a.eventWanted = true;
        if (code == 2 || code == 4 || code == 5)
            c << QStringLiteral("event.SubdivisionUCD ")
                    + textComparison(KLStringCat::upperCaseNoDiacritic(value.toString()), code);
        else
            invalidFilter(f, QStringLiteral("the subdivision of an event"));
        return true;
    case 217:
        a.eventWanted = true;
        if (code == 5) {
            // Types 217 and 218 use the same marker and the same alias, so a text and a privacy
            // test given together look at one note.
            Assembly::joinOnce(a.eventJoins, QStringLiteral("Notes"), noteJoin);
            c << QStringLiteral("noteEvent.Note ") + textComparison(value.toString(), 5);
        } else if (code == 6) {
            c << (value.toBool() ? QStringLiteral("event.CodeNote = 0")
                                 : QStringLiteral("event.CodeNote != 0"));
        } else {
            invalidFilter(f, QStringLiteral("the note of an event"));
        }
        return true;
    case 218:
        a.eventWanted = true;
        Assembly::joinOnce(a.eventJoins, QStringLiteral("Notes"), noteJoin);
        c << QStringLiteral("noteEvent.NotePrivee = ") + num(value.toLongLong());
        return true;
    case 225:
        a.eventWanted = true;
        if (code == 5)
            c << QStringLiteral("event.CauseUCD ")
                    + textComparison(KLStringCat::upperCaseNoDiacritic(value.toString()), 5);
        else if (code == 6)
            c << (value.toBool() ? QStringLiteral("(event.CauseUCD = '' AND event.EventType = 12)")
                                 : QStringLiteral("(event.CauseUCD != '' AND event.EventType = 12)"));
        else
            invalidFilter(f, QStringLiteral("the cause of death"));
        return true;
    case 200:
    case 201:
        a.eventWanted = true;
        if (code == 2)
            c << QStringLiteral("event.%1 = %2")
                     .arg(type == 200 ? L("Prive") : L("RechercheActe"), num(value.toLongLong()));
        return true;
    case 219:
    case 220:
    case 222:
        a.eventWanted = true;
        if (code == 2)
            c << QStringLiteral("event.%1 %2 0")
                     .arg(type == 219      ? L("NombreSources")
                             : type == 220 ? L("NombreTemoins")
                                           : L("NombreMedias"),
                         value.toBool() ? L(">") : L("="));
        return true;
    case 221: {
        a.eventWanted = true;
        Assembly::joinOnce(a.eventJoins, QStringLiteral("LiensIndividus"), roleJoin);
        if (code != 2)
            return true;
        const qint64 role = value.toLongLong();
        // -1 asks for any role. Link types above 100 tie a person to an event, while the link
        // family below keeps those under 100, for links between persons; both read the same table.
        if (role == -1) {
            c << QStringLiteral("liensIndi.TypeLienIndividu > 100");
        } else {
            QString condition = QStringLiteral("liensIndi.TypeLienIndividu = ") + num(role);
            // Titre is compared as entered, without folding, unlike the title of an event, which
            // has its own folded column.
            if (f.getOption().contains(QStringLiteral("surcharge")))
                condition = QStringLiteral("(%1 AND liensIndi.Titre = %2)")
                                .arg(condition,
                                    KLSqlLiteral::text(
                                        f.getOption().value(QStringLiteral("surcharge")).toString()));
            c << condition;
        }
        return true;
    }
    case 223:
        a.eventWanted = true;
        if (code == 2) {
            Assembly::joinOnce(a.eventJoins, QStringLiteral("Medias"),
                QStringLiteral("LEFT JOIN LiensMedias liensMedia ON event.CodeID = "
                               "liensMedia.XrefProprietaire LEFT JOIN "
                               "Medias media ON liensMedia.XrefMedia = media.CodeID "));
            c << QStringLiteral("media.Private = ") + num(value.toLongLong());
        }
        return true;
    case 224: {
        a.eventWanted = true;
        if (code != 2)
            return true;
        switch (value.toInt()) {
        case 0:
            // The GEDCOM words for ranges and approximations. They are looked for at the very
            // start of the text, so a date that opens with a calendar escape does not match here.
            c << QStringLiteral(
                "(event.DateGed LIKE 'AFT %' OR event.DateGed LIKE 'BEF %' OR event.DateGed LIKE 'BET %' OR "
                "event.DateGed LIKE 'ABT %' OR event.DateGed LIKE 'CAL %' OR event.DateGed LIKE 'EST %')");
            break;
        case 1:
            c << QStringLiteral("event.DateGed = ''");
            break;
        case 2:
            // In GEDCOM a date without a calendar escape is Gregorian, hence the test for the
            // absence of "@#". The second test is needed because an empty date has no escape
            // either.
            c << QStringLiteral("(event.DateGed NOT LIKE '@#%' AND event.DateGed != '')");
            break;
        case 3:
            c << QStringLiteral("event.DateGed LIKE '@#DJULIAN@%'");
            break;
        case 4:
            c << QStringLiteral("event.DateGed LIKE '@#DFRENCH R@%'");
            break;
        case 5:
            c << QStringLiteral("event.DateGed LIKE '@#DHEBREW@%'");
            break;
        default:
            invalidFilter(f, QStringLiteral("the form of an event's date"));
            break;
        }
        return true;
    }
    case 46:
    case 47: {
        a.eventWanted = true;
        // The order matters: the join of Temoin refers to liensIndi, which must already stand
        // before it. If a role filter has added that join, it is shared, and the witness found
        // must then hold that very role.
        Assembly::joinOnce(a.eventJoins, QStringLiteral("LiensIndividus"), roleJoin);
        Assembly::joinOnce(a.eventJoins, QStringLiteral("Temoin"),
            QStringLiteral("INNER JOIN Individus Temoin ON liensIndi.XrefDestination = Temoin.CodeID "));
        const QString clause = type == 46 ? strSQLNomWithFiltre(f, QStringLiteral("Temoin"))
                                          : strSQLPrenomWithFiltre(f, QStringLiteral("Temoin"));
        if (!clause.isEmpty())
            c << clause;
        return true;
    }
    default:
        return false;
    }
}

bool KLRequesterIndividu::addUnionFilter(Assembly &a, const KLFiltre &f)
{
    const int type = f.getTypeFiltre();
    const int code = f.getTypeComparaison();
    const QVariant &value = f.getValeurFiltre();
    QStringList &c = a.unionConditions;
    switch (type) {
    case 48:
    case 49: {
        // The condition names the alias Conjoint, which nothing here joins; spouseJoin makes the
        // final assembly add it. Forgetting the flag would leave the statement with an unknown
        // table.
        a.unionWanted = a.spouseJoin = true;
        const QString clause = type == 48 ? strSQLNomWithFiltre(f, QStringLiteral("Conjoint"))
                                          : strSQLPrenomWithFiltre(f, QStringLiteral("Conjoint"));
        if (!clause.isEmpty())
            c << clause;
        return true;
    }
    case 50:
    case 54:
        a.unionWanted = true;
        c << QStringLiteral("u.%1 = %2")
                 .arg(type == 50 ? L("TypeUnion") : L("NombreEnfants"), num(value.toLongLong()));
        return true;
    case 51:
        a.unionWanted = true;
        if (code == 5) {
            Assembly::joinOnce(a.unionJoins, QStringLiteral("Notes"),
                QStringLiteral("LEFT JOIN Notes nUnion ON u.CodeNote = nUnion.CodeID "));
            c << QStringLiteral("nUnion.Note ") + textComparison(value.toString(), 5);
        } else if (code == 6) {
            c << (value.toBool() ? QStringLiteral("u.CodeNote = 0") : QStringLiteral("u.CodeNote != 0"));
        } else {
            invalidFilter(f, QStringLiteral("the note of a union"));
        }
        return true;
    case 52:
        a.unionWanted = true;
        Assembly::joinOnce(a.unionJoins, QStringLiteral("Notes"),
            QStringLiteral("LEFT JOIN Notes nUnion ON u.CodeNote = nUnion.CodeID "));
        c << QStringLiteral("nUnion.NotePrivee = ") + num(value.toLongLong());
        return true;
    case 59:
    case 60: {
        a.unionWanted = true;
        const qint64 n = value.toLongLong();
        const QString lo = real(yearsInSortUnits(n));
        const QString hi = real(yearsInSortUnits(n + 1));
        if (code != 0 && code != 1 && code != 2) {
            invalidFilter(f,
                type == 59 ? QStringLiteral("the age at a union") : QStringLiteral("the age gap of spouses"));
            return true;
        }
        if (type == 59) {
            // Takes the age from the side where the searched person stands. Without the last test,
            // a husband would also be found by the age of his wife. An age of 0 counts as unknown
            // and is refused, or it would pass every "younger than".
            auto side = [&](const QString &age, const QString &spouse) {
                QString range = code == 0 ? QStringLiteral("%1 > %2").arg(age, hi)
                    : code == 1           ? QStringLiteral("%1 < %2").arg(age, lo)
                                          : QStringLiteral("%1 > %2 AND %1 < %3").arg(age, lo, hi);
                return QStringLiteral("(%1 > 0.0 AND %2 AND %3 = Individus.CodeID)").arg(age, range, spouse);
            };
            c << QStringLiteral("(%1 OR %2)")
                     .arg(side(L("u.AgeUnionEpouxTri"), L("u.Epoux")),
                         side(L("u.AgeUnionEpouseTri"), L("u.Epouse")));
        } else {
            const QString gap = QStringLiteral("ABS(u.AgeUnionEpouxTri - u.AgeUnionEpouseTri)");
            const QString range = code == 0 ? QStringLiteral("%1 > %2").arg(gap, hi)
                : code == 1                 ? QStringLiteral("%1 < %2").arg(gap, lo)
                                            : QStringLiteral("%1 > %2 AND %1 < %3").arg(gap, lo, hi);
            // Both ages must be known: with one of them at 0, the gap would be the other spouse's
            // whole age, 25 years instead of perhaps two.
            c << QStringLiteral("(u.AgeUnionEpouxTri > 0.0 AND u.AgeUnionEpouseTri > 0.0 AND %1)").arg(range);
        }
        return true;
    }
    default:
        return false;
    }
}

bool KLRequesterIndividu::addLinkFilter(Assembly &a, const KLFiltre &f)
{
    const int type = f.getTypeFiltre();
    const int code = f.getTypeComparaison();
    const QVariant &value = f.getValeurFiltre();
    QStringList &c = a.linkConditions;
    switch (type) {
    case 65:
    case 66: {
        // indiLies is the person at the other end of the link. Which end that is differs between
        // the two halves of the sub-select, so its join is left to the assembly, as with the
        // spouse.
        a.linkWanted = a.linkedJoin = true;
        const QString clause = type == 65 ? strSQLNomWithFiltre(f, QStringLiteral("indiLies"))
                                          : strSQLPrenomWithFiltre(f, QStringLiteral("indiLies"));
        if (!clause.isEmpty())
            c << clause;
        return true;
    }
    case 67: {
        a.linkWanted = true;
        const qint64 linkType = value.toLongLong();
        if (linkType == -1) {
            // -1 asks for any link between persons. The assembly sets the same limit for this
            // family in general, so the other values are confined to it as well.
            c << QStringLiteral("LiensIndividus.TypeLienIndividu < 100");
        } else {
            QString condition = QStringLiteral("LiensIndividus.TypeLienIndividu = ") + num(linkType);
            if (f.getOption().contains(QStringLiteral("surcharge")))
                condition = QStringLiteral("(%1 AND LiensIndividus.Titre = %2)")
                                .arg(condition,
                                    KLSqlLiteral::text(
                                        f.getOption().value(QStringLiteral("surcharge")).toString()));
            c << condition;
        }
        return true;
    }
    case 68:
        a.linkWanted = true;
        if (code == 5)
            c << QStringLiteral("LiensIndividus.Commentaire ") + textComparison(value.toString(), 5);
        else if (code == 6)
            c << (value.toBool() ? QStringLiteral("LiensIndividus.Commentaire = ''")
                                 : QStringLiteral("LiensIndividus.Commentaire != ''"));
        else
            invalidFilter(f, QStringLiteral("the comment of a person link"));
        return true;
    default:
        return false;
    }
}

// Reads the filters once, sorts their conditions into the Assembly, then writes one view from it.
// The filters are changed in place: those handled are marked, the others keep their state and are
// not counted.
qint64 KLRequesterIndividu::executeFiltresChampPropre(QList<KLFiltre> &filtres)
{
    Assembly a;
    a.connector = tousLesFiltres() ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    for (KLFiltre &f : filtres) {
        // The || stops at the first family that answers true, so a filter is read by one family
        // only. A type added to two families would be taken by the earlier one.
        const bool handled = addIdentityFilter(a, f) || addTextFieldFilter(a, f) || addNameFilter(a, f)
            || addNoteMediaSosaFilter(a, f) || addAgeCountFilter(a, f) || addFamilyFilter(a, f)
            || addEventFilter(a, f) || addUnionFilter(a, f) || addLinkFilter(a, f);
        if (!handled)
            continue;
        f.setIsTraite(true);
        ++a.consumed;
    }
    if (a.eventWanted) {
        // Joins before conditions, as SQL wants them. The same text is inserted three times, so
        // what it names, event and the tables joined to it, must exist in each of the three
        // selects.
        const QString tail = a.eventJoins + a.where(a.eventConditions);
        // An event belongs to a person or to a union through the same owner column. The three
        // selects cover the person's own events, those of unions as Epoux and those of unions as
        // Epouse; a marriage is thus found for both spouses.
        a.main << QStringLiteral(
            "Individus.CodeID %1 (SELECT Individus.CodeID FROM Individus INNER JOIN Evenements event ON "
            "event.CodeProprietaire = Individus.CodeID %2 UNION SELECT Individus.CodeID FROM Individus INNER "
            "JOIN Unions u "
            "ON u.Epoux = Individus.CodeID INNER JOIN Evenements event ON event.CodeProprietaire = u.CodeID "
            "%2 UNION "
            "SELECT Individus.CodeID FROM Individus INNER JOIN Unions u ON u.Epouse = Individus.CodeID INNER "
            "JOIN "
            "Evenements event ON event.CodeProprietaire = u.CodeID %2 )")
                      .arg(a.eventNegated ? L("NOT IN") : L("IN"), tail);
    }
    if (a.unionWanted) {
        const QString tail = a.unionJoins + a.where(a.unionConditions);
        // Both halves use the aliases u and Conjoint with the sides exchanged, which lets one tail
        // serve them both. Unions whose other spouse is unknown are left out by the tests against
        // 0.
        a.main << QStringLiteral(
            "Individus.CodeID IN (SELECT Individus.CodeID FROM Individus INNER JOIN Unions u ON "
            "(u.Epoux = Individus.CodeID AND u.Epouse > 0) %1%2 UNION SELECT Individus.CodeID FROM "
            "Individus INNER JOIN Unions u ON (u.Epouse = Individus.CodeID AND u.Epoux > 0) %3%2 )")
                      .arg(a.spouseJoin ? L("INNER JOIN Individus Conjoint ON u.epouse = Conjoint.CodeID ")
                                        : L(""),
                          tail,
                          a.spouseJoin ? L("INNER JOIN Individus Conjoint ON u.epoux = Conjoint.CodeID ")
                                       : L(""));
    }
    if (a.linkWanted) {
        // Person-to-person links only, whatever the mode.
        QString where = QStringLiteral(" WHERE LiensIndividus.TypeLienIndividu < 100");
        // The parentheses matter when the filters are connected by OR: without them the limit on
        // the link type would bind to the first condition alone, and links to events would come in
        // through the others.
        if (!a.linkConditions.isEmpty())
            where += QStringLiteral(" AND (") + a.joined(a.linkConditions) + QLatin1Char(')');
        // A link is found from either end: the first half returns its origins and joins the
        // destinations as indiLies, the second does the reverse.
        a.main
            << QStringLiteral(
                   "Individus.CodeID IN (SELECT LiensIndividus.XrefOrigine FROM LiensIndividus %1%2 UNION "
                   "SELECT LiensIndividus.XrefDestination FROM LiensIndividus %3%2 )")
                   .arg(a.linkedJoin ? L("INNER JOIN Individus indiLies ON indiLies.CodeID = "
                                         "LiensIndividus.XrefDestination ")
                                     : L(""),
                       where,
                       a.linkedJoin ? L(
                           "INNER JOIN Individus indiLies ON indiLies.CodeID = LiensIndividus.XrefOrigine ")
                                    : L(""));
    }
    // The view is created even when no filter was handled, and then holds all persons. The pieces
    // are passed in a single arg() call, which replaces them in one pass: with chained calls, a
    // searched text such as '%12%' inside the conditions would be taken for a placeholder.
    doRequeteSQL(QStringLiteral("CREATE TEMPORARY VIEW %1 AS SELECT DISTINCT(Individus.CodeID) %2%3")
                     .arg(nomNextVue(), a.from, a.where(a.main)));
    if (a.unionRowView) {
        // Read before nomNextVue() is called again, so that the second view selects from the one
        // just created. Inside the same argument list the order of the two calls would not be
        // fixed.
        const QString current = nomActualVue();
        // Gives one row per union instead of one per person: somebody with two unions as Epoux
        // appears twice. The LEFT JOINs keep persons without a union, with a single row, and
        // DISTINCT is left out because it would undo the repetition.
        doRequeteSQL(QStringLiteral(
            "CREATE TEMPORARY VIEW %1 AS SELECT %2.CodeID FROM %2 LEFT JOIN unions u1 ON (%2.CodeID = "
            "u1.Epoux AND u1.Epouse > 0) LEFT JOIN unions u2 ON (%2.CodeID = u2.Epouse AND u2.Epoux > 0)")
                         .arg(nomNextVue(), current));
    }
    return a.consumed;
}
