#pragma once

#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>

class QSocketNotifier;

// Tells when a volume is mounted, from the kernel's mount table: the table
// file is watched for changes (the kernel marks it with an exceptional
// condition when mounts change) and read again, and every mount point that
// was not there before counts as a new volume. Unmounts say nothing.
class KLVolumeMountWatcher : public QObject
{
    Q_OBJECT
public:
    // The process's mount table, or another file of the same form (tests).
    explicit KLVolumeMountWatcher(
        const QString &mountTable = QStringLiteral("/proc/self/mounts"), QObject *parent = nullptr);
    ~KLVolumeMountWatcher() override;

    // Reads the table again; emits volumeMounted once when it holds a new
    // mount point.
    void refresh();
    const QSet<QString> &mountPoints() const { return m_mountPoints; }

    // The mount points of a table's text (the second field of each line,
    // with the table's octal escapes decoded).
    static QSet<QString> parseMountPoints(const QByteArray &table);

signals:
    void volumeMounted();

private:
    QSet<QString> read() const;

    QString m_path;
    QFile m_file;
    QSocketNotifier *m_notifier = nullptr;
    QSet<QString> m_mountPoints;
};
