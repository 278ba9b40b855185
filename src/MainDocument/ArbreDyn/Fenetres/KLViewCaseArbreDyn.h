#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

class KLGestionArbreDyn;
class KLHyperlinkTextField;
class QMenu;

// One person box of the dynamic tree: a rounded frame with the person's
// name, first names, short dates and profession (fewer lines in the farther
// generations), the photo of the centre person, and the link that creates
// a missing parent. A click shows the person's summary, a double click the
// person-entry tab, a drag carries the person out; drops and the context
// menu are decided by the controller.
class KLViewCaseArbreDyn : public QWidget
{
    Q_OBJECT
public:
    KLViewCaseArbreDyn(KLGestionArbreDyn &gestion, int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    KLHyperlinkTextField *hyperlink() const { return m_hyperlink; }
    bool isDragOver() const { return m_dragOver; }
    // The texts drawn, one per line.
    QStringList lignes() const;
    // The context menu of the box (owned by the box): the navigation menu of
    // its person, led by "place at position 1" for anyone but the centre
    // person; none for an empty box or while a fake-modal window is up.
    QMenu *contextMenu();
    bool hasPhoto() const { return !m_photo.isNull(); }
    // How many times the photo was made.
    int photoCount() const { return m_photoCount; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void makePhoto();

    KLGestionArbreDyn &m_gestion;
    int m_index;
    KLHyperlinkTextField *m_hyperlink;
    QPoint m_pressPosition;
    bool m_pressed = false;
    bool m_dragOver = false;
    QImage m_photo;
    QSize m_photoBoxSize;
    quint64 m_photoLoad = 0;
    int m_photoCount = 0;
};
