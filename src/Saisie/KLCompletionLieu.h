#pragma once

#include "MainDocument/KLSaisieLieuWindowContract.h"
#include "Saisie/KLPickLieuWindowContract.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class MyDocument;

// The field a place completion works on, as the completion list sees it: a
// text field, or the cell of a table being edited.
class KLCompletionLieuField
{
public:
    virtual ~KLCompletionLieuField() = default;
    virtual QString fieldText() const = 0;
    virtual void setFieldText(const QString &text) = 0;
    // Takes the completion list away.
    virtual void hideCompletionList() = 0;
    // Moves the focus on to the next field.
    virtual void goToNextField() = 0;
    // Gives the focus back to the field (a text field becomes first
    // responder again; a table restarts editing of its remembered cell with
    // its text selected).
    virtual void focusField() = 0;
    // True in a table cell, which has no window of its own.
    virtual bool isTableCell() const { return false; }
    // True when the field's window is itself a fake-modal window.
    virtual bool isInModalWindow() const { return false; }
    // The host's call-back after a choice: the place's identifier, 0 when
    // the field was cleared.
    virtual void completionDidChangeField(qint64 idSelectedElt) = 0;
};

// The resolution of a place field: a place field never keeps free text.
// When it is left, the typed town has become a place of the family file, or
// the field is empty. One exact match among the file's places resolves by
// itself; several candidates open the place picker, none the place entry
// window. A gazetteer town chosen in the list is saved into the file (or the
// identical file place reused) when the list has its new-place line.
//
// Identifiers handed on: positive, a place of the file; 0, no place; the
// negative of a gazetteer town's identifier without the new-place line.
class KLCompletionLieu : public KLPickLieuOwner, public KLSaisieLieuOwner
{
public:
    explicit KLCompletionLieu(MyDocument *document);
    ~KLCompletionLieu() override;

    void setField(KLCompletionLieuField *field) { m_field = field; }
    void setDocument(MyDocument *document) { m_document = document; }

    bool withNewElementLine() const { return m_withNewElementLine; }
    void setWithNewElementLine(bool with) { m_withNewElementLine = with; }
    // The type name of the event whose place is entered: it titles the
    // picker and the place entry window. Empty: no event was given.
    void setCurrentLieuEventType(const QString &typeName, bool hasEvent = true)
    {
        m_eventTypeName = typeName;
        m_hasEvent = hasEvent;
    }
    qint64 initialLieuId() const { return m_initialLieuId; }
    void setInitialLieuId(qint64 codeID) { m_initialLieuId = codeID; }
    qint64 nouveauLieuId() const { return m_nouveauLieuId; }

    // Every keystroke: the typed text is not resolved any more.
    void startCompletion() { m_nouveauLieuId = -1; }

    // The place candidates of the typed text, as the completion list holds
    // them: places of the file, and gazetteer towns.
    void setCandidates(const QList<qint64> &fichier, const QList<qint64> &reference);
    const QList<qint64> &fichierCandidates() const { return m_fichier; }
    const QList<qint64> &referenceCandidates() const { return m_reference; }
    // A row of the list was chosen: the new-place line, the file place or
    // the gazetteer town at a position of its group.
    void chooseNewElementLine();
    void chooseFichier(int position);
    void chooseReference(int position);

    // The field is about to be left; true when it may be. tabPressed: Tab
    // was pressed while the list was shown (then the focus moves on after a
    // resolution); mouseInList: a click in the list is being handled.
    bool lieuShouldLooseFocus(bool tabPressed, bool mouseInList = false);
    // Whether a field left without resolution must be resolved first:
    // only with the new-place line, while nothing is chosen.
    bool needsResolution() const { return m_withNewElementLine && m_nouveauLieuId < 0; }

    // Escape in a place list, or a cancelled picker: the field shows again
    // the place it held.
    void annulationNouveauLieu();
    // Shows the place of the identifier in the field; it becomes the
    // initial place.
    void changeLieuWithId(qint64 codeID);

    // Answers of the picker and of the place entry window.
    void didPickLieu(qint64 codeID) override;
    void didClickNewLieu() override;
    void retourSaisieLieu(qint64 codeID) override;

    // Run after an answer of the picker or of the place entry window has
    // been handled (the identifiers may have changed).
    void setAnswerHandled(std::function<void()> handled) { m_answerHandled = std::move(handled); }

    bool isPickLieuOpen() const { return bool(m_pick); }
    bool isSaisieLieuOpen() const { return bool(m_saisieLieu); }

    // Drops the windows still open.
    void invalidate();

private:
    void resolved(qint64 codeID, bool goNext);
    void handOn(qint64 codeID);
    void openPickLieu();
    void openSaisieLieu();
    void closePick();
    void closeSaisieLieu();

    QPointer<MyDocument> m_document;
    KLCompletionLieuField *m_field = nullptr;
    bool m_withNewElementLine = true;
    bool m_hasEvent = false;
    QString m_eventTypeName;
    qint64 m_nouveauLieuId = -1;
    qint64 m_initialLieuId = 0;
    QList<qint64> m_fichier;
    QList<qint64> m_reference;
    std::unique_ptr<KLPickLieuWindow> m_pick;
    std::unique_ptr<KLSaisieLieuWindow> m_saisieLieu;
    // Whether the open window took the second fake-modal level.
    bool m_pickSecondLevel = false;
    bool m_saisieSecondLevel = false;
    std::function<void()> m_answerHandled;
};
