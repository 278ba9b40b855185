#pragma once

// How the family entry panel places its views: the optional identity fields
// of the display options, the stacking of the identity blocks and the note,
// the family area with its foldable parents section, the keyboard order of
// the identity fields and the buttons of the three sections. Pure functions
// of the options and of the current frames (y downwards); the window applies
// the answer, through QPropertyAnimations when it animates.

#include "MainDocument/MyDocumentSaisieIndiLayout.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>

// The views of the panel's identity area and family area, by object name,
// besides the identity fields of KLSaisieParenteChamps.
namespace KLSaisieParenteVues
{
inline constexpr QLatin1String labelNom("labelNom");
inline constexpr QLatin1String labelPrefixe("labelPrefixe");
inline constexpr QLatin1String labelSuffixe("labelSuffixe");
inline constexpr QLatin1String labelSexe("labelSexe");
inline constexpr QLatin1String labelSurnom("labelSurnom");
inline constexpr QLatin1String labelTitre("labelTitre");
inline constexpr QLatin1String labelNaisLieu("labelNaisLieu");
inline constexpr QLatin1String labelDecesLieu("labelDecesLieu");
inline constexpr QLatin1String vueFixe("vueFixe");
inline constexpr QLatin1String vueInfosComplementaires("vueInfosComplementaires");
inline constexpr QLatin1String vueNumeroUtil("vueNumeroUtil");
inline constexpr QLatin1String vueEvenementsIndi("vueEvenementsIndi");
inline constexpr QLatin1String vueNote("vueNote");
inline constexpr QLatin1String textViewNote("textViewNote");
inline constexpr QLatin1String vueIndividu("vueIndividu");
inline constexpr QLatin1String vueParente("vueParente");
inline constexpr QLatin1String vueParents("vueParents");
inline constexpr QLatin1String vueConjoints("vueConjoints");
inline constexpr QLatin1String vueEnfants("vueEnfants");
inline constexpr QLatin1String tableViewParents("tableViewParents");
inline constexpr QLatin1String splitZOZIdentite("splitZOZIdentite");
inline constexpr QLatin1String saisieZOZMediaViewer("saisieZOZMediaViewer");
inline constexpr QLatin1String scrollIdentite("scrollIdentite");
} // namespace KLSaisieParenteVues

// What a layout pass reads besides the options.
struct KLSaisieParenteLayoutInput {
    // The display options (dicOptionsSaisieIndi holds the panel's shown
    // items), whether hidden items with data are shown, and the centre
    // person's data.
    MyDocumentSaisieIndiOptions options;
    // Current frames of the views, by object name; a missing one is empty.
    MyDocumentSaisieIndiFrames frames;
    // The identity split view's container width and divider: the media strip
    // (its first pane) is pushed out of sight without option 8.
    qreal splitSuperviewWidth = 0;
    qreal splitDividerThickness = 1;
    // The banner of the identity area and the height of its container: the
    // identity scroll view takes the height below the banner.
    qreal bandeauIdentiteHeight = 0;
    qreal bandeauSuperviewHeight = 0;
    // The identity scroll view: the height of its bounds and of its frame.
    qreal identiteBoundsHeight = 0;
    qreal identiteFrameHeight = 0;
    // The parents section is folded.
    bool parentsCollapsed = false;
    qreal bandeauParentsHeight = 0;
    // The height of the container of the family area.
    qreal parenteSuperviewHeight = 0;
};

// The answer of a layout pass.
struct KLSaisieParenteLayoutResult {
    // Frames set at once, and frames set through the animation when animating.
    MyDocumentSaisieIndiFrames frames;
    MyDocumentSaisieIndiFrames animatedFrames;
    // Opacity of the optional fields, labels and views: 1 shown, 0 not.
    QHash<QString, qreal> alphas;
    // The identity fields in keyboard order.
    QStringList tabOrder;
    // The optional views hidden (false) or shown (true) once faded.
    QList<QPair<QString, bool>> showHideAfterAnimation;
    bool infosComplementairesHidden = false;
    // The children columns of the additional information are hidden.
    bool colonnesInfosHidden = false;
    // The parents table and its button bar are hidden (folded section).
    bool parentsTableHidden = false;
    qreal vueIndividuHeight = 0;
    qreal vueParenteHeight = 0;
};

