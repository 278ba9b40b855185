// Tree files: a whole tree kept as a keyed archive whose root is the tree,
// and the rebuilding of a tree read back from one.
#include "Arbres/Arbre/KLArbre.h"

#include "Arbres/Arbre/KLArbreAscendance.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreDescendance.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreMixte.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLDessin.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Plateforme/KLVersion.h"

#include <QColor>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>

namespace
{

const QString kKeyVersion = QStringLiteral("KLArchiver_Arbre_AppNumVersion");
const QString kKeyInfos = QStringLiteral("KLArchive_Arbre_Infos");
const QString kKeyDicIndis = QStringLiteral("KLArchiver_Arbre_DicIndis");
const QString kKeyPrefsNum = QStringLiteral("KLArchiver_Arbre_PrefsNum");
const QString kKeyArrayCases = QStringLiteral("KLArchive_Arbre_ArrayCases");

// Keys of the options and of a tree person that name files or hold a picture.
const QString kKeyNomTheme = QStringLiteral("KLArchiver_Arbre_NomTheme");
const QString kKeyNomThemeGraphique = QStringLiteral("KLArchiver_Arbre_NomThemeGraphique");
const QString kKeyCadreModele = QStringLiteral("KLArchiver_Arbre_CadreModele");
const QString kKeyIndiImage = QStringLiteral("KLArchiver_Arbre_IndiImage");

const QString kClassInfos = QStringLiteral("KLArbreInfo");
const QString kClassIndividu = QStringLiteral("KLIndividuArbre");
const QString kClassComplet = QStringLiteral("KLArbreAscendanceComplet");
const QString kClassGraphique = QStringLiteral("KLArbreAscendanceGraphique");
const QString kClassDescendance = QStringLiteral("KLArbreDescendanceGroupe");
const QString kClassMixte = QStringLiteral("KLArbreMixteGroupe");
const QString kClassEventail = QStringLiteral("KLArbreEventail");

const QString kMessageAncienneVersion = QStringLiteral("KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS");
const QString kMessageIllisible = QStringLiteral("KLLOC_ARBRE_FICHIER_ILLISIBLE");

// Bounds of what a tree file may hold: a chart of a few hundred thousand
// boxes, within the 256 MiB the shell reads.
constexpr qint64 kMaxCases = 400000;
constexpr qint64 kMaxIndividus = 800000;
constexpr qint64 kMaxGeneration = 4096;

KLKeyedArchive::Limits limitesFichierArbre()
{
    KLKeyedArchive::Limits limits;
    limits.maxFileBytes = KLKeyedArchive::kCeilingFileBytes;
    limits.maxObjects = KLKeyedArchive::kCeilingCount;
    limits.maxValues = KLKeyedArchive::kCeilingCount;
    limits.maxNodes = KLKeyedArchive::kCeilingCount;
    return limits;
}

KLError illisible(const QString &why)
{
    return klError(KLErrorCode::FileOpenFailed, kMessageIllisible, why);
}

QStringList classesArbres()
{
    return { kClassComplet, kClassGraphique, kClassDescendance, kClassMixte, kClassEventail };
}

QStringList classesAcceptees()
{
    QStringList classes = classesArbres();
    classes << kClassInfos << kClassIndividu;
    classes += KLArbreCaseIndividuView::classesArchivees();
    classes += KLArbreCaseIndiEventail::classesArchivees();
    classes.removeDuplicates();
    return classes;
}

// The class a tree of the kind is made of (the one arbreForType makes).
QString classePourType(int type)
{
    switch (type) {
    case KLArbre::kTypeAscendanceComplet:
        return kClassComplet;
    case KLArbre::kTypeAscendanceTravail:
    case KLArbre::kTypeIllustre:
        return kClassGraphique;
    case KLArbre::kTypeDescendanceGroupe:
        return kClassDescendance;
    case KLArbre::kTypeMixte:
        return kClassMixte;
    case KLArbre::kTypeEventail:
    case KLArbre::kTypeEventail12:
    case KLArbre::kTypeEventailMixte:
        return kClassEventail;
    default:
        return {};
    }
}

// Whether the archive holds the value otherwise than it stands.
bool aConvertir(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QImage:
    case QMetaType::QColor:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
        return true;
    case QMetaType::QVariantList: {
        const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
        return std::any_of(list.cbegin(), list.cend(), aConvertir);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
        return std::any_of(map.cbegin(), map.cend(), aConvertir);
    }
    default:
        return false;
    }
}

