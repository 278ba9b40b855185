#pragma once

#include "Database/Objets DB/KLMedia.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class KLMediaListe;
class KLSlideshowView;
class QTimer;

// Plays a media list in a slideshow view: one change of picture per
// interval, wrapping from the last media to the first. The timer runs only
// while a slideshow plays: the strip calls resetTimer when one starts (the
// first change comes one interval later) and stopSlideshowTimer when it
// closes. The pictures come from the list at the view's size, so that the
// list's preloading has them ready.
class KLSlideshowController : public QObject
{
    Q_OBJECT
public:
    static constexpr double kDefaultInterval = 2.5; // seconds

    explicit KLSlideshowController(KLSlideshowView *view, QObject *parent = nullptr);
    ~KLSlideshowController() override;

    KLSlideshowView *slideshowView() const { return m_view; }
    void setAssetCollection(std::shared_ptr<KLMediaListe> list);
    std::shared_ptr<KLMediaListe> assetCollection() const { return m_list; }
    // The media on screen, when there is one.
    const std::optional<KLMedia> &slideshowCurrentAsset() const { return m_current; }

    // Shows the list's first media at once, without a transition.
    void resetImage();

    double slideshowInterval() const { return m_interval; }
    // A new interval restarts a running timer with it; 0 or less stops it.
    void setSlideshowInterval(double seconds);
    void startSlideshowTimer();
    void stopSlideshowTimer();
    // Stops, then starts: the next change comes one full interval from now.
    void resetTimer();
    bool isTimerRunning() const;
    // Shows the next media with the view's transition; nothing while the
    // view is hidden, with no media, or with a single one.
    void advanceSlideshow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(qsizetype index, bool animated);
    qsizetype currentIndex() const;

    QPointer<KLSlideshowView> m_view;
    std::shared_ptr<KLMediaListe> m_list;
    std::optional<KLMedia> m_current;
    qsizetype m_currentIndex = -1;
    double m_interval = kDefaultInterval;
    QTimer *m_timer = nullptr;
};
