// The person links of the centre person: the witness and person-link window
// opened from the person entry, its return, and the removal of a link.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

namespace
{

QString nameOf(qint64 codeID, MyDocument *document)
{
    return KLIndividu(codeID, document).strNomPrenoms();
}

} // namespace

// Leaving the current entry is checked only when no panel is given; fromPanel serves as that flag
// and is not handed on to the window.
void MyDocument::creerLienIndi(KLSaisieParenteInterface *fromPanel)
{
    if (!fromPanel && leaveRefused())
        return;
    openLienIndiWindow(nullptr, false, 0);
}

void MyDocument::creerLienIndiWithIndiLienId(qint64 codeID)
{
    // The id is tested before leaveRefused(), so an id below 1 ends here without running the leave
    // check.
    if (codeID < 1 || leaveRefused())
        return;
    openLienIndiWindow(nullptr, true, codeID);
}

void MyDocument::editLienIndi(const KLLienIndividu &lien)
{
    if (leaveRefused())
        return;
    openLienIndiWindow(&lien, true, 0);
}

void MyDocument::openLienIndiWindow(const KLLienIndividu *editing, bool hidesListeIndis, qint64 newTemoinID)
{
    // One window at a time: while the controller is held a further request is dropped, until
    // closeLienIndiWindow() has emptied the member.
    if (m_lienIndiWinController)
        return;
    const std::optional<KLIndividu> &centre = navigation()->indiCentral();
    if (!centre || centre->codeID() < 1)
        return;
    KLNewTemoinWindowMaker *maker = KLNewTemoinWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    // The centre person is copied: the window may outlive a reload of the
    // navigation.
    const KLIndividu owner = *centre;
    std::unique_ptr<KLNewTemoinWindow> window
        = maker->make(*this, nullptr, &owner, *this, true, editing, hidesListeIndis, newTemoinID);
    if (!window)
        return;
    // The member is set before the window opens, because closeLienIndiWindow() looks for the
    // window there.
    m_lienIndiWinController = std::move(window);
    m_lienIndiWinController->openModalFirstLevel();
    m_lienIndiWinController->centre();
}

void MyDocument::closeLienIndiWindow()
{
    // Taken out first: closing may bring the window back to the document.
    std::unique_ptr<KLNewTemoinWindow> window = std::move(m_lienIndiWinController);
    if (!window)
        return;
    window->closeModalFirstLevel();
    window->close();
}

bool MyDocument::saveReturnedLien(KLLienIndividu &lien)
{
    // On failure the error is shown and no change notification goes out; the false result keeps
    // didChooseNewTemoin() from telling the navigation.
    const KLResult<void> saved = lien.saveLienIndividuWithUndo();
    if (!saved) {
        KLFamilyFileAlerts::show(saved.error());
        return false;
    }
    postDatabaseHasChanged(this);
    return true;
}

void MyDocument::didChooseNewTemoin(std::optional<KLLienIndividu> lien)
{
    // The window closes whether or not a link came back. The link was received by value, so it
    // stays usable once the window is destroyed.
    closeLienIndiWindow();
    if (!lien)
        return;
    if (saveReturnedLien(*lien))
        navigation()->didAddLienIndi();
}

void MyDocument::didEditTemoin(std::optional<KLLienIndividu> lien)
{
    // An empty optional saves nothing. After an edit the navigation gets no didAddLienIndi(), just
    // the notification sent by the save.
    closeLienIndiWindow();
    if (lien)
        saveReturnedLien(*lien);
}

void MyDocument::removeLienIndi(const KLLienIndividu &lien)
{
    if (lien.codeID() < 1)
        return;
    // The names go in as they are, in one pass.
    const QString informative = KLFamilyFileAlerts::withArguments(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_LIEN_INDI_INFO")),
        { nameOf(lien.xrefOrigine(), this), nameOf(lien.xrefDestination(), this) });
    QPointer<MyDocument> self(this);
    // The callback keeps the id rather than the reference, which may be dead when the answer
    // comes, and a QPointer that turns null if the document is destroyed.
    const qint64 lienID = lien.codeID();
    KLAlertService::confirm(KLAlertRequest::Style::Informational,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_LIEN_INDI_MESS")), informative,
        QString(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")),
        [self, lienID](bool confirmed) {
            // The document may be gone or its connection closed by the time of the answer, so both
            // are tested before the request is built.
            if (!confirmed || !self || !self->connection())
                return;
            const KLResult<void> deleted = KLRequeteLiens(self.data()).deleteLienIndividu(lienID, true);
            if (!deleted) {
                KLFamilyFileAlerts::show(deleted.error());
                return;
            }
            self->postDatabaseHasChanged(self.data());
        });
}
