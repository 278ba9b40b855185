#pragma once

#include "MainDocument/Noyau/KLNoyauListeView.h"

#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Controls/Fenetres/KLDragOverlayView.h"

#include <QObject>
#include <QPointer>
#include <QScrollArea>

class MyDocument;

// The widgets of one family-core list in its host: a scroll area around a
// collection view of equal rows, each a list item view that holds one
// person box (with the person's two name lines), and a drag overlay over the visible part that shows the drop
// mark. The rows are as wide as the visible part (narrower by the vertical
// scroller when it shows).
class KLNoyauListeWidget : public QObject, public KLNoyauListeView
{
    Q_OBJECT
public:
    // The widgets go into the host's layout (a vertical one is made when it
    // has none).
    KLNoyauListeWidget(MyDocument *document, QWidget *host);
    ~KLNoyauListeWidget() override;

    static constexpr double kRowHeight = 54;
    static QColor listBackground();
    static QColor highlightedListBackground();

    void setController(KLNoyauListeController *controller) override;
    void setListType(int type) override;
    void setRows(const QVariantList &rows) override;
    int rowCount() const override;
    int firstSelectedRow() const override;
    void selectRow(int row) override;
    double rowHeight() const override;
    double scrolledY() const override;
    double yInVisibleList(const QPointF &windowLocation) const override;
    bool isOverList(const QPointF &windowLocation) const override;
    void showDropMark(bool show, double markY) override;
    void setListHighlighted(bool on) override;
    void setRowsHighlighted(bool on) override;
    int rowOfControl(const QObject *control) const override;
    QObject *rowsWidget() const override;

    KLCollectionView *collectionView() const { return m_collection; }
    QScrollArea *scrollView() const { return m_scroll; }
    KLDragOverlayView *overlayView() const { return m_overlay; }
    QWidget *host() const { return m_host; }
    bool listHighlighted() const { return m_listHighlighted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeRow(const QVariant &object);
    // Shows the object in a row made by makeRow(); false when the row is of
    // the other kind (a spouse row for a child, or the reverse).
    bool fillRow(QWidget *row, const QVariant &object);

    MyDocument *m_document;
    QPointer<QWidget> m_host;
    QPointer<QScrollArea> m_scroll;
    QPointer<KLCollectionView> m_collection;
    QPointer<KLDragOverlayView> m_overlay;
    bool m_listHighlighted = false;
};
