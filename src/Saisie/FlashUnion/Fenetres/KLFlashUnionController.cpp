/*
 * Builds and runs the union panel of the quick entry: two banners of pop-ups above a scrolling
 * splitter, with the union's fields on the left and the witness and citation lists on the right.
 * The constructor creates the widgets, connects them, then calls positionneVues, which decides
 * from the owner's options and the list sizes what shows, where it goes and the tab order. Typing,
 * completions, drops and list changes update the panel's fields and m_idLieuUnion, and values()
 * gathers the result for the caller. An application-wide event filter handles pop-up clicks, the
 * Tab out of the last field and resizes. invalidate() ends this activity and has to come before
 * the lists and the view are destroyed.
 */
#include "Saisie/FlashUnion/Fenetres/KLFlashUnionController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Saisie/FlashUnion/KLFlashUnionRules.h"
#include "Saisie/KLSaisieFormatter.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>

namespace Rules = KLFlashUnionRules;

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Returns the pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The tag is stored as item data, which etatRecherche() reads back. The selection is set after the
// items are added because it is clamped against the real count.
void fillPopUp(QComboBox *popUp, const QList<Rules::MenuItem> &items, int selected)
{
    for (const Rules::MenuItem &item : items)
        popUp->addItem(item.title, item.tag);
    popUp->setCurrentIndex(Rules::clampedIndex(selected, popUp->count()));
}

// The fixed geometry of the left column's sections.
constexpr int kRowHeight = 24;
constexpr int kHeureWidth = 70;
constexpr int kQzWidth = 24;
// Comes to 112. layoutUnionSection puts the date at 4 to 28, the weekday at 28 to 52, the place at
// 56 to 80 and the full place at 82 to 106, which leaves 6 below. Changing an offset there means
// changing this sum.
constexpr int kHauteurUnion = 4 * kRowHeight + 16;
// One row of 24 plus the margins of 3 above and below that the section layouts set.
constexpr int kHauteurSection = kRowHeight + 6;

// The label ends 6 before labelWidth, where the fields of the union section start. This geometry
// holds for labels placed by hand; in the sections with a box layout, the layout replaces it.
QLabel *caption(const QString &title, QWidget *parent, int y, int labelWidth)
{
    auto *label = new QLabel(title, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(0, y, labelWidth - 6, kRowHeight);
    return label;
}

} // namespace

// The widgets belong to their Qt parents and may be destroyed with the window before this object.
// The QPointers then turn null, which is what the tests on d->view, d->scroll and the columns rely
// on.
struct KLFlashUnionController::Impl {
    QPointer<KLView> view;
    QPointer<QLabel> labelTitre;
    QPointer<QComboBox> popTypeUnion;
    QPointer<QComboBox> popStatutUnion;
    QPointer<QComboBox> popUnion;
    QPointer<QComboBox> popActe;
    QPointer<KLImageView> imgViewBandeauEvent;
    QPointer<KLImageView> imgViewBandeauStatut;
    QPointer<QScrollArea> scroll;
    QPointer<QSplitter> splitVertical;
    QPointer<KLView> vueGauche;
    QPointer<KLView> vueDroite;
    QPointer<QWidget> vueUnion;
    QPointer<QLabel> labelDayOfWeek;
    QPointer<KLTextField> textFieldDate;
    QPointer<QWidget> vueHeure;
    QPointer<KLTextField> textFieldHeure;
    QPointer<KLTextField> textFieldLieu;
    QPointer<QToolButton> btnQzLieu;
    QPointer<KLTextField> textFieldLieuComplet;
    QPointer<QWidget> vueSubdivision;
    QPointer<KLTextField> textFieldSubdivision;
    QPointer<QWidget> vueAges;
    QPointer<KLTextField> textFieldAgeLui;
    QPointer<KLTextField> textFieldAgeElle;
    QPointer<QWidget> vueInfos;
    QPointer<QCheckBox> btnPrivate;
    // A plain pointer, owned by vueHeure once it is set as its graphics effect. It is valid only
    // as long as the view is, so positionneVues tests d->view before reaching it.
    QGraphicsOpacityEffect *heureOpacity = nullptr;
    // The width of the captions' column: the longest caption in this language.
    int labelWidth = 80;
    // Set once by invalidate() and not cleared again. Layout, end of editing, drops and resizes
    // test it and do nothing afterwards.
    bool invalidated = false;
};

KLFlashUnionController::KLFlashUnionController(
    KLFlashUnionOwner &owner, MyDocument &document, QWidget *parent)
    : d(std::make_unique<Impl>())
    , m_owner(&owner)
    , m_document(&document)
{
    // The order counts: wireFields connects widgets that must exist, and positionneVues asks both
    // lists for their sizes. The index of popUnion is recorded in between so that changePopUp can
    // tell a new choice from the default one.
    buildFlashUnion(parent);
    wireFields();
    m_previousMenuSelectedItem = d->popUnion->currentIndex();
    positionneVues();
    enableControls();
}

KLFlashUnionController::~KLFlashUnionController()
{
    // The application filter and the source window have to be gone before members are destroyed.
    // The lists follow, and the view goes last because their widgets sit in its right column.
    // Deleting a view already destroyed with its window is harmless, since the QPointer is null.
    invalidate();
    m_temoins.reset();
    m_sources.reset();
    delete d->view;
}

// --- The layout "FlashUnion" ---------------------------------------------------------------

