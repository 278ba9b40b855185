// The commands of the document that open other windows: merge, consistency,
// search by number, duplicates, lists, the new-tree chooser, the card and
// book options, the dictionaries and the palettes.
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/KLCoherenceWindowContract.h"
#include "MainDocument/KLDicoWindowContract.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLFusionWindowContract.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLListesWindowContract.h"
#include "MainDocument/KLModeleArbreWindowContract.h"
#include "MainDocument/KLOptionsImpressionWindowContract.h"
#include "MainDocument/KLSaisieAdresseWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QPointer>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// The three names serve as palette identifiers. They are passed to the window to add, show or look
// up a palette, and kPaletteResume is compared with the name received when a palette is added.
const QString kPaletteIndividus = QStringLiteral("KLLOC_PALETTE_INDIVIDUS");
const QString kPaletteMedias = QStringLiteral("KLLOC_PALETTE_MEDIAS");
const QString kPaletteResume = QStringLiteral("KLLOC_PALETTE_RESUME");

// The installed maker of a kind; without one the user is told that the
// window is not available yet.
template <class Maker> Maker *installedMaker()
{
    // A null result means the alert has already been requested, so callers simply return.
    Maker *maker = Maker::current();
    if (!maker)
        KLAppControllerServices::showUnderDevelopment();
    return maker;
}

// Closes a window and forgets it; taken out of its field first, since
// closing may bring the window back to the document.
template <class Window> void closeAndForget(std::unique_ptr<Window> &field, bool modalLevel)
{
    // The move leaves the field null. If close() leads back to a function that closes the same
    // field, that second call stops at the test below. The window itself lives until this function
    // returns, so it still exists while close() runs.
    std::unique_ptr<Window> window = std::move(field);
    if (!window)
        return;
    // Pass true for a window opened with openModalFirstLevel(), so that its modal level ends
    // before it closes.
    if (modalLevel)
        window->closeModalFirstLevel();
    window->close();
}

} // namespace

// The end of a merge comes back here, whoever opened it.
class KLFusionRelay : public KLFusionOriginOwner
{
public:
    // The callback is called directly with no test, so it must not be empty.
    explicit KLFusionRelay(std::function<void(bool)> end)
        : m_end(std::move(end))
    {
    }
    // Passes the result on unchanged. Choosing who is told is left to fusionDidEnd().
    void retourFusionWithValid(bool valid) override { m_end(valid); }

private:
    std::function<void(bool)> m_end;
};

// Holds the windows opened by the functions below, so that one pointer in the document covers them
// all. A null field means that the window is not open or was never made. The raw pointers,
// fusionOwner and dicos, own nothing.
struct MyDocument::OpenedWindows {
    std::unique_ptr<KLFusionWindow> fusionController;
    // Told of the end of the merge: null for the document itself.
    KLFusionOriginOwner *fusionOwner = nullptr;
    // The owner went before the merge ended (the duplicates window closed).
    bool fusionOwnerGone = false;
    std::unique_ptr<KLFusionRelay> fusionRelay;
    std::unique_ptr<KLControleCoherenceWindow> controleCoherence;
    std::unique_ptr<KLRechercheNumeroWindow> rechercheNumero;
    std::unique_ptr<KLGestionDoublonsWindow> doublonsController;
    std::unique_ptr<KLModeleArbreWindow> winArbreController;
    std::unique_ptr<KLOptionsFichesWindow> winFichesController;
    std::unique_ptr<KLOptionsLivresWindow> winLivresController;
    std::unique_ptr<KLDicoWindow> dicoNomsWinController;
    std::unique_ptr<KLDicoWindow> dicoPrenomsWinController;
    std::unique_ptr<KLDicoWindow> dicoProfessionsWinController;
    std::unique_ptr<KLDicoLieuxWindow> dicoLieuxWinController;
    std::unique_ptr<KLDicoSourcesWindow> dicoSourcesWinController;
    std::unique_ptr<KLDicoMediasWindow> dicoMediasWinController;
    std::unique_ptr<KLSaisieAdresseWindow> saisieAdresseController;
    // The dictionaries in the order they were made, as they are asked
    // whether the document may be left.
    QList<KLDicoWindow *> dicos;
    // The list windows the document made (controllerListe() orders them).
    std::vector<std::unique_ptr<KLListesWindow>> listes;
};

