#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class KLUserDefaults;
class MyDocument;

// The documents of the application: the family files it has made or
// opened, in activation order (the front one first), found by the canonical
// path of their package, so that two paths or links to one package find the
// same document. It also keeps the list of recent family files in the
// settings store ("KLRecentDocuments", the newest first).
//
// The registry owns its documents; removing one closes it.
class KLDocumentRegistry
{
public:
    explicit KLDocumentRegistry(KLUserDefaults &defaults);
    ~KLDocumentRegistry();
    KLDocumentRegistry(const KLDocumentRegistry &) = delete;
    KLDocumentRegistry &operator=(const KLDocumentRegistry &) = delete;

    static constexpr int maximumRecentDocuments = 10;

    // Registers the document as the front one; gives it back.
    MyDocument *addDocument(std::unique_ptr<MyDocument> document);
    // Unregisters the document and closes it (its working copy goes).
    void removeDocument(MyDocument *document);
    void removeAllDocuments();
    // Unregisters the document and hands it over, not closed; null when it
    // is not registered.
    std::unique_ptr<MyDocument> takeDocument(MyDocument *document);
    bool contains(const MyDocument *document) const;

    // The documents, front to back.
    QList<MyDocument *> documents() const;
    // The front document; null when none.
    MyDocument *currentDoc() const;
    // Makes the document the front one.
    void activate(MyDocument *document);
    // The document whose package is the file at the URL (any path to it).
    MyDocument *documentForURL(const QUrl &url) const;

    // Recent family files, newest first; a repeat moves to the front.
    void noteNewRecentDocumentURL(const QUrl &url);
    QList<QUrl> recentDocumentURLs() const;
    void clearRecentDocuments();

private:
    KLUserDefaults &m_defaults;
    // Front first.
    std::vector<std::unique_ptr<MyDocument>> m_documents;
};
