/*
 * Turns the text typed in a field into candidate rows, and a chosen candidate into the field's new
 * text. load fills two lists, one from the document and one from the shared reference data, then
 * countRows lays them out with headings. rowAt is the one map from a row back to a list position,
 * and rowText, identifierAt and savePrenomOfRow go through it. Texts are read on demand and cached
 * until the next clear. The row methods answer for the last load, whereas prenomChoice and
 * professionChoice work from their arguments alone.
 */
#include "Outils/Controls/Completion/KLCompletionEngine.h"

#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLIndividuSearch.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLRange.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/KLCompletionKind.h"

#include <QSet>

namespace
{

using Kind = KLCompletionKind;

// What each kind asks of the family file: which record a candidate is, and
// the fixed grouping and order of the query. Nothing of it comes from a caller.
struct PersonTextQuery {
    // The query groups on the text itself, so a candidate is the identifier of one person bearing
    // it, and `text` is the getter that later reads the value back from that person.
    KLIndividuSearch::GroupBy groupBy;
    KLIndividuSearch::OrderBy orderBy;
    std::optional<QString> KLIndividuSearch::*criterion;
    const QString &(KLIndividu::*text)() const;
};

// Null means that the kind is not a person text, which is how loadKind and loadEntryText choose
// their branch. The entries are static, so the returned pointer stays valid.
const PersonTextQuery *personTextQuery(int kind)
{
    using S = KLIndividuSearch;
    static const PersonTextQuery prefixe { S::GroupBy::Prefixe, S::OrderBy::Prefixe, &S::prefixe,
        &KLIndividu::prefixe };
    static const PersonTextQuery suffixe { S::GroupBy::Suffixe, S::OrderBy::Suffixe, &S::suffixe,
        &KLIndividu::suffixe };
    static const PersonTextQuery surnom { S::GroupBy::Surnom, S::OrderBy::Surnom, &S::surnom,
        &KLIndividu::surnom };
    static const PersonTextQuery titre { S::GroupBy::Titre, S::OrderBy::Titre, &S::titre,
        &KLIndividu::titre };
    switch (Kind(kind)) {
    case Kind::Prefixe:
        return &prefixe;
    case Kind::Suffixe:
        return &suffixe;
    case Kind::Surnom:
        return &surnom;
    case Kind::Titre:
        return &titre;
    default:
        return nullptr;
    }
}

struct EventTextQuery {
    KLEventSearch::GroupBy groupBy;
    KLEventSearch::OrderBy orderBy;
    std::optional<QString> KLEventSearch::*criterion;
    const QString &(KLEvenement::*text)() const;
};

// Follows the same contract as personTextQuery, for texts held by events: null for any other kind,
// else a pointer to a static entry.
const EventTextQuery *eventTextQuery(int kind)
{
    using S = KLEventSearch;
    static const EventTextQuery subdivision { S::GroupBy::Subdivision, S::OrderBy::Subdivision,
        &S::subdivision, &KLEvenement::subdivision };
    static const EventTextQuery cause { S::GroupBy::Cause, S::OrderBy::Cause, &S::cause,
        &KLEvenement::cause };
    if (kind == int(Kind::Subdivision))
        return &subdivision;
    if (kind == int(Kind::CauseDeces))
        return &cause;
    return nullptr;
}

// The place formats that show a department, a region, a country alone.
int divisionFormat(int kind)
{
    switch (Kind(kind)) {
    case Kind::Departement:
        return 7;
    case Kind::Region:
        return 8;
    case Kind::Pays:
        return 9;
    default:
        // A negative format tells loadEntryText to return the stored text as it is.
        return -1;
    }
}

// Says whether m_fichier holds texts for this kind rather than record identifiers. The two range
// tests rely on the order of the enumeration: a kind inserted between Departement and Pays, or
// between SourceTitre and SourceDocument, would be read as text too.
bool isTextKind(int kind)
{
    return (kind >= int(Kind::Departement) && kind <= int(Kind::Pays))
        || (kind >= int(Kind::SourceTitre) && kind <= int(Kind::SourceDocument))
        || kind == int(Kind::LibelleEvenementIndividu) || kind == int(Kind::LibelleEvenementUnion);
}

QString fold(const QString &text)
{
    return KLStringCat::upperCaseNoDiacritic(text);
}

// Both overloads feed m_fichier, which carries identifiers or texts in one type. Nothing in the
// list says which, so isTextKind must agree with what loadKind stored.
QList<QVariant> asVariants(const QList<qint64> &ids)
{
    QList<QVariant> out;
    out.reserve(ids.size());
    for (qint64 id : ids)
        out << QVariant::fromValue(id);
    return out;
}

QList<QVariant> asVariants(const QStringList &texts)
{
    QList<QVariant> out;
    out.reserve(texts.size());
    for (const QString &t : texts)
        out << QVariant(t);
    return out;
}

// The number of characters (code points) of a text.
qsizetype characterCount(const QString &text)
{
    // A character outside the basic plane takes two QChar but counts once here, so typing one such
    // character does not reach the two-character threshold of the gazetteer.
    return text.toUcs4().size();
}

QString headingKey(int kind, bool reference)
{
    switch (Kind(kind)) {
    case Kind::Prenoms:
        return reference ? QStringLiteral("KLLOC_COMPLETION_PRENOMS_BASE")
                         : QStringLiteral("KLLOC_COMPLETION_PRENOMS_FICHIER");
    case Kind::Profession:
        return reference ? QStringLiteral("KLLOC_COMPLETION_PROFESSIONS_BASE")
                         : QStringLiteral("KLLOC_COMPLETION_PROFESSIONS_FICHIER");
    default:
        // Headings exist only for grouped kinds, and any of those without a case of its own gets
        // the place headings.
        return reference ? QStringLiteral("KLLOC_COMPLETION_LIEUX_BASE")
                         : QStringLiteral("KLLOC_COMPLETION_LIEUX_FICHIER");
    }
}

} // namespace

