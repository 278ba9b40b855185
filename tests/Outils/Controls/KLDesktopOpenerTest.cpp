#include "Outils/Controls/KLDesktopOpener.h"
#include "support/KLFakeDesktop.h"

#include <gtest/gtest.h>

#include <QDir>

namespace
{

// What the desktop is asked to run for an item, on a desktop that has the
// programs and entries of the case.
TEST(KLDesktopOpener, TheDesktopsOpenerFirstThenTheTypesApplication)
{
    struct Case {
        const char *what;
        QStringList programs; // on the PATH
        bool entries; // the desktop entries of the case are there
        QString item; // "file", "folder", "missing" or an address
        QStringList expected; // "@bin/" stands for the PATH's folder, "@item" for the item
        bool judgedByItsEnd;
    };
    const QStringList xdgGio { QStringLiteral("xdg-open"), QStringLiteral("gio") };
    const QList<Case> cases = {
        { "xdg-open first", xdgGio, true, QStringLiteral("file"), { "@bin/xdg-open", "@item" }, true },
        { "gio without xdg-open", { "gio" }, true, QStringLiteral("file"), { "@bin/gio", "open", "@item" },
            true },
        { "a folder", xdgGio, false, QStringLiteral("folder"), { "@bin/xdg-open", "@item" }, true },
        { "an address", { "xdg-open" }, false, QStringLiteral("https://example.org/aide?a=1"),
            { "@bin/xdg-open", "https://example.org/aide?a=1" }, true },
        // No opener: the first application of the type whose program is on
        // the PATH (the system's own applications are not on it).
        { "the type's application", { "lecteur" }, true, QStringLiteral("file"), { "@bin/lecteur", "@item" },
            false },
        { "in a terminal", { "editeur", "x-terminal-emulator" }, true, QStringLiteral("file"),
            { "@bin/x-terminal-emulator", "-e", "editeur", "@item" }, false },
        { "a terminal application without terminal", { "editeur" }, true, QStringLiteral("file"), {}, false },
        { "a folder without file manager", {}, true, QStringLiteral("folder"), {}, false },
        { "an address without opener", { "lecteur" }, true, QStringLiteral("https://example.org"), {},
            false },
        { "an item that is not there", xdgGio, true, QStringLiteral("missing"), {}, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        KLFakeDesktop desktop;
        for (const QString &program : c.programs)
            desktop.addProgram(program);
        if (c.entries) {
            // Sorted before the others: tried first, but its program is missing.
            desktop.addEntry(
                QStringLiteral("absent.desktop"), "Name=Absent\nExec=absent %f\nMimeType=text/plain;\n");
            desktop.addEntry(QStringLiteral("editeur.desktop"),
                "Name=Editeur\nExec=editeur %f\nTerminal=true\nMimeType=text/plain;\n");
            desktop.addEntry(
                QStringLiteral("lecteur.desktop"), "Name=Lecteur\nExec=lecteur %u\nMimeType=text/plain;\n");
            // The association lists make the order: the terminal editor
            // first, then the reader.
            desktop.addFile(QStringLiteral("config/mimeapps.list"),
                "[Default Applications]\ntext/plain=absent.desktop;editeur.desktop;lecteur.desktop;\n");
        }
        const QString file = desktop.addFile(QStringLiteral("Livre d’ascendance & co.txt"));
        const QString folder = desktop.path(QStringLiteral("Impressions"));
        QDir().mkpath(folder);
        const QString item = c.item == QLatin1String("file") ? file
            : c.item == QLatin1String("folder")              ? folder
            : c.item == QLatin1String("missing")             ? desktop.path(QStringLiteral("absent.docx"))
                                                             : QString();
        const QUrl url = item.isEmpty() ? QUrl(c.item) : QUrl::fromLocalFile(item);
        QStringList expected;
        for (QString word : c.expected) {
            word.replace(QStringLiteral("@bin"), desktop.bin());
            word.replace(QStringLiteral("@item"), item);
            expected << word;
        }
        const KLDesktopOpenCommand command = KLDesktopOpener::commandFor(url);
        EXPECT_EQ(command.command, expected);
        if (!expected.isEmpty()) {
            EXPECT_EQ(command.judgedByItsEnd, c.judgedByItsEnd);
        }
    }
}

} // namespace
