#pragma once

class MyDocument;
class QWidget;

// Where the export windows open: over the main window of their document.
namespace KLExchangeWindowPlace
{
// The document's main window; null when it has none.
QWidget *ownerWindow(MyDocument *document);
// The window at its content's size, centred over the owner, or over its
// screen without one.
void centre(QWidget *window, const QWidget *owner);
} // namespace KLExchangeWindowPlace
