#pragma once

// What the outside readers make of the docx files of a synthesis card: the
// structure check of the package and, through LibreOffice, the text of its
// pages.

#include "oracle/KLOracleProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

// The text without any white space: the words a cell wraps read alike.
inline QString klOracleSqueezed(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// Each package passes the structure check (when python3 has lxml).
inline void klOracleExpectSoundPackages(const QStringList &files)
{
    const QString python = klOraclePythonWith(QStringLiteral("zipfile, lxml.etree"));
    if (python.isEmpty())
        return;
    for (const QString &file : files) {
        const KLOracleRun check = klOracleRun(python, { klOracleDocxChecker(), file }, 60000);
        EXPECT_TRUE(check.finished) << file.toStdString();
        EXPECT_EQ(check.exitCode, 0) << file.toStdString() << ": " << check.output.toStdString();
        EXPECT_EQ(check.output.trimmed(), QString()) << file.toStdString();
    }
}

// The texts of the pages of each package that LibreOffice converts to PDF,
// by file, squeezed; none without LibreOffice or pdftotext.
inline QMap<QString, QString> klOraclePdfTexts(const QStringList &files, const QString &workDir)
{
    QMap<QString, QString> texts;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty())
        return texts;
    const QString outDir = workDir + QStringLiteral("/pdf");
    EXPECT_TRUE(QDir().mkpath(outDir));
    QStringList arguments { QStringLiteral("--headless"),
        QStringLiteral("-env:UserInstallation=")
            + QUrl::fromLocalFile(workDir + QStringLiteral("/lo")).toString(),
        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir };
    arguments << files;
    // LibreOffice answers 0 even when it converts nothing: the PDF tells.
    const KLOracleRun convert = klOracleRun(soffice, arguments, 240000);
    EXPECT_TRUE(convert.finished) << convert.output.toStdString();
    for (const QString &file : files) {
        const QString pdf
            = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
        EXPECT_TRUE(QFileInfo::exists(pdf)) << file.toStdString() << convert.output.toStdString();
        const KLOracleRun text
            = klOracleRun(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") }, 30000);
        EXPECT_TRUE(text.finished);
        texts.insert(file, klOracleSqueezed(text.output));
    }
    return texts;
}

// A card written to docx, and the texts its pages show.
struct KLOracleCard {
    QString file;
    QStringList expected;
};

// The text holds each expected text and no missing key.
inline void klOracleExpectTexts(const QString &text, const QStringList &expected, const QString &what)
{
    for (const QString &e : expected)
        EXPECT_TRUE(text.contains(e)) << what.toStdString() << ": " << e.toStdString() << "\n"
                                      << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("xxx"))) << what.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("KLLOC_"))) << what.toStdString() << "\n" << text.toStdString();
}

// Each card passes the structure check and its pages, through LibreOffice,
// show its texts; false when LibreOffice or pdftotext is missing.
inline bool klOracleExpectCardsRead(const QList<KLOracleCard> &cards, const QString &workDir)
{
    QStringList files;
    for (const KLOracleCard &card : cards)
        files << card.file;
    klOracleExpectSoundPackages(files);
    const QMap<QString, QString> pages = klOraclePdfTexts(files, workDir);
    if (pages.isEmpty())
        return false;
    for (const KLOracleCard &card : cards) {
        QStringList squeezed;
        for (const QString &e : card.expected)
            squeezed << klOracleSqueezed(e);
        klOracleExpectTexts(pages.value(card.file), squeezed, card.file);
    }
    return true;
}
