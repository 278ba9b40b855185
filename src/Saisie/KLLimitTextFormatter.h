#pragma once

#include "Saisie/KLFormatterValidator.h"

// Keeps a field's text to a maximum number of UTF-16 units: a longer text is
// cut to its first characters, never inside a character written with two
// units, and the caret goes to its end.
class KLLimitTextFormatter : public KLFormatterValidator
{
    Q_OBJECT
public:
    static constexpr qint64 kDefaultMaximum = 50;

    explicit KLLimitTextFormatter(QObject *parent = nullptr);

    qint64 maxNombreCaracteres() const { return m_max; }
    void setMaxNombreCaracteres(qint64 maximum) { m_max = maximum; }
    // A form that made the formatter has finished loading: the maximum goes
    // back to the default until a window sets another.
    void awakeFromNib() { m_max = kDefaultMaximum; }

    static QString stringForObjectValue(const QString *value) { return value ? *value : QString(); }
    static QString getObjectValue(const QString &text) { return text; }

    // The text cut to the maximum (as it stands when it fits; a negative
    // maximum never cuts).
    static QString limited(const QString &text, qint64 maximum);

    Verdict isPartialStringValid(Edit &edit) override;

private:
    qint64 m_max = kDefaultMaximum;
};
