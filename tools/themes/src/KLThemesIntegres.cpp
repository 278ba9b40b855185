/*
 * Builds the application's tree themes from tables of styles and page formats, and writes them out
 * as theme archives, background images and preview pictures. A style gives the colours, borders
 * and text of a model; the model adds the tree type, the background and the formats it comes in.
 * These become a theme object, then template boxes placed on the page for the graphic tree types,
 * then keyed-archive XML. Reading a theme back goes through the same XML, so a theme built in
 * memory and one loaded from a file take the same path. The tables are built once and shared
 * read-only, while drawing the previews changes the language and date order held outside this
 * code.
 */
#include "KLThemesIntegres.h"

#include "KLContenusIntegres.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

namespace
{

// Key of the theme in the archive. Writing and reading both use it, so changing it makes archives
// already written unreadable here.
const QString kRoot = QStringLiteral("root");
// The margin of a template's boxes on its page, and half the gap between
// neighbouring boxes, in points.
constexpr double kMargePage = 20;
constexpr double kEcartCases = 3;

// Replaces the file as a whole: QSaveFile writes to a temporary file and only commit() puts it
// under the final name, so a failure part-way leaves an earlier file as it was. The parent folder
// is created first because open() does not create it.
KLResult<void> writeBytes(const QString &path, const QByteArray &bytes)
{
    // Left without a commit, the destructor discards the temporary file.
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size() || !file.commit())
        return klError(KLErrorCode::ExportWriteFailed, {}, file.errorString(), { path });
    return {};
}

// Encodes in memory, so that one result can be written to several places. A null image is refused
// before the buffer is opened. A quality of -1 leaves the choice to the format's writer.
KLResult<QByteArray> encodedImage(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !writer.write(image))
        return klError(
            KLErrorCode::ExportWriteFailed, {}, writer.errorString(), { QString::fromLatin1(format) });
    return bytes;
}

// The looks of the themes.
KLStyleThemeIntegre styleClassique()
{
    // Fields not set in these style functions keep the defaults of the struct. The value of
    // contenu has to equal the nom of a built-in content model, since contenu() looks it up by
    // that string.
    KLStyleThemeIntegre s;
    s.fondHomme = QColor(226, 236, 248);
    s.fondFemme = QColor(250, 230, 236);
    s.bordure = QColor(60, 80, 120);
    s.typeLigne = KLArbreCaseApparence::kTypeLigneArrondie;
    s.trait = QColor(60, 80, 120);
    s.contenu = QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE");
    return s;
}

// Both sexes share one background colour here, so the boxes do not differ by sex, and the image
// model supplies the texture.
KLStyleThemeIntegre styleParchemin()
{
    KLStyleThemeIntegre s;
    s.typeFond = KLArbreCaseApparence::kTypeFondImage;
    s.fondHomme = QColor(250, 244, 226);
    s.fondFemme = QColor(250, 244, 226);
    s.modeleImageFond = QStringLiteral("KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ");
    s.typeBordure = KLArbreCaseApparence::kTypeBordureAucune;
    s.bordure = QColor(110, 80, 40);
    s.trait = QColor(110, 80, 40);
    s.epaisseurTrait = 1.5;
    s.police = QColor(60, 40, 20);
    s.contenu = QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET");
    return s;
}

KLStyleThemeIntegre styleModerne()
{
    KLStyleThemeIntegre s;
    // The gradient starts from the box colour of the sex and ends at the style's gradientFin, as
    // apparence() sets it up.
    s.typeFond = KLArbreCaseApparence::kTypeFondGradient;
    s.fondHomme = QColor(188, 214, 240);
    s.fondFemme = QColor(244, 200, 214);
    s.bordure = QColor(90, 100, 110);
    s.typeLigne = KLArbreCaseApparence::kTypeLigneArrondie;
    s.largeurBordure = 0.5;
    s.ombre = true;
    s.trait = QColor(90, 100, 110);
    s.contenu = QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE");
    return s;
}

