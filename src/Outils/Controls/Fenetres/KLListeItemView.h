#pragma once

#include <QPointer>
#include <QWidget>

#include "Outils/Controls/Fenetres/KLBoxNoyau.h"

// The view of one item of a collection view: it holds an individual box and
// passes its selected and link states on to it. A click on it selects the item,
// or, on the item already selected, tells the list's controller of the click.
class KLListeItemView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The box of the item: the one set, else the last box among the item's
    // direct children, which is then kept; none when there is no such child.
    KLBoxNoyau *boxIndi();
    KLBoxNoyau *box() const { return m_box; }
    void setBox(KLBoxNoyau *box) { m_box = box; }
    // A second outlet of a form, which the item does not consult.
    void setBoxIndi(KLBoxNoyau *box) { m_boxOutlet = box; }

    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool showLien() const { return m_showLien; }
    void setShowLien(bool show);
    void showMedia(bool show);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<KLBoxNoyau> m_box;
    QPointer<KLBoxNoyau> m_boxOutlet;
    bool m_selected = false;
    bool m_showLien = false;
};
