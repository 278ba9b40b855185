#pragma once

#include <QVariantMap>

class KLEvenement;

// Which sections of the event panel's entry area are shown, from the entry
// display options (a present key, the decimal text of a section's tag, shows
// it), the event shown and whether the document shows hidden sections that
// hold data; and how the date and place rows share their room.
class KLSaisieEventLayoutRules
{
public:
    // Section tags of the display options.
    static constexpr int kTagBoutons = 27;
    static constexpr int kTagHeure = 20;
    static constexpr int kTagAges = 21;
    static constexpr int kTagSubdivision = 22;
    static constexpr int kTagInfos = 23;
    static constexpr int kTagCause = 26;
    // The gap between two fields of a row.
    static constexpr int kGap = 7;

    struct Sections {
        bool boutons = false;
        bool heure = false;
        bool ageIndi = false;
        bool agesUnion = false;
        bool subdivision = false;
        bool infos = false;
        bool cause = false;
        bool operator==(const Sections &) const = default;
    };

    // event: none when no event is shown.
    static Sections sections(
        const QVariantMap &options, const KLEvenement *event, bool showRubriquesMasquees);
    // Whether the shown event holds data in a section the options hide.
    static bool hasRubriquesMasquees(const QVariantMap &options, const KLEvenement *event);

    // The width of the date field in a row of that room with the time shown,
    // and of the place field with the subdivision shown.
    static int dateWidth(int room) { return ceilDiv(room - kGap, 1.5); }
    static int placeWidth(int room);

    static bool hasTag(const QVariantMap &options, int tag) { return options.contains(QString::number(tag)); }

private:
    static int ceilDiv(int value, double divisor);
};
