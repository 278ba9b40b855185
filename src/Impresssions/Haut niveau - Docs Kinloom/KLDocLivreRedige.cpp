// The run of the family book over its block list, its cover, dedication and
// introduction pages, contents page, page headers and back cover.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"

#include "Database/Objets DB/KLMedia.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsFichesChoix.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <algorithm>

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// Names of the header and footer for pages that show none; contentHeader gives this header an
// empty text.
const QString kHdrVide = QStringLiteral("hdrVide");
const QString kFtrVide = QStringLiteral("ftrVide");

} // namespace

KLDocLivreRedige::KLDocLivreRedige(int format)
    : KLDocFicheIndiRedac(format)
{
}

KLDocLivreRedige::~KLDocLivreRedige() = default;

const KLModeleLivre &KLDocLivreRedige::modeleLivre() const
{
    // Static, so the returned reference stays valid after the call when the model is not a book's.
    static const KLModeleLivre vide;
    const auto *livre = dynamic_cast<const KLModeleLivre *>(modelProperties());
    return livre ? *livre : vide;
}

double KLDocLivreRedige::colSpaceEnCm() const
{
    // An inch is 72 points or 2.54 cm, so a spacing of 36 points gives 1.27 cm.
    return uniteLocaleEnPoints(modeleLivre().colSpace()) * 2.54 / 72.0;
}

// --- Walk state ---------------------------------------------------------------------------------

void KLDocLivreRedige::enregistrerIndi(qint64 codeID, const QVariant &value)
{
    // Must be tested before the insert below, which would make it always false. Registering a
    // person again replaces the value but keeps the first place in the order.
    if (!m_indisTraites.contains(codeID))
        m_ordreIndis.append(codeID);
    m_indisTraites.insert(codeID, value);
}

void KLDocLivreRedige::oublierIndis()
{
    m_indisTraites.clear();
    m_ordreIndis.clear();
}

void KLDocLivreRedige::ajouterUnionTraitee(qint64 codeID)
{
    // The set answers membership quickly, the list keeps the order of first insertion; both change
    // together, so a union appears once in each.
    if (!m_unionsTraiteesSet.contains(codeID)) {
        m_unionsTraiteesSet.insert(codeID);
        m_unionsTraiteesOrdre.append(codeID);
    }
}

void KLDocLivreRedige::viderUnionsTraitees()
{
    m_unionsTraiteesSet.clear();
    m_unionsTraiteesOrdre.clear();
}

bool KLDocLivreRedige::isIndiDejaVu(const KLIndividu &person) const
{
    return m_indisTraites.contains(person.codeID());
}

// --- Progress -------------------------------------------------------------------------------------

void KLDocLivreRedige::debutProgression(qint64 maximum, const QString &texte)
{
    m_nbMax = maximum;
    // Rounded up, so that a walk counts at most 50 such intervals: 120 entries give 3, 10 entries
    // give 1. The lower bound keeps it at 1 for an empty walk, so it can serve as a divisor.
    m_modulo = std::max<qint64>(1, (maximum + 49) / 50);
    // Ends a pass still open before another begins, so that begin and end calls stay paired.
    finProgression();
    if (KLProgressMonitor *monitor = progress()) {
        monitor->begin(texte, m_withAlbum ? 2 * maximum : maximum);
        m_passeOuverte = true;
    }
}

void KLDocLivreRedige::finProgression()
{
    // The flag lets this be called at any time, even twice in a row: without an open pass the
    // monitor is not told to end.
    if (m_passeOuverte && progress())
        progress()->end();
    m_passeOuverte = false;
}

// Takes the position reached, while the monitor takes increments: value 40 with 30 steps done
// advances by 10. A value at or below the steps done changes nothing, so the bar does not go back.
void KLDocLivreRedige::avancerProgression(qint64 value)
{
    if (KLProgressMonitor *monitor = progress()) {
        const qint64 delta = value - monitor->stepsDone();
        if (delta > 0)
            monitor->step(delta);
    }
}

// Events go through first, so that a cancel waiting among them is seen by the test that follows.
// The request is then stored in the document, where later calls to isCancelled find it.
bool KLDocLivreRedige::annulationDemandee()
{
    pumpEvents();
    if (runCancelled())
        setIsCancelled(true);
    return isCancelled();
}

// --- Run --------------------------------------------------------------------------------------------

