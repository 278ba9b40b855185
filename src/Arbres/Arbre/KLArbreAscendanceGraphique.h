#pragma once

#include "Arbres/Arbre/KLArbreAscendance.h"

#include <QVariantList>

// The ascendancy drawn on a template (kinds 15 and 2): a page of the
// theme's paper on which the theme has placed one box per Sosa number.
// The ascendancy load fills the boxes of the known ancestors; the others
// keep an empty, unselectable box. In a theme designer (template mode) the
// boxes show the sample person instead, and a theme without boxes gets new
// ones, generation by generation.
class KLArbreAscendanceGraphique : public KLArbreAscendance
{
public:
    // The margin around the boxes generated for a new theme (2 cm).
    static constexpr double kMargeNouveauTheme = 56.692;
    // Height to width of a generated box.
    static constexpr double kRapportHauteurLargeur = 0.62;

    KLArbreAscendanceGraphique(
        KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos, bool isTemplate);

    // Takes the theme's boxes and fills them from the family file; in
    // template mode shows the sample person or makes a new theme's boxes.
    KLResult<bool> loadCasesIndividus() override;
    // Template mode: the theme's boxes with the sample person.
    void loadCasesWithExample();
    // Template mode without boxes: one box per Sosa number on the theme's
    // page for the options' number of ascendancy generations.
    void creationCasesPourNouveauTheme();

    void construireArbre() override;
    // The page as full-size frame, centred in the printed area; outside
    // template mode every box goes back to its stored place on the page.
    void calculeTailleArbreAndDisplay(bool display) override;
    void construireArbreApresChangement(const QVariantList &changes) override;
    // Takes the theme's paper orientation into the print settings and
    // places the page again.
    void orientationPapierDidChange();

    bool isArchivedFile() const { return m_isArchivedFile; }
    void setIsArchivedFile(bool value) { m_isArchivedFile = value; }

private:
    // The page of the theme's paper inside its margins.
    QRectF rectanglePageTheme() const;
    // Shows every box at its layout frame, the empty boxes of a generation
    // the ascendancy never reached included: they belong to no row, and the
    // tree's own construction only places the boxes of its rows.
    void placeCasesAndLinks();

    bool m_isArchivedFile = false;
};
