#pragma once

#include "Application/Fenetres/KLWindowController.h"

#include <QStringList>

#include <memory>

class KLDebugWindowList;
class KLDocumentRegistry;

// A developer window that lists the program's shown windows and its open
// documents, front to back, refreshed every second, to check that windows
// and documents go away when they are closed. Its layout is the form
// "DebugWindow". The refresh stops when the window closes.
class KLDebugWindowController : public KLWindowController
{
    Q_OBJECT
public:
    // The documents come from the registry (none without one).
    explicit KLDebugWindowController(KLDocumentRegistry *documents, QObject *parent = nullptr);
    ~KLDebugWindowController() override;

    static constexpr int refreshIntervalMs = 1000;

    // One refresh: both lists and their count lines.
    void checkOpenedWindows();
    // True while the refresh timer runs.
    bool isRefreshing() const;

    const KLDebugWindowList &windowsList() const;
    const KLDebugWindowList &documentsList() const;
    QString windowsCountText() const;
    QString documentsCountText() const;

    // The titles of the program's shown windows, front-most first: the
    // program's windows in their order, then any other shown window.
    static QStringList openedWindowTitles();

protected:
    void invalidate() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
