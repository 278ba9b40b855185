/*
 * Checks the options that the controller keeps in the application database, mostly by saving a
 * value, then reading it back through the controller or straight from its table. The set-up
 * connects the database first, and the tests share that connection to seed and dump rows. Changes
 * are also followed outward, to the open documents through their signal and to observers through
 * the notification center. Other tests remove a row, the preferences or the whole database to see
 * which defaults remain.
 */
#include "Application/KLAppControllerFixture.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLLoggedWarnings.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QColorSpace>

namespace
{

// The controller over a fresh copy of the application database's template.
class KLAppControllerOptions : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because this one builds on the fixture. If the connection
        // fails, the assertion ends the set-up and Google Test skips the test body, so no test
        // runs with a null db.
        KLAppControllerFixture::SetUp();
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        db = support->connexionAppBase();
    }

    // Owners 1 and 2 with a few options of their own: tags 7 (shown in both
    // modes), 8 (simple only), 9 (personal only) and 10 (neither).
    void seedOptions()
    {
        // The values are row number, owner, tag, personal state and simple state: (2, 2, 8, 0, 1)
        // is tag 8 of owner 2, shown in simple mode only. The template's rows are deleted first so
        // that the expected lists are exact. Owner 1's row comes last, which the test on personal
        // states relies on when it skips four rows.
        seed(db,
            QStringLiteral("DELETE FROM MenusSaisieOptions;"
                           "INSERT INTO MenusSaisieOptions VALUES (1, 2, 7, 1, 1);"
                           "INSERT INTO MenusSaisieOptions VALUES (2, 2, 8, 0, 1);"
                           "INSERT INTO MenusSaisieOptions VALUES (3, 2, 9, 1, 0);"
                           "INSERT INTO MenusSaisieOptions VALUES (4, 2, 10, 0, 0);"
                           "INSERT INTO MenusSaisieOptions VALUES (5, 1, 41, 0, 1);"));
    }

    // The map sorts its keys as text, so "10" comes before "7" in the expected lists.
    static QStringList keys(const QVariantMap &map) { return map.keys(); }

    Database db;
};

TEST_F(KLAppControllerOptions, EachOwnerKeepsItsModeInItsOwnColumn)
{
    const struct {
        int owner;
        const char *column;
    } owners[] = { { 0, "ModeAffichageSaisieFlash" }, { 1, "ModeAffichageSaisieDescendance" },
        { 2, "ModeAffichageSaisieIndi" } };
    for (const auto &o : owners) {
        SCOPED_TRACE(o.owner);
        EXPECT_EQ(KLAppController::preferencesFieldNameForOwner(o.owner), QLatin1String(o.column));
        EXPECT_EQ(controller->loadOptionsModeForOwner(o.owner), 0);
        // Each owner gets a different mode, 1, 2 and 3, so a value written to another owner's
        // column would show.
        controller->saveOptionsModeForOwner(o.owner, o.owner + 1);
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT %1 FROM Preferences").arg(QLatin1String(o.column))),
            QString::number(o.owner + 1));
    }
    // Read again once all three are saved: no later save has overwritten an earlier one.
    EXPECT_EQ(controller->loadOptionsModeForOwner(0), 1);
    EXPECT_EQ(controller->loadOptionsModeForOwner(1), 2);
    EXPECT_EQ(controller->loadOptionsModeForOwner(2), 3);

    // Another code has no column: it reads as 0 and saving stores nothing.
    const QStringList before = dumpTable(db, QStringLiteral("Preferences"));
    // 3 is the first code past the known owners, and -1 lies below them.
    for (int owner : { 3, -1, 100 }) {
        EXPECT_TRUE(KLAppController::preferencesFieldNameForOwner(owner).isNull());
        EXPECT_EQ(controller->loadOptionsModeForOwner(owner), 0);
        controller->saveOptionsModeForOwner(owner, 2);
    }
    EXPECT_EQ(dumpTable(db, QStringLiteral("Preferences")), before);
}

TEST_F(KLAppControllerOptions, DisplayedItemsFollowTheOwnersMode)
{
    seedOptions();
    const struct {
        int owner;
        int mode;
        QStringList shown;
    } cases[] = {
        // Simple: the simple states alone, whatever the personal ones.
        { 2, 0, { "7", "8" } },
        // Complete: every option of the owner.
        { 2, 1, { "10", "7", "8", "9" } },
        // Personal: the personal states.
        { 2, 2, { "7", "9" } },
        { 2, 5, {} },
        { 2, -1, {} },
        { 1, 0, { "41" } },
        { 1, 2, {} },
        // An owner without rows.
        { 0, 1, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "owner " << c.owner << " mode " << c.mode);
        // The mode is stored first because loading the displayed items takes only the owner and
        // follows the mode in the database. Modes 5 and -1 match no set of options and give an
        // empty list, not the simple one.
        controller->saveOptionsModeForOwner(c.owner, c.mode);
        const QVariantMap displayed = controller->loadDisplayedItemsForOwner(c.owner);
        EXPECT_EQ(keys(displayed), c.shown);
        for (const QVariant &value : displayed)
            EXPECT_EQ(value, QVariant(QString()));
    }
}

