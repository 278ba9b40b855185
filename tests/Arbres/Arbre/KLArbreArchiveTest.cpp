/*
 * Builds trees from a small family, writes them to bytes, reads them back and checks that boxes,
 * links, frames, options and the bytes themselves survive. LuDuFichier does the reading and holds
 * either a rebuilt tree or the error. For files that must be refused, racine opens a good file, a
 * test alters its root or its boxes, and fichierDeRacine or fichierPartage writes it out again, as
 * XML or as binary with shared values. A tree has to be invalidated before it and its host go
 * away. Version rules, writing to disk and randomly damaged files are covered too.
 */
#include "Arbres/Arbre/KLArbre.h"

#include "Arbres/Arbre/KLArbreAscendance.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Requetes/Requester/KLPedigreeFixture.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Plateforme/KLVersion.h"
#include "support/KLArbreFirstTheme.h"
#include "support/KLArbreTestPersons.h"
#include "support/KLHostilePictures.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <QFile>

#include <functional>
#include <random>

namespace
{

// These repeat the keys of the stored format letter for letter. The prefix is KLArchiver in some
// and KLArchive in others; a key spelled differently would add an entry the reader ignores instead
// of changing the one it reads.
const QString kKeyVersion = QStringLiteral("KLArchiver_Arbre_AppNumVersion");
const QString kKeyInfos = QStringLiteral("KLArchive_Arbre_Infos");
const QString kKeyDicIndis = QStringLiteral("KLArchiver_Arbre_DicIndis");
const QString kKeyArrayCases = QStringLiteral("KLArchive_Arbre_ArrayCases");
const QString kKeyEnfants = QStringLiteral("KLArchiver_Arbre_CaseCaseEnfantsID");
const QString kKeyGeneration = QStringLiteral("KLArchiver_Arbre_CaseIndiGeneration");

// A tree read back as the tree window does it: decoded, attached to a canvas,
// marked as read from a file when it is a template kind, and rebuilt.
struct LuDuFichier {
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> arbre;
    KLError erreur;

    // On a failed reading the tree stays null and erreur holds the reason, so tests look at arbre
    // before anything else. On success the host is attached first, then the archived flag is set,
    // and the rebuilding comes last because it works with both in place.
    explicit LuDuFichier(const QByteArray &data)
    {
        KLResult<std::unique_ptr<KLArbre>> lu = KLArbre::arbreWithData(data);
        if (!lu) {
            erreur = lu.error();
            return;
        }
        arbre = lu.takeValue();
        arbre->setVueArbre(&host);
        if (auto *graphique = dynamic_cast<KLArbreAscendanceGraphique *>(arbre.get()))
            graphique->setIsArchivedFile(true);
        arbre->loadArbreAfterLoadingFile();
    }
    // Runs before the members are destroyed, so the tree is invalidated while its host still
    // exists. The host is declared before the tree and therefore also outlives it.
    ~LuDuFichier()
    {
        if (arbre)
            arbre->invalidate();
    }
};

// The root object of a tree file, and a file of a root changed by hand.
KLKeyedArchive racine(const QByteArray &data)
{
    // Lists the classes the archive may hold: those of the boxes, then the tree, its options and
    // its persons. The root must be a KLArbreAscendanceComplet, so this helper opens trees of kind
    // 0 and no others. A root that cannot be decoded comes back as an empty archive.
    QStringList classes = KLArbreCaseIndividuView::classesArchivees();
    classes << "KLArbreAscendanceComplet"
            << "KLArbreInfo"
            << "KLIndividuArbre";
    KLResult<KLKeyedArchive> top = KLKeyedArchive::fromXml(
        data, classes, KLKeyedArchive::Limits { 64 << 20, 1 << 24, 1 << 24, 1 << 24 });
    EXPECT_TRUE(top.ok()) << top.error().detail.toStdString();
    return top.value()
        .decodeObject(QStringLiteral("root"), { "KLArbreAscendanceComplet" })
        .value_or(KLKeyedArchive());
}

QByteArray fichierDeRacine(const KLKeyedArchive &root)
{
    KLKeyedArchive top;
    top.encodeObject(QStringLiteral("root"), root);
    KLResult<QByteArray> xml = top.toXml();
    EXPECT_TRUE(xml.ok()) << xml.error().detail.toStdString();
    return xml.value();
}

// The file of a root as the program writes it: binary, each equal value
// written once and referred to wherever it stands.
QByteArray fichierPartage(const KLKeyedArchive &root)
{
    KLKeyedArchive top;
    top.encodeObject(QStringLiteral("root"), root);
    KLResult<QByteArray> data
        = top.toData(KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary);
    EXPECT_TRUE(data.ok()) << data.error().detail.toStdString();
    return data.value();
}

// The boxes of a root, changed by a function, put back.
template <typename Change> void changeCases(KLKeyedArchive &root, Change change)
{
    // Decoding gives a copy of the boxes, so they have to be encoded again under the same key for
    // the change to reach the root. A root without boxes hands the function an empty list;
    // functions that index c[1] or c[2] need a root with enough boxes.
    QList<KLKeyedArchive> cases
        = root.decodeObjectArray(kKeyArrayCases, { KLArbreCaseIndividuView::kClassName })
              .value_or(QList<KLKeyedArchive>());
    change(cases);
    root.encodeObjectArray(kKeyArrayCases, cases);
}

// 100 is a great-grandparent of 140 twice: 110 and 111 are his children
// by 101 and 102, and their children 130 and 131 are 140's parents.
class KLArbreArchiveTest : public KLPedigreeFixture
{
protected:
    void SetUp() override
    {
        KLPedigreeFixture::SetUp();
        // The document keeps a pointer to this member of the fixture, so TearDown sets it back to
        // null before the document is closed down.
        familyDocument().setCentrePersonNavigation(&centre);
        // Each entry is an id, a sex, then the father and the mother when they are known: 131 is a
        // woman, daughter of 121 and 111. Ids 170 to 174 below are the unions of these couples,
        // two of them for 100.
        addPersons({ { 100, 'm' }, { 101, 'f' }, { 102, 'f' }, { 110, 'm', 100, 101 }, { 111, 'f', 100, 102 },
            { 120, 'f' }, { 121, 'm' }, { 130, 'm', 110, 120 }, { 131, 'f', 121, 111 },
            { 140, 'm', 130, 131 } });
        addUnion(170, 100, 101);
        addUnion(171, 100, 102);
        addUnion(172, 110, 120);
        addUnion(173, 121, 111);
        addUnion(174, 130, 131);
        setBirth(140, 900, QStringLiteral("12 MAR 1950"));
    }
    void TearDown() override
    {
        // The tree goes first, while the document and the host still exist. A test may already
        // have released it, or have built none, hence the check.
        if (arbre)
            arbre->invalidate();
        arbre.reset();
        familyDocument().setCentrePersonNavigation(nullptr);
        KLPedigreeFixture::TearDown();
    }

