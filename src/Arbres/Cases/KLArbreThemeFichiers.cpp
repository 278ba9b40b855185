// Tree themes as files: where a theme is looked up, how the themes of a tree
// type are listed and previewed, how a theme file is read and repaired, and
// how a theme is saved in the user's folder.
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreModeleFichiers.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

// Extensions are held without their dot: fileIn adds it, and archiveTheme compares them with
// QFileInfo::suffix(), which has none either.
const QString KLArbreTheme::kExtensionTheme = QStringLiteral("plist");
const QString KLArbreTheme::kExtensionPreview = QStringLiteral("png");
const QString KLArbreTheme::kNomReserve = QStringLiteral("Nouveau");
const QString KLArbreTheme::kSeparateurGroupe = QStringLiteral("$$");

namespace
{

using KLArbreModeleFichiers::localPathOf;

// Shared by readAtPath and archiveTheme; a change on one side alone would make saved themes
// unreadable.
const QString kKeyRoot = QStringLiteral("root");
const QString kSuffixeCase = QStringLiteral("_CASE");
const QString kTitreMenuThemes = QStringLiteral("KLLOC_ARBRE_MENU_THEMES");
const QString kTitreMenuImagesFond = QStringLiteral("KLLOC_ARBRE_MENU_IMAGES_FOND");
const QString kTitrePanneauEnregistrer = QStringLiteral("KLLOC_ARBRE_THEME_ENREGISTRER_TITRE");
const QString kFiltrePanneauEnregistrer = QStringLiteral("KLLOC_ARBRE_THEME_ENREGISTRER_FILTRE");
const QString kNomParDefaut = QStringLiteral("KLLOC_ARBRE_THEME_NOM_PAR_DEFAUT");
const QString kAlerteNomReserve = QStringLiteral("KLLOC_ARBRE_THEME_NOM_RESERVE");
const QString kAlerteNomReserveInfo = QStringLiteral("KLLOC_ARBRE_THEME_NOM_RESERVE_INFO");
const QString kErreurEnregistrement = QStringLiteral("KLLOC_ARBRE_THEME_ENREGISTRER_ERREUR");
const QString kErreurLecture = QStringLiteral("KLLOC_ARBRE_THEME_ILLISIBLE");
const QString kExtensionImageFond = QStringLiteral("jpg");

// The resource folder of a type's built-in themes (typeRes 0) or previews
// (1), as a resource path.
QString builtinFolder(int type, int typeRes)
{
    return KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
        + KLVTL_URL::pathSubDirResourcesArbresThemes(type, typeRes);
}

QString userFolder(int type)
{
    // An empty path means that no user folder can be used. Callers that join a name test for it
    // first, because fileIn on an empty folder gives a path at the file system root, such as
    // "/Bleu.plist".
    return localPathOf(KLVTL_URL::urlDirUserArbresThemes(type));
}

QString fileIn(const QString &folder, const QString &name, const QString &extension)
{
    return folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
}

// A sub-folder given to a lookup or a list: none, or one file name.
bool isSousDossierValide(const std::optional<QString> &subDirectory)
{
    // The sub-folder is joined to a path like a theme name, so it has to pass the same test before
    // any path is built.
    return !subDirectory || KLArbreTheme::isNomThemeValide(*subDirectory);
}

KLError unreadableError(const QString &path, const QString &detail)
{
    // The error carries the name without folder or last extension: "/x/v1.2.plist" is reported as
    // "v1.2".
    return klError(
        KLErrorCode::FileOpenFailed, kErreurLecture, detail, { QFileInfo(path).completeBaseName() });
}

// The theme of a file path (a resource path or a local one): none when
// nothing is there; an error for anything but a bounded regular file whose
// root object is a theme.
KLResult<std::shared_ptr<KLArbreTheme>> readAtPath(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. Testing isSymLink() as
    // well keeps such a link from counting as absent; it goes on to the regular file test and ends
    // as an error.
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        return std::shared_ptr<KLArbreTheme>();
    // isFile() also follows links, so a link to a regular file is accepted while a folder is
    // refused.
    if (!info.isFile())
        return unreadableError(path, QStringLiteral("not a regular file"));
    const KLResult<KLKeyedArchive> archive = KLKeyedArchive::readFile(path, KLArbreTheme::classesArchivees());
    if (!archive)
        return unreadableError(path, archive.error().detail);
    // The root is asked for by class, so an archive that reads well but holds something else under
    // the key ends as an error, not as an empty theme.
    const std::optional<KLKeyedArchive> root
        = archive.value().decodeObject(kKeyRoot, { KLArbreTheme::kClassName });
    if (!root)
        return unreadableError(path, QStringLiteral("no theme at the root"));
    std::shared_ptr<KLArbreTheme> theme = KLArbreTheme::initWithCoder(*root);
    if (!theme)
        return unreadableError(path, QStringLiteral("no theme at the root"));
    // A theme without its looks or contents gets new ones with their
    // defaults; the boxes copy them and must find them.
    if (!theme->caseApparenceHomme())
        theme->setCaseApparenceHomme(std::make_shared<KLArbreCaseApparence>());
    if (!theme->caseApparenceFemme())
        theme->setCaseApparenceFemme(std::make_shared<KLArbreCaseApparence>());
    // The theme keeps copies of the contents given; the new one is cut once copied.
    const auto withNewContent
        = [&theme](void (KLArbreTheme::*set)(const std::shared_ptr<KLArbreCaseContenu> &)) {
              // A new content is made at each call, so the two sides do not start from one shared
              // object. The setter comes in as a member pointer, which lets both sides use the
              // same steps in the same order: create, set, invalidate.
              const std::shared_ptr<KLArbreCaseContenu> contenu = KLArbreCaseContenu::initWithDefaultValues();
              ((*theme).*set)(contenu);
              contenu->invalidate();
          };
    if (!theme->contenuHomme())
        withNewContent(&KLArbreTheme::setContenuHomme);
    if (!theme->contenuFemme())
        withNewContent(&KLArbreTheme::setContenuFemme);
    return theme;
}

std::shared_ptr<KLArbreTheme> unarchiveAtPath(const QString &path)
{
    // Drops the error: an absent file and an unreadable one both come out as null. Callers that
    // must tell them apart need readAtPath's result.
    KLResult<std::shared_ptr<KLArbreTheme>> read = readAtPath(path);
    return read ? read.value() : nullptr;
}

QImage previewAtPath(const QString &path)
{
    // Theme previews and box previews both load through here, so the same two limits hold for
    // built-in and user pictures.
    return KLArbreModeleFichiers::imageBorneeAtPath(
        path, "png", KLArbreTheme::kMaxTaillePreview, KLArbreTheme::kMaxCotePreview);
}

KLError writeError(const QString &path, const QString &detail)
{
    return klError(
        KLErrorCode::ExportWriteFailed, kErreurEnregistrement, detail, { QFileInfo(path).fileName() });
}

// The order of theme names under the user's locale. The collator of the C
// locale compares code points and knows no numbers, so that locale sorts as
// English does.
class OrdreDesThemes
{
public:
    OrdreDesThemes()
        : m_collator(
            QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale())
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Runs of digits compare as numbers, so "Theme 2" comes before "Theme 10".
        m_collator.setNumericMode(true);
    }
    bool operator()(const QString &a, const QString &b) const
    {
        // Three steps, each used only when the one before finds the names equal: folded forms,
        // then the names as written, then plain code units. "a" and "A" tie in the first two and
        // the last puts "A" first. Two different names therefore never tie, and a sorted list does
        // not depend on the order in which names arrive.
        if (const int byFold
            = m_collator.compare(KLStringCat::upperCaseNoDiacritic(a), KLStringCat::upperCaseNoDiacritic(b)))
            return byFold < 0;
        if (const int byText = m_collator.compare(a, b))
            return byText < 0;
        return a < b;
    }

private:
    QCollator m_collator;
};

} // namespace

