// The gazetteer: localisation of places, cleaning of place names, code
// lookups, and the place searches and completion lists.
#include "Database/Moteur SQL/KLSharedData.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

using Base = KLSharedData::Base;

// The conditions that tie a row of a table to the divisions and country the
// place names (by their search forms). A division the place leaves empty
// does not restrict; one it names but that cleans to nothing matches no row.
struct Conditions {
    QString sql;
    QVariantList values;

    void add(const QString &condition, const QString &value)
    {
        sql += QStringLiteral(" AND ") + condition;
        values << value;
    }
};

const QString regionOfTown
    = QStringLiteral("EXISTS (SELECT 1 FROM lieuxAdmin1 r WHERE r.codeLieuxAdmin1 = c.codeLieuxAdmin1 "
                     "AND r.codePays = c.codePays AND r.nomUCD = ?)");
const QString departementOfTown = QStringLiteral(
    "EXISTS (SELECT 1 FROM lieuxAdmin2 d WHERE d.codeLieuxAdmin2 = c.codeLieuxAdmin2 "
    "AND d.codeLieuxAdmin1 = c.codeLieuxAdmin1 AND d.codePays = c.codePays AND d.nomUCD = ?)");
const QString countryOf = QStringLiteral("%1.codePays IN (SELECT codePays FROM pays WHERE nomUCD = ?)");

} // namespace

// --- Cleaning ---------------------------------------------------------------------------

