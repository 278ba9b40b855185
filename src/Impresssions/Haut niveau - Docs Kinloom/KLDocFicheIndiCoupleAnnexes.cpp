// The notes, sources, photos and related-persons blocks of the individual
// detail card. Each opens a table of style "TableKinloom" under a heading
// row, and writes nothing at all when it has nothing to show.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Dates/KLDate.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "Outils/Categories/KLStringCat.h"

#include <QSet>
#include <QStringList>

#include <cmath>

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;
const QString kCenter = KLDocImpression::kAlignCenter;

// The side of a picture of the photo grid, and the width of a column, in points.
constexpr double kTaillePhoto = 85;
// The date display format of the photo captions (qualifier, day, month in full, year).
constexpr int kFormatDatePhoto = 7;

// Media kinds of the photo grid.
constexpr qint32 kMediasIndividu = 0;
// Read from each union through addMediasType, while kinds 0, 7 and 8 are read from the person.
constexpr qint32 kMediasUnion = 1;
// Kinds 7 and 8 are alternatives: blocPhotos asks for one or the other according to
// eventsMineurs(), not for both.
constexpr qint32 kMediasEvenements = 7;
constexpr qint32 kMediasEvenementsPrincipaux = 8;

// The type of person link whose relation is the user's own title.
constexpr qint64 kLienAutre = 15;

// Looks a key up through localizedStringForKey, where docKey goes through localizedStrDocForKey.
// The title rows of the photo grid use this one for their leading word, and the union title joins
// a text from each.
QString uiKey(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString docKey(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// --- Shared pieces ---------------------------------------------------------------------------

KLDocTarget KLDocFicheIndiCouple::addTableBloc(
    KLDocTarget target, const QList<double> &columns, const QString &heading)
{
    // Not tested here: the blocks of this file check printDoc() before they open their table.
    KLDocImpression *doc = printDoc();
    KLDocTarget table = doc->addTableTo(target, columns, QStringLiteral("TableKinloom"));
    // One heading cell spans all the columns, so a photo grid of 5 columns gets a cell of span 5
    // and width 100.
    KLDocTarget cell = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, columns.size(), true);
    KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true, 0, true, 0);
    doc->addText(heading, paragraph, 0, QStringLiteral("styleGroupRow"), m_txtSizeNormal, false, true, false);
    return table;
}

// The person is taken to be one of the two spouses: when the first ID does not match, epoux() is
// returned without testing epouseID(). The result can be empty, and the titles built from it then
// end without a name.
std::optional<KLIndividu> KLDocFicheIndiCouple::conjointDe(const KLUnion &famille) const
{
    return famille.epouxID() == m_idIndi ? famille.epouse() : famille.epoux();
}

// --- Notes -----------------------------------------------------------------------------------

KLDocTarget KLDocFicheIndiCouple::blocNotes(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi)
        return nullptr;
    const bool donneesPrivees = modele().donneesPrivees();
    // Serves both the person and the unions. hasNote() is tested first, so note() is read only
    // where there is a note, and a private note passes only when private data is printed.
    const auto noteMontree
        = [&](auto &owner) { return owner.hasNote() && (donneesPrivees || !owner.note().notePrivee()); };

    // This local list must outlive unionsAvecNote and stay unchanged after the loop, because that
    // second list holds pointers to its elements.
    QList<KLUnion> unions = unionsMainIndi();
    const bool noteIndi = noteMontree(*indi);
    QList<KLUnion *> unionsAvecNote;
    for (KLUnion &famille : unions) {
        if (noteMontree(famille))
            unionsAvecNote << &famille;
    }
    // Decided before anything is written, so that a person with no note to show leaves no empty
    // heading in the document.
    if (!noteIndi && unionsAvecNote.isEmpty())
        return nullptr;

    KLDocTarget table = addTableBloc(target, { 100 }, docKey("KLLOC_DOC_BLOC_NOTES_CAP"));
    // A contrasted title row, then a row with the note.
    const auto addNoteRows = [&](const QString &titre, bool keepNext, const QString &note) {
        KLDocTarget cellTitre
            = doc->addTblCellTo(doc->addTblLineTo(table, false), 100, 1, false, true, false, true, false);
        KLDocTarget paragraph = keepNext ? doc->addParagrapheTo(cellTitre, kLeft, true, 0, true, 0)
                                         : doc->addParagrapheTo(cellTitre, kLeft, true);
        doc->addText(titre, paragraph, 0, QString(), m_txtSizeNormal, false, true, false);
        KLDocTarget cellNote
            = doc->addTblCellTo(doc->addTblLineTo(table, false), 100, 1, false, false, false, true, false);
        addNote(note, doc->addParagrapheTo(cellNote, kLeft, true), m_txtSizeNormal);
    };
    if (noteIndi)
        addNoteRows(docKey("KLLOC_DOC_NOTE_INDI"), true, indi->note().note());
    for (KLUnion *famille : unionsAvecNote) {
        const std::optional<KLIndividu> conjoint = conjointDe(*famille);
        // The three arguments are replaced in one pass, so a percent sign followed by a digit
        // inside a text or name is not taken for a marker.
        const QString titre = QStringLiteral("%1 %2 %3")
                                  .arg(docKey("KLLOC_DOC_NOTE_FAM"), docKey("KLLOC_DOC_AVEC"),
                                      conjoint ? conjoint->strNom1PrenomSmall() : QString());
        addNoteRows(titre, false, famille->note().note());
    }

    // Goes into the target, not the table: this empty paragraph separates the block from what
    // follows. In a Word document, two tables with no paragraph between them run together.
    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), m_txtSizeNormal, true,
        false, false);
    return table;
}

