/*
 * Runs one scrolling list of person boxes inside a host frame. setRows hands value maps to the
 * collection, which gets new rows from makeRow and refills existing ones through fillRow; the
 * map's keys decide what a row looks like and whether its texts are read from the document. The
 * viewport carries both the list, which scrolls, and the overlay for the drop mark, which does
 * not. The widgets belong to the host's tree and may go before this object, hence the null tests.
 */
#include "MainDocument/Noyau/Fenetres/KLNoyauListeWidget.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"
#include "MainDocument/Noyau/KLNoyauListeController.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Controls/Fenetres/KLDragOverlayView.h"
#include "Outils/Controls/Fenetres/KLListeItemView.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

QColor KLNoyauListeWidget::listBackground()
{
    return QColor::fromRgbF(0.73f, 0.73f, 0.73f);
}

QColor KLNoyauListeWidget::highlightedListBackground()
{
    return QColor::fromRgbF(0.84f, 0.84f, 0.84f);
}

KLNoyauListeWidget::KLNoyauListeWidget(MyDocument *document, QWidget *host)
    : m_document(document)
    , m_host(host)
{
    m_scroll = new QScrollArea(host);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The list takes the viewport's width, which is why no horizontal bar is needed.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_collection = new KLCollectionView;
    m_collection->setItemFactory([this](const QVariant &object) { return makeRow(object); });
    // A new content shows its persons in the rows already made.
    m_collection->setItemUpdater(
        [this](QWidget *row, const QVariant &object) { return fillRow(row, object); });
    m_scroll->setWidget(m_collection);
    // The list's colour is the viewport's (the scroll area fills its widget).
    m_collection->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(true);
    // Gives the viewport its first colour; it needs the scroll area to exist already.
    setListHighlighted(false);

    // The overlay covers the visible part of the list and follows its size.
    m_overlay = new KLDragOverlayView(m_scroll->viewport());
    m_overlay->setLeftMargin(2);
    m_overlay->setRightMargin(4);
    m_overlay->setGeometry(m_scroll->viewport()->rect());
    m_overlay->raise();
    m_scroll->viewport()->installEventFilter(this);

    if (host) {
        if (!host->layout()) {
            auto *layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        // In a box layout the stretch of 1 lets the list take the spare height; other layouts have
        // no such argument.
        if (auto *box = qobject_cast<QBoxLayout *>(host->layout()))
            box->addWidget(m_scroll, 1);
        else
            host->layout()->addWidget(m_scroll);
    }
}

KLNoyauListeWidget::~KLNoyauListeWidget()
{
    // The list can outlive this object within the host, so the controller is detached from it
    // here.
    if (m_collection)
        m_collection->setListeController(nullptr);
}

bool KLNoyauListeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scroll && watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_overlay) {
        m_overlay->setGeometry(m_scroll->viewport()->rect());
        m_overlay->raise();
    }
    // The resize is only observed: it is passed on so that the viewport still handles it.
    return QObject::eventFilter(watched, event);
}

void KLNoyauListeWidget::setController(KLNoyauListeController *controller)
{
    if (m_collection)
        m_collection->setListeController(controller);
}

void KLNoyauListeWidget::setListType(int type)
{
    if (m_collection)
        m_collection->setType(type);
}

// Builds the widgets of a row once and leaves its contents to fillRow. The presence of the
// "unionID" key, whatever its value, makes it a spouse row, and the row keeps that kind for life.
QWidget *KLNoyauListeWidget::makeRow(const QVariant &object)
{
    auto *row = new KLListeItemView;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *box = new KLBoxNoyauCase(row);
    box->setMainDocument(m_document);
    layout->addWidget(box);
    // A spouse row: under a separator line, the union zone with the union.
    if (object.toMap().contains(QStringLiteral("unionID"))) {
        auto *zones = new QVBoxLayout(box);
        zones->setContentsMargins(8, 2, 8, 3);
        zones->setSpacing(0);
        auto *lines = new QWidget(box);
        // This empty widget takes the height left above the separator, which keeps the person's
        // lines out of the union zone.
        zones->addWidget(lines, 1);
        box->setViewResizableControls(lines);
        auto *separateur = new QFrame(box);
        separateur->setFrameShape(QFrame::HLine);
        separateur->setFrameShadow(QFrame::Plain);
        separateur->setProperty("klBoxSeparator", true);
        zones->addWidget(separateur);
        auto *unionText = new QLabel(box);
        // fillRow finds the label again by this name and tells the two kinds of row apart by it.
        unionText->setObjectName(QStringLiteral("unionText"));
        QFont small = unionText->font();
        // A 10 point font becomes 8.5 points.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        unionText->setFont(small);
        // Presses on the union text go through to the box, which handles them.
        unionText->setAttribute(Qt::WA_TransparentForMouseEvents);
        zones->addWidget(unionText);
    }
    // Every row has the same height.
    row->setFixedHeight(int(kRowHeight));
    fillRow(row, object);
    return row;
}