void KLFlashUnionController::buildFlashUnion(QWidget *parent)
{
    d->view = named(new KLView(parent), "FlashUnion");
    auto *root = new QVBoxLayout(d->view);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(2);

    // Banner of the union's type and status.
    d->imgViewBandeauStatut = named(new KLImageView(d->view), "imgViewBandeauStatut");
    auto *statut = new QHBoxLayout(d->imgViewBandeauStatut);
    statut->setContentsMargins(6, 3, 6, 3);
    d->labelTitre = named(new QLabel(text("KLLOC_FLASHUNION_TITRE"), d->imgViewBandeauStatut), "labelTitre");
    QFont bold = d->labelTitre->font();
    bold.setBold(true);
    d->labelTitre->setFont(bold);
    statut->addWidget(d->labelTitre);
    statut->addStretch(1);
    statut->addWidget(new QLabel(text("KLLOC_FLASHUNION_TYPE"), d->imgViewBandeauStatut));
    d->popTypeUnion = named(new QComboBox(d->imgViewBandeauStatut), "popTypeUnion");
    fillPopUp(d->popTypeUnion, Rules::menuTypeUnion(), Rules::defaultTypeUnionIndex());
    statut->addWidget(d->popTypeUnion);
    statut->addWidget(new QLabel(text("KLLOC_FLASHUNION_STATUT"), d->imgViewBandeauStatut));
    d->popStatutUnion = named(new QComboBox(d->imgViewBandeauStatut), "popStatutUnion");
    fillPopUp(d->popStatutUnion, Rules::menuStatutUnion(), 0);
    statut->addWidget(d->popStatutUnion);
    root->addWidget(d->imgViewBandeauStatut);

    // Banner of the union's event.
    d->imgViewBandeauEvent = named(new KLImageView(d->view), "imgViewBandeauEvent");
    auto *event = new QHBoxLayout(d->imgViewBandeauEvent);
    event->setContentsMargins(6, 3, 6, 3);
    d->popUnion = named(new QComboBox(d->imgViewBandeauEvent), "popUnion");
    fillPopUp(d->popUnion, Rules::menuEventsUnion(), Rules::defaultEventUnionIndex());
    event->addWidget(d->popUnion);
    event->addStretch(1);
    root->addWidget(d->imgViewBandeauEvent);
    for (KLImageView *banner : { d->imgViewBandeauStatut.data(), d->imgViewBandeauEvent.data() }) {
        banner->setStyleSheet(QStringLiteral("background-color: #eef1f5;"));
        // The height is frozen from the layout's hint, so this has to run after the pop-ups and
        // labels have been added to both banners.
        banner->setFixedHeight(banner->layout()->sizeHint().height());
    }

    // The two columns in a scroll view.
    d->scroll = named(new QScrollArea(d->view), "scrollView");
    d->scroll->setFrameShape(QFrame::NoFrame);
    // The splitter takes the viewport's size but not less than its own minimum height. That is why
    // positionneVues and eventFilter set this minimum: it is what makes the content scroll.
    d->scroll->setWidgetResizable(true);
    d->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; setWidget below hands it over to the scroll area, which then owns
    // it.
    d->splitVertical = named(new QSplitter(Qt::Horizontal), "splitVertical");
    d->splitVertical->setChildrenCollapsible(false);
    d->vueGauche = named(new KLView(d->splitVertical), "vueGauche");
    d->vueDroite = named(new KLView(d->splitVertical), "vueDroite");
    d->vueGauche->setMinimumWidth(288);
    d->vueDroite->setMinimumWidth(200);
    d->splitVertical->addWidget(d->vueGauche);
    d->splitVertical->addWidget(d->vueDroite);
    d->splitVertical->setStretchFactor(0, 3);
    d->splitVertical->setStretchFactor(1, 2);
    d->scroll->setWidget(d->splitVertical);
    root->addWidget(d->scroll, 1);

    // Date and time, place and full place.
    const QFontMetrics metrics(d->view->font());
    // Measured before the first caption is created, because the captions and the fields beside
    // them all start from this width. It does not go below its initial 80: a longest text of 60
    // gives 74 and leaves 80, while one of 90 gives 104.
    for (const char *key :
        { "KLLOC_SAISIE_EVENT_DATE", "KLLOC_SAISIE_EVENT_LIEU", "KLLOC_SAISIE_EVENT_SUBDIVISION",
            "KLLOC_FLASHUNION_AGE_LUI", "KLLOC_SAISIE_EVENT_RECHERCHE_ACTE" })
        d->labelWidth = qMax(d->labelWidth, metrics.horizontalAdvance(text(key)) + 14);
    d->vueUnion = named(new QWidget(d->vueGauche), "vueUnion");
    d->vueUnion->resize(300, kHauteurUnion);
    caption(text("KLLOC_SAISIE_EVENT_DATE"), d->vueUnion, 4, d->labelWidth);
    d->textFieldDate = named(new KLTextField(d->vueUnion), "textFieldDate");
    d->vueHeure = named(new QWidget(d->vueUnion), "vueHeure");
    d->textFieldHeure = named(new KLTextField(d->vueHeure), "textFieldHeure");
    d->textFieldHeure->setPlaceholderText(text("KLLOC_SAISIE_EVENT_HEURE"));
    // The time is made transparent instead of being hidden. A transparent widget still takes
    // clicks and focus, so positionneVues has to switch those off along with the opacity.
    d->heureOpacity = new QGraphicsOpacityEffect(d->vueHeure);
    d->vueHeure->setGraphicsEffect(d->heureOpacity);
    d->labelDayOfWeek = named(new QLabel(d->vueUnion), "labelDayOfWeek");
    d->labelDayOfWeek->setStyleSheet(QStringLiteral("color: #555;"));
    caption(text("KLLOC_SAISIE_EVENT_LIEU"), d->vueUnion, 2 * kRowHeight + 8, d->labelWidth);
    d->textFieldLieu = named(new KLTextField(d->vueUnion), "textFieldLieu");
    d->btnQzLieu = named(new QToolButton(d->vueUnion), "btnQzLieu");
    d->btnQzLieu->setText(QStringLiteral("?"));
    d->btnQzLieu->setToolTip(text("KLLOC_FLASHUNION_QZ_LIEU_TIP"));
    d->textFieldLieuComplet = named(new KLTextField(d->vueUnion), "textFieldLieuComplet");
    // This field is output: showLieu fills it and typing in the place field clears it. Read-only
    // and without focus, it stays out of the tab order.
    d->textFieldLieuComplet->setReadOnly(true);
    d->textFieldLieuComplet->setFocusPolicy(Qt::NoFocus);
    d->textFieldLieuComplet->setFrame(false);
    d->textFieldLieuComplet->setStyleSheet(QStringLiteral("color: #555; background: transparent;"));

    d->vueSubdivision = named(new QWidget(d->vueGauche), "vueSubdivision");
    d->vueSubdivision->resize(300, kHauteurSection);
    auto *subdivision = new QHBoxLayout(d->vueSubdivision);
    subdivision->setContentsMargins(0, 3, 4, 3);
    QLabel *subdivisionLabel
        = caption(text("KLLOC_SAISIE_EVENT_SUBDIVISION"), d->vueSubdivision, 0, d->labelWidth);
    // The box layout overrides the geometry set by caption(), so the width is fixed again to keep
    // this label aligned with those of the union section, which are placed by hand. The two
    // sections below do the same.
    subdivisionLabel->setFixedWidth(d->labelWidth - 6);
    subdivision->addWidget(subdivisionLabel);
    d->textFieldSubdivision = named(new KLTextField(d->vueSubdivision), "textFieldSubdivision");
    subdivision->addWidget(d->textFieldSubdivision, 1);

    d->vueAges = named(new QWidget(d->vueGauche), "vueAges");
    d->vueAges->resize(300, kHauteurSection);
    auto *ages = new QHBoxLayout(d->vueAges);
    ages->setContentsMargins(0, 3, 4, 3);
    QLabel *agesLabel = caption(text("KLLOC_FLASHUNION_AGE_LUI"), d->vueAges, 0, d->labelWidth);
    agesLabel->setFixedWidth(d->labelWidth - 6);
    ages->addWidget(agesLabel);
    d->textFieldAgeLui = named(new KLTextField(d->vueAges), "textFieldAgeLui");
    ages->addWidget(d->textFieldAgeLui, 1);
    ages->addWidget(new QLabel(text("KLLOC_FLASHUNION_AGE_ELLE"), d->vueAges));
    d->textFieldAgeElle = named(new KLTextField(d->vueAges), "textFieldAgeElle");
    ages->addWidget(d->textFieldAgeElle, 1);

    d->vueInfos = named(new QWidget(d->vueGauche), "vueInfos");
    d->vueInfos->resize(300, kHauteurSection);
    auto *infos = new QHBoxLayout(d->vueInfos);
    infos->setContentsMargins(0, 3, 4, 3);
    QLabel *acteLabel = caption(text("KLLOC_SAISIE_EVENT_RECHERCHE_ACTE"), d->vueInfos, 0, d->labelWidth);
    acteLabel->setFixedWidth(d->labelWidth - 6);
    infos->addWidget(acteLabel);
    d->popActe = named(new QComboBox(d->vueInfos), "popActe");
    fillPopUp(d->popActe, Rules::menuRechercherActe(), Rules::defaultActeIndex());
    infos->addWidget(d->popActe, 1);
    d->btnPrivate = named(new QCheckBox(text("KLLOC_FLASHUNION_PRIVE"), d->vueInfos), "btnPrivate");
    infos->addWidget(d->btnPrivate);

    // The witness and citation lists, kept in memory against an event of
    // the union that is never saved.
    const KLEvenement memoire = newEvent(KLEvenement::kMariageCivil);
    m_temoins = std::make_unique<KLTemoinsController>(this, false);
    m_temoins->setCurrentEvent(&memoire);
    m_temoins->setArrTemoins({});
    m_temoins->setSaveDatabase(false);
    m_temoins->btnNavigate()->hide();
    // The list goes into a column that has no layout. positionneVues gives it its place and size,
    // and has to run again when the column changes width.
    m_temoins->mainView()->setParent(d->vueDroite);
    m_temoins->mainView()->setObjectName(QStringLiteral("vueTemoins"));
    m_sources = std::make_unique<KLSourceEventController>(this, false);
    m_sources->setCurrentEvent(memoire);
    m_sources->setArrSources({});
    m_sources->mainView()->setParent(d->vueDroite);
    m_sources->mainView()->setObjectName(QStringLiteral("vueSource"));

    for (KLView *column : { d->vueGauche.data(), d->vueDroite.data() }) {
        // Clicks and drops on the empty parts of the columns come back to this object through the
        // delegate. setAcceptDrops is the QWidget switch without which Qt sends the column no drag
        // events.
        column->setADelegate(this);
        column->setAcceptsDrop(true);
        column->setCheckDelegateOnDraggingUpdate(true);
        column->setAcceptDrops(true);
        column->installEventFilter(this);
    }
    d->vueUnion->installEventFilter(this);
    d->scroll->viewport()->installEventFilter(this);
    d->view->installEventFilter(this);
    for (QComboBox *popUp :
        { d->popTypeUnion.data(), d->popStatutUnion.data(), d->popUnion.data(), d->popActe.data() })
        popUp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Installed on the application so that eventFilter sees a press on a pop-up before the pop-up
    // reacts and opens. invalidate() has to remove it.
    qApp->installEventFilter(this);
}

