#include "Database/Objets DB/KLRecord.h"

#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QDebug>
#include <QTimer>

KLRecord::~KLRecord() = default;

MyDocument *KLRecord::mainDocument() const
{
    return m_mainDocument;
}

void KLRecord::setMainDocument(MyDocument *document)
{
    m_mainDocument = document;
}

void KLRecord::invalidate()
{
    m_mainDocument = nullptr;
}

void KLRecord::initRecord(qint64 codeID, MyDocument *document)
{
    m_mainDocument = document;
    m_codeID = codeID;
    if (passesLoadTest(loadTest(), codeID) && document)
        loadRecord(codeID);
}

KLError KLRecord::noDocumentError()
{
    return klError(
        KLErrorCode::RecordNoDocument, {}, QStringLiteral("the record belongs to no open document"));
}

KLResult<void> KLRecord::saveAfterBinding()
{
    MyDocument *document = m_mainDocument;
    if (!document)
        return noDocumentError();
    const BoundSave mode = boundSave();
    KLResult<void> saved = saveRecord(mode != BoundSave::WithoutUndo);
    if (!saved)
        return saved;
    // The coming change is told only once the row is written: a failed save
    // posts nothing, so no observer is left waiting for a change notice
    // that would never follow.
    if (mode == BoundSave::WillChangeThenWithUndo)
        KLNotificationCenter::defaultCenter().post(KLDatabaseWillChange, this);
    if (mode == BoundSave::WithoutUndo && document->undoManager()) {
        // A change that no undo covers still marks the document edited.
        auto *undo = document->undoManager();
        undo->setCompteur(undo->compteur() + 1);
    }

    // Every edit schedules its own announcement on the document's thread;
    // it is dropped if the document goes first. The sender is compared by
    // identity only, so the record may be gone by then.
    const void *sender = this;
    const QVariantMap userInfo { { KLDOCUMENT_URL, document->fileURL() } };
    const int delay = mode == BoundSave::WithoutUndo ? 100 : boundNotificationDelay();
    QTimer::singleShot(delay, document, [sender, userInfo] {
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, sender, userInfo);
    });
    return saved;
}

void KLRecord::alertBoundEditFailed(const KLError &error)
{
    KLFamilyFileAlerts::show(error);
}
