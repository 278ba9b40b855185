/*
 * Adds to the card options dialog what a book needs: a cover and layout tab, a persons and texts
 * tab, and the writing of the book itself. Controls made by the bind functions write each edit
 * straight into the working model and leave a refresh closure in m_rafraichirLivre, which shows a
 * model again whenever it changes from elsewhere. A run passes through exportDoc(), continuerRun()
 * and ecrireLivre(), and each of them can stop it. The last one writes the book inside one
 * blocking call, with Cancel acting through the progress monitor, and then closes the dialog.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsLivresController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/KLDesktopEntryApplications.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

QString doc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QLatin1String(key));
}

QString ui(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

KLUserDefaults &defaults()
{
    return KLUserDefaults::standardUserDefaults();
}

} // namespace

std::unique_ptr<KLOptionsLivresWindow> KLOptionsLivresController::Maker::make(
    MyDocument &document, qint64 indiID, qint64 unionID)
{
    return std::make_unique<KLControllerWindowHandle<KLOptionsLivresWindow>>(
        new KLOptionsLivresController(&document, indiID, unionID, m_options));
}

// The base class is initialised before m_options, so options.delais is read before options is
// moved from. The model handed over in Genre is a KLModeleLivre, on which modeleLivre() relies.
KLOptionsLivresController::KLOptionsLivresController(
    MyDocument *document, qint64 idIndi, qint64 idUnion, Options options)
    : KLOptionsFichesController(document, idIndi, idUnion, options.delais,
        Genre { QStringLiteral("OptionsLivres"), QStringLiteral("docLivre_"),
            KLOptionsFichesChoix::typesDocsLivres(), KLOptionsFichesChoix::typeDocLivreAtIndex, 2, false,
            std::make_shared<KLModeleLivre>() })
    , m_options(std::move(options))
{
    // A registered default only answers while the user has stored nothing, so the notes alert is
    // shown until it is suppressed.
    defaults().registerDefaults({ { QStringLiteral("hideAlerteNotesPages"), false } });
    auto *livre = new QWidget(m_onglets);
    auto *layout = new QHBoxLayout(livre);
    auto *couverture = new QGroupBox(doc("KLLOC_DOC_BOX_COUVERTURE"), livre);
    auto *couvLayout = new QVBoxLayout(couverture);
    m_viewMedia = new QLabel(couverture);
    m_viewMedia->setObjectName(QStringLiteral("viewMedia"));
    m_viewMedia->setFixedSize(339, 174);
    m_viewMedia->setAlignment(Qt::AlignCenter);
    m_viewMedia->setAcceptDrops(true);
    // A plain QLabel does nothing with the drops it accepts; eventFilter() handles them for it.
    m_viewMedia->installEventFilter(this);
    couvLayout->addWidget(m_viewMedia);
    auto *boutons = new QHBoxLayout;
    auto *choisir = new QPushButton(ui("KLLOC_MEDIA_CHOISIR"), couverture);
    choisir->setObjectName(QStringLiteral("btnNewMedia"));
    connect(choisir, &QPushButton::clicked, this, &KLOptionsLivresController::newMedia);
    auto *retirer = new QPushButton(doc("KLLOC_DOC_BTN_RETIRER_COUVERTURE"), couverture);
    retirer->setObjectName(QStringLiteral("btnRemoveMedia"));
    connect(retirer, &QPushButton::clicked, this, &KLOptionsLivresController::removeMedia);
    boutons->addWidget(choisir);
    boutons->addWidget(retirer);
    couvLayout->addLayout(boutons);
    layout->addWidget(couverture);
    auto *boxOptions = new QGroupBox(doc("KLLOC_DOC_BOX_OPTIONS_LIVRE"), livre);
    auto *form = new QFormLayout(boxOptions);
    m_cmbPosNotes = new QComboBox(boxOptions);
    m_cmbPosNotes->setObjectName(QStringLiteral("cmbPosNotes"));
    // The order matters: index 0 is the foot of the page and index 1 the end of the book, as
    // layoutOptionsForType() and ecrireLivre() read them.
    m_cmbPosNotes->addItem(doc("KLLOC_DOC_NOTES_BAS_PAGE"));
    m_cmbPosNotes->addItem(doc("KLLOC_DOC_NOTES_FIN"));
    form->addRow(doc("KLLOC_DOC_LBL_NOTES"), m_cmbPosNotes);
    m_chkExtinction = new QCheckBox(doc("KLLOC_DOC_CHK_EXTINCTION"), boxOptions);
    m_chkExtinction->setObjectName(QStringLiteral("chkExtinction"));
    connect(m_chkExtinction, &QCheckBox::toggled, this,
        [this](bool on) { modeleLivre().setWithExtinctionBranches(on); });
    form->addRow(m_chkExtinction);
    // Created ahead of buildBookFields(), which places this label in the form and makes it the
    // buddy of its field.
    m_lblColSpace = new QLabel(
        doc(uniteLocaleEstCentimetre() ? "KLLOC_DOC_LBL_COLSPACE_CM" : "KLLOC_DOC_LBL_COLSPACE_INCH"),
        boxOptions);
    m_lblColSpace->setObjectName(QStringLiteral("lblColSpace"));
    buildBookFields(couvLayout, form, boxOptions);
    layout->addWidget(boxOptions);
    // Inserted at the front, which pushes the tabs of the base class to the right.
    m_onglets->insertTab(0, livre, doc("KLLOC_DOC_ONGLET_LIVRE"));
    m_onglets->insertTab(1, buildPersonsTab(), doc("KLLOC_DOC_ONGLET_PERSONNES"));
    m_onglets->setCurrentIndex(0);
    // Options that apply to cards only.
    for (const char *name : { "chkStatutUnion", "chkEventsVides", "chkRemariages" }) {
        // These boxes are looked up by name among the inherited options; one that is not found is
        // passed over.
        if (QCheckBox *box = optionBox(QLatin1String(name)))
            box->hide();
    }
    // The book is written as docx only.
    m_exportBtn->hide();
    // The cover's author and the header's are one: each field shows what the
    // other is given.
    auto *couvAuteur = window()->findChild<QLineEdit *>(QStringLiteral("txtCouvAuteur"));
    auto *auteur = window()->findChild<QLineEdit *>(QStringLiteral("txtAuteur"));
    // The cover field is made by buildBookFields() and must exist by now; if either field is
    // missing, the two are left unlinked.
    if (couvAuteur && auteur) {
        for (const auto &[from, to] : { std::pair { couvAuteur, auteur }, std::pair { auteur, couvAuteur } }) {
            // textEdited is emitted for typing only and not for setText(), so the two fields
            // cannot set each other in a loop. The blocker also keeps the other field's
            // textChanged listeners quiet.
            connect(from, &QLineEdit::textEdited, to, [to = to](const QString &text) {
                const QSignalBlocker blocker(to);
                to->setText(text);
            });
        }
    }
    updateImage();
}

KLOptionsLivresController::~KLOptionsLivresController()
{
    // Unhooked first, so that no event of the cover label reaches this object while its base
    // classes are being destroyed.
    if (m_viewMedia)
        m_viewMedia->removeEventFilter(this);
}

// The cast is unchecked and holds as long as the current model is of the type given to the base
// class in the constructor. Callers fetch the model anew each time instead of keeping the
// reference, so they follow a change of current model.
KLModeleLivre &KLOptionsLivresController::modeleLivre() const
{
    return static_cast<KLModeleLivre &>(currentModel());
}

// --- Book fields ----------------------------------------------------------------------------
//
// Each control edits one field of the working model; showing a model sets
// every control from it without writing back.

QCheckBox *KLOptionsLivresController::bindCheck(QWidget *parent, const char *name, const char *key,
    bool (KLModeleLivre::*get)() const, void (KLModeleLivre::*set)(bool))
{
    auto *box = new QCheckBox(doc(key), parent);
    box->setObjectName(QLatin1String(name));
    // Getter and setter are kept as member pointers and applied to modeleLivre() at the time of
    // use, so the box edits whichever model is current and not the one present when it was built.
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) { (modeleLivre().*set)(on); });
    m_rafraichirLivre.push_back([this, box, get] {
        const QSignalBlocker blocker(box);
        box->setChecked((modeleLivre().*get)());
    });
    return box;
}

QLineEdit *KLOptionsLivresController::bindText(QWidget *parent, const char *name,
    const QString &(KLModeleLivre::*get)() const, void (KLModeleLivre::*set)(const QString &))
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // Reacts to typing only; text that the program puts in the field does not reach the model
    // through this connection.
    connect(
        edit, &QLineEdit::textEdited, this, [this, set](const QString &text) { (modeleLivre().*set)(text); });
    m_rafraichirLivre.push_back([this, edit, get] {
        const QSignalBlocker blocker(edit);
        edit->setText((modeleLivre().*get)());
    });
    return edit;
}

QSpinBox *KLOptionsLivresController::bindInteger(QWidget *parent, const char *name, int minimum, int maximum,
    qint64 (KLModeleLivre::*get)() const, void (KLModeleLivre::*set)(qint64))
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    // Connected after setRange(), so a value moved by the new range is not written to the model.
    connect(spin, &QSpinBox::valueChanged, this, [this, set](int value) { (modeleLivre().*set)(value); });
    m_rafraichirLivre.push_back([this, spin, get] {
        const QSignalBlocker blocker(spin);
        // Clamped in 64 bits before the conversion to int. With a range of 0 to 99, a stored 250
        // shows as 99, and the model keeps 250 until the user edits the field.
        spin->setValue(int(std::clamp<qint64>((modeleLivre().*get)(), spin->minimum(), spin->maximum())));
    });
    return spin;
}

QDoubleSpinBox *KLOptionsLivresController::bindLength(QWidget *parent, const char *name,
    double (KLModeleLivre::*get)() const, void (KLModeleLivre::*set)(double))
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    // The number format comes from the dialog's own locale helper and not from the widget's
    // default locale.
    spin->setLocale(KLOptionsFichesChoix::localeNombres());
    spin->setRange(0, 20);
    // The box rounds what it shows: a stored 1.234 appears as 1.23, and the model keeps 1.234
    // until the field is edited.
    spin->setDecimals(2);
    spin->setSingleStep(0.1);
    connect(spin, &QDoubleSpinBox::valueChanged, this,
        [this, set](double value) { (modeleLivre().*set)(value); });
    m_rafraichirLivre.push_back([this, spin, get] {
        const QSignalBlocker blocker(spin);
        spin->setValue((modeleLivre().*get)());
    });
    return spin;
}

// Fills the form under the cover picture and the book options. The bind functions name each
// control and register its refresh, so a new field needs only its row here and its accessors in
// the model.
void KLOptionsLivresController::buildBookFields(QVBoxLayout *cover, QFormLayout *form, QWidget *box)
{
    // The cover label's parent is the cover group box, which must also be the parent of these
    // controls for the findChild() lookups below to succeed.
    QWidget *coverBox = m_viewMedia->parentWidget();
    auto *coverForm = new QFormLayout;
    coverForm->addRow(bindCheck(coverBox, "chkCouvImage", "KLLOC_DOC_CHK_COUV_IMAGE",
        &KLModeleLivre::withCouvImage, &KLModeleLivre::setWithCouvImage));
    coverForm->addRow(bindCheck(coverBox, "chkCouvTitre", "KLLOC_DOC_CHK_COUV_TITRE",
                          &KLModeleLivre::withCouvTitre, &KLModeleLivre::setWithCouvTitre),
        bindText(coverBox, "txtCouvTitre", &KLModeleLivre::titre, &KLModeleLivre::setTitre));
    coverForm->addRow(bindCheck(coverBox, "chkCouvSsTitre", "KLLOC_DOC_CHK_COUV_SSTITRE",
                          &KLModeleLivre::withCouvSsTitre, &KLModeleLivre::setWithCouvSsTitre),
        bindText(coverBox, "txtCouvSsTitre", &KLModeleLivre::couvSsTitre, &KLModeleLivre::setCouvSsTitre));
    coverForm->addRow(bindCheck(coverBox, "chkCouvAuteur", "KLLOC_DOC_CHK_COUV_AUTEUR",
                          &KLModeleLivre::withCouvAuteur, &KLModeleLivre::setWithCouvAuteur),
        bindText(coverBox, "txtCouvAuteur", &KLModeleLivre::auteur, &KLModeleLivre::setAuteur));
    cover->addLayout(coverForm);
    // Each cover text is named by its switch's label, not by the box.
    for (const auto &[champ, bascule] : { std::pair { "txtCouvTitre", "chkCouvTitre" },
             std::pair { "txtCouvSsTitre", "chkCouvSsTitre" }, std::pair { "txtCouvAuteur", "chkCouvAuteur" } }) {
        auto *edit = coverBox->findChild<QLineEdit *>(QLatin1String(champ));
        auto *check = coverBox->findChild<QCheckBox *>(QLatin1String(bascule));
        if (!edit || !check)
            continue;
        QString nom = check->text().trimmed();
        // Removing the colon can bring a space to the end, hence the loop: a label "Title",
        // no-break space, colon loses the colon, then the space, and is read out as "Title".
        while (nom.endsWith(u':') || nom.endsWith(QChar(0x00A0)) || nom.endsWith(u' '))
            nom.chop(1);
        edit->setAccessibleName(nom);
    }

    auto *generations = new QHBoxLayout;
    generations->addWidget(bindCheck(box, "chkLimitNbGen", "KLLOC_DOC_CHK_LIMITE_GEN",
        &KLModeleLivre::limitNbGen, &KLModeleLivre::setLimitNbGen));
    // The limit has its own switch beside it, and the number stays in the model when that switch
    // is off.
    QSpinBox *maxGen = bindInteger(
        box, "txtMaxGenerations", 0, 99, &KLModeleLivre::maxGenerations, &KLModeleLivre::setMaxGenerations);
    maxGen->setSuffix(u' ' + doc("KLLOC_DOC_LBL_GENERATIONS"));
    generations->addWidget(maxGen);
    generations->addStretch(1);
    form->addRow(generations);
    form->addRow(doc(uniteLocaleEstCentimetre() ? "KLLOC_DOC_LBL_RELIURE_CM" : "KLLOC_DOC_LBL_RELIURE_INCH"),
        bindLength(box, "txtReliure", &KLModeleLivre::reliure, &KLModeleLivre::setReliure));
    form->addRow(bindCheck(box, "chkDeuxColonnes", "KLLOC_DOC_CHK_DEUX_COLONNES",
        &KLModeleLivre::deuxColonnes, &KLModeleLivre::setDeuxColonnes));
    QDoubleSpinBox *colSpace
        = bindLength(box, "txtColSpace", &KLModeleLivre::colSpace, &KLModeleLivre::setColSpace);
    m_lblColSpace->setBuddy(colSpace);
    form->addRow(m_lblColSpace, colSpace);
}

// Builds the tab that says who enters the book and which passages its text contains. It is
// returned without being added, so that the constructor decides its position.
QWidget *KLOptionsLivresController::buildPersonsTab()
{
    auto *tab = new QWidget(m_onglets);
    auto *layout = new QHBoxLayout(tab);
    auto *inclus = new QGroupBox(doc("KLLOC_DOC_BOX_PERSONNES_LIVRE"), tab);
    auto *inclusLayout = new QVBoxLayout(inclus);
    inclusLayout->addWidget(bindCheck(inclus, "chkIndisSecondaires", "KLLOC_DOC_CHK_INDIS_SECONDAIRES",
        &KLModeleLivre::withIndisSecondaires, &KLModeleLivre::setWithIndisSecondaires));
    inclusLayout->addWidget(bindCheck(inclus, "chkIndisMarques", "KLLOC_DOC_CHK_INDIS_MARQUES",
        &KLModeleLivre::withIndisMarques, &KLModeleLivre::setWithIndisMarques));
    inclusLayout->addWidget(bindCheck(inclus, "chkIndisConfidentiels", "KLLOC_DOC_CHK_INDIS_CONFIDENTIELS",
        &KLModeleLivre::withIndisConfidentiels, &KLModeleLivre::setWithIndisConfidentiels));
    auto *niveau = new QComboBox(inclus);
    niveau->setObjectName(QStringLiteral("cmbLvlConfidentiels"));
    // The position in this list is the level stored in the model, from 0 to 3, so the order of the
    // keys cannot change without changing the meaning of saved models.
    for (const char *key : { "KLLOC_DOC_CONFIDENTIELS_NOM_COMPLET", "KLLOC_DOC_CONFIDENTIELS_NOM",
             "KLLOC_DOC_CONFIDENTIELS_PRENOM_NOM", "KLLOC_DOC_CONFIDENTIELS_MENTION" })
        niveau->addItem(doc(key));
    // Connected after the items are added: the first addItem() selects index 0, and an earlier
    // connection would write that level into the model. Qt reports -1 for no selection, which is
    // stored as 0.
    connect(niveau, &QComboBox::currentIndexChanged, this,
        [this](int index) { modeleLivre().setLvlConfidentiels(qMax(0, index)); });
    m_rafraichirLivre.push_back([this, niveau] {
        const QSignalBlocker blocker(niveau);
        // A stored level outside the list is shown as the nearest entry, so 7 selects the last
        // one.
        niveau->setCurrentIndex(int(std::clamp<qint64>(modeleLivre().lvlConfidentiels(), 0, 3)));
    });
    inclusLayout->addWidget(new QLabel(doc("KLLOC_DOC_LBL_CONFIDENTIELS"), inclus));
    inclusLayout->addWidget(niveau);
    inclusLayout->addStretch(1);
    layout->addWidget(inclus);

    auto *textes = new QGroupBox(doc("KLLOC_DOC_BOX_TEXTES_LIVRE"), tab);
    auto *textesLayout = new QVBoxLayout(textes);
    textesLayout->addWidget(bindCheck(textes, "chkPersonnesLiees", "KLLOC_DOC_CHK_PERSONNES_LIEES",
        &KLModeleLivre::withPersonnesLiees, &KLModeleLivre::setWithPersonnesLiees));
    textesLayout->addWidget(bindCheck(textes, "chkDureeUnions", "KLLOC_DOC_CHK_DUREE_UNIONS",
        &KLModeleLivre::withDureeUnions, &KLModeleLivre::setWithDureeUnions));
    textesLayout->addWidget(bindCheck(textes, "chkDureeVeuvages", "KLLOC_DOC_CHK_DUREE_VEUVAGES",
        &KLModeleLivre::withDureeVeuvages, &KLModeleLivre::setWithDureeVeuvages));
    auto *consanguinite = new QHBoxLayout;
    consanguinite->addWidget(bindCheck(textes, "chkConsanguinite", "KLLOC_DOC_CHK_CONSANGUINITE",
        &KLModeleLivre::withConsanguinite, &KLModeleLivre::setWithConsanguinite));
    QSpinBox *degre = bindInteger(textes, "txtDegreConsanguinite", 0, 20, &KLModeleLivre::degreConsanguinite,
        &KLModeleLivre::setDegreConsanguinite);
    degre->setSuffix(u' ' + doc("KLLOC_DOC_LBL_GENERATIONS"));
    consanguinite->addWidget(degre);
    consanguinite->addStretch(1);
    textesLayout->addLayout(consanguinite);
    textesLayout->addStretch(1);
    layout->addWidget(textes);
    return tab;
}

// Shows the current model in the book's controls and adapts them to the document type.
void KLOptionsLivresController::layoutOptionsForType(qint32 type)
{
    // Without the controls there is nothing to lay out; the extinction box stands for all of them.
    if (!m_chkExtinction)
        return;
    for (const auto &rafraichir : m_rafraichirLivre)
        rafraichir();
    // Type 5 is the only one that offers this option.
    m_chkExtinction->setVisible(type == 5);
    // Not blocked like the other refreshes: if the box changes, its handler writes back the value
    // just read, which leaves the model as it was.
    m_chkExtinction->setChecked(modeleLivre().withExtinctionBranches());
    // Any stored value other than "foot" shows as notes at the end.
    m_cmbPosNotes->setCurrentIndex(modeleLivre().posNotes() == QLatin1String("foot") ? 0 : 1);
    updateImage();
}

// Prepares the model for a user without earlier choices. The title depends on the type, with 4
// taking the ascending one and the others the descending one, and the controls are refreshed only
// after the base class has filled in its part.
void KLOptionsLivresController::premierUsage()
{
    KLModeleLivre &m = modeleLivre();
    m.setTitre(doc(m.typeFiche() == 4 ? "KLLOC_DOC_TITRE_COUV_ASC" : "KLLOC_DOC_TITRE_COUV_DESC"));
    KLOptionsFichesController::premierUsage();
    // The book's fields show the first use's title and author.
    for (const auto &rafraichir : m_rafraichirLivre)
        rafraichir();
}

// --- Cover picture --------------------------------------------------------------------------

void KLOptionsLivresController::updateImage()
{
    if (!m_viewMedia)
        return;
    KLModeleLivre &m = modeleLivre();
    QImage image;
    if (!m.couvImgPath().isEmpty()) {
        // A picture that can no longer be read, for example because the file was moved, is removed
        // from the model, so the book is not asked to print it and the placeholder takes its
        // place.
        image = KLOptionsFichesChoix::lireCouverture(m.couvImgPath());
        if (image.isNull())
            m.setCouvImgPath(QString());
    }
    if (image.isNull())
        image = QImage(QStringLiteral(":/data/Images/NoMediaNoMan.png"));
    // Fitted into the label's fixed 339 by 174 with its proportions kept: a square picture is
    // drawn at 174 by 174.
    m_viewMedia->setPixmap(
        QPixmap::fromImage(image.scaled(m_viewMedia->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Read again after the check above, so it is empty whenever the placeholder stands in for an
    // unreadable file.
    m_viewMedia->setProperty("couverture", m.couvImgPath());
}

void KLOptionsLivresController::newMedia()
{
    KLFileChooserRequest request;
    request.title = ui("KLLOC_MEDIA_CHOISIR");
    QStringList patterns;
    // Extensions of jpg and png, for instance, end up in the filter as "(*.jpg *.png)".
    for (const QString &ext : KLOptionsFichesChoix::extensionsCouverture())
        patterns << QStringLiteral("*.") + ext;
    request.nameFilters
        = { doc("KLLOC_DOC_FILTRE_IMAGES") + QStringLiteral(" (") + patterns.join(u' ') + u')' };
    // The filter only looks at names, so the chosen path must also be an existing file and pass
    // the same test as a dropped one.
    request.acceptsPath = [](const QString &path) {
        return QFileInfo(path).isFile() && KLOptionsFichesChoix::couvertureAcceptee(path);
    };
    // The folder is stored as a URL string, hence the conversions here and below. One that no
    // longer exists is ignored, and the chooser opens where it would by itself.
    const QString dernier = defaults().stringForKey(QStringLiteral("KLLastMediasFolder"));
    if (!dernier.isEmpty() && QFileInfo(QUrl(dernier).toLocalFile()).isDir())
        request.directory = QUrl(dernier).toLocalFile();
    const QStringList chosen = KLFileChooser::current().choose(request);
    // Nothing chosen leaves the present cover and the remembered folder as they are.
    if (chosen.isEmpty())
        return;
    defaults().setString(QUrl::fromLocalFile(QFileInfo(chosen.first()).absolutePath()).toString(),
        QStringLiteral("KLLastMediasFolder"));
    modeleLivre().setCouvImgPath(chosen.first());
    updateImage();
}

// Clears only the path; the switch that puts a picture on the cover keeps its state.
void KLOptionsLivresController::removeMedia()
{
    modeleLivre().setCouvImgPath(QString());
    updateImage();
}

// Accepts a drop that comes from another application and whose first URL is a local file usable as
// a cover. With several files only the first is looked at, and didDrop() takes that same one.
bool KLOptionsLivresController::validateDrop(const QMimeData *data, bool fromInside)
{
    if (fromInside || !data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    const QUrl first = data->urls().first();
    return first.isLocalFile() && KLOptionsFichesChoix::couvertureAcceptee(first.toLocalFile());
}

// Only tests that there is a URL at all; the caller must have passed the data through
// validateDrop() first.
void KLOptionsLivresController::didDrop(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return;
    modeleLivre().setCouvImgPath(data->urls().first().toLocalFile());
    // The drop also switches the cover picture on in the model, so the bound controls are
    // refreshed for the box to show it.
    modeleLivre().setWithCouvImage(true);
    for (const auto &rafraichir : m_rafraichirLivre)
        rafraichir();
    updateImage();
}

bool KLOptionsLivresController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewMedia) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so this cast serves both events.
            // source() is null unless the drag began in this application, which is how drags from
            // inside are told apart.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (validateDrop(drag->mimeData(), drag->source() != nullptr))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            // Tested again, because the drop is an event of its own with its own data. A refused
            // drop is consumed as well, so the label never handles one.
            if (validateDrop(drop->mimeData(), drop->source() != nullptr)) {
                didDrop(drop->mimeData());
                drop->acceptProposedAction();
            }
            return true;
        }
    }
    return KLOptionsFichesController::eventFilter(watched, event);
}

// --- Run ------------------------------------------------------------------------------------

bool KLOptionsLivresController::appliNotesDeFin() const
{
    // Holds the application's desktop entry path, or "finder". Neither an empty value nor "finder"
    // names an application, so no warning applies.
    const QString appli = defaults().stringForKey(QStringLiteral("prefAppliDOCX"));
    if (appli.isEmpty() || appli == QLatin1String("finder"))
        return false;
    KLDesktopEntryApplications::Entry entry;
    // An entry that cannot be read still gives a usable name, that of its file. The suffix is 8
    // characters long, so "writer.desktop" is looked up as "writer", and the list must hold its
    // names in that form.
    QString id = KLDesktopEntryApplications::readEntry(appli, entry) ? entry.id : QFileInfo(appli).fileName();
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return m_options.applisNotesDeFin.contains(id);
}

void KLOptionsLivresController::exportDoc(QAbstractButton *sender)
{
    Q_UNUSED(sender)
    if (m_closing || isClosed())
        return;
    // Cheapest test first: the desktop entry is read only when the notes go to the foot of the
    // page and the user has not silenced the alert.
    if (m_cmbPosNotes->currentIndex() == 0 && !defaults().boolForKey(QStringLiteral("hideAlerteNotesPages"))
        && appliNotesDeFin()) {
        KLAlertRequest alert;
        alert.messageText = doc("KLLOC_DOC_NOTES_PAGES");
        alert.informativeText = doc("KLLOC_DOC_NOTES_PAGES_INFOS");
        alert.defaultButton = ui("KLLOC_CONTINUER_CAP");
        alert.alternateButton = ui("KLLOC_ANNULER");
        alert.suppressionButton = ui("KLLOC_NE_PLUS_AFFICHER");
        // The answer arrives through a callback, when the dialog may already be closed or
        // destroyed, so both are tested before the run goes on.
        QPointer<KLOptionsLivresController> self(this);
        KLAlertService::openWithSuppression(alert, [self](KLAlertButton button, bool suppressed) {
            if (!self || self->isClosed() || button != KLAlertButton::Default)
                return;
            // Reached only with Continue: ticking the box and then cancelling does not silence the
            // alert.
            if (suppressed)
                defaults().setBool(true, QStringLiteral("hideAlerteNotesPages"));
            self->continuerRun();
        });
        // The run goes on from the callback; falling through would start it before the user has
        // answered.
        return;
    }
    continuerRun();
}

// Stops when the book's own main person is among those its options leave out, being marked,
// confidential or secondary. The reasons are put into the message, and the dialog stays open so
// that the options can be changed.
void KLOptionsLivresController::continuerRun()
{
    const KLIndividu person(idIndi(), mainDocument());
    const QString raisons = KLOptionsFichesChoix::raisonsExclusion(
        person.marque(), person.confidentiel(), person.secondaire(), modeleLivre());
    if (!raisons.isEmpty()) {
        KLAlertRequest alert;
        alert.messageText = doc("KLLOC_DOC_MAININDI_CONFIDENTIEL").arg(raisons);
        alert.informativeText = doc("KLLOC_DOC_OPTIONS_CONFIDENTIALITE");
        alert.defaultButton = QStringLiteral("OK");
        KLAlertService::open(alert);
        return;
    }
    ecrireLivre();
}

// The book's progress in the dialog's bar, and its text.
class KLOptionsLivresController::Progression : public KLProgressMonitor
{
public:
    explicit Progression(KLOptionsLivresController &dialog)
        : m_dialog(dialog)
    {
    }

protected:
    void didBegin() override { montrer(); }
    void didStep() override { montrer(); }
    void didChangeLabel() override { m_dialog.setProgressTxt(label()); }

private:
    // Sends the total only when it has changed, and before the step, so that the bar has its new
    // range when the value arrives.
    void montrer()
    {
        if (totalSteps() != m_total) {
            m_total = totalSteps();
            m_dialog.setMaxProgress(m_total);
        }
        m_dialog.setCurProgress(stepsDone());
    }
    KLOptionsLivresController &m_dialog;
    // No real total is -1, so the first call sets the range even when the total is 0.
    qint64 m_total = -1;
};

// ecrireLivre() creates the monitor at its first run; this must not be called before.
KLProgressMonitor &KLOptionsLivresController::progressMonitor() const
{
    return *m_progression;
}

void KLOptionsLivresController::setProgressTxt(const QString &text)
{
    m_progress->setTextVisible(true);
    // QProgressBar replaces %p by the percentage, so the text "Index" at 40 percent reads "Index
    // 40%". A label that itself contains %p, %v or %m would have that part replaced too.
    m_progress->setFormat(text.isEmpty() ? QStringLiteral("%p%") : text + QStringLiteral(" %p%"));
    // Draws at once instead of waiting for the event loop, since the book is written inside one
    // call.
    m_progress->repaint();
}

// During a run the monitor is only asked to stop. The dialog stays until makeDoc() has returned,
// because the run still uses the bar and the monitor, and ecrireLivre() then closes it.
void KLOptionsLivresController::cancel()
{
    if (m_running) {
        m_progression->cancel();
        m_fermerApresRun = true;
        return;
    }
    KLOptionsFichesController::cancel();
}

// Saves the choices, prepares the book, writes it and closes the dialog. The early returns leave
// the dialog open; once makeDoc() has been called it closes, whatever the result.
void KLOptionsLivresController::ecrireLivre()
{
    // The binding width takes part in the check of the margins, and a refused set stops here
    // before anything is saved.
    if (m_running || !margesAcceptees(modeleLivre().reliure()))
        return;
    const qint32 type = typeCourant();
    memoriserChoix();
    // The notes choice is not bound to the model like the other fields, so it is copied here,
    // ahead of saveModele(), to be saved with the rest.
    modeleLivre().setPosNotes(
        m_cmbPosNotes->currentIndex() == 0 ? QStringLiteral("foot") : QStringLiteral("end"));
    (void)modeleLivre().saveModele();
    // The options can supply another maker of books, and a null from it ends the run; the choices
    // have been saved by then.
    std::unique_ptr<KLDocLivreRedige> livre = m_options.createurLivre
        ? m_options.createurLivre(type)
        : std::make_unique<KLDocLivreRedige>(KLDocument::kFormatDocx);
    if (!livre)
        return;
    // Type 4 is the ascending book, as in premierUsage().
    livre->setModeAsc(type == 4);
    KLOptionsFichesChoix::preparerFiche(*livre, modelePartage(), mainDocument(), idIndi(), idUnion());
    // The binding, the notes position and the alternating headers belong to the docx writer, so a
    // book with another kind of printer goes without them.
    if (auto *docx = dynamic_cast<KLDocDocx *>(livre->printDoc())) {
        docx->setReliure(uniteLocaleEnPoints(modeleLivre().reliure()), nullptr);
        docx->setPosNotes(modeleLivre().posNotes());
        docx->setAlternateHeaders(true);
    }
    if (!m_progression)
        m_progression = std::make_unique<Progression>(*this);
    livre->setProgress(m_progression.get());
    // Taken before the ownership moves to setDoc(), since livre is null afterwards.
    KLDocLivreRedige *run = livre.get();
    setDoc(std::move(livre));

    // Only Cancel stays usable while the book is written.
    QList<QPointer<QWidget>> disabled;
    const std::function<void(QWidget *)> disable = [&](QWidget *parent) {
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Widgets that are already disabled are left out of the list, so that the end of the
            // run does not enable them by mistake.
            if (child == m_cancelBtn || child == m_progress || !child->isEnabled())
                continue;
            // Disabling a parent disables its children in Qt, so a container that holds Cancel or
            // the bar is entered instead: its other children are disabled one by one and the
            // container stays enabled.
            if (child->isAncestorOf(m_cancelBtn) || child->isAncestorOf(m_progress)) {
                disable(child);
                continue;
            }
            child->setEnabled(false);
            disabled << child;
        }
    };
    if (KLWindow *win = window())
        disable(win->centralWidget());
    // From here on cancel() goes to the monitor instead of closing the dialog.
    m_running = true;
    m_fermerApresRun = false;
    m_progress->setValue(0);
    const KLResult<void> result = run->makeDoc();
    m_running = false;
    // The list holds guarded pointers, so a widget deleted during the run is skipped.
    for (const QPointer<QWidget> &widget : std::as_const(disabled))
        if (widget)
            widget->setEnabled(true);
    m_progress->hide();
    // Read before free(), and kept for the signal and for the opening of the file.
    const QUrl file = run->mFileURL();
    run->free();
    // Sent for every run that reached the writing, with an empty URL when it failed or was
    // cancelled.
    emit livreEcrit(result ? file : QUrl());
    if (result)
        openDocument(file);
    else
        alerterEchec(result.error());
    fermer();
}
