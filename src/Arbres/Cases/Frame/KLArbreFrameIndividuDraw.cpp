// Drawing of the person frame: its photo, its separator lines and its texts.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace
{

using Champ = KLArbreFrameContenuChamp;

// The text column's distance from the box's edge, before the zoom.
constexpr double kMargeTexte = 14;
// The room of the marriage-rank bullet of a spouse frame.
constexpr double kLargeurPuce = 20;
constexpr double kHauteurSeparateur = 15;
constexpr double kEpaisseurSeparateur = 0.5;
// In template trees a first field lower than this is drawn 1 lower.
constexpr double kHauteurPetitChamp = 7;

// Only these two positions move the texts while drawing: a left photo pushes them right, a top
// photo pushes them down. A photo elsewhere leaves the text column's start where it is.
constexpr int kPhotoGauche = 0;
constexpr int kPhotoHaut = 1;

// Hands a block a line of a field: a plain one in the field's attributes, an
// attributed one in its own, aligned as the field says.
void donnerTexte(KLTextBlock &bloc, const Champ &champ, const Champ::Texte &texte)
{
    // A field without attributes still draws: left-aligned, in the default font and in black.
    const auto &attributs = champ.attributsChamp();
    const Qt::Alignment alignement = attributs ? attributs->alignementQt() : Qt::AlignLeft;
    if (const auto *plain = std::get_if<QString>(&texte)) {
        const QFont police = attributs ? attributs->policeDessin() : QFont();
        const QColor couleur = attributs && attributs->couleur ? *attributs->couleur : QColor(Qt::black);
        bloc.setText(*plain, police, couleur, alignement);
    } else {
        // The attributed text brings its own fonts and colours, so the field adds only the
        // alignment.
        bloc.setText(std::get<KLAttributedString>(texte), alignement);
    }
}

// A split line as the field's text is: plain lines carry no attributes.
Champ::Texte ligneDe(const Champ &champ, const KLAttributedString &ligne)
{
    // The kind of the field's whole text decides, because the split lines are stored as attributed
    // strings even when the text is plain. Handed on as stored, a plain line would take the
    // attributed branch of donnerTexte and miss the field's font and colour.
    if (std::holds_alternative<QString>(champ.texte()))
        return ligne.string();
    return ligne;
}

} // namespace

// The index is the field's place among the visible fields at the last drawing. The pointer leads
// into m_textes, so it may dangle once a later drawing resizes that list.
const KLTextBlock *KLArbreFrameIndividu::texteDessine(qsizetype index, int ligne) const
{
    if (index < 0 || index >= static_cast<qsizetype>(m_textes.size()))
        return nullptr;
    const TextesChamp &textes = m_textes.at(static_cast<size_t>(index));
    // The second block can still hold text from an earlier two-line drawing; the count from the
    // last drawing keeps it from being returned.
    if (ligne < 0 || ligne >= textes.lignes)
        return nullptr;
    return ligne == 0 ? &textes.un : &textes.deux;
}

