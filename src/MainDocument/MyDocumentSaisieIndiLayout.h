#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class KLIndividu;

// The items of the person-entry display options that the tab's layout reads.
namespace KLSaisieIndiItem
{
constexpr int Prefixe = 0;
constexpr int Suffixe = 1;
constexpr int Surnom = 2;
constexpr int Titre = 4;
constexpr int Numero = 5;
constexpr int InfosComplementaires = 6;
constexpr int Note = 7;
constexpr int MediasIndi = 8;
constexpr int MediasUnion = 41;
constexpr int NoteUnion = 42;
} // namespace KLSaisieIndiItem

// What the centre person holds in the items that the options can hide.
struct MyDocumentSaisieIndiContent {
    bool prefixe = false;
    bool suffixe = false;
    bool surnom = false;
    bool titre = false;
    bool numero = false;
    bool note = false;
    // The union side of the family core is selected and its union has a note.
    bool noteUnion = false;

    // Texts count once trimmed of white space; the note by its plain text.
    static MyDocumentSaisieIndiContent of(const KLIndividu &individu, bool noteUnion);
};

// The person-entry options as the layout reads them.
struct MyDocumentSaisieIndiOptions {
    // Keys: the numbers of the shown items, as decimal text.
    QVariantMap dicOptionsSaisieIndi;
    // Hidden items that hold data for the centre person are being shown.
    bool showRubriquesMasquees = false;
    // Among items 5, 7 and 42, the hidden ones with data being shown.
    QList<int> arrRubriquesMasquees;
    MyDocumentSaisieIndiContent content;

    bool inOptions(int item) const;
    // In the options, or among the hidden items with data being shown.
    bool inOptionsOrMasquees(int item) const;
    // In the options, or, while hidden items with data are shown, holding
    // data for the centre person (items without a test only by the options).
    bool isShown(int item) const;
};

// The minimum heights of the person-entry stack's zones, top to bottom.
struct MyDocumentSaisieIndiZoneMinimums {
    qreal identite = 0;
    qreal unions = 0;
    qreal evenements = 0;
    // Keyed by subview index, as the split view takes them.
    QMap<int, int> bySubview() const;
};

// Frames of the tab's fields and views, by the fields' names, in the
// coordinates of each one's parent (y downwards). A missing frame counts as
// an empty one.
using MyDocumentSaisieIndiFrames = QHash<QString, QRectF>;

// What the tab's layout reads besides the options.
struct MyDocumentSaisieIndiLayoutInput {
    MyDocumentSaisieIndiOptions options;
    MyDocumentSaisieIndiZoneMinimums minimums;
    MyDocumentSaisieIndiFrames frames;
    qreal stackDividerThickness = 1;
    // The visible height of the tab's scroll view.
    qreal visibleHeight = 0;
    qreal unionsDividerThickness = 1;
    // The width of the superview of the unions split view.
    qreal unionsSuperviewWidth = 0;
    // The bounds of the events zone of the stack.
    QRectF eventsZoneBounds;
};

// The layout's answer.
struct MyDocumentSaisieIndiLayoutResult {
    // Frames set at once, and frames set through the animation when animating.
    MyDocumentSaisieIndiFrames frames;
    MyDocumentSaisieIndiFrames animatedFrames;
    // The opacity of each optional field, label and view: 1 shown, 0 not.
    QHash<QString, qreal> alphas;
    // The fields in keyboard order.
    QStringList tabOrder;
    // The optional controls to hide (false) or show (true) once faded.
    QList<QPair<QString, bool>> showHideAfterAnimation;
    bool complementaryHidden = false;
    bool noteUnion = false;
};

// Where the union details go when the union note is switched.
enum class KLUnionNoteMove { None, BesideNote, Alone };

// How the person-entry tab lays itself out for the shown items: the zones'
// minimum heights, the rows of the identity fields, the number and note
// views, the media viewers pushed out of view, the keyboard order and the
// main window's minimum width. Pure functions of the options and frames.
class MyDocumentSaisieIndiLayout
{
public:
    static constexpr qreal Gap = 7;
    static constexpr qreal MinimumEventsZone = 235;
    static constexpr qreal IdentityZoneMinimum = 215;
    static constexpr qreal NoteShare = 65;
    static constexpr qreal UnionsZoneMinimum = 150;
    static constexpr qreal UnionsZoneMinimumWithNote = 190;
    static constexpr qreal MinimumNoteHeight = 40;
    static constexpr qreal UnionDetailsOverlap = 4;
    static constexpr qreal MinimumMiddleWidth = 566;
    static constexpr qreal WindowMargin = 5;
    static constexpr int HideDelayMs = 250;

