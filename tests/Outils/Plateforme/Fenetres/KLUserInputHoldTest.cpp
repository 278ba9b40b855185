// The user's input while a long pass turns the event loop with its
// transaction open: held back from the program's windows (keys, clicks, a
// window's close button), let through to a window that takes input during
// long work, everything else let through, and all of it again once the
// pass has ended.
#include "Outils/Plateforme/KLUserInputHold.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace
{

class Window : public QWidget
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

void postClick(QPushButton *button)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        QCoreApplication::postEvent(button,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

// The window system's close, as the window's close button sends it: at the
// next turn of the event loop.
void closeFromTheWindowSystem(QWidget *window)
{
    QTimer::singleShot(0, window, [window] {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::instance()->notify(window, &close);
    });
}

TEST(KLUserInputHold, UserInputReachesOnlyTheWindowsThatTakeItDuringLongWork)
{
    Window main;
    auto *column = new QVBoxLayout(&main);
    auto *field = new QLineEdit;
    auto *button = new QPushButton(QStringLiteral("Delete"));
    column->addWidget(field);
    column->addWidget(button);
    Window progress;
    auto *progressField = new QLineEdit(&progress);
    KLUserInputHold::takesInputDuringLongWork(&progress);
    main.show();
    progress.show();
    int deletes = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++deletes; });
    const auto userActs = [&] {
        for (QLineEdit *typed : { field, progressField })
            QCoreApplication::postEvent(
                typed, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        postClick(button);
        closeFromTheWindowSystem(&main);
    };

    userActs();
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    KLUserInputHold::pumpEvents();
    KLUserInputHold::pumpEvents(20);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(main.closes, 0) << "the window's close button is refused";
    EXPECT_EQ(progressField->text(), QStringLiteral("a")) << "the progress window's input is heard";
    EXPECT_TRUE(timerRan) << "what is not the user's input goes through";

    // Once the pass has ended the same input reaches every window.
    userActs();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(main.closes, 1);
    EXPECT_EQ(progressField->text(), QStringLiteral("aa"));
}

} // namespace
