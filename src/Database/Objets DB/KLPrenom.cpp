#include "Database/Objets DB/KLPrenom.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QHash>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace
{

// The case mode of first names in the settings.
const KLKeptIntegerSetting &casePrenom()
{
    static const KLKeptIntegerSetting setting(QStringLiteral("KLPrefsCasePrenom"));
    return setting;
}

qint64 sexeValueForCode(qint64 code)
{
    if (code == KLPrenom::kSexeMasculin)
        return 0;
    if (code == KLPrenom::kSexeFeminin)
        return 1;
    return 2;
}

// The ranges of the comments of a text: from "(" to the first ")" after it;
// an unclosed one is no comment.
QList<std::pair<qsizetype, qsizetype>> commentRanges(const QString &text)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    for (qsizetype open = text.indexOf(QLatin1Char('(')); open >= 0;) {
        const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0)
            break;
        ranges.append({ open, close + 1 });
        open = text.indexOf(QLatin1Char('('), close + 1);
    }
    return ranges;
}

// The first-names texts of persons, by person.
using BearerTexts = QList<std::pair<qint64, QString>>;

// The characters that end a word of first names for a person's save, with
// the quote, and the blanks.
bool endsFirstNameWord(QChar c)
{
    static const KLCharacterSet separators = KLIndividu::separatorsForPrenoms();
    static const KLCharacterSet blanks = KLCharacterSet::whitespaceAndNewlines();
    return separators.contains(c) || blanks.contains(c);
}

// True when the first name is one plain word that a person's save keeps as
// its own link: no blank, no separator of first names, no quote, no case
// exception (which the save leaves out of the links).
bool isPlainFirstName(const QString &prenom)
{
    if (prenom.isEmpty() || std::any_of(prenom.cbegin(), prenom.cend(), endsFirstNameWord))
        return false;
    const KLAppSupport *support = KLAppController::appSupport();
    return !support || support->strExceptionPrenomForExceptionUC(prenom.toUpper()).isEmpty();
}

// The words of a text equal to the first name, case ignored, comments
// counted too.
int wordCount(const QString &text, const QString &prenom)
{
    int found = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (endsFirstNameWord(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !endsFirstNameWord(text.at(end)))
            ++end;
        if (QStringView(text).mid(i, end - i).compare(prenom, Qt::CaseInsensitive) == 0)
            ++found;
        i = end;
    }
    return found;
}

// True when a person's save could decode the respelled text into other
// links than the person has, or rewrite it: a quote (a usual first name or
// a nickname), or the new first name met where the old one was not (a word
// of that text already, or the old one kept in a comment).
bool decodesOtherwise(
    const QString &prenoms, const QString &renamed, const QString &oldPrenom, const QString &newPrenom)
{
    return renamed.contains(u'"') || wordCount(renamed, newPrenom) != wordCount(prenoms, oldPrenom);
}

// Gives the persons the texts, links untouched; the texts they had come back.
KLResult<BearerTexts> writeBearerTexts(MyDocument *document, const BearerTexts &texts)
{
    QList<qint64> codeIDs;
    QHash<qint64, QString> wanted;
    for (const auto &[codeID, text] : texts) {
        codeIDs << codeID;
        wanted.insert(codeID, text);
    }
    KLRequeteIndividus requete(document);
    QList<KLRequeteIndividus::PrenomsOfIndividu> rows = requete.prenomsOfIndividus(codeIDs);
    QList<KLRequeteIndividus::PrenomsOfIndividu> changed;
    BearerTexts formers;
    for (KLRequeteIndividus::PrenomsOfIndividu &row : rows) {
        const QString text = wanted.value(row.codeID);
        if (text == row.prenoms)
            continue;
        formers.append({ row.codeID, row.prenoms });
        row.prenoms = text;
        changed << row;
    }
    if (auto saved = requete.savePrenomsOfIndividus(changed); !saved)
        return saved.error();
    return formers;
}

