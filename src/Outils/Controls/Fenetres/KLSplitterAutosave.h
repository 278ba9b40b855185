#pragma once

#include <QString>

class QSplitter;

// Split views that keep their divider positions under a name, from one
// opening of their window to the next and across runs: the positions are
// kept in the settings store under "KLSplitViewFrames <name>".
namespace KLSplitterAutosave
{

QString settingsKey(const QString &name);

// Gives the splitter the positions saved under the name, when there are
// any, and saves them again each time the user moves a divider.
void install(QSplitter *splitter, const QString &name);

} // namespace KLSplitterAutosave
