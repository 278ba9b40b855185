#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The notification windows on show, in the order in which they were shown,
// and where a new one goes.
//
// Notifications sit in the top-right corner of their area (the main screen, or
// a window that hosts them in place of the screen) and stack downwards. The
// list only keeps an opaque handle, the area ("surface") and the frame of each
// window: frames never change once a window is shown. Used on the GUI thread
// only.
class KLGrowlStack
{
public:
    // Window layout, in pixels.
    static constexpr int kWindowWidth = 300;
    static constexpr int kWindowHeight = 75;
    static constexpr int kMessageWidth = 230;
    static constexpr int kMessageHeight = 34;
    static constexpr int kRightMargin = 10;
    static constexpr int kTopMargin = 30;
    static constexpr int kGap = 8;

    struct Entry {
        const void *window = nullptr;
        const void *surface = nullptr;
        QRect frame;
    };

    // The list of the process, created empty on first use.
    static KLGrowlStack &shared();

    // Adds a window at the end of the list (a window already there stays once).
    void append(const void *window, const QRect &frame, const void *surface = nullptr);
    // Takes a window out of the list; false when it was not there.
    bool remove(const void *window);
    bool contains(const void *window) const;
    qsizetype count() const { return m_entries.size(); }
    const QList<Entry> &entries() const { return m_entries; }
    // The frames of the windows shown on one surface, oldest first.
    QList<QRect> framesOn(const void *surface) const;

    // Where a window of the given size goes in an area (y downwards) that
    // already shows the given frames: 10 pixels from the right edge and 30 below
    // the top, pushed down below every shown window that it would touch or come
    // within 8 pixels of (above or below). The first free place from the top is
    // taken, so a new window may settle in a gap that a closed one left; shown
    // windows never move.
    static QRect placement(const QRect &area, const QSize &size, const QList<QRect> &shown);

    // The height of a window whose message text needs the given height: the
    // standard height while the text fits in the message field, else grown by
    // the overflow plus 10.
    static int windowHeightForMessage(int textHeight);

    // The height the message needs when wrapped at word boundaries in the
    // message field's width and font.
    static int messageTextHeight(const QString &message, const QFont &font, int width = kMessageWidth);

private:
    QList<Entry> m_entries;
};
