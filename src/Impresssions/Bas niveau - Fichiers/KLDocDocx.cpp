#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocDocxArchive.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocxNamespaces.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"

#include "Outils/Categories/KLStringCat.h"

#include <QFile>
#include <QScopeGuard>

#include <memory>
#include <utility>
#include <vector>

namespace
{

namespace Ns = KLDocDocxNamespaces;
using KLDocDocxNamespaces::relationType;

// Content types.
const QString kTypeRelationships = QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");
QString wordprocessingType(const QString &name)
{
    return QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.") + name
        + QStringLiteral("+xml");
}

// Paths in the package.
const QString kContentTypesPath = QStringLiteral("[Content_Types].xml");
const QString kPackageRelsPath = QStringLiteral("_rels/.rels");
const QString kMainDocPath = QStringLiteral("word/document.xml");
const QString kMainDocRelsPath = QStringLiteral("word/_rels/document.xml.rels");

const QString kIdPrefixPackage = QStringLiteral("pkgRId");
const QString kIdPrefixFixed = QStringLiteral("docRId");
const QString kIdPrefix = QStringLiteral("rId");

// The parts smaller than this are stored as they are: the small parts and
// the body of a card (some 10 to 60 kilobytes), whose deflating takes
// several times longer than writing the bytes it would save; the body of a
// list or a book, larger, is deflated. The pictures, JPEG, are stored too:
// deflate cannot make them smaller.
constexpr qsizetype kStoredPartBytes = 64 * 1024;
// A part is written whole into memory up to this size, and a piece of
// this size at a time beyond it, so that a large part (the table of a long
// list) goes into the archive without ever being held whole beside its tree.
constexpr qsizetype kPartPieceBytes = 256 * 1024;

// The room in which parts are written, kept from one package to the next
// on a thread, as the archive keeps its own.
constexpr qsizetype kPartRoom = 64 * 1024;
constexpr qsizetype kKeptPartRoom = 1024 * 1024;
thread_local QByteArray t_keptPartBytes;

const KLDocXmlNom kXmlns("xmlns");
const KLDocXmlNom kXmlnsW("xmlns:w");

// The children of the numbering part.
void appendNumbering(KLDocXmlElement &root, bool)
{
    const struct {
        const char *id;
        const char *format;
        QString text;
    } lists[] = {
        { "1", "bullet", QStringLiteral("\u2022") },
        { "2", "decimal", QStringLiteral("%1.") },
    };
    for (const auto &list : lists) {
        KLDocXmlElement *abstractNum = root.appendElement("w:abstractNum");
        abstractNum->setAttribute("w:abstractNumId", QString::fromLatin1(list.id));
        abstractNum->appendElement("w:multiLevelType")->setAttribute("w:val", QStringLiteral("singleLevel"));
        KLDocXmlElement *lvl = abstractNum->appendElement("w:lvl");
        lvl->setAttribute("w:ilvl", QStringLiteral("0"));
        const QString format = QString::fromLatin1(list.format);
        if (format == QLatin1String("decimal"))
            lvl->appendElement("w:start")->setAttribute("w:val", QStringLiteral("1"));
        lvl->appendElement("w:numFmt")->setAttribute("w:val", format);
        lvl->appendElement("w:suff")->setAttribute("w:val", QStringLiteral("tab"));
        lvl->appendElement("w:lvlText")->setAttribute("w:val", list.text);
        lvl->appendElement("w:lvlJc")->setAttribute("w:val", QStringLiteral("left"));
        KLDocXmlElement *ind = lvl->appendElement("w:pPr")->appendElement("w:ind");
        ind->setAttribute("w:hanging", QStringLiteral("300"));
        ind->setAttribute("w:left", QStringLiteral("300"));
        lvl->appendElement("w:rPr");
    }
    for (const auto &list : lists) {
        KLDocXmlElement *num = root.appendElement("w:num");
        num->setAttribute("w:numId", QString::fromLatin1(list.id));
        num->appendElement("w:abstractNumId")->setAttribute("w:val", QString::fromLatin1(list.id));
    }
}

// The children of the settings part: facing pages, in the order of the
// schema of the settings.
void appendSettings(KLDocXmlElement &root, bool alternateHeaders)
{
    root.appendElement("w:mirrorMargins");
    if (alternateHeaders)
        root.appendElement("w:evenAndOddHeaders");
    root.appendElement("w:endnotePr")
        ->appendElement("w:pos")
        ->setAttribute("w:val", QStringLiteral("sectEnd"));
}

// The children of a part that every package holds alike but for a flag
// (the numbering, the settings), made by a function of the flag; written
// from the markup the thread keeps for each function and flag.
class FixedChildren final : public KLDocXmlContenuDiffere
{
public:
    using Make = void (*)(KLDocXmlElement &root, bool flag);

