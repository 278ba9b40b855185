/*
 * Turns a URL into the command that opens it, without starting anything. The item is checked
 * first; then xdg-open, gio and, for local items, the desktop entries are tried in that order, and
 * the first that yields a program ends the search. Every path returns the same result object,
 * whose command stays empty until a source fills it.
 */
#include "Outils/Controls/KLDesktopOpener.h"

#include "Outils/Controls/KLDesktopEntryApplications.h"

#include <QFileInfo>

KLDesktopOpenCommand KLDesktopOpener::commandFor(const QUrl &url, const QProcessEnvironment &environment)
{
    KLDesktopOpenCommand found;
    if (!url.isValid() || url.isEmpty())
        return found;
    const bool local = url.isLocalFile();
    const QString item = local ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    if (item.isEmpty() || (local && !QFileInfo::exists(item)))
        return found;

    // The desktop's own opener knows the desktop's choices best, and says
    // by its end whether anything took the item.
    if (const QString xdgOpen
        = KLDesktopEntryApplications::programOnPath(QStringLiteral("xdg-open"), environment);
        !xdgOpen.isEmpty()) {
        found.command = QStringList { xdgOpen, item };
        found.judgedByItsEnd = true;
        return found;
    }
    if (const QString gio = KLDesktopEntryApplications::programOnPath(QStringLiteral("gio"), environment);
        !gio.isEmpty()) {
        found.command = QStringList { gio, QStringLiteral("open"), item };
        found.judgedByItsEnd = true;
        return found;
    }
    if (!local)
        return found;

    // No opener: the type's applications, as the desktop entries list them.
    KLDesktopEntryApplications applications;
    for (const QString &path : applications.applicationsForFile(item)) {
        KLDesktopEntryApplications::Entry entry;
        if (!KLDesktopEntryApplications::readEntry(path, entry))
            continue;
        QStringList command = KLDesktopEntryApplications::commandLine(entry, item, environment);
        if (command.isEmpty())
            continue;
        const QString program = KLDesktopEntryApplications::programOnPath(command.first(), environment);
        if (program.isEmpty())
            continue;
        // The name was looked up on the PATH of the given environment, which may differ from this
        // process's own, so the path found replaces it.
        command[0] = program;
        found.command = command;
        return found;
    }
    return found;
}
