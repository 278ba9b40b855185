#pragma once

#include "MainDocument/KLSaisieLieuWindowContract.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include <QList>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <memory>

class KLGestionPalettes;
struct KLNotification;
class KLPaletteLieuxModel;
class MyDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

// The places palette of a family file's main window ("KLLOC_PALETTE_LIEUX"):
// a search field (reloading 0.2 s after the last keystroke), a scope pop-up
// (all places, the centre person's, the unused ones), the list of places
// by town, a count label and the add, edit, delete, map and dictionary
// buttons. It reloads when its document's data change, when a place is
// added by completion in any file, and when the centre person changes;
// nothing while it cannot be seen or while the document's update lock is
// on. Add and edit open the place edit window over the main window.
class KLPaletteLieuxController : public KLExpandablePaletteController, public KLSaisieLieuOwner
{
    Q_OBJECT
public:
    static constexpr int kMinHeight = 157;

    KLPaletteLieuxController(KLGestionPalettes *owner, MyDocument *document);
    ~KLPaletteLieuxController() override;
    // The palette for the main window's manager; null without a document.
    static KLPaletteLieuxController *make(KLGestionPalettes *owner);

    void loadContenu() override;
    void loadContenuKeepingCriteres() override;
    void invalidate() override;
    void activationPourFauxModal(bool active) override;

    // Runs the search and shows it; a notification of another document, or
    // none, is told apart by its "KLDOCUMENT_URL".
    void loadListe(const KLNotification *notification = nullptr);
    void resetCriteres();
    void effacerCriteres();

    void addLieu();
    void editLieu();
    void deleteLieu();
    void launchGoogleMap();
    void dicoLieu();
    // The place edit window ended on that place (0 after a cancel): it is
    // closed, and the list reloads and selects the place when it shows it.
    void retourSaisieLieu(qint64 codeID) override;
    // The place edit window while it is open.
    KLSaisieLieuWindow *saisieLieu() const { return m_saisieLieu.get(); }

    const QList<qint64> &arrayCodesLieux() const;
    qint64 nombreLieuxTotal() const { return m_nombreLieuxTotal; }
    // The place of the selected row; 0 without one.
    qint64 selectedCodeID() const;
    MyDocument *mainDocument() const;

    QLineEdit *textFieldRecherche() const { return m_textFieldRecherche; }
    QComboBox *popOptions() const { return m_popOptions; }
    QLabel *textFieldNbLieux() const { return m_textFieldNbLieux; }
    QTableView *tableViewLieux() const { return m_tableViewLieux; }
    QToolButton *btnAdd() const { return m_btnAdd; }
    QToolButton *btnEdit() const { return m_btnEdit; }
    QToolButton *btnDelete() const { return m_btnDelete; }
    QToolButton *btnGoogleMap() const { return m_btnGoogleMap; }
    QToolButton *btnDicoLieux() const { return m_btnDicoLieux; }
    QToolButton *btnEffacer() const { return m_btnEffacer; }
    QTimer *timerRecherche() const { return m_timerRecherche; }

private:
    // Opens the place edit window on the place (kNouveauLieu for a new one).
    void openSaisieLieu(qint64 codeID);
    // The layout "PaletteLieux".
    QWidget *buildPaletteLieux();
    void controlTextDidChange();
    void updateInterface();
    void selectRow(int row);

    QPointer<MyDocument> m_mainDocument;
    std::unique_ptr<KLSaisieLieuWindow> m_saisieLieu;
    KLPaletteLieuxModel *m_model = nullptr;
    QTimer *m_timerRecherche = nullptr;
    QPointer<QTableView> m_tableViewLieux;
    QLineEdit *m_textFieldRecherche = nullptr;
    QComboBox *m_popOptions = nullptr;
    QLabel *m_textFieldNbLieux = nullptr;
    QToolButton *m_btnAdd = nullptr;
    QToolButton *m_btnDelete = nullptr;
    QToolButton *m_btnEdit = nullptr;
    QToolButton *m_btnGoogleMap = nullptr;
    QToolButton *m_btnDicoLieux = nullptr;
    QToolButton *m_btnEffacer = nullptr;
    qint64 m_nombreLieuxTotal = 0;
    bool m_observing = false;
};
