#pragma once

// The family entry panel on the grouped entry tab of its document's main
// window, shown and active, over the test family with Jean (1) as centre
// person: keys and clicks reach it as the user's do.

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteSubsystemFactory.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteFamily.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include "MainDocument/Fenetres/MyDocumentWindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QWidget>

class KLSaisieParenteWindowFixture : public MyDocumentWindowFixture
{
protected:
    using Table = KLSaisieParenteTable;

    void seedFamily() override { seed(klSaisieParenteFamilySql()); }
    KLDocumentSubsystemFactory *subsystemFactory() override { return &saisieParente; }
    void SetUp() override
    {
        MyDocumentWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        window = controller()->window();
        panel = dynamic_cast<KLSaisieParenteController *>(
            familyDocument().subsystems().saisieParenteCtrl.get());
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(familyDocument().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
        klEndTurn();
        ASSERT_TRUE(klWaitFor([&] { return panel->outlets().root->isVisible(); }));
        // The parents box is open (a new window shows it folded).
        if (!panel->outlets().disclosureParents->isChecked())
            panel->outlets().disclosureParents->click();
        centreOn(1);
    }
    void TearDown() override
    {
        familyDocument().WaitUntilCalculSosaFinish();
        MyDocumentWindowFixture::TearDown();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(
            QStringLiteral("KLPrefsSaisieGroupeeParentsCollapsed"));
    }

    qint64 countOf(const QString &table)
    {
        return scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }
    KLIndiNavigation &nav() { return *familyDocument().navigation(); }
    KLUndoManager &undo() { return *familyDocument().undoManager(); }
    KLSaisieParenteTableView *view(Table table) { return panel->tableView(table); }
    QLineEdit *editor(Table table) { return qobject_cast<QLineEdit *>(view(table)->editor()); }
    QModelIndex cell(Table table, int row, const QString &colonne)
    {
        return panel->model(table)->index(row, panel->model(table)->columnOf(colonne));
    }
    qint64 number(const QString &query) { return scalar(familyConnection(), query).toLongLong(); }
    qint64 persons() { return countOf(QStringLiteral("Individus")); }
    qint64 centre() { return nav().indiCentral() ? nav().indiCentral()->codeID() : 0; }
    void centreOn(qint64 codeID)
    {
        nav().loadPCWithCodeID(codeID, false);
        klEndTurn();
        familyDocument().WaitUntilCalculSosaFinish();
        undo().removeAllActions();
    }
    // The cell becomes the table's current one, the table the focus.
    void goTo(Table table, int row, const QString &colonne)
    {
        view(table)->setFocus();
        view(table)->setCurrentIndex(cell(table, row, colonne));
    }
    // Opens the current cell's editor with the edit key, its text selected.
    QLineEdit *openEditor(Table table)
    {
        QTest::keyClick(view(table), Qt::Key_F2);
        QLineEdit *line = editor(table);
        if (line)
            line->selectAll();
        return line;
    }
    QPoint centreOf(Table table, int row, const QString &colonne)
    {
        return view(table)->visualRect(cell(table, row, colonne)).center();
    }

    KLScriptedAlertService alerts;
    // Sends a press and a release to that widget itself, as a click on a
    // part of it no child covers.
    static void clickOn(QWidget *widget)
    {
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    KLSaisieParenteSubsystemFactory saisieParente;
    KLWindow *window = nullptr;
    KLSaisieParenteController *panel = nullptr;
};

// Records the key presses that reach a widget, past the panel's first look
// (the modifier keys alone left out).
class KeyRecorder : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Meta)
            keys << key;
        return false;
    }
    QList<int> keys;
};
