#pragma once

#include <QMainWindow>

// The window shown when no family file is open.
class KLHomePageController : public QMainWindow
{
    Q_OBJECT
public:
    explicit KLHomePageController(QWidget *parent = nullptr);

signals:
    // The user closes the window: the application decides what follows.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
};
