/*
 * Runs one tab of the entry window: it loads the form, then makes a label, a field and a restore
 * button for each line of the tab's state. The form's own three controls are hidden templates that
 * give the rows their look and horizontal place. Each edit asks the state whether the restore
 * button should be hidden, and the button puts the original text back. When the tab asks for a
 * keyboard chain, Tab and Shift+Tab go round its fields in a loop.
 */
#include "Arbres/Fenetres/KLArbreOngletSaisieController.h"

#include "Arbres/KLArbreCaseSaisieEtat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "ui_ScrollSaisieCaseArbre.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

namespace
{

// The geometry of a row's control: the template's horizontal position and
// size, at the row's offset.
QRect placeDe(const QWidget &modele, double offset)
{
    // The template's own vertical position is not used; an offset of 45.6 gives y = 46.
    return QRect(modele.x(), qRound(offset), modele.width(), modele.height());
}

} // namespace

KLArbreOngletSaisieController::KLArbreOngletSaisieController(const KLArbreCaseSaisieEtat &etat,
    qsizetype index, KLArbreCaseSaisieWindowController *owner, QWidget *parent)
    : QObject(parent)
    , m_etat(etat)
    , m_index(index)
    , m_proprietaire(owner)
{
    m_view = new QWidget(parent);
    // The form object is local and only holds pointers. The widgets belong to m_view, so the
    // pointers copied below stay valid after it is gone.
    Ui::ScrollSaisieCaseArbre form;
    form.setupUi(m_view);
    KLFormLocalizer::localizeForm(m_view);
    m_scrollView = form.scrollView;
    m_vueDocument = form.vueDocument;
    m_labelModele = form.labelModele;
    m_tfSaisie = form.tfSaisie;
    m_btnRevert = form.btnRevert;

    // The document shows the tab's own background.
    m_vueDocument->setBackgroundColor(QColor());
    m_scrollView->setBackgroundRole(QPalette::Window);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_btnRevert->setIcon(QIcon::fromTheme(
        QStringLiteral("edit-undo"), m_btnRevert->style()->standardIcon(QStyle::SP_BrowserReload)));
    // The templates stay in the layout, hidden: rows copy them.
    m_labelModele->hide();
    m_tfSaisie->hide();
    m_btnRevert->hide();
    m_tfSaisie->setFocusPolicy(Qt::NoFocus);
    m_btnRevert->setFocusPolicy(Qt::NoFocus);
    // Must come last: the rows copy the font, icon and geometry of the templates set up above.
    initialLoading();
}

KLArbreOngletSaisieController::~KLArbreOngletSaisieController() = default;

void KLArbreOngletSaisieController::initialLoading()
{
    // An index outside the tabs leaves the view without rows, and the three lists empty.
    const auto &onglets = m_etat.onglets();
    if (m_index < 0 || m_index >= onglets.size())
        return;
    const KLArbreCaseSaisieEtat::Onglet &onglet = onglets.at(m_index);
    for (qsizetype i = 0; i < onglet.lignes.size(); ++i)
        addChamp(i);
    // The rows' height; the document keeps its place and width.
    m_vueDocument->resize(m_vueDocument->width(), qRound(onglet.hauteurDocument));

    // Links neighbours only: with three fields, 0 to 1 and 1 to 2. The step from the last back to
    // the first is made by eventFilter, so only the two end fields are watched.
    if (onglet.chaineClavier) {
        for (qsizetype i = 0; i + 1 < m_arrayFields.size(); ++i)
            QWidget::setTabOrder(m_arrayFields.at(i), m_arrayFields.at(i + 1));
        m_arrayFields.first()->installEventFilter(this);
        m_arrayFields.last()->installEventFilter(this);
        m_arrayFields.first()->setFocus(Qt::OtherFocusReason);
    }
}

