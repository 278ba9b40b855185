// The GEDCOM writer's union and source records, and the events of persons
// and unions with their dates, places, citations and roles.
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomCitationText.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomRepositoryLines.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomTags.h"

#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Dates/KLGedcomDateCalendar.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

namespace
{

struct EventTag {
    const char *tag;
    const char *label;
};

// Types 0 to 38 of persons, 54 to 69 of unions.
const EventTag *eventTag(int type)
{
    static const EventTag persons[] = { { "BAPL", nullptr }, { "BAPM", nullptr }, { "BARM", nullptr },
        { "BASM", nullptr }, { "BIRT", nullptr }, { "BLES", nullptr }, { "BURI", nullptr },
        { "CENS", nullptr }, { "CHR", nullptr }, { "CHRA", nullptr }, { "CONF", nullptr },
        { "CONL", nullptr }, { "DEAT", nullptr }, { "EMIG", nullptr }, { "ENDL", nullptr },
        { "EVEN", nullptr }, { "GRAD", nullptr }, { "IMMI", nullptr }, { "NATU", nullptr },
        { "ORDN", nullptr }, { "PROB", nullptr }, { "RETI", nullptr }, { "EVEN", "LDS Sealing child" },
        { "OCCU", nullptr }, { "EVEN", "Acquisition" }, { "EVEN", "Honors" }, { "EVEN", "Alive" },
        { "EVEN", "Military service" }, { "EVEN", "Property sale" }, { "EVEN", "Travel" },
        { "RESI", nullptr }, { "WILL", nullptr }, { "FCOM", nullptr }, { "TITL", nullptr },
        { "ADOP", nullptr }, { "CREM", nullptr }, { "EMPL", nullptr }, { "_UNUSED01", nullptr },
        { "EVEN", "Post mortem" } };
    static const EventTag unions[] = { { "DIV", nullptr }, { "DIVF", nullptr }, { "ENGA", nullptr },
        { "EVEN", nullptr }, { "MARB", nullptr }, { "MARC", nullptr }, { "MARL", nullptr },
        { "MARR", nullptr }, { "MARS", nullptr }, { "SLGS", nullptr }, { "EVEN", "Residence" },
        { "EVEN", "Separation" }, { "EVEN", "Adoption" }, { "ANUL", nullptr },
        { "MARR", "Religious marriage" }, { "_OTHU", "Other union" } };
    if (type >= 0 && type <= 38)
        return &persons[type];
    if (type >= 54 && type <= 69)
        return &unions[type - 54];
    return nullptr;
}

const char *unionStatus(int typeUnion)
{
    static const char *const statuses[]
        = { "MARRIED", "ENGAGEMENT", "SEPARATED", "DIVORCED", "COMMON_LAW", "COHABITATION" };
    return typeUnion >= 0 && typeUnion <= 5 ? statuses[typeUnion] : "UNKNOWN";
}

// The attributes whose value is what the event is about: an occupation, a
// title.
bool isDescribedByValue(int type)
{
    return type == 23 || type == 33;
}

// The events whose line says "Y" when nothing else tells that they took
// place.
bool takesY(const QString &tag)
{
    static const QSet<QString> tags { "BIRT", "CHR", "DEAT", "BURI", "CREM", "ADOP", "BAPM", "BARM", "BASM",
        "BLES", "CHRA", "CONF", "FCOM", "ORDN", "NATU", "EMIG", "IMMI", "CENS", "PROB", "WILL", "GRAD",
        "RETI", "ANUL", "DIV", "DIVF", "ENGA", "MARB", "MARC", "MARR", "MARL", "MARS" };
    return tags.contains(tag);
}

// The LDS ordinances that go out under their own tag (the sealing of a
// child needs its family, which the event does not name): they have no TYPE.
bool isOrdinance(int type)
{
    return type == 0 || type == 11 || type == 14 || type == 63;
}

// The status and the temple of an ordinance, which the import keeps as
// lines of its note ("STAT: COMPLETED"): taken out of the note's text, as
// lines of their own.
QList<std::pair<QString, QString>> takeOrdinanceLines(QString &note)
{
    static const QRegularExpression line(QStringLiteral("^(STAT|TEMP): (.+)$"));
    QList<std::pair<QString, QString>> found;
    QStringList rest;
    for (const QString &l : note.split(QLatin1Char('\n'))) {
        if (const auto m = line.match(l); m.hasMatch())
            found.append({ m.captured(1), m.captured(2) });
        else
            rest << l;
    }
    if (found.isEmpty())
        return found;
    note = rest.join(QLatin1Char('\n'));
    // The separator the import put before them.
    static const QRegularExpression separator(QStringLiteral("\\s*---\\s*$"));
    note.remove(separator);
    note = note.trimmed();
    return found;
}

bool isMainPersonEvent(int type)
{
    return type == 4 || type == 8 || type == 12 || type == 6;
}

bool isMainUnionEvent(int type)
{
    return type == 59 || type == 61 || type == 68 || type == 69;
}

const char *const kMonths[]
    = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };

