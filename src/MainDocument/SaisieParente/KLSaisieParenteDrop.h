#pragma once

// The family entry panel as a drag source and a drop target: rows of its
// tables dragged out as persons, rows dropped in their own table to change
// the stored order of unions or children, persons dropped on a table to be
// linked to the centre person or on the identity area to become the centre
// person, and places dropped on the place cells and fields.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"

#include <QList>
#include <QString>
#include <Qt>

#include <memory>
#include <optional>

class KLSaisieParenteDropHost;
class KLSaisieParenteEcriture;
class MyDocument;
class QMimeData;

// The payload of a row dragged out of the panel's tables, and the reading
// of every kind of drag the panel takes.
namespace KLSaisieParenteDrag
{

inline constexpr char kType[] = "KLDragTablesSaisieGroupee";

enum class Genre { individu, lieu };

struct Glisse {
    Genre genre = Genre::individu;
    // The dragged person's (place's) CodeID; 0 for a row without a saved person.
    qint64 codeID = 0;
    QString path;
};

// Stores the row's person (0 for none) and the file's path under the type.
void write(QMimeData *data, qint64 codeID, const QString &path);
// The drag under the first type found, in the order of a drop check (or of
// a drop with `depot`); none when the data holds none of the types or its
// first one is not an array of two texts.
std::optional<Glisse> read(const QMimeData *data, bool depot);
// Only the panel's own type, as a table reads a drag of its own rows.
std::optional<Glisse> readOwn(const QMimeData *data);

// The identifiers whose relative order is saved when the element at `s` of
// the list is dropped above row `t` (t may be the list's size: below the
// last): the neighbourhood of the move, the moved element at its new place.
// Empty when the element stays in place or `s` is outside the list.
QList<qint64> ordreApresDeplacement(const QList<qint64> &liste, int s, int t);

} // namespace KLSaisieParenteDrag

class KLSaisieParenteDrop
{
public:
    KLSaisieParenteDrop(MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteDropHost &host,
        KLSaisieParenteEcriture &ecriture);
    ~KLSaisieParenteDrop();
    KLSaisieParenteDrop(const KLSaisieParenteDrop &) = delete;
    KLSaisieParenteDrop &operator=(const KLSaisieParenteDrop &) = delete;

    // A drag starts from the row of the table: false when the row may not
    // be dragged; otherwise the payload is written into `data`.
    bool writeRow(KLSaisieParenteTable table, int row, QMimeData *data);

    // A drag of the table's own rows over it: copy when it may be dropped
    // (copy, so that the table never removes its source rows), else none.
    Qt::DropAction validateOwnDrop(const QMimeData *data) const;
    // The row dragged last is dropped above row `t` of its table.
    bool acceptOwnDrop(KLSaisieParenteTable table, int t);

    // A drag from elsewhere over a table, or over the identity area (the
    // person box, its information and the note box).
    Qt::DropAction validateDropOnTable(KLSaisieParenteTable table, const QMimeData *data);
    Qt::DropAction validateDropOnIdentite(const QMimeData *data);
    void draggingExitedIdentite();
    void didDropOnTable(KLSaisieParenteTable table, const QMimeData *data);
    void didDropOnIdentite(const QMimeData *data);

    // Whether the cell is highlighted while a place is dragged over the
    // table: only the place cells of the hovered row, and in the parents and
    // children tables only the one of the two place columns on the mouse's
    // side of the birth place cell's right edge (`bordLieuNaissance`, in
    // the table's coordinates, as `mouseX`). The highlighted column is kept
    // for the drop.
    bool highlightsLieuCell(KLSaisieParenteTable table, bool dragOverTable, int row, int hoveredRow,
        const QString &identifier, double mouseX, double bordLieuNaissance);

    // Selects the union and opens the column's cell of its row for editing
    // (empty: no cell); nothing when the union is not listed.
    void selectUnion(qint64 unionID, const QString &identifier);
    // How long after a dropped spouse's union is made it is selected.
    void setSelectUnionDelayMs(int ms) { m_selectUnionDelayMs = ms; }

private:
    std::optional<KLSaisieParenteDrag::Glisse> readOfThisFile(const QMimeData *data, bool depot) const;
    bool surnameTyped() const;
    bool accepteIndividu(KLSaisieParenteTable table, qint64 codeID);
    void dropLieuOnIdentite(qint64 lieuID, bool deces);
    void dropLieuOnTable(KLSaisieParenteTable table, qint64 lieuID);
    void dropIndividuOnTable(KLSaisieParenteTable table, qint64 codeID);

    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    KLSaisieParenteDropHost &m_host;
    KLSaisieParenteEcriture &m_ecriture;
    int m_selectUnionDelayMs = 300;
    std::shared_ptr<bool> m_alive;
};
