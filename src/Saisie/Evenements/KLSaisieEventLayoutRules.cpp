/*
 * Works out which sections of the entry area are shown and how wide the fields of its shared rows
 * are, without keeping any state. sections and hasRubriquesMasquees read the same options and
 * event texts from two sides, what to show and what stays hidden though filled, so a change to one
 * concerns the other.
 */
#include "Saisie/Evenements/KLSaisieEventLayoutRules.h"

#include "Database/Objets DB/KLEvenement.h"

#include <cmath>

namespace
{

bool filled(const QString &text)
{
    // Blanks alone count as empty, so a stray space reveals no section.
    return !text.trimmed().isEmpty();
}

constexpr qint64 kNaissance = 4;
constexpr qint64 kDeces = 12;

} // namespace

KLSaisieEventLayoutRules::Sections KLSaisieEventLayoutRules::sections(
    const QVariantMap &options, const KLEvenement *event, bool showRubriquesMasquees)
{
    // hidden implies an event, which lets the tests below read through the pointer after it.
    const bool hidden = showRubriquesMasquees && event;
    Sections shown;
    shown.boutons = hasTag(options, kTagBoutons);
    shown.infos = hasTag(options, kTagInfos);
    shown.cause = event && event->eventType() == kDeces
        && (hasTag(options, kTagCause) || (hidden && filled(event->cause())));
    shown.heure = hasTag(options, kTagHeure) || (hidden && filled(event->timeGed()));
    const bool ages = hasTag(options, kTagAges);
    if (!event) {
        shown.ageIndi = ages;
    } else if (event->isIndividualEvent()) {
        // The age option does not apply to a birth, but an age entered there still shows when
        // hidden sections are revealed.
        shown.ageIndi = (ages && event->eventType() != kNaissance) || (hidden && filled(event->ageSurActe()));
    } else {
        shown.agesUnion = ages || (hidden && (filled(event->ageLui()) || filled(event->ageElle())));
    }
    shown.subdivision = hasTag(options, kTagSubdivision) || (hidden && filled(event->subdivision()));
    return shown;
}

bool KLSaisieEventLayoutRules::hasRubriquesMasquees(const QVariantMap &options, const KLEvenement *event)
{
    if (!event)
        return false;
    if (!hasTag(options, kTagHeure) && filled(event->timeGed()))
        return true;
    if (!hasTag(options, kTagAges)) {
        if (event->isIndividualEvent() ? filled(event->ageSurActe())
                                       : filled(event->ageLui()) || filled(event->ageElle()))
            return true;
    }
    if (!hasTag(options, kTagSubdivision) && filled(event->subdivision()))
        return true;
    return !hasTag(options, kTagCause) && filled(event->cause());
}

int KLSaisieEventLayoutRules::placeWidth(int room)
{
    // Rounded up: a room of 108 leaves 101 after the gap and gives 61, where dateWidth gives 68.
    return int(std::ceil(0.6 * (room - kGap)));
}

int KLSaisieEventLayoutRules::ceilDiv(int value, double divisor)
{
    return int(std::ceil(value / divisor));
}