// A value as the archive holds it: pictures as PNG data, colours as their
// text; lists and dictionaries element by element. A value held as it
// stands is handed back as it is, without a copy of its elements.
QVariant valeurArchivable(const QVariant &value)
{
    if (!aConvertir(value))
        return value;
    switch (value.typeId()) {
    case QMetaType::QImage:
        return KLKeyedArchive::imageToValue(value.value<QImage>());
    case QMetaType::QColor:
        return KLKeyedArchive::colorToValue(value.value<QColor>());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // Unsigned fields of the options are small counts and flags.
        return qint64(
            std::min<qulonglong>(value.toULongLong(), qulonglong(std::numeric_limits<qint64>::max())));
    case QMetaType::QVariantList: {
        QVariantList list = value.toList();
        for (QVariant &each : list)
            each = valeurArchivable(each);
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            *it = valeurArchivable(*it);
        return map;
    }
    default:
        return value;
    }
}

// Whether the archive holds each value of the dictionary as it stands.
bool archivableTelQuel(const QVariantMap &values)
{
    return std::all_of(values.cbegin(), values.cend(), [](const QVariant &value) {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return true;
        case QMetaType::QVariantList:
        case QMetaType::QVariantMap:
            return !aConvertir(value);
        default:
            return false;
        }
    });
}

// An object of the class holding the values of a dictionary.
KLKeyedArchive objetDeDictionnaire(const QString &className, const QVariantMap &values)
{
    // A dictionary of values the archive holds as they stand is taken whole.
    if (archivableTelQuel(values))
        return KLKeyedArchive::objectWithValues(className, values);
    KLKeyedArchive object;
    object.setClassName(className);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QVariant value = valeurArchivable(*it);
        switch (value.typeId()) {
        case QMetaType::Bool:
            object.encodeBool(it.key(), value.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
            object.encodeInt64(it.key(), value.toLongLong());
            break;
        case QMetaType::Float:
            // Single-precision options keep their exact value.
            object.encodeDouble(it.key(), double(value.toFloat()));
            break;
        case QMetaType::Double:
            object.encodeDouble(it.key(), value.toDouble());
            break;
        case QMetaType::QString:
            object.encodeString(it.key(), value.toString());
            break;
        case QMetaType::QVariantList:
            object.encodeArray(it.key(), value.toList());
            break;
        case QMetaType::QVariantMap:
            object.encodeDictionary(it.key(), value.toMap());
            break;
        case QMetaType::QByteArray:
            object.encodeData(it.key(), value.toByteArray());
            break;
        default:
            // Nothing else is kept in options or persons; a value of another
            // kind is left out rather than make the file unwritable.
            qWarning("KLArbre: value of key %s not archived", qUtf8Printable(it.key()));
            break;
        }
    }
    return object;
}

// A name read from a file that names a resource: empty, or a bare name.
bool isNomSain(const QVariant &value)
{
    if (!value.isValid())
        return true;
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString name = value.toString();
    return name.isEmpty() || (name.size() <= 256 && KLDessin::isModelName(name));
}

bool isNomSain(const QString &name)
{
    return isNomSain(QVariant(name));
}

