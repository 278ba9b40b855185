/*
 * Builds a fixed set of label and text field rows once, then reuses them for each person bound.
 * Binding takes the visible rows, their offsets and the tab order from a computed layout, then
 * fills the fields from the person. When an edit ends, the text is written to that person and read
 * back. The rows belong to the view, which an outside owner may adopt and delete, so binding and
 * reloading first check that it still exists.
 */
#include "Saisie/Fenetres/KLChampUtilsController.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/Fenetres/KLNextKeyViews.h"
#include "Saisie/KLChampUtilsLayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace
{
constexpr int kLabelWidth = 130;
constexpr int kViewWidth = 360;
} // namespace

KLChampUtilsController::KLChampUtilsController(QObject *parent)
    : QObject(parent)
    , m_keyViews(new KLNextKeyViews(this))
{
    buildChampsUtil();
}

KLChampUtilsController::~KLChampUtilsController()
{
    // The view is the controller's until an owner took it into its widgets.
    if (m_view && !m_view->parent())
        delete m_view;
}

void KLChampUtilsController::buildChampsUtil()
{
    m_view = new QWidget;
    m_view->setObjectName(QStringLiteral("ChampsUtil"));
    m_view->resize(kViewWidth, kRowHeight * kNombreChamps);
    // The rows are placed by hand in the view, without a layout, so the filter is what makes them
    // follow its width.
    m_view->installEventFilter(this);
    for (int n = 0; n < kNombreChamps; ++n) {
        auto *row = new QWidget(m_view);
        row->setObjectName(QStringLiteral("vueChamp%1").arg(n));
        row->setGeometry(0, n * kRowHeight, kViewWidth, kRowHeight);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(4, 2, 8, 2);
        auto *label = new QLabel(row);
        label->setObjectName(QStringLiteral("labelIntitule%1").arg(n));
        label->setFixedWidth(kLabelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *saisie = new KLTextField(row);
        saisie->setObjectName(QStringLiteral("tfSaisie%1").arg(n));
        line->addWidget(label);
        line->addWidget(saisie, 1);
        // editingFinished also comes when the field loses focus or Return is pressed without a
        // change; saisieDidEnd sorts those cases out.
        connect(saisie, &QLineEdit::editingFinished, this, [this, n] { saisieDidEnd(n); });
        row->hide();
        m_vues[size_t(n)] = row;
        m_labels[size_t(n)] = label;
        m_saisies[size_t(n)] = saisie;
    }
}

QWidget *KLChampUtilsController::vueAtIndex(int n) const
{
    return n >= 0 && n < kNombreChamps ? m_vues[size_t(n)] : nullptr;
}

QLabel *KLChampUtilsController::labelAtIndex(int n) const
{
    return n >= 0 && n < kNombreChamps ? m_labels[size_t(n)] : nullptr;
}

KLTextField *KLChampUtilsController::saisieAtIndex(int n) const
{
    return n >= 0 && n < kNombreChamps ? m_saisies[size_t(n)] : nullptr;
}

KLTextField *KLChampUtilsController::nextKeyViewOfSaisie(int n) const
{
    // The cast gives null when the next view is not a KLTextField.
    return qobject_cast<KLTextField *>(m_keyViews->nextKeyView(saisieAtIndex(n)));
}

qreal KLChampUtilsController::bindIndividu(KLIndividu *person, const QList<KLPrefsChampUtilisateur> &champs)
{
    // The rows go with the view, whoever deletes it.
    if (!m_view)
        return 0;
    QList<qreal> heights;
    for (QWidget *row : m_vues)
        heights << row->height();
    const KLChampUtilsLayout layout = KLChampUtilsLayout::of(champs, heights);

    // A field whose order number lies outside the rows gets a null label and is skipped.
    for (const KLPrefsChampUtilisateur &champ : champs) {
        if (QLabel *label = labelAtIndex(champ.numOrdre()))
            label->setText(champ.intitule());
    }
    // Links left from the previous binding could lead the tab key into a row that is now hidden.
    m_keyViews->clear();
    for (auto it = layout.nextKeyView.constBegin(); it != layout.nextKeyView.constEnd(); ++it)
        m_keyViews->setNextKeyView(saisieAtIndex(it.key()), saisieAtIndex(it.value()));
    for (int n = 0; n < kNombreChamps; ++n) {
        QWidget *row = m_vues[size_t(n)];
        if (layout.offsets.contains(n)) {
            row->move(0, int(layout.offsets.value(n)));
            row->show();
        } else {
            row->hide();
        }
    }
    // Values come last, once the rows are in place. The view itself is not resized: the height
    // needed is handed back to the caller.
    setPc(person);
    return layout.height;
}

// The pointer is kept after the call, for later edits. With null, the fields are emptied and edits
// are no longer stored.
void KLChampUtilsController::setPc(KLIndividu *person)
{
    m_pc = person;
    reloadValues();
}

void KLChampUtilsController::reloadValues()
{
    if (!m_view)
        return;
    for (int n = 0; n < kNombreChamps; ++n) {
        KLTextField *saisie = m_saisies[size_t(n)];
        const QString value = m_pc ? m_pc->bChampSave(n) : QString();
        // setText moves the cursor and drops the undo history, so a field already showing the
        // value is left alone. It does not emit editingFinished, so loading never triggers a save.
        if (saisie->text() != value)
            saisie->setText(value);
    }
}

void KLChampUtilsController::saisieDidEnd(int n)
{
    KLTextField *saisie = saisieAtIndex(n);
    if (!m_pc || !saisie || saisie->text() == m_pc->bChampSave(n))
        return;
    // A value that could not be stored is not kept on screen.
    (void)m_pc->setBChampSave(n, saisie->text());
    // Comparing with the person again covers a refused write as well as a value stored in another
    // form: the field ends up showing what the person holds.
    if (saisie->text() != m_pc->bChampSave(n))
        saisie->setText(m_pc->bChampSave(n));
}

bool KLChampUtilsController::eventFilter(QObject *watched, QEvent *event)
{
    // The rows take the width of the view.
    if (watched == m_view && event->type() == QEvent::Resize) {
        // Only the width changes; heights and the offsets set by bindIndividu stay.
        for (QWidget *row : m_vues)
            row->resize(m_view->width(), row->height());
    }
    return QObject::eventFilter(watched, event);
}
