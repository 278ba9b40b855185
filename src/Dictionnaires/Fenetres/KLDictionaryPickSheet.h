#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class KLDictionaryBrowser;
class KLDictionaryListModel;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// A sheet of a dictionary window that picks one entry among candidates:
// the replacement sheet and the variant sheet. Window-modal over the
// dictionary window, opened with open(); its caption names the operation,
// its search field refills the candidates (the variant sheet's field has a
// menu of two modes: begins with, first, and contains). OK, or a double
// click on a row (that row only), ends it with the chosen identifier; Cancel
// or closing with -1. OK without a chosen row does nothing.
class KLDictionaryPickSheet : public QDialog
{
    Q_OBJECT
public:
    // The candidates for a search text and mode (true: begins with).
    using Candidates = std::function<QList<qint64>(const QString &text, bool beginsWith)>;
    // What runs once the sheet ended, with the chosen identifier or -1.
    using Done = std::function<void(qint64 codeID)>;

    // `withModeMenu`: the variant sheet's two search modes, begins-with on.
    KLDictionaryPickSheet(QWidget *window, KLDictionaryBrowser *browser, const QString &caption,
        bool withModeMenu, Candidates candidates, Done done);
    ~KLDictionaryPickSheet() override;

    // Empties the search field, fills the candidates, opens window-modal
    // and gives the focus to the search field.
    void openSheet();
    // Fills the candidates from the search field (the field's action).
    void recherche();
    // The mode menu: item 0 begins with, 1 contains; refills in every case.
    void searchFieldMenu(int item);
    bool beginsWith() const { return m_beginsWith; }
    void setBeginsWith(bool value);
    // OK: ends with the selected candidate, nothing without one.
    void endSheet();
    // A double click on a row: ends with that row.
    void doubleClic(int row);
    void cancelSheet();
    // True once the sheet has answered.
    bool isFinished() const { return m_finished; }
    // Drops the answer: a sheet whose window goes answers nobody.
    void forgetDone() { m_done = nullptr; }

    QLabel *caption() const;
    QLineEdit *searchField() const;
    QTableView *table() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;
    QAction *beginsWithAction() const { return m_beginsWithAction; }
    QAction *containsAction() const { return m_containsAction; }
    KLDictionaryListModel *model() const { return m_model; }

protected:
    void reject() override;

private:
    void finish(qint64 codeID);

    struct Form;
    std::unique_ptr<Form> m_form;
    KLDictionaryListModel *m_model = nullptr;
    QAction *m_beginsWithAction = nullptr;
    QAction *m_containsAction = nullptr;
    Candidates m_candidates;
    Done m_done;
    bool m_beginsWith = true;
    bool m_finished = false;
};
