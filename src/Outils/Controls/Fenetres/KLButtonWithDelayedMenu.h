#pragma once

#include <QIcon>
#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

class KLButtonWithDelayedMenu;

// Gives the menu of a delayed-menu button; optional (the default gives none).
class KLButtonWithDelayedMenuDelegate
{
public:
    virtual ~KLButtonWithDelayedMenuDelegate();
    virtual QMenu *menuForDelayedButton(KLButtonWithDelayedMenu *button);
};

// A button that clicks as a plain button on a quick press and pops up a menu
// when the mouse stays down on it for 0.4 s. A drag of 3 points or more before
// then counts as a click. Shows its alternate icon from the press until the
// click, or until the menu closes.
class KLButtonWithDelayedMenu : public QPushButton
{
    Q_OBJECT
public:
    explicit KLButtonWithDelayedMenu(QWidget *parent = nullptr);

    KLButtonWithDelayedMenuDelegate *aDelegate() const { return m_delegate; }
    void setADelegate(KLButtonWithDelayedMenuDelegate *delegate) { m_delegate = delegate; }
    qint64 tag2() const { return m_tag2; }
    void setTag2(qint64 tag) { m_tag2 = tag; }

    // The icons at rest and while pressed.
    void setNormalState(const QIcon &icon);
    void setAltState(const QIcon &icon) { m_altState = icon; }

    int delay() const { return m_delay.interval(); }
    // The menu shown last (the delegate's answer), if any.
    QMenu *delayedMenu() const { return m_menu; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pressHeld();
    void endPress(bool click);
    void showNormalState();

    KLButtonWithDelayedMenuDelegate *m_delegate = nullptr;
    qint64 m_tag2 = 0;
    QIcon m_normalState;
    QIcon m_altState;
    QTimer m_delay;
    QPointF m_pressPoint;
    bool m_pressed = false;
    QPointer<QMenu> m_menu;
};
