// Box content models as files: the lists and menus of the built-in and the
// user's models, loading by name (built-ins first, the folders of each tree
// kind), saving with a preview through the save panel, the failures that
// keep the former files, hostile names and files, and the photo frames.
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "KLContenusIntegres.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFileSizeLimit.h"
#include "support/KLMenuTexts.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace
{

using Contenu = KLArbreCaseContenu;
using Codes = QList<int>;

// Runs the content models of tree boxes against real files, in a temporary data folder that each
// fixture test gets for itself through XDG_DATA_HOME. The helpers write models and raw bytes into
// the folders that KLVTL_URL names, and the tests then list, load or save through the static
// methods of KLArbreCaseContenu. Saving goes through a scripted file chooser, which needs its
// answer before the save is called and records each request. Contents are collected in the fixture
// and invalidated at the end, and pictures are judged by counting pixels and comparing heights.
const QString kCondense = QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE");
const QString kComplet = QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET");
const QString kNoms = QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS");
const QString kUnions = QStringLiteral("KLLOC_ARBRE_CONTENU_UNIONS");

// Each test has its own user data folder.
class ContenuFichiersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes into the
        // real data folder of the user.
        ASSERT_TRUE(m_home.isValid());
        // The environment belongs to the whole process, so the former value is kept and put back
        // after each test.
        m_previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_previous);
        // Contents have to be invalidated explicitly here. The list holds shared pointers, so they
        // are still alive at this point even if the test has let go of them.
        for (const auto &c : m_made)
            c->invalidate();
    }

    // Asks the program for the folder and does not spell it out. The answer depends on the
    // variable set in SetUp, so it holds for the running test only.
    static QString userFolder(int typeArbre)
    {
        return KLVTL_URL::urlDirUserArbresContenus(typeArbre).toLocalFile();
    }

    // Starts from the default content and replaces the visible person codes, in the given order.
    // arrChampsVisibles() gives the same list back, which lets a test recognise a model by its
    // codes.
    std::shared_ptr<Contenu> contenu(const Codes &codes)
    {
        auto c = Contenu::initWithDefaultValues();
        c->contenuIndividu()->changeAndOrderChampsWithArray(codes);
        m_made.append(c);
        return c;
    }
    // Registers a loaded content for the clean-up and hands it back unchanged. Null passes
    // through, so a load can be wrapped first and checked afterwards.
    std::shared_ptr<Contenu> keep(std::shared_ptr<Contenu> c)
    {
        if (c)
            m_made.append(c);
        return c;
    }

    // A model file as the program writes it, with the person codes.
    void writeModel(const QString &path, const Codes &codes)
    {
        KLKeyedArchive top;
        // Loading looks for the model under the key "root"; an archive without it is refused, as
        // the SansRacine file shows.
        top.encodeObject(QStringLiteral("root"), contenu(codes)->encodeWithCoder());
        // A fatal assertion leaves only this helper and not the calling test, which goes on and
        // fails at its own checks.
        ASSERT_TRUE(top.writeFile(path).ok()) << path.toStdString();
    }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        // The file is closed when the helper returns, so the bytes can be read by the next line of
        // the test.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_home;
    QByteArray m_previous;
    // Everything made by contenu() or passed to keep(), held until TearDown.
    QList<std::shared_ptr<Contenu>> m_made;
};

// The first page of a PDF drawn by pdftoppm at 72 dpi; a null picture when it fails.
QImage renderPdf(const QString &pdfPath)
{
    const QString executable = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (executable.isEmpty()) {
        // Without the tool the calling test fails; it is not skipped, so a machine lacking it
        // cannot pass by accident.
        ADD_FAILURE() << "pdftoppm is missing (scripts/install-deps installs poppler-utils)";
        return {};
    }
    // With -singlefile, pdftoppm adds only the extension and no page number: "Famille.pdf" is
    // drawn to "Famille.pdf-page.png", next to the PDF.
    const QString prefix = pdfPath + QStringLiteral("-page");
    QProcess process;
    process.start(executable,
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"),
            pdfPath, prefix });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

