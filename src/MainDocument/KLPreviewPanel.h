#pragma once

#include <QSize>
#include <QString>

class KLPreviewPanelClient;

// The shared preview panel as its controllers see it: the document lends it
// to the view that last asked for a preview, which then feeds it.
class KLPreviewPanel
{
public:
    virtual ~KLPreviewPanel() = default;

    virtual void setMinimumPanelSize(QSize size) = 0;
    // Who gives the items to preview and is told of the panel's changes;
    // null for none.
    virtual void setDataSource(KLPreviewPanelClient *client) = 0;
    virtual KLPreviewPanelClient *dataSource() const = 0;
    // Reads the client's current item again.
    virtual void reloadData() = 0;
};

// A view or controller that shows its items in the preview panel (a family
// core box, a media strip, the media palette). It makes itself the
// document's current client when it toggles the preview, and forgets itself
// (MyDocument::forgetQuickLookClient) before it goes.
class KLPreviewPanelClient
{
public:
    virtual ~KLPreviewPanelClient() = default;

    virtual int numberOfPreviewItems() const = 0;
    // The file of an item: an image is shown, any other file by its name and
    // icon.
    virtual QString previewItemPath(int index) const = 0;
    // The item shown first.
    virtual int currentPreviewItemIndex() const { return 0; }
    // The panel lent to the client, null when it is taken back.
    virtual void setPreviewPanel(KLPreviewPanel *panel) = 0;
};