// Takes the style by value, so the caller's style is untouched and only the text model differs in
// the result.
KLStyleThemeIntegre styleUnions(KLStyleThemeIntegre s)
{
    s.contenu = QStringLiteral("KLLOC_ARBRE_CONTENU_UNIONS");
    return s;
}

KLStyleThemeIntegre styleTravail()
{
    KLStyleThemeIntegre s;
    s.fondHomme = QColor(255, 255, 255);
    s.fondFemme = QColor(255, 255, 255);
    s.bordure = QColor(40, 40, 40);
    s.largeurBordure = 0.75;
    s.trait = QColor(40, 40, 40);
    s.contenu = QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET");
    return s;
}

KLStyleThemeIntegre styleFrene()
{
    KLStyleThemeIntegre s;
    // The alpha of 215 out of 255 lets a little of the tree's background image show through the
    // boxes; couleurDeGeneration() keeps it when it fades the colour.
    s.fondHomme = QColor(250, 246, 232, 215);
    s.fondFemme = QColor(250, 246, 232, 215);
    s.bordure = QColor(96, 72, 40);
    s.typeLigne = KLArbreCaseApparence::kTypeLigneArrondie;
    s.trait = QColor(96, 72, 40);
    s.police = QColor(50, 36, 20);
    s.contenu = QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET");
    return s;
}

// The border colour also serves for the connecting lines. The text colour stays at the default
// unless the caller sets it afterwards.
KLStyleThemeIntegre styleEventail(QColor homme, QColor femme, QColor bordure)
{
    KLStyleThemeIntegre s;
    s.fondHomme = homme;
    s.fondFemme = femme;
    s.bordure = bordure;
    s.largeurBordure = 0.75;
    s.trait = bordure;
    s.contenu = QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE");
    return s;
}

// The fill of generation g of n: the colour fades towards white with the
// generations.
QColor couleurDeGeneration(const QColor &couleur, qint64 g, qint64 n)
{
    // A single generation has nothing to fade, and the division by n - 1 below needs at least two.
    if (n <= 1)
        return couleur;
    // The fade goes from 0 for the first generation to 0.55 for the last, so the last one still
    // keeps some colour. With n = 4, a red of 206 becomes 215 at g = 1 (t = 0.183) and 233 at g =
    // 3 (t = 0.55).
    const double t = 0.55 * double(g) / double(n - 1);
    // Moves a component towards 255 by the share t; the added 0.5 makes the conversion to int
    // round to nearest.
    const auto mix = [t](int a) { return int(a + (255 - a) * t + 0.5); };
    return QColor(mix(couleur.red()), mix(couleur.green()), mix(couleur.blue()), couleur.alpha());
}

// Makes a new look on each call, so no two boxes or generations share one. Passing generation 0 of
// 1 gives the plain, unfaded colours of the style.
std::shared_ptr<KLArbreCaseApparence> apparence(
    const KLStyleThemeIntegre &s, bool femme, qint64 generation, qint64 generations)
{
    auto look = std::make_shared<KLArbreCaseApparence>();
    const QColor fond = couleurDeGeneration(femme ? s.fondFemme : s.fondHomme, generation, generations);
    look->setTypeFond(s.typeFond);
    look->setCouleurFond(fond);
    // The first gradient colour follows the faded fill, so gradient styles fade with the
    // generations at that end; the second is the same for every generation.
    look->setCouleurGradientUn(fond);
    look->setCouleurGradientDeux(s.gradientFin);
    look->setAngleGradient(90);
    if (!s.modeleImageFond.isEmpty())
        look->setModeleImageFond(s.modeleImageFond);
    look->setTypeBordure(s.typeBordure);
    look->setTypeLigneBordure(s.typeLigne);
    look->setLargeurBordure(s.largeurBordure);
    look->setCouleurBordure(s.bordure);
    if (!s.cadreVectoriel.isEmpty())
        look->setModeleCadreVectoriel(s.cadreVectoriel);
    look->setLargeurCadre(s.largeurCadre);
    return look;
}

