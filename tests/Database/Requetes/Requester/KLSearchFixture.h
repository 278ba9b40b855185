#pragma once

// The family file of the event, union, media and place search tests: a new
// file of the shipped schema, a French locale (sort values and reals must
// not follow it) and today fixed at 15 June 2024.

#include "Database/Requetes/Requester/KLRequester.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Dates/KLDate.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>

class KLSearchFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLDate::setAujourdhui(QDate(2024, 6, 15));
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        ASSERT_TRUE(createFamilyDocument());
        seed(records());
    }
    // The SQL text of the test's records.
    virtual QString records() const = 0;
    void TearDown() override
    {
        KLDate::setAujourdhui(QDate());
        QLocale::setDefault(QLocale::c());
        KLShippedFamilyFileFixture::TearDown();
    }

    static double sortValue(const QString &gedcom) { return KLDate::sdnFromGedcom(gedcom, QString()); }
    static QString real(double value) { return KLSqlLiteral::real(value); }
    static QVariant date(const QString &gedcom)
    {
        return QVariant::fromValue(KLDate().initWithGedcom(gedcom, QString()));
    }
    static QList<qint64> sorted(QList<qint64> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The first column of a hand-written query, in order.
    QList<qint64> expected(const QString &sql)
    {
        QList<qint64> ids;
        auto rs = familyConnection()->executeQuery(sql);
        EXPECT_TRUE(rs) << qPrintable(sql);
        while (rs && rs->next())
            ids.append(rs->longLongIntForColumnIndex(0));
        return ids;
    }

    // The identifiers of one search by a new requester of the type.
    template <typename Requester>
    KLResult<QList<qint64>> searchWith(const QList<KLFiltre> &filtres, bool andMode,
        const QList<KLColonneTri> &tri = {}, const QList<KLColonne> &colonnes = {})
    {
        Requester requester(&familyDocument(), andMode);
        requester.addFiltres(filtres);
        requester.addColonnes(colonnes);
        auto found = requester.resultIDs(tri);
        requester.free();
        return found;
    }
    // The same, sorted, the search expected to succeed.
    template <typename Requester> QList<qint64> idSet(const QList<KLFiltre> &filtres, bool andMode = true)
    {
        auto found = searchWith<Requester>(filtres, andMode);
        EXPECT_TRUE(found.ok()) << qPrintable(found.error().detail);
        return found.ok() ? sorted(found.value()) : QList<qint64> {};
    }
};

// One case of a table of filters and the identifiers they must give.
struct KLSearchCase {
    const char *what;
    QList<KLFiltre> filtres;
    bool andMode;
    QList<qint64> ids;
};
