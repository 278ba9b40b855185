// The command files for the publishing application, and how that
// application is found and started.
#include "Imports-Exports/Exports/QZ/KLExportQZTestSupport.h"

#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Imports-Exports/Exports/QZ/KLQZCommande.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLWaitFor.h"

#include <QFileInfo>

namespace
{

QString decoded(const QByteArray &bytes)
{
    return KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding)->decode(bytes).value_or(QString());
}

// A launcher that keeps what it was asked to start.
struct Launches {
    QStringList files;
    QStringList programs;
    KLQZCommande::Launcher previous;
    Launches()
    {
        // The lambda holds this object's address, so a Launches has to stay where it was built for
        // as long as its launcher is installed.
        previous = KLQZCommande::setLauncher([this](const QString &program, const QString &file) {
            programs << program;
            files << file;
            // Reports a successful start although no process is run, so the caller goes on as it
            // would with the real application.
            return true;
        });
    }
    // Without this, later tests would start files through a lambda whose object is gone.
    ~Launches() { KLQZCommande::setLauncher(std::move(previous)); }
};

} // namespace

TEST(KLQZCommandeTest, PublishFormNamesTheScriptWithoutItsFolder)
{
    struct Case {
        bool miseAJour;
        const char *valeur;
    };
    for (const Case &c : { Case { false, "non" }, Case { true, "oui" } }) {
        const QString form
            = KLQZCommande::formePublication(QStringLiteral("/home/anne/Famille.kmw"), c.miseAJour);
        const QStringList lines = form.split(QLatin1Char('\n'));
        // Five lines each closed by a line feed split into six pieces, the last one empty. The
        // assertion also keeps at() from going past the end of a shorter list.
        ASSERT_EQ(lines.size(), 6) << form.toStdString();
        EXPECT_EQ(lines.at(0), QStringLiteral("Commande=Publier Fichier"));
        EXPECT_EQ(lines.at(1), QString());
        EXPECT_EQ(lines.at(2), QStringLiteral("CheminFichier=Famille.sql"));
        EXPECT_TRUE(lines.at(3).startsWith(QLatin1String("CheminFichierOriginal=")));
        // The slashes come out as colons: /home/anne/Famille.kmw ends as :home:anne:Famille.kmw,
        // and whatever stands before the first of these colons is left open here.
        EXPECT_TRUE(lines.at(3).endsWith(QLatin1String(":home:anne:Famille.kmw")));
        EXPECT_EQ(lines.at(4), QStringLiteral("FichierMisAJour=") + QLatin1String(c.valeur));
        EXPECT_EQ(lines.at(5), QString());
    }
}

// The form has one key to a line, so a value that kept its line break would start a line of its
// own, here a second Commande. Each break character is replaced singly: the CR LF pair in the
// first names leaves two spaces, the CR after Brest leaves one.
TEST(KLQZCommandeTest, LineBreaksInAValueBecomeSpaces)
{
    KLQZCommande::Recherche r;
    r.cas = 1;
    r.nom = QStringLiteral("DU\nPONT");
    r.prenoms = QStringLiteral("Jean\r\nCommande=Publier Fichier");
    r.lieu = true;
    r.ville = QStringLiteral("Brest\r");
    EXPECT_EQ(KLQZCommande::formeRecherche(r),
        QStringLiteral(
            "Commande=Recherche Naissance\n\nNom=DU PONT\nPrenoms=Jean  Commande=Publier Fichier\n\n"
            "EvenementLieuCommune=Brest \n"));
}

TEST(KLQZCommandeTest, TheCommandFileIsWrittenWholeInMacRoman)
{
    const auto written = KLQZCommande::ecrire(QStringLiteral("Nom=Béranger\n"));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(QFileInfo(written.value()).fileName(), QStringLiteral("KinloomToVeltor.xqz"));
    EXPECT_EQ(
        QFileInfo(written.value()).absolutePath(), QFileInfo(KLQZCommande::dossier()).absoluteFilePath());
    // In Mac OS Roman é is the single byte 8E, where UTF-8 would have written two. The escape ends
    // by itself because r is not a hexadecimal digit.
    EXPECT_EQ(KLFamilyFileFixture::readFile(written.value()), QByteArray("Nom=B\x8Eranger\n"));
}

