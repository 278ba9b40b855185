#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class KLIndiNavigation;
class KLNoyauLiensModel;
class KLNoyauTablesController;
class KLNoyauUnionsModel;
class MyDocument;
class QAbstractButton;
class QTableView;
class QTextEdit;

// The two tables of the family core's middle tabs: the centre person's unions
// (with the note of the selected union beside them) and the centre person's
// links to other persons with their four buttons. install() puts the models
// on the tables, follows the centre-person navigation of the document and
// wires clicks, menus, selection, the reordering of unions by dragging a row,
// drops of persons from the palettes and the buttons. The object belongs to
// the unions table and goes with it.
class KLNoyauTables : public QObject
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

    // Any widget may be missing (null); the tables are KLTableViews in the
    // main window, plain QTableViews elsewhere.
    static KLNoyauTables *install(const Widgets &widgets, MyDocument &document);

    ~KLNoyauTables() override;

    KLNoyauUnionsModel *unionsModel() const;
    KLNoyauLiensModel *liensModel() const;
    KLNoyauTablesController *controller() const;

private:
    KLNoyauTables(const Widgets &widgets, MyDocument &document);

    struct Private;
    std::unique_ptr<Private> d;
};
