#pragma once

#include "Database/Objets DB/KLEventCoupleTypeSurcharge.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>

class KLEventTypesVocabulary;
class MyDocument;

// The rows of the type-management window and the rules of its check boxes,
// without the window: a heading text, or a type entry (the type row heading
// its variants, or a variant row). The flags changed here are saved only
// when the window is validated.
class KLGestionEvenementsModel
{
public:
    struct Row {
        bool isHeading = false;
        QString heading;
        KLEventCoupleTypeSurcharge entry;
        bool operator==(const Row &other) const = default;
    };

    // Reads the rows of the kind from the whole vocabulary (hidden entries
    // too).
    void build(KLEventTypesVocabulary &vocabulary, bool indiKind);
    bool indiKind() const { return m_indiKind; }

    const QList<Row> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    bool isGroupRow(int row) const;
    bool isSelectable(int row) const { return isEntry(row); }
    // The text of the label column: the type name on a type row, a tab and
    // the label (or the type name) on a variant row, the heading text.
    QString intitule(int row) const;
    bool showInList(int row) const;
    // Every entry row but the unlabelled rows of the major types.
    bool isCheckBoxEnabled(int row) const;
    // The edit button: a row whose entry has a label.
    bool canEditLabel(int row) const;
    // A click on the row's check box, by the rules of type and variant rows.
    void toggleShowInList(int row);

    // The rows holding entries of the type, its type row first.
    QList<int> rowIndexesForEventType(qint64 type) const;
    // Whether one of the rows that is not a type row is shown.
    bool showOneEventTypeAtLeastAtIndexes(const QList<int> &rows) const;
    // The first entry row of the type whose label is the given one (folded
    // form), -1 for none.
    int rowForEntry(qint64 type, const QString &label) const;

    // The entries whose flag the user changed.
    QList<KLEventCoupleTypeSurcharge> modifiedEntries() const;
    // Saves the changed flags in one transaction (no undo, no notification)
    // and drops the document's cached vocabulary.
    KLResult<void> saveModified(MyDocument *document) const;

private:
    bool isEntry(int row) const { return row >= 0 && row < rowCount() && !m_rows[row].isHeading; }

    QList<Row> m_rows;
    bool m_indiKind = true;
};
