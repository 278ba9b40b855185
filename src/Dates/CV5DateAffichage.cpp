// Display of dates: expansion of display patterns and the numbered formats.
#include "Dates/CV5Date.h"
#include "Dates/CV5DateVocabulaire.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>
#include <QList>

#include <cstdlib>

using namespace CV5DateVocabulaire;

namespace
{

// Tokens in the order they are tried (the first that begins the piece wins).
enum Jeton {
    // The values are also the positions in kJetons. A longer token stands before any token that
    // begins it: with C ahead of CL, "%CL" would write the calendar letter followed by a plain
    // "L".
    kCC,
    kCL,
    kC,
    kJJJJ,
    kJJJ,
    kJJ,
    kJ,
    kMMMM,
    kMMM,
    kMM,
    kMX,
    kAParentheses,
    kABC,
    kA,
    kT,
    kTParentheses,
    kKS,
    kK,
    kH12,
    kHH12,
    kH24,
    kHH24,
    kXAM,
    kSE,
    kS,
    kE,
    kM,
    kGED,
    kGC,
    kGM,
    kGK,
    kPointInterrogation,
    kNombreDeJetons
};
// Same order and same count as the enum, since decoupeMotif turns the index found here straight
// into a Jeton.
constexpr const char *kJetons[kNombreDeJetons]
    = { "CC", "CL", "C", "JJJJ", "JJJ", "JJ", "J", "MMMM", "MMM", "MM", "MX", "(A)", "ABC", "A", "T", "(T)",
          "KS", "K", "H12", "HH12", "H24", "HH24", "XAM", "SE", "S", "E", "M", "GED", "GC", "GM", "GK", "?" };

// Indexed by keyword number, in the order in which ChargeTextesLocalises loads the words: none,
// after, before, between, about, calculated, estimated, and.
constexpr const char *kSymbolesAffiches[8] = { "", ">", "<", "<>", "~", "(c)", "(e)", "&" };

// The text after a %E is written only if the piece before it wrote something, so a missing keyword
// or day leaves no stray blank.
constexpr const char *kGedcomSimple = "%C%E %K%E %J%E %M%A";
// The second %K moves the expansion to the end of the range, so the same day, month and year
// tokens serve both halves.
constexpr const char *kGedcomPeriode = "%C%E %K%E %J%E %M%A%E %K%E %J%E %M%A";

struct Motifs {
    const char *jourDAbord;
    const char *moisDAbord;
};
// Format n is entry n - 1. With no day, "%J%E/%M%E/%A" gives "5/1900" for May 1900, because the
// first %E drops its "/".
constexpr Motifs kFormats[13] = {
    { "%KS%E %J%E/%M%E/%A", "%KS%E %M%E/%J%E/%A" },
    { "%KS%E %JJ%E/%MM%E/%A", "%KS%E %MM%E/%JJ%E/%A" },
    { "%KS%E %J%E.%M%E.%A", "%KS%E %M%E.%J%E.%A" },
    { "%KS%E %JJ%E.%MM%E.%A", "%KS%E %MM%E.%JJ%E.%A" },
    { "%K%E %JJJJ%E %J%E %MMMM%E %A", "%K%E %JJJJ%E, %MMMM%E %J%E, %A" },
    { "%K%E %JJJ%E %J%E %MMM%E %A", "%K%E %JJJ%E, %MMM%E %J%E, %A" },
    { "%K%E %J%E %MMMM%E %A", "%K%E %MMMM%E %J%E, %A" },
    { "%KS%E %J%E %MMM%E %A", "%KS%E %MMM%E %J%E, %A" },
    { "%KS%E %A", "%KS%E %A" },
    { "%JJJJ", "%JJJJ" },
    { "%GED", "%GED" },
    { "%H12:%XAM", "%H12:%XAM" },
    { "%H24:%XAM", "%H24:%XAM" },
};

// Sunday comes first, because the result of JourSemaineSdn is the index.
const char *const kClesJours[7] = { "KLLOC_DATE_DIMANCHE", "KLLOC_DATE_LUNDI", "KLLOC_DATE_MARDI",
    "KLLOC_DATE_MERCREDI", "KLLOC_DATE_JEUDI", "KLLOC_DATE_VENDREDI", "KLLOC_DATE_SAMEDI" };
// Indexed by month - 1, whereas the Republican and Hebrew vocabulary tables are read with the
// month number itself.
const char *const kClesMois[12] = { "KLLOC_DATE_JANVIER", "KLLOC_DATE_FEVRIER", "KLLOC_DATE_MARS",
    "KLLOC_DATE_AVRIL", "KLLOC_DATE_MAI", "KLLOC_DATE_JUIN", "KLLOC_DATE_JUILLET", "KLLOC_DATE_AOUT",
    "KLLOC_DATE_SEPTEMBRE", "KLLOC_DATE_OCTOBRE", "KLLOC_DATE_NOVEMBRE", "KLLOC_DATE_DECEMBRE" };

// With court set, "KLLOC_DATE_MAI" becomes "KLLOC_DATE_SHORTMAI"; every key passed here must
// therefore keep the same 11-character prefix.
QString texteDeCle(const char *cle, bool court)
{
    QString k = QString::fromLatin1(cle);
    if (court)
        k.insert(11, QLatin1String("SHORT")); // "KLLOC_DATE_" + "SHORT" + name
    return KLStringCat::localizedStringForKey(k);
}

// The first n bytes of a UTF-8 text, without cutting a character in two.
QByteArray debut(const QByteArray &texte, qsizetype n)
{
    if (n >= texte.size())
        return texte;
    // Steps back while byte n continues a character. For "février" and n = 2, byte 2 is the second
    // half of "é", so n drops to 1 and "f" is returned. The early return above keeps texte[n]
    // within the text.
    while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80)
        --n;
    return texte.left(n);
}

