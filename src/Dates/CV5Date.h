#pragma once

#include "Dates/CV5DateRecord.h"

#include <QString>

// The date engine: one genealogical date, a record of two halves (the start
// and the end of a range, see CV5DateRecord), with its display pattern.
//
// Operations on one half take a half flag: 0 selects the start half, any
// other value the end half. Day numbers are astronomical Julian day numbers
// (0: no day, or a date a conversion refuses); a minute value is
// day number x 1440 + hour x 60 + minute.
//
// A CV5Date belongs to the operation that made it. The day/month order and
// the keyword words are process-wide: written at start-up (and when the user
// changes the order) from the main thread, only read otherwise.
class CV5Date
{
public:
    // Keyword codes.
    enum MotCle : qint8 {
        kAucun = 0,
        kApres = 1, // AFT
        kAvant = 2, // BEF
        kEntre = 3, // BET, start of a range
        kVers = 4, // ABT
        kCalculee = 5, // CAL
        kEstimee = 6, // EST
        kEt = 7, // AND, end of a range
    };

    // GEDCOM words a parsed phrase was written with beyond what the record
    // holds (flags). FROM and TO mark a period: FROM x TO y is held as the
    // range BET x AND y, FROM x alone as AFT x, TO x alone as BEF x. INT marks
    // a date interpreted from a text, which follows it as its comment.
    enum FormeGedcom : quint8 {
        kFormeSimple = 0,
        kFormePeriode = 1,
        kFormeInterpretee = 2,
    };

    // The last day number a date may have (9 January 3454, Gregorian).
    static constexpr qint64 kSdnMaximum = 2982616;

    CV5Date();

    // Object life.
    void Copie(CV5Date &autre) const; // copies the 22 bytes of the record into the other
    static const CV5Date &Affecte(CV5Date &cible, const CV5Date &source);
    void Efface(); // every field 0, the reserved bytes left alone

    // The record itself (the older file format reads and writes it).
    CV5DateRecord &Record() { return m_record; }
    const CV5DateRecord &Record() const { return m_record; }

    // Display pattern expanded by Texte (empty: the default pattern).
    QString GetFormat() const { return m_format; }
    void SetFormat(const QString &format) { m_format = format; }

    // Accessors.
    int GetJour(int moitie) const { return half(moitie).jour; }
    int GetMois(int moitie) const { return half(moitie).mois; }
    qint16 GetAnnee(int moitie) const { return half(moitie).annee; }
    char GetCalendrier(int moitie) const { return half(moitie).calendrier; }
    int GetMotCle(int moitie) const { return half(moitie).motCle; }
    int GetHeure(int moitie) const { return half(moitie).heure; }
    int GetMinute(int moitie) const { return half(moitie).minute; }
    char GetSeparateur() const { return m_record.separateur; }
    void SetJour(int jour, int moitie) { half(moitie).jour = static_cast<qint8>(jour); }
    void SetMois(int mois, int moitie) { half(moitie).mois = static_cast<qint8>(mois); }
    void SetAnnee(int annee, int moitie) { half(moitie).annee = static_cast<qint16>(annee); }
    void SetCalendrier(char calendrier, int moitie) { half(moitie).calendrier = calendrier; }
    void SetMotCle(int motCle, int moitie) { half(moitie).motCle = static_cast<qint8>(motCle); }
    quint8 GetFormeGedcom() const { return m_formeGedcom; }
    void SetFormeGedcom(quint8 forme) { m_formeGedcom = forme; }
    bool EstValide() const { return m_record.valide != 0; }
    bool EstComplete() const { return m_record.complete != 0; }
    // No day, month, year, calendar or keyword in either half and no separator.
    bool EstVide() const;
    // The halves differ in year, month, day or in the calendar whose rules they
    // follow (a range may run from a Gregorian day to the same digits in the
    // Julian calendar).
    bool EstPeriode() const;
    // The shape of a parse that keeps a keyword no date goes with: an AND
    // that closes no range ("10 AND"), or a second keyword after a single
    // date ("BEF 14 (c)"). Its GEDCOM form cannot be read back.
    bool HasKeywordWithoutDate() const;

    // Program-wide order of day and month: 1 day first, 2 month first (0, never
    // set, reads month first).
    static void SetOrdreJourMois(int ordre);
    static int OrdreJourMois();

    // Calendar index of a letter: 'H' 3, 'J' 2, 'R' 1, any other 0.
    static int IndiceCalendrier(char calendrier);
    // The letter of the calendar whose rules a letter follows: 'J', 'R' and
    // 'H' their own, any other (0, 'G', '?') 'G'.
    static char EffectiveCalendar(char calendrier);

