/*
 * Appends one separator or action per item, in list order, to a menu that keeps what it already
 * held.
 */
#include "Outils/Controls/Fenetres/KLPrenomUsuelMenu.h"

#include "Outils/Categories/KLAttributedString.h"

#include <QAction>
#include <QMenu>

namespace KLPrenomUsuelMenu
{

void fill(QMenu *menu, const QList<KLPrenomUsuelMenuItem> &items)
{
    for (const KLPrenomUsuelMenuItem &item : items) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(item.title.string());
        action->setData(item.tag);
        action->setEnabled(item.enabled);
        // A negative tag, such as -1, gives a plain command that shows no check mark.
        action->setCheckable(item.tag >= 0);
        action->setChecked(item.marked);
    }
}

} // namespace KLPrenomUsuelMenu
