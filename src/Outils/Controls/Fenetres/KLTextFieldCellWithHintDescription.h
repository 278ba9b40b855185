#pragma once

#include "Outils/Controls/KLHintDescription.h"

#include <QPointer>
#include <QStyledItemDelegate>

class MyDocument;
class KLHintDescriptionCardWindow;

// The text cell of the result columns of the list windows. Its text is cut
// with an ellipsis at its end when it does not fit. When the pointer rests
// on a cell of a row with a record, a description card of that record shows
// in place of the tooltip of the whole text: an individual with its full
// text and picture, a union with the full texts of both spouses, an event
// with its type, date and place, and owner. A row without a record shows
// neither the card nor the whole text.
//
// The list models give each row's record identifier under CodeIDRole (0 or
// below: no record); a model without that role leaves the identifier and the
// hint as they were set on the cell.
class KLTextFieldCellWithHintDescription : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int CodeIDRole = Qt::UserRole + 1114;

    explicit KLTextFieldCellWithHintDescription(QObject *parent = nullptr);
    ~KLTextFieldCellWithHintDescription() override;

    qint64 codeID() const { return m_codeID; }
    void setCodeID(qint64 codeID) { m_codeID = codeID; }
    bool showHint() const { return m_showHint; }
    void setShowHint(bool show) { m_showHint = show; }
    MyDocument *mainDocument() const;
    void setMainDocument(MyDocument *document);

    // Takes the record of the row from the model, when the model gives one.
    void prepareForIndex(const QModelIndex &index);
    // The frame of the card over the cell's frame (empty: no card), its card
    // built when first shown for the identifier.
    QRectF expansionFrameWithFrame(const QRectF &cellFrame, const QFont &font = QFont());
    // The card of the identifier as last built (empty before).
    const KLHintDescriptionCard &card() const { return m_card; }
    // Draws the card in the frame of its window.
    void drawWithExpansionFrame(QPainter *painter, const QRectF &frame, const QFont &font) const;
    // The card's window while it is shown, null otherwise.
    QWidget *cardWindow() const;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    void hideCard();

    qint64 m_codeID = 0;
    bool m_showHint = false;
    QPointer<MyDocument> m_mainDocument;
    KLHintDescriptionCache m_cache;
    KLHintDescriptionCard m_card;
    QPointer<KLHintDescriptionCardWindow> m_cardWindow;
};
