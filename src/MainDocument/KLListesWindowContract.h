#pragma once

#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLDocumentWindowMakers.h"

#include <QList>
#include <QUrl>

#include <memory>

class MyDocument;

// The kinds of list a document opens, each with its own list model rooted on
// a person: all individuals, ancestors, descendants, events, birthdays,
// unions, and the flash list.
enum class KLListeKind { Individus, Ascendance, Descendance, Evenements, Anniversaire, Unions, Eclair };

// A list window ("Listes"). The document keeps every open one in its
// controllerListe, asks them when it closes, and is told
// MyDocument::closeWindowListes(window) when the user closes one. close()
// closes the window without telling the document again.
class KLListesWindow : public KLDocumentWindowHandle, public KLDocumentListWindow
{
public:
    void show() override = 0;
    void close() override = 0;
    // True when the user cancels the offer to save the list's unsaved
    // settings (the list cannot be left).
    bool cancelLeaveListe() override { return false; }
    // Limits the list to those individuals.
    virtual void makeListeWithIndiInArray(const QList<qint64> &codeIDs) { (void)codeIDs; }
};

class KLListesWindowMaker : public KLWindowMakerSlot<KLListesWindowMaker>
{
public:
    // The list model of that kind rooted on the person (racineID) with its
    // window, set up from the preset file when one is given (a URL of a
    // saved list preset), or with the default settings of the kind.
    virtual std::unique_ptr<KLListesWindow> make(
        MyDocument &document, KLListeKind kind, qint64 racineID, const QUrl &presetFile)
        = 0;
};

// The search-by-number window ("rechercheNum"): it calls
// MyDocument::closeRechercheParNumero() when it closes.
class KLRechercheNumeroWindow : public KLDocumentWindowHandle
{
};

class KLRechercheNumeroWindowMaker : public KLWindowMakerSlot<KLRechercheNumeroWindowMaker>
{
public:
    virtual std::unique_ptr<KLRechercheNumeroWindow> make(MyDocument &document) = 0;
};