KLCompletionEngine::KLCompletionEngine() = default;

const KLSharedData *KLCompletionEngine::shared() const
{
    if (m_shared)
        return m_shared;
    static thread_local std::shared_ptr<KLSharedData> held;
    // The static pointer keeps the shared data alive behind the raw pointer returned. It is
    // replaced at each call on the same thread, by whichever engine, so callers use the result at
    // once and do not store it.
    held = KLSharedData::sharedData();
    return held.get();
}

void KLCompletionEngine::load(int kind, const QString &text, qint64 caret, qint64 selectionLength)
{
    // Cleared before any test, so that an empty text or an unknown kind leaves no rows rather than
    // those of the previous load.
    clear();
    m_kind = kind;
    m_text = KLStringCat::stringByTrimmingWhiteSpace(text);
    if (m_text.isEmpty() || kind == 0 || !KLCompletionKinds::isKnown(kind))
        return;
    // The tails depend only on the typed text, so they are computed once here and reused for the
    // text of each profession row.
    if (kind == int(Kind::Profession))
        m_professionTails = professionTailForms(m_text);
    // The raw text is passed along with the caret because the caret counts from its start; in
    // m_text, which is trimmed, the same position could fall on another character.
    loadKind(text, caret, selectionLength);
    countRows();
}

void KLCompletionEngine::clear()
{
    m_text.clear();
    m_professionTails.clear();
    m_fichier.clear();
    m_application.clear();
    // The cache is keyed by list and position, not by identifier. If it outlived the lists, new
    // rows would show the texts of old ones.
    m_texts.clear();
    m_nbRangsTotal = 0;
    m_indexTitreFichier = -1;
    m_indexTitreApplication = -1;
}

