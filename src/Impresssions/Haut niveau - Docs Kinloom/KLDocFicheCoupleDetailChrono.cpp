// The chronology, notes and photos blocks of the couple detail card.
//
// The chronology is one three-column table: the husband's age, the wife's
// age and the event, with its date and place, cause, note, cited sources
// and the persons who took part. Events of someone other than the couple
// (a child's birth, a child's union) are contrasted.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// Writes the chronology, the notes and the picture grid of a couple. The chronology gets a list of
// event identifiers from KLRequeteEvenements, loads each event, skips the private ones the model
// hides and writes two age cells and a description cell per row. Ages and the spouses' notes come
// from epoux() and epouse(), which are null until the couple block has run, so calling that block
// later would lose them. The picture grid is built by addMediasType, one kind per call, and its
// returned counts decide whether the table is kept.
const QString kLeft = KLDocImpression::kAlignLeft;
const QString kCenter = KLDocImpression::kAlignCenter;

constexpr qint64 kTypeInhumation = 6;

// Media kinds of the couple's photo grid.
constexpr qint32 kMediasUnion = 1;
// This kind and the next overlap, as the main events are among all the events. blocPhotos
// therefore asks for one or the other; asking for both would repeat pictures.
constexpr qint32 kMediasEvenements = 9;
constexpr qint32 kMediasEvenementsPrincipaux = 10;

QString uiText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// --- Chronology ------------------------------------------------------------------------------

KLDocTarget KLDocFicheCoupleDetail::blocChrono(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLUnion *u = mainUnion();
    if (!doc || !u || !mMainDocument())
        return nullptr;
    const KLModeleFiche &m = modele();
    const QList<qint64> events = KLRequeteEvenements(mMainDocument())
                                     .chronologieForUnion(*u, m.eventsMineurs(), m.eventsCroises(), true);
    if (events.isEmpty())
        return nullptr;

    // The three percentages add up to 100 and are repeated by the cells of the heading row and of
    // every event row.
    KLDocTarget table = addTableBloc(target, { 7.5, 7.5, 85 }, docText("KLLOC_DOC_BLOC_CHRONO_CAP"));
    KLDocTarget entetes = doc->addTblLineTo(table, false);
    // Writes the heading of one age column; gauche sets the left border, which only the wife's
    // column needs.
    const auto entete = [&](bool gauche, const char *key) {
        KLDocTarget cell = doc->addTblCellTo(entetes, 7.5, 1, false, false, gauche, true, false);
        doc->addText(uiText(key), doc->addParagrapheTo(cell, kCenter, true), 0, QString(), txtSizeNormal(),
            false, true, false);
    };
    entete(false, "KLLOC_LUI_CAP");
    entete(true, "KLLOC_ELLE_CAP");
    // The event column has no heading text, but its cell completes the row of three.
    doc->addParagrapheTo(doc->addTblCellTo(entetes, 85, 1, false, false, true, true, false), true);

    for (const qint64 eventID : events) {
        KLEvenement event(eventID, mMainDocument());
        if (event.prive() && !m.donneesPrivees())
            continue;
        // The number is a person's for an individual event and a union's otherwise, so it means
        // nothing without individuel. For spouses 12 and 30 in union 7, an individual event of
        // person 45 is contrasted, one of 12 is not, and a union event owned by union 12 is
        // contrasted although the husband is also 12.
        const qint64 owner = event.codeProprietaire();
        const bool individuel = event.isIndividualEvent();
        // An event of someone other than the couple is contrasted.
        const bool contraste
            = individuel ? owner != u->epouxID() && owner != u->epouseID() : owner != idUnion();
        const bool bordure = m.bordureComplete();
        KLDocTarget ligne = doc->addTblLineTo(table, false);
        // The cell is created as an argument, so it exists even when addAgeChrono finds no age to
        // print. The husband's call must stay before the wife's, as cells are placed in the order
        // they are added.
        addAgeChrono(epoux(), individuel && owner == u->epouxID(), event,
            doc->addTblCellTo(ligne, 7.5, 1, false, contraste, false, bordure, false));
        addAgeChrono(epouse(), individuel && owner == u->epouseID(), event,
            doc->addTblCellTo(ligne, 7.5, 1, false, contraste, true, bordure, false));

        KLDocTarget cell = doc->addTblCellTo(ligne, 85, 1, false, contraste, true, bordure, false);
        addAttributedText(u->strEventCroise(eventID, int(m.formatNomPrenom()), m.withQualite(),
                              m.withSuffixe(), int(m.formatPrenoms()), m.withSurnom()),
            doc->addParagrapheTo(cell, kLeft, true, 0, true, 0), false, QString(), txtSizeNormal(), false,
            true, false);
        QString dateLieu = event.strDateLieuWithFormatDate(m.formatDates() + 1, false, m.datesGregorien(),
            KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, false, m.withSubdivision());
        if (!dateLieu.isEmpty()) {
            // Only reached for a non-empty text, which makes position 0 valid. "le 3 mai" becomes
            // "Le 3 mai", and a text starting with a digit is unchanged.
            dateLieu[0] = dateLieu.at(0).toUpper();
            doc->addText(dateLieu, doc->addParagrapheTo(cell, kLeft, true), 0, QString(), txtSizeNormal(),
                false, false, false);
        }
        // This one option governs both the cause and the note of the event.
        if (m.withNotesEvents()) {
            if (!event.cause().isEmpty()) {
                doc->addText(event.cause(), doc->addParagrapheTo(cell, kLeft, true), 0, QString(),
                    txtSizeSmall(), false, false, false);
            }
            // A note has its own private mark: the event may be printed while its note is left
            // out.
            if (event.hasNote() && (m.donneesPrivees() || !event.note().notePrivee()))
                addNote(event.note().note(), doc->addParagrapheTo(cell, kLeft, true), txtSizeSmall());
        }
        if (m.withSources())
            addSourcesChrono(eventID, cell);
        if (m.withTemoins())
            addTemoinsChrono(eventID, cell);
    }

    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), txtSizeNormal(), true,
        false, false);
    return table;
}