// A date of the forms "D MON YYYY", "MON YYYY" and "YYYY" (numbers without a
// leading zero, a year of four digits), perhaps after one of the qualifiers
// ABT, CAL, EST, BEF and AFT; day and month 0 when absent.
struct PlainDate {
    QStringView qualifier;
    int day = 0;
    int month = 0;
    int year = 0;
};

std::optional<PlainDate> plainDate(QStringView d)
{
    PlainDate p;
    static const char *const qualifiers[] = { "ABT ", "CAL ", "EST ", "BEF ", "AFT " };
    if (d.size() > 4 && std::any_of(std::begin(qualifiers), std::end(qualifiers), [d](const char *q) {
            return d.startsWith(QLatin1StringView(q));
        })) {
        p.qualifier = d.left(4);
        d = d.mid(4);
    }
    const auto number = [](QStringView v, qsizetype most) {
        if (v.isEmpty() || v.size() > most || v.front() == u'0')
            return false;
        return std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const qsizetype first = d.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : d.indexOf(u' ', first + 1);
    const QStringView year = first < 0 ? d : d.mid((second < 0 ? first : second) + 1);
    if (year.size() != 4 || !number(year, 4))
        return std::nullopt;
    p.year = year.toInt();
    if (first < 0)
        return p;
    const QStringView month = second < 0 ? d.left(first) : d.mid(first + 1, second - first - 1);
    const auto m = std::find_if(std::begin(kMonths), std::end(kMonths),
        [month](const char *name) { return month == QLatin1StringView(name); });
    if (m == std::end(kMonths))
        return std::nullopt;
    p.month = int(m - std::begin(kMonths)) + 1;
    if (second < 0)
        return p;
    const QStringView day = d.left(first);
    if (!number(day, 2))
        return std::nullopt;
    p.day = day.toInt();
    return p;
}

// Whether the day is one of its month in the calendar ('G' or 'J'): its day
// number gives it back.
bool existsIn(char calendar, const PlainDate &p)
{
    if (p.day == 0)
        return true;
    const qint64 sdn = CV5Date::VersSdn(calendar, p.year, p.month, p.day);
    int year = 0, month = 0, day = 0;
    CV5Date::SdnVers(calendar, sdn, year, month, day);
    return sdn > 0 && year == p.year && month == p.month && day == p.day;
}

// A plain Gregorian date in the form the engine writes it back unchanged: a
// plain date of a year from 1583 to 2999 whose day is one of its month. Most
// dates of a file are of this form; the others (earlier years among them,
// which the engine gives in the Gregorian calendar explicitly) go through
// the engine.
bool isPlainGregorian(QStringView d)
{
    const auto p = plainDate(d);
    return p && p->year >= 1583 && p->year <= 2999 && existsIn('G', *p);
}

// A range "BET d1 AND d2" between two plain Gregorian dates of that form
// (days, months or years, without qualifier), the whole first before the
// second: the engine writes it back unchanged too.
bool isPlainGregorianRange(QStringView d)
{
    if (!d.startsWith(u"BET "))
        return false;
    const qsizetype and_ = d.indexOf(u" AND ");
    if (and_ < 0)
        return false;
    // The first and last days the half stands for; none for another form.
    const auto days = [](QStringView half) -> std::pair<qint64, qint64> {
        const auto p = plainDate(half);
        if (!p || !p->qualifier.isEmpty() || p->year < 1583 || p->year > 2999 || !existsIn('G', *p))
            return { 0, 0 };
        if (p->day != 0) {
            const qint64 day = CV5Date::VersSdn('G', p->year, p->month, p->day);
            return { day, day };
        }
        if (p->month != 0) {
            const qint64 first = CV5Date::VersSdn('G', p->year, p->month, 1);
            const qint64 next = p->month == 12 ? CV5Date::VersSdn('G', p->year + 1, 1, 1)
                                               : CV5Date::VersSdn('G', p->year, p->month + 1, 1);
            return { first, next - 1 };
        }
        return { CV5Date::VersSdn('G', p->year, 1, 1), CV5Date::VersSdn('G', p->year, 12, 31) };
    };
    const auto first = days(d.mid(4, and_ - 4));
    if (first.first <= 0)
        return false;
    const auto second = days(d.mid(and_ + 5));
    return second.first > first.second;
}

// A plain date of the years 1200 to 1581 (a day of the Julian month) is a
// Julian date, and so is one behind the Julian escape of the years 1200 to
// 1581 and 1583 to 2999. A day goes through its day number into the
// Gregorian calendar, behind the Gregorian escape when it comes before the
// reform; a month or a year alone, which no Gregorian month or year covers,
// stays in the Julian calendar behind its escape. Nothing for any other text.
std::optional<QString> plainJulianAsGregorian(QStringView d)
{
    const bool escaped = d.startsWith(u"@#DJULIAN@ ");
    if (escaped)
        d = d.mid(11);
    const auto p = plainDate(d);
    if (!p)
        return std::nullopt;
    const bool beforeReform = p->year >= 1200 && p->year <= 1581;
    if ((!beforeReform && !(escaped && p->year >= 1583 && p->year <= 2999)) || !existsIn('J', *p))
        return std::nullopt;
    if (p->day == 0)
        return QStringLiteral("@#DJULIAN@ ") + d.toString();
    const QString escape = beforeReform ? QStringLiteral("@#DGREGORIAN@ ") : QString();
    int year = 0, month = 0, day = 0;
    CV5Date::SdnVersGregorien(CV5Date::JulienVersSdn(p->year, p->month, p->day), year, month, day);
    return escape + p->qualifier.toString()
        + QStringLiteral("%1 %2 %3").arg(day).arg(QLatin1StringView(kMonths[month - 1])).arg(year);
}

} // namespace

