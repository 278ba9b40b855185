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

// The end of a box along the row axis: its rotated edge in a vertical tree,
// its bottom in a horizontal one.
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

} // namespace

namespace
{

// A child of a box as the centring finds it: its position in the row below,
// -1 when it is not there, -2 when it is left out (none, or the box itself).
struct Enfant {
    KLArbreCaseIndividuView *box;
    qint32 index;
};

// What the centring reads of a box along the row axis, as a copy: the
// start and length of its frame and the rotated width's excess (vertical
// trees only); and where its children lie.
struct Entree {
    KLArbreCaseIndividuView *box;
    double pos;
    // The start the box had; a box back at it is not written again.
    double depart;
    double len;
    double offL;
    // The box's relative size, which its parent's centring reads.
    double tailleRelative;
    // Positions in the row below of the first and last children (-1 not
    // there), whether both are given, and the box's children in the row's
    // list of children.
    qint32 premier;
    qint32 dernier;
    qint32 nombreEnfants;
    bool enfantsDonnes;
    qint32 debutEnfants;
    qint32 finEnfants;
};

// A row of the descendancy as the centring works on it: its boxes' copies,
// their children, and what each box owes its descendants; whether its boxes
// were all read.
struct LigneDescendance {
    KLArbreGeneration *row = nullptr;
    std::vector<Entree> entrees;
    std::vector<Enfant> enfants;
    std::vector<double> dus;
    bool lue = false;
};

// Where a box lies in a row: guessed from the order of the row, looked up
// when the guess fails.
qsizetype indexDans(const KLArbreGeneration *row, const KLArbreCaseIndividuView *box, qsizetype guess)
{
    if (guess >= 0 && guess < row->arrayCases().size() && row->arrayCases().at(guess).get() == box)
        return guess;
    return row->indexOfCase(box);
}

// A row made ready for its boxes' copies.
void preparerLigne(LigneDescendance &ligne, KLArbreGeneration *row)
{
    ligne.row = row;
    const auto size = static_cast<size_t>(row->arrayCases().size());
    ligne.entrees.resize(size);
    ligne.dus.assign(size, 0.0);
    ligne.enfants.clear();
    ligne.lue = false;
}

// The copy of the box at index i of the row, read once its layout frame is
// final: children follow their parents' order in a row as the loader makes
// it, so each is guessed to lie after the last one found (suivant).
void lireCase(LigneDescendance &ligne, qsizetype i, KLArbreCaseIndividuView *box,
    const KLArbreGeneration *below, qsizetype &suivant, bool vertical)
{
    Entree &e = ligne.entrees[static_cast<size_t>(i)];
    const QRectF frame = box->tempFrame();
    e.box = box;
    e.pos = coord(frame, vertical);
    e.depart = e.pos;
    e.len = longueur(frame, vertical);
    e.offL = vertical ? box->offsetLargeurAvecRotation() : 0.0;
    e.tailleRelative = vertical ? box->tailleRelative() : 0.0;
    const auto &enfants = box->casesEnfants();
    e.nombreEnfants = static_cast<qint32>(enfants.size());
    e.enfantsDonnes = !enfants.isEmpty() && enfants.first() && enfants.last();
    e.premier = -1;
    e.dernier = -1;
    e.debutEnfants = static_cast<qint32>(ligne.enfants.size());
    if (below && e.enfantsDonnes) {
        const qsizetype fi = indexDans(below, enfants.first(), suivant);
        const qsizetype ti
            = enfants.size() == 1 ? fi : indexDans(below, enfants.last(), fi + enfants.size() - 1);
        e.premier = static_cast<qint32>(fi);
        e.dernier = static_cast<qint32>(ti);
    }
    qsizetype guess = e.premier >= 0 ? e.premier : suivant;
    for (KLArbreCaseIndividuView *enfant : enfants) {
        if (!enfant || enfant == box) {
            ligne.enfants.push_back({ enfant, -2 });
            continue;
        }
        const qsizetype j = below ? indexDans(below, enfant, guess) : -1;
        ligne.enfants.push_back({ enfant, static_cast<qint32>(j) });
        if (j >= 0)
            guess = j + 1;
    }
    e.finEnfants = static_cast<qint32>(ligne.enfants.size());
    if (e.enfantsDonnes)
        suivant = (e.dernier >= 0 ? e.dernier : e.premier) + 1;
}

} // namespace

