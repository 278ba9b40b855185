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

// The box before the given one in its row, or none for the first.
KLArbreCaseIndividuView *previousInRow(const KLArbreGeneration *row, const KLArbreCaseIndividuView *box)
{
    if (!row)
        return nullptr;
    const qsizetype index = row->indexOfCase(box);
    return index > 0 ? row->caseAtIndex(index - 1) : nullptr;
}

void moveBy(KLArbreCaseIndividuView *box, double dx, double dy)
{
    box->setTempFrame(box->tempFrame().translated(dx, dy));
}

} // namespace

void KLArbreBuilder::construireArbreAscendance()
{
    if (!takeInfos())
        return;
    auto rows = m_arbre->arrayGenerations();
    KLArbreGeneration::sortGenerations(rows);
    m_arbre->setArrayGenerations(rows);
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
        double u = m;
        for (const auto &box : row->arrayCases()) {
            QRectF frame = box->tempFrame();
            frame.moveLeft(0);
            // Every box of an ascendancy row takes the row's largest extent
            // along the generation axis.
            if (row->numGeneration() >= 0) {
                if (vertical)
                    frame.setHeight(hmax);
                else
                    frame.setWidth(hmax);
            }
            box->adjustTempFrameWithNewFrame(frame);
            // The rotated extents follow the frame the box now has.
            box->calculeCoordsAvecRotation();
        }
        const double hrot = row->hauteurCaseMaxiAvecRotation(m_arbre);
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

void KLArbreBuilder::centrerEnfantAscendantsASC()
{
    if (!m_arbre || !m_infos)
        return;
    KLArbreGeneration *racine = generation(0);
    if (m_arbre->arrayGenerations().isEmpty() || !racine || racine->arrayCases().isEmpty())
        return;
    KLArbreCaseIndividuView *root = racine->arrayCases().first().get();
    if (m_infos->compression() == 1) {
        centrerEnfantAscRecursiveCompressionASC(root, 0);
    } else {
        double p = marge();
        centrerEnfantAscRecursiveASC(root, 0, p);
    }
}

bool KLArbreBuilder::parentsASC(const KLArbreCaseIndividuView *b, qint64 g, KLArbreCaseIndividuView *&pere,
    KLArbreCaseIndividuView *&mere, bool &sansParents) const
{
    const qint64 n = nombreGenerations();
    if (!b || !m_infos || g + 1 > n)
        return false;
    KLArbreGeneration *parents = generation(g + 1);
    pere = parents ? parents->casePereWithEnfantId(b->caseID()) : nullptr;
    mere = parents ? parents->caseMereWithEnfantId(b->caseID()) : nullptr;
    sansParents = g + 1 == n || (parents && !pere && !mere);
    return true;
}

double KLArbreBuilder::debutMinimal(
    const KLArbreGeneration *row, const KLArbreCaseIndividuView *b, bool rotation) const
{
    const KLArbreCaseIndividuView *before = previousInRow(row, b);
    if (!before)
        return marge();
    const QRectF fb = before->tempFrame();
    if (!isVertical())
        return fb.y() + fb.height() + espaceCases();
    return (rotation ? before->tempMaxXIfRotated() : fb.x() + fb.width()) + espaceCases();
}

void KLArbreBuilder::centrerSurParentsASC(KLArbreCaseIndividuView *b, qint64 g,
    const KLArbreCaseIndividuView *pere, const KLArbreCaseIndividuView *mere)
{
    QRectF frame = b->tempFrame();
    const double c = centreParents(pere, mere);
    if (isVertical())
        frame.moveLeft(c - frame.width() / 2 - b->tailleRelative() / 2);
    else
        frame.moveTop(c - frame.height() / 2);
    b->setTempFrame(frame);

    const double e = debutMinimal(generation(g), b, false);
    const double coord = isVertical() ? frame.x() : frame.y();
    if (e > coord)
        decaleAscendanceForCaseASC(b->caseID(), true, g, e - coord);
}

void KLArbreBuilder::centrerEnfantAscRecursiveASC(KLArbreCaseIndividuView *b, qint64 g, double &minPos)
{
    KLArbreCaseIndividuView *pere = nullptr;
    KLArbreCaseIndividuView *mere = nullptr;
    bool sansParents = false;
    if (!parentsASC(b, g, pere, mere, sansParents))
        return;
    if (sansParents) {
        // In a horizontal tree too the box keeps clear of the box before
        // it, which its own parents may have pushed past the running
        // position.
        const double e = debutMinimal(generation(g), b, true);
        QRectF frame = b->tempFrame();
        if (isVertical()) {
            const double offL = b->offsetLargeurAvecRotation();
            frame.moveLeft(std::max(minPos, e) + offL / 2);
            b->setTempFrame(frame);
            minPos = frame.x() + frame.width() + offL / 2 + espaceCases();
        } else {
            frame.moveTop(std::max(minPos, e));
            b->setTempFrame(frame);
            minPos = frame.y() + frame.height() + espaceCases();
        }
        return;
    }
    if (pere)
        centrerEnfantAscRecursiveASC(pere, g + 1, minPos);
    if (mere)
        centrerEnfantAscRecursiveASC(mere, g + 1, minPos);
    centrerSurParentsASC(b, g, pere, mere);
}

void KLArbreBuilder::centrerEnfantAscRecursiveCompressionASC(KLArbreCaseIndividuView *b, qint64 g)
{
    KLArbreCaseIndividuView *pere = nullptr;
    KLArbreCaseIndividuView *mere = nullptr;
    bool sansParents = false;
    if (!parentsASC(b, g, pere, mere, sansParents))
        return;
    if (sansParents) {
        const double e = debutMinimal(generation(g), b, true);
        QRectF frame = b->tempFrame();
        if (isVertical()) {
            frame.moveLeft(e + b->offsetLargeurAvecRotation() / 2);
        } else {
            // The place the first pass packed it at, unless the box before
            // it has been pushed over it.
            frame.moveTop(std::max(frame.y(), e));
        }
        b->setTempFrame(frame);
        return;
    }
    if (pere)
        centrerEnfantAscRecursiveCompressionASC(pere, g + 1);
    if (mere)
        centrerEnfantAscRecursiveCompressionASC(mere, g + 1);
    centrerSurParentsASC(b, g, pere, mere);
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
