/*
 * Builds and runs the panel that enters one person: identity, birth, death, witness and citation
 * lists, and a media strip. buildFlashIndi() makes the widgets, then awakeFromNib() sets the
 * defaults and connects the fields. Typing goes through controlTextDidChange() to the filter
 * signals and the completion list; the end of an edit goes through controlTextDidEndEditing(),
 * which tidies the text. positionneVues() shows the rows that the options and list sizes call for
 * and rebuilds the tab order, so it runs again when a list changes. values() gathers the entry for
 * the caller, and no person is created here.
 */
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLPrenomUsuelMenu.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/CreationRapide/KLFlashIndiValues.h"
#include "Saisie/FlashIndi/KLFlashIndiDrop.h"
#include "Saisie/FlashIndi/KLFlashIndiLayout.h"
#include "Saisie/FlashIndi/KLFlashIndiRules.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using KLFlashIndiLayout::Field;
using KLFlashIndiLayout::Row;

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

qint64 userInteger(const char *key)
{
    return KLUserDefaults::standardUserDefaults().integerForKey(QLatin1String(key));
}

// The completion kinds of the panel's fields (0: none).
int completionKind(const KLFlashIndiController &panel, const QLineEdit *field)
{
    // The number tells loadCompletionsForField() what to suggest. Birth and death share one kind
    // for their towns (10) and one for their subdivisions (14). Fields not tested here, such as
    // the dates, the times, the sex and the user number, end at 0.
    if (field == panel.textFieldPrefixe())
        return 1;
    if (field == panel.textFieldNom())
        return 2;
    if (field == panel.textFieldSuffixe())
        return 3;
    if (field == panel.textFieldPrenoms())
        return 4;
    if (field == panel.textFieldSurnom())
        return 5;
    if (field == panel.textFieldProfession())
        return 6;
    if (field == panel.textFieldTitre())
        return 7;
    if (field == panel.textFieldNaisLieu() || field == panel.textFieldDecesLieu())
        return 10;
    if (field == panel.textFieldNaisSubdivision() || field == panel.textFieldDecesSubdivision())
        return 14;
    if (field == panel.textFieldDecesCause())
        return 26;
    return 0;
}

// The badge of the display-options button, drawn here: three dots.
QIcon optionsBadge()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 90));
    // The centres fall at x = 4, 10 and 16 with a radius of 2, on the middle line of the 20-pixel
    // square, so the dots are evenly spread.
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(4 + 6 * i, 10), 2, 2);
    return QIcon(pixmap);
}

QWidget *newRow(QWidget *parent, const QString &name)
{
    auto *row = new QWidget(parent);
    // The object name is the key by which rowView() finds the row again, so it must match the
    // table in rowWidget().
    row->setObjectName(name);
    return row;
}

// The property of the labels at the left of the rows, which share one
// width: the widest of their texts, never less than the usual one.
constexpr char kColonneLabels[] = "klColonneLabels";

QLabel *columnLabel(const QString &text, QWidget *parent, int labelWidth)
{
    auto *label = new QLabel(text, parent);
    // Marks the label for the pass at the end of buildFlashIndi(), which widens the marked labels
    // to one common width. A label made without this mark keeps its own width and falls out of
    // line.
    label->setProperty(kColonneLabels, true);
    label->setMinimumWidth(labelWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A row of a label and a field.
QWidget *fieldRow(QWidget *parent, const QString &name, const char *labelKey, QWidget *field, int labelWidth)
{
    QWidget *row = newRow(parent, name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 1, 4, 1);
    auto *label = columnLabel(loc(labelKey), row, labelWidth);
    // The buddy link lets a mnemonic in the label's text move the focus to the field.
    label->setBuddy(field);
    field->setParent(row);
    // The label is item 0 of the layout and the field item 1. The sex row counts on this order
    // when it changes the stretch of item 1.
    layout->addWidget(label);
    layout->addWidget(field, 1);
    return row;
}

KLTextField *newField(const QString &name)
{
    // Made without a parent: the caller has to put the field in a row, which then owns and deletes
    // it.
    auto *field = new KLTextField;
    field->setObjectName(name);
    // At the height of a line from the start: an inner button takes a square
    // of the field's height, which the size of a widget never laid out would
    // make as wide as a window and the panel with it.
    field->resize(field->sizeHint());
    return field;
}

QLabel *newBand(QWidget *parent)
{
    auto *band = new QLabel(parent);
    band->setObjectName(QStringLiteral("imgViewBandeau"));
    band->setPixmap(QPixmap(QStringLiteral(":/data/Images/BandeauClair.png")));
    band->setScaledContents(true);
    band->setFixedHeight(22);
    // An ignored width keeps the picture's own width out of the layout. The band is stretched to
    // the row instead of pushing the panel wider.
    band->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return band;
}

void fillPopUp(QComboBox *popUp, const std::initializer_list<const char *> &keys)
{
    // Each item carries its position as its data, counted from 0, so index and data agree. Some
    // readers take the data (the signature, the record search) and others the index (the
    // filiation, the event types). The order of the keys therefore fixes the values handed over: a
    // key inserted in the middle would shift the ones after it.
    int tag = 0;
    for (const char *key : keys)
        popUp->addItem(loc(key), tag++);
}

constexpr int kLabelWidth = 90;

// A padlock drawn for the sex lock, closed when the button is down and open
// otherwise, so that it shows whatever fonts the desktop has.
QPixmap padlock(bool closed, const QColor &colour)
{
    // The picture holds 32 by 32 real pixels but is drawn in units of 16 by 16, so it stays sharp
    // on a dense screen. The coordinates below are in the 16-unit square.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1.6);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The shackle: an arch over the body, its right leg lifted when open.
    const QRectF arch(4.5, 1.5, 7.0, 8.0);
    if (closed) {
        // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse. The arch's box runs from y = 1.5 to 9.5, so the half ends at y = 5.5, where
        // both legs start.
        painter.drawArc(arch, 0, 180 * 16);
        painter.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 8.0));
        painter.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 8.0));
    } else {
        // Raised by 1.5, the arch ends at y = 4.0. The left leg is drawn from there down to the
        // body, and the missing right leg leaves the gap that reads as open.
        painter.drawArc(arch.translated(0, -1.5), 0, 180 * 16);
        painter.drawLine(QPointF(4.5, 4.0), QPointF(4.5, 8.0));
    }
    // The body comes last: its top edge at y = 7.5 covers the ends of the legs, which reach y =
    // 8.0.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(2.5, 7.5, 11.0, 7.5), 1.5, 1.5);
    return pixmap;
}

// Posted by a media strip's view (the sender) on a mouse press in it.
constexpr QLatin1String kMediaViewerMouseDown("KLMediaViewerControllerMouseDown");

} // namespace

// --- Set-up -----------------------------------------------------------------------------

