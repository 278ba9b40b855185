/*
 * Shows one event's note for editing and hands the user's answer to an owner. The constructor
 * builds the window and its widgets; the owner then sets itself with setOriginOwner and loads the
 * note with setNote. OK and Cancel both end in answer, which calls the owner back with true or
 * false. Until storeInNote copies them into a note, the edits live only in the widgets.
 */
#include "Saisie/Notes/Fenetres/KLNoteEventWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLNote.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"
#include "Saisie/Notes/KLNotesModel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

KLNoteEventWindowController::KLNoteEventWindowController()
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("SaisieNoteEvenement"));
    setWindow(win);
    // windowDidLoad fills the window it gets from window(), so setWindow must come first.
    windowDidLoad();
    awakeFromNib();
}

KLNoteEventWindowController::~KLNoteEventWindowController()
{
    // Cuts the connections from every descendant of the window to this object, so that a signal
    // emitted during teardown cannot call a slot of a half-destroyed controller.
    if (KLWindow *win = window())
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
}

void KLNoteEventWindowController::windowDidLoad()
{
    KLWindow *win = window();
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    m_text = new QTextEdit(content);
    m_text->setObjectName(QStringLiteral("textViewNoteRTF"));
    KLNoteTextView::setUp(m_text);
    column->addWidget(m_text, 1);

    KLNoteTextView::Buttons buttons;
    column->addLayout(KLNoteTextView::makeButtonRow(content, buttons));
    m_private = buttons.privee;
    m_font = buttons.font;
    m_color = buttons.color;
    m_cancel = buttons.cancel;
    m_ok = buttons.ok;
    win->setCentralWidget(content);
    win->resize(560, 380);

    m_panels = new KLNoteFormatPanels(m_text, win);
    connect(m_ok, &QPushButton::clicked, this, &KLNoteEventWindowController::validateNoteRtf);
    connect(m_cancel, &QPushButton::clicked, this, &KLNoteEventWindowController::cancelNoteRtf);
    connect(m_font, &QPushButton::clicked, this, &KLNoteEventWindowController::fontPanel);
    connect(m_color, &QPushButton::clicked, this, &KLNoteEventWindowController::colorPanel);
    m_text->setFocus();
}

void KLNoteEventWindowController::setNote(const KLNote &note)
{
    m_private->setChecked(note.notePrivee());
    KLNoteTextView::showText(m_text, KLNotesModel::formattedText(note, true));
    m_text->moveCursor(QTextCursor::Start);
}

void KLNoteEventWindowController::storeInNote(KLNote &note) const
{
    note.setNotePrivee(m_private->isChecked());
    // The trimmed string serves only for the test: a note of two spaces and a line break is stored
    // as empty, while " abc " keeps its outer spaces.
    const KLAttributedString text = KLNoteTextView::text(m_text);
    // Nothing but white space is no text: the note is then deleted.
    note.setAtStrNote(text.string().trimmed().isEmpty() ? KLAttributedString() : text);
}

void KLNoteEventWindowController::validateNoteRtf()
{
    answer(true);
}

void KLNoteEventWindowController::cancelNoteRtf()
{
    answer(false);
}

void KLNoteEventWindowController::fontPanel()
{
    m_panels->toggleFontPanel();
}

void KLNoteEventWindowController::colorPanel()
{
    m_panels->toggleColorPanel();
}

void KLNoteEventWindowController::hideFontAndColorPanels()
{
    m_panels->hidePanels();
}

void KLNoteEventWindowController::answer(bool validated)
{
    // The panels are hidden before the call, since the owner closes the window in its reply. With
    // no owner set, a click on OK or Cancel only hides the panels.
    hideFontAndColorPanels();
    if (m_owner)
        m_owner->retourSaisieNoteEvenement(validated);
}
