#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

// A desktop made for a test: a PATH that holds only the stub programs the
// test adds, desktop entries in a data folder of its own (the system's folder
// comes after it, for its MIME types), no association lists and no terminal
// chosen. Each stub writes its arguments, one a line, beside itself in
// "<name>.args" and ends with the status it was given. The process's
// environment is set back when the object goes.
class KLFakeDesktop
{
public:
    KLFakeDesktop()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("data/applications"));
        set("PATH", bin());
        set("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("home")));
        set("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("data")) + QStringLiteral(":/usr/share"));
        set("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")));
        set("XDG_CONFIG_DIRS", m_dir.filePath(QStringLiteral("xdg")));
        set("TERMINAL", {});
    }
    ~KLFakeDesktop()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->second.has)
                qputenv(it->first.constData(), it->second.value);
            else
                qunsetenv(it->first.constData());
        }
    }
    KLFakeDesktop(const KLFakeDesktop &) = delete;
    KLFakeDesktop &operator=(const KLFakeDesktop &) = delete;

    QString bin() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A stub program on the PATH; its path.
    QString addProgram(const QString &name, int exitCode = 0)
    {
        const QString program = QDir(bin()).filePath(name);
        const QByteArray script
            = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " + QByteArray::number(exitCode) + "\n";
        write(program, script);
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        return program;
    }
    // The arguments a stub was last started with; none when it never ran.
    QStringList argumentsOf(const QString &name) const
    {
        QFile file(QDir(bin()).filePath(name + QStringLiteral(".args")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool ran(const QString &name) const
    {
        return QFileInfo::exists(QDir(bin()).filePath(name + QStringLiteral(".args")));
    }

    // A desktop entry of the data folder; its path.
    QString addEntry(const QString &fileName, const QByteArray &text)
    {
        const QString entry = m_dir.filePath(QStringLiteral("data/applications/") + fileName);
        write(entry, "[Desktop Entry]\nType=Application\n" + text);
        return entry;
    }
    // A file of the test; its path.
    QString addFile(const QString &name, const QByteArray &bytes = "x")
    {
        const QString file = m_dir.filePath(name);
        write(file, bytes);
        return file;
    }

    void set(const char *name, const QString &value)
    {
        m_saved.append({ QByteArray(name), Saved { qEnvironmentVariableIsSet(name), qgetenv(name) } });
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }

private:
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        file.write(bytes);
    }

    struct Saved {
        bool has;
        QByteArray value;
    };
    QTemporaryDir m_dir;
    QList<std::pair<QByteArray, Saved>> m_saved;
};
