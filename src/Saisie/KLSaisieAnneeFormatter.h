#pragma once

#include "Saisie/KLFormatterValidator.h"

// A field that holds one year as typed, from -4712 to 3453. Characters that
// no year holds are refused while typing; a text of year characters whose
// value is out of range (or 0, except "0" itself) may stand while typing but
// does not end editing.
class KLSaisieAnneeFormatter : public KLFormatterValidator
{
    Q_OBJECT
public:
    static constexpr int kPremiereAnnee = -4712;
    static constexpr int kDerniereAnnee = 3453;

    explicit KLSaisieAnneeFormatter(QObject *parent = nullptr);

    static QString stringForObjectValue(const QString *value) { return value ? *value : QString(); }
    // Whether the text is a year (or blank); the value is always the text
    // exactly as typed.
    static bool getObjectValue(QString &value, const QString &text);

    // The text's characters are those of a year: "-" only first, then
    // digits and spaces (surrounding spaces and tabs ignored).
    static bool hasYearCharacters(const QString &text);
    static bool isAcceptedYear(const QString &text);

    Verdict isPartialStringValid(Edit &edit) override;
};
