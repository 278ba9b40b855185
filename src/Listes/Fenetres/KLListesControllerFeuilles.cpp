// The presentation sheet of a list window and its surname picker.

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dates/KLDate.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesFiltres.h"
#include "Listes/Fenetres/KLListesLayout.h"
#include "Listes/Fenetres/KLListesPickPatronyme.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

// Builds the presentation sheet of a list window and runs the surname picker. The sheet's controls
// are bound directly to m_prefs, so a change reaches the settings in force at once; ouvrirFeuille
// and fermerFeuille, shared with the filter sheet, take a copy beforehand and restore it on
// cancel. OK shows the same rows again without a search. The picker writes its choice into m_prefs
// too, and leaves its search mode and last row in m_feuilles for its next opening. Both parts need
// m_feuilles to exist and do nothing, or give defaults, before that.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

using KLListesFiltres::locs;
using KLListesFiltres::Pane;
using P = KLListePreferences;

// A button that shows a colour of the settings and opens the colour chooser.
QPushButton *couleur(QWidget *parent, const char *name, P *prefs, const QColor &(P::*get)() const,
    void (P::*set)(const QColor &))
{
    auto *bouton = new QPushButton(parent);
    bouton->setObjectName(QLatin1String(name));
    bouton->setFixedSize(44, 22);
    const auto montre = [bouton, prefs, get] {
        bouton->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid palette(mid); }")
                .arg((prefs->*get)().name()));
    };
    // The button is the context object, so the connection ends with it and the lambda never
    // touches a deleted button.
    QObject::connect(prefs, &P::changed, bouton, montre);
    // The first colour has to be painted by hand, since no change signal has come yet.
    montre();
    QObject::connect(bouton, &QPushButton::clicked, bouton, [bouton, prefs, get, set] {
        auto *chooser = new QColorDialog((prefs->*get)(), bouton->window());
        chooser->setObjectName(QStringLiteral("colorChooser"));
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        // colorSelected comes only when the chooser is accepted, so cancelling it leaves the
        // setting untouched.
        QObject::connect(chooser, &QColorDialog::colorSelected, bouton,
            [prefs, set](const QColor &c) { (prefs->*set)(c); });
        // open() returns at once, which is why the result arrives by signal and the chooser
        // deletes itself on closing.
        chooser->open();
    });
    return bouton;
}

// The place formats of the menu of the application's language, shown on a
// sample place: formats 0 to 3, a separator, formats 4 to 9; the formats 0
// and 5, built on the two-character code, only in French. An entry's index,
// the separator counted, is the menu index that the lists read back through
// KLLieu::formatLieuByMenuIndex.
constexpr int kSeparateurLieuxFr = 4;
// Without format 0, formats 1 to 3 take the indexes 0 to 2 and the separator takes 3, so format 4
// has index 4. In French, formats 0 to 3 come first, the separator is at 4 and format 4 has index
// 5.
constexpr int kSeparateurLieux = 3;

// Decides both which place formats are listed and where their separator goes. The two uses must
// agree, or the menu indexes would stand for other formats.
bool enFrancais()
{
    return KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
}

QStringList formatsLieux()
{
    KLLieu lieu;
    lieu.setVille(QStringLiteral("Versailles"));
    lieu.setCodeLieu(QStringLiteral("78646"));
    lieu.setDepartement(QStringLiteral("Yvelines"));
    lieu.setRegion(QStringLiteral("Île-de-France"));
    lieu.setPays(QStringLiteral("France"));
    const bool fr = enFrancais();
    QStringList textes;
    // Gives ten texts in French and eight otherwise. The separator is not among them; its position
    // is passed to the pop-up apart.
    for (int format = 0; format <= 9; ++format) {
        if (fr || (format != 0 && format != 5))
            textes << lieu.strLieuWithFormat(format, 0);
    }
    return textes;
}

