/*
 * Carries a list's print or export from its stored settings to the opening of the written file.
 * Page settings travel between the preferences and Reglages, while the chosen application is
 * settled against the sample file and stored per mode. That choice then picks the format and the
 * text setup, so formatPour and prepareSortie need the same mode and application. After the run,
 * ouverturePour reads the choice back from the preferences by the file's extension, not from the
 * run itself.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsImpressionListe.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEclair.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEvenement.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeIndividu.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeUnion.h"
#include "Impresssions/KLMiseEnPage.h"
#include "Listes/KLListeIndividu.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeEvenement.h"
#include "Listes/ListeUnions/KLListeUnion.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/OpenWithApplications.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace KLOptionsImpressionListe
{

namespace
{

// Builds the key of a setting kept once per unit: "docListe_margeTop" gives "docListe_margeTop_Cm"
// in centimetres and "docListe_margeTop_Inch" in inches.
QString cle(const char *nom, bool centimetres)
{
    return QLatin1String(nom) + suffixe(centimetres);
}

// The empty test comes first, so an unset preference costs no query to the desktop.
bool listee(const QString &application, const QString &fichier, OpenWithApplications &applications)
{
    return !application.isEmpty() && applications.applicationsForFile(fichier).contains(application);
}

} // namespace

// These endings are part of stored keys: changing one would leave the values already saved for
// that unit unread.
QString suffixe(bool centimetres)
{
    return centimetres ? QStringLiteral("_Cm") : QStringLiteral("_Inch");
}

QString cleAppli(bool print)
{
    return print ? QStringLiteral("prefAppliDOCX") : QStringLiteral("prefAppliCSV");
}

QString finder()
{
    return QStringLiteral("finder");
}

// Shares the preference slot with application paths, so code that takes a path has to compare with
// this word first.
QString texteBrut()
{
    return QStringLiteral("txt");
}

// Only the paper and the margins differ by unit; orientation, font and check boxes have one value
// for both.
Reglages Reglages::load(const KLUserDefaults &defaults, bool centimetres)
{
    Reglages r;
    r.centimetres = centimetres;
    // Any stored number other than 1 reads as portrait, so the field holds 0 or 1 after a load.
    r.orientation = defaults.integerForKey(QStringLiteral("docListe_orientation")) == 1 ? 1 : 0;
    r.paperWidth = double(defaults.integerForKey(cle("docListe_paperWidth", centimetres)));
    r.paperHeight = double(defaults.integerForKey(cle("docListe_paperHeight", centimetres)));
    r.margeTop = defaults.doubleForKey(cle("docListe_margeTop", centimetres));
    r.margeBottom = defaults.doubleForKey(cle("docListe_margeBottom", centimetres));
    r.margeLeft = defaults.doubleForKey(cle("docListe_margeLeft", centimetres));
    r.margeRight = defaults.doubleForKey(cle("docListe_margeRight", centimetres));
    r.fontName = defaults.stringForKey(QStringLiteral("docListe_fontName"));
    r.fontSize = int(defaults.integerForKey(QStringLiteral("docListe_fontSize")));
    r.chkTitre = defaults.boolForKey(QStringLiteral("docListe_chkTitre"));
    r.chkDate = defaults.boolForKey(QStringLiteral("docListe_chkDate"));
    r.chkNumPage = defaults.boolForKey(QStringLiteral("docListe_chkNumPage"));
    return r;
}

void Reglages::store(KLUserDefaults &defaults) const
{
    defaults.setInteger(orientation, QStringLiteral("docListe_orientation"));
    // Rounds to the nearest point, as load reads integers back: 595.28 is stored as 595 and 841.89
    // as 842.
    defaults.setInteger(qint64(std::lround(paperWidth)), cle("docListe_paperWidth", centimetres));
    defaults.setInteger(qint64(std::lround(paperHeight)), cle("docListe_paperHeight", centimetres));
    // Margins are narrowed to float: 1.5 comes back exactly, 2.54 only to about seven digits.
    defaults.setFloat(float(margeTop), cle("docListe_margeTop", centimetres));
    defaults.setFloat(float(margeBottom), cle("docListe_margeBottom", centimetres));
    defaults.setFloat(float(margeLeft), cle("docListe_margeLeft", centimetres));
    defaults.setFloat(float(margeRight), cle("docListe_margeRight", centimetres));
    defaults.setString(fontName, QStringLiteral("docListe_fontName"));
    defaults.setInteger(fontSize, QStringLiteral("docListe_fontSize"));
    defaults.setBool(chkTitre, QStringLiteral("docListe_chkTitre"));
    defaults.setBool(chkDate, QStringLiteral("docListe_chkDate"));
    defaults.setBool(chkNumPage, QStringLiteral("docListe_chkNumPage"));
}

QPageLayout Reglages::pageLayout() const
{
    return KLMiseEnPage::layoutForPoints(paperWidth, paperHeight, orientation);
}

// Takes the paper and orientation only; margins and unit keep their values, whatever margins the
// layout holds.
void Reglages::setPageLayout(const QPageLayout &layout)
{
    const QSizeF points = KLMiseEnPage::portraitPoints(layout);
    orientation = KLMiseEnPage::orientationOf(layout);
    paperWidth = points.width();
    paperHeight = points.height();
}

QString sampleFile(bool print)
{
    const QString folder = KLVTL_URL::folderTemporary();
    // Without a folder the path below would be a bare file name, resolved against the current
    // directory.
    if (folder.isEmpty())
        return {};
    const QString path = folder + QStringLiteral("vtlTestFiche.")
        + KLDocument::extensionForFormat(print ? KLDocument::kFormatDocx : KLDocument::kFormatCsv);
    const QFileInfo info(path);
    // An existing file is reused untouched; a folder of that name yields no sample.
    if (info.exists())
        return info.isFile() ? path : QString();
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the test above, so existing
    // content is never truncated. The empty file is closed when the QFile goes out of scope.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    return path;
}

QString applicationRetenue(
    bool print, const QString &sample, KLUserDefaults &defaults, OpenWithApplications &applications)
{
    const QString key = cleAppli(print);
    QString application = defaults.stringForKey(key);
    if (!listee(application, sample, applications)) {
        const QStringList offered
            = sample.isEmpty() ? QStringList() : applications.applicationsForFile(sample);
        // With two applications offered, the first is taken; with none, or without a sample, a
        // print falls back to "finder" and an export to "txt".
        application = offered.isEmpty() ? (print ? finder() : texteBrut()) : offered.first();
        defaults.setString(application, key);
    }
    return application;
}

std::unique_ptr<KLDocListe> documentPourListe(KLListe &liste, int format)
{
    // The list serves only for its runtime type, and none of its content is passed on here.
    // Casting the address gives null on a mismatch, where a reference cast would throw. The first
    // match wins, so a subclass of a tested list must be tested before its base.
    if (dynamic_cast<KLListeIndividu *>(&liste))
        return std::make_unique<KLDocListeIndividu>(format);
    if (dynamic_cast<KLListeEvenement *>(&liste))
        return std::make_unique<KLDocListeEvenement>(format);
    if (dynamic_cast<KLListeUnion *>(&liste))
        return std::make_unique<KLDocListeUnion>(format);
    if (dynamic_cast<KLListeEclair *>(&liste))
        return std::make_unique<KLDocListeEclair>(format);
    return std::make_unique<KLDocListe>(format);
}

int formatPour(bool print, const QString &application)
{
    // A print ignores the application, which then matters only for opening the file.
    if (print)
        return KLDocument::kFormatDocx;
    return application == texteBrut() ? KLDocument::kFormatTexte : KLDocument::kFormatCsv;
}

void prepareSortie(KLDocListe &document, bool print, const Reglages &reglages, const QString &application,
    OpenWithApplications &applications)
{
    KLDocImpression *sortie = document.printDoc();
    if (!sortie)
        return;
    // Before the document is created: the table style of a list is read then.
    sortie->setModeListe(true);
    if (auto *docx = dynamic_cast<KLDocDocx *>(sortie); docx && print) {
        // Margins are in the user's unit and the back end takes points: 1.5 cm gives 1.5 / 2.54 *
        // 72, about 42.5, and 1.5 inches give 108. The paper is already in points and skips this.
        const auto points = [&reglages](double length) {
            return reglages.centimetres ? length / 2.54 * 72.0 : length * 72.0;
        };
        // The arguments run top, right, bottom, left, unlike the order of the fields in Reglages.
        docx->setMargesToSection(nullptr, points(reglages.margeTop), points(reglages.margeRight),
            points(reglages.margeBottom), points(reglages.margeLeft));
        docx->setOrientation(reglages.orientation, nullptr);
        // The paper in portrait terms: landscape is the orientation alone.
        docx->setPageWidth(reglages.paperWidth, reglages.paperHeight);
        docx->setFontName(reglages.fontName, reglages.fontSize);
        docx->setPosNotes(QStringLiteral("foot"));
        return;
    }
    if (auto *txt = dynamic_cast<KLDocTxt *>(sortie)) {
        // Tested before the lookup below, because "txt" is no application path.
        if (application == texteBrut()) {
            txt->setupForTextExport();
        } else {
            const OpenWithApplicationInfo info = applications.infosForPath(application);
            // Keeps the major version only: "16.0.1" gives 16, and an empty or non-numeric version
            // gives 0.
            txt->setupForCsvExport(application, info.version.section(QLatin1Char('.'), 0, 0).toInt());
        }
    }
}

Ouverture ouverturePour(
    const QUrl &fichier, const KLUserDefaults &defaults, OpenWithApplications &applications)
{
    Ouverture ouverture;
    const QString path = fichier.toLocalFile();
    // A URL that is not local has an empty local path; like a folder or a missing file, it leaves
    // the answer at Rien.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return ouverture;
    // Lower case lets "Liste.DOCX" match too. Other extensions leave the application empty, which
    // ends in ParDefaut.
    const QString extension = QFileInfo(path).suffix().toLower();
    QString application;
    if (extension == QLatin1String("docx"))
        application = defaults.stringForKey(cleAppli(true));
    else if (extension == QLatin1String("csv"))
        application = defaults.stringForKey(cleAppli(false));
    // Must precede the desktop's list, since "finder" is a marker and would otherwise normally end
    // in the default application.
    if (application == finder()) {
        ouverture.sorte = Ouverture::Sorte::Montrer;
    } else if (listee(application, path, applications)) {
        ouverture.sorte = Ouverture::Sorte::Application;
        ouverture.application = application;
    } else {
        ouverture.sorte = Ouverture::Sorte::ParDefaut;
    }
    return ouverture;
}

} // namespace KLOptionsImpressionListe