    FixedChildren(Make make, bool flag)
        : m_make(make)
        , m_flag(flag)
        , m_markup(markupOf(make, flag))
    {
    }

    void appendTo(KLDocXmlElement &root) const override { m_make(root, m_flag); }
    QByteArrayView markup() const override { return m_markup; }

private:
    static QByteArray markupOf(Make make, bool flag)
    {
        struct Kept {
            Make make;
            bool flag;
            QByteArray markup;
        };
        thread_local std::vector<Kept> kept;
        for (const Kept &known : kept) {
            if (known.make == make && known.flag == flag)
                return known.markup;
        }
        KLDocXmlElement root("root");
        make(root, flag);
        kept.push_back({ make, flag, KLDocXml::serializedChildren(root) });
        return kept.back().markup;
    }

    Make m_make;
    bool m_flag;
    QByteArray m_markup;
};

} // namespace

KLDocDocx::KLDocDocx()
    : m_clrTitres(QColor::fromRgbF(0.25f, 0.25f, 0.25f))
    , m_clrBandeaux(QColor::fromRgbF(0.92f, 0.92f, 0.92f))
    , m_clrCases(Qt::white)
    , m_clrBordures(Qt::black)
{
}

KLDocDocx::~KLDocDocx() = default;

// --- Document life ---------------------------------------------------------------------------

KLResult<void> KLDocDocx::createDocument(const QUrl &fileURL)
{
    setMFileURL(fileURL);
    m_filename = fileURL.fileName();
    clearParts();
    m_dropped = false;
    m_lang = KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_LANG"));
    if (!fileURL.isLocalFile())
        return klError(
            KLErrorCode::PrintPackageNotWritten, {}, QStringLiteral("not a local file"), { m_filename });
    contentTypesXml();
    mainDocXml();
    numberingXml();
    stylesXml();
    footnotesXml();
    settingsXml();
    return {};
}

KLResult<void> KLDocDocx::finalizeDocument()
{
    const auto failure = [this](const QString &detail) {
        return klError(KLErrorCode::PrintPackageNotWritten, {}, detail, { m_filename });
    };
    if (!m_fileURL.isLocalFile())
        return failure(QStringLiteral("not a local file"));

    // A header or a footer holds at least one block: an empty one gets an
    // empty paragraph.
    for (const QMap<QString, QString> *names : { &m_headers, &m_footers }) {
        for (auto it = names->cbegin(); it != names->cend(); ++it) {
            KLDocXmlElement *root = xmlPart(QStringLiteral("word/%1.xml").arg(it.key()));
            if (root && root->childElements().isEmpty())
                root->appendElement("w:p");
        }
    }

    KLDocDocxArchive archive;
    if (!archive.open(m_fileURL.toLocalFile()))
        return failure(archive.errorString());
    const auto abandon = [&] { return failure(archive.errorString()); };

    // The content types come first in the archive. Each part is written
    // from its tree in one pass: a small one whole, then stored or
    // deflated by its size; a large one deflated a piece at a time.
    contentTypesXml();
    std::vector<const XmlPart *> order;
    order.reserve(m_xmlFiles.size());
    for (const XmlPart &part : m_xmlFiles) {
        if (part.path == kContentTypesPath)
            order.insert(order.begin(), &part);
        else
            order.push_back(&part);
    }
    QByteArray bytes = std::exchange(t_keptPartBytes, QByteArray());
    bytes.reserve(kPartRoom);
    const auto keep = qScopeGuard([&bytes] {
        if (bytes.capacity() <= kKeptPartRoom && t_keptPartBytes.capacity() < kPartRoom) {
            bytes.resize(0);
            t_keptPartBytes = std::move(bytes);
        }
    });
    for (const XmlPart *part : order) {
        bytes.resize(0);
        bool streamed = false;
        const KLDocXml::Drain drain = [&](QByteArray &piece) {
            if (!streamed && !archive.beginEntry(part->path))
                return false;
            streamed = true;
            const bool appended = archive.appendToEntry(piece);
            piece.resize(0);
            return appended;
        };
        if (!KLDocXml::write(*part->root, bytes, kPartPieceBytes, drain))
            return abandon();
        const bool written = streamed ? archive.appendToEntry(bytes) && archive.endEntry()
                                      : archive.addEntry(part->path, bytes, bytes.size() >= kStoredPartBytes);
        if (!written)
            return abandon();
    }
    // Pictures, read from their files of the private temporary folder or
    // encoded in memory.
    for (const FilePart &part : m_fileParts) {
        QFile file(part.localFile);
        if (!file.open(QIODevice::ReadOnly))
            return failure(file.errorString());
        const QByteArray picture = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return failure(file.errorString());
        if (!archive.addEntry(part.path, picture, false))
            return abandon();
    }
    for (const DataPart &part : m_dataParts) {
        if (!archive.addEntry(part.path, part.bytes, false))
            return abandon();
    }
    if (!archive.commit())
        return abandon();
    // The package is in place.
    return {};
}