bool KLArbreTheme::isNomThemeValide(const QString &nom)
{
    return KLArbreModeleFichiers::isNomFichierValide(nom);
}

bool KLArbreTheme::precedeDansLOrdreDesThemes(const QString &a, const QString &b)
{
    // Builds a collator for this one comparison. To sort a list, keep one OrdreDesThemes for the
    // whole sort, as themesDisponibles does.
    return OrdreDesThemes()(a, b);
}

// --- Lookup and lists ------------------------------------------------------------------------

std::shared_ptr<KLArbreTheme> KLArbreTheme::themeWithName(
    const QString &name, int type, const std::optional<QString> &subDirectory)
{
    // Null stands for both "not found" and "found but unreadable"; readThemeWithName keeps the two
    // apart.
    KLResult<std::shared_ptr<KLArbreTheme>> read = readThemeWithName(name, type, subDirectory);
    return read ? read.value() : nullptr;
}

KLResult<std::shared_ptr<KLArbreTheme>> KLArbreTheme::readThemeWithName(
    const QString &name, int type, const std::optional<QString> &subDirectory)
{
    // A name that is not valid counts as a theme that is not there, not as an error, and no path
    // is built from it.
    if (!isNomThemeValide(name) || !isSousDossierValide(subDirectory))
        return std::shared_ptr<KLArbreTheme>();
    QString subDir = KLVTL_URL::pathSubDirResourcesArbresThemes(type, 0);
    if (subDirectory)
        subDir += QLatin1Char('/') + *subDirectory;
    KLResult<std::shared_ptr<KLArbreTheme>> builtin
        = readAtPath(KLVTL_URL::pathForResource(name, kExtensionTheme, subDir));
    // A built-in theme that reads wins over a user's theme of the same name. With a sub-folder the
    // search ends here whatever the result, since only built-in themes are looked up in
    // sub-folders. An unreadable built-in theme does not end a plain search: a user's theme may
    // still take its place.
    if ((builtin && builtin.value()) || subDirectory)
        return builtin;
    const QString folder = userFolder(type);
    if (folder.isEmpty())
        return builtin;
    KLResult<std::shared_ptr<KLArbreTheme>> user = readAtPath(fileIn(folder, name, kExtensionTheme));
    // A built-in theme that does not read is told before a user's theme that is not there.
    if (user && !user.value() && !builtin)
        return builtin;
    // What remains is the user's theme, its own read error, or none when neither place has the
    // name.
    return user;
}

