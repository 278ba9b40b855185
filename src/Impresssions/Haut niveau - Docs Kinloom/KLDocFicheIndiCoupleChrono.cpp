// The chronology block of the individual detail card and the one-line
// description of a cited source.
//
// The chronology is one two-column table: the person's age at each event,
// then the event's title, date and place, cause, note, cited sources and
// the persons who took part. Events of relatives and of unions the person
// is not a spouse of are contrasted. The narrative card (kind 3) keeps the
// age, the title and the date and place alone.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;

// Event types that never show the person's age: a cremation and type 38.
constexpr qint64 kTypeCremation = 35;
constexpr qint64 kTypeSansAge = 38;
constexpr qint64 kTypeInhumation = 6;
// The card kind of the narrative card, whose chronology is the short form.
constexpr qint64 kTypeFicheRedigee = 3;

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// Whether events are contrasted: neither of the person nor of one of the
// person's unions. Each owning union is read once for the block.
class EventsContrastes
{
public:
    EventsContrastes(qint64 idIndi, MyDocument *document)
        : m_idIndi(idIndi)
        , m_document(document)
    {
    }
    bool operator()(const KLEvenement &event)
    {
        if (event.isIndividualEvent())
            return event.codeProprietaire() != m_idIndi;
        const auto known = m_unions.constFind(event.codeProprietaire());
        if (known != m_unions.constEnd())
            return *known;
        const KLUnion owner(event.codeProprietaire(), m_document);
        const bool contraste = owner.epouxID() != m_idIndi && owner.epouseID() != m_idIndi;
        m_unions.insert(event.codeProprietaire(), contraste);
        return contraste;
    }

private:
    qint64 m_idIndi;
    MyDocument *m_document;
    QHash<qint64, bool> m_unions;
};

// What the person's ages are counted from, read once for the block: the
// main death's sort value and identifier, and the main birth's date, which
// a private birth does not give unless private data is printed.
struct AgesChrono {
    double decesTri = 0;
    qint64 decesID = 0;
    bool naissanceCachee = false;
    QString depuis;
};

AgesChrono agesChrono(KLIndividu &indi, bool donneesPrivees)
{
    AgesChrono ages;
    ages.decesTri = indi.mainEventDecesTri();
    ages.decesID = indi.mainEventDecesID();
    const std::optional<KLEvenement> naissance = indi.mainEventNaissance();
    ages.naissanceCachee = naissance && naissance->prive() && !donneesPrivees;
    ages.depuis = naissance ? naissance->strDateWithoutComment() : QString();
    return ages;
}

// The person's age at an event in an age style, from the main birth: none
// after the death, nor at the person's own cremation, type-38 event or a
// burial other than the main death event; none either when the birth is
// private and private data is not printed, since an age would tell its date.
QString strAgeChrono(KLIndividu &indi, const KLEvenement &event, int style, const AgesChrono &ages)
{
    const bool ownEvent = event.isIndividualEvent() && event.codeProprietaire() == indi.codeID();
    if (ages.decesTri < event.dateTri())
        return QString();
    if (ownEvent) {
        if (event.eventType() == kTypeCremation || event.eventType() == kTypeSansAge)
            return QString();
        if (event.eventType() == kTypeInhumation && event.codeID() != ages.decesID)
            return QString();
    }
    if (ages.naissanceCachee)
        return QString();
    return indi.strAgeAtDate(event.strDateWithoutComment(), ages.depuis, style);
}

} // namespace

