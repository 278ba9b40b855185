#pragma once

#include "Outils/Categories/KLAttributedString.h"

class QTextEdit;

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
} // namespace KLNoteTextView