// A copy of the built-in content model of the style, in the style's colour;
// the caller invalidates it.
std::shared_ptr<KLArbreCaseContenu> contenu(const KLStyleThemeIntegre &s)
{
    // Finds the model by name. When none matches, the loop falls through to a default content,
    // which still takes the style's text colour.
    for (const KLContenuIntegre &modele : contenusIntegres()) {
        if (modele.nom != s.contenu)
            continue;
        auto made = contenuIntegre(modele);
        made->setCouleurPolice(s.police);
        return made;
    }
    auto made = KLArbreCaseContenu::initWithDefaultValues();
    made->setCouleurPolice(s.police);
    return made;
}

// Chooses the format asked for, else the first of the model, else null for a model without
// formats. The pointer refers to the caller's object or into modele, so it must not outlive them.
const KLDeclinaisonIntegree *formatDuTheme(
    const KLThemeIntegre &modele, const KLDeclinaisonIntegree *declinaison)
{
    if (declinaison)
        return declinaison;
    return modele.declinaisons.isEmpty() ? nullptr : &modele.declinaisons.first();
}

// The theme of a model in a format, with everything but the template boxes.
std::shared_ptr<KLArbreTheme> themeSansCases(
    const KLThemeIntegre &modele, const KLDeclinaisonIntegree *format)
{
    const KLStyleThemeIntegre &s = modele.style;
    auto theme = std::make_shared<KLArbreTheme>(modele.type);
    theme->setNom(modele.nom);
    // The theme's own looks are unfaded; the per-generation looks set further down carry the fade.
    theme->setCaseApparenceHomme(apparence(s, false, 0, 1));
    theme->setCaseApparenceFemme(apparence(s, true, 0, 1));
    theme->setHasShadow(s.ombre);
    // A theme may lack either line object, hence the null test before styling it.
    for (const auto &trait : { theme->caseTraitHomme(), theme->caseTraitFemme() }) {
        if (!trait)
            continue;
        trait->setCouleur(s.trait);
        trait->setEpaisseur(s.epaisseurTrait);
    }
    // Two separate contents, one per sex. They are made here, so they are also invalidated here,
    // once the theme has been given them.
    const auto homme = contenu(s);
    const auto femme = contenu(s);
    theme->setContenuHomme(homme);
    theme->setContenuFemme(femme);
    homme->invalidate();
    femme->invalidate();
    theme->setNomContenuHomme(s.contenu);
    theme->setNomContenuFemme(s.contenu);
    // Without a format there is no page and no number of generations, so a plain theme is complete
    // at this point.
    if (!format)
        return theme;

    const bool eventail = KLArbre::isArbreEventail(modele.type);
    theme->setNomArbreGraphique(modele.nom);
    theme->setTaillePapierArbresGraphiques(format->papier);
    theme->setOrientationPapierArbresGraphiques(format->orientation);
    theme->setSensLectureArbreGraphique(format->sensLecture);
    if (!modele.imageFond.isEmpty())
        theme->setStrImageFondArbre(modele.imageFond);
    // Set either way, so a theme without an image explicitly says that it has no background.
    theme->setArbreHasFond(!modele.imageFond.isEmpty());
    // Only fans read the model's angle; the 180 given to the other models in the table has no
    // effect here.
    if (eventail) {
        theme->setAngleEventailAscendance(modele.angleEventail);
        theme->setEspaceEntreGenerations(6);
        theme->setEspaceEntreCases(2);
        theme->setMargeFenetrePourcentage(3);
    }
    QList<std::shared_ptr<KLArbreGenerationParams>> generations;
    const qint64 n = format->generations;
    for (qint64 g = 0; g < n; ++g) {
        // The parameters start from the theme, so whatever they should take from it has to be set
        // before this loop.
        auto params = KLArbreGenerationParams::initWithTheme(*theme);
        params->setNumGeneration(g);
        // Each generation gets its own faded look in place of the theme's. An eight-generation fan
        // runs from g = 0, at full colour, to g = 7, faded by 0.55.
        params->setApparenceHomme(apparence(s, false, g, n));
        params->setApparenceFemme(apparence(s, true, g, n));
        for (const auto &texte : { params->contenuHomme(), params->contenuFemme() }) {
            if (!texte)
                continue;
            if (eventail) {
                // Wide sectors bend their text along the arc; narrow ones set it
                // along the radius, and the outer rings take smaller letters.
                texte->setModeTexteEventail(g < 4 ? KLArbreFrameIndiEventail::kModePeripherique
                                                  : KLArbreFrameIndiEventail::kModeRadial);
                // In a six-generation fan, rings 0 and 1 keep the full size, 2 and 3 take 0.85,
                // and 4 and 5 take 0.7.
                texte->setTailleRelativePolice(g < 2 ? 1.0 : g < 4 ? 0.85 : 0.7);
                texte->setHasPhoto(false);
            } else {
                // The small boxes of the last generations take smaller letters.
                texte->setShowNumero(true);
                // In a four-generation template, only the last generation (g = 3) is reduced.
                texte->setTailleRelativePolice(g < 3 ? 1.0 : 0.8);
            }
        }
        generations.append(params);
    }
    theme->setArrayGraphiqueGenerationParams(generations);
    return theme;
}

} // namespace

