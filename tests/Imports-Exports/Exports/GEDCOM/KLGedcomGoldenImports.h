#pragma once

// The golden files of the GEDCOM import as input of the export: each one
// imported into a new family file and written out again with everything on,
// private data included.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QFile>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace KLGedcomGoldenImports
{

inline QString folder()
{
    return QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Imports/GEDCOM/golden/");
}

// Every GEDCOM file of the folder, by name: files added later join the
// tests that take them.
inline std::vector<std::string> files()
{
    std::vector<std::string> names;
    for (const QString &name : QDir(folder()).entryList({ QStringLiteral("*.ged") }, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

// A test name of a file name ("names-utf8.ged" gives "names_utf8").
inline std::string testName(const std::string &file)
{
    std::string name = file.substr(0, file.rfind('.'));
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Imports the file into the document; nothing when the import refuses it.
inline std::optional<KLImportGedcomReport> importInto(MyDocument &document, const QString &file)
{
    KLImportGedcom importer(file, &document);
    if (!importer.prepareImport())
        return std::nullopt;
    auto imported = importer.import();
    if (!imported)
        return std::nullopt;
    return imported.takeValue();
}

// Everything goes out, private data included; media are named by their
// paths.
inline KLExportKinloomPrefs everything()
{
    KLExportKinloomPrefs p = klAllOn();
    p.donneesPrivees = true;
    return p;
}

// The whole family file of the document written as UTF-8 at the path.
inline KLResult<KLExportGedcomReport> exportTo(MyDocument &document, const QString &path)
{
    KLExportGedcom writer(&document);
    writer.setGedcomFilePath(path);
    writer.setOptions(everything());
    writer.setScope(0, 0);
    writer.setCaracteres(2);
    return writer.exportGedcom();
}

// The lines of the document's export to path; none, with the test failed,
// when the export fails.
inline QStringList exportedLines(MyDocument &document, const QString &path)
{
    const auto written = exportTo(document, path);
    if (!written.ok()) {
        ADD_FAILURE() << qPrintable(written.error().detail);
        return {};
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the export is not readable: " << qPrintable(path);
        return {};
    }
    return QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace KLGedcomGoldenImports
