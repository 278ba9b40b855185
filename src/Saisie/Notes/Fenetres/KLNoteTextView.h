#pragma once

#include "Outils/Categories/KLAttributedString.h"

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QTextEdit;
class QWidget;

// The formatted text view of the note windows: rich text without a ruler,
// whose web and mail addresses become links as they are typed.
namespace KLNoteTextView
{
// Sets the view up (rich text, link pass after every change).
void setUp(QTextEdit *view);
// Replaces the view's content with the text, links marked.
void showText(QTextEdit *view, const KLAttributedString &text);
// The view's whole content.
KLAttributedString text(const QTextEdit *view);

// The row under a note: the private check box, the font and colour
// buttons, then Cancel and OK.
struct Buttons {
    QCheckBox *privee = nullptr;
    QPushButton *font = nullptr;
    QPushButton *color = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *ok = nullptr;
};
QHBoxLayout *makeButtonRow(QWidget *parent, Buttons &buttons);
} // namespace KLNoteTextView
