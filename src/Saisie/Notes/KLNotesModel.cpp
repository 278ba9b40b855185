/*
 * Loads the notes of the document's centre person and of that person's unions into entries that
 * can be edited, then writes back those that differ from the stored note. Loading fills the
 * entries and the row titles in step, so one row number serves both: row 0 is the person, row n
 * the union n - 1. The accessors below touch only an entry's working text and flag; a row out of
 * range reads as an empty value and is ignored on writing. Validation compares each entry with its
 * note, saves the changed ones and posts one notification.
 */
#include "Saisie/Notes/KLNotesModel.h"

#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLRtfReader.h"

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLNotesModel::KLNotesModel(MyDocument *document, int selectedUnion)
    : m_document(document)
    , m_selectedUnion(selectedUnion)
{
}

// The RTF counts only when it can be read and yields some text. Otherwise plainFallback decides
// between the plain text and an empty result.
KLAttributedString KLNotesModel::formattedText(const KLNote &note, bool plainFallback)
{
    if (!note.noteRTF().isEmpty()) {
        const std::optional<KLAttributedString> read
            = KLRtfReader::attributedString(note.noteRTF().toLatin1());
        if (read && !read->isEmpty())
            return *read;
    }
    return plainFallback ? KLAttributedString(note.note()) : KLAttributedString();
}

void KLNotesModel::load()
{
    // Cleared before the tests below, so a missing document, navigation or centre person leaves no
    // row of an earlier load.
    m_entries.clear();
    m_rowTitles.clear();
    m_title.clear();
    KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr;
    if (!navigation)
        return;
    const std::optional<KLIndividu> &centre = navigation->indiCentral();
    if (!centre || centre->codeID() < 1)
        return;
    // The text and the flag are read before the note is moved into the entry, since the note
    // cannot be read after that.
    auto add = [this](KLNote note, const QString &title) {
        Entry entry;
        entry.text = formattedText(note, true);
        entry.privee = note.notePrivee();
        entry.note = std::move(note);
        m_entries << entry;
        m_rowTitles << title;
    };
    add(KLNote::noteForProprietaire(centre->codeID(), KLNote::kTypeNoteIndividu, m_document),
        loc("KLLOC_NOTE_INDIVIDUELLE"));
    for (const KLCoupleUnionConjoint &couple : navigation->unions())
        add(KLNote::noteForProprietaire(couple.couple().codeID(), KLNote::kTypeNoteUnion, m_document),
            loc("KLLOC_NOTES_ONGLET_CONJOINT")
                .replace(QLatin1String("%1"), couple.conjoint().strNomPrenomsDatesCourtes(true).trimmed()));
    m_title = loc("KLLOC_NOTES_TITLE")
                  .replace(QLatin1String("%1"), centre->strNomPrenomsDatesCourtes(true).trimmed());
}

int KLNotesModel::initialSelectionIndex() const
{
    // Without a given union, -1 + 1 gives row 0. Union 2 gives row 3 if there are at least four
    // rows, else row 0. An empty model gives 0 too, so the result does not prove that the row
    // exists.
    const int row = m_selectedUnion + 1;
    return row >= 0 && row < rowCount() ? row : 0;
}

QString KLNotesModel::rowTitle(int row) const
{
    return row >= 0 && row < m_rowTitles.size() ? m_rowTitles.at(row) : QString();
}

bool KLNotesModel::hasStoredNote(int row) const
{
    return row >= 0 && row < rowCount() && m_entries.at(row).note.isStored()
        && !m_entries.at(row).note.note().isEmpty();
}

QString KLNotesModel::windowTitle() const
{
    return m_title;
}

const KLAttributedString &KLNotesModel::text(int row) const
{
    // The method returns a reference, so a row out of range needs an object that outlives the
    // call.
    static const KLAttributedString none;
    return row >= 0 && row < rowCount() ? m_entries.at(row).text : none;
}

void KLNotesModel::setText(int row, const KLAttributedString &text)
{
    if (row >= 0 && row < rowCount())
        m_entries[row].text = text;
}

bool KLNotesModel::privee(int row) const
{
    return row >= 0 && row < rowCount() && m_entries.at(row).privee;
}

void KLNotesModel::setPrivee(int row, bool privee)
{
    if (row >= 0 && row < rowCount())
        m_entries[row].privee = privee;
}

KLResult<int> KLNotesModel::validate(const void *sender)
{
    int saved = 0;
    KLResult<void> failure;
    for (Entry &entry : m_entries) {
        bool changed = false;
        KLNote &note = entry.note;
        if (note.notePrivee() != entry.privee) {
            note.setNotePrivee(entry.privee);
            changed = true;
        }
        // For a note stored as RTF, text that was edited and then put back compares equal and
        // causes no save.
        if (formattedText(note, false) != entry.text) {
            // Nothing but white space is no text: a stored note is deleted.
            const bool blank = entry.text.string().trimmed().isEmpty();
            if (note.codeID() >= 1 || !blank) {
                note.setAtStrNote(blank ? KLAttributedString() : entry.text);
                changed = true;
            }
        }
        // A new note left empty is not created, whatever its private flag.
        if (!changed || (note.codeID() < 1 && note.note().isEmpty() && !note.hasFormattedText()))
            continue;
        if (KLResult<void> written = note.saveNote(); !written) {
            failure = written;
            break;
        }
        ++saved;
    }
    // Notes saved before a failure are in the database already, so they are announced even when an
    // error is returned.
    if (saved > 0 && m_document)
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, m_document->fileURL() } });
    if (!failure)
        return failure.error();
    return saved;
}
