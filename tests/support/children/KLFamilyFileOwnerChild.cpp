// A second program that opens a family file, for tests of ownership between
// processes. Usage: kinloom_test_child_owner PACKAGE
// Prints "OPEN" or "REFUSED" once the open is decided, then takes commands,
// one a line, on its standard input:
//   insert NAME   adds a person named NAME to the working copy
//   save          saves into the package, prints "SAVED" or "FAILED"
//   quit          closes the file and ends
#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/MyDocument.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
    if (argc < 2)
        return 2;
    MyDocument document;
    const bool open = document.readFromURL(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    std::cout << (open ? "OPEN" : "REFUSED") << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("insert ", 0) == 0 && document.connection()) {
            document.connection()->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES (?)"),
                { QString::fromStdString(line.substr(7)) });
            std::cout << "INSERTED" << std::endl;
        } else if (line == "save") {
            std::cout << (document.saveFiler() ? "SAVED" : "FAILED") << std::endl;
        } else if (line == "quit") {
            break;
        }
    }
    document.close();
    return 0;
}
