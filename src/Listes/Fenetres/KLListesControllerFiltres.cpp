// The filter panes of a list window and the filter-options sheet that holds them.

#include "Application/Fenetres/KLWindow.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesFiltres.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
using KLListesFiltres::locs;
using KLListesFiltres::Pane;

// Builds the filter panes that a list asks for by code, puts them in a window-modal sheet, and
// handles the opening and closing of the list window's sheets. The controls write into m_prefs as
// they are used, and follow its changes in return. ouvrirFeuille copies m_prefs into m_prefsTemp;
// fermerFeuille compares the two after OK, or copies the old values back after Cancel. After OK on
// the filter sheet, a new search is launched with the filters taken from the settings again. The
// presentation sheet uses the same two methods, and the flag inSheetWindow lets one sheet be open
// at a time.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Holds the replaceable source of today's date, shared by every list window. The static sits
// inside a function so that it is built on first use.
std::function<QDate()> &fournisseurDateDuJour()
{
    static std::function<QDate()> fournisseur;
    return fournisseur;
}

// The order matters: a month's position here, from 0, is its index in the pop-up and the value
// majDateDuJour stores.
const char *const kMois[12] = { "KLLOC_DATE_JANVIER", "KLLOC_DATE_FEVRIER", "KLLOC_DATE_MARS",
    "KLLOC_DATE_AVRIL", "KLLOC_DATE_MAI", "KLLOC_DATE_JUIN", "KLLOC_DATE_JUILLET", "KLLOC_DATE_AOUT",
    "KLLOC_DATE_SEPTEMBRE", "KLLOC_DATE_OCTOBRE", "KLLOC_DATE_NOVEMBRE", "KLLOC_DATE_DECEMBRE" };

// The town, when present, shifts the other levels: the department is entry 1 with it and entry 0
// without it. Code that reads the stored level must therefore know which variant the pane used.
QStringList niveauxLieu(bool avecVille)
{
    QStringList niveaux;
    if (avecVille)
        niveaux << loc("KLLOC_LISTES_FILTRES_LIEU_VILLE");
    niveaux << locs({ "KLLOC_LISTES_FILTRES_LIEU_DEPARTEMENT", "KLLOC_LISTES_FILTRES_LIEU_REGION",
        "KLLOC_LISTES_FILTRES_LIEU_PAYS" });
    return niveaux;
}

// The entries stand for 1, 5, 10, 25 and 100 years, so index 3 means 25 years. The first has its
// own text, the others put their number into a common one.
QStringList periodes()
{
    QStringList textes { loc("KLLOC_LISTES_FILTRES_ANS_1") };
    for (const int ans : { 5, 10, 25, 100 })
        textes << loc("KLLOC_LISTES_FILTRES_ANS_N").arg(ans);
    return textes;
}

} // namespace

QStringList KLListesFiltres::locs(std::initializer_list<const char *> keys)
{
    QStringList textes;
    for (const char *key : keys)
        textes << loc(key);
    return textes;
}

// Asks the installed source at each call, so the date is not kept from one day to the next.
// Without a source it is KLDate's current day.
QDate KLListesFiltres::dateDuJour()
{
    const std::function<QDate()> &fournisseur = fournisseurDateDuJour();
    return fournisseur ? fournisseur() : KLDate::aujourdhui();
}

// Passing an empty function brings back the default of dateDuJour.
void KLListesFiltres::setDateDuJour(std::function<QDate()> dateDuJour)
{
    fournisseurDateDuJour() = std::move(dateDuJour);
}

// Shared by both sheets. It connects nothing: the caller links accepted and rejected to its own
// methods.
QDialogButtonBox *KLListesFiltres::boutonsOkAnnuler(QWidget *parent)
{
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)
        ->setText(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")));
    return boutons;
}

// --- Filter panes -------------------------------------------------------------------------

