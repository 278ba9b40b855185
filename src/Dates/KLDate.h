#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class CV5Date;

// The date value of the data model. A date is held as texts (a GEDCOM or typed
// date phrase, possibly followed by a free comment that begins with "(", and a
// time) and read through the date engine (CV5Date) by each operation; the
// value keeps nothing parsed between calls.
//
// The text operations are class operations: they read none of the fields
// (callers may also send them to KLDate::date()). Display format numbers are
// those of CV5Date::TexteFormat (7 day, month name, year; 9 keyword symbol and
// year; 11 GEDCOM form; 13 24-hour time). A result that is an empty text means
// that the input did not parse.
//
// A KLDate is a plain value, used by one thread at a time; the class
// operations may run on any thread. Each thread keeps a copy of the words the
// normalisation writes, made again when the language or the engine's keyword
// words change, and the display texts and GEDCOM phrases it wrote lately, by
// text, format and options, dropped when the language, the day/month order or
// the keyword words change.
class KLDate
{
public:
    // --- Construction and fields ---------------------------------------------

    // No phrase, no time, read as typed (isGedcom false).
    KLDate() = default;
    static KLDate date() { return KLDate(); }
    // Sets both texts; the phrase is read as a GEDCOM phrase unless told otherwise.
    KLDate &initWithGedcom(const QString &dateGed, const QString &timeGed);
    KLDate &initWithGedcom(const QString &dateGed, const QString &timeGed, bool isGedcom);
    // Reads a date record of the older file format: the engine's 22-byte
    // record with its two years big-endian. The phrase becomes its GEDCOM form
    // and the time its 24-hour form ("0:00", no time and a rejected time all
    // give an empty time); an empty, invalid or short record gives an empty
    // date. isGedcom becomes true, as for any GEDCOM phrase.
    KLDate &initWithData(const QByteArray &data);
    // Today (see aujourdhui) as a GEDCOM phrase, read day first whatever the
    // program's day/month order; no time.
    static KLDate dateDuJour();
    // Sets the program-wide day/month order: 1 day first, 2 month first.
    static void initDateWithOrder(int ordre);

    // Today's date: the system's, unless one was set (tests); setAujourdhui
    // with a null date returns to the system's.
    static QDate aujourdhui();
    static void setAujourdhui(const QDate &jour);

    QString description() const { return m_dateGed; }
    QString dateGed() const { return m_dateGed; }
    void setDateGed(const QString &dateGed) { m_dateGed = dateGed; }
    QString timeGed() const { return m_timeGed; }
    void setTimeGed(const QString &timeGed) { m_timeGed = timeGed; }
    bool isGedcom() const { return m_isGedcom; }
    void setIsGedcom(bool isGedcom) { m_isGedcom = isGedcom; }
    QString dateTextGedcom() const { return m_dateGed; }

    // --- Texts ---------------------------------------------------------------

    // The display text of a stored phrase (read as GEDCOM), with the calendar
    // in front and converted to the Gregorian calendar when asked; the comment
    // follows unchanged.
    static QString dateTextFromGedcom(const QString &texte, int format, bool withCalendar, bool enGregorien);
    // The display text of a typed date (in the program's day/month order; a
    // French Republican date day first), calendar in front, comment after.
    static QString dateTextFromSaisie(const QString &texte, int format);
    // The items of a date-format pop-up: formats 1 to 9 (index 0 is format 1)
    // each shown on one sample date.
    static QStringList exemplesFormatsDates();
    // The GEDCOM phrase of a typed date, comment included: what entry fields store.
    static QString dateTextGedcomFromSaisie(const QString &texte);
    // The display text of the local date of a stamp "yyyy-MM-dd HH:mm:ss +hhmm".
    static QString dateTextFromTimeStamp(const QString &stamp, int format);
    // A typed time in 24-hour form ("14h5" gives "14:05"), accepted only next
    // to a date text that parses to a day; empty otherwise.
    static QString timeTextFromString(const QString &heure, const QString &dateString);
    // The year of this date alone, without keyword, day or month (format 9);
    // a Republican date without its calendar code, any other with it where the
    // phrase wrote it.
    QString strYearNoKeyword() const;
    // Whether a GEDCOM phrase parses and its start carries a keyword (after,
    // before, between, about, calculated, estimated).
    static bool isDateGedcomApproximative(const QString &phrase);
    // The common path of the texts: split off the comment and normalise, parse
    // in the given mode, write in the format (a Republican date never with its
    // calendar code), then add the comment back.
    static QString _dateTextFromStringAllParams(
        const QString &texte, int format, bool withCalendar, bool enGregorien, bool gedcom);