// Registers one undo for a respelling: the entry takes its text back,
// then its bearers theirs (the ones written narrowly by their texts alone,
// the others by whole saves, which find the entry by its text again), and
// the reverse is registered in turn, so that redo works in the same order.
void registerRespellUndo(MyDocument *document, qint64 codeID, const QString &entryText,
    const BearerTexts &narrow, const BearerTexts &whole)
{
    KLUndoManager *undo = document ? document->undoManager() : nullptr;
    if (!undo)
        return;
    QPointer<MyDocument> guarded(document);
    undo->registerUndoWithTarget(document, [guarded, codeID, entryText, narrow, whole] {
        if (!guarded || !guarded->connection())
            return;
        KLPrenom entry(codeID, guarded);
        if (!entry.isStored())
            return;
        const QString current = entry.prenom();
        const bool locked = guarded->lockMaj();
        guarded->setLockMaj(true);
        BearerTexts narrowBack;
        BearerTexts wholeBack;
        const auto restore = [&]() -> KLResult<void> {
            QMutexLocker documentLock(&guarded->documentLock());
            KLTransaction tx(guarded->connection());
            if (!tx)
                return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("begin"));
            const auto renamed = KLRequeteNoms(guarded).renamePrenom(entry, entryText);
            if (!renamed)
                return renamed.error();
            if (renamed.value() != codeID)
                return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("the entry merged"));
            auto written = writeBearerTexts(guarded, narrow);
            if (!written)
                return written.error();
            narrowBack = written.value();
            for (const auto &[bearer, text] : whole) {
                KLIndividu person(bearer, guarded);
                if (!person.isStored() || person.prenoms() == text)
                    continue;
                wholeBack.append({ bearer, person.prenoms() });
                person.setPrenoms(text);
                if (auto saved = person.saveIndividu(); !saved)
                    return saved;
            }
            if (!tx.commit())
                return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("commit"));
            return {};
        };
        const KLResult<void> done = restore();
        guarded->setLockMaj(locked);
        if (!done) {
            qWarning().noquote() << "Undo failed: the respelling of a first name:" << done.error().detail;
            return;
        }
        registerRespellUndo(guarded, codeID, current, narrowBack, wholeBack);
        guarded->postDatabaseHasChanged(guarded.data());
    });
}

} // namespace

KLPrenom::KLPrenom()
{
    reset();
}

KLPrenom::KLPrenom(MyDocument *document)
    : KLPrenom(0, document)
{
}

KLPrenom::KLPrenom(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

void KLPrenom::reset()
{
    m_lazyNote.reset();
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_prenom.clear();
    m_prenomUCD.clear();
    m_sexeDefaut = kSexeMasculin;
    m_uppercaseByUser = false;
    m_bindUppercaseByUser.shown = false;
}

void KLPrenom::loadPrenom(qint64 codeID)
{
    MyDocument *document = mainDocument();
    reset();
    setCodeID(codeID);
    if (!document)
        return;
    KLRequeteNoms(document).loadPrenom(*this, codeID);
    m_sexeValue = sexeValueForCode(m_sexeDefaut);
    m_bindUppercaseByUser.shown = m_uppercaseByUser;
    m_bindPrenom.shown = strPrenomWithCase();
}

void KLPrenom::setSexeDefaut(qint64 code)
{
    m_sexeDefaut = code;
    if (code == kSexeMasculin || code == kSexeFeminin || code == kSexeIndetermine)
        m_sexeValue = sexeValueForCode(code);
}

KLResult<void> KLPrenom::savePrenom()
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    if (m_sexeValue == 0)
        m_sexeDefaut = kSexeMasculin;
    else if (m_sexeValue == 1)
        m_sexeDefaut = kSexeFeminin;
    else if (m_sexeValue == 2)
        m_sexeDefaut = kSexeIndetermine;
    m_prenomUCD = KLStringCat::upperCaseNoDiacritic(m_prenom);
    return KLRequeteNoms(document).savePrenom(*this);
}

KLResult<void> KLPrenom::saveRecord(bool)
{
    return savePrenom();
}

QString KLPrenom::formattedString(const QString &text)
{
    QString cleaned = text;
    cleaned.replace(QLatin1Char(','), QLatin1Char(' '));
    return KLStringCat::stringByTrimmingWhiteSpace(KLStringCat::removeDoubleSpaces(cleaned));
}

QString KLPrenom::strPrenomWithCase()
{
    if (codeID() == 0 && mainDocument()) {
        if (const auto stored = KLRequeteNoms(mainDocument()).prenomCaseWithoutCreation(m_prenom)) {
            m_uppercaseByUser = stored->uppercaseByUser;
            m_prenom = stored->prenom;
        }
    }
    return strPrenomWithCase(m_prenom, m_uppercaseByUser);
}

