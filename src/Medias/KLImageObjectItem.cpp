/*
 * Ties a media identifier to a document held through a weak pointer. imageRepresentation and
 * imageUID both go through openDocument and load the media record only when it answers; the
 * picture is then kept, while the uid is read afresh.
 */
#include "Medias/KLImageObjectItem.h"

#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/MyDocument.h"

#include <QFileInfo>

KLImageObjectItem::KLImageObjectItem(MyDocument *document)
    : m_mainDocument(document)
{
}

void KLImageObjectItem::invalidate()
{
    m_mainDocument = nullptr;
    m_image = QImage();
    m_path.clear();
    m_title.clear();
}

MyDocument *KLImageObjectItem::mainDocument() const
{
    return m_mainDocument.data();
}

void KLImageObjectItem::setMainDocument(MyDocument *document)
{
    m_mainDocument = document;
}

MyDocument *KLImageObjectItem::openDocument() const
{
    MyDocument *document = m_mainDocument.data();
    // The weak pointer turns null when the document is destroyed, but a closed document can still
    // exist without a connection, so both are tested.
    if (!document || !document->connection())
        return nullptr;
    return document;
}

QImage KLImageObjectItem::imageRepresentation()
{
    MyDocument *document = openDocument();
    if (m_codeIDMedia == 0 || !document)
        return QImage();
    // Only a picture that is not null counts as kept; after a null one, the next call loads the
    // media again.
    if (m_image.isNull()) {
        KLMedia media(m_codeIDMedia, document);
        m_image = media.vignette();
    }
    return m_image;
}

QString KLImageObjectItem::imageUID() const
{
    MyDocument *document = openDocument();
    if (m_codeIDMedia == 0 || !document)
        return QString();
    const KLMedia media(m_codeIDMedia, document);
    return QStringLiteral("%1-%2").arg(media.codeID()).arg(media.dateModifFile());
}

QUrl KLImageObjectItem::previewItemURL() const
{
    return QUrl::fromLocalFile(m_path);
}

QString KLImageObjectItem::previewItemTitle() const
{
    return QFileInfo(m_path).fileName();
}
