#pragma once

// Media of a family file for the tests: a picture written at a path, and a
// media made from a file and linked to an owner as the program links it.
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "support/KLFamilyFileFixture.h"

#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

// A PNG of one colour at the path; the path.
inline QString klPicture(const QString &path, QSize size = QSize(40, 30), QColor colour = QColor(90, 140, 60))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path, "PNG")) << qPrintable(path);
    return path;
}

// A new media of the file, saved without undo (its package copy and
// thumbnail made when the file is there).
inline KLMedia klSavedMedia(MyDocument &document, const QString &path)
{
    KLMedia media(&document);
    media.setOriginalFilePath(path);
    EXPECT_TRUE(klShown(media.saveMedia()));
    return media;
}

// The same media linked to the owner; its identifier.
inline qint64 klAttachMedia(MyDocument &document, qint64 owner, const QString &path)
{
    const KLMedia media = klSavedMedia(document, path);
    EXPECT_TRUE(klShown(KLRequeteMedias(&document).addLienMediaforProprietaire(owner, media.codeID())));
    return media.codeID();
}

// A drag of files from the file browser: their URLs (the caller owns it).
inline QMimeData *klFilesDrag(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}
