#pragma once

#include "Database/Requetes/Requester/KLRequester.h"

// The search over the events of a family file (table "Evenements").
//
// Event filters (200 to 210, 212) test the event itself and become the one
// filter view of event identifiers. Owner filters (3, 4, 5, 8, 9, 11, 211,
// 213, 214) test the person who owns the event, the event's individual or
// either spouse of the event's union: they only mark the search as
// owner-related, and the result step then reads the column view through the
// owner union, three selections joined by UNION (the individual's events, the
// union's events by the husband, by the wife) that apply the owner
// conditions and carry the owner's name columns. A union event whose two
// spouses pass gives one row, or one per spouse when owner columns are
// selected; with the owner's identifier selected and no owner filter that
// can give a person several rows, the selections cannot overlap and are
// joined by UNION ALL. Result and sort columns 101 to 120; a sort key that
// does not order brings its columns alone. Rows that go to a row sink are
// sorted by the requester (KLRequester::selectRowsOrdered). The result
// limit is not applied: the lists that use this search show every row.
class KLRequesterEvenement : public KLRequester
{
public:
    KLRequesterEvenement(
        MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection = {});

    // Set by an owner filter in the filter step (which clears it first) or
    // by an owner column in the column step.
    bool isFiltreSurIndividu() const { return m_isFiltreSurIndividu; }

protected:
    bool verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const override;
    qint64 executeFiltresChampPropre(QList<KLFiltre> &filtres) override;
    void executeColonnesWithOnlyID(bool withOnlyID) override;
    QVariantList executeResults(const QList<KLColonneTri> &tri, bool withOnlyID) override;

private:
    // The condition of an event filter on "Evenements" (empty when its
    // comparison adds none); the place join goes into from.
    QString eventCondition(const KLFiltre &filtre, QString &from);
    // The condition of an owner filter on the owner "indi" (empty when its
    // comparison adds none); its join goes into joins. rank names the
    // filter's own aliases.
    QString ownerCondition(const KLFiltre &filtre, int rank, QString &joins) const;

    bool m_isFiltreSurIndividu = false;
};