QString KLExportGedcom::tagGedcom(int eventType)
{
    // Asked for every event: each tag is made once.
    static const auto tags = [] {
        std::array<QString, 70> made;
        for (int type = 0; type < int(made.size()); ++type) {
            if (const EventTag *t = eventTag(type))
                made[size_t(type)] = QString::fromLatin1(t->tag);
        }
        return made;
    }();
    return eventType >= 0 && eventType < int(tags.size()) ? tags[size_t(eventType)] : QString();
}

QString KLExportGedcom::eventTypeSurcharge(int eventType)
{
    const EventTag *t = eventTag(eventType);
    return t && t->label ? QString::fromLatin1(t->label) : QString();
}

QString KLExportGedcom::dateMoteurDatesToGedcom(const QString &date)
{
    QString upper = date.toUpper();
    if (!upper.contains(QLatin1String(" AN ")))
        return date;
    // Longer numerals before the shorter ones that begin them.
    static const std::pair<const char *, const char *> years[]
        = { { "AN VIII", "8" }, { "AN VII", "7" }, { "AN VI", "6" }, { "AN V", "5" }, { "AN IX", "9" },
              { "AN XIV", "14" }, { "AN XIII", "13" }, { "AN XII", "12" }, { "AN XI", "11" },
              { "AN X", "10" }, { "AN IV", "4" }, { "AN III", "3" }, { "AN II", "2" }, { "AN I", "1" } };
    for (const auto &[from, to] : years)
        upper.replace(QLatin1String(from), QLatin1String(to));
    return upper;
}

QString KLExportGedcom::dateGedcom(const QString &dateGed, bool gregorien)
{
    if (gregorien) {
        if (isPlainGregorian(dateGed) || isPlainGregorianRange(dateGed))
            return dateGed;
        if (const auto julian = plainJulianAsGregorian(dateGed))
            return *julian;
    }
    return dateGedcomByEngine(dateGed, gregorien);
}

