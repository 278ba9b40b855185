// Parsing of date phrases and times of day into the date record.
#include "Dates/CV5Date.h"
#include "Dates/CV5DateVocabulaire.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>

#include <limits>
#include <utility>

using namespace CV5DateVocabulaire;

namespace
{

bool estChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The integer written at a position: an optional minus sign and the digits
// after it (0 when there are no digits); its length covers both.
qint64 litNombre(const QByteArray &t, qsizetype position, qsizetype &longueur)
{
    qsizetype i = position;
    const bool negatif = i < t.size() && t[i] == '-';
    if (negatif)
        ++i;
    qint64 valeur = 0;
    while (i < t.size() && estChiffre(t[i])) {
        if (valeur < std::numeric_limits<int>::max())
            valeur = valeur * 10 + (t[i] - '0');
        ++i;
    }
    longueur = i - position;
    return negatif ? -valeur : valeur;
}

struct Mot {
    int sorte = -1;
    int index = 0;
    qsizetype longueur = 0;
};

// A Republican year at a position: "an XII", "an 12", "XII".
Mot anneeRepublicaine(const QByteArray &t, qsizetype position)
{
    qsizetype debut = position;
    if (t.size() - position > 3 && compareSansCasse(t, position, "AN "))
        debut += 3;
    qsizetype fin = t.indexOf(' ', debut);
    if (fin < 0)
        fin = t.size();
    const int annee = indiceAnneeRepublicaine(t.mid(debut, fin - debut));
    if (annee == 0)
        return {};
    return { kAnneesRepublicaines, annee, fin - position };
}

// The first vocabulary entry that matches at a position, kinds in order.
Mot reconnaitMot(const QByteArray &t, qsizetype position, const QList<QByteArray> &motsCles)
{
    for (int sorte = 0; sorte < kNombreDeSortes; ++sorte) {
        if (sorte == kMotsCles) {
            for (int i = 0; i < motsCles.size(); ++i) {
                if (compareExacte(t, position, motsCles[i]))
                    return { sorte, i, motsCles[i].size() };
            }
            continue;
        }
        if (sorte == kAnneesRepublicaines) {
            const Mot annee = anneeRepublicaine(t, position);
            if (annee.sorte >= 0)
                return annee;
            continue;
        }
        const Table table = CV5DateVocabulaire::table(sorte);
        for (int i = sorte == kSymboles ? 1 : 0; i < table.taille; ++i) {
            // Read in place, without a copy of the entry.
            const QByteArray e
                = QByteArray::fromRawData(table.entrees[i], qsizetype(qstrlen(table.entrees[i])));
            if (table.sansCasse ? compareSansCasse(t, position, e) : compareExacte(t, position, e))
                return { sorte, i, e.size() };
        }
    }
    return {};
}

// The GEDCOM words that the record holds through other keywords or flags.
enum MotPeriode { kNiPeriode, kFrom, kTo, kInt };

MotPeriode motPeriode(const QByteArray &t, qsizetype position)
{
    if (compareSansCasse(t, position, "FROM "))
        return kFrom;
    if (compareSansCasse(t, position, "TO "))
        return kTo;
    if (compareSansCasse(t, position, "INT "))
        return kInt;
    return kNiPeriode;
}

constexpr qsizetype kLongueurMotPeriode[] = { 0, 5, 3, 4 };

// The later year of a dual year ("1731/32", "1699/00") when one is written
// at a position right after a year: a "/" and the last two digits of the
// next year, ending the word. Its length (3) goes to longueur; 0 when there
// is none.
qint64 anneeDouble(const QByteArray &t, qsizetype position, qint64 annee, qsizetype &longueur)
{
    longueur = 0;
    if (position + 3 > t.size() || t[position] != '/' || !estChiffre(t[position + 1])
        || !estChiffre(t[position + 2]) || (position + 3 < t.size() && t[position + 3] != ' '))
        return 0;
    const int chiffres = (t[position + 1] - '0') * 10 + (t[position + 2] - '0');
    if ((annee + 1) % 100 != chiffres)
        return 0;
    longueur = 3;
    return annee + 1;
}

// The length of "B.C." (or "BC") after the blanks at a position, when it
// ends the word there; 0 otherwise.
qsizetype avantJesusChrist(const QByteArray &t, qsizetype position)
{
    qsizetype p = position;
    while (p < t.size() && t[p] == ' ')
        ++p;
    for (const char *mot : { "B.C.", "BC" }) {
        const qsizetype n = qsizetype(qstrlen(mot));
        if (compareSansCasse(t, p, mot) && (p + n == t.size() || t[p + n] == ' '))
            return p + n - position;
    }
    return 0;
}

qint8 huitBits(qint64 valeur)
{
    return static_cast<qint8>(static_cast<quint8>(valeur & 0xFF));
}

} // namespace

