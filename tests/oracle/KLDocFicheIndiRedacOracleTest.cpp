// The narrative card of a fixture person, created and prepared as the card
// dialog does it over the shipped model of its kind, written by whole runs
// in English and in French: as text, byte for byte the fixtures beside this
// file; as docx, read by the structure check of the package and converted
// by LibreOffice, whose PDF shows the prose and no missing text. A reader
// that is not installed skips its test.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCoupleFixture.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsFichesChoix.h"
#include "oracle/KLDocFicheSynthOracle.h"
#include "support/KLTestSupport.h"

namespace
{

const QString kModele = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");

QString fixturePath(const QString &language)
{
    return QStringLiteral(KINLOOM_TEST_DATA_DIR)
        + QStringLiteral("/oracle/fixtures/KLDocFicheIndiRedac.%1.txt").arg(language);
}

class KLDocFicheIndiRedacOracleTest : public KLDocFicheTest
{
protected:
    void SetUp() override
    {
        KLDocFicheTest::SetUp();
        if (HasFatalFailure())
            return;
        // Jean, son of Louis and Anne, born and baptised in Rennes, died and
        // buried in Nantes; married to Marie (a witness and a cited source at
        // the marriage, a note on the union), then to Hélène (a religious
        // marriage ended by a divorce), then to Claire (a private marriage),
        // and father of Pierre alone. Dates in three calendars, a private
        // note, a user-defined field.
        const qint64 rennes = place(QStringLiteral("Rennes"));
        const qint64 nantes = place(QStringLiteral("Nantes"));
        const qint64 louis = newPerson(QStringLiteral("Louis"), 'm');
        newEvent(louis, KLEvenement::kNaissance, QStringLiteral("@#DJULIAN@ 3 MAR 1790"));
        const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
        newEvent(anne, KLEvenement::kNaissance, QStringLiteral("@#DFRENCH R@ 1 VEND 3"));
        newUnion(louis, anne);
        KLPrefsChampUtilisateur champ(2, QStringLiteral("Regiment"), QString(), true, &doc());
        ASSERT_TRUE(champ.saveChampUtilisateur().ok());
        m_jean = newPerson(QStringLiteral("Jean"), 'm', louis, [&](KLIndividu &p) {
            p.setCodeMere(anne);
            p.setProfession(QStringLiteral("meunier"));
            p.setChamp(2, QStringLiteral("5e de ligne"));
        });
        const qint64 naissance = at(m_jean, KLEvenement::kNaissance, QStringLiteral("1 JAN 1820"), rennes);
        addCitation(naissance, addSource(QStringLiteral("Registre paroissial de Rennes")));
        at(m_jean, 8, QStringLiteral("2 JAN 1820"), rennes);
        at(m_jean, KLEvenement::kDeces, QStringLiteral("1 JAN 1880"), nantes);
        at(m_jean, 6, QStringLiteral("3 JAN 1880"), nantes);
        addNoteOf(m_jean, KLNote::kTypeNoteIndividu, QStringLiteral("Meunier au moulin de Cesson"));

        const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
        newEvent(marie, KLEvenement::kNaissance, QStringLiteral("1 JUN 1825"));
        newEvent(marie, KLEvenement::kDeces, QStringLiteral("1 JAN 1855"));
        const qint64 u1 = newUnion(m_jean, marie);
        const qint64 mariage = at(u1, KLEvenement::kMariageCivil, QStringLiteral("1 JUN 1845"), nantes);
        addLienIndividu(
            mariage, newPerson(QStringLiteral("Yves"), 'm'), KLLienIndividu::kTemoin, QStringLiteral("40"));
        addCitation(mariage, addSource(QStringLiteral("État civil de Nantes")));
        addNoteOf(u1, KLNote::kTypeNoteUnion, QStringLiteral("Contrat chez maître Henry"));
        for (const auto &[prenom, date] : { std::pair { "Luc", "2 FEB 1846" }, { "Rose", "4 APR 1848" } }) {
            const qint64 child = newPerson(QString::fromLatin1(prenom), prenom[0] == 'R' ? 'f' : 'm', m_jean,
                [&](KLIndividu &p) { p.setCodeMere(marie); });
            newEvent(child, KLEvenement::kNaissance, QString::fromLatin1(date));
        }

        const qint64 helene = newPerson(QStringLiteral("Hélène"), 'f');
        newEvent(helene, KLEvenement::kNaissance, QStringLiteral("5 MAY 1820"));
        const qint64 u2 = newUnion(m_jean, helene);
        KLUnion second(u2, &doc());
        second.setTypeUnion(1);
        ASSERT_TRUE(second.saveUnionWithoutUndo().ok());
        newEvent(u2, KLEvenement::kMariageReligieux, QStringLiteral("1 JUN 1856"));
        newEvent(u2, 54, QStringLiteral("1 JUN 1860"));

        const qint64 claire = newPerson(QStringLiteral("Claire"), 'f');
        newEvent(newUnion(m_jean, claire), KLEvenement::kMariageCivil, QStringLiteral("1 JUN 1862"), true);
        addNoteOf(claire, KLNote::kTypeNoteIndividu, QStringLiteral("Note privée"), true);

        const qint64 seul = newUnion(m_jean, 0);
        newPerson(QStringLiteral("Pierre"), 'm', m_jean, [&](KLIndividu &p) { p.setCodeUnionParents(seul); });
    }

