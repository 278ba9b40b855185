/*
 * Cuts cell text with an ellipsis and, when a tooltip is asked for, opens a description card over
 * the cell. The help event reads the row's identifier, gets the card through the cache, works out
 * its frame and opens a window of that size, which calls back into the delegate to paint. The card
 * lives in the delegate, not in the window, so an index must be prepared before the frame is asked
 * for, and the frame before anything is drawn. The window closes itself by watching the viewport,
 * and the delegate follows it through a guarded pointer.
 */
#include "Outils/Controls/Fenetres/KLTextFieldCellWithHintDescription.h"

#include "MainDocument/MyDocument.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

// The small window of the card, over the cell; it goes when the pointer
// leaves the cell, on a click or a scroll.
class KLHintDescriptionCardWindow : public QWidget
{
public:
    // Keeps a reference to the delegate and paints from its current card, which is why the
    // delegate closes the window in its destructor.
    KLHintDescriptionCardWindow(
        KLTextFieldCellWithHintDescription &cell, QWidget *viewport, const QFont &font)
        : QWidget(viewport, Qt::ToolTip | Qt::FramelessWindowHint)
        , m_cell(cell)
        , m_viewport(viewport)
        , m_font(font)
    {
        setObjectName(QStringLiteral("KLHintDescriptionCard"));
        // close() also deletes the window, but later, from the event loop; until then the
        // delegate's pointer is still non-null.
        setAttribute(Qt::WA_DeleteOnClose);
        viewport->installEventFilter(this);
    }
    // In viewport coordinates, like the event positions it is compared with. Set it before
    // showing: a null rectangle contains no point, so the first movement would close the card.
    void setCellRect(const QRect &rect) { m_cellRect = rect; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_cell.drawWithExpansionFrame(&painter, QRectF(rect()), m_font);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_viewport) {
            switch (event->type()) {
            case QEvent::Leave:
            case QEvent::HoverLeave:
            case QEvent::MouseButtonPress:
            case QEvent::Wheel:
            case QEvent::Hide:
                close();
                break;
            // Item views follow the pointer by hover events.
            case QEvent::HoverMove:
            case QEvent::MouseMove:
                // Hover and mouse events both derive from QSinglePointEvent, so one cast serves
                // the two cases.
                if (!m_cellRect.contains(static_cast<QSinglePointEvent *>(event)->position().toPoint()))
                    close();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    KLTextFieldCellWithHintDescription &m_cell;
    QWidget *m_viewport;
    QFont m_font;
    QRect m_cellRect;
};

KLTextFieldCellWithHintDescription::KLTextFieldCellWithHintDescription(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

KLTextFieldCellWithHintDescription::~KLTextFieldCellWithHintDescription()
{
    hideCard();
}

MyDocument *KLTextFieldCellWithHintDescription::mainDocument() const
{
    return m_mainDocument;
}

void KLTextFieldCellWithHintDescription::setMainDocument(MyDocument *document)
{
    m_mainDocument = document;
}

void KLTextFieldCellWithHintDescription::prepareForIndex(const QModelIndex &index)
{
    const QVariant codeID = index.data(CodeIDRole);
    if (!codeID.isValid())
        return;
    // A value that cannot be converted gives 0 and so counts as no record. The hint flag is
    // overwritten here, whatever setShowHint() set before.
    m_codeID = codeID.toLongLong();
    m_showHint = m_codeID > 0;
}

QRectF KLTextFieldCellWithHintDescription::expansionFrameWithFrame(const QRectF &cellFrame, const QFont &font)
{
    if (!m_showHint)
        return KLHintDescription::expansionFrame(cellFrame, false, {}, {});
    // The guarded pointer turns null when the document is destroyed; the card is then an empty one
    // rather than the previous row's.
    m_card = m_mainDocument ? m_cache.cardFor(*m_mainDocument, m_codeID) : KLHintDescriptionCard {};
    // The image counts in device-independent units: 400 x 300 pixels at a ratio of 2 take 200 x
    // 150.
    return KLHintDescription::expansionFrame(cellFrame, true, KLHintDescription::textSize(m_card.text, font),
        m_card.image.isNull() ? QSizeF() : m_card.image.deviceIndependentSize());
}

void KLTextFieldCellWithHintDescription::drawWithExpansionFrame(
    QPainter *painter, const QRectF &frame, const QFont &font) const
{
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0,
        QColor(KLHintDescription::kGradientTop, KLHintDescription::kGradientTop,
            KLHintDescription::kGradientTop));
    gradient.setColorAt(1,
        QColor(KLHintDescription::kGradientBottom, KLHintDescription::kGradientBottom,
            KLHintDescription::kGradientBottom));
    painter->fillRect(frame, gradient);
    if (!m_card.text.isEmpty()) {
        const QRectF textFrame = KLHintDescription::textFrame(frame);
        const std::unique_ptr<QTextDocument> text = KLHintDescription::layout(m_card.text, font);
        // The layout draws from its own origin, so the painter is moved to the text frame;
        // restoring it matters because the image frame below is in untranslated coordinates.
        painter->save();
        painter->translate(textFrame.topLeft());
        text->drawContents(painter, QRectF(QPointF(0, 0), textFrame.size()));
        painter->restore();
    }
    if (!m_card.image.isNull()) {
        const QSizeF size = m_card.image.deviceIndependentSize();
        painter->drawImage(KLHintDescription::imageFrame(frame, size), m_card.image);
    }
}

QWidget *KLTextFieldCellWithHintDescription::cardWindow() const
{
    // A closed window may still await its deletion, so a non-null pointer alone does not mean that
    // a card is showing.
    return m_cardWindow && m_cardWindow->isVisible() ? m_cardWindow : nullptr;
}

void KLTextFieldCellWithHintDescription::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cut = option;
    cut.textElideMode = Qt::ElideRight;
    QStyledItemDelegate::paint(painter, cut, index);
}

bool KLTextFieldCellWithHintDescription::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip || !view)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The old card goes first: it paints from the same m_card that the next lines replace.
    hideCard();
    QToolTip::hideText();
    prepareForIndex(index);
    const QRectF frame = expansionFrameWithFrame(QRectF(option.rect), option.font);
    // No card: nor the whole text either.
    if (frame.isEmpty())
        return true;
    auto *window = new KLHintDescriptionCardWindow(*this, view->viewport(), option.font);
    window->setCellRect(option.rect);
    window->resize(frame.size().toSize());
    // The card is a top-level window, so the cell's corner has to be converted to screen
    // coordinates.
    window->move(view->viewport()->mapToGlobal(option.rect.topLeft()));
    m_cardWindow = window;
    window->show();
    return true;
}

void KLTextFieldCellWithHintDescription::hideCard()
{
    if (m_cardWindow)
        m_cardWindow->close();
}
