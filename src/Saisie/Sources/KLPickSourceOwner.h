#pragma once

#include <QtGlobal>

#include <optional>

// Whoever opened the source picker and receives its answer; it closes the
// picker on each answer (the picker never closes itself).
class KLPickSourceOwner
{
public:
    virtual ~KLPickSourceOwner() = default;
    // OK: the chosen source; Cancel: none.
    virtual void didPickSource(std::optional<qint64> codeID) = 0;
    // The picker's new-source button.
    virtual void didClickNewSource() = 0;
};
