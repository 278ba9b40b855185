/*
 * Runs the place dictionary window: it lays out the form, keeps the selected place in m_lieu and
 * saves the detail fields one by one as their editing ends. A new selection goes through majLieu,
 * which reloads m_lieu and fills the fields through showFields, while the frame's
 * currentEntryChanged refreshes the uses and the map. An edit travels the other way:
 * controlTextShouldEndEditing compares the field with m_lieu, saves the difference, marks the file
 * and searches again. m_shownLieuID records which place the fields show, since m_lieu can move
 * ahead of them. The Handle at the end owns the controller and forwards the document's calls to
 * it.
 */
#include "Dictionnaires/Fenetres/KLDicoLieuxWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Dictionnaires/Fenetres/KLLocaliseController.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "Dictionnaires/KLDicoLieuxBrowser.h"
#include "Dictionnaires/KLDicoLieuxUsesModel.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/GraphiquesStats/Fenetres/KLViewStats.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/KLSaisieFormatter.h"

#include "ui_DicoLieux.h"

#include <QHeaderView>
#include <QTimer>

namespace
{

// The values are localisation keys, not display texts. The single removal and the removal of one
// unused place share the same message key.
KLDictionaryWindow::Texts lieuTexts()
{
    KLDictionaryWindow::Texts t;
    t.windowTitle = QStringLiteral("KLLOC_DICO_LIEUX");
    t.noun = QStringLiteral("KLLOC_LIEU");
    t.refusePrincipal = QStringLiteral("KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_MASCULIN");
    t.replaceCaption = QStringLiteral("KLLOC_LIEU_REMPLACEMENT_PAR_LIEU");
    t.removeTitle = QStringLiteral("KLLOC_REMOVE_LIEU");
    t.removeMsg = QStringLiteral("KLLOC_REMOVE_LIEU_MSG");
    t.removeNoUnused = QStringLiteral("KLLOC_REMOVE_NO_UNUSED_LIEU_MSG");
    t.removeOneUnused = QStringLiteral("KLLOC_REMOVE_LIEU_MSG");
    t.removeUnused = QStringLiteral("KLLOC_REMOVE_UNUSED_LIEU_MSG");
    t.optionRemoveUnused = QStringLiteral("KLLOC_LIEU_OPTION_SUPPRIMER_INUTILISE");
    return t;
}

// The town's column, after the three icons.
constexpr int kColonneVille = 3;

// The refusal of an empty place comes once the focus has settled back.
constexpr int kRefusalDelayMs = 200;

// A coordinate that reads as zero clears the place's coordinate only when
// it is written with zeros, points and commas ("0", "0.000", "0,0").
bool isWrittenZero(const QString &text)
{
    // Without this test a text made of separators alone, such as "." or ",", would pass the loop
    // below and count as a written zero.
    if (!text.contains(QLatin1Char('0')))
        return false;
    // "0,00" passes, while "0a" fails at the letter and "-0" at the sign, so neither of these
    // clears a coordinate.
    for (const QChar c : text)
        if (c != QLatin1Char('0') && c != QLatin1Char('.') && c != QLatin1Char(','))
            return false;
    return true;
}

// The entry kind of the town; the other parts follow it in the order of
// the fields.
constexpr int kFormatterVille = 4;

// The number formatter of a coordinate: a decimal comma reads as a point,
// as the place's binding reads it, and a text on its way to a number
// ("", "0", "0.") stands, since the check at the end of editing judges it
// (a zero clears the coordinate): the field only refuses keystrokes that
// make no number.
class KLCoordinateFormatter : public KLSaisieFormatter
{
public:
    using KLSaisieFormatter::KLSaisieFormatter;

    // Judges a trimmed copy and leaves the caller's edit as typed. Whatever the base formatter
    // answers short of a refusal becomes an acceptance, so a text that is still incomplete does
    // not block typing.
    Verdict isPartialStringValid(Edit &edit) override
    {
        Edit read = edit;
        read.text = edit.text.trimmed();
        // A lone comma is taken as the decimal sign: "48,85" is judged as "48.85". With two
        // commas, or a comma beside a point as in "1,234.5", the text goes to the base formatter
        // as it is.
        if (read.text.count(QLatin1Char(',')) == 1 && !read.text.contains(QLatin1Char('.')))
            read.text.replace(QLatin1Char(','), QLatin1Char('.'));
        const Verdict verdict = KLSaisieFormatter::isPartialStringValid(read);
        return verdict == Verdict::Refuse ? Verdict::Refuse : Verdict::Accept;
    }
};

} // namespace

