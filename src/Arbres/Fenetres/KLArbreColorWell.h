#pragma once

#include <QColor>
#include <QColorDialog>
#include <QPointer>
#include <QToolButton>

// A small colour well: a button painted with its colour that opens a
// non-modal colour panel; the colour the user chooses there becomes the
// well's and is reported. A colour set by the program is reported to no one.
class KLArbreColorWell : public QToolButton
{
    Q_OBJECT
public:
    explicit KLArbreColorWell(QWidget *parent = nullptr);
    ~KLArbreColorWell() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The colour as if the user had chosen it in the panel.
    void chooseColor(const QColor &color);
    // The panel while it is open.
    QColorDialog *panel() const { return m_panel; }

    QSize sizeHint() const override { return { 34, 20 }; }

signals:
    void colorChosen(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openPanel();

    QColor m_color = Qt::white;
    QPointer<QColorDialog> m_panel;
};
