/*
 * Drives real list windows through their preset pop-up, menus and name window, and checks what
 * reaches the preset files, the settings in force, the title and the other open windows. Two plain
 * tests cover the name and path rules alone; the others open controllers through the fixture,
 * queue the answer to an alert before the action that raises it, then read the recorded requests.
 * Searches finish asynchronously, so a spy on resultatsAffiches is set up before the action and
 * waited on after it. Type 1, used throughout, is the type of KLListeIndividus, the list opened by
 * default.
 */
#include "Listes/Fenetres/KLListesController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Listes/Fenetres/KLListeTableViewColonnes.h"
#include "Listes/Fenetres/KLListesModel.h"
#include "Listes/Fenetres/KLListesPresetsEtat.h"
#include "Listes/Fenetres/KLNomListeDialog.h"
#include "Listes/Fenetres/KLOptionsImpressionListeWindowContract.h"
#include "Listes/KLListe.h"
#include "Listes/KLListeIndividu.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListePresets.h"
#include "Listes/ListeAscendance/KLListeAscendance.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/Modele/KLListeFixture.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLDisabledLook.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <optional>

namespace
{

// The key goes through QLatin1String, so it has to be plain ASCII or Latin-1 text.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The controllers opened by a test stay alive until TearDown, so a test may fail halfway through
// an ASSERT without leaking a window or leaving presets to the next test. Presets are files on
// disk shared by the tests, and several tests count them, which is why the folder has to be
// emptied each time.
class KLListesPresetsTest : public KLListeFixture
{
protected:
    // Order matters: windows are closed and deleted first, then the files go, and the base fixture
    // is torn down last because the controllers were created on its document.
    void TearDown() override
    {
        // A QPointer turns null when its object is destroyed, so a controller already gone skips
        // the close, and deleting the null pointer does nothing.
        for (KLListesController *controller : controllers) {
            if (controller && !controller->isClosed()) {
                // Tests often end with changed settings. The flag is cleared so that the window
                // closes as one with nothing left to save.
                controller->setModifSinceLastSave(false);
                controller->close();
            }
            delete controller;
        }
        controllers.clear();
        for (const QUrl &preset : KLListePresets::urlsPresetsUtilisateur(1))
            QFile::remove(preset.toLocalFile());
        // The second pass takes whatever the preset listing did not return, such as a file with
        // another extension. Directories are not touched, since the filter is QDir::Files.
        const QUrl dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(1);
        for (const QString &reste : QDir(dossier.toLocalFile()).entryList(QDir::Files))
            QFile::remove(QDir(dossier.toLocalFile()).filePath(reste));
        KLListeFixture::TearDown();
    }

    // Opens a window on the given list, or on a new KLListeIndividus when the pointer is empty,
    // and returns once the first results are displayed. Ownership of the list passes to the
    // controller. The checks here are EXPECT because an ASSERT cannot be used in a function that
    // returns a value, so the caller gets its controller even after a timeout.
    KLListesController *ouverte(std::unique_ptr<KLListe> liste = {})
    {
        if (!liste)
            liste = KLListe::create<KLListeIndividus>(&doc(), 0);
        // Read before the move below: the order in which call arguments are evaluated is
        // unspecified, so asking the list for its type inside the call could reach an emptied
        // pointer.
        const int type = liste->typeListe();
        KLListesController *controller = KLListesController::create(
            &doc(), std::move(liste), KLListePresets::urlPremierPresetIntegre(type));
        controllers.append(controller);
        QSignalSpy shown(controller, &KLListesController::resultatsAffiches);
        controller->showWindow();
        // wait() reports a signal received while it runs, so this relies on the results arriving
        // after showWindow() has returned.
        EXPECT_TRUE(shown.wait(10000));
        return controller;
    }
    static QComboBox *pop(KLListesController *c) { return c->layout().popupChoixTypeListe; }
    static QStringList titres(QComboBox *combo)
    {
        QStringList t;
        for (int i = 0; i < combo->count(); ++i)
            t.append(combo->itemText(i));
        return t;
    }
    // Gives the position of the item carrying this tag, or -1. Items without text are skipped
    // because missing item data converts to 0 and could pass for a tag of that value.
    static int indexOfTag(QComboBox *combo, int tag)
    {
        for (int i = 0; i < combo->count(); ++i) {
            if (!combo->itemText(i).isEmpty() && combo->itemData(i, Qt::UserRole).toInt() == tag)
                return i;
        }
        return -1;
    }
    // Chooses the item in the presets pop-up as the user does.
    static void choisir(KLListesController *c, int index)
    {
        ASSERT_GE(index, 0);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand. A failed ASSERT above leaves this function alone; the calling
        // test goes on.
        pop(c)->setCurrentIndex(index);
        emit pop(c)->activated(index);
    }
    // "Save as…", the name typed, then OK when it may be chosen.
    static bool enregistrerSous(KLListesController *c, const QString &nom)
    {
        choisir(c, indexOfTag(pop(c), KLListesPresetsEtat::TagEnregistrerSous));
        KLNomListeDialog *d = c->dialogueNomListe();
        if (!d || !d->isVisible())
            return false;
        d->tfNameListe()->setText(nom);
        if (!d->boutonOK()->isEnabled())
            return false;
        d->boutonOK()->click();
        return true;
    }
    static bool itemEnabled(QComboBox *combo, int index)
    {
        return combo->model()->flags(combo->model()->index(index, 0)) & Qt::ItemIsEnabled;
    }
    // Takes the name as stored, with its extension and with a colon where the user typed a slash.
    // It builds the path without checking that the file exists.
    static QString fichier(const QString &nomFichier)
    {
        return QDir(KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(1).toLocalFile())
            .filePath(nomFichier);
    }

