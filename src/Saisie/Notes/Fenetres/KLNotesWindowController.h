#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLNotesWindowContract.h"
#include "Saisie/Notes/KLNotesModel.h"

#include <QPointer>

class KLNoteFormatPanels;
class MyDocument;
class QCheckBox;
class QPushButton;
class QTableView;
class QTextEdit;

// The notes window of the centre person ("SaisieNotes"): a table of the
// person's note and one note per union above the selected note's text and
// private check box. Edits stay in the window until OK, which saves every
// changed note and announces the change once; Cancel drops them. Either
// way the document closes the window (retourSaisieNotes).
class KLNotesWindowController : public KLWindowController
{
    Q_OBJECT
public:
    KLNotesWindowController(MyDocument *document, int selectedUnion);
    ~KLNotesWindowController() override;

    KLNotesModel &notes() { return m_notes; }
    QTableView *tableViewNotes() const { return m_table; }
    QCheckBox *cbNotePrivee() const { return m_private; }
    QTextEdit *textViewNote() const { return m_text; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }
    QPushButton *btnFont() const { return m_font; }
    QPushButton *btnColor() const { return m_color; }
    KLNoteFormatPanels *formatPanels() const { return m_panels; }
    int selectedRow() const;
    void selectRow(int row);

    // The buttons' actions.
    void validateNoteRtf();
    void cancelNoteRtf();
    void changeNotePrivee();
    void fontPanel();
    void colorPanel();

    class Maker : public KLNotesWindowMaker
    {
    public:
        std::unique_ptr<KLNotesWindow> make(MyDocument &document, int selectedUnion) override;
    };

private:
    void windowDidLoad();
    void showSelectedNote();
    void textDidChange();
    void fitTable();

    QPointer<MyDocument> m_document;
    KLNotesModel m_notes;
    QTableView *m_table = nullptr;
    QCheckBox *m_private = nullptr;
    QTextEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_font = nullptr;
    QPushButton *m_color = nullptr;
    KLNoteFormatPanels *m_panels = nullptr;
    bool m_showing = false;
    bool m_answered = false;
};
