/*
 * Runs the profession window, which assembles its split views itself and adds a word cloud and a
 * busy indicator to the dictionary frame. The frame signals each change of entry, and m_profession
 * is then rebuilt for the new code; the note and the rename both work on that record. Two notices
 * from the notification centre show and hide the indicator, and afterRewrite posts the one that
 * hides it. The word cloud is filled from the browser's counts for the file, whatever the current
 * entry is.
 */
#include "Dictionnaires/Fenetres/KLDicoProfessionsWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/KLDicoProfessionsBrowser.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Commun/GraphiquesStats/Fenetres/KLWordCloudTextField.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include "ui_DicoProfessions.h"

#include <QProgressBar>

namespace
{

// These names are the link between sender and observer: a notice posted under another spelling
// would leave the indicator as it is. afterRewrite posts the second one.
constexpr char kStartNotice[] = "progressIndicatorCalculProfessionNotification";
constexpr char kStopNotice[] = "progressIndicatorStopProfessionNotification";

// Localisation keys, as in the other dictionary windows. Here replaceConfirmPlural is set as well,
// while removeInUse keeps its default.
KLDictionaryWindow::Texts professionTexts()
{
    KLDictionaryWindow::Texts t;
    t.windowTitle = QStringLiteral("KLLOC_DICO_PROFESSIONS");
    t.noun = QStringLiteral("KLLOC_PROFESSION");
    t.refusePrincipal = QStringLiteral("KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_FEMININ");
    t.replaceCaption = QStringLiteral("KLLOC_PROFESSION_REMPLACEMENT_PAR_PROFESSION");
    t.replaceConfirm = QStringLiteral("KLLOC_PROFESSION_REMPLACER_MSG");
    t.replaceConfirmPlural = QStringLiteral("KLLOC_PROFESSION_REMPLACER_MSG_PLURIEL");
    t.uses = QStringLiteral("KLLOC_PROFESSION_NOMBRE_UTILISATIONS");
    t.usesPlural = QStringLiteral("KLLOC_PROFESSION_NOMBRE_UTILISATIONS_PLURIEL");
    t.removeTitle = QStringLiteral("KLLOC_REMOVE_PROFESSION");
    t.removeMsg = QStringLiteral("KLLOC_REMOVE_PROFESSION_MSG");
    t.removeNoUnused = QStringLiteral("KLLOC_PROFESSION_REMOVE_NO_UNUSED_MSG");
    t.removeOneUnused = QStringLiteral("KLLOC_PROFESSION_REMOVE_1_MSG");
    t.removeUnused = QStringLiteral("KLLOC_PROFESSION_REMOVE_UNUSED_MSG");
    t.optionRemoveUnused = QStringLiteral("KLLOC_PROFESSION_OPTION_SUPPRIMER_INUTILISE");
    t.emptyTitle = QStringLiteral("KLLOC_DICO_PROFESSIONS");
    t.emptyMsg = QStringLiteral("KLLOC_PROFESSION_VIDE_MSG");
    t.duplicateTitle = QStringLiteral("KLLOC_PROFESSION_EXISTE_DICO");
    t.duplicateMsg = QStringLiteral("KLLOC_DUPLICATE_PROFESSION_MSG");
    t.statsNone = QStringLiteral("KLLOC_PROFESSION_NO_EVT_LIE");
    t.statsOne = QStringLiteral("KLLOC_PROFESSION_EVT_LIE");
    t.statsOneYear = QStringLiteral("KLLOC_PROFESSION_EVTS_LIES_UNE_DATE");
    t.statsSeveral = QStringLiteral("KLLOC_PROFESSION_EVTS_LIES");
    return t;
}

} // namespace

std::unique_ptr<KLDicoWindow> KLDicoProfessionsWindowController::Maker::make(MyDocument &document)
{
    // The bare pointer is wrapped at once as a KLDicoWindow, and the caller becomes the owner.
    auto *controller = new KLDicoProfessionsWindowController(&document);
    return std::unique_ptr<KLDicoWindow>(controller);
}

