#pragma once

#include "Database/Objets DB/KLMedia.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

template <typename T> class QFutureWatcher;

// The ordered media of one owner, as the media strip shows them and its
// slideshow plays them. The strip replaces the whole list on each reload.
//
// Preloading keeps the slideshow's changes of picture from waiting on the
// disk without holding a full picture per media: a pass decodes the pictures
// of a small window (the shown media and the few after it, wrapping) at the
// slideshow's size, on pool threads. Only the file paths, read here on the
// list's thread, go to the pool; the media themselves and the database stay
// on the list's thread, and the decoded pictures come back queued. A media
// whose file is missing, or is not a picture, gets its replacement picture
// here at once. Replacing the media or destroying the list drops the pass.
class KLMediaListe : public QObject
{
    Q_OBJECT
public:
    // How many media after the shown one are kept decoded.
    static constexpr qsizetype kPreloadAhead = 3;
    // The size pictures are decoded at until the slideshow gives its own.
    static constexpr QSize kDefaultPreloadSize { 1024, 768 };
    // Decoding is refused beyond these (a damaged or hostile file).
    static constexpr int kMaxSourceSide = 40000;
    static constexpr qint64 kMaxSourcePixels = qint64(400) * 1000 * 1000;
    static constexpr int kMaxPreloadSide = 8192;

    explicit KLMediaListe(const QList<KLMedia> &medias = {}, QObject *parent = nullptr);
    ~KLMediaListe() override;

    qsizetype count() const { return m_medias.size(); }
    // The index must lie within the list.
    KLMedia &mediaAtIndex(qsizetype index) { return m_medias[index]; }
    const KLMedia &mediaAtIndex(qsizetype index) const { return m_medias.at(index); }
    // The media's full picture (KLMedia::fullImage, kept by the media).
    QImage imageAtIndex(qsizetype index);
    QString pathAtIndex(qsizetype index) const { return m_medias.at(index).originalFilePath(); }
    // The position of the first media with the identifier; -1 when none.
    qsizetype indexOfMediaId(qint64 codeID) const;

    const QList<KLMedia> &arrMedias() const { return m_medias; }
    // Takes the media in place of the list's; a running pass and the decoded
    // pictures are dropped, and preloading stops until startRefresh.
    void setArrMedias(const QList<KLMedia> &medias);

    // Starts preloading: a pass over the window's pictures not yet decoded,
    // unless a pass is running. Once started, moving the window or changing
    // the size starts the passes that follow by itself.
    void startRefresh();
    bool inRefresh() const { return m_inRefresh; }

    // The slideshow's size: pictures are decoded to fit in it (never
    // enlarged). A new size drops the pictures decoded at the former one.
    void setPreloadSize(const QSize &size);
    QSize preloadSize() const { return m_preloadSize; }
    // The media on screen: the window is it and the kPreloadAhead after it.
    // Pictures outside the window are forgotten.
    void setShownIndex(qsizetype index);
    qsizetype shownIndex() const { return m_shownIndex; }

    // A picture ready at the preload size, or a null image when it is not
    // (yet) decoded.
    QImage preloadedImageAtIndex(qsizetype index) const { return m_preloaded.value(index); }
    // The picture of the media at the preload size: the preloaded one, else
    // decoded now (and kept while it is in the window). Null for a bad index.
    QImage slideshowImageAtIndex(qsizetype index);

    // Decodes the picture file to fit in the size (never enlarged), bounded;
    // a null image when the file does not decode. Safe on any thread.
    static QImage decodeImageFile(const QString &path, const QSize &size);

signals:
    void imagePreloaded(qsizetype index);
    void refreshFinished();

private:
    // One picture of a pass: the job sent to the pool, then its result.
    struct Decoded {
        qsizetype index = -1;
        QString path; // the file to decode, when image is null
        QImage image; // ready without decoding, or the decoded picture
    };
    // The indices of the window, the shown one first.
    QList<qsizetype> windowIndices() const;
    bool inWindow(qsizetype index) const;
    // The picture a media gets without decoding (missing file, not a
    // picture); null when its package copy is to be decoded, with the path.
    QImage imageWithoutDecoding(qsizetype index, QString *path);
    void startPass();
    void cancelPass();
    void takeResult(const Decoded &result);
    void finishPass();
    void forgetOutsideWindow();

    QList<KLMedia> m_medias;
    QHash<qsizetype, QImage> m_preloaded;
    QSize m_preloadSize = kDefaultPreloadSize;
    qsizetype m_shownIndex = 0;
    bool m_inRefresh = false;
    // startRefresh was called: the window's later moves start passes.
    bool m_preloading = false;
    // The window moved or the size changed during the pass.
    bool m_passOutdated = false;
    quint64 m_generation = 0;
    QFuture<Decoded> m_future;
    std::unique_ptr<QFutureWatcher<Decoded>> m_watcher;
};
