#pragma once

#include <QString>
#include <QStringList>

// What the validation of the document's commands reads from the document at
// each call; it keeps nothing.
struct MyDocumentValidationState {
    // A fake-modal window is up somewhere in the program.
    bool fauxModal = false;
    // The centre person (0: none, as in an empty file) and its parents (0: none).
    qint64 centreID = 0;
    qint64 codePere = 0;
    qint64 codeMere = 0;
    // The centre person is the root of the Sosa numbering (number 1).
    bool centreIsRootPerson = false;
    // The root person the file stores (0: none).
    qint64 rootID = 0;
    // The selected union and child of the centre person, -1 when none.
    int selectedUnion = -1;
    int selectedChild = -1;
    bool hasPreviousInHistory = false;
    bool hasNextInHistory = false;
    // The main tab shown: 0 family core ... 3 dynamic tree.
    int selectedTab = 0;
    bool documentEdited = false;
    // The item asking: a menu item (with its tag) or another control
    // (toolbar button, shortcut).
    bool fromMenuItem = false;
    int tag = 0;
};

// The enabling rules of the document's commands and the undo names of the
// quick entries; pure functions of the state they are given.
namespace MyDocumentValidationRules
{

// The first and last main tabs.
inline constexpr int firstMainTab = 0;
inline constexpr int lastMainTab = 3;

// Whether the command may run now. A command the document does not decide
// follows the general rule: enabled unless a fake-modal window is up.
bool isEnabled(const QString &action, const MyDocumentValidationState &state);

// The commands the document decides.
const QStringList &documentActions();
bool isDocumentAction(const QString &action);

// The key of the undo action name of a quick entry by its role code; empty
// for the roles that name nothing.
QString undoKeyForRole(int role);

} // namespace MyDocumentValidationRules
