// How a person box sizes itself from its text frames and fits them into the
// frame the layout gives it.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Arbres/Cases/KLDessin.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"

#include <algorithm>
#include <cmath>

namespace
{

// The margins a nine-part background adds around the texts, from the width
// of its frame: top, bottom, left and right.
struct MargesImage {
    double haut = 0;
    double bas = 0;
    double gauche = 0;
    double droite = 0;
};

// A model name that finds no image counts as an image whose margins and
// ratios are all 0.
MargesImage margesImage(const KLNinePartsBitmapImage *image, double largeurCadre)
{
    MargesImage m;
    if (image) {
        m.haut = largeurCadre * image->ratioMargeHautAngle();
        m.bas = largeurCadre * image->ratioMargeBasAngle();
        m.gauche = largeurCadre * image->ratioMargeGaucheAngle();
        m.droite = largeurCadre * image->ratioMargeDroiteAngle();
    }
    m.gauche += KLArbreCaseIndividuView::kExtraMargeImage;
    m.droite += KLArbreCaseIndividuView::kExtraMargeImage;
    return m;
}

// Turns a negative, infinite or NaN size into 0, so that one bad measure can't spread through the
// sums and maxima built on it.
double positif(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

// The nine-part image of a box whose fill is one, else none.
std::shared_ptr<const KLNinePartsBitmapImage> imageNeufParties(const KLArbreCaseApparence *look)
{
    if (!look || look->typeFond() != KLArbreCaseApparence::kTypeFondImage)
        return nullptr;
    return KLDessin::ninePartImageByName(look->modeleImageFond());
}

// True as soon as the fill is of the image type, even when no image answers to its name. Such a
// box still takes the nine-part path, with the margins margesImage gives for a null image: 0 above
// and below, kExtraMargeImage on each side.
bool isNeufParties(const KLArbreCaseApparence *look)
{
    return look && look->typeFond() == KLArbreCaseApparence::kTypeFondImage;
}

} // namespace

// Gathers the inputs whose change must force a new measure; autosize compares the result with the
// key of the kept measure. An input that starts to affect the frames' sizes has to be added here
// or advance the revision, or boxes would keep an old size.
KLArbreCaseIndividuView::CleMesure KLArbreCaseIndividuView::cleMesure(
    const KLArbreInfo *infos, double allocation) const
{
    CleMesure cle;
    cle.revision = KLArbreRevisionMesures::courante();
    cle.tailleRelative = tailleRelative();
    cle.allocation = allocation;
    cle.largeurFixe = infos && infos->hasLargeurCasesFixe();
    // The width stays 0 while fixed widths are off, so that changing an unused setting doesn't
    // make the key differ.
    cle.largeurCaseFixe = cle.largeurFixe ? infos->largeurCaseFixe() : 0;
    cle.lignesVides = infos && infos->imprimerLignesVides();
    cle.silhouettes = infos && infos->showSilhouettePhoto();
    return cle;
}

// Answers from the kept measure while its revision is current, which spares reading the look
// again. A stale or absent measure falls back to the look itself.
bool KLArbreCaseIndividuView::neufPartiesMesure() const
{
    if (m_mesure && m_mesure->cle.revision == KLArbreRevisionMesures::courante())
        return m_mesure->neufParties;
    return isNeufParties(apparenceLue());
}

// Asks each frame for the size it needs and returns the widest width with the sum of the heights.
// It also writes each size into the frame, at position 0,0; placerFrames later reads the heights
// back from there, so it has to run after this.
QSizeF KLArbreCaseIndividuView::mesurerFrames(const CleMesure &cle, bool neufParties) const
{
    const auto &frames = framesSansAttente();
    const qsizetype n = frames.size();
    double largeur = 0;
    double hauteur = 0;
    for (const auto &frame : frames) {
        if (!frame)
            continue;
        const bool estIndi = frame.get() == m_frameIndi.get();
        const auto *texte = dynamic_cast<const KLArbreFrameIndividu *>(frame.get());
        double photo = 0;
        // A photo beside the text takes room from the text only in a box of fixed width. A box of
        // free width grows instead, in adjustTempFrameWithNewFrame.
        if (cle.largeurFixe && texte && texte->hasPhoto() && contenu() && contenu()->photoOnSide())
            photo = contenu()->taillePhoto();
        QSizeF needed = frame->calculTailleNecessaire(cle.tailleRelative - photo - cle.allocation);
        double w = positif(needed.width());
        double h = positif(needed.height());
        // Without a background image the frames get kEspaceFrames as left and right margins in
        // placerFrames, and the width must already hold both.
        if (!neufParties)
            w += 2 * kEspaceFrames;
        // With several frames each one carries a space in its own height, and the person's frame
        // carries two. Three frames of 10, 20 and 30 thus give 60 plus four times kEspaceFrames.
        // The count takes in null entries of the list.
        if (n > 1) {
            h += kEspaceFrames;
            if (estIndi)
                h += kEspaceFrames;
        }
        frame->setFrame(QRectF(0, 0, w, h));
        largeur = std::max(largeur, w);
        hauteur += h;
    }
    // A fixed width replaces the widest frame found above. With 200 as the fixed width and -20 as
    // the relative size, the result is 180 whatever the texts need.
    if (cle.largeurFixe)
        largeur = positif(cle.largeurCaseFixe + cle.tailleRelative);
    return QSizeF(largeur, hauteur);
}

// Has the text frames measure the texts of their fields ahead of the sizing. It goes through
// framesSansAttente and leaves the box's key, kept measure and waiting state as they are.
void KLArbreCaseIndividuView::mesurerTextesDAvance() const
{
    for (const auto &frame : framesSansAttente())
        if (const auto *texte = dynamic_cast<const KLArbreFrameIndividu *>(frame.get()))
            texte->mesurerTextesChamps();
}

// A box whose key has not changed since its last measure takes that measure
// back and leaves its frames as they stand: the fitting that follows in a
// layout finds them already fitted to the same frame, and anything that
// reads them before has them measured and placed first.
void KLArbreCaseIndividuView::autosize()
{
    const KLArbreInfo *infos = arbre() ? &arbre()->infos() : nullptr;
    if (infos && infos->isArbreGraphique()) {
        autoSizePourArbreGraphique();
        return;
    }
    // Only the top left corner of this rectangle lasts: the size is replaced at the end, once the
    // frames' needs are known.
    setTempFrame(frame());
    const bool largeurFixe = infos && infos->hasLargeurCasesFixe();

    // The look is read only where it counts, or when the box measures.
    double allocation = 0;
    // The width the image's side margins will take is worked out before measuring, because a fixed
    // box can't grow to hold them. The margins count as percentages of the approximate height: a
    // height of 100 with margins of 10 and 10 gives 20. If the image isn't found, the allocation
    // stays 0.
    if (largeurFixe && !infos->imprimerLignesVides()) {
        const KLArbreCaseApparence *look = apparenceLue();
        if (isNeufParties(look)) {
            if (const auto image = imageNeufParties(look))
                allocation
                    = hauteurGenerationApproximative() * (image->margeGauche() + image->margeDroite()) / 100;
        }
    }

    const CleMesure cle = cleMesure(infos, allocation);
    // Equal keys mean equal sizes, so the frames are only marked as waiting and the kept total is
    // used below. A fan tree is measured each time, even with an equal key.
    if (m_mesure && m_mesure->cle == cle && !(infos && infos->isArbreEventail())) {
        m_attente = Attente::Mesure;
        setFramesEnAttente(true);
    } else {
        // The frames are measured again: what they waited for is done over.
        setFramesEnAttente(false);
        m_attente = Attente::Aucune;
        Mesure mesure;
        mesure.cle = cle;
        mesure.neufParties = isNeufParties(apparenceLue());
        mesure.nombreFrames = static_cast<qint32>(framesSansAttente().size());
        mesure.tailleFrames = mesurerFrames(cle, mesure.neufParties);
        m_mesure = mesure;
        m_etatFrames = EtatFrames::Mesurees;
    }
    const QSizeF frames = m_mesure->tailleFrames;
    setTailleNecessaireFrames(frames);
    // The box adds its own margin on both sides of the total, plus kExtraUneFrame in height when
    // it has at most one frame.
    const QSizeF size(frames.width() + 2 * kMargeCase,
        frames.height() + 2 * kMargeCase + (m_mesure->nombreFrames <= 1 ? kExtraUneFrame : 0));
    setTempFrame(QRectF(tempFrame().topLeft(), size));
    setTailleNecessaire(size);
}

// Does the work that autosize and autosizeAvecImageFond put off: measures the frames again and, if
// placement was also put off, places them with the margins recorded then.
void KLArbreCaseIndividuView::placerFramesEnAttente() const
{
    if (!framesEnAttente())
        return;
    // The waiting state is read, then cleared before any work, so that a nested call returns at
    // the test above instead of starting over.
    const Attente attente = m_attente;
    setFramesEnAttente(false);
    m_attente = Attente::Aucune;
    if (!m_mesure)
        return;
    // Measuring overwrites the frames' rectangles, so an earlier fitting no longer describes them.
    m_mesure->ajustee = false;
    // The returned size is dropped because the kept measure already holds it for this key; the
    // call is made for what it writes into the frames.
    mesurerFrames(m_mesure->cle, m_mesure->neufParties);
    m_etatFrames = EtatFrames::Mesurees;
    if (attente == Attente::Placement) {
        placerFrames(m_margesPlacees, m_mesure->neufParties);
        m_etatFrames = EtatFrames::Placees;
    }
}

// Derives the border width of the background from the average box height, within 10 to 30. A
// height of 100 gives 30 * 100 / 250 * 1.2 = 14.4, 50 gives 7.2 and is raised to 10, and 220 gives
// 31.68 and is cut to 30. A NaN height passes the first test and ends as 10, since clamp alone
// would let NaN through.
void KLArbreCaseIndividuView::_calculeLargeurCadrePourImageFond()
{
    const double h = moyenneHauteurCases();
    if (h > 250) {
        setLargeurCadreImageFond(30);
        return;
    }
    const double c = 30 * h / 250 * 1.2;
    setLargeurCadreImageFond(std::clamp(std::isfinite(c) ? c : 10.0, 10.0, 30.0));
}

// Runs after autosize, enlarges the temporary frame by the image's margins, then places the frames
// or puts that off. The margins are added to the current temporary frame, so a second call without
// a new autosize would add them twice.
void KLArbreCaseIndividuView::autosizeAvecImageFond()
{
    const KLArbreInfo *infos = arbre() ? &arbre()->infos() : nullptr;
    const bool largeurFixe = infos && infos->hasLargeurCasesFixe();
    const bool neufParties = neufPartiesMesure();

    MargesImage m;
    if (neufParties) {
        _calculeLargeurCadrePourImageFond();
        const auto image = imageNeufParties(apparenceLue());
        m = margesImage(image.get(), largeurCadreImageFond());
        setSommeMargesHauteBasseImgFond(m.haut + m.bas);
        QRectF temp = tempFrame();
        // A fixed width is kept as it is and the margins take their room inside it; the height
        // grows in both cases.
        if (!largeurFixe)
            temp.setWidth(temp.width() + m.gauche + m.droite);
        temp.setHeight(temp.height() + m.haut + m.bas);
        setTempFrame(temp);
    }
    const Marges marges { m.haut, m.bas, m.gauche, m.droite };
    // Frames still waiting for their measure can't be placed yet, as their heights aren't back in
    // place. The margins are kept so that placerFramesEnAttente can finish with the same values.
    if (framesEnAttente()) {
        m_margesPlacees = marges;
        m_attente = Attente::Placement;
        return;
    }
    placerFrames(marges, neufParties);
    if (m_mesure)
        m_mesure->ajustee = false;
    // Placing again keeps the measured heights: placed frames stay placed.
    m_etatFrames = m_etatFrames == EtatFrames::Autre ? EtatFrames::Autre : EtatFrames::Placees;
    m_margesPlacees = marges;
}

// Stacks the frames from top to bottom at the common width, each with its measured height. With a
// top margin of 12 and heights of 40 and 20, they start at kMargeCase + 12 and kMargeCase + 52. No
// gap is added between them, because mesurerFrames has already counted the spacing in the heights.
void KLArbreCaseIndividuView::placerFrames(const Marges &m, bool neufParties) const
{
    const auto [haut, bas, gauche, droite] = m;
    double y = kMargeCase + haut;
    const auto &frames = framesSansAttente();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const auto &frame = frames.at(i);
        if (!frame)
            continue;
        const double h = frame->frame().height();
        frame->setFrame(QRectF(kMargeCase + gauche, y, tailleNecessaireFrames().width(), h));
        if (neufParties) {
            frame->setLeftMargin(gauche);
            frame->setTopMargin(haut);
            frame->setBottomMargin(bas);
            frame->setRightMargin(droite);
        } else {
            frame->setLeftMargin(kEspaceFrames);
            frame->setTopMargin(i == 0 ? kEspaceFrames : 0);
            frame->setBottomMargin(0);
            frame->setRightMargin(kEspaceFrames);
        }
        y += h;
    }
}