// A null picture has no width or height and counts 0. Callers therefore assert that the picture
// exists first, above all where 0 is the expected count.
int pixelsWhere(const QImage &image, const std::function<bool(QColor)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

TEST_F(ContenuFichiersTest, ListsBuiltinsByKeyThenTheUsersVisiblePlistFilesAfterASeparator)
{
    // Ordered by key: COMPLET comes before CONDENSE because M precedes N. The English texts, Full
    // and then Condensed, are not in order.
    const QStringList builtins { kComplet, kCondense, kNoms };
    // Without user models: the built-ins alone, ordered by their keys, so
    // that their display texts are not in alphabetical order.
    EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(0), builtins);
    EXPECT_EQ(titlesOf(Contenu::menuModelesContenusDisponiblesForType(0)),
        (QStringList { "Full", "Condensed", "Names only" }));

    const QString folder = userFolder(0);
    for (const char *name :
        { "zèbre.plist", "Abeille.plist", "Élan.plist", "KLLOC_ARBRE_CONTENU_CONDENSE.plist" })
        writeModel(folder + QLatin1Char('/') + QString::fromUtf8(name), { 3 });
    // Not models: the extension is exact, hidden files and folders are skipped.
    for (const char *name : { "Notes.PLIST", ".cache.plist", "Lisez-moi.txt", "Famille.plist.bak" })
        writeBytes(folder + QLatin1Char('/') + QString::fromUtf8(name), "x");
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Dossier.plist")));

    // The order is that of the file names under language rules: "Élan" stands near E, where plain
    // code order would put it after "zèbre". The model with the built-in name is placed by its
    // key, not by its text "Condensed", which would come before "Élan".
    const QStringList user { "Abeille", QString::fromUtf8("Élan"), kCondense, QString::fromUtf8("zèbre") };
    const QStringList listed = Contenu::modelesContenusDisponiblesForType(0);
    EXPECT_EQ(listed, builtins + QStringList { QString() } + user);
    // The separator is a null string at index 3, after the three built-ins, and not merely an
    // empty one.
    EXPECT_TRUE(listed.at(3).isNull());

    const KLMenuDescription menu = Contenu::menuModelesContenusDisponiblesForType(0);
    // A user model that bears a built-in name shows the built-in text.
    EXPECT_EQ(titlesOf(menu),
        (QStringList { "Full", "Condensed", "Names only", "---", "Abeille", QString::fromUtf8("Élan"),
            "Condensed", QString::fromUtf8("zèbre") }));
    EXPECT_EQ(objectsOf(menu), (QStringList { kComplet, kCondense, kNoms, QString() } + user));
    EXPECT_EQ(Contenu::titreMenuModelesContenus(), "Contents");
    {
        // The inner block ends the French part, so nothing after it depends on the switched
        // language.
        KLScopedLanguage french(QStringLiteral("fr"));
        EXPECT_EQ(Contenu::titreMenuModelesContenus(), "Contenus");
        EXPECT_EQ(titlesOf(Contenu::menuModelesContenusDisponiblesForType(0)).mid(0, 3),
            (QStringList { "Complet", QString::fromUtf8("Condensé"), "Noms seuls" }));
    }
}

TEST_F(ContenuFichiersTest, LoadsTheBuiltinModelBeforeAUsersFileOfTheSameName)
{
    const QString folder = userFolder(0);
    // The user's file takes a built-in name but holds code 7, while the built-in model holds 5 and
    // 15. The codes read back therefore tell which of the two was loaded.
    writeModel(folder + QStringLiteral("/KLLOC_ARBRE_CONTENU_CONDENSE.plist"), { 7 });
    writeModel(folder + QStringLiteral("/Mes ancêtres.plist"), { 7, 9 });

    const auto builtin = keep(Contenu::caseContenuWithName(kCondense, 0));
    ASSERT_TRUE(builtin);
    EXPECT_EQ(builtin->contenuIndividu()->arrChampsVisibles(), (Codes { 5, 15 }));
    EXPECT_EQ(builtin->nomCaseContenu(), kCondense);

    const auto mine = keep(Contenu::caseContenuWithName(QString::fromUtf8("Mes ancêtres"), 0));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->contenuIndividu()->arrChampsVisibles(), (Codes { 7, 9 }));
    EXPECT_FALSE(Contenu::caseContenuWithName(QStringLiteral("Absent"), 0));

    // Previews: the built-in resource wins too; a user's preview is read
    // from its file; a model without one has none.
    writeBytes(folder + QStringLiteral("/KLLOC_ARBRE_CONTENU_CONDENSE.pdf"),
        contenu({ 7, 9, 11, 12 })->dataPreview());
    // The user's preview under this name has four codes, against two for the built-in model. Its
    // height shows which was read: had the user's file won, it would be as tall as the other user
    // preview and the comparison below would fail.
    const QImage builtinPreview = Contenu::contenuPreviewWithName(kCondense, 0);
    ASSERT_FALSE(builtinPreview.isNull());
    writeBytes(folder + QString::fromUtf8("/Mes ancêtres.pdf"), contenu({ 7, 9, 11, 12 })->dataPreview());
    const QImage userPreview = Contenu::contenuPreviewWithName(QString::fromUtf8("Mes ancêtres"), 0);
    ASSERT_FALSE(userPreview.isNull());
    EXPECT_GT(userPreview.height(), builtinPreview.height());
    // No preview is a null image, not an error.
    EXPECT_TRUE(Contenu::contenuPreviewWithName(QStringLiteral("Absent"), 0).isNull());
}

