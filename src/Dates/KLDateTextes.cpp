// The display texts, GEDCOM phrases and times of the date object.
#include "Dates/CV5Date.h"
#include "Dates/CV5DateVocabulaire.h"
#include "Dates/KLDate.h"
#include "Dates/KLDateTextMemo.h"
#include "Outils/Categories/KLLocalizer.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

namespace
{

constexpr int kFormatGedcom = 11;
constexpr int kFormatAnnee = 9;
constexpr int kFormatHeure = 13;

const QString kEchappementRepublicain = QStringLiteral("@#DFRENCH R@");

// A stamp "yyyy-MM-dd HH:mm:ss +hhmm" as a moment; invalid when it is not one.
QDateTime lisTampon(const QString &tampon)
{
    static const QRegularExpression forme(
        QStringLiteral(R"(^\s*(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})(?:\s+([+-])(\d{2}):?(\d{2}))?\s*$)"));
    const QRegularExpressionMatch m = forme.match(tampon);
    if (!m.hasMatch())
        return {};
    QDateTime moment = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid())
        return {};
    if (m.hasCaptured(2)) {
        const int decalage = (m.captured(3).toInt() * 60 + m.captured(4).toInt()) * 60;
        moment.setTimeZone(QTimeZone(m.captured(2) == QLatin1String("-") ? -decalage : decalage));
    }
    return moment;
}

} // namespace

QString KLDate::_dateTextFromStringAllParams(
    const QString &texte, int format, bool withCalendar, bool enGregorien, bool gedcom)
{
    return commonDateText(texte, format, withCalendar, enGregorien, gedcom, false);
}

namespace
{

// The texts written on a thread, by text, format and options, for one
// language, one day/month order and the keyword words of one loading: what
// writes them reads nothing else. Lists and printed documents show the same
// phrases many times.
struct TextesEcrits {
    bool fait = false;
    QString langue;
    int ordre = 0;
    quint64 generation = 0;
    QHash<std::pair<QString, int>, QString> parTexte;
};

// Past this many texts the texts kept are dropped and kept again.
constexpr qsizetype kTextesGardes = 4096;

TextesEcrits &textesEcrits()
{
    thread_local TextesEcrits t;
    const QString langue = KLLocalizer::instance().language();
    const int ordre = CV5Date::OrdreJourMois();
    const quint64 generation = CV5DateVocabulaire::generationMotsCles();
    if (!t.fait || t.langue != langue || t.ordre != ordre || t.generation != generation) {
        t.parTexte.clear();
        t.fait = true;
        t.langue = langue;
        t.ordre = ordre;
        t.generation = generation;
    }
    return t;
}

} // namespace

QString KLDate::commonDateText(
    const QString &texte, int format, bool withCalendar, bool enGregorien, bool gedcom, bool typed)
{
    if (texte.isNull())
        return {};
    TextesEcrits &textes = textesEcrits();
    const int options = (withCalendar ? 1 : 0) | (enGregorien ? 2 : 0) | (gedcom ? 4 : 0) | (typed ? 8 : 0);
    const auto cle = std::make_pair(texte, format * 16 + options);
    if (const auto connu = textes.parTexte.constFind(cle); connu != textes.parTexte.cend())
        return *connu;
    const QString resultat = writeDateText(texte, format, withCalendar, enGregorien, gedcom, typed);
    if (textes.parTexte.size() >= kTextesGardes)
        textes.parTexte.clear();
    textes.parTexte.insert(cle, resultat);
    return resultat;
}

QString KLDate::writeDateText(
    const QString &texte, int format, bool withCalendar, bool enGregorien, bool gedcom, bool typed)
{
    QString date, commentaire;
    splitDateString(texte, date, commentaire);
    CV5Date d;
    if (!d.Analyse(date, gedcom))
        return {};
    // A typed keyword that no date goes with would be stored in a form that
    // cannot be read back: the text is refused rather than stored so.
    if (typed && d.HasKeywordWithoutDate())
        return {};
    const bool republicain = d.GetCalendrier(0) == 'R';
    const QString resultat = d.TexteFormat(format, republicain ? false : withCalendar, enGregorien);
    return resultat.isEmpty() ? resultat : resultat + commentaire;
}

namespace
{

thread_local KLDateTextMemo *t_memo = nullptr;

} // namespace

KLDateTextMemo::KLDateTextMemo()
    : m_outer(t_memo)
{
    t_memo = this;
}

KLDateTextMemo::~KLDateTextMemo()
{
    t_memo = m_outer;
}

KLDateTextMemo *KLDateTextMemo::current()
{
    return t_memo;
}

QString KLDate::dateTextFromGedcom(const QString &texte, int format, bool withCalendar, bool enGregorien)
{
    KLDateTextMemo *memo = KLDateTextMemo::current();
    if (!memo || texte.isNull())
        return _dateTextFromStringAllParams(texte, format, withCalendar, enGregorien, true);
    const auto key = std::make_pair(texte, format * 4 + (withCalendar ? 2 : 0) + (enGregorien ? 1 : 0));
    auto found = memo->texts.constFind(key);
    if (found == memo->texts.constEnd())
        found = memo->texts.insert(
            key, _dateTextFromStringAllParams(texte, format, withCalendar, enGregorien, true));
    return found.value();
}

QStringList KLDate::exemplesFormatsDates()
{
    QStringList textes;
    for (int format = 1; format <= 9; ++format) {
        const QString texte = dateTextFromSaisie(QStringLiteral("ABT 12 MAR 1873"), format);
        textes << (texte.isEmpty() ? QString::number(format) : texte);
    }
    return textes;
}

QString KLDate::dateTextFromSaisie(const QString &texte, int format)
{
    return commonDateText(texte, format, true, false, isDateRepublicaine(texte), true);
}

QString KLDate::dateTextGedcomFromSaisie(const QString &texte)
{
    return commonDateText(texte, kFormatGedcom, false, false, isDateRepublicaine(texte), true);
}

QString KLDate::dateTextFromTimeStamp(const QString &stamp, int format)
{
    if (stamp.isEmpty())
        return {};
    const QDateTime moment = lisTampon(stamp);
    if (!moment.isValid())
        return {};
    const QDate jour = moment.toLocalTime().date();
    return _dateTextFromStringAllParams(
        jour.toString(QStringLiteral("dd MM yyyy")), format, true, false, true);
}

QString KLDate::timeTextFromString(const QString &heure, const QString &dateString)
{
    CV5Date d;
    // An empty date parses too, but it has no day to carry a time.
    if (!d.Analyse(dateString, false) || d.ValeurMinutes(0) == 0)
        return {};
    if (!d.AnalyseHeure(heure))
        return {};
    return d.TexteFormat(kFormatHeure, false, false);
}

QString KLDate::strYearNoKeyword() const
{
    CV5Date d;
    if (!analyse(d))
        return {};
    d.SetJour(0, 0);
    d.SetMois(0, 0);
    d.SetAnnee(0, 1);
    d.SetMotCle(CV5Date::kAucun, 0);
    d.SetMotCle(CV5Date::kAucun, 1);
    const bool republicain = m_dateGed.startsWith(kEchappementRepublicain);
    return d.TexteFormat(kFormatAnnee, !republicain, false);
}

bool KLDate::isDateGedcomApproximative(const QString &phrase)
{
    CV5Date d;
    return d.Analyse(phrase, true) && d.GetMotCle(0) != CV5Date::kAucun;
}
