// The layout of the ascendancy rows: the first pass along the generation
// axis, the centring of every box on its parents and the tightening of the
// two lowest rows under compression.

#include "Arbres/Arbre/KLArbreBuilder.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include <algorithm>
#include <vector>

namespace
{

void moveBy(KLArbreCaseIndividuView *box, double dx, double dy)
{
    box->setTempFrame(box->tempFrame().translated(dx, dy));
}

} // namespace

void KLArbreBuilder::construireArbreAscendance()
{
    if (!takeInfos())
        return;
    // The rows oldest first; the loader's rows already are.
    auto rows = m_arbre->arrayGenerations();
    const bool ordered = std::is_sorted(rows.cbegin(), rows.cend(), [](const auto &a, const auto &b) {
        return a && b && a->compare(*b) < 0;
    }) && std::none_of(rows.cbegin(), rows.cend(), [](const auto &row) { return !row; });
    if (!ordered) {
        KLArbreGeneration::sortGenerations(rows);
        m_arbre->setArrayGenerations(rows);
    }
    preparerCasesFixes();
    m_arbre->autoSize();
    positionnementCasesAscendantASC();
    centrerEnfantAscendantsASC();
    if (m_infos->compression() == 1)
        resserrementVerticalASC();
    if (!isMixte())
        m_arbre->calculeTailleArbreAndDisplay(false);
}

void KLArbreBuilder::construireArbreAscendanceApresChangement(const QList<KLArbreCaseIndividuView *> *changes)
{
    if (!takeInfos())
        return;
    autosizeChangements(changes, false);
    positionnementCasesAscendantASC();
    centrerEnfantAscendantsASC();
    if (m_infos->compression() == 1)
        resserrementVerticalASC();
    if (!isMixte())
        m_arbre->calculeTailleArbreAndDisplay(false);
}

void KLArbreBuilder::positionnementCasesAscendantASC()
{
    if (!m_arbre || !m_infos)
        return;
    const auto rows = m_arbre->arrayGenerations();
    const int orientation = m_infos->orientation();
    const bool compression = m_infos->compression() != 0;
    const double m = marge();
    const double s = espaceCases();
    const int type = m_infos->typeArbre();
    double pos = m;

    if (orientation == 1) {
        for (qsizetype r = rows.size() - 1; r >= 0; --r) {
            const auto &row = rows.at(r);
            double u = m;
            for (const auto &box : row->arrayCases()) {
                QRectF frame = box->tempFrame();
                if (type == KLArbre::kTypeAscendanceComplet) {
                    if (compression) {
                        frame.moveTop(u);
                        u += s + frame.height();
                    }
                    frame.moveLeft(pos);
                }
                box->adjustTempFrameWithNewFrame(frame);
                box->calculeCoordsAvecRotation();
            }
            if (r > 0)
                pos += row->hauteurCaseMaxi(m_arbre) + espaceGeneration(row->numGeneration());
        }
        return;
    }
    if (orientation != 0 && orientation != 2)
        return;

    const bool vertical = orientation == 0;
    const bool placer = type == KLArbre::kTypeAscendanceComplet || type == KLArbre::kTypeMixte;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const auto &row = rows.at(r);
        const double hmax = row->hauteurCaseMaxi(m_arbre);
        const bool ascendant = row->numGeneration() >= 0;
        double u = m;
        double hrot = 0;
        const auto &cases = row->arrayCases();
        for (qsizetype i = 0; i < cases.size(); ++i) {
            KLArbreCaseIndividuView::prechargeDevant(cases, i);
            const auto &box = cases.at(i);
            QRectF frame = box->tempFrame();
            frame.moveLeft(0);
            // Every box of an ascendancy row takes the row's largest extent
            // along the generation axis.
            if (ascendant) {
                if (vertical)
                    frame.setHeight(hmax);
                else
                    frame.setWidth(hmax);
            }
            box->adjustTempFrameWithNewFrame(frame);
            // The rotated extents follow the frame the box now has.
            box->calculeCoordsAvecRotation();
            hrot = std::max(hrot, box->hauteurCaseAvecRotation());
        }
        const double delta = (hrot - hmax) / 2;
        if (placer) {
            for (const auto &box : row->arrayCases()) {
                QRectF frame = box->tempFrame();
                if (vertical) {
                    if (compression) {
                        frame.moveLeft(u);
                        u += s + frame.width();
                    }
                    frame.moveTop(pos + delta);
                } else {
                    if (compression) {
                        frame.moveTop(u);
                        u += s + frame.height();
                    }
                    frame.moveLeft(pos);
                }
                box->setTempFrame(frame);
            }
        }
        if (r + 1 < rows.size())
            pos += hrot + espaceGeneration(row->numGeneration());
    }
}

