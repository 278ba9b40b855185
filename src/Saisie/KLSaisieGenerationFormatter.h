#pragma once

#include "Saisie/KLFormatterValidator.h"

#include <QVariant>

// A count of generations from 1 to a maximum, digits only. While typing, a
// text of digits that reads below 1 ("", "0") may stand as an unfinished
// count; the field holds a count only when editing ends on one.
class KLSaisieGenerationFormatter : public KLFormatterValidator
{
    Q_OBJECT
public:
    static constexpr quint64 kDefaultMaximum = 999;

    explicit KLSaisieGenerationFormatter(QObject *parent = nullptr);

    quint64 nombreMaxi() const { return m_max; }
    void setNombreMaxi(quint64 maximum) { m_max = maximum; }

    // A number's decimal text; a text itself, or "0" when empty; "0" for no
    // value or a value of another type.
    static QString stringForObjectValue(const QVariant &value);
    static QString getObjectValue(const QString &text) { return text; }

    // The text read as a 32-bit count: its leading digits, saturated.
    static qint32 countOf(const QString &text);

    Verdict isPartialStringValid(Edit &edit) override;

private:
    quint64 m_max = kDefaultMaximum;
};
