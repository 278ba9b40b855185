/*
 * Scoped changes to process-wide state: each constructor saves the current setting before
 * replacing it, and the destructor restores it, so nested objects must end in reverse order.
 */
#include "support/KLTestSupport.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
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
    // An unset TZ and an empty one both read as an empty array, so the flag decides between
    // restoring and removing.
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

KLScopedLanguage::KLScopedLanguage(const QString &language)
    : m_previous(KLLocalizer::instance().language())
    , m_previousOrdreJourMois(CV5Date::OrdreJourMois())
{
    KLLocalizer::instance().setLanguage(language);
    // Dates read and written as the program does by default in that
    // language: day first in French, month first in English.
    KLDate::initDateWithOrder(language == QLatin1String("fr") ? 1 : 2);
}

KLScopedLanguage::~KLScopedLanguage()
{
    KLLocalizer::instance().setLanguage(m_previous);
    KLDate::initDateWithOrder(m_previousOrdreJourMois);
}

KLScopedInterface::KLScopedInterface(const QString &language)
    : m_language(std::in_place, language)
{
    CV5Date::ChargeTextesLocalises();
}

KLScopedInterface::~KLScopedInterface()
{
    // Reset by hand because a member is destroyed only after this body, and the texts would then
    // reload in the language being left.
    m_language.reset();
    CV5Date::ChargeTextesLocalises();
}

// Declared in Qt's namespace, if it has one, so that argument-dependent lookup finds these
// functions.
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
