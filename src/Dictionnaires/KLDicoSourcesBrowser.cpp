/*
 * Lists the sources, edits their private flag and replaces or deletes them. Unlike in the paged
 * dictionaries, each entry is loaded as a record of its own, with its column texts placed under
 * the keys that columns() declares. Toggling the flag saves at once, while the deletion and
 * replacement hooks run inside the transaction of the base class. Static helpers give the detail
 * fields their completion numbers and focus order.
 */
#include "Dictionnaires/KLDicoSourcesBrowser.h"

#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/MyDocument.h"

KLDicoSourcesBrowser::KLDicoSourcesBrowser(MyDocument *document, QObject *parent)
    : KLDictionaryBrowser(document,
        { KLDictionnaire::Sources, QStringLiteral("Sources"),
            QStringLiteral("KLPrefsRechercheBeginDicoSources") },
        parent)
{
}

KLDictionaryEntry KLDicoSourcesBrowser::loadEntry(qint64 codeID) const
{
    KLDictionaryEntry entry;
    if (!document() || codeID <= 0)
        return entry;
    KLSource source(codeID, document());
    // A default entry tells the callers that the source is gone: removeEntry() and replaceEntry()
    // compare its codeID with the one they asked for.
    if (!source.isStored())
        return entry;
    entry.codeID = codeID;
    entry.stored = source.titre();
    entry.display = source.titre();
    entry.principalText = source.titre();
    entry.hasNote = source.hasNote();
    entry.hasNotePrivee = source.hasNotePrivee();
    entry.hasMedia = source.hasMedia();
    entry.hasMediaPrive = source.hasMediaPrive();
    // Each key here is also a column key in columns(), so a renamed key has to change in both
    // places.
    entry.values
        = { { QStringLiteral("titre"), source.titre() }, { QStringLiteral("document"), source.document() },
              { QStringLiteral("auteur"), source.auteur() }, { QStringLiteral("cote"), source.cote() },
              { QStringLiteral("sourcePrivee"), source.sourcePrivee() } };
    return entry;
}

// There is no variant icon, since sources have no variant groups. The private flag is listed under
// the same order as the title, Texte.
QList<KLDictionaryColumn> KLDicoSourcesBrowser::columns() const
{
    using O = KLDictionarySearch::OrderBy;
    // The list's sort table: each column's order, never a text of the form.
    return { { QStringLiteral("iconNote"), {}, O::Note, 22 },
        { QStringLiteral("iconMedia"), {}, O::Media, 22 },
        { QStringLiteral("titre"), QStringLiteral("KLLOC_DICOSOURCES_COL_TITRE"), O::Texte, 220 },
        { QStringLiteral("sourcePrivee"), QStringLiteral("KLLOC_DICOSOURCES_COL_PRIVEE"), O::Texte, 50 },
        { QStringLiteral("document"), QStringLiteral("KLLOC_DICOSOURCES_COL_DOCUMENT"), O::SourceDocument,
            150 },
        { QStringLiteral("auteur"), QStringLiteral("KLLOC_DICOSOURCES_COL_AUTEUR"), O::SourceAuteur, 120 },
        { QStringLiteral("cote"), QStringLiteral("KLLOC_DICOSOURCES_COL_COTE"), O::SourceCote, 90 } };
}

qint64 KLDicoSourcesBrowser::codeIDWithSameForm(const QString &text) const
{
    // 0 stands for no match, so even a text equal to the title of another source finds nothing.
    Q_UNUSED(text)
    return 0;
}

QList<qint64> KLDicoSourcesBrowser::utilisations(qint64 codeID) const
{
    if (!document() || codeID <= 0)
        return {};
    KLEventSearch search;
    search.codeSource = codeID;
    search.orderBy = KLEventSearch::OrderBy::DateTri;
    return KLRequeteEvenements(document()).arrayCodeIDEventsWithParams(search);
}

KLResult<bool> KLDicoSourcesBrowser::togglePrivee(qint64 codeID)
{
    const QString what = QStringLiteral("private flag of the source %1").arg(codeID);
    if (!document())
        return klError(KLErrorCode::RecordNoDocument, {}, what);
    KLSource source(codeID, document());
    if (codeID <= 0 || !source.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, what);
    // Only this local record changes until saveSource() succeeds. A flag that was false gives true
    // after a good save; after a failed one the caller gets the error and not the inverted flag.
    source.setSourcePrivee(!source.sourcePrivee());
    if (KLResult<void> saved = source.saveSource(); !saved)
        return saved.error();
    return source.sourcePrivee();
}

QString KLDicoSourcesBrowser::replacementSummary(qint64 codeID) const
{
    if (!document() || codeID <= 0)
        return {};
    // The record's own summary: a separator only after something.
    return KLSource(codeID, document()).strSourceResume();
}

KLResult<void> KLDicoSourcesBrowser::deleteEntry(qint64 codeID)
{
    return KLRequeteSources(document()).deleteSource(codeID);
}

KLResult<void> KLDicoSourcesBrowser::replaceUses(qint64 oldID, qint64 newID)
{
    // The target is checked before any move, so the uses are not handed to a source that is gone.
    if (!KLSource(newID, document()).isStored())
        return klError(
            KLErrorCode::RecordDeleted, {}, QStringLiteral("replace %1 by %2").arg(oldID).arg(newID));
    // The move has to come before the deletion, which takes away the citations, media links and
    // note still tied to the old source.
    if (KLResult<void> moved = KLRequeteDictionnaires(document()).replaceSource(oldID, newID); !moved)
        return moved;
    // What is left of the old source: its row.
    return KLRequeteSources(document()).deleteSource(oldID);
}

int KLDicoSourcesBrowser::completionKind(Field field)
{
    // The numbers do not follow the order of the enum (Document is 24, after Archivage at 23), so
    // they cannot be computed from the field. With no default case, a compiler that warns about
    // unhandled enum values points to a field added without a number.
    switch (field) {
    case Field::Titre:
        return 17;
    case Field::Repository:
        return 18;
    case Field::Cote:
        return 19;
    case Field::Auteur:
        return 20;
    case Field::Email:
        return 21;
    case Field::Url:
        return 22;
    case Field::Archivage:
        return 23;
    case Field::Document:
        return 24;
    case Field::Date:
        return 0;
    }
    return 0;
}

std::optional<KLDicoSourcesBrowser::Field> KLDicoSourcesBrowser::nextAfterCompletion(Field field)
{
    // From Titre the focus passes through Document, Repository, Cote, Auteur, Email, Url and
    // Archivage, eight fields with the first. Date stands apart: no field leads to it and it leads
    // to none.
    switch (field) {
    case Field::Titre:
        return Field::Document;
    case Field::Document:
        return Field::Repository;
    case Field::Repository:
        return Field::Cote;
    case Field::Cote:
        return Field::Auteur;
    case Field::Auteur:
        return Field::Email;
    case Field::Email:
        return Field::Url;
    case Field::Url:
        return Field::Archivage;
    case Field::Archivage:
    case Field::Date:
        return std::nullopt;
    }
    return std::nullopt;
}

bool KLDicoSourcesBrowser::isEmptySource(const QStringList &texts)
{
    // Joined without a separator, the texts give an empty string only when each of them is empty;
    // an empty list counts as empty too. A text made of spaces counts as filled.
    return texts.join(QString()).isEmpty();
}
