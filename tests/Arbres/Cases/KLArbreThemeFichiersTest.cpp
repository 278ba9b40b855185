// Tree themes as files: lookup (built-ins before the user's, groups among
// the built-ins only), lists and menus in theme-name order, previews, the
// reading of theme files with its repairs, and saving through the save panel
// or under a name, with the reserved name, cancels, failures and hostile names.
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFileSizeLimit.h"
#include "support/KLMenuTexts.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

namespace
{

using Theme = KLArbreTheme;

// Such keys serve as file names of themes and contents. The quoted text is what they show in
// English, and the lists of built-in themes are ordered by that text.
const QString kCondense = QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE"); // "Condensed"
const QString kComplet = QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET"); // "Full"
const QString kNoms = QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS"); // "Names only"
// The themes the program ships for complete ascendancies.
const QString kClassique = QStringLiteral("KLLOC_ARBRE_THEME_CLASSIQUE"); // "Classic"
const QString kModerne = QStringLiteral("KLLOC_ARBRE_THEME_MODERNE"); // "Modern"
const QString kParchemin = QStringLiteral("KLLOC_ARBRE_THEME_PARCHEMIN"); // "Parchment"

// Makes the missing folders on the way. It returns void because ASSERT needs that; a failure
// leaves this function only, and the test goes on marked as failed. The file is closed, and so
// written out, on return.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size serves as a mark: the tests recognise a picture by its width and height.
QByteArray pngOf(const QSize &size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The file of a theme whose box spacing tells which one was read; edit
// changes its archived object before it is written.
QByteArray themeFile(int type, double espace, const std::function<void(KLKeyedArchive &)> &edit = {})
{
    // The theme is only needed for its archived object. It is invalidated once encoded, and the
    // edit then works on the archive, which allows files that no theme would write, such as one
    // without a look.
    Theme theme(type);
    theme.setEspaceEntreCases(espace);
    KLKeyedArchive object = theme.encodeWithCoder();
    theme.invalidate();
    if (edit)
        edit(object);
    KLKeyedArchive top;
    // The theme is expected under the key "root"; a file without that key is refused, as the
    // reading test shows.
    top.encodeObject(QStringLiteral("root"), object);
    return top.toXml().value();
}

// The callers use typeRes 0 for the theme files and 1 for their preview pictures. The path is
// relative, to be put below ":/data".
QString themesFolder(int type, int typeRes)
{
    return KLVTL_URL::pathSubDirResourcesArbresThemes(type, typeRes);
}

// Files added to the program's resources for one test: compiled into a
// resource bundle by rcc and registered beside the program's own ":/data".
class BuiltinFiles
{
public:
    // Only a registered bundle is withdrawn. This happens before the members go, so the temporary
    // folder with the bundle is removed afterwards.
    ~BuiltinFiles()
    {
        if (!m_bundle.isEmpty())
            QResource::unregisterResource(m_bundle);
    }
    // A file at the path below ":/data".
    void add(const QString &path, const QByteArray &bytes)
    {
        // The sources are called f0, f1 and so on, whatever their alias. Two groups may thus hold
        // files of one name, and accents or folders in an alias do not matter on the disk.
        const QString source = QStringLiteral("f%1").arg(m_count++);
        writeBytes(m_dir.path() + QLatin1Char('/') + source, bytes);
        // The alias goes into an XML attribute, so quotes, ampersands and angle brackets must be
        // escaped.
        QString alias = path.toHtmlEscaped();
        m_entries += QStringLiteral("<file alias=\"%1\">%2</file>\n").arg(alias, source);
    }
    // Writes the list of entries, has rcc compile it and registers the result. All calls of add()
    // must come before, since the bundle is made from the entries known at this moment. A false
    // return must end the test.
    bool install()
    {
        const QString qrc = m_dir.path() + QStringLiteral("/themes.qrc");
        // The prefix "/data" puts the files where the program looks for its own, so both sets are
        // found together.
        writeBytes(qrc,
            (QStringLiteral("<RCC><qresource prefix=\"/data\">\n") + m_entries
                + QStringLiteral("</qresource></RCC>\n"))
                .toUtf8());
        const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
        const QString bundle = m_dir.path() + QStringLiteral("/themes.rcc");
        QProcess process;
        // The entries name their sources without a folder, and they lie here beside the list.
        process.setWorkingDirectory(m_dir.path());
        process.start(rcc, { QStringLiteral("--binary"), qrc, QStringLiteral("-o"), bundle });
        // A tool that does not start, takes longer than 30 seconds or ends with an error fails the
        // test with its own error output.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            ADD_FAILURE() << "rcc failed: " << rcc.toStdString() << " "
                          << process.readAllStandardError().toStdString();
            return false;
        }
        if (!QResource::registerResource(bundle))
            return false;
        // Set only after the registration has succeeded, as the destructor takes a non-empty path
        // for a registered bundle.
        m_bundle = bundle;
        return true;
    }

private:
    QTemporaryDir m_dir;
    QString m_entries;
    QString m_bundle;
    int m_count = 0;
};

// Each test has its own user data folder.
class ThemeFichiersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // The former value is kept for TearDown. A variable that was not set comes back empty,
        // which the XDG rules treat as not set.
        m_previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_previous);
        // Themes made or read by a test are invalidated here, which is why they pass through
        // keep().
        for (const auto &t : std::as_const(m_made))
            t->invalidate();
    }

    // The folder follows XDG_DATA_HOME at each call. It is empty when the folder cannot be made,
    // as the last test shows.
    static QString userFolder(int type) { return KLVTL_URL::urlDirUserArbresThemes(type).toLocalFile(); }

    // Notes a theme for TearDown and hands it back. A null theme is not noted but still returned,
    // so that a test can check for it.
    std::shared_ptr<Theme> keep(std::shared_ptr<Theme> theme)
    {
        if (theme)
            m_made.append(theme);
        return theme;
    }
    std::shared_ptr<Theme> theme(int type, double espace = 8)
    {
        auto t = std::make_shared<Theme>(type);
        t->setEspaceEntreCases(espace);
        return keep(t);
    }
    // The spacing of the theme found, or -1 for none.
    double found(const QString &name, int type, const std::optional<QString> &sub = std::nullopt)
    {
        // The spacings written by the tests are all above 0, so -1 cannot be mistaken for one of
        // them.
        const auto t = keep(Theme::themeWithName(name, type, sub));
        return t ? t->espaceEntreCases() : -1;
    }

    QTemporaryDir m_home;
    QByteArray m_previous;
    QList<std::shared_ptr<Theme>> m_made;
};

