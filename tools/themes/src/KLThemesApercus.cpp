// The pictures of the built-in themes: the charts' background pictures, and
// the previews of a whole chart and of one box, drawn with the program's own
// trees and boxes holding the sample person.
#include "KLThemesIntegres.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreDrawContext.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kPi = 3.14159265358979323846;
// The largest preview, in pixels.
constexpr double kLargeurApercu = 600;
constexpr double kHauteurApercu = 420;
constexpr double kMarge = 16;

// --- Background pictures ----------------------------------------------------------------------

// A small generator of the same numbers on every machine.
class Suite
{
public:
    explicit Suite(quint32 graine)
        : m_etat(graine)
    {
    }
    // A number in [0, 1).
    double suivant()
    {
        // Unsigned arithmetic wraps modulo 2^32, so the state needs no masking. The top 24 bits
        // are divided by 2^24, which keeps the result below 1: from a state of 3 the new state is
        // 1018897798, its top 24 bits are 3980069 and the result is about 0.237.
        m_etat = m_etat * 1664525U + 1013904223U;
        return double(m_etat >> 8) / double(1U << 24);
    }

private:
    // Each call advances this one state, so adding or removing a draw changes the numbers that
    // follow it.
    quint32 m_etat;
};

struct Teintes {
    QColor papierHaut;
    QColor papierBas;
    QColor bois;
    QColor feuilles;
};

Teintes teintesDe(const QString &nom)
{
    // The last number of the wood and leaf colours is their opacity out of 255, so overlapping
    // strokes grow darker. Any name other than "Azur" gets the brown tones below.
    if (nom == QLatin1String("Azur"))
        return { QColor(240, 246, 251), QColor(214, 230, 242), QColor(70, 96, 120, 90),
            QColor(90, 140, 170, 38) };
    return { QColor(250, 243, 226), QColor(236, 220, 186), QColor(110, 80, 44, 95),
        QColor(128, 120, 60, 40) };
}

// Draws one branch and, by recursion, what grows from its end. Angles are in radians and the sine
// is negated because y grows downwards, so kPi / 2 points up. Started with profondeur 7, branches
// split in two at 7, 6 and 5 and in three from 4 to 1: 2^3 * 3^4 = 648 tips, each with four
// leaves.
void branche(QPainter &painter, Suite &suite, const Teintes &t, QPointF depart, double angle, double longueur,
    double epaisseur, int profondeur)
{
    const QPointF fin = depart + QPointF(std::cos(angle), -std::sin(angle)) * longueur;
    const QPointF controle
        = (depart + fin) / 2 + QPointF(suite.suivant() - 0.5, suite.suivant() - 0.5) * longueur * 0.3;
    QPainterPath trait(depart);
    trait.quadTo(controle, fin);
    painter.setPen(QPen(t.bois, epaisseur, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trait);
    if (profondeur == 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.feuilles);
        for (int i = 0; i < 4; ++i) {
            const double r = longueur * (0.25 + 0.35 * suite.suivant());
            const QPointF c = fin + QPointF(suite.suivant() - 0.5, suite.suivant() - 0.5) * longueur * 0.8;
            painter.drawEllipse(c, r, r * 0.8);
        }
        return;
    }
    const int enfants = profondeur > 4 ? 2 : 3;
    for (int i = 0; i < enfants; ++i) {
        // Children fan out evenly around the parent's direction, then stray by up to 0.125 radian:
        // two of them start from -0.275 and +0.275, three from -0.55, 0 and +0.55.
        const double ecart = (double(i) - double(enfants - 1) / 2) * 0.55 + (suite.suivant() - 0.5) * 0.25;
        branche(painter, suite, t, fin, angle + ecart, longueur * (0.68 + 0.12 * suite.suivant()),
            epaisseur * 0.68, profondeur - 1);
    }
}

// --- Boxes ------------------------------------------------------------------------------------

KLArbreInfo infosApercu(const std::shared_ptr<KLArbreTheme> &theme)
{
    KLArbreInfo infos;
    infos.setTypeArbre(theme->typeArbre());
    infos.loadTheme(theme);
    infos.setFacteurImpression(1);
    infos.setUsesScaleUnitSquareToSize(true);
    return infos;
}

