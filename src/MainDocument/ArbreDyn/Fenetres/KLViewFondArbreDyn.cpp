/*
 * Ties the tree's controller to a view this object does not own. A computed layout arrives in
 * appliqueLayout, which places the pools of boxes, arrows and links made in the constructor, while
 * drawInView paints the curves beneath them. A resize, or a show while a load is pending, sends
 * the controller back to positionneCases. The view may be destroyed first, so later calls reach it
 * through view(), which is null from then on.
 */
#include "MainDocument/ArbreDyn/Fenetres/KLViewFondArbreDyn.h"

#include "MainDocument/ArbreDyn/Fenetres/KLViewCaseArbreDyn.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>

// The controller receives this object before the box and arrow lists are constructed, so its
// constructor must not call back into them.
KLViewFondArbreDyn::KLViewFondArbreDyn(MyDocument &document, KLView *view)
    : m_view(view)
    , m_viewGuard(view)
    , m_gestion(std::make_unique<KLGestionArbreDyn>(document, this))
{
    if (!m_view)
        return;
    m_view->setADelegate(this);
    m_view->installEventFilter(this);
    // A view that goes first takes its boxes and arrows with it.
    connect(m_view, &QObject::destroyed, this, [this] {
        m_cases.clear();
        m_fleches.clear();
    });
    for (int j = 0; j < KLGestionArbreDyn::nbCases; ++j)
        m_cases << new KLViewCaseArbreDyn(*m_gestion, j, m_view);
    // The arrows lie above the boxes.
    for (int j = 0; j < KLGestionArbreDyn::nbFleches; ++j) {
        auto *fleche = new KLButtonWithDelayedMenu(m_view);
        const QString name
            = j == 0 ? QStringLiteral("Fleche_bouton_12_left") : QStringLiteral("Fleche_bouton_12");
        fleche->setNormalState(QIcon(QStringLiteral(":/data/Images/%1.png").arg(name)));
        fleche->setAltState(QIcon(QStringLiteral(":/data/Images/%1_gray.png").arg(name)));
        fleche->setFlat(true);
        // The 18 by 18 size is final, since the layout later moves the arrows without resizing
        // them.
        fleche->setGeometry(20 * j, 20, 18, 18);
        fleche->setADelegate(this);
        fleche->hide();
        // The tag is read at the click, because each layout may give the arrow another person.
        connect(fleche, &QPushButton::clicked, this,
            [this, fleche] { m_gestion->boutDeBranche(fleche->property("tag").toLongLong()); });
        m_fleches << fleche;
    }
}

KLViewFondArbreDyn::~KLViewFondArbreDyn()
{
    invalidate();
    // The boxes and arrows refer to the controller that goes with this
    // object; a view that stays (the window outlives the document's parts)
    // keeps none of them. A view already gone took them with it.
    if (view()) {
        qDeleteAll(m_cases);
        qDeleteAll(m_fleches);
    }
}

void KLViewFondArbreDyn::invalidate()
{
    m_gestion->invalidate();
    if (view()) {
        view()->invalidate();
        view()->removeEventFilter(this);
    }
}

QSizeF KLViewFondArbreDyn::taille() const
{
    return view() ? QSizeF(view()->size()) : QSizeF();
}

qreal KLViewFondArbreDyn::largeurTexteLien(const QString &text) const
{
    // Box 0 can stand for the others because the constructor gives every box's link the same font.
    const KLViewCaseArbreDyn *box = m_cases.value(0);
    return box ? QFontMetricsF(box->hyperlink()->font()).horizontalAdvance(text) : 0;
}

