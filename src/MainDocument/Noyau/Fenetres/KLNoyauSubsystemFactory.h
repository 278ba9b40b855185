#pragma once

#include "Saisie/Fenetres/KLSaisieSubsystemFactory.h"

#include <QPointer>

#include <map>

class KLCollectionView;

// The subsystem factory of the program with the lists of the family core:
// the spouses list fills its host, the children list fills its own with, on
// its left, the lines from the selected spouse to that spouse's children.
class KLNoyauSubsystemFactory : public KLSaisieSubsystemFactory
{
public:
    std::unique_ptr<KLNoyauListeInterface> createNoyauConjoints(MyDocument &document, QObject *host) override;
    std::unique_ptr<KLNoyauListeInterface> createNoyauEnfants(MyDocument &document, QObject *host) override;

    // The width of the lines between the two lists.
    static constexpr int kLiensWidth = 22;

private:
    // The spouses list of each document, for the lines drawn from it.
    std::map<const MyDocument *, QPointer<KLCollectionView>> m_conjointsLists;
};
