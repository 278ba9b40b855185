#pragma once

#include "Dictionnaires/KLDictionaryBrowser.h"

class KLLieu;

// The place dictionary: the places of "Lieux" searched in their five
// search columns (town, place code, department, region, country) by the
// folded text, in which "-" is a space, "'" is dropped and St / Ste are
// Saint / Sainte, as the places' own search columns are built. A place's
// uses are the events held there; removing a place keeps its events
// without place; replacing one moves its events, media links and note to
// the target and deletes it.
class KLDicoLieuxBrowser : public KLDictionaryBrowser
{
    Q_OBJECT
public:
    explicit KLDicoLieuxBrowser(MyDocument *document, QObject *parent = nullptr);

    // The entry of a place: stored the town as typed, display the town as
    // shown; values "ville", "codeLieu", "departement", "region", "pays"
    // as displayed and "latitude", "longitude" ("%f", empty for 0).
    static KLDictionaryEntry entryOf(const KLLieu &lieu);
    KLDictionaryEntry loadEntry(qint64 codeID) const override;
    // In one statement for the places, then the attachment flags.
    QList<KLDictionaryEntry> loadEntries(const QList<qint64> &codeIDs) const override;
    // The icon columns, then the five texts and the two coordinates, each
    // with its order.
    QList<KLDictionaryColumn> columns() const override;
    // Upper case without diacritics, folded as the search columns are.
    QString searchForm(const QString &text) const override;
    // Places are not unique by town: no rename is refused.
    qint64 codeIDWithSameForm(const QString &text) const override
    {
        Q_UNUSED(text)
        return 0;
    }
    // The places alone whose search columns match the text in upper case
    // without diacritics, unfolded (St stays St).
    QList<qint64> variantCandidates(qint64 currentID, const QString &text, bool beginsWith) const override;
    // The events held at the place, in date order.
    QList<qint64> utilisations(qint64 codeID) const override;
    // The dated events of the place; for 0 (no place selected) the dated
    // events without place.
    QList<double> statistique(qint64 codeID) const override;
    // The principal's stored town for a variant, else the place's own.
    QString principalCaption(const KLDictionaryEntry &current) const override;

protected:
    KLResult<void> deleteEntry(qint64 codeID) override;
    KLResult<void> replaceUses(qint64 oldID, qint64 newID) override;
};
