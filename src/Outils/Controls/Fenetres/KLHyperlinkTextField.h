#pragma once

#include <QLabel>

// A text that looks and behaves like a link: dark grey at rest, blue and
// underlined under the mouse with a pointing hand, and it sends `action` on a
// single click (a double click sends nothing more).
class KLHyperlinkTextField : public QLabel
{
    Q_OBJECT
public:
    explicit KLHyperlinkTextField(QWidget *parent = nullptr);

    // The colours of the two looks.
    static QColor mouseOverColor();
    static QColor mouseExitColor();
    bool showsMouseOver() const { return m_over; }

signals:
    void action(KLHyperlinkTextField *field);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showLook(bool over);

    bool m_over = false;
    bool m_doubleClick = false;
};
