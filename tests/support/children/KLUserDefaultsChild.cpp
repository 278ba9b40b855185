// A program that the settings-store tests start in a process of its own, not a
// test: it writes one value to the standard store of the settings folder given
// as its argument and ends without synchronising, so that the test can see
// whether the value reaches the file when the program ends.
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QCoreApplication>
#include <QSettings>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, arguments.at(1));
    KLUserDefaults::standardUserDefaults().setInteger(27, QStringLiteral("KLPrefsAutoSaveMinute"));
    return 0;
}
