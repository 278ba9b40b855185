/*
 * Builds the form rows that choose the scope of an export and returns pointers to their controls,
 * leaving the caller to fill, connect and read them.
 */
#include "Imports-Exports/Exports/Fenetres/KLExportPortee.h"

#include "Outils/Categories/KLStringCat.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLExportPortee KLExportPortee::ajouter(QWidget *content, QVBoxLayout *column)
{
    KLExportPortee portee;
    auto *scope = new QFormLayout;
    portee.popToutLeFichier = new QComboBox(content);
    // The position in this list is the scope's value: callers store and restore the index (0 the
    // whole file, 3 both directions), so reordering the entries would change what a saved setting
    // means.
    portee.popToutLeFichier->addItems(
        { text("KLLOC_EXPORT_GEDCOM_TOUT_FICHIER"), text("KLLOC_EXPORT_GEDCOM_ASCENDANCE"),
            text("KLLOC_EXPORT_GEDCOM_DESCENDANCE"), text("KLLOC_EXPORT_GEDCOM_ASC_DESC") });
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_EXPORTER"), portee.popToutLeFichier);
    const auto generations = [content](const char *tooltip) {
        auto *field = new QSpinBox(content);
        field->setRange(0, 999);
        field->setToolTip(text(tooltip));
        return field;
    };
    portee.fieldAsc = generations("KLLOC_TOOLTIP_GENERATION_ASC");
    portee.fieldDesc = generations("KLLOC_TOOLTIP_GENERATION_DESC");
    portee.fieldCollateraux = generations("KLLOC_TOOLTIP_COLLATERAUX");
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_GEN_ASC"), portee.fieldAsc);
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_GEN_DESC"), portee.fieldDesc);
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_GEN_COLLATERAUX"), portee.fieldCollateraux);
    column->addLayout(scope);
    // The struct is a plain set of pointers; the controls belong to content and live as long as it
    // does.
    return portee;
}