struct CV5Date::Lecteur {
    QByteArray texte;
    qsizetype position = 0;
    bool jourDAbord = false;
    bool gedcom = false;
    QList<QByteArray> motsCles;
    bool periodeOuverte = false;
    bool periodeFermee = false;
    bool depuis = false; // the range was opened by FROM: TO closes it
    // The start of the range names a month without a year ("BET JUN AND DEC
    // 1900"): its year is the end's.
    bool anneeDeLaFin = false;
};

void CV5Date::ChargeTextesLocalises()
{
    static const char *const kCles[8] = { "KLLOC_DATE_AUCUN", "KLLOC_DATE_APRES", "KLLOC_DATE_AVANT",
        "KLLOC_DATE_ENTRE", "KLLOC_DATE_VERS", "KLLOC_DATE_CALCULEE", "KLLOC_DATE_ESTIMEE", "KLLOC_DATE_ET" };
    QList<QByteArray> mots;
    for (const char *cle : kCles)
        mots.append(
            (KLStringCat::localizedStringForKey(QString::fromLatin1(cle)) + QLatin1Char(' ')).toUtf8());
    setMotsCles(mots);
}

QString CV5Date::TexteMotCle(int motCle)
{
    const QList<QByteArray> mots = motsCles();
    if (motCle <= 0 || motCle >= mots.size())
        return {};
    return QString::fromUtf8(mots[motCle]);
}

namespace
{

// What the reading of a text gave: the record, the GEDCOM form flags and
// whether it was wholly read.
struct Lecture {
    CV5DateRecord record;
    quint8 formeGedcom = 0;
    bool lue = false;
};

// The readings made on a thread, by text and mode, for the keyword words of
// one loading: lists and printed documents read the same phrases many times.
struct Lectures {
    quint64 generation = 0;
    QHash<std::pair<QString, int>, Lecture> parTexte;
};

// Past this many texts the readings kept are dropped and kept again.
constexpr qsizetype kLecturesGardees = 4096;

} // namespace

bool CV5Date::Analyse(const QString &texte, bool gedcom)
{
    // A reading depends on the text, the mode, the day/month order and the
    // keyword words alone.
    const bool jourDAbord = OrdreJourMois() == 1 || gedcom;
    thread_local Lectures lectures;
    const quint64 generation = generationMotsCles();
    if (lectures.generation != generation) {
        lectures.parTexte.clear();
        lectures.generation = generation;
    }
    const auto cle = std::make_pair(texte, (gedcom ? 1 : 0) | (jourDAbord ? 2 : 0));
    if (const auto connue = lectures.parTexte.constFind(cle); connue != lectures.parTexte.cend()) {
        // The reserved bytes are this record's own, as Efface keeps them.
        const quint8 reserve9 = m_record.reserve9;
        const quint8 reserve21 = m_record.reserve21;
        m_record = connue->record;
        m_record.reserve9 = reserve9;
        m_record.reserve21 = reserve21;
        m_formeGedcom = connue->formeGedcom;
        return connue->lue;
    }
    const bool lue = analyseTexte(texte, gedcom, jourDAbord);
    if (lectures.parTexte.size() >= kLecturesGardees)
        lectures.parTexte.clear();
    lectures.parTexte.insert(cle, Lecture { m_record, m_formeGedcom, lue });
    return lue;
}

