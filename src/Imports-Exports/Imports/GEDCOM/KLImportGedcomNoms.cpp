// The GEDCOM import's handlers of names and identity.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>

namespace
{

bool is(const QString &tag, const char *name)
{
    return tag == QLatin1String(name);
}

QString appended(const QString &text, const QString &other)
{
    return KLStringCat::stringByAppendingStringAndSpace(text, other);
}

// The pieces of a NAME value: the given names before the first slash, the
// surname between the slashes, the suffix after them. Without a slash the
// whole value is given names; with one, what follows it is the surname.
struct NameValue {
    QString given;
    QString surname;
    QString suffix;
    bool slashes = false;
};

NameValue nameValue(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('/'));
    NameValue value;
    value.given = pieces.at(0);
    value.slashes = pieces.size() > 1;
    if (pieces.size() > 1)
        value.surname = pieces.at(1);
    if (pieces.size() > 2)
        value.suffix = pieces.at(2).trimmed();
    return value;
}

// The given names without the title the value puts before them.
QString withoutPrefix(const QString &given, const QString &prefix)
{
    const QString trimmed = given.trimmed();
    const QString p = prefix.trimmed();
    if (p.isEmpty() || !trimmed.startsWith(p + QLatin1Char(' ')))
        return given;
    return trimmed.mid(p.size()).trimmed();
}

// The given names without the surname a value without slashes ends with.
QString withoutSuffix(const QString &given, const QString &surname)
{
    const QString trimmed = given.trimmed();
    if (trimmed == surname)
        return QString();
    if (!trimmed.endsWith(QLatin1Char(' ') + surname))
        return given;
    return trimmed.left(trimmed.size() - surname.size()).trimmed();
}

// The pieces of a SURN or SPFX line: a comma separates the surnames of
// SURN ("Garner, Zieliński") and the articles of SPFX ("de, la"); in the
// name they stand one after the other.
QStringList listPieces(const QString &text)
{
    QStringList pieces;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        if (const QString trimmed = piece.trimmed(); !trimmed.isEmpty())
            pieces << trimmed;
    }
    return pieces;
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// A particle ending with an apostrophe ("d'") is elided: it is written
// against the surname.
bool isElided(const QString &particle)
{
    return !particle.isEmpty() && isApostrophe(particle.back());
}

// The value's surname names the surnames of SURN when it ends with the last
// one, as a word of its own (or after an elided particle), and holds the
// others before it, in order: then its own words (a particle, a joining word
// as in "Fernandez El Fernández") are the person's.
bool namesSurnames(const QString &surname, const QStringList &surnames)
{
    if (surnames.isEmpty() || !surname.endsWith(surnames.last()))
        return false;
    const qsizetype last = surname.size() - surnames.last().size();
    if (last > 0 && !surname.at(last - 1).isSpace() && !isApostrophe(surname.at(last - 1)))
        return false;
    qsizetype from = 0;
    for (qsizetype k = 0; k + 1 < surnames.size(); ++k) {
        const qsizetype at = surname.indexOf(surnames.at(k), from);
        if (at < 0 || at + surnames.at(k).size() > last)
            return false;
        from = at + surnames.at(k).size();
    }
    return true;
}

// The surname with the particle that SPFX gives before it, unless it begins
// with it already. An elided particle is written against the surname: the
// blank that some programs put after it in the value ("/d' Este/" with SPFX
// "d'") is theirs, not the name's.
QString withParticle(const QString &particle, const QString &surname)
{
    if (particle.isEmpty() || surname == particle)
        return surname;
    if (surname.isEmpty())
        return particle;
    if (isElided(particle)) {
        if (!surname.startsWith(particle))
            return particle + surname;
        qsizetype rest = particle.size();
        while (rest < surname.size() && surname.at(rest).isSpace())
            ++rest;
        return particle + surname.mid(rest);
    }
    const QString before = particle + QLatin1Char(' ');
    return surname.startsWith(before) ? surname : before + surname;
}

// A NAME value as a text: its slashes mark the surname and are no text
// ("/Didi/" is "Didi", "Jean /Dupont/ le Grand" is "Jean Dupont le Grand").
QString nameText(const QString &value)
{
    QStringList parts;
    for (const QString &part : value.split(QLatin1Char('/'))) {
        if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(QLatin1Char(' '));
}

// An alias or a nickname, which another program may write as a name: two
// slashes are the marks of a surname; a lone one is the text's own
// ("Didi/Dédé").
QString aliasText(const QString &value)
{
    return value.count(QLatin1Char('/')) < 2 ? value : nameText(value);
}

} // namespace

