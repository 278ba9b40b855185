#pragma once

// Sources and their citations for the tests of the sources palette, saved
// through the program's own records.

#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/MyDocument.h"

#include <gtest/gtest.h>

// The new source's identifier (0 when the save failed, which fails the test).
inline qint64 klNewSource(MyDocument &document, const QString &titre, bool privee = false,
    const QString &auteur = {}, const QString &archivage = {})
{
    KLSource source(&document);
    source.setTitre(titre);
    source.setSourcePrivee(privee);
    source.setAuteur(auteur);
    source.setArchivage(archivage);
    const auto saved = source.saveSource();
    EXPECT_TRUE(saved.ok());
    return saved.ok() ? source.codeID() : 0;
}

// Cites the source on the event, whose citation count follows.
inline void klCiteSource(MyDocument &document, qint64 source, qint64 evenement)
{
    KLLienSource lien(&document);
    lien.setXrefSource(source);
    lien.setXrefProprietaire(evenement);
    EXPECT_TRUE(lien.saveLienSource().ok());
    EXPECT_TRUE(KLRequeteSources(&document).majNbSourcesForEvenementId(evenement));
}
