#pragma once

#include "MainDocument/KLPreviewPanel.h"

#include <QPointer>
#include <QWidget>

class MyDocument;
class QLabel;

// The shared preview panel: a small tool window that shows the current item
// of its client, an image scaled to fit or a file's icon and name. A
// document lends it to the view that asked for a preview last; the client
// toggles it.
class KLPreviewPanelController : public QWidget, public KLPreviewPanel
{
    Q_OBJECT
public:
    explicit KLPreviewPanelController(QWidget *parent = nullptr);
    ~KLPreviewPanelController() override;

    // The panel of the program, made on first use.
    static KLPreviewPanelController *sharedPreviewPanel();

    // The client asks for the panel: it becomes the document's current
    // client; the panel shows its items when the document takes control,
    // or, already shown for that client, closes.
    void togglePreviewPanel(MyDocument &document, KLPreviewPanelClient *client);
    // Hides the panel and gives control back.
    void closePanel();
    // The document that controls the panel, null when none.
    MyDocument *controller() const;

    void setMinimumPanelSize(QSize size) override { setMinimumSize(size); }
    void setDataSource(KLPreviewPanelClient *client) override;
    KLPreviewPanelClient *dataSource() const override { return m_dataSource; }
    void reloadData() override;

    // What is shown: the item's file, and whether it is shown as an image.
    QString shownPath() const { return m_shownPath; }
    bool showsImage() const { return m_showsImage; }
    QLabel *imageLabel() const { return m_image; }
    QLabel *nameLabel() const { return m_name; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showItem();

    QPointer<MyDocument> m_controller;
    KLPreviewPanelClient *m_dataSource = nullptr;
    QLabel *m_image = nullptr;
    QLabel *m_name = nullptr;
    QString m_shownPath;
    bool m_showsImage = false;
};
