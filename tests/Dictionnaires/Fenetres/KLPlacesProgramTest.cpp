// The place edit dialog reached in the program as the executable wires it:
// the places palette's add and edit buttons, the event panel's geolocate
// button, the new-place line of a place field's completion and the place
// picker's new place each open it, and its OK and Cancel give the opener
// back. No command says it is not built yet.
#include "Dictionnaires/Fenetres/KLEntryDialogProgramFixture.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequete.h"
#include "Dictionnaires/Fenetres/KLSaisieLieuWinController.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteLieuxController.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"
#include "Saisie/Fenetres/KLPickLieuController.h"
#include "support/KLCarteFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{

class KLPlacesProgramTest : public KLEntryDialogProgramFixture<KLSaisieLieuWinController>
{
protected:
    // Jean with an event at Quimperlé, a place without coordinates, and
    // two more places whose towns begin alike; saved and closed.
    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Lieux")));
        MyDocument &file = familyDocument();
        jean = klNewPerson(file, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        quimperle = place(file, QStringLiteral("Quimperlé"));
        place(file, QStringLiteral("Saint-Malo"));
        place(file, QStringLiteral("Saint-Brieuc"));
        event = KLRequete(&file).nextID();
        EXPECT_TRUE(klInsertEvent(file, event, jean, 13, QStringLiteral("1890")));
        seed(QStringLiteral("UPDATE Evenements SET CodeLieu = %1 WHERE CodeID = %2")
                 .arg(quimperle)
                 .arg(event));
        return savedAndClosed(file);
    }
    static qint64 place(MyDocument &file, const QString &ville)
    {
        KLLieu lieu(&file);
        lieu.setVille(ville);
        lieu.setLocalised(true);
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }

    KLWindow *startOnJean()
    {
        KLWindow *main = startOn(family());
        if (!main)
            return nullptr;
        document->navigation()->loadPCWithCodeID(jean, false);
        klEndTurn();
        return main;
    }

    KLPaletteLieuxController *placesPalette() const
    {
        auto *main = dynamic_cast<MyDocumentWindowController *>(document->documentWindow());
        auto *columns = main ? dynamic_cast<MyDocumentMainPalettes *>(main->paletteColumns()) : nullptr;
        if (!columns || !columns->gestionPalettes())
            return nullptr;
        columns->gestionPalettes()->showPaletteWithName(QStringLiteral("KLLOC_PALETTE_LIEUX"), 0);
        klEndTurn();
        for (KLExpandablePaletteController *palette : columns->gestionPalettes()->palettesCtrl())
            if (auto *places = dynamic_cast<KLPaletteLieuxController *>(palette))
                return places;
        return nullptr;
    }
    KLSaisieEventController *eventPanel() const
    {
        return dynamic_cast<KLSaisieEventController *>(document->subsystems().saisieIndiEventCtrl.get());
    }
    KLListeCompletionController *completionList() const
    {
        auto *main = dynamic_cast<KLWindowController *>(document->documentWindow());
        return main ? dynamic_cast<KLListeCompletionController *>(main->completionsController()) : nullptr;
    }
    // The event panel on Jean's event, its entry tab shown.
    KLSaisieEventController *panelOnTheEvent()
    {
        if (!document->navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi))
            return nullptr;
        klEndTurn();
        KLSaisieEventController *panel = eventPanel();
        if (!panel)
            return nullptr;
        panel->model().selectRow(panel->model().rowOfEvent(event));
        klEndTurn();
        return panel;
    }

    // The program on Jean, the event panel's place field and the window's
    // completion list; false without them.
    bool startOnThePlaceField()
    {
        if (!startOnJean())
            return false;
        KLSaisieEventController *panel = panelOnTheEvent();
        placeField = panel ? panel->textFieldLieu() : nullptr;
        list = completionList();
        return placeField && list;
    }
    // The town typed in the place field, its list's new-place line chosen:
    // the place dialog it opens, none without it.
    KLSaisieLieuWinController *newPlaceTyped(const QString &town)
    {
        placeField->setFocus();
        placeField->selectAll();
        QTest::keyClicks(placeField, town);
        if (!klWaitFor([&] { return list->isListVisible(); }, kWaitMs))
            return nullptr;
        list->doCompletion(0);
        return waitForDialog();
    }

    // The small map of the tests as the program's map.
    KLScopedCarte carte;
    qint64 jean = 0;
    qint64 quimperle = 0;
    qint64 event = 0;
    KLTextField *placeField = nullptr;
    KLListeCompletionController *list = nullptr;
};