void KLCompletionEngine::loadKind(const QString &rawText, qint64 caret, qint64 selectionLength)
{
    const QString &text = m_text;
    MyDocument *document = m_document;

    if (const PersonTextQuery *q = personTextQuery(m_kind)) {
        if (!document)
            return;
        KLIndividuSearch search;
        // The member pointer selects the one criterion that this kind searches on, so the four
        // person kinds share this code.
        search.*(q->criterion) = fold(text);
        search.groupBy = q->groupBy;
        search.orderBy = q->orderBy;
        m_fichier = asVariants(KLRequeteIndividus(document).arrayCodeIDIndividusWithParams(search));
        return;
    }
    if (const EventTextQuery *q = eventTextQuery(m_kind)) {
        if (!document)
            return;
        KLEventSearch search;
        search.*(q->criterion) = fold(text);
        search.groupBy = q->groupBy;
        search.orderBy = q->orderBy;
        m_fichier = asVariants(KLRequeteEvenements(document).arrayCodeIDEventsWithParams(search));
        return;
    }

    switch (Kind(m_kind)) {
    case Kind::Nom: {
        if (!document)
            return;
        // Surnames are matched on their key form, at their start or at a later word.
        KLDictionarySearch search;
        search.texte = text;
        search.typeRecherche = KLStringCat::SearchBeginsWith;
        search.orderBy = KLDictionarySearch::OrderBy::Texte;
        m_fichier = asVariants(
            KLRequeteDictionnaires(document).arrayCodeIDWithParams(KLDictionnaire::Noms, search));
        return;
    }
    case Kind::Prenoms: {
        // A negative caret stands for the end of the text. When no first name can be completed,
        // prenomWordAtCaret answers a single space, which the trimming below turns into an early
        // return.
        const QString word = prenomWordAtCaret(rawText, caret < 0 ? rawText.size() : caret, selectionLength);
        if (KLStringCat::stringByTrimmingWhiteSpace(word).isEmpty())
            return;
        const QString form = fold(word);
        if (document) {
            KLDictionarySearch search;
            search.texte = form;
            search.typeRecherche = KLStringCat::SearchBeginsWith;
            search.orderBy = KLDictionarySearch::OrderBy::Texte;
            m_fichier = asVariants(
                KLRequeteDictionnaires(document).arrayCodeIDWithParams(KLDictionnaire::Prenoms, search));
        }
        // The reference data is asked even without a document, so candidates can still appear
        // under its heading alone.
        if (const KLSharedData *ref = shared())
            m_application = ref->arrayIdPrenomInSharedDbWithString(form);
        return;
    }
    case Kind::Profession: {
        // One profession can match several tails, and a repeated identifier would give two
        // identical rows. The first occurrence is kept, and since tails run from longest to
        // shortest, matches on more of the typed text come first.
        QSet<qint64> seenFile;
        QSet<qint64> seenRef;
        const KLSharedData *ref = shared();
        for (const QString &tail : professionTails(KLProfession::formattedString(text))) {
            const QString form = fold(tail);
            if (document) {
                KLDictionarySearch search;
                search.texte = form;
                search.typeRecherche = KLStringCat::SearchBeginsWith;
                search.orderBy = KLDictionarySearch::OrderBy::Texte;
                const QList<qint64> ids = KLRequeteDictionnaires(document).arrayCodeIDWithParams(
                    KLDictionnaire::Professions, search);
                for (qint64 id : ids)
                    if (!seenFile.contains(id)) {
                        seenFile.insert(id);
                        m_fichier << QVariant::fromValue(id);
                    }
            }
            if (ref)
                for (qint64 id : ref->arrayIdProfessionsInSharedDbWithString(form))
                    if (!seenRef.contains(id)) {
                        seenRef.insert(id);
                        m_application << id;
                    }
        }
        return;
    }
    case Kind::Lieu: {
        if (document) {
            KLDictionarySearch search;
            // The file is searched with the normalised form, while the gazetteer below receives
            // the trimmed text and does its own matching.
            search.texte = placeSearchForm(text);
            search.typeRecherche = KLStringCat::SearchBeginsWith;
            search.champsLieu = KLDictionarySearch::LieuVille | KLDictionarySearch::LieuCode;
            search.orderBy = KLDictionarySearch::OrderBy::VilleCodeLieu;
            m_fichier = asVariants(
                KLRequeteDictionnaires(document).arrayCodeIDWithParams(KLDictionnaire::Lieux, search));
        }
        // The gazetteer is asked from the second character on.
        if (characterCount(text) >= 2)
            if (const KLSharedData *ref = shared())
                m_application = ref->listeDesCommunes(text);
        return;
    }
    case Kind::Departement:
    case Kind::Region:
    case Kind::Pays: {
        if (!document)
            return;
        KLRequeteLieux lieux(document);
        const QString searched = KLLieu::formattedStringForSearch(text);
        const int begins = KLStringCat::SearchBeginsWith;
        // These queries return the division names themselves, not place identifiers, which is why
        // the three kinds count as text in isTextKind.
        m_fichier
            = asVariants(m_kind == int(Kind::Departement) ? lieux.departementsWithString(searched, begins)
                    : m_kind == int(Kind::Region)         ? lieux.regionsWithString(searched, begins)
                                                          : lieux.paysWithString(searched, begins));
        return;
    }
    case Kind::LibelleEvenementIndividu:
    case Kind::LibelleEvenementUnion:
        // The second argument is true for the events of a person and false for those of a union.
        if (document)
            m_fichier = asVariants(KLRequeteEvenements(document).eventTypesBeginningWith(
                text, m_kind == int(Kind::LibelleEvenementIndividu)));
        return;
    default:
        // The four-way choice of source field is left to the query, which receives the kind
        // itself.
        if (m_kind >= int(Kind::SourceTitre) && m_kind <= int(Kind::SourceDocument) && document)
            m_fichier = asVariants(KLRequeteSources(document).sourceTextBeginningWith(text, m_kind));
        return;
    }
}

