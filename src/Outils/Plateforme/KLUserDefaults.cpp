/*
 * Reads go through objectForKey, which takes the mutex and lets effectiveValueLocked choose
 * between the stored value and the registered default; inTypeOf then gives a stored text back the
 * type of that default. Writes and removals meet in setObject, which compares the effective value
 * before and after the change and emits valueChanged once the mutex is released. A change counter
 * moves on every write, registration and sync, and KLKeptIntegerSetting relies on it to skip reads
 * of the store. The standard store is built once, on first use, and is never deleted, so a post
 * routine of the application writes its last changes.
 */
#include "Outils/Plateforme/KLUserDefaults.h"

#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Plateforme/KLDefaultSettings.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace
{

// A stored value in the type of the key's default. The INI file gives back
// texts for numbers and flags, and a lone text for a list of one text.
QVariant inTypeOf(const QVariant &stored, const QVariant &model)
{
    // Without a default there is no type to aim for, so the value stays as QSettings gave it,
    // often a text. The typed getters allow for that by passing a model of their own.
    if (!model.isValid() || !stored.isValid())
        return stored;
    switch (model.metaType().id()) {
    case QMetaType::Bool: {
        const QString text = stored.toString().trimmed().toLower();
        // QVariant::toBool() takes a text such as "no" for true, so texts are judged here: "true",
        // "yes" and non-zero integers are true, the rest false. "2" gives true, "no" gives false.
        if (stored.metaType().id() == QMetaType::QString)
            return QVariant(
                text == QLatin1String("true") || text == QLatin1String("yes") || text.toLongLong() != 0);
        return QVariant(stored.toBool());
    }
    case QMetaType::Int:
    case QMetaType::LongLong: {
        bool ok = false;
        qlonglong n = stored.toLongLong(&ok);
        // A text such as "3.7" is no integer for toLongLong; it goes through double and is cut to
        // 3.
        if (!ok)
            n = qlonglong(stored.toDouble());
        // A flag written as "true" fails both number conversions and would read as 0, so it is
        // turned into 1 here. "false" already ends up as 0.
        if (stored.metaType().id() == QMetaType::QString) {
            const QString text = stored.toString().trimmed().toLower();
            if (text == QLatin1String("true"))
                n = 1;
        }
        return model.metaType().id() == QMetaType::Int ? QVariant(int(n)) : QVariant(n);
    }
    case QMetaType::Float:
        return QVariant(stored.toFloat());
    case QMetaType::Double:
        return QVariant(stored.toDouble());
    case QMetaType::QString:
        return QVariant(stored.toString());
    case QMetaType::QStringList:
        if (stored.metaType().id() == QMetaType::QString)
            return QVariant(QStringList { stored.toString() });
        return QVariant(stored.toStringList());
    case QMetaType::QVariantMap:
        return QVariant(stored.toMap());
    default:
        return stored;
    }
}

void synchronizeStandardStore()
{
    KLUserDefaults::standardUserDefaults().synchronize();
}

} // namespace

KLUserDefaults::KLUserDefaults(const QString &iniFilePath, QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))
{
    if (QCoreApplication::instance()) {
        // QSettings writes its changes from the events of its own thread: a
        // worker thread made on the way may end long before the program does.
        QThread *gui = QCoreApplication::instance()->thread();
        if (m_settings->thread() != gui)
            m_settings->moveToThread(gui);
        // Qt refuses to move an object that has a parent, so a store with a parent stays on its
        // parent's thread.
        if (!parent && thread() != gui)
            moveToThread(gui);
    }
}

KLUserDefaults::~KLUserDefaults()
{
    QMutexLocker lock(&m_mutex);
    m_settings->sync();
}

KLUserDefaults &KLUserDefaults::standardUserDefaults()
{
    static KLUserDefaults *const defaults = [] {
        // This QSettings only works out the path of the user's INI file; the store then opens that
        // path itself.
        const QSettings locator(
            QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrel"), QStringLiteral("Kinloom"));
        auto *store = new KLUserDefaults(locator.fileName());
        store->registerDefaults(KLDefaultSettings::defaultsForLanguage(KLLocaleCat::currentAppLanguage()));
        // The store outlives the application: changes made in its last turns
        // (or while its windows close) are written when the application ends.
        qAddPostRoutine(synchronizeStandardStore);
        return store;
    }();
    return *defaults;
}

void KLUserDefaults::registerDefaults(const QVariantMap &defaults)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        m_defaults.insert(it.key(), it.value());
    countChange();
}

QVariantMap KLUserDefaults::registeredDefaults() const
{
    QMutexLocker lock(&m_mutex);
    return m_defaults;
}