void KLFlashUnionController::wireFields()
{
    d->textFieldDate->setValidationSaisieDate(true);
    d->textFieldHeure->setShowTooltipWhenTruncated(false);
    d->textFieldHeure->setValidationSaisieHeure(true);
    // The time stays closed until a date that is not empty has been accepted;
    // controlTextDidEndEditing opens and closes it.
    d->textFieldHeure->setEnabled(false);
    d->textFieldLieu->setRemoveAutoCompletion(true);
    d->textFieldLieu->setShowTooltipWhenTruncated(false);
    auto *formatter = new KLSaisieFormatter(d->textFieldLieu);
    formatter->setMainDocument(m_document);
    formatter->setTypeSaisie(4);
    formatter->setOwner(d->textFieldLieu);
    d->textFieldLieu->setValidator(formatter);

    for (KLTextField *field : { d->textFieldDate.data(), d->textFieldHeure.data(), d->textFieldLieu.data(),
             d->textFieldSubdivision.data(), d->textFieldAgeLui.data(), d->textFieldAgeElle.data() }) {
        field->setDelegate(this);
        field->installEventFilter(this);
        // textEdited reports typing but not setText(). With textChanged, the text written by
        // showLieu would run controlTextDidChange, which would reset the place just chosen to 0.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        // editingFinished comes on Return as well as on loss of focus, so one edit may be reported
        // twice. The comparison with m_strBeginEditing in the handler keeps the second report from
        // reaching the completion list.
        connect(field, &QLineEdit::editingFinished, this, [this, field] { controlTextDidEndEditing(field); });
    }
    // activated is sent for a choice made by the user, even of the item already selected, and not
    // for setCurrentIndex(). changePopUp therefore compares the index itself, and filling the
    // panel from code does not run it.
    for (QComboBox *popUp :
        { d->popTypeUnion.data(), d->popStatutUnion.data(), d->popUnion.data(), d->popActe.data() })
        connect(popUp, &QComboBox::activated, this, [this, popUp] { changePopUp(popUp); });
    connect(d->btnPrivate, &QCheckBox::clicked, this, [this] { changeButton(); });
    connect(d->btnQzLieu, &QToolButton::clicked, this, [this] { qzLieuUnion(); });
}

