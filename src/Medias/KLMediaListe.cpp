/*
 * Holds an owner's media and keeps the few pictures a slideshow needs next decoded in memory.
 * Starting, moving the window or changing the size leads to startPass, which sends copies of paths
 * to a pool worker; results return queued through takeResult into m_preloaded, and finishPass
 * closes the pass or starts the next. Members are touched only on the list's thread. A generation
 * number, raised at each start and cancel, makes late signals of a dropped pass harmless.
 */
#include "Medias/KLMediaListe.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

KLMediaListe::KLMediaListe(const QList<KLMedia> &medias, QObject *parent)
    : QObject(parent)
    , m_medias(medias)
{
}

KLMediaListe::~KLMediaListe()
{
    cancelPass();
}

QImage KLMediaListe::imageAtIndex(qsizetype index)
{
    return m_medias[index].fullImage();
}

qsizetype KLMediaListe::indexOfMediaId(qint64 codeID) const
{
    for (qsizetype i = 0; i < m_medias.size(); ++i)
        if (m_medias.at(i).codeID() == codeID)
            return i;
    return -1;
}

void KLMediaListe::setArrMedias(const QList<KLMedia> &medias)
{
    // The pass goes first, then the pictures: they are keyed by position, so any left over would
    // be shown for another media.
    cancelPass();
    m_medias = medias;
    m_preloaded.clear();
    m_shownIndex = 0;
    m_preloading = false;
}

void KLMediaListe::startRefresh()
{
    // When the whole window is already decoded no pass starts, and refreshFinished is not emitted.
    m_preloading = true;
    if (!m_inRefresh)
        startPass();
}

void KLMediaListe::setPreloadSize(const QSize &size)
{
    QSize bounded = size.isEmpty() ? kDefaultPreloadSize : size;
    // Bounded before the comparison: 10000 x 5000 and 12000 x 5000 both become 8192 x 5000, so
    // going from one to the other drops nothing.
    bounded = bounded.boundedTo(QSize(kMaxPreloadSide, kMaxPreloadSide));
    if (bounded == m_preloadSize)
        return;
    m_preloadSize = bounded;
    m_preloaded.clear();
    // The running pass decodes at the former size: it is dropped.
    cancelPass();
    if (m_preloading)
        startPass();
}

void KLMediaListe::setShownIndex(qsizetype index)
{
    m_shownIndex = (index >= 0 && index < m_medias.size()) ? index : 0;
    forgetOutsideWindow();
    if (!m_preloading)
        return;
    // The running pass is not cancelled, as its window may overlap the new one; takeResult
    // discards what falls outside, and finishPass starts a pass for the rest.
    if (m_inRefresh)
        m_passOutdated = true;
    else
        startPass();
}

QImage KLMediaListe::slideshowImageAtIndex(qsizetype index)
{
    if (index < 0 || index >= m_medias.size())
        return {};
    if (const auto found = m_preloaded.constFind(index); found != m_preloaded.constEnd())
        return *found;
    QString path;
    QImage image = imageWithoutDecoding(index, &path);
    if (image.isNull())
        image = decodeImageFile(path, m_preloadSize);
    if (image.isNull())
        image = KLMedia::notFoundImage();
    // Kept only inside the window, so at most kPreloadAhead + 1 pictures are held. The
    // missing-file picture is kept too, which spares a new attempt at a bad file.
    if (inWindow(index))
        m_preloaded.insert(index, image);
    return image;
}

