#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"

#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteDelegate.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

namespace
{

constexpr Table kTables[3] = { Table::parents, Table::conjoints, Table::enfants };

const QString kDefaultNaissance = QStringLiteral("KLPrefsDefaultEventNaissance");
const QString kDefaultDeces = QStringLiteral("KLPrefsDefaultEventDeces");
const QString kDefaultUnion = QStringLiteral("KLPrefsDefaultEventUnion");
const QString kFontSizeListes = QStringLiteral("KLAppFontSizeListes");

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

void fillWithKeys(QComboBox *pop, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        pop->addItem(text(key));
}

} // namespace

KLSaisieParenteController::KLSaisieParenteController(MyDocument &document, QWidget *host)
    : m_document(document)
    , m_navigation(document.navigation())
    , m_contenu(std::make_unique<KLSaisieParenteContenu>(&document, m_etat))
    , m_outlets(SaisieParente(host))
{
    setUp();
    pcDidChange();
}

KLSaisieParenteController::~KLSaisieParenteController()
{
    invalidate();
}

KLSaisieParenteTableView *KLSaisieParenteController::tableView(Table table) const
{
    const int t = int(table);
    return t >= 0 && t < 3 ? m_outlets.tables[t] : nullptr;
}

KLSaisieParenteTableModel *KLSaisieParenteController::model(Table table) const
{
    const int t = int(table);
    return t >= 0 && t < 3 ? m_models[t].get() : nullptr;
}

// --- Set-up --------------------------------------------------------------------------

void KLSaisieParenteController::setUp()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (const QString &key : { kDefaultNaissance, kDefaultDeces, kDefaultUnion, kFontSizeListes }) {
        m_connections << defaults.observeKey(
            key, this, [this, key](const QVariant &) { defaultsChanged(key); });
    }
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    m_tokens << center.addObserver(this, KLSelectionUnionHasChanged, nullptr,
        [this](const KLNotification &n) { selectionUnionChanged(n); });
    m_tokens << center.addObserver(this, KLSelectionEnfantHasChanged, nullptr,
        [this](const KLNotification &n) { selectionEnfantChanged(n); });
    if (m_navigation) {
        m_connections << connect(m_navigation, &KLIndiNavigation::indiCentralChanged, this,
            [this](qint64) { m_pcChanged = true; });
        m_connections << connect(m_navigation, &KLIndiNavigation::noyauLoaded, this, [this] {
            const bool changed = m_pcChanged;
            m_pcChanged = false;
            if (changed)
                pcDidChange();
            else
                reloadData();
        });
    }

    // The identity area.
    m_outlets.textFieldSexe->setText(QStringLiteral("?"));
    fillWithKeys(m_outlets.popSignature,
        { "KLLOC_PREFS_SIGNATURE_INCONNUE", "KLLOC_PREFS_SIGNATURE_OUI", "KLLOC_PREFS_SIGNATURE_NON" });
    fillWithKeys(m_outlets.popFiliation,
        { "KLLOC_FILIATION_LEGITIME", "KLLOC_FILIATION_NATUREL", "KLLOC_FILIATION_RECONNU",
            "KLLOC_FILIATION_LEGITIME2", "KLLOC_FILIATION_TROUVE", "KLLOC_FILIATION_ADOPTE",
            "KLLOC_FILIATION_ADULTERIN", "KLLOC_FILIATION_MORTNE" });
    m_outlets.popTypeNaissance->addItems(KLSaisieParenteContenu::choixTypes(Col::typeEventNaissance));
    m_outlets.popTypeDeces->addItems(KLSaisieParenteContenu::choixTypes(Col::typeEventDeces));
    m_outlets.textFieldPrenoms->setToolTip(text("KLLOC__PRENOM_USUEL_PROMPT"));

    // The media strip: its controller fills the host when there is one.
    m_media = KLDocumentSubsystemFactory::current().createMediaViewer(
        m_document, 0, m_outlets.saisieZOZMediaViewer);
    if (m_media)
        m_media->changeDragTypes({ QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list") });

    for (Table table : kTables)
        setUpTable(table);
    // A wider or narrower family area may show or hide the tables' scroll bars.
    m_outlets.vueParente->installEventFilter(this);
    const bool collapsed = defaults.boolForKey(QStringLiteral("KLPrefsSaisieGroupeeParentsCollapsed"));
    const auto showParents = [this](bool open) {
        m_outlets.disclosureParents->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_outlets.tables[0]->setVisible(open);
    };
    m_outlets.disclosureParents->setChecked(!collapsed);
    showParents(!collapsed);
    // The parents box stays as the user left it.
    m_connections << connect(
        m_outlets.disclosureParents, &QToolButton::toggled, this, [showParents](bool open) {
            showParents(open);
            KLUserDefaults::standardUserDefaults().setInteger(
                open ? 0 : 1, QStringLiteral("KLPrefsSaisieGroupeeParentsCollapsed"));
        });
}

void KLSaisieParenteController::setUpTable(Table table)
{
    const int t = int(table);
    KLSaisieParenteTableView *view = m_outlets.tables[t];
    m_models[t] = std::make_unique<KLSaisieParenteTableModel>(table, *m_contenu);
    KLSaisieParenteTableModel *tableModel = m_models[t].get();
    tableModel->setVueSource([this, table] { return vueOf(table); });
    m_delegates[t] = new KLSaisieParenteDelegate(view);
    m_delegates[t]->setButtonHandler(
        [this, table](KLSaisieParenteAction action, int row, const QString &colonne) {
            if (m_buttons)
                m_buttons(table, action, row, colonne);
        });
    view->setModel(tableModel);
    view->setItemDelegate(m_delegates[t]);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    view->setMinRows(1);
    view->setMaxRows(table == Table::parents ? 2 : 100);
    view->setBandeauInferieur(m_outlets.buttonBars[t]);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setCustomHighlightOnExternalMouseDrag(true);
    view->followListFontSize();
    view->setWillEdit([this, table](const QModelIndex &index) { return willEdit(table, index); });
    QHeaderView *header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(18);
    const QStringList &colonnes = tableModel->colonnes();
    for (int c = 0; c < colonnes.size(); ++c) {
        const QString &colonne = colonnes.at(c);
        int width = 90;
        if (KLSaisieParenteTableModel::isButtonColumn(colonne)
            || KLSaisieParenteTableModel::isCheckColumn(colonne)
            || KLSaisieParenteTableModel::isPopUpColumn(colonne) || colonne == Col::type
            || colonne == Col::ordre || colonne == Col::sexe)
            width = 34;
        else if (colonne == Col::separatorUnion)
            width = 8;
        else if (colonne.startsWith(Col::prenoms))
            width = 150;
        else if (colonne.startsWith(Col::nom))
            width = 110;
        else if (colonne.startsWith(Col::lieu))
            width = 110;
        view->setColumnWidth(c, width);
        if (colonne == Col::prenoms)
            header->setSectionResizeMode(c, QHeaderView::Stretch);
    }
    m_connections << connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this, table] { selectionChanged(table); });
    m_connections << connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [tableModel] { tableModel->rafraichirBoutons(); });
}