void KLDocFicheCoupleDetail::addAgeChrono(
    KLIndividu *spouse, bool ownEvent, const KLEvenement &event, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    // No age for a spouse not loaded or missing, after the spouse's death,
    // at the spouse's own burial unless it is the main death event, nor
    // when the birth is private and private data is not printed (the age
    // would tell its date).
    const auto age = [&](int style) -> QString {
        // Compares sort keys: an event with the same key as the spouse's death, such as the death
        // itself, still shows an age. The null test comes first because epoux() and epouse() may
        // return nullptr.
        if (!spouse || spouse->codeID() <= 0 || spouse->mainEventDecesTri() < event.dateTri())
            return QString();
        // Applies only to the spouse's own burial; the partner's column may still show an age on
        // that row.
        if (ownEvent && event.eventType() == kTypeInhumation && event.codeID() != spouse->mainEventDecesID())
            return QString();
        const std::optional<KLEvenement> naissance = spouse->mainEventNaissance();
        if (naissance && naissance->prive() && !modele().donneesPrivees())
            return QString();
        // Without a birth event an empty date is passed, and strAgeAtDate decides what to answer.
        return spouse->strAgeAtDate(
            event.strDateWithoutComment(), naissance ? naissance->strDateWithoutComment() : QString(), style);
    };
    // This first style decides for both lines: if it gives nothing or "0", the second style is not
    // requested.
    const QString annees = age(6);
    if (annees.isEmpty() || annees == QStringLiteral("0")) {
        // The empty paragraph keeps the cell filled on rows without an age.
        doc->addText(QString(), doc->addParagrapheTo(cell, kCenter, true), 0, QString(), txtSizeNormal(),
            false, true, false);
        return;
    }
    doc->addText(
        annees, doc->addParagrapheTo(cell, kCenter, true), 0, QString(), txtSizeNormal(), false, true, false);
    // Same event and same spouse, so the conditions that let the first text through hold here too;
    // it goes under it in smaller type.
    doc->addText(
        age(7), doc->addParagrapheTo(cell, kCenter, true), 0, QString(), txtSizeSmall(), false, false, false);
}

// --- Notes -----------------------------------------------------------------------------------

