#include "Listes/Fenetres/KLListesPickPatronyme.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Listes/Fenetres/KLListesFiltres.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLListesPickPatronyme::KLListesPickPatronyme(
    MyDocument *document, bool searchPatronymeBeginsWith, qint64 ligneSelectedDansListe)
    : m_document(document)
    , m_beginsWith(searchPatronymeBeginsWith)
{
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("sheetPickOptionsPatronyme"));
    win->setWindowTitle(loc("KLLOC_LISTES_PATRONYME_TITRE"));
    setWindow(win);
    auto *central = new QWidget(win);
    auto *vbox = new QVBoxLayout(central);

    auto *ligne = new QHBoxLayout;
    m_modes = new QToolButton(central);
    m_modes->setObjectName(QStringLiteral("btnModeRecherche"));
    m_modes->setPopupMode(QToolButton::InstantPopup);
    m_modes->setText(QStringLiteral("⌕"));
    m_menu = new QMenu(m_modes);
    m_commence = m_menu->addAction(loc("KLLOC_LISTES_PATRONYME_COMMENCE"));
    m_contient = m_menu->addAction(loc("KLLOC_LISTES_PATRONYME_CONTIENT"));
    for (QAction *action : { m_commence, m_contient })
        action->setCheckable(true);
    m_commence->setChecked(m_beginsWith);
    m_contient->setChecked(!m_beginsWith);
    connect(m_commence, &QAction::triggered, this, [this] { searchFieldMenuPatronyme(0); });
    connect(m_contient, &QAction::triggered, this, [this] { searchFieldMenuPatronyme(1); });
    m_modes->setMenu(m_menu);
    m_search = new QLineEdit(central);
    m_search->setObjectName(QStringLiteral("searchFieldPatronyme"));
    m_search->setPlaceholderText(loc("KLLOC_LISTES_PATRONYME_RECHERCHE"));
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, &KLListesPickPatronyme::recherchePatronyme);
    ligne->addWidget(m_modes);
    ligne->addWidget(m_search, 1);
    vbox->addLayout(ligne);

    m_table = new QListWidget(central);
    m_table->setObjectName(QStringLiteral("tableViewListePatronyme"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setUniformItemSizes(true);
    connect(m_table, &QListWidget::itemDoubleClicked, this, &KLListesPickPatronyme::endSheetPickPatronyme);
    vbox->addWidget(m_table, 1);

    auto *boutons = KLListesFiltres::boutonsOkAnnuler(central);
    connect(boutons, &QDialogButtonBox::accepted, this, &KLListesPickPatronyme::endSheetPickPatronyme);
    connect(boutons, &QDialogButtonBox::rejected, this, &KLListesPickPatronyme::cancelSheetPickPatronyme);
    vbox->addWidget(boutons);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), win), &QShortcut::activated, this,
        &KLListesPickPatronyme::cancelSheetPickPatronyme);
    win->setCentralWidget(central);
    win->resize(320, 420);
    awakeFromNib();

    recherchePatronyme();
    if (ligneSelectedDansListe > 0 && ligneSelectedDansListe < m_table->count()) {
        m_table->setCurrentRow(int(ligneSelectedDansListe));
        m_table->scrollToItem(m_table->currentItem());
    }
}

KLListesPickPatronyme::~KLListesPickPatronyme() = default;

void KLListesPickPatronyme::recherchePatronyme()
{
    m_table->clear();
    m_codeIDs.clear();
    if (!m_document)
        return;
    KLRequeteDictionnaires requete(m_document.data());
    m_codeIDs = requete.arrayCodeIDNomsSearchedString(
        m_search->text(), m_beginsWith ? KLStringCat::SearchBeginsWith : KLStringCat::SearchContains);
    for (const qint64 codeID : m_codeIDs) {
        KLNom nom(codeID, m_document.data());
        m_table->addItem(nom.strNom());
    }
}

void KLListesPickPatronyme::searchFieldMenuPatronyme(int item)
{
    m_beginsWith = item == 0;
    m_commence->setChecked(m_beginsWith);
    m_contient->setChecked(!m_beginsWith);
    recherchePatronyme();
}

void KLListesPickPatronyme::endSheetPickPatronyme()
{
    const int row = m_table->currentRow();
    if (row >= 0 && row < m_codeIDs.size() && m_table->currentItem()->isSelected())
        emit patronymeChoisi(m_codeIDs.at(row), m_table->item(row)->text(), row);
    emit termine();
}

void KLListesPickPatronyme::cancelSheetPickPatronyme()
{
    emit termine();
}

bool KLListesPickPatronyme::windowShouldClose() const
{
    if (isClosed())
        return true;
    auto *self = const_cast<KLListesPickPatronyme *>(this);
    QTimer::singleShot(0, self, [self] {
        if (!self->isClosed())
            self->cancelSheetPickPatronyme();
    });
    return false;
}
