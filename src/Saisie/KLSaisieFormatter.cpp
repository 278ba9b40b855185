/*
 * Turns what is typed in an entry field into its display form, and the finished text into a value.
 * At each keystroke isPartialStringValid picks one check by the field's kind; most checks pass the
 * text through a record (name, first name, place) and read back its display form, which replaces
 * the typed text. When editing ends, getObjectValue composes accent pairs and builds styled text
 * for first names and professions. The records set by the owner are shared state: typing writes
 * into the current person, place or first-name record.
 */
#include "Saisie/KLSaisieFormatter.h"

#include "Database/Requetes/KLRequeteLieux.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QFont>
#include <QLocale>
#include <QSet>

namespace
{

// The composing loop stops at the null that ends letters, so results needs at least as many
// characters, in the same order.
struct AccentMark {
    char16_t mark;
    const char16_t *letters;
    const char16_t *results;
};

// Marks in the order they are composed; letters and results pair up.
constexpr AccentMark kAccentMarks[] = {
    { u'^', u"aeiouAEIOU", u"\u00E2\u00EA\u00EE\u00F4\u00FB\u00C2\u00CA\u00CE\u00D4\u00DB" },
    { u'\u00A8', u"aeiouyAEIOUY",
        u"\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF\u00C4\u00CB\u00CF\u00D6\u00DC\u0178" },
    { u'\u00B4', u"eE", u"\u00E9\u00C9" },
    { u'`', u"aeiouAEIOU", u"\u00E0\u00E8\u00EC\u00F2\u00F9\u00C0\u00C8\u00CC\u00D2\u00D9" },
    { u'~', u"naoNAO", u"\u00F1\u00E3\u00F5\u00D1\u00C3\u00D5" },
};

// The number a text begins with (after white space: a sign, digits, a
// point and digits, an exponent), read with a dot whatever the locale; 0
// when it begins with none.
double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
            ++i;
        return i - from;
    };
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    qsizetype count = digits();
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        count += digits();
    }
    // A text such as "-" or "." has no digit to read and counts as 0.
    if (count == 0)
        return 0;
    // The end is fixed before the exponent and moves past it only when digits follow: "2e" reads
    // as 2, "2e3" as 2000.
    qsizetype end = i;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
            ++i;
        if (digits() > 0)
            end = i;
    }
    return QLocale::c().toDouble(QStringView(text).mid(start, end - start));
}

// A text that a number is being typed into: a sign, digits and one point,
// in that order ("", "-", "0.", ".5").
bool isNumberInProgress(const QString &text)
{
    // Accepts no exponent and no white space. It matters only for texts whose leading number is 0,
    // since checkNombre accepts the others before asking.
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.' && !point)
            point = true;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Rebuilds the text piece by piece, laying the font's families and size over the formats it
// already has. The stretches between the format ranges carry no format of their own and get the
// font alone: with ten characters and one range over 3 to 5, the pieces are 0-3, 3-5 and 5-10.
// This counts on ranges sorted by start that do not overlap.
KLAttributedString withFont(const KLAttributedString &value, const QFont &font)
{
    auto dressed = [&font](QTextCharFormat format) {
        format.setFontFamilies(font.families());
        // A font sized in pixels reports a point size of -1, which is not a size to set.
        if (font.pointSizeF() > 0)
            format.setFontPointSize(font.pointSizeF());
        return format;
    };
    KLAttributedString out;
    qsizetype at = 0;
    for (const QTextLayout::FormatRange &range : value.formats()) {
        if (range.start > at)
            out.append(value.string().mid(at, range.start - at), dressed(QTextCharFormat()));
        out.append(value.string().mid(range.start, range.length), dressed(range.format));
        at = range.start + range.length;
    }
    if (at < value.length())
        out.append(value.string().mid(at), dressed(QTextCharFormat()));
    return out;
}

} // namespace

KLSaisieFormatter::KLSaisieFormatter(QObject *parent)
    : KLFormatterValidator(parent)
{
    setTypeSaisie(0);
}

QString KLSaisieFormatter::convertAccentPlusLettreEnLettreAccentuee(const QString &text)
{
    // Works mark by mark in the order of the table, and replaces the mark and its letter together:
    // "^etre" becomes "être". A mark before a letter that its row does not list stays in the text.
    QString out = text;
    for (const AccentMark &accent : kAccentMarks) {
        if (!out.contains(QChar(accent.mark)))
            continue;
        for (qsizetype i = 0; accent.letters[i]; ++i) {
            const QChar pair[2] = { QChar(accent.mark), QChar(accent.letters[i]) };
            out.replace(QString(pair, 2), QString(QChar(accent.results[i])));
        }
    }
    return out;
}

QFont KLSaisieFormatter::ownerFont() const
{
    // The font is read through the owner's "font" property, so the owner may be any object; with
    // no owner, or no such property, the default font serves.
    const QVariant font = owner() ? owner()->property("font") : QVariant();
    return font.canConvert<QFont>() ? font.value<QFont>() : QFont();
}

// --- Values -------------------------------------------------------------------------------