KLFlashIndiController::KLFlashIndiController(
    KLFlashIndiOwner *mainController, MyDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_mainController(mainController)
    , m_newIndi(document)
{
    // -1 is the code of a person who does not exist yet. The media strip gets it as its owner and
    // values() returns it as mediaOwner, so media hung during the entry can be found again. It
    // must be set before awakeFromNib(), which passes it on to the strip.
    m_newIndi.setCodeID(-1);
    buildFlashIndi();
    awakeFromNib();
}

KLFlashIndiController::~KLFlashIndiController()
{
    // The observer and the lists are shut down while the members they use still exist. The witness
    // lists are then freed before the scroll area that may hold their views. The scroll area is
    // deleted here only when it has no parent, because a parent widget deletes it itself.
    invalidate();
    m_naissanceTemoinsOwned.reset();
    m_decesTemoinsOwned.reset();
    if (m_scroll && !m_scroll->parent())
        delete m_scroll.data();
}

void KLFlashIndiController::invalidate()
{
    // Once only, and not after the window has taken the panel's widgets with it.
    if (m_invalidated)
        return;
    // Set before the work, so that a call coming back during the shutdown, or the later one from
    // the destructor, returns at once.
    m_invalidated = true;
    KLNotificationCenter::defaultCenter().removeObserver(this);
    m_saisieSource.close();
    // When the panel has already gone with its window, only the two links are dropped. The media
    // strip and the lists had their views inside the panel and are left alone.
    if (!m_vuePrincipale) {
        m_mainController = nullptr;
        m_document.clear();
        return;
    }
    if (m_vuePrincipale)
        m_vuePrincipale->invalidate();
    if (m_mediaViewer) {
        // The strip is told to stop and then freed while its container still exists.
        m_mediaViewer->invalidate();
        m_mediaViewer.reset();
    }
    for (KLTemoinsController *list : { m_naissanceTemoins, m_decesTemoins }) {
        if (list)
            list->invalidate();
    }
    for (KLSourceEventController *list : { m_naissanceSources, m_decesSources }) {
        if (list)
            list->invalidate();
    }
    // Cleared last, so that mainDocument() and the owner still answer while the lists are being
    // invalidated.
    m_mainController = nullptr;
    m_document.clear();
}

QWidget *KLFlashIndiController::view() const
{
    return m_scroll;
}

QWidget *KLFlashIndiController::rowView(const QString &name) const
{
    // The search goes through all levels of the panel, and the result is null once the panel is
    // gone or when no widget bears the name.
    return m_vuePrincipale ? m_vuePrincipale->findChild<QWidget *>(name) : nullptr;
}

MyDocument *KLFlashIndiController::mainDocument() const
{
    return m_document;
}

// The layout "FlashIndi": the identity band, the identity rows beside the
// media strip, then the birth block and the death block with their lists.
void KLFlashIndiController::buildFlashIndi()
{
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("FlashIndi"));
    // The panel follows the width of the scroll area and only its height scrolls. With the
    // horizontal bar off, anything too wide would be cut, which is why positionneVues() gives the
    // scroll area a minimum width.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_vuePrincipale = new KLView;
    m_vuePrincipale->setObjectName(QStringLiteral("vuePrincipale"));
    // The panel's width is the window's: its rows never push it wider.
    m_vuePrincipale->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_vuePrincipale->setMinimumWidth(1);
    // From here the scroll area owns the panel, so deleting the one deletes the other.
    m_scroll->setWidget(m_vuePrincipale);
    auto *main = new QVBoxLayout(m_vuePrincipale);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // Identity band with the options button.
    QWidget *identite = newRow(m_vuePrincipale, QStringLiteral("vueIdentite"));
    auto *identiteLayout = new QGridLayout(identite);
    identiteLayout->setContentsMargins(0, 0, 0, 0);
    // The band spans the three columns of row 0, and the title and the button go into the same
    // row. Added later, they lie on top of the band. The empty middle column takes the spare width
    // and holds them apart.
    identiteLayout->addWidget(newBand(identite), 0, 0, 1, 3);
    auto *identiteTitre = new QLabel(loc("KLLOC_FLASHINDI_IDENTITE"), identite);
    QFont bold = identiteTitre->font();
    bold.setBold(true);
    identiteTitre->setFont(bold);
    identiteLayout->addWidget(identiteTitre, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    identiteLayout->setColumnStretch(1, 1);
    m_popBtnOptionsIdentite = new QToolButton(identite);
    m_popBtnOptionsIdentite->setObjectName(QStringLiteral("popBtnOptionsIdentite"));
    m_popBtnOptionsIdentite->setIcon(optionsBadge());
    m_popBtnOptionsIdentite->setIconSize(QSize(10, 10));
    m_popBtnOptionsIdentite->setAutoRaise(true);
    m_popBtnOptionsIdentite->setPopupMode(QToolButton::InstantPopup);
    m_popBtnOptionsIdentite->setToolTip(loc("KLLOC_FLASHINDI_OPTIONS"));
    identiteLayout->addWidget(m_popBtnOptionsIdentite, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    main->addWidget(identite);

    // Identity rows, with the media strip on their right.
    auto *haut = new QHBoxLayout;
    haut->setSpacing(0);
    auto *lignes = new QVBoxLayout;
    lignes->setSpacing(0);
    // The fields have no parent until fieldRow() takes each of them into its row below.
    m_textFieldNom = newField(QStringLiteral("textFieldNom"));
    m_textFieldPrefixe = newField(QStringLiteral("textFieldPrefixe"));
    m_textFieldSuffixe = newField(QStringLiteral("textFieldSuffixe"));
    m_textFieldPrenoms = newField(QStringLiteral("textFieldPrenoms"));
    m_textFieldSurnom = newField(QStringLiteral("textFieldSurnom"));
    m_textFieldSexe = newField(QStringLiteral("textFieldSexe"));
    m_textFieldProfession = newField(QStringLiteral("textFieldProfession"));
    m_textFieldTitre = newField(QStringLiteral("textFieldTitre"));
    m_textFieldNumeroUtilisateur = newField(QStringLiteral("textFieldNumeroUtilisateur"));
    lignes->addWidget(fieldRow(
        m_vuePrincipale, QStringLiteral("vueNom"), "KLLOC_FLASHINDI_NOM", m_textFieldNom, kLabelWidth));
    lignes->addWidget(fieldRow(m_vuePrincipale, QStringLiteral("vuePrefixe"), "KLLOC_FLASHINDI_PREFIXE",
        m_textFieldPrefixe, kLabelWidth));
    lignes->addWidget(fieldRow(m_vuePrincipale, QStringLiteral("vueSuffixe"), "KLLOC_FLASHINDI_SUFFIXE",
        m_textFieldSuffixe, kLabelWidth));
    lignes->addWidget(fieldRow(m_vuePrincipale, QStringLiteral("vuePrenoms"), "KLLOC_FLASHINDI_PRENOMS",
        m_textFieldPrenoms, kLabelWidth));
    lignes->addWidget(fieldRow(m_vuePrincipale, QStringLiteral("vueSurnom"), "KLLOC_FLASHINDI_SURNOM",
        m_textFieldSurnom, kLabelWidth));
    QWidget *vueSexe = fieldRow(
        m_vuePrincipale, QStringLiteral("vueSexe"), "KLLOC_FLASHINDI_SEXE", m_textFieldSexe, kLabelWidth);
    m_textFieldSexe->setMaximumWidth(50);
    // fieldRow() gives its row a QHBoxLayout, so this cast holds as long as that function keeps
    // doing so.
    auto *sexeLayout = static_cast<QHBoxLayout *>(vueSexe->layout());
    m_btnLockSexe = new QPushButton(vueSexe);
    m_btnLockSexe->setObjectName(QStringLiteral("btnLockSexe"));
    m_btnLockSexe->setCheckable(true);
    m_btnLockSexe->setFlat(true);
    {
        // The two states of the button carry their own picture: Off shows the open padlock and On
        // the closed one, so Qt switches them without any code here.
        const QColor colour = m_btnLockSexe->palette().color(QPalette::ButtonText);
        QIcon icon;
        icon.addPixmap(padlock(false, colour), QIcon::Normal, QIcon::Off);
        icon.addPixmap(padlock(true, colour), QIcon::Normal, QIcon::On);
        m_btnLockSexe->setIcon(icon);
        m_btnLockSexe->setIconSize(QSize(16, 16));
    }
    m_btnLockSexe->setToolTip(loc("KLLOC_FLASHINDI_LOCK_SEXE"));
    // A click on the padlock must not take the focus, since losing it would end the edit in
    // progress in a field.
    m_btnLockSexe->setFocusPolicy(Qt::NoFocus);
    m_btnLockSexe->hide();
    // Takes back the stretch that fieldRow() gave the field. The sex field then stays at 50 pixels
    // at most with the padlock right beside it, and the stretch added at the end fills the rest of
    // the row.
    sexeLayout->setStretch(1, 0);
    sexeLayout->addWidget(m_btnLockSexe);
    sexeLayout->addStretch(1);
    lignes->addWidget(vueSexe);
    lignes->addWidget(fieldRow(m_vuePrincipale, QStringLiteral("vueProfession"), "KLLOC_FLASHINDI_PROFESSION",
        m_textFieldProfession, kLabelWidth));
    lignes->addWidget(fieldRow(
        m_vuePrincipale, QStringLiteral("vueTitre"), "KLLOC_FLASHINDI_TITRE", m_textFieldTitre, kLabelWidth));
    lignes->addWidget(fieldRow(m_vuePrincipale, QStringLiteral("vueNumeroUtilisateur"),
        "KLLOC_FLASHINDI_NUMERO_UTILISATEUR", m_textFieldNumeroUtilisateur, kLabelWidth));

    // Identity details: the flags, signature and filiation.
    QWidget *infos = newRow(m_vuePrincipale, QStringLiteral("vueInfosIdentite"));
    auto *infosLayout = new QGridLayout(infos);
    // A provisional left margin of 90 + 10 = 100 pixels. It is set again at the end of this
    // function, once the real width of the label column is known.
    infosLayout->setContentsMargins(kLabelWidth + 10, 1, 4, 1);
    m_btnConfidentiel = new QCheckBox(loc("KLLOC_FLASHINDI_CONFIDENTIEL"), infos);
    m_btnMarque = new QCheckBox(loc("KLLOC_FLASHINDI_MARQUE"), infos);
    m_btnSecondaire = new QCheckBox(loc("KLLOC_FLASHINDI_SECONDAIRE"), infos);
    m_btnSansPosterite = new QCheckBox(loc("KLLOC_FLASHINDI_SANS_POSTERITE"), infos);
    m_btnSansAlliance = new QCheckBox(loc("KLLOC_FLASHINDI_SANS_ALLIANCE"), infos);
    m_btnConfidentiel->setObjectName(QStringLiteral("btnConfidentiel"));
    m_btnMarque->setObjectName(QStringLiteral("btnMarque"));
    m_btnSecondaire->setObjectName(QStringLiteral("btnSecondaire"));
    m_btnSansPosterite->setObjectName(QStringLiteral("btnSansPosterite"));
    m_btnSansAlliance->setObjectName(QStringLiteral("btnSansAlliance"));
    infosLayout->addWidget(m_btnConfidentiel, 0, 0);
    infosLayout->addWidget(m_btnMarque, 0, 1);
    infosLayout->addWidget(m_btnSecondaire, 0, 2);
    infosLayout->addWidget(m_btnSansPosterite, 1, 0);
    infosLayout->addWidget(m_btnSansAlliance, 1, 1);
    m_popSignature = new QComboBox(infos);
    m_popSignature->setObjectName(QStringLiteral("popSignature"));
    // By their order the items give 0, 1 and 2 as the values of signature().
    fillPopUp(m_popSignature,
        { "KLLOC_PREFS_SIGNATURE_INCONNUE", "KLLOC_PREFS_SIGNATURE_OUI", "KLLOC_PREFS_SIGNATURE_NON" });
    m_popFiliation = new QComboBox(infos);
    m_popFiliation->setObjectName(QStringLiteral("popFiliation"));
    fillPopUp(m_popFiliation,
        { "KLLOC_FILIATION_LEGITIME", "KLLOC_FILIATION_NATUREL", "KLLOC_FILIATION_RECONNU",
            "KLLOC_FILIATION_LEGITIME2", "KLLOC_FILIATION_TROUVE", "KLLOC_FILIATION_ADOPTE",
            "KLLOC_FILIATION_ADULTERIN", "KLLOC_FILIATION_MORTNE" });
    // Signature and filiation, each on its own line so that both languages fit.
    int line = 2;
    for (const auto &[key, popUp] : { std::pair { "KLLOC_FLASHINDI_SIGNATURE", m_popSignature },
             std::pair { "KLLOC_FLASHINDI_FILIATION", m_popFiliation } }) {
        auto *pop = new QHBoxLayout;
        pop->addWidget(new QLabel(loc(key), infos));
        popUp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        pop->addWidget(popUp);
        pop->addStretch(1);
        infosLayout->addLayout(pop, line++, 0, 1, 3);
    }
    lignes->addWidget(infos);
    lignes->addStretch(1);
    haut->addLayout(lignes, 1);

    m_vueMedias = newRow(m_vuePrincipale, QStringLiteral("vueMedias"));
    // A fixed width leaves the remaining room to the identity rows, whatever the strip contains.
    m_vueMedias->setFixedWidth(110);
    m_vueMedias->setMinimumHeight(90);
    haut->addWidget(m_vueMedias, 0, Qt::AlignTop);
    main->addLayout(haut);

    // Both calls add to the same column, so their order is the order on the screen. zoneAt()
    // counts on the death block lying below the birth block.
    buildEventBlock(true, main);
    buildEventBlock(false, main);
    main->addStretch(1);

    // The labels at the left of the rows take the widest of their texts in
    // the language shown, and the flags stay in line with the fields.
    const QList<QLabel *> labels = m_vuePrincipale->findChildren<QLabel *>();
    // The search starts at 90 pixels and only grows. If the widest marked label asks for 118
    // pixels, each marked label gets 118 and the check boxes start at 128. This has to run after
    // both event blocks are built, or their labels would be missed.
    int labelColumn = kLabelWidth;
    for (const QLabel *label : labels) {
        if (label->property(kColonneLabels).toBool())
            labelColumn = std::max(labelColumn, label->sizeHint().width());
    }
    for (QLabel *label : labels) {
        if (label->property(kColonneLabels).toBool())
            label->setMinimumWidth(labelColumn);
    }
    infosLayout->setContentsMargins(labelColumn + 10, 1, 4, 1);
}

// One event block: its band with the type pop-up, the date row (date,
// weekday, time and, for the death, age), the place row, the subdivision,
// the details (record search and private flag) and the two lists.
void KLFlashIndiController::buildEventBlock(bool naissance, QVBoxLayout *main)
{
    // The prefix starts the object names of the block's rows: "vueNaissance" with "Infos" gives
    // "vueNaissanceInfos", as listed in rowWidget(). A name that differed there would leave the
    // row neither shown, hidden nor measured by positionneVues().
    const QString prefix = naissance ? QStringLiteral("vueNaissance") : QStringLiteral("vueDeces");
    QWidget *vue = newRow(m_vuePrincipale, prefix);
    auto *layout = new QGridLayout(vue);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->setVerticalSpacing(2);
    QLabel *band = newBand(vue);
    layout->addWidget(band, 0, 0, 1, 2);
    auto *popType = new QComboBox(vue);
    popType->setObjectName(naissance ? QStringLiteral("popTypeNaissance") : QStringLiteral("popTypeDeces"));
    if (naissance)
        fillPopUp(
            popType, { "KLLOC_PREFS_EVENT_NAISSANCE_NAISSANCE", "KLLOC_PREFS_EVENT_NAISSANCE_BAPTEME" });
    else
        fillPopUp(popType, { "KLLOC_PREFS_EVENT_DECES_DECES", "KLLOC_PREFS_EVENT_DECES_INHUMATION" });
    // Placed in the same cells as the band and added after it, so the pop-up lies over the
    // picture.
    layout->addWidget(popType, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);

    // The date row: date, weekday, time block, age block.
    QLabel *dateLabel = columnLabel(loc("KLLOC_FLASHINDI_DATE"), vue, kLabelWidth);
    layout->addWidget(dateLabel, 1, 0);
    auto *dateRow = new QHBoxLayout;
    dateRow->setSpacing(int(KLFlashIndiLayout::kEcartListe));
    KLTextField *date
        = newField(naissance ? QStringLiteral("textFieldNaisDate") : QStringLiteral("textFieldDecesDate"));
    date->setParent(vue);
    auto *dayOfWeek = new QLabel(vue);
    dayOfWeek->setObjectName(
        naissance ? QStringLiteral("labelNaisDayOfWeek") : QStringLiteral("labelDecesDayOfWeek"));
    dateRow->addWidget(date, 1);
    dateRow->addWidget(dayOfWeek);
    QWidget *heureBlock
        = newRow(vue, naissance ? QStringLiteral("vueNaisHeure") : QStringLiteral("vueDecesHeure"));
    auto *heureLayout = new QHBoxLayout(heureBlock);
    heureLayout->setContentsMargins(0, 0, 0, 0);
    auto *heureLabel = new QLabel(loc("KLLOC_FLASHINDI_HEURE"), heureBlock);
    heureLabel->setObjectName(QStringLiteral("labelHeure"));
    KLTextField *heure
        = newField(naissance ? QStringLiteral("textFieldNaisHeure") : QStringLiteral("textFieldDecesHeure"));
    heure->setParent(heureBlock);
    heure->setFixedWidth(60);
    heureLayout->addWidget(heureLabel);
    heureLayout->addWidget(heure);
    dateRow->addWidget(heureBlock);
    // Stays null for the birth. Only the death branch at the end stores it in a member.
    QWidget *ageBlock = nullptr;
    if (!naissance) {
        ageBlock = newRow(vue, QStringLiteral("vueDecesAge"));
        auto *ageLayout = new QHBoxLayout(ageBlock);
        ageLayout->setContentsMargins(0, 0, 0, 0);
        ageLayout->addWidget(new QLabel(loc("KLLOC_FLASHINDI_AGE"), ageBlock));
        m_textFieldDecesAge = newField(QStringLiteral("textFieldDecesAge"));
        m_textFieldDecesAge->setParent(ageBlock);
        m_textFieldDecesAge->setFixedWidth(60);
        ageLayout->addWidget(m_textFieldDecesAge);
        dateRow->addWidget(ageBlock);
    }
    layout->addLayout(dateRow, 1, 1);

    // The place row: town, look-up button, the chosen place in full.
    QLabel *lieuLabel = columnLabel(loc("KLLOC_FLASHINDI_LIEU"), vue, kLabelWidth);
    layout->addWidget(lieuLabel, 2, 0);
    auto *lieuRow = new QHBoxLayout;
    KLTextField *lieu
        = newField(naissance ? QStringLiteral("textFieldNaisLieu") : QStringLiteral("textFieldDecesLieu"));
    lieu->setParent(vue);
    lieu->setRemoveAutoCompletion(true);
    lieu->setShowTooltipWhenTruncated(false);
    auto *qz = new QToolButton(vue);
    qz->setObjectName(naissance ? QStringLiteral("btnQZLieuNaissance") : QStringLiteral("btnQZLieuDeces"));
    qz->setText(QStringLiteral("?"));
    qz->setToolTip(loc("KLLOC_FLASHINDI_QZ_LIEU"));
    // Without focus the button leaves the town field in its edit, so a click does not make it
    // settle the place first.
    qz->setFocusPolicy(Qt::NoFocus);
    auto *lieuComplet = new QLabel(vue);
    lieuComplet->setObjectName(
        naissance ? QStringLiteral("textFieldNaisLieuComplet") : QStringLiteral("textFieldDecesLieuComplet"));
    // The full name of a place can be long. With an ignored width it is cut at the edge instead of
    // widening the panel, and it shares the row with the town field in the proportion 3 to 2.
    lieuComplet->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont small = lieuComplet->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    lieuComplet->setFont(small);
    lieuRow->addWidget(lieu, 2);
    lieuRow->addWidget(qz);
    lieuRow->addWidget(lieuComplet, 3);
    layout->addLayout(lieuRow, 2, 1);
    layout->setColumnStretch(1, 1);
    main->addWidget(vue);

    // Subdivision, details, cause.
    KLTextField *subdivision = newField(
        naissance ? QStringLiteral("textFieldNaisSubdivision") : QStringLiteral("textFieldDecesSubdivision"));
    main->addWidget(fieldRow(m_vuePrincipale, prefix + QStringLiteral("Subdivision"),
        "KLLOC_FLASHINDI_SUBDIVISION", subdivision, kLabelWidth));
    QWidget *details = newRow(m_vuePrincipale, prefix + QStringLiteral("Infos"));
    auto *detailsLayout = new QHBoxLayout(details);
    detailsLayout->setContentsMargins(4, 1, 4, 1);
    QLabel *acteLabel = columnLabel(loc("KLLOC_FLASHINDI_RECHERCHE_ACTE"), details, kLabelWidth);
    auto *acte = new QComboBox(details);
    acte->setObjectName(naissance ? QStringLiteral("popUpNaissanceActe") : QStringLiteral("popUpDecesActe"));
    // The data of the items are 0, 1 and 2. awakeFromNib() looks the preference up among these
    // data, and values() hands them over as the state of the search.
    fillPopUp(acte,
        { "KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE",
            "KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE",
            "KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE" });
    auto *prive = new QCheckBox(loc("KLLOC_FLASHINDI_PRIVE"), details);
    prive->setObjectName(
        naissance ? QStringLiteral("btnNaissancePrivate") : QStringLiteral("btnDecesPrivate"));
    detailsLayout->addWidget(acteLabel);
    detailsLayout->addWidget(acte);
    detailsLayout->addWidget(prive);
    detailsLayout->addStretch(1);
    main->addWidget(details);
    if (!naissance) {
        m_textFieldDecesCause = newField(QStringLiteral("textFieldDecesCause"));
        main->addWidget(fieldRow(m_vuePrincipale, QStringLiteral("vueDecesCause"), "KLLOC_FLASHINDI_CAUSE",
            m_textFieldDecesCause, kLabelWidth));
    }

    // The witness and citation lists, indented.
    auto *temoins = new KLTemoinsController(this, false);
    (naissance ? m_naissanceTemoinsOwned : m_decesTemoinsOwned).reset(temoins);
    auto *sources = new KLSourceEventController(this, false, this);
    QWidget *temoinsRow = newRow(m_vuePrincipale, prefix + QStringLiteral("Temoins"));
    auto *temoinsLayout = new QVBoxLayout(temoinsRow);
    temoinsLayout->setContentsMargins(int(KLFlashIndiLayout::kRetraitListe), 0,
        int(KLFlashIndiLayout::kMargeDroiteListe), int(KLFlashIndiLayout::kEcartListe));
    // Moving the list's view into the row lets positionneVues() show or hide the list together
    // with its margins.
    temoins->mainView()->setParent(temoinsRow);
    temoinsLayout->addWidget(temoins->mainView());
    QWidget *sourcesRow = newRow(
        m_vuePrincipale, naissance ? QStringLiteral("vueNaissanceSource") : QStringLiteral("vueDecesSource"));
    auto *sourcesLayout = new QVBoxLayout(sourcesRow);
    sourcesLayout->setContentsMargins(int(KLFlashIndiLayout::kRetraitListe), 0,
        int(KLFlashIndiLayout::kMargeDroiteListe), int(KLFlashIndiLayout::kEcartListe));
    sources->mainView()->setParent(sourcesRow);
    sourcesLayout->addWidget(sources->mainView());
    main->addWidget(temoinsRow);
    main->addWidget(sourcesRow);

    // Up to this point both blocks work on local names, and here they go to the members of their
    // own block. The rest of the class uses most of these members without testing them, so a
    // widget added above needs its line in each branch that uses it.
    if (naissance) {
        m_popTypeNaissance = popType;
        m_textFieldNaisDate = date;
        m_labelNaisDayOfWeek = dayOfWeek;
        m_labelNaisHeure = heureLabel;
        m_textFieldNaisHeure = heure;
        m_textFieldNaisLieu = lieu;
        m_textFieldNaisLieuComplet = lieuComplet;
        m_textFieldNaisSubdivision = subdivision;
        m_popUpNaissanceActe = acte;
        m_btnNaissancePrivate = prive;
        m_naissanceTemoins = temoins;
        m_naissanceSources = sources;
        m_bandeauNaissance = band;
        m_vueNaisHeure = heureBlock;
        connect(qz, &QToolButton::clicked, this, [this] { qzLieuNaissance(); });
    } else {
        m_popTypeDeces = popType;
        m_textFieldDecesDate = date;
        m_labelDecesDayOfWeek = dayOfWeek;
        m_textFieldDecesHeure = heure;
        m_textFieldDecesLieu = lieu;
        m_textFieldDecesLieuComplet = lieuComplet;
        m_textFieldDecesSubdivision = subdivision;
        m_popUpDecesActe = acte;
        m_btnDecesPrivate = prive;
        m_decesTemoins = temoins;
        m_decesSources = sources;
        m_bandeauDeces = band;
        m_vueDecesHeure = heureBlock;
        m_vueDecesAge = ageBlock;
        connect(qz, &QToolButton::clicked, this, [this] { qzLieuDeces(); });
    }
}

QList<KLTextField *> KLFlashIndiController::allFields() const
{
    // The fields that wireControls() connects, including those the display options hide. A field
    // left out would get no delegate, no event filter and no edit signals. The tab order does not
    // come from this list but from positionneVues().
    return { m_textFieldNom, m_textFieldPrefixe, m_textFieldSuffixe, m_textFieldPrenoms, m_textFieldSurnom,
        m_textFieldSexe, m_textFieldProfession, m_textFieldTitre, m_textFieldNumeroUtilisateur,
        m_textFieldNaisDate, m_textFieldNaisHeure, m_textFieldNaisLieu, m_textFieldNaisSubdivision,
        m_textFieldDecesDate, m_textFieldDecesHeure, m_textFieldDecesAge, m_textFieldDecesLieu,
        m_textFieldDecesSubdivision, m_textFieldDecesCause };
}

void KLFlashIndiController::awakeFromNib()
{
    // Main view: drops of records, mouse-downs end the editing.
    m_vuePrincipale->setAcceptsDrop(true);
    m_vuePrincipale->setCheckDelegateOnDraggingUpdate(true);
    m_vuePrincipale->setAcceptDrops(true);
    // As delegate, this controller receives the panel's mouse presses in didMouseDownInView() and
    // its drags in validateDropOnView() and didDropOnView().
    m_vuePrincipale->setADelegate(this);
    if (m_mainController)
        m_popBtnOptionsIdentite->setMenu(m_mainController->menuOptions());

    m_textFieldPrenoms->setButtonImage(QStringLiteral("Fleche_bouton_12"), [this] { openMenuPrenomUsuel(); });
    m_textFieldPrenoms->setHideButton(2);
    m_textFieldPrenoms->setButtonToolTipStr(loc("KLLOC__PRENOM_USUEL_PROMPT"));
    m_textFieldSexe->setText(KLIndividu::stringBySexe(KLIndividu::kSexeIndetermine));
    installFormatters();

    // A stored preference may not fit the menu, and an index beyond its items would leave the
    // pop-up with nothing selected, hence the clamping.
    m_popSignature->setCurrentIndex(
        KLFlashIndiRules::clampMenuIndex(userInteger("KLPrefsDefaultSignature"), m_popSignature->count()));
    m_popTypeNaissance->setCurrentIndex(KLFlashIndiRules::clampMenuIndex(
        userInteger("KLPrefsDefaultEventNaissance"), m_popTypeNaissance->count()));
    m_popTypeDeces->setCurrentIndex(
        KLFlashIndiRules::clampMenuIndex(userInteger("KLPrefsDefaultEventDeces"), m_popTypeDeces->count()));
    for (QComboBox *acte : { m_popUpNaissanceActe, m_popUpDecesActe }) {
        // This preference is matched against the items' data, not their position. findData() gives
        // -1 when no item carries the value, and the first item is then chosen.
        const int at = acte->findData(int(userInteger("KLPrefsDefaultRechercheSource")));
        acte->setCurrentIndex(at < 0 ? 0 : at);
    }
    for (KLTextField *date : { m_textFieldNaisDate, m_textFieldDecesDate }) {
        date->setValidationSaisieDate(true);
        date->setShowTooltipWhenTruncated(false);
    }
    for (KLTextField *heure : { m_textFieldNaisHeure, m_textFieldDecesHeure }) {
        heure->setValidationSaisieHeure(true);
        heure->setShowTooltipWhenTruncated(false);
        // A time needs a date: the field opens once its date is filled in.
        heure->setEnabled(false);
    }

    // The lists: an event of each block, rows in memory.
    const auto setUpLists
        = [this](KLTemoinsController *temoins, KLSourceEventController *sources, qint64 type) {
              KLEvenement event(m_document);
              event.setEventType(type);
              temoins->setCurrentEvent(&event);
              temoins->setArrTemoins({});
              temoins->btnNavigate()->hide();
              sources->setCurrentEvent(event);
              sources->setArrSources({});
          };
    // The event types are read from the pop-ups, so the preferences above must already have been
    // applied to them.
    setUpLists(m_naissanceTemoins, m_naissanceSources, typeEventNaissance());
    setUpLists(m_decesTemoins, m_decesSources, typeEventDeces());

    // The media strip hangs the media of the person being entered on the
    // temporary owner until it is created.
    if (m_document) {
        m_mediaViewer = KLDocumentSubsystemFactory::current().createMediaViewerInModalWindow(
            *m_document, 0, m_vueMedias);
        // The factory may give no viewer, and the panel then works without a media strip.
        if (m_mediaViewer) {
            m_mediaViewer->changeDragTypes(
                { QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list") });
            m_mediaViewer->setProprietaire(m_newIndi.codeID());
        }
    }
    // A click in the strip ends the editing, as one in the panel does. The
    // sender is only compared with the strip's own widgets.
    KLNotificationCenter::defaultCenter().addObserver(
        this, kMediaViewerMouseDown, nullptr, [this](const KLNotification &notification) {
            if (!m_vuePrincipale || !m_vueMedias || !notification.sender)
                return;
            bool own = notification.sender == m_vueMedias;
            // The children are looked up at each notification rather than once, so widgets added
            // to the strip later are recognised too.
            for (const QWidget *widget : m_vueMedias->findChildren<QWidget *>())
                own = own || notification.sender == widget;
            if (own)
                endEditing();
        });

    // Connected after the defaults are in place: wireControls() records the index each pop-up
    // shows at that moment, and changePopUp() compares later choices with it.
    wireControls();
    positionneVues();
    enableControls();
    // Once the window has its size, the rows are laid out again from the top.
    QTimer::singleShot(0, this, [this] {
        positionneVues();
        if (m_scroll)
            m_scroll->verticalScrollBar()->setValue(0);
    });
}

// The entry formatters: surname, first names, sex and occupation check and
// recase their field's keystrokes; the place formatter serves the towns.
void KLFlashIndiController::installFormatters()
{
    if (!m_document)
        return;
    const struct {
        KLTextField *field;
        int kind;
        bool owned;
    } formatters[] = {
        { m_textFieldNom, KLSaisieFormatterInterface::typeNom, false },
        { m_textFieldPrenoms, KLSaisieFormatterInterface::typePrenom, true },
        { m_textFieldSexe, KLSaisieFormatterInterface::typeSexe, false },
        { m_textFieldProfession, KLSaisieFormatterInterface::typeProfession, true },
        { nullptr, KLSaisieFormatterInterface::typeLieu, false },
    };
    for (const auto &entry : formatters) {
        std::unique_ptr<KLSaisieFormatterInterface> formatter
            = KLDocumentSubsystemFactory::current().createSaisieFormatter();
        // Without a formatter the field simply accepts what is typed.
        if (!formatter)
            continue;
        formatter->setMainDocument(m_document);
        formatter->setTypeSaisie(entry.kind);
        if (entry.owned)
            formatter->setOwner(entry.field);
        // The interface itself is not a validator, so the cast looks for one in the object behind
        // it. If there is none, the field gets no validator but the formatter is kept all the
        // same.
        if (auto *validator = dynamic_cast<QValidator *>(formatter.get()); validator && entry.field)
            entry.field->setValidator(validator);
        // A line edit does not own its validator, so the formatters are stored here to outlive
        // their use. Moving the unique_ptr leaves the object at its address, and the pointer given
        // to the field stays valid.
        m_formatters.push_back(std::move(formatter));
    }
}

void KLFlashIndiController::wireControls()
{
    for (KLTextField *field : allFields()) {
        field->setDelegate(this);
        field->installEventFilter(this);
        // textEdited fires for the user's typing but not for setText(). This matters for the
        // towns: setLieu() writes the text after setting the place's ID, and a signal at that
        // moment would send controlTextDidChange() to reset the ID to 0.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        connect(field, &QLineEdit::editingFinished, this, [this, field] { controlTextDidEndEditing(field); });
    }
    connect(m_btnLockSexe, &QPushButton::clicked, this, [this] { lockUnlockSexe(); });
    for (QComboBox *popUp : { m_popTypeNaissance, m_popTypeDeces, m_popSignature, m_popFiliation,
             m_popUpNaissanceActe, m_popUpDecesActe }) {
        popUp->installEventFilter(this);
        // activated also fires when the user picks the item already shown, so the last index is
        // kept for comparison in changePopUp().
        m_previousMenuSelectedItem.insert(popUp, popUp->currentIndex());
        connect(popUp, &QComboBox::activated, this, [this, popUp] { changePopUp(popUp); });
    }
    // clicked comes from the user only, so changeFieldsFromSaisieZOZ() can set a box without
    // ending an edit.
    for (QCheckBox *box : { m_btnConfidentiel, m_btnMarque, m_btnSansPosterite, m_btnSansAlliance,
             m_btnSecondaire, m_btnNaissancePrivate, m_btnDecesPrivate })
        connect(box, &QCheckBox::clicked, this, [this] { changeButton(); });
}

// --- Values -------------------------------------------------------------------------------

qint64 KLFlashIndiController::sexe() const
{
    // The sex has no store of its own: it is worked out from the field's text at each call, so
    // whoever changes the text must do so before asking.
    return KLIndividu::sexeByString(m_textFieldSexe->text().trimmed());
}

int KLFlashIndiController::signature() const
{
    return m_popSignature->currentData().toInt();
}

int KLFlashIndiController::filiation() const
{
    return m_popFiliation->currentIndex();
}

qint64 KLFlashIndiController::typeEventNaissance() const
{
    // The type follows the pop-up's index, so the answer changes as soon as another item is
    // chosen.
    return KLFlashIndiRules::typeEventNaissance(m_popTypeNaissance->currentIndex());
}

qint64 KLFlashIndiController::typeEventDeces() const
{
    return KLFlashIndiRules::typeEventDeces(m_popTypeDeces->currentIndex());
}

qint64 KLFlashIndiController::etatRechercheEventNaissance() const
{
    return m_popUpNaissanceActe->currentData().toLongLong();
}

qint64 KLFlashIndiController::etatRechercheEventDeces() const
{
    return m_popUpDecesActe->currentData().toLongLong();
}

QString KLFlashIndiController::strInfosOwner() const
{
    return KLFlashIndiRules::strInfosOwner(m_textFieldNom->text(), m_textFieldPrenoms->text(),
        m_textFieldNaisDate->text(), m_textFieldDecesDate->text(), int(userInteger("KLPrefsOrderNomPrenom")));
}

KLFlashIndiValues KLFlashIndiController::values() const
{
    // Read afresh from the widgets at each call, with nothing cached and nothing in the panel
    // changed.
    KLFlashIndiValues v;
    KLSaisieRapidePersonne &p = v.personne;
    p.nom = m_textFieldNom->text();
    // Normalised here too, so that first names still being edited are handed over in the form that
    // the end of editing would give them.
    p.prenoms = KLFlashIndiRules::normalisePrenoms(m_textFieldPrenoms->text());
    p.sexe = sexe();
    p.profession = KLStringCat::removeDoubleSpaces(m_textFieldProfession->text().trimmed());
    p.signature = signature();
    p.confidentiel = m_btnConfidentiel->isChecked();
    p.marque = m_btnMarque->isChecked();
    p.sansPosterite = m_btnSansPosterite->isChecked();
    p.sansAlliance = m_btnSansAlliance->isChecked();
    p.secondaire = m_btnSecondaire->isChecked();
    v.prefixe = m_textFieldPrefixe->text();
    v.suffixe = m_textFieldSuffixe->text();
    v.surnom = m_textFieldSurnom->text();
    v.titre = m_textFieldTitre->text();
    v.numeroUtilisateur = m_textFieldNumeroUtilisateur->text();
    v.filiation = filiation();

    // One function fills both events, so the two blocks cannot drift apart. The place goes over as
    // its ID alone: a town typed but never settled counts as 0.
    const auto event = [](KLFlashEventValues &e, KLTextField *date, KLTextField *heure,
                           KLTextField *subdivision, qint64 idLieu, qint64 type, QComboBox *acte,
                           QCheckBox *prive, KLTemoinsController *temoins, KLSourceEventController *sources) {
        e.date = date->text().trimmed();
        e.heure = heure->text().trimmed();
        e.subdivision = subdivision->text().trimmed();
        e.idLieu = idLieu;
        e.typeEvent = type;
        e.etatRecherche = acte->currentData().toInt();
        e.prive = prive->isChecked();
        e.temoins = temoins->arrTemoins();
        e.sources = sources->arrSources();
    };
    event(v.naissance, m_textFieldNaisDate, m_textFieldNaisHeure, m_textFieldNaisSubdivision,
        m_idLieuNaissance, typeEventNaissance(), m_popUpNaissanceActe, m_btnNaissancePrivate,
        m_naissanceTemoins, m_naissanceSources);
    event(v.deces, m_textFieldDecesDate, m_textFieldDecesHeure, m_textFieldDecesSubdivision, m_idLieuDeces,
        typeEventDeces(), m_popUpDecesActe, m_btnDecesPrivate, m_decesTemoins, m_decesSources);
    // A time or an age hidden by the display options is not handed over.
    const QVariantMap options = m_mainController ? m_mainController->dicOptionsAffichage() : QVariantMap();
    if (!KLFlashIndiLayout::showsHeure(options)) {
        v.naissance.heure.clear();
        v.deces.heure.clear();
    }
    // The times were copied first and are wiped when hidden, whereas the age and the cause are
    // copied only if their option (21 or 26) is on. Either way a text left in a hidden field does
    // not go out.
    if (KLFlashIndiLayout::optionOn(options, 21))
        v.deces.ageSurActe = m_textFieldDecesAge->text().trimmed();
    if (KLFlashIndiLayout::optionOn(options, 26))
        v.deces.cause = m_textFieldDecesCause->text().trimmed();
    v.mediaOwner = m_newIndi.codeID();
    return v;
}

// --- Sex ----------------------------------------------------------------------------------

void KLFlashIndiController::setSexeLocked(bool locked)
{
    // Keeps the button's signals quiet while its state is set from code. Unlike lockUnlockSexe(),
    // this function touches neither the sex shown nor the filter.
    const QSignalBlocker blocker(m_btnLockSexe);
    m_btnLockSexe->setChecked(locked);
    m_textFieldSexe->setEnabled(!locked);
}

void KLFlashIndiController::lockUnlockSexe()
{
    // clicked arrives after the button has switched, so this is already the new state.
    const bool locked = m_btnLockSexe->isChecked();
    m_textFieldSexe->setEnabled(!locked);
    if (locked) {
        // On locking, the role of the person and the sex of the central person may impose a sex.
        // Without a document, a navigation or a central person, the undetermined sex stands in. If
        // the rule imposes nothing, the field keeps its text.
        qint64 central = KLIndividu::kSexeIndetermine;
        if (m_document && m_document->navigation() && m_document->navigation()->indiCentral())
            central = m_document->navigation()->indiCentral()->sexe();
        const int role = m_mainController ? m_mainController->typeIndi() : 0;
        if (const std::optional<qint64> imposed = KLFlashIndiRules::sexeImpose(role, central))
            m_textFieldSexe->setText(KLIndividu::stringBySexe(*imposed));
    } else {
        m_textFieldSexe->setFocus();
    }
    // Sent after the text is set, because sexe() reads it from the field.
    emit changeFiltreSexe(sexe());
}

void KLFlashIndiController::changeSexeWithPrenoms()
{
    // The last argument tells the rule that the sex field is locked, which shows in its being
    // disabled. With no sex found, the field and the filter stay as they are.
    if (const auto found = KLFlashIndiRules::sexeFromPrenoms(
            m_document, m_textFieldPrenoms->text(), !m_textFieldSexe->isEnabled())) {
        m_textFieldSexe->setText(KLIndividu::stringBySexe(*found));
        // setText() does not raise textEdited, so the filter has to be told here.
        emit changeFiltreSexe(sexe());
    }
}

// --- Usual first name ---------------------------------------------------------------------

void KLFlashIndiController::openMenuPrenomUsuel()
{
    const QList<KLPrenomUsuelMenuItem> items = KLFlashIndiRules::menuPrenomUsuel(m_textFieldPrenoms->text());
    // With fewer than two entries there is nothing to choose between, and no menu opens.
    if (items.size() < 2)
        return;
    auto *menu = new QMenu(m_textFieldPrenoms);
    menu->setObjectName(QStringLiteral("menuPrenomUsuel"));
    // popup() returns at once, so the menu must live on after this function. It deletes itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    KLPrenomUsuelMenu::fill(menu, items);
    connect(menu, &QMenu::triggered, this,
        [this](QAction *action) { didSelectPrenomUsuel(action->data().toLongLong()); });
    // The menu opens just below the field, 20 pixels in from its right edge: for a field of 200 by
    // 24 pixels, at the point (180, 24).
    menu->popup(m_textFieldPrenoms->mapToGlobal(
        QPoint(m_textFieldPrenoms->width() - 20, m_textFieldPrenoms->height())));
}

void KLFlashIndiController::didSelectPrenomUsuel(qint64 tag)
{
    // A negative tag marks an entry that is no first name to choose.
    if (tag < 0)
        return;
    const QString text = KLFlashIndiRules::prenomsWithUsuel(m_textFieldPrenoms->text(), tag);
    // The text is set from code, so no edit signal follows. The lines below do what the end of an
    // edit would: they update the person in memory, send the filter as final and tell the
    // completion list.
    m_textFieldPrenoms->setText(text);
    m_newIndi.setPrenoms(text);
    emit changeFiltrePrenom(text, true);
    if (KLListeCompletionController *list = completion())
        list->fieldDidEndEditing();
}

// --- Editing cycle ------------------------------------------------------------------------

KLListeCompletionController *KLFlashIndiController::completion() const
{
    // Null when the panel has no owner or has been invalidated, so callers test it.
    return m_mainController ? m_mainController->completionsController() : nullptr;
}

KLWindow *KLFlashIndiController::fieldWindow() const
{
    // Null while the panel does not sit in a KLWindow. A scroll area without a parent is its own
    // window, and the cast then fails. endEditing() does nothing in that case.
    return m_scroll ? qobject_cast<KLWindow *>(m_scroll->window()) : nullptr;
}

void KLFlashIndiController::endEditing()
{
    if (KLWindow *window = fieldWindow())
        window->endEditingAndFocus();
}

bool KLFlashIndiController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Tab and Backtab follow the panel's own key-view chain, unless the
        // completion list is shown and takes the key.
        auto *field = qobject_cast<KLTextField *>(watched);
        // The event type has just been tested, so the static cast is valid.
        const int key = static_cast<QKeyEvent *>(event)->key();
        KLListeCompletionController *list = completion();
        if (field && (key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(list && list->isListVisible())) {
            // A field outside the tab order gives null, and the key then goes on to Qt's ordinary
            // focus handling. When a target is found, returning true stops the event, or Qt would
            // move the focus a second time.
            if (QWidget *to = key == Qt::Key_Tab ? nextKeyView(field) : previousKeyView(field)) {
                to->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (auto *field = qobject_cast<KLTextField *>(watched))
            m_strBeginEditing = field->text();
    } else if (event->type() == QEvent::MouseButtonPress && qobject_cast<QComboBox *>(watched)) {
        // One of the panel's own pop-ups opens: the panel's editing ends.
        endEditing();
    }
    // Everything else is only watched and continues to the widget.
    return QObject::eventFilter(watched, event);
}

void KLFlashIndiController::controlTextDidChange(KLTextField *field)
{
    if (field == m_textFieldNom) {
        // The second argument tells listeners whether the edit has ended: false for each
        // keystroke, true from controlTextDidEndEditing().
        emit changeFiltreNom(field->text(), false);
    } else if (field == m_textFieldPrenoms) {
        emit changeFiltrePrenom(field->text(), false);
    } else if (field == m_textFieldSexe) {
        emit changeFiltreSexe(sexe());
    } else if (field == m_textFieldNaisLieu || field == m_textFieldDecesLieu) {
        // Typing in a town breaks its link with the place chosen before. The ID drops to 0 and the
        // full name is cleared, since keeping them would hand over the old place under a new text.
        // setLieu() sets them again.
        const bool naissance = field == m_textFieldNaisLieu;
        (naissance ? m_idLieuNaissance : m_idLieuDeces) = 0;
        (naissance ? m_textFieldNaisLieuComplet : m_textFieldDecesLieuComplet)->clear();
        if (KLListeCompletionController *list = completion()) {
            // The completion list is told which event the place belongs to before it loads its
            // suggestions below.
            KLEvenement event(m_document);
            event.setEventType(naissance ? typeEventNaissance() : typeEventDeces());
            list->setCurrentLieuEvent(event);
        }
    }
    if (KLListeCompletionController *list = completion(); list && m_document)
        list->loadCompletionsForField(field, completionKind(*this, field), m_document, this, fieldWindow());
    // The surname may just have become empty or filled, which decides whether rows can be added to
    // the lists.
    enableControls();
}

void KLFlashIndiController::controlTextDidEndEditing(KLTextField *field)
{
    // A place typed but not settled is settled (or the field keeps the
    // focus) before the field may be left.
    if (field == m_textFieldNaisLieu || field == m_textFieldDecesLieu) {
        // If the list refuses to let the field go, the focus returns to it and nothing below runs.
        // The starting text is kept, so the edit still counts as open.
        if (KLListeCompletionController *list = completion();
            list && !list->textFieldShouldEndEditing(field)) {
            field->setFocus();
            return;
        }
    }
    if (field == m_textFieldNom) {
        emit changeFiltreNom(field->text(), true);
    } else if (field == m_textFieldPrenoms) {
        // Decoded without touching the first-name dictionary: first names it
        // lacks are added when the person is created.
        const QString tidy = KLFlashIndiRules::normalisePrenoms(field->text());
        // Written only when it differs, because setText() moves the cursor and clears the undo
        // history.
        if (tidy != field->text())
            field->setText(tidy);
        m_newIndi.setPrenoms(tidy);
        emit changeFiltrePrenom(tidy, true);
    } else if (field == m_textFieldNaisDate || field == m_textFieldDecesDate) {
        const bool naissance = field == m_textFieldNaisDate;
        KLTextField *heure = naissance ? m_textFieldNaisHeure : m_textFieldDecesHeure;
        // The time field follows its date: it opens with a date, closes without one, and gets the
        // date's text. The weekday and the owner are refreshed too, even if the date did not
        // change, since this comes before the comparison below.
        heure->setEnabled(!field->text().isEmpty());
        heure->setDateOfTime(field->text());
        (naissance ? m_labelNaisDayOfWeek : m_labelDecesDayOfWeek)
            ->setText(KLFlashIndiRules::dayOfWeek(m_document, field->text()));
        if (m_mainController)
            m_mainController->didChangeDate();
    }
    enableControls();

    // editingFinished can come twice for one edit, on Return and again when the focus leaves. The
    // second time the text equals the one recorded here, so the sex is not worked out again from
    // the first names.
    if (field->text() == m_strBeginEditing)
        return;
    m_strBeginEditing = field->text();
    if (field == m_textFieldPrenoms) {
        changeSexeWithPrenoms();
    } else if (field == m_textFieldProfession) {
        // The occupation shows in the file's form of its words.
        const QString profession = KLStringCat::removeDoubleSpaces(field->text().trimmed());
        // The person in memory gets the plain text, while the field shows the document's styled
        // form of it. Without a document the plain text is written, and only if it differs.
        m_newIndi.setProfession(profession);
        if (m_document)
            field->setAttributedStringValue(m_document->attStrWithStringProfession(profession));
        else if (profession != field->text())
            field->setText(profession);
    }
    if (KLListeCompletionController *list = completion())
        list->fieldDidEndEditing();
}

void KLFlashIndiController::didBecomeFirstResponder(KLTextField *field)
{
    // Records the text the edit starts from, as the focus event in eventFilter() does.
    m_strBeginEditing = field->text();
    if (m_scroll && field->parentWidget())
        m_scroll->ensureWidgetVisible(field->parentWidget(), 0, 0);
}

void KLFlashIndiController::completionDidChangeField(QObject *object, qint64 idSelectedElt)
{
    // The list hands back a plain QObject. Anything other than one of the text fields is ignored.
    auto *field = qobject_cast<KLTextField *>(object);
    if (!field)
        return;
    if (field == m_textFieldNom) {
        emit changeFiltreNom(field->text(), false);
    } else if (field == m_textFieldPrenoms) {
        emit changeFiltrePrenom(field->text(), false);
        // After a first name the cursor waits at the end with nothing selected, so that another
        // first name can be typed at once. The focus does not move on.
        field->setFocus();
        field->end(false);
        return;
    } else if (field == m_textFieldNaisLieu || field == m_textFieldDecesLieu) {
        // The completion has already written the town, so only the ID and the full name are set.
        setLieu(field == m_textFieldNaisLieu, idSelectedElt, false);
    }
    // The occupation keeps the focus as well.
    if (field == m_textFieldProfession)
        return;
    // The other fields pass the focus to the next one in the tab order, going round at the end:
    // with 12 fields, position 11 leads to (11 + 1) % 12 = 0. Unlike nextKeyView(), this path
    // never goes to the union's date.
    if (const qsizetype at = m_arrayTabulations.indexOf(field); at >= 0)
        m_arrayTabulations.at((at + 1) % m_arrayTabulations.size())->setFocus();
}

void KLFlashIndiController::setLieu(bool naissance, qint64 lieuID, bool writeTown)
{
    (naissance ? m_idLieuNaissance : m_idLieuDeces) = lieuID;
    QString complet;
    QString ville;
    // An ID of 0 or less, or a missing document, leaves both texts empty. The call then clears the
    // place instead of keeping the names of the previous one.
    if (lieuID > 0 && m_document) {
        const KLLieu lieu(lieuID, m_document);
        complet = lieu.strLieuComplet();
        ville = lieu.bindVille();
    }
    (naissance ? m_textFieldNaisLieuComplet : m_textFieldDecesLieuComplet)->setText(complet);
    // Asked for when the place comes from a drop or from initial values, where the town field
    // still shows something else. Completion passes false.
    if (writeTown)
        (naissance ? m_textFieldNaisLieu : m_textFieldDecesLieu)->setText(ville);
}

// --- Pop-ups and check boxes --------------------------------------------------------------

void KLFlashIndiController::changePopUp(QComboBox *popUp)
{
    if (m_mainController)
        m_mainController->updateFocusAfterChange();
    // Choosing again the item a pop-up showed changes nothing.
    const int chosen = popUp->currentIndex();
    // A pop-up without a recorded index yields -1, which no chosen item equals, so it counts as
    // changed.
    if (chosen == m_previousMenuSelectedItem.value(popUp, -1))
        return;
    m_previousMenuSelectedItem.insert(popUp, chosen);
    if (popUp == m_popTypeNaissance || popUp == m_popTypeDeces) {
        // A change from birth to baptism, or from death to burial, changes the event's type, and
        // the witness list of the same block has to know it.
        KLEvenement event(m_document);
        event.setEventType(popUp == m_popTypeNaissance ? typeEventNaissance() : typeEventDeces());
        (popUp == m_popTypeNaissance ? m_naissanceTemoins : m_decesTemoins)->setCurrentEvent(&event);
    }
}

void KLFlashIndiController::changeButton()
{
    if (m_mainController)
        m_mainController->updateFocusAfterChange();
    // Ticking a box closes the edit in progress, so that its text is settled.
    endEditing();
}

// --- Lists ---------------------------------------------------------------------------------

bool KLFlashIndiController::canCreateEvent() const
{
    // A surname of blanks alone counts as none. The same test governs the lists' add buttons and
    // the drops.
    return !m_textFieldNom->text().trimmed().isEmpty();
}

void KLFlashIndiController::enableControls()
{
    const bool allow = canCreateEvent();
    for (KLTemoinsController *list : { m_naissanceTemoins, m_decesTemoins }) {
        if (list)
            list->setAllowAddTemoin(allow);
    }
    for (KLSourceEventController *list : { m_naissanceSources, m_decesSources }) {
        if (list)
            list->setAllowAddSource(allow);
    }
}

void KLFlashIndiController::willPerformActionOnTemoins()
{
    endEditing();
}

void KLFlashIndiController::listsChanged()
{
    // The layout takes the number of rows in each list into account, so the rows are placed again
    // before the owner updates its controls. The callbacks of both kinds of list end here. They
    // ignore the record they are given, because the lists hold their rows themselves and values()
    // reads them there.
    positionneVues();
    if (m_mainController)
        m_mainController->enableControls();
}

void KLFlashIndiController::didChooseNewTemoin(const KLLienIndividu &lien)
{
    Q_UNUSED(lien)
    listsChanged();
}

void KLFlashIndiController::removeTemoin(const KLLienIndividu &lien)
{
    Q_UNUSED(lien)
    listsChanged();
}

void KLFlashIndiController::didEditTemoin(const KLLienIndividu &lien)
{
    Q_UNUSED(lien)
    listsChanged();
}

void KLFlashIndiController::didChooseNewSource(const KLSourceChoice &choice)
{
    Q_UNUSED(choice)
    listsChanged();
}

void KLFlashIndiController::removeLienSource(qint64 codeID)
{
    Q_UNUSED(codeID)
    listsChanged();
}

void KLFlashIndiController::didEditSource(const KLSourceEdit &edit)
{
    Q_UNUSED(edit)
    listsChanged();
}

void KLFlashIndiController::didDoubleClickInSourcesList(const KLCoupleSourceLien &row)
{
    // Over the quick-entry window, itself fake-modal.
    m_saisieSource.open(
        m_document, row.source().codeID(), row.lien().citation(), this, KLSaisieSourceOpener::Level::Second);
}

void KLFlashIndiController::retourSaisieSource(const std::optional<QVariantMap> &reply)
{
    // The entry window is closed whatever the reply. A reply without a code gives 0, like no reply
    // at all, and the owner is then not asked to update its sources.
    m_saisieSource.close();
    const qint64 sourceID = reply ? reply->value(QStringLiteral("CodeID")).toLongLong() : 0;
    if (m_mainController && sourceID > 0)
        m_mainController->miseAJourSources(sourceID);
}

void KLFlashIndiController::didMouseDownInView(KLView *view)
{
    Q_UNUSED(view)
    endEditing();
}

// --- Drops ---------------------------------------------------------------------------------

KLFlashIndiDrop::Zone KLFlashIndiController::zoneAt(const QPointF &point) const
{
    // Both blocks are direct children of the panel, so their geometry is already in the panel's
    // coordinates.
    QWidget *naissance = rowView(QStringLiteral("vueNaissance"));
    QWidget *deces = rowView(QStringLiteral("vueDeces"));
    if (!naissance || !deces)
        return KLFlashIndiDrop::Zone::None;
    // Each zone starts under its block's band; the birth zone ends where the
    // death block begins, the death zone at the bottom of the panel.
    const QRect n = naissance->geometry();
    const QRect d = deces->geometry();
    // If the birth block starts at y = 300 and the death block at y = 500, with a band of 22, the
    // birth zone runs from 322 to 500 and is 178 high. It thus takes in the birth's subdivision,
    // details and lists.
    const QRectF zoneNaissance(n.left(), n.top() + m_bandeauNaissance->height(), n.width(),
        d.top() - (n.top() + m_bandeauNaissance->height()));
    // In a panel 900 high, the same death block gives a zone from 522 down to 900.
    const QRectF zoneDeces(d.left(), d.top() + m_bandeauDeces->height(), d.width(),
        m_vuePrincipale->height() - (d.top() + m_bandeauDeces->height()));
    return KLFlashIndiDrop::zoneAt(point, zoneNaissance, zoneDeces);
}

Qt::DropAction KLFlashIndiController::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    if (!sender || !view)
        return Qt::IgnoreAction;
    // The event's position is relative to the view that received it and has to be brought into the
    // panel's coordinates, in which the zones are expressed.
    const QPointF point = m_vuePrincipale->mapFrom(view, sender->position().toPoint());
    return KLFlashIndiDrop::validateDrop(sender->mimeData(), m_document, zoneAt(point), canCreateEvent());
}

void KLFlashIndiController::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    // The drop passes the same test as the drag before it, so the two cannot disagree on what is
    // accepted.
    if (validateDropOnView(view, sender) == Qt::IgnoreAction)
        return;
    const QPointF point = m_vuePrincipale->mapFrom(view, sender->position().toPoint());
    const bool naissance = zoneAt(point) == KLFlashIndiDrop::Zone::Naissance;
    // The content may still yield no record of this document, and the drop then does nothing.
    const std::optional<KLFlashIndiDrop::Dragged> dragged
        = KLFlashIndiDrop::recordOf(sender->mimeData(), m_document);
    if (!dragged)
        return;
    // The kind of record decides where it goes in the block: a person becomes a witness, a source
    // a citation, and a place the event's place.
    switch (dragged->kind) {
    case KLFlashIndiDrop::Kind::Person:
        (naissance ? m_naissanceTemoins : m_decesTemoins)->addTemoinByCode(dragged->codeID);
        break;
    case KLFlashIndiDrop::Kind::Source:
        (naissance ? m_naissanceSources : m_decesSources)->addSourceByCode(dragged->codeID);
        break;
    case KLFlashIndiDrop::Kind::Place:
        // The town is written as well, since nothing has been typed, and the focus goes to the
        // field so that the change is seen.
        setLieu(naissance, dragged->codeID, true);
        (naissance ? m_textFieldNaisLieu : m_textFieldDecesLieu)->setFocus();
        break;
    default:
        break;
    }
}

// --- Initial values and place look-up -----------------------------------------------------

void KLFlashIndiController::changeFieldsFromSaisieZOZ(const QVariantMap &values)
{
    // These helpers write with setText(), which raises no edit signal. They therefore send the
    // filters themselves, marked as final.
    const auto setNom = [this](const QVariant &value) {
        m_textFieldNom->setText(value.toString());
        emit changeFiltreNom(m_textFieldNom->text(), true);
    };
    const auto setPrenoms = [this](const QVariant &value) {
        const QString tidy = KLFlashIndiRules::normalisePrenoms(value.toString());
        m_textFieldPrenoms->setText(tidy);
        m_newIndi.setPrenoms(tidy);
        emit changeFiltrePrenom(tidy, true);
    };
    // The value arrives as GEDCOM text and is turned into display text. The time field and the
    // weekday are then brought in line, as at the end of a date's edit.
    const auto setDate = [this](KLTextField *field, const QVariant &value) {
        field->setText(KLDate::dateTextFromGedcom(value.toString(), 7, true, false));
        (field == m_textFieldNaisDate ? m_textFieldNaisHeure : m_textFieldDecesHeure)
            ->setEnabled(!field->text().isEmpty());
        (field == m_textFieldNaisDate ? m_labelNaisDayOfWeek : m_labelDecesDayOfWeek)
            ->setText(KLFlashIndiRules::dayOfWeek(m_document, field->text()));
    };
    // A missing key leaves its field untouched, whereas a key with an empty value clears it.
    if (values.contains(QStringLiteral("nom")))
        setNom(values.value(QStringLiteral("nom")));
    if (values.contains(QStringLiteral("prenoms")))
        setPrenoms(values.value(QStringLiteral("prenoms")));
    if (values.contains(QStringLiteral("sexe"))) {
        const QString text = values.value(QStringLiteral("sexe")).toString();
        m_textFieldSexe->setText(text);
        // Worked out from the incoming text, trimmed as sexe() does.
        emit changeFiltreSexe(KLIndividu::sexeByString(text.trimmed()));
    }
    if (values.contains(QStringLiteral("dateNaissance")))
        setDate(m_textFieldNaisDate, values.value(QStringLiteral("dateNaissance")));
    if (values.contains(QStringLiteral("lieuNaissance")))
        setLieu(true, values.value(QStringLiteral("lieuNaissance")).toLongLong(), true);
    if (values.contains(QStringLiteral("dateDeces")))
        setDate(m_textFieldDecesDate, values.value(QStringLiteral("dateDeces")));
    if (values.contains(QStringLiteral("lieuDeces")))
        setLieu(false, values.value(QStringLiteral("lieuDeces")).toLongLong(), true);
    if (values.contains(QStringLiteral("secondaire")))
        m_btnSecondaire->setChecked(values.value(QStringLiteral("secondaire")).toBool());
    // The spouse's names go into the same fields as the names above and come later, so they win
    // when both are given.
    if (values.contains(QStringLiteral("nomConjoint")))
        setNom(values.value(QStringLiteral("nomConjoint")));
    if (values.contains(QStringLiteral("prenomsConjoint")))
        setPrenoms(values.value(QStringLiteral("prenomsConjoint")));
    // The surname was set without an edit signal, so the add buttons of the lists must be
    // refreshed here.
    enableControls();
}

void KLFlashIndiController::qzLieuNaissance()
{
    KLAppController *app = KLAppController::shared();
    if (!app)
        return;
    // A temporary place holding only the typed town. The look-up works from the text, whether or
    // not a place has been chosen.
    KLLieu lieu(m_document);
    lieu.setVille(m_textFieldNaisLieu->text());
    app->launchQZ_Lieu(lieu, m_textFieldNaisSubdivision->text());
}

void KLFlashIndiController::qzLieuDeces()
{
    KLAppController *app = KLAppController::shared();
    if (!app)
        return;
    // The counterpart of the birth look-up, fed by the death block's town and subdivision.
    KLLieu lieu(m_document);
    lieu.setVille(m_textFieldDecesLieu->text());
    app->launchQZ_Lieu(lieu, m_textFieldDecesSubdivision->text());
}

QWidget *KLFlashIndiController::nextKeyView(KLTextField *field) const
{
    const qsizetype at = m_arrayTabulations.indexOf(field);
    // A field that is not shown has no place in the order, and null leaves the key to Qt.
    if (at < 0)
        return nullptr;
    if (at + 1 < m_arrayTabulations.size())
        return m_arrayTabulations.at(at + 1);
    // After the last field comes the union's date if the owner has one, else the first field
    // again. With surname, first names and sex shown, Tab in the sex field goes to that date or
    // back to the surname.
    QWidget *unionDate = m_mainController ? m_mainController->unionTextFieldDate() : nullptr;
    return unionDate ? unionDate : m_arrayTabulations.first();
}

QWidget *KLFlashIndiController::previousKeyView(KLTextField *field) const
{
    const qsizetype at = m_arrayTabulations.indexOf(field);
    if (at < 0)
        return nullptr;
    // Going backwards stays within the panel: the first field leads to the last one, never to the
    // union's date.
    return m_arrayTabulations.at(at > 0 ? at - 1 : m_arrayTabulations.size() - 1);
}

// --- Layout ----------------------------------------------------------------------------------

KLFlashIndiLayout::Input KLFlashIndiController::layoutInput() const
{
    // A snapshot of what the layout depends on: the owner's display options and the size of each
    // list. It is taken anew at each positionneVues().
    KLFlashIndiLayout::Input input;
    if (m_mainController)
        input.options = m_mainController->dicOptionsAffichage();
    input.temoinsNaissance = int(m_naissanceTemoins->arrTemoins().size());
    input.temoinsDeces = int(m_decesTemoins->arrTemoins().size());
    input.sourcesNaissance = int(m_naissanceSources->arrSources().size());
    input.sourcesDeces = int(m_decesSources->arrSources().size());
    return input;
}

QWidget *KLFlashIndiController::rowWidget(Row row) const
{
    // Built once, on the first call. The names must be exactly those given to the rows when they
    // were made, including the ones composed from a prefix in buildEventBlock().
    static const QHash<Row, QString> names {
        { Row::Identite, QStringLiteral("vueIdentite") },
        { Row::Nom, QStringLiteral("vueNom") },
        { Row::Prefixe, QStringLiteral("vuePrefixe") },
        { Row::Suffixe, QStringLiteral("vueSuffixe") },
        { Row::Prenoms, QStringLiteral("vuePrenoms") },
        { Row::Surnom, QStringLiteral("vueSurnom") },
        { Row::Sexe, QStringLiteral("vueSexe") },
        { Row::Profession, QStringLiteral("vueProfession") },
        { Row::Titre, QStringLiteral("vueTitre") },
        { Row::NumeroUtilisateur, QStringLiteral("vueNumeroUtilisateur") },
        { Row::InfosIdentite, QStringLiteral("vueInfosIdentite") },
        { Row::Medias, QStringLiteral("vueMedias") },
        { Row::Naissance, QStringLiteral("vueNaissance") },
        { Row::NaissanceSubdivision, QStringLiteral("vueNaissanceSubdivision") },
        { Row::NaissanceInfos, QStringLiteral("vueNaissanceInfos") },
        { Row::NaissanceTemoins, QStringLiteral("vueNaissanceTemoins") },
        { Row::NaissanceSource, QStringLiteral("vueNaissanceSource") },
        { Row::Deces, QStringLiteral("vueDeces") },
        { Row::DecesSubdivision, QStringLiteral("vueDecesSubdivision") },
        { Row::DecesInfos, QStringLiteral("vueDecesInfos") },
        { Row::DecesCause, QStringLiteral("vueDecesCause") },
        { Row::DecesTemoins, QStringLiteral("vueDecesTemoins") },
        { Row::DecesSource, QStringLiteral("vueDecesSource") },
    };
    return rowView(names.value(row));
}

KLTextField *KLFlashIndiController::fieldWidget(Field field) const
{
    // There is no default case, so compilers can warn when a new Field value has no widget here.
    switch (field) {
    case Field::Nom:
        return m_textFieldNom;
    case Field::Prefixe:
        return m_textFieldPrefixe;
    case Field::Suffixe:
        return m_textFieldSuffixe;
    case Field::Prenoms:
        return m_textFieldPrenoms;
    case Field::Surnom:
        return m_textFieldSurnom;
    case Field::Sexe:
        return m_textFieldSexe;
    case Field::Profession:
        return m_textFieldProfession;
    case Field::Titre:
        return m_textFieldTitre;
    case Field::NumeroUtilisateur:
        return m_textFieldNumeroUtilisateur;
    case Field::NaisDate:
        return m_textFieldNaisDate;
    case Field::NaisHeure:
        return m_textFieldNaisHeure;
    case Field::NaisLieu:
        return m_textFieldNaisLieu;
    case Field::NaisSubdivision:
        return m_textFieldNaisSubdivision;
    case Field::DecesDate:
        return m_textFieldDecesDate;
    case Field::DecesHeure:
        return m_textFieldDecesHeure;
    case Field::DecesAge:
        return m_textFieldDecesAge;
    case Field::DecesLieu:
        return m_textFieldDecesLieu;
    case Field::DecesSubdivision:
        return m_textFieldDecesSubdivision;
    case Field::DecesCause:
        return m_textFieldDecesCause;
    }
    return nullptr;
}

void KLFlashIndiController::positionneVues()
{
    // Before the lists exist, or after the panel has gone, there is nothing to place.
    if (!m_vuePrincipale || !m_naissanceTemoins)
        return;
    const KLFlashIndiLayout::Input input = layoutInput();
    const QList<Row> shown = KLFlashIndiLayout::rowsShown(input);
    // The loop counts through the enumeration, so it needs Identite to be the first row,
    // DecesSource the last, and no gaps between them.
    for (int r = int(Row::Identite); r <= int(Row::DecesSource); ++r) {
        const Row row = Row(r);
        // The strip stands beside the rows, and its visibility is not decided here.
        if (row == Row::Medias)
            continue;
        if (QWidget *widget = rowWidget(row))
            widget->setVisible(shown.contains(row));
    }
    // The rows have just been shown or hidden, and each list now adjusts its own display, before
    // the heights are asked for below.
    for (KLTemoinsController *list : { m_naissanceTemoins, m_decesTemoins })
        list->checkShowListe();
    for (KLSourceEventController *list : { m_naissanceSources, m_decesSources })
        list->checkShowListe();

    // The time and the age of the events: a hidden one leaves its room to
    // the date field.
    const bool heure = KLFlashIndiLayout::showsHeure(input.options);
    const KLFlashIndiLayout::DecesHeureAge deces = KLFlashIndiLayout::decesHeureAge(input.options);
    m_vueNaisHeure->setVisible(heure);
    m_vueDecesHeure->setVisible(heure);
    // The age is shown both beside the time and on its own, so either of the two layouts makes it
    // visible.
    m_vueDecesAge->setVisible(deces == KLFlashIndiLayout::DecesHeureAge::HeureEtAge
        || deces == KLFlashIndiLayout::DecesHeureAge::AgeSeul);
    // A time field needs both its display option and a filled date: with the option on but no date
    // it stays closed.
    m_textFieldNaisHeure->setEnabled(heure && !m_textFieldNaisDate->text().isEmpty());
    m_textFieldDecesHeure->setEnabled(heure && !m_textFieldDecesDate->text().isEmpty());

    // The layout rules ask for the height of a row through this function. A list answers with its
    // own display height, which the size hint of its row need not match. Other rows give their
    // size hint, and a row without a widget counts as 0.
    m_hauteurNecessaire = KLFlashIndiLayout::hauteurNecessaire(input, [this](Row row) -> double {
        QWidget *widget = rowWidget(row);
        if (!widget)
            return 0;
        if (row == Row::NaissanceTemoins || row == Row::DecesTemoins)
            return (row == Row::NaissanceTemoins ? m_naissanceTemoins : m_decesTemoins)->hauteurAffichage();
        if (row == Row::NaissanceSource || row == Row::DecesSource)
            return (row == Row::NaissanceSource ? m_naissanceSources : m_decesSources)->hauteurAffichage();
        return widget->sizeHint().height();
    });
    // With this minimum the scroll area shows its bar when the window is lower, instead of
    // squeezing the rows.
    m_vuePrincipale->setMinimumHeight(int(m_hauteurNecessaire));
    // The panel is never narrower than its shown rows need, so that none of
    // their texts is cut, whatever the language.
    if (QLayout *rows = m_vuePrincipale->layout()) {
        // Rows have just changed their visibility, and activate() makes the layout work out its
        // sizes again. Otherwise the minimum read below could still be the old one.
        rows->activate();
        // The vertical bar and the frame come on top of the rows: rows of 420 with a bar of 16 and
        // no frame need 436.
        m_scroll->setMinimumWidth(rows->minimumSize().width()
            + m_scroll->verticalScrollBar()->sizeHint().width() + 2 * m_scroll->frameWidth());
    }

    // The tab order of the shown fields; the last leads to the union's date
    // in the spouse roles, else back to the surname.
    m_arrayTabulations.clear();
    // The rules give the order for the fields now shown, and fieldWidget() turns each entry into
    // its widget.
    for (Field field : KLFlashIndiLayout::tabulations(input))
        m_arrayTabulations << fieldWidget(field);
    for (KLTextField *field : std::as_const(m_arrayTabulations)) {
        // nextKeyView() reads the list filled just above, so filling and linking need separate
        // loops. This keeps Qt's own focus chain in step with the one that eventFilter() follows.
        QWidget *next = nextKeyView(field);
        // setTabOrder() only works within one window, and the union's date may not share this
        // field's window yet. The test against the field itself covers a list with a single entry.
        if (next && next != field && next->window() == field->window())
            QWidget::setTabOrder(field, next);
    }
    m_vuePrincipale->updateGeometry();
}
