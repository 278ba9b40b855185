// The run of the couple synthesis card and its three blocks: the couple
// (the rows of the couple table and the chronology cell), the children and
// the notes.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleSynth.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;
const QString kCenter = KLDocImpression::kAlignCenter;
const QString kStyleGroupe = QStringLiteral("styleGroupRow");
const QString kTableStyle = QStringLiteral("TableKinloom");

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The status line: the heading holds the place of the type, or stands
// before it.
QString ligneStatut(int typeUnion)
{
    const QString format = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_TYPE_STATUT_2PTS"));
    const QString adjectif = KLUnion::strAdjForTypeUnion(typeUnion);
    if (format.contains(QStringLiteral("%1")))
        return QString(format).replace(QStringLiteral("%1"), adjectif);
    return format + QLatin1Char(' ') + adjectif;
}

} // namespace

void KLDocFicheCoupleSynth::contentDoc()
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    KLDocTarget body = debutContenu(*doc);
    const LectureFiche lecture(mMainDocument());
    loadMainRecords();
    setEpoux(std::nullopt);
    setEpouse(std::nullopt);
    KLDocTarget table = doc->addTableTo(body, { 35.0, 15.0, 35.0, 15.0 }, kTableStyle);

    // A copy: a block never changes the list it is read from.
    const QList<KLModeleFicheBloc> blocs = modele().arrayListeBlocs();
    m_withParents = false;
    m_withNotes = false;
    for (const KLModeleFicheBloc &bloc : blocs) {
        if (!bloc.actif)
            continue;
        m_withParents = m_withParents || bloc.code == QStringLiteral("parents");
        m_withNotes = m_withNotes || bloc.code == QStringLiteral("notes");
    }

    m_cellule.reset();
    bool lignes = false;
    for (const KLModeleFicheBloc &bloc : blocs) {
        if (bloc.actif) {
            if (bloc.code == QStringLiteral("couple")) {
                KLDocTarget cellule = blocCouple(table);
                // The text back end answers no cells: the block's having
                // run is what counts.
                if (cellule || mainUnion()) {
                    m_cellule = cellule;
                    lignes = true;
                }
            } else if (bloc.code == QStringLiteral("enfants")) {
                blocEnfants(m_cellule.value_or(nullptr));
            } else if (bloc.code == QStringLiteral("notes")) {
                blocNotes(m_cellule.value_or(nullptr));
            }
        }
        if (mFormat() == kFormatTexte)
            doc->addText(QString(), doc->addParagrapheTo(body, kLeft, false), QString());
    }
    // A table without rows is no valid table.
    if (!lignes && table && dynamic_cast<KLDocDocx *>(doc))
        KLDocXmlElement::fromTarget(table)->detach();
    m_cellule.reset();
    doc->addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false);
}

