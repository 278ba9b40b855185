// Pictures of the maker's message: the alert as the message service opens
// it, with its "learn more" button and its check box.
#include "KLScreensSupport.h"

#include "Application/KLCommunicationLogiciel.h"
#include "Outils/Plateforme/Fenetres/KLQtAlertService.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Turns a scripted server reply into the maker's message and photographs the alert in each
// language. The reply goes through KLCommunicationLogiciel, the scripted alert service records the
// request that showMessage() makes, and the real message box is then built from that request and
// shown.
TEST_F(KLScreens, MakersMessage)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // The message the service sends, in the user's language.
    const std::pair<const char *, const char *> replies[] = {
        { "en",
            "1***1***Kinloom 2 is on its way***Family books get new layouts, and places can be found "
            "on a map.***https://example.org/news***24" },
        { "fr",
            "1***1***Kinloom 2 arrive bientôt***Les livres de famille ont de nouvelles mises en page, et "
            "les lieux se retrouvent sur une carte.***https://example.org/news***24" },
    };
    QTemporaryDir settings;
    // One settings file serves both passes.
    KLUserDefaults defaults(settings.filePath(QStringLiteral("settings.ini")));
    for (const auto &[language, reply] : replies) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        // A new service for each pass, so the count checked below starts at zero.
        KLScriptedAlertService alerts;
        KLCommunicationLogiciel check(defaults);
        // The French reply holds accented letters, hence UTF-8 here, where Latin-1 is enough for
        // the language code.
        check.loadParametresServeur(QString::fromUtf8(reply));
        check.showMessage();
        // Exactly one alert is expected; this also guards the first() below.
        ASSERT_EQ(alerts.requests.size(), 1);

        auto box = KLQtAlertService::messageBoxFor(alerts.requests.first());
        box->show();
        ASSERT_TRUE(klWaitFor([&] { return box->windowHandle() && box->windowHandle()->isExposed(); }));
        writeScreen(box.get(), folder, QStringLiteral("makers-message"));
    }
}

} // namespace
