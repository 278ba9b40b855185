#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class KLMedia;
class MyDocument;
class QWidget;

// Whoever opens the edit window of one media and hears its answer.
class KLSaisieMediaDelegate
{
public:
    virtual ~KLSaisieMediaDelegate() = default;
    // OK or Cancel: changed is true when OK saved something (the media's
    // date, privacy, note or file), false after Cancel or an OK that found
    // nothing changed. The owner then closes the level it opened the window
    // at, calls invalidate, drops the window and, when changed, marks the
    // document edited and reloads its list. The owner may drop the window
    // inside this call.
    virtual void didEditMediaWithChange(bool changed) = 0;
};

// The edit window of one media: the media large and zoomable, its date,
// note and privacy, a preview of image effects, opening the file and
// choosing a replacement file. Nothing is written before OK.
class KLSaisieMediaWindow : public KLDocumentWindowHandle
{
public:
    // Opens the window fake-modal over a window of the owner: the first
    // level over an ordinary window, the second over a window that is
    // itself fake-modal (the source entry window).
    virtual void openModalFirstLevelWithOwner(QWidget *owner) = 0;
    virtual void openModalSecondLevelWithOwner(QWidget *owner) = 0;
    virtual void closeModalSecondLevel() = 0;
    // Forgets the document, the delegate and the media; harmless twice.
    virtual void invalidate() = 0;
};

// Makes the edit window, so that window code elsewhere opens it without
// including its header. Typical use by an owner that implements
// KLSaisieMediaDelegate and keeps at most one such window:
//
//     if (!m_editMedia) {
//         KLSaisieMediaWindowMaker *maker = KLSaisieMediaWindowMaker::current();
//         if (!maker)
//             return KLAppControllerServices::showUnderDevelopment();
//         m_editMedia = maker->make(document, media, this);
//         m_editMedia->openModalFirstLevelWithOwner(ownWindow);
//     }
//     m_editMedia->show();
//     ...
//     void didEditMediaWithChange(bool changed) override
//     {
//         m_editMedia->closeModalFirstLevel();
//         m_editMedia->invalidate();
//         m_editMedia.reset();   // the window itself goes once its event is over
//         if (changed) { mark the document edited, reload the list }
//     }
//
// The program installs its maker at start-up; none is installed in core-only
// tests.
class KLSaisieMediaWindowMaker : public KLWindowMakerSlot<KLSaisieMediaWindowMaker>
{
public:
    // The window of the media (a copy of it is kept), answering the delegate
    // (none: OK and Cancel do nothing).
    virtual std::unique_ptr<KLSaisieMediaWindow> make(
        MyDocument &document, const KLMedia &media, KLSaisieMediaDelegate *delegate)
        = 0;
};
