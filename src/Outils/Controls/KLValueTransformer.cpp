/*
 * Keeps a process-wide table of value transformers by name and does the conversions of the
 * standard ones. A lookup tries the table first, then builds a standard transformer from its class
 * name, so those names work without registration. Each access to the table is made under the same
 * mutex. The two coefficient transformers share one scaling helper.
 */
#include "Outils/Controls/KLValueTransformer.h"

#include "Outils/Controls/KLCoef1_2ValueTransformer.h"
#include "Outils/Controls/KLCoef1_5ValueTransformer.h"
#include "Outils/Controls/KLEmptyStringToBool.h"
#include "Outils/Controls/KLNotEmptyArrayToBool.h"

#include <QHash>
#include <QMutex>

namespace
{

QMutex gMutex;

// The caller must hold gMutex for as long as it uses the returned reference.
QHash<QString, std::shared_ptr<const KLValueTransformer>> &registered()
{
    static QHash<QString, std::shared_ptr<const KLValueTransformer>> transformers;
    return transformers;
}

std::shared_ptr<const KLValueTransformer> standardTransformer(const QString &className)
{
    if (className == QLatin1String("KLEmptyStringToBool"))
        return std::make_shared<KLEmptyStringToBool>();
    if (className == QLatin1String("KLNotEmptyArrayToBool"))
        return std::make_shared<KLNotEmptyArrayToBool>();
    if (className == QLatin1String("KLCoef1_2ValueTransformer"))
        return std::make_shared<KLCoef1_2ValueTransformer>();
    if (className == QLatin1String("KLCoef1_5ValueTransformer"))
        return std::make_shared<KLCoef1_5ValueTransformer>();
    return nullptr;
}

} // namespace

KLValueTransformer::~KLValueTransformer() = default;

// A null transformer clears the name; a standard class name is still answered afterwards, by the
// fallback in valueTransformerForName.
void KLValueTransformer::setValueTransformerForName(
    std::shared_ptr<const KLValueTransformer> transformer, const QString &name)
{
    const QMutexLocker lock(&gMutex);
    if (transformer)
        registered().insert(name, std::move(transformer));
    else
        registered().remove(name);
}

std::shared_ptr<const KLValueTransformer> KLValueTransformer::valueTransformerForName(const QString &name)
{
    {
        // The lock ends before the fallback, which does not touch the table: a transformer built
        // there is not stored, and a repeated lookup builds another.
        const QMutexLocker lock(&gMutex);
        if (auto found = registered().value(name))
            return found;
    }
    return standardTransformer(name);
}

void KLValueTransformer::registerStandardTransformers()
{
    for (const char *name : { "KLEmptyStringToBool", "KLCoef1_2ValueTransformer" }) {
        const QString key = QString::fromLatin1(name);
        setValueTransformerForName(standardTransformer(key), key);
    }
}

QVariant KLEmptyStringToBool::transformedValue(const QVariant &value) const
{
    // The type must match exactly: a number gives an invalid variant and is not read as text,
    // while a null QString counts as empty.
    if (value.typeId() != QMetaType::QString)
        return {};
    return value.toString().isEmpty();
}

QVariant KLNotEmptyArrayToBool::transformedValue(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return true;
    // Lists of any kind (QVariantList, QStringList and other sequences).
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray
        || !value.canConvert<QVariantList>())
        return {};
    return !value.value<QVariantList>().isEmpty();
}

QVariant KLValueTransformer::scaledFloat(const QVariant &value, double coefficient)
{
    if (!value.isValid() || value.isNull())
        return {};
    bool ok = false;
    // Text that is no number, such as "abc", clears ok.
    const float f = value.toFloat(&ok);
    if (!ok)
        return {};
    return static_cast<float>(static_cast<double>(f) * coefficient);
}

QVariant KLCoef1_2ValueTransformer::transformedValue(const QVariant &value) const
{
    // A size of 12, or the text "12", becomes 15.
    return scaledFloat(value, 1.25);
}

QVariant KLCoef1_5ValueTransformer::transformedValue(const QVariant &value) const
{
    // A size of 20 becomes 29.
    return scaledFloat(value, 1.45);
}
