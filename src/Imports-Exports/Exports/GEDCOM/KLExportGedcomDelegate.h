#pragma once

#include <QString>

// What the GEDCOM writer tells the window that runs it, and asks it. Every
// operation has a default, so that a run without a window needs none. The
// writer calls them on the thread it runs on; a window's version passes
// them to the GUI thread.
class KLExportGedcomDelegate
{
public:
    virtual ~KLExportGedcomDelegate();

    // 0 the whole file, 1 the ancestors, 2 the descendants, 3 both.
    virtual int typeExportBranches() { return 0; }
    // The root of the branches (0: the file's root person).
    virtual qint64 personnageCentralId() { return 0; }
    // -2 the run starts, 0 to 100 done, -5 the run ended or is cancelled.
    virtual void progressGedcom(double) { }
    virtual void appShouldAbortImportGedcom() { }
    virtual void didSaveGedcom() { }
    virtual void didSaveGedcomWithEncodingChangeMessage(const QString &) { }
    virtual void showNewFileAtPath(const QString &, const QString &) { }
    virtual void exportDidFinish() { }
};
