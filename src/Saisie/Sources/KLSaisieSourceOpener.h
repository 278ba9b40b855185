#pragma once

#include "MainDocument/KLSaisieSourceWindowContract.h"

#include <QString>

#include <memory>

class MyDocument;

// Holds the source window an opener has open: opens it over the document's
// main window (first level) or over the open fake-modal window (second
// level), and closes it at that level. Without an installed source window,
// the under-development notice shows and nothing opens.
class KLSaisieSourceOpener
{
public:
    enum class Level { First, Second };
    ~KLSaisieSourceOpener();

    // False when nothing opened (no document, no window, one already open).
    bool open(MyDocument *document, qint64 codeIDSource, const QString &citation, KLSaisieSourceOwner *owner,
        Level level, bool centred = false);
    // Closes the open window at its level; nothing without one.
    void close();
    KLSaisieSourceWindow *window() const { return m_window.get(); }

private:
    std::unique_ptr<KLSaisieSourceWindow> m_window;
    Level m_level = Level::First;
};