namespace
{

// The ascendancy rows by number, 0 the root's, with each box's parents as
// positions in the row above and a copy of what the centring reads of each
// box along the row axis: the centring walks the tree by position on these
// copies, never looks a box up, and writes the boxes back once.
class AscendanceParPositions
{
public:
    struct Entree {
        KLArbreCaseIndividuView *box;
        // Along the row axis: the frame's start and length, the rotated
        // width's excess (vertical trees only) and the relative size.
        double pos;
        double len;
        double offL;
        double relative;
        // Positions of the box's father and mother in the next row; -1 none.
        qint32 pere;
        qint32 mere;
    };
    struct Row {
        bool present = false;
        std::vector<Entree> entrees;
    };

    AscendanceParPositions(const KLArbre &arbre, qint64 n, bool vertical)
        : m_rows(static_cast<size_t>(n))
        , m_vertical(vertical)
    {
        // From the oldest row down, so that each row finds its parents in
        // the row read just before it.
        std::vector<qint64> parentIds;
        std::vector<qint64> ids;
        bool parentsRising = true;
        const KLArbreGeneration *parents = nullptr;
        for (qint64 g = n - 1; g >= 0; --g) {
            const KLArbreGeneration *row = arbre.generationByNumber(g);
            Row &r = m_rows[static_cast<size_t>(g)];
            r.present = row != nullptr;
            ids.clear();
            bool rising = true;
            if (row) {
                const auto &cases = row->arrayCases();
                r.entrees.resize(static_cast<size_t>(cases.size()));
                ids.resize(static_cast<size_t>(cases.size()));
                for (qsizetype i = 0; i < cases.size(); ++i) {
                    KLArbreCaseIndividuView *box = cases.at(i).get();
                    const qint64 id = box->caseID();
                    if (i > 0 && id <= ids[static_cast<size_t>(i - 1)])
                        rising = false;
                    ids[static_cast<size_t>(i)] = id;
                    const QRectF frame = box->tempFrame();
                    Entree &entree = r.entrees[static_cast<size_t>(i)];
                    entree.box = box;
                    entree.pos = vertical ? frame.x() : frame.y();
                    entree.len = vertical ? frame.width() : frame.height();
                    entree.offL = vertical ? box->offsetLargeurAvecRotation() : 0.0;
                    entree.relative = vertical ? box->tailleRelative() : 0.0;
                    entree.pere = -1;
                    entree.mere = -1;
                }
                if (g + 1 < n && parents && !parentIds.empty())
                    findParents(r, ids, rising, parentIds, parentsRising, parents);
            }
            std::swap(parentIds, ids);
            parentsRising = rising;
            parents = row;
        }
    }

    qint64 size() const { return static_cast<qint64>(m_rows.size()); }
    Row &row(qint64 g) { return m_rows[static_cast<size_t>(g)]; }

    // Gives every box the start its copy ended at.
    void ecrire() const
    {
        for (const Row &r : m_rows) {
            for (const Entree &entree : r.entrees)
                entree.box->setTempDebutLigne(entree.pos, m_vertical);
        }
    }

private:
    // Parents' identifiers in rising order (as the loader makes them) are
    // walked once for rising children's, searched for others; any other
    // order is looked up in the row's index, which takes the last box of an
    // identifier.
    static void findParents(Row &r, const std::vector<qint64> &ids, bool rising,
        const std::vector<qint64> &parentIds, bool parentsRising, const KLArbreGeneration *parents)
    {
        const size_t end = parentIds.size();
        if (parentsRising && rising) {
            size_t cursor = 0;
            for (size_t i = 0; i < ids.size() && cursor < end; ++i) {
                qint64 pere = 0;
                if (__builtin_mul_overflow(ids[i], qint64(2), &pere))
                    break; // every later identifier is higher still
                while (cursor < end && parentIds[cursor] < pere)
                    ++cursor;
                if (cursor < end && parentIds[cursor] == pere)
                    r.entrees[i].pere = static_cast<qint32>(cursor++);
                // 2n + 1 cannot overflow where 2n did not: 2n is even.
                if (cursor < end && parentIds[cursor] == pere + 1)
                    r.entrees[i].mere = static_cast<qint32>(cursor++);
            }
            return;
        }
        const auto find = [&](qint64 id) -> qint32 {
            if (!parentsRising)
                return static_cast<qint32>(parents->indexOfCaseID(id));
            const auto it = std::lower_bound(parentIds.begin(), parentIds.end(), id);
            return it != parentIds.end() && *it == id ? static_cast<qint32>(it - parentIds.begin()) : -1;
        };
        for (size_t i = 0; i < ids.size(); ++i) {
            qint64 pere = 0;
            if (__builtin_mul_overflow(ids[i], qint64(2), &pere))
                continue;
            r.entrees[i].pere = find(pere);
            r.entrees[i].mere = find(pere + 1);
        }
    }