// Returns null when the XML does not parse into an archive or holds no theme under the root key.
// Only the classes listed by KLArbreTheme are passed as acceptable.
std::shared_ptr<KLArbreTheme> themeDuFichier(const QByteArray &xml)
{
    const KLResult<KLKeyedArchive> archive = KLKeyedArchive::fromXml(xml, KLArbreTheme::classesArchivees());
    if (!archive)
        return nullptr;
    const std::optional<KLKeyedArchive> root
        = archive.value().decodeObject(kRoot, { KLArbreTheme::kClassName });
    return root ? KLArbreTheme::initWithCoder(*root) : nullptr;
}

const QList<KLThemeIntegre> &themesIntegres()
{
    // Built on first use and kept until the program ends, so references and pointers into it, such
    // as those to its formats, stay valid.
    static const QList<KLThemeIntegre> list = [] {
        const QString classique = QStringLiteral("KLLOC_ARBRE_THEME_CLASSIQUE");
        const QString moderne = QStringLiteral("KLLOC_ARBRE_THEME_MODERNE");
        // The format names spell out the generations and the paper, as do the numbers beside them:
        // KLLOC_ARBRE_6G_A3 goes with 6 and paper 1. Change them together.
        const auto declinaison = [](const char *nom, int generations, int papier, quint64 orientation,
                                     int sens) {
            return KLDeclinaisonIntegree { QString::fromLatin1(nom), generations, papier, orientation, sens };
        };
        // The order of the formats matters: the first one is used when a theme is requested
        // without naming a format.
        KLThemeIntegre eventailDemi { QStringLiteral("KLLOC_ARBRE_EVENTAIL_DEMI"), KLArbre::kTypeEventail,
            styleEventail(QColor(206, 224, 244), QColor(246, 214, 222), QColor(70, 90, 120)),
            { declinaison("KLLOC_ARBRE_4G_A4", 4, 0, 1, 0), declinaison("KLLOC_ARBRE_6G_A3", 6, 1, 1, 0),
                declinaison("KLLOC_ARBRE_8G_A2", 8, 2, 1, 0) },
            {}, 180 };
        KLThemeIntegre eventailParchemin { QStringLiteral("KLLOC_ARBRE_EVENTAIL_PARCHEMIN"),
            KLArbre::kTypeEventail,
            styleEventail(QColor(240, 226, 196, 225), QColor(236, 214, 190, 225), QColor(110, 80, 40)),
            { declinaison("KLLOC_ARBRE_5G_A4", 5, 0, 1, 0), declinaison("KLLOC_ARBRE_7G_A2", 7, 2, 1, 0) },
            QStringLiteral("Sepia"), 240 };
        // styleEventail() has no parameter for the text colour, so it is set on the finished model
        // before the list copies it.
        eventailParchemin.style.police = QColor(60, 40, 20);
        // A name can occur under several tree types, as the classic and modern ones do, so a theme
        // is identified by its type and name together.
        return QList<KLThemeIntegre> {
            { classique, KLArbre::kTypeAscendanceComplet, styleClassique(), {}, {}, 180 },
            { QStringLiteral("KLLOC_ARBRE_THEME_PARCHEMIN"), KLArbre::kTypeAscendanceComplet,
                styleParchemin(), {}, {}, 180 },
            { moderne, KLArbre::kTypeAscendanceComplet, styleModerne(), {}, {}, 180 },
            { classique, KLArbre::kTypeDescendanceGroupe, styleUnions(styleClassique()), {}, {}, 180 },
            { moderne, KLArbre::kTypeDescendanceGroupe, styleUnions(styleModerne()), {}, {}, 180 },
            { classique, KLArbre::kTypeMixte, styleUnions(styleClassique()), {}, {}, 180 },
            { moderne, KLArbre::kTypeMixte, styleUnions(styleModerne()), {}, {}, 180 },
            { QStringLiteral("KLLOC_ARBRE_TRAVAIL_SOBRE"), KLArbre::kTypeAscendanceTravail, styleTravail(),
                { declinaison("KLLOC_ARBRE_4G_A4", 4, 0, 1, 0), declinaison("KLLOC_ARBRE_5G_A4", 5, 0, 0, 1),
                    declinaison("KLLOC_ARBRE_6G_A2", 6, 2, 0, 1) },
                {}, 180 },
            { QStringLiteral("KLLOC_ARBRE_FRENE"), KLArbre::kTypeIllustre, styleFrene(),
                { declinaison("KLLOC_ARBRE_4G_A4", 4, 0, 1, 0),
                    declinaison("KLLOC_ARBRE_5G_A2", 5, 2, 1, 0) },
                QStringLiteral("Sepia"), 180 },
            { QStringLiteral("KLLOC_ARBRE_OLIVIER"), KLArbre::kTypeIllustre, styleFrene(),
                { declinaison("KLLOC_ARBRE_4G_A3", 4, 1, 1, 0) }, QStringLiteral("Azur"), 180 },
            eventailDemi,
            eventailParchemin,
        };
    }();
    return list;
}