TEST_F(KLAppControllerOptions, PersonalStatesAreReadAndSavedPerTag)
{
    seedOptions();
    // Every tag of the owner is returned with its personal state, also those that are off. The
    // simple state plays no part: tag 8 is false although simple mode shows it.
    EXPECT_EQ(controller->loadItemsAffichablesForOwner(2),
        QVariantMap({ { "7", true }, { "8", false }, { "9", true }, { "10", false } }));
    EXPECT_EQ(controller->loadItemsAffichablesForOwner(1), QVariantMap({ { "41", false } }));
    EXPECT_TRUE(controller->loadItemsAffichablesForOwner(0).isEmpty());

    // Skips the four rows of owner 2 and keeps the one of owner 1.
    const QStringList otherOwner = dumpTable(db, QStringLiteral("MenusSaisieOptions")).mid(4);
    KLLoggedWarnings warnings;
    // Each entry is a map from a tag to its new state. Tags 7 and 8 belong to owner 2, 99 has no
    // row, 41 belongs to owner 1, and the last entry is empty.
    controller->saveDisplayedItemsForOwner(2,
        { { { "7", false } }, { { "8", true } }, { { "99", true } }, { { "41", true } },
            // Tag texts reach no SQL: one that is not a number is skipped.
            { { "10 OR 1=1", true } }, {} });
    // Only 7 and 8 changed. Tags 9 and 10 were not in the list and keep their states, so saving
    // updates the given tags and does not replace the whole set.
    EXPECT_EQ(controller->loadItemsAffichablesForOwner(2),
        QVariantMap({ { "7", false }, { "8", true }, { "9", true }, { "10", false } }));
    // Tag 41 is owner 1's: untouched, as every row of owner 1.
    EXPECT_EQ(dumpTable(db, QStringLiteral("MenusSaisieOptions")).mid(4), otherOwner);
    // The tags without a row of the owner are logged, the other tag too.
    EXPECT_EQ(warnings.lines().size(), 3) << warnings.lines().join(QLatin1Char('\n')).toStdString();

    // In personal mode the displayed items follow the states just saved: 8 was switched on, 9 was
    // on already and 7 is now off.
    controller->saveOptionsModeForOwner(2, 2);
    EXPECT_EQ(keys(controller->loadDisplayedItemsForOwner(2)), QStringList({ "8", "9" }));
}

TEST_F(KLAppControllerOptions, ANewModeIsToldToEveryOpenDocument)
{
    MyDocument *first = controller->documents().addDocument(std::make_unique<MyDocument>());
    MyDocument *second = controller->documents().addDocument(std::make_unique<MyDocument>());
    QList<std::pair<int, int>> toldFirst, toldSecond;
    QObject::connect(first, &MyDocument::modeAffichageSaisieChanged, [&](int owner, int mode) {
        toldFirst.append({ owner, mode });
    });
    QObject::connect(second, &MyDocument::modeAffichageSaisieChanged, [&](int owner, int mode) {
        toldSecond.append({ owner, mode });
    });

    controller->saveOptionsModeForOwner(2, 1);
    controller->saveOptionsModeForOwner(1, 2);
    // The quick-entry window reloads by itself; unknown owners tell nobody.
    controller->saveOptionsModeForOwner(0, 2);
    controller->saveOptionsModeForOwner(5, 2);
    // Four saves give two signals, in the order of the saves.
    const QList<std::pair<int, int>> expected { { 2, 1 }, { 1, 2 } };
    EXPECT_EQ(toldFirst, expected);
    EXPECT_EQ(toldSecond, expected);
    // The documents also keep the mode themselves: owner 2's in one property, owner 1's in
    // another.
    EXPECT_EQ(first->modeAffichageSaisieIndi(), 1);
    EXPECT_EQ(second->modeAffichageSaisieParente(), 2);
}

