// Ages and durations in the nine age styles: sentences (1, 2, 3, 8), compact
// forms (0, 4, 5) and the number and unit columns of printed tables (6, 7).
// The elapsed time is the date engine's calendar difference between the two
// dates: whole years, months and days as the calendar counts them.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Dates/CV5Date.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// amountOf picks between the two forms of each unit by count. The between cases of strAgeAtDate
// compare the chosen texts to tell whether both bounds share a unit, so equal texts count as one
// unit.
struct UnitWords {
    QString an, ans, mois, moiss, jour, jours;
};

UnitWords unitWords(int style)
{
    // The short styles give singular and plural the same initial, so 1 month and 5 months count as
    // one unit when a range is written.
    if (style == 0 || style == 5) {
        const QString an = text("KLLOC_AN_INITIALE"), mois = text("KLLOC_MOIS_INITIALE"),
                      jour = text("KLLOC_JOUR_INITIALE");
        return { an, an, mois, mois, jour, jour };
    }
    UnitWords words { text("KLLOC_AN"), text("KLLOC_ANS"), text("KLLOC_MOIS"), text("KLLOC_MOISS"),
        text("KLLOC_JOUR"), text("KLLOC_JOURS") };
    // Style 8 changes the year words alone; months and days read as in the other sentence styles.
    if (style == 8) {
        words.an = text("KLLOC_DUREE_AN");
        words.ans = text("KLLOC_DUREE_ANS");
    }
    return words;
}

// One bound of the elapsed time: whole years, months 0 to 11, days.
struct Elapsed {
    int years = 0;
    int months = 0;
    int days = 0;
};

// The number shown for one bound and its unit.
struct Amount {
    int count = 0;
    QString number; // the count as text, or the less-than-one text
    QString unit;
};

// Picks the unit by size: from 2 years on, years with the months dropped; from 1 month up to 2
// years, months; below that, days. So 2 years 11 months gives 2 years, 1 year 3 months gives 15
// months, and 0 years 0 months 9 days gives 9 days. dayPrecise matters when all three parts are
// zero: it chooses between less than one day and less than one year.
Amount amountOf(const Elapsed &e, bool dayPrecise, int style, const UnitWords &w)
{
    const bool compact = style == 0;
    const QString lessThanOne = text("KLLOC_MOINS_D_UN");
    Amount a;
    if (e.years >= 2) {
        a.count = e.years;
        a.number = QString::number(a.count);
        a.unit = w.ans;
    } else if (e.months > 0 || e.years == 1) {
        a.count = 12 * e.years + e.months;
        a.number = QString::number(a.count);
        a.unit = a.count == 1 ? w.mois : w.moiss;
    } else if (e.days > 0 || dayPrecise) {
        a.count = e.days;
        // count stays 0 while number holds the less-than-one text: the sentence templates print
        // number, styles 0 and 6 print count.
        a.number = e.days == 0 ? lessThanOne : QString::number(e.days);
        a.unit = e.days <= 1 ? w.jour : w.jours;
    } else {
        a.count = 0;
        a.number = lessThanOne;
        // Neither date difference nor precision supports a unit here, so the compact form and the
        // table columns show a bare 0, while a sentence says less than one year.
        a.unit = (compact || style == 6 || style == 7) ? QString() : w.an;
    }
    return a;
}

// The values index the five rows of each table in sentenceTemplates, so their order and the order
// of the rows must change together.
enum Qualifier { kNone = 0, kAfter = 1, kBefore = 2, kBetween = 3, kAbout = 4 };

// The sentence templates by qualifier: the keys without and with the
// probable mark.
struct Templates {
    const char *plain;
    const char *probable;
};