const QList<KLImageFondIntegree> &imagesFondIntegrees()
{
    // A theme's imageFond names one of these images. The types are the tree types whose background
    // folder receives a copy, so a theme of a new type that uses an image needs its type added
    // here.
    static const QList<KLImageFondIntegree> list {
        { QStringLiteral("Azur"), { KLArbre::kTypeIllustre, KLArbre::kTypeEventail } },
        { QStringLiteral("Sepia"), { KLArbre::kTypeIllustre, KLArbre::kTypeEventail } },
    };
    return list;
}

// Builds the theme, adds template boxes if the tree type is a graphic one, and returns the XML.
// The theme and boxes live only for this call; the caller receives bytes. With a null declinaison
// the theme keeps the model's name but still takes the first format, if there is one.
KLResult<QByteArray> archiveThemeIntegre(
    const KLThemeIntegre &modele, const KLDeclinaisonIntegree *declinaison)
{
    const KLDeclinaisonIntegree *format = formatDuTheme(modele, declinaison);
    const std::shared_ptr<KLArbreTheme> theme = themeSansCases(modele, format);
    // Tests the argument rather than format: only a format explicitly asked for renames the theme.
    // The graphic tree's name, set earlier, remains the model's.
    if (declinaison)
        theme->setNom(declinaison->nom);

    KLArbreInfo infos;
    infos.setTypeArbre(modele.type);
    infos.loadTheme(theme);
    std::unique_ptr<KLArbreAscendanceGraphique> modeleCases;
    // Both conditions count: a model without formats has no page to place boxes on, and the
    // non-graphic types have no template boxes.
    if (format && KLArbre::isArbreGraphique(modele.type)) {
        // The boxes of a new template, placed on its page as the template
        // designer places them, each keeping its frame on the page.
        modeleCases = std::make_unique<KLArbreAscendanceGraphique>(nullptr, nullptr, infos, true);
        // A template reads no family file.
        if (const KLResult<bool> made = modeleCases->loadCasesIndividus(); !made)
            return made.error();
        // The new boxes reach past the page by its margin: they are brought
        // onto the page, as the designer does, with a gap between neighbours.
        QRectF ensemble;
        // Collects the rectangle around all boxes. A default QRectF is null, and united() with a
        // null rectangle returns the other one, so the origin is not pulled in.
        for (const auto &box : modeleCases->arrCasesIndi())
            ensemble = ensemble.united(box->tempFrame());
        const QSizeF page
            = KLArbre::rectangleArbrePourFormatPapier(format->papier, format->orientation != 0 ? 1 : 0, true)
                  .size();
        // The page less its margin on all four sides; only the page's size is used, with its
        // corner taken as (0, 0).
        const QRectF cible(
            kMargePage, kMargePage, page.width() - 2 * kMargePage, page.height() - 2 * kMargePage);
        // The smaller ratio keeps the proportions and fits both directions. For example, boxes
        // spanning 1000 x 600 in a target of 800 x 555 give 0.8 and 0.925; 0.8 is used and they
        // end up 800 x 480.
        const double echelle = std::min(cible.width() / ensemble.width(), cible.height() / ensemble.height());
        // Top left corner that centres the scaled group in the target. In the same example, 75
        // points of height are left over, 37.5 above and 37.5 below.
        const QPointF origine = cible.center() - QPointF(ensemble.width(), ensemble.height()) * echelle / 2;
        QList<std::shared_ptr<KLArbreCaseView>> cases;
        for (const auto &box : modeleCases->arrCasesIndi()) {
            const QRectF avant = box->tempFrame();
            // Shifts the box relative to the group, scales it, then trims 3 points off each side.
            // The trim comes after scaling, so touching boxes end up 6 points apart whatever the
            // scale: a box 50 wide at 0.8 becomes 40, then 34.
            const QRectF place
                = QRectF(origine + (avant.topLeft() - ensemble.topLeft()) * echelle, avant.size() * echelle)
                      .adjusted(kEcartCases, kEcartCases, -kEcartCases, -kEcartCases);
            // A tree fills a template box with its look, text and person from
            // the generation's settings: the theme keeps only the place, the
            // number and the sex of each box.
            auto pose = std::make_shared<KLArbreCaseIndividuView>(place, nullptr);
            pose->setTempFrame(place);
            pose->setCaseID(box->caseID());
            pose->setGeneration(box->generation());
            pose->setSexe(box->sexe());
            pose->setSelectable(true);
            // The frame must be archived for the box to keep its place on the page; the archived
            // frame is the same rectangle as the displayed one.
            pose->setShouldArchiveFrame(true);
            pose->setArchivedFrame(place);
            // A copy, because the source box belongs to modeleCases and is invalidated separately
            // below.
            if (box->apparence())
                pose->setApparence(box->apparence()->copyWithZone());
            cases.append(pose);
        }
        theme->setArrayCasesGraphiques(cases);
    }

    KLKeyedArchive top;
    top.encodeObject(kRoot, theme->encodeWithCoder());
    // The XML is produced before anything is invalidated, since encoding needs the theme and its
    // boxes intact. A failure here is returned only after the cleanup.
    KLResult<QByteArray> xml = top.toXml();
    // The list is optional: a theme that was given no template boxes has none to invalidate.
    if (theme->arrayCasesGraphiques()) {
        for (const auto &box : *theme->arrayCasesGraphiques())
            box->invalidate();
    }
    // The theme lets go of the boxes just invalidated before it is invalidated itself.
    theme->setArrayCasesGraphiques(std::nullopt);
    if (modeleCases)
        modeleCases->invalidate();
    theme->invalidate();
    return xml;
}

