// The name texts of a person: first names in their display case and in the
// formats lists, boxes and documents ask for, the usual first name, surname
// layouts with prefix, suffix, particle and nickname, plain and styled.
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QColor>
#include <QFont>

namespace
{

// The set is built on the first call and kept for the life of the program, so the returned
// reference stays valid and the per-character tests below don't rebuild it.
const KLCharacterSet &separators()
{
    static const KLCharacterSet set = KLIndividu::separatorsForPrenoms();
    return set;
}

// The lookup uses the word in capitals, so the spelling typed by the user doesn't matter. An empty
// result means there is no exception, or no support object to ask.
QString exceptionFor(const QString &word)
{
    const KLAppSupport *support = KLAppController::appSupport();
    return support ? support->strExceptionPrenomForExceptionUC(word.toUpper()) : QString();
}

// The word as the first-name dictionary writes it.
QString dictionaryForm(MyDocument *document, const QString &word)
{
    KLPrenom prenom(document);
    prenom.setPrenom(word);
    return prenom.strPrenomWithCase();
}

// The word as the case exceptions, else the dictionary, write it.
QString displayFormRead(MyDocument *document, const QString &word)
{
    const QString exception = exceptionFor(word);
    return exception.isEmpty() ? dictionaryForm(document, word) : exception;
}

// Reads through the memo when one lives on this thread, otherwise afresh on each call. The
// document is part of the key because two documents may write the same word differently.
QString displayForm(MyDocument *document, const QString &word)
{
    KLNameTextMemo *memo = KLNameTextMemo::current();
    if (!memo)
        return displayFormRead(document, word);
    const auto key = std::make_pair(static_cast<const MyDocument *>(document), word);
    auto found = memo->firstNames.constFind(key);
    if (found == memo->firstNames.constEnd())
        found = memo->firstNames.insert(key, displayFormRead(document, word));
    return found.value();
}

// The innermost memo alive on this thread, or null. Being thread-local, a memo opened on one
// thread is not seen by another.
thread_local KLNameTextMemo *t_nameMemo = nullptr;

// The text without its complete comments; a comment left open at the end stays.
QString withoutClosedComments(const QString &text)
{
    // The comments are found in the untouched text and removed from a copy. Each removal takes out
    // every occurrence, so a comment typed twice is gone after the first pass and the second
    // changes nothing.
    QString out = text;
    for (const QString &comment : KLStringCat::getCommentaireInStringWithParenthese(text, true, false))
        out.remove(comment);
    return out;
}

// The first-names text trimmed, its runs of spaces made one, without its
// complete comments.
QString cleanedPrenoms(const QString &text)
{
    // Comments go first because removing one can bring two spaces together: "Jean (x) Paul"
    // becomes "Jean  Paul", which the second step reduces to "Jean Paul".
    return KLStringCat::removeDoubleSpaces(withoutClosedComments(text));
}

// Narrows the half-open range from start to end from both sides. The second loop stops at start,
// so a text made only of separators gives an empty string.
QString trimmedOfSeparators(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && separators().contains(text.at(start)))
        ++start;
    while (end > start && separators().contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// In joinedInOrder, 0 puts the surname first and any other value puts the first names first. The
// same value decides which of the name texts carries the debug ids.
int settingsOrder()
{
    static const KLKeptIntegerSetting order(QStringLiteral("KLPrefsOrderNomPrenom"));
    return int(order.value());
}

// Qt requires a point size above zero, so a zero or negative size becomes 10.
QFont applicationFont(float size)
{
    QFont font(KLUserDefaults::standardUserDefaults().stringForKey(QStringLiteral("KLAppFontName")));
    font.setPointSizeF(size > 0 ? size : 10);
    return font;
}

QTextCharFormat baseAttributes(const QFont &font)
{
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

QTextCharFormat baseAttributes(float size)
{
    return baseAttributes(applicationFont(size));
}

// The parts of a full name that do not depend on the first names.
struct NameParts {
    QString lead; // the prefix and a space
    QString core; // the surname without particle, and the suffix
    QString particule; // as stored, with its own trailing space or apostrophe
};

} // namespace

// Gives the id of the usual first name, or a value below 1 when none is recorded. The answer goes
// into the memo, not into the field, so without a memo each call on a person whose field is
// negative queries again.
qint64 KLIndividu::effectivePrenomUsuelID() const
{
    // Zero is a known answer too, meaning no usual first name; only a negative field leads to a
    // read.
    if (m_prenomUsuelID >= 0)
        return m_prenomUsuelID;
    if (!mainDocument() || codeID() < 1)
        return 0;
    KLNameTextMemo *memo = KLNameTextMemo::current();
    if (!memo)
        return KLRequeteNoms(mainDocument()).prenomUsuelIdForIndiId(codeID());
    const auto key = std::make_pair(static_cast<const MyDocument *>(mainDocument()), codeID());
    auto found = memo->usualFirstNames.constFind(key);
    if (found == memo->usualFirstNames.constEnd()) {
        // The entry's text comes in the same read, for the name texts that
        // ask for it next.
        const KLRequeteNoms::PrenomUsuel usuel = KLRequeteNoms(mainDocument()).prenomUsuelForIndiId(codeID());
        // The id is kept even when it is 0, so a person without a usual first name is not queried
        // again while the memo lives.
        found = memo->usualFirstNames.insert(key, usuel.codeID);
        const auto entree = std::make_pair(key.first, usuel.codeID);
        // A text already in the memo is left as it is. A missing entry is recorded as nullopt,
        // which prenomRecordText then returns without a read of its own.
        if (usuel.codeID >= 1 && !memo->firstNameRecords.contains(entree)) {
            memo->firstNameRecords.insert(entree,
                usuel.entree ? std::optional<QString>(
                    KLPrenom::strPrenomWithCase(usuel.entree->prenom, usuel.entree->uppercaseByUser))
                             : std::nullopt);
        }
    }
    return found.value();
}

namespace
{

// The display text of a stored first-name record; none when it is not
// stored.
std::optional<QString> prenomRecordText(MyDocument *document, qint64 prenomID)
{
    // Nullopt for an unstored record lets strPrenomUsuel tell it from a stored one and fall back
    // to the first of the typed names.
    const auto read = [document, prenomID]() -> std::optional<QString> {
        KLPrenom prenom(prenomID, document);
        if (!prenom.isStored())
            return std::nullopt;
        return prenom.strPrenomWithCase();
    };
    KLNameTextMemo *memo = KLNameTextMemo::current();
    if (!memo)
        return read();
    const auto key = std::make_pair(static_cast<const MyDocument *>(document), prenomID);
    auto found = memo->firstNameRecords.constFind(key);
    if (found == memo->firstNameRecords.constEnd())
        found = memo->firstNameRecords.insert(key, read());
    return found.value();
}

} // namespace

// Memos nest like a stack: the new one becomes current and remembers the one it replaces. With B
// opened inside A, lookups use B until it is destroyed, then A again.
KLNameTextMemo::KLNameTextMemo()
    : m_outer(t_nameMemo)
{
    t_nameMemo = this;
}

// Restoring the outer memo is right only if memos are destroyed in reverse order of creation and
// on the thread that made them. Any other order would leave the pointer on a dead object.
KLNameTextMemo::~KLNameTextMemo()
{
    t_nameMemo = m_outer;
}

KLNameTextMemo *KLNameTextMemo::current()
{
    return t_nameMemo;
}

// Empty when the person has no surname code, no document, or a code whose record is not stored.
// That last empty result is kept in the memo as well, so the missing record is not looked up
// again.
QString KLIndividu::strNom() const
{
    if (m_codeNom < 1 || !mainDocument())
        return QString();
    const auto read = [this] {
        KLNom nom(m_codeNom, mainDocument());
        return nom.isStored() ? nom.strNom() : QString();
    };
    KLNameTextMemo *memo = KLNameTextMemo::current();
    if (!memo)
        return read();
    const auto key = std::make_pair(static_cast<const MyDocument *>(mainDocument()), m_codeNom);
    auto found = memo->surnames.constFind(key);
    if (found == memo->surnames.constEnd())
        found = memo->surnames.insert(key, read());
    return found.value();
}

QString KLIndividu::strPrenomsWithCase() const
{
    // Each word outside the comments takes its display form; separators,
    // spacing and comments stay as typed. A comment runs from "(" to the
    // next ")", or to the end of the text when it is left open.
    QString out;
    out.reserve(m_prenoms.size());
    bool inComment = false;
    for (qsizetype i = 0; i < m_prenoms.size();) {
        const QChar c = m_prenoms.at(i);
        // Inside a comment, letters are copied too and never reach displayForm. The flag doesn't
        // count depth, so "(a (b) c)" ends at its first ")". An opening bracket is noticed here
        // only if it belongs to the separator set.
        if (inComment || separators().contains(c)) {
            if (c == QLatin1Char('('))
                inComment = true;
            else if (c == QLatin1Char(')'))
                inComment = false;
            out += c;
            ++i;
            continue;
        }
        // The character at i is not a separator, so the word has at least one character and the
        // outer loop moves forward.
        qsizetype end = i;
        while (end < m_prenoms.size() && !separators().contains(m_prenoms.at(end)))
            ++end;
        out += displayForm(mainDocument(), m_prenoms.mid(i, end - i));
        i = end;
    }
    return out;
}

// Trimming before the search matters: a leading separator would otherwise cut the text to nothing.
// The word takes its dictionary form directly, without the case exceptions that displayForm
// consults first.
QString KLIndividu::_strPremierPrenom() const
{
    QString text = trimmedOfSeparators(cleanedPrenoms(m_prenoms));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (separators().contains(text.at(i))) {
            text.truncate(i);
            break;
        }
    }
    return text.isEmpty() ? QString() : dictionaryForm(mainDocument(), text);
}

// Prefers the recorded choice, and uses the first typed name when there is no choice or its record
// is no longer stored.
QString KLIndividu::strPrenomUsuel() const
{
    const qint64 usuel = effectivePrenomUsuelID();
    if (usuel >= 1 && mainDocument()) {
        if (std::optional<QString> text = prenomRecordText(mainDocument(), usuel))
            return *text;
    }
    return _strPremierPrenom();
}

QString KLIndividu::strPrenomsUsuelGuillemets() const
{
    const qint64 usuel = effectivePrenomUsuelID();
    if (usuel < 1 || !mainDocument())
        return KLStringCat::stringByTrimmingWhiteSpace(strPrenomsWithCase());
    KLPrenom prenom(usuel, mainDocument());
    const QString usual = prenom.strPrenomWithCase();
    QString out;
    for (const QString &piece :
        KLStringCat::componentsSeparatedByCharactersInSet(m_prenoms, separators(), false)) {
        // The match is exact, case included, between the typed piece and the record's display
        // text. The test for an empty usual name keeps an empty piece from turning into a pair of
        // quotes.
        out += piece == usual && !usual.isEmpty() ? QStringLiteral("\"%1\"").arg(piece) : piece;
        out += QLatin1Char(' ');
    }
    return KLStringCat::stringByTrimmingWhiteSpace(out);
}

// Format 1 gives the first name alone, 2 the usual one, 3 the first name followed by initials, and
// any other value the whole text with its comments.
QString KLIndividu::strPrenomWithFormat(int format, bool withSurnom) const
{
    QString text;
    switch (format) {
    case 1:
        text = _strPremierPrenom();
        break;
    case 2:
        text = strPrenomUsuel();
        break;
    // The first piece is written in full and the others become initials: "Jean Paul Marie" gives
    // "Jean P. M.". Comments are removed beforehand so that their words don't produce initials.
    case 3: {
        bool first = true;
        const QStringList pieces = KLStringCat::componentsSeparatedByCharactersInSet(
            cleanedPrenoms(m_prenoms), separators(), true);
        for (const QString &piece : pieces) {
            if (first) {
                text = displayForm(mainDocument(), piece);
                first = false;
                continue;
            }
            // A word with a case exception is left out altogether and gets no initial.
            if (!exceptionFor(piece).isEmpty())
                continue;
            QString initial = piece.left(1);
            if (mainDocument()) {
                KLPrenom probe(mainDocument());
                probe.setPrenom(piece);
                // The lookup is the one without creation, so that formatting a name adds nothing
                // to the dictionary. The initial is capitalised only when an entry exists and is
                // not marked uppercaseByUser; otherwise it stays as typed.
                if (const qint64 entry = KLRequeteNoms(mainDocument()).codeIDPrenomWithoutCreation(probe);
                    entry != 0 && !KLPrenom(entry, mainDocument()).uppercaseByUser())
                    initial = initial.toUpper();
            }
            text += QStringLiteral(" %1.").arg(initial);
        }
        break;
    }
    default:
        text = strPrenomsWithCase();
        break;
    }
    // Without first names the nickname part stands alone, with no leading space. All values are
    // given to one arg call, so a "%1" typed in a name is not replaced.
    if (withSurnom && !m_surnom.isEmpty())
        text = text.isEmpty() ? QStringLiteral("%1 %2").arg(_strDit(), m_surnom)
                              : QStringLiteral("%1 %2 %3").arg(text, _strDit(), m_surnom);
    return text;
}

namespace
{

// The suffix is joined to the surname core, so it stays beside the surname in every layout. If the
// surname is not stored, the suffix becomes the whole core and takes no space before it.
NameParts namePartsOf(const KLIndividu &person, bool withPrefixe, bool withSuffixe)
{
    NameParts parts;
    if (withPrefixe && !person.prefixe().isEmpty())
        parts.lead = person.prefixe() + QLatin1Char(' ');
    if (person.codeNom() > 0 && person.mainDocument()) {
        KLNom nom(person.codeNom(), person.mainDocument());
        if (nom.isStored()) {
            parts.core = nom.strNomSansParticule();
            parts.particule = nom.particule();
        }
    }
    if (withSuffixe && !person.suffixe().isEmpty())
        parts.core += (parts.core.isEmpty() ? QString() : QStringLiteral(" ")) + person.suffixe();
    return parts;
}

// Appends the layout of a full name around the first names F.
void appendLayout(
    KLAttributedString &out, const NameParts &parts, int layout, const KLAttributedString &prenoms)
{
    // With core "Vigne", particle "de " and first name "Jean", layout 1 gives "Vigne, Jean de ", 2
    // gives "Vigne (Jean de)", 3 gives "de Vigne Jean" and the default "Jean de Vigne". No space
    // is added between particle and core, because the particle brings its own, or an apostrophe.
    out.append(parts.lead);
    switch (layout) {
    case 1:
        out.append(parts.core + QStringLiteral(", "));
        out.append(prenoms);
        out.append(QLatin1Char(' ') + parts.particule);
        break;
    case 2: {
        // Trimmed here because the closing bracket follows directly, and an empty particle must
        // not leave a space before it.
        const QString particule = parts.particule.trimmed();
        out.append(parts.core + QStringLiteral(" ("));
        out.append(prenoms);
        if (!particule.isEmpty())
            out.append(QLatin1Char(' ') + particule);
        out.append(QStringLiteral(")"));
        break;
    }
    case 3:
        out.append(parts.particule + parts.core + QLatin1Char(' '));
        out.append(prenoms);
        break;
    default:
        out.append(prenoms);
        out.append(QLatin1Char(' ') + parts.particule + parts.core);
        break;
    }
}

} // namespace

// Goes through the attributed text and keeps only its string, so plain and styled names share the
// layout rules of appendLayout.
QString KLIndividu::strNomWithFormat(
    int layout, bool withPrefixe, bool withSuffixe, int prenomFormat, bool withSurnom) const
{
    KLAttributedString out;
    appendLayout(out, namePartsOf(*this, withPrefixe, withSuffixe), layout,
        KLAttributedString(strPrenomWithFormat(prenomFormat, withSurnom)));
    return out.string();
}

QString KLIndividu::strNomSuffixe() const
{
    QString text = strNom();
    if (!m_suffixe.isEmpty())
        text += QLatin1Char(' ') + m_suffixe;
    // The debug ids belong at the head of the full name, so the surname carries them only when it
    // comes first. For order 1, attributedStrPrenomsWithFontSize adds them to the first names.
    if (settingsOrder() == 0)
        text.prepend(_strDebugIDs());
    return text;
}

QString KLIndividu::strPrefixNomSuffixe() const
{
    const QString lead = m_prefixe.isEmpty() ? QString() : m_prefixe + QLatin1Char(' ');
    return KLStringCat::stringByTrimmingWhiteSpace(lead + strNomSuffixe());
}

QString KLIndividu::strPrefixPrenomsSurnom() const
{
    const QString lead = m_prefixe.isEmpty() ? QString() : m_prefixe + QLatin1Char(' ');
    return KLStringCat::stringByTrimmingWhiteSpace(lead + strPrenomWithFormat(0, true));
}

namespace
{

// With "Martin" and "Jean", order 0 gives "Martin Jean" and any other order "Jean Martin". Without
// first names the surname stands alone, with no stray space.
QString joinedInOrder(const QString &nom, const QString &prenoms, int order)
{
    if (order == 0)
        return prenoms.isEmpty() ? nom : nom + QLatin1Char(' ') + prenoms;
    return prenoms.isEmpty() ? nom : prenoms + QLatin1Char(' ') + nom;
}

QString withShortDates(const QString &name, const QString &dates)
{
    return dates.isEmpty() ? name : name + QLatin1Char(' ') + dates;
}

} // namespace

// Passing false forces the surname first, whatever the setting.
QString KLIndividu::strNomPrenomsWithPrefsOrder(bool usePrefsOrder) const
{
    return _strDebugIDs()
        + joinedInOrder(strNom(), strPrenomsWithCase(), usePrefsOrder ? settingsOrder() : 0);
}

QString KLIndividu::strNomPrenomUsuel() const
{
    return _strDebugIDs() + joinedInOrder(strNom(), strPrenomUsuel(), settingsOrder());
}

QString KLIndividu::strNomPrenomsDatesCourtes(bool usePrefsOrder) const
{
    return withShortDates(strNomPrenomsWithPrefsOrder(usePrefsOrder), strNaisDecesCourt());
}

QString KLIndividu::strNom1PrenomDatesCourtes() const
{
    return withShortDates(strNomPrenomUsuel(), strNaisDecesCourt());
}

QString KLIndividu::strProfessionTitre() const
{
    if (!m_profession.isEmpty() && !m_titre.isEmpty())
        return QStringLiteral("%1 - %2").arg(m_profession, m_titre);
    // Reached when at least one of the two is empty, so it returns the other, or an empty text
    // when both are.
    return m_profession.isEmpty() ? m_titre : m_profession;
}

QList<KLPrenomUsuelMenuItem> KLIndividu::menuPrenomUsuel() const
{
    QList<KLPrenomUsuelMenuItem> menu;
    // Decoding is done on a copy, since this method is const and must leave the person unchanged.
    // With one first name or none there is nothing to choose, and the menu stays empty.
    KLIndividu reader = *this;
    auto decoded = reader.decodePrenomsAndSave(false, false);
    if (!decoded || decoded.value().size() <= 1)
        return menu;

    QTextCharFormat disabled;
    QFont system;
    system.setPointSizeF(11);
    disabled.setFont(system);
    disabled.setForeground(QColor(Qt::darkGray));
    KLPrenomUsuelMenuItem prompt;
    prompt.title = KLAttributedString(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC__PRENOM_USUEL_PROMPT")), disabled);
    // The prompt's tag of -1 keeps it apart from the first name's 0 and from record ids.
    prompt.tag = -1;
    prompt.enabled = false;
    menu << prompt;
    KLPrenomUsuelMenuItem separator;
    separator.separator = true;
    separator.enabled = false;
    menu << separator;

    const qint64 usuel = effectivePrenomUsuelID();
    bool first = true;
    for (KLPrenom &prenom : decoded.value()) {
        // The id becomes the item's tag, so a name without one asks for it here. If that fails,
        // the name is still listed with the code it had.
        if (prenom.codeID() < 1 && mainDocument()) {
            if (const auto created = KLRequeteNoms(mainDocument()).codeIDPrenom(prenom); created)
                prenom.setCodeID(created.value());
        }
        KLPrenomUsuelMenuItem item;
        item.title = KLAttributedString(prenom.strPrenomWithCase());
        // The first name has tag 0 instead of its id, in line with effectivePrenomUsuelID, where a
        // value below 1 means that no choice is recorded.
        item.tag = first ? 0 : prenom.codeID();
        // With no recorded choice the first item is marked; with choice 12, the item whose code is
        // 12, even if it is the first. The test above 0 keeps a name without an id from matching a
        // choice of 0.
        item.marked = (usuel < 1 && first) || (prenom.codeID() > 0 && prenom.codeID() == usuel);
        menu << item;
        first = false;
    }
    return menu;
}

QTextCharFormat KLIndividu::_dictionaryForAttributedStringWithSize(const QString &sizeSetting)
{
    return baseAttributes(KLUserDefaults::standardUserDefaults().floatForKey(sizeSetting));
}

// Builds the first names with the usual one emphasised. With onePrenomOnly a single name comes
// out: the usual one if it differs from the first, otherwise the first in plain style.
KLAttributedString KLIndividu::attributedStrPrenomsWithFontSize(float size, bool onePrenomOnly,
    bool showUsuelIfFirst, bool prefixe, bool surnom, bool keepSeparators) const
{
    Q_UNUSED(keepSeparators) // the separators are always those of the typed text
    const QFont font = applicationFont(size);
    const QTextCharFormat base = baseAttributes(font);
    const QTextCharFormat emphasis = emphasisAttributesForPrenomWithFont(font);

    KLAttributedString out;
    if (prefixe && !m_prefixe.isEmpty())
        out.append(m_prefixe + QLatin1Char(' '), base);

    const QStringList pieces
        = KLStringCat::componentsSeparatedByCharactersInSet(cleanedPrenoms(m_prenoms), separators(), true);
    if (pieces.size() <= 1) {
        // A single first name is shown plain: its usual first name is not read.
        out.append(strPrenomsWithCase(), base);
    } else {
        const QString usual = strPrenomUsuel();
        QString usualBare = usual;
        while (usualBare.startsWith(QLatin1Char('"')))
            usualBare.remove(0, 1);
        while (usualBare.endsWith(QLatin1Char('"')))
            usualBare.chop(1);
        // Compared in capitals, so a difference of case alone doesn't make the usual name count as
        // another one.
        const bool differs = usual.toUpper() != pieces.first().toUpper();
        if (onePrenomOnly) {
            if (!usual.isEmpty() && differs)
                out.append(usualBare, emphasis);
            else
                out.append(dictionaryForm(mainDocument(), pieces.first()), base);
        } else {
            // The usual first name is looked for in the text as shown, so
            // that every range stays inside it whatever the spelling of the
            // case exceptions; occurrences inside a comment are left plain.
            const QString shown = strPrenomsWithCase();
            QList<KLRange> hits;
            // A usual name that is also the first one is emphasised only when showUsuelIfFirst
            // asks for it.
            if (!usual.isEmpty() && (differs || showUsuelIfFirst)) {
                for (KLRange from { 0, shown.size() };;) {
                    const KLRange hit = KLStringCat::rangeOfExactWord(
                        shown, usual, from, separators(), Qt::CaseInsensitive);
                    if (hit.isNotFound())
                        break;
                    if (!KLStringCat::isRangeInCommentaire(shown, hit))
                        hits << hit;
                    // The search resumes after the hit, so hits come in ascending order without
                    // overlap. In "Jean Paul Marie", 15 characters long, "Paul" is found at 5 with
                    // length 4, and the next range starts at 9 with length 6.
                    from = KLRange { hit.end(), shown.size() - hit.end() };
                }
            }
            // Copies the text in alternating plain and emphasised runs, at marking the first
            // character not yet copied. The example gives "Jean " plain, "Paul" emphasised and "
            // Marie" plain; without hits the whole text is added plain after the loop.
            qsizetype at = 0;
            for (const KLRange &hit : hits) {
                out.append(shown.mid(at, hit.location - at), base);
                out.append(shown.mid(hit.location, hit.length), emphasis);
                at = hit.end();
            }
            out.append(shown.mid(at), base);
        }
    }
    if (surnom) {
        const KLAttributedString dit = attStrDitSurnom(base);
        // The joining space is added only when there is a nickname, so the text doesn't end in a
        // blank.
        if (!dit.isEmpty()) {
            out.append(QStringLiteral(" "), base);
            out.append(dit);
        }
    }
    if (settingsOrder() == 1) {
        KLAttributedString prefixed(_strDebugIDs(), base);
        prefixed.append(out);
        return prefixed;
    }
    return out;
}

// A nickname made only of spaces counts as none and gives an empty text, which the caller tests
// before adding its space.
KLAttributedString KLIndividu::attStrDitSurnom(const QTextCharFormat &attributes) const
{
    const QString surnom = KLStringCat::stringByTrimmingWhiteSpace(m_surnom);
    if (surnom.isEmpty())
        return KLAttributedString();
    return KLAttributedString(QStringLiteral("%1 %2").arg(_strDit(), surnom), attributes);
}

// The styled counterpart of strNomWithFormat. Only prenomFormat 0 emphasises the usual first name,
// and only where it differs from the first; other formats are plain. The prefix is refused in the
// first-names call because appendLayout already puts it at the head.
KLAttributedString KLIndividu::attStrNomWithFontSize(
    float size, int layout, bool withPrefixe, bool withSuffixe, int prenomFormat, bool withSurnom) const
{
    Q_UNUSED(size) // callers lay their own font over the whole text
    const KLAttributedString prenoms = prenomFormat == 0
        ? attributedStrPrenomsWithFontSize(10, false, false, false, withSurnom, false)
        : KLAttributedString(strPrenomWithFormat(prenomFormat, withSurnom));
    KLAttributedString out;
    appendLayout(out, namePartsOf(*this, withPrefixe, withSuffixe), layout, prenoms);
    return out;
}