TEST_F(ContenuFichiersTest, EachKindReadsItsOwnFolders)
{
    // Mixed trees take their built-ins from the grouped folder but share the
    // user's folder of complete ascendancies.
    EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(6), (QStringList { kCondense, kUnions }));
    EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(17), (QStringList { kCondense, kUnions }));
    EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(15), (QStringList { kComplet, kCondense, kNoms }));
    EXPECT_TRUE(userFolder(6).endsWith(QStringLiteral("/Contenus/Ascendance/Complet")));
    EXPECT_EQ(userFolder(6), userFolder(0));
    EXPECT_TRUE(userFolder(17).endsWith(QStringLiteral("/Contenus/Descendance/Groupe")));

    const auto unions = keep(Contenu::caseContenuWithName(kUnions, 6));
    ASSERT_TRUE(unions);
    EXPECT_EQ(unions->contenuIndividu()->arrChampsVisibles(), (Codes { 5, 15, 200, 52 }));
    // The model exists only among the grouped built-ins, so kind 0 must not find it.
    EXPECT_FALSE(Contenu::caseContenuWithName(kUnions, 0));
    EXPECT_FALSE(Contenu::contenuPreviewWithName(kUnions, 6).isNull());

    // Written through kind 0 and expected under kind 6, which shares the folder. The file of kind
    // 17 must stay unseen by kind 6.
    writeModel(userFolder(0) + QStringLiteral("/Partage.plist"), { 3 });
    writeModel(userFolder(17) + QStringLiteral("/Groupes.plist"), { 4 });
    EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(6),
        (QStringList { kCondense, kUnions, QString(), QStringLiteral("Partage") }));
    EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(17),
        (QStringList { kCondense, kUnions, QString(), QStringLiteral("Groupes") }));
    EXPECT_TRUE(keep(Contenu::caseContenuWithName(QStringLiteral("Partage"), 6)));
    EXPECT_FALSE(Contenu::caseContenuWithName(QStringLiteral("Groupes"), 6));
}

