#pragma once

// A family file for the event types: persons, unions and events made through
// the program's own records, and the document's announcements.

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

class KLTypesEvenementsFamily : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }

    MyDocument &doc() { return familyDocument(); }
    KLUndoManager &undo() { return *doc().undoManager(); }
    qint64 person(const QString &prenoms) { return klNewPerson(doc(), prenoms); }
    qint64 unionOf(qint64 epoux, qint64 epouse)
    {
        KLUnion u(&doc());
        u.setEpouxID(epoux);
        u.setEpouseID(epouse);
        EXPECT_TRUE(u.saveUnionWithoutUndo().ok());
        return u.codeID();
    }
    // An event of the owner saved through its record; shown or hidden in
    // the type menus.
    qint64 event(qint64 owner, qint64 type, const QString &label, bool shown, bool withUndo = false)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setTitre(label);
        const auto saved = withUndo ? e.saveEvenementWithUndo() : e.saveEvenement();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        if (!shown) {
            EXPECT_TRUE(doc().connection()->executeUpdate(
                QStringLiteral("UPDATE Evenements SET ShowInTypesList = 0 WHERE CodeID = ?"),
                { QVariant::fromValue(e.codeID()) }));
        }
        KLEventTypesVocabulary::forDocument(&doc()).invalidate();
        return e.codeID();
    }
    // The type and label of an event as stored: "type:label".
    QString typeAndLabel(qint64 codeID)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT EventType || ':' || ifnull(Titre, '') FROM Evenements WHERE CodeID = %1")
                .arg(codeID));
    }
    bool shownInMenus(qint64 codeID)
    {
        return scalar(familyConnection(),
                   QStringLiteral("SELECT ShowInTypesList FROM Evenements WHERE CodeID = %1").arg(codeID))
            == QStringLiteral("1");
    }
    // Every event goes, for the next case of a table.
    void resetFamily()
    {
        seed(QStringLiteral("DELETE FROM Evenements;"));
        KLEventTypesVocabulary::forDocument(&doc()).invalidate();
    }
    void announceChange()
    {
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, &doc(), { { KLDOCUMENT_URL, doc().fileURL() } });
    }
};
