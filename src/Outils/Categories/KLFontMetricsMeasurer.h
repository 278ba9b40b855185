#pragma once

#include "Outils/Categories/KLTextMeasurer.h"

class QPaintDevice;

// Text widths as Qt lays the text out: the font metrics of a plain text, the
// text layout of an attributed one (so kerning and font changes count as they
// will when drawn). Measures for the screen, or for the given paint device
// (a printer, an image).
class KLFontMetricsMeasurer : public KLTextMeasurer
{
public:
    explicit KLFontMetricsMeasurer(QPaintDevice *device = nullptr);

    qreal widthOfString(const QString &text, const QFont &font) const override;
    qreal widthOfAttributedString(const KLAttributedString &text) const override;

private:
    QPaintDevice *m_device;
};
