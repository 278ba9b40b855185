// Measuring and fitting of the person frame's fields, and the attributes of
// their split lines.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Categories/KLAttributedStringCat.h"
#include "Outils/Categories/KLStringCatFit.h"

#include <algorithm>

namespace
{

using Champ = KLArbreFrameContenuChamp;

constexpr double kFacteurInterligneGraphique = 0.8;
constexpr double kFacteurInterligne = 0.88;
// The width limit of the needed-size pass without fixed box widths.
constexpr double kLargeurMin = 80;
constexpr double kLargeurMax = 350;
// What a box of fixed width keeps beside its texts.
constexpr double kMargeLargeurFixe = 10;
// A field wider than this part of the fixed width counts two lines in the
// approximate height.
constexpr double kPartLargeurFixe = 0.8;
// The height of a separator without a height of its own.
constexpr double kHauteurSeparateur = 15;
// The room of the marriage-rank bullet of a spouse frame.
constexpr double kLargeurPuce = 20;
// Measures the height of an empty line when empty lines are printed.
const QString kTexteLigneVide = QStringLiteral("Test");

// Photo positions of the box content.
constexpr int kPhotoGauche = 0;
constexpr int kPhotoHaut = 1;
constexpr int kPhotoDroite = 2;
constexpr int kPhotoBas = 3;

// Widths and heights here come from subtracting margins, photo and bullet, which can go below 0 in
// a small frame.
double positif(double value)
{
    return std::max(value, 0.0);
}

bool texteVide(const Champ &champ)
{
    return champ.texteStringValue().isEmpty();
}

// The height of a separator line before spacing: its own size, or 15.
double hauteurSeparateur(const Champ &champ)
{
    return champ.pointSize() > 0 ? champ.pointSize() : kHauteurSeparateur;
}

} // namespace

// The list can hold null entries, so the passes test each field before using it.
QList<std::shared_ptr<Champ>> KLArbreFrameIndividu::champsVisibles() const
{
    // Shared with the field list, which keeps it until its fields change.
    return contenu() ? contenu()->champsVisibles() : QList<std::shared_ptr<Champ>>();
}

// One walk from the end is enough, because a separator depends only on what follows it. For
// separator, text, separator, empty field the result is true, false, false, false. Two separators
// in a row before a text both show.
QList<bool> KLArbreFrameIndividu::separateursAffiches(const QList<std::shared_ptr<Champ>> &champs)
{
    QList<bool> affiches(champs.size(), false);
    bool texteApres = false;
    for (qsizetype i = champs.size() - 1; i >= 0; --i) {
        const auto &champ = champs.at(i);
        if (!champ)
            continue;
        // Decided before the field's own text is looked at, so a separator cannot count itself as
        // the text that follows.
        affiches[i] = champ->isSeparator() && texteApres;
        if (!texteVide(*champ))
            texteApres = true;
    }
    return affiches;
}

void KLArbreFrameIndividu::_loadFacteurInterligne()
{
    // Only a value above 0 counts as set. Storing 0 through setFacteurInterligne therefore makes
    // the next pass choose the factor again.
    if (m_facteurInterligne > 0)
        return;
    const KLArbreInfo *options = infos();
    m_facteurInterligne
        = options && options->isArbreGraphique() ? kFacteurInterligneGraphique : kFacteurInterligne;
}

bool KLArbreFrameIndividu::hasPhoto() const
{
    // A true result guarantees a box content, and the callers rely on that when they read the
    // photo's size and position without a test.
    const auto &contenuCase = caseContenu();
    if (!contenuCase || !contenuCase->hasPhoto())
        return false;
    if (m_individu && !m_individu->imagePrincipale().isNull())
        return true;
    return contenuCase->arbre() && contenuCase->arbre()->infos().showSilhouettePhoto();
}

