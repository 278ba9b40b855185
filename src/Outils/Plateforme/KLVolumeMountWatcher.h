#pragma once

#include <QFile>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QSocketNotifier;

// Tells when volumes are mounted, unmounted or renamed, from the kernel's
// mount table: the table file is watched for changes (the kernel marks it
// with an exceptional condition when mounts change) and read again. A mount
// point that was not there before is a new volume, one that went away an
// unmounted volume, unless the same device shows at a new mount point at
// once: then the volume was renamed.
class KLVolumeMountWatcher : public QObject
{
    Q_OBJECT
public:
    // The process's mount table, or another file of the same form (tests).
    explicit KLVolumeMountWatcher(
        const QString &mountTable = QStringLiteral("/proc/self/mounts"), QObject *parent = nullptr);
    ~KLVolumeMountWatcher() override;

    // Reads the table again; emits volumeRenamed for each volume moved to a
    // new mount point, volumeUnmounted for each point gone, and volumeMounted
    // once when it holds a new mount point.
    void refresh();
    const QSet<QString> &mountPoints() const { return m_mountPoints; }

    // Mount point → device (the first field) of a table's text.
    static QHash<QString, QString> parseMounts(const QByteArray &table);

    // The mount points of a table's text (the second field of each line,
    // with the table's octal escapes decoded).
    static QSet<QString> parseMountPoints(const QByteArray &table);

    // A field of the mount tables with its octal escapes decoded ("\040"
    // for a space, "\011", "\012", "\134").
    static QString unescapeField(const QByteArray &field);

signals:
    void volumeMounted();
    void volumeUnmounted(const QString &mountPoint);
    void volumeRenamed(const QString &oldMountPoint, const QString &newMountPoint);

private:
    QHash<QString, QString> read() const;

    QString m_path;
    QFile m_file;
    QSocketNotifier *m_notifier = nullptr;
    QSet<QString> m_mountPoints;
    QHash<QString, QString> m_devices;
};