// Deleting needs the complete type, and OpenedWindows is defined in this source file. The deleter
// is therefore defined here, after the struct.
void MyDocument::OpenedWindowsDeleter::operator()(OpenedWindows *windows) const
{
    delete windows;
}

// Creates the holder on first use, even from a const getter. Functions that only need to know
// whether something is open test m_openedWindows instead, which avoids creating an empty holder.
MyDocument::OpenedWindows &MyDocument::openedWindows() const
{
    if (!m_openedWindows)
        m_openedWindows.reset(new OpenedWindows);
    return *m_openedWindows;
}

namespace
{

// Makes the dictionary on first use (none without a maker), then brings it
// forward.
template <class Maker>
typename Maker::WindowType *openDico(
    MyDocument &document, std::unique_ptr<typename Maker::WindowType> &field, QList<KLDicoWindow *> &dicos)
{
    if (!field) {
        Maker *maker = installedMaker<Maker>();
        if (!maker)
            return nullptr;
        field = maker->make(document);
        if (!field)
            return nullptr;
        // Reached only when the dictionary has just been made, so it enters the list once however
        // often it is reopened. The raw pointer stays valid because a dictionary's field is
        // emptied only in closeOpenedWindows(), which discards the whole holder.
        dicos.append(field.get());
    }
    field->show();
    return field.get();
}

} // namespace

// --- Merge -----------------------------------------------------------------------------

void MyDocument::fusionAvecPC()
{
    // The null owner makes the document itself the receiver of the result, so the end of this
    // merge goes through retourFusionWithValid().
    if (KLFusionWindowMaker *maker = installedMaker<KLFusionWindowMaker>())
        openFusion(maker->make(*this), nullptr);
}

// Merges two given persons or records by identifier on behalf of originOwner. That pointer is kept
// but not owned. With null, the end is handled by the document, as for fusionAvecPC().
void MyDocument::fusionCoupleWithCodeID1(qint64 codeID1, qint64 codeID2, KLFusionOriginOwner *originOwner)
{
    if (KLFusionWindowMaker *maker = installedMaker<KLFusionWindowMaker>())
        openFusion(maker->make(codeID1, codeID2, *this), originOwner);
}

// Takes ownership of the new merge window and replaces one that is still open. A null window
// changes nothing, so a merge already in progress and its owner are kept.
void MyDocument::openFusion(std::unique_ptr<KLFusionWindow> window, KLFusionOriginOwner *owner)
{
    if (!window)
        return;
    OpenedWindows &w = openedWindows();
    // The earlier merge is closed before the new owner is recorded. Should that closing report an
    // end, it is still matched with the earlier owner and not with the new one.
    closeAndForget(w.fusionController, true);
    w.fusionOwner = owner;
    w.fusionOwnerGone = false;
    // One relay serves all successive merges, since it only forwards to fusionDidEnd(), which
    // reads the current owner at that moment. It may capture this because the document's own
    // holder keeps it.
    if (!w.fusionRelay)
        w.fusionRelay = std::make_unique<KLFusionRelay>([this](bool valid) { fusionDidEnd(valid); });
    w.fusionController = std::move(window);
    // The receiver is set before the window opens, so an end reported during opening already has
    // somewhere to go.
    w.fusionController->setOriginOwner(w.fusionRelay.get());
    w.fusionController->openModalFirstLevel();
}

// Three cases are told apart. With no owner the document handles the end. With a living owner the
// window is closed and the owner is told. With an owner that has gone the window is closed and
// nobody is told. The merge window is destroyed during this call, so a caller inside that window
// must not touch its members afterwards.
void MyDocument::fusionDidEnd(bool valid)
{
    OpenedWindows &w = openedWindows();
    if (!w.fusionOwner && !w.fusionOwnerGone) {
        retourFusionWithValid(valid);
        return;
    }
    // Another owner: the window is closed here, since that owner cannot
    // reach it, and the owner is told afterwards.
    KLFusionOriginOwner *owner = w.fusionOwnerGone ? nullptr : w.fusionOwner;
    // The owner was copied to a local first, so the fields can be cleared before closing and
    // before the owner is told. An owner that starts another merge from its callback then has its
    // new values left in place.
    w.fusionOwner = nullptr;
    w.fusionOwnerGone = false;
    closeAndForget(w.fusionController, true);
    if (owner)
        owner->retourFusionWithValid(valid);
}