TEST_F(ContenuFichiersTest, HostileNamesAndFilesThatAreNotContentModelsGiveNone)
{
    const QString folder = userFolder(0);
    // A model one level up, which a name with a path would reach.
    writeModel(QFileInfo(folder).path() + QStringLiteral("/Ailleurs.plist"), { 3 });
    // The hidden file is there and valid, so a refusal comes from its name and not from its
    // absence.
    writeModel(folder + QStringLiteral("/.Cache.plist"), { 3 });
    // Covers the empty name, the dot names, both slash characters, a hidden file, an absolute path
    // and a name of 300 characters, longer than common file systems accept. The length 7 is given
    // for the name with a NUL because the conversion would otherwise stop there and leave the
    // valid name "Nom".
    for (const QString &name : { QString(), QStringLiteral("."), QStringLiteral(".."),
             QStringLiteral("../Ailleurs"), QStringLiteral("./Ailleurs"), QStringLiteral(".Cache"),
             QStringLiteral("a/b"), QStringLiteral("..\\Ailleurs"), QString::fromUtf8("Nom\0Nul", 7),
             QFileInfo(folder).path() + "/Ailleurs", QString(300, QLatin1Char('x')) }) {
        SCOPED_TRACE(name.toStdString());
        // The name check and both readers must agree, so that no reader builds a path from a name
        // the check refuses.
        EXPECT_FALSE(Contenu::isNomModeleValide(name));
        EXPECT_FALSE(Contenu::caseContenuWithName(name, 0));
        EXPECT_TRUE(Contenu::contenuPreviewWithName(name, 0).isNull());
    }

    // Files of the right name that hold no content.
    writeBytes(folder + QStringLiteral("/Texte.plist"), "Ceci n'est pas une archive");
    writeBytes(folder + QStringLiteral("/Vide.plist"), QByteArray());
    // A well-formed archive that has no "root".
    KLKeyedArchive sansRacine;
    sansRacine.encodeString(QStringLiteral("nom"), QStringLiteral("x"));
    ASSERT_TRUE(sansRacine.writeFile(folder + QStringLiteral("/SansRacine.plist")).ok());
    KLKeyedArchive autreClasse;
    KLKeyedArchive objet;
    // The root is an object of another class that bears a key of a content model. The class
    // decides, not the keys it holds.
    objet.setClassName(QStringLiteral("KLArbreTheme"));
    objet.encodeString(QStringLiteral("KLArchiver_Arbre_CaseContenuNom"), QStringLiteral("x"));
    autreClasse.encodeObject(QStringLiteral("root"), objet);
    ASSERT_TRUE(autreClasse.writeFile(folder + QStringLiteral("/AutreClasse.plist")).ok());
    // A model too large to be read, and a folder in the place of a file.
    {
        // Begins as a valid model and is padded with blanks, which XML allows after the last tag.
        // The file exceeds the limit by the size of the model, so the size is the only reason to
        // refuse it.
        writeModel(folder + QStringLiteral("/Grand.plist"), { 3 });
        QFile big(folder + QStringLiteral("/Grand.plist"));
        ASSERT_TRUE(big.open(QIODevice::Append));
        big.write(QByteArray(int(KLKeyedArchive::kMaxFileBytes), ' '));
    }
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Dossier.plist")));
    writeBytes(folder + QStringLiteral("/Texte.pdf"), "%PDF-1.4 broken");
    const QByteArray whole = contenu({ 3, 4 })->dataPreview();
    // The first half of a real preview with an end marker put back: it ends like a PDF, but what
    // lies between is cut off.
    writeBytes(folder + QStringLiteral("/Vide.pdf"), whole.left(whole.size() / 2) + "\n%%EOF\n");
    for (const char *name : { "Texte", "Vide", "SansRacine", "AutreClasse", "Grand", "Dossier" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Contenu::caseContenuWithName(QString::fromLatin1(name), 0));
        EXPECT_TRUE(Contenu::contenuPreviewWithName(QString::fromLatin1(name), 0).isNull());
        // A file that is there is told from one that is not, with its name.
        const KLResult<std::shared_ptr<Contenu>> read
            = Contenu::readCaseContenuWithName(QString::fromLatin1(name), 0);
        // Fatal, because the error is read on the next lines and exists only when the result
        // failed.
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.code(), KLErrorCode::FileOpenFailed);
        EXPECT_EQ(read.error().messageKey, QStringLiteral("KLLOC_ARBRE_CONTENU_ILLISIBLE"));
        EXPECT_EQ(read.error().arguments, QStringList { QString::fromLatin1(name) });
    }
    const KLResult<std::shared_ptr<Contenu>> absent
        = Contenu::readCaseContenuWithName(QStringLiteral("Absent"), 0);
    // A model that is not there is a success holding a null pointer, so callers have to test the
    // value as well as the result.
    ASSERT_TRUE(absent.ok());
    EXPECT_FALSE(absent.value());

    // Reading by location: a local file, a resource, nothing.
    EXPECT_FALSE(
        Contenu::unarchiveContenuAtUrl(QUrl::fromLocalFile(folder + QStringLiteral("/Texte.plist"))));
    EXPECT_FALSE(
        Contenu::unarchiveContenuAtUrl(QUrl::fromLocalFile(folder + QStringLiteral("/Absent.plist"))));
    EXPECT_TRUE(keep(Contenu::unarchiveContenuAtUrl(QUrl(QStringLiteral(
        "qrc:/data/Arbres/Modeles/plist/Contenus/Ascendance/Complet/KLLOC_ARBRE_CONTENU_NOMS.plist")))));
    // Reading by location does not apply the rule on names: it opens the file one folder up that
    // "../Ailleurs" was refused above.
    EXPECT_TRUE(keep(
        Contenu::unarchiveContenuAtUrl(QUrl::fromLocalFile(QFileInfo(folder).path() + "/Ailleurs.plist"))));
}