    // The zones' minimums: the identity zone gives up the complementary
    // view's height without number nor complementary information, and the
    // note's share without note; the unions zone needs more with its note.
    static MyDocumentSaisieIndiZoneMinimums zoneMinimums(
        const MyDocumentSaisieIndiOptions &options, qreal complementaryHeight);

    // What the identity zone's widgets need, in the same cases: its title
    // band, the fixed block, the complementary and number views (the higher
    // of the two), and a note higher than the smallest it is shown at. The
    // zone's minimum is never less.
    static qreal identityZoneNeed(const MyDocumentSaisieIndiOptions &options, qreal bandHeight,
        qreal fixeHeight, qreal complementaryHeight);

    // The frame of a split view whose first subview is a media viewer: the
    // superview's width when it is shown; else moved left by the viewer and
    // its divider, out of sight, and widened by as much.
    static QRectF frameWithMediaViewer(
        const QRectF &current, qreal superviewWidth, qreal mediaWidth, qreal divider, bool mediaShown);

    // The name row: the surname field runs to the prefix, the suffix, or the
    // row's end, whichever is shown; the prefix alone takes the suffix's place.
    struct NameRow {
        QRectF nom, labelNom, prefixe, labelPrefixe;
    };
    static NameRow nameRow(const QRectF &nom, const QRectF &labelNom, const QRectF &prefixe,
        const QRectF &labelPrefixe, const QRectF &suffixe, bool prefixeShown, bool suffixeShown);

    // The first-name row: the sex field sits before the nickname, or at the
    // row's end without it; its label centred over it when wider; the first
    // names end one gap before it.
    struct FirstNameRow {
        QRectF sexe, labelSexe, prenom;
    };
    static FirstNameRow firstNameRow(const QRectF &prenom, const QRectF &sexe, const QRectF &labelSexe,
        const QRectF &surnom, bool surnomShown);

    // The profession row: the profession spans to the row's end, or shares
    // it with the title, a gap between them.
    struct ProfessionRow {
        QRectF profession, titre, labelTitre;
    };
    static ProfessionRow professionRow(
        const QRectF &profession, const QRectF &titre, const QRectF &labelTitre, bool titreShown);

    // The number view, level with the complementary view: after it when the
    // complementary information is shown, in its place otherwise, to the
    // right edge of the identity fields.
    static QRectF numeroFrame(
        const QRectF &numero, const QRectF &complementaire, qreal infosWidth, bool complementaireShown);

    // The note view, from below the number view (or the fixed block when
    // neither number nor complementary information is shown) to the bottom
    // of the identity fields; nothing when it would be 40 points high or less.
    static std::optional<QRectF> noteFrame(
        const QRectF &note, const QRectF &numero, const QRectF &fixe, qreal infosHeight, bool belowNumero);

    // The whole layout of the tab.
    static MyDocumentSaisieIndiLayoutResult layout(const MyDocumentSaisieIndiLayoutInput &input);

    // The keyboard chain: each field leads to the next, the last back to the
    // surname field.
    static QList<QPair<QString, QString>> tabChain(const QStringList &order);
    // The controls that are hidden once faded; labels only fade.
    static bool isHiddenAfterFade(const QString &name);

    // Where the union details go: beside the note unless they are there
    // already, alone only when they are beside the note.
    static KLUnionNoteMove unionNoteMove(bool show, bool detailsBesideNote);

    // The smallest width of the main window: both sides' widths (also for a
    // hidden side), two dividers, the middle's minimum and a margin.
    static qreal minimumWindowWidth(qreal leftWidth, qreal rightWidth, qreal divider);
    // The size a resize of the window may take: the preview panel resizes
    // freely; the main window is widened to its minimum, its height kept.
    static QSizeF windowWillResizeToSize(
        const QSizeF &proposed, bool previewPanel, qreal leftWidth, qreal rightWidth, qreal divider);
};