double KLArbreFrameIndividu::hauteurApproximative() const
{
    m_largeurMaxChamp = 0;
    const KLArbreInfo *options = infos();
    // With a fixed width of 200 the limit is 160: a field 180 wide and 20 high counts for 40, one
    // 150 wide for 20.
    const double limite = options ? kPartLargeurFixe * options->largeurCaseFixe() : 0;
    const auto champs = champsVisibles();
    const QList<bool> affiches = separateursAffiches(champs);
    double hauteur = 0;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        const auto &champ = champs.at(i);
        if (!champ)
            continue;
        const QSizeF naturelle = champ->champTexteSize();
        m_largeurMaxChamp = std::max(m_largeurMaxChamp, naturelle.width());
        if (champ->isSeparator()) {
            // The plain 15 is used here even for a separator with a size of its own, which
            // calculTailleNecessaire does take into account.
            if (affiches.at(i))
                hauteur += kHauteurSeparateur;
            continue;
        }
        // A limit of 0 or less (no fixed width) cuts nothing.
        const bool deuxLignes = limite > 0 && naturelle.width() > limite;
        hauteur += deuxLignes ? 2 * naturelle.height() : naturelle.height();
    }
    return hauteur;
}

// Expects the spacing factor to be loaded and the field's two-line flag to be cleared, as
// calculTailleNecessaire does before calling it. On a successful cut it stores both lines and
// their sizes in the field and raises the flag; otherwise the field's flag and lines stay
// untouched.
QSizeF KLArbreFrameIndividu::tailleSurDeuxLignes(Champ &champ, const QSizeF &naturelle, double limite) const
{
    const double f = m_facteurInterligne;
    if (limite > 0) {
        KLAttributedString un;
        KLAttributedString deux;
        QSizeF tailleUn;
        QSizeF tailleDeux;
        if (const auto *plain = std::get_if<QString>(&champ.texte())) {
            const QFont police = champ.attributsChamp() ? champ.attributsChamp()->policeDessin() : QFont();
            const QStringList parts
                = KLStringCat::splitInTwoStringsWithMinWidth(*plain, limite, limite, police);
            // A missing or empty second part means that no cut was found; deux then stays empty
            // and the field falls through to the one-line result.
            if (parts.size() == 2 && !parts.at(1).isEmpty()) {
                // Plain lines carry no attributes: they are drawn with the field's.
                un = KLAttributedString(parts.at(0));
                deux = KLAttributedString(parts.at(1));
                tailleUn = Champ::tailleTexte(parts.at(0), champ.attributsChamp());
                tailleDeux = Champ::tailleTexte(parts.at(1), champ.attributsChamp());
            }
        } else {
            const auto &attributed = std::get<KLAttributedString>(champ.texte());
            const QList<KLAttributedString> parts
                = KLAttributedStringCat::splitInTwoStringsWithMinWidth(attributed, limite, limite);
            if (parts.size() == 2 && !parts.at(1).isEmpty()) {
                un = parts.at(0);
                // The space of the cut belongs to neither line.
                if (un.string().endsWith(QLatin1Char(' ')))
                    un = un.left(un.length() - 1);
                deux = parts.at(1);
                tailleUn = Champ::tailleTexte(un, champ.attributsChamp());
                tailleDeux = Champ::tailleTexte(deux, champ.attributsChamp());
            }
        }
        // Serves both kinds of text: the second line is filled only by a cut that worked.
        if (!deux.isEmpty()) {
            champ.setLineOne(un);
            champ.setLineTwo(deux);
            // Heights are stored spaced and widths natural. drawRect divides the heights by the
            // same factor, so both sides must keep to this convention.
            champ.setSizeLineOne(QSizeF(tailleUn.width(), tailleUn.height() * f));
            champ.setSizeLineTwo(QSizeF(tailleDeux.width(), tailleDeux.height() * f));
            champ.setSurDeuxLignes(true);
            // The second line counts for no more than the limit, as it is truncated when drawn.
            // Lines of 140 and 170 under a limit of 150 give a width of 150; with natural heights
            // of 20 and a factor of 0.88 the field is 35.2 high.
            const double largeur = std::max(tailleUn.width(), std::min(tailleDeux.width(), limite));
            return QSizeF(largeur, tailleUn.height() * f + tailleDeux.height() * f);
        }
    }
    // Not cut: one line at the limit, its height not spaced.
    return QSizeF(positif(limite), naturelle.height());
}

