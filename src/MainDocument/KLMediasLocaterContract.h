#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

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
};

class KLMediasLocaterMaker : public KLWindowMakerSlot<KLMediasLocaterMaker>
{
public:
    // A locater for the document's media.
    virtual std::unique_ptr<KLMediasLocater> make(MyDocument &document) = 0;
};
