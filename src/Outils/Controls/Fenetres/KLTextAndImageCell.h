#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// A text cell of a table or outline column that shows a small image before its
// text. The image of a row is the model's decoration of the cell when it has
// one, else the cell's own image. When the text does not fit, its tooltip is
// the whole text.
class KLTextAndImageCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KLTextAndImageCell(QObject *parent = nullptr);

    QPixmap aImage() const { return m_image; }
    void setAImage(const QPixmap &image);
    // A tooltip text kept for the cell's users; the cell does not show it.
    QString imageTooltip() const { return m_imageTooltip; }
    void setImageTooltip(const QString &tooltip) { m_imageTooltip = tooltip; }
    qint64 col() const { return m_col; }
    void setCol(qint64 column) { m_col = column; }
    qint64 row() const { return m_row; }
    void setRow(qint64 row) { m_row = row; }

    QRectF imageFrameForInteriorFrame(const QRectF &interior) const;
    QRectF imageRectForBounds(const QRectF &bounds) const { return imageFrameForInteriorFrame(bounds); }
    QRectF titleFrameForInteriorFrame(const QRectF &interior) const;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    // The image drawn for a cell: the model's decoration, else the cell's own.
    QPixmap imageFor(const QModelIndex &index) const;
    QRectF imageFrame(const QRectF &interior, const QPixmap &image) const;
    QRectF textFrame(const QRectF &interior, const QPixmap &image) const;
    // The item options without the decoration, which the cell draws itself.
    QStyleOptionViewItem textOption(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QPixmap m_image;
    QString m_imageTooltip;
    qint64 m_col = 0;
    qint64 m_row = 0;
};
