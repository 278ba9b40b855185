#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class KLMedia;
class MyDocument;

// The searching of the missing-media locater, without any window: it
// relinks media whose files have moved by rewriting their stored paths and
// saving them, counts them, and tells how far it got through its callbacks.
// It shows nothing and asks nothing; the locater's window chooses the files,
// shows the waiting overlay and the report.
//
// Two searches:
// - by path: the user pointed at the new place of one missing file; the
//   trailing components its new path shares with the stored one are taken
//   off both, and every other missing media under the old prefix is looked
//   for under the new one;
// - by folder: every media whose package copy is missing is looked for in
//   the folder by the trailing parts of its stored path, the longest first,
//   and its package copy is made again from the file found.
//
// A run clears the connection's cached statements at every 20th relink, and
// lets the events through (pumpEvents) every 50 ms. At its end, when it
// relinked anything, it announces the change and marks the document changed.
class KLMediasLocaterSearch
{
public:
    // What the trailing components of two paths leave once taken off both.
    struct Prefixes {
        QString oldPrefix;
        QString newPrefix;
        // Both paths ran out of components together: they name the same
        // file (perhaps in another case), so no prefix is left to rewrite.
        bool rootReached = false;
    };
    // Takes off the trailing components that the paths share (compared
    // without regard to case), stopping at the first pair that differs or
    // when a path has no component left.
    static Prefixes commonPrefixes(const QString &oldPath, const QString &newPath);
    // The stored path moved from the old prefix to the new one: the prefix
    // is taken off only when the path begins with it literally (case
    // included) and on a whole component; otherwise the whole path goes
    // under the new prefix.
    static QString rewrittenPath(const QString &path, const QString &oldPrefix, const QString &newPrefix);
    // The places under the folder where the file of a stored path may lie,
    // the longest trailing part first: /A/B/C/d.png under /X gives
    // /X/A/B/C/d.png, /X/B/C/d.png, /X/C/d.png, /X/d.png.
    static QStringList folderCandidates(const QString &folder, const QString &storedPath);

    // The waiting overlay's label after that many relinked media, and the
    // informative text of the folder search's report.
    static QString progressLabel(qint64 count);
    static QString reportText(qint64 count);

    static constexpr qint64 kStatementsBatch = 20;
    static constexpr qint64 kPumpIntervalMs = 50;

    explicit KLMediasLocaterSearch(MyDocument &document);

    // After each relinked media, with the count so far.
    std::function<void(qint64 count)> relinked;
    // After the connection dropped its cached statements, with the count.
    std::function<void(qint64 count)> statementsCleared;
    // Lets the events through; called once the interval has passed since
    // the last call (or the start), between two media.
    std::function<void()> pumpEvents;
    // Milliseconds of a steady clock; the process's own when empty.
    std::function<qint64()> clock;

    // Path mode without the search: the media takes the chosen file.
    // False, with nothing announced, when the media cannot be loaded or saved.
    bool relinkOne(qint64 mediaID, const QString &chosenPath);
    // Path mode: the media of the identifier, whose file was at the stored
    // path, lies at the chosen path and takes it when its own file is
    // missing; the other missing media under the same old folder are looked
    // for under the new one. When both paths name the same file, only that
    // media is relinked. A media whose stored file exists is left alone. The
    // number of media relinked.
    qint64 locateWithPath(qint64 mediaID, const QString &storedPath, const QString &chosenPath);
    // Folder mode: the number of media relinked.
    qint64 locateWithFolder(const QString &folder);

    qint64 remplacement() const { return m_remplacement; }

private:
    // Sets the path, remakes the thumbnail and saves (path mode).
    bool relinkAt(KLMedia &media, const QString &path);
    // Sets the path, makes the package copy from it, saves (folder mode);
    // a failure leaves the media as it was.
    bool relinkFromFolder(KLMedia &media, const QString &path);
    void begin();
    void didRelink();
    void betweenMedia();
    void finish();
    qint64 now() const;

    MyDocument &m_document;
    qint64 m_remplacement = 0;
    qint64 m_lastPump = 0;
};