// The palette's add opens a new place, its edit the selected one; Cancel
// and OK close the dialog, and a saved place is listed and selected.
TEST_F(KLPlacesProgramTest, ThePalettesAddAndEditOpenThePlaceDialog)
{
    ASSERT_TRUE(startOnJean());
    KLPaletteLieuxController *palette = placesPalette();
    ASSERT_TRUE(palette);
    ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesLieux().size() == 3; }, kWaitMs));

    QTest::mouseClick(palette->btnAdd(), Qt::LeftButton);
    KLSaisieLieuWinController *dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the add button opens the place dialog";
    EXPECT_EQ(dialog->codeIdOrigine(), KLSaisieLieuWindowMaker::kNouveauLieu);
    EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
    EXPECT_TRUE(end(dialog, false));

    QTest::mouseClick(palette->btnAdd(), Qt::LeftButton);
    dialog = waitForDialog();
    ASSERT_TRUE(dialog);
    dialog->textField(KLSaisieLieuRules::Ville)->setText(QStringLiteral("Morlaix"));
    QTest::keyClick(dialog->textField(KLSaisieLieuRules::Ville), Qt::Key_Return);
    EXPECT_TRUE(end(dialog, true));
    ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesLieux().size() == 4; }, kWaitMs));
    qint64 morlaix = 0;
    for (const qint64 codeID : palette->arrayCodesLieux())
        if (KLLieu(codeID, document).ville() == QLatin1String("Morlaix"))
            morlaix = codeID;
    ASSERT_GT(morlaix, 0) << "the new place is listed";
    klEndTurn();
    ASSERT_EQ(palette->selectedCodeID(), morlaix) << "the saved place is selected";

    QTest::mouseClick(palette->btnEdit(), Qt::LeftButton);
    dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the edit button opens the selected place";
    EXPECT_EQ(dialog->codeIdOrigine(), morlaix);
    EXPECT_TRUE(end(dialog, true));
    EXPECT_EQ(palette->selectedCodeID(), morlaix);
    EXPECT_TRUE(alerts.requests.isEmpty())
        << qPrintable(alerts.requests.isEmpty() ? QString() : alerts.requests.first().messageText);
    expectNoUnderDevelopmentNotice();
}

// The event panel's geolocate button opens the event's place.
TEST_F(KLPlacesProgramTest, TheGeolocateButtonOpensTheEventsPlace)
{
    ASSERT_TRUE(startOnJean());
    KLSaisieEventController *panel = panelOnTheEvent();
    ASSERT_TRUE(panel);
    // The map tab: the place has no coordinates, its placeholder offers to locate it.
    panel->selectOngletAtIndex(4);
    klEndTurn();
    QAbstractButton *geolocate = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            for (QAbstractButton *button :
                panel->widgetNamed(QStringLiteral("vueCarte"))->findChildren<QAbstractButton *>())
                if (button->objectName() == QLatin1String("btnGeoloc") && button->isVisible())
                    geolocate = button;
            return geolocate != nullptr;
        },
        kWaitMs))
        << "the geolocate button";
    QTest::mouseClick(geolocate, Qt::LeftButton);
    KLSaisieLieuWinController *dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the place dialog";
    EXPECT_EQ(dialog->codeIdOrigine(), quimperle);
    EXPECT_EQ(dialog->textField(KLSaisieLieuRules::Ville)->text(), QStringLiteral("Quimperlé"));
    EXPECT_TRUE(end(dialog, false));
    expectNoUnderDevelopmentNotice();
}

