#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>
#include <tuple>

class QTabWidget;

// Qt's tab widget answers every layout request of its pages by placing its
// tab bar and page stack again and painting itself whole, even when none
// of the sizes it places them by has changed: a change of a label inside
// the shown page repaints the whole page. The guard lets a request through
// only when one of those sizes differs from the last placing, so that the
// widgets that changed paint alone. It lives with its tab widget.
class KLTabLayoutGuard : public QObject
{
public:
    // Installs the guard on the tab widget, once.
    static void install(QTabWidget *tabs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KLTabLayoutGuard(QTabWidget *tabs);

    // What the tab widget places its parts by, where they are, and the
    // hints of its pages.
    struct Placing {
        QSize size;
        QSize barHint, barMinimum;
        QRect bar, stack;
        int count = -1;
        int tabPosition = -1;
        bool barShown = false;
        QSize stackHint, stackMinimum;
        auto placedBy() const
        {
            return std::tie(size, barHint, barMinimum, bar, stack, count, tabPosition, barShown);
        }
    };
    static Placing placingOf(QTabWidget *tabs);
    std::optional<Placing> m_last;
    bool m_passing = false;
};
