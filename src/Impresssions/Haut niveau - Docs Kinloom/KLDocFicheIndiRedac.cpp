// The run of the narrative card, the person hooks, and its blocks of related
// persons and photos.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "Outils/Categories/KLStringCat.h"

#include <cmath>

namespace
{

// Drives the narrative card: contentDoc resets the run state, then walks the model's block list
// and sends each active block's output to the same document body. The block methods return their
// closing paragraph, or null when they wrote nothing, and contentDoc keeps the latest one so that
// a chronology can take it away before its page break. Book mode and the tab size are set before
// any block runs, because the paragraph builders read them. Targets are handles of the current
// back end, and are treated as XML elements only after a check that the back end is the docx one.
QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The most photo columns a page is given, whatever its width.
constexpr double kMaxColonnesPhotos = 1000;

} // namespace

// The format is handed to the base class; the members keep their header defaults until contentDoc
// sets them for a run.
KLDocFicheIndiRedac::KLDocFicheIndiRedac(int format)
    : KLDocFicheIndiCouple(format)
{
}

KLDocFicheIndiRedac::~KLDocFicheIndiRedac() = default;

// The three hooks answer false for everybody here, so this card masks, hides or shortens no person
// through them. They are virtual so that a derived document can answer from its own state.
bool KLDocFicheIndiRedac::isIndiInfosMasquees(const KLIndividu &) const
{
    return false;
}

bool KLDocFicheIndiRedac::isIndiHidden(const KLIndividu &) const
{
    return false;
}

bool KLDocFicheIndiRedac::isIndiDejaVu(const KLIndividu &) const
{
    return false;
}

// Only the docx back end hands out targets that are XML elements, hence the cast test before
// fromTarget. With a null target or another back end the call does nothing, so callers need not
// test first.
void KLDocFicheIndiRedac::detachTarget(KLDocTarget target)
{
    if (target && dynamic_cast<KLDocDocx *>(printDoc()))
        KLDocXmlElement::fromTarget(target)->detach();
}

// A docx paragraph without a parent falls through to the main part, as does a null paragraph. The
// result is null only when there is no document or its main part is null.
KLDocTarget KLDocFicheIndiRedac::parentTarget(KLDocTarget paragraph)
{
    if (paragraph && dynamic_cast<KLDocDocx *>(printDoc()))
        if (KLDocXmlElement *parent = KLDocXmlElement::fromTarget(paragraph)->parent())
            return parent;
    return printDoc() ? printDoc()->getDocPart(QStringLiteral("main")) : nullptr;
}

void KLDocFicheIndiRedac::contentDoc()
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    // Card kinds 4 and 5 switch on book mode. The tab size goes with it: 0 in the book, 1 on the
    // card, where addParagrapheTab then opens its paragraphs with a tab.
    const qint64 type = modele().typeFiche();
    m_modeLivre = type == 4 || type == 5;
    m_tabSize = m_modeLivre ? 0 : 1;
    KLDocTarget body = debutContenu(*doc);
    const LectureFiche lecture(mMainDocument());
    loadMainRecords();
    // Both fields carry state from one person's text to the next, so they are reset for each run.
    // Otherwise the note explaining the numbering could be left out of a second run, and its first
    // source could be taken for a repeat of the last source of the run before.
    m_firstSosa = true;
    m_prevSourceFootnote = 0;

    // The closing paragraph of the last block that wrote one: a chronology
    // that follows takes it away, as it opens on a new page.
    KLDocTarget kept = nullptr;
    const QList<KLModeleFicheBloc> blocs = modele().arrayListeBlocs();
    for (const KLModeleFicheBloc &bloc : blocs) {
        if (bloc.actif) {
            if (bloc.code == u"individu") {
                // Assigned without a test, unlike the other blocks, so a null answer here forgets
                // the paragraph of an earlier block. The unions follow at once under the same
                // block code and replace it when they write something.
                kept = blocIdentite(body);
                if (KLDocTarget last = blocConjoints(body))
                    kept = last;
            } else if (bloc.code == u"personnes_liees") {
                // A null answer means nothing was written, so the paragraph of the earlier block
                // is still the last one and must stay in kept.
                if (KLDocTarget last = blocPersonnesLiees(body))
                    kept = last;
            } else if (bloc.code == u"photos") {
                if (KLDocTarget last = blocPhotos(body))
                    kept = last;
            } else if (bloc.code == u"chrono") {
                // The empty paragraph has to go before the page break is added, or it would stay
                // between the last text and the break. Clearing kept afterwards stops a second
                // chronology from detaching the same element again.
                detachTarget(kept);
                kept = nullptr;
                doc->addPageBreakTo(body);
                blocChrono(body);
            }
        }
        // This test stands outside the one on actif: in the text format an empty line follows each
        // entry of the list, including an inactive one or one with an unknown code.
        if (mFormat() == kFormatTexte) {
            KLDocTarget line = doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false);
            doc->addText(QString(), line, QString());
        }
    }
    doc->addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false);
}