KLArbreDrawContext contexteApercu()
{
    KLArbreDrawContext context;
    context.toScreen = false;
    context.preview = true;
    return context;
}

// Gives a box the theme's look and text for its sex (and, for template
// charts, its generation) and the sample person.
void habiller(KLArbreCaseIndividuView &box, const KLArbreTheme &theme, bool parGeneration)
{
    box.changeTemplateSexe();
    const bool femme = box.sexe() == KLArbreCaseIndividuView::kSexeFemme;
    std::shared_ptr<KLArbreCaseApparence> look;
    std::shared_ptr<KLArbreCaseContenu> texte;
    if (parGeneration) {
        look = theme.apparenceForGeneration(box.generation(), box.sexe());
        texte = theme.contenuForGeneration(box.generation(), box.sexe());
    } else {
        look = femme ? theme.caseApparenceFemme() : theme.caseApparenceHomme();
        texte = femme ? theme.contenuFemme() : theme.contenuHomme();
    }
    // The theme's own look is not handed over: the box gets a copy, or a default look when the
    // theme has none for it.
    box.setApparence(look ? look->copyWithZone() : std::make_shared<KLArbreCaseApparence>());
    if (box.contenu())
        box.contenu()->invalidate();
    // The content has to be in place before the sample person is loaded, as hasPhoto() is asked of
    // it.
    box.setContenu(texte ? texte->copy() : KLArbreCaseContenu::initWithDefaultValues());
    box.setDrawCaseId(false);
    box.loadExempleDeVarnelleAvecPhoto(box.contenu()->hasPhoto());
}

