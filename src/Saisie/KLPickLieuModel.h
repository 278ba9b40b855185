#pragma once

#include "Database/Objets DB/KLLieu.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

class MyDocument;

// What the place picker shows and decides, without its window: the listed
// places (identifiers only, in list order), the search text and its two
// modes, the filter on places that no event uses, the sort column of the
// list's header and the selected place. Every change runs the search again
// through the database and keeps the selected place selected while it is
// still listed.
class KLPickLieuModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The columns of the list, in order. Each text column sorts through one
    // search column of the places table (the fixed table in the source).
    enum Column {
        ColumnNote = 0,
        ColumnMedia,
        ColumnVariante,
        ColumnVille,
        ColumnCodeLieu,
        ColumnDepartement,
        ColumnRegion,
        ColumnPays,
        ColumnCount
    };
    // The items of the search field's menu: the filter on unused places, an
    // unused item, then the begins-with and contains modes.
    enum MenuItem { MenuOnlyNonUsed = 0, MenuUnused = 1, MenuBeginsWith = 2, MenuContains = 3 };

    // initialSelectedLieu: the place built from the typed text; its town is
    // the first search text.
    KLPickLieuModel(MyDocument *document, const KLLieu &initialSelectedLieu, QObject *parent = nullptr);

    // The column's identifier ("iconNote", "ville", "departement" …).
    static QString columnIdentifier(int column);
    // True for the columns whose header sorts the list.
    static bool isSortable(int column);

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }
    bool searchBeginsWith() const { return m_searchBeginsWith; }
    bool onlyNonUsed() const { return m_onlyNonUsed; }
    // Chosen in the search field's menu: item 0 toggles the filter, any
    // other item swaps the mode (also the one already checked); then the
    // search runs again.
    void searchFieldMenu(int item);
    // The check mark of a menu item.
    bool isMenuItemChecked(int item) const;

    // The list's sort: a header click on a sortable column sorts by it,
    // ascending, and a second click on the same column descending.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void sort(int column, Qt::SortOrder order) override;
    void clickHeader(int column);

    // Runs the search with the text, modes, filter and sort as they stand.
    void recherche();
    // A change of the family file: ignored when it names another document.
    void databaseChanged(const QUrl &documentURL);

    const QList<qint64> &arrayLieux() const { return m_arrayLieux; }
    // The selected row, -1 for none; selecting a row makes its place leLieu.
    int selectedRow() const { return m_selectedRow; }
    void selectRow(int row);
    // The place of the selected row, or the one selected last, or the new
    // empty place of the start (identifier 0).
    const KLLieu &leLieu() const { return m_leLieu; }
    // The listed places over every place of the file, "n/N".
    const QString &strXxxOnXxx() const { return m_strXxxOnXxx; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // After each search: the selection and the counter may have changed.
    void searchDone();

private:
    // What a row shows, read once when it is first drawn and kept until the
    // next search (a change of the file runs one).
    struct Row {
        QString ville, codeLieu, departement, region, pays;
        bool hasNote = false;
        bool hasMedia = false;
        bool isVariante = false;
    };
    const Row &rowAt(int row) const;
    void runSearch(qint64 keepCodeID, bool fallBackToFirst);

    QPointer<MyDocument> m_document;
    QString m_searchText;
    bool m_searchBeginsWith = false;
    bool m_onlyNonUsed = false;
    int m_sortColumn = ColumnVille;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QList<qint64> m_arrayLieux;
    mutable QHash<qint64, Row> m_rows;
    int m_selectedRow = -1;
    KLLieu m_leLieu;
    QString m_strXxxOnXxx;
};
