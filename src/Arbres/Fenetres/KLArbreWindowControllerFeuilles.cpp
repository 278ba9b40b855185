// The tree window's picker sheets (background image, decorative frame,
// content model, photo frame, theme) and its format sheet: opening them on
// the window, the preview of the chosen model, their ends, and what they
// show of the selected boxes' shared values.
#include "Arbres/Fenetres/KLArbreWindowController.h"

#include "Arbres/Cases/KLArbreTheme.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCaseOverlay.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Fenetres/KLArbreFeuilleFormats.h"
#include "Arbres/Fenetres/KLArbreFeuilleModele.h"
#include "Arbres/Fenetres/KLArbreFeuilleThemes.h"
#include "Arbres/KLArbreWindowRules.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

using Requete = KLArbreCasesRequete;
using Rules = KLArbreFeuillesRules;

namespace
{

// The enumerator's value is the slot in both m_sheetsModele and m_lignes, so reordering or adding
// a Feuille changes what those containers must hold. Both have to keep one slot for each value
// passed here.
std::size_t indexDe(Rules::Feuille feuille)
{
    return std::size_t(feuille);
}

} // namespace

// --- The model lists and their sheets ------------------------------------------------------------

KLArbreModelList &KLArbreWindowController::listeDe(Feuille feuille)
{
    // The result is a reference to the member itself, and updateControlsWithSelectionParams
    // assigns a fresh list through it. There is no default label, so a compiler can point out an
    // enumerator that has been left out.
    switch (feuille) {
    case Feuille::ImageCase:
        return m_imagesCases;
    case Feuille::CadreCase:
        return m_cadreCases;
    case Feuille::Contenu:
        return m_contenus;
    case Feuille::CadrePhoto:
        return m_cadrePhoto;
    case Feuille::Trait:
        break;
    }
    // Placed after the switch so that every path returns a list; Trait arrives here through its
    // break.
    return m_traits;
}

// Looks the sheet up without creating it, and gives null until feuilleModele has made it. Code
// that only follows the selection uses this one, so that it does not build sheets nobody has
// opened.
KLArbreFeuilleModele *KLArbreWindowController::sheetModele(Feuille feuille) const
{
    return m_sheetsModele[indexDe(feuille)];
}

KLArbreFeuilleThemes *KLArbreWindowController::sheetThemes() const
{
    return m_sheetThemes;
}

KLArbreFeuilleFormats *KLArbreWindowController::sheetFormats() const
{
    return m_sheetFormats;
}

// Creates the sheet on first use and returns the same one afterwards. The result is null when
// there is no window to own it, so callers must test it.
KLArbreFeuilleModele *KLArbreWindowController::feuilleModele(Feuille feuille)
{
    // A reference to the stored QPointer, so the assignment below fills the slot. Should Qt delete
    // the sheet, the pointer becomes null and the next call builds a new one.
    QPointer<KLArbreFeuilleModele> &sheet = m_sheetsModele[indexDe(feuille)];
    if (sheet || !window())
        return sheet;
    sheet = new KLArbreFeuilleModele(feuille, window());
    // The rows must exist before one can be selected, so the list is loaded first.
    sheet->reload(listeDe(feuille));
    sheet->selectRow(m_lignes[indexDe(feuille)]);
    // m_lignes, not the widget, holds the chosen row: the preview and changeModele both read it
    // there. The lambdas capture feuille by value because they outlive this call.
    sheet->setOnLigneChoisie([this, feuille](qsizetype ligne) {
        m_lignes[indexDe(feuille)] = ligne;
        affiche1(feuille);
    });
    // Both buttons go through endSheetModele, with 0 to apply and -1 to cancel. The effect comes
    // later, from the finished signal, so a button and a call to the validate or cancel methods
    // end in the same place.
    sheet->setOnValider([this, feuille] { endSheetModele(feuille, 0); });
    sheet->setOnAnnuler([this, feuille] { endSheetModele(feuille, -1); });
    connect(sheet, &QDialog::finished, this, [this, feuille](int code) { sheetModeleDidEnd(feuille, code); });
    return sheet;
}

