#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class MyDocument;
class QMimeData;

// The rules of the union panel of the quick-entry window, apart from its
// widgets: the items of its pop-ups and their defaults, which sections the
// window's display options show, the height the panel needs, the key-view
// order, whether the values call for an event, and which drags it takes.
namespace KLFlashUnionRules
{

// --- Pop-ups -----------------------------------------------------------------------------

// One item of a pop-up: its text and its tag.
struct MenuItem {
    QString title;
    qint64 tag = 0;
};

// Union types by menu index (the tag is the union type).
QList<MenuItem> menuTypeUnion();
// Union statuses: the stored status is the index.
QList<MenuItem> menuStatutUnion();
// Kinds of union event by index: civil marriage, religious marriage,
// contract, other union (the tag is the event type).
QList<MenuItem> menuEventsUnion();
// Act-search states, tagged 0 not to search, 1 to search, 2 not found.
QList<MenuItem> menuRechercherActe();

// A stored index used in a menu of `count` items: out of range gives 0.
int clampedIndex(qint64 stored, int count);
// The index selected at set-up in each pop-up.
int defaultTypeUnionIndex();
int defaultEventUnionIndex();
// The item whose tag is the stored default act-search state, else 0.
int defaultActeIndex();

// --- Display options ----------------------------------------------------------------------

// The tags of the window's display options that the panel reads.
inline constexpr char kOptionHeure[] = "20";
inline constexpr char kOptionAge[] = "21";
inline constexpr char kOptionSubdivision[] = "22";
inline constexpr char kOptionInfos[] = "23";
inline constexpr char kOptionTemoins[] = "24";
inline constexpr char kOptionSources[] = "25";

// The sections shown, from the display options and the lists' contents.
struct Sections {
    bool heure = false;
    bool subdivision = false;
    bool ages = false;
    bool infos = false;
    bool temoins = false;
    bool sources = false;
};
Sections sections(const QVariantMap &options, int temoinsCount, int sourcesCount);

// The text fields of the panel, in their key-view order when all show.
enum class Field { Date, Heure, Lieu, Subdivision, AgeLui, AgeElle };
QList<Field> keyOrder(const Sections &shown);

// The fixed heights of the left column's sections, and the display heights
// the two lists give.
struct Heights {
    double vueUnion = 0;
    double vueSubdivision = 0;
    double vueAges = 0;
    double vueInfos = 0;
    double temoins = 0;
    double sources = 0;
};
// The larger of the left column (its shown sections) and the right one
// (each shown list's height plus 5).
double hauteurNecessaire(const Sections &shown, const Heights &heights);

// Where Tab goes from the field at `index` of `count` fields at the end of
// its editing: the next field, or none (-1) from the last one, which hands
// over to the person panel. A completion chosen wraps to the first field.
int nextAfterEndEditing(int index, int count);
int nextAfterCompletion(int index, int count);

// --- Values -----------------------------------------------------------------------------

// The event type of a union-event menu index.
qint64 typeEvenementUnion(int menuIndex);

// The date text, trimmed, with its comment in brackets split off, is empty
// or valid.
bool isDateAcceptable(const QString &text);

// --- Drops ---------------------------------------------------------------------------------

enum class DropKind { None, Person, Source, Place };

struct Dropped {
    DropKind kind = DropKind::None;
    qint64 codeID = 0;
};

// The drag types the columns register (the file names type last).
QStringList dragTypes();
// The record types in the order the drag check tries them, and in the order
// the drop tries them.
QStringList validateOrder();
QStringList dropOrder();
DropKind kindOfType(const QString &type);

// The record under the first of `order` that the data holds, when it is an
// array of two texts naming an existing record of the document's own file.
std::optional<Dropped> recordOf(const QMimeData *data, const QStringList &order, MyDocument *document);

} // namespace KLFlashUnionRules