QString KLExportGedcom::dateGedcomByEngine(const QString &dateGed, bool gregorien)
{
    const QString asStored = dateGed.trimmed();
    QString date, comment;
    KLDate::splitDateString(dateGed, date, comment);
    CV5Date d;
    // A phrase goes out as it is: what it would be written as reads back
    // as another text.
    if (date.isEmpty() || !d.Analyse(date, true) || !KLGedcomDateCalendar::readsAsDate(d, comment))
        return asStored;
    // The text of INT is part of the date; any other comment is not.
    const QString phrase = d.GetFormeGedcom() & CV5Date::kFormeInterpretee ? comment : QString();
    if (!gregorien) {
        // The file says which calendar a date before the reform is in, as
        // GEDCOM reads a date without escape in the Gregorian calendar.
        const QString written = dateMoteurDatesToGedcom(date).toUpper() + phrase;
        return KLGedcomDateCalendar::isJulianBeforeReformOnly(dateGed)
            ? KLGedcomDateCalendar::withCalendarEscape(written, u"@#DJULIAN@")
            : written;
    }
    // Only whole days convert to the same days in another calendar.
    bool exact = true;
    for (int half = 0; half < 2; ++half) {
        if (CV5Date::EffectiveCalendar(d.GetCalendrier(half)) != 'G'
            && (d.GetJour(half) == 0 || d.GetMois(half) == 0))
            exact = false;
    }
    // The engine writes its month words in small letters, GEDCOM in capitals.
    const QString written
        = dateMoteurDatesToGedcom(KLDate::dateTextFromGedcom(date, 11, false, exact).toUpper());
    return written.isEmpty() ? asStored : written + phrase;
}

QString KLExportGedcom::dateLine(const QString &dateGed)
{
    if (m_datesGregorien && (isPlainGregorian(dateGed) || isPlainGregorianRange(dateGed)))
        return dateGed;
    // Files hold the same dates many times over, and the date engine is
    // the costliest step of an event: each other text is converted once a run.
    if (const auto known = m_dateLines.constFind(dateGed); known != m_dateLines.cend())
        return *known;
    const QString line = dateGedcom(dateGed, m_datesGregorien);
    m_dateLines.insert(dateGed, line);
    return line;
}

// --- Events ----------------------------------------------------------------------------------

void KLExportGedcom::traiteEvents(qint64 owner, bool union_)
{
    // A person's residences take its addresses in order (adresseDeResidence).
    if (!union_)
        m_adressesPrises = 0;
    const auto found = m_data.evenements.constFind(owner);
    if (found == m_data.evenements.cend())
        return;
    // In the order they were made, but a person's main birth and death
    // first among the events of their type: a reader that keeps one birth
    // keeps the first.
    QList<Lecture::Evenement> events = *found;
    if (const auto person = m_data.individus.constFind(owner); !union_ && person != m_data.individus.cend()) {
        for (const qint64 main : { person->mainNaissance, person->mainDeces }) {
            const QList<Lecture::Evenement> &list = std::as_const(events);
            const auto at = std::find_if(list.cbegin(), list.cend(),
                [main](const Lecture::Evenement &e) { return main != 0 && e.codeID == main; });
            if (at == list.cend())
                continue;
            const int type = at->eventType;
            const auto first = std::find_if(
                list.cbegin(), at, [type](const Lecture::Evenement &e) { return e.eventType == type; });
            if (first != at)
                events.move(at - list.cbegin(), first - list.cbegin());
        }
    }
    for (const Lecture::Evenement &event : std::as_const(events)) {
        if (!m_prefs.exporteMinorEvents
            && !(union_ ? isMainUnionEvent(event.eventType) : isMainPersonEvent(event.eventType)))
            continue;
        traiteEvent(event, owner);
    }
}

