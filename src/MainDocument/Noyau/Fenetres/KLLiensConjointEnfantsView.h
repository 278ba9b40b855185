#pragma once

#include "Outils/Controls/Fenetres/KLView.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

class KLCollectionView;
class KLIndiNavigation;

// Draws, between the spouses list (on its left) and the children list (on
// its right) of the family core, the lines from the selected spouse to that
// spouse's children. Its top is level with the top of the visible part of
// both lists. It follows every drawing of either list; a new spouse or new
// children are drawn at the next redraw.
class KLLiensConjointEnfantsView : public KLView
{
    Q_OBJECT
public:
    explicit KLLiensConjointEnfantsView(QWidget *parent = nullptr);
    ~KLLiensConjointEnfantsView() override;

    // -1 for none.
    qint64 selectedConjointIndex() const { return m_selectedConjointIndex; }
    void setSelectedConjointIndex(qint64 index) { m_selectedConjointIndex = index; }
    // Rows of the children list, in the list's order.
    QList<int> selectedEnfantsIndexes() const { return m_selectedEnfantsIndexes; }
    void setSelectedEnfantsIndexes(const QList<int> &indexes) { m_selectedEnfantsIndexes = indexes; }

    KLCollectionView *collViewConjoints() const { return m_conjoints; }
    void setCollViewConjoints(KLCollectionView *list) { m_conjoints = list; }
    KLCollectionView *collViewEnfants() const { return m_enfants; }
    // Set after the spouses list: from then on the view redraws whenever
    // either list draws.
    void setCollViewEnfants(KLCollectionView *list);

    // Takes the marked spouse and children from the navigation at each of
    // its changes, and redraws.
    void followNavigation(KLIndiNavigation *navigation);

    // The lines as they are drawn now, in the view's coordinates.
    QList<QLineF> currentLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void stopObserving();

    qint64 m_selectedConjointIndex = -1;
    QList<int> m_selectedEnfantsIndexes;
    QPointer<KLCollectionView> m_conjoints;
    QPointer<KLCollectionView> m_enfants;
    QPointer<KLIndiNavigation> m_navigation;
    QMetaObject::Connection m_navigationConnection;
};