    // Conversions between dates and day numbers (0, or 0/0/0, when refused).
    static qint64 GregorienVersSdn(int annee, int mois, int jour);
    static qint64 JulienVersSdn(int annee, int mois, int jour);
    static qint64 RepublicainVersSdn(int annee, int mois, int jour);
    static qint64 HebreuVersSdn(int annee, int mois, int jour);
    static void SdnVersGregorien(qint64 sdn, int &annee, int &mois, int &jour);
    static void SdnVersJulien(qint64 sdn, int &annee, int &mois, int &jour);
    static void SdnVersRepublicain(qint64 sdn, int &annee, int &mois, int &jour);
    static void SdnVersHebreu(qint64 sdn, int &annee, int &mois, int &jour);
    // In the calendar of a letter ('H', 'J', 'R', any other Gregorian).
    static qint64 VersSdn(char calendrier, int annee, int mois, int jour);
    static void SdnVers(char calendrier, qint64 sdn, int &annee, int &mois, int &jour);
    // Months of a Hebrew year: 12 or 13.
    static int MoisAnneeHebraique(int annee);

    // Day of the week, 0 Sunday to 6 Saturday.
    static int JourSemaineSdn(qint64 sdn);
    int JourSemaine(int moitie) const; // 0 when the half has no day

    // Minute value of a half; validates it (a half whose date does not survive the
    // round trip through its day number is invalid and worth 0; an empty half is
    // valid and worth 0). Validating the start of a single date (end keyword 0)
    // copies the start's date and calendar into the end half.
    qint64 ValeurMinutes(int moitie);
    // Sets a half from a minute value in the half's calendar (the start also into
    // the end), then validates the start.
    void SetValeurMinutes(qint64 valeur, int moitie);
    // Clears the record and sets the start half to the day of the value.
    void SetMinutesGregorien(qint64 valeur);
    void SetMinutesJulien(qint64 valeur);
    void SetMinutesRepublicain(qint64 valeur);
    void SetMinutesHebreu(qint64 valeur);
    // Fills the target with this date converted to the Gregorian calendar.
    void CopieEnGregorien(CV5Date &cible);

    // Parsing of date phrases: GEDCOM phrases ("BET 1 JAN 1850 AND 1860",
    // "@#DJULIAN@ 12 MAR 1700") and typed ones ("après 12/03/1850",
    // "vendémiaire an II"). GEDCOM mode also reads the periods FROM x, TO x
    // and FROM x TO y, INT before a date, a dual year ("11 FEB 1731/32": the
    // later year, 1732, in the Julian calendar) and B.C. after a year.
    // Clears the record and fills it from the text; the result is true when
    // the whole text was read as a valid date (and for an empty text).
    // Numbers are read day first in GEDCOM mode or when the program-wide
    // order is 1, month first otherwise. Each thread keeps the readings of
    // the texts it read lately (dropped when other keyword words are loaded)
    // and gives them again.
    bool Analyse(const QString &texte, bool gedcom);
    bool AnalyseChaine(const QString &texte) { return Analyse(texte, false); }
    // A time of day ("14:30", "14h30", "14h") into the start half; false and -1/-1
    // for an hour above 24 or a minute of 60 or more; false and no change for a
    // text that is not a time.
    bool AnalyseHeure(const QString &texte);
    bool AnalyseAvecHeure(const QString &date, const QString &heure);

    // Loads the eight localised keyword words (process-wide; at start-up).
    static void ChargeTextesLocalises();
    // The localised word of a keyword code followed by one space; empty for 0.
    static QString TexteMotCle(int motCle);

    // Display. A pattern is text in which "%" introduces a token ("%J" day,
    // "%MMMM" month name, "%A" year, "%K" keyword word, "%KS" keyword symbol,
    // "%C" calendar, "%E" conditional separator ...); a range writes the pattern
    // twice. "%GED" alone gives the GEDCOM phrase.
    QString Formate(const QString &motif) const;
    // The date in its format text (the default pattern when empty, which it then
    // keeps), spaces tidied; converted to the Gregorian calendar when asked.
    QString Texte(bool enGregorien);
    // The date in a numbered format (1 to 13, others as 3), with the calendar in
    // front when asked; the empty text ("0:00" for the times 12 and 13) for an
    // empty or invalid date.
    QString TexteFormat(int format, bool avecCalendrier, bool enGregorien);
    QString FormatParDefaut(bool avecCalendrier) const;
    // The year of the date in the Gregorian calendar (0 when none).
    int AnneeGregorienne();
    // The keyword word of a half, with its trailing space; empty for no keyword.
    QString GetTexteMotCle(int moitie) const { return TexteMotCle(half(moitie).motCle); }
    QString NomJour(int moitie) const;
    QString NomJourDebut() const { return NomJour(0); }
    QString NomJourCourt(int moitie) const;
    QString NomMois(int moitie) const;
    QString NomMoisCourt(int moitie) const;