    KLScriptedAlertService alerts;
    // Guarded pointers, because a controller can be destroyed before TearDown reaches it.
    QList<QPointer<KLListesController>> controllers;
};

// Four characters is the shortest name taken: "abc" is refused and "abcd" accepted. Reserved names
// are compared whole and without regard to case, so "LISTE DES UNIONS" is refused while "Liste des
// Unions 2" passes.
TEST(KLListesPresetsEtat, NameRules)
{
    struct Case {
        QString nom;
        bool ok;
    };
    const Case cases[] = {
        { QStringLiteral("abc"), false },
        { QStringLiteral("abcd"), true },
        { QStringLiteral("Liste des Unions"), false },
        { QStringLiteral("LISTE DES UNIONS"), false },
        { QStringLiteral("liste des unions"), false },
        { QStringLiteral("Liste des Unions 2"), true },
        { QStringLiteral("Liste ÉCLAIR par noms"), false },
        // Typed decomposed, the same reserved name.
        { QStringLiteral("liste e\u0301clair par lieux"), false },
        { QString(), false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLListesPresetsEtat::nomAcceptable(c.nom), c.ok) << c.nom.toStdString();
    EXPECT_EQ(KLListesPresetsEtat::nomsReserves().size(), 15);
    // A colon is what a slash becomes in the file name. If it could be typed, "Nés:Morts" and
    // "Nés/Morts" would lead to the same file.
    EXPECT_TRUE(KLListesPresetsEtat::nomAvecCaractereInterdit(QStringLiteral("a:bcd")));
    EXPECT_EQ(
        QFileInfo(KLListesPresetsEtat::urlPresetUtilisateur(1, QStringLiteral("Nés/Morts")).toLocalFile())
            .fileName(),
        QStringLiteral("Nés:Morts.kdx"));
    // Type 9 has no preset folder here, and the result is an empty URL rather than a path built on
    // nothing.
    EXPECT_TRUE(KLListesPresetsEtat::urlPresetUtilisateur(9, QStringLiteral("abcd")).isEmpty());
}

TEST(KLListesPresetsEtat, PresetPathsAreComparedCanonicallyInFormC)
{
    const QString dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(1).toLocalFile();
    // The folder has to exist, since a canonical path can be resolved only for something on disk.
    // The preset files themselves are not created, so the comparison must also work for a preset
    // not yet saved.
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString compose = QDir(dossier).filePath(QStringLiteral("Fr\u00e8res.kdx"));
    const QString decompose = QDir(dossier).filePath(QStringLiteral("Fre\u0300res.kdx"));
    const QString autre = QDir(dossier).filePath(QStringLiteral("Fr?res.kdx"));
    EXPECT_TRUE(
        KLListesPresetsEtat::memePreset(QUrl::fromLocalFile(compose), QUrl::fromLocalFile(decompose)));
    EXPECT_TRUE(KLListesPresetsEtat::memePreset(
        QUrl::fromLocalFile(compose), QUrl::fromLocalFile(dossier + QStringLiteral("/./Fr\u00e8res.kdx"))));
    // A lossy conversion would make these two the same.
    EXPECT_FALSE(KLListesPresetsEtat::memePreset(QUrl::fromLocalFile(compose), QUrl::fromLocalFile(autre)));
    // Two empty URLs count as different: having no preset is not the same as having the same one.
    EXPECT_FALSE(KLListesPresetsEtat::memePreset(QUrl(), QUrl()));
    const QUrl integre = KLListePresets::urlPremierPresetIntegre(1);
    EXPECT_TRUE(KLListesPresetsEtat::memePreset(integre, integre));
}

TEST_F(KLListesPresetsTest, TheNameWindowFollowsTheRulesAndASlashIsStoredAsAColon)
{
    KLListesController *c = ouverte();
    choisir(c, indexOfTag(pop(c), KLListesPresetsEtat::TagEnregistrerSous));
    // The same dialog object serves each request of this window. The pointer taken here is used
    // again after a cancel and after a successful save, so the dialog must be hidden, not
    // destroyed, when it closes.
    KLNomListeDialog *d = c->dialogueNomListe();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_TRUE(d->tfNameListe()->text().isEmpty());
    EXPECT_FALSE(d->boutonOK()->isEnabled());
    for (const char *nom : { "abc", "Liste des UNIONS" }) {
        d->tfNameListe()->setText(QString::fromUtf8(nom));
        EXPECT_FALSE(d->boutonOK()->isEnabled()) << nom;
    }
    d->tfNameListe()->setText(QStringLiteral("abcd"));
    EXPECT_TRUE(d->boutonOK()->isEnabled());
    d->boutonAnnuler()->click();
    EXPECT_FALSE(d->isVisible());
    // Cancelling after a valid name was typed must leave the folder empty.
    EXPECT_TRUE(KLListePresets::urlsPresetsUtilisateur(1).isEmpty());

    // Raised on purpose, so that finding it lowered after the save proves that saving as a new
    // preset clears it.
    c->setModifSinceLastSave(true);
    ASSERT_TRUE(enregistrerSous(c, QStringLiteral("Nés/Morts")));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(fichier(QStringLiteral("Nés:Morts.kdx"))));
    EXPECT_FALSE(c->isModifSinceLastSave());
    // Shown with the slash again, ticked, in the title.
    EXPECT_EQ(pop(c)->currentText(), QStringLiteral("Nés/Morts"));
    EXPECT_TRUE(c->window()->windowTitle().contains(QStringLiteral("Nés/Morts")));
    EXPECT_EQ(QFileInfo(c->mListePref()->mUrlFichierParametre().toLocalFile()).fileName(),
        QStringLiteral("Nés:Morts.kdx"));
    // Several actions may be present, so the loop gathers the result: it is enough that one has
    // this text and is ticked.
    bool coche = false;
    for (QAction *action : c->layout().menuItemModele->actions())
        coche = coche || (action->text() == QStringLiteral("Nés/Morts") && action->isChecked());
    EXPECT_TRUE(coche);
    // Save and delete are offered on a user preset.
    EXPECT_TRUE(c->layout().menuItemSave->isEnabled());
    EXPECT_TRUE(c->layout().menuItemDelete->isEnabled());
    // Looked up again rather than kept from before, since adding a preset to the pop-up can shift
    // the items.
    EXPECT_TRUE(itemEnabled(pop(c), indexOfTag(pop(c), KLListesPresetsEtat::TagSupprimer)));

    // Asked again: an empty field, OK disabled.
    choisir(c, indexOfTag(pop(c), KLListesPresetsEtat::TagEnregistrerSous));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->tfNameListe()->text().isEmpty());
    EXPECT_FALSE(d->boutonOK()->isEnabled());
    d->boutonAnnuler()->click();
}

