#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class KLArbreCaseContenu;

// One built-in box content model: its name (a localisation key), the codes of
// its person fields from top to bottom, and the tree kinds whose built-in
// folders hold it (0, 6 and 17 stand for the three folders).
struct KLContenuIntegre {
    QString nom;
    QList<int> champs;
    QList<int> types;
};

const QList<KLContenuIntegre> &contenusIntegres();

// The content of a model, its name fields in bold; the caller invalidates it.
std::shared_ptr<KLArbreCaseContenu> contenuIntegre(const KLContenuIntegre &modele);

// The model file of a model, as the program writes content models.
KLResult<QByteArray> archiveContenuIntegre(const KLContenuIntegre &modele);

// Writes every model file into "<dossier>/Arbres/Modeles/plist/Contenus/…" and
// its preview in each language into "<dossier>/Arbres/Modeles/<language>/Contenus/…",
// replacing what is there. The program's language is left as it was.
KLResult<void> ecrireContenusIntegres(const QString &dossier);
