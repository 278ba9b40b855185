/*
 * Lays out the person-entry tab by measuring its views, having MyDocumentSaisieIndiLayout compute
 * the new frames, and applying them in a fixed order. A pass starts from a call or from a resize
 * seen by the event filter, which gathers the names and answers them together on the next turn of
 * the event loop. While a pass runs, m_laying keeps its own resizes from starting another. Frames
 * and opacities may be animated; hiding controls and renewing the tab chain come last, at once or
 * through m_hideTimer. The same event filter moves the focus along that chain and keeps the
 * window's minimum width in step with the side panels.
 */
#include "MainDocument/Fenetres/MyDocumentSaisieIndiLayoutController.h"

#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentSaisieIndiLayout.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

using Layout = MyDocumentSaisieIndiLayout;

// The views whose frame changes lay the tab out again.
const QStringList &watchedViews()
{
    static const QStringList names { QStringLiteral("mainTabView"), QStringLiteral("vueSaisieIndiInfosIndi"),
        QStringLiteral("saisieIndiMediaViewer"), QStringLiteral("saisieUnionMediaViewer") };
    return names;
}

// The side panels whose widths set the main window's minimum width.
const QStringList &sidePanels()
{
    static const QStringList names { QStringLiteral("containerGauche"), QStringLiteral("containerDroit") };
    return names;
}

// The fields and views whose frames the layout reads.
const QStringList &laidOutViews()
{
    static const QStringList names { QStringLiteral("splitSaisieIndiMain"),
        QStringLiteral("vueSaisieIndiInfosIndi"), QStringLiteral("vueSaisieIndiFixe"),
        QStringLiteral("vueSaisieIndiInfosComplemtaires"), QStringLiteral("vueSaisieNumero"),
        QStringLiteral("vueNote"), QStringLiteral("textFieldSaisieNom"), QStringLiteral("labelSaisieNom"),
        QStringLiteral("textFieldSaisiePrefixe"), QStringLiteral("labelSaisiePrefixe"),
        QStringLiteral("textFieldSaisieSuffixe"), QStringLiteral("labelSaisieSuffixe"),
        QStringLiteral("textFieldSaisiePrenom"), QStringLiteral("textFieldSaisieSexe"),
        QStringLiteral("labelSaisieSexe"), QStringLiteral("textFieldSaisieSurnom"),
        QStringLiteral("labelSaisieSurnom"), QStringLiteral("textFieldSaisieProfession"),
        QStringLiteral("textFieldSaisieTitre"), QStringLiteral("labelSaisieTitre"),
        QStringLiteral("splitSaisieUnions"), QStringLiteral("saisieUnionMediaViewer") };
    return names;
}

} // namespace

MyDocumentSaisieIndiLayoutController::MyDocumentSaisieIndiLayoutController(
    QWidget *root, MyDocument &document)
    : QObject(root)
    , m_root(root)
    , m_document(document)
{
    m_frameChangeTimer.setSingleShot(true);
    // With an interval of 0 the timer fires once the events already waiting are handled, so a
    // burst of resizes ends in one call.
    m_frameChangeTimer.setInterval(0);
    connect(
        &m_frameChangeTimer, &QTimer::timeout, this, &MyDocumentSaisieIndiLayoutController::frameChangesDone);
    m_hideTimer.setSingleShot(true);
    // The list is read when the timer fires, not when it starts, so the latest pass decides what
    // is shown.
    connect(
        &m_hideTimer, &QTimer::timeout, this, [this] { showHideControlsAfterAnimation(m_pendingShowHide); });
    for (const QStringList *names : { &watchedViews(), &sidePanels() }) {
        for (const QString &name : *names) {
            // A view absent at this point is not watched later, even if widget() finds it
            // afterwards.
            if (QWidget *view = widget(name))
                view->installEventFilter(this);
        }
    }
    updateMinimumWindowWidth();
}

MyDocumentSaisieIndiLayoutController::~MyDocumentSaisieIndiLayoutController() = default;

MyDocumentSaisieIndiLayoutController *MyDocumentSaisieIndiLayoutController::install(
    QWidget *root, MyDocument &document)
{
    auto *controller = new MyDocumentSaisieIndiLayoutController(root, document);
    document.setSaisieIndiLayoutHost(controller, controller);
    return controller;
}

