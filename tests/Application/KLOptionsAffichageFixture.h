#pragma once

// The application controller over a fresh copy of the application
// database's template, with the notifications of the entry owners' display
// options recorded as they are posted.

#include "Application/KLAppControllerFixture.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QCoreApplication>
#include <QList>

class KLOptionsAffichageFixture : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        db = support->connexionAppBase();
        token = KLNotificationCenter::defaultCenter().addObserver(
            QString(), nullptr, [this](const KLNotification &n) {
                if (n.name.startsWith(QLatin1String("KLPrefsOptionsSaisie")))
                    posted.append(n);
            });
    }

    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(token);
        // Sheets closed during the test go before the database.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLAppControllerFixture::TearDown();
    }

    Database db;
    KLNotificationCenter::Token token = 0;
    QList<KLNotification> posted;
};