// The date field and the time view side by side, the place under them.
void KLFlashUnionController::layoutUnionSection()
{
    const int width = d->vueUnion->width();
    const int x = d->labelWidth;
    // Counted from the right edge with a margin of 4: in a section 300 wide, the time covers 226
    // to 296.
    d->vueHeure->setGeometry(width - kHeureWidth - 4, 4, kHeureWidth, kRowHeight);
    d->textFieldHeure->setGeometry(0, 0, kHeureWidth, kRowHeight);
    const QRect date = d->textFieldDate->geometry();
    // The current width is kept, with a floor of 40, because this method does not know whether the
    // time shows. positionneVues sets the final width right after the call.
    d->textFieldDate->setGeometry(x, 4, qMax(40, date.width()), kRowHeight);
    d->labelDayOfWeek->setGeometry(x, kRowHeight + 4, width - x - 4, kRowHeight);
    // With a width of 300 and labels of 80, the place is 188 wide and ends at 268; the button
    // follows after a gap of 4, from 272 to 296.
    d->textFieldLieu->setGeometry(x, 2 * kRowHeight + 8, width - x - kQzWidth - 8, kRowHeight);
    d->btnQzLieu->setGeometry(width - kQzWidth - 4, 2 * kRowHeight + 8, kQzWidth, kRowHeight);
    d->textFieldLieuComplet->setGeometry(x, 3 * kRowHeight + 10, width - x - 4, kRowHeight);
}

void KLFlashUnionController::positionneVues()
{
    if (d->invalidated || !d->view)
        return;
    // The whole layout is worked out again on each call, from the owner's options and the current
    // list sizes, so callers need not say what changed. Without an owner, the options are empty.
    const QVariantMap options = m_owner ? m_owner->dicOptionsAffichage() : QVariantMap();
    const Rules::Sections shown
        = Rules::sections(options, int(m_temoins->arrTemoins().size()), int(m_sources->arrSources().size()));
    if (shown.temoins)
        m_temoins->checkShowListe();
    if (shown.sources)
        m_sources->checkShowListe();
    // The section heights are read from the widgets themselves. They were set by resize() when the
    // panel was built, and the setGeometry calls below pass them on unchanged, so a repeated
    // layout does not make them drift.
    Rules::Heights heights;
    heights.vueUnion = d->vueUnion->height();
    heights.vueSubdivision = d->vueSubdivision->height();
    heights.vueAges = d->vueAges->height();
    heights.vueInfos = d->vueInfos->height();
    heights.temoins = m_temoins->hauteurAffichage();
    heights.sources = m_sources->hauteurAffichage();
    // Stored before the minimum height is applied, because the Resize branch of eventFilter
    // combines the same value with the visible height.
    m_hauteurNecessaire = Rules::hauteurNecessaire(shown, heights);
    d->splitVertical->setMinimumHeight(int(m_hauteurNecessaire));

    // Left column.
    const int gauche = d->vueGauche->width();
    int y = 0;
    d->vueUnion->setGeometry(0, 0, gauche, d->vueUnion->height());
    layoutUnionSection();
    y = d->vueUnion->height();
    d->heureOpacity->setOpacity(shown.heure ? 1.0 : 0.0);
    d->vueHeure->setAttribute(Qt::WA_TransparentForMouseEvents, !shown.heure);
    const QRect heure = d->vueHeure->geometry();
    QRect date = d->textFieldDate->geometry();
    // When the time is off, the date also takes its space. In a section 300 wide with labels of
    // 80, the time starts at 226: the date is 226 - 5 - 80 = 141 wide beside it, or 226 + 70 - 80
    // = 216 without it, ending at 296.
    date.setWidth(shown.heure ? heure.x() - 5 - date.x() : heure.x() + heure.width() - date.x());
    d->textFieldDate->setGeometry(date);
    d->textFieldHeure->setFocusPolicy(shown.heure ? Qt::StrongFocus : Qt::NoFocus);
    // Stacks a section at y and moves y down, while a hidden one leaves y alone so the next takes
    // its place. Below a union section of 112, the subdivision sits at 112 and the infos at 172;
    // with the ages hidden, the infos move up to 142.
    auto place = [&](QWidget *section, bool visible) {
        section->setVisible(visible);
        if (!visible)
            return;
        section->setGeometry(0, y, gauche, section->height());
        y += section->height();
    };
    place(d->vueSubdivision, shown.subdivision);
    place(d->vueAges, shown.ages);
    place(d->vueInfos, shown.infos);

    // Right column.
    const int droite = d->vueDroite->width();
    y = 0;
    QWidget *temoins = m_temoins->mainView();
    temoins->setVisible(shown.temoins);
    if (shown.temoins) {
        temoins->setGeometry(0, y, droite, int(heights.temoins));
        // The gap of 5 belongs to the witnesses: when they are hidden, the citations start at the
        // top of the column.
        y += int(heights.temoins) + 5;
    }
    QWidget *sources = m_sources->mainView();
    sources->setVisible(shown.sources);
    if (shown.sources)
        sources->setGeometry(0, y, droite, int(heights.sources));

    // Key-view order.
    m_arrayTabulations.clear();
    // The order of this list has meaning beyond Qt's chain. Its last entry is the field whose Tab
    // leads to the person panel, and the handlers for completion and end of editing find the next
    // field by position in it.
    for (const Rules::Field field : Rules::keyOrder(shown)) {
        switch (field) {
        case Rules::Field::Date:
            m_arrayTabulations << d->textFieldDate;
            break;
        case Rules::Field::Heure:
            m_arrayTabulations << d->textFieldHeure;
            break;
        case Rules::Field::Lieu:
            m_arrayTabulations << d->textFieldLieu;
            break;
        case Rules::Field::Subdivision:
            m_arrayTabulations << d->textFieldSubdivision;
            break;
        case Rules::Field::AgeLui:
            m_arrayTabulations << d->textFieldAgeLui;
            break;
        case Rules::Field::AgeElle:
            m_arrayTabulations << d->textFieldAgeElle;
            break;
        }
    }
    // Links neighbours in pairs. Writing the bound as i + 1 keeps the loop from running on a list
    // of none or one.
    for (int i = 0; i + 1 < m_arrayTabulations.size(); ++i)
        QWidget::setTabOrder(m_arrayTabulations.at(i), m_arrayTabulations.at(i + 1));
    // The fields of the hidden sections leave the chain.
    for (QWidget *field : { static_cast<QWidget *>(d->textFieldSubdivision),
             static_cast<QWidget *>(d->textFieldAgeLui), static_cast<QWidget *>(d->textFieldAgeElle) })
        field->setFocusPolicy(m_arrayTabulations.contains(field) ? Qt::StrongFocus : Qt::NoFocus);
}