bool CV5Date::analyseTexte(const QString &texte, bool gedcom, bool jourDAbord)
{
    Lecteur l;
    l.jourDAbord = jourDAbord;
    l.gedcom = gedcom;
    l.texte = texte.toUtf8();
    l.texte.replace(",", "");
    l.texte.replace("fevrier", "février");
    l.texte.replace("aout", "août");
    l.texte.replace("decembre", "décembre");
    l.motsCles = motsCles();

    Efface();
    if (l.texte.isEmpty()) {
        m_record.valide = 1;
        return true;
    }

    qint64 minutes[2] = { 0, 0 };
    for (int moitie = 0; moitie < 2; ++moitie) {
        lisMoitie(l, moitie);
        // FROM x without its TO is a period that starts at x: after x.
        if (!moitie && l.depuis && !l.periodeFermee && m_record.moitie[1].motCle != kEt) {
            qsizetype p = l.position;
            while (p < l.texte.size() && l.texte[p] == ' ')
                ++p;
            if (motPeriode(l.texte, p) != kTo) {
                m_record.moitie[0].motCle = kApres;
                l.periodeOuverte = false;
            }
        }
        minutes[moitie] = ValeurMinutes(moitie);
        if (!l.periodeOuverte || l.periodeFermee)
            break;
    }
    if (l.anneeDeLaFin) {
        // Both months are of the end's year, in its calendar when the start
        // names none; an end without a year leaves the start invalid.
        CV5DateMoitie &debut = m_record.moitie[0];
        const CV5DateMoitie &fin = m_record.moitie[1];
        debut.annee = fin.annee;
        if (debut.calendrier == 0)
            debut.calendrier = fin.calendrier;
        minutes[0] = ValeurMinutes(0);
        minutes[1] = ValeurMinutes(1); // the valid flag is the end's, as for any range
    }

    const bool toutLu = l.position >= l.texte.size();
    if (!l.periodeOuverte) {
        m_record.complete = minutes[0] != 0 && toutLu;
        m_record.valide = m_record.complete;
    } else if (l.periodeFermee) {
        m_record.complete = minutes[1] > minutes[0] && minutes[0] != 0 && toutLu;
    } else {
        m_record.complete = 0;
        m_record.valide = 0;
    }
    // A GEDCOM phrase that leaves a keyword without a date ("BEF 14 <>",
    // "10 AND") is no date: its GEDCOM form would not read back.
    if (gedcom && m_record.complete && HasKeywordWithoutDate()) {
        m_record.complete = 0;
        m_record.valide = 0;
    }
    return m_record.complete != 0;
}

