#include "support/KLTestSupport.h"

#include "Outils/Categories/KLLocalizer.h"

#include <QtGlobal>

#include <ctime>

KLScopedTimeZone::KLScopedTimeZone(const char *tz)
    : m_previous(qgetenv("TZ"))
    , m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", tz);
    tzset();
}

KLScopedTimeZone::~KLScopedTimeZone()
{
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

KLScopedLanguage::KLScopedLanguage(const QString &language)
    : m_previous(KLLocalizer::instance().language())
{
    KLLocalizer::instance().setLanguage(language);
}

KLScopedLanguage::~KLScopedLanguage()
{
    KLLocalizer::instance().setLanguage(m_previous);
}

QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << "QByteArray(\"" << bytes.toStdString() << "\")";
}
QT_END_NAMESPACE