// The persons of the dictionary read: every key a 32-bit person code, every
// value a tree person whose picture, when it has one, reads within bounds.
KLResult<KLArbre::DicIndividus> decodeIndividus(const KLKeyedArchive &archive)
{
    KLArbre::DicIndividus individus;
    const QVariant stored = archive.value(kKeyDicIndis);
    if (!stored.isValid())
        return individus;
    if (stored.typeId() != QMetaType::QVariantMap)
        return illisible(QStringLiteral("the persons are not a dictionary"));
    const QVariantMap map = stored.toMap();
    if (map.size() > kMaxIndividus)
        return illisible(QStringLiteral("too many persons"));
    individus.reserve(map.size());
    // The persons' pictures share one budget: a picture that many persons
    // share decodes once, and all of them together stay under its ceiling,
    // told by their headers before any of them decodes.
    QList<QByteArray> pictureData;
    for (const QVariant &person : map) {
        const QVariant *image = person.typeId() == qMetaTypeId<KLKeyedArchive>()
            ? static_cast<const KLKeyedArchive *>(person.constData())->find(kKeyIndiImage)
            : nullptr;
        if (image && image->typeId() == QMetaType::QByteArray)
            pictureData.append(*static_cast<const QByteArray *>(image->constData()));
    }
    if (!KLImageBudget::fitTogether(pictureData))
        return illisible(QStringLiteral("a person's picture that cannot be read within bounds"));
    KLImageBudget pictures;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        bool ok = false;
        const int code = it.key().toInt(&ok);
        if (!ok)
            return illisible(QStringLiteral("a person code that is not a 32-bit integer"));
        if (it->typeId() != qMetaTypeId<KLKeyedArchive>())
            return illisible(QStringLiteral("a person that is not an object"));
        const KLKeyedArchive object = it->value<KLKeyedArchive>();
        if (object.className() != kClassIndividu)
            return illisible(QStringLiteral("a person of another class"));
        QVariantMap values = object.values();
        const auto image = values.find(kKeyIndiImage);
        if (image != values.end()) {
            const std::optional<QImage> picture = pictures.decodeValue(*image);
            if (!picture)
                return illisible(QStringLiteral("a person's picture that cannot be read within bounds"));
            if (picture->isNull())
                values.erase(image);
            else
                *image = *picture;
        }
        individus.insert(code, std::make_shared<KLIndividuArbre>(KLIndividuArbre::initWithCoder(values)));
    }
    return individus;
}

// A whole tree's archive holds a few hundred thousand small objects: they
// are freed on a pool thread, beside the work that follows. Nothing else
// refers to them but through values shared by counted references.
void relacheSurLePool(KLKeyedArchive &&archive)
{
    QThreadPool::globalInstance()->start(
        [archive = std::move(archive)]() mutable { archive = KLKeyedArchive(); });
}

// The top of a tree's file: the tree as its root object.
KLKeyedArchive archiveDeFichier(const KLArbre &arbre, const QString &className)
{
    KLKeyedArchive root;
    root.setClassName(className);
    arbre.encodeWithCoder(root);
    KLKeyedArchive top;
    top.encodeObject(QStringLiteral("root"), root);
    return top;
}

// Waits for the persons read beside the boxes, however the reading ends.
struct AttenteIndividus {
    QFuture<KLResult<KLArbre::DicIndividus>> &future;
    ~AttenteIndividus() { future.waitForFinished(); }
};

// Whether no two boxes share a content or an appearance, which encoding
// completes with their defaults.
bool casesSansPartage(const QList<const KLArbreCaseIndividuView *> &cases)
{
    QSet<const void *> vus;
    vus.reserve(3 * cases.size());
    for (const KLArbreCaseIndividuView *caseView : cases) {
        for (const void *partie : { static_cast<const void *>(caseView->contenu().get()),
                 static_cast<const void *>(caseView->apparence().get()),
                 static_cast<const void *>(caseView->contenuUnion().get()) }) {
            if (!partie)
                continue;
            if (vus.contains(partie))
                return false;
            vus.insert(partie);
        }
    }
    return true;
}

// Runs the work over the indices from 0 to count, in ranges of a few
// hundred indices at least and at most kTaches of them, on the pool threads
// (the calling one among them) when in parallel, else on the calling thread.
template <typename Work> void parTranches(qsizetype count, bool parallele, const Work &work)
{
    constexpr qsizetype kTaches = 4;
    constexpr qsizetype kMinParTache = 256;
    const qsizetype parTache = std::max(kMinParTache, (count + kTaches - 1) / kTaches);
    QList<qsizetype> debuts;
    for (qsizetype debut = 0; debut < count; debut += parTache)
        debuts.append(debut);
    const auto tranche
        = [&work, parTache, count](qsizetype debut) { work(debut, std::min(debut + parTache, count)); };
    if (parallele)
        QtConcurrent::blockingMap(debuts, tranche);
    else
        std::for_each(debuts.cbegin(), debuts.cend(), tranche);
}

