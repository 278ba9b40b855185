#pragma once

#include <QString>
#include <QStringList>

class KLAppController;

// One of the three capitalisation exception lists as the preferences window
// edits it: the entries shown, read from and saved to the application
// database through the application controller. Entries are edited in place;
// the list is saved at every end of an edit and every removal.
class KLPrefsExceptionList
{
public:
    enum Kind { prenoms, noms, lieux };

    KLPrefsExceptionList(KLAppController &controller, Kind kind);

    Kind kind() const { return m_kind; }
    const QStringList &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

    // The stored list in place of the one shown.
    void load();

    // Appends an empty entry to edit (nothing is saved yet); gives its row.
    int add();

    // The edit of the row ended with the text: the entry takes it, the whole
    // list is saved (empty entries and repeats are not kept) and loaded
    // again. Gives the row to select afterwards: for first names, the row
    // whose text is the text edited, or row 0 when none is; for the other
    // lists the row edited, when it is still there. -1 with nothing to
    // select. False in saved when the database refused the list.
    int endEditing(int row, const QString &text, bool *saved = nullptr);

    // Removes the row, saves the list and loads it again. Gives the row to
    // select: the one before it, or row 0 when it was the first or the one
    // before is past the end; -1 when the list is empty or the row did not
    // exist (nothing changes then).
    int remove(int row, bool *saved = nullptr);

private:
    bool save();

    KLAppController &m_controller;
    Kind m_kind;
    QStringList m_entries;
};
