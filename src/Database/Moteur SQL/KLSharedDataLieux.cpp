// The gazetteer: localisation of places, cleaning of place names, code
// lookups, and the place searches and completion lists.
#include "Database/Moteur SQL/KLSharedData.h"

#include "Database/Moteur SQL/KLColumnText.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <sqlite3.h>

#include <QVarLengthArray>

#include <array>

namespace
{

using Base = KLSharedData::Base;

// A row of a lookup slot (none: no row), read by column index; the
// statement is reset when the row goes.
class LookupRow
{
public:
    // Takes over a statement already placed on its row by lookupRow, or null when the lookup gave
    // none.
    explicit LookupRow(sqlite3_stmt *statement)
        : m_statement(statement)
    {
    }
    ~LookupRow()
    {
        // The reset ends the read as soon as the row leaves scope, so the same slot can run again.
        // A row without a statement has nothing to reset.
        if (m_statement)
            sqlite3_reset(m_statement);
    }
    // A copy would reset the statement while the other row still reads from it, so a row has one
    // owner.
    LookupRow(const LookupRow &) = delete;
    LookupRow &operator=(const LookupRow &) = delete;

    // Callers test this before they read a column, since a row without a statement has no values
    // to give.
    explicit operator bool() const { return m_statement != nullptr; }
    // Null for NULL.
    QString text(int column) const { return klColumnText(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3_stmt *m_statement;
};

// The texts of the statements of a group of lookup slots: the head, then
// the condition of each bit set in the slot's variant, in bit order, then
// the tail.
template <size_t Variants>
std::array<QString, Variants> statementTexts(
    const QString &head, std::initializer_list<QString> conditions, const QString &tail)
{
    std::array<QString, Variants> texts;
    for (size_t variant = 0; variant < Variants; ++variant) {
        // The head must already hold a WHERE with a condition, because each addition starts with
        // AND.
        QString sql = head;
        size_t bit = 0;
        for (const QString &condition : conditions) {
            // With conditions A, B and C, variant 5 (binary 101) adds A and C. The bit moves on
            // whether or not a condition is kept, so positions stay tied to the list. The bound
            // values must follow that same order.
            if (variant & (size_t(1) << bit++))
                sql += QStringLiteral(" AND ") + condition;
        }
        texts[variant] = sql + tail;
    }
    return texts;
}

// The conditions that tie a row of a table to the divisions and country the
// place names (by their search forms). A division the place leaves empty
// does not restrict; one it names but that cleans to nothing matches no row.
const QString regionOfTown
    = QStringLiteral("EXISTS (SELECT 1 FROM lieuxAdmin1 r WHERE r.codeLieuxAdmin1 = c.codeLieuxAdmin1 "
                     "AND r.codePays = c.codePays AND r.nomUCD = ?)");
// The department must agree on its own code, its region's code and the country's, so a department
// code that recurs under another region or country does not count as the town's own.
const QString departementOfTown = QStringLiteral(
    "EXISTS (SELECT 1 FROM lieuxAdmin2 d WHERE d.codeLieuxAdmin2 = c.codeLieuxAdmin2 "
    "AND d.codeLieuxAdmin1 = c.codeLieuxAdmin1 AND d.codePays = c.codePays AND d.nomUCD = ?)");
const QString regionOfDepartement
    = QStringLiteral("EXISTS (SELECT 1 FROM lieuxAdmin1 r WHERE r.codeLieuxAdmin1 = "
                     "d.codeLieuxAdmin1 AND r.codePays = d.codePays AND r.nomUCD = ?)");
// The %1 takes the alias of the table to restrict: c, d or r. IN, rather than =, accepts several
// rows of pays with the same search name.
const QString countryOf = QStringLiteral("%1.codePays IN (SELECT codePays FROM pays WHERE nomUCD = ?)");

// For lookups content with the first row found. The town location leaves it out, since its
// count(*) yields a single row anyway.
const QString limitOne = QStringLiteral(" LIMIT 1");

} // namespace

// --- Cleaning ---------------------------------------------------------------------------

QHash<QString, QString> KLSharedData::chargeMotsCles() const
{
    QHash<QString, QString> words;
    forEachRow(Base::Lieux, QStringLiteral("SELECT source, destination FROM exceptions"), {},
        [&words](KLResultSet &rs) {
            // Both sides are put in capitals, so sources that differ only in case share one key,
            // and the last row read decides.
            const QString source = rs.stringForColumnIndex(0).toUpper();
            // A NULL destination takes out an entry added by an earlier row, so the result depends
            // on the order in which the rows are read.
            if (rs.columnIndexIsNull(1))
                words.remove(source);
            else
                words.insert(source, rs.stringForColumnIndex(1).toUpper());
        });
    return words;
}

QString KLSharedData::supprimeMots(const QString &text) const
{
    if (text.isEmpty())
        return text;
    QStringList pieces;
    QString piece;
    const QString folded = KLStringCat::stringUCD(text);
    // Closes the current word. One that is too short leaves an empty piece, whose extra space
    // removeDoubleSpaces folds away after the join; a listed word gives way to its replacement.
    auto finish = [this, &pieces, &piece] {
        if (piece.size() < 2)
            pieces << QString();
        else if (const auto found = m_exceptions.constFind(piece.toUpper()); found != m_exceptions.constEnd())
            pieces << KLStringCat::stringByTrimmingWhiteSpace(*found);
        else
            pieces << piece;
        piece.clear();
    };
    for (const QChar c : folded) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\'')) {
            finish();
            continue;
        }
        piece += c;
    }
    // The last word has no separator after it, so it is closed here; without this call it would be
    // lost.
    finish();
    return KLStringCat::removeDoubleSpaces(pieces.join(QLatin1Char(' ')));
}

