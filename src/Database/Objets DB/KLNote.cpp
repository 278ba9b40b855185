/*
 * Keeps a note as two texts, a plain one and an RTF one, and moves it between the database, an
 * editor and GEDCOM text. Setting a formatted text rewrites both so that they agree, and reading
 * prefers the RTF, with the plain text as fallback. Saving a note with no text left deletes its
 * row but keeps the identifier, so that text entered later can bring the row back.
 */
#include "Database/Objets DB/KLNote.h"

#include "Database/Requetes/KLRequeteNotes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLRtfReader.h"
#include "Outils/Plateforme/KLRtfWriter.h"

#include <QTextDocument>

const QString KLNote::kSeparateurNotes = QStringLiteral("\n\n---\n\n");

namespace
{

// The bytes the RTF reader takes for an RTF text held as characters. RTF
// is ASCII; a character beyond it (written by a program that stored the
// text as it was typed) becomes its Unicode escape, so that nothing is lost
// to a code page.
QByteArray rtfBytes(const QString &rtf)
{
    QByteArray bytes;
    bytes.reserve(rtf.size());
    for (const QChar c : rtf) {
        if (c.unicode() < 0x80)
            bytes += char(c.unicode());
        else
            bytes += "{\\uc1\\u" + QByteArray::number(int(qint16(c.unicode()))) + "?}";
    }
    return bytes;
}

std::optional<KLAttributedString> readRtf(const QString &rtf)
{
    // Spares notes without RTF a parse; callers treat the empty result as "use the plain text".
    if (rtf.isEmpty())
        return std::nullopt;
    return KLRtfReader::attributedString(rtfBytes(rtf));
}

// The plain text of a formatted text: line breaks inside a paragraph are
// line ends too.
QString plainText(const KLAttributedString &text)
{
    QString plain = text.string();
    plain.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
    return plain;
}

} // namespace

KLNote::KLNote()
    : KLNote(0, kTypeNoteAucun, nullptr)
{
}

KLNote::KLNote(MyDocument *document, qint64 typeNote)
    : KLNote(0, typeNote, document)
{
}

KLNote::KLNote(qint64 codeID, qint64 typeNote, MyDocument *document)
{
    reset();
    // Set after reset, which leaves the type alone, so it also survives the reset that loadNote
    // makes.
    m_typeNote = typeNote;
    initRecord(codeID, document);
}

KLNote KLNote::noteForProprietaire(qint64 codeProprietaire, qint64 typeNote, MyDocument *document)
{
    // Without a document or an existing note the identifier is 0, and the result is a new note
    // that already knows its owner.
    const qint64 codeID
        = document ? KLRequeteNotes(document).codeIDNoteWithProprietaire(codeProprietaire) : 0;
    KLNote note(codeID, typeNote, document);
    note.setCodeProprietaire(codeProprietaire);
    return note;
}

void KLNote::reset()
{
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    // Both texts are empty but not null, a state loadNote restores too when the row gives null.
    // The type and the owner are not cleared.
    m_note = QStringLiteral("");
    m_noteRTF = QStringLiteral("");
    m_notePrivee = false;
    m_atStrNote = KLAttributedString();
    m_boundText = {};
    m_boundPrivee = {};
    m_rowCleared = false;
}

void KLNote::loadNote(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (!mainDocument())
        return;
    KLRequeteNotes(mainDocument()).loadNote(*this, codeID);
    if (m_note.isNull())
        m_note = QStringLiteral("");
    if (m_noteRTF.isNull())
        m_noteRTF = QStringLiteral("");
    // Has to follow the loading of both texts, since shownText chooses between them.
    m_atStrNote = shownText();
    m_boundText.shown = m_atStrNote;
    m_boundText.saved = m_atStrNote;
    m_boundPrivee.saved = m_notePrivee;
}

KLAttributedString KLNote::shownText() const
{
    const auto formatted = readRtf(m_noteRTF);
    // RTF that cannot be read, or that holds no text, does not hide the plain text.
    if (formatted && !formatted->isEmpty())
        return *formatted;
    return KLAttributedString(m_note);
}

bool KLNote::hasFormattedText() const
{
    const auto formatted = readRtf(m_noteRTF);
    // Stricter than shownText: RTF holding only blanks counts as no text here, so it does not keep
    // a row alive in saveNote.
    return formatted && !formatted->string().trimmed().isEmpty();
}

void KLNote::setAtStrNote(const KLAttributedString &text)
{
    m_noteRTF = QString::fromLatin1(KLRtfWriter::write(text));
    m_note = plainText(text);
}

void KLNote::setAtStrNote(const QTextDocument &document)
{
    setAtStrNote(KLRtfReader::attributedStringOfDocument(document));
}

KLResult<void> KLNote::saveRecord(bool)
{
    return saveNote();
}