    // --- Sort values and arithmetic ----------------------------------------------

    // The sort value of a phrase (always read as GEDCOM) and a time: minutes
    // from the day number, with the shifts of AFT and BEF; a range sorts as its
    // first date; 0 for no date or one that does not parse. A time that does
    // not parse counts as no time.
    static double sdnFromGedcom(const QString &phrase, const QString &heure);
    static double minutesPerDay() { return 1440; }
    static double dayPerFourYears() { return 1461; } // the days of four Julian years
    // The Gregorian year of a sort value (0 for none).
    static int anneeFromSdn(double valeur);
    // The sort value just before the following year of a year text; 0 when none.
    static double sdnEndOfPeriod(const QString &annee);
    // Days of a month of the Gregorian calendar (30 for a month outside 1 to 12).
    static int _nombreJoursParMois(int mois, int annee);

    // This date moved back by years, months and days in the Gregorian calendar
    // (negative amounts move it forward). A pure count of days counts from the
    // sort value of the day; otherwise the fields move: a day past the end of
    // the month reached becomes its last day, and an unknown day or month stays
    // unknown when no days (or months) are taken. The result keeps this date's
    // time and holds a GEDCOM phrase; an empty date when this one does not parse.
    KLDate dateBySubstractingYear(qint64 annees, qint64 mois, qint64 jours) const;
    // The age, in whole years, at the other date of someone born at this date;
    // 0 when both fall in the same period at the coarser precision of the two;
    // nothing when either does not parse or their keywords give no interval.
    std::optional<int> ageALaDate(const KLDate &autre) const;
    // Days from this date to the other (positive when the other is later); 0
    // when both fall in the same month or year at the coarser precision, or
    // either has no day number. On the same day, -1 when both have a time and
    // this one is later, else 0.
    qint64 EcartJourAvecLaDate(const KLDate &autre) const;
    // Whether this date may lie before (after) the other phrase, read as
    // GEDCOM: false only when it certainly lies after (before) it. True when
    // either is empty or does not parse.
    bool canBeBefore(const QString &autre) const;
    bool canBeAfter(const QString &autre) const;

    // Fields of the date (comment left out); 0 when unknown or unparsable.
    int gregorianYear() const; // year of the start, in the Gregorian calendar
    int year() const; // year of the start, in its own calendar
    int month() const; // month of the end (of the second date of a range)
    int day() const; // day of the end
    // month() and day() from one reading of the phrase.
    std::pair<int, int> monthAndDay() const;
    // Whether the phrase (comment left out) parses as a valid date; whether it
    // holds no date (a phrase that does not parse counts as empty).
    bool isValide() const;
    bool estVide() const;

    // --- Entry checks ----------------------------------------------------------

