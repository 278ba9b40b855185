#pragma once

#include <QList>

class KLSaisieParenteTableView;
class KLTextField;
class KLView;
class QAbstractButton;
class QComboBox;
class QLabel;
class QSplitter;
class QTextEdit;
class QToolButton;
class QWidget;

// The widgets of the family entry panel, as the layout "SaisieParente"
// makes them: the identity area (names, sex, signature and filiation, the
// main birth and death, the note and the host of the media strip) and the
// family area (the parents, spouses and children tables, each in a box with
// its banner and its bar of four buttons).
struct KLSaisieParenteOutlets {
    QWidget *root = nullptr;
    QSplitter *mainSplit = nullptr;
    QSplitter *splitZOZIdentite = nullptr;
    KLView *vueIndividu = nullptr;
    // The blocks of the identity column, top-down in vueInfosIndividu:
    // names (vueFixe), the line of the additional information and the user
    // number, the birth and death (vueEvenementsIndi), the note.
    KLView *vueInfosIndividu = nullptr;
    QWidget *vueFixe = nullptr;
    QWidget *vueInfosComplementaires = nullptr;
    QWidget *vueNumeroUtil = nullptr;
    KLView *vueEvenementsIndi = nullptr;
    KLView *vueNote = nullptr;
    QWidget *saisieZOZMediaViewer = nullptr;
    QWidget *vueParente = nullptr;

    KLTextField *textFieldPrefixe = nullptr;
    KLTextField *textFieldNom = nullptr;
    KLTextField *textFieldSuffixe = nullptr;
    KLTextField *textFieldPrenoms = nullptr;
    KLTextField *textFieldSexe = nullptr;
    KLTextField *textFieldSurnom = nullptr;
    KLTextField *textFieldProfession = nullptr;
    KLTextField *textFieldTitre = nullptr;
    KLTextField *textFieldNumeroUtilisateur = nullptr;
    QLabel *labelPrefixe = nullptr;
    QLabel *labelNom = nullptr;
    QLabel *labelSuffixe = nullptr;
    QLabel *labelPrenoms = nullptr;
    QLabel *labelSexe = nullptr;
    QLabel *labelSurnom = nullptr;
    QLabel *labelProfession = nullptr;
    QLabel *labelTitre = nullptr;
    QLabel *labelNumeroUtilisateur = nullptr;
    QLabel *labelNaisLieu = nullptr;
    QLabel *labelDecesLieu = nullptr;
    QComboBox *popSignature = nullptr;
    QComboBox *popFiliation = nullptr;
    QComboBox *popTypeNaissance = nullptr;
    QComboBox *popTypeDeces = nullptr;
    KLTextField *textFieldNaisDate = nullptr;
    KLTextField *textFieldNaisLieu = nullptr;
    KLTextField *textFieldDecesDate = nullptr;
    KLTextField *textFieldDecesLieu = nullptr;
    QTextEdit *textViewNote = nullptr;
    QToolButton *popBtnOptionsIdentite = nullptr;
    // Shows the items hidden by the display options that hold data.
    QToolButton *btnRubriquesMasquees = nullptr;

    // Parents, spouses, children, in that order.
    QWidget *vues[3] = {};
    QLabel *bandeaux[3] = {};
    KLSaisieParenteTableView *tables[3] = {};
    QWidget *buttonBars[3] = {};
    QToolButton *btnAdd[3] = {};
    QToolButton *btnSuppr[3] = {};
    QToolButton *btnEdit[3] = {};
    QToolButton *btnToPC[3] = {};
    QToolButton *disclosureParents = nullptr;
    QToolButton *btnConjointEnfant = nullptr;
};

// Builds the panel inside the host (given a layout when it has none).
KLSaisieParenteOutlets SaisieParente(QWidget *host);
