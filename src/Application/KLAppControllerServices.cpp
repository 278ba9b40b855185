/*
 * Supplies the default behaviour behind the application controller's window and subsystem calls,
 * so an implementation overrides only what it provides. Requests to open or run something raise
 * one shared alert, the fake-modal queries forward to KLFauxModal, and the document questions
 * answer as if no window objected.
 */
#include "Application/KLAppControllerServices.h"

#include "Application/KLProgressBarState.h"

#include "Application/KLFauxModal.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

KLTreeWindowHandle::~KLTreeWindowHandle() = default;

KLAppControllerServices::~KLAppControllerServices() = default;

void KLAppControllerServices::showUnderDevelopment()
{
    KLAlertService::open(KLAlertRequest::Style::Informational, QStringLiteral("Kinloom beta"),
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS")));
}

bool KLAppControllerServices::fauxModalEnCours() const
{
    return KLFauxModal::fauxModalEnCours();
}

void KLAppControllerServices::saisieEnCours()
{
    KLFauxModal::saisieEnCours();
}

void KLAppControllerServices::openTreeWindow(const QByteArray &, const QString &)
{
    showUnderDevelopment();
}

// Silent, so making a document and then showing it raises one alert, from showDocumentWindow.
void KLAppControllerServices::makeDocumentWindow(MyDocument *) { }

void KLAppControllerServices::showDocumentWindow(MyDocument *)
{
    showUnderDevelopment();
}

bool KLAppControllerServices::documentCancelLeave(MyDocument *)
{
    return false;
}

bool KLAppControllerServices::documentAskForCloseListes(MyDocument *)
{
    return true;
}

void KLAppControllerServices::runGedcomImport(MyDocument *, const QString &, std::function<void(bool)> done)
{
    showUnderDevelopment();
    // An empty std::function throws when called, hence the test; otherwise done runs before this
    // method returns.
    if (done)
        done(false);
}

void KLAppControllerServices::convertOlderFormat(
    const QString &, const QString &, std::function<void(QString)> done)
{
    showUnderDevelopment();
    // The empty path tells the caller that nothing was converted.
    if (done)
        done(QString());
}

void KLAppControllerServices::showPreferencesWindow(KLAppController &)
{
    showUnderDevelopment();
}

std::unique_ptr<KLProgressBarWindowHandle> KLAppControllerServices::makeProgressBarWindow()
{
    // Overrides must not return null either: startSynchronisation uses the result untested.
    return std::make_unique<KLSilentProgressBarWindow>();
}

void KLAppControllerServices::showOptionsAffichage(KLAppController &, int, QObject *)
{
    showUnderDevelopment();
}
