#pragma once

#include "Outils/Plateforme/KLError.h"

#include <utility>

// The value an engine gives, or the error that kept it from giving one.
template <typename T> class [[nodiscard]] KLResult
{
public:
    KLResult(T value)
        : m_value(std::move(value))
    {
    }
    KLResult(KLError error)
        : m_error(std::move(error))
    {
    }

    bool ok() const { return !m_error.isError(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return m_value; }
    T &value() { return m_value; }
    T takeValue() { return std::move(m_value); }
    const KLError &error() const { return m_error; }
    KLErrorCode code() const { return m_error.code; }

private:
    T m_value {};
    KLError m_error;
};

// Success, or the error.
template <> class [[nodiscard]] KLResult<void>
{
public:
    KLResult() = default;
    KLResult(KLError error)
        : m_error(std::move(error))
    {
    }

    bool ok() const { return !m_error.isError(); }
    explicit operator bool() const { return ok(); }
    const KLError &error() const { return m_error; }
    KLErrorCode code() const { return m_error.code; }

private:
    KLError m_error;
};

// An error of the code, with its message key and detail.
inline KLError klError(KLErrorCode code, const QString &messageKey = {}, const QString &detail = {},
    const QStringList &arguments = {})
{
    return KLError { code, messageKey, detail, arguments };
}