    qint64 place(const QString &ville)
    {
        KLLieu lieu(&doc());
        lieu.setVille(ville);
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }
    qint64 at(qint64 owner, qint64 type, const QString &date, qint64 lieu)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setCodeLieu(lieu);
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }

    // The card of the fixture person as the card dialog makes it, written by
    // a whole run into a print folder of the language; its path.
    QString write(int format, const QString &language)
    {
        KLScopedLanguage scoped(language);
        CV5Date::ChargeTextesLocalises();
        const QString prints = root.filePath(QStringLiteral("Impressions-") + language);
        EXPECT_TRUE(QDir().mkpath(prints));
        const QString bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        writeFile(bookmark, prints.toUtf8());
        auto shipped = std::make_shared<KLModeleFiche>();
        EXPECT_TRUE(shipped->loadModele(kModele, 3));
        EXPECT_EQ(shipped->typeFiche(), 3);
        std::unique_ptr<KLDocFicheIndiCouple> card = KLOptionsFichesChoix::creerFiche(3, format);
        EXPECT_TRUE(dynamic_cast<KLDocFicheIndiRedac *>(card.get()));
        if (!card)
            return QString();
        KLOptionsFichesChoix::preparerFiche(*card, shipped, &doc(), m_jean, 0);
        card->setClock([] { return QDate(2027, 1, 2); });
        const bool written = card->makeDoc().ok();
        QFile::remove(bookmark);
        EXPECT_TRUE(written);
        m_expected[language] = { card->strRedacNomPrenoms(KLIndividu(m_jean, &doc())),
            QStringLiteral("Hélène"), QStringLiteral("Claire"), docText("KLLOC_DOC_SE_MARIE"),
            docText("KLLOC_DOC_SE_MARIE_ENSUITE"), QStringLiteral("Rennes") };
        const QString path = written ? card->mFileURL().toLocalFile() : QString();
        CV5Date::ChargeTextesLocalises();
        return path;
    }

    qint64 m_jean = 0;
    QHash<QString, QStringList> m_expected;
};

TEST_F(KLDocFicheIndiRedacOracleTest, TheTextCardIsTheFixtureByteForByte)
{
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        SCOPED_TRACE(str(language));
        const QString path = write(KLDocument::kFormatTexte, language);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        klOracleExpectTexts(QString::fromUtf8(bytes), m_expected.value(language), language);
        EXPECT_FALSE(bytes.contains("Note privée"));
        QFile fixture(fixturePath(language));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly))
            << str(fixture.fileName()) << " written: " << str(path);
        EXPECT_EQ(bytes.toStdString(), fixture.readAll().toStdString()) << "written: " << str(path);
    }
    // The two languages differ by their prose.
    EXPECT_NE(
        m_expected.value(QStringLiteral("en")).value(3), m_expected.value(QStringLiteral("fr")).value(3));
}

TEST_F(KLDocFicheIndiRedacOracleTest, TheDocxCardIsSoundAndLibreOfficeShowsItsProse)
{
    QList<KLOracleCard> cards;
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        SCOPED_TRACE(str(language));
        const QString file = write(KLDocument::kFormatDocx, language);
        ASSERT_FALSE(file.isEmpty());
        // The footnotes show on the pages.
        cards.append({ file,
            m_expected.value(language) << QStringLiteral("Meunier au moulin de Cesson")
                                       << QStringLiteral("Registre paroissial de Rennes") });
    }
    if (!klOracleExpectCardsRead(cards, root.filePath(QStringLiteral("oracle"))))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
}

} // namespace