// Builds the search form that the nomUCD columns are compared with. "Saint-Denis (93)" first
// becomes "SAINT DENIS" and trailing spaces, then the two words are joined again as "SAINT DENIS",
// provided neither has a replacement.
QString KLSharedData::traiteChaine(const QString &text) const
{
    // The text without its comments, folded as stringUCD folds it. Most
    // names are ASCII: for them both run in one pass (letters in capitals,
    // digits kept, anything else a space).
    QVarLengthArray<QChar, 128> buffer;
    bool ascii = true;
    bool skipping = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One character outside ASCII gives up the fast pass. What the buffer holds by then is
        // dropped, and the whole text is folded again below.
        if (u >= 0x80) {
            ascii = false;
            break;
        }
        // The space keeps the words on both sides of a comment apart: "A1(x)B2" gives "A1 B2".
        // Depth is not counted, so the first closing parenthesis ends the skipping, and an
        // unclosed one drops the rest of the text.
        if (u == u'(') {
            buffer.append(QLatin1Char(' '));
            skipping = true;
        } else if (u == u')') {
            skipping = false;
        } else if (!skipping) {
            if (u >= u'a' && u <= u'z')
                buffer.append(QChar(char16_t(u - (u'a' - u'A'))));
            else if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
                buffer.append(c);
            else
                buffer.append(QLatin1Char(' '));
        }
    }
    QString other;
    if (!ascii)
        other = KLStringCat::stringUCD(KLStringCat::supprimeParentheses(text));
    // This is a view, so the buffer and the other text are declared at function level and must
    // stay unchanged while the words are cut.
    const QStringView folded = ascii ? QStringView(buffer.constData(), buffer.size()) : QStringView(other);
    // The words of the folded text (capitals and digits between spaces),
    // as supprimeMots cuts them: one-letter words dropped, replacements in
    // their folded form, joined by single spaces.
    QString form;
    form.reserve(folded.size());
    auto append = [&form](QStringView words) {
        // A replacement whose form is empty removes the word without leaving a second space
        // behind.
        if (words.isEmpty())
            return;
        if (!form.isEmpty())
            form += QLatin1Char(' ');
        form += words;
    };
    const QChar *const chars = folded.constData();
    const qsizetype size = folded.size();
    for (qsizetype i = 0; i < size;) {
        if (chars[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < size && chars[i] != QLatin1Char(' '))
            ++i;
        if (i - start < 2)
            continue;
        // The word borrows the characters of the folded text to spare a copy for the search in the
        // table. It must not outlive that text; append copies what is kept into the form.
        const QString word = QString::fromRawData(chars + start, i - start);
        if (const auto found = m_exceptionForms.constFind(word); found != m_exceptionForms.constEnd())
            append(*found);
        else
            append(QStringView(chars + start, i - start));
    }
    // An empty result is an empty text, not a null one, whatever the input was. Callers still have
    // to test isEmpty.
    if (form.isEmpty())
        return QStringLiteral("");
    return form;
}

