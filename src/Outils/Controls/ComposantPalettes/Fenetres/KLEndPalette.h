#pragma once

#include <QFrame>
#include <QPixmap>

class KLPaletteColumn;

// The drop zone below the last palette of a column: it paints the palette
// background, marks the drop position along its top edge while a palette is
// dragged over it, and hands a palette dropped on it to its column, which
// puts it at the end.
class KLEndPalette : public QFrame
{
    Q_OBJECT
public:
    explicit KLEndPalette(QWidget *parent = nullptr);

    KLPaletteColumn *owner() const { return m_owner; }
    void setOwner(KLPaletteColumn *owner) { m_owner = owner; }
    // The named image of the program's resources, kept (not drawn).
    void setImageWithName(const QString &name);
    QPixmap mImage() const { return m_image; }
    void setMImage(const QPixmap &image) { m_image = image; }
    bool showDropPosition() const { return m_showDropPosition; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setShowDropPosition(bool show);

    KLPaletteColumn *m_owner = nullptr;
    QPixmap m_image;
    bool m_showDropPosition = false;
};
