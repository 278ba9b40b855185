/*
 * Loads, saves and renames one profession entry, and underlines entries inside a free text. The
 * constructors reset the fields and let initRecord call back into loadProfession, which fills them
 * through a KLRequeteNoms made for the call. The plain, undoable and restoring saves meet in
 * save(), which refuses an empty wording and refreshes the folded one. A wording edited with
 * setBindProfessionSave takes another path, renameProfession, and so marks the document edited and
 * announces the change itself.
 */
#include "Database/Objets DB/KLProfession.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLStringCat.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QTimer>

#include <vector>

KLProfession::KLProfession()
{
    reset();
}

KLProfession::KLProfession(MyDocument *document)
    : KLProfession(0, document)
{
}

KLProfession::KLProfession(qint64 codeID, MyDocument *document)
{
    reset();
    // The virtual loadRecord reached from here is already this class's own, because the base parts
    // are built by now.
    initRecord(codeID, document);
}

void KLProfession::reset()
{
    m_lazyNote.reset();
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    // Not redundant: setCodeID(0) leaves the stored mark alone when the identifier was 0 already.
    setStored(false);
    m_nomsProfession.clear();
    m_nomsProfessionUCD.clear();
    m_bindProfession = {};
}

void KLProfession::loadProfession(qint64 codeID)
{
    MyDocument *document = mainDocument();
    reset();
    // reset() has just zeroed the identifier, so it is put back before the row is read. Without a
    // document the record keeps this identifier with empty texts.
    setCodeID(codeID);
    if (!document)
        return;
    KLRequeteNoms(document).loadProfession(*this, codeID);
    m_bindProfession.shown = strNomsProfession();
}

KLResult<void> KLProfession::save(bool withUndo, SaveMode mode)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    if (m_nomsProfession.isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a profession without wording"));
    // Entries are identified by this folded form, so it is derived again at each save, and a value
    // given through setNomsProfessionUCD is overwritten here.
    m_nomsProfessionUCD = KLStringCat::upperCaseNoDiacritic(m_nomsProfession);
    return KLRequeteNoms(document).saveProfession(*this, withUndo, mode);
}

KLResult<void> KLProfession::saveProfession()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLProfession::saveProfessionWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLProfession::restoreProfessionWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLProfession::saveRecord(bool withUndo)
{
    return save(withUndo, SaveMode::Normal);
}

QString KLProfession::formattedString(const QString &text)
{
    // Separators go first, so that the blanks they leave are collapsed too: "a, b" becomes "a" and
    // "b" with two blanks between, then with one.
    QString cleaned = text;
    for (const QChar c : { u',', u'/', u';' })
        cleaned.replace(c, QLatin1Char(' '));
    return KLStringCat::removeDoubleSpacesNoTrim(cleaned);
}

KLAttributedString KLProfession::attributedStringForProfessionStr(
    const QString &text, const QList<qint64> &professionsToUnderline, MyDocument *document)
{
    const KLCharacterSet separators = KLIndividu::separatorsForProfessions();
    // One flag per character of the text, shared by the listed entries, so overlapping occurrences
    // of different entries simply merge.
    std::vector<bool> underlined(size_t(text.size()), false);
    for (const qint64 id : professionsToUnderline) {
        const KLProfession entry(id, document);
        const QString &wording = entry.nomsProfession();
        // An identifier that loads no row leaves the wording empty and underlines nothing.
        if (wording.isEmpty())
            continue;
        // Each entry searches its own copy, so the masking done for one never hides text from the
        // next.
        QString work = text;
        for (qsizetype from = 0;;) {
            const KLRange found = KLStringCat::rangeOfExactWord(
                work, wording, KLRange { from, work.size() - from }, separators, Qt::CaseInsensitive);
            if (found.isNotFound())
                break;
            if (KLStringCat::isBeginOrSeparatorAtRange(work, found, separators)
                && KLStringCat::isEndOrSeparatorAtRange(work, found, separators)) {
                for (qsizetype i = found.location; i < found.end(); ++i)
                    underlined[size_t(i)] = true;
            }
            // The mask has the length of the match, which keeps positions in the copy valid for
            // the flags. A match refused by the separator test is masked and passed over as well.
            work.replace(found.location, found.length, QString(found.length, QLatin1Char('$')));
            from = found.end();
        }
    }
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    KLAttributedString result;
    // Cuts the text into runs of equal flags: with characters 7 to 11 of 12 flagged, it appends 0
    // to 6 plain, then 7 to 11 underlined. The inner loop takes at least one character, so the
    // outer one ends.
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && underlined[size_t(end)] == underlined[size_t(i)])
            ++end;
        result.append(text.mid(i, end - i), underlined[size_t(i)] ? underline : QTextCharFormat());
        i = end;
    }
    return result;
}

QString KLProfession::strNomsProfession() const
{
    return KLStringCat::capitalizedFirstLetterString(m_nomsProfession);
}

// Changes the wording in memory only; nothing is written or announced.
void KLProfession::setBindProfession(const QString &text)
{
    if (text == m_nomsProfession)
        return;
    m_nomsProfession = KLStringCat::capitalizedFirstLetterString(text);
    m_bindProfession.shown = m_nomsProfession;
}

QString KLProfession::bindProfessionSave()
{
    m_bindProfession.saved = m_nomsProfession;
    return m_bindProfession.saved;
}

KLResult<void> KLProfession::setBindProfessionSave(const QString &text)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    if (text == m_nomsProfession)
        return {};
    const QString wording = KLStringCat::capitalizedFirstLetterString(text);
    // Trimming serves the test only: a wording of blanks is refused, while blanks around a real
    // wording are not removed here.
    if (KLStringCat::stringByTrimmingWhiteSpace(wording).isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a profession without wording"));
    // Needed twice: the rename must know which wording to replace, and a failure puts it back. The
    // record itself carries the new wording into the call.
    const QString oldWording = m_nomsProfession;
    m_nomsProfession = wording;
    m_bindProfession.saved = wording;
    KLResult<void> done = KLRequeteNoms(document).renameProfession(*this, oldWording);
    if (!done) {
        m_nomsProfession = oldWording;
        m_bindProfession.saved = oldWording;
        return done;
    }
    // saveAfterBinding is not used on this path, so the edit counter is raised here.
    if (KLUndoManager *undo = document->undoManager())
        undo->setCompteur(undo->compteur() + 1);
    QPointer<MyDocument> guarded(document);
    const void *sender = this;
    // The record may be gone when the timer fires: its address is only passed on as the sender,
    // never dereferenced in the lambda. With the document as context, the call is dropped if the
    // document is destroyed first.
    QTimer::singleShot(100, document, [guarded, sender] {
        if (guarded)
            guarded->postDatabaseHasChanged(sender);
    });
    return {};
}