TEST_F(ContenuFichiersTest, SavesAModelAndItsPreviewUnderTheChosenName)
{
    const QString folder = userFolder(0);
    KLScriptedFileChooser chooser;
    // The answer has no extension; the save has to add ".plist" for the model and ".pdf" for the
    // preview.
    chooser.answer(folder + QStringLiteral("/Famille"));
    const auto c = contenu({ 3, 4, 100, 11 });
    c->setCouleurPolice(QColor(200, 0, 0));

    // With no name and no preview given, the panel proposes "Contenu1" and the preview is drawn
    // from the content itself.
    const KLResult<QString> saved = c->archiveContenu(QString(), QByteArray(), 0);
    ASSERT_TRUE(saved.ok());
    ASSERT_EQ(chooser.requests.size(), 1);
    const KLFileChooserRequest &request = chooser.requests.first();
    EXPECT_EQ(request.mode, KLFileChooserRequest::Mode::SaveFile);
    EXPECT_EQ(request.title, "Save a new tree content");
    EXPECT_EQ(request.fileName, "Contenu1");
    EXPECT_EQ(request.directory, folder);
    EXPECT_EQ(request.nameFilters, QStringList { "Tree contents (*.plist)" });

    // The result is the path of the preview, not that of the model.
    EXPECT_EQ(saved.value(), folder + QStringLiteral("/Famille.pdf"));
    // A successful save also renames the content in memory after the chosen file.
    EXPECT_EQ(c->nomCaseContenu(), "Famille");
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Famille.plist")).isFile());
    EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(0).last(), "Famille");
    const auto loaded = keep(Contenu::caseContenuWithName(QStringLiteral("Famille"), 0));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->nomCaseContenu(), "Famille");
    EXPECT_EQ(loaded->contenuIndividu()->arrChampsVisibles(), (Codes { 3, 4, 100, 11 }));
    EXPECT_EQ(loaded->couleurPolice(), QColor(200, 0, 0));

    // The preview drawn for it: a box with its lines in its colour.
    const QImage page = renderPdf(saved.value());
    ASSERT_FALSE(page.isNull());
    // The text colour is 200, 0, 0, but the edges of letters blend into the background. The test
    // accepts a range of reds and asks for more than 50 such pixels, not for an exact colour.
    EXPECT_GT(
        pixelsWhere(page, [](QColor p) { return p.red() > 150 && p.green() < 90 && p.blue() < 90; }), 50);
    EXPECT_FALSE(Contenu::contenuPreviewWithName(QStringLiteral("Famille"), 0).isNull());

    // A suggested name is proposed; saving again replaces both files with
    // the given preview; a name already bearing the extension keeps it once.
    chooser.answer(folder + QStringLiteral("/Famille.plist"));
    c->contenuIndividu()->changeAndOrderChampsWithArray({ 5 });
    // Made from other codes than the content being saved, so equal bytes below show that the given
    // preview was written as it is and not drawn again.
    const QByteArray preview = contenu({ 5, 6, 7, 8, 9, 10 })->dataPreview();
    const KLResult<QString> again = c->archiveContenu(QStringLiteral("Famille"), preview, 0);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(chooser.requests.last().fileName, "Famille");
    EXPECT_EQ(again.value(), folder + QStringLiteral("/Famille.pdf"));
    EXPECT_EQ(bytesOf(again.value()), preview);
    EXPECT_EQ(keep(Contenu::caseContenuWithName(QStringLiteral("Famille"), 0))
                  ->contenuIndividu()
                  ->arrChampsVisibles(),
        Codes { 5 });
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Famille.plist.plist")));

    // The panel in French.
    KLScopedLanguage french(QStringLiteral("fr"));
    (void)c->archiveContenu(QString(), QByteArray(), 17);
    EXPECT_EQ(chooser.requests.last().title, QString::fromUtf8("Enregistrer un nouveau contenu d'arbre"));
    EXPECT_EQ(chooser.requests.last().directory, userFolder(17));
}

TEST_F(ContenuFichiersTest, ACancelWritesNothing)
{
    KLScriptedFileChooser chooser;
    const auto c = contenu({ 3 });
    // The chooser has no answer, which stands for a cancel. A cancel is a success with an empty
    // path, and callers must tell it from a save by the empty value.
    const KLResult<QString> saved = c->archiveContenu(QStringLiteral("Essai"), QByteArray(), 0);
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(saved.value().isEmpty());
    EXPECT_EQ(chooser.requests.size(), 1);
    // The name is still the one of the default content; the suggested "Essai" must not stick.
    EXPECT_EQ(c->nomCaseContenu(), kCondense);
    EXPECT_TRUE(QDir(userFolder(0)).isEmpty());
}

