#pragma once

#include <QList>

class KLTableView;
class KLWebViewResume;
class KLWindow;
class MyDocument;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;

// The layout "GestionDoublons" of the duplicates window: the bar above the
// list (search, parameters, the counts, the likelihood and not-duplicates
// filters, the kind of text filter and the text), the list of pairs over both
// summaries, the merge button; the search sheet (surname limit, progress
// bar and text, Parameters, Stop, Search) and the parameters sheet (the
// twenty penalties, each spin box named by its setting, and its buttons).
// The window wires the controls; nothing here reacts to them.
struct KLGestionDoublonsLayout {
    // Builds the controls into the window, the summaries showing that
    // document's persons.
    void build(KLWindow *window, MyDocument &document);

    QPushButton *btnRecherche = nullptr;
    QPushButton *btnParametres = nullptr;
    QLabel *itemMenuSearch = nullptr;
    QComboBox *popUpPertinence = nullptr;
    QComboBox *popUpNonDoublon = nullptr;
    QToolButton *typeRecherche = nullptr;
    QLineEdit *searchField = nullptr;
    KLTableView *tableViewResultats = nullptr;
    QLabel *bandeauIndividu1 = nullptr;
    QLabel *bandeauIndividu2 = nullptr;
    KLWebViewResume *resumeIndi1 = nullptr;
    KLWebViewResume *resumeIndi2 = nullptr;
    QPushButton *boutonFusionner = nullptr;

    QDialog *sheetPickRecherche = nullptr;
    QCheckBox *isLimitationSurLeNom = nullptr;
    QLineEdit *txtFieldNom = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *txtProgressBar = nullptr;
    QPushButton *btnParametresRecherche = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnLancer = nullptr;

    QDialog *sheetPickParametre = nullptr;
    QList<QSpinBox *> penalites;
    QPushButton *btnDefaut = nullptr;
    QPushButton *btnOk = nullptr;

private:
    void buildSheetRecherche(KLWindow *window);
    void buildSheetParametre(KLWindow *window);
};
