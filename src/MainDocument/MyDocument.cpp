#include "MainDocument/MyDocument.h"

#include "Application/KLNotificationCenter.h"
#include "Application/KLNotificationNames.h"
#include "Application/KLVTL_URL.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

QList<MyDocument *> &allDocuments()
{
    static QList<MyDocument *> documents;
    return documents;
}

} // namespace

MyDocument::MyDocument(QObject *parent)
    : QObject(parent)
    , m_undoManager(std::make_unique<KLUndoManager>(this))
{
    allDocuments().append(this);
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(
        this, KLCalculSosaWillBegin, nullptr, [this](const KLNotification &) { calculSosaWillBegin(); });
    center.addObserver(
        this, KLCalculSosaDidEnd, nullptr, [this](const KLNotification &) { calculSosaDidEnd(); });
}

MyDocument::~MyDocument()
{
    close();
    allDocuments().removeAll(this);
}

QList<MyDocument *> MyDocument::openDocuments()
{
    QList<MyDocument *> open;
    for (MyDocument *document : std::as_const(allDocuments())) {
        if (document->connection())
            open.append(document);
    }
    return open;
}

MyDocument *MyDocument::documentForPackage(const QString &packagePath)
{
    const QString wanted = KLDatabaseFiler::canonicalPath(packagePath);
    for (MyDocument *document : openDocuments()) {
        if (KLDatabaseFiler::canonicalPath(document->packagePath()) == wanted)
            return document;
    }
    return nullptr;
}

bool MyDocument::readFromURL(const QUrl &packageUrl)
{
    if (!packageUrl.isLocalFile())
        return false;
    const QString path = packageUrl.toLocalFile();
    if (QFileInfo(path).suffix().compare(QStringLiteral("kmw"), Qt::CaseInsensitive) != 0)
        return false;
    return openPackage(path, false);
}

bool MyDocument::createFamilyFile(const QUrl &packageUrl)
{
    if (!packageUrl.isLocalFile())
        return false;
    return openPackage(packageUrl.toLocalFile(), true);
}

bool MyDocument::openPackage(const QString &packagePath, bool create)
{
    // One package is open in one document only, whatever path leads to it.
    if (m_connection || documentForPackage(packagePath))
        return false;
    m_fileURL = QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(packagePath).absoluteFilePath()));
    std::shared_ptr<KLDatabase> db;
    if (create) {
        db = KLDatabaseFiler::CreateNewFamilyFile(packagePath);
    } else {
        const QString source = databasePath();
        const QString workingPath = KLDatabaseFiler::CreatePrevFiler(source);
        if (!workingPath.isEmpty())
            db = KLDatabaseFiler::OpenDBWithPath(workingPath, source, this);
    }
    if (!db) {
        forgetPackage();
        return false;
    }
    setConnection(std::move(db));
    return true;
}

void MyDocument::forgetPackage()
{
    const QString workingPath = workingCopyPath();
    if (!workingPath.isEmpty())
        QFile::remove(workingPath);
    m_fileURL = QUrl();
}

void MyDocument::close()
{
    QMutexLocker locker(&m_documentLock);
    if (!m_connection)
        return;
    // The working copy goes only once its connection is closed.
    if (!m_connection->close())
        return;
    m_connection.reset();
    const QString workingPath = workingCopyPath();
    if (!workingPath.isEmpty())
        QFile::remove(workingPath);
}

void MyDocument::setConnection(std::shared_ptr<KLDatabase> connection)
{
    m_connection = std::move(connection);
}

QString MyDocument::packagePath() const
{
    return m_fileURL.isLocalFile() ? m_fileURL.toLocalFile() : QString();
}

QString MyDocument::databasePath() const
{
    const QString package = packagePath();
    return package.isEmpty() ? QString() : KLVTL_URL::pathDatabaseFromPathFile(package);
}

QString MyDocument::workingCopyPath() const
{
    const QString database = databasePath();
    return database.isEmpty() ? QString() : KLDatabaseFiler::FileToPrevDatabase(database);
}

QString MyDocument::description() const
{
    return QFileInfo(packagePath()).fileName();
}

qint64 MyDocument::deCujusID() const
{
    if (!m_connection)
        return 0;
    auto rs = m_connection->executeQuery(QStringLiteral("SELECT Num1Sosa FROM Preferences"));
    return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : 0;
}
