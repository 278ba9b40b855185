/*
 * Looks up interface texts by table and key in compiled Qt translation files held in the
 * resources, for French or English. The constructor picks the language and loads the tables;
 * setLanguage replaces them all. Lookups share the tables under a read lock and keep their results
 * in a cache with its own mutex, which is taken after the table lock, never before it.
 */
#include "Outils/Categories/KLLocalizer.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace
{
const QString kLangFr = QStringLiteral("fr");
const QString kLangEn = QStringLiteral("en");

QString normalisedLanguage(const QString &language)
{
    // Anything not starting with "fr" becomes English: " FR-ca " gives "fr", "de" gives "en".
    return language.trimmed().toLower().startsWith(kLangFr) ? kLangFr : kLangEn;
}
} // namespace

const QString &KLLocalizer::tableLocalizable()
{
    static const QString name = QStringLiteral("Localizable");
    return name;
}

const QString &KLLocalizer::tableLocalizableDocs()
{
    static const QString name = QStringLiteral("LocalizableDocs");
    return name;
}

const QString &KLLocalizer::tableIOS()
{
    static const QString name = QStringLiteral("iOS_Localizable");
    return name;
}

KLLocalizer &KLLocalizer::instance()
{
    static KLLocalizer localizer;
    return localizer;
}

KLLocalizer::KLLocalizer()
{
    const QString lang
        = chooseLanguage(QLocale::system().uiLanguages(), qEnvironmentVariable("KINLOOM_LANG"));
    QWriteLocker locker(&m_lock);
    loadLocked(lang);
}

KLLocalizer::~KLLocalizer() = default;

QString KLLocalizer::chooseLanguage(const QStringList &uiLanguages, const QString &override)
{
    // A non-blank override decides alone, so "de" gives English even on a French system.
    if (!override.trimmed().isEmpty())
        return normalisedLanguage(override);
    // Only the first system language counts: "de, fr" gives English.
    if (!uiLanguages.isEmpty() && uiLanguages.first().toLower().startsWith(kLangFr))
        return kLangFr;
    return kLangEn;
}

QString KLLocalizer::language() const
{
    QReadLocker locker(&m_lock);
    return m_language;
}

void KLLocalizer::setLanguage(const QString &language)
{
    QWriteLocker locker(&m_lock);
    loadLocked(normalisedLanguage(language));
}

// The caller must hold m_lock for writing, since the language, tables and cache have to change
// together.
void KLLocalizer::loadLocked(const QString &language)
{
    m_language = language;
    m_tables.clear();
    {
        QMutexLocker cached(&m_cacheLock);
        m_cache.clear();
    }
    for (const QString &table : { tableLocalizable(), tableLocalizableDocs(), tableIOS() })
        m_tables.insert(table, loadTable(table, language));
}

KLLocalizer::Translators KLLocalizer::loadTable(const QString &table, const QString &language)
{
    const QString suffix = QStringLiteral(".%1.qm").arg(language);
    QDir dir(QStringLiteral(":/i18n/") + table);
    // Sorting by name fixes the search order, so the first file holding a key wins.
    const QStringList files = dir.entryList({ QStringLiteral("*") + suffix }, QDir::Files, QDir::Name);
    Translators translators;
    for (const QString &file : files) {
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(dir.filePath(file)))
            translators.append(translator);
    }
    return translators;
}

QString KLLocalizer::translate(const Translators &translators, const QString &table, const QString &key)
{
    const QByteArray context = table.toUtf8();
    const QByteArray source = key.toUtf8();
    for (const auto &translator : translators) {
        const QString found = translator->translate(context.constData(), source.constData());
        // An empty translation counts as missing, and the next file is tried.
        if (!found.isNull() && !found.isEmpty())
            return found;
    }
    return QString();
}

QString KLLocalizer::text(const QString &table, const QString &key) const
{
    // Held to the end, so that no language change can clear the cache before an old text is
    // inserted.
    QReadLocker locker(&m_lock);
    const auto it = m_tables.constFind(table);
    if (it == m_tables.constEnd())
        return QString();
    // A key is looked for in every file of its table once; its text (or its
    // absence) is kept until the language changes.
    {
        QMutexLocker cached(&m_cacheLock);
        const auto found = m_cache.constFind(table);
        if (found != m_cache.constEnd()) {
            const auto text = found->constFind(key);
            if (text != found->constEnd())
                return *text;
        }
    }
    // Searched without the cache mutex; two threads may both miss a key, but they store the same
    // text.
    const QString text = translate(*it, table, key);
    QMutexLocker cached(&m_cacheLock);
    m_cache[table].insert(key, text);
    return text;
}

QStringList KLLocalizer::languages()
{
    return { kLangEn, kLangFr };
}

QString KLLocalizer::textInLanguage(const QString &table, const QString &key, const QString &language)
{
    // Reloads the files on every call and leaves the current language, tables and cache alone.
    return translate(loadTable(table, normalisedLanguage(language)), table, key);
}
