#pragma once

#include "Dictionnaires/KLDictionaryBrowser.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>

// A dictionary list over identifiers only: the rows are the identifiers it
// is given, the cells come from the entries of the rows around the one
// asked for, read one page at a time through the browser and kept by
// identifier until the identifiers or the family file change. The header's
// sort runs the browser's search again in the column's order (for the main
// list); the candidate lists of the sheets set their identifiers directly.
class KLDictionaryListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Rows read at once around a missing one.
    static constexpr int kPageSize = 64;

    // `followBrowser`: the rows are the browser's search (the main list);
    // else they are those given to setIdentifiers (a sheet's candidates).
    KLDictionaryListModel(KLDictionaryBrowser *browser, bool followBrowser, QObject *parent = nullptr);

    void setIdentifiers(const QList<qint64> &codeIDs);
    const QList<qint64> &identifiers() const { return m_identifiers; }
    qint64 identifierAt(int row) const;
    // The entry of a row, read with its page when it is not kept.
    KLDictionaryEntry entryAt(int row) const;
    // Drops the kept entries (the file changed); the views redraw.
    void dropCache();
    // Pages read since creation (for checking that drawing reads by page).
    int pagesRead() const { return m_pagesRead; }

    // The status icons of the list.
    struct Icons {
        QIcon variante, principal, note, notePrivee, media, mediaPrive;
    };
    static Icons loadIcons();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Main list: the column's order, then the browser's search.
    void sort(int column, Qt::SortOrder order) override;

private:
    void fetchPage(int row) const;

    QPointer<KLDictionaryBrowser> m_browser;
    bool m_followBrowser;
    QList<KLDictionaryColumn> m_columns;
    QList<qint64> m_identifiers;
    Icons m_icons;
    mutable QHash<qint64, KLDictionaryEntry> m_cache;
    mutable int m_pagesRead = 0;
};