std::shared_ptr<KLArbreTheme> KLArbreTheme::unarchiveThemeAtUrl(const QUrl &url)
{
    // If the URL yields an empty path, readAtPath treats it as nothing there and the result is
    // null.
    return unarchiveAtPath(KLArbreModeleFichiers::readablePathOf(url));
}

QStringList KLArbreTheme::themesDisponibles(int type, const std::optional<QString> &subDirectory)
{
    if (!isSousDossierValide(subDirectory))
        return {};
    QString folder = builtinFolder(type, 0);
    if (subDirectory)
        folder += QLatin1Char('/') + *subDirectory;

    // Built-in names in the order of their texts.
    struct Entry {
        // The localized text decides the order; the untranslated name is what the list returns,
        // because lookups take names.
        QString text;
        QString name;
    };
    QList<Entry> builtins;
    for (const QString &name : KLArbreModeleFichiers::nomsModelesDans(folder, kExtensionTheme))
        builtins.append({ KLStringCat::localizedStringForKey(name), name });
    const OrdreDesThemes ordre;
    std::stable_sort(builtins.begin(), builtins.end(), [&ordre](const Entry &a, const Entry &b) {
        // When neither text comes before the other they are identical, and the names then decide,
        // so two built-in themes with the same translation keep a fixed order.
        if (ordre(a.text, b.text))
            return true;
        if (ordre(b.text, a.text))
            return false;
        return a.name < b.name;
    });
    QStringList names;
    for (const Entry &entry : std::as_const(builtins))
        names.append(entry.name);
    // User themes belong to the full list only, just as readThemeWithName skips the user's folder
    // when a sub-folder is given.
    if (subDirectory)
        return names;

    QStringList user = KLArbreModeleFichiers::nomsModelesDans(userFolder(type), kExtensionTheme);
    // User names are sorted as they stand, without the translation step used for the built-in
    // ones.
    std::stable_sort(user.begin(), user.end(), ordre);
    if (!user.isEmpty()) {
        // An empty name marks the border between the two groups: built-in A and B with user C give
        // "A", "B", "", "C". It is added only when user themes exist, and it comes first if there
        // are no built-in ones. Code that walks the list must expect it.
        names.append(QString());
        names.append(user);
    }
    return names;
}

KLMenuDescription KLArbreTheme::menuThemesDisponibles(int type)
{
    return KLArbreModeleFichiers::menuOfList(themesDisponibles(type, std::nullopt));
}

