#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class KLListe;
class KLListeIndividus;
class KLListePreferences;
class MyDocument;

// What the list benchmarks share: the family file opened as the program
// opens it, a list's search run on its worker as the window runs it, and
// the cells of a page of its rows.

// The document of a family file package; the run fails when it does not open.
std::unique_ptr<MyDocument> klBenchOpenDocument(const QString &package);
// Searches on the worker and waits for the rows; the run fails when the
// search does.
void klBenchSearchList(KLListe &liste, const KLListePreferences &prefs);
// The cells of up to `rows` rows from the first one, group captions
// included; the number of characters, so that nothing is left out.
qint64 klBenchListPage(KLListe &liste, const QList<int> &colonnes, qsizetype first, qsizetype rows,
    const KLListePreferences &prefs);

// The individuals list of the large generated family, searched with the
// "Standard" preset and no grouping, with the cells of those columns, and a
// scratch folder remembered as the print folder, as the user chose it once:
// what the printing benchmarks print. Made on first use, once per run.
struct KLBenchPrintedList {
    std::unique_ptr<KLListeIndividus> liste;
    std::unique_ptr<KLListePreferences> prefs;
    MyDocument *document = nullptr;
    QString folder;
    qsizetype rows = 0;
};
KLBenchPrintedList &klBenchPrintedList(const QList<int> &colonnes, const QString &scratchName);
// Remembers the folder as the print folder, as the user chose it once: the
// printed documents are written there.
void klBenchRememberPrintFolder(const QString &folder);
// The column descriptions of a printed list of those column types.
QStringList klBenchColumnDescriptions(const QList<int> &colonnes);
