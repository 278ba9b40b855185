/*
 * Holds one event in memory, moves it to and from the database through KLRequeteEvenements, and
 * answers questions about it. A load empties the fields, then takes the event from KLNameTextMemo
 * or reads its row and parses the date. Each save first recomputes the derived columns (upper-case
 * texts, sort date, day of the year), so they follow the texts they come from. Without a document
 * nothing is read, saves return an error and the attachment questions answer false. A short
 * archive form carries just five values.
 */
#include "Database/Objets DB/KLEvenement.h"

#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

// The search setting of an event that does not load, as the settings give it.
int defaultRechercheActe()
{
    // The setting object is built once, at the first call, but its value is asked for at each
    // call.
    static const KLKeptIntegerSetting setting(QStringLiteral("KLPrefsDefaultRechercheSource"));
    return int(setting.value());
}

// Shared by encodeWithCoder and initWithCoder. If a key changes, archives made with the former one
// decode that value as 0 or as an empty text.
const QString archiveCodeID = QStringLiteral("KLArchiver_Event_CodeID");
const QString archiveProprietaire = QStringLiteral("KLArchiver_Event_CodeProprietaire");
const QString archiveType = QStringLiteral("KLArchiver_Event_Type");
const QString archiveDateGed = QStringLiteral("KLArchiver_Event_DateGed");
const QString archiveSubdivision = QStringLiteral("KLArchiver_Event_Subdivision");

} // namespace

KLEvenement::KLEvenement()
{
    reset();
}

KLEvenement::KLEvenement(MyDocument *document)
    : KLEvenement(0, document)
{
}

KLEvenement::KLEvenement(qint64 codeID, MyDocument *document)
{
    // A load gives the search setting; an event that does not load takes
    // its default.
    resetFields();
    initRecord(codeID, document);
    // Must follow initRecord and use the same load test: set without this condition, the default
    // would overwrite the search setting read from the row.
    if (!passesLoadTest(loadTest(), codeID) || !document)
        m_rechercheActe = defaultRechercheActe();
}

void KLEvenement::reset()
{
    resetFields();
    m_rechercheActe = defaultRechercheActe();
}

// Leaves the identifier and the document alone, so reset() keeps them too and loadEvenement sets
// the identifier itself. The search setting is put to 0 here; callers that need the default apply
// it afterwards.
void KLEvenement::resetFields()
{
    m_lazyNote.reset();
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_codeProprietaire = 0;
    m_codeRepository = 0;
    m_eventType = 0;
    m_codeLieu = 0;
    for (QString *text : { &m_dateGed, &m_timeGed, &m_subdivision, &m_subdivisionUCD, &m_titre, &m_titreUCD,
             &m_ageSurActe, &m_ageLui, &m_ageElle, &m_cause, &m_causeUCD })
        *text = QString();
    m_jourDeLAnnee = 0;
    m_dateTri = 0;
    m_showInTypesList = true;
    m_rechercheActe = 0;
    m_prive = false;
    m_date = KLDate();
}

void KLEvenement::loadEvenement(qint64 codeID)
{
    // A row found gives every field, the search setting included; only an
    // event without a row takes the setting's default.
    resetFields();
    setCodeID(codeID);
    // An event a reader has read already in its scope is not read again.
    if (const KLEvenement *known = KLNameTextMemo::knownRecord<KLEvenement>(mainDocument(), codeID)) {
        *this = *known;
        // The date parse and the default setting below are skipped, as the known record replaces
        // the whole event.
        return;
    }
    const bool found = mainDocument() && KLRequeteEvenements(mainDocument()).loadEvenement(*this, codeID);
    if (!found)
        m_rechercheActe = defaultRechercheActe();
    m_date = KLDate().initWithGedcom(m_dateGed, m_timeGed);
    // Kept only when a row was found, and after m_date is set, so that the record handed over is
    // complete. An identifier without a row is not kept and is looked up again at the next load.
    if (found)
        KLNameTextMemo::keepRecord(*this);
}

// Works on the event itself, so a save also changes the object in memory. m_date is not among the
// values refreshed here.
void KLEvenement::computeDerivedValues()
{
    m_subdivisionUCD = KLStringCat::upperCaseNoDiacritic(m_subdivision);
    m_titreUCD = KLStringCat::upperCaseNoDiacritic(m_titre);
    // An event without title is always offered in type lists.
    if (m_titre.isEmpty())
        m_showInTypesList = true;
    m_causeUCD = KLStringCat::upperCaseNoDiacritic(m_cause);
    // The sort date takes the time into account, whereas the day of the year below is worked out
    // from the date alone.
    m_dateTri = KLDate::sdnFromGedcom(m_dateGed, m_timeGed);
    // Stays 0 for an event without a date.
    m_jourDeLAnnee = 0;
    if (!m_dateGed.isEmpty()) {
        KLDate parsed;
        parsed.initWithGedcom(m_dateGed, QString());
        const auto [mois, jour] = parsed.monthAndDay();
        m_jourDeLAnnee = calculeJourDansLAnneeWithMois(mois, jour);
    }
}

KLResult<void> KLEvenement::saveEvenement()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLEvenement::saveEvenementWithUndo()
{
    return save(true, SaveMode::Normal);
}

// Calls saveEvenement where the other saves call saveEvenementWithOwner, and registers no undo.
// The derived values are still computed first, as this path does not go through save().
KLResult<void> KLEvenement::saveEvenementLeavingOwner()
{
    if (!mainDocument())
        return noDocumentError();
    computeDerivedValues();
    return KLRequeteEvenements(mainDocument()).saveEvenement(*this, false);
}

