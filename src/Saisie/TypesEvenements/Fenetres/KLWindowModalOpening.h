#pragma once

class KLWindow;
class QWidget;

// Shows a window modal to its owner's window alone (the rest of the program
// stays usable), near the top of the owner's window, with the owner's window
// as transient parent: the owner keeps no hold on it, so the window's
// controller stays the one that deletes it.
void klOpenWindowModalOver(KLWindow *window, QWidget *owner, int topOffset);
