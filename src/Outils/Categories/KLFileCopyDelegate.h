#pragma once

#include <QtGlobal>

// Told of the progress of a block copy of a file.
class KLFileCopyDelegate
{
public:
    virtual ~KLFileCopyDelegate() = default;
    // Called after each block with the number of bytes it held.
    virtual void didCopyDataOfLength(qint64 length) = 0;
};