void KLArbreFrameIndividu::mesurerTextesChamps() const
{
    for (const auto &champ : champsVisibles())
        if (champ)
            champ->champTexteSize();
}

// Works in two passes over the fields. The first collects the natural sizes, because without fixed
// widths the limit depends on the widest field; the second applies the limit and adds up the
// heights.
QSizeF KLArbreFrameIndividu::calculTailleNecessaire(double correction)
{
    m_largeurMaxChamp = 0;
    _loadFacteurInterligne();
    const double f = m_facteurInterligne;
    const auto champs = champsVisibles();

    QList<QSizeF> naturelles;
    naturelles.reserve(champs.size());
    for (const auto &champ : champs) {
        // A null entry adds an empty size so that naturelles keeps the same indexes as champs.
        const QSizeF naturelle = champ ? champ->champTexteSize() : QSizeF(0, 0);
        if (champ)
            champ->setSizeChamp(naturelle);
        m_largeurMaxChamp = std::max(m_largeurMaxChamp, naturelle.width());
        naturelles.append(naturelle);
    }

    const KLArbreInfo *options = infos();
    const bool largeurFixe = options && options->hasLargeurCasesFixe();
    const bool lignesVides = options && options->imprimerLignesVides();
    // With a fixed width of 160 and no correction the limit is 150. Without fixed widths, a widest
    // field of 400 gives 350 and one of 50 gives 80; a correction of 10 shifts these bounds to 360
    // and 90.
    double limite = 0;
    if (largeurFixe)
        limite = options->largeurCaseFixe() - kMargeLargeurFixe + correction;
    else
        limite = std::max(
            std::min(m_largeurMaxChamp + correction, kLargeurMax + correction), kLargeurMin + correction);

    const QList<bool> affiches = separateursAffiches(champs);
    double hauteur = 0;
    double largeur = 0;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        const auto &champ = champs.at(i);
        if (!champ)
            continue;
        // Clears the result of an earlier pass; a field that fits again would otherwise still be
        // drawn from its old split lines.
        champ->setSurDeuxLignes(false);
        const QSizeF naturelle = naturelles.at(i);
        // A separator adds height but no width, and its stored size stays the natural one set by
        // the first pass.
        if (champ->isSeparator()) {
            if (affiches.at(i))
                hauteur += hauteurSeparateur(*champ) * f;
            continue;
        }
        if (texteVide(*champ)) {
            if (lignesVides) {
                // The sample text is measured in the field's own attributes, so the empty line is
                // as high as a filled one. The size is stored without the factor, which drawRect
                // applies when it skips the line.
                const QSizeF test = Champ::tailleTexte(kTexteLigneVide, champ->attributsChamp());
                champ->setSizeChamp(test);
                hauteur += test.height() * f;
            }
            continue;
        }
        // For a natural height of 20 and a factor of 0.88, a field that fits or is held to one
        // line for printed empty lines is 17.6 high, while one that could not be cut stays at 20.
        QSizeF taille;
        if (naturelle.width() <= limite)
            taille = QSizeF(naturelle.width(), naturelle.height() * f);
        else if (lignesVides)
            taille = QSizeF(positif(limite), naturelle.height() * f);
        else
            taille = tailleSurDeuxLignes(*champ, naturelle, limite);
        champ->setSizeChamp(taille);
        largeur = std::max(largeur, taille.width());
        hauteur += taille.height();
    }
    // Without fixed widths the frame takes the limit itself, so a widest field of 50 still gives a
    // frame of 80.
    if (!largeurFixe)
        largeur = positif(limite);

    if (hasPhoto()) {
        const double taillePhoto = positif(caseContenu()->taillePhoto());
        // A side photo widens the frame and sets a least height; any other adds to the height.
        // Texts of 100 by 35.2 with a photo of 60 need 160 by 60 in the first case and 100 by 95.2
        // in the second.
        if (caseContenu()->photoOnSide()) {
            largeur += taillePhoto;
            hauteur = std::max(hauteur, taillePhoto);
        } else {
            hauteur += taillePhoto;
        }
    }
    setLargeurNecessaire(largeur);
    return QSizeF(largeur, hauteur);
}