TEST_F(KLListesPresetsTest, AColonAlertsAndAsksAgain)
{
    KLListesController *c = ouverte();
    // The nine characters pass the length and reserved-name rules, so OK is enabled and the click
    // goes through. The colon is refused after the click, by an alert.
    ASSERT_TRUE(enregistrerSous(c, QStringLiteral("Nés:Morts")));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_LISTE_ENREGISTREMENT_SOUS_ERREUR_CARACTERES"));
    KLNomListeDialog *d = c->dialogueNomListe();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->tfNameListe()->text().isEmpty());
    EXPECT_FALSE(d->boutonOK()->isEnabled());
    EXPECT_TRUE(KLListePresets::urlsPresetsUtilisateur(1).isEmpty());
    d->boutonAnnuler()->click();
}

TEST_F(KLListesPresetsTest, AnExistingNameAsksToReplaceIt)
{
    KLListesController *c = ouverte();
    ASSERT_TRUE(enregistrerSous(c, QStringLiteral("Mes cousins")));
    const QString chemin = fichier(QStringLiteral("Mes cousins.kdx"));
    ASSERT_TRUE(QFileInfo::exists(chemin));
    {
        // Replaces the saved settings by a six-byte marker. A size of 6 later means the file was
        // left alone, a greater one that settings were written over it. The inner block closes the
        // file, which flushes the marker before the next save looks at it.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("marque");
    }

    // Declined: asked again, the file untouched.
    alerts.answer(KLAlertButton::Alternate);
    ASSERT_TRUE(enregistrerSous(c, QStringLiteral("Mes cousins")));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        loc("KLLOC_LISTE_ENREGISTREMENT_SOUS").arg(QStringLiteral("Mes cousins")));
    EXPECT_EQ(alerts.requests.first().defaultButton, loc("KLLOC_REMPLACER"));
    EXPECT_TRUE(c->dialogueNomListe()->isVisible());
    EXPECT_EQ(QFileInfo(chemin).size(), 6);
    // Declining left the name window open, so it is closed before the next request starts from the
    // pop-up.
    c->dialogueNomListe()->boutonAnnuler()->click();

    // Accepted: overwritten with the settings.
    alerts.answer(KLAlertButton::Default);
    ASSERT_TRUE(enregistrerSous(c, QStringLiteral("Mes cousins")));
    // The list of requests was not cleared: one from the refusal, one from this replacement.
    EXPECT_EQ(alerts.requests.size(), 2);
    EXPECT_FALSE(c->dialogueNomListe()->isVisible());
    EXPECT_GT(QFileInfo(chemin).size(), 6);
    EXPECT_EQ(KLListePresets::urlsPresetsUtilisateur(1).size(), 1);
}

