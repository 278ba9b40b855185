#pragma once

#include "Database/Requetes/Requester/KLRequester.h"

// The search over the places of a family file (table "Lieux"), for the
// places palette: filter 500 (a text in one place field or in all five,
// optionally widened to the variant groups of the places found), 501 (the
// places of one person's events and of its unions' events) and 502 (places
// that no event uses); result and sort columns 400 (identifier) and 401
// (town). No result limit.
class KLRequesterLieu : public KLRequester
{
public:
    KLRequesterLieu(MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection = {});

    // The condition of the text search on the place field (0 all five, 1
    // town, 2 department, 3 region, 4 country, 5 place code): the folded
    // text compared by the comparison (5 contains, 4 begins with, "%" and
    // "_" staying wildcards; any other equality), and with variants also
    // every place of the variant group of a matching place. Empty for a
    // field number outside 0 to 5.
    static QString strSQLRechercheAlphabetiqueSurChampLieu(
        int champ, const QString &texte, int typeComparaison, bool withVariantes);

protected:
    bool verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const override;
    qint64 executeFiltresChampPropre(QList<KLFiltre> &filtres) override;
    void executeColonnesWithOnlyID(bool withOnlyID) override;
    QVariantList executeResults(const QList<KLColonneTri> &tri, bool withOnlyID) override;
};
