#pragma once

#include "Database/Objets DB/KLLieu.h"
#include "Dictionnaires/Fenetres/KLDictionaryWindow.h"
#include "MainDocument/KLSaisieLieuWindowContract.h"

#include <QHash>

#include <memory>

class KLDicoLieuxBrowser;
class KLDicoLieuxUsesModel;
class KLLocaliseController;
class KLSaisieFormatter;
class KLViewLieu;
class QTabWidget;

namespace Ui
{
class DicoLieux;
}

// The place dictionary window (layout "DicoLieux") on the dictionary frame:
// the places of the file with their seven detail fields edited in place,
// the events held at the selected place, its variant group, the map tab and
// the histogram of its dated events.
class KLDicoLieuxWindowController : public KLDictionaryWindow, public KLSaisieLieuOwner
{
    Q_OBJECT
public:
    // The detail fields, in the order of the form.
    enum class Champ { Ville, CodeLieu, Departement, Region, Pays, Latitude, Longitude };
    // Map codes: no map data, the place has no latitude, the map shown.
    enum : int { kCarteSansConnexion = 0, kCarteSansLatitude = 3, kCarteAffichee = 5 };
    static constexpr int kMapKind = 2;
    static constexpr int kTabCarte = 2;

    explicit KLDicoLieuxWindowController(MyDocument *document);
    ~KLDicoLieuxWindowController() override;

    KLDicoLieuxBrowser *lieux() const;
    // The selected place, or a blank place (identifier 0).
    const KLLieu &leLieu() const { return m_lieu; }
    QLineEdit *field(Champ champ) const;
    // The entry formatter of a detail field.
    KLSaisieFormatter *formatter(Champ champ) const { return m_formatters.value(champ); }
    QTableView *tableViewListeUtilisations() const;
    KLDicoLieuxUsesModel *usesModel() const { return m_uses; }
    QLabel *usesCaption() const;
    QTabWidget *mainTabView() const;
    KLViewLieu *carte() const;
    KLLocaliseController *localiseController() const { return m_localise; }
    // The last code given to loadCarteErreur (-1 before any).
    int carteCode() const { return m_carteCode; }

    // --- The place window's own commands ------------------------------------------------
    // Shows a place: clears a search that hides it; an unknown one does nothing.
    void selectLieuWithId(qint64 codeID);
    // Ends the editing in the window; never refuses leaving.
    bool cancelLeave() override;
    void retourSaisieLieu(qint64 codeID) override;
    // The web look-up of the selected place.
    void launchPlaceLookup();
    // Makes the event at the row's person (or couple) the centre.
    void doubleClicListeUtilisations(int row);
    // The check of an edited field as it loses the focus: true when the
    // text is taken (and saved), false when the field keeps the focus.
    bool controlTextShouldEndEditing(Champ champ);
    void majLocalisation(const KLLieu &lieu);
    void loadCarteErreur(int code);

    // Makes the document's place dictionary.
    class Maker : public KLDicoLieuxWindowMaker
    {
    public:
        std::unique_ptr<KLDicoLieuxWindow> make(MyDocument &document) override;
    };
    // What the document holds: the window under the place contract.
    class Handle;

protected:
    int mediaOwnerKind() const override { return 7; }
    bool openEditDialog(qint64 codeID, bool creation) override;
    qint64 newEntryID() const override { return KLSaisieLieuWindowMaker::kNouveauLieu; }
    // Places are edited field by field, never renamed by the frame.
    KLResult<void> renameEntry(const QString &text) override;
    QString removalName(const KLDictionaryEntry &entry) const override { return entry.stored; }
    // The replacement names the place in full.
    QString replaceCaptionName(const KLDictionaryEntry &entry) const override;
    KLNote *currentNote() override;
    // The town as shown, or the titles without place.
    QString statsTitleFor(qint64 n, int first, int last) const override;

private:
    void majLieu();
    void showFields();
    void loadUtilisations();
    void connexionOkNotified();

    std::unique_ptr<Ui::DicoLieux> m_form;
    KLLieu m_lieu;
    // The place whose parts the detail fields show (the frame's note may
    // load m_lieu for a new selection before the fields follow it).
    qint64 m_shownLieuID = 0;
    QHash<Champ, KLSaisieFormatter *> m_formatters;
    KLDicoLieuxUsesModel *m_uses = nullptr;
    KLLocaliseController *m_localise = nullptr;
    int m_carteCode = -1;
};

class KLDicoLieuxWindowController::Handle : public KLDicoLieuxWindow
{
public:
    explicit Handle(std::unique_ptr<KLDicoLieuxWindowController> controller);
    ~Handle() override;
    KLDicoLieuxWindowController *controller() const { return m_controller.get(); }

    void show() override;
    void close() override;
    bool cancelLeave() override;
    void selectLieuWithId(qint64 codeID) override;

private:
    std::unique_ptr<KLDicoLieuxWindowController> m_controller;
};