void KLFlashUnionController::enableControls()
{
    if (d->invalidated || !d->view)
        return;
    d->textFieldAgeLui->setEnabled(true);
    d->textFieldAgeElle->setEnabled(true);
    m_temoins->setAllowAddTemoin(true);
    m_sources->setAllowAddSource(true);
}

void KLFlashUnionController::invalidate()
{
    if (d->invalidated)
        return;
    // Set before anything is taken down, so that resizes and ends of editing caused by the closing
    // itself are ignored. It also makes the second call, from the destructor, return at once.
    d->invalidated = true;
    qApp->removeEventFilter(this);
    m_saisieSource.close();
    if (d->vueGauche)
        d->vueGauche->invalidate();
    if (d->vueDroite)
        d->vueDroite->invalidate();
    // The lists' widgets live in the panel's view: once it is gone, the lists
    // are only dropped.
    if (d->view) {
        if (m_temoins)
            m_temoins->invalidate();
        if (m_sources)
            m_sources->invalidate();
    }
    // controlTextDidChange tests this pointer, so text typed after this point asks for no
    // completion.
    m_document = nullptr;
}

QWidget *KLFlashUnionController::view() const
{
    return d->view;
}

void KLFlashUnionController::changeFieldsFromSaisieZOZ(const QVariantMap &fields)
{
    // Only the keys present are applied; the other fields keep what they hold. The place goes
    // through showLieu so that the identifier, the town and the full text change together.
    if (fields.contains(QStringLiteral("typeUnion")))
        d->popTypeUnion->setCurrentIndex(Rules::clampedIndex(
            fields.value(QStringLiteral("typeUnion")).toLongLong(), d->popTypeUnion->count()));
    if (fields.contains(QStringLiteral("date")))
        d->textFieldDate->setText(
            KLDate::dateTextFromGedcom(fields.value(QStringLiteral("date")).toString(), 7, true, false));
    if (fields.contains(QStringLiteral("lieu")))
        showLieu(fields.value(QStringLiteral("lieu")).toLongLong(), true);
}

void KLFlashUnionController::showLieu(qint64 lieuID, bool withTown)
{
    // This identifier, not the text, is what values() reports as the place. withTown is false
    // after a completion, which leaves the text of the town field as it is. An identifier of 0
    // empties the full place.
    m_idLieuUnion = lieuID;
    const KLLieu lieu(lieuID, m_document);
    if (withTown)
        d->textFieldLieu->setText(lieu.ville());
    d->textFieldLieuComplet->setText(lieuID ? lieu.strLieuComplet() : QString());
}

KLFlashUnionValues KLFlashUnionController::values() const
{
    // A snapshot of the widgets and of the two lists in memory; nothing is saved here.
    KLFlashUnionValues values;
    values.typeUnionIndex = d->popTypeUnion->currentIndex();
    values.statutUnionIndex = d->popStatutUnion->currentIndex();
    KLFlashEventValues &event = values.evenement;
    event.typeEvent = typeEvenementUnion();
    // As typed: the creation turns it into its GEDCOM form.
    event.date = d->textFieldDate->text().trimmed();
    event.heure = d->textFieldHeure->text();
    // 0 unless a place was completed, dropped or set from code, because typing in the town field
    // resets it.
    event.idLieu = m_idLieuUnion;
    event.subdivision = d->textFieldSubdivision->text().trimmed();
    event.ageLui = d->textFieldAgeLui->text().trimmed();
    event.ageElle = d->textFieldAgeElle->text().trimmed();
    event.etatRecherche = int(etatRecherche());
    event.prive = d->btnPrivate->isChecked();
    event.temoins = m_temoins->arrTemoins();
    event.sources = m_sources->arrSources();
    return values;
}

