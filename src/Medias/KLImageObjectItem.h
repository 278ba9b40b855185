#pragma once

// One media as an item of a thumbnail browser and of the preview panel.
//
// The media palette and the media dictionary build one item per listed
// media, the owner's media window one per link (codeIDLienMedia set), and
// the views that preview a single media one on demand. Creators set the
// identifiers, the path of the package copy and the caption; they touch no
// thumbnail, so that a list of many media is built without decoding any
// picture.
//
// The item holds its document weakly: a document that closes or goes away
// leaves its items without image. Owners call invalidate() on every item of
// a list they discard.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>

class MyDocument;

class KLImageObjectItem
{
public:
    // An item of the document: no path, image or title, both identifiers 0.
    explicit KLImageObjectItem(MyDocument *document = nullptr);

    // Forgets the document, the image, the path and the title.
    void invalidate();

    // The media's thumbnail (KLMedia::vignette: its stored thumbnail, the
    // picture of its file type, or the not-found picture), read on the
    // first call and kept: later calls answer the same image even when the
    // stored thumbnail changed. A null image when codeIDMedia is 0 or the
    // document is gone or closed.
    QImage imageRepresentation();
    // "<CodeID>-<stamp>": the media's identifier and the recorded
    // modification stamp of its file (KLMedia::dateModifFile), read from
    // the database on each call, so that it changes when the file was
    // replaced or updated and stays the same across reloads of a list.
    // Empty when codeIDMedia is 0 or the document is gone or closed.
    QString imageUID() const;
    const QString &imageTitle() const { return m_title; }

    // The package copy as a file URL, and its file name.
    QUrl previewItemURL() const;
    QString previewItemTitle() const;

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    // The media's package copy: "<package>/Media/#<CodeID>/<file name>".
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    // The link of an owner to the media in windows that show one owner's
    // media; 0 elsewhere.
    qint64 codeIDLienMedia() const { return m_codeIDLienMedia; }
    void setCodeIDLienMedia(qint64 codeID) { m_codeIDLienMedia = codeID; }
    qint64 codeIDMedia() const { return m_codeIDMedia; }
    void setCodeIDMedia(qint64 codeID) { m_codeIDMedia = codeID; }
    MyDocument *mainDocument() const;
    void setMainDocument(MyDocument *document);

private:
    // The document while it is there with its connection open.
    MyDocument *openDocument() const;

    QString m_path;
    QImage m_image;
    QString m_title;
    qint64 m_codeIDLienMedia = 0;
    qint64 m_codeIDMedia = 0;
    QPointer<MyDocument> m_mainDocument;
};