TEST_F(ThemeFichiersTest, FindsBuiltinThemesBeforeTheUsersAndGroupsAmongTheBuiltinsOnly)
{
    BuiltinFiles builtins;
    // Each file has a spacing of its own, 11 to 13 for the built-ins and 21 to 24 for the user's,
    // so the number found tells which file was read.
    builtins.add(themesFolder(0, 0) + "/Commun.plist", themeFile(0, 11));
    builtins.add(themesFolder(2, 0) + "/Famille/A4.plist", themeFile(2, 12));
    builtins.add(themesFolder(2, 0) + "/Simple.plist", themeFile(2, 13));
    ASSERT_TRUE(builtins.install());

    writeBytes(userFolder(0) + "/Commun.plist", themeFile(0, 21));
    writeBytes(userFolder(0) + "/Perso.plist", themeFile(0, 22));
    writeBytes(userFolder(2) + "/A4.plist", themeFile(2, 23));
    writeBytes(userFolder(2) + "/Perso.plist", themeFile(2, 24));

    // A built-in theme hides the user's of the same name.
    EXPECT_EQ(found("Commun", 0), 11);
    EXPECT_EQ(found("Perso", 0), 22);
    EXPECT_EQ(found("Absent", 0), -1);
    // Each type has its own folders.
    EXPECT_EQ(found("Perso", 2), 24);
    EXPECT_EQ(found("Commun", 2), -1);
    // With a group only the built-ins of the group are searched.
    EXPECT_EQ(found("A4", 2, QStringLiteral("Famille")), 12);
    // Without a group the built-in A4 is out of sight, as it lies in the group, and the user's
    // file is found instead.
    EXPECT_EQ(found("A4", 2), 23);
    // Simple is a built-in but lies outside the group; Perso is the user's. Neither is taken as a
    // substitute.
    EXPECT_EQ(found("Simple", 2, QStringLiteral("Famille")), -1);
    EXPECT_EQ(found("Perso", 2, QStringLiteral("Famille")), -1);
    EXPECT_EQ(found("Simple", 2), 13);

    // Reading by location: a resource, a local file.
    const auto byUrl = keep(Theme::unarchiveThemeAtUrl(
        QUrl(QStringLiteral("qrc:/data/") + themesFolder(2, 0) + QStringLiteral("/Famille/A4.plist"))));
    // The two roads are a "qrc:" address, which stands for the ":/" path, and a file address.
    ASSERT_TRUE(byUrl);
    EXPECT_EQ(byUrl->typeArbre(), 2);
    EXPECT_TRUE(keep(Theme::unarchiveThemeAtUrl(QUrl::fromLocalFile(userFolder(0) + "/Perso.plist"))));
}