// Pictures, when they are written, wait as file parts in the private
// temporary folder until the archive is closed (finalizeDocument) or the
// run is cancelled (here); their files are deleted at either end.
void KLDocDocx::cancelPrint()
{
    clearParts();
    m_dropped = true;
}

void KLDocDocx::clearParts()
{
    m_xmlFilesByPath.clear();
    m_xmlFiles.clear();
    m_fileParts.clear();
    m_dataParts.clear();
    m_headers.clear();
    m_footers.clear();
    m_dicoImages.clear();
    m_imagePixelSizes.clear();
    m_sharedValues.clear();
    m_drawingCount = 0;
    m_curBookmarkId = 0;
    m_bookmarkNames.clear();
    m_usedBookmarkNames.clear();
    m_startedBookmarkNames.clear();
    m_openBookmarkIds.clear();
}

// --- Parts of the package --------------------------------------------------------------------

KLDocXmlElement *KLDocDocx::xmlPart(const QString &path) const
{
    return m_xmlFilesByPath.value(path);
}

QStringList KLDocDocx::xmlPartPaths() const
{
    QStringList paths;
    paths.reserve(qsizetype(m_xmlFiles.size()));
    for (const XmlPart &part : m_xmlFiles)
        paths.append(part.path);
    return paths;
}

void KLDocDocx::addFilePart(const QString &path, const QString &localFile)
{
    m_fileParts.push_back({ path, localFile });
}

void KLDocDocx::addDataPart(const QString &path, const QByteArray &bytes)
{
    m_dataParts.push_back({ path, bytes });
}

KLDocXmlElement *KLDocDocx::storePart(const QString &path, std::unique_ptr<KLDocXmlElement> root)
{
    KLDocXmlElement *stored = root.get();
    m_xmlFiles.push_back({ path, std::move(root) });
    m_xmlFilesByPath.insert(path, stored);
    return stored;
}

KLDocXmlElement *KLDocDocx::contentTypesXml()
{
    if (KLDocXmlElement *root = xmlPart(kContentTypesPath))
        return root;
    auto root = std::make_unique<KLDocXmlElement>("Types");
    root->setAttribute(kXmlns, Ns::kContentTypes);
    const auto addDefault = [&](const QString &extension, const QString &contentType) {
        KLDocXmlElement *entry = root->appendElement("Default");
        entry->setAttribute("Extension", extension);
        entry->setAttribute("ContentType", contentType);
    };
    addDefault(QStringLiteral("rels"), kTypeRelationships);
    // The main document takes its type from the extension.
    addDefault(QStringLiteral("xml"), wordprocessingType(QStringLiteral("document.main")));
    addDefault(QStringLiteral("jpeg"), QStringLiteral("image/jpeg"));
    KLDocXmlElement *stored = storePart(kContentTypesPath, std::move(root));
    addOverride(QStringLiteral("/word/numbering.xml"), wordprocessingType(QStringLiteral("numbering")));
    addOverride(QStringLiteral("/word/styles.xml"), wordprocessingType(QStringLiteral("styles")));
    return stored;
}

