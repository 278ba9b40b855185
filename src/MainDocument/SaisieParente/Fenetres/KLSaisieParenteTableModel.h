#pragma once

#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QStringList>

#include <functional>

// One table of the family entry panel (parents, spouses or children) over
// the panel's cell contents. Rows come from the contents' snapshots, so
// that drawing never reads the family file; the model is reset at every
// reload of the panel.
class KLSaisieParenteTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The column identifier of a column (ColonneRole), the formatted first
    // names (PrenomsRole, a KLAttributedString), the button of a button cell
    // (BoutonRole, a KLSaisieParenteBouton) and whether a cell is a pop-up
    // (PopUpRole: its choices as a QStringList).
    // PrenomUsuelRole: whether a first-names cell shows its usual-first-name button.
    enum Role { ColonneRole = Qt::UserRole + 1, PrenomsRole, BoutonRole, PopUpRole, PrenomUsuelRole };

    // Where the table stands (selected row, focus, edited cell), read by
    // the buttons.
    using VueSource = std::function<KLSaisieParenteVue()>;
    // Writes an edited value; false leaves the cell as it was.
    using Ecriture
        = std::function<bool(KLSaisieParenteTable, int row, const QString &colonne, const QVariant &)>;

    KLSaisieParenteTableModel(
        KLSaisieParenteTable table, const KLSaisieParenteContenu &contenu, QObject *parent = nullptr);

    KLSaisieParenteTable table() const { return m_table; }
    const QStringList &colonnes() const { return m_colonnes; }
    int columnOf(const QString &colonne) const { return int(m_colonnes.indexOf(colonne)); }
    void setVueSource(VueSource source) { m_vue = std::move(source); }
    void setEcriture(Ecriture ecriture) { m_ecriture = std::move(ecriture); }
    // The tooltip of a cell (empty: none).
    using ToolTipSource = std::function<QString(int row, const QString &colonne)>;
    void setToolTipSource(ToolTipSource source) { m_toolTip = std::move(source); }
    // The choices of the "lit" pop-up: "0" then one per union.
    void setChoixLits(const QStringList &choices) { m_choixLits = choices; }
    const QStringList &choixLits() const { return m_choixLits; }
    // The images of the button cells.
    static QPixmap image(KLSaisieParenteImage image);

    // Every cell is asked again (after a reload of the contents).
    void recharger();
    // After a reload that found the same rows: only the cells of the rows
    // that changed are asked again, the table keeps its selection, its
    // current cell and its layout. The rows as counted must not change.
    void rafraichirLignes(const QList<int> &rows);
    // The buttons of the rows are drawn again (selection or focus moved).
    void rafraichirBoutons();
    // One cell is drawn again (nothing outside the table).
    void rafraichirCellule(int row, const QString &colonne);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static bool isCheckColumn(const QString &colonne);
    static bool isButtonColumn(const QString &colonne);
    static bool isPopUpColumn(const QString &colonne);

private:
    bool isCell(const QModelIndex &index) const;
    KLSaisieParenteVue vue() const { return m_vue ? m_vue() : KLSaisieParenteVue(); }

    KLSaisieParenteTable m_table;
    const KLSaisieParenteContenu &m_contenu;
    QStringList m_colonnes;
    QStringList m_choixLits;
    // The rows as counted at the last reload: the row being created comes
    // and goes with the reloads only, never between them.
    int m_rows = 0;
    VueSource m_vue;
    Ecriture m_ecriture;
    ToolTipSource m_toolTip;
};
