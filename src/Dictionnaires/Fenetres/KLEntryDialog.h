#pragma once

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLLienMedia.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class KLMediaViewerController;
class KLWindow;
struct KLError;
class KLNote;
class KLNoteFormatPanels;
class KLSplitView;
class MyDocument;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;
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
    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    // The entry's media links as they were when the dialog opened.
    const QList<KLLienMedia> &initialLiensMedia() const { return m_initialLiensMedia; }

    // The font and colour panels of the note.
    void fontPanel();
    void colorPanel();
    // A pop-up's or a check box's change, registered for undo.
    void changePopUp(QComboBox *popUp);
    void changeButton(QAbstractButton *button);

protected:
    // The frame's window and layout, with the kind's fields to be put into
    // fieldsHost() by the kind's constructor, which then runs setUpFrame.
    KLEntryDialog(MyDocument &document, qint64 temporaryID, QObject *parent);

    QWidget *fieldsHost() const { return m_fieldsHost; }
    // Once the kind's fields are in: the window's set-up, the media strip of
    // the kind (typeViewer) on the entry, the links remembered, the note shown,
    // the panes' minimum sizes, the focus in the main field. A new entry first
    // loses the links a crash may have left under the temporary owner.
    void setUpFrame(QLineEdit *mainField, int typeViewer, const QString &title);
    // For a kind with a layout of its own, before setUpFrame: `content` takes
    // the place of the frame's panes (note and media strip), the note is
    // edited in `noteView`, and the kind shows its media itself (no strip).
    void replaceFramePanes(QWidget *content, QTextEdit *noteView);
    // The note is edited in another view from now on (the font and colour
    // panels follow it).
    void setNoteView(QTextEdit *noteView);

    // --- What each kind gives ------------------------------------------------------
    // The entry's note, edited in the note view.
    virtual KLNote &recordNote() = 0;
    // The entry takes the value the control shows (after an edit, an undo or a redo).
    virtual void controlDidChange(QWidget *control) = 0;
    // The kind's checks and writes, once editing has ended and the note view
    // is in the note; refusals keep the dialog open.
    virtual void validateRecord() = 0;
    // Tells the owner that the dialog was cancelled.
    virtual void answerCancel() = 0;
    // The links a cancel writes back: by default those of the opening.
    virtual QList<KLLienMedia> liensMediaToRestore() const { return m_initialLiensMedia; }
    // The reason the main field's text is refused, and the entry's stored text
    // that the format alert's second button puts back.
    virtual QString formatFailureReason() const = 0;
    virtual QString storedText() const = 0;

    // --- Shared steps --------------------------------------------------------------
    // Ends the editing of the main field: false (and the format alert) when
    // its formatter refuses the text.
    bool endEditing();
    // A critical alert with the one button "OK".
    static void refuse(const QString &messageText, const QString &informativeText);
    // The alert of a write that failed (logged too).
    static void writeFailed(const KLError &error);
    // The document is marked changed.
    void markChanged();
    // The file's URL, read before the owner's answer (which may close the dialog).
    QUrl documentURL() const;
    // KLDatabaseHasChanged from the dialog (the sender, which may be gone
    // by then) for that file.
    static void announceChange(const void *sender, const QUrl &url);
    // The document's main window, over which a first level opens.
    QWidget *documentMainWindow() const;
    // The note view's plain text, and the note view stored into the entry's note.
    QString notePlainText() const;
    void storeNote();
    // True when the window is closing through close() (not by its user).
    bool isInvalidated() const { return m_invalidated; }
    // The first-level fake-modal window, over which a second level opens.
    static KLWindow *firstLevelWindow();
    // Places the window in the middle of its screen.
    void centreWindow();

    void invalidate() override;
    void undoerDidUndo(QWidget *control) override;
    void undoerDidRedo(QWidget *control) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textDidEndEditing(QLineEdit *field);
    void didFailToFormat();

    QPointer<MyDocument> m_document;
    qint64 m_temporaryID = 0;
    QWidget *m_fieldsHost = nullptr;
    QLineEdit *m_mainField = nullptr;
    QTextEdit *m_textViewComment = nullptr;
    KLSplitView *m_splitMain = nullptr;
    QWidget *m_vueMediaViewer = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnFont = nullptr;
    QPushButton *m_btnColor = nullptr;
    KLNoteFormatPanels *m_formatPanels = nullptr;
    std::unique_ptr<KLMediaViewerController> m_mediasController;
    QList<KLLienMedia> m_initialLiensMedia;
    // The main field's text as last ended (the undo of an edit goes back to it).
    QString m_strBeginEditing;
    // The pop-ups' indexes before their next change.
    QHash<QComboBox *, int> m_previousMenuSelectedItem;
    bool m_invalidated = false;
    bool m_formatAlertUp = false;
};

