/*
 * Paints one box and turns its mouse, drag and menu events into calls on the controller, naming
 * the box by its index. The person is not copied here: texts, photo and menu read it from the
 * controller on demand. The photo alone is cached, under the controller's load count and the box
 * size. A left press records the position from which later moves decide whether a drag starts.
 */
#include "MainDocument/ArbreDyn/Fenetres/KLViewCaseArbreDyn.h"

#include "Application/KLFauxModal.h"
#include "MainDocument/ArbreDyn/KLGestionArbreDyn.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Box and link start hidden; the layout pass shows a box once the controller has an entry for its
// index.
KLViewCaseArbreDyn::KLViewCaseArbreDyn(KLGestionArbreDyn &gestion, int index, QWidget *parent)
    : QWidget(parent)
    , m_gestion(gestion)
    , m_index(index)
    , m_hyperlink(new KLHyperlinkTextField(this))
{
    setAcceptDrops(true);
    m_hyperlink->setAlignment(Qt::AlignCenter);
    m_hyperlink->setText(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DYNAMIQUE_CREER_NEW_INDI")));
    QFont linkFont = m_hyperlink->font();
    linkFont.setPointSizeF(10);
    m_hyperlink->setFont(linkFont);
    m_hyperlink->hide();
    connect(m_hyperlink, &KLHyperlinkTextField::action, this, [this] { m_gestion.newParent(m_index); });
    hide();
}

QStringList KLViewCaseArbreDyn::lignes() const
{
    const std::optional<KLIndividu> &indi = m_gestion.indi(m_index);
    if (!indi)
        return {};
    // The generation, not the data, fixes the number of lines: an empty profession still takes the
    // fourth entry, so the other lines keep their places and styles.
    switch (KLArbreDynLayout::nbLignesTexte(m_gestion.generation(m_index))) {
    case 4:
        return { indi->strNom(),
            indi->attributedStrPrenomsWithFontSize(12, false, false, false, false, false).string(),
            indi->strNaisDecesCourt(), indi->profession() };
    case 2:
        return { indi->strNomPrenoms(), indi->strNaisDecesCourt() };
    default:
        return { indi->strNomPrenoms() };
    }
}

void KLViewCaseArbreDyn::makePhoto()
{
    // The centre person's photo is made once per load and size, not at
    // every drawing.
    if (m_photoLoad == m_gestion.loadCount() && m_photoBoxSize == size())
        return;
    // The key is stored before the tests below, so a box that gets no photo is settled too until
    // the next load or resize.
    m_photoLoad = m_gestion.loadCount();
    m_photoBoxSize = size();
    m_photo = QImage();
    const std::optional<KLIndividu> &indi = m_gestion.indi(m_index);
    if (m_gestion.generation(m_index) != 1 || !indi || indi->codeID() < 1)
        return;
    ++m_photoCount;
    const QRectF area = QRectF(rect()).adjusted(5, 5, -5, -5);
    // In a box 200 wide the area is 190, so the photo is asked for at 71 wide; paintEvent puts it
    // at x 119, where that width ends at 190.
    m_photo = indi->diapoMainImage(QSizeF(0.4 * area.width() - 5, area.height()), 3, 0, 0);
}

void KLViewCaseArbreDyn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF d = rect();
    const QColor fond = QColor::fromRgbF(
        m_dragOver ? 0.85f : 0.98f, m_dragOver ? 0.85f : 0.98f, m_dragOver ? 0.85f : 0.98f);
    const qreal trait = m_dragOver ? 0.6 : 0.7;
    QPainterPath frame;
    frame.addRoundedRect(d.adjusted(2, 2, -2, -2), 4, 4);
    painter.fillPath(frame, fond);
    painter.setPen(QPen(QColor::fromRgbF(trait, trait, trait), 1.8));
    painter.drawPath(frame);

    const QStringList texts = lignes();
    const int lines = KLArbreDynLayout::nbLignesTexte(m_gestion.generation(m_index));
    const QRectF inset = d.adjusted(2, 2, -2, -2);
    // A four-line box 100 high gives 98 / 5 * 1.15 = 22.54 per line, hence size 15. The count
    // comes from the generation, so it holds for a box without texts too.
    const qreal lineHeight = (inset.y() + inset.height()) / (lines + 1) * 1.15;
    const qreal size = KLArbreDynLayout::taillePolice(lineHeight);
    const QRectF area = d.adjusted(5, 5, -5, -5);
    qreal width = std::trunc(area.right() - 5);

    makePhoto();
    if (!m_photo.isNull()) {
        width = std::trunc(width * 0.6);
        painter.drawImage(QPointF(width + 5, 5), m_photo);
    }

    struct Style {
        qreal scale;
        qreal white;
        bool italic;
    };
    const QList<Style> styles = lines == 4
        ? QList<Style> { { 1, 0.1, false }, { 0.9, 0.15, false }, { 0.9, 0.15, false }, { 0.85, 0.15, true } }
        : lines == 2 ? QList<Style> { { 0.9, 0.15, false }, { 0.9, 0.15, false } }
                     : QList<Style> { { 0.85, 0.15, false } };
    qreal y = 2;
    for (int line = 0; line < texts.size() && line < styles.size(); ++line) {
        const Style &style = styles[line];
        QFont font = QApplication::font();
        font.setPointSizeF(size * style.scale);
        font.setItalic(style.italic);
        painter.setFont(font);
        painter.setPen(QColor::fromRgbF(style.white, style.white, style.white));
        const QFontMetricsF metrics(font);
        // y is the top of a line, and the ascent brings it to the baseline drawText expects. With
        // 22.54 per line the four tops are 2, 26, 48 and 70; the extra 2 sets the name apart.
        if (line == 1 && lines == 4)
            y = std::trunc(y + lineHeight + 2);
        else if (line > 0)
            y = std::trunc(y + lineHeight);
        const QString shown = metrics.elidedText(texts[line], Qt::ElideRight, std::max<qreal>(width - 7, 0));
        painter.drawText(QPointF(7, y + metrics.ascent()), shown);
    }
}

