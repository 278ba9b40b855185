// Makes a family file as the program makes a new one, with a man and a woman
// whose names are given, and saves it; for tests that start the program on
// a real family file. Usage: kinloom_test_child_familyfile PACKAGE FIRSTNAMES
// SURNAME FIRSTNAMES2. Exits 0 once the package is saved.
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
    if (argc < 5)
        return 2;
    const QStringList args = QCoreApplication::arguments();
    MyDocument document;
    if (!document.createFamilyFile(QUrl::fromLocalFile(args.at(1)))) {
        std::fprintf(stderr, "the family file could not be made\n");
        return 1;
    }
    const auto newPerson = [&document](const QString &firstNames, qint64 sex) {
        KLIndividu person(&document);
        person.setCodeNom(1);
        person.setPrenoms(firstNames);
        person.setSexe(sex);
        const auto saved = person.saveIndividu();
        return saved.ok() ? person.codeID() : 0;
    };
    const qint64 man = newPerson(args.at(2), KLIndividu::kSexeMasculin);
    const qint64 woman = newPerson(args.at(4), KLIndividu::kSexeFeminin);
    if (!man || !woman || !KLIndividu(man, &document).setBNomSave(args.at(3)).ok()
        || !KLIndividu(woman, &document).setBNomSave(args.at(3)).ok()) {
        std::fprintf(stderr, "the persons could not be saved\n");
        return 1;
    }
    document.updateChangeCount(MyDocument::ChangeKind::Done);
    const bool saved = document.saveFiler();
    document.close();
    return saved ? 0 : 1;
}
