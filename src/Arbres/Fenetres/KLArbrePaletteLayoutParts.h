#pragma once

#include "Outils/Categories/KLStringCat.h"

#include <QString>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

// Pieces the layout builders of the tree window's palettes share: texts by
// key, named widgets, step buttons and columns.
namespace KLArbrePaletteLayoutParts
{

inline QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

template <class W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A step button beside a slider: its border only while the mouse is inside.
inline QToolButton *stepButton(QWidget *parent, const char *name, bool plus)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(plus ? QStringLiteral("+") : QStringLiteral("\u2212"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

inline QVBoxLayout *column(QWidget *widget, int margin = 0)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(3);
    return layout;
}

} // namespace KLArbrePaletteLayoutParts
