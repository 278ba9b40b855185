#pragma once

class QTextEdit;

// Helpers on text views.
namespace KLTextViewCat
{

// When the text view is empty, forgets the style of the text that was deleted,
// so that what is typed next comes without it. A text view with content is
// left alone.
void supprimerStyleSiVide(QTextEdit *textView);

} // namespace KLTextViewCat