// The document receives the window wrapped in a Handle, which becomes the sole owner of the new
// controller.
std::unique_ptr<KLDicoLieuxWindow> KLDicoLieuxWindowController::Maker::make(MyDocument &document)
{
    return std::make_unique<Handle>(std::make_unique<KLDicoLieuxWindowController>(&document));
}

// The browser is created here and handed to the frame, which is why lieux() can cast it back.
// m_lieu starts as a blank place and stays so until the majLieu call near the end.
KLDicoLieuxWindowController::KLDicoLieuxWindowController(MyDocument *document)
    : KLDictionaryWindow(document, std::make_unique<KLDicoLieuxBrowser>(document), lieuTexts())
    , m_form(std::make_unique<Ui::DicoLieux>())
    , m_lieu(document)
{
    // The form's widget pointers exist only once setupUi has run, so this has to come before any
    // use of m_form below.
    QWidget *content = installForm(QStringLiteral("DicoLieux"), [this](QWidget *w) { m_form->setupUi(w); });

    // The list beside the details; the details over the tabs (uses,
    // variants, map) and over the histogram.
    Ui::DicoLieux &f = *m_form;
    f.panelListe->resize(520, 740);
    f.panelDetail->resize(580, 330);
    f.mainTabView->resize(580, 250);
    f.panelStats->resize(580, 190);
    auto *palette = new KLSplitView(Qt::Vertical, content);
    palette->setObjectName(QStringLiteral("spDicoLieuxPalette01"));
    palette->resize(580, 760);
    palette->addSubview(f.panelDetail);
    palette->addSubview(f.mainTabView);
    palette->addSubview(f.panelStats);
    // Pairs of subview position and minimum size: the positions follow the addSubview calls above,
    // so reordering those calls means renumbering here.
    palette->setMinimumSizes({ { 0, 105 }, { 1, 250 }, { 2, 80 } });
    f.spDicoLieuxMain->setOrientation(Qt::Horizontal);
    f.spDicoLieuxMain->addSubview(f.panelListe);
    f.spDicoLieuxMain->addSubview(palette);
    f.spDicoLieuxMain->setMinimumSizes({ { 0, 400 }, { 1, 260 } });
    f.vueStats->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The events of the place.
    m_uses = new KLDicoLieuxUsesModel(document, this);
    QTableView *uses = f.tableViewListeUtilisations;
    uses->setModel(m_uses);
    uses->setSelectionBehavior(QAbstractItemView::SelectRows);
    uses->setSelectionMode(QAbstractItemView::SingleSelection);
    uses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uses->verticalHeader()->hide();
    uses->horizontalHeader()->setStretchLastSection(true);
    uses->setColumnWidth(0, 90);
    uses->setColumnWidth(1, 160);
    connect(uses, &QTableView::doubleClicked, this,
        [this](const QModelIndex &index) { doubleClicListeUtilisations(index.row()); });

    // The map: the placeholder stands in the map's place while there is no map.
    if (document) {
        // Without a document m_localise stays null, and both the destructor and loadCarteErreur
        // test for that.
        m_localise = new KLLocaliseController(document, f.vueCarte);
        m_localise->setParent(this);
    }
    // majLocalisation does nothing while the map tab is hidden, so a place selected meanwhile is
    // drawn when the tab is opened. kTabCarte has to remain the position of tabCarte, because
    // majLocalisation checks the widget itself.
    connect(f.mainTabView, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kTabCarte && browser()->selectedRow() >= 0)
            majLocalisation(KLLieu(browser()->selectedID(), mainDocument()));
    });
    // The callback captures this, so the destructor has to remove the observer.
    KLNotificationCenter::defaultCenter().addObserver(this, KLReachabilityLieuChangedOK, nullptr,
        [this](const KLNotification &) { connexionOkNotified(); });

    const QList<Champ> champs = { Champ::Ville, Champ::CodeLieu, Champ::Departement, Champ::Region,
        Champ::Pays, Champ::Latitude, Champ::Longitude };
    // Each field types its part as the current place shows it: town 4,
    // place code 5, department 6, region 7, country 8, coordinates 10.
    for (const Champ champ : champs) {
        const bool coordinate = champ == Champ::Latitude || champ == Champ::Longitude;
        KLSaisieFormatter *formatter
            = coordinate ? new KLCoordinateFormatter(this) : new KLSaisieFormatter(this);
        formatter->setMainDocument(document);
        // The kind is computed from the position in Champ: Region is 3, which gives 4 + 3 = 7.
        // Inserting or moving a value in the enum would silently change the kinds of the fields
        // after it.
        formatter->setTypeSaisie(coordinate ? KLSaisieFormatter::typeNombre : kFormatterVille + int(champ));
        formatter->setOwner(field(champ));
        formatter->setCurrentLieu(m_lieu);
        field(champ)->setValidator(formatter);
        // Kept by field so that showFields can point the formatters at the new place whenever the
        // selection changes.
        m_formatters.insert(champ, formatter);
    }
    // The signal ignores the returned verdict. A refusal works because controlTextShouldEndEditing
    // itself gives the focus back to the field.
    for (const Champ champ : champs)
        connect(field(champ), &QLineEdit::editingFinished, this,
            [this, champ] { controlTextShouldEndEditing(champ); });
    connect(f.btnLookup, &QPushButton::clicked, this, [this] { launchPlaceLookup(); });

    Frame frame;
    frame.takeCommonWidgets(f);
    frame.takeGroupWidgets(f);
    frame.list = f.tableViewListeLieux;
    frame.btnFormat = f.btnFormat;
    frame.variantes = f.tableViewListeVariantes;
    // The fields follow the selection at once; the uses and the map follow
    // the frame's detail, which waits for the list's paint after a search.
    connect(this, &KLDictionaryWindow::currentEntryChanged, this, [this] {
        // Both calls describe m_lieu, not the frame's entry, so they depend on majLieu or
        // currentNote having moved it to the current place.
        loadUtilisations();
        majLocalisation(m_lieu);
    });
    // Comes after the connection above, so that an entry change raised during the setup already
    // reaches the uses and the map.
    setupFrame(frame);
    // The list opens sorted by town, townless places last.
    f.tableViewListeLieux->horizontalHeader()->setSortIndicator(kColonneVille, Qt::AscendingOrder);
    // Connected after the frame's setup, so a selection made during the setup is not seen here.
    // The direct majLieu call below catches up with it.
    connect(browser(), &KLDictionaryBrowser::selectionChanged, this, [this] { majLieu(); });
    f.vueStats->setLabelYaxis(loc(QStringLiteral("KLLOC_NB_EVENEMENTS")));
    if (KLViewLieu *map = f.carte)
        map->initialiseCarteWithMap(kMapKind, m_lieu);
    majLieu();

    window()->resize(1160, 800);
}

