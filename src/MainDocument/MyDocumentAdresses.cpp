/*
 * Takes back the creation, change or deletion of an address, one method for each. Each sends a
 * single database request, logs a warning if it fails, and posts the change notice whether or not
 * it succeeded.
 */
#include "Database/Objets DB/KLAdresse.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"

#include <QDebug>

void MyDocument::undoNewAdresse(const KLAdresse &adresse)
{
    if (const auto deleted = KLRequeteAdresses(this).deleteAdresse(adresse.codeID(), true); !deleted)
        qWarning().noquote() << "Undo: the address could not be deleted:" << deleted.error().detail;
    postDatabaseHasChanged(this);
}

void MyDocument::undoUpdateAdresse(const KLAdresse &adresse)
{
    // The address received is const, so the document is set on a copy, which then does the saving.
    KLAdresse copy = adresse;
    copy.setMainDocument(this);
    if (const auto saved = copy.restoreAdresseWithUndo(); !saved)
        qWarning().noquote() << "Undo: the address could not be saved back:" << saved.error().detail;
    postDatabaseHasChanged(this);
}

void MyDocument::undoDeleteAdresse(const KLDeletedAdresse &deleted)
{
    if (const auto restored = KLRequeteAdresses(this).restoreDeletedAdresse(deleted, true); !restored)
        qWarning().noquote() << "Undo: the address could not be put back:" << restored.error().detail;
    postDatabaseHasChanged(this);
}
