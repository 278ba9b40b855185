#pragma once

#include "Outils/Controls/KLValueTransformer.h"

// True for an empty text, false for any other text; nothing for a value that
// is not a text.
class KLEmptyStringToBool : public KLValueTransformer
{
public:
    QVariant transformedValue(const QVariant &value) const override;
};
