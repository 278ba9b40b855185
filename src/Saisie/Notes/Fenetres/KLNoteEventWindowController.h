#pragma once

#include "Application/Fenetres/KLWindowController.h"

class KLNote;
class KLNoteFormatPanels;
class QCheckBox;
class QPushButton;
class QTextEdit;

// Whoever opened an event's note window and receives its answer.
class KLNoteEventOwner
{
public:
    virtual ~KLNoteEventOwner() = default;
    // validated: OK (true) or Cancel (false). The owner reads the window
    // back, saves the note, and closes the window (first level).
    virtual void retourSaisieNoteEvenement(bool validated) = 0;
};

// The note window of one event ("SaisieNoteEvenement"): a formatted text
// and the private check box, with the font, colour, OK and Cancel buttons.
// Its owner fills it, reads it back and saves the note; the window only
// answers validate or cancel and never closes itself.
class KLNoteEventWindowController : public KLWindowController
{
    Q_OBJECT
public:
    KLNoteEventWindowController();
    ~KLNoteEventWindowController() override;

    KLNoteEventOwner *originOwner() const { return m_owner; }
    void setOriginOwner(KLNoteEventOwner *owner) { m_owner = owner; }
    QCheckBox *cbNotePrivee() const { return m_private; }
    QTextEdit *textViewNoteRTF() const { return m_text; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }
    QPushButton *btnFont() const { return m_font; }
    QPushButton *btnColor() const { return m_color; }

    // Fills the check box and the text from the note (its formatted text,
    // else its plain text).
    void setNote(const KLNote &note);
    // Gives the note the check box state and the text (plain and RTF),
    // without saving it.
    void storeInNote(KLNote &note) const;

    // The buttons' actions.
    void validateNoteRtf();
    void cancelNoteRtf();
    void fontPanel();
    void colorPanel();
    void hideFontAndColorPanels();

private:
    void windowDidLoad();
    void answer(bool validated);

    KLNoteFormatPanels *m_panels = nullptr;

    KLNoteEventOwner *m_owner = nullptr;
    QCheckBox *m_private = nullptr;
    QTextEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_font = nullptr;
    QPushButton *m_color = nullptr;
};
