#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class MyDocument;

// Who is told of the end of a merge: true when it was validated, false when
// cancelled.
class KLFusionOriginOwner
{
public:
    virtual ~KLFusionOriginOwner() = default;
    virtual void retourFusionWithValid(bool valid) = 0;
};

// The merge window of two individuals ("Fusion"). When the merge is
// validated or cancelled it shows the summary of the centre person and tells
// its origin owner; it touches nothing of itself afterwards (the document may
// close and drop it then).
class KLFusionWindow : public KLDocumentWindowHandle
{
public:
    virtual void setOriginOwner(KLFusionOriginOwner *owner) { (void)owner; }
};

class KLFusionWindowMaker : public KLWindowMakerSlot<KLFusionWindowMaker>
{
public:
    // The window with its two individuals not yet set.
    virtual std::unique_ptr<KLFusionWindow> make(MyDocument &document) = 0;
    // The window for those two individuals.
    virtual std::unique_ptr<KLFusionWindow> make(qint64 codeID1, qint64 codeID2, MyDocument &document) = 0;
};