void KLDocDocx::addOverride(const QString &partName, const QString &contentType)
{
    KLDocXmlElement *entry = contentTypesXml()->appendElement("Override");
    entry->setAttribute("PartName", partName);
    entry->setAttribute("ContentType", contentType);
}

KLDocXmlElement *KLDocDocx::relXml(const QString &path)
{
    if (KLDocXmlElement *root = xmlPart(path))
        return root;
    auto root = std::make_unique<KLDocXmlElement>("Relationships");
    root->setAttribute(kXmlns, Ns::kPackageRelationships);
    return storePart(path, std::move(root));
}

QString KLDocDocx::addRelation(
    const QString &relsPath, const QString &idPrefixe, const QString &targetPath, const QString &typePath)
{
    KLDocXmlElement *root = relXml(relsPath);
    const QString id = idPrefixe + QString::number(root->childCount());
    KLDocXmlElement *relationship = root->appendElement("Relationship");
    relationship->setAttribute("Target", targetPath);
    relationship->setAttribute("Id", id);
    relationship->setAttribute("Type", typePath);
    return id;
}

KLDocXmlElement *KLDocDocx::basicXml(const QString &path, const QString &rootName)
{
    if (KLDocXmlElement *root = xmlPart(path))
        return root;
    auto root = std::make_unique<KLDocXmlElement>(KLDocXmlNom(QStringLiteral("w:") + rootName));
    root->setAttribute(kXmlnsW, Ns::kMain);
    return storePart(path, std::move(root));
}

KLDocXmlElement *KLDocDocx::mainDocXml()
{
    if (KLDocXmlElement *root = xmlPart(kMainDocPath))
        return root;
    KLDocXmlElement *root = basicXml(kMainDocPath, QStringLiteral("document"));
    root->setAttribute("xmlns:r", Ns::kRelationships);
    root->setAttribute("xmlns:wp", Ns::kDrawing);
    root->setAttribute("xmlns:v", Ns::kVml);
    root->appendElement("w:body");
    addRelation(
        kPackageRelsPath, kIdPrefixPackage, kMainDocPath, relationType(QStringLiteral("officeDocument")));
    return root;
}

KLDocXmlElement *KLDocDocx::wordPart(const QString &name, const QString &rootName, const QString &idPrefix,
    const QString &kind, bool withOverride, QString *newId)
{
    const QString path = QStringLiteral("word/%1.xml").arg(name);
    if (KLDocXmlElement *root = xmlPart(path))
        return root;
    KLDocXmlElement *root = basicXml(path, rootName);
    const QString id
        = addRelation(kMainDocRelsPath, idPrefix, name + QStringLiteral(".xml"), relationType(kind));
    if (withOverride)
        addOverride(QLatin1Char('/') + path, wordprocessingType(kind));
    if (newId)
        *newId = id;
    return root;
}

// The content types name the numbering and styles parts from the start.
// The numbering: bullets (1) and numbers "1." (2), on one level each, the
// mark hanging in an indent of 15 points and followed by a tab.
KLDocXmlElement *KLDocDocx::numberingXml()
{
    const QString numbering = QStringLiteral("numbering");
    QString id;
    KLDocXmlElement *root = wordPart(numbering, numbering, kIdPrefixFixed, numbering, false, &id);
    if (id.isEmpty())
        return root;
    root->setDeferredChildren(std::make_unique<FixedChildren>(&appendNumbering, false));
    return root;
}

