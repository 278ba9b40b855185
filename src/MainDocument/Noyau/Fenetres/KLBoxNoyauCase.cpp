/*
 * Draws one box of the family core and turns mouse, menu and drag events into calls on its
 * document. The box keeps its person as a title and its role as a box type, and both steer nearly
 * every decision, through the rule functions. A press is recorded first, then becomes either a
 * click on release or a drag once the pointer has moved far enough. On the receiving side,
 * entering computes an operation that the moves and the drop reuse. Many answers can rebuild the
 * list that holds the box, so code that runs after them checks that it still exists.
 */
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"

#include "Application/Fenetres/KLMediaMenuBuilder.h"
#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLBoxNoyauRules.h"
#include "MainDocument/Noyau/KLNoyauDropRules.h"
#include "MainDocument/Noyau/KLNoyauListeDrop.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Controls/Fenetres/KLListeItemView.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace KLBoxNoyauRules;

namespace
{

// The flag lives on the document as a dynamic property, so all the boxes of one document share it.
const char kDraggingProperty[] = "isDraggingCaseNoyau";

// One executor for the whole program, created at first use. While it is empty, startDrag runs the
// platform's own drag loop.
KLBoxNoyauCase::DragExecutor &dragExecutor()
{
    static KLBoxNoyauCase::DragExecutor executor;
    return executor;
}

QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

} // namespace

struct KLBoxNoyauCase::Private {
    QPointer<MyDocument> document;
    // Set by a right click on the picture and kept after the menu is shown, because the menu's
    // actions and the preview panel read it later. The next right click that gets as far as
    // building a menu clears it.
    std::optional<KLMedia> mainMedia;
    // The press kept for a drag (window coordinates), and the place in the box.
    bool hasPress = false;
    QPointF pressWindow;
    QPointF pressLocal;
    // The release that follows a double click reports it.
    bool doubleClickPending = false;
    // A leave event carries no position, so the last one seen by an enter or a move is kept for
    // it, in window coordinates.
    QPoint lastDragLocation;
};

KLBoxNoyauCase::KLBoxNoyauCase(QWidget *parent)
    : KLBoxNoyau(parent)
    , d(std::make_unique<Private>())
{
    setAcceptDrops(true);
}

KLBoxNoyauCase::~KLBoxNoyauCase()
{
    // The preview panel is handed this box as its client, so the document must drop the pointer
    // before the box goes. The document itself may already be gone, in which case the guarded
    // pointer is null.
    if (d->document)
        d->document->forgetQuickLookClient(this);
}

void KLBoxNoyauCase::setMainDocument(MyDocument *document)
{
    d->document = document;
}

MyDocument *KLBoxNoyauCase::mainDocument() const
{
    return d->document;
}

void KLBoxNoyauCase::setBoxType(qint32 type)
{
    m_boxType = type;
    // A list frame takes no drops itself. Changing the type must therefore also refresh this
    // setting, which the constructor turned on.
    setAcceptDrops(!isCadreListe(type));
}

void KLBoxNoyauCase::setTitle(const QString &title)
{
    m_title = title.isEmpty() ? QString::fromLatin1(kTitreVide) : title;
}

// The identifier is stored as the title's text: 57 becomes "57", and 0 becomes the empty-box
// title. codeID() reads it back from there, so setting another title changes the person too.
void KLBoxNoyauCase::setCodeID(qint64 codeID)
{
    setTitle(codeID != 0 ? QString::number(codeID) : QString::fromLatin1(kTitreVide));
}

void KLBoxNoyauCase::setLignes(const QStringList &lignes)
{
    m_lignes = lignes;
    update();
}

