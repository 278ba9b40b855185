#pragma once

// The controller of one family-core list (spouses or children) that owns a
// collection view: told when the selected item is clicked again and when the
// selection changes.
class KLNoyauListeController
{
public:
    virtual ~KLNoyauListeController() = default;
    virtual void didClickOnList() = 0;
    virtual void selectionDidChange() = 0;
};