QString KLSaisieFormatter::stringForObjectValue(const std::optional<Value> &value) const
{
    QString text;
    if (value)
        text = std::holds_alternative<QString>(*value) ? std::get<QString>(*value)
                                                       : std::get<KLAttributedString>(*value).string();
    if (typeSaisie() == typeSexe && text.isEmpty())
        text = KLIndividu::stringBySexe(KLPrenom::kSexeIndetermine);
    return text;
}

QString KLSaisieFormatter::editingStringForObjectValue(const std::optional<Value> &value)
{
    if (!value || !std::holds_alternative<QString>(*value))
        return QString();
    return std::get<QString>(*value);
}

KLAttributedString KLSaisieFormatter::attributedStringForObjectValue(
    const std::optional<Value> &value, const QTextCharFormat &defaultAttributes) const
{
    // A styled value keeps its own formats; the default attributes dress plain text only.
    if (value && std::holds_alternative<KLAttributedString>(*value))
        return std::get<KLAttributedString>(*value);
    return KLAttributedString(stringForObjectValue(value), defaultAttributes);
}

KLSaisieFormatter::Value KLSaisieFormatter::getObjectValue(const QString &text)
{
    MyDocument *document = mainDocument();
    // Without a document there is nothing to build styled text from, and an empty text stays a
    // plain empty string.
    if (!document || text.isEmpty())
        return text;
    if (typeSaisie() == typePrenom) {
        KLIndividu fresh(document);
        // Works on the current person itself when there is one, so its first names change here
        // too; otherwise a new person lives just for this call.
        KLIndividu &person = m_currentIndi ? *m_currentIndi : fresh;
        person.setPrenoms(convertAccentPlusLettreEnLettreAccentuee(text));
        const QFont font = ownerFont();
        KLAttributedString value = person.attributedStrPrenomsWithFontSize(
            float(font.pointSizeF()), false, false, false, false, true);
        const QTextCharFormat first = value.formatAt(0);
        // The first character speaks for the whole value: when it names neither family nor size,
        // the owner's font is laid over everything.
        if (!first.hasProperty(QTextFormat::FontFamilies) && !first.hasProperty(QTextFormat::FontPointSize))
            value = withFont(value, font);
        return value;
    }
    if (typeSaisie() == typeProfession)
        return withFont(document->attStrWithStringProfession(convertAccentPlusLettreEnLettreAccentuee(text)),
            ownerFont());
    return text;
}

// --- Keystrokes ---------------------------------------------------------------------------

KLFormatterValidator::Verdict KLSaisieFormatter::isPartialStringValid(Edit &edit)
{
    switch (typeSaisie()) {
    case typeNom:
        return checkNom(edit);
    case typeDictionnairePrenom:
        return checkDictionnairePrenom(edit);
    case typePrenom:
        return checkPrenoms(edit);
    case typeSexe:
        return checkSexe(edit);
    case typeLieu:
    case typeCodeLieu:
    case typeDepartement:
    case typeRegion:
    case typePays:
        return checkLieu(edit);
    case typeProfession:
        return checkProfessions(edit);
    case typeNombre:
        return checkNombre(edit);
    default:
        // For a kind with no check of its own, a keystroke that changes the text is refused.
        return edit.text == edit.originalText ? Verdict::Accept : Verdict::Refuse;
    }
}

KLFormatterValidator::Verdict KLSaisieFormatter::replaceUnlessUnchanged(Edit &edit, const QString &result)
{
    // Answering Accept for an unchanged text spares the field a replacement.
    if (result == edit.originalText)
        return Verdict::Accept;
    edit.text = result;
    return Verdict::Replace;
}

KLFormatterValidator::Verdict KLSaisieFormatter::checkNom(Edit &edit)
{
    KLNom nom(mainDocument());
    const KLNom *answer = m_nomContent ? m_nomContent() : nullptr;
    // Copies the owner's surname record, or an empty one, so currentNom() reflects the last
    // keystroke even when the text is then found empty.
    m_currentNom = answer ? *answer : KLNom();
    const bool fixedByUser = answer && answer->uppercaseByUser();
    nom.setUppercaseByUser(fixedByUser);
    // With the case setting "as typed" the letters stay as the user typed
    // them ("McDonald"); otherwise the display form cases them afresh.
    const bool asTyped = fixedByUser
        || KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsCaseNom")) == 0;
    // Lower case first lets strNom decide the capitals from nothing; otherwise the capitals
    // already displayed would come back as if the user had typed them.
    nom.setNom(asTyped ? edit.text : edit.text.toLower());
    if (edit.text.isEmpty())
        return Verdict::Accept;
    edit.text = nom.strNom();
    return Verdict::Replace;
}

KLFormatterValidator::Verdict KLSaisieFormatter::checkDictionnairePrenom(Edit &edit)
{
    // Asked again at each keystroke, since the record belongs to the owner and may have changed.
    // It receives the text before its display form is read.
    m_currentPrenom = m_prenomContent ? m_prenomContent() : nullptr;
    // Without a record there is no display form: the keystroke stands.
    if (!m_currentPrenom)
        return Verdict::Accept;
    m_currentPrenom->setPrenom(edit.text);
    return replaceUnlessUnchanged(edit, m_currentPrenom->strPrenomWithCase());
}

