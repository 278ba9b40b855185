/*
 * Picks the persons the tree benchmarks are made for and builds the options of their trees. One
 * scan of the Individus table fills two maps, child to parents and parent to children; ancestry
 * depths are worked out on the first and descendancy sizes counted on the second. The result stays
 * in a static, which treeOptions reads when it is given no number of descendancy generations, so
 * the first such call pays for the whole search.
 */
#include "support/KLBenchArbres.h"

#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"

#include <QHash>

#include <cstdio>
#include <utility>

namespace KLBenchArbres
{

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

Centre &centre()
{
    // One object shared by all callers: the id loaded through it stays until it is changed.
    static Centre c;
    return c;
}

const Subjects &subjects()
{
    static const Subjects found = [] {
        Subjects s;
        QHash<qint64, std::pair<qint64, qint64>> parents;
        QHash<qint64, QList<qint64>> children;
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT CodeID, CodePere, CodeMere FROM Individus"));
        while (rs && rs->next()) {
            const qint64 id = rs->longLongIntForColumnIndex(0);
            const qint64 father = rs->longLongIntForColumnIndex(1);
            const qint64 mother = rs->longLongIntForColumnIndex(2);
            parents.insert(id, { father, mother });
            // An id of 0 or below counts as an unknown parent and gets no list of children.
            for (const qint64 parent : { father, mother })
                if (parent > 0)
                    children[parent].append(id);
        }
        // Generations of each person's ancestry: passes over the file until
        // nothing changes (bounded, against a person recorded as its own
        // ancestor).
        QHash<qint64, int> depth;
        // The hash gives the persons in no useful order, so a child may come before its parents
        // and need a later pass. A parent not found counts 0: a person with no known parents gets
        // 1, their child 2, their grandchild 3.
        for (int pass = 0, changed = 1; changed && pass < 200; ++pass) {
            changed = 0;
            for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
                const int d = 1 + std::max(depth.value(it.value().first), depth.value(it.value().second));
                if (depth.value(it.key()) != d) {
                    depth.insert(it.key(), d);
                    changed = 1;
                }
            }
        }
        int best = 0;
        for (auto it = depth.cbegin(); it != depth.cend(); ++it) {
            // On equal depth the smaller id wins, so the choice does not hang on the order of the
            // hash.
            if (it.value() > best || (it.value() == best && it.key() < s.deepest)) {
                best = it.value();
                s.deepest = it.key();
            }
        }
        // The descendancy rows of a person generation by generation (a
        // descendant met again counts again, as its row does), until the
        // count passes the goal: the person and generations nearest to it.
        qint64 bestGap = -1;
        // The search ends at the first person within a twentieth of the goal: for 10,000 boxes a
        // gap of 500 gives 500 * 20 = 10,000 and stops it, 501 does not. Failing that, the nearest
        // of all is kept.
        for (auto it = children.cbegin();
             it != children.cend() && (bestGap < 0 || bestGap * 20 > kDescendanceBoxes); ++it) {
            if (parents.value(it.key()).first > 0 || parents.value(it.key()).second > 0)
                continue; // the top of a line
            QList<qint64> level { it.key() };
            qint64 count = 1;
            qint64 generations = 1;
            // Each round adds at least one row or breaks, so the count ends the loop even where
            // the links form a ring. The person is the first generation: 3 children and 8
            // grandchildren make 12 rows over 3 generations.
            while (!level.isEmpty() && count < kDescendanceBoxes) {
                QList<qint64> next;
                for (const qint64 id : std::as_const(level))
                    next += children.value(id);
                if (next.isEmpty())
                    break;
                count += next.size();
                ++generations;
                level = std::move(next);
            }
            const qint64 gap = std::abs(count - kDescendanceBoxes);
            if (bestGap < 0 || gap < bestGap) {
                bestGap = gap;
                s.ancestor = it.key();
                s.descendanceGenerations = generations;
                s.descendanceBoxes = count;
            }
        }
        if (s.deepest == 0 || s.ancestor == 0)
            klBenchFail(QStringLiteral("the file has no lines to make trees of"));
        if (best < kAscendanceGenerations)
            std::fprintf(stderr, "note: the deepest ancestry has %d generations only\n", best);
        std::fprintf(stderr, "descendancy of %lld: %lld rows over %lld generations\n",
            static_cast<long long>(s.ancestor), static_cast<long long>(s.descendanceBoxes),
            static_cast<long long>(s.descendanceGenerations));
        return s;
    }();
    return found;
}

KLArbreInfo treeOptions(int type, qint64 ascendanceGenerations, qint64 descendanceGenerations)
{
    KLArbreInfo infos;
    infos.setTypeArbre(type);
    infos.setMainDocument(&document());
    // A positive number is used as given and spares the search in subjects().
    infos.setEtendue({ ascendanceGenerations,
        descendanceGenerations > 0 ? descendanceGenerations : subjects().descendanceGenerations });
    infos.setShowMarque(true);
    infos.setShowSecondaire(true);
    infos.setShowConfidentiel(true);
    infos.setShowPrivate(true);
    return infos;
}

} // namespace KLBenchArbres
