#pragma once

#include "Database/Requetes/KLRequeteDictionnaires.h"

#include <QList>
#include <QString>

class MyDocument;

// What the sources palette lists and says, without its widgets: the search
// that its text and its criterion make, the identifiers it shows, its count
// label and which of its buttons are enabled.
namespace KLPaletteSourcesListe
{

// The items of the criteria pop-up, in their order.
enum Critere {
    Toutes = 0,
    Dernieres = 1, // the ten last used, most recent first
    NonUtilisees = 2, // cited by nothing
    Privees = 3,
    DeLaPersonne = 4, // cited by the events of the centre person or of his unions
};
inline constexpr qint64 kNombreDernieres = 10;

// The search of the typed text (in any case and accents, contained in any of
// the seven text fields) under the criterion. The centre person counts from
// identifier 1; without one, the centre person's criterion lists everything.
KLDictionarySearch search(const QString &texte, int critere, qint64 indiCentral);
// The sources that search finds in the document, in its order.
QList<qint64> codeIDs(MyDocument *document, const QString &texte, int critere, qint64 indiCentral);

// "shown/total noun": the singular noun up to one source in the file, the
// plural above.
QString labelNombre(qint64 shown, qint64 total);

struct Boutons {
    bool add = false;
    bool edit = false;
    bool remove = false;
    bool dico = false;
};
// Nothing while a fake-modal window is up; edit and delete need a selected
// row of a list that is not empty.
Boutons boutons(bool fauxModal, bool selection);

} // namespace KLPaletteSourcesListe