    std::vector<Row> m_rows;
    bool m_vertical;
};

// The centring of every box on its parents, from the oldest ancestors down
// each branch, on the copies of the rows.
class CentrageAscendance
{
public:
    using Entree = AscendanceParPositions::Entree;

    CentrageAscendance(AscendanceParPositions &rows, bool vertical, double marge, double espace)
        : m_rows(rows)
        , m_vertical(vertical)
        , m_marge(marge)
        , m_espace(espace)
    {
    }

    // minPos: the lowest row coordinate the next box without parents may
    // take; none under compression.
    void centrer(qint64 g, qint32 i, double *minPos)
    {
        const qint64 n = m_rows.size();
        if (g >= n)
            return;
        auto &r = m_rows.row(g).entrees;
        Entree &b = r[static_cast<size_t>(i)];
        const bool last = g + 1 == n;
        const qint32 pere = last ? -1 : b.pere;
        const qint32 mere = last ? -1 : b.mere;
        if (last || (m_rows.row(g + 1).present && pere < 0 && mere < 0)) {
            const double e = debutMinimal(r, i, true);
            if (minPos) {
                // In a horizontal tree too the box keeps clear of the box
                // before it, which its own parents may have pushed past the
                // running position.
                b.pos = std::max(*minPos, e) + b.offL / 2;
                *minPos = b.pos + b.len + b.offL / 2 + m_espace;
            } else if (m_vertical) {
                b.pos = e + b.offL / 2;
            } else {
                // The place the first pass packed it at, unless the box
                // before it has been pushed over it.
                b.pos = std::max(b.pos, e);
            }
            return;
        }
        if (pere >= 0)
            centrer(g + 1, pere, minPos);
        if (mere >= 0)
            centrer(g + 1, mere, minPos);
        centrerSurParents(g, i, pere, mere);
    }

private:
    // The least row coordinate of a box: the margin for the first box of a
    // row, else clear of the box before it (its rotated edge when asked).
    double debutMinimal(const std::vector<Entree> &r, qint32 i, bool rotation) const
    {
        if (i <= 0)
            return m_marge;
        const Entree &before = r[static_cast<size_t>(i - 1)];
        const double fin = before.pos + before.len;
        return (rotation ? fin + before.offL / 2 : fin) + m_espace;
    }

    // Puts a box on the middle of its parents, then clear of the box before
    // it in its row (its ascendancy with it).
    void centrerSurParents(qint64 g, qint32 i, qint32 ip, qint32 im)
    {
        auto &r = m_rows.row(g).entrees;
        Entree &b = r[static_cast<size_t>(i)];
        double c = 0;
        if (ip >= 0 || im >= 0) {
            const auto &p = m_rows.row(g + 1).entrees;
            if (ip >= 0 && im >= 0) {
                const Entree &f = p[static_cast<size_t>(ip)];
                const Entree &m = p[static_cast<size_t>(im)];
                c = m_vertical ? (f.pos + f.len + f.offL / 2 + f.relative + (m.pos - m.offL / 2)) / 2
                               : (f.pos + f.len + m.pos) / 2;
            } else {
                const Entree &parent = p[static_cast<size_t>(ip >= 0 ? ip : im)];
                c = parent.pos + parent.len / 2;
            }
        }
        b.pos = m_vertical ? c - b.len / 2 - b.relative / 2 : c - b.len / 2;

        const double e = debutMinimal(r, i, false);
        if (e > b.pos)
            decaler(g, i, e - b.pos);
    }

    // Moves a box with all its ancestors along the row axis, row by row.
    void decaler(qint64 g, qint32 i, double decalage)
    {
        const qint64 n = m_rows.size();
        m_current.assign(1, i);
        for (qint64 k = g; k < n && !m_current.empty(); ++k) {
            auto &r = m_rows.row(k).entrees;
            const bool next = k + 1 < n;
            m_suivants.clear();
            for (const qint32 j : m_current) {
                Entree &entree = r[static_cast<size_t>(j)];
                entree.pos += decalage;
                if (!next)
                    continue;
                if (entree.pere >= 0)
                    m_suivants.push_back(entree.pere);
                if (entree.mere >= 0)
                    m_suivants.push_back(entree.mere);
            }
            std::swap(m_current, m_suivants);
        }
    }

