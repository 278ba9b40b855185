// The bound edit fields of an event: what the event panels show, and what
// each saving setter does beyond storing the value and saving the event.
#include "Database/Objets DB/KLEvenement.h"

#include "Database/Objets DB/KLCoherenceWatch.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// Union events run up to this code where ages written on a record count.
constexpr qint64 kDernierTypeUnionAges = 83;

// No text is stored as the empty text.
QString orEmpty(const QString &value)
{
    // QString tells a null text from an empty one; only the null one is swapped here, and a text
    // typed as blanks stays as typed.
    return value.isNull() ? QString(QLatin1String("")) : value;
}

// Applies an age written on the record to one person, when it exists.
KLResult<void> applyAge(qint64 personID, MyDocument *document, const QString &age, const KLDate &date)
{
    // A person code of 0 means there is no one to apply the age to. That counts as success, so
    // checkAgeSurActeLui goes on to the other spouse.
    if (personID == 0)
        return {};
    KLIndividu person(personID, document);
    if (person.codeID() == 0 || !person.isStored())
        return {};
    return person.checkNaissanceEventWithAgeSurActe(age, date);
}

} // namespace

QList<qint64> KLEvenement::watchedPersons() const
{
    // The persons are worked out from the owner code alone. An event without document or owner
    // watches nobody.
    MyDocument *document = mainDocument();
    if (!document || m_codeProprietaire == 0)
        return {};
    if (isIndividualEvent())
        return { m_codeProprietaire };
    const KLUnion owner(m_codeProprietaire, document);
    return { owner.epouxID(), owner.epouseID() };
}

// --- Date and time ------------------------------------------------------------------------

KLResult<void> KLEvenement::setBDateSave(const QString &typed)
{
    // Created before the first field changes and asked after the last step, because it has to tell
    // a person this edit made inconsistent.
    KLCoherenceWatch watch(mainDocument(), watchedPersons());

    // Only the date part is trimmed and tested. The comment is put back behind the GEDCOM phrase
    // exactly as it was split off.
    QString datePart;
    QString comment;
    KLDate::splitDateString(typed, datePart, comment);
    const QString date = datePart.trimmed();
    QString shown;
    // An invalid date is not kept, nor its comment.
    const QString dateGed = !date.isEmpty() && KLDate::isDateStringValide(date, shown)
        ? KLDate::dateTextGedcomFromSaisie(date) + comment
        : orEmpty(QString());

    // applyFieldEdit receives m_dateGed alone, so on a failed save it cannot restore m_date. The
    // former date is kept here and put back by hand, which keeps the date and its text in step.
    const KLDate formerDate = m_date;
    m_date = KLDate().initWithGedcom(dateGed, m_timeGed);
    KLResult<void> saved = applyFieldEdit(m_dateGed, dateGed);
    if (!saved) {
        m_date = formerDate;
        return saved;
    }
    // The date is already saved at this point, so a failure in the ages is shown to the user but
    // not returned. The setter still reports the result of the save.
    if (const KLResult<void> ages = checkAgeSurActeLui(true, true); !ages)
        KLFamilyFileAlerts::show(ages.error());
    watch.notifyIfBroken("KLLOC_COHERENCE_GROWL_ERREUR_DATE_EVENEMENT");
    return saved;
}

KLResult<void> KLEvenement::setBHeureSave(const QString &typed)
{
    KLCoherenceWatch watch(mainDocument(), watchedPersons());
    const QString time = orEmpty(typed);
    const KLDate formerDate = m_date;
    // The date text is unchanged; only the time is new. The ages written on the record are not
    // applied again after a time edit.
    m_date = KLDate().initWithGedcom(m_dateGed, time);
    KLResult<void> saved = applyFieldEdit(m_timeGed, time);
    if (!saved) {
        m_date = formerDate;
        return saved;
    }
    watch.notifyIfBroken("KLLOC_COHERENCE_GROWL_ERREUR_HEURE_EVENEMENT");
    return saved;
}