std::optional<qsizetype> KLArbreWindowController::ligneChoisie(Feuille feuille) const
{
    return m_lignes[indexDe(feuille)];
}

// The row is remembered even when the sheet has not been made; feuilleModele selects it on
// creation. It is not checked against the list here, which showSheetModele does before opening.
void KLArbreWindowController::choisirLigne(Feuille feuille, qsizetype ligne)
{
    m_lignes[indexDe(feuille)] = ligne;
    if (KLArbreFeuilleModele *sheet = sheetModele(feuille))
        sheet->selectRow(ligne);
    affiche1(feuille);
}

void KLArbreWindowController::showSheetImageCase()
{
    showSheetModele(Feuille::ImageCase);
}

void KLArbreWindowController::showSheetCadreCase()
{
    showSheetModele(Feuille::CadreCase);
}

void KLArbreWindowController::showSheetContenu()
{
    showSheetModele(Feuille::Contenu);
}

void KLArbreWindowController::showSheetCadrePhoto()
{
    showSheetModele(Feuille::CadrePhoto);
}

void KLArbreWindowController::showSheetModele(Feuille feuille)
{
    // A model is applied to the selected boxes, so without at least one of them the sheet does not
    // open.
    if (!m_arbre || !m_arbre->selection() || m_arbre->selection()->selectedCasesCount() == 0)
        return;
    KLArbreFeuilleModele *sheet = feuilleModele(feuille);
    if (!sheet || sheet->isVisible())
        return;
    // Held by reference so that the reset further down clears the stored row and not a copy.
    std::optional<qsizetype> &ligne = m_lignes[indexDe(feuille)];
    const int type = infosArbre().typeArbre();
    // The box image and frame lists are read again; the photo frames once;
    // the contents are kept as they are.
    switch (feuille) {
    case Feuille::ImageCase:
        m_imagesCases = KLArbreWindowRules::listeImagesCase(type);
        break;
    case Feuille::CadreCase:
        m_cadreCases = KLArbreWindowRules::listeCadresCase();
        break;
    case Feuille::CadrePhoto:
        if (m_cadrePhoto.names.isEmpty())
            m_cadrePhoto = KLArbreWindowRules::listeCadresPhoto();
        break;
    case Feuille::Contenu:
    case Feuille::Trait:
        break;
    }
    const KLArbreModelList &liste = listeDe(feuille);
    // The list may just have been read again with fewer names, leaving the remembered row outside
    // it. With 5 names, rows 0 to 4 are kept, while 5 or -1 is cleared and the sheet opens with no
    // model selected.
    if (ligne && (*ligne < 0 || *ligne >= liste.names.size()))
        ligne.reset();
    sheet->reload(liste);
    sheet->selectRow(ligne);
    affiche1(feuille);
    // open() returns at once. The choice is handled in sheetModeleDidEnd when the dialog finishes,
    // so nothing placed after this line could rely on it.
    sheet->open();
}

// Draws the preview for the stored row, so m_lignes must be updated before the call. It does
// nothing if the sheet does not exist.
void KLArbreWindowController::affiche1(Feuille feuille)
{
    KLArbreFeuilleModele *sheet = sheetModele(feuille);
    if (!sheet)
        return;
    const KLArbreModelList &liste = listeDe(feuille);
    const Rules::Apercu apercu = Rules::apercu(feuille, liste, m_lignes[indexDe(feuille)]);
    switch (apercu.etat) {
    case Rules::Apercu::Etat::AucunModele:
        sheet->showApercu(Rules::imageAucunModele(), apercu.libelle, Rules::kImageAucunModele);
        break;
    // Leaves the picture already on display in place.
    case Rules::Apercu::Etat::Inchange:
        break;
    case Rules::Apercu::Etat::Modele:
        // The image is produced for the preview's current size, and the model's name goes along
        // with it beside the label.
        sheet->showApercu(Rules::imageModele(feuille, liste, apercu.nom, sheet->tailleApercu()),
            apercu.libelle, apercu.nom);
        break;
    }
}