QByteArray deuxChiffres(int valeur)
{
    // Pads 5 to "05"; a longer number is left whole, not cut.
    return QByteArray::number(valeur).rightJustified(2, '0');
}

QByteArray anneeRepublicaineTexte(int annee)
{
    // An empty numeral gives an empty text without "an ", so that a following %E also sees that
    // nothing was written.
    const QByteArray romain = anneeRomaine(annee);
    return romain.isEmpty() ? QByteArray() : "an " + romain;
}

// Dates that parsing takes as Julian when no calendar is written.
bool avantLaReforme(const CV5DateMoitie &m)
{
    // 4 October 1582 is before, 5 October is not. A missing month or day is 0 and so counts as
    // before: "1582" alone is Julian. lisMoitie makes the same test when it sets 'J', and the two
    // must agree for a GEDCOM text to read back unchanged.
    return m.annee < 1582 || (m.annee == 1582 && (m.mois < 10 || (m.mois == 10 && m.jour < 5)));
}

// A pattern cut at its "%": each piece the token it begins with (-1 for
// none, and for the text before the first "%") and the text after the
// token. Empty pieces ("%%") are left out.
struct Morceau {
    int jeton;
    QByteArray suite;
};

// "%J%E, %A" gives (J, ""), (E, ", "), (A, ""). A piece that begins with no known token keeps all
// its text and loses its "%".
QList<Morceau> decoupeMotif(const QByteArray &travail)
{
    QList<Morceau> morceaux;
    const QList<QByteArray> pieces = travail.split('%');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QByteArray &piece = pieces[i];
        if (piece.isEmpty())
            continue;
        if (i == 0) {
            morceaux.append({ -1, piece });
            continue;
        }
        int jeton = -1;
        qsizetype longueur = 0;
        for (int j = 0; j < kNombreDeJetons && jeton < 0; ++j) {
            // Wraps the constant without copying it, which is possible because kJetons outlives
            // the loop.
            const QByteArray candidat = QByteArray::fromRawData(kJetons[j], qsizetype(qstrlen(kJetons[j])));
            if (compareSansCasse(piece, 0, candidat)) {
                jeton = j;
                longueur = candidat.size();
            }
        }
        morceaux.append({ jeton, piece.mid(longueur) });
    }
    return morceaux;
}

// Past this many patterns the pieces kept are dropped and kept again.
constexpr qsizetype kMotifsGardes = 256;

// The pieces of a pattern, cut once per thread: a list or a book writes
// every date through the same few patterns, which depend on nothing else.
const QList<Morceau> &morceauxDuMotif(const QByteArray &travail)
{
    // One table per thread needs no lock. The reference returned holds only until a later call on
    // the same thread adds a pattern or clears the table.
    thread_local QHash<QByteArray, QList<Morceau>> motifs;
    if (const auto connu = motifs.constFind(travail); connu != motifs.cend())
        return *connu;
    // Cleared before the insertion, so the entry returned is never among those dropped.
    if (motifs.size() >= kMotifsGardes)
        motifs.clear();
    return *motifs.insert(travail, decoupeMotif(travail));
}

} // namespace

