#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Arbres/Fenetres/KLChoixModeleArbreLayout.h"
#include "Arbres/KLModeleArbreChoix.h"
#include "MainDocument/KLModeleArbreWindowContract.h"
#include "Outils/Controls/Fenetres/CoverFlowController.h"
#include "Outils/Controls/Fenetres/CoverFlowControllerDelegate.h"

#include <QPointer>
#include <QTimer>

#include <functional>

class KLSaisieGenerationFormatter;
class KLTableModeleCell;
class MyDocument;
class QAbstractItemModel;
class QLineEdit;
class QTableView;

// The delays of the new-tree chooser, in milliseconds.
struct KLModeleArbreDelais {
    // Between a cover-flow selection and its large preview: only the last
    // of several quick selections is shown.
    int apercu = 250;
};

// The new-tree chooser ("ChoixModeleArbre"), a fake-modal window over the
// family file: the user picks a kind of tree in the list, a theme in the
// cover flow (shown large with one of its boxes), a declination of the
// theme or the generation counts, and which persons the tree includes.
// Create checks the centre person, loads the theme into the kind's options,
// stores every kind's options and opens a tree window with them; Cancel
// stores the options and closes. Both ends go through the document
// (retourCreationArbre).
class KLModeleArbreWindowController : public KLWindowController, public CoverFlowControllerDelegate
{
    Q_OBJECT
public:
    // Opens the tree window of a document with the chosen options.
    using OpenTreeWindow = std::function<void(MyDocument &, const KLArbreInfo &)>;

    using Delais = KLModeleArbreDelais;

    // The options of each kind come from and go to the application
    // controller's database.
    static KLModeleArbreChoix::Stockage stockageApplication();

    KLModeleArbreWindowController(MyDocument *document, int typeArbre, OpenTreeWindow openTreeWindow,
        Delais delais = {}, KLModeleArbreChoix::Stockage stockage = stockageApplication());
    ~KLModeleArbreWindowController() override;

    KLModeleArbreChoix &choix() { return m_choix; }
    const KLChoixModeleArbreUi &ui() const { return m_ui; }
    CoverFlowController *coverFlowController() const { return m_coverFlow; }
    QAbstractItemModel *modeleListeArbres() const;
    QAbstractItemModel *modeleDeclinaisons(int typeArbre) const;

    // The window's validation (Create, a double click in a declination
    // table) and cancellation (Cancel, the close button).
    void validateWindow();
    void abortWindow();

    // The arrow keys: left and right go to the cover flow; up and down move
    // in the focused table, skipping the category rows of the type list.
    bool canProceedEvent(QEvent *event) override;

    void coverFlowSelectionDidChange(int index) override;

    class Maker : public KLModeleArbreWindowMaker
    {
    public:
        // A maker whose tree windows open through openTreeWindow.
        explicit Maker(OpenTreeWindow openTreeWindow, Delais delais = {},
            KLModeleArbreChoix::Stockage stockage = stockageApplication());
        // The same to be given its opener later (before any chooser opens).
        Maker();
        void setOpenTreeWindow(OpenTreeWindow openTreeWindow)
        {
            m_openTreeWindow = std::move(openTreeWindow);
        }
        void setDelais(Delais delais) { m_delais = delais; }
        std::unique_ptr<KLModeleArbreWindow> make(MyDocument &document, int typeArbre) override;

    private:
        OpenTreeWindow m_openTreeWindow;
        Delais m_delais;
        KLModeleArbreChoix::Stockage m_stockage;
    };

signals:
    // A large preview was shown, for that cover-flow index.
    void apercuAffiche(int index);

protected:
    void invalidate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class ListeModel;
    class DeclinaisonsModel;

    void windowDidLoad();
    void loadCoverFlow();
    void selectItemInCoverFlow();
    void affiche1Image();
    void viewDetailChanged();
    void listeSelectionDidChange();
    void declinaisonSelectionDidChange(int typeArbre);
    void controlTextDidChange(QLineEdit *field);
    void montrerOptions(int onglet, int typeArbre);
    int selectedRow(const QTableView *view) const;
    QTableView *tableDeclinaisons(int typeArbre) const;
    DeclinaisonsModel *declinaisonsModel(int typeArbre) const;
    void fermer();

    KLModeleArbreChoix m_choix;
    OpenTreeWindow m_openTreeWindow;
    Delais m_delais;
    KLChoixModeleArbreUi m_ui;
    QPointer<CoverFlowController> m_coverFlow;
    KLTableModeleCell *m_cell = nullptr;
    KLSaisieGenerationFormatter *m_nbGenFormatter = nullptr;
    ListeModel *m_liste = nullptr;
    DeclinaisonsModel *m_declinaisons[3] = {};
    QTimer m_timerAfficheImage;
    int m_indexApercu = -1;
    bool m_forwarding = false;
    bool m_updating = false;
    bool m_closing = false;
};
