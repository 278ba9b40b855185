#include "Outils/Plateforme/KLVolumeMountWatcher.h"

#include <QSocketNotifier>

KLVolumeMountWatcher::KLVolumeMountWatcher(const QString &mountTable, QObject *parent)
    : QObject(parent)
    , m_path(mountTable)
    , m_file(mountTable)
{
    m_devices = read();
    m_mountPoints = QSet<QString>(m_devices.keyBegin(), m_devices.keyEnd());
    // The kernel's table signals a change as an exceptional condition; a
    // plain file never does, and is read again on refresh() only.
    if (m_file.open(QIODevice::ReadOnly)) {
        m_notifier = new QSocketNotifier(m_file.handle(), QSocketNotifier::Exception, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &KLVolumeMountWatcher::refresh);
    }
}

KLVolumeMountWatcher::~KLVolumeMountWatcher() = default;

QHash<QString, QString> KLVolumeMountWatcher::parseMounts(const QByteArray &table)
{
    QHash<QString, QString> mounts;
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && !fields.at(1).isEmpty())
            mounts.insert(unescapeField(fields.at(1)), unescapeField(fields.at(0)));
    }
    return mounts;
}

QSet<QString> KLVolumeMountWatcher::parseMountPoints(const QByteArray &table)
{
    const QHash<QString, QString> mounts = parseMounts(table);
    return QSet<QString>(mounts.keyBegin(), mounts.keyEnd());
}

QHash<QString, QString> KLVolumeMountWatcher::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The kernel's table has no size: read it to its end.
    return parseMounts(file.readAll());
}

void KLVolumeMountWatcher::refresh()
{
    const QHash<QString, QString> now = read();
    QStringList added;
    QStringList gone;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!m_devices.contains(it.key()))
            added.append(it.key());
    }
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
        if (!now.contains(it.key()))
            gone.append(it.key());
    }
    added.sort();
    gone.sort();
    const QHash<QString, QString> before = m_devices;
    m_devices = now;
    m_mountPoints = QSet<QString>(now.keyBegin(), now.keyEnd());
    // A device that left one point and shows at one new point was renamed.
    // Pseudo file systems share device names ("tmpfs", "none"): only a device
    // path counts.
    QStringList mounted = added;
    for (const QString &old : gone) {
        const QString device = before.value(old);
        QString renamedTo;
        if (device.startsWith(QLatin1Char('/'))) {
            for (const QString &point : mounted) {
                if (now.value(point) == device) {
                    renamedTo = point;
                    break;
                }
            }
        }
        if (!renamedTo.isEmpty()) {
            mounted.removeOne(renamedTo);
            emit volumeRenamed(old, renamedTo);
        } else {
            emit volumeUnmounted(old);
        }
    }
    if (!mounted.isEmpty())
        emit volumeMounted();
}

// The table writes a space, a tab, a new line and a backslash as "\040",
// "\011", "\012" and "\134".
QString KLVolumeMountWatcher::unescapeField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code >= 0 && code < 256) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QString::fromUtf8(out);
}