// The two sets of genealogical symbols that the lists put before a date
// (optionFormatSymboleGenealogique 0: the symbol style 2, the signs; 1: the
// style 6, the letters), shown as the symbols of a birth and of a death.
QStringList formatsSymboles()
{
    QStringList textes;
    // The order of the styles is the order of the entries: style 2 gives entry 0 and style 6 entry
    // 1, the values of the option.
    for (const int style : { 2, 6 }) {
        textes << QStringLiteral("%1 … %2").arg(
            KLEvenement::strSymbolForEventType(KLEvenement::kNaissance, style).trimmed(),
            KLEvenement::strSymbolForEventType(KLEvenement::kDeces, style).trimmed());
    }
    return textes;
}

} // namespace

// --- Presentation sheet -------------------------------------------------------------------

void KLListesController::initialiseSheetPickOptionsPresentation()
{
    // Only a list whose typeOptions is 1 gets the sheet. For another list the menu item is hidden,
    // the toolbar action is removed and disabled, and sheetPresentation stays unset, so
    // showSheetPickOptionsPresentation does nothing.
    const bool avecFeuille = m_liste->typeOptions() == 1;
    m_l.menuOptionPresentation->setVisible(avecFeuille);
    if (!avecFeuille) {
        m_l.toolbar->removeAction(m_l.tbMiseEnForme);
        m_l.tbMiseEnForme->setEnabled(false);
        return;
    }
    P *prefs = m_prefs.get();
    auto *sheet = new QDialog(window());
    sheet->setObjectName(QStringLiteral("sheetPickOptionsPresentationIndividu"));
    sheet->setWindowTitle(loc("KLLOC_LISTES_PRESENTATION_TITRE"));
    sheet->setWindowModality(Qt::WindowModal);
    auto *vbox = new QVBoxLayout(sheet);

    auto *noms = new QGroupBox(loc("KLLOC_LISTES_PRESENTATION_NOMS"), sheet);
    Pane paneNoms(noms, prefs);
    // The order of the texts in these pop-ups fixes the index that is stored, so a new text in the
    // middle would change the meaning of saved settings.
    paneNoms.popUp("popFormatPrenoms",
        locs({ "KLLOC_LISTES_PRESENTATION_PRENOMS_0", "KLLOC_LISTES_PRESENTATION_PRENOMS_1",
            "KLLOC_LISTES_PRESENTATION_PRENOMS_2", "KLLOC_LISTES_PRESENTATION_PRENOMS_3" }),
        &P::optionFormatPrenom, &P::setOptionFormatPrenom, "KLLOC_LISTES_PRESENTATION_PRENOMS");
    paneNoms.popUp("popFormatNomPrenoms",
        locs({ "KLLOC_LISTES_PRESENTATION_ORDRE_0", "KLLOC_LISTES_PRESENTATION_ORDRE_1",
            "KLLOC_LISTES_PRESENTATION_ORDRE_2", "KLLOC_LISTES_PRESENTATION_ORDRE_3" }),
        &P::optionFormatNomPrenom, &P::setOptionFormatNomPrenom, "KLLOC_LISTES_PRESENTATION_ORDRE");
    paneNoms.checkBox(
        "checkSurnom", "KLLOC_LISTES_PRESENTATION_SURNOM", &P::optionWithSurnom, &P::setOptionWithSurnom);
    paneNoms.checkBox(
        "checkPrefixe", "KLLOC_LISTES_PRESENTATION_PREFIXE", &P::optionWithPrefixe, &P::setOptionWithPrefixe);
    paneNoms.checkBox(
        "checkSuffixe", "KLLOC_LISTES_PRESENTATION_SUFFIXE", &P::optionWithSuffixe, &P::setOptionWithSuffixe);
    vbox->addWidget(noms);

    auto *dates = new QGroupBox(loc("KLLOC_LISTES_PRESENTATION_DATES"), sheet);
    Pane paneDates(dates, prefs);
    paneDates.popUp("popFormatDates", KLDate::exemplesFormatsDates(), &P::optionFormatDate,
        &P::setOptionFormatDate, "KLLOC_LISTES_PRESENTATION_FORMAT");
    paneDates.checkBox("checkGregorien", "KLLOC_LISTES_PRESENTATION_GREGORIEN", &P::optionDateGregorien,
        &P::setOptionDateGregorien);
    paneDates.checkBox("checkSymboles", "KLLOC_LISTES_PRESENTATION_SYMBOLES", &P::optionDateWithSymbole,
        &P::setOptionDateWithSymbole);
    QComboBox *styles
        = paneDates.popUp("popFormatSymboles", formatsSymboles(), &P::optionFormatSymboleGenealogique,
            &P::setOptionFormatSymboleGenealogique, "KLLOC_LISTES_PRESENTATION_SYMBOLE_GENEALOGIQUE");
    // The choice of symbols is enabled only while symbols are shown with dates, and follows the
    // check box through the settings.
    paneDates.suit(styles, [styles, prefs] { styles->setEnabled(prefs->optionDateWithSymbole()); });
    vbox->addWidget(dates);

    auto *lieux = new QGroupBox(loc("KLLOC_LISTES_PRESENTATION_LIEUX"), sheet);
    Pane paneLieux(lieux, prefs);
    // The separator position is chosen by the same language test as the texts of formatsLieux.
    paneLieux.popUp(
        "popFormatLieux", formatsLieux(), [](P *p) { return p->optionFormatLieu(); },
        [](P *p, int index) { p->setOptionFormatLieu(index); }, "KLLOC_LISTES_PRESENTATION_FORMAT",
        enFrancais() ? kSeparateurLieuxFr : kSeparateurLieux);
    paneLieux.checkBox("checkSubdivision", "KLLOC_LISTES_PRESENTATION_SUBDIVISION", &P::optionWithSubdivision,
        &P::setOptionWithSubdivision);
    vbox->addWidget(lieux);

    auto *couleurs = new QGroupBox(loc("KLLOC_LISTES_PRESENTATION_COULEURS"), sheet);
    auto *formCouleurs = new QFormLayout(couleurs);
    formCouleurs->addRow(loc("KLLOC_LISTES_PRESENTATION_HOMMES"),
        couleur(couleurs, "colorHomme", prefs, &P::optionColorHomme, &P::setOptionColorHomme));
    formCouleurs->addRow(loc("KLLOC_LISTES_PRESENTATION_FEMMES"),
        couleur(couleurs, "colorFemmes", prefs, &P::optionColorFemmes, &P::setOptionColorFemmes));
    formCouleurs->addRow(loc("KLLOC_LISTES_PRESENTATION_SOSA"),
        couleur(couleurs, "colorSosa", prefs, &P::optionColorSosa, &P::setOptionColorSosa));
    formCouleurs->addRow(loc("KLLOC_LISTES_PRESENTATION_IMPLEXE"),
        couleur(couleurs, "colorImplexe", prefs, &P::optionColorImplexe, &P::setOptionColorImplexe));
    vbox->addWidget(couleurs);

    auto *boutons = KLListesFiltres::boutonsOkAnnuler(sheet);
    vbox->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &KLListesController::okSheetPickOptionsPresentation);
    connect(
        boutons, &QDialogButtonBox::rejected, this, &KLListesController::cancelSheetPickOptionsPresentation);
    // Escape and the close box reject the dialog without going through the buttons, while
    // inSheetWindow is still true. fermerFeuille clears that flag before it calls done(), so the
    // rejected signal of its own closing is ignored here and the cancel does not run twice.
    connect(sheet, &QDialog::rejected, this, [this] {
        if (m_feuilles->inSheetWindow)
            cancelSheetPickOptionsPresentation();
    });
    m_feuilles->sheetPresentation = sheet;
}

