#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class KLUserDefaults;

// What the home page decides without drawing: the recent family files it
// offers (titles, order, the selected one, whether the open button works),
// the filter of its two open panels, its version line and the folder its
// panels start in.
//
// The recent list is the registry's, newest first. Only "kmw" packages are
// offered, never a working copy and never twice. A file is titled by its base
// name, or by its base name and its folder when another recent family file
// (listed or not) has the same base name.
class KLHomePageRecentFiles
{
public:
    // Answers whether a path is a working copy of the program.
    using WorkingCopyTest = std::function<bool(const QString &path)>;

    struct Item {
        QString title;
        QUrl url;
    };

    // The panels of the home page.
    enum class Panel { Gedcom, Tree, Other };

    // Without a test, paths in the program's working-copy folder (and in its
    // private temporary folder) are working copies.
    explicit KLHomePageRecentFiles(WorkingCopyTest isWorkingCopy = {});

    // Rebuilds the list from the recent documents, keeping the selected
    // position when the new list still has it (else the first item).
    void load(const QList<QUrl> &recentDocuments);

    const QList<Item> &items() const { return m_items; }
    QStringList titles() const;
    bool isEmpty() const { return m_items.isEmpty(); }
    // The open button works when at least one family file is listed.
    bool openEnabled() const { return !m_items.isEmpty(); }

    // -1 when the list is empty.
    int selectedIndex() const { return m_selected; }
    // An index outside the list changes nothing.
    void select(int index);
    // The selected file, or an empty URL.
    QUrl selectedUrl() const;
    // The full path of the selected file, shown under the pop-up; empty
    // without a selection.
    QString selectedPath() const;

    // True for the program's working copies.
    static bool isWorkingCopy(const QString &path);

    // Whether an open panel lets the user pick the item: folders that are
    // not packages so that the user can enter them, "ged" files in the
    // GEDCOM panel and "kax" files in the tree-chart panel, in any case.
    static bool panelShouldEnableURL(Panel panel, const QString &path);

    // The version line: the running version and the revision.
    static QString versionLine(const QString &version, const QString &revision);

    // The folder the GEDCOM and tree-chart panels open in: the one stored
    // under "KLLastGedcomFolder" when it can be reached, else empty (the
    // panel chooses).
    static QString panelStartFolder(const KLUserDefaults &defaults);

private:
    WorkingCopyTest m_isWorkingCopy;
    QList<Item> m_items;
    int m_selected = -1;
};