QVariant KLUserDefaults::effectiveValueLocked(const QString &key) const
{
    // The caller must hold m_mutex. It is not recursive, so locking it again here would deadlock.
    const QVariant model = m_defaults.value(key);
    if (!m_settings->contains(key))
        return model;
    // A key that is present wins even when its value comes back invalid: a list the user emptied
    // reads as an empty list, not as the default list.
    const QVariant stored = m_settings->value(key);
    // The INI file keeps an empty list as an invalid value.
    if (!stored.isValid() && model.isValid())
        return QVariant(model.metaType());
    return inTypeOf(stored, model);
}

QVariant KLUserDefaults::objectForKey(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return effectiveValueLocked(key);
}

bool KLUserDefaults::boolForKey(const QString &key) const
{
    const QVariant v = objectForKey(key);
    // This matters for a key without a default, whose stored text reaches this point unconverted.
    if (v.metaType().id() == QMetaType::QString)
        return inTypeOf(v, QVariant(false)).toBool();
    return v.toBool();
}

qint64 KLUserDefaults::integerForKey(const QString &key) const
{
    // An invalid value passes through inTypeOf untouched and toLongLong() makes it 0, so an
    // unknown key reads as 0.
    return inTypeOf(objectForKey(key), QVariant(qlonglong(0))).toLongLong();
}

float KLUserDefaults::floatForKey(const QString &key) const
{
    return objectForKey(key).toFloat();
}

double KLUserDefaults::doubleForKey(const QString &key) const
{
    return objectForKey(key).toDouble();
}

QString KLUserDefaults::stringForKey(const QString &key) const
{
    const QVariant v = objectForKey(key);
    return v.canConvert<QString>() ? v.toString() : QString();
}

QStringList KLUserDefaults::stringArrayForKey(const QString &key) const
{
    return inTypeOf(objectForKey(key), QVariant(QStringList())).toStringList();
}

QVariantMap KLUserDefaults::dictionaryForKey(const QString &key) const
{
    return objectForKey(key).toMap();
}

bool KLUserDefaults::hasStoredValueForKey(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

void KLUserDefaults::setObject(const QVariant &value, const QString &key)
{
    if (key.isEmpty())
        return;
    QVariant before, after;
    {
        QMutexLocker lock(&m_mutex);
        // Both readings are effective values, defaults included. With a default of 12 and 15
        // stored, removing the key signals 12; with 12 stored, removing it signals nothing.
        before = effectiveValueLocked(key);
        if (value.isValid())
            m_settings->setValue(key, value);
        else
            m_settings->remove(key);
        after = effectiveValueLocked(key);
        countChange();
    }
    // The signal goes out after the lock is released, so that a slot may read or write the store
    // without deadlocking. Types are compared too, because QVariant finds the integer 1 and the
    // flag true equal.
    if (before != after || before.metaType() != after.metaType())
        emit valueChanged(key, after);
}

void KLUserDefaults::setBool(bool value, const QString &key)
{
    setObject(QVariant(value), key);
}

void KLUserDefaults::setInteger(qint64 value, const QString &key)
{
    setObject(QVariant(qlonglong(value)), key);
}

void KLUserDefaults::setFloat(float value, const QString &key)
{
    setObject(QVariant(value), key);
}

void KLUserDefaults::setString(const QString &value, const QString &key)
{
    setObject(QVariant(value), key);
}

void KLUserDefaults::removeObjectForKey(const QString &key)
{
    setObject(QVariant(), key);
}

void KLUserDefaults::removeAllStoredValues()
{
    QStringList keys;
    {
        QMutexLocker lock(&m_mutex);
        keys = m_settings->allKeys();
    }
    // The keys are copied first and removed without the lock, since setObject takes it for each
    // one. Going through it also signals each key whose effective value changes.
    for (const QString &key : std::as_const(keys))
        removeObjectForKey(key);
    synchronize();
}

void KLUserDefaults::synchronize()
{
    QMutexLocker lock(&m_mutex);
    // The file may be read again, with what other programs wrote to it.
    m_settings->sync();
    countChange();
}

qint64 KLKeptIntegerSetting::value() const
{
    const KLUserDefaults &store = KLUserDefaults::standardUserDefaults();
    QMutexLocker lock(&m_mutex);
    // The count is taken before the value: a change meanwhile has the value
    // read again at the next call.
    const quint64 count = store.changeCount();
    // While the count is unchanged, the store's mutex is not touched. If the count goes from 5 to
    // 6 during the read, 5 is kept with the value, so the next call sees a difference and reads
    // again.
    if (!m_read || m_count != count) {
        m_value = store.integerForKey(m_key);
        m_count = count;
        m_read = true;
    }
    return m_value;
}

QString KLUserDefaults::fileName() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->fileName();
}

QMetaObject::Connection KLUserDefaults::observeKey(
    const QString &key, QObject *context, std::function<void(const QVariant &)> function)
{
    // With a context object, Qt runs the function on the context's thread: at once if the change
    // was made there, otherwise queued to that thread's event loop.
    return connect(this, &KLUserDefaults::valueChanged, context,
        [key, function = std::move(function)](const QString &changed, const QVariant &value) {
            if (changed == key)
                function(value);
        });
}
