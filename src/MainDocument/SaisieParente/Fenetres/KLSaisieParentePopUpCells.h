#pragma once

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"

#include <QObject>
#include <QPointer>

#include <functional>

class KLSaisieParenteController;
class KLSaisieParenteMenus;
class KLSaisieParenteTableView;
class QHelpEvent;
class QMouseEvent;

// The two pop-up cells of a saved child's row and the cut cells of the
// three tables. A click on the "lit" cell opens, under it, the menu of the
// unions the child may come from, and the union chosen is written through
// the table; a click on the "nombreUnions" cell opens the child's spouses
// and the entry of a new spouse. The row being created keeps the cell's own
// editor. A cut cell shows its full text as a tooltip, except the place and
// first-name cells, which have tooltips of their own.
class KLSaisieParentePopUpCells : public QObject
{
public:
    // newSpouse: the entry of a new spouse for the child of that row.
    KLSaisieParentePopUpCells(KLSaisieParenteController &panel, KLSaisieParenteMenus &menus,
        std::function<void(int row)> newSpouse, QObject *parent = nullptr);
    ~KLSaisieParentePopUpCells() override;

    // Nothing more reaches the panel.
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KLSaisieParenteTable tableOfViewport(const QObject *viewport) const;
    // True when the press opened a menu (the table does not see it).
    bool mousePressed(QMouseEvent *event);
    bool toolTip(KLSaisieParenteTable table, QHelpEvent *event);
    void openMenuLits(int row);
    void openMenuConjoints(int row);

    KLSaisieParenteController *m_panel;
    KLSaisieParenteMenus &m_menus;
    std::function<void(int)> m_newSpouse;
    QPointer<KLSaisieParenteTableView> m_views[3];
    // The release of the press that opened a menu is not the table's either.
    bool m_swallowRelease = false;
};
