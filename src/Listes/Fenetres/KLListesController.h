#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Listes/Fenetres/KLListesEtat.h"
#include "Listes/Fenetres/KLListesLayout.h"
#include "MainDocument/KLListesWindowContract.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class KLHudAttenteWinController;
class KLIndividusAExporterController;
class KLListe;
class KLListePreferences;
class KLListesModel;
class MyDocument;

// A list window of a family file: the filter panes of its kind, and its
// results in a table with group rows, searched on a worker behind the
// waiting overlay, searched again after every change of the family file,
// with a double click that makes a row's record the centre of the main
// window. It owns its list model and two settings objects (the settings in
// force and the working copy of the sheets). Its decisions are those of
// KLListesEtat.
class KLListesController : public KLWindowController
{
    Q_OBJECT
public:
    // The window of a list model for the preset (its path must not be
    // empty); nothing without a model or a preset. The window shows on show().
    static KLListesController *create(
        MyDocument *document, std::unique_ptr<KLListe> liste, const QUrl &preset);
    ~KLListesController() override;

    // Limits the list to those individuals (before the window is shown).
    void makeListeWithIndiInArray(const QList<qint64> &codeIDs);
    // Lays the window out on its first showing and searches; shows it.
    void showWindow();

    // Shows the waiting overlay and searches once it has faded in; with
    // true, the model takes its filters from the settings again first.
    void launchAttenteWindow(bool filtresHaveChanged);

    // True when the user cancels leaving the list: the settings are modified,
    // the window then proposes to save them and closes after an answer
    // other than Cancel.
    bool cancelLeaveListe();
    bool windowShouldClose() const override;

    // The handle by which the document knows the window.
    void setHandle(KLListesWindow *handle) { m_handle = handle; }

    KLListe *liste() const { return m_liste.get(); }
    KLListePreferences *mListePref() const { return m_prefs.get(); }
    KLListePreferences *preferencesTemp() const { return m_prefsTemp.get(); }
    KLListesModel *model() const { return m_model; }
    const KLListesLayout &layout() const { return m_l; }
    const KLListesEtat &etat() const { return m_etat; }
    KLHudAttenteWinController *panelSpinningHUD() const { return m_hud.get(); }
    bool isModifSinceLastSave() const { return m_modif; }
    void setModifSinceLastSave(bool modif) { m_modif = modif; }
    // The list's name as its title shows it.
    QString nomListe() const;

    class Maker : public KLListesWindowMaker
    {
    public:
        // The window of a list of any kind around a root record, opened on a preset.
        std::unique_ptr<KLListesWindow> make(
            MyDocument &document, KLListeKind kind, qint64 racineID, const QUrl &presetFile) override;
    };

signals:
    // A search ended and its rows are shown.
    void resultatsAffiches();

protected:
    void invalidate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KLListesController(MyDocument *document, std::unique_ptr<KLListe> liste, const QUrl &preset);

    // Title, filter panes and stored position, before the first showing.
    void prepareState();
    // The preset read and the first search launched, once shown.
    void initialState();
    void initialiseAffichageFiltres();
    QWidget *paneForCode(qint64 code);
    void lancerRecherche();
    void rechercheDidEnd(bool ok);
    // The rows taken again, the entry selected before (by default the one
    // selected now) selected again.
    void afficherResultats(const std::optional<KLListesEtat::Entree> &selectionnee = std::nullopt);
    KLListesEtat::Entree entreeSelectionnee() const;
    // Group rows span the whole row.
    void etendreGroupes();
    void fermerAttente();
    void databaseChanged(const QVariantMap &userInfo);
    void doubleClicInTableView(int row);
    void didClickTableColumn(int section);
    // Asks whether to save the modified settings; leaving goes on (quitter)
    // after Don't save, or after Save once the settings are written.
    void proposeUserToSave(std::function<void()> quitter);
    // Writes the settings to their preset; false, after an alert, when nothing was written.
    bool enregistrer();
    void fermerApresProposition();
    void savePosition();
    QList<qint64> filtres() const;

