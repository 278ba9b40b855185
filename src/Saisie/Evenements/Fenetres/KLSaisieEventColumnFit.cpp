/*
 * Sizes chosen table columns to their widest cell or title while calling the delegate once per
 * distinct content. Each fit builds a key from what a cell's width depends on, looks it up in the
 * kept widths and measures on a miss. The kept widths hold for one pair of table and header fonts
 * and one style, so they are dropped when any of these changes.
 */
#include "Saisie/Evenements/Fenetres/KLSaisieEventColumnFit.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <utility>

namespace
{

// The style option the table gives its delegate to measure a cell.
struct ViewOption : QTableView {
    // initViewItemOption() is protected in the view. Naming it through a derived struct gives a
    // member pointer that can be called on any table, so the table needs no subclass of its own.
    static QStyleOptionViewItem of(const QTableView &view)
    {
        QStyleOptionViewItem option;
        (view.*(&ViewOption::initViewItemOption))(&option);
        return option;
    }
};

// What a cell's measure depends on: its text, its font, its given size and
// its image.
QString contentKey(const QModelIndex &index)
{
    const QVariant display = index.data(Qt::DisplayRole);
    // The leading letter keeps an empty text ("t") apart from a missing one ("n"). The 0x1f
    // separators stop one part from running into the next.
    QString key = display.isValid() ? QStringLiteral("t") + display.toString() : QStringLiteral("n");
    key += QChar(0x1f);
    if (const QVariant font = index.data(Qt::FontRole); font.isValid())
        key += font.value<QFont>().key();
    key += QChar(0x1f);
    if (const QVariant size = index.data(Qt::SizeHintRole); size.isValid())
        key += QString::number(size.toSize().width());
    key += QChar(0x1f);
    const QVariant decoration = index.data(Qt::DecorationRole);
    // A cacheKey() names the pixel data, so copies of one image share a key and a repainted image
    // gets a new one.
    switch (decoration.typeId()) {
    case QMetaType::QImage:
        key += QString::number(decoration.value<QImage>().cacheKey());
        break;
    case QMetaType::QPixmap:
        key += QString::number(decoration.value<QPixmap>().cacheKey());
        break;
    case QMetaType::QIcon:
        key += QString::number(decoration.value<QIcon>().cacheKey());
        break;
    default:
        if (decoration.isValid())
            key += decoration.toString();
        break;
    }
    return key;
}

} // namespace

KLSaisieEventColumnFit::KLSaisieEventColumnFit(QTableView *view, QList<int> columns)
    : QObject(view)
    , m_view(view)
    , m_columns(std::move(columns))
{
    // Fixed stops the user and the header's own modes from changing the width; resizeSection() in
    // fit() still works on such a section.
    for (const int column : std::as_const(m_columns))
        m_view->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    m_view->installEventFilter(this);
}

bool KLSaisieEventColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    // A style change can leave both fonts as they were, which the comparison in fit() would not
    // notice, so the widths are dropped here first.
    if (watched == m_view && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        m_widths.clear();
        m_titleWidths.clear();
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void KLSaisieEventColumnFit::fit()
{
    QAbstractItemModel *model = m_view->model();
    if (!model)
        return;
    // The style may still set the font of a table not yet shown. Polishing first makes the
    // comparison below see the final font.
    m_view->ensurePolished();
    QHeaderView *header = m_view->horizontalHeader();
    // The event filter watches the table alone, so a new font on the header is caught here.
    if (m_view->font() != m_font || header->font() != m_headerFont) {
        m_widths.clear();
        m_titleWidths.clear();
        m_font = m_view->font();
        m_headerFont = header->font();
    }
    m_measures = 0;
    for (const int column : std::as_const(m_columns)) {
        if (column >= model->columnCount() || header->isSectionHidden(column))
            continue;
        const int hint = qMax(widthOf(column), titleWidthOf(column));
        // The header's limits win over the measure: a hint of 30 with a minimum of 40 gives 40.
        header->resizeSection(
            column, qBound(header->minimumSectionSize(), hint, header->maximumSectionSize()));
    }
}

int KLSaisieEventColumnFit::titleWidthOf(int column)
{
    // A title's room depends on its text (and its image) in the header's
    // font and style.
    QAbstractItemModel *model = m_view->model();
    const QVariant title = model->headerData(column, Qt::Horizontal, Qt::DisplayRole);
    const QVariant image = model->headerData(column, Qt::Horizontal, Qt::DecorationRole);
    QHeaderView *header = m_view->horizontalHeader();
    // The kept key holds the column and its text alone, so a title with an image or a sort arrow
    // is measured afresh each time.
    if (image.isValid() || header->isSortIndicatorShown())
        return header->sectionSizeHint(column);
    const QString key = QString::number(column) + QChar(0x1f) + title.toString();
    auto known = m_titleWidths.constFind(key);
    if (known == m_titleWidths.cend())
        known = m_titleWidths.insert(key, header->sectionSizeHint(column));
    return *known;
}

int KLSaisieEventColumnFit::widthOf(int column)
{
    QAbstractItemModel *model = m_view->model();
    // For an alike column of 200 rows this gives 1, and for an empty model 0, which leaves the
    // width to the title.
    const int rows = m_alike.contains(column) ? qMin(model->rowCount(), 1) : model->rowCount();
    // A negative precision means that all rows count. The call below goes through the base class
    // because QTableView makes sizeHintForColumn() protected.
    const int precision = m_view->horizontalHeader()->resizeContentsPrecision();
    // Beyond the rows a fit-to-contents header measures, the table measures
    // as it does.
    if (precision >= 0 && rows > precision)
        return static_cast<const QAbstractItemView *>(m_view)->sizeHintForColumn(column);
    const QStyleOptionViewItem option = ViewOption::of(*m_view);
    int hint = 0;
    auto measure = [&](int row) {
        const QModelIndex index = model->index(row, column);
        // The column is part of the key because two columns may have different delegates, which
        // can give the same text different widths.
        const QString key = QString::number(column) + QChar(0x1f) + contentKey(index);
        auto known = m_widths.constFind(key);
        if (known == m_widths.cend()) {
            ++m_measures;
            known
                = m_widths.insert(key, m_view->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        hint = qMax(hint, *known);
    };
    // With no hidden row, the rows that show each distinct content once are
    // enough.
    if (m_distinctRows && m_view->verticalHeader()->hiddenSectionCount() == 0 && !m_alike.contains(column)) {
        // A distinct content has one row to stand for it, so 500 rows showing 20 dates need 20
        // lookups.
        for (const int row : m_distinctRows(column))
            measure(row);
    } else {
        // With hidden rows the row standing for a content could be a hidden one, so every row is
        // checked.
        for (int row = 0; row < rows; ++row)
            if (!m_view->isRowHidden(row))
                measure(row);
    }
    // The grid line takes one pixel of the section, which the delegate's hint does not include.
    return m_view->showGrid() ? hint + 1 : hint;
}
