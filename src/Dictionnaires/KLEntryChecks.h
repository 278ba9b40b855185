#pragma once

#include <QString>

#include <functional>

class KLAppSupport;

// The checks of the text of one dictionary entry, shared by the edit dialogs
// and by the dictionaries' in-place rename. They look at the text only: the
// duplicate lookups stay with the callers, which reach the family file.
namespace KLEntryChecks
{
// Why a first name is refused, in the order the rules are tried.
enum class PrenomRefus {
    Aucun, // accepted
    Vide, // the text is exactly empty (it is not trimmed)
    Parenthese, // the text holds "("
    Multiple, // the separators cut it into more than one piece
    Exception, // the one piece is a reserved word (`mot` names it)
};

struct PrenomVerdict {
    PrenomRefus refus = PrenomRefus::Aucun;
    // The reserved word, for PrenomRefus::Exception.
    QString mot;
    bool accepted() const { return refus == PrenomRefus::Aucun; }
};

// Answers whether a word is a reserved first-name word.
using ReservedWord = std::function<bool(const QString &)>;

// The eleven characters that cut a first name into pieces: space, comma,
// round, curly and square brackets, the typographic double quotation marks
// (U+201C, U+201D) and the straight one. Hyphens and full stops are not among
// them: a compound first name is written with those.
const QString &separateursPrenom();

// The rules of a single first name: not empty, no "(", one piece only (a
// leading or trailing separator makes an empty piece, so a text with an outer
// space counts as several), and that piece not a reserved word (the
// first-name exceptions: "de", "XII", "fils"...). A reserved word inside a
// hyphenated name is part of one piece and so accepted.
PrenomVerdict checkPrenom(const QString &text, const ReservedWord &isReservedWord);
// The same with the reserved words of the application's exception list (none
// when support is null).
PrenomVerdict checkPrenom(const QString &text, const KLAppSupport *support);

// Why a surname is refused by the dictionary's rename: only when it is
// exactly empty. The edit dialog takes an empty text as the missing surname.
enum class NomRefus {
    Aucun,
    Vide,
};
NomRefus checkNom(const QString &text);

// Why a profession is refused: only when it is empty.
enum class ProfessionRefus {
    Aucun,
    Vide,
};
ProfessionRefus checkProfession(const QString &text);
} // namespace KLEntryChecks
