#pragma once

#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLPaletteBlock.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/KLMultiPalettesMenu.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class KLExpandablePaletteController;
class KLListePalettesController;
class KLPaletteManager;
class QMenu;
class QSplitter;

// The block of palette columns at one side of a window: its columns stand
// side by side in a splitter, each at least 198 points wide. The block
// stores the columns' widths as fractions of its width, adds and removes
// columns within the width the window grants, hands the palettes of a
// removed column to the columns left, adds palettes not in use from its
// options menu and runs solo mode, telling the manager after every change.
class KLMultiPalettesController : public QObject, public KLPaletteBlock
{
    Q_OBJECT
public:
    explicit KLMultiPalettesController(KLPaletteManager *owner, QObject *parent = nullptr);
    ~KLMultiPalettesController() override;

    // The block's widget, holding the splitter; made on first use with
    // max(1, nombreListes()) columns, deleted with the controller.
    QWidget *view();
    QSplitter *splitListes();
    KLPaletteManager *mainController() const { return m_manager; }

    // Reads the stored widths, visibility and solo mode of the block's
    // owner and position, then adds the columns they call for.
    void loadMultiPalette();
    void invalidate();

    QList<KLListePalettesController *> arrListesCtrl() const { return m_columns; }
    qsizetype listesCount() const { return m_columns.size(); }

    // Gives each column its palettes (one list per column, left to right),
    // adding or removing columns as far as the lists and the width allow.
    void loadListes(
        const QList<QList<KLExpandablePaletteController *>> &palettes, bool loadContenu, bool animate);
    // The block is shown again: each unfolded palette of its columns reloads
    // keeping its criteria, as when it is unfolded.
    void reloadPalettesKeepingCriteres();
    // Rebuilds the options menu with these palettes not in use.
    void loadPalettesLibres(const QList<KLMultiPalettesMenu::FreePalette> &palettes);
    // The options menu, its items and what each stands for.
    QMenu *menuOptionsPalettes() const;
    const KLMultiPalettesMenu::Menu &menuDescription() const { return m_menuDescription; }
    // Brings the menu up to date before it opens.
    void menuNeedsUpdate();
    // The item at that place of the menu was chosen.
    void didSelectMenuItem(qsizetype index);

    int checkNombreColonnesAjoutables() const;
    // Each palette goes to the column holding the fewest palettes.
    void addPalettesInListes(const QList<KLExpandablePaletteController *> &palettes);
    void choixNombreColonnes(qsizetype wanted);
    void userDidAddColonne();
    void userDidRemoveColonne();
    void changeModeSolo(bool solo);

    double largeurMini() const;
    QString largeursListesStr() const { return m_largeursListesStr; }
    void setLargeursListesStr(const QString &text);
    QList<float> largeursListes() const { return m_largeursListes; }
    qsizetype nombreListes() const { return m_nombreListes; }
    // Computes the widths from the columns as they stand (once the block
    // has received its palettes).
    void calculLargeurListes();
    // Gives the columns the stored widths.
    void positionneListes();
    // Keeps two or three columns at their minimum width after the
    // splitter divided itself.
    void fixUpColumnWidths();

    bool didFinishInitAndLoad() const { return m_didFinishInitAndLoad; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void setModeSolo(bool solo) { m_modeSolo = solo; }
    QString proprietaireStr() const { return m_proprietaireStr; }
    void setProprietaireStr(const QString &owner) { m_proprietaireStr = owner; }
    qint64 position() const { return m_position; }
    void setPosition(qint64 position) { m_position = position; }
    void setViewCollapsePaletteDestination(QWidget *view) { m_destination = view; }

    // --- KLPaletteBlock ----------------------------------------------------------------
    bool modeSolo() const override { return m_modeSolo; }
    QWidget *viewCollapsePaletteDestination() const override { return m_destination; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildView();
    void addColonne();
    void removeColonne();
    // Adds up to `count` columns as far as the width allows; the manager
    // hears when any was added.
    void addColumns(qsizetype count);
    QList<double> columnWidths() const;
    void didMoveDivider();
    void rebuildMenu();

    KLPaletteManager *m_manager = nullptr;
    QList<KLListePalettesController *> m_columns;
    qsizetype m_nombreListes = 1;
    QList<float> m_largeursListes;
    QString m_largeursListesStr;
    bool m_visible = true;
    QString m_proprietaireStr;
    qint64 m_position = 0;
    bool m_modeSolo = false;
    bool m_didFinishInitAndLoad = false;
    QPointer<QWidget> m_destination;
    QList<KLMultiPalettesMenu::FreePalette> m_freePalettes;
    KLMultiPalettesMenu::Menu m_menuDescription;
    QPointer<QMenu> m_menu;

    QPointer<QWidget> m_view;
    QSplitter *m_split = nullptr;
    bool m_fixingUp = false;
};
