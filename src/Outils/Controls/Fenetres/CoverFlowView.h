#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class CoverFlowController;
class KLCoverFlowAccessory;
class KLCoverFlowGradientView;
class QScrollBar;
class QVariantAnimation;

// A cover-flow browser: the pictures of its items in a row, the selected one
// facing the viewer in the middle and the others turned on either side. The
// arrow keys, Home and End, a click on a picture, the wheel and the scroll
// bar change the selection, and the row scrolls there in an animation. The
// accessory view under the pictures represents the selected item; a shading
// covers the whole browser. Every change of selection is told to the
// controller.
class CoverFlowView : public QWidget
{
    Q_OBJECT
public:
    explicit CoverFlowView(QWidget *parent = nullptr);
    ~CoverFlowView() override;

    void setCoverFlowController(CoverFlowController *controller);
    void setAccessoryController(KLCoverFlowAccessory *accessory);
    // The key of an item that gives its picture (a QImage or a QPixmap).
    void setImageKeyPath(const QString &key) { m_imageKey = key; }
    QString imageKeyPath() const { return m_imageKey; }
    void setShowsScrollbar(bool shows);
    bool showsScrollbar() const { return m_showsScrollbar; }
    void setContent(const QList<QVariantMap> &items);
    QList<QVariantMap> content() const { return m_items; }
    // Forgets the controller and stops scrolling.
    void invalidate();

    // The selected item, or -1 when there is none.
    int selectionIndex() const { return m_selection; }
    void setSelectionIndex(int index);
    // The scroll position: the selection once the animation has ended.
    double position() const { return m_position; }
    KLCoverFlowGradientView *gradientView() const { return m_gradient; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    // The picture under a point of the view, or -1.
    int itemAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QImage imageOf(int index) const;
    void layoutChildren();

    QPointer<CoverFlowController> m_controller;
    QPointer<KLCoverFlowAccessory> m_accessory;
    QString m_imageKey = QStringLiteral("image");
    bool m_showsScrollbar = false;
    QList<QVariantMap> m_items;
    int m_selection = -1;
    double m_position = 0;
    QVariantAnimation *m_animation = nullptr;
    KLCoverFlowGradientView *m_gradient = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    int m_wheelRemainder = 0;
};