qint64 KLFlashUnionController::typeEvenementUnion() const
{
    // The pop-up's index is turned into an event type in one place, so the values, the witness
    // list and the completion of places agree on the type.
    return Rules::typeEvenementUnion(d->popUnion->currentIndex());
}

qint64 KLFlashUnionController::etatRecherche() const
{
    // Reads the tag that fillPopUp stored with the item, not its position in the menu.
    return d->popActe->currentData().toLongLong();
}

QString KLFlashUnionController::strInfosOwner() const
{
    return m_owner ? m_owner->strConjointsNomPrenomsDatesCourtes() : QString();
}

KLEvenement KLFlashUnionController::newEvent(qint64 type) const
{
    // Gives an event of the document that carries just its type. It serves as context for the
    // lists and the completion, which need an event before the union exists.
    KLEvenement event(m_document);
    event.setEventType(type);
    return event;
}

// --- Actions ---------------------------------------------------------------------------------

void KLFlashUnionController::qzLieuUnion()
{
    // A temporary place is filled with the typed town, so the search works without any place
    // having been chosen. The subdivision is passed separately.
    KLLieu lieu(m_document);
    lieu.setVille(d->textFieldLieu->text());
    if (KLAppController *app = KLAppController::shared())
        app->launchQZ_Lieu(lieu, d->textFieldSubdivision->text());
}

void KLFlashUnionController::changePopUp(QComboBox *popUp)
{
    // The four pop-ups are connected here but only popUnion has an effect; the others are read
    // when values() is called. Choosing the same item again is ignored.
    if (popUp != d->popUnion || popUp->currentIndex() == m_previousMenuSelectedItem)
        return;
    const KLEvenement memoire = newEvent(typeEvenementUnion());
    m_temoins->setCurrentEvent(&memoire);
    m_previousMenuSelectedItem = popUp->currentIndex();
}

void KLFlashUnionController::changeButton()
{
    endEditingAndFocus();
}

void KLFlashUnionController::addTemoins()
{
    // The new witness stays in the list until the window is validated.
    m_temoins->addTemoin();
}

void KLFlashUnionController::popUpWillOpen(QComboBox *popUp)
{
    // Runs on the mouse press, before the menu opens, so that a text being typed is finished
    // first. The index is noted again because code may have changed the selection since the last
    // choice.
    endEditingAndFocus();
    if (popUp == d->popUnion)
        m_previousMenuSelectedItem = popUp->currentIndex();
}

void KLFlashUnionController::endEditingAndFocus()
{
    // The owner, its controller and the window are tested in turn; if one is missing, the call
    // does nothing.
    if (KLWindowController *controller = m_owner ? m_owner->flashWindowController() : nullptr) {
        if (KLWindow *window = controller->window())
            window->endEditingAndFocus();
    }
}

KLListeCompletionController *KLFlashUnionController::completionList() const
{
    KLWindowController *controller = m_owner ? m_owner->flashWindowController() : nullptr;
    // The cast gives null when the window's completion controller is of another class, so each
    // caller tests the result and works without completion.
    return controller ? dynamic_cast<KLListeCompletionController *>(controller->completionsController())
                      : nullptr;
}

QWidget *KLFlashUnionController::ownerWindow() const
{
    KLWindowController *controller = m_owner ? m_owner->flashWindowController() : nullptr;
    return controller ? controller->window() : nullptr;
}

// --- Text fields ---------------------------------------------------------------------------------

void KLFlashUnionController::didBecomeFirstResponder(KLTextField *field)
{
    QWidget *section = field ? field->parentWidget() : nullptr;
    // The section is the direct parent of the field, which for the time is vueHeure and not the
    // whole union section. Fields outside the splitter are left alone, as mapTo needs an ancestor.
    if (!section || !d->scroll || !d->splitVertical || !d->splitVertical->isAncestorOf(field))
        return;
    // The section holding the field comes into view; one taller than the
    // visible part shows from its top, as far down as the field needs.
    QScrollBar *bar = d->scroll->verticalScrollBar();
    const int visible = d->scroll->viewport()->height();
    // Positions are taken relative to the splitter, the scrolled content, so they do not depend on
    // the current scroll and compare directly with the bar's value.
    const int top = section->mapTo(d->splitVertical, QPoint(0, 0)).y();
    const int bottom = top + section->height();
    const int fieldBottom = field->mapTo(d->splitVertical, QPoint(0, 0)).y() + field->height();
    int value = bar->value();
    // Scrolls by the least amount needed, and not at all when the section is already in view. With
    // 100 visible from 0, a section from 142 to 172 gives 172 - 100 = 72.
    if (section->height() <= visible) {
        if (top < value)
            value = top;
        else if (bottom > value + visible)
            value = bottom - visible;
    } else {
        // With the 112 of the union section at the top and 60 visible, the place field ends at 80,
        // so the value is max(0, 80 - 60) = 20: the field's lower edge just shows.
        value = qMax(top, fieldBottom - visible);
    }
    bar->setValue(value);
}

void KLFlashUnionController::controlTextDidBeginEditing(KLTextField *field)
{
    // Reached from eventFilter when a field of the tab order gains focus. The text is kept so that
    // the end of editing can tell a change from a mere visit.
    if (field)
        m_strBeginEditing = field->text();
}

void KLFlashUnionController::controlTextDidChange(KLTextField *field)
{
    // The document is null once the panel is invalidated.
    if (!field || !m_document)
        return;
    int kind = 0;
    KLListeCompletionController *completion = completionList();
    if (field == d->textFieldLieu) {
        kind = 10;
        // Typing forgets the chosen place.
        m_idLieuUnion = 0;
        // The full place goes with the identifier: left in place, it would describe a place that
        // values() no longer reports.
        d->textFieldLieuComplet->clear();
        if (completion)
            completion->setCurrentLieuEvent(newEvent(typeEvenementUnion()));
    } else if (field == d->textFieldSubdivision) {
        kind = 14;
    }
    // Fields other than the place and the subdivision are passed on too, with kind 0.
    if (completion)
        completion->loadCompletionsForField(
            field, kind, m_document, this, qobject_cast<KLWindow *>(ownerWindow()));
    enableControls();
}