// The centre person is loaded again whatever the result, since valid is not consulted: an
// abandoned merge reloads it just as a completed one does.
void MyDocument::retourFusionWithValid(bool valid)
{
    (void)valid;
    closeAndForget(openedWindows().fusionController, true);
    if (m_centrePersonNavigation) {
        const qint64 centre = m_centrePersonNavigation->indiCentralCodeID();
        m_centrePersonNavigation->loadPCWithCodeID(centre, true);
    }
}

// --- Consistency and search by number ----------------------------------------------------

void MyDocument::controlerLaCoherence()
{
    // Returns without a message, whereas rechercheParNumero() calls saisieEnCours() in the same
    // situation.
    if (saisieFlashEnCours())
        return;
    // An installed opener replaces everything below it, including the leave check and the window
    // held by the document.
    if (m_consistencyCheckOpener) {
        m_consistencyCheckOpener();
        return;
    }
    if (leaveRefused())
        return;
    OpenedWindows &w = openedWindows();
    if (!w.controleCoherence) {
        // The centre person is needed only to make the window. If the window was made for person
        // 12 and the centre is now 30, a further call shows the same window, still made with 12 as
        // its reference.
        const qint64 centre = m_centrePersonNavigation ? m_centrePersonNavigation->indiCentralCodeID() : 0;
        if (centre <= 0)
            return;
        KLControleCoherenceWindowMaker *maker = installedMaker<KLControleCoherenceWindowMaker>();
        if (!maker)
            return;
        const KLIndividu reference(centre, this);
        w.controleCoherence = maker->make(*this, reference);
        if (!w.controleCoherence)
            return;
        // The modal level is opened once, when the window is made, and ended once by
        // closeControlerLaCoherence(). Showing the window again must not open a second level.
        w.controleCoherence->openModalFirstLevel();
    }
    w.controleCoherence->show();
}

void MyDocument::closeControlerLaCoherence()
{
    closeAndForget(openedWindows().controleCoherence, true);
}

