#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <functional>
#include <memory>

class MyDocument;

// The sheet of a family file's user-defined field definitions, shown over
// the document's main window. Changes are stored as they are made; the
// sheet tells its end through the call given to its maker, once.
class KLOptionsChampsUtilWindow : public KLDocumentWindowHandle
{
};

class KLOptionsChampsUtilWindowMaker : public KLWindowMakerSlot<KLOptionsChampsUtilWindowMaker>
{
public:
    // The sheet of the document, begun on the document's main window; null
    // when it cannot open now (an entry is up elsewhere: the user is told).
    virtual std::unique_ptr<KLOptionsChampsUtilWindow> make(MyDocument &document, std::function<void()> ended)
        = 0;
};
