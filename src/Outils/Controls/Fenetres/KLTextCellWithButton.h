#pragma once

#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

// A text cell of a table column with a small image button at its right end.
// Releasing the mouse button over it calls the action on the target, with the
// cell (and the row and column it was clicked in) as sender; the text keeps the
// rest of the cell for display, editing and hit testing. Over the button the
// cell's tooltip is the button's own; over a text that does not fit, the text.
class KLTextCellWithButton : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KLTextCellWithButton(QObject *parent = nullptr);

    // The button's image; none until one is set. Setting the first one shows
    // the button.
    QPixmap buttonImage() const { return m_buttonImage; }
    void setButtonImage(const QPixmap &image);
    QString buttonTooltip() const { return m_buttonTooltip; }
    void setButtonTooltip(const QString &tooltip) { m_buttonTooltip = tooltip; }
    // A hidden button is not drawn and takes no clicks and no tooltip; the
    // text keeps its frame.
    bool hideButton() const { return m_hideButton; }
    void setHideButton(bool hide) { m_hideButton = hide; }
    // The receiver of the button's action (not held), and the name of its
    // method that takes the cell: "choose" calls choose(KLTextCellWithButton *).
    QObject *buttonTarget() const { return m_buttonTarget; }
    void setButtonTarget(QObject *target) { m_buttonTarget = target; }
    QByteArray buttonAction() const { return m_buttonAction; }
    void setButtonAction(const QByteArray &method) { m_buttonAction = method; }
    // The cell that was clicked last (set before the action is sent) or that a
    // user prepared.
    qint64 col() const { return m_col; }
    void setCol(qint64 column) { m_col = column; }
    qint64 row() const { return m_row; }
    void setRow(qint64 row) { m_row = row; }

    QRectF buttonFrameForInteriorFrame(const QRectF &interior) const;
    QRectF imageRectForBounds(const QRectF &bounds) const { return buttonFrameForInteriorFrame(bounds); }
    QRectF titleFrameForInteriorFrame(const QRectF &interior) const;
    // The tooltip for a point of a cell whose text, in the given font, is text.
    QString toolTipForMouseLocation(
        const QPointF &point, const QRectF &frame, const QString &text, const QFont &font) const;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    bool hasImage() const { return m_hasButtonCell && !m_buttonImage.isNull(); }
    qreal imageHeight() const;
    void sendAction();

    bool m_hasButtonCell = false;
    QPixmap m_buttonImage;
    QString m_buttonTooltip;
    bool m_hideButton = false;
    QPointer<QObject> m_buttonTarget;
    QByteArray m_buttonAction;
    qint64 m_col = 0;
    qint64 m_row = 0;
};