TEST_F(ThemeFichiersTest, ListsBuiltinsByTextThenTheUsersThemesInNumericOrderAfterASeparator)
{
    BuiltinFiles builtins;
    for (const QString &name : { kComplet, kCondense, kNoms })
        builtins.add(themesFolder(0, 0) + "/" + name + ".plist", themeFile(0, 8));
    // With its extension in capitals this file must not turn up in the lists below.
    builtins.add(themesFolder(0, 0) + "/Majuscules.PLIST", themeFile(0, 8));
    // A4 is added before A3, so their later order comes from sorting and not from the order of
    // adding.
    builtins.add(themesFolder(2, 0) + "/Famille/A4.plist", themeFile(2, 8));
    builtins.add(themesFolder(2, 0) + "/Famille/A3.plist", themeFile(2, 8));
    builtins.add(themesFolder(2, 0) + "/Simple.plist", themeFile(2, 8));
    ASSERT_TRUE(builtins.install());

    // Ordered by their texts, not their keys, among the shipped ones.
    const QStringList builtin { kClassique, kCondense, kComplet, kModerne, kNoms, kParchemin };
    // Sorted by key, the three contents would come first, with the key of "Full" ahead of that of
    // "Condensed".
    EXPECT_EQ(Theme::themesDisponibles(0, std::nullopt), builtin);
    EXPECT_EQ(titlesOf(Theme::menuThemesDisponibles(0)),
        (QStringList { "Classic", "Condensed", "Full", "Modern", "Names only", "Parchment" }));

    const QString folder = userFolder(0);
    // Written out of order, with mixed case, accents and numbers. The last name is also that of a
    // built-in theme and must be listed again among the user's.
    for (const char *name : { "Thème 10", "zèbre", "thème 2", "Élan", "arbre", "KLLOC_ARBRE_CONTENU_NOMS" })
        writeBytes(folder + "/" + QString::fromUtf8(name) + ".plist", themeFile(0, 8));
    // Not themes: the extension is exact, hidden files and folders are left out.
    for (const char *name : { "Notes.PLIST", ".Cache.plist", "Lisez-moi.txt", "Vieux.plist.bak" })
        writeBytes(folder + "/" + QString::fromUtf8(name), "x");
    // A folder may carry the extension of a theme; only its kind tells it apart.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Dossier.plist")));

    const QStringList user { "arbre", QString::fromUtf8("Élan"), kNoms, QString::fromUtf8("thème 2"),
        QString::fromUtf8("Thème 10"), QString::fromUtf8("zèbre") };
    const QStringList listed = Theme::themesDisponibles(0, std::nullopt);
    EXPECT_EQ(listed, builtin + QStringList { QString() } + user);
    // Six built-ins, one separator and six themes of the user.
    ASSERT_EQ(listed.size(), 13);
    // The separator is a null string. The comparison above would also accept an empty one, since
    // Qt holds the two equal, so it is checked here.
    EXPECT_TRUE(listed.at(6).isNull());

    // A user theme named as a built-in one shows the built-in text.
    const KLMenuDescription menu = Theme::menuThemesDisponibles(0);
    EXPECT_EQ(titlesOf(menu),
        (QStringList { "Classic", "Condensed", "Full", "Modern", "Names only", "Parchment", "---", "arbre",
            QString::fromUtf8("Élan"), "Names only", QString::fromUtf8("thème 2"),
            QString::fromUtf8("Thème 10"), QString::fromUtf8("zèbre") }));
    // The entries carry the theme names, not the texts shown, since a theme is looked up by name.
    EXPECT_EQ(objectsOf(menu), builtin + QStringList { QString() } + user);
    EXPECT_EQ(Theme::titreMenuThemes(), "Themes");

    // A group: its built-ins alone, never the user's; without a group the
    // group's themes are not listed.
    writeBytes(userFolder(2) + "/Perso.plist", themeFile(2, 8));
    EXPECT_EQ(Theme::themesDisponibles(2, QStringLiteral("Famille")), (QStringList { "A3", "A4" }));
    // The built-in shipped for this type comes with Simple; A3 and A4 are left out because no
    // group is given.
    EXPECT_EQ(Theme::themesDisponibles(2, std::nullopt),
        (QStringList { "KLLOC_ARBRE_TRAVAIL_SOBRE", "Simple", QString(), "Perso" }));
    EXPECT_TRUE(Theme::themesDisponibles(2, QStringLiteral("Absent")).isEmpty());
    // A type whose user folder holds no theme has no separator.
    EXPECT_EQ(Theme::themesDisponibles(17, std::nullopt), (QStringList { kClassique, kModerne }));

    // Comes after the English checks, as it changes the language for what follows.
    KLScopedLanguage french(QStringLiteral("fr"));
    EXPECT_EQ(Theme::titreMenuThemes(), QString::fromUtf8("Thèmes"));
}