    AscendanceParPositions &m_rows;
    const bool m_vertical;
    const double m_marge;
    const double m_espace;
    std::vector<qint32> m_current;
    std::vector<qint32> m_suivants;
};

} // namespace

void KLArbreBuilder::centrerEnfantAscendantsASC()
{
    if (!m_arbre || !m_infos)
        return;
    KLArbreGeneration *racine = generation(0);
    if (m_arbre->arrayGenerations().isEmpty() || !racine || racine->arrayCases().isEmpty())
        return;
    const bool vertical = isVertical();
    AscendanceParPositions rows(*m_arbre, nombreGenerations(), vertical);
    CentrageAscendance centrage(rows, vertical, marge(), espaceCases());
    double p = marge();
    centrage.centrer(0, 0, m_infos->compression() == 1 ? nullptr : &p);
    rows.ecrire();
}

void KLArbreBuilder::decaleAscendanceForCaseASC(qint64 caseID, bool decaleX, qint64 g, double decalage)
{
    if (!m_arbre || !m_infos)
        return;
    const bool vertical = isVertical();
    const bool alongX = vertical == decaleX;
    const double dx = alongX ? decalage : 0;
    const double dy = alongX ? 0 : decalage;
    const qint64 n = nombreGenerations();
    KLArbreGeneration *row = g < n ? generation(g) : nullptr;
    KLArbreCaseIndividuView *first = row ? row->caseByID(caseID) : nullptr;
    if (!first)
        return;
    // The boxes of the ascendancy row by row, each found once.
    std::vector<KLArbreCaseIndividuView *> current { first };
    std::vector<KLArbreCaseIndividuView *> suivants;
    for (qint64 k = g; k < n && !current.empty(); ++k) {
        KLArbreGeneration *next = k + 1 < n ? generation(k + 1) : nullptr;
        suivants.clear();
        for (KLArbreCaseIndividuView *box : current) {
            moveBy(box, dx, dy);
            if (!next)
                continue;
            if (KLArbreCaseIndividuView *pere = next->casePereWithEnfantId(box->caseID()))
                suivants.push_back(pere);
            if (KLArbreCaseIndividuView *mere = next->caseMereWithEnfantId(box->caseID()))
                suivants.push_back(mere);
        }
        std::swap(current, suivants);
    }
}

void KLArbreBuilder::resserrementVerticalASC()
{
    if (!m_arbre || !m_infos)
        return;
    const bool vertical = isVertical();
    const int orientation = m_infos->orientation();
    const double s = espaceCases();
    for (const qint64 k : { qint64(1), qint64(0) }) {
        KLArbreGeneration *row = generation(k);
        KLArbreGeneration *parents = generation(k + 1);
        if (!row || !parents)
            continue;
        bool possible = true;
        double lift = 10000;
        for (const auto &box : row->arrayCases()) {
            if (!possible)
                break;
            KLArbreCaseIndividuView *pere = parents->casePereWithEnfantId(box->caseID());
            KLArbreCaseIndividuView *mere = parents->caseMereWithEnfantId(box->caseID());
            if (!pere || !mere) {
                possible = false;
                continue;
            }
            const QRectF fb = box->tempFrame();
            const QRectF fp = pere->tempFrame();
            const QRectF fm = mere->tempFrame();
            const double gap = vertical ? fm.x() - (fp.x() + fp.width()) : fm.y() - (fp.y() + fp.height());
            const double need = (vertical ? fb.width() : fb.height()) + 2 * s;
            if (gap < need) {
                possible = false;
                continue;
            }
            double a = 0;
            double b = 0;
            if (vertical) {
                a = fb.y() - (fp.y() + fp.height() / 2);
                b = fb.y() - (fm.y() + fm.height() / 2);
            } else if (orientation == 2) {
                a = fb.x() - (fp.x() + fp.width() / 2);
                b = fb.x() - (fm.x() + fm.width() / 2);
            } else {
                a = (fp.x() + fp.width() / 2) - (fb.x() + fb.width());
                b = (fm.x() + fm.width() / 2) - (fb.x() + fb.width());
            }
            lift = std::min({ lift, a, b });
        }
        if (!possible)
            continue;
        for (const auto &box : row->arrayCases()) {
            if (vertical)
                moveBy(box.get(), 0, -lift);
            else if (orientation == 2)
                moveBy(box.get(), -lift, 0);
            else
                moveBy(box.get(), lift, 0);
        }
        if (orientation == 1 && k == 0) {
            for (const auto &box : row->arrayCases())
                decaleAscendanceForCaseASC(box->caseID(), false, 0, -lift);
        }
    }
}
