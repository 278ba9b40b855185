#pragma once

// A family file of five sources saved through the source records, a person
// with a birth and a baptism, and a transcription note on one source and a
// media link on another:
//   registre  "Registre paroissial"   document "Baptêmes", author "Curé Lebrun",
//                                      call number "GG 12", repository "AD 35"
//   etatCivil "État civil de Nantes"  document "Naissances", archive "Mairie"
//   recensement "Recensement 1851"    number "100% relevé", call number "6M_140"
//   abbe      "Notes de l'abbé Martin" author "Martin"             (a note)
//   livre     "Livre de famille"      author "Anne Le Goff"        (a media link)

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLSource.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

class KLSourcesFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        resetDefaults();
        ASSERT_TRUE(createFamilyDocument());
        registre = source([](KLSource &s) {
            s.setTitre(QStringLiteral("Registre paroissial"));
            s.setDocument(QStringLiteral("Baptêmes"));
            s.setAuteur(QStringLiteral("Curé Lebrun"));
            s.setCote(QStringLiteral("GG 12"));
            s.setRepository(QStringLiteral("AD 35"));
        });
        etatCivil = source([](KLSource &s) {
            s.setTitre(QStringLiteral("État civil de Nantes"));
            s.setDocument(QStringLiteral("Naissances"));
            s.setArchivage(QStringLiteral("Mairie"));
        });
        recensement = source([](KLSource &s) {
            s.setTitre(QStringLiteral("Recensement 1851"));
            s.setNumero(QStringLiteral("100% relevé"));
            s.setCote(QStringLiteral("6M_140"));
        });
        abbe = source([](KLSource &s) {
            s.setTitre(QStringLiteral("Notes de l'abbé Martin"));
            s.setAuteur(QStringLiteral("Martin"));
        });
        livre = source([](KLSource &s) {
            s.setTitre(QStringLiteral("Livre de famille"));
            s.setAuteur(QStringLiteral("Anne Le Goff"));
        });
        seed(QStringLiteral(
            "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) "
            "VALUES (9001, %1, 7, 'Transcription');"
            "INSERT INTO LiensMedias (CodeID, XrefProprietaire, XrefMedia) VALUES (9002, %2, 9003);")
                 .arg(abbe)
                 .arg(livre));
        anne = klNewPerson(familyDocument(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        naissance = event(KLEvenement::kNaissance);
        bapteme = event(KLEvenement::kBapteme);
        klEndTurn();
    }
    void TearDown() override
    {
        resetDefaults();
        KLShippedFamilyFileFixture::TearDown();
    }

    static void resetDefaults()
    {
        for (const char *key : { "KLSourcesDisclosure", "KLPrefsRechercheBeginDicoPickSources" })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(key));
    }

    template <typename Fill> qint64 source(Fill fill)
    {
        KLSource s(&familyDocument());
        fill(s);
        const auto saved = s.saveSource();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return s.codeID();
    }
    qint64 event(qint64 type)
    {
        KLEvenement e(&familyDocument());
        e.setCodeProprietaire(anne);
        e.setEventType(type);
        const auto saved = e.saveEvenement();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return e.codeID();
    }
    // A stored citation of the source by the event.
    qint64 cite(qint64 codeEvenement, qint64 codeSource, const QString &citation)
    {
        KLLienSource lien(&familyDocument());
        lien.setXrefProprietaire(codeEvenement);
        lien.setXrefSource(codeSource);
        lien.setCitation(citation);
        const auto saved = lien.saveLienSource();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return lien.codeID();
    }

    qint64 registre = 0;
    qint64 etatCivil = 0;
    qint64 recensement = 0;
    qint64 abbe = 0;
    qint64 livre = 0;
    qint64 anne = 0;
    qint64 naissance = 0;
    qint64 bapteme = 0;
};