TEST_F(ThemeFichiersTest, TheThemeNameOrderFoldsCaseAndDiacriticsAndComparesNumbersByValue)
{
    struct Case {
        const char *a;
        const char *b;
    };
    // a comes strictly before b.
    for (const Case &c :
        { Case { "Thème 2", "Thème 10" }, Case { "thème 2", "THEME 10" }, Case { "Élan", "elfe" },
            Case { "abc", "ABD" }, Case { "Arbre 9", "arbre 10" }, Case { "ecole", "École" } }) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_TRUE(Theme::precedeDansLOrdreDesThemes(a, b));
        EXPECT_FALSE(Theme::precedeDansLOrdreDesThemes(b, a));
    }
    // A name does not precede itself, which sorting algorithms require of a strict order.
    EXPECT_FALSE(Theme::precedeDansLOrdreDesThemes(QStringLiteral("Même"), QStringLiteral("Même")));
}

TEST_F(ThemeFichiersTest, PreviewsComeFromTheResourcesElseFromTheUsersFolderOfTheType)
{
    BuiltinFiles builtins;
    // The picture of a single box has the name of the theme with "_CASE" added. The sizes 30 × 20
    // and 10 × 12 tell the two apart.
    builtins.add(themesFolder(0, 1) + "/" + kCondense + ".png", pngOf({ 30, 20 }, Qt::red));
    builtins.add(themesFolder(0, 1) + "/" + kCondense + "_CASE.png", pngOf({ 10, 12 }, Qt::blue));
    // Neither this resource nor the user's file of the same name below is a picture, so both
    // places are tried with unreadable content.
    builtins.add(themesFolder(0, 1) + "/Casse.png", "not a picture");
    // The content is not a real picture: the list of backgrounds goes by extension and must not
    // depend on decoding. The png beside it is left out.
    builtins.add(KLVTL_URL::pathSubDirResourcesArbresFondArbre(15) + "/Parchemin.jpg", "jpg");
    builtins.add(KLVTL_URL::pathSubDirResourcesArbresFondArbre(15) + "/Notes.png", "png");
    ASSERT_TRUE(builtins.install());

    const QImage tree = Theme::themePreviewWithName(kCondense, 0);
    EXPECT_EQ(tree.size(), QSize(30, 20));
    EXPECT_EQ(Theme::themeCasePreviewWithName(kCondense, 0).size(), QSize(10, 12));
    EXPECT_TRUE(Theme::themePreviewWithName(kCondense, 17).isNull());

    // A user theme's preview is the picture of its name in its own type's folder.
    writeBytes(userFolder(17) + "/Perso.png", pngOf({ 40, 30 }, Qt::green));
    // One colour makes this a tiny file, but 20000 pixels of width are more than a preview may
    // have.
    writeBytes(userFolder(0) + "/Immense.png", pngOf({ 20000, 1 }, Qt::green));
    writeBytes(userFolder(0) + "/Casse.png", "not a picture either");
    EXPECT_EQ(Theme::themePreviewWithName("Perso", 17).size(), QSize(40, 30));
    // Perso has its picture in the folder of type 17, and the folder of type 0 is not to borrow
    // it.
    EXPECT_TRUE(Theme::themePreviewWithName("Perso", 0).isNull());
    EXPECT_TRUE(Theme::themeCasePreviewWithName("Perso", 17).isNull());
    // Too wide, unreadable, absent, leading out of the folder and empty all give a null image, not
    // an error.
    for (const char *name : { "Immense", "Casse", "Absent", "../Complet/Perso", "" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Theme::themePreviewWithName(QString::fromUtf8(name), 0).isNull());
    }
    // The window's picture: the preview, else the placeholder.
    const QImage placeholder = Theme::themePreviewSubstitut();
    // A null placeholder would make the next comparison pass for two null images.
    ASSERT_FALSE(placeholder.isNull());
    EXPECT_EQ(Theme::themePreviewOuSubstitut("Absent", 0), placeholder);
    EXPECT_EQ(Theme::themePreviewOuSubstitut("Perso", 17).size(), QSize(40, 30));

    // Background pictures: the "jpg" resources of the type, titled by name.
    EXPECT_EQ(Theme::imagesFondArbreDisponibles(15), (QStringList { "Azur", "Parchemin", "Sepia" }));
    EXPECT_EQ(
        titlesOf(Theme::menuImagesFondArbreDisponibles(15)), (QStringList { "Azur", "Parchemin", "Sepia" }));
    EXPECT_TRUE(Theme::imagesFondArbreDisponibles(2).isEmpty());
    EXPECT_EQ(Theme::titreMenuImagesFond(), "Background images");
}

