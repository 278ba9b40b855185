// The run of the individual synthesis card, its identity block (the header
// and information rows of the card table, then the events row) and the
// line of one event.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiSynth.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLMedia.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;
const QString kCenter = KLDocImpression::kAlignCenter;
const QString kStyleGroupe = QStringLiteral("styleGroupRow");
// The tab stop of labelled lines.
constexpr int kTabLigne = 2;

// Goes through localizedStringForKey, whereas docText goes through localizedStrDocForKey. They are
// separate lookups, so a key must stay with the helper that knows it.
QString uiText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The two-argument arg() fills both placeholders in a single pass, so a "%1" or "%2" typed inside
// a label or value is printed as it stands. Chained arg() calls would substitute into it.
QString formatEvt(const QString &label, const QString &value)
{
    return docText("KLLOC_DOC_FORMAT_EVT").arg(label, value);
}

// The date of a main event the card may show: none without the event, and
// for a private one unless private data is printed.
QString dateMontree(
    qint64 eventID, const std::optional<KLEvenement> &event, bool donneesPrivees, const QString &date)
{
    // The presence test must come before event->prive(), which dereferences the optional. A
    // non-empty answer thus proves that the event exists, and the life line relies on this when it
    // asks the event for its symbol.
    if (eventID <= 0 || !event || (event->prive() && !donneesPrivees))
        return QString();
    return date;
}

} // namespace

// Walks the model's block list in its own order and lets each active block write into one shared
// table. The identity block creates the rows and yields the events cell, kept in m_cellule, which
// is then handed to the blocks after it.
void KLDocFicheIndiSynth::contentDoc()
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    KLDocTarget body = debutContenu(*doc);
    // A named local lives until the run returns, so it spans the loading of the records and all
    // the blocks. Written as an unnamed temporary, it would be destroyed at the end of this
    // statement.
    const LectureFiche lecture(mMainDocument());
    loadMainRecords();
    // The two widths are repeated by the cells of blocIdentite, either as 60 and 40 side by side
    // or as 100 spanning both columns. Change them together.
    KLDocTarget table = doc->addTableTo(body, { 60.0, 40.0 }, QStringLiteral("TableKinloom"));

    // A copy: a block never changes the list it is read from.
    const QList<KLModeleFicheBloc> blocs = modele().arrayListeBlocs();
    // Settled in a pass of its own before any block runs, because the identity block reads it and
    // the "parents" entry may stand after "individu" in the list. Starting from false keeps out
    // the answer of an earlier run.
    m_withParents = false;
    for (const KLModeleFicheBloc &bloc : blocs)
        m_withParents = m_withParents || (bloc.actif && bloc.code == QStringLiteral("parents"));

    m_cellule.reset();
    for (const KLModeleFicheBloc &bloc : blocs) {
        if (bloc.actif) {
            if (bloc.code == QStringLiteral("individu")) {
                KLDocTarget cellule = blocIdentite(table);
                // The text back end answers no cells: the block's having
                // run is what counts.
                if (cellule || mainIndi())
                    m_cellule = cellule;
            } else if (bloc.code == QStringLiteral("conjoints_enfants")) {
                // A null handle is passed both when no identity block has run and when it ran
                // without yielding a cell. The blocks tell the two cases apart through
                // hasCellule(), not through the handle.
                blocConjointsEnfants(m_cellule.value_or(nullptr));
            } else if (bloc.code == QStringLiteral("notes")) {
                blocNotes(m_cellule.value_or(nullptr));
            } else if (bloc.code == QStringLiteral("personnes_liees")) {
                blocPersonnesLiees(m_cellule.value_or(nullptr));
            }
        }
        if (mFormat() == kFormatTexte)
            doc->addText(QString(), doc->addParagrapheTo(body, kLeft, false), QString());
    }
    // A table without rows is no valid table: without the identity block
    // the card holds none.
    if (!m_cellule && table && dynamic_cast<KLDocDocx *>(doc))
        KLDocXmlElement::fromTarget(table)->detach();
    // Cleared only after the test above has used it. From here hasCellule() is false, so a block
    // called outside a run writes nothing into a cell of this document.
    m_cellule.reset();
    doc->addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false);
}

