/*
 * Feeds the children list of the family core from the children held by the owner, and hands
 * selections, clicks and a new order back. Identifiers and rows follow enfants() in one order, so
 * a row number of the view can serve directly as an index into it. Without an owner the lists are
 * empty and the selection is -1.
 */
#include "MainDocument/Noyau/KLNoyauEnfantsController.h"

#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Noyau/KLNoyauListeView.h"

#include <QDebug>

KLNoyauEnfantsController::KLNoyauEnfantsController(
    MyDocument *document, std::unique_ptr<KLNoyauListeView> view)
    : KLNoyauListeController(document, std::move(view), 1)
{
}

void KLNoyauEnfantsController::selectionDidChange()
{
    if (owner() && view())
        owner()->selectChildByIndex(view()->firstSelectedRow());
}

void KLNoyauEnfantsController::didClickOnList()
{
    if (owner())
        owner()->relationEnfantConjoint();
}

void KLNoyauEnfantsController::moveEnfantsToPC(QObject *sender)
{
    if (!owner() || !view())
        return;
    const int row = view()->rowOfControl(sender);
    const QList<KLIndividu> &enfants = owner()->enfants();
    // The row comes from the view and the list from the owner, so the index is checked before
    // at(), which requires a valid one.
    if (row < 0 || row >= enfants.size()) {
        qWarning("moveEnfantsToPC: the control is in no row of the children");
        return;
    }
    // Keep this call last: it changes the centre person, and enfants may refer to the owner's own
    // list.
    owner()->loadPCWithCodeID(enfants.at(row).codeID(), false);
}

QList<qint64> KLNoyauEnfantsController::elementIDs() const
{
    QList<qint64> ids;
    if (owner()) {
        for (const KLIndividu &child : owner()->enfants())
            ids.append(child.codeID());
    }
    return ids;
}

QVariantList KLNoyauEnfantsController::rowObjects() const
{
    QVariantList rows;
    if (owner()) {
        for (const KLIndividu &child : owner()->enfants())
            rows.append(rowObject(child));
    }
    return rows;
}

int KLNoyauEnfantsController::ownerSelection() const
{
    return owner() ? owner()->indexOfSelectedChild() : -1;
}

bool KLNoyauEnfantsController::storeOrdre(const QList<qint64> &ordre)
{
    return mainDocument() && KLRequeteUnions(mainDocument()).saveOrdreEnfants(ordre).ok();
}