// Labels, fields and buttons are appended once per line, so the same index reaches a line of the
// state and its three widgets. The connections below capture that index, so rows must not be
// reordered or removed afterwards.
void KLArbreOngletSaisieController::addChamp(qsizetype index)
{
    const KLArbreCaseSaisieEtat::Ligne &ligne = m_etat.onglets().at(m_index).lignes.at(index);

    auto *label = new QLabel(ligne.libelle, m_vueDocument);
    label->setObjectName(QStringLiteral("labelChamp%1").arg(ligne.typeChamp));
    label->setFont(m_labelModele->font());
    label->setAlignment(m_labelModele->alignment());
    label->setGeometry(placeDe(*m_labelModele, ligne.offset + KLArbreCaseSaisieEtat::kDecalageLibelle));
    m_arrayLabels.append(label);

    auto *field = new KLTextField(m_vueDocument);
    field->setObjectName(QStringLiteral("tfChamp%1").arg(ligne.typeChamp));
    // Keeps the field's type on the widget itself, so it can be found without knowing the row.
    field->setProperty("typeChamp", ligne.typeChamp);
    field->setFont(m_tfSaisie->font());
    field->setGeometry(placeDe(*m_tfSaisie, ligne.offset));
    field->setText(ligne.texte);
    // Shows the start of a text too long for the field; setText leaves the cursor at the end.
    field->setCursorPosition(0);
    m_arrayFields.append(field);

    auto *bouton = new QToolButton(m_vueDocument);
    bouton->setObjectName(QStringLiteral("btnRetablir%1").arg(ligne.typeChamp));
    bouton->setIcon(m_btnRevert->icon());
    bouton->setIconSize(m_btnRevert->iconSize());
    bouton->setAutoRaise(m_btnRevert->autoRaise());
    bouton->setToolTip(m_btnRevert->toolTip());
    bouton->setAccessibleName(m_btnRevert->toolTip());
    // Keeps the button out of the Tab order, and a click on it leaves the focus in the field being
    // edited.
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setGeometry(placeDe(*m_btnRevert, ligne.offset + KLArbreCaseSaisieEtat::kDecalageBouton));
    bouton->setVisible(ligne.modifie);
    m_arrayBoutons.append(bouton);

    // Connected after the first setText, so filling the row does not count as an edit; until then
    // the button's visibility comes from ligne.modifie.
    connect(field, &QLineEdit::textChanged, this, [this, index] { controlTextDidChange(index); });
    connect(bouton, &QToolButton::clicked, this, [this, index] { retablirTexteOriginal(index); });
}

// Runs on each change of the text, typed or set by the program. A true answer from retablirCache
// hides the button, a false one shows it.
void KLArbreOngletSaisieController::controlTextDidChange(qsizetype ligne)
{
    if (ligne < 0 || ligne >= m_arrayFields.size())
        return;
    m_arrayBoutons.at(ligne)->setHidden(
        m_etat.retablirCache(m_index, ligne, m_arrayFields.at(ligne)->text()));
}

void KLArbreOngletSaisieController::retablirTexteOriginal(qsizetype ligne)
{
    if (ligne < 0 || ligne >= m_arrayFields.size())
        return;
    // If the text differs, this also triggers controlTextDidChange, which may set the button's
    // visibility; the explicit hide comes after it and has the last word.
    m_arrayFields.at(ligne)->setText(m_etat.onglets().at(m_index).lignes.at(ligne).texteOriginal);
    m_arrayFields.at(ligne)->setCursorPosition(0);
    m_arrayBoutons.at(ligne)->hide();
}

// One text per row, in the order of the state's lines, as the fields hold them now.
QStringList KLArbreOngletSaisieController::textes() const
{
    QStringList out;
    for (const KLTextField *field : m_arrayFields)
        out << field->text();
    return out;
}

// Null when there are fewer than two fields, the same threshold as the loop in eventFilter.
KLTextField *KLArbreOngletSaisieController::champFocus() const
{
    return m_arrayFields.size() >= 2 ? m_arrayFields.first() : nullptr;
}

bool KLArbreOngletSaisieController::eventFilter(QObject *watched, QEvent *event)
{
    // With a single field there is nowhere to loop to, so its keys keep their usual effect.
    if (event->type() == QEvent::KeyPress && m_arrayFields.size() >= 2) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, so both forms count. Other
        // modifiers are not looked at.
        const bool backtab = key->key() == Qt::Key_Backtab
            || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        // With three fields, Tab on the third goes to the first and Shift+Tab on the first goes to
        // the third. Returning true consumes the key, otherwise Qt would move the focus once more.
        // Any other key passes through.
        if (tab && watched == m_arrayFields.last()) {
            m_arrayFields.first()->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (backtab && watched == m_arrayFields.first()) {
            m_arrayFields.last()->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
