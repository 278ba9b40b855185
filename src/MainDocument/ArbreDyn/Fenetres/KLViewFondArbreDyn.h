#pragma once

#include "MainDocument/ArbreDyn/KLGestionArbreDyn.h"
#include "Outils/Controls/Fenetres/KLButtonWithDelayedMenu.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class KLView;
class KLViewCaseArbreDyn;
class QPagedPaintDevice;

// The background of the dynamic tree on the main window's tree tab: it
// holds the 63 boxes and the 33 arrows, made once, draws the lines between
// them under the boxes, and lays the tree out again when it is resized. It
// owns the tree's controller.
class KLViewFondArbreDyn : public QObject,
                           public KLArbreDynVue,
                           public KLViewDelegate,
                           public KLButtonWithDelayedMenuDelegate,
                           public KLGestionArbreDynInterface
{
    Q_OBJECT
public:
    KLViewFondArbreDyn(MyDocument &document, KLView *view);
    ~KLViewFondArbreDyn() override;

    KLGestionArbreDyn &gestionArbreDyn() { return *m_gestion; }
    // The view while it lives.
    KLView *view() const { return m_viewGuard ? m_view : nullptr; }
    KLViewCaseArbreDyn *caseAt(int j) const { return m_cases.value(j); }
    KLButtonWithDelayedMenu *flecheAt(int j) const { return m_fleches.value(j); }

    // KLGestionArbreDynInterface, passed to the controller.
    void changePC() override { m_gestion->changePC(); }
    void positionneCases() override { m_gestion->positionneCases(); }
    void printArbreDynamique() override { m_gestion->printArbreDynamique(); }
    void invalidate() override;

    // KLArbreDynVue
    QSizeF taille() const override;
    qreal largeurTexteLien(const QString &text) const override;
    void appliqueLayout(const KLArbreDynLayout::Result &layout) override;
    void redessine() override;
    bool estCachee() const override;
    void imprime(std::function<void()> done) override;
    // Draws the tree on a page, fitted inside its margins (tests print to
    // a PDF file).
    void renderOn(QPagedPaintDevice &device);

    // KLViewDelegate: the lines, under the boxes.
    bool drawInView(KLView *view, QPainter &painter) override;
    // KLButtonWithDelayedMenuDelegate: the arrow's navigation menu.
    QMenu *menuForDelayedButton(KLButtonWithDelayedMenu *button) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Kept beside a guard of its own type: the guard is read while the view
    // is being destroyed, when it is no longer a KLView.
    KLView *m_view = nullptr;
    QPointer<QObject> m_viewGuard;
    std::unique_ptr<KLGestionArbreDyn> m_gestion;
    QList<KLViewCaseArbreDyn *> m_cases;
    QList<KLButtonWithDelayedMenu *> m_fleches;
};