KLDocTarget KLDocFicheIndiCouple::blocChrono(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || !mMainDocument())
        return nullptr;
    const KLModeleFiche &m = modele();
    const QList<qint64> events = KLRequeteEvenements(mMainDocument())
                                     .chronologieForIndividu(*indi, m.eventsMineurs(), m.eventsCroises());
    if (events.isEmpty())
        return nullptr;
    const bool formeCourte = m.typeFiche() == kTypeFicheRedigee;

    KLDocTarget table = doc->addTableTo(target, { 7.5, 92.5 }, QStringLiteral("TableKinloom"));
    KLDocTarget titre = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, 2, true);
    doc->addText(docText("KLLOC_DOC_BLOC_CHRONO_CAP"), doc->addParagrapheTo(titre, kLeft, true, 0, true, 0),
        0, QStringLiteral("styleGroupRow"), m_txtSizeNormal, false, true, false);

    const qint64 naissanceID = indi->mainEventNaissanceID();
    const AgesChrono ages = agesChrono(*indi, m.donneesPrivees());
    EventsContrastes isEventContraste(m_idIndi, mMainDocument());
    for (const qint64 eventID : events) {
        KLEvenement event(eventID, mMainDocument());
        if (event.prive() && !m.donneesPrivees())
            continue;
        KLDocTarget ligne = doc->addTblLineTo(table, false);
        const bool contraste = isEventContraste(event);

        // The age.
        KLDocTarget cellAge
            = doc->addTblCellTo(ligne, 7.5, 1, false, contraste, false, m.bordureComplete(), false);
        if (eventID == naissanceID) {
            doc->addParagrapheTo(cellAge, KLDocImpression::kAlignCenter, true);
        } else {
            const QString age = strAgeChrono(*indi, event, 6, ages);
            KLDocTarget paragraph = doc->addParagrapheTo(cellAge, KLDocImpression::kAlignCenter, true);
            if (age.isEmpty() || age == QStringLiteral("0")) {
                doc->addText(QString(), paragraph, 0, QString(), m_txtSizeNormal, false, true, false);
            } else {
                doc->addText(age, paragraph, 0, QString(), m_txtSizeNormal, false, true, false);
                doc->addText(strAgeChrono(*indi, event, 7, ages),
                    doc->addParagrapheTo(cellAge, KLDocImpression::kAlignCenter, true), 0, QString(),
                    m_txtSizeSmall, false, false, false);
            }
        }

        // The event: title, date and place.
        KLDocTarget cell
            = doc->addTblCellTo(ligne, 92.5, 1, false, contraste, true, m.bordureComplete(), false);
        addAttributedText(indi->strEventCroise(eventID, int(m.formatNomPrenom()), m.withQualite(),
                              m.withSuffixe(), int(m.formatPrenoms()), m.withSurnom()),
            doc->addParagrapheTo(cell, kLeft, true, 0, true, 0), false, QString(), m_txtSizeNormal, false,
            true, false);
        QString dateLieu = event.strDateLieuWithFormatDate(m.formatDates() + 1, false, m.datesGregorien(),
            KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, false, m.withSubdivision());
        if (!dateLieu.isEmpty()) {
            dateLieu[0] = dateLieu.at(0).toUpper();
            doc->addText(dateLieu, doc->addParagrapheTo(cell, kLeft, true), 0, QString(), m_txtSizeNormal,
                false, false, false);
        }
        if (formeCourte)
            continue;

        // Cause and note.
        if (m.withNotesEvents()) {
            if (!event.cause().isEmpty()) {
                doc->addText(event.cause(), doc->addParagrapheTo(cell, kLeft, true), 0, QString(),
                    m_txtSizeSmall, false, false, false);
            }
            if (event.hasNote() && (m.donneesPrivees() || !event.note().notePrivee()))
                addNote(event.note().note(), doc->addParagrapheTo(cell, kLeft, true), m_txtSizeSmall);
        }
        if (m.withSources())
            addSourcesChrono(eventID, cell);
        if (m.withTemoins())
            addTemoinsChrono(eventID, cell);
    }

    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), m_txtSizeNormal, true,
        false, false);
    return table;
}

void KLDocFicheIndiCouple::addSourcesChrono(qint64 eventID, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    const QList<qint64> citations = citationsImprimees(eventID);
    if (citations.isEmpty())
        return;
    KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true);
    // The labels are formats of one argument, given empty.
    const char *label = citations.size() == 1 ? "KLLOC_DOC_SOURCE" : "KLLOC_DOC_SOURCE_PL";
    doc->addText(docText(label).arg(QString()), paragraph, 0, QString(), m_txtSizeSmall, true, false, false);
    if (citations.size() == 1) {
        doc->addText(
            strSource(citations.first()), paragraph, 0, QString(), m_txtSizeSmall, false, false, false);
        return;
    }
    for (const qint64 lienID : citations) {
        doc->addText(strSource(lienID), doc->addParagrapheTo(cell, kLeft, true, 1, false, 0), 0, QString(),
            m_txtSizeSmall, false, false, false);
    }
}

void KLDocFicheIndiCouple::addTemoinsChrono(qint64 eventID, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    QList<KLLienIndividu> liens;
    bool toutesFemmes = true;
    for (const qint64 lienID : KLRequeteLiens(mMainDocument()).arrayCodeIDLiensIndis(eventID)) {
        liens.append(KLLienIndividu(lienID, mMainDocument()));
        if (KLIndividu(liens.last().xrefDestination(), mMainDocument()).sexe() != KLIndividu::kSexeFeminin)
            toutesFemmes = false;
    }
    if (liens.isEmpty())
        return;
    const char *label = liens.size() == 1 ? (toutesFemmes ? "KLLOC_DOC_EST_CITEE" : "KLLOC_DOC_EST_CITE")
                                          : (toutesFemmes ? "KLLOC_DOC_SONT_CITEES" : "KLLOC_DOC_SONT_CITES");
    doc->addText(docText(label), doc->addParagrapheTo(cell, kLeft, true), 0, QString(), m_txtSizeSmall, true,
        false, false);
    for (const KLLienIndividu &lien : liens) {
        KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true, 1, false, 0);
        auto run = [&](const QString &text) {
            doc->addText(text, paragraph, 0, QString(), m_txtSizeSmall, false, false, false);
        };
        run(lien.bStrNomPrenoms());
        run(QStringLiteral(" (%1)").arg(lien.strType()));
        if (!lien.age().isEmpty())
            run(QStringLiteral(", %1").arg(strAgeActe(lien.age())));
        if (!lien.commentaire().isEmpty())
            run(QStringLiteral(", %1").arg(lien.commentaire()));
    }
}

QString KLDocFicheIndiCouple::strSource(qint64 codeLienSource) const
{
    if (!mMainDocument())
        return QString();
    const KLLienSource lien(codeLienSource, mMainDocument());
    if (lien.xrefSource() <= 0)
        return QString();
    const KLSource source(lien.xrefSource(), mMainDocument());
    if (!modele().donneesPrivees() && source.sourcePrivee())
        return QString();
    QString text = source.titre();
    if (!source.titre().isEmpty() && !source.document().isEmpty())
        text += QStringLiteral(" / ");
    text += source.document();
    if (!text.isEmpty() && !source.repository().isEmpty())
        text += QStringLiteral(" - ");
    text += source.repository();
    if (const QString nature = source.strLocalizedNatureActe(); !nature.isEmpty())
        text += QStringLiteral(" (%1)").arg(nature);
    return text;
}