// Lays the lists out as rows; an empty list gets no heading and its index stays -1. For places
// with the new-place line, 3 file entries and 2 reference entries: row 0 is the new place, 1 the
// file heading, 2 to 4 the file, 5 the reference heading, 6 and 7 the reference, 8 rows in all.
void KLCompletionEngine::countRows()
{
    if (!KLCompletionKinds::isGrouped(m_kind)) {
        m_nbRangsTotal = m_fichier.size();
        return;
    }
    // rowAt and firstCandidateRow read this flag again, so it must still have the value it had
    // when the rows were counted.
    qint64 rows = (m_kind == int(Kind::Lieu) && m_withNewElementLine) ? 1 : 0;
    if (!m_fichier.isEmpty()) {
        m_indexTitreFichier = rows;
        rows += 1 + m_fichier.size();
    }
    if (!m_application.isEmpty()) {
        m_indexTitreApplication = rows;
        rows += 1 + m_application.size();
    }
    m_nbRangsTotal = rows;
}

KLCompletionRow KLCompletionEngine::rowAt(qint64 row) const
{
    using Role = KLCompletionRow::Role;
    // A position of -1 is what marks a row without an entry. The role given here has no meaning by
    // itself, so callers test the position before using it.
    if (row < 0 || row >= m_nbRangsTotal)
        return { Role::FileEntry, -1 };
    if (!KLCompletionKinds::isGrouped(m_kind))
        return { Role::FileEntry, row };
    if (row == 0 && m_kind == int(Kind::Lieu) && m_withNewElementLine)
        return { Role::NewPlace, -1 };
    if (row == m_indexTitreFichier || row == m_indexTitreApplication)
        return { Role::Heading, -1 };
    // Without a reference heading, what remains belongs to the file. With 3 file entries under a
    // heading at row 1 and the reference heading at row 5, row 4 gives file position 4 - 1 - 1 = 2
    // and row 6 gives reference position 6 - 5 - 1 = 0.
    if (m_indexTitreApplication < 0 || row < m_indexTitreApplication)
        return { Role::FileEntry, row - m_indexTitreFichier - 1 };
    return { Role::ReferenceEntry, row - m_indexTitreApplication - 1 };
}

QString KLCompletionEngine::rowText(qint64 row) const
{
    const KLCompletionRow r = rowAt(row);
    using Role = KLCompletionRow::Role;
    switch (r.role) {
    case Role::NewPlace:
        return QLatin1Char('\t')
            + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOUVEAU_LIEU_3PTS"));
    case Role::Heading:
        return KLStringCat::localizedStringForKey(headingKey(m_kind, row == m_indexTitreApplication));
    case Role::FileEntry:
    case Role::ReferenceEntry:
        break;
    }
    if (r.position < 0)
        return {};
    const QString text = entryText(r.role == Role::ReferenceEntry, r.position);
    // The tab sets entries off from their headings. It is part of the returned text, and
    // prenomChoice and professionChoice trim the name they receive for that reason among others.
    return KLCompletionKinds::isGrouped(m_kind) ? QLatin1Char('\t') + text : text;
}

