/*
 * Shows one file at a time in a floating tool window, as a scaled image or else as a file icon.
 * Control passes from document to document: the old one is told that its control ends before the
 * new one is asked and told to begin. The data source supplies the path in reloadData, and
 * showItem turns that path into the title, name and picture. Closing, by code or by the user,
 * hands control back and clears the controller, so that its end isn't announced twice.
 */
#include "MainDocument/Fenetres/KLPreviewPanelController.h"

#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLImageBudget.h"

#include <QCloseEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

KLPreviewPanelController::KLPreviewPanelController(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("previewPanel"));
    setMinimumSize(MyDocument::previewPanelMinimumSize());
    resize(MyDocument::previewPanelMinimumSize());
    auto *layout = new QVBoxLayout(this);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("previewImage"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setMinimumSize(1, 1);
    // The label ignores the size of its pixmap; otherwise a large image would push the window
    // wider instead of being scaled to it.
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("previewName"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setWordWrap(true);
    layout->addWidget(m_image, 1);
    layout->addWidget(m_name);
}

KLPreviewPanelController::~KLPreviewPanelController()
{
    // The controller is a QPointer, so it reads as null here if the document was destroyed first.
    if (m_controller)
        m_controller->endPreviewPanelControl(this);
}

KLPreviewPanelController *KLPreviewPanelController::sharedPreviewPanel()
{
    // A QPointer turns null if the panel is deleted, and the next call then makes a new one.
    static QPointer<KLPreviewPanelController> panel;
    if (!panel) {
        panel = new KLPreviewPanelController;
        panel->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return panel;
}

MyDocument *KLPreviewPanelController::controller() const
{
    return m_controller;
}

void KLPreviewPanelController::togglePreviewPanel(MyDocument &document, KLPreviewPanelClient *client)
{
    // Closes only on a repeated request from the same client of the same document; a null client
    // never counts as a repeat.
    if (isVisible() && m_controller == &document && m_dataSource == client && client) {
        closePanel();
        return;
    }
    document.setCurrentQuickLookClient(client);
    // The panel follows the client that is current when control is asked.
    if (m_controller)
        m_controller->endPreviewPanelControl(this);
    m_controller = nullptr;
    // A refusal leaves the panel hidden and without a controller.
    if (!document.acceptsPreviewPanelControl(this)) {
        hide();
        return;
    }
    // Set before control begins, so that controller() already names this document during the call.
    m_controller = &document;
    document.beginPreviewPanelControl(this);
    reloadData();
    show();
    raise();
}

void KLPreviewPanelController::closePanel()
{
    hide();
    if (m_controller)
        m_controller->endPreviewPanelControl(this);
    m_controller = nullptr;
}

void KLPreviewPanelController::setDataSource(KLPreviewPanelClient *client)
{
    // Only a bare pointer is kept, so a client must be replaced here before it is destroyed.
    m_dataSource = client;
    reloadData();
}

void KLPreviewPanelController::reloadData()
{
    m_shownPath.clear();
    if (m_dataSource && m_dataSource->numberOfPreviewItems() > 0) {
        const int count = m_dataSource->numberOfPreviewItems();
        // The client's index is brought into range: with 3 items, 5 becomes 2 and -1 becomes 0.
        const int index = qBound(0, m_dataSource->currentPreviewItemIndex(), count - 1);
        m_shownPath = m_dataSource->previewItemPath(index);
    }
    showItem();
}

void KLPreviewPanelController::showItem()
{
    const QFileInfo info(m_shownPath);
    setWindowTitle(info.fileName());
    m_name->setText(info.fileName());
    QImageReader reader(m_shownPath);
    reader.setAutoTransform(true);
    // A file that can't be read as an image yields a null image, which leads to the icon below.
    const QImage image = m_shownPath.isEmpty()
        ? QImage()
        : KLImageBudget::readOne(reader, KLImageBudget::kMaxPhotoSide).value_or(QImage());
    m_showsImage = !image.isNull();
    if (m_showsImage) {
        // The label may have no size before its first layout; the panel's minimum size then stands
        // in.
        const QSize room = m_image->size().isEmpty() ? minimumSize() : m_image->size();
        // Images are only ever shrunk: in a room of 400 by 400, one of 4000 by 3000 becomes 400 by
        // 300, while one of 200 by 100 keeps its size.
        m_image->setPixmap(QPixmap::fromImage(image.size().boundedTo(room) == image.size()
                ? image
                : image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else if (!m_shownPath.isEmpty()) {
        m_image->setPixmap(QFileIconProvider().icon(info).pixmap(128, 128));
    } else {
        m_image->clear();
    }
}

// Closing the window itself doesn't pass through closePanel, so control is given back here as
// well.
void KLPreviewPanelController::closeEvent(QCloseEvent *event)
{
    if (m_controller)
        m_controller->endPreviewPanelControl(this);
    m_controller = nullptr;
    QWidget::closeEvent(event);
}

void KLPreviewPanelController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The image is read again from its file, so enlarging the panel brings back detail that
    // scaling the shown pixmap would have lost. An icon has a fixed size and needs no redraw.
    if (m_showsImage)
        showItem();
}