TEST_F(ThemeFichiersTest, ReadsOnlyBoundedThemeArchivesAndRepairsMissingLooksAndContents)
{
    const QString folder = userFolder(0);
    // Without the women's look and link, and without contents (a new theme has none).
    const QColor fond(10, 120, 30);
    // The man's look gets a colour of its own, so that a look read from the file can be told from
    // one with default values. The woman's look and link are then taken out of the archive.
    writeBytes(folder + "/Incomplet.plist", themeFile(0, 31, [&fond](KLKeyedArchive &object) {
        KLArbreCaseApparence homme;
        homme.setCouleurFond(fond);
        object.encodeObject(QStringLiteral("KLArchiver_Arbre_Theme_ApparenceHomme"), homme.encodeWithCoder());
        object.remove(QStringLiteral("KLArchiver_Arbre_Theme_ApparenceFemme"));
        object.remove(QStringLiteral("KLArchiver_Arbre_Theme_CaseTraitFemme"));
    }));
    const auto repaired = keep(Theme::themeWithName("Incomplet", 0, std::nullopt));
    ASSERT_TRUE(repaired);
    // Both looks must exist before their colours are read.
    ASSERT_TRUE(repaired->caseApparenceHomme() && repaired->caseApparenceFemme());
    EXPECT_EQ(repaired->caseApparenceHomme()->couleurFond(), fond);
    // The missing look is filled with default values and not with a copy of the man's, whose
    // background is different.
    EXPECT_EQ(repaired->caseApparenceFemme()->couleurFond(), KLArbreCaseApparence().couleurFond());
    ASSERT_TRUE(repaired->contenuHomme() && repaired->contenuFemme());
    // Two separate objects are made, so a change to one content does not reach the other.
    EXPECT_NE(repaired->contenuHomme(), repaired->contenuFemme());
    EXPECT_EQ(repaired->contenuFemme()->nomCaseContenu(), kCondense);
    // Link models are not made up.
    EXPECT_TRUE(repaired->caseTraitHomme());
    // The absent link stays null, so users of a theme must expect that, while looks and contents
    // are there after reading.
    EXPECT_FALSE(repaired->caseTraitFemme());

    // Files that are no theme.
    writeBytes(folder + "/Texte.plist", "Ceci n'est pas une archive");
    writeBytes(folder + "/Vide.plist", QByteArray());
    {
        // A valid archive with a root, but the root is a box content and not a theme.
        auto contenu = KLArbreCaseContenu::initWithDefaultValues();
        KLKeyedArchive top;
        top.encodeObject(QStringLiteral("root"), contenu->encodeWithCoder());
        contenu->invalidate();
        writeBytes(folder + "/Contenu.plist", top.toXml().value());
    }
    {
        // A valid archive with a value in it but no "root".
        KLKeyedArchive top;
        top.encodeString(QStringLiteral("nom"), QStringLiteral("x"));
        writeBytes(folder + "/SansRacine.plist", top.toXml().value());
    }
    // A valid theme followed by as many spaces as a file may have bytes, so it exceeds the limit
    // by the length of the theme. Blanks at the end are allowed in XML, so only the size speaks
    // against this file.
    writeBytes(
        folder + "/Grand.plist", themeFile(0, 8) + QByteArray(int(KLKeyedArchive::kMaxFileBytes), ' '));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Dossier.plist")));
    // A link to a folder looks like a file by name, but what it leads to cannot be read as one.
    ASSERT_TRUE(QFile::link(folder + "/Dossier.plist", folder + "/Lien.plist"));
    for (const char *name :
        { "Texte", "Vide", "Contenu", "SansRacine", "Grand", "Dossier", "Lien", "Absent" }) {
        SCOPED_TRACE(name);
        // This call gives null for an unreadable file and for an absent one alike; the reading
        // below tells the two apart.
        EXPECT_FALSE(Theme::themeWithName(QString::fromLatin1(name), 0, std::nullopt));
        // A file that is there is told from one that is not, with its name.
        const KLResult<std::shared_ptr<Theme>> read
            = Theme::readThemeWithName(QString::fromLatin1(name), 0, std::nullopt);
        if (qstrcmp(name, "Absent") == 0) {
            // Absence is not an error: the result is good and holds a null theme.
            ASSERT_TRUE(read.ok());
            EXPECT_FALSE(read.value());
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.code(), KLErrorCode::FileOpenFailed);
            EXPECT_EQ(read.error().messageKey, QStringLiteral("KLLOC_ARBRE_THEME_ILLISIBLE"));
            // The name goes into the message as its argument, so the user learns which theme could
            // not be read.
            EXPECT_EQ(read.error().arguments, QStringList { QString::fromLatin1(name) });
        }
        EXPECT_FALSE(Theme::unarchiveThemeAtUrl(
            QUrl::fromLocalFile(folder + "/" + QString::fromLatin1(name) + ".plist")));
    }
    // Only resources and local files are read, not an address on the network.
    EXPECT_FALSE(Theme::unarchiveThemeAtUrl(QUrl(QStringLiteral("https://example.org/theme.plist"))));

    // Hostile names and groups reach no file outside the folders.
    writeBytes(QFileInfo(folder).path() + "/x.plist", themeFile(0, 8));
    writeBytes(folder + "/b.plist", themeFile(0, 8));
    writeBytes(folder + "/.Cache.plist", themeFile(0, 8));
    // The length of 3 keeps the null character inside the string; cut off there, the name would be
    // "b", which exists. 300 characters are more than common file systems allow in a name.
    for (const QString &name :
        { QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../x"), QStringLiteral("./b"),
            QStringLiteral("a/b"), QStringLiteral("..\\x"), QStringLiteral(".Cache"),
            QString::fromUtf8("b\0c", 3), QFileInfo(folder).path() + "/x", QString(300, QLatin1Char('x')) }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Theme::isNomThemeValide(name));
        EXPECT_FALSE(Theme::themeWithName(name, 0, std::nullopt));
        // The same strings serve as a group for a valid name. A null string as the group is not
        // the same as no group: nothing is found, although "b" exists among the user's themes.
        EXPECT_FALSE(Theme::themeWithName(QStringLiteral("b"), 0, name));
        EXPECT_TRUE(Theme::themesDisponibles(0, name).isEmpty());
    }
}

