#pragma once

// A family file made from the shipped scripts, open in the test's document,
// with media whose files are not where they were recorded, and files put in
// the test's folder where the locater may find them.
#include "Database/Objets DB/KLMedia.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QFileInfo>

class KLMissingMediaFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }

    static QString text(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }
    MyDocument &doc() { return familyDocument(); }
    // A path inside the test's folder.
    QString at(const QString &relative) const { return root.filePath(relative); }
    // A small file at the path, its folders made.
    QString put(const QString &path)
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeFile(path, "some bytes");
        return path;
    }
    // A media recorded for a file that is not there: no package copy.
    qint64 missingMedia(const QString &storedPath)
    {
        KLMedia media(&doc());
        media.setOriginalFilePath(storedPath);
        EXPECT_TRUE(klShown(media.saveMedia()));
        EXPECT_FALSE(media.mediaExists());
        return media.codeID();
    }
    QString storedPath(qint64 id) { return KLMedia(id, &doc()).originalFilePath(); }
    bool hasPackageCopy(qint64 id) { return KLMedia(id, &doc()).mediaExists(); }
};