// The members of this class are destroyed before the QObject base drops its connections. A field
// losing the focus in between would run controlTextShouldEndEditing on a destroyed m_lieu, so the
// seven fields and the observer are cut off first. A detail field added to the form belongs in
// this list too.
KLDicoLieuxWindowController::~KLDicoLieuxWindowController()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    for (QLineEdit *edit : { m_form->textFieldVille, m_form->textFieldCodeLieu, m_form->textFieldDepartement,
             m_form->textFieldRegion, m_form->textFieldPays, m_form->textFieldLatitude,
             m_form->textFieldLongitude })
        edit->disconnect(this);
    if (m_localise)
        m_localise->invalidate();
}

// The cast is valid because the constructor passes a KLDicoLieuxBrowser to the frame. Another
// browser type there would break it.
KLDicoLieuxBrowser *KLDicoLieuxWindowController::lieux() const
{
    return static_cast<KLDicoLieuxBrowser *>(browser());
}

QLineEdit *KLDicoLieuxWindowController::field(Champ champ) const
{
    const Ui::DicoLieux &f = *m_form;
    switch (champ) {
    case Champ::Ville:
        return f.textFieldVille;
    case Champ::CodeLieu:
        return f.textFieldCodeLieu;
    case Champ::Departement:
        return f.textFieldDepartement;
    case Champ::Region:
        return f.textFieldRegion;
    case Champ::Pays:
        return f.textFieldPays;
    case Champ::Latitude:
        return f.textFieldLatitude;
    case Champ::Longitude:
        return f.textFieldLongitude;
    }
    // Reached only by a value outside the enum, since the switch covers the seven fields.
    return nullptr;
}

