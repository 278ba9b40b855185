/*
 * Fills a new family document with two persons, a place and a source, and keeps their record ids
 * in members for the tests derived from it. SetUp does this for each test, once the base fixture
 * has run. The drag helpers wrap a record id and a file path in mime data; the short one takes the
 * path of the open document, so its payload reads as a drag from within that file.
 */
#pragma once

// A family file with two persons whose first names carry a sex, a place and
// a source, and the drag payloads the person panel of the quick entry takes.

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>

class KLFlashIndiFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = klNewPerson(doc(), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        KLLieu brest(&doc());
        brest.setVille(QStringLiteral("Brest"));
        // The id is read only once the save has succeeded; a failed ASSERT leaves SetUp at once,
        // with the later ids still 0.
        ASSERT_TRUE(brest.saveLieu().ok());
        lieu = brest.codeID();
        KLSource registre(&doc());
        registre.setTitre(QStringLiteral("Registre"));
        ASSERT_TRUE(registre.saveSource().ok());
        source = registre.codeID();
        klEndTurn();
    }

    MyDocument &doc() { return familyDocument(); }
    QString path() { return doc().fileURL().toLocalFile(); }
    // The count comes back as text, which is enough to compare before and after.
    QString prenomsRows()
    {
        return scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Prenoms"));
    }
    static std::unique_ptr<QMimeData> drag(const QString &type, const QString &codeID, const QString &from)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(type, KLIndividuDrag::encode(codeID, from));
        return data;
    }
    std::unique_ptr<QMimeData> drag(const char *type, qint64 codeID)
    {
        return drag(QLatin1String(type), QString::number(codeID), path());
    }

    qint64 jean = 0, marie = 0, lieu = 0, source = 0;
};
