#pragma once

#include "Outils/Controls/Fenetres/CoverFlowView.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

// A picture shown whole, scaled down to fit and centred (the previews of
// the new-tree chooser).
class KLChoixModeleArbreImage : public QWidget
{
public:
    explicit KLChoixModeleArbreImage(QWidget *parent = nullptr);
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

// The option controls of one tab: which persons the tree includes.
struct KLChoixModeleArbrePersonnes {
    QPointer<QCheckBox> marques;
    QPointer<QCheckBox> confidentiels;
    QPointer<QCheckBox> secondaires;
};

// The widgets of the layout "ChoixModeleArbre", named after their roles
// (each widget's object name is its field name here).
struct KLChoixModeleArbreUi {
    static constexpr int kNombreOnglets = 6;

    QPointer<QWidget> root;
    QPointer<QSplitter> splitMain;
    QPointer<QTableView> tvListeArbres;
    QPointer<CoverFlowView> vueCoverFlow;
    QPointer<QWidget> vueDetail;
    QPointer<KLChoixModeleArbreImage> imgViewArbre;
    QPointer<KLChoixModeleArbreImage> imgViewCase;
    QPointer<QTabWidget> tabParametres;
    // Tabs 0 to 2: the declinations of the illustrated, working and fan trees.
    QPointer<QTableView> tvAscendanceIllustre;
    QPointer<QTableView> tvAscendanceTravail;
    QPointer<QTableView> tvAscendanceEventail;
    // Tab 3: complete ascendancy; tab 4: grouped descendancy; tab 5: mixed.
    QPointer<QLineEdit> tfGenAscendanceComplet;
    QPointer<QLineEdit> tfGenDescendanceGroupe;
    QPointer<QLineEdit> tfGenMixteAscendance;
    QPointer<QLineEdit> tfGenMixteDescendance;
    KLChoixModeleArbrePersonnes personnes[kNombreOnglets];
    QPointer<QPushButton> btnAnnuler;
    QPointer<QPushButton> btnValider;
};

// Builds the layout "ChoixModeleArbre" inside host (which takes it whole):
// the list of tree types on the left; on the right the cover flow of the
// kind's themes, the large previews of the tree and of one box, and the tabs
// of each kind's options; Cancel and Create under them.
KLChoixModeleArbreUi buildChoixModeleArbre(QWidget *host);