// The visibility test makes a second validate or cancel harmless: the sheet is already hidden, so
// finished is not emitted again and the model is not applied twice.
void KLArbreWindowController::endSheetModele(Feuille feuille, int returnCode)
{
    KLArbreFeuilleModele *sheet = sheetModele(feuille);
    if (!sheet || !sheet->isVisible())
        return;
    // Hides the sheet and runs its end through QDialog::finished.
    sheet->done(returnCode);
}

// Runs for both ends of a model sheet. A code of 0 or more applies the chosen row; a negative one
// skips that and only restores what is shown.
void KLArbreWindowController::sheetModeleDidEnd(Feuille feuille, int returnCode)
{
    // Applied before the refreshes below, while m_lignes still holds the user's row. Following the
    // selection overwrites that row with the one matching the boxes.
    if (returnCode >= 0)
        changeModele(feuille);
    // The content sheet gives the keyboard back to the tree's overlay, the others to the box
    // palette. Either may be missing, which focusOn accepts.
    if (feuille == Feuille::Contenu)
        focusOn(m_arbre ? dynamic_cast<QWidget *>(m_arbre->overlayView()) : nullptr);
    else
        focusOn(m_paletteCases ? m_paletteCases->view() : nullptr);
    // A cancelled sheet shows the selection's real model again.
    casesParamsDidChange();
    updateInterface();
}

void KLArbreWindowController::validateSheetImageCase()
{
    endSheetModele(Feuille::ImageCase, 0);
}

void KLArbreWindowController::cancelSheetImageCase()
{
    endSheetModele(Feuille::ImageCase, -1);
}

void KLArbreWindowController::validateSheetCadreCase()
{
    endSheetModele(Feuille::CadreCase, 0);
}

void KLArbreWindowController::cancelSheetCadreCase()
{
    endSheetModele(Feuille::CadreCase, -1);
}

void KLArbreWindowController::validateSheetContenu()
{
    endSheetModele(Feuille::Contenu, 0);
}

void KLArbreWindowController::cancelSheetContenu()
{
    endSheetModele(Feuille::Contenu, -1);
}

void KLArbreWindowController::validateSheetCadrePhoto()
{
    endSheetModele(Feuille::CadrePhoto, 0);
}

void KLArbreWindowController::cancelSheetCadrePhoto()
{
    endSheetModele(Feuille::CadrePhoto, -1);
}

// Turns the stored row into a model name and passes it to the command for that sheet. The sheet
// need not be open, as the changeImageCase family below shows.
void KLArbreWindowController::changeModele(Feuille feuille)
{
    const std::optional<QString> nom = Rules::nomModele(listeDe(feuille), m_lignes[indexDe(feuille)]);
    // No usable name means no change: nothing is sent to the tree and no preview is redrawn.
    if (!nom)
        return;
    switch (feuille) {
    case Feuille::ImageCase:
        changeImageCaseWithName(*nom);
        break;
    case Feuille::CadreCase:
        changeCadreCaseWithName(*nom);
        break;
    case Feuille::Contenu:
        changeContenuWithName(*nom);
        break;
    case Feuille::CadrePhoto:
        changeCadrePhotoWithName(*nom);
        break;
    case Feuille::Trait:
        break;
    }
}

void KLArbreWindowController::changeImageCase()
{
    changeModele(Feuille::ImageCase);
}

void KLArbreWindowController::changeCadreCase()
{
    changeModele(Feuille::CadreCase);
}

void KLArbreWindowController::changeContenu()
{
    changeModele(Feuille::Contenu);
}

void KLArbreWindowController::changeCadrePhoto()
{
    changeModele(Feuille::CadrePhoto);
}

