#pragma once

#include "MainDocument/MyDocument.h"

#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

// The undo actions of one operation of several writes, kept until the
// operation's transaction has committed and then registered together as one
// undo group. An operation that fails drops its batch, so that no undo
// action outlives a write that was rolled back.
class KLUndoBatch
{
public:
    explicit KLUndoBatch(MyDocument *document)
        : m_document(document)
    {
    }

    // Registers, once committed, the document's handler with a copy of the
    // argument.
    template <typename Arg> void add(void (MyDocument::*handler)(const Arg &), const Arg &argument)
    {
        m_actions.push_back([handler, argument](MyDocument *document, KLUndoManager &undo) {
            undo.registerUndoWithTarget(document, handler, argument);
        });
    }
    bool isEmpty() const { return m_actions.empty(); }
    // Registers every action, in the order added, as one group.
    void commit()
    {
        MyDocument *document = m_document;
        KLUndoManager *undo = document ? document->undoManager() : nullptr;
        if (!undo || m_actions.empty())
            return;
        undo->beginUndoGrouping();
        for (const auto &action : m_actions)
            action(document, *undo);
        undo->endUndoGrouping();
        m_actions.clear();
    }

private:
    QPointer<MyDocument> m_document;
    std::vector<std::function<void(MyDocument *, KLUndoManager &)>> m_actions;
};
