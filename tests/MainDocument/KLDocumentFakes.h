#pragma once

// Stand-ins for what a document's file life drives: its main window and
// list windows, its auto-save timer and the free space of volumes.

#include "MainDocument/KLDocumentServices.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLMainTabsContracts.h"
#include "MainDocument/MyDocument.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

// Records what the document asks of its window; the overlay's fade-in ends
// when the test says so.
class KLFakeDocumentWindow : public KLDocumentWindow
{
public:
    explicit KLFakeDocumentWindow(MyDocument &document)
        : m_document(document)
    {
    }
    void setTransparent(bool transparent) override { events << (transparent ? "transparent" : "opaque"); }
    void show() override { events << "show"; }
    void bringToFront() override { events << "front"; }
    void close() override
    {
        events << "close";
        if (m_document.windowShouldClose())
            m_document.windowWillClose();
    }
    void setTitle(const QString &title) override { events << ("title " + title); }
    void showWaitingOverlay(const QString &label, bool animated, std::function<void()> shown) override
    {
        events << QStringLiteral("overlay %1%2").arg(label, animated ? " animated" : "");
        overlayShown = std::move(shown);
    }
    void hideWaitingOverlay(bool) override { events << "overlay hidden"; }
    void buildContent() override { events << "build"; }
    bool cancelLeave() override { return refusesLeave; }
    KLMainTabsView *mainTabsView() override { return tabsView; }

    QStringList events;
    std::function<void()> overlayShown;
    bool refusesLeave = false;
    // The tabs of the window, when the test gives some.
    KLMainTabsView *tabsView = nullptr;

private:
    MyDocument &m_document;
};

class KLFakeWindowFactory : public KLDocumentWindowFactory
{
public:
    KLFakeWindowFactory() { m_previous = KLDocumentWindowFactory::setCurrent(this); }
    ~KLFakeWindowFactory() override { KLDocumentWindowFactory::setCurrent(m_previous); }
    std::unique_ptr<KLDocumentWindow> createMainWindow(MyDocument &document) override
    {
        auto window = std::make_unique<KLFakeDocumentWindow>(document);
        last = window.get();
        return window;
    }
    KLFakeDocumentWindow *last = nullptr;

private:
    KLDocumentWindowFactory *m_previous;
};

// A list window that may refuse to be left; its events go to a shared log.
class KLFakeListWindow : public KLDocumentListWindow
{
public:
    KLFakeListWindow(QString name, QStringList &log, bool refuses = false)
        : m_name(std::move(name))
        , m_log(log)
        , m_refuses(refuses)
    {
    }
    void show() override { m_log << (m_name + " show"); }
    bool cancelLeaveListe() override { return m_refuses; }
    void close() override { m_log << (m_name + " close"); }

private:
    QString m_name;
    QStringList &m_log;
    bool m_refuses;
};

// A timer that fires only when the test says so.
class KLFakeDocumentTimer : public KLDocumentTimer
{
public:
    void start(qint64 intervalMs, std::function<void()> fire) override
    {
        m_interval = intervalMs;
        m_fire = std::move(fire);
        m_active = true;
        ++starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    qint64 intervalMs() const override { return m_interval; }
    void fire()
    {
        if (m_active && m_fire)
            m_fire();
    }
    int starts = 0;

private:
    qint64 m_interval = 0;
    bool m_active = false;
    std::function<void()> m_fire;
};

// Installs the fake timer maker for its lifetime; the timers stay owned by
// their documents.
class KLFakeClock
{
public:
    KLFakeClock()
    {
        KLDocumentTimer::setMaker([this] {
            auto timer = std::make_unique<KLFakeDocumentTimer>();
            last = timer.get();
            return timer;
        });
    }
    ~KLFakeClock() { KLDocumentTimer::setMaker({}); }
    KLFakeDocumentTimer *last = nullptr;
};

// The free space every volume reports for the lifetime of the object.
// Keeps the delayed calls of every document; the test runs them when it
// chooses. A call of a document that has gone is dropped, as the event
// loop's would be.
class KLFakeDeferredCalls
{
public:
    struct Call {
        int delayMs = 0;
        QPointer<MyDocument> document;
        std::function<void()> call;
    };
    KLFakeDeferredCalls()
    {
        m_previous = MyDocument::setDeferScheduler(
            [this](MyDocument &document, int delayMs, std::function<void()> call) {
                pending.append({ delayMs, &document, std::move(call) });
            });
    }
    ~KLFakeDeferredCalls() { MyDocument::setDeferScheduler(std::move(m_previous)); }
    KLFakeDeferredCalls(const KLFakeDeferredCalls &) = delete;
    KLFakeDeferredCalls &operator=(const KLFakeDeferredCalls &) = delete;

    QList<int> delays() const
    {
        QList<int> result;
        for (const Call &call : pending)
            result << call.delayMs;
        return result;
    }
    // Runs the calls kept so far, in the order they were deferred, then those
    // they deferred in turn, until none is left.
    void runAll()
    {
        while (!pending.isEmpty()) {
            Call next = pending.takeFirst();
            if (next.document)
                next.call();
        }
    }

    QList<Call> pending;

private:
    MyDocument::DeferScheduler m_previous;
};

class KLFakeFreeSpace
{
public:
    explicit KLFakeFreeSpace(quint64 bytes)
    {
        KLFreeSpace::setProvider([bytes](const QString &) { return bytes; });
    }
    ~KLFakeFreeSpace() { KLFreeSpace::setProvider({}); }
};

// Every file under a folder with its bytes, by relative path; folders as
// "<path>/" with no bytes. Links are listed by their target.
inline QMap<QString, QByteArray> klSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = base.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            files[rel] = "-> " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            files[rel + "/"] = {};
        } else {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            files[rel] = file.readAll();
        }
    }
    return files;
}
