/*
 * Moves formatted text in and out of a QTextEdit while keeping its addresses marked as links.
 * Loading passes the text through RTF into the document and then marks the links; reading back
 * strips them from a copy, so they never reach the stored text. After setUp, each change of the
 * view runs the link pass, and a flag kept on the view stops that pass from triggering itself.
 */
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include "Outils/Categories/Fenetres/KLTextViewCat.h"
#include "Outils/Plateforme/KLRtfReader.h"
#include "Outils/Plateforme/KLRtfWriter.h"
#include "Saisie/Notes/KLNoteLinks.h"

#include "Outils/Categories/KLStringCat.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace
{

// Name of a dynamic property set on the view itself, so each text view has its own flag without a
// subclass.
constexpr const char *kLinkPassRunning = "klNoteLinkPass";

void linkPass(QTextEdit *view)
{
    // Marking a link changes formats, which makes the view emit textChanged again and come back
    // here; without this test the pass would re-enter itself.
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
    // Holds the link pass back while the document is being replaced; it then runs once, by hand,
    // on the complete text.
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
    // Working on a clone leaves the user's view, with its cursor and undo history, untouched. The
    // clone has no parent, so the unique_ptr must delete it.
    KLNoteLinks::removeLinks(*copy);
    return KLRtfReader::attributedStringOfDocument(*copy);
}

QHBoxLayout *makeButtonRow(QWidget *parent, Buttons &buttons)
{
    auto loc = [](const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); };
    auto *row = new QHBoxLayout;
    // The parent widget owns the check box and buttons; the struct only lends their addresses. The
    // row itself has no parent yet, so the caller must add it to a layout, which takes it over.
    buttons.privee = new QCheckBox(loc("KLLOC_NOTES_PRIVEE"), parent);
    buttons.privee->setObjectName(QStringLiteral("cbNotePrivee"));
    buttons.font = new QPushButton(loc("KLLOC_NOTES_POLICE"), parent);
    buttons.color = new QPushButton(loc("KLLOC_NOTES_COULEUR"), parent);
    buttons.cancel = new QPushButton(loc("KLLOC_NOTES_ANNULER"), parent);
    buttons.ok = new QPushButton(loc("KLLOC_NOTES_OK"), parent);
    // Return in the text is a new line, not OK.
    buttons.ok->setDefault(true);
    buttons.ok->setAutoDefault(false);
    row->addWidget(buttons.privee);
    row->addSpacing(12);
    row->addWidget(buttons.font);
    row->addWidget(buttons.color);
    row->addStretch(1);
    row->addWidget(buttons.cancel);
    row->addWidget(buttons.ok);
    return row;
}

} // namespace KLNoteTextView
