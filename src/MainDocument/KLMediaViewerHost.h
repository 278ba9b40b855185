#pragma once

#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLSaisieMediasWindowContract.h"

#include <QObject>
#include <QPointer>

#include <memory>

// The media host of a record that the program makes while no media strip is
// installed: its view stays empty, and a double click on it opens the
// owner's media window when the owner has media. The window is made once,
// by the installed KLSaisieMediasWindowMaker, and later double clicks show
// whatever owner the host has then in that same window. It closes with the
// host.
class KLMediaViewerHost : public QObject, public KLMediaViewerInterface
{
public:
    // typeViewer: 0 a person, 1 a union, 2 an event.
    KLMediaViewerHost(MyDocument &document, int typeViewer, QObject *host);
    ~KLMediaViewerHost() override;

    static KLMediaOwner::Kind ownerKind(int typeViewer);

    // Opens the window on the present owner; false when the owner is none or
    // has no media, or no window maker is installed.
    bool openMediasWindow();
    KLSaisieMediasWindow *mediasWindow() const { return m_window.get(); }

    void invalidate() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<MyDocument> m_document;
    QPointer<QObject> m_host;
    KLMediaOwner::Kind m_kind;
    std::unique_ptr<KLSaisieMediasWindow> m_window;
};
