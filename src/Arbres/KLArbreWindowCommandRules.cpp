/*
 * Holds stateless decisions for a window's zoom controls and commands: a zoom becomes a label, a
 * slider position and button states, a pop-up title becomes a zoom, and a command with a state
 * snapshot becomes yes or no.
 */
#include "Arbres/KLArbreWindowCommandRules.h"

#include <cmath>

namespace KLArbreWindowCommandRules
{

ZoomControls zoomControls(double zoom, int sliderMinimum, int sliderMaximum)
{
    ZoomControls controls;
    // Cut toward zero, as the label and the slider both show it: 1 / 1.2 is
    // 83 %. A tiny margin keeps 1.15 from showing 114 % through rounding.
    const double percent = zoom * 100;
    const int entier = int(std::trunc(percent + (percent >= 0 ? 1e-9 : -1e-9)));
    controls.label = QStringLiteral("%1 %").arg(entier);
    // The slider is held in its bounds while the label is not: zoom 5 with a maximum of 300 shows
    // 500 % with the slider at 300 and plus disabled.
    controls.slider = qBound(sliderMinimum, entier, sliderMaximum);
    controls.plusEnabled = sliderMaximum > controls.slider;
    controls.moinsEnabled = controls.slider > sliderMinimum;
    return controls;
}

std::optional<double> zoomForPopUpTitle(const QString &title)
{
    QString texte = title.trimmed();
    if (texte.endsWith(QLatin1Char('%')))
        texte.chop(1);
    // The second trim drops the space before the sign, so "150 %" reads as 150.
    bool ok = false;
    const double percent = texte.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(percent) || percent <= 0)
        return std::nullopt;
    return percent / 100;
}

bool validate(const QString &command, const State &state)
{
    // Tested first, so it also refuses commands that would otherwise fall through to true.
    if (state.fauxModal)
        return false;
    if (command == kNouveau)
        return state.documentOpen;
    if (command == kUndo)
        return state.canUndo;
    if (command == kRedo)
        return state.canRedo;
    if (command == kEnregistrer)
        return !state.hasFilePath || state.changeCount != 0;
    if (command == kSelectAscendance || command == kSelectDescendance || command == kSelectGeneration)
        return state.selectedIndisCount == 1;
    return true;
}

} // namespace KLArbreWindowCommandRules
