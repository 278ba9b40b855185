/*
 * Builds the dynamic tree around the background object when it is a KLView, and leaves any other
 * object, null included, to the base factory.
 */
#include "MainDocument/ArbreDyn/Fenetres/KLArbreDynSubsystemFactory.h"

#include "MainDocument/ArbreDyn/Fenetres/KLViewFondArbreDyn.h"
#include "Outils/Controls/Fenetres/KLView.h"

std::unique_ptr<KLGestionArbreDynInterface> KLArbreDynSubsystemFactory::createGestionArbreDyn(
    MyDocument &document, QObject *vueFond)
{
    auto *view = qobject_cast<KLView *>(vueFond);
    if (!view)
        return KLSaisieEventSubsystemFactory::createGestionArbreDyn(document, vueFond);
    return std::make_unique<KLViewFondArbreDyn>(document, view);
}