KLDocTarget KLDocFicheCoupleDetail::blocNotes(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLUnion *u = mainUnion();
    if (!doc || !u)
        return nullptr;
    const bool donneesPrivees = modele().donneesPrivees();
    // Generic so that it serves the union and the persons alike. A null owner gives false, which
    // covers spouses not yet loaded, and hasNote() is tested before note() is read.
    const auto montree = [&](auto *owner) {
        return owner && owner->hasNote() && (donneesPrivees || !owner->note().notePrivee());
    };
    KLIndividu *mari = epoux();
    KLIndividu *femme = epouse();
    const bool noteUnion = montree(u);
    const bool noteMari = montree(mari);
    const bool noteFemme = montree(femme);
    // Decided before the table is created, so a card without printable notes gets no heading.
    if (!noteUnion && !noteMari && !noteFemme)
        return nullptr;

    KLDocTarget table = addTableBloc(target, { 100 }, docText("KLLOC_DOC_BLOC_NOTES_CAP"));
    // Each note takes two full-width rows, a contrasted one for the title and a plain one for the
    // text. keepNext is passed on to the title's paragraph.
    const auto rows = [&](const QString &titre, bool keepNext, const QString &note) {
        KLDocTarget cellTitre
            = doc->addTblCellTo(doc->addTblLineTo(table, false), 100, 1, false, true, false, true, false);
        doc->addText(titre, doc->addParagrapheTo(cellTitre, kLeft, true, 0, keepNext, 0), 0, QString(),
            txtSizeNormal(), false, true, false);
        KLDocTarget cellNote
            = doc->addTblCellTo(doc->addTblLineTo(table, false), 100, 1, false, false, false, true, false);
        addNote(note, doc->addParagrapheTo(cellNote, kLeft, true), txtSizeNormal());
    };
    if (noteUnion)
        rows(docText("KLLOC_DOC_NOTE_FAM"), false, u->note().note());
    // A spouse whose note is not shown is replaced by nullptr and skipped, which keeps the
    // husband's note before the wife's.
    for (KLIndividu *spouse : { noteMari ? mari : nullptr, noteFemme ? femme : nullptr }) {
        if (spouse)
            rows(docText("KLLOC_DOC_NOTE_DE").arg(spouse->strNom1PrenomSmall()), true, spouse->note().note());
    }

    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), txtSizeNormal(), true,
        false, false);
    return table;
}

// --- Photos ----------------------------------------------------------------------------------

KLDocTarget KLDocFicheCoupleDetail::blocPhotos(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    // The grid is written for the docx format only; other formats get nothing.
    if (!doc || !mainUnion() || mFormat() != kFormatDocx)
        return nullptr;
    // The columns share the width equally: 4 columns give 25 each, and 3 give 33.33 because the
    // division is done on doubles.
    const qint32 n = nbColsPhotos();
    KLDocTarget table
        = addTableBloc(target, QList<double>(n, 100.0 / n), docText("KLLOC_DOC_BLOC_PHOTOS_CAP"));
    const qint32 written = addMediasType(kMediasUnion, table, n)
        + addMediasType(modele().eventsMineurs() ? kMediasEvenements : kMediasEvenementsPrincipaux, table, n);
    // No picture was added for either kind, so the table must not stay in the document with its
    // heading alone.
    if (written == 0) {
        // The table was written before its content was known: take it out.
        if (table && dynamic_cast<KLDocDocx *>(doc))
            KLDocXmlElement::fromTarget(table)->detach();
        return nullptr;
    }
    return table;
}

// Writes one group of pictures and returns what addMediasFromArray answers, or 0 when it has
// written nothing; blocPhotos adds these results up.
qint32 KLDocFicheCoupleDetail::addMediasType(qint32 kind, KLDocTarget table, qint32 nbCols)
{
    KLDocImpression *doc = printDoc();
    KLUnion *u = mainUnion();
    if (!doc || !u || nbCols < 1)
        return 0;
    const QList<qint64> medias = u->mediaForType(kind);
    // Leaves before the heading row is added, so that no title stands over an empty group.
    if (medias.isEmpty())
        return 0;
    // The heading cell spans all nbCols columns, so the table must have been created with that
    // same number.
    KLDocTarget cell
        = doc->addTblCellTo(doc->addTblLineTo(table, false), 100, nbCols, false, true, false, true, false);
    doc->addText(docText(kind == kMediasUnion ? "KLLOC_DOC_COUPLE" : "KLLOC_DOC_EVENTS_COUPLE"),
        doc->addParagrapheTo(cell, kLeft, true, 0, true, 0), 0, QString(), txtSizeNormal(), false, true,
        false);
    // The last argument is true for the two event kinds and false for the union's own pictures.
    return addMediasFromArray(
        medias, table, nbCols, kind == kMediasEvenements || kind == kMediasEvenementsPrincipaux);
}
