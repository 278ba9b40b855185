#pragma once

#include <QColor>
#include <QFont>

// Text attributes of a menu item's title: its font and the colour it is
// drawn in.
struct KLTextAttributes {
    QFont font;
    QColor foregroundColor;
};

// The look of menu items that must appear disabled (headers, prompts): dark
// grey text. Every menu that draws such items takes its colour from here.
namespace KLDisabledLook
{

QColor foregroundColor();
KLTextAttributes attributesForFont(const QFont &font);

} // namespace KLDisabledLook
