#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

// The delays of the auto-completion: each keystroke restarts one of them and
// the candidates load only when the user pauses.
namespace KLCompletionDelays
{
inline constexpr int kHideMs = 50; // hiding the list after editing ended
inline constexpr int kLoadMs = 150; // loading the candidates of most kinds
inline constexpr int kPlaceMs = 300; // loading places (the gazetteer is read too)
} // namespace KLCompletionDelays

// A restartable one-shot delay. Every completion delay goes through this
// class, so that one setting scales them all: at a factor of 0 (the tests)
// `start` runs its work at once, before it returns.
class KLCompletionTimer : public QObject
{
    Q_OBJECT
public:
    explicit KLCompletionTimer(QObject *parent = nullptr);
    ~KLCompletionTimer() override;

    // Cancels what is pending and runs `work` after `delayMs` (scaled).
    void start(int delayMs, std::function<void()> work);
    // Drops the pending work, if any.
    void cancel();
    bool isPending() const;

    // Multiplies every delay; 0 runs the work at once. 1 by default.
    static void setDelayFactor(double factor);
    static double delayFactor();

private:
    QTimer *m_timer = nullptr;
    std::function<void()> m_work;
};