QImage KLMediaListe::decodeImageFile(const QString &path, const QSize &size)
{
    if (path.isEmpty() || size.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize source = reader.size();
    // Judged from the header, before any pixel is allocated. Both limits matter: 30000 x 20000
    // passes the side test but has 600 million pixels and is refused. The cast comes before the
    // product, which could overflow an int.
    if (!source.isValid() || source.isEmpty() || source.width() > kMaxSourceSide
        || source.height() > kMaxSourceSide || qint64(source.width()) * source.height() > kMaxSourcePixels)
        return {};
    // The reader scales before it turns the picture upright.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // A stored 4000 x 3000 turned by a quarter is 3000 x 4000 upright; in a 1024 x 768 box it fits
    // as 576 x 768, so the reader is asked for 768 x 576 and then turns it.
    const QSize upright = turned ? source.transposed() : source;
    const QSize box = size.boundedTo(QSize(kMaxPreloadSide, kMaxPreloadSide));
    QSize fitted = upright;
    // A very thin picture, such as 30000 x 10, would scale to a height of 0; at least one pixel is
    // kept.
    if (upright.width() > box.width() || upright.height() > box.height())
        fitted = upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(turned ? fitted.transposed() : fitted);
    return reader.read();
}

QList<qsizetype> KLMediaListe::windowIndices() const
{
    QList<qsizetype> indices;
    const qsizetype n = m_medias.size();
    // The bound on n avoids repeats in short lists: with 2 media and the second shown, the window
    // is 1, 0.
    for (qsizetype k = 0; k <= kPreloadAhead && k < n; ++k)
        indices.append((m_shownIndex + k) % n);
    return indices;
}

bool KLMediaListe::inWindow(qsizetype index) const
{
    const qsizetype n = m_medias.size();
    if (index < 0 || index >= n)
        return false;
    // Adding n keeps the distance positive across the end: with 10 media and 8 shown, index 1 is 3
    // ahead and inside, index 2 is 4 ahead and outside.
    const qsizetype ahead = (index - m_shownIndex + n) % n;
    return ahead <= kPreloadAhead;
}

QImage KLMediaListe::imageWithoutDecoding(qsizetype index, QString *path)
{
    KLMedia &media = m_medias[index];
    if (media.isImage() && media.mediaExists()) {
        *path = media.filePathInPackage();
        return {};
    }
    // A file-type picture, the stored thumbnail or the missing-file picture:
    // all small, none read from the package copy.
    return media.fullImage();
}

// Must not be called while a pass runs: callers test m_inRefresh or end the pass first.
void KLMediaListe::startPass()
{
    QList<Decoded> jobs;
    for (const qsizetype index : windowIndices()) {
        if (m_preloaded.contains(index))
            continue;
        Decoded job;
        job.index = index;
        job.image = imageWithoutDecoding(index, &job.path);
        jobs.append(job);
    }
    m_passOutdated = false;
    if (jobs.isEmpty())
        return;
    m_inRefresh = true;
    const quint64 generation = ++m_generation;
    m_future = QtConcurrent::run(
        [](QPromise<Decoded> &promise, const QList<Decoded> &work, QSize size) {
            for (Decoded job : work) {
                // Checked between pictures only, so a cancelled worker still finishes the one it
                // is decoding.
                if (promise.isCanceled())
                    return;
                if (job.image.isNull())
                    job.image = decodeImageFile(job.path, size);
                promise.addResult(job);
            }
        },
        jobs, m_preloadSize);
    // The watcher's signals are taken queued, so that a slot of this list
    // (which may replace or destroy it) never runs inside the watcher's own
    // emission; a late signal of a dropped pass finds another generation.
    m_watcher = std::make_unique<QFutureWatcher<Decoded>>();
    const QFuture<Decoded> future = m_future;
    connect(
        m_watcher.get(), &QFutureWatcherBase::resultReadyAt, this,
        [this, generation, future](int resultIndex) {
            if (generation == m_generation)
                takeResult(future.resultAt(resultIndex));
        },
        Qt::QueuedConnection);
    connect(
        m_watcher.get(), &QFutureWatcherBase::finished, this,
        [this, generation] {
            if (generation == m_generation)
                finishPass();
        },
        Qt::QueuedConnection);
    // Set after the connections, so that no signal of a quick pass is missed.
    m_watcher->setFuture(m_future);
}

void KLMediaListe::cancelPass()
{
    // Does not wait for the worker, which holds only copies and may outlive the list.
    ++m_generation;
    m_watcher.reset();
    m_future.cancel();
    m_future = QFuture<Decoded>();
    m_inRefresh = false;
    m_passOutdated = false;
}

void KLMediaListe::takeResult(const Decoded &result)
{
    if (!inWindow(result.index))
        return;
    // A picture that does not decode preloads quietly as the missing-file one.
    m_preloaded.insert(result.index, result.image.isNull() ? KLMedia::notFoundImage() : result.image);
    // Last statement on purpose: a slot may destroy the list.
    emit imagePreloaded(result.index);
}

void KLMediaListe::finishPass()
{
    m_watcher.reset();
    m_future = QFuture<Decoded>();
    m_inRefresh = false;
    // The window moved during the pass: its new pictures come next.
    if (m_passOutdated)
        startPass();
    // Emitted even when a following pass has just started, so inRefresh may be true in the slot.
    emit refreshFinished();
}

void KLMediaListe::forgetOutsideWindow()
{
    for (auto it = m_preloaded.begin(); it != m_preloaded.end();)
        it = inWindow(it.key()) ? std::next(it) : m_preloaded.erase(it);
}
