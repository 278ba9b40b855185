#pragma once

#include "Database/Objets DB/KLMedia.h"
#include "Medias/KLImageObjectItem.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>

#include <optional>

class MyDocument;

// What the media palette lists, without its widgets: the media search that
// its text, its criterion and its sort make, the items of its browser, its
// count label, and the media a chosen or dropped file gives.
namespace KLPaletteMediasListe
{

// The items of the criteria pop-up, in their order.
enum Critere {
    Tous = 0,
    Derniers = 1, // the ten last used, most recent first
    NonUtilises = 2, // linked to nothing
    Prives = 3,
    DeLaPersonne = 4, // of the centre person, her events, unions, places, sources
    Manquants = 5, // whose file is not in the package
};
// The items of the sort pop-up.
enum Tri { ParNom = 0, ParDate = 1 };
inline constexpr qsizetype kNombreDerniers = 10;

struct Criteres {
    QString texte;
    bool beginsWith = false;
    int critere = Tous;
    int tri = ParNom;
    qint64 indiCentral = 0;
};

struct Liste {
    // The listed media and their browser items, in the same order.
    QList<qint64> codes;
    QList<KLImageObjectItem> items;
};

// The media the criteria list in the document. The centre person counts
// from identifier 1; without one, the centre person's criterion lists none.
KLResult<Liste> load(MyDocument *document, const Criteres &criteres);

// "shown/total noun": the singular noun below two media in the file, the
// plural from two.
QString labelNombre(qint64 shown, qint64 total);

// The media of a file: none for an empty path or a folder; a file of the
// document's package is the media of its "#<CodeID>" folder and a file
// already recorded is that media, refreshed from the file; any other file
// makes a new media, saved with undo. Never linked to a record.
KLResult<std::optional<KLMedia>> createMedia(MyDocument *document, const QString &path);

} // namespace KLPaletteMediasListe