QString KLArbreTheme::titreMenuThemes()
{
    return KLStringCat::localizedStringForKey(kTitreMenuThemes);
}

// --- Previews and background pictures --------------------------------------------------------

QImage KLArbreTheme::themePreviewWithName(const QString &name, int type)
{
    if (!isNomThemeValide(name))
        return {};
    const QString builtin = KLVTL_URL::pathForResource(
        name, kExtensionPreview, KLVTL_URL::pathSubDirResourcesArbresThemes(type, 1));
    // A built-in preview that is missing or does not load gives a null image, and the search goes
    // on to the user's folder. Previews report no error, so a null image is the only sign of
    // failure.
    if (QImage image = previewAtPath(builtin); !image.isNull())
        return image;
    const QString folder = userFolder(type);
    if (folder.isEmpty())
        return {};
    return previewAtPath(fileIn(folder, name, kExtensionPreview));
}

QImage KLArbreTheme::themePreviewOuSubstitut(const QString &name, int type)
{
    QImage image = themePreviewWithName(name, type);
    return image.isNull() ? themePreviewSubstitut() : image;
}

QImage KLArbreTheme::themePreviewSubstitut()
{
    // A sheet with three boxes joined as a small ascendancy.
    QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the fill must come before any drawing.
    image.fill(QColor(245, 245, 245));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(170, 170, 170), 2));
    // The lines meet the boxes drawn below: x 100 is the middle of the lower box (70 + 60 / 2) and
    // y 95 its top; x 55 and 145 are the middles of the upper boxes and y 55 their bottom (25 +
    // 30). Moving a box means moving its line.
    painter.drawLine(QPointF(100, 95), QPointF(100, 75));
    painter.drawLine(QPointF(55, 75), QPointF(145, 75));
    painter.drawLine(QPointF(55, 75), QPointF(55, 55));
    painter.drawLine(QPointF(145, 75), QPointF(145, 55));
    painter.setBrush(Qt::white);
    for (const QRectF &box : { QRectF(70, 95, 60, 30), QRectF(25, 25, 60, 30), QRectF(115, 25, 60, 30) })
        painter.drawRoundedRect(box, 4, 4);
    // The painter has to release the image before it is returned; otherwise it would still be
    // active on it at that point.
    painter.end();
    return image;
}

QImage KLArbreTheme::themeCasePreviewWithName(const QString &name, int type)
{
    if (!isNomThemeValide(name))
        return {};
    // The box preview sits beside the theme preview under a longer name, "Bleu_CASE" for "Bleu".
    // Only the resources are searched, with no turn to the user's folder.
    return previewAtPath(KLVTL_URL::pathForResource(
        name + kSuffixeCase, kExtensionPreview, KLVTL_URL::pathSubDirResourcesArbresThemes(type, 1)));
}

QStringList KLArbreTheme::imagesFondArbreDisponibles(int type)
{
    return KLArbreModeleFichiers::nomsModelesDans(KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
            + KLVTL_URL::pathSubDirResourcesArbresFondArbre(type),
        kExtensionImageFond);
}

KLMenuDescription KLArbreTheme::menuImagesFondArbreDisponibles(int type)
{
    return KLArbreModeleFichiers::menuOfPlainNames(imagesFondArbreDisponibles(type));
}

QString KLArbreTheme::titreMenuImagesFond()
{
    return KLStringCat::localizedStringForKey(kTitreMenuImagesFond);
}

// --- Saving ----------------------------------------------------------------------------------

