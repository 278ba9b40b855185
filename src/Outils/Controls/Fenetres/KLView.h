#pragma once

#include "Outils/Controls/KLViewZoom.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPointer>
#include <QWidget>

#include <memory>

class KLViewDelegate;
class KLViewDragAndDrop;
class QLabel;
class QLineEdit;
class QPdfDocument;
class QScrollArea;
class QToolButton;

// The program's general view. As a plain panel it fills an optional
// background, lets its delegate draw, handle clicks and give the context
// menu, and accepts drops its delegate accepts, shaded by a gradient while a
// drag hovers over it. As the widget of a scroll area it shows an image or a
// PDF document centred at a zoom scale: zoom steps, a zoom to a given scale
// (the owner's slider), the wheel with Alt or Ctrl around the mouse, a fit to
// the visible area, scrolling by dragging with an open hand, and, for a PDF
// of several pages, a page bar in a strip taken from the top of the scroll
// area.
class KLView : public QWidget
{
    Q_OBJECT
public:
    explicit KLView(QWidget *parent = nullptr);
    ~KLView() override;

    // The delegate receives the messages of KLViewDelegate and, when it
    // implements KLViewDragAndDrop, decides on drops. Owners call invalidate
    // before they let the delegate go.
    void setADelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *aDelegate() const { return m_delegate; }
    void invalidate() { m_delegate = nullptr; }

    // A flag kept for the owner; drops go by the delegate alone.
    bool acceptsDrop() const { return m_acceptsDrop; }
    void setAcceptsDrop(bool accepts) { m_acceptsDrop = accepts; }
    // Ask the delegate again on every drag movement, not only on entering.
    bool checkDelegateOnDraggingUpdate() const { return m_checkDelegateOnDraggingUpdate; }
    void setCheckDelegateOnDraggingUpdate(bool check) { m_checkDelegateOnDraggingUpdate = check; }
    bool drawGradientDragOver() const { return m_drawGradientDragOver; }
    void setDrawGradientDragOver(bool draw) { m_drawGradientDragOver = draw; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QLinearGradient gradientDragOver() const { return m_gradientDragOver; }
    void setGradientDragOver(const QLinearGradient &gradient) { m_gradientDragOver = gradient; }
    bool mouseInside() const { return m_mouseInside; }
    Qt::DropAction currentDragOperation() const { return m_currentDragOperation; }

    // The document: an image, or a PDF file shown a page at a time.
    void setImage(const QImage &image);
    bool setPdfFile(const QString &path);
    // A PDF file or any image the image reader reads; false when neither.
    bool loadFile(const QString &path);
    void clearImage();
    // Shows the current document again, fitted.
    void reloadImage();
    bool hasImage() const { return m_hasImage; }
    bool isPdf() const { return m_pdf != nullptr; }
    QSizeF documentSize() const { return m_zoom.documentSize(); }
    int pdfPageCount() const;
    int currentPdfPage() const { return m_currentPage; }
    // How many times a PDF page has been rendered (once per page and scale).
    int pdfRenderCount() const { return m_renderCount; }

    double scale() const { return m_zoom.scale(); }
    double minimumScale() const { return m_zoom.minimumScale(); }
    void setMinimumScale(double scale) { m_zoom.setMinimumScale(scale); }
    double maximumScale() const { return m_zoom.maximumScale(); }
    void setMaximumScale(double scale) { m_zoom.setMaximumScale(scale); }

    // Zooms to a scale within the limits, around a point of the view or the
    // centre of the visible area; asking for the current scale does nothing.
    void changeZoom(double scale, bool zoomOnMouseLocation = false, QPointF mouseLocation = {});
    void zoomToFit();
    // One step in or out, around the given point of the view or the centre.
    void zoomPlus(const QPointF *mouseLocation = nullptr);
    void zoomMoins(const QPointF *mouseLocation = nullptr);
    // Resizes the view to the scale and scrolls the anchor back into place.
    void recalculeTailleVue();

    // The page bar of a PDF of several pages (none before the first one).
    QWidget *pageBar() const { return m_pageBar; }
    QLineEdit *pageField() const { return m_pageField; }
    QLabel *pageCountLabel() const { return m_pageCountLabel; }
    QToolButton *previousPageButton() const { return m_previousPage; }
    QToolButton *nextPageButton() const { return m_nextPage; }

signals:
    // The scale changed (after every size computation).
    void didZoom(double scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    KLViewDelegate *viewDelegate() const;
    KLViewDragAndDrop *dropDelegate() const;
    QScrollArea *scrollArea() const;
    QSizeF contentSize() const;
    QRectF visibleArea() const;
    QPointF scrollPosition() const;
    void setScrollPosition(QPointF origin);
    void documentChanged();
    void updateHandCursor();
    void updatePdfButtons();
    void buildPageBar(QScrollArea *area);
    void placePageBar();
    void changePageFromField();
    void changePage(int delta);
    const QImage &renderedPage();

    QPointer<QObject> m_delegate;
    bool m_acceptsDrop = false;
    bool m_checkDelegateOnDraggingUpdate = false;
    bool m_drawGradientDragOver = false;
    QColor m_backgroundColor;
    QLinearGradient m_gradientDragOver;
    bool m_mouseInside = false;
    Qt::DropAction m_currentDragOperation = Qt::IgnoreAction;

    KLViewZoom m_zoom;
    bool m_hasImage = false;
    QImage m_image;
    std::unique_ptr<QPdfDocument> m_pdf;
    int m_currentPage = 0;
    QImage m_pageImage;
    int m_pageImagePage = -1;
    QSize m_pageImageSize;
    int m_renderCount = 0;
    bool m_resizingSelf = false;
    QPointer<QScrollArea> m_watchedArea;

    QPoint m_pressGlobal;
    QPointF m_scrollAtPress;
    bool m_doubleClick = false;

    QPointer<QWidget> m_pageBar;
    QLineEdit *m_pageField = nullptr;
    QLabel *m_pageCountLabel = nullptr;
    QToolButton *m_previousPage = nullptr;
    QToolButton *m_nextPage = nullptr;
    QPointer<QScrollArea> m_barArea;
    bool m_stripTaken = false;
};
