#pragma once

// A family file with the surname and first-name dictionaries of a small
// family: twenty surnames with particles, apostrophes, hyphens, accents and
// two variant groups, hyphenated first names and a first-name group, and the
// persons who bear them with their births. Entries are saved through their
// records, so that their sort and search forms are the program's own.

#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Dates/CV5Date.h"
#include "support/KLFamilyFileFixture.h"

#include <QString>
#include <QStringList>

// The entries and persons, for any test's family file.
struct KLNameDictionaryData {
    // Surnames. Group 1002: Laverne (principal), de la Verne, La Verne.
    // Group 1010: Dupont (principal), Dupond. Nobody bears Durand, du Bois,
    // Leroy and Tabouret.
    enum Nom : qint64 {
        DeLaVerne = 1001,
        Laverne,
        LaVerne,
        DArc,
        OApostropheNeil,
        OEspaceNeil,
        Oneil,
        Martin,
        MartinDupont,
        Dupont,
        Dupond,
        Lefevre,
        Bouvier,
        Tabouret,
        Boulanger,
        VanDerBerg,
        Durand,
        Eluard,
        DuBois,
        Leroy,
    };
    // First names. Group 2001: Jean (principal), Jehan. Nobody bears Pierre
    // and Elise.
    enum Prenom : qint64 {
        Jean = 2001,
        JeanPierre,
        Marie,
        MarieAnne,
        Anne,
        AnneSophie,
        EliseAccent, // "Élise"
        Jehan,
        Pierre,
        Elise, // "Elise"
    };

    // Fills the dictionaries of the document's open family file.
    static void fill(MyDocument &document)
    {
        const auto seed
            = [&document](const QString &sql) { KLFamilyFileFixture::seed(document.connection(), sql); };
        // The persons first, so that saving each surname gives its bearers
        // their sort form.
        struct Person {
            qint64 codeID;
            qint64 nom;
            const char *prenoms;
            QList<qint64> liens;
            int annee; // 0: no dated birth
        };
        const Person persons[] = {
            { 3001, DeLaVerne, "Jean", { Jean }, 1850 },
            { 3002, DeLaVerne, "Marie-Anne", { MarieAnne }, 1870 },
            { 3003, DeLaVerne, "Jean-Pierre", { JeanPierre }, 1900 },
            { 3004, Laverne, "Anne", { Anne }, 1880 },
            { 3005, LaVerne, "Anne-Sophie", { AnneSophie }, 0 },
            { 3006, DArc, "Jehan", { Jehan }, 1412 },
            { 3007, OApostropheNeil, "Marie", { Marie }, 1920 },
            { 3008, OEspaceNeil, "Marie Anne", { Marie, Anne }, 1925 },
            { 3009, Oneil, "Élise", { EliseAccent }, 1930 },
            { 3010, Martin, "Jean", { Jean }, 1800 },
            { 3011, Martin, "Jean", { Jean }, 1800 },
            { 3012, MartinDupont, "Anne", { Anne }, 1950 },
            { 3013, Dupont, "Jean (dit Jeannot)", { Jean }, 1700 },
            { 3014, Dupond, "Jehan", { Jehan }, 1710 },
            { 3015, Lefevre, "Marie", { Marie }, 0 },
            { 3016, Bouvier, "Anne", { Anne }, 1890 },
            { 3017, Boulanger, "Marie", { Marie }, 1895 },
            { 3018, VanDerBerg, "Jean-Pierre", { JeanPierre }, 1960 },
            { 3019, Eluard, "Anne-Sophie", { AnneSophie }, 1895 },
        };
        QString sql;
        qint64 lien = 4001;
        for (const Person &p : persons) {
            const double tri
                = p.annee ? double(CV5Date::GregorienVersSdn(p.annee, 6, 15)) * 1440.0 : 100000000000.0;
            sql += QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, PrenomsUCD, "
                                  "MainEventNaissanceTri) VALUES (%1, %2, '%3', '%4', %5);")
                       .arg(p.codeID)
                       .arg(p.nom)
                       .arg(QString::fromUtf8(p.prenoms), QString::fromUtf8(p.prenoms).toUpper())
                       .arg(tri, 0, 'f', 1);
            for (const qint64 prenom : p.liens)
                sql += QStringLiteral(
                    "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (%1, %2, %3);")
                           .arg(lien++)
                           .arg(p.codeID)
                           .arg(prenom);
        }
        seed(sql);
        const char *const noms[] = { "de la Verne", "Laverne", "La Verne", "d'Arc", "O'Neil", "O Neil",
            "Oneil", "Martin", "Martin-Dupont", "Dupont", "Dupond", "Lefèvre", "Bouvier", "Tabouret",
            "Boulanger", "van der Berg", "Durand", "Éluard", "du Bois", "Leroy" };
        for (int i = 0; i < 20; ++i) {
            KLNom nom(&document);
            nom.setCodeID(DeLaVerne + i);
            nom.setNom(QString::fromUtf8(noms[i]));
            ASSERT_TRUE(klShown(nom.saveNom())) << noms[i];
        }
        const char *const prenoms[] = { "Jean", "Jean-Pierre", "Marie", "Marie-Anne", "Anne", "Anne-Sophie",
            "Élise", "Jehan", "Pierre", "Elise" };
        for (int i = 0; i < 10; ++i) {
            KLPrenom prenom(&document);
            prenom.setCodeID(Jean + i);
            prenom.setPrenom(QString::fromUtf8(prenoms[i]));
            ASSERT_TRUE(klShown(prenom.savePrenom())) << prenoms[i];
        }
        seed(QStringLiteral("UPDATE Noms SET Rattachement = 1002 WHERE CodeID IN (1001, 1002, 1003);"
                            "UPDATE Noms SET Rattachement = 1010 WHERE CodeID IN (1010, 1011);"
                            "UPDATE Prenoms SET Rattachement = 2001 WHERE CodeID IN (2001, 2008);"));
    }
};

class KLNameDictionaryFixture : public KLShippedFamilyFileFixture, public KLNameDictionaryData
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        fill(familyDocument());
    }

    qint64 number(const QString &sql) { return scalar(familyConnection(), sql).toLongLong(); }
    QString text(const QString &sql) { return scalar(familyConnection(), sql); }
    // The group value of an entry.
    qint64 rattachementNom(qint64 codeID)
    {
        return number(QStringLiteral("SELECT Rattachement FROM Noms WHERE CodeID = %1").arg(codeID));
    }
    qint64 rattachementPrenom(qint64 codeID)
    {
        return number(QStringLiteral("SELECT Rattachement FROM Prenoms WHERE CodeID = %1").arg(codeID));
    }
};