QWidget *KLListesController::paneForCode(qint64 code)
{
    // A text that starts with "xxx" counts as a missing translation, and the general title with
    // the code's number replaces it. For code 104 the key tried first is KLLOC_LISTES_FILTRE_104.
    const auto titre = [code] {
        const QString key = QStringLiteral("KLLOC_LISTES_FILTRE_%1").arg(code);
        const QString texte = KLStringCat::localizedStringForKey(key);
        return texte.startsWith(QLatin1String("xxx")) ? loc("KLLOC_LISTES_FILTRE_AUTRE").arg(code) : texte;
    };
    // The box has no parent yet; the column layout that it is inserted into gives it one.
    auto *box = new QGroupBox(titre());
    box->setObjectName(QStringLiteral("paneFiltre%1").arg(code));
    KLListePreferences *prefs = m_prefs.get();
    // The pane is a local helper and is gone when this method returns, so the lambdas below
    // capture the widgets and prefs, never the pane itself.
    Pane pane(box, prefs);
    using P = KLListePreferences;
    switch (code) {
    case 1:
        // This view belongs to m_filtreIndividus, which holds its own values. That is why a
        // cancelled sheet has to hand the restored settings back through
        // filtreIndividusSuitPreferences.
        pane.add(m_filtreIndividus->view(), nullptr);
        break;
    case 2:
        pane.popUp("popFiltreSexe",
            locs({ "KLLOC_LISTES_SEXE_TOUS", "KLLOC_LISTES_SEXE_HOMMES", "KLLOC_LISTES_SEXE_FEMMES" }),
            &P::filtreSexe, &P::setFiltreSexe);
        break;
    case 3:
        pane.checkBox("checkDonneesPrivees", "KLLOC_LISTES_DONNEES_PRIVEES", &P::filtreDonneesPrivees,
            &P::setFiltreDonneesPrivees);
        break;
    case 4: {
        pane.popUp("popGroupementIndividus",
            locs({ "KLLOC_LISTES_GROUPER_NOM", "KLLOC_LISTES_GROUPER_NAISSANCE",
                "KLLOC_LISTES_GROUPER_AUCUN" }),
            &P::filtreIndividuGroupement, &P::setFiltreIndividuGroupement);
        QComboBox *date = pane.popUp("popGroupementDate", periodes(), &P::filtreGroupementDate,
            &P::setFiltreGroupementDate, "KLLOC_LISTES_FILTRES_PERIODE");
        // The period has a meaning only when grouping by date, so its row follows the settings'
        // own test for hiding it.
        pane.visibleWhen(date, [](const P &p) { return !p.isOptionDateHidden(); });
        break;
    }
    case 5:
        pane.checkBox("checkUniquementSosa", "KLLOC_LISTES_UNIQUEMENT_SOSA", &P::filtreUniquementSosa,
            &P::setFiltreUniquementSosa);
        break;
    case 6: {
        QSpinBox *spin = pane.spinBox(
            "fieldNombreGenerations", 1, 999, &P::filtreNombreGenerations, &P::setFiltreNombreGenerations);
        pane.add(spin, "KLLOC_LISTES_FILTRES_NB_GENERATIONS");
        // Only the ancestors list (2) and the descendants list (3) have an explanation of the
        // generations; another type gets an empty tooltip.
        const int type = m_liste->typeListe();
        const QString tip = type == 2 ? loc("KLLOC_TOOLTIP_GENERATION_ASC")
            : type == 3               ? loc("KLLOC_TOOLTIP_GENERATION_DESC")
                                      : QString();
        box->setToolTip(tip);
        spin->setToolTip(tip);
        break;
    }
    case 7:
        pane.popUp("popTypeAscendance",
            locs({ "KLLOC_LISTES_FILTRES_ASC_TOUS", "KLLOC_LISTES_FILTRES_ASC_PERES",
                "KLLOC_LISTES_FILTRES_ASC_MERES" }),
            &P::filtreTypeAscendance, &P::setFiltreTypeAscendance);
        break;
    case 8:
        pane.popUp("popNumerotationDescendance",
            locs({ "KLLOC_LISTES_FILTRES_NUM_POINTS", "KLLOC_LISTES_FILTRES_NUM_PELISSIER" }),
            &P::filtreNumerotationDescendance, &P::setFiltreNumerotationDescendance);
        break;
    case 9:
        pane.popUp("popTypeDescendance",
            locs({ "KLLOC_LISTES_FILTRES_DESC_TOUS", "KLLOC_LISTES_FILTRES_DESC_PATRONYME" }),
            &P::filtreTypeDescendance, &P::setFiltreTypeDescendance);
        break;
    case 100:
    // Events and unions share this pane, but their groupings are numbered differently. Index 2 is
    // the person for events and the date for unions, which have no grouping by person, so each
    // kind keeps its own getter and setter.
    case 200: {
        const bool evenements = code == 100;
        pane.popUp(evenements ? "popGroupageEventType" : "popGroupageUnionType",
            evenements
                ? locs({ "KLLOC_LISTES_FILTRES_GROUPER_TYPE", "KLLOC_LISTES_FILTRES_GROUPER_LIEU",
                    "KLLOC_LISTES_FILTRES_GROUPER_PERSONNE", "KLLOC_LISTES_FILTRES_GROUPER_DATE",
                    "KLLOC_LISTES_FILTRES_GROUPER_AUCUN" })
                : locs({ "KLLOC_LISTES_FILTRES_GROUPER_TYPE_UNION", "KLLOC_LISTES_FILTRES_GROUPER_LIEU",
                    "KLLOC_LISTES_FILTRES_GROUPER_DATE", "KLLOC_LISTES_FILTRES_GROUPER_AUCUN" }),
            evenements ? &P::filtreEvenementGroupement : &P::filtreUnionGroupement,
            evenements ? &P::setFiltreEvenementGroupement : &P::setFiltreUnionGroupement,
            "KLLOC_LISTES_FILTRES_GROUPER_PAR");
        QComboBox *lieu = pane.popUp("popGroupementLieu", niveauxLieu(true), &P::filtreGroupementLieu,
            &P::setFiltreGroupementLieu, "KLLOC_LISTES_FILTRES_NIVEAU_LIEU");
        pane.visibleWhen(lieu, [](const P &p) { return !p.isOptionLieuHidden(); });
        QComboBox *date = pane.popUp("popGroupementDate", periodes(), &P::filtreGroupementDate,
            &P::setFiltreGroupementDate, "KLLOC_LISTES_FILTRES_PERIODE");
        pane.visibleWhen(date, [](const P &p) { return !p.isOptionDateHidden(); });
        break;
    }
    case 101: {
        pane.checkBox("checkDateConnue", "KLLOC_LISTES_FILTRES_DATE_CONNUE", &P::isOnlyDateConnue,
            &P::setIsOnlyDateConnue);
        auto *ligne = new QWidget(box);
        auto *h = new QHBoxLayout(ligne);
        h->setContentsMargins(0, 0, 0, 0);
        auto *limite = new QCheckBox(loc("KLLOC_LISTES_FILTRES_PERIODE_LIMITE"), ligne);
        limite->setObjectName(QStringLiteral("checkLimitationPeriode"));
        pane.suit(limite, [limite, prefs] { limite->setChecked(prefs->isLimitationPeriode()); });
        // The clicked signal comes from the user and not from setChecked, so the refresh just
        // above does not write the value back into the settings.
        connect(limite, &QCheckBox::clicked, limite, [prefs](bool on) { prefs->setIsLimitationPeriode(on); });
        QSpinBox *debut = pane.spinBox("fieldDateDebut", -9999, 9999, &P::filtreLimitationDateDebut,
            &P::setFiltreLimitationDateDebut, ligne);
        QSpinBox *fin = pane.spinBox(
            "fieldDateFin", -9999, 9999, &P::filtreLimitationDateFin, &P::setFiltreLimitationDateFin, ligne);
        // One refresh serves both bounds: they are enabled together while the period is limited.
        pane.suit(debut, [debut, fin, prefs] {
            debut->setEnabled(prefs->isLimitationPeriode());
            fin->setEnabled(prefs->isLimitationPeriode());
        });
        h->addWidget(limite);
        h->addWidget(debut);
        h->addWidget(new QLabel(loc("KLLOC_LISTES_FILTRES_PERIODE_A"), ligne));
        h->addWidget(fin);
        h->addStretch(1);
        pane.add(ligne, nullptr);
        break;
    }
    case 102:
        pane.checkBox("checkNaissances", "KLLOC_LISTES_FILTRES_NAISSANCES", &P::isTypeEvenementNaissance,
            &P::setIsTypeEvenementNaissance);
        pane.checkBox("checkMariages", "KLLOC_LISTES_FILTRES_MARIAGES", &P::isTypeEvenementMariage,
            &P::setIsTypeEvenementMariage);
        pane.checkBox(
            "checkDeces", "KLLOC_LISTES_FILTRES_DECES", &P::isTypeEvenementDece, &P::setIsTypeEvenementDece);
        pane.checkBox("checkAutres", "KLLOC_LISTES_FILTRES_AUTRES", &P::isTypeEvenementAutre,
            &P::setIsTypeEvenementAutre);
        break;
    case 103: {
        pane.checkBox(
            "checkLieuConnu", "KLLOC_LISTES_FILTRES_LIEU_CONNU", &P::isOnlyLieuConnu, &P::setIsOnlyLieuConnu);
        // The check box, and the place field it limits beside it.
        auto *limite = new QCheckBox(loc("KLLOC_LISTES_FILTRES_LIEU_LIMITE"), box);
        limite->setObjectName(QStringLiteral("checkLimitationLieu"));
        pane.suit(limite, [limite, prefs] { limite->setChecked(prefs->isLimitationLieu()); });
        connect(limite, &QCheckBox::clicked, limite, [prefs](bool on) { prefs->setIsLimitationLieu(on); });
        // With kDansLigne the pop-up is left for the caller to place; here it goes on the same row
        // as the check box.
        QComboBox *type = pane.popUp("popTypeLimitationLieu",
            locs({ "KLLOC_LISTES_FILTRES_LIEU_VILLE", "KLLOC_LISTES_FILTRES_LIEU_CODE",
                "KLLOC_LISTES_FILTRES_LIEU_DEPARTEMENT", "KLLOC_LISTES_FILTRES_LIEU_REGION",
                "KLLOC_LISTES_FILTRES_LIEU_PAYS" }),
            &P::filtreTypeLimitationLieu, &P::setFiltreTypeLimitationLieu, Pane::kDansLigne);
        pane.form()->addRow(limite, type);
        auto *texte = new QLineEdit(box);
        texte->setObjectName(QStringLiteral("fieldLimitationLieu"));
        pane.add(texte, "KLLOC_LISTES_FILTRES_LIEU_COMMENCE");
        // The text is set only when it differs. While the user types, the settings already hold
        // the same text, and setting it again would move the cursor to the end at every key.
        pane.suit(texte, [texte, type, prefs] {
            if (texte->text() != prefs->filtreLimitationLieuCommencePar())
                texte->setText(prefs->filtreLimitationLieuCommencePar());
            texte->setEnabled(prefs->isLimitationLieu());
            type->setEnabled(prefs->isLimitationLieu());
        });
        // textEdited reports typing and not setText, so the refresh above cannot start a loop.
        connect(texte, &QLineEdit::textEdited, texte,
            [prefs](const QString &value) { prefs->setFiltreLimitationLieuCommencePar(value); });
        break;
    }
    case 104: {
        pane.checkBox("checkLimitationPatronyme", "KLLOC_LISTES_FILTRES_PATRONYME_LIMITE",
            &P::isLimitationPatronyme, &P::setIsLimitationPatronyme);
        auto *ligne = new QWidget(box);
        auto *h = new QHBoxLayout(ligne);
        h->setContentsMargins(0, 0, 0, 0);
        auto *nom = new QLabel(ligne);
        nom->setObjectName(QStringLiteral("txtLimitationPatronyme"));
        // A surname is shown literally, even if it contains characters that would read as rich
        // text.
        nom->setTextFormat(Qt::PlainText);
        auto *choisir = new QPushButton(loc("KLLOC_LISTES_FILTRES_PATRONYME_CHOISIR"), ligne);
        choisir->setObjectName(QStringLiteral("btnPickPatronyme"));
        h->addWidget(nom, 1);
        h->addWidget(choisir);
        pane.add(ligne, nullptr);
        // The label follows the settings, so a name chosen in the picker appears here without the
        // picker knowing this pane.
        pane.suit(nom, [nom, choisir, prefs] {
            nom->setText(prefs->filtreLimitationPatronymeStr());
            nom->setEnabled(prefs->isLimitationPatronyme());
            choisir->setEnabled(prefs->isLimitationPatronyme());
        });
        connect(choisir, &QPushButton::clicked, this, &KLListesController::showSheetPickPatronyme);
        break;
    }
    case 105: {
        pane.popUp("popPrecisionDate",
            locs({ "KLLOC_LISTES_FILTRES_PRECISION_JOUR", "KLLOC_LISTES_FILTRES_PRECISION_SEMAINE",
                "KLLOC_LISTES_FILTRES_PRECISION_MOIS" }),
            &P::filtrePrecisionDate, &P::setFiltrePrecisionDate);
        auto *ligne = new QWidget(box);
        auto *h = new QHBoxLayout(ligne);
        h->setContentsMargins(0, 0, 0, 0);
        QStringList jours;
        // The list has 31 days whatever the month. Entry 0 is day 1, so the 14th is stored as 13.
        for (int jour = 1; jour <= 31; ++jour)
            jours << QString::number(jour);
        QStringList mois;
        for (const char *key : kMois)
            mois << loc(key);
        QComboBox *jour
            = pane.popUp("popDateJour", jours, &P::filtreDateJour, &P::setFiltreDateJour, Pane::kDansLigne);
        QComboBox *popMois
            = pane.popUp("popDateMois", mois, &P::filtreDateMois, &P::setFiltreDateMois, Pane::kDansLigne);
        auto *aujourdhui = new QPushButton(loc("KLLOC_LISTES_FILTRES_AUJOURDHUI"), ligne);
        aujourdhui->setObjectName(QStringLiteral("btnDateDuJour"));
        connect(aujourdhui, &QPushButton::clicked, this, &KLListesController::majDateDuJour);
        // The two pop-ups were made for the box; they move into the row so that day, month and
        // button stand side by side.
        for (QWidget *w : { static_cast<QWidget *>(jour), static_cast<QWidget *>(popMois) }) {
            w->setParent(ligne);
            h->addWidget(w);
        }
        h->addWidget(aujourdhui);
        h->addStretch(1);
        pane.add(ligne, nullptr);
        break;
    }
    case 106:
        pane.checkBox("checkActesARechercher", "KLLOC_LISTES_FILTRES_ACTES", &P::isOnlyActeARechercher,
            &P::setIsOnlyActeARechercher);
        break;
    case 107:
        pane.checkBox("checkVivants", "KLLOC_LISTES_FILTRES_VIVANTS", &P::isOnlyIndiSupposesVivants,
            &P::setIsOnlyIndiSupposesVivants);
        break;
    case 108:
        pane.checkBox("checkVariantesNoms", "KLLOC_LISTES_FILTRES_VARIANTES_NOMS",
            &P::filtreGrouperVarianteNoms, &P::setFiltreGrouperVarianteNoms);
        break;
    case 109:
        pane.checkBox("checkVariantesLieux", "KLLOC_LISTES_FILTRES_VARIANTES_LIEUX",
            &P::filtreGrouperVarianteLieux, &P::setFiltreGrouperVarianteLieux);
        break;
    case 110: {
        pane.popUp(
            "popGroupageEclairType",
            locs({ "KLLOC_LISTES_FILTRES_GROUPER_LIEU", "KLLOC_LISTES_FILTRES_GROUPER_VILLE",
                "KLLOC_LISTES_FILTRES_GROUPER_NOM", "KLLOC_LISTES_FILTRES_GROUPER_AUCUN" }),
            [](P *p) { return p->filtreEclairGroupement().value_or(0); },
            [](P *p, int index) { p->setFiltreEclairGroupement(index); }, "KLLOC_LISTES_FILTRES_GROUPER_PAR");
        // The town is left out of the levels here, so entry 0 is the department.
        QComboBox *lieu = pane.popUp("popGroupementLieu", niveauxLieu(false), &P::filtreGroupementLieu,
            &P::setFiltreGroupementLieu, "KLLOC_LISTES_FILTRES_NIVEAU_LIEU");
        pane.visibleWhen(lieu, [](const P &p) { return !p.isOptionLieuHidden(); });
        break;
    }
    default:
        // An unknown code is reported, yet the titled box is still returned, empty, so the caller
        // can insert the result without a null test.
        KLListe::reportProgrammingError(
            QStringLiteral("_initialiseAffichageFiltres (KLListesController) : type de filtre non traité !"));
        break;
    }
    return box;
}