KLDicoProfessionsWindowController::KLDicoProfessionsWindowController(MyDocument *document)
    : KLDictionaryWindow(document, std::make_unique<KLDicoProfessionsBrowser>(document), professionTexts())
    , m_form(std::make_unique<Ui::DicoProfessions>())
{
    // The form is built before the reference f is used below, because setupUi is what fills in the
    // widget pointers.
    QWidget *content
        = installForm(QStringLiteral("DicoProfessions"), [this](QWidget *w) { m_form->setupUi(w); });
    window()->resize(content->size());

    // The three split views: the list beside the details; the details over
    // the uses and variants and over the histogram.
    Ui::DicoProfessions &f = *m_form;
    // The panels' first sizes share the window out: the list at the left,
    // the histogram with room for its title under the details and the uses.
    f.panelListe->resize(420, 740);
    // The sizes add up: 420 for the list and 680 for the palette make 1100 of the final 1120
    // width; 240, 220 and 300 make the palette's 760 height; two panels of 340 make its 680 width.
    f.panelDetail->resize(680, 240);
    f.panelUtilisations->resize(340, 220);
    f.panelVariantes->resize(340, 220);
    f.panelStats->resize(680, 300);
    auto *palette = new KLSplitView(Qt::Vertical, content);
    palette->resize(680, 760);
    palette->setObjectName(QStringLiteral("spDicoProfPalette01"));
    auto *utilisations = new KLSplitView(Qt::Horizontal, content);
    utilisations->resize(680, 220);
    utilisations->setObjectName(QStringLiteral("spDicoProftabviewUtilisations"));
    utilisations->addSubview(f.panelUtilisations);
    utilisations->addSubview(f.panelVariantes);
    // Each pair is a subview's index and its least size. The index follows the order of the
    // addSubview calls, so swapping two of those calls means swapping the pairs too.
    utilisations->setMinimumSizes({ { 0, 150 }, { 1, 150 } });
    palette->addSubview(f.panelDetail);
    palette->addSubview(utilisations);
    palette->addSubview(f.panelStats);
    palette->setMinimumSizes({ { 0, 85 }, { 1, 120 }, { 2, 80 } });
    f.spDicoProfMain->setOrientation(Qt::Horizontal);
    f.spDicoProfMain->addSubview(f.panelListe);
    f.spDicoProfMain->addSubview(palette);
    f.spDicoProfMain->setMinimumSizes({ { 0, 400 }, { 1, 200 } });

    m_progress = f.progressIndicator;
    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
    m_progress->setRange(0, 0);
    m_progress->hide();
    m_wordCloud = f.wordCloudController;
    // With a Maximum vertical policy the cloud grows no taller than its size hint, and the
    // expanding histogram takes the remaining height.
    m_wordCloud->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    f.vueStats->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    KLNotificationCenter &centre = KLNotificationCenter::defaultCenter();
    // The callbacks use this window, so the destructor has to remove them. A null sender sets no
    // particular source for the notice.
    centre.addObserver(this, QString::fromLatin1(kStartNotice), nullptr,
        [this](const KLNotification &) { m_progress->show(); });
    centre.addObserver(this, QString::fromLatin1(kStopNotice), nullptr,
        [this](const KLNotification &) { m_progress->hide(); });

    Frame frame;
    frame.takeCommonWidgets(f);
    frame.takeGroupWidgets(f);
    frame.list = f.tableViewListeProfessions;
    frame.nameField = f.textFieldProfession;
    frame.uses = f.tableViewListeUtilisations;
    frame.usesCaption = f.txtFieldNombreUtilisations;
    frame.variantes = f.tableViewListVariantes;
    // Connected before setupFrame, so that an entry announced during the set-up already gets its
    // record.
    connect(this, &KLDictionaryWindow::currentEntryChanged, this,
        [this] { m_profession = std::make_unique<KLProfession>(currentEntry().codeID, mainDocument()); });
    setupFrame(frame);

    window()->resize(1120, 800);
}

KLDicoProfessionsWindowController::~KLDicoProfessionsWindowController()
{
    // The observers capture this and reach m_progress; left registered, they would run on a
    // destroyed window at the next notice.
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

KLDicoProfessionsBrowser *KLDicoProfessionsWindowController::professions() const
{
    return static_cast<KLDicoProfessionsBrowser *>(browser());
}

KLNote *KLDicoProfessionsWindowController::currentNote()
{
    // The record is rebuilt if it is absent or belongs to another entry, so the note cannot come
    // from the entry shown before. The returned pointer points into m_profession and dies when
    // that record is replaced.
    if (!m_profession || m_profession->codeID() != currentEntry().codeID)
        m_profession = std::make_unique<KLProfession>(currentEntry().codeID, mainDocument());
    return m_profession->codeID() > 0 ? &m_profession->note() : nullptr;
}

void KLDicoProfessionsWindowController::retourSaisieProfession(qint64 codeID, bool changed)
{
    // The dialog's own changed flag is passed on, whereas the two name windows pass a fixed false.
    retourSaisie(codeID, changed);
}

bool KLDicoProfessionsWindowController::openEditDialog(qint64 codeID, bool creation)
{
    Q_UNUSED(creation)
    return openDialogOfMaker<KLSaisieProfessionWindowMaker>(codeID, this);
}

KLResult<void> KLDicoProfessionsWindowController::renameEntry(const QString &text)
{
    // The same check as in currentNote: without it, a stale record would write the new text to the
    // previous profession.
    if (!m_profession || m_profession->codeID() != currentEntry().codeID)
        m_profession = std::make_unique<KLProfession>(currentEntry().codeID, mainDocument());
    return m_profession->setBindProfessionSave(text);
}

void KLDicoProfessionsWindowController::afterRewrite(Rewrite what)
{
    Q_UNUSED(what)
    // Every rewriting of persons' texts ends here: the recognition lists are
    // read again next time, and the indicator that the rewriting showed goes.
    if (MyDocument *document = mainDocument())
        KLRequeteNoms(document).clearProfessionCaches();
    // Posted even when there is no document, so that the indicator does not stay on screen.
    KLNotificationCenter::defaultCenter().post(QString::fromLatin1(kStopNotice), this);
}

void KLDicoProfessionsWindowController::fillWordCloud()
{
    QList<KLWordCloudMot> mots;
    // The browser is asked for 20 professions; each word and its count become one entry of the
    // cloud, in the order received.
    for (const auto &[word, count] : professions()->professionsByBearers(20))
        mots.append({ word, count });
    m_wordCloud->setArrayDicoMots(mots);
}