void KLViewFondArbreDyn::appliqueLayout(const KLArbreDynLayout::Result &layout)
{
    // The count test also turns away a layout that arrives while the constructor is still filling
    // the pool.
    if (!view() || m_cases.size() != KLGestionArbreDyn::nbCases)
        return;
    // The layout lists just the arrows in use, so those left from the previous one are hidden
    // first.
    for (KLButtonWithDelayedMenu *fleche : std::as_const(m_fleches))
        fleche->hide();
    for (int j = 0; j < m_cases.size(); ++j) {
        KLViewCaseArbreDyn *box = m_cases[j];
        box->hyperlink()->hide();
        // An entry with codeID 0 passes this test, so the box of a missing ancestor is shown and
        // can carry the link that creates the person.
        if (!m_gestion->indi(j)) {
            box->hide();
            continue;
        }
        box->setGeometry(layout.cases[j].toRect());
        box->update();
        box->show();
    }
    for (const KLArbreDynLayout::Fleche &fleche : layout.fleches) {
        KLButtonWithDelayedMenu *button = m_fleches.value(fleche.index);
        if (!button)
            continue;
        // tag drives the click and tag2 the delayed menu. For the backward arrow they differ: the
        // main child and the centre person.
        button->setProperty("tag", fleche.tag);
        button->setTag2(fleche.tag2);
        button->setToolTip(KLStringCat::localizedStringForKey(fleche.tooltipKey));
        button->move(fleche.origin.toPoint());
        button->show();
        button->raise();
    }
    for (const KLArbreDynLayout::Lien &lien : layout.liens) {
        KLHyperlinkTextField *link = m_cases[lien.caseIndex]->hyperlink();
        link->setText(KLStringCat::localizedStringForKey(lien.textKey));
        link->setGeometry(lien.frame.toRect());
        link->show();
    }
    redessine();
}

void KLViewFondArbreDyn::redessine()
{
    if (view())
        view()->update();
}

bool KLViewFondArbreDyn::drawInView(KLView *, QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgbF(0.113f, 0.285f, 0.61f), 2.2));
    QPainterPath path;
    for (const KLArbreDynLayout::Trait &trait : m_gestion->traceTraits()) {
        path.moveTo(trait.start);
        path.cubicTo(trait.control1, trait.control2, trait.end);
    }
    painter.drawPath(path);
    return true;
}

QMenu *KLViewFondArbreDyn::menuForDelayedButton(KLButtonWithDelayedMenu *button)
{
    return MyDocumentNavigationMenuBuilder::menuNavigation(
        m_gestion->mainDocument(), button->tag2(), true, true, button);
}

bool KLViewFondArbreDyn::estCachee() const
{
    // False when the whole window is hidden: what counts is a view that is invisible inside a
    // visible window, as when another tab is in front.
    const KLView *shown = view();
    return shown && shown->window()->isVisible() && !shown->isVisible();
}

bool KLViewFondArbreDyn::eventFilter(QObject *watched, QEvent *event)
{
    // Shown again (its tab chosen), the tree loads a centre person that
    // came while it was hidden.
    if (watched == m_viewGuard.data()
        && (event->type() == QEvent::Resize || (event->type() == QEvent::Show && m_gestion->isLoadPending())))
        m_gestion->positionneCases();
    return QObject::eventFilter(watched, event);
}

void KLViewFondArbreDyn::renderOn(QPagedPaintDevice &device)
{
    if (!view())
        return;
    QPainter painter(&device);
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const QSizeF source = view()->size();
    if (source.isEmpty())
        return;
    // The smaller ratio fits both sides: a 1000 by 800 view on a 3000 by 2000 page is scaled by
    // 2.5 and covers 2500 by 2000 from the top left.
    const qreal scale = std::min(page.width() / source.width(), page.height() / source.height());
    painter.scale(scale, scale);
    view()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void KLViewFondArbreDyn::imprime(std::function<void()> done)
{
    if (!view()) {
        done();
        return;
    }
    // Shared because the dialog holds a bare pointer to the printer after this method has
    // returned; the lambda's copy keeps it alive until the dialog finishes. done runs after a
    // cancel as well.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(44, 44, 44, 44), QPageLayout::Point);
    auto *dialog = new QPrintDialog(printer.get(), view()->window());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<KLViewFondArbreDyn> self(this);
    connect(dialog, &QDialog::finished, this, [self, printer, done](int result) {
        if (self && result == QDialog::Accepted)
            self->renderOn(*printer);
        done();
    });
    dialog->open();
}
