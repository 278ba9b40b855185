#pragma once

#include "MainDocument/KLMediasLocaterContract.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class KLHudAttenteWinController;
class MyDocument;

struct KLMediasLocaterTimings {
    // The waiting overlay's fades; without them it shows and goes at once
    // and what waited for a fade runs on the next turn of the event loop.
    bool fades = true;
};

// The missing-media locater of a document: the open panels, the question of
// the path mode, the waiting overlay during a search and the folder mode's
// report. The searching itself is KLMediasLocaterSearch's.
//
// A search starts once the overlay has faded in and the report comes once
// it has faded out. The locater serves one entry operation and is kept by
// whoever made it (the document, the GEDCOM import) until it is done;
// destroyed earlier, the answers still to come do nothing.
class KLMediasLocaterController : public QObject, public KLMediasLocater
{
    Q_OBJECT
public:
    using Timings = KLMediasLocaterTimings;

    explicit KLMediasLocaterController(MyDocument &document, Timings timings = {});
    ~KLMediasLocaterController() override;

    void locateMediaWithMedia(const KLMedia &media) override;
    void locateMediaWithFolder(std::function<void()> done = {}) override;

    // The panel's filter: every entry with the second pop-up item, else
    // folders and the files named like the missing one (any case).
    bool panelShouldEnablePath(const QString &path) const;
    // The pop-up's item: 1 lets every file be chosen.
    void changeMode(int index);
    bool admit() const { return m_admit; }

    // The overlay while a search runs, else null.
    KLHudAttenteWinController *waitingOverlay() const { return m_panelSpinningHUD.get(); }

    // Makes the document's locater.
    class Maker : public KLMediasLocaterMaker
    {
    public:
        std::unique_ptr<KLMediasLocater> make(MyDocument &document) override;
        void setTimings(Timings timings) { m_timings = timings; }

    private:
        Timings m_timings;
    };

private:
    void answerOtherMedia(int button, qint64 mediaID, const QString &chosen);
    void showWaitingOverlay();
    void animationDidStop(const QString &name);
    // Without fades: the end of the fade of that name on the next turn.
    void fadeEndsLater(const QString &name);
    // The search of the current mode, under the overlay.
    void runSearch();
    void end();

    MyDocument &m_document;
    Timings m_timings;
    // Path mode: the stored path of the media being located; folder mode: empty.
    QString m_currentImagePath;
    qint64 m_currentMediaID = 0;
    QString m_chosenPath;
    std::unique_ptr<KLHudAttenteWinController> m_panelSpinningHUD;
    bool m_localizeWithFolder = false;
    bool m_admit = false;
    qint64 m_remplacement = 0;
    std::function<void()> m_done;
};
