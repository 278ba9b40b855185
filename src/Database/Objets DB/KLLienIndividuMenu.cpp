/*
 * Builds the two link-type menus as flat lists in which an index is a menu position, and
 * translates between a link and its line. Standard lines come first, at the positions
 * KLLienIndividu gives, and the document's own titles follow, so the titles never shift a standard
 * position. A window builds a menu, finds the shown line with indexForLien(), then gives that same
 * index back to applyChoice().
 */
#include "Database/Objets DB/KLLienIndividuMenu.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

KLLienMenuItem separatorLine()
{
    KLLienMenuItem line;
    line.separator = true;
    return line;
}

KLLienMenuItem typeLine(const QString &title, qint64 tag, const QString &representedObject = {})
{
    KLLienMenuItem line;
    line.title = title;
    line.tag = tag;
    line.representedObject = representedObject;
    return line;
}

// The standard lines: each type at its position, separators between.
QList<KLLienMenuItem> standardLines(
    qint64 first, qint64 last, qint64 (*position)(qint64), const QString &keyPrefix)
{
    QList<KLLienMenuItem> lines;
    for (qint64 type = first; type <= last; ++type) {
        const qsizetype at = qsizetype(position(type));
        while (lines.size() <= at)
            lines << separatorLine();
        lines[at] = typeLine(
            KLStringCat::localizedStringForKey(keyPrefix + KLLienIndividu::keyStemForType(type)), type);
    }
    return lines;
}

void appendTitles(QList<KLLienMenuItem> &lines, const QStringList &titles, qint64 type)
{
    if (titles.isEmpty())
        return;
    lines << separatorLine();
    // Each title line carries the tag of the "other" type; only its represented object tells it
    // from the plain line.
    for (const QString &titre : titles)
        lines << typeLine(titre, type, titre);
}

} // namespace

namespace KLLienIndividuMenu
{

QList<KLLienMenuItem> menuTemoin(MyDocument *document)
{
    QList<KLLienMenuItem> lines = standardLines(KLLienIndividu::kPremierRole, KLLienIndividu::kDernierRole,
        &KLLienIndividu::temoinMenuIndexForType, QStringLiteral("KLLOC_LIEN_MENU_ROLE_"));
    if (document)
        appendTitles(lines, KLRequeteLiens(document).titreLienEvenement(), KLLienIndividu::kAutreEvenement);
    return lines;
}

QList<KLLienMenuItem> menuLiensIndi(MyDocument *document)
{
    QList<KLLienMenuItem> lines
        = standardLines(KLLienIndividu::kPremierLienIndi, KLLienIndividu::kDernierLienIndi,
            &KLLienIndividu::lienIndiMenuIndexForType, QStringLiteral("KLLOC_LIEN_MENU_"));
    if (document)
        appendTitles(lines, KLRequeteLiens(document).titreLienIndi(), KLLienIndividu::kAutreIndi);
    return lines;
}

qsizetype indexForLien(const QList<KLLienMenuItem> &menu, const KLLienIndividu &lien)
{
    const qint64 type = lien.typeLienIndividu();
    if ((type == KLLienIndividu::kAutreEvenement || type == KLLienIndividu::kAutreIndi)
        && !lien.titre().isEmpty()) {
        for (qsizetype i = 0; i < menu.size(); ++i)
            if (!menu[i].separator && menu[i].tag == type && menu[i].representedObject == lien.titre())
                return i;
    }
    // Also reached by a titled link whose title is not in the menu, for instance one built without
    // a document; it then shows on the plain "other" line.
    return qsizetype(lien.isLienEvenement() ? KLLienIndividu::temoinMenuIndexForType(type)
                                            : KLLienIndividu::lienIndiMenuIndexForType(type));
}

void applyChoice(
    KLLienIndividu &lien, const QList<KLLienMenuItem> &menu, qsizetype shownIndex, qsizetype chosenIndex)
{
    if (chosenIndex == shownIndex || chosenIndex < 0 || chosenIndex >= menu.size()
        || menu[chosenIndex].separator)
        return;
    const KLLienMenuItem &line = menu[chosenIndex];
    lien.setTypeLienIndividu(line.tag);
    // For a standard type other than the two "other" ones the old title is left in the link, where
    // the wording methods ignore it.
    if (!line.representedObject.isEmpty())
        lien.setTitre(line.representedObject);
    else if (line.tag == KLLienIndividu::kAutreEvenement || line.tag == KLLienIndividu::kAutreIndi)
        lien.setTitre(QStringLiteral(""));
}

} // namespace KLLienIndividuMenu
