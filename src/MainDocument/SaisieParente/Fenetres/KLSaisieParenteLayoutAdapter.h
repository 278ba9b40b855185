#pragma once

#include "MainDocument/SaisieParente/KLSaisieParenteLayout.h"
#include "MainDocument/SaisieParente/KLSaisieParenteOptions.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>

class KLSaisieParenteController;
class QMenu;
class QWidget;

// The display options and the layout of the family entry panel's window:
// the options button's menu, the show-hidden-items button, the layout pass
// (optional fields faded in or out, the media strip, the additional
// information and its children columns, the keyboard order), the fold of
// the parents section and the section buttons. The rules are
// KLSaisieParenteOptions and KLSaisieParenteLayout; this applies them to the
// widgets of KLSaisieParenteForm, whose Qt layouts give the fields their
// places once the hidden ones leave them.
class KLSaisieParenteLayoutAdapter : public QObject, public KLSaisieParenteOptionsHost
{
    Q_OBJECT
public:
    explicit KLSaisieParenteLayoutAdapter(KLSaisieParenteController &panel);
    ~KLSaisieParenteLayoutAdapter() override;

    KLSaisieParenteOptions &options() { return *m_options; }

    // The layout pass, once the tables have their heights.
    void layout(bool animate);
    // The panel reloaded: the hidden items with data are looked for again.
    void reloaded();
    // The section buttons, by the selections and the rows being created.
    void updateButtons();
    // The panel goes: nothing of it is called any more.
    void invalidate();
    // The options menu as it opens (built afresh each time).
    QMenu *optionsMenu() const;

    // KLSaisieParenteOptionsHost
    void positionneVues(bool animate) override;
    void scrollBoxToVisible(const QString &box) override;
    void hasRubriquesMasqueesChanged(bool has) override;
    QObject *sheetOwnerWindow() override;

private:
    QWidget *widgetNamed(const QString &name) const;
    KLSaisieParenteLayoutInput input() const;
    void fillOptionsMenu();
    void parentsToggled(bool open);
    void foldParents(bool hidden, bool animate);
    void applyTabOrder(const QStringList &order);

    KLSaisieParenteController &m_panel;
    std::unique_ptr<KLSaisieParenteOptions> m_options;
    QList<QMetaObject::Connection> m_connections;
    bool m_invalidated = false;
};
