// The content models of tree boxes as files: where they are looked up, how
// they are listed, read and saved with their preview, and the photo-frame
// models a content can take.
#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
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

const QString KLArbreCaseContenu::kExtensionModele = QStringLiteral("plist");
const QString KLArbreCaseContenu::kExtensionPreview = QStringLiteral("pdf");
const QString KLArbreCaseContenu::kNomModeleParDefaut = QStringLiteral("Contenu1");

namespace
{

using KLArbreModeleFichiers::isReplaceable;
using KLArbreModeleFichiers::localPathOf;
using KLArbreModeleFichiers::menuOfList;

const QString kKeyRoot = QStringLiteral("root");
const QString kTitreMenuContenus = QStringLiteral("KLLOC_ARBRE_MENU_CONTENUS");
const QString kTitreMenuCadresPhoto = QStringLiteral("KLLOC_ARBRE_MENU_CADRES_PHOTO");
const QString kTitrePanneauEnregistrer = QStringLiteral("KLLOC_ARBRE_CONTENU_ENREGISTRER_TITRE");
const QString kFiltrePanneauEnregistrer = QStringLiteral("KLLOC_ARBRE_CONTENU_ENREGISTRER_FILTRE");
const QString kErreurEnregistrement = QStringLiteral("KLLOC_ARBRE_CONTENU_ENREGISTRER_ERREUR");

// The largest side, in pixels, of a preview picture read back.
constexpr int kMaxPreviewSide = 4096;

QString builtinFolder(int typeArbre, int typeRes)
{
    return KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
        + KLVTL_URL::pathSubDirResourcesArbresContenusForType(typeArbre, typeRes);
}

// A text without its case and its diacritics, for comparisons.
QString folded(const QString &text)
{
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
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > KLArbreCaseContenu::kMaxTaillePreview)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(KLArbreCaseContenu::kMaxTaillePreview + 1);
    if (bytes.size() > KLArbreCaseContenu::kMaxTaillePreview)
        return std::nullopt;
    return bytes;
}

std::shared_ptr<KLArbreCaseContenu> unarchiveAtPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    const KLResult<KLKeyedArchive> archive
        = KLKeyedArchive::readFile(path, KLArbreCaseContenu::classesArchivees());
    if (!archive)
        return nullptr;
    const std::optional<KLKeyedArchive> root
        = archive.value().decodeObject(kKeyRoot, { KLArbreCaseContenu::kClassName });
    return root ? KLArbreCaseContenu::initWithCoder(*root) : nullptr;
}

QImage previewAtPath(const QString &path)
{
    const std::optional<QByteArray> bytes = readBounded(path);
    // What does not even look like a whole PDF file is not handed to the reader.
    if (!bytes || !bytes->startsWith("%PDF-") || !bytes->right(1024).contains("%%EOF"))
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "pdf");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPreviewSide || size.height() > kMaxPreviewSide))
        reader.setScaledSize(size.scaled(kMaxPreviewSide, kMaxPreviewSide, Qt::KeepAspectRatio));
    return reader.read();
}

KLError writeError(const QString &path, const QString &detail)
{
    return klError(
        KLErrorCode::ExportWriteFailed, kErreurEnregistrement, detail, { QFileInfo(path).fileName() });
}

// One line of a preview: a text, or a rule for separators.
struct PreviewLine {
    QString text;
    QFont font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool rule = false;
    double height = 0;
    double width = 0;
};

Qt::Alignment alignmentOfCode(quint64 code)
{
    switch (code) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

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
    if (!isNomModeleValide(nom))
        return nullptr;
    const QString builtin = KLVTL_URL::pathForResource(
        nom, kExtensionModele, KLVTL_URL::pathSubDirResourcesArbresContenusForType(typeArbre, 0));
    if (auto contenu = unarchiveAtPath(builtin))
        return contenu;
    const QString folder = localPathOf(KLVTL_URL::urlDirUserArbresContenus(typeArbre));
    if (folder.isEmpty())
        return nullptr;
    return unarchiveAtPath(folder + QLatin1Char('/') + QStringLiteral("%1.%2").arg(nom, kExtensionModele));
}

QImage KLArbreCaseContenu::contenuPreviewWithName(const QString &nom, int typeArbre)
{
    if (!isNomModeleValide(nom))
        return {};
    const QString builtin = KLVTL_URL::pathForResource(
        nom, kExtensionPreview, KLVTL_URL::pathSubDirResourcesArbresContenusForType(typeArbre, 1));
    if (!builtin.isEmpty())
        return previewAtPath(builtin);
    const QString folder = localPathOf(KLVTL_URL::urlDirUserArbresContenus(typeArbre));
    if (folder.isEmpty())
        return {};
    return previewAtPath(folder + QLatin1Char('/') + QStringLiteral("%1.pdf").arg(nom));
}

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