// Goes through the archive and back instead of returning the object built, so the caller gets
// exactly what a written theme file would give. Null if either the writing or the reading fails.
std::shared_ptr<KLArbreTheme> themeIntegre(
    const KLThemeIntegre &modele, const KLDeclinaisonIntegree *declinaison)
{
    const KLResult<QByteArray> xml = archiveThemeIntegre(modele, declinaison);
    return xml ? themeDuFichier(xml.value()) : nullptr;
}

// Writes the background images first, then for each model its theme, its formats and its previews
// in each language. It stops at the first error, and files already written stay in place.
KLResult<void> ecrireThemesIntegres(const QString &dossier)
{
    // cleanPath() drops a trailing slash, so a folder given with or without one leads to the same
    // paths.
    const QString root = QDir::cleanPath(dossier) + QLatin1Char('/');
    const QString extension = QLatin1Char('.') + KLArbreTheme::kExtensionTheme;

    for (const KLImageFondIntegree &image : imagesFondIntegrees()) {
        // Encoded once per image; the same bytes go to the folder of each tree type.
        const KLResult<QByteArray> jpg = encodedImage(imageFondIntegree(image.nom), "jpg", 88);
        if (!jpg)
            return jpg.error();
        for (const int type : image.types) {
            const KLResult<void> written
                = writeBytes(root + KLVTL_URL::pathSubDirResourcesArbresFondArbre(type) + QLatin1Char('/')
                        + image.nom + ".jpg",
                    jpg.value());
            if (!written)
                return written;
        }
    }

    // The previews are drawn under each language in turn, which changes the shared localizer and
    // the date order. Both are noted here, before the first change, so they can be put back.
    const QString langue = KLLocalizer::instance().language();
    const int ordre = CV5Date::OrdreJourMois();
    const auto restore = [&] {
        KLLocalizer::instance().setLanguage(langue);
        KLDate::initDateWithOrder(ordre);
    };
    for (const KLThemeIntegre &modele : themesIntegres()) {
        const QString themes
            = root + KLVTL_URL::pathSubDirResourcesArbresThemes(modele.type, 0) + QLatin1Char('/');
        // The model's main file, under its own name. Its formats follow in a subfolder of that
        // name: KLLOC_ARBRE_FRENE gets its theme file, plus one file each for the 4G_A4 and 5G_A2
        // formats inside the folder KLLOC_ARBRE_FRENE.
        const KLResult<QByteArray> xml = archiveThemeIntegre(modele, nullptr);
        if (!xml)
            return xml.error();
        if (KLResult<void> written = writeBytes(themes + modele.nom + extension, xml.value()); !written)
            return written;
        for (const KLDeclinaisonIntegree &declinaison : modele.declinaisons) {
            const KLResult<QByteArray> format = archiveThemeIntegre(modele, &declinaison);
            if (!format)
                return format.error();
            const QString path = themes + modele.nom + QLatin1Char('/') + declinaison.nom + extension;
            if (KLResult<void> written = writeBytes(path, format.value()); !written)
                return written;
        }

        for (const QString &language : KLLocalizer::languages()) {
            // Must come before the previews are drawn, as their texts and dates follow the
            // language in force.
            KLLocalizer::instance().setLanguage(language);
            // The sample's dates in the order of the language's defaults.
            KLDate::initDateWithOrder(language == QLatin1String("fr") ? 1 : 2);
            const QString apercus
                = root + KLVTL_URL::pathSubDirResourcesArbresThemes(modele.type, 1) + QLatin1Char('/');
            // Both previews are drawn from the archive bytes just written, so they show the theme
            // as a reader of the file would get it.
            const KLResult<QByteArray> arbre = encodedImage(apercuArbreTheme(xml.value()), "png", -1);
            const KLResult<QByteArray> box = encodedImage(apercuCaseTheme(xml.value()), "png", -1);
            // The tree preview is written first and the box preview only if that succeeded, so
            // written holds the first error met.
            KLResult<void> written = arbre ? writeBytes(apercus + modele.nom + ".png", arbre.value())
                                           : KLResult<void>(arbre.error());
            if (written)
                written = box ? writeBytes(apercus + modele.nom + "_CASE.png", box.value())
                              : KLResult<void>(box.error());
            // The language and date order are put back before leaving. The new error keeps the
            // detail of the first one and names the preview by its base path, without the suffix.
            if (!written) {
                restore();
                return klError(
                    KLErrorCode::ExportWriteFailed, {}, written.error().detail, { apercus + modele.nom });
            }
        }
    }
    restore();
    return {};
}
