#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class KLProgressMonitor;
class MyDocument;

// Adds every file of a folder to a document's media.
//
// The files are collected first (sub-folders and the contents of packages
// included; hidden entries, and family-file packages, the open one above
// all, left out). Then the pictures are decoded and scaled on pool threads,
// a few files ahead, while the GUI thread writes the records in one
// transaction and one undo group, letting events through every 50 ms so
// that the progress shows and a cancel is heard. User input meanwhile
// reaches only the progress window: no other command runs inside the
// import's transaction (KLUserInputHold).
class KLMediaFolderImport
{
public:
    struct Result {
        // The media of each file taken, in order (0 for a file that gave none).
        QList<qint64> medias;
        // The media of the last file imported; 0 when none.
        qint64 lastMedia = 0;
        bool cancelled = false;
        // The transaction could not be written: nothing was kept.
        bool failed = false;
    };

    // The files of the folder, in enumeration order.
    static QStringList filesOfFolder(const QString &folder, const MyDocument *document = nullptr);

    explicit KLMediaFolderImport(MyDocument *document);

    // The number of files decoded ahead of the writes (at least 1).
    void setLookAhead(int files);
    // The least time between two turns of the event loop (50 ms; 0: after
    // every file).
    void setPumpInterval(int milliseconds);
    // Imports the files: a file whose path a media records refreshes it
    // (no second record), another becomes a new media.
    Result importFiles(const QStringList &paths, KLProgressMonitor *progress = nullptr);

private:
    MyDocument *m_document;
    int m_lookAhead;
    int m_pumpInterval = 50;
};