// Draws a picture at a scale that fits the preview, on white.
template <typename Draw> QImage dessiner(const QRectF &bounds, double maxScale, Draw draw)
{
    // The tightest limit wins: bounds of 1200 x 420 with a maxScale of 1.5 give min(1.5, 0.5, 1),
    // so the image is 600 x 210. The bounds must have a width and a height above zero.
    const double scale
        = std::min({ maxScale, kLargeurApercu / bounds.width(), kHauteurApercu / bounds.height() });
    QImage image(QSize(int(std::ceil(bounds.width() * scale)), int(std::ceil(bounds.height() * scale))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painter transformations apply to points in reverse order: a point is first translated, then
    // scaled, so bounds.topLeft() lands on pixel (0, 0) and draw() works in chart coordinates.
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    draw(painter);
    painter.end();
    return image;
}

// One box on the row of a generation, and the box it hangs from (-1: none).
struct Place {
    qint64 id;
    int rang;
    // An index into the list of places, not an id: in the ancestors' list { 4, 0, 4 } hangs from
    // entry 4, which is the box with id 2.
    int lien;
};

// The sample boxes of an unlimited chart: three generations of ancestors, a
// family over two generations, or parents, the person and children.
QList<Place> placesSchema(int type)
{
    // apercuIllimite() addresses some of these entries by fixed index, so their order here and the
    // positions computed there have to change together.
    if (KLArbre::isArbreMixte(type))
        return { { 2, 0, 2 }, { 3, 0, 2 }, { 1, 1, -1 }, { 4, 2, 2 }, { 5, 2, 2 } };
    if (type == KLArbre::kTypeDescendanceGroupe)
        return { { 1, 0, -1 }, { 2, 1, 0 }, { 3, 1, 0 }, { 4, 1, 0 }, { 6, 2, 1 }, { 7, 2, 1 } };
    return { { 4, 0, 4 }, { 5, 0, 4 }, { 6, 0, 5 }, { 7, 0, 5 }, { 2, 1, 6 }, { 3, 1, 6 }, { 1, 2, -1 } };
}

QImage apercuIllimite(const std::shared_ptr<KLArbreTheme> &theme)
{
    KLArbre arbre(nullptr, nullptr, infosApercu(theme));
    arbre.setIsLoaded(true);
    const QList<Place> places = placesSchema(theme->typeArbre());
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
    QSizeF taille;
    for (const Place &place : places) {
        auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), &arbre);
        box->setCaseID(place.id);
        habiller(*box, *theme, false);
        box->autosizeAvecImageFond();
        // Gathers the largest width and the largest height, which give the cell size of the grid.
        taille = taille.expandedTo(box->tempFrame().size());
        boxes.append(box);
    }
    const double gx = 18;
    const double gy = 34;
    // Each row is laid out from the left; a box hung from one of the row
    // above or below is centred on it when that row is laid out later.
    QList<double> x(places.size(), 0);
    QList<int> count(3, 0);
    // Positions are the left edges of equal cells. With cells 100 wide the step is 118, so a row
    // of four starts at 0, 118, 236 and 354.
    const auto ligne = [&](int rang) {
        for (qsizetype i = 0; i < places.size(); ++i) {
            if (places[i].rang == rang)
                x[i] = double(count[rang]++) * (taille.width() + gx);
        }
    };
    const auto centrer = [&](int rang) {
        // A box centred on the boxes that hang from it, or on the box it
        // hangs from.
        for (qsizetype i = 0; i < places.size(); ++i) {
            if (places[i].rang != rang)
                continue;
            double somme = 0;
            int n = 0;
            for (qsizetype j = 0; j < places.size(); ++j) {
                if (places[j].lien == i && j != i) {
                    somme += x[j];
                    ++n;
                }
            }
            // Averaging left edges centres the box too, because the cells share one width. The
            // boxes that hang from it must have been laid out already; a box from which nothing
            // hangs keeps its x.
            if (n > 0)
                x[i] = somme / n;
        }
    };
    const int type = theme->typeArbre();
    if (type == KLArbre::kTypeDescendanceGroupe) {
        ligne(1);
        centrer(0);
        // The grandchildren under their parent.
        for (qsizetype i = 0; i < places.size(); ++i) {
            // Both grandchildren hang from the first child, half a step to either side: with cells
            // 100 wide and that child at 0, they stand at -59 and 59. A negative position is
            // allowed, since the picture starts at the left of the united bounds.
            if (places[i].rang == 2)
                x[i] = x[places[i].lien] + (places[i].id % 2 == 0 ? -0.5 : 0.5) * (taille.width() + gx);
        }
    } else if (KLArbre::isArbreMixte(type)) {
        ligne(0);
        // The person stands midway between the parents and the two children half a step to each
        // side: 0 and 118 give 59, then 0 and 118 again.
        x[2] = (x[0] + x[1]) / 2;
        x[3] = x[2] - (taille.width() + gx) / 2;
        x[4] = x[2] + (taille.width() + gx) / 2;
    } else {
        ligne(0);
        // Each box is centred on the pair above it: 0, 118, 236 and 354 give 59 and 295, then 177.
        x[4] = (x[0] + x[1]) / 2;
        x[5] = (x[2] + x[3]) / 2;
        x[6] = (x[4] + x[5]) / 2;
    }
    QRectF bounds;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QRectF frame(
            QPointF(x[i], places[i].rang * (taille.height() + gy)), boxes[i]->tempFrame().size());
        // A box narrower than the widest is centred in its cell: 80 in a cell of 100 moves right
        // by 10. Boxes of one row align at the top.
        const QRectF centre(frame.translated((taille.width() - frame.width()) / 2, 0));
        boxes[i]->setTempFrame(centre);
        boxes[i]->setFrame(centre);
        bounds = bounds.united(centre);
    }
    bounds.adjust(-kMarge, -kMarge, kMarge, kMarge);

    const KLArbreTraitView *trait = theme->caseTraitHomme().get();
    // The width is kept at 0.5 or more, as a QPen of width 0 draws a one-pixel line at any scale.
    // A theme without a line style gets dark grey.
    const QPen pen(
        trait ? trait->couleur() : QColor(60, 60, 60), trait ? std::max(0.5, trait->epaisseur()) : 1);
    QImage image = dessiner(bounds, 1.5, [&](QPainter &painter) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Links: from each box to the box it hangs from, through the middle
        // of the gap between their rows.
        for (qsizetype i = 0; i < places.size(); ++i) {
            const int j = places[i].lien;
            if (j < 0 || j == i)
                continue;
            const QRectF a = boxes[i]->frame();
            const QRectF b = boxes[j]->frame();
            // The facing sides are joined: a box above its link leaves from its bottom, as
            // ancestors do, and one below from its top.
            const bool dessus = a.top() < b.top();
            const QPointF pa(a.center().x(), dessus ? a.bottom() : a.top());
            const QPointF pb(b.center().x(), dessus ? b.top() : b.bottom());
            const double milieu = (pa.y() + pb.y()) / 2;
            painter.drawPolyline(QList<QPointF> { pa, { pa.x(), milieu }, { pb.x(), milieu }, pb });
        }
        for (const auto &box : boxes)
            box->drawRectInContext(painter, box->frame(), contexteApercu());
    });
    // These boxes were made here with a pointer to the local chart, so they are invalidated here,
    // before the chart.
    for (const auto &box : boxes)
        box->invalidate();
    arbre.invalidate();
    return image;
}

