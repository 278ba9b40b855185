#pragma once

#include "Database/Objets DB/KLFavori.h"
#include "Outils/Plateforme/KLError.h"

#include <QList>
#include <QStringList>
#include <Qt>

#include <optional>

class MyDocument;
class QMimeData;

// The favourites of a document as the favourites palette shows them: an
// ordered list of persons (identifier 1 or more) and separators (-1, with a
// label), kept equal to the stored list. Every change writes the whole list
// in one transaction with its undo, then reads it back; each answers the row
// the palette selects next, or nothing when it did not happen (refused, or
// the write failed: lastError() says why, and the list stays as stored).
// lastError() is the error of the last change, none when that change was
// written or refused.
class KLPaletteFavorisListe
{
public:
    // The drag of a row inside the palette: its index, its identifier and
    // the document's file, so that a drop can tell a stale or foreign move.
    static constexpr char kTypeFavoriPosition[] = "KLDragFavoriPosition";

    // The kinds of dragged persons a drop takes, in the order they are read.
    static const QStringList &personDropTypes();
    // What the palette's list accepts: the move of a row, then the persons.
    static const QStringList &acceptedDropTypes();

    // A person row, a separator, any label row (identifier below 1).
    static bool isPersonne(const KLFavori &favori) { return favori.codeID() >= 1; }
    static bool isSeparateur(const KLFavori &favori) { return favori.codeID() == -1; }

    // Where a new entry goes: after the selected row; with none, before the
    // last row of a list that has rows; 0 in an empty list.
    static int insertPosition(int selectedRow, int count);
    // The row selected once the row was removed from a list now of count
    // rows: the one above it, row 0 when the first went, none (-1) when the
    // list is empty.
    static int selectionAfterRemoval(int removedRow, int count);
    // The index that the row dragged from `from` takes when it is dropped
    // above row `to` (to = count drops it at the end).
    static int indexAfterMove(int from, int to);

    explicit KLPaletteFavorisListe(MyDocument *document);

    MyDocument *mainDocument() const { return m_document; }
    const QList<KLFavori> &favoris() const { return m_favoris; }
    int count() const { return int(m_favoris.size()); }
    bool isValidRow(int row) const { return row >= 0 && row < count(); }
    // The entry's identifier; 0 outside the list.
    qint64 codeIDAt(int row) const { return isValidRow(row) ? m_favoris.at(row).codeID() : 0; }
    const KLError &lastError() const { return m_lastError; }

    // Reads the stored list.
    void load();

    // A person (identifier), or a separator (-1) with the default label, at
    // insertPosition(); nothing for an identifier of 0 or below other than -1.
    std::optional<int> addFavori(qint64 codeID, int selectedRow);
    // Removes the row; nothing when it is not in the list.
    std::optional<int> removeFavori(int row);
    // The separator's new label; nothing for another row.
    std::optional<int> renameSeparateur(int row, const QString &titre);
    // Moves the row above row `to` (count: to the end).
    std::optional<int> moveFavori(int from, int to);

    // --- Drags ------------------------------------------------------------------------
    // The drag of a row: its position always; a person also as a dragged
    // person ("KLDragFavori") that the other views take. Null outside the list.
    QMimeData *mimeDataForRow(int row) const;
    // Move for a valid move of a row of this list, copy for a stored person
    // of this document's file, no action otherwise.
    Qt::DropAction validateDrop(const QMimeData *data) const;
    // The drop above row `row` (count or -1: at the end): the move or the
    // insertion validateDrop() allows.
    std::optional<int> acceptDrop(const QMimeData *data, int row);

private:
    struct Move {
        int from = -1;
    };
    // The row a drag of this list comes from; none when the data carries no
    // such move, or one that is foreign or no longer matches the list.
    std::optional<Move> moveIn(const QMimeData *data) const;
    std::optional<qint64> droppedPerson(const QMimeData *data) const;
    bool isThisFile(const QString &path) const;
    // Writes the list (with undo) and reads it back; the row when written.
    std::optional<int> save(const QList<KLFavori> &favoris, int selection);

    MyDocument *m_document = nullptr;
    QList<KLFavori> m_favoris;
    KLError m_lastError;
};
