#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLFicheTableModeleParams.h"
#include "Outils/Plateforme/KLError.h"

#include <QImage>
#include <QLocale>
#include <QSizeF>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class KLDocFicheIndiCouple;
class KLIndividu;
class KLModeleFiche;
class KLModeleLivre;
class MyDocument;

// The decisions of the card and book dialogs that need no window: their
// tables of kinds, the row a remembered choice or an arrow key leads to,
// the border thickness items, the card title, the model previews of a
// kind, and, for a run, the card document of each kind, its name and its
// output settings.
namespace KLOptionsFichesChoix
{

using Lignes = QList<std::shared_ptr<KLFicheTableModeleParams>>;

// Kind code of no kind (a category row).
inline constexpr qint32 kAucunType = 10;

// --- Tables of kinds ----------------------------------------------------------------------
// The card dialog's eight rows: individual cards (detail, synthesis),
// couple cards (detail, synthesis), narrative cards (the person's story).
Lignes typesDocsFiches();
// Row to kind: 1 -> 0, 2 -> 2, 4 -> 6, 5 -> 8, 7 -> 3, any other row 10.
qint32 typeDocFicheAtIndex(qint64 row);
// The book dialog's three rows: the category, ascendance and descendance.
Lignes typesDocsLivres();
// Row to kind: 1 -> 4, 2 -> 5, any other row 10.
qint32 typeDocLivreAtIndex(qint64 row);

// The row the card dialog opens on: the remembered row, unless it is a
// couple card and the document has no selected union (then the individual
// detail card, row 1), or it is no selectable row.
qint64 ligneInitialeFiche(qint64 memorise, qint64 idUnion);
qint64 ligneInitialeLivre(qint64 memorise);

// The answer to a click on a row of the card table.
enum class ChoixLigne {
    Refusee, // a category row, or outside the table
    AlerteCouple, // a couple card without a union, the first time: alert, refuse
    Acceptee,
};
// didAlert: the couple alert was just shown; updated (cleared by every
// accepted row, set by the alert).
ChoixLigne choixLigne(const Lignes &lignes, qint64 row, qint64 idUnion, bool &didAlert);

// The row an up or down arrow selects from the current one: the next row
// that way, the one beyond a category row; none at either end.
std::optional<qint64> ligneFleche(const Lignes &lignes, qint64 current, bool up);

// --- Border thickness -------------------------------------------------------------------------
// Items 0 to 5 write 0, 1, 2, 4, 6, 8; any other item 1.
qint64 epaisseurDeLItem(int item);
// The inverse: a thickness that no item writes shows item 1.
int itemDeLEpaisseur(qint64 epaisseur);

// --- Card title -----------------------------------------------------------------------------
// The title of the card of idIndi (individual cards) or idUnion (couple
// cards) as the model formats names; "N°" is replaced by KLLOC_DOC_NUMERO.
QString titreFiche(const KLModeleFiche &modele, MyDocument *document, qint64 idIndi, qint64 idUnion);
// The same from the texts already read: a person's name, short dates,
// numbers text and Sosa generation (empty without a Sosa number).
struct TitrePersonne {
    QString nom;
    QString dates;
    QString numeros;
    QString generationSosa;
    bool aSosa = false;
};
QString titreIndividu(const TitrePersonne &personne, bool withNumeros);
QString titreCouple(const TitrePersonne &epoux, const TitrePersonne &epouse, bool withNumeros);

// --- Model previews ---------------------------------------------------------------------------
// The previews of a kind's shipped models, in file-name order: each a map
// with "image", "name" (the model's localised name) and "codeName" (the
// model's name). Empty for a kind without models.
QList<QVariantMap> modelesDuType(qint32 typeFiche);

// --- Card run ---------------------------------------------------------------------------------
// The card document of a kind, in the format (KLDocument::kFormat...):
// 2 individual synthesis, 3 narrative card, 6 couple detail, 8 couple
// synthesis, 4 and 5 the family book (KLDocLivreRedige), any other kind the
// individual detail card.
using CreateurFiche = std::function<std::unique_ptr<KLDocFicheIndiCouple>(int format)>;
std::unique_ptr<KLDocFicheIndiCouple> creerFiche(qint32 typeFiche, int format);
// The name of the card's file, before the document derives its file name.
QString nomDocument(const KLModeleFiche &modele, MyDocument *document, qint64 idIndi, qint64 idUnion);
// Hands the model and the identifiers to the card and sets up its output:
// docx takes the model's page, fonts, table colours and footnotes and its
// header switches and title; text is tab-separated UTF-8 without any.
void preparerFiche(KLDocFicheIndiCouple &fiche, std::shared_ptr<KLModeleFiche> modele, MyDocument *document,
    qint64 idIndi, qint64 idUnion);

// The alert of a failed run: its message key and the path or name it
// names; none for a cancelled run or a print folder the user declined.
struct AlerteEchec {
    QString messageKey;
    QString argument;
};
std::optional<AlerteEchec> alerteEchec(const KLError &error);

// The user's full name (the account's real name), empty when the account has
// none: a login name is not written as an author.
QString nomUtilisateurComplet();

// --- Lengths and the page ---------------------------------------------------------------------
// The locale numbers are shown and read in: the system's when it speaks
// the application's language, else that language's own (French, or
// English), without group separators.
QLocale localeNombres();
// A length in the user's unit with its unit ("1,50 cm", "0.59 in").
QString texteLongueur(double valeur, bool centimetres, int decimales = 1);
// The paper label: the paper's name, its sides in the user's unit, then
// the orientation after the separator.
QString libellePapier(const QString &nomPapier, const QSizeF &papierPoints, bool centimetres, bool paysage,
    const QString &separateur);
// The alert that refuses margins leaving no room for the text on the
// model's paper (binding margin in the user's unit); none when they leave it.
struct AlerteMarges {
    QString message;
    QString informations;
};
std::optional<AlerteMarges> refusMarges(const KLModeleFiche &modele, double reliure = 0);

// --- Books ------------------------------------------------------------------------------------
// Why the main person cannot head the book, the reasons joined by ", ";
// empty when it can.
QString raisonsExclusion(bool marque, bool confidentiel, bool secondaire, const KLModeleLivre &modele);
// The cover files the file panel offers and the drops accept (their
// extensions; a drop compares in lower case). No reader here opens PSD,
// PICT or PCT.
QStringList extensionsCouverture();
bool couvertureAcceptee(const QString &path);
// The cover picture of a path: a regular file read within an allocation
// limit; a null picture when it cannot be read.
QImage lireCouverture(const QString &path);
// The same, scaled down while read so that its longer side is at most maxSide pixels.
QImage lireCouverture(const QString &path, qint64 maxSide);

} // namespace KLOptionsFichesChoix
