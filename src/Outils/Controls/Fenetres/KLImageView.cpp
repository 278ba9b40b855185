/*
 * Shows an image and passes clicks and drops to one delegate. The delegate is held as a plain
 * QObject and cast to the needed interface at each event, so it gets only the calls of the
 * interfaces it implements, and none once it is destroyed. Clicks are reported on release: the
 * press and double-click handlers just prepare m_doubleClick, which the release reads and clears.
 */
#include "Outils/Controls/Fenetres/KLImageView.h"

#include "Outils/Controls/Fenetres/KLImageViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Controls/KLDropMarkerGeometry.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

KLImageView::KLImageView(QWidget *parent)
    : QLabel(parent)
{
}

void KLImageView::setBandeauImage(const QString &imageName)
{
    setFrameShape(QFrame::NoFrame);
    setScaledContents(true);
    setPixmap(QPixmap(QStringLiteral(":/data/Images/") + imageName));
}

KLImageView *KLImageView::bandeau(const QString &imageName, const QString &title, QWidget *parent)
{
    auto *band = new KLImageView(parent);
    band->setBandeauImage(imageName);
    band->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(band);
    layout->setContentsMargins(6, 3, 6, 3);
    auto *label = new QLabel(title, band);
    label->setObjectName(QStringLiteral("bandeauTitle"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label, 1);
    return band;
}

QLabel *KLImageView::bandeauTitle() const
{
    // Relies on the object name given in bandeau(), so the two strings must stay equal. Null when
    // no direct child has that name.
    return findChild<QLabel *>(QStringLiteral("bandeauTitle"), Qt::FindDirectChildrenOnly);
}

void KLImageView::setShowDropPosition(bool show)
{
    m_showDropPosition = show;
    update();
}

void KLImageView::paintEvent(QPaintEvent *event)
{
    // The image is painted first, so that the marker lies on top of it.
    QLabel::paintEvent(event);
    if (!m_showDropPosition)
        return;
    QPainter painter(this);
    KLDropMarkerGeometry::alongTop(rect()).draw(
        painter, palette().color(QPalette::Active, QPalette::Highlight));
}

void KLImageView::mousePressEvent(QMouseEvent *event)
{
    m_doubleClick = false;
    if (m_acceptsMouseDown)
        QLabel::mousePressEvent(event);
    else
        event->accept(); // keeps the release for the click report
}

void KLImageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // This call clears the flag, so it must come before the flag is set. The first release of a
    // double click has already been reported as a single click; the second then calls
    // didDoubleClick().
    mousePressEvent(event);
    m_doubleClick = true;
}

void KLImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_acceptsMouseDown)
        QLabel::mouseReleaseEvent(event);
    const bool doubleClick = m_doubleClick;
    m_doubleClick = false;
    // Released outside (dragged out after the press): no click.
    if (!rect().contains(event->position().toPoint()))
        return;
    if (doubleClick) {
        didDoubleClick();
    } else if (auto *delegate = dynamic_cast<KLImageViewDelegate *>(m_delegate.data())) {
        delegate->didClickInImageView(this);
    }
}

void KLImageView::didDoubleClick()
{
    if (auto *delegate = dynamic_cast<KLImageViewDelegate *>(m_delegate.data()))
        delegate->didDoubleClick(this);
}

void KLImageView::dragEnterEvent(QDragEnterEvent *event)
{
    Qt::DropAction answer = Qt::IgnoreAction;
    auto *delegate = dynamic_cast<KLViewDragAndDrop *>(m_delegate.data());
    // A drag that started in this view is refused without asking the delegate.
    if (delegate && !KLViewDragAndDrop::dragComesFrom(event, this))
        answer = delegate->validateDropOnView(this, event);
    if (answer == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // Set before accept(), which keeps the delegate's chosen action; acceptProposedAction() would
    // put the proposed one in its place.
    event->setDropAction(answer);
    event->accept();
}

void KLImageView::dropEvent(QDropEvent *event)
{
    auto *delegate = dynamic_cast<KLViewDragAndDrop *>(m_delegate.data());
    const QMimeData *data = event->mimeData();
    // Qt sends a drop only after an accepted drag, so the delegate is not asked to validate again;
    // a drop without any data format is still refused.
    if (!delegate || !data || data->formats().isEmpty()) {
        event->ignore();
        return;
    }
    delegate->didDropOnView(this, event);
    event->accept();
    update();
}
