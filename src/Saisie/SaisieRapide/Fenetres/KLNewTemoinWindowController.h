#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLNewTemoinWindowContract.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"

#include <QHash>
#include <QPointer>

#include <memory>

class KLMediaViewerInterface;
class KLNewTemoinCandidatsModel;
class KLNewTemoinModel;
class KLTextField;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableView;
class QTimer;
class QVariantAnimation;

// The quick entry of a witness (a person's role in an event) or of a link
// between the centre person and another person, over the layout
// "SaisieFlashTemoin". With the list shown the user types a new person or
// picks one of the candidates that match what is typed, then Create or
// Choose reveals the information section (role or kind of link, age stated,
// titles, direction, note); with the list hidden (an edited link, a person
// given by the opener) only the information section shows. OK and Cancel
// answer the opener, which closes the window.
class KLNewTemoinWindowController : public KLWindowController, public KLCompletionHost
{
    Q_OBJECT
public:
    KLNewTemoinWindowController(MyDocument *document, const KLEvenement *event, const KLIndividu *owner,
        KLNewTemoinController *temoinController, bool saveDatabase, const KLLienIndividu *editingLien,
        bool hidesListeIndis, qint64 newTemoinID);
    ~KLNewTemoinWindowController() override;

    KLNewTemoinModel *model() const { return m_model.get(); }
    KLNewTemoinCandidatsModel *candidats() const { return m_candidats; }

    // The controls, for the tests and the screens.
    QLabel *labelSousTitre() const { return m_labelSousTitre; }
    QWidget *vueTemoin() const { return m_vueTemoin; }
    QWidget *vueInfosTemoin() const { return m_vueInfosTemoin; }
    KLTextField *textFieldNom() const { return m_nom; }
    KLTextField *textFieldPrenoms() const { return m_prenoms; }
    KLTextField *textFieldSexe() const { return m_sexe; }
    KLTextField *textFieldProfession() const { return m_profession; }
    QComboBox *popSignature() const { return m_signature; }
    QTableView *tableViewListeIndis() const { return m_table; }
    QLabel *textFieldInfos() const { return m_infos; }
    QStackedWidget *tabInfosLien() const { return m_tabs; }
    QComboBox *popRole() const { return m_popRole; }
    QComboBox *popType() const { return m_popType; }
    KLTextField *textFieldAgeActe() const { return m_ageActe; }
    QLabel *textFieldAgeReel() const { return m_ageReel; }
    KLTextField *textFieldTitreTemoin() const { return m_titreTemoin; }
    KLTextField *textFieldTitreLien() const { return m_titreLien; }
    KLTextField *textFieldNote() const { return m_note; }
    QCheckBox *btnSensLien() const { return m_sens; }
    QPushButton *btnCreer() const { return m_creer; }
    QPushButton *btnChoisir() const { return m_choisir; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnAnnuler() const { return m_annuler; }
    bool isSearchPending() const;
    // True while the information section is being revealed.
    bool isRevealing() const;
    QSplitter *upperSplitView() const { return m_upperSplitView; }

    QString titreSaisieTemoin() const;

    // The layout's actions.
    void clickCreateIndi();
    void clickChooseIndi();
    void changePopUp(QComboBox *popUp);
    void changeSensLienIndiIndi();
    void changeSexe();
    void validateModalWindow();
    void abortModalWindow();
    // A completion was written into a field: the candidates load at once
    // and the focus goes on to the first names.
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;
    // The button inside the first-names field: the menu of the usual first
    // name (shown with two first names or more), and its choice.
    void openMenuPrenomUsuel();
    void didSelectPrenomUsuel(qint64 tag);

    // Makes the window for the document and the witness lists.
    class Maker : public KLNewTemoinWindowMaker
    {
    public:
        std::unique_ptr<KLNewTemoinWindow> make(MyDocument &document, const KLEvenement *event,
            const KLIndividu *owner, KLNewTemoinController &temoinController, bool saveDatabase,
            const KLLienIndividu *editingLien, bool hidesListeIndis, qint64 newTemoinID) override;
    };

protected:
    void invalidate() override;
    void undoerDidUndo(QWidget *control) override;
    void undoerDidRedo(QWidget *control) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSaisieFlashTemoin();
    void setUpMode();
    void fillMenus();
    void copyFieldsToModel();
    void loadListeIndis();
    void activeTimerRecherche();
    void changeLabelInfos();
    void enableControls();
    void changeDefaultButton();
    void afficheAgeEvenement();
    void applyMenuChoice(QComboBox *popUp);
    void expandWindow();
    void endReveal();
    void stopReveal();
    void collapseWindowBeforeClose();
    void fieldDidBeginEditing(KLTextField *field);
    void fieldDidEndEditing(KLTextField *field);
    void changeSexeWithPrenom();
    void showSelection();
    void endEditing();
    KLListeCompletionController *completion() const;

    QPointer<MyDocument> m_document;
    KLNewTemoinController *m_mainController = nullptr;
    bool m_saveDatabase = false;
    std::unique_ptr<KLNewTemoinModel> m_model;
    KLNewTemoinCandidatsModel *m_candidats = nullptr;
    std::unique_ptr<KLMediaViewerInterface> m_mediaViewer;
    QTimer *m_timerRecherche = nullptr;
    qsizetype m_previousMenuSelectedItem = -1;
    QHash<KLTextField *, QString> m_strBeginEditing;
    QHash<KLTextField *, QString> m_strEndEditing;
    bool m_applyingUndo = false;
    QMetaObject::Connection m_focusConnection;
    QPointer<QVariantAnimation> m_reveal;

    QLabel *m_labelSousTitre = nullptr;
    QWidget *m_vueTemoin = nullptr;
    QSplitter *m_upperSplitView = nullptr;
    KLTextField *m_nom = nullptr;
    KLTextField *m_prenoms = nullptr;
    KLTextField *m_sexe = nullptr;
    KLTextField *m_profession = nullptr;
    QComboBox *m_signature = nullptr;
    QCheckBox *m_confidentiel = nullptr;
    QCheckBox *m_marque = nullptr;
    QCheckBox *m_sansPosterite = nullptr;
    QCheckBox *m_sansAlliance = nullptr;
    QCheckBox *m_secondaire = nullptr;
    QWidget *m_vueMedias = nullptr;
    QTableView *m_table = nullptr;
    QPushButton *m_creer = nullptr;
    QPushButton *m_choisir = nullptr;
    QWidget *m_vueInfosTemoin = nullptr;
    QLabel *m_infos = nullptr;
    QStackedWidget *m_tabs = nullptr;
    QFormLayout *m_roleForm = nullptr;
    QFormLayout *m_lienForm = nullptr;
    QComboBox *m_popRole = nullptr;
    KLTextField *m_ageActe = nullptr;
    QLabel *m_ageReel = nullptr;
    KLTextField *m_titreTemoin = nullptr;
    QLabel *m_titreTemoinLabel = nullptr;
    QComboBox *m_popType = nullptr;
    KLTextField *m_titreLien = nullptr;
    QLabel *m_titreLienLabel = nullptr;
    QCheckBox *m_sens = nullptr;
    KLTextField *m_note = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_annuler = nullptr;
};
