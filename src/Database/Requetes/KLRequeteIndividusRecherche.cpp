// The quick search of individuals by a parameter dictionary, the candidates
// for a duplicate while a person is typed in, and the flags of individuals.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRequeteIndividus.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDebug>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace
{

using KLRecordAccess::id;

using Search = KLIndividuSearch;

// The column that one row per value keeps; empty for none.
QString groupColumn(Search::GroupBy group)
{
    // An empty result means no GROUP BY to the search. Prenoms.PrenomUCD is the one column here
    // outside Individus, so grouping by it needs the first-name join in the statement.
    switch (group) {
    case Search::GroupBy::None:
        return {};
    case Search::GroupBy::CodeID:
        return QStringLiteral("Individus.CodeID");
    case Search::GroupBy::Prefixe:
        return QStringLiteral("Individus.PrefixeUCD");
    case Search::GroupBy::Suffixe:
        return QStringLiteral("Individus.SuffixeUCD");
    case Search::GroupBy::Surnom:
        return QStringLiteral("Individus.SurnomUCD");
    case Search::GroupBy::Profession:
        return QStringLiteral("Individus.ProfessionUCD");
    case Search::GroupBy::Titre:
        return QStringLiteral("Individus.TitreUCD");
    case Search::GroupBy::Prenom:
        return QStringLiteral("Prenoms.PrenomUCD");
    }
    return {};
}

// The sort columns of an order, the identifier last so that equal keys
// come in one order; empty for the database's order.
QStringList orderColumns(Search::OrderBy order)
{
    // The columns go into the statement as text, in order of weight. A descending key must end
    // exactly in " DESC", because the compound search and the reading in pieces both cut those
    // five characters off to get the bare column.
    QStringList columns;
    switch (order) {
    case Search::OrderBy::None:
        return {};
    case Search::OrderBy::CodeID:
        // Nothing to add: the identifier appended after the switch is the whole order.
        break;
    case Search::OrderBy::NomPrenoms:
        columns << QStringLiteral("Individus.NomTri") << QStringLiteral("Individus.PrenomsUCD");
        break;
    case Search::OrderBy::Naissance:
        columns << QStringLiteral("Individus.MainEventNaissanceTri");
        break;
    case Search::OrderBy::Prefixe:
        columns << QStringLiteral("Individus.PrefixeUCD");
        break;
    case Search::OrderBy::Suffixe:
        columns << QStringLiteral("Individus.SuffixeUCD");
        break;
    case Search::OrderBy::Surnom:
        columns << QStringLiteral("Individus.SurnomUCD");
        break;
    case Search::OrderBy::Profession:
        columns << QStringLiteral("Individus.ProfessionUCD");
        break;
    case Search::OrderBy::Titre:
        columns << QStringLiteral("Individus.TitreUCD");
        break;
    case Search::OrderBy::Prenom:
        columns << QStringLiteral("Prenoms.PrenomUCD");
        break;
    case Search::OrderBy::PaletteNom:
        columns << QStringLiteral("Individus.NomTri") << QStringLiteral("Individus.PrenomsUCD")
                << QStringLiteral("Individus.MainEventNaissanceTri")
                << QStringLiteral("Individus.MainEventDecesTri");
        break;
    case Search::OrderBy::PaletteNaissance:
        columns << QStringLiteral("Individus.MainEventNaissanceTri") << QStringLiteral("Individus.NomTri")
                << QStringLiteral("Individus.PrenomsUCD") << QStringLiteral("Individus.MainEventDecesTri");
        break;
    case Search::OrderBy::PaletteModification:
        columns << QStringLiteral("Individus.DateModification DESC") << QStringLiteral("Individus.NomTri")
                << QStringLiteral("Individus.PrenomsUCD");
        break;
    }
    columns << QStringLiteral("Individus.CodeID");
    return columns;
}

// The column is pasted into the statement, so it must be a name chosen by the code; the searched
// text travels only as a bound value.
KLSqlClause like(const QString &column, const QString &text, int searchType)
{
    return { column + QStringLiteral(" LIKE ? ESCAPE '\\'"),
        { KLStringCat::sqlLikePatternForSearchType(text, searchType) } };
}

// One statement of the search: its joins and its conditions with their
// values, in the order of their placeholders.
struct Branch {
    // Holds the word FROM as well as the joins, so it can directly follow the selected columns.
    QString from;
    QList<KLSqlClause> conditions;

    // Appends the values of each condition in the same pass that collects its text. Callers must
    // therefore call it in the order in which the texts end up in the statement, otherwise the
    // placeholders receive the values of another condition.
    QString where(QVariantList &values) const
    {
        QStringList parts;
        for (const KLSqlClause &c : conditions) {
            parts << c.sql;
            values << c.values;
        }
        return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    }
};

// The place condition: the text in the search form of places against the
// chosen columns of the place of the joined event (every column when none
// is chosen).
KLSqlClause placeCondition(const QString &lieu, Search::PlaceColumns columns, int searchType)
{
    using S = KLDictionarySearch;
    // Each chosen column sets its own bit: ville and pays together give LieuVille | LieuPays.
    int fields = (columns.ville ? S::LieuVille : 0) | (columns.departement ? S::LieuDepartement : 0)
        | (columns.region ? S::LieuRegion : 0) | (columns.pays ? S::LieuPays : 0)
        | (columns.codeLieu ? S::LieuCode : 0);
    if (fields == 0)
        fields = S::LieuGlobal;
    const QString formatted = KLStringCat::upperCaseNoDiacritic(KLLieu::formattedStringForSearch(lieu));
    const KLSqlClause c = KLRequeteDictionnaires::strFiltreLieuWithString(
        formatted, QStringLiteral("Lieux"), searchType, fields);
    // The brackets keep the clause whole when it is joined to others with AND, which binds tighter
    // than any OR inside it.
    return { QLatin1Char('(') + c.sql + QLatin1Char(')'), c.values };
}

std::optional<double> realNumber(const QVariant &value)
{
    // The boolean test is needed because Qt converts true to 1.0 and reports success. A text such
    // as "1850" does convert and is accepted as 1850.0.
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !(value.canConvert<double>()) || value.metaType().id() == QMetaType::Bool)
        return std::nullopt;
    return number;
}

} // namespace

