// The individual detail card of a person with something for every block
// of the shipped detail model (parents, a sibling, a union with children,
// events with ages, a cited source, a witness, notes, a photo, a related
// person), every block on, written to docx by a whole run in English and
// in French, then read by outside readers: the structure check of the
// package, and LibreOffice converting it to PDF, whose text (pdftotext)
// shows the name, the dates and every block's title in the card's
// language, and no key without its text. A reader that is not installed
// skips its test.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCoupleFixture.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "oracle/KLOracleProcess.h"
#include "support/KLTestSupport.h"

#include <QHash>
#include <QStandardPaths>
#include <QUrl>

namespace
{

const QString kClassique = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");

// The text without any white space: cells that wrap their lines give the
// same text.
QString squeezed(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// A card written in one language: its file, and what its pages must show.
struct Written {
    QString langue;
    QString file;
    QString nom;
    QStringList titres;
};

class KLDocFicheDocxOracleTest : public KLDocFicheTest
{
protected:
    void SetUp() override
    {
        KLDocFicheTest::SetUp();
        if (HasFatalFailure())
            return;
        // The shipped detail model, every block on.
        modele->loadModele(kClassique, 0);
        ASSERT_FALSE(modele->arrayListeBlocs().isEmpty());
        for (KLModeleFicheBloc &b : modele->arrayListeBlocs())
            b.actif = true;
        modele->setWithImages(true);
        modele->setWithSources(true);
        modele->setWithTemoins(true);
        modele->setWithNotesEvents(true);
        modele->setWithProfession(true);
        family();
    }

    // Jean, son of Pierre and Marie, brother of Louise, married to Anne
    // with two children; his events with a cause and a note, his birth
    // cited from a register, his marriage witnessed by his sister, notes of
    // his own and of the union, a picture, and his godfather.
    void family()
    {
        const qint64 pierre = newPerson(QStringLiteral("Pierre"), 'm');
        newEvent(pierre, KLEvenement::kNaissance, QStringLiteral("4 FEB 1820"));
        const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
        newEvent(marie, KLEvenement::kNaissance, QStringLiteral("9 SEP 1825"));
        newEvent(newUnion(pierre, marie), KLEvenement::kMariageCivil, QStringLiteral("2 MAY 1848"));
        const auto ofParents = [marie](KLIndividu &p) { p.setCodeMere(marie); };
        jean = newPerson(QStringLiteral("Jean"), 'm', pierre, [&](KLIndividu &p) {
            p.setCodeMere(marie);
            p.setProfession(QStringLiteral("meunier"));
        });
        const qint64 naissance = newEvent(jean, KLEvenement::kNaissance, QStringLiteral("12 MAR 1850"));
        newEvent(jean, KLEvenement::kBapteme, QStringLiteral("14 MAR 1850"));
        const qint64 deces = newEvent(jean, KLEvenement::kDeces, QStringLiteral("3 JAN 1910"));
        newEvent(jean, KLEvenement::kInhumation, QStringLiteral("5 JAN 1910"));
        const qint64 louise = newPerson(QStringLiteral("Louise"), 'f', pierre, ofParents);
        newEvent(louise, KLEvenement::kNaissance, QStringLiteral("20 JUL 1853"));

        const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
        newEvent(anne, KLEvenement::kNaissance, QStringLiteral("1 AUG 1855"));
        const qint64 u = newUnion(jean, anne);
        const qint64 mariage = newEvent(u, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
        const struct {
            const char *prenom;
            qint64 sexe;
            const char *naissance;
        } enfants[] = { { "Paul", 'm', "8 APR 1877" }, { "Rose", 'f', "16 OCT 1880" } };
        for (const auto &e : enfants) {
            const qint64 enfant = newPerson(
                QString::fromLatin1(e.prenom), e.sexe, jean, [anne](KLIndividu &p) { p.setCodeMere(anne); });
            newEvent(enfant, KLEvenement::kNaissance, QString::fromLatin1(e.naissance));
        }

        KLEvenement mort(deces, &doc());
        mort.setCause(QStringLiteral("fièvre"));
        ASSERT_TRUE(mort.saveEvenement().ok());
        note(KLNote::kTypeNoteEvenement, deces, QStringLiteral("Décédé au moulin"));
        note(KLNote::kTypeNoteIndividu, jean, QStringLiteral("Meunier du moulin de la Roche"));
        note(KLNote::kTypeNoteUnion, u, QStringLiteral("Contrat chez maître Girard"));

        KLSource source(&doc());
        source.setTitre(QStringLiteral("Registre paroissial"));
        source.setDocument(QStringLiteral("Baptêmes 1850"));
        source.setRepository(QStringLiteral("Archives de la Vienne"));
        ASSERT_TRUE(source.saveSource().ok());
        KLLienSource citation(&doc());
        citation.setXrefSource(source.codeID());
        citation.setXrefProprietaire(naissance);
        ASSERT_TRUE(citation.saveLienSource().ok());

        liens(mariage, louise, KLLienIndividu::kTemoin);
        const qint64 parrain = newPerson(QStringLiteral("Étienne"), 'm');
        liens(jean, parrain, 15, QStringLiteral("Parrain"));

        const QString pictures = root.filePath(QStringLiteral("pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
        klAttachMedia(doc(), jean, klPicture(pictures + QStringLiteral("/jean.png"), QSize(120, 160)));
    }
    void note(qint64 type, qint64 owner, const QString &text)
    {
        KLNote n(&doc(), type);
        n.setCodeProprietaire(owner);
        n.setNote(text);
        EXPECT_TRUE(n.saveNote().ok());
    }
    void liens(qint64 origine, qint64 destination, qint64 type, const QString &titre = {})
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(origine);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(type);
        lien.setTitre(titre);
        EXPECT_TRUE(lien.saveLienIndividu().ok());
    }

    // The card of Jean written to docx in each language, each file moved
    // out of the print folder under the name of its language.
    std::vector<Written> writeAll()
    {
        std::vector<Written> out;
        for (const QString &langue : { QStringLiteral("en"), QStringLiteral("fr") }) {
            KLScopedInterface interface(langue);
            Written w;
            w.langue = langue;
            const QString written = writeCard(jean, KLDocument::kFormatDocx);
            EXPECT_FALSE(written.isEmpty());
            w.file = root.filePath(langue + QStringLiteral(".docx"));
            QFile::remove(w.file);
            EXPECT_TRUE(QFile::rename(written, w.file));
            KLDocFicheIndiCouple c;
            c.setModelProperties(modele);
            w.nom = c.strRedacNomPrenoms(KLIndividu(jean, &doc()));
            for (const KLModeleFicheBloc &b : modele->arrayListeBlocs()) {
                if (b.code != QLatin1String("individu"))
                    w.titres << KLStringCat::localizedStrDocForKey(b.cleLibelle + QStringLiteral("_CAP"));
            }
            out.push_back(w);
        }
        return out;
    }

    qint64 jean = 0;
};

TEST_F(KLDocFicheDocxOracleTest, TheFullCardIsSoundForTheStructureCheck)
{
    const QString python = klOraclePythonWith(QStringLiteral("zipfile, lxml.etree"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with lxml";
    for (const Written &w : writeAll()) {
        SCOPED_TRACE(str(w.langue));
        const KLOracleRun check = klOracleRun(python, { klOracleDocxChecker(), w.file }, 60000);
        ASSERT_TRUE(check.finished);
        EXPECT_EQ(check.exitCode, 0) << str(check.output);
        EXPECT_TEXT(check.output.trimmed(), QString());
    }
}

TEST_F(KLDocFicheDocxOracleTest, LibreOfficeShowsTheNameDatesAndBlockTitlesInTheCardsLanguage)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdfimages.isEmpty())
        GTEST_SKIP() << "no LibreOffice, pdftotext or pdfimages";
    const std::vector<Written> written = writeAll();
    const QString outDir = root.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(outDir));
    QStringList arguments { QStringLiteral("--headless"),
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(root.filePath("lo")).toString(),
        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir };
    for (const Written &w : written)
        arguments << w.file;
    // LibreOffice answers 0 even when it converts nothing: the PDF tells.
    const KLOracleRun convert = klOracleRun(soffice, arguments, 240000);
    ASSERT_TRUE(convert.finished) << str(convert.output);

    // What the dates look like in each language, and texts of every block.
    const QHash<QString, QStringList> dates {
        { QStringLiteral("en"),
            { QStringLiteral("Mar 12, 1850 - Jan 3, 1910"), QStringLiteral("Jun 3, 1875") } },
        { QStringLiteral("fr"),
            { QStringLiteral("12 mar 1850 - 3 jan 1910"), QStringLiteral("3 juin 1875") } },
    };
    const QStringList material { QStringLiteral("Louise"), QStringLiteral("Anne"), QStringLiteral("Paul"),
        QStringLiteral("Rose"), QStringLiteral("Pierre"), QStringLiteral("Marie"), QStringLiteral("meunier"),
        QStringLiteral("fièvre"), QStringLiteral("Décédé au moulin"), QStringLiteral("Meunier du moulin"),
        QStringLiteral("Contrat chez maître Girard"), QStringLiteral("Registre paroissial / Baptêmes 1850"),
        QStringLiteral("Parrain"), QStringLiteral("Étienne") };
    for (const Written &w : written) {
        SCOPED_TRACE(str(w.langue));
        const QString pdf = outDir + QLatin1Char('/') + w.langue + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << str(convert.output);
        const KLOracleRun text
            = klOracleRun(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") }, 30000);
        ASSERT_TRUE(text.finished);
        ASSERT_EQ(text.exitCode, 0) << str(text.output);
        const QString pages = squeezed(text.output);
        EXPECT_TRUE(pages.contains(squeezed(w.nom))) << str(w.nom) << "\n" << str(text.output);
        for (const QString &date : dates.value(w.langue))
            EXPECT_TRUE(pages.contains(squeezed(date))) << str(date) << "\n" << str(text.output);
        ASSERT_EQ(w.titres.size(), 8);
        for (const QString &titre : w.titres)
            EXPECT_TRUE(pages.contains(squeezed(titre))) << str(titre) << "\n" << str(text.output);
        for (const QString &piece : material)
            EXPECT_TRUE(pages.contains(squeezed(piece))) << str(piece) << "\n" << str(text.output);
        EXPECT_FALSE(text.output.contains(QStringLiteral("xxx"))) << str(text.output);
        EXPECT_FALSE(text.output.contains(QStringLiteral("KLLOC_"))) << str(text.output);
        // The picture twice: beside the identity and in the photo grid.
        const KLOracleRun images = klOracleRun(pdfimages, { QStringLiteral("-list"), pdf }, 30000);
        ASSERT_TRUE(images.finished);
        const QStringList rows = images.output.trimmed().split(u'\n');
        EXPECT_EQ(rows.size(), 2 + 2) << str(images.output);
    }
    // The titles are those of each language.
    EXPECT_NE(written.at(0).titres, written.at(1).titres);
}

} // namespace
