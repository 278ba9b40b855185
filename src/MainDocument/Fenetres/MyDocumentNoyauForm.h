#pragma once

class QHBoxLayout;
class QWidget;

// The layout "NoyauFamilial": the family-core area of the main window.
// Every widget is named by its field: the four grandparents with their
// branch buttons (btnBrancheGPP…), the father and the mother, the centre
// person's box between the history buttons, the eight creation links
// (textFieldLink…), the area titles, and the middle tab view `tabMilieu`
// (0 unions with "tableViewSaisieUnion" and the union note, 1 the
// user-defined fields "vueChampsUtils", 2 the person links with
// "tableViewLiensIndis" and its four buttons). The user-defined fields
// tab holds "bandeauChampsUtils", "btnOptionsChampsUtils" and
// "scrollChampsUtils". Texts are shown in the
// interface language; the rows are laid out so longer French texts fit.
namespace MyDocumentNoyauForm
{

// Fills the empty family-core view with the area.
void build(QWidget *host);

// Puts the status-bar labels (labelStatusBarFichier, vueStatusBarPC…) in
// the bottom bar at that position.
void buildStatusBar(QHBoxLayout *bar, int index);

} // namespace MyDocumentNoyauForm