void KLListesController::initialiseAffichageFiltres()
{
    // The sheets' state must exist before anything below, since the rest of this method and the
    // presentation sheet write into it without a test.
    if (!m_feuilles)
        m_feuilles = std::make_shared<Feuilles>();
    if (m_liste->typeListe() == 7) {
        // The quick list counts every individual it is given: no confidential
        // display or age parameters.
        KLIndividusAExporter filtre = m_filtreIndividus->individusAExporter();
        filtre.parametreIndiConfidentielsIsHidden = true;
        filtre.parametreWithMoinsDeXAnsIsHidden = true;
        m_filtreIndividus->setIndividusAExporter(filtre);
    }
    const auto remplir = [this](QVBoxLayout *colonne, const QList<qint64> &codes) {
        // Inserting at count() - 1 keeps the column's last item at the end and the panes in the
        // order of their codes. With one item present, the first pane goes to position 0 and the
        // second to position 1.
        for (const qint64 code : codes)
            colonne->insertWidget(colonne->count() - 1, paneForCode(code));
        return !codes.isEmpty();
    };
    // Both columns are filled before the results are combined; calling remplir inside the || below
    // would skip the right column whenever the left one had panes.
    const bool gauche = remplir(m_l.colonneGauche, m_liste->mArrayFiltresGauche());
    const bool droite = remplir(m_l.colonneDroite, m_liste->mArrayFiltresDroite());

    // The filter area is in the sheet, not in the window.
    auto *sheet = new QDialog(window());
    sheet->setObjectName(QStringLiteral("sheetPickOptionsFiltre"));
    sheet->setWindowTitle(loc("KLLOC_LISTES_FILTRES_TITRE"));
    sheet->setWindowModality(Qt::WindowModal);
    auto *vbox = new QVBoxLayout(sheet);
    // Adding the filter area to this layout moves it out of its former parent and into the sheet.
    vbox->addWidget(m_l.vuePrincipaleFiltres, 1);
    auto *boutons = KLListesFiltres::boutonsOkAnnuler(sheet);
    boutons->setObjectName(QStringLiteral("boutonsFiltre"));
    vbox->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &KLListesController::okSheetPickOptionsFiltre);
    connect(boutons, &QDialogButtonBox::rejected, this, &KLListesController::cancelSheetPickOptionsFiltre);
    // Escape and the close box cancel.
    connect(sheet, &QDialog::rejected, this, [this] {
        if (m_feuilles->inSheetWindow)
            cancelSheetPickOptionsFiltre();
    });
    m_feuilles->sheetFiltre = sheet;

    // Without a pane there is nothing to set. showSheetPickOptionsFiltre reads this state of the
    // toolbar action to decide whether the sheet may open.
    m_l.tbOptions->setEnabled(gauche || droite);
    m_l.menuOptions->setEnabled(gauche || droite);
    initialiseSheetPickOptionsPresentation();
}