// --- Sources ---------------------------------------------------------------------------------

// The distinct sources cited by the person and by the person's own events
// (a private event's only with private data), in the order they are first
// cited, one bulleted line each; private sources are left out unless
// private data is printed.
KLDocTarget KLDocFicheIndiCouple::blocSources(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || !mMainDocument())
        return nullptr;
    const bool donneesPrivees = modele().donneesPrivees();

    // The person's own citations come first, then those of each event in order. This order decides
    // the order of the printed lines, since the loop below keeps the first citation of each
    // source.
    KLRequeteSources requete(mMainDocument());
    QList<qint64> citations = requete.arrayCodeIDLiensSources(m_idIndi);
    for (qint64 eventID : indi->orderedEventsIndiUnions(true)) {
        const KLEvenement event(eventID, mMainDocument());
        if (event.prive() && !donneesPrivees)
            continue;
        citations << requete.arrayCodeIDLiensSources(eventID);
    }

    // Duplicates are judged by source, not by citation: citations 11, 12 and 13 of sources 5, 5
    // and 8 give two lines, for 5 then 8.
    QSet<qint64> vues;
    QStringList lignes;
    for (qint64 citation : citations) {
        const qint64 source = KLLienSource(citation, mMainDocument()).xrefSource();
        if (source <= 0 || vues.contains(source))
            continue;
        // Marked as seen even if its line turns out empty. strSource builds its text from the
        // source alone, so another citation of the same source would give the same result.
        vues.insert(source);
        const QString ligne = strSource(citation);
        // strSource returns an empty text for a private source when private data is not printed,
        // so this test is also what keeps such sources out of the list.
        if (!ligne.isEmpty())
            lignes << ligne;
    }
    if (lignes.isEmpty())
        return nullptr;

    KLDocTarget table = addTableBloc(target, { 100 }, docKey("KLLOC_DOC_BLOC_SOURCES_CAP"));
    KLDocTarget cell = doc->addTblCellTo(doc->addTblLineTo(table, false), 100);
    for (const QString &ligne : lignes) {
        doc->addText(ligne, doc->addParagrapheTo(cell, kLeft, true, 1, false, 0), 0, QString(),
            m_txtSizeNormal, false, false, false);
    }
    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), m_txtSizeNormal, true,
        false, false);
    return table;
}

// --- Photos ----------------------------------------------------------------------------------

int KLDocFicheIndiCouple::nbColsPhotos() const
{
    // A page narrower than one picture still gets one column.
    const double colonnes = std::floor(largeurUtileModele() / kTaillePhoto);
    // Written as a negation so that a width that is not a number, for which every comparison is
    // false, also gives one column.
    if (!(colonnes >= 1))
        return 1;
    // Capped while still a double, since converting a value too large for an int is undefined. A
    // usable width of 500 points gives 500 / 85 = 5.88, hence 5 columns.
    return int(std::min(colonnes, 1000.0));
}

