/*
 * Checks how a key becomes a text in English or French, and then the translation files themselves.
 * The KLStringCat lookups answer a missing key with a marker followed by the key, while text and
 * textInLanguage of KLLocalizer answer with a null string, so the same miss is expected in two
 * forms. The running language is shared state behind KLLocalizer::instance(); KLScopedLanguage
 * objects change it for a block, and nested ones end in reverse order. The last test makes no
 * lookups: it parses the .ts files of the source tree with readTs.
 */
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>

namespace
{

TEST(KLLocalizer, MissingKeysFallBackPerTable)
{
    // The accented letter checks that a key outside ASCII comes back unchanged after the prefix.
    const QString key = QStringLiteral("KLLOC_NO_SUCH_KEY_\u00e9");
    EXPECT_EQ(KLStringCat::localizedStringForKey(key), QStringLiteral("xxx") + key);
    EXPECT_EQ(KLStringCat::localizedStrDocForKey(key), QStringLiteral("xxx") + key);
    EXPECT_EQ(KLStringCat::localizedStringIOSForKey(key), QStringLiteral("xxx") + key);
    // A null key counts as a miss too and leaves the bare prefix.
    EXPECT_EQ(KLStringCat::localizedStringForKey(QString()), QStringLiteral("xxx"));
}

TEST(KLLocalizer, KeysAreFoundOnlyInTheirOwnTable)
{
    const QString key = QStringLiteral("KLLOC_APP_NAME");
    EXPECT_EQ(KLStringCat::localizedStringForKey(key), QStringLiteral("Kinloom"));
    EXPECT_EQ(KLStringCat::localizedStrDocForKey(key), QStringLiteral("xxx") + key);
    EXPECT_EQ(KLStringCat::localizedStringIOSForKey(key), QStringLiteral("xxx") + key);

    // The same check the other way round: neither table may serve as a fallback for the other.
    const QString docKey = QStringLiteral("KLLOC_DOC_PAGE");
    EXPECT_EQ(KLStringCat::localizedStrDocForKey(docKey), QStringLiteral("Page"));
    EXPECT_EQ(KLStringCat::localizedStringForKey(docKey), QStringLiteral("xxx") + docKey);
}

TEST(KLLocalizer, ApplicationLanguageIsTheTextOfItsKey)
{
    // The comparison is exact, so the run needs KINLOOM_LANG set to a plain code: "fr" fits, a
    // form such as "FR_be" does not, although chooseLanguage accepts it.
    EXPECT_EQ(KLLocalizer::instance().language(), qEnvironmentVariable("KINLOOM_LANG"));
    {
        KLScopedLanguage fr(QStringLiteral("fr"));
        EXPECT_EQ(KLLocaleCat::currentAppLanguage(), QStringLiteral("fr"));
    }
    {
        KLScopedLanguage en(QStringLiteral("en"));
        EXPECT_EQ(KLLocaleCat::currentAppLanguage(), QStringLiteral("en"));
    }
}

// Texts are kept once read; a change of language reads them again, a
// missing key included.
TEST(KLLocalizer, ATextReadBeforeALanguageChangeIsReadAgainInTheNewLanguage)
{
    const QString key = QStringLiteral("KLLOC_SANS_NOM");
    const QString missing = QStringLiteral("KLLOC_NO_SUCH_KEY");
    const QString table = KLLocalizer::tableLocalizable();
    for (const char *first : { "en", "fr" }) {
        KLScopedLanguage language(QString::fromLatin1(first));
        const QString own = KLLocalizer::instance().text(table, key);
        EXPECT_EQ(KLLocalizer::instance().text(table, key), own) << "read twice";
        // Asked on both passes, so the second pass repeats, in the other language, a miss already
        // met in the first.
        EXPECT_TRUE(KLLocalizer::instance().text(table, missing).isNull());
        // Wrapped in a QByteArray to compare the characters; == on two const char pointers would
        // compare addresses.
        const char *other = QByteArray(first) == "en" ? "fr" : "en";
        KLScopedLanguage switched(QString::fromLatin1(other));
        EXPECT_EQ(KLLocalizer::instance().text(table, key),
            KLLocalizer::textInLanguage(table, key, QString::fromLatin1(other)))
            << first << " then " << other;
        // Without a text that differs between the languages, a stale one would pass the check
        // above.
        EXPECT_NE(KLLocalizer::instance().text(table, key), own);
    }
}

// A key reads in either language whatever language the program runs in,
// from its own table only.
TEST(KLLocalizer, TextsOfAnotherLanguageAreReadWithoutSwitching)
{
    EXPECT_EQ(KLLocalizer::languages(), QStringList({ QStringLiteral("en"), QStringLiteral("fr") }));
    const QString table = KLLocalizer::tableLocalizable();
    const QString key = QStringLiteral("KLLOC_SANS_NOM");
    for (const char *running : { "en", "fr" }) {
        KLScopedLanguage language(QString::fromLatin1(running));
        const QString own = KLStringCat::localizedStringForKey(key);
        EXPECT_EQ(KLLocalizer::textInLanguage(table, key, QString::fromLatin1(running)), own) << running;
        // One of the two inner passes switches to the language already running, which must change
        // nothing.
        for (const char *other : { "en", "fr" }) {
            KLScopedLanguage switched(QString::fromLatin1(other));
            EXPECT_EQ(KLLocalizer::textInLanguage(table, key, QString::fromLatin1(running)), own)
                << running << " read while running in " << other;
        }
        // The inner objects are gone here, so the language of the outer one must be back.
        EXPECT_EQ(KLStringCat::localizedStringForKey(key), own) << "the running language is kept";
    }
    EXPECT_NE(KLLocalizer::textInLanguage(table, key, QStringLiteral("en")),
        KLLocalizer::textInLanguage(table, key, QStringLiteral("fr")));
    // The key exists in the other table, and the answer is still null, not a prefixed key.
    EXPECT_TRUE(
        KLLocalizer::textInLanguage(KLLocalizer::tableLocalizableDocs(), key, QStringLiteral("fr")).isNull());
    EXPECT_TRUE(KLLocalizer::textInLanguage(table, QStringLiteral("KLLOC_NO_SUCH_KEY"), QStringLiteral("fr"))
                    .isNull());
}

TEST(KLLocalizer, LanguageChoice)
{
    struct Case {
        QStringList ui;
        QString env;
        QString expected;
    };
    // The first interface language decides, whatever its region: fr-FR before en-US gives fr. A
    // language that is neither, or an empty list, gives en. A set environment value wins over the
    // list even when it is not supported: with fr-CA and "de" the result is en, not fr. "FR_be"
    // shows that case and the underscore form do not matter.
    const Case cases[] = {
        { { QStringLiteral("fr-FR"), QStringLiteral("en-US") }, QString(), QStringLiteral("fr") },
        { { QStringLiteral("en-GB"), QStringLiteral("fr-FR") }, QString(), QStringLiteral("en") },
        { { QStringLiteral("de-DE") }, QString(), QStringLiteral("en") },
        { {}, QString(), QStringLiteral("en") },
        { { QStringLiteral("en-GB") }, QStringLiteral("fr"), QStringLiteral("fr") },
        { { QStringLiteral("fr-CA") }, QStringLiteral("en"), QStringLiteral("en") },
        { { QStringLiteral("fr-CA") }, QStringLiteral("FR_be"), QStringLiteral("fr") },
        { { QStringLiteral("fr-CA") }, QStringLiteral("de"), QStringLiteral("en") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLLocalizer::chooseLanguage(c.ui, c.env), c.expected) << c.ui.join(',').toStdString();
}

// Every key of a table is written in both languages, with a text.
QMap<QString, QString> readTs(const QString &path)
{
    QMap<QString, QString> entries;
    QFile file(path);
    // An unreadable file gives an empty map, which the caller sees as differing keys when the
    // other language has entries.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The source text comes before its translation, so it is kept until the translation
        // element closes the pair. readElementText stops at the end tag, and the next readNext
        // goes on from there.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            entries.insert(source, xml.readElementText());
    }
    // atEnd() is also true after an error, so malformed XML ends the loop early and has to be told
    // apart here.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

TEST(KLLocalizer, EveryKeyHasBothLanguages)
{
    const QString root = QStringLiteral(KINLOOM_SOURCE_DIR "/resources/localization");
    QDirIterator it(root, { QStringLiteral("*.en.ts") }, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    QMap<QString, QString> fileOfKey; // "table/key" -> file, so that no key is defined twice in a table
    while (it.hasNext()) {
        const QString en = it.next();
        QString fr = en;
        fr.replace(QStringLiteral(".en.ts"), QStringLiteral(".fr.ts"));
        ASSERT_TRUE(QFile::exists(fr)) << fr.toStdString();
        const auto enEntries = readTs(en);
        const auto frEntries = readTs(fr);
        // QMap sorts its keys, so the two files may list their entries in different orders.
        EXPECT_EQ(enEntries.keys(), frEntries.keys()) << en.toStdString();
        for (auto e = enEntries.cbegin(); e != enEntries.cend(); ++e) {
            // The directory names the table: key K in Docs/a.en.ts becomes "Docs/K". The same key
            // may therefore stand in two directories, but not in two files of one directory.
            const QString tableKey = QFileInfo(en).dir().dirName() + QLatin1Char('/') + e.key();
            EXPECT_FALSE(fileOfKey.contains(tableKey)) << e.key().toStdString() << " in " << en.toStdString()
                                                       << " and " << fileOfKey.value(tableKey).toStdString();
            fileOfKey.insert(tableKey, en);
            EXPECT_FALSE(e.value().isEmpty()) << e.key().toStdString() << " in " << en.toStdString();
            // value() gives an empty string for an absent key, so a key missing in French is named
            // here as well.
            EXPECT_FALSE(frEntries.value(e.key()).isEmpty())
                << e.key().toStdString() << " in " << fr.toStdString();
        }
        ++files;
    }
    // A wrong path would leave the loop without a pass and the test green.
    EXPECT_GT(files, 0);
}

} // namespace
