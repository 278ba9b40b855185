/*
 * Checks model names and locations, lists and reads model files, and turns lists of names into
 * menus. The functions keep no state, and failure shows in the result: an empty path, an empty
 * list, a null picture or false.
 */
#include "Arbres/Cases/KLArbreModeleFichiers.h"

#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLStringCat.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <optional>

namespace KLArbreModeleFichiers
{

bool isNomFichierValide(const QString &nom)
{
    // The length counts UTF-8 bytes, not characters: 128 times "é" makes 256 bytes and is refused.
    return !nom.isEmpty() && !nom.startsWith(QLatin1Char('.')) && !nom.contains(QLatin1Char('/'))
        && !nom.contains(QLatin1Char('\\')) && !nom.contains(QChar(0)) && nom.toUtf8().size() <= 255;
}

QString localPathOf(const QUrl &url)
{
    return url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
}

QString readablePathOf(const QUrl &url)
{
    // As an example, "qrc:/a/b.png" becomes ":/a/b.png", the form in which Qt's file classes open
    // resources.
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + QDir::cleanPath(url.path());
    return localPathOf(url);
}

QStringList nomsModelesDans(const QString &folder, const QString &extension)
{
    if (folder.isEmpty())
        return {};
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // The suffix is what follows the last full stop, compared with case, and the name keeps
        // the earlier ones: "a.b.xml" has suffix "xml" and name "a.b".
        if (entry.isHidden() || entry.fileName().startsWith(QLatin1Char('.')) || entry.suffix() != extension)
            continue;
        const QString name = entry.completeBaseName();
        if (isNomFichierValide(name) && !names.contains(name))
            names.append(name);
    }
    return names;
}

bool isReplaceable(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone counts as not existing. isSymLink()
    // then refuses it, and isFile() refuses a folder.
    return !info.exists() ? !info.isSymLink() : info.isFile();
}

QImage imageBorneeAtPath(const QString &path, const char *format, qint64 maxBytes, int maxSide)
{
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = KLFileHandleCat::readRegularFile(path, maxBytes);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    return KLImageBudget::readOne(reader, maxSide).value_or(QImage());
}

KLMenuDescription menuOfList(const QStringList &names)
{
    // Without a separator this is -1, and every name counts as built-in.
    const qsizetype separator = names.indexOf(QString());
    KLMenuDescription menu;
    for (const QString &name : names) {
        if (name.isNull()) {
            menu.append(KLMenuItemDescription::separator());
            continue;
        }
        KLMenuItemDescription item;
        // In the list A, null, B, A the separator is at 1. Both A items get a localised title,
        // since indexOf finds the first A at 0, while B at 2 keeps its plain name.
        const bool builtin = separator < 0 || names.indexOf(name) < separator;
        item.title = builtin ? KLStringCat::localizedStringForKey(name) : name;
        item.representedObject = name;
        menu.append(item);
    }
    return menu;
}

KLMenuDescription menuOfPlainNames(const QStringList &names)
{
    KLMenuDescription menu;
    for (const QString &name : names) {
        KLMenuItemDescription item;
        item.title = name;
        item.representedObject = name;
        menu.append(item);
    }
    return menu;
}

} // namespace KLArbreModeleFichiers