QString KLPrenom::strPrenomWithCase(const QString &prenom, bool uppercaseByUser)
{
    if (uppercaseByUser)
        return prenom;
    const int mode = int(casePrenom().value());
    return KLStringCat::strWithCase(prenom, mode).value_or(prenom);
}

QString KLPrenom::prenomsRenamed(const QString &prenoms, const QString &oldPrenom, const QString &newPrenom)
{
    // Words are what a person's save reads as first names: runs of
    // characters between the separators of first names ("Jehan, Louis" holds
    // "Jehan"); those inside a comment are left as typed.
    const auto comments = commentRanges(prenoms);
    auto inComment = [&](qsizetype start, qsizetype end) {
        for (const auto &[from, to] : comments) {
            if (start < to && end > from)
                return true;
        }
        return false;
    };
    QString out;
    out.reserve(prenoms.size());
    for (qsizetype i = 0; i < prenoms.size();) {
        if (endsFirstNameWord(prenoms.at(i))) {
            out += prenoms.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < prenoms.size() && !endsFirstNameWord(prenoms.at(end)))
            ++end;
        const QStringView word = QStringView(prenoms).mid(i, end - i);
        if (!inComment(i, end) && word.compare(oldPrenom, Qt::CaseInsensitive) == 0)
            out += newPrenom;
        else
            out += word;
        i = end;
    }
    return KLStringCat::removeDoubleSpaces(out);
}

KLResult<void> KLPrenom::modifiePrenom(const QString &oldPrenom, const QString &newPrenom)
{
    MyDocument *document = mainDocument();
    if (!document || !document->connection())
        return noDocumentError();
    if (oldPrenom == newPrenom || oldPrenom.isEmpty())
        return {};
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(document->connection());
    if (!tx)
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("begin"));
    const QList<qint64> bearers = KLRequeteNoms(document).individusFromPrenom(codeID());
    if (auto rewritten = rewriteBearers(bearers, oldPrenom, newPrenom, false); !rewritten)
        return rewritten;
    if (!tx.commit())
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("commit"));
    return {};
}

KLResult<void> KLPrenom::rewriteBearers(const QList<qint64> &bearers, const QString &oldPrenom,
    const QString &newPrenom, bool withUndo, bool wholeSaves, BearerTexts *narrowFormers,
    BearerTexts *wholeFormers)
{
    MyDocument *document = mainDocument();
    KLRequeteIndividus requete(document);
    // A person linked twice to the name is listed twice: rewritten once.
    QList<KLRequeteIndividus::PrenomsOfIndividu> rows = requete.prenomsOfIndividus(bearers);
    const bool narrow = !wholeSaves && isPlainFirstName(newPrenom);
    QList<KLRequeteIndividus::PrenomsOfIndividu> changed;
    QList<qint64> whole;
    for (KLRequeteIndividus::PrenomsOfIndividu &row : rows) {
        const QString renamed = prenomsRenamed(row.prenoms, oldPrenom, newPrenom);
        if (renamed == row.prenoms)
            continue;
        if (!narrow || decodesOtherwise(row.prenoms, renamed, oldPrenom, newPrenom)) {
            whole << row.codeID;
            continue;
        }
        if (narrowFormers)
            narrowFormers->append({ row.codeID, row.prenoms });
        row.prenoms = renamed;
        changed << row;
    }
    if (auto saved = requete.savePrenomsOfIndividus(changed); !saved)
        return saved;
    for (const qint64 bearer : std::as_const(whole)) {
        KLIndividu person(bearer, document);
        if (!person.isStored())
            continue;
        const QString renamed = prenomsRenamed(person.prenoms(), oldPrenom, newPrenom);
        if (renamed == person.prenoms())
            continue;
        if (wholeFormers)
            wholeFormers->append({ bearer, person.prenoms() });
        person.setPrenoms(renamed);
        if (auto saved = withUndo ? person.saveIndividuWithUndo() : person.saveIndividu(); !saved)
            return saved;
    }
    return {};
}