TEST_F(ThemeFichiersTest, SavesUnderANameWithItsGroupAndThroughTheSavePanel)
{
    // " G $$ V ": the variant names the file, the group goes to the theme.
    const auto t = theme(0, 17);
    const KLResult<QString> saved = t->archiveTheme(QStringLiteral(" G $$ V "), false);
    ASSERT_TRUE(saved.ok()) << saved.error().detail.toStdString();
    const QString folder = userFolder(0);
    // The text is split at "$$" and both parts are trimmed. The result holds the full path, and
    // the group does not appear in it.
    EXPECT_EQ(saved.value(), folder + "/V.plist");
    EXPECT_EQ(t->nom(), "V");
    EXPECT_EQ(t->nomArbreGraphique(), "G");
    // Hidden entries are listed too, so a temporary file left by the save would show.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "V.plist" });
    const auto read = keep(Theme::themeWithName("V", 0, std::nullopt));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nom(), "V");
    EXPECT_EQ(read->espaceEntreCases(), 17);
    // The user's themes follow the built-ins and the separator, and V is the only one.
    EXPECT_EQ(Theme::themesDisponibles(0, std::nullopt).last(), "V");

    // The folder is the theme's own type's.
    const auto fan = theme(18, 19);
    // The type is taken from the theme and not passed to the save, so a theme of type 18 must not
    // land in the folder of type 0.
    ASSERT_TRUE(fan->archiveTheme(QStringLiteral("Roue"), false).ok());
    EXPECT_TRUE(QFileInfo(userFolder(18) + "/Roue.plist").isFile());
    EXPECT_FALSE(QFileInfo::exists(folder + "/Roue.plist"));

    // Through the panel: the proposed name, the folder, the filter.
    KLScriptedFileChooser chooser;
    // The answer lacks the extension, which the save has to add.
    chooser.answer(folder + "/Famille");
    const auto asked = theme(0, 23);
    // An empty name with the panel asked for makes the save propose one, here "Theme 1".
    const KLResult<QString> chosen = asked->archiveTheme(QString(), true);
    ASSERT_TRUE(chosen.ok());
    ASSERT_EQ(chooser.requests.size(), 1);
    const KLFileChooserRequest &request = chooser.requests.first();
    EXPECT_EQ(request.mode, KLFileChooserRequest::Mode::SaveFile);
    EXPECT_EQ(request.title, "Save a new tree theme");
    EXPECT_EQ(request.fileName, "Theme 1");
    EXPECT_EQ(request.directory, folder);
    EXPECT_EQ(request.nameFilters, QStringList { "Tree themes (*.plist)" });
    EXPECT_EQ(chosen.value(), folder + "/Famille.plist");
    // The theme takes the name of the file chosen, not the one proposed.
    EXPECT_EQ(asked->nom(), "Famille");
    EXPECT_EQ(found("Famille", 0), 23);

    // Saving again replaces the file; a name with the extension keeps it once.
    chooser.answer(folder + "/Famille.plist");
    asked->setEspaceEntreCases(29);
    ASSERT_TRUE(asked->archiveTheme(QStringLiteral("Famille"), true).ok());
    // A name passed with the request is the one proposed in the panel.
    EXPECT_EQ(chooser.requests.last().fileName, "Famille");
    EXPECT_EQ(found("Famille", 0), 29);
    EXPECT_FALSE(QFileInfo::exists(folder + "/Famille.plist.plist"));

    KLScopedLanguage french(QStringLiteral("fr"));
    (void)asked->archiveTheme(QString(), true);
    // Only the request matters here, so the outcome of that save is not looked at.
    EXPECT_EQ(chooser.requests.last().title, QString::fromUtf8("Enregistrer un nouveau thème d'arbre"));
    EXPECT_EQ(chooser.requests.last().fileName, QString::fromUtf8("Thème 1"));
}