KLPlaceParts KLSharedData::traiteLieuPourLoc(const KLPlaceParts &lieu) const
{
    // The four names alone are filled in. The place code and the coordinates keep the defaults of
    // a new KLPlaceParts, so the result serves as search forms and not as a place.
    KLPlaceParts cleaned;
    cleaned.ville = traiteChaine(lieu.ville);
    cleaned.departement = traiteChaine(lieu.departement);
    cleaned.region = traiteChaine(lieu.region);
    cleaned.pays = traiteChaine(lieu.pays);
    return cleaned;
}

// --- Localisation -----------------------------------------------------------------------

bool KLSharedData::localiseLieu(KLPlaceParts &lieu) const
{
    // The finest level that has a name decides alone: a town that is not found does not fall back
    // to its department. True means that some level was named, not that coordinates were found; on
    // failure the place keeps those it had.
    if (!lieu.ville.isEmpty())
        localiseCommune(lieu);
    else if (!lieu.departement.isEmpty())
        localiseDep(lieu);
    else if (!lieu.region.isEmpty())
        localiseRegion(lieu);
    else if (!lieu.pays.isEmpty())
        localisePays(lieu);
    else
        return false;
    return true;
}

// Same choice of level, for a caller that already has the search forms and so spares the cleaning.
// The level is chosen from the raw names, so the forms must come from this same place.
bool KLSharedData::localiseLieu(KLPlaceParts &lieu, const KLPlaceParts &forms) const
{
    if (!lieu.ville.isEmpty())
        localiseCommune(lieu, forms);
    else if (!lieu.departement.isEmpty())
        localiseDep(lieu, forms);
    else if (!lieu.region.isEmpty())
        localiseRegion(lieu, forms);
    else if (!lieu.pays.isEmpty())
        localisePays(lieu, forms.pays);
    else
        return false;
    return true;
}

void KLSharedData::localiseCommune(KLPlaceParts &lieu) const
{
    // The temporary forms live until the call returns, which keeps the views that the search takes
    // on them valid.
    localiseCommune(lieu, traiteLieuPourLoc(lieu));
}

void KLSharedData::localiseDep(KLPlaceParts &lieu) const
{
    localiseDep(lieu, traiteLieuPourLoc(lieu));
}

void KLSharedData::localiseRegion(KLPlaceParts &lieu) const
{
    localiseRegion(lieu, traiteLieuPourLoc(lieu));
}

void KLSharedData::localisePays(KLPlaceParts &lieu) const
{
    localisePays(lieu, traiteChaine(lieu.pays));
}

