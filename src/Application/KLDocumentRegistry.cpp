/*
 * Owns the open documents in a vector whose order is the activation order, so the current document
 * is simply the first element. Ownership enters through addDocument() and leaves through
 * takeDocument(), on which removeDocument() builds. The recent list is separate: it lives in the
 * settings store as paths and does not change when documents are added or removed.
 */
#include "Application/KLDocumentRegistry.h"

#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QStringList>

#include <algorithm>

namespace
{
const QString kRecentKey = QStringLiteral("KLRecentDocuments");
}

KLDocumentRegistry::KLDocumentRegistry(KLUserDefaults &defaults)
    : m_defaults(defaults)
{
}

KLDocumentRegistry::~KLDocumentRegistry()
{
    removeAllDocuments();
}

MyDocument *KLDocumentRegistry::addDocument(std::unique_ptr<MyDocument> document)
{
    // Read before the move below empties the argument. A null document is not registered and comes
    // back as null.
    MyDocument *added = document.get();
    if (added && !contains(added))
        m_documents.insert(m_documents.begin(), std::move(document));
    return added;
}

void KLDocumentRegistry::removeDocument(MyDocument *document)
{
    // Taken out of the list before close() runs, so the registry no longer reports a document that
    // is closing. It is destroyed on leaving the if; an unregistered pointer does nothing.
    if (std::unique_ptr<MyDocument> removed = takeDocument(document))
        removed->close();
}

std::unique_ptr<MyDocument> KLDocumentRegistry::takeDocument(MyDocument *document)
{
    const auto found = std::find_if(m_documents.begin(), m_documents.end(),
        [document](const std::unique_ptr<MyDocument> &each) { return each.get() == document; });
    if (found == m_documents.end())
        return nullptr;
    // Moved out first, since erasing an element that still owned the document would delete it.
    std::unique_ptr<MyDocument> taken = std::move(*found);
    m_documents.erase(found);
    return taken;
}

void KLDocumentRegistry::removeAllDocuments()
{
    // Fetches the front again on each pass, so no iterator is held across close().
    while (!m_documents.empty())
        removeDocument(m_documents.front().get());
}

bool KLDocumentRegistry::contains(const MyDocument *document) const
{
    return std::any_of(m_documents.begin(), m_documents.end(),
        [document](const std::unique_ptr<MyDocument> &each) { return each.get() == document; });
}

QList<MyDocument *> KLDocumentRegistry::documents() const
{
    QList<MyDocument *> list;
    for (const auto &document : m_documents)
        list.append(document.get());
    return list;
}

MyDocument *KLDocumentRegistry::currentDoc() const
{
    return m_documents.empty() ? nullptr : m_documents.front().get();
}

void KLDocumentRegistry::activate(MyDocument *document)
{
    const auto found = std::find_if(m_documents.begin(), m_documents.end(),
        [document](const std::unique_ptr<MyDocument> &each) { return each.get() == document; });
    // Brings one element to the front and keeps the others in order: activating C in A, B, C gives
    // C, A, B.
    if (found != m_documents.end())
        std::rotate(m_documents.begin(), found, found + 1);
}

MyDocument *KLDocumentRegistry::documentForURL(const QUrl &url) const
{
    if (!url.isLocalFile())
        return nullptr;
    const QString wanted = KLDatabaseFiler::canonicalPath(url.toLocalFile());
    for (const auto &document : m_documents) {
        const QString package = document->packagePath();
        // Documents without a package path are skipped, so they can never match.
        if (!package.isEmpty() && KLDatabaseFiler::canonicalPath(package) == wanted)
            return document.get();
    }
    return nullptr;
}

void KLDocumentRegistry::noteNewRecentDocumentURL(const QUrl &url)
{
    if (!url.isLocalFile())
        return;
    const QString path = url.toLocalFile();
    QStringList recent = m_defaults.stringArrayForKey(kRecentKey);
    // Removing before prepending keeps the path from appearing twice. With ten entries, noting the
    // third again keeps all ten, while a new path pushes out the oldest.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > maximumRecentDocuments)
        recent.removeLast();
    m_defaults.setObject(recent, kRecentKey);
}

QList<QUrl> KLDocumentRegistry::recentDocumentURLs() const
{
    QList<QUrl> urls;
    // Paths come back as stored, without checking that the files still exist.
    for (const QString &path : m_defaults.stringArrayForKey(kRecentKey)) {
        if (!path.isEmpty())
            urls.append(QUrl::fromLocalFile(path));
    }
    return urls;
}

void KLDocumentRegistry::clearRecentDocuments()
{
    m_defaults.removeObjectForKey(kRecentKey);
}