    QPointer<MyDocument> m_document;
    std::unique_ptr<KLListe> m_liste;
    std::unique_ptr<KLListePreferences> m_prefs;
    std::unique_ptr<KLListePreferences> m_prefsTemp;
    std::unique_ptr<KLIndividusAExporterController> m_filtreIndividus;
    std::unique_ptr<KLIndividusAExporterController> m_filtreIndividusTemp;
    std::unique_ptr<KLHudAttenteWinController> m_hud;
    KLListesLayout m_l;
    KLListesModel *m_model = nullptr;
    KLListesEtat m_etat;
    KLListesWindow *m_handle = nullptr;
    QTimer m_timerBase;
    QTimer m_timerPosition;
    bool m_initialise = false;
    bool m_modif = false;
    bool m_filtresChanges = false;
    bool m_fermetureAcceptee = false;
    bool m_propositionOuverte = false;
    bool m_chargementFiltre = false;

    // --- Column chooser, presets, print and export --------------------------------------
    // (KLListesControllerColonnes.cpp and KLListesControllerPresets.cpp)
public:
    // The column chooser's items, added to a menu: the kind's headings
    // (disabled), its column types (ticked while shown) and separators. The
    // header's context menu, the columns menu and the column pull-down share them.
    void addSubMenuForTableHeaderViewToMenu(class QMenu *menu);
    // A new context menu of the header, deleted once closed.
    class QMenu *menuForTableHeaderView();
    // A column type chosen in the column chooser: a shown column is removed
    // (never the last), another added; the settings are modified and the
    // rows taken again without a new search.
    void didChooseTypeColonne(qint64 typeColonne);

    // The presets pop-up (with the commands) and the presets menu (the
    // presets ticked, above its commands) rebuilt for the preset in force.
    void loadPopUpListe();
    // An item of a presets menu, by its tag (see KLListesPresetsEtat).
    void selectPopUpListe(int tag, const QUrl &url);
    // Loads the preset once the save proposal is answered; a preset that
    // does not read leaves the settings as they were and alerts.
    void changePresetListe(const QUrl &url);
    void savePresetListe();
    // Asks for a name in the name window, then saves the settings under it.
    void saveAsPresetListe();
    // Deletes the user preset in force once confirmed; the first built-in
    // preset of the kind is then loaded and the list searched again.
    void deletePresetListe();
    // The list's name, with " of <root person>" for the ancestors and
    // descendants lists when asked.
    QString nomListe(bool avecRacine) const;
    // The print or export options of the list (under development while no
    // maker of them is installed).
    void showOptionsImpression(bool imprimer);
    // The name window of "Save as…" (null until first asked).
    class KLNomListeDialog *dialogueNomListe() const;

private:
    void installerColonnesEtPresets();
    bool appliquerPreset(const QUrl &url);
    void valideSaveAs(const QString &nom);
    void enregistrerSous(const QString &nom);
    void titrer();

    QList<class QAction *> m_actionsPresets;
    QPointer<KLNomListeDialog> m_dialogueNom;
    std::shared_ptr<class KLOptionsImpressionListeWindow> m_optionsImpression;

    // --- Filter and presentation sheets, surname picker -------------------------------------
    // (KLListesControllerFiltres.cpp and KLListesControllerFeuilles.cpp)
public:
    // The window-modal sheets, once the window is laid out: the filter
    // panes, and the presentation options (none when the list has none).
    QWidget *sheetPickOptionsFiltre() const;
    QWidget *sheetPickOptionsPresentationIndividu() const;
    // The surname picker while it is up.
    KLWindowController *sheetPickOptionsPatronyme() const;
    // A sheet is open: the table is not redrawn meanwhile.
    bool inSheetWindow() const;
    void showSheetPickOptionsFiltre();
    void okSheetPickOptionsFiltre();
    void cancelSheetPickOptionsFiltre();
    void showSheetPickOptionsPresentation();
    void okSheetPickOptionsPresentation();
    void cancelSheetPickOptionsPresentation();
    void showSheetPickPatronyme();
    // The picker's search mode and the row chosen last (0 at first).
    bool searchPatronymeBeginsWith() const;
    qint64 ligneSelectedDansListe() const;
    // The anniversary pane's day and month become today's (KLListesFiltres::dateDuJour).
    void majDateDuJour();

private:
    struct Feuilles;
    void initialiseSheetPickOptionsPresentation();
    void ouvrirFeuille(QWidget *sheet);
    void fermerFeuille(QWidget *sheet, bool accepte);
    void filtreIndividusSuitPreferences();
    std::shared_ptr<Feuilles> m_feuilles;
};
