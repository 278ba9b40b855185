#pragma once

#include "Database/Objets DB/KLCoupleSourceLien.h"
#include "Database/Objets DB/KLLienSource.h"

#include <QString>

class MyDocument;

// A source just added to a citation list: the cited source and the citation
// text the row was made with.
struct KLSourceChoice {
    qint64 codeID = 0;
    QString citation;
};

// The citation text of a row, edited: the row's citation record (already
// holding the new text), the new text and the cited source.
struct KLSourceEdit {
    KLLienSource lienSource;
    QString citation;
    qint64 codeID = 0;
};

// Whoever embeds a citation list: the event panel, which saves each change at
// once, or a quick-entry panel, which keeps the rows until its own entry is
// validated. Every call but mainDocument() is optional: the list works the
// same whichever of them the owner overrides.
class KLSourceEventOwner
{
public:
    virtual ~KLSourceEventOwner() = default;

    // The family file the list belongs to.
    virtual MyDocument *mainDocument() const = 0;

    // A row was appended for a picked or a newly created source.
    virtual void didChooseNewSource(const KLSourceChoice &choice) { Q_UNUSED(choice) }
    // A row was removed; its citation record's identifier (0 when the row was
    // never saved).
    virtual void removeLienSource(qint64 codeID) { Q_UNUSED(codeID) }
    // The citation text of the selected row changed.
    virtual void didEditSource(const KLSourceEdit &edit) { Q_UNUSED(edit) }
    // The edit command on the selected row.
    virtual void didDoubleClickInSourcesList(const KLCoupleSourceLien &row) { Q_UNUSED(row) }
    // Describes the owner in titles and messages when the list has no event
    // owner (the name and dates being entered, for instance).
    virtual QString strInfosOwner() const { return {}; }
    // The picker or the new-source window was cancelled.
    virtual void enableControls() { }
    // The list's height changed (disclosure button).
    virtual void positionneVues() { }
};