// Turns the dictionary into a typed search. An unusable number, grouping or order refuses the
// whole search with no value, since dropping just that criterion would return more persons than
// were asked for.
std::optional<KLIndividuSearch> KLIndividuSearch::fromParams(const QVariantMap &params)
{
    KLIndividuSearch s;
    // The yes/no criteria are read through this test alone: the presence of the key counts and its
    // value is ignored, so "Count" set to false still asks for a count.
    auto has = [&](const char *key) { return params.contains(QString::fromLatin1(key)); };
    auto value = [&](const char *key) { return params.value(QString::fromLatin1(key)); };
    auto text = [&](const char *key, std::optional<QString> &out) {
        if (has(key))
            out = value(key).toString();
    };
    // An absent key passes and leaves the field empty; only a key that is present with something
    // other than a whole number returns false.
    auto number = [&](const char *key, std::optional<qint64> &out) {
        if (!has(key))
            return true;
        out = KLRecordAccess::wholeNumber(value(key));
        return out.has_value();
    };
    auto real = [&](const char *key, std::optional<double> &out) {
        if (!has(key))
            return true;
        out = realNumber(value(key));
        return out.has_value();
    };
    if (!number("CodeNom", s.codeNom) || !number("Sexe", s.sexe)
        || !number("SexePlusIndetermine", s.sexePlusIndetermine) || !number("SosaOnly", s.sosaOnly)
        || !number("ExclureIndiID", s.exclureIndiID) || !number("Limit", s.limit)
        || !real("AnneeDebut", s.anneeDebut) || !real("AnneeFin", s.anneeFin))
        return std::nullopt;
    // SQLite takes a negative LIMIT as no limit at all, so a negative number is refused here. Zero
    // passes and gives an empty list.
    if (s.limit && *s.limit < 0)
        return std::nullopt;
    // Begins with is the default; contains wins when both are given.
    s.contains = has("RQNomContains");
    s.count = has("Count");
    text("Nom", s.nom);
    s.showVariantes = has("ShowVariantes");
    text("Prefixe", s.prefixe);
    text("Suffixe", s.suffixe);
    text("Prenom", s.prenom);
    s.nomTriVide = has("NomTriVide");
    text("Surnom", s.surnom);
    text("Profession", s.profession);
    text("Titre", s.titre);
    s.boutsDeBranche = has("BoutsDeBranche");
    s.monoParental = has("MonoParental");
    s.sansEnfants = has("SansEnfants");
    text("NomConjoint", s.nomConjoint);
    text("Lieu", s.lieu);
    // The names of the keys choose the columns, not their values. LieuGlobal switches on all five;
    // a dictionary with none of these keys leaves all five off, which the place condition treats
    // as a search in every column.
    if (has("ParamsLieu")) {
        const QVariantMap lieu = value("ParamsLieu").toMap();
        const bool global = lieu.contains(QStringLiteral("LieuGlobal"));
        s.paramsLieu.ville = global || lieu.contains(QStringLiteral("Ville"));
        s.paramsLieu.departement = global || lieu.contains(QStringLiteral("Departement"));
        s.paramsLieu.region = global || lieu.contains(QStringLiteral("Region"));
        s.paramsLieu.pays = global || lieu.contains(QStringLiteral("Pays"));
        s.paramsLieu.codeLieu = global || lieu.contains(QStringLiteral("CodeLieu"));
    }
    s.eventSansSource = has("EventSansSource");
    s.naissance = has("Naissance");
    s.deces = has("Deces");
    s.union_ = has("Union");
    if (has("GroupBy")) {
        const QVariant v = value("GroupBy");
        // The exact type is compared, so a plain integer or a text is refused even where Qt could
        // convert it to the enumeration.
        if (v.metaType() != QMetaType::fromType<GroupBy>())
            return std::nullopt;
        s.groupBy = v.value<GroupBy>();
    }
    if (has("OrderBy")) {
        const QVariant v = value("OrderBy");
        if (v.metaType() != QMetaType::fromType<OrderBy>())
            return std::nullopt;
        s.orderBy = v.value<OrderBy>();
    }
    // The linked first name is there only with a first-name criterion.
    if ((s.groupBy == GroupBy::Prenom || s.orderBy == OrderBy::Prenom) && !s.prenom)
        return std::nullopt;
    return s;
}

QList<qint64> KLRequeteIndividus::arrayCodeIDIndividusWithParams(const QVariantMap &params)
{
    // A refused search and a search without result both return an empty list; only the warning in
    // the log tells them apart.
    const auto search = KLIndividuSearch::fromParams(params);
    if (!search) {
        qWarning("Refused: an individual search whose grouping, order, limit or numbers are not the "
                 "program's own");
        return {};
    }
    return arrayCodeIDIndividusWithParams(*search);
}

