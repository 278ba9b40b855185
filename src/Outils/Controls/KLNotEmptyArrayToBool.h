#pragma once

#include "Outils/Controls/KLValueTransformer.h"

// True for a list with at least one element and for no value at all, false
// for an empty list; nothing for a value that is not a list.
class KLNotEmptyArrayToBool : public KLValueTransformer
{
public:
    QVariant transformedValue(const QVariant &value) const override;
};
