// The layout "PaletteListeVeltor" of the individuals palette: the quick
// search, the criterion pop-up, the area of the advanced panel with the
// search strip under it, the list, the count label and the buttons. Every
// criteria control is bound to the criteria model both ways: an edit goes
// to the model, and each change of the model shows again in the controls.
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetItem>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// The key is read as Latin-1, so a byte outside ASCII in a key would not be taken as UTF-8; the
// keys passed here are plain ASCII.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Fills the pop-up anew and keeps its choice by tag, not by index, since separators take an index
// too and the new menu may order its items otherwise.
void fillCombo(QComboBox *combo, const KLMenuDescription &menu)
{
    // clear() and the first addItem() both move the current index. Blocked signals keep listeners
    // from taking these passing states for a new choice.
    const QSignalBlocker blocker(combo);
    // Read before clear(), which would leave no current item to read a tag from.
    const QVariant tag = combo->currentData();
    combo->clear();
    for (const KLMenuItemDescription &item : menu) {
        if (item.kind == KLMenuItemDescription::Kind::Separator)
            combo->insertSeparator(combo->count());
        else if (item.kind == KLMenuItemDescription::Kind::Item)
            combo->addItem(item.title, item.tag);
    }
    // With tag 3 chosen before and no tag 3 in the new menu, findData() gives -1 and the first
    // entry shows. boundCombo() calls selectTag() right after, so the model's value has the last
    // word.
    const int index = combo->findData(tag);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Shows the model's value without reporting it as a change. A tag that the menu lacks leaves the
// pop-up as it stands instead of emptying it.
void selectTag(QComboBox *combo, int tag)
{
    const int index = combo->findData(tag);
    if (index >= 0 && index != combo->currentIndex()) {
        // The block also silences currentIndexChanged for the width fitting of keepChoiceWhole(),
        // which is why that function adds a sync step of its own.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

// Writes only a differing text. A key typed by the user goes to the model and comes straight back
// through the sync; a setText() with the same text would throw the cursor to the end in the middle
// of the word.
void setText(QLineEdit *field, const QString &text)
{
    if (field->text() != text) {
        const QSignalBlocker blocker(field);
        field->setText(text);
    }
}

// What the builder keeps to show the model again after each change.
struct Bindings {
    // Run in the order they were added. A step that relies on another, as the width fitting relies
    // on the pop-up's new choice, must be pushed after it. The steps hold bare widget pointers, so
    // their widgets must live as long as the connection that runs them.
    std::vector<std::function<void()>> syncs;
    // The search fields' leading icon, loaded once for all of them.
    QIcon searchIcon;
    // Runs the whole list for any change, however small; the steps for texts, choices and check
    // boxes compare first, so an unchanged control is left alone.
    void sync() const
    {
        for (const auto &s : syncs)
            s();
    }
};

// A key to tell whether a menu has changed: an item titled "A" with tag 2 gives "A|2". Only the
// top level's titles and tags count, so a change of another property alone does not cause a
// refill.
QStringList titles(const KLMenuDescription &menu)
{
    QStringList list;
    for (const KLMenuItemDescription &item : menu)
        list << item.title + QLatin1Char('|') + QString::number(item.tag);
    return list;
}

// A pop-up over a menu of the model, filled again when the model's menu
// changes, on the model's value.
QComboBox *boundCombo(QWidget *parent, Bindings &b, std::function<KLMenuDescription()> menu,
    std::function<int()> value, std::function<void(int)> set)
{
    // Starts empty: its items and its choice come with the first sync, not here.
    auto *combo = new QComboBox(parent);
    // The menu last shown, kept from one sync to the next. It is shared because the step is stored
    // in a std::function, which copies its closure and calls it as const; the pointer lets the
    // list change all the same.
    auto shown = std::make_shared<QStringList>();
    // The activated signal comes from the user's choice alone, so showing the model in the pop-up
    // cannot write back to the model and start a loop.
    QObject::connect(combo, &QComboBox::activated, combo,
        [combo, set](int index) { set(combo->itemData(index).toInt()); });
    b.syncs.push_back([combo, value, menu, shown] {
        const KLMenuDescription items = menu();
        // The menu is asked for at each sync, but the pop-up is refilled only when the list
        // differs; the first time it is compared with an empty list, so any menu with items gets
        // filled.
        if (const QStringList now = titles(items); now != *shown) {
            *shown = now;
            fillCombo(combo, items);
        }
        // After the refill, never before: the value may be a tag that only the new menu holds.
        selectTag(combo, value());
    });
    return combo;
}

// A pop-up never narrower than its chosen item with its arrow, whatever
// room its row has: the palette's column widens instead of cutting it.
void keepChoiceWhole(QComboBox *combo, Bindings &b)
{
    // The style computes the width from the text, so that frame and arrow are counted as this
    // platform draws them. The result becomes the minimum width, which a layout respects even when
    // the size policy is Ignored.
    const auto fit = [combo] {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QFontMetrics metrics(combo->font());
        const QSize text(metrics.horizontalAdvance(combo->currentText()), metrics.height());
        combo->setMinimumWidth(
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width());
    };
    // After the pop-up's own showing of the model, which blocks its signals.
    b.syncs.push_back(fit);
    // Covers the user's own choice; the sync step covers the changes made with signals blocked.
    // Without either one the width would stay that of an earlier choice.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, fit);
    fit();
}

// The sex pop-up, the sort pop-up and the clearing button: on one line
// when the palette is wide enough for each pop-up to show its choice whole
// beside the other, else the sort pop-up goes on a line of its own under
// the other two, so that no width of the column cuts either of them.
class SexeTriRow : public QWidget
{
public:
    // Takes the three widgets over as children, whatever parent they had, and starts on one line;
    // the first resize decides by the real width.
    SexeTriRow(QWidget *parent, QWidget *sexe, QWidget *tri, QWidget *button)
        : QWidget(parent)
        , m_sexe(sexe)
        , m_tri(tri)
        , m_button(button)
        , m_grid(new QGridLayout(this))
    {
        m_grid->setContentsMargins(0, 0, 0, 0);
        m_grid->setSpacing(kSpacing);
        for (QWidget *w : { sexe, tri, button })
            w->setParent(this);
        place(false);
    }

    // Asks only for the width of the two-line form, so that the column can become narrower than
    // one line. With the grid's own minimum the row would hold the column at the one-line width,
    // and the change to two lines would never come.
    QSize minimumSizeHint() const override
    {
        // Two lines when need be: the widest of the two lines.
        const int twoLines = std::max(need(m_sexe) + kSpacing + need(m_button), need(m_tri));
        // The height is that of the grid as it is placed now, one line or two.
        return { twoLines, QWidget::minimumSizeHint().height() };
    }

protected:
    // A new minimum width set on a pop-up by keepChoiceWhole() reaches this row as a
    // LayoutRequest, a new column width as a Resize; both lead to the same test. A width exactly
    // equal to oneLine() still counts as enough.
    bool event(QEvent *event) override
    {
        // A choice that needs more room or less, or a new width.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            place(width() < oneLine());
        return QWidget::event(event);
    }

private:
    static constexpr int kSpacing = 4;

    // Asks a temporary layout item, so the answer is the minimum a layout would use, with size
    // policy and minimum width taken in. For the sort pop-up, whose policy is Ignored, it is the
    // width that keepChoiceWhole() has set. The item does not own the widget, so its end leaves
    // the widget intact.
    static int need(QWidget *widget)
    {
        QWidgetItem item(widget);
        return item.minimumSize().width();
    }
    // With needs of 80 for the sex, 150 for the sort and 24 for the button, this is 80 + 150 + 24
    // + 2 × 4 = 262. At 261 the row goes to two lines, whose minimum is max(80 + 4 + 24, 150) =
    // 150.
    int oneLine() const { return need(m_sexe) + need(m_tri) + need(m_button) + 2 * kSpacing; }

    void place(bool twoLines)
    {
        // Placing the widgets changes the layout, which posts a new LayoutRequest and so leads
        // back here; stopping when nothing changes ends that circle. The test on count() lets the
        // constructor's first call through, when m_twoLines is already false but the grid is
        // empty.
        if (m_grid->count() > 0 && twoLines == m_twoLines)
            return;
        m_twoLines = twoLines;
        // Takes the widgets out of the grid but leaves them children of this row, ready to be
        // placed again.
        for (QWidget *w : { m_sexe, m_tri, m_button })
            m_grid->removeWidget(w);
        // A grid keeps its column stretches when its widgets leave. Left in place, the stretch of
        // the former arrangement would share the room with the new one.
        for (int column = 0; column < 3; ++column)
            m_grid->setColumnStretch(column, 0);
        if (twoLines) {
            m_grid->addWidget(m_sexe, 0, 0);
            m_grid->addWidget(m_button, 0, 2);
            // Spans the three columns, so the sort pop-up has the whole line to itself under the
            // other two.
            m_grid->addWidget(m_tri, 1, 0, 1, 3);
            m_grid->setColumnStretch(0, 1);
        } else {
            m_grid->addWidget(m_sexe, 0, 0);
            m_grid->addWidget(m_tri, 0, 1);
            m_grid->addWidget(m_button, 0, 2);
            // On one line the sort pop-up takes the spare room; on two lines column 0 does, which
            // keeps the button at the right edge.
            m_grid->setColumnStretch(1, 1);
        }
        // The palette's layout gives the row the height of its lines.
        updateGeometry();
    }

    QWidget *m_sexe;
    QWidget *m_tri;
    QWidget *m_button;
    QGridLayout *m_grid;
    bool m_twoLines = false;
};

// The counterpart of boundCombo() for a line edit. The field stays empty until the first sync.
QLineEdit *boundText(QWidget *parent, Bindings &b, std::function<QString()> value,
    std::function<void(const QString &)> set, const QString &placeholder = {})
{
    auto *field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    // textEdited is sent for the user's edits and not for setText(), so a text coming from the
    // model is not sent back to it.
    QObject::connect(field, &QLineEdit::textEdited, field, [set](const QString &text) { set(text); });
    b.syncs.push_back([field, value] { setText(field, value()); });
    return field;
}

// Uses clicked, not toggled, for the same one-way path: setChecked() from a sync does not emit it.
// The blocker in the sync is for other listeners of toggled.
QCheckBox *boundCheck(QWidget *parent, Bindings &b, const QString &title, std::function<bool()> value,
    std::function<void(bool)> set)
{
    auto *box = new QCheckBox(title, parent);
    QObject::connect(box, &QCheckBox::clicked, box, [set](bool on) { set(on); });
    b.syncs.push_back([box, value] {
        if (box->isChecked() != value()) {
            const QSignalBlocker blocker(box);
            box->setChecked(value());
        }
    });
    return box;
}

// The check box beside a note's search field: the note is private.
QCheckBox *privateNoteCheck(Bindings &b, std::function<bool()> value, std::function<void(bool)> set)
{
    // Has no parent yet; it must be handed to row(), which takes it over.
    QCheckBox *box = boundCheck(nullptr, b, loc("KLLOC_PALETTESINDIVIDU_NOTE_PRIVEE"), value, set);
    box->setToolTip(loc("KLLOC_PALETTESINDIVIDU_NOTE_PRIVEE_TIP"));
    return box;
}

// A search field: a line edit whose leading menu (known by its title)
// offers contains, empty and not empty, checked on the field's type.
QLineEdit *searchField(
    QWidget *parent, Bindings &b, KLIndividusCriteres &criteres, KLIndividusSearchField kind)
{
    auto *field = new QLineEdit(parent);
    // Field and menu carry the same title, so either can be found by it among the children of the
    // content.
    field->setObjectName(KLIndividusCriteres::menuTitleForSearchField(kind));
    auto *menu = new QMenu(KLIndividusCriteres::menuTitleForSearchField(kind), field);
    // Relies on the search types being consecutive numbers from Contient to NonVide; a type added
    // between them would get an action here too. The actions have no text until the menu opens.
    for (int tag = KLIndividusSearchType::Contient; tag <= KLIndividusSearchType::NonVide; ++tag) {
        QAction *action = menu->addAction(QString());
        action->setCheckable(true);
        action->setData(tag);
        // The model is held by reference in this and the other handlers, so it must outlive the
        // field.
        QObject::connect(action, &QAction::triggered, field,
            [&criteres, kind, tag] { criteres.changeTypeRecherche(kind, tag); });
    }
    // Titles and check marks are read from the model just before the menu shows, so they match the
    // field's present type without a sync step. Actions and items are paired by tag, not by
    // position.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &criteres, kind] {
        const KLMenuDescription items = criteres.menuTypeRecherche(kind);
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            const int tag = action->data().toInt();
            for (const KLMenuItemDescription &item : items) {
                if (item.tag == tag && item.kind == KLMenuItemDescription::Kind::Item)
                    action->setText(item.title);
            }
            // Sets every action, not only the chosen one: the actions do not exclude one another,
            // and Qt toggles a checkable action when it is triggered.
            action->setChecked(tag == criteres.values().searchValue(kind).typeSearch);
        }
    });
    // The leading button opens the menu; the menu stays a child of the
    // field, known by its title.
    if (b.searchIcon.isNull())
        b.searchIcon = field->style()->standardIcon(QStyle::SP_FileDialogContentsView);
    QAction *leading = field->addAction(b.searchIcon, QLineEdit::LeadingPosition);
    // popup() returns at once, unlike exec(); the choice arrives later through the action's own
    // handler. The point is the field's lower left corner, in screen coordinates.
    QObject::connect(leading, &QAction::triggered, field,
        [field, menu] { menu->popup(field->mapToGlobal(QPoint(0, field->height()))); });
    QObject::connect(field, &QLineEdit::textEdited, field,
        [&criteres, kind](const QString &text) { criteres.setSearchText(kind, text); });
    // The placeholder is the model's as well, so it is written at each sync beside the text.
    b.syncs.push_back([field, &criteres, kind] {
        const KLIndividusSearchValue &v = criteres.values().searchValue(kind);
        setText(field, v.text);
        field->setPlaceholderText(v.placeholder);
    });
    return field;
}

