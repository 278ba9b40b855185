#pragma once

#include "Database/Objets DB/KLMedia.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <optional>

class MyDocument;
class QLabel;
class QPushButton;
class QWidget;

// The strip that offers to relink a media whose file is missing (layout
// "BandeletteMedia": a message, then "Locate" and "Replace"). It stays
// hidden while the file the media was made from is where its record says;
// its host places it beside the media's display and asks again on every
// change of the media or of the display's size.
class KLBandeletteMediaController : public QObject
{
    Q_OBJECT
public:
    explicit KLBandeletteMediaController(MyDocument *document, QObject *parent = nullptr);
    ~KLBandeletteMediaController() override;

    // The strip's view, hidden at first; the host puts it in its layout and
    // owns it from then on.
    QWidget *view() const { return m_view; }
    QLabel *txtLoc() const { return m_message; }
    QPushButton *locateButton() const { return m_locate; }
    QPushButton *replaceButton() const { return m_replace; }

    // Keeps the media (none: no media) and shows the strip when its file is
    // missing and the display area calls for it; true when shown.
    bool useBandeletteMedia(const KLMedia *media, const QRectF &displayArea);

    // The buttons: the document's locater on the media; a replacement file
    // chosen and put in place at once (no undo).
    void localisation();
    void replaceMedia();

    const std::optional<KLMedia> &leMedia() const { return m_media; }
    void setLeMedia(const KLMedia *media);
    MyDocument *mainDocument() const { return m_document; }
    void setMainDocument(MyDocument *document) { m_document = document; }

private:
    void buildView();

    QPointer<MyDocument> m_document;
    std::optional<KLMedia> m_media;
    QPointer<QWidget> m_view;
    QLabel *m_message = nullptr;
    QPushButton *m_locate = nullptr;
    QPushButton *m_replace = nullptr;
};
