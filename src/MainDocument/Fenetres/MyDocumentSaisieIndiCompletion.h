#pragma once

#include "MainDocument/KLMainTabsContracts.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"

#include <QObject>
#include <QPointer>

class KLWindowController;

// The completion lists of the person-entry fields of one main window: the
// document asks for them through the tabs' contract, and they are the
// window's own completion controller at work on the field.
class MyDocumentSaisieIndiCompletion : public QObject, public KLMainTabCompletion, public KLCompletionHost
{
    Q_OBJECT
public:
    explicit MyDocumentSaisieIndiCompletion(KLWindowController &window);

    // KLMainTabCompletion. A field of kind 0 (sex, number) completes nothing.
    void loadCompletionsForField(QObject *field, int typeCompletion, MyDocument &document) override;
    bool textFieldShouldEndEditing(QObject *field) override;
    void fieldDidEndEditing() override;

    // KLCompletionHost: a written choice is an edit of the field (the field
    // saves it when it is left).
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;

private:
    KLListeCompletionController *controller() const;

    KLWindowController &m_window;
};
