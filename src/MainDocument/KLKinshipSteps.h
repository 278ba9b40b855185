#pragma once

#include <QPointer>

#include <functional>
#include <memory>

class MyDocument;

// Small pieces shared by the document's linking and union commands.

// Runs step(i, next) for i from 0 to count - 1, one after the other: each
// step calls next(false) to go on with the next one or next(true) to stop;
// then done runs once. Steps may answer later (from an alert's completion).
// Nothing more runs once the document has gone.
void klRunInTurn(MyDocument *document, int count,
    std::function<void(int index, std::function<void(bool stop)> next)> step, std::function<void()> done);

// The transient notification of a consistency problem after a link: the
// message of the key, the consistency title, and a click that opens the
// document's consistency check.
void klShowCoherenceNotice(MyDocument *document, const char *messageKey);

// A completion that runs at most once (a later call does nothing), and that
// does nothing when empty.
std::function<void()> klOnce(std::function<void()> call);
