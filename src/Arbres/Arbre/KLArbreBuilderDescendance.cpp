// The layout of the descendancy rows (the root's row and the rows below
// it): the first pass, the centring of parents over their children, the
// return of childless children after a change and the join of the two
// halves of a mixed tree.

#include "Arbres/Arbre/KLArbreBuilder.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace
{

// How far a childless child may stay left of its parent's left edge.
constexpr double kRetourEnfantSansDescendance = 80;

// The box's extent along the row axis: its rotated edges in a vertical
// tree, its top and bottom in a horizontal one.
double debut(const KLArbreCaseIndividuView *box, bool vertical)
{
    return vertical ? box->tempMinXIfRotated() : box->tempFrame().top();
}

double fin(const KLArbreCaseIndividuView *box, bool vertical)
{
    return vertical ? box->tempMaxXIfRotated() : box->tempFrame().bottom();
}

double coord(const QRectF &frame, bool vertical)
{
    return vertical ? frame.x() : frame.y();
}

double longueur(const QRectF &frame, bool vertical)
{
    return vertical ? frame.width() : frame.height();
}

void moveAlong(KLArbreCaseIndividuView *box, bool vertical, double d)
{
    box->setTempFrame(box->tempFrame().translated(vertical ? d : 0, vertical ? 0 : d));
}

} // namespace

void KLArbreBuilder::construireArbreDescendance()
{
    if (!takeInfos())
        return;
    preparerCasesFixes();
    if (!isMixte())
        m_arbre->autoSize();
    positionnementCasesDescendantsDESC();
    centrerParentSurEnfantsDESC();
    m_arbre->calculeTailleArbreAndDisplay(false);
}

void KLArbreBuilder::construireArbreDescendanceApresChangement(
    const QList<KLArbreCaseIndividuView *> *changes)
{
    if (!takeInfos())
        return;
    if (!isMixte())
        autosizeChangements(changes, true);
    positionnementCasesDescendantsDESC();
    centrerParentSurEnfantsDESC();
    passeRecentrageEnfantsPerdusDESC();
    if (isMixte())
        assembleAscendanceEtDescendance();
    m_arbre->calculeTailleArbreAndDisplay(false);
}

void KLArbreBuilder::positionnementCasesDescendantsDESC()
{
    if (!m_arbre || !m_infos)
        return;
    const auto rows = m_arbre->arrayGenerations();
    const int orientation = m_infos->orientation();
    if (orientation != 0 && orientation != 2)
        return;
    const bool vertical = orientation == 0;
    const double m = marge();
    const double s = espaceCases();
    double pos = m;
    if (isMixte() && !rows.isEmpty()) {
        if (KLArbreGeneration *parents = generation(1)) {
            // The root's row starts past its parents' row.
            const QPointF bord = parents->maxPointGenerationPourArbre(m_arbre);
            pos = (vertical ? bord.y() : bord.x()) + espaceGeneration(0);
        }
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const auto &row = rows.at(r);
        if (row->numGeneration() > 0)
            continue;
        for (const auto &box : row->arrayCases()) {
            QRectF frame = box->tempFrame();
            frame.moveLeft(0);
            box->adjustTempFrameWithNewFrame(frame);
            // The rotated extents follow the frame the box now has.
            box->calculeCoordsAvecRotation();
        }
        const double hrot = row->hauteurCaseMaxiAvecRotation(m_arbre);
        double u = m;
        for (const auto &box : row->arrayCases()) {
            QRectF frame = box->tempFrame();
            if (vertical) {
                const double offL = box->offsetLargeurAvecRotation();
                frame.moveLeft(u + offL / 2);
                u += s + frame.width() + offL;
                frame.moveTop(pos + box->offsetHauteurAvecRotation() / 2);
            } else {
                // A column's boxes are always stacked, as a row's are
                // always side by side, so that none lies on another.
                frame.moveTop(u);
                u += s + frame.height();
                frame.moveLeft(pos);
            }
            box->setTempFrame(frame);
        }
        if (r + 1 < rows.size())
            pos += hrot + espaceGeneration(row->numGeneration());
    }
}