QTableView *KLDicoLieuxWindowController::tableViewListeUtilisations() const
{
    return m_form->tableViewListeUtilisations;
}

QLabel *KLDicoLieuxWindowController::usesCaption() const
{
    return m_form->txtFieldNombreUtilisations;
}

QTabWidget *KLDicoLieuxWindowController::mainTabView() const
{
    return m_form->mainTabView;
}

KLViewLieu *KLDicoLieuxWindowController::carte() const
{
    return m_form->carte;
}

// --- The selected place ---------------------------------------------------------------------

void KLDicoLieuxWindowController::majLieu()
{
    // Without a selection the identifier is not positive, and m_lieu becomes a blank place whose
    // fields showFields empties and disables.
    const qint64 selected = browser()->selectedID();
    // The same place shown again (a reload) keeps the fields of the active
    // window as the user may be typing in them; another place shows its own.
    const bool samePlace = selected == m_shownLieuID && selected > 0;
    // Reloaded even when the fields are then left alone, so that the next end of editing compares
    // the typed text with fresh values.
    m_lieu = selected > 0 ? KLLieu(selected, mainDocument()) : KLLieu(mainDocument());
    if (!samePlace || !window() || !window()->isActiveWindow())
        showFields();
}

void KLDicoLieuxWindowController::showFields()
{
    // Recorded before the fields are filled, so that the next majLieu can tell a reload of this
    // place from a move to another one.
    m_shownLieuID = m_lieu.codeID();
    // The formatters type the parts of the place shown.
    for (KLSaisieFormatter *formatter : std::as_const(m_formatters))
        formatter->setCurrentLieu(m_lieu);
    const auto show = [this](Champ champ, const QString &text) {
        QLineEdit *edit = field(champ);
        // Filling a field is not an edit by the user, so its signals are held back while the text
        // is set.
        const QSignalBlocker blocker(edit);
        edit->setText(text);
        // A blank place has identifier 0 and nowhere to save to, so its fields cannot be edited.
        edit->setEnabled(m_lieu.codeID() > 0);
    };
    show(Champ::Ville, m_lieu.bindVille());
    show(Champ::CodeLieu, m_lieu.bindCodeLieu());
    show(Champ::Departement, m_lieu.bindDepartement());
    show(Champ::Region, m_lieu.bindRegion());
    show(Champ::Pays, m_lieu.bindPays());
    // A coordinate of 0 shows a single space.
    show(Champ::Latitude, m_lieu.latitude() == 0 ? QStringLiteral(" ") : m_lieu.bindLatitude());
    // The space is trimmed away when editing ends, so a field left untouched counts as empty and
    // not as an unreadable number.
    show(Champ::Longitude, m_lieu.longitude() == 0 ? QStringLiteral(" ") : m_lieu.bindLongitude());
}

void KLDicoLieuxWindowController::loadUtilisations()
{
    QLabel *caption = m_form->txtFieldNombreUtilisations;
    caption->clear();
    const QList<qint64> events = lieux()->utilisations(m_lieu.codeID());
    m_uses->setIdentifiers(events);
    // None and one share the singular text: 0 and 1 take the first key, 2 and above the plural.
    const qint64 count = events.size();
    // In one pass: a place's text holding "%1" stays as it is.
    caption->setText(loc(count < 2 ? QStringLiteral("KLLOC_LIEU_NOMBRE_UTILISATIONS")
                                   : QStringLiteral("KLLOC_LIEU_NOMBRE_UTILISATIONS_PLURIEL"))
                         .arg(m_lieu.strLieuComplet(), QString::number(count)));
}