QHash<QString, QString> KLSharedData::chargeMotsCles() const
{
    QHash<QString, QString> words;
    forEachRow(Base::Lieux, QStringLiteral("SELECT source, destination FROM exceptions"), {},
        [&words](KLResultSet &rs) {
            const QString source = rs.stringForColumnIndex(0).toUpper();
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
    finish();
    return KLStringCat::removeDoubleSpaces(pieces.join(QLatin1Char(' ')));
}

QString KLSharedData::traiteChaine(const QString &text) const
{
    if (KLStringCat::stringByTrimmingWhiteSpace(text).isEmpty())
        return QStringLiteral("");
    const QString words = supprimeMots(KLStringCat::supprimeParentheses(text));
    return KLStringCat::removeDoubleSpaces(KLStringCat::stringUCD(words));
}

KLPlaceParts KLSharedData::traiteLieuPourLoc(const KLPlaceParts &lieu) const
{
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

bool KLSharedData::copyCoordinates(KLPlaceParts &lieu, const QString &sql, const QVariantList &values) const
{
    bool found = false;
    forEachRow(Base::Lieux, sql, values, [&](KLResultSet &rs) {
        if (found)
            return;
        found = true;
        lieu.latitude = rs.doubleForColumn(QStringLiteral("latitude"));
        lieu.longitude = rs.doubleForColumn(QStringLiteral("longitude"));
    });
    return found;
}

void KLSharedData::localiseCommune(KLPlaceParts &lieu) const
{
    const KLPlaceParts cleaned = traiteLieuPourLoc(lieu);
    if (cleaned.ville.isEmpty())
        return;
    // Exactly one town must match: first with every division and the country
    // the place names, then with its country alone.
    auto unique = [this, &lieu](const QString &sql, const QVariantList &values) {
        qint64 count = 0;
        double latitude = 0;
        double longitude = 0;
        forEachRow(Base::Lieux, sql, values, [&](KLResultSet &rs) {
            count = rs.longLongIntForColumn(QStringLiteral("nbre"));
            latitude = rs.doubleForColumn(QStringLiteral("latitude"));
            longitude = rs.doubleForColumn(QStringLiteral("longitude"));
        });
        if (count != 1)
            return false;
        lieu.latitude = latitude;
        lieu.longitude = longitude;
        return true;
    };
    const QString head
        = QStringLiteral("SELECT count(*) AS nbre, latitude, longitude FROM communes c WHERE c.nomUCD = ?");
    Conditions all;
    all.values << cleaned.ville;
    if (!lieu.region.isEmpty())
        all.add(regionOfTown, cleaned.region);
    if (!lieu.departement.isEmpty())
        all.add(departementOfTown, cleaned.departement);
    if (!lieu.pays.isEmpty())
        all.add(countryOf.arg(QLatin1Char('c')), cleaned.pays);
    if (unique(head + all.sql, all.values) || cleaned.pays.isEmpty())
        return;
    unique(head + QStringLiteral(" AND ") + countryOf.arg(QLatin1Char('c')), { cleaned.ville, cleaned.pays });
}

void KLSharedData::localiseDep(KLPlaceParts &lieu) const
{
    const KLPlaceParts cleaned = traiteLieuPourLoc(lieu);
    if (cleaned.departement.isEmpty())
        return;
    Conditions conditions;
    conditions.values << cleaned.departement;
    if (!lieu.region.isEmpty())
        conditions.add(QStringLiteral("EXISTS (SELECT 1 FROM lieuxAdmin1 r WHERE r.codeLieuxAdmin1 = "
                                      "d.codeLieuxAdmin1 AND r.codePays = d.codePays AND r.nomUCD = ?)"),
            cleaned.region);
    if (!lieu.pays.isEmpty())
        conditions.add(countryOf.arg(QLatin1Char('d')), cleaned.pays);
    copyCoordinates(lieu,
        QStringLiteral("SELECT latitude, longitude FROM lieuxAdmin2 d WHERE d.nomUCD = ?") + conditions.sql
            + QStringLiteral(" LIMIT 1"),
        conditions.values);
}

void KLSharedData::localiseRegion(KLPlaceParts &lieu) const
{
    const KLPlaceParts cleaned = traiteLieuPourLoc(lieu);
    if (cleaned.region.isEmpty())
        return;
    Conditions conditions;
    conditions.values << cleaned.region;
    if (!cleaned.pays.isEmpty())
        conditions.add(countryOf.arg(QLatin1Char('r')), cleaned.pays);
    copyCoordinates(lieu,
        QStringLiteral("SELECT latitude, longitude FROM lieuxAdmin1 r WHERE r.nomUCD = ?") + conditions.sql
            + QStringLiteral(" LIMIT 1"),
        conditions.values);
}

void KLSharedData::localisePays(KLPlaceParts &lieu) const
{
    const QString pays = traiteChaine(lieu.pays);
    if (pays.isEmpty())
        return;
    copyCoordinates(
        lieu, QStringLiteral("SELECT latitude, longitude FROM pays WHERE nomUCD = ? LIMIT 1"), { pays });
}

// --- Code lookups -----------------------------------------------------------------------

QString KLSharedData::cherchePays(const QString &nom) const
{
    if (nom.size() < 3)
        return QStringLiteral("");
    const QStringList codes
        = texts(Base::Lieux, QStringLiteral("SELECT codePays FROM pays WHERE nomUCD = ? LIMIT 1"), { nom });
    return codes.isEmpty() ? QStringLiteral("") : codes.first();
}

std::optional<QString> KLSharedData::chercheRegion(const QString &region, const QString &codePays) const
{
    QString sql = region.size() == 2
        ? QStringLiteral("SELECT codeLieuxAdmin1 FROM lieuxAdmin1 WHERE codeLieuxAdmin1 = ?")
        : QStringLiteral("SELECT codeLieuxAdmin1 FROM lieuxAdmin1 WHERE nomUCD = ?");
    QVariantList values { region };
    if (!codePays.isEmpty()) {
        sql += QStringLiteral(" AND codePays = ?");
        values << codePays;
    }
    const QStringList codes = texts(Base::Lieux, sql + QStringLiteral(" LIMIT 1"), values);
    if (codes.isEmpty())
        return std::nullopt;
    return codes.first();
}

std::optional<QString> KLSharedData::chercheDepartement(
    const QString &departement, const QString &codeRegion, const QString &codePays) const
{
    QString sql = QStringLiteral("SELECT codeLieuxAdmin2 FROM lieuxAdmin2 WHERE nomUCD = ?");
    QVariantList values { departement };
    if (!codeRegion.isEmpty()) {
        sql += QStringLiteral(" AND codeLieuxAdmin1 = ?");
        values << codeRegion;
    }
    if (!codePays.isEmpty()) {
        sql += QStringLiteral(" AND codePays = ?");
        values << codePays;
    }
    const QStringList codes = texts(Base::Lieux, sql + QStringLiteral(" LIMIT 1"), values);
    if (codes.isEmpty())
        return std::nullopt;
    return codes.first();
}

std::optional<QString> KLSharedData::chercheCommune(const QString &commune, const QString &codePays) const
{
    QString sql = QStringLiteral("SELECT codePostal FROM communes WHERE nomUCD = ?");
    QVariantList values { commune };
    if (!codePays.isEmpty()) {
        sql += QStringLiteral(" AND codePays = ?");
        values << codePays;
    }
    std::optional<QString> postcode;
    forEachRow(Base::Lieux, sql + QStringLiteral(" LIMIT 1"), values, [&postcode](KLResultSet &rs) {
        const QString code = rs.stringForColumnIndex(0);
        postcode = code.isEmpty() ? QStringLiteral("vide") : code;
    });
    return postcode;
}

qint64 KLSharedData::searchCommune(const QString &commune) const
{
    if (commune.isEmpty())
        return 0;
    const QList<qint64> counts = identifiers(
        Base::Lieux, QStringLiteral("SELECT count(*) FROM communes WHERE nomUCD = ?"), { commune });
    return counts.isEmpty() ? 0 : counts.first();
}

qint64 KLSharedData::lieuIdFromBasePartageeWithLieu(const KLPlaceParts &lieu) const
{
    const QStringList parts { lieu.ville, lieu.codeLieu, lieu.departement, lieu.region, lieu.pays };
    QVariantList values;
    for (const QString &part : parts) {
        if (part.isNull())
            return -1; // a missing part matches nothing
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
    if (countries.isEmpty())
        return std::nullopt;
    const QString cleaned = traiteChaine(text);
    if (cleaned.isEmpty())
        return std::nullopt;
    // The search names are compared without regard to case (their column
    // folds A to Z to lower case), so the bounds are written in lower case:
    // the bound after "Z" is "{", which follows "z".
    Statement statement;
    const QString range = prefixRange(QStringLiteral("nomUCD"), cleaned.toLower(), statement.values);
    QStringList marks;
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
    const bool french = KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
    QMap<QString, QString> names;
    forEachRow(Base::Lieux,
        french ? QStringLiteral("SELECT codePays, nomPaysFR AS pays FROM listePays ORDER BY codePays")
               : QStringLiteral("SELECT codePays, nomPaysUS AS pays FROM listePays ORDER BY codePays"),
        {}, [&names](KLResultSet &rs) {
            names.insert(rs.stringForColumnIndex(0).toUpper(), rs.stringForColumnIndex(1));
        });
    return names;
}
