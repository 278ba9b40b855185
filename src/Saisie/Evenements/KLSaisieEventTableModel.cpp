/*
 * Shows the panel model's event list to a Qt view as a flat, read-only table. No row is kept here:
 * each query goes straight to the panel model, and two of its signals are turned into what views
 * listen for, a reset for a new list and a repaint for another union. Only the mark images are
 * held, in a cache keyed by icon name.
 */
#include "Saisie/Evenements/KLSaisieEventTableModel.h"

#include "Outils/Categories/KLStringCat.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"

#include <QColor>
#include <QFont>
#include <QPainter>

KLSaisieEventTableModel::KLSaisieEventTableModel(KLSaisieEventModel &model, QObject *parent)
    : QAbstractTableModel(parent)
    , m_model(model)
{
    // The list has already been replaced when this signal arrives, so the pair encloses no change.
    // A reset also clears the selection of an attached view, so the row has to be selected there
    // again afterwards.
    connect(&m_model, &KLSaisieEventModel::listReloaded, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // Another union leaves the rows as they are but can change their tone, so the whole range is
    // announced. An empty list has no last row to name, hence the test.
    connect(&m_model, &KLSaisieEventModel::currentUnionChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

int KLSaisieEventTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_model.rowCount();
}

int KLSaisieEventTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : KLSaisieEventModel::ColumnCount;
}

QVariant KLSaisieEventTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_model.rowCount())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == KLSaisieEventModel::ColIconData ? QVariant()
                                                         : QVariant(m_model.cellText(index.row(), column));
    case Qt::DecorationRole:
        if (column == KLSaisieEventModel::ColIconData)
            return iconImage(m_model.iconName(index.row()));
        return {};
    case Qt::ForegroundRole:
        if (column != KLSaisieEventModel::ColIconData
            && m_model.rowTone(index.row()) == KLSaisieEventModel::RowTone::OtherUnion)
            return otherUnionColor();
        return {};
    case Qt::FontRole:
        // Only the italic attribute is set on the font, so Qt's standard delegate still takes
        // family and size from the view.
        if (m_model.isCellSlanted(index.row(), column)) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column == KLSaisieEventModel::ColEvenement)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return m_model.toolTip(index.row());
    default:
        return {};
    }
}

QVariant KLSaisieEventTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case KLSaisieEventModel::ColNumeroUnion:
        return QStringLiteral("∞");
    case KLSaisieEventModel::ColEvenement:
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAISIE_EVENT_COL_EVENEMENT"));
    case KLSaisieEventModel::ColDate:
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAISIE_EVENT_COL_DATE"));
    case KLSaisieEventModel::ColAge:
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAISIE_EVENT_COL_AGE"));
    default:
        return QString();
    }
}

Qt::ItemFlags KLSaisieEventTableModel::flags(const QModelIndex &index) const
{
    // No cell of the table is edited in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QImage KLSaisieEventTableModel::iconImage(const QString &name)
{
    // Lives as long as the program and is shared by all tables; it has no lock, so calls must stay
    // on one thread.
    static QHash<QString, QImage> cache;
    if (const auto found = cache.constFind(name); found != cache.constEnd())
        return *found;
    QImage image(QStringLiteral(":/images/") + name);
    // The length test also keeps the reads at positions 8 to 10 below in range. A missing image
    // with a name of another length stays null.
    if (image.isNull() && name.size() == QStringLiteral("icnEventSPM.png").size()) {
        // Three marks: sources (blue), persons (green), media (orange).
        image = QImage(30, 10, QImage::Format_ARGB32_Premultiplied);
        // A QImage built from a size starts with undefined pixels.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colours[] = { QColor(52, 120, 200), QColor(60, 160, 80), QColor(220, 130, 40) };
        for (int i = 0; i < 3; ++i) {
            // With "icnEventS_M.png", positions 8 and 10 hold letters and 9 an underscore: the
            // blue and orange discs are filled, the middle one is a grey outline.
            const bool on = name.at(8 + i) != QLatin1Char('_');
            painter.setPen(on ? Qt::NoPen : QPen(QColor(190, 190, 190)));
            painter.setBrush(on ? colours[i] : QColor(Qt::transparent));
            painter.drawEllipse(QRectF(i * 10 + 1.5, 1.5, 7, 7));
        }
    }
    // Null images are stored too, so a missing resource is looked up once.
    cache.insert(name, image);
    return image;
}