    // A tree of the kind built from the family file, with the first
    // built-in theme of the kind, options of single precision and page
    // settings of their own; a box moved and another turned.
    KLArbre &build(int type, qint64 person, qint64 ascendance, qint64 descendance)
    {
        // The person reaches the tree through the navigation centre and by no other way, so it is
        // set before loading. The reference returned points into the fixture's own tree: the next
        // build or a reset of arbre ends its life.
        centre.id = person;
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setMainDocument(&familyDocument());
        const std::shared_ptr<KLArbreTheme> theme = klFirstTheme(type);
        EXPECT_TRUE(theme) << type;
        infos.loadTheme(theme);
        infos.setEtendue({ ascendance, descendance });
        infos.setShowPrivate(true);
        // Set after the theme is loaded, so that a value coming from the theme cannot replace
        // them. 12.5 is exact in single precision and 33.3 is not, which lets the tests see the
        // rounding.
        infos.setEspaceEntreCases(12.5);
        infos.setShadowAngle(33.3);
        infos.setPrintInfos(QPageLayout(
            QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(11, 12, 13, 14), QPageLayout::Point));
        arbre = KLArbre::arbreForType(nullptr, &host, infos);
        EXPECT_TRUE(arbre);
        EXPECT_TRUE(arbre->loadArbreFromDocument().ok());
        const auto &cases = arbre->arrCasesIndi();
        // The third box must exist for both changes to be made; a smaller tree is left as it was
        // built. The rebuilding afterwards brings the frames into line with the move of (17.5,
        // -4.25) and the turn of 20.
        if (cases.size() >= 3) {
            cases[1]->setDeplacementRelatif(QSizeF(17.5, -4.25));
            cases[2]->changeRotationAngle(20);
            arbre->construireArbreApresChangement({});
        }
        arbre->setIsLoaded(true);
        return *arbre;
    }

