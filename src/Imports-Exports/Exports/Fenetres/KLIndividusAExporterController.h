#pragma once

#include "Imports-Exports/Exports/KLIndividusAExporter.h"

#include <QObject>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QWidget;

// The small view that edits an individuals filter (layout
// "IndividusAExporter"): a check box for each of the four inclusion flags, a
// pop-up for how included confidential persons are shown and a number field
// for the age limit. Windows embed view() in their layout and work with
// individusAExporter(); every change of a control goes into the filter at once.
class KLIndividusAExporterController : public QObject
{
    Q_OBJECT
public:
    explicit KLIndividusAExporterController(QObject *parent = nullptr);
    ~KLIndividusAExporterController() override;

    // The view, owned by the controller until a layout takes it.
    QWidget *view() const { return m_view; }

    const KLIndividusAExporter &individusAExporter() const { return m_filtre; }
    // Replaces the filter; the controls follow it, the hidden flags included.
    void setIndividusAExporter(const KLIndividusAExporter &filtre);

    QCheckBox *checkSecondaires() const { return m_secondaires; }
    QCheckBox *checkMarques() const { return m_marques; }
    QCheckBox *checkConfidentiels() const { return m_confidentiels; }
    QCheckBox *checkMoinsDeXAns() const { return m_moinsDeXAns; }
    QComboBox *popConfidentiels() const { return m_popConfidentiels; }
    QSpinBox *fieldAge() const { return m_age; }

signals:
    void individusAExporterChanged();

private:
    void syncControls();
    void readControls();

    KLIndividusAExporter m_filtre;
    QPointer<QWidget> m_view;
    QCheckBox *m_secondaires = nullptr;
    QCheckBox *m_marques = nullptr;
    QCheckBox *m_confidentiels = nullptr;
    QCheckBox *m_moinsDeXAns = nullptr;
    QComboBox *m_popConfidentiels = nullptr;
    QSpinBox *m_age = nullptr;
    bool m_syncing = false;
};
