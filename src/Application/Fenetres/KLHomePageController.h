#pragma once

#include <QMainWindow>

// The window shown when no family file is open.
class KLHomePageController : public QMainWindow
{
    Q_OBJECT
public:
    explicit KLHomePageController(QWidget *parent = nullptr);
};
