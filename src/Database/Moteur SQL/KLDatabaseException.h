#pragma once

#include <QString>

#include <stdexcept>

// A query that failed where its caller expects an exception: the name is the
// SQL text, the reason says what failed.
class KLDatabaseException : public std::runtime_error
{
public:
    KLDatabaseException(const QString &name, const QString &reason)
        : std::runtime_error(reason.toStdString())
        , m_name(name)
        , m_reason(reason)
    {
    }

    const QString &name() const { return m_name; }
    const QString &reason() const { return m_reason; }

private:
    QString m_name;
    QString m_reason;
};