// The identity blocks stacked top-down, and the note below them.
struct KLSaisieParenteColonneIdentite {
    QRectF fixe, infos, evenements;
    // Top and height of the note (its frame is kept while it is hidden).
    qreal noteTop = 0;
    qreal noteHeight = 0;
    // Height of the identity column's document view.
    qreal vueIndividuHeight = 0;
};

// The three sections of the family area, top-down.
struct KLSaisieParenteZoneParente {
    QRectF parents, conjoints, enfants;
    qreal vueParenteHeight = 0;
};

// What decides the section buttons.
struct KLSaisieParenteBoutonsInput {
    bool hasPC = false;
    bool hasPere = false;
    bool hasMere = false;
    // The selected rows of the parents and spouses tables (-1 none).
    int parentsSelectedRow = -1;
    int conjointsSelectedRow = -1;
    int enfantsRowCount = 0;
    bool creationParentEnCours = false;
    bool creationPereEnCours = false;
};

// Which buttons of the three sections are enabled.
struct KLSaisieParenteBoutons {
    bool addParent = false;
    // Remove, edit and make-centre of the parents section.
    bool parentSelection = false;
    // Add a spouse, add a child.
    bool addConjoint = false;
    bool addEnfant = false;
    // Remove, edit and make-centre of the spouses section.
    bool conjointSelection = false;
    // Remove, edit, make-centre and add-spouse of the children section.
    bool enfants = false;

    bool operator==(const KLSaisieParenteBoutons &) const = default;
};

class KLSaisieParenteLayout
{
public:
    static constexpr qreal Gap = MyDocumentSaisieIndiLayout::Gap;
    static constexpr qreal NoteMinimumHeight = 75;
    static constexpr int HideDelayMs = 250;
    // The settings key that keeps the parents section folded.
    static constexpr const char *prefParentsCollapsed = "KLPrefsSaisieGroupeeParentsCollapsed";

    // The identity blocks: the fixed block at the top, the additional
    // information below it, the events band below that when option 6 or the
    // user number is shown, else in the additional information's place;
    // the note takes what is left of the scroll area, at least 75 points.
    static KLSaisieParenteColonneIdentite colonneIdentite(const QRectF &fixe, const QRectF &infos,
        const QRectF &evenements, bool infosOuNumero, bool noteShown, qreal boundsHeight, qreal frameHeight);

    // The birth and death rows: dates take 60% of the row, the places the
    // rest, the death row copying the birth row.
    struct EventRows {
        QRectF naisDate, labelNaisLieu, naisLieu, decesDate, labelDecesLieu, decesLieu;
    };
    static EventRows eventRows(const QRectF &evenements, const QRectF &naisDate, const QRectF &labelNaisLieu,
        const QRectF &naisLieu, const QRectF &decesDate, const QRectF &labelDecesLieu,
        const QRectF &decesLieu);

    // The family area: parents, spouses, children from the top, the parents
    // section reduced to its banner (plus 2) when folded; the area at least
    // as high as its container.
    static KLSaisieParenteZoneParente zoneParente(const QRectF &parents, const QRectF &conjoints,
        const QRectF &enfants, bool collapsed, qreal bandeauHeight, qreal superviewHeight);

    // The whole pass.
    static KLSaisieParenteLayoutResult layout(const KLSaisieParenteLayoutInput &input);

    // The keyboard chain of the identity fields: each leads to the next;
    // the last one, when it is a text field (not the note), to the parents
    // table.
    static QList<QPair<QString, QString>> tabChain(const QStringList &order);

    static KLSaisieParenteBoutons boutons(const KLSaisieParenteBoutonsInput &input);

    // The folded state of the parents section in the settings store.
    static bool parentsCollapsed();
    static void setParentsCollapsed(bool collapsed);
};
