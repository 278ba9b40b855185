// The texts of a place in every place format, and the display forms of its
// parts.
#include "Database/Objets DB/KLLieu.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Outils/Categories/KLMutableStringCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

// Both texts go in with one arg() call, so a "%1" or "%2" inside a place name stays literal.
// Chained calls would take it for a marker.
QString joined(const QString &format, const QString &first, const QString &second)
{
    return format.arg(first, second);
}

} // namespace

QString KLLieu::displayForm(const QString &stored, const char *caseKey, bool splitApostrophe) const
{
    const int mode = int(KLUserDefaults::standardUserDefaults().integerForKey(QString::fromLatin1(caseKey)));
    // The case setting is applied before the exceptions, which must have the last word on the
    // spelling of single words.
    QString text = KLStringCat::strWithCase(stored, mode).value_or(stored);
    const KLCharacterSet separators = separatorsForLieux();
    // The list is made once, before any replacement. Later words are still found in the changed
    // text because the search ignores case.
    const QStringList words = splitApostrophe
        ? KLStringCat::componentsSeparatedByCharactersInSetIncludingApostrophe(text, separators)
        : KLStringCat::componentsSeparatedByCharactersInSet(text, separators, true);
    if (const KLAppSupport *support = KLAppController::appSupport()) {
        for (const QString &word : words) {
            if (word.isEmpty())
                continue;
            // Exceptions are looked up in upper case. If "SUR" has the exception "sur",
            // "Châlons-Sur-Marne" becomes "Châlons-sur-Marne".
            const QString exception = support->strExceptionLieuForExceptionUC(word.toUpper());
            if (exception.isEmpty())
                continue;
            // The range is built anew for each word, since an exception of another length changes
            // the size of the text. The separators must be those used for the split, so that both
            // agree on what a word is.
            KLMutableStringCat::replaceOccurrencesOfExactWord(
                text, word, exception, Qt::CaseInsensitive, KLRange { 0, text.size() }, separators);
        }
    }
    // Comes last, so that an exception in lower case still gets a capital when it opens the text.
    return KLStringCat::capitalizedFirstLetterString(text);
}

QString KLLieu::_strVille() const
{
    // With the user's flag set, the town is shown exactly as stored, without case setting,
    // exceptions or first capital. A null town becomes an empty text.
    if (m_uppercaseByUser || m_ville.isEmpty())
        return m_ville.isNull() ? QStringLiteral("") : m_ville;
    return displayForm(m_ville, "KLPrefsCaseVille", true);
}

QString KLLieu::_strCodeLieu() const
{
    return displayForm(m_codeLieu, "KLPrefsCaseCodeLieu", false);
}

QString KLLieu::_strDepartement() const
{
    return displayForm(m_departement, "KLPrefsCaseDepartement", true);
}

QString KLLieu::_strRegion() const
{
    return displayForm(m_region, "KLPrefsCaseRegion", true);
}

QString KLLieu::_strPays() const
{
    return displayForm(m_pays, "KLPrefsCasePays", true);
}

QString KLLieu::_strCodeLieuAbrege() const
{
    // "69001" gives "69", while a code that is already two characters long gives an empty text.
    return m_codeLieu.size() > 2 ? m_codeLieu.left(2) : QStringLiteral("");
}

QString KLLieu::_strLatitude() const
{
    // QString::number writes in the C locale: a dot, never a comma.
    return QString::number(m_latitude, 'f', 6);
}

QString KLLieu::_strLongitude() const
{
    return QString::number(m_longitude, 'f', 6);
}

QString KLLieu::_strIntituleLieu(qint64 intitule)
{
    return intitule == 1 ? KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_A_ACCENT"))
                         : QStringLiteral("");
}