// Has no test of printDoc, so callers must have checked it. The empty run is what gives the
// otherwise empty paragraph the normal text size.
KLDocTarget KLDocFicheIndiRedac::addClosingParagraph(KLDocTarget container)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget paragraph = doc->addParagrapheTo(container, KLDocImpression::kAlignLeft, false);
    doc->addText(QString(), paragraph, 0, QString(), txtSizeNormal(), false, false, false);
    return paragraph;
}

// --- Related persons -----------------------------------------------------------------------

KLDocTarget KLDocFicheIndiRedac::blocPersonnesLiees(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || !mMainDocument())
        return nullptr;
    const QList<qint64> liens = indi->liensIndis();
    if (liens.isEmpty())
        return nullptr;

    const QString prenom = indi->strPrenomUsuel();
    // The heading is written before the links are loaded, and its singular or plural form follows
    // the length of the list of identifiers.
    KLDocTarget heading = doc->addParagrapheTo(target, KLDocImpression::kAlignBoth, false, 0, true, 0);
    const QString titre
        = elision(headingText(liens.size() == 1 ? "KLLOC_DOC_LIEN" : "KLLOC_DOC_LIENS"), prenom, false);
    // The elision works on the text that still holds %1, and the first name goes in afterwards;
    // the other order would let the search meet words of the name itself.
    doc->addText(titre.arg(prenom), heading, QString());

    const QString pronoun = pronom(*indi);
    for (const qint64 lienID : liens) {
        const KLLienIndividu lien(lienID, mMainDocument());
        if (!lien.isStored())
            continue;
        // A link is stored once, with an origin and a destination, and is listed for both persons.
        // If the card's person is the origin, the other one is the destination and the
        // first-direction wording applies; otherwise both choices are reversed.
        const bool origine = lien.isXrefOrigine(idIndi());
        KLIndividu autre(origine ? lien.xrefDestination() : lien.xrefOrigine(), mMainDocument());
        if (!autre.isStored())
            continue;
        QString libelle = origine ? indi->lienIndiIndiSens1Redac(lien.typeLienIndividu())
                                  : indi->lienIndiIndiSens2Redac(lien.typeLienIndividu());
        // A link of type 15 is worded by its own title when it has one; with an empty title the
        // wording chosen by direction stays.
        if (lien.typeLienIndividu() == 15 && !lien.titre().isEmpty())
            libelle = docText("KLLOC_DOC_AUTRE_LIEN").arg(lien.titre());

        KLDocTarget paragraph = doc->addParagrapheTo(target, KLDocImpression::kAlignBoth, true, 0, true, 1);
        bool elided = false;
        // The elided word ends in an apostrophe that must touch the name, so elided decides below
        // whether a space follows the label: "d’Antoine", but "de Paul".
        libelle = elision(libelle, strRedacNomPrenoms(autre), true, &elided);
        doc->addText(
            QStringLiteral("\t%1 %2").arg(pronoun, libelle) + (elided ? QString() : QStringLiteral(" ")),
            paragraph, QString());
        addTxtNom(&autre, paragraph, 1, false);
        if (!lien.commentaire().isEmpty())
            doc->addText(QStringLiteral(" (%1)").arg(lien.commentaire()), paragraph, 0, QString(),
                txtSizeSmall(), false, false, false);
        doc->addText(QStringLiteral("."), paragraph, QString());
    }
    return addClosingParagraph(target);
}

// --- Photos ----------------------------------------------------------------------------------

