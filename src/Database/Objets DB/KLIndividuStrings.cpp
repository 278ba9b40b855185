// The texts of a person's life: birth and death lines in their full,
// abbreviated and short forms, date bounds, Sosa number, filiation,
// signature, the words for born, died and called, the identifier prefix of
// name texts, notes, and the warning after a change of sex.
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Keys beginning with KLLOC_DOC_ are looked up here, the others through text(); the two use
// different lookups, so a key must go to its own helper.
QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// A single missing date leaves its side blank, as in "(1850-)", while two missing dates give an
// empty text instead of "(-)". Both values go in by one arg call, so a percent sign in the first
// is not taken for a place marker.
QString shortDates(const QString &naissance, const QString &deces)
{
    if (naissance.isEmpty() && deces.isEmpty())
        return QString();
    return QStringLiteral("(%1-%2)").arg(naissance, deces);
}

// The main event's date in format 8 or its line in format 5 or 8 with the
// place, after the type abbreviation.
QString abbreviatedLine(const KLEvenement &event, qint64 format, bool withPlace)
{
    const QString line = withPlace ? event.strDateLieuWithFormatDate(format, true, false, 14, 0, false, false)
                                   : event.strDateWithFormat(format, true, false, 3, false);
    // Without a date or place the abbreviation is dropped too, so callers can test the whole line
    // for emptiness.
    if (line.isEmpty())
        return QString();
    // The abbreviation's colon carries its own blank: one blank only before the line.
    QString symbol = event.strSymbolForEventType(1);
    while (!symbol.isEmpty() && symbol.back().isSpace())
        symbol.chop(1);
    return symbol + QLatin1Char(' ') + line;
}

} // namespace

std::optional<KLEvenement> KLIndividu::mainEventForStrings(bool deces) const
{
    // Texts read the main event as the person resolves it; a copy keeps the
    // texts' operations free of any change to this record. One resolved
    // already is the one the copy would give.
    const std::optional<KLEvenement> &resolved = deces ? m_mainEventDeces : m_mainEventNaissance;
    if (resolved)
        return resolved;
    // The result is not stored back in this object, so each text asked for repeats the resolution
    // until the person's own accessor has filled the member.
    KLIndividu reader = *this;
    return deces ? reader.mainEventDeces() : reader.mainEventNaissance();
}

// The person's own note is tried first, then the notes owned by each of their unions; the search
// stops at the first one found.
bool KLIndividu::hasNoteIndiOrFam() const
{
    if (hasNote())
        return true;
    if (!mainDocument() || codeID() < 1)
        return false;
    KLRequeteNotes notes(mainDocument());
    for (const qint64 unionID : KLRequeteIndividus(mainDocument()).allUnionsIdForIndividu(codeID())) {
        if (notes.codeIDNoteWithProprietaire(unionID) > 0)
            return true;
    }
    return false;
}

// Only warns: it neither changes the sex nor asks for a choice. Persons without unions or children
// are passed over, as it is the union and child queries that take the person's sex.
void KLIndividu::alerteChangementSexe() const
{
    if (!mainDocument() || codeID() < 1)
        return;
    // hasUnions and hasEnfants may clear flags on the object they run on, so they run on a copy.
    KLIndividu reader = *this;
    if (!reader.hasUnions() && !reader.hasEnfants())
        return;
    KLWarningPresenter::present(text("KLLOC_ALERTE_CHANGEMENT_SEXE_MESSAGE").arg(strNomPrenoms()),
        text("KLLOC_ALERTE_CHANGEMENT_SEXE_TITRE"));
}

// The stored birth value comes first; only without it is the file asked for the person's earliest
// date. With no document the result is kNoDateSortValue, which callers must tell apart from a real
// date.
float KLIndividu::firstDateTri() const
{
    if (m_storedMainEventNaissanceTri != kNoDateSortValue)
        return float(m_storedMainEventNaissanceTri);
    if (!mainDocument())
        return float(kNoDateSortValue);
    return float(KLRequeteIndividus(mainDocument()).firstDateTriForIndividuID(codeID()));
}