// A name typed decomposed is the preset of the same name saved composed
// (and the other way round): the replace question, and still one file.
TEST_F(KLListesPresetsTest, ANameTypedDecomposedReplacesTheSamePreset)
{
    KLListesController *c = ouverte();
    const QString compose = QStringLiteral("Fr\u00e8res");
    const QString decompose = QStringLiteral("Fre\u0300res");
    struct Case {
        QString existant;
        QString tape;
    };
    // Some file systems keep the two spellings as separate files. Comparing raw names would then
    // save a second preset that looks identical in the menu, so both directions are tried.
    for (const Case &cas : { Case { compose, decompose }, Case { decompose, compose } }) {
        for (const QUrl &url : KLListePresets::urlsPresetsUtilisateur(1))
            QFile::remove(url.toLocalFile());
        // Cleared for each case, as each expects exactly one request of its own.
        alerts.requests.clear();
        const QString chemin = fichier(cas.existant + QStringLiteral(".kdx"));
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("marque");
        }
        alerts.answer(KLAlertButton::Default);
        ASSERT_TRUE(enregistrerSous(c, cas.tape));
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().defaultButton, loc("KLLOC_REMPLACER"));
        // The size is read from the path spelled as it was first saved: the existing file itself
        // must be rewritten, not a twin beside it.
        EXPECT_GT(QFileInfo(chemin).size(), 6);
        EXPECT_EQ(KLListePresets::urlsPresetsUtilisateur(1).size(), 1);
    }
}

TEST_F(KLListesPresetsTest, EveryOpenWindowListsANewPreset)
{
    KLListesController *a = ouverte();
    KLListesController *b = ouverte();
    KLListesController *ascendance = ouverte(KLListe::create<KLListeAscendance>(&doc(), 0));
    // Taken before the save, to show that the name found afterwards was added by it and was not
    // there already.
    const QStringList avant = titres(pop(b));
    ASSERT_TRUE(enregistrerSous(a, QStringLiteral("Ma liste")));
    EXPECT_TRUE(titres(pop(b)).contains(QStringLiteral("Ma liste")));
    EXPECT_FALSE(avant.contains(QStringLiteral("Ma liste")));
    bool dansMenu = false;
    for (QAction *action : b->layout().menuItemModele->actions())
        dansMenu = dansMenu || action->text() == QStringLiteral("Ma liste");
    EXPECT_TRUE(dansMenu);
    // The other window keeps its preset; another kind does not list it.
    EXPECT_EQ(b->mListePref()->mUrlFichierParametre(), KLListePresets::urlPremierPresetIntegre(1));
    EXPECT_FALSE(titres(pop(ascendance)).contains(QStringLiteral("Ma liste")));
}

