#pragma once

#include <QString>

#include <optional>

// What the tree window decides about its commands without drawing: the
// state of its zoom controls and whether each of its menu items may run.
namespace KLArbreWindowCommandRules
{

// The zoom controls for a zoom (1.0 is 100 %) and the slider's bounds in
// percent.
struct ZoomControls {
    // "%d %%" filled with the zoom in percent, cut toward zero.
    QString label;
    int slider = 100;
    bool plusEnabled = false;
    bool moinsEnabled = false;
};
ZoomControls zoomControls(double zoom, int sliderMinimum, int sliderMaximum);

// The zoom an item of the zoom pop-up stands for: its title read as a
// percentage ("150" is 1.5); none for a title that is not a positive number.
std::optional<double> zoomForPopUpTitle(const QString &title);

// What the enabling of the window's items depends on.
struct State {
    // A fake-modal window of the application is up.
    bool fauxModal = false;
    // An open document shows the family file the tree was built from.
    bool documentOpen = false;
    bool canUndo = false;
    bool canRedo = false;
    // The tree has a file of its own.
    bool hasFilePath = false;
    // The counter of the tree's undo manager: not 0 while the tree holds
    // changes its file lacks.
    qint64 changeCount = 0;
    // Persons whose boxes are selected.
    qsizetype selectedIndisCount = 0;
};

// The window's command identifiers.
inline const QString kNouveau = QStringLiteral("nouveau");
inline const QString kUndo = QStringLiteral("undo");
inline const QString kRedo = QStringLiteral("redo");
inline const QString kEnregistrer = QStringLiteral("enregistrer");
inline const QString kEnregistrerSous = QStringLiteral("enregistrerSous");
inline const QString kSelectAscendance = QStringLiteral("selectAscendance");
inline const QString kSelectDescendance = QStringLiteral("selectDescendance");
inline const QString kSelectGeneration = QStringLiteral("selectGeneration");

// Whether the item of that command is enabled: never under a fake-modal
// window; New only while the family file is open; Undo and Redo as the
// tree's undo manager can; Save for a tree without a file or with changes;
// the ancestry, descendancy and generation selections for exactly one
// selected person; any other command always.
bool validate(const QString &command, const State &state);

// The window's edited mark: shown exactly while the counter is not 0.
inline bool edited(qint64 changeCount)
{
    return changeCount != 0;
}

} // namespace KLArbreWindowCommandRules