// Rows are appended as the code goes, so the order of the steps is the order on the card: header,
// information, events. Without a document or a main person it returns before adding any row.
KLDocTarget KLDocFicheIndiSynth::blocIdentite(KLDocTarget table)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi)
        return nullptr;
    const KLModeleFiche &m = modele();

    // The header row: the name and the life line.
    KLDocTarget titre = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, 2, true);
    addTxtNom(indi, doc->addParagrapheTo(titre, kCenter, true, 0, true, 0), 0, false);
    const qint64 format = m.formatDates() + 1;
    const std::optional<KLEvenement> naissance = indi->mainEventNaissance();
    const std::optional<KLEvenement> deces = indi->mainEventDeces();
    const QString txtNaissance = dateMontree(indi->mainEventNaissanceID(), naissance, m.donneesPrivees(),
        indi->strDateNaissanceWithFormat(format, false, m.datesGregorien(), 3));
    const QString txtDeces = dateMontree(indi->mainEventDecesID(), deces, m.donneesPrivees(),
        indi->strDateDecesWithFormat(format, false, m.datesGregorien(), 3));
    // With both dates shown, "x" and "y" are joined as "x - y" and the capital is applied to the
    // joined text. With one date, that event's symbol precedes it. With neither, the string stays
    // empty and no second header paragraph is added.
    QString vie;
    if (!txtNaissance.isEmpty() && !txtDeces.isEmpty())
        vie = KLStringCat::capitalizedFirstLetterString(txtNaissance + QStringLiteral(" - ") + txtDeces);
    else if (!txtNaissance.isEmpty())
        vie = QStringLiteral("%1 %2").arg(
            naissance->strSymbolForEventType(1), KLStringCat::capitalizedFirstLetterString(txtNaissance));
    else if (!txtDeces.isEmpty())
        vie = QStringLiteral("%1 %2").arg(
            deces->strSymbolForEventType(1), KLStringCat::capitalizedFirstLetterString(txtDeces));
    if (!vie.isEmpty()) {
        doc->addText(vie, doc->addParagrapheTo(titre, kCenter, true, 0, true, 0), 0, kStyleGroupe,
            txtSizeBig(), false, true, false);
    }

    // The information row, beside the picture when there is one to print.
    const std::optional<KLMedia> image = imageImprimable(*indi);
    // The picture decides the layout of the row: one cell of 60 that leaves the second column
    // free, or one of 100 over both columns. The picture cell further down hangs on the same
    // optional, so the row is filled either way.
    KLDocTarget ligne = doc->addTblLineTo(table, false);
    KLDocTarget cellule
        = image ? doc->addTblCellTo(ligne, 60, 1, false) : doc->addTblCellTo(ligne, 100, 2, false);
    const auto normal = [&](const QString &text, KLDocTarget paragraph) {
        doc->addText(text, paragraph, 0, QString(), txtSizeNormal(), false, false, false);
    };
    // Each call adds a paragraph at once, so it belongs inside the condition that guards the text.
    // Calling it earlier would leave a blank line for an absent profession or title.
    const auto ligneLabel = [&]() { return doc->addParagrapheTo(cellule, kLeft, true, 0, false, kTabLigne); };

    KLDocTarget numeros = doc->addParagrapheTo(cellule, kLeft, true);
    if (m.withNumeros() && !indi->strNumerosFromPrefs().isEmpty()) {
        doc->addText(QStringLiteral("%1 %2").arg(
                         uiText("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT"), indi->strNumerosFromPrefs()),
            numeros, 0, QStringLiteral("styleSosa"), txtSizeNormal(), false, true, false);
    }
    // The first arg() puts the document text between the parentheses, and the second fills a
    // placeholder which that text must bring along. For instance "G%1" with generation "5" becomes
    // " (G%1) " and then " (G5) ".
    if (!indi->strSosa().isEmpty()) {
        normal(
            QStringLiteral(" (%1) ").arg(docText("KLLOC_DOC_NUM_GEN_SHORT")).arg(indi->strGenerationSosa()),
            numeros);
    }
    // The "parents" entry has no branch in contentDoc; it takes effect here, at a fixed place in
    // the information cell, wherever it stands in the list.
    if (m_withParents)
        addParents(*indi, cellule);
    addEspaceur(cellule, true);
    if (m.withProfession() && !indi->profession().isEmpty())
        normal(formatEvt(uiText("KLLOC_PROFESSION_CAP"), indi->profession()), ligneLabel());
    if (m.withTitre() && !indi->titre().isEmpty())
        normal(formatEvt(uiText("KLLOC_MENU_TITRE"), indi->titre()), ligneLabel());
    addEspaceur(cellule, true);
    if (m.withRubriquesPerso())
        addChampsSynthese(*indi, cellule);
    if (m.withSignature()) {
        normal(docText(cleSignature(indi->signature())), doc->addParagrapheTo(cellule, kLeft, true));
        addEspaceur(cellule, true);
    }
    if (m.withEtiquettes())
        addEtiquettesSynthese(*indi, cellule);
    if (image) {
        // Added to the row after the text cell, which puts it in the second column. The picture is
        // sized to 0.38 of the usable width, a little under the column's 40 percent: a width of
        // 500 gives 190 rather than 200.
        KLDocTarget cellImage = doc->addTblCellTo(ligne, 40, 1, false, false, false, true, false);
        doc->addImage(
            *image, doc->addParagrapheTo(cellImage, kCenter, true), 2, 0.38 * largeurUtileModele(), false);
    }

    // The events row: the person's own events; those of the unions come
    // with the family block.
    KLDocTarget events = doc->addTblCellTo(doc->addTblLineTo(table, false), 100, 2, false);
    // The heading only over events the card prints: none over a list whose
    // every event is private and left out.
    QList<KLEvenement> imprimes;
    // Kept as loaded objects, so the printing loop needs no second read. Of three events with one
    // private and private data off, two are kept and the heading appears.
    for (const qint64 eventID : indi->orderedEventsIndiUnions(true)) {
        KLEvenement event(eventID, mMainDocument());
        if (modele().donneesPrivees() || !event.prive())
            imprimes.append(std::move(event));
    }
    if (!imprimes.isEmpty()) {
        doc->addText(docText("KLLOC_DOC_EVENTS_PERSO"), doc->addParagrapheTo(events, kLeft, true), 0,
            kStyleGroupe, txtSizeNormal(), false, true, false);
        for (KLEvenement &event : imprimes)
            addInfosEvent(event, events);
    }
    // Answered even when no event was printed, since the later blocks write into this cell.
    return events;
}