// In a graphic tree the box keeps the size it has and the person's frame is fitted inside it, the
// reverse of what autosize does for the other trees.
void KLArbreCaseIndividuView::autoSizePourArbreGraphique()
{
    const QSizeF size = frame().size();
    setTailleNecessaire(size);
    // Read first, the frames do what they waited for; the measure kept no
    // longer stands for them.
    if (!frameIndi())
        return;
    m_mesure.reset();
    m_etatFrames = EtatFrames::Autre;
    frameIndi()->setLeftMargin(0);
    frameIndi()->setTopMargin(0);
    frameIndi()->setRightMargin(0);
    frameIndi()->setBottomMargin(0);
    frameIndi()->setFrame(QRectF(kMargeCase, kMargeCase, positif(size.width() - 2 * kMargeCase),
        positif(size.height() - 2 * kMargeCase)));
    frameIndi()->calculeTailleChampsPourArbreGraphique();
}

// Fits the frames into the frame the layout has chosen, then records the outcome so that the next
// layout can skip the work if nothing changed. The temporary frame may end up with another width
// than the one given, when the person's text sets the width.
void KLArbreCaseIndividuView::adjustTempFrameWithNewFrame(const QRectF &nouveau)
{
    setTempFrame(nouveau);
    calculeCoordsAvecRotation();

    const KLArbreInfo *infos = arbre() ? &arbre()->infos() : nullptr;
    const bool largeurFixe = infos && infos->hasLargeurCasesFixe();
    const bool neufParties = neufPartiesMesure();
    // The frame width of the background is not computed again here.
    const MargesImage m = neufParties
        ? margesImage(imageNeufParties(apparenceLue()).get(), largeurCadreImageFond())
        : MargesImage();
    const Marges marges { m.haut, m.bas, m.gauche, m.droite };

    // Frames waiting to be measured and placed as they were when they were
    // last fitted to a frame of this size keep that fitting.
    if (framesEnAttente() && m_attente == Attente::Placement && m_mesure && m_mesure->ajustee
        && m_mesure->cle.revision == KLArbreRevisionMesures::courante()
        && m_mesure->tailleAjustee.width() == nouveau.width()
        && m_mesure->tailleAjustee.height() == nouveau.height() && m_mesure->marges == marges
        && m_margesPlacees == marges) {
        setFramesEnAttente(false);
        m_attente = Attente::Aucune;
        // The earlier fitting may have changed the box's width to suit its text. That width must
        // be restored here, since the temporary frame was just reset to the given one.
        if (m_mesure->largeurAjustee != tempFrame().width()) {
            QRectF temp = tempFrame();
            temp.setWidth(m_mesure->largeurAjustee);
            setTempFrame(temp);
        }
        return;
    }
    placerFramesEnAttente();
    // Read before the loop moves the frames. Only a fitting that starts from freshly measured and
    // placed frames may be reused, because that is the state the waiting work would rebuild.
    const bool placees = m_etatFrames == EtatFrames::Placees && m_margesPlacees == marges && m_mesure
        && m_mesure->cle.revision == KLArbreRevisionMesures::courante();

    const QRectF inner(kMargeCase, kMargeCase, positif(nouveau.width() - 2 * kMargeCase),
        positif(nouveau.height() - 2 * kMargeCase));

    const auto &frames = framesSansAttente();
    const qsizetype n = frames.size();
    double y = 0;
    for (const auto &frame : frames) {
        if (!frame)
            continue;
        const bool estIndi = frame.get() == m_frameIndi.get();
        QRectF r = frame->frame();
        if (neufParties) {
            r.moveLeft(inner.x() + m.gauche);
            r.moveTop(kMargeCase + m.haut);
            // A lone frame takes all the height left between the margins: an inner height of 100
            // with margins of 12 and 8 leaves 80.
            if (n == 1)
                r.setHeight(positif(inner.height() - (m.haut + m.bas)));
            // In a box of free width the person's frame takes the width its texts need, and the
            // box follows it below. Other frames, and those of a fixed box, fill the inner width.
            if (largeurFixe || !estIndi)
                r.setWidth(positif(inner.width() - m.gauche - m.droite));
            else
                r.setWidth(positif(frame->largeurNecessaire()));
            frame->setLeftMargin(m.gauche);
            frame->setTopMargin(0);
            frame->setRightMargin(m.droite);
            frame->setBottomMargin(m.bas);
            if (!largeurFixe) {
                // Rebuilds the box's width from the text outwards. A text of 120 with margins of
                // 15 and 15 and a side photo of 40 gives a frame of 160 and a box of 190 plus
                // twice kMargeCase.
                double v = r.width() + m.gauche + m.droite + 2 * kMargeCase;
                const auto *texte = dynamic_cast<const KLArbreFrameIndividu *>(frame.get());
                if (estIndi && texte && texte->hasPhoto() && contenu() && contenu()->photoOnSide()) {
                    r.setWidth(r.width() + contenu()->taillePhoto());
                    v += contenu()->taillePhoto();
                }
                if (estIndi && v != tempFrame().width()) {
                    QRectF temp = tempFrame();
                    temp.setWidth(v);
                    setTempFrame(temp);
                }
            }
        } else {
            r.moveLeft(inner.x());
            r.setWidth(inner.width());
            // The lone frame keeps its top and is stretched down to the box's margin and its own
            // bottom margin.
            if (n == 1)
                r.setHeight(positif(nouveau.height() - kMargeCase - frame->bottomMargin() - r.y()));
        }
        // The person's frame keeps its own top; the others start where the previous frame ends,
        // which replaces the top set for them above.
        if (!estIndi)
            r.moveTop(y);
        frame->setFrame(r);
        y = r.y() + r.height();
        if (auto *texte = dynamic_cast<KLArbreFrameIndividu *>(frame.get()))
            texte->adjustChampsSize(neufParties);
    }
    // The heights may no longer be the measured ones, so a second fitting made straight on these
    // frames must not be marked as reusable.
    m_etatFrames = EtatFrames::Autre;
    if (m_mesure) {
        m_mesure->ajustee = placees;
        // The size asked for is kept for the comparison, and the resulting width apart from it,
        // because the two can differ.
        m_mesure->tailleAjustee = nouveau.size();
        m_mesure->marges = marges;
        m_mesure->largeurAjustee = tempFrame().width();
    }
}

// The base class takes the new rectangle first. The button is then created only if the box has a
// linked id of at least 1 and no button yet, so repeated calls don't add more.
void KLArbreCaseIndividuView::setFrame(const QRectF &rect)
{
    KLArbreCaseView::setFrame(rect);
    if (m_nextCaseImplexeId >= 1 && !m_btnImplexe)
        _addPuceImplexe();
    const KLArbreCaseApparence *look = apparenceLue();
    if (look && frameCenterRotation() != look->rotationAngle())
        setFrameCenterRotation(look->rotationAngle());
}
