/*
 * Gives the letter for a small index and rewrites Roman numerals that follow a space as Arabic
 * digits. The rewriting is one pass from left to right that looks up the text after each space in
 * a shared list, where a numeral's position plus one is its value.
 */
#include "Outils/Categories/KLStringCatNumbering.h"

#include <QStringList>

namespace
{

// The numerals of 1 to 30, in order.
QStringList romanNumerals()
{
    static const QStringList numerals = [] {
        const char *const units[] = { "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" };
        QStringList list;
        // Tens are repeated X's and units come from the table, so 27 is "XX" + "VII"; this holds
        // only below 40, which needs "XL".
        for (int value = 1; value <= 30; ++value)
            list << QString(value / 10, QLatin1Char('X')) + QLatin1String(units[value % 10]);
        return list;
    }();
    return numerals;
}

} // namespace

namespace KLStringCat
{

QString letterAtIndex(qint64 index)
{
    if (index < 1 || index > 26)
        return QString();
    return QString(QChar(char16_t(u'A' + index - 1)));
}

QString replaceCaracteresRomains(const QString &text)
{
    const QStringList numerals = romanNumerals();
    QString result;
    result.reserve(text.size());
    qsizetype position = 0;
    while (position < text.size()) {
        const QChar c = text.at(position);
        result += c;
        ++position;
        if (c != QLatin1Char(' '))
            continue;
        int value = 0;
        qsizetype length = 0;
        for (int i = 0; i < numerals.size(); ++i) {
            const QString &numeral = numerals.at(i);
            // Only a strictly longer match replaces the last one: for "XIV", X gives 10, XI gives
            // 11, then XIV gives 14.
            if (numeral.size() > length && QStringView(text).mid(position).startsWith(numeral)) {
                value = i + 1;
                length = numeral.size();
            }
        }
        if (length > 0) {
            result += QString::number(value);
            position += length;
        }
    }
    return result;
}

} // namespace KLStringCat