    // Whether a typed date is valid, with the text to show back in the field
    // (format 7); an empty or blank text is valid and shows nothing.
    static bool isDateStringValide(const QString &texte, QString &affichage);
    // Whether a typed time is valid next to the date of the same record, with
    // the time to show (24-hour form). One or two digits are full hours ("9"
    // is 9:00); a time that comes out as 0:00 is valid only typed as "0:00";
    // an empty time is valid.
    static bool isTimeStringValide(const QString &heure, const QString &dateString, QString &affichage);
    // Whether one typed character may stand in a time (any longer or empty text may).
    static bool isTimeCharValide(const QString &caractere);
    // Alerts that a typed date (time) is not valid; returns when the user closes it.
    static void alerteValiditeDate(const QString &texte);
    static void alerteValiditeHeure(const QString &heure);
    // Warns, without waiting, when a typed date lies after today (aujourdhui).
    static void alerteDateFuture(const QString &texte);

    // --- Normalisation of date texts -------------------------------------------

    // Cuts a date text into its date part, normalised by formateDate, and the
    // comment that follows it (from the blanks before the first "(" on), and
    // rewrites the shorthands "/1850" (before), "1850/" (after) and
    // "1850//1860" (between) into keyword words.
    static void splitDateString(const QString &texte, QString &dateStr, QString &commentaire);
    // Normalises the words of a date text: lower case, accents, abbreviated
    // Republican months, synonyms of "about", Hebrew month names; calendar
    // escapes and Republican years in Roman numerals are kept as they are.
    static QString formateDate(const QString &texte);
    // The date part that splitDateString gives for the text.
    static QString dateTextWithoutComment(const QString &texte);

    // --- Feast days and calendars -----------------------------------------------

    // Movable feasts of a year as display texts (format 7: day, month name,
    // year). Easter by the Gregorian computus, shown in the Gregorian calendar,
    // for every year; the other feasts around the Easter of the calendar of
    // their year (Gregorian from 1583, Julian up to 1582) and shown in it.
    static QString strDatePaquesWithYear(int annee);
    static QString strDateMardiGrasWithYear(int annee); // Easter - 47
    static QString strDateCendresWithYear(int annee); // Easter - 46
    static QString strDateRameauxWithYear(int annee); // Easter - 7
    static QString strDateAscensionWithYear(int annee); // Easter + 39
    static QString strDatePentecoteWithYear(int annee); // Easter + 49
    static QString strDateTriniteWithYear(int annee); // Easter + 56
    static QString strDateFeteDieuWithYear(int annee); // Easter + 60
    static QString strDatePaquesOrthodoxesWithYear(int annee);
    static QString strDatePaqueJuiveWithYear(int annee); // 15 Nisan of the year + 3760

    // A date (both dates of a range) in another calendar, in display format 7;
    // empty when the text does not parse or the calendar cannot express the
    // date. The Gregorian, Julian and Hebrew conversions read the text as typed
    // (in the day/month order of the program), the Republican one as a GEDCOM
    // phrase; none splits or normalises it first.
    static QString strDateGregorienConvertionWithYear(const QString &texte);
    static QString strDateRepublicainConvertionWithYear(const QString &texte);
    static QString strDateJulienConvertionWithYear(const QString &texte);
    static QString strDateHebraiqueConvertionWithYear(const QString &texte);

    // Whether the date part of a text is a French Republican date (read as a
    // GEDCOM phrase) or a Julian one (read as typed); false when it does not parse.
    static bool isDateRepublicaine(const QString &texte);
    static bool isDateJulienne(const QString &texte);

private:
    // The common path of the texts; for a typed text a keyword that
    // no date goes with is refused too.
    static QString commonDateText(
        const QString &texte, int format, bool withCalendar, bool enGregorien, bool gedcom, bool typed);
    // commonDateText without the texts kept: writes the text afresh.
    static QString writeDateText(
        const QString &texte, int format, bool withCalendar, bool enGregorien, bool gedcom, bool typed);
    // Parses the phrase without its comment, in the mode of isGedcom.
    bool analyse(CV5Date &d) const;
    // The date text that sort values read: formateDate of dateTextWithoutComment,
    // every run of blanks made one.
    static QString sortDateText(const QString &phrase);

    QString m_dateGed;
    QString m_timeGed;
    bool m_isGedcom = false;
};