KLResult<void> KLEvenement::restoreEvenementWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLEvenement::saveRecord(bool withUndo)
{
    return save(withUndo, SaveMode::Normal);
}

KLResult<void> KLEvenement::save(bool withUndo, SaveMode mode)
{
    if (!mainDocument())
        return noDocumentError();
    computeDerivedValues();
    return KLRequeteEvenements(mainDocument()).saveEvenementWithOwner(*this, withUndo, mode);
}

QVariantMap KLEvenement::encodeWithCoder() const
{
    return {
        { archiveCodeID, QVariant::fromValue(codeID()) },
        { archiveProprietaire, QVariant::fromValue(m_codeProprietaire) },
        { archiveType, QVariant::fromValue(m_eventType) },
        { archiveDateGed, m_dateGed },
        { archiveSubdivision, m_subdivision },
    };
}

KLEvenement KLEvenement::initWithCoder(const QVariantMap &archive)
{
    KLEvenement e;
    // A decoded event is a bare value: what the archive does not hold stays
    // at its zero value.
    e.m_showInTypesList = false;
    // The default constructor has already run reset(), which gave this field the default from the
    // settings and turned the type-list flag on; both are put back.
    e.m_rechercheActe = 0;
    e.setCodeID(archive.value(archiveCodeID).toLongLong());
    // A key absent from the archive gives an invalid QVariant, which converts to 0, or to an empty
    // text for the strings below.
    e.m_codeProprietaire = archive.value(archiveProprietaire).toLongLong();
    e.m_eventType = archive.value(archiveType).toLongLong();
    e.m_dateGed = archive.value(archiveDateGed).toString();
    e.m_subdivision = archive.value(archiveSubdivision).toString();
    return e;
}

QString KLEvenement::description() const
{
    return QStringLiteral("\nÉvénement : %1\nType : |%2| - %3\nTitre : |%4|\n")
        .arg(QString::number(codeID()), QString::number(m_eventType), strTypeEvenement(m_eventType, false),
            m_titre);
}

bool KLEvenement::hasMedia() const
{
    // The answer is not remembered in the event: this call and the two like it below each build a
    // new request.
    return mainDocument() && KLRequeteEvenements(mainDocument()).attachmentsForEvenement(codeID()).media;
}

bool KLEvenement::hasSource() const
{
    return mainDocument() && KLRequeteEvenements(mainDocument()).attachmentsForEvenement(codeID()).source;
}

bool KLEvenement::hasPersonneLiee() const
{
    return mainDocument()
        && KLRequeteEvenements(mainDocument()).attachmentsForEvenement(codeID()).personneLiee;
}

// Goes from the cheapest test to the dearest: the place, the texts, and the database only when all
// of those are empty. Title, type, repository and flags do not count, so an event with nothing but
// a title is still empty.
bool KLEvenement::isVide() const
{
    if (m_codeLieu != 0)
        return false;
    for (const QString *text :
        { &m_dateGed, &m_timeGed, &m_subdivision, &m_ageSurActe, &m_ageLui, &m_ageElle, &m_cause })
        if (!text->isEmpty())
            return false;
    // An event of identifier 0 has no row that attachments could refer to, so the fields alone
    // decide.
    if (!mainDocument() || codeID() == 0)
        return true;
    return !KLRequeteEvenements(mainDocument()).attachmentsForEvenement(codeID()).any();
}

int KLEvenement::gregorianYear() const
{
    // 0 stands for no date. The year comes from m_dateGed rather than m_date, so it follows the
    // text even when m_date has not been parsed again.
    if (m_dateGed.isEmpty())
        return 0;
    KLDate parsed;
    parsed.initWithGedcom(m_dateGed, QString());
    return parsed.gregorianYear();
}

QString KLEvenement::strMainEventTypeAbregeWithPuce(bool puce) const
{
    return strMainEventTypeAbrege(m_eventType, puce);
}

QString KLEvenement::strSymbolForEventType(int style) const
{
    return strSymbolForEventType(m_eventType, style);
}

// Compares derived values as well as entered ones: two events with the same title differ if
// m_titreUCD was computed for just one of them. m_date, the note and the stored flag are left out.
// Qt holds a null and an empty QString equal, so that difference does not show here.
bool KLEvenement::operator==(const KLEvenement &o) const
{
    return codeID() == o.codeID() && dateCreation() == o.dateCreation()
        && dateModification() == o.dateModification() && m_codeProprietaire == o.m_codeProprietaire
        && m_codeRepository == o.m_codeRepository && m_eventType == o.m_eventType
        && m_codeLieu == o.m_codeLieu && m_dateGed == o.m_dateGed && m_timeGed == o.m_timeGed
        && m_jourDeLAnnee == o.m_jourDeLAnnee && m_dateTri == o.m_dateTri && m_subdivision == o.m_subdivision
        && m_subdivisionUCD == o.m_subdivisionUCD && m_titre == o.m_titre && m_titreUCD == o.m_titreUCD
        && m_showInTypesList == o.m_showInTypesList && m_ageSurActe == o.m_ageSurActe
        && m_ageLui == o.m_ageLui && m_ageElle == o.m_ageElle && m_cause == o.m_cause
        && m_causeUCD == o.m_causeUCD && m_rechercheActe == o.m_rechercheActe && m_prive == o.m_prive;
}