// May move m_lieu to the frame's entry before majLieu runs, and leaves m_shownLieuID alone on
// purpose. With place 12 shown and entry 15 current, m_lieu becomes 15 while m_shownLieuID stays
// 12, so majLieu still sees another place and fills the fields. The note is reached through
// m_lieu: do not keep the pointer once m_lieu is assigned again.
KLNote *KLDicoLieuxWindowController::currentNote()
{
    if (m_lieu.codeID() != currentEntry().codeID)
        m_lieu = currentEntry().codeID > 0 ? KLLieu(currentEntry().codeID, mainDocument())
                                           : KLLieu(mainDocument());
    return m_lieu.codeID() > 0 ? &m_lieu.note() : nullptr;
}

// The title depends on whether the town is empty, then on the number of events, then on the
// bounds. Three events from 1850 to 1850 in a named town take the one-date title; from 1850 to
// 1872 they take the one with both bounds. Without a town there is no one-date form, so both
// bounds are given even when equal.
QString KLDicoLieuxWindowController::statsTitleFor(qint64 n, int first, int last) const
{
    const QString town = m_lieu.bindVille();
    const QString count = QString::number(n);
    const QString from = QString::number(first);
    const QString to = QString::number(last);
    // Every title in one pass, so that a town holding "%1" stays.
    if (town.isEmpty()) {
        if (n == 0)
            return loc(QStringLiteral("KLLOC_LIEU_NO_EVT_LIE_SANS_LIEU"));
        if (n == 1)
            return loc(QStringLiteral("KLLOC_LIEU_EVT_LIE_SANS_LIEU")).arg(from);
        return loc(QStringLiteral("KLLOC_LIEU_EVTS_LIES_SANS_LIEU")).arg(count, from, to);
    }
    if (n == 0)
        return loc(QStringLiteral("KLLOC_LIEU_NO_EVT_LIE")).arg(town);
    if (n == 1)
        return loc(QStringLiteral("KLLOC_LIEU_EVT_LIE")).arg(town, from);
    if (first == last)
        return loc(QStringLiteral("KLLOC_LIEU_EVTS_LIES_UNE_DATE")).arg(count, town, from);
    return loc(QStringLiteral("KLLOC_LIEU_EVTS_LIES")).arg(count, town, from, to);
}

// --- Editing in place -------------------------------------------------------------------------

