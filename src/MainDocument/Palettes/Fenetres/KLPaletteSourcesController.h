#pragma once

#include "MainDocument/KLSaisieSourceWindowContract.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLGestionPalettes;
struct KLNotification;
class KLPaletteSourcesModel;
class KLTableView;
class MyDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

// The sources palette of a family file's main window: the sources of the
// file under a search text and a criterion (all, the ten last used, unused,
// private, those of the centre person), a count, and the buttons to add,
// edit, delete a source and open the sources dictionary. Its rows drag into
// the entry windows that take a source. It reloads when the file's data or
// the centre person change, and 0.2 s after the last keystroke.
class KLPaletteSourcesController : public KLExpandablePaletteController, public KLSaisieSourceOwner
{
    Q_OBJECT
public:
    static KLPaletteSourcesController *make(KLGestionPalettes *manager);
    KLPaletteSourcesController(MyDocument *document, KLGestionPalettes *manager);
    ~KLPaletteSourcesController() override;

    void loadContenu() override;
    void loadContenuKeepingCriteres() override;
    void invalidate() override;
    void activationPourFauxModal(bool active) override;

    // Runs the search and shows its result; a notification of another
    // document, or a palette that cannot be seen, loads nothing.
    void loadListe(const KLNotification *notification = nullptr);
    void addSource();
    void editSource();
    void deleteSource();
    void dicoSource();
    // The source edit window ended: with {"CodeID": n} after a validation,
    // with nothing after a cancel. The window is closed; a saved source
    // that the criteria list is selected.
    void retourSaisieSource(const std::optional<QVariantMap> &retour) override;
    KLSaisieSourceWindow *saisieSource() const { return m_saisieSource.get(); }
    void effacerCriteres();
    void resetCriteres();

    // The controls, for the window's tests and pictures.
    KLTableView *tableViewSources() const { return m_table; }
    QLineEdit *textFieldRecherche() const { return m_recherche; }
    QComboBox *popOptions() const { return m_options; }
    QLabel *textFieldNbSources() const { return m_nombre; }
    QToolButton *btnAdd() const { return m_btnAdd; }
    QToolButton *btnEdit() const { return m_btnEdit; }
    QToolButton *btnDelete() const { return m_btnDelete; }
    QToolButton *btnDicoSources() const { return m_btnDico; }
    QToolButton *btnEffacer() const { return m_btnEffacer; }
    QTimer *timerRecherche() const { return m_timer; }
    const QList<qint64> &arrayCodesSources() const;
    qint64 nombreSourcesTotal() const { return m_total; }
    // The selected source; 0 without one.
    qint64 selectedCodeID() const;

private:
    QWidget *buildContent(); // the layout "PaletteSources"
    void updateInterface();
    void controlTextDidChange();
    // During a quick entry the entry-in-progress alert, and true: the command
    // stops. True as well without a document.
    bool refusedDuringEntry() const;
    // The source window on the source (kNouvelleSource for a new one).
    void openSaisieSource(qint64 codeID);

    QPointer<MyDocument> m_document;
    std::unique_ptr<KLSaisieSourceWindow> m_saisieSource;
    KLPaletteSourcesModel *m_model = nullptr;
    KLTableView *m_table = nullptr;
    QLineEdit *m_recherche = nullptr;
    QComboBox *m_options = nullptr;
    QLabel *m_nombre = nullptr;
    QToolButton *m_btnAdd = nullptr;
    QToolButton *m_btnEdit = nullptr;
    QToolButton *m_btnDelete = nullptr;
    QToolButton *m_btnDico = nullptr;
    QToolButton *m_btnEffacer = nullptr;
    QTimer *m_timer = nullptr;
    qint64 m_total = 0;
};
