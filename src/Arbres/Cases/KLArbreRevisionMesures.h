#pragma once

#include <QtGlobal>

#include <atomic>

// The revision of what person boxes measure: every change of a field's text
// or style, of a field list, of a box content's photo or fields, of a text
// frame's person, content or bullet, or of a box's frames moves it on. A box
// measured at the current revision, with the same settings of its own and
// of its tree, keeps the size it measured instead of measuring its texts
// again (KLArbreCaseIndividuView::autosize); a change anywhere makes every
// box measure again on its next sizing.
namespace KLArbreRevisionMesures
{

inline std::atomic<quint64> g_revision { 1 };

inline quint64 courante()
{
    return g_revision.load(std::memory_order_relaxed);
}

inline void avance()
{
    g_revision.fetch_add(1, std::memory_order_relaxed);
}

} // namespace KLArbreRevisionMesures