QImage apercuGraphique(const std::shared_ptr<KLArbreTheme> &theme, bool uneCase)
{
    KLArbreAscendanceGraphique arbre(nullptr, nullptr, infosApercu(theme), true);
    // A template reads no family file: it always loads.
    if (!arbre.loadCasesIndividus()) {
        arbre.invalidate();
        return {};
    }
    arbre.setIsLoaded(true);
    const int format = theme->taillePapierArbresGraphiques();
    const int orientation = theme->orientationPapierArbresGraphiques() != 0 ? 1 : 0;
    const QRectF page(QPointF(), KLArbre::rectangleArbrePourFormatPapier(format, orientation, true).size());
    QRectF premiere;
    for (const auto &box : arbre.arrCasesIndi()) {
        // The chart's own placing is remembered and put back after habiller(), so that dressing a
        // box does not shift it.
        const QRectF frame = box->tempFrame();
        habiller(*box, *theme, true);
        box->setTempFrame(frame);
        box->setFrame(frame);
        box->autosize();
        // The frame from before autosize() sets the area of the one-box picture; if no box has
        // this id, the whole page is shown.
        if (box->caseID() == 2)
            premiere = frame;
    }
    const std::optional<QString> fond = theme->strImageFondArbre();
    const QImage imageFond = fond ? imageFondIntegree(*fond) : QImage();
    const QRectF bounds = uneCase && !premiere.isEmpty() ? premiere.adjusted(-6, -6, 6, 6) : page;
    // Drawing uses page coordinates in both modes. For one box only the bounds change, so the
    // background behind it is the part that lies there on the full chart.
    QImage image = dessiner(bounds, uneCase ? 2.5 : 1.0, [&](QPainter &painter) {
        if (!imageFond.isNull())
            painter.drawImage(page, imageFond);
        for (const auto &box : arbre.arrCasesIndi()) {
            if (!uneCase || box->caseID() == 2)
                box->drawRectInContext(painter, box->frame(), contexteApercu());
        }
    });
    arbre.invalidate();
    return image;
}

QImage apercuEventail(const std::shared_ptr<KLArbreTheme> &theme, bool uneCase)
{
    KLArbreEventail arbre(nullptr, nullptr, infosApercu(theme), true);
    // A template reads no family file: it always loads.
    if (!arbre.loadCasesIndividus()) {
        arbre.invalidate();
        return {};
    }
    arbre.setIsLoaded(true);
    arbre.construireArbre();
    const QRectF tree = arbre.frame100PerCent();
    // The left and top offsets are counted twice, to leave the same room on the right and at the
    // bottom.
    const QRectF page(0, 0, tree.width() + 2 * arbre.offsetGaucheArbreTailleFixe(),
        tree.height() + 2 * arbre.offsetHautArbreTailleFixe());
    QRectF bounds = page;
    if (uneCase) {
        // The father's sector.
        for (const auto &box : arbre.arrCasesIndi()) {
            if (box->caseID() == 2)
                bounds = box->realRectWithRotation().adjusted(-14, -14, 14, 14);
        }
    }
    const std::optional<QString> fond = theme->strImageFondArbre();
    // Unlike in apercuGraphique(), a background name alone is not enough here: arbreHasFond() must
    // hold as well.
    const QImage imageFond = fond && theme->arbreHasFond() ? imageFondIntegree(*fond) : QImage();
    QImage image = dessiner(bounds, uneCase ? 2.5 : 1.0, [&](QPainter &painter) {
        if (!imageFond.isNull())
            painter.drawImage(page, imageFond);
        for (const auto &box : arbre.arrCasesIndi()) {
            auto *secteur = dynamic_cast<KLArbreCaseIndiEventail *>(box.get());
            if (secteur && (!uneCase || box->caseID() == 2))
                secteur->drawWithCacheInContext(painter, contexteApercu());
        }
    });
    arbre.invalidate();
    return image;
}

