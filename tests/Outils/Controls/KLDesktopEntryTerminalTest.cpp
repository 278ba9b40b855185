/*
 * Checks which command line a terminal application is run with, and when such an application is
 * offered at all. The first test gives a fake desktop a set of programs and an environment, then
 * compares the terminal command that comes out. The second follows a terminal editor and an
 * ordinary one on a single fake desktop, before and after a terminal program is added, so its
 * steps depend on their order.
 */
#include "Outils/Controls/KLDesktopEntryApplications.h"
#include "support/KLFakeDesktop.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

namespace
{

// The terminal a terminal application runs in, as the desktop's opener
// chooses it.
TEST(KLDesktopEntryTerminal, TheUsersTerminalThenTheDesktopsThenACommonOne)
{
    struct Case {
        const char *what;
        QString terminal; // $TERMINAL; null: not set
        QStringList programs;
        QStringList expected; // "@bin/" stands for the PATH's folder
    };
    // An expected list is only the start of a command line; the application's own words come after
    // it. The two spaces in "kitty  --single-instance" still give two words, with no "-e" behind
    // them, while "foot" alone gets one.
    const QList<Case> cases = {
        { "one word gets -e", QStringLiteral("foot"), { "foot", "x-terminal-emulator" },
            { "@bin/foot", "-e" } },
        { "several words are the prefix", QStringLiteral("kitty  --single-instance"), { "kitty" },
            { "@bin/kitty", "--single-instance" } },
        { "a chosen terminal that is missing", QStringLiteral("absent"), { "x-terminal-emulator" },
            { "@bin/x-terminal-emulator", "-e" } },
        { "the desktop's", {}, { "x-terminal-emulator", "xterm" }, { "@bin/x-terminal-emulator", "-e" } },
        { "GNOME's takes --", {}, { "gnome-terminal", "xterm" }, { "@bin/gnome-terminal", "--" } },
        { "the last resort", {}, { "xterm" }, { "@bin/xterm", "-e" } },
        { "none", {}, { "vim" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        KLFakeDesktop desktop;
        for (const QString &program : c.programs)
            desktop.addProgram(program);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), desktop.bin());
        // A null string leaves the variable out altogether, so these cases test an unset choice
        // and not an empty one.
        if (!c.terminal.isNull())
            environment.insert(QStringLiteral("TERMINAL"), c.terminal);
        QStringList expected = c.expected;
        // The folder differs with the fake desktop, so the placeholder can be filled in only here,
        // once the desktop exists.
        expected.replaceInStrings(QStringLiteral("@bin"), desktop.bin());
        EXPECT_EQ(KLDesktopEntryApplications::terminalCommand(environment), expected);
    }
}

// An editor whose entry asks for a terminal is offered, and started in the
// terminal, only where there is one; an ordinary one is started by itself.
TEST(KLDesktopEntryTerminal, ATerminalApplicationRunsInTheTerminalOrIsNotOffered)
{
    KLFakeDesktop desktop;
    const QString vim = desktop.addEntry(
        QStringLiteral("vim.desktop"), "Name=Vim\nExec=vim %F\nTerminal=true\nMimeType=text/plain;\n");
    const QString pad
        = desktop.addEntry(QStringLiteral("pad.desktop"), "Name=Pad\nExec=pad %f\nMimeType=text/plain;\n");
    const QString file = desktop.addFile(QStringLiteral("Livre d'ascendance.txt"), "texte\n");
    desktop.addProgram(QStringLiteral("vim"));
    desktop.addProgram(QStringLiteral("pad"));
    KLDesktopEntryApplications applications;

    // Both programs have been added by now, so Terminal=true is what separates the two entries.
    QStringList offered = applications.applicationsForFile(file);
    EXPECT_FALSE(offered.contains(vim)) << "no terminal";
    EXPECT_TRUE(offered.contains(pad));
    EXPECT_FALSE(KLDesktopEntryApplications::launch(vim, file));
    EXPECT_FALSE(desktop.ran(QStringLiteral("vim")));

    ASSERT_TRUE(KLDesktopEntryApplications::launch(pad, file));
    // The program runs in a process of its own and may leave its arguments after launch() has
    // returned, hence the wait.
    EXPECT_TRUE(
        klWaitFor([&] { return desktop.argumentsOf(QStringLiteral("pad")) == QStringList { file }; }));

    desktop.addProgram(QStringLiteral("x-terminal-emulator"));
    // The same object is asked again: an answer kept from the first call would still lack vim.
    offered = applications.applicationsForFile(file);
    EXPECT_TRUE(offered.contains(vim));
    ASSERT_TRUE(KLDesktopEntryApplications::launch(vim, file));
    const QStringList inTerminal { QStringLiteral("-e"), QStringLiteral("vim"), file };
    EXPECT_TRUE(klWaitFor([&] {
        return desktop.argumentsOf(QStringLiteral("x-terminal-emulator")) == inTerminal;
    })) << desktop.argumentsOf(QStringLiteral("x-terminal-emulator")).join(u'|').toStdString();
    EXPECT_FALSE(desktop.ran(QStringLiteral("vim"))) << "not started without a terminal";
}

} // namespace
