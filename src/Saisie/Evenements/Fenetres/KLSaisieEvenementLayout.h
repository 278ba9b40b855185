/*
 * Holds the handles to the widgets of the event entry panel and the tab numbers its controller
 * works with. The build function fills one struct for a given host; the controller keeps that
 * struct and reaches the widgets through it. The handles are QPointers, so the struct owns no
 * widget: one deleted with its parent turns its handle null instead of leaving it dangling.
 */
#pragma once

#include <QPointer>

class KLTableView;
class KLTextField;
class KLView;
class KLViewLieu;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;

// The widgets of the layout "SaisieEvenement", each named after its role
// (the object name of every widget is its field name here).
struct KLSaisieEvenementUi {
    QPointer<QWidget> root;
    QPointer<QSplitter> splitMain;
    QPointer<QSplitter> splitLeft;
    QPointer<QWidget> vueListeEvenements;
    QPointer<QLabel> labelEvenements;
    QPointer<QLabel> labelAnEvent;
    QPointer<KLTableView> tableViewEvents;
    QPointer<QWidget> vueButtonBar;
    QPointer<QToolButton> popUpAddEventIndi;
    QPointer<QToolButton> popUpAddEventUnion;
    QPointer<QToolButton> btnRemoveEvent;
    QPointer<QWidget> vueBoutonsMainEvents;
    // Each button carries the event type it adds in its dynamic property "klEventType". The
    // controller reads it once, when it connects the button.
    QPointer<QToolButton> boutonsMainEvents[7];

    QPointer<QTabWidget> tabViewEvent;
    QPointer<QScrollArea> scrollVueSaisie;
    QPointer<KLView> vueSaisie;
    QPointer<QLabel> bandeauEvenement;
    QPointer<QWidget> vueEventParams;
    QPointer<KLTextField> textFieldDate;
    QPointer<QWidget> vueHeure;
    QPointer<KLTextField> textFieldHeure;
    QPointer<QWidget> vueAgeIndi;
    QPointer<KLTextField> textFieldAgeSurActe;
    QPointer<QWidget> vueAgesUnion;
    QPointer<QLabel> labelAgeEpoux;
    QPointer<KLTextField> textFieldAgeLui;
    QPointer<QLabel> labelAgeEpouse;
    QPointer<KLTextField> textFieldAgeElle;
    QPointer<QLabel> labelAgeReel;
    QPointer<KLTextField> textFieldLieu;
    QPointer<QLabel> labelSubdivision;
    QPointer<KLTextField> textFieldSubdivision;
    QPointer<QLabel> textFieldLieuComplet;
    QPointer<QWidget> vueInfosComplementaires;
    QPointer<QComboBox> popRechercherActe;
    QPointer<QWidget> vueCause;
    QPointer<KLTextField> textFieldCause;
    QPointer<QWidget> vueNote;
    QPointer<QLabel> tfLabelNote;
    QPointer<QToolButton> btnOpenNote;
    QPointer<QTextEdit> textViewNote;

    QPointer<QWidget> vueSources;
    QPointer<QWidget> vueTemoins;
    QPointer<QWidget> mediaViewer;
    QPointer<QWidget> vueCarte;
    QPointer<KLViewLieu> carte;
};

// Builds the layout "SaisieEvenement" inside host (which takes it whole).
KLSaisieEvenementUi buildSaisieEvenement(QWidget *host);

// The tabs of the entry area, by index.
enum KLSaisieEventOnglet {
    // The values are passed as they are to the tab widget's index calls, so they must follow the
    // order in which the tabs are added. A tab inserted in the middle shifts the ones after it.
    kOngletDetails = 0,
    kOngletSources = 1,
    kOngletTemoins = 2,
    kOngletMedias = 3,
    kOngletCarte = 4
};