// q must lie in 0 to 4, which strAgeAtDate ensures before the call. The sex matters for style 2
// alone. Where both keys of a row are equal, the probable mark does not show in the sentence.
Templates sentenceTemplates(int style, int q, bool female)
{
    if (style == 2) {
        static const Templates male[5] = {
            { "KLLOC_AGE_DE_M", "KLLOC_PROBA_AGE_DE_M" },
            { "KLLOC_AGE_DE_AN_AU_MOINS_M", "KLLOC_AGE_DE_AN_AU_MOINS_M" },
            { "KLLOC_AGE_DE_MOINS_DE_M", "KLLOC_PROBA_AGE_DE_MOINS_DE_M" },
            { "KLLOC_AGE_DE_ENTRE_M", "KLLOC_AGE_DE_ENTRE_M" },
            { "KLLOC_AGE_DE_ENVIRON_M", "KLLOC_AGE_DE_ENVIRON_M" },
        };
        static const Templates femaleKeys[5] = {
            { "KLLOC_AGE_DE_F", "KLLOC_PROBA_AGE_DE_F" },
            { "KLLOC_AGE_DE_AN_AU_MOINS_F", "KLLOC_AGE_DE_AN_AU_MOINS_F" },
            { "KLLOC_AGE_DE_MOINS_DE_F", "KLLOC_PROBA_AGE_DE_MOINS_DE_F" },
            { "KLLOC_AGE_DE_ENTRE_F", "KLLOC_AGE_DE_ENTRE_F" },
            { "KLLOC_AGE_DE_ENVIRON_F", "KLLOC_AGE_DE_ENVIRON_F" },
        };
        return female ? femaleKeys[q] : male[q];
    }
    if (style == 3) {
        static const Templates keys[5] = {
            { "KLLOC_A_L_AGE_DE", "KLLOC_PROBA_A_L_AGE_DE" },
            { "KLLOC_A_L_AGE_DE_AN_AU_MOINS", "KLLOC_PROBA_A_L_AGE_DE_AN_AU_MOINS" },
            { "KLLOC_A_L_AGE_DE_MOINS_DE", "KLLOC_PROBA_A_L_AGE_DE_MOINS_DE" },
            { "KLLOC_A_L_AGE_DE_ENTRE", "KLLOC_PROBA_A_L_AGE_DE_ENTRE" },
            { "KLLOC_A_L_AGE_DE_ENVIRON", "KLLOC_A_L_AGE_DE_ENVIRON" },
        };
        return keys[q];
    }
    // Styles 1 and 8 share this table; they differ by the year words that unitWords supplies.
    static const Templates keys[5] = {
        { "KLLOC_X_AN", "KLLOC_PROBA_X_AN" },
        { "KLLOC_X_AN_AU_MOINS", "KLLOC_PROBA_X__AN_AU_MOINS" },
        { "KLLOC_MOINS_X_ANS", "KLLOC_PROBA_MOINS_X_ANS" },
        { "KLLOC_DE_ENTRE", "KLLOC_PROBA_DE_ENTRE" },
        { "KLLOC_XANS_ENVIRON", "KLLOC_XANS_ENVIRON" },
    };
    return keys[q];
}

// Fills "%1", "%2", "%an" and "%a2" in one pass: what is put in is never
// read again, so a value holding a placeholder stays as it is.
QString fillTemplate(const QString &pattern, const Amount &first, const Amount &second)
{
    QString out;
    out.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QStringView rest = QStringView(pattern).mid(i);
        if (rest.startsWith(QLatin1String("%an"))) {
            out += first.unit;
            // Two steps here and one from the loop pass the three characters of the placeholder;
            // the two-character ones below add one.
            i += 2;
        } else if (rest.startsWith(QLatin1String("%a2"))) {
            out += second.unit;
            i += 2;
        } else if (rest.startsWith(QLatin1String("%1"))) {
            out += first.number;
            i += 1;
        } else if (rest.startsWith(QLatin1String("%2"))) {
            out += second.number;
            i += 1;
        } else {
            out += pattern.at(i);
        }
    }
    return out;
}

QString n(int value)
{
    return QString::number(value);
}

// Whether a date has a day in its start half, and in its end half (a
// single date's end is its start).
bool startHasDay(const CV5Date &d)
{
    return d.GetJour(0) > 0;
}

bool endHasDay(const CV5Date &d)
{
    return d.GetMotCle(1) == CV5Date::kEt ? d.GetJour(1) > 0 : d.GetJour(0) > 0;
}