bool KLFlashUnionController::textShouldEndEditing(KLTextField *field)
{
    if (!field)
        return true;
    // The date field checks its text itself (alert, then the focus stays).
    if (field == d->textFieldDate || field == d->textFieldHeure)
        return field->textShouldEndEditing();
    KLListeCompletionController *completion = completionList();
    // True lets the editing end. Without a completion list, nothing holds the field back.
    return !completion || completion->textFieldShouldEndEditing(field);
}

void KLFlashUnionController::controlTextDidEndEditing(KLTextField *field)
{
    if (!field || d->invalidated)
        return;
    if (field == d->textFieldDate) {
        // A refused date keeps its field editing: nothing follows from it.
        if (!Rules::isDateAcceptable(field->text()))
            return;
        const QString date = field->text().trimmed();
        // An emptied date closes the time field again, and the weekday below becomes blank through
        // the same path.
        d->textFieldHeure->setEnabled(!date.isEmpty());
        d->textFieldHeure->setDateOfTime(date);
        enableControls();
        // The weekday of the typed date, read as the event's would be (an
        // event never saved shows no date of its own).
        const QString gedcom = KLDate::dateTextWithoutComment(KLDate::dateTextGedcomFromSaisie(date));
        const QString day
            = gedcom.isEmpty() ? QString() : KLDate::dateTextFromGedcom(gedcom, 10, false, true);
        d->labelDayOfWeek->setText(day.isEmpty() ? QString() : QStringLiteral("(%1)").arg(day));
    }
    // Tab from the last field leads to the person panel (eventFilter); the
    // others follow the chain.
    const int next
        = Rules::nextAfterEndEditing(int(m_arrayTabulations.indexOf(field)), int(m_arrayTabulations.size()));
    // A field outside the tab order has index -1 from indexOf. A negative answer means that no
    // next field is to be linked.
    if (next >= 0)
        QWidget::setTabOrder(field, m_arrayTabulations.at(next));
    // The completion list hears of the end only when the text differs from the one noted at the
    // start. The new text is then noted, so a second report of the same edit finds no difference.
    if (field->text() != m_strBeginEditing) {
        if (KLListeCompletionController *completion = completionList())
            completion->fieldDidEndEditing();
    }
    m_strBeginEditing = field->text();
}

void KLFlashUnionController::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    if (field == d->textFieldLieu)
        showLieu(idSelectedElt, false);
    // A field that is not in the tab order gives -1. Otherwise the focus moves on as if Tab had
    // been pressed, unless the rules return no next position.
    const int index = int(m_arrayTabulations.indexOf(qobject_cast<QWidget *>(field)));
    const int next = Rules::nextAfterCompletion(index, int(m_arrayTabulations.size()));
    if (next >= 0)
        m_arrayTabulations.at(next)->setFocus(Qt::TabFocusReason);
}

// --- The lists -------------------------------------------------------------------------------------

void KLFlashUnionController::willPerformActionOnTemoins()
{
    endEditingAndFocus();
}

// The number of witnesses decides, with the options, whether the list shows and how high it is, so
// the columns are laid out again. The owner then refreshes its own controls; the two citation
// handlers below leave that step out.
void KLFlashUnionController::didChooseNewTemoin(const KLLienIndividu &lien)
{
    Q_UNUSED(lien)
    positionneVues();
    if (m_owner)
        m_owner->enableControls();
}

void KLFlashUnionController::removeTemoin(const KLLienIndividu &lien)
{
    Q_UNUSED(lien)
    positionneVues();
    if (m_owner)
        m_owner->enableControls();
}

void KLFlashUnionController::didChooseNewSource(const KLSourceChoice &choice)
{
    Q_UNUSED(choice)
    positionneVues();
}

void KLFlashUnionController::removeLienSource(qint64 codeID)
{
    Q_UNUSED(codeID)
    positionneVues();
}

void KLFlashUnionController::didDoubleClickInSourcesList(const KLCoupleSourceLien &row)
{
    // Over the quick-entry window, itself fake-modal; a window that cannot
    // open ends as a cancelled edit.
    if (!m_saisieSource.window()
        && !m_saisieSource.open(m_document, row.source().codeID(), row.lien().citation(), this,
            KLSaisieSourceOpener::Level::Second))
        retourSaisieSource(std::nullopt);
}

void KLFlashUnionController::retourSaisieSource(const std::optional<QVariantMap> &retour)
{
    // The window is closed before the owner is told. A cancelled edit, or one without CodeID,
    // arrives as source 0, and the owner is called in both cases.
    m_saisieSource.close();
    const qint64 sourceID = retour ? retour->value(QStringLiteral("CodeID")).toLongLong() : 0;
    if (m_owner)
        m_owner->miseAJourSources(sourceID);
}

// --- Mouse and drops ---------------------------------------------------------------------------------

void KLFlashUnionController::didMouseDownInView(KLView *view)
{
    Q_UNUSED(view)
    endEditingAndFocus();
}

Qt::DropAction KLFlashUnionController::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    Q_UNUSED(view)
    if (!sender || d->invalidated)
        return Qt::IgnoreAction;
    // The drag is accepted only if its data yields a record. didDropOnView examines the data
    // again, with dropOrder() in place of validateOrder(), so the kind found there is the one that
    // counts.
    return Rules::recordOf(sender->mimeData(), Rules::validateOrder(), m_document) ? Qt::CopyAction
                                                                                   : Qt::IgnoreAction;
}

