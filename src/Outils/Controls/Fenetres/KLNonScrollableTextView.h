#pragma once

#include <QTextEdit>

// A read-only text that always shows its start: it never scrolls, never takes
// the keyboard focus, keeps no selection, has no context menu, accepts no drop
// and lets every mouse event through to the widget behind it.
class KLNonScrollableTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit KLNonScrollableTextView(QWidget *parent = nullptr);

private:
    void keepCursorAtStart();
};
