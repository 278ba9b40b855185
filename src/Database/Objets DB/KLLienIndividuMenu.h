#pragma once

#include <QList>
#include <QString>

class KLLienIndividu;
class MyDocument;

// One line of the role menu or of the person-link menu of the witness and
// person-link entry: a separator, or an item whose tag is a link type and
// whose represented object, when not empty, is a user's title for the
// "other" type.
struct KLLienMenuItem {
    bool separator = false;
    QString title;
    qint64 tag = 0;
    QString representedObject;

    bool operator==(const KLLienMenuItem &other) const = default;
};

// The two menus of link types, as a plain list of lines for the windows to
// show, and the rules that map a link to its line and a chosen line back to
// the link.
namespace KLLienIndividuMenu
{

// The standard lines at the positions of KLLienIndividu::temoinMenuIndexForType
// (or lienIndiMenuIndexForType), then, when the document has titled "other"
// links of the kind, a separator and one line per distinct title, sorted.
QList<KLLienMenuItem> menuTemoin(MyDocument *document);
QList<KLLienMenuItem> menuLiensIndi(MyDocument *document);

// The line that shows the link: the line of its title for a titled
// "other" link, else the position of its type.
qsizetype indexForLien(const QList<KLLienMenuItem> &menu, const KLLienIndividu &lien);

// Takes the line chosen in a menu that showed the link at `shownIndex`.
// The same line changes nothing: a type without a line of its own (shown on
// the first line) keeps its type and a titled link
// its title. Another line sets its type, and its title for a titled line
// (a plain "other" line clears the title). A separator or a position
// outside the menu changes nothing.
void applyChoice(
    KLLienIndividu &lien, const QList<KLLienMenuItem> &menu, qsizetype shownIndex, qsizetype chosenIndex);

} // namespace KLLienIndividuMenu
