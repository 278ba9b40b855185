/*
 * Finds which records use a media and gives each a localised type and a name. A single SQL
 * expression, built by kindCase, tells which table holds an identifier, and kindAt turns its
 * number back into a kind. utilisationsOfMedia applies it to the owners of a media's links, then
 * constructs one object per owner, which loads the record for its texts; kindOfCodeID applies it
 * to one identifier.
 */
#include "Medias/KLInfoElementMedia.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequete.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

using Kind = KLInfoElementMedia::Kind;

// The tables asked, in this order, with the kind of their records.
struct KindTable {
    Kind kind;
    const char *table;
};
// The position in this array, counted from 1, is the number the SQL answers, so kindCase and
// kindAt must both work from it. The order also decides which kind wins if several tables hold the
// same identifier: the first match ends the CASE.
constexpr KindTable kTables[] = { { Kind::Evenement, "Evenements" }, { Kind::Individu, "Individus" },
    { Kind::Lieu, "Lieux" }, { Kind::Nom, "Noms" }, { Kind::Prenom, "Prenoms" }, { Kind::Source, "Sources" },
    { Kind::Union, "Unions" }, { Kind::Profession, "Professions" } };

// "CASE WHEN EXISTS (SELECT 1 FROM Evenements WHERE CodeID = x) THEN 1 ..."
QString kindCase(const QString &owner)
{
    QString sql = QStringLiteral("CASE");
    int index = 1;
    for (const KindTable &t : kTables) {
        // The owner goes into the SQL as text, not as a bound value, so it must be a column name
        // or a placeholder chosen by the code.
        sql += QStringLiteral(" WHEN EXISTS (SELECT 1 FROM %1 WHERE CodeID = %2) THEN %3")
                   .arg(QLatin1String(t.table), owner)
                   .arg(index++);
    }
    return sql + QStringLiteral(" ELSE 0 END");
}

// 0, the ELSE branch of the CASE, gives None, as does a number past the end; 3 gives kTables[2],
// Kind::Lieu.
Kind kindAt(qint64 index)
{
    if (index < 1 || index > qint64(std::size(kTables)))
        return Kind::None;
    return kTables[index - 1].kind;
}

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// An absent spouse gives an empty text, so a union with one known spouse can still be named.
QString spouseName(const std::optional<KLIndividu> &spouse)
{
    return spouse ? spouse->strNomPrenomsDatesCourtes(true) : QString();
}

} // namespace

KLInfoElementMedia::KLInfoElementMedia(Kind kind, qint64 codeID, MyDocument *document)
{
    if (kind == Kind::None || codeID < 1 || !document)
        return;
    switch (kind) {
    case Kind::Evenement: {
        const KLEvenement e(codeID, document);
        m_type = loc("KLLOC_EVENEMENT_CAP");
        // Both texts are passed in one call, which replaces the markers in a single pass: a "%2"
        // inside a record's name is left as it is.
        m_proprioName = QStringLiteral("%1 %2").arg(e.strTypeAndSurcharge(), e.strProprietaire());
        break;
    }
    case Kind::Individu:
        m_type = loc("KLLOC_LISTES_COLONNE_EVENEMENT_INDIVIDU");
        m_proprioName = KLIndividu(codeID, document).strNomPrenomsDatesCourtes(true);
        break;
    case Kind::Lieu:
        m_type = loc("KLLOC_LIEU_CAP");
        m_proprioName = KLLieu(codeID, document).strLieuComplet();
        break;
    case Kind::Nom: {
        KLNom nom(codeID, document);
        m_type = loc("KLLOC_LISTES_COLONNE_INDIVIDU_NOMPRENOM");
        m_proprioName = nom.nomSeul();
        break;
    }
    case Kind::Prenom:
        m_type = loc("KLLOC_LISTES_COLONNE_INDIVIDU_PRENOM");
        m_proprioName = KLPrenom(codeID, document).prenom();
        break;
    case Kind::Source:
        m_type = loc("KLLOC_SOURCE_CAP");
        m_proprioName = KLSource(codeID, document).strSourceResume();
        break;
    case Kind::Union: {
        const KLUnion u(codeID, document);
        m_type = loc("KLLOC_UNION_CAP");
        m_proprioName
            = QStringLiteral("%1 %2 %3").arg(spouseName(u.epoux()), loc("KLLOC_ET"), spouseName(u.epouse()));
        break;
    }
    case Kind::Profession:
        m_type = loc("KLLOC_PROFESSION_CAP");
        m_proprioName = KLProfession(codeID, document).nomsProfession();
        break;
    // Turned away at the top already; listed so that the switch covers the whole enumeration.
    case Kind::None:
        return;
    }
    // Set only after a case has filled the texts, so an object refused above keeps Kind::None and
    // identifier 0.
    m_kind = kind;
    m_codeID = codeID;
}

QList<KLInfoElementMedia> KLInfoElementMedia::utilisationsOfMedia(MyDocument *document, qint64 codeIDMedia)
{
    QList<KLInfoElementMedia> uses;
    if (!document || codeIDMedia < 1)
        return uses;
    const std::shared_ptr<KLDatabase> db = KLRequete(document).connection();
    if (!db)
        return uses;
    // The links in identifier order, each with the kind of its owner.
    const QString sql = QStringLiteral("SELECT l.XrefProprietaire, %1 FROM LiensMedias l "
                                       "WHERE l.XrefMedia = ? AND l.XrefProprietaire > 0 ORDER BY l.CodeID")
                            .arg(kindCase(QStringLiteral("l.XrefProprietaire")));
    std::unique_ptr<KLResultSet> rows = db->executeQuery(sql, { codeIDMedia });
    if (!rows)
        return uses;
    // The owners are gathered and the result set closed before any object is built, since each
    // constructor loads its own record from the document while the list is being made.
    QList<std::pair<Kind, qint64>> owners;
    while (rows->next()) {
        const Kind kind = kindAt(rows->longLongIntForColumnIndex(1));
        // An owner found in none of the tables came back as 0 and is dropped here.
        if (kind != Kind::None)
            owners.append({ kind, rows->longLongIntForColumnIndex(0) });
    }
    rows->close();
    for (const auto &[kind, owner] : std::as_const(owners))
        uses.append(KLInfoElementMedia(kind, owner, document));
    return uses;
}

KLInfoElementMedia::Kind KLInfoElementMedia::kindOfCodeID(MyDocument *document, qint64 codeID)
{
    const std::shared_ptr<KLDatabase> db = document ? KLRequete(document).connection() : nullptr;
    if (!db || codeID < 1)
        return Kind::None;
    // The numbered placeholder appears once per table in the expression, yet stands for the same
    // single bound value each time.
    const std::optional<qint64> index
        = db->int64ForQuery(QStringLiteral("SELECT %1").arg(kindCase(QStringLiteral("?1"))), { codeID });
    // A query that gives no value is treated like an identifier no table holds.
    return kindAt(index.value_or(0));
}