// The objects of the boxes, in their order. Each box is encoded from itself
// alone, so that boxes that share no content are encoded on the pool
// threads; a box's content and its frame, encoded on one thread, share their
// field list there.
QList<KLKeyedArchive> casesEncodees(const QList<const KLArbreCaseIndividuView *> &cases)
{
    QList<KLKeyedArchive> objects(cases.size());
    KLKeyedArchive *places = objects.data();
    parTranches(cases.size(), casesSansPartage(cases), [&cases, places](qsizetype debut, qsizetype fin) {
        const KLArbreFrameContenu::EncodingScope scope;
        for (qsizetype i = debut; i < fin; ++i) {
            KLKeyedArchive object;
            object.setClassName(cases.at(i)->className());
            cases.at(i)->encodeWithCoder(object);
            places[i] = std::move(object);
        }
    });
    return objects;
}

// The boxes of their objects, in their order. Each box is made from its own
// object alone, so they are made on the pool threads.
QList<std::shared_ptr<KLArbreCaseIndividuView>> casesDecodees(
    const QList<KLKeyedArchive> &objects, bool eventail)
{
    QList<std::shared_ptr<KLArbreCaseIndividuView>> cases(objects.size());
    std::shared_ptr<KLArbreCaseIndividuView> *places = cases.data();
    parTranches(objects.size(), true, [&objects, places, eventail](qsizetype debut, qsizetype fin) {
        for (qsizetype i = debut; i < fin; ++i) {
            std::shared_ptr<KLArbreCaseIndividuView> caseView = eventail
                ? std::make_shared<KLArbreCaseIndiEventail>()
                : std::make_shared<KLArbreCaseIndividuView>(QRectF(), nullptr);
            caseView->initWithCoder(objects.at(i));
            places[i] = std::move(caseView);
        }
    });
    return cases;
}

// The fields' texts of the boxes read from a file, measured on the pool
// threads ahead of the layout, each box on one thread: each field keeps its
// size while its text and style stand (KLArbreFrameContenuChamp::
// champTexteSize), so that the layout finds them measured. Boxes that share
// a part are left to the layout.
void mesurerTextesDAvance(const QList<std::shared_ptr<KLArbreCaseIndividuView>> &cases)
{
    QList<const KLArbreCaseIndividuView *> vues;
    vues.reserve(cases.size());
    for (const auto &caseView : cases)
        vues.append(caseView.get());
    if (!casesSansPartage(vues))
        return;
    parTranches(vues.size(), true, [&vues](qsizetype debut, qsizetype fin) {
        for (qsizetype i = debut; i < fin; ++i)
            vues.at(i)->mesurerTextesDAvance();
    });
}

// The names of models a box read from a file refers to are bare names.
bool casesNomsSains(const KLArbreCaseView &caseView)
{
    if (const auto &apparence = caseView.apparence()) {
        if (!isNomSain(apparence->modeleImageFond()) || !isNomSain(apparence->modeleCadreVectoriel()))
            return false;
    }
    if (const auto &contenu = caseView.contenu()) {
        if (!isNomSain(contenu->modeleCadrePhoto()))
            return false;
    }
    return true;
}

} // namespace

// --- Writing -------------------------------------------------------------------------------

QString KLArbre::archiveClassName() const
{
    if (dynamic_cast<const KLArbreEventail *>(this))
        return kClassEventail;
    if (dynamic_cast<const KLArbreAscendanceGraphique *>(this))
        return kClassGraphique;
    if (dynamic_cast<const KLArbreAscendanceComplet *>(this))
        return kClassComplet;
    if (dynamic_cast<const KLArbreDescendanceGroupe *>(this))
        return kClassDescendance;
    if (dynamic_cast<const KLArbreMixteGroupe *>(this))
        return kClassMixte;
    return {};
}

