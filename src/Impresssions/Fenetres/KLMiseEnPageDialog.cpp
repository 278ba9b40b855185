/*
 * Shows the offered paper sizes and the two orientations in combo boxes, starting from the shared
 * page layout, and writes a confirmed choice back to that layout. The constructor fills the boxes,
 * choix() turns what they show into a layout, and openOver() stores that layout before it calls
 * the caller's function, which can therefore read the shared layout at once.
 */
#include "Impresssions/Fenetres/KLMiseEnPageDialog.h"

#include "Impresssions/KLMiseEnPage.h"
#include "Outils/Categories/KLStringCat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

} // namespace

KLMiseEnPageDialog::KLMiseEnPageDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MiseEnPage"));
    setWindowTitle(loc("KLLOC_MISE_EN_PAGE_TITRE"));
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_papier = new QComboBox(this);
    m_papier->setObjectName(QStringLiteral("cmbPapier"));
    m_orientation = new QComboBox(this);
    m_orientation->setObjectName(QStringLiteral("cmbOrientation"));
    form->addRow(loc("KLLOC_MISE_EN_PAGE_PAPIER"), m_papier);
    form->addRow(loc("KLLOC_MISE_EN_PAGE_ORIENTATION"), m_orientation);
    column->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    const QPageLayout &shared = KLMiseEnPage::shared();
    const QPageSize current = shared.pageSize();
    for (const QPageSize::PageSizeId id : KLMiseEnPage::offeredSizes())
        m_papier->addItem(QPageSize::name(id), QVariant::fromValue(QPageSize(id)));
    // -1 stands for no match yet. Sizes are compared with isEquivalentTo, so a current paper with
    // the same dimensions under another name still finds its offered item.
    int index = -1;
    for (int i = 0; i < m_papier->count(); ++i) {
        if (m_papier->itemData(i).value<QPageSize>().isEquivalentTo(current))
            index = i;
    }
    // A paper of no offered size stays a choice of its own.
    if (index < 0) {
        m_papier->addItem(current.name(), QVariant::fromValue(current));
        index = m_papier->count() - 1;
    }
    m_papier->setCurrentIndex(index);
    // Portrait is item 0 and landscape item 1. The item number itself serves as the orientation,
    // here and in choix(), so the order of these two lines counts.
    m_orientation->addItem(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_PAPER_PORTRAIT")));
    m_orientation->addItem(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_PAPER_PAYSAGE")));
    m_orientation->setCurrentIndex(KLMiseEnPage::orientationOf(shared));
}

KLMiseEnPageDialog *KLMiseEnPageDialog::openOver(QWidget *parent, std::function<void(bool)> done)
{
    auto *dialog = new KLMiseEnPageDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // finished also comes after a cancel, and done then runs with false. The boxes can still be
    // read here, because WA_DeleteOnClose deletes the dialog later, from the event loop.
    connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const bool confirmed = result == QDialog::Accepted;
        if (confirmed)
            KLMiseEnPage::shared() = dialog->choix();
        if (done)
            done(confirmed);
    });
    dialog->open();
    return dialog;
}

QPageLayout KLMiseEnPageDialog::choix() const
{
    const QPageSize size = m_papier->currentData().value<QPageSize>();
    const QSizeF points = size.size(QPageSize::Point);
    return KLMiseEnPage::layoutForPoints(points.width(), points.height(), m_orientation->currentIndex());
}