// The styles: the default run properties, then the styles of band rows,
// headers and footers and the table style, made from the font, the table
// colours, the borders and the list mode given before the document was
// created.
KLDocXmlElement *KLDocDocx::stylesXml()
{
    const QString styles = QStringLiteral("styles");
    QString id;
    KLDocXmlElement *root = wordPart(styles, styles, kIdPrefixFixed, styles, false, &id);
    if (id.isEmpty())
        return root;
    root->appendElement("w:docDefaults")->appendElement("w:rPrDefault")->appendChild(defaultTxtStyle());
    const auto styleName
        = [](const char *key) { return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key)); };
    root->appendChild(styleNd(QStringLiteral("styleGroupRow"), styleName("KLLOC_DOC_STYLE_GROUPE"),
        hexColor(m_clrTitres, QStringLiteral("3f3f3f")), true, false, false));
    root->appendChild(styleNd(QStringLiteral("header"), styleName("KLLOC_DOC_STYLE_HEADER"),
        QStringLiteral("444444"), false, false, false));
    root->appendChild(styleNd(QStringLiteral("footer"), styleName("KLLOC_DOC_STYLE_FOOTER"),
        QStringLiteral("444444"), false, false, false));

    // The table style: borders above and below every table; at the sides
    // too with full borders; the whole grid in lists. No borders at all
    // for a thickness of 0.
    KLDocXmlElement *table = root->appendElement("w:style");
    table->setAttribute("w:type", QStringLiteral("table"));
    table->setAttribute("w:styleId", QStringLiteral("TableKinloom"));
    table->appendElement("w:name")->setAttribute("w:val", styleName("KLLOC_DOC_STYLE_LISTE"));
    table->appendElement("w:qFormat");
    appendTableBorders(table->appendElement("w:tblPr"));
    return root;
}

// The borders of the table style ("w:tblBorders"), appended to the
// properties of the style or of a table that carries them itself.
void KLDocDocx::appendTableBorders(KLDocXmlElement *tblPr) const
{
    if (m_epaisseurBordures <= 0)
        return;
    const bool list = modeListe();
    const bool atSides = m_bordureComplete || list;
    const QString size = QString::number(m_epaisseurBordures * 8);
    const QString color = hexColor(m_clrBordures, QStringLiteral("000000"));
    KLDocXmlElement *borders = tblPr->appendElement("w:tblBorders");
    const struct {
        const char *name;
        bool written;
    } borderSides[] = {
        { "w:top", true },
        { "w:left", atSides },
        { "w:bottom", true },
        { "w:right", atSides },
        { "w:insideH", list },
        { "w:insideV", list },
    };
    for (const auto &side : borderSides) {
        if (!side.written)
            continue;
        KLDocXmlElement *border = borders->appendElement(side.name);
        border->setAttribute("w:val", QStringLiteral("single"));
        border->setAttribute("w:sz", size);
        border->setAttribute("w:color", color);
    }
}

QString KLDocDocx::notesPosition() const
{
    return m_posNotes == QLatin1String("end") ? QStringLiteral("end") : QStringLiteral("foot");
}

KLDocXmlElement *KLDocDocx::footnotesXml()
{
    const QString notes = notesPosition() + QStringLiteral("notes");
    return wordPart(notes, notes, kIdPrefix, notes, true, nullptr);
}

KLDocXmlElement *KLDocDocx::settingsXml()
{
    const QString settings = QStringLiteral("settings");
    QString id;
    KLDocXmlElement *root = wordPart(settings, settings, kIdPrefix, settings, true, &id);
    if (id.isEmpty())
        return root;
    root->setDeferredChildren(std::make_unique<FixedChildren>(&appendSettings, m_alternateHeaders));
    return root;
}

KLDocXmlElement *KLDocDocx::headerXml(const QString &name)
{
    QString id;
    KLDocXmlElement *root
        = wordPart(name, QStringLiteral("hdr"), kIdPrefix, QStringLiteral("header"), true, &id);
    if (!id.isEmpty())
        m_headers.insert(name, id);
    return root;
}

KLDocXmlElement *KLDocDocx::footerXml(const QString &name)
{
    QString id;
    KLDocXmlElement *root
        = wordPart(name, QStringLiteral("ftr"), kIdPrefix, QStringLiteral("footer"), true, &id);
    if (!id.isEmpty())
        m_footers.insert(name, id);
    return root;
}

KLDocTarget KLDocDocx::getDocPart(const QString &partName)
{
    if (partName == QLatin1String("main"))
        return mainDocXml()->firstChildElement("w:body");
    if (partName == QLatin1String("header"))
        return headerXml(QStringLiteral("header1"));
    if (partName == QLatin1String("footer"))
        return footerXml(QStringLiteral("footer1"));
    return nullptr;
}
