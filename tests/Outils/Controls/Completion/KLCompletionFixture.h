/*
 * Builds the data shared by completion tests: a family document filled by saving records, and two
 * reference databases written from SQL scripts into the test's folder. SetUp goes in order,
 * because persons need a surname's id and events need a person's and a place's. The ids and name
 * lists it gathers stay in the members for the tests to compare with. The helpers below give an
 * engine loaded for a text, the rows it shows, and an independent filter to check them against.
 * TearDown puts the user setting back and releases the reference data.
 */
#pragma once

// A family file for the completion tests, filled through the records' own
// saves: first names with accented twins, surnames, professions, places (two
// "Saint-Malo" in two departments), persons with prefixes, events with
// subdivisions, sources; and the reference lists of the small fixture with a
// gazetteer of three towns (Paris, Saint-Malo, Alès), completed in France.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/KLCompletionEngine.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLReferenceData.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <memory>

class KLCompletionFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base set-up goes first: the document and the root folder used below are inherited
        // from it.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Both SQL scripts are turned into database files before the scoped object is built from
        // their paths. The object is kept as a member so that it lasts for the whole test, until
        // TearDown resets it.
        m_reference = std::make_unique<KLScopedReferenceData>(
            referenceFile(QStringLiteral("data_Kinloom")), referenceFile(QStringLiteral("dataLieuxKinloom")));
        // Opens the file that referenceFile() has just written, by the same path, and keeps only
        // three rows of its communes table, so the towns a test can expect are known.
        auto gazetteer
            = KLDatabase::databaseWithPath(root.path() + QStringLiteral("/dataLieuxKinloom.sqlite"));
        ASSERT_TRUE(gazetteer->open());
        ASSERT_TRUE(gazetteer->executeUpdate(
            QStringLiteral("DELETE FROM communes WHERE id NOT IN (80503, 86011, 56418)")));
        gazetteer->close();
        auto &defaults = KLUserDefaults::standardUserDefaults();
        // The defaults are one object shared by the process, so the former value is kept for
        // TearDown; without that, later tests would run with France alone.
        m_formerCountries = defaults.objectForKey(QStringLiteral("KLPrefsCompletionLieux"));
        defaults.setObject(QStringList { QStringLiteral("FR") }, QStringLiteral("KLPrefsCompletionLieux"));

        // The pairs are chosen to catch loose matching: Hélène and Helene differ by accents only,
        // while A_b with Axb and 5% with 5x differ where the first holds an SQL LIKE wildcard. A
        // typed "A_" taken as a raw pattern would bring Axb too.
        for (const char *name :
            { "Marie", "Marguerite", "Louis", "Hélène", "Helene", "A_b", "Axb", "5%", "5x" })
            prenoms << QString::fromUtf8(name);
        for (const QString &p : prenoms) {
            KLPrenom prenom(&familyDocument());
            prenom.setPrenom(p);
            ASSERT_TRUE(prenom.savePrenom().ok()) << qPrintable(p);
        }
        // One profession is the beginning of another, and one starts with a small letter, so both
        // prefix matches and case show.
        for (const char *name : { "Marchand de vin", "Marchand", "laboureur", "Vigneron" })
            professions << QString::fromUtf8(name);
        for (const QString &p : professions) {
            KLProfession profession(&familyDocument());
            profession.setNomsProfession(p);
            ASSERT_TRUE(profession.saveProfession().ok()) << qPrintable(p);
        }
        // McDonald comes first on purpose of order: nomIds.first() is the surname given to each
        // person below.
        for (const char *name : { "McDonald", "Martin", "de Martel", "Lamartine" }) {
            KLNom nom(&familyDocument());
            nom.setNom(QString::fromUtf8(name));
            ASSERT_TRUE(nom.saveNom().ok()) << name;
            nomIds << nom.codeID();
        }
        // The same town name twice, told apart by code and department only.
        stMaloIlle = place("Saint-Malo", "35400", "Ille-et-Vilaine");
        stMaloMorbihan = place("Saint-Malo", "56000", "Morbihan");
        paris = place("Paris", "75001", "Paris");
        parigne = place("Parigné", "35133", "Ille-et-Vilaine");
        quimper = place("Quimper", "29000", "Finistère");

        // Four persons with one surname and one title; only the prefix varies, with "de" and "De"
        // differing by case alone.
        for (const char *prefixe : { "de", "De", "du", "van der" }) {
            KLIndividu person(&familyDocument());
            person.setCodeNom(nomIds.first());
            person.setPrefixe(QString::fromUtf8(prefixe));
            person.setTitre(QStringLiteral("Comte"));
            ASSERT_TRUE(person.saveIndividu().ok());
            personIds << person.codeID();
        }
        for (const char *subdivision : { "Rue Haute", "rue haute", "Rue Basse", "Quai Duguay-Trouin" }) {
            KLEvenement event(&familyDocument());
            // The events all belong to the first person and the Ille-et-Vilaine Saint-Malo, so the
            // Morbihan one has no subdivision from here.
            event.setCodeProprietaire(personIds.first());
            event.setEventType(4);
            event.setCodeLieu(stMaloIlle);
            event.setSubdivision(QString::fromUtf8(subdivision));
            ASSERT_TRUE(event.saveEvenement().ok());
        }
    }

    void TearDown() override
    {
        // The setting is restored first; the reference data, whose files lie under the root
        // folder, is released before the base tear-down.
        KLUserDefaults::standardUserDefaults().setObject(
            m_formerCountries, QStringLiteral("KLPrefsCompletionLieux"));
        m_reference.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    qint64 place(const char *ville, const char *code, const char *departement)
    {
        // Saves one place in France and returns its id. A failed save is reported with EXPECT,
        // since ASSERT cannot be used in a function that returns a value.
        KLLieu lieu(&familyDocument());
        lieu.setVille(QString::fromUtf8(ville));
        lieu.setCodeLieu(QString::fromUtf8(code));
        lieu.setDepartement(QString::fromUtf8(departement));
        lieu.setPays(QStringLiteral("France"));
        const auto saved = lieu.saveLieu();
        EXPECT_TRUE(saved.ok()) << ville;
        return lieu.codeID();
    }

    // The small reference fixture written as a database in the test's folder.
    QString referenceFile(const QString &name)
    {
        // For "data_Kinloom" this reads fixtures/refdb/data_Kinloom.sql and writes
        // data_Kinloom.sqlite in the root folder.
        const QString path = root.path() + QLatin1Char('/') + name + QStringLiteral(".sqlite");
        QFile script(
            QStringLiteral(KINLOOM_TEST_DATA_DIR "/fixtures/refdb/") + name + QStringLiteral(".sql"));
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        auto db = KLDatabase::databaseWithPath(path);
        EXPECT_TRUE(db->open());
        EXPECT_EQ(db->executeScript(QString::fromUtf8(script.readAll())), 0);
        // Closed before the path is handed back, so that callers open the finished file through
        // their own connection.
        db->close();
        return path;
    }

    // Every row's text as the list shows it.
    static QStringList rows(const KLCompletionEngine &engine)
    {
        QStringList out;
        for (qint64 row = 0; row < engine.nbRangsTotal(); ++row)
            out << engine.rowText(row);
        return out;
    }

    // The brute-force filter: the names whose search form begins with the
    // text's, ordered by search form.
    static QStringList beginningWith(const QStringList &names, const QString &typed)
    {
        // Both sides are reduced to the search form, so case and accents do not count. Empty text
        // gives an empty key, with which each name begins, so the whole list comes back sorted.
        const QString key = KLStringCat::upperCaseNoDiacritic(typed);
        QStringList found;
        for (const QString &name : names)
            if (KLStringCat::upperCaseNoDiacritic(name).startsWith(key))
                found << name;
        // The sort is stable: names with equal search forms keep the order they had in the list
        // passed in.
        std::stable_sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
            return KLStringCat::upperCaseNoDiacritic(a) < KLStringCat::upperCaseNoDiacritic(b);
        });
        return found;
    }
    static QStringList tabbed(const QStringList &texts)
    {
        QStringList out;
        for (const QString &t : texts)
            out << QLatin1Char('\t') + t;
        return out;
    }
    static QString text(const char *key)
    {
        return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
    }

    // A negative caret, the default, stands for the end of the typed text. The document is set
    // before load(), which looks up the candidates.
    KLCompletionEngine engineFor(int kind, const QString &typed, qint64 caret = -1)
    {
        KLCompletionEngine engine;
        engine.setDocument(&familyDocument());
        engine.load(kind, typed, caret < 0 ? typed.size() : caret);
        return engine;
    }

    QStringList prenoms;
    QStringList professions;
    // In order of saving, so first() is McDonald.
    QList<qint64> nomIds;
    QList<qint64> personIds;
    qint64 stMaloIlle = 0;
    qint64 stMaloMorbihan = 0;
    qint64 paris = 0;
    qint64 parigne = 0;
    qint64 quimper = 0;

private:
    std::unique_ptr<KLScopedReferenceData> m_reference;
    QVariant m_formerCountries;
};