TEST_F(KLAppControllerOptions, TheModeMenuChecksTheStoredMode)
{
    using Kind = KLMenuItemDescription::Kind;
    // Modes 0 to 2 each have a menu item. Mode 4 has none but is stored all the same, which gives
    // a menu with nothing checked.
    for (int mode : { 0, 1, 2, 4 }) {
        SCOPED_TRACE(mode);
        controller->saveOptionsModeForOwner(1, mode);
        const KLMenuDescription menu = controller->menuOptionsAffichageForOwner(1);
        // An assertion, since the fixed indexes used below would be out of range in a shorter
        // menu.
        ASSERT_EQ(menu.size(), 7);
        EXPECT_EQ(menu.at(0).kind, Kind::Face);
        EXPECT_EQ(menu.at(0).title, QString());
        EXPECT_EQ(menu.at(5).kind, Kind::Separator);

        const KLMenuItemDescription &prompt = menu.at(1);
        EXPECT_EQ(prompt.title, QStringLiteral("Display:"));
        EXPECT_FALSE(prompt.enabled);
        EXPECT_TRUE(prompt.greyTitle);
        EXPECT_EQ(prompt.pointSize, 13);
        EXPECT_EQ(prompt.indentation, 0);

        const struct {
            int index;
            const char *title;
            int tag;
        } items[]
            = { { 2, "Simple", 0 }, { 3, "Complete", 1 }, { 4, "Personal", 2 }, { 6, "Customise…", -1 } };
        int checked = 0;
        for (const auto &i : items) {
            const KLMenuItemDescription &item = menu.at(i.index);
            EXPECT_EQ(item.kind, Kind::Item);
            // Read as UTF-8 because of the ellipsis in the last title.
            EXPECT_EQ(item.title, QString::fromUtf8(i.title));
            EXPECT_EQ(item.tag, i.tag);
            EXPECT_TRUE(item.enabled);
            EXPECT_EQ(item.indentation, 2);
            // The tag of a mode item is the mode itself: with mode 1 stored, the item at index 3
            // is checked. The last item has tag -1, which equals none of the modes tried.
            EXPECT_EQ(item.checked, item.tag == mode);
            checked += item.checked ? 1 : 0;
        }
        EXPECT_EQ(checked, mode <= 2 ? 1 : 0);
        // The last item is a command, not a mode, so it can take no check mark.
        EXPECT_FALSE(menu.at(6).checkable);
    }
}

TEST_F(KLAppControllerOptions, TreeOptionsRoundTripThroughTheirTreeTypesRow)
{
    KLArbreInfo saved;
    // The tree type selects the row to write; the other setters fill its columns.
    saved.setTypeArbre(6);
    saved.setEtendue({ 7, 2 });
    saved.setShowMarque(false);
    saved.setShowSecondaire(true);
    saved.setShowConfidentiel(false);
    saved.setRepeatImplexe(true);
    saved.setShowPrivate(false);
    saved.setTraitementConfidentiel(2);
    saved.setOrientation(1);
    saved.setCompression(3);
    saved.setIndexOfSelectedModel(4);
    saved.setUsesScaleUnitSquareToSize(false);
    controller->saveOptionsArbre(saved);
    // TypeArbre, Ascendance, Descendance, Marque, Secondaire, Confidentiel,
    // TraitementConfidentiel, Implexe, Private, Modele, ModeZoom, Orientation,
    // Compression.
    EXPECT_TRUE(
        dumpTable(db, QStringLiteral("ArbreOptions")).contains(QStringLiteral("6|7|2|0|1|0|2|1|0|4|0|1|3")));

    KLArbreInfo loaded;
    loaded.setTypeArbre(6);
    // These two start opposite to the saved values, so the comparison fails if loading leaves them
    // alone.
    loaded.setShowMarque(true);
    loaded.setUsesScaleUnitSquareToSize(true);
    controller->loadOptionsArbre(loaded);
    EXPECT_TRUE(loaded == saved);

    // The other tree types keep their rows.
    KLArbreInfo other;
    // Type 17 was not saved above, so its range is still the template's: 0 for ascendance and 3
    // for descendance.
    other.setTypeArbre(17);
    controller->loadOptionsArbre(other);
    EXPECT_EQ(other.etendue(), (KLArbreEtendue { 0, 3 }));
    EXPECT_TRUE(other.usesScaleUnitSquareToSize());
}

TEST_F(KLAppControllerOptions, ATreeTypeWithoutARowStoresAndChangesNothing)
{
    const QStringList before = dumpTable(db, QStringLiteral("ArbreOptions"));
    KLArbreInfo info;
    info.setTypeArbre(99);
    info.setEtendue({ 9, 9 });
    info.setCompression(5);
    {
        // The block limits the capture of warnings to the save, which must log exactly one for the
        // missing row.
        KLLoggedWarnings warnings;
        controller->saveOptionsArbre(info);
        EXPECT_EQ(warnings.lines().size(), 1);
    }
    EXPECT_EQ(dumpTable(db, QStringLiteral("ArbreOptions")), before);

    // The copy is taken before loading, so the range of 9 and 9 and the compression of 5 must
    // survive a load that finds no row.
    const KLArbreInfo copy = info;
    controller->loadOptionsArbre(info);
    EXPECT_TRUE(info == copy);
}