// Computes the font, rectangles and elided texts of the lines without painting them, so paintEvent
// has only to draw the result. Without lines or room the lists stay empty.
KLBoxNoyauCase::LignesLayout KLBoxNoyauCase::lignesLayout() const
{
    LignesLayout layout;
    layout.area
        = m_viewResizableControls ? m_viewResizableControls->geometry() : rect().adjusted(8, 4, -8, -4);
    layout.font = font();
    if (m_lignes.isEmpty() || layout.area.isEmpty())
        return layout;
    const auto count = int(m_lignes.size());
    QFontMetrics metrics(layout.font);
    // A row's height is fixed: a font too large for it gets smaller until
    // every line fits whole.
    while (count * metrics.height() > layout.area.height() && layout.font.pointSizeF() > 6) {
        layout.font.setPointSizeF(layout.font.pointSizeF() - 0.5);
        metrics = QFontMetrics(layout.font);
    }
    const int lineHeight = metrics.height();
    // Centres the block of lines: three lines of 16 in an area 60 high leave 12, so the first
    // starts 6 below the top. When the lines are taller than the area, the block starts at the top
    // and runs over the bottom.
    const int top = layout.area.top() + qMax(0, (layout.area.height() - count * lineHeight) / 2);
    for (int i = 0; i < count; ++i) {
        layout.rects << QRect(layout.area.left(), top + i * lineHeight, layout.area.width(), lineHeight);
        layout.texts << metrics.elidedText(m_lignes.at(i), Qt::ElideRight, layout.area.width());
    }
    return layout;
}

qint64 KLBoxNoyauCase::codeID() const
{
    return codeIDForTitle(m_title);
}

void KLBoxNoyauCase::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void KLBoxNoyauCase::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void KLBoxNoyauCase::setShowLien(bool show)
{
    m_showLien = show;
    update();
}

void KLBoxNoyauCase::showMedia(bool show)
{
    if (!m_imageView || !m_viewResizableControls)
        return;
    const QRect image = m_imageView->geometry();
    QRect area = m_viewResizableControls->geometry();
    // Moving the left edge keeps the right one, so the text area changes width. With a picture at
    // x 8 and 40 wide, the text starts at 50 when the picture shows and at 8 when it does not.
    area.setLeft(show ? image.x() + image.width() + 2 : image.x());
    m_viewResizableControls->setGeometry(area);
}

QWidget *KLBoxNoyauCase::imageViewInUse() const
{
    if (m_imageView)
        return m_imageView;
    // The first picture among the box's own children.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->property("klBoxPicture").toBool())
            return widget;
    }
    return nullptr;
}

// Finds the line that separates the zones of a spouse row, the assigned one first. The search goes
// two levels deep and no further; a separator nested lower is not found.
QWidget *KLBoxNoyauCase::separateurInUse() const
{
    if (m_separateur)
        return m_separateur;
    // The first separator line among the direct children, each child that is
    // not one searched before the next.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (widget->property("klBoxSeparator").toBool())
            return widget;
        for (QObject *inner : widget->children()) {
            auto *innerWidget = qobject_cast<QWidget *>(inner);
            if (innerWidget && innerWidget->property("klBoxSeparator").toBool())
                return innerWidget;
        }
    }
    return nullptr;
}

void KLBoxNoyauCase::setBaseMinimumHeight(int height)
{
    m_baseMinimumHeight = height;
    updateGeometry();
}

QSize KLBoxNoyauCase::minimumSizeHint() const
{
    // The box's layout asks for its lines at their own heights.
    const QSize needed = KLBoxNoyau::minimumSizeHint();
    // The base height is a floor, not a fixed height: the layout may ask for more and gets it.
    return QSize(needed.width(), qMax(needed.height(), m_baseMinimumHeight));
}

// The place of this box's row in the list that contains it, or -1 outside a list. The direct
// parent is taken as the row, and the list is looked for among the ancestors above it, so the box
// must sit directly in its row.
int KLBoxNoyauCase::indexInCollectionView() const
{
    QWidget *row = parentWidget();
    KLCollectionView *collection = nullptr;
    for (QWidget *w = row ? row->parentWidget() : nullptr; w && !collection; w = w->parentWidget())
        collection = qobject_cast<KLCollectionView *>(w);
    return collection ? collection->indexOfView(row) : -1;
}

QMimeData *KLBoxNoyauCase::mimeDataForDrag() const
{
    auto *data = new QMimeData;
    writeCase(data, codeID(), d->document ? d->document->packagePath() : QString(), m_boxType);
    return data;
}