// Both the menu bar and the pop-up have to reflect the state of the preset. The direct calls at
// the end go round the disabled items, so the two methods must check for a built-in preset
// themselves, and do so without an alert.
TEST_F(KLListesPresetsTest, OnABuiltInPresetSaveAndDeleteAreDisabled)
{
    KLListesController *c = ouverte();
    EXPECT_FALSE(c->layout().menuItemSave->isEnabled());
    EXPECT_FALSE(c->layout().menuItemDelete->isEnabled());
    EXPECT_TRUE(c->layout().menuItemSaveAs->isEnabled());
    QComboBox *p = pop(c);
    EXPECT_FALSE(itemEnabled(p, indexOfTag(p, KLListesPresetsEtat::TagEnregistrer)));
    EXPECT_FALSE(itemEnabled(p, indexOfTag(p, KLListesPresetsEtat::TagSupprimer)));
    EXPECT_TRUE(itemEnabled(p, indexOfTag(p, KLListesPresetsEtat::TagEnregistrerSous)));
    EXPECT_EQ(p->currentText(), KLListePresets::nomPreset(1, KLListePresets::urlPremierPresetIntegre(1)));
    // Even asked directly, nothing is written or deleted.
    c->savePresetListe();
    c->deletePresetListe();
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(KLListePresets::urlsPresetsUtilisateur(1).isEmpty());
}

TEST_F(KLListesPresetsTest, DeletingLoadsTheFirstBuiltInPresetAndSearches)
{
    // A single person, so that the search that follows the deletion can be recognised by its one
    // record.
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), 1);
    KLListesController *c = ouverte();
    ASSERT_TRUE(enregistrerSous(c, QStringLiteral("À supprimer")));
    const QString chemin = fichier(QStringLiteral("À supprimer.kdx"));
    ASSERT_TRUE(QFileInfo::exists(chemin));

    // Declined: kept.
    alerts.answer(KLAlertButton::Alternate);
    choisir(c, indexOfTag(pop(c), KLListesPresetsEtat::TagSupprimer));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        loc("KLLOC_LISTE_SUPPRESSION").arg(QStringLiteral("À supprimer")));
    EXPECT_TRUE(QFileInfo::exists(chemin));

    // Created after the refusal, so it counts just the search started by the real deletion. The
    // file, the settings and the pop-up are checked before wait(), which shows they are updated
    // within the trigger itself and not when the results arrive.
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    alerts.answer(KLAlertButton::Default);
    c->layout().menuItemDelete->trigger();
    EXPECT_FALSE(QFileInfo::exists(chemin));
    EXPECT_EQ(c->mListePref()->mUrlFichierParametre(), KLListePresets::urlPremierPresetIntegre(1));
    EXPECT_FALSE(c->isModifSinceLastSave());
    EXPECT_FALSE(titres(pop(c)).contains(QStringLiteral("À supprimer")));
    EXPECT_EQ(
        pop(c)->currentText(), KLListePresets::nomPreset(1, KLListePresets::urlPremierPresetIntegre(1)));
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(c->model()->lignes().recordIds().size(), 1);
}

