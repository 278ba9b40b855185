/*
 * Builds the format sheet from two groups of pop-ups and check boxes, and moves their values in
 * and out as plain structures. afficher() puts the shared values into the controls and etat()
 * reads the controls back. Both work with raw menu rows, so the order of the items and the place
 * of the separators filled in here are part of the meaning of each index. The sheet applies
 * nothing and never closes itself: validating and cancelling only call the actions set on it.
 */
#include "Arbres/Fenetres/KLArbreFeuilleFormats.h"

#include "Arbres/Fenetres/KLArbreFeuilleBoutons.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QComboBox *popUp(QWidget *parent, const char *name, const QStringList &items)
{
    auto *pop = new QComboBox(parent);
    pop->setObjectName(QLatin1String(name));
    pop->addItems(items);
    pop->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return pop;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const char *key)
{
    auto *box = new QCheckBox(text(key), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QStringList keys(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *key : list)
        out << text(key);
    return out;
}

// Decides how many place formats are listed, so the same pop-up row can stand for different
// formats in French and in another language.
bool enFrancais()
{
    return KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
}

// The place formats of the application's language, shown on a sample place,
// with the separator where KLLieu::formatLieuByMenuIndex counts it.
void remplirLieux(QComboBox *pop)
{
    KLLieu lieu;
    lieu.setVille(QStringLiteral("Versailles"));
    lieu.setCodeLieu(QStringLiteral("78646"));
    lieu.setDepartement(QStringLiteral("Yvelines"));
    lieu.setRegion(QStringLiteral("Île-de-France"));
    lieu.setPays(QStringLiteral("France"));
    const bool fr = enFrancais();
    // French lists all ten formats; the other languages leave out 0 and 5 and list eight.
    for (int format = 0; format <= 9; ++format) {
        if (fr || (format != 0 && format != 5))
            pop->addItem(lieu.strLieuWithFormat(format, 0));
    }
    // Either way the separator lands just before format 4. It takes a row of its own, so the rows
    // after it shift by one: format 6 is row 7 in French and row 5 elsewhere.
    pop->insertSeparator(fr ? 4 : 3);
}

// The symbol styles of the titles pop-up, in the order of
// KLEvenement::typeSymboleGenealogiqueByMenuIndex, a separator before the last.
void remplirIntitules(QComboBox *pop)
{
    // The list order is the menu order, not the numeric one: row 0 is style 2, and style 3, after
    // the separator, is row 5. Reordering it changes what a row number means.
    for (const int style : { 2, 1, 0, 6, 3 }) {
        QString texte = QStringLiteral("%1 … %2").arg(
            KLEvenement::strSymbolForEventType(KLEvenement::kNaissance, style).trimmed(),
            KLEvenement::strSymbolForEventType(KLEvenement::kDeces, style).trimmed());
        // When both symbols are empty only the dots remain, so the style's number is shown to keep
        // the entry recognisable.
        pop->addItem(
            texte.trimmed().isEmpty() || texte == QStringLiteral(" … ") ? QString::number(style) : texte);
    }
    pop->insertSeparator(4);
}

// A missing or out-of-range index selects row -1, which is no item. The count includes separators:
// the French place pop-up has 11 rows, so 10 is the last index accepted. The bounds are tested on
// the 64-bit value, before it is narrowed to int.
void montrerIndex(QComboBox *pop, const std::optional<qint64> &index)
{
    pop->setCurrentIndex(index && *index >= 0 && *index < pop->count() ? int(*index) : -1);
}

// With no value the box is left untouched, so it still shows what an earlier call or the user put
// there.
void montrerEtat(QCheckBox *box, const std::optional<bool> &etat)
{
    if (etat)
        box->setCheckState(*etat ? Qt::Checked : Qt::Unchecked);
}

} // namespace

