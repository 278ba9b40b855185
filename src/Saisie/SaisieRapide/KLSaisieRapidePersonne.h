#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Dates/KLDate.h"
#include "Outils/Plateforme/KLResult.h"

#include <QString>

class MyDocument;

// The person typed in the person pane of a quick entry, before it exists:
// its names, sex, occupation, signature and flags. The quick-entry windows
// create it only when their entry is validated.
struct KLSaisieRapidePersonne {
    QString nom;
    QString prenoms;
    qint64 sexe = KLIndividu::kSexeIndetermine;
    QString profession;
    int signature = 0;
    // The further names and numbers of the person panel of a new person.
    QString prefixe;
    QString suffixe;
    QString surnom;
    QString titre;
    QString numero;
    int filiation = 0;
    // The usual first name chosen in the menu, or -1 when none was.
    qint64 prenomUsuelID = -1;
    bool confidentiel = false;
    bool marque = false;
    bool sansPosterite = false;
    bool sansAlliance = false;
    bool secondaire = false;

    // Whether the typed surname, trimmed, is not empty.
    bool hasNom() const { return !nom.trimmed().isEmpty(); }
    // The trimmed surname, then one space and the trimmed first names when
    // there are any.
    QString strNomPrenoms() const;

    // Writes the person with undo: the surname's dictionary entry is found
    // or made, the texts are trimmed. When ageSurActe is not empty, a
    // calculated birth is derived from it at the date of the event. The
    // person's identifier, or the error that kept it from being written.
    KLResult<qint64> createIndividu(
        MyDocument *document, const QString &ageSurActe = {}, const KLDate &dateEvent = {}) const;
};