QWidget *MyDocumentSaisieIndiLayoutController::widget(const QString &name) const
{
    if (!m_root)
        return nullptr;
    // A reference into the map, so the search result below is stored for the next call. A name not
    // found is stored as null and searched again each time, which lets views created later be
    // found.
    QPointer<QWidget> &known = m_widgets[name];
    // One that has gone, been renamed or left the tab is looked for again.
    if (!known || known->objectName() != name || !m_root->isAncestorOf(known))
        known = m_root->findChild<QWidget *>(name);
    return known;
}

qreal MyDocumentSaisieIndiLayoutController::complementaryViewHeight() const
{
    const QWidget *view = widget(QStringLiteral("vueSaisieIndiInfosComplemtaires"));
    // A missing view counts as height 0 and so asks for no room.
    return view ? view->height() : 0;
}

qreal MyDocumentSaisieIndiLayoutController::identityZoneNeed() const
{
    const QWidget *band = widget(QStringLiteral("bandeauIdentite"));
    const QWidget *fixe = widget(QStringLiteral("vueSaisieIndiFixe"));
    const QWidget *numero = widget(QStringLiteral("vueSaisieNumero"));
    if (!fixe)
        return 0;
    // The number view lies level with the complementary view, the note below both.
    const qreal below = std::max(complementaryViewHeight(), numero ? qreal(numero->height()) : 0);
    return Layout::identityZoneNeed(
        m_document.saisieIndiOptions(), band ? band->height() : 0, fixe->height(), below);
}

void MyDocumentSaisieIndiLayoutController::setZoneMinimums(const QMap<int, int> &minimums, bool relayout)
{
    auto *stack = qobject_cast<KLSplitView *>(widget(QStringLiteral("splitSaisieIndiMain")));
    if (!stack)
        return;
    // With relayout false the new limits are only stored, and the zones keep their sizes until the
    // stack is next divided.
    stack->setMinimumSizes(minimums);
    // The stack's current size is passed as the old one: its outer size does not change, only the
    // division among the zones.
    if (relayout)
        stack->resizeSubviewsWithOldSize(stack->size());
}

// First half of a pass: the identity split is fitted beside the media view, or without it when
// that rubric is hidden. It must come before the second half, which measures fields whose widths
// follow from this split.
void MyDocumentSaisieIndiLayoutController::positionneSaisieIndiDebutWithAnimation(bool animate)
{
    auto *split = qobject_cast<KLSplitView *>(widget(QStringLiteral("splitSaisieIndiIdentite")));
    if (split && split->parentWidget()) {
        const QWidget *media = widget(QStringLiteral("saisieIndiMediaViewer"));
        const bool shown = m_document.saisieIndiOptions().isShown(KLSaisieIndiItem::MediasIndi);
        m_splitIdentiteFrameSave = Layout::frameWithMediaViewer(split->geometry(),
            split->parentWidget()->width(), media ? media->width() : 0, split->dividerThickness(), shown)
                                       .toRect();
        // A visible widget gets its resize event inside setGeometry, so the flag must be up before
        // the call. The earlier value is put back instead of false, so that a call made within
        // another pass does not lower the flag too soon.
        const bool laying = std::exchange(m_laying, true);
        split->setGeometry(m_splitIdentiteFrameSave);
        m_laying = laying;
    }
    positionneSaisieIndiSuiteWithAnimation(animate);
}

void MyDocumentSaisieIndiLayoutController::positionneSaisieIndiWithDelay()
{
    m_document.checkRubriquesMasquees(false);
    // The zones' limits from the fields as the built window has them.
    m_document.changeButeesDynamiquesSplitIndi(false);
    // The stack is divided again before the pass below, which reads the zones' frames as its
    // input.
    if (auto *stack = qobject_cast<KLSplitView *>(widget(QStringLiteral("splitSaisieIndiMain"))))
        stack->resizeSubviewsWithOldSize(stack->size());
    positionneSaisieIndiDebutWithAnimation(false);
}