// Puts widgets side by side and becomes their parent, which lets the callers create them with
// none. The row itself may be parentless until panel() takes it.
QWidget *row(QWidget *parent, std::initializer_list<QWidget *> widgets)
{
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QWidget *w : widgets) {
        w->setParent(line);
        // A check box keeps its own width; the fields share the rest.
        layout->addWidget(w, qobject_cast<QCheckBox *>(w) ? 0 : 1);
    }
    return line;
}

// Stacks rows under an object name. The panel has no parent until the builder puts it in the area
// of the advanced criteria.
QWidget *panel(const QString &name, std::initializer_list<QWidget *> rows)
{
    auto *view = new QWidget;
    view->setObjectName(name);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    for (QWidget *r : rows) {
        r->setParent(view);
        layout->addWidget(r);
    }
    view->adjustSize();
    return view;
}

// The event-kind pop-up: a tool button whose menu is built each time it
// opens, with the person and union events in sub-menus.
void addEventItems(QMenu *menu, const KLMenuDescription &items, KLIndividusCriteres &criteres)
{
    // The sub-menu test comes before that of the kind: an entry with children opens its list and
    // cannot be chosen itself. The recursion goes as deep as the descriptions do.
    for (const KLMenuItemDescription &item : items) {
        if (item.kind == KLMenuItemDescription::Kind::Separator) {
            menu->addSeparator();
        } else if (!item.submenu.isEmpty()) {
            addEventItems(menu->addMenu(item.title), item.submenu, criteres);
        } else if (item.kind == KLMenuItemDescription::Kind::Item) {
            QAction *action = menu->addAction(item.title);
            action->setCheckable(true);
            action->setChecked(item.checked);
            action->setEnabled(item.enabled);
            // The item is captured by value, because the descriptions may be gone by the time the
            // user clicks.
            QObject::connect(action, &QAction::triggered, menu, [&criteres, item] {
                criteres.changePopUpEvenementType(KLIndividusCriteres::evenementForMenuItem(item));
            });
        }
    }
}

} // namespace