TEST_F(ContenuFichiersTest, AFailedSaveIsReportedAndKeepsTheFormerFiles)
{
    // A case changes the folder, then saves under the chosen path relative to it. Whatever the
    // cause, the outcome must be the same error code, the same folder listing and the former
    // bytes.
    struct Case {
        const char *what;
        // Prepares the folder holding the former Famille files; false when
        // the case cannot be made here.
        std::function<bool(const QString &folder)> prepare;
        const char *chosen;
    };
    const QList<Case> cases {
        { "a folder in the place of the model",
            [](const QString &folder) {
                QFile::remove(folder + QStringLiteral("/Famille.plist"));
                return QDir(folder).mkdir(QStringLiteral("Famille.plist"));
            },
            "Famille.plist" },
        { "a folder in the place of the preview",
            [](const QString &folder) {
                // Here the model could be written and only the preview cannot. The former model
                // must stay all the same, since the two files are replaced together or not at all.
                QFile::remove(folder + QStringLiteral("/Famille.pdf"));
                return QDir(folder).mkdir(QStringLiteral("Famille.pdf"));
            },
            "Famille.plist" },
        { "a read-only folder",
            [](const QString &folder) {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                // Whoever may write anyway (the superuser) cannot show this case.
                return ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
            },
            "Famille.plist" },
        { "a disk that fills up", [](const QString &) { return klLimitFileSize(); }, "Famille.plist" },
        { "a folder that has gone", [](const QString &) { return true; }, "Parti/Famille.plist" },
        { "a hidden name", [](const QString &) { return true; }, ".plist" },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path();
        writeBytes(folder + QStringLiteral("/Famille.plist"), "former model");
        writeBytes(folder + QStringLiteral("/Famille.pdf"), "former preview");
        if (!test.prepare(folder)) {
            // The owner's rights come back before the case is left, as the temporary folder could
            // not be emptied otherwise.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            continue;
        }
        // Hidden entries are listed too, so a temporary file left behind by the failed save would
        // be found.
        const QStringList before
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        KLScriptedFileChooser chooser;
        chooser.answer(folder + QLatin1Char('/') + QString::fromLatin1(test.chosen));
        const auto c = contenu({ 3 });
        const KLResult<QString> saved = c->archiveContenu(QString(), QByteArray(), 0);
        // The size limit and the folder rights are lifted straight after the save, before the
        // checks read the folder and before it is removed. In the cases that changed neither,
        // these lines have nothing to undo.
        klRestoreFileSize();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_EQ(saved.code(), KLErrorCode::ExportWriteFailed);
        EXPECT_FALSE(saved.error().messageKey.isEmpty());
        // The content takes the new name only when the save succeeded.
        EXPECT_EQ(c->nomCaseContenu(), kCondense);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        for (const char *name : { "Famille.plist", "Famille.pdf" }) {
            const QString path = folder + QLatin1Char('/') + QString::fromLatin1(name);
            // In the first two cases one of the names is now a folder, so only what is still a
            // file is compared.
            if (QFileInfo(path).isFile()) {
                EXPECT_TRUE(bytesOf(path).startsWith("former")) << name;
            }
        }
    }
}

TEST_F(ContenuFichiersTest, TheBuiltinModelsAreWhatTheGeneratorWritesAndEachHasItsPreviews)
{
    for (const int type : { 0, 6, 17 }) {
        QStringList expected;
        for (const KLContenuIntegre &modele : contenusIntegres()) {
            // A built-in model may serve several kinds of tree, and it is checked once under each
            // of those visited.
            if (!modele.types.contains(type))
                continue;
            expected.append(modele.nom);
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(type).arg(modele.nom).toStdString());
            const KLResult<QByteArray> xml = archiveContenuIntegre(modele);
            ASSERT_TRUE(xml.ok());
            const QString path = KLVTL_URL::pathForResource(modele.nom, QStringLiteral("plist"),
                KLVTL_URL::pathSubDirResourcesArbresContenusForType(type, 0));
            // Compared byte for byte, so a change to the table of built-in models, or to the way
            // archives are written, requires the resource files to be generated again.
            EXPECT_EQ(bytesOf(path), xml.value()) << "run tools/contenus again";

            const auto c = keep(Contenu::caseContenuWithName(modele.nom, type));
            ASSERT_TRUE(c);
            EXPECT_EQ(c->nomCaseContenu(), modele.nom);
            EXPECT_EQ(c->contenuIndividu()->arrChampsVisibles(), modele.champs);
            // A key without a text comes back as "xxx" followed by the key.
            EXPECT_NE(KLStringCat::localizedStringForKey(modele.nom), QStringLiteral("xxx") + modele.nom);
            EXPECT_FALSE(Contenu::contenuPreviewWithName(modele.nom, type).isNull());
            // Lives until the end of this round, so the preview is looked up once in the default
            // language and once in French.
            KLScopedLanguage french(QStringLiteral("fr"));
            EXPECT_FALSE(Contenu::contenuPreviewWithName(modele.nom, type).isNull());
        }
        // std::sort compares the names by character code, the same order in which the built-ins
        // are listed by key.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Contenu::modelesContenusDisponiblesForType(type), expected) << type;
    }
}

