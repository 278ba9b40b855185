#pragma once

#include <QRect>

// How a table that sizes itself from its row count shows n rows: how many rows
// it makes room for, whether it scrolls, the new frame of the list and of its
// container, and whether the list is hidden. Frames are in the usual top-down
// coordinates of widgets: the list keeps its top-left corner and width, and the
// container keeps its top-left corner and width and grows or shrinks at its
// lower edge, so that the space above the list and the space below it (where
// the band of buttons sits) keep their heights.
class KLTableViewSizing
{
public:
    struct Settings {
        qint64 minRows = 1;
        qint64 maxRows = 5;
        int rowHeight = 0;
        // Height of the space between two rows.
        int spacingHeight = 0;
        bool hasHeader = false;
        int headerHeight = 0;
        bool hidesWhenEmpty = false;
        bool hidesList = false;
        bool resizesContainer = false;
    };

    struct Result {
        // Rows the height is made for.
        qint64 visibleRows = 0;
        // More rows than fit: the list shows a vertical scroll bar.
        bool scrolls = false;
        int listHeight = 0;
        QRect listFrame;
        QRect containerFrame;
        // Whether the sizing hides the list, shows it, or leaves it as it is.
        enum class Visibility { Unchanged, Hidden, Shown } visibility = Visibility::Unchanged;
    };

    // The sizing for n rows, from the list's frame inside its container and the
    // container's frame inside its own parent, both before any change.
    static Result size(
        qint64 rows, const Settings &settings, const QRect &listFrame, const QRect &containerFrame);
};