const std::optional<KLMedia> &KLBoxNoyauCase::mainMedia() const
{
    return d->mainMedia;
}

bool KLBoxNoyauCase::isDraggingCaseNoyau(const MyDocument *document)
{
    return document && document->property(kDraggingProperty).toBool();
}

void KLBoxNoyauCase::setIsDraggingCaseNoyau(MyDocument *document, bool dragging)
{
    if (document)
        document->setProperty(kDraggingProperty, dragging);
}

// Installs another way to run drags and returns the former one, so that the caller can put it back
// afterwards.
KLBoxNoyauCase::DragExecutor KLBoxNoyauCase::setDragExecutor(DragExecutor executor)
{
    DragExecutor previous = std::move(dragExecutor());
    dragExecutor() = std::move(executor);
    return previous;
}

// Finds the document through the window that holds the box, by comparing it with the window of
// each open document. Returns null when the window is of another kind or belongs to none of them.
MyDocument *KLBoxNoyauCase::documentOwner() const
{
    const auto *owner = dynamic_cast<const KLDocumentWindow *>(window());
    if (!owner)
        return nullptr;
    for (MyDocument *document : MyDocument::openDocuments()) {
        if (document->documentWindow() == owner)
            return document;
    }
    return nullptr;
}

// Gives a list row's box its role and document once it sits in a list: type 0 makes it a spouse
// row, type 1 a child row. A box that has a role is left alone, so the repeated parent and show
// events do no harm. A document set earlier is kept.
void KLBoxNoyauCase::enteredWindow()
{
    if (m_boxType == kNonAssigne && parentWidget() && qobject_cast<KLListeItemView *>(parentWidget())) {
        KLCollectionView *collection = nullptr;
        for (QWidget *w = parentWidget()->parentWidget(); w && !collection; w = w->parentWidget())
            collection = qobject_cast<KLCollectionView *>(w);
        if (collection) {
            if (collection->type() == 0)
                setBoxType(kLigneConjoint);
            else if (collection->type() == 1)
                setBoxType(kLigneEnfant);
            if (!d->document)
                d->document = documentOwner();
            if (!d->document)
                qWarning("KLBoxNoyauCase: a list row entered a window without a document");
        }
    }
}

bool KLBoxNoyauCase::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        enteredWindow();
    return KLBoxNoyau::event(event);
}

// --- Drawing -----------------------------------------------------------------

void KLBoxNoyauCase::paintEvent(QPaintEvent *event)
{
    (void)event;
    if (isCadreListe(m_boxType))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres: a box 100 wide gets a
    // panel from 0.5 to 98.5.
    const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
    QPainterPath path;
    path.addRoundedRect(panel, 10, 10);
    const QPalette pal = palette();
    if (m_highlighted)
        painter.fillPath(path,
            verticalGradient(
                panel, pal.color(QPalette::Highlight).lighter(150), pal.color(QPalette::Highlight)));
    else if (m_selected)
        painter.fillPath(path, verticalGradient(panel, QColor(0xd6, 0xe4, 0xf5), QColor(0xa9, 0xc4, 0xe8)));
    else
        painter.fillPath(path, verticalGradient(panel, QColor(0xfb, 0xfb, 0xfb), QColor(0xe4, 0xe4, 0xe4)));
    painter.setPen(QPen(QColor::fromRgbF(0.5, 0.5, 0.5), 1));
    painter.drawPath(path);

    if (!m_lignes.isEmpty()) {
        const LignesLayout lignes = lignesLayout();
        painter.setPen(pal.color(QPalette::WindowText));
        painter.setFont(lignes.font);
        for (qsizetype i = 0; i < lignes.rects.size(); ++i)
            painter.drawText(lignes.rects.at(i), Qt::AlignLeft | Qt::AlignTop, lignes.texts.at(i));
    }
    if (m_showLien) {
        // The link mark: a small ring at the right edge, centred.
        painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter.drawEllipse(QPointF(panel.right() - 9, panel.center().y()), 4, 4);
    }
}

