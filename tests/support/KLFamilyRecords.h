#pragma once

// Small helpers for tests that build persons and unions through the
// program's own records.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

// Ends the current turn of the event loop: the undo group of the turn
// closes and delayed announcements are delivered.
inline void klEndTurn()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A new person saved without undo: its identifier (0 when the save failed,
// which fails the current test). A birth sort value other than none is
// written to the row as it is, without a birth event, for tests of orders.
inline qint64 klNewPerson(MyDocument &document, const QString &prenoms,
    qint64 sexe = KLIndividu::kSexeIndetermine, double naissanceTri = kNoDateSortValue)
{
    KLIndividu person(&document);
    person.setCodeNom(1);
    person.setPrenoms(prenoms);
    person.setSexe(sexe);
    const auto saved = person.saveIndividu();
    EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
    if (saved.ok() && naissanceTri != kNoDateSortValue) {
        EXPECT_TRUE(document.connection()->executeUpdate(
            QStringLiteral("UPDATE Individus SET MainEventNaissanceTri = ? WHERE CodeID = ?"),
            { naissanceTri, QVariant::fromValue(person.codeID()) }));
    }
    return saved.ok() ? person.codeID() : 0;
}

// An event written straight to the file, with the date engine's sort value
// of its GEDCOM date (an empty date: undated); false when the write failed.
inline bool klInsertEvent(MyDocument &document, qint64 codeID, qint64 owner, qint64 type, const QString &date)
{
    const double tri = date.isEmpty() ? 0.0 : KLDate::sdnFromGedcom(date, QString());
    return document.connection()->executeUpdate(
        QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) "
                       "VALUES (?, ?, ?, ?, ?)"),
        { QVariant::fromValue(codeID), QVariant::fromValue(owner), QVariant::fromValue(type), tri, date });
}