void KLViewCaseArbreDyn::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_pressPosition = event->position().toPoint();
    m_gestion.clicSurCase(m_index);
}

void KLViewCaseArbreDyn::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_gestion.doubleClicSurCase(m_index);
}

void KLViewCaseArbreDyn::mouseMoveEvent(QMouseEvent *event)
{
    // m_pressed stays set after a release, so the held button is tested as well. One point in both
    // directions already reaches 2 and starts a drag. The payload dereferences the person
    // untested, so canDragCase must refuse a box without one.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) || KLFauxModal::modalWindow()
        || !m_gestion.canDragCase(m_index)
        || (event->position().toPoint() - m_pressPosition).manhattanLength() < 2)
        return;
    // Cleared before exec, which blocks until the drop, so one press starts one drag at most.
    m_pressed = false;
    auto *data = new QMimeData;
    data->setData(QLatin1String(KLGestionArbreDyn::kTypeArbreDynamique),
        KLGestionArbreDyn::dragPayload(m_gestion.indi(m_index)->codeID(), m_gestion.mainDocument()));
    QPixmap image(size());
    // A new pixmap has undefined content, and painting at 70 % opacity would let it show through.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setOpacity(0.7);
        painter.drawPixmap(0, 0, grab());
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(image);
    drag->setHotSpot(m_pressPosition);
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

QMenu *KLViewCaseArbreDyn::contextMenu()
{
    const std::optional<KLIndividu> &indi = m_gestion.indi(m_index);
    if (!indi || indi->codeID() == 0)
        return nullptr;
    m_gestion.setCurrentIndiID(indi->codeID());
    QMenu *menu = MyDocumentNavigationMenuBuilder::menuNavigation(
        m_gestion.mainDocument(), indi->codeID(), true, true, this);
    if (!menu || !m_gestion.offrePlacerPosition1())
        return menu;
    // For a menu without actions first is null, and both insertions then append. Otherwise the
    // order becomes the new action, a separator, then the old first action.
    QAction *first = menu->actions().value(0);
    auto *placer = new QAction(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_PLACER_POSITION_1")), menu);
    connect(placer, &QAction::triggered, this, [this] { m_gestion.afficherEnPC(); });
    menu->insertAction(first, placer);
    menu->insertSeparator(first);
    return menu;
}

void KLViewCaseArbreDyn::contextMenuEvent(QContextMenuEvent *event)
{
    if (QMenu *menu = contextMenu()) {
        // popup returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

void KLViewCaseArbreDyn::dragEnterEvent(QDragEnterEvent *event)
{
    // A box's own person is not dropped back onto it.
    if (event->source() == this || !m_gestion.validateDrop(m_index, event->mimeData())) {
        event->ignore();
        return;
    }
    m_dragOver = true;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KLViewCaseArbreDyn::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dragOver = false;
    update();
}

void KLViewCaseArbreDyn::dropEvent(QDropEvent *event)
{
    // A drop is not followed by a leave event, so the highlight is cleared here as well, whether
    // the drop is taken or not.
    m_dragOver = false;
    update();
    if (m_gestion.didDrop(m_index, event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
