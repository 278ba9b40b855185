#include "Dictionnaires/Fenetres/KLEntryDialog.h"

#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLMediaViewerController.h"

KLEntryDialog::KLEntryDialog(MyDocument &document, qint64 temporaryID, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
    , m_temporaryID(temporaryID)
{
}

KLEntryDialog::~KLEntryDialog() = default;

void KLEntryDialog::validateModalWindow() { }
void KLEntryDialog::cancelModalWindow() { }
void KLEntryDialog::fontPanel() { }
void KLEntryDialog::colorPanel() { }
void KLEntryDialog::changePopUp(QComboBox *) { }
void KLEntryDialog::changeButton(QAbstractButton *) { }
void KLEntryDialog::invalidate() { }
void KLEntryDialog::undoerDidUndo(QWidget *) { }
void KLEntryDialog::undoerDidRedo(QWidget *) { }
