#pragma once

#include "Arbres/Arbre/KLArbreInfo.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLError.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <limits>

// One list of models a picker table of the tree window shows: the names in
// order and, for the content and link lists, a null entry between the
// built-in models (shown by their localised texts) and the user's models
// (shown by their names).
struct KLArbreModelList {
    static constexpr qint64 kNoSeparator = std::numeric_limits<qint64>::max();
    // The text of the separator row.
    static const QString kSeparatorText; // "\t--  User  --"
    // The only column that shows a value.
    static const QString kColumnNom; // "nom"

    QStringList names;
    // Index of the null entry; kNoSeparator when there is none.
    qint64 separatorIndex = kNoSeparator;
    // True for the lists whose user models follow a separator (contents and links).
    bool hasUserSection = false;
    // Previews by model name.
    QHash<QString, QImage> previews;

    int rowCount() const { return int(names.size()); }
    // The text of a cell; empty for another column or a row out of range.
    QString cellText(int row, const QString &column) const;
};

// What the tree window decides without drawing: which kinds make a tree and
// have generation counts, when the tree is built behind the waiting
// overlay, its titles and labels, its save and close steps and the lists
// of its model pickers.
class KLArbreWindowRules
{
public:
    // --- Kinds ---------------------------------------------------------------------
    // True for the kinds that have a tree class: 0, 2, 6, 8, 12, 15, 17, 18.
    static bool makesTree(int type);
    static bool hasNombreAscendance(int type);
    static bool hasNombreDescendance(int type);
    // The generation count that decides on the waiting overlay: the
    // ascendancy, the descendancy or both, by kind; 0 for a kind without.
    static qint64 nombreGenerations(int type, const KLArbreEtendue &etendue);
    // Four generations or more are built behind the waiting overlay.
    static bool needsWaitingOverlay(int type, const KLArbreEtendue &etendue);
    static constexpr qint64 kGenerationsAvecAttente = 4;

    // --- Titles and labels ------------------------------------------------------
    // The tree's title: the kind's title with the centre person's name.
    static QString titreArbre(int type, const QString &nomPersonnageCentral);
    // "<family file name> - <tree title>".
    static QString windowTitle(const QString &documentFileName, const QString &titre);
    // The file name without its extension.
    static QString archiveName(const QString &path);
    // The waiting overlay's label while the boxes are made (count of total),
    // and once they are all made.
    static QString hudLabel(qint64 count, qint64 total);

    // --- Tree files -------------------------------------------------------------
    static const QString kExtension; // "kax"
    enum class SaveStep {
        SaveAs, // ask for a path first
        Nothing, // nothing changed since the last write
        Write,
    };
    // What Save does: a tree without a path (never read from a file) goes
    // through Save As; a first save writes even unchanged; otherwise a write
    // needs changes.
    static SaveStep saveStep(
        bool isArchivedFile, const QString &filePath, bool premierEnregistrement, qint64 compteur);
    // The name the save panel proposes: the tree's title given at its
    // building, else the file's name, else the default name.
    static QString proposedSaveName(const QString &nomPremierEnregistrement, const QString &archiveName);
    // The chosen path with the tree extension added when it has none.
    static QString withTreeExtension(const QString &path);
    // The name filter of the panels.
    static QString nameFilter();

    // The close question (Save / Don't save / Cancel) for a window title.
    static KLAlertRequest saveQuestion(const QString &windowTitle);
    enum class CloseChoice { Save, Discard, StayOpen };
    static CloseChoice closeChoice(KLAlertButton button);
    // Save As onto a file that a tree window shows.
    static KLAlertRequest alreadyOpenAlert();
    // A write that failed (the file's name and why).
    static KLAlertRequest saveFailedAlert(const QString &path, const KLError &error);
    // A tree file that gives no tree: the newer-version refusal, or the
    // opening failure, naming the file, with why.
    static KLAlertRequest openFailedAlert(const QString &path, const KLError &error);
    // A kind without tree class.
    static KLAlertRequest noTreeKindAlert();
    // A tree that could not be built because the family file could not be
    // read: why, from the error's message key, else the database's words
    // (the detail without the statement that follows them).
    static KLAlertRequest loadFailedAlert(const KLError &error);
    // A chosen theme or box content model whose file does not read: the
    // error's message with the model's name.
    static KLAlertRequest modelUnreadableAlert(const KLError &error);

    // --- Model lists --------------------------------------------------------------
    // The content models of the kind with their previews; the separator
    // found in the list.
    static KLArbreModelList listeContenus(int type);
    static KLArbreModelList listeImagesCase(int type);
    static KLArbreModelList listeCadresCase();
    static KLArbreModelList listeCadresPhoto();
    // Link models: none exist, the list is always empty.
    static KLArbreModelList listeTraits();
    // The theme names offered for a tree built from the family file.
    static QStringList listeThemes();
};