bool KLDicoLieuxWindowController::controlTextShouldEndEditing(Champ champ)
{
    QLineEdit *edit = field(champ);
    // A blank place has no record to save, so the field is let go without a check.
    if (m_lieu.codeID() <= 0)
        return true;
    if (champ == Champ::Latitude || champ == Champ::Longitude) {
        QString text = edit->text().trimmed();
        // Zero is the doubtful value here: a text that reads as 0 is either a deliberate zero,
        // which clears the coordinate, or something unusable, which sends the focus back. An empty
        // text skips the test and goes on as a cleared coordinate.
        if (!text.isEmpty() && KLLieu::coordinateFromText(text) == 0) {
            if (!isWrittenZero(text)) {
                edit->setFocus();
                return false;
            }
            text.clear();
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
        const double before = champ == Champ::Latitude ? m_lieu.latitude() : m_lieu.longitude();
        // Compared as numbers, not as texts: retyping 48.5 as "48.50" saves nothing and leaves the
        // file unmarked.
        if (KLLieu::coordinateFromText(text) == before)
            return true;
        KLResult<void> done
            = champ == Champ::Latitude ? m_lieu.setBindLatitudeSave(text) : m_lieu.setBindLongitudeSave(text);
        if (!done)
            qWarning() << "place dictionary: a coordinate was not saved:" << done.error().detail;
    } else {
        // The five text parts are judged together: an empty town is accepted as long as, say, the
        // country is filled, and the refusal comes when all five are empty.
        QString joined;
        for (const Champ part :
            { Champ::Ville, Champ::CodeLieu, Champ::Departement, Champ::Region, Champ::Pays })
            joined += field(part)->text();
        if (joined.isEmpty()) {
            edit->setFocus();
            // The window may close during the delay. The timer has this as its context and the
            // guarded pointer is tested again before the alert opens.
            QPointer<KLDicoLieuxWindowController> self(this);
            QTimer::singleShot(kRefusalDelayMs, this, [self] {
                if (self)
                    KLAlertService::open(KLAlertRequest::Style::Critical,
                        self->loc(QStringLiteral("KLLOC_LIEU_VIDE")),
                        self->loc(QStringLiteral("KLLOC_LIEU_VIDE_MSG")));
            });
            return false;
        }
        const QString text = edit->text();
        KLResult<void> done;
        switch (champ) {
        case Champ::Ville:
            // An unchanged text leaves at once, here as in the other cases, so moving through the
            // fields with the keyboard writes nothing.
            if (text == m_lieu.bindVille())
                return true;
            done = m_lieu.setBindVilleSave(text);
            break;
        case Champ::CodeLieu:
            if (text == m_lieu.bindCodeLieu())
                return true;
            done = m_lieu.setBindCodeLieuSave(text);
            break;
        case Champ::Departement:
            if (text == m_lieu.bindDepartement())
                return true;
            done = m_lieu.setBindDepartementSave(text);
            break;
        case Champ::Region:
            if (text == m_lieu.bindRegion())
                return true;
            done = m_lieu.setBindRegionSave(text);
            break;
        // Only the country arrives here: the coordinates took the other branch.
        default:
            if (text == m_lieu.bindPays())
                return true;
            done = m_lieu.setBindPaysSave(text);
            break;
        }
        if (!done)
            qWarning() << "place dictionary: a place text was not saved:" << done.error().detail;
    }
    // Unchanged and refused texts have returned before this point, so merely passing through a
    // field neither marks the file nor starts a search.
    markChanged();
    // The cache goes before the search, so that the list is not redrawn from rows read before the
    // edit.
    model()->dropCache();
    recherche();
    return true;
}

QString KLDicoLieuxWindowController::replaceCaptionName(const KLDictionaryEntry &entry) const
{
    // The selected place is already loaded in m_lieu; another entry is loaded for its name, and an
    // entry without a positive identifier gives an empty name.
    if (entry.codeID == m_lieu.codeID())
        return m_lieu.strLieuComplet();
    return entry.codeID > 0 ? KLLieu(entry.codeID, mainDocument()).strLieuComplet() : QString();
}

KLResult<void> KLDicoLieuxWindowController::renameEntry(const QString &text)
{
    // The text is ignored: the parts of a place are saved by controlTextShouldEndEditing.
    Q_UNUSED(text)
    return {};
}

bool KLDicoLieuxWindowController::cancelLeave()
{
    // Taking the focus away ends the editing of a detail field, whose editingFinished then runs
    // the check and the save. The false returned below means that leaving is not refused.
    if (m_lieu.codeID() > 0)
        if (QWidget *focus = window() ? window()->focusWidget() : nullptr)
            focus->clearFocus();
    return false;
}

// --- Commands -----------------------------------------------------------------------------------

void KLDicoLieuxWindowController::selectLieuWithId(qint64 codeID)
{
    // The filters are touched only when the place is not in the current list, so a search that
    // already shows it survives.
    int row = browser()->rowOf(codeID);
    if (row < 0) {
        // _reset: the search field emptied, every place listed.
        const QSignalBlocker blocker(m_form->searchField);
        m_form->searchField->clear();
        // With its signals blocked the box no longer informs the browser, hence the direct
        // setOnlyNonUsed call. Blocking both widgets leaves one search, run once both filters are
        // reset.
        const QSignalBlocker boxBlocker(m_form->cbOnlyNonUsed);
        m_form->cbOnlyNonUsed->setChecked(false);
        browser()->setOnlyNonUsed(false);
        recherche();
        row = browser()->rowOf(codeID);
    }
    // An unknown place stops here, with the filters already cleared if they had to be.
    if (row < 0)
        return;
    browser()->selectRow(row);
    m_form->tableViewListeLieux->setFocus();
}

// The creation flag is not passed on: the dialog's maker gets the identifier alone, and newEntryID
// supplies kNouveauLieu for a new place.
bool KLDicoLieuxWindowController::openEditDialog(qint64 codeID, bool creation)
{
    Q_UNUSED(creation)
    return openDialogOfMaker<KLSaisieLieuWindowMaker>(codeID, this);
}

void KLDicoLieuxWindowController::retourSaisieLieu(qint64 codeID)
{
    // The place dialog marks the file for what it writes: a refused or
    // unchanged place, answered with its identifier too, marks nothing.
    retourSaisie(codeID, false, true);
    // The fields show the selected place as the dialog left it.
    if (browser()->selectedRow() >= 0) {
        // Calls showFields directly because majLieu would keep the old texts: it leaves the fields
        // alone when the same place is reloaded in the active window.
        m_lieu = KLLieu(browser()->selectedID(), mainDocument());
        showFields();
    }
}

void KLDicoLieuxWindowController::launchPlaceLookup()
{
    if (refuseDuringQuickEntry())
        return;
    // The look-up starts from a freshly loaded copy of the selected place, not from m_lieu, and
    // does nothing without a selection or an application controller.
    const qint64 codeID = browser()->selectedID();
    KLAppController *app = KLAppController::shared();
    if (codeID <= 0 || !app)
        return;
    app->launchQZ_Lieu(KLLieu(codeID, mainDocument()), QString());
}

// Goes from an event of the place to the main window. The row has to hold a positive identifier
// and be the selected one, otherwise nothing happens.
void KLDicoLieuxWindowController::doubleClicListeUtilisations(int row)
{
    QTableView *uses = m_form->tableViewListeUtilisations;
    const qint64 codeID = m_uses->identifierAt(row);
    const QModelIndexList selected = uses->selectionModel()->selectedRows();
    if (codeID <= 0 || selected.isEmpty() || selected.first().row() != row)
        return;
    // Ends a pending edit, and so saves it, before the main window comes to the front.
    if (QWidget *focus = window() ? window()->focusWidget() : nullptr)
        focus->clearFocus();
    MyDocument *document = mainDocument();
    if (!document)
        return;
    // An event, even while a quick entry is open.
    if (KLIndiNavigation *navigation = document->navigation())
        navigation->navigate(KLNavigationItem(codeID, KLNavigationItem::kTypeEvenement));
    if (KLDocumentWindow *main = document->documentWindow())
        main->bringToFront();
}

// --- The map ---------------------------------------------------------------------------------------

void KLDicoLieuxWindowController::majLocalisation(const KLLieu &lieu)
{
    // Selections call this whichever tab is open. The work is skipped while the map is hidden, and
    // opening the tab calls it again.
    if (m_form->mainTabView->currentWidget() != m_form->tabCarte)
        return;
    // The connection is tested first, so its message wins over a missing latitude. A latitude of 0
    // stands for none, as in showFields; the longitude plays no part in the choice.
    if (m_form->carte->connexionKo(kMapKind)) {
        loadCarteErreur(kCarteSansConnexion);
    } else if (lieu.latitude() != 0) {
        // The map is put in place of the placeholder before it is told which place to show.
        loadCarteErreur(kCarteAffichee);
        m_form->carte->majCarte(lieu);
    } else {
        loadCarteErreur(kCarteSansLatitude);
    }
}

void KLDicoLieuxWindowController::loadCarteErreur(int code)
{
    // Recorded even without a localise controller, so carteCode() tells the last state asked for
    // and not what is on screen.
    m_carteCode = code;
    if (m_localise)
        m_localise->loadCarteErreur(code, m_form->carte, m_form->vueCarte);
}

void KLDicoLieuxWindowController::connexionOkNotified()
{
    if (browser()->selectedRow() < 0)
        return;
    // The map is initialised again now that the connection is back, before majLocalisation tests
    // connexionKo and draws the place. Without a selection there is no place to show, and the
    // method has already returned.
    m_form->carte->initialiseCarteWithMap(kMapKind, m_lieu);
    majLieu();
    majLocalisation(m_lieu);
}

// --- The document's handle --------------------------------------------------------------------------

KLDicoLieuxWindowController::Handle::Handle(std::unique_ptr<KLDicoLieuxWindowController> controller)
    : m_controller(std::move(controller))
{
}

// Destroying the handle destroys the controller, so dropping it is how the document disposes of
// the window.
KLDicoLieuxWindowController::Handle::~Handle() = default;

void KLDicoLieuxWindowController::Handle::show()
{
    m_controller->show();
}

void KLDicoLieuxWindowController::Handle::close()
{
    m_controller->close();
}

// Passes on the controller's answer, which is false: a pending edit is ended, and the document is
// free to go on.
bool KLDicoLieuxWindowController::Handle::cancelLeave()
{
    return m_controller->cancelLeave();
}

void KLDicoLieuxWindowController::Handle::selectLieuWithId(qint64 codeID)
{
    m_controller->selectLieuWithId(codeID);
}
