#include "Outils/Categories/KLStringCat.h"

#include "Outils/Categories/KLLocalizer.h"

namespace
{
QString lookup(const QString &table, const QString &key)
{
    const QString text = KLLocalizer::instance().text(table, key);
    if (text.isNull())
        return QStringLiteral("xxx") + key;
    return text;
}
} // namespace

namespace KLStringCat
{

QString localizedStringForKey(const QString &key)
{
    return lookup(KLLocalizer::tableLocalizable(), key);
}

QString localizedStrDocForKey(const QString &key)
{
    return lookup(KLLocalizer::tableLocalizableDocs(), key);
}

QString localizedStringIOSForKey(const QString &key)
{
    return lookup(KLLocalizer::tableIOS(), key);
}

} // namespace KLStringCat
