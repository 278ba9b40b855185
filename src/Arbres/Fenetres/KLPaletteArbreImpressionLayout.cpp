/*
 * Builds the widgets of the printing palette in one column, from the paper down to the check
 * boxes, and returns pointers to them. It only lays them out: the ranges, values and connections
 * come from the controller that receives the outlets. Small helpers make the repeated pieces, so
 * that fields, separators and count rows look alike. The widgets are children of the content or of
 * its layouts' owner, and the outlets do not keep them alive.
 */
#include "Arbres/Fenetres/KLPaletteArbreImpressionLayout.h"

#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbrePaletteLayoutParts.h"
#include "Arbres/Fenetres/KLArbreStepper.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KLArbrePaletteLayoutParts;

namespace
{

QLineEdit *numberField(QWidget *parent, const char *name)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setAlignment(Qt::AlignRight);
    // Room for four digits plus 12 pixels of margin, one digit more than the largest count, 999,
    // or factor, 400. The width is measured once, with the font the field has now.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    return field;
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A text that may be cut in a narrow column rather than widen it.
QLabel *textLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    // Ignored leaves the text's own width out of the layout, so a long paper name cannot push the
    // column wider. The controller repeats the two size texts in tooltips, where they can be read
    // whole.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// A caption, then a field and its stepper, in a row of the grid.
void addCountRow(QGridLayout *grid, int row, QWidget *parent, const char *caption, const char *field,
    const char *stepper, QPointer<QLineEdit> &fieldOut, QPointer<KLArbreStepper> &stepperOut)
{
    // Caption, field and stepper take columns 0, 1 and 2; the factor row below keeps to the same
    // columns.
    grid->addWidget(new QLabel(loc(caption), parent), row, 0);
    fieldOut = numberField(parent, field);
    stepperOut = named(new KLArbreStepper(parent), stepper);
    grid->addWidget(fieldOut, row, 1);
    grid->addWidget(stepperOut, row, 2);
}

} // namespace

KLPaletteArbreImpressionOutlets PaletteArbreImpression()
{
    KLPaletteArbreImpressionOutlets o;
    // Created without a parent: the caller takes it over and places it. The widgets made below go
    // with it when it is deleted.
    auto *content = named(new QWidget, "PaletteArbreImpression");
    o.contenuBox = content;
    QVBoxLayout *main = column(content, 4);

    // The paper.
    o.labelTaillePapier = textLabel(content, "labelTaillePapier");
    main->addWidget(o.labelTaillePapier);
    auto *formatRow = new QHBoxLayout;
    formatRow->setSpacing(4);
    o.labelFormatPapier = textLabel(content, "labelFormatPapier");
    formatRow->addWidget(o.labelFormatPapier, 1);
    o.btnFormatImpression
        = named(new QPushButton(loc("KLLOC_PALIMPRESSION_FORMAT"), content), "btnFormatImpression");
    formatRow->addWidget(o.btnFormatImpression);
    main->addLayout(formatRow);
    main->addWidget(separator(content));

    // The pages.
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    addCountRow(grid, 0, content, "KLLOC_PALIMPRESSION_PAGES_LARGEUR", "textFieldNbLargeur",
        "stepperNbLargeur", o.textFieldNbLargeur, o.stepperNbLargeur);
    addCountRow(grid, 1, content, "KLLOC_PALIMPRESSION_PAGES_HAUTEUR", "textFieldNbHauteur",
        "stepperNbHauteur", o.textFieldNbHauteur, o.stepperNbHauteur);
    // The print factor in percent.
    grid->addWidget(new QLabel(loc("KLLOC_PALIMPRESSION_FACTEUR"), content), 2, 0);
    o.textFieldFacteur = numberField(content, "textFieldFacteur");
    o.stepperFacteur = named(new KLArbreStepper(content), "stepperFacteur");
    // Same columns as the count rows, with a fourth one for the percent sign.
    grid->addWidget(o.textFieldFacteur, 2, 1);
    grid->addWidget(o.stepperFacteur, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("%"), content), 2, 3);
    // The captions take the spare width, which keeps the fields and steppers of the three rows
    // aligned on the right.
    grid->setColumnStretch(0, 1);
    main->addLayout(grid);

    // The print factor as a fraction, between its step buttons.
    auto *sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(2);
    o.btnFacteurMoins = stepButton(content, "btnFacteurMoins", false);
    o.sliderFacteur = named(new KLArbreDoubleSlider(content), "sliderFacteur");
    o.btnFacteurPlus = stepButton(content, "btnFacteurPlus", true);
    sliderRow->addWidget(o.btnFacteurMoins);
    sliderRow->addWidget(o.sliderFacteur, 1);
    sliderRow->addWidget(o.btnFacteurPlus);
    main->addLayout(sliderRow);
    o.labelTailleArbre = textLabel(content, "labelTailleArbre");
    main->addWidget(o.labelTailleArbre);
    main->addWidget(separator(content));

    o.cbRecouvrement
        = named(new QCheckBox(loc("KLLOC_PALIMPRESSION_SANS_RECOUVREMENT"), content), "cbRecouvrement");
    main->addWidget(o.cbRecouvrement);
    o.cbAfficherPages
        = named(new QCheckBox(loc("KLLOC_PALIMPRESSION_AFFICHER_PAGES"), content), "cbAfficherPages");
    main->addWidget(o.cbAfficherPages);

    // Done last, when the size hint counts every row. The larger value wins in each direction: a
    // hint of 180 by 300 gives 198 by 300, and a width of 240 stays 240.
    content->resize(content->sizeHint().expandedTo(QSize(198, 0)));
    return o;
}