// --- Mouse -------------------------------------------------------------------

void KLBoxNoyauCase::mousePressEvent(QMouseEvent *event)
{
    // Accepted, so the press does not travel up to the parent by itself; the row gets its own copy
    // below.
    event->accept();
    // The right button is left to contextMenuEvent; opening the menu here as well would do it
    // twice.
    if (event->button() == Qt::RightButton)
        return;
    if (isControlClick(event->modifiers())) {
        rightClickAt(event->position().toPoint());
        return;
    }
    // The document's flag can still be set from an earlier drag, and the first move of this press
    // would then be skipped.
    setIsDraggingCaseNoyau(d->document, false);
    if (m_boxType == kLigneConjoint || m_boxType == kLigneEnfant) {
        if (auto *row = qobject_cast<KLListeItemView *>(parentWidget())) {
            // The same press of the same device at the same time: an event of
            // the pointer made with another time would stand as that
            // pointer's last press, and the platform would never take the
            // next press for the second of a double click.
            QMouseEvent forwarded(event->type(), row->mapFromGlobal(event->globalPosition()),
                event->scenePosition(), event->globalPosition(), event->button(), event->buttons(),
                event->modifiers(), event->pointingDevice());
            forwarded.setTimestamp(event->timestamp());
            // The row's list may be rebuilt by its selection: this box may go.
            const QPointer<KLBoxNoyauCase> self(this);
            QApplication::sendEvent(row, &forwarded);
            if (!self)
                return;
        }
    }
    if (m_boxType == kLigneConjoint) {
        m_clickInZoneUnion = false;
        const QWidget *separateur = separateurInUse();
        std::optional<qreal> top;
        if (separateur)
            top = separateur->mapTo(this, QPoint(0, 0)).y();
        m_clickInZoneUnion = isInZoneUnion(event->position().y(), top);
    }
    // Recorded last, so a press that ended in a menu or removed the box leaves no new start for a
    // click or a drag.
    d->hasPress = true;
    d->pressWindow = event->scenePosition();
    d->pressLocal = event->position();
}

void KLBoxNoyauCase::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives here instead of in mousePressEvent, so its work
    // is done from here, with the event's double-click type forwarded to the row. The first
    // release has already reported a plain click; the next one reports the double click.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && !isControlClick(event->modifiers()))
        d->doubleClickPending = true;
}

void KLBoxNoyauCase::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !d->hasPress)
        return;
    // Both flags are read and cleared before the document is called, since nothing of the box may
    // be touched after that.
    const bool doubleClick = d->doubleClickPending;
    d->doubleClickPending = false;
    d->hasPress = false;
    // Last: the document's answer may rebuild the list that holds the box.
    releaseClick(doubleClick);
}

void KLBoxNoyauCase::releaseClick(bool doubleClick)
{
    MyDocument *document = d->document;
    if (!document)
        return;
    // Everything the document needs is copied into the record first, list index included, because
    // its answer can remove the box.
    const KLBoxNoyauInfo info { m_boxType, codeID(), indexInCollectionView(), m_clickInZoneUnion };
    if (doubleClick)
        document->didDoubleClickInBoxNoyau(info);
    else
        document->didClickInBoxNoyau(info);
}

void KLBoxNoyauCase::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // startDrag clears hasPress, so later moves of the same press cannot start a second drag.
    if (!canStartDrag(d->hasPress, KLFauxModal::modalWindow() != nullptr, m_title, m_boxType))
        return;
    MyDocument *document = d->document;
    if (!document)
        return;
    // Every other drag event of a press is let go until a drag starts.
    if (isDraggingCaseNoyau(document)) {
        setIsDraggingCaseNoyau(document, false);
        return;
    }
    setIsDraggingCaseNoyau(document, true);
    // The distance is tested on the first, third, fifth move and so on: a move that is too short
    // leaves the flag set, the next one clears it and does nothing more. Window coordinates are
    // compared, so the test does not depend on the box's own position.
    if (!isFarEnoughForDrag(d->pressWindow, event->scenePosition()))
        return;
    startDrag(d->pressLocal);
}

