/*
 * Lets the user restyle a note's text through two dialogs that stay open beside it. A toggle
 * creates its dialog on first use, loads it with the format at the text cursor and shows it; each
 * later choice goes straight to the text view by signal. The pointers to the view and the dialogs
 * clear themselves when their object is deleted, so each use tests them first.
 */
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QTextEdit>

KLNoteFormatPanels::KLNoteFormatPanels(QTextEdit *textView, QWidget *owner)
    : QObject(owner)
    , m_text(textView)
    , m_owner(owner)
{
}

KLNoteFormatPanels::~KLNoteFormatPanels()
{
    // The dialogs are children of the owner widget, not of this object. If the owner has already
    // deleted them the pointers are null, and deleting null does nothing.
    delete m_font;
    delete m_color;
}

QFontDialog *KLNoteFormatPanels::fontPanel() const
{
    return m_font;
}

QColorDialog *KLNoteFormatPanels::colorPanel() const
{
    return m_color;
}

void KLNoteFormatPanels::toggleFontPanel()
{
    if (!m_font) {
        m_font = new QFontDialog(m_owner);
        // Without buttons there is no accept step: currentFontChanged below is what applies the
        // choice.
        m_font->setOption(QFontDialog::NoButtons);
        m_font->setModal(false);
        m_font->setWindowModality(Qt::NonModal);
        connect(m_font, &QFontDialog::currentFontChanged, this, [this](const QFont &font) {
            if (m_text)
                m_text->setCurrentFont(font);
        });
    }
    if (m_font->isVisible()) {
        m_font->hide();
        return;
    }
    // Done at each showing, not just at creation, because the cursor may have moved to text in
    // another font since.
    if (m_text)
        m_font->setCurrentFont(m_text->currentFont());
    m_font->show();
    m_font->raise();
}

void KLNoteFormatPanels::toggleColorPanel()
{
    if (!m_color) {
        m_color = new QColorDialog(m_owner);
        m_color->setOption(QColorDialog::NoButtons);
        m_color->setModal(false);
        m_color->setWindowModality(Qt::NonModal);
        connect(m_color, &QColorDialog::currentColorChanged, this, [this](const QColor &color) {
            if (m_text)
                m_text->setTextColor(color);
        });
    }
    if (m_color->isVisible()) {
        m_color->hide();
        return;
    }
    if (m_text)
        m_color->setCurrentColor(m_text->textColor());
    m_color->show();
    m_color->raise();
}

void KLNoteFormatPanels::hidePanels()
{
    // Null until the first toggle. The dialogs are hidden, not deleted, so the next toggle reuses
    // them.
    if (m_font)
        m_font->hide();
    if (m_color)
        m_color->hide();
}