void MyDocumentSaisieIndiLayoutController::viewFrameChanged(const QString &objectName)
{
    if (m_dynamicTreeRelayout)
        m_dynamicTreeRelayout();
    // The other watched names, those of the media viewers, only reach the callback above: their
    // resizes do not lay the tab out again.
    if (objectName == QLatin1String("vueSaisieIndiInfosIndi") || objectName == QLatin1String("mainTabView"))
        positionneSaisieIndiDebutWithAnimation(false);
}

// Second half of a pass: it measures, computes, then applies. All measuring is done before the
// first change, so the computation sees one consistent state. The order of the applying steps
// matters, since later ones read sizes that earlier ones set.
void MyDocumentSaisieIndiLayoutController::positionneSaisieIndiSuiteWithAnimation(bool animate)
{
    const bool laying = std::exchange(m_laying, true);
    auto *stack = qobject_cast<KLSplitView *>(widget(QStringLiteral("splitSaisieIndiMain")));
    auto *scroll = qobject_cast<QScrollArea *>(widget(QStringLiteral("scrollIndiMain")));
    auto *identite = qobject_cast<KLSplitView *>(widget(QStringLiteral("splitSaisieIndiIdentite")));
    auto *unions = qobject_cast<KLSplitView *>(widget(QStringLiteral("splitSaisieUnions")));

    MyDocumentSaisieIndiLayoutInput input;
    input.options = m_document.saisieIndiOptions();
    // One minimum for each zone of the stack from top to bottom: identity, unions, events. The
    // last is a constant, the first two come from the document.
    input.minimums = { m_document.minZoneIdentite(), m_document.minZoneUnions(), Layout::MinimumEventsZone };
    for (const QString &name : laidOutViews()) {
        QWidget *view = widget(name);
        // Widened before its frame is read, so the computation already has the needed width. A
        // label that is wide enough is not shrunk.
        if (!view)
            continue;
        // A label is as wide as its text in the interface language.
        if (auto *label = qobject_cast<QLabel *>(view); label && label->width() < label->sizeHint().width())
            label->resize(label->sizeHint().width(), label->height());
        // Geometry is relative to the view's own parent, so frames of views with different parents
        // cannot be compared directly. A missing view has no entry in the map.
        input.frames.insert(name, QRectF(view->geometry()));
    }
    if (stack) {
        input.stackDividerThickness = stack->dividerThickness();
        if (QWidget *events = stack->subview(2))
            input.eventsZoneBounds = QRectF(events->rect());
    }
    if (scroll)
        input.visibleHeight = scroll->viewport()->height();
    if (unions) {
        input.unionsDividerThickness = unions->dividerThickness();
        if (unions->parentWidget())
            input.unionsSuperviewWidth = unions->parentWidget()->width();
    }
    const MyDocumentSaisieIndiLayoutResult result = Layout::layout(input);

    // The stack first: the zones follow it. In a scroll view that sizes its
    // content, the height is a minimum.
    if (stack) {
        // Rounded up so that a fraction does not cut off the last row: 640.2 becomes 641.
        const int height = static_cast<int>(
            std::ceil(result.frames.value(QStringLiteral("splitSaisieIndiMain")).height()));
        if (scroll && scroll->widgetResizable() && scroll->widget() == stack)
            stack->setMinimumHeight(height);
        else
            stack->resize(stack->width(), height);
    }
    // The fields' side of the split takes its full height but keeps its place and width. This is
    // done before the single frames are set inside it.
    if (identite) {
        if (QWidget *fields = identite->subview(1)) {
            QRect frame = fields->geometry();
            frame.setHeight(identite->height());
            fields->setGeometry(frame);
        }
    }
    for (auto it = result.frames.cbegin(); it != result.frames.cend(); ++it) {
        // These two are left out because the stack was sized above, where a minimum height may be
        // used instead of a frame, and the events view is placed at the end from its zone.
        if (it.key() == QLatin1String("splitSaisieIndiMain")
            || it.key() == QLatin1String("vueSaisieIndiEvenements"))
            continue;
        if (QWidget *view = widget(it.key()))
            setFrame(view, it.value().toRect(), false);
    }
    for (auto it = result.animatedFrames.cbegin(); it != result.animatedFrames.cend(); ++it) {
        if (QWidget *view = widget(it.key()))
            setFrame(view, it.value().toRect(), animate);
    }
    for (auto it = result.alphas.cbegin(); it != result.alphas.cend(); ++it) {
        if (QWidget *view = widget(it.key()))
            setAlpha(view, it.value(), animate);
    }
    if (QWidget *complementaire = widget(QStringLiteral("vueSaisieIndiInfosComplemtaires")))
        complementaire->setHidden(result.complementaryHidden);

    // This is only the wanted order. Tab keeps following m_chainedTabulations, the copy made when
    // the controls are shown or hidden, so the two can differ while the timer runs.
    m_arrayTabulations.clear();
    for (const QString &name : result.tabOrder) {
        if (QWidget *field = widget(name))
            m_arrayTabulations << field;
    }
    showNoteUnion(result.noteUnion);
    // The events fill their zone as the stack's new height left it.
    QWidget *events = widget(QStringLiteral("vueSaisieIndiEvenements"));
    // (the events view being that zone itself, the stack has placed it).
    if (events && stack && stack->subview(2) && stack->subview(2) != events)
        events->setGeometry(stack->subview(2)->rect());

    // Kept in a member because the timer may use it later. A pass that comes before the timer
    // fires replaces the list and restarts the wait, so only the last result is applied.
    m_pendingShowHide = result.showHideAfterAnimation;
    // Only a pass with neither delay nor animation finishes here. With a delay of 0 and animation,
    // the timer runs on the next turn of the event loop; with a delay of 200, even a pass without
    // animation waits 200 ms.
    if (m_hideDelay <= 0 && !animate)
        showHideControlsAfterAnimation(m_pendingShowHide);
    else
        m_hideTimer.start(std::max(0, m_hideDelay));
    m_laying = laying;
}

