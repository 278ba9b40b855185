#pragma once

// The family entry panel's widgets as its drags and drops see them: the
// three tables hand the drags of their rows to the panel's drop rules, and
// (as their delegate) the drags from elsewhere over them; so do the views of
// the identity area (the person box, its information and the note box). The rules reach the widgets back
// through this adapter.

#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteDropHost.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QObject>
#include <QPoint>

class KLSaisieParenteController;
class KLSaisieParenteDrop;

class KLSaisieParenteDropAdapter : public QObject,
                                   public KLSaisieParenteDropHost,
                                   public KLSaisieParenteTableDrops,
                                   public KLTableViewDelegate,
                                   public KLViewDragAndDrop
{
    Q_OBJECT
public:
    explicit KLSaisieParenteDropAdapter(KLSaisieParenteController &panel);
    ~KLSaisieParenteDropAdapter() override;

    // The tables and the identity views take drags through the adapter, or
    // (uninstall) no longer reach the panel.
    void install();
    void uninstall();

    // --- KLSaisieParenteDropHost -------------------------------------------------------
    bool endEditionAndCreationIfNeeded() override;
    bool fauxModalEnCours() const override;
    int rowUnderMouse(KLSaisieParenteTable table) const override;
    int lieuFieldUnderDrag() const override;
    int indexPopTypeNaissance() const override;
    int indexPopTypeDeces() const override;
    void setDrawGradientDragOver(bool on) override;
    void redrawTable(KLSaisieParenteTable table) override;
    void focusTable(KLSaisieParenteTable table) override;
    void selectRowAlone(KLSaisieParenteTable table, int row) override;
    void reloadCell(KLSaisieParenteTable table, int row, const QString &identifier) override;
    void editCellSelectingText(KLSaisieParenteTable table, int row, const QString &identifier) override;
    void focusField(const QString &field) override;

    // --- KLSaisieParenteTableDrops ----------------------------------------------------
    bool writeRow(KLSaisieParenteTableView *view, int row, QMimeData *data) override;
    Qt::DropAction validateOwnDrop(KLSaisieParenteTableView *view, const QMimeData *data) override;
    void acceptOwnDrop(KLSaisieParenteTableView *view, int row) override;
    int placeColumnUnderDrag(KLSaisieParenteTableView *view, int row, int x) override;

    // --- KLViewDragAndDrop: drags from elsewhere over the tables and the identity views ----
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;
    void draggingExitedFromView(QWidget *view, const QDragLeaveEvent *sender) override;

private:
    KLSaisieParenteTable tableOf(const KLSaisieParenteTableView *view) const;
    KLSaisieParenteDrop &drop() const;
    // Whether the identity view takes a drag of that data at all.
    bool identityViewTakes(const QWidget *view, const QMimeData *data) const;

    KLSaisieParenteController &m_panel;
    bool m_installed = false;
    // Where the drag over the identity area is, in global coordinates.
    QPoint m_identityDragPosition;
    bool m_identityDrag = false;
};