    // Sort value of a half, in minutes: the day's minute value, just before the
    // day named for BEF and just before the next unit named for AFT (the start
    // keyword governs both halves); 0 for an empty date. The fields are converted
    // as they stand, without validation.
    double ValeurTri(int moitie) const;
    // The interval from this date to the other as a date: whole years elapsed,
    // then months and days counted from 1 (month 1, day 1: no extra month or
    // day), as the calendar counts them (1850 to 1910 is 60 years; Julian
    // months between two Julian dates, Gregorian ones otherwise); the shortest
    // interval in the start half and the longest in the end half, and a keyword
    // for its kind (at least, at most, about, between). An interval that runs
    // backwards has every part negated (year -Y, month 1 - M, day 1 - D). False
    // when the keywords give no usable interval.
    bool CalculeEcart(const CV5Date &autre, CV5Date &resultat) const;
    bool CalculeEcartSimple(const CV5Date &autre, CV5Date &resultat) const;
    // Day number of the start half; 0 for an empty or invalid date.
    qint64 NumeroJour() const;
    // The other date's day number less this one's; 0 when either has none.
    qint64 EcartJours(const CV5Date &autre) const;
    bool AnneeEntre(int basse, int haute) const;
    qint64 ValeurMinutesDebut() { return ValeurMinutes(0); }

    // Movable feasts of a year, written into the start half (year, month and
    // day; the rest of the record is left as it was). Each returns the feast's
    // day number (0 for a year before 1, which leaves an empty start).
    // Easter by the Gregorian computus from 1583, the Julian one up to 1582;
    // the start's calendar letter becomes that of the computus.
    qint64 Paques(int annee);
    qint64 PaquesGregorien(int annee); // letter 'G'
    qint64 PaquesJulien(int annee); // letter 'J'
    // Easter (of Paques) plus a number of days, in the Gregorian calendar from
    // 1583 and the Julian one up to 1582.
    qint64 FeteMobile(int annee, int decalage);
    qint64 MardiGras(int annee); // Shrove Tuesday, Easter - 47
    qint64 Cendres(int annee); // Ash Wednesday, Easter - 46
    qint64 Rameaux(int annee); // Palm Sunday, Easter - 7
    qint64 Ascension(int annee); // Easter + 39
    qint64 Pentecote(int annee); // Whit Sunday, Easter + 49
    qint64 Trinite(int annee); // Trinity Sunday, Easter + 56
    qint64 FeteDieu(int annee); // Corpus Christi, Easter + 60
    // Orthodox Easter and the first day of Passover (15 Nisan of the Hebrew
    // year annee + 3760), as Gregorian digits from 1583 and Julian ones up to
    // 1582; the calendar letter is not changed.
    qint64 PaquesOrthodoxes(int annee);
    qint64 PaqueJuive(int annee);

private:
    struct Lecteur;
    struct Expansion;
    // Analyse without the memo of readings: reads the text afresh.
    bool analyseTexte(const QString &texte, bool gedcom, bool jourDAbord);
    void ecritJeton(Expansion &e, int jeton) const;
    bool jourDAbordAffichage() const;
    void lisMoitie(Lecteur &lecteur, int moitie);

    CV5DateMoitie &half(int moitie) { return m_record.moitie[moitie ? 1 : 0]; }
    const CV5DateMoitie &half(int moitie) const { return m_record.moitie[moitie ? 1 : 0]; }
    // Day number of a half's date (a missing day or month counts as 1), or 0
    // when it does not survive the round trip; no side effect.
    qint64 sdnValide(int moitie) const;
    // Minutes of the time of a half; a rejected time (-1) counts as no time.
    static qint64 minutesDuJour(const CV5DateMoitie &m);
    // The minute value of a half without validating it (0 when empty or invalid).
    qint64 minutes(int moitie) const;
    void setMinutesDansCalendrier(qint64 valeur, char calendrier);
    // Sets the start's year, month and day to a day number in a calendar.
    void fixeDebut(qint64 sdn, char calendrier);
    // The calendar the feasts of a year are written in: 'G' from 1583, else 'J'.
    static char calendrierDesFetes(int annee);

    CV5DateRecord m_record;
    quint8 m_formeGedcom = kFormeSimple; // FormeGedcom flags of the last parse
    QString m_format;
};

// (a + b when a is negative, otherwise a) mod b: a remainder from 0 to b - 1
// for any a from -b on.
int ModuloPositif(int a, int b);