qint64 KLImportGedcom::codeIDNom(const QString &surname)
{
    const auto cached = m_surnames.constFind(surname);
    if (cached != m_surnames.constEnd())
        return *cached;
    KLNom nom(m_document);
    nom.setNom(
        surname.isEmpty() ? KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM")) : surname);
    const auto found = KLRequeteNoms(m_document).codeIDNom(nom);
    if (!found) {
        check(found.error());
        return 0;
    }
    m_surnames.insert(surname, found.value());
    return found.value();
}

void KLImportGedcom::nomGED(const Lines &block, KLIndividu &fiche)
{
    if (fiche.codeNom() != 0)
        return;
    const NameValue value = nameValue(block.first().value);
    QString givn;
    QStringList surnames;
    QString spfx;
    QString nsfx;
    bool hasGivn = false;
    bool hasSurn = false;
    bool hasNsfx = false;
    QStringList nicknames;
    // Its notes and citations are the person's (traiteIndividu).
    logUnread(block, { "GIVN", "SURN", "NICK", "NSFX", "NPFX", "SPFX", "NOTE", "SOUR" });
    const int level = block.first().level + 1;
    for (const KLGedcomLine &line : block) {
        if (line.level != level)
            continue;
        const QString &tag = line.tag;
        if (is(tag, "GIVN")) {
            givn = line.value;
            hasGivn = true;
        } else if (is(tag, "SURN")) {
            surnames = listPieces(line.value);
            hasSurn = !surnames.isEmpty();
        } else if (is(tag, "SPFX")) {
            spfx = listPieces(line.value).join(QLatin1Char(' '));
        } else if (is(tag, "NSFX")) {
            nsfx = line.value.trimmed();
            hasNsfx = true;
        } else if (is(tag, "NPFX")) {
            fiche.setPrefixe(line.value);
        } else if (is(tag, "NICK")) {
            nicknames << aliasText(line.value);
        }
    }
    const QString surn = surnames.join(QLatin1Char(' '));

    // The pieces given apart win over those of the value.
    QString given = hasGivn ? givn : value.given;
    if (!hasGivn) {
        given = withoutPrefix(given, fiche.prefixe());
        if (!value.slashes && hasSurn)
            given = withoutSuffix(given, surn);
    }
    QString surname = value.surname.trimmed();
    if (hasSurn && !namesSurnames(surname, surnames))
        surname = surn;
    surname = withParticle(spfx, surname);
    QString suffix = value.suffix;
    // After the surname of a value with nothing before it, the text of a
    // piece given apart is that piece (a name written surname first), not a
    // suffix; a value with given names on both sides ("夫人 /王/ 夫人") keeps
    // both.
    if (hasNsfx)
        suffix = nsfx;
    else if (!suffix.isEmpty() && value.given.trimmed().isEmpty()
        && (suffix == givn.simplified() || suffix == surn))
        suffix.clear();

    prenomGED(given, fiche);
    for (const QString &nickname : std::as_const(nicknames))
        fiche.setSurnom(appended(fiche.surnom(), nickname));
    fiche.setSuffixe(appended(fiche.suffixe(), suffix));
    fiche.setCodeNom(codeIDNom(surname));
}

void KLImportGedcom::prenomGED(const QString &prenoms, KLIndividu &fiche)
{
    const qsizetype first = prenoms.indexOf(QLatin1Char('"'));
    const qsizetype last = prenoms.lastIndexOf(QLatin1Char('"'));
    if (m_quoteMode == 1 || first < 0 || first == last) {
        fiche.setPrenoms(prenoms);
        return;
    }
    fiche.setSurnom(prenoms.mid(first + 1, last - first - 1));
    fiche.setPrenoms(prenoms.left(first) + QLatin1Char(' ') + prenoms.mid(last + 1));
}

void KLImportGedcom::sexeGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "SEX" });
    for (const KLGedcomLine &line : block) {
        if (!is(line.tag, "SEX"))
            continue;
        const QString value = line.value.trimmed().toUpper();
        fiche.setSexe(value == QLatin1String("F") ? KLIndividu::kSexeFeminin
                : value == QLatin1String("M")     ? KLIndividu::kSexeMasculin
                                                  : KLIndividu::kSexeIndetermine);
    }
}