// Puts another person into an existing row. Both refusals come before the first change, so a row
// answered with false is left as it was.
bool KLNoyauListeWidget::fillRow(QWidget *row, const QVariant &object)
{
    auto *item = qobject_cast<KLListeItemView *>(row);
    auto *box = qobject_cast<KLBoxNoyauCase *>(item ? item->boxIndi() : nullptr);
    if (!box)
        return false;
    const QVariantMap shown = object.toMap();
    auto *unionText = box->findChild<QLabel *>(QStringLiteral("unionText"), Qt::FindDirectChildrenOnly);
    // A spouse row shows a union, a child row none.
    if (shown.contains(QStringLiteral("unionID")) != (unionText != nullptr))
        return false;
    // A missing "codeID" reads as 0, which makes the box show nobody.
    const qint64 codeID = shown.value(QStringLiteral("codeID")).toLongLong();
    box->setCodeID(codeID);
    // A reused row may still be highlighted from an earlier drag.
    box->setHighlighted(false);
    // The lines given with the row (the owner's loaded persons), else read.
    QStringList lignes;
    // The key alone decides: an empty list given here is shown as it is, and nothing is read from
    // the document.
    if (shown.contains(QStringLiteral("lignes")))
        lignes = shown.value(QStringLiteral("lignes")).toStringList();
    else if (codeID > 0 && m_document) {
        const KLIndividu person(codeID, m_document);
        lignes = QStringList { person.attStrNP1Small().string(), person.attStrNP2Small().string() };
    }
    box->setLignes(lignes);
    if (unionText) {
        const qint64 unionID = shown.value(QStringLiteral("unionID")).toLongLong();
        QString text;
        if (shown.contains(QStringLiteral("unionText")))
            text = shown.value(QStringLiteral("unionText")).toString();
        else if (unionID > 0 && m_document)
            text = KLUnion(unionID, m_document).strMarFull();
        // With neither a given text nor a valid union the text is empty, which wipes the union
        // shown before in a reused row.
        unionText->setText(text);
    }
    return true;
}

void KLNoyauListeWidget::setRows(const QVariantList &rows)
{
    if (m_collection)
        m_collection->setContent(rows);
}

int KLNoyauListeWidget::rowCount() const
{
    return m_collection ? m_collection->itemsCount() : 0;
}

int KLNoyauListeWidget::firstSelectedRow() const
{
    return m_collection ? m_collection->firstSelectedIndex() : -1;
}

void KLNoyauListeWidget::selectRow(int row)
{
    if (!m_collection)
        return;
    // A row out of range clears the selection: with 3 rows, both -1 and 3 do so.
    if (row < 0 || row >= rowCount())
        m_collection->setSelectionIndexes({});
    else
        m_collection->setSelectionIndexes({ row });
}

double KLNoyauListeWidget::rowHeight() const
{
    if (!m_collection || rowCount() == 0)
        return 0;
    const QWidget *first = m_collection->itemAtIndex(0)->view();
    // The fixed height set in makeRow is also the maximum, so this is right even before the row
    // has been laid out.
    return first ? first->maximumHeight() : 0;
}

double KLNoyauListeWidget::scrolledY() const
{
    return m_scroll ? m_scroll->verticalScrollBar()->value() : 0;
}

double KLNoyauListeWidget::yInVisibleList(const QPointF &windowLocation) const
{
    if (!m_scroll)
        return 0;
    QWidget *viewport = m_scroll->viewport();
    // The result leaves out the scrolling: 40 pixels below the viewport's top with 100 scrolled
    // gives 40, and adding scrolledY() gives 140 in the whole list.
    return viewport->mapFrom(viewport->window(), windowLocation).y();
}

bool KLNoyauListeWidget::isOverList(const QPointF &windowLocation) const
{
    // The whole host frame counts, including whatever else its layout holds; the scroll area
    // serves only when there is no host.
    QWidget *frame = m_host ? m_host.data() : m_scroll.data();
    if (!frame)
        return false;
    return QRectF(frame->rect()).contains(frame->mapFrom(frame->window(), windowLocation));
}

void KLNoyauListeWidget::showDropMark(bool show, double markY)
{
    if (!m_overlay)
        return;
    // The place is set before the mark is shown, so that it does not appear at its former one;
    // hiding ignores markY.
    if (show)
        m_overlay->setYOffset(markY);
    m_overlay->setShowDropPosition(show);
    m_overlay->update();
}

void KLNoyauListeWidget::setListHighlighted(bool on)
{
    m_listHighlighted = on;
    if (!m_scroll)
        return;
    QWidget *viewport = m_scroll->viewport();
    QPalette palette = viewport->palette();
    // Only the viewport fills its background; the list above it does not, so this colour shows
    // through between the rows.
    palette.setColor(QPalette::Window, on ? highlightedListBackground() : listBackground());
    viewport->setPalette(palette);
    viewport->update();
}

void KLNoyauListeWidget::setRowsHighlighted(bool on)
{
    if (!m_collection)
        return;
    // Goes over all rows, also those scrolled out of sight; a row without a box is skipped.
    for (int i = 0; i < rowCount(); ++i) {
        auto *row = qobject_cast<KLListeItemView *>(m_collection->itemAtIndex(i)->view());
        if (auto *box = qobject_cast<KLBoxNoyauCase *>(row ? row->boxIndi() : nullptr))
            box->setHighlighted(on);
    }
}

int KLNoyauListeWidget::rowOfControl(const QObject *control) const
{
    if (!m_collection)
        return -1;
    // Climbs until the parent is the list: from a union label through its box to the row, whose
    // index is returned. A control outside the list, or the list itself, ends at -1.
    for (const QObject *o = control; o; o = o->parent()) {
        if (o->parent() == m_collection) {
            const auto *widget = qobject_cast<const QWidget *>(o);
            return widget ? m_collection->indexOfView(widget) : -1;
        }
    }
    return -1;
}

QObject *KLNoyauListeWidget::rowsWidget() const
{
    return m_collection;
}
