#pragma once

#include "MainDocument/Noyau/KLNoyauTablesController.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QObject>
#include <QPointer>

#include <memory>

class KLIndiNavigation;
class KLNoyauLiensModel;
class KLNoyauUnionsModel;
class QAbstractItemModel;
class MyDocument;
class QAbstractButton;
class QMenu;
class QTableView;
class QTextEdit;

// The two tables of the family core's middle tabs: the centre person's unions
// (with the note of the selected union beside them) and the centre person's
// links to other persons with their four buttons. install() puts the models
// on the tables, follows the centre-person navigation of the document and
// wires clicks, menus, selection, the reordering of unions by dragging a row,
// drops of persons from the palettes and the buttons. The object belongs to
// the unions table (else the links table) and goes with it.
class KLNoyauTables : public QObject, public KLTableViewDelegate, public KLViewDragAndDrop
{
    Q_OBJECT
public:
    struct Widgets {
        QTableView *unions = nullptr;
        QTableView *liens = nullptr;
        QTextEdit *noteUnion = nullptr;
        QAbstractButton *addLien = nullptr;
        QAbstractButton *removeLien = nullptr;
        QAbstractButton *editLien = nullptr;
        QAbstractButton *navigateLien = nullptr;
    };

    // Any widget but one table may be missing (null); the tables are
    // KLTableViews in the main window (their clicks, menus and palette
    // drops come through this object), plain QTableViews elsewhere.
    static KLNoyauTables *install(const Widgets &widgets, MyDocument &document);

    ~KLNoyauTables() override;

    KLNoyauUnionsModel *unionsModel() const;
    KLNoyauLiensModel *liensModel() const;
    KLNoyauTablesController *controller() const;

    // KLTableViewDelegate
    void didClickInTableView(KLTableView *table, KLCellPosition cell) override;
    std::optional<QMenu *> tableViewMenuForRow(KLTableView *table, int row) override;
    bool tableViewShouldEditColumn(KLTableView *table, int column, int row) override;
    // KLViewDragAndDrop: persons dragged from the palettes.
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;

private:
    KLNoyauTables(const Widgets &widgets, MyDocument &document);
    void prepareTable(
        QTableView *table, QAbstractItemModel *model, void (KLNoyauTables::*selectionChanged)());
    void setUpUnions();
    void setUpLiens();
    // The tables' selections, the note and the buttons as the navigation has
    // them, without acting on the navigation.
    void syncFromNavigation();
    void unionsSelectionChanged();
    void liensSelectionChanged();
    void showNote(int row);
    std::optional<KLNoyauTablesController::Table> tableOf(const QWidget *view) const;

    struct Private;
    std::unique_ptr<Private> d;
};
