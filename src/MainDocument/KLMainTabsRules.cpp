/*
 * Decides, without touching any widget, what the main tabs, the person-entry fields and the family
 * core boxes should do. The functions keep no state between calls apart from constant lookup
 * tables, so a result depends on the arguments alone. For a double click, forDoubleClick combines
 * the box's type with the relatives present and returns an action for the caller to carry out.
 */
#include "MainDocument/KLMainTabsRules.h"

#include <QHash>

namespace KLMainTabs
{

int ongletPrecedent(int selected)
{
    // The first tab is excluded by the strict comparison: 0 gives -1, while 3 gives 2.
    return selected > kOngletNoyau && selected < kNbOnglets ? selected - 1 : -1;
}

int ongletSuivant(int selected)
{
    return selected >= kOngletNoyau && selected < kOngletArbreDyn ? selected + 1 : -1;
}

bool identityDividerMustMove(qreal firstWidth, qreal secondWidth)
{
    return firstWidth < 175 || secondWidth < 363;
}

int completionKindForField(const QString &fieldName)
{
    static const QHash<QString, int> kinds {
        { QStringLiteral("textFieldSaisiePrefixe"), 1 },
        { QStringLiteral("textFieldSaisieNom"), 2 },
        { QStringLiteral("textFieldSaisieSuffixe"), 3 },
        { QStringLiteral("textFieldSaisiePrenom"), 4 },
        { QStringLiteral("textFieldSaisieSurnom"), 5 },
        { QStringLiteral("textFieldSaisieProfession"), 6 },
        { QStringLiteral("textFieldSaisieTitre"), 7 },
    };
    return kinds.value(fieldName, 0);
}

QString nextKeyViewForField(const QString &fieldName)
{
    static const QHash<QString, QString> next {
        { QStringLiteral("textFieldSaisieSuffixe"), QStringLiteral("textFieldSaisiePrenom") },
        { QStringLiteral("textFieldSaisieSurnom"), QStringLiteral("textFieldSaisieProfession") },
        { QStringLiteral("textFieldSaisieTitre"), QStringLiteral("textFieldSaisieNumero") },
    };
    return next.value(fieldName);
}

QString prenomsForSave(const QString &text)
{
    QString result = text.trimmed();
    // One pass halves a run rather than collapsing it, hence the loop: four spaces become two,
    // then one. Tabs inside the text are left as they are.
    while (result.contains(QLatin1String("  ")))
        result.replace(QLatin1String("  "), QLatin1String(" "));
    return result;
}

bool editUnchanged(const std::optional<QString> &textAtBegin, const QString &currentText)
{
    // Only the current text is trimmed here: a kept "Anne" matches a field holding " Anne ", but a
    // kept "Anne " matches nothing.
    return !textAtBegin || *textAtBegin == currentText.trimmed();
}

} // namespace KLMainTabs

KLBoxNoyauAction KLBoxNoyauAction::forDoubleClick(
    const KLBoxNoyauInfo &box, const KLNoyauRelatives &relatives)
{
    const KLBoxNoyauAction open { Open, box.titleValue };
    // A grandparent's box: nothing without the parent of that side, a new
    // person in the grandparent's role without the grandparent.
    const auto grandparent = [&](bool parent, bool present, int role) {
        if (!parent)
            return KLBoxNoyauAction {};
        // The identifier stays 0 because the person does not exist yet; only the role tells the
        // caller whom to create.
        return present ? open : KLBoxNoyauAction { NewPersonnageOfType, 0, role };
    };
    switch (box.boxType) {
    case 2:
        return relatives.indiCentral ? open : KLBoxNoyauAction { NouveauPersonnage };
    case 3:
        return relatives.pere ? open : KLBoxNoyauAction { CreerPere };
    case 4:
        return relatives.mere ? open : KLBoxNoyauAction { CreerMere };
    case 5:
        // Role numbers do not follow box numbers: boxes 5, 6, 7 and 8 give roles 6, 8, 7 and 9.
        // With a father but no paternal grandfather, box 5 yields NewPersonnageOfType with role 6.
        return grandparent(relatives.pere, relatives.gpPaternel, 6);
    case 6:
        return grandparent(relatives.mere, relatives.gpMaternel, 8);
    case 7:
        return grandparent(relatives.pere, relatives.gmPaternelle, 7);
    case 8:
        return grandparent(relatives.mere, relatives.gmMaternelle, 9);
    case 9:
        return { CreerUnion };
    case 10:
        return { CreerEnfant };
    case 11:
        // The union area leads to the centre person, so -1 stands in for the spouse's identifier,
        // which only SpouseOpen carries.
        return box.clickInZoneUnion ? KLBoxNoyauAction { SpouseUnionArea, -1 }
                                    : KLBoxNoyauAction { SpouseOpen, box.titleValue };
    case 12:
    case 13:
        return open;
    default:
        return {};
    }
}
