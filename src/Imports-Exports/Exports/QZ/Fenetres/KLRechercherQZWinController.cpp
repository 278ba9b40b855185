#include "Imports-Exports/Exports/QZ/Fenetres/KLRechercherQZWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}
}

KLRechercherQZWinController::KLRechercherQZWinController(MyDocument &document, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
{
    buildRechercheQZ();
    awakeFromNib();
}

KLRechercherQZWinController::~KLRechercherQZWinController() = default;

std::unique_ptr<KLRechercherQZController> KLRechercherQZWinController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLRechercherQZWinController>(document);
}

void KLRechercherQZWinController::buildRechercheQZ()
{
    // The layout "rechercheQZ".
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("rechercheQZ"));
    win->setWindowTitle(text("KLLOC_NOM_RECHERCHE_QZ"));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    m_labelNom = new QLabel(content);
    m_labelNom->setObjectName(QStringLiteral("labelNom"));
    m_labelNom->setWordWrap(true);
    column->addWidget(m_labelNom);
    m_boiteRadio = new QButtonGroup(this);
    const char *cases[] = { "KLLOC_RECHERCHE_QZ_NOM", "KLLOC_RECHERCHE_QZ_NAISSANCE",
        "KLLOC_RECHERCHE_QZ_CONJOINT", "KLLOC_RECHERCHE_QZ_DECES" };
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(text(cases[i]), content);
        m_boiteRadio->addButton(radio, i);
        column->addWidget(radio);
    }
    m_boiteRadio->button(0)->setChecked(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_btnAnnuler = new QPushButton(text("KLLOC_ANNULER"), content);
    m_btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    m_btnRechercher = new QPushButton(text("KLLOC_RECHERCHE_QZ_BOUTON"), content);
    m_btnRechercher->setObjectName(QStringLiteral("btnRechercher"));
    m_btnRechercher->setDefault(true);
    buttons->addWidget(m_btnAnnuler);
    buttons->addWidget(m_btnRechercher);
    column->addLayout(buttons);
    win->setCentralWidget(content);
    setWindow(win);
    connect(m_btnRechercher, &QPushButton::clicked, this, [this] { rechercher(); });
    connect(m_btnAnnuler, &QPushButton::clicked, this, [this] { annuler(); });
    // Closed by the user: the window ends as with Cancel, once its closing is over.
    connect(
        this, &KLWindowController::closed, this, [this] { fermeture(); }, Qt::QueuedConnection);
}

QString KLRechercherQZWinController::texteLabel(KLIndividu &individu)
{
    const QString sosa = individu.strSosaWithIntitule();
    const QString prefix = sosa.isEmpty() ? QString() : QStringLiteral("%1 - ").arg(sosa);
    return prefix + individu.strNomPrenomsDatesCourtes(true);
}

void KLRechercherQZWinController::awakeFromNib()
{
    KLWindowController::awakeFromNib();
    if (m_document)
        if (KLIndiNavigation *navigation = m_document->navigation())
            if (const qint64 centre = navigation->indiCentralID(); centre > 0)
                m_monPC.emplace(centre, m_document.data());
    m_labelNom->setText(m_monPC ? texteLabel(*m_monPC) : QString());
    m_btnRechercher->setEnabled(m_monPC.has_value());
}

void KLRechercherQZWinController::show()
{
    window()->adjustSize();
    placeInScreen();
    window()->show();
    window()->raise();
}

void KLRechercherQZWinController::close()
{
    KLWindowController::close();
}

void KLRechercherQZWinController::setTitle(const QString &title)
{
    window()->setWindowTitle(title);
}

void KLRechercherQZWinController::rechercher()
{
    if (m_monPC) {
        if (const auto found = KLAppController::findQZ(*m_monPC, m_boiteRadio->checkedId()); !found) {
            QString detail = KLStringCat::localizedStringForKey(found.error().messageKey);
            for (const QString &argument : found.error().arguments)
                detail = detail.arg(argument);
            KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_RECHERCHE_QZ_ECHEC"), detail);
        }
    }
    fermeture();
}

void KLRechercherQZWinController::annuler()
{
    fermeture();
}

void KLRechercherQZWinController::fermeture()
{
    if (m_ended)
        return;
    m_ended = true;
    // The last act: the document closes and destroys this window.
    if (MyDocument *document = m_document)
        document->retourRechercheQZ();
}