void KLListesController::majDateDuJour()
{
    const QDate today = KLListesFiltres::dateDuJour();
    // Both settings count from 0 like the pop-ups: 14 July gives day 13 and month 6.
    m_prefs->setFiltreDateJour(today.day() - 1);
    m_prefs->setFiltreDateMois(today.month() - 1);
}

// --- Filter-options sheet -----------------------------------------------------------------

QWidget *KLListesController::sheetPickOptionsFiltre() const
{
    return m_feuilles ? m_feuilles->sheetFiltre.data() : nullptr;
}

bool KLListesController::inSheetWindow() const
{
    return m_feuilles && m_feuilles->inSheetWindow;
}

// Opens one of the two sheets, unless it is missing or another is already open.
void KLListesController::ouvrirFeuille(QWidget *sheet)
{
    auto *dialog = qobject_cast<QDialog *>(sheet);
    if (!dialog || m_feuilles->inSheetWindow)
        return;
    m_feuilles->inSheetWindow = true;
    // Must come before the user can touch a control, because the controls change m_prefs directly.
    // The copy in m_prefsTemp is what Cancel restores and what OK is compared with.
    m_prefs->copyParametresPreferenceIntoPreferences(*m_prefsTemp);
    // The rows are not drawn again while the sheet changes the settings.
    m_l.tableViewResultats->viewport()->setUpdatesEnabled(false);
    // open() does not wait for the answer; the sheet's signals bring it to the ok and cancel
    // methods.
    dialog->open();
}

