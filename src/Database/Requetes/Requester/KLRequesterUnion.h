#pragma once

#include "Database/Requetes/Requester/KLRequester.h"

// The search over the unions of a family file (table "Unions"), for the
// union lists: filters 8 (a spouse carries a Sosa number of the root
// person), 202, 203 and 205 to 210 (the main marriage's date and place) and
// 400 (couples with a missing partner); result columns 101, 103 to 107 (the
// main marriage) and 300 to 309 (the union and its spouses), sort keys of
// the same numbers. Rows without a value sort last in both directions, but
// for the note, which sorts on its flag alone. No result limit.
class KLRequesterUnion : public KLRequester
{
public:
    KLRequesterUnion(MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection = {});

protected:
    bool verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const override;
    qint64 executeFiltresChampPropre(QList<KLFiltre> &filtres) override;
    void executeColonnesWithOnlyID(bool withOnlyID) override;
    QVariantList executeResults(const QList<KLColonneTri> &tri, bool withOnlyID) override;
};
