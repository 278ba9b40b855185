/*
 * Answers from Qt's network information whether the internet can be reached, and posts a
 * notification when the system reports it online again. The first question loads the backend and
 * connects to its signal, so this code posts nothing before someone has asked. An unknown state
 * counts as reachable.
 */
#include "Outils/Plateforme/KLReachability.h"

#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QCoreApplication>
#include <QNetworkInformation>

namespace
{

bool reachable(QNetworkInformation::Reachability reachability)
{
    // A local network or a site without the internet is not enough; an unknown state gets the
    // benefit of the doubt.
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return false;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Online:
        break;
    }
    return true;
}

class KLSystemReachability : public KLReachability
{
public:
    bool isReachable() override
    {
        QNetworkInformation *information = instance();
        if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
            return true;
        return reachable(information->reachability());
    }

private:
    // The backend is loaded once, at the first question.
    QNetworkInformation *instance()
    {
        if (!m_loaded) {
            // Set whether or not the load succeeds, so a failed one is not tried again at the next
            // question.
            m_loaded = true;
            if (!QNetworkInformation::instance())
                QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
            if (QNetworkInformation *information = QNetworkInformation::instance();
                information && QCoreApplication::instance()) {
                // With the application as context, the connection ends with it and the lambda runs
                // in its thread.
                QObject::connect(information, &QNetworkInformation::reachabilityChanged,
                    QCoreApplication::instance(), [](QNetworkInformation::Reachability now) {
                        if (now == QNetworkInformation::Reachability::Online)
                            KLNotificationCenter::defaultCenter().post(KLReachabilityLieuChangedOK, nullptr);
                    });
            }
        }
        return QNetworkInformation::instance();
    }

    bool m_loaded = false;
};

} // namespace

KLReachability &KLReachability::fallback()
{
    static KLSystemReachability system;
    return system;
}