void KLArbreBuilder::centrerParentSurEnfantsDESC()
{
    KLArbreGeneration *racine = generation(0);
    if (racine && !racine->arrayCases().isEmpty())
        centrageParentsLineaireParGenerationsDESC();
}

void KLArbreBuilder::centrageParentsLineaireParGenerationsDESC()
{
    if (!m_arbre || !m_infos)
        return;
    const qint64 n = nombreGenerations();
    KLArbreGeneration *racine = generation(0);
    if (n < 2 || !racine || racine->arrayCases().isEmpty())
        return;
    const bool vertical = isVertical();
    // Moving a child moves every box after it in its row and all their
    // descendants. Both are deferred, so that a row is walked once per
    // level: the moves of the children's row are kept as shifts from an
    // index on (a Fenwick tree answers what a box owes so far), and a moved
    // box owes its move to its descendants (`owed`, by row and position),
    // which are paid row by row once every level is centred. The rows the
    // centring reads at a level owe nothing from earlier levels.
    std::vector<std::vector<double>> owed(static_cast<size_t>(n) + 1);
    bool owes = false;
    const auto owedOf = [&](qint64 numero, qsizetype index, qsizetype size) -> double & {
        std::vector<double> &row = owed[static_cast<size_t>(std::min<qint64>(-numero, n))];
        if (row.size() < static_cast<size_t>(size))
            row.resize(static_cast<size_t>(size), 0.0);
        return row[static_cast<size_t>(index)];
    };
    // Where a box lies in a row: guessed from the order of the row, looked
    // up when the guess fails.
    const auto indexIn
        = [](const KLArbreGeneration *row, const KLArbreCaseIndividuView *box, qsizetype guess) {
              if (guess >= 0 && guess < row->arrayCases().size() && row->arrayCases().at(guess).get() == box)
                  return guess;
              return row->indexOfCase(box);
          };
    std::vector<double> fenwick;
    for (qint64 k = 2 - n; k <= 0; ++k) {
        KLArbreGeneration *rowP = generation(k);
        KLArbreGeneration *rowC = generation(k - 1);
        if (!rowP || !rowC)
            continue;
        const auto &parents = rowP->arrayCases();
        const auto &enfantsRow = rowC->arrayCases();
        const qsizetype size = enfantsRow.size();
        fenwick.assign(static_cast<size_t>(size) + 1, 0.0);
        bool moved = false;
        const auto sumTo = [&](qsizetype index) {
            double sum = 0;
            for (qsizetype i = index + 1; i > 0; i -= i & -i)
                sum += fenwick[static_cast<size_t>(i)];
            return sum;
        };
        const auto moveFrom = [&](qsizetype index, double d) {
            for (qsizetype i = index + 1; i <= size; i += i & -i)
                fenwick[static_cast<size_t>(i)] += d;
            moved = true;
        };
        // Children follow their parents' order in a row as the loader makes
        // it: where a parent's first child lies is guessed from the last
        // one of the parent before, and looked up when the guess fails.
        qsizetype suivant = 0;
        KLArbreCaseIndividuView *before = nullptr;
        for (const auto &parent : parents) {
            KLArbreCaseIndividuView *p = parent.get();
            // A parent moved right pushes the boxes after it in its row:
            // each is pushed when it is reached, clear of the box before it
            // as that box stands then.
            if (before)
                pousserApres(before, p);
            before = p;
            const auto &enfants = p->casesEnfants();
            if (enfants.isEmpty() || !enfants.first() || !enfants.last())
                continue;
            KLArbreCaseIndividuView *f = enfants.first();
            KLArbreCaseIndividuView *t = enfants.last();
            const qsizetype fi = indexIn(rowC, f, suivant);
            const qsizetype ti = enfants.size() == 1 ? fi : indexIn(rowC, t, fi + enfants.size() - 1);
            suivant = (ti >= 0 ? ti : fi) + 1;
            const double decalageF = fi >= 0 && moved ? sumTo(fi) : 0.0;
            const QRectF pf = p->tempFrame();
            const QRectF cf = f->tempFrame();
            const double milieu = coord(pf, vertical) + longueur(pf, vertical) / 2;
            double target = 0;
            if (enfants.size() == 1) {
                target = milieu - longueur(cf, vertical) / 2;
            } else {
                const double decalageT = ti >= 0 && moved ? sumTo(ti) : 0.0;
                const double finF
                    = (vertical ? f->tempMaxXAvecRotationEtTailleRelative() : cf.bottom()) + decalageF;
                target = milieu - (debut(t, vertical) + decalageT - finF) / 2 - longueur(cf, vertical);
            }
            const double d = target - (coord(cf, vertical) + decalageF);
            if (d > 1) {
                if (fi >= 0)
                    moveFrom(fi, d);
            } else if (d < -1) {
                moveAlong(p, vertical, -d);
            }
        }
        if (moved) {
            for (qsizetype ic = 0; ic < size; ++ic) {
                const double sum = sumTo(ic);
                if (sum == 0)
                    continue;
                KLArbreCaseIndividuView *box = enfantsRow.at(ic).get();
                moveAlong(box, vertical, sum);
                if (!box->casesEnfants().isEmpty()) {
                    owedOf(k - 1, ic, size) += sum;
                    owes = true;
                }
            }
        }
    }
    if (!owes)
        return;
    // The descendants' moves, from the root's row down.
    for (qint64 k = 0; k > 1 - n; --k) {
        KLArbreGeneration *row = generation(k);
        KLArbreGeneration *below = generation(k - 1);
        const std::vector<double> &dus = owed[static_cast<size_t>(-k)];
        if (!row || !below || dus.empty())
            continue;
        const auto &boxes = row->arrayCases();
        const qsizetype sizeBelow = below->arrayCases().size();
        qsizetype suivant = 0;
        for (qsizetype i = 0; i < boxes.size() && static_cast<size_t>(i) < dus.size(); ++i) {
            const auto &enfants = boxes.at(i)->casesEnfants();
            const double d = dus[static_cast<size_t>(i)];
            if (d == 0) {
                suivant += enfants.size();
                continue;
            }
            for (KLArbreCaseIndividuView *enfant : enfants) {
                if (!enfant || enfant == boxes.at(i).get())
                    continue;
                const qsizetype j = indexIn(below, enfant, suivant);
                if (j < 0) {
                    // A child outside the row below moves with its own
                    // descendants at once.
                    decaleDescendanceForCaseDESC(enfant, k - 1, true, d);
                    continue;
                }
                moveAlong(enfant, vertical, d);
                if (!enfant->casesEnfants().isEmpty())
                    owedOf(k - 1, j, sizeBelow) += d;
                suivant = j + 1;
            }
        }
    }
}

