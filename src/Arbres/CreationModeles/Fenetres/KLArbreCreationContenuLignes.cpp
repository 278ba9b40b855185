/*
 * Feeds the two one-column lists of content lines, a catalogue that acts as a drag source and a
 * list that also takes drops, and starts their drags. A drag carries one number: the line's type
 * from the catalogue, its row from the other list. A drop is decoded, checked and handed to the
 * m_depot callback; the model's own rows change through setLignes.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuLignes.h"

#include <QDrag>
#include <QMimeData>

#include <algorithm>

namespace Contenu = KLArbreCreationContenu;

KLArbreCreationContenuLignes::KLArbreCreationContenuLignes(
    bool catalogue, const QString &titre, QObject *parent)
    : QAbstractTableModel(parent)
    , m_catalogue(catalogue)
    , m_titre(titre)
{
}

// The full reset makes attached views drop their selection and current row, so a caller that wants
// a line to stay selected must select it again afterwards.
void KLArbreCreationContenuLignes::setLignes(const QList<int> &lignes)
{
    beginResetModel();
    m_lignes = lignes;
    endResetModel();
}

int KLArbreCreationContenuLignes::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lignes.size());
}

int KLArbreCreationContenuLignes::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KLArbreCreationContenuLignes::data(const QModelIndex &index, int role) const
{
    // A row past the list shows nothing.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_lignes.size())
        return {};
    return Contenu::libelle(m_lignes[index.row()]);
}

QVariant KLArbreCreationContenuLignes::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != 0)
        return {};
    return m_titre;
}

Qt::ItemFlags KLArbreCreationContenuLignes::flags(const QModelIndex &index) const
{
    // The invalid index stands for the space between and below the rows; without the drop flag
    // there, a line could be dropped onto a row but not inserted between two.
    if (!index.isValid())
        return m_catalogue ? Qt::NoItemFlags : Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (!m_catalogue)
        f |= Qt::ItemIsDropEnabled;
    return f;
}

QStringList KLArbreCreationContenuLignes::mimeTypes() const
{
    if (m_catalogue)
        return { Contenu::kDragCatalogue };
    return { Contenu::kDragInterne, Contenu::kDragCatalogue };
}

QMimeData *KLArbreCreationContenuLignes::mimeData(const QModelIndexList &indexes) const
{
    // Of several selected rows the topmost is dragged: rows 5, 2 and 3 give 2.
    int premiere = -1;
    for (const QModelIndex &index : indexes)
        if (index.isValid() && index.row() < m_lignes.size() && (premiere < 0 || index.row() < premiere))
            premiere = index.row();
    if (premiere < 0)
        return nullptr;
    m_initialDragPosition = premiere;
    auto *data = new QMimeData;
    if (m_catalogue)
        data->setData(Contenu::kDragCatalogue, Contenu::donneesGlisse(m_lignes[premiere]));
    else
        data->setData(Contenu::kDragInterne, Contenu::donneesGlisse(premiere));
    return data;
}

Qt::DropActions KLArbreCreationContenuLignes::supportedDragActions() const
{
    return m_catalogue ? Qt::CopyAction : Qt::MoveAction;
}

Qt::DropActions KLArbreCreationContenuLignes::supportedDropActions() const
{
    return m_catalogue ? Qt::IgnoreAction : Qt::CopyAction | Qt::MoveAction;
}

KLArbreCreationContenuLignes::Visee KLArbreCreationContenuLignes::visee(
    const QMimeData *data, int row, const QModelIndex &parent) const
{
    Visee v;
    if (m_catalogue || !data)
        return v;
    v.glisse = Contenu::glisseDesFormats(data->formats());
    if (v.glisse == Contenu::Glisse::Aucun)
        return v;
    v.valeur = Contenu::valeurGlisse(data->data(Contenu::formatDeGlisse(v.glisse)));
    // Qt gives row -1 for a drop onto an item, whose row is then the target, or onto empty space,
    // which means the end: 4 in a list of four lines.
    v.ligne = row >= 0 ? row : parent.isValid() ? parent.row() : int(m_lignes.size());
    return v;
}

bool KLArbreCreationContenuLignes::canDropMimeData(
    const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent) const
{
    const Visee v = visee(data, row, parent);
    // The test is whether a value was decoded, not whether it is non-zero, so dragging row 0
    // passes.
    return v.valeur && Contenu::depotAcceptable(v.glisse, v.ligne, m_lignes.size());
}

bool KLArbreCreationContenuLignes::dropMimeData(
    const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent) || !m_depot)
        return false;
    const Visee v = visee(data, row, parent);
    return m_depot(v.glisse, *v.valeur, v.ligne);
}

// Replaces Qt's own startDrag, which removes the selected rows after a move. The result of exec is
// ignored here, so moving a line is left to the drop callback.
void KLArbreCreationContenuTable::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty() || !model())
        return;
    QMimeData *data = model()->mimeData(indexes);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(supportedActions, defaultDropAction());
}