void KLDocLivreRedige::contentDoc()
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    setModeLivre(true);
    setTabSize(0);
    // The name texts are kept for one book only; a new run makes them again.
    m_nomsFaits.clear();
    m_prenomsFaits.clear();
    auto *docx = dynamic_cast<KLDocDocx *>(doc);
    // The even-page header, made before any section.
    if (docx)
        docx->headerXml(QStringLiteral("header1"));
    const KLModeleFiche &m = modele();
    doc->defineStylesWithMainColor(m.clrText(), m.clrHomme(), m.clrFemme(), m.clrSosa(), m.clrImplexe());
    doc->setModeListe(false);
    m_nbColonnes = modeleLivre().deuxColonnes() ? 2 : 1;
    KLDocTarget body = doc->getDocPart(QStringLiteral("main"));
    // A named object, so it lives until contentDoc returns and covers all the blocks.
    const LectureFiche lecture(mMainDocument());
    loadMainRecords();
    setFirstSosa(true);
    setPrevSourceFootnote(0);

    const QList<KLModeleFicheBloc> blocs = m.arrayListeBlocs();
    // Needed before any block runs, because debutProgression doubles its maximum when the album is
    // included.
    m_withAlbum = blocs.size() >= 3 && blocs.at(2).actif;
    KLProgressMonitor *monitor = progress();
    // Beginning the report clears its cancel: one asked for already is kept.
    if (runCancelled())
        setIsCancelled(true);
    // The outer pass, ended on the last line of this method; the passes opened by debutProgression
    // run inside it.
    if (monitor)
        monitor->begin(QString(), 0);
    for (const KLModeleFicheBloc &bloc : blocs) {
        if (runCancelled()) {
            setIsCancelled(true);
            break;
        }
        // The cancel is tested before this skip, so it is noticed even between inactive blocks.
        if (!bloc.actif)
            continue;
        // Sets the label shown during the block; a null key clears it.
        const auto etape = [&](const char *key) {
            if (monitor)
                monitor->setLabel(key ? docText(key) : QString());
        };
        // The sequence of these tests does not matter: the blocks are written in the order of the
        // list. A code that matches none of them writes nothing.
        if (bloc.code == u"couverture") {
            etape(nullptr);
            blocCouverture(body);
        } else if (bloc.code == u"sommaire") {
            etape("KLLOC_DOC_HEADER_SOMMAIRE");
            blocSommaire(body);
        } else if (bloc.code == u"ascendance") {
            etape("KLLOC_DOC_HEADER_ASCENDANCE");
            blocAscendance(body);
        } else if (bloc.code == u"descendance") {
            etape("KLLOC_DOC_HEADER_DESCENDANCE");
            blocDescendance(body);
        } else if (bloc.code == u"photos") {
            etape("KLLOC_DOC_HEADER_ALBUM");
            blocPhotos(body);
        }
    }
    // Closes a pass that a walk may have left open, so that the final end applies to the outer
    // one.
    finProgression();
    // Tested again because a cancel during the last block comes after the loop's own test. The
    // back cover is written only when neither the document nor the run is cancelled.
    if (!isCancelled() && !runCancelled())
        bloc3emeCouv(body);
    else
        setIsCancelled(true);
    if (monitor)
        monitor->end();
}

void KLDocLivreRedige::contentHeader()
{
    auto *docx = dynamic_cast<KLDocDocx *>(printDoc());
    if (!docx)
        return;
    const KLModeleFiche &m = modele();
    // Keys are the header names given to the sections; a block that uses a new name needs an entry
    // here to get a text. Two spaces stand in for the title when the model does not show it.
    const QMap<QString, QString> texts {
        { QStringLiteral("header1"), m.afficheTitre() ? titreLivre() : QStringLiteral("  ") },
        { kHdrVide, QString() },
        { QStringLiteral("hdrSommaire"), docText("KLLOC_DOC_HEADER_SOMMAIRE") },
        { QStringLiteral("hdrAscendance"), docText("KLLOC_DOC_HEADER_ASCENDANCE") },
        { QStringLiteral("hdrDescendance"), docText("KLLOC_DOC_HEADER_DESCENDANCE") },
        { QStringLiteral("hdrPhotos"), docText("KLLOC_DOC_HEADER_ALBUM") },
    };
    // Works from the headers the document holds at this moment; one created later gets no text
    // from this call. The names are copied first, so the loop does not depend on the container
    // while headerXml is called.
    const QStringList names = docx->headers().keys();
    for (const QString &name : names) {
        const auto text = texts.constFind(name);
        // A header unknown to the table is left as it is.
        if (text == texts.cend())
            continue;
        KLDocTarget paragraph
            = docx->addParagrapheTo(docx->headerXml(name), KLDocImpression::kAlignCenter, false);
        docx->addText(*text, paragraph, 0, QStringLiteral("header"));
    }
}

