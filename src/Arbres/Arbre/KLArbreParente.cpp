// The relatives of a box that the selection takes (its ascendancy and its
// descendancy), and the box parameter changes the palettes send. The walks
// keep their own stack and the boxes already seen, so that a damaged file
// whose links loop still ends.
#include "Arbres/Arbre/KLArbre.h"

#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Database/Objets DB/KLIndividuArbre.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <limits>
#include <vector>

namespace
{

using Case = KLArbreCaseIndividuView;

// Pre-order walk from a box: each box taken once, then its next boxes in the
// order given (pushed in reverse so that the first is visited first).
QList<Case *> parcours(Case *depart, const std::function<void(Case *, QList<Case *> &)> &suivants)
{
    QList<Case *> out;
    if (!depart)
        return out;
    QSet<const Case *> vus;
    std::vector<Case *> pile { depart };
    QList<Case *> prochains;
    while (!pile.empty()) {
        Case *caseView = pile.back();
        pile.pop_back();
        if (!caseView || vus.contains(caseView))
            continue;
        vus.insert(caseView);
        out.append(caseView);
        prochains.clear();
        suivants(caseView, prochains);
        for (auto it = prochains.crbegin(); it != prochains.crend(); ++it)
            pile.push_back(*it);
    }
    return out;
}

} // namespace

QList<KLArbreCaseIndividuView *> KLArbre::ascendanceForIndiId(qint64 caseID) const
{
    const bool eventail = m_infos.isArbreEventail();
    // Descendants' boxes by their descent number, made on first need.
    QHash<QString, QList<Case *>> parNumero;
    bool numerosFaits = false;
    return parcours(caseIndividuById(caseID), [&](Case *caseView, QList<Case *> &parents) {
        const qint64 generation = caseView->generation();
        if (generation == -1) {
            parents.append(caseIndividuById(1));
        } else if (generation <= -2) {
            if (!caseView->mainIndi())
                return;
            if (!numerosFaits) {
                for (const auto &box : m_arrCasesIndi) {
                    if (box && box->mainIndi())
                        parNumero[box->mainIndi()->strNumDescArbre()].append(box.get());
                }
                numerosFaits = true;
            }
            const QString parent
                = KLArbreIndisLoader::numPelissierParentForNumEnfant(caseView->mainIndi()->strNumDescArbre());
            parents.append(parNumero.value(parent));
        } else if (eventail) {
            const qint64 id = caseView->caseID();
            if (id > 0 && id <= std::numeric_limits<qint64>::max() / 2 - 1) {
                parents.append(caseIndividuById(2 * id));
                parents.append(caseIndividuById(2 * id + 1));
            }
        } else if (const KLArbreGeneration *rang = generationByNumber(generation + 1)) {
            parents.append(rang->casePereWithEnfantId(caseView->caseID()));
            parents.append(rang->caseMereWithEnfantId(caseView->caseID()));
        }
    });
}

QList<KLArbreCaseIndividuView *> KLArbre::descendanceForIndiId(qint64 caseID) const
{
    return parcours(caseIndividuById(caseID), [this](Case *caseView, QList<Case *> &enfants) {
        if (caseView->generation() > 0)
            enfants.append(caseIndividuById(caseView->caseID() / 2));
        else
            enfants.append(caseView->casesEnfants());
    });
}

void KLArbre::changeParametreCase(int code, const QVariant &value)
{
    if (!m_selection)
        return;
    m_selection->changeParametreCase(code, value);
}
