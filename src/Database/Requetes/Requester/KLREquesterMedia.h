#pragma once

#include "Database/Requetes/Requester/KLRequester.h"

// The search over the media of a family file (table "Medias"), for the
// media palette and the media dictionary: filters 300 to 306 (linked to a
// record of a kind), 307 (linked to one person), 308 (a kind of file, or
// private), 309 (linked to nothing), 310 (file name), 311 (used once at
// least) and 312 (the media of a person, of its events and unions, of their
// places and of the sources cited on their events); result and sort
// columns 200 to 207. Rows hold "CodeID" and "FileName" (result column 201
// is needed for rows). No result limit.
class KLREquesterMedia : public KLRequester
{
public:
    KLREquesterMedia(MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection = {});

protected:
    bool verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const override;
    qint64 executeFiltresChampPropre(QList<KLFiltre> &filtres) override;
    void executeColonnesWithOnlyID(bool withOnlyID) override;
    QVariantList executeResults(const QList<KLColonneTri> &tri, bool withOnlyID) override;
};