void KLArbreWindowController::focusOn(QWidget *widget)
{
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

// --- The theme sheet ---------------------------------------------------------------------------

void KLArbreWindowController::showSheetThemesWithParams(bool avecParametresConstruction)
{
    if (!window())
        return;
    // This block runs once for each sheet object, so the signal connections are not doubled when
    // the sheet is opened again.
    if (!m_sheetThemes) {
        m_sheetThemes = new KLArbreFeuilleThemes(window());
        KLArbreModelList themes;
        themes.hasUserSection = true;
        themes.names = m_themes;
        // An empty name in m_themes marks the border between the two groups of themes. For A, B,
        // empty, C the index is 2; with no empty name, indexOf gives -1, which is replaced by the
        // list's own marker.
        themes.separatorIndex = m_themes.indexOf(QString());
        if (themes.separatorIndex < 0)
            themes.separatorIndex = KLArbreModelList::kNoSeparator;
        QComboBox *pop = m_sheetThemes->popModeles();
        for (int row = 0; row < themes.rowCount(); ++row) {
            // A separator takes up an index in a QComboBox, so combo rows stay equal to list rows:
            // in the example above C is at 3 in both. The name is stored as item data because the
            // visible text may differ from it.
            if (row == themes.separatorIndex)
                pop->insertSeparator(row);
            else
                pop->addItem(themes.cellText(row, KLArbreModelList::kColumnNom), themes.names.at(row));
        }
        // The theme last chosen for the kind.
        const qint64 choisi = infosArbre().indexOfSelectedModel();
        // The saved index may come from a longer list, or fall on the separator, so it is checked
        // before use. If it is rejected the combo keeps its own current row.
        if (choisi >= 0 && choisi < pop->count() && choisi != themes.separatorIndex)
            pop->setCurrentIndex(int(choisi));
        // activated is emitted for the user's choice and not for setCurrentIndex, so preselecting
        // a row loads no theme.
        connect(pop, &QComboBox::activated, this, &KLArbreWindowController::changeThemeInitial);
        const KLArbreEtendue etendue = infosArbre().etendue();
        m_sheetThemes->textFieldAscendance()->setText(QString::number(etendue.ascendance));
        m_sheetThemes->textFieldDescendance()->setText(QString::number(etendue.descendance));
        m_sheetThemes->textFieldAscendance()->setEnabled(m_hasNombreAscendance);
        m_sheetThemes->textFieldDescendance()->setEnabled(m_hasNombreDescendance);
        // textEdited ignores the setText calls above and reacts to typing only. Each keystroke is
        // passed on, and toLongLong gives 0 for a text that is not a number, including an emptied
        // field.
        connect(m_sheetThemes->textFieldAscendance(), &QLineEdit::textEdited, this,
            [this](const QString &texte) { setAscendance(texte.toLongLong()); });
        connect(m_sheetThemes->textFieldDescendance(), &QLineEdit::textEdited, this,
            [this](const QString &texte) { setDescendance(texte.toLongLong()); });
        m_sheetThemes->setOnValider([this] { validateSheetThemes(); });
        m_sheetThemes->setOnAnnuler([this] { cancelSheetThemes(); });
        connect(m_sheetThemes, &QDialog::finished, this, &KLArbreWindowController::sheetThemesDidEnd);
    }
    if (m_sheetThemes->isVisible())
        return;
    if (!avecParametresConstruction)
        m_sheetThemes->masquerParametresConstruction();
    m_sheetThemes->open();
}

void KLArbreWindowController::changeThemeInitial()
{
    loadOneTheme();
}

// Loads the theme selected in the sheet into m_infosArbre. Without a sheet, or with an empty
// combo, a default theme is used instead, so this also works when there is nothing to choose from.
void KLArbreWindowController::loadOneTheme()
{
    QComboBox *pop = m_sheetThemes ? m_sheetThemes->popModeles() : nullptr;
    std::shared_ptr<KLArbreTheme> theme;
    if (pop && pop->count() > 0) {
        const QString nom = pop->currentData().toString();
        // A row without a stored name, such as the separator, changes nothing.
        if (nom.isEmpty())
            return;
        KLResult<std::shared_ptr<KLArbreTheme>> read
            = KLArbreTheme::readThemeWithName(nom, KLArbre::kTypeAscendanceComplet, std::nullopt);
        if (!read) {
            // A theme file that does not read changes nothing of the tree.
            KLAlertService::open(KLArbreWindowRules::modelUnreadableAlert(read.error()));
            return;
        }
        theme = read.value();
    } else {
        theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeAscendanceComplet);
    }
    if (!theme)
        return;
    // The window's kind is fixed when it opens (its palettes and its tree
    // are made for it): the theme gives its settings, not its kind.
    const int type = m_infosArbre.typeArbre();
    // loadTheme comes between reading the kind and putting it back; moving either of those lines
    // would let the theme's kind reach the window.
    m_infosArbre.loadTheme(theme);
    m_infosArbre.setTypeArbre(type);
}

