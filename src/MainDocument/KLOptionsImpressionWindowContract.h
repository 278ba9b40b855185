#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class MyDocument;

// The option dialogs of a printed card ("OptionsFiches") and of a family
// book ("OptionsLivres") for a person and one of its unions (0: none). Once
// the document is produced, or the dialog cancelled, they call
// MyDocument::retourCreationFiche() or MyDocument::retourCreationLivre().
class KLOptionsFichesWindow : public KLDocumentWindowHandle
{
};

class KLOptionsLivresWindow : public KLDocumentWindowHandle
{
};

class KLOptionsFichesWindowMaker : public KLWindowMakerSlot<KLOptionsFichesWindowMaker>
{
public:
    virtual std::unique_ptr<KLOptionsFichesWindow> make(MyDocument &document, qint64 indiID, qint64 unionID)
        = 0;
};

class KLOptionsLivresWindowMaker : public KLWindowMakerSlot<KLOptionsLivresWindowMaker>
{
public:
    virtual std::unique_ptr<KLOptionsLivresWindow> make(MyDocument &document, qint64 indiID, qint64 unionID)
        = 0;
};