void KLBoxNoyauCase::startDrag(QPointF position)
{
    // The press is over: a release after the drag is no click.
    d->hasPress = false;
    d->doubleClickPending = false;
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeDataForDrag());
    const QPixmap shot = grab();
    if (!shot.isNull() && shot.width() > 0) {
        const int width = 288;
        // The image is always 288 wide and keeps the box's proportions: a box shot of 576 by 80
        // gives 288 by 40. The lower bound of 1 keeps a very flat box from giving an empty image.
        const int height = qMax(1, shot.height() * width / shot.width());
        QPixmap image(width, height);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setOpacity(0.7);
        painter.drawPixmap(QRect(0, 0, width, height), shot);
        painter.end();
        drag->setPixmap(image);
        // The press stays at the middle of the image, near its top.
        const qreal ratio = qreal(width) / shot.width();
        // The vertical place follows the press but stops at 10: with that 576 by 80 shot, a press
        // at y 30 scales to 15 and is held at 10.
        drag->setHotSpot(QPoint(width / 2, qBound(0, int(position.y() * ratio), qMin(height, 10))));
    }
    // Copy and Move, so that the program's own destinations may take either.
    const Qt::DropActions supported = Qt::CopyAction | Qt::MoveAction;
    if (DragExecutor &executor = dragExecutor())
        executor(*drag, supported, Qt::MoveAction);
    else
        drag->exec(supported, Qt::MoveAction);
    drag->deleteLater();
}

// --- Right click -------------------------------------------------------------

void KLBoxNoyauCase::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    rightClickAt(event->pos());
}

void KLBoxNoyauCase::rightClickAt(QPoint position)
{
    const qint64 identifier = codeID();
    // Asked first as if there were no media, so that a box without a menu costs no picture search
    // and no reading of the person.
    if (KLBoxNoyauRules::menuClicDroit(m_boxType, identifier, false).kind == MenuClicDroit::Aucun)
        return;
    MyDocument *document = d->document;
    if (!document)
        return;
    d->mainMedia.reset();
    std::optional<qreal> pictureRight;
    // The picture's right edge in the box's coordinates, which lets the rule tell a click on the
    // picture from one on the text. It stays unset when the box has no picture.
    if (const QWidget *picture = imageViewInUse())
        pictureRight = picture->mapTo(this, QPoint(picture->width(), 0)).x();
    if (asksForMedia(m_boxType, identifier, position.x(), pictureRight)) {
        const KLIndividu individu(identifier, document);
        if (individu.isStored())
            d->mainMedia = individu.mainImage();
    }
    // The choice is asked again now that the media is known, since having one can change the kind
    // of menu.
    const MenuClicDroit choice
        = KLBoxNoyauRules::menuClicDroit(m_boxType, identifier, d->mainMedia.has_value());
    // One menu is kept at a time. The old one is deleted later rather than at once, as this call
    // may come from its own event handling.
    if (m_menuClicDroit)
        m_menuClicDroit->deleteLater();
    m_menuClicDroit = nullptr;
    m_menuClicDroitKind = MenuClicDroit::Aucun;
    QMenu *menu = nullptr;
    if (choice.kind == MenuClicDroit::Media) {
        if (KLAppController *application = KLAppController::shared())
            menu = KLMediaMenuBuilder::menuForMedia(*application, *this, d->mainMedia->filePathInPackage(),
                QString(), d->mainMedia->originalFilePath(), this);
    } else {
        menu = MyDocumentNavigationMenuBuilder::menuNavigation(
            *document, identifier, choice.showOrdreConjoints, choice.showOrdreEnfants, this);
    }
    if (!menu)
        return;
    m_menuClicDroit = menu;
    m_menuClicDroitKind = choice.kind;
    emit contextMenuAboutToShow(menu);
    // The member is read again, not the local pointer, because a receiver of the signal may have
    // changed it. popup() returns at once, so the chosen action arrives after this method has
    // ended.
    if (m_menuClicDroit)
        m_menuClicDroit->popup(QCursor::pos());
}

