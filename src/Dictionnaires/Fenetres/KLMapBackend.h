#pragma once

#include "Database/Moteur SQL/KLSharedData.h"

#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

// What a place's map view draws with. The map shows one of three kinds
// (0 an event's place, 1 the place being edited, where a click picks the
// point, 2 the place dictionary) and is moved by calls only: centring on
// coordinates, searching a place's names and centring on the answer, a
// marker on the place, a country's extent.
class KLMapBackend
{
public:
    virtual ~KLMapBackend() = default;

    // The widget the map paints on.
    virtual QWidget *widget() = 0;
    // False when the map cannot be drawn (its database is missing).
    virtual bool isUsable() const = 0;

    virtual int kind() const = 0;
    virtual void setKind(int kind) = 0;

    // Centres the map on the point (decimal degrees), at the zoom of a town.
    virtual void centreOn(double latitude, double longitude) = 0;
    // The point at the widget's centre.
    virtual QPointF centre() const = 0;
    // Centres the map on a place found by its names: the town in its
    // country, else (unless told not to) the country's extent. False when
    // nothing is found: the map stays where it is.
    virtual bool searchAndCentre(const KLPlaceParts &parts, bool countryFallback = true) = 0;
    // Shows the whole country of the name or code; false when unknown.
    virtual bool zoomToCountry(const QString &pays) = 0;
    // The place's marker (none: no marker).
    virtual void setMarker(std::optional<QPointF> latitudeLongitude) = 0;

    // Called with the point (latitude, longitude) of a left click on kind 1.
    virtual void setClickHandler(std::function<void(double latitude, double longitude)> handler) = 0;
};