TEST(KLQZCommandeTest, TheNamedExecutableIsStartedWithTheFileAsItsOneArgument)
{
    KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    QTemporaryDir dir;
    const QString stub = dir.filePath(QStringLiteral("stub"));
    const QString out = dir.filePath(QStringLiteral("argument"));
    // The stub writes the number of its arguments and the first one to a temporary name and then
    // renames it, so the file the test waits for appears with its content complete.
    KLFamilyFileFixture::writeFile(stub,
        QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
            .arg(out)
            .toUtf8());
    // Not executable yet: not installed.
    d.setString(stub, QStringLiteral("KLPrefsVeltorExecutable"));
    EXPECT_FALSE(KLQZCommande::executable().has_value());
    ASSERT_TRUE(QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_EQ(KLQZCommande::executable().value_or(QString()), stub);
    EXPECT_TRUE(KLAppController::isQZInstalled(false));

    // A shell would cut this name at the spaces and the semicolon and run the part in parentheses;
    // it arrives unchanged only when the program gets it directly as one argument.
    const QString file = dir.filePath(QStringLiteral("a file; $(touch x).xqz"));
    EXPECT_TRUE(KLQZCommande::lancer(file));
    ASSERT_TRUE(klWaitFor([&out] { return QFileInfo::exists(out); }));
    EXPECT_EQ(QString::fromUtf8(KLFamilyFileFixture::readFile(out)), QStringLiteral("1|") + file);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x"))));

    // A named executable that is not there: not installed, even when the
    // path would find one.
    d.setString(dir.filePath(QStringLiteral("missing")), QStringLiteral("KLPrefsVeltorExecutable"));
    EXPECT_FALSE(KLAppController::isQZInstalled(false));
    d.removeObjectForKey(QStringLiteral("KLPrefsVeltorExecutable"));
}

class KLQZRechercheTest : public KLExportQZFixture
{
protected:
    void SetUp() override
    {
        KLExportQZFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // rows would be seeded into a document that was not created.
        if (HasFatalFailure())
            return;
        // Person 1 has two unions and different towns for birth and death, person 2 is born in a
        // place with a country only, and person 4 has neither event nor union.
        seed(QStringLiteral(R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (10, 'MORVAN', 'MORVAN	MORVAN'), (11, 'KERBRAT', 'KERBRAT	KERBRAT'),
  (12, 'TANGUY', 'TANGUY	TANGUY');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodeMainEventNaissance, CodeMainEventDeces)
  VALUES (1, 10, 'Pierre', 109, 200, 201);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodeMainEventNaissance) VALUES (2, 11, 'Marie', 102, 202);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (3, 12, 'Anne', 102), (4, 10, 'Paul', 109);
INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (100, 1, 2), (101, 1, 3);
INSERT INTO Lieux (CodeID, Ville, Departement, Pays) VALUES (300, 'Brest', 'Finistère', 'France'),
  (301, 'Quimper', '', ''), (302, '', '', 'Irlande');
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, DateGed) VALUES
  (200, 1, 4, 300, '12 MAR 1850'), (201, 1, 12, 301, '1 JAN 1920'), (202, 2, 4, 302, '1851');
)SQL"));
    }
    QString forme(qint64 codeID, qint64 cas)
    {
        KLIndividu individu(codeID, &familyDocument());
        return KLAppController::formeRechercheQZ(individu, cas);
    }
};

TEST_F(KLQZRechercheTest, SearchForms)
{
    struct Case {
        qint64 codeID;
        qint64 cas;
        const char *expected;
    };
    // The second number picks the search: 0 is the plain one and gives the names alone, even for a
    // person with events and spouses. For person 1 the date '12 MAR 1850' is reduced to 1850, and
    // the wife of union 101 comes before that of union 100, each name followed by a space.
    const Case cases[] = {
        { 1, 0, "Commande=Recherche\n\nNom=MORVAN\nPrenoms=Pierre\n\n" },
        // Both years, the spouses last first, the town of the birth, not of the death.
        { 1, 3,
            "Commande=Recherche Deces\n\nNom=MORVAN\nPrenoms=Pierre\n\nEvenementAnneeDebut=1850\n"
            "EvenementAnneeFin=1920\nNomConjoint=TANGUY KERBRAT \nEvenementLieuCommune=Brest\n"
            "EvenementLieuDepartement=Finistère\nEvenementLieuPays=France\n" },
        // A country without a town.
        { 2, 1,
            "Commande=Recherche Naissance\n\nNom=KERBRAT\nPrenoms=Marie\n\nEvenementAnneeDebut=1851\n"
            "NomConjoint=MORVAN \nEvenementLieuPays=Irlande\n" },
        // No birth: no year, no place.
        { 4, 2, "Commande=Recherche Nouveau conjoint\n\nNom=MORVAN\nPrenoms=Paul\n\n" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(forme(c.codeID, c.cas), QString::fromUtf8(c.expected)) << c.codeID << " " << c.cas;
}

TEST_F(KLQZRechercheTest, FindWritesTheFormAndStartsTheApplicationOnIt)
{
    Launches launches;
    KLIndividu pierre(1, &familyDocument());
    ASSERT_TRUE(KLAppController::findQZ(pierre, 1).ok());
    // Comparing the whole list checks the path and also that exactly one start was asked for.
    ASSERT_EQ(launches.files, QStringList { KLQZCommande::cheminFichier() });
    EXPECT_TRUE(
        decoded(readFile(launches.files.at(0))).startsWith(QLatin1String("Commande=Recherche Naissance\n")));
}

TEST_F(KLQZRechercheTest, NotInstalledAlertsAndWritesNothing)
{
    // An earlier test may have left a command file here, which would make the last existence check
    // fail.
    QFile::remove(KLQZCommande::cheminFichier());
    // The probe replaced here is given back at the end, since the new one stays in force beyond
    // this test.
    const auto previous = KLAppController::setQZInstalledProbe([] { return false; });
    Launches launches;
    familyDocument().publicationQZ();
    familyDocument().rechercheQZ();
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests.at(0).messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_QZ_NOT_INSTALLED_MESS")));
    EXPECT_EQ(familyDocument().rechercheQZController(), nullptr);
    EXPECT_TRUE(launches.files.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(KLQZCommande::cheminFichier()));
    KLAppController::setQZInstalledProbe(previous);
}