void KLArbreFrameIndividu::drawRect(QPainter &painter, const QRectF &)
{
    const KLArbreInfo *options = infos();
    double z = 1;
    // The zoom is applied by hand only when the options say that the unit square is not scaled;
    // otherwise z stays 1. A zoom that is zero, negative or not finite is ignored too.
    if (options && !options->usesScaleUnitSquareToSize() && arbre() && arbre()->centrageZoom()) {
        const double zoom = arbre()->centrageZoom()->zoomFactor();
        if (std::isfinite(zoom) && zoom > 0)
            z = zoom;
    }
    // The heights are divided by this factor further down, so it has to be above 0 before the
    // first field is drawn.
    _loadFacteurInterligne();
    const double f = m_facteurInterligne;
    const QRectF r = frame();

    painter.save();
    // The box moved the painter to the frame's corner; the rectangles here
    // are the box's.
    painter.translate(-r.topLeft());

    double decalage = 0;
    bool photoEnHaut = false;
    double taillePhoto = 0;
    if (hasPhoto()) {
        // hasPhoto answers true only when there is a box content, which is why caseContenu() is
        // used here without a test.
        taillePhoto = caseContenu()->taillePhoto();
        const int position = caseContenu()->positionPhoto();
        if (position == kPhotoGauche)
            decalage = taillePhoto;
        photoEnHaut = position == kPhotoHaut;
        if (contenu() && contenu()->contenuPhoto()) {
            painter.save();
            // The clip sits between its own save and restore, so it ends with the photo and does
            // not reach the texts.
            painter.setClipRect(r, Qt::IntersectClip);
            contenu()->contenuPhoto()->drawPhoto(painter);
            painter.restore();
        }
    }

    // The zoom multiplies the margins, not the room of the photo or of the bullet. With a zoom of
    // 1, no left margin, a left photo of 60 and no bullet, the column starts at 14 + 60 = 74.
    const double x = kMargeTexte * z + leftMargin() * z + decalage + (showNumeroLit() ? kLargeurPuce : 0);
    double y = (r.y() + topMargin()) * z;

    const bool clip = !(options && options->isArbreIllimite());
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }

    const auto champs = champsVisibles();
    const QList<bool> affiches = separateursAffiches(champs);
    const bool graphique = options && options->isArbreGraphique();
    const bool lignesVides = options && options->imprimerLignesVides();
    // Blocks and visible fields share their index. Entries that survive the resize keep their
    // layout, which lets an unchanged field be drawn again without measuring.
    m_textes.resize(static_cast<size_t>(champs.size()));
    for (qsizetype i = 0; i < champs.size(); ++i) {
        TextesChamp &textes = m_textes[static_cast<size_t>(i)];
        // Reset before the skips below, so that a separator or an empty field reports no drawn
        // text.
        textes.lignes = 0;
        const auto &champ = champs.at(i);
        if (!champ)
            continue;
        if (textes.champ != champ.get()) {
            // Another field at this place: its texts start afresh.
            textes.champ = champ.get();
            textes.un = KLTextBlock();
            textes.deux = KLTextBlock();
        }
        // The room of a top photo is added once: before the first field, or before the second when
        // a separator leads, since that line stands above the photo.
        if (photoEnHaut && !(i == 0 && champ->isSeparator())) {
            y += taillePhoto;
            photoEnHaut = false;
        }
        const QSizeF taille = champ->sizeChamp();
        if (champ->isSeparator()) {
            if (!affiches.at(i))
                continue;
            // The same height that calculTailleNecessaire counted. Without a size of its own and
            // with a factor of 0.88 it is 13.2, and the line lies floor(6.6) = 6 below y.
            const double h = (champ->pointSize() > 0 ? champ->pointSize() : kHauteurSeparateur) * f;
            const double longueur
                = taille.width() * (champ->separatorWidthFactor() > 0 ? champ->separatorWidthFactor() : 1);
            // A leading separator is centred on the whole frame, a later one on the text column. A
            // width factor of 0.5 on a column of 100 gives a line of 50 that starts 25 in.
            const double x0
                = i == 0 ? r.x() + (r.width() - longueur) / 2 : x + (taille.width() - longueur) / 2;
            const double yLigne = y + std::floor(h / 2);
            const auto &attributs = champ->attributsChamp();
            const QColor couleur = attributs && attributs->couleur ? *attributs->couleur : QColor(Qt::black);
            QPen pen(couleur);
            pen.setWidthF(kEpaisseurSeparateur);
            painter.setPen(pen);
            painter.drawLine(QPointF(x0, yLigne), QPointF(x0 + longueur, yLigne));
            y += h;
            continue;
        }
        // An empty field moves the next ones down only when empty lines are printed.
        // calculTailleNecessaire stored its height unspaced, hence the factor here.
        if (champ->texteStringValue().isEmpty()) {
            if (lignesVides)
                y += taille.height() * f;
            continue;
        }
        if (graphique && i == 0 && taille.height() < kHauteurPetitChamp)
            y += 1;
        if (champ->surDeuxLignes()) {
            const QSizeF tailleUn = champ->sizeLineOne();
            const QSizeF tailleDeux = champ->sizeLineTwo();
            // The stored heights are already spaced; dividing by the factor gives back the height
            // the block needs for its glyphs. For a natural height of 20 and a factor of 0.88,
            // 17.6 is stored, b1 is 20 and m is 1.2: the first block starts 1.2 above y, the
            // second 17.6 below the first.
            const double b1 = tailleUn.height() / f;
            const double b2 = tailleDeux.height() / f;
            const double m = (b1 - tailleUn.height()) / 2;
            donnerTexte(textes.un, *champ, ligneDe(*champ, champ->lineOne()));
            textes.un.setSize(QSizeF(taille.width(), b1));
            textes.un.setTruncatesLastLine(false);
            donnerTexte(textes.deux, *champ, ligneDe(*champ, champ->lineTwo()));
            textes.deux.setSize(QSizeF(taille.width(), b2));
            // The second line may be wider than the limit, as only the first was cut to fit, so it
            // is the one that gets truncated.
            textes.deux.setTruncatesLastLine(true);
            textes.lignes = 2;
            textes.un.draw(painter, QPointF(x, y - m));
            textes.deux.draw(painter, QPointF(x, y - m + tailleUn.height()));
        } else {
            const double b = taille.height() / f;
            const double m = (b - taille.height()) / 2;
            donnerTexte(textes.un, *champ, champ->texte());
            textes.un.setSize(QSizeF(taille.width(), b));
            textes.un.setTruncatesLastLine(true);
            textes.lignes = 1;
            textes.un.draw(painter, QPointF(x, y - m));
        }
        // For a split field this height is the sum of both spaced lines.
        y += taille.height();
    }

    if (clip)
        painter.restore();
    painter.restore();
}
