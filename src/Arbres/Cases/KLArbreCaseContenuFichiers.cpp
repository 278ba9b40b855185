// The content models of tree boxes as files: where they are looked up, how
// they are listed, read and saved with their preview, and the photo-frame
// models a content can take.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreModeleFichiers.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <optional>

// Both extensions are stored without their dot, because QFileInfo::suffix() returns none either;
// code that builds a path puts the dot in itself.
const QString KLArbreCaseContenu::kExtensionModele = QStringLiteral("plist");
const QString KLArbreCaseContenu::kExtensionPreview = QStringLiteral("pdf");
const QString KLArbreCaseContenu::kNomModeleParDefaut = QStringLiteral("Contenu1");

namespace
{

using KLArbreModeleFichiers::isReplaceable;
using KLArbreModeleFichiers::localPathOf;
using KLArbreModeleFichiers::menuOfList;

// archiveContenu writes the content under this key and readAtPath looks for it there, so changing
// it would make models already saved unreadable.
const QString kKeyRoot = QStringLiteral("root");
const QString kTitreMenuContenus = QStringLiteral("KLLOC_ARBRE_MENU_CONTENUS");
const QString kTitreMenuCadresPhoto = QStringLiteral("KLLOC_ARBRE_MENU_CADRES_PHOTO");
const QString kTitrePanneauEnregistrer = QStringLiteral("KLLOC_ARBRE_CONTENU_ENREGISTRER_TITRE");
const QString kFiltrePanneauEnregistrer = QStringLiteral("KLLOC_ARBRE_CONTENU_ENREGISTRER_FILTRE");
const QString kErreurEnregistrement = QStringLiteral("KLLOC_ARBRE_CONTENU_ENREGISTRER_ERREUR");
const QString kErreurLecture = QStringLiteral("KLLOC_ARBRE_CONTENU_ILLISIBLE");

// The largest side, in pixels, of a preview picture read back.
constexpr int kMaxPreviewSide = 4096;

// In the calls made here, typeRes 0 goes with the model files and 1 with their previews.
QString builtinFolder(int typeArbre, int typeRes)
{
    return KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
        + KLVTL_URL::pathSubDirResourcesArbresContenusForType(typeArbre, typeRes);
}

// A text without its case and its diacritics, for comparisons.
QString folded(const QString &text)
{
    // Compatibility decomposition splits an accented letter into its base and a combining mark,
    // which the loop then drops: "Été" becomes "Ete", then "ete" after case folding. Without this
    // step a precomposed letter would keep its accent.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.toCaseFolded();
}

// Case- and diacritic-insensitive order under the user's locale; names that
// compare equal keep a fixed order.
void sortNames(QStringList &names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        if (const int byFold = collator.compare(folded(a), folded(b)))
            return byFold < 0;
        // Names that fold alike are ordered by their raw characters, so the result does not depend
        // on the order in which the folder was read: "ete" comes before "Été" because 'e' has the
        // lower code.
        return a < b;
    });
}

// The models of a folder in their order.
QStringList modelNamesIn(const QString &folder)
{
    QStringList names = KLArbreModeleFichiers::nomsModelesDans(folder, KLArbreCaseContenu::kExtensionModele);
    sortNames(names);
    return names;
}

// The whole of a regular file of at most kMaxTaillePreview bytes.
std::optional<QByteArray> readBounded(const QString &path)
{
    // isFile() follows links, so a link to a regular file is accepted while a folder is refused.
    // The size test avoids opening a file already known to be too big.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > KLArbreCaseContenu::kMaxTaillePreview)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may grow after its size was checked, so the limit is applied again to what is read.
    // Asking for one byte more tells a file of exactly the limit, which is accepted, from a longer
    // one.
    QByteArray bytes = file.read(KLArbreCaseContenu::kMaxTaillePreview + 1);
    if (bytes.size() > KLArbreCaseContenu::kMaxTaillePreview)
        return std::nullopt;
    return bytes;
}

