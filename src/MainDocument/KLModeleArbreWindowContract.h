#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class MyDocument;

// The new-tree chooser ("ChoixModeleArbre") with the list of tree types: on
// validation or abandon it calls MyDocument::retourCreationArbre().
class KLModeleArbreWindow : public KLDocumentWindowHandle
{
};

class KLModeleArbreWindowMaker : public KLWindowMakerSlot<KLModeleArbreWindowMaker>
{
public:
    // typeArbre: the tree category (the document passes 0).
    virtual std::unique_ptr<KLModeleArbreWindow> make(MyDocument &document, int typeArbre) = 0;
};