void KLSharedData::localiseCommune(KLPlaceParts &lieu, const KLPlaceParts &cleaned) const
{
    // Without a search form for the town there is nothing to look for, and the coordinates stay as
    // they are.
    if (cleaned.ville.isEmpty())
        return;
    // The texts are built on the first call and kept. The order of the conditions sets the bits of
    // the variant: region 1, department 2, country 4.
    static const auto texts = statementTexts<8>(
        QStringLiteral("SELECT count(*), latitude, longitude FROM communes c WHERE c.nomUCD = ?"),
        { regionOfTown, departementOfTown, countryOf.arg(QLatin1Char('c')) }, QString());
    // Exactly one town must match: first with every division and the country
    // the place names, then with its country alone.
    auto unique = [this, &lieu](int variant, std::initializer_list<QStringView> values) {
        // The row ends with the lambda, so its statement is reset before a second attempt runs.
        // Slot and text are picked by the same variant and must stay in step, which needs eight
        // consecutive slots from CommuneLocation.
        const LookupRow row(lookupRow(LookupSlot(CommuneLocation + variant), texts[size_t(variant)], values));
        // count(*) yields a row even when no town matches, so the count itself must be tested.
        // With two or more matches the coordinates would come from one of them at random, so they
        // are refused.
        if (!row || row.integer(0) != 1)
            return false;
        lieu.latitude = row.real(1);
        lieu.longitude = row.real(2);
        return true;
    };
    // These flags look at the names as given, not at their cleaned forms. A region that cleans to
    // nothing therefore keeps its condition in the first search instead of silently widening it.
    const bool region = !lieu.region.isEmpty();
    const bool departement = !lieu.departement.isEmpty();
    const bool pays = !lieu.pays.isEmpty();
    // The town comes first, then the values in the order of the conditions. A place with a town, a
    // region and a country gives variant 1 + 4 = 5 and three values: town, region, country.
    QStringView values[4] = { cleaned.ville };
    int count = 1;
    if (region)
        values[count++] = cleaned.region;
    if (departement)
        values[count++] = cleaned.departement;
    if (pays)
        values[count++] = cleaned.pays;
    const int variant = (region ? 1 : 0) | (departement ? 2 : 0) | (pays ? 4 : 0);
    bool found = false;
    // An initializer list has a length fixed in the source, so each count of values needs a call
    // of its own. The count must equal the number of question marks in the chosen text.
    switch (count) {
    case 1:
        found = unique(variant, { values[0] });
        break;
    case 2:
        found = unique(variant, { values[0], values[1] });
        break;
    case 3:
        found = unique(variant, { values[0], values[1], values[2] });
        break;
    default:
        found = unique(variant, { values[0], values[1], values[2], values[3] });
        break;
    }
    // The second search needs a country: a town name is not tried alone after its divisions have
    // failed to match.
    if (found || cleaned.pays.isEmpty())
        return;
    // Variant 4 keeps the country condition only, which helps when a division is misspelt or
    // unknown but the town's name is unique in its country.
    unique(4, { cleaned.ville, cleaned.pays });
}

void KLSharedData::localiseDep(KLPlaceParts &lieu, const KLPlaceParts &cleaned) const
{
    if (cleaned.departement.isEmpty())
        return;
    // Unlike the towns, a department need not be unique: the first row that matches gives the
    // coordinates.
    static const auto texts = statementTexts<4>(
        QStringLiteral("SELECT latitude, longitude FROM lieuxAdmin2 d WHERE d.nomUCD = ?"),
        { regionOfDepartement, countryOf.arg(QLatin1Char('d')) }, limitOne);
    const bool region = !lieu.region.isEmpty();
    const bool pays = !lieu.pays.isEmpty();
    const int variant = (region ? 1 : 0) | (pays ? 2 : 0);
    const LookupSlot slot = LookupSlot(DepartementLocation + variant);
    const QString &sql = texts[size_t(variant)];
    // The values follow the order of the conditions. With a country but no region the variant is
    // 2, whose text has two question marks: the department, then the country.
    const LookupRow row(region && pays
            ? lookupRow(slot, sql, { cleaned.departement, cleaned.region, cleaned.pays })
            : region ? lookupRow(slot, sql, { cleaned.departement, cleaned.region })
            : pays   ? lookupRow(slot, sql, { cleaned.departement, cleaned.pays })
                     : lookupRow(slot, sql, { cleaned.departement }));
    if (row) {
        lieu.latitude = row.real(0);
        lieu.longitude = row.real(1);
    }
}

void KLSharedData::localiseRegion(KLPlaceParts &lieu, const KLPlaceParts &cleaned) const
{
    if (cleaned.region.isEmpty())
        return;
    // Two consecutive slots serve the regions, the first without the country condition and the
    // second with it.
    static const auto texts = statementTexts<2>(
        QStringLiteral("SELECT latitude, longitude FROM lieuxAdmin1 r WHERE r.nomUCD = ?"),
        { countryOf.arg(QLatin1Char('r')) }, limitOne);
    const LookupRow row(cleaned.pays.isEmpty()
            ? lookupRow(RegionLocation, texts[0], { cleaned.region })
            : lookupRow(LookupSlot(RegionLocation + 1), texts[1], { cleaned.region, cleaned.pays }));
    if (row) {
        lieu.latitude = row.real(0);
        lieu.longitude = row.real(1);
    }
}

