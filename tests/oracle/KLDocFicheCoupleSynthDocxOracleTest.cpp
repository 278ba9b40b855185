// The couple synthesis card of a small family, over the shipped models of
// its kind, written to docx in English and in French through the whole run
// in both layouts (the chronology in the couple table for Word, in a table
// of its own for other readers), then read by outside readers: the
// structure check of the package and LibreOffice converting it to PDF,
// whose pages show the names and the titles in the card's language and no
// missing key.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleSynth.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheSynthFixture.h"
#include "oracle/KLDocFicheSynthOracle.h"
#include "support/KLTestSupport.h"

namespace
{

class KLDocFicheCoupleSynthDocxOracleTest : public KLDocFicheSynthTest<KLDocFicheCoupleSynth>
{
};

TEST_F(KLDocFicheCoupleSynthDocxOracleTest, TheCardReadsInBothLanguagesAndLayouts)
{
    const qint64 pere = newPerson(QStringLiteral("Jacques"), 'm');
    const qint64 jean = newPerson(
        QStringLiteral("Jean"), 'm', pere, [](KLIndividu &p) { p.setProfession(QStringLiteral("meunier")); });
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"));
    newEvent(marie, KLEvenement::kNaissance, QStringLiteral("1852"));
    const qint64 u = newUnion(jean, marie);
    const qint64 noces = newEvent(u, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    addCitation(noces, addSource(QStringLiteral("Registre paroissial")));
    addLienIndividu(noces, newPerson(QStringLiteral("Luc"), 'm'), KLLienIndividu::kTemoin);
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(u, KLNote::kTypeNoteUnion, QStringLiteral("Mariés à Rennes"));

    QList<KLOracleCard> written;
    for (const char *langue : { "en", "fr" }) {
        KLScopedLanguage scoped(QString::fromLatin1(langue));
        for (const char *nom : { "KLLOC_DOC_MODELE_CLASSIQUE", "KLLOC_DOC_MODELE_SOBRE" }) {
            modele = std::make_shared<KLModeleFiche>();
            ASSERT_TRUE(modele->loadModele(QString::fromLatin1(nom), 8, nullptr));
            KLDocFicheCoupleSynth names(0);
            names.setModelProperties(modele);
            QStringList expected;
            for (qint64 person : { jean, marie })
                expected << names.strRedacNomPrenoms(KLIndividu(person, &doc()));
            // The father with the parents only.
            for (const KLModeleFicheBloc &b : modele->arrayListeBlocs())
                if (b.actif && b.code == QStringLiteral("parents"))
                    expected << names.strRedacNomPrenoms(KLIndividu(pere, &doc()));
            expected << docText("KLLOC_DOC_EVENTS_COUPLE") << docText("KLLOC_DOC_BLOC_ENFANTS")
                     << docText("KLLOC_DOC_NOTE_FAM") << QStringLiteral("Registre paroissial");
            for (const int editApp : { KLDocument::kEditAppWord, KLDocument::kEditAppAutre }) {
                const QString file = writeCardAs<KLDocFicheCoupleSynth>(0, u, KLDocument::kFormatDocx,
                    QStringLiteral("Couple-%1-%2").arg(langue).arg(written.size()), editApp);
                ASSERT_FALSE(file.isEmpty());
                written.append({ file, expected });
            }

            // The text output in that language.
            const QString text = QString::fromUtf8(readFile(writeCardAs<KLDocFicheCoupleSynth>(
                0, u, KLDocument::kFormatTexte, QStringLiteral("Couple-%1").arg(langue))));
            klOracleExpectTexts(text, expected, QString::fromLatin1(langue));
        }
    }
    EXPECT_NE(written.first().expected.at(2), written.last().expected.at(2));

    if (!klOracleExpectCardsRead(written, root.filePath(QStringLiteral("oracle"))))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
}

} // namespace
