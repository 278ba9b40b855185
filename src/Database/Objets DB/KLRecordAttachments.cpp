/*
 * Answers questions about the notes and media of a record by querying its document under its
 * identifier, and keeps a record's note once it has been made. Answers about attachments are not
 * cached, so each call reads the current state; only the icons and the lazy note are kept.
 * KLAttachedRecord forwards to these functions and holds the KLLazyNote.
 */
#include "Database/Objets DB/KLRecordAttachments.h"

#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNotes.h"

#include <QHash>

#include <utility>

namespace KLRecordAttachments
{

namespace
{

// Only 0 counts as no identifier; a negative one passes. The callers test this first, so no
// request is built without a document.
bool attached(const KLRecord &record)
{
    return record.mainDocument() && record.codeID() != 0;
}

} // namespace

bool hasNote(const KLRecord &record)
{
    return attached(record)
        && KLRequeteNotes(record.mainDocument()).codeIDNoteWithProprietaire(record.codeID()) > 0;
}

bool hasNotePrivee(const KLRecord &record)
{
    return attached(record)
        && KLRequeteNotes(record.mainDocument()).codeIDNotePriveeWithProprietaire(record.codeID()) > 0;
}

bool hasMedia(const KLRecord &record)
{
    return nombreMedias(record) != 0;
}

bool hasMediaPrive(const KLRecord &record)
{
    return attached(record)
        && !KLRequeteMedias(record.mainDocument()).mediasPrivesForProprietaireID(record.codeID()).isEmpty();
}

QString attachmentIconResource(bool withMedia, bool withNote)
{
    // Both must be tested first, or a record with media and a note would get the media-only icon.
    if (withMedia && withNote)
        return QStringLiteral(":/data/Images/HasMediaAndTranscription_16.png");
    if (withMedia)
        return QStringLiteral(":/data/Images/HasMedia_16.png");
    if (withNote)
        return QStringLiteral(":/data/Images/HasTranscription_16.png");
    return {};
}

QImage attachmentIcon(bool withMedia, bool withNote)
{
    // The three images are read once, on first use by any thread.
    static const QHash<QString, QImage> icons = [] {
        QHash<QString, QImage> images;
        for (const auto &[media, note] :
            { std::pair(true, true), std::pair(true, false), std::pair(false, true) }) {
            const QString resource = attachmentIconResource(media, note);
            images.insert(resource, QImage(resource));
        }
        return images;
    }();
    // With neither, the path matches no key of the table and value() gives a null image.
    return icons.value(attachmentIconResource(withMedia, withNote));
}

// The count is the size of the fetched list, so hasMedia also reads the whole list to answer yes
// or no.
qint64 nombreMedias(const KLRecord &record)
{
    if (!attached(record))
        return 0;
    return KLRequeteMedias(record.mainDocument()).mediasForProprietaireID(record.codeID()).size();
}

std::optional<KLMedia> mainImage(const KLRecord &record)
{
    if (!attached(record))
        return std::nullopt;
    const qint64 media
        = KLRequeteMedias(record.mainDocument()).mediaIDToShowForProprietaireID(record.codeID());
    if (media <= 0)
        return std::nullopt;
    return KLMedia(media, record.mainDocument());
}

QList<qint64> mediasForOwners(const KLRecord &record, const QList<qint64> &owners)
{
    // The record serves only for its document here; its own identifier may be 0, since the owners
    // are given.
    if (!record.mainDocument() || owners.isEmpty())
        return {};
    return KLRequeteMedias(record.mainDocument()).mediasForListeProprietairesID(owners);
}

QList<qint64> unionMediaOwners(const KLRecord &record, const QList<qint64> &unions, int kind)
{
    // The unions come back as given, even for a record without document, because nothing has to be
    // read.
    if (kind == 1)
        return unions;
    if ((kind != 9 && kind != 10) || !record.mainDocument())
        return {};
    // Every event of the unions, or their main events only.
    const int typeEvenements = kind == 9 ? 0 : 4;
    KLRequeteEvenements evenements(record.mainDocument());
    // Events follow the order of the unions and are not deduplicated: if union 4 has events 11 and
    // 12 and union 7 has 15, the result is 11, 12, 15.
    QList<qint64> owners;
    for (const qint64 unionID : unions)
        owners += evenements.evenementsForProprietaireID(unionID, typeEvenements);
    return owners;
}

} // namespace KLRecordAttachments

KLNote &KLLazyNote::note(const KLRecord &owner)
{
    // The lookup runs only while no note is held, so a stored note changed elsewhere is not seen
    // until reset(). An owner with identifier 0 gets a new note without any lookup.
    if (!m_note)
        m_note = owner.codeID() != 0
            ? KLNote::noteForProprietaire(owner.codeID(), m_typeNote, owner.mainDocument())
            : KLNote(owner.mainDocument(), m_typeNote);
    // A note made before its owner had an identifier belongs to the owner
    // once it has one, so that it is never saved without owner.
    if (!m_note->isStored() && m_note->codeProprietaire() != owner.codeID())
        m_note->setCodeProprietaire(owner.codeID());
    // The reference points into this object: reset() and invalidate() end its validity.
    return *m_note;
}

void KLLazyNote::invalidate()
{
    // The note must be told before it is destroyed below; if none was made yet, none is created
    // for this.
    if (m_note)
        m_note->invalidate();
    m_note.reset();
}