TEST_F(ThemeFichiersTest, TheReservedNameAndACancelWriteNothingAndKeepTheNames)
{
    const QString folder = userFolder(0);
    struct Case {
        const char *what;
        const char *nom;
        bool ask;
        const char *chosen; // the panel's answer; empty: cancel
        bool alert;
    };
    // The spaces in the first case show that names are trimmed before the comparison. In the
    // second it is the variant, not the group, that is compared, and in the third the extension is
    // taken off first.
    for (const Case &c : { Case { "reserved name", " Nouveau ", false, "", true },
             Case { "reserved variant", "G $$ Nouveau", false, "", true },
             Case { "reserved name chosen", "", true, "Nouveau.plist", true },
             Case { "cancel", "Famille", true, "", false } }) {
        SCOPED_TRACE(c.what);
        KLScriptedAlertService alerts;
        KLScriptedFileChooser chooser;
        if (c.ask)
            chooser.answer(*c.chosen ? folder + "/" + QString::fromUtf8(c.chosen) : QString());
        const auto t = theme(0);
        // Both names are set beforehand, so that a save which changed them before giving up would
        // be seen.
        t->setNom(QStringLiteral("Avant"));
        t->setNomArbreGraphique(QStringLiteral("Groupe"));

        const KLResult<QString> saved = t->archiveTheme(QString::fromUtf8(c.nom), c.ask);
        // A refused or cancelled save is not an error: the result is good and its path is empty.
        // Callers must look at the path to know whether a file was written.
        ASSERT_TRUE(saved.ok());
        EXPECT_TRUE(saved.value().isEmpty());
        EXPECT_EQ(t->nom(), "Avant");
        EXPECT_EQ(t->nomArbreGraphique(), "Groupe");
        EXPECT_TRUE(QDir(folder).isEmpty());
        // A reserved name is explained to the user; a cancel was the user's own choice and shows
        // nothing. The size is asserted because the first request is read next.
        ASSERT_EQ(alerts.requests.size(), c.alert ? 1 : 0);
        if (c.alert) {
            const KLAlertRequest &alert = alerts.requests.first();
            EXPECT_EQ(alert.style, KLAlertRequest::Style::Informational);
            EXPECT_EQ(alert.messageText, "\"Nouveau\" is a reserved name");
            EXPECT_EQ(alert.informativeText, "Choose a different name");
            EXPECT_TRUE(alert.defaultButton.isEmpty());
        }
    }

    KLScopedLanguage french(QStringLiteral("fr"));
    KLScriptedAlertService alerts;
    EXPECT_TRUE(theme(0)->archiveTheme(QStringLiteral("Nouveau"), false).value().isEmpty());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, QString::fromUtf8("\"Nouveau\" est un nom réservé"));
    EXPECT_EQ(alerts.requests.first().informativeText, QString::fromUtf8("Choisissez un nom différent"));
}

