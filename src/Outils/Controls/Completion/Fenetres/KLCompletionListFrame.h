#pragma once

// The auto-completion list of a window: a raised frame laid over the window
// that holds the field, with the candidates' table inside. It never takes
// the focus; the window's event filter hands it the keys while it is shown.
// The controller decides the rows, what a choice writes and where the focus
// goes next; this class shows, moves and hides the list.
#include "Application/Fenetres/KLWindow.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Completion/Fenetres/KLTableViewCompletion.h"
#include "Outils/Controls/Completion/KLCompletionListRules.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>

class KLCompletionRowsModel;
class QWidget;

class KLCompletionListFrame : public QObject, public KLCompletionListView
{
    Q_OBJECT
public:
    explicit KLCompletionListFrame(KLListeCompletionController &controller);
    ~KLCompletionListFrame() override;

    // Every window controller gets a completion controller, and every
    // completion controller this list.
    static void install();

    // KLCompletionListView
    void reloadRows() override;
    void showList() override;
    void removeList() override;
    bool isListShown() const override;
    qint64 selectedRow() const override;
    void selectRow(qint64 row) override;
    void scrollRowToVisible(qint64 row) override;
    void moveDown() override;
    void moveUp() override;
    bool transfertKeyDown(int key) override;
    void fieldDidEndEditing() override;
    bool isMouseInList() const override;

    // Takes the list away, or, while a move or a heading click holds it,
    // goes to the next field and leaves the list where it is.
    void hideCompletionList();

    // The layout and texts of the rows, and the choice of a row: the
    // controller's engine and `doCompletion`.
    virtual KLCompletionListRules::Rows completionRows() const;
    virtual QString completionRowText(qint64 row) const;
    virtual void chooseRow(qint64 row);

    // How a refused click is signalled (the system's beep unless replaced).
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    // The frame and its table, once the list has been shown in a window.
    QFrame *frame() const { return m_frame; }
    KLTableViewCompletion *tableView() const { return m_tableView; }

private:
    QWidget *holder() const;
    // The cell of the table being completed, as the controller remembers it.
    QModelIndex editedCell(QAbstractItemView *table) const;
    void ensureFrame(QWidget *window);
    void rowClicked(qint64 row);
    void applyMove(const KLCompletionListRules::Move &move);
    // The rows as last reloaded.
    KLCompletionListRules::Rows rows() const;

    KLListeCompletionController &m_controller;
    QPointer<QFrame> m_frame;
    QPointer<KLTableViewCompletion> m_tableView;
    KLCompletionRowsModel *m_model = nullptr;
    KLCompletionListRules::Rows m_rows;
    KLCompletionTimer m_hideTimer;
    std::function<void()> m_beeper;
};