    KLFixedCentrePerson centre;
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> arbre;
};

// What a box shows but its frame.
QString etatCase(const KLArbreCaseIndividuView &box)
{
    return QStringLiteral("%1 g%2 p%3 d(%4 %5) r%6 i%7 %8 enfants %9")
        .arg(box.caseID())
        .arg(box.generation())
        .arg(box.mainIndi() ? box.mainIndi()->codeID() : -1)
        .arg(box.deplacementRelatif().width())
        .arg(box.deplacementRelatif().height())
        .arg(box.frameCenterRotation())
        .arg(box.nextCaseImplexeId())
        .arg(box.strImplexe())
        .arg(box.casesEnfants().size());
}

std::string etat(const KLArbre &arbre)
{
    QStringList lines;
    for (const auto &box : arbre.arrCasesIndi())
        lines << etatCase(*box);
    lines << QStringLiteral("liens %1").arg(arbre.arrCasesTrait().size());
    QStringList rows;
    // Each row gives its number and its count of boxes, such as 1:2. Sorting them as text makes
    // the comparison independent of the order in which a tree keeps its rows.
    for (const auto &generation : arbre.arrayGenerations())
        rows << QStringLiteral("%1:%2").arg(generation->numGeneration()).arg(generation->arrayCases().size());
    std::sort(rows.begin(), rows.end());
    lines << rows.join(' ');
    return lines.join('\n').toStdString();
}

// The frames of the boxes, of the links (in any order) and of the tree.
// Options are kept in single precision: a frame read back may lie a
// thousandth of a point away.
void expectSameFrames(const KLArbre &lu, const KLArbre &fait)
{
    const auto near = [](const QRectF &a, const QRectF &b) {
        constexpr double e = 0.01;
        return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e
            && std::abs(a.width() - b.width()) < e && std::abs(a.height() - b.height()) < e;
    };
    // Boxes are compared by position in the list, so their order has to survive too. A fatal
    // failure leaves this helper but not the test that called it.
    ASSERT_EQ(lu.arrCasesIndi().size(), fait.arrCasesIndi().size());
    for (qsizetype i = 0; i < lu.arrCasesIndi().size(); ++i)
        EXPECT_TRUE(near(lu.arrCasesIndi()[i]->frame(), fait.arrCasesIndi()[i]->frame()))
            << lu.arrCasesIndi()[i]->caseID();
    ASSERT_EQ(lu.arrCasesTrait().size(), fait.arrCasesTrait().size());
    for (const auto &trait : lu.arrCasesTrait()) {
        bool found = false;
        // Links have no fixed order: each one read looks for a built one at the same frame, and
        // the equal counts were checked just before.
        for (const auto &other : fait.arrCasesTrait())
            found = found || near(trait->frame(), other->frame());
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(near(lu.frame100PerCent(), fait.frame100PerCent()));
}

// Each kind read back shows the same persons, implex codes, moves and
// turns at the same frames, with the same options and page settings; the
// file read writes the same bytes again.
TEST_F(KLArbreArchiveTest, KindsReadBackToTheSameFramesAndBytes)
{
    struct Case {
        int type;
        qint64 person;
        qint64 ascendance;
        qint64 descendance;
        std::string sha256;
    };
    const auto sha256 = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
    };
    // The digests depend on the family, the theme and the options set in build as much as on the
    // writer, so a change to any of them alters the expected values. A 0 in ascendance or
    // descendance leaves that direction out, as in the kinds that go one way.
    for (const Case &c :
        { Case { 0, 140, 5, 0, "ac6f86d8903f6b7e38d97fa20177d9966e25c65d9f636e4a7192a4d7aa3bae6b" },
            Case { 6, 130, 3, 2, "ec06ad62c16c942817724379d06546aaee68a7a5218fc1cd2247fa5eac8f43cc" },
            Case { 17, 100, 0, 4, "7e07192a6cb40ee949d563d959ee0a4fdb7b4815a2fea675eecdf89dcb5ab31b" },
            Case { 15, 140, 4, 0, "900f4d3f2e475473011a1cf9353d4a604f7b9a72808b1d1d63b960d6042c8dc2" } }) {
        SCOPED_TRACE(c.type);
        KLArbre &made = build(c.type, c.person, c.ascendance, c.descendance);
        ASSERT_GE(made.arrCasesIndi().size(), 3);
        const KLResult<QByteArray> data = made.dataArbre();
        ASSERT_TRUE(data.ok()) << data.error().detail.toStdString();
        // The bytes of each kind's file stay those the program has always written.
        EXPECT_EQ(sha256(data.value()), c.sha256);

        LuDuFichier lu(data.value());
        ASSERT_TRUE(lu.arbre) << lu.erreur.detail.toStdString();
        EXPECT_EQ(lu.arbre->archiveClassName(), made.archiveClassName());
        EXPECT_TRUE(lu.arbre->unarchivingAllowed());
        EXPECT_EQ(etat(*lu.arbre), etat(made));
        expectSameFrames(*lu.arbre, made);
        EXPECT_EQ(lu.host.cases.size(), host.cases.size());
        EXPECT_EQ(lu.arbre->nextCodeImplexe(), 0);

        // Persons, with their implex flags.
        ASSERT_EQ(lu.arbre->dicIndividus().size(), made.dicIndividus().size());
        for (auto it = made.dicIndividus().constBegin(); it != made.dicIndividus().constEnd(); ++it) {
            const KLIndividuArbre *p = lu.arbre->individuById(it.key());
            ASSERT_TRUE(p) << it.key();
            EXPECT_EQ(p->strNomPrenomsWithPrefsOrder(false).toStdString(),
                it.value()->strNomPrenomsWithPrefsOrder(false).toStdString());
        }
        // Options in single precision and page settings.
        const KLArbreInfo &infos = lu.arbre->infos();
        EXPECT_EQ(infos.espaceEntreCases(), 12.5);
        // The nearest single precision value to 33.3 is about 33.2999992, so a comparison with the
        // double 33.3 would fail.
        EXPECT_EQ(infos.shadowAngle(), double(33.3F));
        EXPECT_EQ(infos.typeArbre(), c.type);
        EXPECT_TRUE(infos.usesScaleUnitSquareToSize());
        ASSERT_TRUE(infos.printInfos());
        EXPECT_EQ(infos.printInfos()->pageSize().id(), QPageSize::A3);
        EXPECT_EQ(infos.printInfos()->orientation(), QPageLayout::Landscape);
        EXPECT_EQ((infos.defaultTheme() ? infos.defaultTheme()->nom() : QString()).toStdString(),
            made.infos().defaultTheme()->nom().toStdString());

        const KLResult<QByteArray> again = lu.arbre->dataArbre();
        ASSERT_TRUE(again.ok());
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole binary files.
        EXPECT_TRUE(again.value() == data.value());

        // The same tree in the XML form, as earlier files hold it, reads the same.
        if (c.type == 0) {
            // Limited to kind 0 because racine accepts the root class of that kind alone. The XML
            // text has a digest of its own, since it is another writing of the same tree.
            const QByteArray xml = fichierDeRacine(racine(data.value()));
            ASSERT_TRUE(xml.startsWith("<?xml"));
            EXPECT_EQ(sha256(xml), "80d19c4594564e1724ea27a042a969a6014985c12fea667e901e9558da6db500");
            LuDuFichier ancien(xml);
            ASSERT_TRUE(ancien.arbre) << ancien.erreur.detail.toStdString();
            EXPECT_EQ(etat(*ancien.arbre), etat(made));
            expectSameFrames(*ancien.arbre, made);
        }
        // The fixture's host serves all four trees in turn, so one is let go before the next is
        // built. The name made refers to nothing after the reset.
        made.invalidate();
        arbre.reset();
    }
}

// A file of more boxes than are encoded or decoded at a time: the boxes read
// back in their stored order, and the tree read writes the same bytes each
// time.
TEST_F(KLArbreArchiveTest, ManyBoxesKeepTheirOrderAndBytes)
{
    constexpr qint64 kBoxes = 1000;
    KLArbre &made = build(0, 140, 4, 0);
    KLKeyedArchive root = racine(made.dataArbre().value());
    changeCases(root, [](QList<KLKeyedArchive> &c) {
        // The originals are kept aside because c is emptied and refilled. Box i is a copy of
        // original i modulo their number, with the id 1000 + i, so the ids run from 1000 to 1999
        // and show by themselves whether the order was kept.
        const QList<KLKeyedArchive> stored = c;
        c.clear();
        for (qint64 i = 0; i < kBoxes; ++i) {
            KLKeyedArchive box = stored.at(i % stored.size());
            box.encodeInt64(QStringLiteral("KLArchiver_Arbre_CaseID"), 1000 + i);
            c.append(box);
        }
    });
    LuDuFichier lu(fichierDeRacine(root));
    ASSERT_TRUE(lu.arbre) << lu.erreur.detail.toStdString();
    const auto &cases = lu.arbre->arrCasesIndi();
    ASSERT_EQ(cases.size(), kBoxes);
    for (qint64 i = 0; i < kBoxes; ++i)
        EXPECT_EQ(cases[i]->caseID(), 1000 + i);

    const KLResult<QByteArray> written = lu.arbre->dataArbre();
    ASSERT_TRUE(written.ok());
    EXPECT_TRUE(lu.arbre->dataArbre().value() == written.value());
    // Its boxes share all but their ids, each shared value written once:
    // the file reads within the bounds of what a file makes.
    LuDuFichier again(written.value());
    ASSERT_TRUE(again.arbre) << again.erreur.detail.toStdString();
    EXPECT_EQ(again.arbre->arrCasesIndi().size(), kBoxes);
}

// Two boxes of one person keep their implex code and their link to each
// other; the complete ascendancy of 140 meets 100 twice.
TEST_F(KLArbreArchiveTest, ImplexBoxesKeepTheirCodeAndLink)
{
    KLArbre &made = build(0, 140, 5, 0);
    // Both lists hold plain pointers into trees that stay alive to the end of the test. The two
    // boxes are compared pair by pair, in the order in which each tree gives them.
    const QList<KLArbreCaseIndividuView *> avant = klBoxesOfPerson(made, 100);
    ASSERT_EQ(avant.size(), 2);
    ASSERT_FALSE(avant[0]->strImplexe().isEmpty());
    LuDuFichier lu(made.dataArbre().value());
    ASSERT_TRUE(lu.arbre);
    const QList<KLArbreCaseIndividuView *> apres = klBoxesOfPerson(*lu.arbre, 100);
    ASSERT_EQ(apres.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(apres[i]->strImplexe(), avant[i]->strImplexe());
        EXPECT_EQ(apres[i]->nextCaseImplexeId(), avant[i]->nextCaseImplexeId());
    }
}

// The gate: a file of a version below 1.0 opens only in that version or an
// earlier one; a file of 1.0 or later, or of no version, opens everywhere.
TEST(KLArbreArchive, VersionGate)
{
    struct Case {
        const char *courante;
        std::optional<QString> archivage;
        bool ouvre;
    };
    // Each row gives the running version, the version in the file and whether it opens. A file of
    // 0.9 opens in 0.9 and 0.8 but not in 2.1, and one of 0.9.9 is already too old for 1.0. From
    // 1.0 on the running version no longer matters, even when it is lower, as with 0.5 reading
    // 3.2. No version at all also opens.
    for (const Case &c :
        { Case { "2.1", QStringLiteral("0.9"), false }, Case { "0.9", QStringLiteral("0.9"), true },
            Case { "0.8", QStringLiteral("0.9"), true }, Case { "0.1", QStringLiteral("1.0"), true },
            Case { "9.9", QStringLiteral("1.0.0"), true }, Case { "0.5", QStringLiteral("3.2"), true },
            Case { "2.1", std::nullopt, true }, Case { "1.0", QStringLiteral("0.9.9"), false } }) {
        EXPECT_EQ(KLArbre::versionPermetOuverture(QString::fromLatin1(c.courante), c.archivage), c.ouvre)
            << c.courante << " " << c.archivage.value_or("none").toStdString();
        // The member function must agree with the static one and also leave its answer in
        // unarchivingAllowed. A new tree for each row keeps an earlier answer from passing for the
        // present one.
        KLRecordingArbreHost host;
        KLArbreAscendanceComplet arbre(nullptr, &host, KLArbreInfo());
        EXPECT_EQ(arbre._canOpenArbreInCurrentVersion(QString::fromLatin1(c.courante), c.archivage), c.ouvre);
        EXPECT_EQ(arbre.unarchivingAllowed(), c.ouvre);
        arbre.invalidate();
    }
}

// Boxes stored with generations 0, 1, 2, 1 (and no persons) make three
// rows, one per number, the second holding two boxes in stored order.
TEST(KLArbreArchive, RowsAreOnePerGenerationNumber)
{
    KLRecordingArbreHost host;
    KLArbreInfo infos;
    infos.setTypeArbre(0);
    KLArbreAscendanceComplet made(nullptr, &host, infos);
    // The boxes get the ids 1 to 4 in this order, so generation 1 is expected to hold the ids 2
    // and 4, and the others one box each.
    const QList<qint64> generations { 0, 1, 2, 1 };
    for (qsizetype i = 0; i < generations.size(); ++i) {
        auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(0, 0, 80, 40), &made);
        box->setCaseID(i + 1);
        box->setGeneration(generations[i]);
        made.addCaseIndi(box);
        host.cases << box.get();
    }
    LuDuFichier lu(made.dataArbre().value());
    ASSERT_TRUE(lu.arbre) << lu.erreur.detail.toStdString();
    const auto &rows = lu.arbre->arrayGenerations();
    ASSERT_EQ(rows.size(), 3);
    for (const auto &[numero, ids] :
        { std::pair<qint64, QList<qint64>> { 0, { 1 } }, { 1, { 2, 4 } }, { 2, { 3 } } }) {
        const KLArbreGeneration *row = lu.arbre->generationByNumber(numero);
        ASSERT_TRUE(row) << numero;
        QList<qint64> found;
        for (const auto &box : row->arrayCases())
            found << box->caseID();
        EXPECT_EQ(found, ids) << numero;
    }
    made.invalidate();
}