// There is one details view, moved between two holders: the split it shares with the note, and the
// union view alone. The parent is changed only when the wanted holder differs from the present
// one, but the visibility of the holders is set at each call.
void MyDocumentSaisieIndiLayoutController::showNoteUnion(bool show)
{
    QWidget *details = widget(QStringLiteral("sousVueUnionSeul"));
    auto *beside = qobject_cast<KLSplitView *>(widget(QStringLiteral("splitUnionsNote")));
    QWidget *alone = widget(QStringLiteral("vueUnionSeul"));
    if (details && beside && alone) {
        switch (Layout::unionNoteMove(show, beside->isAncestorOf(details))) {
        case KLUnionNoteMove::BesideNote: {
            QWidget *target = beside->subview(0) ? beside->subview(0) : beside;
            // QWidget::setParent hides the widget, hence the show() that follows once the geometry
            // is set.
            details->setParent(target);
            details->setGeometry(target->rect());
            details->show();
            break;
        }
        case KLUnionNoteMove::Alone: {
            // Reaching the bottom edge of the union view and a little past it.
            QRect frame = alone->rect();
            frame.setHeight(frame.height() + static_cast<int>(Layout::UnionDetailsOverlap));
            details->setParent(alone);
            details->setGeometry(frame);
            details->show();
            break;
        }
        case KLUnionNoteMove::None:
            break;
        }
    }
    if (beside)
        beside->setVisible(show);
    if (alone)
        alone->setVisible(!show);
    // The details fill the view that holds them now, at its laid-out size.
    if (details && alone && details->parentWidget() == alone) {
        // A pending layout of the holder is carried out now. Otherwise the size read below could
        // be the one from before the view was shown.
        if (QWidget *holder = alone->parentWidget(); holder && holder->layout())
            holder->layout()->activate();
        QRect frame = alone->rect();
        frame.setHeight(frame.height() + static_cast<int>(Layout::UnionDetailsOverlap));
        details->setGeometry(frame);
    }
}

