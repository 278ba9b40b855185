#pragma once

#include <QImage>
#include <QList>
#include <QTabBar>

// A tab bar whose tabs may each carry a small image drawn just left of their
// label. A tab without an image draws exactly as a plain tab.
class KLTabViewItem : public QTabBar
{
    Q_OBJECT
public:
    explicit KLTabViewItem(QWidget *parent = nullptr);

    // The image beside the label of tab `index`; a null image for a plain tab.
    QImage image(int index) const;
    void setImage(int index, const QImage &image);

    // Where tab `index` draws its label text and its image.
    QRectF labelFrame(int index) const;
    QRectF imageFrame(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    QSize tabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    QList<QImage> m_images;
};