// Hostile files are refused with the error of an unreadable tree file, a
// file of an old numbering with the old-version message.
TEST_F(KLArbreArchiveTest, HostileFilesAreRefused)
{
    KLArbre &made = build(0, 140, 4, 0);
    const QByteArray data = made.dataArbre().value();
    const KLKeyedArchive root = racine(data);
    // An empty root here would mean that racine failed. The altered files would then be refused
    // for want of a tree, whatever the change made to them.
    ASSERT_FALSE(root.keys().isEmpty());

    // A picture of a side too long for any chart.
    QByteArray grande;
    {
        QImage image(20000, 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        QBuffer buffer(&grande);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(image);
    }

    // The file is a function, so each one is built in its turn in the loop below, under the trace
    // that names it. An empty detail means that the text of the error is not compared; its code
    // and its message key are checked in all cases.
    struct Case {
        const char *nom;
        std::function<QByteArray()> fichier;
        const char *detail;
    };
    const QList<Case> cases {
        { "truncated", [&] { return data.left(data.size() / 2); }, "" },
        { "empty", [] { return QByteArray(); }, "" },
        { "wrong root",
            [&] {
                KLKeyedArchive autre = root.decodeObject(kKeyInfos, { "KLArbreInfo" }).value();
                return fichierDeRacine(autre);
            },
            "the root is not a tree" },
        { "unknown class",
            [&] {
                // The root is copied for each case, so a change made for one does not reach the
                // next.
                KLKeyedArchive r = root;
                changeCases(r, [](QList<KLKeyedArchive> &c) { c.first().setClassName("KLEvil"); });
                return fichierDeRacine(r);
            },
            "" },
        { "kind of another class",
            [&] {
                // The class name changes but the kind stored in the options does not, and the
                // reader compares the two.
                KLKeyedArchive r = root;
                r.setClassName("KLArbreDescendanceGroupe");
                return fichierDeRacine(r);
            },
            "a tree whose class is not that of its kind" },
        { "no boxes",
            [&] {
                KLKeyedArchive r = root;
                r.remove(kKeyArrayCases);
                return fichierDeRacine(r);
            },
            "Le tableau de cases n'a pas pu être décodé." },
        { "huge child count",
            [&] {
                KLKeyedArchive r = root;
                changeCases(r, [](QList<KLKeyedArchive> &c) {
                    QVariantList ids;
                    for (int i = 0; i < 5000; ++i)
                        ids << qint64(i + 100);
                    c.first().encodeArray(kKeyEnfants, ids);
                });
                return fichierDeRacine(r);
            },
            "more children than boxes" },
        { "child cycle",
            [&] {
                KLKeyedArchive r = root;
                // In an ascendancy the child stands one generation below its parent, so box 2
                // naming box 1 is right. Box 1 naming box 2 points the other way, and that is what
                // the error reports. The rule on generations thus stops the loop without a search
                // for cycles.
                changeCases(r, [](QList<KLKeyedArchive> &c) {
                    // The root box names its father, who names it back.
                    c[0].encodeArray(kKeyEnfants, { qint64(2) });
                    c[1].encodeArray(kKeyEnfants, { qint64(1) });
                });
                return fichierDeRacine(r);
            },
            "a child outside the next generation down" },
        { "child twice",
            [&] {
                KLKeyedArchive r = root;
                changeCases(r, [](QList<KLKeyedArchive> &c) {
                    c[1].encodeArray(kKeyEnfants, { qint64(1), qint64(1) });
                });
                return fichierDeRacine(r);
            },
            "a child named twice" },
        { "two boxes of one id",
            [&] {
                KLKeyedArchive r = root;
                changeCases(r, [](QList<KLKeyedArchive> &c) {
                    c[2].encodeInt64(QStringLiteral("KLArchiver_Arbre_CaseID"),
                        c[1].decodeInteger(QStringLiteral("KLArchiver_Arbre_CaseID")).value());
                });
                return fichierDeRacine(r);
            },
            "two boxes of one id" },
        // Files that refer many times to one value: what each reference
        // makes counts at every box.
        { "boxes of one object",
            [&] {
                // Written with sharing, the box is stored once and referred to 20000 times. The
                // file stays small while what it unfolds to does not, so the limit has to count
                // the values at each reference and not the bytes.
                KLKeyedArchive r = root;
                changeCases(r, [](QList<KLKeyedArchive> &c) { c = QList<KLKeyedArchive>(20000, c[1]); });
                return fichierPartage(r);
            },
            "root: too many values" },
        { "boxes sharing one list of frames",
            [&] {
                KLKeyedArchive r = root;
                changeCases(r, [](QList<KLKeyedArchive> &c) {
                    const QString frames = QStringLiteral("KLArchive_Arbre_CaseFrames");
                    QVariantList many;
                    for (int i = 0; i < 130; ++i)
                        many += c[1].value(frames).toList();
                    QList<KLKeyedArchive> boxes;
                    for (int i = 0; i < 2000; ++i) {
                        KLKeyedArchive box;
                        box.setClassName(c[1].className());
                        box.encodeInt64(QStringLiteral("KLArchiver_Arbre_CaseID"), 1000 + i);
                        box.encodeArray(frames, many);
                        boxes << box;
                    }
                    c = boxes;
                });
                return fichierPartage(r);
            },
            "root: too many values" },
        { "boxes sharing one list of children",
            [&] {
                KLKeyedArchive r = root;
                // One list of 10000 ids serves 3000 boxes, which makes 30 million ids once
                // unfolded.
                changeCases(r, [](QList<KLKeyedArchive> &c) {
                    QVariantList ids;
                    for (int i = 0; i < 10000; ++i)
                        ids << qint64(5000 + i);
                    QList<KLKeyedArchive> boxes;
                    for (int i = 0; i < 3000; ++i) {
                        KLKeyedArchive box;
                        box.setClassName(c[1].className());
                        box.encodeInt64(QStringLiteral("KLArchiver_Arbre_CaseID"), 1000 + i);
                        box.encodeArray(kKeyEnfants, ids);
                        boxes << box;
                    }
                    c = boxes;
                });
                return fichierPartage(r);
            },
            "root: too many values" },
        { "generation out of bounds",
            [&] {
                KLKeyedArchive r = root;
                // The value is 1,099,511,627,776, past what 32 bits hold. The cast to qint64 has
                // to come before the shift, since an int cannot be shifted by 40.
                changeCases(
                    r, [](QList<KLKeyedArchive> &c) { c[1].encodeInt64(kKeyGeneration, qint64(1) << 40); });
                return fichierDeRacine(r);
            },
            "a box of a generation out of bounds" },
        { "theme path",
            [&] {
                // The options come out as a copy, so they are changed and then stored back in the
                // root. The name contains path separators, which a bare name may not have.
                KLKeyedArchive r = root;
                KLKeyedArchive infos = r.decodeObject(kKeyInfos, { "KLArbreInfo" }).value();
                infos.encodeString(
                    QStringLiteral("KLArchiver_Arbre_NomTheme"), QStringLiteral("../../secret"));
                r.encodeObject(kKeyInfos, infos);
                return fichierDeRacine(r);
            },
            "a theme or frame model that is not a bare name" },
        { "oversized picture",
            [&] {
                KLKeyedArchive r = root;
                // Three levels are copies here: the picture goes into the person, the person into
                // the map and the map into the root. Missing one of these steps would leave the
                // file unchanged.
                QVariantMap persons = r.value(kKeyDicIndis).toMap();
                KLKeyedArchive person = persons.first().value<KLKeyedArchive>();
                person.encodeData(QStringLiteral("KLArchiver_Arbre_IndiImage"), grande);
                persons.first() = QVariant::fromValue(person);
                r.encodeDictionary(kKeyDicIndis, persons);
                return fichierDeRacine(r);
            },
            "a person's picture that cannot be read within bounds" },
        { "persons sharing pictures past the file's budget",
            [&] {
                // Each picture alone is within bounds; together, past 64 megapixels.
                KLKeyedArchive r = root;
                QVariantMap persons = r.value(kKeyDicIndis).toMap();
                const KLKeyedArchive person = persons.first().value<KLKeyedArchive>();
                QVariantMap many;
                // A picture has 500 x 500 = 250,000 pixels, so 300 of them make 75 million. The
                // colour follows i, with red going through 0 to 255 and green up by one at 256, so
                // no two pictures are equal and sharing cannot reduce them to one.
                for (int i = 0; i < 300; ++i) {
                    KLKeyedArchive copy = person;
                    copy.encodeData(QStringLiteral("KLArchiver_Arbre_IndiImage"),
                        KLHostilePictures::png(500, 500, QColor(i % 256, i / 256, 0)));
                    many.insert(QString::number(1000 + i), QVariant::fromValue(copy));
                }
                r.encodeDictionary(kKeyDicIndis, many);
                return fichierPartage(r);
            },
            "a person's picture that cannot be read within bounds" },
        { "person code beyond 32 bits",
            [&] {
                KLKeyedArchive r = root;
                QVariantMap persons = r.value(kKeyDicIndis).toMap();
                persons.insert(QStringLiteral("99999999999"), persons.first());
                r.encodeDictionary(kKeyDicIndis, persons);
                return fichierDeRacine(r);
            },
            "a person code that is not a 32-bit integer" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nom);
        LuDuFichier lu(c.fichier());
        EXPECT_FALSE(lu.arbre);
        EXPECT_EQ(lu.erreur.code, KLErrorCode::FileOpenFailed);
        EXPECT_EQ(lu.erreur.messageKey, QStringLiteral("KLLOC_ARBRE_FICHIER_ILLISIBLE"));
        if (*c.detail) {
            EXPECT_EQ(lu.erreur.detail, QString::fromUtf8(c.detail));
        }
    }

    // A file of an old numbering read by this version: the old-version message.
    ASSERT_GE(
        KLAppSupport::compareNumVersion1(KLVersion::currentVersionApplication(), QStringLiteral("0.0.1")), 1);
    // 0.0.1 is below 1.0 and, as just checked, older than the running version, so the version gate
    // refuses the file. The rest of the root is untouched, which leaves the version as the one
    // reason.
    KLKeyedArchive ancienne = root;
    ancienne.encodeString(kKeyVersion, QStringLiteral("0.0.1"));
    LuDuFichier lu(fichierDeRacine(ancienne));
    EXPECT_FALSE(lu.arbre);
    EXPECT_EQ(lu.erreur.messageKey, QStringLiteral("KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS"));

    // A stored child id without a box is skipped.
    KLKeyedArchive orphelin = root;
    // Box 1 exists and 777 does not, so one child of the two remains and the file still opens.
    changeCases(orphelin, [](QList<KLKeyedArchive> &c) {
        c[1].encodeArray(kKeyEnfants, { qint64(1), qint64(777) });
    });
    LuDuFichier accepte(fichierDeRacine(orphelin));
    ASSERT_TRUE(accepte.arbre) << accepte.erreur.detail.toStdString();
    EXPECT_EQ(accepte.arbre->arrCasesIndi()[1]->casesEnfants().size(), 1);
}

// A file written to disk reads back; a directory is no file.
TEST_F(KLArbreArchiveTest, WrittenFileReadsBack)
{
    KLArbre &made = build(17, 100, 0, 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arbre.kax"));
    ASSERT_TRUE(made.writeArbreFile(path).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // bplist00 is the header of a binary property list, so this tells the binary form from the XML
    // one.
    EXPECT_TRUE(bytes.startsWith("bplist00"));
    LuDuFichier lu(bytes);
    ASSERT_TRUE(lu.arbre) << lu.erreur.detail.toStdString();
    EXPECT_EQ(etat(*lu.arbre), etat(made));
    expectSameFrames(*lu.arbre, made);
    EXPECT_FALSE(made.writeArbreFile(dir.path()).ok());
}

// A fixed-seed run of changes to a sound file: every reading ends with a
// tree or an error, and a tree read rebuilds.
TEST_F(KLArbreArchiveTest, MutatedFilesNeverBreakTheReader)
{
    KLArbre &made = build(0, 140, 2, 0);
    const QByteArray data = made.dataArbre().value();
    // The seed is fixed and the numbers are taken with a plain modulo. The C++ standard sets the
    // output of mt19937 but not that of its distributions, so a failing turn of the loop can be
    // found again with another library.
    std::mt19937 random(20261231);
    int lus = 0;
    for (int i = 0; i < 2000; ++i) {
        QByteArray mutated = data;
        const int changes = 1 + int(random() % 4);
        // A file takes one to four changes in a row, each working on the result of the one before.
        // A removal can empty it, and the test for that comes before the modulo by its size, which
        // would otherwise divide by zero.
        for (int k = 0; k < changes && !mutated.isEmpty(); ++k) {
            const qsizetype at = qsizetype(random() % quint32(mutated.size()));
            switch (random() % 5) {
            case 0: // a digit changed, which keeps the text well formed
            case 1: {
                // Looks for one digit, drawn at random, from the chosen place onward, and falls
                // back on that place when there is none. The replacement is drawn from twelve
                // characters, so a minus sign can come up and 9 is twice as likely as another
                // digit.
                qsizetype digit = mutated.indexOf(QByteArrayView("0123456789").at(random() % 10), at);
                if (digit < 0)
                    digit = at;
                mutated[digit] = "0123456789-9"[random() % 12];
                break;
            }
            case 2:
                mutated[at] = char(random() % 256);
                break;
            case 3:
                mutated.remove(at, qsizetype(random() % 64));
                break;
            default:
                mutated.insert(at, mutated.mid(qsizetype(random() % quint32(mutated.size())), 48));
                break;
            }
        }
        // Reading also attaches the host and rebuilds, and the end of the loop body invalidates,
        // so a damaged tree that gets through the reader goes through its whole life here.
        LuDuFichier lu(mutated);
        if (lu.arbre)
            ++lus;
        else
            EXPECT_TRUE(lu.erreur.isError());
    }
    // Many changes touch only numbers the reader takes as they are.
    EXPECT_GT(lus, 0);
}

} // namespace
