/*
 * Decides whether typed text is acceptable as a first name, surname or profession, returning the
 * reason for a refusal as a value and leaving messages to the caller. The tests run in a fixed
 * order and the first that fails gives the verdict.
 */
#include "Dictionnaires/KLEntryChecks.h"

#include "Database/Moteur SQL/KLAppSupport.h"

#include <QStringList>

namespace KLEntryChecks
{

const QString &separateursPrenom()
{
    static const QString separateurs = QStringLiteral(" ,(){}[]\u201C\u201D\"");
    return separateurs;
}

PrenomVerdict checkPrenom(const QString &text, const ReservedWord &isReservedWord)
{
    if (text.isEmpty())
        return { PrenomRefus::Vide, {} };
    // Tested before the split because the opening parenthesis is also a separator and would
    // otherwise be reported as Multiple.
    if (text.contains(QLatin1Char('(')))
        return { PrenomRefus::Parenthese, {} };
    // Empty pieces count: an outer separator makes one.
    QStringList pieces { QString() };
    // "Jean Paul" gives two pieces, and " Jean" an empty one plus "Jean"; both are refused as
    // Multiple.
    for (const QChar c : text) {
        if (separateursPrenom().contains(c))
            pieces << QString();
        else
            pieces.last() += c;
    }
    if (pieces.size() > 1)
        return { PrenomRefus::Multiple, {} };
    if (isReservedWord && isReservedWord(pieces.first()))
        return { PrenomRefus::Exception, pieces.first() };
    return {};
}

PrenomVerdict checkPrenom(const QString &text, const KLAppSupport *support)
{
    // Without support the reserved words go unchecked, but the other tests still apply.
    if (!support)
        return checkPrenom(text, ReservedWord());
    return checkPrenom(text, [support](const QString &word) { return support->isExceptionPrenoms(word); });
}

NomRefus checkNom(const QString &text)
{
    return text.isEmpty() ? NomRefus::Vide : NomRefus::Aucun;
}

ProfessionRefus checkProfession(const QString &text)
{
    return text.isEmpty() ? ProfessionRefus::Vide : ProfessionRefus::Aucun;
}

} // namespace KLEntryChecks
