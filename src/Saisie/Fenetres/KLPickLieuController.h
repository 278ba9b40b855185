#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLSaisieLieuWindowContract.h"
#include "Saisie/KLPickLieuWindowContract.h"

#include <QPointer>

class KLLieu;
class KLPickLieuModel;
class MyDocument;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// The place picker: the places of the family file with a search field (its
// menu holds the filter on unused places and the begins-with and contains
// modes), the count of listed places over all places, and the OK, Cancel and
// new-place buttons. It answers its owner and never closes itself.
class KLPickLieuController : public KLWindowController, public KLSaisieLieuOwner
{
    Q_OBJECT
public:
    KLPickLieuController(MyDocument *document, KLPickLieuOwner *owner, const KLLieu &selectedLieu);
    ~KLPickLieuController() override;

    KLPickLieuModel *model() const { return m_model; }
    QLineEdit *searchField() const { return m_searchField; }
    QMenu *searchMenu() const { return m_searchMenu; }
    QTableView *tableViewListeLieux() const { return m_table; }
    QLabel *counter() const { return m_counter; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }
    QPushButton *btnNewLieu() const { return m_newLieu; }

    // The buttons' actions: OK (also a double-click on a row) answers the
    // selected place, Cancel 0, the new-place button asks for a new place.
    void validateModalWindow();
    void abortModalWindow();
    void newLieu();
    // The search field's action.
    void recherche();
    // An item of the search field's menu.
    void searchFieldMenu(int item);
    // Edits the selected place in the place entry window, over the picker
    // (offered to the layout; a double-click picks the row instead).
    void doubleClicListeLieux();
    bool isSaisieLieuOpen() const { return bool(m_saisieLieu); }
    // The place entry window ended: the list follows the file's changes anyway.
    void retourSaisieLieu(qint64 codeID) override;

    // Makes pickers for the completion of place fields.
    class Maker : public KLPickLieuWindowMaker
    {
    public:
        std::unique_ptr<KLPickLieuWindow> make(
            MyDocument &document, KLPickLieuOwner &owner, const KLLieu &selectedLieu) override;
    };

protected:
    void invalidate() override;

private:
    void buildPickLieu();
    void showSelection();
    void updateMenu();

    QPointer<MyDocument> m_document;
    KLPickLieuOwner *m_owner = nullptr;
    KLPickLieuModel *m_model = nullptr;
    QLineEdit *m_searchField = nullptr;
    QMenu *m_searchMenu = nullptr;
    QList<QAction *> m_menuItems;
    QTableView *m_table = nullptr;
    QLabel *m_counter = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_newLieu = nullptr;
    bool m_observing = false;
    std::unique_ptr<KLSaisieLieuWindow> m_saisieLieu;
};
