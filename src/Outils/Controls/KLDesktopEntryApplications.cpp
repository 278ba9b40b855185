/*
 * Finds the desktop entries installed on the system, chooses those that suit a file and starts one
 * on it. applicationsForFile() matches the file's MIME types against the entries and the
 * mimeapps.list files, and returns entry paths; launch() takes such a path, reads the entry again
 * and builds the command line, with a terminal in front if the entry asks for one. Folders and
 * lists are searched in order of precedence, the user's before the system's, and no result is
 * cached between calls.
 */
#include "Outils/Controls/KLDesktopEntryApplications.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

namespace
{

// In bytes. A larger entry or association list is passed over as if it did not exist.
constexpr qint64 kMaxEntrySize = 256 * 1024;

// The order matters: entries() keeps the first entry found for an identifier, so the user's folder
// must come before the system ones. A variable that is set but empty counts as unset.
QStringList applicationFolders()
{
    QStringList dataDirs;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    dataDirs << home;
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty())
        system = QStringLiteral("/usr/local/share:/usr/share");
    dataDirs << system.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList folders;
    for (const QString &dir : dataDirs)
        folders << QDir(dir).filePath(QStringLiteral("applications"));
    return folders;
}

// The association lists of the desktop, the first one winning.
QStringList associationLists()
{
    QStringList lists;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    lists << QDir(configHome).filePath(QStringLiteral("mimeapps.list"));
    QString configDirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (configDirs.isEmpty())
        configDirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : configDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        lists << QDir(dir).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &folder : applicationFolders())
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    return lists;
}

// What the association lists say of a file's types: the entries (by
// identifier) that are its default applications, those added and those
// removed for it.
struct Associations {
    // Defaults and additions keep the order in which they are met, which becomes the order of the
    // offered applications; removals are only tested for membership, so a set is enough.
    QStringList defaults;
    QStringList added;
    QSet<QString> removed;
};

// Merges the lists instead of stopping at the first match. An identifier keeps the place of its
// first appearance, while a removal in any list counts against additions from all of them.
Associations associationsForTypes(const QStringList &types)
{
    Associations found;
    for (const QString &path : associationLists()) {
        QFile file(path);
        if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxEntrySize
            || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        // Declared inside the loop over the files, so a section does not carry over into the next
        // list.
        QString section;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            if (line.startsWith(QLatin1Char('['))) {
                section = line;
                continue;
            }
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            // Skips lines without a key as well as types the file does not have.
            if (equals <= 0 || !types.contains(line.left(equals).trimmed()))
                continue;
            // "text/plain=a.desktop;b.desktop;" gives two identifiers; the empty part after the
            // last semicolon is skipped.
            const QStringList ids = line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            QStringList *list = section == QLatin1String("[Default Applications]") ? &found.defaults
                : section == QLatin1String("[Added Associations]")                 ? &found.added
                                                                                   : nullptr;
            for (const QString &raw : ids) {
                const QString id = raw.trimmed();
                if (section == QLatin1String("[Removed Associations]"))
                    found.removed.insert(id);
                else if (list && !list->contains(id))
                    *list << id;
            }
        }
    }
    return found;
}

// Undoes the escapes of a desktop-entry string value.
QString unescapeValue(const QString &value)
{
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            switch (next.unicode()) {
            case 's':
                result += QLatin1Char(' ');
                break;
            case 'n':
                result += QLatin1Char('\n');
                break;
            case 't':
                result += QLatin1Char('\t');
                break;
            case 'r':
                result += QLatin1Char('\r');
                break;
            default:
                // Drops the backslash and keeps the character, so a doubled backslash becomes a
                // single one.
                result += next;
            }
        } else {
            result += value[i];
        }
    }
    return result;
}

