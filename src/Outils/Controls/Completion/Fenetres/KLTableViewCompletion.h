#pragma once

// The one-column table of the auto-completion list. It never takes the
// focus (the field keeps typing), draws its selection as if active, and
// turns a click into a request for the row: the list decides what happens,
// the table selects nothing by itself.
#include <QTableView>

class KLTableViewCompletion : public QTableView
{
    Q_OBJECT
public:
    explicit KLTableViewCompletion(QWidget *parent = nullptr);

    // Height of one row, spacing included.
    int rowStep() const;

signals:
    // A click on a row (never below the last one).
    void shouldSelectRow(qint64 row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