KLFormatterValidator::Verdict KLSaisieFormatter::checkPrenoms(Edit &edit)
{
    if (edit.text.isEmpty())
        return Verdict::Accept;
    // The composed accents go into the person alone; the field keeps the characters as typed until
    // getObjectValue. An empty text returns earlier and leaves the person's first names as they
    // were.
    if (m_currentIndi)
        m_currentIndi->setPrenoms(convertAccentPlusLettreEnLettreAccentuee(edit.text));
    return Verdict::Accept;
}

KLFormatterValidator::Verdict KLSaisieFormatter::checkSexe(Edit &edit)
{
    // Gathers the letters of the three abbreviations in both cases, so the accepted keys follow
    // what stringBySexe returns instead of being fixed here.
    QSet<QChar> accepted;
    for (const qint64 sexe :
        { KLPrenom::kSexeMasculin, KLPrenom::kSexeFeminin, KLPrenom::kSexeIndetermine }) {
        const QString abbreviation = KLIndividu::stringBySexe(sexe);
        for (const QChar c : abbreviation.toLower() + abbreviation.toUpper())
            accepted.insert(c);
    }
    // Clearing the field is allowed; past this point the text has at least one character, which
    // left(1), right(1) and at(0) rely on.
    if (edit.text.isEmpty())
        return Verdict::Accept;

    // The letter typed: in an empty field the last sex letter of what came
    // (a paste of "MF" leaves "F"); typed before the old letter, the first
    // character; else the last.
    QString candidate;
    if (edit.originalText.isEmpty()) {
        for (qsizetype i = edit.text.size(); i-- > 0;) {
            if (accepted.contains(edit.text.at(i))) {
                candidate = edit.text.at(i);
                break;
            }
        }
    } else {
        candidate = edit.originalSelectionStart == 0 ? edit.text.left(1) : edit.text.right(1);
        if (!accepted.contains(candidate.at(0)))
            candidate.clear();
    }
    if (candidate.isEmpty()) {
        if (m_beeper)
            m_beeper();
        return Verdict::Refuse;
    }
    // The single letter replaces the whole text and the cursor goes behind it, so the next letter
    // typed there is read as the last character.
    edit.text = candidate.toUpper();
    edit.selectionStart = edit.text.size();
    edit.selectionLength = 0;
    return Verdict::Replace;
}

KLFormatterValidator::Verdict KLSaisieFormatter::checkLieu(Edit &edit)
{
    using Setter = void (KLLieu::*)(const QString &);
    // The display format and the setter go together: both must name the same part of the place.
    // The town is the starting choice and serves typeLieu.
    int format = 4;
    Setter setter = &KLLieu::setVille;
    switch (typeSaisie()) {
    case typeCodeLieu:
        format = 6;
        setter = &KLLieu::setCodeLieu;
        break;
    case typeDepartement:
        format = 7;
        setter = &KLLieu::setDepartement;
        break;
    case typeRegion:
        format = 8;
        setter = &KLLieu::setRegion;
        break;
    case typePays:
        format = 9;
        setter = &KLLieu::setPays;
        break;
    default:
        break;
    }

    QString result;
    // With a current place the typed part is written into it and the other parts stay; without
    // one, a place holding this part alone is built for the keystroke.
    if (m_currentLieu) {
        ((*m_currentLieu).*setter)(edit.text);
        result = m_currentLieu->strLieuWithFormat(format, 0);
    } else {
        KLLieu lieu(mainDocument());
        (lieu.*setter)(edit.text);
        // A stored place written the same way lends its spelling and its
        // letter-case choice.
        if (mainDocument()) {
            // The lookup does not create a place, so typing adds none to the file; an identifier
            // of 0 or less leaves the typed place in use.
            if (const qint64 stored = KLRequeteLieux(mainDocument()).codeIDLieuWithoutCreation(lieu);
                stored > 0)
                lieu = KLLieu(stored, mainDocument());
        }
        result = lieu.strLieuWithFormat(format, 0);
    }
    return replaceUnlessUnchanged(edit, result);
}

KLFormatterValidator::Verdict KLSaisieFormatter::checkProfessions(Edit &edit)
{
    if (edit.text.isEmpty() || !mainDocument())
        return Verdict::Accept;
    // Only the plain text of the styled professions goes back to the field while typing; the
    // styles come with getObjectValue.
    return replaceUnlessUnchanged(edit, mainDocument()->attStrWithStringProfession(edit.text).string());
}

KLFormatterValidator::Verdict KLSaisieFormatter::checkNombre(const Edit &edit)
{
    if (leadingNumber(edit.text) != 0)
        return Verdict::Accept;
    // "", "-" and "0." are on the way to a number: they stand while typing
    // and the field is checked when editing ends.
    return isNumberInProgress(edit.text) ? Verdict::Intermediate : Verdict::Refuse;
}