TEST_F(KLAppControllerOptions, OnlyModeZoomOneMeansScaledToThePage)
{
    for (const auto &[zoom, scaled] : { std::pair { 0, false }, { 1, true }, { 2, false }, { -1, false } }) {
        SCOPED_TRACE(zoom);
        // Written by SQL because the option itself is a boolean and could not stand for 2 or -1.
        seed(db, QStringLiteral("UPDATE ArbreOptions SET ModeZoom = %1 WHERE TypeArbre = 8;").arg(zoom));
        KLArbreInfo info;
        info.setTypeArbre(8);
        // Starts from the opposite of the expected value, so a load that does not set the option
        // is noticed.
        info.setUsesScaleUnitSquareToSize(!scaled);
        controller->loadOptionsArbre(info);
        EXPECT_EQ(info.usesScaleUnitSquareToSize(), scaled);
        // The template's ascendance for type 8 arrives too, which shows that the row was really
        // read.
        EXPECT_EQ(info.etendue().ascendance, 5);
    }
}

TEST_F(KLAppControllerOptions, UserFieldsPanelStateIsStored)
{
    EXPECT_FALSE(controller->loadChampsCollapsed());
    EXPECT_EQ(controller->loadPositionSplitterChamps(), 0.0);
    controller->saveChampsCollapsed(true);
    controller->savePositionSplitterChamps(123.25);
    EXPECT_TRUE(controller->loadChampsCollapsed());
    // 123.25 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(controller->loadPositionSplitterChamps(), 123.25);
    controller->saveChampsCollapsed(false);
    EXPECT_FALSE(controller->loadChampsCollapsed());

    // Without the preferences row: the defaults, and saving logs the loss.
    seed(db, QStringLiteral("DELETE FROM Preferences;"));
    KLLoggedWarnings warnings;
    controller->saveChampsCollapsed(true);
    EXPECT_FALSE(controller->loadChampsCollapsed());
    EXPECT_EQ(controller->loadPositionSplitterChamps(), 0.0);
    EXPECT_EQ(controller->loadOptionsModeForOwner(2), 0);
    // The one warning comes from the save; the three reads fall back to their defaults silently.
    EXPECT_EQ(warnings.lines().size(), 1);
}

TEST_F(KLAppControllerOptions, ExceptionListsOutliveReopeningTheDatabase)
{
    // An empty table starts with the built-in list.
    EXPECT_EQ(controller->loadExceptionsNoms().size(), KLAppSupport::exceptionsNomsIntegrees().size());
    // Entries are trimmed and blank ones dropped, so these four texts are stored as "zur" and
    // "ten".
    ASSERT_TRUE(controller->saveExceptionsNoms(
        { QStringLiteral(" zur "), QString(), QStringLiteral("  "), QStringLiteral("ten") }));
    ASSERT_TRUE(controller->saveExceptionsPrenoms({ QStringLiteral("MacLeod") }));
    ASSERT_TRUE(controller->saveExceptionsLieux({ QStringLiteral("lès"), QStringLiteral("") }));

    // As after a restart: a new owner of the same file.
    const QString file = support->databasePath();
    // The order matters: the path was copied while its owner still existed, then the test gives up
    // its own connection, the controller its pointer, and only then is the owner destroyed. The
    // file is thus opened anew rather than through what was already in memory.
    db.reset();
    KLAppController::setAppSupport(nullptr);
    support.reset();
    ASSERT_TRUE(useAppSupport(file).connectDbPreferencesApplication(false));

    // The table is no longer empty, so the saved names come back alone, without the built-in list.
    EXPECT_EQ(controller->loadExceptionsNoms(), QStringList({ "zur", "ten" }));
    EXPECT_EQ(controller->loadExceptionsPrenoms(), QStringList({ "MacLeod" }));
    EXPECT_EQ(controller->loadExceptionsLieux(), QStringList({ QStringLiteral("lès") }));
    // An upper-case text is looked up without regard to case and gives the stored spelling,
    // accented letters included: "LÈS" finds "lès". With no match the result is a null string.
    EXPECT_EQ(controller->strExceptionNomForExceptionUC(QStringLiteral("TEN")), QStringLiteral("ten"));
    EXPECT_EQ(controller->strExceptionLieuForExceptionUC(QStringLiteral("LÈS")), QStringLiteral("lès"));
    EXPECT_TRUE(controller->strExceptionPrenomForExceptionUC(QStringLiteral("XIV")).isNull());
    EXPECT_TRUE(controller->isExceptionPrenoms(QStringLiteral("macleod")));
    EXPECT_FALSE(controller->isExceptionPrenoms(QStringLiteral("XIV")));
}

