#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings logged while it lives (one at a time); the handler
// installed before it comes back when it goes.
class KLLoggedWarnings
{
public:
    KLLoggedWarnings() { s_previous = qInstallMessageHandler(&KLLoggedWarnings::handle); }
    ~KLLoggedWarnings()
    {
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }
    KLLoggedWarnings(const KLLoggedWarnings &) = delete;
    KLLoggedWarnings &operator=(const KLLoggedWarnings &) = delete;

    QStringList lines() const { return s_lines; }
    // The warnings that hold the text.
    QStringList containing(const QString &text) const { return s_lines.filter(text); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            s_lines << message;
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};
