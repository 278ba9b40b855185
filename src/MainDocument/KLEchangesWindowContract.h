#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <QString>

#include <functional>
#include <memory>

class MyDocument;

// The windows of the exchanges of a family file: the GEDCOM import and
// export, the import of another family file, the export of a selection to a
// new family file, and the export to and the person search in the publishing
// application.
//
// An exchange window runs window-modal over the document's main window and
// never blocks: open() shows it and returns at once; the window does its work
// (on worker threads, reporting its progress itself) and, when it ends, calls
// the completion once with its response: KLModalResponseStop when the work
// has ended or the user has closed the window, KLModalResponseAbort when an
// import had to be abandoned. The document then closes the window and
// destroys the handle, so the window calls the completion as its last act
// (a window over widgets lets its dialog go later, with deleteLater).

// The responses of an exchange window.
inline constexpr int KLModalResponseStop = -1000;
inline constexpr int KLModalResponseAbort = -1001;

class KLExchangeWindow : public KLDocumentWindowHandle
{
public:
    using Completion = std::function<void(int response)>;
    // Shows the window modal to the document's main window; done gets the
    // response once, when the window ends.
    virtual void open(Completion done) = 0;
};

// The import of a GEDCOM file into the open family file. The window resolves
// links of the path and runs the import when the user starts it; it ends with
// KLModalResponseAbort when the import must be abandoned.
class KLImportGedcomController : public KLExchangeWindow
{
public:
    // True when the user cancelled the running import; false when no import
    // ran or it was not cancelled.
    virtual bool isImportCancelled() const = 0;
};

class KLImportGedcomControllerMaker : public KLWindowMakerSlot<KLImportGedcomControllerMaker>
{
public:
    // The window for the document and the file-system path of a ".ged" file.
    virtual std::unique_ptr<KLImportGedcomController> make(MyDocument &document, const QString &gedPath) = 0;
};

// The GEDCOM export: the window asks for the target file itself and ends when
// the export has finished or the user cancels.
class KLExportGedcomController : public KLExchangeWindow
{
};

class KLExportGedcomControllerMaker : public KLWindowMakerSlot<KLExportGedcomControllerMaker>
{
public:
    virtual std::unique_ptr<KLExportGedcomController> make(MyDocument &document) = 0;
};

// The import of another family file into the open one; ends when the import
// has ended.
class KLImportKinloomController : public KLExchangeWindow
{
};

class KLImportKinloomControllerMaker : public KLWindowMakerSlot<KLImportKinloomControllerMaker>
{
public:
    // The window for the document and the path of the other family file's
    // package; null when that file's database cannot be opened.
    virtual std::unique_ptr<KLImportKinloomController> make(MyDocument &document, const QString &kinloomPath)
        = 0;
};

// The export of a selection of persons to a new family file; ends when the
// user closes or cancels it.
class KLExportKinloomController : public KLExchangeWindow
{
};

class KLExportKinloomControllerMaker : public KLWindowMakerSlot<KLExportKinloomControllerMaker>
{
public:
    virtual std::unique_ptr<KLExportKinloomController> make(MyDocument &document) = 0;
};

// The export to the publishing application; ends when the export ends or is
// cancelled.
class KLExportQZController : public KLExchangeWindow
{
};

class KLExportQZControllerMaker : public KLWindowMakerSlot<KLExportQZControllerMaker>
{
public:
    virtual std::unique_ptr<KLExportQZController> make(MyDocument &document) = 0;
};

// The person search in the publishing application: an ordinary window (not
// modal) whose search button sends a search for the centre person to that
// application. When it closes it calls MyDocument::retourRechercheQZ as
// its last act: the document closes and destroys it there.
class KLRechercherQZController : public KLDocumentWindowHandle
{
};

class KLRechercherQZControllerMaker : public KLWindowMakerSlot<KLRechercherQZControllerMaker>
{
public:
    virtual std::unique_ptr<KLRechercherQZController> make(MyDocument &document) = 0;
};
