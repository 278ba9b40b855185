/*
 * Runs two independent tools in one palette, a date converter and a list of a year's feasts, and
 * leaves the date arithmetic to KLPaletteDatesCalcul. buildContent creates the fields and connects
 * them, after which the constructor enters the current year and refreshes both tools. From then on
 * a change of text reaches saisieConvChanged or saisieFeteChanged, which fills the result fields
 * first and then sets the caption from the outcome. cancelLeave repeats both computations to
 * decide whether the palette may be left.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteDateController.h"

#include "Dates/KLDate.h"
#include "MainDocument/Palettes/KLPaletteDatesCalcul.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Serves both as the palette's name for the base class and as the key of its title.
const QString paletteName = QStringLiteral("KLLOC_PALETTE_DATES");

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QLineEdit *resultField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFrame(false);
    // Keeps Tab and mouse clicks from putting the keyboard focus in a result.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

KLPaletteDateController *KLPaletteDateController::make(KLGestionPalettes *manager)
{
    return new KLPaletteDateController(manager);
}

KLPaletteDateController::KLPaletteDateController(KLGestionPalettes *manager)
    : KLExpandablePaletteController(paletteName, manager)
{
    titre()->setText(KLStringCat::localizedStringForKey(paletteName));
    QWidget *content = buildContent();
    setContenuBox(content);
    loadBoxContent(content);
    // The content has a fixed set of fields, with nothing that gains from more height.
    if (palette())
        palette()->setResizable(false);
    m_saisieFete->setText(KLDate::dateDuJour().strYearNoKeyword());
    // Both refreshes are called directly because textChanged fires only when the text differs: the
    // conversion field starts empty, so without the second call its caption would stay blank.
    saisieFeteChanged();
    saisieConvChanged();
}

KLPaletteDateController::~KLPaletteDateController() = default;

QWidget *KLPaletteDateController::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("PaletteDates"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    // The conversion.
    auto *titreConv = new QLabel(loc("KLLOC_PALDATES_CONVERSION"), content);
    QFont bold = titreConv->font();
    bold.setBold(true);
    titreConv->setFont(bold);
    layout->addWidget(titreConv);
    m_legendeConv = new QLabel(content);
    layout->addWidget(m_legendeConv);
    m_saisieConv = new QLineEdit(content);
    m_saisieConv->setClearButtonEnabled(true);
    layout->addWidget(m_saisieConv);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    // Must keep the order of the Calendrier enum: the loop index is cast to it for the copy
    // buttons, and saisieDateConv fills the fields in the same order.
    const char *calendriers[] = { "KLLOC_PALDATES_GREGORIEN", "KLLOC_PALDATES_REPUBLICAIN",
        "KLLOC_PALDATES_JULIEN", "KLLOC_PALDATES_HEBRAIQUE" };
    for (int i = 0; i < 4; ++i) {
        // Each calendar takes two grid rows, the name and copy button above the result. For
        // Julian, index 2, these are rows 4 and 5.
        grid->addWidget(new QLabel(loc(calendriers[i]), content), 2 * i, 0);
        m_resultats << resultField(content);
        grid->addWidget(m_resultats.last(), 2 * i + 1, 0, 1, 2);
        auto *copie = new QToolButton(content);
        copie->setText(loc("KLLOC_PALDATES_COPIER"));
        m_copies << copie;
        grid->addWidget(copie, 2 * i, 1);
        // i is captured by value, so each button keeps its own calendar after the loop has ended.
        connect(copie, &QToolButton::clicked, this, [this, i] { copyDate(Calendrier(i)); });
    }
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);

    // The feasts.
    auto *titreFetes = new QLabel(loc("KLLOC_PALDATES_FETES"), content);
    titreFetes->setFont(bold);
    layout->addSpacing(4);
    layout->addWidget(titreFetes);
    auto *yearRow = new QHBoxLayout;
    m_legendeFete = new QLabel(content);
    m_saisieFete = new QLineEdit(content);
    m_saisieFete->setMaximumWidth(70);
    m_btnMoins = new QToolButton(content);
    m_btnMoins->setArrowType(Qt::DownArrow);
    m_btnPlus = new QToolButton(content);
    m_btnPlus->setArrowType(Qt::UpArrow);
    yearRow->addWidget(m_legendeFete);
    yearRow->addWidget(m_saisieFete);
    yearRow->addWidget(m_btnMoins);
    yearRow->addWidget(m_btnPlus);
    yearRow->addStretch();
    layout->addLayout(yearRow);
    auto *feasts = new QGridLayout;
    feasts->setHorizontalSpacing(4);
    feasts->setVerticalSpacing(1);
    // saisieDateFete fills the fields by position, so these names must stay in the order in which
    // KLPaletteDatesCalcul::fetes returns its texts.
    const char *noms[KLPaletteDatesCalcul::kNombreFetes] = { "KLLOC_PALDATES_PAQUES",
        "KLLOC_PALDATES_MARDI_GRAS", "KLLOC_PALDATES_CENDRES", "KLLOC_PALDATES_RAMEAUX",
        "KLLOC_PALDATES_ASCENSION", "KLLOC_PALDATES_PENTECOTE", "KLLOC_PALDATES_TRINITE",
        "KLLOC_PALDATES_FETE_DIEU", "KLLOC_PALDATES_PAQUES_ORTHODOXES", "KLLOC_PALDATES_PAQUE_JUIVE" };
    for (int i = 0; i < KLPaletteDatesCalcul::kNombreFetes; ++i) {
        feasts->addWidget(new QLabel(loc(noms[i]), content), i, 0);
        m_fetes << resultField(content);
        feasts->addWidget(m_fetes.last(), i, 1);
    }
    feasts->setColumnStretch(1, 1);
    layout->addLayout(feasts);

    // Connected once the fields and captions exist, since the handlers write to them.
    connect(m_saisieConv, &QLineEdit::textChanged, this, [this] { saisieConvChanged(); });
    connect(m_saisieFete, &QLineEdit::textChanged, this, [this] { saisieFeteChanged(); });
    connect(m_btnMoins, &QToolButton::clicked, this, [this] { incrementOrDecrement(-1); });
    connect(m_btnPlus, &QToolButton::clicked, this, [this] { incrementOrDecrement(1); });
    content->resize(content->sizeHint().expandedTo(QSize(198, 0)));
    return content;
}

bool KLPaletteDateController::saisieDateFete()
{
    const QStringList textes = KLPaletteDatesCalcul::fetes(m_saisieFete->text());
    // Fields beyond the returned texts are blanked; an empty list thus clears the feasts of the
    // previous year and makes the method answer false.
    for (int i = 0; i < m_fetes.size(); ++i)
        m_fetes.at(i)->setText(i < textes.size() ? textes.at(i) : QString());
    return !textes.isEmpty();
}

bool KLPaletteDateController::saisieDateConv()
{
    const KLPaletteDatesCalcul::Conversion c = KLPaletteDatesCalcul::conversion(m_saisieConv->text());
    // Listed in the order of the Calendrier enum, like m_resultats.
    const QString textes[] = { c.gregorien, c.republicain, c.julien, c.hebraique };
    for (int i = 0; i < 4; ++i) {
        m_resultats.at(i)->setText(KLPaletteDatesCalcul::texteAffiche(textes[i]));
        // setText leaves the cursor at the end, which would scroll a long date so that its
        // beginning is hidden.
        m_resultats.at(i)->setCursorPosition(0);
    }
    return c.complete;
}

void KLPaletteDateController::copyDate(Calendrier calendrier)
{
    // Works from the displayed text, which carries the additions of texteAffiche; texteACopier
    // removes them again.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(KLPaletteDatesCalcul::texteACopier(m_resultats.at(calendrier)->text()));
}

void KLPaletteDateController::incrementOrDecrement(int direction)
{
    const std::optional<int> annee = KLPaletteDatesCalcul::anneeApresPas(m_saisieFete->text(), direction);
    // Without a next year the feasts are emptied, while the year field and its caption keep their
    // text.
    if (!annee) {
        for (QLineEdit *fete : std::as_const(m_fetes))
            fete->clear();
        return;
    }
    // The edit recomputes the feasts and the caption.
    m_saisieFete->setText(QString::number(*annee));
}

bool KLPaletteDateController::cancelLeave()
{
    // The call in the argument also refills the result fields. Both tools are evaluated before the
    // test, so an error in one does not leave the other stale.
    const bool fete = KLPaletteDatesCalcul::legendeFete(m_saisieFete->text(), saisieDateFete()).valide;
    const bool conv = KLPaletteDatesCalcul::legendeConversion(m_saisieConv->text(), saisieDateConv()).valide;
    if (fete && conv)
        return false;
    // On a refusal the palette's window comes to the front and its focused control gives up the
    // focus. The answer stays true even when there is no view.
    if (QWidget *w = view() ? view()->window() : nullptr) {
        w->raise();
        w->activateWindow();
        if (QWidget *focus = w->focusWidget())
            focus->clearFocus();
    }
    return true;
}

void KLPaletteDateController::showLegende(QLabel *label, const QString &texte, bool erreur)
{
    label->setText(texte);
    QPalette p = label->palette();
    // The normal colour is set explicitly as well, because the label would otherwise stay red
    // after an error.
    p.setColor(QPalette::WindowText, erreur ? QColor(Qt::red) : QColor(Qt::black));
    label->setPalette(p);
}

void KLPaletteDateController::saisieFeteChanged()
{
    // saisieDateFete runs as an argument, so the feasts are filled before the caption that judges
    // them is computed.
    const KLPaletteDatesCalcul::Legende l
        = KLPaletteDatesCalcul::legendeFete(m_saisieFete->text(), saisieDateFete());
    showLegende(m_legendeFete, l.texte, l.erreur);
}

void KLPaletteDateController::saisieConvChanged()
{
    // Same order as for the feasts: the conversion is done first, and whether it found a full date
    // shapes the caption.
    const KLPaletteDatesCalcul::Legende l
        = KLPaletteDatesCalcul::legendeConversion(m_saisieConv->text(), saisieDateConv());
    showLegende(m_legendeConv, l.texte, l.erreur);
}
