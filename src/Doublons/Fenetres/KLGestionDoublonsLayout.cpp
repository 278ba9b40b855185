/*
 * Creates the widgets of the duplicates window and of its two sheets, and leaves their pointers in
 * the struct's members for the window controller to wire. build() lays out the filter bar, the
 * table over both summaries and the merge button, sets them as the window's central widget, then
 * builds the search sheet and the parameters sheet as dialogs owned by the window. Several values
 * set here form a contract with the controller: the item data of the combo boxes, the data of the
 * menu actions and the object names of the penalty spin boxes are all read back there.
 */
#include "Doublons/Fenetres/KLGestionDoublonsLayout.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString texte(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The twenty penalties the parameters sheet edits: setting and label.
struct Penalite {
    // The key does double duty: it becomes the object name of the spin box, and the controller
    // passes that name to the user defaults to load, reset and store the value. Changing it here
    // detaches the box from values already stored.
    const char *cle;
    const char *libelle;
};
// The order counts: it sets the place in the grid, entries 0 to 9 on the left and 10 to 19 on the
// right, and the order of the spin boxes in penalites.
constexpr Penalite kPenalites[] = {
    { "KLPrefsDoublonsFiliationDirecte", "KLLOC_DOUBLON_PENALITE_FILIATION_DIRECTE" },
    { "KLPrefsDoublonsParents1Identique", "KLLOC_DOUBLON_PENALITE_PARENTS1_IDENTIQUE" },
    { "KLPrefsDoublonsParents2Identique", "KLLOC_DOUBLON_PENALITE_PARENTS2_IDENTIQUE" },
    { "KLPrefsDoublonsDateDebutVie", "KLLOC_DOUBLON_PENALITE_DEBUT_VIE" },
    { "KLPrefsDoublonsDateFinVie", "KLLOC_DOUBLON_PENALITE_FIN_VIE" },
    { "KLPrefsDoublonsDateDebutVieCroiseDateFinVie", "KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN" },
    { "KLPrefsDoublonsDateDebutVieCroiseDateFinVieEcart", "KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN_ECART" },
    { "KLPrefsDoublonsSexeDifferents", "KLLOC_DOUBLON_PENALITE_SEXE" },
    { "KLPrefsDoublonsPatronymeDifferents", "KLLOC_DOUBLON_PENALITE_PATRONYME" },
    { "KLPrefsDoublonsPrenomsDifferents", "KLLOC_DOUBLON_PENALITE_PRENOMS" },
    { "KLPrefsDoublonsDateDebutVieCroiseDateUnion", "KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_UNION" },
    { "KLPrefsDoublonsDateFinVieCroiseDateUnion", "KLLOC_DOUBLON_PENALITE_FIN_CROISE_UNION" },
    { "KLPrefsDoublonsDateUnion", "KLLOC_DOUBLON_PENALITE_UNION" },
    { "KLPrefsDoublonsParents1NonSimilaire", "KLLOC_DOUBLON_PENALITE_PARENTS1_DIFFERENT" },
    { "KLPrefsDoublonsParents2NonSimilaire", "KLLOC_DOUBLON_PENALITE_PARENTS2_DIFFERENT" },
    { "KLPrefsDoublonsConjointAucunSimilaire", "KLLOC_DOUBLON_PENALITE_CONJOINT" },
    { "KLPrefsDoublonsEnfantAucunSimilaire", "KLLOC_DOUBLON_PENALITE_ENFANT" },
    { "KLPrefsDoublonsDateGenerale", "KLLOC_DOUBLON_PENALITE_DATE_GENERALE" },
    { "KLPrefsDoublonsDateExactes", "KLLOC_DOUBLON_PENALITE_DATES_EXACTES" },
    { "KLPrefsDoublonsAucuneInformations", "KLLOC_DOUBLON_PENALITE_AUCUNE_INFORMATION" },
};