void KLExportGedcom::traiteEvent(const Lecture::Evenement &event, qint64 owner)
{
    if (event.prive && !m_prefs.donneesPrivees)
        return;
    const bool union_ = event.eventType >= 54;
    // An other event titled after an attribute, or after another program's
    // tag, goes out under that tag, with no TYPE.
    const bool other = event.eventType == 15 || event.eventType == 57;
    QString attribute = other ? KLGedcomTags::attributeTagForTitle(event.titre, union_) : QString();
    // Another program's tag that pointed to a person ("1 FATH @I2@") points
    // to its linked person of no role of its own again.
    const QList<Lecture::Lien> liens
        = m_prefs.exporteTemoins ? m_data.liens.value(event.codeID) : QList<Lecture::Lien> {};
    const QString pointerTag = other ? KLGedcomTags::pointerTagForTitle(event.titre, union_) : QString();
    qsizetype pointed = -1;
    for (qsizetype k = 0; !pointerTag.isEmpty() && k < liens.size() && pointed < 0; ++k) {
        const Lecture::Lien &lien = liens.at(k);
        if (lien.type == 107 && lien.titre.isEmpty() && lien.commentaire.isEmpty()
            && m_selection.contient(lien.destination))
            pointed = k;
    }
    if (pointed >= 0)
        attribute = pointerTag;
    // The sealing of a child names the family it was sealed to: its parents'.
    const auto person = union_ ? m_data.individus.cend() : m_data.individus.constFind(owner);
    const bool sealedToParents
        = event.eventType == 22 && person != m_data.individus.cend() && famCParentsEcrite(*person);
    const bool ordinance = isOrdinance(event.eventType) || sealedToParents;
    const QString tag = !attribute.isEmpty() ? attribute
        : sealedToParents                    ? QStringLiteral("SLGC")
                                             : tagGedcom(event.eventType);
    if (tag.isEmpty())
        return;
    // The value of an attribute or of an EVEN is its note when the note is
    // one plain line, as the import keeps it; "Y", "N" and "NO" on an
    // EVEN's line say whether it took place, and stay a note. A union's
    // census is an event, whose line says "Y" at most.
    const bool valueOnLine
        = (!attribute.isEmpty() && attribute != QLatin1String("CENS")) || tag == QLatin1String("EVEN");
    QString lineValue;
    if (pointed < 0 && valueOnLine && m_prefs.exporteNotes) {
        if (const auto note = m_data.notes.constFind(event.codeID); note != m_data.notes.cend()
            && !note->privee && note->noteRTF.isEmpty() && !note->note.contains(QLatin1Char('\n')))
            lineValue = note->note;
        static const QStringList taken { QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("NO") };
        if (tag == QLatin1String("EVEN") && taken.contains(lineValue.toUpper()))
            lineValue.clear();
    }
    const QString date = event.dateGed.isEmpty() ? QString() : dateLine(event.dateGed);
    const auto place = event.codeLieu != 0 ? m_data.lieux.constFind(event.codeLieu) : m_data.lieux.cend();
    // A subdivision without a place still has its place line, with empty
    // fields.
    const bool placed = place != m_data.lieux.cend() || !event.subdivision.trimmed().isEmpty();
    // One TYPE line at most: the type's own when its tag is EVEN or shared,
    // else the event's title. A title beside the type's own goes on a line
    // of its own, which the import reads back.
    const QString label = sealedToParents ? QString() : eventTypeSurcharge(event.eventType);
    const QString value = valueOnLine              ? lineValue
        : isDescribedByValue(event.eventType)      ? event.titre
        : takesY(tag) && date.isEmpty() && !placed ? QStringLiteral("Y")
                                                   : QString();
    if (pointed >= 0)
        m_w.pointer(1, tag, 'I', liens.at(pointed).destination);
    else if (value.isEmpty())
        m_w.line(1, tag);
    else if (value == lineValue)
        // A note's line may run long.
        m_w.longLine(1, tag, value);
    else
        m_w.line(1, tag, value);
    const qsizetype afterTag = m_w.text().size();
    if (sealedToParents)
        m_w.pointer(2, u"FAMC", 'F', person->codeUnionParents);
    if (!label.isEmpty())
        m_w.line(2, u"TYPE", label);
    if (!event.titre.isEmpty() && !isDescribedByValue(event.eventType) && attribute.isEmpty())
        m_w.line(2, label.isEmpty() && !ordinance ? u"TYPE" : u"_SUR", event.titre);
    // A time belongs to its date: without one it has no line.
    if (!date.isEmpty()) {
        m_w.dateLine(2, u"DATE", date);
        if (!event.timeGed.isEmpty())
            m_w.line(3, u"TIME", event.timeGed);
    }
    if (placed) {
        // Most events name a place alone: its line is made once a run.
        const auto placeLine = [&] {
            return KLGedcomPlaceForm::line(
                place != m_data.lieux.cend() ? *place : QStringList(5, QString()), event.subdivision);
        };
        const bool shared = place != m_data.lieux.cend() && event.subdivision.isEmpty();
        auto cached = shared ? m_placeLines.find(event.codeLieu) : m_placeLines.end();
        if (shared && cached == m_placeLines.end())
            cached = m_placeLines.insert(event.codeLieu, placeLine());
        const KLGedcomPlaceForm::Line own = shared ? KLGedcomPlaceForm::Line {} : placeLine();
        const KLGedcomPlaceForm::Line &text = shared ? *cached : own;
        m_w.line(2, u"PLAC", text.value);
        if (!text.form.isEmpty())
            m_w.line(3, u"FORM", text.form);
    }
    if (!event.ageSurActe.isEmpty())
        m_w.line(2, u"AGE", event.ageSurActe);
    if (!event.cause.isEmpty())
        m_w.line(2, u"CAUS", event.cause);
    if (event.rechercheActe == 1)
        m_w.line(2, u"_FNA", QStringLiteral("YES"));
    else if (event.rechercheActe == 2)
        m_w.line(2, u"_FNA", QStringLiteral("NOT_FOUND"));
    if (event.prive)
        m_w.line(2, u"RESN", QStringLiteral("privacy"));
    citationsOf(event.codeID, 2);
    for (qsizetype k = 0; k < liens.size(); ++k) {
        if (k != pointed)
            lienEvtIndiGed(liens.at(k));
    }
    if (ordinance)
        ordinanceNote(event.codeID);
    else if (m_prefs.exporteNotes && lineValue.isEmpty())
        noteOf(event.codeID, 2, true);
    traiteMediaID(event.codeID, 2);
    // A residence without a place of its own that says something takes the
    // person's next address as its address structure, as the import reads
    // one residence into an event and an address; a residence of nothing
    // else would read back as the address alone.
    if (event.eventType == 30 && !placed && m_w.text().size() > afterTag)
        adresseDeResidence(owner);
}

