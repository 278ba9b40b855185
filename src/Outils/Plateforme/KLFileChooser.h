#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the user is asked to choose.
struct KLFileChooserRequest {
    enum class Mode {
        OpenFile,
        OpenFiles,
        OpenFolder,
        SaveFile,
    };

    Mode mode = Mode::OpenFile;
    QString title;
    // The text of the button that chooses (e.g. "Save"); empty: the panel's
    // own for its mode.
    QString acceptLabel;
    QString message; // an explanation shown with the panel
    QString directory; // the folder the panel opens in; empty: the panel's own choice
    QString fileName; // the proposed name when saving
    QStringList nameFilters; // e.g. "Family files (*.kmw *.kinloom)"; empty: every file
    bool canCreateDirectories = true;
    // When saving, the panel asks the user before it returns an existing
    // file, so a chosen existing file is a confirmed replacement (except
    // for packages below).
    // Family-file packages (folders ending in ".kmw") are shown and chosen
    // as files: the panel does not enter them, and saving onto one is the
    // caller's decision (the panel asks nothing).
    bool packagesAsFiles = false;
    // Which files can be chosen, besides the name filters (folders stay
    // enterable); empty: every file the filters show.
    std::function<bool(const QString &path)> acceptsPath;

    // One choice shown with the panel: a pop-up of items, `selected` chosen
    // when the panel opens (no items: no choice). When the user picks another
    // item, `changed` gets its index, then the panel filters its files again:
    // with the name filters `nameFiltersFor` gives for that item (when set,
    // in place of nameFilters) and with acceptsPath.
    struct Accessory {
        QStringList items;
        int selected = 0;
        std::function<void(int index)> changed;
        std::function<QStringList(int index)> nameFiltersFor;
    };
    Accessory accessory;
};

// Open and save panels: the chosen paths, empty when the user cancels.
class KLFileChooser : public KLProcessWide<KLFileChooser>
{
public:
    virtual ~KLFileChooser();
    virtual QStringList choose(const KLFileChooserRequest &request) = 0;

    // The first chosen path through the current chooser, or an empty text.
    static QString chooseOne(const KLFileChooserRequest &request);
    // The choice without waiting: `done` gets the chosen paths (empty when
    // cancelled) once the user has answered, on the GUI thread. This form
    // answers with choose() before it returns.
    virtual void chooseThen(const KLFileChooserRequest &request, std::function<void(QStringList)> done);
    // The first chosen path, or an empty text, through the current chooser.
    static void chooseOneThen(const KLFileChooserRequest &request, std::function<void(QString)> done);

    // Used while no chooser is installed: answers as a cancelled panel.
    static KLFileChooser &fallback();
};
