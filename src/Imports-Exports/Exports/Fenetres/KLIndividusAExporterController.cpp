/*
 * Edits a filter on individuals through a small form, keeping the controls and m_filtre in step
 * both ways. syncControls pushes the filter into the controls, and readControls pulls them back
 * into the filter after a change by the user. m_syncing separates the two directions, and
 * individusAExporterChanged tells the owner that the filter was replaced or edited.
 */
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"

#include "Outils/Categories/KLStringCat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>
#include <QWidget>

namespace
{
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}
}

KLIndividusAExporterController::KLIndividusAExporterController(QObject *parent)
    : QObject(parent)
    , m_view(new QWidget)
{
    // The layout "IndividusAExporter".
    m_view->setObjectName(QStringLiteral("IndividusAExporter"));
    auto *grid = new QGridLayout(m_view);
    grid->setContentsMargins(0, 0, 0, 0);
    m_secondaires = new QCheckBox(text("KLLOC_FILTRE_INDIVIDUS_SECONDAIRES"), m_view);
    m_marques = new QCheckBox(text("KLLOC_FILTRE_INDIVIDUS_MARQUES"), m_view);
    m_confidentiels = new QCheckBox(text("KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS"), m_view);
    m_popConfidentiels = new QComboBox(m_view);
    m_popConfidentiels->addItems(
        { text("KLLOC_FILTRE_CONFIDENTIELS_USUEL"), text("KLLOC_FILTRE_CONFIDENTIELS_NOM"),
            text("KLLOC_FILTRE_CONFIDENTIELS_NOMS"), text("KLLOC_FILTRE_CONFIDENTIELS_MASQUE") });
    m_moinsDeXAns = new QCheckBox(text("KLLOC_FILTRE_INDIVIDUS_MOINS_DE"), m_view);
    m_age = new QSpinBox(m_view);
    m_age->setRange(0, 200);
    m_age->setSuffix(text("KLLOC_FILTRE_ANS"));
    grid->addWidget(m_secondaires, 0, 0, 1, 2);
    grid->addWidget(m_marques, 1, 0, 1, 2);
    grid->addWidget(m_confidentiels, 2, 0);
    grid->addWidget(m_popConfidentiels, 2, 1);
    grid->addWidget(m_moinsDeXAns, 3, 0);
    grid->addWidget(m_age, 3, 1);
    grid->setColumnStretch(2, 1);

    // Each control leads to the same full read, so the filter is rebuilt from the whole form
    // whichever one changed.
    for (QCheckBox *box : { m_secondaires, m_marques, m_confidentiels, m_moinsDeXAns })
        connect(box, &QCheckBox::toggled, this, [this] { readControls(); });
    connect(m_popConfidentiels, &QComboBox::currentIndexChanged, this, [this] { readControls(); });
    connect(m_age, &QSpinBox::valueChanged, this, [this] { readControls(); });
    // Shows the default filter without emitting individusAExporterChanged.
    syncControls();
}

KLIndividusAExporterController::~KLIndividusAExporterController()
{
    // A view that no layout took goes with its controller.
    if (m_view && !m_view->parentWidget())
        delete m_view;
}

// The signal goes out once, after all the controls have followed, however many of them changed.
void KLIndividusAExporterController::setIndividusAExporter(const KLIndividusAExporter &filtre)
{
    m_filtre = filtre;
    syncControls();
    emit individusAExporterChanged();
}

void KLIndividusAExporterController::syncControls()
{
    // The setters below emit the signals connected in the constructor. Without this flag the first
    // changed box would run readControls, which would overwrite the rest of m_filtre with the old
    // state of the controls not yet set.
    m_syncing = true;
    m_secondaires->setChecked(m_filtre.withIndiSecondaires);
    m_marques->setChecked(m_filtre.withIndiMarques);
    m_confidentiels->setChecked(m_filtre.withIndiConfidentiels);
    m_moinsDeXAns->setChecked(m_filtre.withMoinsDeXAns);
    // Only the display is clamped: a stored 7 shows entry 3, and m_filtre keeps 7 until the user
    // changes a control and readControls stores the index shown. The age works alike, held to 0 to
    // 200 by its field.
    m_popConfidentiels->setCurrentIndex(qBound(0, m_filtre.parametreIndiConfidentiels, 3));
    m_age->setValue(int(m_filtre.ageMoinsDeXAns));
    m_popConfidentiels->setHidden(m_filtre.parametreIndiConfidentielsIsHidden);
    // Without its pop-up, the check box names no way of showing them.
    m_confidentiels->setText(
        text(m_filtre.parametreIndiConfidentielsIsHidden ? "KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS_SEULS"
                                                         : "KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS"));
    m_moinsDeXAns->setHidden(m_filtre.parametreWithMoinsDeXAnsIsHidden);
    m_age->setHidden(m_filtre.parametreWithMoinsDeXAnsIsHidden);
    m_syncing = false;
}

void KLIndividusAExporterController::readControls()
{
    if (m_syncing)
        return;
    // Hidden controls are read too, so their values stay in the filter. The two hidden flags are
    // not touched here; they change only through setIndividusAExporter.
    m_filtre.withIndiSecondaires = m_secondaires->isChecked();
    m_filtre.withIndiMarques = m_marques->isChecked();
    m_filtre.withIndiConfidentiels = m_confidentiels->isChecked();
    m_filtre.withMoinsDeXAns = m_moinsDeXAns->isChecked();
    m_filtre.parametreIndiConfidentiels = m_popConfidentiels->currentIndex();
    m_filtre.ageMoinsDeXAns = m_age->value();
    emit individusAExporterChanged();
}