QImage apercuUneCase(const std::shared_ptr<KLArbreTheme> &theme)
{
    KLArbre arbre(nullptr, nullptr, infosApercu(theme));
    arbre.setIsLoaded(true);
    KLArbreCaseIndividuView box(QRectF(), &arbre);
    box.setCaseID(2);
    habiller(box, *theme, false);
    box.autosizeAvecImageFond();
    // The size after autosizing is read from tempFrame() and placed at the origin in frame(),
    // which the bounds and the drawing below use.
    box.setFrame(QRectF(QPointF(), box.tempFrame().size()));
    const QImage image = dessiner(box.frame().adjusted(-8, -8, 8, 8), 2.5,
        [&](QPainter &painter) { box.drawRectInContext(painter, box.frame(), contexteApercu()); });
    box.invalidate();
    arbre.invalidate();
    return image;
}

} // namespace

QImage imageFondIntegree(const QString &nom)
{
    const Teintes t = teintesDe(nom);
    const QSize taille(1190, 842);
    QImage image(taille, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient papier(0, 0, 0, taille.height());
    papier.setColorAt(0, t.papierHaut);
    papier.setColorAt(1, t.papierBas);
    painter.fillRect(image.rect(), papier);
    // The edges darken a little, as an old sheet does.
    QRadialGradient bords(QPointF(taille.width() / 2.0, taille.height() / 2.0), taille.width() * 0.7);
    // Clear up to 60% of the radius of 833 pixels, about 500 from the centre. The middle of the
    // left edge, 595 away, gets an opacity of about 11 out of 255, and a corner, 729 away, about
    // 27.
    bords.setColorAt(0.6, QColor(0, 0, 0, 0));
    bords.setColorAt(1, QColor(60, 40, 10, 40));
    painter.fillRect(image.rect(), bords);
    // A fixed seed repeats the same tree at each run, and the two seeds give the two papers
    // different trees.
    Suite suite(nom == QLatin1String("Azur") ? 7U : 3U);
    // The trunk starts 10 pixels below the sheet, which hides its lower end.
    branche(painter, suite, t, QPointF(taille.width() / 2.0, taille.height() + 10.0), kPi / 2, 230, 34, 7);
    painter.end();
    return image;
}

QImage apercuArbreTheme(const QByteArray &xml)
{
    const std::shared_ptr<KLArbreTheme> theme = themeDuFichier(xml);
    if (!theme)
        return {};
    QImage image;
    if (KLArbre::isArbreEventail(theme->typeArbre()))
        image = apercuEventail(theme, false);
    else if (KLArbre::isArbreGraphique(theme->typeArbre()))
        image = apercuGraphique(theme, false);
    else
        image = apercuIllimite(theme);
    // Done last, because the drawing above still reads the theme.
    theme->invalidate();
    return image;
}

QImage apercuCaseTheme(const QByteArray &xml)
{
    const std::shared_ptr<KLArbreTheme> theme = themeDuFichier(xml);
    if (!theme)
        return {};
    // Fan and page charts reuse their whole-chart functions with uneCase set, so the box keeps its
    // place and background; the other types draw a single box without a layout.
    QImage image;
    if (KLArbre::isArbreEventail(theme->typeArbre()))
        image = apercuEventail(theme, true);
    else if (KLArbre::isArbreGraphique(theme->typeArbre()))
        image = apercuGraphique(theme, true);
    else
        image = apercuUneCase(theme);
    theme->invalidate();
    return image;
}
