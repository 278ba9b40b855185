#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <ostream>

// Sets the process time zone for the life of the object (TZ and tzset).
class KLScopedTimeZone
{
public:
    explicit KLScopedTimeZone(const char *tz);
    ~KLScopedTimeZone();
    KLScopedTimeZone(const KLScopedTimeZone &) = delete;
    KLScopedTimeZone &operator=(const KLScopedTimeZone &) = delete;

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Runs the string tables in another language for the life of the object,
// with the day-and-month order of dates that the program takes by default
// in that language.
class KLScopedLanguage
{
public:
    explicit KLScopedLanguage(const QString &language);
    ~KLScopedLanguage();
    KLScopedLanguage(const KLScopedLanguage &) = delete;
    KLScopedLanguage &operator=(const KLScopedLanguage &) = delete;

private:
    QString m_previous;
    int m_previousOrdreJourMois = 1;
};

// Runs the program as it starts in a language for the life of the object:
// its string tables, its default day-and-month order and the date engine's
// keyword words ("about", "vers" ...) in that language.
class KLScopedInterface
{
public:
    explicit KLScopedInterface(const QString &language);
    ~KLScopedInterface();
    KLScopedInterface(const KLScopedInterface &) = delete;
    KLScopedInterface &operator=(const KLScopedInterface &) = delete;

private:
    std::optional<KLScopedLanguage> m_language;
};

// Lets GoogleTest print Qt strings in failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *os);
void PrintTo(const QByteArray &bytes, std::ostream *os);
QT_END_NAMESPACE
