#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <functional>
#include <memory>

class KLMedia;
class MyDocument;

// Finds again the file of a media that has gone missing.
class KLMediasLocater
{
public:
    virtual ~KLMediasLocater() = default;
    // Lets the user choose the missing file, stores its new path, then
    // offers to relink the other missing media by rewriting the same path
    // prefix.
    virtual void locateMediaWithMedia(const KLMedia &media) = 0;
    // Lets the user choose a folder, then relinks every media whose copy in
    // the family file is missing to a file found in that folder, and reports
    // how many were. `done` runs once the run has ended, the report
    // answered (at once when the user cancels).
    virtual void locateMediaWithFolder(std::function<void()> done = {}) = 0;
};

class KLMediasLocaterMaker : public KLWindowMakerSlot<KLMediasLocaterMaker>
{
public:
    // A locater for the document's media.
    virtual std::unique_ptr<KLMediasLocater> make(MyDocument &document) = 0;
};
