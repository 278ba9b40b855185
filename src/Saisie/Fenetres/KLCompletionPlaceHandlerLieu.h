#pragma once

// The completion list's header keeps guarded pointers to these classes.
#include "Application/Fenetres/KLWindow.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Saisie/KLCompletionLieu.h"

#include <QAbstractItemView>
#include <QLineEdit>

// The place fields of a window's completion list: it hands the list's place
// rows, the resolution of a typed place and the returns of the picker and of
// the place entry window to the place completion, over the list's field.
class KLCompletionPlaceHandlerLieu : public KLCompletionPlaceHandler, private KLCompletionLieuField
{
public:
    explicit KLCompletionPlaceHandlerLieu(KLListeCompletionController &controller);
    ~KLCompletionPlaceHandlerLieu() override;

    // The maker installed for every new completion list.
    static KLListeCompletionController::PlaceHandlerFactory factory();

    void choosePlaceRow(qint64 row) override;
    bool textFieldShouldEndEditing(QObject *field) override;
    bool resolveBeforeLeaving() override;
    void annulationNouveauLieu() override;
    void openSaisieLieu() override;
    void retourSaisieLieu(qint64 lieuId) override;
    void didPickLieu(qint64 lieuId) override;
    void didClickNewLieu() override;
    void invalidate() override;

    const KLCompletionLieu &completion() const { return m_completion; }

private:
    // Before each step the place completion takes the list's state, and the
    // list takes the identifiers back after it.
    void pull();
    void push();
    bool resolve();

    // KLCompletionLieuField
    QString fieldText() const override;
    void setFieldText(const QString &text) override;
    void hideCompletionList() override;
    void goToNextField() override;
    void focusField() override;
    bool isTableCell() const override;
    bool isInModalWindow() const override;
    void completionDidChangeField(qint64 idSelectedElt) override;

    KLListeCompletionController &m_controller;
    KLCompletionLieu m_completion;
};
