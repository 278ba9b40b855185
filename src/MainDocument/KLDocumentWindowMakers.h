#pragma once

#include <QString>

// The windows that the document opens for other parts of the program (the
// new-person window, the union information, lists, dictionaries, exchanges
// and the rest). Core holds no widget: each such window is seen through a
// small interface deriving from KLDocumentWindowHandle and is made by a
// maker of its own kind, installed once for the process by the part that
// builds the window. While no maker of a kind is installed, the command that
// would open that window shows the under-development alert instead.
//
// A window tells the document of its end through the document's return
// operation for it (didChooseNewIndi, retourInfosUnion, closeGestionDoublons
// and the like); the document then closes it and forgets it.

class KLDocumentWindowHandle
{
public:
    virtual ~KLDocumentWindowHandle();
    // Shows the window and brings it to the front.
    virtual void show() { }
    virtual void close() { }
    // Opens the window as the first level of the fake-modal state over the
    // document's main window, and ends that level.
    virtual void openModalFirstLevel() { }
    virtual void closeModalFirstLevel() { }
    // Places the window in the middle of the screen.
    virtual void centre() { }
    virtual void setTitle(const QString &title) { (void)title; }
};

// The one installed maker of a kind. A maker class derives from
// KLWindowMakerSlot<itself>, declares its make operation, and is installed
// with setCurrent (tests use KLInstalledWindowMaker, which puts the
// previous maker back when it goes).
template <class Maker> class KLWindowMakerSlot
{
public:
    virtual ~KLWindowMakerSlot() = default;
    // The installed maker, null when none is.
    static Maker *current() { return s_current; }
    // Installs a maker (null: none) and gives back the one it replaces.
    static Maker *setCurrent(Maker *maker)
    {
        Maker *previous = s_current;
        s_current = maker;
        return previous;
    }

private:
    static inline Maker *s_current = nullptr;
};

template <class Maker> class KLInstalledWindowMaker
{
public:
    explicit KLInstalledWindowMaker(Maker *maker)
        : m_previous(Maker::setCurrent(maker))
    {
    }
    ~KLInstalledWindowMaker() { Maker::setCurrent(m_previous); }
    KLInstalledWindowMaker(const KLInstalledWindowMaker &) = delete;
    KLInstalledWindowMaker &operator=(const KLInstalledWindowMaker &) = delete;

private:
    Maker *m_previous;
};
