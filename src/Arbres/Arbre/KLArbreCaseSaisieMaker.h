#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <QList>

#include <functional>
#include <memory>

class KLArbreCaseIndividuView;
class KLArbreFrameContenuChamp;

// The maker of the box text dialog, which edits the texts of a person box,
// one tab per text frame. Core holds no widget: the windows layer installs
// the maker (setCurrent); while none is installed, editing a box shows the
// under-development alert.
class KLArbreCaseSaisieMaker : public KLWindowMakerSlot<KLArbreCaseSaisieMaker>
{
public:
    // For each text frame of the box, in the order of its arrayFrames,
    // copies of the fields whose text changed, taken before the change.
    using Modifications = QList<QList<std::shared_ptr<KLArbreFrameContenuChamp>>>;

    // What the dialog answers when it closes.
    struct Resultat {
        // Closed with its validate button (false: cancelled, nothing changed).
        bool valide = false;
        // Some text changed; the dialog has written the new texts into the
        // box's fields and marked them modified.
        bool caseModified = false;
        Modifications arrayModifs;
    };
    using Completion = std::function<void(const Resultat &)>;

    ~KLArbreCaseSaisieMaker() override = default;

    // Opens the dialog on the box, centred, fake-modal (no nested event
    // loop), and calls done once when it closes.
    virtual void openSaisieCase(KLArbreCaseIndividuView &caseView, Completion done) = 0;
};