// State of a single Formate call, passed from token to token; the date itself is not changed by an
// expansion.
struct CV5Date::Expansion {
    bool gedcom = false;
    int courante = 0; // the half the tokens read
    // Counts tokens even when they write nothing: this is how the second one knows that it stands
    // for the end of a range.
    int motsClesEcrits = 0; // keyword tokens met so far
    // Whether the previous piece, token and text together, lengthened the output; %E and %SE
    // depend on it.
    bool precedentAjoute = false;
    // Each word ends with the blank added at loading, which ecritJeton chops off because the
    // pattern supplies its own spacing.
    QList<QByteArray> motsCles;
    QByteArray sortie;
};

bool CV5Date::jourDAbordAffichage() const
{
    return OrdreJourMois() == 1 || m_record.moitie[0].calendrier == 'R';
}

// %SE writes the separator found at parsing, so 14/7/1789 keeps its slashes; when that separator
// is a blank, %MX writes the month's name instead of its number.
QString CV5Date::FormatParDefaut(bool avecCalendrier) const
{
    const bool jourDAbord = jourDAbordAffichage();
    QString motif
        = jourDAbord ? QStringLiteral("%K%E %J%SE%MX%SE%A%T") : QStringLiteral("%K%E %MX%SE%J%SE%A%T");
    if (avecCalendrier)
        motif.prepend(QLatin1String("%C%E "));
    return motif;
}

QString CV5Date::NomJour(int moitie) const
{
    // A date without a day has no weekday, so the result is empty.
    if (half(moitie).jour < 1)
        return {};
    return texteDeCle(kClesJours[JourSemaineSdn(sdnValide(moitie))], false);
}

QString CV5Date::NomJourCourt(int moitie) const
{
    if (half(moitie).jour < 1)
        return {};
    return texteDeCle(kClesJours[JourSemaineSdn(sdnValide(moitie))], true);
}

QString CV5Date::NomMois(int moitie) const
{
    const CV5DateMoitie &m = half(moitie);
    if (m.calendrier == 'R')
        return QString::fromUtf8(m.mois > 0 ? entree(kMoisRepublicains, m.mois) : QByteArray());
    if (m.calendrier == 'H')
        return QString::fromUtf8(m.mois > 0 ? entree(kMoisHebreux, m.mois) : QByteArray());
    if (m.mois < 1 || m.mois > 12)
        return {};
    return texteDeCle(kClesMois[m.mois - 1], false);
}

QString CV5Date::NomMoisCourt(int moitie) const
{
    const CV5DateMoitie &m = half(moitie);
    // Republican and Hebrew months have no short keys and fall back to their full names; a month
    // outside 1 to 12 gets the empty text of NomMois.
    if (m.calendrier == 'R' || m.calendrier == 'H' || m.mois < 1 || m.mois > 12)
        return NomMois(moitie);
    return texteDeCle(kClesMois[m.mois - 1], true);
}