// Scaled contents let the picture stretch to the width of its column while the height stays at 8
// pixels, so the picture's own size doesn't affect the layout.
QLabel *bandeau(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(QStringLiteral(":/data/Images/BandeauClair50.png")));
    label->setScaledContents(true);
    label->setFixedHeight(8);
    label->setFrameShape(QFrame::NoFrame);
    return label;
}

// Hands back the same pointer with its concrete type, so that a control can be created, named and
// stored in its member in one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Meant to run once per struct: a second call would replace the pointers but append another set of
// spin boxes to penalites. The widgets are parented to the window or its content, so the struct
// owns none of them.
void KLGestionDoublonsLayout::build(KLWindow *win, MyDocument &document)
{
    win->setObjectName(QStringLiteral("GestionDoublons"));
    auto *content = new QWidget(win);
    auto *layout = new QVBoxLayout(content);

    // The bar above the list: search, parameters, the counts, the filters.
    auto *barre = new QHBoxLayout;
    btnRecherche = named(new QPushButton(texte("KLLOC_DOUBLON_BOUTON_RECHERCHE"), content), "btnRecherche");
    barre->addWidget(btnRecherche);
    btnParametres
        = named(new QPushButton(texte("KLLOC_DOUBLON_BOUTON_PARAMETRES"), content), "btnParametres");
    barre->addWidget(btnParametres);
    itemMenuSearch = named(new QLabel(content), "itemMenuSearch");
    barre->addWidget(itemMenuSearch);
    barre->addStretch(1);
    popUpPertinence = named(new QComboBox(content), "popUpPertinence");
    popUpPertinence->setAccessibleName(texte("KLLOC_DOUBLON_COLONNE_PERTINENCE"));
    // The item data is a code from 1 to 9, not a number of stars: 1 takes all pairs, 2 to 4 mean
    // at least that many stars, and 5 to 9 mean exactly one to five. "Exactly 3" is thus stored as
    // 3 + 4 = 7. There is no "at least 5", since it would equal "exactly 5", code 9.
    popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_TOUTES"), 1);
    for (int etoiles = 2; etoiles <= 4; ++etoiles)
        popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_AU_MOINS").arg(etoiles), etoiles);
    popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_UNE"), 5);
    for (int etoiles = 2; etoiles <= 5; ++etoiles)
        popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_EXACTEMENT").arg(etoiles), etoiles + 4);
    barre->addWidget(popUpPertinence);
    popUpNonDoublon = named(new QComboBox(content), "popUpNonDoublon");
    popUpNonDoublon->setAccessibleName(texte("KLLOC_DOUBLON_COLONNE_NON_DOUBLON"));
    // Here too the data counts, not the position: 1 shows all pairs, 2 hides those marked as not
    // duplicates, 3 shows just those. The controller copies the code to its filter and finds the
    // entry again with findData.
    popUpNonDoublon->addItem(texte("KLLOC_DOUBLON_NON_DOUBLON_TOUS"), 1);
    popUpNonDoublon->addItem(texte("KLLOC_DOUBLON_NON_DOUBLON_CACHES"), 2);
    popUpNonDoublon->addItem(texte("KLLOC_DOUBLON_NON_DOUBLON_SEULS"), 3);
    barre->addWidget(popUpNonDoublon);
    typeRecherche = named(new QToolButton(content), "typeRecherche");
    typeRecherche->setText(QStringLiteral("⌕"));
    typeRecherche->setAccessibleName(texte("KLLOC_DOUBLON_FILTRE_TYPE"));
    typeRecherche->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(typeRecherche);
    auto *groupe = new QActionGroup(menu);
    // The two actions exclude each other through the action group, and "begins with" starts
    // checked. Their data, 1 or 0, lets the controller tell them apart without comparing
    // translated texts.
    for (const bool commence : { true, false }) {
        QAction *action = menu->addAction(
            texte(commence ? "KLLOC_DOUBLON_FILTRE_COMMENCE" : "KLLOC_DOUBLON_FILTRE_CONTIENT"));
        action->setCheckable(true);
        action->setData(commence ? 1 : 0);
        action->setChecked(commence);
        groupe->addAction(action);
    }
    typeRecherche->setMenu(menu);
    barre->addWidget(typeRecherche);
    searchField = named(new QLineEdit(content), "searchField");
    searchField->setClearButtonEnabled(true);
    searchField->setPlaceholderText(texte("KLLOC_DOUBLON_FILTRE_TYPE"));
    searchField->setMinimumWidth(160);
    barre->addWidget(searchField);
    layout->addLayout(barre);

    // The pairs over both summaries.
    auto *split = new QSplitter(Qt::Vertical, content);
    tableViewResultats = named(new KLTableView(split), "tableViewResultats");
    tableViewResultats->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableViewResultats->setSelectionMode(QAbstractItemView::SingleSelection);
    tableViewResultats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableViewResultats->verticalHeader()->hide();
    // The view must not sort by itself: the order of the rows comes from the list behind the
    // model, which the controller rebuilds when the header's sort indicator changes.
    tableViewResultats->setSortingEnabled(false);
    tableViewResultats->setMinimumHeight(160);
    split->addWidget(tableViewResultats);

    auto *resumes = new QWidget(split);
    auto *resumesLayout = new QHBoxLayout(resumes);
    resumesLayout->setContentsMargins(0, 0, 0, 0);
    // The banner and the summary are taken as references to pointers, so one call fills two
    // members of the struct and both columns are built alike.
    auto colonneResume = [&](QLabel *&banniere, KLWebViewResume *&resume, const char *nom) {
        auto *colonne = new QVBoxLayout;
        colonne->setSpacing(0);
        banniere = bandeau(resumes);
        colonne->addWidget(banniere);
        resume = named(new KLWebViewResume(resumes), nom);
        resume->setMainDocument(&document);
        resume->setContextMenuPolicy(Qt::NoContextMenu);
        resume->setMinimumSize(300, 220);
        colonne->addWidget(resume);
        resumesLayout->addLayout(colonne);
    };
    colonneResume(bandeauIndividu1, resumeIndi1, "resumeIndi1");
    colonneResume(bandeauIndividu2, resumeIndi2, "resumeIndi2");
    split->addWidget(resumes);
    // The stretch of 1 gives the splitter the extra height when the window grows; the bar and the
    // merge button keep theirs.
    layout->addWidget(split, 1);

    auto *bas = new QHBoxLayout;
    bas->addStretch(1);
    boutonFusionner
        = named(new QPushButton(texte("KLLOC_DOUBLON_BOUTON_FUSIONNER"), content), "boutonFusionner");
    // Disabled at first because no pair is selected yet; the controller's validerControles decides
    // from then on.
    boutonFusionner->setEnabled(false);
    bas->addWidget(boutonFusionner);
    layout->addLayout(bas);
    win->setCentralWidget(content);

    buildSheetRecherche(win);
    buildSheetParametre(win);
}

