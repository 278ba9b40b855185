#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include "Outils/Categories/Fenetres/KLTextViewCat.h"
#include "Outils/Plateforme/KLRtfReader.h"
#include "Outils/Plateforme/KLRtfWriter.h"
#include "Saisie/Notes/KLNoteLinks.h"

#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace
{

constexpr const char *kLinkPassRunning = "klNoteLinkPass";

void linkPass(QTextEdit *view)
{
    if (view->property(kLinkPassRunning).toBool())
        return;
    view->setProperty(kLinkPassRunning, true);
    KLNoteLinks::detectLinks(*view->document());
    view->setProperty(kLinkPassRunning, false);
}

} // namespace

namespace KLNoteTextView
{

void setUp(QTextEdit *view)
{
    view->setAcceptRichText(true);
    view->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    QObject::connect(view, &QTextEdit::textChanged, view, [view] { linkPass(view); });
}

void showText(QTextEdit *view, const KLAttributedString &text)
{
    view->setProperty(kLinkPassRunning, true);
    if (text.isEmpty())
        view->clear();
    else
        KLRtfReader::read(KLRtfWriter::write(text), *view->document());
    view->setProperty(kLinkPassRunning, false);
    linkPass(view);
    KLTextViewCat::supprimerStyleSiVide(view);
}

KLAttributedString text(const QTextEdit *view)
{
    // The links are the view's presentation, not the user's formatting.
    std::unique_ptr<QTextDocument> copy(view->document()->clone());
    KLNoteLinks::removeLinks(*copy);
    return KLRtfReader::attributedStringOfDocument(*copy);
}

} // namespace KLNoteTextView
