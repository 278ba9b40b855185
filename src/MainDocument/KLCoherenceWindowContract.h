#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class KLIndividu;
class MyDocument;

// The consistency window of a person ("ControleCoherence"): it calls
// MyDocument::closeControlerLaCoherence() when it closes.
class KLControleCoherenceWindow : public KLDocumentWindowHandle
{
};

class KLControleCoherenceWindowMaker : public KLWindowMakerSlot<KLControleCoherenceWindowMaker>
{
public:
    virtual std::unique_ptr<KLControleCoherenceWindow> make(
        MyDocument &document, const KLIndividu &indiReference)
        = 0;
};

// The duplicates window ("GestionDoublons") with its duplicate finder: it
// follows the changes of the family file and calls
// MyDocument::closeGestionDoublons() when it closes. It opens merges through
// MyDocument::fusionCoupleWithCodeID1, as their owner.
class KLGestionDoublonsWindow : public KLDocumentWindowHandle
{
public:
    // Shows the search-parameters sheet with its progress bar reset.
    virtual void showSheetPickRecherche() { }
};

class KLGestionDoublonsWindowMaker : public KLWindowMakerSlot<KLGestionDoublonsWindowMaker>
{
public:
    virtual std::unique_ptr<KLGestionDoublonsWindow> make(MyDocument &document) = 0;
};