// --- Ages written on the record -----------------------------------------------------------

KLResult<void> KLEvenement::boundAgeEdit(QString &field, const QString &value, bool lui, bool elle)
{
    MyDocument *document = mainDocument();
    KLUndoManager *undo = document ? document->undoManager() : nullptr;
    // The age and the birth it gives are undone together.
    if (undo)
        undo->beginUndoGrouping();
    // The field is passed by reference to the event's own member, so a failed save can take the
    // old value back. The ages are applied only once the new one is stored.
    KLResult<void> saved = applyFieldEdit(field, orEmpty(value));
    if (saved) {
        if (const KLResult<void> ages = checkAgeSurActeLui(lui, elle); !ages)
            KLFamilyFileAlerts::show(ages.error());
    }
    // Reached on success and on failure alike. Keep every path between begin and end free of an
    // early return, or the group would stay open.
    if (undo)
        undo->endUndoGrouping();
    return saved;
}

KLResult<void> KLEvenement::setBAgeActeSave(const QString &value)
{
    // Neither spouse is asked for. A person's event ignores both flags and uses m_ageSurActe,
    // while on a union's event this call applies no age.
    return boundAgeEdit(m_ageSurActe, value, false, false);
}

KLResult<void> KLEvenement::setBAgeLuiSave(const QString &value)
{
    return boundAgeEdit(m_ageLui, value, true, false);
}

KLResult<void> KLEvenement::setBAgeElleSave(const QString &value)
{
    return boundAgeEdit(m_ageElle, value, false, true);
}

KLResult<void> KLEvenement::checkAgeSurActeLui(bool lui, bool elle)
{
    MyDocument *document = mainDocument();
    if (!document || m_eventType == kNaissance)
        return {};
    // Rebuilt from the two texts instead of read from m_date, so the result does not depend on
    // that field being up to date.
    const KLDate date = KLDate().initWithGedcom(m_dateGed, m_timeGed);
    if (isIndividualEvent())
        return applyAge(m_codeProprietaire, document, m_ageSurActe, date);
    // Code 53 is not a person's, since the test is "below 53", yet it lies before the first union
    // code 54, so it stops here.
    if (m_eventType < kPremierTypeUnion || m_eventType > kDernierTypeUnionAges)
        return {};
    const KLUnion owner(m_codeProprietaire, document);
    if (lui) {
        // An error for the husband ends the call before the wife's age is tried.
        if (const KLResult<void> applied = applyAge(owner.epouxID(), document, m_ageLui, date); !applied)
            return applied;
    }
    if (elle)
        return applyAge(owner.epouseID(), document, m_ageElle, date);
    return {};
}

// --- Other fields -------------------------------------------------------------------------

KLResult<void> KLEvenement::setBSubdivisionSave(const QString &value)
{
    return applyFieldEdit(m_subdivision, orEmpty(value));
}

KLResult<void> KLEvenement::setBCauseSave(const QString &value)
{
    return applyFieldEdit(m_cause, orEmpty(value));
}

KLResult<void> KLEvenement::setBPriveSave(bool value)
{
    return applyFieldEdit(m_prive, value);
}

KLResult<void> KLEvenement::setBRechercherActeSave(int value)
{
    return applyFieldEdit(m_rechercheActe, value);
}

QString KLEvenement::bStrLieu() const
{
    // The code test comes first, so no place is loaded for an event that has none.
    if (!mainDocument() || m_codeLieu <= 0)
        return QString();
    const KLLieu lieu(m_codeLieu, mainDocument());
    return lieu.isStored() ? lieu.strLieuComplet() : QString();
}

QString KLEvenement::strRechercheActe() const
{
    switch (m_rechercheActe) {
    case 0:
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE"));
    case 1:
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE"));
    case 2:
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE"));
    default:
        return QString();
    }
}
