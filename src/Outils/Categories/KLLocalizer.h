#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The string tables of the program ("Localizable", "LocalizableDocs",
// "iOS_Localizable") in the language the application runs in.
//
// Each table is made of compiled translation files :/i18n/<table>/<area>.<lang>.qm;
// the context of every message is the table name, its source the key and its
// translation the text. The language is French when the first of the system's
// interface languages is French, English otherwise; KINLOOM_LANG overrides it.
class KLLocalizer
{
public:
    static KLLocalizer &instance();

    // "fr" or "en": the language whose tables are loaded.
    QString language() const;

    // Reloads the tables in another language ("fr" or "en"; anything else means "en").
    void setLanguage(const QString &language);

    // Text of a key in a table, or a null string when the table or the key is missing.
    QString text(const QString &table, const QString &key) const;

    // The languages the program has tables for.
    static QStringList languages();
    // Text of a key in a table in one of those languages, whatever language
    // the program runs in (read from the tables each time); a null string
    // when the table or the key is missing.
    static QString textInLanguage(const QString &table, const QString &key, const QString &language);

    // The language the program runs in for the given interface languages and
    // value of KINLOOM_LANG (empty when unset).
    static QString chooseLanguage(const QStringList &uiLanguages, const QString &override);

    // Names of the three tables.
    static const QString &tableLocalizable();
    static const QString &tableLocalizableDocs();
    static const QString &tableIOS();

    ~KLLocalizer();

private:
    using Translators = QList<std::shared_ptr<QTranslator>>;

    KLLocalizer();
    void loadLocked(const QString &language);
    static Translators loadTable(const QString &table, const QString &language);
    static QString translate(const Translators &translators, const QString &table, const QString &key);

    mutable QReadWriteLock m_lock;
    QString m_language;
    QHash<QString, Translators> m_tables;
    // The texts found so far, by table and key; a null text for a missing key.
    mutable QMutex m_cacheLock;
    mutable QHash<QString, QHash<QString, QString>> m_cache;
};