void KLGestionDoublonsLayout::buildSheetRecherche(KLWindow *win)
{
    sheetPickRecherche = named(new QDialog(win), "sheetPickRecherche");
    sheetPickRecherche->setWindowTitle(texte("KLLOC_DOUBLON_RECHERCHE_TITRE"));
    // Window modality blocks the duplicates window while the sheet is up, but leaves the
    // application's unrelated windows usable.
    sheetPickRecherche->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(sheetPickRecherche);
    auto *explication = new QLabel(texte("KLLOC_DOUBLON_RECHERCHE_EXPLICATION"), sheetPickRecherche);
    explication->setWordWrap(true);
    layout->addWidget(explication);
    auto *ligneNom = new QHBoxLayout;
    isLimitationSurLeNom
        = named(new QCheckBox(texte("KLLOC_DOUBLON_RECHERCHE_LIMITE_NOM"), sheetPickRecherche),
            "isLimitationSurLeNom");
    ligneNom->addWidget(isLimitationSurLeNom);
    txtFieldNom = named(new QLineEdit(sheetPickRecherche), "txtFieldNom");
    txtFieldNom->setAccessibleName(texte("KLLOC_DOUBLON_RECHERCHE_LIMITE_NOM"));
    txtFieldNom->setMinimumWidth(200);
    ligneNom->addWidget(txtFieldNom, 1);
    layout->addLayout(ligneNom);
    progressBar = named(new QProgressBar(sheetPickRecherche), "progressBar");
    progressBar->setTextVisible(false);
    // A range of 0 to 1 shows an empty bar at rest. With 0 to 0, Qt would show its moving busy
    // indicator instead.
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    layout->addWidget(progressBar);
    txtProgressBar = named(new QLabel(sheetPickRecherche), "txtProgressBar");
    layout->addWidget(txtProgressBar);
    auto *boutons = new QHBoxLayout;
    btnParametresRecherche
        = named(new QPushButton(texte("KLLOC_DOUBLON_BOUTON_PARAMETRES"), sheetPickRecherche),
            "btnParametresRecherche");
    boutons->addWidget(btnParametresRecherche);
    boutons->addStretch(1);
    // Created without text, because its label depends on whether a search is running; the
    // controller's majBoutonStop sets it.
    btnStop = named(new QPushButton(sheetPickRecherche), "btnStop");
    boutons->addWidget(btnStop);
    btnLancer
        = named(new QPushButton(texte("KLLOC_DOUBLON_RECHERCHE_LANCER"), sheetPickRecherche), "btnLancer");
    // As the default button it also answers the Enter key, so a surname can be typed and the
    // search started from the keyboard.
    btnLancer->setDefault(true);
    boutons->addWidget(btnLancer);
    layout->addLayout(boutons);
}