void KLArbreWindowController::validateSheetThemes()
{
    if (m_sheetThemes && m_sheetThemes->isVisible())
        m_sheetThemes->done(0);
}

void KLArbreWindowController::cancelSheetThemes()
{
    if (m_sheetThemes && m_sheetThemes->isVisible())
        m_sheetThemes->done(-1);
}

// The theme and the generation counts are passed on while the user edits them, so nothing remains
// to be applied here and only the focus moves.
void KLArbreWindowController::sheetThemesDidEnd(int returnCode)
{
    Q_UNUSED(returnCode);
    focusOn(m_paletteArbre ? m_paletteArbre->view() : nullptr);
}

// --- The format sheet ----------------------------------------------------------------------------

KLArbreCasesRequete::FeuilleFormat KLArbreWindowController::sheetFormatsState() const
{
    // Without a sheet the caller gets a default state, not the selection's values.
    // installFormatSheetReader therefore creates the sheet before asking.
    return m_sheetFormats ? m_sheetFormats->etat() : Requete::FeuilleFormat {};
}

KLArbreFeuilleFormats *KLArbreWindowController::feuilleFormats()
{
    if (m_sheetFormats || !window())
        return m_sheetFormats;
    m_sheetFormats = new KLArbreFeuilleFormats(window());
    // The controls start from the values shared by the selected boxes, so a command that reads the
    // sheet before it has been shown does not send its blank state.
    if (m_arbre && m_arbre->selection())
        m_sheetFormats->afficher(Requete::affichageFeuilles(m_arbre->selection()->dicValeursCommunes()));
    m_sheetFormats->setOnValider([this] { validateSheetFormats(); });
    m_sheetFormats->setOnAnnuler([this] { cancelSheetFormats(); });
    connect(m_sheetFormats, &QDialog::finished, this, &KLArbreWindowController::sheetFormatsDidEnd);
    return m_sheetFormats;
}

void KLArbreWindowController::showSheetFormats()
{
    KLArbreFeuilleFormats *sheet = feuilleFormats();
    if (!sheet || sheet->isVisible())
        return;
    // Taken just before opening: on validation, only the controls that differ from this copy
    // produce commands.
    m_formatsOuverture = sheet->etat();
    sheet->open();
}

void KLArbreWindowController::validateSheetFormats()
{
    if (m_sheetFormats && m_sheetFormats->isVisible())
        m_sheetFormats->done(0);
}

void KLArbreWindowController::cancelSheetFormats()
{
    if (!m_sheetFormats || !m_sheetFormats->isVisible())
        return;
    // done() runs sheetFormatsDidEnd with -1 before it returns, so the refresh that follows comes
    // after the sheet's end is complete.
    m_sheetFormats->done(-1);
    // The controls show the selection's values again.
    updateInterface();
}

