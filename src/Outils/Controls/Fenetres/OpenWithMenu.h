#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// The menu of the applications that can open a file, with the one chosen
// before first and marked as the default; for CSV files a raw-text choice
// ("txt"). One shared instance remembers the file, the receiver and the
// application of each item until the user chooses; only the menu built last
// sends choices, and a receiver that has gone (or was cleared when its window
// closed) gets none.
class OpenWithMenu : public QObject
{
    Q_OBJECT
public:
    // What a choice sends: the application value (an application, or "txt")
    // and the file.
    using Action = std::function<void(const QString &application, const QString &filePath)>;

    // The menu (owned by the caller), or nullptr when no application can open the file.
    static QMenu *openWithMenuForFile(const QString &filePath, const QString &preferedApp, QObject *target,
        Action action, QWidget *parent = nullptr);
    static OpenWithMenu &sharedOpenWithMenu();

    // Sends the choice of an item of the menu built last.
    void selectApplication(const QAction *item);

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }
    void setTarget(QObject *target) { m_target = target; }
    void setAction(Action action) { m_action = std::move(action); }
    void setApplications(const QStringList &applications) { m_applications = applications; }

private:
    OpenWithMenu() = default;

    QStringList m_applications;
    QString m_filePath;
    QPointer<QObject> m_target;
    Action m_action;
};