// The content of a model file: none when nothing is there; an error
// (FileOpenFailed, the model's name) for anything but a bounded regular file
// whose root object is a content.
KLResult<std::shared_ptr<KLArbreCaseContenu>> readAtPath(const QString &path)
{
    // exists() follows links and is false for a dangling one. The isSymLink() test sends that case
    // on to the error below, so only a place that is really empty counts as "no model" and gives a
    // success holding null.
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        return std::shared_ptr<KLArbreCaseContenu>();
    const auto unreadable = [&info](const QString &detail) {
        return klError(KLErrorCode::FileOpenFailed, kErreurLecture, detail, { info.completeBaseName() });
    };
    if (!info.isFile())
        return unreadable(QStringLiteral("not a regular file"));
    // The archive is read against the full list of classes a content may hold, while the root is
    // then accepted as the content class alone.
    const KLResult<KLKeyedArchive> archive
        = KLKeyedArchive::readFile(path, KLArbreCaseContenu::classesArchivees());
    if (!archive)
        return unreadable(archive.error().detail);
    const std::optional<KLKeyedArchive> root
        = archive.value().decodeObject(kKeyRoot, { KLArbreCaseContenu::kClassName });
    if (!root)
        return unreadable(QStringLiteral("no content at the root"));
    return KLArbreCaseContenu::initWithCoder(*root);
}

// Folds "nothing there" and "does not read" into one null pointer. A caller that must tell them
// apart needs the KLResult of readAtPath.
std::shared_ptr<KLArbreCaseContenu> unarchiveAtPath(const QString &path)
{
    KLResult<std::shared_ptr<KLArbreCaseContenu>> read = readAtPath(path);
    return read ? read.value() : nullptr;
}

QImage previewAtPath(const QString &path)
{
    // The end marker is searched for in the last 1024 bytes, not at the very end, since a PDF may
    // carry a few bytes after it. right() returns the whole array when the file is shorter than
    // that.
    const std::optional<QByteArray> bytes = readBounded(path);
    // What does not even look like a whole PDF file is not handed to the reader.
    if (!bytes || !bytes->startsWith("%PDF-") || !bytes->right(1024).contains("%%EOF"))
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    // The format is named and detection from content turned off, so only a PDF handler can decode
    // the bytes. Without such a handler the size below is invalid and the result is a null image.
    QImageReader reader(&buffer, "pdf");
    reader.setDecideFormatFromContent(false);
    // A page whose size does not read is not drawn at whatever size the reader picks.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    // The reduced size must be set before read(), which produces the picture at that size. A page
    // of 8192 by 2048 comes out as 4096 by 1024, keeping its proportions.
    if (size.width() > kMaxPreviewSide || size.height() > kMaxPreviewSide)
        reader.setScaledSize(size.scaled(kMaxPreviewSide, kMaxPreviewSide, Qt::KeepAspectRatio));
    return reader.read();
}

KLError writeError(const QString &path, const QString &detail)
{
    return klError(
        KLErrorCode::ExportWriteFailed, kErreurEnregistrement, detail, { QFileInfo(path).fileName() });
}

} // namespace

// Both lookups by name and the saving code pass through this test before a name becomes part of a
// path; a new function that builds a path from a name needs it too.
bool KLArbreCaseContenu::isNomModeleValide(const QString &nom)
{
    return KLArbreModeleFichiers::isNomFichierValide(nom);
}

std::shared_ptr<KLArbreCaseContenu> KLArbreCaseContenu::unarchiveContenuAtUrl(const QUrl &url)
{
    return unarchiveAtPath(KLArbreModeleFichiers::readablePathOf(url));
}

std::shared_ptr<KLArbreCaseContenu> KLArbreCaseContenu::caseContenuWithName(const QString &nom, int typeArbre)
{
    KLResult<std::shared_ptr<KLArbreCaseContenu>> read = readCaseContenuWithName(nom, typeArbre);
    return read ? read.value() : nullptr;
}

// Looks among the built-in models first, then in the user's folder. The result has three forms: a
// content, a success holding null when no model has that name, or an error when a file is there
// but does not read.
KLResult<std::shared_ptr<KLArbreCaseContenu>> KLArbreCaseContenu::readCaseContenuWithName(
    const QString &nom, int typeArbre)
{
    // A name that cannot be a file name is reported as "no such model", not as an error.
    if (!isNomModeleValide(nom))
        return std::shared_ptr<KLArbreCaseContenu>();
    const QString builtinPath = KLVTL_URL::pathForResource(
        nom, kExtensionModele, KLVTL_URL::pathSubDirResourcesArbresContenusForType(typeArbre, 0));
    KLResult<std::shared_ptr<KLArbreCaseContenu>> builtin = readAtPath(builtinPath);
    // Only a built-in model that was really read ends the search; one that is missing or
    // unreadable still lets a user's model of the same name be tried.
    if (builtin && builtin.value())
        return builtin;
    // With no local user folder the built-in outcome stands, be it null or an error.
    const QString folder = localPathOf(KLVTL_URL::urlDirUserArbresContenus(typeArbre));
    if (folder.isEmpty())
        return builtin;
    // The two-argument form of arg() replaces both markers in one pass, so a name that itself
    // contains "%2" is kept as typed.
    KLResult<std::shared_ptr<KLArbreCaseContenu>> user
        = readAtPath(folder + QLatin1Char('/') + QStringLiteral("%1.%2").arg(nom, kExtensionModele));
    // A built-in model that does not read is told before a user's model that is not there.
    if (user && !user.value() && !builtin)
        return builtin;
    // A user's model that exists but does not read gives its own error here, even if the built-in
    // one failed as well.
    return user;
}

