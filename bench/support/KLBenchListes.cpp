#include "support/KLBenchListes.h"

#include "support/KLBenchEnvironment.h"

#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "MainDocument/MyDocument.h"

#include <QEventLoop>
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