void KLSharedData::localisePays(KLPlaceParts &lieu, const QString &pays) const
{
    if (pays.isEmpty())
        return;
    static const QString sql
        = QStringLiteral("SELECT latitude, longitude FROM pays WHERE nomUCD = ? LIMIT 1");
    // The country has a single text, so its slot needs no variant.
    const LookupRow row(lookupRow(PaysLocation, sql, { pays }));
    if (row) {
        lieu.latitude = row.real(0);
        lieu.longitude = row.real(1);
    }
}

// --- Code lookups -----------------------------------------------------------------------

QString KLSharedData::cherchePays(const QString &nom) const
{
    // Names under three characters are answered without a query, so a two-letter code such as "FR"
    // gives an empty text. The name is compared as it comes, so it must already be in search form.
    if (nom.size() < 3)
        return QStringLiteral("");
    static const QString sql = QStringLiteral("SELECT codePays FROM pays WHERE nomUCD = ? LIMIT 1");
    const LookupRow row(lookupRow(PaysCode, sql, { nom }));
    return row ? row.text(0) : QStringLiteral("");
}

std::optional<QString> KLSharedData::chercheRegion(const QString &region, const QString &codePays) const
{
    static const auto byCode = statementTexts<2>(
        QStringLiteral("SELECT codeLieuxAdmin1 FROM lieuxAdmin1 WHERE codeLieuxAdmin1 = ?"),
        { QStringLiteral("codePays = ?") }, limitOne);
    static const auto byName
        = statementTexts<2>(QStringLiteral("SELECT codeLieuxAdmin1 FROM lieuxAdmin1 WHERE nomUCD = ?"),
            { QStringLiteral("codePays = ?") }, limitOne);
    // Two characters are taken for a region code, any other length for a name in search form. In
    // the first case the query confirms that the code exists.
    const bool code = region.size() == 2;
    const int variant = codePays.isEmpty() ? 0 : 1;
    // Codes use the first two slots and names the next two. "11" with a country takes slot
    // RegionCode + 1; a longer name without a country takes RegionCode + 2.
    const LookupSlot slot = LookupSlot(RegionCode + variant + (code ? 0 : 2));
    const QString &sql = (code ? byCode : byName)[size_t(variant)];
    const LookupRow row(
        variant ? lookupRow(slot, sql, { region, codePays }) : lookupRow(slot, sql, { region }));
    // No value means that no row matched, which callers can tell apart from a row whose code is
    // empty.
    if (!row)
        return std::nullopt;
    return row.text(0);
}

std::optional<QString> KLSharedData::chercheDepartement(
    const QString &departement, const QString &codeRegion, const QString &codePays) const
{
    static const auto texts
        = statementTexts<4>(QStringLiteral("SELECT codeLieuxAdmin2 FROM lieuxAdmin2 WHERE nomUCD = ?"),
            { QStringLiteral("codeLieuxAdmin1 = ?"), QStringLiteral("codePays = ?") }, limitOne);
    // An empty code lifts its restriction. With both codes the variant is 3, and the values go in
    // as name, region, country.
    const bool region = !codeRegion.isEmpty();
    const bool pays = !codePays.isEmpty();
    const int variant = (region ? 1 : 0) | (pays ? 2 : 0);
    const LookupSlot slot = LookupSlot(DepartementCode + variant);
    const QString &sql = texts[size_t(variant)];
    const LookupRow row(region && pays ? lookupRow(slot, sql, { departement, codeRegion, codePays })
            : region                   ? lookupRow(slot, sql, { departement, codeRegion })
            : pays                     ? lookupRow(slot, sql, { departement, codePays })
                                       : lookupRow(slot, sql, { departement }));
    if (!row)
        return std::nullopt;
    return row.text(0);
}

std::optional<QString> KLSharedData::chercheCommune(const QString &commune, const QString &codePays) const
{
    static const auto texts
        = statementTexts<2>(QStringLiteral("SELECT codePostal FROM communes WHERE nomUCD = ?"),
            { QStringLiteral("codePays = ?") }, limitOne);
    const LookupRow row(codePays.isEmpty()
            ? lookupRow(CommunePostcode, texts[0], { commune })
            : lookupRow(LookupSlot(CommunePostcode + 1), texts[1], { commune, codePays }));
    if (!row)
        return std::nullopt;
    const QString code = row.text(0);
    // A town found without a postcode gives "vide", so that it is not confused with a town that
    // was not found, which gives no value.
    return code.isEmpty() ? QStringLiteral("vide") : code;
}