TEST_F(KLListesPresetsTest, ChangingPresetAsksToSaveFirstAndAnUnreadablePresetKeepsTheSettings)
{
    KLListesController *c = ouverte();
    const QUrl integre = KLListePresets::urlPremierPresetIntegre(1);
    ASSERT_TRUE(enregistrerSous(c, QStringLiteral("Hommes seuls")));
    const QUrl hommes = c->mListePref()->mUrlFichierParametre();
    // The saved file does not have this filter, so the value 1 tells the settings in memory from
    // those of either preset.
    c->mListePref()->setFiltreSexe(1);
    c->setModifSinceLastSave(true);

    // Cancelled: the preset in force stays, shown again.
    alerts.answer(KLAlertButton::Other);
    c->changePresetListe(integre);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(c->mListePref()->mUrlFichierParametre(), hommes);
    EXPECT_EQ(pop(c)->currentText(), QStringLiteral("Hommes seuls"));
    EXPECT_EQ(c->mListePref()->filtreSexe(), 1);

    // A preset that does not read: an alert, the settings as they were.
    {
        QFile f(fichier(QStringLiteral("Abimé.kdx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an archive");
    }
    // With the flag lowered there is no question about saving, so the one request expected below
    // is the warning about the unreadable file.
    c->setModifSinceLastSave(false);
    alerts.requests.clear();
    c->changePresetListe(QUrl::fromLocalFile(fichier(QStringLiteral("Abimé.kdx"))));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(c->mListePref()->mUrlFichierParametre(), hommes);
    EXPECT_EQ(c->mListePref()->filtreSexe(), 1);
    EXPECT_EQ(pop(c)->currentText(), QStringLiteral("Hommes seuls"));

    // Not modified: loaded at once, titled, searched again.
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    alerts.requests.clear();
    choisir(c, pop(c)->findText(KLListePresets::nomPreset(1, integre)));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(c->mListePref()->mUrlFichierParametre(), integre);
    // Back to 0: the filter comes from the loaded preset and nothing of the former settings is
    // carried over.
    EXPECT_EQ(c->mListePref()->filtreSexe(), 0);
    EXPECT_FALSE(c->layout().menuItemSave->isEnabled());
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_FALSE(c->isModifSinceLastSave());
    EXPECT_TRUE(c->window()->windowTitle().contains(KLListePresets::nomPreset(1, integre)));
}

TEST_F(KLListesPresetsTest, ASaveThatFailsBeforeAPresetChangeKeepsThePresetAndItsSettings)
{
    KLListesController *c = ouverte();
    const QUrl alphabetique = KLListePresets::urlPremierPresetIntegre(1);
    const QList<QUrl> integres = KLListePresets::urlsPresetsIntegres(1);
    // The test needs a second built-in preset to move to, and stops here rather than read past the
    // end of the list.
    ASSERT_GE(integres.size(), 2);
    const QUrl autre = integres.at(1);
    ASSERT_NE(autre, alphabetique);
    c->mListePref()->setFiltreSexe(1);
    c->setModifSinceLastSave(true);
    // Changed settings of a built-in preset are saved as a file in the user's folder, under the
    // file name of the built-in one. Blocking that name makes the save fail.
    blockUserPreset(1, QFileInfo(KLListePreferences::cheminForUrl(alphabetique)).fileName());

    // Save answered, nothing written: an alert, the other preset not loaded.
    alerts.answer(KLAlertButton::Default);
    choisir(c, pop(c)->findText(KLListePresets::nomPreset(1, autre)));
    // Two requests in this order: the question about saving, then the warning that it failed.
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests.at(0).messageText, loc("KLLOC_LISTE_ENREGISTREMENT"));
    EXPECT_EQ(alerts.requests.at(1).style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(c->mListePref()->mUrlFichierParametre(), alphabetique);
    EXPECT_EQ(c->mListePref()->filtreSexe(), 1);
    EXPECT_TRUE(c->isModifSinceLastSave());
    EXPECT_EQ(pop(c)->currentText(), KLListePresets::nomPreset(1, alphabetique));
    // No progress panel and no running search: the change was given up before anything was
    // started.
    EXPECT_EQ(c->panelSpinningHUD(), nullptr);
    EXPECT_FALSE(c->liste()->isRechercheEnCours());

    // Once the save succeeds, the other preset is loaded.
    removePresetBlocks();
    alerts.requests.clear();
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    // The failed save left the settings marked as modified, so the same choice asks again. This
    // time there is one request, with no warning after it.
    alerts.answer(KLAlertButton::Default);
    choisir(c, pop(c)->findText(KLListePresets::nomPreset(1, autre)));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(c->mListePref()->mUrlFichierParametre(), autre);
    EXPECT_FALSE(c->isModifSinceLastSave());
    // The save made one user file, even though the preset in force was a built-in one.
    EXPECT_EQ(KLListePresets::urlsPresetsUtilisateur(1).size(), 1);
    ASSERT_TRUE(shown.wait(10000));
}

TEST_F(KLListesPresetsTest, AColumnChoiceKeepsTheGroupRowsSpannedAndTheSelection)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 durand = nom(QStringLiteral("Durand"));
    personne(martin, QStringLiteral("Jean"), 1, QStringLiteral("1873"));
    const qint64 paul = personne(martin, QStringLiteral("Paul"), 1, QStringLiteral("1875"));
    personne(durand, QStringLiteral("Anne"), 2, QStringLiteral("1880"));
    KLListesController *c = ouverte();
    QTreeView *view = c->layout().tableViewResultats;
    KLListesModel *model = c->model();
    // Three people under two surnames: 3 record rows and 2 group rows make 5.
    ASSERT_EQ(model->lignes().size(), 5);
    // Selected by record and not by a fixed row, since group rows take up positions among the
    // records.
    const QModelIndex index = model->index(int(model->lignes().indexOfRecord(paul)), 0);
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QList<int> avant = model->colonnes();
    // The first real column of the catalogue that is not displayed yet. Entries of another kind,
    // such as headings, are passed over.
    std::optional<int> ajoutee;
    for (const KLListeColonneMenu &entree : c->liste()->listeColonneToShow()) {
        if (!ajoutee && entree.sorte == KLListeColonneMenu::Sorte::Colonne
            && !avant.contains(entree.typeColonne))
            ajoutee = entree.typeColonne;
    }
    ASSERT_TRUE(ajoutee.has_value());

    struct Case {
        const char *choix;
        qint64 typeColonne;
    };
    // The cases run in sequence on the same view: the second starts with the column added by the
    // first still in place. Choosing a column toggles it, so a hidden type is added and a shown
    // one removed.
    const Case cases[] = {
        { "a column added at the end", *ajoutee },
        { "the first column removed", avant.first() },
    };
    for (const Case &cas : cases) {
        SCOPED_TRACE(cas.choix);
        const int colonnes = model->columnCount();
        c->didChooseTypeColonne(cas.typeColonne);
        ASSERT_NE(model->columnCount(), colonnes);
        // Everything queued by the choice has run.
        bool traite = false;
        // A zero timer fires once the event loop runs again, which lets layout work posted by the
        // column change be done before the rows are measured.
        QTimer::singleShot(0, model, [&traite] { traite = true; });
        ASSERT_TRUE(klWaitFor([&traite] { return traite; }));

        const KLListeLignes &lignes = model->lignes();
        ASSERT_EQ(lignes.size(), 5);
        int groupes = 0;
        for (int row = 0; row < int(lignes.size()); ++row) {
            groupes += lignes.isGroupRow(row) ? 1 : 0;
            EXPECT_EQ(view->isFirstColumnSpanned(row, QModelIndex()), lignes.isGroupRow(row)) << row;
            // The row laid out as it is painted: a group row across the
            // columns, a record's first cell in its column.
            EXPECT_EQ(view->visualRect(model->index(row, 0)).width() == view->header()->length(),
                lignes.isGroupRow(row))
                << row;
        }
        // With one column, a record's cell would be as wide as the header too, and the width
        // comparison above could not tell it from a group row.
        ASSERT_GT(model->columnCount(), 1);
        EXPECT_EQ(groupes, 2);
        const QModelIndexList choisies = view->selectionModel()->selectedRows();
        ASSERT_EQ(choisies.size(), 1);
        // The row is translated back to its record, so the check holds wherever the row now
        // stands.
        EXPECT_EQ(model->codeIdAt(choisies.first().row()), paul);
    }
}

TEST_F(KLListesPresetsTest, TheColumnChooserKeepsTheLastColumnAndAddsWithoutSearching)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), 1, QStringLiteral("1873"));
    KLListesController *c = ouverte();
    QTreeView *view = c->layout().tableViewResultats;
    // One entry gives a view with a single column, the starting point needed to test that the last
    // one cannot be removed.
    KLListeTableViewColonnes::loadColonnesWithArray(view,
        { QStringLiteral("%1-100").arg(KLListeIndividu::kNomPrenom) },
        KLListeTableViewColonnes::catalogueForListe(*c->liste()));
    ASSERT_EQ(c->model()->columnCount(), 1);

    // The header's menu: headings disabled and dark grey, between the
    // sections no separator, the shown column ticked.
    std::unique_ptr<QMenu> menu(c->menuForTableHeaderView());
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(menu->palette().color(QPalette::Disabled, QPalette::Text), KLDisabledLook::foregroundColor());
    QAction *nomPrenom = nullptr;
    QAction *naissance = nullptr;
    int titres = 0;
    for (QAction *action : menu->actions()) {
        EXPECT_FALSE(action->isSeparator());
        if (!action->isSeparator() && !action->isEnabled())
            ++titres;
        // The checkable test keeps out headings, whose data could convert to the same number.
        if (action->data().toLongLong() == KLListeIndividu::kNomPrenom && action->isCheckable())
            nomPrenom = action;
        if (action->data().toLongLong() == KLListeIndividu::kDateNaissance && action->isCheckable())
            naissance = action;
    }
    EXPECT_GT(titres, 0);
    ASSERT_NE(nomPrenom, nullptr);
    ASSERT_NE(naissance, nullptr);
    EXPECT_TRUE(nomPrenom->isChecked());
    EXPECT_FALSE(naissance->isChecked());

    // The only column stays; the settings count as modified all the same.
    nomPrenom->trigger();
    EXPECT_EQ(c->model()->colonnes(), (QList<int> { KLListeIndividu::kNomPrenom }));
    EXPECT_TRUE(c->isModifSinceLastSave());

    // Added, the rows taken again without a search.
    c->setModifSinceLastSave(false);
    naissance->trigger();
    EXPECT_EQ(c->model()->colonnes(),
        (QList<int> { KLListeIndividu::kNomPrenom, KLListeIndividu::kDateNaissance }));
    EXPECT_TRUE(c->isModifSinceLastSave());
    EXPECT_FALSE(c->liste()->isRechercheEnCours());
    EXPECT_EQ(c->panelSpinningHUD(), nullptr);
    // Row 0 may be a group row, so the row is found from the record. Column 1 is the birth date
    // just added, and finding 1873 there proves that the new cell was filled without a search.
    const int ligne = int(c->model()->lignes().indexOfRecord(c->model()->lignes().recordIds().first()));
    EXPECT_TRUE(c->model()->index(ligne, 1).data().toString().contains(QStringLiteral("1873")));

    // The columns menu of the menu bar and the pull-down show the same items, refilled.
    for (QMenu *m : { c->layout().menuRubriques->menu(), c->layout().tbColonnes->menu() }) {
        ASSERT_NE(m, nullptr);
        // Emitted by hand to run the refill that happens on opening, without showing the menu.
        emit m->aboutToShow();
        bool coche = false;
        for (QAction *action : m->actions())
            coche = coche
                || (action->data().toLongLong() == KLListeIndividu::kDateNaissance && action->isChecked());
        EXPECT_TRUE(coche);
        EXPECT_EQ(m->actions().size(), menu->actions().size());
    }

    // The header's context menu opens with the same items.
    QHeaderView *header = view->header();
    emit header->customContextMenuRequested(QPoint(5, 5));
    // Found by object name among the window's children. Control returns here with the menu still
    // open, so it must not be run as a blocking menu.
    QMenu *contexte = c->window()->findChild<QMenu *>(QStringLiteral("menuColonnesEntete"));
    ASSERT_NE(contexte, nullptr);
    EXPECT_EQ(contexte->actions().size(), menu->actions().size());
    contexte->close();

    // Removed again.
    c->didChooseTypeColonne(KLListeIndividu::kNomPrenom);
    EXPECT_EQ(c->model()->colonnes(), (QList<int> { KLListeIndividu::kDateNaissance }));
}