void CV5Date::ecritJeton(Expansion &e, int jeton) const
{
    const CV5DateMoitie &debutDate = m_record.moitie[0];
    // Bound on entry: when a keyword token moves e.courante to the end, the new half is read from
    // the next token on.
    const CV5DateMoitie &m = m_record.moitie[e.courante];
    const bool explicite = m_record.calendrierExplicite != 0;
    QByteArray &s = e.sortie;
    const auto separateur = [&] { return m_record.separateur ? m_record.separateur : '.'; };
    // For the year -44, (A) writes "(44)", ABC "44 (av J.C.)", A "-44", or "44 B.C." in GEDCOM.
    // Year 0 means no year and writes nothing.
    const auto annee = [&](int forme) {
        if (m.calendrier == 'R') {
            s += anneeRepublicaineTexte(m.annee);
        } else if (m.annee != 0) {
            const QByteArray absolue = QByteArray::number(std::abs(int(m.annee)));
            if (forme == kAParentheses)
                s += m.annee < 0 ? "(" + absolue + ")" : absolue;
            else if (forme == kABC)
                s += m.annee < 0 ? absolue + " (av J.C.)" : absolue;
            else if (e.gedcom && m.annee < 0)
                s += absolue + " B.C.";
            else
                s += QByteArray::number(m.annee);
        }
    };

    switch (jeton) {
    case kCC:
        if (explicite && debutDate.calendrier)
            s += QByteArray("[") + debutDate.calendrier + "]";
        break;
    case kCL:
        if (explicite)
            s += entree(kNomsCalendriers, IndiceCalendrier(debutDate.calendrier));
        break;
    case kC:
        if (e.gedcom) {
            if (m.calendrier != 'G' && m.calendrier != 0)
                s += entree(kEchappements, IndiceCalendrier(debutDate.calendrier));
            else if (EffectiveCalendar(m.calendrier) == 'G' && avantLaReforme(m))
                s += entree(kEchappements, 0); // read back as Julian otherwise
        } else if (explicite && debutDate.calendrier) {
            s += debutDate.calendrier;
        }
        break;
    case kJJJJ:
    case kJJJ:
        // Weekdays are not written for Republican and Hebrew dates.
        if (m.jour >= 1 && m.calendrier != 'R' && m.calendrier != 'H') {
            const QByteArray nom = NomJour(e.courante).toUtf8();
            s += jeton == kJJJJ ? nom : debut(nom, 3);
        }
        break;
    case kJJ:
        if (m.jour >= 1)
            s += deuxChiffres(m.jour);
        break;
    case kJ:
        if (m.jour > 0)
            s += QByteArray::number(m.jour);
        break;
    case kMMMM:
        s += NomMois(e.courante).toUtf8();
        break;
    case kMMM:
        // Hebrew names are cut to at most 5 bytes, not letters; the other calendars use their
        // short names.
        s += m.calendrier == 'H' ? debut(NomMois(e.courante).toUtf8(), 5) : NomMoisCourt(e.courante).toUtf8();
        break;
    case kMM:
        if (m.mois >= 1)
            s += deuxChiffres(m.mois);
        break;
    case kMX:
        if (m.mois > 0)
            s += m_record.separateur == ' ' ? NomMois(e.courante).toUtf8() : QByteArray::number(m.mois);
        break;
    case kAParentheses:
    case kABC:
    case kA:
        annee(jeton);
        break;
    case kKS:
    case kK: {
        const int motCle = e.motsClesEcrits == 0 ? debutDate.motCle : m_record.moitie[1].motCle;
        const bool fin = e.motsClesEcrits > 0;
        // Counted before the test below, so that a start without a keyword does not make the next
        // token read the start again.
        ++e.motsClesEcrits;
        // Also keeps the index within kSymbolesAffiches.
        if (motCle <= kAucun || motCle > kEt)
            break;
        // Mirrors the parser, which stores FROM alone as "after", TO alone as "before", and FROM
        // with TO as "between" and "and".
        if (e.gedcom && (m_formeGedcom & kFormePeriode))
            s += motCle == kEntre || motCle == kApres ? "FROM " : "TO ";
        else if (e.gedcom)
            s += entree(kMotsClesGedcom, motCle);
        else if (jeton == kKS)
            s += kSymbolesAffiches[motCle];
        else if (motCle < e.motsCles.size())
            s += e.motsCles[motCle].chopped(1);
        if (fin && motCle == kEt) {
            e.courante = 1;
            const char finCalendrier = EffectiveCalendar(m_record.moitie[1].calendrier);
            if (e.gedcom && finCalendrier != EffectiveCalendar(debutDate.calendrier))
                s += " " + entree(kEchappements, IndiceCalendrier(finCalendrier)); // else read as the start's
        }
        break;
    }
    case kH12:
    case kHH12:
        // A negative hour means that no time is known.
        if (m.heure >= 0) {
            // 13 becomes 1 and 24 becomes 12, while 0 stays 0.
            const int heure = m.heure > 12 ? m.heure - 12 : m.heure;
            s += jeton == kH12 ? QByteArray::number(heure) : deuxChiffres(heure);
        }
        break;
    case kH24:
    case kHH24:
        if (m.heure >= 0)
            s += jeton == kH24 ? QByteArray::number(m.heure) : deuxChiffres(m.heure);
        break;
    case kXAM:
        // An hour without minutes is completed with "00"; without an hour nothing is written.
        if (m.heure >= 0)
            s += m.minute < 0 ? QByteArray("00") : deuxChiffres(m.minute);
        break;
    case kSE:
        if (e.precedentAjoute)
            s += separateur();
        break;
    case kS:
        s += separateur();
        break;
    case kM:
        if (m.mois > 0) {
            if (e.gedcom) {
                const int sorte = m.calendrier == 'H' ? kMoisHebreuxGedcom
                    : m.calendrier == 'R'             ? kMoisRepublicainsGedcom
                                                      : kMoisGedcom;
                s += entree(sorte, m.mois);
            } else {
                s += QByteArray::number(m.mois);
            }
        }
        break;
    default: // T, (T), E, GED, GC, GM, GK, ?: nothing of their own
        break;
    }
}

