#pragma once

#include <QPointer>
#include <QWidget>

// A transparent view laid over a list during a drag inside it: draws the
// drop-position marker centred on a line given by its owner, between a left
// and a right margin, and lets the mouse and the keyboard through.
class KLDragOverlayView : public QWidget
{
    Q_OBJECT
public:
    explicit KLDragOverlayView(QWidget *parent = nullptr);

    // A reference kept for the owner; the overlay tells it nothing.
    void setADelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *aDelegate() const { return m_delegate; }

    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double margin);
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double margin);
    // The line of the marker, from the top of the view.
    double yOffset() const { return m_yOffset; }
    void setYOffset(double offset);
    bool showDropPosition() const { return m_showDropPosition; }
    void setShowDropPosition(bool show);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QObject> m_delegate;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_yOffset = 0;
    bool m_showDropPosition = false;
};
