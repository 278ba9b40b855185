#pragma once

#include "Application/Fenetres/KLWindowController.h"

#include <QPointer>

class KLPickSourceModel;
class KLPickSourceOwner;
class MyDocument;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// The source picker (layout "PickSource"): the sources of the family file
// with a search field (its menu holds the begins-with and contains modes and
// the filter on unused sources), the count of listed sources over all
// sources, and the new-source, Cancel and OK buttons. It saves nothing,
// answers its owner and never closes itself: the owner closes it.
class KLPickSourceController : public KLWindowController
{
    Q_OBJECT
public:
    // initWithDoc:sourceController:selectedSourceLien: — selectedSource: the
    // source to select at the start (0: none, the picker adds a citation;
    // otherwise the new-source button is hidden).
    KLPickSourceController(MyDocument *document, KLPickSourceOwner *owner, qint64 selectedSource = 0);
    ~KLPickSourceController() override;

    KLPickSourceModel *model() const { return m_model; }
    QLineEdit *searchField() const { return m_searchField; }
    QMenu *searchMenu() const { return m_searchMenu; }
    QTableView *tableViewListeSources() const { return m_table; }
    QLabel *counter() const { return m_counter; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }
    QPushButton *btnNewSource() const { return m_newSource; }

    // OK (also a double click on a row): the selected source, when there is one.
    void validateModalWindow();
    // Cancel: no source.
    void abortModalWindow();
    void newSource();
    void recherche();
    void searchFieldMenu(int item);

protected:
    void invalidate() override;

private:
    void buildPickSource();
    void showSelection();
    void updateMenu();

    QPointer<MyDocument> m_document;
    KLPickSourceOwner *m_owner = nullptr;
    KLPickSourceModel *m_model = nullptr;
    QLineEdit *m_searchField = nullptr;
    QMenu *m_searchMenu = nullptr;
    QList<QAction *> m_menuItems;
    QTableView *m_table = nullptr;
    QLabel *m_counter = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_newSource = nullptr;
    bool m_observing = false;
};
