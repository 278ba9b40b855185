/*
 * Runs one print or export window from construction to close. The constructor builds the form and
 * fills it from the stored settings, open() shows it modal, exportDoc() writes the document inside
 * one blocking call, and finish() closes the window and reports the result code. While the
 * document runs, the progress monitor carries steps to the bar and the cancel request back to the
 * run; m_running decides whether a cancel stops the run or closes the window. The paper lives in
 * the shared page layout, and the chosen application travels through the user defaults to the
 * opening of the file.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsImpressionController.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Fenetres/KLMiseEnPageDialog.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"
#include "Impresssions/KLMiseEnPage.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/Fenetres/OpenWithMenu.h"
#include "Outils/Controls/KLDesktopEntryApplications.h"
#include "Outils/Controls/OpenWithApplications.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "ui_OptionsImpression.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace
{

using namespace KLOptionsImpressionListe;

// The label that tells there is no spreadsheet application.
constexpr int kPasTableurWidth = 562;
constexpr int kPasTableurHeight = 17;

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString locDoc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// A function-local static handed out by reference: it is built at first use, and setLauncher()
// replaces it in place for all windows of the process.
KLOptionsImpressionController::Launcher &launcher()
{
    static KLOptionsImpressionController::Launcher current = &KLDesktopEntryApplications::launch;
    return current;
}

// Paper lengths shown to a tenth of the unit.
QString longueur(double value)
{
    // QLocale() is the application's default locale, so 29.704 reads "29.7" in English and "29,7"
    // in French.
    return QLocale().toString(value, 'f', 1);
}

// The window as the list window holds it: shown application-modal, closed
// with the list window.
class Handle : public KLControllerWindowHandle<KLOptionsImpressionListeWindow>
{
public:
    using KLControllerWindowHandle::KLControllerWindowHandle;
    // A visible window is only raised. Calling open() again would overwrite the stored end
    // callback with the empty default one.
    void show() override
    {
        auto *options = qobject_cast<KLOptionsImpressionController *>(controller());
        if (!options || options->isClosed())
            return;
        if (options->window() && options->window()->isVisible())
            options->window()->raise();
        else
            options->open();
    }
};

} // namespace

// The run's progress: the bar follows the rows, the flag is Cancel's.
class KLOptionsImpressionController::Progress : public KLProgressMonitor
{
public:
    explicit Progress(KLOptionsImpressionController *owner)
        : m_owner(owner)
    {
    }

protected:
    void didBegin() override
    {
        // Steps are counted in 64 bits but the bar takes an int, so 3,000,000,000 steps become
        // 2,147,483,647. The range is set before the value because it replaces the busy range that
        // showRunning() left.
        m_owner->setMaxProgress(int(std::min<qint64>(totalSteps(), std::numeric_limits<int>::max())));
        m_owner->setCurProgress(0);
    }
    void didStep() override
    {
        // The same ceiling as for the total, so that the value cannot pass the maximum through a
        // wrapped conversion.
        m_owner->setCurProgress(int(std::min<qint64>(stepsDone(), std::numeric_limits<int>::max())));
    }

private:
    // Not owned: the controller owns this monitor through m_progressMonitor and therefore outlives
    // it.
    KLOptionsImpressionController *m_owner;
};

std::unique_ptr<KLOptionsImpressionListeWindow> KLOptionsImpressionController::Maker::make(
    MyDocument &document, KLListe &liste, KLListePreferences &preferences, const QString &nomDocument,
    const QStringList &colonnes, Mode mode)
{
    return std::make_unique<Handle>(
        new KLOptionsImpressionController(document, liste, preferences, nomDocument, colonnes, mode));
}

// Returns the launcher that was in place, so that a caller can put it back later. An empty
// function restores the default, which keeps launcher() callable at all times.
KLOptionsImpressionController::Launcher KLOptionsImpressionController::setLauncher(Launcher replacement)
{
    Launcher previous = std::move(launcher());
    launcher() = replacement ? std::move(replacement) : Launcher(&KLDesktopEntryApplications::launch);
    return previous;
}

// The document, the list and its preferences are kept as plain pointers and must outlive the
// window. The three calls of the body depend on their order, since prepare() writes into controls
// that buildWindow() has found.
KLOptionsImpressionController::KLOptionsImpressionController(MyDocument &document, KLListe &liste,
    KLListePreferences &preferences, const QString &nomDocument, const QStringList &colonnes, Mode mode,
    QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
    , m_liste(&liste)
    , m_prefs(&preferences)
    , m_docName(nomDocument)
    , m_colonnes(colonnes)
    , m_print(mode == Mode::Imprimer)
    , m_progressMonitor(std::make_unique<Progress>(this))
{
    buildWindow();
    awakeFromNib();
    prepare();
}

KLOptionsImpressionController::~KLOptionsImpressionController()
{
    // Removed before close(): with the filter still in place and m_closing false, a close event
    // would be ignored and turned into a cancel. The end callback is not run on this path, as only
    // finish() calls it.
    if (KLWindow *win = window())
        win->removeEventFilter(this);
    if (!isClosed())
        close();
}

// The form object is local and serves only to hand over the widget pointers; the widgets
// themselves belong to the content widget through Qt's parent links. Localizing comes before
// prepare(), which then sets the texts that depend on the mode.
void KLOptionsImpressionController::buildWindow()
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("OptionsImpression"));
    setWindow(win);
    auto *content = new QWidget(win);
    Ui::OptionsImpression form;
    form.setupUi(content);
    win->setCentralWidget(content);
    KLFormLocalizer::localizeForm(content);

    m_viewOptions = form.viewOptions;
    m_viewBeforePrint = form.viewBeforePrint;
    m_viewFormat = form.viewFormat;
    m_lblAppli = form.lblAppli;
    m_cmbAppli = form.cmbAppli;
    m_boxMarges = form.boxMarges;
    m_marges[Top] = form.txtMargeTop;
    m_marges[Bottom] = form.txtMargeBottom;
    m_marges[Left] = form.txtMargeLeft;
    m_marges[Right] = form.txtMargeRight;
    m_lblInfosPapier = form.lblInfosPapier;
    m_btnMiseEnPage = form.btnMiseEnPage;
    m_cmbFontName = form.cmbFontName;
    m_cmbFontSize = form.cmbFontSize;
    m_chkTitre = form.chkTitre;
    m_chkDate = form.chkDate;
    m_chkNumPage = form.chkNumPage;
    m_txtTitre = form.txtTitre;
    m_boxColors = form.boxColors;
    m_progress = form.progress;
    m_cancelBtn = form.cancelBtn;
    m_exportBtn = form.exportBtn;
    // During a run the bar takes the row's width.
    form.layoutBoutons->setStretchFactor(m_progress, 1);
    // Read by a screen reader under their labels.
    form.lblMargeTop->setBuddy(m_marges[Top]);
    form.lblMargeBottom->setBuddy(m_marges[Bottom]);
    form.lblMargeLeft->setBuddy(m_marges[Left]);
    form.lblMargeRight->setBuddy(m_marges[Right]);
    form.lblFontSize->setBuddy(m_cmbFontSize);
    m_lblAppli->setBuddy(m_cmbAppli);

    connect(m_btnMiseEnPage, &QPushButton::clicked, this, &KLOptionsImpressionController::printLayout);
    connect(m_exportBtn, &QPushButton::clicked, this, &KLOptionsImpressionController::exportDoc);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KLOptionsImpressionController::cancel);
    connect(m_chkTitre, &QCheckBox::toggled, m_txtTitre, &QLineEdit::setEnabled);
    win->installEventFilter(this);
}

// Loads the stored settings into the controls, then chooses the application, then sizes and places
// the window, whose size depends on what the earlier steps have hidden.
void KLOptionsImpressionController::prepare()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // Read once for the life of the window: the margins, their suffixes, the paper label and
    // reglagesSaisis() must all speak of the same unit.
    m_centimetres = uniteLocaleEstCentimetre();
    const Reglages reglages = Reglages::load(defaults, m_centimetres);
    m_marges[Top]->setValue(reglages.margeTop);
    m_marges[Bottom]->setValue(reglages.margeBottom);
    m_marges[Left]->setValue(reglages.margeLeft);
    m_marges[Right]->setValue(reglages.margeRight);
    for (QDoubleSpinBox *marge : m_marges)
        marge->setSuffix(m_centimetres ? QStringLiteral(" cm") : QStringLiteral(" in"));
    // The stored paper goes into the shared layout first, because updateLayoutLabel() and later
    // reglagesSaisis() read the paper from there and not from a control.
    KLMiseEnPage::shared() = reglages.pageLayout();
    m_boxMarges->setTitle(locDoc(m_centimetres ? "KLLOC_DOC_BOX_MARGES_CM" : "KLLOC_DOC_BOX_MARGES_INCH"));
    updateLayoutLabel();

    fillFonts(reglages.fontName);
    for (const int size : { 8, 9, 10, 11, 12, 14, 16, 18 })
        m_cmbFontSize->addItem(QString::number(size));
    // Set as text and not by index, so that a remembered size missing from the list, such as 13,
    // is shown as well.
    m_cmbFontSize->setEditText(QString::number(reglages.fontSize));
    m_chkTitre->setChecked(reglages.chkTitre);
    m_chkDate->setChecked(reglages.chkDate);
    m_chkNumPage->setChecked(reglages.chkNumPage);
    m_txtTitre->setText(m_docName);
    // Set explicitly because toggled is emitted only when the box changes state, so a box that
    // already had the stored state would leave the field as the form made it.
    m_txtTitre->setEnabled(reglages.chkTitre);

    KLWindow *win = window();
    m_progress->hide();
    // The sample comes first: both the remembered application and the menu are looked up for this
    // file, and an empty path means that no menu is built.
    m_sample = KLOptionsImpressionListe::sampleFile(m_print);
    m_pathAppli = applicationRetenue(m_print, m_sample, defaults, OpenWithApplications::current());
    buildAppliMenu();
    if (m_print) {
        m_exportBtn->setText(loc("KLLOC_IMPRESSION_EDITER"));
        win->setWindowTitle(loc("KLLOC_IMPRESSION_TITLE"));
    } else {
        m_exportBtn->setText(loc("KLLOC_IMPRESSION_EXPORTER"));
        win->setWindowTitle(loc("KLLOC_IMPRESSION_TITRE_EXPORT"));
        m_viewOptions->hide();
    }
    win->adjustSize();
    // The export layout is as wide as the print one; it only lacks the
    // print options.
    if (!m_print) {
        // The size hint is available although the options are hidden. With a hint of 520 and
        // margins of 20 on each side, an export window 400 wide grows to 560, while one of 600
        // stays as it is.
        const QMargins margins = win->centralWidget()->layout()->contentsMargins();
        const int width = m_viewOptions->sizeHint().width() + margins.left() + margins.right();
        win->resize(std::max(width, win->width()), win->height());
    }
    if (const QScreen *screen = win->screen() ? win->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = win->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        win->move(frame.topLeft());
    }
}

void KLOptionsImpressionController::fillFonts(const QString &remembered)
{
    KLAppWindows::loadAvalaibleFontsInPopUpButton(m_cmbFontName);
    // The item data holds the real font name, so that the visible text can differ from it, as it
    // does for a missing font below.
    for (int i = 0; i < m_cmbFontName->count(); ++i)
        m_cmbFontName->setItemData(i, m_cmbFontName->itemText(i));
    int index = m_cmbFontName->findData(remembered);
    // A font that this system lacks stays the choice, marked, and is
    // written to the document as it is named.
    if (index < 0 && !remembered.isEmpty()) {
        m_cmbFontName->insertItem(0, loc("KLLOC_IMPRESSION_POLICE_ABSENTE").arg(remembered), remembered);
        index = 0;
    }
    // With no remembered name the index is still -1 here, and the first font is taken.
    m_cmbFontName->setCurrentIndex(std::max(index, 0));
}

// Ends in one of three states: a menu on the button, no menu when printing (file manager, format
// row hidden), or no menu when exporting (plain text, with a message in place of the button). The
// last two also store their fallback, since openResult() passes the defaults, not m_pathAppli, to
// the choice of how to open the file.
void KLOptionsImpressionController::buildAppliMenu()
{
    m_appliMenu.reset();
    QMenu *menu = m_sample.isEmpty()
        ? nullptr
        : OpenWithMenu::openWithMenuForFile(m_sample, m_pathAppli, this,
            [this](const QString &application, const QString &) { appliSelected(application); });
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    if (menu) {
        m_appliMenu.reset(menu);
        m_cmbAppli->setMenu(menu);
        const OpenWithApplicationInfo info = OpenWithApplications::current().infosForPath(m_pathAppli);
        // Plain text and the file manager are special values and not applications, so they get
        // labels of their own before the display name is considered.
        m_cmbAppli->setText(m_pathAppli == texteBrut() ? loc("KLLOC_IMPRESSION_TEXTE_BRUT")
                : m_pathAppli == finder()              ? loc("KLLOC_IMPRESSION_FINDER")
                                                       : info.displayName);
        return;
    }
    if (m_print) {
        m_pathAppli = finder();
        defaults.setString(m_pathAppli, cleAppli(true));
        m_viewFormat->hide();
        return;
    }
    m_pathAppli = texteBrut();
    defaults.setString(m_pathAppli, cleAppli(false));
    m_cmbAppli->hide();
    m_lblAppli->setText(locDoc("KLLOC_DOC_PAS_TABLEUR"));
    m_lblAppli->setMinimumSize(kPasTableurWidth, kPasTableurHeight);
}

// An empty choice is ignored, and so is one made during a run, whose document format is already
// fixed. The choice is stored at once, so it stays remembered even if the window is then
// cancelled.
void KLOptionsImpressionController::appliSelected(const QString &application)
{
    if (application.isEmpty() || m_running)
        return;
    m_pathAppli = application;
    KLUserDefaults::standardUserDefaults().setString(application, cleAppli(m_print));
    buildAppliMenu();
}

void KLOptionsImpressionController::printLayout()
{
    if (m_running)
        return;
    // The answer comes through a callback, possibly after this window has gone, so the guard is
    // tested before any member is used.
    KLMiseEnPageDialog::openOver(
        window(), [this, guard = QPointer<KLOptionsImpressionController>(this)](bool confirmed) {
            if (guard && confirmed)
                updateLayoutLabel();
        });
}

void KLOptionsImpressionController::updateLayoutLabel()
{
    const QPageLayout &layout = KLMiseEnPage::shared();
    QSizeF points = layout.fullRectPoints().size();
    // A point is 1/72 inch. A4 is 595 by 842 points: 595 / 72 * 2.54 gives 21.0 cm and 842 / 72 *
    // 2.54 gives 29.7 cm, or 8.3 by 11.7 inches. The full rectangle follows the orientation, so
    // landscape shows the longer side first.
    const auto enUnite = [this](double pts) { return m_centimetres ? pts / 72.0 * 2.54 : pts / 72.0; };
    const QString taille
        = locDoc(m_centimetres ? "KLLOC_DOC_TAILLE_PAPIER_CM" : "KLLOC_DOC_TAILLE_PAPIER_INCH")
              .arg(longueur(enUnite(points.width())), longueur(enUnite(points.height())));
    const bool paysage = KLMiseEnPage::orientationOf(layout) == 1;
    m_lblInfosPapier->setText(KLMiseEnPage::paperName(layout) + QLatin1Char(' ') + taille + QLatin1Char(' ')
        + locDoc(paysage ? "KLLOC_DOC_PAPER_PAYSAGE" : "KLLOC_DOC_PAPER_PORTRAIT"));
}

Reglages KLOptionsImpressionController::reglagesSaisis() const
{
    Reglages r;
    r.centimetres = m_centimetres;
    r.setPageLayout(KLMiseEnPage::shared());
    r.margeTop = m_marges[Top]->value();
    r.margeBottom = m_marges[Bottom]->value();
    r.margeLeft = m_marges[Left]->value();
    r.margeRight = m_marges[Right]->value();
    // The data is preferred to the text because a missing font is displayed inside a longer,
    // translated phrase.
    const QVariant font = m_cmbFontName->currentData();
    r.fontName = font.isValid() ? font.toString() : m_cmbFontName->currentText();
    bool ok = false;
    const int size = m_cmbFontSize->currentText().toInt(&ok);
    // The field accepts free text: "13" is used as typed, while an empty field, "abc", "10.5", "0"
    // or "-3" fall back to 10.
    r.fontSize = ok && size > 0 ? size : 10;
    r.chkTitre = m_chkTitre->isChecked();
    r.chkDate = m_chkDate->isChecked();
    r.chkNumPage = m_chkNumPage->isChecked();
    return r;
}

void KLOptionsImpressionController::showRunning()
{
    KLWindow *win = window();
    if (m_print)
        win->setWindowTitle(loc("KLLOC_IMPRESSION_TITRE_EDITION"));
    m_viewBeforePrint->hide();
    m_exportBtn->hide();
    // Minimum and maximum both 0 make Qt draw a busy bar; it lasts until the monitor's didBegin()
    // gives the real total.
    m_progress->setRange(0, 0);
    m_progress->show();
    // The export button is hidden, so Enter must now act on the only button left.
    m_cancelBtn->setDefault(true);
    m_cancelBtn->setFocus();
    // The window keeps its top edge and its width.
    const QPoint top = win->pos();
    const int width = win->width();
    // adjustSize() also shrinks the width once the options are hidden, hence the saved width and
    // position put back after it.
    win->adjustSize();
    win->resize(std::max(width, win->width()), win->height());
    win->move(top);
}

// Takes the settings from the controls, switches the window to its running look, writes the
// document, then opens the file and closes. Failure and cancel close the window too, with code 0.
void KLOptionsImpressionController::exportDoc()
{
    if (m_running || isClosed())
        return;
    const Reglages reglages = reglagesSaisis();
    // Export hides these options, so only printing writes them back.
    if (m_print)
        reglages.store(KLUserDefaults::standardUserDefaults());
    // Set before the run, so that a second click is refused and cancel() asks the run to stop
    // instead of closing the window under it.
    m_running = true;
    showRunning();

    OpenWithApplications &applications = OpenWithApplications::current();
    m_doc = documentPourListe(*m_liste, formatPour(m_print, m_pathAppli));
    prepareSortie(*m_doc, m_print, reglages, m_pathAppli, applications);
    m_doc->setMListe(m_liste);
    m_doc->setMListePref(m_prefs);
    m_doc->setColumns(m_colonnes);
    m_doc->setMMainDocument(m_document);
    m_doc->setMDocName(m_docName);
    // The boxes hold the stored ticks even when export hides them, so the mode is tested too;
    // otherwise a CSV file could be given a header that nobody sees being asked for.
    m_doc->setShowDate(m_print && reglages.chkDate);
    m_doc->setShowNumPage(m_print && reglages.chkNumPage);
    m_doc->setShowTitre(m_print && reglages.chkTitre);
    m_doc->setTitrePage(m_print ? m_txtTitre->text() : QString());
    m_doc->setProgress(m_progressMonitor.get());
    // The dialog and the document stay until the run is over, whatever
    // the user does meanwhile.
    const QPointer<KLOptionsImpressionController> guard(this);
    const KLResult<void> done = m_doc->makeDoc();
    // Read before free() and reset(), after which the document can no longer be asked for it.
    const QUrl fichier = m_doc->mFileURL();
    m_doc->free();
    m_doc.reset();
    m_running = false;
    if (!guard)
        return;
    if (done) {
        // Before finish(), which runs the caller's callback: the caller hears of the end once the
        // file has been handed over for opening.
        openResult(fichier);
        finish(1);
        return;
    }
    const KLError &error = done.error();
    // A cancel, or no folder to write to, ends the window without a message. Other errors show
    // their first argument as the detail, if they have one.
    if (error.code != KLErrorCode::PrintCancelled && error.code != KLErrorCode::PrintNoFolder) {
        KLAlertRequest request;
        request.style = KLAlertRequest::Style::Warning;
        request.messageText = loc("KLLOC_IMPRESSION_ECHEC");
        request.informativeText = error.arguments.isEmpty() ? QString() : error.arguments.constFirst();
        KLAlertService::open(request);
    }
    finish(0);
}

void KLOptionsImpressionController::openResult(const QUrl &fichier)
{
    const Ouverture ouverture
        = ouverturePour(fichier, KLUserDefaults::standardUserDefaults(), OpenWithApplications::current());
    const QString path = fichier.toLocalFile();
    switch (ouverture.sorte) {
    case Ouverture::Sorte::Rien:
        break;
    case Ouverture::Sorte::ParDefaut:
        KLDesktopServices::openUrlOrTell(fichier);
        break;
    case Ouverture::Sorte::Montrer:
        KLDesktopServices::revealInFileBrowserOrTell(path);
        break;
    case Ouverture::Sorte::Application:
        // The launcher reports failure by returning false, and the user is then told instead of
        // being left with nothing on screen.
        if (!launcher()(ouverture.application, path))
            KLDesktopServices::tellNothingOpened(path);
        break;
    }
}

// During a run this only raises the monitor's flag; exportDoc() closes the window after makeDoc()
// returns. The button is disabled because a second request would add nothing.
void KLOptionsImpressionController::cancel()
{
    if (m_running) {
        m_progressMonitor->cancel();
        m_cancelBtn->setEnabled(false);
        return;
    }
    finish(0);
}

bool KLOptionsImpressionController::isCancelEvent() const
{
    return m_progressMonitor->isCancelled();
}

void KLOptionsImpressionController::setMaxProgress(int maximum)
{
    // A negative total becomes 0, and a range of 0 to 0 is again the busy bar.
    m_progress->setRange(0, std::max(maximum, 0));
    emit runProgressed(m_progress->value(), m_progress->maximum());
}

void KLOptionsImpressionController::setCurProgress(int value)
{
    // QProgressBar ignores a value outside its range, whereas the signal below carries the value
    // as given.
    m_progress->setValue(value);
    emit runProgressed(value, m_progress->maximum());
}

void KLOptionsImpressionController::open(std::function<void(int)> done)
{
    m_done = std::move(done);
    KLWindow *win = window();
    if (!win)
        return;
    // Set before show(), because Qt does not apply a new modality to a window that is already
    // visible.
    win->setWindowModality(Qt::ApplicationModal);
    win->show();
    win->raise();
    win->activateWindow();
}

// Ends the window once; later calls return at the first test.
void KLOptionsImpressionController::finish(int code)
{
    if (m_closing || isClosed())
        return;
    // Raised before close(), so that eventFilter() lets this close event through instead of
    // turning it into another cancel.
    m_closing = true;
    m_code = code;
    // Taken out of the member before closing, so that the callback runs from a local copy, at most
    // once, and may itself dispose of this controller.
    std::function<void(int)> done = std::exchange(m_done, {});
    close();
    if (done)
        done(code);
}

bool KLOptionsImpressionController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window()) {
        if (event->type() == QEvent::Close && !m_closing && !isClosed()) {
            // The title bar's close is Cancel: during a run it asks the run
            // to stop, and the window closes when it has.
            event->ignore();
            cancel();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            // A key press that canProceedEvent() refuses is swallowed here and goes no further,
            // Escape included.
            if (!canProceedEvent(event))
                return true;
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                cancel();
                return true;
            }
        }
    }
    return KLWindowController::eventFilter(watched, event);
}

void KLOptionsImpressionController::invalidate()
{
    // A run still going keeps its document until makeDoc returns.
    m_appliMenu.reset();
}
