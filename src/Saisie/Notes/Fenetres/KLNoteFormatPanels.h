#pragma once

#include <QObject>
#include <QPointer>

class QColorDialog;
class QFontDialog;
class QTextEdit;
class QWidget;

// The font and colour panels of a note window: non-modal dialogs that
// apply the chosen font or colour to the selection (or the typing) of the
// note's text view as the user picks them. Each is made on first use.
class KLNoteFormatPanels : public QObject
{
    Q_OBJECT
public:
    KLNoteFormatPanels(QTextEdit *textView, QWidget *owner);
    ~KLNoteFormatPanels() override;

    // Shows the panel when hidden, hides it when shown.
    void toggleFontPanel();
    void toggleColorPanel();
    // Hides both panels that exist.
    void hidePanels();

    QFontDialog *fontPanel() const;
    QColorDialog *colorPanel() const;

private:
    QPointer<QTextEdit> m_text;
    QPointer<QWidget> m_owner;
    QPointer<QFontDialog> m_font;
    QPointer<QColorDialog> m_color;
};