void KLArbre::encodeWithCoder(KLKeyedArchive &archive) const
{
    // A box's content and its frame share their field list: it is encoded once.
    const KLArbreFrameContenu::EncodingScope scope;
    archive.encodeString(kKeyVersion, KLVersion::currentVersionApplication());
    archive.encodeObject(kKeyInfos, objetDeDictionnaire(kClassInfos, m_infos.encodeWithCoder()));

    // The persons are encoded on a pool thread while the boxes are below:
    // both only read the tree, and the archive keeps its keys in order
    // whenever they are set.
    QFuture<QVariantMap> individus = QtConcurrent::run([this] {
        QVariantMap encodes;
        for (auto it = m_dicIndividus.constBegin(); it != m_dicIndividus.constEnd(); ++it) {
            // Person codes are 32-bit in family files; a person outside them
            // (none is made) would not read back.
            if (!it.value() || it.key() < std::numeric_limits<int>::min()
                || it.key() > std::numeric_limits<int>::max())
                continue;
            encodes.insert(QString::number(it.key()),
                QVariant::fromValue(objetDeDictionnaire(kClassIndividu, it.value()->encodeWithCoder())));
        }
        return encodes;
    });
    archive.encodeInt(kKeyPrefsNum, m_preferencesNumerotation);

    // The canvas's boxes in its order; a fan chart's sectors, which are no
    // subviews, in the tree's order.
    QList<const KLArbreCaseIndividuView *> cases;
    if (m_infos.isArbreEventail() || !m_vueArbre) {
        for (const auto &caseView : m_arrCasesIndi)
            cases.append(caseView.get());
    } else {
        for (const KLArbreCaseView *view : m_vueArbre->casesShown()) {
            if (const auto *caseView = dynamic_cast<const KLArbreCaseIndividuView *>(view))
                cases.append(caseView);
        }
    }
    archive.encodeObjectArray(kKeyArrayCases, casesEncodees(cases));
    archive.encodeDictionary(kKeyDicIndis, individus.result());
}

KLResult<QByteArray> KLArbre::dataArbre() const
{
    const QString className = archiveClassName();
    if (className.isEmpty())
        return klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("a tree of no archived kind"));
    KLKeyedArchive top = archiveDeFichier(*this, className);
    KLResult<QByteArray> data
        = top.toData(KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary);
    relacheSurLePool(std::move(top));
    return data;
}

KLResult<void> KLArbre::writeArbreFile(const QString &path) const
{
    const QString className = archiveClassName();
    if (className.isEmpty())
        return klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("a tree of no archived kind"),
            { QFileInfo(path).fileName() });
    KLKeyedArchive top = archiveDeFichier(*this, className);
    KLResult<void> written
        = top.writeFile(path, KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary);
    relacheSurLePool(std::move(top));
    return written;
}

// --- Reading -------------------------------------------------------------------------------

bool KLArbre::versionPermetOuverture(const QString &courante, const std::optional<QString> &archivage)
{
    // A file without version, or of version 1.0 or later, opens everywhere.
    if (!archivage || archivage->isEmpty())
        return true;
    if (KLAppSupport::compareNumVersion1(*archivage, QStringLiteral("1.0")) >= 0)
        return true;
    // An older numbering opens only in its own version or an earlier one.
    return KLAppSupport::compareNumVersion1(*archivage, courante) >= 0;
}

bool KLArbre::_canOpenArbreInCurrentVersion(const QString &courante, const std::optional<QString> &archivage)
{
    m_unarchivingAllowed = versionPermetOuverture(courante, archivage);
    return m_unarchivingAllowed;
}

KLResult<std::unique_ptr<KLArbre>> KLArbre::arbreWithData(const QByteArray &data)
{
    KLResult<KLKeyedArchive> top = KLKeyedArchive::fromXml(data, classesAcceptees(), limitesFichierArbre());
    if (!top)
        return illisible(top.error().detail);
    std::optional<KLKeyedArchive> root = top.value().decodeObject(QStringLiteral("root"), classesArbres());
    if (!root)
        return illisible(QStringLiteral("the root is not a tree"));
    KLResult<std::unique_ptr<KLArbre>> arbre = initWithCoder(*root);
    root.reset();
    relacheSurLePool(top.takeValue());
    return arbre;
}