void KLExportGedcom::ordinanceNote(qint64 eventID)
{
    const auto found = m_data.notes.constFind(eventID);
    if (found == m_data.notes.cend() || (found->privee && !m_prefs.donneesPrivees))
        return;
    Lecture::Note note = *found;
    // A note with formatting keeps its lines as they are.
    const auto lines
        = note.noteRTF.isEmpty() ? takeOrdinanceLines(note.note) : QList<std::pair<QString, QString>> {};
    for (const auto &[tag, value] : lines)
        m_w.line(2, tag, value);
    if (m_prefs.exporteNotes && !note.note.isEmpty())
        noteGed(note, 2, true);
}

void KLExportGedcom::citationsOf(qint64 owner, int level)
{
    if (!m_prefs.exporteSources)
        return;
    const auto found = m_data.citations.constFind(owner);
    if (found == m_data.citations.cend())
        return;
    for (const Lecture::Citation &citation : *found)
        lienSourceGed(citation, level);
}

void KLExportGedcom::lienSourceGed(const Lecture::Citation &citation, int level)
{
    const auto found = m_data.sources.constFind(citation.source);
    if (found == m_data.sources.cend())
        return;
    bool leftOut = false;
    if (const auto met = m_sourceDico.constFind(citation.source); met != m_sourceDico.cend()) {
        leftOut = *met;
    } else {
        leftOut = found->privee && !m_prefs.donneesPrivees;
        m_sourceDico.insert(citation.source, leftOut);
        if (!leftOut) {
            m_sources << citation.source;
            ++m_avancementMax;
        }
    }
    if (leftOut)
        return;
    m_w.pointer(level, u"SOUR", 'S', citation.source);
    citationLines(citation.citation, level + 1);
}

// --- Unions ----------------------------------------------------------------------------------

