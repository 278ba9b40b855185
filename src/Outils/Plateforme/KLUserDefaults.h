#pragma once

#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

// The user settings of the application.
//
// Values are kept in an INI file through QSettings (organisation "Vantrel",
// application "Kinloom" for the standard store). Every key may have a
// registered default: reading a key gives the value the user stored, or else
// its default, or else an invalid value. A stored value is read back in the
// type of the key's default (the INI file keeps texts only), so a stored "15"
// reads as the integer 15 when the default is an integer. Every change of a
// key's value is signalled with that key.
//
// Safe to use from several threads; the signal is emitted on the thread that
// made the change.
class KLUserDefaults : public QObject
{
    Q_OBJECT
public:
    // A store kept in the given INI file (tests use a temporary one).
    explicit KLUserDefaults(const QString &iniFilePath, QObject *parent = nullptr);
    ~KLUserDefaults() override;

    // The store of the application, with the application's defaults registered
    // on first use in the application language of that moment.
    static KLUserDefaults &standardUserDefaults();

    // Adds (or replaces) registered defaults.
    void registerDefaults(const QVariantMap &defaults);
    QVariantMap registeredDefaults() const;

    // The stored value, or the registered default, or an invalid value.
    QVariant objectForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;
    qint64 integerForKey(const QString &key) const;
    float floatForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    QString stringForKey(const QString &key) const;
    QStringList stringArrayForKey(const QString &key) const;
    QVariantMap dictionaryForKey(const QString &key) const;

    // True when the user has stored a value for the key.
    bool hasStoredValueForKey(const QString &key) const;

    // Stores a value; an invalid value removes the stored one.
    void setObject(const QVariant &value, const QString &key);
    void setBool(bool value, const QString &key);
    void setInteger(qint64 value, const QString &key);
    void setFloat(float value, const QString &key);
    void setString(const QString &value, const QString &key);

    void removeObjectForKey(const QString &key);
    // Forgets every stored value: every key falls back to its default.
    void removeAllStoredValues();

    // Writes pending changes to the file.
    void synchronize();

    QString fileName() const;

    // Counts the changes that may change a value read: values stored or
    // removed, defaults registered, the file read again. A reader may keep a
    // value it read for as long as the count stays the same.
    quint64 changeCount() const { return m_changes.load(std::memory_order_acquire); }

    // Calls the function with the key's new value every time it changes, until
    // the context object is destroyed.
    QMetaObject::Connection observeKey(
        const QString &key, QObject *context, std::function<void(const QVariant &)> function);

signals:
    void valueChanged(const QString &key, const QVariant &value);

private:
    QVariant effectiveValueLocked(const QString &key) const;

    // Counted once the change is made, before it is signalled.
    void countChange() { m_changes.fetch_add(1, std::memory_order_acq_rel); }

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_defaults;
    std::atomic<quint64> m_changes { 0 };
};

// An integer setting of the standard store, kept as last read and read again
// after any change of the store (KLUserDefaults::changeCount): for a value
// that every record built reads. Safe to use from several threads.
class KLKeptIntegerSetting
{
public:
    explicit KLKeptIntegerSetting(const QString &key)
        : m_key(key)
    {
    }
    KLKeptIntegerSetting(const KLKeptIntegerSetting &) = delete;
    KLKeptIntegerSetting &operator=(const KLKeptIntegerSetting &) = delete;

    qint64 value() const;

private:
    const QString m_key;
    mutable QMutex m_mutex;
    mutable bool m_read = false;
    mutable quint64 m_count = 0;
    mutable qint64 m_value = 0;
};
