/*
 * Holds one exception list in memory and picks the controller's load and save calls by its kind.
 * The constructor reads nothing, so load must run before the entries mean anything.
 */
#include "Application/KLPrefsExceptionList.h"

#include "Application/KLAppController.h"

KLPrefsExceptionList::KLPrefsExceptionList(KLAppController &controller, Kind kind)
    : m_controller(controller)
    , m_kind(kind)
{
}

void KLPrefsExceptionList::load()
{
    switch (m_kind) {
    case prenoms:
        m_entries = m_controller.loadExceptionsPrenoms();
        break;
    case noms:
        m_entries = m_controller.loadExceptionsNoms();
        break;
    case lieux:
        m_entries = m_controller.loadExceptionsLieux();
        break;
    }
}

bool KLPrefsExceptionList::save()
{
    switch (m_kind) {
    case prenoms:
        return m_controller.saveExceptionsPrenoms(m_entries);
    case noms:
        return m_controller.saveExceptionsNoms(m_entries);
    case lieux:
        return m_controller.saveExceptionsLieux(m_entries);
    }
    return false;
}

int KLPrefsExceptionList::add()
{
    m_entries.append(QString());
    return count() - 1;
}

int KLPrefsExceptionList::endEditing(int row, const QString &text, bool *saved)
{
    // A row out of range changes no entry, but the list is still saved and reloaded.
    if (row >= 0 && row < count())
        m_entries[row] = text;
    const bool ok = save();
    if (saved)
        *saved = ok;
    load();
    if (m_entries.isEmpty())
        return -1;
    if (m_kind == prenoms) {
        // The reloaded list may hold the text at another row, so it is searched for, without its
        // outer spaces: " Jean " finds "Jean".
        const int found = int(m_entries.indexOf(text.trimmed()));
        return found >= 0 ? found : 0;
    }
    return row >= 0 && row < count() ? row : -1;
}

int KLPrefsExceptionList::remove(int row, bool *saved)
{
    if (saved)
        *saved = true;
    if (row < 0 || row >= count())
        return -1;
    m_entries.removeAt(row);
    const bool ok = save();
    if (saved)
        *saved = ok;
    load();
    if (m_entries.isEmpty())
        return -1;
    // Removing row 4 gives 3, but if only three entries come back, 3 is past the end and row 0 is
    // selected.
    const int before = row - 1;
    return row == 0 || before >= count() ? 0 : before;
}