KLResult<void> KLPrenom::changePrenomAndUppercaseByUserWithSaisie(const QString &saisie, bool andSave)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    const QString typed = KLStringCat::stringByTrimmingWhiteSpace(saisie);
    m_prenom = typed;
    // The case the dictionary would give: the setting's mode on the text.
    const int mode = int(casePrenom().value());
    const QString cased = KLStringCat::strWithCase(typed, mode).value_or(typed);
    const bool ownCase = cased != typed;
    const qint64 stored = KLRequeteNoms(document).codeIDPrenomWithoutCreation(*this);
    if (stored != 0) {
        KLPrenom entry(stored, document);
        if ((entry.prenom() != typed || entry.uppercaseByUser() != ownCase) && andSave) {
            entry.setPrenom(typed);
            entry.setUppercaseByUser(ownCase);
            *this = entry;
            return savePrenom();
        }
        *this = entry;
        return {};
    }
    m_uppercaseByUser = ownCase;
    if (andSave)
        return savePrenom();
    return {};
}

void KLPrenom::setBindPrenom(const QString &text)
{
    if (text == m_prenom)
        return;
    m_prenom = text;
    m_bindPrenom.shown = text;
}

QString KLPrenom::bindPrenomSave()
{
    m_bindPrenom.saved = strPrenomWithCase();
    return m_bindPrenom.saved;
}

KLResult<void> KLPrenom::setBindPrenomSave(const QString &text)
{
    MyDocument *document = mainDocument();
    if (!document || !document->connection())
        return noDocumentError();
    const KLPrenom stored(codeID(), document);
    const QString oldPrenom = stored.isStored() ? stored.prenom() : m_prenom;
    if (text == oldPrenom)
        return {};
    // A first name is a word: a blank text would rename it to nothing.
    if (KLStringCat::stringByTrimmingWhiteSpace(text).isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a first name without text"));

    KLUndoManager *undo = document->undoManager();
    const qint64 counter = undo ? undo->compteur() : 0;
    if (undo)
        undo->beginUndoGrouping();
    auto rename = [&]() -> KLResult<void> {
        QMutexLocker documentLock(&document->documentLock());
        KLTransaction tx(document->connection());
        if (!tx)
            return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("begin"));
        KLRequeteNoms requete(document);
        // The bearers are read before a merge moves them to another entry.
        const QList<qint64> bearers = requete.individusFromPrenom(codeID());
        KLPrenom entry = *this;
        auto renamed = requete.renamePrenom(entry, text);
        if (!renamed)
            return renamed.error();
        // Merged into another entry, the bearers are linked again by whole
        // saves, each with its undo. Kept, the entry and its bearers are
        // undone by one action, which gives the entry its text back before
        // the bearers saved whole look it up again, and redoes in that order too.
        const bool merged = renamed.value() != codeID();
        BearerTexts narrowFormers;
        BearerTexts wholeFormers;
        if (auto rewritten
            = rewriteBearers(bearers, oldPrenom, text, merged, merged, &narrowFormers, &wholeFormers);
            !rewritten)
            return rewritten;
        if (!tx.commit())
            return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("commit"));
        if (!merged)
            registerRespellUndo(document, codeID(), oldPrenom, narrowFormers, wholeFormers);
        *this = KLPrenom(renamed.value(), document);
        return {};
    };
    KLResult<void> done = rename();
    if (undo) {
        undo->endUndoGrouping();
        if (done && undo->compteur() == counter)
            undo->setCompteur(counter + 1);
    }
    if (!done)
        return done;
    m_bindPrenom.saved = strPrenomWithCase();
    QPointer<MyDocument> guarded(document);
    const void *sender = this;
    QTimer::singleShot(100, document, [guarded, sender] {
        if (guarded)
            guarded->postDatabaseHasChanged(sender);
    });
    return {};
}

void KLPrenom::setBindUppercaseByUser(bool value)
{
    m_uppercaseByUser = value;
    m_bindUppercaseByUser.shown = value;
}

bool KLPrenom::bindUppercaseByUserSave()
{
    m_bindUppercaseByUser.saved = m_uppercaseByUser;
    return m_uppercaseByUser;
}

KLResult<void> KLPrenom::setBindUppercaseByUserSave(bool value)
{
    const bool former = m_uppercaseByUser;
    m_uppercaseByUser = value;
    m_bindUppercaseByUser.saved = value;
    KLResult<void> saved = savePrenom();
    if (!saved) {
        m_uppercaseByUser = former;
        m_bindUppercaseByUser.saved = former;
    }
    return saved;
}

KLResult<void> KLPrenom::setBindSexeValueSave(qint64 value)
{
    return applyBoundEdit(
        m_sexeValue, [this](qint64 v) { m_sexeValue = v; }, m_bindSexeValue, value);
}