KLResult<std::unique_ptr<KLArbre>> KLArbre::initWithCoder(const KLKeyedArchive &archive)
{
    if (!classesArbres().contains(archive.className()))
        return illisible(QStringLiteral("the root is not a tree"));

    // The version gate first: a refused file is read no further.
    std::optional<QString> version;
    if (archive.contains(kKeyVersion)) {
        version = archive.decodeString(kKeyVersion);
        if (!version)
            return illisible(QStringLiteral("a version that is not a text"));
    }
    if (!versionPermetOuverture(KLVersion::currentVersionApplication(), version))
        return klError(KLErrorCode::FileOpenFailed, kMessageAncienneVersion, version.value_or(QString()));

    const auto infosObject = archive.decodeObject(kKeyInfos, { kClassInfos });
    if (!infosObject)
        return illisible(QStringLiteral("no options"));
    const QVariantMap infosValues = infosObject->values();
    for (const QString &key : { kKeyNomTheme, kKeyNomThemeGraphique, kKeyCadreModele }) {
        if (!isNomSain(infosValues.value(key)))
            return illisible(QStringLiteral("a theme or frame model that is not a bare name"));
    }
    KLArbreInfo infos = KLArbreInfo::initWithCoder(infosValues);
    infos.setUsesScaleUnitSquareToSize(true);
    if (classePourType(infos.typeArbre()) != archive.className())
        return illisible(QStringLiteral("a tree whose class is not that of its kind"));

    // The persons are read on a pool thread while the boxes are read below:
    // both only read the archive. When both fail, the persons' failure is
    // the one told, as when they were read first.
    QFuture<KLResult<DicIndividus>> individusLus
        = QtConcurrent::run([&archive] { return decodeIndividus(archive); });
    const AttenteIndividus attente { individusLus };
    const auto echec = [&individusLus](const KLError &error) -> KLError {
        const KLResult<DicIndividus> individus = individusLus.result();
        return individus ? error : individus.error();
    };

    const bool eventail = archive.className() == kClassEventail;
    const QString classeCase
        = eventail ? KLArbreCaseIndiEventail::kClassName : KLArbreCaseIndividuView::kClassName;
    if (archive.kindForKey(kKeyArrayCases) != KLKeyedArchive::Kind::Array)
        return echec(illisible(QStringLiteral("Le tableau de cases n'a pas pu être décodé.")));
    const QVariantList elements = archive.value(kKeyArrayCases).toList();
    if (elements.size() > kMaxCases)
        return echec(illisible(QStringLiteral("too many boxes")));
    const auto objects = archive.decodeObjectArray(kKeyArrayCases, { classeCase }, kMaxCases);
    if (!objects || objects->size() != elements.size())
        return echec(illisible(QStringLiteral("a box of another class")));

    std::unique_ptr<KLArbre> arbre = arbreForType(nullptr, nullptr, infos);
    if (!arbre)
        return echec(illisible(QStringLiteral("a tree of no known kind")));
    // The options as stored, not as the kind's making sets them.
    arbre->setInfos(infos);
    arbre->m_unarchivingAllowed = true;
    arbre->m_preferencesNumerotation = int(std::clamp<qint64>(archive.decodeInteger(kKeyPrefsNum).value_or(0),
        std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));

    QList<std::shared_ptr<KLArbreCaseIndividuView>> cases;
    cases.reserve(objects->size());
    QHash<qint64, const KLArbreCaseIndividuView *> parId;
    for (const std::shared_ptr<KLArbreCaseIndividuView> &caseView : casesDecodees(*objects, eventail)) {
        if (caseView->generation() < -kMaxGeneration || caseView->generation() > kMaxGeneration)
            return echec(illisible(QStringLiteral("a box of a generation out of bounds")));
        if (!casesNomsSains(*caseView))
            return echec(illisible(QStringLiteral("a box model that is not a bare name")));
        // Box ids name the boxes: a file the program wrote never repeats one.
        if (parId.contains(caseView->caseID()))
            return echec(illisible(QStringLiteral("two boxes of one id")));
        parId.insert(caseView->caseID(), caseView.get());
        cases.append(caseView);
    }
    // A child id names a box of the next generation down, once; an id
    // without a box is skipped when rebuilding.
    for (const auto &caseView : std::as_const(cases)) {
        const QList<qint64> &enfants = caseView->serializedCasesEnfantIds();
        if (enfants.size() > cases.size())
            return echec(illisible(QStringLiteral("more children than boxes")));
        QSet<qint64> vus;
        for (const qint64 id : enfants) {
            if (vus.contains(id))
                return echec(illisible(QStringLiteral("a child named twice")));
            vus.insert(id);
            const KLArbreCaseIndividuView *enfant = parId.value(id);
            if (enfant && enfant->generation() != caseView->generation() - 1)
                return echec(illisible(QStringLiteral("a child outside the next generation down")));
        }
    }
    KLResult<DicIndividus> individus = individusLus.result();
    if (!individus)
        return individus.error();
    arbre->m_dicIndividus = individus.takeValue();
    const bool graphique = arbre->infos().isArbreGraphique();
    for (const auto &caseView : std::as_const(cases)) {
        // A template position of no known ancestor keeps an empty person.
        auto *frame = caseView->arrayFrames().isEmpty()
            ? nullptr
            : dynamic_cast<KLArbreFrameIndividu *>(caseView->arrayFrames().first().get());
        if (graphique && frame && !frame->individu() && !arbre->individuById(frame->archivedIndiId())) {
            auto vide = std::make_shared<KLIndividuArbre>(
                KLIndividuArbre::initWithCodeID(0, arbre->infos(), true, false, false));
            vide->setNomArbre(KLNom());
            vide->reset();
            frame->setIndividu(vide);
        }
        caseView->changeArbre(arbre.get());
    }
    arbre->m_arrDecodedCases = cases;
    return arbre;
}

