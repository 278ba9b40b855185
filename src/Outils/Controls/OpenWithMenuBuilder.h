#pragma once

#include "Outils/Controls/OpenWithApplications.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The items of the open-with menu of a file, from the top: the preferred
// application marked as the default, a separator, a disabled header, the
// other applications indented, and for CSV files a separator and the
// raw-text item (at the very top when raw text is the preferred choice).
class OpenWithMenuBuilder
{
public:
    struct Item {
        enum class Kind { Application, Separator, Header, RawText };
        Kind kind = Kind::Application;
        QString title;
        QString iconName;
        int tag = -1; // index into the application values; -1 for items that cannot be chosen
        int indentation = 0;
        bool enabled = true;
    };
    struct Menu {
        QList<Item> items;
        // The value sent for the item of each tag: an application, or "txt".
        QStringList applications;
    };

    // The preferred value that stands for raw text.
    static QString rawText() { return QStringLiteral("txt"); }

    // None when no application can open the file.
    static std::optional<Menu> build(
        const QString &filePath, const QString &preferred, OpenWithApplications &applications);

    // Sorts by name without regard to case; of one application in several
    // versions, the higher version texts (compared as texts) come first with
    // their version in parentheses; one found twice with the same version is
    // kept once, preferably not from a mounted volume.
    static QList<OpenWithApplicationInfo> sorted(QList<OpenWithApplicationInfo> infos);
};
