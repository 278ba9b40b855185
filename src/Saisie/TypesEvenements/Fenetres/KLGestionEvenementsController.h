#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Saisie/TypesEvenements/KLGestionEvenementsModel.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>

class MyDocument;
class QPushButton;
class QTableView;

// The table of the type-management window: the label column ("intitule")
// and the shown check box ("showInList"), over the window's rows.
class KLGestionEvenementsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Intitule = 0, ShowInList = 1 };
    explicit KLGestionEvenementsTableModel(KLGestionEvenementsModel *rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // After the rows were rebuilt or several of them changed.
    void reload();

private:
    KLGestionEvenementsModel *m_rows;
};

// The type-management window ("winGestionEvenements"): the person's or the
// union's types with their labels, each with its shown check box; the edit
// button opens the override panel on a labelled row. Window-modal over the
// event panel's window; OK saves the changed flags, Cancel none, and the
// completion is told which (the caller closes the window).
class KLGestionEvenementsController : public KLWindowController
{
    Q_OBJECT
public:
    using Completion = std::function<void(bool validated)>;
    // edit: the edit button (or a double-click on a labelled row) with the
    // selected row's entry.
    KLGestionEvenementsController(MyDocument *document, bool indiKind,
        std::function<void(const KLEventCoupleTypeSurcharge &)> edit, Completion done);
    ~KLGestionEvenementsController() override;

    // Opens the window over the owner's window with row 1 selected.
    void openOver(QWidget *owner);
    // Reads the rows again and selects the entry of the type and label
    // (after a relabelling through the override panel).
    void rebuildSelecting(qint64 type, const QString &label);

    KLGestionEvenementsModel &rows() { return m_rows; }
    QTableView *tableViewGestionEvents() const { return m_table; }
    KLGestionEvenementsTableModel *tableModel() const { return m_tableModel; }
    QPushButton *btnEditTypeFromWindow() const { return m_edit; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }
    bool indiKind() const { return m_rows.indiKind(); }

    void valideGestionEvenements();
    void annuleGestionEvenements();
    void editEventTypeFromWindow();
    int selectedRow() const;
    void selectRow(int row);

private:
    void build();
    void selectionDidChange();
    void spanHeadings();
    void finish(bool validated);

    QPointer<MyDocument> m_document;
    KLGestionEvenementsModel m_rows;
    KLGestionEvenementsTableModel *m_tableModel = nullptr;
    QTableView *m_table = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    std::function<void(const KLEventCoupleTypeSurcharge &)> m_editEntry;
    Completion m_done;
};
