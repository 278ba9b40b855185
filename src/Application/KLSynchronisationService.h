#pragma once

#include <QString>

#include <functional>

// The synchronisation service with the companion mobile application, as the
// application controller uses it. The service itself (network and disk
// passes) is installed by the program; it reports a pass through the
// notifications "KLSynchroStart", "KLSynchroAvance" and "KLSynchroFinished"
// delivered on the GUI thread.
class KLSynchronisationService
{
public:
    // End causes of a pass.
    enum Cause {
        kCauseDejaEnCours = 1,
        kCauseAnnule = 2,
        kCauseOk = 3,
        kCauseErreur = 4,
        kCauseJamaisSynchro = 5,
        kCauseDejaSynchro = 6,
        kCauseFichierManquant = 7,
        kCauseConnexionPerdue = 8,
        kCauseFichierOuvert = 9,
        kCauseMauvaiseVersion = 10,
        kCauseEspaceInsuffisant = 11,
    };
    // States of a pass that the progress distinguishes.
    enum Etat {
        kEtatParcoursFichier = 4,
        kEtatEmission = 5,
        kEtatReception = 6,
    };

    virtual ~KLSynchronisationService();

    // Stops the running pass with that end cause.
    virtual void stoppeSynchroWithEtat(int cause) = 0;
    // Starts a pass with the external disks that are there.
    virtual void synchroniseDemarrage() = 0;
    // The folder where the service puts the family files it receives.
    virtual QString receiveFolder() const = 0;
    // Shows the synchronisation window of the family file (the peers to
    // choose from); ended runs once it is gone.
    virtual void openSynchronisationWindow(const QString &path, std::function<void()> ended) = 0;
    // A pass has started: the synchronisation window goes away.
    virtual void cancelSynchronisationWindow() = 0;
};
