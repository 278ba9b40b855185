#pragma once

#include <QString>

// The version of the running program, for every layer: the application
// controller, the application database and the family files record it.
namespace KLVersion
{
// The running program's version text ("1.2.3").
QString currentVersionApplication();
} // namespace KLVersion
