#pragma once

#include "Arbres/Arbre/KLArbreDesignerMaker.h"

#include <QPointer>

class KLArbreCreationBaseController;

// Opens the theme designers: the classic one fake-modal over the window it
// came from, released once it closes; the illustrated and the fan one
// shown beside it, a new one of a kind closing and replacing the earlier.
class KLArbreCreationThemesMaker : public KLArbreDesignerMaker
{
public:
    ~KLArbreCreationThemesMaker() override;
    void openDesigner(Designer designer) override;

    // The designer of the kind open now, if any.
    KLArbreCreationBaseController *designer(Designer designer) const;

private:
    QPointer<KLArbreCreationBaseController> m_classique;
    QPointer<KLArbreCreationBaseController> m_graphique;
    QPointer<KLArbreCreationBaseController> m_eventail;
};
