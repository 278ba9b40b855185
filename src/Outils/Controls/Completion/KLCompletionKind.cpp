/*
 * Classifies the completion kind numbers and maps column identifiers to them by prefix, with no
 * state of its own.
 */
#include "Outils/Controls/Completion/KLCompletionKind.h"

namespace KLCompletionKinds
{

bool isKnown(int kind)
{
    switch (kind) {
    case 8:
    case 9:
    case 15:
    case 16:
    case 25:
        return false;
    default:
        // The gaps are refused above, so the range test only has to bound the rest: 0 and 28 pass,
        // -1 and 29 do not.
        return kind >= 0 && kind <= 28;
    }
}

bool isGrouped(int kind)
{
    return kind == int(KLCompletionKind::Prenoms) || kind == int(KLCompletionKind::Profession)
        || kind == int(KLCompletionKind::Lieu);
}

int kindForColumnIdentifier(const QString &identifier)
{
    if (identifier.startsWith(QLatin1String("nom")))
        return int(KLCompletionKind::Nom);
    if (identifier.startsWith(QLatin1String("prenoms")))
        return int(KLCompletionKind::Prenoms);
    if (identifier.startsWith(QLatin1String("lieu")))
        return int(KLCompletionKind::Lieu);
    return int(KLCompletionKind::Aucune);
}

} // namespace KLCompletionKinds
