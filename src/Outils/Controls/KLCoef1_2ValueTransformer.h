#pragma once

#include "Outils/Controls/KLValueTransformer.h"

// A number (or numeric text) times 1.25, as a single-precision float;
// nothing for a value that is not a number.
class KLCoef1_2ValueTransformer : public KLValueTransformer
{
public:
    QVariant transformedValue(const QVariant &value) const override;
};
