#pragma once

#include <QPointF>
#include <QWidget>

class KLHorizontalSplitter;

// The owner of a splitter (the palette list): told of the start of a drag,
// of every offset from the press point (positive upwards) and of its end.
// Each call is optional: the defaults do nothing.
class KLHorizontalSplitterOwner
{
public:
    virtual ~KLHorizontalSplitterOwner();
    virtual void splitterMouseDown(KLHorizontalSplitter *splitter);
    virtual void splitterMoved(KLHorizontalSplitter *splitter, int offset);
    virtual void splitterMouseUp(KLHorizontalSplitter *splitter);
};

// The thin bar between two palettes: a light grey gradient with a border line
// at the top and at the bottom and a dimple in the middle, with the up-down
// resize cursor. It moves nothing itself: its owner resizes the palettes.
class KLHorizontalSplitter : public QWidget
{
    Q_OBJECT
public:
    explicit KLHorizontalSplitter(QWidget *parent = nullptr);
    ~KLHorizontalSplitter() override;

    KLHorizontalSplitterOwner *owner() const { return m_owner; }
    void setOwner(KLHorizontalSplitterOwner *owner) { m_owner = owner; }
    // Drops the owner: later drags report to no one.
    void invalidate() { m_owner = nullptr; }

    // The mouse position of the last press, in window coordinates.
    QPointF downPoint() const { return m_downPoint; }
    void setDownPoint(const QPointF &point) { m_downPoint = point; }

    QSize sizeHint() const override { return QSize(100, 8); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    KLHorizontalSplitterOwner *m_owner = nullptr;
    QPointF m_downPoint;
};