// Runs after calculTailleNecessaire: it rewrites the widths of the fields and keeps the heights
// stored there.
void KLArbreFrameIndividu::adjustChampsSize(bool imageFond)
{
    const QRectF r = frame();
    const bool puce = showNumeroLit();
    const auto champs = champsVisibles();
    const bool separateurEnTete = !champs.isEmpty() && champs.first() && champs.first()->isSeparator();
    // This is the separator's natural measured height, not the spaced line height that was added
    // to the frame.
    const double s = separateurEnTete ? champs.first()->sizeChamp().height() : 0;

    // A frame 200 wide without a background image but with a bullet leaves 200 - 10 - 20 = 170. A
    // side photo of 60 then leaves 110 for the texts.
    double pleine = r.width();
    if (!imageFond)
        pleine -= 10;
    if (puce)
        pleine -= kLargeurPuce;
    pleine = positif(pleine);
    double texte = pleine;

    if (hasPhoto()) {
        const double taillePhoto = caseContenu()->taillePhoto();
        const int position = caseContenu()->positionPhoto();
        double x = r.x();
        double y = r.y() + 5;
        double largeur = 0;
        double hauteur = 0;
        // The photo is 6 narrower than the room kept for it. In a frame from 0 to 200, a right
        // photo of 60 is 54 wide and starts at 143, which leaves 3 at the edge.
        if (caseContenu()->photoOnSide()) {
            largeur = positif(taillePhoto - 6);
            texte = positif(pleine - taillePhoto);
            if (position == kPhotoDroite)
                x = r.x() + r.width() - largeur - 3;
            else if (position == kPhotoGauche && !imageFond)
                x = r.x() + 3;
            hauteur = r.height() - 10;
            // For a frame 100 high from 0 and a separator of 16, the height goes from 90 to 82 and
            // the top from 5 to 13, so the bottom stays at 95.
            if (separateurEnTete) {
                // The photo's bottom stays 5 above the frame's; its top comes
                // down by half the separator.
                hauteur -= s / 2;
                y = r.y() + r.height() - hauteur - 5;
            }
        } else {
            largeur = r.width() - 6 - (puce ? kLargeurPuce : 0);
            hauteur = taillePhoto - 6;
            x = r.x() + 3;
            // A bottom photo starts its full size above the frame's end but is 6 shorter: with 60
            // in a frame of 100 it runs from 40 to 94.
            if (position == kPhotoBas)
                y = r.y() + r.height() - taillePhoto;
            else if (separateurEnTete)
                y = r.y() + s - 5;
        }
        // The bullet takes its room at the left, so a photo anchored to the right edge does not
        // move.
        if (puce && position != kPhotoDroite)
            x += kLargeurPuce;
        if (const auto &photo = contenu()->contenuPhoto())
            photo->setPhotoFrame(QRectF(x, y, positif(largeur), positif(hauteur)));
    }

    for (qsizetype i = 0; i < champs.size(); ++i) {
        const auto &champ = champs.at(i);
        if (!champ)
            continue;
        const bool enTete = i == 0 && separateurEnTete;
        // Only the width changes: drawRect still needs the spaced height, and a split field the
        // sum of its two lines.
        champ->setSizeChamp(QSizeF(enTete ? pleine : texte, champ->sizeChamp().height()));
        // The bullet is placed beside a leading separator only; without one this hook is not
        // called from here.
        if (enTete && puce)
            positionnePuce(imageFond, s);
    }
}

