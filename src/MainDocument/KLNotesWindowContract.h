#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class MyDocument;

// The notes window of the centre person: the person's note and one note per
// union, opened on one union. It calls MyDocument::retourSaisieNotes when it
// closes.
class KLNotesWindow : public KLDocumentWindowHandle
{
};

class KLNotesWindowMaker : public KLWindowMakerSlot<KLNotesWindowMaker>
{
public:
    // selectedUnion: the index of the union shown first among the centre
    // person's unions, -1 for none.
    virtual std::unique_ptr<KLNotesWindow> make(MyDocument &document, int selectedUnion) = 0;
};
