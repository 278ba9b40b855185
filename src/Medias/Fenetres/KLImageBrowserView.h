#pragma once

// The thumbnail browser of the media windows: a QListView in icon mode
// over a KLImageBrowserModel, zoomed by its icon size.
//
// Two keys go to the view's delegate when it takes them: forward delete
// (Qt::Key_Delete, never Backspace) asks it to remove the selected media,
// the space bar to show or hide the preview panel. A delegate that does not
// take a key, or no delegate, leaves the key to the list view.
//
// Drags out of the browser carry what the delegate writes for the selected
// rows, marked as coming from the browser; drags over it and drops on it
// are the delegate's to accept and perform, at the index under the pointer.

#include <QListView>

class KLImageBrowserView;
class QMimeData;

// What a window that shows a browser answers for it. Each command is
// optional: the window says whether it takes it.
class KLImageBrowserViewDelegate
{
public:
    virtual ~KLImageBrowserViewDelegate() = default;

    virtual bool takesRemoveMedia() const { return false; }
    virtual void removeMedia(KLImageBrowserView *view) { Q_UNUSED(view); }
    virtual bool takesTogglePreviewPanel() const { return false; }
    virtual void togglePreviewPanel(KLImageBrowserView *view) { Q_UNUSED(view); }

    // The data of a drag of the rows (ascending); null starts no drag.
    virtual QMimeData *writeItems(KLImageBrowserView *view, const QList<int> &rows)
    {
        Q_UNUSED(view);
        Q_UNUSED(rows);
        return nullptr;
    }
    // The action a drag over the browser may have; none refuses it.
    virtual Qt::DropAction validateBrowserDrop(KLImageBrowserView *view, const QDropEvent *event)
    {
        Q_UNUSED(view);
        Q_UNUSED(event);
        return Qt::IgnoreAction;
    }
    // The drag left the browser without a drop.
    virtual void browserDragExited(KLImageBrowserView *view) { Q_UNUSED(view); }
    // Performs an accepted drop; dropIndex as dropIndexAt gives it.
    virtual void performBrowserDrop(KLImageBrowserView *view, const QDropEvent *event, int dropIndex)
    {
        Q_UNUSED(view);
        Q_UNUSED(event);
        Q_UNUSED(dropIndex);
    }
};

class KLImageBrowserView : public QListView
{
    Q_OBJECT

public:
    // The side of the thumbnails at zoom 0 and at zoom 1.
    static constexpr int kMinimumIconSide = 32;
    static constexpr int kMaximumIconSide = 320;

    explicit KLImageBrowserView(QWidget *parent = nullptr);

    // Not owned; null for none. The delegate must outlive the view or be
    // taken back first.
    void setBrowserDelegate(KLImageBrowserViewDelegate *delegate) { m_delegate = delegate; }
    KLImageBrowserViewDelegate *browserDelegate() const { return m_delegate; }

    // The zoom from 0 (smallest thumbnails) to 1 (largest), as the media
    // zoom settings store it; values outside are brought into that range.
    void setZoomValue(double zoom);
    double zoomValue() const { return m_zoom; }

    // Where items dropped at a point of the viewport go: the row of the item
    // under the point, or after the last row when no item is there.
    int dropIndexAt(const QPoint &viewportPoint) const;

    // The colour of the selected thumbnails' highlight.
    void setSelectionColor(const QColor &colour);
    QColor selectionColor() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Accepts or refuses a drag entering or moving over the browser.
    void answerDrag(QDragMoveEvent *event);

    KLImageBrowserViewDelegate *m_delegate = nullptr;
    double m_zoom = 0.5;
};
