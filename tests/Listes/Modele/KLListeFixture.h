#pragma once

// A family file of the shipped schema for the list model tests, with
// helpers that make surnames, persons with a dated birth and unions through
// the program's own records; today is 15 June 2024.

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

class KLListeFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLDate::setAujourdhui(QDate(2024, 6, 15));
        ASSERT_TRUE(createFamilyDocument());
        prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 1, 1);
        prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    }
    void TearDown() override
    {
        for (const QString &dossier : std::as_const(m_presetsBloques))
            QDir(dossier).removeRecursively();
        KLDate::setAujourdhui(QDate());
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    KLIndividusAExporter &filtre() { return *prefs->individusAExporter(); }

    qint64 nom(const QString &text)
    {
        KLNom n(&doc());
        n.setNom(text);
        EXPECT_TRUE(n.saveNom().ok());
        return n.codeID();
    }
    // An event of the person or union, saved; its identifier.
    qint64 evenement(qint64 owner, qint64 type, const QString &date, bool prive = false)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setPrive(prive);
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    // A person with a surname entry (0: none, written to the row after the
    // save, which wants one), a sex and a main birth (none without a date).
    qint64 personne(qint64 codeNom, const QString &prenoms, qint64 sexe, const QString &naissance = {},
        bool privee = false)
    {
        KLIndividu p(&doc());
        p.setCodeNom(codeNom > 0 ? codeNom : 1);
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        EXPECT_TRUE(p.saveIndividu().ok());
        if (!naissance.isEmpty()) {
            const qint64 e = evenement(p.codeID(), KLEvenement::kNaissance, naissance, privee);
            EXPECT_TRUE(doc().connection()->executeUpdate(
                QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = ?, MainEventNaissanceTri = ? "
                               "WHERE CodeID = ?"),
                { e, KLDate::sdnFromGedcom(naissance, QString()), p.codeID() }));
        }
        if (codeNom <= 0) {
            EXPECT_TRUE(doc().connection()->executeUpdate(
                QStringLiteral("UPDATE Individus SET CodeNom = 0, NomTri = '' WHERE CodeID = ?"),
                { p.codeID() }));
        }
        return p.codeID();
    }
    qint64 mariage(qint64 epoux, qint64 epouse)
    {
        KLUnion u(&doc());
        u.setEpouxID(epoux);
        u.setEpouseID(epouse);
        EXPECT_TRUE(u.saveUnionWithoutUndo().ok());
        return u.codeID();
    }
    void sql(const QString &statement, const QVariantList &values = {})
    {
        ASSERT_TRUE(doc().connection()->executeUpdate(statement, values)) << qPrintable(statement);
    }
    QList<qint64> hand(const QString &sql)
    {
        QList<qint64> ids;
        auto rs = doc().connection()->executeQuery(sql);
        EXPECT_TRUE(rs) << qPrintable(sql);
        while (rs && rs->next())
            ids.append(rs->longLongIntForColumnIndex(0));
        return ids;
    }

    // A folder in the place of the user's preset file of that name (as the
    // user folder of the list kind holds it), so that saving the preset fails
    // even for root; removed by removePresetBlocks or at the end of the test.
    QString blockUserPreset(int typeListe, const QString &nomFichier)
    {
        const QString dossier
            = QDir(KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(typeListe).toLocalFile())
                  .filePath(nomFichier);
        EXPECT_TRUE(QDir().mkpath(dossier)) << qPrintable(dossier);
        m_presetsBloques.append(dossier);
        return dossier;
    }
    void removePresetBlocks()
    {
        for (const QString &dossier : std::as_const(m_presetsBloques))
            EXPECT_TRUE(QDir(dossier).removeRecursively()) << qPrintable(dossier);
        m_presetsBloques.clear();
    }

    std::unique_ptr<KLListePreferences> prefs;

private:
    QStringList m_presetsBloques;
};
