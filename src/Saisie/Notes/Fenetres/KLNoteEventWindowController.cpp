#include "Saisie/Notes/Fenetres/KLNoteEventWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLNote.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"
#include "Saisie/Notes/KLNotesModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLNoteEventWindowController::KLNoteEventWindowController()
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("SaisieNoteEvenement"));
    setWindow(win);
    windowDidLoad();
    awakeFromNib();
}

KLNoteEventWindowController::~KLNoteEventWindowController()
{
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

    auto *buttons = new QHBoxLayout;
    m_private = new QCheckBox(loc("KLLOC_NOTES_PRIVEE"), content);
    m_private->setObjectName(QStringLiteral("cbNotePrivee"));
    m_font = new QPushButton(loc("KLLOC_NOTES_POLICE"), content);
    m_color = new QPushButton(loc("KLLOC_NOTES_COULEUR"), content);
    m_cancel = new QPushButton(loc("KLLOC_NOTES_ANNULER"), content);
    m_ok = new QPushButton(loc("KLLOC_NOTES_OK"), content);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(false);
    buttons->addWidget(m_private);
    buttons->addSpacing(12);
    buttons->addWidget(m_font);
    buttons->addWidget(m_color);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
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
    hideFontAndColorPanels();
    if (m_owner)
        m_owner->retourSaisieNoteEvenement(validated);
}
