#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

// Runs a function on the GUI thread and returns its result: at once when called
// there, otherwise by waiting until the GUI thread has run it.
namespace KLGuiThread
{

inline bool isCurrent()
{
    return !QCoreApplication::instance()
        || QThread::currentThread() == QCoreApplication::instance()->thread();
}

template <typename Function> auto run(Function function) -> std::invoke_result_t<Function>
{
    using Result = std::invoke_result_t<Function>;
    if (isCurrent())
        return function();
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), function, Qt::BlockingQueuedConnection);
    } else {
        Result result {};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { result = function(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

} // namespace KLGuiThread
