// The texts of an event: its date in the display formats, weekday, time and
// year, its place with the subdivision, the date-and-place line, its owner,
// its type, and the date written out for printed documents.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString doc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// Replaces the first occurrence, from a position, of a text (case ignored);
// false when there is none.
bool replaceFirst(QString &text, const QString &target, const QString &replacement, qsizetype from = 0)
{
    // indexOf finds an empty text at the start position, so without this test the replacement
    // would be inserted there.
    if (target.isEmpty())
        return false;
    const qsizetype at = text.indexOf(target, from, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    text.replace(at, target.size(), replacement);
    return true;
}

// Writes the day 1 standing from a position as its ordinal: the first "1"
// that stands alone as a number (after the start or a blank, before a blank,
// a comma or the end), its blank included.
void writeFirstDayAsOrdinal(QString &text, qsizetype from)
{
    const QString ordinal = doc("KLLOC_DOC_1ER_DATE");
    for (qsizetype at = text.indexOf(QLatin1Char('1'), from); at >= 0;
         at = text.indexOf(QLatin1Char('1'), at + 1)) {
        // In "11 January 2011" no "1" qualifies: the first is followed by a digit, and the others
        // have a digit before them. In "1 March 1811" the very first one does.
        if (at > 0 && text.at(at - 1) != QLatin1Char(' '))
            continue;
        const QChar next = at + 1 < text.size() ? text.at(at + 1) : QChar();
        if (next == QLatin1Char(' ')) {
            // Two characters go, the digit and its blank, so the ordinal text has to bring its own
            // blank: with "1er ", "1 mars" becomes "1er mars".
            text.replace(at, 2, ordinal);
            return;
        }
        if (next.isNull() || next == QLatin1Char(',')) {
            // Before a comma or at the end no blank was consumed, so the ordinal loses its own:
            // "March 1, 1811" must not get a gap before the comma.
            text.replace(at, 1, KLStringCat::stringByTrimmingWhiteSpace(ordinal));
            return;
        }
    }
}

int dayOf(const QString &phrase)
{
    // The callers take a result of 0 as a date without a day.
    KLDate date;
    date.initWithGedcom(phrase, QString());
    return date.day();
}

} // namespace

QString KLEvenement::strDateWithFormat(
    qint64 format, bool withCalendar, bool enGregorien, int symbole, bool showComment) const
{
    if (codeID() == 0 || m_codeProprietaire == 0 || m_dateGed.isEmpty())
        return QString();
    // One blank between the symbol and the date, whether or not the symbol
    // ends with its own.
    QString symbol = strSymbolForEventType(symbole);
    while (!symbol.isEmpty() && symbol.back().isSpace())
        symbol.chop(1);
    // Without a symbol no blank is added either, so the date starts the text.
    if (!symbol.isEmpty())
        symbol += QLatin1Char(' ');
    const QString phrase = showComment ? m_dateGed : KLDate::dateTextWithoutComment(m_dateGed);
    const QString date = KLDate::dateTextFromGedcom(phrase, int(format), withCalendar, enGregorien);
    // A date text the engine does not read, or a date phrase alone, kept as
    // a GEDCOM file gave it ("Abt. 1885", "(Unknown)"), is shown as typed;
    // it has no weekday nor time to show.
    const bool timeOrWeekday = format == 10 || format == 12 || format == 13;
    // Both the test and the fallback use the whole stored text, so a comment in it is shown here
    // whatever showComment says.
    if (date.isEmpty() && !timeOrWeekday && KLDate::sdnFromGedcom(m_dateGed, QString()) == 0)
        return symbol + m_dateGed.trimmed();
    return symbol + date;
}

QString KLEvenement::strDayOfWeek() const
{
    // dateRedigeeWithFormat uses this text being empty as its sign that the date is not known to
    // the day.
    const QString day = strDateWithFormat(10, false, true, 3, false);
    return day.isEmpty() ? QString() : QStringLiteral("(%1)").arg(day);
}

QString KLEvenement::strDateWithoutComment() const
{
    return KLDate::dateTextWithoutComment(m_dateGed);
}

QString KLEvenement::strYearNoKeyword() const
{
    if (m_dateGed.isEmpty())
        return QString();
    KLDate date;
    date.initWithGedcom(m_dateGed, QString());
    return date.strYearNoKeyword();
}

QString KLEvenement::strHeure() const
{
    return KLDate::timeTextFromString(m_timeGed, QStringLiteral("1954"));
}