KLDocTarget KLDocFicheIndiRedac::blocPhotos(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || mFormat() != kFormatDocx)
        return nullptr;
    // The number of columns is the count of whole photos that fit the usable width: 450 points /
    // 108 gives 4.17, so 4 columns of 25 percent each. The cap is applied before the conversion to
    // int, which keeps a huge width within the range of int.
    const bool donneesPrivees = modele().donneesPrivees();
    // A page narrower than one photo still gets one column.
    const double parLargeur = std::floor(largeurUtileModele() / kTaillePhoto);
    const int nbCols = parLargeur >= 1 ? int(std::min(parLargeur, kMaxColonnesPhotos)) : 1;
    const double largeur = 100.0 / nbCols;

    KLDocTarget table
        = doc->addTableTo(target, QList<double>(nbCols, largeur), QStringLiteral("TableKinloom"));
    // The title cell spans all nbCols columns, so the heading row stays in step with the photo
    // rows below.
    KLDocTarget header = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, nbCols, true);
    doc->addText(docText("KLLOC_DOC_BLOC_PHOTOS_CAP"),
        doc->addParagrapheTo(header, KLDocImpression::kAlignLeft, true, 0, true, 0), 0,
        QStringLiteral("styleGroupRow"), txtSizeNormal(), false, true, false);

    qint64 placed = 0;
    qint64 rows = 1;
    KLDocTarget row = nullptr;
    const auto centred
        = [&](KLDocTarget cell) { return doc->addParagrapheTo(cell, KLDocImpression::kAlignCenter, true); };
    // The person and the spouses pass the same test: there is a main image, it is not private
    // unless the model shows private data, and it can be printed. Testing image first keeps the
    // later dereferences valid when there is none.
    const auto printable = [&](const KLIndividu &person) {
        std::optional<KLMedia> image = person.mainImage();
        if (image && (donneesPrivees || !image->prive()) && image->isPrintable())
            return image;
        return std::optional<KLMedia>();
    };

    if (const std::optional<KLMedia> image = printable(*indi)) {
        placed += 1;
        row = doc->addTblLineTo(table, false);
        KLDocTarget cell = doc->addTblCellTo(row, largeur, 1, false, false, false, true, true);
        doc->addImage(*image, centred(cell), 0, kTaillePhoto, false);
        doc->addText(strRedacNomPrenomUsuel(*indi), centred(cell), QString());
    }

    const QList<qint64> conjoints = indi->conjoints();
    const bool feminin = indi->sexe() == KLIndividu::kSexeFeminin;
    for (qsizetype i = 0; i < conjoints.size(); ++i) {
        // The rank is the place in the full list of spouses, not among the photos. If the second
        // spouse has no photo, the third is still captioned with 3.
        const qint64 rang = i + 1;
        const KLIndividu conjoint(conjoints.at(i), mMainDocument());
        if (!conjoint.isStored())
            continue;
        const std::optional<KLMedia> image = printable(conjoint);
        if (!image)
            continue;
        // A new row starts when placed is a multiple of nbCols. With 4 columns, the person and
        // three spouses fill one row and the next spouse opens another.
        if (placed % nbCols == 0 || !row) {
            row = doc->addTblLineTo(table, false);
            rows += 1;
        }
        placed += 1;
        KLDocTarget cell = doc->addTblCellTo(row, largeur, 1, false, false, false, rows == 1, true);
        doc->addImage(*image, centred(cell), 0, kTaillePhoto, false);
        // The first spouse, or a sole one, gets the caption without a number. The wording follows
        // the sex of the card's person, not that of the spouse.
        const QString legende = conjoints.size() > 1 && rang != 1
            ? docText(feminin ? "KLLOC_DOC_AUTRE_CONJOINT_F" : "KLLOC_DOC_AUTRE_CONJOINT_M").arg(rang)
            : docText(feminin ? "KLLOC_DOC_CONJOINT_F" : "KLLOC_DOC_CONJOINT_M");
        doc->addText(legende, centred(cell), 0, QString(), txtSizeSmall(), true, false, false);
        doc->addText(strRedacNomPrenomUsuel(conjoint), centred(cell), 0, QString(), txtSizeSmall(), false,
            false, false);
    }

    // The table and its title row were built before any photo was known to be printable, so they
    // are taken out again. The early return for other formats guarantees that detachTarget finds a
    // docx element here.
    if (placed == 0) {
        detachTarget(table);
        return nullptr;
    }
    // Fills the last row up to nbCols cells: 5 photos in 4 columns leave 3 to add. Each gets an
    // empty paragraph because a Word table cell must contain one.
    while (placed % nbCols != 0) {
        KLDocTarget cell = doc->addTblCellTo(row, largeur, 1, false, false, false, rows == 1, true);
        doc->addParagrapheTo(cell, KLDocImpression::kAlignLeft, true);
        placed += 1;
    }
    return addClosingParagraph(target);
}