// --- Cover pages --------------------------------------------------------------------------------------

void KLDocLivreRedige::addTexteTaille(
    KLDocTarget paragraph, const QString &text, const QString &style, qint64 size, bool bold)
{
    printDoc()->addText(text, paragraph, 0, style, size, false, bold, false);
}

void KLDocLivreRedige::addParagrapheVide(KLDocTarget body, const QString &align)
{
    printDoc()->addText(QString(), printDoc()->addParagrapheTo(body, align, false), QString());
}

double KLDocLivreRedige::tailleImageCouverture() const
{
    const KLModeleLivre &m = modeleLivre();
    const KLModeleFiche &f = modele();
    const QSizeF papier = f.taillePapier();
    const bool portrait = f.orientationPapier() == 0;
    // The paper size is given for portrait, so landscape swaps its two sides.
    const double largeur = portrait ? papier.width() : papier.height();
    const double hauteur = portrait ? papier.height() : papier.width();
    const double w = largeur - uniteLocaleEnPoints(f.margeLeft()) - uniteLocaleEnPoints(f.margeRight())
        - uniteLocaleEnPoints(m.reliure());
    const double h
        = (hauteur - uniteLocaleEnPoints(f.margeBottom()) - uniteLocaleEnPoints(f.margeTop())) / 1.5;
    // On a 595 by 842 point portrait page with margins of 50 and a binding of 20, the width leaves
    // 475 and the height 742 / 1.5, about 495: the side is 475. In landscape the same values give
    // 722 and 330, so the height decides.
    return std::min(w, h);
}

void KLDocLivreRedige::addPageTexte(KLDocTarget body, const char *titreKey, const char *placeholderKey)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget titre = doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false);
    addTexteTaille(titre, docText(titreKey), QStringLiteral("styleGroupRow"), txtSizeVeryBig(), true);
    // Word gets a placeholder to fill in; for other word processors the same text goes in as an
    // ordinary paragraph.
    if (editApp() == kEditAppWord) {
        doc->addTxtPlaceholderTo(body, docText(titreKey), docText(placeholderKey));
    } else {
        KLDocTarget texte = doc->addParagrapheTo(body, KLDocImpression::kAlignBoth, false);
        doc->addText(docText(placeholderKey), texte, QString());
    }
    addTexteTaille(doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false), QString(), QString(),
        txtSizeNormal());
}

QString KLDocLivreRedige::titreLivre() const
{
    // A book left without a title takes the default one in the language it
    // is written in.
    const QString titre = modele().titre();
    // A title made only of spaces counts as missing; any other is returned untrimmed.
    if (!titre.trimmed().isEmpty())
        return titre;
    return docText(m_modeAsc ? "KLLOC_DOC_TITRE_COUV_ASC" : "KLLOC_DOC_TITRE_COUV_DESC");
}