KLResult<void> KLNote::saveNote()
{
    if (!mainDocument())
        return noDocumentError();
    KLRequeteNotes requete(mainDocument());
    // Both texts must be without content before the row goes; a plain text of blanks alone is
    // still saved.
    if (m_note.isEmpty() && !hasFormattedText()) {
        // A note that never had a row has nothing to delete, and leaving it empty is a success.
        if (codeID() == 0)
            return {};
        if (!requete.deleteNote(codeID()))
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("the note could not be deleted"));
        setStored(false);
        // The identifier stays while its row is gone. If note 7 is emptied and then filled again,
        // the next save still carries 7 and uses Restore.
        m_rowCleared = true;
        return {};
    }
    const SaveMode mode = m_rowCleared ? SaveMode::Restore : SaveMode::Normal;
    KLResult<void> saved = requete.saveNote(*this, mode);
    // After a failed save the mark stays, so the next attempt uses Restore again.
    if (saved)
        m_rowCleared = false;
    return saved;
}

KLResult<void> KLNote::setBindAtStrNote(const KLAttributedString &text)
{
    // Each call saves at once, but only the shown text moves; the saved one is left to
    // setBindAtStrNoteSave.
    m_boundText.shown = text;
    setAtStrNote(text);
    return saveNote();
}

KLResult<void> KLNote::setBindAtStrNoteSave(const KLAttributedString &text)
{
    // The last saved text is passed as the current value, because setBindAtStrNote may already
    // have put a newer one in m_note and m_noteRTF.
    return applyBoundEdit(
        m_boundText.saved, [this](const KLAttributedString &value) { setAtStrNote(value); }, m_boundText,
        text);
}

bool KLNote::bindNotePriveeSave()
{
    // Reading also refreshes the bound value from m_notePrivee, so a change made through another
    // path is seen.
    m_boundPrivee.saved = m_notePrivee;
    return m_boundPrivee.saved;
}

KLResult<void> KLNote::setBindNotePriveeSave(bool privee)
{
    return applyBoundEdit(
        m_notePrivee, [this](bool value) { m_notePrivee = value; }, m_boundPrivee, privee);
}

bool KLNote::decodeGedcom(const QString &text, bool growCharacters)
{
    // The mark must be the very first characters; with a space before it, the text is taken as
    // plain and stored as it stands.
    if (!text.startsWith(QLatin1String("{\\rtf"))) {
        m_note = text;
        m_noteRTF = QStringLiteral("");
        return true;
    }
    QString rtf = text;
    // RTF counts sizes in half-points, so \fs20 is 10 points and \fs23 is 11.5. No new size is one
    // that a later replacement looks for, so none grows twice. Code page 0 is also turned into
    // 1252 here.
    if (growCharacters) {
        // Sizes of 10, 9, 8 and 7 points grow to 11.5, 11, 10.5 and 9.5.
        rtf.replace(QLatin1String("\\fs20"), QLatin1String("\\fs23"))
            .replace(QLatin1String("\\fs18"), QLatin1String("\\fs22"))
            .replace(QLatin1String("\\fs16"), QLatin1String("\\fs21"))
            .replace(QLatin1String("\\fs14"), QLatin1String("\\fs19"))
            .replace(QLatin1String("\\ansi\\ansicpg0"), QLatin1String("\\ansi\\ansicpg1252"));
    }
    const auto formatted = readRtf(rtf);
    // Neither text has been touched yet, so a failed read leaves the note as it was.
    if (!formatted)
        return false;
    m_note = plainText(*formatted);
    // Keeps the RTF received, with any replacements made above, and does not rewrite it through
    // KLRtfWriter.
    m_noteRTF = rtf;
    return true;
}

KLResult<void> KLNote::appendNote(const KLNote &other)
{
    return appendNote(other, kSeparateurNotes);
}

KLResult<void> KLNote::appendNote(const KLNote &other, const QString &separator)
{
    const bool mine = !m_noteRTF.isEmpty();
    const bool theirs = !other.m_noteRTF.isEmpty();
    // Two plain notes are joined in memory and stay plain, with no write to the file; the
    // formatted path below saves through setBindAtStrNote. The separator goes in even when one
    // side is empty.
    if (!mine && !theirs) {
        m_note = m_note + separator + other.m_note;
        return {};
    }
    // One formatted side makes the whole result formatted: plain "A" and formatted "B" give A, the
    // separator and B, with B's formatting kept.
    KLAttributedString joined = mine ? shownText() : KLAttributedString(m_note);
    joined.append(separator);
    joined.append(theirs ? other.shownText() : KLAttributedString(other.m_note));
    return setBindAtStrNote(joined);
}

qint64 KLNote::length()
{
    // Counts UTF-16 units of the plain text, so a character beyond U+FFFF counts as two and RTF
    // codes do not count.
    m_length = m_note.size();
    return m_length;
}

QString KLNote::description() const
{
    return QStringLiteral("\nNote : %1\n").arg(m_note);
}