qint64 KLSharedData::searchCommune(const QString &commune) const
{
    if (commune.isEmpty())
        return 0;
    // Namesakes are all counted, so a result above 1 means that the name alone does not settle the
    // town.
    const QList<qint64> counts = identifiers(
        Base::Lieux, QStringLiteral("SELECT count(*) FROM communes WHERE nomUCD = ?"), { commune });
    return counts.isEmpty() ? 0 : counts.first();
}

qint64 KLSharedData::lieuIdFromBasePartageeWithLieu(const KLPlaceParts &lieu) const
{
    // The order must be that of the question marks in the query below: town, code, department,
    // region, country.
    const QStringList parts { lieu.ville, lieu.codeLieu, lieu.departement, lieu.region, lieu.pays };
    QVariantList values;
    for (const QString &part : parts) {
        if (part.isNull())
            return -1; // a missing part matches nothing
        // The values go through LIKE, so the pattern is escaped with the backslash that the ESCAPE
        // clauses declare; otherwise a % or _ in a name would act as a wildcard.
        values << KLStringCat::sqlLikePatternForSearchType(part, KLStringCat::SearchEquals);
    }
    const QList<qint64> ids = identifiers(Base::Application,
        QStringLiteral("SELECT ind FROM Communes WHERE NomVille LIKE ? ESCAPE '\\' AND CodePostal LIKE ? "
                       "ESCAPE '\\' AND Departement LIKE ? ESCAPE '\\' AND Region LIKE ? ESCAPE '\\' AND "
                       "Pays LIKE ? ESCAPE '\\' LIMIT 1"),
        values);
    return ids.isEmpty() ? -1 : ids.first();
}

// --- Search and completion --------------------------------------------------------------

std::optional<KLPlaceParts> KLSharedData::lieuFromBaseCommunesId(qint64 id) const
{
    std::optional<KLPlaceParts> lieu;
    // The country is an inner join, so a town whose country has no row with id 0 gives no place at
    // all. The divisions are left joins: a town without them is still returned.
    forEachRow(Base::Lieux,
        QStringLiteral("SELECT c.nom AS commune, c.codePostal AS codePostal, l.nom AS departement, "
                       "r.nom AS region, p.nom AS pays, c.latitude AS latitude, c.longitude AS longitude "
                       "FROM communes c JOIN pays p ON c.codePays = p.codePays AND p.id = 0 "
                       "LEFT JOIN lieuxAdmin2 l ON c.codeLieuxAdmin2 = l.codeLieuxAdmin2 "
                       "AND c.codePays = l.codePays AND c.codeLieuxAdmin1 = l.codeLieuxAdmin1 "
                       "LEFT JOIN lieuxAdmin1 r ON c.codeLieuxAdmin1 = r.codeLieuxAdmin1 "
                       "AND c.codePays = r.codePays WHERE c.id = ? LIMIT 1"),
        { QVariant::fromValue(id) }, [&lieu](KLResultSet &rs) {
            KLPlaceParts parts;
            // A division the town's codes do not name reads as an empty text.
            auto text = [&rs](const char *column) {
                const QString value = rs.stringForColumn(QString::fromLatin1(column));
                return value.isNull() ? QStringLiteral("") : value;
            };
            parts.ville = text("commune");
            parts.codeLieu = text("codePostal");
            parts.departement = text("departement");
            parts.region = text("region");
            parts.pays = text("pays");
            parts.latitude = rs.doubleForColumn(QStringLiteral("latitude"));
            parts.longitude = rs.doubleForColumn(QStringLiteral("longitude"));
            lieu = parts;
        });
    return lieu;
}

