#pragma once

#include "Listes/Fenetres/KLListesController.h"

#include <QDate>
#include <QPointer>

#include <functional>

class KLListesPickPatronyme;
class QDialog;

// Helpers of the list window's filter panes and sheets.
namespace KLListesFiltres
{
// Today for the anniversary pane: the system date unless one is set (tests).
QDate dateDuJour();
void setDateDuJour(std::function<QDate()> dateDuJour);
} // namespace KLListesFiltres

// The sheets and the picker of a list window.
struct KLListesController::Feuilles {
    QPointer<QDialog> sheetFiltre;
    QPointer<QDialog> sheetPresentation;
    QPointer<KLListesPickPatronyme> picker;
    bool inSheetWindow = false;
    bool searchPatronymeBeginsWith = true;
    qint64 ligneSelectedDansListe = 0;
};
