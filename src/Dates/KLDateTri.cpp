// Sort values of date phrases, and dates moved back by a duration.
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace
{

constexpr int kFormatGedcom = 11;

// The GEDCOM phrase of a Gregorian day, month and year; without day, or
// without day and month, when they are 0.
QString phraseGregorienne(int jour, int mois, qint64 annee)
{
    CV5Date d;
    d.SetAnnee(int(std::clamp<qint64>(
                   annee, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())),
        0);
    d.SetMois(mois, 0);
    d.SetJour(mois ? jour : 0, 0);
    d.SetCalendrier('G', 0);
    return d.TexteFormat(kFormatGedcom, false, false);
}

// One month before (pas -1) or after (pas 1).
void changeDeMois(qint64 &mois, qint64 &annee, int pas)
{
    mois += pas;
    if (mois < 1) {
        mois = 12;
        --annee;
    } else if (mois > 12) {
        mois = 1;
        ++annee;
    }
}

int joursDuMois(qint64 mois, qint64 annee)
{
    return KLDate::_nombreJoursParMois(int(mois), int(annee));
}

// The first position of an upper-case ASCII word in a text, its letters in
// either case; -1 when it is not there. No other character folds to the
// letters of the words looked for, so this finds what a case-insensitive
// search of the text would, without its Unicode folding.
qsizetype chercheMot(QStringView texte, QLatin1String mot)
{
    const qsizetype n = mot.size();
    for (qsizetype i = 0; i + n <= texte.size(); ++i) {
        qsizetype k = 0;
        while (k < n) {
            const char16_t c = texte[i + k].unicode();
            const char16_t m = char16_t(mot[k].unicode());
            if (c != m && !(m >= u'A' && m <= u'Z' && c == m + (u'a' - u'A')))
                break;
            ++k;
        }
        if (k == n)
            return i;
    }
    return -1;
}

} // namespace

double KLDate::sdnFromGedcom(const QString &phrase, const QString &heure)
{
    // Runs of blanks become one, so that the first date of a range is cut
    // clean ("BET 1850  AND  1860" sorts as "1850").
    QString texte = sortDateText(phrase);
    const qsizetype et = chercheMot(texte, QLatin1String(" AND "));
    const qsizetype entre = et >= 0 ? chercheMot(texte, QLatin1String("BET ")) : -1;
    CV5Date d;
    if (et >= 0 && entre >= 0) {
        if (!d.Analyse(texte, true))
            return 0;
        QString debut = texte.left(et);
        if (entre + 4 <= debut.size())
            debut.remove(entre, 4);
        // A start that is no date by itself ("BET JUN AND DEC 1900", whose
        // year is the end's) sorts as the range reads it.
        if (debut.isEmpty() || (!d.Analyse(debut, true) && !d.Analyse(texte, true)))
            return 0;
    } else if (texte.isEmpty() || !d.Analyse(texte, true)) {
        return 0;
    }
    if (!d.AnalyseHeure(heure)) {
        d.Record().moitie[0].heure = 0;
        d.Record().moitie[0].minute = 0;
    }
    return d.ValeurTri(0);
}

int KLDate::anneeFromSdn(double valeur)
{
    if (!(valeur > 0))
        return 0;
    const auto minutes = static_cast<quint32>(std::min<double>(valeur, std::numeric_limits<quint32>::max()));
    CV5Date d;
    d.SetMinutesGregorien(qint64(minutes / 1440) * 1440);
    return d.GetAnnee(0);
}

double KLDate::sdnEndOfPeriod(const QString &annee)
{
    static const QRegularExpression entier(QStringLiteral(R"(^\s*([+-]?\d{1,9}))"));
    const QRegularExpressionMatch m = entier.match(annee);
    const int y = m.hasMatch() ? m.captured(1).toInt() : 0;
    const double valeur = sdnFromGedcom(QString::number(y + 1), QString());
    return valeur != 0 ? valeur - 0.7 : 0;
}

int KLDate::_nombreJoursParMois(int mois, int annee)
{
    switch (mois) {
    case 2:
        return (annee % 400 == 0 || (annee % 4 == 0 && annee % 100 != 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    default:
        return 30;
    }
}

KLDate KLDate::dateBySubstractingYear(qint64 annees, qint64 mois, qint64 jours) const
{
    CV5Date date;
    if (!analyse(date) || date.EstVide())
        return KLDate();

    if (jours != 0 && annees == 0 && mois == 0) {
        // A count of days, from the sort value of the day (read in this date's mode).
        const double valeur = date.ValeurTri(0) - double(jours) * minutesPerDay();
        if (!(valeur > 0))
            return KLDate();
        CV5Date jour;
        jour.SetMinutesGregorien(qint64(valeur));
        KLDate resultat;
        resultat.initWithGedcom(
            phraseGregorienne(jour.GetJour(0), jour.GetMois(0), jour.GetAnnee(0)), QString(), true);
        return resultat;
    }

    // The fields of the date in the Gregorian calendar: day and month of the
    // end, year of the start; unknown ones stay 0.
    CV5Date gregorien;
    date.CopieEnGregorien(gregorien);
    qint64 y = qint64(gregorien.GetAnnee(0)) - annees;
    qint64 m = gregorien.GetMois(1) - mois;
    qint64 d = gregorien.GetJour(1);

    if (m < 1 && mois > 0) {
        if (m == 0) {
            m = 12;
            --y;
        } else {
            const qint64 k = -m;
            m = 12 - k % 12;
            y -= k / 12 + 1;
        }
    } else if (m > 12) {
        y += (m - 1) / 12;
        m = (m - 1) % 12 + 1;
    }

    if (jours < 0 && d > 0) {
        // Days added: from the day as it stands in the month reached, forward.
        d = std::min<qint64>(d, joursDuMois(m, y)) - jours;
        while (d > joursDuMois(m, y)) {
            d -= joursDuMois(m, y);
            changeDeMois(m, y, 1);
        }
    } else {
        d -= jours;
        while (d > joursDuMois(m, y))
            --d; // the 31st becomes the last day of a shorter month
        if (jours != 0 && d < 1) {
            while (d < 1) {
                changeDeMois(m, y, -1);
                d += joursDuMois(m, y);
            }
        }
    }

    KLDate resultat;
    resultat.initWithGedcom(phraseGregorienne(int(d), int(m), y), m_timeGed, true);
    return resultat;
}