// The compact forms put a space before a unit that may be empty: style 0 builds "<0 " for less
// than a year without precise days, and this leaves "<0".
QString trimmedAtEnd(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

QString KLIndividu::strAgeAtEvent(const KLEvenement &event, int style) const
{
    const std::optional<KLEvenement> naissance = mainEventForStrings(false);
    if (!naissance || naissance->dateTri() == 0)
        return QString();
    // The person's own birth has no age to show. The owner is compared too, so that someone else's
    // birth, such as a child's, still gets one.
    if (event.eventType() == KLEvenement::kNaissance && event.codeProprietaire() == codeID())
        return QString();
    return strAgeAtDate(event.strDateWithoutComment(), naissance->strDateWithoutComment(), style);
}

// The later date comes first. The result is empty for a style outside 0 to 8, for a date that
// cannot be used and for a difference that cannot be computed or is negative, so callers need no
// error path.
QString KLIndividu::strAgeAtDate(const QString &dateLater, const QString &dateEarlier, int style) const
{
    if (style < 0 || style > 8)
        return QString();
    CV5Date a, b;
    // The second date is read if the first could be. The loop below, not these return values,
    // decides whether both can be used.
    if (a.Analyse(dateLater, true))
        b.Analyse(dateEarlier, true);
    for (const CV5Date *d : { &a, &b }) {
        if (d->GetMotCle(0) == CV5Date::kEstimee || d->ValeurTri(0) == 0 || !d->EstValide() || d->EstVide())
            return QString();
    }
    CV5Date ecart;
    if (!b.CalculeEcart(a, ecart))
        return QString();

    // The difference holds months and days counted from 1, so one is taken off each: a stored 30
    // years, month 4, day 16 means 30 years, 3 months, 15 days elapsed.
    const Elapsed minimum { ecart.GetAnnee(0), ecart.GetMois(0) - 1, ecart.GetJour(0) - 1 };
    const Elapsed maximum { ecart.GetAnnee(1), ecart.GetMois(1) - 1, ecart.GetJour(1) - 1 };
    // This also catches a month or day stored as 0, which has become -1 above.
    if (minimum.years < 0 || minimum.months < 0 || minimum.days < 0)
        return QString();
    // A keyword outside the five known ones counts as none, which keeps q a valid row index for
    // sentenceTemplates.
    const int q = ecart.GetMotCle(0) >= kNone && ecart.GetMotCle(0) <= kAbout ? ecart.GetMotCle(0) : kNone;
    // Probable: one date is about and the other after, before or between.
    const auto bounded = [](int k) { return k == kAfter || k == kBefore || k == kBetween; };
    const int ka = a.GetMotCle(0), kb = b.GetMotCle(0);
    // Two about dates, or an about date beside one without a keyword, do not make the result
    // probable.
    const bool probable = (ka == kAbout && bounded(kb)) || (kb == kAbout && bounded(ka));
    // Both dates need a day for a zero difference to mean less than one day. Two dates that give
    // just the same year yield less than one year instead.
    const bool startPrecise = startHasDay(a) && startHasDay(b);
    const bool endPrecise = endHasDay(a) && endHasDay(b);

    const UnitWords words = unitWords(style);
    const Amount first = amountOf(minimum, startPrecise, style, words);
    const Amount second = amountOf(maximum, endPrecise, style, words);
    QString out;
    switch (style) {
    case 1:
    case 2:
    case 3:
    case 8: {
        const Templates keys = sentenceTemplates(style, q, m_sexe == kSexeFeminin);
        out = fillTemplate(text(probable ? keys.probable : keys.plain), first, second);
        break;
    }
    case 0:
        switch (q) {
        case kNone:
            out = (probable ? QStringLiteral("~") : QString()) + n(first.count) + QLatin1Char(' ')
                + first.unit;
            break;
        case kBefore:
            out = QStringLiteral("<") + n(first.count) + QLatin1Char(' ') + first.unit;
            break;
        case kAfter:
            out = QStringLiteral(">=") + n(first.count) + QLatin1Char(' ') + first.unit;
            break;
        case kBetween:
            // A shared unit is written once at the end, as in "<>2&5 " and the unit. With 18
            // months and 3 years each number carries its own: "<>18", the month initial, "&3 " and
            // the year initial.
            out = first.unit == second.unit ? QStringLiteral("<>") + n(first.count) + QLatin1Char('&')
                    + n(second.count) + QLatin1Char(' ') + second.unit
                                            : QStringLiteral("<>") + n(first.count) + first.unit
                    + QLatin1Char('&') + n(second.count) + QLatin1Char(' ') + second.unit;
            break;
        default:
            out = QStringLiteral("~") + n(first.count) + QLatin1Char(' ') + first.unit;
            break;
        }
        break;
    case 4:
        // Style 4 counts whole years whatever the size, so 1 year 11 months shows 1 and anything
        // under a year shows 0.
        switch (q) {
        case kNone:
            out = (probable ? QStringLiteral("~ ") : QString()) + n(minimum.years);
            break;
        case kBefore:
            out = QStringLiteral("< ") + n(minimum.years);
            break;
        case kAfter:
            out = QStringLiteral(">= ") + n(minimum.years);
            break;
        case kBetween:
            out = QStringLiteral("<> ") + n(minimum.years) + QStringLiteral(" & ") + n(maximum.years);
            break;
        default:
            out = QStringLiteral("~ ") + n(minimum.years);
            break;
        }
        break;
    case 5:
        // Style 5 has the same thresholds as amountOf but drops the qualifier, the probable mark
        // and the upper bound. Years stand without a unit, and other units follow the number with
        // no space: 1 year 3 months gives 15 and the month initial.
        if (minimum.years >= 2)
            out = n(minimum.years);
        else if (minimum.months > 0 || minimum.years == 1)
            out = n(12 * minimum.years + minimum.months) + words.mois;
        else if (minimum.days > 0 || startPrecise)
            out = n(minimum.days) + words.jour;
        else
            out = n(0);
        break;
    case 6:
        switch (q) {
        case kNone:
            out = (probable ? QStringLiteral("~") : QString()) + n(first.count);
            break;
        case kBefore:
            out = QStringLiteral("<") + n(first.count);
            break;
        case kAfter:
            out = QStringLiteral(">=") + n(first.count);
            break;
        case kBetween:
            // Styles 6 and 7 fill neighbouring columns and must split a range alike. For 2 to 5
            // years, 6 gives "<>2&5" and 7 the unit. For 18 months to 3 years, 6 gives "<>18" with
            // its unit and 7 gives "&3 " with the year word.
            out = first.unit == second.unit
                ? QStringLiteral("<>") + n(first.count) + QLatin1Char('&') + n(second.count)
                : QStringLiteral("<>") + n(first.count) + first.unit;
            break;
        default:
            out = QStringLiteral("~") + n(first.count);
            break;
        }
        break;
    case 7:
        if (q == kBetween)
            out = first.unit == second.unit
                ? second.unit
                : QStringLiteral("&") + n(second.count) + QLatin1Char(' ') + second.unit;
        else
            out = first.unit;
        break;
    default:
        break;
    }
    return trimmedAtEnd(out);
}