void CV5Date::lisMoitie(Lecteur &l, int moitie)
{
    const QByteArray &t = l.texte;
    CV5DateMoitie &m = half(moitie);
    while (l.position < t.size() && t[l.position] == ' ')
        ++l.position;
    // The AND of a range whose start ends in a year up to 31 ("BET 10 AND 20")
    // is met while the start is read: it closes the range all the same. The
    // end then takes the calendar written for the start, as it does when the
    // AND is met after the start ("@#DJULIAN@ BET 1 AND 1850" ends in 1850
    // Julian, like "@#DJULIAN@ BET 1800 AND 1850").
    if (moitie && m.motCle == kEt && l.periodeOuverte) {
        l.periodeFermee = true;
        if (m.calendrier == 0 && m_record.calendrierExplicite)
            m.calendrier = m_record.moitie[0].calendrier;
    }

    // The three slots; a value pushed moves day <- month <- year <- value.
    qint64 jour = 0, mois = 0, annee = 0;
    // Which slots hold a month written as a word; they move with their values.
    bool motJour = false, motMois = false, motAnnee = false;
    // The year slot holds the month of a month word that no year followed.
    bool moisSansAnnee = false;
    const auto tousDonnes = [&] { return jour != 0 && mois != 0 && annee != 0; };
    const auto pousse = [&](qint64 valeur, bool motDeMois) {
        jour = mois;
        mois = huitBits(annee);
        annee = valeur;
        motJour = motMois;
        motMois = motAnnee;
        motAnnee = motDeMois;
    };
    const auto poseMois = [&](int valeur, bool motDeMois) {
        if (jour != 0) {
            annee = valeur;
            motAnnee = motDeMois;
            return;
        }
        pousse(valeur, motDeMois);
    };
    // Day, month and year are all read: a month word is the month, whatever
    // the order; the order decides between a day and a month that are both
    // numbers ("3/12/1850").
    const auto ordonne = [&] {
        if (motMois)
            return;
        if (motJour || !l.jourDAbord)
            std::swap(jour, mois);
    };

    for (bool fin = false; !fin;) {
        const qsizetype p = l.position;
        if (p < t.size() && (estChiffre(t[p]) || t[p] == '-')) {
            qsizetype longueur = 0;
            qint64 valeur = litNombre(t, p, longueur);
            if (valeur != 0) {
                if (jour != 0)
                    break; // no room left: the number is not read
                qsizetype longueurDouble = 0;
                if (l.gedcom && valeur > 31) {
                    if (const qint64 suivante = anneeDouble(t, p + longueur, valeur, longueurDouble)) {
                        valeur = suivante;
                        longueur += longueurDouble;
                        if (EffectiveCalendar(m.calendrier) == 'G')
                            m.calendrier = 'J';
                    }
                }
                pousse(valeur, false);
                moisSansAnnee = false;
                l.position += longueur;
                if (tousDonnes()) {
                    ordonne();
                    fin = true;
                } else if (valeur > 31 || valeur < 0) {
                    fin = true;
                }
                continue;
            }
        }

        if (const MotPeriode periode = l.gedcom ? motPeriode(t, p) : kNiPeriode; periode != kNiPeriode) {
            const bool rienLu = jour == 0 && mois == 0 && annee == 0;
            if (periode == kFrom && !moitie && m.motCle == kAucun && rienLu) {
                m.motCle = kEntre;
                l.periodeOuverte = true;
                l.depuis = true;
                m_formeGedcom |= kFormePeriode;
            } else if (periode == kTo && l.depuis) {
                if (m.motCle == kAucun) {
                    m.motCle = kEt;
                    l.periodeFermee = true;
                } else if (!moitie) {
                    m_record.moitie[1].motCle = kEt;
                    fin = true;
                }
            } else if (periode == kTo && !moitie && m.motCle == kAucun && rienLu && !l.periodeOuverte) {
                m.motCle = kAvant;
                m_formeGedcom |= kFormePeriode;
            } else if (periode == kInt && !moitie && m.motCle == kAucun && rienLu
                && !(m_formeGedcom & kFormeInterpretee)) {
                m_formeGedcom |= kFormeInterpretee;
            } else {
                break; // not where it stands: the text is not read further
            }
            l.position += kLongueurMotPeriode[periode];
            continue;
        }

        const Mot mot = reconnaitMot(t, p, l.motsCles);
        switch (mot.sorte) {
        case kSeparateurs:
            if (m_record.separateur == 0)
                m_record.separateur = t[p];
            l.position += mot.longueur;
            break;
        case kMoisRepublicains:
        case kMoisRepublicainsGedcom:
        case kMoisHebreuxGedcom:
        case kMoisHebreux:
            if (m.calendrier == 0)
                m.calendrier
                    = (mot.sorte == kMoisRepublicains || mot.sorte == kMoisRepublicainsGedcom) ? 'R' : 'H';
            [[fallthrough]];
        case kMoisCourtsFrancais:
        case kMoisFrancais:
        case kMoisGedcom:
        case kMoisAnglais:
            moisSansAnnee = jour == 0;
            poseMois(mot.index, true);
            l.position += mot.longueur - 1; // its trailing space is read next, as a separator
            break;
        case kMotsCles:
        case kMotsClesGedcom:
        case kSymboles:
            if (l.depuis) {
                fin = true; // a period takes no other keyword (FROM 1850 AND 1860)
                break;
            }
            if (m.motCle == kAucun) {
                m.motCle = static_cast<qint8>(mot.index);
                if (mot.index == kEntre) {
                    l.periodeOuverte = true;
                } else if (mot.index == kEt) {
                    if (l.periodeOuverte)
                        l.periodeFermee = true;
                    else
                        fin = true;
                }
            } else if (!moitie) {
                m_record.moitie[1].motCle = static_cast<qint8>(mot.index);
                fin = true;
            }
            l.position += mot.longueur;
            break;
        case kEchappements:
        case kCodesCalendriers:
        case kNomsCalendriers:
            m.calendrier = lettreCalendrier(mot.index);
            m_record.calendrierExplicite = 1;
            l.position += mot.longueur;
            break;
        case kAnneesRepublicaines:
            if (m.calendrier == 0)
                m.calendrier = 'R';
            moisSansAnnee = false;
            poseMois(mot.index, false);
            if (tousDonnes())
                ordonne();
            l.position += mot.longueur;
            fin = true;
            break;
        default:
            fin = true; // nothing known here
            break;
        }
    }

    qsizetype longueurAvantJC = 0;
    if (l.gedcom && (annee != 0 || mois != 0 || jour != 0))
        longueurAvantJC = avantJesusChrist(t, l.position);
    l.position += longueurAvantJC;

    // A range from a month to a month of one year writes the year once:
    // "BET JUN AND DEC 1900", "FROM 1 JUN TO 30 SEP 1900". The start keeps
    // its day and month and takes the end's year once the end is read.
    if (moisSansAnnee && !moitie && l.periodeOuverte && m_record.moitie[1].motCle == kEt
        && !longueurAvantJC) {
        jour = mois;
        mois = annee;
        annee = 0;
        l.anneeDeLaFin = true;
    } else if (annee == 0) {
        annee = mois;
        mois = jour;
        jour = 0;
        if (annee == 0) {
            annee = mois;
            mois = 0;
        }
    }
    if (longueurAvantJC && annee > 0)
        annee = -annee;
    // A year that does not fit the record is no year at all (the half is then invalid).
    if (annee < std::numeric_limits<qint16>::min() || annee > std::numeric_limits<qint16>::max())
        annee = 0;
    m.annee = static_cast<qint16>(annee);
    m.mois = huitBits(mois);
    m.jour = huitBits(jour);

    if (m.calendrier == 0 && !(moitie == 0 && l.anneeDeLaFin)
        && (m.annee < 1582 || (m.annee == 1582 && (m.mois < 10 || (m.mois == 10 && m.jour < 5)))))
        m.calendrier = 'J';
}

