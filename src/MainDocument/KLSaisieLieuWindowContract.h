#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class KLLieu;
class MyDocument;

// Whoever opened a place entry window and hears of its end: the completion
// of a place field, the place picker.
class KLSaisieLieuOwner
{
public:
    virtual ~KLSaisieLieuOwner() = default;
    // The window was validated (the saved place's identifier) or cancelled (0).
    virtual void retourSaisieLieu(qint64 codeID) = 0;
};

// The place entry window. Made for a document and a place identifier (-5
// starts a new place: media links of the pending place are kept under -5
// until it is saved or cancelled), it edits the place it is given and, when
// it is validated or cancelled, calls its origin owner's retourSaisieLieu.
class KLSaisieLieuWindow : public KLDocumentWindowHandle
{
public:
    using OwnerType = KLSaisieLieuOwner;
    // The place to edit; for a new place, its town is the text typed in the field.
    virtual void setLeLieu(const KLLieu &lieu) = 0;
    // The object to call back when the window ends.
    virtual void setOriginOwner(KLSaisieLieuOwner *owner) = 0;
    // A choice in the window's own town field: a positive identifier loads
    // that place of the file into the window, zero or negative builds the
    // gazetteer town whose identifier is the opposite value; the window keeps
    // the place's own identifier.
    virtual void completionDidChangeField(qint64 idSelectedElt) { (void)idSelectedElt; }
    // Opens the window as the second level of the fake-modal state (its
    // owner is itself a fake-modal window), and ends that level.
    virtual void openModalSecondLevel() { }
    virtual void closeModalSecondLevel() { }
};

class KLSaisieLieuWindowMaker : public KLWindowMakerSlot<KLSaisieLieuWindowMaker>
{
public:
    using WindowType = KLSaisieLieuWindow;
    static constexpr qint64 kNouveauLieu = -5;
    // The window for the document on the place of the identifier
    // (kNouveauLieu for a new place).
    virtual std::unique_ptr<KLSaisieLieuWindow> make(MyDocument &document, qint64 codeIDLieu) = 0;
};
