#pragma once

#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteLayout.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableModel.h"
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

class KLIndiNavigation;
class KLSaisieParenteDelegate;
class KLSaisieParenteTableView;
class MyDocument;

// The grouped family entry tab of a document's main window: the identity
// of the centre person and the tables of its parents, spouses and
// children. It reads everything from the document's centre-person
// navigation: after each load of the centre person it reloads its cell
// contents and its tables, keeping the edit in progress.
//
// The operations the row and editing classes need of the window (select a
// row, start or end the edit of a cell, reload) are plain public methods.
class KLSaisieParenteController : public QObject, public KLSaisieParenteInterface
{
    Q_OBJECT
public:
    KLSaisieParenteController(MyDocument &document, QWidget *host);
    ~KLSaisieParenteController() override;

    MyDocument &mainDocument() const { return m_document; }
    KLIndiNavigation *navigation() const { return m_navigation; }
    KLSaisieParenteEtat &etat() { return m_etat; }
    const KLSaisieParenteEtat &etat() const { return m_etat; }
    const KLSaisieParenteContenu &contenu() const { return *m_contenu; }
    const KLSaisieParenteOutlets &outlets() const { return m_outlets; }
    KLSaisieParenteTableView *tableView(KLSaisieParenteTable table) const;
    KLSaisieParenteTableModel *model(KLSaisieParenteTable table) const;
    KLMediaViewerInterface *saisieZOVMediaController() const { return m_media.get(); }

    // --- What the document and the navigation call -----------------------------
    void becomeActiveTab() override;
    void invalidate() override;
    bool isInvalidated() const { return m_invalidated; }
    void positionneVuesWithAnimationDebut(bool animate) override;
    bool endEditionAndCreationIfNeeded(bool *editing) override;
    bool creationParentEnCours() const override { return m_etat.creationParentEnCours; }
    bool creationPereEnCours() const override { return m_etat.creationPereEnCours; }
    QVariantMap tempParams() const override { return m_etat.tempParams; }
    // A new centre person: the hidden items are hidden again, then reload.
    void pcDidChange();
    // Reads the identity events and the three tables again; the cell being
    // edited is edited again, in the row of the same child or spouse.
    void reloadData();

    // --- Window operations ---------------------------------------------------------
    // Selects that row alone (negative: none).
    void selectRow(KLSaisieParenteTable table, int row);
    int selectedRow(KLSaisieParenteTable table) const;
    // Starts editing the cell (its text selected); false when it cannot be edited.
    bool editCell(KLSaisieParenteTable table, int row, const QString &colonne);
    // Ends the edit in progress in any table, keeping what was typed; false
    // when the end was refused. editing tells whether a cell was edited.
    bool endEditing(bool *editing = nullptr);
    // Asked before an edit ends (none: it always may).
    void setShouldEndEditing(std::function<bool(KLSaisieParenteTable)> shouldEnd);
    // Writes an edited cell (none: nothing is written).
    void setEcriture(KLSaisieParenteTableModel::Ecriture ecriture);
    // Runs the action of a button of a cell (its row and column identifier).
    void setButtonHandler(
        std::function<void(KLSaisieParenteTable, KLSaisieParenteAction, int row, const QString &colonne)>
            handler);
    // The enabled state of the buttons of the bars.
    void updateInterface();
    // Announces a change written by the panel to the views of its document.
    void postNotificationDatabaseChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void setUpTable(KLSaisieParenteTable table);
    void fillIdentity();
    void fillEvent(bool naissance);
    KLSaisieParenteVue vueOf(KLSaisieParenteTable table) const;
    bool willEdit(KLSaisieParenteTable table, const QModelIndex &index);
    void selectionChanged(KLSaisieParenteTable table);
    void selectionUnionChanged(const KLNotification &notification);
    void selectionEnfantChanged(const KLNotification &notification);
    bool isOtherDocument(const KLNotification &notification) const;
    void defaultsChanged(const QString &key);

    MyDocument &m_document;
    KLIndiNavigation *m_navigation = nullptr;
    KLSaisieParenteEtat m_etat;
    std::unique_ptr<KLSaisieParenteContenu> m_contenu;
    KLSaisieParenteOutlets m_outlets;
    std::unique_ptr<KLSaisieParenteTableModel> m_models[3];
    KLSaisieParenteDelegate *m_delegates[3] = {};
    std::unique_ptr<KLMediaViewerInterface> m_media;
    std::function<void(KLSaisieParenteTable, KLSaisieParenteAction, int, const QString &)> m_buttons;
    QList<QMetaObject::Connection> m_connections;
    QList<KLNotificationCenter::Token> m_tokens;
    bool m_pcChanged = false;
    bool m_invalidated = false;
};