TEST_F(KLAppControllerOptions, WithoutTheApplicationDatabaseOptionsHaveTheirDefaults)
{
    db.reset();
    // The controller loses its access to the database, although the fixture's support object still
    // exists.
    KLAppController::setAppSupport(nullptr);
    controller->saveOptionsModeForOwner(2, 1);
    // The mode 1 saved just above is lost without an error, and reading gives 0 again.
    EXPECT_EQ(controller->loadOptionsModeForOwner(2), 0);
    EXPECT_TRUE(controller->loadDisplayedItemsForOwner(2).isEmpty());
    EXPECT_EQ(controller->loadExceptionsPrenoms(), KLAppSupport::exceptionsPrenomsIntegrees());
    // Saving a list reports by its result that nothing was stored.
    EXPECT_FALSE(controller->saveExceptionsPrenoms({ QStringLiteral("a") }));
    KLArbreInfo info;
    info.setTypeArbre(6);
    const KLArbreInfo copy = info;
    controller->loadOptionsArbre(info);
    EXPECT_TRUE(info == copy);
}

TEST_F(KLAppControllerOptions, ResettingTheThresholdsAnnouncesTheFrontDocument)
{
    QList<KLNotification> posted;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLPrefsOptionsIncoherenceChanged, nullptr, [&](const KLNotification &n) { posted << n; });

    // Both values differ from the defaults expected below, 15 and 5, so the reset must have
    // written them back.
    defaults->setInteger(18, QStringLiteral("KLPrefsAgeMiniAuMariageHomme"));
    defaults->setInteger(1, QStringLiteral("KLPrefsNbJoursEntreDeuxNaissances_Jumeaux"));
    controller->razParametreControleCoherence();
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsAgeMiniAuMariageHomme")), 15);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsNbJoursEntreDeuxNaissances_Jumeaux")), 5);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLPrefsAgeMaxiAuDecesFemme")), 100);
    // With no document, no user info.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_TRUE(posted.at(0).userInfo.isEmpty());
    EXPECT_EQ(posted.at(0).sender, nullptr);

    MyDocument *back = controller->documents().addDocument(std::make_unique<MyDocument>());
    back->setFileURL(url(path(QStringLiteral("Back.kmw"))));
    // Added last, this document is the front one. The two get different file URLs so that the
    // notification shows which was chosen.
    MyDocument *front = controller->documents().addDocument(std::make_unique<MyDocument>());
    front->setFileURL(url(path(QStringLiteral("Front.kmw"))));
    controller->razParametreControleCoherence();
    controller->optionsIncoherenceChanged();
    // One notification from before and one for each of the two calls above. The first had no
    // document, so the loop skips it.
    ASSERT_EQ(posted.size(), 3);
    for (const KLNotification &n : posted.mid(1))
        EXPECT_EQ(n.documentURL(), front->fileURL());
}

TEST_F(KLAppControllerOptions, SharedActions)
{
    // Every view reloads.
    QList<KLNotification> posted;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) { posted << n; });
    controller->changeAffichage();
    ASSERT_EQ(posted.size(), 1);
    // Neither a sender nor a document is named, so the change is not limited to one family file.
    EXPECT_EQ(posted.at(0).sender, nullptr);
    EXPECT_TRUE(posted.at(0).userInfo.isEmpty());

    controller->changeAppFontVarSize(1.2f);
    // 15.6 is 13 times 1.2. A tolerance is needed because 1.2f is not exactly 1.2.
    EXPECT_NEAR(defaults->floatForKey(QStringLiteral("KLAppFontSizeMedium")), 15.6, 1e-4);

    // The preferences window is not there yet.
    KLScriptedAlertService alerts;
    // The local alerts hides the fixture's member of the same name, so the count below starts at
    // zero and covers this call alone.
    controller->preferences();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.at(0).messageText, QStringLiteral("Kinloom beta"));

    const QColorSpace &space = KLAppController::genericRGBSpace();
    // Equal addresses show that one shared object is returned, not a new one for each call.
    EXPECT_EQ(&space, &KLAppController::genericRGBSpace());
    EXPECT_EQ(space.primaries(), QColorSpace::Primaries::SRgb);
}

} // namespace