void KLArbreFrameIndividu::calculeTailleChampsPourArbreGraphique()
{
    const QRectF r = frame();
    double largeur = r.width();
    _loadFacteurInterligne();

    QRectF photo;
    if (hasPhoto()) {
        const double taillePhoto = positif(caseContenu()->taillePhoto());
        const int position = caseContenu()->positionPhoto();
        if (caseContenu()->photoOnSide()) {
            // Only a side photo narrows the texts. One above or below leaves them the full width.
            largeur -= taillePhoto;
            const double x = position == kPhotoGauche ? r.x() : r.x() + r.width() - taillePhoto;
            photo = QRectF(x, r.y(), taillePhoto, r.height());
        } else {
            const double y = position == kPhotoHaut ? r.y() : r.y() + r.height() - taillePhoto;
            photo = QRectF(r.x(), y, r.width(), taillePhoto);
        }
        // Leaves a border of 3 on each side: in a frame of 200 by 100 at the origin, a right photo
        // of 60 goes from (140, 0, 60, 100) to (143, 3, 54, 94).
        if (photo != QRectF())
            photo = QRectF(
                photo.x() + 3, photo.y() + 3, positif(photo.width() - 6), positif(photo.height() - 6));
    }
    // Done without a photo as well: the empty rectangle then replaces the one an earlier fitting
    // left.
    if (contenu() && contenu()->contenuPhoto())
        contenu()->contenuPhoto()->setPhotoFrame(photo);

    largeur = positif(largeur);
    for (const auto &champ : champsVisibles()) {
        if (!champ)
            continue;
        // Fields stay on one line here, so a flag left by calculTailleNecessaire has to go before
        // drawing.
        champ->setSurDeuxLignes(false);
        // The height is spaced because drawRect divides it by the factor again: 20 is stored as 16
        // at 0.8.
        champ->setSizeChamp(QSizeF(largeur, champ->champTexteSize().height() * m_facteurInterligne));
    }
}

// --- Attributes of split lines ------------------------------------------------------------

void KLArbreFrameIndividu::_updateAttributesForLines()
{
    if (!contenu())
        return;
    // Goes through dicChamps() rather than the visible fields that the measuring passes use.
    for (const auto &champ : contenu()->dicChamps()) {
        if (!champ)
            continue;
        const Champ::Texte texte = _textForField(*champ);
        // The pointer is null for a plain text, and such a field is skipped.
        const auto *attributed = std::get_if<KLAttributedString>(&texte);
        // Without a first character the lines keep their attributes.
        if (!attributed || attributed->isEmpty())
            continue;
        // One format covers the whole line, so a line that mixed several formats becomes uniform.
        // The words stay as they were cut, and nothing is measured again here.
        const QTextCharFormat premier = attributed->formatAt(0);
        if (!champ->lineOne().isEmpty())
            champ->setLineOne(KLAttributedString(champ->lineOne().string(), premier));
        if (!champ->lineTwo().isEmpty())
            champ->setLineTwo(KLAttributedString(champ->lineTwo().string(), premier));
    }
}

void KLArbreFrameIndividu::changeCouleurPolice(const QColor &couleur, bool update)
{
    // The base change comes first, since the texts recomputed for the split lines must already
    // show the new colour. Without update the stored lines keep their former attributes.
    KLArbreFrameView::changeCouleurPolice(couleur, update);
    if (update)
        _updateAttributesForLines();
}

void KLArbreFrameIndividu::changeAlignement()
{
    // The same order as for the colour: the fields change first, then the lines copy from their
    // recomputed texts.
    KLArbreFrameView::changeAlignement();
    _updateAttributesForLines();
}
