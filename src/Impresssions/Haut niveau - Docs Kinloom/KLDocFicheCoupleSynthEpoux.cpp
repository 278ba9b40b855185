// The cells of each spouse on the couple synthesis card (information and
// picture, parents, birth and death) and the line of one event of the
// union's chronology.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleSynth.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLMedia.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;
const QString kCenter = KLDocImpression::kAlignCenter;
// The tab stop of event lines and of the filiation.
constexpr int kTabLigne = 2;

QString uiText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// Each call adds one spouse's share of the row, so the spouses appear in the order the caller
// passes them. The picture depends on the image argument alone, and the unnamed flag is ignored.
void KLDocFicheCoupleSynth::addInfosEpoux(
    KLIndividu &spouse, KLDocTarget row, const std::optional<KLMedia> &image, bool)
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    const KLModeleFiche &m = modele();
    const bool gauche = isCoteEpouse(spouse);
    // Both branches cover half the row and two columns: 35 % in one column, completed by the 15 %
    // picture cell below, or 50 % spanning two. That keeps the row aligned with the parents and
    // events rows, whose cells are 50 % over two columns. A change to one width or span must be
    // matched in the others.
    KLDocTarget cellule = image ? doc->addTblCellTo(row, 35, 1, false, false, gauche, true, false)
                                : doc->addTblCellTo(row, 50, 2, false, false, gauche, true, false);
    // Each call creates a new paragraph, so it is made only once there is text to write; calling
    // it ahead of a test would leave a blank line in the cell.
    const auto ligne = [&]() { return doc->addParagrapheTo(cellule, kLeft, true); };

    addTxtNom(&spouse, ligne(), 1, false);
    if (m.withNumeros() && !spouse.strNumerosFromPrefs().isEmpty()) {
        doc->addText(QStringLiteral("%1 %2").arg(
                         uiText("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT"), spouse.strNumerosFromPrefs()),
            ligne(), 0, QStringLiteral("styleSosa"), txtSizeNormal(), false, true, false);
    }
    // The generation is printed only for a spouse with a Sosa number, whatever withNumeros says.
    if (!spouse.strSosa().isEmpty()) {
        doc->addText(QStringLiteral("%1 %2").arg(
                         motsCapitalises(uiText("KLLOC_GENERATION")), spouse.strGenerationSosa()),
            ligne(), 0, QString(), txtSizeNormal(), false, false, false);
    }
    addEspaceur(cellule, true);
    if (const QString profession = strProfessionTitre(spouse); !profession.isEmpty())
        doc->addText(profession, ligne(), 0, QString(), txtSizeNormal(), true, false, false);
    addEspaceur(cellule, true);
    if (m.withRubriquesPerso())
        addChampsSynthese(spouse, cellule);
    if (m.withSignature()) {
        doc->addText(docText(cleSignature(spouse.signature())), ligne(), 0, QString(), txtSizeSmall(), false,
            false, false);
    }
    if (m.withEtiquettes())
        addEtiquettesSynthese(spouse, cellule);

    if (image) {
        KLDocTarget cellImage = doc->addTblCellTo(row, 15, 1, false, false, false, true, false);
        // The picture's size follows the page: 14 % of the usable width, just under the cell's 15
        // %. With 500 usable points that is 70, against 75 for the cell.
        doc->addImage(
            *image, doc->addParagrapheTo(cellImage, kCenter, true), 2, 0.14 * largeurUtileModele(), false);
    }
}

void KLDocFicheCoupleSynth::addParentsEpoux(KLIndividu &spouse, KLDocTarget row)
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    KLDocTarget cellule = doc->addTblCellTo(row, 50, 2, false, false, isCoteEpouse(spouse), false, false);
    // The event format is filled with the label and an empty second value, so the label keeps the
    // document's punctuation while the name follows as separate runs in the same paragraph.
    const auto parent = [&](const char *key, std::optional<KLIndividu> person) {
        KLDocTarget paragraph = doc->addParagrapheTo(cellule, kLeft, true);
        doc->addText(docText("KLLOC_DOC_FORMAT_EVT").arg(uiText(key), QString()), paragraph, 0, QString(),
            txtSizeNormal(), false, false, false);
        // A parent whose record cannot be read is passed as null: the label stays and no name
        // follows it.
        addTxtNumNomDates(person ? &*person : nullptr, paragraph, 1, false);
    };
    if (spouse.codePere() > 0)
        parent("KLLOC_PERE_CAP", spouse.pere());
    if (spouse.codeMere() > 0)
        parent("KLLOC_MERE_CAP", spouse.mere());
    if (modele().withFiliation()) {
        doc->addText(QStringLiteral("%1\t%2").arg(
                         docText("KLLOC_DOC_FILIATION"), spouse.strFiliationWithPlaceFratrie(false)),
            doc->addParagrapheTo(cellule, kLeft, true, 0, false, kTabLigne), QString());
    }
    // The cell is never left empty.
    if (spouse.codePere() <= 0 && spouse.codeMere() <= 0) {
        // The test looks at the parent codes only, so this empty paragraph also comes after a
        // filiation line when neither parent is known.
        doc->addText(QString(), doc->addParagrapheTo(cellule, kLeft, true), 0, QString(), txtSizeNormal(),
            false, false, false);
    }
}

void KLDocFicheCoupleSynth::addEventsEpoux(KLIndividu &spouse, KLDocTarget row, bool)
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    KLDocTarget cellule = doc->addTblCellTo(row, 50, 2, false, false, isCoteEpouse(spouse), false, false);
    const bool donneesPrivees = modele().donneesPrivees();
    // An event without an identifier, without a record, or private while the model withholds
    // private data adds no paragraph at all.
    const auto ligne = [&](qint64 eventID, const std::optional<KLEvenement> &event) {
        if (eventID <= 0 || !event || (event->prive() && !donneesPrivees))
            return;
        doc->addText(strLigneEvenementSynthese(*event),
            doc->addParagrapheTo(cellule, kLeft, true, 0, false, kTabLigne), QString());
    };
    // The empty person of a missing spouse has no events to read.
    if (spouse.codeID() > 0) {
        ligne(spouse.mainEventNaissanceID(), spouse.mainEventNaissance());
        ligne(spouse.mainEventDecesID(), spouse.mainEventDeces());
    }
    // Added whatever was written above, so the cell holds a paragraph even for a missing spouse or
    // one without printable events.
    addEspaceur(cellule, false);
}

void KLDocFicheCoupleSynth::addInfosEvent(KLEvenement &event, KLDocTarget cell)
{
    // The shared writer does the private-data test itself, so callers need not filter events
    // first.
    addEvenementSynthese(event, cell);
}
