// The texts of a union: the date and place of its main marriage, the
// spouses' names and ages, the length of the union, the year it began, the
// heading of an event in the couple's chronology, and the ancestor the two
// spouses share.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLKinshipWords.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

} // namespace

using namespace KLKinshipWords;

QString KLUnion::strDateMariageWithFormat(
    int format, bool withCalendar, bool enGregorien, int symboleGen) const
{
    if (!mainDocument())
        return QString();
    const KLEvenement main = mainEventMariage();
    QString symbol = main.strSymbolForEventType(symboleGen);
    // The space is added only behind a symbol, so a date without one does not start with a blank.
    if (!symbol.isEmpty())
        symbol += QLatin1Char(' ');
    return symbol + KLDate::dateTextFromGedcom(main.dateGed(), format, withCalendar, enGregorien);
}

QString KLUnion::strLieuMariageWithFormat(int format, int intitule, bool withSubdivision) const
{
    if (!mainDocument())
        return QString();
    return mainEventMariage().strLieuWithFormat(format, intitule, withSubdivision);
}

QString KLUnion::strMarFull() const
{
    if (!mainDocument())
        return QString();
    return mainEventMariage().strDateLieuWithFormatDate(6, true, false, 14, 0, false, false);
}

QString KLUnion::strNomsPrenoms() const
{
    const KLIndividu epoux(m_epouxID, mainDocument());
    const KLIndividu epouse(m_epouseID, mainDocument());
    return QStringLiteral("%1 & %2").arg(epoux.strNomPrenomUsuel(), epouse.strNomPrenomUsuel());
}

QString KLUnion::strNomsPrenomsDatesCourtesForTitleResume() const
{
    // The title is HTML: the names are escaped, only the break is markup.
    const KLIndividu epoux(m_epouxID, mainDocument());
    const KLIndividu epouse(m_epouseID, mainDocument());
    return QStringLiteral("%1 <br /> %2")
        .arg(epoux.strNomPrenomsDatesCourtes(true).toHtmlEscaped(),
            epouse.strNomPrenomsDatesCourtes(true).toHtmlEscaped());
}

QString KLUnion::strAges() const
{
    if (!mainDocument())
        return QString();
    const KLEvenement main = mainEventMariage();
    QStringList parts;
    for (const qint64 spouse : { m_epouxID, m_epouseID }) {
        const KLIndividu person(spouse, mainDocument());
        // The heading follows the recorded sex of the person, not the role in the union: any value
        // other than kSexeMasculin takes the "ELLE" text, even for m_epouxID.
        const QString heading
            = text(person.sexe() == KLIndividu::kSexeMasculin ? "KLLOC_LUI_CAP_2PTS" : "KLLOC_ELLE_CAP_2PTS");
        parts << heading + QLatin1Char(' ') + person.strAgeAtEvent(main, 1);
    }
    return parts.join(QStringLiteral(" - "));
}

// Both spouses must be known, but one age is enough: with only the husband's age the text ends in
// the slash, as in "34/", so the side of the slash still tells whose age it is.
QString KLUnion::strAgesAtEvent(const KLEvenement &event, int style) const
{
    if (m_epouxID <= 0 || m_epouseID <= 0)
        return QString();
    const QString h = KLIndividu(m_epouxID, mainDocument()).strAgeAtEvent(event, style);
    const QString w = KLIndividu(m_epouseID, mainDocument()).strAgeAtEvent(event, style);
    if (h.isEmpty() && w.isEmpty())
        return QString();
    return QStringLiteral("%1/%2").arg(h, w);
}

QString KLUnion::strDureeUnion() const
{
    const QString unknown = text("KLLOC_INFOS_DUREE_UNION_INCONNUE");
    if (!mainDocument())
        return unknown;
    const KLEvenement main = mainEventMariage();
    const std::optional<KLEvenement> end = firstEventEndOfUnion();
    // The test on end must come before end->dateTri(). A marriage sorted after the end, say 20
    // against 10, gives the "unknown" text. An undated marriage has 0 and passes this test, since
    // firstEventEndOfUnionID picks ends with a positive value; it is handled just below.
    if (main.codeID() < 1 || !end || main.dateTri() > end->dateTri())
        return unknown;
    // Worded as the age of someone born at the marriage on the day the
    // union ended; an undated marriage tells no length.
    if (main.dateTri() == 0)
        return QString();
    return KLIndividu(mainDocument())
        .strAgeAtDate(end->strDateWithoutComment(), main.strDateWithoutComment(), 1);
}

QString KLUnion::strAnneeDebutUnion() const
{
    if (!mainDocument())
        return QString();
    // Year 0 stands for no year and gives an empty text rather than "0".
    const int year = mainEventMariage().gregorianYear();
    return year == 0 ? QString() : QString::number(year);
}

