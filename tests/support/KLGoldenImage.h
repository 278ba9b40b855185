#pragma once

// Compares a drawing with a reviewed picture of it kept beside the tests;
// with KINLOOM_WRITE_GOLDEN set, the drawing is written as the new picture
// (to be reviewed) and the test is skipped.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdlib>

// Antialiasing may round a little differently from one rasteriser to the
// next: a pixel differs when a channel moves by more than 48, and a few such
// pixels (one in fifty of the inked ones) are let through.
#define KL_EXPECT_LOOKS_AS_REVIEWED(image, path, minimumInk)                                                 \
    do {                                                                                                     \
        const QImage klDrawn_ = (image).convertToFormat(QImage::Format_ARGB32);                              \
        const QString klPath_ = (path);                                                                      \
        if (qEnvironmentVariableIsSet("KINLOOM_WRITE_GOLDEN")) {                                             \
            QDir().mkpath(QFileInfo(klPath_).absolutePath());                                                \
            ASSERT_TRUE(klDrawn_.save(klPath_));                                                             \
            GTEST_SKIP() << "wrote " << klPath_.toStdString();                                               \
        }                                                                                                    \
        QImage klGolden_(klPath_);                                                                           \
        ASSERT_FALSE(klGolden_.isNull()) << klPath_.toStdString();                                           \
        klGolden_ = klGolden_.convertToFormat(QImage::Format_ARGB32);                                        \
        ASSERT_EQ(klGolden_.size(), klDrawn_.size());                                                        \
        int klInked_ = 0;                                                                                    \
        int klDifferent_ = 0;                                                                                \
        for (int y = 0; y < klDrawn_.height(); ++y) {                                                        \
            for (int x = 0; x < klDrawn_.width(); ++x) {                                                     \
                const QRgb a = klDrawn_.pixel(x, y);                                                         \
                const QRgb b = klGolden_.pixel(x, y);                                                        \
                klInked_ += qGray(b) < 200;                                                                  \
                klDifferent_ += std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48     \
                    || std::abs(qBlue(a) - qBlue(b)) > 48;                                                   \
            }                                                                                                \
        }                                                                                                    \
        EXPECT_GT(klInked_, (minimumInk));                                                                   \
        EXPECT_LE(klDifferent_, klInked_ / 50) << "pixels off the picture: " << klDifferent_;                \
    } while (false)