QString KLEvenement::dateRedigeeWithFormat(qint64 format, bool enGregorien) const
{
    if (m_dateGed.isEmpty())
        return QString();
    // The engine's own text is the starting point, without symbol and with the comment. The steps
    // below find the markers the engine wrote and replace them in place.
    QString text = strDateWithFormat(format, false, enGregorien, 3, true);
    // Formats 5 to 7 carry qualifiers as words, the others as signs such as "> ". Format 8 belongs
    // to both sets: its qualifiers are sought as signs, but its first day of the month is still
    // written as an ordinal.
    const bool symbolic = format <= 4 || format >= 8;
    const bool daysInWords = format >= 5 && format <= 8;

    QString datePart, comment;
    KLDate::splitDateString(m_dateGed, datePart, comment);
    // A calendar escape would hide the keyword tested below. In "@#DJULIAN@ 12 MAR 1700" the
    // closing sign is at 9, so 11 characters go, the blank after the escape included.
    if (datePart.startsWith(QLatin1String("@#"))) {
        const qsizetype close = datePart.indexOf(QLatin1Char('@'), 2);
        if (close >= 0)
            datePart.remove(0, close + 2);
    }
    const auto begins = [&](const char *keyword) {
        return datePart.startsWith(QLatin1String(keyword), Qt::CaseInsensitive);
    };
    // Format 9 shows only the year, so even a complete date must not get the wording of a day
    // there.
    const bool toTheDay = !strDayOfWeek().isEmpty() && format != 9;
    const bool calculated = begins("CAL ");
    const bool estimated = begins("EST ");
    // The marker is dropped, not translated. With qualified false further down, the rest is then
    // introduced like a plain date.
    if (calculated)
        replaceFirst(text, symbolic ? QStringLiteral("(c) ") : doc("KLLOC_DOC_CALCULATED"), QString());
    else if (estimated)
        replaceFirst(text, symbolic ? QStringLiteral("(e) ") : doc("KLLOC_DOC_ESTIMATED"), QString());

    const QString leJour = doc("KLLOC_DOC_LE_JOUR");
    // A day after a qualifier: "après le 12 mars", but "after March 12".
    const auto qualifiedDay = [qualifiedDayText = doc("KLLOC_DOC_LE_JOUR_QUALIFIE")](const QString &word) {
        return QString(qualifiedDayText).replace(QLatin1String("%1"), word);
    };
    const bool qualified = !calculated && !estimated && KLDate::isDateGedcomApproximative(datePart);
    if (qualified && begins("BET ")) {
        // For "BET 12 MAR 1850 AND 15 MAR 1850", andAt is 15: the first bound is the 11 characters
        // from 4, the second starts at 20. Without " AND " the first bound takes all the rest and
        // the second stays empty.
        const qsizetype andAt = datePart.indexOf(QLatin1String(" AND "), 0, Qt::CaseInsensitive);
        const QString first = datePart.mid(4, andAt < 0 ? -1 : andAt - 4);
        const QString second = andAt < 0 ? QString() : datePart.mid(andAt + 5);
        const auto qualifyBound = [&](const QString &bound, const QString &marker, const QString &word) {
            const qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive);
            if (at < 0)
                return;
            // Each bound is judged by its own day, so one may be worded as a day and the other as
            // a bare month or year.
            const int day = dayOf(bound);
            if (day > 0 && format != 9) {
                // The ordinal is written before the marker is replaced, because the position after
                // the marker holds only while the marker keeps its length.
                if (daysInWords && day == 1)
                    writeFirstDayAsOrdinal(text, at + marker.size());
                text.replace(at, marker.size(), qualifiedDay(word));
            } else {
                text.replace(at, marker.size(), word);
            }
        };
        const QString entre = doc("KLLOC_DOC_ENTRE_DATE");
        const QString et = doc("KLLOC_DOC_AND_DATE");
        // In formats 5 to 7 marker and word are the same text, so a bound without a day reads as
        // the engine wrote it.
        qualifyBound(first, symbolic ? QStringLiteral("<> ") : entre, entre);
        qualifyBound(second, symbolic ? QStringLiteral(" & ") : et, et);
    } else if (qualified) {
        QString marker, word;
        if (begins("AFT ")) {
            word = doc("KLLOC_DOC_AFTER");
            marker = symbolic ? QStringLiteral("> ") : word;
        } else if (begins("BEF ")) {
            word = doc("KLLOC_DOC_BEFORE");
            marker = symbolic ? QStringLiteral("< ") : word;
        } else if (begins("ABT ")) {
            word = doc("KLLOC_DOC_ABOUT");
            marker = symbolic ? QStringLiteral("~ ") : word;
        }
        // A qualifier other than the three above leaves the marker empty, and the text then stays
        // as it is.
        const qsizetype at = marker.isEmpty() ? -1 : text.indexOf(marker, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            if (toTheDay) {
                // mid(4) skips the keyword and its blank: "ABT 1 MAR 1850" gives "1 MAR 1850",
                // whose day is 1.
                if (daysInWords && dayOf(datePart.mid(4)) == 1)
                    writeFirstDayAsOrdinal(text, at + marker.size());
                text.replace(at, marker.size(), qualifiedDay(word));
            } else {
                // The sign's blank is part of the marker and goes with it, so the word must supply
                // the blank before the date.
                text.replace(at, marker.size(), word);
            }
        }
    } else if (toTheDay) {
        // Done before the introduction is put in front, so that the search from 0 runs over the
        // date text alone.
        if (daysInWords && dayOf(datePart) == 1)
            writeFirstDayAsOrdinal(text, 0);
        text.prepend(leJour);
    } else {
        // Taken for a month or a year alone, and for any unqualified date in format 9.
        text.prepend(doc("KLLOC_DOC_EN_ANNEE"));
    }
    return text;
}

