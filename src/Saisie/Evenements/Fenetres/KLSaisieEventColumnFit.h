#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QTableView;

// Gives some columns of a table the width of their widest cell (and of their
// title), as a fit-to-contents header would, but measures each distinct
// content once: the widths of contents (and of titles) seen before are kept
// while the table's font and its header's font stay the same. The columns are fixed
// in the header and fitted at each fit(), and again when the table's font
// or style changes.
class KLSaisieEventColumnFit : public QObject
{
public:
    KLSaisieEventColumnFit(QTableView *view, QList<int> columns);

    // A column whose cells all take the same room, whatever they show: its
    // first row is measured for all of them.
    void setAlikeColumn(int column) { m_alike.insert(column); }
    // The rows of a column that show every distinct content of its cells
    // (one row for each); without it every row is looked at.
    void setDistinctRows(std::function<QList<int>(int column)> rows) { m_distinctRows = std::move(rows); }
    // Fits the columns to the rows the model has now.
    void fit();
    // The measures made by the delegate since the fit began (for tests).
    int measuresMade() const { return m_measures; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int widthOf(int column);
    int titleWidthOf(int column);

    QTableView *m_view;
    QList<int> m_columns;
    QSet<int> m_alike;
    std::function<QList<int>(int column)> m_distinctRows;
    QFont m_font;
    QFont m_headerFont;
    QHash<QString, int> m_widths;
    QHash<QString, int> m_titleWidths;
    int m_measures = 0;
};
