#pragma once

#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Outils/Plateforme/KLResult.h"

#include <QString>
#include <QStringList>

#include <optional>

class KLAppSupport;
class MyDocument;

// What the surname and first-name dictionaries decide without a window: the
// search form of a typed text, which variant commands an entry allows, the
// checks of a name renamed in place and the replacement of one entry by another.
namespace KLNameDictionaryRules
{

// --- Search text -------------------------------------------------------------------------

// The typed text in the form of the column it is matched against. Surnames:
// upper case without diacritics, every character other than A to Z and 0 to
// 9 a space (so "d'Arc" and "d Arc" agree); first names: upper case without
// diacritics, hyphens, full stops and spaces kept. Other dictionaries: the
// folded form.
QString foldSearchText(KLDictionnaire dictionnaire, const QString &text);

// --- Variant commands --------------------------------------------------------------------

// The part an entry plays in the variant groups: none selected, standing
// alone, leading a group or a variant in one.
enum class Role { Aucun, Seul, Principal, Variante };
Role roleOf(qint64 codeID, qint64 rattachement);

// Whether a command can be used: not at all, used only to say why it is
// refused (replacing a principal), or for real.
enum class Availability { Disabled, Refused, Enabled };

struct VariantCommands {
    // Add a variant to the entry (needs a selected entry).
    Availability addVariante = Availability::Disabled;
    // Replace the entry by another (a principal, or no entry, is refused).
    Availability replace = Availability::Disabled;
    // Take the variant selected in the variants list out of its group.
    Availability removeVariante = Availability::Disabled;
    // Dissolve the group of the variant selected in the variants list.
    Availability removeGroup = Availability::Disabled;
    bool operator==(const VariantCommands &) const = default;
};

// The commands for the current entry's role, given whether a row of its
// variants list is selected (that list is empty for an entry alone).
VariantCommands variantCommands(Role role, bool varianteSelected);

// --- Checks of a name renamed in place -----------------------------------------------------

// A refused name: the alert's title and message, texts already looked up.
struct Refusal {
    QString titre;
    QString message;
};

// Surnames: not exactly empty (spaces are not trimmed), and no other
// surname of the same sort form (another case, other accents). The current
// entry may keep its own sort form.
std::optional<Refusal> checkNom(MyDocument &document, qint64 currentID, const QString &text);
// First names: the rules of a single first name (empty, "(", separators,
// reserved words of the application), then no other entry of the same text
// in any case of A to Z (an accented letter in another case is another
// first name). The reserved words are those of the application database
// given (none when it is null).
std::optional<Refusal> checkPrenom(
    MyDocument &document, qint64 currentID, const QString &text, const KLAppSupport *support);

// --- Replacement -------------------------------------------------------------------------

// Replaces the old entry by the new one everywhere (bearers, media links,
// notes; the bearers' sort form or the persons' first-names texts follow)
// and deletes the old entry, inside the caller's transaction, which has
// taken the old entry out of its group and refused principals.
KLResult<void> replaceUsesAndDelete(
    MyDocument &document, KLDictionnaire dictionnaire, qint64 oldID, qint64 newID);

// How many persons bear the entry (surname: its bearers; first name: its
// links), for the question asked before a replacement and for the refusal
// to delete a borne entry.
qint64 bearers(MyDocument &document, KLDictionnaire dictionnaire, qint64 codeID);

} // namespace KLNameDictionaryRules