// Builds one statement from the criteria: first the joins, then the conditions shared by every
// form, then those on events, which differ between a person's own events and those of a union. One
// or several branches are then put together with grouping, order, limit and count. Each condition
// carries its own values, so adding one needs no bookkeeping elsewhere.
QList<qint64> KLRequeteIndividus::arrayCodeIDIndividusWithParams(const KLIndividuSearch &s)
{
    const int searchType = s.contains ? KLStringCat::SearchContains : KLStringCat::SearchBeginsWith;

    // --- Joins, in the same order for the three forms.
    QString joins;
    const KLCharacterSet separators = KLIndividu::separatorsForPrenoms();
    KLSqlClause prenomClause;
    if (s.prenom) {
        // The first-name clause is not given the search type, so the choice between "begins with"
        // and "contains" does not reach it. A text without any word can leave the clause empty,
        // and then it adds no condition.
        const QStringList words
            = KLStringCat::componentsSeparatedByCharactersInSet(*s.prenom, separators, true);
        prenomClause = clauseMotsExactsDernierMotCommencePar(
            words, *s.prenom, QStringLiteral("Prenoms.PrenomUCD"), separators);
    }
    // An ordering or grouping by first name needs the join even when the
    // text gave no word.
    if (s.prenom
        && (!prenomClause.isEmpty() || s.groupBy == Search::GroupBy::Prenom
            || s.orderBy == Search::OrderBy::Prenom))
        joins += QStringLiteral(" INNER JOIN LiensPrenoms ON Individus.CodeID = LiensPrenoms.XrefIndividu"
                                " INNER JOIN Prenoms ON LiensPrenoms.XrefPrenom = Prenoms.CodeID");
    // The optional is tested for presence, not for its value: an identifier of 0 still adds the
    // join and its condition.
    if (s.sosaOnly)
        joins += QStringLiteral(" INNER JOIN NumerosSosa ON Individus.CodeID = NumerosSosa.CodeIndi");
    // Place and missing source share a single joined event, so when both are asked for, the same
    // event has to meet both.
    const bool eventJoin = s.lieu || s.eventSansSource;
    QString eventJoins;
    if (s.lieu)
        eventJoins += QStringLiteral(" LEFT JOIN Lieux ON Evenements.CodeLieu = Lieux.CodeID");
    // The left join is essential: an event without a source link stays as a row whose
    // XrefProprietaire is null, and that null is what the conditions test. An inner join would
    // drop exactly the events being looked for.
    if (s.eventSansSource)
        eventJoins
            += QStringLiteral(" LEFT JOIN LiensSources ON Evenements.CodeID = LiensSources.XrefProprietaire");
    // The person may be on either side of a union, so the spouse is fetched once through Epoux and
    // once through Epouse. Inner joins would demand that the same person be a husband in one union
    // and a wife in another.
    QString spouseJoins;
    if (s.nomConjoint)
        spouseJoins = QStringLiteral(
            " LEFT JOIN Unions conjointUnion1 ON Individus.CodeID = conjointUnion1.Epoux"
            " LEFT JOIN Individus conjointIndi1 ON conjointUnion1.Epouse = conjointIndi1.CodeID"
            " LEFT JOIN Unions conjointUnion2 ON Individus.CodeID = conjointUnion2.Epouse"
            " LEFT JOIN Individus conjointIndi2 ON conjointUnion2.Epoux = conjointIndi2.CodeID");

    // --- Conditions common to every form.
    QList<KLSqlClause> common;
    if (s.nom) {
        const QString key = KLStringCat::stringUCD(*s.nom).trimmed();
        // Three cases: a usable key filters on the surname, a text that leaves no key although it
        // is not blank matches nobody, and a blank text sets no condition at all.
        if (!key.isEmpty()) {
            const KLSqlClause test = s.contains
                ? like(QStringLiteral("NomUCD"), key, KLStringCat::SearchContains)
                : optimizedLikeBeginsWithClause(key, QStringLiteral("NomUCD"));
            KLSqlClause c { QStringLiteral("Individus.CodeNom IN (SELECT CodeID FROM Noms WHERE ") + test.sql,
                test.values };
            // Widens the match to whole groups of surnames. If a matching surname has Rattachement
            // 7, every surname with 7 is taken; the test on > 0 stops surnames whose Rattachement
            // is 0 from counting as one large group. The test now stands twice in the text, so its
            // values are added twice.
            if (s.showVariantes) {
                c.sql += QStringLiteral(" OR Rattachement IN (SELECT Rattachement FROM Noms WHERE (")
                    + test.sql + QStringLiteral(") AND Rattachement > 0)");
                c.values << test.values;
            }
            c.sql += QLatin1Char(')');
            common << c;
        } else if (!s.nom->trimmed().isEmpty()) {
            // A text of signs only ("%", "'") names no surname: no surname
            // key holds it.
            common << KLSqlClause { QStringLiteral("0"), {} };
        }
    }
    // With variants, the inner query gives the group of the surname, if it has one. For surname 12
    // in group 7 the result is every other surname of group 7, plus 12 itself through the last OR.
    // If 12 has Rattachement 0, the inner query is empty and 12 alone remains.
    if (s.codeNom) {
        if (s.showVariantes)
            common << KLSqlClause {
                QStringLiteral("Individus.CodeNom IN (SELECT CodeID FROM Noms WHERE (Rattachement IN "
                               "(SELECT Rattachement FROM Noms WHERE CodeID = ? AND Rattachement > 0) "
                               "AND CodeID != ?) OR CodeID = ?)"),
                { id(*s.codeNom), id(*s.codeNom), id(*s.codeNom) }
            };
        else
            common << KLSqlClause { QStringLiteral("Individus.CodeNom = ?"), { id(*s.codeNom) } };
    }
    // The shared search type is used here, so RQNomContains governs these columns too and not just
    // the surname.
    auto folded = [&](const std::optional<QString> &text, const char *column) {
        if (text)
            common << like(QLatin1String(column), KLStringCat::upperCaseNoDiacritic(*text), searchType);
    };
    folded(s.prefixe, "Individus.PrefixeUCD");
    folded(s.suffixe, "Individus.SuffixeUCD");
    if (!prenomClause.isEmpty())
        common << KLSqlClause { QLatin1Char('(') + prenomClause.sql + QLatin1Char(')'), prenomClause.values };
    if (s.nomTriVide)
        common << KLSqlClause { QStringLiteral("Individus.NomTri = ''"), {} };
    folded(s.surnom, "Individus.SurnomUCD");
    if (s.sexe)
        common << KLSqlClause { QStringLiteral("Individus.Sexe = ?"), { id(*s.sexe) } };
    // Takes the persons with the given value together with those whose Sexe is 63. If Sexe is
    // given as well, both conditions must hold.
    if (s.sexePlusIndetermine)
        common << KLSqlClause { QStringLiteral("(Individus.Sexe = ? OR Individus.Sexe = 63)"),
            { id(*s.sexePlusIndetermine) } };
    folded(s.profession, "Individus.ProfessionUCD");
    folded(s.titre, "Individus.TitreUCD");
    // One missing parent is enough; 0 in the column means that no parent is linked.
    if (s.boutsDeBranche)
        common << KLSqlClause { QStringLiteral("(Individus.CodePere = 0 OR Individus.CodeMere = 0)"), {} };
    // Finds the parent and not the child: a child with CodePere 5 and CodeMere 0 puts person 5 in
    // the result.
    if (s.monoParental)
        common << KLSqlClause { QStringLiteral("Individus.CodeID IN (SELECT CodePere FROM Individus WHERE "
                                               "CodePere > 0 AND CodeMere = 0 UNION SELECT CodeMere FROM "
                                               "Individus WHERE CodeMere > 0 AND CodePere = 0)"),
            {} };
    // One childless union is enough. If union 5-6 has no child but person 5 has one with person 8,
    // person 5 still matches. A person who is in no union never matches.
    if (s.sansEnfants)
        // A spouse of a union of which no person has the husband as father
        // and the wife as mother.
        common << KLSqlClause {
            QStringLiteral("Individus.CodeID IN (SELECT u.Epoux FROM Unions u WHERE NOT EXISTS "
                           "(SELECT 1 FROM Individus c WHERE c.CodePere = u.Epoux AND c.CodeMere = "
                           "u.Epouse) UNION SELECT u.Epouse FROM Unions u WHERE NOT EXISTS (SELECT 1 "
                           "FROM Individus c WHERE c.CodePere = u.Epoux AND c.CodeMere = u.Epouse))"),
            {}
        };
    if (s.sosaOnly)
        common << KLSqlClause { QStringLiteral("NumerosSosa.CodeDeCujus = ?"), { id(*s.sosaOnly) } };
    if (s.exclureIndiID)
        common << KLSqlClause { QStringLiteral("Individus.CodeID != ?"), { id(*s.exclureIndiID) } };
    if (s.nomConjoint) {
        // The one pattern is bound twice, once for each side of the union. On a side without a
        // spouse NomTri is null, so that LIKE is null and the OR leaves the decision to the other
        // side.
        const QString pattern = KLStringCat::sqlLikePatternForSearchType(*s.nomConjoint, searchType);
        common << KLSqlClause { QStringLiteral("(conjointIndi1.NomTri LIKE ? ESCAPE '\\' OR "
                                               "conjointIndi2.NomTri LIKE ? ESCAPE '\\')"),
            { pattern, pattern } };
    }

    // --- Event conditions, for the person's own form and the union forms.
    Branch person { QStringLiteral("FROM Individus") + joins, common };
    // Only the conditions of this branch are used: the husband and wife branches copy them further
    // down, so everything meant for unions must be added before those two are built.
    Branch unionBranch { {}, common };
    const bool range = s.anneeDebut || s.anneeFin;
    // Undated persons (1e11) and unions (0) stay outside any range.
    const QVariantList bounds { s.anneeDebut.value_or(1.0), s.anneeFin.value_or(kNoDateSortValue - 1.0) };
    const KLSqlClause place = s.lieu ? placeCondition(*s.lieu, s.paramsLieu, searchType) : KLSqlClause {};
    // Restricts a branch to one main event. When events are joined, the joined row must be that
    // very event, otherwise the place or source of any other event of the same owner would count.
    // Without the join it is enough that the event exists, so its code must be above 0.
    auto mainEvent = [&](Branch &b, const QString &column, const QString &sortColumn) {
        b.conditions << KLSqlClause {
            eventJoin ? column + QStringLiteral(" = Evenements.CodeID") : column + QStringLiteral(" > 0"), {}
        };
        if (range)
            b.conditions << KLSqlClause { sortColumn + QStringLiteral(" BETWEEN ? AND ?"), bounds };
        if (s.eventSansSource)
            b.conditions << KLSqlClause {
                QStringLiteral("(Evenements.CodeID = %1 AND LiensSources.XrefProprietaire IS NULL)")
                    .arg(column),
                {}
            };
        if (s.lieu)
            b.conditions << place;
    };
    if (s.naissance) {
        mainEvent(person, QStringLiteral("Individus.CodeMainEventNaissance"),
            QStringLiteral("Individus.MainEventNaissanceTri"));
    } else if (s.deces) {
        mainEvent(person, QStringLiteral("Individus.CodeMainEventDeces"),
            QStringLiteral("Individus.MainEventDecesTri"));
    } else if (s.union_) {
        mainEvent(unionBranch, QStringLiteral("Unions.CodeMainEventMariage"),
            QStringLiteral("Unions.MainEventMariageTri"));
    } else {
        // Without an event flag, either date of the person may fall in the range: for 1850 to
        // 1900, someone born in 1840 and dead in 1870 matches by the death. The bounds are doubled
        // because the person's condition has four placeholders, while that of the union has two.
        if (range) {
            person.conditions << KLSqlClause { QStringLiteral(
                                                   "(Individus.MainEventNaissanceTri BETWEEN ? AND ? "
                                                   "OR Individus.MainEventDecesTri BETWEEN ? AND ?)"),
                bounds + bounds };
            unionBranch.conditions << KLSqlClause {
                QStringLiteral("Unions.MainEventMariageTri BETWEEN ? AND ?"), bounds
            };
        }
        // Either main event of the person will do: one whose birth has a source but whose death
        // has none matches.
        if (s.eventSansSource) {
            person.conditions << KLSqlClause {
                QStringLiteral("((Evenements.CodeID = Individus.CodeMainEventNaissance OR "
                               "Evenements.CodeID = Individus.CodeMainEventDeces) AND "
                               "LiensSources.XrefProprietaire IS NULL)"),
                {}
            };
            unionBranch.conditions << KLSqlClause {
                QStringLiteral("(Evenements.CodeID = Unions.CodeMainEventMariage AND "
                               "LiensSources.XrefProprietaire IS NULL)"),
                {}
            };
        }
        // Nothing here ties the place to a main event. Unless a missing source is asked for too,
        // any event belonging to the person or to the union can satisfy it.
        if (s.lieu) {
            person.conditions << place;
            unionBranch.conditions << place;
        }
    }
    // The joins on places and sources name Evenements, so they can only come after it.
    if (eventJoin)
        person.from
            += QStringLiteral(" INNER JOIN Evenements ON Individus.CodeID = Evenements.CodeProprietaire")
            + eventJoins;
    person.from += spouseJoins;
    QString unionEvents;
    if (eventJoin)
        unionEvents = QStringLiteral(" INNER JOIN Evenements ON Unions.CodeID = Evenements.CodeProprietaire")
            + eventJoins;
    // The two union branches differ only in the side through which the person is joined, so both
    // spouses of a matching union are found. Unions has to be joined before the events, which are
    // attached here by the code of the union instead of that of the person.
    Branch husband { QStringLiteral("FROM Individus INNER JOIN Unions ON Individus.CodeID = Unions.Epoux")
            + joins + unionEvents + spouseJoins,
        unionBranch.conditions };
    Branch wife { QStringLiteral("FROM Individus INNER JOIN Unions ON Individus.CodeID = Unions.Epouse")
            + joins + unionEvents + spouseJoins,
        unionBranch.conditions };

    // The list points to the local branches above, in the order in which their texts and values
    // are written out.
    QList<const Branch *> branches;
    if (s.union_)
        branches = { &husband, &wife };
    else if (s.naissance || s.deces)
        branches = { &person };
    else if (range || s.lieu || s.eventSansSource)
        branches = { &person, &husband, &wife };
    else
        branches = { &person };

    // --- The statement. A compound one carries its grouping and sort keys
    // as columns of each branch and is grouped and sorted over them.
    const QString group = groupColumn(s.groupBy);
    const QStringList order = orderColumns(s.orderBy);
    QString sql;
    QVariantList values;
    // A single branch can group and sort directly on its own tables.
    if (branches.size() == 1) {
        sql = QStringLiteral("SELECT Individus.CodeID ") + branches.first()->from
            + branches.first()->where(values);
        // The joins can repeat a person, for example one with two matching first names; grouping
        // by CodeID brings it back to one row.
        if (!group.isEmpty())
            sql += QStringLiteral(" GROUP BY ") + group;
        if (!order.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    } else {
        // The outer statement sees only the columns that the branches select, not their tables.
        // Every grouping or sort key is therefore selected under an alias, and all branches must
        // give the same columns in the same order for UNION to accept them.
        QString keys;
        QStringList outerOrder;
        if (!group.isEmpty())
            keys += QStringLiteral(", ") + group + QStringLiteral(" AS groupKey");
        for (qsizetype k = 0; k < order.size(); ++k) {
            // A descending key carries its direction to the outer order.
            QString column = order.at(k);
            // For example "Individus.DateModification DESC" in first place becomes
            // "Individus.DateModification AS sortKey0" inside the branch and "sortKey0 DESC"
            // outside, as a direction is not allowed in a list of selected columns.
            const bool descending = column.endsWith(QLatin1String(" DESC"));
            if (descending)
                column.chop(5);
            keys += QStringLiteral(", %1 AS sortKey%2").arg(column).arg(k);
            outerOrder << QStringLiteral("sortKey%1").arg(k)
                    + (descending ? QStringLiteral(" DESC") : QString());
        }
        QStringList parts;
        // The values are collected branch by branch while the texts are put in the list, which
        // keeps them in the order of the placeholders of the final statement.
        for (const Branch *b : branches)
            parts << QStringLiteral("SELECT Individus.CodeID AS CodeID") + keys + QLatin1Char(' ') + b->from
                    + b->where(values);
        // UNION also removes equal rows, so a person found both by a date of their own and by a
        // union comes once. Rows are compared with their keys: with a first-name key, a person can
        // remain once for each matching first name.
        sql = QStringLiteral("SELECT CodeID FROM (") + parts.join(QStringLiteral(" UNION "))
            + QLatin1Char(')');
        if (!group.isEmpty())
            sql += QStringLiteral(" GROUP BY groupKey");
        if (!outerOrder.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + outerOrder.join(QStringLiteral(", "));
    }
    if (s.limit) {
        // The placeholder of the limit is the last in the text, so its value must be added after
        // those of all branches.
        sql += QStringLiteral(" LIMIT ?");
        values << id(*s.limit);
    }
    // The count wraps the finished statement, grouping and limit included: with a limit of 10 it
    // never exceeds 10. The returned list then holds this number in place of identifiers.
    if (s.count)
        sql = QStringLiteral("SELECT COUNT(*) FROM (") + sql + QLatin1Char(')');
    return codeIDs(sql, values);
}

// --- Every person in a palette order, read in pieces ----------------------------------------

namespace
{

// One sort key as the database compares it in ORDER BY: by storage class
// (null, then numbers, then texts, then blobs), numbers by value, texts
// and blobs by their bytes (the binary collation, in the file's encoding).
struct SortValue {
    // The type tells which of the fields below is filled; for a null none is, and the others keep
    // their defaults.
    int type = SQLITE_NULL;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;
};

SortValue sortValue(const KLResultSet &rs, int column)
{
    SortValue v;
    v.type = rs.typeForColumnIndex(column);
    if (v.type == SQLITE_INTEGER)
        v.integer = rs.longLongIntForColumnIndex(column);
    else if (v.type == SQLITE_FLOAT)
        v.real = rs.doubleForColumnIndex(column);
    else if (v.type == SQLITE_TEXT || v.type == SQLITE_BLOB)
        v.bytes = rs.dataForColumnIndex(column);
    return v;
}

int storageRank(int type)
{
    // Integers and reals share a rank, so that 2 and 2.5 are compared by value and not by type.
    switch (type) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1;
    case SQLITE_TEXT:
        return 2;
    default:
        return 3;
    }
}

template <typename T> int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareSortValues(const SortValue &a, const SortValue &b)
{
    const int rank = storageRank(a.type);
    // Different ranks settle the comparison without looking at the values: null comes before any
    // number, and any number before any text.
    if (const int byRank = threeWay(rank, storageRank(b.type)))
        return byRank;
    // Two nulls count as equal here, which leaves the decision to the next key.
    if (rank == 0)
        return 0;
    if (rank == 1) {
        // Two integers are compared as they are, without any conversion.
        if (a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER)
            return threeWay(a.integer, b.integer);
        // An integer against a real, exactly (a long double holds every
        // 64-bit integer here).
        const auto number = [](const SortValue &v) {
            return v.type == SQLITE_INTEGER ? static_cast<long double>(v.integer)
                                            : static_cast<long double>(v.real);
        };
        return threeWay(number(a), number(b));
    }
    const qsizetype common = std::min(a.bytes.size(), b.bytes.size());
    // Only the shared length is compared, and memcmp is not called at all for an empty value. Its
    // result is reduced to -1 or 1, as only its sign has a meaning.
    if (const int bytes
        = common > 0 ? std::memcmp(a.bytes.constData(), b.bytes.constData(), size_t(common)) : 0)
        return bytes < 0 ? -1 : 1;
    // When the shared bytes are equal the shorter value comes first: "DU" before "DUPONT".
    return threeWay(a.bytes.size(), b.bytes.size());
}

// The palette's orders have at most this many keys before the identifier.
constexpr int maximumSortKeys = 4;

// An order with fewer keys leaves the last places of the array null; the sort looks only at as
// many keys as there are columns.
struct SortRow {
    qint64 codeID = 0;
    std::array<SortValue, maximumSortKeys> keys;
};

// Between two pieces: while a statement of the process waits for the file,
// this reader leaves it free a little longer than the waiter's step, so
// that its next try finds it free.
void leaveFileToWaitingStatements()
{
    // Waits about 30 ms at most, in ten steps of 3 ms, and ends as soon as no statement is
    // waiting. With nobody waiting it costs nothing.
    for (int step = 0; step < 10 && KLDatabase::statementsWaitingForLock() > 0; ++step)
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
}

// A reading begun again this many times (the file changing under it all
// along) is done in one statement.
constexpr int maximumRestarts = 20;

} // namespace

// Gives the order that one sorted statement would give, without holding the file all along. The
// table is read by ascending identifier in short statements, the version of the data is compared
// after each piece, and the sort is done in memory with the database's own comparison rules. If
// the data changes on the way, the reading begins again.
KLResult<QList<qint64>> KLRequeteIndividus::arrayCodeIDIndividusParMorceaux(KLIndividuSearch::OrderBy order,
    int pieceRows, const std::function<bool()> &stop, const std::function<void()> &betweenPieces)
{
    // The statement below reads Individus alone, so an order whose keys come from another table
    // cannot be served. The assertion acts only in builds that have Qt's assertions switched on.
    Q_ASSERT(order == Search::OrderBy::PaletteNom || order == Search::OrderBy::PaletteNaissance
        || order == Search::OrderBy::PaletteModification);
    const std::shared_ptr<KLDatabase> db = connection();
    if (!db)
        return KLError { KLErrorCode::SearchFailed, {}, QStringLiteral("no connection"), {} };
    // The sort keys, the identifier (unique, last) aside: their columns and
    // directions.
    QStringList columns;
    QList<bool> descending;
    for (QString column : orderColumns(order)) {
        // The size test keeps the keys within the fixed array of each row. PaletteNom fills it
        // exactly, with four columns before the identifier.
        if (column == QLatin1String("Individus.CodeID") || columns.size() == maximumSortKeys)
            continue;
        const bool desc = column.endsWith(QLatin1String(" DESC"));
        if (desc)
            column.chop(5);
        columns << column;
        descending << desc;
    }
    // Each piece starts after the last identifier read instead of counting an offset, so rows
    // already read are not walked again.
    const QString sql
        = QStringLiteral("SELECT Individus.CodeID, %1 FROM Individus WHERE Individus.CodeID > ? "
                         "ORDER BY Individus.CodeID LIMIT ?")
              .arg(columns.join(QStringLiteral(", ")));
    // The message is read from the connection when this is called, so it has to be called before
    // another statement runs there.
    const auto failed = [&] { return KLError { KLErrorCode::SearchFailed, {}, db->lastErrorMessage(), {} }; };
    // A piece size of 0 would read nothing and never count as a short piece, so the loop would not
    // end.
    pieceRows = std::max(pieceRows, 1);

    std::vector<SortRow> rows;
    for (int restart = 0;; ++restart) {
        // The first reading has number 0, so 21 readings can be tried before this takes over.
        if (restart > maximumRestarts) {
            // One statement sees a single state of the data, so no change can come between its
            // rows. The grouping removes nobody here, because without a join each person has one
            // row.
            KLIndividuSearch whole;
            whole.orderBy = order;
            whole.groupBy = Search::GroupBy::CodeID;
            return arrayCodeIDIndividusWithParams(whole);
        }
        // Rows of the abandoned reading must go, or their persons would be listed twice.
        rows.clear();
        // Taken before the first piece, so that all pieces are held against the same starting
        // point. A negative version is handled as a failure.
        const qint64 version = db->dataVersion();
        if (version < 0)
            return failed();
        // Reading starts above 0, so only persons with a positive identifier are listed.
        qint64 last = 0;
        bool changed = false;
        for (;;) {
            // Asked before every piece. A stopped reading returns an empty list and not an error,
            // just as an empty table does, so the caller has to remember that it asked for the
            // stop.
            if (stop && stop())
                return QList<qint64> {};
            qsizetype read = 0;
            {
                auto rs = db->executeQuery(sql, { last, pieceRows });
                if (!rs)
                    return failed();
                while (rs->next()) {
                    SortRow row;
                    row.codeID = rs->longLongIntForColumnIndex(0);
                    // Column 0 is the identifier, hence the shift by one.
                    for (int k = 0; k < columns.size(); ++k)
                        row.keys[size_t(k)] = sortValue(*rs, k + 1);
                    last = row.codeID;
                    rows.push_back(std::move(row));
                    ++read;
                }
            }
            // The statement is done and reset: the file is free until the
            // next piece. A short piece ends the table, unless its statement
            // failed on the way: then a person comes after the last one read.
            // That check comes before the version's, so that a person added
            // meanwhile restarts the reading instead of failing it.
            bool personAfterLast = false;
            // With 2500 persons and pieces of 1000, the third piece brings 500 and is the last.
            // With exactly 2000, a third piece brings 0 and ends the reading in the same way.
            if (read < pieceRows) {
                auto rest = db->executeQuery(
                    QStringLiteral("SELECT EXISTS (SELECT 1 FROM Individus WHERE CodeID > ?)"), { last });
                if (!rest || !rest->next())
                    return failed();
                personAfterLast = rest->longLongIntForColumnIndex(0) != 0;
            }
            const qint64 now = db->dataVersion();
            if (now < 0)
                return failed();
            // The whole reading is thrown away and not just this piece, because a person read
            // earlier may have changed as well.
            if (now != version) {
                changed = true;
                break;
            }
            if (read < pieceRows) {
                // The version has not moved, so a person after the last one read cannot be a new
                // arrival: the piece stopped too early and the list would be incomplete.
                if (personAfterLast)
                    return failed();
                break;
            }
            // Reached only after a full piece, with no statement of this reading open. That is why
            // the pause and the caller's function belong here and not inside the row loop.
            leaveFileToWaitingStatements();
            if (betweenPieces)
                betweenPieces();
        }
        if (!changed)
            break;
    }

    // The rows stay in place; their positions are sorted.
    std::vector<quint32> sorted(rows.size());
    // Sorting 4-byte positions avoids moving whole rows, each of which holds four keys with their
    // byte arrays.
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = quint32(i);
    const qsizetype keyCount = descending.size();
    std::sort(sorted.begin(), sorted.end(), [&](quint32 left, quint32 right) {
        const SortRow &a = rows[left];
        const SortRow &b = rows[right];
        for (qsizetype k = 0; k < keyCount; ++k) {
            // The first key that differs decides, and a descending key only reverses the sense of
            // the result.
            if (const int c = compareSortValues(a.keys[size_t(k)], b.keys[size_t(k)]))
                return descending.at(k) ? c > 0 : c < 0;
        }
        // Identifiers are unique, so no two rows are ever equal. The order is therefore fully
        // determined, and it agrees with the identifier that ends the database's own sort keys.
        return a.codeID < b.codeID;
    });
    QList<qint64> codeIDs;
    codeIDs.reserve(qsizetype(rows.size()));
    for (const quint32 position : sorted)
        codeIDs << rows[position].codeID;
    return codeIDs;
}

// --- Duplicate candidates at entry --------------------------------------------------------

QList<qint64> KLRequeteIndividus::arrayDoublonsIDForName(
    const QString &nom, const QString &prenoms, qint64 sexe, bool limit1)
{
    // A count of 0 asks for the complete list.
    return premiersDoublonsIDForName(nom, prenoms, sexe, limit1 ? 1 : 0);
}

QList<qint64> KLRequeteIndividus::premiersDoublonsIDForName(
    const QString &nom, const QString &prenoms, qint64 sexe, int count)
{
    // Conditions and values grow side by side and must stay in step. If the surname and first
    // names are blank and the sex is neither of the two known ones, no condition remains and every
    // person is a candidate, up to the count.
    QStringList conditions;
    QVariantList values;
    // A surname matches when it, or one of its words, begins with the
    // typed text; every surname of a group that holds such a surname too.
    const QString key = KLStringCat::stringUCD(KLStringCat::removeDoubleSpaces(nom)).trimmed();
    if (!key.isEmpty()) {
        // The test has brackets of its own, so that the AND on Rattachement further down applies
        // to both of its halves.
        const QString test = QStringLiteral("(NomUCD LIKE ? ESCAPE '\\' OR NomUCD LIKE ? ESCAPE '\\')");
        const QString begins = KLStringCat::sqlLikePatternForSearchType(key, KLStringCat::SearchBeginsWith);
        // The space in front makes the text match at the start of a later word: "MARTIN" finds
        // "MARTINEAU" through the first pattern and "SAINT MARTIN" through this one.
        const QString word
            = KLStringCat::sqlLikePatternForSearchType(QLatin1Char(' ') + key, KLStringCat::SearchContains);
        conditions << QStringLiteral("Individus.CodeNom IN (SELECT CodeID FROM Noms WHERE ") + test
                + QStringLiteral(" OR Rattachement IN (SELECT Rattachement FROM Noms WHERE ") + test
                + QStringLiteral(" AND Rattachement > 0))");
        // Two values for each of the two copies of the test, in the order in which they stand in
        // the text.
        values << begins << word << begins << word;
    }
    // Every typed word must begin one of the person's first names, directly
    // or through a variant of a group (its principal entry excepted).
    const QStringList words = KLStringCat::componentsSeparatedByCharactersInSet(
        KLStringCat::stringUCD(KLStringCat::removeDoubleSpaces(prenoms)), KLIndividu::separatorsForPrenoms(),
        true);
    QStringList perWord;
    for (const QString &w : words) {
        if (w.trimmed().isEmpty())
            continue;
        // A quoted prefix phrase: the word is searched as a word, whatever
        // it is (AND, OR, NOT, NEAR included).
        QString phrase = w.trimmed();
        // A quote inside the word is doubled so that it does not close the phrase early.
        phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // A person qualifies for a word through the full-text index or through a variant's group.
        // The outer SELECT around the UNION matters: SQLite evaluates UNION and INTERSECT strictly
        // from left to right, so without it the second half of one word's query would be added
        // back after the intersection.
        perWord << QStringLiteral(
            "SELECT XrefIndividu FROM (SELECT XrefIndividu FROM IndividusFullText WHERE PrenomsUCD MATCH ? "
            "UNION SELECT XrefIndividu FROM LiensPrenoms WHERE XrefPrenom IN (SELECT CodeID FROM Prenoms "
            "WHERE "
            "Rattachement IN (SELECT DISTINCT Rattachement FROM Prenoms WHERE PrenomUCD LIKE ? ESCAPE '\\' "
            "AND "
            "Rattachement > 0) AND CodeID != Rattachement))");
        // For each word the full-text phrase comes first and the LIKE pattern second, as in the
        // text above.
        values << QStringLiteral("\"%1*\"").arg(phrase)
               << KLStringCat::sqlLikePatternForSearchType(w.trimmed(), KLStringCat::SearchBeginsWith);
    }
    // INTERSECT keeps the persons found for every word: "JEAN PIERRE" needs both, in any order.
    if (!perWord.isEmpty())
        conditions << QStringLiteral("Individus.CodeID IN (") + perWord.join(QStringLiteral(" INTERSECT "))
                + QLatin1Char(')');
    // Any other value sets no condition, so a person whose sex is not yet entered is compared with
    // everybody.
    if (sexe == KLIndividu::kSexeMasculin || sexe == KLIndividu::kSexeFeminin) {
        conditions << QStringLiteral("Individus.Sexe = ?");
        values << id(sexe);
    }
    QString sql = QStringLiteral("SELECT Individus.CodeID FROM Individus");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Each person comes once whatever the grouping: the conditions are tests
    // of membership, never joins. The grouping only steers the database:
    // with it, the whole list is read in one pass and sorted; without it,
    // the first rows are found by walking the sort index and stopping there.
    if (count <= 0)
        sql += QStringLiteral(" GROUP BY Individus.CodeID");
    // The same keys as the PaletteNom order, so the candidates come in the order of that list.
    sql += QStringLiteral(
        " ORDER BY Individus.NomTri, Individus.PrenomsUCD, Individus.MainEventNaissanceTri, "
        "Individus.MainEventDecesTri, Individus.CodeID");
    if (count > 0) {
        sql += QStringLiteral(" LIMIT ?");
        values << count;
    }
    return codeIDs(sql, values);
}

// --- Flags -------------------------------------------------------------------------------

namespace
{

QString flagColumn(int flag)
{
    // A column name cannot be a bound value, so it is pasted into the statements; this fixed list
    // is what limits it to three names. Callers must stop on the empty result given for an unknown
    // flag.
    switch (flag) {
    case KLRequeteIndividus::FlagMarque:
        return QStringLiteral("Marque");
    case KLRequeteIndividus::FlagSecondaire:
        return QStringLiteral("Secondaire");
    case KLRequeteIndividus::FlagConfidentiel:
        return QStringLiteral("Confidentiel");
    default:
        return {};
    }
}

} // namespace

bool KLRequeteIndividus::isIndiInFileWithFlag(int flag)
{
    const QString column = flagColumn(flag);
    if (column.isEmpty())
        return false;
    // Only existence matters, so the search ends at the first person found.
    return !codeIDs(QStringLiteral("SELECT CodeID FROM Individus WHERE %1 = 1 LIMIT 1").arg(column), {})
                .isEmpty();
}

// No selection means every person in the file, while an empty selection means nobody. The two must
// stay distinct, since the statement without its WHERE changes the whole table.
bool KLRequeteIndividus::changeFlag(int flag, bool value, const std::optional<QList<qint64>> &selection)
{
    const QString column = flagColumn(flag);
    if (column.isEmpty())
        return false;
    QString sql = QStringLiteral("UPDATE Individus SET %1 = ?").arg(column);
    QVariantList values { int(value) };
    if (selection) {
        // Nothing to change counts as success and runs no statement.
        if (selection->isEmpty())
            return true;
        QStringList numbers;
        for (const qint64 codeID : *selection)
            numbers << QString::number(codeID);
        // The whole selection is one bound text such as [3,8,15], so its length does not run into
        // SQLite's limit on the number of placeholders.
        sql += QStringLiteral(" WHERE CodeID IN (SELECT value FROM json_each(?))");
        values << QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return executeSQL(sql, values);
}

namespace
{

QString jsonIdentifiers(const QList<qint64> &codeIDs)
{
    // An empty list gives [], which json_each reads as no rows.
    QStringList numbers;
    numbers.reserve(codeIDs.size());
    for (const qint64 codeID : codeIDs)
        numbers << QString::number(codeID);
    return QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

// Returns the flag of the chosen persons, and on request of every flagged person too, through a
// temporary table. No value means failure, which is different from an empty result. An identifier
// without a person is simply absent from the result.
std::optional<QHash<qint64, int>> KLRequeteIndividus::flagValues(
    int flag, const QList<qint64> &codeIDs, bool withFlagged)
{
    const QString column = flagColumn(flag);
    const auto db = connection();
    if (column.isEmpty() || !db)
        return std::nullopt;
    // Filling the table, reading the flags and emptying the table form one transaction, committed
    // at the end.
    KLTransaction tx(db);
    if (!tx)
        return std::nullopt;
    // A temporary table lives as long as its connection, so it may still be there from an earlier
    // call; hence the creation only if needed and the emptying before use. OR IGNORE lets the list
    // hold the same identifier twice despite the primary key.
    if (!executeSQL(
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS KLFlagSelection (CodeID INTEGER PRIMARY KEY)"))
        || !executeSQL(QStringLiteral("DELETE FROM temp.KLFlagSelection"))
        || !executeSQL(QStringLiteral("INSERT OR IGNORE INTO temp.KLFlagSelection (CodeID) "
                                      "SELECT value FROM json_each(?)"),
            { jsonIdentifiers(codeIDs) }))
        return std::nullopt;
    QString sql
        = QStringLiteral("SELECT Individus.CodeID, Individus.%1 FROM Individus WHERE Individus.CodeID IN "
                         "(SELECT CodeID FROM temp.KLFlagSelection)")
              .arg(column);
    // Adds the persons who have the flag without being in the selection. As this is one condition
    // on one table, someone who meets both parts still comes once.
    if (withFlagged)
        sql += QStringLiteral(" OR Individus.%1 = 1").arg(column);
    auto rows = db->executeQuery(sql);
    if (!rows)
        return std::nullopt;
    QHash<qint64, int> values;
    // Any value other than zero is brought to 1, so the result holds nothing but 0 and 1.
    while (rows->next())
        values.insert(rows->longLongIntForColumnIndex(0), rows->longLongIntForColumnIndex(1) ? 1 : 0);
    // The result set is released before the table it reads from is emptied and the transaction
    // committed.
    rows.reset();
    if (!executeSQL(QStringLiteral("DELETE FROM temp.KLFlagSelection")) || !tx.commit())
        return std::nullopt;
    return values;
}

// Takes the same kind of map that flagValues returns, so flags read there can be written back
// here. Persons missing from the map are left as they are.
bool KLRequeteIndividus::setFlagValues(int flag, const QHash<qint64, int> &values)
{
    const QString column = flagColumn(flag);
    if (column.isEmpty())
        return false;
    // The persons are split by target value, so two statements at most are needed however many
    // there are.
    QList<qint64> set;
    QList<qint64> cleared;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        (it.value() ? set : cleared) << it.key();
    const QString sql
        = QStringLiteral("UPDATE Individus SET %1 = ? WHERE CodeID IN (SELECT value FROM json_each(?))")
              .arg(column);
    // An empty half is skipped and counts as done, so an empty map succeeds without a statement.
    // If clearing fails, setting is not tried. No transaction is opened here, so a caller who
    // needs both halves or neither has to provide one.
    return (cleared.isEmpty() || executeSQL(sql, { 0, jsonIdentifiers(cleared) }))
        && (set.isEmpty() || executeSQL(sql, { 1, jsonIdentifiers(set) }));
}

KLResult<qint64> KLRequeteIndividus::codeIDIndividuWithNumeroBeginningWith(const QString &numero)
{
    // Every number begins with the empty text, so without this test some arbitrary person would be
    // found. The result 0 means nobody, while a failed search gives an error.
    if (numero.isEmpty())
        return qint64(0);
    const std::shared_ptr<KLDatabase> db = connection();
    if (!db)
        return KLError { KLErrorCode::SearchFailed, {}, QStringLiteral("no connection"), {} };
    // The comparison Numero = ? is 1 for an exact match and 0 otherwise, so sorting it in
    // descending order puts the exact number first. For "12", person 9 with number "12" is
    // preferred to person 4 with "120"; without an exact match the lowest identifier wins.
    std::unique_ptr<KLResultSet> rs
        = db->executeQuery(QStringLiteral("SELECT CodeID FROM Individus WHERE Numero LIKE ? ESCAPE '\\' "
                                          "ORDER BY Numero = ? DESC, CodeID LIMIT 1"),
            { KLStringCat::sqlLikePatternForSearchType(numero, KLStringCat::SearchBeginsWith), numero });
    if (!rs)
        return KLError { KLErrorCode::SearchFailed, {}, db->lastErrorMessage(), {} };
    return rs->next() ? rs->longLongIntForColumnIndex(0) : qint64(0);
}