std::optional<KLSharedData::Statement> KLSharedData::communesStatement(
    const QString &text, const QStringList &countries) const
{
    // Without a country the search is given up before any cleaning, which also avoids an empty IN
    // list.
    if (countries.isEmpty())
        return std::nullopt;
    const QString cleaned = traiteChaine(text);
    if (cleaned.isEmpty())
        return std::nullopt;
    // The search names are compared without regard to case (their column
    // folds A to Z to lower case), so the bounds are written in lower case:
    // the bound after "Z" is "{", which follows "z".
    Statement statement;
    // The bounds of the range must enter the values before the countries, because their question
    // marks come first in the text.
    const QString range = prefixRange(QStringLiteral("nomUCD"), cleaned.toLower(), statement.values);
    QStringList marks;
    // One mark per country: "fr" and "be" give IN (?,?) with FR and BE bound.
    for (const QString &country : countries) {
        marks << QStringLiteral("?");
        statement.values << country.toUpper();
    }
    statement.sql = QStringLiteral("SELECT id FROM communes WHERE %1 AND codePays IN (%2) ORDER BY nom")
                        .arg(range, marks.join(QLatin1Char(',')));
    return statement;
}

QList<qint64> KLSharedData::listeDesCommunes(const QString &text) const
{
    // The countries come from the user's preferences; with an empty list the completion offers no
    // town.
    const QStringList countries = KLUserDefaults::standardUserDefaults()
                                      .objectForKey(QStringLiteral("KLPrefsCompletionLieux"))
                                      .toStringList();
    const auto statement = communesStatement(text, countries);
    if (!statement)
        return {};
    return identifiers(Base::Lieux, statement->sql, statement->values);
}

QList<qint64> KLSharedData::listeDesCommunesWithoutPays(const QString &text) const
{
    if (text.isEmpty())
        return {};
    QVariantList values;
    // This search runs on the name column itself, so the text is lowered but not cleaned: accents,
    // hyphens and short words still count.
    const QString range = prefixRange(QStringLiteral("nom"), text.toLower(), values);
    return identifiers(Base::Lieux, QStringLiteral("SELECT id FROM communes WHERE %1").arg(range), values);
}

QStringList KLSharedData::namesBeginningWith(
    const QString &text, const QString &select, const QString &column, const QString &tail) const
{
    if (text.isEmpty())
        return {};
    // The search keys are the names in lower case.
    QVariantList values;
    const QString range = prefixRange(column, text.toLower(), values);
    // The three parts are joined as they stand, so the select must end with its WHERE and a space,
    // and the tail must begin with a space. The typed text goes in through the bound values only.
    return texts(Base::Application, select + range + tail, values);
}

QStringList KLSharedData::arrayDepartementsInSharedDbWithString(const QString &text) const
{
    return namesBeginningWith(text, QStringLiteral("SELECT NomDep FROM Departement WHERE "),
        QStringLiteral("RechDep"), QStringLiteral(" ORDER BY RechDep"));
}

QStringList KLSharedData::arrayRegionsInSharedDbWithString(const QString &text) const
{
    return namesBeginningWith(text, QStringLiteral("SELECT NomRegion FROM Region WHERE "),
        QStringLiteral("Recherche"), QStringLiteral(" ORDER BY Recherche"));
}

QStringList KLSharedData::arrayPaysInSharedDbWithString(const QString &text) const
{
    // The countries of the department list, by their key.
    return namesBeginningWith(text, QStringLiteral("SELECT Pays FROM Departement WHERE "),
        QStringLiteral("Recherche"), QStringLiteral(" GROUP BY Recherche, Pays ORDER BY Recherche"));
}

QList<qint64> KLSharedData::arrayIdLieuInSharedDbWithString(const QString &text) const
{
    if (text.isEmpty())
        return {};
    QVariantList values;
    const QString range = prefixRange(QStringLiteral("Recherche"), text, values);
    return identifiers(Base::Application,
        QStringLiteral("SELECT ind FROM Communes WHERE %1 ORDER BY Recherche").arg(range), values);
}

QMap<QString, QString> KLSharedData::chargeListePaysACommunes() const
{
    // French has its own column of names; every other language falls back on nomPaysUS.
    const bool french = KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
    QMap<QString, QString> names;
    forEachRow(Base::Lieux,
        french ? QStringLiteral("SELECT codePays, nomPaysFR AS pays FROM listePays ORDER BY codePays")
               : QStringLiteral("SELECT codePays, nomPaysUS AS pays FROM listePays ORDER BY codePays"),
        {}, [&names](KLResultSet &rs) {
            // Codes that differ only in case fall on one key, and the later row replaces the
            // earlier name.
            names.insert(rs.stringForColumnIndex(0).toUpper(), rs.stringForColumnIndex(1));
        });
    return names;
}
