/*
 * Passes the document's completion requests to the window's completion controller and marks a
 * field as edited when a choice is written into it. The controller is looked up at each call, and
 * without one fields are left without completion.
 */
#include "MainDocument/Fenetres/MyDocumentSaisieIndiCompletion.h"

#include "Application/Fenetres/KLWindowController.h"

#include <QLineEdit>

MyDocumentSaisieIndiCompletion::MyDocumentSaisieIndiCompletion(KLWindowController &window)
    : QObject(&window)
    , m_window(window)
{
}

KLListeCompletionController *MyDocumentSaisieIndiCompletion::controller() const
{
    // The cast gives null when the window has no completion controller or one of another type;
    // callers check for it.
    return dynamic_cast<KLListeCompletionController *>(m_window.completionsController());
}

void MyDocumentSaisieIndiCompletion::loadCompletionsForField(
    QObject *field, int typeCompletion, MyDocument &document)
{
    KLListeCompletionController *completion = controller();
    auto *line = qobject_cast<QLineEdit *>(field);
    if (!completion || !line || typeCompletion == 0)
        return;
    completion->loadCompletionsForField(line, typeCompletion, &document, this, m_window.window());
}

bool MyDocumentSaisieIndiCompletion::textFieldShouldEndEditing(QObject *field)
{
    // Only the field being completed may have something to settle.
    KLListeCompletionController *completion = controller();
    // The tests run left to right: a field not being completed may end at once, and only the
    // current one is asked.
    return !completion || completion->currentTextField() != field
        || completion->textFieldShouldEndEditing(field);
}

void MyDocumentSaisieIndiCompletion::fieldDidEndEditing()
{
    if (KLListeCompletionController *completion = controller())
        completion->fieldDidEndEditing();
}

void MyDocumentSaisieIndiCompletion::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    (void)idSelectedElt;
    // QLineEdit clears its modified flag when text is set by code, so the flag is raised by hand.
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setModified(true);
}
