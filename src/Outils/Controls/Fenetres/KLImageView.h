#pragma once

#include <QLabel>
#include <QPointer>

// An image that reports single and double clicks to its delegate, lets the
// delegate decide on drops, and can mark a drop position along its top edge.
class KLImageView : public QLabel
{
    Q_OBJECT
public:
    explicit KLImageView(QWidget *parent = nullptr);

    // The delegate receives the messages of KLImageViewDelegate and, when it
    // implements KLViewDragAndDrop, decides on drops.
    void setADelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *aDelegate() const { return m_delegate; }
    void invalidate() { m_delegate = nullptr; }

    // Whether a mouse press reaches the label's own handling (text selection,
    // links); clicks are reported either way.
    bool acceptsMouseDown() const { return m_acceptsMouseDown; }
    void setAcceptsMouseDown(bool accepts) { m_acceptsMouseDown = accepts; }
    bool showDropPosition() const { return m_showDropPosition; }
    void setShowDropPosition(bool show);

    void didDoubleClick();

    // A title band: the image of the resources' Images folder by its name
    // ("BandeauClair.png"), without a frame, stretched over the whole band.
    void setBandeauImage(const QString &imageName);
    // A band holding a bold title, its texts laid over the image.
    static KLImageView *bandeau(const QString &imageName, const QString &title, QWidget *parent);
    // The title of a band made by bandeau().
    QLabel *bandeauTitle() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPointer<QObject> m_delegate;
    bool m_acceptsMouseDown = false;
    bool m_showDropPosition = false;
    bool m_doubleClick = false;
};
