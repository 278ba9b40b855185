/*
 * Links one palette view to the column that lists it. The constructor builds the view; after that,
 * the user's actions travel from the view to the column, while frames, heights and fold states
 * travel from callers to the view. Either link can be null, so both are tested before use.
 * invalidate cuts the two links and lets the event loop delete the view, and the destructor
 * deletes a view that is still there.
 */
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteLayout.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteColumn.h"
#include "Outils/Controls/ComposantPalettes/KLPaletteControllerRules.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The light band behind a palette's title: a soft vertical gradient with a
// darker line at its bottom.
QPixmap bandeauClair()
{
    // Eight pixels of width are enough: the gradient only runs vertically, and the label stretches
    // the pixmap to the palette's width.
    QPixmap band(8, 24);
    QPainter painter(&band);
    QLinearGradient gradient(0, 0, 0, band.height());
    gradient.setColorAt(0, QColor(246, 248, 250));
    gradient.setColorAt(1, QColor(214, 221, 229));
    painter.fillRect(band.rect(), gradient);
    painter.setPen(QColor(170, 180, 192));
    painter.drawLine(0, band.height() - 1, band.width(), band.height() - 1);
    return band;
}

} // namespace

KLExpandablePaletteController::KLExpandablePaletteController(
    const QString &name, KLGestionPalettes *mainCtrl, QObject *parent)
    : QObject(parent)
    , m_mainCtrl(mainCtrl)
    , m_controllerName(name)
{
    // The view comes without a parent, so this controller answers for deleting it until a parent
    // widget does so first.
    const KLExpandablePaletteOutlets outlets = ExpandablePalette();
    m_palette = outlets.palette;
    m_imageBandeau = outlets.imageBandeau;
    m_titre = outlets.titre;
    m_btnClose = outlets.btnClose;
    m_palette->setOwner(this);
    m_palette->setExpanded(true);
    // The band reports its clicks to this delegate, which leads to didClickInImageView.
    m_imageBandeau->setADelegate(this);
    connect(m_btnClose, &QToolButton::clicked, this, &KLExpandablePaletteController::closePalette);

    m_imageBandeau->setFrameShape(QFrame::NoFrame);
    m_imageBandeau->setScaledContents(true);
    m_imageBandeau->setPixmap(bandeauClair());
    QPalette text = m_titre->palette();
    text.setColor(QPalette::WindowText, QColor(71, 84, 98));
    m_titre->setPalette(text);
}

KLExpandablePaletteController::~KLExpandablePaletteController()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // The guarded pointer is null if the view was invalidated or already deleted with its parent,
    // and deleting null does nothing.
    delete m_palette.data();
}

QWidget *KLExpandablePaletteController::view() const
{
    return m_palette;
}

void KLExpandablePaletteController::loadBoxContent(QWidget *content)
{
    if (!m_palette || !content)
        return;
    QFrame *box = m_palette->theBox();
    // The content's current height is read here, so it must be sized before the call.
    const KLPaletteControllerRules::ContentFit fit
        = KLPaletteControllerRules::fitContent(m_palette->size(), box->geometry(), content->height());
    m_palette->resize(fit.paletteSize);
    m_palette->setExpandedHeight(fit.expandedHeight);
    // Set after the resize, which has already laid the box out through the view's resizeEvent.
    box->setGeometry(fit.boxFrame);
    auto *layout = qobject_cast<QVBoxLayout *>(box->layout());
    if (!layout) {
        layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Earlier content is only hidden: takeAt() hands over the layout item, not the widget, which
    // stays a child of the box and can be loaded again.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *previous = item->widget())
            previous->hide();
        delete item;
    }
    layout->addWidget(content);
    // Needed when the same content is loaded twice, since the loop above has just hidden it.
    content->show();
}

bool KLExpandablePaletteController::didDropPaletteNamed(const QString &name)
{
    // Without a column the answer is false, and the view then ignores the drop.
    return m_listeCtrl && m_listeCtrl->ajoutPaletteWithName(name);
}

void KLExpandablePaletteController::makeDropDestination(bool flag)
{
    if (m_listeCtrl)
        m_listeCtrl->setCurrentDropDestination(flag ? this : nullptr);
    if (m_imageBandeau)
        m_imageBandeau->setShowDropPosition(flag);
}

