/*
 * Checks the preferences store, its table of defaults and the web addresses kept in it, using real
 * ini files. Most tests open a store on a path in a fresh temporary folder with the English
 * defaults registered, and prove persistence by opening a second store on that path. Where a
 * second store in the same process would prove nothing, the test reads the file's text or runs a
 * child program. The last two tests share the process-wide standard store, so they depend on the
 * XDG_CONFIG_HOME of the run and on no values being left behind.
 */
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>

#include <memory>

namespace
{

// The Vantrel subfolder is not made here, so a store has to cope with a missing parent folder when
// it first writes.
QString iniIn(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("Vantrel/Kinloom.ini"));
}

// Bypasses the store and reads what is really on disk. A file that is missing or cannot be opened
// gives a null string, so a search in it simply fails the expectation.
QString iniFileText(const QTemporaryDir &dir)
{
    QFile file(iniIn(dir));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The store works on a path inside dir, so dir must outlive it. Tests declare dir first, and
// locals are destroyed in reverse order, so the store goes before its folder is deleted.
std::unique_ptr<KLUserDefaults> storeIn(
    const QTemporaryDir &dir, const QString &language = QStringLiteral("en"))
{
    auto store = std::make_unique<KLUserDefaults>(iniIn(dir));
    store->registerDefaults(KLDefaultSettings::defaultsForLanguage(language));
    return store;
}

// Compares type and value separately, because QVariant equality promotes numbers: an int 1 would
// equal the float 1.0 expected for KLAppFontVarSize, and only the metaType check tells them apart.
TEST(KLDefaultSettings, EveryKeyWithItsTypeAndValue)
{
    const QVariantMap d = KLDefaultSettings::defaultsForLanguage(QStringLiteral("en"));
    // The sample below names a fraction of the keys. The total catches a default added or dropped
    // elsewhere in the table, and must be changed here and in the language test when the table
    // grows or shrinks.
    EXPECT_EQ(d.size(), 192);

    // The C++ type of each literal is part of the expectation: 10.5f asks for a float, and writing
    // 10.5 would ask for a double and fail.
    const QVariant cases[][2] = {
        { QStringLiteral("KLImpGedImportImages"), true },
        { QStringLiteral("KLImpGedSharedSourceName"), QStringLiteral("Import GEDCOM") },
        { QStringLiteral("KLImpKinSharedSourceName"), QStringLiteral("Import KINLOOM") },
        { QStringLiteral("ExpGedMediasFolder"), false },
        { QStringLiteral("ExpGedDatesGregorien"), true },
        { QStringLiteral("ExpQZAgeMaxiAns"), 75 },
        { QStringLiteral("ExpKinNbCollateraux"), 2 },
        { QStringLiteral("ExpKinIndisConfidentiels"), true },
        { QStringLiteral("KLAppFontVarSize"), 1.0f },
        { QStringLiteral("KLAppFontSizeSmall"), 10.5f },
        { QStringLiteral("KLAppFontName"), QStringLiteral("Lucida Grande") },
        { QStringLiteral("KLPrefsMediaDicoZoom"), 0.5f },
        { QStringLiteral("KLModeleArbreWindowTypeArbre"), 1 },
        { QStringLiteral("KLPrefsArbreGraphiquePrintInfo"), QString() },
        { QStringLiteral("NSInitialToolTipDelay"), 300 },
        { QStringLiteral("KLAppAnimationDuration"), 250 },
        { QStringLiteral("KLPrefsNumeroUtilisateur"), false },
        { QStringLiteral("KLPrefsAutoSaveMinute"), 15 },
        { QStringLiteral("KLPrefsCaseNom"), 1 },
        { QStringLiteral("KLPrefsCasePrenom"), 2 },
        { QStringLiteral("KLPrefsNbJoursEntreDeuxNaissances_Uniques"), 240 },
        { QStringLiteral("KLPrefsAgeMaxiAuDecesFemme"), 100 },
        { QStringLiteral("KLPrefsExpandNodeAutresLiens"), false },
        { QStringLiteral("docListe_fontName"), QStringLiteral("Arial Narrow") },
        { QStringLiteral("docListe_paperHeight_Inch"), 792 },
        { QStringLiteral("docListe_margeRight_Cm"), 1.5f },
        { QStringLiteral("docListe_margeBottom_Inch"), 0.6f },
        { QStringLiteral("docListe_chkNumPage"), true },
        { QStringLiteral("docFiche_selModel"), QString() },
        { QStringLiteral("docLivre_selType"), 1 },
        { QStringLiteral("KLPrefsDoublonsAucuneInformations"), 17 },
        { QStringLiteral("KLPrefsDoublonsDateExactes"), 40 },
        { QStringLiteral("KLPrefsRechercheBeginDicoPickSources"), false },
        { QStringLiteral("KLPrefsAlerteSonore"), false },
        { QStringLiteral("KLPrefsSynchronisationGUID"), QVariantMap() },
    };
    for (const auto &c : cases) {
        const QString key = c[0].toString();
        // Stops at a missing key, since value() would otherwise hand back an invalid variant and
        // the two checks below would fail with a less telling message.
        ASSERT_TRUE(d.contains(key)) << key.toStdString();
        EXPECT_EQ(d.value(key).metaType(), c[1].metaType()) << key.toStdString();
        EXPECT_EQ(d.value(key), c[1]) << key.toStdString();
    }
    // Keys that exist for GEDCOM only.
    for (const char *absent : { "ExpQZMediasFolder", "ExpKinMediasFolder", "ExpQZDatesGregorien",
             "ExpKinDatesGregorien", "ExpGedToutFichier", "ExpGedDonneesPrivees" })
        EXPECT_FALSE(d.contains(QLatin1String(absent))) << absent;
    // GEDCOM files go out in UTF-8 with plain-text notes unless chosen otherwise.
    EXPECT_EQ(d.value(QStringLiteral("KLExportGedcomCaracteres")), QVariant(2));
    EXPECT_EQ(d.value(QStringLiteral("ExpGedNotesPopup")), QVariant(1));

    // A double is not in this list, so a default written as 0.5 instead of 0.5f fails here even
    // when its key is not in the sample above.
    const QList<int> allowed { QMetaType::Bool, QMetaType::Int, QMetaType::Float, QMetaType::QString,
        QMetaType::QStringList, QMetaType::QVariantMap };
    for (auto it = d.cbegin(); it != d.cend(); ++it)
        EXPECT_TRUE(allowed.contains(it.value().metaType().id())) << it.key().toStdString();
}

// The language changes values but not the set of keys, so the size stays at 192 for all three
// cases.
TEST(KLDefaultSettings, LanguageDependentValues)
{
    struct Case {
        const char *language;
        int jourMoisAnnee, gedcomPrenom, caseRegion;
        const char *firstCountry;
    };
    // German covers a language that is neither French nor English. It shares 1, 1 and AU with
    // English but the 0 for ImpGedcomPrenom with French, so a single French-or-not choice cannot
    // produce all four columns.
    const Case cases[] = { { "fr", 0, 0, 2, "FR" }, { "en", 1, 1, 1, "AU" }, { "de", 1, 0, 1, "AU" } };
    for (const Case &c : cases) {
        const QVariantMap d = KLDefaultSettings::defaultsForLanguage(QLatin1String(c.language));
        EXPECT_EQ(d.size(), 192);
        EXPECT_EQ(d.value(QStringLiteral("KLJourMoisAnnee")), QVariant(c.jourMoisAnnee)) << c.language;
        EXPECT_EQ(d.value(QStringLiteral("ImpGedcomPrenom")), QVariant(c.gedcomPrenom)) << c.language;
        EXPECT_EQ(d.value(QStringLiteral("KLPrefsCaseRegion")), QVariant(c.caseRegion)) << c.language;
        const QStringList countries = d.value(QStringLiteral("KLPrefsCompletionLieux")).toStringList();
        // Must hold before first() is called below, which needs a list that is not empty.
        ASSERT_EQ(countries.size(), 6);
        EXPECT_EQ(countries.first(), QLatin1String(c.firstCountry)) << c.language;
    }
    // List equality includes the order, so the home countries have to come in exactly this
    // sequence, not merely be present.
    EXPECT_EQ(KLDefaultSettings::defaultsForLanguage(QStringLiteral("fr"))
                  .value(QStringLiteral("KLPrefsCompletionLieux")),
        QVariant(QStringList { "FR", "CA", "BE", "CH", "MC", "LU" }));
    EXPECT_EQ(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en"))
                  .value(QStringLiteral("KLPrefsCompletionLieux")),
        QVariant(QStringList { "AU", "US", "EN", "IE", "NZ", "CA" }));
}

TEST(KLUserDefaults, ReadingGivesTheDefaultUntilAValueIsStored)
{
    QTemporaryDir dir;
    auto store = storeIn(dir);
    EXPECT_EQ(store->integerForKey(QStringLiteral("KLPrefsAutoSaveMinute")), 15);
    EXPECT_FLOAT_EQ(store->floatForKey(QStringLiteral("KLAppFontSizeMedium")), 13.0f);
    EXPECT_TRUE(store->boolForKey(QStringLiteral("KLPrefsSaisieGroupeeParentsCollapsed")));
    EXPECT_EQ(store->stringForKey(QStringLiteral("KLAppFontName")), QStringLiteral("Lucida Grande"));
    EXPECT_TRUE(store->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation")).isEmpty());

    // Keys without a default read as nothing.
    const QString unknown = QStringLiteral("ExpGedToutFichier");
    // An invalid variant is how a caller tells an unknown key from one whose default happens to be
    // false, 0 or empty. The typed readers below flatten that difference.
    EXPECT_FALSE(store->objectForKey(unknown).isValid());
    EXPECT_FALSE(store->boolForKey(unknown));
    EXPECT_EQ(store->integerForKey(unknown), 0);
    EXPECT_TRUE(store->stringForKey(unknown).isNull());
    EXPECT_TRUE(store->stringArrayForKey(unknown).isEmpty());
    // The same key read as 15 above, so a registered default does not count as stored and reading
    // it does not store it.
    EXPECT_FALSE(store->hasStoredValueForKey(QStringLiteral("KLPrefsAutoSaveMinute")));
}

// An ini file holds text, so the 30 written below needs the type of its registered default to come
// back as an int. A QVariant holding the string 30 would not equal QVariant(30).
TEST(KLUserDefaults, StoredValuesWinAndComeBackInTheTypeOfTheirDefault)
{
    QTemporaryDir dir;
    // The registered default says that the whole value is a map but nothing about its entries, so
    // the int 3 has to keep its own type through the file.
    const QVariantMap sync { { QStringLiteral("peer"), QStringLiteral("A1") }, { QStringLiteral("n"), 3 } };
    {
        // The inner block destroys this store before the second one opens, so the checks cannot be
        // answered from the first object's memory.
        auto store = storeIn(dir);
        store->setInteger(30, QStringLiteral("KLPrefsAutoSaveMinute"));
        store->setBool(false, QStringLiteral("KLPrefsAutoSaveActivate"));
        store->setFloat(1.25f, QStringLiteral("KLAppFontVarSize"));
        // Accents and quotation marks need encoding and escaping in an ini file, and the text must
        // return unchanged.
        store->setString(QStringLiteral("Généalogie \"été\""), QStringLiteral("KLImpGedSharedSourceName"));
        store->setObject(QStringList { QStringLiteral("BE") }, QStringLiteral("KLPrefsCompletionLieux"));
        store->setObject(
            QStringList(), QStringLiteral("KLModeleArbreWindowFormatArbreTravail")); // wrong type
        store->setObject(sync, QStringLiteral("KLPrefsSynchronisation"));
        store->setBool(true, QStringLiteral("ExpGedToutFichier"));
        store->synchronize();
    }
    auto store = storeIn(dir); // read back from the file
    EXPECT_EQ(store->objectForKey(QStringLiteral("KLPrefsAutoSaveMinute")), QVariant(30));
    EXPECT_EQ(store->objectForKey(QStringLiteral("KLPrefsAutoSaveActivate")), QVariant(false));
    EXPECT_FALSE(store->boolForKey(QStringLiteral("KLPrefsAutoSaveActivate")));
    // 1.25 has an exact binary form, so plain equality is fit here even after a trip through text.
    EXPECT_EQ(store->objectForKey(QStringLiteral("KLAppFontVarSize")), QVariant(1.25f));
    EXPECT_EQ(store->stringForKey(QStringLiteral("KLImpGedSharedSourceName")),
        QStringLiteral("Généalogie \"été\""));
    EXPECT_EQ(store->stringArrayForKey(QStringLiteral("KLPrefsCompletionLieux")),
        QStringList { QStringLiteral("BE") });
    // The stored empty list cannot be read as a number, and the integer reader answers 0 instead
    // of failing.
    EXPECT_EQ(store->integerForKey(QStringLiteral("KLModeleArbreWindowFormatArbreTravail")), 0);
    EXPECT_EQ(store->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation")), sync);
    // This key has no default and so no type to convert to. boolForKey has to make sense of
    // whatever the file gives back.
    EXPECT_TRUE(store->boolForKey(QStringLiteral("ExpGedToutFichier")));
    EXPECT_TRUE(store->hasStoredValueForKey(QStringLiteral("KLPrefsAutoSaveMinute")));
}

// Lists are awkward in the ini format of QSettings: a list of one entry looks like a plain string,
// and the comma separates entries. Hence the lengths 0, 1 and 2, with a comma inside the last
// entry.
TEST(KLUserDefaults, ListsOfEveryLengthRoundTrip)
{
    for (const QStringList &list : { QStringList(), QStringList { QStringLiteral("FR") },
             QStringList { QStringLiteral("FR"), QStringLiteral("C,A") } }) {
        QTemporaryDir dir;
        // This temporary store dies at the end of the statement without a synchronize call, so
        // letting go of a store must be enough to keep its change.
        storeIn(dir)->setObject(list, QStringLiteral("KLPrefsCompletionLieux"));
        EXPECT_EQ(storeIn(dir)->objectForKey(QStringLiteral("KLPrefsCompletionLieux")), QVariant(list))
            << list.join(QLatin1Char('|')).toStdString();
    }
}

TEST(KLUserDefaults, ChangesAreSignalledPerKey)
{
    QTemporaryDir dir;
    auto store = storeIn(dir);
    QList<std::pair<QString, QVariant>> changes;
    QObject context;
    QObject::connect(
        store.get(), &KLUserDefaults::valueChanged, &context, [&](const QString &key, const QVariant &value) {
            changes.append({ key, value });
        });
    QList<QVariant> minutes;
    // Unlike valueChanged, this observer is told of one key and receives just the new value.
    store->observeKey(QStringLiteral("KLPrefsAutoSaveMinute"), &context,
        [&](const QVariant &value) { minutes.append(value); });

    store->setInteger(20, QStringLiteral("KLPrefsAutoSaveMinute"));
    store->setInteger(20, QStringLiteral("KLPrefsAutoSaveMinute")); // same value: no signal
    // The value 15 equals the default of the other key, so minutes would show an extra 15 if
    // observeKey failed to filter by key.
    store->setInteger(15, QStringLiteral("KLPrefsCaseNom"));
    store->removeObjectForKey(QStringLiteral("KLPrefsAutoSaveMinute")); // back to the default
    store->removeObjectForKey(QStringLiteral("KLPrefsAutoSaveMinute")); // nothing stored: no signal

    // Five calls give three signals: 20, then 15 for KLPrefsCaseNom, then 15 again when the
    // removal uncovers the default. The observer of the minutes sees the first and the third. A
    // removal therefore reports the value now in force, not an invalid one.
    EXPECT_EQ(minutes, (QList<QVariant> { 20, 15 }));
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[1].first, QStringLiteral("KLPrefsCaseNom"));
    EXPECT_EQ(changes[1].second, QVariant(15));
}

// Stores one key that has a default and one that has none. The reset must announce both, after
// which the first reads 15 again.
TEST(KLUserDefaults, ResetForgetsEveryStoredValue)
{
    QTemporaryDir dir;
    auto store = storeIn(dir);
    store->setInteger(5, QStringLiteral("KLPrefsAutoSaveMinute"));
    store->setBool(true, QStringLiteral("ExpGedToutFichier"));
    QStringList changed;
    QObject::connect(store.get(), &KLUserDefaults::valueChanged,
        [&](const QString &key, const QVariant &) { changed << key; });
    store->removeAllStoredValues();
    // Sorted so that the test does not depend on the order in which the reset announces the keys.
    changed.sort();
    EXPECT_EQ(changed,
        (QStringList { QStringLiteral("ExpGedToutFichier"), QStringLiteral("KLPrefsAutoSaveMinute") }));
    EXPECT_EQ(store->integerForKey(QStringLiteral("KLPrefsAutoSaveMinute")), 15);
    EXPECT_FALSE(storeIn(dir)->hasStoredValueForKey(QStringLiteral("ExpGedToutFichier")));
}

TEST(KLUserDefaults, AStoreMadeOnAWorkerThreadStillWritesItsChanges)
{
    // The standard store is made on first use, which may be on a worker thread
    // that ends long before the program does.
    QTemporaryDir dir;
    std::unique_ptr<KLUserDefaults> store;
    // The thread made by QThread::create runs the lambda and ends. Events for an object that
    // belongs to a finished thread are not delivered, so a delayed write tied to this worker would
    // never happen.
    std::unique_ptr<QThread> worker(QThread::create([&] { store = storeIn(dir); }));
    worker->start();
    // Waiting also makes the assignment to store complete before this thread touches it.
    worker->wait();
    worker.reset();

    store->setInteger(42, QStringLiteral("KLPrefsAutoSaveMinute"));
    // No explicit synchronize: the change reaches the file once the GUI thread turns.
    QCoreApplication::processEvents();
    // Read as bytes: another QSettings of this process would share the unwritten changes.
    EXPECT_TRUE(iniFileText(dir).contains(QStringLiteral("KLPrefsAutoSaveMinute=42")))
        << iniFileText(dir).toStdString();
}

TEST(KLWebAddresses, ShipsEmptyAndKeepsWhatIsConfiguredAcrossReopening)
{
    QTemporaryDir dir;
    {
        auto store = storeIn(dir);
        // An address that was never configured reads as empty, so callers must be ready for that.
        EXPECT_TRUE(KLWebAddresses::addressForKey(*store, QStringLiteral("SiteKinloom")).isEmpty());
        KLWebAddresses::setAddressForKey(
            *store, QStringLiteral("SiteKinloom"), QStringLiteral("  https://example.org/kinloom  "));
        KLWebAddresses::setAddressForKey(
            *store, QStringLiteral("LienAide"), QStringLiteral("https://example.org/help"));
        // Spaces trim to nothing, and setting an empty address removes the entry made just above
        // instead of storing a blank one.
        KLWebAddresses::setAddressForKey(*store, QStringLiteral("LienAide"), QStringLiteral("   "));
        store->synchronize();
    }
    auto store = storeIn(dir);
    EXPECT_EQ(KLWebAddresses::addressForKey(*store, QStringLiteral("SiteKinloom")),
        QStringLiteral("https://example.org/kinloom"));
    EXPECT_TRUE(KLWebAddresses::addressForKey(*store, QStringLiteral("LienAide")).isEmpty());
    // Addresses live in the ordinary store under the prefix KLWebAddresses/ followed by their key,
    // so a reset of the store would drop them too.
    EXPECT_FALSE(store->hasStoredValueForKey(QStringLiteral("KLWebAddresses/LienAide")));
    EXPECT_TRUE(KLWebAddresses::addressForKey(*store, QString()).isEmpty());
}

// Needs a separate process, because what is written at the end of a program can be examined only
// after that program has ended.
TEST(KLUserDefaults, ChangesToTheStandardStoreSurviveTheEndOfTheProgram)
{
    // The child program writes 27 to the standard store of this folder and
    // ends without synchronising.
    QTemporaryDir dir;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(KL_USER_DEFAULTS_CHILD), { dir.path() });
    // Also false when the child could not be started, in which case errorString gives the reason.
    ASSERT_TRUE(child.waitForFinished(60000)) << child.errorString().toStdString();
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();

    EXPECT_TRUE(iniFileText(dir).contains(QStringLiteral("KLPrefsAutoSaveMinute=27")))
        << iniFileText(dir).toStdString();
}

// A setting kept as last read gives every change of the standard store at
// once, made on this thread or on another.
TEST(KLUserDefaults, AKeptSettingFollowsEveryChangeAtOnce)
{
    KLUserDefaults &standard = KLUserDefaults::standardUserDefaults();
    const QString key = QStringLiteral("KLPrefsAutoSaveMinute");
    // Earlier tests or runs may have left a value. Removing it makes the next read the true
    // default, from which the rest is counted.
    standard.removeObjectForKey(key);
    const qint64 byDefault = standard.integerForKey(key);
    const KLKeptIntegerSetting kept(key);
    EXPECT_EQ(kept.value(), byDefault);
    standard.setInteger(byDefault + 7, key);
    // No events are processed between the change and this read, so the kept value cannot rely on a
    // queued signal.
    EXPECT_EQ(kept.value(), byDefault + 7);
    std::unique_ptr<QThread> worker(QThread::create([&] { standard.setInteger(byDefault + 9, key); }));
    worker->start();
    worker->wait();
    // With a default of 15 the values run 15, 22, 24, 15. A change delivered through this thread's
    // event loop would still show 22 here, as the loop has not turned since the worker ended.
    EXPECT_EQ(kept.value(), byDefault + 9);
    // Checks that a reset reaches the kept value too, and leaves nothing stored for the next test,
    // which expects plain defaults.
    standard.removeAllStoredValues();
    EXPECT_EQ(kept.value(), byDefault);
}

TEST(KLUserDefaults, StandardStoreLivesInTheUserConfigFolder)
{
    KLUserDefaults &standard = KLUserDefaults::standardUserDefaults();
    EXPECT_EQ(&standard, &KLUserDefaults::standardUserDefaults());
    // XDG_CONFIG_HOME has to be set for the run. Without it the expected path would be relative to
    // the current folder.
    const QString expected
        = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Vantrel/Kinloom.ini"));
    EXPECT_EQ(standard.fileName(), expected);
    // Registered in the language the tests run in.
    EXPECT_EQ(standard.registeredDefaults(), KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    // 1 is the English value and French would give 0, so this confirms through a read which
    // language was registered.
    EXPECT_EQ(standard.integerForKey(QStringLiteral("KLJourMoisAnnee")), 1);
}

} // namespace