bool CV5Date::AnalyseHeure(const QString &texte)
{
    if (texte.isEmpty())
        return false;
    const QByteArray t = texte.toUtf8();
    qsizetype p = 0;
    while (p < t.size() && t[p] == ' ')
        ++p;
    qint64 heure = 0, minute = 0;
    if (p < t.size() && estChiffre(t[p])) {
        qsizetype longueur = 0;
        heure = litNombre(t, p, longueur);
        p += longueur;
        if (p >= t.size() || !QByteArray("/:hH-").contains(t[p]))
            return false;
        ++p;
        while (p < t.size() && t[p] == ' ')
            ++p;
        if (p < t.size() && estChiffre(t[p]))
            minute = litNombre(t, p, longueur);
    }
    CV5DateMoitie &debut = m_record.moitie[0];
    if (heure > 24 || minute >= 60) {
        debut.heure = -1;
        debut.minute = -1;
        return false;
    }
    debut.heure = static_cast<qint8>(heure);
    debut.minute = static_cast<qint8>(minute);
    return true;
}

bool CV5Date::AnalyseAvecHeure(const QString &date, const QString &heure)
{
    const bool dateLue = Analyse(date, false);
    if (!heure.isEmpty() && dateLue)
        return AnalyseHeure(heure);
    return dateLue;
}