// --- Lifecycle -------------------------------------------------------------------------

void KLSaisieParenteController::invalidate()
{
    if (m_invalidated)
        return;
    m_invalidated = true;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (KLNotificationCenter::Token token : std::as_const(m_tokens))
        KLNotificationCenter::defaultCenter().removeObserver(token);
    m_tokens.clear();
    if (m_media)
        m_media->invalidate();
}

void KLSaisieParenteController::becomeActiveTab()
{
    if (m_invalidated)
        return;
    m_etat.showRubriquesMasquees = false;
    reloadData();
}

void KLSaisieParenteController::pcDidChange()
{
    if (m_invalidated)
        return;
    m_etat.showRubriquesMasquees = false;
    reloadData();
    if (m_outlets.textViewNote->toPlainText().isEmpty())
        m_outlets.textViewNote->setCurrentCharFormat(QTextCharFormat());
}

void KLSaisieParenteController::positionneVuesWithAnimationDebut(bool animate)
{
    (void)animate;
    // Each table shows all its rows (at least one), the family area scrolls.
    for (KLSaisieParenteTableView *view : m_outlets.tables) {
        const int rows = std::clamp(view->model()->rowCount(), int(view->minRows()), int(view->maxRows()));
        int height = view->horizontalHeader()->sizeHint().height()
            + rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth();
        if (view->horizontalHeader()->length() > view->viewport()->width())
            height += view->horizontalScrollBar()->sizeHint().height();
        view->setFixedHeight(height);
    }
}

bool KLSaisieParenteController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_outlets.vueParente && event->type() == QEvent::Resize && !m_invalidated)
        positionneVuesWithAnimationDebut(false);
    return QObject::eventFilter(watched, event);
}

bool KLSaisieParenteController::endEditionAndCreationIfNeeded(bool *editing)
{
    return !endEditing(editing);
}

// --- Reload ----------------------------------------------------------------------------

