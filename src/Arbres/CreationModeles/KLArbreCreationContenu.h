#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class KLArbreCaseContenu;
class KLArbreFrameContenuChamp;

// What the box-content designer decides without drawing: the catalogue of
// lines and their labels, the edits of the content's line list (adding,
// removing, the two kinds of drag), the attribute a line control writes,
// what the controls show for a line, the format codes of the pop-ups, and
// which list entry a save or a theme's re-save leads to.
namespace KLArbreCreationContenu
{

// The private drag types of the designer's tables: a catalogue line dragged
// onto the content (its line type travels) and a content line moved within
// the content (its row travels).
inline const QString kDragCatalogue = QStringLiteral("dragAvailableVersContenu");
inline const QString kDragInterne = QStringLiteral("dragInterneContenu");

// The union divider of a content designed as one list.
inline constexpr int kLigneUnion = 200;

// The catalogue's line types, in catalogue order (31 types).
const QList<int> &catalogue();
// The localisation key of a line type's label; the not-found key for a type
// that is not in the catalogue.
QString cleLibelle(int type);
// The label of a line type in the user's language.
QString libelle(int type);

// The row of the new line that the catalogue's type takes in the content's
// lines: just below the selected row, first without one (selected < 0 or
// past the list). None, and nothing added, without a catalogue type.
std::optional<int> ajouterLigne(QList<int> &lignes, std::optional<int> type, int selectionnee);
// Removes the selected row; the row to select afterwards (the one above, or
// 0 when the first went). None, and nothing removed, without a selected row.
std::optional<int> retirerLigne(QList<int> &lignes, int selectionnee);

// --- Drags ----------------------------------------------------------------------------------
enum class Glisse {
    Aucun,
    Catalogue,
    Interne,
};
// The kind of a drag from the types it carries; Aucun for any other.
Glisse glisseDesFormats(const QStringList &formats);
QString formatDeGlisse(Glisse glisse);
// The payload of a drag: the one number it carries (a line type or a row).
QByteArray donneesGlisse(qint64 valeur);
std::optional<qint64> valeurGlisse(const QByteArray &donnees);
// A drop at a row between lines (0 to the number of lines) of a drag of
// one of the two kinds; any other is refused.
bool depotAcceptable(Glisse glisse, int ligneDepot, qsizetype nombreLignes);
// Drops the drag: a moved line is taken out of its row and put at the drop
// row (one less when it came from above); a catalogue line is inserted at
// the drop row. The row the line lands in; none, and nothing changed, for a
// refused drop (another kind, a row past the list, a moved row or a type
// that is not there).
std::optional<int> deposer(QList<int> &lignes, Glisse glisse, qint64 valeur, int ligneDepot);

// --- Line attributes --------------------------------------------------------------------------
enum class Attribut {
    Gras,
    Italique,
    Souligne,
    Taille,
    Eclaircissement,
    LargeurSeparateur,
};
// The attribute name and value a control writes: the check boxes give
// their state as on (non zero) or off, the others their number. Italic and
// underline are written as the boxes' obliqueness and underline style.
struct Changement {
    QString nom;
    QVariant valeur;
};
Changement changement(Attribut attribut, double valeur);
inline constexpr double kObliquiteItalique = 0.2;

// What the controls show for a content line.
struct EtatLigne {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    // The underline box is off for the lines whose first names carry their
    // own underline (the usual first name).
    bool soulignementActif = true;
    // The font size, when the line has a font.
    std::optional<double> taille;
    double eclaircissement = 1;
    bool separateur = false;
    double largeurSeparateur = 1;
};
EtatLigne etatLigne(int type, const KLArbreFrameContenuChamp *champ);
bool soulignementPossible(int type);
// A factor or a size as the fields write it: two decimals.
QString texteNombre(double valeur);

// --- Formats ----------------------------------------------------------------------------------
enum class Format {
    Prenoms,
    Lieux,
    Dates,
    Intitules,
};
// The format code a pop-up's index stands for.
int codeFormat(Format format, int index);
// The index a pop-up shows for the content's format.
int indexFormat(Format format, const KLArbreCaseContenu &contenu);

// --- Saves ------------------------------------------------------------------------------------
// The name of the model a save wrote: the file name of the path without its
// extension. None for a cancel (an empty path) or a failure.
std::optional<QString> nomEcrit(const KLResult<QString> &ecrit);
// The user's entry of that name in the section [debut, fin) of a list:
// the first entry after the section's first separator whose represented
// object is the name; -1 when there is none.
int indexEntreeUtilisateur(const KLMenuDescription &menu, const QString &nom, qint64 debut, qint64 fin);

// The content names of the classic designer's two sides, noted before its
// content lists are filled again: a side without one takes both names from
// the entries selected after the refill, when the men's list has entries.
struct NomsContenus {
    QString hommes;
    QString femmes;
};
NomsContenus nomsApresRemplissage(const NomsContenus &avant, const NomsContenus &apres, bool hommesRemplis);

} // namespace KLArbreCreationContenu