void KLExportGedcom::traiteUnionID(qint64 unionID)
{
    const auto found = m_data.unions.constFind(unionID);
    if (found == m_data.unions.cend())
        return;
    const Lecture::Union &u = *found;
    const bool husband = u.epoux == 0 || m_selection.contient(u.epoux);
    const bool wife = u.epouse == 0 || m_selection.contient(u.epouse);
    if (!husband && !wife)
        return;
    m_w.record('F', unionID, u"FAM");
    if (husband && u.epoux > 0)
        m_w.pointer(1, u"HUSB", 'I', u.epoux);
    if (wife && u.epouse > 0)
        m_w.pointer(1, u"WIFE", 'I', u.epouse);
    // A marriage (0) is the default status: it has no line.
    if (u.epoux > 0 && u.epouse > 0 && husband && wife && u.typeUnion != 0)
        m_w.line(1, u"_UST", QString::fromLatin1(unionStatus(u.typeUnion)));
    // Its children whose FAMC lines name it, and no other: a CHIL line alone
    // would give a reader parents the child's record does not name.
    for (const qint64 child : m_data.enfantsDe(unionID)) {
        if (m_selection.contient(child) && famCParentsEcrite(*m_data.individus.constFind(child)))
            m_w.pointer(1, u"CHIL", 'I', child);
    }
    // The children it is another family of (KLExportGedcom::famC).
    for (const qint64 child : m_autresEnfants.value(unionID))
        m_w.pointer(1, u"CHIL", 'I', child);
    if (!husband || !wife)
        return;
    const auto confidentiel = [this](qint64 id) {
        const auto p = m_data.individus.constFind(id);
        return p != m_data.individus.cend() && p->confidentiel;
    };
    const bool hidden
        = m_filtre.masque(confidentiel(u.epoux)).masque() || m_filtre.masque(confidentiel(u.epouse)).masque();
    if (hidden)
        return;
    if (m_prefs.exporteNotes)
        noteOf(unionID, 1, true);
    citationsOf(unionID, 1);
    traiteEvents(unionID, true);
    traiteMediaID(unionID, 1);
}

// --- Sources ---------------------------------------------------------------------------------

bool KLExportGedcom::standsForRepository(qint64 sourceID, const Lecture::Source &s) const
{
    if (s.repository.isEmpty() || s.titre != s.repository
        || (!s.document.isEmpty() && s.document != s.repository) || !s.auteur.isEmpty() || !s.cote.isEmpty()
        || !s.archivage.isEmpty() || s.certitude != 0 || s.privee || s.typeSource != 11
        || (s.natureActe >= 0 && s.natureActe < 5) || m_sourceDico.contains(sourceID)
        || m_data.liensMedias.contains(sourceID))
        return false;
    const auto note = m_data.notes.constFind(sourceID);
    if (note == m_data.notes.cend())
        return true;
    if (!note->noteRTF.isEmpty())
        return false;
    const QStringList parts = KLGedcomNoteParts::split(note->note);
    return std::all_of(parts.cbegin(), parts.cend(),
        [](const QString &part) { return part.startsWith(KLGedcomRepositoryLines::kNotePrefix); });
}

int KLExportGedcom::repositoryID(const QString &name)
{
    int number = m_repositoryIDs.value(name);
    if (number == 0) {
        m_repositories << name;
        number = int(m_repositories.size());
        m_repositoryIDs.insert(name, number);
    }
    return number;
}

void KLExportGedcom::addRepositoryNotes(const QString &name, const QStringList &notes)
{
    // The import gives the notes of a repository to each source that names
    // it: its record has each once.
    QStringList &known = m_repositoryNotes[name];
    for (const QString &note : notes) {
        if (!known.contains(note))
            known << note;
    }
}

