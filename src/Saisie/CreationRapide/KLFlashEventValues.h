#pragma once

#include "Database/Objets DB/KLCoupleSourceLien.h"
#include "Database/Objets DB/KLLienIndividu.h"

#include <QList>
#include <QString>

// What a quick-entry panel holds for one event (the birth or the death of
// the person, the union's event) when the entry is validated: the texts as
// typed, the chosen place and the witnesses and citations kept in memory by
// the panel's lists until the event exists.
struct KLFlashEventValues {
    // The date as typed, not in its GEDCOM form: the creation converts it
    // (converting a GEDCOM text again can change the date).
    QString date;
    QString heure;
    QString subdivision;
    // Above 0 a place of the file, below 0 the reference gazetteer's entry
    // whose identifier is the opposite value, 0 none.
    qint64 idLieu = 0;
    qint64 typeEvent = 0;
    int etatRecherche = 0;
    bool prive = false;
    // The death's cause and the age written on the death record.
    QString cause;
    QString ageSurActe;
    // The husband's and the wife's ages written on the union's record.
    QString ageLui;
    QString ageElle;
    // Witness links (their origin is set to the event once it exists).
    QList<KLLienIndividu> temoins;
    // Citations with their sources (their owner is set to the event).
    QList<KLCoupleSourceLien> sources;

    // Empty values of an event of the type.
    static KLFlashEventValues ofType(qint64 type)
    {
        KLFlashEventValues values;
        values.typeEvent = type;
        return values;
    }

    // Whether the values make an event: a date, a place, a place detail, a
    // witness or a citation. A time, a cause or an age alone make none.
    bool makesEvent() const
    {
        return !date.trimmed().isEmpty() || idLieu != 0 || !subdivision.trimmed().isEmpty()
            || !temoins.isEmpty() || !sources.isEmpty();
    }
};
