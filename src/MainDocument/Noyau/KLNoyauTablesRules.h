#pragma once

#include <QList>
#include <QString>

#include <optional>

class KLIndividu;
class KLLienIndividu;

// What the unions and person-links tables of the family core decide without
// a widget: the order handed to the data access when a union row is dragged
// elsewhere, the person at the other end of a link and the link's type text,
// and who may be dropped where.
namespace KLNoyauTablesRules
{

// A union row dragged inside the unions table: the spouse's CodeID in
// decimal and the family file's path.
inline constexpr char kTypeConjointSaisieIndi[] = "KLDragConjointSaisieIndi";

// The union at row `from` is dropped between rows `to - 1` and `to` of the
// list. The identifiers that must end up in this relative order: the rows
// passed over and the moved one among them (the data access keeps the
// relative order of the others). None when nothing moves (`to` is `from` or
// `from + 1`) or a row is out of range.
std::optional<QList<qint64>> ordreUnionsApresDeplacement(const QList<qint64> &unions, qint64 from, qint64 to);

// The other person of a link: its destination when the centre person is its
// origin, else its origin.
qint64 autreIndividuID(const KLLienIndividu &lien, qint64 centreID);

// The "Type" column: the title of a link of the type "other" that has one;
// otherwise the type's name seen from the other person, in that person's
// gender.
QString texteTypeLien(const KLLienIndividu &lien, const KLIndividu &autre, qint64 centreID);

// A dropped individual may become a spouse of the centre person: the sexes
// are known and differ, and it is not the centre person.
bool peutEtreConjoint(const KLIndividu &centre, const KLIndividu &individu);

// Both paths name the same existing file, links and relative parts resolved.
bool memeFichier(const QString &a, const QString &b);

} // namespace KLNoyauTablesRules
