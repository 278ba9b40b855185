#pragma once

#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLRecord.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class KLMedia;

// What records ask about the notes and media attached to them, by the
// record's identifier; a record without document or identifier has none.
namespace KLRecordAttachments
{

bool hasNote(const KLRecord &record);
bool hasNotePrivee(const KLRecord &record);
bool hasMedia(const KLRecord &record);
bool hasMediaPrive(const KLRecord &record);
// The image that lists show beside a record for what is attached to it:
// media and a note, media only, a note only; a null image with neither.
QImage attachmentIcon(bool withMedia, bool withNote);
// Its resource path, empty with neither.
QString attachmentIconResource(bool withMedia, bool withNote);
// The number of media linked to the record.
qint64 nombreMedias(const KLRecord &record);
// The media shown first for the record: its main image, else its first
// image, else the first in its order; none without media. Read only: no
// link is marked main.
std::optional<KLMedia> mainImage(const KLRecord &record);
// The media linked to any of the owners, in the record's document: in link
// order, then dated by date, undated last.
QList<qint64> mediasForOwners(const KLRecord &record, const QList<qint64> &owners);
// The owners whose media a kind of selection of unions gathers: 1 the
// unions, 9 their events, 10 their main events; none for another kind.
QList<qint64> unionMediaOwners(const KLRecord &record, const QList<qint64> &unions, int kind);

} // namespace KLRecordAttachments

// The note of a record, made on first use and then kept: the owner's stored
// note, or a new empty note of the kind whose owner is the record (written
// only when it is saved with text).
class KLLazyNote
{
public:
    explicit KLLazyNote(qint64 typeNote)
        : m_typeNote(typeNote)
    {
    }

    KLNote &note(const KLRecord &owner);
    void setNote(const KLNote &note) { m_note = note; }
    // Forgets the note: the next use looks it up again.
    void reset() { m_note.reset(); }
    // Tells the note to drop its document, then forgets it.
    void invalidate();

private:
    qint64 m_typeNote;
    std::optional<KLNote> m_note;
};

// A record that can carry a note of the kind, and media when WithMedia:
// its lazy note and the questions about its attachments. The class forgets
// the note in its reset (m_lazyNote.reset()); invalidate drops it.
template <qint64 TypeNote, bool WithMedia> class KLAttachedRecord : public KLRecord
{
public:
    KLNote &note() { return m_lazyNote.note(*this); }
    void setNote(const KLNote &note) { m_lazyNote.setNote(note); }
    bool hasNote() const { return KLRecordAttachments::hasNote(*this); }
    bool hasNotePrivee() const { return KLRecordAttachments::hasNotePrivee(*this); }
    bool hasMedia() const requires WithMedia { return KLRecordAttachments::hasMedia(*this); }
    bool hasMediaPrive() const requires WithMedia { return KLRecordAttachments::hasMediaPrive(*this); }

    // Drops the document and the note; the note drops its document too.
    void invalidate() override
    {
        m_lazyNote.invalidate();
        KLRecord::invalidate();
    }

protected:
    KLAttachedRecord() = default;
    KLAttachedRecord(const KLAttachedRecord &) = default;
    KLAttachedRecord &operator=(const KLAttachedRecord &) = default;

    KLLazyNote m_lazyNote { TypeNote };
};