TEST_F(ContenuFichiersTest, APreviewGrowsWithItsLinesAndDrawsThemInTheContentsColour)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One code against six. Only the long content gets a colour, so the short one serves as the
    // counter-example for the blue pixels.
    const auto shortContent = contenu({ 3 });
    const auto longContent = contenu({ 3, 4, 100, 6, 11, 14 });
    longContent->changeCouleurPolice(QColor(0, 0, 220));
    writeBytes(dir.filePath(QStringLiteral("court.pdf")), shortContent->dataPreview());
    writeBytes(dir.filePath(QStringLiteral("long.pdf")), longContent->dataPreview());
    const QImage shortPage = renderPdf(dir.filePath(QStringLiteral("court.pdf")));
    const QImage longPage = renderPdf(dir.filePath(QStringLiteral("long.pdf")));
    ASSERT_FALSE(shortPage.isNull());
    ASSERT_FALSE(longPage.isNull());
    // Pages are drawn at 72 dpi, so a pixel is a point. Five more codes must add over 50 points,
    // that is more than 10 for each.
    EXPECT_GT(longPage.height(), shortPage.height() + 50);
    auto blue = [](QColor p) { return p.blue() > 150 && p.red() < 90 && p.green() < 90; };
    // Shows that blue comes from the colour of the content and is not part of every preview.
    EXPECT_EQ(pixelsWhere(shortPage, blue), 0);
    EXPECT_GT(pixelsWhere(longPage, blue), 50);
    // Text is drawn inside the box, which leaves a light margin around it.
    EXPECT_EQ(longPage.pixelColor(2, 2), QColor(Qt::white));
}

TEST(ContenuCadresPhoto, SevenFramesOrderedByTheirDisplayTexts)
{
    // The names are ordered by their English texts: "Cadre_Or" is third because it reads "Gilded
    // frame", and "Ovale" comes before "Cadre_Palmettes".
    EXPECT_EQ(KLArbreCaseContenu::modelesCadresPhotoDisponibles(),
        (QStringList { "Cadre_Bleu", "Cadre_Marron", "Cadre_Or", "Cadre_Vert", "Ovale", "Cadre_Palmettes",
            "Cadre_Venitien" }));
    const KLMenuDescription menu = KLArbreCaseContenu::menuCadresPhotoDisponibles();
    EXPECT_EQ(titlesOf(menu),
        (QStringList { "Blue frame", "Brown frame", "Gilded frame", "Green frame", "Oval", "Palmette frame",
            "Venetian frame" }));
    // The menu carries the names as objects in the order of the list, so a title and the name it
    // stands for share an index.
    EXPECT_EQ(objectsOf(menu), KLArbreCaseContenu::modelesCadresPhotoDisponibles());
    EXPECT_EQ(KLArbreCaseContenu::titreMenuCadresPhoto(), "Frames");

    KLScopedLanguage french(QStringLiteral("fr"));
    // The same seven names in another order, as the sorting is done again for the language in
    // force when the list is asked for.
    EXPECT_EQ(KLArbreCaseContenu::modelesCadresPhotoDisponibles(),
        (QStringList { "Cadre_Palmettes", "Cadre_Bleu", "Cadre_Or", "Cadre_Marron", "Cadre_Venitien",
            "Cadre_Vert", "Ovale" }));
    EXPECT_EQ(KLArbreCaseContenu::titreMenuCadresPhoto(), "Cadres");
}

} // namespace