// Splits a command line into its words, undoing double quotes and the
// backslash escapes allowed inside them.
QStringList splitExec(const QString &exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word += exec[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            // Marks the word as begun even if nothing follows, so "" yields an empty word rather
            // than none.
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

} // namespace

QString KLDesktopEntryApplications::programOnPath(const QString &name, const QProcessEnvironment &environment)
{
    // Directories usually carry the execute permission too, hence the test for a regular file.
    const auto runnable = [](const QString &path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    if (name.isEmpty())
        return {};
    // A name with a slash is taken as a path and is not searched for on PATH.
    if (name.contains(QLatin1Char('/')))
        return runnable(name) ? name : QString();
    for (const QString &dir :
        environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString path = QDir(dir).filePath(name);
        if (runnable(path))
            return path;
    }
    return {};
}

namespace
{

// The terminals tried when neither $TERMINAL nor x-terminal-emulator is
// there, with the word after which each takes the command to run.
struct KnownTerminal {
    // The option has to match the program: the words of the command are appended right after it as
    // separate arguments.
    const char *program;
    const char *option;
};
constexpr KnownTerminal kKnownTerminals[] = {
    { "gnome-terminal", "--" },
    { "konsole", "-e" },
    { "xfce4-terminal", "-x" },
    { "mate-terminal", "-x" },
    { "lxterminal", "-e" },
    { "qterminal", "-e" },
    { "terminator", "-x" },
    { "tilix", "-e" },
    { "alacritty", "-e" },
    { "xterm", "-e" },
};

} // namespace

// Returns true only for an entry that can be offered: of type Application, not hidden and with a
// command. On false the entry may be untouched or partly filled, so callers must not use it.
bool KLDesktopEntryApplications::readEntry(const QString &path, Entry &entry)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxEntrySize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inMainGroup = false;
    bool isApplication = false;
    bool hidden = false;
    entry = Entry();
    entry.path = path;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as those of desktop actions, have their own Name and Exec, which
            // must not overwrite the main ones.
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        // Keys are compared whole, so a translated "Name[fr]" matches nothing and the untranslated
        // name is kept.
        const QString key = line.left(equals).trimmed();
        const QString value = unescapeValue(line.mid(equals + 1).trimmed());
        if (key == QStringLiteral("Type"))
            isApplication = value == QStringLiteral("Application");
        else if (key == QStringLiteral("Name"))
            entry.name = value;
        else if (key == QStringLiteral("Icon"))
            entry.icon = value;
        else if (key == QStringLiteral("Exec"))
            entry.exec = line.mid(equals + 1).trimmed();
        else if (key == QStringLiteral("MimeType"))
            entry.mimeTypes = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (key == QStringLiteral("Hidden"))
            hidden = value == QStringLiteral("true");
        else if (key == QStringLiteral("Terminal"))
            entry.terminal = value == QStringLiteral("true");
    }
    return isApplication && !hidden && !entry.exec.isEmpty();
}

