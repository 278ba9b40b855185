#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class MyDocument;

// The dictionary windows of a document: surnames, first names, professions,
// places, sources and media. The document makes each one on first use and
// keeps it for its whole life; a later command brings it forward as it is.
class KLDicoWindow : public KLDocumentWindowHandle
{
public:
    // True when an edit in the window cannot end now (it says why); the
    // document then stays where it is.
    virtual bool cancelLeave() { return false; }
};

class KLDicoLieuxWindow : public KLDicoWindow
{
public:
    // Clears the search, runs it again, selects the place and scrolls to it.
    virtual void selectLieuWithId(qint64 codeID) { (void)codeID; }
};

class KLDicoSourcesWindow : public KLDicoWindow
{
public:
    // Clears the search, runs it again, selects the source and scrolls to it.
    virtual void selectSourceById(qint64 codeID) { (void)codeID; }
};

class KLDicoMediasWindow : public KLDicoWindow
{
public:
    // Selects the media in list or grid mode (clearing the filters when it
    // is not listed) and focuses the window.
    virtual void selectMediaWithId(qint64 codeID) { (void)codeID; }
};

// One maker per dictionary, each installed by the part that builds it.
template <class Window, int Kind>
class KLDicoWindowMakerOf : public KLWindowMakerSlot<KLDicoWindowMakerOf<Window, Kind>>
{
public:
    using WindowType = Window;
    virtual std::unique_ptr<Window> make(MyDocument &document) = 0;
};

using KLDicoNomsWindowMaker = KLDicoWindowMakerOf<KLDicoWindow, 0>;
using KLDicoPrenomsWindowMaker = KLDicoWindowMakerOf<KLDicoWindow, 1>;
using KLDicoProfessionsWindowMaker = KLDicoWindowMakerOf<KLDicoWindow, 2>;
using KLDicoLieuxWindowMaker = KLDicoWindowMakerOf<KLDicoLieuxWindow, 3>;
using KLDicoSourcesWindowMaker = KLDicoWindowMakerOf<KLDicoSourcesWindow, 4>;
using KLDicoMediasWindowMaker = KLDicoWindowMakerOf<KLDicoMediasWindow, 5>;
