#pragma once

#include <QList>
#include <QPointF>

#include <memory>

class KLArbreCaseIndividuView;
class KLArbreTheme;

// What the theme designers do to a theme before and after writing it: the
// classic theme's missing values filled in, an illustrated template's boxes
// made relative to its page (and put back), the template margin removed;
// and which entries of the theme lists are built-in themes.
namespace KLArbreCreationSauvegarde
{

// Classic: generation spacing 50; per sex a font, a font colour, a photo
// size above 30 and a photo frame for the contents; a frame width and a
// background image model for the looks.
void completerThemeClassique(KLArbreTheme &theme);

// Illustrated: the sample tree's boxes become the theme's template boxes,
// their frames moved by minus the offset and kept for archiving, every box
// and generation content showing numbers.
void preparerGabarit(
    KLArbreTheme &theme, const QList<std::shared_ptr<KLArbreCaseIndividuView>> &cases, const QPointF &offset);
// The template boxes moved back by the offset (after a cancelled save).
void remettreGabarit(KLArbreTheme &theme, const QPointF &offset);
// Every template box inset by 14 points on each side.
void retirerMarge(KLArbreTheme &theme);

// Whether the entry at the index is a built-in theme: classic, before the
// first separator; illustrated, after "Nouveau" and before the second
// separator (-1 for none: the end of the list); fan, after "Nouveau" and
// before indexOfSeparator.
bool integreClassique(int index, int premierSeparateur);
bool integreGraphique(int index, int secondSeparateur, int nombre);
bool integreEventail(int index, qint64 indexOfSeparator);

} // namespace KLArbreCreationSauvegarde