void MyDocumentSaisieIndiLayoutController::showHideControlsAfterAnimation(
    const QList<QPair<QString, bool>> &controls)
{
    // A direct call also cancels a run still waiting, so the same list is not applied a second
    // time.
    m_hideTimer.stop();
    for (const auto &[name, shown] : controls) {
        // Controls that do not qualify keep their visibility; for them the pass relies on opacity
        // alone.
        if (!Layout::isHiddenAfterFade(name))
            continue;
        if (QWidget *control = widget(name))
            control->setVisible(shown);
    }
    // Qt's focus chain runs through the whole window: it follows the fields
    // in order, and the fields themselves send the last one back to the
    // surname (moveFocusAlongTabulations).
    m_chainedTabulations.clear();
    for (qsizetype i = 0; i < m_arrayTabulations.size(); ++i) {
        m_chainedTabulations << m_arrayTabulations[i];
        // Installing the same filter again does not double it: Qt removes the earlier entry first.
        // A field that has left the order keeps the filter, but nextKeyView no longer finds it and
        // Qt handles its Tab key.
        m_arrayTabulations[i]->installEventFilter(this);
        if (i + 1 < m_arrayTabulations.size())
            QWidget::setTabOrder(m_arrayTabulations[i], m_arrayTabulations[i + 1]);
    }
}

// With the chain A, B, C, going forward from B (index 1) gives C, and from C (index 2) the surname
// field. Going back from B gives A, and from A (index 0) gives C. A field outside the chain gives
// null, which leaves the key to Qt.
QWidget *MyDocumentSaisieIndiLayoutController::nextKeyView(const QWidget *field, bool backwards) const
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_chainedTabulations.size() && index < 0; ++i) {
        if (m_chainedTabulations[i] == field)
            index = i;
    }
    if (index < 0 || !field)
        return nullptr;
    if (!backwards) {
        if (index + 1 < m_chainedTabulations.size())
            return m_chainedTabulations[index + 1];
        return widget(QStringLiteral("textFieldSaisieNom"));
    }
    // Back from the surname to the last field, as the chain goes round.
    return m_chainedTabulations[index > 0 ? index - 1 : m_chainedTabulations.size() - 1];
}

