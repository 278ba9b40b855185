#pragma once

// Helpers for tests of the name dictionaries: the reference list of first
// names and professions made from the small fixture of tests/fixtures/refdb,
// and the case exceptions of an application database of the test's own.

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "support/KLReferenceData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <memory>

// The first names and professions of the fixture, written into the folder
// and installed as the program's reference data (without gazetteer) for the
// life of the object.
class KLScopedReferenceNoms
{
public:
    explicit KLScopedReferenceNoms(const QString &folder)
        : m_reference(writtenFixture(folder), QString())
    {
    }
    KLScopedReferenceNoms(const KLScopedReferenceNoms &) = delete;
    KLScopedReferenceNoms &operator=(const KLScopedReferenceNoms &) = delete;

private:
    static QString writtenFixture(const QString &folder)
    {
        const QString path = folder + QStringLiteral("/data_Kinloom.sqlite");
        QFile script(QStringLiteral(KINLOOM_TEST_DATA_DIR "/fixtures/refdb/data_Kinloom.sql"));
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        auto db = KLDatabase::databaseWithPath(path);
        EXPECT_TRUE(db->open());
        EXPECT_EQ(db->executeScript(QString::fromUtf8(script.readAll())), 0);
        db->close();
        return path;
    }

    KLScopedReferenceData m_reference;
};

// An application database with its built-in case exceptions, given to the
// program for the life of the object.
class KLScopedAppSupport
{
public:
    KLScopedAppSupport()
    {
        EXPECT_TRUE(m_support.connectDbPreferencesApplication(false));
        // Reading a list fills its empty table with the built-in words.
        m_support.loadExceptionsNoms();
        m_support.loadExceptionsPrenoms();
        KLAppController::setAppSupport(&m_support);
    }
    ~KLScopedAppSupport() { KLAppController::setAppSupport(nullptr); }
    KLScopedAppSupport(const KLScopedAppSupport &) = delete;
    KLScopedAppSupport &operator=(const KLScopedAppSupport &) = delete;
    KLAppSupport &support() { return m_support; }

private:
    KLAppSupport m_support;
};
