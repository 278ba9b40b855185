#pragma once

#include <QByteArray>
#include <QString>

// Files removed on a thread of their own: files the program has no more use
// for but whose removal takes time (the system frees the working copy of a
// large family file page by page).
//
// A file leaves its path at once: it is renamed beside itself to a name of
// the kind that the sweep of leftover copies knows ("." + its name + "." +
// six letters or digits, see KLDatabaseFiler::removeLeftoverCopies), so that
// a file whose removal the end of the program cut short goes at the latest
// when its file is next opened. The program waits at its end for the
// removals under way.
class KLBackgroundRemoval
{
public:
    KLBackgroundRemoval() = delete;

    // Moves the regular file at the path out of it and removes it soon.
    // False when it could not be moved (a folder, a link, a file system
    // without the rename this needs): it is then where it was.
    static bool removeSoon(const QString &path);
    // True while the removal of the file now at that path (its leftover
    // name) is still to come.
    static bool isPending(const QByteArray &path);
    // Waits until every removal asked for so far is done.
    static void waitForPendingRemovals();
};