bool KLBoxNoyauCase::respondsToMediaAction(const QString &action) const
{
    return action == KLMediaActions::togglePreviewPanel || action == KLMediaActions::localisation;
}

void KLBoxNoyauCase::performMediaAction(const QString &action, const QString &mediaPath)
{
    (void)mediaPath;
    if (action == KLMediaActions::togglePreviewPanel)
        togglePreviewPanel();
    else if (action == KLMediaActions::localisation && d->document && d->mainMedia)
        d->document->locateMedia(&*d->mainMedia);
}

// --- Preview panel -----------------------------------------------------------

void KLBoxNoyauCase::togglePreviewPanel()
{
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    // A visible panel is closed whoever opened it, and no media is needed for that; only opening
    // needs a media and a document.
    if (panel && panel->isVisible()) {
        panel->closePanel();
        return;
    }
    if (!d->mainMedia || !d->document || !panel)
        return;
    panel->togglePreviewPanel(*d->document, this);
}

int KLBoxNoyauCase::numberOfPreviewItems() const
{
    return d->mainMedia ? 1 : 0;
}

QString KLBoxNoyauCase::previewItemPath(int index) const
{
    (void)index;
    if (!d->mainMedia || !d->document)
        return {};
    // Only a file inside the package's folder of that media: a stored name
    // never leads the panel elsewhere.
    return KLMediaFiles::containedFilePath(
        d->document->packagePath(), d->mainMedia->codeID(), d->mainMedia->fileName(), false);
}

// --- Drops -------------------------------------------------------------------

KLNoyauListeDrop *KLBoxNoyauCase::listeDrop(bool enfants) const
{
    if (!d->document)
        return nullptr;
    const KLDocumentSubsystems &subsystems = d->document->subsystems();
    return dynamic_cast<KLNoyauListeDrop *>(
        enfants ? subsystems.enfantsCtrl.get() : subsystems.conjointsCtrl.get());
}

KLNoyauListeDrop *KLBoxNoyauCase::listeDropOfSide() const
{
    if (isCoteEnfants(m_boxType))
        return listeDrop(true);
    if (isCoteConjoints(m_boxType))
        return listeDrop(false);
    return nullptr;
}

QPoint KLBoxNoyauCase::windowLocation(QPointF local) const
{
    return mapTo(window(), local.toPoint());
}

void KLBoxNoyauCase::dragEnterEvent(QDragEnterEvent *event)
{
    // Results of an earlier drag are wiped first, since the moves and the drop trust these two
    // members without computing them again.
    m_internalDragging = false;
    m_lastDragOperation = Qt::IgnoreAction;
    const QPoint location = windowLocation(event->position());
    d->lastDragLocation = location;
    MyDocument *document = d->document;
    std::optional<DragLu> drag;
    if (document)
        drag = lireDrag(event->mimeData(), document->packagePath());
    // An identifier that names nobody of this file is refused like a drag
    // of another file.
    if (drag && !KLNoyauDropRules::isIndividuOfFile(*document, drag->codeID))
        drag.reset();
    if (drag && document) {
        m_idDraggedIndividu = drag->codeID;
        if (drag->caseNoyau)
            m_draggedBoxType = drag->draggedType;
        // The two permission checks are passed as functions, so the rule calls them only for the
        // case it needs. The answer says at once whether the drag is internal, which operation is
        // offered and what to highlight.
        const Entree entry = entree(
            *drag, m_boxType, event->source() == this,
            [document](qint64 id, qint32 box) {
                return KLNoyauDropRules::canMoveIndividuWithID(*document, id, box);
            },
            [document](
                qint64 id, qint32 box) { return KLNoyauDropRules::canAddLienWithID(*document, id, box); });
        m_internalDragging = entry.internal;
        m_lastDragOperation = entry.operation;
        if (entry.highlight)
            setHighlighted(true);
        if (entry.highlightListe) {
            if (KLNoyauListeDrop *liste = listeDropOfSide())
                liste->highlightAll(true, location);
        }
    }
    if (m_lastDragOperation == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(m_lastDragOperation);
    event->accept();
}

void KLBoxNoyauCase::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint location = windowLocation(event->position());
    d->lastDragLocation = location;
    // An internal drag reorders its own list, so the list follows the pointer even when the
    // operation itself is refused.
    if (m_internalDragging) {
        if (KLNoyauListeDrop *liste = listeDropOfSide())
            liste->isDraggingInternallyAtLocation(location);
    }
    if (m_lastDragOperation == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(m_lastDragOperation);
    event->accept();
}

void KLBoxNoyauCase::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    // On a list side the whole list was highlighted and must be cleared as one; any other box
    // clears only itself. An internal drag is also reported as having left.
    if (KLNoyauListeDrop *liste = listeDropOfSide()) {
        liste->highlightAll(false, d->lastDragLocation);
        if (m_internalDragging)
            liste->internalDraggingExitedAtLocation(d->lastDragLocation);
    } else {
        setHighlighted(false);
    }
}