QImage KLArbreCaseContenu::contenuPreviewWithName(const QString &nom, int typeArbre)
{
    if (!isNomModeleValide(nom))
        return {};
    const QString builtin = KLVTL_URL::pathForResource(
        nom, kExtensionPreview, KLVTL_URL::pathSubDirResourcesArbresContenusForType(typeArbre, 1));
    // Unlike the model lookup, a built-in preview path settles the matter: if that file gives no
    // picture, the user's folder is not tried.
    if (!builtin.isEmpty())
        return previewAtPath(builtin);
    const QString folder = localPathOf(KLVTL_URL::urlDirUserArbresContenus(typeArbre));
    if (folder.isEmpty())
        return {};
    return previewAtPath(folder + QLatin1Char('/') + QStringLiteral("%1.pdf").arg(nom));
}

// Built-in names come first, then an empty string as separator, then the user's names: {"A", "B"}
// and {"C"} give A, B, "", C. The separator is added only when there are user models. Each group
// is sorted on its own and a name present in both is listed twice, so code that walks the list
// must expect the empty entry and repeats.
QStringList KLArbreCaseContenu::modelesContenusDisponiblesForType(int typeArbre)
{
    QStringList names = modelNamesIn(builtinFolder(typeArbre, 0));
    const QStringList user = modelNamesIn(localPathOf(KLVTL_URL::urlDirUserArbresContenus(typeArbre)));
    if (!user.isEmpty()) {
        names.append(QString());
        names.append(user);
    }
    return names;
}

KLMenuDescription KLArbreCaseContenu::menuModelesContenusDisponiblesForType(int typeArbre)
{
    return menuOfList(modelesContenusDisponiblesForType(typeArbre));
}

QString KLArbreCaseContenu::titreMenuModelesContenus()
{
    return KLStringCat::localizedStringForKey(kTitreMenuContenus);
}

QStringList KLArbreCaseContenu::modelesCadresPhotoDisponibles()
{
    return KLArbreCaseApparence::namesOrderedByDisplayText({ QStringLiteral("Ovale"),
        QStringLiteral("Cadre_Or"), QStringLiteral("Cadre_Venitien"), QStringLiteral("Cadre_Bleu"),
        QStringLiteral("Cadre_Marron"), QStringLiteral("Cadre_Vert"), QStringLiteral("Cadre_Palmettes") });
}

KLMenuDescription KLArbreCaseContenu::menuCadresPhotoDisponibles()
{
    return menuOfList(modelesCadresPhotoDisponibles());
}

QString KLArbreCaseContenu::titreMenuCadresPhoto()
{
    return KLStringCat::localizedStringForKey(kTitreMenuCadresPhoto);
}