namespace
{

// The owner of an event: the person with short dates, or the husband and
// the wife, with short dates when asked.
QString ownerText(const KLEvenement &event, bool spousesWithDates)
{
    MyDocument *document = event.mainDocument();
    if (!document)
        return QString();
    if (event.isIndividualEvent())
        return KLIndividu(event.codeProprietaire(), document).strNomPrenomsDatesCourtes(true);
    const KLUnion union_(event.codeProprietaire(), document);
    const auto name = [&](qint64 person) {
        const KLIndividu individu(person, document);
        return spousesWithDates ? individu.strNomPrenomsDatesCourtes(true)
                                : individu.strNomPrenomsWithPrefsOrder(true);
    };
    // Both names go into a single arg call, so a "%1" or "%2" inside a name is not taken for a
    // placeholder.
    return QStringLiteral("%1 & %2").arg(name(union_.epouxID()), name(union_.epouseID()));
}

} // namespace

QString KLEvenement::strProprietaire() const
{
    return ownerText(*this, false);
}

QString KLEvenement::strProprietaireWithDatesCourtes() const
{
    return ownerText(*this, true);
}

QString KLEvenement::strLieuWithFormat(int format, int intitule, bool withSubdivision) const
{
    // Stays empty without a place code or a document; the subdivision can then still be returned
    // alone.
    QString place;
    if (m_codeLieu > 0 && mainDocument())
        place = KLLieu(m_codeLieu, mainDocument()).strLieuWithFormat(format, intitule);
    return strLieuWithPlace(place, intitule, withSubdivision);
}

QString KLEvenement::strLieuWithPlace(const QString &place, int intitule, bool withSubdivision) const
{
    if (!withSubdivision)
        return place;
    const QString subdivision = m_subdivision.trimmed();
    if (subdivision.isEmpty())
        return place;
    if (place.isEmpty())
        return subdivision;
    // With "Paris" and "Notre-Dame", heading 1 gives "Paris, Notre-Dame" and any other value
    // "Notre-Dame - Paris".
    return intitule == 1 ? place + QStringLiteral(", ") + subdivision
                         : subdivision + QStringLiteral(" - ") + place;
}

QString KLEvenement::strDateLieuWithFormatDate(qint64 formatDate, bool withCalendar, bool enGregorien,
    int formatLieu, int intituleLieu, bool intituleEvent, bool withSubdivision) const
{
    // The subdivision is joined to the place here, since strDateLieuWithLieu prints the place text
    // as it receives it.
    return strDateLieuWithLieu(formatDate, withCalendar, enGregorien,
        strLieuWithFormat(formatLieu, intituleLieu, withSubdivision), intituleEvent);
}

QString KLEvenement::strDateLieuWithLieu(
    qint64 formatDate, bool withCalendar, bool enGregorien, const QString &place, bool intituleEvent) const
{
    const QString date = strDateWithFormat(formatDate, withCalendar, enGregorien, 3, false);
    QString line = date;
    // The dash appears only between two texts. A date alone keeps the initial value of line, and
    // with neither the line is empty.
    if (!date.isEmpty() && !place.isEmpty())
        line = date + QStringLiteral(" - ") + place;
    else if (date.isEmpty())
        line = place;
    // The heading never stands alone: an event with neither date nor place gives an empty text
    // even when its heading is asked for.
    if (line.isEmpty() || !intituleEvent)
        return line;
    // The user's title is used as typed here, whereas strType capitalises its first letter.
    const QString label = m_titre.isEmpty() ? strTypeEvenement(m_eventType, true) : m_titre;
    return QStringLiteral("%1%2 %3").arg(
        label, KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_2PTS")), line);
}

QString KLEvenement::strType() const
{
    if (!m_titre.isEmpty())
        return KLStringCat::capitalizedFirstLetterString(m_titre);
    return strTypeEvenement(m_eventType, true);
}

QString KLEvenement::strTypeAndSurcharge() const
{
    if (m_titre.isEmpty())
        return strType();
    return QStringLiteral("%1 (%2)").arg(m_titre, strTypeEvenement(m_eventType, true));
}

QString KLEvenement::strInitialeDeuxPoints() const
{
    // The abbreviation with the colon once: the style-1 symbol already ends
    // with it.
    return strMainEventTypeAbregeWithPuce(false)
        + KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ABREVIATION_EVENT_2PTS"));
}
