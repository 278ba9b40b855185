#pragma once

#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"

#include <QStyledItemDelegate>

#include <functional>

// Draws and edits the cells of the family tables: first names with the
// usual one underlined, one-letter pop-ups edited in a list of their
// choices, the quick-entry and spouse buttons (a click runs their action),
// check boxes and text cells.
class KLSaisieParenteDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The action of a button, the row and the column identifier of its cell.
    using ButtonHandler = std::function<void(KLSaisieParenteAction action, int row, const QString &colonne)>;

    explicit KLSaisieParenteDelegate(QObject *parent = nullptr);

    void setButtonHandler(ButtonHandler handler) { m_buttons = std::move(handler); }
    // Told of each editor made for a cell, before it is shown.
    void setEditorCreated(std::function<void(QWidget *editor, const QModelIndex &index)> created)
    {
        m_created = std::move(created);
    }

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    // The cell as drawn without the highlight of a dragged place.
    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    static QRect prenomUsuelButtonRect(const QRect &cell);
    void paintPrenomUsuelButton(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    ButtonHandler m_buttons;
    std::function<void(QWidget *, const QModelIndex &)> m_created;
};
