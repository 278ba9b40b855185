#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Plateforme/KLResult.h"

#include <QPointer>
#include <QString>

class MyDocument;

// What the consistency window of one person shows and does, without the
// window: the person's name with short dates, the image that says whether
// the person is consistent ("coherentOui" when approved or without problem,
// else "coherentNon"), every problem of a full check in words (or the text
// that there is none) and the approval flag. Each change of the flag is
// saved on the person at once, with undo, and checked again; closing
// announces the change of the file when the flag ends other than it began.
class KLControleCoherence
{
public:
    // The window's state for the person, set up without saving anything.
    KLControleCoherence(MyDocument *document, const KLIndividu &indiReference);

    MyDocument *mainDocument() const { return m_mainDocument; }
    const KLIndividu &mainIndi() const { return m_mainIndi; }

    const QString &descIndi() const { return m_descIndi; }
    // The image's name among the application's images.
    const QString &imgIncoherence() const { return m_imgIncoherence; }
    const QString &txtIncoherence() const { return m_txtIncoherence; }
    bool editableNO() const { return m_editableNO; }
    bool isIndiNoteCoherent() const { return m_isIndiNoteCoherent; }
    bool etatInitialIndiNoteCoherent() const { return m_etatInitialIndiNoteCoherent; }

    // The user's approval: saved with undo and checked again, unless the
    // state is being set up. A failed save leaves the flag as it was and is
    // returned for the window to show.
    KLResult<void> setIsIndiNoteCoherent(bool value);

    // The person checked again with every problem asked for.
    void majDonneeCoherence();

    // The end of the window: announces the change of the file when the flag
    // is no longer what it was at the start. True when it was announced.
    bool fermer(const void *sender);

private:
    void initialState();

    KLIndividu m_mainIndi;
    QPointer<MyDocument> m_mainDocument;
    QString m_descIndi;
    bool m_isIndiNoteCoherent = false;
    QString m_imgIncoherence;
    QString m_txtIncoherence;
    bool m_editableNO = true;
    bool m_inPhaseInitialisation = false;
    bool m_etatInitialIndiNoteCoherent = false;
};