// Opens the table first and fills it afterwards, because addMediasType and addMediasFromArray
// decide picture by picture what is printed. Formats other than docx return before anything is
// written.
KLDocTarget KLDocFicheIndiCouple::blocPhotos(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    if (!doc || !mainIndi() || mFormat() != kFormatDocx)
        return nullptr;
    const qint32 n = nbColsPhotos();
    // Equal shares of the full width: 5 columns of 20 each.
    const QList<double> colonnes(n, 100.0 / n);
    KLDocTarget table = addTableBloc(target, colonnes, docKey("KLLOC_DOC_BLOC_PHOTOS_CAP"));

    const qint32 count = addMediasType(kMediasIndividu, table, n)
        + addMediasType(modele().eventsMineurs() ? kMediasEvenements : kMediasEvenementsPrincipaux, table, n)
        + addMediasType(kMediasUnion, table, n);
    // Counts pictures placed, not rows. It is also zero when media exist but none may be printed;
    // title rows may then already be in the table, and they go away with it.
    if (count == 0) {
        // The table was written before its content was known: take it out.
        if (table && dynamic_cast<KLDocDocx *>(doc))
            KLDocXmlElement::fromTarget(table)->detach();
        return nullptr;
    }
    return table;
}

// Writes the title row and pictures of one media kind, and returns the number of pictures placed,
// which blocPhotos adds up to know whether the table stays. A kind with no media writes nothing.
qint32 KLDocFicheIndiCouple::addMediasType(qint32 kind, KLDocTarget table, qint32 nbCols)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || nbCols < 1)
        return 0;
    const auto addTitre = [&](const QString &titre) {
        // Spans the nbCols columns of the grid, so the title stands alone on its row.
        KLDocTarget cell = doc->addTblCellTo(
            doc->addTblLineTo(table, false), 100, nbCols, false, true, false, true, false);
        doc->addText(titre, doc->addParagrapheTo(cell, kLeft, true, 0, true, 0), 0, QString(),
            m_txtSizeNormal, false, true, false);
    };

    // Each union with media gets its own title row naming the spouse, whereas the other kinds
    // share a single title for the whole list.
    if (kind == kMediasUnion) {
        qint32 count = 0;
        for (const KLUnion &famille : unionsMainIndi()) {
            const QList<qint64> medias = famille.mediaForType(kMediasUnion);
            if (medias.isEmpty())
                continue;
            const std::optional<KLIndividu> conjoint = conjointDe(famille);
            addTitre(QStringLiteral("%1 %2 ").arg(uiKey("KLLOC_UNION_CAP"), docKey("KLLOC_DOC_AVEC"))
                + (conjoint ? conjoint->strNom1PrenomSmall() : QString()));
            count += addMediasFromArray(medias, table, nbCols, false);
        }
        return count;
    }

    const QList<qint64> medias = indi->mediaForType(kind);
    if (medias.isEmpty())
        return 0;
    QString titre = uiKey(kind == kMediasIndividu ? "KLLOC_INDIVIDU_CAP" : "KLLOC_EVENEMENT_PL_CAP");
    // A no-break space keeps the colon from being carried alone to the next line.
    titre.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
    addTitre(titre);
    return addMediasFromArray(
        medias, table, nbCols, kind == kMediasEvenements || kind == kMediasEvenementsPrincipaux);
}

