/*
 * Opens a family file, runs a list's search to its end and reads its cells, each as a separate
 * step that a benchmark can call. A search reports its end by a signal, which klBenchSearchList
 * turns into a plain blocking call. klBenchPrintedList goes through the steps once and keeps the
 * result in a static object, whose list is freed by a function registered with the environment.
 */
#include "support/KLBenchListes.h"

#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QUrl>

std::unique_ptr<MyDocument> klBenchOpenDocument(const QString &package)
{
    auto document = std::make_unique<MyDocument>();
    if (!document->readFromURL(QUrl::fromLocalFile(package)))
        klBenchFail(QStringLiteral("cannot open ") + package);
    return document;
}

void klBenchSearchList(KLListe &liste, const KLListePreferences &prefs)
{
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&liste, &KLListe::rechercheDidEnd, &loop, [&](bool done) {
        ok = done;
        loop.quit();
    });
    // Connected before the start, so that the end cannot be missed. The signal has to arrive while
    // exec() runs: a quit() before it has no effect, and the loop would then wait forever.
    liste.lanceRecherche({}, prefs);
    loop.exec();
    if (!ok)
        klBenchFail(QStringLiteral("the list's search failed: ") + liste.lastError().detail);
}

qint64 klBenchListPage(KLListe &liste, const QList<int> &colonnes, qsizetype first, qsizetype rows,
    const KLListePreferences &prefs)
{
    qint64 characters = 0;
    const QFont font;
    const KLListeLignes &lignes = liste.arrayOfResultats(colonnes);
    // With 100 lines, a first of 90 and 50 rows asked, rows 90 to 99 are read; a first past the
    // end gives 0.
    for (qsizetype row = first; row < first + rows && row < lignes.size(); ++row) {
        if (liste.isGroupRow(row, colonnes)) {
            characters += liste.intituleGroupe(row, colonnes, prefs).size();
            continue;
        }
        for (int colonne : colonnes)
            characters += liste.cellule(row, colonne, colonnes, prefs, font).texte.length();
    }
    return characters;
}

KLBenchPrintedList &klBenchPrintedList(const QList<int> &colonnes, const QString &scratchName)
{
    // Only the first call's columns and scratch name count: later calls get the same object,
    // whatever they pass.
    static KLBenchPrintedList s = [&] {
        KLBenchPrintedList out;
        MyDocument &document = KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
        out.prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 1, 1);
        out.prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        out.prefs->setFiltreIndividuGroupement(0);
        out.liste = KLListe::create<KLListeIndividus>(&document, 0);
        out.liste->initialiseFiltresWithPreferences(*out.prefs);
        klBenchSearchList(*out.liste, *out.prefs);
        out.rows = out.liste->arrayOfResultats(colonnes).size();
        out.document = &document;
        out.folder = KLBenchEnvironment::instance().newScratchFolder(scratchName);
        klBenchRememberPrintFolder(out.folder);
        // s is static, so the function needs no capture; it must run only after this
        // initialisation has returned.
        KLBenchEnvironment::instance().atExit([] { s.liste->free(); });
        return out;
    }();
    return s;
}

void klBenchRememberPrintFolder(const QString &folder)
{
    QFile bookmark(
        KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile() + QStringLiteral("/bookmarkDirDocPrint"));
    QDir().mkpath(QFileInfo(bookmark).absolutePath());
    if (!bookmark.open(QIODevice::WriteOnly | QIODevice::Truncate) || bookmark.write(folder.toUtf8()) < 0)
        klBenchFail(QStringLiteral("cannot remember the print folder"));
}

QStringList klBenchColumnDescriptions(const QList<int> &colonnes)
{
    QStringList out;
    // Type 7 gives "7-10".
    for (int type : colonnes)
        out << QStringLiteral("%1-10").arg(type);
    return out;
}
