#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

KLDocDocx::KLDocDocx() = default;

KLDocDocx::~KLDocDocx() = default;

KLResult<void> KLDocDocx::createDocument(const QUrl &fileURL)
{
    setMFileURL(fileURL);
    return {};
}

KLResult<void> KLDocDocx::finalizeDocument()
{
    return klError(KLErrorCode::PrintPackageNotWritten, {}, {}, { m_fileURL.fileName() });
}

void KLDocDocx::cancelPrint() { }