QString CV5Date::Formate(const QString &motif) const
{
    Expansion e;
    e.motsCles = motsCles();
    QByteArray travail;
    // Only a pattern that is exactly "%GED" selects the GEDCOM form; within a longer pattern the
    // token writes nothing.
    if (motif == QLatin1String("%GED")) {
        e.gedcom = true;
        travail = EstPeriode() ? kGedcomPeriode : kGedcomSimple;
        if (m_formeGedcom & kFormeInterpretee)
            travail.prepend("INT ");
    } else if (motif.isEmpty()) {
        travail = FormatParDefaut(true).toUtf8();
    } else {
        travail = motif.toUtf8();
        // Written twice, once per half. "%KS%E %A" gives "<> 1850 & 1860" for a range: the second
        // %KS writes "&" and moves on to the end.
        if (EstPeriode())
            travail = travail + ' ' + travail;
    }

    // A copy (shared) of the pieces: the thread's patterns may be dropped
    // while a token is written.
    const QList<Morceau> morceaux = morceauxDuMotif(travail);
    for (const Morceau &morceau : morceaux) {
        const qsizetype avant = e.sortie.size();
        if (morceau.jeton >= 0)
            ecritJeton(e, morceau.jeton);
        if (morceau.jeton != kE || e.precedentAjoute)
            e.sortie += morceau.suite;
        // Includes the text after the token, so a %E whose text was dropped counts as having
        // written nothing.
        e.precedentAjoute = e.sortie.size() > avant;
    }
    return QString::fromUtf8(e.sortie);
}

QString CV5Date::Texte(bool enGregorien)
{
    // The default is stored, so later calls keep using it until m_format is changed.
    if (m_format.isEmpty())
        m_format = FormatParDefaut(true);
    QString texte;
    if (enGregorien) {
        // The conversion goes into a separate date that borrows this one's pattern.
        CV5Date gregorien;
        CopieEnGregorien(gregorien);
        gregorien.m_format = m_format;
        texte = gregorien.Formate(m_format);
    } else {
        texte = Formate(m_format);
    }
    return QString::fromUtf8(nettoieEspaces(texte.toUtf8()));
}

QString CV5Date::TexteFormat(int format, bool avecCalendrier, bool enGregorien)
{
    const bool jourDAbord = jourDAbordAffichage();
    const bool heure = format == 12 || format == 13;
    // A value of 0 stands for no usable date; this return leaves m_format as it was.
    if (ValeurMinutes(0) == 0)
        return heure ? QStringLiteral("0:00") : QString();
    // A number outside 1 to 13 is treated as format 3.
    const Motifs &motifs = kFormats[(format >= 1 && format <= 13 ? format : 3) - 1];
    // Replaces the date's own pattern, which later calls to Texte will use.
    m_format = QString::fromUtf8(jourDAbord ? motifs.jourDAbord : motifs.moisDAbord);
    if (avecCalendrier)
        m_format.prepend(QLatin1String("%C%E "));
    QString texte = Texte(enGregorien);
    // A range doubles the pattern, but the time patterns have no keyword token to reach the end,
    // so the start's time comes out twice. Cutting at the blank keeps one.
    if (heure && EstPeriode()) {
        const qsizetype espace = texte.indexOf(QLatin1Char(' '));
        if (espace >= 0)
            texte.truncate(espace);
    }
    return texte;
}

int CV5Date::AnneeGregorienne()
{
    // Texte works from m_format, so the caller's pattern is set aside and put back afterwards.
    const QString garde = m_format;
    m_format = QStringLiteral("%a");
    const QByteArray texte = Texte(true).toUtf8();
    m_format = garde;
    // For a range the text holds the start's year twice, and atoi stops at the blank between them.
    // An empty text gives 0, and a year before our era stays negative.
    return std::atoi(texte.constData());
}