QList<KLDesktopEntryApplications::Entry> KLDesktopEntryApplications::entries()
{
    QList<Entry> found;
    QSet<QString> ids;
    for (const QString &folder : applicationFolders()) {
        QDirIterator it(folder, { QStringLiteral("*.desktop") }, QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        // The directory iterator promises no order; sorting makes the result the same from one
        // call to the next, and decides which file wins if two in a folder give the same
        // identifier, as "a/b.desktop" and "a-b.desktop" do.
        paths.sort();
        for (const QString &path : paths) {
            // The identifier of an entry: its path below the folder, "/" read as "-".
            const QString id
                = QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (ids.contains(id))
                continue;
            // Recorded before the entry is read: an entry marked Hidden in the user's folder
            // thereby masks the system entry with the same identifier.
            ids.insert(id);
            Entry entry;
            if (readEntry(path, entry)) {
                entry.id = id;
                found << entry;
            }
        }
    }
    return found;
}

// Offers defaults first, then added associations, then entries that declare one of the types
// themselves. Removals apply to the last two groups, not to the defaults.
QStringList KLDesktopEntryApplications::applicationsForFile(const QString &filePath)
{
    const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(filePath);
    QStringList types { type.name() };
    // With the ancestors, an editor declared for text/plain is offered for a C source file too.
    types << type.aliases() << type.allAncestors();
    // An application that needs a terminal is offered only where one is.
    QList<Entry> all = entries();
    if (terminalCommand().isEmpty())
        all.removeIf([](const Entry &entry) { return entry.terminal; });
    // Built after the terminal entries have been taken out, so an association cannot bring one
    // back: its identifier finds no path, and add() ignores the empty string.
    QHash<QString, QString> pathForId;
    for (const Entry &entry : all)
        pathForId.insert(entry.id, entry.path);
    const Associations associations = associationsForTypes(types);
    QStringList result;
    const auto add = [&result](const QString &path) {
        if (!path.isEmpty() && !result.contains(path))
            result << path;
    };
    for (const QString &id : associations.defaults)
        add(pathForId.value(id));
    for (const QString &id : associations.added) {
        if (!associations.removed.contains(id))
            add(pathForId.value(id));
    }
    for (const Entry &entry : all) {
        if (associations.removed.contains(entry.id))
            continue;
        for (const QString &mime : entry.mimeTypes) {
            if (types.contains(mime)) {
                add(entry.path);
                break;
            }
        }
    }
    return result;
}

OpenWithApplicationInfo KLDesktopEntryApplications::infosForPath(const QString &path)
{
    OpenWithApplicationInfo info;
    info.path = path;
    info.version = QStringLiteral("1.0");
    Entry entry;
    if (readEntry(path, entry) && !entry.name.isEmpty()) {
        info.displayName = entry.name;
        info.iconName = entry.icon;
    } else {
        // Reached when the entry cannot be used or has no name; the file name then stands in and
        // the icon stays empty.
        info.displayName = QFileInfo(path).fileName();
    }
    return info;
}

QStringList KLDesktopEntryApplications::execArguments(const QString &exec, const QString &filePath)
{
    // With an empty entry, %i, %c and %k expand to nothing.
    return execArguments(exec, filePath, Entry());
}

QStringList KLDesktopEntryApplications::execArguments(
    const QString &exec, const QString &filePath, const Entry &entry)
{
    QStringList arguments;
    // Split first and expanded afterwards, so spaces in the file path or the name do not break an
    // argument. "viewer --title=%c %f" with the name "My Viewer" and "/tmp/a b.csv" gives three
    // arguments: viewer, --title=My Viewer and /tmp/a b.csv.
    for (const QString &word : splitExec(exec)) {
        if (word == QStringLiteral("%f") || word == QStringLiteral("%F") || word == QStringLiteral("%u")
            || word == QStringLiteral("%U")) {
            arguments << filePath;
            continue;
        }
        if (word == QStringLiteral("%i")) {
            if (!entry.icon.isEmpty())
                arguments << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < word.size(); ++i) {
            // A percent sign at the end of a word starts no code and is kept: "100%" stays as it
            // is, and "100%%" gives the same.
            if (word[i] != QLatin1Char('%') || i + 1 >= word.size()) {
                expanded += word[i];
                continue;
            }
            const QChar code = word[++i];
            if (code == QLatin1Char('%'))
                expanded += QLatin1Char('%');
            else if (code == QLatin1Char('c'))
                expanded += entry.name;
            else if (code == QLatin1Char('k'))
                expanded += entry.path;
            // Any other code (deprecated or unknown) is dropped.
        }
        // A word that expands to nothing, such as %c without a name, is left out instead of being
        // passed as an empty argument.
        if (!expanded.isEmpty())
            arguments << expanded;
    }
    return arguments;
}

QStringList KLDesktopEntryApplications::terminalCommand(const QProcessEnvironment &environment)
{
    // $TERMINAL may hold arguments of its own. A bare program gets "-e" after it; with arguments,
    // they are taken as given and must already end with whatever introduces the command. If the
    // program is not found, the search goes on below.
    const QStringList chosen = environment.value(QStringLiteral("TERMINAL"))
                                   .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (!chosen.isEmpty()) {
        const QString program = programOnPath(chosen.first(), environment);
        if (!program.isEmpty())
            return chosen.size() == 1 ? QStringList { program, QStringLiteral("-e") }
                                      : QStringList { program } + chosen.mid(1);
    }
    if (const QString program = programOnPath(QStringLiteral("x-terminal-emulator"), environment);
        !program.isEmpty())
        return { program, QStringLiteral("-e") };
    for (const KnownTerminal &known : kKnownTerminals) {
        if (const QString program = programOnPath(QString::fromLatin1(known.program), environment);
            !program.isEmpty())
            return { program, QString::fromLatin1(known.option) };
    }
    return {};
}

// An empty list means the command cannot be run, either because Exec gave no words or because the
// entry needs a terminal and none was found. Otherwise the terminal goes in front: {
// "/usr/bin/xterm", "-e" } and { "less", "/tmp/a.txt" } become one list of four words.
QStringList KLDesktopEntryApplications::commandLine(
    const Entry &entry, const QString &filePath, const QProcessEnvironment &environment)
{
    const QStringList arguments = execArguments(entry.exec, filePath, entry);
    if (arguments.isEmpty() || !entry.terminal)
        return arguments;
    const QStringList terminal = terminalCommand(environment);
    return terminal.isEmpty() ? QStringList() : terminal + arguments;
}

bool KLDesktopEntryApplications::launch(const QString &entryPath, const QString &filePath)
{
    Entry entry;
    // Read again at launch, so an entry deleted or hidden since the menu was built is refused.
    if (!readEntry(entryPath, entry))
        return false;
    QStringList arguments = commandLine(entry, filePath);
    if (arguments.isEmpty())
        return false;
    // takeFirst() needs a non-empty list, which the test above ensures.
    const QString program = arguments.takeFirst();
    // No shell is involved: the arguments reach the program as they are, without further quoting.
    // True means that the process started, not that it opened the file.
    return QProcess::startDetached(program, arguments);
}