KLDocTarget KLDocFicheCoupleSynth::blocCouple(KLDocTarget table)
{
    KLDocImpression *doc = printDoc();
    KLUnion *couple = mainUnion();
    if (!doc || !couple || !mMainDocument())
        return nullptr;
    const KLModeleFiche &m = modele();

    // The title row: the names and, as the model asks, the status.
    KLDocTarget titre = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, 4, true);
    doc->addText(couple->strNomsPrenoms(), doc->addParagrapheTo(titre, kCenter, true, 0, true, 0), 0,
        kStyleGroupe, txtSizeVeryBig(), false, true, false);
    if (m.withStatutUnion()) {
        doc->addText(ligneStatut(couple->typeUnion()), doc->addParagrapheTo(titre, kCenter, true, 0, true, 0),
            QString());
    }

    // A missing spouse is an empty person.
    loadEpoux();
    KLIndividu &mari = *epoux();
    KLIndividu &femme = *epouse();
    KLDocTarget ligne = doc->addTblLineTo(table, false);
    addInfosEpoux(mari, ligne, mari.codeID() > 0 ? imageImprimable(mari) : std::nullopt, true);
    addInfosEpoux(femme, ligne, femme.codeID() > 0 ? imageImprimable(femme) : std::nullopt, true);
    if (m_withParents) {
        ligne = doc->addTblLineTo(table, false);
        addParentsEpoux(mari, ligne);
        addParentsEpoux(femme, ligne);
    }
    ligne = doc->addTblLineTo(table, false);
    addEventsEpoux(mari, ligne, true);
    addEventsEpoux(femme, ligne, true);

    // Word keeps the chronology in the couple table; other readers and the
    // text get it in a table of its own.
    const bool separee = mFormat() == kFormatTexte || editApp() != kEditAppWord;
    KLDocTarget tableChrono = table;
    if (separee) {
        KLDocTarget body = doc->getDocPart(QStringLiteral("main"));
        addEspaceur(body, false);
        tableChrono = doc->addTableTo(body, { 100.0 }, kTableStyle);
    }
    KLDocTarget cellule
        = doc->addTblCellTo(doc->addTblLineTo(tableChrono, false), 100, separee ? 1 : 4, false);

    // The heading only over events the card prints: none over a list whose
    // every event is private and left out.
    QList<KLEvenement> events;
    for (const qint64 eventID :
        KLRequeteEvenements(mMainDocument()).chronologieForUnion(*couple, m.eventsMineurs(), false, false)) {
        KLEvenement event(eventID, mMainDocument());
        if (m.donneesPrivees() || !event.prive())
            events.append(std::move(event));
    }
    if (!events.isEmpty()) {
        doc->addText(docText("KLLOC_DOC_EVENTS_COUPLE"), doc->addParagrapheTo(cellule, kLeft, true), 0,
            kStyleGroupe, txtSizeNormal(), false, true, false);
        for (KLEvenement &event : events)
            addInfosEvent(event, cellule);
    }
    addEspaceur(cellule, false);
    return cellule;
}

KLDocTarget KLDocFicheCoupleSynth::blocEnfants(KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    KLUnion *couple = mainUnion();
    if (!doc || !couple || !m_cellule)
        return nullptr;
    QList<KLIndividu> enfants = couple->orderedEnfants();
    if (enfants.isEmpty())
        return nullptr;
    doc->addText(docText("KLLOC_DOC_BLOC_ENFANTS"), doc->addParagrapheTo(cell, kLeft, true, 0, true, 0), 0,
        kStyleGroupe, txtSizeNormal(), false, true, false);
    for (KLIndividu &enfant : enfants)
        indiConjointsDesc(&enfant, cell, true);
    return cell;
}

void KLDocFicheCoupleSynth::addNoteBloc(
    KLDocTarget cell, const QString &titre, bool keepNext, const QString &note)
{
    KLDocImpression *doc = printDoc();
    doc->addText(titre, doc->addParagrapheTo(cell, kLeft, true, 0, keepNext, 0), 0, kStyleGroupe,
        txtSizeNormal(), false, true, false);
    addNote(note, doc->addParagrapheTo(cell, kLeft, true), txtSizeNormal());
    addEspaceur(cell, false);
}

KLDocTarget KLDocFicheCoupleSynth::blocNotes(KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    KLUnion *couple = mainUnion();
    if (!doc || !couple || !m_cellule || !epoux() || !epouse())
        return nullptr;
    const bool donneesPrivees = modele().donneesPrivees();
    const auto imprimee
        = [&](auto &owner) { return owner.hasNote() && (donneesPrivees || !owner.note().notePrivee()); };
    const bool noteUnion = imprimee(*couple);
    KLIndividu &mari = *epoux();
    KLIndividu &femme = *epouse();
    // The empty person of a missing spouse has no note.
    const bool noteEpoux = mari.codeID() > 0 && imprimee(mari);
    const bool noteEpouse = femme.codeID() > 0 && imprimee(femme);
    if (!noteUnion && !noteEpoux && !noteEpouse)
        return nullptr;

    doc->addParagrapheTo(cell, kLeft, true, 0, true, 0);
    if (noteUnion)
        addNoteBloc(cell, docText("KLLOC_DOC_NOTE_FAM"), false, couple->note().note());
    if (noteEpoux)
        addNoteBloc(
            cell, docText("KLLOC_DOC_NOTE_DE").arg(mari.strNom1PrenomSmall()), true, mari.note().note());
    if (noteEpouse) {
        addNoteBloc(
            cell, docText("KLLOC_DOC_NOTE_DE").arg(femme.strNom1PrenomSmall()), true, femme.note().note());
    }
    return cell;
}
