#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QString>
#include <QStringList>

// One application that can open a file, as the open-with menu lists it.
struct OpenWithApplicationInfo {
    QString path; // what identifies the application (its desktop entry); empty: not listed
    QString iconName; // a name of the icon theme, or an icon file
    QString displayName;
    QString version;
    bool isDefault = false;
};

// The applications the desktop knows for a file. The current one reads the
// desktop entries of the XDG data folders; tests install scripted ones.
class OpenWithApplications : public KLProcessWide<OpenWithApplications>
{
public:
    virtual ~OpenWithApplications();
    // Every application that can open the file, in the desktop's order.
    virtual QStringList applicationsForFile(const QString &filePath) = 0;
    // The description of the application at a path (a path that names no
    // application gets its last path component as name and version "1.0").
    virtual OpenWithApplicationInfo infosForPath(const QString &path) = 0;

    // The desktop-entry reader.
    static OpenWithApplications &fallback();
};