QWidget *KLListesController::sheetPickOptionsPresentationIndividu() const
{
    return m_feuilles ? m_feuilles->sheetPresentation.data() : nullptr;
}

void KLListesController::showSheetPickOptionsPresentation()
{
    if (m_feuilles && m_feuilles->sheetPresentation)
        ouvrirFeuille(m_feuilles->sheetPresentation);
}

void KLListesController::okSheetPickOptionsPresentation()
{
    // The flag is false when no sheet is open, so a stray call changes nothing.
    if (!inSheetWindow() || !m_feuilles->sheetPresentation)
        return;
    // The sheet is closed before the rows are taken again, because closing it turns the table's
    // redrawing back on.
    fermerFeuille(m_feuilles->sheetPresentation, true);
    // The same rows, shown in the new presentation.
    afficherResultats();
}

void KLListesController::cancelSheetPickOptionsPresentation()
{
    if (inSheetWindow() && m_feuilles->sheetPresentation)
        fermerFeuille(m_feuilles->sheetPresentation, false);
}

// --- Surname picker -----------------------------------------------------------------------

KLWindowController *KLListesController::sheetPickOptionsPatronyme() const
{
    return m_feuilles ? m_feuilles->picker.data() : nullptr;
}

bool KLListesController::searchPatronymeBeginsWith() const
{
    // Before the sheets' state exists, the answer is true, the mode of searching by the beginning
    // of the name.
    return !m_feuilles || m_feuilles->searchPatronymeBeginsWith;
}

