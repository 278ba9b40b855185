#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLLienMedia.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class KLMediaViewerController;
class KLNote;
class KLNoteFormatPanels;
class KLSplitView;
class MyDocument;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTextEdit;

// The frame shared by the edit dialogs of one dictionary entry (surname,
// first name, profession): a fake-modal window over its opener, holding the
// entry's main text field, its note and its media strip.
//
// The media strip writes the entry's media links at once; the entry and its
// note are written only on validation. Cancelling puts the links back as they
// were when the dialog opened, drops the links left under the kind's
// temporary owner, and writes nothing else. The dialog never closes itself:
// it calls its opener back (0 after cancel) and the opener closes it.
// Closing the window by its title bar or Escape cancels.
//
// Field edits are undone by the dialog's own undo manager (`undoer`); an undo
// puts the old value back into the control and into the entry, so that
// validation writes what the dialog shows.
//
// Openers that hold the dialog themselves delete it with deleteLater(): the
// answer that makes them drop it comes from one of the dialog's buttons.
class KLEntryDialog : public KLWindowController
{
    Q_OBJECT
public:
    ~KLEntryDialog() override;

    MyDocument *mainDocument() const { return m_document; }
    // The kind's temporary owner of media attached to a new entry (-3, -4, -7).
    qint64 temporaryID() const { return m_temporaryID; }
    // The entry's identifier: its CodeID, or the temporary one while new.
    virtual qint64 recordCodeID() const = 0;

    // The validate and cancel buttons.
    void validateModalWindow();
    void cancelModalWindow();

    QLineEdit *mainField() const { return m_mainField; }
    QTextEdit *textViewComment() const { return m_textViewComment; }
    KLSplitView *splitMain() const { return m_splitMain; }
    KLMediaViewerController *mediasController() const { return m_mediasController.get(); }
    KLNoteFormatPanels *formatPanels() const { return m_formatPanels; }
    // The entry's media links as they were when the dialog opened.
    const QList<KLLienMedia> &initialLiensMedia() const { return m_initialLiensMedia; }

    // The font and colour panels of the note.
    void fontPanel();
    void colorPanel();
    // A pop-up's or a check box's change, registered for undo.
    void changePopUp(QComboBox *popUp);
    void changeButton(QAbstractButton *button);

protected:
    KLEntryDialog(MyDocument &document, qint64 temporaryID, QObject *parent);

    void invalidate() override;
    void undoerDidUndo(QWidget *control) override;
    void undoerDidRedo(QWidget *control) override;

private:
    QPointer<MyDocument> m_document;
    qint64 m_temporaryID = 0;
    QLineEdit *m_mainField = nullptr;
    QTextEdit *m_textViewComment = nullptr;
    KLSplitView *m_splitMain = nullptr;
    KLNoteFormatPanels *m_formatPanels = nullptr;
    std::unique_ptr<KLMediaViewerController> m_mediasController;
    QList<KLLienMedia> m_initialLiensMedia;
};
