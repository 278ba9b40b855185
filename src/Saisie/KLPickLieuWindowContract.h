#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class KLLieu;
class MyDocument;

// Whoever opened the place picker and receives its answer.
class KLPickLieuOwner
{
public:
    virtual ~KLPickLieuOwner() = default;
    // OK (the chosen place's identifier, 0 for none) or Cancel (0).
    virtual void didPickLieu(qint64 codeID) = 0;
    // The picker's new-place button.
    virtual void didClickNewLieu() = 0;
};

// The place picker: the places of the family file with a search field. It
// never closes itself: its owner ends its fake-modal level in answer to
// didPickLieu or didClickNewLieu.
class KLPickLieuWindow : public KLDocumentWindowHandle
{
public:
    // Second fake-modal level, over a window that is itself fake-modal.
    virtual void openModalSecondLevel() { }
    virtual void closeModalSecondLevel() { }
};

class KLPickLieuWindowMaker : public KLWindowMakerSlot<KLPickLieuWindowMaker>
{
public:
    // The picker for the document; selectedLieu is the place built from the
    // typed text, whose town is the first search.
    virtual std::unique_ptr<KLPickLieuWindow> make(
        MyDocument &document, KLPickLieuOwner &owner, const KLLieu &selectedLieu)
        = 0;
};
