#pragma once

#include <QWidget>

class KLGrowlWindow;

// The content of a notification window: a translucent black rounded panel,
// outlined in white while the mouse is over it. Tells its window when the
// mouse enters or leaves and when the message is clicked.
class KLGrowlView : public QWidget
{
    Q_OBJECT
public:
    explicit KLGrowlView(KLGrowlWindow *window);

    // The mouse is over the window.
    bool mouseInView() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    KLGrowlWindow *m_window;
};