void KLExportGedcom::traiteSourceID(qint64 sourceID)
{
    const auto found = m_data.sources.constFind(sourceID);
    if (found == m_data.sources.cend())
        return;
    const Lecture::Source &s = *found;
    // Its own repository first.
    if (!s.repository.isEmpty())
        repositoryID(s.repository);
    // Its note, but for what its repositories keep there: the notes of its
    // own repository ("REPO NOTE: " parts) and its other repositories (the
    // last part), which go to their records.
    std::optional<Lecture::Note> note;
    QStringList repositoryNotes;
    QList<KLGedcomRepositoryLines::Repository> others;
    if (const auto stored = m_data.notes.constFind(sourceID); stored != m_data.notes.cend()) {
        note = *stored;
        if (note->noteRTF.isEmpty() && !(note->privee && !m_prefs.donneesPrivees)) {
            QStringList parts = KLGedcomNoteParts::split(note->note);
            if (!parts.isEmpty()) {
                others = KLGedcomRepositoryLines::read(parts.last());
                if (!others.isEmpty())
                    parts.removeLast();
            }
            if (!s.repository.isEmpty()) {
                parts.removeIf([&](const QString &part) {
                    if (!part.startsWith(KLGedcomRepositoryLines::kNotePrefix))
                        return false;
                    repositoryNotes << part.mid(KLGedcomRepositoryLines::kNotePrefix.size());
                    return true;
                });
            }
            note->note = parts.join(KLGedcomNoteParts::kSeparator);
            // The repositories named at the end of the note (as an earlier
            // import kept them) stay named there, and have their records.
            QString named = note->note;
            for (const KLGedcomRepositoryLines::Repository &r : KLGedcomRepositoryLines::takeNaming(named))
                repositoryID(r.name);
            // GEDCOM 5.5 has one REPO line for a source: the note names the others.
            if (!others.isEmpty()) {
                const QString naming = KLGedcomRepositoryLines::naming(others);
                note->note = note->note.isEmpty() ? naming : note->note + KLNote::kSeparateurNotes + naming;
            }
        }
    }
    if (!s.repository.isEmpty())
        addRepositoryNotes(s.repository, repositoryNotes);
    for (const KLGedcomRepositoryLines::Repository &r : std::as_const(others)) {
        if (r.name.isEmpty())
            continue;
        repositoryID(r.name);
        addRepositoryNotes(r.name, r.notes);
    }
    // A source that stands for a repository is that repository's record.
    if (standsForRepository(sourceID, s))
        return;
    KLSource names;
    names.setTypeSource(s.typeSource);
    names.setNatureActe(s.natureActe);
    // The nature "other" is the stored default: no MEDI line for it.
    const QString nature = s.natureActe >= 0 && s.natureActe < 5 ? names.strNatureActe() : QString();

    m_w.record('S', sourceID, u"SOUR");
    if (s.privee)
        m_w.line(1, u"RESN", QStringLiteral("privacy"));
    // The full title, else the short one, so that a reader finds a title;
    // the short one apart only when it says something else.
    const QString &title = s.document.isEmpty() ? s.titre : s.document;
    if (!title.isEmpty())
        m_w.longLine(1, u"TITL", title);
    if (!s.titre.isEmpty() && s.titre != title)
        m_w.line(1, u"ABBR", s.titre);
    // The certainty the user gave the source, which its citations do not hold.
    if (s.certitude != 0)
        m_w.line(1, u"QUAY", QString::number(s.certitude));
    m_w.line(1, u"TYPE", names.strTypeSource());
    if (!s.auteur.isEmpty())
        m_w.longLine(1, u"AUTH", s.auteur);
    // Its one repository (GEDCOM 5.5 has one for a source).
    if (!s.repository.isEmpty() || !s.cote.isEmpty() || !nature.isEmpty()) {
        if (s.repository.isEmpty())
            m_w.line(1, u"REPO");
        else
            m_w.pointer(1, u"REPO", 'R', repositoryID(s.repository));
        if (!s.cote.isEmpty() || !nature.isEmpty()) {
            m_w.line(2, u"CALN", s.cote);
            if (!nature.isEmpty())
                m_w.line(3, u"MEDI", nature);
        }
    }
    if (!s.archivage.isEmpty())
        m_w.line(1, u"_ARCH", s.archivage);
    traiteMediaID(sourceID, 1);
    if (m_prefs.exporteNotes && note)
        noteGed(*note, 1, false);
}

// --- Citation texts --------------------------------------------------------------------------

void KLExportGedcom::citationLines(const QString &citation, int level)
{
    // The parts of the text in their order, each on its own line: the data's
    // date and texts under one DATA line while they follow each other. A
    // quality that is no GEDCOM quality goes out as a note, with its tag.
    bool inData = false;
    for (const KLGedcomCitationText::Part &part : KLGedcomCitationText::split(citation)) {
        const bool data = part.tag == QLatin1String("DATE") || part.tag == QLatin1String("TEXT");
        if (data && !inData)
            m_w.line(level, u"DATA");
        inData = data;
        if (part.tag == QLatin1String("PAGE")) {
            m_w.longLine(level, u"PAGE", part.text);
        } else if (part.tag == QLatin1String("DATE")) {
            m_w.dateLine(level + 1, u"DATE", part.text);
        } else if (part.tag == QLatin1String("TEXT")) {
            m_w.textLines(level + 1, u"TEXT", part.text);
        } else if (part.tag == QLatin1String("QUAY") && isGedcomQuality(part.text)) {
            m_w.line(level, u"QUAY", part.text);
        } else {
            m_w.textLines(level, u"NOTE",
                part.tag == QLatin1String("NOTE") ? part.text : part.tag + QStringLiteral(": ") + part.text);
        }
    }
}

bool KLExportGedcom::isGedcomQuality(const QString &text)
{
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'3';
}
