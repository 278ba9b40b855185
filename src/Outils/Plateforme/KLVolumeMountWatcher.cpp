#include "Outils/Plateforme/KLVolumeMountWatcher.h"

#include <QSocketNotifier>

namespace
{

// The table writes a space, a tab, a new line and a backslash as "\040",
// "\011", "\012" and "\134".
QString unescape(const QByteArray &field)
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

} // namespace

KLVolumeMountWatcher::KLVolumeMountWatcher(const QString &mountTable, QObject *parent)
    : QObject(parent)
    , m_path(mountTable)
    , m_file(mountTable)
{
    m_mountPoints = read();
    // The kernel's table signals a change as an exceptional condition; a
    // plain file never does, and is read again on refresh() only.
    if (m_file.open(QIODevice::ReadOnly)) {
        m_notifier = new QSocketNotifier(m_file.handle(), QSocketNotifier::Exception, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &KLVolumeMountWatcher::refresh);
    }
}

KLVolumeMountWatcher::~KLVolumeMountWatcher() = default;

QSet<QString> KLVolumeMountWatcher::parseMountPoints(const QByteArray &table)
{
    QSet<QString> points;
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && !fields.at(1).isEmpty())
            points.insert(unescape(fields.at(1)));
    }
    return points;
}

QSet<QString> KLVolumeMountWatcher::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The kernel's table has no size: read it to its end.
    return parseMountPoints(file.readAll());
}

void KLVolumeMountWatcher::refresh()
{
    const QSet<QString> now = read();
    bool added = false;
    for (const QString &point : now) {
        if (!m_mountPoints.contains(point)) {
            added = true;
            break;
        }
    }
    m_mountPoints = now;
    if (added)
        emit volumeMounted();
}