// The rows' copies read while the rows were placed, for the centring that
// follows.
struct KLArbreBuilder::LecturesDescendance {
    std::vector<LigneDescendance> lignes;
};

void KLArbreBuilder::construireArbreDescendance()
{
    if (!takeInfos())
        return;
    preparerCasesFixes();
    if (!isMixte()) {
        // Each row is placed as soon as its boxes are sized, while they are
        // at hand.
        m_arbre->autoSize(placementLignesDescendantesDESC(true));
    } else {
        positionnementCasesDescendantsDESC();
    }
    centrerParentSurEnfantsDESC();
    m_lectures.reset();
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
    const auto placer = placementLignesDescendantesDESC();
    if (!placer)
        return;
    const qsizetype n = m_arbre->arrayGenerations().size();
    for (qsizetype r = 0; r < n; ++r)
        placer(r);
}

std::function<void(qsizetype)> KLArbreBuilder::placementLignesDescendantesDESC(bool lire)
{
    if (!m_arbre || !m_infos)
        return {};
    const auto rows = m_arbre->arrayGenerations();
    const int orientation = m_infos->orientation();
    if (orientation != 0 && orientation != 2)
        return {};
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
    m_lectures.reset();
    const qint64 n = rows.size();
    if (lire) {
        m_lectures = std::make_shared<LecturesDescendance>();
        m_lectures->lignes.resize(static_cast<size_t>(n));
    }
    const bool verticalCentrage = isVertical();
    return [this, rows, vertical, verticalCentrage, m, s, pos, n](qsizetype r) mutable {
        const auto &row = rows.at(r);
        if (row->numGeneration() > 0)
            return;
        // The copy of the row the centring reads: row k of the copies is
        // the tree's generation -k.
        LigneDescendance *ligne = nullptr;
        const KLArbreGeneration *below = nullptr;
        qsizetype suivant = 0;
        const qint64 k = -row->numGeneration();
        if (m_lectures && k < n && generation(-k) == row.get()) {
            ligne = &m_lectures->lignes[static_cast<size_t>(k)];
            preparerLigne(*ligne, row.get());
            below = k + 1 < n ? generation(-(k + 1)) : nullptr;
        }
        // One walk of the row: each box takes its frame at the row's start,
        // its rotated extents follow it, then it is packed after the box
        // before it. The row's extent only places the next row.
        double hrot = 0;
        double u = m;
        const auto &cases = row->arrayCases();
        for (qsizetype i = 0; i < cases.size(); ++i) {
            KLArbreCaseIndividuView::prechargeDevant(cases, i);
            const auto &box = cases.at(i);
            QRectF start = box->tempFrame();
            start.moveLeft(0);
            box->adjustTempFrameWithNewFrame(start);
            // The rotated extents follow the frame the box now has.
            box->calculeCoordsAvecRotation();
            hrot = std::max(hrot, box->hauteurCaseAvecRotation());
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
            if (ligne)
                lireCase(*ligne, i, box.get(), below, suivant, verticalCentrage);
        }
        if (ligne)
            ligne->lue = true;
        if (r + 1 < rows.size())
            pos += hrot + espaceGeneration(row->numGeneration());
    };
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
    const double s = espaceCases();

    // The rows 0 down to 1 - n, each box read once: as the rows were placed
    // when they were, else here.
    std::vector<LigneDescendance> lignes;
    if (m_lectures) {
        lignes = std::move(m_lectures->lignes);
        m_lectures.reset();
    }
    lignes.resize(static_cast<size_t>(n));
    for (qint64 r = 0; r < n; ++r) {
        LigneDescendance &ligne = lignes[static_cast<size_t>(r)];
        KLArbreGeneration *row = generation(-r);
        if (ligne.lue && ligne.row == row)
            continue;
        ligne = LigneDescendance();
        if (!row)
            continue;
        preparerLigne(ligne, row);
        const KLArbreGeneration *below = r + 1 < n ? generation(-(r + 1)) : nullptr;
        const auto &cases = row->arrayCases();
        qsizetype suivant = 0;
        for (qsizetype i = 0; i < cases.size(); ++i) {
            KLArbreCaseIndividuView::prechargeDevant(cases, i);
            lireCase(ligne, i, cases.at(i).get(), below, suivant, vertical);
        }
    }

    // Moving a child moves every box after it in its row and all their
    // descendants. Both are deferred, so that a row is walked once per
    // level: the moves of the children's row are kept as shifts from an
    // index on, and a moved box owes its move to its descendants, which are
    // paid row by row once every level is centred. The rows the centring
    // reads at a level owe nothing from earlier levels.
    bool owes = false;
    std::vector<double> fenwick;
    std::vector<double> deltas;
    for (qint64 r = n - 2; r >= 0; --r) {
        LigneDescendance &ligneP = lignes[static_cast<size_t>(r)];
        LigneDescendance &ligneC = lignes[static_cast<size_t>(r + 1)];
        if (!ligneP.row || !ligneC.row)
            continue;
        std::vector<Entree> &parents = ligneP.entrees;
        std::vector<Entree> &enfantsRow = ligneC.entrees;
        const auto size = static_cast<qsizetype>(enfantsRow.size());
        // The shifts of the children's row from an index on: their sum up to
        // a box is what the box owes. Shifts come at rising indices as long
        // as children follow their parents' order, so the running total
        // answers; a Fenwick tree, filled from the first shift that comes
        // back, answers otherwise.
        deltas.assign(static_cast<size_t>(size), 0.0);
        bool moved = false;
        bool desordre = false;
        double total = 0;
        qsizetype dernier = -1;
        const auto enDesordre = [&] {
            desordre = true;
            fenwick.assign(static_cast<size_t>(size) + 1, 0.0);
            for (qsizetype j = 0; j < size; ++j) {
                const double v = deltas[static_cast<size_t>(j)];
                if (v == 0)
                    continue;
                for (qsizetype i = j + 1; i <= size; i += i & -i)
                    fenwick[static_cast<size_t>(i)] += v;
            }
        };
        const auto sumTo = [&](qsizetype index) {
            if (!desordre) {
                if (index >= dernier)
                    return total;
                enDesordre();
            }
            double sum = 0;
            for (qsizetype i = index + 1; i > 0; i -= i & -i)
                sum += fenwick[static_cast<size_t>(i)];
            return sum;
        };
        const auto moveFrom = [&](qsizetype index, double d) {
            if (!desordre && index < dernier)
                enDesordre();
            if (desordre) {
                for (qsizetype i = index + 1; i <= size; i += i & -i)
                    fenwick[static_cast<size_t>(i)] += d;
            }
            deltas[static_cast<size_t>(index)] += d;
            total += d;
            dernier = std::max(dernier, index);
            moved = true;
        };
        // A child outside the row below is read from its box.
        const auto copie = [&](const Enfant &enfant, qint32 index) {
            if (index >= 0)
                return enfantsRow[static_cast<size_t>(index)];
            Entree e {};
            const QRectF frame = enfant.box->tempFrame();
            e.pos = coord(frame, vertical);
            e.len = longueur(frame, vertical);
            e.box = enfant.box;
            e.offL = vertical ? enfant.box->offsetLargeurAvecRotation() : 0.0;
            e.tailleRelative = vertical ? enfant.box->tailleRelative() : 0.0;
            return e;
        };
        for (size_t pi = 0; pi < parents.size(); ++pi) {
            Entree &p = parents[pi];
            // A parent moved right pushes the boxes after it in its row:
            // each is pushed when it is reached, clear of the box before it
            // as that box stands then.
            if (pi > 0) {
                const Entree &before = parents[pi - 1];
                const double e
                    = vertical ? before.pos + before.len + s + before.offL / 2 : before.pos + before.len + s;
                if (p.pos < e)
                    p.pos = vertical ? e + p.offL / 2 : e;
            }
            if (!p.enfantsDonnes)
                continue;
            const qsizetype fi = p.premier;
            const qsizetype ti = p.dernier;
            const Enfant &premier = ligneP.enfants[static_cast<size_t>(p.debutEnfants)];
            const Enfant &ultime = ligneP.enfants[static_cast<size_t>(p.finEnfants - 1)];
            const Entree f = copie(premier, p.premier);
            const double decalageF = fi >= 0 && moved ? sumTo(fi) : 0.0;
            const double milieu = p.pos + p.len / 2;
            double target = 0;
            if (p.nombreEnfants == 1) {
                target = milieu - f.len / 2;
            } else {
                const Entree t = copie(ultime, p.dernier);
                const double decalageT = ti >= 0 && moved ? sumTo(ti) : 0.0;
                const double finF
                    = (vertical ? f.pos + f.len + f.offL / 2 + f.tailleRelative : f.pos + f.len) + decalageF;
                const double debutT = vertical ? t.pos - t.offL / 2 : t.pos;
                target = milieu - (debutT + decalageT - finF) / 2 - f.len;
            }
            const double d = target - (f.pos + decalageF);
            if (d > 1) {
                if (fi >= 0)
                    moveFrom(fi, d);
            } else if (d < -1) {
                p.pos += -d;
            }
        }
        if (moved) {
            double sum = 0;
            for (qsizetype ic = 0; ic < size; ++ic) {
                sum += deltas[static_cast<size_t>(ic)];
                if (sum == 0)
                    continue;
                Entree &box = enfantsRow[static_cast<size_t>(ic)];
                box.pos += sum;
                if (box.nombreEnfants > 0) {
                    ligneC.dus[static_cast<size_t>(ic)] += sum;
                    owes = true;
                }
            }
        }
    }

    // The descendants' moves, from the root's row down; a child outside the
    // row below moves with its own descendants once the copies are back.
    std::vector<std::pair<Enfant, double>> horsRang;
    if (owes) {
        for (qint64 r = 0; r + 1 < n; ++r) {
            LigneDescendance &ligne = lignes[static_cast<size_t>(r)];
            LigneDescendance &below = lignes[static_cast<size_t>(r + 1)];
            if (!ligne.row || !below.row)
                continue;
            for (size_t i = 0; i < ligne.entrees.size(); ++i) {
                const double d = ligne.dus[i];
                if (d == 0)
                    continue;
                const Entree &e = ligne.entrees[i];
                for (qint32 c = e.debutEnfants; c < e.finEnfants; ++c) {
                    const Enfant &enfant = ligne.enfants[static_cast<size_t>(c)];
                    if (enfant.index == -2)
                        continue;
                    if (enfant.index < 0) {
                        horsRang.push_back({ enfant, d });
                        continue;
                    }
                    Entree &child = below.entrees[static_cast<size_t>(enfant.index)];
                    child.pos += d;
                    if (child.nombreEnfants > 0)
                        below.dus[static_cast<size_t>(enfant.index)] += d;
                }
            }
        }
    }
    for (const LigneDescendance &ligne : lignes) {
        const std::vector<Entree> &entrees = ligne.entrees;
        for (size_t i = 0; i < entrees.size(); ++i) {
            if (i + KLArbreCaseIndividuView::kAvancePrechargement < entrees.size())
                KLArbreCaseIndividuView::precharge(
                    entrees[i + KLArbreCaseIndividuView::kAvancePrechargement].box, 1);
            const Entree &e = entrees[i];
            if (e.pos != e.depart)
                e.box->setTempDebutLigne(e.pos, vertical);
        }
    }
    for (const auto &[enfant, d] : horsRang)
        decaleDescendanceForCaseDESC(enfant.box, enfant.box->generation(), true, d);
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
