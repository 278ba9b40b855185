#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class KLIndiNavigation;
class KLIndividu;
class MyDocument;

// The rules of the family core around the centre person: which dragged
// individual may be attached in the role of a box, how the family core turns
// so that an individual stands in a box, which creation links (texts that
// create a missing relative) are shown, and the indicators of the parent
// buttons and of the consistency and note buttons.
namespace KLNoyauDropRules
{

// A loaded relative of the family core: identifier and sex ('m', 'f', '?').
struct Membre {
    qint64 codeID = 0;
    qint64 sexe = '?';
};

// The relatives the family core shows, as loaded.
struct Famille {
    std::optional<Membre> pc;
    std::optional<Membre> pere;
    std::optional<Membre> mere;
    std::optional<Membre> gpPaternel;
    std::optional<Membre> gmPaternelle;
    std::optional<Membre> gpMaternel;
    std::optional<Membre> gmMaternelle;

    static Famille of(const KLIndiNavigation &navigation);
};

// Whether the individual may be attached in the role of the box. Only the
// loaded relatives and the sexes count; nobody is ever attached as the
// relative of himself.
bool canAddLien(const Famille &famille, qint64 codeID, qint64 sexe, qint32 boxType);

// Whether the family core can turn so that the individual stands in the box.
bool canMove(KLIndividu &individu, qint32 boxType);
// The individual to make the centre person for that turn; none when there is
// nobody to load (no child, no union, no other partner, no parent).
std::optional<qint64> nouveauPC(KLIndividu &individu, qint32 boxType);

// The creation links shown in place of a missing relative.
struct LiensCreation {
    bool pere = false;
    bool mere = false;
    bool gpPaternel = false;
    bool gmPaternelle = false;
    bool gpMaternel = false;
    bool gmMaternelle = false;
    bool conjoint = false;
    bool enfant = false;
    bool operator==(const LiensCreation &) const = default;
};
LiensCreation liensCreation(const Famille &famille);

// The box type a grandparent creation link stands for (5 to 8), 0 for any
// other link name ("textFieldLinkGPPat", "textFieldLinkGMPat",
// "textFieldLinkGPMat", "textFieldLinkGMMat").
qint32 boxTypeForLienCreationGP(const QString &linkName);

// The images and tooltip keys of the add/remove-parent buttons.
QString imageBoutonPere(const Famille &famille);
QString imageBoutonMere(const Famille &famille);
// By the centre person's parent identifiers (above 0: a parent).
QString tooltipKeyBoutonPere(qint64 codePere);
QString tooltipKeyBoutonMere(qint64 codeMere);

// The images of the toolbar's consistency and note buttons.
QString imageCoherence(bool coherent);
QString imageNote(bool hasNote);

// --- On the document: the dragged individual read from its family file ---
// The identifier names an individual stored in the document's file.
bool isIndividuOfFile(MyDocument &document, qint64 codeID);
// False for an identifier that names no individual of the file.
bool canAddLienWithID(MyDocument &document, qint64 codeID, qint32 boxType);
bool canMoveIndividuWithID(MyDocument &document, qint64 codeID, qint32 boxType);
// Loads the new centre person of the turn, the selection reset. False when
// the turn finds nobody or the load is refused.
bool moveIndividuWithID(MyDocument &document, qint64 codeID, qint32 boxType);
// A grandparent creation link clicked: a double click on the empty box it
// stands for, which asks for that grandparent. False for any other link.
bool clickOnLinkCreationGP(MyDocument &document, const QString &linkName);
// The texts of the parent buttons' tooltips for the centre person.
QString tooltipBoutonPere(const KLIndiNavigation &navigation);
QString tooltipBoutonMere(const KLIndiNavigation &navigation);
// Whether the centre person is consistent: marked so by the user, or found
// so by the consistency checker. False without a centre person.
bool isPCCoherent(MyDocument &document);

} // namespace KLNoyauDropRules
