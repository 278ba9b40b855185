/*
 * Lets the user edit one shared page layout through a small window-modal dialog. The dialog's two
 * lists start from the layout it is given, and only OK writes the paper and orientation back. The
 * result arrives through a callback, because the dialog outlives the call that opens it.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsFichesPageSetup.h"

#include "Outils/Categories/KLStringCat.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSize>

QPageLayout &klOptionsFichesPrintInfo()
{
    // Built on the first call and kept until the program ends, so every caller gets the same
    // object and sees earlier edits.
    static QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return layout;
}

void klOptionsFichesPageSetup(QWidget *parent, QPageLayout &layout, std::function<void(bool)> done)
{
    auto *dialog = new QDialog(parent, Qt::Dialog);
    dialog->setObjectName(QStringLiteral("wndMiseEnPage"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    auto *form = new QFormLayout(dialog);
    auto *papier = new QComboBox(dialog);
    papier->setObjectName(QStringLiteral("cmbPapier"));
    for (const QPageSize::PageSizeId id :
        { QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal }) {
        papier->addItem(QPageSize::name(id), int(id));
        // The entry just added is the last one: for A4, count() is 2 and index 1 is selected.
        if (layout.pageSize().id() == id)
            papier->setCurrentIndex(papier->count() - 1);
    }
    auto *orientation = new QComboBox(dialog);
    orientation->setObjectName(QStringLiteral("cmbOrientation"));
    orientation->addItem(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_PAPER_PORTRAIT")));
    orientation->addItem(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_PAPER_PAYSAGE")));
    // Index 1 must stay landscape, since the finished handler reads the choice back by position.
    orientation->setCurrentIndex(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    form->addRow(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_MISE_EN_PAGE_PAPIER")), papier);
    form->addRow(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_MISE_EN_PAGE_ORIENTATION")),
        orientation);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Runs for OK and Cancel alike. The layout is held by reference, so it must outlive the
    // dialog; it is updated before done, which can therefore read the new values.
    QObject::connect(dialog, &QDialog::finished, dialog, [&layout, papier, orientation, done](int result) {
        const bool ok = result == QDialog::Accepted;
        if (ok) {
            layout.setPageSize(QPageSize(QPageSize::PageSizeId(papier->currentData().toInt())));
            layout.setOrientation(
                orientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
        }
        if (done)
            done(ok);
    });
    dialog->open();
}