// Stands in for the real options window and records what it is asked to open. Modes and names pile
// up call after call, while the columns and the list type keep the last call's values.
class OptionsImpression : public KLOptionsImpressionListeWindowMaker
{
public:
    std::unique_ptr<KLOptionsImpressionListeWindow> make(MyDocument &, KLListe &liste, KLListePreferences &,
        const QString &nomDocument, const QStringList &colonnes, Mode mode) override
    {
        modes.append(mode);
        noms.append(nomDocument);
        // The parameter hides the member of the same name, hence this->.
        this->colonnes = colonnes;
        typeListe = liste.typeListe();
        return std::make_unique<KLOptionsImpressionListeWindow>();
    }
    QList<Mode> modes;
    QStringList noms;
    QStringList colonnes;
    int typeListe = 0;
};

TEST_F(KLListesPresetsTest, PrintAndExportOpenTheirOptionsOrTheUnderDevelopmentAlert)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), 1);
    KLListesController *c = ouverte();
    c->layout().tbPrint->trigger();
    // No maker is installed yet, which is the case that leads to the alert.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().informativeText, loc("KL_LOC_DEV_EN_COURS"));

    // Declared before the object that receives its address, so it is destroyed after it.
    OptionsImpression maker;
    KLInstalledWindowMaker<KLOptionsImpressionListeWindowMaker> installed(&maker);
    c->layout().tbPrint->trigger();
    c->layout().menuItemPrint->trigger();
    c->layout().tbExport->trigger();
    c->layout().menuItemExport->trigger();
    using Mode = KLOptionsImpressionListeWindowMaker::Mode;
    EXPECT_EQ(maker.modes, (QList<Mode> { Mode::Imprimer, Mode::Imprimer, Mode::Exporter, Mode::Exporter }));
    EXPECT_EQ(maker.typeListe, 1);
    EXPECT_EQ(maker.colonnes,
        KLListeTableViewColonnes::getArrayColonnesForTableView(c->layout().tableViewResultats));
    EXPECT_EQ(maker.noms.first(), c->nomListe());
    // Still the one request from before the maker was installed: none of the four commands raised
    // another alert.
    EXPECT_EQ(alerts.requests.size(), 1);

    // An ancestors list is named with its root person.
    KLListesController *a = ouverte(KLListe::create<KLListeAscendance>(&doc(), jean));
    a->layout().tbPrint->trigger();
    // The name is the list's own, then the localized linking word between spaces, then the root
    // person with the surname in capitals: "Martin" and "Jean" give "MARTIN Jean". The window
    // title must contain the same text.
    EXPECT_EQ(maker.noms.last(),
        a->nomListe() + QStringLiteral(" %1 ").arg(loc("KLLOC_DE_FOR")) + QStringLiteral("MARTIN Jean"));
    EXPECT_TRUE(a->window()->windowTitle().contains(maker.noms.last()));
}

} // namespace
