/*
 * Feeds the spouse list of the family core from the unions held by its owner, a KLIndiNavigation.
 * Identifiers, order and rows are all built by walking unions() in the same order, so one index
 * means the same union in each of them. Selections and clicks travel the other way, from the view
 * to the owner. Without an owner the lists are empty and the selection is -1.
 */
#include "MainDocument/Noyau/KLNoyauConjointsController.h"

#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Noyau/KLNoyauListeView.h"

KLNoyauConjointsController::KLNoyauConjointsController(
    MyDocument *document, std::unique_ptr<KLNoyauListeView> view)
    : KLNoyauListeController(document, std::move(view), 0)
{
}

void KLNoyauConjointsController::selectionDidChange()
{
    if (owner() && view())
        owner()->selectUnionByIndex(view()->firstSelectedRow());
}

void KLNoyauConjointsController::didClickOnList()
{
    if (owner())
        owner()->relationConjointEnfants();
}

namespace
{

// One identifier per union of the owner.
template <typename Id> QList<qint64> unionIDs(const KLIndiNavigation *owner, Id id)
{
    QList<qint64> ids;
    if (owner) {
        for (const KLCoupleUnionConjoint &pair : owner->unions())
            ids.append(id(pair));
    }
    return ids;
}

} // namespace

QList<qint64> KLNoyauConjointsController::elementIDs() const
{
    return unionIDs(owner(), [](const KLCoupleUnionConjoint &pair) { return pair.conjoint().codeID(); });
}

// The order belongs to the unions, not to the spouses: spouse 12 in union 40 gives 40 here and 12
// in elementIDs().
QList<qint64> KLNoyauConjointsController::orderIDs() const
{
    return unionIDs(owner(), [](const KLCoupleUnionConjoint &pair) { return pair.couple().codeID(); });
}

QVariantList KLNoyauConjointsController::rowObjects() const
{
    QVariantList rows;
    if (!owner())
        return rows;
    // The spouses and unions as the owner loaded them.
    for (const KLCoupleUnionConjoint &pair : owner()->unions()) {
        QVariantMap row = rowObject(pair.conjoint());
        row.insert(QStringLiteral("unionID"), QVariant::fromValue(pair.couple().codeID()));
        // A pair whose union identifier is 0 or less still gets its row and its unionID, but no
        // unionText key.
        if (pair.couple().codeID() > 0)
            row.insert(QStringLiteral("unionText"), pair.couple().strMarFull());
        rows.append(row);
    }
    return rows;
}

int KLNoyauConjointsController::ownerSelection() const
{
    return owner() ? owner()->indexOfSelectedUnion() : -1;
}

bool KLNoyauConjointsController::storeOrdre(const QList<qint64> &ordre)
{
    // Without a document the answer is false and no query object is built.
    return mainDocument() && KLRequeteUnions(mainDocument()).saveOrdreUnions(ordre).ok();
}
