#pragma once

#include "Arbres/KLPaletteArbreIndividusListe.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>

class KLArbre;

// The list of the persons palette of a tree window: the rows of the chart
// that pass the search, as indexes into every row, in row order. Column 0
// ("sexe") shows the person's sex icon, column 1 ("description") the
// person's surname, first names and short dates, a later occurrence of an
// implex preceded by its box's implex code and in grey, a spouse in slanted
// type. A row's text is made when it is first shown and kept until the rows
// are made again.
class KLPaletteArbreIndividusModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColumnSexe = 0, ColumnDescription = 1 };
    // The text colour of later occurrences: a grey of white level 0.45.
    static QColor couleurImplexe();

    explicit KLPaletteArbreIndividusModel(QObject *parent = nullptr);
    ~KLPaletteArbreIndividusModel() override;

    // Every row of the tree's person boxes, all shown (a model reset).
    void charge(const KLArbre *arbre);
    // Only the rows that pass the search are shown (a model reset).
    void filtre(const KLPaletteArbreIndividusListe::Criteres &criteres);
    // No rows and no tree.
    void vide();

    const KLPaletteArbreIndividusListe &liste() const { return m_liste; }
    // The row shown at that index; null outside the list.
    const KLPaletteArbreIndividusListe::Ligne *ligne(int row) const;
    // Rows shown and rows in all.
    int rowsShown() const { return int(m_affichees.size()); }
    int rowsTotal() const { return int(m_liste.count()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QString texte(qsizetype indexLigne) const;

    const KLArbre *m_arbre = nullptr;
    KLPaletteArbreIndividusListe m_liste;
    QList<qsizetype> m_affichees;
    // The texts made so far, by index into every row.
    mutable QList<QString> m_textes;
};