void KLArbreBuilder::decaleDescendanceForCaseDESC(
    KLArbreCaseIndividuView *caseView, qint64 g, bool decaleX, double decalage)
{
    if (!caseView || !m_infos)
        return;
    const bool vertical = isVertical();
    const bool alongX = vertical == decaleX;
    caseView->setTempFrame(caseView->tempFrame().translated(alongX ? decalage : 0, alongX ? 0 : decalage));
    for (KLArbreCaseIndividuView *enfant : caseView->casesEnfants()) {
        if (enfant && enfant != caseView)
            decaleDescendanceForCaseDESC(enfant, g - 1, decaleX, decalage);
    }
}

void KLArbreBuilder::checkPositionNoRecursifFromIndexDESC(qsizetype index, KLArbreGeneration *row)
{
    if (!row || !m_infos || index < 0 || index >= row->arrayCases().size())
        return;
    const bool vertical = isVertical();
    const double s = espaceCases();
    double e = marge();
    if (index > 0) {
        const KLArbreCaseIndividuView *before = row->caseAtIndex(index - 1);
        const QRectF fb = before->tempFrame();
        e = vertical ? fb.x() + fb.width() + s + before->offsetLargeurAvecRotation() / 2 : fb.bottom() + s;
    }
    const auto boxes = row->arrayCases();
    for (qsizetype i = index; i < boxes.size(); ++i) {
        KLArbreCaseIndividuView *box = boxes.at(i).get();
        QRectF frame = box->tempFrame();
        if (coord(frame, vertical) < e) {
            if (vertical)
                frame.moveLeft(e + box->offsetLargeurAvecRotation() / 2);
            else
                frame.moveTop(e);
            box->setTempFrame(frame);
        }
        // The next box keeps clear of this one whether it moved or not.
        e = std::max(e, fin(box, vertical) + s);
    }
}