// Returns the path of the preview, not of the model, on success; an empty string when no file was
// chosen; an error otherwise. The content's own name changes only on success.
KLResult<QString> KLArbreCaseContenu::archiveContenu(
    const QString &nomSuggere, const QByteArray &preview, int typeArbre)
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = KLStringCat::localizedStringForKey(kTitrePanneauEnregistrer);
    request.fileName = nomSuggere.isEmpty() ? kNomModeleParDefaut : nomSuggere;
    request.nameFilters = QStringList { KLStringCat::localizedStringForKey(kFiltrePanneauEnregistrer) };
    // This is just the starting folder of the panel. A model saved elsewhere is written normally,
    // but the lookups by name and the list do not search there.
    request.directory = localPathOf(KLVTL_URL::urlDirUserArbresContenus(typeArbre));
    const QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty())
        return QString();

    QString path = QDir::cleanPath(chosen);
    // The comparison is exact, case included: "Photo.v2" becomes "Photo.v2.plist" and
    // "Photo.PLIST" becomes "Photo.PLIST.plist".
    if (QFileInfo(path).suffix() != kExtensionModele)
        path += QLatin1Char('.') + kExtensionModele;
    const QFileInfo pathInfo(path);
    // completeBaseName() cuts at the last dot only, so "Photo.v2.plist" gives the name "Photo.v2".
    // It has to be taken after the extension was added, or "v2" would be lost.
    const QString nom = pathInfo.completeBaseName();
    if (!isNomModeleValide(nom))
        return writeError(path, QStringLiteral("not a model name"));
    // The preview sits beside the model under the same base name, which is how
    // contenuPreviewWithName finds it.
    const QString previewPath
        = pathInfo.path() + QLatin1Char('/') + nom + QLatin1Char('.') + kExtensionPreview;
    // Both places are checked before anything is written, so a refusal for the preview leaves an
    // existing model untouched.
    for (const QString &target : { path, previewPath }) {
        if (!isReplaceable(target))
            return writeError(target, QStringLiteral("another item is in the place of the file"));
    }

    // The archive carries the model's name; the content takes it once written.
    const QString ancienNom = m_nomCaseContenu;
    // The name is lent to the member just for the encoding and put back before the first error
    // return, so a failed save leaves the content under its old name.
    m_nomCaseContenu = nom;
    KLKeyedArchive top;
    top.encodeObject(kKeyRoot, encodeWithCoder());
    m_nomCaseContenu = ancienNom;
    const KLResult<QByteArray> xml = top.toXml();
    if (!xml)
        return writeError(path, xml.error().detail);
    const QByteArray pdf = preview.isEmpty() ? dataPreview() : preview;

    // Both files are written aside and put in place only when both are whole.
    QSaveFile modelFile(path);
    QSaveFile previewFile(previewPath);
    // Returning from here before the commits drops the temporary files, since QSaveFile discards
    // what was not committed; earlier files at both paths then stay as they were.
    if (!modelFile.open(QIODevice::WriteOnly) || modelFile.write(xml.value()) != xml.value().size())
        return writeError(path, modelFile.errorString());
    if (!previewFile.open(QIODevice::WriteOnly) || previewFile.write(pdf) != pdf.size())
        return writeError(previewPath, previewFile.errorString());
    if (!KLFileHandleCat::commitSaveFile(modelFile))
        return writeError(path, modelFile.errorString());
    if (!KLFileHandleCat::commitSaveFile(previewFile))
        return writeError(previewPath, previewFile.errorString());
    m_nomCaseContenu = nom;
    return previewPath;
}

QByteArray KLArbreCaseContenu::dataPreview() const
{
    // The sample person in a plain box of an ascendancy, shown with a copy
    // of this content, drawn as printed.
    KLArbreInfo infos;
    infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
    infos.setFacteurImpression(1);
    infos.setUsesScaleUnitSquareToSize(true);
    KLArbre arbre(nullptr, nullptr, infos);
    arbre.setIsLoaded(true);
    // The box keeps a pointer to the local tree, so the tree is declared first and outlives it.
    KLArbreCaseIndividuView box(QRectF(), &arbre);
    box.setSexe(KLArbreCaseIndividuView::kSexeHomme);
    auto look = std::make_shared<KLArbreCaseApparence>();
    look->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
    look->setCouleurFond(Qt::white);
    look->setTypeBordure(KLArbreCaseApparence::kTypeBordureLigne);
    look->setTypeLigneBordure(KLArbreCaseApparence::kTypeLigneArrondie);
    look->setLargeurBordure(1);
    look->setCouleurBordure(QColor(90, 90, 90));
    box.setApparence(look);
    // The box works on a copy, which keeps the sample and the sizing below away from this content.
    box.setContenu(copy());
    box.loadExempleDeVarnelleAvecPhoto(m_hasPhoto);
    // Sizing comes after the look, the content and the sample are in place, since it depends on
    // them. The frame is then put at the origin because its size becomes the page size.
    box.autosizeAvecImageFond();
    box.setFrame(QRectF(QPointF(), box.tempFrame().size()));

    QByteArray data;
    QBuffer buffer(&data);
    if (buffer.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point, so the box is drawn without scaling:
        // a box of 120 by 80 fills a page of 120 by 80 points. ExactMatch keeps that size from
        // being replaced by a close standard one, and zero margins put the box's origin at the
        // page corner.
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Kinloom"));
        writer.setPageSize(QPageSize(box.frame().size(), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        QPainter painter;
        if (painter.begin(&writer)) {
            painter.setRenderHint(QPainter::Antialiasing);
            KLArbreDrawContext context;
            context.toScreen = false;
            context.preview = true;
            box.drawRectInContext(painter, box.frame(), context);
            // Ending the painter writes the closing part of the PDF into the buffer, so it must
            // come before the buffer is closed.
            painter.end();
        } else {
            // Bytes already sent by a writer that could not start are thrown away; the caller gets
            // either a drawn page or an empty array.
            data.clear();
        }
        buffer.close();
    }
    // The box goes before the tree it points to.
    box.invalidate();
    arbre.invalidate();
    return data;
}