// A stored death value settles the matter. Otherwise the result is the later of the last date
// found in the file and an assumed death, the birth plus the maximum age set in the preferences. A
// birth in 1850 with a maximum of 100 assumes 1950, but an event dated 1960 would win.
double KLIndividu::lastDateTri() const
{
    if (m_storedMainEventDecesTri != kNoDateSortValue)
        return double(m_storedMainEventDecesTri);
    if (!mainDocument())
        return double(kNoDateSortValue);
    const double latest = KLRequeteIndividus(mainDocument()).lastDateTriForIndividuID(codeID());
    // Zero means no death could be assumed.
    double assumed = 0;
    if (m_storedMainEventNaissanceTri != kNoDateSortValue) {
        if (const auto naissance = mainEventForStrings(false)) {
            // The women's preference applies to the feminine code alone; every other code,
            // undetermined included, takes the men's.
            const qint64 years = KLUserDefaults::standardUserDefaults().integerForKey(m_sexe == kSexeFeminin
                    ? QStringLiteral("KLPrefsAgeMaxiAuDecesFemme")
                    : QStringLiteral("KLPrefsAgeMaxiAuDecesHomme"));
            KLDate birth;
            birth.initWithGedcom(naissance->dateGed(), QString());
            // The years are negated, so the subtraction adds them to the birth. The result is
            // turned into a day number to be compared with the sort value from the file.
            assumed = KLDate::sdnFromGedcom(birth.dateBySubstractingYear(-years, 0, 0).dateGed(), QString());
        }
    }
    // An undated latest event (kNoDateSortValue) gives way to the assumed death.
    if (latest == kNoDateSortValue && assumed > 0)
        return assumed;
    return qMax(latest, assumed);
}

// -1 gives a label in place of a number, and 0 or another negative gives an empty text.
QString KLIndividu::strSosa() const
{
    const qint64 number = numSosa();
    if (number == -1)
        return text("KLLOC_LIGNEE_SOSA");
    if (number <= 0)
        return QString();
    QString digits = QString::number(number);
    // Blanks are inserted from the right so that earlier positions stay valid: 1234567 becomes
    // "1234 567", then "1 234 567". Stopping before 0 keeps a three-digit number free of a leading
    // blank.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return m_sosaMultiple ? QStringLiteral("%1++").arg(digits) : digits;
}

QString KLIndividu::strSosaWithIntitule() const
{
    const QString sosa = strSosa();
    // The heading never appears alone; it does precede the label that strSosa gives for -1.
    return sosa.isEmpty() ? QString() : text("KLLOC_SOSA_INTITULE") + QLatin1Char(' ') + sosa;
}

// The masculine wording serves every code but the feminine one, undetermined sex included;
// _strDecede and _strDit follow the same rule.
QString KLIndividu::_strNe() const
{
    return text(m_sexe == kSexeFeminin ? "KLLOC_NE_FEM_2PTS" : "KLLOC_NE_MASC_2PTS");
}

QString KLIndividu::_strDecede() const
{
    return text(m_sexe == kSexeFeminin ? "KLLOC_DECEDE_FEM_2PTS" : "KLLOC_DECEDE_MASC_2PTS");
}

QString KLIndividu::_strDit() const
{
    return text(m_sexe == kSexeFeminin ? "KLLOC_DIT_FEM" : "KLLOC_DIT_MASC");
}

// Gives the person, father, mother and parents' union codes, such as "12-4-5-9 - ". The closing
// separator is part of the text, and the result is empty when the setting is off, so it can be put
// before a name without a test.
QString KLIndividu::_strDebugIDs() const
{
    if (!KLAppController::showIndiIdInNoyau())
        return QString();
    return QStringLiteral("%1-%2-%3-%4 - ")
        .arg(QString::number(codeID()), QString::number(m_codePere), QString::number(m_codeMere),
            QString::number(m_codeUnionParents));
}

QString KLIndividu::strFiliation() const
{
    // The stored filiation code is the index in this table, so the order of the keys must not
    // change: 0 takes the first key and 5 the sixth. A new entry needs the bound in the test below
    // raised with it.
    static const char *const keys[] = { "KLLOC_FILIATION_LEGITIME", "KLLOC_FILIATION_NATUREL",
        "KLLOC_FILIATION_RECONNU", "KLLOC_FILIATION_LEGITIME2", "KLLOC_FILIATION_TROUVE",
        "KLLOC_FILIATION_ADOPTE", "KLLOC_FILIATION_ADULTERIN", "KLLOC_FILIATION_MORTNE" };
    if (m_filiation < 0 || m_filiation > 7)
        return text("KLLOC_FILIATION_NONCONNUE");
    return text(keys[m_filiation]);
}

QString KLIndividu::strFiliationWithPlaceFratrie(bool withPlace) const
{
    // Without a recorded parent there is neither a filiation nor a rank to tell.
    if (m_codePere <= 0 && m_codeMere <= 0)
        return QString();
    if (!withPlace)
        return strFiliation();
    const qint64 rank = placeFratrie();
    // The first child has a wording of its own, the others a numbered one; a third child gets the
    // text with 3, then the filiation in lower case between parentheses.
    const QString heading = rank == 1 ? docText("KLLOC_DOC_1ER_ENFANT")
                                      : docText("KLLOC_DOC_NIEME_ENFANT").arg(QString::number(rank));
    return heading + QStringLiteral(" (%1)").arg(strFiliation().toLower());
}