qint64 KLListesController::ligneSelectedDansListe() const
{
    return m_feuilles ? m_feuilles->ligneSelectedDansListe : 0;
}

// Opens the surname picker, at most one at a time. A picker still visible is raised; one that was
// closed without ending is ended first, then a new one starts from the search mode and row
// remembered in m_feuilles.
void KLListesController::showSheetPickPatronyme()
{
    if (!m_feuilles)
        return;
    if (KLListesPickPatronyme *ouvert = m_feuilles->picker) {
        if (ouvert->window() && ouvert->window()->isVisible()) {
            ouvert->window()->raise();
            return;
        }
        // Closed by its close box: it is done.
        ouvert->cancelSheetPickPatronyme();
    }
    auto *picker = new KLListesPickPatronyme(
        m_document.data(), m_feuilles->searchPatronymeBeginsWith, m_feuilles->ligneSelectedDansListe);
    picker->setParent(this);
    m_feuilles->picker = picker;
    // The lambda for the end of the picker holds its own share of this state, so the state lives
    // as long as that connection.
    std::shared_ptr<Feuilles> feuilles = m_feuilles;
    connect(picker, &KLListesPickPatronyme::patronymeChoisi, this,
        [this](qint64 codeID, const QString &texte, qint64 ligne) {
            // The code and the text describe the same surname and are set together. With the
            // filter sheet open, its Cancel undoes both, since it restores the settings copied at
            // its opening.
            m_prefs->setFiltreLimitationPatronymeCodeID(codeID);
            m_prefs->setFiltreLimitationPatronymeStr(texte);
            m_feuilles->ligneSelectedDansListe = ligne;
        });
    connect(picker, &KLListesPickPatronyme::termine, this, [feuilles, picker] {
        // The search mode is kept whether a name was chosen or not, and is read while the picker
        // still exists.
        feuilles->searchPatronymeBeginsWith = picker->searchPatronymeBeginsWith();
        // Cleared before the window closes, so that code running during the closing finds no
        // picker in use.
        feuilles->picker = nullptr;
        picker->closeModalFirstLevel();
        // The picker is still sending its signal here, so its deletion waits for the event loop.
        picker->deleteLater();
    });
    // The owner is the filter sheet when it is visible, since the picker is opened from a button
    // in it and has to come above that window-modal sheet. Otherwise it is the list window.
    QWidget *owner = m_feuilles->sheetFiltre && m_feuilles->sheetFiltre->isVisible()
        ? static_cast<QWidget *>(m_feuilles->sheetFiltre.data())
        : window();
    picker->openModalFirstLevelWithOwner(owner);
}
