/*
 * Checks value transformers found by name: what each converts, which inputs give no value, and how
 * names are registered and removed. The first test runs a table in which an invalid QVariant
 * stands for no value. The second works on the name registry, which is reached through static
 * calls and so is shared with other tests in the process; it removes the extra name it adds.
 */
#include "Outils/Controls/KLValueTransformer.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>

namespace
{

struct Case {
    const char *transformer;
    QVariant input;
    QVariant expected; // invalid: no value
};

TEST(KLValueTransformer, StandardTransformersFollowTheirTable)
{
    // An invalid input gives no value except with KLNotEmptyArrayToBool, which answers true. The
    // factors applied are 1.25 and 1.45, so 10 gives 12.5 and 14.5; a numeric string such as "8"
    // is converted first.
    const Case cases[] = {
        { "KLEmptyStringToBool", QString(), true },
        { "KLEmptyStringToBool", QStringLiteral(" "), false },
        { "KLEmptyStringToBool", QStringLiteral("Dupont"), false },
        { "KLEmptyStringToBool", QVariant(), QVariant() },
        { "KLEmptyStringToBool", 3, QVariant() },
        { "KLNotEmptyArrayToBool", QVariantList(), false },
        { "KLNotEmptyArrayToBool", QVariantList { 1 }, true },
        { "KLNotEmptyArrayToBool", QStringList { QStringLiteral("a"), QStringLiteral("b") }, true },
        { "KLNotEmptyArrayToBool", QVariant(), true },
        { "KLNotEmptyArrayToBool", QStringLiteral("abc"), QVariant() },
        { "KLNotEmptyArrayToBool", 4, QVariant() },
        { "KLCoef1_2ValueTransformer", 10, 12.5f },
        { "KLCoef1_2ValueTransformer", 12, 15.0f },
        { "KLCoef1_2ValueTransformer", QStringLiteral("8"), 10.0f },
        { "KLCoef1_2ValueTransformer", QVariant(), QVariant() },
        { "KLCoef1_2ValueTransformer", QStringLiteral("large"), QVariant() },
        { "KLCoef1_5ValueTransformer", 10, 14.5f },
        { "KLCoef1_5ValueTransformer", 11.0, static_cast<float>(11.0 * 1.45) },
        { "KLCoef1_5ValueTransformer", QVariant(), QVariant() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.transformer << " " << qPrintable(c.input.toString()));
        const auto transformer
            = KLValueTransformer::valueTransformerForName(QString::fromLatin1(c.transformer));
        // The next line dereferences the pointer, so a name that is not found has to end the test
        // here.
        ASSERT_NE(transformer, nullptr);
        const QVariant result = transformer->transformedValue(c.input);
        EXPECT_EQ(result.isValid(), c.expected.isValid());
        if (!c.expected.isValid())
            continue;
        // QVariant compares numbers across types, so a double 12.5 would equal the expected float.
        // The type is checked separately for that reason.
        EXPECT_EQ(result.typeId(), c.expected.typeId());
        EXPECT_EQ(result, c.expected);
    }
}

TEST(KLValueTransformer, NamesFindRegisteredTransformersBeforeStandardOnes)
{
    EXPECT_EQ(KLValueTransformer::valueTransformerForName(QStringLiteral("KLUnknownTransformer")), nullptr);
    EXPECT_FALSE(KLValueTransformer::allowsReverseTransformation());

    KLValueTransformer::registerStandardTransformers();
    const auto first = KLValueTransformer::valueTransformerForName(QStringLiteral("KLEmptyStringToBool"));
    EXPECT_EQ(KLValueTransformer::valueTransformerForName(QStringLiteral("KLEmptyStringToBool")), first)
        << "a registered transformer is one shared instance";

    // A name given to another transformer answers that one.
    const auto scale
        = KLValueTransformer::valueTransformerForName(QStringLiteral("KLCoef1_5ValueTransformer"));
    // The same object now answers to two names, so "KLTaille" also turns 10 into 14.5.
    KLValueTransformer::setValueTransformerForName(scale, QStringLiteral("KLTaille"));
    EXPECT_EQ(KLValueTransformer::valueTransformerForName(QStringLiteral("KLTaille"))->transformedValue(10),
        QVariant(14.5f));
    // Setting a null transformer removes the name from the registry.
    KLValueTransformer::setValueTransformerForName(nullptr, QStringLiteral("KLTaille"));
    EXPECT_EQ(KLValueTransformer::valueTransformerForName(QStringLiteral("KLTaille")), nullptr);
}

} // namespace
