#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class MyDocument;

// Whoever opened a source window and hears of its end: the sources palette,
// the event panel, a citation list, the quick-entry panels.
class KLSaisieSourceOwner
{
public:
    virtual ~KLSaisieSourceOwner() = default;
    // No map after a cancel; {"CodeID"} when validation found nothing to
    // save; {"CodeID", "Citation"} after a save. "CodeID" is the source's
    // identifier (a qint64), "Citation" the citation field's text without
    // the spaces and tabs at both ends. The owner closes the window, at the
    // level at which it opened it.
    virtual void retourSaisieSource(const std::optional<QVariantMap> &retour) = 0;
};

// The source window. Made for a document and a source identifier (-6 starts
// a new source: media attached meanwhile are linked to the temporary owner -6
// until it is saved, and dropped on cancel), it edits the source, its note,
// its media and the text of the citation the opener is changing.
class KLSaisieSourceWindow : public KLDocumentWindowHandle
{
public:
    using OwnerType = KLSaisieSourceOwner;
    // The object to call back when the window ends.
    virtual void setOriginOwner(KLSaisieSourceOwner *owner) = 0;
    // The text of the citation being edited (empty when there is none).
    virtual void setCitation(const QString &citation) { (void)citation; }
    // Opens the window as the second level of the fake-modal state (its
    // owner is itself a fake-modal window), and ends that level.
    virtual void openModalSecondLevel() { }
    virtual void closeModalSecondLevel() { }
};

class KLSaisieSourceWindowMaker : public KLWindowMakerSlot<KLSaisieSourceWindowMaker>
{
public:
    using WindowType = KLSaisieSourceWindow;
    static constexpr qint64 kNouvelleSource = -6;
    // The window for the document on the source of the identifier
    // (kNouvelleSource for a new source).
    virtual std::unique_ptr<KLSaisieSourceWindow> make(MyDocument &document, qint64 codeIDSource) = 0;
};