// Ends the sheet in a fixed order: flag, redrawing, picker, pending text, dialog, then the
// settings. The settings come last so that what the earlier steps write is compared after OK or
// undone after Cancel.
void KLListesController::fermerFeuille(QWidget *sheet, bool accepte)
{
    // Cleared first, because done() below emits rejected on Cancel and its handler would otherwise
    // call this method again.
    m_feuilles->inSheetWindow = false;
    m_l.tableViewResultats->viewport()->setUpdatesEnabled(true);
    // The surname picker goes with the sheet it was opened from.
    if (m_feuilles->picker)
        m_feuilles->picker->cancelSheetPickPatronyme();
    if (auto *dialog = qobject_cast<QDialog *>(sheet)) {
        // A text being typed is taken before the sheet goes.
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        // After Escape the dialog is already rejected; this second call is harmless to the flow,
        // since the flag is now false.
        dialog->done(accepte ? QDialog::Accepted : QDialog::Rejected);
    }
    if (accepte) {
        // The flag is set when a value really differs, and never cleared here, so an earlier
        // unsaved change stays marked.
        if (!m_prefs->isEqual(*m_prefsTemp))
            m_modif = true;
    } else {
        m_prefsTemp->copyParametresPreferenceIntoPreferences(*m_prefs);
        // The individuals' filter keeps its own values, so restoring m_prefs alone would leave its
        // view showing the cancelled choice.
        filtreIndividusSuitPreferences();
    }
}

void KLListesController::filtreIndividusSuitPreferences()
{
    // When the settings hold no such filter, the view keeps what it has.
    if (m_prefs->individusAExporter())
        m_filtreIndividus->setIndividusAExporter(*m_prefs->individusAExporter());
}

void KLListesController::showSheetPickOptionsFiltre()
{
    if (m_feuilles && m_l.tbOptions->isEnabled())
        ouvrirFeuille(m_feuilles->sheetFiltre);
}

void KLListesController::okSheetPickOptionsFiltre()
{
    if (!inSheetWindow())
        return;
    fermerFeuille(m_feuilles->sheetFiltre, true);
    // The search runs after every OK, even with unchanged settings. True makes the model read its
    // filters again, which a change made in the sheet needs.
    launchAttenteWindow(true);
}

void KLListesController::cancelSheetPickOptionsFiltre()
{
    // The settings are back as they were at the opening, so the shown rows still match them and no
    // search is needed.
    if (inSheetWindow())
        fermerFeuille(m_feuilles->sheetFiltre, false);
}