// The frame for one window contract of the document's makers
// (KLSaisieNomWindow...): the origin owner and the window's handle calls.
template <class Contract> class KLEntryDialogOf : public KLEntryDialog, public Contract
{
public:
    using Owner = typename Contract::OwnerType;

    Owner *originOwner() const { return m_originOwner; }
    void setOriginOwner(Owner *owner) override { m_originOwner = owner; }

    void show() override
    {
        if (window())
            window()->show();
    }
    void close() override { KLWindowController::close(); }
    // Over the document's main window.
    void openModalFirstLevel() override { openModalFirstLevelWithOwner(documentMainWindow()); }
    void closeModalFirstLevel() override { KLWindowController::closeModalFirstLevel(); }
    // Over the first-level fake-modal window.
    void openModalSecondLevel() override { openModalSecondLevelWithOwner(firstLevelWindow()); }
    void closeModalSecondLevel() override { KLWindowController::closeModalSecondLevel(); }
    void centre() override { centreWindow(); }
    void setTitle(const QString &title) override
    {
        if (window())
            window()->setWindowTitle(title);
    }

protected:
    KLEntryDialogOf(MyDocument &document, qint64 temporaryID, QObject *parent)
        : KLEntryDialog(document, temporaryID, parent)
    {
    }
    void invalidate() override
    {
        m_originOwner = nullptr;
        KLEntryDialog::invalidate();
    }

private:
    Owner *m_originOwner = nullptr;
};

// What a maker gives for a dialog: the contract's calls go to the dialog;
// when the handle goes, it closes the dialog and deletes it once the event
// that ended it is over (the owner's answer comes from one of its buttons).
template <class Contract> class KLEntryDialogHandle : public Contract
{
public:
    explicit KLEntryDialogHandle(KLEntryDialogOf<Contract> *dialog)
        : m_dialog(dialog)
    {
    }
    ~KLEntryDialogHandle() override
    {
        if (m_dialog) {
            if (!m_dialog->isClosed())
                m_dialog->close();
            m_dialog->deleteLater();
        }
    }
    KLEntryDialogOf<Contract> *dialog() const { return m_dialog; }
    void setOriginOwner(typename Contract::OwnerType *owner) override
    {
        if (m_dialog)
            m_dialog->setOriginOwner(owner);
    }
    void show() override
    {
        if (m_dialog)
            m_dialog->show();
    }
    void close() override
    {
        if (m_dialog)
            m_dialog->close();
    }
    void openModalFirstLevel() override
    {
        if (m_dialog)
            m_dialog->openModalFirstLevel();
    }
    void closeModalFirstLevel() override
    {
        if (m_dialog)
            m_dialog->closeModalFirstLevel();
    }
    void openModalSecondLevel() override
    {
        if (m_dialog)
            m_dialog->openModalSecondLevel();
    }
    void closeModalSecondLevel() override
    {
        if (m_dialog)
            m_dialog->closeModalSecondLevel();
    }
    void centre() override
    {
        if (m_dialog)
            m_dialog->centre();
    }
    void setTitle(const QString &title) override
    {
        if (m_dialog)
            m_dialog->setTitle(title);
    }

private:
    QPointer<KLEntryDialogOf<Contract>> m_dialog;
};

// The maker of a dialog class for the document's openers (Maker: the
// contract's maker, whose window type the dialog implements).
template <class Dialog, class Maker> class KLEntryDialogMaker : public Maker
{
public:
    using Window = typename Maker::WindowType;
    std::unique_ptr<Window> make(MyDocument &document, qint64 codeID) override
    {
        return std::make_unique<KLEntryDialogHandle<Window>>(new Dialog(document, codeID));
    }
};