KLResult<QString> KLArbreCaseContenu::archiveContenu(
    const QString &nomSuggere, const QByteArray &preview, int typeArbre)
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = KLStringCat::localizedStringForKey(kTitrePanneauEnregistrer);
    request.fileName = nomSuggere.isEmpty() ? kNomModeleParDefaut : nomSuggere;
    request.nameFilters = QStringList { KLStringCat::localizedStringForKey(kFiltrePanneauEnregistrer) };
    request.directory = localPathOf(KLVTL_URL::urlDirUserArbresContenus(typeArbre));
    const QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty())
        return QString();

    QString path = QDir::cleanPath(chosen);
    if (QFileInfo(path).suffix() != kExtensionModele)
        path += QLatin1Char('.') + kExtensionModele;
    const QFileInfo pathInfo(path);
    const QString nom = pathInfo.completeBaseName();
    if (!isNomModeleValide(nom))
        return writeError(path, QStringLiteral("not a model name"));
    const QString previewPath
        = pathInfo.path() + QLatin1Char('/') + nom + QLatin1Char('.') + kExtensionPreview;
    for (const QString &target : { path, previewPath }) {
        if (!isReplaceable(target))
            return writeError(target, QStringLiteral("another item is in the place of the file"));
    }

    // The archive carries the model's name; the content takes it once written.
    const QString ancienNom = m_nomCaseContenu;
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
    constexpr double kMarge = 14;
    constexpr double kPadding = 8;
    constexpr double kLargeurMin = 120;
    constexpr double kHauteurRegle = 7;

    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("Kinloom"));

    const QColor couleur = m_couleurPolice.isValid() ? m_couleurPolice : QColor(Qt::black);
    const double taille = m_tailleRelativePolice > 0 ? m_tailleRelativePolice : 1.0;
    const double interligne = m_facteurInterligne > 0 ? m_facteurInterligne : 1.0;
    QList<PreviewLine> lines;
    if (m_contenuIndividu) {
        for (const int code : m_contenuIndividu->arrChampsVisibles()) {
            PreviewLine line;
            line.colour = couleur;
            if (KLArbreFrameContenuChamp::isSeparatorType(code)
                || code == KLArbreFrameContenuChamp::eFieldSeparationUnion) {
                line.rule = true;
                line.height = kHauteurRegle;
                lines.append(line);
                continue;
            }
            const auto champ = m_contenuIndividu->champWithType(code);
            std::optional<KLArbreChampAttributs> attributs;
            if (champ)
                attributs = champ->attributsChamp();
            if (attributs && attributs->police) {
                line.font = attributs->policeDessin();
            } else {
                line.font = QFont(m_nomPolice);
                line.font.setPointSizeF(11 * taille);
                if (champ && champ->gras())
                    line.font.setBold(true);
            }
            if (attributs && attributs->couleur && attributs->couleur->isValid())
                line.colour = *attributs->couleur;
            line.alignment = attributs && attributs->alignement ? attributs->alignementQt()
                                                                : alignmentOfCode(m_alignement);
            line.text
                = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_CHAMP_LABEL_%1").arg(code));
            const QFontMetricsF metrics(line.font, &writer);
            line.width = metrics.horizontalAdvance(line.text);
            line.height = metrics.height() * interligne;
            lines.append(line);
        }
    }
    double largeur = kLargeurMin;
    double hauteur = 2 * kPadding;
    for (const PreviewLine &line : std::as_const(lines)) {
        largeur = std::max(largeur, line.width + 2 * kPadding);
        hauteur += line.height;
    }
    hauteur = std::max(hauteur, 2 * kPadding + 12);

    const QSizeF page(largeur + 2 * kMarge, hauteur + 2 * kMarge);
    writer.setPageSize(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(kMarge, kMarge, largeur, hauteur);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    double y = box.top() + kPadding;
    const double gauche = box.left() + kPadding;
    const double utile = largeur - 2 * kPadding;
    for (const PreviewLine &line : std::as_const(lines)) {
        if (line.rule) {
            painter.setPen(QPen(line.colour, 0.5));
            painter.drawLine(
                QPointF(gauche, y + line.height / 2), QPointF(gauche + utile, y + line.height / 2));
        } else {
            painter.setPen(line.colour);
            painter.setFont(line.font);
            painter.drawText(
                QRectF(gauche, y, utile, line.height), line.alignment | Qt::AlignVCenter, line.text);
        }
        y += line.height;
    }
    painter.end();
    buffer.close();
    return data;
}
