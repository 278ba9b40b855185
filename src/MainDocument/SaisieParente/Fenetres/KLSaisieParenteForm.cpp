#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteForm.h"

#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QLabel *label(const char *key, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text(key), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

KLTextField *field(const char *name, QWidget *parent)
{
    auto *field = new KLTextField(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

QComboBox *popUp(const char *name, QWidget *parent)
{
    auto *pop = new QComboBox(parent);
    pop->setObjectName(QLatin1String(name));
    return pop;
}

QToolButton *barButton(const QString &title, const char *tooltipKey, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(title);
    button->setToolTip(text(tooltipKey));
    button->setAutoRaise(true);
    return button;
}

void styleBanner(QLabel *banner)
{
    banner->setFrameShape(QFrame::NoFrame);
    banner->setStyleSheet(
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f6f8, "
                       "stop:1 #dde2e7); color: #3a4048; font-weight: bold; padding: 2px 6px; }"));
}

} // namespace

KLSaisieParenteOutlets SaisieParente(QWidget *host)
{
    KLSaisieParenteOutlets o;
    if (!host->layout()) {
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    o.root = new QWidget(host);
    o.root->setObjectName(QStringLiteral("SaisieParente"));
    host->layout()->addWidget(o.root);
    auto *rootLayout = new QVBoxLayout(o.root);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    o.mainSplit = new QSplitter(Qt::Vertical, o.root);
    o.mainSplit->setObjectName(QStringLiteral("mainSplit"));
    o.mainSplit->setChildrenCollapsible(false);
    rootLayout->addWidget(o.mainSplit);

    // --- Identity area ---------------------------------------------------------
    o.splitZOZIdentite = new QSplitter(Qt::Horizontal, o.mainSplit);
    o.splitZOZIdentite->setObjectName(QStringLiteral("splitZOZIdentite"));
    o.splitZOZIdentite->setChildrenCollapsible(false);
    auto *scroll = new QScrollArea(o.splitZOZIdentite);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    o.vueIndividu = new KLView;
    o.vueIndividu->setObjectName(QStringLiteral("vueIndividu"));
    scroll->setWidget(o.vueIndividu);
    auto *identity = new QVBoxLayout(o.vueIndividu);
    identity->setContentsMargins(6, 6, 6, 6);
    identity->setSpacing(4);

    auto *identityBanner = new QHBoxLayout;
    auto *identityTitle = new QLabel(text("KLLOC_SAISIEPARENTE_IDENTITE"), o.vueIndividu);
    identityTitle->setObjectName(QStringLiteral("imgViewBandeauIdentite"));
    styleBanner(identityTitle);
    identityBanner->addWidget(identityTitle, 1);
    o.popBtnOptionsIdentite = new QToolButton(o.vueIndividu);
    o.popBtnOptionsIdentite->setObjectName(QStringLiteral("popBtnOptionsIdentite"));
    o.popBtnOptionsIdentite->setText(QStringLiteral("\u2699"));
    o.popBtnOptionsIdentite->setToolTip(text("KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE"));
    o.popBtnOptionsIdentite->setPopupMode(QToolButton::InstantPopup);
    identityBanner->addWidget(o.popBtnOptionsIdentite);
    identity->addLayout(identityBanner);

    QWidget *w = o.vueIndividu;
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    o.labelPrefixe = label("KLLOC_SAISIEPARENTE_PREFIXE", "labelPrefixe", w);
    o.textFieldPrefixe = field("textFieldPrefixe", w);
    o.labelNom = label("KLLOC_SAISIEPARENTE_NOM", "labelNom", w);
    o.textFieldNom = field("textFieldNom", w);
    o.labelSuffixe = label("KLLOC_SAISIEPARENTE_SUFFIXE", "labelSuffixe", w);
    o.textFieldSuffixe = field("textFieldSuffixe", w);
    o.labelPrenoms = label("KLLOC_SAISIEPARENTE_PRENOMS", "labelPrenoms", w);
    o.textFieldPrenoms = field("textFieldPrenoms", w);
    o.labelSexe = label("KLLOC_SAISIEPARENTE_SEXE", "labelSexe", w);
    o.textFieldSexe = field("textFieldSexe", w);
    o.textFieldSexe->setMaximumWidth(40);
    o.labelSurnom = label("KLLOC_SAISIEPARENTE_SURNOM", "labelSurnom", w);
    o.textFieldSurnom = field("textFieldSurnom", w);
    o.labelTitre = label("KLLOC_SAISIEPARENTE_TITRE", "labelTitre", w);
    o.textFieldTitre = field("textFieldTitre", w);
    o.labelProfession = label("KLLOC_SAISIEPARENTE_PROFESSION", "labelProfession", w);
    o.textFieldProfession = field("textFieldProfession", w);
    o.labelNumeroUtilisateur = label("KLLOC_SAISIEPARENTE_NUMERO", "labelNumeroUtilisateur", w);
    o.textFieldNumeroUtilisateur = field("textFieldNumeroUtilisateur", w);
    o.popSignature = popUp("popSignature", w);
    o.popFiliation = popUp("popFiliation", w);

    grid->addWidget(o.labelPrefixe, 0, 0);
    grid->addWidget(o.textFieldPrefixe, 0, 1);
    grid->addWidget(o.labelNom, 0, 2);
    grid->addWidget(o.textFieldNom, 0, 3);
    grid->addWidget(o.labelSuffixe, 0, 4);
    grid->addWidget(o.textFieldSuffixe, 0, 5);
    grid->addWidget(o.labelPrenoms, 1, 0);
    grid->addWidget(o.textFieldPrenoms, 1, 1, 1, 3);
    grid->addWidget(o.labelSexe, 1, 4);
    grid->addWidget(o.textFieldSexe, 1, 5, Qt::AlignLeft);
    grid->addWidget(o.labelSurnom, 2, 0);
    grid->addWidget(o.textFieldSurnom, 2, 1);
    grid->addWidget(o.labelTitre, 2, 2);
    grid->addWidget(o.textFieldTitre, 2, 3);
    grid->addWidget(o.popSignature, 2, 4, 1, 2);
    grid->addWidget(o.labelProfession, 3, 0);
    grid->addWidget(o.textFieldProfession, 3, 1, 1, 3);
    grid->addWidget(o.popFiliation, 3, 4, 1, 2);
    grid->addWidget(o.labelNumeroUtilisateur, 4, 0);
    grid->addWidget(o.textFieldNumeroUtilisateur, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    identity->addLayout(grid);

    // The main birth and death: type, date, place.
    o.vueInfosIndividu = new KLView(w);
    o.vueInfosIndividu->setObjectName(QStringLiteral("vueInfosIndividu"));
    auto *events = new QGridLayout(o.vueInfosIndividu);
    events->setContentsMargins(0, 0, 0, 0);
    events->setHorizontalSpacing(6);
    o.popTypeNaissance = popUp("popTypeNaissance", o.vueInfosIndividu);
    o.textFieldNaisDate = field("textFieldNaisDate", o.vueInfosIndividu);
    o.labelNaisLieu = label("KLLOC_SAISIEPARENTE_LIEU", "labelNaisLieu", o.vueInfosIndividu);
    o.textFieldNaisLieu = field("textFieldNaisLieu", o.vueInfosIndividu);
    o.popTypeDeces = popUp("popTypeDeces", o.vueInfosIndividu);
    o.textFieldDecesDate = field("textFieldDecesDate", o.vueInfosIndividu);
    o.labelDecesLieu = label("KLLOC_SAISIEPARENTE_LIEU", "labelDecesLieu", o.vueInfosIndividu);
    o.textFieldDecesLieu = field("textFieldDecesLieu", o.vueInfosIndividu);
    events->addWidget(o.popTypeNaissance, 0, 0);
    events->addWidget(o.textFieldNaisDate, 0, 1);
    events->addWidget(o.labelNaisLieu, 0, 2);
    events->addWidget(o.textFieldNaisLieu, 0, 3);
    events->addWidget(o.popTypeDeces, 1, 0);
    events->addWidget(o.textFieldDecesDate, 1, 1);
    events->addWidget(o.labelDecesLieu, 1, 2);
    events->addWidget(o.textFieldDecesLieu, 1, 3);
    events->setColumnStretch(1, 1);
    events->setColumnStretch(3, 2);
    identity->addWidget(o.vueInfosIndividu);

    o.vueNote = new KLView(w);
    o.vueNote->setObjectName(QStringLiteral("vueNote"));
    auto *noteLayout = new QVBoxLayout(o.vueNote);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(new QLabel(text("KLLOC_SAISIEPARENTE_NOTE"), o.vueNote));
    o.textViewNote = new QTextEdit(o.vueNote);
    o.textViewNote->setObjectName(QStringLiteral("textViewNote"));
    o.textViewNote->setAcceptRichText(false);
    o.textViewNote->setMinimumHeight(40);
    o.textViewNote->setMaximumHeight(60);
    noteLayout->addWidget(o.textViewNote);
    identity->addWidget(o.vueNote, 1);

    o.saisieZOZMediaViewer = new QWidget(o.splitZOZIdentite);
    o.saisieZOZMediaViewer->setObjectName(QStringLiteral("saisieZOZMediaViewer"));
    o.saisieZOZMediaViewer->setMinimumWidth(150);
    new QVBoxLayout(o.saisieZOZMediaViewer);
    o.splitZOZIdentite->setStretchFactor(0, 3);
    o.splitZOZIdentite->setStretchFactor(1, 1);

    // --- Family area ------------------------------------------------------------
    // The tables take the height of their rows; the family area scrolls.
    auto *familyScroll = new QScrollArea(o.mainSplit);
    familyScroll->setWidgetResizable(true);
    familyScroll->setFrameShape(QFrame::NoFrame);
    o.vueParente = new QWidget;
    o.vueParente->setObjectName(QStringLiteral("vueParente"));
    familyScroll->setWidget(o.vueParente);
    auto *family = new QVBoxLayout(o.vueParente);
    family->setContentsMargins(6, 0, 6, 6);
    family->setSpacing(6);
    const char *boxNames[3] = { "vueParents", "vueConjoints", "vueEnfants" };
    const char *titles[3]
        = { "KLLOC_SAISIEPARENTE_PARENTS", "KLLOC_SAISIEPARENTE_CONJOINTS", "KLLOC_SAISIEPARENTE_ENFANTS" };
    const char *tableNames[3] = { "tableViewParents", "tableViewConjoints", "tableViewEnfants" };
    const char *suffixes[3] = { "Parent", "Conjoint", "Enfant" };
    for (int t = 0; t < 3; ++t) {
        o.vues[t] = new QWidget(o.vueParente);
        o.vues[t]->setObjectName(QLatin1String(boxNames[t]));
        auto *box = new QVBoxLayout(o.vues[t]);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        auto *head = new QHBoxLayout;
        if (t == 0) {
            o.disclosureParents = new QToolButton(o.vues[t]);
            o.disclosureParents->setObjectName(QStringLiteral("disclosureParents"));
            o.disclosureParents->setCheckable(true);
            o.disclosureParents->setArrowType(Qt::DownArrow);
            o.disclosureParents->setAutoRaise(true);
            head->addWidget(o.disclosureParents);
        }
        o.bandeaux[t] = new QLabel(text(titles[t]), o.vues[t]);
        styleBanner(o.bandeaux[t]);
        head->addWidget(o.bandeaux[t], 1);
        box->addLayout(head);
        o.tables[t] = new KLSaisieParenteTableView(o.vues[t]);
        o.tables[t]->setObjectName(QLatin1String(tableNames[t]));
        box->addWidget(o.tables[t]);
        o.buttonBars[t] = new QWidget(o.vues[t]);
        auto *bar = new QHBoxLayout(o.buttonBars[t]);
        bar->setContentsMargins(2, 0, 2, 0);
        bar->setSpacing(2);
        const QString suffix = QLatin1String(suffixes[t]);
        o.btnAdd[t] = barButton(QStringLiteral("+"), "KLLOC_SAISIEPARENTE_AJOUTER",
            QStringLiteral("btnAdd") + suffix, o.buttonBars[t]);
        o.btnSuppr[t] = barButton(QStringLiteral("\u2212"), "KLLOC_SAISIEPARENTE_SUPPRIMER",
            QStringLiteral("btnSuppr") + suffix, o.buttonBars[t]);
        o.btnEdit[t] = barButton(QStringLiteral("\u270E"), "KLLOC_SAISIEPARENTE_EDITER",
            QStringLiteral("btnEdit") + suffix, o.buttonBars[t]);
        o.btnToPC[t] = barButton(QStringLiteral("\u2192"), "KLLOC_SAISIEPARENTE_VERS_PC",
            QStringLiteral("btn") + suffix + QStringLiteral("ToPC"), o.buttonBars[t]);
        for (QToolButton *button : { o.btnAdd[t], o.btnSuppr[t], o.btnEdit[t], o.btnToPC[t] })
            bar->addWidget(button);
        if (t == 2) {
            o.btnConjointEnfant = barButton(QStringLiteral("+\u2665"), "KLLOC_SAISIEPARENTE_CONJOINT_ENFANT",
                QStringLiteral("btnConjointEnfant"), o.buttonBars[t]);
            bar->addWidget(o.btnConjointEnfant);
        }
        bar->addStretch(1);
        box->addWidget(o.buttonBars[t]);
        family->addWidget(o.vues[t]);
    }
    family->addStretch(1);

    o.mainSplit->setStretchFactor(0, 0);
    o.mainSplit->setStretchFactor(1, 1);
    o.mainSplit->widget(0)->setMinimumHeight(185);
    o.mainSplit->widget(1)->setMinimumHeight(150);
    o.splitZOZIdentite->widget(0)->setMinimumWidth(375);
    // The identity area starts at its own height, the family area takes the rest.
    o.mainSplit->setSizes({ o.vueIndividu->sizeHint().height() + 4, 10000 });
    return o;
}
