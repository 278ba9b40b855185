/*
 * Turns the columns of a table view into a storable list and rebuilds them from such a list, with
 * the column type written as decimal text serving as the identifier in both directions. Reading
 * goes from the view's model to type and width pairs, then to text entries, to which the first
 * sort order is added for a preset. Loading goes the other way, and the catalogue's functions
 * decide which types appear, which can sort and what their titles are. A view without a columns
 * model reads as empty and is left untouched by the loading functions.
 */
#include "Listes/Fenetres/KLListeTableViewColonnes.h"

#include "Listes/KLListe.h"
#include "Outils/Categories/Fenetres/KLTableViewCat.h"

#include <QAbstractItemView>
#include <QSet>

#include <cmath>

namespace KLListeTableViewColonnes
{

QList<KLListeColonne> colonnesForTableView(const QAbstractItemView *view)
{
    QList<KLListeColonne> colonnes;
    const KLTableColumnsModel *model = KLTableViewCat::columnsModel(view);
    if (!model)
        return colonnes;
    // The display order gives the model indexes as the user arranged them, so a column that was
    // dragged is stored at its new place.
    for (int column : KLTableViewCat::columnsInDisplayOrder(view)) {
        bool ok = false;
        const qint64 type = model->tableColumns().at(column).identifier.toLongLong(&ok);
        if (ok)
            colonnes.append({ type, KLTableViewCat::widthOfColumn(view, column) });
    }
    return colonnes;
}

QStringList getArrayColonnesForTableView(const QAbstractItemView *view)
{
    return KLListeColonnes::entreesForColonnes(colonnesForTableView(view), KLTableViewCat::tableWidth(view));
}

KLListeTableState tableStateForTableView(const QAbstractItemView *view)
{
    KLListeTableState state;
    state.colonnes = getArrayColonnesForTableView(view);
    // With no model or no active sort, the state keeps its default sort fields. Further
    // descriptors after the first are not stored.
    if (const KLTableColumnsModel *model = KLTableViewCat::columnsModel(view);
        model && !model->sortDescriptors().isEmpty()) {
        state.colonneTriee = model->sortDescriptors().first().key;
        state.triAsc = model->sortDescriptors().first().ascending;
    }
    return state;
}

void addTableColumnWithTypeColonne(QAbstractItemView *view, int typeListe, qint64 typeColonne,
    const QString &texte, const QString &hint, double width, const std::optional<KLSortDescriptor> &sort)
{
    const QString identifier = QString::number(typeColonne);
    if (KLListeColonnes::estColonneCaseACocher(typeListe, typeColonne))
        KLTableViewCat::addCheckBoxTableColumnWithIdentifier(view, identifier, texte, hint, width, sort);
    else
        KLTableViewCat::addTableColumnWithIdentifier(view, identifier, texte, hint, width, sort);
}

namespace
{

std::optional<KLSortDescriptor> prototype(qint64 typeColonne, const KLListeColonnesCatalogue &catalogue)
{
    // A catalogue whose function is unset makes no column sortable; calling an empty std::function
    // would throw, hence the test before the call.
    if (catalogue.peutTrier && catalogue.peutTrier(typeColonne))
        return KLSortDescriptor { QString::number(typeColonne), true };
    return std::nullopt;
}

void addColonne(
    QAbstractItemView *view, qint64 typeColonne, double largeur, const KLListeColonnesCatalogue &catalogue)
{
    addTableColumnWithTypeColonne(view, catalogue.typeListe, typeColonne,
        catalogue.intituleCourt ? catalogue.intituleCourt(typeColonne) : QString(),
        catalogue.intitule ? catalogue.intitule(typeColonne) : QString(), largeur,
        prototype(typeColonne, catalogue));
}

} // namespace

bool estColonneAffichee(const QAbstractItemView *view, qint64 typeColonne)
{
    const KLTableColumnsModel *model = KLTableViewCat::columnsModel(view);
    return model && model->columnWithIdentifier(QString::number(typeColonne)) >= 0;
}

bool didChooseTypeColonne(
    QAbstractItemView *view, qint64 typeColonne, const KLListeColonnesCatalogue &catalogue)
{
    const KLTableColumnsModel *model = KLTableViewCat::columnsModel(view);
    if (!model)
        return false;
    const qsizetype count = model->tableColumns().size();
    // A shown type is taken away and any other is added, so choosing the same type twice in a
    // table of several columns removes it and then puts it back at the end.
    if (estColonneAffichee(view, typeColonne)) {
        // The last column is never removed.
        return count > 1
            && KLTableViewCat::removeTableColumnWithIdentifier(view, QString::number(typeColonne));
    }
    // The count includes the column about to be added: in a table 1000 wide with 3 columns, the
    // new one gets floor(1000 / 4) = 250. The existing columns are not resized here.
    const double largeur = std::floor(KLTableViewCat::tableWidth(view) / double(count + 1));
    addColonne(view, typeColonne, largeur, catalogue);
    return true;
}

void loadColonnesWithArray(
    QAbstractItemView *view, const QStringList &colonnes, const KLListeColonnesCatalogue &catalogue)
{
    if (!KLTableViewCat::columnsModel(view))
        return;
    // The width before anything changes.
    const double largeur = KLTableViewCat::tableWidth(view);
    // The width has to be read before this call, since the table's width can depend on the columns
    // being deleted and the stored percentages are converted with it.
    KLTableViewCat::deleteAllColumn(view);
    // Unlike sorting, showing is allowed by default: without this function in the catalogue, each
    // type passes.
    const auto peutAfficher
        = [&](qint64 type) { return !catalogue.peutAfficher || catalogue.peutAfficher(type); };
    for (const KLListeColonne &colonne : KLListeColonnes::colonnesForEntrees(colonnes, largeur, peutAfficher))
        addColonne(view, colonne.typeColonne, colonne.largeur, catalogue);
}

void loadTableState(
    QAbstractItemView *view, const KLListeTableState &state, const KLListeColonnesCatalogue &catalogue)
{
    KLTableColumnsModel *model = KLTableViewCat::columnsModel(view);
    if (!model)
        return;
    loadColonnesWithArray(view, state.colonnes, catalogue);
    QList<KLSortDescriptor> descriptors;
    if (!state.colonneTriee.isEmpty())
        descriptors.append({ state.colonneTriee, state.triAsc });
    // Set even when the list is empty, which clears a sort order left from the previous preset. It
    // follows the rebuilding of the columns, so the indicator updated next finds the new ones.
    model->setSortDescriptors(descriptors);
    KLTableViewCat::updateSortIndicator(view);
}

} // namespace KLListeTableViewColonnes

KLListeColonnesCatalogue KLListeTableViewColonnes::catalogueForListe(const KLListe &liste)
{
    QSet<qint64> affichables;
    for (const KLListeColonneMenu &item : liste.listeColonneToShow()) {
        if (item.sorte == KLListeColonneMenu::Sorte::Colonne)
            affichables.insert(item.typeColonne);
    }
    KLListeColonnesCatalogue c;
    c.typeListe = liste.typeListe();
    // The set is captured by value, so this answer is fixed when the catalogue is made, while the
    // three functions below question the list at each call through a plain pointer.
    c.peutAfficher = [affichables](qint64 type) { return affichables.contains(type); };
    c.peutTrier = [l = &liste](qint64 type) { return l->canDoTriOnTableColumn(type); };
    c.intituleCourt = [l = &liste](qint64 type) { return l->intituleCourtForTypeColonne(int(type)); };
    c.intitule = [l = &liste](qint64 type) { return l->intituleForTypeColonne(int(type)); };
    return c;
}
