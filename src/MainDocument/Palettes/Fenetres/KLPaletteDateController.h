#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include <QList>

class KLGestionPalettes;
class QLabel;
class QLineEdit;
class QToolButton;

// The dates palette of a family file's main window: a typed date shown in
// the Gregorian, French Republican, Julian and Hebrew calendars, each with a
// button that copies it, and the movable feasts of a year that the user types
// or steps between 325 and 2500. Every edit recomputes its tool at once.
class KLPaletteDateController : public KLExpandablePaletteController
{
    Q_OBJECT
public:
    enum Calendrier { Gregorien = 0, Republicain, Julien, Hebraique };

    static KLPaletteDateController *make(KLGestionPalettes *manager);
    explicit KLPaletteDateController(KLGestionPalettes *manager);
    ~KLPaletteDateController() override;

    // Fills the feasts from the year field; false (all emptied) when it
    // holds no bare year of the range.
    bool saisieDateFete();
    // Fills the four calendars from the conversion field; false when it
    // holds no full date.
    bool saisieDateConv();
    // Puts the calendar's result on the clipboard, without its lead; an
    // empty text for no correspondence.
    void copyDate(Calendrier calendrier);
    // One year down (direction < 0) or up, within the range.
    void incrementOrDecrement(int direction);
    // True when leaving must be refused: an entry shows an error.
    bool cancelLeave();

    // The controls, for the window's tests and pictures.
    QLineEdit *searchFieldSaisieConv() const { return m_saisieConv; }
    QLabel *saisieConv() const { return m_legendeConv; }
    QLineEdit *textFieldResultat(Calendrier calendrier) const { return m_resultats.at(calendrier); }
    QToolButton *btnCopie(Calendrier calendrier) const { return m_copies.at(calendrier); }
    QLineEdit *textFieldSaisieFete() const { return m_saisieFete; }
    QLabel *saisieFete() const { return m_legendeFete; }
    QToolButton *btnAnneeSuivante() const { return m_btnPlus; }
    QToolButton *btnAnneePrecedente() const { return m_btnMoins; }
    const QList<QLineEdit *> &textFieldsFetes() const { return m_fetes; }

private:
    QWidget *buildContent(); // the layout "PaletteDates"
    void showLegende(QLabel *label, const QString &texte, bool erreur);
    void saisieFeteChanged();
    void saisieConvChanged();

    QLineEdit *m_saisieConv = nullptr;
    QLabel *m_legendeConv = nullptr;
    QList<QLineEdit *> m_resultats;
    QList<QToolButton *> m_copies;
    QLineEdit *m_saisieFete = nullptr;
    QLabel *m_legendeFete = nullptr;
    QToolButton *m_btnPlus = nullptr;
    QToolButton *m_btnMoins = nullptr;
    QList<QLineEdit *> m_fetes;
};
