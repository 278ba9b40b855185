#pragma once

// What the owner of a cover-flow controller is told: the index of the new
// selection.
class CoverFlowControllerDelegate
{
public:
    virtual ~CoverFlowControllerDelegate() = default;
    virtual void coverFlowSelectionDidChange(int index) = 0;
};