void KLBoxNoyauCase::dropEvent(QDropEvent *event)
{
    const QPoint location = windowLocation(event->position());
    MyDocument *document = d->document;
    std::optional<DragLu> drag;
    if (document)
        drag = lireDrag(event->mimeData(), document->packagePath());
    // An identifier that names nobody of this file is refused like a drag
    // of another file.
    if (drag && !KLNoyauDropRules::isIndividuOfFile(*document, drag->codeID))
        drag.reset();
    bool done = false;
    // A drop that turns the family core reloads its lists, which may take
    // this box away before the drop ends.
    const QPointer<KLBoxNoyauCase> self(this);
    // The operation and the list are taken before any work is done, because the box's members
    // cannot be read once the drop has removed it.
    const Qt::DropAction operation = m_lastDragOperation;
    KLNoyauListeDrop *liste = listeDropOfSide();
    if (drag && document && operation != Qt::IgnoreAction) {
        const bool sourceIsThis = event->source() == this;
        if (drag->caseNoyau) {
            // Internal means that the row lands on its own side: a child row on the children's
            // side, or a spouse row on the spouses'. A child row dropped on the spouses' side is a
            // move and goes through the permission check.
            const bool internal = (drag->draggedType == kLigneEnfant && isCoteEnfants(m_boxType))
                || (drag->draggedType == kLigneConjoint && isCoteConjoints(m_boxType));
            if (internal) {
                if (KLNoyauListeDrop *propre = listeDrop(internalDragForEnfants(drag->draggedType)))
                    done = propre->didPerformInternalDrag(location);
            } else if (!sourceIsThis
                && KLNoyauDropRules::canMoveIndividuWithID(*document, drag->codeID, m_boxType)) {
                done = KLNoyauDropRules::moveIndividuWithID(*document, drag->codeID, m_boxType);
            }
        } else if (!sourceIsThis) {
            const DepotPalette depot = depotPalette(m_boxType);
            if (depot.kind == DepotPalette::DevientPC) {
                done = KLNoyauDropRules::moveIndividuWithID(*document, drag->codeID, kPC);
            } else if (depot.kind != DepotPalette::Rien
                && KLNoyauDropRules::canAddLienWithID(*document, drag->codeID, m_boxType)) {
                // The flag is raised only around these calls, so what they run can tell a link to
                // an existing person from a new entry.
                document->setDidLinkExistingIndi(true);
                if (depot.kind == DepotPalette::AddUnion)
                    document->addUnionDragAndDrop(drag->codeID);
                else
                    document->addLien(drag->codeID, depot.role);
                document->setDidLinkExistingIndi(false);
                done = true;
            }
        }
    }
    if (self)
        setHighlighted(false);
    // The list is told that the drag has ended after a refused drop too; otherwise its highlight
    // would stay.
    if (liste) {
        liste->highlightAll(false, location);
        liste->draggingDidEnd();
    }
    if (done) {
        event->setDropAction(operation);
        event->accept();
    } else {
        event->ignore();
    }
}
