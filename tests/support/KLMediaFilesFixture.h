#pragma once

// A family file made from the shipped scripts, open in the test's document,
// with a folder for the outside files of its media, and media made from
// pictures of one colour each.
#include "support/KLMediaRecords.h"

#include <QDir>
#include <QList>

#include <functional>

class KLMediaFilesFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        files = root.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(files));
    }

    QString file(const QString &name) const { return files + QLatin1Char('/') + name; }
    // Saved media of n pictures of the size, the i-th of colour(i).
    QList<KLMedia> colouredPictures(int n, QSize size, const std::function<QColor(int)> &colour)
    {
        QList<KLMedia> medias;
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("picture %1.png").arg(m_pictures++);
            const QString path = klPicture(file(name), size, colour(i));
            medias.append(klSavedMedia(familyDocument(), path));
        }
        return medias;
    }

    QString files;

private:
    int m_pictures = 0;
};
