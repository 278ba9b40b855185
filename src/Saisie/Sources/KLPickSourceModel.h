#pragma once

#include "Database/Objets DB/KLSource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

class MyDocument;

// What the source picker shows and decides, without its window: the listed
// sources (identifiers only, in list order), the search text matched in
// folded form against the seven searched fields of a source (title,
// document, call number, archive, number, author, repository) either at
// their start or anywhere (the mode is the user default
// "KLPrefsRechercheBeginDicoPickSources"), the filter on sources no citation
// uses, the sort column and the selected source, and the count "n/m" of the
// listed sources over every source of the file. Each search keeps the
// selected source selected while it is still listed, the first row otherwise.
class KLPickSourceModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The columns, in order. Each column sorts through one entry of a fixed
    // table of orders (the source file holds it); no column name comes from
    // anywhere else.
    enum Column {
        ColumnNote = 0,
        ColumnMedia,
        ColumnTitre,
        ColumnDocument,
        ColumnAuteur,
        ColumnCote,
        ColumnCount
    };
    // The items of the search field's menu.
    enum MenuItem { MenuBeginsWith = 0, MenuContains = 1, MenuOnlyNonUsed = 2 };

    explicit KLPickSourceModel(MyDocument *document, QObject *parent = nullptr);

    // The column's identifier ("iconNote", "titre" …).
    static QString columnIdentifier(int column);

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }
    // The stored mode: true begins with, false contains.
    static bool searchBeginsWith();
    bool onlyNonUsed() const { return m_onlyNonUsed; }
    // Takes effect at the next search.
    void setOnlyNonUsed(bool on) { m_onlyNonUsed = on; }
    // An item of the search field's menu: a mode is stored, the filter
    // toggles; the search runs again.
    void searchFieldMenu(int item);
    bool isMenuItemChecked(int item) const;

    // The sort: by title, ascending, until a header is clicked; a click on
    // the sorted column reverses it.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void sort(int column, Qt::SortOrder order) override;
    void clickHeader(int column);

    // Runs the search as things stand.
    void recherche();
    // A change of a family file: searches again unless another document's.
    void databaseChanged(const QUrl &documentURL);

    const QList<qint64> &arraySources() const { return m_arraySources; }
    // The selected row (-1 for none); selecting a row loads its source.
    int selectedRow() const { return m_selectedRow; }
    void selectRow(int row);
    // Selects the source when it is listed; false otherwise.
    bool selectSource(qint64 codeID);
    // The selected row's source, or the last one selected, or an empty one.
    const KLSource &laSource() const { return m_laSource; }
    // The listed sources over every source, "n/m".
    const QString &strXxxOnXxx() const { return m_strXxxOnXxx; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // After each search.
    void searchDone();

private:
    // What a row shows, read once when it is first drawn and kept until the
    // next search (a change of the file runs one).
    struct Row {
        QString titre, document, auteur, cote;
        bool hasNote = false;
        bool hasMedia = false;
    };
    const Row &rowAt(int row) const;

    QPointer<MyDocument> m_document;
    QString m_searchText;
    bool m_onlyNonUsed = false;
    int m_sortColumn = ColumnTitre;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QList<qint64> m_arraySources;
    mutable QHash<qint64, Row> m_rows;
    int m_selectedRow = -1;
    KLSource m_laSource;
    QString m_strXxxOnXxx;
};
