#pragma once

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "MainDocument/KLCentrePersonNavigation.h"

#include <QList>

// The centre person of a document without window: the person last loaded.
class KLFixedCentrePerson : public KLCentrePersonNavigation
{
public:
    qint64 id = 0;
    qint64 indiCentralCodeID() const override { return id; }
    void loadPCWithCodeID(qint64 codeID, bool) override { id = codeID; }
    void removeIndiFromHisto(qint64, qint64) override { }
};

// The boxes of a tree that show a person, in creation order.
inline QList<KLArbreCaseIndividuView *> klBoxesOfPerson(const KLArbre &arbre, qint64 person)
{
    QList<KLArbreCaseIndividuView *> out;
    for (const auto &box : arbre.arrCasesIndi())
        if (box->mainIndi() && box->mainIndi()->codeID() == person)
            out << box.get();
    return out;
}