void KLExpandablePaletteController::viewDidPerformDragOperation()
{
    // Only the band's mark goes. The column's drop destination stays as it is, and the view calls
    // didDropPaletteNamed right after.
    if (m_imageBandeau)
        m_imageBandeau->setShowDropPosition(false);
}

void KLExpandablePaletteController::closePalette()
{
    if (m_listeCtrl)
        m_listeCtrl->removePalette(this);
}

void KLExpandablePaletteController::didClickInImageView(KLImageView *)
{
    // The same path as the disclosure button; the view answers by calling boxDidExpandOrCollapse.
    if (m_palette)
        m_palette->expandPalette();
}

void KLExpandablePaletteController::boxDidExpandOrCollapse()
{
    if (m_listeCtrl)
        m_listeCtrl->redrawAfterBoxDidExpand(this);
    if (isBoxExpanded())
        loadContenuKeepingCriteres();
}

void KLExpandablePaletteController::boxDidResize(bool save)
{
    if (m_listeCtrl)
        m_listeCtrl->redrawAfterBoxDidResize(save);
}

void KLExpandablePaletteController::loadContenu() { }

void KLExpandablePaletteController::loadContenuKeepingCriteres() { }

QPixmap KLExpandablePaletteController::screenshotForDragAndDrop() const
{
    // A null pixmap is a valid answer: the view's startDrag then makes a one-pixel image.
    return m_palette ? m_palette->grab() : QPixmap();
}

void KLExpandablePaletteController::invalidate()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    m_mainCtrl = nullptr;
    m_listeCtrl = nullptr;
    m_controllerName.clear();
    if (m_imageBandeau)
        m_imageBandeau->invalidate();
    // These three widgets are children of the view and die with it, and the pointers are plain
    // ones that would not clear themselves.
    m_imageBandeau = nullptr;
    m_titre = nullptr;
    m_btnClose = nullptr;
    if (KLExpandablePalette *palette = m_palette) {
        // Cleared before the view is taken down, so a call that comes back meanwhile finds no
        // view. The deletion is deferred because this may run inside an event of the view or of
        // its close button.
        m_palette = nullptr;
        palette->invalidate();
        palette->deleteLater();
    }
}

void KLExpandablePaletteController::activationPourFauxModal(bool) { }

bool KLExpandablePaletteController::isBoxExpanded() const
{
    return m_palette && m_palette->expanded();
}

void KLExpandablePaletteController::changeBoxExpanded(bool expanded)
{
    if (m_palette)
        m_palette->setExpanded(expanded);
}

int KLExpandablePaletteController::paletteExpandedHeight() const
{
    return m_palette ? m_palette->expandedHeight() : 0;
}

void KLExpandablePaletteController::changePaletteExpandedHeight(int height)
{
    // loadBoxContent sets the height on the view directly and does not pass this test.
    if (m_palette
        && KLPaletteControllerRules::acceptsExpandedHeight(
            m_palette->resizable(), m_palette->minHeight(), height))
        m_palette->setExpandedHeight(height);
}

void KLExpandablePaletteController::changeFrame(const QRect &frame, bool animate)
{
    if (m_palette)
        m_palette->changeFrame(frame, animate);
}

bool KLExpandablePaletteController::isPaletteVisible() const
{
    if (!m_palette)
        return false;
    const bool listed = m_listeCtrl && m_listeCtrl->arrPalettesController().contains(this);
    const QWidget *window = m_palette->window();
    // Only the left edge in the window counts. A palette scrolled out of sight vertically can
    // still be reported visible, and a view without a parent is its own window, with a left edge
    // of 0.
    const int left = m_palette->mapTo(window, QPoint(0, 0)).x();
    return KLPaletteControllerRules::isPaletteVisible(m_palette->expanded(), listed, left, window->width());
}

void KLExpandablePaletteController::scrollToVisible()
{
    if (!m_palette)
        return;
    // The scroll area is not the direct parent, since it keeps its content inside a viewport; the
    // nearest one above the palette is used, and without one nothing scrolls.
    for (QWidget *parent = m_palette->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(parent)) {
            area->ensureWidgetVisible(m_palette, 0, 0);
            return;
        }
    }
}
