/*
 * Presents one table of KLSaisieParenteContenu to Qt's views, each column being known by its name.
 * Values, flags and buttons are asked of the content at each call; only the number of rows is
 * kept, in m_rows, so recharger() must follow any change in that number. The rafraichir methods
 * announce new contents without touching the count. Edits leave through the m_ecriture callback,
 * and without it setData() refuses everything.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableModel.h"

#include "Outils/Categories/KLStringCat.h"

#include <QPainter>
#include <QPainterPath>

namespace Col = KLSaisieParenteColonnes;

namespace
{

// The header of a column: a short title, or an image for the narrow ones.
QString titleKey(const QString &colonne)
{
    // A column named "lit" gives the key KLLOC_SAISIEPARENTE_COL_LIT, so a new titled column needs
    // a matching entry in the strings.
    return QStringLiteral("KLLOC_SAISIEPARENTE_COL_") + colonne.toUpper();
}

// An image of the resources, else a small drawn stand-in of the same meaning.
QPixmap drawnImage(const QString &name, const QColor &fill, bool arrow)
{
    QPixmap pixmap(QStringLiteral(":/images/") + name);
    // Scaled to fit within 14 by 14 without distortion: an image of 24 by 12 becomes 14 by 7.
    if (!pixmap.isNull())
        return pixmap.scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap = QPixmap(14, 14);
    // A new pixmap has undefined contents, so it is cleared before the drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(fill);
    if (arrow) {
        QPainterPath path;
        path.moveTo(3, 2);
        path.lineTo(12, 7);
        path.lineTo(3, 12);
        // Draws the third side; without it the arrow would be filled but its left edge would have
        // no outline.
        path.closeSubpath();
        painter.drawPath(path);
    } else {
        // A pencil across the square.
        painter.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 2, 2);
        painter.setPen(QPen(QColor(60, 60, 60), 1.6));
        painter.drawLine(QPointF(4, 10), QPointF(10, 4));
    }
    return pixmap;
}

} // namespace

KLSaisieParenteTableModel::KLSaisieParenteTableModel(
    KLSaisieParenteTable table, const KLSaisieParenteContenu &contenu, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_contenu(contenu)
    , m_colonnes(KLSaisieParenteContenu::colonnes(table))
    , m_rows(contenu.nombreLignes(table))
{
}

QPixmap KLSaisieParenteTableModel::image(KLSaisieParenteImage image)
{
    switch (image) {
    case KLSaisieParenteImage::aucune:
        break;
    case KLSaisieParenteImage::flecheBlanche:
        return drawnImage(QStringLiteral("Fleche_bouton_selection_12.png"), Qt::white, true);
    case KLSaisieParenteImage::flecheRouge:
        return drawnImage(QStringLiteral("Fleche_bouton_highlight_12.png"), QColor(220, 40, 40), true);
    case KLSaisieParenteImage::boutonEdit:
        return drawnImage(QStringLiteral("Edit.png"), QColor(245, 245, 245), false);
    case KLSaisieParenteImage::saisieFlash:
        return drawnImage(QStringLiteral("recherche.png"), QColor(245, 245, 245), false);
    }
    // Reached for aucune: an empty pixmap, so the cell shows no image.
    return {};
}

bool KLSaisieParenteTableModel::isCheckColumn(const QString &colonne)
{
    // These columns hold a yes or no, shown as a check box through CheckStateRole and never as
    // text.
    return colonne == Col::secondaire || colonne == Col::sansPosterite || colonne == Col::sansAlliance;
}

bool KLSaisieParenteTableModel::isButtonColumn(const QString &colonne)
{
    return colonne == Col::saisieFlash || colonne == Col::saisieConjoint;
}

bool KLSaisieParenteTableModel::isPopUpColumn(const QString &colonne)
{
    // Cells whose text is the title of a choice, not the stored value; data() and flags() then
    // treat nombreUnions apart from the rest.
    return colonne == Col::lit || colonne == Col::nombreUnions || colonne == Col::typeEventNaissance
        || colonne == Col::typeEventDeces || colonne == Col::typeEventUnion;
}

void KLSaisieParenteTableModel::recharger()
{
    beginResetModel();
    // The count changes between the two reset calls, so no view works with a number it was not
    // told of. The reset also drops selections and persistent indexes.
    m_rows = m_contenu.nombreLignes(m_table);
    endResetModel();
}

void KLSaisieParenteTableModel::rafraichirLignes(const QList<int> &rows)
{
    const int last = columnCount() - 1;
    for (int row : rows) {
        // Rows out of range are skipped, so a caller may pass rows that no longer exist.
        if (row >= 0 && row < rowCount() && last >= 0)
            emit dataChanged(index(row, 0), index(row, last));
    }
}

void KLSaisieParenteTableModel::rafraichirBoutons()
{
    const int rows = rowCount();
    // With no rows the last index below would be at row -1, which is invalid.
    if (rows == 0)
        return;
    for (const QString &colonne : m_colonnes) {
        // The prefix test takes in every column whose name begins with that of the first names.
        if (isButtonColumn(colonne) || colonne.startsWith(Col::prenoms)) {
            const int column = columnOf(colonne);
            // Naming the roles tells the views that only images and buttons changed, not the
            // values.
            emit dataChanged(index(0, column), index(rows - 1, column),
                { Qt::DecorationRole, BoutonRole, PrenomUsuelRole });
        }
    }
}

void KLSaisieParenteTableModel::rafraichirCellule(int row, const QString &colonne)
{
    const QModelIndex cell = index(row, columnOf(colonne));
    // A column this table does not have gives an invalid index, and nothing is announced.
    if (isCell(cell))
        emit dataChanged(cell, cell);
}

bool KLSaisieParenteTableModel::isCell(const QModelIndex &index) const
{
    // Also refuses an index kept from before a reload: when the rows go from 5 to 3, an old index
    // on row 4 no longer reaches the content.
    return index.isValid() && index.model() == this && index.row() < rowCount()
        && index.column() < columnCount();
}

int KLSaisieParenteTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no children under its cells, hence 0 for any valid parent.
    return parent.isValid() ? 0 : m_rows;
}

int KLSaisieParenteTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colonnes.size());
}

QVariant KLSaisieParenteTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    const int row = index.row();
    const QString &colonne = m_colonnes.at(index.column());
    switch (role) {
    case ColonneRole:
        return colonne;
    case Qt::DisplayRole:
        // No text beside a check box or a button image.
        if (isCheckColumn(colonne) || isButtonColumn(colonne))
            return {};
        if (isPopUpColumn(colonne))
            return m_contenu.titrePopUp(m_table, row, colonne);
        return m_contenu.valeur(m_table, row, colonne).toString();
    case Qt::EditRole:
        // The value keeps its type here, where the display gives text. For a pop-up column the two
        // differ in substance: the lit cell displays a title while its edit value is a number.
        return m_contenu.valeur(m_table, row, colonne);
    case Qt::CheckStateRole:
        if (!isCheckColumn(colonne))
            return {};
        return m_contenu.valeur(m_table, row, colonne).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        if (!isButtonColumn(colonne))
            return {};
        return image(m_contenu.bouton(m_table, row, colonne, vue()).image);
    case BoutonRole:
        if (!isButtonColumn(colonne))
            return {};
        return QVariant::fromValue(m_contenu.bouton(m_table, row, colonne, vue()));
    case PrenomsRole:
        if (!colonne.startsWith(Col::prenoms))
            return {};
        return QVariant::fromValue(m_contenu.prenomsFormates(m_table, row, colonne));
    case PrenomUsuelRole:
        return m_contenu.showsPrenomUsuelButton(m_table, row, colonne, vue());
    case Qt::ToolTipRole: {
        const QString tip = m_toolTip ? m_toolTip(row, colonne) : QString();
        // An empty text becomes no value at all, which leaves KLSaisieParentePopUpCells free to
        // show the full text of a cut cell.
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case PopUpRole:
        // The unions on offer are held by the model, while the event types depend on the column
        // alone. nombreUnions has no list, as its menu is opened from outside the model.
        if (colonne == Col::lit)
            return m_choixLits;
        if (isPopUpColumn(colonne) && colonne != Col::nombreUnions)
            return KLSaisieParenteContenu::choixTypes(colonne);
        return {};
    case Qt::TextAlignmentRole:
        if (isPopUpColumn(colonne) || colonne == Col::ordre || colonne == Col::sexe || colonne == Col::type)
            return int(Qt::AlignCenter);
        return {};
    default:
        break;
    }
    return {};
}

bool KLSaisieParenteTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isCell(index) || !m_ecriture)
        return false;
    QVariant written = value;
    // A check state arrives as a number and is written as a boolean; only Qt::Checked gives true.
    if (role == Qt::CheckStateRole)
        written = value.toInt() == Qt::Checked;
    else if (role != Qt::EditRole)
        return false;
    // A refused write announces nothing and returns false, so the view keeps the old value.
    if (!m_ecriture(m_table, index.row(), m_colonnes.at(index.column()), written))
        return false;
    // Only the written cell is announced; other cells affected by the write need the rafraichir
    // methods.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags KLSaisieParenteTableModel::flags(const QModelIndex &index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    const QString &colonne = m_colonnes.at(index.column());
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    // Enabled and editable are separate answers of the content: a cell can be enabled for clicks
    // without accepting any typing.
    if (m_contenu.isEnabled(m_table, index.row(), colonne))
        flags |= Qt::ItemIsEnabled;
    if (isButtonColumn(colonne))
        return flags;
    // The spouses menu of a child only opens the spouse entry: nothing is typed there.
    if (colonne == Col::nombreUnions)
        return flags;
    const bool editable = m_contenu.editable(m_table, index.row(), colonne).editable;
    if (isCheckColumn(colonne)) {
        // A check column is never marked editable, so no text editor opens; a click reaches
        // setData() with CheckStateRole instead.
        if (editable)
            flags |= Qt::ItemIsUserCheckable;
    } else if (editable) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant KLSaisieParenteTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The rows have no headers, and a section out of range gives nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_colonnes.size())
        return {};
    const QString &colonne = m_colonnes.at(section);
    if (role == Qt::DisplayRole) {
        // The role and the one-letter pop-ups of event types need no title.
        if (isButtonColumn(colonne) || colonne == Col::separatorUnion || colonne == Col::type
            || colonne == Col::typeEventNaissance || colonne == Col::typeEventDeces
            || colonne == Col::typeEventUnion)
            return QString();
        return KLStringCat::localizedStringForKey(titleKey(colonne));
    }
    if (role == Qt::DecorationRole && isButtonColumn(colonne))
        return image(KLSaisieParenteImage::boutonEdit);
    return {};
}
