#pragma once

#include "MainDocument/KLMainTabsContracts.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class KLBackgroundView;
class KLIndividu;
class KLSplitView;
class MyDocument;
class QTabWidget;
class QWidget;

// The main tabs of a document's window and the person-entry fields, joined
// to the document. Found by their names under the window's root widget:
// "mainTabView" (a QTabWidget, guarded: a switch by the user happens only
// when the document lets the editing in progress end), "vueFond",
// "splitSaisieIndiIdentite", "vueSaisieIndiInfosIndi",
// "tableviewSaisieUnions" (a double click opens the selected spouse) and the
// identity fields "textFieldSaisie…". The fields tell the document when
// their editing begins, changes and ends; the prefix, surname, suffix, sex,
// nickname, title and number fields write the centre person through its
// saving setters when the user edited them (each write one undoable step),
// and every field shows the centre person again whenever it is loaded.
class MyDocumentTabsController : public QObject, public KLMainTabsView, public KLTextFieldDelegate
{
    Q_OBJECT
public:
    // Attaches to the widgets under root; the controller is a child of root.
    static MyDocumentTabsController *install(QWidget *root, MyDocument &document);

    // --- KLMainTabsView ----------------------------------------------------------
    int selectedMainTab() const override;
    void selectMainTab(int index) override;
    void setVueFondColor(const QColor &color) override;
    void refreshVueFond() override;
    QList<qreal> identitySplitWidths() const override;
    void setIdentitySplitDivider(qreal position) override;

    // --- KLTextFieldDelegate -----------------------------------------------------
    void didBecomeFirstResponder(KLTextField *field) override;

    // Shows the centre person in the fields (a field being edited keeps
    // what is typed in it).
    void reloadFields();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MyDocumentTabsController(QWidget *root, MyDocument &document);
    using Setter = std::function<KLResult<void>(KLIndividu &, const QString &)>;
    using Getter = std::function<QString(const KLIndividu &)>;
    void attachField(QWidget *field);
    void fieldEdited(QWidget *field);
    void fieldEditingFinished(QWidget *field);
    bool writeBinding(QWidget *field);
    bool guardAllows();

    MyDocument &m_document;
    QPointer<QWidget> m_root;
    QPointer<QTabWidget> m_tabView;
    QPointer<QObject> m_tabViewObject;
    QPointer<QObject> m_tabBarObject;
    QPointer<KLBackgroundView> m_vueFond;
    QPointer<KLSplitView> m_splitIdentite;
    QPointer<QWidget> m_infosIndi;
    // Set while the document itself selects a tab.
    bool m_selecting = false;
    // The text of each field when the user last took it or it was last
    // loaded, and whether an edit of it is under way.
    QHash<QWidget *, QString> m_textBefore;
    QHash<QWidget *, bool> m_editing;
    // Every field is behind another tab of a window on screen.
    bool fieldsHidden() const;
    // A load of the centre person came while the fields were behind another
    // tab: they show it when they show.
    bool m_fieldsPending = false;
    QHash<QString, std::pair<Getter, Setter>> m_bindings;
};
