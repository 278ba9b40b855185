#pragma once

#include <QString>

// The names of the media actions that the items of a media's context menu
// call back. The controller that shows the media performs all of them but
// the reveal, which the application controller does.
namespace KLMediaActions
{

inline const QString revealInFinder = QStringLiteral("revealInFinder");
inline const QString togglePreviewPanel = QStringLiteral("togglePreviewPanel");
inline const QString localisation = QStringLiteral("localisation");
inline const QString extract1media = QStringLiteral("extract1media");
inline const QString replaceMedia = QStringLiteral("replaceMedia");
inline const QString removeMedia = QStringLiteral("removeMedia");
inline const QString newMedia = QStringLiteral("newMedia");

} // namespace KLMediaActions

// A window that shows media (entry window, viewer, palette, dictionary) as
// the media context menu sees it: what kind of window it is, and which of
// the media actions it implements.
class KLMediaMenuTarget
{
public:
    enum class Kind {
        // The media entry window of a record; it gives the owner's title.
        MediaEntryWindow,
        MediaViewer,
        // The source entry window: its media commands stay usable while
        // an entry window is fake-modal, since it is usually that window.
        SourceEntryWindow,
        Other,
    };

    virtual ~KLMediaMenuTarget() = default;

    virtual Kind mediaMenuKind() const { return Kind::Other; }
    // The title of the record that owns the media (media entry window).
    virtual QString titreOwner() const { return {}; }
    // True when the window implements the action (a KLMediaActions name).
    virtual bool respondsToMediaAction(const QString &action) const = 0;
    // Runs the action on the media's file path (empty for none).
    virtual void performMediaAction(const QString &action, const QString &mediaPath) = 0;
};