QString KLCompletionEngine::entryText(bool reference, qint64 position) const
{
    const auto key = qMakePair(reference, position);
    auto found = m_texts.constFind(key);
    if (found != m_texts.constEnd())
        return *found;
    QString text = loadEntryText(reference, position);
    // Empty results are cached as well, so a record that yields no text is not looked up again at
    // each repaint.
    m_texts.insert(key, text);
    return text;
}

QString KLCompletionEngine::loadEntryText(bool reference, qint64 position) const
{
    if (reference) {
        if (position >= m_application.size())
            return {};
        const qint64 id = m_application.at(position);
        const KLSharedData *ref = shared();
        if (!ref)
            return {};
        switch (Kind(m_kind)) {
        case Kind::Prenoms:
            return ref->prenomFromBasePartageeId(id).prenom;
        case Kind::Profession:
            return professionShown(m_professionTails, ref->professionFromBasePartageeId(id).nomsProfession);
        case Kind::Lieu: {
            const auto parts = ref->lieuFromBaseCommunesId(id);
            if (!parts)
                return {};
            // A temporary place is filled from the gazetteer parts so that reference and file
            // entries go through the same format, 12, and look alike.
            KLLieu lieu(m_document);
            lieu.setPlaceParts(*parts);
            return lieu.strLieuWithFormat(12, 0);
        }
        default:
            return {};
        }
    }
    if (position >= m_fichier.size())
        return {};
    const QVariant value = m_fichier.at(position);
    if (isTextKind(m_kind)) {
        const int format = divisionFormat(m_kind);
        if (format < 0)
            return value.toString();
        // A place that holds only the division shows it as the user's settings say.
        KLLieu lieu(m_document);
        if (m_kind == int(Kind::Departement))
            lieu.setDepartement(value.toString());
        else if (m_kind == int(Kind::Region))
            lieu.setRegion(value.toString());
        else
            lieu.setPays(value.toString());
        return lieu.strLieuWithFormat(format, 0);
    }
    MyDocument *document = m_document;
    // Entries held as identifiers need the document to be read; without one the row stays but its
    // text is empty.
    if (!document)
        return {};
    const qint64 id = value.toLongLong();
    if (const PersonTextQuery *q = personTextQuery(m_kind))
        return (KLIndividu(id, document).*(q->text))();
    if (const EventTextQuery *q = eventTextQuery(m_kind))
        return (KLEvenement(id, document).*(q->text))();
    switch (Kind(m_kind)) {
    case Kind::Nom:
        return KLNom(id, document).strNom();
    case Kind::Prenoms:
        return KLPrenom(id, document).prenom();
    case Kind::Profession:
        return professionShown(m_professionTails, KLProfession(id, document).nomsProfession());
    case Kind::Lieu:
        return KLLieu(id, document).strLieuWithFormat(12, 0);
    default:
        return {};
    }
}

// Skips the fixed rows at the top: with the new-place line a place list starts at row 2, without
// it at row 1, like the other grouped lists, and a flat list at row 0. A list holding only the
// new-place line has one row, so 2 is out of range and the answer is -1.
qint64 KLCompletionEngine::firstCandidateRow() const
{
    qint64 row = 0;
    if (m_kind == int(Kind::Lieu))
        row = m_withNewElementLine ? 2 : 1;
    else if (KLCompletionKinds::isGrouped(m_kind))
        row = 1;
    return row < m_nbRangsTotal ? row : -1;
}

