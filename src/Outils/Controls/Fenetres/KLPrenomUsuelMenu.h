#pragma once

#include "Database/Objets DB/KLIndividu.h"

#include <QList>

class QMenu;

namespace KLPrenomUsuelMenu
{

// Adds the lines of a person's usual-first-name menu: separators, and one
// action per first name whose data is its tag, checkable for a first name
// (tag 0 or more), checked for the usual one.
void fill(QMenu *menu, const QList<KLPrenomUsuelMenuItem> &items);

} // namespace KLPrenomUsuelMenu