// Lays the pictures out left to right, nbCols to a row, and completes the last row with empty
// cells. The result counts pictures, without the filling cells. With infosEvents, the caption also
// names the types of the events the picture is linked to.
qint32 KLDocFicheIndiCouple::addMediasFromArray(
    const QList<qint64> &medias, KLDocTarget table, qint32 nbCols, bool infosEvents)
{
    KLDocImpression *doc = printDoc();
    MyDocument *document = mMainDocument();
    if (!doc || nbCols < 1)
        return 0;
    const KLModeleFiche &m = modele();
    const double largeur = 100.0 / nbCols;
    qint32 rows = 0;
    qint32 placed = 0;
    KLDocTarget row = nullptr;
    KLDocTarget cell = nullptr;
    // Captures by reference and reads the current row and rows, so both must be updated before the
    // call. The cells of the first row differ from the others by one flag.
    const auto addCell
        = [&]() { cell = doc->addTblCellTo(row, largeur, 1, false, false, false, rows == 1, true); };

    for (qint64 mediaID : medias) {
        KLMedia media(mediaID, document);
        // A picture left out does not advance placed, so it leaves no hole in the grid.
        if (!media.isPrintable() || (media.prive() && !m.donneesPrivees()))
            continue;
        // With 5 columns, the pictures at positions 0, 5 and 10 each open a row.
        if (placed % nbCols == 0) {
            row = doc->addTblLineTo(table, false);
            ++rows;
        }
        addCell();
        doc->addImage(media, doc->addParagrapheTo(cell, kCenter, true), 0, kTaillePhoto, false);
        KLDocTarget legende = doc->addParagrapheTo(cell, kCenter, true);
        const QString date = KLDate::dateTextFromSaisie(media.dateGed(), kFormatDatePhoto);
        doc->addText(date, legende, 0, QString(), m_txtSizeSmall, false, false, false);
        if (infosEvents) {
            // The card's own events the picture belongs to: the person's on
            // a card of a person, the union's on a card of a couple.
            const qint64 owner = m.catFiche() == 0 ? m_idIndi : m.catFiche() == 1 ? m_idUnion : 0;
            // A link counts when its owner reads as an event that belongs to the card's person or
            // union. For any other card category owner is 0, and no event passes.
            QStringList events;
            for (qint64 lienID : KLRequeteMedias(document).liensMediaIdForMedia(mediaID)) {
                const KLEvenement event(KLLienMedia(lienID, document).xrefProprietaire(), document);
                if (owner > 0 && event.codeID() > 0 && event.codeProprietaire() == owner)
                    events << event.strType();
            }
            if (!events.isEmpty()) {
                // Without a date the break would leave a blank line above the event types.
                if (!date.isEmpty())
                    doc->addLineBreakTo(legende);
                doc->addText(events.join(QStringLiteral(", ")), legende, 0, QString(), m_txtSizeSmall, false,
                    false, false);
            }
        }
        ++placed;
    }

    // Saved before the filling loop, which goes on advancing placed. With 7 pictures in 5 columns,
    // three empty cells bring placed to 10 and the result stays 7.
    const qint32 written = placed;
    if (placed > 0) {
        while (placed % nbCols != 0) {
            addCell();
            // A Word table cell must contain a paragraph, even an empty one.
            doc->addParagrapheTo(cell, kLeft, true);
            ++placed;
        }
        // Added to the last cell of the row, a picture's or a filling one. It stays inside the
        // test because cell is null when nothing was placed.
        doc->addText(QString(), doc->addParagrapheTo(cell, kLeft, true), 0, QString(), m_txtSizeNormal, true,
            false, false);
    }
    return written;
}

// --- Related persons -------------------------------------------------------------------------

KLDocTarget KLDocFicheIndiCouple::blocPersonnesLiees(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi)
        return nullptr;
    const QList<qint64> liens = indi->liensIndis();
    // Every link writes at least its relation and person below, so testing the list is enough to
    // avoid an empty table.
    if (liens.isEmpty())
        return nullptr;

    KLDocTarget table = addTableBloc(target, { 100 }, docKey("KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP"));
    KLDocTarget cell = doc->addTblCellTo(doc->addTblLineTo(table, false), 100);
    for (qint64 lienID : liens)
        addPersonneLiee(lienID, cell);
    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), m_txtSizeNormal, true,
        false, false);
    return table;
}

// Writes one link as a single paragraph: the relation, the other person, then the link's comment
// in small text on a new line if there is one.
void KLDocFicheIndiCouple::addPersonneLiee(qint64 lienID, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    const KLLienIndividu lien(lienID, mMainDocument());
    const qint64 type = lien.typeLienIndividu();
    // The card may be printed for either end of the link, so the other end is the person to name
    // and the relation is read in the matching direction. For a link from 12 to 40, the card of 12
    // names 40 with Sens2, and the card of 40 names 12 with Sens1.
    const bool origine = lien.isXrefOrigine(m_idIndi);
    KLIndividu autre(origine ? lien.xrefDestination() : lien.xrefOrigine(), mMainDocument());
    QString relation = origine ? autre.lienIndiIndiSens2(type) : autre.lienIndiIndiSens1(type);
    // With an empty title, the general relation text found above is kept.
    if (type == kLienAutre && !lien.titre().isEmpty())
        relation = lien.titre();

    KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true, 0, true, 2);
    // The format receives two arguments, the second empty. Both are replaced in one pass, so a
    // marker typed in the user's own title is not expanded.
    doc->addText(docKey("KLLOC_DOC_FORMAT_EVT").arg(relation, QString()), paragraph, 0, QString(),
        m_txtSizeNormal, false, false, false);
    addTxtNumNomDates(&autre, paragraph, 1, false);
    if (!lien.commentaire().isEmpty()) {
        doc->addLineBreakTo(paragraph);
        doc->addText(lien.commentaire(), paragraph, 0, QString(), m_txtSizeSmall, false, false, false);
    }
}