// Starts from the event's type and adds whose event it is, seen from this couple: a person's event
// names the person, an event of this union adds nothing, and an event of another union names its
// two spouses. Without a document the type stands alone.
KLAttributedString KLUnion::strEventCroise(
    qint64 eventID, int format, bool withPrefixe, bool withSuffixe, int formatPrenoms, bool withSurnom) const
{
    MyDocument *document = mainDocument();
    const KLEvenement event(eventID, document);
    // An event that cannot be read gives an empty heading.
    if (!event.isStored())
        return KLAttributedString();
    KLAttributedString out(event.strType());
    if (!document)
        return out;
    // The owner is a person's ID for an individual event and a union's ID otherwise, so it must
    // not be compared with spouses or children before isIndividualEvent() has been tested.
    const qint64 owner = event.codeProprietaire();
    const NameStyle named { format, withPrefixe, withSuffixe, formatPrenoms, withSurnom };
    const auto name = [&](qint64 codeID) { return named(codeID, document); };
    // Kept as a function so that the query runs only in the branches that need the children; an
    // event of a spouse or of this union does without it.
    const auto children
        = [&]() { return KLRequeteUnions(document).enfantsIdForEpoux(m_epouxID, m_epouseID); };

    if (event.isIndividualEvent()) {
        const bool ofSpouse = owner > 0 && (owner == m_epouxID || owner == m_epouseID);
        out.append(joining("KLLOC_DOC_DE"));
        // The words for "their child" are put before the name only when the owner is a child of
        // both spouses. A spouse, or a person with no such link, is given by name alone.
        if (!ofSpouse && owner > 0 && children().contains(owner)) {
            out.append(word("KLLOC_DOC_LEUR"));
            out.append(word(childKey(KLIndividu(owner, document).sexe())));
        }
        out.append(name(owner));
        return out;
    }
    if (owner == codeID())
        return out;

    const KLUnion other(owner, document);
    const QList<qint64> theirs = children();
    qint64 child = 0, partner = 0;
    // Finds which spouse of the other union is a child of this couple. The husband is tested
    // first, so if both are children he is taken as the child and the wife as the partner.
    if (other.epouxID() > 0 && theirs.contains(other.epouxID())) {
        child = other.epouxID();
        partner = other.epouseID();
    } else if (other.epouseID() > 0 && theirs.contains(other.epouseID())) {
        child = other.epouseID();
        partner = other.epouxID();
    }
    out.append(joining("KLLOC_DOC_DE"));
    // If 30 is a child of this couple and the husband in the other union, the heading names 30 as
    // their child, then the partner after "AVEC". When neither spouse is a child, both names are
    // given, joined by "ET".
    if (child) {
        out.append(word("KLLOC_DOC_LEUR"));
        out.append(word(childKey(KLIndividu(child, document).sexe())));
        out.append(name(child));
        out.append(joining("KLLOC_DOC_AVEC"));
        out.append(name(partner));
    } else {
        out.append(name(other.epouxID()));
        out.append(joining("KLLOC_DOC_ET"));
        out.append(name(other.epouseID()));
    }
    return out;
}

// Both degrees are optional outputs, and a null pointer is accepted. They are set to 0 before
// anything else, so a call that finds no ancestor does not leave old values in them.
std::optional<KLIndividu> KLUnion::commonAncestorAtMaxDegre(
    qint64 maxDegre, qint64 *degreEpoux, qint64 *degreEpouse) const
{
    if (degreEpoux)
        *degreEpoux = 0;
    if (degreEpouse)
        *degreEpouse = 0;
    MyDocument *document = mainDocument();
    if (!document)
        return std::nullopt;
    // The ancestor lists are bounded in generations and read each person's
    // parents once, so a loop of parent links ends them.
    const auto ancestors = [&](qint64 spouse) {
        QList<qint64> list;
        if (spouse > 0)
            KLIndividu(spouse, document).calcAncetres(list, 1, maxDegre);
        return list;
    };
    const QList<qint64> husband = ancestors(m_epouxID);
    const QList<qint64> wife = ancestors(m_epouseID);
    // The first position of each of the wife's ancestors.
    QHash<qint64, qsizetype> inWife;
    for (qsizetype i = 0; i < wife.size(); ++i) {
        // An ancestor reached by several lines occurs more than once; the test keeps the first
        // position, which gives the smallest degree. Entries of 0 hold no person and must not
        // match each other.
        if (wife.at(i) != 0 && !inWife.contains(wife.at(i)))
            inWife.insert(wife.at(i), i);
    }
    // The husband's list sets the priority: the first of his ancestors who is also in the wife's
    // list is returned, even if another one stands earlier in hers.
    for (qsizetype i = 0; i < husband.size(); ++i) {
        const qint64 candidate = husband.at(i);
        const auto found = inWife.constFind(candidate);
        if (candidate == 0 || found == inWife.constEnd())
            continue;
        if (degreEpoux)
            *degreEpoux = _degreFromPosInAncestors(i);
        if (degreEpouse)
            *degreEpouse = _degreFromPosInAncestors(*found);
        return KLIndividu(candidate, document);
    }
    return std::nullopt;
}

// Reads the generation from a position in a list with one place for generation 0, two for the
// next, then four, and so on. Position 0 gives 0, positions 1 and 2 give 1, 3 to 6 give 2. For 5,
// the bounds 1 and 3 are reached but not 7, so the degree is 2. The count stops at 11, reached
// from position 2047 on.
qint64 KLUnion::_degreFromPosInAncestors(qint64 position)
{
    qint64 degre = 0;
    for (qint64 bound = 2; position >= bound - 1 && degre <= 10; bound *= 2)
        ++degre;
    return degre;
}
