#pragma once

#include <QPageLayout>
#include <QString>
#include <QUrl>

#include <memory>

class KLDocListe;
class KLListe;
class KLUserDefaults;
class OpenWithApplications;

// What the list print options dialog decides, away from its widgets: the
// remembered settings of the user's unit, the application that opens the
// result, the document of the list's kind set up for the run, and how the
// written file is opened.
namespace KLOptionsImpressionListe
{

// The settings of a print, under the keys of one unit ("_Cm" or "_Inch").
struct Reglages {
    bool centimetres = true;
    // 0 portrait, 1 landscape.
    int orientation = 0;
    // The paper in points, in portrait terms.
    double paperWidth = 595;
    double paperHeight = 842;
    // In the unit's own lengths.
    double margeTop = 1.5;
    double margeBottom = 1.5;
    double margeLeft = 1.5;
    double margeRight = 1.5;
    QString fontName;
    int fontSize = 10;
    bool chkTitre = true;
    bool chkDate = true;
    bool chkNumPage = true;

    // From the stored (or registered) values of the unit.
    static Reglages load(const KLUserDefaults &defaults, bool centimetres);
    // Under the unit's keys; the paper as whole points.
    void store(KLUserDefaults &defaults) const;

    // The paper as the page setup shows it: in landscape the stored height
    // is the paper's width.
    QPageLayout pageLayout() const;
    void setPageLayout(const QPageLayout &layout);
};

// "_Cm" or "_Inch".
QString suffixe(bool centimetres);
// "prefAppliDOCX" for a print, "prefAppliCSV" for an export.
QString cleAppli(bool print);
// What stands for showing the file in the file browser, and for plain text.
QString finder();
QString texteBrut();

// The sample file whose applications the dialog offers: "vtlTestFiche.docx"
// (print) or ".csv" (export) in the private temporary folder, made empty
// when missing. Empty when there is no such folder or it cannot be made.
QString sampleFile(bool print);

// The application remembered for the mode, kept while the desktop still
// lists it for the sample file; otherwise the desktop's first (default)
// one, else the file browser (print) or plain text (export). The answer
// is stored under the mode's key.
QString applicationRetenue(
    bool print, const QString &sample, KLUserDefaults &defaults, OpenWithApplications &applications);

// The document of the list's kind in a format, or the plain list document
// for a kind without row writer.
std::unique_ptr<KLDocListe> documentPourListe(KLListe &liste, int format);
// The format of a run: docx to print, plain text for "txt", else CSV.
int formatPour(bool print, const QString &application);
// Sets the back end up before the run: list mode, and to print the page,
// margins, font and notes; to export the separator, quotes and encoding
// (the CSV encoding that the application reads).
void prepareSortie(KLDocListe &document, bool print, const Reglages &reglages, const QString &application,
    OpenWithApplications &applications);

// How the written file opens.
struct Ouverture {
    enum class Sorte { Rien, ParDefaut, Montrer, Application };
    Sorte sorte = Sorte::Rien;
    QString application;
};
// A docx opens with "prefAppliDOCX", a CSV with "prefAppliCSV", a text
// file with the default application; "finder" shows it; an application
// the desktop no longer lists for the file gives the default one. No file:
// nothing.
Ouverture ouverturePour(
    const QUrl &fichier, const KLUserDefaults &defaults, OpenWithApplications &applications);

} // namespace KLOptionsImpressionListe