// --- Rebuilding ----------------------------------------------------------------------------

void KLArbre::loadArbreAfterLoadingFile()
{
    setArrCasesIndi({});
    m_arrCasesTrait.clear();
    setArrayGenerations({});
    // The boxes and their indices grow once to their number.
    m_arrCasesIndi.reserve(m_arrDecodedCases.size());
    m_caseById.reserve(m_arrDecodedCases.size());
    m_firstCaseByIndiId.reserve(m_arrDecodedCases.size());

    // One row per generation number, in the order the numbers first come.
    for (const auto &caseView : std::as_const(m_arrDecodedCases)) {
        caseView->setArbre(this);
        addCaseIndi(caseView);
        KLArbreGeneration *generation = generationByNumber(caseView->generation());
        if (!generation) {
            auto nouvelle = std::make_shared<KLArbreGeneration>();
            nouvelle->setNumGeneration(caseView->generation());
            addGeneration(nouvelle);
            generation = nouvelle.get();
        }
        generation->addCase(caseView);
    }

    for (const auto &caseView : std::as_const(m_arrDecodedCases)) {
        caseView->setCasesEnfants({});
        QSet<KLArbreCaseIndividuView *> vus;
        for (const qint64 id : caseView->serializedCasesEnfantIds()) {
            KLArbreCaseIndividuView *enfant = caseIndividuById(id);
            if (enfant && enfant != caseView.get() && !vus.contains(enfant)) {
                vus.insert(enfant);
                caseView->addCaseEnfant(enfant);
            }
        }
    }

    // A template tree draws no link lines: it gets none, as when it is built.
    if (!m_infos.isArbreGraphique())
        creationCasesTraits(false);
    if (m_vueArbre) {
        if (!m_infos.isArbreEventail())
            m_vueArbre->setCasesShown(casesIndiAsViews());
        m_overlayView = m_vueArbre->installOverlay(this);
    }
    // The boxes come back with the displacements that centred them when the
    // tree was built: centring them again would move them off their places.
    if (!m_infos.isArbreEventail() && !m_infos.isArbreGraphique())
        mesurerTextesDAvance(m_arrDecodedCases);
    m_centrageSuspendu = true;
    construireArbre();
    construireArbreApresChangement({});
    m_centrageSuspendu = false;
}