// Only 1 and 2 are definite answers; any other stored value reads as uncertain.
QString KLIndividu::strSignature() const
{
    if (m_signature == 1)
        return docText("KLLOC_DOC_SIGNE_OUI");
    if (m_signature == 2)
        return docText("KLLOC_DOC_SIGNE_NON");
    return docText("KLLOC_DOC_SIGNE_PEUTETRE");
}

// An absent main event gives an empty text, here and in the three date and place methods that
// follow, so callers need not look for the event first.
QString KLIndividu::strDateNaissanceWithFormat(
    qint64 format, bool withCalendar, bool enGregorien, int symbole) const
{
    const auto event = mainEventForStrings(false);
    return event ? event->strDateWithFormat(format, withCalendar, enGregorien, symbole, false) : QString();
}

QString KLIndividu::strDateDecesWithFormat(
    qint64 format, bool withCalendar, bool enGregorien, int symbole) const
{
    const auto event = mainEventForStrings(true);
    return event ? event->strDateWithFormat(format, withCalendar, enGregorien, symbole, false) : QString();
}

QString KLIndividu::strLieuNaissanceWithFormat(int format, int intitule, bool withSubdivision) const
{
    const auto event = mainEventForStrings(false);
    return event ? event->strLieuWithFormat(format, intitule, withSubdivision) : QString();
}

QString KLIndividu::strLieuDecesWithFormat(int format, int intitule, bool withSubdivision) const
{
    const auto event = mainEventForStrings(true);
    return event ? event->strLieuWithFormat(format, intitule, withSubdivision) : QString();
}

QString KLIndividu::strNaisFull() const
{
    const auto event = mainEventForStrings(false);
    return event ? abbreviatedLine(*event, 5, true) : QString();
}

QString KLIndividu::strDecesFull() const
{
    const auto event = mainEventForStrings(true);
    if (!event)
        return QString();
    QString line = abbreviatedLine(*event, 5, true);
    // Leaves before the age is added, so that an age is never shown without its death line.
    if (line.isEmpty())
        return line;
    const QString age = strAgeAtEvent(*event, 2);
    if (!age.isEmpty())
        line += QStringLiteral(",  %1").arg(age);
    return line;
}

// Differs from strNaisFull only in the date format, 8 instead of 5; the variants without place
// drop the place and keep the abbreviation.
QString KLIndividu::strNaisAbrege() const
{
    const auto event = mainEventForStrings(false);
    return event ? abbreviatedLine(*event, 8, true) : QString();
}

QString KLIndividu::strDecesAbrege() const
{
    const auto event = mainEventForStrings(true);
    return event ? abbreviatedLine(*event, 8, true) : QString();
}

QString KLIndividu::strNaisAbregeSansLieu() const
{
    const auto event = mainEventForStrings(false);
    return event ? abbreviatedLine(*event, 8, false) : QString();
}

QString KLIndividu::strDecesAbregeSansLieu() const
{
    const auto event = mainEventForStrings(true);
    return event ? abbreviatedLine(*event, 8, false) : QString();
}

// The bare date in format 4, without the abbreviation that the fuller lines carry;
// strNaisDecesCourt uses format 9 instead and puts both dates between parentheses.
QString KLIndividu::strNaisCourt() const
{
    return strDateNaissanceWithFormat(4, true, false, 3);
}

QString KLIndividu::strDecesCourt() const
{
    return strDateDecesWithFormat(4, true, false, 3);
}

QString KLIndividu::strNaisDecesCourt() const
{
    return shortDates(
        strDateNaissanceWithFormat(9, true, false, 3), strDateDecesWithFormat(9, true, false, 3));
}

// With withPrivate false, each event is judged by its own private flag: a private birth beside an
// open death in 1912 gives a text like "(-1912)", and two private events give nothing.
QString KLIndividu::strNaisDecesCourtWithPrivate(bool withPrivate) const
{
    if (withPrivate)
        return strNaisDecesCourt();
    // Reads the event by its stored identifier instead of through mainEventForStrings. An
    // identifier of zero or below, or one without a stored record, counts as no date.
    const auto shown = [this](qint64 stored) {
        if (stored <= 0 || !mainDocument())
            return QString();
        const KLEvenement event(stored, mainDocument());
        return event.isStored() && !event.prive() ? event.strDateWithFormat(9, true, false, 3, false)
                                                  : QString();
    };
    return shortDates(shown(m_mainEventNaissanceID), shown(m_mainEventDecesID));
}
