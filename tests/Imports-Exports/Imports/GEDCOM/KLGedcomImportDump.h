/*
 * Turns the contents of a family database into tagged text lines that can be compared as a whole.
 * A small helper runs one query and joins the columns of each row with bars. The dump builds SQL
 * fragments that replace ids by readable keys, pastes them into one query per kind of line, and
 * puts a tag such as INDI or EVEN before each row. Two imports that number their rows differently
 * but store the same content therefore give the same lines. The queries only read, and no state is
 * kept between calls.
 */
#pragma once

// The records of a family file as text lines by natural keys (names, types,
// dates and texts, never identifiers), sorted, for comparing imports with
// their expected dumps. In notes, a line end reads "\n" and the invisible
// separator between joined notes "\u2063".

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace KLGedcomImportDump
{

// The columns argument must match the number of columns the SELECT lists, since only indexes 0 to
// columns - 1 are read: a smaller number silently drops the last values from the line. A new
// column in a query below needs its count raised too.
inline QStringList rows(const std::shared_ptr<KLDatabase> &db, const QString &sql, int columns)
{
    QStringList out;
    auto rs = db->executeQuery(sql);
    // A null result set ends the loop at once and gives the same empty list as a query without
    // rows.
    while (rs && rs->next()) {
        QStringList values;
        for (int c = 0; c < columns; ++c)
            values << rs->stringForColumnIndex(c);
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList dump(const std::shared_ptr<KLDatabase> &db)
{
    // The natural key of any owner: a person's name, a union's spouses, an
    // event's owner and type, a source's title, a media's file name.
    const QString person = QStringLiteral("(SELECT pn.Nom || ', ' || p.Prenoms FROM Individus p LEFT JOIN "
                                          "Noms pn ON pn.CodeID = p.CodeNom WHERE p.CodeID = %1)");
    // Gives "Roux, Paul" for a person's id and "-" when no person has it. In SQL a NULL operand
    // makes the whole concatenation NULL, so a person without a surname row reads "-" as well.
    const auto who = [&](const QString &column) {
        return QStringLiteral("ifnull(") + person.arg(column) + QStringLiteral(", '-')");
    };
    // Because its spouses go through who, a union that exists never gives NULL: with a husband
    // alone it reads "Roux, Paul & -".
    const QString unionKey = QStringLiteral("(SELECT %1 || ' & ' || %2 FROM Unions u WHERE u.CodeID = %3)");
    // The id may belong to any of five tables, tried in turn, and the first key that is not NULL
    // wins. This gives the right owner only as long as the tables share no id. A note on Paul
    // Roux's birth, an event of type 4, finds no person or union with the event's id and reads
    // "event 4 of Roux, Paul".
    const auto owner = [&](const QString &column) {
        // The bare person subquery is needed here, not who: its "-" would never be NULL, and the
        // unions, events, sources and media after it would never be tried.
        return QStringLiteral("coalesce(") + person.arg(column) + QStringLiteral(", ")
            + unionKey.arg(who(QStringLiteral("u.Epoux")), who(QStringLiteral("u.Epouse")), column)
            + QStringLiteral(", (SELECT 'event ' || e.EventType || ' of ' || coalesce(")
            + person.arg(QStringLiteral("e.CodeProprietaire")) + QStringLiteral(", ")
            + unionKey.arg(who(QStringLiteral("u.Epoux")), who(QStringLiteral("u.Epouse")),
                QStringLiteral("e.CodeProprietaire"))
            + QStringLiteral(") FROM Evenements e WHERE e.CodeID = ") + column
            + QStringLiteral("), (SELECT 'source ' || s.Titre FROM Sources s WHERE s.CodeID = ") + column
            + QStringLiteral("), (SELECT 'media ' || m.FileName FROM Medias m WHERE m.CodeID = ") + column
            + QStringLiteral("), '-')");
    };
    QStringList out;
    // The sex is stored as a character code, so 77 is written "M". The left join keeps persons
    // without a surname row in the dump. The numbers of unions and children are the stored
    // counters, not counts made here, so a wrong counter shows up as a difference.
    for (const QString &row :
        rows(db,
            QStringLiteral(
                "SELECT n.Nom, i.Prenoms, char(i.Sexe), i.Surnom, i.Prefixe, i.Suffixe, i.Titre, "
                "i.Profession, "
                "i.Numero, i.Signature, i.Filiation, i.SansPosterite, i.SansAlliance, i.Secondaire, "
                "i.Confidentiel, ")
                + who(QStringLiteral("i.CodePere")) + QStringLiteral(", ") + who(QStringLiteral("i.CodeMere"))
                + QStringLiteral(
                    ", i.NombreUnions, i.NombreEnfants, i.Champ0 FROM Individus i LEFT JOIN Noms n "
                    "ON n.CodeID = i.CodeNom"),
            20))
        out << QStringLiteral("INDI ") + row;
    // A person's usual first name, as its dictionary entry writes it.
    for (const QString &row : rows(db,
             QStringLiteral("SELECT ") + who(QStringLiteral("lp.XrefIndividu"))
                 + QStringLiteral(", p.Prenom FROM LiensPrenoms lp JOIN Prenoms p ON p.CodeID = "
                                  "lp.XrefPrenom WHERE lp.Usuel != 0"),
             2))
        out << QStringLiteral("USUAL ") + row;
    for (const QString &row : rows(db,
             QStringLiteral("SELECT ") + who(QStringLiteral("u.Epoux")) + QStringLiteral(", ")
                 + who(QStringLiteral("u.Epouse"))
                 + QStringLiteral(", u.TypeUnion, u.NombreEnfants FROM Unions u"),
             4))
        out << QStringLiteral("FAM ") + row;
    // The place is one column with its five parts between commas, so a town alone reads
    // "Lyon,,,,". An event without a place, or whose place has a NULL part, gets an empty text
    // instead.
    for (const QString &row : rows(db,
             QStringLiteral("SELECT ") + owner(QStringLiteral("e.CodeProprietaire"))
                 + QStringLiteral(", e.EventType, e.DateGed, e.TimeGed, ifnull((SELECT l.Ville || ',' || "
                                  "l.CodeLieu || ',' || "
                                  "l.Departement || ',' || l.Region || ',' || l.Pays FROM Lieux l WHERE "
                                  "l.CodeID = e.CodeLieu), ''), "
                                  "e.Subdivision, e.Titre, e.Cause, e.AgeSurActe, e.RechercheActe, e.Prive "
                                  "FROM Evenements e"),
             11))
        out << QStringLiteral("EVEN ") + row;
    // SQLite does not interpret backslashes in a string, so the replacement is the two visible
    // characters and a note of several lines stays one line of the dump. Code 8291 is U+2063 in
    // decimal.
    for (const QString &row : rows(db,
             QStringLiteral("SELECT n.TypeNote, ") + owner(QStringLiteral("n.CodeProprietaire"))
                 + QStringLiteral(", replace(replace(n.Note, char(10), '\\n'), char(8291), '\\u2063'), "
                                  "n.NotePrivee FROM Notes n"),
             4))
        out << QStringLiteral("NOTE ") + row;
    for (const QString &row : rows(db,
             QStringLiteral(
                 "SELECT s.Titre, s.Document, s.TypeSource, s.NatureActe, s.Certitude, s.Cote, s.Auteur, "
                 "s.Repository, s.Url, s.SourcePrivee FROM Sources s"),
             10))
        out << QStringLiteral("SOUR ") + row;
    for (const QString &row : rows(db,
             QStringLiteral("SELECT (SELECT s.Titre FROM Sources s WHERE s.CodeID = c.XrefSource), ")
                 + owner(QStringLiteral("c.XrefProprietaire"))
                 + QStringLiteral(
                     ", c.TypeProprietaire, replace(c.Citation, char(10), '\\n') FROM LiensSources c"),
             4))
        out << QStringLiteral("CITE ") + row;
    for (const QString &row :
        rows(db, QStringLiteral("SELECT m.FilePath, m.FileName, m.DateGed, m.Private FROM Medias m"), 4))
        out << QStringLiteral("OBJE ") + row;
    // Links are listed apart from the media themselves: one media row linked to two owners gives
    // one OBJE line and two LINK_OBJE lines, and a media without links still has its OBJE line.
    for (const QString &row : rows(db,
             QStringLiteral("SELECT (SELECT m.FileName FROM Medias m WHERE m.CodeID = l.XrefMedia), ")
                 + owner(QStringLiteral("l.XrefProprietaire"))
                 + QStringLiteral(", l.MediaPrincipal FROM LiensMedias l"),
             3))
        out << QStringLiteral("LINK_OBJE ") + row;
    // The origin can be a person, a union or an event, as for a witness at a birth, but the
    // destination is looked up among persons only.
    for (const QString &row : rows(db,
             QStringLiteral("SELECT ") + owner(QStringLiteral("l.XrefOrigine")) + QStringLiteral(", ")
                 + who(QStringLiteral("l.XrefDestination"))
                 + QStringLiteral(", l.TypeLienIndividu, l.Titre, replace(replace(l.Commentaire, char(10), "
                                  "'\\n'), char(8291), '\\u2063') "
                                  "FROM LiensIndividus l"),
             5))
        out << QStringLiteral("ASSO ") + row;
    // The main birth and death of a person who has several births,
    // baptisms, deaths or burials: its type, date and town.
    for (const QString &row :
        rows(db,
            QStringLiteral("SELECT ") + who(QStringLiteral("m.Person"))
                + QStringLiteral(
                    ", m.Kind, e.EventType, e.DateGed, ifnull((SELECT l.Ville FROM Lieux l WHERE l.CodeID = "
                    "e.CodeLieu), '') FROM (SELECT CodeID AS Person, 'birth' AS Kind, CodeMainEventNaissance "
                    "AS Event FROM Individus UNION ALL SELECT CodeID, 'death', CodeMainEventDeces FROM "
                    "Individus) m LEFT JOIN Evenements e ON e.CodeID = m.Event WHERE (SELECT MAX(n) FROM "
                    "(SELECT COUNT(*) AS n FROM Evenements x WHERE x.CodeProprietaire = m.Person AND CASE "
                    "m.Kind WHEN 'birth' THEN x.EventType IN (4, 8) ELSE x.EventType IN (12, 6) END GROUP BY "
                    "x.EventType)) > 1"),
            5))
        out << QStringLiteral("MAIN ") + row;
    // A person's address: its owner, then the texts of its first address,
    // its phones, e-mails and web page, and its private flag.
    for (const QString &row : rows(db,
             QStringLiteral("SELECT ") + who(QStringLiteral("la.IndiPtr"))
                 + QStringLiteral(", a.NomsIndividus, a.Adresse1, a.Adresse2, a.CodePostal, a.Ville, "
                                  "a.Departement, a.Pays, a.Tel, a.TelPro, a.TelPortable, a.Fax, a.Email, "
                                  "a.Email2, a.PageWeb, a.Private FROM LiensAdresses la JOIN Adresses a ON "
                                  "a.CodeID = la.AdressePtr"),
             16))
        out << QStringLiteral("ADDR ") + row;
    // The queries have no ORDER BY, so SQLite may return rows in any order; sorting the finished
    // lines makes the result stable. Equal lines are kept, so a record imported twice still shows.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace KLGedcomImportDump
