#pragma once

#include <QMenu>
#include <QPointer>
#include <QTreeView>

// The program's outline: selected rows are filled in one colour that tells
// whether the outline has the focus, and rows whose outline node is of type 0
// or 1 (headings of the links palette) have no contextual menu.
class KLOutlineView : public QTreeView
{
    Q_OBJECT
public:
    explicit KLOutlineView(QWidget *parent = nullptr);
    ~KLOutlineView() override;

    // The outline's own contextual menu (not owned); none by default.
    void setMenu(QMenu *menu) { m_menu = menu; }
    QMenu *menu() const { return m_menu; }

    // The colour that selected rows are filled with now.
    QColor selectionHighlightColor() const;
    // The menu of a contextual click at a point of the viewport, after the
    // selection has been changed for it.
    QMenu *menuForEvent(const QPoint &viewportPosition);

protected:
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<QMenu> m_menu;
    QMetaObject::Connection m_focusWatch;
};
