// The built-in tree themes: the committed files are what their generator
// writes, and every theme and declination is found, read, previewed and
// named as the new-tree chooser and the designers look for them.
#include "KLThemesIntegres.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

namespace
{

QByteArray committed(const KLThemeIntegre &modele, const QString &nom, bool declinaison)
{
    QString path = KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
        + KLVTL_URL::pathSubDirResourcesArbresThemes(modele.type, 0) + QLatin1Char('/');
    if (declinaison)
        path += modele.nom + QLatin1Char('/');
    QFile file(path + nom + QStringLiteral(".plist"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number of generations the new-tree chooser reads from a declination's
// name.
int generationsDuNom(const QString &nom)
{
    for (int n = 4; n <= 8; ++n) {
        if (nom.startsWith(QStringLiteral("KLLOC_ARBRE_%1G").arg(n)))
            return n;
    }
    return 8;
}

struct ThemeLu {
    std::shared_ptr<KLArbreTheme> theme;
    ~ThemeLu()
    {
        if (theme)
            theme->invalidate();
    }
};

TEST(KLArbreThemesIntegres, CommittedFilesAreWhatTheGeneratorWrites)
{
    for (const KLThemeIntegre &modele : themesIntegres()) {
        SCOPED_TRACE(modele.nom.toStdString() + " of kind " + std::to_string(modele.type));
        const KLResult<QByteArray> theme = archiveThemeIntegre(modele, nullptr);
        ASSERT_TRUE(theme.ok()) << theme.error().detail.toStdString();
        EXPECT_TRUE(theme.value() == committed(modele, modele.nom, false))
            << "run kinloom_themes on resources/data";
        for (const KLDeclinaisonIntegree &declinaison : modele.declinaisons) {
            const KLResult<QByteArray> format = archiveThemeIntegre(modele, &declinaison);
            ASSERT_TRUE(format.ok());
            EXPECT_TRUE(format.value() == committed(modele, declinaison.nom, true))
                << declinaison.nom.toStdString();
        }
    }
}

// Every kind the chooser offers has built-in themes; each is listed, read by
// its name, titled and previewed in both languages.
TEST(KLArbreThemesIntegres, EveryThemeIsListedReadTitledAndPreviewedInBothLanguages)
{
    for (const int type : { 0, 2, 6, 8, 15, 17 }) {
        int count = 0;
        for (const KLThemeIntegre &modele : themesIntegres())
            count += modele.type == type;
        EXPECT_GE(count, 1) << type;
    }
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        const KLScopedLanguage scoped(language);
        for (const KLThemeIntegre &modele : themesIntegres()) {
            SCOPED_TRACE(language.toStdString() + " " + modele.nom.toStdString() + " of kind "
                + std::to_string(modele.type));
            EXPECT_TRUE(KLArbreTheme::themesDisponibles(modele.type, std::nullopt).contains(modele.nom));
            const QString titre = KLStringCat::localizedStringForKey(modele.nom);
            EXPECT_FALSE(titre.isEmpty());
            EXPECT_NE(titre, modele.nom);
            ThemeLu lu { KLArbreTheme::themeWithName(modele.nom, modele.type, std::nullopt) };
            ASSERT_TRUE(lu.theme);
            EXPECT_EQ(lu.theme->nom(), modele.nom);
            EXPECT_EQ(lu.theme->typeArbre(), modele.type);
            EXPECT_FALSE(KLArbreTheme::themePreviewWithName(modele.nom, modele.type).isNull());
            EXPECT_FALSE(KLArbreTheme::themeCasePreviewWithName(modele.nom, modele.type).isNull());
            // Unlimited themes name content models of their own kind.
            if (modele.declinaisons.isEmpty()) {
                EXPECT_TRUE(KLArbreCaseContenu::modelesContenusDisponiblesForType(modele.type)
                                .contains(lu.theme->nomContenuHomme()));
            }
        }
    }
}

// The declinations of a template or fan theme lie in its sub-folder; each
// has the generations its name announces, within the ten a fan takes, and a
// template's boxes, one per Sosa number, lie on its page.
TEST(KLArbreThemesIntegres, DeclinationsHaveTheGenerationsOfTheirNames)
{
    for (const KLThemeIntegre &modele : themesIntegres()) {
        SCOPED_TRACE(modele.nom.toStdString());
        const bool avecFormats
            = KLArbre::isArbreGraphique(modele.type) || KLArbre::isArbreEventail(modele.type);
        EXPECT_EQ(avecFormats, !modele.declinaisons.isEmpty());
        QStringList attendus;
        for (const KLDeclinaisonIntegree &declinaison : modele.declinaisons)
            attendus.append(declinaison.nom);
        QStringList listes = KLArbreTheme::themesDisponibles(modele.type, modele.nom);
        std::sort(attendus.begin(), attendus.end());
        std::sort(listes.begin(), listes.end());
        EXPECT_EQ(listes, attendus);

        for (const KLDeclinaisonIntegree &declinaison : modele.declinaisons) {
            SCOPED_TRACE(declinaison.nom.toStdString());
            for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
                const KLScopedLanguage scoped(language);
                EXPECT_NE(KLStringCat::localizedStringForKey(declinaison.nom), declinaison.nom);
            }
            ThemeLu lu { KLArbreTheme::themeWithName(declinaison.nom, modele.type, modele.nom) };
            ASSERT_TRUE(lu.theme);
            EXPECT_EQ(lu.theme->nomArbreGraphique(), modele.nom);
            EXPECT_EQ(lu.theme->nombreGenerations(), declinaison.generations);
            EXPECT_EQ(generationsDuNom(declinaison.nom), declinaison.generations);
            EXPECT_LE(lu.theme->nombreGenerations(), 10);
            if (!KLArbre::isArbreGraphique(modele.type))
                continue;
            ASSERT_TRUE(lu.theme->arrayCasesGraphiques());
            const auto &cases = *lu.theme->arrayCasesGraphiques();
            ASSERT_EQ(cases.size(), (1 << declinaison.generations) - 1);
            const QRectF page(QPointF(),
                KLArbre::rectangleArbrePourFormatPapier(lu.theme->taillePapierArbresGraphiques(),
                    int(lu.theme->orientationPapierArbresGraphiques()), true)
                    .size());
            QList<qint64> ids;
            for (const auto &view : cases) {
                const auto *box = dynamic_cast<const KLArbreCaseIndividuView *>(view.get());
                ASSERT_TRUE(box);
                ids.append(box->caseID());
                EXPECT_TRUE(page.contains(box->archivedFrame())) << box->caseID();
            }
            std::sort(ids.begin(), ids.end());
            EXPECT_EQ(ids.first(), 1);
            EXPECT_EQ(ids.last(), cases.size());
            for (const auto &box : cases)
                box->invalidate();
        }
    }
}

// The background pictures that themes name are in their kinds' lists, and
// a tree of such a theme loads its picture from the resources.
TEST(KLArbreThemesIntegres, TreesLoadTheBackgroundPicturesTheirThemesName)
{
    int named = 0;
    for (const KLThemeIntegre &modele : themesIntegres()) {
        if (modele.imageFond.isEmpty())
            continue;
        ++named;
        SCOPED_TRACE(modele.nom.toStdString());
        EXPECT_TRUE(KLArbreTheme::imagesFondArbreDisponibles(modele.type).contains(modele.imageFond));
        ThemeLu lu { KLArbreTheme::themeWithName(modele.nom, modele.type, std::nullopt) };
        ASSERT_TRUE(lu.theme);
        ASSERT_EQ(lu.theme->strImageFondArbre(), modele.imageFond);
        KLArbreInfo infos;
        infos.setTypeArbre(modele.type);
        infos.loadTheme(lu.theme);
        KLArbre arbre(nullptr, nullptr, infos);
        arbre.loadImage();
        EXPECT_FALSE(arbre.imageFond().isNull());
        arbre.invalidate();
        lu.theme.reset();
    }
    EXPECT_GE(named, 2);
}

// A preview is drawn from the theme file, and a file that holds no theme
// gives none.
TEST(KLArbreThemesIntegres, PreviewsComeFromTheThemeFile)
{
    const KLThemeIntegre &modele = themesIntegres().first();
    const KLResult<QByteArray> xml = archiveThemeIntegre(modele, nullptr);
    ASSERT_TRUE(xml.ok());
    const QImage arbre = apercuArbreTheme(xml.value());
    const QImage box = apercuCaseTheme(xml.value());
    ASSERT_FALSE(arbre.isNull());
    ASSERT_FALSE(box.isNull());
    EXPECT_LE(arbre.width(), 600);
    EXPECT_LE(arbre.height(), 420);
    // Something besides the white sheet is drawn.
    bool drawn = false;
    for (int y = 0; y < arbre.height() && !drawn; y += 3)
        for (int x = 0; x < arbre.width() && !drawn; x += 3)
            drawn = arbre.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(apercuArbreTheme("not a theme").isNull());
    EXPECT_TRUE(apercuCaseTheme(QByteArray()).isNull());
}

} // namespace