QString KLLieu::strLieuWithFormat(int format, int intitule) const
{
    const bool heading = intitule == 1;
    const QString T = _strVille();
    // Under a heading a missing town is "?", so that the preposition always has something to refer
    // to; without a heading it is empty.
    const QString townOrMark = !T.isEmpty() ? T : (heading ? QStringLiteral("?") : QStringLiteral(""));
    const QString bracket = QStringLiteral("%1 (%2)");
    // Formats 5 to 9 under a heading begin with the mark of the town.
    auto alone
        = [heading](const QString &part) { return heading ? QStringLiteral("? - %1").arg(part) : part; };
    // The locating parts without the town (formats 14 to 16).
    auto withoutTown = [&](bool withCode) {
        const QString D = _strDepartement();
        const QString R = _strRegion();
        const QString P = _strPays();
        const QString C = _strCodeLieu();
        QString text;
        // Under a heading only the first known part is shown, with the code as last resort: "?
        // (Rhône)". withCode has no effect here.
        if (heading) {
            text = QStringLiteral("?");
            for (const QString &part : { D, R, P, C }) {
                if (!part.isEmpty()) {
                    text = joined(bracket, text, part);
                    break;
                }
            }
            return text;
        }
        // With department Rhône, country France and code 69001 this gives "Rhône (France)", or
        // "69001, Rhône (France)" with the code. The region is used only when there is no
        // department.
        const QString first = !D.isEmpty() ? D : R;
        if (!first.isEmpty())
            text = P.isEmpty() ? first : joined(bracket, first, P);
        else
            text = P;
        if (withCode && !C.isEmpty())
            text = text.isEmpty() ? C : joined(QStringLiteral("%1, %2"), C, text);
        return text;
    };

    QString result;
    switch (format) {
    case 0: {
        // Lyon with code 69001 gives "Lyon (69)"; a code of two characters or fewer leaves the
        // town alone.
        const QString A = _strCodeLieuAbrege();
        result = A.isEmpty() ? townOrMark : joined(bracket, townOrMark, A);
        break;
    }
    case 1:
        result = m_codeLieu.isEmpty() ? townOrMark : joined(bracket, townOrMark, m_codeLieu);
        break;
    case 2: {
        const QString D = _strDepartement();
        // Without town or heading the department stands alone, not in brackets after nothing.
        if (D.isEmpty())
            result = townOrMark;
        else
            result = townOrMark.isEmpty() ? D : joined(bracket, townOrMark, D);
        break;
    }
    case 3: {
        // The bracket is opened by the first part added and closed after the loop: "Lyon (Rhône",
        // then "Lyon (Rhône, France", then "Lyon (Rhône, France)". With neither town nor heading
        // there is no bracket: "Rhône, France".
        const bool open = !m_ville.isEmpty() || heading;
        result = !m_ville.isEmpty() ? T : (heading ? QStringLiteral("?") : QStringLiteral(""));
        bool added = false;
        // Each pair holds the stored text, which decides whether the part is there, and the
        // display form, which is what gets written.
        const std::pair<const QString *, QString> parts[]
            = { { &m_departement, _strDepartement() }, { &m_region, _strRegion() }, { &m_pays, _strPays() } };
        for (const auto &[stored, shown] : parts) {
            if (stored->isEmpty())
                continue;
            if (!added)
                result = open ? joined(QStringLiteral("%1 (%2"), result, shown) : shown;
            else
                result = joined(QStringLiteral("%1, %2"), result, shown);
            added = true;
        }
        // Closes only a bracket that was really opened: a town without other parts stays "Lyon".
        if (open && added)
            result += QLatin1Char(')');
        break;
    }
    case 4:
        result = townOrMark;
        break;
    case 5:
        result = alone(_strCodeLieuAbrege());
        break;
    case 6:
        result = alone(_strCodeLieu());
        break;
    case 7:
        result = alone(_strDepartement());
        break;
    case 8:
        result = alone(_strRegion());
        break;
    case 9:
        result = alone(_strPays());
        break;
    case 12: {
        result = townOrMark;
        // Parts are appended in a fixed order and empty ones skipped: "Lyon (69001) - Rhône -
        // France" when there is no region.
        if (!m_codeLieu.isEmpty())
            result = joined(bracket, result, _strCodeLieu());
        const std::pair<const QString *, QString> parts[]
            = { { &m_departement, _strDepartement() }, { &m_region, _strRegion() }, { &m_pays, _strPays() } };
        for (const auto &[stored, shown] : parts) {
            if (!stored->isEmpty())
                result = joined(QStringLiteral("%1 - %2"), result, shown);
        }
        break;
    }
    case 13: {
        const QString parts[] = { townOrMark, _strCodeLieu(), _strDepartement(), _strRegion(), _strPays() };
        for (QString part : parts) {
            // A comma ends each of the five fields, so commas inside a part become spaces. Empty
            // parts keep their position: "Lyon,69001,Rhône,,France,".
            part.replace(QLatin1Char(','), QLatin1Char(' '));
            result += part + QLatin1Char(',');
        }
        break;
    }
    case 14:
        if (!T.isEmpty()) {
            result = T;
            // Only the first known part follows the town, "Lyon (Rhône)"; the order of this list
            // sets the priority, with the code last.
            for (const QString &part : { _strDepartement(), _strRegion(), _strPays(), _strCodeLieu() }) {
                if (!part.isEmpty()) {
                    result = joined(bracket, result, part);
                    break;
                }
            }
        } else {
            result = withoutTown(false);
        }
        break;
    case 15:
        result = withoutTown(false);
        break;
    case 16:
        result = withoutTown(true);
        break;
    default: // 10, 11 and above 16
        return QStringLiteral("");
    }

    const QString headingText = _strIntituleLieu(intitule);
    // An empty place gets no heading, so a sentence never ends up with a bare preposition.
    if (result.isEmpty() || headingText.isEmpty())
        return result;
    // French contracts the preposition with the article, so the new word replaces both: "Le Havre"
    // gives "au Havre" and "Les Ulis" gives "aux Ulis". The space in the test keeps "Lens" out,
    // and mid() skips the article with its space. The language tested is that of KLLOC_DOC_LANG,
    // not the application language used for the format menu.
    if (KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_LANG")) == QLatin1String("fr-FR")) {
        if (result.startsWith(QLatin1String("le "), Qt::CaseInsensitive))
            return QStringLiteral("au ") + result.mid(3);
        if (result.startsWith(QLatin1String("les "), Qt::CaseInsensitive))
            return QStringLiteral("aux ") + result.mid(4);
    }
    return joined(QStringLiteral("%1 %2"), headingText, result);
}