// A town typed in the event's place field: the completion's new-place line
// opens a new place with that town; Tab on a text that begins two places
// opens the picker, whose new place opens the dialog too.
TEST_F(KLPlacesProgramTest, TheCompletionAndThePickerOpenANewPlace)
{
    ASSERT_TRUE(startOnThePlaceField());
    KLTextField *field = placeField;
    KLSaisieLieuWinController *dialog = newPlaceTyped(QStringLiteral("Douarnenez"));
    ASSERT_TRUE(dialog) << "the new-place line opens the place dialog";
    EXPECT_EQ(dialog->textField(KLSaisieLieuRules::Ville)->text(), QStringLiteral("Douarnenez"));
    EXPECT_TRUE(end(dialog, false));

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Saint"));
    ASSERT_TRUE(klWaitFor([&] { return list->isListVisible(); }, kWaitMs));
    // The field is left on a text that two places begin with.
    EXPECT_FALSE(list->textFieldShouldEndEditing(field));
    KLPickLieuController *pick = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            for (KLWindowController *controller : KLWindowController::openControllers())
                if ((pick = qobject_cast<KLPickLieuController *>(controller)))
                    return true;
            return false;
        },
        kWaitMs))
        << "the place picker";
    QTest::mouseClick(pick->btnNewLieu(), Qt::LeftButton);
    dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the picker's new place opens the place dialog";
    EXPECT_EQ(dialog->codeIdOrigine(), KLSaisieLieuWindowMaker::kNouveauLieu);
    EXPECT_TRUE(end(dialog, false));
    expectNoUnderDevelopmentNotice();
}

// A new place asked from the event's place field and refused (it is a
// place of the file already) or cancelled: the event keeps its place, the
// field its text, and the file is neither changed nor given an undo step.
TEST_F(KLPlacesProgramTest, ARefusedOrCancelledNewPlaceChangesNothing)
{
    ASSERT_TRUE(startOnThePlaceField());
    const KLLieu saintMalo(
        scalar(document->connection(), QStringLiteral("SELECT CodeID FROM Lieux WHERE Ville = 'Saint-Malo'"))
            .toLongLong(),
        document);
    ASSERT_GT(saintMalo.codeID(), 0);
    const auto placeOfTheEvent = [&] {
        return scalar(document->connection(),
            QStringLiteral("SELECT CodeLieu FROM Evenements WHERE CodeID = %1").arg(event))
            .toLongLong();
    };
    const qint64 places
        = scalar(document->connection(), QStringLiteral("SELECT COUNT(*) FROM Lieux")).toLongLong();

    for (const bool validate : { true, false }) {
        SCOPED_TRACE(validate ? "refused as a duplicate" : "cancelled");
        const bool edited = document->isDocumentEdited();
        const qint64 steps = document->undoManager()->compteur();
        KLSaisieLieuWinController *dialog = newPlaceTyped(QStringLiteral("Douarnenez"));
        ASSERT_TRUE(dialog);
        // The parts of a place of the file.
        const QList<std::pair<int, QString>> parts = { { KLSaisieLieuRules::CodeLieu, saintMalo.codeLieu() },
            { KLSaisieLieuRules::Departement, saintMalo.departement() },
            { KLSaisieLieuRules::Region, saintMalo.region() },
            { KLSaisieLieuRules::Pays, saintMalo.pays() } };
        for (const auto &[tag, text] : parts) {
            KLTextField *part = dialog->textField(tag);
            part->setFocus();
            part->setText(text);
            QTest::keyClick(part, Qt::Key_Return);
        }
        dialog->textField(KLSaisieLieuRules::Ville)->setFocus();
        dialog->textField(KLSaisieLieuRules::Ville)->setText(saintMalo.ville());
        const qsizetype alertsBefore = alerts.requests.size();
        EXPECT_TRUE(end(dialog, validate));
        klEndTurn();
        if (validate) {
            ASSERT_EQ(alerts.requests.size(), alertsBefore + 1);
            EXPECT_EQ(alerts.requests.last().messageText,
                KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEU_EXISTE")));
        }
        EXPECT_EQ(placeOfTheEvent(), quimperle) << "the event keeps its place";
        EXPECT_EQ(placeField->text(), QStringLiteral("Douarnenez")) << "the field keeps its text";
        EXPECT_EQ(document->isDocumentEdited(), edited) << "no change counted";
        EXPECT_EQ(document->undoManager()->compteur(), steps) << "no undo step";
        EXPECT_EQ(scalar(document->connection(), QStringLiteral("SELECT COUNT(*) FROM Lieux")).toLongLong(),
            places);
    }
    expectNoUnderDevelopmentNotice();
}

} // namespace
