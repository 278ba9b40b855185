/*
 * Makes file names from free texts by replacing characters. The escape functions that produce a
 * name end with guardedFileName, which keeps it from being empty, "." or "..".
 * escapeNomFichierToPrint goes the other way, for display, and skips that step.
 */
#include "Outils/Categories/KLStringCatFileNames.h"

namespace
{

// A name that cannot stand for the folder itself, its parent or nothing.
QString guardedFileName(QString name)
{
    name.replace(QChar(0), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String("."))
        return QStringLiteral("_");
    if (name == QLatin1String(".."))
        return QStringLiteral("__");
    return name;
}

} // namespace

namespace KLStringCat
{

QString escapeCaracteresInterditsFichiersWindows(const QString &name)
{
    static const char16_t forbidden[] = u"/\\:*?\"<>|`\u2019'&";
    QString result = name;
    // The view stops before the literal's terminating NUL; a NUL in the name itself is left to
    // guardedFileName.
    for (const char16_t c : std::u16string_view(forbidden))
        result.replace(QChar(c), QLatin1Char('_'));
    return guardedFileName(result);
}

QString escapeNomFichierLinux(const QString &name)
{
    QString result = name;
    for (QChar &c : result) {
        if (c == u'/')
            c = u'_';
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    return guardedFileName(result);
}

QString escapeNomFichier(const QString &name)
{
    QString result = name;
    result.replace(QLatin1Char('/'), QLatin1Char(':'));
    return guardedFileName(result);
}

QString escapeNomFichierToPrint(const QString &fileName)
{
    QString result = fileName;
    // Not an exact inverse: "a:b/c" is stored as "a:b:c" and shown as "a/b/c".
    result.replace(QLatin1Char(':'), QLatin1Char('/'));
    return result;
}

} // namespace KLStringCat
