// The blocks of the individual synthesis card that follow the identity
// block in its events cell: the unions with their children, the notes of
// the person and of the unions, and the related persons.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiSynth.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLNote.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;
const QString kStyleGroupe = QStringLiteral("styleGroupRow");

QString uiText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// Writes one group per union into the events cell: a heading, the status and marriage for a
// couple, then the children. The null answer for a person without unions has no effect on the run,
// which ignores the result.
KLDocTarget KLDocFicheIndiSynth::blocConjointsEnfants(KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    // The test is on hasCellule() and not on the handle, because a text back end may give a null
    // cell although the identity block has run. Testing the handle would silence the block there.
    if (!doc || !indi || !hasCellule())
        return nullptr;
    // The single-parent union is held apart from the others and appended last, so its children
    // come after those of the couples. It also counts for the emptiness test below: a person with
    // that union alone still gets the block.
    QList<KLUnion> unions = unionsMainIndi();
    if (std::optional<KLUnion> seul = indi->unionMonoparentale())
        unions.append(std::move(*seul));
    if (unions.isEmpty())
        return nullptr;

    const auto normal = [&](const QString &text, KLDocTarget paragraph) {
        doc->addText(text, paragraph, 0, QString(), txtSizeNormal(), false, false, false);
    };
    doc->addParagrapheTo(cell, kLeft, true, 0, true, 0);
    for (const KLUnion &famille : unions) {
        if (famille.isMonoparentale()) {
            doc->addText(docText("KLLOC_DOC_CONJOINT_NON_CITE"), doc->addParagrapheTo(cell, kLeft, true), 0,
                QString(), txtSizeNormal(), false, true, false);
        } else {
            KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true);
            doc->addText(QStringLiteral("%1 %2 ").arg(uiText("KLLOC_UNION_CAP"), docText("KLLOC_DOC_AVEC")),
                paragraph, kStyleGroupe);
            // The local optional owns the spouse while addTxtNumNomDates uses its address. A union
            // whose spouse is not found passes a null pointer.
            std::optional<KLIndividu> conjoint = conjointDe(famille);
            addTxtNumNomDates(conjoint ? &*conjoint : nullptr, paragraph, 1, false);
            KLDocTarget statut = doc->addParagrapheTo(cell, kLeft, true, 0, false, 2);
            normal(docText("KLLOC_DOC_STATUT"), statut);
            normal(QStringLiteral("\t"), statut);
            normal(KLUnion::strAdjForTypeUnion(famille.typeUnion()), statut);
            // An event object comes back in every case; a positive code marks a real marriage, and
            // without one no event line is written.
            KLEvenement mariage = famille.mainEventMariage();
            if (mariage.codeID() > 0)
                addInfosEvent(mariage, cell);
        }

        QList<KLIndividu> enfants = famille.enfants();
        // Leaves before the children's heading is written. A spacer alone then separates this
        // union from the next.
        if (enfants.isEmpty()) {
            addEspaceur(cell, true);
            continue;
        }
        // All the children of the union share this one paragraph; indiConjointsDesc separates them
        // with line breaks. The list being non-empty here, the label is singular for exactly one
        // child and plural from two.
        KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true, 0, true, 2);
        normal(docText("KLLOC_DOC_FORMAT_EVT")
                   .arg(uiText(enfants.size() == 1 ? "KLLOC_ENFANT_CAP" : "KLLOC_ENFANT_PL_CAP"), QString()),
            paragraph);
        for (KLIndividu &enfant : enfants)
            indiConjointsDesc(&enfant, paragraph, false);
    }
    return cell;
}

// The numbering flag is ignored. Each optional part opens with its own line break, so a part left
// out leaves no blank line. With two spouses and the summary, the order is child, break, spouse,
// break, spouse, break, summary, break, and the last break starts the next child's line.
void KLDocFicheIndiSynth::indiConjointsDesc(KLIndividu *child, KLDocTarget paragraph, bool)
{
    KLDocImpression *doc = printDoc();
    if (!doc || !child)
        return;
    addTxtNumNomDates(child, paragraph, 1, false);
    if (modele().conjointsEnfants()) {
        for (const qint64 conjointID : child->conjoints()) {
            KLIndividu conjoint(conjointID, mMainDocument());
            doc->addLineBreakTo(paragraph);
            addTxtNumNomDates(&conjoint, paragraph, 3, false);
        }
    }
    if (modele().descendanceEnfants()) {
        doc->addLineBreakTo(paragraph);
        doc->addText(
            strResumeDescendance(*child), paragraph, 0, QString(), txtSizeSmall(), false, false, false);
    }
    doc->addLineBreakTo(paragraph);
}

KLDocTarget KLDocFicheIndiSynth::blocNotes(KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || !hasCellule())
        return nullptr;
    const bool donneesPrivees = modele().donneesPrivees();
    // Adds three paragraphs per note: the title, the text and an empty one that separates it from
    // what follows.
    const auto addNoteBloc = [&](const QString &titre, const QString &note) {
        doc->addText(titre, doc->addParagrapheTo(cell, kLeft, true, 0, true, 0), 0, kStyleGroupe,
            txtSizeNormal(), false, true, false);
        addNote(note, doc->addParagrapheTo(cell, kLeft, true), txtSizeNormal());
        doc->addText(QString(), doc->addParagrapheTo(cell, kLeft, true), 0, QString(), txtSizeNormal(), false,
            false, false);
    };
    // The note is read only once hasNote() has confirmed it. A private one needs the model's
    // private data option, and the unions below follow the same rule.
    if (indi->hasNote() && (donneesPrivees || !indi->note().notePrivee()))
        addNoteBloc(docText("KLLOC_DOC_NOTE_INDI"), indi->note().note());
    QList<KLUnion> unions = unionsMainIndi();
    for (KLUnion &famille : unions) {
        if (!famille.hasNote() || (!donneesPrivees && famille.note().notePrivee()))
            continue;
        // Without a known spouse the name is empty and the title ends after the linking word. The
        // three values are filled in one pass, so a percent sign in a name is not taken for a
        // placeholder.
        const std::optional<KLIndividu> conjoint = conjointDe(famille);
        addNoteBloc(QStringLiteral("%1 %2 %3")
                        .arg(docText("KLLOC_DOC_NOTE_FAM"), docText("KLLOC_DOC_AVEC"),
                            conjoint ? conjoint->strNom1PrenomSmall() : QString()),
            famille.note().note());
    }
    return cell;
}

KLDocTarget KLDocFicheIndiSynth::blocPersonnesLiees(KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || !hasCellule())
        return nullptr;
    // With no link the cell is answered untouched, so the heading never stands over an empty list.
    const QList<qint64> liens = indi->liensIndis();
    if (liens.isEmpty())
        return cell;
    doc->addText(docText("KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP"),
        doc->addParagrapheTo(cell, kLeft, true, 0, true, 0), 0, kStyleGroupe, txtSizeNormal(), false, true,
        false);
    for (const qint64 lienID : liens)
        addPersonneLiee(lienID, cell);
    addEspaceur(cell, false);
    return cell;
}
