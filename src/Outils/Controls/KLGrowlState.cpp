/*
 * Decides from three flags what a notification window does next; the caller receives an action and
 * carries out the fade itself. The flags for a deferred and for a forced close are never reset, so
 * an object serves a single window.
 */
#include "Outils/Controls/KLGrowlState.h"

QList<KLGrowlState::FadeStep> KLGrowlState::fadeSteps()
{
    return { { 50, 0.8 }, { 100, 0.6 }, { 150, 0.4 }, { 200, 0.2 }, { 250, 0.0 } };
}

KLGrowlState::Action KLGrowlState::hide(bool byUser)
{
    if (m_mouseInView && !m_shouldForceClosing) {
        m_shouldCloseAfterMouseExited = true;
        return Action::Stay;
    }
    return byUser ? Action::FadeAnimated : Action::FadeInSteps;
}

void KLGrowlState::mouseEntered()
{
    m_mouseInView = true;
}

KLGrowlState::Action KLGrowlState::mouseExited()
{
    m_mouseInView = false;
    return m_shouldCloseAfterMouseExited ? hide(true) : Action::None;
}

KLGrowlState::Action KLGrowlState::clicked()
{
    m_shouldForceClosing = true;
    return hide(true);
}

KLGrowlState::Action KLGrowlState::closeButtonClicked()
{
    // Cleared first, because hide() would otherwise answer Stay while the pointer is over the
    // button.
    m_mouseInView = false;
    return hide(true);
}
