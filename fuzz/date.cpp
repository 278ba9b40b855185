// Dates as the entry fields read what is typed, in English and in French,
// and as a stored phrase is read back. The first byte chooses the language
// (bit 0: French) and the day/month order (bit 1: the other order than the
// language's own); the rest is UTF-8 text, the date before the first tab and
// the time after it.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLLocalizer.h"

namespace
{

// The program as it runs in a language and order, set again only when the
// input asks for another one (the tables of words are made per language).
void runIn(bool french, bool otherOrder)
{
    static int current = -1;
    const int wanted = (french ? 1 : 0) | (otherOrder ? 2 : 0);
    if (wanted == current)
        return;
    current = wanted;
    KLLocalizer::instance().setLanguage(french ? QStringLiteral("fr") : QStringLiteral("en"));
    const int ordre = french ? 1 : 2;
    KLDate::initDateWithOrder(otherOrder ? 3 - ordre : ordre);
    CV5Date::ChargeTextesLocalises();
}

} // namespace

int klFuzzDate(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    runIn(data[0] & 1, data[0] & 2);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QString date = tab < 0 ? text : text.left(tab);
    const QString time = tab < 0 ? QString() : text.mid(tab + 1);

    // Typed in an entry field.
    QString shown;
    (void)KLDate::isDateStringValide(date, shown);
    (void)KLDate::isTimeStringValide(time, date, shown);
    const QString stored = KLDate::dateTextGedcomFromSaisie(date);
    (void)KLDate::dateTextFromSaisie(date, 7);

    // Read back as stored, and the same text taken as a stored phrase.
    for (const QString &phrase : { stored, date }) {
        const KLDate value = KLDate().initWithGedcom(phrase, time);
        (void)value.isValide();
        (void)value.estVide();
        (void)value.gregorianYear();
        (void)value.month();
        (void)value.day();
        (void)value.strYearNoKeyword();
        (void)value.canBeBefore(stored);
        (void)KLDate::sdnFromGedcom(phrase, time);
        (void)KLDate::isDateGedcomApproximative(phrase);
        for (int format : { 1, 7, 9 })
            (void)KLDate::dateTextFromGedcom(phrase, format, true, false);
    }
    return 0;
}
