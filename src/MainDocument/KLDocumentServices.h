#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The free space of the volume that holds a path, through QStorageInfo
// unless a test installs its own answer.
namespace KLFreeSpace
{
// Bytes available to the user on the volume of the path; 0 when unknown.
quint64 bytesAvailable(const QString &path);
// Replaces the answer (an empty function restores QStorageInfo).
void setProvider(std::function<quint64(const QString &path)> provider);
} // namespace KLFreeSpace

// A repeating timer of a document (the auto-save). The program's runs on a
// QTimer; tests install a maker of fakes that they fire by hand.
class KLDocumentTimer
{
public:
    virtual ~KLDocumentTimer();
    // (Re)starts the timer: fire runs every interval milliseconds.
    virtual void start(qint64 intervalMs, std::function<void()> fire) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual qint64 intervalMs() const = 0;

    using Maker = std::function<std::unique_ptr<KLDocumentTimer>()>;
    static std::unique_ptr<KLDocumentTimer> make();
    // Replaces the maker (an empty function restores the QTimer one).
    static void setMaker(Maker maker);
};

// Runs the call on the GUI thread after the delay, once no alert opened
// through KLAlertService is waiting for its answer (timers fire while one
// is up). Dropped when the context goes away first.
void klDeferCall(QObject *context, int delayMs, std::function<void()> call);
