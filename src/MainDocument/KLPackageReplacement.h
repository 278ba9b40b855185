#pragma once

#include <QString>

#include <functional>

// Whether a family file may be written at a package path the user has
// chosen: the one question of every road that writes a package (a new
// family file, a copy or conversion into a package, a save under another
// name).
//
// Nothing at the path: free at once. A package open in this process (or a
// folder that holds one), or one whose working copy another process holds,
// is refused with the already-open alert; a link or a special file with the
// cannot-be-replaced alert. Anything else is replaced only once the user
// agrees. Nothing at the path is touched here.
class KLPackageReplacement
{
public:
    KLPackageReplacement() = delete;

    enum class Answer {
        Free, // nothing is there
        Replace, // the user agreed to replace what is there
        Refused, // refused (its alert was shown) or cancelled
    };

    // Asks, then answers (at once when nothing needs asking). The question's
    // informative text is the text of informativeKey: what the road does to
    // what is there.
    static void ask(
        const QString &packagePath, const QString &informativeKey, std::function<void(Answer)> answer);
    // A package open in this process (or a folder that holds one), or one
    // whose working copy another process holds.
    static bool isOpen(const QString &packagePath);
    // Removes what is at the path, a folder with what it holds; false, after
    // the cannot-be-replaced alert, when something stays.
    static bool removeExisting(const QString &packagePath);
    // Puts a complete new package (made beside the path, on the same
    // volume) in the place of what is at the path: that is set aside under
    // `aside` first and removed only once the new package has taken its
    // place, else put back; false when the new package could not take it.
    static bool putInPlace(const QString &made, const QString &packagePath, const QString &aside);
};