// Zero stands for no identifier: another kind, a heading, the new-place line or a row out of
// range. The value does not tell whether it comes from the file or from the gazetteer, so a caller
// that needs to know asks rowAt for the role.
qint64 KLCompletionEngine::identifierAt(qint64 row) const
{
    if (m_kind != int(Kind::Lieu))
        return 0;
    const KLCompletionRow r = rowAt(row);
    if (r.position < 0)
        return 0;
    if (r.role == KLCompletionRow::Role::FileEntry)
        return r.position < m_fichier.size() ? m_fichier.at(r.position).toLongLong() : 0;
    if (r.role == KLCompletionRow::Role::ReferenceEntry)
        return r.position < m_application.size() ? m_application.at(r.position) : 0;
    return 0;
}

KLResult<void> KLCompletionEngine::savePrenomOfRow(qint64 row)
{
    const KLCompletionRow r = rowAt(row);
    // Only a first name from the reference data has to be copied into the document. Any other row
    // is a success with nothing done, so callers can call this for whichever row was chosen.
    if (m_kind != int(Kind::Prenoms) || r.role != KLCompletionRow::Role::ReferenceEntry || !m_document
        || r.position >= m_application.size())
        return {};
    auto saved = KLRequeteNoms(m_document).savePrenomFromBasePrenomsId(m_application.at(r.position));
    if (!saved)
        return saved.error();
    return {};
}

namespace
{

// The start of the first name that ends at the caret: the start of the
// text or the character after the previous separator.
qsizetype prenomWordStart(const QString &text, qsizetype caret)
{
    const KLCharacterSet separators = KLIndividu::separatorsForPrenoms();
    qsizetype start = caret;
    // Walks back one position at a time and stops at 0 at the latest; a caret already just after a
    // separator gives an empty word.
    while (start > 0 && !KLStringCat::isBeginOrSeparatorAtRange(text, KLRange { start, 0 }, separators))
        --start;
    return start;
}

} // namespace

QString KLCompletionEngine::prenomWordAtCaret(const QString &text, qint64 caret, qint64 selectionLength)
{
    // A single space, not an empty string, means that there is nothing to complete.
    const QString nothing = QStringLiteral(" ");
    if (selectionLength != 0 || caret < 0 || caret > text.size())
        return nothing;
    const KLCharacterSet separators = KLIndividu::separatorsForPrenoms();
    // The caret must stand at the end of a word: with a letter right after it, the word is being
    // edited in its middle and gets no candidates.
    if (caret < text.size() && !separators.contains(text.at(caret)))
        return nothing;
    if (KLStringCat::isRangeInCommentaire(text, KLRange { qsizetype(caret), 0 }))
        return nothing;
    const qsizetype start = prenomWordStart(text, caret);
    const QString word = text.mid(start, caret - start);
    return word.isEmpty() ? nothing : word;
}

QString KLCompletionEngine::placeSearchForm(const QString &text)
{
    // The same three steps, trim, place formatting, then folding, must be applied to anything
    // compared with this form.
    return fold(KLLieu::formattedStringForSearch(KLStringCat::stringByTrimmingWhiteSpace(text)));
}

// Gives the text and what follows each of its spaces, longest first, so that a profession can be
// completed after other words: "tailleur de pierre" yields itself, "de pierre" and "pierre". There
// is at least one tail, even for an empty text.
QStringList KLCompletionEngine::professionTails(const QString &text)
{
    QStringList tails;
    QString tail = text;
    while (true) {
        tails << tail;
        const qsizetype space = tail.indexOf(QLatin1Char(' '));
        if (space < 0)
            break;
        const QString next = tail.mid(space + 1);
        // A trailing space would otherwise add a blank tail, which has nothing to search for.
        if (next.isEmpty() || next == QLatin1String(" "))
            break;
        tail = next;
    }
    return tails;
}

