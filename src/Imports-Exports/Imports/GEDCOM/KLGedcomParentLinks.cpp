// The parents the FAM records of a GEDCOM file give: the union each child's
// FAMC lines choose, else its first union, links that close a loop refused.
#include "Imports-Exports/Imports/GEDCOM/KLGedcomParentLinks.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace KLGedcomParentLinks
{
namespace
{

// The links over dense person numbers: each child's links in the order they
// are tried (a list threaded through the links), and the link it stands on
// now.
class Graph
{
public:
    Graph(const QList<Link> &links, const std::function<bool()> &carryOn)
        : m_links(links)
        , m_carryOn(carryOn)
    {
    }

    bool run(Result &result);

private:
    static constexpr int kNone = -1;

    bool goOn()
    {
        // Once the callback has answered false it is not called again and the stop holds for the
        // rest of the run; an empty callback never stops the work.
        if (!m_stopped && m_carryOn && !m_carryOn())
            m_stopped = true;
        return !m_stopped;
    }
    // Gives a person the next dense number when first met, so that the per-person vectors can be
    // indexed directly. The ID 0 means no person and gets no number.
    int person(qint64 codeID)
    {
        if (codeID == 0)
            return kNone;
        const auto found = m_numbers.constFind(codeID);
        if (found != m_numbers.cend())
            return *found;
        const int number = int(m_ids.size());
        m_numbers.insert(codeID, number);
        m_ids.push_back(codeID);
        return number;
    }
    int parent(int link, int side) const { return side == 0 ? m_father[link] : m_mother[link]; }
    // Meaningful only for a link that has a child: with kNone as child, a missing parent would
    // match it. standing() is given links from a person's own list only, so the child is known
    // there.
    bool isSelf(int link) const { return m_father[link] == m_child[link] || m_mother[link] == m_child[link]; }
    // The child's first link from `link` on that is not its own parent,
    // each one skipped refused.
    int standing(int link)
    {
        while (link != kNone && isSelf(link)) {
            m_refused[link] = true;
            link = m_nextOfChild[link];
        }
        return link;
    }
    void build();
    bool components();
    bool walk();

    // Held by reference: the caller's list and callback must outlive the graph, as they do in
    // resolve().
    const QList<Link> &m_links;
    const std::function<bool()> &m_carryOn;
    bool m_stopped = false;

    QHash<qint64, int> m_numbers;
    // The reverse of m_numbers: the position is the dense number, the value the ID that run()
    // reports.
    std::vector<qint64> m_ids;
    // By link.
    std::vector<int> m_child, m_father, m_mother, m_nextOfChild;
    std::vector<char> m_refused;
    // By person.
    std::vector<int> m_firstOfChild, m_lastOfChild, m_standing, m_component, m_componentSize;
};

void Graph::build()
{
    const qsizetype count = m_links.size();
    m_child.assign(size_t(count), kNone);
    m_father.assign(size_t(count), kNone);
    m_mother.assign(size_t(count), kNone);
    m_nextOfChild.assign(size_t(count), kNone);
    m_refused.assign(size_t(count), false);
    for (qsizetype k = 0; k < count; ++k) {
        const Link &link = m_links.at(k);
        m_child[size_t(k)] = person(link.child);
        m_father[size_t(k)] = person(link.father);
        m_mother[size_t(k)] = person(link.mother);
    }
    // The count is final only now, since the loop above also numbers persons who appear only as a
    // parent.
    const size_t persons = m_ids.size();
    m_firstOfChild.assign(persons, kNone);
    m_lastOfChild.assign(persons, kNone);
    // Each child's links in file order first.
    std::vector<int> fileNext(size_t(count), kNone);
    for (int k = 0; k < int(count); ++k) {
        const int child = m_child[size_t(k)];
        if (child == kNone)
            continue;
        // m_lastOfChild holds the tail of the child's list, so a link is appended without walking
        // the list.
        if (m_lastOfChild[size_t(child)] == kNone)
            m_firstOfChild[size_t(child)] = k;
        else
            fileNext[size_t(m_lastOfChild[size_t(child)])] = k;
        m_lastOfChild[size_t(child)] = k;
    }
    // Then in the order they are tried: a child's few links are sorted
    // apart, so the whole stays linear in practice.
    const auto bare = [&](int k) { return m_father[size_t(k)] == kNone && m_mother[size_t(k)] == kNone; };
    // Rank decides first, then links with a parent come before bare ones, then file order,
    // reversed for the bare ones. Unranked links 3 (with a father), 5 and 7 (both bare) get the
    // third terms 3, -5 and -7, and are tried as 3, 7, 5.
    const auto key = [&](int k) { return std::tuple(m_links.at(k).rank, bare(k), bare(k) ? -k : k); };
    std::vector<int> order;
    for (size_t p = 0; p < persons; ++p) {
        order.clear();
        for (int k = m_firstOfChild[p]; k != kNone; k = fileNext[size_t(k)])
            order.push_back(k);
        if (order.size() > 1)
            std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
        m_firstOfChild[p] = order.empty() ? kNone : order.front();
        for (size_t i = 0; i + 1 < order.size(); ++i)
            m_nextOfChild[size_t(order[i])] = order[i + 1];
    }
    m_standing.assign(persons, kNone);
    // From here on m_standing is the link in force for each person, and a link making a child its
    // own parent is already refused if it was reached.
    for (size_t p = 0; p < persons; ++p)
        m_standing[p] = standing(m_firstOfChild[p]);
}

// Tarjan's strongly connected components over every link with a parent,
// without recursion.
bool Graph::components()
{
    const size_t persons = m_ids.size();
    std::vector<int> index(persons, kNone), low(persons, 0);
    std::vector<char> onStack(persons, false);
    std::vector<int> stack;
    // All links count here, not just the standing ones, so the components stay valid when walk()
    // moves a child on to a later link.
    m_component.assign(persons, kNone);
    m_componentSize.clear();
    struct Frame {
        int person;
        int link;
        int side;
    };
    std::vector<Frame> calls;
    int counter = 0;
    // `index` is the order of first visit, and `low` the smallest index known to be reachable
    // within the stack. The frame starts on the person's first link, father side.
    const auto enter = [&](int p) {
        index[size_t(p)] = low[size_t(p)] = counter++;
        stack.push_back(p);
        onStack[size_t(p)] = true;
        calls.push_back({ p, m_firstOfChild[size_t(p)], 0 });
    };
    for (int start = 0; start < int(persons); ++start) {
        if (index[size_t(start)] != kNone)
            continue;
        enter(start);
        while (!calls.empty()) {
            if (!goOn())
                return false;
            Frame &frame = calls.back();
            const int p = frame.person;
            if (frame.link != kNone) {
                const int next = parent(frame.link, frame.side);
                // The frame moves on before enter() is called, because the push there may
                // reallocate `calls` and leave `frame` dangling.
                if (++frame.side == 2) {
                    frame.side = 0;
                    frame.link = m_nextOfChild[size_t(frame.link)];
                }
                if (next == kNone || next == p)
                    continue;
                // A person already off the stack belongs to a finished component and must not
                // lower `low`.
                if (index[size_t(next)] == kNone)
                    enter(next);
                else if (onStack[size_t(next)])
                    low[size_t(p)] = std::min(low[size_t(p)], index[size_t(next)]);
                continue;
            }
            // Nothing older can be reached from p, so the stack down to p is one component. If A
            // and B are each other's parent, A has index 0 and B index 1; B's `low` falls to 0,
            // passes to A when B's frame is popped, and A then takes both off as a component of
            // size 2.
            if (low[size_t(p)] == index[size_t(p)]) {
                const int component = int(m_componentSize.size());
                int size = 0;
                int q = kNone;
                do {
                    q = stack.back();
                    stack.pop_back();
                    onStack[size_t(q)] = false;
                    m_component[size_t(q)] = component;
                    ++size;
                } while (q != p);
                m_componentSize.push_back(size);
            }
            calls.pop_back();
            if (!calls.empty()) {
                const int caller = calls.back().person;
                // What the parent could reach, its caller can reach too.
                low[size_t(caller)] = std::min(low[size_t(caller)], low[size_t(p)]);
            }
        }
    }
    return true;
}

// The walk in depth inside each component, along the links the children
// stand on: a link that reaches a person still on the path closes a loop,
// and its child moves on to its next link.
bool Graph::walk()
{
    const size_t persons = m_ids.size();
    enum : char { Unseen, Open, Done };
    // Shared by all the roots, so a person marked Done is not walked again from a later one.
    std::vector<char> state(persons, Unseen);
    struct Frame {
        int person;
        int side;
    };
    std::vector<Frame> path;
    // From the parents of the latest links inside a component first.
    const auto sameGroup = [&](int child, int p) {
        // A component of one person can hold no loop but a link to itself, which standing() deals
        // with.
        return p != kNone && child != kNone && m_component[size_t(p)] == m_component[size_t(child)]
            && m_componentSize[size_t(m_component[size_t(p)])] > 1;
    };
    // Take A child of B, B child of C and C child of A, as links 0, 1 and 2. The walk starts at A,
    // the parent in link 2, goes on to B and C, and finds A still open from C: link 2, the latest,
    // is the one refused.
    for (int k = int(m_links.size()) - 1; k >= 0; --k) {
        for (const int root : { m_father[size_t(k)], m_mother[size_t(k)] }) {
            if (!sameGroup(m_child[size_t(k)], root) || state[size_t(root)] != Unseen)
                continue;
            state[size_t(root)] = Open;
            path.push_back({ root, 0 });
            while (!path.empty()) {
                if (!goOn())
                    return false;
                Frame &frame = path.back();
                const int p = frame.person;
                const int link = m_standing[size_t(p)];
                // No link left, or both parents seen: the person leaves the path.
                if (link == kNone || frame.side == 2) {
                    state[size_t(p)] = Done;
                    path.pop_back();
                    continue;
                }
                // The side advances before the push below, which may move the frames.
                const int next = parent(link, frame.side++);
                // A parent in another component cannot lead back to this person, so it can close
                // no loop.
                if (next == kNone || m_component[size_t(next)] != m_component[size_t(p)])
                    continue;
                // The child stays open on the path and starts again with the father of its next
                // link. Both the refusal and the new standing link must be set, or the same loop
                // would be met again.
                if (state[size_t(next)] == Open) {
                    m_refused[size_t(link)] = true;
                    m_standing[size_t(p)] = standing(m_nextOfChild[size_t(link)]);
                    frame.side = 0;
                } else if (state[size_t(next)] == Unseen) {
                    state[size_t(next)] = Open;
                    path.push_back({ next, 0 });
                }
            }
        }
    }
    return true;
}

bool Graph::run(Result &result)
{
    build();
    // The order matters: components() reads the lists that build() threads, and walk() needs the
    // component numbers and the standing links.
    if (!goOn() || !components() || !walk())
        return false;
    for (size_t p = 0; p < m_ids.size(); ++p) {
        const int link = m_standing[p];
        // A child whose links were all refused gets no entry in either map.
        if (link == kNone)
            continue;
        const Link &chosen = m_links.at(link);
        result.parents.insert(m_ids[p], { chosen.father, chosen.mother });
        result.unions.insert(m_ids[p], chosen.union_);
    }
    // Links behind the one a child stands on were never tried, so they are not reported even if
    // they would close a loop.
    for (qsizetype k = 0; k < m_links.size(); ++k) {
        if (m_refused[size_t(k)])
            result.loops << m_links.at(k).fileLine;
    }
    return goOn();
}

} // namespace

Result resolve(const QList<Link> &links, const std::function<bool()> &carryOn)
{
    Result result;
    Graph graph(links, carryOn);
    if (!graph.run(result)) {
        // run() may already have filled the maps when its last check stops it, so the partial
        // result is dropped.
        result = Result {};
        result.stopped = true;
    }
    return result;
}

} // namespace KLGedcomParentLinks