TEST_F(ThemeFichiersTest, AFailedSaveIsReportedAndKeepsTheFormerFileAndTheNames)
{
    const QString folder = userFolder(0);
    struct Case {
        const char *what;
        // Prepares the folder; false when the case cannot be made here.
        std::function<bool()> prepare;
        const char *nom;
    };
    // Gives the owner full rights on the folder again, without which neither the next case nor the
    // removal of the temporary folder could work.
    const auto writable
        = [folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); };
    const QList<Case> cases {
        { "a read-only folder",
            [folder] {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                // Whoever may write anyway (the superuser) cannot show this case.
                return ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
            },
            "Famille" },
        { "a disk that fills up", [] { return klLimitFileSize(); }, "Famille" },
        { "a folder in the place of the file",
            [folder] { return QDir(folder).mkdir(QStringLiteral("Dossier.plist")); }, "Dossier" },
        { "a name going up", [] { return true; }, "../x" },
        { "a name with a folder", [] { return true; }, "a/b" },
        { "no name", [] { return true; }, "" },
        { "a hidden name", [] { return true; }, ".Cache" },
        { "a group going up", [] { return true; }, "../G $$ V" },
        { "an empty variant", [] { return true; }, "G $$ " },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case and before its preparation, while the folder can still be
        // written to.
        writeBytes(folder + "/Famille.plist", "former theme");
        // A case that cannot be made here is skipped, but its preparation may have changed the
        // rights, so they are restored first.
        if (!c.prepare()) {
            writable();
            continue;
        }
        // Taken after the preparation, so the folder that one case makes is already in the list.
        // Any difference later comes from the save, including a hidden temporary file.
        const QStringList before
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The folder above is watched too, since "../x" would write there.
        const QStringList parent = QDir(QFileInfo(folder).path())
                                       .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        KLScriptedAlertService alerts;
        const auto t = theme(0);
        t->setNom(QStringLiteral("Avant"));

        const KLResult<QString> saved = t->archiveTheme(QString::fromUtf8(c.nom), false);
        // The limit on file size and the rights are lifted right after the save and before any
        // check, because a failing check writes output of its own.
        klRestoreFileSize();
        writable();

        EXPECT_EQ(saved.code(), KLErrorCode::ExportWriteFailed);
        EXPECT_EQ(saved.error().messageKey, "KLLOC_ARBRE_THEME_ENREGISTRER_ERREUR");
        // The failure is reported in the result alone; showing it is left to the caller.
        EXPECT_TRUE(alerts.requests.isEmpty());
        EXPECT_EQ(t->nom(), "Avant");
        // This also covers "../G $$ V", where the variant is good but the group is not: neither
        // may reach the theme.
        EXPECT_TRUE(t->nomArbreGraphique().isEmpty());
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(
            QDir(QFileInfo(folder).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            parent);
        // A save that wrote into the existing file and then ran out of room would have destroyed
        // these bytes.
        EXPECT_EQ(bytesOf(folder + "/Famille.plist"), "former theme");
        // Removes the folder made in the place of a file; in the other cases there is none and
        // nothing happens.
        QDir(folder + "/Dossier.plist").removeRecursively();
    }
}

TEST_F(ThemeFichiersTest, WithoutAUserFolderNothingIsSavedOrListed)
{
    // The data folder is a file: no themes folder can be made.
    const QString file = m_home.path() + "/fichier";
    writeBytes(file, "x");
    // Replaces the folder set by SetUp. TearDown restores the value from before the test, so
    // nothing has to be undone here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(file));
    EXPECT_TRUE(userFolder(0).isEmpty());
    KLScriptedFileChooser chooser;
    const auto t = theme(0);
    const KLResult<QString> saved = t->archiveTheme(QStringLiteral("Famille"), true);
    ASSERT_TRUE(saved.ok());
    // The outcome looks like a cancel, a good result with an empty path. The panel is not even
    // opened, although it was asked for, as there is no folder to propose.
    EXPECT_TRUE(saved.value().isEmpty());
    EXPECT_TRUE(chooser.requests.isEmpty());
    // The built-ins do not depend on the user's folder, and with no user themes there is no
    // separator after them.
    EXPECT_EQ(Theme::themesDisponibles(0, std::nullopt), (QStringList { kClassique, kModerne, kParchemin }));
    EXPECT_FALSE(Theme::themeWithName("Famille", 0, std::nullopt));
}

} // namespace