void KLGestionDoublonsLayout::buildSheetParametre(KLWindow *win)
{
    sheetPickParametre = named(new QDialog(win), "sheetPickParametre");
    sheetPickParametre->setWindowTitle(texte("KLLOC_DOUBLON_PARAMETRES_TITRE"));
    sheetPickParametre->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(sheetPickParametre);
    layout->addWidget(new QLabel(texte("KLLOC_DOUBLON_PARAMETRES_TITRE"), sheetPickParametre));
    auto *grille = new QGridLayout;
    int i = 0;
    for (const Penalite &p : kPenalites) {
        auto *libelle = new QLabel(texte(p.libelle), sheetPickParametre);
        auto *valeur = named(new QSpinBox(sheetPickParametre), p.cle);
        // The spin box clamps what it is given: a stored setting of 150 would show as 100, and
        // would be saved as 100 when the sheet is confirmed.
        valeur->setRange(0, 100);
        libelle->setBuddy(valeur);
        // Ten rows in two blocks, each block a label column and a value column. Entry 13 falls on
        // row 13 % 10 = 3 and column (13 / 10) * 2 = 2, with its spin box in column 3.
        const int ligne = i % 10;
        const int colonne = (i / 10) * 2;
        grille->addWidget(libelle, ligne, colonne);
        grille->addWidget(valeur, ligne, colonne + 1);
        penalites << valeur;
        ++i;
    }
    // Column 2 holds the labels of the second block; its minimum width keeps them apart from the
    // first block's spin boxes.
    grille->setColumnMinimumWidth(2, 180);
    layout->addLayout(grille);
    auto *boutons = new QHBoxLayout;
    btnDefaut
        = named(new QPushButton(texte("KLLOC_DOUBLON_PARAMETRES_DEFAUT"), sheetPickParametre), "btnDefaut");
    boutons->addWidget(btnDefaut);
    boutons->addStretch(1);
    btnOk = named(new QPushButton(texte("KLLOC_DOUBLON_PARAMETRES_OK"), sheetPickParametre), "btnOk");
    btnOk->setDefault(true);
    boutons->addWidget(btnOk);
    layout->addLayout(boutons);
}
