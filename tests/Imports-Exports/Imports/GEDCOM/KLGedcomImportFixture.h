#pragma once

// A new family file to import small GEDCOM texts into.

#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "support/KLFamilyFileFixture.h"

class KLGedcomImportFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Imports the records between a header and a trailer.
    KLResult<KLImportGedcomReport> import(const QByteArray &records)
    {
        const QString ged = root.filePath(QStringLiteral("records.ged"));
        writeFile(ged, "0 HEAD\n1 CHAR UTF-8\n" + records + "0 TRLR\n");
        KLImportGedcom importer(ged, &familyDocument());
        if (auto prepared = importer.prepareImport(); !prepared)
            return prepared.error();
        return importer.import();
    }
};
