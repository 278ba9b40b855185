#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class KLAttributedString;
class KLListe;
class KLListeLignes;
class KLListePreferences;

// A printed or exported list: the list shown in a list window written as
// one table, a header row of the columns' short titles, then one row per
// result or group heading (a heading spans the whole table), with the
// title in the page header and the date and page number in the footer.
// The same document prints (docx) and exports (text or CSV); only the back
// end differs.
//
// Each kind of list has its row writer, a subclass that fills the cells of
// one row (cntLine). The list, its settings and the columns are set before
// the run: the list first, since the columns take their titles from it.
//
// Every tenth row the table lets waiting events through and reads the
// progress object's cancel (no progress object: no cancel), or a
// cancelDoc() that one of those events made; a cancel drops the output,
// and the section is closed all the same. Unless Word is the expected
// word processor, a table holds at most 999 rows: the next ones go into a
// new table on a new page, under the same header row.
class KLDocListe : public KLDocument
{
public:
    explicit KLDocListe(int format = kFormatTexte);
    ~KLDocListe() override;

    // Rows of one table when another word processor than Word opens the
    // document.
    static constexpr qint64 kRowsPerTable = 999;
    // Rows between two looks at the progress object.
    static constexpr qint64 kRowsPerProgress = 10;

    // The list and its settings; neither is owned.
    KLListe *mListe() const { return m_liste; }
    void setMListe(KLListe *liste) { m_liste = liste; }
    KLListePreferences *mListePref() const { return m_listePref; }
    void setMListePref(KLListePreferences *prefs) { m_listePref = prefs; }

    // The columns from their descriptions "type-width" (the width in
    // percent of the window's table): a description without a hyphen is
    // skipped; the widths are rescaled to add up to 100.
    void setColumns(const QStringList &descriptions);
    const QList<double> &colWidths() const { return m_colWidths; }
    const QStringList &colNames() const { return m_colNames; }
    const QList<int> &colTypes() const { return m_colTypes; }

    void contentDoc() override;
    void contentHeader() override;
    void contentFooter() override;

    // Writes the row of that index into the table; every kind provides it.
    virtual void cntLine(qint64 row, KLDocTarget table);

protected:
    // A row added to the table: its target and identifier, and whether it
    // was a group heading (then already written whole).
    struct Ligne {
        KLDocTarget target = nullptr;
        qint64 codeId = 0;
        bool isGroup = false;
    };
    Ligne addLigne(qint64 row, KLDocTarget table);
    // One cell of an ordinary row, holding the content: styled content as
    // styled runs, plain content as one run without style.
    void writeCell(KLDocTarget line, qsizetype column, const KLAttributedString &content);
    // The text of a column type for the row as the list gives it, for the
    // union index (column type 0 on a group row: its heading).
    KLAttributedString cellText(int type, qint64 codeId, int forNum, qint64 row) const;
    // The row with every column as the list gives it (union index 0).
    void writeAllColumns(qint64 row, KLDocTarget table);

    // The list's rows for the columns: those taken when the table began,
    // during contentDoc.
    const KLListeLignes &lignes() const;

private:
    void writeHeaderRow(KLDocTarget table);

    KLListe *m_liste = nullptr;
    KLListePreferences *m_listePref = nullptr;
    QList<double> m_colWidths;
    QStringList m_colNames;
    QList<int> m_colTypes;
    const KLListeLignes *m_lignes = nullptr;
    QFont m_font;
};
