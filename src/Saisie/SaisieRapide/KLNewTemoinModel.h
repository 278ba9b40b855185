#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienIndividuMenu.h"
#include "Outils/Plateforme/KLResult.h"
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class KLNewTemoinController;
class MyDocument;

// What the witness and person-link window decides without drawing. Three
// facts fix its behaviour: person-link or witness mode (no event: a person
// link), the list of candidates shown or hidden, a new or an edited link.
// The window copies its controls into the model (the typed person, the
// chosen line of the mode's menu, the age, titles, note and direction) and
// shows what the model answers: its title, the information line, which
// buttons are enabled, the candidates; on OK the model builds the link.
class KLNewTemoinModel
{
public:
    // The owner of the media attached to the person being typed until it
    // is created (deleted on Cancel, and when the window opens after a
    // crash left some).
    static constexpr qint64 kProprietaireTemporaire = -2;

    // event: the event of a role (null: a person link); owner: the centre
    // person of a person link, or the individual owning the event (a union
    // event's owner is read from the event); controller: asked for the
    // owner's text when neither tells it; editingLien: the link edited
    // (null: a new one); newTemoinID: the person given by the opener.
    KLNewTemoinModel(MyDocument *document, const KLEvenement *event, const KLIndividu *owner,
        KLNewTemoinController *controller, const KLLienIndividu *editingLien, bool hidesListeIndis,
        qint64 newTemoinID);

    MyDocument *document() const { return m_document; }
    bool isLienIndi() const { return m_isLienIndi; }
    bool hidesListeIndis() const { return m_hidesListeIndis; }
    bool isEditing() const { return m_editedLien.has_value(); }
    const std::optional<KLLienIndividu> &currentEditedLien() const { return m_editedLien; }
    const std::optional<KLEvenement> &currentEvent() const { return m_event; }

    // Opening: drops the media links a crash left under the temporary
    // owner, and fills the fields of an edited link.
    void open();

    // --- Title and information ------------------------------------------------------
    QString titreSaisieTemoin() const;
    // The article before an event's name: elided before a vowel, else the
    // form of a new link with the list shown, else the plain form.
    static QString articleForEventName(const QString &eventName, bool newWithList);
    // The three places of a title template filled in one pass, so that a
    // name holding "%2" is shown as it stands.
    static QString fillTitle(
        const QString &format, const QString &article, const QString &eventName, const QString &owner);
    QString strInfos() const;
    // The chosen person's age at the event (witness mode); empty while no
    // person is known.
    QString strAgeReel() const;

    // --- The mode's menu ----------------------------------------------------------------
    // The role menu (witness mode) or the person-link menu.
    const QList<KLLienMenuItem> &menu() const { return m_menu; }
    // The line shown at opening: the edited link's, else the first.
    qsizetype initialMenuIndex() const { return m_initialMenuIndex; }
    qsizetype menuIndex() const { return m_menuIndex; }
    // Takes the chosen line: the title field of the "other" type is shown
    // exactly while that type is chosen, and takes the line's title (empty
    // for the plain line); any other line leaves the title as it was.
    void setMenuIndex(qsizetype index);
    qint64 selectedType() const;
    bool showsTitre() const;

    // --- The fields the window copies in -------------------------------------------
    KLSaisieRapidePersonne personne;
    QString age;
    // The witness title (witness mode) or the link title (person-link mode).
    QString titre;
    QString note;
    bool intervertirSensLienIndi = false;
    bool intervertirSave() const { return m_intervertirSave; }

    // --- Candidates ---------------------------------------------------------------------
    // Searches the persons that match the typed names and sex; the first is
    // selected.
    void loadListeIndis();
    const QList<qint64> &arrayCodesIndi() const { return m_codesIndi; }
    qint64 idSelectedIndi() const { return m_idSelectedIndi; }
    void setSelectedRow(int row);
    int selectedRow() const;

    // --- Create, Choose and the person of the result ---------------------------------
    // Create: no person known, the typed one will be made at OK. Choose: the
    // selected candidate (nothing without one). Each reveals the information
    // section once; true when this call revealed it.
    bool clickCreateIndi();
    bool clickChooseIndi();
    bool bottomExpanded() const { return m_bottomExpanded; }
    bool newIndiExists() const { return m_newIndiExists; }
    qint64 idNewIndi() const { return m_idNewIndi; }
    bool didChangeIndiWhileEditing() const { return m_didChangeIndiWhileEditing; }

    // --- Enabling -------------------------------------------------------------------------
    bool canCreate() const { return personne.hasNom(); }
    bool canChoose() const { return m_idSelectedIndi > 0; }
    bool canValidate() const;

    // --- Ends -----------------------------------------------------------------------------
    // OK: creates the typed person when needed (with undo, in the group the
    // caller holds open for the receiver) and gives the link, not saved; the
    // edited link changed in place, or a new one with its identifier.
    KLResult<KLLienIndividu> validate();
    // Cancel: the media links of the temporary owner go.
    void cancel();

    // The sex read from the first word of the first names.
    qint64 sexeOfPrenoms(const QString &prenoms) const;

private:
    QString ownerText() const;
    // The person the information line names, 0 for the typed one.
    qint64 infoPersonID() const;
    void dropTemporaryMedia();
    // The age rule of the birth check: with an age, a calculated birth.
    KLResult<void> checkNaissance(qint64 personID) const;

    QPointer<MyDocument> m_document;
    std::optional<KLEvenement> m_event;
    std::optional<KLIndividu> m_owner;
    KLNewTemoinController *m_controller = nullptr;
    std::optional<KLLienIndividu> m_editedLien;
    bool m_isLienIndi = true;
    bool m_hidesListeIndis = false;
    qint64 m_newTemoinID = 0;

    QList<KLLienMenuItem> m_menu;
    qsizetype m_initialMenuIndex = 0;
    qsizetype m_menuIndex = 0;
    bool m_intervertirSave = false;

    QList<qint64> m_codesIndi;
    qint64 m_idSelectedIndi = 0;
    bool m_bottomExpanded = false;
    bool m_newIndiExists = false;
    qint64 m_idNewIndi = 0;
    bool m_didChangeIndiWhileEditing = false;
};