KLArbreFeuilleFormats::KLArbreFeuilleFormats(QWidget *parent)
    : QDialog(parent, Qt::Sheet)
{
    setObjectName(QStringLiteral("sheetFormats"));
    setWindowTitle(text("KLLOC_ARBRE_FEUILLE_FORMATS"));
    setWindowModality(Qt::WindowModal);

    auto *noms = new QGroupBox(text("KLLOC_ARBRE_FORMATS_NOMS"), this);
    auto *formNoms = new QFormLayout(noms);
    m_ordre = popUp(noms, "popOrderNomPrenoms",
        keys({ "KLLOC_ARBRE_FORMATS_ORDRE_0", "KLLOC_ARBRE_FORMATS_ORDRE_1", "KLLOC_ARBRE_FORMATS_ORDRE_2",
            "KLLOC_ARBRE_FORMATS_ORDRE_3" }));
    m_noms = popUp(noms, "popFormatNoms",
        keys({ "KLLOC_ARBRE_FORMATS_NOM_0", "KLLOC_ARBRE_FORMATS_NOM_1", "KLLOC_ARBRE_FORMATS_NOM_2" }));
    m_prenoms = popUp(noms, "popFormatPrenoms", formatsPrenoms());
    m_prefixe = checkBox(noms, "cbPrefixe", "KLLOC_ARBRE_FORMATS_PREFIXE");
    m_suffixe = checkBox(noms, "cbSuffixe", "KLLOC_ARBRE_FORMATS_SUFFIXE");
    m_surnom = checkBox(noms, "cbSurnom", "KLLOC_ARBRE_FORMATS_SURNOM");
    m_numero = checkBox(noms, "cbNumero", "KLLOC_ARBRE_FORMATS_NUMERO");
    formNoms->addRow(text("KLLOC_ARBRE_FORMATS_ORDRE"), m_ordre);
    formNoms->addRow(text("KLLOC_ARBRE_FORMATS_NOM"), m_noms);
    formNoms->addRow(QString(), m_prefixe);
    formNoms->addRow(QString(), m_suffixe);
    formNoms->addRow(text("KLLOC_ARBRE_FORMATS_PRENOMS"), m_prenoms);
    formNoms->addRow(QString(), m_surnom);
    formNoms->addRow(QString(), m_numero);

    auto *evenements = new QGroupBox(text("KLLOC_ARBRE_FORMATS_EVENEMENTS"), this);
    auto *formEvenements = new QFormLayout(evenements);
    // Created empty, then filled by the function that remplirPopUpIntitules also uses, so the rows
    // mean the same in both places.
    m_intitules = popUp(evenements, "popFormatIntitules", {});
    remplirIntitules(m_intitules);
    m_lieux = popUp(evenements, "popFormatLieux", {});
    remplirLieux(m_lieux);
    m_subdivision = checkBox(evenements, "cbShowSubdivision", "KLLOC_ARBRE_FORMATS_SUBDIVISION");
    m_dates = popUp(evenements, "popFormatDate", KLDate::exemplesFormatsDates());
    m_gregorien = checkBox(evenements, "cbDatesEnGregorien", "KLLOC_ARBRE_FORMATS_GREGORIEN");
    formEvenements->addRow(text("KLLOC_ARBRE_FORMATS_INTITULES"), m_intitules);
    formEvenements->addRow(text("KLLOC_ARBRE_FORMATS_LIEUX"), m_lieux);
    formEvenements->addRow(QString(), m_subdivision);
    formEvenements->addRow(text("KLLOC_ARBRE_FORMATS_DATES"), m_dates);
    formEvenements->addRow(QString(), m_gregorien);

    // m_onValider is still empty here; the button reads it at each click, so setOnValider may be
    // called later.
    QDialogButtonBox *boutons = klArbreBoutonsFeuille(this, m_valider, m_annuler, m_onValider);

    auto *vbox = new QVBoxLayout(this);
    vbox->addWidget(noms);
    vbox->addWidget(evenements);
    vbox->addWidget(boutons);
}

// Items are appended but the separator is placed by a fixed row, so the pop-up must be empty when
// passed in. The same holds for remplirPopUpIntitules.
void KLArbreFeuilleFormats::remplirPopUpLieux(QComboBox *pop)
{
    remplirLieux(pop);
}

void KLArbreFeuilleFormats::remplirPopUpIntitules(QComboBox *pop)
{
    remplirIntitules(pop);
}

// The position in the list is the format's code, so a new entry belongs at the end.
QStringList KLArbreFeuilleFormats::formatsPrenoms()
{
    return keys({ "KLLOC_ARBRE_FORMATS_PRENOMS_0", "KLLOC_ARBRE_FORMATS_PRENOMS_1",
        "KLLOC_ARBRE_FORMATS_PRENOMS_2", "KLLOC_ARBRE_FORMATS_PRENOMS_3" });
}

// Copies menu rows, not format numbers: a pop-up with nothing selected gives -1, and separators
// count as rows. Check boxes are copied as their full Qt check state.
KLArbreCasesRequete::FeuilleFormat KLArbreFeuilleFormats::etat() const
{
    KLArbreCasesRequete::FeuilleFormat feuille;
    feuille.ordreNomPrenoms = m_ordre->currentIndex();
    feuille.formatNoms = m_noms->currentIndex();
    feuille.formatPrenoms = m_prenoms->currentIndex();
    feuille.formatIntitules = m_intitules->currentIndex();
    feuille.formatLieux = m_lieux->currentIndex();
    feuille.formatDates = m_dates->currentIndex();
    feuille.prefixe = m_prefixe->checkState();
    feuille.suffixe = m_suffixe->checkState();
    feuille.surnom = m_surnom->checkState();
    feuille.numero = m_numero->checkState();
    feuille.subdivision = m_subdivision->checkState();
    feuille.gregorien = m_gregorien->checkState();
    return feuille;
}

// Reading etat() right after this call gives the sheet's starting point: -1 for each pop-up
// without a shared value, and the former state for each check box without one.
void KLArbreFeuilleFormats::afficher(const KLArbreCasesRequete::AffichageFeuilles &affichage)
{
    montrerIndex(m_ordre, affichage.ordreNomPrenoms);
    montrerIndex(m_noms, affichage.formatNoms);
    montrerIndex(m_prenoms, affichage.formatPrenoms);
    montrerEtat(m_prefixe, affichage.prefixe);
    montrerEtat(m_suffixe, affichage.suffixe);
    montrerEtat(m_surnom, affichage.surnom);
    montrerEtat(m_numero, affichage.numero);
    montrerIndex(m_intitules, affichage.formatIntitules);
    montrerIndex(m_lieux, affichage.formatLieux);
    montrerEtat(m_subdivision, affichage.subdivision);
    montrerIndex(m_dates, affichage.formatDates);
    montrerEtat(m_gregorien, affichage.gregorien);
}

// Replaces QDialog's own rejection without calling it, so the sheet stays open until the action
// ends it. The Cancel button arrives here too, because it is connected to the virtual reject().
void KLArbreFeuilleFormats::reject()
{
    if (m_onAnnuler)
        m_onAnnuler();
}