// Makes the controls, gathers a sync step for what each must show, then connects the model once
// and syncs once. The model must outlive the returned content, and so must the document, whose
// pointer some handlers keep. The content has no parent: the caller has to place it or delete it.
KLPaletteListeVeltorWidgets PaletteListeVeltor(KLIndividusCriteres &criteres, MyDocument *document)
{
    using C = KLIndividusCriteres;
    using F = KLIndividusSearchField;
    KLPaletteListeVeltorWidgets w;
    // Shared because the steps must survive this function: the connection made at the end holds
    // the other reference. Handlers must not capture b, a plain reference, nor the pointer itself
    // inside a step, which would make the list keep itself alive.
    auto bindings = std::make_shared<Bindings>();
    Bindings &b = *bindings;
    // The return type is spelled out to give a reference; a deduced one would copy the whole set
    // of values at each call. Handlers copy this small lambda and read the values of the moment.
    const auto v = [&criteres]() -> const KLIndividusCriteresValues & { return criteres.values(); };

    w.content = new QWidget;
    w.content->setObjectName(QStringLiteral("PaletteListeVeltor"));
    auto *layout = new QVBoxLayout(w.content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // --- Quick search, always shown.
    w.txtFieldNom = boundText(
        w.content, b, [v] { return v().nom; }, [&criteres](const QString &t) { criteres.setNom(t); },
        loc("KLLOC_PALETTESINDIVIDU_NOM"));
    w.txtFieldPrenoms = boundText(
        w.content, b, [v] { return v().prenoms; }, [&criteres](const QString &t) { criteres.setPrenoms(t); },
        loc("KLLOC_PALETTESINDIVIDU_PRENOMS"));
    w.popUpSexe = boundCombo(
        w.content, b, [] { return C::menuSexe(); }, [v] { return v().sexeIndex; },
        [&criteres](int t) { criteres.setSexeIndex(t); });
    // The sex pop-up is never narrower than its longest item, in any
    // language; the sort pop-up beside it takes what is left.
    w.popUpSexe->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Minimum makes the size hint the lower bound, so a layout cannot shrink the pop-up below the
    // width that AdjustToContents computes.
    w.popUpSexe->setSizePolicy(QSizePolicy::Minimum, w.popUpSexe->sizePolicy().verticalPolicy());
    w.boutonRazCriteres = new QToolButton(w.content);
    w.boutonRazCriteres->setText(QStringLiteral("×"));
    w.boutonRazCriteres->setToolTip(loc("KLLOC_PALETTESINDIVIDU_EFFACER"));
    layout->addWidget(row(w.content, { w.txtFieldNom, w.txtFieldPrenoms }));
    w.popUpChoixTri = boundCombo(
        w.content, b, [] { return C::menuChoixTri(); }, [v] { return v().tri; },
        [&criteres](int t) { criteres.setTri(t); });
    // Its longest orders show whole in its open list; closed, it takes the
    // room the sex pop-up leaves, and never less than its choice.
    w.popUpChoixTri->setSizePolicy(QSizePolicy::Ignored, w.popUpChoixTri->sizePolicy().verticalPolicy());
    // Must follow boundCombo(), so that the fitting runs after the step that shows the choice. It
    // is also the only lower bound left to this pop-up, as Ignored discards its size hint.
    keepChoiceWhole(w.popUpChoixTri, b);
    layout->addWidget(new SexeTriRow(w.content, w.popUpSexe, w.popUpChoixTri, w.boutonRazCriteres));
    // Its choice goes through the palette, which shows the panel.
    w.popUpChoixCritere = boundCombo(
        w.content, b, [] { return C::menuChoixCritere(); }, [v] { return v().critere; }, [](int) {});
    layout->addWidget(w.popUpChoixCritere);

    // --- The five advanced panels.
    QWidget *identite = panel(QStringLiteral("vueCriteresIdentite"),
        { row(nullptr,
              { boundCombo(
                    nullptr, b, [] { return C::menuQualite(); }, [v] { return v().qualite; },
                    [&criteres](int t) { criteres.setQualite(t); }),
                  searchField(nullptr, b, criteres, F::Qualite) }),
            row(nullptr,
                { boundCombo(
                      nullptr, b, [&criteres] { return criteres.menuRubriquesPerso(); },
                      [v] { return v().rubriquePerso; },
                      [&criteres](int t) { criteres.setRubriquePerso(t); }),
                    searchField(nullptr, b, criteres, F::RubriquesPerso) }),
            row(nullptr,
                { boundCheck(
                      nullptr, b, QString(), [&criteres] { return criteres.cbIdentiteDivers(); },
                      [&criteres](bool on) { criteres.setCbIdentiteDivers(on); }),
                    boundCombo(
                        nullptr, b, [] { return C::menuFiliation(); }, [v] { return v().filiation; },
                        [&criteres](int t) { criteres.changePopUpSignature(t); }),
                    boundCombo(
                        nullptr, b, [&criteres] { return criteres.menuFiliationOuiNon(); },
                        [v] { return v().filiationOuiNon; },
                        [&criteres](int t) { criteres.setFiliationOuiNon(t); }) }),
            row(nullptr,
                { searchField(nullptr, b, criteres, F::NoteIndi),
                    privateNoteCheck(
                        b, [v] { return v().noteIndiPrivee; },
                        [&criteres](bool on) { criteres.setNoteIndiPrivee(on); }) }) });

    // The type's handler passes the document along with the tag, unlike the plain setters of the
    // other controls in this panel.
    QWidget *lies = panel(QStringLiteral("vueCriteresPersonnesLiees"),
        { boundCombo(
              nullptr, b, [] { return C::menuIndiLiesType(); }, [v] { return v().indiLiesType; },
              [&criteres, document](int t) { criteres.changePopUpIndiLiesType(t, document); }),
            row(nullptr,
                { boundText(
                      nullptr, b, [v] { return v().indiLiesNom; },
                      [&criteres](const QString &t) { criteres.setIndiLiesNom(t); },
                      loc("KLLOC_PALETTESINDIVIDU_NOM")),
                    boundText(
                        nullptr, b, [v] { return v().indiLiesPrenom; },
                        [&criteres](const QString &t) { criteres.setIndiLiesPrenom(t); },
                        loc("KLLOC_PALETTESINDIVIDU_PRENOMS")) }),
            row(nullptr,
                { boundCheck(
                      nullptr, b, QString(), [&criteres] { return criteres.cbIndiLiesStatutUnion(); },
                      [&criteres](bool on) { criteres.setCbIndiLiesStatutUnion(on); }),
                    boundCombo(
                        nullptr, b, [&criteres] { return criteres.menuIndiLiesStatutUnion(); },
                        [v] { return v().indiLiesStatutUnionIndex; },
                        [&criteres](int t) { criteres.setIndiLiesStatutUnionIndex(t); }) }),
            row(nullptr,
                { searchField(nullptr, b, criteres, F::NoteUnion),
                    privateNoteCheck(
                        b, [v] { return v().indiLiesNoteUnionPrivee; },
                        [&criteres](bool on) { criteres.setIndiLiesNoteUnionPrivee(on); }) }) });

    // A tool button and not a bound pop-up, since the kinds of event are nested in sub-menus,
    // which fillCombo() does not show.
    auto *popUpEvenementType = new QToolButton;
    popUpEvenementType->setObjectName(QStringLiteral("popUpEvenementType"));
    popUpEvenementType->setPopupMode(QToolButton::InstantPopup);
    popUpEvenementType->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *menuEvenement = new QMenu(popUpEvenementType);
    // setMenu() does not take ownership; the menu belongs to the button through its parent.
    popUpEvenementType->setMenu(menuEvenement);
    // The list is built from the model and the document at each opening, so its checked and
    // enabled entries are those of the moment.
    QObject::connect(menuEvenement, &QMenu::aboutToShow, menuEvenement, [menuEvenement, &criteres, document] {
        menuEvenement->clear();
        addEventItems(menuEvenement, criteres.menuEvenementType(document), criteres);
    });
    // The button has no current item of its own, so the title of the chosen event is written on
    // it.
    b.syncs.push_back([popUpEvenementType, v] { popUpEvenementType->setText(v().evenement.title); });
    QLineEdit *anneeDebut = boundText(
        nullptr, b, [v] { return v().evenementAnneeDebut; },
        [&criteres](const QString &t) { criteres.setEvenementAnneeDebut(t); },
        loc("KLLOC_PALETTESINDIVIDU_ANNEE_DEBUT"));
    // The returned struct has no member for the two year fields; their object names are what lets
    // a search among the children reach them.
    anneeDebut->setObjectName(QStringLiteral("txtFieldEvenementAnneeDebut"));
    QLineEdit *anneeFin = boundText(
        nullptr, b, [v] { return v().evenementAnneeFin; },
        [&criteres](const QString &t) { criteres.setEvenementAnneeFin(t); },
        loc("KLLOC_PALETTESINDIVIDU_ANNEE_FIN"));
    anneeFin->setObjectName(QStringLiteral("txtFieldEvenementAnneFin"));
    QWidget *lieuRow = row(nullptr,
        { boundText(
              nullptr, b, [v] { return v().evenementLieu; },
              [&criteres](const QString &t) { criteres.setEvenementLieu(t); },
              loc("KLLOC_PALETTESINDIVIDU_LIEU")),
            boundText(
                nullptr, b, [v] { return v().evenementSubdivision; },
                [&criteres](const QString &t) { criteres.setEvenementSubdivision(t); },
                loc("KLLOC_PALETTESINDIVIDU_SUBDIVISION")) });
    // A narrow column keeps each pop-up on a line of its own, so that its
    // choice reads whole.
    QWidget *anneesRow = row(nullptr, { anneeDebut, anneeFin });
    QWidget *formatDateRow = row(nullptr,
        { boundCombo(
            nullptr, b, [] { return C::menuEvenementFormatDate(); }, [v] { return v().evenementFormatDate; },
            [&criteres](int t) { criteres.setEvenementFormatDate(t); }) });
    // Kept in a variable, like the cause of death below it, because the sync step further down
    // hides or shows it.
    QComboBox *eventDiversOuiNon = boundCombo(
        nullptr, b, [&criteres] { return criteres.menuEventDiversOuiNon(); },
        [v] { return v().eventDiversOuiNon; }, [&criteres](int t) { criteres.setEventDiversOuiNonIndex(t); });
    QLineEdit *causeDeces = searchField(nullptr, b, criteres, F::CauseDecesEvenement);
    QWidget *diversRow = row(nullptr,
        { boundCheck(
              nullptr, b, QString(), [&criteres] { return criteres.cbEventDivers(); },
              [&criteres](bool on) { criteres.setCbEventDivers(on); }),
            boundCombo(
                nullptr, b, [] { return C::menuEventDivers(); }, [v] { return v().eventDivers; },
                [&criteres, document](int t) { criteres.changePopUpEvenementDivers(t, document); }) });
    QWidget *diversValeurRow = row(nullptr, { eventDiversOuiNon, causeDeces });
    // Disabling a row disables the controls in it, so the rows are enough here. A hidden widget
    // takes no room in its line, and whichever of the two value controls is shown alone gets the
    // full width.
    b.syncs.push_back([&criteres, lieuRow, anneesRow, formatDateRow, eventDiversOuiNon, causeDeces] {
        lieuRow->setEnabled(criteres.isChampsEvenementEnabled());
        anneesRow->setEnabled(criteres.isChampsEvenementEnabled());
        formatDateRow->setEnabled(criteres.isChampsEvenementEnabled());
        eventDiversOuiNon->setHidden(criteres.isEventDiversOuiNonHidden());
        causeDeces->setHidden(criteres.isSearchCauseDecesHidden());
    });
    QWidget *evenements = panel(QStringLiteral("vueCriteresEvenements"),
        { popUpEvenementType, lieuRow, anneesRow, formatDateRow, diversRow, diversValeurRow,
            row(nullptr,
                { searchField(nullptr, b, criteres, F::NoteEvenement),
                    privateNoteCheck(
                        b, [v] { return v().evenementNotePrivee; },
                        [&criteres](bool on) { criteres.setEvenementNotePrivee(on); }) }) });

    QWidget *genealogiques = panel(QStringLiteral("vueCriteresGenealogiques"),
        { boundCombo(
            nullptr, b, [] { return C::menuCritGen(); }, [v] { return v().critGen; },
            [&criteres](int t) { criteres.setCritGen(t); }) });

    QComboBox *operateur = boundCombo(
        nullptr, b, [&criteres] { return criteres.menuChampCalculeOperateur(); },
        [v] { return v().champCalculeOperateur; },
        [&criteres](int t) { criteres.changeCriteresCalculesComparator(t); });
    QLineEdit *valeur = boundText(
        nullptr, b, [v] { return v().champCalculeValue; },
        [&criteres](const QString &t) { criteres.setChampCalculeValue(t); });
    // Operator and value are hidden apart from each other, as the model decides; the placeholder
    // is renewed here because boundText() sets it only once, at creation.
    b.syncs.push_back([&criteres, operateur, valeur] {
        operateur->setHidden(criteres.isChampCalculeOperateurHidden());
        valeur->setHidden(criteres.isChampCalculeValueHidden());
        valeur->setPlaceholderText(criteres.champCalculeValuePlaceholder());
    });
    QWidget *calcules = panel(QStringLiteral("vueCriteresCalcules"),
        { boundCombo(
              nullptr, b, [] { return C::menuChampCalcule(); }, [v] { return v().champCalcule; },
              [&criteres](int t) { criteres.changeCriteresCalcules(t); }),
            row(nullptr, { operateur, valeur }) });

    // The index is the criterion's tag. A sixth panel would need a larger array in the struct and
    // a higher bound in the loop below.
    w.panels[1] = identite;
    w.panels[2] = lies;
    w.panels[3] = evenements;
    w.panels[4] = genealogiques;
    w.panels[5] = calcules;

    w.vueCriteresSelected = new QWidget(w.content);
    w.vueCriteresSelected->setObjectName(QStringLiteral("vueCriteresSelected"));
    auto *area = new QVBoxLayout(w.vueCriteresSelected);
    area->setContentsMargins(0, 0, 0, 0);
    // The panels share one area, and hidden ones take no room in it. The explicit hide() matters:
    // without it, showing the content would show all five at once.
    for (int tag = 1; tag <= 5; ++tag) {
        w.panels[tag]->setParent(w.vueCriteresSelected);
        area->addWidget(w.panels[tag]);
        w.panels[tag]->hide();
    }
    layout->addWidget(w.vueCriteresSelected);

    // --- The search strip.
    w.vueLancerLaRecherche = new QWidget(w.content);
    w.vueLancerLaRecherche->setObjectName(QStringLiteral("vueLancerLaRecherche"));
    w.popUpChoixIndiDansFichier = boundCombo(
        w.vueLancerLaRecherche, b, [] { return C::menuChoixIndiDansFichier(); },
        [v] { return v().choixIndiDansFichier; },
        [&criteres](int t) { criteres.setChoixIndiDansFichier(t); });
    w.boutonRazFiltresAvances
        = new QPushButton(loc("KLLOC_PALETTESINDIVIDU_EFFACER"), w.vueLancerLaRecherche);
    w.boutonRechercher = new QPushButton(loc("KLLOC_PALETTESINDIVIDU_RECHERCHER"), w.vueLancerLaRecherche);
    w.boutonRechercher->setDefault(true);
    auto *strip = new QVBoxLayout(w.vueLancerLaRecherche);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(4);
    strip->addWidget(w.popUpChoixIndiDansFichier);
    auto *buttonsLine = new QHBoxLayout;
    buttonsLine->addStretch(1);
    buttonsLine->addWidget(w.boutonRazFiltresAvances);
    buttonsLine->addWidget(w.boutonRechercher);
    strip->addLayout(buttonsLine);
    // The button's pointer is copied into the step; w is a local variable, and a reference to it
    // would dangle once the builder has returned.
    b.syncs.push_back([&criteres, button = w.boutonRazFiltresAvances] {
        button->setEnabled(criteres.btnRazFiltresAvancesEnabled());
    });
    layout->addWidget(w.vueLancerLaRecherche);

    // --- The list, the count and the buttons.
    w.listeIndis = new KLTableView(w.content);
    w.listeIndis->setObjectName(QStringLiteral("listeIndis"));
    w.listeIndis->setSelectionBehavior(QAbstractItemView::SelectRows);
    w.listeIndis->setSelectionMode(QAbstractItemView::SingleSelection);
    w.listeIndis->setDragEnabled(true);
    // Rows can be dragged out, but nothing can be dropped on the list.
    w.listeIndis->setDragDropMode(QAbstractItemView::DragOnly);
    w.listeIndis->setShowGrid(false);
    w.listeIndis->horizontalHeader()->hide();
    w.listeIndis->verticalHeader()->hide();
    // Fixed rows of 18 pixels: the user cannot drag them to another height, and a long list needs
    // no measuring of its rows.
    w.listeIndis->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w.listeIndis->verticalHeader()->setDefaultSectionSize(18);
    w.listeIndis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A secondary click makes the view emit customContextMenuRequested with the position, leaving
    // the menu to the listener.
    w.listeIndis->setContextMenuPolicy(Qt::CustomContextMenu);
    // The only entry of the main layout with a stretch, so the list gets the spare height.
    layout->addWidget(w.listeIndis, 1);

    auto *bottom = new QWidget(w.content);
    auto *buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Makes a button from a sign that needs no translation and the key of its tooltip. It gives
    // the button no action; the struct hands the buttons out for that.
    const auto tool = [bottom](const QString &text, const char *tip) {
        auto *button = new QToolButton(bottom);
        button->setText(text);
        button->setToolTip(loc(tip));
        return button;
    };
    w.boutonAjouter = tool(QStringLiteral("+"), "KLLOC_PALETTESINDIVIDU_AJOUTER_TIP");
    w.boutonSupprimer = tool(QStringLiteral("−"), "KLLOC_PALETTESINDIVIDU_SUPPRIMER_TIP");
    w.boutonEditer = tool(QStringLiteral("✎"), "KLLOC_PALETTESINDIVIDU_EDITER_TIP");
    w.boutonTraitementParLot = tool(QStringLiteral("⚙"), "KLLOC_PALETTESINDIVIDU_LOT_TIP");
    // A press opens the button's menu directly, without a click action of its own.
    w.boutonTraitementParLot->setPopupMode(QToolButton::InstantPopup);
    // The count has a line of its own: a narrow column keeps it whole.
    w.nombreIndis = new QLabel(w.content);
    w.nombreIndis->setObjectName(QStringLiteral("nombreIndis"));
    w.nombreIndis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(w.boutonAjouter);
    buttons->addWidget(w.boutonSupprimer);
    buttons->addWidget(w.boutonEditer);
    buttons->addWidget(w.boutonTraitementParLot);
    buttons->addStretch(1);
    layout->addWidget(w.nombreIndis);
    layout->addWidget(bottom);

    // With the content as context, the connection ends with it, and the steps are freed along with
    // their pointers to its widgets. The steps must not change the model, or this would call
    // itself again.
    QObject::connect(&criteres, &KLIndividusCriteres::changed, w.content, [bindings] { bindings->sync(); });
    // The first showing fills the pop-ups and texts. It has to wait until here: by now the widgets
    // have their parents, whereas a parentless control unhidden by a step would open as a window
    // of its own.
    bindings->sync();
    return w;
}