void KLFlashUnionController::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    Q_UNUSED(view)
    if (!sender || d->invalidated)
        return;
    const std::optional<Rules::Dropped> dropped
        = Rules::recordOf(sender->mimeData(), Rules::dropOrder(), m_document);
    if (!dropped)
        return;
    // The kind of record decides its destination, not the column it was dropped on: a person joins
    // the witnesses even when released on the left.
    switch (dropped->kind) {
    case Rules::DropKind::Person:
        m_temoins->addTemoinByCode(dropped->codeID);
        break;
    case Rules::DropKind::Source:
        m_sources->addSourceByCode(dropped->codeID);
        break;
    case Rules::DropKind::Place:
        // Nobody typed the town, so it is written here too. setText() sends no textEdited, which
        // lets the identifier survive.
        showLieu(dropped->codeID, true);
        d->textFieldLieu->setFocus(Qt::OtherFocusReason);
        break;
    case Rules::DropKind::None:
        break;
    }
}

bool KLFlashUnionController::eventFilter(QObject *watched, QEvent *event)
{
    // One filter serves the application, the columns, the viewport and the fields, so each branch
    // first checks which object is concerned. Only the Tab branch consumes its event; the others
    // act and let it pass on.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        // Only the pop-ups of the panel's own window end its editing.
        if (auto *popUp = qobject_cast<QComboBox *>(watched);
            popUp && d->view && popUp->window() == d->view->window())
            popUpWillOpen(popUp);
    }
    // The empty list is handled apart because last() requires an element. The pointer compared
    // against is then null, and no watched object matches it.
    if (type == QEvent::KeyPress
        && watched == (m_arrayTabulations.isEmpty() ? nullptr : m_arrayTabulations.last())) {
        const auto *key = static_cast<QKeyEvent *>(event);
        KLListeCompletionController *completion = completionList();
        // Shift+Tab keeps its way backwards, and while the completion list is open Tab is left to
        // it. If the person panel has no field to offer, the key follows Qt's normal chain.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier) && m_owner
            && !(completion && completion->isListVisible())) {
            const QList<QWidget *> indi = m_owner->arrayTabulationsIndi();
            if (!indi.isEmpty() && indi.first()) {
                indi.first()->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    if (type == QEvent::FocusIn) {
        // Limited to fields in the tab order, so focus elsewhere in the application does not
        // overwrite the noted text.
        if (auto *field = qobject_cast<KLTextField *>(watched); field && m_arrayTabulations.contains(field))
            controlTextDidBeginEditing(field);
    }
    // The view may go with its window before the panel.
    if (type == QEvent::Resize && !d->invalidated && d->scroll && d->splitVertical) {
        if (watched == d->scroll->viewport() || watched == d->view) {
            const int visible = d->scroll->viewport()->height();
            // The larger of the two heights wins. A need of 180 in a viewport of 400 gives 400, so
            // the columns fill the view and take drops down to the bottom; a need of 500 gives 500
            // and the panel scrolls.
            d->splitVertical->setMinimumHeight(int(qMax(m_hauteurNecessaire, double(visible))));
        }
        // The columns have no layout of their own, so moving the splitter or resizing the window
        // requires their sections to be placed again.
        if (watched == d->vueGauche || watched == d->vueDroite)
            positionneVues();
    }
    return QObject::eventFilter(watched, event);
}

// --- Widgets -----------------------------------------------------------------------------------------

QComboBox *KLFlashUnionController::popTypeUnion() const
{
    // This getter and those below return what their QPointer holds, so they give null once the
    // view has been destroyed with its window.
    return d->popTypeUnion;
}
QComboBox *KLFlashUnionController::popStatutUnion() const
{
    return d->popStatutUnion;
}
QComboBox *KLFlashUnionController::popUnion() const
{
    return d->popUnion;
}
QComboBox *KLFlashUnionController::popActe() const
{
    return d->popActe;
}
QLabel *KLFlashUnionController::labelTitre() const
{
    return d->labelTitre;
}
QLabel *KLFlashUnionController::labelDayOfWeek() const
{
    return d->labelDayOfWeek;
}
QSplitter *KLFlashUnionController::splitVertical() const
{
    return d->splitVertical;
}
QScrollArea *KLFlashUnionController::scrollView() const
{
    return d->scroll;
}
KLTextField *KLFlashUnionController::textFieldDate() const
{
    return d->textFieldDate;
}
KLTextField *KLFlashUnionController::textFieldHeure() const
{
    return d->textFieldHeure;
}
KLTextField *KLFlashUnionController::textFieldLieu() const
{
    return d->textFieldLieu;
}
KLTextField *KLFlashUnionController::textFieldLieuComplet() const
{
    // Display text only; the chosen place itself is reported by values() as an identifier.
    return d->textFieldLieuComplet;
}
KLTextField *KLFlashUnionController::textFieldSubdivision() const
{
    return d->textFieldSubdivision;
}
KLTextField *KLFlashUnionController::textFieldAgeLui() const
{
    return d->textFieldAgeLui;
}
KLTextField *KLFlashUnionController::textFieldAgeElle() const
{
    return d->textFieldAgeElle;
}
QCheckBox *KLFlashUnionController::btnPrivate() const
{
    return d->btnPrivate;
}
KLView *KLFlashUnionController::vueGauche() const
{
    return d->vueGauche;
}
KLView *KLFlashUnionController::vueDroite() const
{
    return d->vueDroite;
}
QWidget *KLFlashUnionController::vueUnion() const
{
    return d->vueUnion;
}
QWidget *KLFlashUnionController::vueHeure() const
{
    // isVisible() on this view does not tell whether the time option is on, because positionneVues
    // changes its opacity, its mouse handling and the focus policy of its field instead of hiding
    // it.
    return d->vueHeure;
}
QWidget *KLFlashUnionController::vueSubdivision() const
{
    // Unlike the time view, this section and the two below are really hidden when their option is
    // off, and their fields lose their focus policy.
    return d->vueSubdivision;
}
QWidget *KLFlashUnionController::vueAges() const
{
    return d->vueAges;
}
QWidget *KLFlashUnionController::vueInfos() const
{
    return d->vueInfos;
}