// Writes up to three sections, each opened and closed on its own: cover, dedication with thanks,
// introduction. With nothing to write it returns before opening one, so no blank page appears.
KLDocTarget KLDocLivreRedige::blocCouverture(KLDocTarget body)
{
    KLDocImpression *doc = printDoc();
    const KLModeleLivre &m = modeleLivre();
    const KLModeleFiche &f = modele();
    // A part counts only when its option is on and it has content. The title is tested through
    // titreLivre, so the default title is enough to produce a cover.
    const bool titre = m.withCouvTitre() && !titreLivre().isEmpty();
    const bool ssTitre = m.withCouvSsTitre() && !m.couvSsTitre().isEmpty();
    const bool image = m.withCouvImage() && !m.couvImgPath().isEmpty();
    const bool auteur = m.withCouvAuteur() && !f.auteur().isEmpty();
    const bool pageCouverture = titre || ssTitre || image || auteur;
    const bool pageDedicace = m.withDedicace() || m.withRemerciements();
    const bool pageIntro = m.withIntroduction();
    if (!pageCouverture && !pageDedicace && !pageIntro)
        return nullptr;

    KLDocTarget section = nullptr;
    const QString centre = KLDocImpression::kAlignCenter;
    if (pageCouverture) {
        doc->addNewSectionTo(body, kHdrVide, kFtrVide);
        for (int i = 0; i < 3; ++i)
            addParagrapheVide(body, centre);
        if (titre)
            addTexteTaille(doc->addParagrapheTo(body, centre, false), titreLivre(),
                QStringLiteral("styleGroupRow"), 250, true);
        if (ssTitre)
            addTexteTaille(doc->addParagrapheTo(body, centre, false), m.couvSsTitre(), QString(), 180);
        if (image) {
            addParagrapheVide(body, centre);
            // Twice the side in points is passed as the reading limit: a box of 475 points asks
            // for at most 950.
            const double taille = tailleImageCouverture();
            // Read no larger than the box it is shown in.
            const QImage picture = KLOptionsFichesChoix::lireCouverture(m.couvImgPath(), qint64(taille * 2));
            // A picture that could not be read is left out, while the empty paragraphs around it
            // remain and the rest of the cover is written.
            if (!picture.isNull()) {
                KLMedia media(mMainDocument());
                media.setFullImage(picture);
                doc->addImage(media, doc->addParagrapheTo(body, centre, false), 0, taille, true);
            }
            addParagrapheVide(body, centre);
        } else if (!m.withCouvImage()) {
            addParagrapheVide(body, centre);
        }
        if (auteur)
            addTexteTaille(doc->addParagrapheTo(body, centre, false),
                docText("KLLOC_DOC_AUTEUR").arg(f.auteur()), QString(), 150);
        for (int i = 0; i < 3; ++i)
            addParagrapheVide(body, centre);
        // The back of the cover stays blank.
        doc->addPageBreakTo(body);
        addParagrapheVide(body, KLDocImpression::kAlignLeft);
        section = doc->addFinSectionTo(body, 1, 0, false, QStringLiteral("center"), false);
    }
    if (pageDedicace) {
        doc->addNewSectionTo(body, kHdrVide, kFtrVide);
        if (m.withDedicace())
            addPageTexte(body, "KLLOC_DOC_DEDICACE_TITRE", "KLLOC_DOC_DEDICACE_PLACEHOLDER");
        // Dedication and thanks share one section, each through addPageTexte; either may be
        // missing.
        if (m.withRemerciements())
            addPageTexte(body, "KLLOC_DOC_MERCI_TITRE", "KLLOC_DOC_MERCI_PLACEHOLDER");
        addTexteTaille(doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false), QString(), QString(),
            txtSizeNormal());
        section = doc->addFinSectionTo(body, 1, 0, false, QStringLiteral("center"), false);
    }
    if (pageIntro) {
        doc->addNewSectionTo(body, kHdrVide, kFtrVide);
        addPageTexte(body, "KLLOC_DOC_INTRO_TITRE", "KLLOC_DOC_INTRO_PLACEHOLDER");
        section = doc->addFinSectionTo(body, 1, 0, false, QStringLiteral("top"), false);
    }
    // The last section closed, whichever of the three it was.
    return section;
}

KLDocTarget KLDocLivreRedige::blocSommaire(KLDocTarget body)
{
    KLDocImpression *doc = printDoc();
    // The header name is the one contentHeader fills with the contents title.
    doc->addNewSectionTo(body, QStringLiteral("hdrSommaire"), kFtrVide);
    doc->addText(docText("KLLOC_DOC_SOMMAIRE"),
        doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false), QString());
    return doc->addFinSectionTo(body, 1, 0, false, QStringLiteral("top"), false);
}

// Called last by contentDoc, and only for a book that was not cancelled.
KLDocTarget KLDocLivreRedige::bloc3emeCouv(KLDocTarget body)
{
    KLDocImpression *doc = printDoc();
    const QString centre = KLDocImpression::kAlignCenter;
    doc->addNewSectionTo(body, kHdrVide, kFtrVide);
    addTexteTaille(doc->addParagrapheTo(body, centre, false), titreLivre(), QString(), txtSizeNormal());
    addParagrapheVide(body, centre);
    doc->addText(docText("KLLOC_DOC_DATE_EDITION").arg(dateDuJour()),
        doc->addParagrapheTo(body, centre, false), QString());
    // The only section in this .cpp closed with true as fourth argument; the cover, introduction
    // and contents sections pass false.
    return doc->addFinSectionTo(body, 1, 0, true, QStringLiteral("bottom"), false);
}
