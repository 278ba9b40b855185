// The list print options dialog: the individuals list of the generated
// 100,000-person file (six columns, grouped by surname) printed to docx
// from the dialog, as the user prints it (the dialog shown offscreen, its
// Print button clicked: the settings stored, the window switched to its
// progress, the list document made and run with the dialog as its progress
// and Cancel partner, the back end released, the file shown, the window
// closed), against the same run without the dialog: the same document
// made, its back end set up as the dialog sets it, and run with no
// progress object. Goal 1.1 times.
//
// The desktop answers that no word processor opens docx files, so the
// dialog shows the file in the file browser, which answers at once. The
// list is searched once, outside the time; the runs alternate.
//
// Usage: bench_optionsimpression [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsImpressionController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsImpressionListe.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/OpenWithApplications.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QFile>
#include <QPushButton>

#include <memory>

namespace
{

constexpr double kGoal = 1.1;
const QList<int> kColonnes = { 3, 4, 5, 6, 7, 16 };

// No application opens a docx here.
class NoApplications : public OpenWithApplications
{
public:
    QStringList applicationsForFile(const QString &) override { return {}; }
    OpenWithApplicationInfo infosForPath(const QString &path) override
    {
        OpenWithApplicationInfo info;
        info.path = path;
        return info;
    }
};

// The file browser shows the file at once.
class QuietDesktop : public KLDesktopServices
{
public:
    bool openUrl(const QUrl &) override { return true; }
    bool revealInFileBrowser(const QString &) override
    {
        ++revealed;
        return true;
    }
    qint64 revealed = 0;
};

NoApplications s_applications;
QuietDesktop s_desktop;
qint64 s_bytes = 0;

KLBenchPrintedList &state()
{
    return klBenchPrintedList(kColonnes, QStringLiteral("optionsimpression"));
}

QString written()
{
    return state().folder + QStringLiteral("/Liste.docx");
}

void measureDialog(benchmark::State &bench)
{
    KLBenchPrintedList &s = state();
    for (auto _ : bench) {
        KLOptionsImpressionController dialog(*s.document, *s.liste, *s.prefs, QStringLiteral("Liste"),
            klBenchColumnDescriptions(kColonnes), KLOptionsImpressionController::Mode::Imprimer);
        dialog.open();
        const qint64 revealed = s_desktop.revealed;
        const auto start = KLBenchClock::now();
        dialog.exportBtn()->click();
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!dialog.isClosed() || dialog.resultCode() != 1 || s_desktop.revealed != revealed + 1)
            klBenchFail(QStringLiteral("the dialog did not print the list: ") + written());
        s_bytes += QFile(written()).size();
    }
}

void measureFloor(benchmark::State &bench)
{
    KLBenchPrintedList &s = state();
    const KLOptionsImpressionListe::Reglages reglages = KLOptionsImpressionListe::Reglages::load(
        KLUserDefaults::standardUserDefaults(), uniteLocaleEstCentimetre());
    const QStringList colonnes = klBenchColumnDescriptions(kColonnes);
    for (auto _ : bench) {
        const auto start = KLBenchClock::now();
        std::unique_ptr<KLDocListe> doc
            = KLOptionsImpressionListe::documentPourListe(*s.liste, KLDocument::kFormatDocx);
        KLOptionsImpressionListe::prepareSortie(
            *doc, true, reglages, KLOptionsImpressionListe::finder(), s_applications);
        doc->setMListe(s.liste.get());
        doc->setMListePref(s.prefs.get());
        doc->setColumns(colonnes);
        doc->setMMainDocument(s.document);
        doc->setMDocName(QStringLiteral("Liste"));
        doc->setShowDate(reglages.chkDate);
        doc->setShowNumPage(reglages.chkNumPage);
        doc->setShowTitre(reglages.chkTitre);
        doc->setTitrePage(QStringLiteral("Liste"));
        const KLResult<void> done = doc->makeDoc();
        const QUrl url = doc->mFileURL();
        doc->free();
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!done.ok() || url.toLocalFile() != written())
            klBenchFail(QStringLiteral("the list was not printed: ") + written());
        s_bytes += QFile(written()).size();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    OpenWithApplications *previousApplications = OpenWithApplications::setCurrent(&s_applications);
    KLDesktopServices *previousDesktop = KLDesktopServices::setCurrent(&s_desktop);
    state();

    std::vector<KLBenchPair> pairs;
    KLBenchPair pair;
    pair.title = "individuals list by surname, 100k, 6 columns, printed to docx from the options dialog";
    pair.floorTitle = "the same document run without the dialog";
    pair.goal = kGoal;
    pair.measure = measureDialog;
    pair.floor = measureFloor;
    pair.iterations = 1;
    pair.repetitions = 3;
    pair.unitsPerIteration = double(state().rows);
    pair.unit = "/row";
    pairs.push_back(std::move(pair));
    const int status = klBenchRun(argc, argv, std::move(pairs));
    benchmark::DoNotOptimize(s_bytes);
    KLDesktopServices::setCurrent(previousDesktop);
    OpenWithApplications::setCurrent(previousApplications);
    return status;
}
