#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"

// The back end that writes a word-processing package (docx).
class KLDocDocx : public KLDocImpression
{
public:
    KLDocDocx();
    ~KLDocDocx() override;

    KLResult<void> createDocument(const QUrl &fileURL) override;
    KLResult<void> finalizeDocument() override;
    void cancelPrint() override;
};
