#pragma once

// The thumbnail browser of the media windows: a QListView in icon mode
// over a KLImageBrowserModel, zoomed by its icon size.
//
// Two keys go to the view's delegate when it takes them: forward delete
// (Qt::Key_Delete, never Backspace) asks it to remove the selected media,
// the space bar to show or hide the preview panel. A delegate that does not
// take a key, or no delegate, leaves the key to the list view.

#include <QListView>

class KLImageBrowserView;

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

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    KLImageBrowserViewDelegate *m_delegate = nullptr;
    double m_zoom = 0.5;
};