void KLSaisieParenteController::fillEvent(bool naissance)
{
    std::optional<KLIndividu> centre = m_navigation->indiCentral();
    const std::optional<KLEvenement> event
        = naissance ? centre->mainEventNaissance() : centre->mainEventDeces();
    QComboBox *pop = naissance ? m_outlets.popTypeNaissance : m_outlets.popTypeDeces;
    KLTextField *date = naissance ? m_outlets.textFieldNaisDate : m_outlets.textFieldDecesDate;
    KLTextField *lieu = naissance ? m_outlets.textFieldNaisLieu : m_outlets.textFieldDecesLieu;
    if (event && event->codeID() > 0) {
        pop->setCurrentIndex(
            int(naissance ? KLEvenement::indexMenuEvenementsMajeursNaissanceByType(event->eventType())
                          : KLEvenement::indexMenuEvenementsMajeursDecesByType(event->eventType())));
        date->setText(event->strDateLongueWithComment());
        const KLLieu place(event->codeLieu(), &m_document);
        lieu->setText(event->codeLieu() > 0 ? place.strLieuWithFormat(4, 0) : QString());
        lieu->setToolTip(event->codeLieu() > 0 ? place.strLieuComplet() : QString());
    } else {
        pop->setCurrentIndex(
            KLSaisieParenteContenu::defaultEventIndex(naissance ? kDefaultNaissance : kDefaultDeces, 2));
        date->clear();
        lieu->clear();
        lieu->setToolTip(QString());
    }
}

void KLSaisieParenteController::fillIdentity()
{
    if (!m_navigation || !m_navigation->indiCentral())
        return;
    const KLIndividu &centre = *m_navigation->indiCentral();
    const std::pair<KLTextField *, QString> fields[] = {
        { m_outlets.textFieldPrefixe, centre.prefixe() },
        { m_outlets.textFieldNom, centre.strNom() },
        { m_outlets.textFieldSuffixe, centre.suffixe() },
        { m_outlets.textFieldPrenoms, centre.prenoms() },
        { m_outlets.textFieldSexe, KLIndividu::stringBySexe(centre.sexe()) },
        { m_outlets.textFieldSurnom, centre.surnom() },
        { m_outlets.textFieldProfession, centre.profession() },
        { m_outlets.textFieldTitre, centre.titre() },
        { m_outlets.textFieldNumeroUtilisateur, centre.numero() },
    };
    for (const auto &[field, value] : fields) {
        // The field being typed into keeps what is typed.
        if (!field->hasFocus())
            field->setText(value);
    }
    m_outlets.popSignature->setCurrentIndex(
        std::clamp(centre.signature(), 0, m_outlets.popSignature->count() - 1));
    m_outlets.popFiliation->setCurrentIndex(
        std::clamp(centre.filiation(), 0, m_outlets.popFiliation->count() - 1));
    fillEvent(true);
    fillEvent(false);
}

void KLSaisieParenteController::reloadData()
{
    if (m_invalidated)
        return;
    m_etat.isLoadingData = true;
    fillIdentity();

    // The cell being edited, and the record of its row.
    const Table table = m_etat.currentTable;
    KLSaisieParenteTableView *view = tableView(table);
    int row = -1;
    int column = -1;
    qint64 recordID = 0;
    std::optional<QString> typed;
    if (view && view->isEditing()) {
        row = view->editedRow();
        column = view->editedColumn();
        if (const KLSaisieParenteContenu::Ligne *line = m_contenu->ligne(table, row))
            recordID = line->codeID;
        if (auto *line = qobject_cast<QLineEdit *>(view->editor()))
            typed = line->text();
        // The editor goes with the reload: its loss of focus ends nothing.
        if (QWidget *editor = view->editor())
            editor->removeEventFilter(m_delegates[int(table)]);
    }

    m_contenu->reload(m_navigation);
    QStringList lits { QStringLiteral("0") };
    if (m_navigation) {
        for (qsizetype i = 0; i < m_navigation->unions().size(); ++i)
            lits << QString::number(i + 1) + QStringLiteral(" ")
                    + m_navigation->unions().at(i).conjoint().strNomPrenoms();
    }
    for (const auto &tableModel : m_models) {
        tableModel->setChoixLits(lits);
        tableModel->recharger();
    }

    if (view && row >= 0 && column >= 0) {
        int again = -1;
        // The row being created stays where it is; a saved child or spouse
        // is followed by its identifier.
        if (table == Table::parents || m_contenu->isRowInCreation(table, row))
            again = row;
        else
            again = m_contenu->rowOfPerson(table, recordID);
        if (again >= 0 && again < model(table)->rowCount()) {
            if (selectedRow(table) != again)
                selectRow(table, again);
            if (editCell(table, again, model(table)->colonnes().at(column)) && typed) {
                if (auto *line = qobject_cast<QLineEdit *>(view->editor())) {
                    line->setText(*typed);
                    line->selectAll();
                }
            }
        }
    }
    positionneVuesWithAnimationDebut(false);
    m_etat.isLoadingData = false;
    updateInterface();
}