void KLArbreBuilder::pousserApres(const KLArbreCaseIndividuView *before, KLArbreCaseIndividuView *box) const
{
    const bool vertical = isVertical();
    const QRectF fb = before->tempFrame();
    const double e = vertical ? fb.x() + fb.width() + espaceCases() + before->offsetLargeurAvecRotation() / 2
                              : fb.bottom() + espaceCases();
    QRectF frame = box->tempFrame();
    if (coord(frame, vertical) >= e)
        return;
    if (vertical)
        frame.moveLeft(e + box->offsetLargeurAvecRotation() / 2);
    else
        frame.moveTop(e);
    box->setTempFrame(frame);
}

void KLArbreBuilder::passeRecentrageEnfantsPerdusDESC()
{
    if (!m_arbre || !m_infos)
        return;
    const qint64 n = nombreGenerations();
    if (n < 2)
        return;
    const double s = espaceCases();
    for (qint64 k = 2 - n; k <= 0; ++k) {
        KLArbreGeneration *row = generation(k);
        if (!row)
            continue;
        for (const auto &parent : row->arrayCases()) {
            const auto &enfants = parent->casesEnfants();
            if (enfants.size() < 2)
                continue;
            for (qsizetype j = enfants.size() - 1; j >= 1; --j) {
                KLArbreCaseIndividuView *q = enfants.at(j - 1);
                KLArbreCaseIndividuView *r = enfants.at(j);
                if (!q || !r || !q->casesEnfants().isEmpty())
                    continue;
                const double a = q->tempMaxXIfRotated();
                const double lim = parent->tempFrame().x() - kRetourEnfantSansDescendance;
                if (a >= lim)
                    continue;
                double shift = lim - a;
                if (a + shift + s > r->tempMinXIfRotated())
                    shift = r->tempMinXIfRotated() - a - s;
                if (shift > 0)
                    q->setTempFrame(q->tempFrame().translated(shift, 0));
            }
        }
    }
}

void KLArbreBuilder::assembleAscendanceEtDescendance()
{
    if (!m_arbre || !m_infos)
        return;
    KLArbreGeneration *racine = generation(0);
    if (!racine || !generation(1) || racine->arrayCases().isEmpty())
        return;
    KLArbreCaseIndividuView *root = racine->arrayCases().first().get();
    KLArbreCaseIndividuView *pere = m_arbre->caseIndividuById(2);
    KLArbreCaseIndividuView *mere = m_arbre->caseIndividuById(3);
    if (!pere && !mere)
        return;
    const bool vertical = isVertical();
    const double c = centreParents(pere, mere);
    const QRectF fr = root->tempFrame();
    const double r = coord(fr, vertical) + longueur(fr, vertical) / 2;
    const double v = c - r;
    if (v > 0) {
        decaleDescendanceForCaseDESC(root, 0, true, v);
    } else if (v < 0) {
        if (pere)
            decaleAscendanceForCaseASC(2, true, 1, -v);
        if (mere)
            decaleAscendanceForCaseASC(3, true, 1, -v);
    }
}
