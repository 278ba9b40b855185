#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>

#include <memory>

class KLModeleFiche;

// One shipped card or book model: its kind and name, and the model itself
// (a KLModeleLivre for kinds 4 and 5), with its margins, gutter and column
// spacing in centimetres.
struct KLModeleFicheIntegre {
    qint32 typeFiche = 0;
    QString nom;
    std::shared_ptr<KLModeleFiche> modele;
};

// Every shipped model, kind by kind.
QList<KLModeleFicheIntegre> modelesFichesIntegres();

// Writes every shipped model with the program's model writer, with the
// centimetre as the unit, into "<dossier>/Documents/Fiches/<kind folder>/
// <name>.plist", and its preview picture beside it as "<name>.png",
// replacing what is there. The unit setting is left as it was.
KLResult<void> ecrireModelesFichesIntegres(const QString &dossier);
