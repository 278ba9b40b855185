/*
 * Measures the panel's widgets into a plain input, lets KLSaisieParenteLayout compute from it,
 * then writes the result back as visibility, fades, the parents fold and the tab order. The
 * disclosure button of the parents section is the live state of the fold: a toggle stores the
 * choice and asks the panel to position its views again, and input() reads the button.
 * KLSaisieParenteOptions calls back through the host methods at the end. After invalidate(), the
 * signal connections are cut and m_invalidated stops the passes that may still be asked for.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteLayoutAdapter.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace Champ = KLSaisieParenteChamps;
namespace Col = KLSaisieParenteColonnes;
namespace Vue = KLSaisieParenteVues;
using Table = KLSaisieParenteTable;

namespace
{

// Object name that lets foldParents() find a fold still running among the children of the box.
constexpr char kFoldAnimation[] = "klFoldParents";

// The frame of the widget in the coordinates of the reference view.
QRectF frameIn(const QWidget *widget, const QWidget *reference)
{
    // An absent widget gives an empty frame instead of a failure. Otherwise mapTo() needs the
    // reference to be an ancestor of the widget, or the widget itself.
    if (!widget || !reference)
        return {};
    return QRectF(QRect(widget->mapTo(reference, QPoint(0, 0)), widget->size()));
}

QScrollArea *scrollAreaOf(QWidget *widget)
{
    // The climb starts at the parent, so a scroll area is not its own answer. It goes up step by
    // step because the viewport, at least, lies between the content and its area.
    for (QWidget *up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            return area;
    }
    return nullptr;
}

bool hasRecord(const std::optional<KLIndividu> &person)
{
    // A person who is present but whose codeID is 0 counts as no record.
    return person && person->codeID() > 0;
}

} // namespace

KLSaisieParenteLayoutAdapter::KLSaisieParenteLayoutAdapter(KLSaisieParenteController &panel)
    : m_panel(panel)
{
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    // Built before the connections below, whose handlers use it.
    m_options = std::make_unique<KLSaisieParenteOptions>(m_panel.mainDocument(), m_panel.etat(), *this);

    // The options button: its menu is built afresh each time it opens.
    auto *menu = new QMenu(o.popBtnOptionsIdentite);
    // setMenu() does not take ownership; the menu is deleted with the button because the button is
    // its parent.
    o.popBtnOptionsIdentite->setMenu(menu);
    m_connections << connect(menu, &QMenu::aboutToShow, this, [this] { fillOptionsMenu(); });
    m_connections << connect(menu, &QMenu::triggered, this, [this](QAction *action) {
        if (!m_invalidated)
            m_options->changeModeAffichage(action->data().toLongLong(), action->isSeparator());
    });
    m_connections << connect(o.btnRubriquesMasquees, &QAbstractButton::clicked, this, [this] {
        if (!m_invalidated)
            m_options->afficheRubriquesMasquees();
    });

    // The parents section starts as the user left it.
    const bool collapsed = KLSaisieParenteLayout::parentsCollapsed();
    // Set before toggled is connected: otherwise restoring the state would run parentsToggled(),
    // which stores the choice again and asks the panel for a pass during construction.
    o.disclosureParents->setChecked(!collapsed);
    o.disclosureParents->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    foldParents(collapsed, false);
    m_connections << connect(
        o.disclosureParents, &QToolButton::toggled, this, [this](bool open) { parentsToggled(open); });
}

KLSaisieParenteLayoutAdapter::~KLSaisieParenteLayoutAdapter()
{
    invalidate();
}

void KLSaisieParenteLayoutAdapter::invalidate()
{
    // Makes a second call harmless, as when the panel invalidates the adapter and the destructor
    // follows.
    if (m_invalidated)
        return;
    m_invalidated = true;
    // Covers the connections made in the constructor only. The deferred pass of parentsToggled()
    // and the direct calls are not in this list, hence their own tests of m_invalidated.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

QWidget *KLSaisieParenteLayoutAdapter::widgetNamed(const QString &name) const
{
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    // The entry fields come first, then the parents table, and any other name is looked up as an
    // object name under the root. An unknown name gives null, which the callers accept.
    if (KLTextField *field = m_panel.field(name))
        return field;
    if (name == Vue::tableViewParents)
        return o.tables[0];
    return o.root->findChild<QWidget *>(name);
}

// The frames use several origins: the identity views are relative to vueIndividu, the three
// sections to vueParente, and the split view and media viewer to their own parents. Frames of
// different groups cannot be compared directly.
KLSaisieParenteLayoutInput KLSaisieParenteLayoutAdapter::input() const
{
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    KLSaisieParenteLayoutInput in;
    in.options = m_options->layoutOptions();
    // The identity views in the identity column, the sections in the family area.
    const QString identity[] = { Champ::prefixe, Champ::nom, Champ::suffixe, Champ::prenoms, Champ::sexe,
        Champ::surnom, Champ::profession, Champ::titre, Champ::naisDate, Champ::naisLieu, Champ::decesDate,
        Champ::decesLieu, Vue::labelNom, Vue::labelPrefixe, Vue::labelSuffixe, Vue::labelSexe,
        Vue::labelSurnom, Vue::labelTitre, Vue::labelNaisLieu, Vue::labelDecesLieu, Vue::vueFixe,
        Vue::vueInfosComplementaires, Vue::vueNumeroUtil, Vue::vueEvenementsIndi, Vue::vueNote,
        Vue::vueIndividu };
    for (const QString &name : identity)
        in.frames.insert(name, frameIn(widgetNamed(name), o.vueIndividu));
    for (int t = 0; t < 3; ++t)
        in.frames.insert(o.vues[t]->objectName(), frameIn(o.vues[t], o.vueParente));
    in.frames.insert(QString(Vue::splitZOZIdentite), QRectF(o.splitZOZIdentite->geometry()));
    in.frames.insert(QString(Vue::saisieZOZMediaViewer), QRectF(o.saisieZOZMediaViewer->geometry()));
    in.splitSuperviewWidth = o.splitZOZIdentite->width();
    in.splitDividerThickness = o.splitZOZIdentite->handleWidth();
    QScrollArea *identityScroll = scrollAreaOf(o.vueIndividu);
    // The outer height of the scroll area goes here, the height of its viewport in the next field;
    // they differ by the frame and any horizontal scroll bar. Without a scroll area both are 0.
    in.bandeauSuperviewHeight = identityScroll ? identityScroll->height() : 0;
    in.identiteBoundsHeight = identityScroll ? identityScroll->viewport()->height() : 0;
    in.identiteFrameHeight = in.bandeauSuperviewHeight;
    // Read from the button, not from the stored choice, so a pass started by a toggle already sees
    // the new state.
    in.parentsCollapsed = !o.disclosureParents->isChecked();
    in.bandeauParentsHeight = o.bandeaux[0]->height();
    QScrollArea *familyScroll = scrollAreaOf(o.vueParente);
    in.parenteSuperviewHeight = familyScroll ? familyScroll->viewport()->height() : 0;
    return in;
}

void KLSaisieParenteLayoutAdapter::layout(bool animate)
{
    if (m_invalidated)
        return;
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    const KLSaisieParenteLayoutResult result = KLSaisieParenteLayout::layout(input());

    // The media strip lies out of sight without its option.
    const bool media = result.frames.value(QString(Vue::splitZOZIdentite)).x() >= 0;
    o.saisieZOZMediaViewer->setVisible(media);

    // The optional fields and their labels fade in or out; the row's box
    // gives their place to the field on their left once they are hidden.
    for (auto it = result.alphas.constBegin(); it != result.alphas.constEnd(); ++it) {
        // The alpha is reduced to shown or hidden: 0.4 and 1 both fade in, 0 fades out. Names
        // without a widget are skipped.
        if (QWidget *widget = widgetNamed(it.key()))
            KLViewAnimation::fade(widget, it.value() > 0, animate);
    }
    o.vueInfosComplementaires->setVisible(!result.infosComplementairesHidden);
    if (KLSaisieParenteTableModel *children = m_panel.model(Table::enfants)) {
        for (QLatin1String colonne : { Col::sansPosterite, Col::sansAlliance, Col::secondaire }) {
            const int column = children->columnOf(colonne);
            // A negative index means the table has no such column, and there is nothing to hide.
            if (column >= 0)
                o.tables[2]->setColumnHidden(column, result.colonnesInfosHidden);
        }
    }
    // Costs nothing when the fold already has this state, so repeated passes do not restart a
    // running animation.
    foldParents(result.parentsTableHidden, animate);
    applyTabOrder(result.tabOrder);
}

void KLSaisieParenteLayoutAdapter::applyTabOrder(const QStringList &order)
{
    // The order of the pairs matters: setTabOrder() places the second widget right after the
    // first, so the chain must be built from its start. With A, B, C, linking B to C before A to B
    // could leave C away from B.
    for (const auto &[from, to] : KLSaisieParenteLayout::tabChain(order)) {
        QWidget *first = widgetNamed(from);
        QWidget *second = widgetNamed(to);
        if (first && second)
            QWidget::setTabOrder(first, second);
    }
}

void KLSaisieParenteLayoutAdapter::parentsToggled(bool open)
{
    if (m_invalidated)
        return;
    m_panel.outlets().disclosureParents->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    // Kept for the next adapter, whose constructor reads it; the pass below relies on the button.
    KLSaisieParenteLayout::setParentsCollapsed(!open);
    m_panel.positionneVuesWithAnimationDebut(true);
    // A table shown again measured its rows against its former width: once
    // the layouts gave it its own, its height is measured again.
    if (open) {
        // The zero delay lets pending events return to the loop first. With this as context the
        // call is dropped if the adapter is destroyed meanwhile, and the flag covers an
        // invalidation.
        QTimer::singleShot(0, this, [this] {
            if (!m_invalidated)
                m_panel.positionneVuesWithAnimationDebut(false);
        });
    }
}

void KLSaisieParenteLayoutAdapter::foldParents(bool hidden, bool animate)
{
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    QWidget *table = o.tables[0];
    QWidget *bar = o.buttonBars[0];
    QWidget *box = o.vues[0];
    // isHidden() tells the widget's own setting even while its window is not shown, which
    // isVisible() would not; the constructor depends on this. Both widgets must agree, or the fold
    // is applied again.
    if (table->isHidden() == hidden && bar->isHidden() == hidden)
        return;
    // Deleting the animation drops its finished handler as well, so the height limits it had set
    // are released by hand below.
    if (auto *running = box->findChild<QPropertyAnimation *>(QLatin1String(kFoldAnimation)))
        delete running;
    // Taken before anything changes. If a fold was interrupted halfway, the new one starts from
    // the height reached.
    const int before = box->height();
    // The table and its bar go at once; the box's height follows.
    table->setVisible(!hidden);
    bar->setVisible(!hidden);
    // A box that is not on screen changes at once, as does a pass without animation.
    const int duration = animate && box->isVisible() ? KLViewAnimation::duration() : 0;
    box->setMinimumHeight(0);
    box->setMaximumHeight(QWIDGETSIZE_MAX);
    if (duration <= 0)
        return;
    // Asked once the table and its bar have changed visibility and the limits are lifted, so it is
    // the height to reach.
    const int after = box->sizeHint().height();
    // The layout would jump straight to the new height, so one limit holds it back. Folding from
    // 180 to 40 lowers the minimum from 180 to 40; opening from 40 to 180 raises the maximum from
    // 40 to 180.
    const QByteArray property
        = hidden ? QByteArrayLiteral("minimumHeight") : QByteArrayLiteral("maximumHeight");
    auto *animation = new QPropertyAnimation(box, property, box);
    animation->setObjectName(QLatin1String(kFoldAnimation));
    animation->setDuration(duration);
    animation->setStartValue(before);
    animation->setEndValue(after);
    // The limit must go at the end, or the box would stay bound to the last height and no longer
    // follow its content.
    connect(animation, &QPropertyAnimation::finished, box, [box] {
        box->setMinimumHeight(0);
        box->setMaximumHeight(QWIDGETSIZE_MAX);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLSaisieParenteLayoutAdapter::reloaded()
{
    if (!m_invalidated)
        m_options->checkRubriquesMasquees();
}

void KLSaisieParenteLayoutAdapter::updateButtons()
{
    if (m_invalidated)
        return;
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    const KLIndiNavigation *nav = m_panel.navigation();
    const KLSaisieParenteEtat &etat = m_panel.etat();
    KLSaisieParenteBoutonsInput in;
    // Without a navigation object the three flags are false. As for the parents, a central person
    // needs a positive codeID to count.
    in.hasPC = nav && nav->indiCentral() && nav->indiCentral()->codeID() > 0;
    in.hasPere = nav && hasRecord(nav->lePere());
    in.hasMere = nav && hasRecord(nav->laMere());
    in.parentsSelectedRow = m_panel.selectedRow(Table::parents);
    in.conjointsSelectedRow = m_panel.selectedRow(Table::conjoints);
    // The children are described by their number of rows, where the other two tables give their
    // selected row.
    in.enfantsRowCount = m_panel.model(Table::enfants)->rowCount();
    in.creationParentEnCours = etat.creationParentEnCours;
    in.creationPereEnCours = etat.creationPereEnCours;
    const KLSaisieParenteBoutons boutons = KLSaisieParenteLayout::boutons(in);
    // Both arrays follow the index order of the outlets: parents, spouses, children. The same flag
    // drives the remove, edit and go-to buttons of a section.
    const bool selections[3] = { boutons.parentSelection, boutons.conjointSelection, boutons.enfants };
    const bool adds[3] = { boutons.addParent, boutons.addConjoint, boutons.addEnfant };
    for (int t = 0; t < 3; ++t) {
        o.btnAdd[t]->setEnabled(adds[t]);
        for (QToolButton *button : { o.btnSuppr[t], o.btnEdit[t], o.btnToPC[t] })
            button->setEnabled(selections[t]);
    }
    o.btnConjointEnfant->setEnabled(boutons.enfants);
}

QMenu *KLSaisieParenteLayoutAdapter::optionsMenu() const
{
    return m_panel.outlets().popBtnOptionsIdentite->menu();
}

void KLSaisieParenteLayoutAdapter::fillOptionsMenu()
{
    QMenu *menu = optionsMenu();
    if (!menu || m_invalidated)
        return;
    // The modes are read again each time: another document may have chosen.
    menu->clear();
    KLDescribedMenu::fillMenu(menu, m_options->menuOptions());
}

void KLSaisieParenteLayoutAdapter::positionneVues(bool animate)
{
    if (!m_invalidated)
        m_panel.positionneVuesWithAnimationDebut(animate);
}

void KLSaisieParenteLayoutAdapter::scrollBoxToVisible(const QString &box)
{
    // An unknown box gives null, for which scrollAreaOf() finds no area, so nothing moves. The
    // zero margins scroll just enough to show the widget.
    QWidget *widget = widgetNamed(box);
    if (QScrollArea *area = scrollAreaOf(widget))
        area->ensureWidgetVisible(widget, 0, 0);
}

void KLSaisieParenteLayoutAdapter::hasRubriquesMasqueesChanged(bool has)
{
    if (!m_invalidated)
        m_panel.outlets().btnRubriquesMasquees->setVisible(has);
}

QObject *KLSaisieParenteLayoutAdapter::sheetOwnerWindow()
{
    // Looked up at each call, so the answer follows the panel if it moves to another window.
    return m_panel.outlets().root->window();
}