// --- Window operations -------------------------------------------------------------------

KLSaisieParenteVue KLSaisieParenteController::vueOf(Table table) const
{
    KLSaisieParenteVue vue;
    KLSaisieParenteTableView *view = tableView(table);
    if (!view)
        return vue;
    vue.ligneSelectionnee = selectedRow(table);
    vue.focalisee = view->hasFocus() || (view->editor() && view->editor()->hasFocus());
    vue.ligneEditee = view->editedRow();
    if (view->editedColumn() >= 0)
        vue.colonneEditee = model(table)->colonnes().at(view->editedColumn());
    return vue;
}

int KLSaisieParenteController::selectedRow(Table table) const
{
    KLSaisieParenteTableView *view = tableView(table);
    if (!view || !view->selectionModel())
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void KLSaisieParenteController::selectRow(Table table, int row)
{
    KLSaisieParenteTableView *view = tableView(table);
    if (!view)
        return;
    if (row < 0 || row >= view->model()->rowCount()) {
        view->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex first = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(
        first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool KLSaisieParenteController::editCell(Table table, int row, const QString &colonne)
{
    KLSaisieParenteTableView *view = tableView(table);
    KLSaisieParenteTableModel *tableModel = model(table);
    if (!view || !tableModel)
        return false;
    const int column = tableModel->columnOf(colonne);
    if (column < 0 || row < 0 || row >= tableModel->rowCount())
        return false;
    const QModelIndex index = tableModel->index(row, column);
    view->setCurrentIndex(index);
    if (!view->startEditing(index) || !view->isEditing())
        return false;
    if (auto *line = qobject_cast<QLineEdit *>(view->editor()))
        line->selectAll();
    return true;
}

bool KLSaisieParenteController::willEdit(Table table, const QModelIndex &index)
{
    const QString colonne = model(table)->colonnes().value(index.column());
    const KLSaisieParenteEditable editable = m_contenu->editable(table, index.row(), colonne);
    if (!editable.editable)
        return false;
    if (editable.devientCourante)
        m_etat.currentTable = table;
    m_etat.currentEditedRow = index.row();
    m_etat.currentEditedColumn = colonne;
    m_etat.strBeginEditing = index.data(Qt::EditRole).toString();
    // Typing into the missing parent's surname starts that parent's row
    // (not an edit that a reload resumes).
    if (m_etat.isLoadingData)
        return true;
    if (editable.creerPere)
        m_document.creerPere();
    else if (editable.creerMere)
        m_document.creerMere();
    return true;
}

bool KLSaisieParenteController::endEditing(bool *editing)
{
    if (editing)
        *editing = false;
    for (int t = 0; t < 3; ++t) {
        KLSaisieParenteTableView *view = m_outlets.tables[t];
        QWidget *editor = view->editor();
        if (!editor)
            continue;
        if (editing)
            *editing = true;
        // As the editor's own end: the value is committed, the panel may refuse.
        emit m_delegates[t]->commitData(editor);
        emit m_delegates[t]->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        if (view->isEditing())
            return false;
    }
    return true;
}

void KLSaisieParenteController::setShouldEndEditing(std::function<bool(Table)> shouldEnd)
{
    for (Table table : kTables) {
        if (shouldEnd)
            tableView(table)->setShouldEndEditing([shouldEnd, table] { return shouldEnd(table); });
        else
            tableView(table)->setShouldEndEditing({});
    }
}

void KLSaisieParenteController::setEcriture(KLSaisieParenteTableModel::Ecriture ecriture)
{
    for (const auto &tableModel : m_models)
        tableModel->setEcriture(ecriture);
}

void KLSaisieParenteController::setButtonHandler(
    std::function<void(Table, KLSaisieParenteAction, int, const QString &)> handler)
{
    m_buttons = std::move(handler);
}

void KLSaisieParenteController::updateInterface()
{
    const bool hasCentre = m_navigation && m_navigation->indiCentral();
    for (Table table : kTables) {
        const int t = int(table);
        const int row = selectedRow(table);
        const KLSaisieParenteContenu::Ligne *line = m_contenu->ligne(table, row);
        const bool record = line && line->codeID > 0 && !m_contenu->isRowInCreation(table, row);
        m_outlets.btnAdd[t]->setEnabled(hasCentre && !m_etat.creationEnCours());
        m_outlets.btnSuppr[t]->setEnabled(hasCentre && (record || m_contenu->isRowInCreation(table, row)));
        m_outlets.btnEdit[t]->setEnabled(record);
        m_outlets.btnToPC[t]->setEnabled(record);
    }
    const int child = selectedRow(Table::enfants);
    m_outlets.btnConjointEnfant->setEnabled(hasCentre && child >= 0 && !m_etat.creationEnCours()
        && !m_contenu->isRowInCreation(Table::enfants, child));
}

void KLSaisieParenteController::postNotificationDatabaseChanged()
{
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, m_document.fileURL() } });
}

// --- Selections ----------------------------------------------------------------------------

void KLSaisieParenteController::selectionChanged(Table table)
{
    for (const auto &tableModel : m_models)
        tableModel->rafraichirBoutons();
    if (m_etat.isLoadingData) {
        updateInterface();
        return;
    }
    const int row = selectedRow(table);
    if (table == Table::conjoints) {
        if (m_etat.isChangingUnionSelectionByKVC) {
            m_etat.isChangingUnionSelectionByKVC = false;
        } else if (m_navigation && !m_etat.isAddingLineUnion && row >= 0 && row < m_contenu->nombreUnions()
            && row != m_navigation->indexOfSelectedUnion()) {
            m_navigation->selectUnionByIndex(row);
        }
    } else if (table == Table::enfants) {
        if (m_etat.isChangingEnfantSelectionByKVC) {
            m_etat.isChangingEnfantSelectionByKVC = false;
        } else if (m_navigation && !m_etat.isAddingLineEnfant && row >= 0 && row < m_contenu->nombreEnfants()
            && row != m_navigation->indexOfSelectedChild()) {
            m_navigation->selectChildByIndex(row);
        }
        m_contenu->setIndexOfSelectedChild(m_navigation ? m_navigation->indexOfSelectedChild() : -1);
    }
    updateInterface();
}

bool KLSaisieParenteController::isOtherDocument(const KLNotification &notification) const
{
    return notification.documentURL() != m_document.fileURL();
}

void KLSaisieParenteController::selectionUnionChanged(const KLNotification &notification)
{
    if (m_invalidated || isOtherDocument(notification) || !m_navigation || m_etat.creationUnionEnCours
        || m_etat.creationEnfantEnCours)
        return;
    // Rows are those the table shows: a notice that comes while the
    // navigation reloads finds the rows of the last reload.
    const int row = m_contenu->rowOfUnion(notification.userInfo.value(QStringLiteral("CodeID")).toLongLong());
    if (row < 0 || row >= m_contenu->nombreUnions() || row == selectedRow(Table::conjoints))
        return;
    m_etat.isChangingUnionSelectionByKVC = true;
    selectRow(Table::conjoints, row);
    m_etat.isChangingUnionSelectionByKVC = false;
    updateInterface();
}

void KLSaisieParenteController::selectionEnfantChanged(const KLNotification &notification)
{
    if (m_invalidated || isOtherDocument(notification) || !m_navigation || m_etat.creationUnionEnCours
        || m_etat.creationEnfantEnCours)
        return;
    KLSaisieParenteTableView *view = tableView(Table::enfants);
    const int editedColumn = view->editedColumn();
    const int row = m_contenu->rowOfPerson(
        Table::enfants, notification.userInfo.value(QStringLiteral("CodeID")).toLongLong());
    m_contenu->setIndexOfSelectedChild(m_navigation->indexOfSelectedChild());
    if (row < 0 || row >= m_contenu->nombreEnfants() || row == selectedRow(Table::enfants))
        return;
    if (editedColumn >= 0 && !endEditing())
        return;
    m_etat.isChangingEnfantSelectionByKVC = true;
    selectRow(Table::enfants, row);
    m_etat.isChangingEnfantSelectionByKVC = false;
    updateInterface();
    if (editedColumn >= 0)
        editCell(Table::enfants, row, model(Table::enfants)->colonnes().at(editedColumn));
}

void KLSaisieParenteController::defaultsChanged(const QString &key)
{
    if (m_invalidated)
        return;
    if (key == kFontSizeListes) {
        positionneVuesWithAnimationDebut(false);
        return;
    }
    reloadData();
}
