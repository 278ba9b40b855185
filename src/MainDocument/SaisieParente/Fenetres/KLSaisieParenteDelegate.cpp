/*
 * Paints, edits and handles clicks for table cells, choosing the treatment from the roles the
 * model answers for an index rather than from column numbers. Painting goes through paint, which
 * adds the drag highlight when needed, then paintCell, which separates button columns, formatted
 * first names and ordinary cells. Editing runs createEditor, setEditorData and setModelData in
 * turn, and a cell with pop-up choices gets a combo box in all three. Clicks reach editorEvent,
 * which reports button actions through the m_buttons handler instead of running them itself. Both
 * handlers are optional and tested before each call.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteDelegate.h"

#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableModel.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace Col = KLSaisieParenteColonnes;

namespace
{

// Columns are recognised by the identifier the model gives, not by position, so the tests below
// hold whatever the order of the columns.
QString colonneOf(const QModelIndex &index)
{
    return index.data(KLSaisieParenteTableModel::ColonneRole).toString();
}

} // namespace

KLSaisieParenteDelegate::KLSaisieParenteDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// The button is 14 by 14, centred 9 pixels left of the cell's last pixel. In a cell covering x 0
// to 99 the centre is 90 and the button covers 84 to 97. Painting and hit testing both call this,
// so the clickable area follows the drawn one.
QRect KLSaisieParenteDelegate::prenomUsuelButtonRect(const QRect &cell)
{
    QRect button(0, 0, 14, 14);
    button.moveCenter(QPoint(cell.right() - 9, cell.center().y()));
    return button;
}

void KLSaisieParenteDelegate::paintPrenomUsuelButton(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The role tested here is the one editorEvent tests before it takes a click: the button
    // answers only where it is drawn.
    if (!index.data(KLSaisieParenteTableModel::PrenomUsuelRole).toBool())
        return;
    painter->drawPixmap(prenomUsuelButtonRect(option.rect),
        KLSaisieParenteTableModel::image(KLSaisieParenteImage::flecheBlanche));
}

void KLSaisieParenteDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const KLSaisieParenteTableView *>(option.widget);
    // The cast gives null when the painting widget is not one of the family tables, and the cell
    // is then drawn without any highlight.
    if (!view || !index.isValid() || view->hoveredPlaceCell() != index) {
        paintCell(painter, option, index);
        return;
    }
    // The place cell a dragged place would go to: pale yellow under the
    // cell's text, ringed in the focus colour.
    QStyleOptionViewItem plain = option;
    // A selected cell would draw its selection background over the yellow and use the highlighted
    // text colour, so the state is removed from a copy of the option.
    plain.state &= ~QStyle::State_Selected;
    painter->fillRect(option.rect, QColor(255, 255, 204));
    paintCell(painter, plain, index);
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on its path. Moving the rectangle in by 1 on each side keeps the
    // whole ring inside the cell, so no neighbour has to be repainted.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void KLSaisieParenteDelegate::paintCell(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString colonne = colonneOf(index);
    if (KLSaisieParenteTableModel::isButtonColumn(colonne)) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The style draws only the background and the state of the cell. With the icon left in,
        // the image would appear twice: once where the style puts it and once centred below.
        opt.icon = QIcon();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!pixmap.isNull()) {
            QRect target(QPoint(), pixmap.size());
            target.moveCenter(option.rect.center());
            painter->drawPixmap(target, pixmap);
        }
        return;
    }
    const KLAttributedString prenoms
        = index.data(KLSaisieParenteTableModel::PrenomsRole).value<KLAttributedString>();
    // The test is on the start of the identifier, so each column whose identifier extends this
    // prefix is drawn the same way. Empty first names go on to the standard drawing.
    if (colonne.startsWith(Col::prenoms) && !prenoms.isEmpty()) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // With its text cleared, the style paints just the background and selection; the layout
        // below then writes the names once, with their underline.
        opt.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextLayout layout(prenoms.string(), opt.font);
        // Only the underline of the usual first name is taken from the
        // formatted text: the font and colour stay those of the table.
        QList<QTextLayout::FormatRange> ranges;
        for (const QTextLayout::FormatRange &range : prenoms.formats()) {
            if (!range.format.fontUnderline())
                continue;
            QTextLayout::FormatRange underline = range;
            underline.format = QTextCharFormat();
            underline.format.setFontUnderline(true);
            ranges << underline;
        }
        layout.setFormats(ranges);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The width is far beyond any cell so that the names stay on one line. What does not fit
        // is cut by the clip rectangle, without an ellipsis.
        line.setLineWidth(1e6);
        layout.endLayout();
        const QRect text = option.rect.adjusted(4, 0, -4, 0);
        painter->save();
        painter->setClipRect(text);
        painter->setPen(opt.palette.color(
            option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, QPointF(text.left(), text.top() + (text.height() - line.height()) / 2));
        painter->restore();
        // Drawn last, the button lies over the end of a long text.
        paintPrenomUsuelButton(painter, option, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    paintPrenomUsuelButton(painter, option, index);
}

QWidget *KLSaisieParenteDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An empty list means the cell has no pop-up and gets the standard editor.
    const QStringList choices = index.data(KLSaisieParenteTableModel::PopUpRole).toStringList();
    if (!choices.isEmpty()) {
        auto *combo = new QComboBox(parent);
        combo->addItems(choices);
        // A choice ends the edit at once.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // The value is committed before the editor closes, since closing alone would drop the
            // choice. The signal comes from a user's choice only, so the index set by
            // setEditorData does not end the edit. The casts are needed because this method is
            // const and the signals are not.
            emit const_cast<KLSaisieParenteDelegate *>(this)->commitData(combo);
            emit const_cast<KLSaisieParenteDelegate *>(this)->closeEditor(combo);
        });
        if (m_created)
            m_created(combo, index);
        return combo;
    }
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor && m_created)
        m_created(editor, index);
    return editor;
}

void KLSaisieParenteDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The clamp keeps the index within the list: a value of 3 selects index 2, while 0 gives -1
    // and is brought up to 0, the first choice. It relies on the list having at least one entry,
    // which createEditor ensures.
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Pop-up values are the choice's position plus one.
        combo->setCurrentIndex(std::clamp(index.data(Qt::EditRole).toInt() - 1, 0, combo->count() - 1));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void KLSaisieParenteDelegate::setModelData(
    QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // The reverse of setEditorData: index 2 is stored as 3.
        model->setData(index, combo->currentIndex() + 1, Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool KLSaisieParenteDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (KLSaisieParenteTableModel::isButtonColumn(colonneOf(index))) {
        // The action runs on release, not on press. Other events are left unhandled so that the
        // view can still treat the press as a selection.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto bouton = index.data(KLSaisieParenteTableModel::BoutonRole).value<KLSaisieParenteBouton>();
        if (bouton.enabled && bouton.action != KLSaisieParenteAction::aucune && m_buttons)
            m_buttons(bouton.action, index.row(), colonneOf(index));
        // The release is consumed even when the button is disabled or has no action.
        return true;
    }
    // The usual-first-name button of the selected first names.
    if (event->type() == QEvent::MouseButtonRelease
        && index.data(KLSaisieParenteTableModel::PrenomUsuelRole).toBool()
        && prenomUsuelButtonRect(option.rect)
               .contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        if (m_buttons)
            m_buttons(KLSaisieParenteAction::openMenuPrenomUsuel, index.row(), colonneOf(index));
        return true;
    }
    // The standard handling remains for the other cells; it is what toggles the check boxes.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
