/*
 * Builds the summary palette's single widget, a text view without a frame, in a parentless box
 * that the caller takes over.
 */
#include "Arbres/Fenetres/KLPaletteArbreResumeLayout.h"

#include "Arbres/Fenetres/KLArbrePaletteLayoutParts.h"

#include <QFrame>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace KLArbrePaletteLayoutParts;

KLPaletteArbreResumeOutlets PaletteArbreResume()
{
    KLPaletteArbreResumeOutlets o;
    auto *content = named(new QWidget, "PaletteArbreResume");
    o.contenuBox = content;
    QVBoxLayout *main = column(content);
    o.tvResume = named(new QTextEdit(content), "tvResume");
    o.tvResume->setReadOnly(true);
    o.tvResume->setUndoRedoEnabled(false);
    o.tvResume->setFrameShape(QFrame::NoFrame);
    // Lines wrap at the view's width, which is why the horizontal scroll bar can be switched off.
    o.tvResume->setLineWrapMode(QTextEdit::WidgetWidth);
    // The text can be selected and copied, but links do not react.
    o.tvResume->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    o.tvResume->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    main->addWidget(o.tvResume);
    content->resize(198, 160);
    return o;
}