bool MyDocumentSaisieIndiLayoutController::moveFocusAlongTabulations(QObject *watched, QKeyEvent *event)
{
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier; both count as
    // going backwards.
    const bool backwards = event->key() == Qt::Key_Backtab
        || (event->key() == Qt::Key_Tab && event->modifiers().testFlag(Qt::ShiftModifier));
    // Tab together with Ctrl, Alt or Meta is left alone, as such combinations serve as shortcuts.
    if ((event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    auto *field = qobject_cast<QWidget *>(watched);
    // A text view that takes tabs as text keeps them.
    if (const auto *text = qobject_cast<const QTextEdit *>(field); text && !text->tabChangesFocus())
        return false;
    QWidget *next = field ? nextKeyView(field, backwards) : nullptr;
    if (!next)
        return false;
    // The reason tells the field how it got the focus; a QLineEdit, for instance, selects its text
    // when reached by Tab or Backtab.
    next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

qreal MyDocumentSaisieIndiLayoutController::alphaOf(const QWidget *widget)
{
    const auto *effect
        = widget ? qobject_cast<const QGraphicsOpacityEffect *>(widget->graphicsEffect()) : nullptr;
    // A view without an opacity effect is drawn in full, so it reads as 1. This matches setAlpha,
    // which removes the effect at full opacity.
    return effect ? effect->opacity() : 1;
}

int MyDocumentSaisieIndiLayoutController::minimumWindowWidth() const
{
    const QWidget *left = widget(QStringLiteral("containerGauche"));
    const QWidget *right = widget(QStringLiteral("containerDroit"));
    const auto *split = qobject_cast<const KLSplitView *>(widget(QStringLiteral("mainSplitView")));
    // Rounded up so the window never gets less than the computed width: 1023.4 gives 1024.
    return static_cast<int>(std::ceil(Layout::minimumWindowWidth(
        left ? left->width() : 0, right ? right->width() : 0, split ? split->dividerThickness() : 0)));
}

void MyDocumentSaisieIndiLayoutController::updateMinimumWindowWidth()
{
    // Only a window with side panels has them to keep room for.
    if (!m_root || !widget(QStringLiteral("mainSplitView")))
        return;
    m_root->window()->setMinimumWidth(minimumWindowWidth());
}

void MyDocumentSaisieIndiLayoutController::setFrame(QWidget *target, const QRect &frame, bool animated)
{
    if (animated && m_animationDuration > 0) {
        animate(target, "geometry", frame);
        return;
    }
    // A running animation would overwrite the new frame at its next step, so it is stopped before
    // the frame is set directly.
    if (QPropertyAnimation *running = m_animations.value({ target, QByteArrayLiteral("geometry") }))
        running->stop();
    target->setGeometry(frame);
}

void MyDocumentSaisieIndiLayoutController::setAlpha(QWidget *target, qreal alpha, bool animated)
{
    // An opacity effect over a text view paints its viewport black: such a
    // view is shown or hidden at once instead of fading.
    if (qobject_cast<QAbstractScrollArea *>(target) || target->findChild<QAbstractScrollArea *>()) {
        // There is no state in between: an alpha of 0.5 hides the view just as 0 does.
        target->setVisible(alpha >= 1);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(target->graphicsEffect());
    if (!effect) {
        // Already drawn in full and wanted so: no effect is created just to be removed again.
        if (alpha >= 1)
            return;
        effect = new QGraphicsOpacityEffect(target);
        // Qt starts an opacity effect at 0.7. Setting 1 first makes the fade begin from what is on
        // screen, without a jump.
        effect->setOpacity(1);
        target->setGraphicsEffect(effect);
    }
    if (animated && m_animationDuration > 0) {
        animate(effect, "opacity", alpha);
        QPropertyAnimation *running = m_animations.value({ effect, QByteArrayLiteral("opacity") });
        if (alpha >= 1 && running) {
            // QAbstractAnimation emits finished only when the end is reached, not on stop(). A
            // fade-in cut short by a fade-out therefore does not remove the effect the new fade
            // works on.
            connect(running, &QPropertyAnimation::finished, target, [target = QPointer<QWidget>(target)] {
                if (target)
                    target->setGraphicsEffect(nullptr);
            });
        }
        return;
    }
    // Stopped first, because the effect is either deleted just below or given a value that the
    // animation would overwrite.
    if (QPropertyAnimation *running = m_animations.value({ effect, QByteArrayLiteral("opacity") }))
        running->stop();
    if (alpha >= 1) {
        // A widget shown in full draws without an effect: an effect left on
        // a text view paints its viewport black.
        target->setGraphicsEffect(nullptr);
        return;
    }
    effect->setOpacity(alpha);
}

void MyDocumentSaisieIndiLayoutController::animate(
    QObject *target, const QByteArray &property, const QVariant &value)
{
    // One animation for each pair of target and property: a new one replaces its predecessor,
    // while different properties or targets run side by side. The slot is a QPointer and becomes
    // null once the finished animation has deleted itself.
    QPointer<QPropertyAnimation> &slot = m_animations[{ target, property }];
    if (slot)
        slot->stop();
    // No start value is set, so Qt starts from the current one: a fade to 0 that is turned back at
    // 0.4 rises from 0.4.
    auto *animation = new QPropertyAnimation(target, property, this);
    animation->setDuration(m_animationDuration);
    animation->setEndValue(value);
    slot = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Only a Tab key that moved the focus is consumed. Resizes are merely noted and still reach the
// view, which needs them for its own content.
bool MyDocumentSaisieIndiLayoutController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && moveFocusAlongTabulations(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::Resize) {
        const QString name = watched->objectName();
        if (sidePanels().contains(name)) {
            // Done at once, not through the timer: it only sets a minimum on the window and starts
            // no layout pass.
            updateMinimumWindowWidth();
        } else if (!m_laying && watchedViews().contains(name)) {
            // Each name is kept once, however many resizes the view goes through before the timer
            // fires.
            if (!m_pendingFrameChanges.contains(name))
                m_pendingFrameChanges << name;
            m_frameChangeTimer.start();
        }
    }
    return QObject::eventFilter(watched, event);
}

void MyDocumentSaisieIndiLayoutController::frameChangesDone()
{
    // The list is emptied before the pass, so that a name added meanwhile goes into a fresh list
    // and is not lost.
    const QStringList changes = std::exchange(m_pendingFrameChanges, {});
    // One layout answers every change of the turn.
    if (changes.contains(QStringLiteral("vueSaisieIndiInfosIndi")))
        viewFrameChanged(QStringLiteral("vueSaisieIndiInfosIndi"));
    else if (changes.contains(QStringLiteral("mainTabView")))
        viewFrameChanged(QStringLiteral("mainTabView"));
    else if (!changes.isEmpty())
        viewFrameChanged(changes.first());
}
