#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

// A one-way conversion of a model value into what a control shows (a flag
// for an enabled or hidden state, a scaled size). Transformers have no state;
// the standard ones are found by name, registered or by class name.
class KLValueTransformer
{
public:
    virtual ~KLValueTransformer();

    // The converted value; an invalid variant when the value cannot be converted.
    virtual QVariant transformedValue(const QVariant &value) const = 0;

    // Every transformer gives numbers (flags and floats) and none converts back.
    static QMetaType transformedValueClass() { return QMetaType::fromType<double>(); }
    static bool allowsReverseTransformation() { return false; }

    // Makes a transformer known under a name (replacing any earlier one).
    static void setValueTransformerForName(
        std::shared_ptr<const KLValueTransformer> transformer, const QString &name);
    // The transformer registered under the name; otherwise the standard
    // transformer whose class has that name; otherwise null.
    static std::shared_ptr<const KLValueTransformer> valueTransformerForName(const QString &name);
    // Registers "KLEmptyStringToBool" and "KLCoef1_2ValueTransformer", as the
    // application does at start-up before any window is built.
    static void registerStandardTransformers();

protected:
    // The value's float (a number, a numeric text) times the coefficient,
    // computed in double precision and rounded to a float; nothing when the
    // value has no float value.
    static QVariant scaledFloat(const QVariant &value, double coefficient);
};
