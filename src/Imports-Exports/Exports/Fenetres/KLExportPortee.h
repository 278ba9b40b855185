#pragma once

class QComboBox;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The scope rows an export window shares: what to export (the whole file,
// the ancestry, the descendance or both) and the three generation fields,
// each carrying its own stepper arrows.
struct KLExportPortee {
    QComboBox *popToutLeFichier = nullptr;
    QSpinBox *fieldAsc = nullptr;
    QSpinBox *fieldDesc = nullptr;
    QSpinBox *fieldCollateraux = nullptr;

    // Adds the rows to the column, their controls children of content.
    static KLExportPortee ajouter(QWidget *content, QVBoxLayout *column);
};