void KLDocFicheIndiSynth::addParents(KLIndividu &indi, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    // Tested before the spacer, so a person with no known parent gets neither a blank line nor a
    // filiation line.
    if (indi.codePere() <= 0 && indi.codeMere() <= 0)
        return;
    addEspaceur(cell, true);
    const auto ligneLabel = [&]() { return doc->addParagrapheTo(cell, kLeft, true, 0, false, kTabLigne); };
    if (modele().withFiliation()) {
        doc->addText(QStringLiteral("%1\t%2").arg(
                         docText("KLLOC_DOC_FILIATION"), indi.strFiliationWithPlaceFratrie(false)),
            ligneLabel(), QString());
    }
    // The label is formatted with an empty value because the name follows as a separate run in the
    // same paragraph. The by-value optional keeps the person alive while its address is in use; a
    // parent code without a record passes a null pointer.
    const auto parent = [&](const char *key, std::optional<KLIndividu> person) {
        KLDocTarget paragraph = ligneLabel();
        doc->addText(
            formatEvt(uiText(key), QString()), paragraph, 0, QString(), txtSizeNormal(), false, false, false);
        addTxtNumNomDates(person ? &*person : nullptr, paragraph, 1, false);
    };
    if (indi.codePere() > 0)
        parent("KLLOC_PERE_CAP", indi.pere());
    if (indi.codeMere() > 0)
        parent("KLLOC_MERE_CAP", indi.mere());
}

void KLDocFicheIndiSynth::addInfosEvent(KLEvenement &event, KLDocTarget cell)
{
    addEvenementSynthese(event, cell);
}