// The entry in progress is tested before leaveRefused(), so in that case the user gets the message
// and the leave check is not run.
void MyDocument::rechercheParNumero()
{
    if (saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    if (leaveRefused())
        return;
    OpenedWindows &w = openedWindows();
    if (!w.rechercheNumero) {
        KLRechercheNumeroWindowMaker *maker = installedMaker<KLRechercheNumeroWindowMaker>();
        if (!maker)
            return;
        w.rechercheNumero = maker->make(*this);
        if (!w.rechercheNumero)
            return;
        // The title is composed only when the window is made, so a later change of displayName()
        // does not reach a window already open through this function.
        w.rechercheNumero->setTitle(displayName() + QStringLiteral(" - ")
            + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOM_RECHERCHE_NUMERO")));
        w.rechercheNumero->openModalFirstLevel();
    }
    w.rechercheNumero->show();
}

void MyDocument::closeRechercheParNumero()
{
    closeAndForget(openedWindows().rechercheNumero, true);
}

// --- Tree chooser, cards and books -----------------------------------------------------

namespace
{

// The centre person and the selected union (0 when none).
std::pair<qint64, qint64> centreAndUnion(
    const KLCentrePersonNavigation *centre, const KLIndiNavigation *navigation)
{
    const qint64 indi = centre ? centre->indiCentralCodeID() : 0;
    qint64 unionID = 0;
    // The union counts only when the centre navigation is the document's own navigation object.
    // With centre 12 and union 5 selected the result is {12, 5}. If another object supplies the
    // centre it is {12, 0}, and without a centre navigation it is {0, 0}.
    if (navigation && navigation == centre && navigation->selectedUnion())
        unionID = navigation->selectedUnion()->codeID();
    return { indi, unionID };
}

} // namespace

void MyDocument::creerArbre()
{
    if (leaveRefused())
        return;
    KLModeleArbreWindowMaker *maker = installedMaker<KLModeleArbreWindowMaker>();
    if (!maker)
        return;
    OpenedWindows &w = openedWindows();
    // The previous chooser goes now: one is held at a time.
    w.winArbreController = maker->make(*this, 0);
    // When the maker returns nothing, the assignment has still destroyed the earlier chooser, so
    // the field is now empty.
    if (!w.winArbreController)
        return;
    w.winArbreController->show();
    w.winArbreController->openModalFirstLevel();
}

// Ends the modal level only. The chooser object stays held until creerArbre() replaces it or the
// document closes its windows.
void MyDocument::retourCreationArbre()
{
    if (KLModeleArbreWindow *window = openedWindows().winArbreController.get())
        window->closeModalFirstLevel();
}

// Unlike creerArbre(), this does not consult leaveRefused(). The centre and union are read at each
// call, and a new window is made for them each time.
void MyDocument::creerFiche()
{
    KLOptionsFichesWindowMaker *maker = installedMaker<KLOptionsFichesWindowMaker>();
    if (!maker)
        return;
    const auto [indi, unionID] = centreAndUnion(m_centrePersonNavigation, m_navigation.get());
    OpenedWindows &w = openedWindows();
    w.winFichesController = maker->make(*this, indi, unionID);
    if (!w.winFichesController)
        return;
    w.winFichesController->show();
    w.winFichesController->openModalFirstLevel();
}

// As with the tree chooser, the window remains in its field after its modal level has ended.
void MyDocument::retourCreationFiche()
{
    if (KLOptionsFichesWindow *window = openedWindows().winFichesController.get())
        window->closeModalFirstLevel();
}

void MyDocument::creerLivre()
{
    KLOptionsLivresWindowMaker *maker = installedMaker<KLOptionsLivresWindowMaker>();
    if (!maker)
        return;
    const auto [indi, unionID] = centreAndUnion(m_centrePersonNavigation, m_navigation.get());
    OpenedWindows &w = openedWindows();
    // The new window is made before the assignment destroys the previous one, so both exist for a
    // moment.
    w.winLivresController = maker->make(*this, indi, unionID);
    if (!w.winLivresController)
        return;
    w.winLivresController->show();
    w.winLivresController->openModalFirstLevel();
}

void MyDocument::retourCreationLivre()
{
    if (KLOptionsLivresWindow *window = openedWindows().winLivresController.get())
        window->closeModalFirstLevel();
}

// --- Duplicates --------------------------------------------------------------------------

void MyDocument::gestionDoublons()
{
    OpenedWindows &w = openedWindows();
    // Separates a window just made from one brought forward. The search sheet is offered only the
    // first time, after the window is shown, and a later call leaves the window as the user had
    // it.
    bool created = false;
    if (!w.doublonsController) {
        KLGestionDoublonsWindowMaker *maker = installedMaker<KLGestionDoublonsWindowMaker>();
        if (!maker)
            return;
        w.doublonsController = maker->make(*this);
        if (!w.doublonsController)
            return;
        created = true;
    }
    w.doublonsController->show();
    if (created)
        w.doublonsController->showSheetPickRecherche();
}

void MyDocument::closeGestionDoublons()
{
    OpenedWindows &w = openedWindows();
    // A merge it opened is no longer told to it.
    if (w.fusionOwner && w.fusionOwner == dynamic_cast<KLFusionOriginOwner *>(w.doublonsController.get()))
        w.fusionOwnerGone = true;
    // Must come after the owner comparison, because the cast needs the window alive. The test for
    // a non-null owner there also matters: a null owner would otherwise equal the null cast of an
    // absent window. No modal level is ended, since gestionDoublons() opens none.
    closeAndForget(w.doublonsController, false);
}

// --- Lists -------------------------------------------------------------------------------

namespace
{

// Makes a new window at each call, so several lists of one kind can be open together. An absent
// arrayIndi leaves the content to the window, while an empty list is still passed on as the
// persons to show.
void openListe(MyDocument &document, std::vector<std::unique_ptr<KLListesWindow>> &listes, KLListeKind kind,
    const QUrl &presetFile, const std::optional<QList<qint64>> &arrayIndi, qint64 racineID)
{
    KLListesWindowMaker *maker = installedMaker<KLListesWindowMaker>();
    if (!maker)
        return;
    std::unique_ptr<KLListesWindow> window = maker->make(document, kind, racineID, presetFile);
    if (!window)
        return;
    // The raw pointer remains usable after the move below, since moving a unique_ptr changes the
    // owner and not the address of the window.
    KLListesWindow *list = window.get();
    if (arrayIndi)
        list->makeListeWithIndiInArray(*arrayIndi);
    listes.push_back(std::move(window));
    document.addListWindow(list);
    list->show();
}

} // namespace

void MyDocument::showListe(KLListeKind kind, const QUrl &presetFile)
{
    // Without a centre navigation, 0 is passed as the root person.
    const qint64 centre = m_centrePersonNavigation ? m_centrePersonNavigation->indiCentralCodeID() : 0;
    openListe(*this, openedWindows().listes, kind, presetFile, std::nullopt, centre);
}

void MyDocument::showListeIndividus(const QUrl &presetFile, const QList<qint64> &arrayIndi)
{
    const qint64 centre = m_centrePersonNavigation ? m_centrePersonNavigation->indiCentralCodeID() : 0;
    openListe(*this, openedWindows().listes, KLListeKind::Individus, presetFile, arrayIndi, centre);
}

void MyDocument::showListeIndividus(const QUrl &presetFile)
{
    showListe(KLListeKind::Individus, presetFile);
}

void MyDocument::showListeAscendance(const QUrl &presetFile)
{
    showListe(KLListeKind::Ascendance, presetFile);
}

void MyDocument::showListeDescendance(const QUrl &presetFile)
{
    showListe(KLListeKind::Descendance, presetFile);
}

void MyDocument::showListeEvenements(const QUrl &presetFile)
{
    showListe(KLListeKind::Evenements, presetFile);
}

void MyDocument::showListeAnniversaire(const QUrl &presetFile)
{
    showListe(KLListeKind::Anniversaire, presetFile);
}

void MyDocument::showListeUnion(const QUrl &presetFile)
{
    showListe(KLListeKind::Unions, presetFile);
}

void MyDocument::showListeEclair(const QUrl &presetFile)
{
    showListe(KLListeKind::Eclair, presetFile);
}

void MyDocument::closeWindowListes(KLListesWindow *window)
{
    // The pointer is only compared here, not dereferenced, so a window no longer in the document's
    // list is ignored.
    if (!window || !m_controllerListe.contains(window))
        return;
    removeListWindow(window);
    std::vector<std::unique_ptr<KLListesWindow>> &listes = openedWindows().listes;
    const auto held = std::find_if(
        listes.begin(), listes.end(), [window](const auto &list) { return list.get() == window; });
    std::unique_ptr<KLListesWindow> owned;
    if (held != listes.end()) {
        // Erasing the slot directly would destroy the window before close() is called on it. The
        // local pointer keeps it alive until the function returns. A listed window that is not
        // held in this vector is closed but not destroyed here.
        owned = std::move(*held);
        listes.erase(held);
    }
    window->close();
}

// Drops the window without calling close(). A window held here is destroyed by this call, so the
// caller must not use the pointer afterwards. While closeOpenedWindows() runs the holder has
// already been taken away, and the call does nothing.
void MyDocument::releaseListWindow(KLDocumentListWindow *window)
{
    if (!m_openedWindows)
        return;
    std::vector<std::unique_ptr<KLListesWindow>> &listes = m_openedWindows->listes;
    // The cast brings both sides to the same base type, so the comparison is between like
    // pointers.
    std::erase_if(listes,
        [window](const auto &list) { return static_cast<KLDocumentListWindow *>(list.get()) == window; });
}

// --- Dictionaries ------------------------------------------------------------------------

void MyDocument::dicoNoms()
{
    OpenedWindows &w = openedWindows();
    openDico<KLDicoNomsWindowMaker>(*this, w.dicoNomsWinController, w.dicos);
}

void MyDocument::dicoPrenoms()
{
    OpenedWindows &w = openedWindows();
    openDico<KLDicoPrenomsWindowMaker>(*this, w.dicoPrenomsWinController, w.dicos);
}

void MyDocument::dicoProfessions()
{
    OpenedWindows &w = openedWindows();
    openDico<KLDicoProfessionsWindowMaker>(*this, w.dicoProfessionsWinController, w.dicos);
}

void MyDocument::dicoLieux()
{
    OpenedWindows &w = openedWindows();
    openDico<KLDicoLieuxWindowMaker>(*this, w.dicoLieuxWinController, w.dicos);
}

void MyDocument::dicoSources()
{
    OpenedWindows &w = openedWindows();
    openDico<KLDicoSourcesWindowMaker>(*this, w.dicoSourcesWinController, w.dicos);
}

void MyDocument::dicoMedias()
{
    OpenedWindows &w = openedWindows();
    openDico<KLDicoMediasWindowMaker>(*this, w.dicoMediasWinController, w.dicos);
}

void MyDocument::dicoLieuxWithSelectedLieu(qint64 codeID)
{
    OpenedWindows &w = openedWindows();
    // The dictionary is opened or brought forward first, then the place is selected, so a
    // dictionary already open also moves to codeID. A null result means that none could be made,
    // and the selection is skipped.
    if (KLDicoLieuxWindow *dico = openDico<KLDicoLieuxWindowMaker>(*this, w.dicoLieuxWinController, w.dicos))
        dico->selectLieuWithId(codeID);
}

void MyDocument::dicoSourcesWithSelectedSource(qint64 codeID)
{
    OpenedWindows &w = openedWindows();
    if (KLDicoSourcesWindow *dico
        = openDico<KLDicoSourcesWindowMaker>(*this, w.dicoSourcesWinController, w.dicos))
        dico->selectSourceById(codeID);
}

void MyDocument::dicoMediasWithSelectedMedia(qint64 codeID)
{
    OpenedWindows &w = openedWindows();
    if (KLDicoMediasWindow *dico
        = openDico<KLDicoMediasWindowMaker>(*this, w.dicoMediasWinController, w.dicos))
        dico->selectMediaWithId(codeID);
}

// Returns true when the document must stay where it is. Dictionaries are asked in order of
// creation and the first refusal ends the round: with names, places and sources open, a refusal by
// places means that sources is not asked.
bool MyDocument::dicoRefusesLeave()
{
    if (!m_openedWindows)
        return false;
    for (KLDicoWindow *dico : std::as_const(m_openedWindows->dicos)) {
        if (dico->cancelLeave()) {
            // Brings the refusing dictionary forward, so the user sees which one holds things up.
            dico->show();
            return true;
        }
    }
    return false;
}

// --- Address ----------------------------------------------------------------------------

void MyDocument::editAdresse()
{
    OpenedWindows &w = openedWindows();
    // A window already open is shown as it is, even when the centre person has changed since it
    // was made.
    if (w.saisieAdresseController) {
        w.saisieAdresseController->show();
        return;
    }
    const std::optional<KLIndividu> &centre = navigation()->indiCentral();
    if (!centre || centre->codeID() < 1)
        return;
    // Giving a person a first address is not there yet.
    const qint64 adresseID = KLRequeteAdresses(this).adresseForProprietaireID(centre->codeID());
    KLSaisieAdresseWindowMaker *maker = installedMaker<KLSaisieAdresseWindowMaker>();
    if (adresseID < 1 || !maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    w.saisieAdresseController = maker->make(*this, adresseID);
    if (w.saisieAdresseController)
        w.saisieAdresseController->openModalFirstLevel();
}

void MyDocument::retourSaisieAdresse()
{
    // Testing the holder first avoids creating one merely to find it has no address window.
    if (m_openedWindows)
        closeAndForget(m_openedWindows->saisieAdresseController, true);
}

KLSaisieAdresseWindow *MyDocument::saisieAdresseController() const
{
    return openedWindows().saisieAdresseController.get();
}

// --- Palettes ----------------------------------------------------------------------------

namespace
{

// Shows the palette in the left block and, once its side has opened, runs
// the focusing on it; the palette is looked up again then, since it may
// have left its column meanwhile.
void showAndFocusPalette(
    MyDocument &document, const QString &name, std::function<void(KLDocumentPalette &)> focus)
{
    // Block 0 is the left one and block 1 the right, as in the two functions that add palettes.
    const bool sideOpened = document.showPaletteWithName(name, 0);
    KLDocumentWindow *window = document.documentWindow();
    // Nothing is scheduled if the palette did not reach the window.
    if (!window || !window->paletteWithName(name))
        return;
    QPointer<MyDocument> self(&document);
    // The wait is longer when the side had to open: 800 instead of 500. The guarded pointer
    // becomes null if the document is destroyed meanwhile, and the deferred call then does
    // nothing.
    document.deferCall(sideOpened ? 800 : 500, [self, name, focus = std::move(focus)] {
        KLDocumentWindow *shown = self ? self->documentWindow() : nullptr;
        if (KLDocumentPalette *palette = shown ? shown->paletteWithName(name) : nullptr)
            focus(*palette);
    });
}

} // namespace

// The tag is used unchanged as the index of the panel to focus.
void MyDocument::rechercherIndividu(int tag)
{
    showAndFocusPalette(*this, kPaletteIndividus,
        [tag](KLDocumentPalette &palette) { palette.focusAndSelectPanelAtIndex(tag); });
}

void MyDocument::showPaletteMedias()
{
    showAndFocusPalette(*this, kPaletteMedias, [](KLDocumentPalette &palette) { palette.focusPalette(); });
}

void MyDocument::ajoutPaletteGauche(const QString &name)
{
    if (m_window)
        m_window->addPaletteInBlock(0, name);
    // A palette just added has to be given its content, so the centre person's summary is shown
    // again. This comes after the addition so that the palette is there to receive it.
    if (name == kPaletteResume)
        updateAfterAddPaletteResume();
}

void MyDocument::ajoutPaletteDroite(const QString &name)
{
    if (m_window)
        m_window->addPaletteInBlock(1, name);
    if (name == kPaletteResume)
        updateAfterAddPaletteResume();
}

void MyDocument::updateAfterAddPaletteResume()
{
    navigation()->showResumeForPC();
}

void MyDocument::showHelp()
{
    if (KLAppController *controller = KLAppController::shared())
        controller->launchPdfHelp();
}

// --- What the document holds, and its close --------------------------------------------

void MyDocument::closeOpenedWindows()
{
    if (!m_openedWindows)
        return;
    // The holder leaves the document before any window closes. Code called back during the closing
    // therefore cannot reach half-closed windows through m_openedWindows, and openedWindows()
    // would give it a fresh, empty holder.
    std::unique_ptr<OpenedWindows, OpenedWindowsDeleter> windows = std::move(m_openedWindows);
    // The list windows were closed with controllerListe().
    windows->listes.clear();
    // Takes fields of different window types and closes them from left to right, skipping empty
    // ones. False is passed for all, so no modal level is ended here, even for windows that opened
    // one.
    const auto closeAll = [](auto &...fields) { (closeAndForget(fields, false), ...); };
    closeAll(windows->fusionController, windows->controleCoherence, windows->rechercheNumero,
        windows->doublonsController, windows->winArbreController, windows->winFichesController,
        windows->winLivresController, windows->dicoNomsWinController, windows->dicoPrenomsWinController,
        windows->dicoProfessionsWinController, windows->dicoLieuxWinController,
        windows->dicoSourcesWinController, windows->dicoMediasWinController,
        windows->saisieAdresseController);
}

// Like the getters below, returns null when no such window is held. The document keeps ownership,
// so the pointer must not be deleted or kept beyond the window's closing.
KLFusionWindow *MyDocument::fusionController() const
{
    return openedWindows().fusionController.get();
}

KLControleCoherenceWindow *MyDocument::controleCoherence() const
{
    return openedWindows().controleCoherence.get();
}

KLRechercheNumeroWindow *MyDocument::rechercheNumero() const
{
    return openedWindows().rechercheNumero.get();
}

KLGestionDoublonsWindow *MyDocument::doublonsController() const
{
    return openedWindows().doublonsController.get();
}

// Non-null does not mean that the chooser is still in use, since retourCreationArbre() leaves it
// held. The same goes for the card and book options below.
KLModeleArbreWindow *MyDocument::winArbreController() const
{
    return openedWindows().winArbreController.get();
}

KLOptionsFichesWindow *MyDocument::winFichesController() const
{
    return openedWindows().winFichesController.get();
}

KLOptionsLivresWindow *MyDocument::winLivresController() const
{
    return openedWindows().winLivresController.get();
}

// Once opened, a dictionary stays available here until closeOpenedWindows().
KLDicoWindow *MyDocument::dicoNomsWinController() const
{
    return openedWindows().dicoNomsWinController.get();
}

KLDicoWindow *MyDocument::dicoPrenomsWinController() const
{
    return openedWindows().dicoPrenomsWinController.get();
}

KLDicoWindow *MyDocument::dicoProfessionsWinController() const
{
    return openedWindows().dicoProfessionsWinController.get();
}

KLDicoLieuxWindow *MyDocument::dicoLieuxWinController() const
{
    return openedWindows().dicoLieuxWinController.get();
}

KLDicoSourcesWindow *MyDocument::dicoSourcesWinController() const
{
    return openedWindows().dicoSourcesWinController.get();
}

KLDicoMediasWindow *MyDocument::dicoMediasWinController() const
{
    return openedWindows().dicoMediasWinController.get();
}
