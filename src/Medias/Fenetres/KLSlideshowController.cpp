/*
 * Steps through a media list in a slideshow view, one change per timer tick. A tick runs
 * advanceSlideshow, which takes the index after the current one and hands it to show; show gives
 * the list the new position, fetches the image and passes it to the view. The media on screen is
 * remembered as well as its index, so the place can be found again when the list changes.
 */
#include "Medias/Fenetres/KLSlideshowController.h"

#include "Medias/Fenetres/KLSlideshowView.h"
#include "Medias/KLMediaListe.h"

#include <QEvent>
#include <QTimer>

#include <cmath>

KLSlideshowController::KLSlideshowController(KLSlideshowView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &KLSlideshowController::advanceSlideshow);
    if (m_view)
        m_view->installEventFilter(this);
}

KLSlideshowController::~KLSlideshowController()
{
    stopSlideshowTimer();
    if (m_view)
        m_view->removeEventFilter(this);
}

void KLSlideshowController::setAssetCollection(std::shared_ptr<KLMediaListe> list)
{
    m_list = std::move(list);
    // An index into the old list means nothing in the new one; m_current stays, so the next tick
    // looks its ID up there.
    m_currentIndex = -1;
    if (m_list && m_view)
        m_list->setPreloadSize(m_view->pictureAreaSize());
}

void KLSlideshowController::resetImage()
{
    if (m_list && m_list->count() > 0)
        show(0, false);
}

void KLSlideshowController::setSlideshowInterval(double seconds)
{
    if (seconds == m_interval)
        return;
    // Read before the stop, which would make it false.
    const bool running = isTimerRunning();
    stopSlideshowTimer();
    m_interval = seconds;
    if (running)
        startSlideshowTimer();
}

void KLSlideshowController::startSlideshowTimer()
{
    // An active timer keeps its pending tick, and the negated test refuses NaN as well as 0 and
    // below.
    if (m_timer->isActive() || !(m_interval > 0))
        return;
    // Bounded, so that an absurd interval cannot overflow the timer.
    m_timer->start(int(std::lround(std::min(m_interval, 86400.0) * 1000)));
}

void KLSlideshowController::stopSlideshowTimer()
{
    m_timer->stop();
}

void KLSlideshowController::resetTimer()
{
    stopSlideshowTimer();
    startSlideshowTimer();
}

bool KLSlideshowController::isTimerRunning() const
{
    return m_timer->isActive();
}

qsizetype KLSlideshowController::currentIndex() const
{
    if (!m_current)
        return 0;
    // The position shown, while it still holds that media (a media listed
    // twice keeps its place); else where the media is now.
    if (m_currentIndex >= 0 && m_currentIndex < m_list->count()
        && m_list->mediaAtIndex(m_currentIndex).codeID() == m_current->codeID())
        return m_currentIndex;
    return m_list->indexOfMediaId(m_current->codeID());
}

void KLSlideshowController::advanceSlideshow()
{
    if (!m_view || !m_view->isVisible() || !m_list || m_list->count() == 0)
        return;
    const qsizetype count = m_list->count();
    const qsizetype current = currentIndex();
    // With 5 media, 4 wraps to 0; with a single one, next equals current and nothing is redrawn.
    const qsizetype next = (current + 1) % count;
    if (next == current)
        return;
    show(next, true);
}

void KLSlideshowController::show(qsizetype index, bool animated)
{
    // The index is not checked here: callers pass one within a list that is not empty.
    m_list->setShownIndex(index);
    const QImage image = m_list->slideshowImageAtIndex(index);
    m_current = m_list->mediaAtIndex(index);
    m_currentIndex = index;
    if (!m_view)
        return;
    if (animated)
        m_view->transitionToImage(image);
    else
        m_view->showImageWithoutAnimation(image);
}

bool KLSlideshowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize && m_list)
        m_list->setPreloadSize(m_view->pictureAreaSize());
    // The resize is only observed; the view must still receive it.
    return QObject::eventFilter(watched, event);
}
