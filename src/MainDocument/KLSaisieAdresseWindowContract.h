#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class MyDocument;

// The address window of the document: it edits one address of the family
// file and lists the persons linked to it. It tells the document of its end
// (validated or cancelled) through MyDocument::retourSaisieAdresse, which
// closes it.
class KLSaisieAdresseWindow : public KLDocumentWindowHandle
{
};

class KLSaisieAdresseWindowMaker : public KLWindowMakerSlot<KLSaisieAdresseWindowMaker>
{
public:
    // The window for the document on the address of the identifier.
    virtual std::unique_ptr<KLSaisieAdresseWindow> make(MyDocument &document, qint64 codeIDAdresse) = 0;
};
