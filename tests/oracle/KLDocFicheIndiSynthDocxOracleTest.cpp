// The individual synthesis card of a small family, over the shipped models
// of its kind, written to docx in English and in French through the whole
// run, then read by outside readers: the structure check of the package and
// LibreOffice converting it to PDF, whose pages show the names and the
// titles in the card's language and no missing key.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiSynth.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheSynthFixture.h"
#include "oracle/KLDocFicheSynthOracle.h"
#include "support/KLTestSupport.h"

namespace
{

class KLDocFicheIndiSynthDocxOracleTest : public KLDocFicheSynthTest<KLDocFicheIndiSynth>
{
};

TEST_F(KLDocFicheIndiSynthDocxOracleTest, TheCardReadsInBothLanguages)
{
    const qint64 pere = newPerson(QStringLiteral("Jacques"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Anne"), 'f');
    newUnion(pere, mere);
    const qint64 jean = child(QStringLiteral("Jean"), pere, mere);
    edit(jean, [](KLIndividu &p) { p.setProfession(QStringLiteral("meunier")); });
    const qint64 naissance = newEvent(jean, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"));
    newEvent(jean, KLEvenement::kDeces, QStringLiteral("1 FEB 1900"));
    addCitation(naissance, addSource(QStringLiteral("Registre paroissial")));
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    newEvent(u, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(jean, KLNote::kTypeNoteIndividu, QStringLiteral("Meunier à Rennes"));
    addLienIndividu(jean, newPerson(QStringLiteral("Luc"), 'm'), KLLienIndividu::kAmi);

    QList<KLOracleCard> written;
    for (const char *langue : { "en", "fr" }) {
        KLScopedLanguage scoped(QString::fromLatin1(langue));
        for (const char *nom : { "KLLOC_DOC_MODELE_CLASSIQUE", "KLLOC_DOC_MODELE_SOBRE" }) {
            modele = std::make_shared<KLModeleFiche>();
            ASSERT_TRUE(modele->loadModele(QString::fromLatin1(nom), 2, nullptr));
            KLDocFicheIndiSynth names(0);
            names.setModelProperties(modele);
            QStringList expected;
            for (qint64 person : { jean, marie })
                expected << names.strRedacNomPrenoms(KLIndividu(person, &doc()));
            // The father with the parents only.
            for (const KLModeleFicheBloc &b : modele->arrayListeBlocs())
                if (b.actif && b.code == QStringLiteral("parents"))
                    expected << names.strRedacNomPrenoms(KLIndividu(pere, &doc()));
            expected << docText("KLLOC_DOC_EVENTS_PERSO") << docText("KLLOC_DOC_NOTE_INDI")
                     << ui("KLLOC_UNION_CAP") << QStringLiteral("Registre paroissial");
            const QString file = writeCardAs<KLDocFicheIndiSynth>(jean, 0, KLDocument::kFormatDocx,
                QStringLiteral("Synthese-%1-%2").arg(langue).arg(written.size()));
            ASSERT_FALSE(file.isEmpty());
            written.append({ file, expected });

            // The text output in that language.
            const QString text = QString::fromUtf8(readFile(writeCardAs<KLDocFicheIndiSynth>(
                jean, 0, KLDocument::kFormatTexte, QStringLiteral("Synthese-%1").arg(langue))));
            klOracleExpectTexts(text, expected, QString::fromLatin1(langue));
        }
    }
    EXPECT_NE(written.first().expected.at(2), written.last().expected.at(2));

    if (!klOracleExpectCardsRead(written, root.filePath(QStringLiteral("oracle"))))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
}

} // namespace
