#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <QtGlobal>

#include <memory>

class MyDocument;

// The record whose media a media window shows: its kind and its identifier
// (0: none).
struct KLMediaOwner {
    enum class Kind {
        Individu,
        Union,
        Evenement,
        Lieu,
        Nom,
        Prenom,
        Source,
        Profession,
    };
    Kind kind = Kind::Individu;
    qint64 codeID = 0;
};

// The window of every media of one owner: thumbnails, the current media
// large, and its date, comment and privacy. The host that opened it keeps
// it and shows later owners in the same window.
class KLSaisieMediasWindow : public KLDocumentWindowHandle
{
public:
    // Shows another owner, on its media of that index (the first when the
    // index is past the end).
    virtual void changeOwner(const KLMediaOwner &owner, qint64 selectedIndex) = 0;
};

class KLSaisieMediasWindowMaker : public KLWindowMakerSlot<KLSaisieMediasWindowMaker>
{
public:
    virtual std::unique_ptr<KLSaisieMediasWindow> make(
        MyDocument &document, const KLMediaOwner &owner, qint64 selectedIndex)
        = 0;
};
