#pragma once

// Small helpers for tests that build persons and unions through the
// program's own records.

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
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
// which fails the current test).
inline qint64 klNewPerson(MyDocument &document, const QString &prenoms,
    qint64 sexe = KLIndividu::kSexeIndetermine, double naissanceTri = kNoDateSortValue)
{
    KLIndividu person(&document);
    person.setCodeNom(1);
    person.setPrenoms(prenoms);
    person.setSexe(sexe);
    person.setMainEventNaissanceTri(naissanceTri);
    const auto saved = person.saveIndividu();
    EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
    return saved.ok() ? person.codeID() : 0;
}
