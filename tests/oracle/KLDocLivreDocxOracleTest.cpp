// The ancestry and descendants books of a small family, over the shipped
// book models, written to docx in English and in French as the book dialog
// writes them (alternate headers), then read by outside readers: the
// structure check of the package and LibreOffice, whose pages show the
// persons, the section headers on odd pages, the book's title on even
// pages and no missing key. KINLOOM_ORACLE_KEEP names a folder that keeps
// the books, for looking at their pages.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedigeFixture.h"

#include "oracle/KLDocFicheSynthOracle.h"
#include "support/KLMediaRecords.h"
#include "support/KLTestSupport.h"

#include <QStandardPaths>

#include <functional>

namespace
{

class KLDocLivreDocxOracleTest : public KLDocLivreTest
{
protected:
    QString writeBook(qint64 racine, qint32 type, const QString &name)
    {
        const QString prints = root.filePath(QStringLiteral("Impressions"));
        EXPECT_TRUE(QDir().mkpath(prints));
        const QString bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        writeFile(bookmark, prints.toUtf8());
        KLDocLivreRedige b(KLDocument::kFormatDocx);
        auto *docx = dynamic_cast<KLDocDocx *>(b.printDoc());
        KLDocFicheIndiCouple::miseEnPageDocx(*docx, *livre);
        docx->setReliure(uniteLocaleEnPoints(livre->reliure()), nullptr);
        docx->setAlternateHeaders(true);
        b.setModeAsc(type == 4);
        b.setModelProperties(livre);
        b.setMMainDocument(&doc());
        b.setIdIndi(racine);
        b.setMDocName(name);
        b.setShowDate(livre->afficheDate());
        b.setShowNumPage(livre->afficheNumPage());
        b.setClock([] { return QDate(2027, 1, 2); });
        const bool written = b.makeDoc().ok();
        QFile::remove(bookmark);
        EXPECT_TRUE(written);
        const QString file = written ? b.mFileURL().toLocalFile() : QString();
        if (const QString keep = qEnvironmentVariable("KINLOOM_ORACLE_KEEP");
            !keep.isEmpty() && !file.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + u'/' + QFileInfo(file).fileName());
            QFile::copy(file, keep + u'/' + QFileInfo(file).fileName());
        }
        return file;
    }
};

} // namespace

TEST_F(KLDocLivreDocxOracleTest, BothBooksReadInBothLanguages)
{
    const QString pictures = root.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    // Grandparents, parents, the root Jean; his children's lines over two more generations.
    // Four more generations above Gaston and Berthe: the ancestry runs over several pages.
    std::function<qint64(const QString &, qint64, int)> ancetre
        = [&](const QString &prenom, qint64 sexe, int haut) {
              if (haut == 0)
                  return newPerson(prenom, sexe);
              const qint64 couple = newUnion(ancetre(prenom + QStringLiteral(" P"), 'm', haut - 1),
                  ancetre(prenom + QStringLiteral(" M"), 'f', haut - 1));
              return child(prenom, sexe, couple);
          };
    const qint64 gp
        = newUnion(ancetre(QStringLiteral("Gaston"), 'm', 4), ancetre(QStringLiteral("Berthe"), 'f', 4));
    const qint64 pere = child(QStringLiteral("Paul"), 'm', gp);
    const qint64 parents = newUnion(pere, newPerson(QStringLiteral("Rose"), 'f'));
    const qint64 jean = child(QStringLiteral("Jean"), 'm', parents);
    newEvent(jean, 4, QStringLiteral("3 JUN 1850"));
    newEvent(jean, 12, QStringLiteral("1 FEB 1910"));
    klAttachMedia(doc(), jean, klPicture(pictures + QStringLiteral("/jean.png"), QSize(300, 400)));
    const qint64 u = newUnion(jean, newPerson(QStringLiteral("Marie"), 'f'));
    QList<qint64> enfants;
    for (const char *p : { "Luc", "Anne" }) {
        const bool fille = p == std::string("Anne");
        const qint64 e = child(QString::fromLatin1(p), fille ? 'f' : 'm', u);
        const qint64 conjoint
            = newPerson(fille ? QStringLiteral("Yves") : QStringLiteral("Eve"), fille ? 'm' : 'f');
        const qint64 pe = child(QStringLiteral("Petit") + QString::fromLatin1(p), 'm',
            fille ? newUnion(conjoint, e) : newUnion(e, conjoint));
        child(QStringLiteral("Arriere") + QString::fromLatin1(p), 'm',
            newUnion(pe, newPerson(QStringLiteral("Lea"), 'f')));
        enfants << e;
    }

    QList<KLOracleCard> written;
    for (const char *langue : { "en", "fr" }) {
        KLScopedLanguage scoped(QString::fromLatin1(langue));
        for (const qint32 type : { 4, 5 }) {
            livre = std::make_shared<KLModeleLivre>();
            ASSERT_TRUE(livre->loadModele(QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE"), type, nullptr));
            // The shipped models hold the album third.
            ASSERT_GE(livre->arrayListeBlocs().size(), 3);
            EXPECT_EQ(livre->arrayListeBlocs().at(2).code, QStringLiteral("photos"));
            livre->setTitre(QStringLiteral("Famille Moreau"));
            livre->setAfficheTitre(true);
            livre->setWithCouvTitre(true);
            livre->setWithImages(true);
            modele = livre;
            KLDocLivreRedige names(0);
            names.setModelProperties(livre);
            QStringList expected { QStringLiteral("Famille Moreau"),
                names.strRedacNomPrenoms(KLIndividu(jean, &doc())) };
            if (type == 4) {
                expected << docText("KLLOC_DOC_HEADER_ASCENDANCE") << docText("KLLOC_DOC_GEN_X").arg(3)
                         << names.strRedacNomPrenoms(KLIndividu(pere, &doc()));
            } else {
                expected << docText("KLLOC_DOC_HEADER_DESCENDANCE") << docText("KLLOC_DOC_BRANCHE_AINEE")
                         << docText("KLLOC_DOC_BRANCHE_CADETTE")
                         << names.strRedacNomPrenoms(KLIndividu(enfants.at(1), &doc()));
            }
            const QString file = writeBook(
                jean, type, QStringLiteral("Livre-%1-%2").arg(type).arg(QString::fromLatin1(langue)));
            ASSERT_FALSE(file.isEmpty());
            written.append({ file, expected });
        }
    }
    if (!klOracleExpectCardsRead(written, root.filePath(QStringLiteral("oracle"))))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // The ancestry's second page carries the book's title in its header: the
    // cover, that even page and the back cover name it.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    for (const KLOracleCard &card : written) {
        if (!QFileInfo(card.file).fileName().startsWith(u"Livre-4"))
            continue;
        const QString pdf = root.filePath(QStringLiteral("oracle/pdf/"))
            + QFileInfo(card.file).completeBaseName() + QStringLiteral(".pdf");
        const KLOracleRun text
            = klOracleRun(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") }, 30000);
        EXPECT_GE(klOracleSqueezed(text.output).count(QStringLiteral("FamilleMoreau")), 3)
            << card.file.toStdString();
    }
}