void KLImportGedcom::aliaGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "ALIA", "NOTE", "SOUR" });
    for (const KLGedcomLine &line : block) {
        // A pointer to another record is a link (aliaLinkGED), never a text.
        if (is(line.tag, "ALIA") && !line.valueIsPointer())
            fiche.setSurnom(appended(fiche.surnom(), aliasText(line.value)));
    }
}

void KLImportGedcom::occuGED(const Lines &block, KLIndividu &fiche)
{
    // Its date and place make no event.
    logUnread(block, { "OCCU" });
    for (qsizetype k = 0; k < block.size(); ++k) {
        if (is(block.at(k).tag, "OCCU"))
            fiche.setProfession(appended(fiche.profession(), KLGedcomRecords::valueAt(block, k)));
    }
}

void KLImportGedcom::titleGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "TITL" });
    for (qsizetype k = 0; k < block.size(); ++k) {
        if (is(block.at(k).tag, "TITL"))
            fiche.setTitre(KLGedcomRecords::valueAt(block, k));
    }
}

void KLImportGedcom::refnGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "REFN" });
    for (const KLGedcomLine &line : block) {
        if (!is(line.tag, "REFN"))
            continue;
        if (line.value == QLatin1String("1") || line.value == QLatin1String("B1"))
            m_idNum1Sosa = fiche.codeID();
        else
            fiche.setNumero(line.value);
    }
}

void KLImportGedcom::signGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "SIGN" });
    for (const KLGedcomLine &line : block) {
        if (!is(line.tag, "SIGN"))
            continue;
        if (line.value == QLatin1String("YES"))
            fiche.setSignature(1);
        else if (line.value == QLatin1String("NO"))
            fiche.setSignature(2);
    }
}

// --- Further names and aliases ---------------------------------------------------------------

QString KLImportGedcom::otherNameGED(const Lines &block)
{
    const KLGedcomLine &first = block.first();
    logLine(first, "KLLOC_GEDCOM_LOG_NAME_IN_NOTE", first.value);
    // Its notes and citations are the person's (traiteIndividu); the pieces
    // that its text spells out already are not repeated, but for the surname,
    // which the slashes of the value no longer mark there.
    const NameValue value = nameValue(first.value);
    QStringList details;
    bool surnameSaid = false;
    const int level = first.level + 1;
    for (qsizetype k = 1; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (line.level != level || KLGedcomRecords::isContinuation(line) || is(line.tag, "NOTE")
            || is(line.tag, "SOUR"))
            continue;
        const QString text = KLGedcomRecords::valueAt(block, k).trimmed();
        const bool piece
            = is(line.tag, "GIVN") || is(line.tag, "SPFX") || is(line.tag, "NPFX") || is(line.tag, "NSFX");
        if (piece && first.value.contains(text))
            continue;
        surnameSaid = surnameSaid || is(line.tag, "SURN");
        details << (text.isEmpty() ? line.tag : line.tag + QLatin1Char(' ') + text);
    }
    if (const QString surname = value.surname.trimmed(); !surnameSaid && !surname.isEmpty())
        details.prepend(QStringLiteral("SURN ") + surname);
    QString text = QStringLiteral("NAME: ") + KLStringCat::removeDoubleSpaces(nameText(first.value));
    if (!details.isEmpty())
        text += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

void KLImportGedcom::aliaLinkGED(const Lines &block, qint64 owner)
{
    const KLGedcomLine &first = block.first();
    const qint64 linked = m_records.idFor(
        first.value, KLGedcomKind::Individual, m_lines.fileLine(first.index), &m_report.log);
    if (linked == 0 || linked == owner)
        return;
    const QPair<qint64, qint64> pair { std::min(owner, linked), std::max(owner, linked) };
    if (m_aliasPairs.contains(pair))
        return;
    m_aliasPairs.insert(pair);
    const qint64 codeID = nextID();
    if (!checkWrite(codeID > 0, QStringLiteral("person link identifier")))
        return;
    checkWrite(KLRequete(m_document)
                   .insertIntoTable(QStringLiteral("LiensIndividus"),
                       { { QStringLiteral("CodeID"), codeID }, { QStringLiteral("XrefOrigine"), owner },
                           { QStringLiteral("XrefDestination"), linked },
                           { QStringLiteral("TypeLienIndividu"), KLLienIndividu::kDoublon } }),
        QStringLiteral("person link"));
}
