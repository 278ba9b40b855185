#pragma once

#include "Outils/Categories/KLRange.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QLineF>
#include <QList>

// The profession field: a text field that underlines the professions of the
// family file's dictionary named in its text. The owner gives the ranges of
// the text to underline; the lines follow the text as it scrolls inside the
// field, and an edit drops them until the owner gives new ones.
class KLProfessionTextField : public KLTextField
{
    Q_OBJECT
public:
    explicit KLProfessionTextField(QWidget *parent = nullptr);
    ~KLProfessionTextField() override;

    // Ranges of the text (positions in UTF-16 units); parts beyond the text
    // are left out.
    void setUnderlinedRanges(const QList<KLRange> &ranges);
    const QList<KLRange> &underlinedRanges() const { return m_ranges; }

    // The lines drawn under the ranges, in the field's coordinates, as the
    // text is scrolled now; only the parts within the text frame.
    QList<QLineF> underlineLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The horizontal position of the text's position, as the text scrolls.
    qreal xForPosition(qsizetype position) const;

    QList<KLRange> m_ranges;
};