KLCompletionEdit KLCompletionEngine::prenomChoice(const QString &text, qint64 caret, const QString &chosen)
{
    const QString name = chosen.trimmed();
    // The caret is clamped, so a position outside the text acts as its start or its end instead of
    // failing.
    const qsizetype at = qBound<qsizetype>(0, caret, text.size());
    const bool atEnd = at == text.size();
    const qsizetype start = prenomWordStart(text, at);
    KLCompletionEdit edit;
    edit.changed = true;
    // The word before the caret is replaced and what follows is kept. With the space as separator,
    // "Jean Ma" with the caret at 7 and "Marie" chosen gives "Jean Marie " and caret 11; "Ma Paul"
    // with the caret at 2 gives "Marie Paul" and caret 5. The space is added only at the end,
    // where the next name can then be typed.
    edit.text = text.left(start) + name + text.mid(at) + (atEnd ? QStringLiteral(" ") : QString());
    edit.caret = atEnd ? edit.text.size() : start + name.size();
    return edit;
}

// Folds piece by piece and records, for each unit of the folded form, where its source begins in
// the text. Folding can change the length, so a position in the form cannot be used directly in
// the text.
KLCompletionEngine::Folded KLCompletionEngine::foldedWithOrigins(const QString &text)
{
    Folded folded;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is folded as a whole, since half of one is not a character.
        const qsizetype units = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString piece = fold(text.mid(i, units));
        folded.form += piece;
        for (qsizetype k = 0; k < piece.size(); ++k)
            folded.origin << i;
        i += units;
    }
    // One more origin than there are units, so that the end of the form also maps to the end of
    // the text.
    folded.origin << text.size();
    return folded;
}

KLCompletionEdit KLCompletionEngine::professionChoice(const QString &text, const QString &chosen)
{
    const QString typed = KLStringCat::stringByTrimmingWhiteSpace(text);
    const QString name = chosen.trimmed();
    const Folded typedForm = foldedWithOrigins(typed);
    const QString nameForm = fold(name);
    KLCompletionEdit edit;
    // Looks for the longest start of the chosen name that ends the typed text, and replaces just
    // that part. For "Maître tail" and "Tailleur", the forms are "MAITRE TAIL" and "TAILLEUR";
    // lengths 8 to 5 fail, "TAIL" fits at position 7, and the result is "Maître Tailleur ".
    for (qsizetype length = nameForm.size(); length > 0; --length) {
        const QString prefix = nameForm.left(length);
        if (!typedForm.form.endsWith(prefix))
            continue;
        // The form ends with the prefix, so its last occurrence is that ending, even when the same
        // letters appear earlier.
        const qsizetype position = typedForm.form.lastIndexOf(prefix);
        // The position found on the search form, back in the typed text.
        const QString before
            = KLStringCat::stringByTrimmingWhiteSpace(typed.left(typedForm.origin.at(position)));
        edit.changed = true;
        edit.text = before + QLatin1Char(' ') + name + QLatin1Char(' ');
        edit.caret = edit.text.size();
        return edit;
    }
    // No overlap at all: `changed` is left as constructed and the caller gets no new text.
    return edit;
}

QString KLCompletionEngine::professionShown(const QString &typed, const QString &name)
{
    return professionShown(professionTailForms(typed), name);
}

QList<KLCompletionEngine::ProfessionTail> KLCompletionEngine::professionTailForms(const QString &typed)
{
    // Each tail keeps its folded form for matching, and whether it already starts as
    // capitalizedFirstLetterString would write it, since folding loses the case.
    QList<ProfessionTail> tails;
    for (const QString &tail : professionTails(KLProfession::formattedString(typed)))
        tails.append({ fold(KLStringCat::stringByTrimmingWhiteSpace(tail)),
            tail == KLStringCat::capitalizedFirstLetterString(tail) });
    return tails;
}

QString KLCompletionEngine::professionShown(const QList<ProfessionTail> &tails, const QString &name)
{
    const QString nameForm = fold(name);
    for (const ProfessionTail &tail : tails) {
        // An empty form is skipped because every name starts with it, and it would decide the case
        // for all.
        if (tail.form.isEmpty() || !nameForm.startsWith(tail.form))
            continue;
        // The first match, hence the longest tail, decides the capital: after "Maître tail", the
        // name "Tailleur" matches only the tail "tail" and is shown as "tailleur". A name that
        // matches no tail keeps its own case.
        return tail.capitale ? KLStringCat::capitalizedFirstLetterString(name)
                             : KLStringCat::lowerCaseFirstLetterString(name);
    }
    return name;
}
