#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The four main tabs of a document's main window and the decisions taken on
// them without a window: which tab comes before or after another, when the
// identity split of the person entry must be put back, which completion a
// person-entry field asks for, what a double click in a box of the family
// core does, and how an edit of a field counts as a change.
namespace KLMainTabs
{

// Index of each main tab in the tab view.
enum Onglet : int {
    kOngletNoyau = 0,
    kOngletSaisieIndi = 1,
    kOngletSaisieGroupe = 2,
    kOngletArbreDyn = 3,
};
inline constexpr int kNbOnglets = 4;

// The tab before (after) the selected one; -1 on the first (last) tab or
// for an index that names no tab.
int ongletPrecedent(int selected);
int ongletSuivant(int selected);

// Where the divider of the identity split goes when the person entry is
// shown with a squeezed identity zone.
inline constexpr qreal kIdentityDividerPosition = 175;
// True when the first zone of the identity split is narrower than 175
// points or, failing that, the second narrower than 363.
bool identityDividerMustMove(qreal firstWidth, qreal secondWidth);

// The completion kind of a person-entry field, by its name (0: none).
int completionKindForField(const QString &fieldName);
// The field that comes next from that field while it is typed in; empty
// when the field keeps the order it has.
QString nextKeyViewForField(const QString &fieldName);

// The first names as they are saved: without white space at either end
// and with every run of spaces made one.
QString prenomsForSave(const QString &text);
// An edit counts as unchanged when no text was kept at its beginning, or
// when that text equals the field's text without white space at its ends.
bool editUnchanged(const std::optional<QString> &textAtBegin, const QString &currentText);

} // namespace KLMainTabs

// A box of the family core as a click sees it.
struct KLBoxNoyauInfo {
    // The place the box shows: 2 centre person, 3 father, 4 mother, 5
    // paternal grandfather, 6 maternal grandfather, 7 paternal grandmother,
    // 8 maternal grandmother, 9 spouses box, 10 children box, 11 a spouse
    // of the spouse list, 12 a child of the children list, 13 a box of the
    // union zone.
    int boxType = 0;
    // The identifier shown as the box's title; 0 for an empty box.
    qint64 titleValue = 0;
    // The box's place among the views of its list.
    int indexInCollectionView = -1;
    // The last click hit the union area of a spouse box.
    bool clickInZoneUnion = false;
};

// Which of the centre person's relatives are there.
struct KLNoyauRelatives {
    bool indiCentral = false;
    bool pere = false;
    bool mere = false;
    bool gpPaternel = false;
    bool gmPaternelle = false;
    bool gpMaternel = false;
    bool gmMaternelle = false;
};

// What a double click in a box of the family core does.
struct KLBoxNoyauAction {
    enum Kind {
        Nothing,
        // The person-entry tab for the person codeID.
        Open,
        NouveauPersonnage,
        CreerPere,
        CreerMere,
        // A new person in the role given.
        NewPersonnageOfType,
        CreerUnion,
        CreerEnfant,
        // A spouse box: the unions tab of the family core first, then the
        // person-entry tab for the centre person (union area) or for the
        // spouse codeID.
        SpouseUnionArea,
        SpouseOpen,
    };
    Kind kind = Nothing;
    qint64 codeID = 0;
    int role = 0;
    bool operator==(const KLBoxNoyauAction &) const = default;

    static KLBoxNoyauAction forDoubleClick(const KLBoxNoyauInfo &box, const KLNoyauRelatives &relatives);
};