KLResult<QString> KLArbreTheme::archiveTheme(const QString &nom, bool confirmation)
{
    // The result has three forms: the path written, an empty string when nothing was saved and
    // there is no error to show (no folder, panel cancelled, reserved name), or an error. Callers
    // must test for the empty string before using the path.
    const QString folder = userFolder(m_typeArbre);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();

    QString target;
    if (confirmation) {
        KLFileChooserRequest request;
        request.mode = KLFileChooserRequest::Mode::SaveFile;
        request.title = KLStringCat::localizedStringForKey(kTitrePanneauEnregistrer);
        request.fileName = nom.isEmpty() ? KLStringCat::localizedStringForKey(kNomParDefaut) : nom;
        request.nameFilters = QStringList { KLStringCat::localizedStringForKey(kFiltrePanneauEnregistrer) };
        request.directory = folder;
        const QString chosen = KLFileChooser::chooseOne(request);
        if (chosen.isEmpty())
            return QString();
        target = QDir::cleanPath(chosen);
        // Only the last suffix counts: "v1.2" has the suffix "2" and becomes "v1.2.plist", whose
        // complete base name is again "v1.2".
        if (QFileInfo(target).suffix() != kExtensionTheme)
            target += QLatin1Char('.') + kExtensionTheme;
    } else {
        // Without the panel the name is joined to the folder directly, so it is tested first. A
        // name from the panel is tested further down, after the group is split off.
        if (!isNomThemeValide(nom))
            return writeError(fileIn(folder, nom, kExtensionTheme), QStringLiteral("not a theme name"));
        target = fileIn(folder, nom, kExtensionTheme);
    }

    // The names the theme takes: the target's, or the group and the variant
    // of a name "group $$ variant", the variant naming the file.
    const QFileInfo targetInfo(target);
    QString nouveauNom = targetInfo.completeBaseName();
    // Without a separator in the name, the theme keeps the group it has.
    QString nouveauGroupe = m_nomArbreGraphique;
    // The first separator splits the name. In "Famille $$ Bleu", at is 8: the 8 characters before
    // it trim to the group "Famille", and the text from position 10 trims to "Bleu", so the file
    // is "Bleu.plist" in the folder of the target. A later separator stays in the variant.
    const qsizetype at = nouveauNom.indexOf(kSeparateurGroupe);
    if (at >= 0) {
        nouveauGroupe = KLStringCat::stringByTrimmingWhiteSpace(nouveauNom.left(at));
        nouveauNom = KLStringCat::stringByTrimmingWhiteSpace(nouveauNom.mid(at + kSeparateurGroupe.size()));
        target = fileIn(targetInfo.path(), nouveauNom, kExtensionTheme);
    }

    // The reserved name is refused before the theme changes.
    if (KLStringCat::stringByTrimmingWhiteSpace(nouveauNom) == kNomReserve) {
        KLAlertRequest alert;
        alert.style = KLAlertRequest::Style::Informational;
        alert.messageText = KLStringCat::localizedStringForKey(kAlerteNomReserve);
        alert.informativeText = KLStringCat::localizedStringForKey(kAlerteNomReserveInfo);
        KLAlertService::open(alert);
        return QString();
    }
    // The split can leave a part that is empty or not valid even when the whole name passed, so
    // the parts are tested again. An empty group is allowed: "$$ Bleu" saves "Bleu" and clears the
    // group. A group the theme already had is not tested here.
    if (!isNomThemeValide(nouveauNom)
        || (at >= 0 && !nouveauGroupe.isEmpty() && !isNomThemeValide(nouveauGroupe)))
        return writeError(target, QStringLiteral("not a theme name"));
    if (!KLArbreModeleFichiers::isReplaceable(target))
        return writeError(target, QStringLiteral("another item is in the place of the file"));

    // The archive carries the new names; the theme keeps them once written.
    const QString ancienNom = m_nom;
    // encodeWithCoder takes no names, so the members hold the new ones while it runs and get the
    // old ones back at once. No return may be put between the swap and the restore, or a failed
    // save would leave the theme renamed.
    const QString ancienGroupe = m_nomArbreGraphique;
    m_nom = nouveauNom;
    m_nomArbreGraphique = nouveauGroupe;
    KLKeyedArchive top;
    top.encodeObject(kKeyRoot, encodeWithCoder());
    m_nom = ancienNom;
    m_nomArbreGraphique = ancienGroupe;
    const KLResult<QByteArray> xml = top.toXml();
    if (!xml)
        return writeError(target, xml.error().detail);

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure up
    // to then leaves an earlier theme file as it was. The byte count is compared because write()
    // can return -1 or less than the full size.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.value()) != xml.value().size())
        return writeError(target, file.errorString());
    if (!KLFileHandleCat::commitSaveFile(file))
        return writeError(target, file.errorString());
    // Only a committed file changes the theme's names, so the object and the file agree. The path
    // returned can differ from the one chosen in the panel when a group was split off.
    m_nom = nouveauNom;
    m_nomArbreGraphique = nouveauGroupe;
    return target;
}