// Compares the validated state with the one taken at opening and sends one command for each
// difference. If the name format and the prefix were changed, codes holds two entries, giving two
// commands inside one undo group; if nothing changed, no group is opened.
void KLArbreWindowController::sheetFormatsDidEnd(int returnCode)
{
    KLUndoManager *undoer = m_arbre ? m_arbre->undoer() : nullptr;
    if (returnCode >= 0 && m_sheetFormats) {
        const Requete::FeuilleFormat courante = m_sheetFormats->etat();
        const QList<int> codes = Requete::codesModifies(m_formatsOuverture, courante);
        if (!codes.isEmpty()) {
            // The commands read the state as it was validated, whatever a
            // refresh in between puts into the controls; one undo step.
            FormatSheetReader lecteur = std::exchange(m_formatSheetReader, [courante] { return courante; });
            if (undoer)
                undoer->beginUndoGrouping();
            // Each command may refresh the interface, and that can rewrite the sheet's controls.
            // The swapped reader keeps the later codes on the validated values.
            for (const int code : codes)
                envoyerFormat(code);
            if (undoer)
                undoer->endUndoGrouping();
            // The usual reader has to come back once the last code is sent, otherwise later format
            // commands would keep reading this old state.
            m_formatSheetReader = std::move(lecteur);
        }
    }
    focusOn(m_paletteCases ? m_paletteCases->view() : nullptr);
    casesParamsDidChange();
}

// --- Following the selection ------------------------------------------------------------------------

void KLArbreWindowController::installFormatSheetReader()
{
    // The format commands read the sheet's controls whoever calls them.
    setFormatSheetReader([this] {
        // Ensures that the sheet exists, and so holds the selection's values, before its state is
        // read. Without a window none can be made and the default state is returned.
        feuilleFormats();
        return sheetFormatsState();
    });
}

void KLArbreWindowController::updateControlsWithSelectionParams(const QHash<int, QVariant> &valeursCommunes)
{
    recordInterfaceStep(InterfaceStep::FeuillesFenetre);
    const int type = infosArbre().typeArbre();
    struct Liste {
        Feuille feuille;
        int code;
    };
    const Liste listes[] = {
        { Feuille::ImageCase, Requete::kModeleImageFond },
        { Feuille::CadreCase, Requete::kModeleCadreVectoriel },
        { Feuille::Contenu, Requete::kContenu },
    };
    // Moves one sheet to the model the selected boxes share. The stored row is replaced even if
    // the sheet was never made, so changeModele and a later opening start from the selection.
    auto suivre = [&](Feuille feuille, int code) {
        const std::optional<qsizetype> ligne
            = Requete::ligneModele(listeDe(feuille).names, valeursCommunes, code);
        m_lignes[indexDe(feuille)] = ligne;
        KLArbreFeuilleModele *sheet = sheetModele(feuille);
        if (!sheet)
            return;
        sheet->selectRow(ligne);
        // With no shared row the preview is left alone, and a hidden sheet is not redrawn because
        // showSheetModele does it on opening.
        if (sheet->isVisible() && ligne)
            affiche1(feuille);
    };
    for (const Liste &liste : listes) {
        KLArbreModelList &modeles = listeDe(liste.feuille);
        // Names must be loaded before suivre looks one up, as no row can be found in an empty
        // list. The content list is left out here and used as it is.
        if (modeles.names.isEmpty() && liste.feuille != Feuille::Contenu) {
            modeles = liste.feuille == Feuille::ImageCase ? KLArbreWindowRules::listeImagesCase(type)
                                                          : KLArbreWindowRules::listeCadresCase();
            // An existing sheet needs the new rows before suivre selects one of them.
            if (KLArbreFeuilleModele *sheet = sheetModele(liste.feuille))
                sheet->reload(modeles);
        }
        suivre(liste.feuille, liste.code);
    }
    if (m_sheetFormats)
        m_sheetFormats->afficher(Requete::affichageFeuilles(valeursCommunes));
    if (m_cadrePhoto.names.isEmpty()) {
        m_cadrePhoto = KLArbreWindowRules::listeCadresPhoto();
        if (KLArbreFeuilleModele *sheet = sheetModele(Feuille::CadrePhoto))
            sheet->reload(m_cadrePhoto);
    }
    // Kept out of the loop because its list is loaded just above; the lookup would find nothing if
    // it ran earlier.
    suivre(Feuille::CadrePhoto, Requete::kModeleCadrePhoto);
}
