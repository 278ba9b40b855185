/*
 * Clears the typing format of an empty text edit.
 */
#include "Outils/Categories/Fenetres/KLTextViewCat.h"

#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>

namespace KLTextViewCat
{

void supprimerStyleSiVide(QTextEdit *textView)
{
    if (!textView || !textView->document()->isEmpty())
        return;
    // The undo history goes too, because setPlainText clears it on each call.
    textView->setPlainText(QStringLiteral("a"));
    textView->setPlainText(QString());
    textView->setCurrentCharFormat(QTextCharFormat());
}

} // namespace KLTextViewCat
