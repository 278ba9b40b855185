#pragma once

#include "Application/Fenetres/KLWindowController.h"

#include <QList>
#include <QPointer>

class MyDocument;
class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;

// The surname picker of the event lists: a search field whose menu chooses
// between "a word of the surname begins with the text" and "the surname
// contains it", and the surnames found, in their sort order. An empty text
// finds every surname. OK or a double click on a row gives the row's
// surname back; Cancel gives nothing. It is a fake-modal window over its
// owner: the caller opens it and closes it.
class KLListesPickPatronyme : public KLWindowController
{
    Q_OBJECT
public:
    // Lists every surname and selects the row given when it is above 0.
    KLListesPickPatronyme(
        MyDocument *document, bool searchPatronymeBeginsWith, qint64 ligneSelectedDansListe);
    ~KLListesPickPatronyme() override;

    QLineEdit *searchFieldPatronyme() const { return m_search; }
    QListWidget *tableViewListePatronyme() const { return m_table; }
    QMenu *searchFieldMenu() const { return m_menu; }
    bool searchPatronymeBeginsWith() const { return m_beginsWith; }
    const QList<qint64> &arrayPickPatronyme() const { return m_codeIDs; }

    // Finds the surnames of the field's text in the current mode.
    void recherchePatronyme();
    // Item 0 of the field's menu chooses the begins-with mode, any other the
    // contains mode; the search runs again.
    void searchFieldMenuPatronyme(int item);
    // OK (and the double click): the selected surname, if any, goes back.
    void endSheetPickPatronyme();
    void cancelSheetPickPatronyme();
    // The close box cancels, and the caller closes the picker.
    bool windowShouldClose() const override;

signals:
    // The chosen surname, its text and its row.
    void patronymeChoisi(qint64 codeID, const QString &texte, qint64 ligne);
    // The picker is done, with or without a choice; the caller closes it.
    void termine();

private:
    QPointer<MyDocument> m_document;
    QLineEdit *m_search = nullptr;
    QToolButton *m_modes = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_commence = nullptr;
    QAction *m_contient = nullptr;
    QListWidget *m_table = nullptr;
    QList<qint64> m_codeIDs;
    bool m_beginsWith = true;
};
