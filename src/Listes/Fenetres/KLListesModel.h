#pragma once

#include "Listes/KLListeLignes.h"
#include "Outils/Controls/Fenetres/KLTableColumnsModel.h"

#include <QFont>
#include <QList>
#include <QPointer>

class KLListe;
class KLListePreferences;

// The results table of a list window: one row per row of the list model
// (for the table's columns: with one repetition per union while a union
// column is shown), the columns those of the table. Cells come from the list
// model's cache of cells built on demand; a group row holds its caption in
// every column (the view spans it over the row) and no record.
class KLListesModel : public KLTableColumnsModel
{
    Q_OBJECT
public:
    KLListesModel(KLListe *liste, KLListePreferences *prefs, QObject *parent = nullptr);
    ~KLListesModel() override;

    // The rows of the list model again (after a search, a change of columns).
    void recharger();
    // Drops the list model; the table then has no rows.
    void detacher();
    // The font of the rows; their height follows it.
    void setFont(const QFont &font);

    // The column types of the table, in model order.
    QList<int> colonnes() const;
    // The rows shown, as taken by the last reload.
    const KLListeLignes &lignes() const { return m_lignes; }
    bool isGroupRow(int row) const;
    qint64 codeIdAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    QVariant cellData(int row, const KLTableColumn &column, int role) const override;

private:
    QPointer<KLListe> m_liste;
    QPointer<KLListePreferences> m_prefs;
    QList<int> m_colonnes;
    KLListeLignes m_lignes;
    QFont m_font;
    int m_hauteurLigne = 0;
    bool m_rechargementEnAttente = false;
};
